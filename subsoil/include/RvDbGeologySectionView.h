#pragma once
// RvDbGeologySectionView ("Окно разреза"): the station-elevation frame in which the geological section of
// a geology section line is shown. Its insertion point is the drawing point of (start station, start
// elevation), the frame's lower left corner; stations grow to the right at the horizontal scale and
// elevations upwards at the vertical scale. It may be split at faults into sub-views whose bottom stands
// for the fault's elevation. The view draws its frame, axes and title through its view style and its bands
// through their band styles; the section draws itself into the view (or each fault sub-view) through the
// transforms of the base view; the view labels are separate entities listed in its label set. The snap
// segments of the last drawing are filed with the view, so snaps work before the first regeneration.
#include <memory>
#include <vector>

#include "RvDbStationElevationView.h"
#include "RvDbGeologySectionViewBandSet.h"
#include "RvRsGeologySectionViewLabelSet.h"
#include "dbidar.h"
#include "dbsubeid.h"
#include "gept2dar.h"

class RvDbGeologySampleLine;

// The range, its dynamic flags, the position and the two scales, the fault list, the tooltip, label clipping,
// update and style override flags, the band and label sets, the frame's box, axes and anchors, the frame
// grips' drag, the label subentities and their deletion, the crossings of an entity with a drawn segment and
// the shared part of the assignment come from the station-elevation view.
class RvDbGeologySectionView : public RvDbStationElevationView<RvDbGeologySectionView, RvDbGeologySectionViewBandSet,
                                                               RvRsGeologySectionViewLabelSet> {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologySectionView);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // Grip kinds of the frame and of the labels.
  enum GripKind : Adesk::Int32 {
    kGripPosition = 0,
    kGripEndStation = 1,
    kGripEndElevation = 2,
    kGripCorner = 3,
    kGripLabel = 4
  };

  RvDbGeologySectionView();
  // A view with its own band set and label set (the label ids are shared, not the labels).
  RvDbGeologySectionView(const RvDbGeologySectionView& other);
  ~RvDbGeologySectionView() override;
  // Every filed member but the snap segments; copies of the bands, the label ids (legacy records dropped).
  RvDbGeologySectionView& operator=(const RvDbGeologySectionView& other);
  AcRxObject* clone() const override;
  CString objectTypeName() const override;
  // Assigns only a name that differs from the current one.
  void setName(const CString& name) override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  Adesk::Boolean isPlanar() const { return true; }

  // Range. True when an end of the range is not a number; nothing is recomputed.
  bool updateStationDynamic() const;
  bool updateElevationDynamic() const;
  double minStation() const { return 0.0; }
  double maxStation() const { return 0.0; }
  double minElevation() const { return 0.0; }
  double maxElevation() const { return 0.0; }

  // Scales in drawing units per station (elevation) unit. Both divide in the inverse transform: a scale
  // not above 0 (or not finite) is refused with false and no change.
  double scaleGround() const override;
  bool setScale(double horizontal, double vertical);
  bool setScaleHorizontal(double scale);
  bool setScaleVertical(double scale);

  // Faults, kept sorted by station: x the station, y the elevation at which the vertical axis restarts.
  void faultDelete(int index);
  // The index of the new fault; -1, nothing added, when a fault of exactly that station exists.
  int faultNew(double station, double elevation);
  // Appends one heap view per fault part (one copy of the view without a fault in its range); the caller
  // deletes them (as RvDbGeologySectionView). Always 1.
  int getFaultViews(AcArray<void*>& views) const override;

  int wipeoutCount() const;
  AcGePoint2d wipeoutAt(int index) const;
  void wipeoutDelete(int index);
  int wipeoutNew(double first, double second);

  AcDbObjectId sampleLineId() const;
  void setSampleLineId(const AcDbObjectId& id);
  AcDbObjectId planEntityId() const override;
  AcDbObjectId sectionId() const;
  void setSectionId(const AcDbObjectId& id);
  Adesk::Int32 sectionDarwMode() const;
  void setSectionDrawMode(Adesk::Int32 mode);
  bool showGeology() const override { return true; }
  RvSt::ViewType type() const override;

  // The geology section line opened for read (the caller closes it); null when it does not open.
  RvDbGeologySampleLine* sampleLine() const;
  // Enters the view in its geology section line's list of views.
  void updateReferences();

  // Transforms. A view whose stored scale is 0 gives the no-value pair from the inverse.
  AcGePoint3d transToAcad(double station, double elevation, bool throughFaults) const override;
  AcGePoint3d transToAcad(const AcGePoint2d& point, bool throughFaults) const override;
  AcGePoint2d transToView(const AcGePoint3d& point) const override;
  AcGePoint3d transToAcadForGeology(double station, double elevation) const override;
  AcGePoint3d transToAcadForGeology(const AcGePoint2d& point) const override;
  AcGePoint2d transToViewForGeology(const AcGePoint3d& point) const override;
  // The frame raised to the outermost top band and lowered to the outermost bottom band.
  AcGeBoundBlock2d acadBoundFull() const override;
  // Whether the (station, elevation) lies in the station-elevation box, ends included.
  bool containsStEl(const AcGePoint2d& point) const;

  // The snap segments of the last drawing; marker m names the segment at m - 1.
  const AcGePoint2dArray& segmentStarts() const { return mF.snapStarts; }
  const AcGePoint2dArray& segmentEnds() const { return mF.snapEnds; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override;
  Acad::ErrorStatus subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path, AcDbGripDataPtrArray& grips,
                                                 double curViewUnitSize, int gripSize, const AcGeVector3d& curViewDir,
                                                 int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                   const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                   int bitflags) override;
  // The grip records handed out and not yet freed.
  int gripRecordCount() const { return static_cast<int>(mGripRecords.size()); }
  int subentGripRecordCount() const { return static_cast<int>(mSubentGripRecords.size()); }

protected:
  // Takes the view out of its line's list (unless the line erases it) and erases or unerases its labels.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  // The station-elevation frame reaches the fields and hooks below through its access.
  friend struct rvview::StationElevationAccess;
  // The glyph drawn for a grip kind.
  static int gripGlyph(Adesk::Int32 kind);
  // The start of the axis moved by half the way to its end.
  static AcGePoint2d axisMiddle(const AcGeLineSeg2d& axis);
  // The frame's left axis stands at the start station, its right axis at the end station.
  double leftStation() const { return startStation(); }
  double rightStation() const { return endStation(); }
  // The view's own filed members, kept together so that a damaged record can be refused as a whole.
  struct Fields {
    AcDbObjectId sampleLineId;
    AcDbObjectId sectionId;
    bool showTooltip = true;
    bool clipLabels = true;
    bool autoUpdate = false;
    bool useFaults = false;
    AcGePoint2dArray faults;
    bool useWipeoutInView = false;
    bool useWipeoutInBand = false;
    AcGePoint2dArray wipeouts;
    AcGePoint3d position = AcGePoint3d::kOrigin;
    double startStation = 0.0;
    double startElevation = 0.0;
    double endStation = 2000.0;
    double endElevation = 50.0;
    double scaleHorizontal = 0.5;
    double scaleVertical = 1.0;
    bool stationDynamic = false;
    bool elevationDynamic = false;
    Adesk::Int32 sectionDrawMode = 0;
    AcGePoint2dArray snapStarts;
    AcGePoint2dArray snapEnds;
    bool overloadStyle = false;
    AcDbObjectId sectionStyleId;
  };
  // The crossings of the entity with the snap segment at thisGsMarker - 1 (both markers positive); an entity
  // of no class the chain crossing knows is crossed with the other snap segments.
  Acad::ErrorStatus intersectSegment(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane* plane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const;

  Fields mF;
};
