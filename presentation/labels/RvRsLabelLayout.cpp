#include "RvRsLabelLayout.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "RvFilingChecks.h"
#include "RvRsLabelEntityBlock.h"
#include "RvRsLabelEntityLeader.h"
#include "RvRsLabelEntityLine.h"
#include "aced.h"
#include "dbapserv.h"
#include "dbsymutl.h"
#include "gemat3d.h"
#include "gevec3d.h"

namespace {
// Stored layout versions and what each adds.
constexpr Adesk::UInt32 kLayoutStationVersion = 2;  // allowStationData
constexpr Adesk::UInt32 kLayoutCoordinateVersion = 3;  // the coordinate reference and the UCS name
constexpr Adesk::UInt32 kLayoutFlipVersion = 4;  // planReadableFlip
constexpr double kLayoutPlanReadableBias = 1.9198621771937625;  // 110 degrees
constexpr Adesk::UInt8 kLayoutAllKinds = 7;
constexpr unsigned kOrientationObject = 0;
constexpr unsigned kOrientationUcs = 1;
constexpr const ACHAR* kLayoutDefaultUcsName = u"STROYSETKA";

AcDbDatabase* layoutDrawing() { return acdbHostApplicationServices()->workingDatabase(); }
AcDbObjectId layoutStandardTextStyle() {
  AcDbDatabase* db = layoutDrawing();
  return db ? acdbSymUtil()->textStyleStandardId(db) : AcDbObjectId::kNull;
}
AcDbObjectId layoutLayerZero() {
  AcDbDatabase* db = layoutDrawing();
  return db ? acdbSymUtil()->layerZeroId(db) : AcDbObjectId::kNull;
}

const ACHAR* namePatternOf(RvSt::LabelEntityType type) {
  switch (type) {
    case RvSt::kLabelEntityLine:
      return u"Отрезок.%d";
    case RvSt::kLabelEntityText:
      return u"Текст.%d";
    case RvSt::kLabelEntityBlock:
      return u"Блок.%d";
    default:
      return u"Примитив.%d";
  }
}

bool isExcludedName(const std::vector<CString>* excluded, const CString& name) {
  return excluded && std::find(excluded->begin(), excluded->end(), name) != excluded->end();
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
      mPlanReadableBias(kLayoutPlanReadableBias, ownerStyle),
      mPlanReadableFlip(false, ownerStyle),
      mForceInsertionType(0u, ownerStyle),
      mForceInsideCurve(false, ownerStyle),
      mEntityAllowedType(kLayoutAllKinds),
      mCoordinateUCSName(kLayoutDefaultUcsName),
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
  visit(self.mUseScale);
  visit(self.mLayer);
  visit(self.mOrientationReference);
  visit(self.mPlanReadableText);
  visit(self.mPlanReadableBias);
  visit(self.mPlanReadableFlip);
  visit(self.mForceInsertionType);
  visit(self.mForceInsideCurve);
}

RvRsLabelLayout& RvRsLabelLayout::operator=(const RvRsLabelLayout& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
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
  mEntityAllowedType = other.mEntityAllowedType;
  mAllowDisplayTag = other.mAllowDisplayTag;
  mAllowCurvedText = other.mAllowCurvedText;
  mAllowStationData = other.mAllowStationData;
  mCoordinateReference = other.mCoordinateReference;
  mCoordinateUCSName = other.mCoordinateUCSName;
  mScaleViewHorizontalSD = other.mScaleViewHorizontalSD;
  mScaleViewVerticalSD = other.mScaleViewVerticalSD;
  mFeatureData = other.mFeatureData;
  std::vector<std::unique_ptr<RvRsLabelEntity>> copies;
  copies.reserve(other.mEntities.size());
  for (const auto& entity : other.mEntities) {
    copies.emplace_back(entity->clone());
    copies.back()->setOwnerLayout(this);
  }
  mEntities.swap(copies);
  setOwnerDbObject(mOwnerStyle);
  return *this;
}

void RvRsLabelLayout::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  forEachSetting(*this, [owner](RvStProperty& setting) { setting.setOwnerDbObject(owner); });
  for (const auto& entity : mEntities) entity->setOwnerDbObject(owner);
}

void RvRsLabelLayout::setOwnerStyle(AcDbObject* style) {
  mOwnerStyle = style;
  setOwnerDbObject(style);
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

Adesk::UInt8 RvRsLabelLayout::entityAllowedType() const {
  assertReadEnabled();
  return mEntityAllowedType;
}
void RvRsLabelLayout::setEntityAllowedType(Adesk::UInt8 allowed) {
  assertWriteEnabled(true, true);
  mEntityAllowedType = allowed;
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
  if (reference == mCoordinateReference) return;
  assertWriteEnabled(true, true);
  mCoordinateReference = reference;
}
CString RvRsLabelLayout::coordinateUCSName() const {
  assertReadEnabled();
  return mCoordinateUCSName;
}
void RvRsLabelLayout::setCoordinateUCSName(const CString& name) {
  if (name == mCoordinateUCSName) return;
  assertWriteEnabled(true, true);
  mCoordinateUCSName = name;
}

void RvRsLabelLayout::setViewScaleSD(double horizontal, double vertical) {
  mScaleViewHorizontalSD = horizontal;
  mScaleViewVerticalSD = vertical;
}

AcGeVector2d RvRsLabelLayout::referenceDirection(unsigned int location) const {
  AcGeVector2d direction(1.0, 0.0);
  const unsigned orientation = mOrientationReference.value();
  if (orientation == kOrientationObject) {
    mFeatureData.getFeatureDirection(direction, location);
  } else if (orientation == kOrientationUcs) {
    AcGeMatrix3d ucs;
    if (acedGetCurrentUCS(ucs) == Acad::eOk) {
      const AcGeVector3d axis = AcGeVector3d(AcGeVector3d::kXAxis).transformBy(ucs);
      direction.set(axis.x, axis.y);
    }
  }
  return direction;
}

void RvRsLabelLayout::drawLayout(AcGiWorldDraw* worldDraw, AcDbEntity* entity) const {
  assertReadEnabled();
  for (const auto& component : mEntities) component->drawEntity(worldDraw, entity, entity, false);
}

RvRsLabelEntity* RvRsLabelLayout::createEntity(Adesk::Int32 type) {
  switch (type) {
    case RvSt::kLabelEntityLine:
      return new RvRsLabelEntityLine(nullptr);
    case RvSt::kLabelEntityBlock:
      return new RvRsLabelEntityBlock(nullptr);
    case RvSt::kLabelEntityLeader:
      return new RvRsLabelEntityLeader(nullptr);
    default:
      return nullptr;
  }
}

Acad::ErrorStatus RvRsLabelLayout::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus versionStatus = filer->writeUInt32(kCurrentVersionNumber);
  if (versionStatus != Acad::eOk) return versionStatus;
  // The stored order puts the layer before useScale.
  const RvStProperty* const stored[] = {&mTextStyle,        &mVisibility,        &mDisplayMode,       &mLayer,
                                        &mUseScale,         &mOrientationReference, &mPlanReadableText,
                                        &mPlanReadableBias, &mPlanReadableFlip,  &mForceInsertionType,
                                        &mForceInsideCurve};
  Acad::ErrorStatus es = Acad::eOk;
  for (const RvStProperty* setting : stored) {
    es = setting->dwgOutFields(filer);
    if (es != Acad::eOk) return es;
  }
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

CString RvRsLabelLayout::nextEntityName(RvSt::LabelEntityType type, const std::vector<CString>* excluded) const {
  const ACHAR* pattern = namePatternOf(type);
  for (int number = 1; number < INT_MAX; ++number) {
    CString name;
    name.Format(pattern, number);
    if (!isExcludedName(excluded, name) && !isNameExist(name)) return name;
  }
  return CString();
}

Acad::ErrorStatus RvRsLabelLayout::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  // Everything is read into copies and taken only when the whole record was read.
  RvStPropertyTextStyle textStyle(mTextStyle);
  RvStPropertyBoolean visibility(mVisibility);
  RvStPropertyEnum displayMode(mDisplayMode);
  RvStPropertyLayer layer(mLayer);
  RvStPropertyBoolean useScale(mUseScale);
  RvStPropertyEnum orientation(mOrientationReference);
  RvStPropertyBoolean planReadable(mPlanReadableText);
  RvStPropertyDouble bias(mPlanReadableBias);
  RvStPropertyBoolean flip(mPlanReadableFlip);
  RvStPropertyEnum forceInsertion(mForceInsertionType);
  RvStPropertyBoolean forceInside(mForceInsideCurve);
  RvStProperty* const leading[] = {&textStyle, &visibility, &displayMode, &layer, &useScale, &orientation,
                                   &planReadable, &bias};
  for (RvStProperty* setting : leading) {
    const Acad::ErrorStatus es = setting->dwgInFields(filer);
    if (es != Acad::eOk) return es;
  }
  if (version >= kLayoutFlipVersion) {
    const Acad::ErrorStatus es = flip.dwgInFields(filer);
    if (es != Acad::eOk) return es;
  }
  for (RvStProperty* setting : {static_cast<RvStProperty*>(&forceInsertion), static_cast<RvStProperty*>(&forceInside)}) {
    const Acad::ErrorStatus es = setting->dwgInFields(filer);
    if (es != Acad::eOk) return es;
  }
  Adesk::UInt8 allowedType = mEntityAllowedType;
  bool displayTag = mAllowDisplayTag;
  bool curvedText = mAllowCurvedText;
  bool stationData = mAllowStationData;
  Adesk::UInt8 coordinate = static_cast<Adesk::UInt8>(mCoordinateReference);
  CString ucsName = mCoordinateUCSName;
  if (filer->readUInt8(&allowedType) != Acad::eOk || filer->readBool(&displayTag) != Acad::eOk ||
      filer->readBool(&curvedText) != Acad::eOk) {
    return rvfile::readFailure(filer);
  }
  if (version >= kLayoutStationVersion && filer->readBool(&stationData) != Acad::eOk) return rvfile::readFailure(filer);
  if (version >= kLayoutCoordinateVersion &&
      (filer->readUInt8(&coordinate) != Acad::eOk || !rvfile::readString(filer, ucsName))) {
    return rvfile::readFailure(filer);
  }
  Adesk::Int32 count = 0;
  const Acad::ErrorStatus countStatus = rvfile::readCount(filer, count);
  if (countStatus != Acad::eOk) return countStatus;
  std::vector<std::unique_ptr<RvRsLabelEntity>> entities;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    Adesk::Int32 type = 0;
    if (filer->readInt32(&type) != Acad::eOk) return rvfile::readFailure(filer);
    std::unique_ptr<RvRsLabelEntity> entity(createEntity(type));
    // A kind the record cannot be skipped over: the rest of the record cannot be read.
    if (!entity) return Acad::eDwgObjectImproperlyRead;
    entity->setOwnerLayout(this);
    const Acad::ErrorStatus es = entity->dwgInFields(filer);
    if (es != Acad::eOk) return es;
    entities.push_back(std::move(entity));
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  mTextStyle = textStyle;
  mVisibility = visibility;
  mDisplayMode = displayMode;
  mLayer = layer;
  mUseScale = useScale;
  mOrientationReference = orientation;
  mPlanReadableText = planReadable;
  mPlanReadableBias = bias;
  mPlanReadableFlip = flip;
  mForceInsertionType = forceInsertion;
  mForceInsideCurve = forceInside;
  mEntityAllowedType = allowedType;
  mAllowDisplayTag = displayTag;
  mAllowCurvedText = curvedText;
  mAllowStationData = stationData;
  mCoordinateReference = static_cast<RvSt::CoordinateReferenceType>(coordinate);
  mCoordinateUCSName = ucsName;
  mEntities.swap(entities);
  setOwnerDbObject(ownerDbObject());
  return Acad::eOk;
}
