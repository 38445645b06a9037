// Closing corners, clipping against the analytic parts, the boundary command, and point weeding.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "acdocman.h"
#include "acedads.h"
#include "adscodes.h"
#include "rvedinput.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "rvutContours.h"

namespace {

// Appends in list order, so the nth point written in a test is element n of the array. The nested
// braces in the calls below rely on the point type being constructible from two numbers.
AcGePoint2dArray pts2(std::initializer_list<AcGePoint2d> list) {
  AcGePoint2dArray a;
  for (const AcGePoint2d& p : list) a.append(p);
  return a;
}
AcGePoint3dArray pts3(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray a;
  for (const AcGePoint3d& p : list) a.append(p);
  return a;
}

// The fatal size check leaves this helper before a point past the end could be asked for, but the
// calling test goes on. Points are compared with the default tolerance of isEqualTo, since
// crossing points are computed values, and a mismatch prints its index and actual coordinates.
void expectPiece(const AcGePolyline2d& piece, std::initializer_list<AcGePoint2d> expected) {
  ASSERT_EQ(piece.numFitPoints(), static_cast<int>(expected.size()));
  int i = 0;
  for (const AcGePoint2d& p : expected) {
    EXPECT_TRUE(piece.fitPointAt(i).isEqualTo(p)) << i << ": " << piece.fitPointAt(i).x << "," << piece.fitPointAt(i).y;
    ++i;
  }
}

// The clip call hands over pieces allocated with new, and the caller deletes them. Emptying the
// array afterwards keeps dangling pointers out of the next call, which fills the same array again.
void release(AcArray<AcGePolyline2d*>& pieces) {
  for (int i = 0; i < pieces.length(); ++i) delete pieces[i];
  pieces.setLogicalLength(0);
}

TEST(RvUtCloseContour, CornerOfAnOpenPolylineAndRefusals) {
  // This polyline is added to no database, so the test owns it and deletes it itself.
  auto* pl = new AcDbPolyline();
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10)})
    pl->addVertexAt(pl->numVerts(), p);
  AcGePoint3d corner;
  EXPECT_EQ(rvutCloseContour(pl, corner), 1);
  // The missing corner completes the square from the three given: (0, 0) + (10, 10) - (10, 0) =
  // (0, 10).
  EXPECT_TRUE(corner.isEqualTo(AcGePoint3d(0, 10, 0)));
  // Same vertices, but the closed flag alone turns the result to 0: there is no open corner left
  // to find.
  pl->setClosed(true);
  EXPECT_EQ(rvutCloseContour(pl, corner), 0);
  delete pl;
  // Two vertices give a single side, which fixes no fourth corner, so the answer is again 0.
  AcDbPolyline two;
  two.addVertexAt(0, AcGePoint2d(0, 0));
  two.addVertexAt(1, AcGePoint2d(1, 0));
  EXPECT_EQ(rvutCloseContour(&two, corner), 0);
}

TEST(RvUtClipPolyline, PartsInsideAndOutsideASquare) {
  const AcGeClipBoundary2d box(AcGePoint2d(0, 0), AcGePoint2d(10, 10));
  // In along y = 2, out on the right, back in along y = 8.
  const AcGePolyline2d zigzag(pts2({{-5, 2}, {15, 2}, {15, 8}, {-5, 8}}));
  AcArray<AcGePolyline2d*> pieces;
  // The last argument picks the side: true asks for the parts within the boundary, false for the
  // parts beyond it.
  ASSERT_TRUE(rvutClipPolyline(box, zigzag, pieces, true));
  ASSERT_EQ(pieces.length(), 2);
  expectPiece(*pieces[0], {{0, 2}, {10, 2}});
  // Pieces keep the direction of the source polyline. Its last segment runs from x = 15 back to x
  // = -5, so this piece starts at x = 10 and ends at x = 0.
  expectPiece(*pieces[1], {{10, 8}, {0, 8}});
  release(pieces);
  ASSERT_TRUE(rvutClipPolyline(box, zigzag, pieces, false));
  ASSERT_EQ(pieces.length(), 3);
  expectPiece(*pieces[0], {{-5, 2}, {0, 2}});
  // Both source vertices at x = 15 lie between two crossings, so one piece of four points joins
  // them. Splitting at every vertex would give more than three pieces.
  expectPiece(*pieces[1], {{10, 2}, {15, 2}, {15, 8}, {10, 8}});
  expectPiece(*pieces[2], {{0, 8}, {-5, 8}});
  release(pieces);

  // A piece ending at a whole vertex ends there once.
  const AcGePolyline2d corner(pts2({{-5, 5}, {5, 5}, {5, 15}}));
  ASSERT_TRUE(rvutClipPolyline(box, corner, pieces, true));
  ASSERT_EQ(pieces.length(), 1);
  // (0, 5) and (5, 10) are crossings with the left and top sides, and (5, 5) is a source vertex
  // shared by two segments. It must appear once, although both clipped segments touch it.
  expectPiece(*pieces[0], {{0, 5}, {5, 5}, {5, 10}});
  release(pieces);
}

TEST(RvUtClipPolyline, WhollyInsideOrOutside) {
  const AcGeClipBoundary2d box(AcGePoint2d(0, 0), AcGePoint2d(10, 10));
  const AcGePolyline2d in(pts2({{1, 1}, {5, 2}, {9, 9}}));
  AcArray<AcGePolyline2d*> pieces;
  ASSERT_TRUE(rvutClipPolyline(box, in, pieces, true));
  ASSERT_EQ(pieces.length(), 1);
  expectPiece(*pieces[0], {{1, 1}, {5, 2}, {9, 9}});
  release(pieces);
  // A polyline wholly inside has no outside part, and the result is false when there is no piece
  // to hand back. The call with the far polyline below is the mirror case.
  EXPECT_FALSE(rvutClipPolyline(box, in, pieces, false));

  const AcGePolyline2d out(pts2({{20, 1}, {25, 2}, {29, 9}}));
  EXPECT_FALSE(rvutClipPolyline(box, out, pieces, true));
  ASSERT_TRUE(rvutClipPolyline(box, out, pieces, false));
  ASSERT_EQ(pieces.length(), 1);
  expectPiece(*pieces[0], {{20, 1}, {25, 2}, {29, 9}});
  release(pieces);

  // An uninitialised or non-convex boundary clips nothing.
  EXPECT_FALSE(rvutClipPolyline(AcGeClipBoundary2d(), in, pieces, true));
  AcGeClipBoundary2d dent;
  // The turn at (10, 0) is to the left, with cross product 10 * 2 - 0 * (-5) = 20. At (5, 2) it is
  // -5 * 8 - 2 * 5 = -50, to the right. Mixed signs mean the outline is not convex, and set
  // reports that.
  EXPECT_EQ(dent.set(pts2({{0, 0}, {10, 0}, {5, 2}, {10, 10}, {0, 10}})), AcGe::eInvalidClipBoundary);
  // The array was emptied before the refused clip, so a length of 0 shows that the refusal added
  // no piece.
  EXPECT_EQ(pieces.length(), 0);
}

TEST(RvUtClipPolyline, HostClipConditionsAndLabels) {
  // A triangle boundary given clockwise, and a polyline that leaves and comes back around a corner.
  const AcGeClipBoundary2d tri(pts2({{0, 0}, {0, 10}, {10, 0}}));
  AcGePoint2dArray clipped;
  AcGe::ClipCondition condition;
  AcGeIntArray labels;
  // The slanted edge is x + y = 10. The first segment runs along x = 1 and leaves at (1, 9); the
  // second stays on x + y = 21, clear of the triangle; the third runs along y = 1 and enters at
  // (9, 1).
  ASSERT_EQ(tri.clipPolyline(pts2({{1, 1}, {1, 20}, {20, 1}, {2, 1}}), clipped, condition, &labels), AcGe::eOk);
  EXPECT_EQ(condition, AcGe::kSegmentsIntersect);
  // (1, 1) -> (1, 9) inside; out and back at (9, 1) along the slanted edge; then to (2, 1).
  ASSERT_EQ(clipped.length(), 4);
  EXPECT_TRUE(clipped[1].isEqualTo(AcGePoint2d(1, 9)));
  EXPECT_TRUE(clipped[2].isEqualTo(AcGePoint2d(9, 1)));
  // A positive label is the number, counted from 1, of the input segment that leads to the point:
  // 1 for (1, 9) and 3 for (2, 1). The step from (1, 9) to (9, 1) follows the boundary instead of
  // the input, which the negative label marks.
  EXPECT_EQ(labels[1], 1);
  EXPECT_LT(labels[2], 0);
  EXPECT_EQ(labels[3], 3);
  // Around the boundary once: odd winding; twice: even.
  const AcGePoint2dArray ring = pts2({{-5, -5}, {20, -5}, {-5, 20}, {-5, -5}});
  ASSERT_EQ(tri.clipPolyline(ring, clipped, condition), AcGe::eOk);
  // The long side of the ring lies on x + y = 15, beyond the triangle's x + y = 10, so no segment
  // touches the triangle. The winding count is what tells enclosing it from passing by.
  EXPECT_EQ(condition, AcGe::kAllSegmentsOutsideOddWinds);
  AcGePoint2dArray twice = ring;
  // The ring already ends at (-5, -5), so three more points make the second full turn without
  // repeating the start.
  twice.append(AcGePoint2d(20, -5));
  twice.append(AcGePoint2d(-5, 20));
  twice.append(AcGePoint2d(-5, -5));
  ASSERT_EQ(tri.clipPolyline(twice, clipped, condition), AcGe::eOk);
  EXPECT_EQ(condition, AcGe::kAllSegmentsOutsideEvenWinds);
}

TEST(RvUtClipLine, PartInsideTheBox) {
  const AcGeBoundBlock2d box(AcGePoint2d(0, 0), AcGePoint2d(10, 10));
  AcGePoint3d a(-5, 5, 1), b(15, 5, 1);
  // The end points are changed in place. The line lies at y = 5, so only x moves, from -5 to 0 and
  // from 15 to 10, and z stays 1.
  ASSERT_TRUE(rvutClipLine(box, a, b));
  EXPECT_TRUE(a.isEqualTo(AcGePoint3d(0, 5, 1)));
  EXPECT_TRUE(b.isEqualTo(AcGePoint3d(10, 5, 1)));
  AcGePoint3d c(20, 20, 0), d(30, 25, 0);
  EXPECT_FALSE(rvutClipLine(box, c, d));
}

TEST(RvUtBoundary, RunsTheHostCommandAndReturnsNothingWhenItMakesNothing) {
  AcApDocument* doc = nullptr;
  ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
  // The log outlives a single command, so it is cleared here to let the count of 1 below stand for
  // this call alone.
  rvedClearHostCommandLog();
  // Something in the view for the selection to find.
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, doc->database()->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0));
  ASSERT_EQ(ms->appendAcDbEntity(line), Acad::eOk);
  // The line and the model space are closed before the command runs, because an object open for
  // write cannot be opened by anyone else.
  line->close();
  ms->close();
  resbuf echo{};
  echo.restype = RTSHORT;
  // Echo is set to 1 beforehand so that a changed value left behind by the call would show in the
  // comparison at the end.
  echo.resval.rint = 1;
  acedSetVar(u"CMDECHO", &echo);
  const ads_point pick = {5, 5, 0};
  // The command is logged as run, yet the id is null: a run that creates no entity must not return
  // an older one, such as the line.
  EXPECT_TRUE(rvutBoundary(pick, nullptr).isNull());
  ASSERT_EQ(rvedHostCommandLog().size(), 1u);
  EXPECT_EQ(rvedHostCommandLog()[0].name, u"_-BOUNDARY");
  resbuf after{};
  acedGetVar(u"CMDECHO", &after);
  EXPECT_EQ(after.resval.rint, 1);  // restored
  acDocManager->closeDocument(doc);
}

TEST(RvUtWeedPoints, ByLengthAndAngle) {
  // A closed square with a point in the middle of its bottom side and one close behind a corner.
  const AcGePoint3dArray square =
      pts3({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 0.01, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
  AcGePoint3dArray out;
  // Straight on through (5, 0) and (10, 0.01): no turn, dropped by any angle limit; the four corners
  // stay and the first is repeated.
  ASSERT_EQ(rvutWeedPointsByLineSeg(square, out, 0, 0.1), 1);
  // Seven points go in and two are dropped, which leaves the four corners and the repeated first
  // point.
  EXPECT_EQ(out.length(), 5);
  EXPECT_TRUE(out.first().isEqualTo(out.last()));
  for (int i = 0; i < out.length(); ++i) {
    EXPECT_FALSE(out[i].isEqualTo(AcGePoint3d(5, 0, 0)));
    EXPECT_FALSE(out[i].isEqualTo(AcGePoint3d(10, 0.01, 0)));
  }
  // (10, 0.01) lies 0.01 after (10, 0): dropped by a length limit of 0.1.
  ASSERT_EQ(rvutWeedPointsByLineSeg(square, out, 0.1, 0), 1);
  // Only one of the seven points goes this time: (5, 0) is 5 away from its neighbours, far above
  // the limit of 0.1, and an angle limit of 0 does not drop it for being straight.
  EXPECT_EQ(out.length(), 6);
  for (int i = 0; i < out.length(); ++i) EXPECT_FALSE(out[i].isEqualTo(AcGePoint3d(10, 0.01, 0)));

  EXPECT_EQ(rvutWeedPointsByLineSeg(pts3({{0, 0, 0}, {1, 0, 0}}), out, 1, 1), 0);
  // Two points are too few to weed. The refusal also empties the output, which still held six
  // points from the call before.
  EXPECT_EQ(out.length(), 0);
  // With both limits 0 there is no criterion to weed by, so the call is refused.
  EXPECT_EQ(rvutWeedPointsByLineSeg(square, out, 0, 0), 0);
}

TEST(RvUtPointLists, ReductionAndDuplicates) {
  AcGePoint3dArray pts = pts3({{0, 0, 0}, {0, 0, 5}, {1, 0, 0}});
  rvutReductPoint3dArray(pts);
  // The points are compared in plan: (0, 0, 5) differs from (0, 0, 0) in z alone and is dropped.
  ASSERT_EQ(pts.length(), 2);
  EXPECT_TRUE(pts[1].isEqualTo(AcGePoint3d(1, 0, 0)));

  AcGePoint3dArray one = pts3({{1, 2, 3}});
  EXPECT_EQ(rvutRemoveDuplicatesPoints3D(one), 0);
  EXPECT_EQ(one.length(), 1);
  // The two equal points are not neighbours, so a comparison of adjacent points alone would miss
  // the copy.
  AcGePoint3dArray dup = pts3({{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {7, 8, 9}});
  EXPECT_EQ(rvutRemoveDuplicatesPoints3D(dup), 1);
  EXPECT_EQ(dup.length(), 3);
  AcGePoint2dArray dup2 = pts2({{1, 2}, {1, 2}, {3, 4}});
  EXPECT_EQ(rvutRemoveDuplicatesPoints2D(dup2), 1);
  EXPECT_EQ(dup2.length(), 2);
}

}  // namespace
