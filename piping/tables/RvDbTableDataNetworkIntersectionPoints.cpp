// The statement of crossings of a network.
#include "RvDbTableDataNetworkIntersectionPoints.h"

#include "RvDbNet.h"
#include "RvDbTableStyle.h"
#include "RvNtCallback.h"
#include "RvNtFiling.h"
#include "RvNtTableFrame.h"
#include "afxdisp.h"
#include "dbfiler.h"
#include "rvutNumbers.h"
#include "rvutSymbolTables.h"

namespace rvntcrossings {
constexpr const ACHAR* kCrossingTableName = u"Таблица пересечек сети";
constexpr const ACHAR* kCrossingCaption = u"Класс ведомости сетей - таблица пересечек сети";

constexpr const ACHAR* kCrossRowNumber = u"Номер строки";
constexpr const ACHAR* kCrossNetName = u"Сеть - Название";
constexpr const ACHAR* kCrossNetType = u"Сеть - Тип";
constexpr const ACHAR* kCrossType = u"Общее - Тип пересечения";
constexpr const ACHAR* kCrossObject = u"Общее - Объект";
constexpr const ACHAR* kCrossX = u"Общее - Координаты, Х";
constexpr const ACHAR* kCrossY = u"Общее - Координаты, Y";
constexpr const ACHAR* kCrossDistance = u"Общее - Расстояние от начала сети";
constexpr const ACHAR* kCrossAngle = u"Общее - Угол пересечения";
constexpr const ACHAR* kCrossPipeEdge = u"Отметка - Край трубы";
constexpr const ACHAR* kCrossDepthBlack = u"Отметка - Заглубление от черной поверхности";
constexpr const ACHAR* kCrossDepthRed = u"Отметка - Заглубление от красной поверхности";
constexpr const ACHAR* kCrossDescription = u"Дополнительно - Описание";
constexpr const ACHAR* kCrossDiameter = u"Дополнительно - Диаметр";
constexpr const ACHAR* kCrossPipeCount = u"Дополнительно - К-во труб/жил";
constexpr const ACHAR* kHandleUpper = u"HandleUpper";
constexpr const ACHAR* kHandleLower = u"HandleLower";

using CrossItem = RvDbTableDataNetworkIntersectionPoints::TableItem;

// The answers of the callback are read by their type: numbers and texts are converted to the field's
// type, anything else leaves the field as it was.
bool variantText(const COleVariant& value, CString& text) {
  switch (value.vt) {
    case VT_BSTR: text = value.bstrVal != nullptr ? CString(value.bstrVal) : CString(); return true;
    case VT_I2: text = rvutIntToStr(value.iVal, 0); return true;
    case VT_I4: text = rvutIntToStr(value.lVal, 0); return true;
    case VT_R8: text = rvutStringFormat(u"%g", value.dblVal); return true;
    case VT_R4: text = rvutStringFormat(u"%g", static_cast<double>(value.fltVal)); return true;
    default: return false;
  }
}

bool variantDouble(const COleVariant& value, double& number) {
  switch (value.vt) {
    case VT_R8: number = value.dblVal; return true;
    case VT_R4: number = value.fltVal; return true;
    case VT_I2: number = value.iVal; return true;
    case VT_I4: number = value.lVal; return true;
    case VT_I8: number = static_cast<double>(value.llVal); return true;
    case VT_BSTR: {
      COleVariant converted;
      if (VariantChangeType(&converted, &value, 0, VT_R8) < 0) return false;
      number = converted.dblVal;
      return true;
    }
    default: return false;
  }
}

bool variantInteger(const COleVariant& value, int32_t& number) {
  switch (value.vt) {
    case VT_I4: number = value.lVal; return true;
    case VT_I2: number = value.iVal; return true;
    case VT_R8:
    case VT_R4:
    case VT_BSTR: {
      COleVariant converted;
      if (VariantChangeType(&converted, &value, 0, VT_I4) < 0) return false;
      number = converted.lVal;
      return true;
    }
    default: return false;
  }
}

struct CrossingQuery {
  RvNtCallback& callback;
  const CString& name;
  int nets;
  int topo;
  int user;
  int index;
  bool ask(const ACHAR* key, COleVariant& value) const {
    value.Clear();
    return callback.GetIntersectionPointValue(name, nets, topo, user, index, key, value) != 0;
  }
};

AcDbObjectId crossedObject(const CrossingQuery& query) {
  COleVariant upper;
  COleVariant lower;
  int32_t high = 0;
  int32_t low = 0;
  if (!query.ask(kHandleUpper, upper) || !variantInteger(upper, high)) return AcDbObjectId::kNull;
  if (!query.ask(kHandleLower, lower) || !variantInteger(lower, low)) return AcDbObjectId::kNull;
  AcDbDatabase* db = rvdbGetDb();
  if (db == nullptr) return AcDbObjectId::kNull;
  AcDbObjectId id;
  const AcDbHandle handle(static_cast<Adesk::UInt32>(low), static_cast<Adesk::UInt32>(high));
  if (db->getAcDbObjectId(id, false, handle) != Acad::eOk) return AcDbObjectId::kNull;
  return id;
}

void askRow(const CrossingQuery& query, CrossItem& row) {
  struct Real {
    const ACHAR* key;
    double CrossItem::*field;
  };
  static const Real reals[] = {{kCrossX, &CrossItem::x},
                               {kCrossY, &CrossItem::y},
                               {kCrossDistance, &CrossItem::distance},
                               {kCrossAngle, &CrossItem::angle},
                               {kCrossPipeEdge, &CrossItem::pipeEdge},
                               {kCrossDepthBlack, &CrossItem::depthBlack},
                               {kCrossDepthRed, &CrossItem::depthRed}};
  COleVariant value;
  if (query.ask(kCrossType, value)) variantText(value, row.crossingType);
  if (query.ask(kCrossObject, value)) variantText(value, row.object);
  for (const Real& r : reals) {
    if (query.ask(r.key, value)) variantDouble(value, row.*r.field);
  }
  if (query.ask(kCrossDescription, value)) variantText(value, row.description);
  if (query.ask(kCrossPipeCount, value)) variantInteger(value, row.pipeCount);
  if (query.ask(kCrossDiameter, value)) variantDouble(value, row.diameter);
}

// The type of the network of the name: the last network visited that bears it; "" when none does.
CString networkTypeOf(const CString& name) {
  CString type;
  const AcDbObjectIdArray ids = rvntTableNetworks();
  for (int i = 0; i < ids.length(); ++i) {
    RvDbNet* net = nullptr;
    if (acdbOpenObject(net, ids[i], AcDb::kForRead) != Acad::eOk) continue;
    if (net->uniqueName() == name) type = net->typeNet();
    net->close();
  }
  return type;
}
}  // namespace rvntcrossings

using namespace rvntcrossings;

RVST_DEFINE_MEMBERS(RvDbTableDataNetworkIntersectionPoints,
                    rvntTableClass(u"RVDBTABLEDATANETWORKINTERSECTIONPOINTS", kCrossingCaption))

RvDbTableDataNetworkIntersectionPoints::RvDbTableDataNetworkIntersectionPoints() {
  setName(kCrossingTableName);
  // The source type is set as built, without marking the new table for update.
  setSourceType(RvSt::kTableSourceObjects);
  setNeedUpdate(false);
}

RvDbTableDataNetworkIntersectionPoints::RvDbTableDataNetworkIntersectionPoints(
    const RvDbTableDataNetworkIntersectionPoints& other)
    : RvDbTableData(other), mNetName(other.mNetName), mNets(other.mNets), mTopo(other.mTopo), mUser(other.mUser) {}

RvDbTableDataNetworkIntersectionPoints& RvDbTableDataNetworkIntersectionPoints::operator=(
    const RvDbTableDataNetworkIntersectionPoints& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbTableData::operator=(other);
  mNetName = other.mNetName;
  mNets = other.mNets;
  mTopo = other.mTopo;
  mUser = other.mUser;
  return *this;
}

RvDbTableDataNetworkIntersectionPoints::~RvDbTableDataNetworkIntersectionPoints() = default;

CString RvDbTableDataNetworkIntersectionPoints::netName() const {
  assertReadEnabled();
  return mNetName;
}
void RvDbTableDataNetworkIntersectionPoints::setNetName(const CString& name) {
  assertWriteEnabled();
  rvntTableChange(*this, mNetName, name);
}
bool RvDbTableDataNetworkIntersectionPoints::intersTypeNets() const {
  assertReadEnabled();
  return mNets;
}
void RvDbTableDataNetworkIntersectionPoints::setIntersTypeNets(const int& on) {
  assertWriteEnabled();
  rvntTableChange(*this, mNets, on != 0);
}
bool RvDbTableDataNetworkIntersectionPoints::intersTypeTopo() const {
  assertReadEnabled();
  return mTopo;
}
void RvDbTableDataNetworkIntersectionPoints::setIntersTypeTopo(const int& on) {
  assertWriteEnabled();
  rvntTableChange(*this, mTopo, on != 0);
}
bool RvDbTableDataNetworkIntersectionPoints::intersTypeUser() const {
  assertReadEnabled();
  return mUser;
}
void RvDbTableDataNetworkIntersectionPoints::setIntersTypeUser(const int& on) {
  assertWriteEnabled();
  rvntTableChange(*this, mUser, on != 0);
}

RvSt::DocumentType RvDbTableDataNetworkIntersectionPoints::documentType() const {
  return RvSt::Network_Table_IntersectionPoints;
}

int RvDbTableDataNetworkIntersectionPoints::approximateItemCount() const {
  assertReadEnabled();
  if (RvNtCallback::s_pCallbackInstance == nullptr) return 0;
  const int count = RvNtCallback::s_pCallbackInstance->GetIntersectPointsCount(mNetName, mNets, mTopo, mUser);
  return count > 0 ? count : 0;
}

int RvDbTableDataNetworkIntersectionPoints::itemCount() const { return feature_table_data.length(); }

void RvDbTableDataNetworkIntersectionPoints::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

bool RvDbTableDataNetworkIntersectionPoints::startCreateTable(RvDbTableStyle*) const {
  RvNtCallback* callback = RvNtCallback::s_pCallbackInstance;
  if (callback == nullptr || callback->IsNetModuleStarted() == 0) return false;
  // Rows an unfinished build left behind are not this build's.
  feature_table_data.setLogicalLength(0);
  const CString type = networkTypeOf(mNetName);
  const int count = callback->GetIntersectPointsCount(mNetName, mNets, mTopo, mUser);
  for (int i = 0; i < count; ++i) {
    const CrossingQuery query{*callback, mNetName, mNets ? 1 : 0, mTopo ? 1 : 0, mUser ? 1 : 0, i};
    CrossItem row;
    row.crossed = crossedObject(query);
    row.number = i + 1;
    row.netName = mNetName;
    row.netType = type;
    askRow(query, row);
    feature_table_data.append(row);
  }
  return true;
}

void RvDbTableDataNetworkIntersectionPoints::finishCreateTable(RvDbTableStyle*) const {
  feature_table_data.setLogicalLength(0);
}

Acad::ErrorStatus RvDbTableDataNetworkIntersectionPoints::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = rvntTableWriteFrame(filer, RvDbTableData::dwgOutFields(filer));
  if (es != Acad::eOk) return es;
  filer->writeString(mNetName);
  filer->writeBool(mNets);
  filer->writeBool(mTopo);
  filer->writeBool(mUser);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableDataNetworkIntersectionPoints::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  bool current = false;
  const Acad::ErrorStatus es = rvntTableReadFrame(filer, RvDbTableData::dwgInFields(filer), current);
  if (es != Acad::eOk || !current) return es;
  CString name;
  bool nets = mNets;
  bool topo = mTopo;
  bool user = mUser;
  if (!rvntTableReadText(filer, name) || !rvntTableReadFlag(filer, nets) || !rvntTableReadFlag(filer, topo) ||
      !rvntTableReadFlag(filer, user)) {
    return rvntfile::failure(filer);
  }
  mNetName = name;
  mNets = nets;
  mTopo = topo;
  mUser = user;
  return filer->filerStatus();
}

void RvDbTableDataNetworkIntersectionPoints::connectToTableStyleData(RvStFeatureData& data) {
  connectToTableStyleData(data, nullptr);
}

void RvDbTableDataNetworkIntersectionPoints::connectToTableStyleData(
    RvStFeatureData& data, const RvDbTableDataNetworkIntersectionPoints* table) {
  using namespace RvSt;
  rvntTableConnectValues(data, {&RvDbTableDataNetworkIntersectionPoints::layout_FeatureGetValue, table},
                         {&RvDbTableDataNetworkIntersectionPoints::layout_FeatureGetDataObjectInfo, table},
                         {{kValueInteger, kCrossRowNumber},
                          {kValueString, kCrossNetName},
                          {kValueString, kCrossNetType},
                          {kValueString, kCrossType},
                          {kValueString, kCrossObject},
                          {kValueCoordinate, kCrossX},
                          {kValueCoordinate, kCrossY},
                          {kValueDistance, kCrossDistance},
                          {kValueAngle, kCrossAngle},
                          {kValueElevation, kCrossPipeEdge},
                          {kValueElevation, kCrossDepthBlack},
                          {kValueElevation, kCrossDepthRed},
                          {kValueString, kCrossDescription},
                          {kValueInteger, kCrossPipeCount},
                          {kValueDistance, kCrossDiameter, true}},
                         RvNt::kStyleNetworkTableIntersectionPoints);
}

int RvDbTableDataNetworkIntersectionPoints::layout_FeatureGetValue(const RvDbTableDataNetworkIntersectionPoints* table,
                                                                   const CString& key, COleVariant& value,
                                                                   const RvStValue*) {
  if (table == nullptr) return 0;
  const int index = table->currentItem();
  const AcArray<TableItem>& rows = table->feature_table_data;
  if (index >= 0 && index < rows.length()) {
    const CrossItem& row = rows[index];
    struct Text {
      const ACHAR* key;
      CString CrossItem::*field;
    };
    struct Real {
      const ACHAR* key;
      double CrossItem::*field;
    };
    static const Text texts[] = {{kCrossNetName, &CrossItem::netName},
                                 {kCrossNetType, &CrossItem::netType},
                                 {kCrossType, &CrossItem::crossingType},
                                 {kCrossObject, &CrossItem::object},
                                 {kCrossDescription, &CrossItem::description}};
    static const Real reals[] = {{kCrossX, &CrossItem::x},
                                 {kCrossY, &CrossItem::y},
                                 {kCrossDistance, &CrossItem::distance},
                                 {kCrossAngle, &CrossItem::angle},
                                 {kCrossPipeEdge, &CrossItem::pipeEdge},
                                 {kCrossDepthBlack, &CrossItem::depthBlack},
                                 {kCrossDepthRed, &CrossItem::depthRed},
                                 {kCrossDiameter, &CrossItem::diameter}};
    bool found = false;
    for (const Text& t : texts) {
      if (!found && key == t.key) {
        value = COleVariant(row.*t.field);
        found = true;
      }
    }
    for (const Real& r : reals) {
      if (!found && key == r.key) {
        value = COleVariant(row.*r.field);
        found = true;
      }
    }
    if (!found && key == kCrossRowNumber) value = COleVariant(static_cast<LONG>(row.number));
    if (!found && key == kCrossPipeCount) value = COleVariant(static_cast<LONG>(row.pipeCount));
  }
  return rvntTableValueResult(value);
}

int RvDbTableDataNetworkIntersectionPoints::layout_FeatureGetDataObjectInfo(
    const RvDbTableDataNetworkIntersectionPoints* table, AcDbObjectId& id) {
  id = AcDbObjectId::kNull;
  if (table == nullptr) return 1;
  const int index = table->currentItem();
  const AcArray<TableItem>& rows = table->feature_table_data;
  if (index >= 0 && index < rows.length()) id = rows[index].crossed;
  return 1;
}

void RvDbTableDataNetworkIntersectionPoints::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  using namespace RvSt;
  style->makeDefault();
  style->setCanBeSorted(false);
  style->setCanBeShifted(true);
  style->setHeaderRowHeight(40.0);
  const CString netHeader = rvutStringFormat(u"%s (%s)", kCrossNetName, kCrossNetType);
  const CString netContent = rvutStringFormat(u"%s (%s)", rvntTableField(kValueString, kCrossNetName).GetString(),
                                              rvntTableField(kValueString, kCrossNetType).GetString());
  rvntTableAppendColumn(*style, {nullptr, u"№", rvntTableField(kValueInteger, kCrossRowNumber)});
  rvntTableAppendColumn(*style, {u"Сеть", netHeader, netContent, false, true});
  struct CrossColumn {
    const ACHAR* upper;
    const ACHAR* key;
    int kind;
  };
  constexpr const ACHAR* kPoint = u"Точка пересечения";
  constexpr const ACHAR* kMarks = u"Отметки пересекаемого объекта";
  constexpr const ACHAR* kInfo = u"Информация о пересекаемом объекте";
  const CrossColumn columns[] = {
      {kPoint, kCrossType, kValueString},        {kPoint, kCrossObject, kValueString},
      {kPoint, kCrossX, kValueCoordinate},       {kPoint, kCrossY, kValueCoordinate},
      {kPoint, kCrossDistance, kValueDistance},  {kPoint, kCrossAngle, kValueAngle},
      {kMarks, kCrossPipeEdge, kValueElevation}, {kMarks, kCrossDepthBlack, kValueElevation},
      {kMarks, kCrossDepthRed, kValueElevation}, {kInfo, kCrossDescription, kValueString},
      {kInfo, kCrossDiameter, kValueDouble},     {kInfo, kCrossPipeCount, kValueInteger},
  };
  for (const CrossColumn& c : columns) {
    rvntTableAppendColumn(*style, {c.upper, c.key, rvntTableField(c.kind, c.key), false, true});
  }
}

void RvDbTableDataNetworkIntersectionPoints::makeTableStyle(RvDbTableStyle* style, const CString&) {
  if (style == nullptr) return;
  style->makeDefault();
  style->setCanBeSorted(true);
  style->setCanBeShifted(false);
}
