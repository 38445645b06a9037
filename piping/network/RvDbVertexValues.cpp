// The values a vertex gives labels and tables, and the pipe elevations at it.
#include <algorithm>
#include <numbers>

#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "RvDbVertex.h"

namespace {
// The elevation kind pipes are aligned by at a structure.
RvNt::ElevationType alignmentElevationKind(RvNt::PipeAligmentType aligment) {
  switch (aligment) {
    case RvNt::kAligmentInnerTop: return RvNt::kElevationInnerTop;
    case RvNt::kAligmentAxis: return RvNt::kElevationAxis;
    case RvNt::kAligmentInnerBottom: return RvNt::kElevationInnerBottom;
  }
  return RvNt::kElevationWorking;
}
}  // namespace

bool RvDbVertex::turnAngle(double& angle) const {
  const int index = indexInNet();
  if (index <= 0 || index >= mOwnerNet->numVerts() - 1 || mOwnerNet->segmentInfo(index) == nullptr) return false;
  AcGePoint2d previous, here, next;
  mOwnerNet->getPointAt(index - 1, previous);
  mOwnerNet->getPointAt(index, here);
  mOwnerNet->getPointAt(index + 1, next);
  angle = (next - here).angle() - (here - previous).angle();
  if (angle < 0.0) angle += 2.0 * std::numbers::pi;
  return true;
}

double RvDbVertex::rotationAngle() const {
  double a = 0.0;
  if (!turnAngle(a)) return RvNt::kNoValue;
  return a > std::numbers::pi ? 2.0 * std::numbers::pi - a : a;
}

CString RvDbVertex::turnSide() const {
  double a = 0.0;
  if (!turnAngle(a)) return CString();
  return a > std::numbers::pi ? CString(u"Право") : CString(u"Лево");
}

double RvDbVertex::distanceFromStart() const {
  if (indexInNet() < 0) return RvNt::kNoValue;
  double distance = 0.0;
  if (mOwnerNet->getDistAtPoint(coordinate3d(), distance) != Acad::eOk) return RvNt::kNoValue;
  return distance;
}

double RvDbVertex::station() const {
  if (indexInNet() < 0) return RvNt::kNoValue;
  return mOwnerNet->station(coordinate3d());
}

double RvDbVertex::distanceFromPrevious() const {
  const int index = indexInNet();
  if (index <= 0) return 0.0;
  const RvDbVertex* previous = mOwnerNet->vertex(index - 1);
  const double here = distanceFromStart();
  const double before = previous != nullptr ? previous->distanceFromStart() : RvNt::kNoValue;
  if (here == RvNt::kNoValue || before == RvNt::kNoValue) return RvNt::kNoValue;
  return here - before;
}

double RvDbVertex::elevationIn(int alignment) const {
  const int index = indexInNet();
  const RvDbSegmentInfo* entering = index > 0 ? mOwnerNet->segmentInfo(index - 1) : nullptr;
  if (entering == nullptr) return RvNt::kNoValue;
  const RvNt::ElevationType kind =
      alignment != 0 ? alignmentElevationKind(mOwnerNet->pipeAligment()) : RvNt::kElevationWorking;
  return entering->endElevation(kind);
}

double RvDbVertex::elevationOut(int alignment) const {
  const int index = indexInNet();
  if (index < 0 || index >= mOwnerNet->numVerts() - 1) return RvNt::kNoValue;
  const RvDbSegmentInfo* leaving = mOwnerNet->segmentInfo(index);
  if (leaving == nullptr) return RvNt::kNoValue;
  const RvNt::ElevationType kind =
      alignment != 0 ? alignmentElevationKind(mOwnerNet->pipeAligment()) : RvNt::kElevationWorking;
  return leaving->startElevation(kind);
}

double RvDbVertex::zTop() const {
  const int index = indexInNet();
  if (index < 0) return 0.0;
  const RvDbSegmentInfo* entering = index > 0 ? mOwnerNet->segmentInfo(index - 1) : nullptr;
  const RvDbSegmentInfo* leaving = mOwnerNet->segmentInfo(index);
  if (entering != nullptr && leaving != nullptr)
    return std::max(entering->zInEndOfSegment(), leaving->zInStartOfSegment());
  if (leaving != nullptr) return leaving->zInStartOfSegment();
  if (entering != nullptr) return entering->zInEndOfSegment();
  // A lone vertex has no pipe to stand on.
  return 1.0;
}

double RvDbVertex::zBottom(int noDepth) const {
  const int index = indexInNet();
  if (index < 0) return 0.0;
  const RvDbSegmentInfo* entering = index > 0 ? mOwnerNet->segmentInfo(index - 1) : nullptr;
  const RvDbSegmentInfo* leaving = mOwnerNet->segmentInfo(index);
  double z = 0.0;
  if (entering != nullptr && leaving != nullptr) {
    z = std::min(entering->zInEndOfSegment(), leaving->zInStartOfSegment());
  } else if (leaving != nullptr) {
    z = leaving->zInStartOfSegment();
  } else if (entering != nullptr) {
    z = entering->zInEndOfSegment();
  }
  return noDepth != 0 ? z : z - depthUnderPipe();
}

int RvDbVertex::getDiameters(double& in, double& out) const {
  const int index = indexInNet();
  if (index < 0) return 0;
  const RvDbSegmentInfo* entering = index > 0 ? mOwnerNet->segmentInfo(index - 1) : nullptr;
  const RvDbSegmentInfo* leaving = mOwnerNet->segmentInfo(index);
  in = entering != nullptr ? entering->pipeDiam() : RvNt::kNoValue;
  out = leaving != nullptr ? leaving->pipeDiam() : RvNt::kNoValue;
  return 1;
}
