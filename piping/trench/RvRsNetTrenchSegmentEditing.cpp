// Editing a trench segment in its trench: splitting it across its axis, joining the part of another
// segment that runs beside it, giving each pipe a segment of its own, and the cross-section at any
// distance along it.
#include <cmath>
#include <memory>
#include <vector>

#include "RvNtTrenchValues.h"
#include "RvRsNetTrenchSegment.h"
#include "geline2d.h"
#include "gelnsg2d.h"

namespace {

using rvnttrench::kTrenchTolerance;

// The tolerance of the side-by-side test of two pieces.
constexpr double kJoinParallelTolerance = 0.0001;

AcGePoint2d editPlanPoint(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

// The ends of a two-vertex axis.
struct AxisEnds {
  AcGePoint2d from;
  AcGePoint2d to;
  AcGeVector2d direction() const { return to - from; }
};

// Only the first and last vertices count, so an axis with more vertices is treated as the straight
// line between its ends. A missing axis or a single vertex yields no ends.
bool axisEndsOf(const AcDbPolyline* axis, AxisEnds& ends) {
  if (axis == nullptr || axis->numVerts() < 2) return false;
  axis->getPointAt(0, ends.from);
  axis->getPointAt(axis->numVerts() - 1, ends.to);
  return true;
}

// The crossing of two unbounded plan lines.
bool crossOfLines(const AcGePoint2d& p, const AcGeVector2d& u, const AcGePoint2d& q, const AcGeVector2d& v,
                  AcGePoint2d& crossing) {
  // A direction of almost no length defines no line. Parallel lines are refused too, by
  // intersectWith itself.
  if (u.length() < kTrenchTolerance || v.length() < kTrenchTolerance) return false;
  return AcGeLine2d(p, u).intersectWith(AcGeLine2d(q, v), crossing);
}

// A split point of an axis: on it and not at one of its ends.
bool isInnerAxisPoint(const AcDbPolyline& axis, const AcGePoint2d& point) {
  double param = 0.0, start = 0.0, end = 0.0;
  if (axis.getParamAtPoint(AcGePoint3d(point.x, point.y, 0.0), param) != Acad::eOk) return false;
  if (axis.getStartParam(start) != Acad::eOk || axis.getEndParam(end) != Acad::eOk) return false;
  return std::fabs(param - start) > kTrenchTolerance && std::fabs(param - end) > kTrenchTolerance;
}

}  // namespace

// Cuts at the point of the axis nearest to the given one. This segment keeps the stretch before
// the cut, and the returned one takes the stretch after it. Null means that nothing was split, for
// example when the cut would fall on an end of the axis.
RvRsNetTrenchSegment* RvRsNetTrenchSegment::splitByPoint(const AcGePoint3d& point) {
  assertWriteEnabled(true, true);
  RvDbNetTrench* trench = ownerTrench();
  const std::unique_ptr<AcDbPolyline> axis(upAx());
  if (trench == nullptr || axis == nullptr) return nullptr;
  AcGePoint3d k;
  double start = 0.0, end = 0.0, at = 0.0;
  if (axis->getClosestPointTo(point, k, false) != Acad::eOk || axis->getStartParam(start) != Acad::eOk ||
      axis->getEndParam(end) != Acad::eOk || axis->getParamAtPoint(k, at) != Acad::eOk)
    return nullptr;
  // Parameters are compared here, not distances: on a polyline each span between vertices counts
  // as 1, whatever its length.
  if (std::fabs(at - start) <= kTrenchTolerance || std::fabs(at - end) <= kTrenchTolerance) return nullptr;
  AcGeVector3d derivative;
  if (axis->getFirstDeriv(at, derivative) != Acad::eOk) return nullptr;
  // The cut runs square to the axis in plan. Pipes not parallel to the axis are therefore cut at
  // differing shares of their length.
  const AcGeVector2d across = AcGeVector2d(derivative.x, derivative.y).perpVector();

  // Created only after the tests above have passed, so a refused split adds no segment to the
  // trench.
  RvRsNetTrenchSegment* made = trench->createNewSegment(this, 1);
  if (made == nullptr) return nullptr;
  std::vector<AcGePoint3d> cuts;
  for (const auto& pipe : made->mParams) {
    const AcGePoint3d from = pipe->mStartPipeCoordinate, to = pipe->mEndPipeCoordinate;
    AcGePoint2d crossing;
    if (!crossOfLines(editPlanPoint(from), editPlanPoint(to) - editPlanPoint(from), editPlanPoint(k), across,
                      crossing)) {
      // Each pipe must add one entry, even without a crossing, because the loop below matches cuts
      // to pipes by index.
      cuts.push_back(to);
      continue;
    }
    AcGePoint3d cut(crossing.x, crossing.y, 0.0);
    calculateZInPoint(from, to, cut);
    const double full = to.distanceTo(from);
    // The start parameter moves in proportion to the length cut off, measured in space once the
    // height has been filled in. A pipe 10 long with parameters 0 to 1, cut 4 from its start,
    // begins at 0.4 in the new segment. The test avoids dividing by zero for a pipe without
    // length.
    if (full > 0.0) pipe->mStartParam += (pipe->mEndParam - pipe->mStartParam) * cut.distanceTo(from) / full;
    pipe->mStartPipeCoordinate = cut;
    cuts.push_back(cut);
  }
  for (size_t i = 0; i < mParams.size() && i < cuts.size(); ++i) {
    // The first part ends at the very parameter and point where the second begins, so the pipe
    // stays continuous across the cut.
    mParams[i]->mEndParam = made->mParams[i]->mStartParam;
    mParams[i]->mEndPipeCoordinate = cuts[i];
  }
  made->calculate();
  calculate();
  return made;
}

// Returns the piece of this segment that received the pipes, or null when no two pieces lie side
// by side; splits made on the way remain even then. The piece removed from the trench may be the
// other segment itself, so callers should not go on using that pointer after a join.
RvRsNetTrenchSegment* RvRsNetTrenchSegment::joinTo(RvRsNetTrenchSegment* other) {
  assertWriteEnabled(true, true);
  if (other == nullptr || other == this) return nullptr;
  const std::unique_ptr<AcDbPolyline> axisA(upAx()), axisB(other->upAx());
  AxisEnds a, b;
  if (!axisEndsOf(axisA.get(), a) || !axisEndsOf(axisB.get(), b)) return nullptr;
  const AcGeVector2d da = a.direction(), db = b.direction();
  if (da.length() < kTrenchTolerance || db.length() < kTrenchTolerance) return nullptr;

  // Axes more than a quarter turn apart run in opposite directions; the cut lines then lie across
  // their mean direction all the same.
  double theta = std::atan2(db.x * da.y - db.y * da.x, db.x * da.x + db.y * da.y);
  // theta is the signed angle from the other axis to this one. With this axis at 10 degrees and
  // the other at 0 it is 10, and both cut directions come out at 95 degrees, square to the mean of
  // 5.
  const bool opposite = std::cos(theta) < 0.0;
  if (opposite) theta -= rvnttrench::kTrenchPi;
  const double half = theta / 2.0;
  const AcGeVector2d acrossA = AcGeVector2d(da).rotateBy(rvnttrench::kTrenchPi / 2.0 - half);
  const AcGeVector2d acrossB = AcGeVector2d(db).rotateBy(rvnttrench::kTrenchPi / 2.0 + half);
  AcGePoint2d x1, x2, x3, x4;
  // x1 and x2 are the other axis's ends carried over to this axis; x3 and x4 are this axis's ends
  // carried over to the other.
  if (!crossOfLines(a.from, da, b.from, acrossB, x1) || !crossOfLines(a.from, da, b.to, acrossB, x2) ||
      !crossOfLines(b.from, db, a.from, acrossA, x3) || !crossOfLines(b.from, db, a.to, acrossA, x4))
    return nullptr;

  // Each side split where the other's cut lines cross it; the pieces stay in the trench.
  const auto splitAll = [](std::vector<RvRsNetTrenchSegment*>& pieces, const AcDbPolyline& axis,
                           const AcGePoint2d(&points)[2]) {
    for (const AcGePoint2d& point : points) {
      if (!isInnerAxisPoint(axis, point)) continue;
      // The count is taken before the loop, so parts added for this point are not tried again at
      // the same point.
      const size_t count = pieces.size();
      for (size_t i = 0; i < count; ++i) {
        // For a piece that does not contain the point, the nearest place on its straight axis is
        // an end, so splitByPoint returns null and the piece stays whole.
        RvRsNetTrenchSegment* part = pieces[i]->splitByPoint(AcGePoint3d(point.x, point.y, 0.0));
        if (part == nullptr) continue;
        pieces[i]->calculate();
        part->calculate();
        pieces.push_back(part);
      }
    }
  };
  std::vector<RvRsNetTrenchSegment*> piecesA{this}, piecesB{other};
  const AcGePoint2d splitsA[2] = {x1, x2}, splitsB[2] = {x3, x4};
  // With parallel axes spanning 0 to 10 and 4 to 14, this one is split at 4 and the other at 10,
  // which leaves the stretch 4 to 10 as a piece on each side.
  splitAll(piecesA, *axisA, splitsA);
  splitAll(piecesB, *axisB, splitsB);

  const AcGeVector2d m = acrossA.normal();
  const AcGeTol parallel(kJoinParallelTolerance, kJoinParallelTolerance);
  for (RvRsNetTrenchSegment* s : piecesA) {
    const std::unique_ptr<AcDbPolyline> axisS(s->upAx());
    AxisEnds es;
    if (!axisEndsOf(axisS.get(), es)) continue;
    for (RvRsNetTrenchSegment* t : piecesB) {
      const std::unique_ptr<AcDbPolyline> axisT(t->upAx());
      AxisEnds et;
      if (!axisEndsOf(axisT.get(), et)) continue;
      // After the swap, starts are compared with starts even when the axes run in opposite
      // directions.
      if (opposite) std::swap(et.from, et.to);
      AcGeVector2d ds = es.from - et.from, de = es.to - et.to;
      // Ends that coincide give no direction to normalise, so they are taken as lying along the
      // cut line and pass the test.
      if (ds.length() < kTrenchTolerance) ds = m;
      if (de.length() < kTrenchTolerance) de = m;
      if (!ds.normal().isParallelTo(m, parallel) || !de.normal().isParallelTo(m, parallel)) continue;
      // The records are copied because the piece holding them is about to leave the trench. With
      // opposite axes the copies are reverted to run the same way as the receiving piece.
      for (const auto& pipe : t->mParams) {
        RvRsNetTrenchSegmentParams* copy = pipe->getCopy();
        if (opposite) copy->revert();
        copy->setOwnerDbObject(s->ownerDbObject());
        s->addParams(copy);
      }
      s->calculate();
      if (RvDbNetTrench* trench = t->ownerTrench()) trench->removeSegment(t);
      return s;
    }
  }
  return nullptr;
}

// The output lists this segment first, reduced to its first pipe, followed by the new ones: three
// pipes give three segments. With fewer than two pipes or no trench it is left untouched.
void RvRsNetTrenchSegment::separate(AcArray<void*>& out) {
  assertWriteEnabled(true, true);
  RvDbNetTrench* trench = ownerTrench();
  if (mParams.size() < 2 || trench == nullptr) return;
  out.append(this);
  for (size_t i = 1; i < mParams.size(); ++i) {
    RvRsNetTrenchSegment* copy = trench->createNewSegment(this, 0);
    if (copy == nullptr) continue;
    // The new segment may start with pipes taken over from this one, so they are cleared before
    // its single pipe is added.
    copy->removeAllParams();
    RvRsNetTrenchSegmentParams* pipe = mParams[i]->getCopy();
    pipe->setOwnerDbObject(copy->ownerDbObject());
    copy->addParams(pipe);
    copy->calculate();
    out.append(copy);
  }
  // Runs only after the copies are made, since the loop above reads these records, and from the
  // end so that the remaining indexes stay valid.
  for (int i = static_cast<int>(mParams.size()) - 1; i >= 1; --i) removeParam(i);
  calculate();
}

void RvRsNetTrenchSegment::getOffsetSection(AcArray<void*>& out, double distance, int fromStart) const {
  assertReadEnabled();
  if (mParams.empty()) return;
  // A distance measured from the end is turned into one from the start: with a length of 30, 5
  // from the end becomes 25.
  if (fromStart == 0) distance = mLength - distance;
  const std::unique_ptr<AcDbPolyline> axis(upAx());
  if (axis == nullptr) return;
  AcGePoint3d q;
  double at = 0.0;
  AcGeVector3d derivative;
  // A distance beyond the axis makes one of these calls fail, and nothing is added to the output.
  if (axis->getPointAtDist(distance, q) != Acad::eOk || axis->getParamAtPoint(q, at) != Acad::eOk ||
      axis->getFirstDeriv(at, derivative) != Acad::eOk)
    return;
  const AcGeLine2d cut(editPlanPoint(q), AcGeVector2d(derivative.x, derivative.y).perpVector());
  AcArray<double> G, D, W;
  AcArray<AcGePoint2d> P;
  AcGePoint3d first;
  for (const auto& pipe : mParams) {
    const AcGePoint3d from = pipe->mStartPipeCoordinate, to = pipe->mEndPipeCoordinate;
    AcGePoint2d crossing;
    // The pipe is a bounded segment here, unlike in splitByPoint, so one that stops short of the
    // cut is left out of the section.
    if (!AcGeLineSeg2d(editPlanPoint(from), editPlanPoint(to)).intersectWith(cut, crossing)) continue;
    AcGePoint3d point(crossing.x, crossing.y, 0.0);
    calculateZInPoint(from, to, point);
    // The first pipe met becomes the origin of the section, at offset 0, and the others are placed
    // by signed offset from it.
    if (P.isEmpty()) first = point;
    P.append(AcGePoint2d(signedOffset(first, point), point.z - pipe->mPouringHeight));
    D.append(pipe->mPipeDiameter);
    // The zone is reduced by the pouring height over the grade: a zone of 0.3, a pouring height of
    // 0.2 and a grade of 2 leave 0.2. The four arrays gain one entry each per pipe met, so their
    // indexes stay matched.
    W.append(pipe->mWorkZone - pipe->mPouringHeight / mGrade);
    // The elevation comes unchanged from the end the distance is measured from; it is not
    // interpolated along the segment.
    G.append(fromStart != 0 ? mStartElevation : mEndElevation);
  }
  // A cut that meets no pipe has no section.
  if (P.isEmpty()) return;
  out.append(calculateSections(G, P, D, W));
}
