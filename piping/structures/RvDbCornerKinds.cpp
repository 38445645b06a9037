// The corner vertex kinds: the compensator vertex's number and the stays' plan symbol and records.
#include "RvDbCornerKinds.h"

#include <numbers>

#include "RvDbNet.h"
#include "RvDbNodeScheme.h"
#include "RvNtFiling.h"
#include "RvNtShaftSymbols.h"
#include "acgi.h"
#include "dbents.h"
#include "dbpl.h"
#include "gegbl.h"
#include "rvobServices.h"

// ---- the compensator vertex ----

int RvDbCompensatorVertex::copyFrom(RvDbVertex* other) {
  const int copied = RvDbVertex::copyFrom(other);
  // The kind test must come before the cast, which checks nothing itself. Another kind of vertex
  // leaves the number as it was.
  if (copied != 0 && other->isKindOf(kCompensatorVertex))
    mCompensatorNumber = static_cast<RvDbCompensatorVertex*>(other)->mCompensatorNumber;
  return copied;
}

Acad::ErrorStatus RvDbCompensatorVertex::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = RvDbVertex::dwgOutFields(filer); es != Acad::eOk) return es;
  // The version goes ahead of the number because dwgInFields chooses by it how to read what
  // follows.
  filer->writeInt16(kCompensatorVertexVersion);
  filer->writeInt32(mCompensatorNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCompensatorVertex::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvDbVertex::dwgInFields(filer); es != Acad::eOk) return es;
  if (filer->readInt16(&mCompensatorVertexVersion) != Acad::eOk) return rvntfile::failure(filer);
  // A newer layout cannot be stepped over: the network record around it could not be read on.
  if (static_cast<Adesk::UInt16>(mCompensatorVertexVersion) > kCompensatorVertexVersion) return rvntfile::kNewerVersion;
  // Version 2 filed a yes or no, which becomes 1 or 0. A version below 2 reads nothing more, and
  // the number keeps its value.
  if (mCompensatorVertexVersion == 2) {
    Adesk::Boolean member = false;
    if (filer->readBoolean(&member) == Acad::eOk) mCompensatorNumber = member ? 1 : 0;
  } else if (mCompensatorVertexVersion == kCompensatorVertexVersion) {
    filer->readInt32(&mCompensatorNumber);
  }
  return filer->filerStatus();
}

// ---- the stays ----

int RvDbStay::copyFrom(RvDbVertex* other) {
  const int copied = RvDbVertex::copyFrom(other);
  // The kind asked for is this stay's own typeVertex(), so a vertex that is not of that kind
  // passes on its base data and none of the stay's sizes.
  if (copied == 0 || !other->isKindOf(typeVertex())) return copied;
  const auto* stay = static_cast<const RvDbStay*>(other);
  mTypeDrawing = stay->mTypeDrawing;
  mStayLength = stay->mStayLength;
  mStayAccros = stay->mStayAccros;
  mStaySize = stay->mStaySize;
  mDrawDiameter = stay->mDrawDiameter;
  return copied;
}

namespace {

// The unit direction of the stay line at the vertex: across the only leg at an end (a missing
// neighbour counts as the origin), along the bisector of the legs in between.
AcGeVector2d stayDirection(const RvDbNet& net, int at, const AcGePoint2d& v) {
  const int n = net.numVerts();
  auto point = [&net](int index) {
    AcGePoint2d p(0.0, 0.0);
    net.getPointAt(index, p);
    return p;
  };
  AcGeVector2d u;
  // Swapping the coordinates and negating one turns the leg by a quarter: from (10, 0) to a
  // neighbour at (20, 0) the leg is (10, 0) and the stay runs along (0, 1). A lone vertex at (3,
  // 4) takes the origin as its neighbour, which gives (0.8, -0.6).
  if (at <= 0 || at >= n - 1) {
    const AcGeVector2d d = (at <= 0 ? (n > 1 ? point(1) : AcGePoint2d(0.0, 0.0)) : point(n - 2)) - v;
    u = AcGeVector2d(-d.y, d.x);
  } else {
    // Turning d2 by half the difference of the angles brings it to their mean. On a straight run
    // with d1 at 180 degrees and d2 at 0 that is 90, square to the pipe. With d1 at 270 and d2 at
    // 0 it is 135, on the same line as the bisector at 315.
    const AcGeVector2d d1 = point(at - 1) - v, d2 = point(at + 1) - v;
    u = d2;
    u.rotateBy((d1.angle() - d2.angle()) / 2.0);
  }
  return u.normal(AcGeContext::gTol);
}

}  // namespace

// A stay that its network's vertex list does not hold has no place to stand: it draws nothing.
bool RvDbStay::draw2d(AcGiWorldDraw* draw) {
  if (draw == nullptr || isVirtualMode()) return true;
  const int at = positionInNet();
  if (at < 0) return true;
  // The base vertex is drawn first, and also for kDrawingNone, which leaves out the stay's symbol
  // alone.
  RvDbVertex::draw2d(draw);
  if (mTypeDrawing == kDrawingNone) return true;
  if (mTypeDrawing == kDrawingCircle) return drawCircle(draw);
  const RvDbNet* net = ownerNet();
  const double s = rvobGetOutputScale(nullptr);
  AcGePoint2d v;
  net->getPointAt(at, v);
  const AcGeVector2d u = stayDirection(*net, at, v);
  // mStayLength reaches from the vertex to one end, so the whole line is twice that: at scale 1 a
  // value of 5 puts a and b 10 apart.
  const double length = s * mStayLength;
  const AcGePoint2d a = v - length * u, b = v + length * u;
  const double width = rvntshaft::outlineWidth(*this, draw);
  auto stroke = [&](const AcGePoint2d& from, const AcGePoint2d& to) {
    AcDbPolyline line(2);
    line.addVertexAt(0, from);
    line.addVertexAt(1, to);
    line.setConstantWidth(width);
    rvntshaft::drawPlanStroke(*this, draw, line);
  };
  const bool full = mTypeDrawing == kDrawingFull;
  if (full) stroke(a, b);
  const double arm = s * (mTypeDrawing == kDrawingCross ? mStaySize : mStayAccros);
  // The stay line's direction is turned by 45 degrees and then brought to the arm's length, so the
  // length of the line does not affect the size of the cross.
  AcGeVector2d c = length * u;
  c.rotateBy(std::numbers::pi / 4.0);
  c = arm * c.normal(AcGeContext::gTol);
  // kDrawingCross has its cross on the vertex; the other types reaching this point have it at end
  // a, and kDrawingFull has a second one at b.
  const AcGePoint2d m = mTypeDrawing == kDrawingCross ? v : a;
  for (int k = 0; k < 2; ++k) {
    stroke(m - c, m + c);
    if (full) stroke(b - c, b + c);
    // The quarter turn gives the second stroke, at 135 degrees to the stay line after the first at
    // 45.
    c.rotateBy(std::numbers::pi / 2.0);
  }
  return true;
}

bool RvDbStay::drawCircle(AcGiWorldDraw* draw) {
  if (draw == nullptr || isVirtualMode()) return true;
  const int at = positionInNet();
  if (at < 0) return true;
  AcGePoint2d v;
  ownerNet()->getPointAt(at, v);
  const double radius = rvobGetOutputScale(nullptr) * mDrawDiameter * 0.5;
  // During a drag a plain circle is drawn directly, in the network's colour or the vertex's own.
  // Otherwise the outline goes through drawPlanStroke with its width.
  if (draw->isDragging()) {
    AcDbCircle circle(AcGePoint3d(v.x, v.y, 0.0), AcGeVector3d::kZAxis, radius);
    const RvDbNet* net = ownerNet();
    const int colour = isCircleInNetColour() && net != nullptr ? net->colorIndex() : getColorIndex();
    circle.setColorIndex(static_cast<Adesk::UInt16>(colour));
    circle.worldDraw(draw);
    return true;
  }
  AcDbPolyline outline(2);
  // A bulge of 1 is a half circle, so two vertices and the closing segment make the full one:
  // radius 5 about the origin runs from (0, -5) to (0, 5) and back.
  outline.addVertexAt(0, AcGePoint2d(v.x, v.y - radius), 1.0);
  outline.addVertexAt(1, AcGePoint2d(v.x, v.y + radius), 1.0);
  outline.setClosed(Adesk::kTrue);
  outline.setConstantWidth(rvntshaft::outlineWidth(*this, draw));
  rvntshaft::drawPlanStroke(*this, draw, outline);
  return true;
}

Acad::ErrorStatus RvDbStay::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = RvDbVertex::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(kStayVersion);
  filer->writeDouble(mDrawDiameter);
  filer->writeInt16(mTypeDrawing);
  filer->writeDouble(mStayLength);
  filer->writeDouble(mStayAccros);
  filer->writeDouble(mStaySize);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbStay::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvDbVertex::dwgInFields(filer); es != Acad::eOk) return es;
  if (filer->readInt16(&mStayVersion) != Acad::eOk) return rvntfile::failure(filer);
  // A newer layout cannot be stepped over: the network record around it could not be read on.
  if (static_cast<Adesk::UInt16>(mStayVersion) > kStayVersion) return rvntfile::kNewerVersion;
  // Version 0 has no stay fields after it, so the members keep their values.
  if (mStayVersion < 1) return filer->filerStatus();
  // The diameter is filed ahead of the type and is present in the current version alone; reading
  // it from an earlier record would shift the fields that follow.
  if (mStayVersion == kStayVersion) filer->readMeasure(&mDrawDiameter);
  filer->readInt16(&mTypeDrawing);
  filer->readMeasure(&mStayLength);
  filer->readMeasure(&mStayAccros);
  filer->readMeasure(&mStaySize);
  return filer->filerStatus();
}
