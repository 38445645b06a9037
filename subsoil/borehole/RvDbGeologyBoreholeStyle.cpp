#include "RvDbGeologyBoreholeStyle.h"

#include <cmath>

#include "RvGoFiling.h"
#include "RvGoRegistration.h"
#include "RvStObjectCopies.h"
#include "acedads.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbelipse.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "rvdbEntities.h"
#include "rvstDrawingSettings.h"

RVST_DEFINE_MEMBERS(RvDbGeologyBoreholeStyle,
                    rvgoClass(u"RvDbObjectStyle", u"RVDBGEOLOGYBOREHOLESTYLE", u"Стиль выработки", true))

namespace {
constexpr double kCrossTurn = 0.7853981633974483;  // the cross is the plus turned by pi/4
constexpr double kTwoPi = 6.283185307179586;

AcDbDatabase* boreholeStyleDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// A point given in marker coordinates (about the marker point, unturned), turned and placed.
AcGePoint3d markerPoint(double x, double y, const AcGePoint3d& point, double rotation) {
  const double c = std::cos(rotation), s = std::sin(rotation);
  return AcGePoint3d(point.x + x * c - y * s, point.y + x * s + y * c, point.z);
}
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
  switch (mMarkerSizeType) {
    case RvGo::kMarkerSizeOutputScaled:
      halfHeight = halfWidth = rvstOutputScale(boreholeStyleDrawing()) * mMarkerSize;
      break;
    case RvGo::kMarkerSizeDrawingUnits: halfHeight = halfWidth = mMarkerSize; break;
    case RvGo::kMarkerSizeViewPercent: {
      resbuf viewSize{};
      if (acedGetVar(u"VIEWSIZE", &viewSize) != RTNORM || viewSize.restype != RTREAL) return false;
      halfHeight = halfWidth = viewSize.resval.rreal / 100.0 * mMarkerSize * 0.5;
      break;
    }
    case RvGo::kMarkerSizeScaled:
      halfHeight = mMarkerScale.sy * mMarkerSize;
      halfWidth = mMarkerScale.sx * mMarkerSize;
      break;
    default: break;
  }
  halfHeight *= 0.5;
  halfWidth *= 0.5;
  return true;
}

bool RvDbGeologyBoreholeStyle::drawMarker(const AcGePoint3d& point, double rotation, AcGiWorldDraw* worldDraw) const {
  if (worldDraw == nullptr) return true;
  switch (mMarkerForm) {
    case RvGo::kMarkerFormPoint: {
      AcDbPoint entity(point);
      entity.setDatabaseDefaults(boreholeStyleDrawing());
      entity.setEcsRotation(-rotation);
      worldDraw->geometry().draw(&entity);
      break;
    }
    case RvGo::kMarkerFormDrawn:
      drawBaseMarker(point, rotation, worldDraw);
      drawAdditionalMarker(point, rotation, worldDraw);
      break;
    default: break;
  }
  return true;
}

bool RvDbGeologyBoreholeStyle::drawBaseMarker(const AcGePoint3d& point, double rotation,
                                              AcGiWorldDraw* worldDraw) const {
  if (worldDraw == nullptr || !(mMarkerSize > 0.0)) return true;
  AcGiWorldGeometry& geometry = worldDraw->geometry();
  if (mMarkerType == RvGo::kMarkerDot) {
    const AcGePoint3d dot[2] = {point, point};
    return !geometry.polyline(2, dot);
  }
  double h = 0.0, w = 0.0;
  std::vector<AcGePoint2d> ends;  // segment ends in pairs, in marker coordinates
  switch (mMarkerType) {
    case RvGo::kMarkerPlus:
    case RvGo::kMarkerCross:
      if (!getMarkerSize(h, w)) return false;
      if (mMarkerType == RvGo::kMarkerCross) rotation += kCrossTurn;
      ends = {{2 * w, 0}, {-2 * w, 0}, {0, 2 * h}, {0, -2 * h}};
      break;
    case RvGo::kMarkerTick:
      if (!getMarkerSize(h, w)) return false;
      ends = {{0, 0}, {0, h}};
      break;
    default: return true;
  }
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  const AcGiFillType previousFill = traits.fillType();
  traits.setFillType(worldDraw->isDragging() ? kAcGiFillNever : kAcGiFillAlways);
  bool aborted = false;
  for (size_t i = 0; i + 1 < ends.size() && !aborted; i += 2) {
    const AcGePoint3d segment[2] = {markerPoint(ends[i].x, ends[i].y, point, rotation),
                                    markerPoint(ends[i + 1].x, ends[i + 1].y, point, rotation)};
    aborted = geometry.polyline(2, segment);
  }
  traits.setFillType(previousFill);
  return !aborted;
}

bool RvDbGeologyBoreholeStyle::drawAdditionalMarker(const AcGePoint3d& point, double rotation,
                                                    AcGiWorldDraw* worldDraw) const {
  if (worldDraw == nullptr || mMarkerSize == 0.0) return true;
  if (mAdditionalMarkerType & kAdditionalFrame) {
    double h = 0.0, w = 0.0;
    if (!getMarkerSize(h, w)) return false;
    AcGePoint3d frame[5] = {markerPoint(-w, -h, point, rotation), markerPoint(-w, h, point, rotation),
                            markerPoint(w, h, point, rotation), markerPoint(w, -h, point, rotation)};
    frame[4] = frame[0];
    worldDraw->geometry().polyline(5, frame);
  }
  if (mAdditionalMarkerType & kAdditionalEllipse) {
    double h = 0.0, w = 0.0;
    if (!getMarkerSize(h, w)) return false;
    AcGeVector3d major = w > h ? AcGeVector3d(w, 0.0, 0.0) : AcGeVector3d(0.0, h, 0.0);
    const double ratio = w > h ? h / w : (h > 0.0 ? w / h : 1.0);
    major.rotateBy(rotation, AcGeVector3d::kZAxis);
    if (major.isZeroLength()) return true;  // a marker of no extent has no ellipse to draw
    AcDbEllipse ellipse(point, AcGeVector3d::kZAxis, major, ratio, 0.0, kTwoPi);
    ellipse.worldDraw(worldDraw);
  }
  return true;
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
