#pragma once
// The faces of one surface in plan, bucketed once for laying many polylines on it. RV_JV_PRZZ reads
// and buckets every face of the surface at each call; while a scope of an index lives, the routine
// called on the same thread with exactly the index's tables (the same addresses, point and face
// counts and layout) takes the bucketed faces from the index instead, with the same answer, so that a
// call costs what the polyline's own boxes touch. The owner keeps the tables alive and unchanged while
// the index lives; calls with other tables work as without it.

#include <cstdint>
#include <memory>

#include "RvEngineApi.h"

namespace rv::engine {

class RV_ENGINE_CLASS DrapeIndex {
public:
  // The arguments as RV_JV_PRZZ takes them (layout by value). Tables that the routine would refuse
  // get no index.
  DrapeIndex(const double* points, int perPoint, int xAt, int yAt, int zAt, int pointCount, const int* faces,
             int faceCount) noexcept;
  ~DrapeIndex();
  DrapeIndex(const DrapeIndex&) = delete;
  DrapeIndex& operator=(const DrapeIndex&) = delete;

  // Whether the tables got an index.
  bool indexed() const noexcept;

  // Rows that each of the three output tables of RV_JV_PRZZ can take at most for the polyline table
  // (count rows, end markers included): four for every piece between crossings that the faces met by
  // each segment's plan box can make, two for the end of every polyline. 0 without an index, and for
  // a table without a polyline (which the routine refuses).
  int64_t outputRows(const double* line, int lineCount) const noexcept;

  struct Grid;

  // While it lives, RV_JV_PRZZ on this thread uses the index. Scopes nest: each one ends in the reverse
  // order of its start, as scoped objects do.
  class RV_ENGINE_CLASS Scope {
  public:
    explicit Scope(const DrapeIndex& index) noexcept;
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

  private:
    const Grid* previous_ = nullptr;
    bool active_ = false;
  };

private:
  std::unique_ptr<Grid> grid_;
};

}  // namespace rv::engine
