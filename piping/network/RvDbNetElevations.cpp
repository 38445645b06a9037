// Elevations along a pipe network: the pipe bottom inside a segment between the structure outlines,
// elevations of the other kinds, with casings, the tray, the design and existing ground, and the
// grade of the pipe in the flow direction.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "RvDb3dPolyline.h"
#include "RvDbCase.h"
#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"

namespace {
// Parameters closer than this to a vertex lie at the vertex.
constexpr double kElevationAtVertex = 1e-10;

bool isElevationWell(const RvDbVertex* v) { return v != nullptr && v->isKindOf(RvDbVertex::kShaft); }

AcGePoint2d elevationPlanPoint(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// The plan length of the line or arc of the bulge between two points.
double gradePlanLength(const AcGePoint3d& start, const AcGePoint3d& end, double bulge) {
  const double chord = elevationPlanPoint(start).distanceTo(elevationPlanPoint(end));
  if (bulge == 0.0 || chord == 0.0) return chord;
  const double angle = 4.0 * std::atan(std::fabs(bulge));
  return chord * angle / (2.0 * std::sin(angle / 2.0));
}

// Where the straight line from `from` to `to` crosses the structure's outline when it crosses it once;
// `point` otherwise.
AcGePoint3d outlineCrossingOr(RvDbVertex* v, const AcGePoint3d& from, const AcGePoint3d& to, AcGePoint3d point) {
  AcGePoint2dArray crossings;
  if (v->getIntersectPoint(elevationPlanPoint(from), elevationPlanPoint(to), 0.0, crossings) &&
      crossings.length() == 1) {
    point.x = crossings[0].x;
    point.y = crossings[0].y;
  }
  return point;
}

// The pipe's top or bottom at a parameter (a point given: at its parameter); with the casing, the casing
// under the point (in plan) widens the pipe to its outer diameter about the pipe's axis.
double elevationEdge(const RvDbNet& net, double param, bool withCasing, bool top) {
  AcGePoint3d point;
  if (net.getPointAtParam(param, point) != Acad::eOk) return RvNt::kNoValue;
  const RvDbCase* casing = withCasing ? net.findCase(point) : nullptr;
  if (casing == nullptr) return net.elevation(point, top ? RvNt::kElevationOuterTop : RvNt::kElevationOuterBottom);
  const double axis = net.elevation(point, RvNt::kElevationAxis);
  if (axis == RvNt::kNoValue) return RvNt::kNoValue;
  const double half = casing->diameterOuter() / 2.0;
  return top ? axis + half : axis - half;
}

double elevationEdge(const RvDbNet& net, const AcGePoint3d& point, bool withCasing, bool top) {
  double param = 0.0;
  if (net.getParamAtPoint(point, param) != Acad::eOk) return RvNt::kNoValue;
  return elevationEdge(net, param, withCasing, top);
}
}  // namespace

int RvDbNet::getZInParam(double param, double& z) const {
  assertReadEnabled();
  const int n = numVerts();
  if (!(param >= 0.0) || param >= n) return 0;
  const int a = static_cast<int>(param);
  if (std::fabs(param - a) < kElevationAtVertex) return getZInVertex(a, z);
  const RvDbSegmentInfo* record = segmentInfo(a);
  AcGePoint3d p;
  double dist = 0.0;
  if (record == nullptr || getPointAtParam(param, p) != Acad::eOk || getDistAtParam(param, dist) != Acad::eOk) return 0;

  RvDbVertex* startVertex = vertex(a);
  RvDbVertex* endVertex = vertex(a + 1);
  AcGePoint3d start, end, startCentre;
  getPointAt(a, startCentre);
  startCentre.z = 0.0;
  start = startCentre;
  getPointAt(a + 1, end);
  end.z = 0.0;
  bool startMarked = false, endMarked = false;
  if (isElevationWell(startVertex)) {
    if (startVertex->isPointInside(elevationPlanPoint(p))) {
      z = record->zInStartOfSegment();
      return 1;
    }
    start = startVertex->pointConnectSegment(1);
    startMarked = true;
  }
  if (isElevationWell(endVertex)) {
    if (endVertex->isPointInside(elevationPlanPoint(p))) {
      z = record->zInEndOfSegment();
      return 1;
    }
    end = endVertex->pointConnectSegment(0);
    endMarked = true;
  }
  // The pipe runs straight between the outlines: where its line crosses them it starts and ends.
  if (startMarked) start = outlineCrossingOr(startVertex, start, end, start);
  if (endMarked) end = outlineCrossingOr(endVertex, start, end, end);
  start.z = end.z = 0.0;

  double startDist = 0.0;
  getDistAtParam(a, startDist);
  const double along = std::max(0.0, dist - (startDist + startCentre.distanceTo(start)));
  RvDb3dPolyline pipe(1.0, 0.0);
  pipe.addVertexAt(0, AcGePoint3d(start.x, start.y, record->zInStartOfSegment()));
  pipe.addVertexAt(1, AcGePoint3d(end.x, end.y, record->zInEndOfSegment()));
  double pipeLength = 0.0, at = 0.0;
  pipe.getDistAtParam(1.0, pipeLength);
  if (pipe.getParamAtDist(std::min(along, pipeLength), at) != Acad::eOk) at = along > 0.0 ? 1.0 : 0.0;
  z = pipe.elevationAtParam(at);
  return 1;
}

int RvDbNet::getZInPoint(const AcGePoint2d& point, double& z) const {
  assertReadEnabled();
  double param = 0.0;
  if (getParamAtPoint(AcGePoint3d(point.x, point.y, 0.0), param) != Acad::eOk) return 0;
  return getZInParam(param, z);
}

double RvDbNet::elevation(const AcGePoint3d& point, RvNt::ElevationType kind) const {
  assertReadEnabled();
  double param = 0.0, z = 0.0;
  if (getParamAtPoint(AcGePoint3d(point.x, point.y, 0.0), param) != Acad::eOk) return RvNt::kNoValue;
  if (!getZInParam(param, z)) return RvNt::kNoValue;
  const int k = segmentIndex(point);
  if (k == -1) return z;
  return segmentInfo(k)->elevationByType(z, kind, 0);
}

double RvDbNet::elevation(const double& param, RvNt::ElevationType kind) const {
  AcGePoint3d point;
  if (getPointAtParam(param, point) != Acad::eOk) return RvNt::kNoValue;
  return elevation(point, kind);
}

double RvDbNet::elevationTop(const double& param, bool withCasing) const {
  return elevationEdge(*this, param, withCasing, true);
}

double RvDbNet::elevationTop(const AcGePoint3d& point, bool withCasing) const {
  return elevationEdge(*this, point, withCasing, true);
}

double RvDbNet::elevationBottom(const double& param, bool withCasing) const {
  return elevationEdge(*this, param, withCasing, false);
}

double RvDbNet::elevationBottom(const AcGePoint3d& point, bool withCasing) const {
  return elevationEdge(*this, point, withCasing, false);
}

double RvDbNet::elevationTray(const AcGePoint3d& point) const {
  if (!isSelfFlowing()) return RvNt::kNoValue;
  return elevation(point, RvNt::kElevationWorking);
}

double RvDbNet::elevationTray(const double& param) const {
  if (!isSelfFlowing()) return RvNt::kNoValue;
  return elevation(param, RvNt::kElevationWorking);
}

bool RvDbNet::isUpperAtCrossing(double param, const RvDbNet* other, double otherParam) const {
  if (other == nullptr) return true;
  return elevationBottom(param, true) >= other->elevationBottom(otherParam, true);
}

// ---- ground ----

double RvDbNet::groundElevation(double param, bool red) const {
  assertReadEnabled();
  const int n = numVerts();
  if (n < 2 || !(param >= 0.0) || param > n - 1) return RvNt::kNoValue;
  const auto g = [&](int i) { return red ? vertex(i)->zRedTop() : vertex(i)->zBlackTop(); };
  if (param >= n - 1) return g(n - 1);
  const int c = static_cast<int>(param);
  return g(c) - (g(c) - g(c + 1)) * (param - c);
}

bool RvDbNet::paramOnOrNear(const AcGePoint3d& point, double& param) const {
  if (getParamAtPoint(point, param) == Acad::eOk) return true;
  AcGePoint3d closest;
  if (getClosestPointTo(point, closest) != Acad::eOk) return false;
  closest.z = 0.0;
  return getParamAtPoint(closest, param) == Acad::eOk;
}

double RvDbNet::elevationRed(const double& param) const { return groundElevation(param, true); }

double RvDbNet::elevationBlack(const double& param) const { return groundElevation(param, false); }

double RvDbNet::elevationRed(const AcGePoint3d& point) const {
  double param = 0.0;
  return paramOnOrNear(point, param) ? groundElevation(param, true) : RvNt::kNoValue;
}

double RvDbNet::elevationBlack(const AcGePoint3d& point) const {
  double param = 0.0;
  return paramOnOrNear(point, param) ? groundElevation(param, false) : RvNt::kNoValue;
}

// ---- grade ----

double RvDbNet::segmentGrade(int k) const {
  AcGePoint3d start, end;
  double bulge = 0.0;
  if (!getSegment(k, start, end, bulge)) return RvNt::kNoValue;
  const double sign = direction() ? 1.0 : -1.0;
  const double angle = AcGeVector2d(gradePlanLength(start, end, bulge), sign * (start.z - end.z)).angle();
  return angle > std::numbers::pi ? 2.0 * std::numbers::pi - angle : -angle;
}

void RvDbNet::gradeFromElevations(int k) {
  const double rise = segmentGrade(k);
  if (rise != RvNt::kNoValue) mSegments[static_cast<size_t>(k)]->setBias(-rise);
}

double RvDbNet::grade(const AcGePoint3d& point) const {
  assertReadEnabled();
  const int k = segmentIndex(point);
  return k == -1 ? RvNt::kNoValue : segmentGrade(k);
}

double RvDbNet::grade(const double& param) const {
  AcGePoint3d point;
  if (getPointAtParam(param, point) != Acad::eOk) return RvNt::kNoValue;
  return grade(point);
}
