#pragma once
// How many pieces a curve is drawn or integrated in, when the number follows from stored values (a
// radius, a step, a least count): a damaged or hostile value must neither hang regeneration nor reach a
// float-to-int conversion that overflows.
#include <cmath>
#include <initializer_list>

namespace rvob {

// Enough pieces for any curve a drawing holds; a curve asking for more is drawn with this many.
constexpr int kMaxPieces = 4096;

// `wanted` rounded up and held within least..most; a value that is not a number gives `least`.
inline int boundedCount(double wanted, int least, int most = kMaxPieces) {
  if (!(wanted > least)) return least;
  if (!(wanted < most)) return most;
  return static_cast<int>(std::ceil(wanted));
}

// Whether every value read is a finite number: a stored infinity or NaN is damage.
inline bool allFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace rvob
