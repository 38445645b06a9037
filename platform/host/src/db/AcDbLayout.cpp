// Plot settings and layouts: the plot rotation of each space, filed with the drawing in the dictionary
// "ACAD_LAYOUT".
#include "DbImpl.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dblayout.h"
#include "dbsymtb.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbPlotSettings, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, PLOTSETTINGS,
                        "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbLayout, AcDbPlotSettings, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, LAYOUT, "AcDb")

namespace rvdb_layout {

// Versions of the fields of each class; a newer one makes a proxy.
constexpr Adesk::UInt16 kPlotSettingsVersion = 1;
constexpr Adesk::UInt16 kLayoutVersion = 1;
constexpr const ACHAR* kLayoutDictionary = u"ACAD_LAYOUT";

bool isRotation(Adesk::Int16 value) {
  return value >= AcDbPlotSettings::k0degrees && value <= AcDbPlotSettings::k270degrees;
}

// The layout object in the dictionary whose space is `block`; null when there is none.
AcDbObjectId findLayoutOf(AcDbDictionary* layouts, const AcDbObjectId& block) {
  AcDbDictionaryIterator* it = layouts->newIterator();
  AcDbObjectId found;
  for (; found.isNull() && !it->done(); it->next()) {
    AcDbLayout* layout = nullptr;
    if (acdbOpenObject(layout, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
    if (layout->getBlockTableRecordId() == block) found = it->objectId();
    layout->close();
  }
  delete it;
  return found;
}

}  // namespace rvdb_layout

// --- plot settings ------------------------------------------------------------------------------

AcDbPlotSettings::AcDbPlotSettings() = default;
AcDbPlotSettings::AcDbPlotSettings(bool modelType) : mModelType(modelType) {}

AcDbPlotSettings::PlotRotation AcDbPlotSettings::plotRotation() const {
  assertReadEnabled();
  return PlotRotation(mRotation);
}

bool AcDbPlotSettings::modelType() const {
  assertReadEnabled();
  return mModelType;
}

Acad::ErrorStatus AcDbPlotSettings::getPlotSettingsName(const ACHAR*& plotSettingsName) const {
  assertReadEnabled();
  plotSettingsName = mName.c_str();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotSettingsName(const ACHAR* plotSettingsName) {
  if (plotSettingsName == nullptr) return Acad::eInvalidInput;
  assertWriteEnabled();
  mName = plotSettingsName;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt16(rvdb_layout::kPlotSettingsVersion);
  filer->writeString(mName.c_str());
  filer->writeBool(mModelType);
  filer->writeInt16(mRotation);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPlotSettings::dwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > rvdb_layout::kPlotSettingsVersion) return Acad::eMakeMeProxy;
  std::u16string name = rvdbReadText(filer);
  bool modelType = false;
  Adesk::Int16 rotation = 0;
  filer->readBool(&modelType);
  filer->readInt16(&rotation);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (!rvdb_layout::isRotation(rotation)) return Acad::eInvalidInput;
  mName = std::move(name);
  mModelType = modelType;
  mRotation = rotation;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotRotation(AcDbPlotSettings* plotSet,
                                                             AcDbPlotSettings::PlotRotation rotationType) {
  if (plotSet == nullptr) return Acad::eNullObjectPointer;
  if (!rvdb_layout::isRotation(static_cast<Adesk::Int16>(rotationType))) return Acad::eInvalidInput;
  if (!plotSet->isWriteEnabled()) return Acad::eNotOpenForWrite;
  plotSet->assertWriteEnabled();
  plotSet->mRotation = static_cast<Adesk::Int16>(rotationType);
  return Acad::eOk;
}

AcDbPlotSettingsValidator* acdbPlotSettingsValidator() {
  static AcDbPlotSettingsValidator validator;
  return &validator;
}

// --- layouts ------------------------------------------------------------------------------------

AcDbLayout::AcDbLayout() = default;
AcDbLayout::AcDbLayout(bool modelType) : AcDbPlotSettings(modelType) {}

AcDbObjectId AcDbLayout::getBlockTableRecordId() const {
  assertReadEnabled();
  return mBlock;
}

Acad::ErrorStatus AcDbLayout::setBlockTableRecordId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mBlock = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::getLayoutName(const ACHAR*& layoutName) const {
  assertReadEnabled();
  layoutName = mLayoutName.c_str();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::setLayoutName(const ACHAR* layoutName) {
  if (layoutName == nullptr || *layoutName == 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mLayoutName = layoutName;
  return Acad::eOk;
}

int AcDbLayout::getTabOrder() const {
  assertReadEnabled();
  return mTabOrder;
}

void AcDbLayout::setTabOrder(int newOrder) {
  assertWriteEnabled();
  mTabOrder = newOrder;
}

Acad::ErrorStatus AcDbLayout::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = AcDbPlotSettings::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt16(rvdb_layout::kLayoutVersion);
  filer->writeString(mLayoutName.c_str());
  filer->writeSoftPointerId(mBlock);
  filer->writeInt32(mTabOrder);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayout::dwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = AcDbPlotSettings::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > rvdb_layout::kLayoutVersion) return Acad::eMakeMeProxy;
  std::u16string name = rvdbReadText(filer);
  AcDbSoftPointerId block;
  Adesk::Int32 tabOrder = 0;
  filer->readSoftPointerIdOfKind(&block, AcDbBlockTableRecord::desc());
  filer->readInt32(&tabOrder);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  mLayoutName = std::move(name);
  mBlock = block;
  mTabOrder = tabOrder;
  return Acad::eOk;
}

AcDbObjectId AcDbBlockTableRecord::getLayoutId() const {
  assertReadEnabled();
  AcDbDatabase* db = database();
  if (db == nullptr || (objectId() != db->modelSpaceId() && objectId() != db->paperSpaceId())) return {};
  const bool model = objectId() == db->modelSpaceId();
  AcDbDictionary* named = nullptr;
  if (db->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk) return {};
  AcDbObjectId layoutsId;
  const bool haveLayouts = named->getAt(rvdb_layout::kLayoutDictionary, layoutsId) == Acad::eOk;
  named->close();
  AcDbDictionary* layouts = nullptr;
  if (haveLayouts && acdbOpenObject(layouts, layoutsId, AcDb::kForRead) == Acad::eOk) {
    const AcDbObjectId found = rvdb_layout::findLayoutOf(layouts, objectId());
    layouts->close();
    if (!found.isNull()) return found;
  }
  // First asked for: the layout is made, with the space's name and its place among the tabs.
  if (!haveLayouts) {
    if (db->getNamedObjectsDictionary(named, AcDb::kForWrite) != Acad::eOk) return {};
    auto* made = new AcDbDictionary();
    const Acad::ErrorStatus es = named->setAt(rvdb_layout::kLayoutDictionary, made, layoutsId);
    named->close();
    if (es != Acad::eOk) {
      delete made;
      return {};
    }
    made->close();
  }
  if (acdbOpenObject(layouts, layoutsId, AcDb::kForWrite) != Acad::eOk) return {};
  auto* layout = new AcDbLayout(model);
  layout->setLayoutName(model ? kRvModelLayoutName : kRvPaperLayoutName);
  layout->setPlotSettingsName(model ? kRvModelLayoutName : kRvPaperLayoutName);
  layout->setBlockTableRecordId(objectId());
  layout->setTabOrder(model ? 0 : 1);
  AcDbObjectId id;
  if (layouts->setAt(model ? kRvModelLayoutName : kRvPaperLayoutName, layout, id) != Acad::eOk) {
    delete layout;
    id.setNull();
  } else {
    layout->close();
  }
  layouts->close();
  return id;
}

AcDbObjectId AcDbLayoutManager::getActiveLayoutBTRId(const AcDbDatabase* db) const {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  return db != nullptr ? db->currentSpaceId() : AcDbObjectId();
}
