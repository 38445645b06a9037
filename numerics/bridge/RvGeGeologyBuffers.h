#pragma once
// Flat buffers of the geology and alignment routines: zero-filled, N records each (more when an input is
// longer, so that a long input never runs past its buffer), filled from host arrays and read back into
// them. Every count the engine returns is clamped to its buffer before it is read.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "RvGeGeology.h"

namespace rvgeo {

// N = 2 x (sum of the counts) + 1000, computed without overflow.
inline int capacity(std::initializer_list<int64_t> counts) {
  int64_t sum = 0;
  for (int64_t c : counts) sum += std::max<int64_t>(c, 0);
  return static_cast<int>(std::min<int64_t>(2 * sum + 1000, INT_MAX / 8));
}

template <class T>
int len(const AcArray<T>& a) {
  return static_cast<int>(a.length());
}

template <class V>
std::vector<V> zeros(int records, int perRecord) {
  return std::vector<V>(static_cast<size_t>(std::max(records, 0)) * static_cast<size_t>(perRecord), V{});
}

inline int roomFor(int n, int count) { return std::max(n, count); }

// True when every number (by its absolute value) lies within 0..count: the point numbers of edges and
// lists, which routines without a point count read from their buffers.
inline bool within(const AcArray<int>& numbers, int count) {
  for (int i = 0; i < len(numbers); ++i) {
    if (numbers[i] < -count || numbers[i] > count) return false;
  }
  return true;
}

// True when every range lies within 1..count.
inline bool within(const AcArray<ContentsList>& ranges, int count) {
  for (int i = 0; i < len(ranges); ++i) {
    if (ranges[i].first < 1 || ranges[i].last < 1 || ranges[i].first > count || ranges[i].last > count) return false;
  }
  return true;
}

inline std::vector<double> points2(const AcArray<AcGePoint2d>& a, int n) {
  auto buf = zeros<double>(roomFor(n, len(a)), 2);
  for (int i = 0; i < len(a); ++i) {
    buf[2 * static_cast<size_t>(i)] = a[i].x;
    buf[2 * static_cast<size_t>(i) + 1] = a[i].y;
  }
  return buf;
}

inline std::vector<double> points3(const AcArray<AcGePoint3d>& a, int n) {
  auto buf = zeros<double>(roomFor(n, len(a)), 3);
  for (int i = 0; i < len(a); ++i) {
    buf[3 * static_cast<size_t>(i)] = a[i].x;
    buf[3 * static_cast<size_t>(i) + 1] = a[i].y;
    buf[3 * static_cast<size_t>(i) + 2] = a[i].z;
  }
  return buf;
}

inline std::vector<int> ints(const AcArray<int>& a, int n) {
  auto buf = zeros<int>(roomFor(n, len(a)), 1);
  for (int i = 0; i < len(a); ++i) buf[static_cast<size_t>(i)] = a[i];
  return buf;
}

inline std::vector<int> adjectives(const AcArray<DescriptiveAdjectives>& a, int n) {
  auto buf = zeros<int>(roomFor(n, len(a)), 5);
  for (int i = 0; i < len(a); ++i) {
    int* r = buf.data() + 5 * static_cast<size_t>(i);
    r[0] = a[i].boreholeNumber;
    r[1] = a[i].tagA;
    r[2] = a[i].contactElements;
    r[3] = a[i].tagB;
    r[4] = a[i].tagC;
  }
  return buf;
}

inline std::vector<int> contents(const AcArray<ContentsList>& a, int n) {
  auto buf = zeros<int>(roomFor(n, len(a)), 3);
  for (int i = 0; i < len(a); ++i) {
    int* r = buf.data() + 3 * static_cast<size_t>(i);
    r[0] = a[i].key;
    r[1] = a[i].first;
    r[2] = a[i].last;
  }
  return buf;
}

// Edge records for every start; an end array shorter than the starts gives 0 for the missing ends.
inline std::vector<int> edges(const AcArray<int>& starts, const AcArray<int>& ends, int n) {
  auto buf = zeros<int>(roomFor(n, len(starts)), 2);
  for (int i = 0; i < len(starts); ++i) {
    buf[2 * static_cast<size_t>(i)] = starts[i];
    buf[2 * static_cast<size_t>(i) + 1] = i < len(ends) ? ends[i] : 0;
  }
  return buf;
}

// Point-pair records (first.x, first.y, second.x, second.y) for every first point.
inline std::vector<double> pairs(const AcArray<AcGePoint2d>& first, const AcArray<AcGePoint2d>& second, int n) {
  auto buf = zeros<double>(roomFor(n, len(first)), 4);
  for (int i = 0; i < len(first); ++i) {
    double* r = buf.data() + 4 * static_cast<size_t>(i);
    r[0] = first[i].x;
    r[1] = first[i].y;
    if (i < len(second)) {
      r[2] = second[i].x;
      r[3] = second[i].y;
    }
  }
  return buf;
}

// Tags of the pairs: one int per first point.
inline std::vector<int> pairTags(const AcArray<int>& tags, int firstCount, int n) {
  auto buf = zeros<int>(roomFor(n, std::max(firstCount, len(tags))), 1);
  for (int i = 0; i < firstCount && i < len(tags); ++i) buf[static_cast<size_t>(i)] = tags[i];
  return buf;
}

template <class V>
int clampCount(const std::vector<V>& buf, int perRecord, int count) {
  return std::clamp(count, 0, static_cast<int>(buf.size() / static_cast<size_t>(perRecord)));
}

inline void setPoints2(AcArray<AcGePoint2d>& out, const std::vector<double>& buf, int count) {
  count = clampCount(buf, 2, count);
  out.setLogicalLength(0);
  for (int i = 0; i < count; ++i)
    out.append(AcGePoint2d(buf[2 * static_cast<size_t>(i)], buf[2 * static_cast<size_t>(i) + 1]));
}

inline void setPoints3(AcArray<AcGePoint3d>& out, const std::vector<double>& buf, int count) {
  count = clampCount(buf, 3, count);
  out.setLogicalLength(0);
  for (int i = 0; i < count; ++i) {
    const double* r = buf.data() + 3 * static_cast<size_t>(i);
    out.append(AcGePoint3d(r[0], r[1], r[2]));
  }
}

inline void setInts(AcArray<int>& out, const std::vector<int>& buf, int count, int perRecord = 1, int field = 0) {
  count = clampCount(buf, perRecord, count);
  out.setLogicalLength(0);
  for (int i = 0; i < count; ++i)
    out.append(buf[static_cast<size_t>(perRecord) * static_cast<size_t>(i) + static_cast<size_t>(field)]);
}

inline void setAdjectives(AcArray<DescriptiveAdjectives>& out, const std::vector<int>& buf, int count) {
  count = clampCount(buf, 5, count);
  out.setLogicalLength(0);
  for (int i = 0; i < count; ++i) {
    const int* r = buf.data() + 5 * static_cast<size_t>(i);
    out.append(DescriptiveAdjectives{r[0], r[1], r[2], r[3], r[4]});
  }
}

inline void setContents(AcArray<ContentsList>& out, const std::vector<int>& buf, int count) {
  count = clampCount(buf, 3, count);
  out.setLogicalLength(0);
  for (int i = 0; i < count; ++i) {
    const int* r = buf.data() + 3 * static_cast<size_t>(i);
    out.append(ContentsList{r[0], r[1], r[2]});
  }
}

inline void setEdges(AcArray<int>& starts, AcArray<int>& ends, const std::vector<int>& buf, int count) {
  setInts(starts, buf, count, 2, 0);
  setInts(ends, buf, count, 2, 1);
}

inline void setPairs(AcArray<AcGePoint2d>& first, AcArray<AcGePoint2d>& second, AcArray<int>& tags,
                     const std::vector<double>& buf, const std::vector<int>& tagBuf, int count) {
  count = std::min(clampCount(buf, 4, count), clampCount(tagBuf, 1, count));
  first.setLogicalLength(0);
  second.setLogicalLength(0);
  tags.setLogicalLength(0);
  for (int i = 0; i < count; ++i) {
    const double* r = buf.data() + 4 * static_cast<size_t>(i);
    first.append(AcGePoint2d(r[0], r[1]));
    second.append(AcGePoint2d(r[2], r[3]));
    tags.append(tagBuf[static_cast<size_t>(i)]);
  }
}

}  // namespace rvgeo
