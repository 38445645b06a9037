#include "RvTcRuleDrawing.h"

#include <algorithm>
#include <cmath>

#include "CTpDataRuleLine.h"
#include "CTpDataRuleView.h"
#include "RvDb3dPolylineParam.h"
#include "RvGeOffsetCurve3d.h"
#include "dbpl.h"
#include "gearc3d.h"
#include "gelnsg3d.h"

double RvTcRuleBand::offsetOf(const CTpDataRuleLine& line) const {
  return (shift + line.GetOffset()) * scale * widthFactor;
}

RvTcRuleBand rvtcRuleBand(const CTpDataRuleView& view, double scale, int justification, double userWidth) {
  RvTcRuleBand band;
  band.scale = scale;
  band.vertexBorder = view.GetPlinegen() == 1 ? std::max(0.0, scale * view.GetVertexBorder()) : 0.0;
  if (view.GetOffsetRequest() == 1 && view.width() > 0.0)
    band.widthFactor = (userWidth != 0.0 ? userWidth : 1.0) / view.width();
  double left = 0.0, right = 0.0;
  if (!view.getWidthLeft(left)) left = 0.0;
  if (!view.getWidthRight(right)) right = 0.0;
  switch (justification) {
    case RvDb3dPolylineParam::kJustifyLeft: band.shift = -left; break;
    case RvDb3dPolylineParam::kJustifyCenter: band.shift = (right - left) / 2.0; break;
    case RvDb3dPolylineParam::kJustifyRight: band.shift = right; break;
    default: band.shift = 0.0; break;
  }
  return band;
}

RvTcRulePattern::Result rvtcLayOutRuleLine(CTpDataRuleLine& line, const AcGeCompositeCurve3d& chain,
                                           const RvTcRuleBand& band, const RvTcPatternSettings& settings,
                                           RvGeOffsetCurve3d& offset, RvTcRuleLineParts& parts) {
  parts.pieces.clear();
  parts.symbols.clear();
  offset.SetOffsetDistance(band.offsetOf(line));
  RvTcPatternSettings lineSettings = settings;
  lineSettings.scale = band.scale;
  lineSettings.vertexBorder = band.vertexBorder;
  RvTcRulePattern pattern(line, lineSettings);
  AcGeVoidPointerArray curves;
  chain.getCurveList(curves);
  RvTcRuleLineParts axis;
  for (int i = 0; i < curves.length(); ++i) {
    const RvTcRulePattern::Result laid =
        pattern.layOutSegment(*static_cast<const AcGeCurve3d*>(curves[i]), axis.pieces, axis.symbols);
    if (laid != RvTcRulePattern::kLaid) return laid;
  }
  for (const auto& piece : axis.pieces) {
    AcGeCurve3d* moved = nullptr;
    if (offset.shift_translate(*piece, moved)) parts.pieces.emplace_back(moved);
  }
  for (auto& symbol : axis.symbols) {
    AcGePoint3d moved;
    if (!offset.shift_translate(symbol->insertionPoint, moved)) continue;
    symbol->insertionPoint = moved;
    parts.symbols.push_back(std::move(symbol));
  }
  return RvTcRulePattern::kLaid;
}

double rvtcPieceBulge(const AcGeCurve3d& piece) {
  if (piece.type() != AcGe::kCircArc3d) return 0.0;
  const auto& arc = static_cast<const AcGeCircArc3d&>(piece);
  const double bulge = std::fabs(std::tan((arc.endAng() - arc.startAng()) / 4.0));
  return arc.normal().z >= 0.0 ? bulge : -bulge;
}

RvTcPieceChainer::RvTcPieceChainer(AcDbPolyline& polyline, double width, DrawPolyline draw)
    : mPolyline(polyline), mWidth(width), mDraw(std::move(draw)) {}

void RvTcPieceChainer::start(const AcGePoint2d& from, const AcGePoint2d& to, double bulge, double endWidth) {
  mPolyline.addVertexAt(0, from, bulge, mWidth, mWidth);
  mPolyline.addVertexAt(1, to, 0.0, endWidth, endWidth);
}

void RvTcPieceChainer::add(const AcGeCurve3d& piece) {
  AcGeInterval range;
  piece.getInterval(range);
  const AcGePoint3d s = piece.evalPoint(range.lowerBound()), e = piece.evalPoint(range.upperBound());
  const AcGePoint2d from(s.x, s.y), to(e.x, e.y);
  const double bulge = rvtcPieceBulge(piece);
  const unsigned int n = mPolyline.numVerts();
  if (n == 0) {
    start(from, to, bulge, -1.0);
    return;
  }
  AcGePoint2d last;
  mPolyline.getPointAt(n - 1, last);
  if (last.isEqualTo(from)) {
    mPolyline.setBulgeAt(n - 1, bulge);
    mPolyline.setWidthsAt(n - 1, mWidth, mWidth);
    mPolyline.addVertexAt(n, to);
    return;
  }
  mDraw(mPolyline, false);
  mPolyline.reset(Adesk::kFalse, 0);
  start(from, to, bulge, mWidth);
}

void RvTcPieceChainer::finish() {
  if (mPolyline.numVerts() == 0) return;
  mDraw(mPolyline, true);
  mPolyline.reset(Adesk::kFalse, 0);
}

namespace {

// One thinning pass: every run of lines replaced by lines through the vertices `keep` lets stay; keep is
// asked about vertex i with the last vertex kept and the next vertex.
template <class Keep>
void thinChainPass(AcGeCompositeCurve3d& chain, Keep keep) {
  AcGeVoidPointerArray curves;
  chain.getCurveList(curves);
  std::vector<std::unique_ptr<AcGeCurve3d>> made;
  std::vector<AcGePoint3d> run;
  auto flush = [&]() {
    if (run.size() >= 2) {
      AcGePoint3d kept = run.front();
      for (size_t i = 1; i + 1 < run.size(); ++i) {
        if (!keep(kept, run[i], run[i + 1])) continue;
        made.push_back(std::make_unique<AcGeLineSeg3d>(kept, run[i]));
        kept = run[i];
      }
      made.push_back(std::make_unique<AcGeLineSeg3d>(kept, run.back()));
    }
    run.clear();
  };
  for (int i = 0; i < curves.length(); ++i) {
    const auto* curve = static_cast<const AcGeCurve3d*>(curves[i]);
    if (curve->type() == AcGe::kLineSeg3d) {
      const auto* line = static_cast<const AcGeLineSeg3d*>(curve);
      if (run.empty()) run.push_back(line->startPoint());
      run.push_back(line->endPoint());
      continue;
    }
    flush();
    if (curve->type() == AcGe::kCircArc3d) made.emplace_back(static_cast<AcGeCurve3d*>(curve->copy()));
  }
  flush();
  AcGeVoidPointerArray list;
  for (const auto& curve : made) list.append(curve.get());
  chain.setCurveList(list);
}

}  // namespace

void rvtcThinChain(AcGeCompositeCurve3d& chain, bool byAngle, double angleMin, bool byDistance, double distMin) {
  if (byAngle) {
    thinChainPass(chain, [angleMin](const AcGePoint3d& kept, const AcGePoint3d& at, const AcGePoint3d& next) {
      const AcGeVector3d in = at - kept, out = next - at;
      if (in.isZeroLength() || out.isZeroLength()) return false;
      return in.angleTo(out) >= angleMin;
    });
  }
  if (byDistance) {
    thinChainPass(chain, [distMin](const AcGePoint3d& kept, const AcGePoint3d& at, const AcGePoint3d& next) {
      return kept.distanceTo(at) + at.distanceTo(next) >= distMin;
    });
  }
}
