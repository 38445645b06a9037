#pragma once
// A series of contour levels traced on one surface. While an object of this class lives, the contour
// routines (RV_ISO_2SD, RV_ISO_2SU) called on the same thread with exactly these tables visit only the
// triangles whose elevation range holds the level, through an index built once by the constructor,
// instead of passing over the whole surface for every level. The caller keeps the tables alive and
// unchanged while the object lives; calls with other tables trace as without it. Objects of this
// class nest: each one ends in the reverse order of its start, as scoped objects do.

#include <memory>

#include "RvEngineApi.h"

namespace rv::engine {

class RV_ENGINE_CLASS ContourSeries {
public:
  // The arguments as the contour routines take them (layout by value). Tables that the routines
  // would refuse, or that hold an elevation that is not finite, get no index.
  ContourSeries(const double* points, int perPoint, int xAt, int yAt, int zAt, const int* faces, const int* links,
                int faceCount) noexcept;
  ~ContourSeries();
  ContourSeries(const ContourSeries&) = delete;
  ContourSeries& operator=(const ContourSeries&) = delete;

  // Whether the tables got an index (otherwise the routines trace as without the series).
  bool indexed() const noexcept;

  struct Index;

private:
  std::unique_ptr<Index> index_;
  Index* previous_ = nullptr;
};

}  // namespace rv::engine
