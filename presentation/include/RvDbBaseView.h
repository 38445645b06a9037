#pragma once
// RvDbBaseView: the abstract base of the view entities (profile, section and geology section views).
// It fixes the operations labels, bands, grips and geology drawing ask of any view, and holds the
// geology top profile the geology module hands to a view so that geology is drawn below the ground.
#include "RvDbStyleEntity.h"
#include "RvStFrameworkTypes.h"
#include "acarray.h"
#include "dbpl.h"
#include "geblok2d.h"
#include "gelnsg2d.h"
#include "gepnt2d.h"
#include "gepnt3d.h"

class RvDbBaseView : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbBaseView);
  ~RvDbBaseView() override;

  // The elevation of the geology top profile at a station; -1e20 when there is none.
  double geologyTopProfileElevationAt(double station) const;
  // Replaces the profile by straight segments through the (station, elevation) points, in order.
  void setGeologyTopProfile(const AcArray<AcGePoint2d>& points);
  void clearGeologyTopProfile();
  int geologyTopProfileVertexCount() const { return static_cast<int>(mGeologyTopProfile.numVerts()); }

  virtual RvSt::ViewType type() const = 0;
  virtual AcDbObjectId planEntityId() const = 0;
  virtual double scaleHorizontal() const = 0;
  virtual double scaleVertical() const = 0;
  virtual double scaleGround() const = 0;
  virtual AcGePoint3d position() const = 0;
  virtual bool useFaults() const = 0;
  // Appends the view's fault views; 0 from view kinds that have none.
  virtual int getFaultViews(AcArray<void*>& views) const = 0;
  virtual bool showTooltip() const = 0;
  // View coordinates to a drawing point; with throughFaults a view split into faults maps through them.
  virtual AcGePoint3d transToAcad(double x, double y, bool throughFaults) const = 0;
  virtual AcGePoint3d transToAcad(const AcGePoint2d& point, bool throughFaults) const = 0;
  virtual AcGePoint2d transToView(const AcGePoint3d& point) const = 0;
  virtual AcGeBoundBlock2d bound() const = 0;
  virtual AcGeBoundBlock2d acadBound() const = 0;
  virtual AcGeBoundBlock2d acadBoundFull() const = 0;
  virtual AcGeLineSeg2d acadLeftAxe() const = 0;
  virtual AcGeLineSeg2d acadRightAxe() const = 0;
  virtual AcGeLineSeg2d acadTopAxe() const = 0;
  virtual AcGeLineSeg2d acadBottomAxe() const = 0;
  virtual AcGeLineSeg2d acadDiagonal() const = 0;
  virtual AcGePoint2d acadLocationPoint(RvSt::AnchorLocationType anchor) const = 0;
  virtual bool showGeology() const = 0;
  virtual bool overloadStyle() const = 0;
  virtual AcDbObjectId sectionStyleId() const = 0;
  virtual AcGePoint3d transToAcadForGeology(double x, double y) const = 0;
  virtual AcGePoint3d transToAcadForGeology(const AcGePoint2d& point) const = 0;
  virtual AcGePoint2d transToViewForGeology(const AcGePoint3d& point) const = 0;

  // Only the styled-entity fields are filed: the geology top profile is handed over at run time.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  RvDbBaseView();
  // Copies only the styled-entity part; the copy starts with an empty geology top profile.
  RvDbBaseView(const RvDbBaseView& other);
  RvDbBaseView& operator=(const RvDbBaseView& other);

  // The frame point an anchor names, taken from the view's axes: 0 and 9 the lower left corner, 3 the upper
  // left, 2 and 5 the upper right, 11 the lower right; 4, 6, 8 and 10 the middles of the top, left, right and
  // bottom axes; 1 and 7 the middle of the diagonal; (0, 0) for any other code. middle gives the middle of
  // an axis, each view by its own arithmetic.
  AcGePoint2d anchorOnAxes(RvSt::AnchorLocationType anchor, AcGePoint2d (*middle)(const AcGeLineSeg2d&)) const;

private:
  AcDbPolyline mGeologyTopProfile;
};
