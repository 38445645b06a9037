// The cuts of a street's offset lines where adjoining streets open into it: a polyline drawn without its
// gaps, corner arcs trimmed at mouth points, the mouth check, and the junction and the continuation of a
// small network drawn without gaps where the lines meet.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../SitePlanTestSupport.h"
#include "RvCvStreetChain.h"
#include "RvRsStreetDocData.h"
#include "StreetTestSupport.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "gisvg.h"

namespace {

using namespace rvcvstreettest;

CStringArray cutNames(std::initializer_list<const ACHAR*> list) {
  CStringArray out;
  for (const ACHAR* name : list) out.Add(name);
  return out;
}

// The pieces a list holds as (start x, end x) of their first and last points.
struct Span {
  double from, to;
};
std::vector<Span> spansOf(const RvGiDisplayList& list) {
  std::vector<Span> spans;
  for (const RvGiPrimitive& prim : list.primitives())
    if (prim.kind == RvGiPrimitive::kPolyline && !prim.points.empty())
      spans.push_back({prim.points.front().x, prim.points.back().x});
  return spans;
}

std::vector<const RvGiPrimitive*> withMarker(const RvGiDisplayList& list, Adesk::LongPtr marker) {
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& prim : list.primitives())
    if (prim.traits.selectionMarker == marker) found.push_back(&prim);
  return found;
}

// A gap of a straight line along x: an entry and an exit at those x (a negative x: none).
RvDbStreet::OffsetGap* gapAlongX(double entry, double exit) {
  auto* gap = new RvDbStreet::OffsetGap;
  if (entry >= 0) {
    gap->entry.set(entry, 0);
    gap->hasEntry = 1;
  }
  if (exit >= 0) {
    gap->exit.set(exit, 0);
    gap->hasExit = 1;
  }
  return gap;
}

TEST(StreetCutPolyline, APolylineIsDrawnWithoutItsGaps) {
  rvcvtest::registerSitePlanClasses();
  const struct Case {
    const char* name;
    std::vector<std::pair<double, double>> gaps;
    std::vector<Span> drawn;
  } cases[] = {
      {"no gap", {}, {{0, 100}}},
      {"a gap within", {{30, 60}}, {{0, 30}, {60, 100}}},
      {"entry only", {{70, -1}}, {{0, 70}}},
      {"exit only", {{-1, 40}}, {{40, 100}}},
      {"begun before, no exit", {{-1, -1}}, {}},
      {"a gap nested in another is dropped", {{20, 80}, {30, 50}}, {{0, 20}, {80, 100}}},
      {"two gaps", {{50, 60}, {10, 20}}, {{0, 10}, {20, 50}, {60, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RvDbStreet street;
    AcDbPolyline line;
    line.addVertexAt(0, AcGePoint2d(0, 0));
    line.addVertexAt(1, AcGePoint2d(100, 0));
    AcArray<void*> gaps;
    for (const auto& g : c.gaps) gaps.append(gapAlongX(g.first, g.second));
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    EXPECT_EQ(street.localDrawPLineIntersected(gaps, &line, context.worldDraw(), AcDb::kLnWt000), 1);
    const std::vector<Span> spans = spansOf(list);
    ASSERT_EQ(spans.size(), c.drawn.size());
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_NEAR(spans[i].from, c.drawn[i].from, 1e-9);
      EXPECT_NEAR(spans[i].to, c.drawn[i].to, 1e-9);
    }
  }
}

class StreetCut : public rvcvtest::SitePlanDrawingTest {
protected:
  void SetUp() override {
    SitePlanDrawingTest::SetUp();
    EraseAll();
  }
  void TearDown() override {
    EraseAll();
    SitePlanDrawingTest::TearDown();
  }
  // A registered street through the points, bands 3 and 2 each side, offsets coupled by their names,
  // end and start radii 6 on the left and 8 on the right.
  AcDbObjectId street(std::initializer_list<AcGePoint2d> points) {
    auto* made = new RvDbStreet;
    for (const AcGePoint2d& p : points) EXPECT_EQ(made->appendVertex(vertexAt(p.x, p.y, {0, 3, 2})), 1);
    made->setOffsetNames(cutNames({u"Ось", u"Проезд", u"Тротуар"}));
    made->setNameOffsetCoupling(cutNames({u"Ось", u"Проезд", u"Тротуар"}));
    made->setLeftEndRadius(6.0);
    made->setRightEndRadius(8.0);
    made->setLeftStartRadius(6.0);
    made->setRightStartRadius(8.0);
    const AcDbObjectId id = appendToModelSpace(db(), made);
    addAllStreetId(id);
    return id;
  }
  static void searchAll(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbStreet> s(id, AcDb::kForWrite);
    for (int i = 1; i < s->getWidthNum(); ++i) {
      s->findIntersectionStart(id, i);
      s->findIntersectionEnd(id, i);
    }
  }
  static RvGiDisplayList drawn(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbStreet> s(id, AcDb::kForRead);
    return drawnBy(*s.object());
  }
};

// At the T (B from (50, 50) onto the middle of A (0, 0)-(100, 0)) A's left lines stop at B's right end
// points and go on from its left ones, exactly where B's fillets arrive: (37, y) and (61, y) on y = 3
// and y = 5. A's right lines run through.
TEST_F(StreetCut, AJunctionCutsTheMouthOutOfTheStreetItOpensInto) {
  const AcDbObjectId a = street({{0, 0}, {100, 0}});
  const AcDbObjectId b = street({{50, 50}, {50, 0}});
  searchAll(b);
  const RvGiDisplayList list = drawn(a);
  for (const auto& line : {std::pair<Adesk::LongPtr, double>{2, 3.0}, {3, 5.0}}) {
    SCOPED_TRACE(line.first);
    const auto pieces = withMarker(list, line.first);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0]->points.front().distanceTo(AcGePoint3d(0, line.second, 0)), 0.0, 1e-9);
    EXPECT_NEAR(pieces[0]->points.back().distanceTo(AcGePoint3d(37, line.second, 0)), 0.0, 1e-9);
    EXPECT_NEAR(pieces[1]->points.front().distanceTo(AcGePoint3d(61, line.second, 0)), 0.0, 1e-9);
    EXPECT_NEAR(pieces[1]->points.back().distanceTo(AcGePoint3d(100, line.second, 0)), 0.0, 1e-9);
  }
  for (Adesk::LongPtr right : {4, 5}) EXPECT_EQ(withMarker(list, right).size(), 1u);
  // B's fillets end on those points.
  AcDbObjectPointer<RvDbStreet> joining(b, AcDb::kForRead);
  for (int k : {1, 2}) {
    const double y = k == 1 ? 3.0 : 5.0;
    EXPECT_NEAR(joining->getLeftEnd(k).distanceTo(AcGePoint2d(61, y)), 0.0, 1e-9);
    EXPECT_NEAR(joining->getRightEnd(k).distanceTo(AcGePoint2d(37, y)), 0.0, 1e-9);
  }
  joining.close();
  RvGiDisplayList whole;
  ASSERT_EQ(rvgiDrawModelSpace(db(), whole), Acad::eOk);
  EXPECT_TRUE(rvgiWriteSvg(whole, u"street-junction.svg"));
  // The mouth check outside the list.
  AcDbObjectPointer<RvDbStreet> joined(a, AcDb::kForRead);
  EXPECT_EQ(joined->localIntersectCheck(1, 1, 1, 0, 1), 1);
  EXPECT_EQ(joined->localIntersectCheck(1, -1, 1, 0, 1), 0);
  EXPECT_EQ(joined->localIntersectCheck(1, 1, 1, 1, 1), 0);
  EXPECT_EQ(joined->localIntersectCheck(1, 1, 1, -1, 1), 0);
}

// The segments of A's left edge y = 5 against a mouth that B's end left on it, B read from a record with
// its end on A: the mouth from (34, 5) on segment 1 to (58, 5) on segment 4 of A's straight axis through
// (40, 0), (45, 0) and (50, 0). Segment 1 is drawn up to the entry, 2 and 3 not at all (a record another
// street left for them dropped), 4 from the exit on; a mouth within one segment cuts it in two.
TEST_F(StreetCut, EachSegmentAgainstAMouth) {
  const struct Case {
    const char* name;
    std::vector<AcGePoint2d> axis;
    double entry, exit;
    int entryVertex, exitVertex;
    std::vector<Span> drawn;
  } cases[] = {
      {"a mouth over four segments", {{0, 0}, {40, 0}, {45, 0}, {50, 0}, {100, 0}}, 34, 58, 1, 4, {{0, 34}, {58, 100}}},
      {"a mouth within one segment", {{0, 0}, {100, 0}}, 34, 58, 1, 1, {{0, 34}, {58, 100}}},
      {"entry only, then exit only", {{0, 0}, {40, 0}, {100, 0}}, 34, 58, 1, 2, {{0, 34}, {58, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EraseAll();
    const AcDbObjectId a = [&] {
      auto* made = new RvDbStreet;
      for (const AcGePoint2d& p : c.axis) EXPECT_EQ(made->appendVertex(vertexAt(p.x, p.y, {0, 3, 2})), 1);
      made->setOffsetNames(cutNames({u"Ось", u"Проезд", u"Тротуар"}));
      made->setNameOffsetCoupling(cutNames({u"Ось", u"Проезд", u"Тротуар"}));
      return appendToModelSpace(db(), made);
    }();
    StreetFields fields = freeStreetFields({{47, 50}, {47, 0}}, {0, 3, 2});
    fields.endJoin = RvCv::kJoinStreet;
    fields.endStreetId = a;
    fields.endDirection = 1;
    fields.names = fields.couplings = {u"Ось", u"Проезд", u"Тротуар"};
    for (int k = 0; k < 3; ++k) {
      const double y = k == 1 ? 3.0 : 5.0;
      fields.leftEndPoints.push_back({c.exit, y, 0});
      fields.rightEndPoints.push_back({c.entry, y, 0});
      fields.leftStartPoints.push_back({47, 50, 0});
      fields.rightStartPoints.push_back({47, 50, 0});
      fields.leftEndVertices.push_back(c.exitVertex);
      fields.rightEndVertices.push_back(c.entryVertex);
      fields.leftStartVertices.push_back(0);
      fields.rightStartVertices.push_back(0);
    }
    auto* joining = new RvDbStreet;
    readStreet(*joining, fields, db());
    const AcDbObjectId b = appendToModelSpace(db(), joining);
    {
      AcDbObjectPointer<RvDbStreet> joined(a, AcDb::kForWrite);
      joined->appendSoftPtrIdStreets(b);
    }
    const RvGiDisplayList list = drawn(a);
    std::vector<Span> edge;
    for (const RvGiPrimitive* piece : withMarker(list, 3))
      if (piece->kind == RvGiPrimitive::kPolyline) edge.push_back({piece->points.front().x, piece->points.back().x});
    ASSERT_EQ(edge.size(), c.drawn.size());
    for (size_t i = 0; i < edge.size(); ++i) {
      EXPECT_NEAR(edge[i].from, c.drawn[i].from, 1e-9);
      EXPECT_NEAR(edge[i].to, c.drawn[i].to, 1e-9);
    }
    // The right edge is not cut: one piece a segment.
    EXPECT_EQ(withMarker(list, 5).size(), c.axis.size() - 1);
  }
}

// B (200, 0)-(250, 0) continues into C (250, 0)-(250, 60)-(300, 60): C's offset lines begin at B's end
// points, where B's lines end: on the outer side the sharp corner (253, -3) of the lines y = -3 and
// x = 253; on the inner side B's inner line y = 3 turns through the band's radius 2 about (245, 5) into
// C's line x = 247 at (247, 5).
TEST_F(StreetCut, AContinuationIsDrawnWithoutAGap) {
  const AcDbObjectId b = street({{200, 0}, {250, 0}});
  const AcDbObjectId c = street({{250, 0}, {250, 60}, {300, 60}});
  searchAll(b);
  {
    AcDbObjectPointer<RvDbStreet> s(b, AcDb::kForRead);
    EXPECT_NEAR(s->getLeftEnd(1).distanceTo(AcGePoint2d(247, 5)), 0.0, 1e-9);
    EXPECT_NEAR(s->getRightEnd(1).distanceTo(AcGePoint2d(253, -3)), 0.0, 1e-9);
  }
  const RvGiDisplayList fromB = drawn(b), fromC = drawn(c);
  const auto inner = withMarker(fromB, 2);
  bool turns = false;
  for (const RvGiPrimitive* piece : inner)
    turns = turns || (piece->kind == RvGiPrimitive::kArc && piece->center.distanceTo(AcGePoint3d(245, 5, 0)) < 1e-9 &&
                      std::abs(piece->radius - 2.0) < 1e-9);
  EXPECT_TRUE(turns);
  const auto outer = withMarker(fromB, 4);
  ASSERT_FALSE(outer.empty());
  EXPECT_NEAR(outer.back()->points.back().distanceTo(AcGePoint3d(253, -3, 0)), 0.0, 1e-9);
  for (const auto& line : {std::pair<Adesk::LongPtr, AcGePoint3d>{2, {247, 5, 0}}, {4, {253, -3, 0}}}) {
    SCOPED_TRACE(line.first);
    const auto theirs = withMarker(fromC, line.first);
    ASSERT_FALSE(theirs.empty());
    ASSERT_FALSE(theirs.front()->points.empty());
    EXPECT_NEAR(theirs.front()->points.front().distanceTo(line.second), 0.0, 1e-9);
  }
  RvGiDisplayList whole;
  ASSERT_EQ(rvgiDrawModelSpace(db(), whole), Acad::eOk);
  EXPECT_TRUE(rvgiWriteSvg(whole, u"street-continuation.svg"));
}

// A corner arc of A with B's end on it: B's end points on the arc cut it, keeping the part before
// (keepEnd 0) or after (1); points at the arc's own ends change nothing.
TEST_F(StreetCut, ACornerArcIsTrimmedAtMouthPoints) {
  const AcDbObjectId a = street({{0, 0}, {100, 0}});
  const AcDbObjectId b = street({{50, 50}, {50, 0}});
  searchAll(b);
  AcDbObjectPointer<RvDbStreet> joined(a, AcDb::kForRead);
  // An arc of the circle about (49, 13) of radius 10 through B's right end point (37, 3)... use the
  // circle about (37, 13) of radius 10, which passes through (37, 3), from angle -pi to 0.
  const double pi = 3.14159265358979323846;
  const AcGeCircArc2d arc(AcGePoint2d(37, 13), 10.0, -pi, 0.0);
  AcGeCircArc2d before = arc, after = arc;
  EXPECT_EQ(joined->trimArcByFindingIntersectionPoints(1, before, 0), 1);
  EXPECT_EQ(joined->trimArcByFindingIntersectionPoints(1, after, 1), 1);
  EXPECT_NEAR(before.startPoint().distanceTo(arc.startPoint()), 0.0, 1e-9);
  EXPECT_NEAR(before.endPoint().distanceTo(AcGePoint2d(37, 3)), 0.0, 1e-9);
  EXPECT_NEAR(after.startPoint().distanceTo(AcGePoint2d(37, 3)), 0.0, 1e-9);
  EXPECT_NEAR(after.endPoint().distanceTo(arc.endPoint()), 0.0, 1e-9);
  // Ending at the mouth point already: unchanged.
  AcGeCircArc2d ending(AcGePoint2d(37, 13), 10.0, -pi, -pi / 2);
  const AcGeCircArc2d kept = ending;
  joined->trimArcByFindingIntersectionPoints(1, ending, 1);
  EXPECT_NEAR(ending.startPoint().distanceTo(kept.startPoint()), 0.0, 1e-9);
  EXPECT_NEAR(ending.endPoint().distanceTo(kept.endPoint()), 0.0, 1e-9);
}

// A street whose end and start no longer name this one is passed over while drawing (the list of a
// street open for read is not changed) and dropped by the next join search.
TEST_F(StreetCut, AStaleAdjoiningStreetIsSkippedThenDropped) {
  const AcDbObjectId a = street({{0, 0}, {100, 0}});
  const AcDbObjectId b = street({{50, 50}, {50, 0}});
  const AcDbObjectId far = street({{0, 100}, {100, 100}});
  {
    AcDbObjectPointer<RvDbStreet> joined(a, AcDb::kForWrite);
    joined->appendSoftPtrIdStreets(far);
  }
  searchAll(b);
  const RvGiDisplayList list = drawn(a);
  EXPECT_EQ(withMarker(list, 2).size(), 2u);
  {
    AcDbObjectPointer<RvDbStreet> joined(a, AcDb::kForRead);
    EXPECT_EQ(RvCvPlanChain::coreOf(*joined).adjoiningStreetIds.length(), 2);
  }
  searchAll(a);
  AcDbObjectPointer<RvDbStreet> joined(a, AcDb::kForRead);
  ASSERT_EQ(RvCvPlanChain::coreOf(*joined).adjoiningStreetIds.length(), 1);
  EXPECT_EQ(joined->findSoftPtrIdStreets(b), 0);
}

// ---- the 3D street ----

// A straight 3D segment (0, 0, 0)-(100, 0, 0) drawn without gaps; the flags as the classification leaves
// them (a gap without entry means the segment starts in it, one without exit that it ends in it).
TEST(StreetCutLine3D, ASegmentIsDrawnWithoutItsGaps) {
  rvcvtest::registerSitePlanClasses();
  const struct Case {
    const char* name;
    std::vector<std::pair<double, double>> gaps;
    int drawStart, drawEnd;
    std::vector<Span> drawn;
  } cases[] = {
      {"a gap within", {{30, 60}}, 1, 1, {{0, 30}, {60, 100}}},
      {"entry only", {{70, -1}}, 1, 0, {{0, 70}}},
      {"exit only", {{-1, 40}}, 0, 1, {{40, 100}}},
      {"two gaps", {{10, 20}, {50, 60}}, 1, 1, {{0, 10}, {60, 100}, {20, 50}}},
      {"begun before and ending after", {{-1, -1}}, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RvDbStreet3D street;
    AcArray<void*> gaps;
    for (const auto& g : c.gaps) {
      auto* gap = new RvDbStreet3D::OffsetGap;
      if (g.first >= 0) {
        gap->entry.set(g.first, 0, 0);
        gap->hasEntry = 1;
      }
      if (g.second >= 0) {
        gap->exit.set(g.second, 0, 0);
        gap->hasExit = 1;
      }
      gaps.append(gap);
    }
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    int drawStart = c.drawStart, drawEnd = c.drawEnd;
    street.localDrawLineIntersected(gaps, drawStart, drawEnd, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0),
                                    context.worldDraw(), 0.0);
    const std::vector<Span> spans = spansOf(list);
    ASSERT_EQ(spans.size(), c.drawn.size());
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_NEAR(spans[i].from, c.drawn[i].from, 1e-9);
      EXPECT_NEAR(spans[i].to, c.drawn[i].to, 1e-9);
    }
  }
}

// The 3D T: B (one band of 3, no radius) ends on A (0, 0)-(100, 0); A's left line y = 3 stops at B's
// corners (47, 3) and (53, 3).
TEST_F(StreetCut, A3DJunctionCutsTheMouth) {
  const AcDbObjectId a = registeredLevelStreet3D(db(), {{0, 0}, {100, 0}}, u"Узкий", {3});
  const AcDbObjectId b = registeredLevelStreet3D(db(), {{50, 50}, {50, 0}}, u"Узкий", {3});
  {
    AcDbObjectPointer<RvDbStreet3D> s(b, AcDb::kForWrite);
    s->findIntersectionStart(b, 1);
    s->findIntersectionEnd(b, 1);
    EXPECT_EQ(s->getEndJoin(), RvCv::kJoinStreet);
  }
  AcDbObjectPointer<RvDbStreet3D> joined(a, AcDb::kForRead);
  const RvGiDisplayList list = drawnBy(*joined.object());
  std::vector<Span> left;
  for (const RvGiPrimitive& prim : list.primitives())
    if (prim.kind == RvGiPrimitive::kPolyline && prim.points.size() == 2 && std::abs(prim.points[0].y - 3) < 1e-9 &&
        std::abs(prim.points[1].y - 3) < 1e-9)
      left.push_back({prim.points.front().x, prim.points.back().x});
  ASSERT_EQ(left.size(), 2u);
  EXPECT_NEAR(left[0].from, 0.0, 1e-9);
  EXPECT_NEAR(left[0].to, 47.0, 1e-9);
  EXPECT_NEAR(left[1].from, 53.0, 1e-9);
  EXPECT_NEAR(left[1].to, 100.0, 1e-9);
  EXPECT_EQ(joined->localIntersectCheck(1, 1, 1, 3, 1), 0);
}

}  // namespace
