// Contours of a triangulated surface: per-triangle level segments, traced contour polylines, and the
// point index that the tracing takes its coincidence tolerance from.

#include "RvEngineContourSeries.h"
#include "RvEngineSurface.h"
#include "RvLargeArray.h"
#include "RvSurfaceTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

using namespace rv::engine;

namespace {

// Level steps below this make no progress at six decimals and are refused.
constexpr double kMinStep = 0.0000005;

constexpr double kClosedCode = -999998.0;
constexpr double kOpenCode = -999997.0;

// A vertex at the level counts as above it, so that every triangle crosses a level in zero or two
// edges and neighbouring triangles agree on the crossing of their common edge.
inline bool above(double z, double level)
{
    return z >= level;
}

// Crossing of edge (p, q) with the level, computed from the lower-numbered end so that both faces of an
// edge get the same bits.
struct Crossing {
    double x, y;
};

Crossing cross(int ip, double px, double py, double pz, int iq, double qx, double qy, double qz, double level)
{
    if (iq < ip) {
        std::swap(px, qx);
        std::swap(py, qy);
        std::swap(pz, qz);
    }
    const double t = (level - pz) / (qz - pz);
    return {px + t * (qx - px), py + t * (qy - py)};
}

bool validStep(const double* step)
{
    return step && std::isfinite(*step) && *step >= kMinStep;
}

} // namespace

RV_ENGINE_API int RV_ISO_TRZ(double* ux, double* uy, double* uz, double* vx, double* vy, double* vz, double* wx,
                             double* wy, double* wz, double* step, int* segmentCount, double* segments,
                             int* segmentCap)
{
    return guarded([&] {
        if (!ux || !uy || !uz || !vx || !vy || !vz || !wx || !wy || !wz || !segmentCount || !segments ||
            !segmentCap || !validStep(step))
            return int(kBadArgs);
        const double x[3] = {*ux, *vx, *wx}, y[3] = {*uy, *vy, *wy}, z[3] = {*uz, *vz, *wz};
        for (int i = 0; i < 3; ++i)
            if (!std::isfinite(x[i]) || !std::isfinite(y[i]) || !std::isfinite(z[i]))
                return int(kBadArgs);
        *segmentCount = 0;
        const double zmin = std::min({z[0], z[1], z[2]}), zmax = std::max({z[0], z[1], z[2]});
        const double first = std::ceil(zmin / *step), last = std::floor(zmax / *step);
        if (last - first + 1 > *segmentCap)
            return int(kCapacity);
        int count = 0;
        for (double k = first; k <= last; k += 1.0) {
            const double level = k * *step;
            Crossing pts[2];
            int found = 0;
            for (int e = 0; e < 3 && found < 2; ++e) {
                const int a = e, b = (e + 1) % 3;
                if (above(z[a], level) == above(z[b], level))
                    continue;
                pts[found++] = cross(a, x[a], y[a], z[a], b, x[b], y[b], z[b], level);
            }
            if (found < 2 || (pts[0].x == pts[1].x && pts[0].y == pts[1].y))
                continue;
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
    // Faces traced at the current level carry the level's generation.
    LargeVector<uint32_t> traced;
    uint32_t generation = 0;

    bool matches(const double* p, const Layout& l, const int* f, const int* k, int count) const
    {
        return p == points && f == faces && k == links && count == faceCount && l.per == layout.per &&
               l.x == layout.x && l.y == layout.y && l.z == layout.z;
    }
    // Monotone in the elevation, so a level between a face's lowest and highest corner falls in a band
    // between theirs.
    int bandOf(double z) const
    {
        // Truncation is the floor for the positive offsets; the clamps keep levels outside the surface
        // in the end bands.
        const double b = (z - bottom) * perWidth;
        if (!(b > 0.0))
            return 0;
        if (b >= static_cast<double>(bands - 1))
            return bands - 1;
        return static_cast<int>(b);
    }
};

namespace {

using SeriesIndex = rv::engine::ContourSeries::Index;

thread_local SeriesIndex* activeSeries = nullptr;

// The checks that the tracing makes on the faces and links before it trusts them.
bool facesAndLinksValid(const int* faces, const int* links, int f)
{
    for (long long i = 0; i < 3LL * f; ++i)
        if (faces[i] < 1 || links[i] < 0 || links[i] > f)
            return false;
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

FaceCorners faceCorners(const SeriesIndex& ix, int j)
{
    const int* v = ix.faces + 3LL * j;
    return {ix.layout.Z(ix.points, v[0] - 1), ix.layout.Z(ix.points, v[1] - 1), ix.layout.Z(ix.points, v[2] - 1)};
}

// Faces that the band layout is chosen from: enough for the mean range, few enough to cost nothing
// beside the pass that sorts every face into its bands.
constexpr int kBandSample = 1 << 12;

// Sets the band layout from an even sample of the faces. Only the balance of the bands depends on
// the sample: a face outside the sampled elevations falls in an end band, where levels outside them
// look too. Faces with a corner that is not finite are left out here; the sort refuses them.
void chooseBands(SeriesIndex& ix)
{
    const int f = ix.faceCount;
    const int stride = std::max(1, f / kBandSample);
    double bottom = 0.0, top = 0.0, spans = 0.0;
    int sampled = 0;
    for (int j = 0; j < f; j += stride) {
        const FaceCorners corners = faceCorners(ix, j);
        if (!corners.finite())
            continue;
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
bool buildBands(SeriesIndex& ix)
{
    chooseBands(ix);
    const int f = ix.faceCount;
    // First and last band of every face, kept for the second pass of the counting sort.
    LargeVector<uint32_t> first(static_cast<size_t>(f)), last(static_cast<size_t>(f));
    // Faces whose bands begin at b and faces whose bands end before b: a band holds the faces begun
    // at or before it less those ended.
    std::vector<uint32_t> begun(static_cast<size_t>(ix.bands) + 1, 0), ended(static_cast<size_t>(ix.bands) + 1, 0);
    for (int j = 0; j < f; ++j) {
        const FaceCorners corners = faceCorners(ix, j);
        if (!corners.finite())
            return false;
        const FaceRange r = corners.range();
        const int b = ix.bandOf(r.low), e = ix.bandOf(r.high);
        first[j] = static_cast<uint32_t>(b);
        last[j] = static_cast<uint32_t>(e);
        ++begun[b];
        ++ended[e + 1];
    }
    ix.bandStart.assign(static_cast<size_t>(ix.bands) + 1, 0);
    for (uint32_t b = 0, open = 0; b < static_cast<uint32_t>(ix.bands); ++b) {
        open += begun[b] - ended[b];
        ix.bandStart[b + 1] = ix.bandStart[b] + open;
    }
    ix.members.resize(ix.bandStart[ix.bands]);
    std::vector<uint32_t> next(ix.bandStart.begin(), ix.bandStart.end() - 1);
    for (int j = 0; j < f; ++j)
        for (uint32_t b = first[j]; b <= last[j]; ++b)
            ix.members[next[b]++] = j;
    ix.traced.assign(static_cast<size_t>(f), 0u);
    return true;
}

// Traces the contours of level L, starting runs at the untraced crossed faces among `candidates` in
// their order (ascending face numbers), and writes them as headed runs. `traced` marks the faces done
// at this level with `generation`.
template <class Candidates>
int traceRuns(const double* points, const Layout& layout, const int* faces, const int* links, double L, double tol,
              const Candidates& candidates, uint32_t* traced, uint32_t generation, double* items,
              int itemCap)
{
    auto z = [&](int v) { return layout.Z(points, v - 1); };
    // Bit k is set when corner k is at or above the level (0 and 7: the level misses the face).
    constexpr unsigned kCornersAbove = 7;
    auto sides = [&](int j) {
        return (above(z(faces[3 * j]), L) ? 1u : 0u) | (above(z(faces[3 * j + 1]), L) ? 2u : 0u) |
               (above(z(faces[3 * j + 2]), L) ? 4u : 0u);
    };
    auto crossed = [&](int j) {
        const unsigned s = sides(j);
        return s != 0 && s != kCornersAbove;
    };
    // Edge k of face j goes from corner k to corner k + 1; it is "down" when it leaves the high side.
    auto edgeOf = [&](int j, bool down) {
        const unsigned s = sides(j);
        for (int k = 0; k < 3; ++k) {
            const bool from = (s >> k & 1) != 0, to = (s >> ((k + 1) % 3) & 1) != 0;
            if (down ? (from && !to) : (!from && to))
                return k;
        }
        return -1;
    };
    auto crossingOf = [&](int j, int k) {
        const int a = faces[3 * j + k], b = faces[3 * j + (k + 1) % 3];
        return cross(a, layout.X(points, a - 1), layout.Y(points, a - 1), z(a), b, layout.X(points, b - 1),
                     layout.Y(points, b - 1), z(b), L);
    };
    // The neighbour across edge k, when its link is mutual.
    auto across = [&](int j, int k) {
        const int g = links[3 * j + k] - 1;
        if (g < 0)
            return -1;
        const int a = faces[3 * j + k], b = faces[3 * j + (k + 1) % 3];
        for (int m = 0; m < 3; ++m)
            if (faces[3 * g + m] == b && faces[3 * g + (m + 1) % 3] == a)
                return g;
        return -1;
    };

    auto done = [&](int j) { return traced[j] == generation; };
    auto markDone = [&](int j) { traced[j] = generation; };
    std::vector<Crossing> run;
    int written = 0;
    for (const int start : candidates) {
        if (done(start) || !crossed(start))
            continue;
        run.clear();
        bool closed = false;
        // Forward through the down edges: higher ground stays on the right.
        int j = start;
        while (true) {
            markDone(j);
            const int k = edgeOf(j, true);
            run.push_back(crossingOf(j, k));
            const int g = across(j, k);
            if (g == start) {
                closed = true;
                break;
            }
            if (g < 0 || done(g) || !crossed(g))
                break;
            j = g;
        }
        if (!closed) {
            // Backward through the up edges, to the other end of the open contour.
            std::vector<Crossing> back;
            j = start;
            while (true) {
                const int k = edgeOf(j, false);
                back.push_back(crossingOf(j, k));
                const int g = across(j, k);
                if (g < 0 || done(g) || !crossed(g))
                    break;
                markDone(g);
                j = g;
            }
            run.insert(run.begin(), back.rbegin(), back.rend());
        }
        // A level through a vertex gives the vertex twice in a row: keep it once.
        std::vector<Crossing> clean;
        for (const Crossing& c : run)
            if (clean.empty() || std::fabs(clean.back().x - c.x) > tol || std::fabs(clean.back().y - c.y) > tol)
                clean.push_back(c);
        if (closed && clean.size() > 1 && std::fabs(clean.back().x - clean.front().x) <= tol &&
            std::fabs(clean.back().y - clean.front().y) <= tol)
            clean.pop_back();
        if (clean.size() < 2 || (closed && clean.size() < 3))
            continue;
        const int need = 1 + static_cast<int>(clean.size());
        if (written + need > itemCap)
            return kCapacity;
        items[2 * written] = closed ? kClosedCode : kOpenCode;
        items[2 * written + 1] = static_cast<double>(clean.size());
        ++written;
        for (const Crossing& c : clean) {
            items[2 * written] = c.x;
            items[2 * written + 1] = c.y;
            ++written;
        }
    }
    return written;
}

// The faces 0 .. count - 1 in order.
struct AllFaces {
    int count;
    struct Iter {
        int j;
        int operator*() const { return j; }
        Iter& operator++()
        {
            ++j;
            return *this;
        }
        bool operator!=(const Iter& o) const { return j != o.j; }
    };
    Iter begin() const { return {0}; }
    Iter end() const { return {count}; }
};

// The faces of one band, in ascending order.
struct BandFaces {
    const int* first;
    const int* last;
    const int* begin() const { return first; }
    const int* end() const { return last; }
};

// Traces the contours of one level through the face links and writes them as headed runs.
int traceLevel(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, double* level, double* indexValue,
               int* faces, int* links, int* faceCount, double* items, int* itemCap)
{
    Layout layout;
    if (!points || !level || !indexValue || !faces || !links || !faceCount || !items || !itemCap ||
        !readLayout(perPoint, xAt, yAt, zAt, layout) || layout.z < 0 || !std::isfinite(*level))
        return kBadArgs;
    const int f = *faceCount;
    if (f < 0 || *itemCap < 0)
        return kBadArgs;
    const double L = *level;
    const double tol = std::isfinite(*indexValue) && *indexValue > 0.0 ? *indexValue : 0.0;
    SeriesIndex* ix = activeSeries;
    if (ix && ix->matches(points, layout, faces, links, f)) {
        // The series checked the faces and links when it built its index.
        if (++ix->generation == 0) {
            std::fill(ix->traced.begin(), ix->traced.end(), 0u);
            ix->generation = 1;
        }
        const int b = ix->bandOf(L);
        const BandFaces band{ix->members.data() + ix->bandStart[b], ix->members.data() + ix->bandStart[b + 1]};
        return traceRuns(points, layout, faces, links, L, tol, band, ix->traced.data(), ix->generation, items, *itemCap);
    }
    if (!facesAndLinksValid(faces, links, f))
        return kBadArgs;
    std::vector<uint32_t> traced(f, 0);
    return traceRuns(points, layout, faces, links, L, tol, AllFaces{f}, traced.data(), 1u, items, *itemCap);
}

} // namespace

RV_ENGINE_API int RV_ISO_2SD(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, double* level,
                             double* indexValue, int* faces, int* links, int* faceCount, double* items, int* itemCap)
{
    return guarded([&] {
        return traceLevel(points, perPoint, xAt, yAt, zAt, level, indexValue, faces, links, faceCount, items, itemCap);
    });
}

RV_ENGINE_API int RV_ISO_2SU(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, double* level,
                             double* indexValue, int* faces, int* links, int* faceCount, double* items, int* itemCap)
{
    return guarded([&] {
        return traceLevel(points, perPoint, xAt, yAt, zAt, level, indexValue, faces, links, faceCount, items, itemCap);
    });
}

// Number of values that RV_JI_NDX writes into its value array (callers give 20 or more).
constexpr int kIndexValues = 10;

RV_ENGINE_API int RV_JI_NDX(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount,
                            char* flags, int* order, int* cap, int* rank, double* values)
{
    return guarded([&] {
        Layout layout;
        if (!points || !pointCount || !flags || !order || !cap || !rank || !values ||
            !readLayout(perPoint, xAt, yAt, zAt, layout))
            return int(kBadArgs);
        const int n = *pointCount;
        if (n < 1)
            return int(kDegenerate);
        if (n > *cap)
            return int(kCapacity);
        double lo[3] = {layout.X(points, 0), layout.Y(points, 0), layout.Z(points, 0)};
        double hi[3] = {lo[0], lo[1], lo[2]};
        for (int i = 0; i < n; ++i) {
            const double p[3] = {layout.X(points, i), layout.Y(points, i), layout.Z(points, i)};
            for (int a = 0; a < 3; ++a) {
                if (!std::isfinite(p[a]))
                    return int(kBadArgs);
                lo[a] = std::min(lo[a], p[a]);
                hi[a] = std::max(hi[a], p[a]);
            }
        }
        std::vector<int> idx(n);
        std::iota(idx.begin(), idx.end(), 0);
        std::sort(idx.begin(), idx.end(), [&](int a, int b) {
            const double ax = layout.X(points, a), bx = layout.X(points, b);
            if (ax != bx)
                return ax < bx;
            const double ay = layout.Y(points, a), by = layout.Y(points, b);
            return ay != by ? ay < by : a < b;
        });
        const double extent = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2], 1.0});
        const double tol = 1e-9 * extent;
        for (int i = 0; i < n; ++i) {
            order[i] = idx[i] + 1;
            rank[idx[i]] = i + 1;
            flags[idx[i]] = 0;
            if (i > 0 && std::fabs(layout.X(points, idx[i]) - layout.X(points, idx[i - 1])) <= tol &&
                std::fabs(layout.Y(points, idx[i]) - layout.Y(points, idx[i - 1])) <= tol)
                flags[idx[i]] = 1;
        }
        const double out[kIndexValues] = {lo[0], lo[1], lo[2], hi[0], hi[1], hi[2], double(n), extent, 0.0, tol};
        std::copy(out, out + kIndexValues, values);
        return int(kOk);
    });
}

rv::engine::ContourSeries::ContourSeries(const double* points, int perPoint, int xAt, int yAt, int zAt,
                                         const int* faces, const int* links, int faceCount) noexcept
{
    try {
        auto ix = std::make_unique<Index>();
        if (!points || !faces || !links || faceCount < 0 || !readLayout(&perPoint, &xAt, &yAt, &zAt, ix->layout) ||
            ix->layout.z < 0 || !facesAndLinksValid(faces, links, faceCount))
            return;
        ix->points = points;
        ix->faces = faces;
        ix->links = links;
        ix->faceCount = faceCount;
        if (!buildBands(*ix))
            return;
        index_ = std::move(ix);
        previous_ = activeSeries;
        activeSeries = index_.get();
    } catch (...) {
        // Without an index the routines trace as without the series.
        index_.reset();
    }
}

rv::engine::ContourSeries::~ContourSeries()
{
    if (index_ && activeSeries == index_.get())
        activeSeries = previous_;
}

bool rv::engine::ContourSeries::indexed() const noexcept
{
    return index_ != nullptr;
}
