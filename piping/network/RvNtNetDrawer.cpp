// One drawing of a pipe network: the cut list shared by the plan and the 3D view, the pieces between
// the cuts, the name inscriptions, and the plan view itself.
#include "RvNtNetDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "RvDbCase.h"
#include "RvDbChannel.h"
#include "RvDbSegmentInfo.h"
#include "RvDbVertex.h"
#include "RvNtDrawing.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbpl.h"
#include "rvobServices.h"
#include "rvutCoordinates.h"

namespace {

// Parameters closer than this are one; a fraction below it is none.
constexpr double kDrawerTolerance = 1e-10;
// The gap of a name inscription is its text's length and this much.
constexpr double kInscriptionGapMargin = 0.3;
// A name inscription reading between these angles (degrees, on the screen in plan, in the UCS in 3D)
// is turned round to read from left to right.
constexpr double kPlanUpsideDownFrom = 94.0;
constexpr double kPlanUpsideDownTo = 274.0;
constexpr double kSpaceUpsideDownFrom = 88.0;
constexpr double kSpaceUpsideDownTo = 268.0;

double drawerDegrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace

RvNtNetDrawer::RvNtNetDrawer(RvDbNet& net, AcGiWorldDraw* draw)
    : mNet(net),
      mDraw(draw),
      mDragging(draw->isDragging()),
      mScale(rvobGetOutputScale(nullptr)),
      mScaledWidth(mScale * net.linetypeScale() * net.pipeLineWidth()) {
  net.get3dPolyline(mForm, &mMarks, &mMask);
  const int parts = net.numPartOfNet();
  mParts.reserve(static_cast<size_t>(std::max(parts, 0)));
  for (int k = 0; k < parts; ++k) {
    mParts.emplace_back();
    Part& part = mParts.back();
    if (!net.getPartOfNet(k, part.polyline, part.first, part.last) || part.polyline.numVerts() < 2) mParts.pop_back();
  }
  // A missing text style is drawn as the standard one; the network keeps the name it was given.
  double oblique = 0.0;
  if (RvDbNet::getTextStyleParam(net.textStyle(), mTextStyle, oblique, mWidthFactor) != Acad::eOk)
    RvDbNet::getTextStyleParam(u"Standard", mTextStyle, oblique, mWidthFactor);
  mGap = net.inscriptionTextLength() + kInscriptionGapMargin;
  if (rvntdraw::isUcsUpsideDown()) mTextNormal.set(0.0, 0.0, -1.0);
}

// ---- parameters ----

double RvNtNetDrawer::toNetwork(double local) const { return mNet.convertParamToGlobal(local, mForm, mMarks); }

double RvNtNetDrawer::toLocal(double param) const { return mNet.convertParamToLocal(param, mForm, mMarks, mMask); }

const RvDbSegmentInfo* RvNtNetDrawer::segmentOf(double fromLocal, double toLocal) const {
  const double param = toNetwork(0.5 * (fromLocal + toLocal));
  return mNet.segmentInfo(std::clamp(static_cast<int>(std::trunc(param)), 0, mNet.numVerts() - 2));
}

int RvNtNetDrawer::vertexAt(double local) const {
  return std::clamp(static_cast<int>(std::lround(toNetwork(local))), 0, mNet.numVerts() - 1);
}

// ---- cuts ----

namespace {

// The parameter on the part's polyline where its segment crosses the outline of the structure at the
// vertex: in plan the crossing farthest from the structure's point (the first of equals), in 3D the
// last one at the part's start and the first one at its end. False without a crossing or when the
// crossing is not on the polyline.
bool structureCrossing(RvDbNet& net, int vertexIndex, const RvDb3dPolyline& part, int segment, bool plan, bool atStart,
                       double& param) {
  RvDbVertex* structure = net.vertex(vertexIndex);
  if (structure == nullptr) return false;
  AcGePoint3d a, b;
  double bulge = 0.0;
  if (part.getPointAt(segment, a) != Acad::eOk || part.getPointAt(segment + 1, b) != Acad::eOk) return false;
  part.getBulgeAt(segment, bulge);
  AcGePoint2dArray crossings;
  if (!structure->getIntersectPoint(AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y), bulge, crossings) ||
      crossings.isEmpty())
    return false;
  AcGePoint2d chosen = atStart ? crossings.last() : crossings.first();
  if (plan) {
    const AcGePoint2d centre = structure->coordinate2d();
    chosen = crossings.first();
    for (const AcGePoint2d& p : crossings)
      if (p.distanceTo(centre) > chosen.distanceTo(centre)) chosen = p;
  }
  return part.getParamAtPoint(AcGePoint3d(chosen.x, chosen.y, 0.0), param) == Acad::eOk;
}

}  // namespace

void RvNtNetDrawer::cutAtStructures(bool plan) {
  const int last = mNet.numVerts() - 1;
  bool firstCut = false, lastCut = false;
  for (const Part& part : mParts) {
    const int segments = part.polyline.numVerts() - 1;
    double p = 0.0;
    const int start = static_cast<int>(std::trunc(toNetwork(part.first)));
    if (structureCrossing(mNet, start, part.polyline, 0, plan, true, p)) {
      mCuts.push_back({part.first + p, true});
      if (start == 0) firstCut = true;
    } else if (plan && start > 0 && mNet.vertex(start)->isBreakEntity()) {
      mCuts.push_back({static_cast<double>(part.first), true});
    }
    const int end = static_cast<int>(RvDbNet::ceil(toNetwork(part.last)));
    if (structureCrossing(mNet, end, part.polyline, segments - 1, plan, false, p)) {
      mCuts.push_back({part.first + p, true});
      if (end == last) lastCut = true;
    } else if (plan && end >= 0 && end < last && mNet.vertex(end)->isBreakEntity()) {
      // The network's last vertex is cut at its end below, as its first one is.
      mCuts.push_back({static_cast<double>(part.last), true});
    }
  }
  if (!firstCut) mCuts.push_back({0.0, true});
  if (!lastCut) mCuts.push_back({static_cast<double>(mForm.numVerts() - 1), true});
}

void RvNtNetDrawer::cutGap(const Part& part, double at) {
  double dist = 0.0, length = 0.0;
  const RvDb3dPolyline& poly = part.polyline;
  if (poly.getDistAtParam(at, dist) != Acad::eOk || poly.getDistAtParam(poly.numVerts() - 1, length) != Acad::eOk)
    return;
  // A gap reaching past the part's end ends there.
  double from = 0.0, to = 0.0;
  if (poly.getParamAtDist(std::clamp(dist - mGap / 2.0, 0.0, length), from) != Acad::eOk ||
      poly.getParamAtDist(std::clamp(dist + mGap / 2.0, 0.0, length), to) != Acad::eOk)
    return;
  mCuts.push_back({part.first + from, false});
  mCuts.push_back({part.first + to, false});
}

void RvNtNetDrawer::sortAndCutAtBreaks() {
  std::stable_sort(mCuts.begin(), mCuts.end(), [](const Cut& a, const Cut& b) { return a.param < b.param; });
  for (int i = 0, count = mNet.numBreakOfNet(); i < count; ++i) {
    double from = 0.0, to = 0.0;
    if (!mNet.getBreakOfNet(i, from, to) || from > to) continue;
    const double a = toLocal(from), b = toLocal(to);
    if (a < 0.0 || b < 0.0) continue;
    // Only a drawn piece splits: a break in a gap or across a cut is not drawn.
    for (size_t j = 0; j + 1 < mCuts.size(); j += 2) {
      const double c0 = mCuts[j].param, c1 = mCuts[j + 1].param;
      if (!(c0 < a && a < c1 && c0 < b && b < c1)) continue;
      mCuts.insert(mCuts.begin() + static_cast<std::ptrdiff_t>(j) + 1, {{a, false}, {b, false}});
      break;
    }
  }
}

std::vector<RvNtNetDrawer::Stretch> RvNtNetDrawer::stretches() const {
  std::vector<Stretch> out;
  // Whole pairs only: a cut without its partner starts no piece.
  for (size_t j = 0; j + 1 < mCuts.size(); j += 2) {
    const Cut& start = mCuts[j];
    const Cut& end = mCuts[j + 1];
    for (const Part& part : mParts) {
      const double from = std::max(start.param, static_cast<double>(part.first));
      const double to = std::min(end.param, static_cast<double>(part.last));
      if (to - from <= kDrawerTolerance) continue;
      out.push_back({&part, from - part.first, to - part.first, from == start.param ? start.atStructure : true,
                     to == end.param ? end.atStructure : true});
    }
  }
  return out;
}

std::vector<RvNtNetDrawer::PieceVertex> RvNtNetDrawer::pieceVertices(const Stretch& stretch) {
  const RvDb3dPolyline& poly = stretch.part->polyline;
  const int last = poly.numVerts() - 1;
  const double from = stretch.from, to = std::min(stretch.to, static_cast<double>(last));
  if (from >= last || to - from <= kDrawerTolerance) return {};
  std::vector<double> params{from};
  for (int j = static_cast<int>(std::floor(from)) + 1; j < to - kDrawerTolerance; ++j)
    if (j > from + kDrawerTolerance) params.push_back(j);
  params.push_back(to);
  std::vector<PieceVertex> vertices;
  for (size_t i = 0; i + 1 < params.size(); ++i) {
    const int segment = std::clamp(static_cast<int>(std::floor(params[i] + kDrawerTolerance)), 0, last - 1);
    const double f0 = params[i] - segment, f1 = params[i + 1] - segment;
    double bulge = 0.0;
    poly.getBulgeAt(segment, bulge);
    // A portion of an arc keeps its circle: the bulge of its share of the sweep.
    if (std::fabs(bulge) > kDrawerTolerance && (f0 > kDrawerTolerance || f1 < 1.0 - kDrawerTolerance))
      bulge = std::tan(std::atan(bulge) * (f1 - f0));
    vertices.push_back({params[i], bulge});
  }
  vertices.push_back({to, 0.0});
  return vertices;
}

// ---- name inscriptions ----

namespace {

// The plan view's angle of the inscription at u: along the part, turned round when it would read
// upside down on the screen (or on the paper of a plotted layout).
double planInscriptionAngle(const RvDb3dPolyline& part, double u, AcGiWorldDraw* draw) {
  AcGeVector3d along;
  part.getFirstDeriv(u, along);
  const int segment = std::clamp(static_cast<int>(std::trunc(u)), 0, part.numVerts() - 2);
  if (part.segType(segment) == 1) along.negate();
  double angle = std::atan2(along.y, along.x);
  const AcGeVector3d onScreen = rvntdraw::worldToDisplay(AcGeVector3d(std::cos(angle), std::sin(angle), 0.0));
  AcGeVector2d reading(onScreen.x, onScreen.y);
  static constexpr double kQuarterTurnsOnPaper[] = {0.0, std::numbers::pi / 2.0, std::numbers::pi,
                                                    -std::numbers::pi / 2.0};
  reading.rotateBy(kQuarterTurnsOnPaper[rvntdraw::plotQuarterTurns(draw) & 3]);
  const double degrees = drawerDegrees(reading.angle());
  if (degrees > kPlanUpsideDownFrom && degrees < kPlanUpsideDownTo) angle -= std::numbers::pi;
  return angle;
}

// The 3D view's angle: along the chord of the segment, or across the arc's radius, turned round when
// it would read upside down in the UCS.
double spaceInscriptionAngle(const RvDb3dPolyline& part, double u) {
  const int segment = std::clamp(static_cast<int>(std::trunc(u)), 0, part.numVerts() - 2);
  AcGePoint3d a, b;
  part.getPointAt(segment, a);
  part.getPointAt(segment + 1, b);
  double angle = std::atan2(b.y - a.y, b.x - a.x);
  double bulge = 0.0;
  part.getBulgeAt(segment, bulge);
  AcGeCircArc3d arc;
  AcGePoint3d at;
  if (std::fabs(bulge) > kDrawerTolerance && part.getArcSegAt(segment, arc) == Acad::eOk &&
      part.getPointAtParam(u, at) == Acad::eOk) {
    const AcGeVector3d toCentre = arc.center() - at;
    angle = std::atan2(toCentre.y, toCentre.x) + std::numbers::pi / 2.0;
  }
  const double ucs = rvutWcsAngle2Ucs(angle);
  if (ucs > kSpaceUpsideDownFrom && ucs < kSpaceUpsideDownTo) angle -= std::numbers::pi;
  return angle;
}

}  // namespace

void RvNtNetDrawer::placeInscriptions(bool plan) {
  AcGeDoubleArray drawn;
  mNet.getInscriptions(drawn);
  mNet.testInscription(drawn, 1);
  const double lastVertex = mNet.numVerts() - 1;
  for (double param : drawn) {
    if (!(param >= 0.0) || param > lastVertex) continue;
    const double t = toLocal(param);
    if (t < 0.0) continue;
    for (const Part& part : mParts) {
      if (t < part.first || RvDbNet::ceil(t) > part.last) continue;
      const double u = t - part.first;
      AcGePoint3d at;
      if (part.polyline.getPointAtParam(u, at) != Acad::eOk) break;
      const double angle =
          plan ? planInscriptionAngle(part.polyline, u, mDraw) : spaceInscriptionAngle(part.polyline, u);
      cutGap(part, u);
      // The plan view lies on the plan.
      if (plan) at.z = 0.0;
      drawNameInscription(at, angle);
      break;
    }
  }
}

void RvNtNetDrawer::drawNameInscription(const AcGePoint3d& at, double angle) {
  AcDbText text;
  text.setTextString(mNet.typeNet());
  if (!mTextStyle.isNull()) text.setTextStyle(mTextStyle);
  // The name's height is not scaled, although its gap is measured at the output scale.
  text.setHeight(mNet.nameTextHeight());
  text.setNormal(mTextNormal);
  text.setOblique(0.0);
  text.setWidthFactor(mWidthFactor);
  text.setRotation(mTextNormal.z < 0.0 ? std::numbers::pi - angle : angle);
  text.setColorIndex(mNet.colorIndex());
  text.setHorizontalMode(AcDb::kTextMid);
  text.setVerticalMode(AcDb::kTextVertMid);
  text.setPosition(at);
  text.setAlignmentPoint(at);
  text.adjustAlignment(acdbHostApplicationServices()->workingDatabase());
  text.setLayer(mNet.layerId());
  mDraw->geometry().draw(&text);
}

// ---- plan view ----

void RvNtNetDrawer::drawPlan() {
  cutAtStructures(true);
  placeInscriptions(true);
  sortAndCutAtBreaks();
  for (const Stretch& stretch : stretches()) {
    const std::vector<PieceVertex> vertices = pieceVertices(stretch);
    for (size_t i = 0; i + 1 < vertices.size(); ++i) drawPlanSubPiece(stretch, vertices[i], vertices[i + 1]);
  }
  for (int i = 0; i < mNet.numVerts(); ++i) {
    RvDbVertex* v = mNet.vertex(i);
    if (v != nullptr && !v->isVirtualMode()) v->draw2d(mDraw);
  }
  for (int k = 0; k < mNet.numSegments(); ++k) {
    const RvDbSegmentInfo* record = mNet.segmentInfo(k);
    for (int i = 0; i < record->numberCases(); ++i) record->getCase(i)->draw2d(mDraw);
  }
  if (mNet.StationDrawingStatus()) mNet.createInscriprionStations(mDraw);
  for (int k = 0; k < mNet.numSegments(); ++k) {
    RvDbSegmentInfo* record = mNet.segmentInfo(k);
    if (record->isInChannel()) record->getChannel().draw2d(mDraw);
  }
}

std::vector<int> RvNtNetDrawer::parallelOffsets(int count) {
  std::vector<int> offsets;
  const int half = count / 2;
  for (int k = -half; k <= half; ++k) {
    if (count % 2 == 1) {
      offsets.push_back(2 * k);
    } else if (k != 0) {
      offsets.push_back(k < 0 ? 2 * k + 1 : 2 * k - 1);
    }
  }
  return offsets;
}

void RvNtNetDrawer::drawPlanSubPiece(const Stretch& stretch, const PieceVertex& a, const PieceVertex& b) {
  const Part& part = *stretch.part;
  AcGePoint3d p, q;
  if (part.polyline.getPointAtParam(a.param, p) != Acad::eOk || part.polyline.getPointAtParam(b.param, q) != Acad::eOk)
    return;
  AcDbPolyline line;
  line.addVertexAt(0, AcGePoint2d(p.x, p.y), a.bulge);
  line.addVertexAt(1, AcGePoint2d(q.x, q.y));
  const double width = mDragging ? 0.0 : mScaledWidth;
  line.setConstantWidth(width);
  line.setNormal(AcGeVector3d::kZAxis);
  const RvDbSegmentInfo* record = segmentOf(part.first + a.param, part.first + b.param);
  const int count =
      record != nullptr ? std::min(std::max(record->pipeCount(), record->cableCount()), kMostParallelLines) : 1;
  if (count <= 1 || !mNet.isDrawMultiPipe()) {
    drawPlanLine(line);
    return;
  }
  for (int m : parallelOffsets(count)) {
    if (m == 0) {
      drawPlanLine(line);
      continue;
    }
    AcDbVoidPtrArray curves;
    if (line.getOffsetCurves(m * mScaledWidth, curves) == Acad::eOk && !curves.isEmpty()) {
      if (auto* offset = AcDbPolyline::cast(static_cast<AcRxObject*>(curves[0]))) {
        offset->setConstantWidth(width);
        offset->setNormal(AcGeVector3d::kZAxis);
        drawPlanLine(*offset);
      }
    }
    for (void* curve : curves) delete static_cast<AcRxObject*>(curve);
  }
}

void RvNtNetDrawer::drawPlanLine(AcDbPolyline& line) {
  AcGiSubEntityTraits& traits = mDraw->subEntityTraits();
  traits.setColor(mNet.colorIndex());
  traits.setLineType(mNet.linetypeId());
  traits.setLayer(mNet.layerId());
  mDraw->geometry().pline(line);
}
