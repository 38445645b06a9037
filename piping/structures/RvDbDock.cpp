// The dock: its sizes and height, the plan rectangle, the pier and cap in 3D, its grips and its record.
#include "RvDbDock.h"

#include <algorithm>
#include <cmath>

#include "RvDbNet.h"
#include "RvDbNodeScheme.h"
#include "RvNtFiling.h"
#include "RvNtShaftSymbols.h"
#include "acgi.h"
#include "dbpl.h"
#include "rvobServices.h"

RvDbDock::RvDbDock(RvDbNet* owner) : RvDbConnector(owner) {}

// The elevation goes to the dock's own place in the network: by its id it could reach another vertex
// of that id while the dock is not (or not yet) in the vertex list.
void RvDbDock::setHeight(double height) {
  // The height is kept even when the dock is not in the vertex list; just the network's elevation
  // is then left alone.
  mHeight = height;
  const int at = positionInNet();
  if (at >= 0) ownerNet()->setZInVertex(at, height);
}

void RvDbDock::getDockSize(double& width, double& length) const {
  width = mWidth;
  length = mLength;
}

void RvDbDock::setDockSize(double width, double length) {
  // One negative value refuses the pair, so width and length change together or not at all. Zero
  // is accepted.
  if (width < 0.0 || length < 0.0) return;
  mWidth = width;
  mLength = length;
}

void RvDbDock::getDockDrawSize(double& width, double& length) const {
  width = mDrawWidth;
  length = mDrawLength;
}

// This is the size that the plan, the 3D view and the grips work with; the pair from setDockSize
// plays no part in them.
void RvDbDock::setDockDrawSize(double width, double length) {
  if (width < 0.0 || length < 0.0) return;
  mDrawWidth = width;
  mDrawLength = length;
}

int RvDbDock::copyFrom(RvDbVertex* other) {
  const int copied = RvDbConnector::copyFrom(other);
  // The axis is not taken over here: copyDrawingParam does that.
  if (const auto* dock = dynamic_cast<const RvDbDock*>(other); dock != nullptr && dock != this) {
    mHeight = dock->mHeight;
    mWidth = dock->mWidth;
    mLength = dock->mLength;
    mDrawWidth = dock->mDrawWidth;
    mDrawLength = dock->mDrawLength;
    mTypeStay = dock->mTypeStay;
  }
  return copied;
}

int RvDbDock::copyDrawingParam(RvDbVertex* other) {
  const int copied = RvDbConnector::copyDrawingParam(other);
  if (const auto* dock = dynamic_cast<const RvDbDock*>(other); dock != nullptr) mVectorAxis = dock->mVectorAxis;
  return copied;
}

// Width lies along the axis and length across it. The corners run round the rectangle, so they can
// be joined in order. With the axis along +Y and half sizes 2 and 1, the first corner (-2, -1)
// turns to (1, -2) from the centre.
void RvDbDock::corners(const AcGePoint2d& centre, double halfWidth, double halfLength, AcGePoint2d out[4]) const {
  const double angle = mVectorAxis.angle();
  const double x[4] = {-halfWidth, -halfWidth, halfWidth, halfWidth};
  const double y[4] = {-halfLength, halfLength, halfLength, -halfLength};
  for (int i = 0; i < 4; ++i) out[i] = centre + AcGeVector2d(x[i], y[i]).rotateBy(angle);
}

bool RvDbDock::draw2d(AcGiWorldDraw* draw) {
  if (draw == nullptr || isVirtualMode()) return true;
  AcGePoint2d corner[4];
  // corners takes half sizes, measured from the centre.
  corners(coordinate2d(), mDrawWidth / 2.0, mDrawLength / 2.0, corner);
  AcDbPolyline outline(4);
  for (unsigned int i = 0; i < 4; ++i) outline.addVertexAt(i, corner[i]);
  outline.setClosed(Adesk::kTrue);
  outline.setConstantWidth(rvntshaft::outlineWidth(*this, draw));
  rvntshaft::drawPlanStroke(*this, draw, outline);
  const RvDbNet* net = ownerNet();
  if (net != nullptr && net->isNumberShaftVisible()) drawInscription(draw);
  return true;
}

namespace {

// A solid fill of the rectangle at the elevation, in the colour, on the traits' layer.
void drawDockFill(AcGiWorldDraw* draw, const AcGePoint2d corner[4], double z, int colour) {
  AcGePoint2dArray loop;
  AcGeDoubleArray bulges;
  for (int i = 0; i < 4; ++i) {
    loop.append(corner[i]);
    // A zero bulge makes the edge straight; the loop needs one bulge per corner.
    bulges.append(0.0);
  }
  rvntshaft::drawSolidFill(draw, loop, bulges, z, colour);
}

// The rectangle at the elevation, closed, extruded up by the thickness.
void drawDockBlock(AcGiWorldDraw* draw, const AcGePoint2d corner[4], double z, double thickness) {
  AcGePoint3d outline[5];
  for (int i = 0; i < 4; ++i) outline[i].set(corner[i].x, corner[i].y, z);
  // The polyline call does not close the outline by itself, so the first corner is repeated as a
  // fifth point.
  outline[4] = outline[0];
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setThickness(thickness);
  draw->geometry().polyline(5, outline, &AcGeVector3d::kZAxis);
  // The traits are shared with whatever is drawn next, so the thickness must go back to 0 or later
  // geometry would be extruded too.
  traits.setThickness(0.0);
}

}  // namespace

bool RvDbDock::draw3d(AcGiWorldDraw* draw) {
  if (draw == nullptr || isVirtualMode()) return true;
  const RvDbNet* net = ownerNet();
  AcGePoint2d base = coordinate2d();
  // A defined node scheme shifts the whole body in plan; draw2d stays at the vertex's own
  // coordinate.
  if (nodeScheme()->isDefined()) base += nodeScheme()->offsetVector();
  const double z0 = zRedTop(), h = mHeight;
  AcGePoint2d pier[4], cap[4];
  // The pier has half the drawn width and the full length, the cap the full width. The pier takes
  // the lower two thirds of the height: from z0 = 10 with height 3 it stands from 10 to 12, and
  // the cap from 12 to 13.
  corners(base, mDrawWidth / 4.0, mDrawLength / 2.0, pier);
  corners(base, mDrawWidth / 2.0, mDrawLength / 2.0, cap);
  const int colour = net != nullptr ? net->colorIndex() : getColorIndex();
  draw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(colour));
  drawDockBlock(draw, pier, z0, h * 2.0 / 3.0);
  drawDockBlock(draw, cap, z0 + h * 2.0 / 3.0, h / 3.0);
  // The extruded outlines have sides only, so fills close the pier's bottom, the cap's underside
  // and its top. The pier's top needs none, as it lies within the cap's underside.
  drawDockFill(draw, pier, z0, colour);
  drawDockFill(draw, cap, z0 + h * 2.0 / 3.0, colour);
  drawDockFill(draw, cap, z0 + h, colour);
  if (net != nullptr && net->isNumberShaftVisible()) drawInscription(draw);
  return true;
}

int RvDbDock::getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                            AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const {
  if (isVirtualMode()) return 1;
  const AcGePoint2d v = coordinate2d();
  const double angle = mVectorAxis.angle(), top = zTop();
  // The rotation grip sits where the axis leaves the rectangle, the size grip on a corner. For a 4
  // by 2 dock at the origin with its axis along +X they are at (2, 0) and (-2, 1).
  const AcGePoint2d rotation = v + AcGeVector2d(mDrawWidth / 2.0, 0.0).rotateBy(angle);
  const AcGePoint2d size = v + AcGeVector2d(-mDrawWidth / 2.0, mDrawLength / 2.0).rotateBy(angle);
  rvntshaft::appendRotationAndSizeGrips(v, rotation, size, top, points, gripTypes, directions, ownerKinds, ownerIds);
  // The base class adds its grips last; moveGripPoint relies on this order, with 0 for rotation, 1
  // for size and 2 for the vertex itself.
  RvDbVertex::getGripPoints(points, gripTypes, directions, ownerKinds, ownerIds);
  return 1;
}

int RvDbDock::moveGripPoint(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (isVirtualMode()) return 1;
  AcGePoint3dArray grips;
  // The grips are worked out afresh because the offset counts from where they stand now.
  getGripPoints(grips, nullptr, nullptr, nullptr, nullptr);
  if (grips.isEmpty()) return 0;
  const AcGePoint2d v = coordinate2d();
  const AcGeVector2d move(offset.x, offset.y);
  if (indices.contains(0)) {
    const AcGeVector2d from(grips[0].x - v.x, grips[0].y - v.y);
    const AcGeVector2d to = from + move;
    // The axis turns by the angle the grip has swept about the centre: from (2, 0) moved by (-2,
    // 2) to (0, 2) is a quarter turn.
    mVectorAxis.rotateBy(to.angle() - from.angle());
    mVectorAxis = mVectorAxis.normal();
  }
  if (indices.contains(1) && grips.length() > 1) {
    AcGeVector2d corner(grips[1].x + offset.x - v.x, grips[1].y + offset.y - v.y);
    // Turning the corner back by the axis angle gives its distances along and across the dock. The
    // absolute values keep the sizes positive when the grip is pulled past the centre: (-3, 1)
    // gives 6 by 2.
    corner.rotateBy(-mVectorAxis.angle());
    const double width = 2.0 * std::fabs(corner.x), length = 2.0 * std::fabs(corner.y);
    // This must run before the new sizes are stored, as it needs the old ones. The inscription
    // moves by half the growth of the longer side: from 4 by 2 to 6 by 2 that is 1.
    rvntshaft::moveInscriptionOutward(*this, (std::max(width, length) - std::max(mDrawWidth, mDrawLength)) / 2.0);
    mDrawWidth = width;
    mDrawLength = length;
  }
  if (indices.contains(2)) RvDbVertex::moveGripPoint(indices, offset);
  return 1;
}

Acad::ErrorStatus RvDbDock::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = RvDbConnector::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(kDockVersion);
  filer->writeDouble(mHeight);
  filer->writeDouble(mWidth);
  filer->writeDouble(mLength);
  filer->writeVector2d(mVectorAxis);
  filer->writeDouble(mDrawWidth);
  filer->writeDouble(mDrawLength);
  filer->writeInt32(mTypeStay);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbDock::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvDbConnector::dwgInFields(filer); es != Acad::eOk) return es;
  if (filer->readInt16(&mDockVersion) != Acad::eOk) return rvntfile::failure(filer);
  // A newer layout cannot be stepped over: the network record around it could not be read on.
  if (static_cast<Adesk::UInt16>(mDockVersion) > kDockVersion) return rvntfile::kNewerVersion;
  filer->readMeasure(&mHeight);
  // The locals start from the present sizes and go through setDockSize, so a negative size in the
  // record leaves the present pair in place.
  double width = mWidth, length = mLength;
  filer->readMeasure(&width);
  filer->readMeasure(&length);
  setDockSize(width, length);
  if (filer->readVector2d(&mVectorAxis) == Acad::eOk) filer->checkValue(rvntfile::isFiniteValue(mVectorAxis));
  width = mDrawWidth;
  length = mDrawLength;
  filer->readMeasure(&width);
  filer->readMeasure(&length);
  setDockDrawSize(width, length);
  // Version 2 filed a yes or no for sliding, which becomes kSupportSliding or 0. Earlier versions
  // end before this field, and mTypeStay keeps its value.
  if (mDockVersion == 2) {
    Adesk::Boolean sliding = false;
    if (filer->readBoolean(&sliding) == Acad::eOk) mTypeStay = sliding ? kSupportSliding : 0;
  } else if (mDockVersion == kDockVersion) {
    filer->readInt32(&mTypeStay);
  }
  return filer->filerStatus();
}
