// RvMtSlope: division of the band between two edges into regions, and the hachure strokes of each region.
#include "RvMtSlope.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "RvMtGuard.h"
#include "RvNumericsEngine.h"

namespace {

constexpr double kDivisionTolerance = 0.0001;
// Used when the caller passes a spacing of exactly 0.
constexpr double kDefaultSpacing = 2.0;
constexpr int kRefused = -12;
// The largest working capacity handed to the routines: a spacing so fine that more strokes would be
// needed is refused rather than sized (the buffers grow with 4 doubles a stroke).
constexpr double kCapacityLimit = 20000000.0;

// A null edge counts as having no vertices, so the callers' test for fewer than 2 refuses it
// together with edges that are too short.
int vertexCount(const AcDbPolyline* edge) { return edge == nullptr ? 0 : static_cast<int>(edge->numVerts()); }

// The working buffers of one call, zero-filled, sized from the capacity t.
struct Buffers {
  // Has to stay the first member: members are initialised in the order of their declaration, and
  // the sizes of all the vectors are computed from t.
  int t;
  std::vector<double> first, second, points, auxValues, auxQuads;
  std::vector<int> chain, bounds, links, aux1, aux2, aux3, aux4, auxPairs;
  std::vector<char> flags;
  int firstCount = 0, secondCount = 0;
  int aux1Count = 0, pointCount = 0, aux2Count = 0, aux3Count = 0, chainCount = 0, regionCount = 0, linkCount = 0;
  int pointCap, aux2Cap, aux3Cap, chainCap, regionCap, linkCap;

  explicit Buffers(int capacity)
      : t(capacity),
        first(3 * size_t(t)),
        second(3 * size_t(t)),
        points(3 * size_t(t)),
        auxValues(size_t(t)),
        auxQuads(4 * size_t(t)),
        chain(size_t(t)),
        bounds(2 * size_t(t)),
        links(2 * size_t(t)),
        aux1(size_t(t)),
        aux2(size_t(t)),
        aux3(size_t(t)),
        aux4(size_t(t)),
        auxPairs(2 * size_t(t)),
        flags(size_t(t)),
        pointCap(t),
        aux2Cap(t),
        aux3Cap(t),
        chainCap(t),
        regionCap(t),
        linkCap(t) {}

  // The third value of each triple is the bulge, not z, so arcs reach the routine as such: a
  // vertex that starts a half circle is stored as x, y and 1 or -1, depending on its direction.
  void fill(const AcDbPolyline* edge, std::vector<double>& table, int& count) {
    count = vertexCount(edge);
    for (int i = 0; i < count; ++i) {
      AcGePoint2d p;
      double bulge = 0.0;
      edge->getPointAt(static_cast<unsigned>(i), p);
      edge->getBulgeAt(static_cast<unsigned>(i), bulge);
      table[3 * i] = p.x;
      table[3 * i + 1] = p.y;
      table[3 * i + 2] = bulge;
    }
  }

  // Passes its counts by address, so after the call the members hold the size of the answer. Both
  // callers take a result of -1 as success with divisionFlag set to 1, and any other non-zero
  // result as failure.
  int divide() {
    double tolerance = kDivisionTolerance;
    return RV_JS_F05W(first.data(), &firstCount, second.data(), &secondCount, aux1.data(), &aux1Count, points.data(),
                      &pointCount, &pointCap, aux2.data(), &aux2Count, &aux2Cap, auxValues.data(), aux3.data(),
                      &aux3Count, &aux3Cap, &tolerance, chain.data(), &chainCount, &chainCap, bounds.data(),
                      &regionCount, &regionCap, auxQuads.data(), aux4.data(), auxPairs.data(), flags.data(),
                      links.data(), &linkCount, &linkCap);
  }

  // A point of the table by its 1-based number, or false for a number outside what the table holds.
  bool point(int number, double& x, double& y) const {
    // pointCount comes back from the routine, so the number is tested against the size of the
    // table as well.
    if (number < 1 || number > pointCount || number > t) return false;
    x = points[3 * (number - 1)];
    y = points[3 * (number - 1) + 1];
    return true;
  }
};

// Sets up the buffers: false when the flags do not fit.
bool prepare(Buffers& b, const AcDbPolyline* firstEdge, const AcDbPolyline* secondEdge, const AcArray<int>& flags) {
  if (flags.length() > b.t) return false;
  b.fill(firstEdge, b.first, b.firstCount);
  b.fill(secondEdge, b.second, b.secondCount);
  // Only the low byte is kept, so a flag of 257 arrives as 1.
  for (int i = 0; i < flags.length(); ++i) b.flags[i] = static_cast<char>(flags[i] & 0xFF);
  return true;
}

// The region outlines after a successful division.
void appendOutlines(const Buffers& b, AcArray<void*>& regions) {
  const int regionCount = std::min(b.regionCount, b.t);
  for (int r = 0; r < regionCount; ++r) {
    // Each region has a pair of chain positions counted from 1, first and last: 1 and 6 become 0
    // and 5, both included. A region with a single entry is skipped by the next test.
    const int from = std::abs(b.bounds[2 * r] - 1), to = std::abs(b.bounds[2 * r + 1] - 1);
    if (!(0 <= from && from < to)) continue;
    AcDbPolyline* outline = new AcDbPolyline();
    // Either hands the outline to regions or deletes it, and then always starts a new one, so
    // outline points to an object this function still owns.
    auto endPiece = [&] {
      if (outline->numVerts() >= 2) {
        regions.append(outline);
      } else {
        delete outline;
      }
      outline = new AcDbPolyline();
    };
    for (int k = from; k <= to && k < b.t; ++k) {
      double x = 0, y = 0;
      if (b.chain[k] != 0 && b.point(b.chain[k], x, y)) {
        outline->addVertexAt(outline->numVerts(), AcGePoint2d(x, y));
      } else if (b.chain[k] == 0) {
        // A zero in the chain splits the region into separate outlines. A non-zero number outside
        // the table is passed over without a split.
        endPiece();
      }
    }
    endPiece();
    // The endPiece before this has just made another empty outline, which nobody else holds.
    delete outline;
  }
}

// The length of an edge, counting the closing segment of a closed one.
double edgeLength(const AcDbPolyline* edge) {
  const int n = vertexCount(edge);
  AcGePoint3d first, last;
  edge->getPointAt(0, first);
  edge->getPointAt(static_cast<unsigned>(n - 1), last);
  // Parameters count vertices, so n - 1 is the last vertex, and a closed edge has one more segment
  // up to n. A closed square with sides of 10 and 4 vertices is measured at 4 and gives 40 instead
  // of 30. If the last vertex repeats the first, that segment has no length and is left out.
  double param = n - 1;
  if (!first.isEqualTo(last) && edge->isClosed()) param += 1.0;
  double length = 0.0;
  if (edge->getDistAtParam(param, length) != Acad::eOk) return 0.0;
  return length;
}

// A stroke is four values, x and y of its start and then of its end, and is drawn at z 0. The loop
// also stops at capacity because count comes from the routine.
void appendStrokes(const std::vector<double>& strokes, int count, int capacity, AcArray<void*>& lines) {
  for (int i = 0; i < count && i < capacity; ++i) {
    const double* s = &strokes[4 * size_t(i)];
    lines.append(new AcDbLine(AcGePoint3d(s[0], s[1], 0.0), AcGePoint3d(s[2], s[3], 0.0)));
  }
}

}  // namespace

// Returns 1 for success and 0 for failure, the reverse of calculate, where 0 is success. Edges
// with fewer than 2 vertices leave regions as it was; after that check it is emptied, so a later
// failure returns it empty.
int RvMtSlope::buildRegions(const AcDbPolyline* firstEdge, const AcDbPolyline* secondEdge, AcArray<int>& flags,
                            int& divisionFlag, AcArray<void*>& regions) {
  const int firstCount = vertexCount(firstEdge), secondCount = vertexCount(secondEdge);
  if (firstCount < 2 || secondCount < 2) return 0;
  regions.setLogicalLength(0);
  Buffers b(5 * (firstCount + secondCount + 200));
  if (!prepare(b, firstEdge, secondEdge, flags)) return 0;
  int result = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] { result = b.divide(); })) return 0;
  divisionFlag = result == -1 ? 1 : 0;
  if (result == -1) result = 0;
  if (result != 0) return 0;
  appendOutlines(b, regions);
  return 1;
}

int RvMtSlope::calculate(const AcDbPolyline* firstEdge, const AcDbPolyline* secondEdge, double stepShading,
                         AcArray<void*>& longLines, AcArray<void*>& shortLines, AcArray<void*>& regions,
                         int& divisionFlag, AcArray<int>& flags, int mode, double lengthLong, int percentMethodLong,
                         double lengthShort, int percentMethodShort, int shadeDeadMethod, double coefficient,
                         int option) {
  const int firstCount = vertexCount(firstEdge), secondCount = vertexCount(secondEdge);
  if (firstCount < 2) return 1;
  if (secondCount < 2) return 2;
  regions.setLogicalLength(0);
  longLines.setLogicalLength(0);
  shortLines.setLogicalLength(0);
  // The longer edge sets how many strokes have to fit.
  const double length = std::max(edgeLength(firstEdge), edgeLength(secondEdge));
  double spacing = stepShading == 0.0 ? kDefaultSpacing : stepShading;
  // A negative or non-finite spacing, or one so fine that the strokes cannot be held, is refused.
  if (!(spacing > 0.0) || !std::isfinite(spacing)) return kRefused;
  const double strokes = std::trunc(length / spacing);
  // Computed as double so that the limit is tested before the conversion to int, which is
  // undefined for a value out of range. Edges of 4 and 6 vertices, a length of 100 and a spacing
  // of 2 give 5 * (50 + 4 + 6 + 201) = 1305.
  const double capacity = 5.0 * (strokes + firstCount + secondCount + 201);
  if (!(capacity <= kCapacityLimit)) return kRefused;
  Buffers b(static_cast<int>(capacity));
  if (!prepare(b, firstEdge, secondEdge, flags)) return kRefused;

  int result = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] { result = b.divide(); })) return -10;
  divisionFlag = result == -1 ? 1 : 0;
  if (result == -1) result = 0;
  if (result != 0) return -10;
  appendOutlines(b, regions);

  // The links of the division name pairs of points. They go into longLines ahead of the strokes
  // and whatever the mode; a pair with a number outside the table is skipped.
  for (int k = 0; k < std::min(b.linkCount, b.t); ++k) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const int i = b.links[2 * k], j = b.links[2 * k + 1];
    if (i > 0 && j > 0 && b.point(i, x1, y1) && b.point(j, x2, y2))
      longLines.append(new AcDbLine(AcGePoint3d(x1, y1, 0.0), AcGePoint3d(x2, y2, 0.0)));
  }

  int code = 2;
  switch (mode) {
    case 3: code = 20; break;
    case 2: code = 2; break;
    case -2: code = -2; break;
    case -3: code = -20; break;
    case -1:
      code = -2;
      // Modes 1 and -1 have one stroke length, so the short one takes the value of the long one.
      // Only this call's copy of the parameter changes.
      lengthShort = lengthLong;
      break;
    default:
      code = 2;
      lengthShort = lengthLong;
      break;
  }
  // Modes 1 and -1 collect both kinds of stroke in longLines and leave shortLines empty. For a
  // mode outside the six handled here both targets stay null: the routine still runs and its
  // status counts, but no strokes are added.
  AcArray<void*>* longTarget = nullptr;
  AcArray<void*>* shortTarget = nullptr;
  if (mode == 1 || mode == -1) {
    longTarget = shortTarget = &longLines;
  } else if (mode == 2 || mode == -2 || mode == 3 || mode == -3) {
    longTarget = &longLines;
    shortTarget = &shortLines;
  }

  // The routine gets the point count by address, so the count left by the division is saved and
  // put back before each region; otherwise points added for one region would count for the next.
  const int pointCount = b.pointCount;
  int per = 3, xAt = 1, yAt = 2, strokeCap = b.t;
  int longCount = 0, shortCount = 0;
  int firstFailure = 0;
  for (int r = 1; r <= b.regionCount; ++r) {
    std::vector<double> longStrokes(4 * size_t(b.t), 0.0), shortStrokes(4 * size_t(b.t), 0.0);
    b.pointCount = pointCount;
    // A copy goes to the routine because it takes an address, and the loop counter must not depend
    // on what happens to it.
    int region = r, status = 0;
    if (!rvmtGuard(RV_MT_SITE, [&] {
          status =
              RV_JS_F9FS(b.points.data(), &per, &xAt, &yAt, &b.pointCount, &b.pointCap, &spacing, &code, &lengthLong,
                         &percentMethodLong, &lengthShort, &percentMethodShort, &shadeDeadMethod, &coefficient, &option,
                         b.chain.data(), b.bounds.data(), b.auxQuads.data(), &region, &b.regionCount, b.aux2.data(),
                         &b.aux2Count, b.aux3.data(), &b.aux3Count, b.aux1.data(), &b.aux1Count, b.auxValues.data(),
                         longStrokes.data(), &longCount, &strokeCap, shortStrokes.data(), &shortCount, &strokeCap);
        }))
      return -11;
    // A failed region adds nothing; the first failure is what the call reports.
    if (status != 0) {
      if (firstFailure == 0) firstFailure = status;
      continue;
    }
    if (longTarget != nullptr) appendStrokes(longStrokes, longCount, b.t, *longTarget);
    if (shortTarget != nullptr) appendStrokes(shortStrokes, shortCount, b.t, *shortTarget);
  }
  // Statuses of 0, 7, 0 and 4 for four regions return 7, with the strokes of the first and third
  // region in the arrays. A non-zero return can therefore come with usable output.
  return firstFailure;
}
