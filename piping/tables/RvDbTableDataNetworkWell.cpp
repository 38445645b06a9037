// The statement of wells.
#include "RvDbTableDataNetworkWell.h"

#include "RvDbNet.h"
#include "RvDbTableStyle.h"
#include "RvDbVertex.h"
#include "RvNtFiling.h"
#include "RvNtTableFrame.h"
#include "afxdisp.h"
#include "dbfiler.h"

namespace rvntwells {
constexpr const ACHAR* kWellTableName = u"Таблица колодцев";
constexpr const ACHAR* kWellCaption = u"Класс ведомости сетей - таблица колодцев";

constexpr const ACHAR* kWellNumber = u"Номер колодца по плану";
constexpr const ACHAR* kWellVertexType = u"Тип вершины";
constexpr const ACHAR* kTrayConcrete = u"Объем бетона на лоток и днище";

using WellItem = RvDbTableDataNetworkWell::TableItem;

// The text fields of a row in the order of their keys.
struct WellText {
  const ACHAR* key;
  CString WellItem::*field;
};
const WellText kWellTexts[] = {
    {u"Плита днища", &WellItem::bottomSlab},
    {u"К-во плит", &WellItem::slabCount},
    {u"Наименование элемента рабочей части", &WellItem::workingElement},
    {u"К-во элементов рабочей части", &WellItem::workingCount},
    {u"Наименование элемента перекрытия", &WellItem::coverElement},
    {u"К-во элементов перекрытия", &WellItem::coverCount},
    {u"Наименование элемента горловины", &WellItem::neckElement},
    {u"К-во элементов горловины", &WellItem::neckCount},
    {u"К-во рядов кирпичной кладки", &WellItem::brickRows},
    {u"Штук", &WellItem::pieces},
    {u"Бетон", &WellItem::concrete},
    {u"Объем, м.кб.", &WellItem::concreteVolume},
    {u"Тип люка", &WellItem::hatchType},
    {u"К-во люков", &WellItem::hatchCount},
};
}  // namespace rvntwells

using namespace rvntwells;

RVST_DEFINE_MEMBERS(RvDbTableDataNetworkWell, rvntTableClass(u"RVDBTABLEDATANETWORKWELL", kWellCaption))

RvDbTableDataNetworkWell::GetItemInfoFunc RvDbTableDataNetworkWell::feature_get_ItemInfo = nullptr;

RvDbTableDataNetworkWell::RvDbTableDataNetworkWell() { setName(kWellTableName); }

RvDbTableDataNetworkWell::RvDbTableDataNetworkWell(const RvDbTableDataNetworkWell& other)
    : RvDbTableData(other), RvNtTableNetSelection(other) {}

RvDbTableDataNetworkWell& RvDbTableDataNetworkWell::operator=(const RvDbTableDataNetworkWell& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbTableData::operator=(other);
  mSelection = other.mSelection;
  return *this;
}

RvDbTableDataNetworkWell::~RvDbTableDataNetworkWell() = default;

RvSt::DocumentType RvDbTableDataNetworkWell::documentType() const { return RvSt::Network_Table_Well; }

int RvDbTableDataNetworkWell::approximateItemCount() const {
  assertReadEnabled();
  int count = 0;
  // "Все типы сетей" admits every network here too, as in the element table.
  rvntTableForEachListedNetwork(
      mSelection.netType, mSelection.selectAll, mSelection.selected, [&](const RvDbNet& net, const AcDbObjectId&) {
        for (int j = 0; j < net.numVerts(); ++j) {
          const RvDbVertex* vertex = net.vertex(j);
          if (vertex != nullptr && vertex->isKindOf(RvDbVertex::kShaft) && !vertex->isVirtualMode()) ++count;
        }
      });
  return count;
}

int RvDbTableDataNetworkWell::itemCount() const { return feature_table_data.length(); }

void RvDbTableDataNetworkWell::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

bool RvDbTableDataNetworkWell::startCreateTable(RvDbTableStyle*) const {
  if (feature_get_ItemInfo == nullptr) return false;
  feature_table_data.setLogicalLength(0);
  feature_get_ItemInfo(mSelection.netType, mSelection.selectAll ? 1 : 0, mSelection.selected, feature_table_data);
  return true;
}

void RvDbTableDataNetworkWell::finishCreateTable(RvDbTableStyle*) const { feature_table_data.setLogicalLength(0); }

Acad::ErrorStatus RvDbTableDataNetworkWell::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = rvntTableWriteFrame(filer, RvDbTableData::dwgOutFields(filer));
  if (es != Acad::eOk) return es;
  rvntTableWriteSelection(filer, mSelection.netType, mSelection.selectAll, mSelection.selected);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableDataNetworkWell::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  bool current = false;
  const Acad::ErrorStatus es = rvntTableReadFrame(filer, RvDbTableData::dwgInFields(filer), current);
  if (es != Acad::eOk) return es;
  mSelection.selected.setLogicalLength(0);
  if (!current) return es;
  return rvntTableReadSelection(filer, mSelection.netType, mSelection.selectAll, mSelection.selected);
}

void RvDbTableDataNetworkWell::connectToTableStyleData(RvStFeatureData& data) {
  connectToTableStyleData(data, nullptr);
}

void RvDbTableDataNetworkWell::connectToTableStyleData(RvStFeatureData& data, const RvDbTableDataNetworkWell* table) {
  using namespace RvSt;
  rvntTableConnectValues(data, {&RvDbTableDataNetworkWell::layout_FeatureGetValue, table}, nullptr,
                         {{kValueString, kWellNumber},
                          {kValueString, kWellVertexType},
                          {kValueVolume, kTrayConcrete},
                          {kValueString, kWellTexts[0].key},
                          {kValueString, kWellTexts[1].key},
                          {kValueString, kWellTexts[2].key},
                          {kValueString, kWellTexts[3].key},
                          {kValueString, kWellTexts[4].key},
                          {kValueString, kWellTexts[5].key},
                          {kValueString, kWellTexts[6].key},
                          {kValueString, kWellTexts[7].key},
                          {kValueString, kWellTexts[8].key},
                          {kValueString, kWellTexts[9].key},
                          {kValueString, kWellTexts[10].key},
                          {kValueString, kWellTexts[11].key},
                          {kValueString, kWellTexts[12].key},
                          {kValueString, kWellTexts[13].key}},
                         RvNt::kStyleNetworkTableWell);
}

int RvDbTableDataNetworkWell::layout_FeatureGetValue(const RvDbTableDataNetworkWell* table, const CString& key,
                                                     COleVariant& value, const RvStValue*) {
  if (table == nullptr) return 0;
  const int index = table->currentItem();
  const AcArray<TableItem>& rows = table->feature_table_data;
  if (index < 0 || index >= rows.length()) return 0;
  const WellItem& row = rows[index];
  // An empty text is a value too.
  if (key == kWellNumber) value = COleVariant(row.number);
  else if (key == kWellVertexType) value = COleVariant(row.vertexType);
  else if (key == kTrayConcrete) value = COleVariant(row.trayConcrete);
  else {
    for (const WellText& text : kWellTexts) {
      if (key != text.key) continue;
      value = COleVariant(row.*text.field);
      return 1;
    }
    return 0;
  }
  return 1;
}

int RvDbTableDataNetworkWell::layout_FeatureGetDataObjectInfo(AcDbObjectId&) { return 1; }

void RvDbTableDataNetworkWell::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  using namespace RvSt;
  style->makeDefault();
  style->setCanBeSorted(true);
  style->setCanBeShifted(false);
  style->setHeaderRowHeight(100.0);
  struct WellColumn {
    const ACHAR* upper;
    const ACHAR* key;
    int kind;
  };
  const WellColumn columns[] = {
      {nullptr, kWellNumber, kValueInteger},
      {u"Днище", kTrayConcrete, kValueVolume},
      {u"Днище", kWellTexts[0].key, kValueString},
      {u"Днище", kWellTexts[1].key, kValueInteger},
      {u"Рабочая часть", kWellTexts[2].key, kValueString},
      {u"Рабочая часть", kWellTexts[3].key, kValueInteger},
      {u"Перекрытие", kWellTexts[4].key, kValueString},
      {u"Перекрытие", kWellTexts[5].key, kValueInteger},
      {u"Горловина", kWellTexts[6].key, kValueString},
      {u"Горловина", kWellTexts[7].key, kValueInteger},
      {u"Кирпичная кладка", kWellTexts[8].key, kValueInteger},
      {u"Кирпичная кладка", kWellTexts[9].key, kValueInteger},
      {u"Бетон", kWellTexts[10].key, kValueString},
      {u"Бетон", kWellTexts[11].key, kValueVolume},
      {u"Люк", kWellTexts[12].key, kValueString},
      {u"Люк", kWellTexts[13].key, kValueInteger},
  };
  bool first = true;
  for (const WellColumn& c : columns) {
    rvntTableAppendColumn(*style, {c.upper, c.key, rvntTableField(c.kind, c.key), false, !first});
    first = false;
  }
}
