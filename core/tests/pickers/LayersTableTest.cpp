// The layer picker run by a scripted user: layers of the open drawings, picking, taking layers over from
// another drawing (questions first, line types brought along), ByBlock, the proposed new layer name.
#include <gtest/gtest.h>

#include <vector>

#include "../ui/UiTestSupport.h"
#include "RvBsDlgLayersTable.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "rvmessagebox.h"

namespace {

struct LayerSpec {
  const char16_t* name;
  int colour;
  int weight;
  bool off;
  bool locked;
  bool plotted;
};

class LayersTablePicker : public ::testing::Test {
protected:
  void SetUp() override {
    rvUi::clear();
    rvMessageBoxes::reset();
    ASSERT_EQ(acDocManager->newDocument(otherDoc), Acad::eOk);
    ASSERT_EQ(acDocManager->newDocument(workDoc), Acad::eOk);  // the current document
    other = otherDoc->database();
    work = workDoc->database();
  }
  void TearDown() override {
    acDocManager->closeDocument(workDoc);
    acDocManager->closeDocument(otherDoc);
    rvMessageBoxes::reset();
    rvUi::clear();
  }
  static AcDbObjectId addLineType(AcDbDatabase* db, const ACHAR* name) {
    AcDbLinetypeTable* table = nullptr;
    AcDbObjectId id;
    if (db->getLinetypeTable(table, AcDb::kForWrite) != Acad::eOk) return id;
    auto* record = new AcDbLinetypeTableRecord();
    record->setName(name);
    record->setNumDashes(2);
    record->setDashLengthAt(0, 4.0);
    record->setDashLengthAt(1, -2.0);
    record->setPatternLength(6.0);
    table->add(id, record);
    record->close();
    table->close();
    return id;
  }
  static AcDbObjectId addLayer(AcDbDatabase* db, const LayerSpec& s, AcDbObjectId lineType = AcDbObjectId::kNull) {
    AcDbLayerTable* table = nullptr;
    AcDbObjectId id;
    if (db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return id;
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(s.name);
    AcCmColor colour;
    colour.setColorIndex(Adesk::UInt16(s.colour));
    layer->setColor(colour);
    layer->setLineWeight(AcDb::LineWeight(s.weight));
    layer->setIsOff(s.off);
    layer->setIsLocked(s.locked);
    layer->setIsPlottable(s.plotted);
    if (!lineType.isNull()) layer->setLinetypeObjectId(lineType);
    table->add(id, layer);
    layer->close();
    table->close();
    return id;
  }
  static AcDbObjectId layerId(AcDbDatabase* db, const ACHAR* name) {
    AcDbLayerTable* table = nullptr;
    AcDbObjectId id;
    if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return id;
    table->getAt(name, id);
    table->close();
    return id;
  }
  static RvBsDlgLayersTable& dialog() { return *RvBsDlgLayersTable::GetCurrent(); }
  static CListCtrl& list() { return dialog().m_list; }
  static std::vector<CString> column(int c) {
    std::vector<CString> texts;
    for (int row = 0; row < list().GetItemCount(); ++row) texts.push_back(list().GetItemText(row, c));
    return texts;
  }
  static int rowOf(const ACHAR* name) {
    for (int row = 0; row < list().GetItemCount(); ++row) {
      if (list().GetItemText(row, 0) == name) return row;
    }
    return -1;
  }
  static void selectOnly(std::initializer_list<const ACHAR*> names) {
    for (int row = 0; row < list().GetItemCount(); ++row) list().SetItemState(row, 0, LVIS_SELECTED);
    for (const ACHAR* name : names) list().SetItemState(rowOf(name), LVIS_SELECTED, LVIS_SELECTED);
  }
  static int entryOf(AcApDocument* doc) { return dialog().m_cbSource.FindStringExact(-1, doc->docTitle()); }
  AcApDocument* otherDoc = nullptr;
  AcApDocument* workDoc = nullptr;
  AcDbDatabase* other = nullptr;
  AcDbDatabase* work = nullptr;
};

// The current layer lives in the other, not current drawing: that drawing is listed, its layer selected,
// and confirming returns it without copying anything.
TEST_F(LayersTablePicker, CurrentLayerInAnotherDrawingIsReturnedAsItIs) {
  const AcDbObjectId axes = addLayer(other, {u"Оси", 3, 35, true, false, false});
  addLayer(other, {u"Береза", 1, 25, false, false, true});
  std::vector<CString> names, colours, weights, plots;
  int selected = -1, source = -1, otherEntry = -2;
  bool createEnabled = false, byBlockVisible = true;
  std::pair<uint32_t, uint32_t> picture;
  rvUi::push(rvUi::run("look", [&](CWnd* d) {
    names = column(0);
    colours = column(1);
    weights = column(3);
    plots = column(5);
    selected = list().GetNextItem(-1, LVNI_SELECTED);
    source = dialog().m_cbSource.GetCurSel();
    otherEntry = entryOf(otherDoc);
    createEnabled = d->GetDlgItem(int(RvBsDlgLayersTable::kCreateId))->IsWindowEnabled() != FALSE;
    byBlockVisible = d->GetDlgItem(int(RvBsDlgLayersTable::kByBlockId))->IsWindowVisible() != FALSE;
    picture = rvui_test::writeWindowPicture(*d, "layers-table.png");
  }));
  rvUi::push(rvUi::command(IDOK));
  AcDbObjectId layer = axes;
  AcArray<AcDbObjectId> created;
  EXPECT_TRUE(rvbsGetLayer(&layer, FALSE, TRUE, TRUE, &created, nullptr, nullptr));
  // Sorted by name: "0", then Cyrillic "Б" before "О".
  ASSERT_EQ(names, (std::vector<CString>{u"0", u"Береза", u"Оси"}));
  EXPECT_EQ(colours[2], CString(u"Зеленый"));
  EXPECT_EQ(weights[2], CString(u"0.35 мм"));
  EXPECT_EQ(plots, (std::vector<CString>{u"Да", u"Да", u"Нет"}));
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(source, otherEntry);
  EXPECT_TRUE(createEnabled);
  EXPECT_FALSE(byBlockVisible);
  EXPECT_GT(picture.first, 0u);
  EXPECT_EQ(layer, axes);
  EXPECT_EQ(created.length(), 0);
  EXPECT_TRUE(layerId(work, u"Оси").isNull());
}

TEST_F(LayersTablePicker, CancelLeavesTheLayerUnchanged) {
  const AcDbObjectId zero = layerId(work, u"0");
  rvUi::push(rvUi::command(IDCANCEL));
  AcDbObjectId layer = zero;
  EXPECT_FALSE(rvbsGetLayer(&layer, TRUE, TRUE, TRUE, nullptr, nullptr, nullptr));
  EXPECT_EQ(layer, zero);
}

TEST_F(LayersTablePicker, ByBlockReturnsANullLayer) {
  bool visible = false;
  rvUi::push(rvUi::run("look", [&](CWnd* d) {
    visible = d->GetDlgItem(int(RvBsDlgLayersTable::kByBlockId))->IsWindowVisible() != FALSE;
  }));
  rvUi::push(rvUi::command(RvBsDlgLayersTable::kByBlockId));
  AcDbObjectId layer = layerId(work, u"0");
  EXPECT_TRUE(rvbsGetLayer(&layer, TRUE, TRUE, TRUE, nullptr, nullptr, nullptr));
  EXPECT_TRUE(visible);
  EXPECT_TRUE(layer.isNull());
  rvUi::push(rvUi::command(RvBsDlgLayersTable::kByBlockId));
  AcArray<AcDbObjectId> layers;
  EXPECT_TRUE(rvbsGetLayerMulti(&layers, TRUE, TRUE, TRUE, nullptr, workDoc, nullptr));
  EXPECT_TRUE(layers.isEmpty());
}

// Several layers of the other drawing picked for the current one: each is created there with the
// source's properties and its line type, which the target drawing did not have.
TEST_F(LayersTablePicker, LayersOfAnotherDrawingAreTakenOverWithTheirLineType) {
  const AcDbObjectId dashed = addLineType(other, u"ШТРИХ");
  addLayer(other, {u"Оси", 3, 35, true, true, false}, dashed);
  addLayer(other, {u"Сети", 5, 50, false, false, true});
  bool createEnabled = true;
  rvUi::push(rvUi::run("other drawing", [&](CWnd* d) {
    dialog().m_cbSource.SetCurSel(entryOf(otherDoc));
    d->SendMessage(WM_COMMAND, MAKEWPARAM(RvBsDlgLayersTable::kSourceId, CBN_SELCHANGE), 0);
    createEnabled = d->GetDlgItem(int(RvBsDlgLayersTable::kCreateId))->IsWindowEnabled() != FALSE;
    selectOnly({u"Оси", u"Сети"});
  }));
  rvUi::push(rvUi::command(IDOK));
  AcArray<AcDbObjectId> layers, created;
  ASSERT_TRUE(rvbsGetLayerMulti(&layers, FALSE, TRUE, TRUE, &created, workDoc, nullptr));
  EXPECT_FALSE(createEnabled);  // layers are created only in the target drawing
  const AcDbObjectId axes = layerId(work, u"Оси"), nets = layerId(work, u"Сети");
  ASSERT_FALSE(axes.isNull());
  ASSERT_FALSE(nets.isNull());
  EXPECT_EQ(layers, (AcArray<AcDbObjectId>{axes, nets}));
  EXPECT_EQ(created, (AcArray<AcDbObjectId>{axes, nets}));
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(acdbOpenObject(layer, axes, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(layer->color().colorIndex(), 3);
  EXPECT_EQ(int(layer->lineWeight()), 35);
  EXPECT_TRUE(layer->isOff());
  EXPECT_TRUE(layer->isLocked());
  EXPECT_FALSE(layer->isPlottable());
  const AcDbObjectId lineType = layer->linetypeObjectId();
  layer->close();
  EXPECT_EQ(lineType.database(), work);
  AcDbLinetypeTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, lineType, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(CString(record->getName()), CString(u"ШТРИХ"));
  EXPECT_DOUBLE_EQ(record->patternLength(), 6.0);
  record->close();
  EXPECT_EQ(workDoc->myLockMode(), AcAp::kNotLocked);
}

// The target has the second of two picked layers: "No" keeps the dialog open and writes nothing, not even
// the first layer; "Yes" then overwrites the target's layer, which is returned but not counted as created.
TEST_F(LayersTablePicker, ReplacementIsAskedBeforeAnythingIsWritten) {
  addLayer(other, {u"Оси", 3, 35, false, false, true});
  addLayer(other, {u"Сети", 5, 50, true, false, true});
  const AcDbObjectId existing = addLayer(work, {u"Сети", 1, 13, false, false, true});
  bool axesAfterNo = true;
  size_t questionsAfterNo = 0;
  auto pick = [&](CWnd* d) {
    dialog().m_cbSource.SetCurSel(entryOf(otherDoc));
    d->SendMessage(WM_COMMAND, MAKEWPARAM(RvBsDlgLayersTable::kSourceId, CBN_SELCHANGE), 0);
    selectOnly({u"Оси", u"Сети"});
  };
  rvUi::push(rvUi::run("pick", pick));
  rvMessageBoxes::pushAnswer(IDNO);
  rvUi::push(rvUi::command(IDOK));
  rvUi::push(rvUi::run("after no", [&](CWnd*) {
    axesAfterNo = !layerId(work, u"Оси").isNull();
    questionsAfterNo = rvMessageBoxes::records().size();
    rvMessageBoxes::pushAnswer(IDYES);
  }));
  rvUi::push(rvUi::command(IDOK));
  AcArray<AcDbObjectId> layers, created;
  ASSERT_TRUE(rvbsGetLayerMulti(&layers, FALSE, TRUE, TRUE, &created, workDoc, nullptr));
  EXPECT_FALSE(axesAfterNo);
  ASSERT_EQ(questionsAfterNo, 1u);
  const auto records = rvMessageBoxes::records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].text, u"Слой \"Сети\" уже существует. Вы верены, что его нужно заменить?");
  EXPECT_EQ(records[0].type & 0xF, UINT(MB_YESNO));
  EXPECT_EQ(records[0].type & 0xF0, UINT(MB_ICONQUESTION));
  const AcDbObjectId axes = layerId(work, u"Оси");
  EXPECT_EQ(layers, (AcArray<AcDbObjectId>{axes}));
  EXPECT_EQ(created, (AcArray<AcDbObjectId>{axes}));
  EXPECT_EQ(layerId(work, u"Сети"), existing);
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(acdbOpenObject(layer, existing, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(layer->color().colorIndex(), 5);
  EXPECT_EQ(int(layer->lineWeight()), 50);
  EXPECT_TRUE(layer->isOff());
  layer->close();
}

// In single selection the replaced layer is still the one returned.
TEST_F(LayersTablePicker, ReplacedLayerIsReturnedInSingleSelection) {
  addLayer(other, {u"Сети", 5, 50, false, false, true});
  const AcDbObjectId existing = addLayer(work, {u"Сети", 1, 13, false, false, true});
  rvUi::push(rvUi::run("pick", [&](CWnd* d) {
    dialog().m_cbSource.SetCurSel(entryOf(otherDoc));
    d->SendMessage(WM_COMMAND, MAKEWPARAM(RvBsDlgLayersTable::kSourceId, CBN_SELCHANGE), 0);
    selectOnly({u"Сети"});
  }));
  rvMessageBoxes::pushAnswer(IDYES);
  rvUi::push(rvUi::command(IDOK));
  AcDbObjectId layer;
  AcArray<AcDbObjectId> created;
  ASSERT_TRUE(rvbsGetLayer(&layer, FALSE, TRUE, TRUE, &created, workDoc, nullptr));
  EXPECT_EQ(layer, existing);
  EXPECT_EQ(created.length(), 0);
}

TEST_F(LayersTablePicker, ColumnClickSortsAndDoubleClickConfirms) {
  addLayer(work, {u"Б", 1, 25, false, false, true});
  addLayer(work, {u"А", 2, 25, false, false, true});
  std::vector<CString> down, byColour;
  int sortColumn = -1;
  rvUi::push(rvUi::run("sort", [&](CWnd* d) {
    NMLISTVIEW click{};
    click.hdr.hwndFrom = list().m_hWnd;
    click.hdr.idFrom = RvBsDlgLayersTable::kListId;
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    d->SendMessage(WM_NOTIFY, RvBsDlgLayersTable::kListId, LPARAM(&click));  // the same column: descending
    down = column(0);
    click.iSubItem = 1;
    d->SendMessage(WM_NOTIFY, RvBsDlgLayersTable::kListId, LPARAM(&click));
    byColour = column(0);
    sortColumn = dialog().m_nSortColumn;
    selectOnly({u"Б"});
    NMHDR dbl{list().m_hWnd, RvBsDlgLayersTable::kListId, UINT(NM_DBLCLK)};
    d->SendMessage(WM_NOTIFY, RvBsDlgLayersTable::kListId, LPARAM(&dbl));
  }));
  AcDbObjectId layer;
  ASSERT_TRUE(rvbsGetLayer(&layer, FALSE, TRUE, TRUE, nullptr, workDoc, nullptr));
  EXPECT_EQ(down, (std::vector<CString>{u"Б", u"А", u"0"}));
  // White, yellow, red: "Белый", "Желтый", "Красный".
  EXPECT_EQ(byColour, (std::vector<CString>{u"0", u"А", u"Б"}));
  EXPECT_EQ(sortColumn, 1);
  EXPECT_EQ(layer, layerId(work, u"Б"));
}

TEST_F(LayersTablePicker, ProposedNameSkipsNumbersThatBeginARowName) {
  addLayer(work, {u"Слой1", 1, 25, false, false, true});
  addLayer(work, {u"слой10", 1, 25, false, false, true});
  addLayer(work, {u"Слой3", 1, 25, false, false, true});
  CString proposed;
  rvUi::push(rvUi::run("name", [&](CWnd*) { proposed = dialog().ProposedLayerName(); }));
  rvUi::push(rvUi::command(IDCANCEL));
  AcDbObjectId layer;
  rvbsGetLayer(&layer, FALSE, TRUE, TRUE, nullptr, workDoc, nullptr);
  EXPECT_EQ(proposed, CString(u"Слой2"));
}

TEST_F(LayersTablePicker, DrawingsOfTheSameTitleAreToldApartByTheirFileNames) {
  AcApDocument* first = acDocManager->addDocument(new AcDbDatabase(true, false), u"/проект/а/план.dwg");
  AcApDocument* second = acDocManager->addDocument(new AcDbDatabase(true, false), u"/проект/б/план.dwg");
  std::vector<CString> entries;
  const size_t documents = size_t(acDocManager->documentCount());
  rvUi::push(rvUi::run("entries", [&](CWnd*) {
    for (int i = 0; i < dialog().m_cbSource.GetCount(); ++i) {
      CString text;
      dialog().m_cbSource.GetLBText(i, text);
      entries.push_back(text);
    }
  }));
  rvUi::push(rvUi::command(IDCANCEL));
  AcDbObjectId layer;
  rvbsGetLayer(&layer, FALSE, TRUE, TRUE, nullptr, nullptr, nullptr);
  acDocManager->closeDocument(second);
  acDocManager->closeDocument(first);
  acDocManager->setCurDocument(workDoc);
  ASSERT_EQ(entries.size(), documents);  // the two drawings of the same title were opened last
  EXPECT_EQ(entries[documents - 2], CString(u"план.dwg"));
  EXPECT_EQ(entries[documents - 1], CString(u"/проект/б/план.dwg"));
}

}  // namespace

// "Создать..." runs the create-layer dialog on the listed drawing with the proposed name; the new layer is
// reported as created, selected in the list and returned.
TEST_F(LayersTablePicker, CreateButtonMakesTheProposedLayerAndReturnsIt) {
  addLayer(work, {u"Слой1", 1, 25, false, false, true});
  rvUi::push(rvUi::command(RvBsDlgLayersTable::kCreateId));
  rvUi::push(rvUi::command(IDOK));  // the create-layer dialog accepts its proposal
  rvUi::push(rvUi::command(IDOK));
  AcDbObjectId layer;
  AcArray<AcDbObjectId> created;
  ASSERT_TRUE(rvbsGetLayer(&layer, FALSE, TRUE, TRUE, &created, workDoc, nullptr));
  const AcDbObjectId made = layerId(work, u"Слой2");
  ASSERT_FALSE(made.isNull());
  EXPECT_EQ(layer, made);
  ASSERT_EQ(created.length(), 1);
  EXPECT_EQ(created[0], made);
}

// The property grid's layer rows pick through the same dialog, with the row's flags.
TEST_F(LayersTablePicker, LayerRowsPickThroughTheLayersTable) {
  const AcDbObjectId zero = layerId(work, u"0");
  bool byBlockShown = true;
  rvUi::push(rvUi::run("look", [&](CWnd* d) {
    byBlockShown = d->GetDlgItem(int(RvBsDlgLayersTable::kByBlockId))->IsWindowVisible() != FALSE;
  }));
  rvUi::push(rvUi::command(IDOK));
  RvUiLayerPick pick;
  pick.current = zero;
  EXPECT_TRUE(rvbsPickLayerForRow(pick));
  EXPECT_EQ(pick.current, zero);
  EXPECT_FALSE(byBlockShown);
  rvUi::push(rvUi::command(IDCANCEL));
  EXPECT_FALSE(rvbsPickLayerForRow(pick));
}
