#include "RvDbLabelStyle.h"

#include <memory>

#include "RvDbTreeNode.h"
#include "RvFilingChecks.h"
#include "dbfiler.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbLabelStyle, rvstClass(u"RvDbStyleObject", u"RVDBLABELSTYLE",
                                              u"\"RvPresentation|Product Desc: Стиль подписей\"", 3071))

namespace {
constexpr Adesk::UInt32 kLabelStyleDraggedVersion = 2;  // the dragged state
constexpr Adesk::UInt32 kLabelStyleDataVersion = 3;     // the use-data switch
constexpr int kLabelStyleChildGrowth = 8;

// An object opened for the scope and closed on every way out.
template <class T>
struct LabelStyleOpened {
  T* object = nullptr;
  LabelStyleOpened(const AcDbObjectId& id, AcDb::OpenMode mode) {
    if (acdbOpenObject(object, id, mode) != Acad::eOk) object = nullptr;
  }
  ~LabelStyleOpened() {
    if (object) object->close();
  }
  LabelStyleOpened(const LabelStyleOpened&) = delete;
  LabelStyleOpened& operator=(const LabelStyleOpened&) = delete;
};
}  // namespace

RvDbLabelStyle::RvDbLabelStyle() : mLayout(this), mDraggedState(this) {
  mChildren.setGrowLength(kLabelStyleChildGrowth);
  reownParts();
}

RvDbLabelStyle::RvDbLabelStyle(const RvDbLabelStyle& other) : RvDbLabelStyle() { *this = other; }

RvDbLabelStyle::~RvDbLabelStyle() = default;

void RvDbLabelStyle::reownParts() {
  mLayout.setOwnerStyle(this);
  mDraggedState.setOwnerStyle(this);
}

RvDbLabelStyle& RvDbLabelStyle::operator=(const RvDbLabelStyle& other) {
  assertWriteEnabled(true, true);
  if (&other == this) return *this;
  RvDbStyleObject::operator=(other);
  copyData(other);
  return *this;
}

void RvDbLabelStyle::copyData(const RvDbLabelStyle& other) {
  assertWriteEnabled(true, true);
  if (&other == this) return;
  mParent = other.mParent;
  mChildren = other.mChildren;
  mLayout = other.mLayout;
  mDraggedState = other.mDraggedState;
  mUseDataFromLabel = other.mUseDataFromLabel;
  reownParts();
}

#define RV_LABEL_STYLE_LAYOUT_SETTING(Type, accessor) \
  Type& RvDbLabelStyle::accessor() {                  \
    assertReadEnabled();                              \
    mLayout.assertReadEnabled();                      \
    return mLayout.accessor();                        \
  }
RV_LABEL_STYLE_LAYOUT_SETTING(RvStPropertyTextStyle, textStyle)
RV_LABEL_STYLE_LAYOUT_SETTING(RvStPropertyBoolean, visibility)
RV_LABEL_STYLE_LAYOUT_SETTING(RvStPropertyEnum, displayMode)
RV_LABEL_STYLE_LAYOUT_SETTING(RvStPropertyLayer, layer)
RV_LABEL_STYLE_LAYOUT_SETTING(RvStPropertyEnum, orientationReference)
RV_LABEL_STYLE_LAYOUT_SETTING(RvStPropertyBoolean, planReadableText)
RV_LABEL_STYLE_LAYOUT_SETTING(RvStPropertyDouble, planReadableBias)
RV_LABEL_STYLE_LAYOUT_SETTING(RvStPropertyEnum, forceInsertionType)
RV_LABEL_STYLE_LAYOUT_SETTING(RvStPropertyBoolean, forceInsideCurve)
#undef RV_LABEL_STYLE_LAYOUT_SETTING

RvStPropertyBoolean& RvDbLabelStyle::canBeDragged() {
  assertReadEnabled();
  mLayout.assertReadEnabled();
  return mDraggedState.canBeDragged();
}

RvRsLabelLayout& RvDbLabelStyle::layout() { return mLayout; }
RvRsLabelDraggedState& RvDbLabelStyle::draggedState() { return mDraggedState; }
const RvRsLabelDraggedState& RvDbLabelStyle::draggedState() const { return mDraggedState; }
RvStFeatureData& RvDbLabelStyle::featureData() { return mLayout.featureData(); }
void RvDbLabelStyle::disconnectFeatureData() { mLayout.featureData().clearData(); }

bool RvDbLabelStyle::useDataFromLabel() const {
  assertReadEnabled();
  return mUseDataFromLabel;
}

void RvDbLabelStyle::setUseDataFromLabel(const bool& use) {
  assertWriteEnabled(true, true);
  if (use != mUseDataFromLabel) mUseDataFromLabel = use;
}

AcDbObjectId RvDbLabelStyle::parent() const {
  assertReadEnabled();
  return mParent;
}

int RvDbLabelStyle::count() const {
  assertReadEnabled();
  return mChildren.length();
}

CString RvDbLabelStyle::childName(const AcDbObjectId& id) {
  const LabelStyleOpened<RvDbLabelStyle> child(id, AcDb::kForRead);
  return child.object ? child.object->name() : CString();
}

AcDbObjectId RvDbLabelStyle::create(const CString& name) {
  assertWriteEnabled(true, true);
  const AcDbObjectId existing = at(name);
  if (!existing.isNull()) return existing;
  AcDbDatabase* db = database();
  if (!db) return AcDbObjectId::kNull;
  std::unique_ptr<RvDbLabelStyle> copy(static_cast<RvDbLabelStyle*>(isA()->create()));
  if (!copy || copy->copyFrom(this) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (db->addAcDbObject(id, copy.get()) != Acad::eOk) return AcDbObjectId::kNull;
  RvDbLabelStyle* child = copy.release();
  child->setName(name);
  child->setOwnerId(objectId());
  child->close();
  mChildren.append(id);
  return id;
}

bool RvDbLabelStyle::append(const AcDbObjectId& id, bool setOwner) {
  assertWriteEnabled(true, true);
  if (mChildren.contains(id)) return false;
  if (setOwner) {
    const LabelStyleOpened<RvDbLabelStyle> child(id, AcDb::kForWrite);
    if (child.object) child.object->setOwnerId(objectId());
  }
  mChildren.append(id);
  return true;
}

AcDbObjectId RvDbLabelStyle::at(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mChildren.length() ? mChildren[index] : AcDbObjectId::kNull;
}

bool RvDbLabelStyle::at(int index, CString& name, AcDbObjectId& id) const {
  const AcDbObjectId child = at(index);
  if (child.isNull()) return false;
  id = child;
  name = childName(child);
  return true;
}

AcDbObjectId RvDbLabelStyle::at(const CString& name) const {
  assertReadEnabled();
  for (int i = 0; i < mChildren.length(); ++i) {
    const LabelStyleOpened<RvDbLabelStyle> child(mChildren[i], AcDb::kForRead);
    if (child.object && child.object->name() == name) return mChildren[i];
  }
  return AcDbObjectId::kNull;
}

bool RvDbLabelStyle::isNameExist(const CString& name) const { return !at(name).isNull(); }

void RvDbLabelStyle::remove(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  const int index = mChildren.find(id);
  if (index >= 0) mChildren.removeAt(index);
}

void RvDbLabelStyle::remove(const CString& name) {
  const AcDbObjectId id = at(name);
  if (!id.isNull()) remove(id);
}

void RvDbLabelStyle::removeAll() {
  assertWriteEnabled(true, true);
  mChildren.setLogicalLength(0);
}

Acad::ErrorStatus RvDbLabelStyle::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  // The styled base keeps a tree node owner's entries in step.
  const Acad::ErrorStatus es = RvDbStyleObject::subErase(erasing);
  if (es != Acad::eOk) return es;
  if (ownerId().isNull() || mErasingByParent) return Acad::eOk;
  const LabelStyleOpened<RvDbLabelStyle> owner(ownerId(), AcDb::kForWrite);
  if (!owner.object) return Acad::eOk;
  if (erasing) {
    owner.object->remove(objectId());
  } else {
    owner.object->append(objectId(), false);
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbLabelStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  if ((es = mLayout.dwgOutFields(filer)) != Acad::eOk) return es;
  if ((es = mDraggedState.dwgOutFields(filer)) != Acad::eOk) return es;
  filer->writeHardPointerId(AcDbHardPointerId(mParent));
  filer->writeInt32(mChildren.length());
  for (int i = 0; i < mChildren.length(); ++i) filer->writeHardPointerId(AcDbHardPointerId(mChildren[i]));
  filer->writeBool(mUseDataFromLabel);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbLabelStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  // The layout and the dragged state are read into copies and taken with the rest of the record.
  RvRsLabelLayout layout(mLayout);
  RvRsLabelDraggedState dragged(mDraggedState);
  if ((es = layout.dwgInFields(filer)) != Acad::eOk) return es;
  if (version >= kLabelStyleDraggedVersion && (es = dragged.dwgInFields(filer)) != Acad::eOk) return es;
  AcDbHardPointerId parent;
  if (filer->readHardPointerIdOfKind(&parent, RvDbLabelStyle::desc()) != Acad::eOk) return rvfile::readFailure(filer);
  Adesk::Int32 childCount = 0;
  if ((es = rvfile::readCount(filer, childCount)) != Acad::eOk) return es;
  AcDbObjectIdArray children;
  children.setGrowLength(kLabelStyleChildGrowth);
  for (Adesk::Int32 i = 0; i < childCount; ++i) {
    AcDbHardPointerId child;
    if (filer->readHardPointerIdOfKind(&child, RvDbLabelStyle::desc()) != Acad::eOk) return rvfile::readFailure(filer);
    children.append(child);
  }
  bool useData = mUseDataFromLabel;
  if (version >= kLabelStyleDataVersion && filer->readBool(&useData) != Acad::eOk) return rvfile::readFailure(filer);
  mLayout = layout;
  mDraggedState = dragged;
  mParent = parent;
  mChildren = children;
  mUseDataFromLabel = useData;
  reownParts();
  return filer->filerStatus();
}
