// Contours, clipping and point weeding.
#include "rvutContours.h"

#include <cmath>
#include <memory>
#include <vector>

#include "RvMtMathematics.h"
#include "RvMtRedirect.h"
#include "acedads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

namespace {

// Works on polylines and point lists: finds the corner that would close an open contour, clips a
// polyline to a boundary, has the host trace a boundary around a picked point, and thins or
// deduplicates points. Clipping turns points into parameters on a temporary polyline, pairs those
// as runs, and builds a new polyline for each pair. Boundary tracing goes through a host command
// and learns its result by comparing the last entity of the current space before and after. Two of
// the duplicate removers pack their points into a flat table, let the engine compact it in place
// and read the survivors back; the third compares the points itself.
constexpr double kTinyLimit = 1e-10;
constexpr double kEngineTolerance = 1e-19;
// Headroom in elements for the marks and work arrays, and in points for the tables the callers of
// compact() allocate.
constexpr int kEngineSpare = 2000;
constexpr int kCompactCode = -9;
constexpr double kTwoPi = 6.28318530717958647692;

// --- closing corner ---------------------------------------------------------------------------

AcGeVector3d leftNormal(const AcGeVector3d& v) { return AcGeVector3d(-v.y, v.x, 0.0).normal(); }

// Number of points where the leg from `from` to x meets the polyline; -1 when the host fails.
int crossings(const AcDbPolyline& pl, const AcGePoint3d& from, const AcGePoint3d& x) {
  AcDbLine leg(from, x);
  AcGePoint3dArray pts;
  if (leg.intersectWith(&pl, AcDb::kOnBothOperands, pts) != Acad::eOk) return -1;
  return pts.length();
}

// One candidate corner: the two construction lines to intersect, the start of the leg to the
// corner from each side, and how many times each leg may meet the polyline.
struct CornerTry {
  int first, second;        // indices into the six lines
  int firstLeg, secondLeg;  // 0 P0, 1 Pn, 2 Pn - H unit b
  int firstLimit, secondLimit;
};

// Takes the first candidate whose lines meet and whose legs stay within their limits; otherwise
// `corner` is left unchanged. Needs at least two vertices. For (0,0), (10,0), (10,5) the
// perpendicular at the start and the one at the end meet at (0,5). Each leg touches the polyline
// just at its own start, which the limit of 1 allows, so (0,5) completes the rectangle.
bool findCorner(const AcDbPolyline& pl, AcGePoint3d& corner) {
  const unsigned n = pl.numVerts();
  AcGePoint3d p0, p1, pn, pm;
  pl.getPointAt(0, p0);
  pl.getPointAt(1, p1);
  pl.getPointAt(n - 1, pn);
  pl.getPointAt(n - 2, pm);
  // Both directions point outward, away from the neighbouring vertex, and drop z, so the
  // construction is done in plan.
  const AcGeVector3d a = AcGeVector3d(p0.x - p1.x, p0.y - p1.y, 0.0), b = AcGeVector3d(pn.x - pm.x, pn.y - pm.y, 0.0);
  // The reach of each construction line grows with the gap between the ends: ends at (0,0) and
  // (3,4) give 10. Corners beyond that reach are not found, since the intersections count on the
  // segments themselves.
  const double h = p0.distanceTo(pn) + 5.0;
  const AcGeVector3d na = leftNormal(a) * h, nb = leftNormal(b) * h, ua = a.normal() * h, ub = b.normal() * h;
  const AcDbLine lines[6] = {AcDbLine(p0, p0 + na), AcDbLine(p0, p0 - na), AcDbLine(p0 - ua, p0 + ua),
                             AcDbLine(pn, pn + nb), AcDbLine(pn, pn - nb), AcDbLine(pn - ub, pn + ub)};
  // Positions in `lines`, so the order must match that array: two perpendiculars and the tangent
  // line at the start, then the same at the end.
  enum { N1, N2, X1, M1, M2, Y1 };
  const AcGePoint3d legs[3] = {p0, pn, pn - ub};
  // The order is the preference: perpendicular with perpendicular, then the start's tangent line
  // with the end's perpendiculars, then both tangent lines, then the end's tangent line with the
  // start's perpendiculars.
  const CornerTry tries[] = {{N1, M1, 0, 1, 1, 1}, {N1, M2, 0, 1, 1, 1}, {N2, M1, 0, 1, 1, 1},
                             {N2, M2, 0, 1, 1, 1}, {X1, M1, 0, 1, 0, 1}, {X1, M2, 0, 1, 0, 1},
                             {X1, Y1, 0, 2, 0, 1}, {Y1, N1, 1, 0, 1, 0}, {Y1, N2, 1, 0, 0, 1}};
  for (const CornerTry& t : tries) {
    AcGePoint3dArray meet;
    if (lines[t.first].intersectWith(&lines[t.second], AcDb::kOnBothOperands, meet) != Acad::eOk || meet.isEmpty())
      continue;
    const AcGePoint3d x = meet[0];
    const int c1 = crossings(pl, legs[t.firstLeg], x);
    if (c1 < 0 || c1 > t.firstLimit) continue;
    const int c2 = crossings(pl, legs[t.secondLeg], x);
    if (c2 < 0 || c2 > t.secondLimit) continue;
    corner = x;
    return true;
  }
  return false;
}

// --- clipping -------------------------------------------------------------------------------------

// The fit points, and a temporary polyline through them whose parameter k is vertex k.
void paramPolyline(const AcGePolyline2d& poly, AcGePoint2dArray& points, AcDbPolyline& temp) {
  for (int i = 0; i < poly.numFitPoints(); ++i) {
    points.append(poly.fitPointAt(i));
    temp.addVertexAt(temp.numVerts(), poly.fitPointAt(i), 0.0, -1.0, -1.0);
  }
}

// The parameter stays 0 when the host finds none for the point.
double paramOf(const AcDbPolyline& temp, const AcGePoint2d& p) {
  double t = 0.0;
  temp.getParamAtPoint(AcGePoint3d(p.x, p.y, 0.0), t);
  return t;
}

// The parameters where the inside runs of the clipped chain start and end.
std::vector<double> runEnds(const AcDbPolyline& temp, const AcGePoint2dArray& clipped, const AcGeIntArray& labels) {
  // labels[i + 1] belongs to the segment from point i to point i + 1: a positive one opens a run,
  // a negative one after a positive one closes it. Labels 0, 1, 2, -1, 3 give the runs from point
  // 0 to 2 and from 3 to 4.
  std::vector<double> ends;
  bool open = false;
  for (int i = 0; i < clipped.length(); ++i) {
    const bool last = i + 1 == clipped.length();
    // With 0 as the label after the last point no run can open there, and an open one is closed
    // there, so the parameters come out in pairs.
    const int after = last ? 0 : labels[i + 1], before = labels[i];
    if (!open && after > 0) {
      ends.push_back(paramOf(temp, clipped[i]));
      open = true;
    } else if (open && (last || (after < 0 && before > 0))) {
      ends.push_back(paramOf(temp, clipped[i]));
      open = false;
    }
  }
  return ends;
}

// The complement of the runs over [0, end].
void invert(std::vector<double>& ends, double endParam) {
  // Each end of the range is toggled, which keeps the count even. With an end parameter of 5, {1,
  // 3} becomes {0, 1, 3, 5}, {0, 2} becomes {2, 5} and {0, 5} becomes empty. The list must not be
  // empty on entry, because front() is read first.
  if (ends.front() == 0.0) ends.erase(ends.begin());
  else ends.insert(ends.begin(), 0.0);
  if (!ends.empty() && ends.back() == endParam) ends.pop_back();
  else ends.push_back(endParam);
}

// The piece is allocated here and passes to the caller. Between 0.5 and 2 it holds the point at
// 0.5, vertex 1 and the point at 2; the strict comparisons keep a vertex that is itself an end
// from being added twice.
AcGePolyline2d* pieceBetween(const AcDbPolyline& temp, const AcGePoint2dArray& points, double p, double q) {
  AcGePoint2dArray out;
  AcGePoint3d at;
  temp.getPointAtParam(p, at);
  out.append(AcGePoint2d(at.x, at.y));
  for (int k = 0; k < points.length(); ++k)
    if (k > p && k < q) out.append(points[k]);
  temp.getPointAtParam(q, at);
  out.append(AcGePoint2d(at.x, at.y));
  return new AcGePolyline2d(out);
}

// --- boundary ---------------------------------------------------------------------------------------

AcDbObjectId lastEntity() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return AcDbObjectId::kNull;
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->currentSpaceId(), AcDb::kForRead);
  if (space.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  const std::vector<AcDbObjectId> ids = space->entityIds();
  return ids.empty() ? AcDbObjectId::kNull : ids.back();
}

bool getReal(const ACHAR* name, double& value) {
  resbuf rb{};
  if (acedGetVar(name, &rb) != RTNORM) return false;
  value = rb.resval.rreal;
  return true;
}

bool getPoint(const ACHAR* name, double& x, double& y) {
  resbuf rb{};
  if (acedGetVar(name, &rb) != RTNORM) return false;
  x = rb.resval.rpoint[0];
  y = rb.resval.rpoint[1];
  return true;
}

// Everything crossing the current view.
bool selectView(ads_name set) {
  double cx = 0, cy = 0, h = 0, sw = 0, sh = 0;
  if (!getPoint(u"VIEWCTR", cx, cy) || !getReal(u"VIEWSIZE", h) || !getPoint(u"SCREENSIZE", sw, sh) || sh == 0.0)
    return false;
  // VIEWSIZE is the height of the view, so its width follows from the screen's proportions: height
  // 10 on a 1600 by 800 screen gives 20.
  const double w = h * sw / sh;
  ads_point lo = {cx - w / 2, cy - h / 2, 0.0}, hi = {cx + w / 2, cy + h / 2, 0.0};
  // On success the caller owns the set and must free it with acedSSFree.
  return acedSSGet(u"_C", lo, hi, nullptr, set) == RTNORM;
}

// Restores the saved value of CMDECHO when it goes out of scope.
class EchoOff {
public:
  EchoOff() {
    // Remembers whether the read worked, so that the destructor never writes back a value that was
    // not obtained.
    mSaved = acedGetVar(u"CMDECHO", &mValue) == RTNORM;
    resbuf off{};
    off.restype = RTSHORT;
    off.resval.rint = 0;
    acedSetVar(u"CMDECHO", &off);
  }
  ~EchoOff() {
    if (mSaved) acedSetVar(u"CMDECHO", &mValue);
  }
  // A copy would restore the variable a second time, possibly before the command has run.
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

private:
  resbuf mValue{};
  bool mSaved = false;
};

// --- engine duplicates ------------------------------------------------------------------------------

// Runs the engine's duplicate search and compaction on a flat table of `stride` values per point.
int compact(std::vector<double>& table, int stride, int count) {
  std::vector<char> marks(size_t(count + kEngineSpare), 0);
  std::vector<int> work(size_t(count + kEngineSpare), 0);
  int perPoint = stride, xAt = 1, yAt = 2, n = count, code = kCompactCode;
  double tolerance = kEngineTolerance;
  RvMtRedirect::II_DENT(table.data(), &perPoint, &xAt, &yAt, &n, &tolerance, marks.data(), work.data());
  RvMtRedirect::J_CLNT(table.data(), &perPoint, &n, &code, marks.data());
  return n;
}

// Angle in radians, from 0 up to a full turn; atan2's negative results are shifted up by one turn.
double direction(const AcGePoint3d& from, const AcGePoint3d& to) {
  const double a = std::atan2(to.y - from.y, to.x - from.x);
  return a < 0.0 ? a + kTwoPi : a;
}

}  // namespace

// The corner is only reported; no vertex is added to the polyline. The result is 1 when one was
// found, otherwise 0.
int rvutCloseContour(AcDbPolyline* polyline, AcGePoint3d& corner) {
  if (polyline == nullptr) return 0;
  AcGePoint3d start, end;
  polyline->getStartPoint(start);
  polyline->getEndPoint(end);
  // Tested before the search, which reads the second and the next-to-last vertex and needs a gap
  // between the ends.
  const bool refused = polyline->isClosed() || polyline->numVerts() < 3 || start.isEqualTo(end);
  const bool found = !refused && findCorner(*polyline, corner);
  // This ends the caller's access to the database object and does not join its ends. It happens on
  // refusal too, so the caller must not use or close the pointer afterwards.
  polyline->close();
  return found ? 1 : 0;
}

// Appends to `pieces` without clearing it, and the caller owns the new polylines. Every false
// return comes before the first append, so a failure leaves the array as it was.
bool rvutClipPolyline(const AcGeClipBoundary2d& boundary, const AcGePolyline2d& polyline,
                      AcArray<AcGePolyline2d*>& pieces, bool inside) {
  AcGePoint2dArray points, clipped;
  AcDbPolyline temp;
  paramPolyline(polyline, points, temp);
  AcGe::ClipCondition condition = AcGe::kInvalid;
  AcGeIntArray labels;
  if (boundary.clipPolyline(points, clipped, condition, &labels) != AcGe::eOk) return false;
  if (condition == AcGe::kInvalid) return false;
  if (condition == AcGe::kAllSegmentsInside && !inside) return false;
  double endParam = 0.0;
  temp.getEndParam(endParam);
  std::vector<double> ends;
  if (condition == AcGe::kAllSegmentsOutsideZeroWinds) {
    if (inside) return false;
    // The whole polyline lies outside, so it forms a single run over its full parameter range.
    ends = {0.0, endParam};
  } else {
    ends = runEnds(temp, clipped, labels);
    if (!inside && !ends.empty()) invert(ends, endParam);
  }
  if (ends.size() % 2 == 1) return false;
  for (size_t i = 0; i + 1 < ends.size(); i += 2) pieces.append(pieceBetween(temp, points, ends[i], ends[i + 1]));
  return true;
}

bool rvutClipLine(const AcGeBoundBlock2d& box, AcGePoint3d& start, AcGePoint3d& end) {
  return RvMtMathematics::rvmtClipLine(box, start, end);
}

// Returns the entity that is last in the current space after the command, or null when the last
// one has not changed. If the command adds several entities, just the last is reported.
AcDbObjectId rvutBoundary(const ads_point pick, const ads_name selection) {
  // Must live until the command has run; its destructor then restores the echo setting on each
  // return path.
  const EchoOff echo;
  // Has to be read before the command, as the comparison at the end is the only sign of success.
  const AcDbObjectId before = lastEntity();
  ads_name own = {0, 0};
  const bool ownSet = selection == nullptr;
  if (ownSet && !selectView(own)) return AcDbObjectId::kNull;
  const Adesk::LongPtr* set = ownSet ? own : selection;
  ads_point point = {pick[0], pick[1], pick[2]};
  acedCommandS(RTSTR, u"_-BOUNDARY", RTSTR, u"_A", RTSTR, u"_O", RTSTR, u"_P", RTSTR, u"_B", RTSTR, u"_N", RTPICKS, set,
               RTSTR, u"", RTSTR, u"", RTPOINT, point, RTSTR, u"", RTNONE);
  // Frees just the set made here; a selection passed in stays with the caller.
  if (ownSet) acedSSFree(own);
  const AcDbObjectId after = lastEntity();
  return after != before ? after : AcDbObjectId::kNull;
}

// Drops points too close to their predecessor or turning too little, with `minAngle` in radians; a
// limit of 0 switches its test off. `out` must be a different array from `in`, since it is cleared
// first. With minAngle 0.1 the closed list (0,0), (5,0), (10,0), (10,10), (0,0) loses (5,0), where
// the direction does not change. A result of 0 means `out` is empty.
int rvutWeedPointsByLineSeg(const AcGePoint3dArray& in, AcGePoint3dArray& out, double minLength, double minAngle) {
  out.setLogicalLength(0);
  const int n = in.length();
  if (n < 3 || (minLength <= 0.0 && minAngle <= 0.0)) return 0;
  // The distinct points of a closed list; of an open one the first is kept and the last never taken.
  const bool closed = in.first().isEqualTo(in.last());
  const int distinct = n - 1;
  if (!closed) out.append(in[0]);
  for (int i = closed ? 0 : 1; i < distinct; ++i) {
    const AcGePoint3d& p = in[i];
    // The neighbour comes from the input, even if it was itself dropped.
    const AcGePoint3d& prev = i == 0 ? in[distinct - 1] : in[i - 1];
    // The last distinct point takes the first kept point as its successor, so without one there is
    // nothing to measure against.
    if (i + 1 == distinct && out.isEmpty()) return 0;
    const AcGePoint3d& next = i + 1 == distinct ? out.first() : in[i + 1];
    if (minLength > kTinyLimit && prev.distanceTo(p) < minLength) continue;
    if (minAngle > kTinyLimit && !(std::fabs(direction(prev, p) - direction(p, next)) > minAngle)) continue;
    out.append(p);
  }
  if (out.isEmpty()) return 0;
  // The result ends on its first point, for an open input as well; a lone first point of an open
  // list is not doubled.
  if (closed || !out.last().isEqualTo(out.first())) out.append(out.first());
  return 1;
}

// Keeps the first point at each x, y position, in the original order. The comparison is exact and
// ignores z, so (1,2,0) and (1,2,5) collapse into the former. Time grows with the square of the
// count.
void rvutReductPoint3dArray(AcGePoint3dArray& points) {
  AcGePoint3dArray kept;
  for (int i = 0; i < points.length(); ++i) {
    bool seen = false;
    for (int j = 0; j < kept.length() && !seen; ++j) seen = kept[j].x == points[i].x && kept[j].y == points[i].y;
    if (!seen) kept.append(points[i]);
  }
  points = kept;
}

// Returns 1 whenever the engine ran, even if no point was removed, and 0 for fewer than two
// points, which stay untouched.
int rvutRemoveDuplicatesPoints3D(AcGePoint3dArray& points) {
  const int n = points.length();
  if (n < 2) return 0;
  std::vector<double> table(3 * size_t(n + kEngineSpare), 0.0);
  for (int i = 0; i < n; ++i) {
    table[3 * size_t(i)] = points[i].x;
    table[3 * size_t(i) + 1] = points[i].y;
    table[3 * size_t(i) + 2] = points[i].z;
  }
  const int kept = compact(table, 3, n);
  // Emptied only now, since the coordinates have been copied to the table and the survivors are
  // rebuilt from its front.
  points.setLogicalLength(0);
  for (int i = 0; i < kept; ++i)
    points.append(AcGePoint3d(table[3 * size_t(i)], table[3 * size_t(i) + 1], table[3 * size_t(i) + 2]));
  return 1;
}

int rvutRemoveDuplicatesPoints2D(AcGePoint2dArray& points) {
  const int n = points.length();
  if (n < 2) return 0;
  // Two values per point here, so the stride handed to compact() must be 2 as well.
  std::vector<double> table(2 * size_t(n + kEngineSpare), 0.0);
  for (int i = 0; i < n; ++i) {
    table[2 * size_t(i)] = points[i].x;
    table[2 * size_t(i) + 1] = points[i].y;
  }
  const int kept = compact(table, 2, n);
  points.setLogicalLength(0);
  for (int i = 0; i < kept; ++i) points.append(AcGePoint2d(table[2 * size_t(i)], table[2 * size_t(i) + 1]));
  return 1;
}
