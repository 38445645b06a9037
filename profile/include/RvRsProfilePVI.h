#pragma once
// RvRsProfilePVI: one vertex of a profile (point of vertical intersection): a station, an elevation and
// an optional vertical curve that rounds the grade break at the vertex. The profile owns its PVI records
// in station order, numbers them and keeps their previous/next links in step with its array; a record is
// not a database object, its owner (the record base's owner) is the profile.
//
// Stations and elevations are drawing units; grades are ratios (rise over run). The conditional values
// (projected length, radius, through point, asymmetric lengths and mid shift) are the curve's input and
// survive recalculation; the arc and the parabolas are results, rebuilt from the conditional values and
// the neighbours' curves by `calculate`. Filing, evaluation and curve computation are for the owning
// profile only.
#include <cstdint>

#include "RvGeParabola.h"
#include "RvRsObject.h"
#include "acadstrc.h"
#include "acdb.h"
#include "dbid.h"
#include "dbintar.h"
#include "gept2dar.h"
#include "gept3dar.h"
#include "afxdisp.h"
#include "afxstr.h"
#include "gearc2d.h"
#include "gelnsg2d.h"
#include "gepnt2d.h"

class AcDbDwgFiler;
class AcDbEntity;
class AcGiWorldDraw;
class AcGeMatrix3d;
class AcGePoint3d;
class RvDbProfile;
class RvDbProfileStyle;
class RvDbProfileView;
class RvRsPlanEntityCurve;
class RvStFeatureData;
class RvStValue;

class RvRsProfilePVI : public RvRsObject {
public:
  enum CurveType : uint8_t { kCurveNone = 0, kCurveCircular = 1, kCurveParabolic = 2, kCurveAsymmetric = 3 };
  enum CurveCondition : uint8_t { kByLengthProjection = 0, kByRadius = 1, kByThroughPoint = 2 };
  // Which way the grade line turns at the vertex: none at the ends, crest or sag.
  enum CurveSide : int { kSideNone = 0, kSideCrest = 1, kSideSag = 2 };

  static constexpr uint32_t kCurrentVersion = 6;
  static constexpr uint32_t kNoNumber = 0xFFFFFFFFu;
  static constexpr double kNoValue = -1e20;
  // The stored description that defers to the profile's default description.
  static const char16_t* const kDefaultDescription;
  // The names of the values a PVI publishes to description formats.
  static const char16_t* const kValueCounter;
  static const char16_t* const kValueStation;
  static const char16_t* const kValueElevation;

  RvRsProfilePVI(double station, double elevation);
  // A copy starts unlinked; the number is kept.
  RvRsProfilePVI(const RvRsProfilePVI& other);
  // The links of the target stay.
  RvRsProfilePVI& operator=(const RvRsProfilePVI& other);
  ~RvRsProfilePVI() override;
  // Also tells the owning profile that its chain may change.
  void assertWriteEnabled(bool autoUndo = true, bool recordModified = true) override;

  // ---- plain accessors ----
  uint32_t number() const;
  double station() const;
  double elevation() const;
  AcGePoint2d position() const;
  bool visibility() const;
  void setVisibility(bool visible);
  AcGePoint2d coordinatePlan() const;
  void setCoordinatePlan(const AcGePoint2d& point);
  bool useInReport() const;
  void setUseInReport(bool use);
  CurveType curveType() const;
  CurveCondition curveCondition() const;
  // Stores the condition; nothing is recomputed.
  void setCurveCondition(CurveCondition condition);
  RvRsProfilePVI* prevPVI() const;
  RvRsProfilePVI* nextPVI() const;
  // The count of previous links back to the first PVI.
  int index() const;
  RvDbProfile* ownerProfile() const;
  void setOwnerProfile(RvDbProfile* profile);

  // ---- description ----
  CString descriptionFormatString() const;
  void setDescription(const CString& description);
  void setNullDescription();
  bool isUserDescription() const;
  // The user description, or the profile's start, middle or end format filled with this PVI's values.
  CString description() const;
  // What a description being composed answers from: the PVI and its running number (-1: none).
  struct DescriptionValues {
    const RvRsProfilePVI* pvi = nullptr;
    int counter = -1;
  };
  // Prepares the provider with the value names a PVI description format may hold, its callback unbound
  // (nothing is answered until a description being composed binds it to its values).
  static void connectToPVINameData(RvStFeatureData* data, int noCounter);
  // The value callback of a description being composed: 1 when it answered for the name.
  static int layout_FeatureGetValue(const DescriptionValues* values, const CString& name, COleVariant& value,
                                    const RvStValue* format);

  // ---- position and grades (recalculate: recompute the profile and roll back on failure) ----
  bool setPosition(const AcGePoint2d& point, bool recalculate);
  bool setStation(double station, bool recalculate);
  bool setElevation(double elevation, bool recalculate);
  bool setGradeIn(double grade, bool recalculate);
  bool setGradeOut(double grade, bool recalculate);
  // A non-zero round flag rounds both elevations to the drawing's grade elevation precision first.
  double gradeIn(int round) const;
  double gradeOut(int round) const;
  double gradeChange(int round) const;

  // ---- tangents ----
  AcGeLineSeg2d tangentBefore(bool usePVIs) const;
  AcGeLineSeg2d tangentAfter(bool usePVIs) const;
  AcGeLineSeg2d tangentBeforeDimension(bool usePVIs) const;
  AcGeLineSeg2d tangentAfterDimension(bool usePVIs) const;
  AcGeLineSeg2d tangent() const;

  // ---- validity and grade breaks ----
  // Computes the curve (so it changes the record) and checks it against the neighbours.
  bool isValid(int checkNext);
  bool isGradeInBreak() const;
  bool isGradeOutBreak() const;

  // ---- bulk data ----
  void setData(int visibility, int useInReport, double station, double elevation, int curveType, int curveCondition,
               double lengthProjection, double asymmetricLength1, double asymmetricLength2, double radius,
               const AcGePoint2d& throughPoint, double midShift, const AcGePoint2d& coordinatePlan,
               const AcGeCircArc2d& circular, const RvGeParabola& parabolic, const RvGeParabola& asymmetric1,
               const RvGeParabola& asymmetric2);
  void getData(int& visibility, int& useInReport, double& station, double& elevation, int& curveType,
               int& curveCondition, double& lengthProjection, double& asymmetricLength1, double& asymmetricLength2,
               double& radius, AcGePoint2d& throughPoint, double& midShift, AcGePoint2d& coordinatePlan,
               AcGeCircArc2d& circular, RvGeParabola& parabolic, RvGeParabola& asymmetric1,
               RvGeParabola& asymmetric2) const;

  // ---- curve points (station, elevation); the PVI point when the curve is absent or degenerate ----
  AcGePoint2d curveStartPoint() const;
  AcGePoint2d curveEndPoint() const;
  double curveStartStation() const;
  double curveStartElevation() const;
  double curveEndStation() const;
  double curveEndElevation() const;
  AcGePoint2d curveMidPoint() const;
  double curveMidStation() const;
  double curveMidElevation() const;
  AcGePoint2d curveExtremumPoint() const;
  bool curveIsExtremumPointExist() const;
  AcGePoint2d curveHighPoint() const;
  AcGePoint2d curveLowPoint() const;
  AcGeLineSeg2d curveDimension() const;
  // (-1e20, -1e20) without a curve.
  AcGePoint2d curveCenter() const;

  // ---- curve measures (0 without a curve) ----
  double lengthFull() const;
  double lengthProjection() const;
  double lengthProjectionAsymmetric1() const;
  double lengthProjectionAsymmetric2() const;
  double midShiftAsymmetric() const;
  double curveRadius() const;
  double curveDomer() const;
  double curveChord() const;
  double curveTangent() const;
  double curveBisector() const;
  // The largest radius of a curve of the type (0: the PVI's own) that fits the free tangents; 0 for types
  // without one and when no fit succeeds.
  double curveMaxRadius(int type) const;
  CurveSide curveSide() const;

  // ---- curve objects ----
  AcGeCircArc2d curveCircular() const;
  RvGeParabola curveParabolic() const;
  RvGeParabola curveAsymmetric1() const;
  RvGeParabola curveAsymmetric2() const;
  bool getCurveCircular(AcGeCircArc2d& arc) const;
  bool getCurveCircular(RvRsPlanEntityCurve& curve) const;

  // ---- conditional parameters ----
  double curveConditionalLengthProjection() const;
  double curveConditionalRadius() const;
  AcGePoint2d curveConditionalThroughPoint() const;
  double curveConditionalAsymmetricLengthProjection1() const;
  double curveConditionalAsymmetricLengthProjection2() const;
  double curveConditionalAsymmetricMidShift() const;

  // ---- curve setters (false: nothing changed) ----
  bool setCurve(int type, int condition, double a, double b, double c);
  bool setCurve(const RvRsProfilePVI& other);
  bool setCurveCircular(int condition, double a, double b);
  bool setCurveParabolic(int condition, double a, double b);
  bool setCurveAsymmetric(int condition, double length1, double length2, double midShift);
  bool setCurveConditionalRadius(double radius);
  bool setCurveConditionalThroughPoint(const AcGePoint2d& point);
  bool setCurveConditionalLengthProjection(double length);
  bool setCurveConditionalAsymmetricLengthProjection1(double length);
  bool setCurveConditionalAsymmetricLengthProjection2(double length);
  bool setCurveConditionalAsymmetricMidShift(double shift);
  // Grip edits: the current condition's parameter from a curve fitted to the point; the curve itself
  // is recomputed by the caller.
  bool setCurveStartPoint(const AcGePoint2d& point);
  bool setCurveEndPoint(const AcGePoint2d& point);
  bool setCurveMidPoint(const AcGePoint2d& point);

protected:
  friend class RvDbProfile;

  // ---- chain kept by the profile ----
  void setNumber(uint32_t number);
  void setPrevPVI(RvRsProfilePVI* pvi);
  void setNextPVI(RvRsProfilePVI* pvi);

  // ---- curve computation ----
  void resetCurve();
  bool calculate();
  bool calculateCurveCircular();
  bool calculateCurveParabolic();
  bool calculateCurveAsymmetric();

  // ---- evaluation ----
  // Elevation, grade and (optionally) radius at a station of this PVI's span; false outside it.
  bool getDataAt(double station, double& elevation, double& grade, double* radius = nullptr) const;
  // The stations below low or above high are those getDataAt refuses before it evaluates or sets anything.
  void getDataSpan(double& low, double& high) const;
  // The area share of this PVI's span between two stations against the reference elevation.
  double areaAt(double station1, double station2, double reference) const;

  // ---- filing ----
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  // ---- drawing in a profile view (station-elevation space carried by the view, clipped to its frame) ----
  // The PVI mark, the tangent before (with its arrow) and this PVI's curve with its extensions and marks.
  void worldDraw(AcGiWorldDraw* worldDraw, const RvDbProfileView* view, const RvDbProfileStyle* style) const;
  void drawCurveCircular(AcGiWorldDraw* worldDraw, const RvDbProfileView* view, const RvDbProfileStyle* style) const;
  void drawCurveParabolic(AcGiWorldDraw* worldDraw, const RvDbProfileView* view, const RvDbProfileStyle* style) const;
  void drawCurveAsymmetric(AcGiWorldDraw* worldDraw, const RvDbProfileView* view, const RvDbProfileStyle* style) const;
  // This PVI's piece of the profile line (station, elevation): its curve sampled as drawn, or its point,
  // then the next PVI's curve start when that differs. The output is emptied first.
  void getPolyline(const RvDbProfileStyle* style, AcGePoint2dArray& points) const;
  // This PVI's piece in drawing coordinates clipped to the view's frame, appended; true when the array
  // then holds more than one point.
  bool getPointsForClip(AcGePoint3dArray& points, const RvDbProfileView* view, const RvDbProfileStyle* style) const;
  // Snap points of the nearer of the curve and the tangent after, through a temporary segment entity.
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, int gsSelectionMark, const AcGePoint3d& pickPoint,
                                   const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform,
                                   const AcDbObjectId& viewId, AcGePoint3dArray& snapPoints,
                                   AcDbIntArray& geomIds) const;
  // Intersections of the curve and the tangent after with the entity, appended; always eOk.
  Acad::ErrorStatus intersectWith(const AcDbEntity* entity, AcDb::Intersect type, AcGePoint3dArray& points,
                                  int thisGsMarker, int otherGsMarker, const AcDbObjectId& viewId) const;
  // The distance (station-elevation space) from the point to the curve and the tangent after.
  double distanceTo(const AcGePoint2d& point, AcGePoint2d& closest) const;
  double distanceTo(const AcGePoint2d& point) const;
  AcGePoint2d closestPointTo(const AcGePoint2d& point) const;

private:
  // The field values without the links; copied whole by copies, rollbacks and reads.
  struct Fields {
    uint32_t number = kNoNumber;
    double station = 0;
    double elevation = 0;
    CurveType curveType = kCurveNone;
    CurveCondition curveCondition = kByLengthProjection;
    bool visibility = true;
    AcGePoint2d coordinatePlan{kNoValue, kNoValue};
    bool useInReport = true;
    double lengthProjection = 0;
    double asymmetricLength1 = 0;
    double asymmetricLength2 = 0;
    double midShift = 0;
    double radius = 0;
    AcGePoint2d throughPoint{0, 0};
    AcGeCircArc2d circular;
    RvGeParabola parabolic;
    RvGeParabola asymmetric1;
    RvGeParabola asymmetric2;
    CString description;
  };

  // Applies a change of the position; recalculates the profile and rolls back when asked.
  template <class Change>
  bool changePosition(Change change, bool recalculate);
  // Applies a change of the conditional values, recomputes this curve and rolls back on failure.
  template <class Change>
  bool changeCurve(Change change);
  bool setCurveByCondition(CurveType type, int condition, double a, double b);
  bool gripEdit(int grip, const AcGePoint2d& point);
  void markRecalculated() const;
  // Tells the owning profile, if any, that its chain may have changed.
  void ownerChainChanged() const;
  bool hasCurve() const;
  bool circularAbsent() const;
  bool parabolaAbsent(const RvGeParabola& parabola) const;
  bool fitInputs(AcGePoint2d& before, AcGePoint2d& after) const;
  bool parabolaDataAt(const RvGeParabola& parabola, double station, double& elevation, double& grade,
                      double* radius) const;
  AcGePoint2d parabolaVertex(const RvGeParabola& parabola) const;
  AcGePoint2d asymmetricExtremum() const;
  bool extremumOnCurve(AcGePoint2d& point) const;
  double roundedElevation(const RvRsProfilePVI* pvi, int round) const;
  static AcGeLineSeg2d raisedSegment(const AcGeLineSeg2d& segment);
  Acad::ErrorStatus readVersionOld(AcDbDwgFiler* filer, uint32_t version, Fields& fields);
  Acad::ErrorStatus readVersionNew(AcDbDwgFiler* filer, uint32_t version, Fields& fields);

  Fields mFields;
  RvRsProfilePVI* mPrev = nullptr;
  RvRsProfilePVI* mNext = nullptr;
};
