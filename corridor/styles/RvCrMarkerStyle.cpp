#include "RvCrMarkerStyle.h"

#include <algorithm>
#include <cmath>

#include "RvDbMarkerStyle.h"
#include "RvGiWorldDraw.h"
#include "RvScFiling.h"
#include "acedads.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "rvstDraw.h"
#include "rvstDrawingSettings.h"
#include "rvutCoordinates.h"

namespace {
constexpr double kDiagonalTurn = 0.7853981633974483;  // the diagonal cross is the upright one turned by pi/4

AcDbDatabase* markerStyleDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// A point given about the marker point, turned by the angle and placed at the point (its z kept).
AcGePoint3d turnedMarkerPoint(double x, double y, const AcGePoint3d& point, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return AcGePoint3d(point.x + x * c - y * s, point.y + x * s + y * c, point.z);
}
}  // namespace

RvCrMarkerStyle::RvCrMarkerStyle(const MarkerSettings& defaults) : mMarker(defaults) {}

RvCrMarkerStyle::~RvCrMarkerStyle() = default;

RvCrMarkerStyle& RvCrMarkerStyle::operator=(const RvCrMarkerStyle& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mMarker = other.mMarker;
  return *this;
}

RvCr::MarkerType RvCrMarkerStyle::markerType() const {
  assertReadEnabled();
  return mMarker.type;
}
void RvCrMarkerStyle::setMarkerType(RvCr::MarkerType type) {
  assertWriteEnabled();
  mMarker.type = type;
}
Adesk::UInt8 RvCrMarkerStyle::additionalMarkerType() const {
  assertReadEnabled();
  return mMarker.additional;
}
void RvCrMarkerStyle::setAdditionalMarkerType(Adesk::UInt8 type) {
  assertWriteEnabled();
  mMarker.additional = type;
}
RvCr::MarkerRotationType RvCrMarkerStyle::markerRotationType() const {
  assertReadEnabled();
  return mMarker.rotationType;
}
bool RvCrMarkerStyle::setMarkerRotationType(RvCr::MarkerRotationType type) {
  assertWriteEnabled();
  mMarker.rotationType = type;
  return true;
}
double RvCrMarkerStyle::markerRotation() const {
  assertReadEnabled();
  return mMarker.rotation;
}
void RvCrMarkerStyle::setMarkerRotation(double rotation) {
  assertWriteEnabled();
  mMarker.rotation = rotation;
}
bool RvCrMarkerStyle::useIndividualMarkerRotation() const {
  assertReadEnabled();
  return mMarker.individualRotation;
}
void RvCrMarkerStyle::setUseIndividualMarkerRotation(bool use) {
  assertWriteEnabled();
  mMarker.individualRotation = use;
}
double RvCrMarkerStyle::markerSize() const {
  assertReadEnabled();
  return mMarker.size;
}
bool RvCrMarkerStyle::setMarkerSize(double size) {
  if (size < 0.0) return false;
  assertWriteEnabled();
  mMarker.size = size;
  return true;
}
RvCr::MarkerSizeType RvCrMarkerStyle::markerSizeType() const {
  assertReadEnabled();
  return mMarker.sizeType;
}
void RvCrMarkerStyle::setMarkerSizeType(RvCr::MarkerSizeType type) {
  assertWriteEnabled();
  mMarker.sizeType = type;
}
AcGeScale3d RvCrMarkerStyle::markerScale() const {
  assertReadEnabled();
  return mMarker.scale;
}
void RvCrMarkerStyle::setMarkerScale(double x, double y, double z) {
  assertWriteEnabled();
  mMarker.scale.set(x, y, z);
}
RvCr::MarkerFormType RvCrMarkerStyle::markerForm() const {
  assertReadEnabled();
  return mMarker.form;
}
void RvCrMarkerStyle::setMarkerForm(RvCr::MarkerFormType form) {
  assertWriteEnabled();
  mMarker.form = form;
}
AcDbObjectId RvCrMarkerStyle::markerBlock() const {
  assertReadEnabled();
  return mMarker.block;
}
bool RvCrMarkerStyle::setMarkerBlock(const AcDbObjectId& block) {
  AcDbDatabase* db = markerStyleDrawing();
  if (db == nullptr) return false;
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk || table == nullptr) return false;
  const bool held = table->has(block);
  table->close();
  if (!held) return false;
  assertWriteEnabled();
  mMarker.block = block;
  return true;
}

bool RvCrMarkerStyle::getMarkerSize(double& halfHeight, double& halfWidth) const {
  const double s = mMarker.size;
  double b = 0.0, a = 0.0;
  switch (mMarker.sizeType) {
    case RvCr::kSizeOutputScale: a = b = s * rvstOutputScale(markerStyleDrawing()); break;
    case RvCr::kSizeDrawingUnits: a = b = s; break;
    case RvCr::kSizeViewPercent: {
      resbuf viewSize{};
      if (acedGetVar(u"VIEWSIZE", &viewSize) != RTNORM || viewSize.restype != RTREAL) return false;
      a = b = viewSize.resval.rreal / 100.0 * s * 0.5;
      break;
    }
    case RvCr::kSizeScaled:
      b = s * mMarker.scale.sy;
      a = s * mMarker.scale.sx;
      break;
    default: return false;
  }
  halfHeight = b * 0.5;
  halfWidth = a * 0.5;
  return true;
}

bool RvCrMarkerStyle::drawMarker(const AcGePoint3d& point, double angle, AcGiWorldDraw* worldDraw) const {
  if (worldDraw == nullptr) return true;
  // A size type outside 0 to 3 gives the marker no size: nothing stands for it.
  if (mMarker.sizeType < RvCr::kSizeOutputScale || mMarker.sizeType > RvCr::kSizeScaled) return true;
  if (mMarker.rotationType == RvCr::kRotationCurrentUcs) angle = RvUtCoordinateTransformation::transUCStoWCS(angle);
  switch (mMarker.form) {
    case RvCr::kFormPoint: {
      AcDbPoint entity(point);
      entity.setDatabaseDefaults(markerStyleDrawing());
      entity.setEcsRotation(-angle);
      worldDraw->geometry().draw(&entity);
      break;
    }
    case RvCr::kFormDrawn:
      drawBaseMarker(point, angle, worldDraw);
      drawAdditionalMarker(point, angle, worldDraw);
      break;
    case RvCr::kFormBlock: {
      if (mMarker.block.isNull()) break;
      AcDbBlockReference reference(point, mMarker.block);
      reference.setDatabaseDefaults(markerStyleDrawing());
      reference.setRotation(angle);
      reference.setScaleFactors(mMarker.sizeType == RvCr::kSizeScaled ? mMarker.scale : AcGeScale3d(1.0, 1.0, 1.0));
      if (auto* own = dynamic_cast<RvGiWorldDraw*>(worldDraw)) {
        AcDbVoidPtrArray pieces;
        if (reference.explode(pieces) == Acad::eOk) own->appendEntities(pieces);
      } else {
        rvstDrawBlock(worldDraw, &reference, false);
      }
      break;
    }
    default: break;
  }
  return true;
}

bool RvCrMarkerStyle::drawBaseMarker(const AcGePoint3d& point, double angle, AcGiWorldDraw* worldDraw) const {
  if (worldDraw == nullptr || !(mMarker.size > 0.0)) return true;
  AcGiWorldGeometry& geometry = worldDraw->geometry();
  if (mMarker.type == RvCr::kMarkerDot) {
    const AcGePoint3d dot[2] = {point, point};
    return !geometry.polyline(2, dot);
  }
  double b = 0.0, a = 0.0;
  AcGePoint3d ends[4];
  int count = 0;
  switch (mMarker.type) {
    case RvCr::kMarkerCross:
    case RvCr::kMarkerDiagonalCross: {
      if (!getMarkerSize(b, a)) return false;
      const double turn = mMarker.type == RvCr::kMarkerDiagonalCross ? angle + kDiagonalTurn : angle;
      ends[0] = turnedMarkerPoint(2 * a, 0, point, turn);
      ends[1] = turnedMarkerPoint(-2 * a, 0, point, turn);
      ends[2] = turnedMarkerPoint(0, 2 * b, point, turn);
      ends[3] = turnedMarkerPoint(0, -2 * b, point, turn);
      count = 4;
      break;
    }
    case RvCr::kMarkerStroke:
      if (!getMarkerSize(b, a)) return false;
      ends[0] = point;
      ends[1] = turnedMarkerPoint(0, b, point, angle);
      count = 2;
      break;
    default: return true;
  }
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  const AcGiFillType previousFill = traits.fillType();
  traits.setFillType(worldDraw->isDragging() ? kAcGiFillNever : kAcGiFillAlways);
  bool stopped = false;
  for (int i = 0; i + 1 < count; i += 2) stopped = geometry.polyline(2, &ends[i]) || stopped;
  traits.setFillType(previousFill);
  return !stopped;
}

bool RvCrMarkerStyle::drawAdditionalMarker(const AcGePoint3d& point, double angle, AcGiWorldDraw* worldDraw) const {
  if (worldDraw == nullptr || mMarker.size == 0.0) return true;
  if (mMarker.additional & RvCr::kAdditionalSquare) {
    double b = 0.0, a = 0.0;
    if (!getMarkerSize(b, a)) return false;
    AcGePoint3d square[5] = {turnedMarkerPoint(-a, -b, point, angle), turnedMarkerPoint(-a, b, point, angle),
                             turnedMarkerPoint(a, b, point, angle), turnedMarkerPoint(a, -b, point, angle)};
    square[4] = square[0];
    worldDraw->geometry().polyline(5, square);
  }
  if (mMarker.additional & RvCr::kAdditionalCircle) {
    double b = 0.0, a = 0.0;
    if (!getMarkerSize(b, a)) return false;
    worldDraw->geometry().circle(point, std::min(a, b), AcGeVector3d::kZAxis);
  }
  return true;
}

void RvCrMarkerStyle::writeMarker(AcDbDwgFiler* filer) const {
  filer->writeUInt8(static_cast<Adesk::UInt8>(mMarker.type));
  filer->writeUInt8(mMarker.additional);
  filer->writeUInt8(static_cast<Adesk::UInt8>(mMarker.rotationType));
  filer->writeDouble(mMarker.rotation);
  filer->writeBool(mMarker.individualRotation);
  filer->writeUInt8(static_cast<Adesk::UInt8>(mMarker.sizeType));
  filer->writeDouble(mMarker.size);
  filer->writeScale3d(mMarker.scale);
  filer->writeUInt8(static_cast<Adesk::UInt8>(mMarker.form));
  filer->writeHardPointerId(AcDbHardPointerId(mMarker.block));
}

void RvCrMarkerStyle::readMarker(rvscfile::Reader& in, MarkerSettings& marker) {
  Adesk::UInt8 type = 0, additional = 0, rotationType = 0, sizeType = 0, form = 0;
  MarkerSettings read;
  in.read(type).read(additional).read(rotationType).finite(read.rotation).read(read.individualRotation);
  in.read(sizeType).finite(read.size);
  if (in.ok()) in.nested(in.filer()->readScale3d(&read.scale));
  if (in.ok() && !(std::isfinite(read.scale.sx) && std::isfinite(read.scale.sy) && std::isfinite(read.scale.sz)))
    in.refuse();
  in.read(form).read(read.block, AcDbBlockTableRecord::desc());
  if (in.ok() && read.size < 0.0) in.refuse();  // a size the setter refuses is damage
  if (in.ok() && !rvstMendMarkerCodes(in.filer(), type, additional, sizeType, form)) in.refuse();
  if (!in.ok()) return;
  read.type = static_cast<RvCr::MarkerType>(type);
  read.additional = additional;
  read.rotationType = static_cast<RvCr::MarkerRotationType>(rotationType);
  read.sizeType = static_cast<RvCr::MarkerSizeType>(sizeType);
  read.form = static_cast<RvCr::MarkerFormType>(form);
  marker = read;
}
