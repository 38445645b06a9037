// The rows of a table document in a list control and in a spreadsheet read back from its file: head
// rows and merges where the style puts them, data with the start shifts, texts that look like
// formulas kept as texts, joined lines and the object of every list row.
#include <unistd.h>

#include <filesystem>

#include "RvStFrameworkTypes.h"
#include "RvUiListCtrlEx.h"
#include "RvUtExcelDocument.h"
#include "TablesTestObjects.h"
#include "dbents.h"

namespace {
// The list control is created as a child window and needs a parent; this bare popup serves as one.
class ListOwnerWindow : public CWnd {
public:
  ListOwnerWindow() { CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 480, 220), nullptr, 0); }
};

class TableOutput : public TablesTest {
protected:
  void SetUp() override {
    TablesTest::SetUp();
    // The process id keeps test runs at the same time from writing to each other's t.xlsx.
    folder = std::filesystem::temp_directory_path() / ("rv_table_output_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto* style = new RvDbTableStyle();
    auto* first = new RvRsTableStyleColumn(u"h0", u"<[A]>", false, 0.0);
    // The first two columns share the upper text "A" and so fall under one merged group cell. The
    // third has no upper text, and its header takes up both header rows.
    first->setUpperHeaderText(u"A");
    auto* second = new RvRsTableStyleColumn(u"h1", u"<[B]>", false, 0.0);
    second->setUpperHeaderText(u"A");
    style->append(first);
    style->append(second);
    style->append(new RvRsTableStyleColumn(u"h2", u"<[C]>", false, 0.0));
    // Two rows and one column are skipped, so the sheet starts at B3: the title in row 3, the
    // groups in row 4, the headers in row 5 and the data from row 6, with column 0 of the style in
    // sheet column 2.
    style->setExcelStartRowShift(2);
    style->setExcelStartColumnShift(1);
    styleId = addObject(db, style);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    TablesTest::TearDown();
  }
  // The cell texts come from the items, one inner vector for a row. The chosen objects are only
  // what the rows stand for, in the same order, and may be left out when a test looks at texts
  // alone.
  AcDbObjectId makeTable(const std::vector<std::vector<CString>>& items, const AcDbObjectIdArray& chosen = {}) {
    auto* table = new RvTestTableData();
    table->items = items;
    table->setStyleId(styleId);
    table->setSourceType(RvSt::kTableSourceObjects);
    table->setSourceObjectTypeArray({RvSt::kEntityLine});
    table->setSourceObjectIdArray(chosen);
    return appendEntity(db, table);
  }
  // Writes the table's sheet and saves it; the sheet opened again from the file.
  Excel::_WorksheetPtr writeAndReopen(const AcDbObjectId& id) {
    const CString file = CString::FromUtf8((folder / "t.xlsx").string());
    RvUtExcelDocument document;
    // The sheet name given here is the one used below to find the sheet in the saved file.
    EXPECT_EQ(document.init(0, CString(), u"Ведомость", CString()), 1);
    {
      Opened<RvTestTableData> table(id);
      EXPECT_TRUE(table->createExcelSheet(document));
    }
    EXPECT_EQ(document.save(file, 1), 1);
    // The document is closed before the file is opened again, so the checks see what was saved and
    // not what was still in memory.
    document.quit();
    Excel::_ApplicationPtr app;
    EXPECT_EQ(app.CreateInstance(u"Excel.Application"), S_OK);
    Excel::_WorkbookPtr book = app->GetWorkbooks()->Open(_bstr_t(file.GetString()));
    return book->GetWorksheets()->GetItem(_variant_t(_bstr_t(u"Ведомость")));
  }
  // Row and column count from 1, as on the sheet ("B3" is row 3, column 2).
  static Excel::RangePtr cellAt(const Excel::_WorksheetPtr& sheet, int row, int column) {
    return sheet->GetCells()->GetItem(_variant_t(int32_t(row)), _variant_t(int32_t(column)));
  }
  static std::u16string textAt(const Excel::_WorksheetPtr& sheet, int row, int column) {
    _bstr_t text(cellAt(sheet, row, column)->GetValue());
    // A _bstr_t without text gives a null pointer, and a string cannot be built from that, so an
    // empty literal takes its place.
    return std::u16string(static_cast<const OLECHAR*>(text) ? static_cast<const OLECHAR*>(text) : u"", text.length());
  }
  // A merged cell other than the first of its area takes no value.
  static bool isCoveredByMerge(const Excel::_WorksheetPtr& sheet, int row, int column) {
    // The test for a merge is a write: a cell that is not covered is left holding "x". Read a
    // cell's text before asking this about it.
    try {
      cellAt(sheet, row, column)->PutValue(_variant_t(_bstr_t(u"x")));
      return false;
    } catch (const _com_error&) { return true; }
  }

  std::filesystem::path folder;
  AcDbObjectId styleId;
};
}  // namespace

TEST_F(TableOutput, TheSheetPutsTitleGroupsHeadersAndDataWhereTheStyleSays) {
  const AcDbObjectId id = makeTable({{u"1", u"2", u"3"}, {u"4", u"5", u"6"}});
  const Excel::_WorksheetPtr sheet = writeAndReopen(id);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(textAt(sheet, 3, 2), u"Ведомость") << "B3";
  EXPECT_TRUE(isCoveredByMerge(sheet, 3, 3));
  EXPECT_TRUE(isCoveredByMerge(sheet, 3, 4)) << "the title over B3:D3";
  EXPECT_EQ(textAt(sheet, 4, 2), u"A");
  EXPECT_TRUE(isCoveredByMerge(sheet, 4, 3)) << "the group over B4:C4";
  EXPECT_EQ(textAt(sheet, 5, 2), u"h0");
  EXPECT_EQ(textAt(sheet, 5, 3), u"h1");
  EXPECT_EQ(textAt(sheet, 4, 4), u"h2");
  EXPECT_TRUE(isCoveredByMerge(sheet, 5, 4)) << "column 2's header over D4:D5";
  const std::u16string expected[2][3] = {{u"1", u"2", u"3"}, {u"4", u"5", u"6"}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(textAt(sheet, 6 + r, 2 + c), expected[r][c]) << r << "," << c;
  }
  EXPECT_FALSE(isCoveredByMerge(sheet, 6, 2)) << "data cells are single";
}

TEST_F(TableOutput, TextsThatLookLikeFormulasStayTexts) {
  {
    // The style is opened in a block of its own, so it is closed again before the table reads it
    // for the sheet.
    Opened<RvDbTableStyle> style(styleId, AcDb::kForWrite);
    style->setTitleTextContent(u"=1+2");
    // Column 2 has no group, so its header is looked for in the upper header row, at row 4, column
    // 4.
    style->at(2)->setHeaderText(u"+h");
  }
  const AcDbObjectId id = makeTable({{u"=SUM(A1:A2)", u"@x", u"-y"}});
  const Excel::_WorksheetPtr sheet = writeAndReopen(id);
  ASSERT_TRUE(sheet);
  struct Case {
    int row, column;
    const char16_t* text;
  };
  const Case cases[] = {{3, 2, u"=1+2"}, {4, 4, u"+h"}, {6, 2, u"=SUM(A1:A2)"}, {6, 3, u"@x"}, {6, 4, u"-y"}};
  for (const Case& c : cases) {
    EXPECT_EQ(textAt(sheet, c.row, c.column), c.text);
    // "@" is the spreadsheet's text format. With it "=1+2" stays as typed; without it the cell
    // would be worked out as a formula.
    _bstr_t format(cellAt(sheet, c.row, c.column)->GetNumberFormat());
    EXPECT_EQ(std::u16string(static_cast<const OLECHAR*>(format)), u"@") << "kept as a text";
  }
}

TEST_F(TableOutput, TheListJoinsLinesAndKnowsTheObjectOfEveryRow) {
  const AcDbObjectId a = appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId b = appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)));
  // Both kinds of line break are tried, "\n" in the first row and "\r\n" in the second, and each
  // has to become a single " --- ".
  const AcDbObjectId id = makeTable({{u"a\nb", u"x", u"y"}, {u"c", u"d", u"e\r\nf"}}, {a, b});
  ListOwnerWindow owner;
  CRvUiListCtrlEx list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), &owner, 1001));
  Opened<RvTestTableData> table(id);
  const bool keep = false;
  ASSERT_TRUE(table->createTableList(list, keep));
  ASSERT_EQ(list.GetColumnCount(), 3);
  ASSERT_EQ(list.GetItemCount(), 2);
  EXPECT_EQ(list.GetItemText(0, 0), CString(u"a --- b"));
  EXPECT_EQ(list.GetItemText(1, 2), CString(u"e --- f"));
  // A row carries the id of its object as a number in the item data, so that the object can be
  // found from the list. Row 0 belongs to the first chosen line, row 1 to the second.
  EXPECT_EQ(list.GetItemData(0), static_cast<DWORD_PTR>(a.asOldId()));
  EXPECT_EQ(list.GetItemData(1), static_cast<DWORD_PTR>(b.asOldId()));
  LVCOLUMN column{};
  column.mask = LVCF_TEXT;
  char16_t caption[64] = {};
  // GetColumn copies the caption into this buffer, at most cchTextMax characters with the closing
  // zero. The list has one header line, so the group "A" and the header "h0" are joined by a
  // space.
  column.pszText = caption;
  column.cchTextMax = 64;
  ASSERT_TRUE(list.GetColumn(0, &column));
  EXPECT_EQ(std::u16string(caption), u"A h0");

  // A kept list wider than the style keeps its columns and is filled in the style's columns only.
  list.InsertColumn(3, u"Своя", LVCFMT_LEFT, 50);
  const bool kept = true;
  ASSERT_TRUE(table->createTableList(list, kept));
  EXPECT_EQ(list.GetColumnCount(), 4);
  EXPECT_EQ(list.GetItemText(0, 3), CString());
  EXPECT_EQ(list.GetItemText(1, 1), CString(u"d"));
}

TEST_F(TableOutput, NoItemsMakeNoListButStillAHeadedSheet) {
  const AcDbObjectId id = makeTable({});
  ListOwnerWindow owner;
  CRvUiListCtrlEx list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), &owner, 1002));
  {
    Opened<RvTestTableData> table(id);
    const bool keep = false;
    EXPECT_FALSE(table->createTableList(list, keep));
    // A table without rows gives up on the list, but the work it began must still be ended, so the
    // two counts have to agree on this path too.
    EXPECT_EQ(table->starts, table->finishes);
  }
  const Excel::_WorksheetPtr sheet = writeAndReopen(id);
  ASSERT_TRUE(sheet);
  // The sheet, unlike the list, is written without data: the header of column 1 stands in its
  // usual place, row 5, column 3.
  EXPECT_EQ(textAt(sheet, 5, 3), u"h1");
}
