// Regions: closed loops of lines and arcs in one plane, made from curves or a hatch's boundary.
#include "dbregion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "DbBulgeLoop.h"
#include "DbCurvePath.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbhatch.h"
#include "dbpl.h"
#include "gemat3d.h"

// Builds, combines, measures, draws and files flat regions, each held as a normal, an elevation
// along it and loops of 2D vertices with one bulge per vertex. Curves go through a builder: every
// curve is first added as world-coordinate pieces, then one build call settles the plane, flattens
// the pieces into it and chains them into loops, with one region per loop. A point belongs to a
// region when it lies inside an odd number of its loops, so a hole is simply a further loop. A
// hatch skips the builder and copies its loops straight into one region.
ACRX_DXF_DEFINE_MEMBERS(AcDbRegion, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, REGION, "AcDb")

namespace {
// Written ahead of the region's own fields; a file with a higher number is refused on reading,
// since its layout can't be known here.
constexpr Adesk::UInt32 kRegionVersion = 1;
// Loops of a region and vertices of a loop a filed region may hold.
constexpr Adesk::UInt32 kMaxRegionCount = 1u << 24;

// Whether two coordinates of curves meant to meet are the same, allowing for round-off of their size.
bool sameCoordinate(double a, double b) { return std::abs(a - b) <= 1e-9 * (1 + std::abs(a) + std::abs(b)); }
// The tolerance grows with the coordinates: about 1e-9 near zero, but about 2e-6 for values near
// 1000 (1e-9 * 2001).
bool samePoint(const AcGePoint2d& a, const AcGePoint2d& b) {
  return sameCoordinate(a.x, b.x) && sameCoordinate(a.y, b.y);
}

// One line or arc piece of a boundary in world coordinates; the bulge is about the region's normal.
struct RegionPiece {
  AcGePoint3d from, to;
  // Tangent of a quarter of the arc's sweep: 0 is a straight line, 1 a half circle, and a negative
  // value turns clockwise.
  double bulge = 0;
};
struct PlanePiece {
  AcGePoint2d from, to;
  double bulge = 0;
};

}  // namespace

// Turns curves into closed loops in one plane.
class RvDbRegionBuilder {
public:
  Acad::ErrorStatus add(const AcDbCurve& curve);
  // The regions of the loops the pieces close.
  Acad::ErrorStatus build(AcDbVoidPtrArray& regions);

private:
  // The first arc, circle or polyline fixes the normal and later calls leave it alone, because
  // bulges already stored are signed about it.
  void choosePlane(const AcGeVector3d& curveNormal) {
    if (!mPlaneChosen) mNormal = curveNormal.normal();
    mPlaneChosen = true;
  }
  // A bulge given about a curve's normal, turned to the region's normal.
  double alongNormal(double bulge, const AcGeVector3d& curveNormal) const {
    // Seen from the other side of the plane an arc turns the other way: bulge 1 about +z is -1
    // about -z.
    return curveNormal.dotProduct(mNormal) < 0 ? -bulge : bulge;
  }
  Acad::ErrorStatus addArc(const AcDbArc& arc);
  Acad::ErrorStatus addCircle(const AcDbCircle& circle);
  Acad::ErrorStatus addPolyline(const AcDbPolyline& polyline);
  void planeOfLines();
  bool toPlane(const RegionPiece& piece, PlanePiece& out);
  void closeChains(std::vector<PlanePiece> open);

  struct Curve {
    std::vector<RegionPiece> pieces;
    bool closed = false;
  };
  std::vector<Curve> mCurves;
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
  bool mPlaneChosen = false;
  // Set by the first piece flattened; the elevation means nothing before that.
  bool mElevationSet = false;
  double mElevation = 0;
  std::vector<RvDbBulgeLoop> mLoops;
};

Acad::ErrorStatus RvDbRegionBuilder::add(const AcDbCurve& curve) {
  if (const auto* line = AcDbLine::cast(&curve)) {
    // A line has no normal of its own, so it leaves the plane unchosen; any other curve, added
    // before or after it, may still decide.
    mCurves.push_back({{{line->startPoint(), line->endPoint(), 0}}, false});
    return Acad::eOk;
  }
  if (const auto* arc = AcDbArc::cast(&curve)) return addArc(*arc);
  if (const auto* circle = AcDbCircle::cast(&curve)) return addCircle(*circle);
  if (const auto* polyline = AcDbPolyline::cast(&curve)) return addPolyline(*polyline);
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbRegionBuilder::addArc(const AcDbArc& arc) {
  choosePlane(arc.normal());
  // The remainder keeps the sign of the difference, so an arc across angle zero needs a turn
  // added: from 330 to 30 degrees gives -300, then 60, and a bulge of tan(15 degrees), about
  // 0.268.
  double sweep = std::fmod(arc.endAngle() - arc.startAngle(), 2 * std::numbers::pi);
  if (sweep <= 0) sweep += 2 * std::numbers::pi;
  AcGePoint3d from, to;
  arc.getStartPoint(from);
  arc.getEndPoint(to);
  mCurves.push_back({{{from, to, alongNormal(std::tan(sweep / 4), arc.normal())}}, false});
  return Acad::eOk;
}

// A circle is two half circles from a point of it to the opposite one and back.
Acad::ErrorStatus RvDbRegionBuilder::addCircle(const AcDbCircle& circle) {
  choosePlane(circle.normal());
  if (circle.radius() <= 0) return Acad::eInvalidInput;
  // Any direction in the circle's plane serves, as the two halves cover the whole circle wherever
  // they are split.
  const AcGeVector3d across = circle.normal().perpVector().normal() * circle.radius();
  const AcGePoint3d a = circle.center() + across;
  const AcGePoint3d b = circle.center() - across;
  // A half circle sweeps pi, and tan(pi / 4) is 1.
  const double bulge = alongNormal(1.0, circle.normal());
  mCurves.push_back({{{a, b, bulge}, {b, a, bulge}}, true});
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRegionBuilder::addPolyline(const AcDbPolyline& polyline) {
  choosePlane(polyline.normal());
  const unsigned count = polyline.numVerts();
  if (count < 2) return Acad::eInvalidInput;
  Curve curve;
  curve.closed = polyline.isClosed();
  // A closed polyline of 4 vertices has 4 pieces, the last running from vertex 3 back to 0; an
  // open one has 3.
  const unsigned pieces = curve.closed ? count : count - 1;
  for (unsigned i = 0; i < pieces; ++i) {
    RegionPiece piece;
    double bulge = 0;
    polyline.getPointAt(i, piece.from);
    polyline.getPointAt((i + 1) % count, piece.to);
    polyline.getBulgeAt(i, bulge);
    piece.bulge = alongNormal(bulge, polyline.normal());
    curve.pieces.push_back(piece);
  }
  mCurves.push_back(std::move(curve));
  return Acad::eOk;
}

// Lines alone give the plane through their points: the widest triangle of them, its normal turned to
// point up (or along positive x, then y, for a plane that stands upright).
void RvDbRegionBuilder::planeOfLines() {
  std::vector<AcGePoint3d> points;
  for (const Curve& curve : mCurves)
    for (const RegionPiece& piece : curve.pieces) points.insert(points.end(), {piece.from, piece.to});
  if (points.empty()) return;
  const AcGePoint3d& first = points.front();
  // The point farthest from the first gives a long base for the triangles, so round-off tilts the
  // normal less.
  const auto farthest = std::max_element(points.begin(), points.end(), [&](const AcGePoint3d& a, const AcGePoint3d& b) {
    return first.distanceTo(a) < first.distanceTo(b);
  });
  const AcGeVector3d along = *farthest - first;
  AcGeVector3d widest;
  for (const AcGePoint3d& p : points) {
    const AcGeVector3d normal = along.crossProduct(p - first);
    // The cross product's length is twice the triangle's area, so the longest one marks the widest
    // triangle.
    if (normal.length() > widest.length()) widest = normal;
  }
  // Points all on one line span no plane; the normal stays the default z axis.
  if (widest.isZeroLength()) return;
  // The sign of a cross product depends on the order of the points. Fixing it by the first nonzero
  // of z, x and y gives one normal per plane: (0, -2, 0) has lead -2 and becomes (0, 1, 0).
  const double lead = widest.z != 0 ? widest.z : widest.x != 0 ? widest.x : widest.y;
  mNormal = (lead < 0 ? -widest : widest).normal();
}

// In plane coordinates z is the distance along the normal. The first piece sets the elevation and
// both ends of every later one must match it. The bulge passes unchanged, being already about the
// region's normal.
bool RvDbRegionBuilder::toPlane(const RegionPiece& piece, PlanePiece& out) {
  const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(mNormal);
  const AcGePoint3d from = AcGePoint3d(piece.from).transformBy(toPlane);
  const AcGePoint3d to = AcGePoint3d(piece.to).transformBy(toPlane);
  if (!mElevationSet) mElevation = from.z;
  mElevationSet = true;
  if (!sameCoordinate(from.z, mElevation) || !sameCoordinate(to.z, mElevation)) return false;
  out = {AcGePoint2d(from.x, from.y), AcGePoint2d(to.x, to.y), piece.bulge};
  return true;
}

// Joins open pieces end to end (turning a piece round where needed) until each chain meets its start.
void RvDbRegionBuilder::closeChains(std::vector<PlanePiece> open) {
  while (!open.empty()) {
    // Pieces (0,0)-(1,0), (1,1)-(1,0) and (1,1)-(0,0) chain as follows: the second touches by its
    // end and is turned round to (1,0)-(1,1), then the third follows as it stands and meets the
    // start.
    std::vector<PlanePiece> chain{open.front()};
    open.erase(open.begin());
    while (!samePoint(chain.back().to, chain.front().from)) {
      // Where several pieces meet at a point, the one added earliest is taken; there is no going
      // back to try another.
      auto next = std::find_if(open.begin(), open.end(), [&](const PlanePiece& p) {
        return samePoint(p.from, chain.back().to) || samePoint(p.to, chain.back().to);
      });
      if (next == open.end()) break;
      // Copied before the erase, which invalidates the iterator.
      PlanePiece piece = *next;
      open.erase(next);
      // Running an arc backwards reverses its turn, hence the negated bulge.
      if (!samePoint(piece.from, chain.back().to)) piece = {piece.to, piece.from, -piece.bulge};
      chain.push_back(piece);
    }
    // A chain that stays open gives no loop and no error here; its pieces are used up all the
    // same.
    if (chain.size() < 2 || !samePoint(chain.back().to, chain.front().from)) continue;
    RvDbBulgeLoop loop;
    for (const PlanePiece& piece : chain) {
      // Only the start of each piece is kept: its end is the next vertex, and the last piece's end
      // is the first vertex.
      loop.pts.push_back(piece.from);
      loop.bulges.push_back(piece.bulge);
    }
    mLoops.push_back(std::move(loop));
  }
}

Acad::ErrorStatus RvDbRegionBuilder::build(AcDbVoidPtrArray& regions) {
  // Must come before any piece is flattened, as flattening uses the final normal.
  if (!mPlaneChosen) planeOfLines();
  std::vector<PlanePiece> open;
  for (const Curve& curve : mCurves) {
    std::vector<PlanePiece> pieces;
    for (const RegionPiece& piece : curve.pieces) {
      PlanePiece flat;
      if (!toPlane(piece, flat)) return Acad::eInvalidInput;
      pieces.push_back(flat);
    }
    if (!curve.closed) {
      open.insert(open.end(), pieces.begin(), pieces.end());
      continue;
    }
    // A closed curve is chained by itself, so its pieces can't be joined to those of a neighbour
    // that touches it.
    closeChains(pieces);
  }
  closeChains(open);
  if (mLoops.empty()) return Acad::eInvalidInput;
  // Nested loops are not turned into holes here; subtracting one region from another does that.
  // All failures return before this point, so the output array is then unchanged.
  for (RvDbBulgeLoop& loop : mLoops) {
    auto* region = new AcDbRegion();
    region->mNormal = mNormal;
    region->mElevation = mElevation;
    region->mLoops.push_back({std::move(loop.pts), std::move(loop.bulges)});
    regions.append(region);
  }
  return Acad::eOk;
}

AcDbRegion::AcDbRegion() = default;
AcDbRegion::~AcDbRegion() = default;

Acad::ErrorStatus AcDbRegion::createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions) {
  RvDbRegionBuilder builder;
  for (int i = 0; i < curveSegments.length(); ++i) {
    const auto* entity = static_cast<const AcDbEntity*>(curveSegments[i]);
    const AcDbCurve* curve = AcDbCurve::cast(entity);
    // A null entry and an entity that is no curve both cast to null; the entity pointer tells
    // which error to give.
    if (curve == nullptr) return entity == nullptr ? Acad::eInvalidInput : Acad::eNotAnEntity;
    const Acad::ErrorStatus es = builder.add(*curve);
    if (es != Acad::eOk) return es;
  }
  return builder.build(regions);
}

namespace {
// Whether a point of the plane lies in a region's area (inside an odd number of its loops).
template <class Loops>
bool inArea(const Loops& loops, const AcGePoint2d& p) {
  // For a square with a hole, a point in the hole is inside both loops, depth 2, and so outside
  // the area.
  int depth = 0;
  for (const auto& loop : loops)
    if (rvdbLoopContains(loop.pts, loop.bulges, p)) ++depth;
  return depth % 2 == 1;
}

template <class Loops>
int loopsInArea(const Loops& loops, const Loops& area) {
  // One vertex stands for its whole loop, which holds only if no boundaries cross; the caller
  // rules out crossings first. Every loop needs at least one vertex.
  int inside = 0;
  for (const auto& loop : loops)
    if (inArea(area, loop.pts.front())) ++inside;
  return inside;
}
}  // namespace

Acad::ErrorStatus AcDbRegion::booleanOper(AcDb::BoolOperType operation, AcDbRegion* otherRegion) {
  if (otherRegion == nullptr || otherRegion == this) return Acad::eInvalidInput;
  // Opposite normals are refused even for the same plane, since loops and bulges are given about
  // the normal and would be mirrored.
  if (!mNormal.isEqualTo(otherRegion->mNormal) || !sameCoordinate(mElevation, otherRegion->mElevation))
    return Acad::eInvalidInput;
  if (operation == AcDb::kBoolIntersect) return Acad::eNotImplementedYet;
  assertWriteEnabled();
  otherRegion->assertWriteEnabled();
  // All refusals come before the first change, so on an error both regions keep their loops.
  for (const Loop& mine : mLoops) {
    const RvDbCurvePath a = rvdbLoopPath(mine.pts, mine.bulges, mElevation, mNormal);
    for (const Loop& theirs : otherRegion->mLoops) {
      const RvDbCurvePath b = rvdbLoopPath(theirs.pts, theirs.bulges, mElevation, mNormal);
      if (!rvdbIntersect(a, false, b, false, false).empty()) return Acad::eNotImplementedYet;
    }
  }
  const int otherCount = static_cast<int>(otherRegion->mLoops.size());
  const int otherInside = loopsInArea(otherRegion->mLoops, mLoops);
  const bool thisInOther = loopsInArea(mLoops, otherRegion->mLoops) > 0;
  // Past this line the other region's loops are either all inside this area or all outside it.
  if (thisInOther || (otherInside != 0 && otherInside != otherCount)) return Acad::eNotImplementedYet;
  // Subtracting adds loops that lie inside, where they become holes, and ignores those outside.
  // Uniting adds loops that lie outside and drops those inside, already covered. A 2 by 2 square
  // cut from a 10 by 10 one leaves two loops.
  const bool takeLoops = operation == AcDb::kBoolSubtract ? otherInside != 0 : otherInside == 0;
  if (takeLoops) mLoops.insert(mLoops.end(), otherRegion->mLoops.begin(), otherRegion->mLoops.end());
  // The other region is used up on success even when its loops were not taken, and is null
  // afterwards.
  otherRegion->mLoops.clear();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getArea(double& area) const {
  assertReadEnabled();
  area = rvdbNestedArea(mLoops);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getPerimeter(double& perimeter) const {
  assertReadEnabled();
  perimeter = 0;
  // The edges of holes count too.
  for (const Loop& loop : mLoops) perimeter += rvdbLoopLength(loop.pts, loop.bulges);
  return Acad::eOk;
}

AcGeVector3d AcDbRegion::normal() const {
  assertReadEnabled();
  return mNormal;
}
bool AcDbRegion::isNull() const {
  assertReadEnabled();
  return mLoops.empty();
}
int AcDbRegion::rvNumLoops() const {
  assertReadEnabled();
  return static_cast<int>(mLoops.size());
}

Adesk::Boolean AcDbRegion::subWorldDraw(AcGiWorldDraw* mode) {
  for (const Loop& loop : mLoops) rvdbDrawPath(mode, rvdbLoopPath(loop.pts, loop.bulges, mElevation, mNormal));
  return true;
}

Acad::ErrorStatus AcDbRegion::subGetGeomExtents(AcDbExtents& extents) const {
  if (mLoops.empty()) return Acad::eInvalidExtents;
  // Starts from an empty box, so whatever the caller passed in plays no part.
  extents = AcDbExtents();
  for (const Loop& loop : mLoops) rvdbLoopPath(loop.pts, loop.bulges, mElevation, mNormal).extents(extents);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::dwgOutFields(AcDbDwgFiler* f) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  // The order of these writes is the file layout, and the reading method must follow it step for
  // step.
  f->writeUInt32(kRegionVersion);
  f->writeVector3d(mNormal);
  f->writeDouble(mElevation);
  f->writeUInt32(Adesk::UInt32(mLoops.size()));
  for (const Loop& loop : mLoops) {
    f->writeUInt32(Adesk::UInt32(loop.pts.size()));
    for (size_t i = 0; i < loop.pts.size(); ++i) {
      f->writePoint2d(loop.pts[i]);
      f->writeDouble(loop.bulges[i]);
    }
  }
  return f->filerStatus();
}

// Read into locals: a damaged record leaves the region as it was. Counts beyond the limit, a loop of
// fewer than two vertices and a normal that is no direction are refused.
Acad::ErrorStatus AcDbRegion::dwgInFields(AcDbDwgFiler* f) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0, loopCount = 0;
  if (f->readUInt32(&version) != Acad::eOk) return f->filerStatus();
  if (version > kRegionVersion) return Acad::eMakeMeProxy;
  AcGeVector3d normal;
  double elevation = 0;
  f->readVector3d(&normal);
  f->readDouble(&elevation);
  if (f->readUInt32(&loopCount) != Acad::eOk) return f->filerStatus();
  const double size = normal.length();
  if (!std::isfinite(size) || normal.isZeroLength() || loopCount > kMaxRegionCount) return Acad::eFilerError;
  std::vector<Loop> loops;
  // Loops grow as data arrives rather than being sized from the filed counts, and a failing filer
  // ends both loops early, so a false count costs little.
  for (Adesk::UInt32 k = 0; k < loopCount && f->filerStatus() == Acad::eOk; ++k) {
    Adesk::UInt32 count = 0;
    if (f->readUInt32(&count) != Acad::eOk) break;
    if (count < 2 || count > kMaxRegionCount) return Acad::eFilerError;
    Loop loop;
    for (Adesk::UInt32 i = 0; i < count && f->filerStatus() == Acad::eOk; ++i) {
      AcGePoint2d p;
      double bulge = 0;
      f->readPoint2d(&p);
      f->readDouble(&bulge);
      loop.pts.push_back(p);
      loop.bulges.push_back(bulge);
    }
    loops.push_back(std::move(loop));
  }
  // A loop cut short by the end of the data may already be in the list; this return discards it
  // with the rest.
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  mNormal = normal.normal();
  mElevation = elevation;
  mLoops = std::move(loops);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getRegionArea(AcDbRegion*& pRegion) const {
  assertReadEnabled();
  pRegion = nullptr;
  if (mLoops.empty()) return Acad::eInvalidInput;
  // The caller gets the new region to own; on failure the pointer is null.
  auto* region = new AcDbRegion();
  region->mNormal = mNormal;
  region->mElevation = mElevation;
  for (const Loop& loop : mLoops) region->mLoops.push_back({loop.pts, loop.bulges});
  pRegion = region;
  return Acad::eOk;
}
