// The host program's window pictures: the display list of model space cut to a window in plan.
#include "rvhostWindow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

using WindowPoints = std::vector<AcGePoint3d>;

bool windowHolds(const RvhostWindow& w, const AcGePoint3d& p) {
  return p.x >= w.x0 && p.x <= w.x1 && p.y >= w.y0 && p.y <= w.y1;
}

bool windowHoldsAll(const RvhostWindow& w, const WindowPoints& points) {
  return std::all_of(points.begin(), points.end(), [&](const AcGePoint3d& p) { return windowHolds(w, p); });
}

// True when the box of the points misses the window.
bool windowMisses(const RvhostWindow& w, const WindowPoints& points) {
  double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const AcGePoint3d& p : points) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return !(x0 <= w.x1 && x1 >= w.x0 && y0 <= w.y1 && y1 >= w.y0);
}

AcGePoint3d windowLerp(const AcGePoint3d& a, const AcGePoint3d& b, double t) { return a + (b - a) * t; }

// A point found on the window's side, kept inside it: far from the window the crossing's arithmetic
// rounds it off by more than the window's own precision.
AcGePoint3d windowClamp(const RvhostWindow& w, AcGePoint3d p) {
  p.x = std::clamp(p.x, w.x0, w.x1);
  p.y = std::clamp(p.y, w.y0, w.y1);
  return p;
}

// Narrows [t0, t1] to the part of the line a + t (b - a) inside the window (Liang-Barsky); false when
// no part is.
bool windowSpan(const RvhostWindow& w, const AcGePoint3d& a, const AcGePoint3d& b, double& t0, double& t1) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double along[4] = {-dx, dx, -dy, dy};
  const double room[4] = {a.x - w.x0, w.x1 - a.x, a.y - w.y0, w.y1 - a.y};
  for (int i = 0; i < 4; ++i) {
    if (along[i] == 0.0) {
      if (room[i] < 0.0) return false;
      continue;
    }
    const double t = room[i] / along[i];
    if (along[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  return t0 <= t1;
}

// The runs of the line through the points that lie inside the window. A closed line's run through its
// first point stays one run.
std::vector<WindowPoints> windowRuns(const RvhostWindow& w, WindowPoints points, bool closed) {
  std::vector<WindowPoints> runs;
  if (points.size() == 1) {
    if (windowHolds(w, points[0])) runs.push_back(points);
    return runs;
  }
  if (closed && points.size() > 2) points.push_back(points.front());
  bool going = false;  // the last run reached the end of the last segment
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    double t0 = 0.0, t1 = 1.0;
    if (!windowSpan(w, points[i], points[i + 1], t0, t1)) {
      going = false;
      continue;
    }
    if (!going || t0 > 0.0) runs.push_back({windowClamp(w, windowLerp(points[i], points[i + 1], t0))});
    runs.back().push_back(windowClamp(w, windowLerp(points[i], points[i + 1], t1)));
    going = t1 >= 1.0;
  }
  if (closed && going && runs.size() > 1 && runs.front().front() == points.front()) {
    WindowPoints& last = runs.back();
    last.insert(last.end(), runs.front().begin() + 1, runs.front().end());
    runs.front() = std::move(last);
    runs.pop_back();
  }
  return runs;
}

// The ring cut to the window, side by side (Sutherland-Hodgman).
WindowPoints windowRing(const RvhostWindow& w, WindowPoints ring) {
  for (int side = 0; side < 4 && !ring.empty(); ++side) {
    const bool across = side < 2;  // a side of constant x
    const double at = side == 0 ? w.x0 : side == 1 ? w.x1 : side == 2 ? w.y0 : w.y1;
    const double sense = side % 2 == 0 ? 1.0 : -1.0;
    const auto inside = [&](const AcGePoint3d& p) { return ((across ? p.x : p.y) - at) * sense >= 0.0; };
    const auto crossing = [&](const AcGePoint3d& a, const AcGePoint3d& b) {
      const double t = across ? (at - a.x) / (b.x - a.x) : (at - a.y) / (b.y - a.y);
      return windowLerp(a, b, t);
    };
    WindowPoints cut;
    for (size_t i = 0; i < ring.size(); ++i) {
      const AcGePoint3d& a = ring[(i + ring.size() - 1) % ring.size()];
      const AcGePoint3d& b = ring[i];
      if (inside(a) != inside(b)) cut.push_back(crossing(a, b));
      if (inside(b)) cut.push_back(b);
    }
    ring = std::move(cut);
  }
  for (AcGePoint3d& p : ring) p = windowClamp(w, p);
  return ring;
}

// The faces of a shell, each ring's points: a face's holes follow it with negative counts.
std::vector<std::vector<WindowPoints>> windowFaces(const RvGiPrimitive& shell) {
  std::vector<std::vector<WindowPoints>> faces;
  const std::vector<Adesk::Int32>& list = shell.faceList;
  for (size_t i = 0; i < list.size();) {
    const size_t count = static_cast<size_t>(list[i] < 0 ? -static_cast<int64_t>(list[i]) : list[i]);
    WindowPoints ring;
    for (size_t k = 1; k <= count && i + k < list.size(); ++k) {
      const Adesk::Int32 index = list[i + k];
      if (index >= 0 && static_cast<size_t>(index) < shell.points.size()) ring.push_back(shell.points[index]);
    }
    if (list[i] > 0 || faces.empty()) faces.emplace_back();
    faces.back().push_back(std::move(ring));
    i += count + 1;
  }
  return faces;
}

class WindowCutter {
public:
  explicit WindowCutter(const RvhostWindow& window)
      : mWindow(window), mDeviation(std::max(window.x1 - window.x0, window.y1 - window.y0) / 8000.0) {}

  void add(const RvGiPrimitive& prim) {
    if (prim.space != RvGiPrimitive::kModel) return mList.add(prim);
    const bool filled = prim.traits.fillType == kAcGiFillAlways;
    switch (prim.kind) {
      case RvGiPrimitive::kPolyline: return line(prim, prim.points, false);
      case RvGiPrimitive::kPolygon: return filled ? area(prim, prim.points) : line(prim, prim.points, true);
      case RvGiPrimitive::kCircle:
      case RvGiPrimitive::kArc: {
        const WindowPoints points = prim.outline(mDeviation);
        if (windowMisses(mWindow, points)) return;
        if (windowHoldsAll(mWindow, points)) return mList.add(prim);
        const bool closed = prim.kind == RvGiPrimitive::kCircle || prim.arcType != kAcGiArcSimple;
        return closed && filled ? area(prim, points) : line(prim, points, closed);
      }
      case RvGiPrimitive::kText:
        if (windowHoldsAll(mWindow, rvhostTextCorners(prim))) mList.add(prim);
        return;
      case RvGiPrimitive::kShell: return shell(prim, filled);
      case RvGiPrimitive::kMesh: return mesh(prim);
      case RvGiPrimitive::kXline:
      case RvGiPrimitive::kRay: return unbounded(prim);
    }
  }

  // The window's frame, in grey: the picture's extent is the window.
  RvGiDisplayList take() {
    RvGiPrimitive frame;
    frame.traits.colorIndex = 8;
    const RvhostWindow& w = mWindow;
    frame.points = {{w.x0, w.y0, 0.0}, {w.x1, w.y0, 0.0}, {w.x1, w.y1, 0.0}, {w.x0, w.y1, 0.0}, {w.x0, w.y0, 0.0}};
    mList.add(std::move(frame));
    return std::move(mList);
  }

private:
  // A part of the primitive: the same traits, drawn through the points as a line or a filled area.
  void part(const RvGiPrimitive& prim, RvGiPrimitive::Kind kind, WindowPoints points) {
    RvGiPrimitive piece = prim;
    piece.kind = kind;
    piece.points = std::move(points);
    piece.faceList.clear();
    mList.add(std::move(piece));
  }

  void line(const RvGiPrimitive& prim, const WindowPoints& points, bool closed) {
    if (points.empty() || windowMisses(mWindow, points)) return;
    if (windowHoldsAll(mWindow, points))
      return part(prim, closed ? RvGiPrimitive::kPolygon : RvGiPrimitive::kPolyline, points);
    for (WindowPoints& run : windowRuns(mWindow, points, closed)) part(prim, RvGiPrimitive::kPolyline, std::move(run));
  }

  void area(const RvGiPrimitive& prim, const WindowPoints& points) {
    if (points.empty() || windowMisses(mWindow, points)) return;
    WindowPoints ring = windowRing(mWindow, points);
    if (ring.size() >= 3) part(prim, RvGiPrimitive::kPolygon, std::move(ring));
  }

  // Filled, each face with its holes cut to the window (the even-odd rule still tells the area inside);
  // else the faces' edges cut as lines.
  void shell(const RvGiPrimitive& prim, bool filled) {
    if (prim.points.empty() || windowMisses(mWindow, prim.points)) return;
    if (windowHoldsAll(mWindow, prim.points)) return mList.add(prim);
    RvGiPrimitive cut = prim;
    cut.points.clear();
    cut.faceList.clear();
    for (const std::vector<WindowPoints>& face : windowFaces(prim)) {
      for (size_t r = 0; r < face.size(); ++r) {
        if (!filled) {
          for (WindowPoints& run : windowRuns(mWindow, face[r], true))
            part(prim, RvGiPrimitive::kPolyline, std::move(run));
          continue;
        }
        const WindowPoints ring = windowRing(mWindow, face[r]);
        if (ring.size() < 3) {
          if (r == 0) break;  // the face lies outside, and so do its holes
          continue;
        }
        const auto count = static_cast<Adesk::Int32>(ring.size());
        cut.faceList.push_back(r == 0 ? count : -count);
        for (const AcGePoint3d& p : ring) {
          cut.faceList.push_back(static_cast<Adesk::Int32>(cut.points.size()));
          cut.points.push_back(p);
        }
      }
    }
    if (!cut.faceList.empty()) mList.add(std::move(cut));
  }

  void mesh(const RvGiPrimitive& prim) {
    if (prim.points.size() < static_cast<size_t>(prim.rows) * prim.columns) return;
    if (windowMisses(mWindow, prim.points)) return;
    if (windowHoldsAll(mWindow, prim.points)) return mList.add(prim);
    for (Adesk::UInt32 r = 0; r < prim.rows; ++r) {
      const auto first = prim.points.begin() + static_cast<std::ptrdiff_t>(r * prim.columns);
      line(prim, WindowPoints(first, first + prim.columns), false);
    }
    for (Adesk::UInt32 c = 0; c < prim.columns; ++c) {
      WindowPoints column;
      for (Adesk::UInt32 r = 0; r < prim.rows; ++r) column.push_back(prim.points[r * prim.columns + c]);
      line(prim, column, false);
    }
  }

  // An unbounded line as the stretch of it the window holds.
  void unbounded(const RvGiPrimitive& prim) {
    if (prim.points.size() < 2 || prim.points[0].isEqualTo(prim.points[1])) return;
    const double infinity = std::numeric_limits<double>::infinity();
    double t0 = prim.kind == RvGiPrimitive::kXline ? -infinity : 0.0, t1 = infinity;
    const AcGePoint3d& a = prim.points[0];
    const AcGePoint3d& b = prim.points[1];
    if (!windowSpan(mWindow, a, b, t0, t1) || !std::isfinite(t0) || !std::isfinite(t1)) return;
    part(prim, RvGiPrimitive::kPolyline,
         {windowClamp(mWindow, windowLerp(a, b, t0)), windowClamp(mWindow, windowLerp(a, b, t1))});
  }

  const RvhostWindow mWindow;
  const double mDeviation;  // chord height for curves cut into lines: a quarter pixel 2000 pixels wide
  RvGiDisplayList mList;
};

}  // namespace

bool rvhostParseWindow(std::string_view text, RvhostWindow& window, std::string* why) {
  if (why != nullptr) why->clear();
  double values[4] = {};
  const char* at = text.data();
  const char* end = at + text.size();
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (at == end || *at != ',') return false;
      ++at;
    }
    const auto [next, error] = std::from_chars(at, end, values[i]);
    if (error != std::errc() || !std::isfinite(values[i])) return false;
    at = next;
  }
  if (at != end) return false;
  const RvhostWindow read = {std::min(values[0], values[2]), std::min(values[1], values[3]),
                             std::max(values[0], values[2]), std::max(values[1], values[3])};
  const double width = read.x1 - read.x0, height = read.y1 - read.y0;
  if (!(width > 0.0) || !(height > 0.0)) return false;
  if (!std::isfinite(width) || !std::isfinite(height)) {
    if (why != nullptr) *why = "the window's width or height is beyond the largest number (not finite)";
    return false;
  }
  window = read;
  return true;
}

std::vector<AcGePoint3d> rvhostTextCorners(const RvGiPrimitive& text) {
  const std::vector<AcGePoint3d> far = text.outline(0.0);
  if (far.size() < 2) return far;
  const AcGeVector3d along = AcGeVector3d(text.direction.x, text.direction.y, 0.0).normal();
  const AcGeVector3d up(-along.y, along.x, 0.0);
  const AcGeVector3d diagonal = far[1] - far[0];
  const AcGeVector3d length = along * diagonal.dotProduct(along), height = up * std::abs(diagonal.dotProduct(up));
  return {far[0], far[0] + length, far[0] + length + height, far[0] + height};
}

RvGiDisplayList rvhostWindowList(const RvGiDisplayList& list, const RvhostWindow& window) {
  WindowCutter cutter(window);
  for (const RvGiPrimitive& prim : list.primitives()) cutter.add(prim);
  return cutter.take();
}
