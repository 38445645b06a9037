// The light: its lamp symbols in plan, the post with arms and lamp heads in 3D, the rotation grip and
// its record.
#include "RvDbLight.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "RvDbNet.h"
#include "RvDbNodeScheme.h"
#include "RvKernelTypes.h"
#include "RvNtFiling.h"
#include "RvNtShaftSymbols.h"
#include "acgi.h"
#include "dbents.h"
#include "dbpl.h"
#include "rvobServices.h"

int RvDbLight::copyFrom(RvDbVertex* other) {
  const int copied = RvDbConnector::copyFrom(other);
  if (const auto* light = dynamic_cast<const RvDbLight*>(other); light != nullptr && light != this) {
    mTypeLight = light->mTypeLight;
    mAngleRotation = light->mAngleRotation;
    mScale = light->mScale;
    mIntersected = light->mIntersected;
    mHangerHeight = light->mHangerHeight;
    mBracketSize = light->mBracketSize;
  }
  return copied;
}

int RvDbLight::copyDrawingParam(RvDbVertex* other) {
  const int copied = RvDbConnector::copyDrawingParam(other);
  if (const auto* light = dynamic_cast<const RvDbLight*>(other); light != nullptr && light != this) {
    mAngleRotation = light->mAngleRotation;
    mScale = light->mScale;
    mIntersected = light->mIntersected;
  }
  return copied;
}

namespace {

// The lamp types an element of the symbol belongs to, as bits.
constexpr unsigned lampTypes(std::initializer_list<int> types) {
  unsigned mask = 0;
  for (int type : types) mask |= 1u << type;
  return mask;
}

bool hasLampType(unsigned mask, int type) {
  return type >= 0 && type <= RvDbLight::kLastLampType && (mask >> type) & 1u;
}

// Where the symbol's points go: turned by the rotation about the vertex, moved to it.
struct LightPlace {
  AcGePoint2d v;
  double angle = 0.0;
  double cosine = 1.0, sine = 0.0;
  LightPlace(const AcGePoint2d& vertex, double rotation)
      : v(vertex), angle(rotation), cosine(std::cos(rotation)), sine(std::sin(rotation)) {}
  AcGePoint2d at(double x, double y) const { return {v.x + x * cosine - y * sine, v.y + x * sine + y * cosine}; }
};

// A two-vertex element of the plan symbol, in units of the light's scale: a circle (closed, both
// vertices with the bulge) or a reflector arc (open, the bulge from the first to the second).
struct LampElement {
  unsigned types;
  double x1, y1, x2, y2;
  double bulge;
  bool closed;
  double discWidth;  // 0: the stroke width; else a filled disc this wide (times the scale)
};

// The reflector arcs end on their lamp circles: the arcs of the opposite lamps at y = +-2.0402, as the
// night fills.
constexpr LampElement kLampElements[] = {
    {lampTypes({0, 5}), -2.5, 1.25, 0.0, 1.25, 1.0, true, 0.0},
    {lampTypes({0, 5}), 2.5, 1.25, 0.0, 1.25, 1.0, true, 0.0},
    {lampTypes({0, 5}), -0.5268, 2.2696, -2.3061, 0.5813, 0.433, false, 0.0},
    {lampTypes({0, 5}), 0.5268, 2.2696, 2.3061, 0.5813, -0.433, false, 0.0},
    {lampTypes({0, 1, 5, 6}), -2.5, -1.25, 0.0, -1.25, 1.0, true, 0.0},
    {lampTypes({0, 1, 5, 6}), 2.5, -1.25, 0.0, -1.25, 1.0, true, 0.0},
    {lampTypes({0, 1, 5, 6}), -0.5268, -2.2696, -2.3061, -0.5813, -0.433, false, 0.0},
    {lampTypes({0, 1, 5, 6}), 0.5268, -2.2696, 2.3061, -0.5813, 0.433, false, 0.0},
    {lampTypes({2, 7}), -1.25, 1.8, 1.25, 1.8, -1.0, true, 0.0},
    {lampTypes({2, 7}), -1.2267, 2.0402, 1.2267, 2.0402, -0.433, false, 0.0},
    {lampTypes({2, 3, 7, 8}), -1.25, -1.8, 1.25, -1.8, 1.0, true, 0.0},
    {lampTypes({2, 3, 7, 8}), -1.2267, -2.0402, 1.2267, -2.0402, 0.433, false, 0.0},
    {lampTypes({4}), -1.25, 0.0, 1.25, 0.0, 1.0, true, 0.0},
    {lampTypes({4}), -0.3125, 0.0, 0.3125, 0.0, 1.0, true, 0.625},
};

// The post's disc, drawn for every lamp type but the park lamp.
constexpr LampElement kPost = {0, 0.175, 0.0, -0.175, 0.0, 1.0, true, 0.35};

// A night fill: the crescent between a lamp circle and its reflector arc, P1 to P2 along the circle
// and back along the arc.
struct NightFill {
  unsigned types;
  double x1, y1, x2, y2;
  double b1, b2;
};

constexpr NightFill kNightFills[] = {
    {lampTypes({5}), -2.3061, 0.5813, -0.5268, 2.2696, -0.822, 0.433},
    {lampTypes({5}), 2.3061, 0.5813, 0.5268, 2.2696, 0.822, -0.433},
    {lampTypes({5, 6}), -2.3061, -0.5813, -0.5268, -2.2696, 0.822, -0.433},
    {lampTypes({5, 6}), 2.3061, -0.5813, 0.5268, -2.2696, -0.822, 0.433},
    {lampTypes({7}), -1.2267, 2.0402, 1.2267, 2.0402, -0.822, 0.433},
    {lampTypes({7, 8}), -1.2267, -2.0402, 1.2267, -2.0402, 0.822, -0.433},
};

// A circle of the drag preview.
struct PreviewCircle {
  unsigned types;
  double x, y, radius;
};

constexpr PreviewCircle kPreviewCircles[] = {
    {lampTypes({0, 5}), -1.25, 1.25, 1.25},  {lampTypes({0, 5}), 1.25, 1.25, 1.25},
    {lampTypes({0, 5}), -1.25, -1.25, 1.25}, {lampTypes({0, 5}), 1.25, -1.25, 1.25},
    {lampTypes({2, 7}), 0.0, 1.8, 1.25},     {lampTypes({2, 7}), 0.0, -1.8, 1.25},
    {lampTypes({3, 8}), 0.0, -1.8, 1.25},    {lampTypes({4}), 0.0, 0.0, 1.25},
    {lampTypes({4}), 0.0, 0.0, 0.625},
};
// The preview's centre circle, drawn for every lamp type but the single-arm night lamp.
constexpr double kPreviewCentreRadius = 0.35;

// A solid disc of the radius about the plan point at the elevation: two half circles.
void drawLightDisc(AcGiWorldDraw* draw, const AcGePoint2d& centre, double radius, double z, int colour) {
  AcGePoint2dArray loop;
  loop.append(AcGePoint2d(centre.x - radius, centre.y));
  loop.append(AcGePoint2d(centre.x + radius, centre.y));
  AcGeDoubleArray bulges;
  bulges.append(1.0);
  bulges.append(1.0);
  rvntshaft::drawSolidFill(draw, loop, bulges, z, colour);
}

}  // namespace

bool RvDbLight::draw2d(AcGiWorldDraw* draw) {
  if (draw == nullptr || isVirtualMode()) return true;
  RvDbVertex::draw2d(draw);
  const RvDbNet* net = ownerNet();
  if (net == nullptr) return true;
  const LightPlace place(coordinate2d(), mAngleRotation);
  const double s = mScale;
  const int colour = net->colorIndex();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setColor(static_cast<Adesk::UInt16>(colour));
  if (draw->isDragging()) {
    for (const PreviewCircle& c : kPreviewCircles) {
      if (!hasLampType(c.types, mTypeLight)) continue;
      const AcGePoint2d centre = place.at(c.x * s, c.y * s);
      draw->geometry().circle(AcGePoint3d(centre.x, centre.y, 0.0), c.radius * s, AcGeVector3d::kZAxis);
    }
    if (mTypeLight != 8)
      draw->geometry().circle(AcGePoint3d(place.v.x, place.v.y, 0.0), kPreviewCentreRadius * s, AcGeVector3d::kZAxis);
    return true;
  }
  const double width = net->shaftLineWidth();
  auto drawElement = [&](const LampElement& e) {
    AcDbPolyline line(2);
    line.addVertexAt(0, place.at(e.x1 * s, e.y1 * s), e.bulge);
    line.addVertexAt(1, place.at(e.x2 * s, e.y2 * s), e.closed ? e.bulge : 0.0);
    line.setClosed(e.closed ? Adesk::kTrue : Adesk::kFalse);
    line.setConstantWidth(e.discWidth > 0.0 ? e.discWidth * s : width);
    line.setColorIndex(static_cast<Adesk::UInt16>(colour));
    line.setLayer(traits.layerId());
    draw->geometry().pline(line);
  };
  for (const LampElement& e : kLampElements)
    if (hasLampType(e.types, mTypeLight)) drawElement(e);
  if (mTypeLight != 4) drawElement(kPost);
  for (const NightFill& f : kNightFills) {
    if (!hasLampType(f.types, mTypeLight)) continue;
    AcGePoint2dArray loop;
    loop.append(place.at(f.x1 * s, f.y1 * s));
    loop.append(place.at(f.x2 * s, f.y2 * s));
    loop.append(place.at(f.x1 * s, f.y1 * s));
    AcGeDoubleArray bulges;
    bulges.append(f.b1);
    bulges.append(f.b2);
    bulges.append(0.0);
    rvntshaft::drawSolidFill(draw, loop, bulges, 0.0, colour);
  }
  return true;
}

bool RvDbLight::draw3d(AcGiWorldDraw* draw) {
  if (draw == nullptr || isVirtualMode()) return true;
  const RvDbNet* net = ownerNet();
  if (net == nullptr) return true;
  const AcGePoint2d v = coordinate2d();
  double z0 = 0.0;
  const int index = indexInNet();
  if (index >= 0) net->getZInVertex(index, z0);
  const double h = mHangerHeight, r = mBracketSize;
  const double lower = h / 1.5, top = lower + (h - lower) / 1.2;
  const int colour = net->colorIndex();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setColor(static_cast<Adesk::UInt16>(colour));
  // The post: a thicker lower part up to two thirds of the hanger height, a thinner upper one.
  traits.setThickness(lower);
  draw->geometry().circle(AcGePoint3d(v.x, v.y, z0), 0.05, AcGeVector3d::kZAxis);
  traits.setThickness(top - lower);
  draw->geometry().circle(AcGePoint3d(v.x, v.y, z0 + lower), 0.03, AcGeVector3d::kZAxis);
  traits.setThickness(0.0);
  drawLightDisc(draw, v, 0.05, z0 + lower, colour);
  drawLightDisc(draw, v, 0.03, z0 + top, colour);
  static const struct {
    unsigned types;
    std::initializer_list<double> degrees;
  } kArms[] = {{lampTypes({0, 5}), {45.0, 135.0, -45.0, -135.0}},
               {lampTypes({1, 6}), {-45.0, -135.0}},
               {lampTypes({2, 7}), {90.0, -90.0}},
               {lampTypes({3, 8}), {-90.0}}};
  for (const auto& arms : kArms) {
    if (!hasLampType(arms.types, mTypeLight)) continue;
    for (double degrees : arms.degrees) {
      const LightPlace place(v, mAngleRotation + degrees * std::numbers::pi / 180.0);
      auto at = [&](double x, double y, double z) {
        const AcGePoint2d p = place.at(x, y);
        return AcGePoint3d(p.x, p.y, z0 + z);
      };
      AcDbFace arm(at(0.0, 0.03, top), at(r - 0.4, 0.0, h), at(0.0, -0.03, top), at(0.0, 0.03, top));
      arm.setColorIndex(static_cast<Adesk::UInt16>(colour));
      arm.worldDraw(draw);
      // The lamp head: two half circles joined by straight sides, 0.1 high under the hanger height.
      AcDbPolyline head(4);
      head.addVertexAt(0, place.at(r - 0.3, -0.1), -1.0);
      head.addVertexAt(1, place.at(r - 0.3, 0.1), 0.0);
      head.addVertexAt(2, place.at(r, 0.1), -1.0);
      head.addVertexAt(3, place.at(r, -0.1), 0.0);
      head.setClosed(Adesk::kTrue);
      head.setElevation(z0 + h - 0.1);
      head.setColorIndex(static_cast<Adesk::UInt16>(colour));
      traits.setThickness(0.1);
      draw->geometry().pline(head);
      traits.setThickness(0.0);
      AcGePoint2dArray loop;
      AcGeDoubleArray bulges;
      for (unsigned int i = 0; i < 4; ++i) {
        AcGePoint2d p;
        head.getPointAt(i, p);
        double bulge = 0.0;
        head.getBulgeAt(i, bulge);
        loop.append(p);
        bulges.append(bulge);
      }
      rvntshaft::drawSolidFill(draw, loop, bulges, z0 + h, colour);
    }
  }
  return true;
}

int RvDbLight::getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                             AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const {
  if (isVirtualMode()) return 1;
  const AcGePoint2d v = coordinate2d();
  const AcGePoint2d grip = LightPlace(v, mAngleRotation).at(kRotationGripDistance, 0.0);
  points.append(AcGePoint3d(grip.x, grip.y, zTop()));
  if (gripTypes != nullptr) gripTypes->append(RvOb::kGripRotation);
  if (directions != nullptr) directions->append(rvntshaft::quarterTurn(grip - v));
  if (ownerKinds != nullptr) ownerKinds->append(0);
  if (ownerIds != nullptr) ownerIds->append(0);
  RvDbVertex::getGripPoints(points, gripTypes, directions, ownerKinds, ownerIds);
  return 1;
}

int RvDbLight::moveGripPoint(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (isVirtualMode()) return 1;
  AcGePoint3dArray grips;
  getGripPoints(grips, nullptr, nullptr, nullptr, nullptr);
  if (grips.isEmpty()) return 0;
  if (indices.contains(0)) {
    const AcGePoint2d v = coordinate2d();
    const AcGeVector2d to(grips[0].x - v.x + offset.x, grips[0].y - v.y + offset.y);
    mAngleRotation = to.angle();
  }
  RvDbVertex::moveGripPoint(indices, offset);
  return 1;
}

Acad::ErrorStatus RvDbLight::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeInt16(kLightVersion);
  filer->writeInt32(mTypeLight);
  filer->writeDouble(mAngleRotation);
  filer->writeDouble(mScale);
  filer->writeDouble(mHangerHeight);
  filer->writeDouble(mBracketSize);
  filer->writeDouble(mScale);
  filer->writeInt32(mIntersected);
  return RvDbConnector::dwgOutFields(filer);
}

Acad::ErrorStatus RvDbLight::dwgInFields(AcDbDwgFiler* filer) {
  const RvDbNet* net = ownerNet();
  mLightVersion = 0;
  if ((net == nullptr || net->versionRvDbNet() >= kNetVersionWithVersion) &&
      filer->readInt16(&mLightVersion) != Acad::eOk) {
    return rvntfile::failure(filer);
  }
  // A newer layout cannot be stepped over: the network record around it could not be read on.
  if (static_cast<Adesk::UInt16>(mLightVersion) > kLightVersion) return rvntfile::kNewerVersion;
  filer->readInt32(&mTypeLight);
  filer->readMeasure(&mAngleRotation);
  filer->readMeasure(&mScale);
  filer->readMeasure(&mHangerHeight);
  filer->readMeasure(&mBracketSize);
  filer->readMeasure(&mScale);
  // Older records hold no flag: their lights break the network line.
  mIntersected = 1;
  if (mLightVersion == kLightVersion) filer->readInt32(&mIntersected);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return RvDbConnector::dwgInFields(filer);
}
