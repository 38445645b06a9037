#include "RvRsLabelLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <utility>

#include "RvFilingChecks.h"
#include "RvRsLabelEntityText.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbsymutl.h"
#include "gemat3d.h"

namespace {
// Stored versions and what they add.
constexpr Adesk::UInt32 kLayoutStationDataVersion = 2;   // adds allowStationData
constexpr Adesk::UInt32 kLayoutCoordinateVersion = 3;    // adds the coordinate reference and UCS name
constexpr Adesk::UInt32 kLayoutReadableFlipVersion = 4;  // adds planReadableFlip
// Texts count as pointing backwards beyond this angle from the reference by default.
constexpr double kDefaultReadableBiasDegrees = 110.0;
constexpr Adesk::UInt8 kEveryComponentKind = 7;
// Orientation references: the labelled object, the current UCS; anything else the world.
constexpr unsigned kOrientationObject = 0;
constexpr unsigned kOrientationCurrentUCS = 1;

const ACHAR* namePatternOf(RvSt::LabelEntityType type) {
  switch (type) {
    case RvSt::kLabelEntityLine: return u"Отрезок.%d";
    case RvSt::kLabelEntityText: return u"Текст.%d";
    case RvSt::kLabelEntityBlock: return u"Блок.%d";
    default: return u"Примитив.%d";
  }
}

bool isExcludedName(const std::vector<CString>* excluded, const CString& name) {
  return excluded && std::find(excluded->begin(), excluded->end(), name) != excluded->end();
}

AcDbObjectId layoutStandardTextStyle() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db ? acdbSymUtil()->textStyleStandardId(db) : AcDbObjectId::kNull;
}

AcDbObjectId layoutLayerZero() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db ? acdbSymUtil()->layerZeroId(db) : AcDbObjectId::kNull;
}

// The X axis of the working drawing's current UCS in world plan coordinates.
AcGeVector2d layoutUcsXAxis() {
  AcGeMatrix3d ucs;
  acdbUcsMatrix(ucs, acdbHostApplicationServices()->workingDatabase());
  AcGeVector3d x = AcGeVector3d::kXAxis;
  x.transformBy(ucs);
  return AcGeVector2d(x.x, x.y);
}
}  // namespace

RvRsLabelLayout::RvRsLabelLayout(AcDbObject* ownerStyle)
    : RvRsObject(ownerStyle),
      mTextStyle(layoutStandardTextStyle(), ownerStyle),
      mVisibility(true, ownerStyle),
      mDisplayMode(0u, ownerStyle),
      mUseScale(true, ownerStyle),
      mLayer(layoutLayerZero(), ownerStyle),
      mOrientationReference(kOrientationObject, ownerStyle),
      mPlanReadableText(true, ownerStyle),
      mPlanReadableBias(kDefaultReadableBiasDegrees * M_PI / 180.0, ownerStyle),
      mPlanReadableFlip(false, ownerStyle),
      mForceInsertionType(0u, ownerStyle),
      mForceInsideCurve(false, ownerStyle),
      mEntityAllowedType(kEveryComponentKind),
      mOwnerStyle(ownerStyle) {
  setOwnerDbObject(ownerStyle);
}

RvRsLabelLayout::RvRsLabelLayout(const RvRsLabelLayout& other) : RvRsLabelLayout(nullptr) { *this = other; }

RvRsLabelLayout::~RvRsLabelLayout() = default;

template <class Self, class Visit>
void RvRsLabelLayout::forEachSetting(Self& self, Visit&& visit) {
  visit(self.mTextStyle);
  visit(self.mVisibility);
  visit(self.mDisplayMode);
  visit(self.mLayer);
  visit(self.mUseScale);
  visit(self.mOrientationReference);
  visit(self.mPlanReadableText);
  visit(self.mPlanReadableBias);
  visit(self.mPlanReadableFlip);
  visit(self.mForceInsertionType);
  visit(self.mForceInsideCurve);
}

void RvRsLabelLayout::copySettings(const RvRsLabelLayout& other) {
  mTextStyle = other.mTextStyle;
  mVisibility = other.mVisibility;
  mDisplayMode = other.mDisplayMode;
  mUseScale = other.mUseScale;
  mLayer = other.mLayer;
  mOrientationReference = other.mOrientationReference;
  mPlanReadableText = other.mPlanReadableText;
  mPlanReadableBias = other.mPlanReadableBias;
  mPlanReadableFlip = other.mPlanReadableFlip;
  mForceInsertionType = other.mForceInsertionType;
  mForceInsideCurve = other.mForceInsideCurve;
}

RvRsLabelLayout& RvRsLabelLayout::operator=(const RvRsLabelLayout& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mViewScaleHorizontal = other.mViewScaleHorizontal;
  mViewScaleVertical = other.mViewScaleVertical;
  mFeatureData = other.mFeatureData;
  assignFiled(other);
  return *this;
}

void RvRsLabelLayout::assignFiled(const RvRsLabelLayout& other) {
  if (&other == this) return;
  copySettings(other);
  mEntityAllowedType = other.mEntityAllowedType;
  mAllowDisplayTag = other.mAllowDisplayTag;
  mAllowCurvedText = other.mAllowCurvedText;
  mAllowStationData = other.mAllowStationData;
  mCoordinateReference = other.mCoordinateReference;
  mCoordinateUCSName = other.mCoordinateUCSName;
  std::vector<std::unique_ptr<RvRsLabelEntity>> clones;
  clones.reserve(other.mEntities.size());
  for (const auto& entity : other.mEntities) {
    clones.emplace_back(entity->clone());
    clones.back()->setOwnerLayout(this);
  }
  mEntities = std::move(clones);
  setOwnerDbObject(mOwnerStyle);
}

void RvRsLabelLayout::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  forEachSetting(*this, [owner](RvStProperty& setting) { setting.setOwnerDbObject(owner); });
  for (const auto& entity : mEntities) entity->setOwnerDbObject(owner);
}

void RvRsLabelLayout::setOwnerStyle(AcDbObject* ownerStyle) {
  mOwnerStyle = ownerStyle;
  setOwnerDbObject(ownerStyle);
}

RvStPropertyTextStyle& RvRsLabelLayout::textStyle() {
  assertReadEnabled();
  return mTextStyle;
}
RvStPropertyBoolean& RvRsLabelLayout::visibility() {
  assertReadEnabled();
  return mVisibility;
}
RvStPropertyEnum& RvRsLabelLayout::displayMode() {
  assertReadEnabled();
  return mDisplayMode;
}
RvStPropertyBoolean& RvRsLabelLayout::useScale() {
  assertReadEnabled();
  return mUseScale;
}
RvStPropertyLayer& RvRsLabelLayout::layer() {
  assertReadEnabled();
  return mLayer;
}
RvStPropertyEnum& RvRsLabelLayout::orientationReference() {
  assertReadEnabled();
  return mOrientationReference;
}
RvStPropertyBoolean& RvRsLabelLayout::planReadableText() {
  assertReadEnabled();
  return mPlanReadableText;
}
RvStPropertyDouble& RvRsLabelLayout::planReadableBias() {
  assertReadEnabled();
  return mPlanReadableBias;
}
RvStPropertyBoolean& RvRsLabelLayout::planReadableFlip() {
  assertReadEnabled();
  return mPlanReadableFlip;
}
RvStPropertyEnum& RvRsLabelLayout::forceInsertionType() {
  assertReadEnabled();
  return mForceInsertionType;
}
RvStPropertyBoolean& RvRsLabelLayout::forceInsideCurve() {
  assertReadEnabled();
  return mForceInsideCurve;
}
RvStFeatureData& RvRsLabelLayout::featureData() {
  assertReadEnabled();
  return mFeatureData;
}
const RvStFeatureData& RvRsLabelLayout::featureData() const {
  assertReadEnabled();
  return mFeatureData;
}

Adesk::UInt8 RvRsLabelLayout::entityAllowedType() const {
  assertReadEnabled();
  return mEntityAllowedType;
}
void RvRsLabelLayout::setEntityAllowedType(Adesk::UInt8 types) {
  assertWriteEnabled(true, true);
  mEntityAllowedType = types;
}
bool RvRsLabelLayout::allowDisplayTag() const {
  assertReadEnabled();
  return mAllowDisplayTag;
}
void RvRsLabelLayout::setAllowDisplayTag(bool allow) {
  assertWriteEnabled(true, true);
  mAllowDisplayTag = allow;
}
bool RvRsLabelLayout::allowCurvedText() const {
  assertReadEnabled();
  return mAllowCurvedText;
}
void RvRsLabelLayout::setAllowCurvedText(bool allow) {
  assertWriteEnabled(true, true);
  mAllowCurvedText = allow;
}
bool RvRsLabelLayout::allowStationData() const {
  assertReadEnabled();
  return mAllowStationData;
}
void RvRsLabelLayout::setAllowStationData(bool allow) {
  assertWriteEnabled(true, true);
  mAllowStationData = allow;
}
RvSt::CoordinateReferenceType RvRsLabelLayout::coordinateReference() const {
  assertReadEnabled();
  return mCoordinateReference;
}
void RvRsLabelLayout::setCoordinateReference(RvSt::CoordinateReferenceType reference) {
  if (reference == coordinateReference()) return;
  assertWriteEnabled(true, true);
  mCoordinateReference = reference;
}
CString RvRsLabelLayout::coordinateUCSName() const {
  assertReadEnabled();
  return mCoordinateUCSName;
}
void RvRsLabelLayout::setCoordinateUCSName(const CString& name) {
  if (name == coordinateUCSName()) return;
  assertWriteEnabled(true, true);
  mCoordinateUCSName = name;
}
void RvRsLabelLayout::setViewScaleSD(double horizontal, double vertical) {
  mViewScaleHorizontal = horizontal;
  mViewScaleVertical = vertical;
}

int RvRsLabelLayout::count() const {
  assertReadEnabled();
  return static_cast<int>(mEntities.size());
}

bool RvRsLabelLayout::validIndex(int index) const { return index >= 0 && index < static_cast<int>(mEntities.size()); }

bool RvRsLabelLayout::append(RvRsLabelEntity* component) {
  assertWriteEnabled(true, true);
  if (!component) return false;
  if (component->mName.IsEmpty()) component->mName = nextEntityName(component->type());
  if (at(component->mName)) return false;
  component->setOwnerLayout(this);
  component->setOwnerDbObject(ownerDbObject());
  mEntities.emplace_back(component);
  return true;
}

RvRsLabelEntity* RvRsLabelLayout::at(int index) const {
  assertReadEnabled();
  return validIndex(index) ? mEntities[static_cast<size_t>(index)].get() : nullptr;
}

RvRsLabelEntity* RvRsLabelLayout::at(const CString& name) const {
  const int index = indexByName(name);
  return index < 0 ? nullptr : mEntities[static_cast<size_t>(index)].get();
}

int RvRsLabelLayout::indexByName(const CString& name) const {
  assertReadEnabled();
  for (size_t i = 0; i < mEntities.size(); ++i) {
    if (mEntities[i]->mName == name) return static_cast<int>(i);
  }
  return -1;
}

bool RvRsLabelLayout::isNameExist(const CString& name) const { return indexByName(name) >= 0; }

bool RvRsLabelLayout::removeAt(int index) {
  assertWriteEnabled(true, true);
  if (!validIndex(index)) return false;
  const CString removed = mEntities[static_cast<size_t>(index)]->mName;
  for (const auto& entity : mEntities) {
    if (entity->isAnchor(removed)) entity->removeAnchor(removed);
  }
  mEntities.erase(mEntities.begin() + index);
  return true;
}

int RvRsLabelLayout::removeAt(const CString& name) {
  const int index = indexByName(name);
  if (index < 0) return 0;
  return removeAt(index) ? 1 : 0;
}

void RvRsLabelLayout::removeAll() {
  assertWriteEnabled(true, true);
  std::vector<std::unique_ptr<RvRsLabelEntity>>().swap(mEntities);
}

bool RvRsLabelLayout::moveEntityUp(int index) {
  assertWriteEnabled(true, true);
  if (!validIndex(index) || index == 0) return false;
  std::swap(mEntities[static_cast<size_t>(index)], mEntities[static_cast<size_t>(index - 1)]);
  return true;
}

bool RvRsLabelLayout::moveEntityDown(int index) {
  assertWriteEnabled(true, true);
  if (!validIndex(index) || index + 1 == static_cast<int>(mEntities.size())) return false;
  std::swap(mEntities[static_cast<size_t>(index)], mEntities[static_cast<size_t>(index + 1)]);
  return true;
}

bool RvRsLabelLayout::isNameFree(const CString& name, const std::vector<CString>* excluded) const {
  return !isExcludedName(excluded, name) && !isNameExist(name);
}

CString RvRsLabelLayout::nextName(const CString& base, const std::vector<CString>* excluded) const {
  if (isNameFree(base, excluded)) return base;
  for (int number = 1; number < INT_MAX; ++number) {
    CString name;
    name.Format(u"%s (%d)", base.GetString(), number);
    if (isNameFree(name, excluded)) return name;
  }
  return CString();
}

CString RvRsLabelLayout::nextEntityName(RvSt::LabelEntityType type, const std::vector<CString>* excluded) const {
  const ACHAR* pattern = namePatternOf(type);
  for (int number = 1; number < INT_MAX; ++number) {
    CString name;
    name.Format(pattern, number);
    if (isNameFree(name, excluded)) return name;
  }
  return CString();
}

int RvRsLabelLayout::getAcadEntities(AcArray<AcDbEntity*>& entities) const {
  assertReadEnabled();
  for (const auto& entity : mEntities) {
    if (AcDbEntity* made = entity->acadEntity()) entities.append(made);
  }
  return 0;
}

bool RvRsLabelLayout::textSpanX(double& low, double& high, double& narrow) const {
  bool any = false;
  for (int k = 0; k < count(); ++k) {
    auto* text = dynamic_cast<RvRsLabelEntityText*>(at(k));
    if (text == nullptr || !text->visibility().value()) continue;
    const std::unique_ptr<AcDbEntity> entity(text->acadEntity());
    AcDbExtents extents;
    if (entity == nullptr || entity->getGeomExtents(extents) != Acad::eOk) continue;
    const AcGeVector3d size = extents.maxPoint() - extents.minPoint();
    const double across = std::min(size.x, size.y);
    low = any ? std::min(low, extents.minPoint().x) : extents.minPoint().x;
    high = any ? std::max(high, extents.maxPoint().x) : extents.maxPoint().x;
    narrow = any ? std::max(narrow, across) : across;
    any = true;
  }
  return any;
}

AcGeVector2d RvRsLabelLayout::referenceDirection(unsigned anchorPoint) const {
  assertReadEnabled();
  const AcGeVector2d xAxis(1.0, 0.0);
  const unsigned reference = mOrientationReference.value();
  if (reference == kOrientationCurrentUCS) return layoutUcsXAxis();
  if (reference != kOrientationObject) return xAxis;
  AcGeVector2d direction = xAxis;
  if (!mFeatureData.getFeatureDirection(direction, anchorPoint)) return xAxis;
  return direction;
}

void RvRsLabelLayout::drawLayout(AcGiWorldDraw* worldDraw, AcDbEntity* labelEntity) const {
  assertReadEnabled();
  for (const auto& entity : mEntities) entity->drawEntity(worldDraw, labelEntity, labelEntity, false);
}

void RvRsLabelLayout::drawDragged(AcGiWorldDraw*, AcDbEntity*) const {}

Acad::ErrorStatus RvRsLabelLayout::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  Acad::ErrorStatus es = Acad::eOk;
  forEachSetting(*this, [&](const RvStProperty& setting) {
    if (es == Acad::eOk) es = setting.dwgOutFields(filer);
  });
  if (es != Acad::eOk) return es;
  filer->writeUInt8(mEntityAllowedType);
  filer->writeBool(mAllowDisplayTag);
  filer->writeBool(mAllowCurvedText);
  filer->writeBool(mAllowStationData);
  filer->writeUInt8(static_cast<Adesk::UInt8>(mCoordinateReference));
  filer->writeString(mCoordinateUCSName.GetString());
  filer->writeInt32(static_cast<Adesk::Int32>(mEntities.size()));
  for (const auto& entity : mEntities) {
    if (filer->filerStatus() != Acad::eOk) break;
    filer->writeInt32(static_cast<Adesk::Int32>(entity->type()));
    es = entity->dwgOutFields(filer);
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsLabelLayout::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  // Everything is read into a scratch layout first: a damaged record leaves this one as it was.
  RvRsLabelLayout read(nullptr);
  read.copySettings(*this);
  Acad::ErrorStatus es = Acad::eOk;
  forEachSetting(read, [&](RvStProperty& setting) {
    if (es != Acad::eOk) return;
    if (&setting == &read.mPlanReadableFlip && version < kLayoutReadableFlipVersion) return;
    es = setting.dwgInFields(filer);
  });
  if (es != Acad::eOk) return es;
  Adesk::UInt8 allowed = mEntityAllowedType;
  bool displayTag = mAllowDisplayTag;
  bool curvedText = mAllowCurvedText;
  bool stationData = mAllowStationData;
  Adesk::UInt8 coordinateReference = static_cast<Adesk::UInt8>(mCoordinateReference);
  CString ucsName = mCoordinateUCSName;
  if (filer->readUInt8(&allowed) != Acad::eOk || filer->readBool(&displayTag) != Acad::eOk ||
      filer->readBool(&curvedText) != Acad::eOk) {
    return rvfile::readFailure(filer);
  }
  if (version >= kLayoutStationDataVersion && filer->readBool(&stationData) != Acad::eOk) {
    return rvfile::readFailure(filer);
  }
  if (version >= kLayoutCoordinateVersion &&
      (filer->readUInt8(&coordinateReference) != Acad::eOk || !rvfile::readString(filer, ucsName))) {
    return rvfile::readFailure(filer);
  }
  Adesk::Int32 count = 0;
  es = rvfile::readCount(filer, count);
  if (es != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    Adesk::Int32 typeCode = 0;
    if (filer->readInt32(&typeCode) != Acad::eOk) return rvfile::readFailure(filer);
    std::unique_ptr<RvRsLabelEntity> component(rvCreateLabelEntity(typeCode));
    if (!component) return Acad::eWrongObjectType;
    component->setOwnerLayout(this);
    es = component->dwgInFields(filer);
    if (es != Acad::eOk) return es;
    read.mEntities.push_back(std::move(component));
  }
  copySettings(read);
  mEntityAllowedType = allowed;
  mAllowDisplayTag = displayTag;
  mAllowCurvedText = curvedText;
  mAllowStationData = stationData;
  mCoordinateReference = static_cast<RvSt::CoordinateReferenceType>(coordinateReference);
  mCoordinateUCSName = ucsName;
  mEntities = std::move(read.mEntities);
  setOwnerDbObject(ownerDbObject());
  return filer->filerStatus();
}
