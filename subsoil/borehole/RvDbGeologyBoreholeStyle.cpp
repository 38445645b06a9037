#include "RvDbGeologyBoreholeStyle.h"

#include <cmath>

#include "RvGoFiling.h"
#include "RvGoRegistration.h"
#include "RvStObjectCopies.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "rvdbEntities.h"

RVST_DEFINE_MEMBERS(RvDbGeologyBoreholeStyle,
                    rvgoClass(u"RvDbObjectStyle", u"RVDBGEOLOGYBOREHOLESTYLE", u"Стиль выработки", true))

namespace {
AcDbDatabase* boreholeStyleDrawing() { return acdbHostApplicationServices()->workingDatabase(); }
}  // namespace

RvDbGeologyBoreholeStyle::RvDbGeologyBoreholeStyle() {
  mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(u"Условный знак", this, true, false));
  mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(u"3D отображение", this, false, false));
  mDisplayStyles3d.push_back(std::make_unique<RvRsDisplayStyle>(u"Условный знак", this, true, false));
  mDisplayStyles3d.push_back(std::make_unique<RvRsDisplayStyle>(u"3D отображение", this, true, false));
}

RvDbGeologyBoreholeStyle::RvDbGeologyBoreholeStyle(const RvDbGeologyBoreholeStyle& other) : RvDbObjectStyle() {
  *this = other;
}

RvDbGeologyBoreholeStyle::~RvDbGeologyBoreholeStyle() = default;

RvDbGeologyBoreholeStyle& RvDbGeologyBoreholeStyle::operator=(const RvDbGeologyBoreholeStyle& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mMarkerType = other.mMarkerType;
  mAdditionalMarkerType = other.mAdditionalMarkerType;
  mMarkerRotationType = other.mMarkerRotationType;
  mMarkerRotation = other.mMarkerRotation;
  mUseIndividualMarkerRotation = other.mUseIndividualMarkerRotation;
  mMarkerSizeType = other.mMarkerSizeType;
  mMarkerSize = other.mMarkerSize;
  mMarkerScale = other.mMarkerScale;
  mMarkerForm = other.mMarkerForm;
  mMarkerBlock = other.mMarkerBlock;
  mUseClassColor = other.mUseClassColor;
  return *this;
}

AcRxObject* RvDbGeologyBoreholeStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbGeologyBoreholeStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvRsDisplayStyle* RvDbGeologyBoreholeStyle::display2dMarker() const { return displayStyle2dAt(0); }
RvRsDisplayStyle* RvDbGeologyBoreholeStyle::display2dView3d() const { return displayStyle2dAt(1); }
RvRsDisplayStyle* RvDbGeologyBoreholeStyle::display3dMarker() const { return displayStyle3dAt(0); }
RvRsDisplayStyle* RvDbGeologyBoreholeStyle::display3dView3d() const { return displayStyle3dAt(1); }
RvRsDisplayStyle* RvDbGeologyBoreholeStyle::displayMarker(AcGiWorldDraw* worldDraw) const {
  return isView2D(worldDraw) ? display2dMarker() : display3dMarker();
}
RvRsDisplayStyle* RvDbGeologyBoreholeStyle::displayView3d(AcGiWorldDraw* worldDraw) const {
  return isView2D(worldDraw) ? display2dView3d() : display3dView3d();
}

RvGo::MarkerType RvDbGeologyBoreholeStyle::markerType() const {
  assertReadEnabled();
  return mMarkerType;
}
void RvDbGeologyBoreholeStyle::setMarkerType(RvGo::MarkerType type) {
  assertWriteEnabled();
  mMarkerType = type;
}
Adesk::UInt8 RvDbGeologyBoreholeStyle::additionalMarkerType() const {
  assertReadEnabled();
  return mAdditionalMarkerType;
}
void RvDbGeologyBoreholeStyle::setAdditionalMarkerType(Adesk::UInt8 type) {
  assertWriteEnabled();
  mAdditionalMarkerType = type;
}
RvGo::MarkerRotationType RvDbGeologyBoreholeStyle::markerRotationType() const {
  assertReadEnabled();
  return mMarkerRotationType;
}
bool RvDbGeologyBoreholeStyle::setMarkerRotationType(RvGo::MarkerRotationType type) {
  assertWriteEnabled();
  mMarkerRotationType = type;
  return true;
}
double RvDbGeologyBoreholeStyle::markerRotation() const {
  assertReadEnabled();
  return mMarkerRotation;
}
void RvDbGeologyBoreholeStyle::setMarkerRotation(double rotation) {
  assertWriteEnabled();
  mMarkerRotation = rotation;
}
bool RvDbGeologyBoreholeStyle::useIndividualMarkerRotation() const {
  assertReadEnabled();
  return mUseIndividualMarkerRotation;
}
void RvDbGeologyBoreholeStyle::setUseIndividualMarkerRotation(bool use) {
  assertWriteEnabled();
  mUseIndividualMarkerRotation = use;
}
double RvDbGeologyBoreholeStyle::markerSize() const {
  assertReadEnabled();
  return mMarkerSize;
}
bool RvDbGeologyBoreholeStyle::setMarkerSize(double size) {
  if (size < 0.0) return false;
  assertWriteEnabled();
  mMarkerSize = size;
  return true;
}
RvGo::MarkerSizeType RvDbGeologyBoreholeStyle::markerSizeType() const {
  assertReadEnabled();
  return mMarkerSizeType;
}
void RvDbGeologyBoreholeStyle::setMarkerSizeType(RvGo::MarkerSizeType type) {
  assertWriteEnabled();
  mMarkerSizeType = type;
}
AcGeScale3d RvDbGeologyBoreholeStyle::markerScale() const {
  assertReadEnabled();
  return mMarkerScale;
}
void RvDbGeologyBoreholeStyle::setMarkerScale(double x, double y, double z) {
  assertWriteEnabled();
  mMarkerScale.set(x, y, z);
}
RvGo::MarkerFormType RvDbGeologyBoreholeStyle::markerForm() const {
  assertReadEnabled();
  return mMarkerForm;
}
void RvDbGeologyBoreholeStyle::setMarkerForm(RvGo::MarkerFormType form) {
  assertWriteEnabled();
  mMarkerForm = form;
}
AcDbObjectId RvDbGeologyBoreholeStyle::markerBlock() const {
  assertReadEnabled();
  return mMarkerBlock;
}
bool RvDbGeologyBoreholeStyle::setMarkerBlock(const AcDbObjectId& block) {
  AcDbDatabase* db = boreholeStyleDrawing();
  if (db == nullptr) return false;
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk || table == nullptr) return false;
  const bool held = table->has(block);
  table->close();
  if (!held) return false;
  assertWriteEnabled();
  mMarkerBlock = block;
  return true;
}
bool RvDbGeologyBoreholeStyle::useClassColor() const {
  assertReadEnabled();
  return mUseClassColor;
}
void RvDbGeologyBoreholeStyle::setUseClassColor(bool use) {
  assertWriteEnabled();
  mUseClassColor = use;
}

bool RvDbGeologyBoreholeStyle::getMarkerSize(double& halfHeight, double& halfWidth) const {
  return marker().halfSizes(halfHeight, halfWidth);
}

bool RvDbGeologyBoreholeStyle::drawMarker(const AcGePoint3d& point, double rotation, AcGiWorldDraw* worldDraw) const {
  if (worldDraw == nullptr) return true;
  return marker().draw(worldDraw, point, rotation, nullptr, [&] {
    drawBaseMarker(point, rotation, worldDraw);
    drawAdditionalMarker(point, rotation, worldDraw);
  });
}

bool RvDbGeologyBoreholeStyle::drawBaseMarker(const AcGePoint3d& point, double rotation,
                                              AcGiWorldDraw* worldDraw) const {
  return marker().drawBase(worldDraw, point, rotation, nullptr);
}

bool RvDbGeologyBoreholeStyle::drawAdditionalMarker(const AcGePoint3d& point, double rotation,
                                                    AcGiWorldDraw* worldDraw) const {
  return marker().drawAdditional(worldDraw, point, rotation, nullptr);
}

// Filed as the presentation's marker style files its marker, the class colour flag last.
Acad::ErrorStatus RvDbGeologyBoreholeStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return rvstWriteMarkerRecord(*this, filer, kCurrentVersionNumber, rvstMarkerFieldsOf(*this),
                               [this](AcDbDwgFiler* out) { out->writeBoolean(mUseClassColor); });
}

Acad::ErrorStatus RvDbGeologyBoreholeStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  Adesk::UInt8 type = 0, additional = 0, rotationType = 0, sizeType = 0, form = 0;
  double rotation = 0.0, size = 0.0;
  bool individual = false, classColor = false;
  AcGeScale3d scale;
  AcDbObjectId block;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) == Acad::eOk && version == 1) {
    in.read(type).read(additional).read(rotationType).finite(rotation).read(individual).read(sizeType);
    in.measure(size);
    if (in.ok()) in.nested(filer->readScale3d(&scale));
    if (in.ok() && !(std::isfinite(scale.sx) && std::isfinite(scale.sy) && std::isfinite(scale.sz))) in.refuse();
    in.read(form).read(block, AcDbBlockTableRecord::desc()).flag(classColor);
    if (in.ok() && size < 0.0) in.refuse();  // a size the setter refuses is damage
    if (in.ok() && !rvstMendMarkerCodes(filer, type, additional, sizeType, form)) in.refuse();
    es = in.status();
  }
  if (es != Acad::eOk) {
    restoreFiledState(std::move(kept));
    return es;
  }
  if (version == 1) {
    mMarkerType = static_cast<RvGo::MarkerType>(type);
    mAdditionalMarkerType = additional;
    mMarkerRotationType = static_cast<RvGo::MarkerRotationType>(rotationType);
    mMarkerRotation = rotation;
    mUseIndividualMarkerRotation = individual;
    mMarkerSizeType = static_cast<RvGo::MarkerSizeType>(sizeType);
    mMarkerSize = size;
    mMarkerScale = scale;
    mMarkerForm = static_cast<RvGo::MarkerFormType>(form);
    mMarkerBlock = block;
    mUseClassColor = classColor;
  }
  return filer->filerStatus();
}
