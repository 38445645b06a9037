// RvMt3dGrade: surfaces triangulated from 3D polylines, and the table conventions the surface members share.
#include <vector>

#include "RvGeSurface.h"
#include "RvMt3dGrade.h"
#include "RvMtGuard.h"
#include "RvNumericsEngine.h"

namespace {

// Ends a polyline inside a flat coordinate table. It is written as a whole triple after the
// polyline's last point, so it takes a slot and is counted like a point: a polyline of 4 points
// added with its separator raises the count by 5.
constexpr double kSeparator = -999999.0;
constexpr double kTriangulationTolerance = 0.00001;
constexpr int kResultSplit = -5;  // triangulation made, crossing breaklines split at new points

// A polyline table of x, y, z triples with its count.
struct PolylineTable {
  std::vector<double> values;
  int count = 0;
  explicit PolylineTable(int capacity) : values(3 * static_cast<size_t>(capacity), 0.0) {}
  // Writes into the slot that count names and only then raises it, so count is both the number of
  // triples stored and the next free slot. Nothing is checked against the capacity given to the
  // constructor; whoever fills the table has to size it for points and separators together.
  void put(double x, double y, double z) {
    values[3 * static_cast<size_t>(count)] = x;
    values[3 * static_cast<size_t>(count) + 1] = y;
    values[3 * static_cast<size_t>(count) + 2] = z;
    ++count;
  }
  void add(const AcGePolyline3d& line, bool separator) {
    for (int i = 0; i < line.numFitPoints(); ++i) {
      const AcGePoint3d p = line.fitPointAt(i);
      put(p.x, p.y, p.z);
    }
    if (separator) put(kSeparator, kSeparator, kSeparator);
  }
};

const AcGePolyline3d* polylineAt(const AcArray<void*>& polylines, int i) {
  return static_cast<const AcGePolyline3d*>(polylines[i]);
}

// Null entries add nothing here and are skipped again when the tables are filled, but they still
// occupy an index that the callers' index arguments count.
int fitPointsOf(const AcArray<void*>& polylines) {
  int total = 0;
  for (int i = 0; i < polylines.length(); ++i)
    if (const AcGePolyline3d* p = polylineAt(polylines, i)) total += p->numFitPoints();
  return total;
}

// The library's answer (numbered from 1) as the surface's points and faces.
void rebuildSurface(RvGeSurface& surface, const std::vector<double>& points, int pointCount,
                    const std::vector<int>& faces, const std::vector<int>& links, int faceCount) {
  RvGeSurfacePoints& sp = surface.GetSurfacePoints();
  RvGeSurfaceFaces& sf = surface.GetSurfaceFaces();
  sp.RemoveAll();
  sp.SetSize(pointCount);
  sf.RemoveAll();
  sf.SetSize(faceCount);
  for (int i = 0; i < pointCount; ++i)
    sp.SetAt(i, RvGePoint3d(points[3 * size_t(i)], points[3 * size_t(i) + 1], points[3 * size_t(i) + 2]));
  for (int j = 0; j < faceCount; ++j) {
    RvGeFace face;
    // Points are numbered from 1 in the answer and from 0 in the surface, so a face 1, 2, 3 is
    // stored as 0, 1, 2.
    face.SetIndexes(faces[3 * size_t(j)] - 1, faces[3 * size_t(j) + 1] - 1, faces[3 * size_t(j) + 2] - 1);
    // The same shift turns a link of 0, which answerFits lets through, into -1.
    face.SetLinks(links[3 * size_t(j)] - 1, links[3 * size_t(j) + 1] - 1, links[3 * size_t(j) + 2] - 1);
    sf.SetAt(j, face);
  }
}

// The answer reads only what lies inside the tables: point numbers of faces within the points.
bool answerFits(int pointCount, int faceCount, int capacity, const std::vector<int>& faces,
                const std::vector<int>& links) {
  // This test has to come before the loop: a faceCount within the capacity keeps 3 * faceCount
  // inside vectors of 3 * capacity entries. The bound on pointCount does the same for the later
  // reads of the point table.
  if (pointCount < 0 || pointCount > capacity || faceCount < 0 || faceCount > capacity) return false;
  for (int j = 0; j < 3 * faceCount; ++j) {
    if (faces[j] < 1 || faces[j] > pointCount) return false;
    // Unlike a point number, a link may be 0, and its upper limit is the number of faces rather
    // than of points.
    if (links[j] < 0 || links[j] > faceCount) return false;
  }
  return true;
}

// Polylines by index chain (entries > 0 are point numbers, others end a polyline) appended to out.
void decodeChain(const std::vector<int>& chain, int count, const std::vector<double>& points, int pointCount,
                 AcArray<void*>& out) {
  AcGePoint3dArray current;
  // Closes the polyline being collected. A single point is dropped, and the array is emptied
  // either way so that its points do not run into the next polyline. The new objects pass to out
  // as plain pointers; nothing here deletes them.
  auto end = [&] {
    if (current.length() >= 2) out.append(new AcGePolyline3d(current));
    current.setLogicalLength(0);
  };
  // With 8 points in the table, the chain 1 2 3 0 4 0 5 6 gives two polylines, 1-2-3 and 5-6, and
  // the lone 4 is dropped. A number above pointCount is passed over without ending the polyline.
  for (int i = 0; i < count; ++i) {
    const int k = chain[i];
    if (k > 0 && k <= pointCount) {
      current.append(
          AcGePoint3d(points[3 * size_t(k - 1)], points[3 * size_t(k - 1) + 1], points[3 * size_t(k - 1) + 2]));
    } else if (k <= 0) {
      end();
    }
  }
  // The last polyline may have no closing entry after it, so it is ended here.
  end();
}

// Triangulation from the three tables; accepts 0 and, when allowed, -5.
int triangulate(const AcArray<void*>& polylines, RvGeSurface& surface, PolylineTable& lead, PolylineTable& second,
                PolylineTable& other, int t, bool acceptSplit) {
  double tolerance = kTriangulationTolerance;
  std::vector<double> points(3 * size_t(t), 0.0);
  std::vector<int> faces(3 * size_t(t), 0), links(3 * size_t(t), 0);
  std::vector<int> aux1(t, 0), aux2(t, 0), aux3(t, 0), aux4(t, 0), aux5(t, 0);
  // Describes the layout that put writes: three values per point with x, y and z at positions 1, 2
  // and 3. One cap serves all the output tables because each is sized from t.
  int per = 3, xAt = 1, yAt = 2, zAt = 3, pointCount = 0, faceCount = 0, cap = t;
  int aux1Count = 0, aux2Count = 0, aux3Count = 0, aux4Count = 0;
  (void)polylines;
  int result = 0;
  if (!rvmtGuardFlag(
          RV_MT_SITE, &result,
          [&] {
            return RV_J_TRS4T(lead.values.data(), &lead.count, second.values.data(), &second.count, other.values.data(),
                              &other.count, &tolerance, points.data(), &per, &xAt, &yAt, &zAt, &pointCount, &cap,
                              aux1.data(), &aux1Count, &cap, aux2.data(), &aux2Count, &cap, aux3.data(), &aux3Count,
                              &cap, faces.data(), links.data(), &faceCount, &cap, aux4.data(), &aux4Count, &cap,
                              aux5.data());
          },
          [acceptSplit](int code) { return code == 0 || (acceptSplit && code == kResultSplit); }))
    return 0;
  if (!answerFits(pointCount, faceCount, t, faces, links)) return 0;
  // An answer without faces keeps the surface's old content and still returns 1, so 1 alone does
  // not prove that it was rebuilt.
  if (faceCount >= 1) rebuildSurface(surface, points, pointCount, faces, links, faceCount);
  return 1;
}

}  // namespace

int RvMt3dGrade::rvutCreateSurfaceFromPolylines(const AcArray<void*>& polylines, RvGeSurface& surface, int first,
                                                int second) {
  const int n = polylines.length();
  if (n < 2) return 0;
  // -1 selects the default: the first polyline as lead, the last as second. Other values must be
  // valid indexes, which the next line checks.
  const int leadIndex = first == -1 ? 0 : first, secondIndex = second == -1 ? n - 1 : second;
  if (leadIndex < 0 || leadIndex >= n || secondIndex < 0 || secondIndex >= n) return 0;
  // The room covers the input and what the routine adds. Two polylines with 50 points together
  // give 10 * (50 + 200) = 2500 triples, of which the input with its separators takes 52.
  const int t = 10 * (fitPointsOf(polylines) + 200);
  PolylineTable lead(t), next(t), other(t);
  if (const AcGePolyline3d* p = polylineAt(polylines, leadIndex)) lead.add(*p, true);
  if (const AcGePolyline3d* p = polylineAt(polylines, secondIndex)) next.add(*p, true);
  for (int i = 0; i < n; ++i)
    if (i != leadIndex && i != secondIndex)
      if (const AcGePolyline3d* p = polylineAt(polylines, i)) other.add(*p, true);
  return triangulate(polylines, surface, lead, next, other, t, true);
}

// Works like the overload above, except that a list of indexes decides which polylines go into the
// second table, and a split result counts as failure.
int RvMt3dGrade::rvutCreateSurfaceFromPolylines(const AcArray<void*>& polylines, RvGeSurface& surface,
                                                const AcArray<int>& listed, int lead) {
  const int n = polylines.length();
  if (n < 2) return 0;
  const int leadIndex = lead == -1 ? 0 : lead;
  if (leadIndex < 0 || leadIndex >= n) return 0;
  const int t = 10 * (fitPointsOf(polylines) + 200);
  PolylineTable first(t), second(t), other(t);
  if (const AcGePolyline3d* p = polylineAt(polylines, leadIndex)) first.add(*p, true);
  for (int i = 0; i < n; ++i) {
    // The lead is left out before the list is consulted, so it stays out of the second table even
    // when its index is listed.
    if (i == leadIndex) continue;
    const AcGePolyline3d* p = polylineAt(polylines, i);
    if (p == nullptr) continue;
    bool isListed = false;
    for (int k = 0; k < listed.length() && !isListed; ++k) isListed = listed[k] == i;
    (isListed ? second : other).add(*p, true);
  }
  return triangulate(polylines, surface, first, second, other, t, false);
}

// Here a boundary takes the place of the lead and second tables, and the routine also returns a
// border chain, which becomes the polylines in borders. On a return of 0 both surface and borders
// keep what they held.
int RvMt3dGrade::rvutCreateSurfaceFromPolylines(const AcGePolyline3d* boundary, const AcArray<void*>& polylines,
                                                RvGeSurface& surface, AcArray<void*>& borders, double tolerance) {
  if (polylines.length() == 0 || boundary == nullptr || boundary->numFitPoints() < 2) return 0;
  const int t = 10 * (boundary->numFitPoints() + fitPointsOf(polylines) + 200);
  PolylineTable outline(t), lines(t);
  // The boundary is the only polyline in its table, so it gets no separator, unlike the lines
  // below.
  outline.add(*boundary, false);
  for (int i = 0; i < polylines.length(); ++i)
    if (const AcGePolyline3d* p = polylineAt(polylines, i)) lines.add(*p, true);
  std::vector<double> points(3 * size_t(t), 0.0);
  std::vector<int> faces(3 * size_t(t), 0), links(3 * size_t(t), 0), border(t, 0);
  std::vector<int> aux1(t, 0), aux2(t, 0), aux3(t, 0);
  int per = 3, xAt = 1, yAt = 2, zAt = 3, pointCount = 0, faceCount = 0, borderCount = 0, cap = t;
  int aux1Count = 0, aux2Count = 0;
  if (!rvmtGuardFlag(
          RV_MT_SITE, nullptr,
          [&] {
            return RV_J_TRS5T(outline.values.data(), &outline.count, lines.values.data(), &lines.count, &tolerance,
                              points.data(), &per, &xAt, &yAt, &zAt, &pointCount, &cap, aux1.data(), &aux1Count, &cap,
                              aux2.data(), &aux2Count, &cap, faces.data(), links.data(), &faceCount, &cap,
                              border.data(), &borderCount, &cap, aux3.data());
          },
          [](int code) { return code == 0 || code == kResultSplit; }))
    return 0;
  // borderCount is checked here because decodeChain reads that many entries of border without a
  // limit of its own.
  if (!answerFits(pointCount, faceCount, t, faces, links) || borderCount < 0 || borderCount > t) return 0;
  if (faceCount >= 1) rebuildSurface(surface, points, pointCount, faces, links, faceCount);
  borders.setLogicalLength(0);
  decodeChain(border, borderCount, points, pointCount, borders);
  return 1;
}
