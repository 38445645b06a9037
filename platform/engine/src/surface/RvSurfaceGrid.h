#pragma once
// Faces of a surface in plan, bucketed on a uniform grid for box queries and elevation look-ups.

#include "RvPredicates.h"
#include "RvSurfaceTables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rv::engine {

struct Tri3 {
    Vec3 p[3];
    double x0, y0, x1, y1;
};

// Faces of a surface bucketed by their plan boxes on a uniform grid.
class FaceGrid {
public:
    static constexpr double kSliverWidth = 1e-6;

    explicit FaceGrid(std::vector<Tri3> tris) : m_tris(std::move(tris))
    {
        if (m_tris.empty())
            return;
        m_x0 = m_tris[0].x0, m_y0 = m_tris[0].y0;
        double x1 = m_tris[0].x1, y1 = m_tris[0].y1;
        for (const Tri3& t : m_tris) {
            m_x0 = std::min(m_x0, t.x0);
            m_y0 = std::min(m_y0, t.y0);
            x1 = std::max(x1, t.x1);
            y1 = std::max(y1, t.y1);
        }
        const int side = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(m_tris.size()))));
        m_nx = m_ny = std::min(side, 2048);
        m_cx = std::max((x1 - m_x0) / m_nx, 1e-300);
        m_cy = std::max((y1 - m_y0) / m_ny, 1e-300);
        std::vector<int> count(static_cast<size_t>(m_nx) * m_ny + 1, 0);
        auto each = [&](const Tri3& t, auto&& f) {
            const int i0 = cellX(t.x0), i1 = cellX(t.x1), j0 = cellY(t.y0), j1 = cellY(t.y1);
            for (int i = i0; i <= i1; ++i)
                for (int j = j0; j <= j1; ++j)
                    f(i * m_ny + j);
        };
        for (const Tri3& t : m_tris)
            each(t, [&](int c) { ++count[c + 1]; });
        for (size_t c = 1; c < count.size(); ++c)
            count[c] += count[c - 1];
        m_start = count;
        m_items.resize(count.back());
        for (size_t f = 0; f < m_tris.size(); ++f)
            each(m_tris[f], [&](int c) { m_items[count[c]++] = static_cast<int>(f); });
    }

    const std::vector<Tri3>& tris() const { return m_tris; }

    // Calls f(face) for the faces whose cells meet the box (a face may come more than once).
    template <class F>
    void query(double x0, double y0, double x1, double y1, F&& f) const
    {
        if (m_tris.empty())
            return;
        const int i0 = cellX(x0), i1 = cellX(x1), j0 = cellY(y0), j1 = cellY(y1);
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j) {
                const int c = i * m_ny + j;
                for (int k = m_start[c]; k < m_start[c + 1]; ++k)
                    f(m_items[k]);
            }
    }

    // Calls f(face) for the faces of the cells of the segment's box that lie within one cell of the
    // segment: every face that query() over the box gives and whose plan comes within a cell of the
    // segment, so every face an edge of which meets the segment (a face may come more than once). A long
    // slanting segment thus visits the cells along it, not its whole box. Where cells are too small
    // beside the coordinates for one cell to hold the rounding of a crossing, the whole box.
    template <class F>
    void queryAlong(double px, double py, double qx, double qy, F&& f) const
    {
        const double x0 = std::min(px, qx), y0 = std::min(py, qy), x1 = std::max(px, qx), y1 = std::max(py, qy);
        if (m_tris.empty())
            return;
        const int i0 = cellX(x0), i1 = cellX(x1), j0 = cellY(y0), j1 = cellY(y1);
        const double scale = std::max({std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1), 1.0});
        const bool fine = std::min(m_cx, m_cy) < 1e-6 * scale;
        if (fine || i1 - i0 < 3 || j1 - j0 < 3 || px == qx) {
            query(x0, y0, x1, y1, f);
            return;
        }
        // The rows the segment takes in column i (widened by a row), from its heights at the column's sides.
        const double slope = (qy - py) / (qx - px);
        if (!std::isfinite(slope)) {
            query(x0, y0, x1, y1, f);
            return;
        }
        auto rows = [&](int i, int& lo, int& hi) {
            const double xa = std::max(x0, m_x0 + i * m_cx), xb = std::min(x1, m_x0 + (i + 1) * m_cx);
            const double ya = py + (xa - px) * slope, yb = py + (xb - px) * slope;
            lo = std::max(j0, cellY(std::min(ya, yb)) - 1);
            hi = std::min(j1, cellY(std::max(ya, yb)) + 1);
        };
        int prevLo = 0, prevHi = -1, lo = 0, hi = -1;
        rows(i0, lo, hi);
        for (int i = i0; i <= i1; ++i) {
            int nextLo = 0, nextHi = -1;
            if (i < i1)
                rows(i + 1, nextLo, nextHi);
            // A column takes its own rows and its neighbours', so that the cells round the segment are taken.
            int a = lo, b = hi;
            if (prevLo <= prevHi)
                a = std::min(a, prevLo), b = std::max(b, prevHi);
            if (nextLo <= nextHi)
                a = std::min(a, nextLo), b = std::max(b, nextHi);
            for (int j = a; j <= b; ++j) {
                const int c = i * m_ny + j;
                for (int k = m_start[c]; k < m_start[c + 1]; ++k)
                    f(m_items[k]);
            }
            prevLo = lo, prevHi = hi, lo = nextLo, hi = nextHi;
        }
    }

    // How many times query() over the box calls its function.
    long long queryCount(double x0, double y0, double x1, double y1) const
    {
        if (m_tris.empty())
            return 0;
        const int i0 = cellX(x0), i1 = cellX(x1), j0 = cellY(y0), j1 = cellY(y1);
        long long n = 0;
        for (int i = i0; i <= i1; ++i)
            n += m_start[i * m_ny + j1 + 1] - m_start[i * m_ny + j0];
        return n;
    }

    // Elevation of the surface at (x, y); false outside every face.
    bool height(double x, double y, double& z, int* face = nullptr) const
    {
        bool found = false;
        query(x, y, x, y, [&](int f) {
            if (found)
                return;
            const Tri3& t = m_tris[f];
            const double o0 = orient2d(t.p[1].x, t.p[1].y, t.p[2].x, t.p[2].y, x, y);
            const double o1 = orient2d(t.p[2].x, t.p[2].y, t.p[0].x, t.p[0].y, x, y);
            const double o2 = orient2d(t.p[0].x, t.p[0].y, t.p[1].x, t.p[1].y, x, y);
            const bool in = (o0 >= 0 && o1 >= 0 && o2 >= 0) || (o0 <= 0 && o1 <= 0 && o2 <= 0);
            const double s = o0 + o1 + o2;
            if (!in || s == 0.0)
                return;
            z = (o0 * t.p[0].z + o1 * t.p[1].z + o2 * t.p[2].z) / s;
            if (face)
                *face = f;
            found = true;
        });
        return found;
    }

    // Whether face f is so thin (its width across its longest side under a millionth of that side) that
    // the rounding of its corners in plan tilts its plane: its height at a point is not to be trusted.
    bool isSliver(int f) const
    {
        const Tri3& t = m_tris[f];
        const double area = std::fabs(orient2d(t.p[0].x, t.p[0].y, t.p[1].x, t.p[1].y, t.p[2].x, t.p[2].y));
        double longest = 0.0;
        for (int e = 0; e < 3; ++e) {
            const Vec3& a = t.p[e];
            const Vec3& b = t.p[(e + 1) % 3];
            longest = std::max(longest, (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
        }
        return area < kSliverWidth * longest;
    }

    // Elevation of the plane of face f at (x, y), also outside the face in plan (a point that rounding put
    // just across its border); the face's first corner's height for a face without plan area.
    double heightOnPlane(int f, double x, double y) const
    {
        const Tri3& t = m_tris[f];
        const double o0 = orient2d(t.p[1].x, t.p[1].y, t.p[2].x, t.p[2].y, x, y);
        const double o1 = orient2d(t.p[2].x, t.p[2].y, t.p[0].x, t.p[0].y, x, y);
        const double o2 = orient2d(t.p[0].x, t.p[0].y, t.p[1].x, t.p[1].y, x, y);
        const double s = o0 + o1 + o2;
        if (s == 0.0)
            return t.p[0].z;
        return (o0 * t.p[0].z + o1 * t.p[1].z + o2 * t.p[2].z) / s;
    }

private:
    int cellX(double x) const { return std::clamp(static_cast<int>((x - m_x0) / m_cx), 0, m_nx - 1); }
    int cellY(double y) const { return std::clamp(static_cast<int>((y - m_y0) / m_cy), 0, m_ny - 1); }

    std::vector<Tri3> m_tris;
    std::vector<int> m_start, m_items;
    double m_x0 = 0, m_y0 = 0, m_cx = 1, m_cy = 1;
    int m_nx = 1, m_ny = 1;
};

// Reads faces (1-based triples) of a point table into plan-boxed triangles; false on a bad index.
inline bool readFaces(const double* points, const Layout& layout, int pointCount, const int* faces, int faceCount,
               std::vector<Tri3>& out)
{
    out.resize(faceCount);
    for (int j = 0; j < faceCount; ++j) {
        Tri3& t = out[j];
        for (int k = 0; k < 3; ++k) {
            const int v = faces[3 * j + k];
            if (v < 1 || v > pointCount)
                return false;
            t.p[k] = {layout.X(points, v - 1), layout.Y(points, v - 1), layout.Z(points, v - 1)};
            if (!std::isfinite(t.p[k].x) || !std::isfinite(t.p[k].y) || !std::isfinite(t.p[k].z))
                return false;
        }
        t.x0 = std::min({t.p[0].x, t.p[1].x, t.p[2].x});
        t.x1 = std::max({t.p[0].x, t.p[1].x, t.p[2].x});
        t.y0 = std::min({t.p[0].y, t.p[1].y, t.p[2].y});
        t.y1 = std::max({t.p[0].y, t.p[1].y, t.p[2].y});
    }
    return true;
}

} // namespace rv::engine
