// The pieces that close an offset's ends, the chaining of the four polylines of an offset's outline and
// the arc inscribed in a corner by its radius.
//
// The intersection searches that fill the end and start points are not built yet (they answer 0).
#include <cmath>
#include <memory>

#include "RvDbStreet.h"
#include "RvDbStreet3D.h"
#include "dbobjptr.h"
#include "gegbl.h"
#include "geline2d.h"
#include "rvcvExports.h"

namespace rvcvstreetends {

double endTolerance() { return AcGeContext::gTol.equalPoint(); }

bool samePoint(const AcGePoint2d& a, const AcGePoint2d& b) { return a.distanceTo(b) <= endTolerance(); }

AcGePoint2d vertexOf(const AcDbPolyline& line, unsigned int index) {
  AcGePoint2d point;
  line.getPointAt(index, point);
  return point;
}

double bulgeOf(const AcDbPolyline& line, unsigned int index) {
  double bulge = 0.0;
  line.getBulgeAt(index, bulge);
  return bulge;
}

// The bulge of the part of an arc segment of bulge `bulge` that spans `fraction` of its parameter range
// (the parameter runs with the angle).
double partBulge(double bulge, double fraction) { return std::tan(std::atan(bulge) * fraction); }

// A two-vertex piece from a to b, or null when either list lacks the entry.
template <class List>
AcDbPolyline* twoPointPiece(const List& from, const List& to, int entry) {
  if (entry < 0 || entry >= from.length() || entry >= to.length()) return nullptr;
  auto* piece = new AcDbPolyline();
  piece->addVertexAt(0, AcGePoint2d(from[entry].x, from[entry].y), 0.0, -1.0, -1.0);
  piece->addVertexAt(1, AcGePoint2d(to[entry].x, to[entry].y), 0.0, -1.0, -1.0);
  return piece;
}

// The stretch of `line` between the points of parameters lo and hi (lo <= hi), the cut arcs keeping
// their circles. False when a parameter cannot be had.
bool cutBetween(AcDbPolyline& line, double lo, double hi) {
  AcGePoint3d low, high;
  if (line.getPointAtParam(lo, low) != Acad::eOk || line.getPointAtParam(hi, high) != Acad::eOk) return false;
  const int count = static_cast<int>(line.numVerts());
  int before = 0;    // vertices whose parameter lies below lo
  int last = count;  // the vertex before the first one beyond hi
  for (int v = 0; v < count; ++v) {
    if (v < lo) ++before;
    if (v > hi) {
      last = v - 1;
      break;
    }
  }
  // The cut segments' bulges, before the vertices move.
  const int first = std::max(before - 1, 0);
  double firstBulge = bulgeOf(line, first), lastBulge = last < count ? bulgeOf(line, last) : 0.0;
  if (first == last) {
    firstBulge = partBulge(firstBulge, hi - lo);
  } else {
    firstBulge = partBulge(firstBulge, first + 1 - lo);
    if (last < count) lastBulge = partBulge(lastBulge, hi - last);
  }
  while (last + 1 < static_cast<int>(line.numVerts()) - 1) line.removeVertexAt(line.numVerts() - 1);
  for (int v = 0; v < before - 1; ++v) line.removeVertexAt(0);
  const unsigned int end = line.numVerts() - 1;
  line.setPointAt(0, AcGePoint2d(low.x, low.y));
  line.setPointAt(end, AcGePoint2d(high.x, high.y));
  if (end >= 1) {
    line.setBulgeAt(0, firstBulge);
    if (end >= 2 && first != last) line.setBulgeAt(end - 1, lastBulge);
  }
  return true;
}

}  // namespace rvcvstreetends

using namespace rvcvstreetends;

int RvDbStreet::CreateOffsetPolyStart(AcDbPolyline*& piece, int offsetIndex) const {
  return createOffsetPolyEnd(piece, offsetIndex, true);
}

int RvDbStreet::CreateOffsetPolyEnd(AcDbPolyline*& piece, int offsetIndex) const {
  return createOffsetPolyEnd(piece, offsetIndex, false);
}

int RvDbStreet::createOffsetPolyEnd(AcDbPolyline*& piece, int offsetIndex, bool atStart) const {
  assertReadEnabled();
  const RvCvStreetCore<AcGePoint2d>& c = mCore;
  const Adesk::UInt8 join = atStart ? c.startJoin : c.endJoin;
  const bool continued = atStart ? c.startContinued : c.endContinued;
  const AcArray<AcGePoint2d>& left = atStart ? c.leftStartPoints : c.leftEndPoints;
  const AcArray<AcGePoint2d>& right = atStart ? c.rightStartPoints : c.rightEndPoints;
  const int a = offsetIndex;

  if (join != RvCv::kJoinFree && !continued) {
    // The joined street's offset line of the same name, between this street's two end points.
    if (a < 0 || a >= left.length() || a >= right.length()) return 0;
    AcDbObjectPointer<RvDbStreet> other;
    const RvDbStreet* joined = this;
    if (join != RvCv::kJoinSelf) {
      if (other.open(atStart ? c.startStreetId : c.endStreetId, AcDb::kForRead) != Acad::eOk) return 0;
      joined = other.object();
    }
    const int b = joined->getIndexOffsetByName(getNameOffset(a));
    AcDbPolyline* built = nullptr;
    if (b < 0 || joined->CreateOffsetPoly(built, b, atStart ? c.startDirection : c.endDirection) != 1) return 0;
    std::unique_ptr<AcDbPolyline> line(built);
    double t1 = 0.0, t2 = 0.0;
    if (line->getParamAtPoint(AcGePoint3d(left[a].x, left[a].y, 0.0), t1) != Acad::eOk ||
        line->getParamAtPoint(AcGePoint3d(right[a].x, right[a].y, 0.0), t2) != Acad::eOk ||
        !cutBetween(*line, std::min(t1, t2), std::max(t1, t2)))
      return 0;
    piece = line.release();
    return 1;
  }

  const AcDbSoftPointerId& throughId = atStart ? c.startContinuationStreetId : c.endContinuationStreetId;
  if (join == RvCv::kJoinFree && !continued && !throughId.isNull()) {
    // The end of the street that continues through this end, at its offset of the same name.
    AcDbObjectPointer<RvDbStreet> other;
    const RvDbStreet* through = this;
    if (throughId != objectId()) {
      if (other.open(throughId, AcDb::kForRead) != Acad::eOk) return 0;
      through = other.object();
    }
    const RvCvStreetCore<AcGePoint2d>& t = through->mCore;
    const int b = through->getIndexOffsetByName(getNameOffset(a));
    const bool itsStart = c.currentJoinStreetId == t.startStreetId;
    AcDbPolyline* made = itsStart ? twoPointPiece(t.leftStartPoints, t.rightStartPoints, b)
                                  : twoPointPiece(t.leftEndPoints, t.rightEndPoints, b);
    if (made == nullptr) return 0;
    piece = made;
    return 1;
  }

  AcDbPolyline* made = twoPointPiece(left, right, a);
  if (made == nullptr) return 0;
  piece = made;
  return 1;
}

int RvDbStreet::joinPoly(AcDbPolyline*& polyline, const AcDbPolyline* other) const {
  if (polyline == nullptr || other == nullptr || polyline->numVerts() == 0 || other->numVerts() == 0) return 0;
  AcDbPolyline& a = *polyline;
  const AcDbPolyline& b = *other;
  const unsigned int last = b.numVerts() - 1;
  const AcGePoint2d aFirst = vertexOf(a, 0), aLast = vertexOf(a, a.numVerts() - 1);
  const AcGePoint2d bFirst = vertexOf(b, 0), bLast = vertexOf(b, last);
  if (samePoint(aLast, bLast)) {
    for (unsigned int n = last; n >= 1; --n)
      a.addVertexAt(a.numVerts(), vertexOf(b, n), -bulgeOf(b, n - 1), -1.0, -1.0);
    a.addVertexAt(a.numVerts(), bFirst, 0.0, -1.0, -1.0);
  } else if (samePoint(aLast, bFirst)) {
    for (unsigned int j = 0; j <= last; ++j) {
      a.setBulgeAt(a.numVerts() - 1, j == 0 ? 0.0 : bulgeOf(b, j - 1));
      a.addVertexAt(a.numVerts(), vertexOf(b, j), 0.0, -1.0, -1.0);
    }
  } else if (samePoint(aFirst, bLast)) {
    for (unsigned int n = 0; n <= last; ++n) a.addVertexAt(n, vertexOf(b, n), bulgeOf(b, n), -1.0, -1.0);
  } else if (samePoint(aFirst, bFirst)) {
    for (unsigned int n = last, at = 0; at <= last; --n, ++at)
      a.addVertexAt(at, vertexOf(b, n), n >= 1 ? -bulgeOf(b, n - 1) : 0.0, -1.0, -1.0);
  } else {
    // No common end: the outline would be broken.
    return 0;
  }
  return 1;
}

bool localInscribeArcByRadius(AcGePoint2d p1, AcGePoint2d v, AcGePoint2d p2, double r, AcGeCircArc2d& arc) {
  const double a = p1.distanceTo(v), b = v.distanceTo(p2), c = p1.distanceTo(p2);
  if (!(r > 0.0) || !std::isfinite(r) || a <= endTolerance() || b <= endTolerance() || c <= endTolerance())
    return false;
  // Where the bisector of the corner meets the chord p1-p2.
  const AcGePoint2d q = p1 + (p2 - p1).normal() * ((c * a / b) / (a / b + 1.0));
  const AcGeVector2d toP1 = (p1 - v).normal(), toP2 = (p2 - v).normal();
  const double h = toP2.angleTo(toP1);
  const double tangent = r / std::tan(h / 2.0);
  if (!std::isfinite(tangent) || tangent > b || tangent > a || q.isEqualTo(v)) return false;
  const AcGePoint2d t2 = v + toP2 * tangent;
  AcGePoint2d centre;
  if (!AcGeLine2d(v, q).intersectWith(AcGeLine2d(t2, toP2.perpVector()), centre)) return false;
  // The circle touches both legs; its tangent point on the first leg is the centre's foot there, its
  // middle lies on the way from the vertex to the centre.
  const AcGePoint2d t1 = v + toP1 * ((centre - v).dotProduct(toP1));
  const double reach = v.distanceTo(centre);
  if (reach <= r) return false;
  const AcGePoint2d middle = v + (centre - v).normal() * (reach - r);
  arc.set(t1, middle, t2);
  return true;
}
