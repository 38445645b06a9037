// Group boundaries of a set of numbers and colour ramps.
#include "rvstGroups.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rvgroups {
enum Method { kEqualIntervals = 0, kEqualCounts = 1, kAboutMean = 2 };

// Ascending by a three-way comparison in which unordered pairs count as greater.
bool lessThan(double a, double b) { return a < b; }

// Places boundaries in pairs around the mean at distances that grow as square roots, in j =
// ceil(groups / 2) steps up to the farthest value. For values from 0 to 10 with mean 4 and 4
// groups, spread is 36, j is 2, and the pairs are -0.24, 8.24 and -2, 10. Trimming then gives 0,
// 8.24, 10, fewer groups than asked for.
void aboutMean(const std::vector<double>& sorted, AcGeDoubleArray& boundaries, int groups) {
  const double lo = sorted.front();
  const double hi = sorted.back();
  double sum = 0.0;
  for (double v : sorted) sum += v;
  const double mean = sum / static_cast<double>(sorted.size());
  const double spread = std::max((lo - mean) * (lo - mean), (hi - mean) * (hi - mean));
  const int j = (groups + 1) / 2;
  std::vector<double> b;
  for (int i = 1; i <= j; ++i) {
    const double r = std::sqrt(i * spread / j);
    b.push_back(mean - r);
    b.push_back(mean + r);
  }
  // Sorting is needed before the trimming, which drops outer boundaries until at most one lies
  // beyond each end; those outermost two are then replaced by the real minimum and maximum.
  std::sort(b.begin(), b.end(), lessThan);
  while (b.size() > 1 && b[1] < lo) b.erase(b.begin());
  while (b.size() > 1 && b[b.size() - 2] > hi) b.pop_back();
  if (b.empty()) return;
  b.front() = lo;
  b.back() = hi;
  for (double v : b) boundaries.append(v);
}

// round(i * n / (count - 1)), n itself as the step for one colour.
int stepOf(int i, int count, double n) {
  // The last index lands on n exactly: for count 3 and n 255 the steps are 0, 128 and 255. A count
  // of 1 would otherwise divide by zero.
  const double step = count > 1 ? n / (count - 1) : n;
  return static_cast<int>(std::floor(i * step + 0.5));
}

// The casts keep only the low eight bits, so callers must stay within 0 to 255.
RvCmColor rgb(int r, int g, int b) {
  RvCmColor c;
  c.setRGB(static_cast<Adesk::UInt8>(r), static_cast<Adesk::UInt8>(g), static_cast<Adesk::UInt8>(b));
  return c;
}

// Takes d from 0 to 1274. The first 127 steps fade (255, 0, 127) to red; after that one channel
// changes at a time, through yellow, green, cyan and blue to (127, 0, 255).
RvCmColor rainbow(int d) {
  const int u = d - 127;
  if (d <= 127) return rgb(255, 0, 127 - d);
  if (u <= 255) return rgb(255, u, 0);
  if (u <= 510) return rgb(510 - u, 255, 0);
  if (u <= 765) return rgb(0, 255, u - 510);
  if (u <= 1020) return rgb(0, 1020 - u, 255);
  return rgb(u - 1020, 0, 255);
}

// The same walk for d from 0 to 320, with every channel held between 63 and 127.
RvCmColor mutedRainbow(int d) {
  const int v = d - 32;
  if (d <= 32) return rgb(127, 63, 95 - d);
  if (v <= 64) return rgb(127, 63 + v, 63);
  if (v <= 128) return rgb(191 - v, 127, 63);
  if (v <= 192) return rgb(63, 127, v - 65);
  if (v <= 256) return rgb(63, 319 - v, 127);
  return rgb(v - 193, 63, 127);
}

// The first half, rounded up, darkens from (0, 191, 255) towards (0, 57, 76). The rest first takes
// green to 0, then blue down to 38. Five colours give d = 0, 90, 179 and then f = 48, 95.
void blues(int count, AcArray<RvCmColor>& colors) {
  const int h = (count + 1) / 2;
  for (int i = 0; i < h; ++i) {
    const int d = stepOf(i, h, 179.0);
    colors.append(rgb(0, static_cast<int>(std::floor((255 - d) * 0.75)), 255 - d));
  }
  const int m = count - h;
  // For a single colour m is 0, so the loop, and the division by m, is skipped.
  for (int i = 1; i <= m; ++i) {
    const int f = static_cast<int>(std::floor(i * 95.0 / m + 0.5));
    colors.append(rgb(0, f > 57 ? 0 : 57 - f, f > 57 ? 133 - f : 76));
  }
}
}  // namespace rvgroups

void rvstCreateGroups(const AcGeDoubleArray& values, AcGeDoubleArray& boundaries, int method, int groups) {
  boundaries.removeAll();
  if (values.isEmpty()) return;
  // A sorted copy, so the caller's values keep their order.
  std::vector<double> sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end(), rvgroups::lessThan);
  const double lo = sorted.front();
  const double hi = sorted.back();
  const int n = static_cast<int>(sorted.size());
  switch (method) {
    case rvgroups::kEqualIntervals:
      boundaries.append(lo);
      // Produces groups + 1 boundaries: 0 to 10 in 4 groups gives 0, 2.5, 5, 7.5, 10.
      for (int i = 1; i <= groups; ++i) boundaries.append(lo + i * (hi - lo) / groups);
      break;
    case rvgroups::kEqualCounts: {
      if (groups < 1) return;
      // At least 1, since a step of 0 would never end the loop when there are more groups than
      // values.
      const int step = std::max(n / groups, 1);
      boundaries.append(sorted.front());
      for (int index = step;; index += step) {
        // Stops once no full step remains, so the last group takes the remainder and the index
        // stays in range. Ten values in 3 groups give the sorted items 0, 3, 6 and the last.
        if (index + step >= n) {
          boundaries.append(sorted.back());
          break;
        }
        boundaries.append(sorted[static_cast<size_t>(index)]);
      }
      break;
    }
    case rvgroups::kAboutMean:
      if (groups >= 1) rvgroups::aboutMean(sorted, boundaries, groups);
      break;
    default: break;
  }
}

bool rvstGetColorPalette(int ramp, int count, AcArray<RvCmColor>& colors) {
  colors.removeAll();
  // The colours are already cleared here, so a failed call leaves an empty array.
  if (count <= 0 || ramp < 0 || ramp > 6) return false;
  if (ramp == 6) {
    rvgroups::blues(count, colors);
    return true;
  }
  for (int i = 0; i < count; ++i) {
    switch (ramp) {
      // The single-hue ramps fade from full strength to black; one colour alone gets full
      // strength.
      case 0: colors.append(rvgroups::rgb(255 - rvgroups::stepOf(i, count, 255.0), 0, 0)); break;
      case 1: colors.append(rvgroups::rgb(0, 255 - rvgroups::stepOf(i, count, 255.0), 0)); break;
      case 2: colors.append(rvgroups::rgb(0, 0, 255 - rvgroups::stepOf(i, count, 255.0))); break;
      case 3: colors.append(rvgroups::rainbow(rvgroups::stepOf(i, count, 1274.0))); break;
      case 4: colors.append(rvgroups::mutedRainbow(rvgroups::stepOf(i, count, 320.0))); break;
      default: {
        // Runs from (76, 19, 0) through (76, 76, 0) at d = 57 to (0, 76, 0) at 133.
        const int d = rvgroups::stepOf(i, count, 133.0);
        colors.append(d <= 57 ? rvgroups::rgb(76, d + 19, 0) : rvgroups::rgb(133 - d, 76, 0));
        break;
      }
    }
  }
  return true;
}
