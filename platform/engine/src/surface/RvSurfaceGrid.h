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
