// How a building is edited: its grips (ids, kinds, tooltips, glyph colours) and their moves, snaps,
// extents, rotation, copies and explode, the curve protocol through the working polygon, offsets and
// splits into new buildings, and the offset outline built segment by segment.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../SitePlanTestSupport.h"
#include "BuildingTestSupport.h"
#include "acedads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbgrip.h"
#include "gemat3d.h"
#include "geplane.h"
#include "girecord.h"

namespace {

using namespace rvcvbuildingtest;

class BuildingEdit : public rvcvtest::SitePlanDrawingTest {};

// A building that exposes its segment-by-segment offset outline.
class BuildingWithOffsetOutline : public RvDbBuilding {
public:
  using RvDbBuilding::GetOffsetHousePolyline;
};

RvCmColor colorIndex(Adesk::UInt16 index) {
  RvCmColor color;
  color.setColorIndex(index);
  return color;
}

std::unique_ptr<RvDbBuilding> rectangleBuilding(int justLine) {
  auto building = std::make_unique<RvDbBuilding>();
  building->setPolyline(*rectangle10x6());
  building->setJustLine(justLine);
  return building;
}

void addDoor(RvDbBuilding& b, const AcGePoint3d& at, const AcGePoint3d& side, double width = 1.6) {
  ASSERT_EQ(b.addAperture(at, side, width, 1, 0.5, 0.1, 0.3, colorIndex(1), colorIndex(2), 1.5, 1.0, 0.1, 0.2, 1, 1, 1),
            1);
}

// The grips of a grip-data query; their records are freed when the grips are dropped.
struct Grips {
  explicit Grips(RvDbBuilding& building) : owner(building) {
    EXPECT_EQ(building.getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  }
  ~Grips() {
    for (AcDbGripData* grip : grips) delete grip;
    owner.gripStatus(AcDb::kGripsToBeDeleted);
  }
  const RvDbBuilding::GripRecord& record(int i) const {
    return *static_cast<const RvDbBuilding::GripRecord*>(grips[i]->appData());
  }
  std::u16string tip(int i) const { return grips[i]->toolTipFunc()(grips[i]); }
  RvDbBuilding& owner;
  AcDbGripDataPtrArray grips;
};

void expectPoint(const AcGePoint3d& actual, double x, double y, double z = 0.0, double tol = 1e-9) {
  EXPECT_NEAR(actual.x, x, tol);
  EXPECT_NEAR(actual.y, y, tol);
  EXPECT_NEAR(actual.z, z, tol);
}

// A closed rectangle with one opening: vertex and middle grips in turn, ids 0-8, the opening last, one
// unit inside its wall.
TEST_F(BuildingEdit, GripsOfARectangleWithOneOpening) {
  auto building = rectangleBuilding(1);
  building->setHouseElevation(4.0);
  addDoor(*building, AcGePoint3d(5, 0, 0), AcGePoint3d(5, 3, 0));
  Grips g(*building);
  ASSERT_EQ(g.grips.length(), 9);
  using R = RvDbBuilding::GripRecord;
  const int kinds[] = {R::kVertex,        R::kSegmentMiddle, R::kVertex,        R::kSegmentMiddle, R::kVertex,
                       R::kSegmentMiddle, R::kVertex,        R::kSegmentMiddle, R::kOpening};
  const double corners[][2] = {{0, 0}, {10, 0}, {10, 6}, {0, 6}};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g.record(i).id, i);
    EXPECT_EQ(g.record(i).kind, kinds[i]);
    EXPECT_EQ(g.grips[i]->gripPoint().z, 4.0);
  }
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const int next = (k + 1) % 4;
    expectPoint(g.grips[2 * k]->gripPoint(), corners[k][0], corners[k][1], 4.0);
    expectPoint(g.grips[2 * k + 1]->gripPoint(), (corners[k][0] + corners[next][0]) / 2,
                (corners[k][1] + corners[next][1]) / 2, 4.0);
    EXPECT_EQ(g.record(2 * k).index, k);
    EXPECT_EQ(g.record(2 * k + 1).index, k);
    EXPECT_EQ(g.record(2 * k + 1).direction,
              AcGeVector2d(corners[next][0] - corners[k][0], corners[next][1] - corners[k][1]));
    EXPECT_EQ(g.tip(2 * k), u"Вершина");
    EXPECT_EQ(g.tip(2 * k + 1), u"Середина сегмента");
  }
  expectPoint(g.grips[8]->gripPoint(), 5, 1, 4.0);
  EXPECT_EQ(g.record(8).index, 0);
  EXPECT_EQ(g.tip(8), u"Проем");

  // The point form: the outline's own grips, then the opening's point on the wall.
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  ASSERT_EQ(building->getGripPoints(points, modes, ids), Acad::eOk);
  ASSERT_EQ(points.length(), 9);
  expectPoint(points[8], 5, 0, 4.0);
}

// Hosts of the generation 10 ("18.0") have no segment-middle grips: the vertices, then the opening.
TEST_F(BuildingEdit, OlderHostsGetNoSegmentMiddleGrips) {
  auto building = rectangleBuilding(1);
  addDoor(*building, AcGePoint3d(5, 0, 0), AcGePoint3d(5, 3, 0));
  rvSetHostVersionString(u"18.0");
  {
    Grips g(*building);
    ASSERT_EQ(g.grips.length(), 5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.record(i).kind, RvDbBuilding::GripRecord::kVertex) << i;
    EXPECT_EQ(g.record(4).kind, RvDbBuilding::GripRecord::kOpening);
  }
  rvSetHostVersionString(nullptr);
}

TEST_F(BuildingEdit, ArcSegmentGivesAnArcMiddleGrip) {
  auto building = std::make_unique<RvDbBuilding>();
  auto outline = outlineOf({{0, 0}, {10, 0}, {10, 6}, {0, 6}}, true);
  outline->setBulgeAt(1, 1.0);  // a half circle about (10, 3) of radius 3 through (13, 3)
  building->setPolyline(*outline);
  Grips g(*building);
  ASSERT_EQ(g.grips.length(), 8);
  EXPECT_EQ(g.record(3).kind, RvDbBuilding::GripRecord::kArcMiddle);
  EXPECT_EQ(g.tip(3), u"Cередина дуги");
  EXPECT_EQ(g.tip(3)[0], u'C');  // the Latin capital
  EXPECT_EQ(g.record(3).index, 1);
  expectPoint(g.grips[3]->gripPoint(), 13, 3);
  // The arc's start vertex keeps no index; the others name their vertex.
  EXPECT_EQ(g.record(2).index, -1);
  EXPECT_EQ(g.record(4).index, 2);
}

// Grips draw their glyph in the host's colour of their state.
TEST_F(BuildingEdit, GripGlyphsTakeTheColourOfTheirState) {
  auto building = rectangleBuilding(1);
  Grips g(*building);
  struct Case {
    AcDbGripOperations::DrawType type;
    const ACHAR* variable;
    short color;
  };
  for (const Case& c :
       {Case{AcDbGripOperations::kWarmGrip, u"GRIPCOLOR", 21}, Case{AcDbGripOperations::kHoverGrip, u"GRIPHOVER", 22},
        Case{AcDbGripOperations::kHotGrip, u"GRIPHOT", 23}}) {
    SCOPED_TRACE(c.color);
    resbuf value{};
    value.restype = RTSHORT;
    value.resval.rint = c.color;
    ASSERT_EQ(acedSetVar(c.variable, &value), RTNORM);
    for (int i : {0, 1}) {
      RvGiDisplayList list;
      RvGiRecordingContext context(list);
      AcGePoint3d at = g.grips[i]->gripPoint();
      EXPECT_TRUE(RvDbBuilding::grip_worldDraw(g.grips[i], context.worldDraw(), AcDbObjectId::kNull, c.type, &at, 1.0));
      ASSERT_GT(list.size(), 0u);
      for (const RvGiPrimitive& prim : list.primitives()) EXPECT_EQ(prim.traits.colorIndex, c.color);
    }
  }
}

// Dragging vertex 1 to 7.5 would bend the opening (6.75 +- 0.8 after the move) round the new corner: the
// vertex stays. A drag that leaves every opening valid is taken.
TEST_F(BuildingEdit, VertexDragThatWouldBendAnOpeningIsRefused) {
  auto building = rectangleBuilding(1);
  addDoor(*building, AcGePoint3d(9, 0, 0), AcGePoint3d(9, 3, 0));
  {
    Grips g(*building);
    AcDbVoidPtrArray vertex1;
    vertex1.append(g.grips[2]->appData());
    ASSERT_EQ(building->moveGripPointsAt(vertex1, AcGeVector3d(-2.5, 0, 0), 0), Acad::eOk);
  }
  AcGePoint3d p;
  building->getPointAt(1, p);
  expectPoint(p, 10, 0);
  EXPECT_NEAR(building->apertureParam(0), 0.9, 1e-12);
  // Vertex 2 moved up: the opening stays where it is.
  AcDbIntArray vertex2;
  vertex2.append(4);
  ASSERT_EQ(building->moveGripPointsAt(vertex2, AcGeVector3d(0, 2, 0)), Acad::eOk);
  building->getPointAt(2, p);
  expectPoint(p, 10, 8);
}

// The opening's grip (after the outline's 8) moves it along the wall; dragged across the wall its porch
// turns to the other side.
TEST_F(BuildingEdit, OpeningGripMovesAlongAndFlipsAcross) {
  auto building = rectangleBuilding(1);
  addDoor(*building, AcGePoint3d(5, 0, 0), AcGePoint3d(5, 3, 0));
  ASSERT_EQ(building->aperturePorchSide(0), 1);
  {
    Grips g(*building);
    AcDbVoidPtrArray opening;
    opening.append(g.grips[8]->appData());
    ASSERT_EQ(building->moveGripPointsAt(opening, AcGeVector3d(2, 0, 0), 0), Acad::eOk);
  }
  EXPECT_NEAR(building->apertureParam(0), 0.7, 1e-12);
  expectPoint(building->apertureInsertPoint(0), 7, 0);
  EXPECT_EQ(building->aperturePorchSide(0), 1);
  AcDbIntArray opening;
  opening.append(8);
  ASSERT_EQ(building->moveGripPointsAt(opening, AcGeVector3d(0, -2, 0)), Acad::eOk);
  EXPECT_NEAR(building->apertureParam(0), 0.7, 1e-12);
  EXPECT_EQ(building->aperturePorchSide(0), 0);
}

// The curve answers are the working polygon's: the 10 x 6 rectangle with the wall of 0.7 offset outward
// (justLine 2) or inward (0) by 0.35.
TEST_F(BuildingEdit, CurveProtocolAnswersTheWorkingPolygon) {
  struct Case {
    int justLine;
    double start, area, perimeter;
  };
  for (const Case& c : {Case{2, -0.35, 10.7 * 6.7, 2 * (10.7 + 6.7)}, Case{0, 0.35, 9.3 * 5.3, 2 * (9.3 + 5.3)},
                        Case{1, 0.0, 60.0, 32.0}}) {
    SCOPED_TRACE(c.justLine);
    auto building = rectangleBuilding(c.justLine);
    AcGePoint3d p;
    ASSERT_EQ(building->getPointAtParam(0.0, p), Acad::eOk);
    expectPoint(p, c.start, c.start);
    ASSERT_EQ(building->getStartPoint(p), Acad::eOk);
    expectPoint(p, c.start, c.start);
    double area = 0.0, end = 0.0, length = 0.0, t = 0.0;
    ASSERT_EQ(building->getArea(area), Acad::eOk);
    EXPECT_NEAR(area, c.area, 1e-9);
    ASSERT_EQ(building->getEndParam(end), Acad::eOk);
    EXPECT_EQ(end, 4.0);
    ASSERT_EQ(building->getDistAtParam(end, length), Acad::eOk);
    EXPECT_NEAR(length, c.perimeter, 1e-9);
    ASSERT_EQ(building->getClosestPointTo(AcGePoint3d(5, -3, 0), p), Acad::eOk);
    expectPoint(p, 5, c.start);
    ASSERT_EQ(building->getParamAtPoint(p, t), Acad::eOk);
    EXPECT_NEAR(t, 0.5, 1e-12);
    EXPECT_TRUE(building->isClosed());
  }
  EXPECT_NEAR(
      [] {
        double area = 0.0;
        rectangleBuilding(2)->getArea(area);
        return area;
      }(),
      71.69, 1e-9);
  // Crossings with a line through the building meet the working polygon.
  auto building = rectangleBuilding(2);
  AcDbLine across(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 10, 0));
  AcGePoint3dArray crossings;
  ASSERT_EQ(building->intersectWith(&across, AcDb::kOnBothOperands, crossings), Acad::eOk);
  ASSERT_EQ(crossings.length(), 2);
  EXPECT_NEAR(std::min(crossings[0].y, crossings[1].y), -0.35, 1e-9);
  EXPECT_NEAR(std::max(crossings[0].y, crossings[1].y), 6.35, 1e-9);
}

// An offset of 1 of the working polygon (10.7 x 6.7) gives one building whose working polygon is
// 12.7 x 8.7: its outline is 12 x 8, with the same openings and colours.
TEST_F(BuildingEdit, OffsetGivesOneBuildingAlongTheOffsetWallLine) {
  auto building = rectangleBuilding(2);
  building->setShowOtmostka(1);
  building->setOtmostkaColor(buildingTrueColor(4, 5, 6));
  building->setFloorNum(7);
  building->setHouseColor(colorIndex(5));
  addDoor(*building, AcGePoint3d(5, 0, 0), AcGePoint3d(5, -3, 0));
  AcDbVoidPtrArray curves;
  EXPECT_EQ(building->getOffsetCurves(0.0, curves), static_cast<Acad::ErrorStatus>(1));
  EXPECT_TRUE(curves.isEmpty());

  for (bool givenNormal : {false, true}) {
    SCOPED_TRACE(givenNormal);
    curves.setLogicalLength(0);
    ASSERT_EQ(givenNormal ? building->getOffsetCurvesGivenPlaneNormal(AcGeVector3d::kZAxis, 1.0, curves)
                          : building->getOffsetCurves(1.0, curves),
              Acad::eOk);
    ASSERT_EQ(curves.length(), 1);
    std::unique_ptr<RvDbBuilding> made(RvDbBuilding::cast(static_cast<AcRxObject*>(curves[0])));
    ASSERT_NE(made, nullptr);
    double area = 0.0;
    ASSERT_EQ(made->getArea(area), Acad::eOk);
    EXPECT_NEAR(area, 12.7 * 8.7, 1e-9);
    ASSERT_EQ(made->polyline()->getArea(area), Acad::eOk);
    EXPECT_NEAR(area, 12.0 * 8.0, 1e-9);
    EXPECT_EQ(made->justLine(), 2);
    EXPECT_TRUE(made->isShowOtmostka());
    EXPECT_EQ(made->otmostkaColor(), buildingTrueColor(4, 5, 6));
    EXPECT_EQ(made->floorNum(), 7);
    EXPECT_EQ(made->houseColor(), colorIndex(5));
    ASSERT_EQ(made->apertureCount(), 1);
    EXPECT_EQ(made->apertureParam(0), building->apertureParam(0));
    EXPECT_EQ(made->aperturePorchSide(0), building->aperturePorchSide(0));
    EXPECT_EQ(made->aperturePorchColor(0).color(), building->aperturePorchColor(0).color());
    EXPECT_EQ(made->apertureRiskColor(0).color(), building->apertureRiskColor(0).color());
    expectPoint(made->apertureInsertPoint(0), 5, -1.35);
  }
}

// A split of the working polygon at 1.5 and 3.5 gives three open buildings; each holds only the openings
// inside its piece, each at the point where it was.
TEST_F(BuildingEdit, SplitPiecesKeepTheirOwnOpeningsWhereTheyWere) {
  auto building = rectangleBuilding(2);
  addDoor(*building, AcGePoint3d(5, 0, 0), AcGePoint3d(5, -3, 0));   // parameter 0.5
  addDoor(*building, AcGePoint3d(10, 2, 0), AcGePoint3d(13, 2, 0));  // 1 + 2.35 / 6.7
  addDoor(*building, AcGePoint3d(5, 6, 0), AcGePoint3d(5, 9, 0));    // 2.5
  std::vector<AcGePoint3d> before;
  for (int i = 0; i < 3; ++i) before.push_back(building->apertureInsertPoint(i));
  AcGeDoubleArray params;
  params.append(1.5);
  params.append(3.5);
  for (bool byPoints : {false, true}) {
    SCOPED_TRACE(byPoints);
    AcDbVoidPtrArray pieces;
    if (byPoints) {
      AcGePoint3dArray points;
      for (double t : params) {
        AcGePoint3d p;
        building->getPointAtParam(t, p);
        points.append(p);
      }
      ASSERT_EQ(building->getSplitCurves(points, pieces), Acad::eOk);
    } else {
      ASSERT_EQ(building->getSplitCurves(params, pieces), Acad::eOk);
    }
    ASSERT_EQ(pieces.length(), 3);
    std::vector<std::unique_ptr<RvDbBuilding>> made;
    for (void* piece : pieces) made.emplace_back(RvDbBuilding::cast(static_cast<AcRxObject*>(piece)));
    const std::vector<std::vector<int>> expected = {{0, 1}, {2}, {}};
    for (size_t k = 0; k < made.size(); ++k) {
      SCOPED_TRACE(k);
      ASSERT_NE(made[k], nullptr);
      EXPECT_FALSE(made[k]->isClosed());
      ASSERT_EQ(made[k]->apertureCount(), static_cast<int>(expected[k].size()));
      for (size_t j = 0; j < expected[k].size(); ++j) {
        const AcGePoint3d& old = before[expected[k][j]];
        expectPoint(made[k]->apertureInsertPoint(static_cast<int>(j)), old.x, old.y, old.z, 1e-9);
      }
    }
    // Each piece's working polygon is its piece of the old one.
    AcGePoint3d start;
    made[1]->getStartPoint(start);
    expectPoint(start, 10.35, 6.7 / 2 - 0.35 + 0.0, 0.0, 1e-9);
  }
}

// Explode hands over the pieces of the last drawing; after getPlane it gives a copy of the last piece,
// once. A building not drawn explodes to nothing.
TEST_F(BuildingEdit, ExplodeAfterDrawingAndAfterGetPlane) {
  auto building = rectangleBuilding(1);
  building->set3dVis(0);
  building->setShowOtmostka(1);
  addDoor(*building, AcGePoint3d(5, 0, 0), AcGePoint3d(5, 3, 0));
  AcDbVoidPtrArray set;
  ASSERT_EQ(building->explode(set), Acad::eOk);
  EXPECT_TRUE(set.isEmpty());
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(building.get());
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  ASSERT_EQ(building->getPlane(plane, planarity), Acad::eOk);
  EXPECT_EQ(planarity, AcDb::kPlanar);
  ASSERT_EQ(building->explode(set), Acad::eOk);
  ASSERT_EQ(set.length(), 1);
  {
    std::unique_ptr<AcDbPolyline> last(AcDbPolyline::cast(static_cast<AcRxObject*>(set[0])));
    ASSERT_NE(last, nullptr);
    double width = 0.0;
    last->getConstantWidth(width);
    EXPECT_DOUBLE_EQ(width, 0.7);  // the wall line, drawn last in plan
  }
  set.setLogicalLength(0);
  ASSERT_EQ(building->explode(set), Acad::eOk);
  EXPECT_EQ(set.length(), 6);  // wall line, blind area, opening line, porch, two ticks
  for (void* piece : set) delete static_cast<AcRxObject*>(piece);
}

// Extents: the outline's, or the blind area's when it is shown and reaches further down and left.
TEST_F(BuildingEdit, ExtentsTakeTheBlindAreaOnlyWhenShownAndLowerLeft) {
  struct Case {
    bool show;
    int type;
    double min, maxX, maxY;
  };
  for (const Case& c :
       {Case{false, 0, 0.0, 10.0, 6.0}, Case{true, 0, -1.35, 11.35, 7.35}, Case{true, 1, 0.0, 10.0, 6.0}}) {
    SCOPED_TRACE(testing::Message() << c.show << c.type);
    auto building = rectangleBuilding(1);
    building->set3dVis(0);
    building->setShowOtmostka(c.show ? 1 : 0);
    building->setOtmostkaType(c.type);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    context.draw(building.get());
    AcDbExtents extents;
    ASSERT_EQ(building->getGeomExtents(extents), Acad::eOk);
    expectPoint(extents.minPoint(), c.min, c.min);
    expectPoint(extents.maxPoint(), c.maxX, c.maxY);
  }
  // Before its first drawing a building's blind area has no line yet: the outline's box.
  auto building = rectangleBuilding(1);
  building->setShowOtmostka(1);
  building->setOtmostkaType(0);
  AcDbExtents extents;
  ASSERT_EQ(building->getGeomExtents(extents), Acad::eOk);
  expectPoint(extents.minPoint(), 0, 0);
  expectPoint(extents.maxPoint(), 10, 6);
}

TEST_F(BuildingEdit, RotationTurnsOutlineAndOpenings) {
  auto building = rectangleBuilding(2);
  addDoor(*building, AcGePoint3d(5, 0, 0), AcGePoint3d(5, -3, 0));
  const double param = building->apertureParam(0);
  ASSERT_EQ(building->transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin)),
            Acad::eOk);
  AcGePoint3d p;
  building->getPointAt(1, p);
  expectPoint(p, 0, 10);
  EXPECT_EQ(building->apertureParam(0), param);
  expectPoint(building->apertureInsertPoint(0), 0.35, 5);
}

// Snaps come from the outline's segment under the pick, the blind area's and the porch's.
TEST_F(BuildingEdit, EndSnapsOfThePickedWallBlindAreaAndPorch) {
  auto building = rectangleBuilding(1);
  building->set3dVis(0);
  building->setShowOtmostka(1);
  building->setOtmostkaType(0);
  addDoor(*building, AcGePoint3d(5, 0, 0), AcGePoint3d(5, -3, 0));
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(building.get());
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  ASSERT_EQ(building->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(1, 0.1, 0), AcGePoint3d::kOrigin,
                                     AcGeMatrix3d::kIdentity, snaps, ids),
            Acad::eOk);
  const auto has = [&snaps](double x, double y) {
    for (const AcGePoint3d& p : snaps)
      if (p.isEqualTo(AcGePoint3d(x, y, 0))) return true;
    return false;
  };
  EXPECT_TRUE(has(0, 0));
  EXPECT_TRUE(has(10, 0));
  EXPECT_FALSE(has(10, 6));
  EXPECT_TRUE(has(-1.35, -1.35));
  EXPECT_TRUE(has(4.5, 0));  // the porch's end at the wall
}

// A copy holds the fields, the openings and its own copies of the drawn pieces.
TEST_F(BuildingEdit, CloneCopiesFieldsOpeningsAndPieces) {
  auto building = std::make_unique<RvDbBuilding>();
  fillBuilding(*building, AcDbObjectId::kNull);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(building.get());
  std::unique_ptr<RvDbBuilding> copy(RvDbBuilding::cast(building->clone()));
  ASSERT_NE(copy, nullptr);
  expectSameBuilding(*copy, *building);
  AcDbVoidPtrArray mine, theirs;
  building->explode(mine);
  copy->explode(theirs);
  EXPECT_EQ(theirs.length(), mine.length());
  EXPECT_GT(mine.length(), 1);
  for (int i = 0; i < mine.length() && i < theirs.length(); ++i) EXPECT_NE(mine[i], theirs[i]);
  for (void* piece : mine) delete static_cast<AcRxObject*>(piece);
  for (void* piece : theirs) delete static_cast<AcRxObject*>(piece);
}

// The outline offset segment by segment, neighbours joined where their extensions meet.
TEST_F(BuildingEdit, OffsetOutlineJoinsSegmentsAtTheirExtensions) {
  BuildingWithOffsetOutline building;
  AcDbVoidPtrArray curves;
  EXPECT_EQ(building.GetOffsetHousePolyline(*outlineOf({{0, 0}}, false), 1.0, curves), 0);
  EXPECT_TRUE(curves.isEmpty());

  struct Case {
    bool closed;
    std::vector<std::pair<double, double>> outline, expected;
  };
  const Case cases[] = {
      {true, {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, {{-1, -1}, {11, -1}, {11, 7}, {-1, 7}}},
      {false, {{0, 0}, {10, 0}, {10, 6}}, {{0, -1}, {11, -1}, {11, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closed);
    ASSERT_EQ(building.GetOffsetHousePolyline(*outlineOf(c.outline, c.closed), 1.0, curves), 1);
    ASSERT_EQ(curves.length(), 1);
    std::unique_ptr<AcDbPolyline> made(AcDbPolyline::cast(static_cast<AcRxObject*>(curves[0])));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<bool>(made->isClosed()), c.closed);
    ASSERT_EQ(made->numVerts(), c.expected.size());
    for (unsigned int i = 0; i < made->numVerts(); ++i) {
      AcGePoint3d p;
      made->getPointAt(i, p);
      expectPoint(p, c.expected[i].first, c.expected[i].second);
    }
  }
}

}  // namespace
