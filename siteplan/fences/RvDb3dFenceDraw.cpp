// The 3D fence's drawing: in a plan view the ticks on its left side, the wide line broken at the gates and
// the gate symbols (two posts and two leaf lines each); in any other view, and when hidden, shaded or
// rendered, wall panels of the fence height with openings at the gates. Explode hands over the drawing.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "RvCvObEditorReactor.h"
#include "RvDb3dFence.h"
#include "RvGiWorldDraw.h"
#include "acgi.h"
#include "dbpl.h"
#include "gearc3d.h"
#include "geell3d.h"
#include "genurb3d.h"
#include "rvdbEntities.h"

namespace {

constexpr double kFenceMostTicks = 1e5;

AcGeVector3d fenceLeftTurn(const AcGeVector3d& v) { return AcGeVector3d(-v.y, v.x, 0.0); }

int fencePlanSegments(const AcDbPolyline& plan) {
  const int n = static_cast<int>(plan.numVerts());
  if (n < 2) return 0;
  return plan.isClosed() ? n : n - 1;
}

// A two-or-more-vertex lightweight polyline at elevation 0 of the constant width.
void fencePline(AcGiWorldDraw* mode, std::initializer_list<AcGePoint3d> points, double width) {
  AcDbPolyline line;
  unsigned i = 0;
  for (const AcGePoint3d& p : points) line.addVertexAt(i++, AcGePoint2d(p.x, p.y), 0.0, width, width);
  mode->geometry().pline(line);
}

// One wall panel of the height from a to b.
void fencePanel(AcGiWorldDraw* mode, const AcGePoint3d& a, const AcGePoint3d& b, double height) {
  static const Adesk::Int32 faces[5] = {4, 0, 1, 2, 3};
  const AcGeVector3d up(0.0, 0.0, height);
  const AcGePoint3d corners[4] = {a, a + up, b + up, b};
  mode->geometry().shell(4, corners, 5, faces);
}

}  // namespace

// What the drawing needs of the fence's private members.
struct RvCvFenceDrawing {
  const RvDb3dFence& f;
  AcGiWorldDraw* mode;
  double s, lineWidth;

  RvCvFenceDrawing(const RvDb3dFence& fence, AcGiWorldDraw* draw)
      : f(fence),
        mode(draw),
        s(fence.linetypeScale()),
        lineWidth(draw->isDragging() ? 0.0 : fence.linetypeScale() * fence.mWidthLines) {}

  void tick(const AcGePoint3d& start, const AcGeVector3d& across) const {
    if (f.IsDrawLittle(start) == 0) return;
    fencePline(mode, {start, start + across}, lineWidth);
  }

  void drawTicks() const {
    const AcDbPolyline& plan = *f.polyline();
    const double spacing = s * f.mDistBetWeenLines, tickLength = s * f.mLenthLittleLine;
    if (!(spacing > 0.0)) return;
    for (int k = 0; k < fencePlanSegments(plan); ++k) {
      const AcDbPolyline::SegType type = plan.segType(static_cast<unsigned>(k));
      double from = 0.0, to = 0.0;
      plan.getDistAtParam(k, from);
      plan.getDistAtParam(k + 1, to);
      const double length = to - from;
      // Far more ticks on one segment than a drawing shows mean a damaged spacing or scale: none are drawn.
      if (!(length / spacing <= kFenceMostTicks)) continue;
      if (type == AcDbPolyline::kArc) {
        AcGeCircArc3d arc;
        // Damaged geometry may give an arc of no finite angles: it has no ticks.
        if (plan.getArcSegAt(static_cast<unsigned>(k), arc) != Acad::eOk || !std::isfinite(arc.startAng()) ||
            !std::isfinite(arc.endAng()) || !std::isfinite(arc.radius()))
          continue;
        const AcGeNurbCurve3d curve{AcGeEllipArc3d(arc)};
        AcGeInterval range;
        curve.getInterval(range);
        const int n = static_cast<int>(std::floor(length / spacing)) + 1;
        if (n < 2) continue;
        const double t0 = range.lowerBound(), step = (range.upperBound() - t0) / (n - 1);
        AcGePoint3d previous = curve.evalPoint(t0);
        for (int j = 1; j < n; ++j) {
          const AcGePoint3d next = curve.evalPoint(t0 + step * j);
          tick(previous, fenceLeftTurn(next - previous) * tickLength);
          previous = next;
        }
      } else if (type == AcDbPolyline::kLine) {
        AcGeLineSeg3d line;
        if (plan.getLineSegAt(static_cast<unsigned>(k), line) != Acad::eOk) continue;
        const int n = static_cast<int>(std::floor(length / spacing));
        if (n < 2) continue;
        const AcGeVector3d along = line.endPoint() - line.startPoint();
        const AcGeVector3d across = fenceLeftTurn(along.normal()) * tickLength;
        for (int j = 0; j + 1 < n; ++j) tick(line.startPoint() + along * (static_cast<double>(j) / (n - 1)), across);
      }
    }
  }

  void drawPiece(AcDbPolyline& piece) const {
    piece.setConstantWidth(lineWidth);
    piece.setPropertiesFrom(&f);
    mode->geometry().draw(&piece);
  }

  void drawPlanLine() const {
    const AcDbPolyline& plan = *f.polyline();
    AcDbPolyline copy;
    copy.copyFrom(&plan);
    if (copy.isClosed()) {
      AcGePoint2d first;
      copy.getPointAt(0, first);
      copy.setClosed(Adesk::kFalse);
      copy.addVertexAt(copy.numVerts(), first);
    }
    // The gates in order along the copy (a gate of no point last), the fence's arrays with them.
    std::vector<double> keys;
    for (int i = 0; i < static_cast<int>(f.mGateParams.size()); ++i) {
      AcGePoint3d p;
      double t = std::numeric_limits<double>::infinity();
      if (!f.gatePoint(i, p) || copy.getParamAtPoint(p, t) != Acad::eOk || !std::isfinite(t))
        t = std::numeric_limits<double>::infinity();
      keys.push_back(t);
    }
    f.sortGates(keys);
    if (f.mGateParams.empty()) {
      AcDbPolyline whole;
      whole.copyFrom(&plan);
      drawPiece(whole);
      return;
    }
    double start = 0.0, end = 0.0, length = 0.0;
    copy.getStartParam(start);
    copy.getEndParam(end);
    copy.getDistAtParam(end, length);
    const double sq = s * f.mLenthSquare;
    // The gaps as parameter intervals of the copy; split points beyond its ends are taken at the ends.
    std::vector<std::pair<double, double>> gaps;
    AcGeDoubleArray cuts;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (!std::isfinite(keys[i])) continue;
      const double t = keys[i], half = f.mGateWidths[i] / 2.0 + sq;
      const int seg = std::clamp(static_cast<int>(std::floor(t)), 0, std::max(fencePlanSegments(copy) - 1, 0));
      double a = t, b = t;
      if (copy.segType(static_cast<unsigned>(seg)) == AcDbPolyline::kArc) {
        AcGePoint3d anchor, point;
        AcGeCircArc3d arc;
        f.gateAnchor(static_cast<int>(i), anchor);
        f.gatePoint(static_cast<int>(i), point);
        copy.getArcSegAt(static_cast<unsigned>(seg), arc);
        const AcGeVector3d radial = point - arc.center();
        const AcGeVector3d tangent = fenceLeftTurn(radial.isZeroLength() ? AcGeVector3d::kXAxis : radial.normal());
        AcGePoint3d p1, p2;
        copy.getClosestPointTo(anchor - tangent * half, p1);
        copy.getClosestPointTo(anchor + tangent * half, p2);
        copy.getParamAtPoint(p1, a);
        copy.getParamAtPoint(p2, b);
        if (a > b) std::swap(a, b);
      } else {
        double at = 0.0;
        copy.getDistAtParam(t, at);
        copy.getParamAtDist(std::clamp(at - half, 0.0, length), a);
        copy.getParamAtDist(std::clamp(at + half, 0.0, length), b);
      }
      gaps.emplace_back(a, b);
      cuts.append(a);
      cuts.append(b);
    }
    AcDbVoidPtrArray pieces;
    if (copy.getSplitCurves(cuts, pieces) != Acad::eOk) return;
    for (int k = 0; k < pieces.length(); ++k) {
      std::unique_ptr<AcRxObject> made(static_cast<AcRxObject*>(pieces[k]));
      auto* piece = AcDbPolyline::cast(made.get());
      if (piece == nullptr) continue;
      // A piece inside a gap is the opening. Its middle point names it (its ends may be the copy's first
      // vertex twice over when the fence is closed).
      double end = 0.0, pieceLength = 0.0, middle = 0.0;
      AcGePoint3d centre;
      piece->getEndParam(end);
      piece->getDistAtParam(end, pieceLength);
      if (piece->getPointAtDist(pieceLength / 2.0, centre) != Acad::eOk ||
          copy.getParamAtPoint(centre, middle) != Acad::eOk)
        continue;
      const bool inGap = std::any_of(gaps.begin(), gaps.end(),
                                     [&](const auto& gap) { return middle > gap.first && middle < gap.second; });
      if (!inGap) drawPiece(*piece);
    }
  }

  void drawGate(AcGePoint3d centre, AcGeVector3d u, double width) const {
    if (u.isZeroLength()) return;
    u = u.normal();
    const AcGeVector3d n = fenceLeftTurn(u);
    centre.z = 0.0;
    const double leaf = s * f.mWidthGate2d / 2.0, sq = s * f.mLenthSquare;
    for (const double side : {-1.0, 1.0}) {
      const AcGePoint3d edge = centre + u * (side * width / 2.0);
      const AcGeVector3d out = u * side;
      fencePline(mode, {edge + n * leaf, edge - n * leaf}, lineWidth);
      const AcGePoint3d a = edge + n * (sq / 2.0), b = edge - n * (sq / 2.0);
      fencePline(mode, {a, a + out * sq, b + out * sq, b}, lineWidth);
    }
  }

  void drawGates() const {
    const AcDbPolyline& plan = *f.polyline();
    for (int i = 0; i < static_cast<int>(f.mGateParams.size()); ++i) {
      AcGePoint3d point, onPlan;
      double t = 0.0;
      if (!f.gatePoint(i, point) || plan.getClosestPointTo(point, onPlan) != Acad::eOk ||
          plan.getParamAtPoint(onPlan, t) != Acad::eOk || !std::isfinite(t))
        continue;
      const unsigned seg =
          static_cast<unsigned>(std::clamp(static_cast<int>(std::floor(t)), 0, fencePlanSegments(plan) - 1));
      if (plan.segType(seg) == AcDbPolyline::kArc) {
        AcGeCircArc3d arc;
        AcGePoint3d anchor;
        plan.getArcSegAt(seg, arc);
        f.gateAnchor(i, anchor);
        drawGate(anchor, fenceLeftTurn(onPlan - arc.center()), f.mGateWidths[i]);
      } else {
        AcGeLineSeg3d line;
        plan.getLineSegAt(seg, line);
        drawGate(onPlan, line.endPoint() - line.startPoint(), f.mGateWidths[i]);
      }
    }
  }

  // Panels between the sample points of the 3D polyline within the distances [from, to].
  void drawWall(const AcGePoint3dArray& samples, const std::vector<double>& dists, double from, double to,
                double height) const {
    if (!(to > from)) return;
    AcGePoint3d previous;
    f.getPointAtDist(from, previous);
    previous.z = f.elevationAtDist(from);
    for (int i = 0; i < samples.length(); ++i) {
      if (dists[static_cast<size_t>(i)] <= from || dists[static_cast<size_t>(i)] >= to) continue;
      fencePanel(mode, previous, samples[i], height);
      previous = samples[i];
    }
    AcGePoint3d last;
    f.getPointAtDist(to, last);
    last.z = f.elevationAtDist(to);
    fencePanel(mode, previous, last, height);
  }

  void drawPanels() const {
    const double height = s * f.mHeightFence;
    AcGePoint3dArray samples;
    f.getSamplePoints(samples);
    std::vector<double> keys;
    for (int i = 0; i < static_cast<int>(f.mGateParams.size()); ++i) {
      AcGePoint3d p, onFence;
      double t = std::numeric_limits<double>::infinity();
      if (f.getPointAtParam(f.mGateParams[i], p) != Acad::eOk || f.getClosestPointTo(p, onFence) != Acad::eOk ||
          f.getParamAtPoint(onFence, t) != Acad::eOk || !std::isfinite(t))
        t = std::numeric_limits<double>::infinity();
      keys.push_back(t);
    }
    f.sortGates(keys);
    if (keys.empty()) {
      for (int i = 0; i + 1 < samples.length(); ++i) fencePanel(mode, samples[i], samples[i + 1], height);
      return;
    }
    std::vector<double> dists;
    for (const AcGePoint3d& p : samples) {
      double d = 0.0;
      f.getDistAtPoint(p, d);
      dists.push_back(d);
    }
    // The closing vertex of a closed fence lies at its whole length, not at 0.
    if (f.isClosed() && !dists.empty()) dists.back() = f.length();
    double from = 0.0;
    const double total = f.length();
    for (size_t i = 0; i < keys.size(); ++i) {
      if (!std::isfinite(keys[i])) continue;
      double at = 0.0;
      f.getDistAtParam(keys[i], at);
      const double half = f.mGateWidths[i] / 2.0 + f.mLenthSquare;
      drawWall(samples, dists, from, std::min(at - half, total), height);
      from = std::max(from, at + half);
    }
    drawWall(samples, dists, from, total, height);
  }
};

bool RvDb3dFence::IsPlanView(const AcGiCommonDraw* draw) const {
  const RvCvDocData& data = rvcvDocData();
  if (data.tileModeSwitched != 0) return data.viewDirection.z == 1.0;
  return rvutIsPlanView(draw);
}

Adesk::Boolean RvDb3dFence::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  const bool plan = IsPlanView(nullptr);
  const AcGiRegenType type = mode->regenType();
  const bool display = type == kAcGiStandardDisplay || type == kAcGiForExplode || type == kAcGiSaveWorldDrawForProxy;
  const bool shaded = type == kAcGiHideOrShadeCommand || type == kAcGiRenderCommand;
  if (!display && !shaded) return Adesk::kTrue;
  mode->subEntityTraits().setLineType(linetypeId());
  mode->subEntityTraits().setTrueColor(entityColor());
  if (numVerts() <= 1) return Adesk::kTrue;
  const RvCvFenceDrawing drawing(*this, mode);
  if (display && plan) {
    drawing.drawTicks();
    drawing.drawPlanLine();
    drawing.drawGates();
  } else {
    drawing.drawPanels();
  }
  return Adesk::kTrue;
}

Acad::ErrorStatus RvDb3dFence::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  std::unique_ptr<AcRxObject> made(clone());
  auto* copy = RvDb3dFence::cast(made.get());
  if (copy == nullptr) return Acad::eOutOfMemory;
  RvGiWorldDraw collector(const_cast<RvDb3dFence*>(this));
  copy->worldDraw(&collector);
  AcArray<void*> entities;
  collector.entityArray(entities);
  for (void* entity : entities) entitySet.append(entity);
  return Acad::eOk;
}
