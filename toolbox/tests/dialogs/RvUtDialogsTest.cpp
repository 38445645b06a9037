// Dialog helpers on the window layer's controls and a new drawing: wait cursor, folder picker, tree
// expansion, combo and list fillers and finders, drop-down width and viewport numbers.
#include <gtest/gtest.h>

#include <vector>

#include "acdocman.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbsymtb.h"
#include "rvbsServices.h"
#include "rvmessagebox.h"
#include "rvtext.h"
#include "rvutDialogs.h"
#include "rvutSymbolTables.h"
#include "rvtesttext.h"

namespace {

// Reads the items by index, so the result has the order of the control. The single buffer is
// reused because push_back copies it.
std::vector<CString> itemsOf(const CComboBox& combo) {
  std::vector<CString> items;
  CString item;
  for (int i = 0; i < combo.GetCount(); ++i) {
    combo.GetLBText(i, item);
    items.push_back(item);
  }
  return items;
}

// Same result type as the overload for combos, so the two kinds of target can be compared
// directly.
std::vector<CString> itemsOf(const CStringArray& names) {
  std::vector<CString> items;
  for (INT_PTR i = 0; i < names.GetSize(); ++i) items.push_back(names[i]);
  return items;
}

TEST(DialogHelpers, WaitCursorAndBack) {
  // With a null instance these are shared system cursors, so a later load gives the same handle
  // and handles can be compared. They are not destroyed by the caller.
  const HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  // A known starting cursor is set, since both helpers return the cursor that was active before
  // their call.
  SetCursor(arrow);
  EXPECT_EQ(rvedSetWaitCursor(), arrow);
  EXPECT_EQ(GetCursor(), wait);
  EXPECT_EQ(rvedEndWaitCursor(), wait);
  EXPECT_EQ(GetCursor(), arrow);
}

TEST(DialogHelpers, FolderPickerTakesTheChosenPathOrEmptiesOnCancel) {
  // The queued answers and the records are shared state, so they are cleared before and after to
  // keep other tests apart.
  rvMessageBoxes::reset();
  RvDialogAnswer chosen;
  chosen.result = IDOK;
  chosen.path = u"D:\\Проекты\\Мост";
  // One answer is queued for two calls: the first call uses it up, and the second finds nothing
  // and counts as cancelled.
  rvMessageBoxes::pushDialogAnswer(chosen);
  // The old text must go in either case, replaced by the chosen path on OK and emptied on cancel.
  CString folder = u"прежняя";
  EXPECT_TRUE(rvedGetFolder(folder, u"Выберите папку", nullptr, nullptr, u"D:\\Проекты"));
  EXPECT_EQ(folder, CString(u"D:\\Проекты\\Мост"));
  EXPECT_FALSE(rvedGetFolder(folder, u"Выберите папку", nullptr, nullptr, nullptr));  // nothing queued: cancel
  EXPECT_TRUE(folder.IsEmpty());
  // A cancelled dialog is recorded as well, so there are two entries.
  EXPECT_EQ(rvMessageBoxes::dialogRecords(), (std::vector<std::u16string>{u"folder", u"folder"}));
  rvMessageBoxes::reset();
}

TEST(DialogHelpers, TreeExpansionOpensEveryLevelAndLeavesLeavesAlone) {
  // Declared before the tree, so that the parent is destroyed after its child.
  CFrameWnd host;
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 160, 120), &host, 1));
  HTREEITEM root = tree.InsertItem(u"Проект");
  HTREEITEM roads = tree.InsertItem(u"Дороги", root);
  HTREEITEM axes = tree.InsertItem(u"Оси", roads);
  HTREEITEM axis = tree.InsertItem(u"Ось 1", axes);
  HTREEITEM bridges = tree.InsertItem(u"Мосты", root);
  // The state is masked because the control may return other state bits along with the one asked
  // for.
  const auto expanded = [&](HTREEITEM item) { return (tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0; };

  // Expanding a leaf must not open its ancestors either, which the check on its parent shows.
  rvedExpandTreeNode(&tree, axis, TVE_EXPAND);  // a leaf
  EXPECT_FALSE(expanded(axis));
  EXPECT_FALSE(expanded(axes));

  rvedExpandTreeNode(&tree, root, TVE_EXPAND);
  // One call on the root reaches three levels down: root, roads and axes each have children and
  // are opened.
  for (HTREEITEM item : {root, roads, axes}) EXPECT_TRUE(expanded(item));
  EXPECT_FALSE(expanded(bridges));  // no children: left alone
  rvedExpandTreeNode(&tree, root, TVE_COLLAPSE);
  for (HTREEITEM item : {root, roads, axes}) EXPECT_FALSE(expanded(item));
}

TEST(DialogHelpers, FindersIgnoreCaseAndAnswerMinusOneForNothing) {
  CComboBox combo;
  for (const char16_t* text : {u"Дороги", u"Мосты", u"мосты"}) combo.AddString(text);
  // Items 1 and 2 both match when case is ignored, and the first one is returned.
  EXPECT_EQ(rvedFindStringInCombo(&combo, u"МОСТЫ"), 1);
  // The whole text has to match; a beginning such as this one does not count, unlike in the
  // control's own prefix search.
  EXPECT_EQ(rvedFindStringInCombo(&combo, u"Мост"), -1);
  EXPECT_EQ(rvedFindStringInCombo(nullptr, u"Мосты"), -1);
  CComboBox empty;
  EXPECT_EQ(rvedFindStringInCombo(&empty, u""), -1);

  CListBox list;
  for (const char16_t* text : {u"Axis", u"Дороги"}) list.AddString(text);
  // The search ignores case for Cyrillic and for Latin letters alike, as this line and the next
  // show.
  EXPECT_EQ(rvedFindStringInList(&list, u"дороги"), 1);
  EXPECT_EQ(rvedFindStringInList(&list, u"AXIS"), 0);
  EXPECT_EQ(rvedFindStringInList(&list, u"Оси"), -1);
  EXPECT_EQ(rvedFindStringInList(nullptr, u"Axis"), -1);
}

TEST(DialogHelpers, DroppedWidthAsTheCoreModuleSetsIt) {
  // Both combos get the same items, so equal widths mean that the two modules calculate alike.
  CComboBox ours, cores;
  for (CComboBox* combo : {&ours, &cores}) {
    combo->AddString(u"abc");
    combo->AddString(u"Полилиния1");
  }
  rvutSetMaxDroppedWidth(&ours);
  rvbsSetMaxDroppedWidth(&cores);
  EXPECT_EQ(ours.GetDroppedWidth(), cores.GetDroppedWidth());
  // The longest item has 10 characters, and the expected width is 11 character widths plus 4 and
  // 17.
  EXPECT_EQ(ours.GetDroppedWidth(), 11 * CWnd::rvCharWidth + 2 * 2 + 17);
  rvutSetMaxDroppedWidth(nullptr);
}

class DrawingFillers : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    // Taken after the document is created, since that is what makes its database the working one.
    db = acdbHostApplicationServices()->workingDatabase();
  }
  void TearDown() override { acDocManager->closeDocument(doc); }

  template <class Table, class Record>
  AcDbObjectId addRecord(const ACHAR* name) {
    // The table is opened for write to take the record, and both are closed at the end so that the
    // fillers can open them. The table owns the record once add succeeds.
    Table* table = nullptr;
    EXPECT_EQ(db->getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new Record();
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  }
  // An empty dictionary stands for the style, as the filler is tested on entry names and ids. The
  // caller passes the parent open for write and closes it.
  AcDbObjectId addTableStyle(AcDbDictionary* styles, const ACHAR* name) {
    auto* entry = new AcDbDictionary();
    AcDbObjectId id;
    EXPECT_EQ(styles->setAt(name, entry, id), Acad::eOk);
    entry->close();
    return id;
  }

  AcApDocument* doc = nullptr;
  AcDbDatabase* db = nullptr;
};

TEST_F(DrawingFillers, SymbolTableNamesInTableOrder) {
  addRecord<AcDbLayerTable, AcDbLayerTableRecord>(u"Дороги");
  addRecord<AcDbLayerTable, AcDbLayerTableRecord>(u"Мосты");
  addRecord<AcDbTextStyleTable, AcDbTextStyleTableRecord>(u"Подписи");
  CComboBox layers, lineTypes, textStyles, dimStyles;
  layers.AddString(u"прежний");  // the fillers add, they do not empty
  rvedCopyLayerNames(&layers);
  // Layer "0" exists in every new drawing and comes before the added ones.
  EXPECT_EQ(itemsOf(layers), (std::vector<CString>{u"прежний", u"0", u"Дороги", u"Мосты"}));
  rvedCopyTextStyleNames(&textStyles);
  EXPECT_EQ(itemsOf(textStyles), (std::vector<CString>{u"Standard", u"Подписи"}));
  rvedCopyDimStyleNames(&dimStyles);
  EXPECT_EQ(itemsOf(dimStyles), (std::vector<CString>{u"Standard"}));
  rvedCopyLineTypeNames(&lineTypes);
  // The line type names are compared with the other function that lists them instead of a fixed
  // list. The check that they are not empty keeps two empty lists from passing as equal.
  CStringArray expected;
  rvutGetLineTypeNames(expected);
  EXPECT_EQ(itemsOf(lineTypes), itemsOf(expected));
  EXPECT_FALSE(itemsOf(lineTypes).empty());
}

TEST_F(DrawingFillers, TableStylesSelectTheCurrentOrTheFirst) {
  // The dictionary comes back open, so it is closed below before the filler needs to read it.
  AcDbDictionary* styles = rvutGetDictionary(u"ACAD_TABLESTYLE");
  ASSERT_NE(styles, nullptr);
  const AcDbObjectId statement = addTableStyle(styles, u"Ведомость");
  addTableStyle(styles, u"Акт");
  styles->close();

  CComboBox combo;
  combo.AddString(u"прежний");
  rvedCopyTableStyleNames(&combo, AcDbObjectId());
  // Unlike the layer filler, this one empties the combo first. The entries come in name order,
  // although the second was added last.
  EXPECT_EQ(itemsOf(combo), (std::vector<CString>{u"Акт", u"Ведомость"}));
  // A null id matches no style, so the first item is selected; the next call finds the given style
  // at index 1.
  EXPECT_EQ(combo.GetCurSel(), 0);
  rvedCopyTableStyleNames(&combo, statement);
  EXPECT_EQ(combo.GetCurSel(), 1);
  rvedCopyTableStyleNames(nullptr, statement);
}

TEST_F(DrawingFillers, UserCoordinateSystemsToEachTargetGiven) {
  addRecord<AcDbUCSTable, AcDbUCSTableRecord>(u"Местная");
  addRecord<AcDbUCSTable, AcDbUCSTableRecord>(u"Мост");
  CComboBox combo;
  CStringArray names;
  names.Add(u"прежняя");
  rvedCopyUCSNames(&combo, &names);
  EXPECT_EQ(itemsOf(combo), (std::vector<CString>{u"Местная", u"Мост"}));
  EXPECT_EQ(itemsOf(names), (std::vector<CString>{u"прежняя", u"Местная", u"Мост"}));
  rvedCopyUCSNames(nullptr, &names);
  // Names are appended to the array on each call: one old name, two from the first call and two
  // from the second make 5.
  EXPECT_EQ(names.GetSize(), 5);
  rvedCopyUCSNames(nullptr, nullptr);
}

TEST_F(DrawingFillers, ViewportNumbersOfTheCurrentSpace) {
  AcArray<int> numbers;
  // This value must be gone after the call, which shows that the array is refilled and not
  // extended.
  numbers.append(99);
  ASSERT_TRUE(rvedGetViewportNumbers(numbers));
  resbuf current{};
  ASSERT_EQ(acedGetVar(u"CVPORT", &current), RTNORM);
  ASSERT_EQ(numbers.length(), 1);
  EXPECT_EQ(numbers[0], current.resval.rint);
  // Leaving tile mode makes the paper layout current, so the same call now reports that space.
  ASSERT_EQ(db->setTileMode(false), Acad::eOk);
  ASSERT_TRUE(rvedGetViewportNumbers(numbers));
  ASSERT_EQ(numbers.length(), 1);
  EXPECT_EQ(numbers[0], 1);
}

}  // namespace
