// The group plot style: the grid its rules make, the corner the grid grows from, the spacing of rows
// and columns, the station-count groups of the by-station rules, the parameters that act as their
// nearest sound value, and the style's record in every version.
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "../SectionTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbGroupPlotStyle.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewGroup.h"
#include "dbobjptr.h"

namespace {

using rvsctest::SectionDrawingTest;

// The two coordinates are nonzero and unequal, so a view still at the drawing origin, or one
// placed with x and y exchanged, cannot match an expected position.
constexpr double kOriginX = 1000.0;
constexpr double kOriginY = 500.0;

class GroupPlotStyle : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    RvRsAlignmentPlan plan;
    AcGePoint2dArray points;
    points.append(AcGePoint2d(0, 0));
    // The axis is 3000 long so that the farthest station used in these tests, 2501, still lies on
    // it.
    points.append(AcGePoint2d(3000, 0));
    ASSERT_EQ(plan.append(AcGePolyline2d(points)), 1);
    alignmentId = rvsctest::addAlignmentWithRoot(db, plan, &rootId);
  }
  // A view at the station with the frame of offsets -lp..rp and elevations 0..h at scale 1.
  AcDbObjectId view(double station, double lp = 40.0, double rp = 60.0, double h = 50.0) {
    const AcDbObjectId line = rvsctest::addLine(db, rootId, station);
    const AcDbObjectId id = rvsctest::addView(db, line);
    AcDbObjectPointer<RvDbSectionView> opened(id, AcDb::kForWrite);
    // The frame has to be exactly the range passed in, because the expected positions are computed
    // from lp, rp and h. At scale 1 the default arguments give a frame 40 + 60 = 100 wide and 50
    // high.
    opened->setOffsetDynamic(false);
    opened->setElevationDynamic(false);
    opened->setScale(1.0, 1.0);
    EXPECT_TRUE(opened->setOffsetElevation(-lp, rp, 0.0, h));
    // The list keeps the order of creation, so views[j] is the j-th view made, and plot() hands
    // the views over in that order, whatever their stations.
    views.append(id);
    return id;
  }
  // Several tests plot the same views again with another style, so a layout must depend on the
  // style and the frames alone and not on where the views stood before.
  void plot(RvDbGroupPlotStyle& style) { style.plotViews(views, AcGePoint2d(kOriginX, kOriginY), nullptr); }
  AcGePoint3d at(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbSectionView> opened(id, AcDb::kForRead);
    // The position is the point of offset 0 on the bottom side of the frame, not its corner: a
    // frame whose left side is at x = 1000 with lp = 40 has its position at x = 1040.
    return opened->position();
  }
  AcGeBoundBlock2d boundOf(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbSectionView> opened(id, AcDb::kForRead);
    return opened->acadBound();
  }
  // The codes come as plain integers so that a test can loop over them or pass ones outside the
  // enumerations.
  RvDbGroupPlotStyle styleOf(int rule, int corner, int align, int cell) {
    RvDbGroupPlotStyle style;
    style.setPlotRule(static_cast<RvDbGroupPlotStyle::PlotRule>(rule));
    style.setStartCorner(static_cast<RvDbGroupPlotStyle::StartCorner>(corner));
    style.setAlignView(static_cast<RvDbGroupPlotStyle::AlignView>(align));
    style.setCellSize(static_cast<RvDbGroupPlotStyle::CellSize>(cell));
    return style;
  }
  AcDbObjectId alignmentId, rootId;
  AcDbObjectIdArray views;
};

TEST_F(GroupPlotStyle, DefaultsAndSettersThatRefuseCountsBelowOne) {
  RvDbGroupPlotStyle style;
  EXPECT_EQ(style.plotRule(), 0);
  EXPECT_EQ(style.inRowCount(), 3);
  EXPECT_EQ(style.inColumnCount(), 3);
  EXPECT_EQ(style.startCorner(), 0);
  EXPECT_EQ(style.alignView(), 1);
  EXPECT_EQ(style.cellSize(), 1);
  EXPECT_EQ(style.rowSpace(), 5.0);
  EXPECT_EQ(style.columnSpace(), 5.0);
  EXPECT_TRUE(style.useBandBound());
  EXPECT_EQ(style.kilometreRatio(), 10);
  // A refused value returns false and leaves the stored count as it was, which the getters after
  // these calls confirm.
  EXPECT_FALSE(style.setInRowCount(0));
  EXPECT_FALSE(style.setInColumnCount(-2));
  EXPECT_FALSE(style.setKilometreRatio(0));
  EXPECT_EQ(style.inRowCount(), 3);
  EXPECT_EQ(style.kilometreRatio(), 10);
  EXPECT_EQ(style.desc()->dxfName(), CString(u"RVDBGROUPPLOTSTYLE"));
}

TEST_F(GroupPlotStyle, SevenViewsInRowsOfThreeFromEachCorner) {
  for (int j = 0; j < 7; ++j) view(10.0 + j);
  // Frames are 100 by 50 and the default spaces are 5, hence steps of 105 and 55. Corner 0 grows
  // right and up, 1 right and down, 2 left and up, 3 left and down. Where the grid grows left or
  // down, the first frame lies wholly on that side of the origin, so its left side is 100 less or
  // its bottom 50 less. Corner 2 uses the other cell size, which changes nothing for equal frames.
  const struct {
    int corner;
    int cell;
    double firstX, stepX, firstY, stepY;
  } cases[] = {
      {0, 1, kOriginX, 105.0, kOriginY, 55.0},
      {1, 1, kOriginX, 105.0, kOriginY - 50.0, -55.0},
      {2, 0, kOriginX - 100.0, -105.0, kOriginY, 55.0},
      {3, 1, kOriginX - 100.0, -105.0, kOriginY - 50.0, -55.0},
  };
  for (const auto& c : cases) {
    RvDbGroupPlotStyle style = styleOf(0, c.corner, 0, c.cell);
    plot(style);
    for (int j = 0; j < 7; ++j) {
      const AcGePoint3d p = at(views[j]);
      // The 40 leads from the frame's left side to its position. For corner 3, view 5 is in column
      // 2 of row 1: x = 900 - 210 + 40 = 730 and y = 450 - 55 = 395.
      EXPECT_DOUBLE_EQ(p.x, c.firstX + c.stepX * (j % 3) + 40.0) << "corner " << c.corner << " view " << j;
      EXPECT_DOUBLE_EQ(p.y, c.firstY + c.stepY * (j / 3)) << "corner " << c.corner << " view " << j;
    }
  }
}

TEST_F(GroupPlotStyle, ColumnsOfThreeAndCentreLinesOnOneVertical) {
  for (int j = 0; j < 7; ++j) view(10.0 + j, j == 1 ? 60.0 : 30.0, 20.0);
  RvDbGroupPlotStyle style = styleOf(1, 0, 1, 1);
  plot(style);
  // View 3 at row 0 column 1, view 6 at row 0 column 2; column 0 holds Lp 30 and 60 with Rp 20: 80 wide.
  EXPECT_DOUBLE_EQ(at(views[0]).x, kOriginX + 60.0);
  // View 0 has a left part of only 30 but stands at the same x as view 1, whose left part is 60:
  // the widest left part in the column sets the common vertical.
  EXPECT_DOUBLE_EQ(at(views[1]).x, kOriginX + 60.0);
  EXPECT_DOUBLE_EQ(at(views[3]).x, kOriginX + 85.0 + 30.0);
  EXPECT_DOUBLE_EQ(at(views[3]).y, kOriginY);
  // With cell size 1 each column takes its own width. Column 0 is 60 + 20 = 80 wide and column 1
  // is 30 + 20 = 50, so with the spaces column 2 starts at 85 + 55 = 140 and the view stands at
  // 1000 + 140 + 30 = 1170.
  EXPECT_DOUBLE_EQ(at(views[6]).x, kOriginX + 85.0 + 55.0 + 30.0);
  EXPECT_DOUBLE_EQ(at(views[6]).y, kOriginY);
  EXPECT_DOUBLE_EQ(at(views[1]).y, kOriginY + 55.0);
}

TEST_F(GroupPlotStyle, ByStationRulesMakeOneRowOrColumnPerGroupOfStationCounts) {
  // Station counts 9, 10, 19, 20 and 25 of 100 m, given out of order; groups of 10 counts: 0, 1, 1, 2, 2.
  const AcDbObjectId v25 = view(2501.0), v9 = view(901.0), v19 = view(1901.0), v10 = view(1001.0), v20 = view(2001.0);
  // The style keeps its default ratio of 10, which is the number of station counts in a group:
  // station 1901 has count 19 and so falls in group 1.
  RvDbGroupPlotStyle rows = styleOf(2, 0, 0, 1);
  plot(rows);
  EXPECT_DOUBLE_EQ(at(v9).y, kOriginY);
  EXPECT_DOUBLE_EQ(at(v10).y, kOriginY + 55.0);
  EXPECT_DOUBLE_EQ(at(v19).y, kOriginY + 55.0);
  EXPECT_DOUBLE_EQ(at(v20).y, kOriginY + 110.0);
  EXPECT_DOUBLE_EQ(at(v25).y, kOriginY + 110.0);
  // Within a group the views follow their stations, not the list: v19 was added before v10 yet
  // takes the second column.
  EXPECT_DOUBLE_EQ(at(v10).x, kOriginX + 40.0);
  EXPECT_DOUBLE_EQ(at(v19).x, kOriginX + 145.0);
  EXPECT_DOUBLE_EQ(at(v25).x, kOriginX + 145.0);
  RvDbGroupPlotStyle columns = styleOf(3, 0, 0, 1);
  plot(columns);
  EXPECT_DOUBLE_EQ(at(v9).x, kOriginX + 40.0);
  EXPECT_DOUBLE_EQ(at(v19).x, kOriginX + 145.0);
  // Here the group picks the column and the place within the group picks the row, so group 2
  // starts at 210 and its position is at 210 + 40 = 250.
  EXPECT_DOUBLE_EQ(at(v25).x, kOriginX + 250.0);
  EXPECT_DOUBLE_EQ(at(v19).y, kOriginY + 55.0);
  EXPECT_DOUBLE_EQ(at(v20).y, kOriginY);
}

TEST_F(GroupPlotStyle, StoredCountsBelowOneActAsOneAndUnknownCodesAsZero) {
  for (int j = 0; j < 3; ++j) view(10.0 + j);
  // A record of a style with a row count of 0 and codes outside the lists.
  RvDbGroupPlotStyle written = styleOf(9, 7, 5, 4);
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  // The qualified call writes the base class's fields only. The style's own part, from the version
  // number on, is then written by hand, since the setters refuse a count of 0. The order and width
  // of these writes must match what the style reads.
  written.RvDbObjectStyle::dwgOutFields(&filer);
  filer.writeUInt32(3);
  filer.writeUInt8(9);
  filer.writeInt32(0);
  filer.writeInt32(0);
  filer.writeUInt8(7);
  filer.writeUInt8(5);
  filer.writeUInt8(4);
  filer.writeDouble(5.0);
  filer.writeDouble(5.0);
  filer.writeBool(true);
  filer.writeInt32(0);
  RvDbGroupPlotStyle style;
  ASSERT_EQ(rvsctest::readRecord(style, rvsctest::filedBytes(filer), &db), Acad::eOk);
  plot(style);
  // Rule 0 with one view a row, corner 0, left aligned, one common cell.
  for (int j = 0; j < 3; ++j) {
    EXPECT_DOUBLE_EQ(at(views[j]).x, kOriginX + 40.0);
    EXPECT_DOUBLE_EQ(at(views[j]).y, kOriginY + 55.0 * j);
  }
}

TEST_F(GroupPlotStyle, RandomSizesKeepTheSpacingForEveryRuleAndCorner) {
  // The seed is fixed, but the checks compare gaps only and hold for any sizes drawn.
  std::mt19937 random(114);
  std::uniform_real_distribution<double> size(10.0, 90.0);
  // Stations run from 10 to 59, all in station count 0, so rule 2 lays the views in a single row
  // and rule 3 in a single column.
  for (int j = 0; j < 8; ++j) view(10.0 + 7.0 * j, size(random), size(random), size(random));
  for (int rule = 0; rule < 4; ++rule)
    for (int corner = 0; corner < 4; ++corner) {
      // Left alignment and cell size 1 are both needed below: centred views would not share a left
      // side, and a common cell would leave gaps wider than the space.
      RvDbGroupPlotStyle style = styleOf(rule, corner, 0, 1);
      // The two spaces differ so that exchanging them would show.
      style.setColumnSpace(7.0);
      style.setRowSpace(3.0);
      plot(style);
      // Left aligned: a column's views share their left side, a row's their bottom.
      std::map<double, double> columns, rows;  // left -> right, bottom -> top
      double minX = 1e300, minY = 1e300;
      for (int j = 0; j < views.length(); ++j) {
        const AcGeBoundBlock2d b = boundOf(views[j]);
        // Sides that differ by rounding alone belong to one column or row.
        const double left = std::round(b.minPoint().x * 1e6) / 1e6, bottom = std::round(b.minPoint().y * 1e6) / 1e6;
        columns[left] = std::max(columns[left], b.maxPoint().x);
        rows[bottom] = std::max(rows[bottom], b.maxPoint().y);
        minX = std::min(minX, b.minPoint().x);
        minY = std::min(minY, b.minPoint().y);
      }
      const auto gaps = [](const std::map<double, double>& extents, double space, const char* what, int r, int c) {
        double previousEnd = 0.0;
        bool first = true;
        // The map runs in ascending order, so the gaps are measured left to right and bottom to
        // top even for corners whose grid grows the other way. A single row or column has no gap
        // to check.
        for (const auto& [start, end] : extents) {
          if (!first) { EXPECT_NEAR(start - previousEnd, space, 1e-6) << what << " rule " << r << " corner " << c; }
          previousEnd = end;
          first = false;
        }
      };
      gaps(columns, 7.0, "columns", rule, corner);
      gaps(rows, 3.0, "rows", rule, corner);
      // Only for corner 0 is the origin the lower left point of the whole grid, which is what the
      // two minimums hold.
      if (corner == 0) {
        EXPECT_NEAR(minX, kOriginX, 1e-9) << rule;
        EXPECT_NEAR(minY, kOriginY, 1e-9) << rule;
      }
    }
}

TEST_F(GroupPlotStyle, TheViewGroupPlotsThroughItsStyleAndNothingWithout) {
  const AcDbObjectId v = view(10.0);
  auto* style = new RvDbGroupPlotStyle;
  AcDbObjectId styleId;
  ASSERT_EQ(db.addAcDbObject(styleId, style), Acad::eOk);
  style->setAlignView(RvDbGroupPlotStyle::kAlignLeft);
  // The database owns the style once it is added, and it stays open for write until closed; until
  // then opening it by its id would fail.
  style->close();
  RvDbSectionViewGroup group;
  group.viewAppend(v);
  group.plotViews(AcGePoint2d(kOriginX, kOriginY), nullptr);
  // Without a style the group leaves the view where it was created.
  EXPECT_EQ(at(v), AcGePoint3d::kOrigin);
  group.setGroupPlotStyle(styleId);
  group.plotViews(AcGePoint2d(kOriginX, kOriginY), nullptr);
  EXPECT_EQ(at(v), AcGePoint3d(kOriginX + 40.0, kOriginY, 0.0));
}

TEST_F(GroupPlotStyle, EveryVersionReadsItsFieldsAndANewerOneIsRefused) {
  // Each field gets a value other than its default, and the paired counts and spaces differ from
  // each other, so a field that is skipped or exchanged on reading shows up.
  RvDbGroupPlotStyle style = styleOf(2, 3, 2, 0);
  style.setInRowCount(4);
  style.setInColumnCount(6);
  style.setRowSpace(2.5);
  style.setColumnSpace(7.5);
  style.setUseBandBound(false);
  style.setKilometreRatio(5);
  RvDbGroupPlotStyle back;
  ASSERT_EQ(rvsctest::readRecord(back, rvsctest::recordBytes(style, &db), &db), Acad::eOk);
  EXPECT_EQ(back.plotRule(), 2);
  EXPECT_EQ(back.inRowCount(), 4);
  EXPECT_EQ(back.inColumnCount(), 6);
  EXPECT_EQ(back.startCorner(), 3);
  EXPECT_EQ(back.alignView(), 2);
  EXPECT_EQ(back.cellSize(), 0);
  EXPECT_EQ(back.rowSpace(), 2.5);
  EXPECT_EQ(back.columnSpace(), 7.5);
  EXPECT_FALSE(back.useBandBound());
  EXPECT_EQ(back.kilometreRatio(), 5);
  // Versions 1 and 2 lack the later fields, which keep their values.
  for (const Adesk::UInt32 version : {1u, 2u}) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    style.RvDbObjectStyle::dwgOutFields(&filer);
    filer.writeUInt32(version);
    filer.writeUInt8(1);
    filer.writeInt32(2);
    filer.writeInt32(2);
    filer.writeUInt8(1);
    filer.writeUInt8(0);
    filer.writeUInt8(1);
    filer.writeDouble(1.0);
    filer.writeDouble(1.0);
    // Version 2 added the band flag and version 3 the ratio. A version 1 record therefore leaves
    // the flag at its default of true, while the version 2 record sets it to false.
    if (version == 2) filer.writeBool(false);
    RvDbGroupPlotStyle old;
    ASSERT_EQ(rvsctest::readRecord(old, rvsctest::filedBytes(filer), &db), Acad::eOk);
    EXPECT_EQ(old.plotRule(), 1);
    EXPECT_EQ(old.useBandBound(), version == 1);
    EXPECT_EQ(old.kilometreRatio(), 10);
  }
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler, &db);
  style.RvDbObjectStyle::dwgOutFields(&newer);
  // Nothing follows the version number, so the reader has to refuse at that point, before it reads
  // or changes any field. The status eMakeMeProxy asks for the object to be kept as a proxy.
  newer.writeUInt32(4);
  RvDbGroupPlotStyle refused;
  EXPECT_EQ(rvsctest::readRecord(refused, rvsctest::filedBytes(newer), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(refused.plotRule(), 0);
}

}  // namespace
