#pragma once
// RvDbProfileView: the drawing entity that shows the longitudinal profiles of one alignment in a
// station-elevation frame drawn at a horizontal and a vertical scale. Everything of the profile drawn
// in a view places itself through its transforms. The view can be broken into fault parts, each with
// its own datum and style; it keeps the lists of its profiles and segment entities, and owns a band set
// and a label set, both filed inside its own record.
#include <memory>
#include <vector>

#include "RvDbStationElevationView.h"
#include "RvDbProfileViewBandSet.h"
#include "RvRsProfileViewLabelSet.h"
#include "dbidar.h"
#include "dbsubeid.h"
#include "gepnt2d.h"

class RvDbAlignment;
class RvDbProfile;

// The range, its dynamic flags, the position and the two scales, the fault list, the tooltip, label clipping,
// update and style override flags, the band and label sets, the frame's box, axes and anchors, the frame
// grips' drag, the label subentities and their deletion, the crossings of an entity with a drawn segment and
// the shared part of the assignment come from the station-elevation view.
class RvDbProfileView
    : public RvDbStationElevationView<RvDbProfileView, RvDbProfileViewBandSet, RvRsProfileViewLabelSet> {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileView);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 8;

  RvDbProfileView();
  // A view of its own band set and label set (the label ids are shared, not the labels).
  RvDbProfileView(const RvDbProfileView& other);
  ~RvDbProfileView() override;
  RvDbProfileView& operator=(const RvDbProfileView& other);
  AcRxObject* clone() const override;

  // Frame.
  double leftStation() const;
  double rightStation() const;
  double scaleGround() const override;
  void setScaleHorizontal(double scale);
  void setScaleVertical(double scale);
  void setScaleGround(double scale);
  void setScale(double horizontal, double vertical, double ground);
  // The direction of the effective style (the first fault style when faults are used); false when the
  // style does not open. The negate-offset flag of the style goes to the out-parameter when given.
  bool isGraphReversed(bool* useNegateOffset = nullptr) const;
  bool containsStEl(const AcGePoint2d& stationElevation) const;

  // Transforms between (station, elevation) and the drawing; with useFaults, through the fault parts.
  AcGePoint3d transToAcad(double station, double elevation, bool useFaults) const override;
  AcGePoint3d transToAcad(const AcGePoint2d& stationElevation, bool useFaults) const override;
  virtual AcGePoint2d transToStEl(const AcGePoint3d& point, bool useFaults) const;
  AcGePoint2d transToView(const AcGePoint3d& point) const override;
  AcGePoint3d transToAcadForGeology(double station, double elevation) const override;
  AcGePoint3d transToAcadForGeology(const AcGePoint2d& stationElevation) const override;
  AcGePoint2d transToViewForGeology(const AcGePoint3d& point) const override;
  double groundOffset() const;
  void setGroundOffset(double offset);

  // Faults: entry 0 is the no-value point standing for the view's start; entry k a break whose part
  // takes the entry's elevation as datum and fault style k.
  AcDbObjectId faultStyleIdAt(int index) const;
  int faultNew(double station, double elevation, const AcDbObjectId& styleId, const AcDbObjectId& otherStyleId);
  int defaultFaultNew(const AcDbObjectId& styleId);
  int setFaultStation(int index, double station);
  bool setFaultElevation(int index, double elevation);
  bool setFaultStyleId(int index, const AcDbObjectId& styleId);
  bool faultDelete(int index);
  // Appends one new view per part; the caller deletes them (as RvDbProfileView). Always 1.
  int getFaultViews(AcArray<void*>& views) const override;

  int wipeoutCount() const;
  int wipeoutNew(double first, double second);
  AcGePoint2d wipeoutAt(int index) const;
  bool wipeoutDelete(int index);

  // Profiles shown in the view, each listed once in the order added.
  int profileCount() const;
  AcDbObjectId profileIdAt(int index) const;
  // Lists the profile and hands it a new override record with the standard profile style; false when it
  // is listed already or does not open for write (the id then stays listed).
  bool profileAppend(const AcDbObjectId& profileId);
  // Unlists the profile and asks it to drop this view; false when it is not listed or does not open.
  bool profileRemove(const AcDbObjectId& profileId);
  bool profileContains(const AcDbObjectId& profileId) const;
  // Opens the listed profile (the caller closes it); null when the index or the open fails.
  RvDbProfile* profileAt(int index, AcDb::OpenMode mode) const;
  // Unlists the profile at the index and asks the profile to drop this view; false for a bad index.
  bool profileRemoveAt(int index);
  // Recompute a dynamic range from the alignment and the profiles; true when it changed.
  bool updateStationDynamic();
  bool updateElevationDynamic();
  // Extremes over the shown profiles, each starting at 0.
  double minStation() const;
  double maxStation() const;
  double minElevation() const;
  double maxElevation() const;

  int entityCount() const;
  AcDbObjectId entityIdAt(int index) const;
  bool entityAppend(const AcDbObjectId& id);
  bool entityRemove(const AcDbObjectId& id);
  bool entityRemoveAt(int index);

  AcDbObjectId alignmentId() const;
  AcDbObjectId planEntityId() const override;
  // A filed link: the change is recorded for undo.
  void setAlignmentId(const AcDbObjectId& id);
  // The alignment opened for read (the caller closes it); null when it does not open as an alignment.
  RvDbAlignment* alignment() const;

  // The frame's bound; the bands around it are added by the band placement.
  AcGeBoundBlock2d acadBoundFull() const override;

  bool showTooltipCurveDistance() const;
  void setShowTooltipCurveDistance(bool show);
  int clipProfile() const;
  void setClipProfile(int index);
  bool showGeology() const override;
  void setShowGeology(bool show);

  RvSt::ViewType type() const override;
  CString objectTypeName() const override;
  void setName(const CString& name) override;
  // A fault part answers the style of its part.
  AcDbObjectId styleId() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // The selectable line segments drawn by the last draw; marker m names the segment at m - 1.
  int segmentCount() const;
  AcGePoint2d segmentStartAt(int index) const;
  AcGePoint2d segmentEndAt(int index) const;
  // Replaces both lists as a draw leaves them (the next draw rebuilds them).
  void setDrawnSegments(const AcGePoint2dArray& starts, const AcGePoint2dArray& ends);
  // Draws one selectable segment (when draw is given) under the counter's marker, appends its points
  // to the lists and increments the counter.
  static void drawSegment(AcGiWorldDraw* draw, const AcGePoint2d& start, const AcGePoint2d& end, int& marker,
                          AcGePoint2dArray& starts, AcGePoint2dArray& ends);
  // Grip kinds of the frame and of the labels.
  enum GripKind : Adesk::Int32 {
    kGripPosition = 0,
    kGripEndStationLeft = 1,
    kGripEndStationRight = 2,
    kGripEndElevationLeft = 3,
    kGripEndElevationRight = 4,
    kGripCornerLeft = 5,
    kGripCornerRight = 6,
    kGripLabelPoint = 7,
    kGripLabelPointOther = 8,
    kGripLabelStart = 9,
    kGripLabelMiddle = 10,
    kGripLabelEnd = 11
  };
  bool getChildObjects(int kind, AcDbObjectIdArray& ids) override;
  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;
  // Host entities of the labels and the bands; with hide, the labels and bands are made invisible.
  bool modelLabels(AcArray<void*>& entities, int hide) override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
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

private:
  // The station-elevation frame reaches the fields and hooks below through its access.
  friend struct rvview::StationElevationAccess;
  // The glyph drawn for a grip kind; -1 draws nothing.
  static int gripGlyph(Adesk::Int32 kind);
  // The half sum of the axis's ends.
  static AcGePoint2d axisMiddle(const AcGeLineSeg2d& axis);
  // The crossings of the entity with the drawn segment at thisGsMarker - 1 (both markers positive); the view
  // itself is crossed with its other drawn segments, another class gives no points.
  Acad::ErrorStatus intersectSegment(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane* plane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const;
  // Detaches from (or, unerasing, re-attaches to) the alignment and the profiles.
  void linkToOwners(bool attach);
  // The view's own filed fields, kept together so that a damaged record can be undone as a whole.
  struct Fields {
    AcDbObjectId alignmentId;
    AcGePoint3d position = AcGePoint3d::kOrigin;
    double startStation = 0.0;
    double startElevation = 0.0;
    double endStation = 2000.0;
    double endElevation = 50.0;
    bool stationDynamic = false;
    bool elevationDynamic = false;
    double scaleHorizontal = 0.5;
    double scaleVertical = 5.0;
    double scaleGround = 1.0;
    bool showTooltip = true;
    bool clipLabels = true;
    bool autoUpdate = false;
    Adesk::Int32 clipProfile = 0;
    bool useFaults = false;
    AcGePoint2dArray faults;
    AcDbObjectIdArray faultStyleIds;
    bool useWipeoutInView = false;
    bool useWipeoutInBand = false;
    AcGePoint2dArray wipeouts;
    AcDbObjectId legacyLinkId;
    AcDbObjectIdArray profileIds;
    AcDbObjectIdArray entityIds;
    bool showTooltipCurveDistance = true;
    bool showGeology = false;
    bool overloadStyle = false;
    AcDbObjectId sectionStyleId;
    double groundOffset = 0.0;
    AcGePoint2dArray segmentStartPoints;
    AcGePoint2dArray segmentEndPoints;
  };

  AcGePoint3d plainToAcad(double station, double elevation, bool reversed) const;
  AcGePoint2d plainToStEl(const AcGePoint3d& point, bool reversed) const;
  AcDbObjectId effectiveStyleId() const;
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer, Adesk::UInt32 version, Fields& fields);

  Fields mF;
  // Set only on the temporary views of fault parts.
  AcDbObjectId mPartStyleId;
  bool mIsPart = false;
};
