// The statement of network elements.
#include "RvDbTableDataNetworkEntity.h"

#include <cmath>

#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"
#include "RvDbTableStyle.h"
#include "RvDbVertex.h"
#include "RvNtFiling.h"
#include "RvNtTableFrame.h"
#include "acdocman.h"
#include "afxdisp.h"
#include "dbfiler.h"
#include "rvutNumbers.h"

namespace rvntelements {
constexpr const ACHAR* kElementTableName = u"Таблица элементов сети";
constexpr const ACHAR* kElementCaption = u"Класс ведомости сетей - таблица элементов сети";

constexpr const ACHAR* kRowNumber = u"Номер строки";
constexpr const ACHAR* kNetName = u"Сеть - Название";
constexpr const ACHAR* kNetType = u"Сеть - Тип";
constexpr const ACHAR* kNetLength = u"Сеть - Длина";
constexpr const ACHAR* kNetClass = u"Сеть - Класс сети";
constexpr const ACHAR* kNetHandle = u"Сеть - ID в чертеже";
constexpr const ACHAR* kDrawingName = u"Сеть - Имя чертежа";
constexpr const ACHAR* kVertexType = u"Вершина - Тип";
constexpr const ACHAR* kVertexNumber = u"Вершина - Номер";
constexpr const ACHAR* kVertexDistance = u"Вершина - расстояние от начала";
constexpr const ACHAR* kVertexId = u"Вершина - Id";
constexpr const ACHAR* kVertexX = u"Вершина - X";
constexpr const ACHAR* kVertexY = u"Вершина - Y";
constexpr const ACHAR* kVertexZ = u"Вершина - Z";
constexpr const ACHAR* kVertexPipeBottom = u"Вершина - Отметка низа трубы";
constexpr const ACHAR* kVertexBottom = u"Вершина - Отметка дна";
constexpr const ACHAR* kVertexRedTop = u"Вершина - Отметка красной поверхности";
constexpr const ACHAR* kVertexBlackTop = u"Вершина - Отметка чёрной поверхности";
constexpr const ACHAR* kShaftDiameter = u"Колодец - Диаметр";
constexpr const ACHAR* kChamberLength = u"Камера -  Длина";
constexpr const ACHAR* kChamberWidth = u"Камера -  Ширина";
constexpr const ACHAR* kSegmentId = u"Участок - Id";
constexpr const ACHAR* kSegmentLength = u"Участок - Длина";
constexpr const ACHAR* kSegmentGrade = u"Участок - Уклон";
constexpr const ACHAR* kSegmentZStart = u"Участок - Отметка начала";
constexpr const ACHAR* kSegmentZEnd = u"Участок - Отметка конца";
constexpr const ACHAR* kSegmentStartId = u"Участок - Id вершины начала";
constexpr const ACHAR* kSegmentEndId = u"Участок - Id вершины конца";
constexpr const ACHAR* kPipeMark = u"Труба - Марка";
constexpr const ACHAR* kPipeName = u"Труба - Наименование";
constexpr const ACHAR* kPipeGost = u"Труба - ГОСТ";
constexpr const ACHAR* kPipeDiameter = u"Труба - Диаметр";
constexpr const ACHAR* kPipeWall = u"Труба - Толщина стенки";
constexpr const ACHAR* kPipeConditional = u"Труба - Условный диаметр";
constexpr const ACHAR* kIsolation = u"Изоляция";
constexpr const ACHAR* kIsolationName = u"Изоляция - Название";
constexpr const ACHAR* kIsolationType = u"Изоляция - Тип";
constexpr const ACHAR* kIsolationGost = u"Изоляция - ГОСТ";
constexpr const ACHAR* kLaying = u"Труба - Тип прокладки";
constexpr const ACHAR* kFoundationType = u"Основание - Тип";
constexpr const ACHAR* kFoundationName = u"Основание - Название";
constexpr const ACHAR* kFoundationSize = u"Основание - Размер";
constexpr const ACHAR* kPipeCount = u"Участок - К-во труб или жил";

using ElementItem = RvDbTableDataNetworkEntity::TableItem;

// The file name of the host's current document; empty without one.
CString currentDrawingName() {
  AcApDocManager* manager = acDocManager;
  AcApDocument* document = manager != nullptr ? manager->curDocument() : nullptr;
  return document != nullptr && document->fileName() != nullptr ? CString(document->fileName()) : CString();
}

CString netClass(const RvDbNet& net) {
  if (net.isSelfFlowing()) return u"Самотечная";
  return net.isPipe() ? u"Напорная" : u"Кабельная";
}

double netLength(const RvDbNet& net) {
  double length = 0.0;
  for (int k = 0; k + 1 < net.numVerts(); ++k) {
    if (const RvDbSegmentInfo* segment = net.segmentInfo(k)) length += segment->length2d();
  }
  return length;
}

void fillVertex(const RvDbNet& net, const RvDbVertex& vertex, ElementItem& item) {
  item.vertexNumber =
      vertex.isVertexNumberAsString() ? vertex.textVertexNumberString() : rvutIntToStr(vertex.vertexNumber(), 0);
  item.vertexType = RvDbVertex::textTypeVertexNumber(vertex.typeVertexNumber());
  item.vertexDistance = vertex.distanceFromStart();
  item.vertexId = vertex.id();
  int index = -1;
  if (net.getVertexIndex(vertex.id(), index) != 0 && index >= 0 &&
      index < static_cast<int>(net.polyline().numVerts())) {
    AcGePoint2d point;
    if (net.polyline().getPointAt(static_cast<unsigned int>(index), point) == Acad::eOk) {
      item.x = point.x;
      item.y = point.y;
    }
    double z = 0.0;
    net.getZInVertex(index, z);
    item.z = z;
  }
  item.zPipeBottom = vertex.zBottom(1);
  item.zBottom = vertex.zBottom(0);
  item.zRedTop = vertex.zRedTop();
  item.zBlackTop = vertex.zBlackTop();
  if (!vertex.isKindOf(RvDbVertex::kShaft)) return;
  const auto* shaft = static_cast<const RvDbShaft*>(&vertex);
  if (vertex.isKindOf(RvDbVertex::kChamber) || vertex.isKindOf(RvDbVertex::kStormCollector) ||
      vertex.isKindOf(RvDbVertex::kWaterInlet)) {
    shaft->getChamberSize(item.chamberLength, item.chamberWidth);
  } else {
    item.shaftDiameter = shaft->shaftDiameter();
  }
}

void fillSegment(const RvDbNet& net, const RvDbSegmentInfo& segment, const RvDbVertex& start, const RvDbVertex& end,
                 ElementItem& item) {
  item.segmentId = net.direction() ? start.id() : end.id();
  item.segmentStartId = start.id();
  item.segmentEndId = end.id();
  item.segmentLength = segment.length3d();
  item.segmentGrade = -std::tan(segment.bias());
  item.segmentZStart = segment.zInStartOfSegment();
  item.segmentZEnd = segment.zInEndOfSegment();
  if (segment.isCable() != 0) {
    item.pipeCount = segment.cableCount();
    return;
  }
  item.pipeMark = segment.typePipe();
  item.pipeName = segment.pipeName();
  item.pipeGost = segment.pipeGost();
  item.pipeDiameter = segment.pipeDiam();
  item.pipeWall = segment.wallWidth();
  item.pipeDiameterConditional = segment.pipeDiameterConditional();
  item.isolation = segment.pipeIsolation();
  item.isolationName = segment.isolationName();
  item.isolationType = segment.isolationType();
  item.isolationGost = segment.isolationGost();
  item.laying = segment.isInChannel() ? u"Канальная" : u"Бесканальная";
  item.foundationType = segment.isFoundationNatural() ? u"Естественное" : u"Искусственное";
  item.foundationName = segment.foundationName();
  item.foundationSize = segment.foundationWidth();
  item.pipeCount = segment.pipeCount();
}

int putText(const CString& text, COleVariant& value) {
  value = COleVariant(text);
  return 1;
}
int putInteger(int32_t number, COleVariant& value) {
  value = COleVariant(static_cast<LONG>(number));
  return 1;
}
int putDouble(double number, COleVariant& value) {
  value = COleVariant(number);
  return 1;
}

// Puts the field the key names into the variant; false for any other key.
bool putField(const ElementItem& row, const CString& key, COleVariant& value) {
  struct Text {
    const ACHAR* key;
    CString ElementItem::*field;
  };
  struct Real {
    const ACHAR* key;
    double ElementItem::*field;
  };
  struct Whole {
    const ACHAR* key;
    int32_t ElementItem::*field;
  };
  static const Text texts[] = {{kNetName, &ElementItem::netName},
                               {kNetType, &ElementItem::netType},
                               {kNetClass, &ElementItem::netClass},
                               {kDrawingName, &ElementItem::drawingName},
                               {kVertexType, &ElementItem::vertexType},
                               {kVertexNumber, &ElementItem::vertexNumber},
                               {kPipeMark, &ElementItem::pipeMark},
                               {kPipeName, &ElementItem::pipeName},
                               {kPipeGost, &ElementItem::pipeGost},
                               {kIsolation, &ElementItem::isolation},
                               {kIsolationName, &ElementItem::isolationName},
                               {kIsolationType, &ElementItem::isolationType},
                               {kIsolationGost, &ElementItem::isolationGost},
                               {kLaying, &ElementItem::laying},
                               {kFoundationType, &ElementItem::foundationType},
                               {kFoundationName, &ElementItem::foundationName}};
  static const Real reals[] = {{kNetLength, &ElementItem::netLength},
                               {kVertexDistance, &ElementItem::vertexDistance},
                               {kVertexX, &ElementItem::x},
                               {kVertexY, &ElementItem::y},
                               {kVertexZ, &ElementItem::z},
                               {kVertexPipeBottom, &ElementItem::zPipeBottom},
                               {kVertexBottom, &ElementItem::zBottom},
                               {kVertexRedTop, &ElementItem::zRedTop},
                               {kVertexBlackTop, &ElementItem::zBlackTop},
                               {kShaftDiameter, &ElementItem::shaftDiameter},
                               {kChamberLength, &ElementItem::chamberLength},
                               {kChamberWidth, &ElementItem::chamberWidth},
                               {kSegmentLength, &ElementItem::segmentLength},
                               {kSegmentGrade, &ElementItem::segmentGrade},
                               {kSegmentZStart, &ElementItem::segmentZStart},
                               {kSegmentZEnd, &ElementItem::segmentZEnd},
                               {kPipeDiameter, &ElementItem::pipeDiameter},
                               {kPipeWall, &ElementItem::pipeWall},
                               {kPipeConditional, &ElementItem::pipeDiameterConditional},
                               {kFoundationSize, &ElementItem::foundationSize}};
  static const Whole wholes[] = {
      {kRowNumber, &ElementItem::number},          {kVertexId, &ElementItem::vertexId},
      {kSegmentId, &ElementItem::segmentId},       {kSegmentStartId, &ElementItem::segmentStartId},
      {kSegmentEndId, &ElementItem::segmentEndId}, {kPipeCount, &ElementItem::pipeCount}};
  for (const Text& t : texts) {
    if (key == t.key) return putText(row.*t.field, value) != 0;
  }
  for (const Real& r : reals) {
    if (key == r.key) return putDouble(row.*r.field, value) != 0;
  }
  for (const Whole& w : wholes) {
    if (key == w.key) return putInteger(row.*w.field, value) != 0;
  }
  if (key == kNetHandle) {
    value.Clear();
    value.vt = VT_I8;
    value.llVal = row.netHandle;
    return true;
  }
  return false;
}

RvNtTable::ColumnSpec column(const ACHAR* upper, int kind, const ACHAR* key, bool shifted = false) {
  return {upper, key, rvntTableField(kind, key), shifted, false};
}
}  // namespace rvntelements

using namespace rvntelements;

RVST_DEFINE_MEMBERS(RvDbTableDataNetworkEntity, rvntTableClass(u"RVDBTABLEDATANETWORKENTITY", kElementCaption))

RvDbTableDataNetworkEntity::RvDbTableDataNetworkEntity() { setName(kElementTableName); }

RvDbTableDataNetworkEntity::RvDbTableDataNetworkEntity(const RvDbTableDataNetworkEntity& other) : RvDbTableData(other) {
  copyOwnFields(other);
}

RvDbTableDataNetworkEntity& RvDbTableDataNetworkEntity::operator=(const RvDbTableDataNetworkEntity& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbTableData::operator=(other);
  copyOwnFields(other);
  return *this;
}

RvDbTableDataNetworkEntity::~RvDbTableDataNetworkEntity() = default;

void RvDbTableDataNetworkEntity::copyOwnFields(const RvDbTableDataNetworkEntity& other) {
  mNetworkId = other.mNetworkId;
  mSelection = other.mSelection;
}

AcDbObjectId RvDbTableDataNetworkEntity::networkId() const {
  assertReadEnabled();
  RvDbNet* net = nullptr;
  if (mNetworkId.isNull() || acdbOpenObject(net, mNetworkId, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  net->close();
  return mNetworkId;
}

void RvDbTableDataNetworkEntity::setNetworkId(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvntTableChange(*this, mNetworkId, id);
}

RvSt::DocumentType RvDbTableDataNetworkEntity::documentType() const { return RvSt::Network_Table_Entity; }

int RvDbTableDataNetworkEntity::approximateItemCount() const {
  assertReadEnabled();
  int count = 0;
  rvntTableForEachListedNetwork(
      mSelection.netType, mSelection.selectAll, mSelection.selected,
      [&](const RvDbNet& net, const AcDbObjectId&) { count += static_cast<int>(net.polyline().numVerts()); });
  return count;
}

int RvDbTableDataNetworkEntity::itemCount() const { return feature_table_data.length(); }

void RvDbTableDataNetworkEntity::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

bool RvDbTableDataNetworkEntity::startCreateTable(RvDbTableStyle*) const {
  // Rows an unfinished build left behind are not this build's.
  feature_table_data.setLogicalLength(0);
  const CString drawingName = currentDrawingName();
  int32_t counter = 1;
  rvntTableForEachListedNetwork(mSelection.netType, mSelection.selectAll, mSelection.selected,
                                [&](const RvDbNet& net, const AcDbObjectId& id) {
                                  ElementItem shared;
                                  shared.netName = net.uniqueName();
                                  shared.netType = net.typeNet();
                                  shared.netLength = netLength(net);
                                  shared.netClass = netClass(net);
                                  shared.netHandle = static_cast<int64_t>(static_cast<Adesk::UInt64>(id.handle()));
                                  shared.drawingName = drawingName;
                                  const int count = net.numVerts();
                                  for (int j = 0; j < count; ++j) {
                                    ElementItem row = shared;
                                    row.number = counter++;
                                    const RvDbVertex* vertex = net.vertex(j);
                                    if (vertex != nullptr) fillVertex(net, *vertex, row);
                                    if (j + 1 < count && vertex != nullptr) {
                                      const RvDbSegmentInfo* segment = net.segmentInfo(j);
                                      const RvDbVertex* next = net.vertex(j + 1);
                                      if (segment != nullptr && next != nullptr)
                                        fillSegment(net, *segment, *vertex, *next, row);
                                    }
                                    feature_table_data.append(row);
                                  }
                                });
  return true;
}

void RvDbTableDataNetworkEntity::finishCreateTable(RvDbTableStyle*) const { feature_table_data.setLogicalLength(0); }

Acad::ErrorStatus RvDbTableDataNetworkEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = rvntTableWriteFrame(filer, RvDbTableData::dwgOutFields(filer));
  if (es != Acad::eOk) return es;
  filer->writeSoftPointerId(AcDbSoftPointerId(mNetworkId));
  rvntTableWriteSelection(filer, mSelection.netType, mSelection.selectAll, mSelection.selected);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableDataNetworkEntity::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  bool current = false;
  const Acad::ErrorStatus es = rvntTableReadFrame(filer, RvDbTableData::dwgInFields(filer), current);
  if (es != Acad::eOk) return es;
  mSelection.selected.setLogicalLength(0);
  if (!current) return es;
  AcDbSoftPointerId id;
  if (filer->readSoftPointerIdOfKind(&id, RvDbNet::desc()) != Acad::eOk) return rvntfile::failure(filer);
  const Acad::ErrorStatus selection =
      rvntTableReadSelection(filer, mSelection.netType, mSelection.selectAll, mSelection.selected);
  if (selection == Acad::eOk) mNetworkId = id;
  return selection;
}

void RvDbTableDataNetworkEntity::connectToTableStyleData(RvStFeatureData& data) {
  connectToTableStyleData(data, nullptr);
}

void RvDbTableDataNetworkEntity::connectToTableStyleData(RvStFeatureData& data,
                                                         const RvDbTableDataNetworkEntity* table) {
  using namespace RvSt;
  rvntTableConnectValues(data, {&RvDbTableDataNetworkEntity::layout_FeatureGetValue, table}, nullptr,
                         {{kValueInteger, kRowNumber},
                          {kValueString, kNetName},
                          {kValueString, kNetType},
                          {kValueDistance, kNetLength},
                          {kValueString, kNetClass},
                          {kValueInteger, kNetHandle},
                          {kValueString, kDrawingName},
                          {kValueString, kVertexType},
                          {kValueString, kVertexNumber},
                          {kValueDistance, kVertexDistance},
                          {kValueInteger, kVertexId},
                          {kValueDouble, kVertexX},
                          {kValueDouble, kVertexY},
                          {kValueDouble, kVertexZ},
                          {kValueElevation, kVertexPipeBottom},
                          {kValueElevation, kVertexBottom},
                          {kValueElevation, kVertexRedTop},
                          {kValueElevation, kVertexBlackTop},
                          {kValueDistance, kShaftDiameter},
                          {kValueDistance, kChamberLength},
                          {kValueDistance, kChamberWidth},
                          {kValueInteger, kSegmentId},
                          {kValueDistance, kSegmentLength},
                          {kValueGrade, kSegmentGrade},
                          {kValueElevation, kSegmentZStart},
                          {kValueElevation, kSegmentZEnd},
                          {kValueInteger, kSegmentStartId},
                          {kValueInteger, kSegmentEndId},
                          {kValueString, kPipeMark},
                          {kValueString, kPipeName},
                          {kValueString, kPipeGost},
                          {kValueDistance, kPipeDiameter, true},
                          {kValueDistance, kPipeWall, true},
                          {kValueDistance, kPipeConditional, true},
                          {kValueString, kIsolation},
                          {kValueString, kIsolationName},
                          {kValueString, kIsolationType},
                          {kValueString, kIsolationGost},
                          {kValueString, kLaying},
                          {kValueString, kFoundationName},
                          {kValueString, kFoundationType},
                          {kValueDistance, kFoundationSize},
                          {kValueString, kPipeCount}},
                         RvNt::kStyleNetworkTableEntity);
}

int RvDbTableDataNetworkEntity::layout_FeatureGetValue(const RvDbTableDataNetworkEntity* table, const CString& key,
                                                       COleVariant& value, const RvStValue*) {
  if (table == nullptr) return 0;
  const int index = table->currentItem();
  const AcArray<TableItem>& rows = table->feature_table_data;
  if (index >= 0 && index < rows.length()) putField(rows[index], key, value);
  return rvntTableValueResult(value);
}

void RvDbTableDataNetworkEntity::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  using namespace RvSt;
  style->makeDefault();
  style->setCanBeSorted(false);
  style->setCanBeShifted(true);
  const CString netHeader = rvutStringFormat(u"%s (%s)", kNetName, kNetType);
  const CString netContent = rvutStringFormat(u"%s (%s)", rvntTableField(kValueString, kNetName).GetString(),
                                              rvntTableField(kValueString, kNetType).GetString());
  const RvNtTable::ColumnSpec columns[] = {
      {nullptr, u"№", rvntTableField(kValueInteger, kRowNumber)},
      {u"Сеть", netHeader, netContent},
      column(u"Сеть", kValueString, kNetClass),
      column(u"Вершина", kValueString, kVertexType),
      column(u"Вершина", kValueDistance, kVertexDistance),
      column(u"Участок", kValueDistance, kSegmentLength, true),
      column(u"Участок", kValueGrade, kSegmentGrade, true),
      column(u"Труба", kValueString, kPipeMark, true),
  };
  for (const RvNtTable::ColumnSpec& spec : columns) rvntTableAppendColumn(*style, spec);
}

void RvDbTableDataNetworkEntity::makeTableStyle(RvDbTableStyle* style, const CString& name) {
  if (style == nullptr) return;
  using namespace RvSt;
  style->makeDefault();
  style->setCanBeSorted(true);
  style->setCanBeShifted(false);
  if (name == u"Вершины") {
    const RvNtTable::ColumnSpec columns[] = {
        {nullptr, u"№", rvntTableField(kValueInteger, kRowNumber)},
        column(nullptr, kValueString, kDrawingName),
        column(u"Сеть", kValueString, kNetName),
        column(u"Сеть", kValueInteger, kNetHandle),
        column(u"Вершина", kValueString, kVertexType),
        column(u"Вершина", kValueString, kVertexNumber),
        column(u"Вершина", kValueInteger, kVertexId),
        column(u"Вершина", kValueDouble, kVertexX),
        column(u"Вершина", kValueDouble, kVertexY),
        column(u"Вершина", kValueDouble, kVertexZ),
        column(u"Вершина", kValueElevation, kVertexPipeBottom),
        column(u"Вершина", kValueElevation, kVertexBottom),
    };
    for (const RvNtTable::ColumnSpec& spec : columns) rvntTableAppendColumn(*style, spec);
  } else if (name == u"Участки") {
    const RvNtTable::ColumnSpec columns[] = {
        column(nullptr, kValueString, kDrawingName),        column(u"Сеть", kValueString, kNetName),
        column(u"Сеть", kValueInteger, kNetHandle),         column(u"Участок", kValueInteger, kSegmentId),
        column(u"Участок", kValueInteger, kSegmentStartId), column(u"Участок", kValueInteger, kSegmentEndId),
        column(u"Участок", kValueDistance, kSegmentLength), column(u"Участок", kValueGrade, kSegmentGrade),
    };
    for (const RvNtTable::ColumnSpec& spec : columns) rvntTableAppendColumn(*style, spec);
    style->setFilterData(true);
    style->setFilterColumnIndex(3);
    style->setFilterType(static_cast<RvSt::TableDataFilterType>(2));
    style->setFilterValue(u"0");
  }
}
