// The network's polylines: its 3D form with the points where pipes meet the outlines of structures and
// the maps relating it to the network's vertices, the same in plan, the flattening of entities onto the
// plan, and the plan and 3D models handed to other modules.
#include <cmath>
#include <numbers>
#include <vector>

#include "RvDb3dPolyline.h"
#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "RvNtArcPart.h"
#include "dbents.h"
#include "dbhatch.h"
#include "dbpl.h"
#include "geplane.h"

namespace {
// Points closer than this in plan are one point; elevations differing by less are one elevation.
constexpr double kFormSamePoint = 1e-10;

// One vertex of the 3D form: the point, whether it is a network vertex, and the piece that starts at it
// (a pipe piece lying on network segment `segment`, or a piece inside a structure).
struct FormVertex {
  AcGePoint3d point;
  bool networkVertex = false;
  bool pipeFollows = false;
  int segment = -1;
  double bulge = 0.0;
};

bool apartInPlan(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::hypot(a.x - b.x, a.y - b.y) > kFormSamePoint;
}

// The vertices of the 3D form in order, with the bulges of the pieces: a pipe piece between the
// network's own vertices takes the segment's bulge, one that starts or ends at an outline the bulge of
// its part of the segment's arc; a piece inside a structure is straight.
std::vector<FormVertex> netForm(const RvDbNet& net) {
  std::vector<FormVertex> form;
  const int n = net.numVerts();
  for (int i = 0; i < n; ++i) {
    AcGePoint2d plan;
    net.getPointAt(i, plan);
    double z = 0.0;
    net.getZInVertex(i, z);
    const AcGePoint3d here(plan.x, plan.y, z);
    const RvDbVertex* v = net.vertex(i);
    if (v == nullptr || !v->isBreakEntity()) {
      form.push_back({here, true, true, i});
      continue;
    }
    const AcGePoint3d in = v->pointConnectSegment(0);
    if (i > 0 && apartInPlan(in, here)) form.push_back({in, false, false, i});
    const AcGePoint3d out = v->pointConnectSegment(1);
    const bool outside = i < n - 1 && apartInPlan(out, here);
    form.push_back({here, true, !outside, i});
    if (outside) form.push_back({out, false, true, i});
  }
  for (size_t j = 0; j + 1 < form.size(); ++j) {
    FormVertex& start = form[j];
    if (!start.pipeFollows) continue;
    const double bulge = net.bulgeAt(start.segment);
    if (bulge == 0.0) continue;
    const FormVertex& end = form[j + 1];
    if (start.networkVertex && end.networkVertex) {
      start.bulge = bulge;
      continue;
    }
    AcGePoint2d p0, p1;
    net.getPointAt(start.segment, p0);
    net.getPointAt(start.segment + 1, p1);
    start.bulge = rvntarc::arcPartBulge(p0, p1, bulge, start.point, end.point);
  }
  return form;
}

// The maps of the form: 1 per network vertex, 0 per outline point; 1 per pipe piece, 0 per piece inside
// a structure (one entry per piece).
void fillFormMaps(const std::vector<FormVertex>& form, AcDbIntArray* vertexMap, AcDbIntArray* segmentMap) {
  if (vertexMap != nullptr) {
    vertexMap->removeAll();
    for (const FormVertex& v : form) vertexMap->append(v.networkVertex ? 1 : 0);
  }
  if (segmentMap != nullptr) {
    segmentMap->removeAll();
    for (size_t j = 0; j + 1 < form.size(); ++j) segmentMap->append(form[j].pipeFollows ? 1 : 0);
  }
}

// The host 3D polyline through the points (an empty one for none).
AcDb3dPolyline* pipeCourse(AcGePoint3dArray& points) {
  if (points.isEmpty()) return new AcDb3dPolyline();
  return new AcDb3dPolyline(AcDb::k3dSimplePoly, points, Adesk::kFalse);
}
}  // namespace

namespace rvntarc {
double arcPartBulge(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge, const AcGePoint3d& a,
                    const AcGePoint3d& b) {
  const AcGeVector2d chord = p1 - p0;
  const double length = chord.length();
  if (length <= kFormSamePoint) return bulge;
  const AcGeVector2d left = AcGeVector2d(-chord.y, chord.x) / length;
  const AcGePoint2d center = p0 + chord * 0.5 + left * (length * 0.5 * (1.0 - bulge * bulge) / (2.0 * bulge));
  double angle = std::atan2(b.y - center.y, b.x - center.x) - std::atan2(a.y - center.y, a.x - center.x);
  if (bulge > 0.0 && angle < 0.0) angle += 2.0 * std::numbers::pi;
  if (bulge < 0.0 && angle > 0.0) angle -= 2.0 * std::numbers::pi;
  return std::tan(angle / 4.0);
}
}  // namespace rvntarc

int RvDbNet::get3dPolyline(RvDb3dPolyline& out, AcDbIntArray* vertexMap, AcDbIntArray* segmentMap) const {
  assertReadEnabled();
  const std::vector<FormVertex> form = netForm(*this);
  fillFormMaps(form, vertexMap, segmentMap);
  out.reset(0);
  if (out.isClosed()) out.setClosed(false);
  for (const FormVertex& v : form) out.addVertexAt(out.numVerts(), v.point, v.bulge);
  return static_cast<int>(form.size()) == numVerts() ? 1 : 0;
}

int RvDbNet::getPolyline(AcDbPolyline& out, AcDbIntArray* vertexMap, AcDbIntArray* segmentMap) const {
  assertReadEnabled();
  const std::vector<FormVertex> form = netForm(*this);
  fillFormMaps(form, vertexMap, segmentMap);
  out.reset(Adesk::kFalse, 0);
  for (const FormVertex& v : form)
    out.addVertexAt(out.numVerts(), AcGePoint2d(v.point.x, v.point.y), v.bulge, -1.0, -1.0);
  return static_cast<int>(form.size()) == numVerts() ? 1 : 0;
}

void RvDbNet::projection(const AcArray<void*>& in, AcArray<void*>& out) {
  out.removeAll();
  AcGeMatrix3d flatten;
  flatten.setToProjection(AcGePlane::kXYPlane, AcGeVector3d::kZAxis);
  for (void* item : in) {
    const auto* entity = static_cast<const AcDbEntity*>(item);
    if (entity == nullptr) continue;
    auto* copy = AcDbEntity::cast(entity->clone());
    if (copy == nullptr) continue;
    // Entities lying in a plane parallel to the plan refuse the flattening transform (their normal would
    // vanish): they are moved down onto the plan instead.
    copy->transformBy(flatten);
    if (auto* poly = AcDbPolyline::cast(copy)) {
      poly->setElevation(0.0);
    } else if (auto* circle = AcDbCircle::cast(copy)) {
      const AcGePoint3d c = circle->center();
      circle->setCenter(AcGePoint3d(c.x, c.y, 0.0));
    } else if (auto* arc = AcDbArc::cast(copy)) {
      const AcGePoint3d c = arc->center();
      arc->setCenter(AcGePoint3d(c.x, c.y, 0.0));
    } else if (auto* hatch = AcDbHatch::cast(copy)) {
      hatch->setElevation(0.0);
    }
    out.append(copy);
  }
}

bool RvDbNet::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  auto* plan = AcDbPolyline::cast(mPolyline.clone());
  if (plan == nullptr) return true;
  plan->setPropertiesFrom(this);
  entities.append(plan);
  return true;
}

bool RvDbNet::model3d(AcArray<void*>& entities) const {
  assertReadEnabled();
  const int n = numVerts();
  AcGePoint3dArray points;
  auto append = [&](AcGePoint3dArray& course) {
    AcDb3dPolyline* made = pipeCourse(course);
    made->setPropertiesFrom(this);
    entities.append(made);
    course.removeAll();
  };
  for (int i = 0; i + 1 < n; ++i) {
    const RvDbSegmentInfo* record = segmentInfo(i);
    AcGePoint2d start, end;
    getPointAt(i, start);
    getPointAt(i + 1, end);
    if (points.isEmpty()) points.append(AcGePoint3d(start.x, start.y, record->zInStartOfSegment()));
    points.append(AcGePoint3d(end.x, end.y, record->zInEndOfSegment()));
    // The pipe jumps at the vertex: the course after it is a polyline of its own.
    const RvDbSegmentInfo* next = segmentInfo(i + 1);
    if (next != nullptr && std::fabs(next->zInStartOfSegment() - record->zInEndOfSegment()) > kFormSamePoint)
      append(points);
  }
  append(points);
  return true;
}
