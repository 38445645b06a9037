// The host polylines a plan street builds of its axis and offset lines, and what is built on them: the
// stations along the axis and the closest line to a point.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../SitePlanTestSupport.h"
#include "StreetTestSupport.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvutModule.h"

namespace {

using namespace rvcvstreettest;

constexpr double kQuarterTurnBulge = 0.41421356237309503;  // tan(pi / 8)

double doubleScale(AcDbDatabase*) { return 2.0; }

class StreetPolyline : public rvcvtest::SitePlanDrawingTest {
protected:
  void SetUp() override {
    SitePlanDrawingTest::SetUp();
    rvutSetGetOutputScaleFunc(doubleScale);
  }
  void TearDown() override {
    rvutSetGetOutputScaleFunc(nullptr);
    SitePlanDrawingTest::TearDown();
  }
};

// The left turn of 90 degrees at (50, 0) with corner radius 5 and left bands 3 and 2: the axis arc has
// radius 10 about (40, 10). Each vertex's line weights are 25, 35, 50 for the axis, offset 1, offset 2,
// plus 10 times the vertex number.
std::unique_ptr<RvDbStreet> weightedTurn() {
  auto street = std::make_unique<RvDbStreet>();
  int n = 0;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(50, 0), AcGePoint2d(50, 50)}) {
    RvRsStreetVertex* vertex = cornerAt(p.x, p.y, 5.0, RvRsStreetVertex::kJoinArc, {0, 3, 2});
    for (int weight : {25, 35, 50}) vertex->appendThickness(weight + 10 * n);
    ++n;
    EXPECT_EQ(street->appendVertex(vertex), 1);
  }
  return street;
}

struct PolylineVertex {
  AcGePoint2d point;
  double bulge, width;
};

void expectVertices(const AcDbPolyline& line, std::initializer_list<PolylineVertex> expected) {
  ASSERT_EQ(line.numVerts(), expected.size());
  unsigned int i = 0;
  for (const PolylineVertex& e : expected) {
    SCOPED_TRACE(i);
    AcGePoint2d point;
    double bulge = 0.0, start = 0.0, end = 0.0;
    line.getPointAt(i, point);
    line.getBulgeAt(i, bulge);
    line.getWidthsAt(i, start, end);
    EXPECT_NEAR(point.distanceTo(e.point), 0.0, 1e-9);
    EXPECT_NEAR(bulge, e.bulge, 1e-9);
    EXPECT_EQ(start, e.width);
    EXPECT_EQ(end, e.width);
    ++i;
  }
}

std::u16string linetypeName(const AcDbObjectId& id) {
  AcDbObjectPointer<AcDbLinetypeTableRecord> record(id, AcDb::kForRead);
  if (record.openStatus() != Acad::eOk) return u"<none>";
  return record->getName();
}

// An arc vertex gives the arc's start with its bulge and the arc's end; the widths are the line weights
// of the axis scaled for the drawing; the line is "CENTER" at a scaled linetype scale of 0.1.
TEST_F(StreetPolyline, TheAxisWithItsCornerArcsAsBulges) {
  const auto street = weightedTurn();
  AcDbPolyline* built = nullptr;
  ASSERT_EQ(street->CreateAxesPoly(built), 1);
  const std::unique_ptr<AcDbPolyline> axis(built);
  expectVertices(
      *axis, {{{0, 0}, 0.0, 50.0}, {{40, 0}, kQuarterTurnBulge, 70.0}, {{50, 10}, 0.0, 70.0}, {{50, 50}, 0.0, 90.0}});
  EXPECT_EQ(linetypeName(axis->linetypeId()), u"CENTER");
  EXPECT_DOUBLE_EQ(axis->linetypeScale(), 0.2);
  EXPECT_EQ(axis->layerId(), street->layerId());
  EXPECT_EQ(axis->database(), nullptr);
  EXPECT_EQ(RvDbStreet().CreateAxesPoly(built), 0);
}

// One offset line: its start, the straight piece's end with the corner's bulge, the corner's end, the last
// offset point; the widths are that offset's line weights.
TEST_F(StreetPolyline, AnOffsetLineWalkedThroughItsCorners) {
  const auto street = weightedTurn();
  AcDbPolyline* built = nullptr;
  ASSERT_EQ(street->CreateOffsetPoly(built, -1, 1), 1);
  std::unique_ptr<AcDbPolyline> left(built);
  expectVertices(
      *left, {{{0, 3}, 0.0, 70.0}, {{40, 3}, kQuarterTurnBulge, 90.0}, {{47, 10}, 0.0, 90.0}, {{47, 50}, 0.0, 110.0}});
  EXPECT_EQ(left->linetypeId(), AcDbObjectId::kNull);
  // The outer side of the corner: radius 5 + 5 + 3 about the same centre.
  ASSERT_EQ(street->CreateOffsetPoly(built, 1, -1), 1);
  const std::unique_ptr<AcDbPolyline> right(built);
  AcGeCircArc2d arc;
  ASSERT_EQ(right->getArcSegAt(1, arc), Acad::eOk);
  EXPECT_NEAR(arc.radius(), 13.0, 1e-9);
  EXPECT_NEAR(arc.center().distanceTo(AcGePoint2d(40, 10)), 0.0, 1e-9);
}

// With a continuation at each end: the axis has no vertex at an extra first vertex and ends at the end
// continuation point; the offset line starts at the point of its first piece closest to the start
// continuation point and ends at the point of its last piece closest to the end continuation point.
TEST_F(StreetPolyline, ContinuationsAtTheEnds) {
  StreetFields fields = freeStreetFields({{0, 0}, {50, 0}, {50, 50}}, {0, 3, 2}, 5.0, 1);
  fields.endContinuationStreetId = appendToModelSpace(db(), new RvDbStreet);
  fields.endContinuationPoint = AcGePoint3d(50, 30, 0);
  fields.startContinuationStreetId = appendToModelSpace(db(), new RvDbStreet);
  fields.startContinuationPoint = AcGePoint3d(20, 1, 0);
  RvDbStreet street;
  readStreet(street, fields, db());
  AcDbPolyline* built = nullptr;
  ASSERT_EQ(street.CreateAxesPoly(built), 1);
  std::unique_ptr<AcDbPolyline> axis(built);
  expectVertices(*axis,
                 {{{0, 0}, 0.0, 0.0}, {{40, 0}, kQuarterTurnBulge, 0.0}, {{50, 10}, 0.0, 0.0}, {{50, 30}, 0.0, 0.0}});
  ASSERT_EQ(street.CreateOffsetPoly(built, 1, 1), 1);
  const std::unique_ptr<AcDbPolyline> left(built);
  expectVertices(*left,
                 {{{20, 3}, 0.0, 0.0}, {{40, 3}, kQuarterTurnBulge, 0.0}, {{47, 10}, 0.0, 0.0}, {{47, 30}, 0.0, 0.0}});

  fields.startContinued = true;
  RvDbStreet extra;
  readStreet(extra, fields, db());
  ASSERT_EQ(extra.CreateAxesPoly(built), 1);
  axis.reset(built);
  expectVertices(*axis, {{{40, 0}, kQuarterTurnBulge, 0.0}, {{50, 10}, 0.0, 0.0}, {{50, 30}, 0.0, 0.0}});
}

// A street whose offset line cannot be walked (it turns back on itself) or whose axis corner cannot be
// rounded builds nothing and hands nothing out.
TEST_F(StreetPolyline, AFailingStepOrFilletBuildsNothing) {
  RvDbStreet uTurn;
  readStreet(uTurn, freeStreetFields({{0, 0}, {10, 0}, {0, 0}}, {0, 3.0}));
  AcDbPolyline* built = nullptr;
  EXPECT_EQ(uTurn.CreateOffsetPoly(built, 1, 1), 0);
  EXPECT_EQ(built, nullptr);
  RvDbStreet tight;
  readStreet(tight, freeStreetFields({{0, 0}, {10, 0}, {10, 10}}, {0, 3.0}, 500.0, 1));
  EXPECT_EQ(tight.CreateAxesPoly(built), 0);
  EXPECT_EQ(built, nullptr);
  EXPECT_EQ(tight.stationAtPoint(AcGePoint2d(5, 0)), -1.0);
}

// Along an axis with a corner arc the station of a point and the point at that station agree, on the
// straight pieces and on the arc.
TEST_F(StreetPolyline, StationsAlongTheAxisAndBack) {
  const auto street = weightedTurn();
  const double arcLength = 10.0 * std::atan(1.0) * 2.0;
  const AcGePoint2d onArc(40 + 10 * std::sqrt(0.5), 10 - 10 * std::sqrt(0.5));
  EXPECT_NEAR(street->stationAtPoint(onArc), 40.0 + arcLength / 2.0, 1e-9);
  for (const AcGePoint2d& p : {AcGePoint2d(12.5, 0), onArc, AcGePoint2d(50, 31)}) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_NEAR(street->pointAtStation(street->stationAtPoint(p)).distanceTo(p), 0.0, 1e-9);
  }
  EXPECT_NEAR(street->stationAtPoint(AcGePoint2d(50, 50)), 40.0 + arcLength + 40.0, 1e-9);
  EXPECT_EQ(RvDbStreet().stationAtPoint(AcGePoint2d(0, 0)), -1.0);
}

// The axis first, then the right offsets, then the left: the first line strictly closer than all before
// it is handed out.
TEST_F(StreetPolyline, TheClosestOfTheAxisAndTheOffsetLines) {
  RvDbStreet street;
  ASSERT_EQ(street.appendVertex(vertexAt(0, 0, {0, 3, 2})), 1);
  ASSERT_EQ(street.appendVertex(vertexAt(20, 0, {0, 3, 2})), 1);
  const struct {
    AcGePoint3d point;
    double distance;
    double firstY;
  } cases[] = {{{10, 0.5, 0}, 0.5, 0.0}, {{10, 4, 0}, 1.0, 3.0}, {{10, -4.5, 0}, 0.5, -5.0}, {{10, 5, 7}, 0.0, 5.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.point.y);
    AcDbPolyline* found = nullptr;
    EXPECT_NEAR(street.getClosestPLineTo(c.point, found), c.distance, 1e-12);
    const std::unique_ptr<AcDbPolyline> line(found);
    ASSERT_NE(line, nullptr);
    AcGePoint2d first;
    line->getPointAt(0, first);
    EXPECT_EQ(first.y, c.firstY);
  }
  AcDbPolyline* none = nullptr;
  EXPECT_EQ(RvDbStreet().getClosestPLineTo(AcGePoint3d(0, 0, 0), none), -1.0);
  EXPECT_EQ(none, nullptr);
}

}  // namespace
