// Triangulation of a closed polyline through the numerics engine.
#include "rvutTriangulation.h"

#include <vector>

#include "RvMtRedirect.h"

namespace {

// Spare room of the engine's tables beyond five entries per vertex: crossings and merged points.
constexpr int kSpareCapacity = 1000;
constexpr double kEndMarker = -999998.0;
constexpr double kTolerance = 0.00001;
// Below -10 the engine bounds the surface by the closed structure lines instead of the hull.
constexpr double kBoundedByLines = -10.0;

// Whether a and b (1-based point numbers) follow each other in the engine's chain list.
bool consecutiveInChain(const std::vector<int>& chain, int count, int a, int b) {
  for (int i = 0; i + 1 < count; ++i) {
    if ((chain[i] == a && chain[i + 1] == b) || (chain[i] == b && chain[i + 1] == a)) return true;
  }
  return false;
}

}  // namespace

int rvutTriangByPolyline(const AcDbPolyline* polyline, AcArray<AcDbFace*>& faces, int hideInnerEdges) {
  if (polyline == nullptr) return 0;
  const int n = static_cast<int>(polyline->numVerts());
  const double z = polyline->thickness() + polyline->elevation();
  int capacity = 5 * n + kSpareCapacity;
  std::vector<double> points(3 * size_t(capacity), 0.0), boundary(3 * size_t(capacity), 0.0);
  for (int i = 0; i < n; ++i) {
    AcGePoint2d p;
    polyline->getPointAt(static_cast<unsigned>(i), p);
    for (std::vector<double>* table : {&points, &boundary}) {
      (*table)[3 * size_t(i)] = p.x;
      (*table)[3 * size_t(i) + 1] = p.y;
      (*table)[3 * size_t(i) + 2] = z;
    }
  }
  int boundaryCount = n;
  if (n > 2) {
    for (int c = 0; c < 3; ++c) boundary[3 * size_t(n) + size_t(c)] = kEndMarker;
    boundaryCount = n + 1;
  }
  std::vector<char> marks(size_t(capacity), 0);
  std::vector<int> chain(size_t(capacity), 0), work1(size_t(capacity), 0), work2(size_t(capacity), 0);
  std::vector<int> triangles(6 * size_t(capacity), 0), links(6 * size_t(capacity), 0), pairs(2 * size_t(capacity), 0);
  std::vector<double> values(20, 0.0);
  int perPoint = 3, xAt = 1, yAt = 2, zAt = 3, count = n, chainCount = 0, chainCap = capacity, workCap = capacity;
  int faceCount = 0, faceCap = 2 * capacity;
  double tolerance = kTolerance, option = kBoundedByLines;
  const int result = RvMtRedirect::JZ_TRI(points.data(), &perPoint, &xAt, &yAt, &zAt, &count, &capacity, marks.data(),
                                          boundary.data(), &boundaryCount, chain.data(), &chainCount, &chainCap,
                                          work1.data(), &workCap, work2.data(), values.data(), &tolerance, &option,
                                          triangles.data(), links.data(), &faceCount, &faceCap, pairs.data());
  if (result != 0 || faceCount <= 0) return 0;
  const bool hide = hideInnerEdges != 0 && chainCount >= 2;
  for (int t = 0; t < faceCount; ++t) {
    const int corner[3] = {triangles[3 * size_t(t)], triangles[3 * size_t(t) + 1], triangles[3 * size_t(t) + 2]};
    AcGePoint3d p[3];
    for (int k = 0; k < 3; ++k) {
      const size_t at = 3 * size_t(corner[k] - 1);
      p[k].set(points[at], points[at + 1], points[at + 2]);
    }
    auto* face = new AcDbFace(p[0], p[1], p[2], p[2]);
    for (int k = 0; k < 3 && hide; ++k) {
      if (consecutiveInChain(chain, chainCount, corner[k], corner[(k + 1) % 3])) continue;
      face->makeEdgeInvisibleAt(static_cast<Adesk::UInt16>(k));
      if (k == 2) face->makeEdgeInvisibleAt(3);
    }
    faces.append(face);
  }
  return 1;
}
