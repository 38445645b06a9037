#pragma once
// What laying polylines on a surface takes of the surface itself, built once from its points and faces
// and kept beside it until they change: the flat tables handed to the native library (points; face
// indexes and links plus 1), the boundary chain and the point index that the draping call is given, and
// the faces bucketed in plan. A polyline then costs what its own boxes meet, not the whole surface.
#include <cstdint>
#include <memory>
#include <vector>

#include "RvEngineDrapeIndex.h"
#include "RvEngineLargeArray.h"

class RvGeSurface;

class RvGeSurfaceDrapeIndex {
public:
  // Built from the surface as it is now (at least 3 points and 1 face).
  explicit RvGeSurfaceDrapeIndex(const RvGeSurface& surface);
  RvGeSurfaceDrapeIndex(const RvGeSurfaceDrapeIndex&) = delete;
  RvGeSurfaceDrapeIndex& operator=(const RvGeSurfaceDrapeIndex&) = delete;

  // Whether the surface's points and faces are still those it was built from.
  bool BuiltFrom(const RvGeSurface& surface) const;

  // Whether the boundary routine succeeded and its chain fits in a table of `capacity` entries (the
  // routine answers a failure when it would not).
  bool BoundaryFits(int capacity) const;
  // Whether the point index routine succeeded.
  bool PointIndexed() const { return m_pointIndexCode == 0; }

  // The tables by address, as the library takes them; the draping routine only reads them.
  double* Points() { return m_points.data(); }
  int* Faces() { return m_faces.data(); }
  int* Links() { return m_links.data(); }
  int* Border() { return m_border.data(); }
  int BorderCount() const { return m_borderCount; }
  int* Order() { return m_order.data(); }
  int* Rank() { return m_rank.data(); }
  double* Values() { return m_values.data(); }

  const rv::engine::DrapeIndex& Plan() const { return *m_plan; }

private:
  uint64_t m_pointChanges = 0, m_faceChanges = 0;
  // Written in full as they are made, so made without values, on huge pages where large.
  rv::engine::LargeBuffer<double> m_points;
  rv::engine::LargeBuffer<int> m_faces, m_links;
  std::vector<int> m_border;
  int m_borderCount = 0;
  int m_borderCode = -1;
  std::vector<char> m_flags;
  std::vector<int> m_order, m_rank;
  std::vector<double> m_values;
  int m_pointIndexCode = -1;
  std::unique_ptr<rv::engine::DrapeIndex> m_plan;
};
