// The numerics module at work: a ground surface triangulated from scattered survey points, with its
// contours.
//
// RVDEMOGROUND (ДЕМОРЕЛЬЕФ) asks for two opposite corners of the surveyed area and takes the points of a
// survey of it: the corners and scattered points of a gently rolling ground (the same on every run). The
// numerics module triangulates them; the ground is kept to where it was surveyed: the triangles on the
// triangulation's edge that bridge more than the survey's reach (the long thin ones of the convex hull) are
// taken off from outside in, and the outline of what is left is the surface's outer boundary, a surface
// boundary of the terrain module. The contours are traced every metre over what is kept, every fifth a major
// (index) one, labelled with its elevation. The triangles become 3D faces on the layer "Поверхность", the
// boundary a 3D polyline on it, the contours polylines at their elevation on the layers "Горизонтали" and
// "Горизонтали основные"; made first, the ground lies under what follows.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "RvDbBoundary.h"
#include "RvDemoCommands.h"
#include "RvMtSurface.h"
#include "acedads.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbwipeout.h"

namespace {

constexpr int kDemoSurveyPoints = 80;
constexpr double kDemoContourStep = 1.0;
constexpr double kDemoMajorContourStep = 5.0;
constexpr Adesk::UInt16 kDemoFaceColour = 254;
constexpr Adesk::UInt16 kDemoContourColour = 30;
constexpr Adesk::UInt16 kDemoMajorContourColour = 32;

// The ground's elevation: a broad swell across the area, rising gently to the north.
double demoGroundElevation(double x, double y) {
  return 124.0 + 6.0 * std::sin(x / 180.0) * std::cos(y / 230.0) + 0.012 * y;
}

// The survey: the four corners, then points scattered over the area by a fixed sequence.
AcArray<AcGePoint3d> demoSurvey(const AcGePoint3d& a, const AcGePoint3d& b) {
  const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  AcArray<AcGePoint3d> points;
  for (const AcGePoint2d& corner : {AcGePoint2d(x0, y0), AcGePoint2d(x1, y0), AcGePoint2d(x1, y1), AcGePoint2d(x0, y1)})
    points.append(AcGePoint3d(corner.x, corner.y, demoGroundElevation(corner.x, corner.y)));
  uint32_t state = 20261218u;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;  // the classic linear congruential sequence
    return double(state >> 8) / double(1u << 24);
  };
  for (int i = 0; i < kDemoSurveyPoints; ++i) {
    const double x = x0 + (x1 - x0) * next();
    const double y = y0 + (y1 - y0) * next();
    points.append(AcGePoint3d(x, y, demoGroundElevation(x, y)));
  }
  return points;
}

// The survey's reach: how long an edge of the ground's triangulation may be on its outline, a multiple of the
// survey's mean spacing (the side of the square each point stands for). A triangle on the outline with a
// longer outer edge bridges ground nobody surveyed.
constexpr double kDemoSurveyReach = 3.0;
// A triangle on the outline no wider over its outer edge than this part of the edge is a sliver: its third
// corner lies almost on the edge, and it bridges a bay of the outline rather than ground between points.
constexpr double kDemoSliverWidth = 0.15;

// The triangulation's corners, triangle by triangle.
struct DemoTriangles {
  AcArray<int> a, b, c;
  int corner(int face, int k) const { return k == 0 ? a[face] : k == 1 ? b[face] : c[face]; }
};

// Takes off, from outside in, the triangles of the outline whose outer edge is longer than `longest` and the
// slivers along it, keeping
// each that would leave its third corner on the outline twice (the outline stays one simple ring, every
// survey point on a triangle). What is left, and its outline as a ring of point indexes.
DemoTriangles demoKeepSurveyed(const AcArray<AcGePoint3d>& points, const DemoTriangles& all, double longest,
                               std::vector<int>& outline) {
  const int count = all.a.length();
  std::map<std::pair<int, int>, std::vector<int>> edgeFaces;
  for (int f = 0; f < count; ++f)
    for (int k = 0; k < 3; ++k) {
      const int p = all.corner(f, k), q = all.corner(f, (k + 1) % 3);
      edgeFaces[std::minmax(p, q)].push_back(f);
    }
  std::vector<bool> kept(count, true);
  const auto outer = [&](int p, int q) {
    int alive = 0;
    for (int f : edgeFaces[std::minmax(p, q)]) alive += kept[f] ? 1 : 0;
    return alive == 1;
  };
  // How many outline edges meet at each point.
  const auto onOutline = [&](int point) {
    int edges = 0;
    for (const auto& [edge, faces] : edgeFaces)
      if ((edge.first == point || edge.second == point) && outer(edge.first, edge.second)) ++edges;
    return edges > 0;
  };
  for (bool changed = true; changed;) {
    changed = false;
    for (int f = 0; f < count; ++f) {
      if (!kept[f]) continue;
      int outerEdges = 0, longEdge = -1;
      for (int k = 0; k < 3; ++k) {
        const int p = all.corner(f, k), q = all.corner(f, (k + 1) % 3);
        if (!outer(p, q)) continue;
        ++outerEdges;
        const AcGeVector3d edge = points[q] - points[p], across = points[all.corner(f, (k + 2) % 3)] - points[p];
        const double length = std::hypot(edge.x, edge.y);
        const double width = std::fabs(edge.x * across.y - edge.y * across.x) / length;
        if (length > longest || width < kDemoSliverWidth * length) longEdge = k;
      }
      if (outerEdges != 1 || longEdge < 0 || onOutline(all.corner(f, (longEdge + 2) % 3))) continue;
      kept[f] = false;
      changed = true;
    }
  }
  DemoTriangles result;
  std::map<int, int> next;
  for (int f = 0; f < count; ++f) {
    if (!kept[f]) continue;
    result.a.append(all.a[f]);
    result.b.append(all.b[f]);
    result.c.append(all.c[f]);
    for (int k = 0; k < 3; ++k) {
      const int p = all.corner(f, k), q = all.corner(f, (k + 1) % 3);
      if (outer(p, q)) next[p] = q;
    }
  }
  outline.clear();
  if (next.empty()) return result;
  const int first = next.begin()->first;
  for (int p = first; outline.size() <= next.size();) {
    outline.push_back(p);
    const auto step = next.find(p);
    if (step == next.end() || step->second == first) break;
    p = step->second;
  }
  return result;
}

// The surface's outer boundary through the outline's points at their elevations, on the layer.
bool demoAppendBoundary(AcDbDatabase* db, const AcArray<AcGePoint3d>& points, const std::vector<int>& outline,
                        const AcDbObjectId& layer) {
  if (outline.size() < 3) return false;
  auto* boundary = new RvDbBoundary(1);
  for (int index : outline) boundary->addVertexAt(boundary->numVerts(), points[index]);
  boundary->setClosed(true);
  boundary->setNumber(1);
  boundary->setSurfaceName(u"Рельеф");
  boundary->setDescription(u"Внешняя граница съёмки");
  return !rvDemoAppend(db, boundary, layer).isNull();
}

// The elevation of the kept ground at a plan point: the plane of the triangle that holds it; none off it.
bool demoKeptElevation(const AcArray<AcGePoint3d>& points, const DemoTriangles& kept, double x, double y, double& z) {
  for (int f = 0; f < kept.a.length(); ++f) {
    const AcGePoint3d &a = points[kept.a[f]], &b = points[kept.b[f]], &c = points[kept.c[f]];
    const double d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
    if (d == 0.0) continue;
    const double u = ((b.y - c.y) * (x - c.x) + (c.x - b.x) * (y - c.y)) / d;
    const double v = ((c.y - a.y) * (x - c.x) + (a.x - c.x) * (y - c.y)) / d;
    if (u < -1e-9 || v < -1e-9 || u + v > 1.0 + 1e-9) continue;
    z = u * a.z + v * b.z + (1.0 - u - v) * c.z;
    return true;
  }
  return false;
}

// An index contour's labels: about one every kDemoContourLabelEvery along it (one on a shorter contour long
// enough for it), each its elevation in whole metres, written along the contour with the top of the figures
// uphill, as a plan of contours is read, in a gap of the contour: the contour stops where it leaves the
// label's box, grown by kDemoContourLabelMargin of its height, and a wipeout of that box under the label
// hides the ground's triangles drawn before it.
constexpr double kDemoContourLabelHeight = 6.0;
constexpr double kDemoContourLabelEvery = 600.0;
constexpr double kDemoContourLabelMargin = 0.3;
// The contour's shortest gap's half length, in label heights: a contour shorter than six times it is left
// unlabelled.
constexpr double kDemoContourLabelGap = 1.3;
// The step along the contour in which its gap's ends are looked for.
constexpr double kDemoContourGapStep = 0.05;

struct DemoContourLabel {
  double at = 0.0;  // distance along the contour
  AcGePoint3d point;
  AcGeVector3d along;
  double from = 0.0, to = 0.0;  // the contour's gap, distances along it
};

// The label's box on the plan, round its middle along its direction, grown by the margin.
std::vector<AcGePoint2d> demoContourLabelBox(const DemoContourLabel& label, double width) {
  const double margin = kDemoContourLabelMargin * kDemoContourLabelHeight;
  const AcGeVector2d along(label.along.x, label.along.y), up(-label.along.y, label.along.x);
  const AcGeVector2d a = along * (width / 2.0 + margin), u = up * (kDemoContourLabelHeight / 2.0 + margin);
  const AcGePoint2d m(label.point.x, label.point.y);
  return {m - a - u, m + a - u, m + a + u, m - a + u};
}

// A text's width along its direction: the extents of the same text unturned.
double demoTextWidth(const AcDbText& text) {
  const ACHAR* string = text.textStringConst();
  AcDbText flat(AcGePoint3d::kOrigin, string, text.textStyle(), text.height(), 0.0);
  AcDbExtents extents;
  if (flat.getGeomExtents(extents) != Acad::eOk) return 0.0;
  return extents.maxPoint().x - extents.minPoint().x;
}

bool demoInsideBox(const std::vector<AcGePoint2d>& box, const AcGePoint2d& p) {
  for (size_t i = 0; i < box.size(); ++i) {
    const AcGeVector2d edge = box[(i + 1) % box.size()] - box[i], to = p - box[i];
    if (edge.x * to.y - edge.y * to.x < 0.0) return false;
  }
  return true;
}

// The contour's point at a distance along it.
AcGePoint2d demoContourPointAt(const AcGePolyline3d& contour, const std::vector<double>& distance, double s) {
  const int n = contour.numFitPoints();
  for (int k = 1; k < n; ++k)
    if (distance[k] >= s || k == n - 1) {
      const double span = distance[k] - distance[k - 1];
      const double t = span > 0.0 ? (s - distance[k - 1]) / span : 0.0;
      const AcGePoint3d p = contour.fitPointAt(k - 1), q = contour.fitPointAt(k);
      return AcGePoint2d(p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t);
    }
  const AcGePoint3d p = contour.fitPointAt(0);
  return AcGePoint2d(p.x, p.y);
}

// The contour's points as a polyline from `from` to `to` (distances along it) at its elevation on the layer.
bool demoAppendPiece(AcDbDatabase* db, const AcGePolyline3d& contour, const std::vector<double>& distance, double from,
                     double to, const AcDbObjectId& layer) {
  const auto pointAt = [&](double s) { return demoContourPointAt(contour, distance, s); };
  auto* polyline = new AcDbPolyline;
  polyline->addVertexAt(0, pointAt(from));
  for (int k = 0; k < contour.numFitPoints(); ++k)
    if (distance[k] > from && distance[k] < to) {
      const AcGePoint3d p = contour.fitPointAt(k);
      polyline->addVertexAt(polyline->numVerts(), AcGePoint2d(p.x, p.y));
    }
  polyline->addVertexAt(polyline->numVerts(), pointAt(to));
  polyline->setElevation(contour.startPoint().z);
  return !rvDemoAppend(db, polyline, layer).isNull();
}

// Appends the contours as polylines at their elevation on the layer, index contours (labelled) broken where
// their labels stand; deletes the contours. The count of contours appended; the labels counted in labelCount.
int demoAppendContours(AcDbDatabase* db, AcArray<void*>& contours, const AcDbObjectId& layer, bool labelled,
                       const AcArray<AcGePoint3d>& points, const DemoTriangles& kept, int& labelCount) {
  int made = 0;
  const double gap = kDemoContourLabelGap * kDemoContourLabelHeight;
  for (int i = 0; i < contours.length(); ++i) {
    auto* contour = static_cast<AcGePolyline3d*>(contours[i]);
    const int n = contour->numFitPoints();
    std::vector<double> distance(n, 0.0);
    for (int k = 1; k < n; ++k)
      distance[k] = distance[k - 1] + contour->fitPointAt(k - 1).distanceTo(contour->fitPointAt(k));
    const double length = n > 0 ? distance[n - 1] : 0.0;
    const double z = contour->startPoint().z;
    std::vector<DemoContourLabel> labels;
    const int wanted =
        labelled && length > 6.0 * gap ? std::max(1, int(std::lround(length / kDemoContourLabelEvery))) : 0;
    for (int m = 0; m < wanted; ++m) {
      DemoContourLabel label;
      label.at = length * (m + 0.5) / wanted;
      for (int k = 1; k < n; ++k) {
        if (distance[k] < label.at && k < n - 1) continue;
        const AcGePoint3d p = contour->fitPointAt(k - 1), q = contour->fitPointAt(k);
        const double span = distance[k] - distance[k - 1];
        const double t = span > 0.0 ? (label.at - distance[k - 1]) / span : 0.0;
        label.point = AcGePoint3d(p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, z);
        label.along = AcGeVector3d(q.x - p.x, q.y - p.y, 0.0).normal();
        break;
      }
      // The top of the figures uphill: the ground a step to the left of the direction higher than the contour.
      double left = z;
      const AcGeVector3d side(-label.along.y, label.along.x, 0.0);
      if (demoKeptElevation(points, kept, label.point.x + side.x, label.point.y + side.y, left) && left < z)
        label.along = -label.along;
      labels.push_back(label);
    }
    bool appended = true;
    double from = 0.0;
    CString elevation;
    elevation.Format(u"%.0f", z);
    for (DemoContourLabel& label : labels) {
      auto* text = new AcDbText(label.point, elevation.GetString(), AcDbObjectId::kNull, kDemoContourLabelHeight,
                                std::atan2(label.along.y, label.along.x));
      text->setHorizontalMode(AcDb::kTextCenter);
      text->setVerticalMode(AcDb::kTextVertMid);
      text->setAlignmentPoint(label.point);
      const std::vector<AcGePoint2d> box = demoContourLabelBox(label, demoTextWidth(*text));
      const auto inside = [&](double s) { return demoInsideBox(box, demoContourPointAt(*contour, distance, s)); };
      label.from = label.at - gap;
      label.to = label.at + gap;
      while (label.from > from && inside(label.from)) label.from -= kDemoContourGapStep;
      while (label.to < length && inside(label.to)) label.to += kDemoContourGapStep;
      appended = demoAppendPiece(db, *contour, distance, from, label.from, layer) && appended;
      from = label.to;
      AcGePoint3dArray corners;
      for (const AcGePoint2d& c : box) corners.append(AcGePoint3d(c.x, c.y, 0.0));
      auto* wipeout = new AcDbWipeout;
      if (wipeout->setVertices(corners) == Acad::eOk && wipeout->setFrameVisible(false) == Acad::eOk)
        rvDemoAppend(db, wipeout, layer);
      else delete wipeout;
      if (!rvDemoAppend(db, text, layer).isNull()) ++labelCount;
    }
    appended = demoAppendPiece(db, *contour, distance, from, length, layer) && appended;
    delete contour;
    if (appended) ++made;
  }
  contours.setLogicalLength(0);
  return made;
}

void demoGroundCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  ads_point first, second;
  if (!rvDemoGetPoint(u"\nПервый угол участка съёмки: ", first)) return;
  if (!rvDemoGetCorner(first, u"\nПротивоположный угол: ", second)) return;
  const AcArray<AcGePoint3d> survey = demoSurvey(rvDemoWcs(first), rvDemoWcs(second));
  AcArray<AcGePolyline3d*> noLines;
  AcArray<AcGePoint3d> points;
  DemoTriangles all;
  AcArray<int> linkA, linkB, linkC;
  if (RvMtSurface::rebuildSurfase(survey, noLines, noLines, points, all.a, all.b, all.c, linkA, linkB, linkC) != 1) {
    rvDemoFailed(u"\nПоверхность не построена.");
    return;
  }
  const AcGePoint3d& from = survey[0];
  const AcGePoint3d& to = survey[2];
  const double spacing = std::sqrt(std::fabs((to.x - from.x) * (to.y - from.y)) / survey.length());
  std::vector<int> outline;
  const DemoTriangles kept = demoKeepSurveyed(points, all, kDemoSurveyReach * spacing, outline);
  const AcArray<int>&a = kept.a, &b = kept.b, &c = kept.c;
  const AcDbObjectId faces = rvDemoLayer(db, u"Поверхность", kDemoFaceColour);
  if (!demoAppendBoundary(db, points, outline, faces)) {
    rvDemoFailed(u"\nГраница поверхности не построена.");
    return;
  }
  for (int i = 0; i < a.length(); ++i) {
    rvDemoAppend(db, new AcDbFace(points[a[i]], points[b[i]], points[c[i]]), faces);
  }
  AcArray<void*> minor, major;
  if (RvMtSurface::buildNoSmoothContours(points, a, b, c, minor, major, kDemoContourStep, kDemoMajorContourStep) != 1) {
    rvDemoFailed(u"\nГоризонтали не построены.");
    return;
  }
  int labels = 0;
  const int count =
      demoAppendContours(db, minor, rvDemoLayer(db, u"Горизонтали", kDemoContourColour), false, points, kept, labels) +
      demoAppendContours(db, major, rvDemoLayer(db, u"Горизонтали основные", kDemoMajorContourColour), true, points,
                         kept, labels);
  acutPrintf(
      u"\nПоверхность: точек %d, треугольников %d (снято за границей съёмки %d), вершин границы %d, "
      u"горизонталей %d, подписей основных горизонталей %d.",
      points.length(), a.length(), all.a.length() - a.length(), static_cast<int>(outline.size()), count, labels);
}

const RvDemoCommandSet kDemoNumericsCommands{
    {u"RVDEMOGROUND", u"ДЕМОРЕЛЬЕФ", demoGroundCommand},
};

}  // namespace
