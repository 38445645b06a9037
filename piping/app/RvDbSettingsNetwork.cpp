// The piping settings object: its 24 values in their registration order, the accessors by object kind,
// style type and label operation, the defaults and their upgrade, and the filing of its own version after
// the named values.
#include "RvDbSettingsNetwork.h"

#include "RvDbLabelStyle.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "RvNtRegistration.h"
#include "RvNtStyleManager.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbSettingsNetwork,
                    rvntClass(u"RvDbSettings", u"RVDBSETTINGSNETWORK", u"Установки модуля СЕТИ ", RvNt::kSeparatorTabs)
                        .madeInWorkingDrawing())

namespace {

// The label kinds in the order of their values: layer key, default layer, style key.
struct NtLabelSettings {
  const ACHAR* layerKey;
  const ACHAR* layerDefault;
  const ACHAR* styleKey;
};
constexpr NtLabelSettings kNtLabelSettings[] = {
    {u"LayerNameNetworkLabelType", u"GP_ПОДПИСИ_ТИП_СЕТИ", u"NetworkLabelStyleType"},
    {u"LayerNameNetworkLabelStation", u"GP_ПОДПИСИ_ПИКЕТ", u"NetworkLabelStyleStation"},
    {u"LayerNameNetworkLabelVertex", u"GP_ПОДПИСИ_ВЕРШИНА", u"NetworkLabelStyleVertex"},
    {u"LayerNameNetworkLabelSegment", u"GP_ПОДПИСИ_УЧАСТОК", u"NetworkLabelStyleSegment"},
    {u"LayerNameNetworkLabelPointOn", u"GP_ПОДПИСИ_ТОЧКА_НА_СЕТИ", u"NetworkLabelStylePointOn"},
    {u"LayerNameNetworkLabelCase", u"GP_ПОДПИСИ_ФУТЛЯР", u"NetworkLabelStyleCase"},
    {u"LayerNameNetworkLabelIntersection", u"GP_ПОДПИСИ_ПЕРЕСЕЧКА", u"NetworkLabelStyleIntersection"},
};
// The label kinds that keep the standard style of a folder: vertex to crossing, types 31 to 35.
constexpr int kNtFirstFolderLabel = 2;

// The tables in the order of their values: object kind, layer key, default layer, style type, style key.
struct NtTableSettings {
  RvNt::ObjectType objectType;
  const ACHAR* layerKey;
  const ACHAR* layerDefault;
  RvNt::StyleType styleType;
  const ACHAR* styleKey;
};
constexpr NtTableSettings kNtTableSettings[] = {
    {RvNt::kObjectTableNetworkEntity, u"LayerNameNetworkTableEntity", u"GP_ВЕДОМОСТИ_ЭЛЕМЕНТОВ_СЕТИ",
     RvNt::kStyleNetworkTableEntity, u"NetworkTableStyleEntity"},
    {RvNt::kObjectTableNetworkWell, u"LayerNameNetworkTableWell", u"GP_ВЕДОМОСТИ_КОЛОДЦЕВ_СЕТИ",
     RvNt::kStyleNetworkTableWell, u"NetworkTableStyleWell"},
    {RvNt::kObjectTableNetworkIntersectionPoints, u"LayerNameNetworkTableIntersectionPoints",
     u"GP_ВЕДОМОСТИ_ПЕРЕСЕЧЕК_СЕТИ", RvNt::kStyleNetworkTableIntersectionPoints,
     u"NetworkTableStyleIntersectionPoints"},
};
constexpr int kNtTableEntity = 0;
constexpr int kNtTableWell = 1;
constexpr int kNtTableCrossings = 2;

constexpr const ACHAR* kNtOtherTableLayer = u"0";
// The settings versions that brought the elements and wells tables (2) and the crossings table (3).
constexpr int kNtVersionWithTables = 2;

// The label kind an operation adds: its layer and style are those of the kind; -1 for no operation.
int ntLabelKindOf(RvNt::AddLabelNetworkOperationType operation) {
  if (operation < RvNt::kAddLabelNetworkType || operation > RvNt::kAddLabelIntersection) return -1;
  // Operations 0 to 7 come in pairs of one kind; 8 to 10 are one kind each.
  return operation <= RvNt::kAddLabelSegmentMulti ? operation / 2 : operation - RvNt::kAddLabelPointOn + 4;
}

// The entry of the name in the folder of the type, else its standard style, else null; the member keeps
// its value when the folder does not open.
void ntTakeStyle(AcDbObjectId& member, RvNt::StyleType type, const ACHAR* name, AcDbDatabase* database) {
  AcDbObjectPointer<RvDbTreeNode> folder(RvNtStyleManager().styleRoot(type, database), AcDb::kForRead);
  if (folder.openStatus() != Acad::eOk) return;
  if (folder->at(name, member)) return;
  member = folder->at(RvNtStyleManager::kStandardName);
}

}  // namespace

RvDbSettingsNetwork::RvDbSettingsNetwork(AcDbDatabase*) { registerValues(); }

RvDbSettingsNetwork::RvDbSettingsNetwork(const RvDbSettingsNetwork& other) : RvDbSettings() {
  registerValues();
  copyValues(other);
}

RvDbSettingsNetwork& RvDbSettingsNetwork::operator=(const RvDbSettingsNetwork& other) {
  assertWriteEnabled();
  if (this != &other) copyValues(other);
  return *this;
}

// Registration order is filing order: the label layers and styles, the multi-station styles, then the
// table values in the order the tables came, the settings version last.
void RvDbSettingsNetwork::registerValues() {
  for (int i = 0; i < kLabelKindCount; ++i) registerValue(kNtLabelSettings[i].layerKey, &mLabelLayers[i]);
  AcRxClass* labelStyle = RvDbLabelStyle::desc();
  for (int i = 0; i < kLabelKindCount; ++i) registerValue(kNtLabelSettings[i].styleKey, &mLabelStyles[i], labelStyle);
  registerValue(u"NetworkLabelStyleStationMulti", &mStationMulti, labelStyle);
  registerValue(u"NetworkLabelStyleStationMultiStart", &mStationMultiStart, labelStyle);
  registerValue(u"NetworkLabelStyleStationMultiEnd", &mStationMultiEnd, labelStyle);
  for (int i : {kNtTableEntity, kNtTableWell}) registerValue(kNtTableSettings[i].layerKey, &mTableLayers[i]);
  for (int i : {kNtTableEntity, kNtTableWell})
    registerValue(kNtTableSettings[i].styleKey, &mTableStyles[i], RvDbTableStyle::desc());
  registerValue(kNtTableSettings[kNtTableCrossings].layerKey, &mTableLayers[kNtTableCrossings]);
  registerValue(kNtTableSettings[kNtTableCrossings].styleKey, &mTableStyles[kNtTableCrossings], RvDbTableStyle::desc());
  registerValue(u"SavedSettingsVersion", &mSavedSettingsVersion);
}

void RvDbSettingsNetwork::copyValues(const RvDbSettingsNetwork& other) {
  for (int i = 0; i < kLabelKindCount; ++i) {
    mLabelLayers[i] = other.mLabelLayers[i];
    mLabelStyles[i] = other.mLabelStyles[i];
  }
  for (int i = 0; i < kTableKindCount; ++i) {
    mTableLayers[i] = other.mTableLayers[i];
    mTableStyles[i] = other.mTableStyles[i];
  }
  mStationMulti = other.mStationMulti;
  mStationMultiStart = other.mStationMultiStart;
  mStationMultiEnd = other.mStationMultiEnd;
  mSavedSettingsVersion = other.mSavedSettingsVersion;
}

AcDbDatabase* RvDbSettingsNetwork::styledDatabase(AcDbDatabase* database) const {
  if (database != nullptr) return database;
  if (AcDbDatabase* own = this->database()) return own;
  return acdbHostApplicationServices()->workingDatabase();
}

CString* RvDbSettingsNetwork::tableLayerSlot(RvNt::ObjectType type) {
  for (int i = 0; i < kTableKindCount; ++i) {
    if (kNtTableSettings[i].objectType == type) return &mTableLayers[i];
  }
  return nullptr;
}

AcDbObjectId* RvDbSettingsNetwork::styleSlot(RvNt::StyleType type) {
  if (type >= RvNt::kStyleNetworkLabelVertex && type <= RvNt::kStyleNetworkLabelIntersection)
    return &mLabelStyles[kNtFirstFolderLabel + type - RvNt::kStyleNetworkLabelVertex];
  for (int i = 0; i < kTableKindCount; ++i) {
    if (kNtTableSettings[i].styleType == type) return &mTableStyles[i];
  }
  return nullptr;
}

CString RvDbSettingsNetwork::layerName(RvNt::ObjectType type) const {
  assertReadEnabled();
  const CString* slot = const_cast<RvDbSettingsNetwork*>(this)->tableLayerSlot(type);
  return slot != nullptr ? *slot : CString(kNtOtherTableLayer);
}

void RvDbSettingsNetwork::setLayerName(RvNt::ObjectType type, const CString& name) {
  assertWriteEnabled();
  if (CString* slot = tableLayerSlot(type)) *slot = name;
}

AcDbObjectId RvDbSettingsNetwork::styleId(RvNt::StyleType type) const {
  assertReadEnabled();
  if (const AcDbObjectId* slot = const_cast<RvDbSettingsNetwork*>(this)->styleSlot(type)) return *slot;
  // The standard style of the settings' own drawing: ids of another drawing must never be given out.
  AcDbDatabase* styled = styledDatabase(nullptr);
  return styled != nullptr ? RvNtStyleManager().styleStandard(type, styled) : AcDbObjectId::kNull;
}

void RvDbSettingsNetwork::setStyleId(RvNt::StyleType type, const AcDbObjectId& id) {
  assertWriteEnabled();
  if (AcDbObjectId* slot = styleSlot(type)) *slot = id;
}

CString RvDbSettingsNetwork::labelLayerName(RvNt::AddLabelNetworkOperationType operation) const {
  const int kind = ntLabelKindOf(operation);
  return kind >= 0 ? mLabelLayers[kind] : CString();
}

void RvDbSettingsNetwork::setLabelLayerName(RvNt::AddLabelNetworkOperationType operation, const CString& name) {
  assertWriteEnabled();
  if (const int kind = ntLabelKindOf(operation); kind >= 0) mLabelLayers[kind] = name;
}

AcDbObjectId RvDbSettingsNetwork::labelStyleId(RvNt::AddLabelNetworkOperationType operation) const {
  const int kind = ntLabelKindOf(operation);
  return kind >= 0 ? mLabelStyles[kind] : AcDbObjectId::kNull;
}

void RvDbSettingsNetwork::setLabelStyleId(RvNt::AddLabelNetworkOperationType operation, const AcDbObjectId& id) {
  assertWriteEnabled();
  if (const int kind = ntLabelKindOf(operation); kind >= 0) mLabelStyles[kind] = id;
}

AcDbObjectId RvDbSettingsNetwork::networkLabelStyleStationMulti() const { return mStationMulti; }

void RvDbSettingsNetwork::setNetworkLabelStyleStationMulti(const AcDbObjectId& id) {
  assertWriteEnabled();
  mStationMulti = id;
}

AcDbObjectId RvDbSettingsNetwork::networkLabelStyleStationMultiStart() const { return mStationMultiStart; }

void RvDbSettingsNetwork::setNetworkLabelStyleStationMultiStart(const AcDbObjectId& id) {
  assertWriteEnabled();
  mStationMultiStart = id;
}

AcDbObjectId RvDbSettingsNetwork::networkLabelStyleStationMultiEnd() const { return mStationMultiEnd; }

void RvDbSettingsNetwork::setNetworkLabelStyleStationMultiEnd(const AcDbObjectId& id) {
  assertWriteEnabled();
  mStationMultiEnd = id;
}

int RvDbSettingsNetwork::showTooltip(RvNt::ObjectType) const {
  assertReadEnabled();
  return 0;
}

void RvDbSettingsNetwork::setShowTooltip(RvNt::ObjectType, int) { assertWriteEnabled(); }

int RvDbSettingsNetwork::newObjectTooltip(RvNt::ObjectType) const {
  assertReadEnabled();
  return 0;
}

void RvDbSettingsNetwork::setNewObjectTooltip(RvNt::ObjectType, int) { assertWriteEnabled(); }

int RvDbSettingsNetwork::savedSettingsVersion() const {
  assertReadEnabled();
  return mSavedSettingsVersion;
}

void RvDbSettingsNetwork::createDefault(AcDbDatabase* database) {
  assertWriteEnabled();
  for (int i = 0; i < kLabelKindCount; ++i) mLabelLayers[i] = kNtLabelSettings[i].layerDefault;
  for (int i = 0; i < kTableKindCount; ++i) mTableLayers[i] = kNtTableSettings[i].layerDefault;
  AcDbDatabase* styled = styledDatabase(database);
  if (styled != nullptr) {
    constexpr RvNt::StyleType kPointOn = RvNt::kStyleNetworkLabelPointOn;
    ntTakeStyle(mLabelStyles[0], kPointOn, RvNtStyleManager::s_strNameNetworkType, styled);
    ntTakeStyle(mLabelStyles[1], kPointOn, RvNtStyleManager::s_strNameStationDouble, styled);
    for (int i = kNtFirstFolderLabel; i < kLabelKindCount; ++i) {
      const auto type = static_cast<RvNt::StyleType>(RvNt::kStyleNetworkLabelVertex + i - kNtFirstFolderLabel);
      ntTakeStyle(mLabelStyles[i], type, RvNtStyleManager::kStandardName, styled);
    }
    ntTakeStyle(mStationMulti, kPointOn, RvNtStyleManager::s_strNameStationInteger, styled);
    ntTakeStyle(mStationMultiStart, kPointOn, RvNtStyleManager::s_strNameStationInteger, styled);
    ntTakeStyle(mStationMultiEnd, kPointOn, RvNtStyleManager::s_strNameStationDouble, styled);
    for (int i = 0; i < kTableKindCount; ++i)
      ntTakeStyle(mTableStyles[i], kNtTableSettings[i].styleType, RvNtStyleManager::kStandardName, styled);
  }
  mSavedSettingsVersion = kCurrentSettingsVersion;
}

void RvDbSettingsNetwork::upgradeDefault(AcDbDatabase* database) {
  assertWriteEnabled();
  if (mSavedSettingsVersion == kCurrentSettingsVersion) return;
  AcDbDatabase* styled = styledDatabase(database);
  const auto takeTable = [&](int table) {
    mTableLayers[table] = kNtTableSettings[table].layerDefault;
    if (styled != nullptr)
      ntTakeStyle(mTableStyles[table], kNtTableSettings[table].styleType, RvNtStyleManager::kStandardName, styled);
  };
  if (mSavedSettingsVersion < kNtVersionWithTables) {
    takeTable(kNtTableEntity);
    takeTable(kNtTableWell);
  }
  if (mSavedSettingsVersion < kCurrentSettingsVersion) takeTable(kNtTableCrossings);
  mSavedSettingsVersion = kCurrentSettingsVersion;
}

Acad::ErrorStatus RvDbSettingsNetwork::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return writeNamedValuesAndVersion(filer, kCurrentVersionNumber);
}

Acad::ErrorStatus RvDbSettingsNetwork::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return readNamedValuesAndVersion(filer, kCurrentVersionNumber);
}
