// The slope's grips, their moves and glyphs, and object snaps on the drawn crest and the toe.
#include <gtest/gtest.h>

#include <cmath>

#include "../TopoplanTestSupport.h"
#include "SlopeTestSupport.h"
#include "acedads.h"
#include "dbobjptr.h"
#include "gearc3d.h"
#include "girecord.h"

namespace {

using namespace rvtctest;
using namespace rvtcslopetest;

using GripData = RvDbSlope2d::GripData;

const double kGripQuarter = std::tan(3.141592653589793 / 8.0);

class SlopeGrips : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  // The slopes are gone by now, and their records with them: only the host's grip objects are left.
  void TearDown() override {
    mSlope = nullptr;
    release();
  }
  // The grips of the slope, kept until released.
  const AcDbGripDataPtrArray& gripsOf(RvDbSlope2d& slope) {
    release();
    mSlope = &slope;
    EXPECT_EQ(slope.getGripPoints(mGrips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
    return mGrips;
  }
  const GripData& record(int i) { return *static_cast<const GripData*>(mGrips[i]->appData()); }
  void move(RvDbSlope2d& slope, std::initializer_list<int> grips, const AcGeVector3d& offset) {
    AcDbVoidPtrArray data;
    for (int i : grips) data.append(mGrips[i]->appData());
    EXPECT_EQ(slope.moveGripPointsAt(data, offset, 0), Acad::eOk);
  }
  void release() {
    if (mSlope != nullptr) mSlope->gripStatus(AcDb::kGripsToBeDeleted);
    for (int i = 0; i < mGrips.length(); ++i) delete mGrips[i];
    mGrips.setLogicalLength(0);
    mSlope = nullptr;
  }
  WorkingDrawing drawing;
  AcDbGripDataPtrArray mGrips;
  RvDbSlope2d* mSlope = nullptr;
};

AcGePoint3d vertexOf(const RvDbSlope2d& slope, bool up, int index) {
  AcGePoint3d p;
  slope.GetPolyline(up).getPointAt(index, p);
  return p;
}

// A crest of four vertices with one arc and a toe of three straight vertices: 4 + 1 + 3 + 2 = 10 grips,
// the arc's round grip after its start vertex, the arrows last between the two centroids.
TEST_F(SlopeGrips, TenGripsForFourPlusOneVerticesAndArcsAndTwoArrows) {
  auto slope = makeSlope({{0, 0}, {10, 0, kGripQuarter}, {20, 10}, {30, 10}}, {{0, -10}, {15, -10}, {30, -10}});
  const AcDbGripDataPtrArray& grips = gripsOf(*slope);
  ASSERT_EQ(grips.length(), 10);
  const struct {
    Adesk::Int32 kind, line, index;
  } expected[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 0, 2}, {0, 0, 3},
                  {0, 1, 0}, {0, 1, 1}, {0, 1, 2}, {2, 0, 0}, {3, 1, 0}};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(record(i).gripNumber, i);
    EXPECT_EQ(record(i).kind, expected[i].kind) << i;
    EXPECT_EQ(record(i).line, expected[i].line) << i;
    EXPECT_EQ(record(i).vertexIndex, expected[i].index) << i;
  }
  // The quarter circle from (10,0) to (20,10) about (10,10): its middle at 45 degrees.
  const double h = 10.0 - 10.0 * std::sqrt(0.5);
  EXPECT_TRUE(grips[2]->gripPoint().isEqualTo(AcGePoint3d(10 + 10 * std::sqrt(0.5), h, 0)));
  EXPECT_TRUE(grips[8]->gripPoint().isEqualTo(AcGePoint3d(15, 5, 0)));
  EXPECT_TRUE(grips[9]->gripPoint().isEqualTo(AcGePoint3d(15, -10, 0)));
  EXPECT_TRUE(record(8).direction.isEqualTo(AcGeVector3d(0, -1, 0)));
  EXPECT_TRUE(record(9).direction.isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_EQ(CString(grips[8]->toolTipFunc()(grips[8])), CString(u"Бровка"));
  EXPECT_EQ(CString(grips[9]->toolTipFunc()(grips[9])), CString(u"Подошва"));
  EXPECT_EQ(grips[0]->worldDraw(), nullptr);
  EXPECT_NE(grips[2]->worldDraw(), nullptr);
}

// The crest arrow moves the whole crest and leaves the toe; a slope in a drawing is computed again.
TEST_F(SlopeGrips, AnArrowMovesOneLineAndTheHachuresFollow) {
  auto made = bandSlope(RvDbSlope2d::kSlopeLongShort);
  made->setDatabaseDefaults(drawing.db());
  made->calculateModelShade();
  const AcDbObjectId id = addToModelSpace(drawing.db(), made.release());
  AcDbObjectPointer<RvDbSlope2d> slope(id, AcDb::kForWrite);
  gripsOf(*slope.object());
  move(*slope.object(), {4}, AcGeVector3d(0, 5, 0));
  EXPECT_TRUE(vertexOf(*slope, true, 0).isEqualTo(AcGePoint3d(0, 5, 0)));
  EXPECT_TRUE(vertexOf(*slope, true, 1).isEqualTo(AcGePoint3d(25, 5, 0)));
  EXPECT_TRUE(vertexOf(*slope, false, 0).isEqualTo(AcGePoint3d(0, -10, 0)));
  // The long hachures now run 15 down to the toe.
  EXPECT_NEAR(slope->longHachures()[1].length(), 15.0, 1e-9);
  release();
}

// Moving the first vertex of a closed crest moves its repeated last vertex too, and the closing arc is
// fitted again through its old middle.
TEST_F(SlopeGrips, AClosedCrestStaysClosed) {
  auto slope =
      makeSlope({{0, 0}, {10, 0}, {10, 10}, {0, 10, 1.0}, {0, 0}}, {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}, {-5, -5}});
  AcGeCircArc3d arc;
  slope->GetPolyline(true).getArcSegAt(3, arc);
  const AcGePoint3d oldMiddle = arc.evalPoint(0.5 * (arc.startAng() + arc.endAng()));
  gripsOf(*slope);
  ASSERT_EQ(record(0).kind, GripData::kVertex);
  move(*slope, {0}, AcGeVector3d(1, -1, 0));
  EXPECT_TRUE(vertexOf(*slope, true, 0).isEqualTo(AcGePoint3d(1, -1, 0)));
  EXPECT_TRUE(vertexOf(*slope, true, 4).isEqualTo(AcGePoint3d(1, -1, 0)));
  slope->GetPolyline(true).getArcSegAt(3, arc);
  EXPECT_NEAR(arc.center().distanceTo(oldMiddle), arc.radius(), 1e-9);
  EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint3d(1, -1, 0)) || arc.startPoint().isEqualTo(AcGePoint3d(1, -1, 0)));
}

// A vertex after a segment of no length does not move; an arc grip bends its arc through the moved middle;
// a vertex between two straight segments moves alone.
TEST_F(SlopeGrips, VertexAndArcGripsMoveWhatTheirSegmentsAllow) {
  auto slope = makeSlope({{0, 0}, {0, 0}, {10, 0, kGripQuarter}, {20, 10}}, {{0, -10}, {20, -10}});
  gripsOf(*slope);
  move(*slope, {1}, AcGeVector3d(3, 3, 0));
  EXPECT_TRUE(vertexOf(*slope, true, 1).isEqualTo(AcGePoint3d(0, 0, 0)));
  // Grips: vertices 0, 1, 2, the arc's middle, vertex 3.
  ASSERT_EQ(record(3).kind, GripData::kArcMiddle);
  const AcGePoint3d middle = mGrips[3]->gripPoint() + AcGeVector3d(1, -1, 0);
  move(*slope, {3}, AcGeVector3d(1, -1, 0));
  AcGeCircArc3d arc;
  slope->GetPolyline(true).getArcSegAt(2, arc);
  EXPECT_NEAR(arc.center().distanceTo(middle), arc.radius(), 1e-9);
  EXPECT_TRUE(vertexOf(*slope, true, 3).isEqualTo(AcGePoint3d(20, 10, 0)));
  gripsOf(*slope);
  // Toe vertex 1 (its last, after a straight segment) moves.
  const int toeLast = mGrips.length() - 3;
  move(*slope, {toeLast}, AcGeVector3d(0, -2, 0));
  EXPECT_TRUE(vertexOf(*slope, false, 1).isEqualTo(AcGePoint3d(20, -12, 0)));
}

// The records live until the host says the grips are to be deleted (the leak check sees them go then).
TEST_F(SlopeGrips, RecordsLiveUntilTheHostDeletesTheGrips) {
  auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
  gripsOf(*slope);
  ASSERT_EQ(mGrips.length(), 2 + 2 + 2);
  slope->gripStatus(AcDb::kGripsDone);
  EXPECT_EQ(record(0).kind, GripData::kVertex);
  release();
  // Asked again, the numbers start from 0.
  gripsOf(*slope);
  EXPECT_EQ(record(0).gripNumber, 0);
}

// The arrow glyph: with m = sqrt(2) g and B = P + m/2 d, the corners B + m q, B - 2m d, B - m q, filled
// in the grip colour and outlined in colour 8; the round grip a circle of radius g.
TEST_F(SlopeGrips, GlyphsOfArrowsAndArcMiddles) {
  auto slope = makeSlope({{0, 0}, {10, 0, kGripQuarter}, {20, 10}}, {{0, -10}, {20, -10}});
  gripsOf(*slope);
  resbuf kept{}, colour{};
  ASSERT_EQ(acedGetVar(u"GRIPHOT", &kept), RTNORM);
  colour.restype = RTSHORT;
  colour.resval.rint = 5;
  ASSERT_EQ(acedSetVar(u"GRIPHOT", &colour), RTNORM);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  const double g = 2.0, m = std::sqrt(2.0) * g;
  AcDbGripData* crestArrow = mGrips[mGrips.length() - 2];
  ASSERT_TRUE(crestArrow->worldDraw()(crestArrow, context.worldDraw(), AcDbObjectId::kNull,
                                      AcDbGripOperations::kHotGrip, nullptr, g));
  const AcGePoint3d p = crestArrow->gripPoint();
  const AcGeVector3d d = record(mGrips.length() - 2).direction, q = d.perpVector();
  const AcGePoint3d b = p + d * (0.5 * m);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].traits.colorIndex, 5);
  EXPECT_EQ(list[0].traits.fillType, kAcGiFillAlways);
  EXPECT_EQ(list[1].traits.colorIndex, 8);
  const AcGePoint3d corners[] = {b + q * m, b - d * (2 * m), b - q * m};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(list[0].points[i].isEqualTo(corners[i])) << i;
  AcDbGripData* round = mGrips[2];
  ASSERT_EQ(record(2).kind, GripData::kArcMiddle);
  ASSERT_TRUE(
      round->worldDraw()(round, context.worldDraw(), AcDbObjectId::kNull, AcDbGripOperations::kWarmGrip, nullptr, g));
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[2].kind, RvGiPrimitive::kCircle);
  EXPECT_EQ(list[2].radius, g);
  EXPECT_TRUE(list[2].center.isEqualTo(round->gripPoint()));
  acedSetVar(u"GRIPHOT", &kept);
}

// Snaps: a crest marker snaps on the drawn (thinned) crest, a toe marker on the toe, a hachure's marker
// on whichever line is nearer the pick.
TEST_F(SlopeGrips, SnapsFollowTheDrawnPieces) {
  auto slope = makeSlope({{0, 0}, {10, 0}, {20, 0}}, {{0, -10}, {20, -10}});
  ASSERT_EQ(slope->setBuildMethod(RvDbSlope2d::kBuildNormals), Acad::eOk);
  slope->calculateModelShade();
  auto ends = [&](Adesk::GsMarker marker, const AcGePoint3d& pick) {
    AcGePoint3dArray points;
    AcDbIntArray ids;
    EXPECT_EQ(slope->getOsnapPoints(AcDb::kOsModeEnd, marker, pick, pick, AcGeMatrix3d::kIdentity, points, ids),
              Acad::eOk);
    std::vector<AcGePoint3d> out(points.begin(), points.end());
    return out;
  };
  // Piece 1 of the drawn crest runs from 0 to 20: the stored crest's first segment would end at 10.
  const std::vector<AcGePoint3d> crest = ends(1, AcGePoint3d(3, 0, 0));
  ASSERT_EQ(crest.size(), 2u);
  EXPECT_TRUE(crest[1].isEqualTo(AcGePoint3d(20, 0, 0)));
  const std::vector<AcGePoint3d> toe = ends(3, AcGePoint3d(3, -10, 0));
  ASSERT_EQ(toe.size(), 2u);
  EXPECT_TRUE(toe[0].isEqualTo(AcGePoint3d(0, -10, 0)));
  const std::vector<AcGePoint3d> nearToe = ends(4, AcGePoint3d(5, -7, 0));
  ASSERT_EQ(nearToe.size(), 2u);
  EXPECT_NEAR(nearToe[0].y, -10.0, 1e-9);
  const std::vector<AcGePoint3d> nearCrest = ends(4, AcGePoint3d(5, -3, 0));
  ASSERT_EQ(nearCrest.size(), 2u);
  EXPECT_NEAR(nearCrest[0].y, 0.0, 1e-9);
}

}  // namespace
