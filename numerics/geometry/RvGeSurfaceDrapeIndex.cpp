// The draping tables of a surface, built once and kept with it.
#include "RvGeSurfaceDrapeIndex.h"

#include <algorithm>

#include "RvGeSurface.h"
#include "RvMtGuard.h"
#include "RvMtZeroTable.h"
#include "RvNumericsEngine.h"

namespace {

// Values the point index routine writes, with the room its callers give.
constexpr int kDrapePointIndexValues = 20;

// A boundary chain holds, for every loop, its edges, its first point again and a 0: every border edge
// belongs to one loop of at least one edge, and a face has three edges, so nine entries a face always
// suffice.
int drapeBoundaryCapacity(int faces) { return 9 * faces + 16; }

}  // namespace

RvGeSurfaceDrapeIndex::RvGeSurfaceDrapeIndex(const RvGeSurface& surface)
    : m_pointChanges(surface.GetSurfacePoints().GetChangeCount()),
      m_faceChanges(surface.GetSurfaceFaces().GetChangeCount()) {
  const RvGeSurfacePoints& pts = surface.GetSurfacePoints();
  const RvGeSurfaceFaces& fs = surface.GetSurfaceFaces();
  int n = pts.GetCount(), f = fs.GetCount();
  // The tables number the points in the order the faces first name them (the points no face names
  // after them, in their order): the faces lie in plan much as they are numbered, while a survey's points
  // may come in any order, and every look-up of a face reads its corners. The draping answers from the
  // corners' coordinates and the faces' numbers alone, so the numbering changes no answer. Indexes and
  // links are numbered from 1 (a missing neighbour -1 becomes 0); an index naming no point stays one.
  // The point index's tables, written in full by its routine, hold the numbering meanwhile.
  std::vector<int>& numberOf = m_order;
  std::vector<int>& pointOf = m_rank;
  numberOf.assign(size_t(n), -1);
  pointOf.resize(size_t(n));
  int numbered = 0;
  m_faces.resize(3 * size_t(f));
  m_links.resize(3 * size_t(f));
  // The corners' numbers are asked for some faces ahead: the points lie anywhere in their table.
  constexpr int kAhead = 8;
  for (int j = 0; j < f; ++j) {
    if (j + kAhead < f)
      for (int k = 0; k < 3; ++k) {
        const int v = fs.GetAt(j + kAhead).GetIndex(k);
        if (v >= 0 && v < n) __builtin_prefetch(&numberOf[size_t(v)]);
      }
    const RvGeFace& face = fs.GetAt(j);
    for (int k = 0; k < 3; ++k) {
      const int v = face.GetIndex(k);
      int number = v;
      if (v >= 0 && v < n) {
        if (numberOf[size_t(v)] < 0) {
          numberOf[size_t(v)] = numbered;
          pointOf[size_t(numbered++)] = v;
        }
        number = numberOf[size_t(v)];
      }
      m_faces[3 * size_t(j) + k] = number + 1;
      m_links[3 * size_t(j) + k] = face.GetLink(k) + 1;
    }
  }
  for (int i = 0; i < n; ++i)
    if (numberOf[size_t(i)] < 0) pointOf[size_t(numbered++)] = i;
  m_points.resize(3 * size_t(n));
  for (int i = 0; i < n; ++i) {
    if (i + kAhead < n) __builtin_prefetch(&pts[pointOf[size_t(i + kAhead)]]);
    const RvGePoint3d& q = pts[pointOf[size_t(i)]];
    m_points[3 * size_t(i)] = q.x;
    m_points[3 * size_t(i) + 1] = q.y;
    m_points[3 * size_t(i) + 2] = q.z;
  }

  // The boundary chain with room for any chain; whether it fits a call's capacity is decided per call.
  // The routine writes only the border's entries: the room beyond them takes no pages.
  int capacity = drapeBoundaryCapacity(f);
  RvMtZeroTable<int> border{size_t(capacity)}, pairs{2 * size_t(capacity)};
  m_borderCode = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_J_LIMMI(m_faces.data(), m_links.data(), &f, border.data(), &m_borderCount, &capacity, pairs.data());
  });
  const size_t kept = size_t(std::clamp(m_borderCount, 1, capacity));
  m_border.assign(border.data(), border.data() + kept);

  m_flags.assign(size_t(n), 0);
  m_values.assign(kDrapePointIndexValues, 0.0);
  int per = 3, xAt = 1, yAt = 2, zAt = 3, cap = n;
  m_pointIndexCode = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JI_NDX(m_points.data(), &per, &xAt, &yAt, &zAt, &n, m_flags.data(), m_order.data(), &cap, m_rank.data(),
                     m_values.data());
  });
  // Where the routine fails, its tables hold zeros, not the numbering kept in them meanwhile.
  if (m_pointIndexCode != 0) {
    m_order.assign(size_t(n), 0);
    m_rank.assign(size_t(n), 0);
  }

  m_plan = std::make_unique<rv::engine::DrapeIndex>(m_points.data(), per, xAt, yAt, zAt, n, m_faces.data(), f);
}

bool RvGeSurfaceDrapeIndex::BuiltFrom(const RvGeSurface& surface) const {
  return surface.GetSurfacePoints().GetChangeCount() == m_pointChanges &&
         surface.GetSurfaceFaces().GetChangeCount() == m_faceChanges;
}

bool RvGeSurfaceDrapeIndex::BoundaryFits(int capacity) const { return m_borderCode == 0 && m_borderCount <= capacity; }
