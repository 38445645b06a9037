// The stairs: defaults and limits, flights and landings, the rebuild to a new length, the side lines, the
// drawing with its substrate and shading, explode, grips, snaps, transform, copies and the DWG record.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../SitePlanTestSupport.h"
#include "../fences/FenceTestSupport.h"
#include "aced.h"
#include "dbents.h"
#include "dbfiler.h"
#include "gedwgio.h"
#include "gemat3d.h"
#include "girecord.h"
#include "gisvg.h"

namespace stairstest {

using namespace rvcvfencetest;
using rvcvtest::readRecord;
using rvcvtest::recordBytes;

using Stairs = rvcvtest::SitePlanDrawingTest;

// Three flights of 11 steps, landings of 1.5, first and last 0.5: 0.5 + 0.5 + 3.0 + 33 x 0.3 and 33 x 0.2.
TEST_F(Stairs, DefaultStairsAreThreeFlightsOfElevenSteps) {
  RvDbStairs stairs;
  EXPECT_EQ(stairs.flightNumber(), 3);
  EXPECT_EQ(stairs.stepsNumber(), (std::vector<int>{11, 11, 11}));
  EXPECT_EQ(stairs.landNumber(), (std::vector<double>{1.5, 1.5}));
  EXPECT_EQ(stairs.stairsWidth(), 1.5);
  EXPECT_NEAR(stairs.stairsLength(), 13.9, 1e-12);
  EXPECT_NEAR(stairs.stairsHeight(), 6.6, 1e-12);
  EXPECT_TRUE(stairs.isDownStairs());
  EXPECT_TRUE(stairs.isDrawSubstrate());
  EXPECT_NEAR(stairs.endElevation(), -6.6, 1e-12);
  stairs.setIsDownStairs(false);
  EXPECT_NEAR(stairs.endElevation(), 6.6, 1e-12);
  EXPECT_EQ(RvDbStairs::desc()->myParent(), RvDbEntity::desc());
  EXPECT_EQ(CString(RvDbStairs::desc()->dxfName()), CString(u"RVDBSTAIRS"));
  CLSID id{};
  ASSERT_EQ(stairs.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0xF1E4A29Bu);
}

TEST_F(Stairs, ValuesAreClampedAndIndexedAccessorsRefuseOtherIndices) {
  RvDbStairs stairs;
  stairs.setStepHeight(0.0);
  EXPECT_EQ(stairs.stepHeight(), 0.01);
  stairs.setStairsWidth(2e8);
  EXPECT_EQ(stairs.stairsWidth(), 1e8);
  stairs.setLandingFirstLength(-1.0);
  EXPECT_EQ(stairs.landingFirstLength(), 0.0);
  double length = 9.0;
  EXPECT_EQ(stairs.getLandingMiddleLength(2, length), 0);
  EXPECT_EQ(length, 0.0);
  EXPECT_EQ(stairs.setLandingMiddleLength(1, -3.0), 1);
  EXPECT_EQ(stairs.getLandingMiddleLength(1, length), 1);
  EXPECT_EQ(length, 0.0);
  EXPECT_EQ(stairs.setStepNumber(3, 5), 0);
  EXPECT_EQ(stairs.setStepNumber(0, 0), 1);
  int steps = -1;
  EXPECT_EQ(stairs.getStepNumber(0, steps), 1);
  EXPECT_EQ(steps, 1);
  steps = -1;
  EXPECT_EQ(stairs.getStepNumber(-1, steps), 0);
  EXPECT_EQ(steps, -1);
  // One flight has no middle landing to set.
  stairs.set(1, 5, 1.0);
  EXPECT_EQ(stairs.setLandingMiddleLength(0, 1.0), 0);
  stairs.set(0, 20000, 2e8);
  EXPECT_EQ(stairs.stepsNumber(), std::vector<int>{10000});
  EXPECT_TRUE(stairs.landNumber().empty());
  stairs.set(3, 4, 2e8);
  EXPECT_EQ(stairs.landNumber(), (std::vector<double>{1e8, 1e8}));
  stairs.setDirectionDeg(90.0);
  EXPECT_NEAR(stairs.direction().y, 1.0, 1e-12);
  EXPECT_NEAR(stairs.directionRad(), std::acos(-1.0) / 2, 1e-12);
  stairs.setDirection(AcGeVector3d(-3, 0, 4));
  EXPECT_TRUE(stairs.direction().isEqualTo(AcGeVector3d(-1, 0, 0)));
  EXPECT_NEAR(stairs.directionDeg(), 180.0, 1e-12);
}

// A landing of no length between two flights is one more riser: 2 + 2 steps fall 5 risers, but the
// height counts the 4 steps.
TEST_F(Stairs, ALandingOfNoLengthIsARiser) {
  RvDbStairs stairs;
  stairs.set(2, 2, 0.0);
  EXPECT_NEAR(stairs.stairsHeight(), 0.8, 1e-12);
  EXPECT_NEAR(stairs.endElevation(), -1.0, 1e-12);
  stairs.set(2, 2, 1.0);
  EXPECT_NEAR(stairs.endElevation(), -0.8, 1e-12);
}

struct RebuildCase {
  double length;
  bool rebuilt;
  std::vector<int> steps;
  std::vector<double> landings;
};

// From the default stairs. 10: 11 steps (3.3), 1.5, 11 steps, 1.5, 1 step; 4: 11 steps and 0.7 left, no
// room for a landing; 5: 11 steps, 1.5 and 0.2 left, too little for a step, so the landing is dropped; a run
// shorter than a step keeps one step; within a step of 13.9 nothing changes; beyond the old landings the
// last one repeats: 30.1 is six times 3.3 + 1.5 and 1.3 for 4 steps.
TEST_F(Stairs, RebuildingToANewLength) {
  const RebuildCase cases[] = {
      {10.0, true, {11, 11, 1}, {1.5, 1.5}},
      {4.0, true, {11}, {}},
      {5.0, true, {11}, {}},
      {0.1, true, {1}, {}},
      {13.7, false, {11, 11, 11}, {1.5, 1.5}},
      {30.1, true, {11, 11, 11, 11, 11, 11, 4}, {1.5, 1.5, 1.5, 1.5, 1.5, 1.5}},
  };
  for (const RebuildCase& c : cases) {
    SCOPED_TRACE(c.length);
    RvDbStairs stairs;
    EXPECT_EQ(stairs.reCalculateStair(c.length), c.rebuilt);
    EXPECT_EQ(stairs.stepsNumber(), c.steps);
    ASSERT_EQ(stairs.landNumber().size(), c.landings.size());
    for (size_t i = 0; i < c.landings.size(); ++i) EXPECT_EQ(stairs.landNumber()[i], c.landings[i]);
  }
}

// The sides of one flight of 2 steps from the origin along +x, width 1.5, no landings: pairs at the
// start, after the first tread, at both edges of each riser.
TEST_F(Stairs, SidesRunBothSidesOfTheFlightHalfTheWidthApart) {
  RvDbStairs stairs;
  stairs.set(1, 2, 0.0);
  stairs.setLandingFirstLength(0.0);
  stairs.setLandingLastLength(0.0);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(&stairs);
  const AcGePoint3dArray& sides = stairs.sidePoints();
  ASSERT_EQ(sides.length(), 10);
  const AcGePoint3d centre[5] = {{0, 0, 0}, {0.3, 0, 0}, {0.301, 0, -0.2}, {0.601, 0, -0.2}, {0.602, 0, -0.4}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(sides[i].isEqualTo(centre[i] + AcGeVector3d(0, 0.75, 0))) << i;
    EXPECT_TRUE(sides[5 + i].isEqualTo(centre[i] - AcGeVector3d(0, 0.75, 0))) << i;
  }
}

std::vector<const RvGiPrimitive*> stairsPrims(const RvGiDisplayList& list, RvGiPrimitive::Kind kind) {
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& prim : list.primitives())
    if (prim.kind == kind) found.push_back(&prim);
  return found;
}

RvGiDisplayList stairsDrawn(RvDbStairs& stairs, AcGiRegenType type = kAcGiStandardDisplay, bool dragging = false) {
  return recordedDraw(stairs, type, dragging);
}

// In plan the substrate (a filled outline in the background colour) lies under the side lines and the step
// edges; under a tilted UCS, while dragging, or with the flag off there is none.
TEST_F(Stairs, TheSubstrateIsDrawnOnlyUnderAUcsAlongZ) {
  RvDbStairs stairs;
  AcColorSettings colours{};
  ASSERT_TRUE(acedGetCurrentColors(&colours));
  AcColorSettings original = colours;
  colours.dwGfxModelBkColor = 0x00302010;
  colours.dwGfxLayoutBkColor = 0x00605040;
  ASSERT_TRUE(acedSetCurrentColors(&colours));
  const RvGiDisplayList plan = stairsDrawn(stairs);
  const auto substrate = stairsPrims(plan, RvGiPrimitive::kPolygon);
  ASSERT_EQ(substrate.size(), 1u);
  EXPECT_EQ(substrate[0]->traits.fillType, kAcGiFillAlways);
  EXPECT_TRUE(substrate[0]->traits.hasTrueColor);
  const Adesk::UInt8 rgb[3] = {substrate[0]->traits.trueColor.red(), substrate[0]->traits.trueColor.green(),
                               substrate[0]->traits.trueColor.blue()};
  // TILEMODE 1: model space's background, red in the low byte.
  EXPECT_EQ(rgb[0], 0x10);
  EXPECT_EQ(rgb[1], 0x20);
  EXPECT_EQ(rgb[2], 0x30);
  const AcGePoint3dArray& sides = stairs.sidePoints();
  const int half = sides.length() / 2;
  EXPECT_TRUE(substrate[0]->points[0].isEqualTo(sides[0]));
  EXPECT_TRUE(substrate[0]->points[1].isEqualTo(sides[half]));
  EXPECT_TRUE(substrate[0]->points[2].isEqualTo(sides.last()));
  EXPECT_TRUE(substrate[0]->points[3].isEqualTo(sides[half - 1]));
  // On a plot the substrate is the paper's white, whatever the window's background.
  {
    RvGiDisplayList plotted;
    RvGiRecordingOptions plotting;
    plotting.plotGeneration = true;
    RvGiRecordingContext context(plotted, plotting);
    context.draw(&stairs);
    const auto paper = stairsPrims(plotted, RvGiPrimitive::kPolygon);
    ASSERT_EQ(paper.size(), 1u);
    EXPECT_EQ(paper[0]->traits.trueColor, AcCmEntityColor(255, 255, 255));
  }
  // Both sides and an edge per pair drawn after it, with no fill.
  const auto lines = stairsPrims(plan, RvGiPrimitive::kPolyline);
  EXPECT_EQ(static_cast<int>(lines.size()), 2 + half);
  EXPECT_EQ(lines[0]->traits.fillType, kAcGiFillNever);

  EXPECT_TRUE(stairsPrims(stairsDrawn(stairs, kAcGiStandardDisplay, true), RvGiPrimitive::kPolygon).empty());
  AcGeMatrix3d tilted;
  tilted.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, -AcGeVector3d::kYAxis);
  ASSERT_EQ(acedSetCurrentUCS(tilted), Acad::eOk);
  EXPECT_TRUE(stairsPrims(stairsDrawn(stairs), RvGiPrimitive::kPolygon).empty());
  AcGeMatrix3d below;
  below.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, -AcGeVector3d::kYAxis, -AcGeVector3d::kZAxis);
  ASSERT_EQ(acedSetCurrentUCS(below), Acad::eOk);
  EXPECT_EQ(stairsPrims(stairsDrawn(stairs), RvGiPrimitive::kPolygon).size(), 1u);
  ASSERT_EQ(acedSetCurrentUCS(AcGeMatrix3d::kIdentity), Acad::eOk);
  stairs.setDrawSubstrate(false);
  EXPECT_TRUE(stairsPrims(stairsDrawn(stairs), RvGiPrimitive::kPolygon).empty());
  acedSetCurrentColors(&original);
}

TEST_F(Stairs, ShadedStairsAreFacesBetweenConsecutivePairs) {
  RvDbStairs stairs;
  const RvGiDisplayList list = stairsDrawn(stairs, kAcGiHideOrShadeCommand);
  const auto faces = stairsPrims(list, RvGiPrimitive::kShell);
  const int pairs = stairs.sidePoints().length() / 2;
  ASSERT_EQ(static_cast<int>(faces.size()), pairs - 1);
  EXPECT_EQ(faces[0]->faceList, (std::vector<Adesk::Int32>{4, 0, 1, 2, 3}));
  EXPECT_TRUE(stairsPrims(list, RvGiPrimitive::kPolyline).empty());
  EXPECT_EQ(stairsDrawn(stairs, eAcGiRegenTypeInvalid).size(), 0u);
}

// The picture in plan: two side lines 1.5 apart along the run of 13.9.
TEST_F(Stairs, PictureInPlan) {
  RvDbStairs stairs;
  stairs.setDrawSubstrate(false);
  const RvGiDisplayList list = stairsDrawn(stairs);
  RvGiSvgOptions options;
  options.pixelsPerUnit = 20.0;
  EXPECT_TRUE(rvgiWriteSvg(list, u"stairs-plan.svg", options));
  AcGePoint3d lo, hi;
  ASSERT_TRUE(list.extents(lo, hi));
  EXPECT_NEAR(hi.y - lo.y, 1.5, 1e-12);
  // Each of the 33 risers shifts the run by 0.001.
  EXPECT_NEAR(hi.x - lo.x, 13.9 + 33 * 0.001, 1e-9);
  const std::string svg = rvgiToSvg(list, options);
  const std::string height = std::to_string(static_cast<int>(std::lround(1.5 * 20.0 + 2 * options.margin)));
  EXPECT_NE(svg.find("height=\"" + height), std::string::npos) << svg.substr(0, 300);
}

TEST_F(Stairs, ExplodeGivesTheSidesAndAnEdgePerPair) {
  RvDbStairs stairs;
  stairs.setColorIndex(4);
  AcDbVoidPtrArray parts;
  ASSERT_EQ(stairs.explode(parts), Acad::eOk);
  // The first and last landing, each flight's start and both edges of its 11 risers, the two landings.
  const int pairs = 2 + 3 * (1 + 2 * 11) + 2;
  EXPECT_EQ(parts.length(), 2 + pairs);
  for (void* part : parts) {
    std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(part));
    ASSERT_NE(AcDb3dPolyline::cast(entity.get()), nullptr);
    EXPECT_EQ(entity->colorIndex(), 4);
  }
  AcArray<void*> surface;
  stairs.getBreaklinesForSurface(surface);
  EXPECT_EQ(surface.length(), 0);
}

// The end grip turns the stairs to the new end and rebuilds the run to its distance; both grips move it.
TEST_F(Stairs, TheEndGripRebuildsTheRunAndBothGripsMoveTheStairs) {
  RvDbStairs stairs;
  stairs.set(1, 5, 1.5);
  stairs.setLandingFirstLength(0.0);
  stairs.setLandingLastLength(0.0);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  ASSERT_EQ(stairs.getGripPoints(grips, modes, ids), Acad::eOk);
  ASSERT_EQ(grips.length(), 2);
  // Five treads and five risers of 0.001 each.
  EXPECT_TRUE(grips[1].isEqualTo(AcGePoint3d(1.505, 0, -1.0)));
  AcDbIntArray end;
  end.append(1);
  // From (1.505, 0, 0) by (-1.505, 3.5): the end at (0, 3.5), straight up the Y axis, a run of 3.5.
  ASSERT_EQ(stairs.moveGripPointsAt(end, AcGeVector3d(-1.505, 3.5, 0)), Acad::eOk);
  EXPECT_NEAR(stairs.directionDeg(), 90.0, 1e-9);
  EXPECT_EQ(stairs.stepsNumber(), std::vector<int>{11});
  AcDbIntArray both;
  both.append(0);
  both.append(1);
  ASSERT_EQ(stairs.moveGripPointsAt(both, AcGeVector3d(2, 3, 0)), Acad::eOk);
  EXPECT_TRUE(stairs.position().isEqualTo(AcGePoint3d(2, 3, 0)));
  EXPECT_EQ(stairs.stepsNumber(), std::vector<int>{11});
}

TEST_F(Stairs, TransformScalesTheMeasuresAndSnapsTakeTheLastSides) {
  RvDbStairs stairs;
  const AcGeMatrix3d scale = AcGeMatrix3d::scaling(2.0, AcGePoint3d::kOrigin);
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(std::acos(-1.0) / 2, AcGeVector3d::kZAxis, AcGePoint3d(1, 0, 0));
  ASSERT_EQ(stairs.transformBy(turn * scale), Acad::eOk);
  EXPECT_TRUE(stairs.position().isEqualTo(AcGePoint3d(1, -1, 0)));
  EXPECT_TRUE(stairs.direction().isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_DOUBLE_EQ(stairs.stairsWidth(), 3.0);
  EXPECT_DOUBLE_EQ(stairs.stepLength(), 0.6);
  EXPECT_DOUBLE_EQ(stairs.stepHeight(), 0.4);
  EXPECT_DOUBLE_EQ(stairs.landingFirstLength(), 1.0);
  EXPECT_EQ(stairs.landNumber(), (std::vector<double>{3.0, 3.0}));
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  const AcGePoint3d pick(0, 0, 0);
  ASSERT_EQ(stairs.getOsnapPoints(AcDb::kOsModeEnd, 0, pick, pick, AcGeMatrix3d::kIdentity, snaps, ids), Acad::eOk);
  EXPECT_EQ(snaps.length(), 0);  // no display yet
  stairsDrawn(stairs);
  ASSERT_EQ(stairs.getOsnapPoints(AcDb::kOsModeEnd, 0, pick, pick, AcGeMatrix3d::kIdentity, snaps, ids), Acad::eOk);
  EXPECT_EQ(snaps.length(), stairs.sidePoints().length());
  snaps.setLogicalLength(0);
  ASSERT_EQ(stairs.getOsnapPoints(AcDb::kOsModeIns, 0, pick, pick, AcGeMatrix3d::kIdentity, snaps, ids), Acad::eOk);
  ASSERT_EQ(snaps.length(), 1);
  EXPECT_TRUE(snaps[0].isEqualTo(AcGePoint3d(1, -1, 0)));
  // Scaled below the setters' limits (a drawing in kilometres), the stairs file and read back alike.
  ASSERT_EQ(stairs.transformBy(AcGeMatrix3d::scaling(0.001, AcGePoint3d::kOrigin)), Acad::eOk);
  EXPECT_DOUBLE_EQ(stairs.stepLength(), 0.0006);
  RvDbStairs read;
  ASSERT_EQ(readRecord(read, recordBytes(stairs, db()), db()), Acad::eOk);
  expectSameStairs(read, stairs);
}

TEST_F(Stairs, CloneAndDwgRecordKeepEveryField) {
  auto stairs = fullStairs();
  std::unique_ptr<AcRxObject> made(stairs->clone());
  ASSERT_NE(RvDbStairs::cast(made.get()), nullptr);
  expectSameStairs(*RvDbStairs::cast(made.get()), *stairs);
  const std::string bytes = recordBytes(*stairs, db());
  RvDbStairs read;
  ASSERT_EQ(readRecord(read, bytes, db()), Acad::eOk);
  expectSameStairs(read, *stairs);
  EXPECT_EQ(recordBytes(read, db()), bytes);
}

// Version 1 ends before the substrate flag and reads it as set; version 3 is refused with 301.
TEST_F(Stairs, OlderAndNewerRecords) {
  auto stairs = fullStairs();
  auto record = [&](Adesk::UInt16 version, bool withFlag) {
    AcDbBinaryDwgFiler out(AcDb::kFileFiler, db());
    stairs->AcDbEntity::dwgOutFields(&out);
    out.writeUInt16(version);
    out.writePoint3d(stairs->position());
    out.writeVector3d(stairs->direction());
    for (double value : {stairs->stairsWidth(), stairs->stepLength(), stairs->stepHeight(),
                         stairs->landingFirstLength(), stairs->landingLastLength()})
      out.writeDouble(value);
    out.writeBool(stairs->isDownStairs());
    out.writeString(static_cast<const ACHAR*>(stairs->description()));
    AcGeIntArray steps;
    for (int s : stairs->stepsNumber()) steps.append(s);
    AcGeDoubleArray lands;
    for (double l : stairs->landNumber()) lands.append(l);
    AcGeDwgIO::outFields(&out, steps);
    AcGeDwgIO::outFields(&out, lands);
    if (withFlag) out.writeBoolean(Adesk::kFalse);
    return std::string(reinterpret_cast<const char*>(out.data()), out.size());
  };
  RvDbStairs older;
  older.setDrawSubstrate(false);
  ASSERT_EQ(readRecord(older, record(1, false), db()), Acad::eOk);
  stairs->setDrawSubstrate(true);
  expectSameStairs(older, *stairs);
  RvDbStairs newer;
  EXPECT_EQ(readRecord(newer, record(3, true), db()), Acad::eMakeMeProxy);
  expectSameStairs(newer, RvDbStairs());
}

}  // namespace stairstest
