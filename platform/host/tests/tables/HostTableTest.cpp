// Host tables: the table style dictionary, a 4 x 6 table with a title, a header and merged cells, its
// filing, its picture, and a table broken into parts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../db/FilingDamage.h"
#include "dbdict.h"
#include "dbsymtb.h"
#include "dbtable.h"
#include "gisvg.h"
#include "girecord.h"
#include "rvtestfont.h"

namespace {

// Builds one known table in a fresh in-memory database for each test and checks it through the
// host's table classes. The fixture creates the standard style, fills the table, appends it to
// model space and closes it, so the tests share only the database and two object ids, and reopen
// by id what they need. Expected numbers all follow from that layout: columns 20, 30, 25 and 25,
// rows 12, 8 and four of 6, top left corner at (0, 100). Filing tests write the database to bytes
// and read them into a second database, while picture tests record model space as primitives and
// compare their positions.
constexpr double kTableTol = 1e-9;

// Takes ownership of the string that textString hands out and frees it after copying. A null
// answer, as for a row past the end, becomes an empty string, so a caller can't tell it from an
// empty cell; tests that care call textString themselves.
std::u16string cellText(const AcDbTable* table, int row, int column) {
  ACHAR* text = table->textString(row, column);
  std::u16string out = text != nullptr ? text : u"";
  std::free(text);
  return out;
}

class HostTableFixture : public ::testing::Test {
protected:
  // Order matters here: the size comes before anything that names a row, column or cell, and the
  // table is closed only after model space has taken it. Changing a size, text or merge here
  // shifts the numbers worked out in nearly every test below.
  void SetUp() override {
    ASSERT_EQ(rvdbStandardTableStyle(&mDb, mStyleId), Acad::eOk);
    auto* table = new AcDbTable();
    table->setTableStyle(mStyleId);
    table->setPosition(AcGePoint3d(0, 100, 0));
    ASSERT_EQ(table->setSize(6, 4), Acad::eOk);
    const double widths[] = {20, 30, 25, 25};
    for (int c = 0; c < 4; ++c) table->setColumnWidth(c, widths[c]);
    // The call without an index sets all rows to 6, so it must come before the two that single out
    // rows 0 and 1. The total is 12 + 8 + 4 * 6 = 44.
    table->setRowHeight(6);
    table->setRowHeight(0, 12);
    table->setRowHeight(1, 8);
    // Arguments run first row, last row, first column, last column, both ends included: the title
    // spans columns 0 to 3 of row 0.
    EXPECT_EQ(table->mergeCells(0, 0, 0, 3), Acad::eOk);
    table->setCellStyle(0, -1, u"_TITLE");
    table->setTextString(0, 0, u"Ведомость");
    const char16_t* headers[] = {u"№", u"Имя", u"Длина", u"Угол"};
    for (int c = 0; c < 4; ++c) {
      table->setCellStyle(1, c, u"_HEADER");
      table->setTextString(1, c, headers[c]);
    }
    // A two-row merge in column 0: "A" belongs to its first cell, (2, 0), and has 12 units of
    // height to sit in, from y = 80 down to 68.
    EXPECT_EQ(table->mergeCells(2, 3, 0, 0), Acad::eOk);
    table->setTextString(2, 0, u"A");
    table->setTextString(4, 2, u"12.5");
    table->setAlignment(4, 2, AcDb::kMiddleLeft);
    // This cell has no text, so the rotation never shows in the picture; it is there for the save
    // and reopen comparison.
    table->setTextRotation(5, 3, AcDb::kDegrees090);
    table->setTextHeight(5, 1, 2.0);
    table->setTextString(5, 1, u"x");
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, mDb.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    // Appending hands the table to the database and yields the id that the tests open it by. From
    // here on the database owns it, so it is closed, not deleted.
    ASSERT_EQ(space->appendAcDbEntity(mTableId, table), Acad::eOk);
    table->close();
    space->close();
  }

  // Records model space into the caller's list and picks out one kind of primitive, in drawing
  // order. The pointers lead into that list, so it must outlive them and not be drawn into again
  // while they are used. The check is an EXPECT because ASSERT can't be used in a function that
  // returns a value.
  std::vector<const RvGiPrimitive*> drawn(RvGiDisplayList& list, RvGiPrimitive::Kind kind) {
    EXPECT_EQ(rvgiDrawModelSpace(&mDb, list), Acad::eOk);
    std::vector<const RvGiPrimitive*> out;
    for (const RvGiPrimitive& p : list.primitives())
      if (p.kind == kind) out.push_back(&p);
    return out;
  }

  // The text primitive showing `text` in the list as drawn once.
  static const RvGiPrimitive* textPrimitive(const RvGiDisplayList& list, const std::u16string& text) {
    // The first match wins and null means no such text, so callers assert on the result before
    // reading it.
    for (const RvGiPrimitive& p : list.primitives())
      if (p.kind == RvGiPrimitive::kText && p.text == text) return &p;
    return nullptr;
  }

  // Googletest makes a new fixture object for each test, so edits made to this database in one
  // test never reach another.
  AcDbDatabase mDb;
  AcDbObjectId mStyleId, mTableId;
};

// Reaches the style the long way, from the named objects dictionary through ACAD_TABLESTYLE to
// "Standard", and expects the same id that the fixture was given.
TEST_F(HostTableFixture, TheStandardStyleLivesInTheTableStyleDictionaryWithItsCellStyles) {
  AcDbDictionary* named = nullptr;
  ASSERT_EQ(mDb.getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
  AcDbObjectId dictionaryId;
  EXPECT_EQ(named->getAt(u"ACAD_TABLESTYLE", dictionaryId), Acad::eOk);
  named->close();
  AcDbDictionary* styles = nullptr;
  ASSERT_EQ(acdbOpenObject(styles, dictionaryId, AcDb::kForRead), Acad::eOk);
  AcDbObjectId standard;
  EXPECT_EQ(styles->getAt(u"Standard", standard), Acad::eOk);
  styles->close();
  EXPECT_EQ(standard, mStyleId);
  AcDbObjectId again;
  ASSERT_EQ(rvdbStandardTableStyle(&mDb, again), Acad::eOk);
  EXPECT_EQ(again, mStyleId) << "asking again makes no second style";

  AcDbTableStyle* style = nullptr;
  ASSERT_EQ(acdbOpenObject(style, mStyleId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(style->cellStyles(), (std::vector<std::u16string>{u"_TITLE", u"_HEADER", u"_DATA"}));
  EXPECT_DOUBLE_EQ(style->textHeight(AcDb::kTitleRow), 3.5);
  EXPECT_DOUBLE_EQ(style->textHeight(AcDb::kHeaderRow), 2.5);
  EXPECT_DOUBLE_EQ(style->margin(AcDb::kCellMarginLeft, u"_DATA"), 1.0);
  EXPECT_EQ(style->alignment(u"_HEADER"), AcDb::kMiddleCenter);
  // An unknown cell style name answers a margin of zero.
  EXPECT_EQ(style->margin(AcDb::kCellMarginLeft, u"_NONE"), 0.0);
  style->close();
}

// Sets cells with a value of their own beside cells without: (5, 1) answers its own height 2.0,
// while (4, 2) falls back to 2.5 from the data style and (0, 0) to 3.5 from the title style.
TEST_F(HostTableFixture, CellsAnswerTheirOwnValuesElseTheirCellStyles) {
  AcDbTable* table = nullptr;
  ASSERT_EQ(acdbOpenObject(table, mTableId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(table->numRows(), 6);
  EXPECT_EQ(table->numColumns(), 4);
  EXPECT_DOUBLE_EQ(table->width(), 100);
  EXPECT_DOUBLE_EQ(table->height(), 44);
  EXPECT_DOUBLE_EQ(table->textHeight(0, 0), 3.5);
  EXPECT_DOUBLE_EQ(table->textHeight(4, 2), 2.5);
  EXPECT_DOUBLE_EQ(table->textHeight(5, 1), 2.0);
  EXPECT_EQ(table->alignment(4, 2), AcDb::kMiddleLeft);
  EXPECT_EQ(table->alignment(4, 1), AcDb::kMiddleCenter);
  EXPECT_EQ(table->cellStyle(3, 2), u"_DATA");
  int minRow = -1, maxRow = -1, minColumn = -1, maxColumn = -1;
  // Asked at the lower cell of the merge, the table still answers the whole range, rows 2 to 3 of
  // column 0.
  EXPECT_TRUE(table->isMergedCell(3, 0, &minRow, &maxRow, &minColumn, &maxColumn));
  EXPECT_EQ((std::vector<int>{minRow, maxRow, minColumn, maxColumn}), (std::vector<int>{2, 3, 0, 0}));
  EXPECT_FALSE(table->isMergedCell(3, 1));
  // Rows count from 0 to 5, so row 6 is the first one outside.
  EXPECT_EQ(table->textString(6, 0), nullptr);
  table->close();
}

// The error code depends on the call: a bad row given to setTextString is an invalid index, while
// a bad column given to setColumnWidth is invalid input.
TEST_F(HostTableFixture, BadEditsAreRefused) {
  AcDbTable* table = nullptr;
  ASSERT_EQ(acdbOpenObject(table, mTableId, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(table->mergeCells(3, 4, 0, 1), Acad::eInvalidInput) << "overlaps the merged A";
  EXPECT_EQ(table->mergeCells(4, 4, 1, 1), Acad::eInvalidInput) << "a single cell";
  // The last row is included in the range, so 6 already lies beyond row 5.
  EXPECT_EQ(table->mergeCells(4, 6, 1, 1), Acad::eInvalidInput) << "outside";
  EXPECT_EQ(table->setTextString(-1, 0, u"x"), Acad::eInvalidIndex);
  EXPECT_EQ(table->setRowHeight(0, 0), Acad::eInvalidInput);
  EXPECT_EQ(table->setColumnWidth(9, 5), Acad::eInvalidInput);
  EXPECT_EQ(table->setSize(0, 3), Acad::eInvalidInput);
  EXPECT_EQ(table->deleteRows(0, 6), Acad::eInvalidInput) << "a table keeps a row";
  EXPECT_EQ(table->setAlignment(1, 1, AcDb::CellAlignment(12)), Acad::eInvalidInput);
  table->close();
}

// Each step works on the result of the one before, so the indices drift. "A" starts at row 2 and
// stands at row 4 after two rows go in above it; its merge moves from rows 2 to 3 to rows 4 to 5.
TEST_F(HostTableFixture, InsertingAndDeletingRowsMovesTextsAndMerges) {
  AcDbTable* table = nullptr;
  ASSERT_EQ(acdbOpenObject(table, mTableId, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(table->insertRows(2, 7, 2), Acad::eOk);
  EXPECT_EQ(table->numRows(), 8);
  EXPECT_EQ(cellText(table, 4, 0), u"A");
  EXPECT_TRUE(table->isMergedCell(5, 0));
  EXPECT_EQ(table->cellStyle(2, 0), u"_HEADER") << "new rows take the styles of the row above";
  EXPECT_DOUBLE_EQ(table->rowHeight(3), 7);
  // Row 5 is the lower half of the moved merge, so deleting it leaves "A" alone in row 4.
  ASSERT_EQ(table->deleteRows(5), Acad::eOk);
  EXPECT_FALSE(table->isMergedCell(4, 0)) << "a merge that loses a row comes apart";
  // The new column falls inside the title merge, which grows from columns 0 to 3 to columns 0 to
  // 4, and pushes the second header from column 1 to column 2.
  ASSERT_EQ(table->insertColumns(1, 15), Acad::eOk);
  EXPECT_EQ(cellText(table, 1, 2), u"Имя");
  EXPECT_TRUE(table->isMergedCell(0, 4)) << "the title merge widens";
  ASSERT_EQ(table->deleteColumns(0), Acad::eOk);
  EXPECT_EQ(cellText(table, 1, 1), u"Имя");
  EXPECT_FALSE(table->isMergedCell(0, 1)) << "the title merge lost its first column";
  table->close();
}

// Compares the reopened table with the one still in memory, cell by cell, rather than with fixed
// numbers, so whatever the fixture sets is covered without being listed again.
TEST_F(HostTableFixture, SaveAndReopenKeepEveryField) {
  {
    AcDbTable* table = nullptr;
    ASSERT_EQ(acdbOpenObject(table, mTableId, AcDb::kForWrite), Acad::eOk);
    // Gives the break fields values of their own, so that a reader that dropped them would be
    // noticed. The table is closed before the database is written.
    table->enableBreak(true);
    table->setBreakHeight(30);
    table->setBreakSpacing(5);
    table->setTextStyle(4, 3, mDb.textstyle());
    table->close();
  }
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(mDb.writeToBuffer(bytes), Acad::eOk);
  // The first argument asks for no default drawing, as a database about to be filled from a file
  // needs.
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId id;
  // Object ids belong to one database, while handles are stored with the drawing. The counterpart
  // is therefore found by handle, and references to styles are compared by handle too.
  ASSERT_EQ(back.getAcDbObjectId(id, false, mTableId.handle()), Acad::eOk);

  AcDbTable* original = nullptr;
  AcDbTable* reopened = nullptr;
  ASSERT_EQ(acdbOpenObject(original, mTableId, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(reopened, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(reopened->tableStyle().handle(), original->tableStyle().handle());
  EXPECT_EQ(reopened->position(), original->position());
  EXPECT_EQ(reopened->direction(), original->direction());
  EXPECT_EQ(reopened->normal(), original->normal());
  ASSERT_EQ(reopened->numRows(), original->numRows());
  ASSERT_EQ(reopened->numColumns(), original->numColumns());
  EXPECT_TRUE(reopened->isBreakEnabled());
  EXPECT_EQ(reopened->breakHeight(), 30);
  EXPECT_EQ(reopened->breakSpacing(), 5);
  for (int r = 0; r < original->numRows(); ++r) {
    EXPECT_EQ(reopened->rowHeight(r), original->rowHeight(r));
    for (int c = 0; c < original->numColumns(); ++c) {
      EXPECT_EQ(reopened->columnWidth(c), original->columnWidth(c));
      EXPECT_EQ(cellText(reopened, r, c), cellText(original, r, c));
      EXPECT_EQ(reopened->cellStyle(r, c), original->cellStyle(r, c));
      EXPECT_EQ(reopened->textHeight(r, c), original->textHeight(r, c));
      EXPECT_EQ(reopened->textStyle(r, c).handle(), original->textStyle(r, c).handle());
      EXPECT_EQ(reopened->alignment(r, c), original->alignment(r, c));
      EXPECT_EQ(reopened->textRotation(r, c), original->textRotation(r, c));
      // Both arrays start at -1, so they hold defined values to compare even where a cell is not
      // merged and the range may be left unwritten.
      int a[4] = {-1, -1, -1, -1}, b[4] = {-1, -1, -1, -1};
      EXPECT_EQ(reopened->isMergedCell(r, c, &a[0], &a[1], &a[2], &a[3]),
                original->isMergedCell(r, c, &b[0], &b[1], &b[2], &b[3]));
      EXPECT_EQ(std::vector<int>(a, a + 4), std::vector<int>(b, b + 4));
    }
  }
  original->close();
  reopened->close();

  AcDbTableStyle* style = nullptr;
  AcDbObjectId styleId;
  ASSERT_EQ(back.getAcDbObjectId(styleId, false, mStyleId.handle()), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(style, styleId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(style->cellStyles(), (std::vector<std::u16string>{u"_TITLE", u"_HEADER", u"_DATA"}));
  EXPECT_DOUBLE_EQ(style->textHeight(u"_TITLE"), 3.5);
  style->close();
}

// Writes some settings by cell style name and reads them back by row type: the alignment set for
// _DATA is asked for as kDataRow. Both ways must lead to the same stored value.
TEST_F(HostTableFixture, TableStyleFieldsSurviveSaveAndReopen) {
  {
    AcDbTableStyle* style = nullptr;
    ASSERT_EQ(acdbOpenObject(style, mStyleId, AcDb::kForWrite), Acad::eOk);
    style->setDescription(u"Ведомости");
    style->setTextHeight(5, AcDb::kTitleRow);
    style->setAlignment(AcDb::kTopRight, u"_DATA");
    style->setMargin(AcDb::kCellMarginBottom, 0.25, u"_HEADER");
    style->setTextStyle(mDb.textstyle(), u"_DATA");
    ASSERT_EQ(style->createCellStyle(u"Итог"), Acad::eOk);
    // A repeated name is refused, and the first style of that name stays: it is the last in the
    // list after reopening.
    EXPECT_EQ(style->createCellStyle(u"Итог"), Acad::eDuplicateKey);
    style->close();
  }
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(mDb.writeToBuffer(bytes), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId styleId;
  ASSERT_EQ(back.getAcDbObjectId(styleId, false, mStyleId.handle()), Acad::eOk);
  AcDbTableStyle* style = nullptr;
  ASSERT_EQ(acdbOpenObject(style, styleId, AcDb::kForRead), Acad::eOk);
  // The description is handed over as an allocated string that the caller frees.
  ACHAR* description = style->description();
  EXPECT_EQ(std::u16string(description), u"Ведомости");
  std::free(description);
  EXPECT_EQ(style->textHeight(AcDb::kTitleRow), 5);
  EXPECT_EQ(style->alignment(AcDb::kDataRow), AcDb::kTopRight);
  EXPECT_EQ(style->margin(AcDb::kCellMarginBottom, u"_HEADER"), 0.25);
  EXPECT_EQ(style->textStyle(u"_DATA").handle(), mDb.textstyle().handle());
  EXPECT_EQ(style->cellStyles().back(), u"Итог");
  style->close();
}

// Text positions worked by hand, each text as wide as the font measures it (rvtestfont.h); a
// middle-centred text's box is centred in its cell, a middle-left one starts one margin in; the text
// starts at its box's lower left.
TEST_F(HostTableFixture, ThePictureShowsTheGridAndTheTextsInTheirCells) {
  RvGiDisplayList list;
  EXPECT_EQ(drawn(list, RvGiPrimitive::kPolyline).size(), 20u) << "1 title + 4 header + 4 + 3 + 4 + 4 data boxes";
  struct Case {
    std::u16string text;
    double x, y, height;
  };
  // Rows are measured down from y = 100. The title is 3.5 high in a row of 12, which leaves 4.25
  // above it and puts its start at 92.25. "A" is centred over both merged rows, 12 high from y =
  // 80, so it leaves 4.75 and starts at 72.75. "12.5" begins in column 2 at x = 50 plus the margin
  // of 1.
  const Case cases[] = {
      {u"Ведомость", (100 - rvTestFontWidth(u"Ведомость", 3.5)) / 2, 100 - 4.25 - 3.5, 3.5},
      {u"Имя", 20 + (30 - rvTestFontWidth(u"Имя", 2.5)) / 2, 100 - 12 - 2.75 - 2.5, 2.5},
      {u"A", (20 - rvTestFontWidth(u"A", 2.5)) / 2, 100 - 20 - 4.75 - 2.5, 2.5},
      {u"12.5", 50 + 1, 100 - 32 - 1.75 - 2.5, 2.5},
      {u"x", 20 + (30 - rvTestFontWidth(u"x", 2.0)) / 2, 100 - 38 - 2 - 2.0, 2.0},
  };
  for (const Case& c : cases) {
    const RvGiPrimitive* text = textPrimitive(list, c.text);
    ASSERT_NE(text, nullptr);
    EXPECT_NEAR(text->position.x, c.x, kTableTol);
    EXPECT_NEAR(text->position.y, c.y, kTableTol);
    EXPECT_DOUBLE_EQ(text->height, c.height);
  }
  RvGiDisplayList once;
  ASSERT_EQ(rvgiDrawModelSpace(&mDb, once), Acad::eOk);
  const std::string svg = rvgiToSvg(once);
  EXPECT_NE(svg.find("Ведомость"), std::string::npos);
  // The angle brackets make the header match only as the whole content of an element.
  EXPECT_NE(svg.find(">Длина<"), std::string::npos);
  size_t lines = 0;
  // Each search starts one character past the last hit, so every polyline is counted once and the
  // loop ends.
  for (size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) ++lines;
  EXPECT_EQ(lines, 20u);
}

// With a break height of 30 the first part holds rows 0 to 2, which is 26 high; row 3 would make
// it 32. The second part starts again at the table's top, at x = 100 + 5 = 105.
TEST_F(HostTableFixture, ABrokenTableDrawsAsItsPartsSideBySide) {
  {
    AcDbTable* table = nullptr;
    ASSERT_EQ(acdbOpenObject(table, mTableId, AcDb::kForWrite), Acad::eOk);
    table->enableBreak(true);
    table->setBreakHeight(30);
    table->setBreakSpacing(5);
    EXPECT_EQ(table->partFirstRows(), (std::vector<int>{0, 3})) << "12 + 8 + 6 fit in 30, one more row does not";
    table->close();
  }
  RvGiDisplayList list;
  const auto boxes = drawn(list, RvGiPrimitive::kPolyline);
  // One box more than the unbroken table draws, because the merged cell is cut by the break and
  // gets a box in each part.
  ASSERT_EQ(boxes.size(), 21u) << "9 boxes in the first part, 12 in the second";
  // The merged A shows its first row in the first part and its second row at the top of the second.
  EXPECT_EQ(boxes[5]->points[0], AcGePoint3d(0, 80, 0));
  // Title and headers take boxes 0 to 4, so box 5 is the first data cell. Only its 6 units in this
  // part are drawn, from 80 to 74; box 9 opens the second part.
  EXPECT_EQ(boxes[5]->points[2], AcGePoint3d(20, 74, 0));
  EXPECT_EQ(boxes[9]->points[0], AcGePoint3d(105, 100, 0));
  EXPECT_EQ(boxes[9]->points[2], AcGePoint3d(125, 94, 0));
  const RvGiPrimitive* last = textPrimitive(list, u"12.5");
  ASSERT_NE(last, nullptr);
  // Row 4 is the second row of the second part, so its top is at 94. The text starts at 105 + 50 +
  // 1 = 156 across and 94 - 1.75 - 2.5 = 89.75 up.
  EXPECT_NEAR(last->position.x, 105 + 50 + 1, kTableTol);
  EXPECT_NEAR(last->position.y, 100 - 6 - 1.75 - 2.5, kTableTol);
}

// The centre of scaling is the table's own position, so the position must stay put while widths,
// heights and text sizes double.
TEST_F(HostTableFixture, ScalingAboutThePositionScalesTheGrid) {
  AcDbTable* table = nullptr;
  ASSERT_EQ(acdbOpenObject(table, mTableId, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(table->transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d(0, 100, 0))), Acad::eOk);
  EXPECT_EQ(table->position(), AcGePoint3d(0, 100, 0));
  EXPECT_DOUBLE_EQ(table->width(), 200);
  EXPECT_DOUBLE_EQ(table->height(), 88);
  EXPECT_DOUBLE_EQ(table->textHeight(5, 1), 4.0);
  // Texts that take their height from the cell style grow with the grid too: 2.5 and 3.5 doubled.
  EXPECT_DOUBLE_EQ(table->textHeight(4, 2), 5.0);
  EXPECT_DOUBLE_EQ(table->textHeight(0, 0), 7.0);
  table->close();
}

TEST_F(HostTableFixture, DamagedTableAndStyleFieldsAreRefused) {
  // The answers are dropped: what counts is that asking every cell for its merge, and the table
  // for its parts, makes it work through its rows, columns and merges.
  auto askTable = [](AcDbTable& t) {
    for (int r = 0; r < t.numRows(); ++r)
      for (int c = 0; c < t.numColumns(); ++c) t.isMergedCell(r, c);
    t.partFirstRows();
  };
  rvCheckDamagedFields<AcDbTable>(mTableId, askTable);
  rvCheckDamagedFields<AcDbTableStyle>(mStyleId, [](AcDbTableStyle& s) { s.cellStyles(); });
}

}  // namespace
