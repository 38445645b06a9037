#pragma once
// Polyline input on the step loop of RvUtJig: vertices joined by lines or arcs (tangent, through a second
// point, by radius with an optional included angle and chord direction), lines by length, undo, close
// and an options hook. Keywords are Russian only and carry numeric ids.
#include "RvUtJig.h"
#include "acarray.h"
#include "dbid.h"
#include "gelnsg3d.h"
#include "gevec3d.h"

class AcDbPolyline;

class RvUtJigPolyEx : public RvUtJig {
public:
  RvUtJigPolyEx();
  ~RvUtJigPolyEx() override;

  void setOption(bool option) { m_option = option; }
  void setLayerId(AcDbObjectId layer) { m_layerId = layer; }
  AcDbEntity* entity() const override;
  Adesk::Boolean update() override;

  virtual bool onPointAdded(AcGePoint3d& point, double& bulge) { return true; }
  virtual bool onPointRemoved() { return true; }
  virtual void onExit(int status, bool closed, double bulge) {}
  virtual void onOptions() {}

  const AcArray<AcGePoint3d>& vertices() const { return m_vertices; }
  const AcArray<double>& bulges() const { return m_bulges; }

protected:
  void onPromptInit() override;
  bool onPromptAction(AcEdJig::DragStatus status) override;
  bool getBulgeByTangent(double& bulge, const AcGeLineSeg3d& chord, const AcGeVector3d& tangent);
  bool getBulgeByRadius(double& bulge, const AcGeLineSeg3d& chord, double radius);

  bool m_option = false;
  AcDbObjectId m_layerId;
  AcGeVector3d m_direction = AcGeVector3d::kXAxis;
  AcGePoint3d m_secondPoint;
  double m_radius = 0;
  double m_includedAngle = 0;
  AcArray<double> m_bulges;
  AcArray<AcGePoint3d> m_vertices;
  AcDbPolyline* m_preview;  // owned

private:
  bool onPoint();
  bool onKeyword(int id);
  void appendVertex(double bulge, bool arc);
  void undo();
  void askSecondPoint();
  void askRadius();
  void askAngle();
  AcGePoint3d chordEnd(const AcGePoint3d& start) const;
  double chordRadius() const;
};
