#pragma once
// Faces of a surface in plan, bucketed on a uniform grid for box queries and elevation look-ups.

#include "RvEngineLargeArray.h"
#include "RvPredicates.h"
#include "RvSurfaceTables.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace rv::engine {

struct Tri3 {
  Vec3 p[3];
  double x0, y0, x1, y1;
};

// A face's plan box.
struct PlanBox {
  double x0, y0, x1, y1;
};

// The faces a grid buckets, held as plan-boxed triangles of its own.
class TriangleList {
public:
  explicit TriangleList(std::vector<Tri3> tris) : m_tris(std::move(tris)) {}
  int size() const { return static_cast<int>(m_tris.size()); }
  const Tri3& at(int f) const { return m_tris[f]; }
  PlanBox box(int f) const {
    const Tri3& t = m_tris[f];
    return {t.x0, t.y0, t.x1, t.y1};
  }
  const std::vector<Tri3>& list() const { return m_tris; }

private:
  std::vector<Tri3> m_tris;
};

// The faces a grid buckets, read from the caller's tables where asked (faces as 1-based triples of a
// point table, every index valid and every corner finite), so that a large surface is not copied. The
// caller keeps the tables alive and unchanged.
class TableTriangles {
public:
  TableTriangles(const double* points, const Layout& layout, const int* faces, int faceCount)
      : m_points(points), m_layout(layout), m_faces(faces), m_count(faceCount) {}
  int size() const { return m_count; }
  Tri3 at(int f) const {
    Tri3 t;
    for (int k = 0; k < 3; ++k) {
      const int v = m_faces[3LL * f + k] - 1;
      t.p[k] = {m_layout.X(m_points, v), m_layout.Y(m_points, v), m_layout.Z(m_points, v)};
    }
    t.x0 = std::min({t.p[0].x, t.p[1].x, t.p[2].x});
    t.x1 = std::max({t.p[0].x, t.p[1].x, t.p[2].x});
    t.y0 = std::min({t.p[0].y, t.p[1].y, t.p[2].y});
    t.y1 = std::max({t.p[0].y, t.p[1].y, t.p[2].y});
    return t;
  }
  // The plan box of face f, as at(f) gives it, from the corners' plan coordinates alone.
  // (The pairwise minima and maxima give the same corner as the list's: the first of equal ones.)
  PlanBox box(int f) const {
    const int* face = m_faces + 3LL * f;
    const long long per = m_layout.per;
    const double* a = m_points + (face[0] - 1) * per;
    const double* b = m_points + (face[1] - 1) * per;
    const double* c = m_points + (face[2] - 1) * per;
    const int x = m_layout.x, y = m_layout.y;
    return {std::min(std::min(a[x], b[x]), c[x]), std::min(std::min(a[y], b[y]), c[y]),
            std::max(std::max(a[x], b[x]), c[x]), std::max(std::max(a[y], b[y]), c[y])};
  }

private:
  const double* m_points;
  Layout m_layout;
  const int* m_faces;
  int m_count;
};

// How a grid lays its cells: evenly over the faces' box (at most 2048 a side), or square cells of about
// the faces' own size kept only where faces are, so that on a long thin surface a cell does not grow
// with the surface's length.
enum class CellLayout { kOverBox, kAlongFaces };

// Faces of a surface bucketed on a grid of cells; within a cell the faces come in the order of their
// indexes. Laid over the box, a face is listed in every cell of its plan box; laid along the faces, a
// face whose box spans more than a few cells is listed only in the cells its triangle meets, so that the
// few long faces that bridge a road's bends neither crowd the cells nor make them coarse.
template <class Faces>
class BasicFaceGrid {
public:
  static constexpr double kSliverWidth = 1e-6;

  explicit BasicFaceGrid(Faces faces, CellLayout layout = CellLayout::kOverBox) : m_faces(std::move(faces)) {
    const int n = m_faces.size();
    if (n == 0) return;
    // The faces' plan boxes are worked out again in each pass that buckets them: a table of them would
    // cost more in fresh pages than reading the corners again.
    const PlanBox first = m_faces.box(0);
    m_x0 = first.x0, m_y0 = first.y0;
    double x1 = first.x1, y1 = first.y1;
    for (int f = 1; f < n; ++f) {
      const PlanBox b = m_faces.box(f);
      m_x0 = std::min(m_x0, b.x0);
      m_y0 = std::min(m_y0, b.y0);
      x1 = std::max(x1, b.x1);
      y1 = std::max(y1, b.y1);
    }
    LargeVector<int> count;
    if (layout == CellLayout::kAlongFaces && layAlongFaces(x1, y1, count)) {
      fill(std::move(count));
      return;
    }
    m_covered = false;
    m_long.clear();
    const int side = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
    m_nx = m_ny = std::min(side, 2048);
    m_cx = std::max((x1 - m_x0) / m_nx, 1e-300);
    m_cy = std::max((y1 - m_y0) / m_ny, 1e-300);
    m_blocks.clear();
    fill({});
  }

  int faceCount() const { return m_faces.size(); }
  // Face f as a plan-boxed triangle (a reference into the grid's own list, or made from the tables).
  decltype(auto) triangle(int f) const { return m_faces.at(f); }
  const auto& tris() const { return m_faces.list(); }

  // Calls f(face) for the faces whose cells meet the box (a face may come more than once).
  template <class F>
  void query(double x0, double y0, double x1, double y1, F&& f) const {
    if (m_faces.size() == 0) return;
    const int i0 = cellX(x0), i1 = cellX(x1), j0 = cellY(y0), j1 = cellY(y1);
    for (int i = i0; i <= i1; ++i)
      for (int j = j0; j <= j1; ++j) eachInCell(i, j, f);
  }

  // Calls f(face) for the faces of the cells of the segment's box that lie within one cell of the
  // segment: every face that query() over the box gives and whose plan comes within a cell of the
  // segment, so every face an edge of which meets the segment (a face may come more than once). A long
  // slanting segment thus visits the cells along it, not its whole box. Where cells are too small
  // beside the coordinates for one cell to hold the rounding of a crossing, the whole box.
  template <class F>
  void queryAlong(double px, double py, double qx, double qy, F&& f) const {
    const double x0 = std::min(px, qx), y0 = std::min(py, qy), x1 = std::max(px, qx), y1 = std::max(py, qy);
    if (m_faces.size() == 0) return;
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
      if (i < i1) rows(i + 1, nextLo, nextHi);
      // A column takes its own rows and its neighbours', so that the cells round the segment are taken.
      int a = lo, b = hi;
      if (prevLo <= prevHi) a = std::min(a, prevLo), b = std::max(b, prevHi);
      if (nextLo <= nextHi) a = std::min(a, nextLo), b = std::max(b, nextHi);
      for (int j = a; j <= b; ++j) eachInCell(i, j, f);
      prevLo = lo, prevHi = hi, lo = nextLo, hi = nextHi;
    }
  }

  // How many times query() over the box calls its function.
  long long queryCount(double x0, double y0, double x1, double y1) const {
    if (m_faces.size() == 0) return 0;
    const int i0 = cellX(x0), i1 = cellX(x1), j0 = cellY(y0), j1 = cellY(y1);
    long long n = 0;
    for (int i = i0; i <= i1; ++i)
      for (int j = j0; j <= j1; ++j) {
        if (slotOf(i, j) < 0) {
          eachLongNear(i, j, [&](int) { ++n; });
          continue;
        }
        const auto [from, to] = cellItems(i, j);
        n += to - from;
      }
    return n;
  }

  // Elevation of the surface at (x, y); false outside every face.
  bool height(double x, double y, double& z, int* face = nullptr) const {
    bool found = false;
    int lowest = 0;
    // A cell gives its faces in ascending order, so the first that holds the point is the lowest; the
    // long faces near a cell of a block without faces come from several cells of their own grid.
    query(x, y, x, y, [&](int f) {
      if (found && f >= lowest) return;
      const auto& t = m_faces.at(f);
      const double o0 = orient2d(t.p[1].x, t.p[1].y, t.p[2].x, t.p[2].y, x, y);
      const double o1 = orient2d(t.p[2].x, t.p[2].y, t.p[0].x, t.p[0].y, x, y);
      const double o2 = orient2d(t.p[0].x, t.p[0].y, t.p[1].x, t.p[1].y, x, y);
      const bool in = (o0 >= 0 && o1 >= 0 && o2 >= 0) || (o0 <= 0 && o1 <= 0 && o2 <= 0);
      const double s = o0 + o1 + o2;
      if (!in || s == 0.0) return;
      z = (o0 * t.p[0].z + o1 * t.p[1].z + o2 * t.p[2].z) / s;
      if (face) *face = f;
      lowest = f;
      found = true;
    });
    return found;
  }

  // Whether face f is so thin (its width across its longest side under a millionth of that side) that
  // the rounding of its corners in plan tilts its plane: its height at a point is not to be trusted.
  bool isSliver(int f) const {
    const auto& t = m_faces.at(f);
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
  double heightOnPlane(int f, double x, double y) const {
    const auto& t = m_faces.at(f);
    const double o0 = orient2d(t.p[1].x, t.p[1].y, t.p[2].x, t.p[2].y, x, y);
    const double o1 = orient2d(t.p[2].x, t.p[2].y, t.p[0].x, t.p[0].y, x, y);
    const double o2 = orient2d(t.p[0].x, t.p[0].y, t.p[1].x, t.p[1].y, x, y);
    const double s = o0 + o1 + o2;
    if (s == 0.0) return t.p[0].z;
    return (o0 * t.p[0].z + o1 * t.p[1].z + o2 * t.p[2].z) / s;
  }

private:
  // Cells along the faces are kept in square blocks of kBlock x kBlock cells; only blocks that hold a
  // face have their cells.
  static constexpr int kBlockShift = 4;
  static constexpr int kBlock = 1 << kBlockShift;
  // The most blocks a grid along the faces spans, and the most cell entries it gives a face on average
  // (beyond those its cells are made coarser).
  static constexpr long long kMostBlocks = 1LL << 22;
  static constexpr long long kEntriesPerFace = 16;
  // Faces whose plan area sets the cell side (a sample of them, evenly through the list).
  static constexpr int kSizeSample = 65536;
  // A face whose box spans at most this many cells (four by five) is listed in all of them: the typical
  // face's box spans a few, most of which its triangle meets, and the box's cells cost no reading of the
  // face's corners; working out the rows the triangle takes in each column of a box of up to four by five
  // cells costs more than the few cells more it lists.
  static constexpr long long kBoxCells = 20;
  // A face whose box spans more than this many cells is long (isLong): such faces bridge the ground
  // between a survey's parts, and listed in every cell they meet they would fill the empty ground's blocks.
  static constexpr long long kLongCells = 256;

  int cellX(double x) const { return cellOf((x - m_x0) / m_cx, m_nx); }
  int cellY(double y) const { return cellOf((y - m_y0) / m_cy, m_ny); }
  // The cell of a position counted in cells from the grid's origin, held within the grid (a position
  // that is no number in the first cell).
  static int cellOf(double at, int cells) {
    if (!(at >= 0.0)) return 0;
    return at >= cells - 1 ? cells - 1 : static_cast<int>(at);
  }

  // The slot of cell (i, j) in m_start; -1 for a cell of a block without faces.
  long long slotOf(int i, int j) const {
    if (m_blocks.empty()) return static_cast<long long>(i) * m_ny + j;
    const int b = m_blocks[static_cast<size_t>(i >> kBlockShift) * m_nby + (j >> kBlockShift)];
    if (b < 0) return -1;
    return (static_cast<long long>(b) << (2 * kBlockShift)) + ((i & (kBlock - 1)) << kBlockShift) + (j & (kBlock - 1));
  }

  std::pair<int, int> cellItems(int i, int j) const {
    const long long c = slotOf(i, j);
    if (c < 0) return {0, 0};
    return {m_start[c], m_start[c + 1]};
  }

  template <class F>
  void eachInCell(int i, int j, F& f) const {
    if (!m_long.empty() && slotOf(i, j) < 0) {
      eachLongNear(i, j, f);
      return;
    }
    const auto [from, to] = cellItems(i, j);
    for (int k = from; k < to; ++k) f(m_items[k]);
  }

  // Calls f(face) for the long faces whose boxes meet cell (i, j) widened by a thousandth of a cell to
  // each side (a face may come more than once): at a cell of a block without faces of its own, every face
  // that its cell would list is long.
  template <class F>
  void eachLongNear(int i, int j, F&& f) const {
    if (m_long.empty()) return;
    const double xa = m_x0 + (i - 1e-3) * m_cx, xb = m_x0 + (i + 1 + 1e-3) * m_cx;
    const double ya = m_y0 + (j - 1e-3) * m_cy, yb = m_y0 + (j + 1 + 1e-3) * m_cy;
    const int a0 = longCell(xa, m_lx0, m_lcx, m_lnx), a1 = longCell(xb, m_lx0, m_lcx, m_lnx);
    const int b0 = longCell(ya, m_ly0, m_lcy, m_lny), b1 = longCell(yb, m_ly0, m_lcy, m_lny);
    for (int a = a0; a <= a1; ++a)
      for (int b = b0; b <= b1; ++b) {
        const size_t c = static_cast<size_t>(a) * m_lny + b;
        for (int k = m_longStart[c]; k < m_longStart[c + 1]; ++k) f(m_longItems[k]);
      }
  }
  static int longCell(double v, double origin, double side, int cells) { return cellOf((v - origin) / side, cells); }

  // The cells of a plan box.
  struct CellRange {
    int i0, i1, j0, j1;
  };
  CellRange cellsOf(const PlanBox& box) const { return {cellX(box.x0), cellX(box.x1), cellY(box.y0), cellY(box.y1)}; }

  // Whether face f, of the box, is long: listed only in the cells of blocks that other faces hold, and
  // on the long faces' grid.
  bool isLong(const CellRange& cells) const {
    return m_covered && static_cast<long long>(cells.i1 - cells.i0 + 1) * (cells.j1 - cells.j0 + 1) > kLongCells;
  }

  // The long faces' own grid: cells evenly over their boxes' box, each listing the faces whose boxes meet
  // it, in ascending order; coarser while the entries would be many.
  void fillLong() {
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    std::vector<PlanBox> boxes(m_long.size());
    for (size_t k = 0; k < m_long.size(); ++k) {
      const PlanBox& b = boxes[k] = m_faces.box(m_long[k]);
      x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0);
      x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
    }
    const long long most = kEntriesPerFace * static_cast<long long>(m_long.size()) + (1LL << 16);
    for (int side = std::clamp(static_cast<int>(2 * std::sqrt(static_cast<double>(m_long.size()))), 1, 1024);;
         side = std::max(1, side / 2)) {
      m_lx0 = x0, m_ly0 = y0, m_lnx = m_lny = side;
      m_lcx = std::max((x1 - x0) / side, 1e-300);
      m_lcy = std::max((y1 - y0) / side, 1e-300);
      std::vector<int> count(static_cast<size_t>(side) * side + 1, 0);
      long long entries = 0;
      const auto cellsOf = [&](size_t k, auto&& g) {
        const PlanBox& b = boxes[k];
        const int a0 = longCell(b.x0, m_lx0, m_lcx, m_lnx), a1 = longCell(b.x1, m_lx0, m_lcx, m_lnx);
        const int c0 = longCell(b.y0, m_ly0, m_lcy, m_lny), c1 = longCell(b.y1, m_ly0, m_lcy, m_lny);
        for (int a = a0; a <= a1; ++a)
          for (int c = c0; c <= c1; ++c) g(static_cast<size_t>(a) * m_lny + c);
      };
      for (size_t k = 0; k < m_long.size(); ++k)
        cellsOf(k, [&](size_t c) {
          ++count[c + 1];
          ++entries;
        });
      if (entries > most && side > 1) continue;
      for (size_t c = 1; c < count.size(); ++c) count[c] += count[c - 1];
      m_longStart = count;
      m_longItems.resize(static_cast<size_t>(count.back()));
      for (size_t k = 0; k < m_long.size(); ++k)
        cellsOf(k, [&](size_t c) { m_longItems[static_cast<size_t>(count[c]++)] = m_long[k]; });
      return;
    }
  }

  // Square cells of the side of the median face's plan area (its square root), kept in blocks where
  // faces are; false when the faces give no such size (the grid is then laid over the box).
  bool layAlongFaces(double x1, double y1, LargeVector<int>& count) {
    const int n = m_faces.size();
    const int step = std::max(1, n / kSizeSample);
    std::vector<double> areas;
    for (int f = 0; f < n; f += step) {
      const auto& t = m_faces.at(f);
      areas.push_back(0.5 * std::fabs((t.p[1].x - t.p[0].x) * (t.p[2].y - t.p[0].y) -
                                      (t.p[1].y - t.p[0].y) * (t.p[2].x - t.p[0].x)));
    }
    std::nth_element(areas.begin(), areas.begin() + areas.size() / 2, areas.end());
    double side = std::sqrt(areas[areas.size() / 2]);
    const double span = std::max(x1 - m_x0, y1 - m_y0);
    if (!(side > 1e-9 * std::max(span, 1.0)) || !std::isfinite(side)) return false;
    // Coarser while the blocks would be too many, or the faces would take too many cells.
    for (;; side *= 2) {
      if (std::ceil(span / side) > 1e9) continue;
      m_nx = std::max(1, static_cast<int>(std::ceil((x1 - m_x0) / side)));
      m_ny = std::max(1, static_cast<int>(std::ceil((y1 - m_y0) / side)));
      m_cx = m_cy = side;
      m_nbx = (m_nx + kBlock - 1) >> kBlockShift;
      m_nby = (m_ny + kBlock - 1) >> kBlockShift;
      if (static_cast<long long>(m_nbx) * m_nby > kMostBlocks) continue;
      // Where a cell is too small beside the coordinates for a thousandth of it to hold their rounding,
      // faces are listed by their boxes.
      m_covered = side >= 1e-9 * std::max({std::fabs(m_x0), std::fabs(m_y0), std::fabs(x1), std::fabs(y1), 1.0});
      // In one pass over the faces: the entries, the blocks that hold a face (numbered as a face first
      // takes them, so that faces near in number lie in blocks near in number) and each cell's entries
      // (slot c's in count[c + 1], as fill() takes them). Slots are room reserved for the most there can
      // be, which takes pages only where written.
      const long long most = kEntriesPerFace * n + (1LL << 20);
      const long long mostSlots = std::min(static_cast<long long>(m_nbx) * m_nby << (2 * kBlockShift), most);
      long long entries = 0;
      int used = 0;
      m_blocks.assign(static_cast<size_t>(m_nbx) * m_nby, -1);
      m_blockPlaces.clear();
      count.clear();
      count.reserve(static_cast<size_t>(mostSlots + kBlock * kBlock) + 1);
      count.push_back(0);
      bool over = false;
      m_long.clear();
      for (int f = 0; f < n && !over; ++f) {
        const PlanBox box = m_faces.box(f);
        const CellRange cells = cellsOf(box);
        if (isLong(cells)) {
          m_long.push_back(f);
          continue;
        }
        eachCellOf(f, box, cells, [&](int i0, int i1, int j0, int j1) {
          entries += static_cast<long long>(i1 - i0 + 1) * (j1 - j0 + 1);
          if (over || entries > most) {
            over = true;
            return;
          }
          // A block's column of cells at a time: its cells have consecutive slots.
          for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1;) {
              const int end = std::min(j1, j | (kBlock - 1));
              int& block = m_blocks[static_cast<size_t>(i >> kBlockShift) * m_nby + (j >> kBlockShift)];
              if (block < 0) {
                // Scattered faces each in a block of its own would make mostly empty cells.
                if ((static_cast<long long>(used + 1) << (2 * kBlockShift)) > mostSlots) {
                  over = true;
                  return;
                }
                block = used++;
                m_blockPlaces.push_back(static_cast<int>(&block - m_blocks.data()));
                count.resize(count.size() + kBlock * kBlock, 0);
              }
              int* slot = count.data() + (static_cast<size_t>(block) << (2 * kBlockShift)) +
                          ((i & (kBlock - 1)) << kBlockShift) + (j & (kBlock - 1)) + 1;
              for (int k = 0; k <= end - j; ++k) ++slot[k];
              j = end + 1;
            }
        });
      }
      // The long faces in the cells of the blocks that the others hold.
      if (!over) indexBlockRows();
      for (size_t k = 0; k < m_long.size() && !over; ++k) {
        const PlanBox box = m_faces.box(m_long[k]);
        eachLongSlot(m_long[k], box, cellsOf(box), [&](long long c) {
          ++count[static_cast<size_t>(c) + 1];
          ++entries;
        });
      }
      over = over || entries > most;
      if (over) continue;
      m_slots = static_cast<long long>(used) << (2 * kBlockShift);
      return true;
    }
  }

  // Calls f(i0, i1, j0, j1) for runs of the cells face f is listed in: the cells i0..i1 by j0..j1 of its
  // box, or, where the face is covered and its box spans more than a few cells, for each column of the
  // box the rows its triangle takes in that column. A column's rows are those of the triangle within the
  // column widened by a thousandth of a cell to each side, so that a point the face holds always lies in
  // one of its cells, whatever the rounding of the point's cell.
  template <class F>
  void eachCellOf(int f, const PlanBox& box, F&& run) const {
    eachCellOf(f, box, cellsOf(box), run);
  }
  // The same for the box's cells already worked out.
  template <class F>
  void eachCellOf(int f, const PlanBox& box, const CellRange& cells, F&& run) const {
    const int i0 = cells.i0, i1 = cells.i1, j0 = cells.j0, j1 = cells.j1;
    if (!m_covered || static_cast<long long>(i1 - i0 + 1) * (j1 - j0 + 1) <= kBoxCells || i1 == i0) {
      run(i0, i1, j0, j1);
      return;
    }
    const auto& t = m_faces.at(f);
    for (int i = i0; i <= i1; ++i) {
      const auto [lo, hi] = rowsOf(t, box, cells, i, i);
      run(i, i, lo, hi);
    }
  }

  // The rows of the box's cells that the triangle takes in columns ia..ib, widened by a thousandth of a
  // cell to each side: all of the box's rows where it misses them (only by rounding at its box's side).
  template <class Tri>
  std::pair<int, int> rowsOf(const Tri& t, const PlanBox& box, const CellRange& cells, int ia, int ib) const {
    const double mx = 1e-3 * m_cx, my = 1e-3 * m_cy;
    const double xa = std::max(box.x0, m_x0 + ia * m_cx - mx);
    const double xb = std::min(box.x1, m_x0 + (ib + 1) * m_cx + mx);
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    const auto take = [&](double y) {
      lo = std::min(lo, y);
      hi = std::max(hi, y);
    };
    for (int k = 0; k < 3; ++k) {
      const Vec3& a = t.p[k];
      const Vec3& b = t.p[(k + 1) % 3];
      if (a.x >= xa && a.x <= xb) take(a.y);
      if (a.x == b.x) continue;
      for (const double x : {xa, xb})
        if (x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x)) take(a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y));
    }
    if (!(lo <= hi)) return {cells.j0, cells.j1};
    return {std::max(cells.j0, cellY(lo - my)), std::min(cells.j1, cellY(hi + my))};
  }

  // Along the faces, after the faces other than long ones have taken their blocks: for each column of
  // blocks, the rows of its blocks, ascending (m_blockRows from m_blockColumn[c] to m_blockColumn[c + 1]).
  void indexBlockRows() {
    m_blockColumn.assign(static_cast<size_t>(m_nbx) + 1, 0);
    for (const int place : m_blockPlaces) ++m_blockColumn[static_cast<size_t>(place / m_nby) + 1];
    for (size_t c = 1; c < m_blockColumn.size(); ++c) m_blockColumn[c] += m_blockColumn[c - 1];
    m_blockRows.resize(m_blockPlaces.size());
    std::vector<int> next(m_blockColumn.begin(), m_blockColumn.end() - 1);
    for (const int place : m_blockPlaces)
      m_blockRows[static_cast<size_t>(next[static_cast<size_t>(place / m_nby)]++)] = place % m_nby;
    for (int c = 0; c < m_nbx; ++c)
      std::sort(m_blockRows.begin() + m_blockColumn[c], m_blockRows.begin() + m_blockColumn[c + 1]);
  }

  // Calls g(slot) for the cells that long face f, of the box and its cells, is listed in: those that
  // eachCellOf gives it in the blocks that other faces hold (eachSlotIn). Only the blocks that are there
  // are visited, and a column of blocks none of which lies within a block of the triangle's rows across
  // it is passed over whole, so that a face bridging a bend costs what it meets of the band, not its area.
  template <class G>
  void eachLongSlot(int f, const PlanBox& box, const CellRange& cells, G&& g) const {
    if (!m_covered || cells.i1 == cells.i0) {
      eachCellOf(f, box, cells, [&](int i0, int i1, int j0, int j1) { eachSlotIn(i0, i1, j0, j1, g); });
      return;
    }
    const auto& t = m_faces.at(f);
    for (int c = cells.i0 >> kBlockShift; c <= cells.i1 >> kBlockShift; ++c) {
      const int* first = m_blockRows.data() + m_blockColumn[static_cast<size_t>(c)];
      const int* last = m_blockRows.data() + m_blockColumn[static_cast<size_t>(c) + 1];
      if (first == last) continue;
      const int ia = std::max(cells.i0, c << kBlockShift), ib = std::min(cells.i1, (c << kBlockShift) + kBlock - 1);
      // The rows across the whole column of blocks hold each column's (the triangle over a narrower
      // stretch of x), up to a rounding far under a block.
      const auto [lo, hi] = rowsOf(t, box, cells, ia, ib);
      const int* from = std::lower_bound(first, last, (lo >> kBlockShift) - 1);
      if (from == last || *from > (hi >> kBlockShift) + 1) continue;
      for (int i = ia; i <= ib; ++i) {
        const auto [j0, j1] = rowsOf(t, box, cells, i, i);
        const long long column = (static_cast<long long>(i) & (kBlock - 1)) << kBlockShift;
        for (const int* r = std::lower_bound(first, last, j0 >> kBlockShift); r != last && *r <= j1 >> kBlockShift;
             ++r) {
          const int b = m_blocks[static_cast<size_t>(c) * m_nby + *r];
          const long long base = (static_cast<long long>(b) << (2 * kBlockShift)) + column;
          for (int j = std::max(j0, *r << kBlockShift), end = std::min(j1, (*r << kBlockShift) + kBlock - 1); j <= end;
               ++j)
            g(base + (j & (kBlock - 1)));
        }
      }
    }
  }

  // Calls g(slot) for the cells i0..i1 by j0..j1 that have slots: along the faces, the cells of the blocks
  // that hold faces other than long ones (only a long face meets a cell of another block), a block's
  // column of cells passed over at once.
  template <class G>
  void eachSlotIn(int i0, int i1, int j0, int j1, G&& g) const {
    if (m_blocks.empty()) {
      for (int i = i0; i <= i1; ++i)
        for (long long c = static_cast<long long>(i) * m_ny + j0, last = c + (j1 - j0); c <= last; ++c) g(c);
      return;
    }
    // A block's column of cells has consecutive slots.
    for (int i = i0; i <= i1; ++i)
      for (int j = j0; j <= j1;) {
        const int end = std::min(j1, j | (kBlock - 1));
        const int b = m_blocks[static_cast<size_t>(i >> kBlockShift) * m_nby + (j >> kBlockShift)];
        if (b >= 0) {
          const long long c = (static_cast<long long>(b) << (2 * kBlockShift)) + ((i & (kBlock - 1)) << kBlockShift) +
                              (j & (kBlock - 1));
          for (long long k = c, last = c + (end - j); k <= last; ++k) g(k);
        }
        j = end + 1;
      }
  }

  // Lists every face in its cells (eachCellOf), in the order of the faces; `count` holds each slot c's
  // entries in count[c + 1] where they are counted already (along the faces), or is empty.
  void fill(LargeVector<int> count) {
    const long long slots = m_blocks.empty() ? static_cast<long long>(m_nx) * m_ny : m_slots;
    auto each = [&](int f, auto&& g) {
      const PlanBox box = m_faces.box(f);
      const CellRange cells = cellsOf(box);
      if (isLong(cells)) eachLongSlot(f, box, cells, g);
      else eachCellOf(f, box, cells, [&](int i0, int i1, int j0, int j1) { eachSlotIn(i0, i1, j0, j1, g); });
    };
    const int n = m_faces.size();
    if (count.empty()) {
      count.assign(static_cast<size_t>(slots) + 1, 0);
      for (int f = 0; f < n; ++f) each(f, [&](long long c) { ++count[c + 1]; });
    }
    for (size_t c = 1; c < count.size(); ++c) count[c] += count[c - 1];
    m_items.resize(count.back());
    for (int f = 0; f < n; ++f) each(f, [&](long long c) { m_items[count[c]++] = f; });
    // Each slot's count now stands at the next slot's start: moved up by one, they are the starts.
    for (size_t c = count.size() - 1; c > 0; --c) count[c] = count[c - 1];
    count[0] = 0;
    m_start = std::move(count);
    std::vector<int>().swap(m_blockPlaces);
    std::vector<int>().swap(m_blockColumn);
    std::vector<int>().swap(m_blockRows);
    if (!m_long.empty()) fillLong();
  }

  Faces m_faces;
  LargeVector<int> m_start;
  LargeBuffer<int> m_items;
  // Along the faces: the number of each block in its cells' slots, -1 for a block without faces.
  LargeVector<int> m_blocks;
  // While the grid is filled along the faces: the place of each block with faces in m_blocks, in the order
  // of their numbers, and the rows of those blocks by column (indexBlockRows).
  std::vector<int> m_blockPlaces, m_blockColumn, m_blockRows;
  long long m_slots = 0;
  // Whether a face is listed only in the cells its triangle meets (along the faces) or in its box's.
  bool m_covered = false;
  // Along the faces: the long faces (isLong), ascending, and their own grid (fillLong), which answers for
  // the cells of the blocks that no other face holds.
  std::vector<int> m_long, m_longStart, m_longItems;
  double m_lx0 = 0, m_ly0 = 0, m_lcx = 1, m_lcy = 1;
  int m_lnx = 1, m_lny = 1;
  double m_x0 = 0, m_y0 = 0, m_cx = 1, m_cy = 1;
  int m_nx = 1, m_ny = 1, m_nbx = 1, m_nby = 1;
};

// Faces bucketed evenly over their box, in a list of their own.
class FaceGrid : public BasicFaceGrid<TriangleList> {
public:
  explicit FaceGrid(std::vector<Tri3> tris) : BasicFaceGrid(TriangleList(std::move(tris))) {}
};

// Reads face j (a 1-based triple) of a point table into a plan-boxed triangle; false on a bad index or a
// corner that is no number.
inline bool readFace(const double* points, const Layout& layout, int pointCount, const int* faces, int j, Tri3& t) {
  for (int k = 0; k < 3; ++k) {
    const int v = faces[3 * j + k];
    if (v < 1 || v > pointCount) return false;
    t.p[k] = {layout.X(points, v - 1), layout.Y(points, v - 1), layout.Z(points, v - 1)};
    if (!std::isfinite(t.p[k].x) || !std::isfinite(t.p[k].y) || !std::isfinite(t.p[k].z)) return false;
  }
  t.x0 = std::min({t.p[0].x, t.p[1].x, t.p[2].x});
  t.x1 = std::max({t.p[0].x, t.p[1].x, t.p[2].x});
  t.y0 = std::min({t.p[0].y, t.p[1].y, t.p[2].y});
  t.y1 = std::max({t.p[0].y, t.p[1].y, t.p[2].y});
  return true;
}

// Reads faces (1-based triples) of a point table into plan-boxed triangles; false on a bad index.
inline bool readFaces(const double* points, const Layout& layout, int pointCount, const int* faces, int faceCount,
                      std::vector<Tri3>& out) {
  out.resize(faceCount);
  for (int j = 0; j < faceCount; ++j)
    if (!readFace(points, layout, pointCount, faces, j, out[j])) return false;
  return true;
}

// Whether every face reads (readFace), without keeping them: the indexes are checked in one pass over the
// faces and the corners in one over the points; only a table with a point that is no number has each
// face's corners read.
inline bool facesReadable(const double* points, const Layout& layout, int pointCount, const int* faces, int faceCount) {
  for (long long i = 0; i < 3LL * faceCount; ++i)
    if (faces[i] < 1 || faces[i] > pointCount) return false;
  bool finite = true;
  for (int i = 0; i < pointCount && finite; ++i)
    finite =
        std::isfinite(layout.X(points, i)) && std::isfinite(layout.Y(points, i)) && std::isfinite(layout.Z(points, i));
  if (finite) return true;
  Tri3 t;
  for (int j = 0; j < faceCount; ++j)
    if (!readFace(points, layout, pointCount, faces, j, t)) return false;
  return true;
}

}  // namespace rv::engine
