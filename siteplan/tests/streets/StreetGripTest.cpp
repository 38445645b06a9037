// The plan street's grips: where they are, what dragging them does (undone when an offset line can no
// longer be built), the dimensions they show and the widths and radii typed into them.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../SitePlanTestSupport.h"
#include "RvCvStreetChain.h"
#include "RvGpData.h"
#include "RvRsStreetDocData.h"
#include "StreetTestSupport.h"
#include "acutads.h"
#include "dbdim.h"
#include "dbdimdata.h"
#include "dbobjptr.h"
#include "rvgripedit.h"

namespace {

using namespace rvcvstreettest;
using Core = RvCvStreetCore<AcGePoint2d>;

Core& gripCoreOf(RvDbStreet& street) { return const_cast<Core&>(RvCvPlanChain::coreOf(street)); }

class GripPrintCapture {
public:
  GripPrintCapture() { acutSetPrintStream(&mOut); }
  ~GripPrintCapture() { acutSetPrintStream(nullptr); }
  std::string text() const { return mOut.str(); }

private:
  std::ostringstream mOut;
};

// A street (0, 0) - (100, 0) - (100, 100), a left turn, widths 3 and 2 on both sides; vertex 1 rounded
// with the radius (an arc corner) or sharp.
RvDbStreet* turnStreet(double radius, std::initializer_list<double> widths = {0, 3, 2}) {
  auto* street = new RvDbStreet();
  const auto join = radius > 0 ? RvRsStreetVertex::kJoinArc : RvRsStreetVertex::kJoinSharp;
  EXPECT_EQ(street->appendVertex(vertexAt(0, 0, widths)), 1);
  EXPECT_EQ(street->appendVertex(cornerAt(100, 0, radius, join, widths)), 1);
  EXPECT_EQ(street->appendVertex(vertexAt(100, 100, widths)), 1);
  return street;
}

struct ExpectedGrip {
  int kind, vertex, offset;
  AcGePoint3d point;
};

// The grips of the street, their records freed again before returning.
std::vector<ExpectedGrip> gripsOf(RvDbStreet& street) {
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(street.getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  std::vector<ExpectedGrip> out;
  for (AcDbGripData* grip : grips) {
    const auto* g = static_cast<const RvGpData*>(grip->appData());
    EXPECT_TRUE(grip->gripPoint().isEqualTo(g->gripPoint));
    out.push_back({g->gripKind, g->vertexIndex, g->offsetIndex, g->gripPoint});
    delete grip;
  }
  EXPECT_EQ(street.gripRecords().length(), static_cast<int>(out.size()));
  street.gripStatus(AcDb::kGripsToBeDeleted);
  EXPECT_TRUE(street.gripRecords().isEmpty());
  return out;
}

void expectGrips(const std::vector<ExpectedGrip>& got, const std::vector<ExpectedGrip>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "grip " << i);
    EXPECT_EQ(got[i].kind, expected[i].kind);
    EXPECT_EQ(got[i].vertex, expected[i].vertex);
    EXPECT_EQ(got[i].offset, expected[i].offset);
    EXPECT_NEAR(got[i].point.distanceTo(expected[i].point), 0.0, 1e-9);
  }
}

// A grip record as the street makes it.
RvGpData record(int kind, int vertex, const AcGePoint3d& point, int offset = 0) {
  RvGpData g;
  g.gripKind = kind;
  g.vertexIndex = vertex;
  g.gripPoint = point;
  g.offsetIndex = offset;
  return g;
}

void moveGrips(RvDbStreet& street, std::initializer_list<RvGpData*> grips, const AcGeVector3d& offset) {
  AcDbVoidPtrArray data;
  for (RvGpData* g : grips) data.append(g);
  EXPECT_EQ(street.moveGripPointsAt(data, offset, 0), Acad::eOk);
}

AcGePoint3d vertexPoint(const RvDbStreet& street, int i) { return street.getVertexAt(i)->getVertex(); }

std::u16string textOf(const AcDbDimension* dimension) {
  ACHAR* text = dimension->dimensionText();
  std::u16string out = text != nullptr ? text : u"";
  acutDelString(text);
  return out;
}

class StreetGrips : public rvcvtest::SitePlanDrawingTest {
protected:
  void SetUp() override {
    SitePlanDrawingTest::SetUp();
    EraseAll();
    setCreationProcess(0);
  }
  void TearDown() override {
    setCreationProcess(0);
    EraseAll();
    SitePlanDrawingTest::TearDown();
  }
};

// The arc of the left turn has the radius 10 + 5 (the outermost left width, the inner side): centre
// (85, 15), from (85, 0) to (100, 15).
TEST_F(StreetGrips, TheGripsOfAStreetWithACornerArc) {
  std::unique_ptr<RvDbStreet> street(turnStreet(10.0));
  const double h = 15.0 / std::sqrt(2.0);
  using K = RvGpData;
  expectGrips(gripsOf(*street), {{K::kVertex, 0, 0, {0, 0, 0}},
                                 {K::kWidth, 0, -1, {0, -3, 0}},
                                 {K::kWidth, 0, 1, {0, 3, 0}},
                                 {K::kWidth, 0, -2, {0, -5, 0}},
                                 {K::kWidth, 0, 2, {0, 5, 0}},
                                 {K::kArcStart, 1, 0, {85, 0, 0}},
                                 {K::kArcEnd, 1, 0, {100, 15, 0}},
                                 {K::kArcMiddle, 1, 0, {85 + h, 15 - h, 0}},
                                 {K::kVertex, 1, 0, {100, 0, 0}},
                                 {K::kSegmentMiddle, 1, 0, {42.5, 0, 0}},
                                 // Across the incoming direction at the arc start.
                                 {K::kWidth, 1, -1, {85, -3, 0}},
                                 {K::kWidth, 1, 1, {85, 3, 0}},
                                 {K::kWidth, 1, -2, {85, -5, 0}},
                                 {K::kWidth, 1, 2, {85, 5, 0}},
                                 {K::kVertex, 2, 0, {100, 100, 0}},
                                 {K::kSegmentMiddle, 2, 0, {100, 57.5, 0}},
                                 {K::kWidth, 2, -1, {103, 100, 0}},
                                 {K::kWidth, 2, 1, {97, 100, 0}},
                                 {K::kWidth, 2, -2, {105, 100, 0}},
                                 {K::kWidth, 2, 2, {95, 100, 0}}});
}

// A start on a continuation: the vertex grip at the continuation point, the widths at the vertex.
TEST_F(StreetGrips, AStartOnAContinuationHasItsVertexGripThere) {
  RvDbStreet* made = turnStreet(0.0);
  const AcDbObjectId id = appendToModelSpace(db(), made);
  AcDbObjectPointer<RvDbStreet> street(id, AcDb::kForWrite);
  gripCoreOf(*street).startContinuationStreetId = id;
  gripCoreOf(*street).startContinuationPoint = AcGePoint3d(-4, 1, 0);
  const std::vector<ExpectedGrip> grips = gripsOf(*street);
  ASSERT_GE(grips.size(), 5u);
  EXPECT_TRUE(grips[0].point.isEqualTo(AcGePoint3d(-4, 1, 0)));
  EXPECT_EQ(grips[0].kind, RvGpData::kVertex);
  EXPECT_TRUE(grips[1].point.isEqualTo(AcGePoint3d(0, -3, 0)));
  EXPECT_TRUE(grips[4].point.isEqualTo(AcGePoint3d(0, 5, 0)));
}

// Moves of a free street, each checked against the construction it makes.
TEST_F(StreetGrips, MovesByKind) {
  {
    // A width grip dragged into the previous band: that band is 0, not negative.
    std::unique_ptr<RvDbStreet> street(turnStreet(0.0));
    RvGpData g = record(RvGpData::kWidth, 2, {95, 100, 0}, 2);
    moveGrips(*street, {&g}, {4, 0, 0});
    EXPECT_EQ(street->getVertexAt(2)->getWidthRelative(2, 1), 0.0);
    EXPECT_EQ(street->getVertexAt(2)->getWidthRelative(1, 1), 3.0);
    // Outward to 7 from the axis: the band is 7 - 3.
    RvGpData right = record(RvGpData::kWidth, 2, {105, 100, 0}, -2);
    moveGrips(*street, {&right}, {2, 0, 0});
    EXPECT_NEAR(street->getVertexAt(2)->getWidthRelative(2, -1), 4.0, 1e-12);
  }
  {
    // A vertex onto its neighbour stays.
    std::unique_ptr<RvDbStreet> street(turnStreet(0.0));
    RvGpData g = record(RvGpData::kVertex, 2, {100, 100, 0});
    moveGrips(*street, {&g}, {0, -100, 0});
    EXPECT_TRUE(vertexPoint(*street, 2).isEqualTo(AcGePoint3d(100, 100, 0)));
    moveGrips(*street, {&g}, {10, -20, 0});
    EXPECT_TRUE(vertexPoint(*street, 2).isEqualTo(AcGePoint3d(110, 80, 0)));
  }
  {
    // The first segment's middle moved by (3, 10): only the part across the segment counts; vertex 0
    // moves by it, vertex 1 to where the moved line meets the line x = 100.
    std::unique_ptr<RvDbStreet> street(turnStreet(0.0));
    RvGpData g = record(RvGpData::kSegmentMiddle, 1, {50, 0, 0});
    moveGrips(*street, {&g}, {3, 10, 0});
    EXPECT_TRUE(vertexPoint(*street, 0).isEqualTo(AcGePoint3d(0, 10, 0)));
    EXPECT_TRUE(vertexPoint(*street, 1).isEqualTo(AcGePoint3d(100, 10, 0)));
    EXPECT_TRUE(vertexPoint(*street, 2).isEqualTo(AcGePoint3d(100, 100, 0)));
  }
  {
    // The arc of the vertex radius 10 starts at (90, 0); its start grip moved to (80, 0) gives the
    // fillet tangent there: radius 20.
    std::unique_ptr<RvDbStreet> street(turnStreet(10.0));
    RvGpData g = record(RvGpData::kArcStart, 1, {85, 0, 0});
    moveGrips(*street, {&g}, {-10, 0, 0});
    EXPECT_NEAR(street->getVertexAt(1)->getRadius(), 20.0, 1e-9);
    // The middle of an arc of radius r lies r (sqrt 2 - 1) from the vertex on the bisector: moved 30
    // (sqrt 2 - 1) further in from the arc of radius 20, it gives the fillet of radius 50.
    RvGpData middle = record(RvGpData::kArcMiddle, 1, {0, 0, 0});
    const double e = 30.0 * (std::sqrt(2.0) - 1.0) / std::sqrt(2.0);
    moveGrips(*street, {&middle}, {-e, e, 0});
    EXPECT_NEAR(street->getVertexAt(1)->getRadius(), 50.0, 1e-6);
  }
}

// A segment-middle move whose moved line is parallel to its neighbour finds no corner: refused.
TEST_F(StreetGrips, ASegmentMiddleMoveWithoutACornerIsRefused) {
  auto* made = new RvDbStreet();
  std::unique_ptr<RvDbStreet> street(made);
  ASSERT_EQ(street->appendVertex(vertexAt(0, 0, {0, 3, 2})), 1);
  ASSERT_EQ(street->appendVertex(vertexAt(100, 0, {0, 3, 2})), 1);
  ASSERT_EQ(street->appendVertex(vertexAt(200, 0, {0, 3, 2})), 1);
  RvGpData g = record(RvGpData::kSegmentMiddle, 1, {50, 0, 0});
  moveGrips(*street, {&g}, {0, 10, 0});
  EXPECT_TRUE(vertexPoint(*street, 0).isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(vertexPoint(*street, 1).isEqualTo(AcGePoint3d(100, 0, 0)));
}

// A move after which an offset line cannot be built puts back positions, radii and widths.
TEST_F(StreetGrips, AnInvalidMoveIsUndoneWhole) {
  std::unique_ptr<RvDbStreet> street(turnStreet(10.0));
  RvGpData width = record(RvGpData::kWidth, 0, {0, 5, 0}, 2);
  RvGpData arc = record(RvGpData::kArcStart, 1, {85, 0, 0});
  RvGpData vertex = record(RvGpData::kVertex, 2, {100, 100, 0});
  // Vertex 2 down to (100, 2): the corner arc of radius 15 no longer fits.
  moveGrips(*street, {&width, &arc, &vertex}, {0, -98, 0});
  EXPECT_TRUE(vertexPoint(*street, 2).isEqualTo(AcGePoint3d(100, 100, 0)));
  EXPECT_EQ(street->getVertexAt(1)->getRadius(), 10.0);
  EXPECT_EQ(street->getVertexAt(0)->getWidthRelative(2, 1), 2.0);
  // Alone the radius grows to 108: the arc then overruns the first segment.
  moveGrips(*street, {&arc}, {-98, 0, 0});
  EXPECT_EQ(street->getVertexAt(1)->getRadius(), 10.0);
}

// While a street is being created no grip moves anything.
TEST_F(StreetGrips, NothingMovesWhileAStreetIsCreated) {
  std::unique_ptr<RvDbStreet> street(turnStreet(0.0));
  setCreationProcess(1);
  GripPrintCapture printed;
  RvGpData g = record(RvGpData::kVertex, 2, {100, 100, 0});
  moveGrips(*street, {&g}, {10, 10, 0});
  EXPECT_EQ(printed.text(), "\nЗавершите построение предыдущего проезда\n");
  EXPECT_TRUE(vertexPoint(*street, 2).isEqualTo(AcGePoint3d(100, 100, 0)));
}

// A valid move in the drawing searches the joins again and queues the joined street.
TEST_F(StreetGrips, AValidMoveRejoinsAndQueuesTheJoinedStreet) {
  auto registered = [&](std::initializer_list<AcGePoint2d> points) {
    auto* made = new RvDbStreet;
    for (const AcGePoint2d& p : points) EXPECT_EQ(made->appendVertex(vertexAt(p.x, p.y, {0, 3, 2})), 1);
    CStringArray names;
    for (const ACHAR* name : {u"Ось", u"Проезд", u"Тротуар"}) names.Add(name);
    made->setOffsetNames(names);
    made->setNameOffsetCoupling(names);
    made->setLeftEndRadius(6.0);
    made->setRightEndRadius(8.0);
    const AcDbObjectId id = appendToModelSpace(db(), made);
    addAllStreetId(id);
    return id;
  };
  const AcDbObjectId a = registered({{0, 0}, {100, 0}});
  const AcDbObjectId b = registered({{50, 50}, {50, 0}});
  eraseStreetIdsToUpdateAll();
  {
    AcDbObjectPointer<RvDbStreet> s(b, AcDb::kForWrite);
    RvGpData g = record(RvGpData::kVertex, 0, {50, 50, 0});
    moveGrips(*s, {&g}, {10, 10, 0});
    EXPECT_TRUE(vertexPoint(*s, 0).isEqualTo(AcGePoint3d(60, 60, 0)));
    EXPECT_EQ(s->getEndJoin(), RvCv::kJoinStreet);
    EXPECT_EQ(s->getEndId(), a);
  }
  bool queued = false;
  for (int i = 0; i < getStreetIdsToUpdateNum(); ++i) queued = queued || getStreetIdsToUpdateAt(i) == a;
  EXPECT_TRUE(queued);
}

// The dimensions the callbacks make, called as the host calls them.
class StreetGripDimensions : public StreetGrips {
protected:
  AcDbObjectId add(RvDbStreet* street) { return appendToModelSpace(db(), street); }
  static AcDbDimDataPtrArray dims(const AcDbObjectId& id, RvGpData& g, bool hot) {
    AcDbGripData grip(g.gripPoint, &g);
    AcDbDimDataPtrArray out;
    if (hot) RvDbStreet::hotGripDimensionCbackFunc(&grip, id, 10.0, out);
    else RvDbStreet::hoverDimensionCbackFunc(&grip, id, 10.0, out);
    return out;
  }
  static void drop(AcDbDimDataPtrArray& data) {
    for (AcDbDimData* d : data) {
      delete d->dimension();
      delete d;
    }
    data.removeAll();
  }
};

// Widths (0, 3, 2) on the left; 3.5 typed into offset 2's dimension sets that band, and the text then
// shows the distance from the axis.
TEST_F(StreetGripDimensions, ATypedWidthSetsTheBandAndTheTextShowsTheOffset) {
  const AcDbObjectId id = add(turnStreet(0.0));
  RvGpData g = record(RvGpData::kWidth, 0, {0, 5, 0}, 2);
  AcDbDimDataPtrArray data = dims(id, g, false);
  ASSERT_EQ(data.length(), 1);
  EXPECT_EQ(textOf(data[0]->dimension()), u"Ширина смещения: 5.00м.");
  EXPECT_TRUE(data[0]->isDimEditable());
  EXPECT_TRUE(data[0]->isDimFocal());
  EXPECT_EQ(data[0]->appData(), &g);
  EXPECT_EQ(g.gripDimension, data[0]->dimension());
  {
    AcDbObjectPointer<RvDbStreet> street(id, AcDb::kForWrite);
    RvDbStreet::dim_setDimValueFunc(data[0], street.object(), -3.5, AcGeVector3d(1, 2, 0));
    EXPECT_EQ(street->getVertexAt(0)->getWidthRelative(2, 1), 3.5);
    EXPECT_EQ(street->getVertexAt(0)->getWidthRelative(1, 1), 3.0);
  }
  EXPECT_EQ(textOf(data[0]->dimension()), u"Ширина смещения: 6.50м.");
  drop(data);
}

// A typed radius too large for the corner is refused: the old radius stays.
TEST_F(StreetGripDimensions, ATypedRadiusIsCheckedAsAMove) {
  const AcDbObjectId id = add(turnStreet(3.125));
  RvGpData g = record(RvGpData::kArcMiddle, 1, {0, 0, 0});
  AcDbDimDataPtrArray data = dims(id, g, true);
  ASSERT_EQ(data.length(), 1);
  EXPECT_EQ(textOf(data[0]->dimension()), u"Радиус внутреннего смещения: 3.13м.");
  ASSERT_EQ(g.dimSides.length(), 1);
  EXPECT_EQ(g.dimSides[0], 2);
  // The radial dimension: centre of the arc of radius 3.125 + 5 in the corner, chord point its middle.
  const auto* radial = AcDbRadialDimension::cast(data[0]->dimension());
  ASSERT_NE(radial, nullptr);
  const double r = 8.125;
  EXPECT_NEAR(radial->center().distanceTo(AcGePoint3d(100 - r, r, 0)), 0.0, 1e-9);
  EXPECT_NEAR(radial->chordPoint().distanceTo(AcGePoint3d(100 - r + r / std::sqrt(2.0), r - r / std::sqrt(2.0), 0)),
              0.0, 1e-9);
  {
    AcDbObjectPointer<RvDbStreet> street(id, AcDb::kForWrite);
    RvDbStreet::dim_setDimValueFunc(data[0], street.object(), 500.0, AcGeVector3d());
    RvDbStreet::dim_setDimValueFunc(data[0], street.object(), std::nan(""), AcGeVector3d());
    EXPECT_EQ(street->getVertexAt(1)->getRadius(), 3.125);
    RvDbStreet::dim_setDimValueFunc(data[0], street.object(), 20.0, AcGeVector3d());
    EXPECT_EQ(street->getVertexAt(1)->getRadius(), 20.0);
  }
  EXPECT_EQ(textOf(data[0]->dimension()), u"Радиус внутреннего смещения: 20.00м.");
  drop(data);
}

// A hot vertex grip: both segment lengths, their lines a tenth of the scale to the left, and the
// vertex message; a segment running down and to the left reads from left to right.
TEST_F(StreetGripDimensions, AHotVertexShowsBothLengthsAndItsNumber) {
  auto* made = new RvDbStreet();
  ASSERT_EQ(made->appendVertex(vertexAt(0, 0, {0, 3, 2})), 1);
  ASSERT_EQ(made->appendVertex(cornerAt(100, 0, 2.5, RvRsStreetVertex::kJoinSharp, {0, 3, 2})), 1);
  ASSERT_EQ(made->appendVertex(vertexAt(50, -50, {0, 3, 2})), 1);
  const AcDbObjectId id = add(made);
  RvGpData g = record(RvGpData::kVertex, 1, {100, 0, 0});
  GripPrintCapture printed;
  AcDbDimDataPtrArray data = dims(id, g, true);
  EXPECT_EQ(printed.text(), "\nВыбрана вершина номер 1, X=100.000000, Y=0.000000, R=2.500000");
  ASSERT_EQ(data.length(), 2);
  ASSERT_EQ(g.dimSides.length(), 2);
  EXPECT_EQ(g.dimSides[0], -1);
  EXPECT_EQ(g.dimSides[1], 1);
  const auto* before = AcDbAlignedDimension::cast(data[0]->dimension());
  const auto* after = AcDbAlignedDimension::cast(data[1]->dimension());
  ASSERT_NE(before, nullptr);
  ASSERT_NE(after, nullptr);
  EXPECT_FALSE(data[0]->isDimEditable());
  EXPECT_TRUE(before->xLine1Point().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(before->dimLinePoint().isEqualTo(AcGePoint3d(100, 1, 0)));
  EXPECT_NEAR(before->textRotation(), 0.0, 1e-12);
  // (100, 0) to (50, -50): the left normal (1, -1) / sqrt 2, the text at 45 degrees.
  EXPECT_TRUE(after->dimLinePoint().isEqualTo(AcGePoint3d(50 + 1 / std::sqrt(2.0), -50 - 1 / std::sqrt(2.0), 0)));
  EXPECT_NEAR(after->textRotation(), std::atan(1.0), 1e-12);
  drop(data);
}

// The grip edit as the host runs it: hover, hot, drag, a typed width, release of another grip; the
// records are all freed and no dropped dimension is touched (the sanitizers watch that).
TEST_F(StreetGripDimensions, AScriptedGripEdit) {
  const AcDbObjectId id = add(turnStreet(10.0));
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.grips().length(), 20);
  // Grip 4: the left width 2 at vertex 0.
  ASSERT_EQ(edit.hover(4), Acad::eOk);
  ASSERT_EQ(edit.dimensions().length(), 1);
  ASSERT_EQ(edit.hot(4), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.drag(AcGePoint3d(0, 6, 0)), Acad::eOk);
  ASSERT_EQ(edit.typeValue(3.5), Acad::eOk);
  {
    AcDbObjectPointer<RvDbStreet> street(id, AcDb::kForRead);
    EXPECT_EQ(street->getVertexAt(0)->getWidthRelative(2, 1), 3.5);
    EXPECT_EQ(street->gripRecords().length(), 20);
  }
  // Vertex 2 (grip 14) dragged and released at (120, 100).
  ASSERT_EQ(edit.hot(14), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.drag(AcGePoint3d(120, 100, 0)), Acad::eOk);
  ASSERT_EQ(edit.release(AcGePoint3d(120, 100, 0)), Acad::eOk);
  {
    AcDbObjectPointer<RvDbStreet> street(id, AcDb::kForRead);
    EXPECT_TRUE(street->getVertexAt(2)->getVertex().isEqualTo(AcGePoint3d(120, 100, 0)));
  }
  // The host's order: the hover dimension before the hot one, the move before the grips are dropped.
  std::vector<RvGripEditCall::Kind> kinds;
  for (const RvGripEditCall& call : edit.log()) kinds.push_back(call.kind);
  auto first = [&](RvGripEditCall::Kind kind) {
    for (size_t i = 0; i < kinds.size(); ++i)
      if (kinds[i] == kind) return static_cast<int>(i);
    return -1;
  };
  auto last = [&](RvGripEditCall::Kind kind) {
    for (size_t i = kinds.size(); i-- > 0;)
      if (kinds[i] == kind) return static_cast<int>(i);
    return -1;
  };
  EXPECT_LT(first(RvGripEditCall::kHoverDimension), first(RvGripEditCall::kHotGripDimension));
  // The drag moves a copy, the typed width the street, the release the street again.
  EXPECT_LT(first(RvGripEditCall::kMoveGripPoints), first(RvGripEditCall::kSetDimValue));
  EXPECT_LT(first(RvGripEditCall::kSetDimValue), last(RvGripEditCall::kMoveGripPoints));
  EXPECT_LT(last(RvGripEditCall::kMoveGripPoints), last(RvGripEditCall::kGripStatus));
  edit.end();
  AcDbObjectPointer<RvDbStreet> street(id, AcDb::kForRead);
  EXPECT_TRUE(street->gripRecords().isEmpty());
}

}  // namespace

namespace {

class Street3DGrips : public StreetGrips {
protected:
  // A level 3D street (0, 0) - (100, 0) - (100, 100), bands 3 and 2 each side; vertex 1 rounded with
  // the radius when it is above 0.
  AcDbObjectId street3D(double radius) {
    const AcDbObjectId id = registeredLevelStreet3D(db(), {{0, 0}, {100, 0}, {100, 100}}, u"Улица", {3.0, 2.0});
    if (radius > 0) {
      AcDbObjectPointer<RvDbStreet3D> s(id, AcDb::kForWrite);
      s->getVertexAt(1)->setJoinType(RvRsStreetVertex::kJoinArc);
      s->getVertexAt(1)->setRadius(radius);
    }
    return id;
  }
};

// The arc radius is the vertex radius plus the left edge's width (a section gives the band's own
// width, 2): 12; no width grips; vertex grips take
// no hot operation of their own, and only the arc vertex draws its own glyph.
TEST_F(Street3DGrips, TheGripsOfA3DStreet) {
  AcDbObjectPointer<RvDbStreet3D> street(street3D(10.0), AcDb::kForRead);
  AcDbGripDataPtrArray grips;
  ASSERT_EQ(street->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  const double h = 12.0 / std::sqrt(2.0);
  const std::vector<ExpectedGrip> expected = {
      {RvGpData::kVertex, 0, 0, {0, 0, 0}},     {RvGpData::kArcStart, 1, 0, {88, 0, 0}},
      {RvGpData::kArcEnd, 1, 0, {100, 12, 0}},  {RvGpData::kArcMiddle, 1, 0, {88 + h, 12 - h, 0}},
      {RvGpData::kVertex, 1, 0, {100, 0, 0}},   {RvGpData::kSegmentMiddle, 1, 0, {44, 0, 0}},
      {RvGpData::kVertex, 2, 0, {100, 100, 0}}, {RvGpData::kSegmentMiddle, 2, 0, {100, 56, 0}}};
  std::vector<ExpectedGrip> got;
  for (AcDbGripData* grip : grips) {
    const auto* g = static_cast<const RvGpData*>(grip->appData());
    got.push_back({g->gripKind, g->vertexIndex, g->offsetIndex, g->gripPoint});
  }
  expectGrips(got, expected);
  ASSERT_EQ(grips.length(), 8);
  EXPECT_NE(grips[0]->hotGripFunc(), nullptr);
  EXPECT_EQ(grips[0]->worldDraw(), nullptr);
  EXPECT_NE(grips[4]->worldDraw(), nullptr);
  EXPECT_EQ(grips[5]->worldDraw(), nullptr);
  for (AcDbGripData* grip : grips) delete grip;
  EXPECT_EQ(street->gripRecords().length(), 8);
  street->gripStatus(AcDb::kGripsToBeDeleted);
  EXPECT_TRUE(street->gripRecords().isEmpty());
}

// The 3D street's moves: a vertex onto its neighbour moves; the first segment's middle moves vertex 1
// only; while a street is created nothing moves.
TEST_F(Street3DGrips, MovesOfThe3DStreet) {
  const AcDbObjectId id = street3D(0.0);
  AcDbObjectPointer<RvDbStreet3D> street(id, AcDb::kForWrite);
  auto move = [&](RvGpData& g, const AcGeVector3d& d) {
    AcDbVoidPtrArray data;
    data.append(&g);
    EXPECT_EQ(street->moveGripPointsAt(data, d, 0), Acad::eOk);
  };
  RvGpData middle = record(RvGpData::kSegmentMiddle, 1, {50, 0, 0});
  move(middle, {3, 10, 0});
  EXPECT_TRUE(street->getVertexAt(0)->getVertex().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(street->getVertexAt(1)->getVertex().isEqualTo(AcGePoint3d(100, 10, 0)));
  RvGpData vertex = record(RvGpData::kVertex, 2, {100, 100, 0});
  move(vertex, {-20, 0, 0});
  EXPECT_TRUE(street->getVertexAt(2)->getVertex().isEqualTo(AcGePoint3d(80, 100, 0)));
  setCreationProcess(1);
  GripPrintCapture printed;
  move(vertex, {5, 5, 0});
  EXPECT_EQ(printed.text(), "\nЗавершите построение предыдущего проезда\n");
  EXPECT_TRUE(street->getVertexAt(2)->getVertex().isEqualTo(AcGePoint3d(80, 100, 0)));
}

// A hot vertex shows the length before it; a move puts the dimension onto the new segment.
TEST_F(Street3DGrips, TheDimensionsFollowAMove) {
  const AcDbObjectId id = street3D(0.0);
  RvGpData g = record(RvGpData::kVertex, 2, {100, 100, 0});
  AcDbGripData grip(g.gripPoint, &g);
  AcDbDimDataPtrArray data;
  RvDbStreet3D::hotGripDimensionCbackFunc(&grip, id, 10.0, data);
  ASSERT_EQ(data.length(), 1);
  ASSERT_EQ(g.dimSides.length(), 1);
  EXPECT_EQ(g.dimSides[0], -1);
  EXPECT_FALSE(data[0]->isDimEditable());
  auto* aligned = AcDbAlignedDimension::cast(data[0]->dimension());
  ASSERT_NE(aligned, nullptr);
  EXPECT_TRUE(aligned->xLine2Point().isEqualTo(AcGePoint3d(100, 100, 0)));
  {
    AcDbObjectPointer<RvDbStreet3D> street(id, AcDb::kForWrite);
    AcDbVoidPtrArray moved;
    moved.append(&g);
    EXPECT_EQ(street->moveGripPointsAt(moved, AcGeVector3d(20, 0, 0), 0), Acad::eOk);
  }
  EXPECT_TRUE(aligned->xLine1Point().isEqualTo(AcGePoint3d(100, 0, 0)));
  EXPECT_TRUE(aligned->xLine2Point().isEqualTo(AcGePoint3d(120, 100, 0)));
  EXPECT_TRUE(aligned->dimLinePoint().isEqualTo(AcGePoint3d(120, 100, 0)));
  // Vertex 0 has no segment before it: no dimension.
  RvGpData first = record(RvGpData::kVertex, 0, {0, 0, 0});
  AcDbGripData firstGrip(first.gripPoint, &first);
  AcDbDimDataPtrArray none;
  RvDbStreet3D::hoverDimensionCbackFunc(&firstGrip, id, 10.0, none);
  EXPECT_TRUE(none.isEmpty());
  for (AcDbDimData* d : data) {
    delete d->dimension();
    delete d;
  }
}

}  // namespace
