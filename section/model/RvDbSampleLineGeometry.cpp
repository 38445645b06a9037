// The sample line's plan geometry: its crossing with the alignment, its vertices by geometry type, the
// offsets, locations and directions measured along its vertices, the projections of points and curves
// onto it, and the names made from its name template.
#include <cmath>

#include "RvDbAlignment.h"
#include "RvDbNet.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvScNames.h"
#include "RvStFeatureData.h"
#include "RvStFeatureDataProvider.h"
#include "RvStValue.h"
#include "dbents.h"
#include "gegbl.h"
#include "geplane.h"
#include "gepoly2d.h"
#include "plan/RvRsAlignmentPlan.h"
#include "rvstContent.h"
#include "rvstValueFactory.h"

namespace {

// The three field names are both registered in connectToSampleLineNameData and compared in
// sampleLineNameValue, so a field added to one place needs the other as well.
constexpr const ACHAR* kNameFieldAlignment = u"Название трассы";
constexpr const ACHAR* kNameFieldStation = u"Пикет линии сечения";
constexpr const ACHAR* kNameFieldCounter = u"Следующий счетчик";
constexpr int kNameKindInteger = 0;
constexpr int kNameKindString = 1;
constexpr int kNameKindStation = 11;

// Stands for "no location": pointLocation returns it for an invalid line, and computeCrossing
// tests the point computed from a station against it.
const AcGePoint2d kSampleLineNoPoint(RvSc::kNoValue, RvSc::kNoValue);

bool isSampleLineNoPoint(const AcGePoint2d& point) { return point.isEqualTo(kSampleLineNoPoint, AcGeContext::gTol); }

// Where the values of name templates come from while one template is filled: a sample line, or an
// alignment with a station and a number. Module-wide, set immediately before the filling and cleared
// after it, as the feature data's value function is a plain function.
struct SampleLineNameSource {
  // When set, the line answers for all three fields and the members below are not read.
  const RvDbSampleLine* line = nullptr;
  // Borrowed from whoever fills the source and neither opened nor closed here; station and number
  // belong to it.
  const RvDbAlignment* alignment = nullptr;
  double station = RvSc::kNoValue;
  int number = -1;
};
// Holds one source at a time: each filling replaces the previous one, and the pointers in it are
// not owned.
SampleLineNameSource gSampleLineNameSource;

// Returns 1 when the value has been set and 0 when the name is unknown or there is no source for
// it; on 0 the value is left untouched.
int sampleLineNameValue(const CString& name, COleVariant& value, const RvStValue* format) {
  const SampleLineNameSource& from = gSampleLineNameSource;
  const bool counter = name == kNameFieldCounter;
  if (counter) {
    // The counter needs no alignment, but without this test an empty source would give the number
    // -1 as if it were real.
    if (from.line == nullptr && from.alignment == nullptr) return 0;
    value = COleVariant(LONG(from.line != nullptr ? from.line->sampleLineNumber() : from.number));
    return 1;
  }
  // Unknown names leave before the line's alignment is opened, so this return has nothing to
  // close.
  if (name != kNameFieldAlignment && name != kNameFieldStation) return 0;
  // A line's alignment is opened for the value and closed again.
  RvDbAlignment* opened = from.line != nullptr ? from.line->alignment(AcDb::kForRead) : nullptr;
  const RvDbAlignment* alignment = from.line != nullptr ? opened : from.alignment;
  // For a line as source this also covers an alignment that could not be opened; opened is null
  // then, and nothing stays open.
  if (alignment == nullptr) return 0;
  if (name == kNameFieldAlignment) {
    value = COleVariant(alignment->name());
  } else {
    const double station = from.line != nullptr ? from.line->station() : from.station;
    value = COleVariant(
        rvdbStationToString(station, const_cast<RvDbAlignment*>(alignment), false, const_cast<RvStValue*>(format)));
  }
  // Closes the alignment opened above for a line. An alignment given in the source stays open, as
  // it belongs to the caller.
  if (opened != nullptr) opened->close();
  return 1;
}

// The elevation of a curve at a plan point: where a vertical line through the point meets it.
bool curveElevationAbove(const AcDbCurve& curve, const AcGePoint3d& point, double& elevation) {
  AcDbXline vertical;
  // The point's own elevation is dropped: the line is infinite both ways, so its base can sit at
  // zero.
  vertical.setBasePoint(AcGePoint3d(point.x, point.y, 0.0));
  vertical.setUnitDir(AcGeVector3d::kZAxis);
  AcGePoint3dArray hits;
  // The curve is not extended, so a point beyond its ends gives no hit. On failure the elevation
  // keeps the caller's value.
  if (curve.intersectWith(&vertical, AcDb::kOnBothOperands, hits) != Acad::eOk || hits.isEmpty()) return false;
  // Where the curve meets the vertical more than once, the first intersection reported is the one
  // used.
  elevation = hits[0].z;
  return true;
}

// The level of a pipe network at a plan point on it: its pipe bottom there, as the network gives it.
bool networkLevelAt(const RvDbNet& net, const AcGePoint2d& point, double& elevation) {
  return net.getZInPoint(point, elevation) != 0;
}

}  // namespace

// The vertices taken as a plan of their own: stations along it are lengths from the first vertex. The
// crossing's station on it is 0 when the crossing does not project onto the vertices.
class RvDbSampleLine::VertexPlan {
public:
  explicit VertexPlan(const RvDbSampleLine& line) {
    // With fewer than two vertices there is no segment to measure along, and the plan stays empty.
    if (line.mVertices.length() >= 2) mPlan.append(AcGePolyline2d(line.mVertices));
    const double crossing = mPlan.stationOffset(line.mCoordinate).x;
    mCrossing = crossing == RvSc::kNoValue ? 0.0 : crossing;
  }
  // The reference lives as long as this object, which is why callers keep the VertexPlan in a
  // local variable while they use the plan.
  const RvRsAlignmentPlan& plan() const { return mPlan; }
  double crossing() const { return mCrossing; }
  AcGeVector2d direction(double station) const {
    const AcGeVector2d d = mPlan.direction(station);
    // Callers get a usable unit vector even where the plan has no direction at the station.
    return d.x == RvSc::kNoValue ? AcGeVector2d::kXAxis : d;
  }

private:
  RvRsAlignmentPlan mPlan;
  double mCrossing = 0.0;
};

// ---- recomputation ----

void RvDbSampleLine::updateLine(const RvDbAlignment* alignment) {
  assertWriteEnabled();
  // No open root is passed, so a changed dynamic name makes updateDynamicName open the root
  // itself.
  if (alignment != nullptr) recompute(*alignment, nullptr);
}

// The order matters: the crossing settles mStation and mCoordinate, which the name and the
// vertices are then made from. The name is refreshed for an invalid line too, while its vertices
// are cleared and not computed again.
void RvDbSampleLine::recompute(const RvDbAlignment& alignment, const RvDbSections* openRoot) {
  computeCrossing(alignment);
  updateDynamicName(alignment, openRoot);
  mVertices.removeAll();
  if (!mValid) return;
  computeVertices(alignment);
  rebuildPlanPolyline();
}

// Opens the line's own alignment for the recomputation. If it cannot be opened, the geometry stays
// as it was.
void RvDbSampleLine::updateLine() {
  assertWriteEnabled();
  RvDbAlignment* opened = alignment(AcDb::kForRead);
  if (opened == nullptr) return;
  updateLine(opened);
  opened->close();
}

// One of station and point is the given value and the other is derived from it: by station the
// point is computed, by point the station is. mValid records whether the derivation succeeded.
void RvDbSampleLine::computeCrossing(const RvDbAlignment& alignment) {
  const RvRsAlignmentPlan& plan = alignment.plan();
  if (mType == RvSc::kLineByStation) {
    mCoordinate = plan.pointLocation(mStation, 0.0);
    mValid = !isSampleLineNoPoint(mCoordinate);
  } else if (mType == RvSc::kLineByPoint) {
    assignStation(plan.stationOffset(mCoordinate).x);
    mValid = mStation != RvSc::kNoValue;
  }
}

void RvDbSampleLine::updateDynamicName(const RvDbAlignment& alignment, const RvDbSections* openRoot) {
  // A name typed by hand, or a line without a template, is left alone.
  if (!mIsDynamicName || mNameContent.IsEmpty()) return;
  RvStFeatureData data;
  connectToSampleLineNameData(data);
  // The caller's open alignment is the source rather than this line, so the value function does
  // not have to open it again.
  fillSampleLineNameData(&alignment, mStation, mNumber);
  const RvStFeatureDataProvider provider(data);
  const CString made = rvstContentToDisplay(mNameContent, &provider);
  // The source holds a plain pointer to the alignment, so it is cleared as soon as the text is
  // made and before any return below.
  clearSampleLineNameData();
  // Letter case is ignored, so a result that differs from the current name in case alone counts as
  // unchanged.
  if (made.CollateNoCase(name()) == 0) return;
  // The root the caller holds open for the registration is read through its pointer: it would not open
  // again.
  if (openRoot != nullptr && openRoot->objectId() == mSectionsId) {
    setName(openRoot->lineNextName(made, objectId()));
    return;
  }
  RvDbSections* root = sections(AcDb::kForRead);
  // Without the root no free name can be found, and the old name stays.
  if (root == nullptr) return;
  setName(root->lineNextName(made, objectId()));
  root->close();
}

// Expects mVertices empty and the crossing computed, as recompute arranges. The across vector
// points to the left end: with direction (1, 0) and a crossing angle of a right angle it is (0,
// 1).
void RvDbSampleLine::computeVertices(const RvDbAlignment& alignment) {
  const AcGePoint2d crossing = mCoordinate;
  AcGeVector2d across = alignment.plan().direction(mStation);
  // Leaves the vertices empty although the line stays valid, which is why startPoint and endPoint
  // also test for an empty list.
  if (across.x == RvSc::kNoValue) return;
  across.rotateBy(mCrossAngle);
  switch (mGeometryType) {
    case RvSc::kGeometryByWidths:
      // For crossing (100, 50), across (0, 1), left reach 10 and right width 15 the vertices are
      // (100, 60) and (100, 35), left end first.
      mVertices.append(crossing + across * leftReach());
      mVertices.append(crossing - across * mRightWidth);
      break;
    // The given points are taken as they stand, in their own order; the crossing angle plays no
    // part.
    case RvSc::kGeometryByPolyline: mVertices = mGeometryPolyline; break;
    case RvSc::kGeometryBySamplePoints: {
      if (mSamplePoints.isEmpty()) {
        // Without sample points the line shrinks to the crossing but still has a first and a last
        // vertex.
        mVertices.append(crossing);
        mVertices.append(crossing);
        break;
      }
      // Has to come before first() and last() are read, as it both fills the offsets and sorts the
      // records by them.
      placeSamplePoints(alignment, crossing, across);
      const double first = mSamplePoints.first()->mOffset;
      const double last = mSamplePoints.last()->mOffset;
      // Offsets grow to the right, so -8, 3 and 12 give 8 to the left and 12 to the right. With 3
      // and 12 alone the left length is 0, and the line still starts at the crossing.
      mVertices.append(crossing + across * std::max(0.0, -first));
      mVertices.append(crossing - across * std::max(0.0, last));
      break;
    }
    default: break;
  }
}

void RvDbSampleLine::placeSamplePoints(const RvDbAlignment& alignment, const AcGePoint2d& crossing,
                                       const AcGeVector2d& across) {
  for (int i = 0; i < mSamplePoints.length(); ++i) {
    RvRsSamplePoint& record = *mSamplePoints[i];
    if (record.mType == RvSc::kPointByCoordinate) {
      // The offset of the foot on the line through the crossing, measured as the alignment measures it;
      // a foot the alignment does not reach takes its distance along the line.
      const double along = (record.mCoordinate - crossing).dotProduct(across);
      const AcGePoint2d foot = crossing + across * along;
      const double offset = alignment.plan().stationOffset(foot).y;
      // The distance along the across vector is positive to the left while offsets are negative
      // there, hence the sign: 5 to the left becomes -5.
      record.mOffset = offset == RvSc::kNoValue ? -along : offset;
    } else if (record.mType == RvSc::kPointByOffset) {
      // An offset of 4 from crossing (100, 50) with across (0, 1) gives (100, 46).
      record.mCoordinate = crossing - across * record.mOffset;
    }
    record.mValid = true;
  }
  // Sorts by ascending offset, since computeVertices takes the ends of the list as the outermost
  // points. The list's elements are exchanged, not the contents of the records.
  for (int i = 0; i + 1 < mSamplePoints.length(); ++i) {
    for (int k = i + 1; k < mSamplePoints.length(); ++k) {
      if (mSamplePoints[i]->mOffset > mSamplePoints[k]->mOffset) std::swap(mSamplePoints[i], mSamplePoints[k]);
    }
  }
}

void RvDbSampleLine::rebuildPlanPolyline() {
  mPlanPolyline.reset(false, 0);
  // Bulge 0 keeps every segment straight, matching the lengths VertexPlan measures.
  for (int i = 0; i < mVertices.length(); ++i) mPlanPolyline.addVertexAt(unsigned(i), mVertices[i], 0.0, -1.0, -1.0);
}

// ---- queries along the vertices ----

double RvDbSampleLine::leftOffset() const {
  assertReadEnabled();
  if (!mValid) return 0.0;
  // The crossing's length from the first vertex, negated. With 10 to the left and 15 to the right
  // the crossing lies at 10 and the end at 25, giving -10 here and 15 in rightOffset.
  return -std::fabs(VertexPlan(*this).crossing());
}

double RvDbSampleLine::rightOffset() const {
  assertReadEnabled();
  if (!mValid) return 0.0;
  const VertexPlan vertices(*this);
  return std::fabs(vertices.plan().endStation() - vertices.crossing());
}

// The left offset is zero or negative, so the subtraction adds the two reaches: 15 - (-10) = 25.
// An invalid line gives 0.
double RvDbSampleLine::width() const { return rightOffset() - leftOffset(); }

AcGePoint2d RvDbSampleLine::startPoint() const {
  assertReadEnabled();
  return mValid && !mVertices.isEmpty() ? mVertices.first() : AcGePoint2d::kOrigin;
}

AcGePoint2d RvDbSampleLine::endPoint() const {
  assertReadEnabled();
  return mValid && !mVertices.isEmpty() ? mVertices.last() : AcGePoint2d::kOrigin;
}

// Returns the stored crossing whether or not the line is valid, unlike startPoint and endPoint,
// which fall back to the origin.
AcGePoint2d RvDbSampleLine::middlePoint() const {
  assertReadEnabled();
  return mCoordinate;
}

AcGeVector2d RvDbSampleLine::startDirection() const {
  assertReadEnabled();
  return mValid ? VertexPlan(*this).direction(0.0) : AcGeVector2d::kXAxis;
}

// Taken at the crossing, so for a bent polyline it is the direction of the segment there, not that
// of the whole line.
AcGeVector2d RvDbSampleLine::middleDirection() const {
  assertReadEnabled();
  if (!mValid) return AcGeVector2d::kXAxis;
  const VertexPlan vertices(*this);
  return vertices.direction(vertices.crossing());
}

AcGeVector2d RvDbSampleLine::endDirection() const {
  assertReadEnabled();
  if (!mValid) return AcGeVector2d::kXAxis;
  const VertexPlan vertices(*this);
  return vertices.direction(vertices.plan().endStation());
}

// Built from the given geometry polyline, not from the computed vertices, so it has no vertices
// when none were given. The new object belongs to the caller.
AcDbPolyline* RvDbSampleLine::polyline() const {
  assertReadEnabled();
  auto* made = new AcDbPolyline;
  for (int i = 0; i < mGeometryPolyline.length(); ++i) made->addVertexAt(unsigned(i), mGeometryPolyline[i]);
  return made;
}

// On false, in all three overloads, the caller's output keeps its previous contents; on true it is
// replaced.
bool RvDbSampleLine::getSampleLineForSection(AcGePoint2dArray& points) const {
  assertReadEnabled();
  if (!mValid) return false;
  points = mVertices;
  return true;
}

bool RvDbSampleLine::getSampleLineForSection(AcGePoint3dArray& points) const {
  assertReadEnabled();
  if (!mValid) return false;
  points.removeAll();
  for (int i = 0; i < mVertices.length(); ++i) points.append(AcGePoint3d(mVertices[i].x, mVertices[i].y, 0.0));
  return true;
}

bool RvDbSampleLine::getSampleLineForSection(AcDbPolyline& polyline) const {
  assertReadEnabled();
  if (!mValid) return false;
  polyline.reset(false, 0);
  for (int i = 0; i < mVertices.length(); ++i) polyline.addVertexAt(unsigned(i), mVertices[i], 0.0, -1.0, -1.0);
  return true;
}

// The offset counts from the crossing, negative towards the first vertex: with the crossing at 10,
// an offset of -4 is looked up at length 6.
AcGePoint2d RvDbSampleLine::pointLocation(double offset) const {
  assertReadEnabled();
  if (!mValid) return kSampleLineNoPoint;
  const VertexPlan vertices(*this);
  return vertices.plan().pointLocation(vertices.crossing() + offset, 0.0);
}

// The inverse of pointLocation for points on the line; other points take the offset of their
// projection onto the vertices.
double RvDbSampleLine::pointOffset(const AcGePoint2d& point) const {
  assertReadEnabled();
  if (!mValid) return RvSc::kNoValue;
  const VertexPlan vertices(*this);
  const double station = vertices.plan().stationOffset(point).x;
  return station == RvSc::kNoValue ? RvSc::kNoValue : station - vertices.crossing();
}

bool RvDbSampleLine::getProjection(const AcGePoint3d& point, double& offset) const {
  offset = pointOffset(AcGePoint2d(point.x, point.y));
  return offset != RvSc::kNoValue;
}

// Adds one (offset, elevation) pair per usable crossing. Pairs already in the array are kept, and
// the result tells whether this call added one.
bool RvDbSampleLine::getProjection(const AcDbCurve* curve, AcArray<AcGePoint2d>& pairs) const {
  assertReadEnabled();
  if (curve == nullptr) return false;
  const RvDbNet* net = RvDbNet::cast(curve);
  const AcDbEntity* crossed = net != nullptr ? static_cast<const AcDbEntity*>(&net->polyline()) : curve;
  AcGePoint3dArray crossings;
  // Both objects are projected onto the XY plane before crossing, so a curve at any height meets
  // the flat sample line.
  const AcGePlane plan(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
  // A curve the host polyline does not know (an alignment, a line of the base objects) is asked itself.
  if (mPlanPolyline.intersectWith(crossed, AcDb::kOnBothOperands, plan, crossings) != Acad::eOk) {
    // Drops whatever the failed attempt may have left before the roles are exchanged.
    crossings.removeAll();
    if (crossed->intersectWith(&mPlanPolyline, AcDb::kOnBothOperands, plan, crossings) != Acad::eOk) return false;
  }
  bool added = false;
  for (int i = 0; i < crossings.length(); ++i) {
    double offset = 0.0;
    if (!getProjection(crossings[i], offset)) continue;
    double elevation = 0.0;
    const bool found = net != nullptr ? networkLevelAt(*net, AcGePoint2d(crossings[i].x, crossings[i].y), elevation)
                                      : curveElevationAbove(*curve, crossings[i], elevation);
    // A crossing without an elevation is skipped, and the remaining ones are still taken.
    if (!found) continue;
    pairs.append(AcGePoint2d(offset, elevation));
    added = true;
  }
  return added;
}

bool RvDbSampleLine::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  if (!mValid) return false;
  auto* made = new AcDbPolyline;
  getSampleLineForSection(*made);
  // The new polyline is handed over through the array; this line keeps no pointer to it.
  entities.append(made);
  return true;
}

// ---- name templates ----

void RvDbSampleLine::connectToSampleLineNameData(RvStFeatureData& data) {
  // Emptied first, so connecting the same data twice does not double the fields.
  data.removeAll();
  data.setFeatureGetValueFunc(&sampleLineNameValue);
  data.valueAppend(rvstDefaultValue(kNameKindString, kNameFieldAlignment), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(kNameKindStation, kNameFieldStation), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(kNameKindInteger, kNameFieldCounter), 1, 0, 0);
}

// The alignment has to stay open until clearSampleLineNameData is called, as only its pointer is
// stored.
void RvDbSampleLine::fillSampleLineNameData(const RvDbAlignment* alignment, double station, int number) {
  gSampleLineNameSource = {nullptr, alignment, station, number};
}

void RvDbSampleLine::fillSampleLineNameData(const RvDbSampleLine* line) {
  // Station and number stay unset because the value function asks the line itself for them.
  gSampleLineNameSource = {line, nullptr, RvSc::kNoValue, -1};
}

void RvDbSampleLine::clearSampleLineNameData() { gSampleLineNameSource = {}; }
