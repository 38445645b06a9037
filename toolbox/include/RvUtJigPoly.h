#pragma once
// Polyline input: a first point, then vertices joined by lines or circular arcs (tangent, through a
// second point, by radius with an optional included angle and chord direction), lines by length, undo,
// close and an options hook. The accepted vertices (world coordinates) and the bulge of every segment
// stay in the jig; hooks let a derived jig accept or change each vertex and see the end of the input.
#include "acarray.h"
#include "dbid.h"
#include "dbjig.h"
#include "gearc3d.h"
#include "gelnsg3d.h"
#include "gepnt3d.h"
#include "gevec3d.h"

class AcDbPolyline;
class AcGeCurve3d;

class RvUtJigPoly : public AcEdJig {
public:
  RvUtJigPoly();
  ~RvUtJigPoly() override;
  RvUtJigPoly(const RvUtJigPoly&) = delete;
  RvUtJigPoly& operator=(const RvUtJigPoly&) = delete;

  void setOption(bool option) { m_option = option; }
  void setLayerId(AcDbObjectId layer) { m_layerId = layer; }
  AcDbEntity* entity() const override;

  void doIt();
  void doItEnhanced();
  DragStatus sampler() override;
  Adesk::Boolean update() override;

  // Before a vertex is accepted, with the bulge of the segment that ends there; false rejects it.
  virtual bool onPointAdded(AcGePoint3d& point, double& bulge) { return true; }
  // Before an undo; false refuses it.
  virtual bool onPointRemoved() { return true; }
  virtual void onOptions() {}
  // Once at the end: a host result code, whether "Замкнуть" ended it and the closing bulge.
  virtual void onExit(int status, bool closed, double bulge) {}
  // doItEnhanced: "Замкнуть" was chosen.
  virtual void onClose() {}

  const AcArray<AcGePoint3d>& vertices() const { return m_vertices; }
  const AcArray<double>& bulges() const { return m_bulges; }
  int state() const { return m_state; }

protected:
  bool utGetBulgeFromCurve3d(const AcGeCurve3d& curve, double& bulge);
  bool utGetArcByTangent(AcGeCircArc3d& arc, const AcGeVector3d& tangent, const AcGeLineSeg3d& chord);
  bool utGetArcByBulge(AcGeCircArc3d& arc, const AcGeLineSeg3d& chord, const double& bulge);
  bool utGetArcByRadius(AcGeCircArc3d& arc, const AcGeLineSeg3d& chord, const double& radius);

  bool m_option = false;
  AcDbObjectId m_layerId;
  double m_includedAngle = 0;
  double m_radius = 0;
  AcDbPolyline* m_preview;  // owned
  AcArray<double> m_bulges;
  AcArray<AcGePoint3d> m_vertices;
  AcGeVector3d m_direction = AcGeVector3d::kXAxis;
  AcGePoint3d m_basePoint;
  AcGePoint3d m_currentPoint;
  AcGePoint3d m_secondPoint;
  double m_bulge = 0;
  int m_state = 0;
  int m_stopRequest = 0;
  int m_startPointPreset = 0;
  AcGePoint3d m_startPoint;

private:
  enum class Run { kPlain, kEnhanced };
  void prepareState();
  DragStatus dragState();
  bool firstPoint(Run run);
  bool handle(DragStatus status, Run run, bool& exited);
  void accept(Run run);
  void append(const AcGePoint3d& point, bool arc);
  void continueDirection(const AcGePoint3d& end);
  void undo(Run run);
  bool askOrient(unsigned int prompt, double& angle);
  void askDirection();
  void askRadius();
  void askAngle();
  void askSecondPoint();
  void close(Run run, bool& exited);
  int lineMode(Run run, int vertices) const;
  int arcMode(Run run, int vertices) const;
  bool baseSet() const;
};
