#include "RvStMarker.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "RvGiWorldDraw.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbelipse.h"
#include "dbents.h"
#include "rvutCoordinates.h"
#include "rvstDraw.h"
#include "rvstDrawingSettings.h"

namespace {
constexpr double kMarkerSqrt2 = 1.4142135623730951;
constexpr double kMarkerQuarterTurn = 0.7853981633974483;  // π/4: the cross as the plus turned
constexpr double kMarkerFullTurn = 6.283185307179586;

AcDbDatabase* markerDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// A point given about the marker point (unturned), turned by the rotation and placed at the point (its
// elevation kept).
AcGePoint3d markerPlaced(double x, double y, const AcGePoint3d& point, double rotation) {
  const double c = std::cos(rotation), s = std::sin(rotation);
  return AcGePoint3d(point.x + x * c - y * s, point.y + x * s + y * c, point.z);
}

void markerCover(AcDbExtents* covered, const AcGePoint3d& point) {
  if (covered != nullptr) covered->addPoint(point);
}

// The extents of the entity when they can be worked out, else the point alone.
void markerCoverEntity(AcDbExtents* covered, const AcDbEntity& entity, const AcGePoint3d& point) {
  if (covered == nullptr) return;
  AcDbExtents extents;
  if (entity.getGeomExtents(extents) == Acad::eOk) *covered = extents;
  else covered->set(point, point);
}
}  // namespace

bool RvStMarker::halfSizes(double& halfHeight, double& halfWidth) const {
  const double size = mFields.size;
  switch (mFields.sizeType) {
    case RvSt::kMarkerSizeOutputScaled:
      halfHeight = halfWidth = size * rvstOutputScale(markerDrawing()) / 2;
      return true;
    case RvSt::kMarkerSizeDrawingUnits: halfHeight = halfWidth = size / 2; return true;
    case RvSt::kMarkerSizeViewPercent: {
      resbuf viewSize{};
      if (acedGetVar(u"VIEWSIZE", &viewSize) != RTNORM || viewSize.restype != RTREAL) return false;
      // Size percent of the view for the plus's whole arm: VIEWSIZE / 100 × size × 0.5, halved.
      halfHeight = halfWidth = viewSize.resval.rreal / 100.0 * size * 0.5 / 2;
      return true;
    }
    case RvSt::kMarkerSizeScaled:
      halfWidth = mFields.scale.sx * size / 2;
      halfHeight = mFields.scale.sy * size / 2;
      return true;
  }
  if (mShape.unknownSize == RvStMarkerShape::kUnknownSizeNone) return false;
  halfHeight = halfWidth = 0.0;
  return true;
}

double RvStMarker::drawnRotation(double angle) const {
  if (mShape.rotation == RvStMarkerShape::kRotationOfType && mFields.rotationType == RvSt::kMarkerRotationUcs)
    return RvUtCoordinateTransformation::transUCStoWCS(angle);
  return angle;
}

void RvStMarker::coverPoint(AcDbExtents* covered, const AcGePoint3d& point) {
  if (covered != nullptr) covered->set(point, point);
}

bool RvStMarker::drawBase(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, double rotation,
                          AcDbExtents* covered) const {
  if (worldDraw == nullptr || !(mFields.size > 0.0)) return true;
  AcGiWorldGeometry& geometry = worldDraw->geometry();
  if (mFields.type == RvSt::kMarkerDot) {
    const AcGePoint3d dot[2] = {point, point};
    return !geometry.polyline(2, dot);
  }
  if (mFields.type != RvSt::kMarkerPlus && mFields.type != RvSt::kMarkerCross && mFields.type != RvSt::kMarkerTick)
    return true;
  double h = 0.0, w = 0.0;
  if (!halfSizes(h, w)) return false;
  std::vector<AcGePoint2d> ends;  // pairs of segment ends, in marker coordinates
  double turn = rotation;
  if (mFields.type == RvSt::kMarkerTick) {
    ends = {{0, 0}, {0, h}};
  } else if (mFields.type == RvSt::kMarkerCross && mShape.cross == RvStMarkerShape::kCrossDiagonals) {
    const double x = 2 * w / kMarkerSqrt2, y = 2 * h / kMarkerSqrt2;
    ends = {{-x, y}, {x, -y}, {x, y}, {-x, -y}};
  } else {
    if (mFields.type == RvSt::kMarkerCross) turn += kMarkerQuarterTurn;
    ends = {{2 * w, 0}, {-2 * w, 0}, {0, 2 * h}, {0, -2 * h}};
  }
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  const AcGiFillType previousFill = traits.fillType();
  traits.setFillType(worldDraw->isDragging() ? kAcGiFillNever : kAcGiFillAlways);
  bool stopped = false;
  for (size_t i = 0; i + 1 < ends.size(); i += 2) {
    const AcGePoint3d segment[2] = {markerPlaced(ends[i].x, ends[i].y, point, turn),
                                    markerPlaced(ends[i + 1].x, ends[i + 1].y, point, turn)};
    if (geometry.polyline(2, segment)) stopped = true;
    markerCover(covered, segment[0]);
    markerCover(covered, segment[1]);
  }
  traits.setFillType(previousFill);
  return !stopped;
}

bool RvStMarker::drawAdditional(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, double rotation,
                                AcDbExtents* covered) const {
  if (worldDraw == nullptr || mFields.size == 0.0) return true;
  if (mFields.additional != 0) coverPoint(covered, point);
  if (mFields.additional & RvSt::kMarkerAdditionalBox) {
    double h = 0.0, w = 0.0;
    if (!halfSizes(h, w)) return false;
    AcGePoint3d box[5] = {markerPlaced(-w, -h, point, rotation), markerPlaced(-w, h, point, rotation),
                          markerPlaced(w, h, point, rotation), markerPlaced(w, -h, point, rotation)};
    box[4] = box[0];
    for (const AcGePoint3d& corner : box) markerCover(covered, corner);
    worldDraw->geometry().polyline(5, box);
  }
  if (mFields.additional & RvSt::kMarkerAdditionalRound) {
    double h = 0.0, w = 0.0;
    if (!halfSizes(h, w)) return false;
    if (mShape.round == RvStMarkerShape::kRoundCircle) {
      const double r = std::min(w, h);
      markerCover(covered, point + AcGeVector3d(r, r, 0.0));
      markerCover(covered, point - AcGeVector3d(r, r, 0.0));
      worldDraw->geometry().circle(point, r, AcGeVector3d::kZAxis);
      return true;
    }
    AcGeVector3d major = w > h ? AcGeVector3d(w, 0.0, 0.0) : AcGeVector3d(0.0, h, 0.0);
    const double ratio = w > h ? h / w : (h > 0.0 ? w / h : 1.0);
    major.rotateBy(rotation, AcGeVector3d::kZAxis);
    if (major.isZeroLength()) return true;  // a marker of no extent has no ellipse to draw
    AcDbEllipse ellipse(point, AcGeVector3d::kZAxis, major, ratio, 0.0, kMarkerFullTurn);
    AcDbExtents extents;
    if (covered != nullptr && ellipse.getGeomExtents(extents) == Acad::eOk) covered->addExt(extents);
    ellipse.worldDraw(worldDraw);
  }
  return true;
}

void RvStMarker::drawPoint(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, double rotation,
                           AcDbExtents* covered) const {
  AcDbPoint entity(point);
  entity.setDatabaseDefaults(markerDrawing());
  entity.setEcsRotation(-rotation);
  markerCoverEntity(covered, entity, point);
  worldDraw->geometry().draw(&entity);
}

void RvStMarker::drawBlock(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, double rotation,
                           AcDbExtents* covered) const {
  if (mFields.block.isNull()) return;
  AcDbBlockReference reference(point, mFields.block);
  reference.setDatabaseDefaults(markerDrawing());
  reference.setRotation(rotation);
  reference.setScaleFactors(mFields.sizeType == RvSt::kMarkerSizeScaled ? mFields.scale : AcGeScale3d(1.0, 1.0, 1.0));
  markerCoverEntity(covered, reference, point);
  if (auto* capture = dynamic_cast<RvGiWorldDraw*>(worldDraw)) {
    AcDbVoidPtrArray pieces;
    if (reference.explode(pieces) == Acad::eOk) capture->appendEntities(pieces);
    return;
  }
  rvstDrawBlock(worldDraw, &reference, false);
}
