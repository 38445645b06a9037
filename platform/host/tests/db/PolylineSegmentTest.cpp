// The segments of the host's 2D polylines: object snaps limited to the segment a selection marker
// names, the grips at segment middles and what dragging them does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "dbents.h"
#include "dbpl.h"

namespace polyline_segment_test {

using Pt = AcGePoint3d;

// Four segments: a line along x, a half circle below (4, 0)-(8, 0) (bulge 1 turns counter-clockwise:
// centre (6, 0), middle (6, -2)), a line up and a line back along y = 4.
std::unique_ptr<AcDbPolyline> fourSegments() {
  auto pl = std::make_unique<AcDbPolyline>();
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  pl->addVertexAt(1, AcGePoint2d(4, 0), 1.0);
  pl->addVertexAt(2, AcGePoint2d(8, 0));
  pl->addVertexAt(3, AcGePoint2d(8, 4));
  pl->addVertexAt(4, AcGePoint2d(0, 4));
  return pl;
}

// The same outline as an old-style polyline at elevation 2.
std::unique_ptr<AcDb2dPolyline> fourSegments2d() {
  AcGePoint3dArray pts;
  for (const Pt& p : {Pt(0, 0, 0), Pt(4, 0, 0), Pt(8, 0, 0), Pt(8, 4, 0), Pt(0, 4, 0)}) pts.append(p);
  AcGeDoubleArray bulges;
  for (double b : {0.0, 1.0, 0.0, 0.0, 0.0}) bulges.append(b);
  return std::make_unique<AcDb2dPolyline>(AcDb::k2dSimplePoly, pts, 2.0, false, 0, 0, &bulges);
}

::testing::AssertionResult samePointsInOrder(const AcGePoint3dArray& got, const std::vector<Pt>& want) {
  if (got.length() != static_cast<int>(want.size()))
    return ::testing::AssertionFailure() << "got " << got.length() << " points, want " << want.size();
  for (size_t i = 0; i < want.size(); ++i) {
    if (got[static_cast<int>(i)].distanceTo(want[i]) > 1e-9)
      return ::testing::AssertionFailure() << "point " << i << " is (" << got[static_cast<int>(i)].x << ", "
                                           << got[static_cast<int>(i)].y << ", " << got[static_cast<int>(i)].z << ")";
  }
  return ::testing::AssertionSuccess();
}

struct MarkedSnapCase {
  const char* what;
  AcDb::OsnapMode mode;
  Adesk::GsMarker marker;
  Pt pick, last;
  std::vector<Pt> snaps;  // at elevation 0; the old-style polyline's lie 2 higher
};

TEST(PolylineSegments, SnapsComeFromTheSegmentTheMarkerNames) {
  const Pt o(0, 0, 0);
  const MarkedSnapCase cases[] = {
      {"middle of segment 2 (marker 3)", AcDb::kOsModeMid, 3, o, o, {Pt(8, 2, 0)}},
      {"ends of segment 2", AcDb::kOsModeEnd, 3, o, o, {Pt(8, 0, 0), Pt(8, 4, 0)}},
      {"middle of the arc (marker 2)", AcDb::kOsModeMid, 2, o, o, {Pt(6, -2, 0)}},
      {"centre of the arc", AcDb::kOsModeCen, 2, o, o, {Pt(6, 0, 0)}},
      {"a line has no centre", AcDb::kOsModeCen, 3, o, o, {}},
      // The pick lies nearer the last segment; the marker keeps the snap on segment 2.
      {"nearest on the named segment", AcDb::kOsModeNear, 3, Pt(5, 3.5, 0), o, {Pt(8, 3.5, 0)}},
      {"perpendicular to the named segment", AcDb::kOsModePerp, 3, o, Pt(20, 1, 0), {Pt(8, 1, 0)}},
      {"perpendicular past the segment's end", AcDb::kOsModePerp, 1, o, Pt(6, 5, 0), {}},
      {"no marker: every middle", AcDb::kOsModeMid, 0, o, o, {Pt(2, 0, 0), Pt(6, -2, 0), Pt(8, 2, 0), Pt(4, 4, 0)}},
      {"a marker past the last segment: every middle",
       AcDb::kOsModeMid,
       5,
       o,
       o,
       {Pt(2, 0, 0), Pt(6, -2, 0), Pt(8, 2, 0), Pt(4, 4, 0)}},
      {"a negative marker: every end",
       AcDb::kOsModeEnd,
       -1,
       o,
       o,
       {Pt(0, 0, 0), Pt(4, 0, 0), Pt(8, 0, 0), Pt(8, 4, 0), Pt(0, 4, 0)}},
  };
  const std::unique_ptr<AcDbPolyline> lw = fourSegments();
  const std::unique_ptr<AcDb2dPolyline> old = fourSegments2d();
  for (const MarkedSnapCase& c : cases) {
    SCOPED_TRACE(c.what);
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    ASSERT_EQ(lw->getOsnapPoints(c.mode, c.marker, c.pick, c.last, AcGeMatrix3d(), snaps, ids), Acad::eOk);
    EXPECT_TRUE(samePointsInOrder(snaps, c.snaps));
    std::vector<Pt> raised;
    for (const Pt& p : c.snaps) raised.push_back(p + AcGeVector3d(0, 0, 2));
    AcGePoint3dArray snaps2d;
    const Pt pick2d = c.pick + AcGeVector3d(0, 0, 2), last2d = c.last + AcGeVector3d(0, 0, 2);
    ASSERT_EQ(old->getOsnapPoints(c.mode, c.marker, pick2d, last2d, AcGeMatrix3d(), snaps2d, ids), Acad::eOk);
    EXPECT_TRUE(samePointsInOrder(snaps2d, raised));
  }
}

TEST(PolylineSegments, GripsAreVerticesAndSegmentMiddles) {
  AcGePoint3dArray grips, stretch;
  AcDbIntArray modes, ids;
  const std::unique_ptr<AcDbPolyline> pl = fourSegments();
  ASSERT_EQ(pl->getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_TRUE(samePointsInOrder(grips, {Pt(0, 0, 0), Pt(2, 0, 0), Pt(4, 0, 0), Pt(6, -2, 0), Pt(8, 0, 0), Pt(8, 2, 0),
                                        Pt(8, 4, 0), Pt(4, 4, 0), Pt(0, 4, 0)}));
  ASSERT_EQ(pl->getStretchPoints(stretch), Acad::eOk);
  EXPECT_TRUE(samePointsInOrder(stretch, {Pt(0, 0, 0), Pt(4, 0, 0), Pt(8, 0, 0), Pt(8, 4, 0), Pt(0, 4, 0)}));
  // Closed, the last segment back to the start has its middle too.
  pl->setClosed(true);
  grips.removeAll();
  ASSERT_EQ(pl->getGripPoints(grips, modes, ids), Acad::eOk);
  ASSERT_EQ(grips.length(), 10);
  EXPECT_TRUE(grips[9].isEqualTo(Pt(0, 2, 0)));
  // A segment without length has no middle.
  AcDbPolyline repeated;
  repeated.addVertexAt(0, AcGePoint2d(0, 0));
  repeated.addVertexAt(1, AcGePoint2d(0, 0));
  repeated.addVertexAt(2, AcGePoint2d(3, 0));
  grips.removeAll();
  ASSERT_EQ(repeated.getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_TRUE(samePointsInOrder(grips, {Pt(0, 0, 0), Pt(0, 0, 0), Pt(1.5, 0, 0), Pt(3, 0, 0)}));
}

struct GripDragCase {
  const char* what;
  std::vector<int> grips;
  AcGeVector3d offset;
  std::vector<Pt> vertices;  // after the drag
  double arcBulge;           // of segment 1 after the drag
};

TEST(PolylineSegments, DraggingMiddlesMovesSegmentsAndBendsArcs) {
  const GripDragCase cases[] = {
      {"a line's middle moves the whole segment",
       {5},
       {1, 0, 0},
       {Pt(0, 0, 0), Pt(4, 0, 0), Pt(9, 0, 0), Pt(9, 4, 0), Pt(0, 4, 0)},
       1.0},
      // The middle (6, -2) pulled to (6, -3): an arc of height 3 over a half chord of 2, bulge 3 / 2.
      {"an arc's middle bends the arc through it",
       {3},
       {0, -1, 0},
       {Pt(0, 0, 0), Pt(4, 0, 0), Pt(8, 0, 0), Pt(8, 4, 0), Pt(0, 4, 0)},
       1.5},
      // Pulled up across the chord to (6, 1): the arc now bulges above, height 1, bulge -1 / 2.
      {"an arc's middle pulled across the chord",
       {3},
       {0, 3, 0},
       {Pt(0, 0, 0), Pt(4, 0, 0), Pt(8, 0, 0), Pt(8, 4, 0), Pt(0, 4, 0)},
       -0.5},
      {"an arc's middle on the chord straightens it",
       {3},
       {0, 2, 0},
       {Pt(0, 0, 0), Pt(4, 0, 0), Pt(8, 0, 0), Pt(8, 4, 0), Pt(0, 4, 0)},
       0.0},
      {"a vertex and the middle beside it move the vertex once",
       {2, 1},
       {0, 1, 0},
       {Pt(0, 1, 0), Pt(4, 1, 0), Pt(8, 0, 0), Pt(8, 4, 0), Pt(0, 4, 0)},
       1.0},
      {"a grip number past the end is passed over",
       {99},
       {1, 1, 0},
       {Pt(0, 0, 0), Pt(4, 0, 0), Pt(8, 0, 0), Pt(8, 4, 0), Pt(0, 4, 0)},
       1.0},
  };
  for (const GripDragCase& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbIntArray indices;
    for (int g : c.grips) indices.append(g);
    const std::unique_ptr<AcDbPolyline> pl = fourSegments();
    const std::unique_ptr<AcDb2dPolyline> old = fourSegments2d();
    ASSERT_EQ(pl->moveGripPointsAt(indices, c.offset), Acad::eOk);
    ASSERT_EQ(old->moveGripPointsAt(indices, c.offset), Acad::eOk);
    AcGePoint3dArray vertices, vertices2d;
    pl->getStretchPoints(vertices);
    old->getStretchPoints(vertices2d);
    EXPECT_TRUE(samePointsInOrder(vertices, c.vertices));
    std::vector<Pt> raised;
    for (const Pt& p : c.vertices) raised.push_back(p + AcGeVector3d(0, 0, 2));
    EXPECT_TRUE(samePointsInOrder(vertices2d, raised));
    double bulge = 0;
    ASSERT_EQ(pl->getBulgeAt(1, bulge), Acad::eOk);
    EXPECT_NEAR(bulge, c.arcBulge, 1e-12);
    // The arc's middle (parameter 1.5) is where the grip was dragged to.
    if (c.grips == std::vector<int>{3}) {
      AcGePoint3d middle, middle2d;
      ASSERT_EQ(pl->getPointAtParam(1.5, middle), Acad::eOk);
      EXPECT_TRUE(middle.isEqualTo(Pt(6, -2, 0) + c.offset)) << middle.x << ", " << middle.y;
      ASSERT_EQ(old->getPointAtParam(1.5, middle2d), Acad::eOk);
      EXPECT_TRUE(middle2d.isEqualTo(Pt(6, -2, 2) + c.offset)) << middle2d.x << ", " << middle2d.y;
    }
  }
}

TEST(PolylineSegments, AnArcMiddleDraggedOntoAnEndIsRefused) {
  AcDbIntArray middle;
  middle.append(3);
  const std::unique_ptr<AcDbPolyline> pl = fourSegments();
  // (6, -2) onto the arc's start (4, 0), and beyond the end along the chord: no arc passes.
  EXPECT_EQ(pl->moveGripPointsAt(middle, AcGeVector3d(-2, 2, 0)), Acad::eInvalidInput);
  EXPECT_EQ(pl->moveGripPointsAt(middle, AcGeVector3d(4, 2, 0)), Acad::eInvalidInput);
  double bulge = 0;
  pl->getBulgeAt(1, bulge);
  EXPECT_EQ(bulge, 1.0);
  const std::unique_ptr<AcDb2dPolyline> old = fourSegments2d();
  EXPECT_EQ(old->moveGripPointsAt(middle, AcGeVector3d(2, 2, 0)), Acad::eInvalidInput);
  AcGePoint3d mid;
  ASSERT_EQ(old->getPointAtParam(1.5, mid), Acad::eOk);
  EXPECT_TRUE(mid.isEqualTo(Pt(6, -2, 2)));
}

// A point at a parameter is made from its own segment alone: the same bits and status as the whole
// path's point, at vertices, just either side of them within and beyond the path's tolerance, inside
// lines and arcs, outside the range and for a parameter that is no number; open and closed, in the
// world plane and in a tilted one at an elevation.
TEST(PolylineSegment, APointAtAParameterIsTheWholePathsPoint) {
  std::vector<std::unique_ptr<AcDbPolyline>> lines;
  lines.push_back(fourSegments());
  lines.push_back(fourSegments());
  lines.back()->setClosed(true);
  lines.push_back(fourSegments());
  lines.back()->setNormal(AcGeVector3d(0.3, -0.2, 1.0));
  lines.back()->setElevation(2.5);
  lines.push_back(std::make_unique<AcDbPolyline>());
  lines.back()->addVertexAt(0, AcGePoint2d(3, 1));
  auto many = std::make_unique<AcDbPolyline>();
  for (unsigned k = 0; k < 40; ++k) many->addVertexAt(k, AcGePoint2d(k, (k % 3) * 0.5), k % 4 == 1 ? -0.4 : 0.0);
  many->setClosed(true);
  lines.push_back(std::move(many));
  for (const auto& pl : lines) {
    double end = 0.0;
    ASSERT_EQ(pl->getEndParam(end), Acad::eOk);
    const double tol = 1e-12 * std::max(1.0, end);
    std::vector<double> params{-1.0,
                               -2 * tol,
                               -0.5 * tol,
                               end + 0.5 * tol,
                               end + 2 * tol,
                               end + 1.0,
                               std::numeric_limits<double>::quiet_NaN()};
    for (double v = 0.0; v <= end; v += 1.0)
      for (double d : {0.0, 0.5 * tol, -0.5 * tol, 2 * tol, -2 * tol, 0.25, 0.5, 1.0 - 1e-15}) params.push_back(v + d);
    for (double t : params) {
      AcGePoint3d fast(7, 7, 7), whole(7, 7, 7);
      const Acad::ErrorStatus es = pl->getPointAtParam(t, fast);
      ASSERT_EQ(es, pl->AcDbCurve::getPointAtParam(t, whole)) << t;
      if (es != Acad::eOk) continue;
      if (std::isnan(t)) {
        EXPECT_EQ(std::isnan(fast.x), std::isnan(whole.x));
        continue;
      }
      EXPECT_EQ(fast.x, whole.x) << t;
      EXPECT_EQ(fast.y, whole.y) << t;
      EXPECT_EQ(fast.z, whole.z) << t;
    }
  }
}

}  // namespace polyline_segment_test
