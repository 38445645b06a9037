#pragma once
// Inputs and the call of the engine's triangulation shared by the benchmarks.

#include "RvNumericsEngine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace rvbench {

// Marks the end of one structure line in the line table.
constexpr double kLineEnd = -999999.0;

inline uint64_t triangleSetDigest(const int* faces, int faceCount);

// A triangulation's face count and rvbench::triangleSetDigest, as recorded from an earlier run.
struct TrianglesMade {
  int faces;
  uint64_t digest;
};

struct Triangulation {
  std::vector<double> points, lines, values = std::vector<double>(20);
  std::vector<char> marks;
  std::vector<int> chain, work1, work2, faces, links, pairs;
  int per = 3, xAt = 1, yAt = 2, zAt = 3, count = 0, cap = 0, lineCount = 0, chainCount = 0, chainCap = 0, workCap = 0,
      faceCount = 0, faceCap = 0;
  double tolerance = 0.00001, option = -1.0;

  Triangulation(const std::vector<double>& xyz, std::vector<double> structure) {
    count = static_cast<int>(xyz.size() / 3);
    cap = count + static_cast<int>(structure.size() / 3) + 1000;
    points.assign(3 * static_cast<size_t>(cap), 0.0);
    std::copy(xyz.begin(), xyz.end(), points.begin());
    lines = std::move(structure);
    lineCount = static_cast<int>(lines.size() / 3);
    lines.resize(lines.size() + 3);
    marks.assign(cap, 0);
    chainCap = lineCount + 100;
    chain.assign(chainCap, 0);
    work1.assign(cap, 0);
    work2.assign(cap, 0);
    workCap = cap;
    faceCap = 2 * cap + 10;
    faces.assign(3 * static_cast<size_t>(faceCap), 0);
    links.assign(3 * static_cast<size_t>(faceCap), 0);
    pairs.assign(2 * static_cast<size_t>(chainCap), 0);
  }

  int run() {
    chainCount = faceCount = 0;
    return RV_JZ_TRI(points.data(), &per, &xAt, &yAt, &zAt, &count, &cap, marks.data(), lines.data(), &lineCount,
                     chain.data(), &chainCount, &chainCap, work1.data(), &workCap, work2.data(), values.data(),
                     &tolerance, &option, faces.data(), links.data(), &faceCount, &faceCap, pairs.data());
  }

  // Whether the last run made exactly the recorded triangles.
  bool made(const TrianglesMade& expected) const {
    return faceCount == expected.faces && triangleSetDigest(faces.data(), faceCount) == expected.digest;
  }
};

inline std::vector<double> randomPoints(int n, unsigned seed) {
  std::mt19937_64 gen(seed);
  std::uniform_real_distribution<double> u(0.0, 10000.0);
  std::vector<double> xyz;
  xyz.reserve(3 * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double x = u(gen), y = u(gen);
    xyz.insert(xyz.end(), {x, y, 100.0 + 20.0 * std::sin(x / 700.0) * std::cos(y / 900.0)});
  }
  return xyz;
}

// A side x side lattice at unit spacing: every cell's four corners are cocircular.
inline std::vector<double> gridPoints(int side) {
  std::vector<double> xyz;
  xyz.reserve(3 * static_cast<size_t>(side) * side);
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j)
      xyz.insert(xyz.end(), {static_cast<double>(i), static_cast<double>(j), 0.01 * ((i * 7 + j * 13) % 50)});
  return xyz;
}

// count short zigzag breaklines of four segments, one per cell of a square layout over [0, 10000]^2,
// none crossing another; the table ends each line with kLineEnd.
inline std::vector<double> zigzagBreaklines(int count) {
  const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  const double cell = 10000.0 / perRow;
  std::vector<double> lines;
  for (int k = 0; k < count; ++k) {
    const double x0 = (k % perRow + 0.2) * cell, y0 = (k / perRow + 0.3) * cell;
    for (int v = 0; v < 5; ++v)
      lines.insert(lines.end(), {x0 + 0.15 * cell * v, y0 + ((v % 2) ? 0.35 * cell : 0.0), 100.0});
    lines.insert(lines.end(), {kLineEnd, kLineEnd, kLineEnd});
  }
  return lines;
}

// A 64-bit mix of one value (the finaliser of splitmix64): nearby inputs give unrelated outputs.
inline uint64_t mix64(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// The triangles of a face table (1-based corners, three per face) as a digest that does not depend on
// how the faces are numbered or where each starts: every face is read from its lowest corner on, in
// its own turn, and the mixes of the faces are summed. Equal digests and counts: the same triangles.
inline uint64_t triangleSetDigest(const int* faces, int faceCount) {
  uint64_t sum = 0;
  for (int f = 0; f < faceCount; ++f) {
    const int* v = faces + 3 * static_cast<size_t>(f);
    const int r = v[0] < v[1] ? (v[0] < v[2] ? 0 : 2) : (v[1] < v[2] ? 1 : 2);
    uint64_t h = 0;
    for (int k = 0; k < 3; ++k) h = mix64(h ^ static_cast<uint32_t>(v[(r + k) % 3]));
    sum += h;
  }
  return sum;
}

// What a contour level was traced into (headed runs, as RV_ISO_2SU writes them): its runs, its points
// and a digest of the points (their bits and the level's number, summed, so not of their order).
struct ContourTally {
  long long runs = 0, points = 0;
  uint64_t digest = 0;

  void add(int levelNumber, const double* items, int written) {
    for (int k = 0; k < written;) {
      const int n = static_cast<int>(items[2 * static_cast<size_t>(k) + 1]);
      ++runs;
      ++k;
      for (int j = 0; j < n && k < written; ++j, ++k) {
        const double* p = items + 2 * static_cast<size_t>(k);
        digest += mix64(mix64(std::bit_cast<uint64_t>(p[0]) ^ static_cast<uint64_t>(levelNumber)) ^
                        std::bit_cast<uint64_t>(p[1]));
        ++points;
      }
    }
  }
  bool operator==(const ContourTally&) const = default;
};

}  // namespace rvbench
