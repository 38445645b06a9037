// The grading object: registration, construction, settings, the per-footprint records, the corner records,
// copying and the host's not-implemented intersection.
#include "RvDbGradeNew.h"

#include <cmath>

#include "RvSfRegistration.h"
#include "rvsfGradeSetUp.h"
#include "rxboiler.h"

namespace {
// {491A39F8-AAC8-46E4-8B22-2007D255A5C6}
constexpr CLSID kGradeNewClassId = {0x491A39F8, 0xAAC8, 0x46E4, {0x8B, 0x22, 0x20, 0x07, 0xD2, 0x55, 0xA5, 0xC6}};
// A turn smaller than this (radians) is a straight run; one this close to a half turn doubles back.
constexpr double kGradeStraightTurn = 1e-10;
constexpr double kGradePi = 3.14159265358979323846;
}  // namespace

RVST_DEFINE_MEMBERS(RvDbGradeNew, rvsfClass(u"RvDbEntity", u"RVDBGRADENEW",
                                            rvsfRegistrationText(RvSf::kModuleName, u"Object of RvDbGradeNew"),
                                            RvSf::kClassProxyFlags))

int RvDbGradeNew::bBlock = 0;

void RvDbGradeNew::GradeSurface::clear() {
  points.setLogicalLength(0);
  first.setLogicalLength(0);
  second.setLogicalLength(0);
  third.setLogicalLength(0);
}

RvDbGradeNew::RvDbGradeNew() = default;

// The grading editor must not reach an object that is gone.
RvDbGradeNew::~RvDbGradeNew() {
  if (recalculateForEditor() == this) SetRecalculateForEditor(nullptr);
  clearData();
}

Acad::ErrorStatus RvDbGradeNew::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kGradeNewClassId;
  return Acad::eOk;
}

// ---- settings ----

#define RVSF_GRADE_GET(type, getter, member) \
  type RvDbGradeNew::getter() const {        \
    assertReadEnabled();                     \
    return mSet.member;                      \
  }
#define RVSF_GRADE_SET(argType, setter, member) \
  void RvDbGradeNew::setter(argType value) {    \
    assertWriteEnabled();                       \
    mSet.member = value;                        \
  }
#define RVSF_GRADE_PROPERTY(type, argType, getter, setter, member) \
  RVSF_GRADE_GET(type, getter, member)                             \
  RVSF_GRADE_SET(argType, setter, member)
// Members without an access check.
#define RVSF_GRADE_PROPERTY_UNCHECKED(type, getter, setter, member) \
  type RvDbGradeNew::getter() const { return mSet.member; }         \
  void RvDbGradeNew::setter(type value) { mSet.member = value; }

RVSF_GRADE_PROPERTY(CString, const CString&, name, setName, name)
RVSF_GRADE_PROPERTY(CString, const CString&, description, setDescription, description)
RVSF_GRADE_GET(RvDbGradeNew::GradeSide, gradeSide, gradeSide)
RVSF_GRADE_PROPERTY(double, double, baseElevation, setBaseElevation, baseElevation)
RVSF_GRADE_PROPERTY(double, double, stepElevation, setStepElevation, stepElevation)
RVSF_GRADE_PROPERTY(RvDbGradeNew::CoordType, CoordType, coordType, setCoordType, coordType)
RVSF_GRADE_PROPERTY(RvDbGradeNew::GradeTarget, GradeTarget, gradeTarget, setGradeTarget, gradeTarget)
RVSF_GRADE_PROPERTY(CString, const CString&, targetSurfaceName, setTargetSurfaceName, targetSurfaceName)
RVSF_GRADE_PROPERTY(double, double, targetElevation, setTargetElevation, targetElevation)
RVSF_GRADE_PROPERTY(RvDbGradeNew::ElevationType, ElevationType, targetElevationType, setTargetElevationType,
                    targetElevationType)
RVSF_GRADE_PROPERTY(double, double, targetDistance, setTargetDistance, targetDistance)
RVSF_GRADE_PROPERTY(RvDbGradeNew::DistanceType, DistanceType, targetDistanceType, setTargetDistanceType,
                    targetDistanceType)
RVSF_GRADE_PROPERTY(double, double, minimalRegionLength, setMinimalRegionLength, minimalRegionLength)
RVSF_GRADE_PROPERTY(RvDbGradeNew::SlopeType, SlopeType, cutSlopeType, setCutSlopeType, cutSlopeType)
RVSF_GRADE_PROPERTY(double, double, cutSlopeValue, setCutSlopeValue, cutSlopeValue)
RVSF_GRADE_PROPERTY(RvDbGradeNew::SlopeType, SlopeType, fillSlopeType, setFillSlopeType, fillSlopeType)
RVSF_GRADE_PROPERTY(double, double, fillSlopeValue, setFillSlopeValue, fillSlopeValue)
RVSF_GRADE_PROPERTY(RvDbGradeNew::ConvexType, ConvexType, convexType, setConvexType, convexType)
RVSF_GRADE_PROPERTY(RvDbGradeNew::GradeAccuracy, GradeAccuracy, accuracyType, setAccuracyType, accuracyType)
RVSF_GRADE_PROPERTY(double, double, stepLine, setStepLine, stepLine)
RVSF_GRADE_PROPERTY(double, double, stepArc, setStepArc, stepArc)
RVSF_GRADE_PROPERTY_UNCHECKED(double, cutDeltaElevation, setCutDeltaElevation, cutDeltaElevation)
RVSF_GRADE_PROPERTY_UNCHECKED(double, fillDeltaElevation, setFillDeltaElevation, fillDeltaElevation)
RVSF_GRADE_PROPERTY_UNCHECKED(double, slopeLongLength, setSlopeLongLength, slopeLongLength)
RVSF_GRADE_PROPERTY_UNCHECKED(double, slopeLongPercent, setSlopeLongPercent, slopeLongPercent)
RVSF_GRADE_PROPERTY_UNCHECKED(double, slopeShortLength, setSlopeShortLength, slopeShortLength)
RVSF_GRADE_PROPERTY_UNCHECKED(double, slopeShortPercent, setSlopeShortPercent, slopeShortPercent)
RVSF_GRADE_PROPERTY_UNCHECKED(bool, slopeLongLengthByPercent, setSlopeLongLengthByPercent, slopeLongLengthByPercent)
RVSF_GRADE_PROPERTY_UNCHECKED(bool, slopeShortLengthByPercent, setSlopeShortLengthByPercent, slopeShortLengthByPercent)
RVSF_GRADE_PROPERTY_UNCHECKED(double, slopeShadingStep, setSlopeShadingStep, slopeShadingStep)
RVSF_GRADE_PROPERTY(AcDbObjectId, const AcDbObjectId&, contourId, setContourId, contourId)
RVSF_GRADE_PROPERTY(CString, const CString&, contourSurfaceName, setContourSurfaceName, contourSurfaceName)
RVSF_GRADE_PROPERTY(RvDbGradeNew::ContourOutMode, ContourOutMode, contourOutMode, setContourOutMode, contourOutMode)
RVSF_GRADE_PROPERTY(RvDbGradeNew::ContourOutGradeType, ContourOutGradeType, contourOutGradeType, setContourOutGradeType,
                    contourOutGradeType)
RVSF_GRADE_PROPERTY(RvDbGradeNew::ContourOutElevationType, ContourOutElevationType, contourOutElevationType,
                    setContourOutElevationType, contourOutElevationType)
RVSF_GRADE_PROPERTY(AcDbObjectId, const AcDbObjectId&, footprintObjectId, setFootprintObjectId, footprintObjectId)
RVSF_GRADE_PROPERTY(bool, bool, updateFromObject, setUpdateFromObject, updateFromObject)
RVSF_GRADE_GET(double, footprintStartParam, footprintStartParam)
RVSF_GRADE_GET(double, footprintEndParam, footprintEndParam)

#undef RVSF_GRADE_PROPERTY_UNCHECKED
#undef RVSF_GRADE_PROPERTY
#undef RVSF_GRADE_SET
#undef RVSF_GRADE_GET

void RvDbGradeNew::setGradeSide(GradeSide side) {
  assertWriteEnabled();
  mSet.gradeSide = side;
  updateCornerType();
}

RvDb3dPolyline* RvDbGradeNew::footprint() { return &mFootprint; }
const RvDb3dPolyline* RvDbGradeNew::footprint() const { return &mFootprint; }

AcArray<RvDbGradeNew::TargetRegion>& RvDbGradeNew::targetRegions() { return mSet.targetRegions; }
AcGePoint3dArray& RvDbGradeNew::slopeTags() { return mSet.slopeTags; }
AcGeIntArray& RvDbGradeNew::convexTypes() { return mSet.convexTypes; }
AcArray<RvDbGradeNew::CornerSolving>& RvDbGradeNew::cornerSlovingArray() { return mSet.corners; }
RvDbGradeNew::PolylineList& RvDbGradeNew::cutDaylights() { return mResults.cutDaylights; }
RvDbGradeNew::PolylineList& RvDbGradeNew::fillDaylights() { return mResults.fillDaylights; }
RvDbGradeNew::SegmentList& RvDbGradeNew::cutProjections() { return mResults.cutProjections; }
RvDbGradeNew::SegmentList& RvDbGradeNew::fillProjections() { return mResults.fillProjections; }
RvDbGradeNew::PolylineList& RvDbGradeNew::cutPolygons() { return mResults.cutPolygons; }
RvDbGradeNew::PolylineList& RvDbGradeNew::fillPolygons() { return mResults.fillPolygons; }
RvDbGradeNew::PolylineList& RvDbGradeNew::boundaries() { return mResults.boundaries; }
RvDbGradeNew::GradeSurface& RvDbGradeNew::fillSurface() { return mResults.fillSurface; }
RvDbGradeNew::GradeSurface& RvDbGradeNew::cutSurface() { return mResults.cutSurface; }
RvDbGradeNew::GradeSurface& RvDbGradeNew::footprintSurface() { return mResults.footprintSurface; }

void RvDbGradeNew::setClockWise(Adesk::Int32 clockWise) { mSet.clockWise = clockWise; }
Adesk::Int32 RvDbGradeNew::getClockWise() const { return mSet.clockWise; }

RvDb3dPolyline* RvDbGradeNew::contour() {
  assertReadEnabled();
  return &mContour;
}

void RvDbGradeNew::setContour(const RvDb3dPolyline* polyline) {
  assertWriteEnabled();
  if (polyline != nullptr) mContour.loadData(polyline);
}

void RvDbGradeNew::setFootprintStartParam(double param) {
  assertWriteEnabled();
  mSet.footprintStartParam = param;
  loadFootprintFromObject();
}

void RvDbGradeNew::setFootprintEndParam(double param) {
  assertWriteEnabled();
  mSet.footprintEndParam = param;
  loadFootprintFromObject();
}

void RvDbGradeNew::setFootprintParams(double start, double end) {
  assertWriteEnabled();
  mSet.footprintStartParam = start;
  mSet.footprintEndParam = end;
  if (mSet.updateFromObject) loadFootprintFromObject();
}

RvDbGradeNewStyle* RvDbGradeNew::style() {
  assertReadEnabled();
  return &mStyle;
}

void RvDbGradeNew::setStyle(const RvDbGradeNewStyle* style) {
  assertWriteEnabled();
  if (style != nullptr) mStyle = *style;
}

void RvDbGradeNew::getCornerPoint(int, double, double, AcGePoint3dArray&) {}

// ---- per-footprint records ----

void RvDbGradeNew::resetInternalArrays() {
  assertWriteEnabled();
  rvsfgradesetup::resetPerFootprint(mSet, mFootprint, 1);

  mResults.footprintSurface.clear();
  mResults.fillSurface.clear();
  mResults.cutSurface.clear();
}

void RvDbGradeNew::clearData() {
  for (PolylineList* list : {&mResults.fillDaylights, &mResults.cutDaylights, &mResults.cutPolygons,
                             &mResults.fillPolygons, &mResults.additionalPolylines, &mResults.boundaries})
    list->clear();
  mResults.cutProjections.clear();
  mResults.fillProjections.clear();
  mResults.footprintSurface.clear();
  mResults.fillSurface.clear();
  mResults.cutSurface.clear();
}

// The turn at each vertex, counter-clockwise from the incoming to the outgoing direction in [0, 2 pi): a
// turn away from the grading side opens a gap between the offset lines of the two segments (2), a turn
// towards it makes them overlap (1).
int RvDbGradeNew::updateCornerType() {
  const int count = mFootprint.numVerts();
  const int kept = mSet.corners.length();
  mSet.corners.setLogicalLength(count);
  for (int i = kept; i < count; ++i) mSet.corners[i] = CornerSolving();
  const bool closed = mFootprint.isClosed();
  for (int i = 0; i < count; ++i) {
    CornerSolving& corner = mSet.corners[i];
    if (!closed && (i == 0 || i == count - 1)) {
      corner.cornerType = 0;
      continue;
    }
    AcGePoint3d p, v, n;
    mFootprint.getPointAt((i + count - 1) % count, p);
    mFootprint.getPointAt(i, v);
    mFootprint.getPointAt((i + 1) % count, n);
    const double inX = v.x - p.x, inY = v.y - p.y, outX = n.x - v.x, outY = n.y - v.y;
    double turn = std::atan2(inX * outY - inY * outX, inX * outX + inY * outY);
    if (turn < 0.0) turn += 2.0 * kGradePi;
    if (turn < kGradeStraightTurn || turn > 2.0 * kGradePi - kGradeStraightTurn) {
      corner.cornerType = 0;
    } else if (std::fabs(turn - kGradePi) < kGradeStraightTurn) {
      continue;  // the footprint doubles back: the record keeps its type
    } else if (turn > kGradePi) {
      corner.cornerType = mSet.gradeSide == kSideLeft ? 2 : 1;
    } else {
      corner.cornerType = mSet.gradeSide == kSideRight ? 2 : 1;
    }
  }
  return 1;
}

// ---- copying ----

AcRxObject* RvDbGradeNew::clone() const {
  assertReadEnabled();
  AcRxObject* made = RvDbEntity::clone();
  auto* copy = dynamic_cast<RvDbGradeNew*>(made);
  if (copy == nullptr) {
    delete made;
    return nullptr;
  }
  copy->mSet = mSet;
  copy->mFootprint.loadData(&mFootprint);
  copy->mContour.loadData(&mContour);
  copy->mStyle = mStyle;
  copy->mResults.footprintSurface = mResults.footprintSurface;
  copy->mResults.fillSurface = mResults.fillSurface;
  copy->mResults.cutSurface = mResults.cutSurface;
  return copy;
}

// ---- host protocol ----

Acad::ErrorStatus RvDbGradeNew::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&, Adesk::GsMarker,
                                                 Adesk::GsMarker) const {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbGradeNew::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                 AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const {
  return Acad::eNotImplementedYet;
}
