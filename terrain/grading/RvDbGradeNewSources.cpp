// Where the grading object's footprint and contour come from: drawing objects converted into the base
// module's 3D polyline, the footprint cut out of its object between two parameters or by the ends of the
// contour, the ray projection onto the contour, and the queries that tell on which side of the footprint
// a point or an offset lies.
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "RvDbGradeNew.h"
#include "RvMtMathematics.h"
#include "rvsfFootprintSources.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "geplane.h"

namespace rvsfsource {

constexpr double kSourcePi = 3.14159265358979323846;
// A sweep this close to a full turn is a full turn.
constexpr double kSourceFullTurnTolerance = 1e-12;
// Parameters this close to a polyline's ends are its ends.
constexpr double kSourceEndTolerance = 1e-10;
// The offsets of the side queries.
constexpr double kSideOffset = -0.5;
constexpr double kPositionOffset = -0.05;
constexpr double kLeadOffset = 1.0;
// The ray projection takes crossings nearer than this.
constexpr double kRayBound = 1e10;

using Pieces = std::vector<std::unique_ptr<RvDb3dPolyline>>;

void appendVertex(RvDb3dPolyline& polyline, const AcGePoint3d& point, double bulge) {
  polyline.addVertexAt(polyline.numVerts(), point, bulge);
}

void clearPolyline(RvDb3dPolyline& polyline, bool closed) {
  polyline.reset(0);
  polyline.setClosed(closed);
}

// A full turn about the centre from the start point: two half circles, bulge 1 each (-1 seen from below).
void fullTurn(const AcGePoint3d& center, const AcGePoint3d& start, double sense, RvDb3dPolyline& out) {
  clearPolyline(out, true);
  appendVertex(out, start, sense);
  appendVertex(out, AcGePoint3d(2.0 * center.x - start.x, 2.0 * center.y - start.y, start.z), sense);
}

void fromLine(const AcDbLine& line, RvDb3dPolyline& out) {
  clearPolyline(out, false);
  appendVertex(out, line.startPoint(), 0.0);
  appendVertex(out, line.endPoint(), 0.0);
}

// The counter-clockwise sweep from the start to the end angle is taken in (0, 2 pi], so that an arc
// across the zero angle keeps its own side; the plan runs clockwise for an arc seen from below.
void fromArc(const AcDbArc& arc, RvDb3dPolyline& out) {
  const double sense = arc.normal().z >= 0.0 ? 1.0 : -1.0;
  double sweep = std::fmod(arc.endAngle() - arc.startAngle(), 2.0 * kSourcePi);
  if (sweep <= 0.0) sweep += 2.0 * kSourcePi;
  AcGePoint3d start, end;
  arc.getStartPoint(start);
  arc.getEndPoint(end);
  if (sweep >= 2.0 * kSourcePi - kSourceFullTurnTolerance) return fullTurn(arc.center(), start, sense, out);
  clearPolyline(out, false);
  appendVertex(out, start, sense * std::tan(sweep / 4.0));
  appendVertex(out, end, 0.0);
}

void fromCircle(const AcDbCircle& circle, RvDb3dPolyline& out) {
  AcGePoint3d start;
  if (circle.getStartPoint(start) != Acad::eOk) start = circle.center() + AcGeVector3d(circle.radius(), 0.0, 0.0);
  fullTurn(circle.center(), start, circle.normal().z >= 0.0 ? 1.0 : -1.0, out);
}

// What a drawing object converted into.
enum class Converted { kNothing, kPolyline, kLine, kArc };

// Converts a footprint or contour object; any other class loads nothing (the polyline as it was).
Converted convertObject(const AcDbObject* object, RvDb3dPolyline& out) {
  if (object == nullptr) return Converted::kNothing;
  if (const RvDb3dPolyline* own = RvDb3dPolyline::cast(object)) {
    out.loadData(own);
    return Converted::kPolyline;
  }
  if (object->isA() == AcDbPolyline::desc())
    return out.setPolyline(static_cast<const AcDbPolyline*>(object)) == Acad::eOk ? Converted::kPolyline
                                                                                  : Converted::kNothing;
  if (object->isA() == AcDb3dPolyline::desc())
    return out.setPolyline(static_cast<const AcDb3dPolyline*>(object)) == Acad::eOk ? Converted::kPolyline
                                                                                    : Converted::kNothing;
  if (object->isA() == AcDb2dPolyline::desc())
    return out.setPolyline(static_cast<const AcDb2dPolyline*>(object)) == Acad::eOk ? Converted::kPolyline
                                                                                    : Converted::kNothing;
  if (const AcDbLine* line = AcDbLine::cast(object)) {
    fromLine(*line, out);
    return Converted::kLine;
  }
  if (const AcDbArc* arc = AcDbArc::cast(object)) {
    fromArc(*arc, out);
    return Converted::kArc;
  }
  if (const AcDbCircle* circle = AcDbCircle::cast(object)) {
    fromCircle(*circle, out);
    return Converted::kArc;
  }
  return Converted::kNothing;
}

bool endsCoincide(const RvDb3dPolyline& polyline) {
  const int count = polyline.numVerts();
  if (count < 2) return false;
  AcGePoint3d first, last;
  polyline.getPointAt(0, first);
  polyline.getPointAt(count - 1, last);
  return first.isEqualTo(last);
}

// An open polyline whose last vertex repeats its first: the repeated vertex goes and it closes.
void closeOnRepeatedEnd(RvDb3dPolyline& polyline) {
  if (!endsCoincide(polyline)) return;
  polyline.removeVertexAt(polyline.numVerts() - 1);
  polyline.setClosed(true);
}

// The tail appended to the head, whose last vertex is the tail's first.
std::unique_ptr<RvDb3dPolyline> joined(const RvDb3dPolyline& head, const RvDb3dPolyline& tail) {
  auto made = std::make_unique<RvDb3dPolyline>(head);
  made->setClosed(false);
  if (tail.numVerts() == 0) return made;
  double bulge = 0.0;
  tail.getBulgeAt(0, bulge);
  if (made->numVerts() > 0) made->setBulgeAt(made->numVerts() - 1, bulge);
  for (int i = 1; i < tail.numVerts(); ++i) {
    AcGePoint3d p;
    tail.getPointAt(i, p);
    tail.getBulgeAt(i, bulge);
    appendVertex(*made, p, bulge);
  }
  return made;
}

// The polyline split at a and b (a <= b). An open polyline gives its pieces in order. A closed one gives
// the two stretches between the parameters, the one from a to b first and the one from b across the
// closing vertex back to a second (the base module's split yields the pieces on either side of the
// closing vertex separately: they are joined); parameters that both lie on the closing vertex, or
// coincide, give the whole polyline from there as one piece.
Pieces splitAt(const RvDb3dPolyline& polyline, double a, double b) {
  Pieces pieces;
  AcGeDoubleArray params;
  params.append(a);
  params.append(b);
  AcDbVoidPtrArray made;
  const Acad::ErrorStatus es = polyline.getSplitCurves(params, made);
  bool allPolylines = es == Acad::eOk;
  for (void* piece : made) {
    auto* object = static_cast<AcRxObject*>(piece);
    RvDb3dPolyline* part = RvDb3dPolyline::cast(object);
    if (part == nullptr) {
      allPolylines = false;
      delete object;
      continue;
    }
    pieces.emplace_back(part);
  }
  if (!allPolylines) return {};
  if (!polyline.isClosed()) return pieces;
  double end = 0.0;
  polyline.getEndParam(end);
  const auto atEnd = [end](double t) { return t <= kSourceEndTolerance || t >= end - kSourceEndTolerance; };
  const bool aEnd = atEnd(a), bEnd = atEnd(b);
  if (pieces.size() == 3) {
    Pieces host;
    host.push_back(std::move(pieces[1]));
    host.push_back(joined(*pieces[2], *pieces[0]));
    return host;
  }
  if (pieces.size() == 2 && !aEnd && bEnd) std::swap(pieces[0], pieces[1]);  // from a to the end, then on to a
  if (pieces.size() == 2 && !aEnd && !bEnd) {
    Pieces whole;
    whole.push_back(joined(*pieces[1], *pieces[0]));
    return whole;
  }
  return pieces;
}

// The parameter of the footprint point closest to the point.
bool projectOnto(const RvDb3dPolyline& polyline, const AcGePoint3d& point, double& param) {
  AcGePoint3d closest;
  return polyline.getClosestPointTo(point, closest) == Acad::eOk &&
         polyline.getParamAtPoint(closest, param) == Acad::eOk;
}

// The curve whose plan an offset or polyline is intersected with.
const AcDbCurve* planCurve(const AcDbEntity* entity) {
  if (const RvDb3dPolyline* own = RvDb3dPolyline::cast(entity)) return own->polyline();
  return AcDbCurve::cast(entity);
}

bool crossesInPlan(const AcDbEntity& a, const AcDbEntity* b) {
  const AcDbCurve* curve = planCurve(b);
  if (curve == nullptr) return false;
  AcGePoint3dArray points;
  return a.intersectWith(curve, AcDb::kOnBothOperands, AcGePlane::kXYPlane, points) == Acad::eOk && !points.isEmpty();
}

bool firstVertex(const AcDbEntity* entity, AcGePoint3d& point) {
  if (const RvDb3dPolyline* own = RvDb3dPolyline::cast(entity))
    return own->numVerts() > 0 && own->getPointAt(0, point) == Acad::eOk;
  if (const AcDbPolyline* plan = AcDbPolyline::cast(entity))
    return plan->numVerts() > 0 && plan->getPointAt(0, point) == Acad::eOk;
  const AcDbCurve* curve = AcDbCurve::cast(entity);
  return curve != nullptr && curve->getStartPoint(point) == Acad::eOk;
}

// The point lies strictly inside the closed outline.
bool strictlyInside(const AcGePolyline3d& outline, const AcGePoint3d& point) {
  int location = 0;
  return RvMtMathematics().rvmtPointLocationContour(outline, point, location) == 0 && location == 1;
}

}  // namespace rvsfsource


// ---- polylines ----

int RvDbGradeNew::deleteDublicatePoint(RvDb3dPolyline* polyline) {
  if (polyline == nullptr) return 0;
  for (int i = 1; i < polyline->numVerts();) {
    AcGePoint3d before, here;
    polyline->getPointAt(i - 1, before);
    polyline->getPointAt(i, here);
    if (!AcGePoint2d(before.x, before.y).isEqualTo(AcGePoint2d(here.x, here.y))) {
      ++i;
      continue;
    }
    // The segment of no length goes: the vertex before takes the bulge of the segment that remains.
    double bulge = 0.0;
    polyline->getBulgeAt(i, bulge);
    polyline->setBulgeAt(i - 1, bulge);
    if (polyline->removeVertexAt(i) != Acad::eOk) return 0;
  }
  const int count = polyline->numVerts();
  if (polyline->isClosed() && count > 1) {
    AcGePoint3d first, last;
    polyline->getPointAt(0, first);
    polyline->getPointAt(count - 1, last);
    if (AcGePoint2d(first.x, first.y).isEqualTo(AcGePoint2d(last.x, last.y)) &&
        polyline->removeVertexAt(count - 1) != Acad::eOk)
      return 0;
  }
  return 1;
}

AcGePolyline3d* RvDbGradeNew::convertDbToGePolyline(const RvDb3dPolyline* polyline) {
  AcGePoint3dArray points;
  if (polyline != nullptr) {
    getPolylinePoints(polyline, points);
    if (polyline->isClosed() && !points.isEmpty()) points.append(points.first());
  }
  return new AcGePolyline3d(points);
}

void RvDbGradeNew::convertGeToDbPolyline(const AcGePolyline3d& geometry, RvDb3dPolyline* polyline) {
  if (polyline == nullptr) return;
  const int count = geometry.numFitPoints();
  const bool closes = count > 1 && geometry.fitPointAt(count - 1).isEqualTo(geometry.fitPointAt(0));
  rvsfsource::clearPolyline(*polyline, closes);
  for (int i = 0; i < (closes ? count - 1 : count); ++i)
    rvsfsource::appendVertex(*polyline, geometry.fitPointAt(i), 0.0);
}

int RvDbGradeNew::getPolylinePoints(const AcGePolyline3d& geometry, AcGePoint3dArray& points) {
  for (int i = 0; i < geometry.numFitPoints(); ++i) points.append(geometry.fitPointAt(i));
  return 1;
}

int RvDbGradeNew::getPolylinePoints(const RvDb3dPolyline* polyline, AcGePoint3dArray& points) {
  if (polyline == nullptr) return 1;
  for (int i = 0; i < polyline->numVerts(); ++i) {
    AcGePoint3d p;
    polyline->getPointAt(i, p);
    points.append(p);
  }
  return 1;
}

// Segment k (vertex k to k + 1) becomes segment n - 2 - k, run the other way: its bulge changes sign. The
// closing segment of a closed polyline (last vertex to the first) keeps its place between the new last
// and first vertices.
void RvDbGradeNew::reversePoly(RvDb3dPolyline* polyline) {
  if (polyline == nullptr) return;
  const int count = polyline->numVerts();
  if (count < 2) return;
  std::vector<AcGePoint3d> points(count);
  std::vector<double> bulges(count, 0.0);
  for (int i = 0; i < count; ++i) {
    polyline->getPointAt(i, points[i]);
    polyline->getBulgeAt(i, bulges[i]);
  }
  for (int i = 0; i < count; ++i) {
    const int from = count - 1 - i;
    polyline->setPointAt(i, points[from]);
    const double bulge = i < count - 1 ? -bulges[from - 1] : (polyline->isClosed() ? -bulges[count - 1] : 0.0);
    polyline->setBulgeAt(i, bulge);
  }
}

// ---- initialisation ----

void RvDbGradeNew::initFrom(const RvDb3dPolyline& loaded, const AcDbObjectId& id, bool closeOnRepeat) {
  clearData();
  mFootprint.loadData(&loaded);
  deleteDublicatePoint(&mFootprint);
  if (closeOnRepeat && !mFootprint.isClosed() && rvsfsource::endsCoincide(mFootprint)) {
    while (mFootprint.numVerts() > 1 && rvsfsource::endsCoincide(mFootprint))
      mFootprint.removeVertexAt(mFootprint.numVerts() - 1);
    mFootprint.setClosed(true);
  }
  mSet.footprintObjectId = id;
  resetInternalArrays();
}

// A host polyline through the base module's converter; eNullEntityPointer for no polyline.
template <class Source>
Acad::ErrorStatus RvDbGradeNew::initFromHostPolyline(const Source* source, const AcDbObjectId& id) {
  assertWriteEnabled();
  if (source == nullptr) return Acad::eNullEntityPointer;
  RvDb3dPolyline loaded(1.0, 0.0);
  const Acad::ErrorStatus es = loaded.setPolyline(source);
  if (es == Acad::eOk) initFrom(loaded, id, true);
  return es;
}

Acad::ErrorStatus RvDbGradeNew::init(const AcDbPolyline* source, const AcDbObjectId& id) {
  return initFromHostPolyline(source, id);
}

Acad::ErrorStatus RvDbGradeNew::init(const AcDb3dPolyline* source, const AcDbObjectId& id) {
  return initFromHostPolyline(source, id);
}

Acad::ErrorStatus RvDbGradeNew::init(const AcDb2dPolyline* source, const AcDbObjectId& id) {
  return initFromHostPolyline(source, id);
}

Acad::ErrorStatus RvDbGradeNew::init(const RvDb3dPolyline* source, const AcDbObjectId& id) {
  assertWriteEnabled();
  if (source == nullptr) return Acad::eNullEntityPointer;
  initFrom(*source, id, true);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGradeNew::init(const AcDbLine* source, const AcDbObjectId& id) {
  assertWriteEnabled();
  if (source == nullptr) return Acad::eNullEntityPointer;
  RvDb3dPolyline loaded(1.0, 0.0);
  rvsfsource::fromLine(*source, loaded);
  initFrom(loaded, id, false);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGradeNew::init(const AcDbArc* source, const AcDbObjectId& id) {
  assertWriteEnabled();
  if (source == nullptr) return Acad::eNullEntityPointer;
  RvDb3dPolyline loaded(1.0, 0.0);
  rvsfsource::fromArc(*source, loaded);
  initFrom(loaded, id, false);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGradeNew::init(const AcDbCircle* source, const AcDbObjectId& id) {
  assertWriteEnabled();
  if (source == nullptr) return Acad::eNullEntityPointer;
  RvDb3dPolyline loaded(1.0, 0.0);
  rvsfsource::fromCircle(*source, loaded);
  initFrom(loaded, id, false);
  return Acad::eOk;
}

// ---- footprint object and contour ----

int RvDbGradeNew::getObjectPolyline(RvDb3dPolyline* polyline) const {
  if (polyline == nullptr) return 0;
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, mSet.footprintObjectId, AcDb::kForRead) != Acad::eOk) return 0;
  rvsfsource::convertObject(object, *polyline);
  deleteDublicatePoint(polyline);
  object->close();
  return 1;
}

bool RvDbGradeNew::loadFootprintFromObject() {
  assertWriteEnabled();
  RvDb3dPolyline source(1.0, 0.0);
  if (!getObjectPolyline(&source)) return false;
  const int count = source.numVerts();
  const bool closed = source.isClosed();
  double a = mSet.footprintStartParam != kNoValue ? mSet.footprintStartParam : 0.0;
  if (mSet.footprintEndParam != kNoValue && mSet.footprintEndParam > count)
    mSet.footprintEndParam = closed ? 0.0 : count - 1;
  double b = mSet.footprintEndParam != kNoValue ? mSet.footprintEndParam : (closed ? 0.0 : count - 1);
  if (a > b) std::swap(a, b);
  rvsfsource::closeOnRepeatedEnd(source);
  rvsfsource::Pieces pieces = rvsfsource::splitAt(source, a, b);
  if (pieces.size() == 1) {
    mFootprint.loadData(&source);
  } else if (pieces.size() == 2 && source.isClosed()) {
    mFootprint.loadData(pieces[mSet.footprintStartParam > mSet.footprintEndParam ? 1 : 0].get());
  } else if (pieces.size() == 2) {
    mFootprint.loadData(pieces[a != 0.0 ? 1 : 0].get());
  } else if (pieces.size() == 3) {
    mFootprint.loadData(pieces[1].get());
  }
  updateCornerType();
  return true;
}

int RvDbGradeNew::updateContour() {
  assertWriteEnabled();
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, mSet.contourId, AcDb::kForRead) != Acad::eOk) return 0;
  if (rvsfsource::convertObject(object, mContour) == rvsfsource::Converted::kArc) deleteDublicatePoint(&mContour);
  if (rvsfsource::endsCoincide(mContour)) {
    mContour.setClosed(true);
  } else if (mContour.isClosed() && mContour.numVerts() > 0) {
    AcGePoint3d first;
    mContour.getPointAt(0, first);
    rvsfsource::appendVertex(mContour, first, 0.0);
  }
  object->close();
  clipFootprintByContour();
  return 1;
}

int RvDbGradeNew::clipFootprintByContour() {
  assertWriteEnabled();
  RvDb3dPolyline source(1.0, 0.0);
  if (!getObjectPolyline(&source)) return 0;
  rvsfsource::closeOnRepeatedEnd(source);
  RvDb3dPolyline contour(mContour);
  if (contour.numVerts() < 2 || source.numVerts() < 2) return 0;
  AcGePoint3d first, last;
  contour.getPointAt(0, first);
  contour.getPointAt(contour.numVerts() - 1, last);
  double p0 = 0.0, p1 = 0.0;
  if (!rvsfsource::projectOnto(source, first, p0) || !rvsfsource::projectOnto(source, last, p1)) return 0;
  const bool closed = source.isClosed();
  double a = p0, b = p1;
  if (a > b) {
    std::swap(a, b);
    if (!closed) reversePoly(&contour);
  }
  mSet.footprintStartParam = closed ? p0 : a;
  mSet.footprintEndParam = closed ? p1 : b;
  mContour.loadData(&contour);
  rvsfsource::Pieces pieces = rvsfsource::splitAt(source, a, b);
  if (pieces.size() == 3) {
    mFootprint.loadData(pieces[1].get());
  } else if (pieces.size() == 2 && !closed) {
    mFootprint.loadData(pieces[a != 0.0 ? 1 : 0].get());
  } else if (pieces.size() == 2) {
    // The contour and the piece that starts at the contour's far end close an outline; the other piece
    // is the footprint when it lies inside that outline, else the first one is and the contour turns.
    AcGePoint3d farEnd;
    source.getPointAtParam(p1, farEnd);
    AcGePoint3d start;
    pieces[0]->getPointAt(0, start);
    const int outlinePiece = start.isEqualTo(farEnd) ? 0 : 1;
    const RvDb3dPolyline& tested = *pieces[1 - outlinePiece];
    AcGePoint3dArray outline;
    getPolylinePoints(&mContour, outline);
    outline.append(farEnd);
    getPolylinePoints(pieces[outlinePiece].get(), outline);
    outline.append(outline.first());
    const AcGePolyline3d polygon(outline);
    bool passes = false;
    if (tested.numVerts() == 2) {
      AcGePoint3d middle;
      passes = tested.getPointAtParam(0.5, middle) == Acad::eOk && rvsfsource::strictlyInside(polygon, middle);
    } else {
      for (int i = 0; i < tested.numVerts() && !passes; ++i) {
        AcGePoint3d p;
        tested.getPointAt(i, p);
        passes = rvsfsource::strictlyInside(polygon, p);
      }
    }
    if (passes) {
      mFootprint.loadData(&tested);
    } else {
      reversePoly(&mContour);
      std::swap(mSet.footprintStartParam, mSet.footprintEndParam);
      mFootprint.loadData(pieces[outlinePiece].get());
    }
  }
  return 1;
}

int RvDbGradeNew::isNeedClipFootprint(const RvDb3dPolyline* polyline) const {
  if (polyline == nullptr || polyline->numVerts() == 0) return 0;
  AcGePoint3d first, last;
  polyline->getPointAt(0, first);
  polyline->getPointAt(polyline->numVerts() - 1, last);
  double p0 = 0.0, p1 = 0.0;
  if (!rvsfsource::projectOnto(mFootprint, first, p0) || !rvsfsource::projectOnto(mFootprint, last, p1)) return 0;
  const double end = mFootprint.numVerts() - 1;
  const auto inner = [end](double t) {
    return t > rvsfsource::kSourceEndTolerance && std::fabs(end - t) > rvsfsource::kSourceEndTolerance;
  };
  return inner(p0) || inner(p1) ? 1 : 0;
}

bool RvDbGradeNew::getContourProjectionByDirect(const AcGePoint3d& point, const AcGeVector3d& direction,
                                                AcGePoint3d& out) const {
  if (direction.isZeroLength()) return false;
  AcDbRay ray;
  ray.setBasePoint(point);
  ray.setUnitDir(direction.normal());
  AcGePoint3dArray crossings;
  if (ray.intersectWith(mContour.polyline(), AcDb::kOnBothOperands, AcGePlane::kXYPlane, crossings) != Acad::eOk ||
      crossings.isEmpty())
    return false;
  double nearest = rvsfsource::kRayBound;
  for (const AcGePoint3d& q : crossings) {
    const double along = (q.x - point.x) * direction.x + (q.y - point.y) * direction.y;
    if (along >= nearest) continue;
    nearest = along;
    out = q;
  }
  return true;
}

// ---- side queries ----

bool RvDbGradeNew::footprintOffsets(double distance, std::vector<std::unique_ptr<AcDbEntity>>& curves) const {
  AcDbVoidPtrArray made;
  const Acad::ErrorStatus es = mFootprint.getOffsetCurves(distance, made);
  for (void* piece : made) {
    auto* object = static_cast<AcRxObject*>(piece);
    if (AcDbEntity* entity = AcDbEntity::cast(object)) curves.emplace_back(entity);
    else delete object;
  }
  return es == Acad::eOk && !curves.empty();
}

bool RvDbGradeNew::insideFootprint(const AcGePoint3d& point) const {
  const std::unique_ptr<AcGePolyline3d> outline(convertDbToGePolyline(&mFootprint));
  int location = 0;
  return RvMtMathematics().rvmtPointLocationContour(*outline, point, location) == 0 && (location == 1 || location == 2);
}

namespace rvsfsource {
// Whether the way from the point to its closest footprint point crosses one of the offsets.
bool wayCrossesOffsets(const RvDb3dPolyline& footprint, const AcGePoint3d& point,
                       const std::vector<std::unique_ptr<AcDbEntity>>& offsets) {
  AcGePoint3d closest;
  if (footprint.getClosestPointTo(point, closest) != Acad::eOk) return false;
  closest.z = 0.0;
  const AcDbLine way(point, closest);
  for (const auto& offset : offsets)
    if (crossesInPlan(way, offset.get())) return true;
  return false;
}
}  // namespace rvsfsource

RvDbGradeNew::GradeSide RvDbGradeNew::getSideByPoint(const AcGePoint3d& point) const {
  std::vector<std::unique_ptr<AcDbEntity>> offsets;
  footprintOffsets(rvsfsource::kSideOffset, offsets);
  return rvsfsource::wayCrossesOffsets(mFootprint, point, offsets) ? kSideLeft : kSideRight;
}

bool RvDbGradeNew::getPointFootprintPosition(const AcGePoint3d& point, int& flag) const {
  flag = 1;
  std::vector<std::unique_ptr<AcDbEntity>> offsets;
  footprintOffsets(rvsfsource::kPositionOffset, offsets);
  if (rvsfsource::wayCrossesOffsets(mFootprint, point, offsets)) flag = 0;
  return insideFootprint(point);
}

bool RvDbGradeNew::isPointInside(const AcGePoint3d& point) const { return insideFootprint(point); }

bool RvDbGradeNew::getSideByPosition(bool position, GradeSide& side) const {
  std::vector<std::unique_ptr<AcDbEntity>> offsets;
  AcGePoint3d first;
  if (!footprintOffsets(-rvsfsource::kLeadOffset, offsets) || !rvsfsource::firstVertex(offsets.front().get(), first))
    return false;
  side = position != insideFootprint(first) ? kSideRight : kSideLeft;
  return true;
}

bool RvDbGradeNew::getPositionBySide(GradeSide side) const {
  std::vector<std::unique_ptr<AcDbEntity>> offsets;
  AcGePoint3d first;
  if (!footprintOffsets(side != kSideLeft ? rvsfsource::kLeadOffset : -rvsfsource::kLeadOffset, offsets) ||
      !rvsfsource::firstVertex(offsets.front().get(), first))
    return false;
  return insideFootprint(first);
}
