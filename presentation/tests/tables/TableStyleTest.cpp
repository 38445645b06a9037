// Table styles and their columns: defaults, the shift and sort exclusivity, columns and variants,
// cell composition with every empty-value mode, and filing of every field with damaged records.
#include "TablesTestObjects.h"
#include "rvdamage.h"
#include "dbtable.h"

namespace {
class TableStyle : public TablesTest {
protected:
  // A style in the drawing with one column of the template, the test table's values connected, item 0
  // current with the given values.
  CString compose(const CString& content, int mode, const std::vector<CString>& values) {
    auto* style = new RvDbTableStyle();
    const AcDbObjectId id = addObject(db, style);
    Opened<RvDbTableStyle> open(id, AcDb::kForWrite);
    auto* column = new RvRsTableStyleColumn(u"Заголовок", content, false, 0.0);
    open->append(column);
    open->at(0)->setEmptyValueMode(mode);
    RvTestTableData table;
    table.items = {values};
    // The order matters: the table's values are connected to the style, then the item is made
    // current, and only then can the column put that item's values into its template.
    table.connectToTableStyle(open.object);
    table.setCurrentItem(0);
    const CString text = open->at(0)->acadTextContents();
    // The style stays in the drawing, while the table ends with this function. The values it
    // connected are cleared before that, after the text has been taken.
    open->featureData().clearData();
    return text;
  }
};

// Sets the style away from its defaults so that a field lost in filing is noticed. The sort and
// filter indexes 2 to 5 lie beyond the two columns added at the end; they are here to be stored
// and read back, not to sort or filter by.
void fillEveryField(RvDbTableStyle* s, const AcDbObjectId& hostStyle) {
  s->setTitleVisible(false);
  s->setHeaderVisible(false);
  s->setHeaderNumberVisible(true);
  s->setAcadTableStyle(hostStyle);
  s->setTitleTextContent(u"Итоги <[Название ведомости]>");
  s->setEmptyCellText(u"нет");
  s->setUseDrawingScale(false);
  // Allowing sorting rules out shifting. The first column below is still created as shifted, so
  // the record holds a shift that the style does not let take effect.
  s->setCanBeSorted(true);
  s->setCanBeSortedExtra(true);
  // The five heights are all different, so two heights read back in the wrong order would not go
  // unnoticed.
  s->setTitleRowHeight(11);
  s->setUpperHeaderRowHeight(12);
  s->setHeaderRowHeight(13);
  s->setHeaderNumberRowHeight(14);
  s->setDataRowHeight(15);
  s->setSortData(true);
  s->setSortColumnIndex(2);
  s->setSortAscending(false);
  s->setSortDataExtra(true);
  s->setSortColumnIndexExtra(3);
  s->setSortAscendingExtra(false);
  s->setFilterData(true);
  s->setFilterColumnIndex(4);
  s->setFilterType(RvSt::kFilterContains);
  s->setFilterValue(u"ab");
  s->setFilterDataExtra(true);
  s->setApplyExtraFilterWithAnd(false);
  s->setFilterColumnIndexExtra(5);
  s->setFilterTypeExtra(RvSt::kFilterLess);
  s->setFilterValueExtra(u"7");
  s->setExcelStartRowShift(2);
  s->setExcelStartColumnShift(1);
  s->setExcelRowHeightScale(3.5);
  s->setSplitRepeatTitle(false);
  s->setSplitRepeatHeader(false);
  s->setSplitRepeatHeaderNumber(false);
  s->setCoordinateReference(2);
  s->setCoordinateUCSName(u"МСК");
  s->setMultiContent(true);
  // The variant names have to be in place before a column is added, because append() brings the
  // column's list of variants up to the number of names.
  s->arrayMultiContentName().Add(u"Первый");
  s->arrayMultiContentName().Add(u"Второй");
  auto* column = new RvRsTableStyleColumn(u"Длина", u"<[A]> м", true, 25.0);
  s->append(column);
  RvRsTableStyleColumn* c = s->at(0);
  c->setUpperHeaderText(u"Группа");
  c->setVerticalHeaderText(true);
  c->setTextJustificationMode(2);
  c->setEmptyValueMode(3);
  // Index 1 exists only because append() widened the list to the two variants named above.
  c->arrayMultiContentValue()[1] = u"<[B]>";
  s->append(new RvRsTableStyleColumn(u"Имя", u"<[B]>", false, 0.0));
}

// The sizes are checked with ASSERT because the loops after them index both sides by the first
// one's size. A failed ASSERT leaves this helper only; the calling test goes on.
void expectSameStyle(RvDbTableStyle* a, RvDbTableStyle* b) {
  EXPECT_EQ(a->isTitleVisible(), b->isTitleVisible());
  EXPECT_EQ(a->isHeaderVisible(), b->isHeaderVisible());
  EXPECT_EQ(a->isHeaderNumberVisible(), b->isHeaderNumberVisible());
  EXPECT_EQ(a->acadTableStyleId(), b->acadTableStyleId());
  EXPECT_EQ(a->titleTextContent(), b->titleTextContent());
  EXPECT_EQ(a->emptyCellText(), b->emptyCellText());
  EXPECT_EQ(a->useDrawingScale(), b->useDrawingScale());
  EXPECT_EQ(a->canBeShifted(), b->canBeShifted());
  EXPECT_EQ(a->canBeSorted(), b->canBeSorted());
  EXPECT_EQ(a->canBeSortedExtra(), b->canBeSortedExtra());
  EXPECT_EQ(a->titleRowHeight(), b->titleRowHeight());
  EXPECT_EQ(a->upperHeaderRowHeight(), b->upperHeaderRowHeight());
  EXPECT_EQ(a->headerRowHeight(), b->headerRowHeight());
  EXPECT_EQ(a->headerNumberRowHeight(), b->headerNumberRowHeight());
  EXPECT_EQ(a->dataRowHeight(), b->dataRowHeight());
  EXPECT_EQ(a->sortData(), b->sortData());
  EXPECT_EQ(a->sortColumnIndex(), b->sortColumnIndex());
  EXPECT_EQ(a->isSortAscending(), b->isSortAscending());
  EXPECT_EQ(a->sortDataExtra(), b->sortDataExtra());
  EXPECT_EQ(a->sortColumnIndexExtra(), b->sortColumnIndexExtra());
  EXPECT_EQ(a->isSortAscendingExtra(), b->isSortAscendingExtra());
  EXPECT_EQ(a->excelStartRowShift(), b->excelStartRowShift());
  EXPECT_EQ(a->excelStartColumnShift(), b->excelStartColumnShift());
  EXPECT_EQ(a->excelRowHeightScale(), b->excelRowHeightScale());
  EXPECT_EQ(a->isSplitRepeatTitle(), b->isSplitRepeatTitle());
  EXPECT_EQ(a->isSplitRepeatHeader(), b->isSplitRepeatHeader());
  EXPECT_EQ(a->isSplitRepeatHeaderNumber(), b->isSplitRepeatHeaderNumber());
  EXPECT_EQ(a->coordinateReference(), b->coordinateReference());
  EXPECT_EQ(a->coordinateUCSName(), b->coordinateUCSName());
  EXPECT_EQ(a->isMultiContent(), b->isMultiContent());
  ASSERT_EQ(a->arrayMultiContentName().GetSize(), b->arrayMultiContentName().GetSize());
  for (int i = 0; i < a->arrayMultiContentName().GetSize(); ++i) {
    EXPECT_EQ(a->arrayMultiContentName()[i], b->arrayMultiContentName()[i]);
  }
  ASSERT_EQ(a->count(), b->count());
  for (int i = 0; i < a->count(); ++i) {
    RvRsTableStyleColumn* x = a->at(i);
    RvRsTableStyleColumn* y = b->at(i);
    EXPECT_EQ(x->upperHeaderText(), y->upperHeaderText());
    EXPECT_EQ(x->headerText(), y->headerText());
    EXPECT_EQ(x->contentValue(), y->contentValue());
    ASSERT_EQ(x->arrayMultiContentValue().GetSize(), y->arrayMultiContentValue().GetSize());
    for (int v = 0; v < x->arrayMultiContentValue().GetSize(); ++v) {
      EXPECT_EQ(x->arrayMultiContentValue()[v], y->arrayMultiContentValue()[v]);
    }
    EXPECT_EQ(x->isVerticalHeaderText(), y->isVerticalHeaderText());
    EXPECT_EQ(x->textJustificationMode(), y->textJustificationMode());
    EXPECT_EQ(x->width(), y->width());
    // The stored flag is compared and not isShifted(), whose answer also depends on whether the
    // style allows shifting. In a style that can be sorted it would be false on both sides, even
    // with the flag lost.
    EXPECT_EQ(x->storedShifted(), y->storedShifted());
    EXPECT_EQ(x->emptyValueMode(), y->emptyValueMode());
    // The column read back must point to the style that read it, not to the one that was written.
    EXPECT_EQ(y->ownerStyle(), b);
  }
}

// These are the fields a version 2 record does not hold, so this comparison makes sense only after
// reading a record of the current version.
void expectSameFilters(RvDbTableStyle* a, RvDbTableStyle* b) {
  EXPECT_EQ(a->filterData(), b->filterData());
  EXPECT_EQ(a->filterColumnIndex(), b->filterColumnIndex());
  EXPECT_EQ(a->filterType(), b->filterType());
  EXPECT_EQ(a->filterValue(), b->filterValue());
  EXPECT_EQ(a->filterDataExtra(), b->filterDataExtra());
  EXPECT_EQ(a->applyExtraFilterWithAnd(), b->applyExtraFilterWithAnd());
  EXPECT_EQ(a->filterColumnIndexExtra(), b->filterColumnIndexExtra());
  EXPECT_EQ(a->filterTypeExtra(), b->filterTypeExtra());
  EXPECT_EQ(a->filterValueExtra(), b->filterValueExtra());
}
}  // namespace

TEST_F(TableStyle, ANewStyleHasTheDocumentedDefaults) {
  RvDbTableStyle s;
  EXPECT_TRUE(s.isTitleVisible());
  EXPECT_TRUE(s.isHeaderVisible());
  EXPECT_FALSE(s.isHeaderNumberVisible());
  EXPECT_EQ(s.titleTextContent(), CString(u"Ведомость"));
  // This text is what a cell shows in empty value mode 2.
  EXPECT_EQ(s.emptyCellText(), CString(u"---"));
  // The cut records further down are checked against this 10: a style that still has it has taken
  // no height from the record.
  EXPECT_EQ(s.titleRowHeight(), 10.0);
  EXPECT_EQ(s.upperHeaderRowHeight(), 10.0);
  EXPECT_EQ(s.headerRowHeight(), 10.0);
  EXPECT_EQ(s.headerNumberRowHeight(), 8.0);
  EXPECT_EQ(s.dataRowHeight(), 8.0);
  EXPECT_EQ(s.excelRowHeightScale(), 2.8);
  EXPECT_TRUE(s.isSplitRepeatTitle() && s.isSplitRepeatHeader() && s.isSplitRepeatHeaderNumber());
  EXPECT_EQ(s.coordinateUCSName(), CString(u"STROYSETKA"));
  EXPECT_EQ(s.sortColumnIndexExtra(), 1);
  EXPECT_TRUE(s.applyExtraFilterWithAnd());
  EXPECT_TRUE(s.useDrawingScale());
}

TEST_F(TableStyle, ShiftingAndSortingExcludeEachOther) {
  RvDbTableStyle s;
  // Whichever is switched on last wins: sorting is allowed first, then shifting, and sorting goes
  // off.
  s.setCanBeSorted(true);
  s.setCanBeShifted(true);
  EXPECT_TRUE(s.canBeShifted());
  EXPECT_FALSE(s.canBeSorted());
  s.setCanBeShifted(false);
  EXPECT_FALSE(s.canBeSorted()) << "switching one off leaves the other";
  s.setCanBeSorted(true);
  s.setCanBeSorted(false);
  EXPECT_FALSE(s.canBeShifted());
  // The column is created as shifted, but that is only its wish. It counts once the style allows
  // shifting, which is why the answers change below without the column being touched.
  s.append(new RvRsTableStyleColumn(u"x", u"", true, 0));
  EXPECT_FALSE(s.isContainShifted());
  EXPECT_FALSE(s.at(0)->isShifted());
  s.setCanBeShifted(true);
  EXPECT_TRUE(s.isContainShifted());
  EXPECT_TRUE(s.at(0)->isShifted());
  // Without an owner there is no style to allow the shift, so the stored flag alone is not enough.
  RvRsTableStyleColumn loose(u"x", u"", true, 0);
  EXPECT_FALSE(loose.isShifted()) << "no style";
}

TEST_F(TableStyle, ColumnsMoveAndTakeTheStylesVariants) {
  RvDbTableStyle s;
  s.setMultiContent(true);
  for (const ACHAR* name : {u"a", u"b", u"c"}) s.arrayMultiContentName().Add(name);
  auto* one = new RvRsTableStyleColumn(u"1", u"", false, 0);
  // One value for three variant names: append() keeps "v" in front and fills up with two empty
  // texts.
  one->arrayMultiContentValue().Add(u"v");
  EXPECT_EQ(s.append(one), 0);
  ASSERT_EQ(s.at(0)->arrayMultiContentValue().GetSize(), 3);
  EXPECT_EQ(s.at(0)->arrayMultiContentValue()[0], CString(u"v"));
  EXPECT_TRUE(s.at(0)->arrayMultiContentValue()[2].IsEmpty());
  auto* many = new RvRsTableStyleColumn(u"2", u"", false, 0);
  // Four values for three names: the surplus is kept and not cut, so no content is lost when a
  // column has more variants than the style.
  for (int i = 0; i < 4; ++i) many->arrayMultiContentValue().Add(u"w");
  EXPECT_EQ(s.append(many), 1);
  EXPECT_EQ(s.at(1)->arrayMultiContentValue().GetSize(), 4);
  s.append(new RvRsTableStyleColumn(u"3", u"", false, 0));
  // The first column cannot go up, the last cannot go down, and 7 is no column at all. Each of
  // these is answered with false.
  EXPECT_FALSE(s.moveColumnUp(0));
  EXPECT_FALSE(s.moveColumnDown(2));
  EXPECT_FALSE(s.moveColumnDown(7));
  // From the order 1, 2, 3 this makes 2, 1, 3, and moving column 2 up then makes 2, 3, 1.
  EXPECT_TRUE(s.moveColumnDown(0));
  EXPECT_EQ(s.at(0)->headerText(), CString(u"2"));
  EXPECT_TRUE(s.moveColumnUp(2));
  EXPECT_EQ(s.at(1)->headerText(), CString(u"3"));
  // An index past the end is ignored and the three columns stay. Removing index 0 afterwards
  // leaves 3, 1.
  s.removeAt(5);
  EXPECT_EQ(s.count(), 3);
  s.removeAt(0);
  EXPECT_EQ(s.at(0)->headerText(), CString(u"3"));
  s.setTitleTextContent(u"x");
  // A value is put into the provider so that the check after makeDefault() can tell whether the
  // provider was emptied along with the columns and variants.
  s.featureData().valueAppend(rvstDefaultValue(1, u"A"), 1, 0, 0);
  s.makeDefault();
  EXPECT_EQ(s.count(), 0);
  EXPECT_EQ(s.arrayMultiContentName().GetSize(), 0);
  EXPECT_FALSE(s.isMultiContent());
  EXPECT_EQ(s.featureData().valueCount(), 1) << "the provider is kept";
  // The "x" set above is gone: the title is the template of a field again, to be filled in from
  // the provider.
  EXPECT_EQ(s.titleTextContent(), rvstDefaultValueFormatString(1, u"Название ведомости"));
}

TEST_F(TableStyle, CellsComposeTheirTemplatesByTheEmptyValueMode) {
  struct Case {
    const char16_t* content;
    int mode;
    std::vector<CString> values;
    const char16_t* expected;
  };
  const Case cases[] = {
      {u"text<[A]>", 0, {u"7"}, u"text7"},        {u"text<[A]>", 0, {u"<нет>"}, u"text"},
      {u"text<[A]>", 1, {u"<нет>"}, u""},         {u"text<[A]>", 2, {u"<нет>"}, u"---"},
      {u"text<[A]>", 3, {u"<нет>"}, u"text????"}, {u"<[A]>-<[B]>", 0, {u"1", u"2"}, u"1-2"},
      {u"Ф$ <[A]>", 0, {u"US$5"}, u"ФØ US$5"},    {u"<[Z(Pa)]> x", 0, {u"1"}, u"<[Z]> x"},
      {u"<[A open", 0, {u"1"}, u"<[A open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << CStringA(c.content).GetString() << " mode " << c.mode);
    // The other cases fix the order of the work. "$" becomes "Ø" in the template but stays in the
    // value "US$5", so signs are replaced before values go in. A field nobody supplies stays
    // visible and loses only its bracketed part, "<[Z(Pa)]>" to "<[Z]>". A field that is never
    // closed is left as it was typed.
    EXPECT_EQ(compose(c.content, c.mode, c.values), CString(c.expected));
  }
}

TEST_F(TableStyle, MultiContentTakesTheVariantOfTheProvider) {
  RvDbTableStyle s;
  s.setMultiContent(true);
  s.arrayMultiContentName().Add(u"a");
  s.append(new RvRsTableStyleColumn(u"1", u"content", false, 0));
  // With variants on, the provider says which one applies. None is connected here, so the cell is
  // empty and does not fall back to the single text "content".
  EXPECT_TRUE(s.at(0)->acadTextContents().IsEmpty()) << "no variant reported";
}

TEST_F(TableStyle, SaveAndReloadKeepEveryFieldAndColumn) {
  AcDbObjectId hostStyle;
  // The id of a real table style of the drawing is needed, since the style's name is asked for
  // through it below.
  ASSERT_EQ(rvdbStandardTableStyle(&db, hostStyle), Acad::eOk);
  const AcDbObjectId id = addObject(db, new RvDbTableStyle());
  Opened<RvDbTableStyle> written(id, AcDb::kForWrite);
  fillEveryField(written.object, hostStyle);
  EXPECT_EQ(written->acadTableStyleName(), CString(u"Standard"));
  const std::vector<Adesk::UInt8> bytes = fileOut(written.object, &db);
  RvDbTableStyle read;
  ASSERT_EQ(fileIn(&read, bytes, &db), Acad::eOk);
  expectSameStyle(written.object, &read);
  expectSameFilters(written.object, &read);
  EXPECT_TRUE(read.at(0)->isShifted() == false) << "the style can be sorted, so not shifted";
  // The wish to be shifted survives the filing although it has no effect now, so it would count
  // again if the style were switched to shifting.
  EXPECT_TRUE(read.at(0)->storedShifted());
}

TEST_F(TableStyle, VersionTwoKeepsTheFiltersAndNewerVersionsAreRefused) {
  RvDbTableStyle source;
  source.setTitleRowHeight(17);
  std::vector<Adesk::UInt8> bytes = fileOut(&source, &db);
  // The class version follows the styled base's fields: a tag byte, then the value's low byte first.
  RvTestStyle base;
  const size_t at = fileOut(&base, &db).size();
  // Confirms the offset before the record is cut or changed there. With another layout in front,
  // both the version 2 record and the refused one would be built wrongly.
  ASSERT_EQ(bytes[at + 1], 3);
  // Version 2: the styled base's bytes, then the version 2 layout written by hand (no filter fields).
  std::vector<Adesk::UInt8> v2(bytes.begin(), bytes.begin() + at);
  RvDbTableStyle filtered;
  // The reader gets filter values of its own before reading, as a version 2 record has none: still
  // finding "keep" afterwards shows that the old path leaves them alone.
  filtered.setFilterData(true);
  filtered.setFilterValue(u"keep");
  // The fields are written through the same kind of filer as a saved style, so each value gets its
  // tag byte. The order and the types of the calls are the version 2 layout itself; changing one
  // shifts what the style reads after it.
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, &db);
  out.writeUInt32(2);
  out.writeBool(false);
  out.writeBool(true);
  out.writeBool(true);
  out.writeHardPointerId(AcDbObjectId::kNull);
  out.writeString(u"T");
  out.writeString(u"-");
  out.writeBool(true);
  out.writeBool(false);
  out.writeBool(true);
  out.writeBool(false);
  // Five different numbers for the row heights. The data row's is the last, so 25 is expected for
  // it below.
  for (double h : {21.0, 22.0, 23.0, 24.0, 25.0}) out.writeDouble(h);
  out.writeBool(true);
  out.writeInt32(1);
  out.writeBool(true);
  out.writeBool(false);
  out.writeInt32(0);
  out.writeBool(true);
  out.writeInt32(0);
  out.writeInt32(0);
  out.writeDouble(2.8);
  out.writeBool(true);
  out.writeBool(true);
  out.writeBool(true);
  out.writeUInt8(1);
  out.writeString(u"UCS");
  out.writeBool(false);
  out.writeInt32(0);
  out.writeInt32(0);
  // The base's part was taken over unchanged from the current record, and the part written by hand
  // follows directly at the place of the class version.
  v2.insert(v2.end(), out.data(), out.data() + out.size());
  ASSERT_EQ(fileIn(&filtered, v2, &db), Acad::eOk);
  EXPECT_FALSE(filtered.isTitleVisible());
  EXPECT_EQ(filtered.titleTextContent(), CString(u"T"));
  EXPECT_EQ(filtered.dataRowHeight(), 25.0);
  EXPECT_EQ(filtered.coordinateUCSName(), CString(u"UCS"));
  EXPECT_TRUE(filtered.filterData());
  EXPECT_EQ(filtered.filterValue(), CString(u"keep"));

  // One above the current version 3. The 33 set on the reader has to survive, while the record
  // itself holds 17.
  bytes[at + 1] = 4;
  RvDbTableStyle newer;
  newer.setTitleRowHeight(33);
  EXPECT_EQ(fileIn(&newer, bytes, &db), Acad::eMakeMeProxy);
  EXPECT_EQ(newer.titleRowHeight(), 33.0);
}

TEST_F(TableStyle, ANewerColumnStopsTheStyleAndDamagedRecordsChangeNothing) {
  RvDbTableStyle source;
  AcDbObjectId hostStyle;
  ASSERT_EQ(rvdbStandardTableStyle(&db, hostStyle), Acad::eOk);
  fillEveryField(&source, hostStyle);
  const std::vector<Adesk::UInt8> bytes = fileOut(&source, &db);
  rvdamage::writeSeed("table_records", "style", std::string(1, char(0)) + std::string(bytes.begin(), bytes.end()));
  // The full record has two columns and a title height of 11. No columns and a height of 10 after
  // each cut show that a style takes over its fields only when the whole record has been read.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    RvDbTableStyle read;
    const std::vector<Adesk::UInt8> prefix(bytes.begin(), bytes.begin() + cut);
    EXPECT_NE(fileIn(&read, prefix, &db), Acad::eOk) << cut;
    EXPECT_EQ(read.count(), 0) << cut;
    EXPECT_EQ(read.titleRowHeight(), 10.0) << cut;
  }
  for (size_t at = 0; at < bytes.size(); ++at) {
    std::vector<Adesk::UInt8> changed = bytes;
    // The mask is not zero, so each pass really reads a record that differs from the filed one in
    // one byte.
    changed[at] ^= 0xA5;
    RvDbTableStyle read;
    fileIn(&read, changed, &db);  // any status; it must neither crash nor leak
  }
  RvRsTableStyleColumn column(u"h", u"c", false, 1);
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, &db);
  // The column is filed on its own, with no base fields in front, so its class version stands at
  // the very start of the bytes.
  ASSERT_EQ(column.dwgOutFields(&out), Acad::eOk);
  std::vector<Adesk::UInt8> columnBytes(out.data(), out.data() + out.size());
  columnBytes[1] = 2;  // after the tag byte
  RvRsTableStyleColumn newer(u"keep", u"", false, 0);
  AcDbBinaryDwgFiler in(columnBytes.data(), columnBytes.size(), AcDb::kFileFiler, &db);
  // The refusal has to come before the texts are read: the reader keeps its header "keep" and does
  // not take the "h" in the record.
  EXPECT_EQ(newer.dwgInFields(&in), Acad::eMakeMeProxy);
  EXPECT_EQ(newer.headerText(), CString(u"keep"));
}
