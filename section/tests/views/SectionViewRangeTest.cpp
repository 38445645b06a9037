// The range of a section view that follows its sample line and what it shows: the offsets of the line,
// and the datum and maximum from the sections' points, the design section's bound and the geology
// border, widened to whole 5 m steps with a margin (worked by hand).
#include <gtest/gtest.h>

#include "RvDbSampleLine.h"
#include "RvScExports.h"
#include "SectionViewTestSupport.h"
#include "dbobjptr.h"

namespace {

class SectionViewRange : public rvscviewtest::ViewDrawingTest {
protected:
  // The datum and maximum the view computes.
  std::pair<double, double> computed(const AcDbObjectId& view) {
    AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForRead);
    opened->updateElevationDynamic();
    return {opened->datumElevation(), opened->maximumElevation()};
  }
};

// The design section's bound: (least offset, highest elevation) and (greatest offset, lowest one).
int scTestDesignBound(const AcDbObjectId&, AcGePoint2d& first, AcGePoint2d& second) {
  first.set(-6, 12.3);
  second.set(6, 7.1);
  return 1;
}

// A geology border from 91.5 up to 99.
int scTestGeologyBorder(const AcDbObjectId&, AcGePoint2d& lower, AcGePoint2d& upper) {
  lower.set(0, 91.5);
  upper.set(0, 99);
  return 1;
}

int scTestNoBound(const AcDbObjectId&, AcGePoint2d&, AcGePoint2d&) { return 0; }

TEST_F(SectionViewRange, ElevationsOfTheSectionsInWholeStepsOfFive) {
  struct Case {
    const char* what;
    AcGePoint2dArray ground;
    AcGePoint2dArray design;
    double datum;
    double maximum;
  };
  // 101.2 / 5 gives 20 whole steps, one below: 95; 113.7 gives 22, two above: 120. On a step: 100
  // gives 95, 110 gives 120. Below zero: -7.5 gives -1 step, two below: -15; -3 gives 0, one above: 5.
  const Case cases[] = {
      {"across two sections", {AcGePoint2d(-10, 101.2), AcGePoint2d(0, 104)}, {AcGePoint2d(5, 113.7)}, 95, 120},
      {"on the steps", {AcGePoint2d(-10, 100), AcGePoint2d(20, 110)}, {}, 95, 120},
      {"below zero", {AcGePoint2d(-10, -7.5), AcGePoint2d(20, -3)}, {}, -15, 5},
      {"nothing shown", {}, {}, 0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbObjectIdArray made;
    if (!c.ground.isEmpty()) made.append(addSection(c.ground));
    if (!c.design.isEmpty()) made.append(addSection(c.design, true));
    const AcDbObjectId view = addView();
    const auto [datum, maximum] = computed(view);
    EXPECT_EQ(datum, c.datum);
    EXPECT_EQ(maximum, c.maximum);
    for (const AcDbObjectId& id : made) {
      AcDbObjectPointer<RvDbCrossSection> section(id, AcDb::kForWrite);
      ASSERT_EQ(section->erase(), Acad::eOk);
    }
    AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
    ASSERT_EQ(opened->erase(), Acad::eOk);
  }
}

// A point without an elevation takes no part: the points before it still count.
TEST_F(SectionViewRange, APointWithoutElevationHidesNothing) {
  addSection({AcGePoint2d(-10, 101.2), AcGePoint2d(0, -1e20), AcGePoint2d(10, 113.7)});
  const auto [datum, maximum] = computed(addView());
  EXPECT_EQ(datum, 95);
  EXPECT_EQ(maximum, 120);
}

// Without section points the design section's bound alone gives the range: 7.1 to 12.3 gives 0 to 20.
// With the ground below, the bound only widens it; a bound function that finds none adds nothing.
TEST_F(SectionViewRange, TheDesignBoundAndTheGeologyBorderWidenTheRange) {
  const AcDbObjectId view = addView();
  rvscSetRedSectionBoundFunc(&scTestDesignBound);
  EXPECT_EQ(computed(view), std::make_pair(0.0, 20.0));
  // 2.5 to 12.3: 5 x (0 - 1) = -5 and 20.
  addSection({AcGePoint2d(-10, 2.5), AcGePoint2d(20, 4)});
  EXPECT_EQ(computed(view), std::make_pair(-5.0, 20.0));
  // 2.5 to 4: -5 and 5 x (0 + 2) = 10.
  rvscSetRedSectionBoundFunc(&scTestNoBound);
  EXPECT_EQ(computed(view), std::make_pair(-5.0, 10.0));
  rvscSetRedSectionBoundFunc(nullptr);
  rvscSetSectionViewGetGeologySectionBorderFunc(&scTestGeologyBorder);
  // 2.5 to 99: 5 x (0 - 1) = -5 and 5 x (19 + 2) = 105.
  EXPECT_EQ(computed(view), std::make_pair(-5.0, 105.0));
}

// A line that does not open leaves the range as it is; the offsets come from the line.
TEST_F(SectionViewRange, OffsetsFollowTheLineAndAMissingLineChangesNothing) {
  const AcDbObjectId view = addView();
  {
    AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
    opened->updateOffsetDynamic();
    EXPECT_DOUBLE_EQ(opened->leftOffset(), -10.0);
    EXPECT_DOUBLE_EQ(opened->rightOffset(), 20.0);
    ASSERT_TRUE(opened->setElevationRange(40, 50));
    opened->setSampleLineId(AcDbObjectId::kNull);
    opened->updateElevationDynamic();
    opened->updateOffsetDynamic();
    EXPECT_EQ(opened->datumElevation(), 40.0);
    EXPECT_EQ(opened->maximumElevation(), 50.0);
    EXPECT_DOUBLE_EQ(opened->leftOffset(), -10.0);
    EXPECT_EQ(opened->redSectionId(), AcDbObjectId::kNull);
  }
  // Any object stands for the design section here.
  const AcDbObjectId red = groundId;
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    line->setRedSectionId(red);
  }
  AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
  opened->setSampleLineId(lineId);
  EXPECT_EQ(opened->redSectionId(), red);
}

}  // namespace
