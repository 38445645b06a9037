// Contours of a triangulated surface: per-triangle level segments, traced contour polylines, and the
// point index that the tracing takes its coincidence tolerance from.

#include "RvEngineContourSeries.h"
#include "RvEngineSurface.h"
#include "RvEngineLargeArray.h"
#include "RvSurfaceTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

using namespace rv::engine;

namespace {

// Level steps below this make no progress at six decimals and are refused.
constexpr double kMinStep = 0.0000005;

constexpr double kClosedCode = -999998.0;
constexpr double kOpenCode = -999997.0;

// A vertex at the level counts as above it, so that every triangle crosses a level in zero or two
// edges and neighbouring triangles agree on the crossing of their common edge.
inline bool above(double z, double level) { return z >= level; }

}  // namespace

// The working types of the tracing, named apart because the series' index keeps some of them.
namespace rv::engine::contour_tracing {

// A point where a level crosses an edge.
struct Crossing {
  double x, y;
};

// The tables that a level is traced on.
struct TracedTables {
  const double* points;
  Layout layout;
  const int* faces;
  const int* links;

  const double* point(int v) const { return points + static_cast<long long>(v - 1) * layout.per; }
};

// A face that the level crosses, with all that linking and walking its runs reads: the tracing first
// gathers these from the tables, where at a million faces nearly every face is a miss of the caches,
// in a loop whose loads do not wait on each other, and then walks the runs on the gathered faces only.
struct CrossedFace {
  int face;
  // The faces across the down and the up edge, first as linked (-1: none), then as their places
  // among the crossed faces (-1: none, not crossed, or not sharing the edge with this face).
  int down, up;
  // The corners (vertex numbers) that the down and the up edge go from and to.
  int downFrom, downTo, upFrom, upTo;
  // While linking: the face across the up edge as linked, kept while `up` waits for its place.
  int upLink;
  Crossing downAt, upAt;
};

// The places of the crossed faces by face number: open addressing with linear probing over a table at
// least twice as large as the crossed faces, small enough to stay in the caches.
class CrossedPlaces {
public:
  void reset(size_t count) {
    size_t size = 16;
    bits_ = 4;
    while (size < 2 * count) {
      size *= 2;
      ++bits_;
    }
    slots_.assign(size, Slot{-1, -1});
  }
  void add(int face, int place) {
    for (size_t s = slot(face);; s = (s + 1) & (slots_.size() - 1))
      if (slots_[s].face < 0) {
        slots_[s] = {face, place};
        return;
      }
  }
  // The place of the face, or -1 when it is not among the crossed faces.
  int find(int face) const {
    for (size_t s = slot(face);; s = (s + 1) & (slots_.size() - 1)) {
      if (slots_[s].face == face) return slots_[s].place;
      if (slots_[s].face < 0) return -1;
    }
  }

private:
  struct Slot {
    int face, place;
  };
  size_t slot(int face) const { return (static_cast<uint32_t>(face) * 0x9E3779B1u) >> (32 - bits_); }
  std::vector<Slot> slots_;
  int bits_ = 4;
};

// What tracing a level needs besides the tables, kept from one level to the next of a series.
struct TraceScratch {
  // The faces of a level's band whose elevation range may hold the level.
  std::vector<int32_t> candidates;
  std::vector<CrossedFace> crossed;
  CrossedPlaces places;
  std::vector<unsigned char> done;
  std::vector<Crossing> run, back, clean;
};

}  // namespace rv::engine::contour_tracing

using namespace rv::engine::contour_tracing;

namespace {

// Crossing of edge (p, q) with the level, computed from the lower-numbered end so that both faces of an
// edge get the same bits.
Crossing cross(int ip, double px, double py, double pz, int iq, double qx, double qy, double qz, double level) {
  if (iq < ip) {
    std::swap(px, qx);
    std::swap(py, qy);
    std::swap(pz, qz);
  }
  const double t = (level - pz) / (qz - pz);
  return {px + t * (qx - px), py + t * (qy - py)};
}

bool validStep(const double* step) { return step && std::isfinite(*step) && *step >= kMinStep; }

}  // namespace

RV_ENGINE_API int RV_ISO_TRZ(double* ux, double* uy, double* uz, double* vx, double* vy, double* vz, double* wx,
                             double* wy, double* wz, double* step, int* segmentCount, double* segments,
                             int* segmentCap) {
  return guarded([&] {
    if (!ux || !uy || !uz || !vx || !vy || !vz || !wx || !wy || !wz || !segmentCount || !segments || !segmentCap ||
        !validStep(step))
      return int(kBadArgs);
    const double x[3] = {*ux, *vx, *wx}, y[3] = {*uy, *vy, *wy}, z[3] = {*uz, *vz, *wz};
    for (int i = 0; i < 3; ++i)
      if (!std::isfinite(x[i]) || !std::isfinite(y[i]) || !std::isfinite(z[i])) return int(kBadArgs);
    *segmentCount = 0;
    const double zmin = std::min({z[0], z[1], z[2]}), zmax = std::max({z[0], z[1], z[2]});
    const double first = std::ceil(zmin / *step), last = std::floor(zmax / *step);
    if (last - first + 1 > *segmentCap) return int(kCapacity);
    int count = 0;
    for (double k = first; k <= last; k += 1.0) {
      const double level = k * *step;
      Crossing pts[2];
      int found = 0;
      for (int e = 0; e < 3 && found < 2; ++e) {
        const int a = e, b = (e + 1) % 3;
        if (above(z[a], level) == above(z[b], level)) continue;
        pts[found++] = cross(a, x[a], y[a], z[a], b, x[b], y[b], z[b], level);
      }
      if (found < 2 || (pts[0].x == pts[1].x && pts[0].y == pts[1].y)) continue;
      double* s = segments + 6 * count++;
      s[0] = pts[0].x;
      s[1] = pts[0].y;
      s[2] = level;
      s[3] = pts[1].x;
      s[4] = pts[1].y;
      s[5] = level;
    }
    *segmentCount = count;
    return int(kOk);
  });
}

// The tables of one contour call.
struct rv::engine::ContourSeries::Index {
  const double* points = nullptr;
  Layout layout;
  const int* faces = nullptr;
  const int* links = nullptr;
  int faceCount = 0;
  // Faces by elevation band: band b holds, in ascending order, every face whose [lowest, highest]
  // corner elevation meets [bottom + b * width, bottom + (b + 1) * width]. The bands lie one after
  // the other in `members`, band b from bandStart[b]; the arrays are filled once, by a counting sort,
  // on huge pages where the system has them (a fresh ordinary page costs more than the faces on it).
  double bottom = 0.0, width = 1.0, perWidth = 1.0;
  int bands = 1;
  std::vector<uint32_t> bandStart;
  LargeVector<int32_t> members;
  // Beside each member, its face's lowest and highest corner elevation as steps of its band
  // (stepInBand, the low byte the lowest): a level whose step lies outside them misses the face,
  // which the tracing then passes over without reading the tables.
  LargeVector<uint16_t> memberSteps;
  // The working arrays of the levels traced, kept from one level to the next.
  TraceScratch scratch;

  bool matches(const double* p, const Layout& l, const int* f, const int* k, int count) const {
    return p == points && f == faces && k == links && count == faceCount && l.per == layout.per && l.x == layout.x &&
           l.y == layout.y && l.z == layout.z;
  }
  // The elevation in band widths above the bottom; monotone in the elevation (each rounding keeps the
  // order).
  double offsetOf(double z) const { return (z - bottom) * perWidth; }
  // Monotone in the elevation, so a level between a face's lowest and highest corner falls in a band
  // between theirs.
  int bandOf(double z) const {
    // Truncation is the floor for the positive offsets; the clamps keep levels outside the surface
    // in the end bands.
    // Clamped without branches (not a number: the bottom band); the faces come in no order of height.
    const double b = offsetOf(z), low = b > 0.0 ? b : 0.0, top = static_cast<double>(bands - 1);
    return static_cast<int>(low < top ? low : top);
  }
  // The step in band b of an elevation's offset, of 256 steps across the band, those below and above
  // the band in the end steps. Monotone in the elevation as offsetOf is, so a face whose range [low,
  // high] holds a level has steps with stepInBand(low) <= stepInBand(level) <= stepInBand(high): the
  // test never drops a face that the level crosses.
  static unsigned stepInBand(double offset, int b) {
    const double s = (offset - b) * 256.0, low = s > 0.0 ? s : 0.0;
    return static_cast<unsigned>(low < 255.0 ? low : 255.0);
  }
};

namespace {

using SeriesIndex = rv::engine::ContourSeries::Index;

// The series index the tracing of the current level uses. The library's callers trace on one thread; a
// thread_local of a library that the host may unload does not outlive the unloading well (the leak check
// at exit still walks its storage), so this is a plain static.
SeriesIndex* activeSeries = nullptr;

// The checks that the tracing makes on the faces and links before it trusts them.
bool facesAndLinksValid(const int* faces, const int* links, int f) {
  for (long long i = 0; i < 3LL * f; ++i)
    if (faces[i] < 1 || links[i] < 0 || links[i] > f) return false;
  return true;
}

// The lowest and highest corner elevation of face j.
struct FaceRange {
  double low, high;
};

// The corner elevations of face j.
struct FaceCorners {
  double a, b, c;
  FaceRange range() const { return {std::min({a, b, c}), std::max({a, b, c})}; }
  bool finite() const { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }
};

FaceCorners faceCorners(const SeriesIndex& ix, int j) {
  const int* v = ix.faces + 3LL * j;
  return {ix.layout.Z(ix.points, v[0] - 1), ix.layout.Z(ix.points, v[1] - 1), ix.layout.Z(ix.points, v[2] - 1)};
}

// Faces that the band layout is chosen from: enough for the mean range, few enough to cost nothing
// beside the pass that sorts every face into its bands.
constexpr int kBandSample = 1 << 12;

// Sets the band layout from an even sample of the faces. Only the balance of the bands depends on
// the sample: a face outside the sampled elevations falls in an end band, where levels outside them
// look too. Faces with a corner that is not finite are left out here; the sort refuses them.
void chooseBands(SeriesIndex& ix) {
  const int f = ix.faceCount;
  const int stride = std::max(1, f / kBandSample);
  double bottom = 0.0, top = 0.0, spans = 0.0;
  int sampled = 0;
  for (int j = 0; j < f; j += stride) {
    const FaceCorners corners = faceCorners(ix, j);
    if (!corners.finite()) continue;
    const FaceRange r = corners.range();
    bottom = sampled == 0 ? r.low : std::min(bottom, r.low);
    top = sampled++ == 0 ? r.high : std::max(top, r.high);
    spans += r.high - r.low;
  }
  // Bands as wide as a face's mean elevation range (or wider) keep each face in a few bands and a
  // band to about the faces that a level through it crosses.
  const double range = top - bottom, meanSpan = sampled > 0 ? spans / sampled : 0.0;
  ix.bottom = bottom;
  ix.bands = 1;
  if (range > 0.0 && meanSpan > 0.0)
    ix.bands = static_cast<int>(std::clamp(std::floor(range / meanSpan), 1.0, static_cast<double>(std::max(f, 1))));
  ix.width = range > 0.0 ? range / ix.bands : 1.0;
  ix.perWidth = 1.0 / ix.width;
}

// Fills the bands of an index whose tables are set; false when an elevation is not finite.
bool buildBands(SeriesIndex& ix) {
  chooseBands(ix);
  const int f = ix.faceCount;
  // First and last band of every face, and its lowest elevation's step in the first and highest's in
  // the last (in the bands between, the face spans the whole band), kept for the second pass of the
  // counting sort.
  LargeVector<uint32_t> first(static_cast<size_t>(f)), last(static_cast<size_t>(f));
  LargeVector<uint16_t> endSteps(static_cast<size_t>(f));
  // Faces whose bands begin at b and faces whose bands end before b: a band holds the faces begun
  // at or before it less those ended.
  std::vector<uint32_t> begun(static_cast<size_t>(ix.bands) + 1, 0), ended(static_cast<size_t>(ix.bands) + 1, 0);
  constexpr int kCornersAhead = 16;
  for (int j = 0; j < f; ++j) {
    // The corners' elevations asked ahead (written out here for the reason gatherCrossed gives).
    if (j < f - kCornersAhead) {
      const int* w = ix.faces + 3LL * (j + kCornersAhead);
      const double* z = ix.points + ix.layout.z;
      const long long per = ix.layout.per;
      __builtin_prefetch(z + (w[0] - 1) * per);
      __builtin_prefetch(z + (w[1] - 1) * per);
      __builtin_prefetch(z + (w[2] - 1) * per);
    }
    const FaceCorners corners = faceCorners(ix, j);
    if (!corners.finite()) return false;
    const FaceRange r = corners.range();
    const double low = ix.offsetOf(r.low), high = ix.offsetOf(r.high);
    const int b = ix.bandOf(r.low), e = ix.bandOf(r.high);
    first[j] = static_cast<uint32_t>(b);
    last[j] = static_cast<uint32_t>(e);
    endSteps[j] = static_cast<uint16_t>(SeriesIndex::stepInBand(low, b) | SeriesIndex::stepInBand(high, e) << 8);
    ++begun[b];
    ++ended[e + 1];
  }
  ix.bandStart.assign(static_cast<size_t>(ix.bands) + 1, 0);
  for (uint32_t b = 0, open = 0; b < static_cast<uint32_t>(ix.bands); ++b) {
    open += begun[b] - ended[b];
    ix.bandStart[b + 1] = ix.bandStart[b] + open;
  }
  ix.members.resize(ix.bandStart[ix.bands]);
  ix.memberSteps.resize(ix.bandStart[ix.bands]);
  std::vector<uint32_t> next(ix.bandStart.begin(), ix.bandStart.end() - 1);
  for (int j = 0; j < f; ++j) {
    const uint32_t b = first[j], e = last[j];
    // Between its first and last band a face reaches below and above each band.
    const unsigned low = endSteps[j] & 0xFFu, high = endSteps[j] >> 8;
    for (uint32_t k = b; k <= e; ++k) {
      const uint32_t at = next[k]++;
      ix.members[at] = j;
      ix.memberSteps[at] = static_cast<uint16_t>((k == b ? low : 0u) | (k == e ? high : 255u) << 8);
    }
  }
  return true;
}

// Loads ahead of the gathering loop: a candidate's corner numbers this many candidates ahead, its
// corners' coordinates half as many.
constexpr int kGatherAhead = 32;

// Candidates sorted at a time into crossed and missed faces before the crossed ones are read: a chunk
// whose faces and points stay in the first-level cache between the two passes.
constexpr int kGatherChunk = 32;

// The edges of a crossed face by the corners at or above the level (bit k: corner k): edge k goes from
// corner k to corner k + 1 and is "down" when it leaves the high side. A crossed face has one of each.
struct EdgesBySides {
  int8_t down[8], up[8];
  constexpr EdgesBySides() : down{}, up{} {
    for (unsigned s = 0; s < 8; ++s)
      for (int k = 0; k < 3; ++k) {
        const bool from = (s >> k & 1) != 0, to = (s >> ((k + 1) % 3) & 1) != 0;
        if (from && !to) down[s] = static_cast<int8_t>(k);
        if (!from && to) up[s] = static_cast<int8_t>(k);
      }
  }
};
constexpr EdgesBySides kEdges;

// The corner after corner k of a face.
constexpr int kNextCorner[3] = {1, 2, 0};

// Marks the up step of a crossed face while its place waits to be looked up.
constexpr int kUnlinked = -2;

// Gathers, in their order, the faces among `count` candidates (face numbers faceAt(0) ..) that level L
// crosses, with their places listed in `places`, and returns how many there are. Whether a candidate is
// crossed is as good as random to the branch predictor, so each chunk of candidates is first sorted
// without branches, and only the crossed ones are read further.
template <class FaceAt>
int gatherCrossed(const TracedTables& s, double L, int count, FaceAt faceAt, std::vector<CrossedFace>& out,
                  CrossedPlaces& places) {
  if (out.size() < static_cast<size_t>(count)) out.resize(static_cast<size_t>(count));
  CrossedFace* crossedFaces = out.data();
  const Layout& l = s.layout;
  const long long per = l.per;
  // Each coordinate read from its own base: a corner's row is worked out once.
  const double *xs = s.points + l.x, *ys = s.points + l.y, *zs = s.points + l.z;
  const int first = std::min({l.x, l.y, l.z}), last = std::max({l.x, l.y, l.z});
  // The crossing of the edge between the corners at rows ra and rb (vertex numbers a and b), from the
  // lower-numbered one as cross() takes it. Which one that is, is as good as random: the rows are
  // chosen by a mask, not a branch.
  auto crossingOf = [&](int a, long long ra, int b, long long rb) {
    const long long swap = -static_cast<long long>(b < a);
    const long long lo = (rb & swap) | (ra & ~swap), hi = ra ^ rb ^ lo;
    const double pz = zs[lo];
    const double t = (L - pz) / (zs[hi] - pz);
    const double px = xs[lo], py = ys[lo];
    return Crossing{px + t * (xs[hi] - px), py + t * (ys[hi] - py)};
  };
  int n = 0;
  int crossed[kGatherChunk];
  unsigned crossedSides[kGatherChunk];
  long long rows[kGatherChunk][3];
  for (int chunk = 0; chunk < count; chunk += kGatherChunk) {
    const int end = std::min(count, chunk + kGatherChunk);
    int m = 0;
    for (int i = chunk; i < end; ++i) {
      if (i < count - kGatherAhead) {
        const long long j = faceAt(i + kGatherAhead);
        __builtin_prefetch(s.faces + 3 * j);
        __builtin_prefetch(s.faces + 3 * j + 2);
        __builtin_prefetch(s.links + 3 * j);
        __builtin_prefetch(s.links + 3 * j + 2);
      }
      // Written out here: a prefetch in a helper function of its own is found free of effects, and
      // the compiler drops the call.
      if (i < count - kGatherAhead / 2) {
        const int* w = s.faces + 3LL * faceAt(i + kGatherAhead / 2);
        for (int k = 0; k < 3; ++k) {
          const double* p = s.points + (w[k] - 1) * per;
          __builtin_prefetch(p + first);
          __builtin_prefetch(p + last);
        }
      }
      const int j = faceAt(i);
      const int* v = s.faces + 3LL * j;
      const long long r0 = (v[0] - 1) * per, r1 = (v[1] - 1) * per, r2 = (v[2] - 1) * per;
      // Bit k is set when corner k is at or above the level (0 and 7: the level misses the face).
      const unsigned sides = (above(zs[r0], L) ? 1u : 0u) | (above(zs[r1], L) ? 2u : 0u) | (above(zs[r2], L) ? 4u : 0u);
      crossed[m] = j;
      crossedSides[m] = sides;
      rows[m][0] = r0;
      rows[m][1] = r1;
      rows[m][2] = r2;
      m += sides != 0 && sides != 7 ? 1 : 0;
    }
    for (int q = 0; q < m; ++q) {
      const int j = crossed[q];
      const int* v = s.faces + 3LL * j;
      const int* k = s.links + 3LL * j;
      const int down = kEdges.down[crossedSides[q]], up = kEdges.up[crossedSides[q]];
      const int downEnd = kNextCorner[down], upEnd = kNextCorner[up];
      CrossedFace& c = crossedFaces[n];
      c.face = j;
      c.downFrom = v[down];
      c.downTo = v[downEnd];
      c.upFrom = v[up];
      c.upTo = v[upEnd];
      c.downAt = crossingOf(c.downFrom, rows[q][down], c.downTo, rows[q][downEnd]);
      c.upAt = crossingOf(c.upFrom, rows[q][up], c.upTo, rows[q][upEnd]);
      c.down = k[down] - 1;
      c.upLink = k[up] - 1;
      c.up = c.upLink < 0 ? -1 : kUnlinked;
      ++n;
    }
  }
  places.reset(static_cast<size_t>(n));
  for (int p = 0; p < n; ++p) places.add(crossedFaces[p].face, p);
  return n;
}

// Replaces the linked faces of the n crossed faces by their places: a run steps only to a crossed face
// that has the edge it leaves by, reversed.
void linkCrossed(CrossedFace* crossed, int n, const CrossedPlaces& places) {
  // The edge from a to b leaves the high side, so the crossed face across it has it, reversed, as
  // its one up edge; and the other way round for an up edge. A down step found also settles the
  // up step back when that face links back: the lookup and the check would be the same, so most up
  // steps need no lookup of their own.
  for (int p = 0; p < n; ++p) {
    CrossedFace& c = crossed[p];
    const int next = c.down < 0 ? -1 : places.find(c.down);
    const bool shared = next >= 0 && crossed[next].upFrom == c.downTo && crossed[next].upTo == c.downFrom;
    c.down = shared ? next : -1;
    if (shared && crossed[next].upLink == c.face) crossed[next].up = p;
  }
  for (int p = 0; p < n; ++p) {
    CrossedFace& c = crossed[p];
    if (c.up != kUnlinked) continue;
    const int previous = places.find(c.upLink);
    c.up =
        previous >= 0 && crossed[previous].downFrom == c.upTo && crossed[previous].downTo == c.upFrom ? previous : -1;
  }
}

// Walks the runs of the n linked crossed faces, starting each at the first face not yet walked, and writes
// them as headed runs.
int walkRuns(const CrossedFace* crossed, int n, double tol, TraceScratch& w, double* items, int itemCap) {
  w.done.assign(static_cast<size_t>(n), 0);
  unsigned char* done = w.done.data();
  // A run's forward part crosses each face's down edge at most once, its backward part each up edge,
  // and the two share only the first face.
  if (w.run.size() < static_cast<size_t>(n)) w.run.resize(static_cast<size_t>(n));
  if (w.back.size() < static_cast<size_t>(n)) w.back.resize(static_cast<size_t>(n));
  if (w.clean.size() < 2 * static_cast<size_t>(n)) w.clean.resize(2 * static_cast<size_t>(n));
  Crossing *run = w.run.data(), *back = w.back.data(), *clean = w.clean.data();
  int written = 0;
  for (int start = 0; start < n; ++start) {
    if (done[start]) continue;
    int forward = 0, backward = 0;
    bool closed = false;
    // Forward through the down edges: higher ground stays on the right.
    int p = start;
    while (true) {
      done[p] = 1;
      run[forward++] = crossed[p].downAt;
      const int g = crossed[p].down;
      if (g == start) {
        closed = true;
        break;
      }
      if (g < 0 || done[g]) break;
      p = g;
    }
    if (!closed) {
      // Backward through the up edges, to the other end of the open contour.
      p = start;
      while (true) {
        back[backward++] = crossed[p].upAt;
        const int g = crossed[p].up;
        if (g < 0 || done[g]) break;
        done[g] = 1;
        p = g;
      }
    }
    // The backward part reversed, then the forward part. A level through a vertex gives the vertex
    // twice in a row: keep it once.
    int kept = 0;
    auto keep = [&](const Crossing& c) {
      if (kept == 0 || std::fabs(clean[kept - 1].x - c.x) > tol || std::fabs(clean[kept - 1].y - c.y) > tol)
        clean[kept++] = c;
    };
    for (int i = backward - 1; i >= 0; --i) keep(back[i]);
    for (int i = 0; i < forward; ++i) keep(run[i]);
    if (closed && kept > 1 && std::fabs(clean[kept - 1].x - clean[0].x) <= tol &&
        std::fabs(clean[kept - 1].y - clean[0].y) <= tol)
      --kept;
    if (kept < 2 || (closed && kept < 3)) continue;
    const int need = 1 + kept;
    if (written + need > itemCap) return kCapacity;
    items[2 * written] = closed ? kClosedCode : kOpenCode;
    items[2 * written + 1] = static_cast<double>(kept);
    ++written;
    for (int i = 0; i < kept; ++i) {
      items[2 * written] = clean[i].x;
      items[2 * written + 1] = clean[i].y;
      ++written;
    }
  }
  return written;
}

// Traces the contours of level L through the crossed faces among `count` candidates in ascending
// order (face numbers faceAt(0) ..), and writes them as headed runs.
template <class FaceAt>
int traceRuns(const TracedTables& s, double L, double tol, int count, FaceAt faceAt, TraceScratch& w, double* items,
              int itemCap) {
  const int n = gatherCrossed(s, L, count, faceAt, w.crossed, w.places);
  linkCrossed(w.crossed.data(), n, w.places);
  return walkRuns(w.crossed.data(), n, tol, w, items, itemCap);
}

// Traces the contours of one level through the face links and writes them as headed runs.
int traceLevel(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, double* level, double* indexValue,
               int* faces, int* links, int* faceCount, double* items, int* itemCap) {
  Layout layout;
  if (!points || !level || !indexValue || !faces || !links || !faceCount || !items || !itemCap ||
      !readLayout(perPoint, xAt, yAt, zAt, layout) || layout.z < 0 || !std::isfinite(*level))
    return kBadArgs;
  const int f = *faceCount;
  if (f < 0 || *itemCap < 0) return kBadArgs;
  const double L = *level;
  const double tol = std::isfinite(*indexValue) && *indexValue > 0.0 ? *indexValue : 0.0;
  const TracedTables s{points, layout, faces, links};
  SeriesIndex* ix = activeSeries;
  if (ix && ix->matches(points, layout, faces, links, f)) {
    // The series checked the faces and links when it built its index.
    const int b = ix->bandOf(L);
    const int32_t* band = ix->members.data() + ix->bandStart[b];
    const uint16_t* steps = ix->memberSteps.data() + ix->bandStart[b];
    const int count = static_cast<int>(ix->bandStart[b + 1] - ix->bandStart[b]);
    // The band's faces whose steps hold the level's, kept without branches (about half of them).
    const unsigned step = SeriesIndex::stepInBand(ix->offsetOf(L), b);
    std::vector<int32_t>& candidates = ix->scratch.candidates;
    candidates.resize(static_cast<size_t>(count));
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      candidates[kept] = band[i];
      // low <= step <= high, as one unsigned comparison (high >= low).
      const unsigned low = steps[i] & 0xFFu, high = steps[i] >> 8u;
      kept += step - low <= high - low ? 1 : 0;
    }
    const int32_t* held = candidates.data();
    return traceRuns(
        s, L, tol, kept, [held](int i) { return held[i]; }, ix->scratch, items, *itemCap);
  }
  if (!facesAndLinksValid(faces, links, f)) return kBadArgs;
  TraceScratch scratch;
  return traceRuns(
      s, L, tol, f, [](int i) { return i; }, scratch, items, *itemCap);
}

}  // namespace

RV_ENGINE_API int RV_ISO_2SD(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, double* level,
                             double* indexValue, int* faces, int* links, int* faceCount, double* items, int* itemCap) {
  return guarded([&] {
    return traceLevel(points, perPoint, xAt, yAt, zAt, level, indexValue, faces, links, faceCount, items, itemCap);
  });
}

RV_ENGINE_API int RV_ISO_2SU(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, double* level,
                             double* indexValue, int* faces, int* links, int* faceCount, double* items, int* itemCap) {
  return guarded([&] {
    return traceLevel(points, perPoint, xAt, yAt, zAt, level, indexValue, faces, links, faceCount, items, itemCap);
  });
}

// Number of values that RV_JI_NDX writes into its value array (callers give 20 or more).
constexpr int kIndexValues = 10;

namespace {

// Whether point a (plan coordinates and number) comes before point b in the point index: by x, then y,
// then number.
bool pointIndexBefore(double ax, double ay, int a, double bx, double by, int b) {
  if (ax != bx) return ax < bx;
  return ay != by ? ay < by : a < b;
}

// The bits of a finite x that order as x does, -0 and 0 alike.
uint64_t pointIndexKey(double x) {
  uint64_t bits = 0;
  const double v = x == 0.0 ? 0.0 : x;
  std::memcpy(&bits, &v, sizeof bits);
  return (bits >> 63) != 0 ? ~bits : bits | (uint64_t{1} << 63);
}

// The numbers (from 0) of the table's points (finite coordinates) in the index's order, into `order`:
// by the upper half of x's key (sign, exponent and the leading bits) in two passes of sixteen bits, each
// stable, so that points of one upper half stay in the order of their numbers, then each run of one upper
// half by x, y and number (a few points each where the points spread over more than a few ulps of that
// half). The order is total, so the result is that of any sort. Only the keys and numbers are moved; the
// coordinates are read from the table.
void sortPointIndex(const double* points, const Layout& layout, int n, int* order) {
  struct Keyed {
    uint64_t key;
    uint32_t at;
  };
  const size_t count = static_cast<size_t>(n);
  LargeBuffer<Keyed> a(count), b(count);
  for (size_t i = 0; i < count; ++i)
    a[i] = {pointIndexKey(layout.X(points, static_cast<int>(i))), static_cast<uint32_t>(i)};
  std::vector<uint32_t> digits(65536 + 1);
  for (int shift = 32; shift < 64; shift += 16) {
    std::fill(digits.begin(), digits.end(), 0u);
    for (const Keyed& k : a) ++digits[((k.key >> shift) & 0xFFFF) + 1];
    // A pass whose digit is the same for every point leaves them as they are.
    if (digits[((a[0].key >> shift) & 0xFFFF) + 1] == count) continue;
    for (size_t d = 1; d < digits.size(); ++d) digits[d] += digits[d - 1];
    for (const Keyed& k : a) b[digits[(k.key >> shift) & 0xFFFF]++] = k;
    a.swap(b);
  }
  LargeBuffer<Keyed>().swap(b);
  struct Tie {
    uint64_t key;
    double y;
    uint32_t at;
  };
  std::vector<Tie> run;
  for (size_t i = 0; i < count;) {
    size_t j = i + 1;
    while (j < count && (a[j].key >> 32) == (a[i].key >> 32)) ++j;
    if (j - i > 1) {
      run.clear();
      for (size_t k = i; k < j; ++k) run.push_back({a[k].key, layout.Y(points, static_cast<int>(a[k].at)), a[k].at});
      std::sort(run.begin(), run.end(), [](const Tie& p, const Tie& q) {
        if (p.key != q.key) return p.key < q.key;
        return p.y != q.y ? p.y < q.y : p.at < q.at;
      });
      for (size_t k = i; k < j; ++k) order[k] = static_cast<int>(run[k - i].at);
    } else {
      order[i] = static_cast<int>(a[i].at);
    }
    i = j;
  }
}

}  // namespace

RV_ENGINE_API int RV_JI_NDX(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, char* flags,
                            int* order, int* cap, int* rank, double* values) {
  return guarded([&] {
    Layout layout;
    if (!points || !pointCount || !flags || !order || !cap || !rank || !values ||
        !readLayout(perPoint, xAt, yAt, zAt, layout))
      return int(kBadArgs);
    const int n = *pointCount;
    if (n < 1) return int(kDegenerate);
    if (n > *cap) return int(kCapacity);
    double lo[3] = {layout.X(points, 0), layout.Y(points, 0), layout.Z(points, 0)};
    double hi[3] = {lo[0], lo[1], lo[2]};
    for (int i = 0; i < n; ++i) {
      const double p[3] = {layout.X(points, i), layout.Y(points, i), layout.Z(points, i)};
      for (int a = 0; a < 3; ++a) {
        if (!std::isfinite(p[a])) return int(kBadArgs);
        lo[a] = std::min(lo[a], p[a]);
        hi[a] = std::max(hi[a], p[a]);
      }
    }
    // Points of a grid come in order already.
    bool inOrder = true;
    for (int i = 1; i < n && inOrder; ++i)
      inOrder = pointIndexBefore(layout.X(points, i - 1), layout.Y(points, i - 1), i - 1, layout.X(points, i),
                                 layout.Y(points, i), i);
    if (!inOrder) sortPointIndex(points, layout, n, order);
    const double extent = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2], 1.0});
    const double tol = 1e-9 * extent;
    double px = 0.0, py = 0.0;
    for (int i = 0; i < n; ++i) {
      const int p = inOrder ? i : order[i];
      const double x = layout.X(points, p), y = layout.Y(points, p);
      order[i] = p + 1;
      rank[p] = i + 1;
      flags[p] = i > 0 && std::fabs(x - px) <= tol && std::fabs(y - py) <= tol ? 1 : 0;
      px = x, py = y;
    }
    const double out[kIndexValues] = {lo[0], lo[1], lo[2], hi[0], hi[1], hi[2], double(n), extent, 0.0, tol};
    std::copy(out, out + kIndexValues, values);
    return int(kOk);
  });
}

rv::engine::ContourSeries::ContourSeries(const double* points, int perPoint, int xAt, int yAt, int zAt,
                                         const int* faces, const int* links, int faceCount) noexcept {
  try {
    auto ix = std::make_unique<Index>();
    if (!points || !faces || !links || faceCount < 0 || !readLayout(&perPoint, &xAt, &yAt, &zAt, ix->layout) ||
        ix->layout.z < 0 || !facesAndLinksValid(faces, links, faceCount))
      return;
    ix->points = points;
    ix->faces = faces;
    ix->links = links;
    ix->faceCount = faceCount;
    if (!buildBands(*ix)) return;
    index_ = std::move(ix);
    previous_ = activeSeries;
    activeSeries = index_.get();
  } catch (...) {
    // Without an index the routines trace as without the series.
    index_.reset();
  }
}

rv::engine::ContourSeries::~ContourSeries() {
  if (index_ && activeSeries == index_.get()) activeSeries = previous_;
}

bool rv::engine::ContourSeries::indexed() const noexcept { return index_ != nullptr; }
