// Building host tables from a table document: rows composed by the columns, sorting, filtering,
// splitting and placing, widths and heights, rebuilding, the link back to the document, failures that
// keep the old tables, saving and the picture of a split table.
#include <unistd.h>

#include <filesystem>
#include <map>

#include "TablesTestObjects.h"
#include "acutads.h"
#include "dbtable.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvobServices.h"
#include "rvstTree.h"
#include "rvtestfont.h"

namespace {
// For positions and widths that are sums or products of floating values; plain stored sizes are
// compared with EXPECT_DOUBLE_EQ instead.
constexpr double kBuildTol = 1e-9;

// Every test starts from a style with two columns, whose contents <[A]> and <[B]> take the first
// and the second text of an item. The usual path is makeTable, editTable or editStyle, build, and
// then a look at the host tables through hostTables, cells or column.
class TableBuild : public TablesTest {
protected:
  void SetUp() override {
    TablesTest::SetUp();
    ASSERT_EQ(rvdbStandardTableStyle(&db, hostStyle), Acad::eOk);
    auto* style = new RvDbTableStyle();
    style->setAcadTableStyle(hostStyle);
    // Width 0.0 leaves the column to be measured from its texts; a positive width is taken as it
    // is.
    style->append(new RvRsTableStyleColumn(u"Н", u"<[A]>", false, 0.0));
    style->append(new RvRsTableStyleColumn(u"Знач", u"<[B]>", false, 0.0));
    styleId = addObject(db, style);
  }
  void TearDown() override {
    // The split test leaves the output scale at 2, so it is set back while the drawing still
    // exists.
    rvobSetOutputScale(1.0, &db);
    TablesTest::TearDown();
  }
  // The style open for write while `edit` changes it.
  template <class F>
  void editStyle(F edit) {
    Opened<RvDbTableStyle> style(styleId, AcDb::kForWrite);
    edit(style.object);
  }
  // Each inner vector is one item, with its texts in the order of the columns.
  AcDbObjectId makeTable(const std::vector<std::vector<CString>>& items) {
    auto* table = new RvTestTableData();
    table->items = items;
    table->setStyleId(styleId);
    return appendEntity(db, table);
  }
  template <class F>
  void editTable(const AcDbObjectId& id, F edit) {
    Opened<RvTestTableData> table(id, AcDb::kForWrite);
    edit(table.object);
  }
  // The table is open for write during the build, so a test must have ended its own open of the
  // same table before it calls this.
  bool build(const AcDbObjectId& id) {
    Opened<RvTestTableData> table(id, AcDb::kForWrite);
    const bool rebuild = true;
    return table->createAcadTable(rebuild);
  }
  // Gives the ids in the order of the parts, so index 0 is the table with the title. A rebuild
  // makes new host tables, so ids taken before it must be read again.
  AcDbObjectIdArray hostTables(const AcDbObjectId& id) {
    Opened<RvTestTableData> table(id);
    return table->acadTableIdArray();
  }
  std::vector<std::vector<std::u16string>> cells(const AcDbObjectId& hostId) {
    Opened<AcDbTable> table(hostId);
    std::vector<std::vector<std::u16string>> out(table->numRows());
    for (int r = 0; r < table->numRows(); ++r) {
      for (int c = 0; c < table->numColumns(); ++c) {
        // The text is allocated for the caller and has to be released after it is copied; a null
        // text counts as an empty cell.
        ACHAR* text = table->textString(r, c);
        out[r].push_back(text ? text : u"");
        acutDelString(text);
      }
    }
    return out;
  }
  // The data column texts (column 0) of the data rows from row `first`.
  std::vector<std::u16string> column(const AcDbObjectId& hostId, int first, int index = 0) {
    std::vector<std::u16string> out;
    const auto all = cells(hostId);
    // With title and header shown the data begins at row 2, which is why the tests mostly pass 2.
    // A start past the last row gives an empty result.
    for (size_t r = first; r < all.size(); ++r) out.push_back(all[r][index]);
    return out;
  }
  AcGePoint3d positionOf(const AcDbObjectId& hostId) {
    Opened<AcDbTable> table(hostId);
    return table->position();
  }
  // Gives the items {1, x}, {2, x} and so on up to `count`, so the first column tells which items
  // ended up in which table.
  static std::vector<std::vector<CString>> numbered(int count) {
    std::vector<std::vector<CString>> items;
    for (int i = 0; i < count; ++i) {
      CString text;
      text.Format(u"%d", i + 1);
      items.push_back({text, u"x"});
    }
    return items;
  }

  AcDbObjectId hostStyle;
  AcDbObjectId styleId;
};
}  // namespace

TEST_F(TableBuild, TenItemsInTablesOfFiveMakeTwoTablesSideBySide) {
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    ASSERT_TRUE(rvobSetOutputScale(scale, &db));
    const AcDbObjectId id = makeTable(numbered(10));
    // No row limit is set, so this also checks the default of five data rows in a table.
    editTable(id, [](RvTestTableData* t) {
      t->setUseSplit(true);
      t->setPosition(AcGePoint3d(10, 20, 0));
    });
    ASSERT_TRUE(build(id));
    const AcDbObjectIdArray tables = hostTables(id);
    ASSERT_EQ(tables.length(), 2);
    double w0 = 0;
    {
      Opened<AcDbTable> first(tables[0]);
      w0 = first->width();
      EXPECT_EQ(first->numRows(), 7) << "title, header and five data rows";
    }
    EXPECT_TRUE(positionOf(tables[0]).isEqualTo(AcGePoint3d(10, 20, 0)));
    // The second table starts after the width of the first plus a gap that grows with the output
    // scale: 10 + w0 + 30 at scale 1 and 10 + w0 + 60 at scale 2. The width is read from the built
    // table, as it depends on the font.
    EXPECT_NEAR(positionOf(tables[1]).x, 10 + w0 + 30 * scale, kBuildTol);
    EXPECT_NEAR(positionOf(tables[1]).y, 20, kBuildTol);
    EXPECT_EQ(column(tables[1], 2), (std::vector<std::u16string>{u"6", u"7", u"8", u"9", u"10"}));
    Opened<RvTestTableData> table(id);
    EXPECT_FALSE(table->isNeedUpdate());
  }
}

TEST_F(TableBuild, SevenTablesGoThreeToALineAndThreeToAColumn) {
  editStyle([](RvDbTableStyle* s) { s->setSplitRepeatTitle(false); });
  // Heights worked by hand: the first table has title 10, header 10 and one data row 8; the others
  // no title.
  const double g = 30, h0 = 28, h1 = 18;
  for (int direction : {0, 1}) {
    SCOPED_TRACE(direction);
    const AcDbObjectId id = makeTable(numbered(7));
    editTable(id, [direction](RvTestTableData* t) {
      t->setUseSplit(true);
      // One data row in each table turns the seven items into seven tables, enough to fill two
      // lines or columns of three and begin a third.
      t->setMaxRowsInTable(1);
      t->setSplitDirection(static_cast<RvSt::TableSplitDirectionType>(direction));
    });
    ASSERT_TRUE(build(id));
    const AcDbObjectIdArray tables = hostTables(id);
    ASSERT_EQ(tables.length(), 7);
    double w0 = 0;
    {
      Opened<AcDbTable> first(tables[0]);
      w0 = first->width();
      EXPECT_DOUBLE_EQ(first->height(), h0);
    }
    {
      Opened<AcDbTable> second(tables[1]);
      EXPECT_DOUBLE_EQ(second->height(), h1);
    }
    EXPECT_EQ(cells(tables[0])[0][0], u"Ведомость");
    EXPECT_EQ(cells(tables[1])[0][1], u"Знач") << "later tables start with the header";
    // Table i stands in line i / 3 at place i % 3, and direction 1 swaps the two. Going down costs
    // the gap plus the height of the table above: 30 + 28 = 58 below the first table, then 30 + 18
    // = 48 more. So table 6 lies at y = -106 for direction 0, as table 2 does for direction 1.
    std::map<int, AcGePoint2d> expected;
    if (direction == 0) {
      expected = {{1, {g + w0, 0}}, {3, {0, -(g + h0)}}, {4, {g + w0, -(g + h0)}}, {6, {0, -(g + h0) - (g + h1)}}};
    } else {
      expected = {{1, {0, -(g + h0)}}, {2, {0, -(g + h0) - (g + h1)}}, {3, {g + w0, 0}}, {6, {2 * (g + w0), 0}}};
    }
    for (const auto& [index, point] : expected) {
      SCOPED_TRACE(index);
      EXPECT_NEAR(positionOf(tables[index]).x, point.x, kBuildTol);
      EXPECT_NEAR(positionOf(tables[index]).y, point.y, kBuildTol);
    }
  }
}

TEST_F(TableBuild, SortingIsNumericOnlyWhenTheWholeColumnReadsAsNumbers) {
  editStyle([](RvDbTableStyle* s) {
    s->setCanBeSorted(true);
    s->setSortData(true);
  });
  struct Case {
    std::vector<std::vector<CString>> items;
    std::vector<std::u16string> keys, marks;
  };
  // In the first case all keys are numbers, so 9 comes before 9.5 and 10. In the second the one
  // "x" turns the whole column into texts, and "10" comes before "9". In the third, exchanging the
  // first row with the smallest gives third, second, first.
  const Case cases[] = {
      {{{u"10", u"a"}, {u"9", u"b"}, {u"9.5", u"c"}}, {u"9", u"9.5", u"10"}, {u"b", u"c", u"a"}},
      {{{u"10", u"a"}, {u"9", u"b"}, {u"x", u"c"}}, {u"10", u"9", u"x"}, {u"a", u"b", u"c"}},
      // Equal keys are never swapped with each other; the exchange moves the first B behind the second.
      {{{u"B", u"first"}, {u"B", u"second"}, {u"A", u"third"}}, {u"A", u"B", u"B"}, {u"third", u"second", u"first"}},
  };
  for (const Case& c : cases) {
    const AcDbObjectId id = makeTable(c.items);
    ASSERT_TRUE(build(id));
    const AcDbObjectId host = hostTables(id)[0];
    EXPECT_EQ(column(host, 2, 0), c.keys);
    // The second column shows that rows move as a whole, and it is the only way to tell the two
    // equal keys B apart.
    EXPECT_EQ(column(host, 2, 1), c.marks);
  }
}

TEST_F(TableBuild, FiltersCompareNumbersWhereverBothSidesAreNumbers) {
  struct Case {
    RvSt::TableDataFilterType type;
    CString value;
    bool extra;
    bool withAnd;
    std::vector<std::u16string> kept;
  };
  const std::vector<std::vector<CString>> items = {{u"10", u"a"},   {u"6", u"b"},   {u"3", u"a"},
                                                   {u"word", u"b"}, {u"cab", u"a"}, {u"AB", u"b"}};
  // For "greater than 5", 10 and 6 pass as numbers and 3 fails, while the words pass as texts
  // because letters come after digits. "Contains ab" respects letter case and so drops "AB". With
  // both filters joined by and, 6 falls out because its second column is "b".
  const Case cases[] = {
      // One word in the column does not turn the others into texts: 10 > 5 stays.
      {RvSt::kFilterGreater, u"5", false, true, {u"10", u"6", u"word", u"cab", u"AB"}},
      {RvSt::kFilterContains, u"ab", false, true, {u"cab"}},
      {RvSt::kFilterLessOrEqual, u"6", true, true, {u"3"}},
      // Either: at most 6, or "a" in the second column (texts above "6" in code order fail the first).
      {RvSt::kFilterLessOrEqual, u"6", true, false, {u"10", u"6", u"3", u"cab"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CStringA(c.value).GetString());
    // All passes share one style, so every setting is written again each time. The extra filter is
    // always filled in, yet has no effect while `extra` is false: the first case keeps 6, whose
    // second column is not "a".
    editStyle([&c](RvDbTableStyle* s) {
      s->setFilterData(true);
      s->setFilterType(c.type);
      s->setFilterValue(c.value);
      s->setFilterDataExtra(c.extra);
      s->setApplyExtraFilterWithAnd(c.withAnd);
      s->setFilterColumnIndexExtra(1);
      s->setFilterTypeExtra(RvSt::kFilterEqual);
      s->setFilterValueExtra(u"a");
    });
    const AcDbObjectId id = makeTable(items);
    ASSERT_TRUE(build(id));
    EXPECT_EQ(column(hostTables(id)[0], 2), c.kept);
  }
}

TEST_F(TableBuild, WidthsAreFixedOrTheWidestTextWithMarginsAndHeightsComeFromTheStyle) {
  // Far wider than its one-digit texts, so the check below can tell a fixed width from a measured
  // one.
  editStyle([](RvDbTableStyle* s) { s->at(0)->setWidth(40.0); });
  const AcDbObjectId id = makeTable({{u"1", u"9.5"}, {u"2", u"12345"}});
  ASSERT_TRUE(build(id));
  Opened<AcDbTable> table(hostTables(id)[0]);
  EXPECT_DOUBLE_EQ(table->columnWidth(0), 40.0);
  // The widest text of column 1 is the data text "12345" at the data height 2.5 (wider than the header
  // "Знач"); margins of the standard style are 1.
  EXPECT_NEAR(table->columnWidth(1), rvTestFontWidth(u"12345", 2.5) * 1.1 + 2 * 1.0, kBuildTol);
  EXPECT_DOUBLE_EQ(table->rowHeight(0), 10.0);
  EXPECT_DOUBLE_EQ(table->rowHeight(1), 10.0);
  EXPECT_DOUBLE_EQ(table->rowHeight(2), 8.0);
  EXPECT_EQ(table->cellStyle(0, 0), u"_TITLE");
  EXPECT_EQ(table->cellStyle(1, 1), u"_HEADER");
  EXPECT_EQ(table->cellStyle(3, 1), u"_DATA");
  EXPECT_EQ(table->alignment(3, 1), AcDb::kMiddleCenter);
  EXPECT_TRUE(table->isMergedCell(0, 1));
}

TEST_F(TableBuild, ARebuildKeepsAMovedTableAndEachTableLinksBack) {
  const AcDbObjectId id = makeTable(numbered(3));
  ASSERT_TRUE(build(id));
  const AcDbObjectId first = hostTables(id)[0];
  {
    Opened<AcDbTable> table(first, AcDb::kForWrite);
    // Only the host table is moved and nothing is set on the document, so the rebuild has to take
    // (100, 50) over from the table that it replaces.
    table->setPosition(AcGePoint3d(100, 50, 0));
  }
  ASSERT_TRUE(build(id));
  const AcDbObjectIdArray tables = hostTables(id);
  ASSERT_EQ(tables.length(), 1);
  EXPECT_NE(tables[0], first);
  EXPECT_TRUE(positionOf(tables[0]).isEqualTo(AcGePoint3d(100, 50, 0)));
  // A plain open refuses an erased object, so the refusal is the wanted result and leaves nothing
  // to close.
  AcDbObject* old = nullptr;
  EXPECT_NE(acdbOpenObject(old, first, AcDb::kForRead), Acad::eOk) << "the old table is erased";
  // The link is stored on the host table and leads back to its document; the rebuilt table must
  // carry it as well.
  AcDbObjectIdArray linked;
  ASSERT_TRUE(rvstLabelGetConnectedIdArray(RvDbTableData::kConnectionAppName, tables[0], linked));
  EXPECT_EQ(linked, AcDbObjectIdArray{id});
}

TEST_F(TableBuild, AFailedBuildKeepsTheOldTables) {
  const AcDbObjectId id = makeTable(numbered(3));
  ASSERT_TRUE(build(id));
  const AcDbObjectIdArray before = hostTables(id);
  // Without items a table would still have its title and header rows, so both must be hidden as
  // well to leave no row and make the build fail.
  editStyle([](RvDbTableStyle* s) {
    s->setTitleVisible(false);
    s->setHeaderVisible(false);
  });
  editTable(id, [](RvTestTableData* t) {
    t->items.clear();
    // Set by hand so that the check at the end means something: a successful build clears this
    // flag, a failed one must leave it.
    t->setNeedUpdate(true);
  });
  EXPECT_FALSE(build(id)) << "no row at all";
  EXPECT_EQ(hostTables(id), before);
  Opened<AcDbTable> kept(before[0]);
  EXPECT_FALSE(kept->isErased());
  Opened<RvTestTableData> table(id);
  EXPECT_TRUE(table->isNeedUpdate());
  // Creations started and finished are counted by the test table; equal counts show that the
  // failed build also finished what it had started.
  EXPECT_EQ(table->starts, table->finishes);
}

// However a build ends, the creation it started is finished, and the style's feature data lets go of the
// table: after the build it answers as unconnected, never from the table built.
TEST_F(TableBuild, EveryEndOfABuildFinishesItsCreationAndTheStyleLetsGoOfTheTable) {
  const AcDbObjectId id = makeTable(numbered(3));
  ASSERT_TRUE(build(id));
  {
    Opened<RvDbTableStyle> style(styleId);
    EXPECT_FALSE(style->featureData().featureGetValueFunc());
    COleVariant value;
    // An unconnected feature data answers 0, whereas a connected one answers 1 even when it leaves
    // the value alone, as the title test below shows.
    EXPECT_EQ(style->featureData().getValue(u"A", value, nullptr), 0);
  }
  // A style without columns: refused after the creation started.
  editStyle([](RvDbTableStyle* s) { s->removeAll(); });
  EXPECT_FALSE(build(id));
  Opened<RvTestTableData> table(id);
  // One start from the successful build and one from the refused one, each with its finish.
  EXPECT_EQ(table->starts, 2);
  EXPECT_EQ(table->finishes, 2);
}

// The title's values answer for the table and style of a composition only while it composes: connected
// outside one they leave the value as it was.
TEST_F(TableBuild, TheTitlesValuesAnswerOnlyWhileATitleIsComposed) {
  const AcDbObjectId id = makeTable(numbered(1));
  editTable(id, [](RvTestTableData* t) { t->setName(u"Ведомость 1"); });
  editStyle([](RvDbTableStyle* s) { s->setTitleTextContent(u"Итоги <[Название ведомости]>"); });
  RvStFeatureData data;
  RvDbTableData::connectToTitleData(data);
  // A number serves as the starting value because a name written into it would change the
  // variant's type, and the check of vt would notice.
  COleVariant untouched(7.0);
  EXPECT_EQ(data.getValue(u"Название ведомости", untouched, nullptr), 1);
  EXPECT_EQ(untouched.vt, VT_R8);
  Opened<RvTestTableData> table(id);
  Opened<RvDbTableStyle> style(styleId);
  const CString title = style->titleTextValue(table.object);
  // The fixed part of the title is five letters and a space, hence the six characters; the
  // replaced name must follow somewhere after it.
  EXPECT_EQ(title.Left(6), CString(u"Итоги "));
  EXPECT_NE(title.Find(u"Ведомость 1"), -1) << title.ToUtf8();
  // The same question again after a composition: the table and style used for the title must no
  // longer answer.
  COleVariant after(7.0);
  EXPECT_EQ(data.getValue(u"Название ведомости", after, nullptr), 1);
  EXPECT_EQ(after.vt, VT_R8);
}

TEST_F(TableBuild, RefusalsAndEmptyTables) {
  const AcDbObjectId refused = makeTable(numbered(2));
  // The test table turns the creation down itself; the build must then answer false and leave no
  // host table behind.
  editTable(refused, [](RvTestTableData* t) { t->refuse = true; });
  EXPECT_FALSE(build(refused));
  EXPECT_TRUE(hostTables(refused).isEmpty());
  // Everything filtered out: the head rows alone.
  editStyle([](RvDbTableStyle* s) {
    s->setFilterData(true);
    // The items read 1 and 2, so none of them passes this filter. That is no failure: the build
    // succeeds with title and header, two rows in all.
    s->setFilterValue(u"none");
  });
  const AcDbObjectId empty = makeTable(numbered(2));
  ASSERT_TRUE(build(empty));
  EXPECT_EQ(cells(hostTables(empty)[0]).size(), 2u);
}

TEST_F(TableBuild, AShiftedColumnSitsBetweenItemsAndNeverSplits) {
  editStyle([](RvDbTableStyle* s) {
    // The style has to allow shifting before the mark on the column counts.
    s->setCanBeShifted(true);
    s->at(1)->setIsShifted(true);
  });
  const AcDbObjectId id = makeTable({{u"1", u"a"}, {u"2", u"b"}, {u"3", u"c"}});
  editTable(id, [](RvTestTableData* t) {
    // A limit of one row would otherwise split the three items into several tables; the single
    // table checked below shows that shifting takes precedence.
    t->setUseSplit(true);
    t->setMaxRowsInTable(1);
  });
  ASSERT_TRUE(build(id));
  ASSERT_EQ(hostTables(id).length(), 1);
  const AcDbObjectId host = hostTables(id)[0];
  // Three items take six rows. The plain column has its text in the upper row of each pair, the
  // shifted one in the lower row, between its item and the next. No item follows the third, so its
  // "c" is not written and the last row stays empty.
  EXPECT_EQ(column(host, 2, 0), (std::vector<std::u16string>{u"1", u"", u"2", u"", u"3", u""}));
  EXPECT_EQ(column(host, 2, 1), (std::vector<std::u16string>{u"", u"a", u"", u"b", u"", u""}));
  Opened<AcDbTable> table(host);
  // The cell of the plain column is merged over the two rows of its item, each of them 8 / 2 = 4
  // high.
  EXPECT_TRUE(table->isMergedCell(2, 0));
  EXPECT_DOUBLE_EQ(table->rowHeight(2), 4.0) << "data row height 8 over two rows";
}

TEST_F(TableBuild, SaveAndReopenKeepTheTablesAndThePictureShowsBothParts) {
  const AcDbObjectId id = makeTable(numbered(4));
  editTable(id, [](RvTestTableData* t) {
    t->setUseSplit(true);
    t->setMaxRowsInTable(2);
    t->setName(u"Точки");
  });
  ASSERT_TRUE(build(id));
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  const std::string svg = rvgiToSvg(list);
  // Items 1 and 2 are in the first table, 3 and 4 in the second, so finding all four shows that
  // both parts were drawn.
  for (const char* text : {">1<", ">2<", ">3<", ">4<", ">Ведомость<"}) EXPECT_NE(svg.find(text), std::string::npos);

  // The process id in the name keeps test runs at the same time from writing to one file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("rv_tables_split_" + std::to_string(::getpid()) + ".dwg");
  ASSERT_EQ(db.saveAs(file.u16string().c_str()), Acad::eOk);
  // Reading a drawing file needs a database made without the default drawing, which is what the
  // first argument says; the second leaves it without a document.
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(file.u16string().c_str()), Acad::eOk);
  std::filesystem::remove(file);
  AcDbObjectId reopenedId;
  // Object ids hold only within one loaded database, while handles are saved with the drawing, so
  // the document is found again by its handle.
  ASSERT_EQ(reopened.getAcDbObjectId(reopenedId, false, id.handle()), Acad::eOk);
  Opened<RvTestTableData> table(reopenedId);
  ASSERT_EQ(table->acadTableIdArray().length(), 2);
  EXPECT_TRUE(table->useSplit());
  EXPECT_EQ(table->maxRowsInTable(), 2);
  EXPECT_EQ(table->name(), CString(u"Точки"));
  AcDbObjectIdArray linked;
  ASSERT_TRUE(rvstLabelGetConnectedIdArray(RvDbTableData::kConnectionAppName, table->acadTableIdArray()[1], linked));
  // The link must lead to the id in the reopened drawing, not to the id from before saving.
  EXPECT_EQ(linked, AcDbObjectIdArray{reopenedId});
  EXPECT_EQ(column(table->acadTableIdArray()[1], 2), (std::vector<std::u16string>{u"3", u"4"}));
}

TEST_F(TableBuild, ErasingTheDocumentErasesItsTablesAndUndoingTheEraseBringsThemBack) {
  const AcDbObjectId id = makeTable(numbered(4));
  editTable(id, [](RvTestTableData* t) {
    t->setUseSplit(true);
    t->setMaxRowsInTable(2);
  });
  ASSERT_TRUE(build(id));
  const AcDbObjectIdArray tables = hostTables(id);
  ASSERT_EQ(tables.length(), 2);
  // Counts over the ids taken before the erase. The tables are opened with erased ones allowed, as
  // they could not be looked at otherwise.
  auto erasedCount = [&tables]() {
    int erased = 0;
    for (int i = 0; i < tables.length(); ++i) {
      Opened<AcDbTable> table(tables[i], AcDb::kForRead, true);
      erased += table->isErased() ? 1 : 0;
    }
    return erased;
  };
  {
    Opened<RvTestTableData> table(id, AcDb::kForWrite);
    ASSERT_EQ(table->erase(), Acad::eOk);
  }
  EXPECT_EQ(erasedCount(), 2);
  {
    Opened<RvTestTableData> table(id, AcDb::kForWrite, true);
    // Only the document's erase is undone here; the two host tables must come back with it.
    ASSERT_EQ(table->erase(false), Acad::eOk);
  }
  EXPECT_EQ(erasedCount(), 0);
  Opened<RvDbTableStyle> style(styleId);
  AcDbObjectIdArray users;
  style->referenceEntityGetArray(users);
  // Exactly one entry is expected: the erase and its undoing must neither lose the table nor list
  // it twice.
  EXPECT_EQ(users, AcDbObjectIdArray{id}) << "the style knows the table again";
}

TEST_F(TableBuild, AChangedStyleRebuildsTheTablesThatUseIt) {
  const AcDbObjectId id = makeTable(numbered(2));
  ASSERT_TRUE(build(id));
  {
    // What the module's database reactor does for an appended styled entity.
    Opened<RvTestTableData> table(id);
    // No reactor is attached in this test, so the table is entered among the users of the style by
    // hand; referenceUpdate finds the tables to rebuild through that list.
    ASSERT_TRUE(table->appendStyleReferences());
  }
  editStyle([](RvDbTableStyle* s) { s->setTitleTextContent(u"Новая"); });
  {
    Opened<RvDbTableStyle> style(styleId);
    style->referenceUpdate();
  }
  // The ids are fetched again because the rebuild has replaced the host table from the first
  // build.
  EXPECT_EQ(cells(hostTables(id)[0])[0][0], u"Новая");
}
