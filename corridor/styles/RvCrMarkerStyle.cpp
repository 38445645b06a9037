#include "RvCrMarkerStyle.h"

#include <cmath>

#include "RvDbMarkerStyle.h"
#include "RvScFiling.h"
#include "dbapserv.h"
#include "dbsymtb.h"

namespace {
AcDbDatabase* markerStyleDrawing() { return acdbHostApplicationServices()->workingDatabase(); }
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

RvStMarker RvCrMarkerStyle::marker() const {
  const RvStMarkerFields fields{.type = mMarker.type,
                                .additional = mMarker.additional,
                                .rotationType = mMarker.rotationType,
                                .rotation = mMarker.rotation,
                                .individualRotation = mMarker.individualRotation,
                                .sizeType = mMarker.sizeType,
                                .size = mMarker.size,
                                .scale = mMarker.scale,
                                .form = mMarker.form,
                                .block = mMarker.block};
  return RvStMarker(fields, kMarkerShape);
}

bool RvCrMarkerStyle::getMarkerSize(double& halfHeight, double& halfWidth) const {
  return marker().halfSizes(halfHeight, halfWidth);
}

bool RvCrMarkerStyle::drawMarker(const AcGePoint3d& point, double angle, AcGiWorldDraw* worldDraw) const {
  if (worldDraw == nullptr) return true;
  const RvStMarker shape = marker();
  angle = shape.drawnRotation(angle);
  return shape.draw(worldDraw, point, angle, nullptr, [&] {
    drawBaseMarker(point, angle, worldDraw);
    drawAdditionalMarker(point, angle, worldDraw);
  });
}

bool RvCrMarkerStyle::drawBaseMarker(const AcGePoint3d& point, double angle, AcGiWorldDraw* worldDraw) const {
  return marker().drawBase(worldDraw, point, angle, nullptr);
}

bool RvCrMarkerStyle::drawAdditionalMarker(const AcGePoint3d& point, double angle, AcGiWorldDraw* worldDraw) const {
  return marker().drawAdditional(worldDraw, point, angle, nullptr);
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
