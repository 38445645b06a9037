// The plan elements table: the rows a plan lists, the kinds left out, the station range, a break row,
// the multi-content columns of the default style in a built host table, filing and reopening.
#include <gtest/gtest.h>

#include <string>

#include "PITableTestSupport.h"
#include "RvDbTableDataAlignmentSegment.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "rvdamage.h"
#include "gisvg.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {
using SegmentCells = std::vector<std::vector<std::u16string>>;
// The spiral corner's first tangent: 400 to the PI less the spiral tangent Ts 139.36299.
constexpr double kSegmentFirstTangent = 400 - 139.36299;

// Each test gets a new fixture, so the style and the alignment are made anew per test, while
// several tables within one test would share the style.
class SegmentTable : public rvagpitest::PITableTest {
protected:
  AcDbObjectId addSegmentTable(const RvRsAlignmentPlan& plan) {
    alignment = addAlignment(plan);
    auto* table = new RvDbTableDataAlignmentSegment();
    table->setAlignmentId(alignment);
    // Created at the first table and kept, because rowKinds must open the same style that the
    // table was appended with.
    if (styleOfTables.isNull()) styleOfTables = addTableStyle(&RvDbTableDataAlignmentSegment::makeDefaultTableStyle);
    return appendTable(table, styleOfTables);
  }
  template <class F>
  void editSegmentTable(const AcDbObjectId& id, F edit) {
    // The pointer closes the table when this method returns; a later open for reading or building
    // depends on that.
    AcDbObjectPointer<RvDbTableDataAlignmentSegment> table(id, AcDb::kForWrite);
    edit(table.object());
  }
  // The element types of the rows a build collects, and their numbers.
  std::vector<int> rowKinds(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbTableDataAlignmentSegment> table(id, AcDb::kForRead);
    AcDbObjectPointer<RvDbTableStyle> style(styleOfTables, AcDb::kForRead);
    std::vector<int> kinds;
    // A build that does not start gives an empty list, the same answer as a build that starts and
    // finds no rows.
    if (!table->startCreateTable(style.object())) return kinds;
    for (const auto& item : table->tableItems()) {
      // Numbers must run from 1 without gaps over the rows that remain, so elements left out take
      // no number.
      EXPECT_EQ(item.number, int(kinds.size()) + 1);
      // A row without an element gives -1. In the plans used below 0 is a tangent, 1 a curve, 2 a
      // spiral and 4 a break.
      kinds.push_back(item.element != nullptr ? int(item.element->type()) : -1);
    }
    table->finishCreateTable(style.object());
    return kinds;
  }
  // The data rows of the built host table (below the title and the two header rows).
  SegmentCells dataRows(const AcDbObjectId& id) {
    SegmentCells cells = hostCells(id);
    const size_t headerRows = 3;
    // Guards the iterator arithmetic below: with fewer than three rows begin() + 3 would pass the
    // end.
    if (cells.size() < headerRows) return {};
    return SegmentCells(cells.begin() + headerRows, cells.end());
  }
  AcDbObjectId alignment;
  AcDbObjectId styleOfTables;
};

// A part is enough, so the checks do not depend on the units or decimals that the style adds to a
// number.
bool segmentCellHas(const std::u16string& cell, const std::u16string& part) {
  return cell.find(part) != std::u16string::npos;
}
}  // namespace

TEST_F(SegmentTable, SpiralsLeftOutGiveThreeRowsWithTheRadiusOnlyOnTheCurve) {
  const AcDbObjectId id = addSegmentTable(rvagtest::spiralCornerPlan());
  EXPECT_EQ(rowKinds(id), (std::vector<int>{0, 2, 1, 2, 0}));
  editSegmentTable(id, [](RvDbTableDataAlignmentSegment* t) { t->setUseSpiral(false); });
  EXPECT_EQ(rowKinds(id), (std::vector<int>{0, 1, 0}));
  {
    // The block closes the table before buildHostTables opens it for writing.
    AcDbObjectPointer<RvDbTableDataAlignmentSegment> table(id, AcDb::kForRead);
    EXPECT_EQ(table->approximateItemCount(), 3);
  }
  ASSERT_TRUE(buildHostTables(id));
  const SegmentCells rows = dataRows(id);
  ASSERT_EQ(rows.size(), 3u);
  const std::u16string types[] = {u"Прямая", u"Круговая кривая", u"Прямая"};
  for (size_t r = 0; r < 3; ++r) {
    ASSERT_EQ(rows[r].size(), 6u);
    // Builds the digits 1 to 3 from the row index; this works for single-digit numbers only.
    EXPECT_EQ(rows[r][0], std::u16string(1, char16_t(u'1' + r)));
    EXPECT_EQ(rows[r][1], types[r]);
    EXPECT_EQ(segmentCellHas(rows[r][3], u"300"), r == 1) << r;
    // Together with the line above: the curve's radius cell holds 300, and the tangents' cells
    // hold nothing at all, not even a zero.
    EXPECT_EQ(rows[r][3].empty(), r != 1) << r;
  }
  // The first tangent is 400 - 139.36299 = 260.63701 long, so its text must contain 260.6.
  EXPECT_TRUE(segmentCellHas(rows[0][2], u"260.6")) << std::string(rows[0][2].begin(), rows[0][2].end());
}

TEST_F(SegmentTable, EachKindCanBeLeftOut) {
  struct Case {
    bool tangent, curve, spiral;
    std::vector<int> kinds;
  };
  const Case cases[] = {
      {false, true, true, {2, 1, 2}},
      {true, false, true, {0, 2, 2, 0}},
      {false, false, false, {}},
  };
  const AcDbObjectId id = addSegmentTable(rvagtest::spiralCornerPlan());
  for (const Case& c : cases) {
    // All three switches are set in each case, so no case inherits a setting from the one before.
    editSegmentTable(id, [&](RvDbTableDataAlignmentSegment* t) {
      t->setUseTangent(c.tangent);
      t->setUseCurve(c.curve);
      t->setUseSpiral(c.spiral);
    });
    EXPECT_EQ(rowKinds(id), c.kinds);
  }
}

TEST_F(SegmentTable, AnElementEndingBeyondTheRangeIsNotListed) {
  const AcDbObjectId id = addSegmentTable(rvagtest::spiralCornerPlan());
  editSegmentTable(id, [](RvDbTableDataAlignmentSegment* t) {
    t->setUseRangeAutoEnd(false);
    // The end is at 260.637 + 30 = 290.637. The tangent ends before it and is listed; the spiral
    // starts before it but ends after it, so it is dropped whole, not cut.
    t->setRangeEndValue(kSegmentFirstTangent + 30);  // inside the entry spiral
  });
  EXPECT_EQ(rowKinds(id), (std::vector<int>{0}));
}

TEST_F(SegmentTable, ABreakRowHasNoTypeAndEmptyCells) {
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(0, 0, 10, 0));
  // The break stands at (10, 0), where the first tangent ends and the second starts, giving
  // lengths of 10 and 20 around it.
  plan.append(new RvRsPlanEntityBreak(AcGePoint2d(10, 0), 0, 0));
  plan.append(new RvRsPlanEntityTangent(10, 0, 30, 0));
  const AcDbObjectId id = addSegmentTable(plan);
  EXPECT_EQ(rowKinds(id), (std::vector<int>{0, 4, 0}));
  ASSERT_TRUE(buildHostTables(id));
  const SegmentCells rows = dataRows(id);
  ASSERT_EQ(rows.size(), 3u);
  // The number cell is empty too, yet the break still counts: its item is number 2, and the next
  // row shows 3.
  for (const std::u16string& cell : rows[1]) EXPECT_TRUE(cell.empty());
  EXPECT_EQ(rows[2][0], u"3");
  EXPECT_TRUE(segmentCellHas(rows[2][2], u"20"));
}

TEST_F(SegmentTable, TheDefaultStyleHasOneContentPerElementKind) {
  RvDbTableStyle style;
  RvDbTableDataAlignmentSegment::makeDefaultTableStyle(&style);
  EXPECT_TRUE(style.canBeSorted());
  EXPECT_FALSE(style.canBeShifted());
  ASSERT_TRUE(style.isMultiContent());
  ASSERT_EQ(style.arrayMultiContentName().GetSize(), 3);
  EXPECT_EQ(style.arrayMultiContentName()[0], CString(u"Прямая"));
  EXPECT_EQ(style.arrayMultiContentName()[1], CString(u"Кривая"));
  EXPECT_EQ(style.arrayMultiContentName()[2], CString(u"Клотоида"));
  const std::u16string headers[] = {
      u"№", u"Тип элемента", u"Длина элемента", u"Радиус кривой", u"Пикет начала", u"Пикет конца"};
  ASSERT_EQ(style.count(), 6);
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(std::u16string(style.at(c)->headerText()), headers[c]);
    ASSERT_EQ(style.at(c)->arrayMultiContentValue().GetSize(), 3);
  }
  // Contents follow the order of the names above: tangent, curve, spiral. Only the curve has a
  // radius text, which is why the other kinds show an empty radius cell.
  CStringArray& radius = style.at(3)->arrayMultiContentValue();
  EXPECT_TRUE(radius[0].IsEmpty());
  EXPECT_TRUE(segmentCellHas(std::u16string(radius[1]), u"Радиус"));
  EXPECT_TRUE(radius[2].IsEmpty());
  EXPECT_EQ(std::u16string(style.at(4)->upperHeaderText()), std::u16string(u"Пикетаж"));
}

TEST_F(SegmentTable, FilingKeepsTheAlignmentAndTheKinds) {
  const AcDbObjectId id = addSegmentTable(rvagtest::spiralCornerPlan());
  editSegmentTable(id, [](RvDbTableDataAlignmentSegment* t) {
    t->setUseTangent(false);
    t->setUseSpiral(false);
  });
  // Declared before the table pointer, so the pointer closes its object before the database is
  // destroyed.
  AcDbDatabase back(false, true);
  const AcDbObjectId reopened = rvagtest::saveAndReopen(db, back, id);
  ASSERT_FALSE(reopened.isNull());
  AcDbObjectPointer<RvDbTableDataAlignmentSegment> table(reopened, AcDb::kForRead);
  ASSERT_EQ(table.openStatus(), Acad::eOk);
  EXPECT_FALSE(table->useTangent());
  EXPECT_TRUE(table->useCurve());
  EXPECT_FALSE(table->useSpiral());
  // Handles are compared because object ids belong to one database, while a handle survives saving
  // and reopening.
  EXPECT_EQ(table->alignmentId().handle(), alignment.handle());
  EXPECT_EQ(table->name(), CString(u"Ведомость элементов плана"));
  EXPECT_EQ(table->documentType(), RvSt::Alignment_Table_Segment);
  // Every cut inside the own fields is refused and leaves the defaults.
  const rvagtest::Bytes bytes = rvagtest::fileOut(*table.object());
  rvdamage::writeSeed("alignment_pi_segment_records", "segment_table",
                      std::string(1, char(1)) + std::string(bytes.begin(), bytes.end()));
  // That is 20 bytes at the end of the record. The cuts run from losing all 20 to losing just the
  // last one.
  const size_t ownFields = 5 + 9 + 3 * 2;
  for (size_t cut = bytes.size() - ownFields; cut < bytes.size(); ++cut) {
    RvDbTableDataAlignmentSegment damaged;
    EXPECT_NE(rvagtest::fileIn(damaged, rvagtest::Bytes(bytes.begin(), bytes.begin() + cut)), Acad::eOk) << cut;
    // The filed value is false and the default is true, so true shows that the failed read did not
    // leave the filed value behind.
    EXPECT_TRUE(damaged.useTangent());
  }
}

TEST_F(SegmentTable, AHostTableIsBuiltSavedReopenedAndRebuiltUnchanged) {
  const AcDbObjectId id = addSegmentTable(rvagtest::spiralCornerPlan());
  ASSERT_TRUE(buildHostTables(id));
  // All kinds are on by default, so the corner gives a row for each of its five elements.
  ASSERT_EQ(dataRows(id).size(), 5u);
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  // The brackets make the match cover a whole text of the SVG, not a part of a longer one.
  EXPECT_NE(rvgiToSvg(list).find(">Круговая кривая<"), std::string::npos);
  EXPECT_TRUE(rvgiWriteSvg(list, u"alignment-plan-elements-table.svg"));

  // Comes last because it compares against the host tables built above.
  expectReopenedAndRebuiltUnchanged(id);
}
