// The assembly as a graphical entity: grips of the base point and the offsets and their moves, snaps at
// every offset, the fixed square of its extents, the anchors of its title, its transformation, its plan
// drawing (recalculating after a move, nothing outside plan) and its erasing with its subassemblies;
// and the picture of an assembly with two lanes, read back from the SVG document.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "CorridorAssemblySupport.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvRsCorridorLink.h"
#include "acedads.h"
#include "adscodes.h"
#include "gemat3d.h"
#include "girecord.h"
#include "gisvg.h"

namespace {

using rvcrasm::AssemblyDocumentTest;

// Sets the view direction that the drawing code checks: (0, 0, 1) looks straight down and counts
// as plan, (-1, -1, 1) is oblique. The setting outlasts the call, so a test that leaves plan has
// to switch back before it expects a drawing. A failing ASSERT here leaves only this helper; the
// calling test goes on.
void asmDrawPlanView(bool plan) {
  resbuf view{};
  view.restype = RT3DPOINT;
  view.resval.rpoint[0] = plan ? 0.0 : -1.0;
  view.resval.rpoint[1] = plan ? 0.0 : -1.0;
  view.resval.rpoint[2] = 1.0;
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &view), RTNORM);
}

class CorridorAssemblyDraw : public AssemblyDocumentTest {
protected:
  // The base fixture is set up first because addAssembly needs its database. The base point is
  // itself offset 0, so the two appended offsets get the numbers 1 and 2. They are relative to it:
  // (-3, 0.5) lies at (97, 50.5) and (2, 0.1) at (102, 50.1). The write handle closes on return,
  // leaving the assembly free for the tests to open.
  void SetUp() override {
    AssemblyDocumentTest::SetUp();
    asmDrawPlanView(true);
    assemblyId = addAssembly(u"Дорога", AcGePoint2d(100, 50));
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    assembly->appendAssemblyOffset(AcGePoint2d(-3, 0.5));
    assembly->appendAssemblyOffset(AcGePoint2d(2, 0.1));
  }
  // Draws into a fresh list on each call and returns how many items were recorded, so 0 means
  // nothing was drawn. The assembly is opened for read, so no other handle may hold it for write
  // at that time. Drawing has a side effect: it can recalculate the subassemblies.
  size_t drawAssembly(bool dragging = false) {
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.dragging = dragging;
    RvGiRecordingContext context(list, options);
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
    context.draw(assembly.object());
    return list.size();
  }
  AcDbObjectId assemblyId;
};

TEST_F(CorridorAssemblyDraw, GripsAtTheBasePointAndTheFurtherOffsetsSnapsAtEveryOffset) {
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
  AcDbGripDataPtrArray grips;
  ASSERT_EQ(assembly->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(grips.length(), 3);
  const AcGePoint2d expected[] = {AcGePoint2d(100, 50), AcGePoint2d(97, 50.5), AcGePoint2d(102, 50.1)};
  for (int i = 0; i < 3; ++i) {
    rvcrtest::expectPoint(grips[i]->gripPoint(), expected[i].x, expected[i].y);
    // The application data of a grip tells which point it stands for. These same records are what
    // moveGripPointsAt takes.
    const auto* record = static_cast<RvDbAssembly::GripAppData*>(grips[i]->appData());
    EXPECT_EQ(record->kind, i == 0 ? RvDbAssembly::kGripBasePoint : RvDbAssembly::kGripOffset);
    EXPECT_EQ(record->index, i);
  }
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  EXPECT_TRUE(
      grips[0]->worldDraw()(grips[0], context.worldDraw(), assemblyId, AcDbGripOperations::kHotGrip, nullptr, 0.2));
  // The assembly is told before the grips go, and the grips themselves are the caller's to delete.
  // Nothing may read their records afterwards.
  assembly->gripStatus(AcDb::kGripsToBeDeleted);
  for (AcDbGripData* grip : grips) delete grip;

  AcGePoint3dArray snaps;
  // A stray point is put in first: a length of 3 after each call shows that the array is refilled
  // and not appended to, for the second mode as well.
  snaps.append(AcGePoint3d(1, 1, 1));
  AcDbIntArray geometry;
  for (AcDb::OsnapMode mode : {AcDb::kOsModeEnd, AcDb::kOsModeCen}) {
    ASSERT_EQ(assembly->getOsnapPoints(mode, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, geometry),
              Acad::eOk);
    ASSERT_EQ(snaps.length(), 3);
    for (int i = 0; i < 3; ++i) rvcrtest::expectPoint(snaps[i], expected[i].x, expected[i].y);
  }
  AcDbExtents extents;
  ASSERT_EQ(assembly->getGeomExtents(extents), Acad::eOk);
  // Five units to each side of the base point (100, 50), whatever the offsets are.
  rvcrtest::expectPoint(extents.minPoint(), 95, 45);
  rvcrtest::expectPoint(extents.maxPoint(), 105, 55);
}

TEST_F(CorridorAssemblyDraw, GripMovesAndTransformationsRecalculateAtTheNextPlanDrawing) {
  const AcDbObjectId sub = addSubassembly(assemblyId, u"Полоса", onOffset(1, AcGePoint2d(0.25, -0.1)));
  {
    // The block closes the write handle before drawAssembly opens the same assembly for read.
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    AcDbGripDataPtrArray grips;
    ASSERT_EQ(assembly->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
    AcDbVoidPtrArray base, second;
    base.append(grips[0]->appData());
    second.append(grips[2]->appData());
    ASSERT_EQ(assembly->moveGripPointsAt(base, AcGeVector3d(1, 2, 0), 0), Acad::eOk);
    ASSERT_EQ(assembly->moveGripPointsAt(second, AcGeVector3d(0.5, -1, 0), 0), Acad::eOk);
    EXPECT_EQ(assembly->position(), AcGePoint2d(101, 52));
    // Offsets are stored relative to the base point, so moving the base by (1, 2) leaves their
    // values alone and carries their drawn places along.
    EXPECT_EQ(assembly->offsetAt(1)->offsetElevation(), AcGePoint2d(-3, 0.5));
    // The move is added to the relative values: 2 + 0.5 = 2.5 and 0.1 - 1 = -0.9.
    EXPECT_NEAR(assembly->offsetAt(2)->offset(), 2.5, 1e-12);
    EXPECT_NEAR(assembly->offsetAt(2)->elevation(), -0.9, 1e-12);
    assembly->gripStatus(AcDb::kGripsToBeDeleted);
    for (AcDbGripData* grip : grips) delete grip;
  }
  // A drag and a view outside plan leave the recalculation for later.
  lane->calculations = 0;
  drawAssembly(true);
  asmDrawPlanView(false);
  EXPECT_EQ(drawAssembly(), 0u);
  EXPECT_EQ(lane->calculations, 0);
  asmDrawPlanView(true);
  EXPECT_GT(drawAssembly(), 0u);
  // The first ordinary plan drawing does the pending work once; the next one finds nothing changed
  // and leaves the count at 1.
  EXPECT_EQ(lane->calculations, 1);
  drawAssembly();
  EXPECT_EQ(lane->calculations, 1);
  {
    AcDbObjectPointer<RvDbSubassembly> lanePart(sub, AcDb::kForRead);
    // Moved base, offset and shift together: 101 - 3 + 0.25 = 98.25 and 52 + 0.5 - 0.1 = 52.4.
    EXPECT_NEAR(lanePart->position().x, 98.25, 1e-12);
    EXPECT_NEAR(lanePart->position().y, 52.4, 1e-12);
  }
  // A translation moves the base point only.
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    // The height of 7 is dropped, as the position is a plane point: (101 + 5, 52 - 2) = (106, 50).
    ASSERT_EQ(assembly->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, -2, 7))), Acad::eOk);
    EXPECT_EQ(assembly->position(), AcGePoint2d(106, 50));
    EXPECT_EQ(assembly->offsetAt(1)->offsetElevation(), AcGePoint2d(-3, 0.5));
  }
  drawAssembly();
  EXPECT_EQ(lane->calculations, 2);
}

TEST_F(CorridorAssemblyDraw, AnchorsOfTheDrawnExtents) {
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
    // With no subassembly there is no box to anchor to, and the base point is returned instead.
    EXPECT_EQ(assembly->acadLocationPoint(static_cast<RvSt::AnchorLocationType>(7)), AcGePoint2d(100, 50));
  }
  // A lane from (97.25, 50.4) to (100.75, 49.83) under the base point's box (100, 50).
  addSubassembly(assemblyId, u"Полоса", onOffset(1, AcGePoint2d(0.25, -0.1)));
  const double xmin = 97.25, xmax = 100.75, ymin = 50.4 - 0.07 - 0.5, ymax = 50.4, x0 = 100;
  const double xmid = (xmin + xmax) / 2, ymid = (ymin + ymax) / 2;
  // Types 0 to 2 keep the x of the base point at the top, middle and bottom of the box. Types 3 to
  // 11 run through the box row by row from the top, left to right. Type 12 yields the origin. The
  // box's middle is x = 99, not 100, so the two groups can't be mistaken for each other.
  const AcGePoint2d expected[] = {{x0, ymax},   {x0, ymid},   {x0, ymin},   {xmin, ymax}, {xmid, ymax},
                                  {xmax, ymax}, {xmin, ymid}, {xmid, ymid}, {xmax, ymid}, {xmin, ymin},
                                  {xmid, ymin}, {xmax, ymin}, {0, 0}};
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
  for (int type = 0; type <= 12; ++type) {
    const AcGePoint2d at = assembly->acadLocationPoint(static_cast<RvSt::AnchorLocationType>(type));
    EXPECT_NEAR(at.x, expected[type].x, 1e-9) << type;
    EXPECT_NEAR(at.y, expected[type].y, 1e-9) << type;
  }
}

TEST_F(CorridorAssemblyDraw, ErasingUnregistersTheNameAndErasesTheSubassemblies) {
  const AcDbObjectId first = addSubassembly(assemblyId, u"A", onOffset(0));
  // B hangs on a point of A and not on an offset, yet it belongs to the same assembly and must be
  // erased too.
  const AcDbObjectId second = addSubassembly(assemblyId, u"B", onPoint(first, 2));
  const AcDbObjectId other = addAssembly(u"Другая");
  // A second assembly with its own part shows that erasing stays within one assembly.
  const AcDbObjectId kept = addSubassembly(other, u"C", onOffset(0));
  ASSERT_EQ(rvcrObjectManager()->getAssembly(u"Дорога", db), assemblyId);
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    ASSERT_EQ(assembly->erase(), Acad::eOk);
    AcDbObjectIdArray ids;
    assembly->getAllSubassemblies(ids);
    EXPECT_EQ(ids.length(), 2);  // the groups keep the ids
  }
  EXPECT_TRUE(rvcrObjectManager()->getAssembly(u"Дорога", db).isNull());
  EXPECT_EQ(rvcrObjectManager()->getAssembly(u"Другая", db), other);
  for (const AcDbObjectId& id : {first, second}) {
    AcDbObjectPointer<RvDbSubassembly> sub(id, AcDb::kForRead);
    // The erased status, and not just any failure, shows that the id still leads to an object that
    // was erased.
    EXPECT_EQ(sub.openStatus(), Acad::eWasErased);
  }
  AcDbObjectPointer<RvDbSubassembly> untouched(kept, AcDb::kForRead);
  EXPECT_EQ(untouched.openStatus(), Acad::eOk);
}

// Polylines of the picture, back in drawing units (the picture's frame from the list's extents).
std::vector<std::vector<AcGePoint2d>> asmPicturePolylines(const std::string& svg, const AcGePoint3d& low,
                                                          const AcGePoint3d& high, const RvGiSvgOptions& options) {
  std::vector<std::vector<AcGePoint2d>> lines;
  const std::regex polyline("<polyline points=\"([^\"]*)\"");
  const std::regex pair("(-?[0-9.]+),(-?[0-9.]+)");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
    // The match is copied into a named string because the inner iterator keeps pointing into it; a
    // temporary would be gone before the first step.
    const std::string list = (*it)[1];
    std::vector<AcGePoint2d> points;
    for (auto p = std::sregex_iterator(list.begin(), list.end(), pair); p != std::sregex_iterator(); ++p) {
      const double px = std::stod((*p)[1]), py = std::stod((*p)[2]);
      // Undoes the picture's scaling. Pixel y grows downwards, so it is subtracted from the top of
      // the extents: at 40 pixels per unit, 100 pixels below the margin is high.y - 2.5.
      points.emplace_back(low.x + (px - options.margin) / options.pixelsPerUnit,
                          high.y - (py - options.margin) / options.pixelsPerUnit);
    }
    lines.push_back(points);
  }
  return lines;
}

// Finds a segment between neighbouring vertices, drawn in either direction. A straight line broken
// by a vertex in between does not match its two outer ends.
bool asmHasSegment(const std::vector<std::vector<AcGePoint2d>>& lines, const AcGePoint2d& a, const AcGePoint2d& b) {
  // The picture keeps a few decimals of a pixel.
  constexpr double kTolerance = 3e-3;
  for (const auto& line : lines) {
    for (size_t i = 1; i < line.size(); ++i) {
      if ((line[i - 1].distanceTo(a) < kTolerance && line[i].distanceTo(b) < kTolerance) ||
          (line[i - 1].distanceTo(b) < kTolerance && line[i].distanceTo(a) < kTolerance))
        return true;
    }
  }
  return false;
}

TEST_F(CorridorAssemblyDraw, PictureOfAnAssemblyWithTwoLanes) {
  {
    AcDbObjectPointer<RvDbCorridorAssemblyStyle> style(rvcrStyleManager()->styleStandard(RvCr::kStyleAssembly, db),
                                                       AcDb::kForWrite);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    // A size in drawing units makes the marker lines' lengths independent of the view: size 0.5
    // has a half-size of 0.25, and 8 of those give the 2 units checked below.
    style->setMarkerSizeType(RvCr::kSizeDrawingUnits);
    ASSERT_TRUE(style->setMarkerSize(0.5));
    style->setTitleLocation(static_cast<RvSt::AnchorLocationType>(0));
    style->setTitleOffsetX(0.0);
    style->setTitleOffsetY(1.5);
  }
  // The left lane on offset 1 at (97, 50.5) shifted by (0.25, -0.1); the right lane on offset 2.
  addSubassembly(assemblyId, u"Левая", onOffset(1, AcGePoint2d(0.25, -0.1)));
  addSubassembly(assemblyId, u"Правая", onOffset(2));
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(db, list), Acad::eOk);
  RvGiSvgOptions options;
  // At this scale the 0.003 units allowed by asmHasSegment are 0.12 of a pixel.
  options.pixelsPerUnit = 40.0;
  EXPECT_TRUE(rvgiWriteSvg(list, u"corridor-assembly.svg", options));
  const std::string svg = rvgiToSvg(list, options);
  AcGePoint3d low, high;
  // These must be the extents of the same list that was written, otherwise the points read back
  // are shifted.
  ASSERT_TRUE(list.extents(low, high));
  const auto lines = asmPicturePolylines(svg, low, high, options);
  // The base line 8 half-sizes long through the base point, the offset lines through (97, 50.5) and
  // (102, 50.1).
  EXPECT_TRUE(asmHasSegment(lines, AcGePoint2d(100, 51), AcGePoint2d(100, 49)));
  EXPECT_TRUE(asmHasSegment(lines, AcGePoint2d(97, 51.5), AcGePoint2d(97, 49.5)));
  EXPECT_TRUE(asmHasSegment(lines, AcGePoint2d(102, 51.1), AcGePoint2d(102, 49.1)));
  // The lanes' tops: 3.5 to the right at -2 % from (97.25, 50.4) and from (102, 50.1).
  EXPECT_TRUE(asmHasSegment(lines, AcGePoint2d(97.25, 50.4), AcGePoint2d(100.75, 50.33)));
  EXPECT_TRUE(asmHasSegment(lines, AcGePoint2d(102, 50.1), AcGePoint2d(105.5, 50.03)));
  // The title names the assembly.
  EXPECT_NE(svg.find(">Дорога<"), std::string::npos);
}

}  // namespace
