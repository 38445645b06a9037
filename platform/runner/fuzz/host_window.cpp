// libFuzzer target of the host program's window option: the bytes up to the first line end are read as a
// window (X1,Y1,X2,Y2); when they make one, a display list of every kind of primitive, with a line and an
// area through the points the remaining bytes give (any doubles), is cut to it. Nothing may crash or hang,
// and every finite point of the lines and areas cut lies in the window.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "../rvhostWindow.h"

namespace {

RvGiPrimitive fuzzWindowPrimitive(RvGiPrimitive::Kind kind, std::vector<AcGePoint3d> points) {
  RvGiPrimitive prim;
  prim.kind = kind;
  prim.points = std::move(points);
  return prim;
}

// A shape of each kind about the square from (0, 0) to (100, 100), and the line and area of the points.
RvGiDisplayList fuzzWindowList(const std::vector<AcGePoint3d>& points) {
  RvGiDisplayList list;
  list.add(fuzzWindowPrimitive(RvGiPrimitive::kPolyline, {{0, 0, 0}, {100, 100, 0}, {100, 0, 0}}));
  RvGiPrimitive area = fuzzWindowPrimitive(RvGiPrimitive::kPolygon, {{10, 10, 0}, {90, 20, 0}, {50, 90, 0}});
  area.traits.fillType = kAcGiFillAlways;
  list.add(area);
  list.add(fuzzWindowPrimitive(RvGiPrimitive::kPolygon, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}));
  RvGiPrimitive circle;
  circle.kind = RvGiPrimitive::kCircle;
  circle.center = AcGePoint3d(50, 50, 0);
  circle.radius = 40.0;
  list.add(circle);
  RvGiPrimitive arc = circle;
  arc.kind = RvGiPrimitive::kArc;
  arc.sweepAngle = 4.0;
  arc.arcType = kAcGiArcSector;
  arc.traits.fillType = kAcGiFillAlways;
  list.add(arc);
  RvGiPrimitive text;
  text.kind = RvGiPrimitive::kText;
  text.position = AcGePoint3d(20, 50, 0);
  text.height = 5.0;
  text.text = u"Окно";
  list.add(text);
  RvGiPrimitive shell =
      fuzzWindowPrimitive(RvGiPrimitive::kShell,
                          {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {40, 40, 0}, {60, 40, 0}, {50, 60, 0}});
  shell.faceList = {4, 0, 1, 2, 3, -3, 4, 5, 6};
  shell.traits.fillType = kAcGiFillAlways;
  list.add(shell);
  shell.traits.fillType = kAcGiFillNever;
  list.add(shell);
  RvGiPrimitive mesh = fuzzWindowPrimitive(RvGiPrimitive::kMesh, {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {100, 100, 0}});
  mesh.rows = 2;
  mesh.columns = 2;
  list.add(mesh);
  list.add(fuzzWindowPrimitive(RvGiPrimitive::kXline, {{50, 50, 0}, {51, 52, 0}}));
  list.add(fuzzWindowPrimitive(RvGiPrimitive::kRay, {{50, 50, 0}, {49, 52, 0}}));
  if (points.empty()) return list;
  list.add(fuzzWindowPrimitive(RvGiPrimitive::kPolyline, points));
  RvGiPrimitive given = fuzzWindowPrimitive(RvGiPrimitive::kPolygon, points);
  given.traits.fillType = kAcGiFillAlways;
  list.add(given);
  return list;
}

bool fuzzWindowHolds(const RvhostWindow& w, const AcGePoint3d& p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return true;
  const double slack = 1e-9 * (1.0 + std::abs(w.x0) + std::abs(w.x1) + std::abs(w.y0) + std::abs(w.y1));
  return p.x >= w.x0 - slack && p.x <= w.x1 + slack && p.y >= w.y0 - slack && p.y <= w.y1 + slack;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const size_t end = bytes.find('\n');
  RvhostWindow window;
  if (!rvhostParseWindow(bytes.substr(0, end), window)) return 0;
  std::vector<AcGePoint3d> points;
  const std::string_view rest = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
  for (size_t at = 0; at + 2 * sizeof(double) <= rest.size() && points.size() < 64; at += 2 * sizeof(double)) {
    double x = 0.0, y = 0.0;
    std::memcpy(&x, rest.data() + at, sizeof x);
    std::memcpy(&y, rest.data() + at + sizeof x, sizeof y);
    points.emplace_back(x, y, 0.0);
  }
  const RvGiDisplayList shown = rvhostWindowList(fuzzWindowList(points), window);
  for (const RvGiPrimitive& prim : shown.primitives()) {
    if (prim.kind != RvGiPrimitive::kPolyline && prim.kind != RvGiPrimitive::kPolygon) continue;
    for (const AcGePoint3d& p : prim.points)
      if (!fuzzWindowHolds(window, p)) std::abort();
  }
  return 0;
}
