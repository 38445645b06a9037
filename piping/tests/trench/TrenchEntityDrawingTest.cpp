// The trench entity drawn by element: the plan pieces of a segment outside a ditch over its end, the
// markers and colours of the elements, plotting, the subentities the host picks and deletes, and the
// snaps of the picked edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "../PipingTestSupport.h"
#include "TrenchTestSupport.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rxclass.h"

namespace {

using rvnttrenchtest::expectOutline;
using rvnttrenchtest::straightSegment;

// A segment along x from 0 to 20 (its outline 1.4 to each side) and a ditch of 4.2 a side over its end
// at (20, 0): the ditch covers the segment's end edge and the last 2.1 of its sides.
void segmentUnderDitch(RvDbNetTrench& trench) {
  straightSegment(trench, AcGePoint3d(0, 0, 8), AcGePoint3d(20, 0, 8));
  rvnttrenchtest::roundDitch(trench)->setShaftPosition(AcGePoint3d(20, 0, 8));
}

// The pieces a segment holds, as points, ordered by their first point.
std::vector<std::vector<AcGePoint2d>> piecesOf(const RvRsNetTrenchSegment& segment) {
  AcArray<void*> entities;
  segment.getDrawingEntities(entities);
  std::vector<std::vector<AcGePoint2d>> pieces;
  for (void* entity : entities) pieces.push_back(rvnttrenchtest::outlinePoints(*static_cast<AcDbPolyline*>(entity)));
  return pieces;
}

// A piece given in either direction, as the points from the end with the smaller (x, y).
std::vector<AcGePoint2d> oriented(std::vector<AcGePoint2d> points) {
  const auto less = [](const AcGePoint2d& a, const AcGePoint2d& b) {
    return a.x < b.x - 1e-9 || (a.x < b.x + 1e-9 && a.y < b.y);
  };
  if (!points.empty() && less(points.back(), points.front())) std::reverse(points.begin(), points.end());
  return points;
}

void expectPieces(std::vector<std::vector<AcGePoint2d>> pieces, std::vector<std::vector<AcGePoint2d>> expected) {
  for (auto* list : {&pieces, &expected}) {
    for (auto& piece : *list) piece = oriented(piece);
    std::sort(list->begin(), list->end(), [](const auto& a, const auto& b) {
      const auto key = [](const std::vector<AcGePoint2d>& p) {
        return std::make_tuple(p.front().x, p.front().y, p.back().x, p.back().y);
      };
      return key(a) < key(b);
    });
  }
  ASSERT_EQ(pieces.size(), expected.size());
  for (size_t i = 0; i < pieces.size(); ++i) expectOutline(pieces[i], expected[i], 1e-9);
}

TEST(TrenchEntityDrawing, TheOutlineInsideADitchIsLeftOut) {
  RvDbNetTrench trench;
  segmentUnderDitch(trench);
  RvRsNetTrenchSegment* segment = trench.segmentAt(0);
  EXPECT_TRUE(piecesOf(*segment).empty());
  trench.updateDrawingEntities();
  EXPECT_FALSE(trench.isNeedToUpdate());
  expectPieces(piecesOf(*segment), {{{0, 1.4}, {0, -1.4}, {17.9, -1.4}}, {{0, 1.4}, {17.9, 1.4}}});
  // Built once: without a change the next call keeps them.
  AcArray<void*> before, after;
  segment->getDrawingEntities(before);
  trench.updateDrawingEntities();
  segment->getDrawingEntities(after);
  EXPECT_EQ(before, after);
}

TEST(TrenchEntityDrawing, OverlappingSegmentsLeaveOutEachOthersInside) {
  // Two segments crossing at right angles: each keeps its outline outside the other.
  RvDbNetTrench trench;
  straightSegment(trench, AcGePoint3d(0, 0, 8), AcGePoint3d(20, 0, 8));
  straightSegment(trench, AcGePoint3d(10, -10, 8), AcGePoint3d(10, 10, 8));
  trench.updateDrawingEntities();
  expectPieces(
      piecesOf(*trench.segmentAt(0)),
      {{{0, 1.4}, {0, -1.4}, {8.6, -1.4}}, {{0, 1.4}, {8.6, 1.4}}, {{11.4, -1.4}, {20, -1.4}, {20, 1.4}, {11.4, 1.4}}});
  EXPECT_EQ(piecesOf(*trench.segmentAt(1)).size(), 3u);
}

// What a regeneration recorded, by selection marker.
std::map<Adesk::LongPtr, std::vector<const RvGiPrimitive*>> byMarker(const RvGiDisplayList& list) {
  std::map<Adesk::LongPtr, std::vector<const RvGiPrimitive*>> drawn;
  for (const RvGiPrimitive& primitive : list.primitives())
    drawn[primitive.traits.selectionMarker].push_back(&primitive);
  return drawn;
}

TEST(TrenchEntityDrawing, ElementsAreDrawnWithTheirMarkersAndColours) {
  RvDbNetTrench trench;
  for (int i = 0; i < 3; ++i) straightSegment(trench, AcGePoint3d(30.0 * i, 0, 8), AcGePoint3d(30.0 * i + 10, 0, 8));
  for (int i = 0; i < 2; ++i) rvnttrenchtest::roundDitch(trench)->setShaftPosition(AcGePoint3d(30.0 * i + 20, 0, 8));
  trench.ditchAt(0)->setColorIndex(4);
  trench.segmentAt(2)->setColorIndex(6);
  trench.highlightElement(trench.ditchAt(1));
  trench.updateDrawingEntities();
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  EXPECT_TRUE(context.draw(&trench));
  const auto drawn = byMarker(list);
  ASSERT_EQ(drawn.size(), 5u);
  // Ditches 1 and 2, one outline each; segments 3, 4 and 5, one closed outline each (nothing covers them).
  for (Adesk::LongPtr marker = 1; marker <= 5; ++marker) {
    ASSERT_EQ(drawn.count(marker), 1u) << marker;
    ASSERT_EQ(drawn.at(marker).size(), 1u) << marker;
    EXPECT_EQ(drawn.at(marker)[0]->kind, RvGiPrimitive::kPolyline);
    EXPECT_EQ(drawn.at(marker)[0]->points.size(), 5u) << marker;
  }
  EXPECT_EQ(drawn.at(1)[0]->traits.trueColor.colorIndex(), 4);
  EXPECT_EQ(drawn.at(2)[0]->traits.trueColor.colorIndex(), 1);  // highlighted
  EXPECT_EQ(drawn.at(5)[0]->traits.trueColor.colorIndex(), 6);
  EXPECT_TRUE(drawn.at(3)[0]->traits.trueColor.isByLayer());
}

TEST(TrenchEntityDrawing, PlottingDrawsOnlyWithTheFlag) {
  RvDbNetTrench trench;
  segmentUnderDitch(trench);
  trench.updateDrawingEntities();
  RvGiRecordingOptions plot;
  plot.plotGeneration = true;
  RvGiDisplayList screen, plotted;
  RvGiRecordingContext(screen).draw(&trench);
  RvGiRecordingContext(plotted, plot).draw(&trench);
  EXPECT_EQ(screen.size(), 3u);  // the ditch and the two pieces of the segment
  EXPECT_EQ(plotted.size(), 0u);
  trench.setDrawOnPlot(true);
  plotted.clear();
  RvGiRecordingContext(plotted, plot).draw(&trench);
  ASSERT_EQ(plotted.size(), screen.size());
  for (size_t i = 0; i < screen.size(); ++i) EXPECT_EQ(plotted[i].points, screen[i].points);
}

TEST(TrenchEntityDrawing, DrawingNeverRebuildsThePieces) {
  RvDbNetTrench trench;
  segmentUnderDitch(trench);
  RvGiDisplayList list;
  RvGiRecordingContext(list).draw(&trench);
  // Only the ditch: the segment's pieces were never built.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].traits.selectionMarker, 1);
  EXPECT_TRUE(trench.isNeedToUpdate());
}

class TrenchEntitySubentities : public rvnttest::PipingDrawingTest {
protected:
  // Two ditches and three segments in model space.
  AcDbObjectId appendTrench() {
    auto* trench = new RvDbNetTrench();
    for (int i = 0; i < 3; ++i) straightSegment(*trench, AcGePoint3d(30.0 * i, 0, 8), AcGePoint3d(30.0 * i + 10, 0, 8));
    for (int i = 0; i < 2; ++i) rvnttrenchtest::roundDitch(*trench)->setShaftPosition(AcGePoint3d(30.0 * i + 20, 0, 8));
    return appendTo(db.modelSpaceId(), trench);
  }
  AcDbObjectId appendTo(const AcDbObjectId& blockId, RvDbNetTrench* trench) {
    AcDbObjectId id;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) {
      delete trench;
      return id;
    }
    EXPECT_EQ(block->appendAcDbEntity(id, trench), Acad::eOk);
    trench->close();
    block->close();
    return id;
  }
};

TEST_F(TrenchEntitySubentities, PathsAtMarkers) {
  const AcDbObjectId id = appendTrench();
  AcDbObjectPointer<RvDbNetTrench> trench(id, AcDb::kForRead);
  ASSERT_EQ(trench.openStatus(), Acad::eOk);
  int count = -1;
  AcDbFullSubentPath* paths = nullptr;
  ASSERT_EQ(trench->getSubentPathsAtGsMarker(AcDb::kClassSubentType, 4, AcGePoint3d(), AcGeMatrix3d(), count, paths),
            Acad::eOk);
  ASSERT_EQ(count, 1);
  ASSERT_NE(paths, nullptr);
  EXPECT_EQ(paths[0].objectIds().length(), 1);
  EXPECT_EQ(paths[0].objectIds()[0], id);
  EXPECT_EQ(paths[0].subentId().type(), AcDb::kClassSubentType);
  EXPECT_EQ(paths[0].subentId().index(), 4);
  EXPECT_EQ(paths[0].subentId().typeClass(), RvDbNetTrench::desc());
  AcArray<Adesk::GsMarker> markers;
  EXPECT_EQ(trench->getGsMarkersAtSubentPath(paths[0], markers), Acad::eOk);
  ASSERT_EQ(markers.length(), 1);
  EXPECT_EQ(markers[0], 4);
  delete[] paths;
  // Another subentity type: 230 and no path.
  EXPECT_EQ(trench->getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, 4, AcGePoint3d(), AcGeMatrix3d(), count, paths),
            Acad::eWrongSubentityType);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(paths, nullptr);
  EXPECT_EQ(trench->getGsMarkersAtSubentPath(AcDbFullSubentPath(id, AcDb::kEdgeSubentType, 4), markers),
            Acad::eWrongSubentityType);
}

TEST_F(TrenchEntitySubentities, ATrenchOutsideTheSpacesNamesNoPath) {
  // A trench in a block of its own, and one that claims an owner but is in no drawing: status 3.
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  block->setName(u"Траншеи");
  AcDbObjectId blockId;
  ASSERT_EQ(table->add(blockId, block), Acad::eOk);
  block->close();
  table->close();
  const AcDbObjectId id = appendTo(blockId, new RvDbNetTrench());
  AcDbObjectPointer<RvDbNetTrench> inBlock(id, AcDb::kForRead);
  ASSERT_EQ(inBlock.openStatus(), Acad::eOk);
  RvDbNetTrench loose;
  loose.setOwnerId(db.modelSpaceId());
  const RvDbNetTrench* trenches[] = {inBlock.object(), &loose};
  for (const RvDbNetTrench* trench : trenches) {
    int count = -1;
    AcDbFullSubentPath* paths = nullptr;
    EXPECT_EQ(trench->getSubentPathsAtGsMarker(AcDb::kClassSubentType, 1, AcGePoint3d(), AcGeMatrix3d(), count, paths),
              Acad::eInvalidInput);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(paths, nullptr);
  }
  // Picked through a block reference (an insert stack given), the block is no hindrance.
  int count = -1;
  AcDbFullSubentPath* paths = nullptr;
  AcDbObjectId stack[2] = {id, AcDbObjectId::kNull};
  EXPECT_EQ(inBlock->getSubentPathsAtGsMarker(AcDb::kClassSubentType, 1, AcGePoint3d(), AcGeMatrix3d(), count, paths, 1,
                                              stack),
            Acad::eOk);
  EXPECT_EQ(count, 1);
  delete[] paths;
}

TEST_F(TrenchEntitySubentities, DeletingPathsRemovesTheirElements) {
  const AcDbObjectId id = appendTrench();
  AcDbObjectPointer<RvDbNetTrench> trench(id, AcDb::kForWrite);
  ASSERT_EQ(trench.openStatus(), Acad::eOk);
  trench->highlightElement(trench->ditchAt(0));
  trench->highlightElement(trench->segmentAt(2));
  // Markers 2 and 4: the second ditch and the second segment; 9 and 0 name nothing.
  AcDbFullSubentPathArray paths;
  for (Adesk::GsMarker marker : {2, 4, 9, 0}) paths.append(AcDbFullSubentPath(id, AcDb::kClassSubentType, marker));
  EXPECT_EQ(trench->deleteSubentPaths(paths), Acad::eOk);
  ASSERT_EQ(trench->ditchNumber(), 1);
  ASSERT_EQ(trench->segmentNumber(), 2);
  EXPECT_EQ(trench->ditchAt(0)->number(), 0);
  EXPECT_EQ(trench->segmentAt(0)->number(), 0);
  EXPECT_EQ(trench->segmentAt(1)->number(), 2);
  // The highlights stay with the first ditch (marker 1) and the third segment, now marker 3.
  EXPECT_EQ(trench->highlightedElements(), (std::map<Adesk::Int32, Adesk::Int32>{{1, 1}, {3, 1}}));
  EXPECT_EQ(trench->isElementHightlighted(trench->segmentAt(1)), 1);
  // The plan pieces were rebuilt.
  EXPECT_FALSE(trench->isNeedToUpdate());
  AcArray<void*> pieces;
  trench->segmentAt(1)->getDrawingEntities(pieces);
  EXPECT_EQ(pieces.length(), 1);
}

TEST(TrenchEntitySnaps, SnapsOfThePickedEdge) {
  RvDbNetTrench trench;
  segmentUnderDitch(trench);
  trench.updateDrawingEntities();
  const struct {
    Adesk::GsMarker marker;
    AcGePoint3d pick;
    AcDb::OsnapMode mode;
    std::vector<AcGePoint3d> snaps;
  } cases[] = {
      // The ditch's upper edge, from (17.9, 2.1) to (22.1, 2.1).
      {1, {20, 2.3, 0}, AcDb::kOsModeEnd, {{17.9, 2.1, 0}, {22.1, 2.1, 0}}},
      {1, {20, 2.3, 0}, AcDb::kOsModeMid, {{20, 2.1, 0}}},
      // The ditch's right edge.
      {1, {22.5, 0.5, 0}, AcDb::kOsModeMid, {{22.1, 0, 0}}},
      // The segment's lower side outside the ditch, from (0, -1.4) to (17.9, -1.4).
      {2, {5, -1.6, 0}, AcDb::kOsModeMid, {{8.95, -1.4, 0}}},
      {2, {0.2, 1, 0}, AcDb::kOsModeMid, {{0, 0, 0}}},
      // Markers of no element: nothing.
      {3, {5, -1.6, 0}, AcDb::kOsModeMid, {}},
      {0, {5, -1.6, 0}, AcDb::kOsModeMid, {}},
  };
  for (const auto& c : cases) {
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    EXPECT_EQ(trench.getOsnapPoints(c.mode, c.marker, c.pick, c.pick, AcGeMatrix3d(), snaps, ids), Acad::eOk);
    ASSERT_EQ(snaps.length(), static_cast<int>(c.snaps.size())) << c.marker << " " << c.pick.x << "," << c.pick.y;
    for (size_t i = 0; i < c.snaps.size(); ++i)
      EXPECT_TRUE(snaps[static_cast<int>(i)].isEqualTo(c.snaps[i], AcGeTol(1e-9, 1e-9)))
          << c.marker << " " << snaps[static_cast<int>(i)].x << "," << snaps[static_cast<int>(i)].y;
  }
}

}  // namespace
