// A topoline drawn by its rule: where the lines of a view lie for each justification and user width, the
// scale of the pattern, wide coloured polylines through mitred corners, symbols, dragging, the element
// limit, views that are not plan, rules found through the linetype and in the topoline's own drawing, and
// the plain polyline whenever the rule cannot be drawn. Expected places are worked out from the offsets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../TopoplanTestSupport.h"
#include "LineTestRules.h"
#include "RvDbTrait.h"
#include "RvTcObDataCache.h"
#include "RvTopoplanApp.h"
#include "acedads.h"
#include "adscodes.h"
#include "dbobjptr.h"
#include "dbsymutl.h"
#include "gisvg.h"
#include "rvdwgchanges.h"

namespace {

using namespace rvtctest;
using namespace rvtclinetest;

constexpr double kTopoDrawTol = 1e-9;

// The heights of the polylines of a list drawn along the x axis, each constant over the polyline.
std::vector<double> heightsOfPolylines(const RvGiDisplayList& list) {
  std::vector<double> heights;
  for (const RvGiPrimitive* polyline : polylinesOf(list)) {
    const double y = polyline->points.front().y;
    for (const AcGePoint3d& p : polyline->points) EXPECT_NEAR(p.y, y, kTopoDrawTol);
    heights.push_back(y);
  }
  return heights;
}

void expectValues(const std::vector<double>& actual, const std::vector<double>& expected, double tol = kTopoDrawTol) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tol) << i;
}

// A rule of one line with the signs (a length a fixed element; a symbol sign where `symbol` is given).
CTpDataRule patternRule(const CString& name, std::initializer_list<double> lengths, double offset = 0.0) {
  CTpDataRule rule;
  rule.SetName(name);
  auto* view = new CTpDataRuleView;
  view->GetLine(0)->SetOffset(offset);
  view->GetLine(0)->SetWidth(0.2);
  for (double length : lengths) {
    CTpDataRuleSign* sign = new CTpDataRuleSign(length, CTpDataRuleSign::kTypeFixed);
    view->GetLine(0)->AddSubObject(sign);
  }
  rule.SetView(1, view);
  return rule;
}

// A trait "Кольцо": a ring of radius 0.5 in a round border of radius 0.5.
CTpDataTrait ringTrait() {
  CTpDataTrait trait;
  trait.SetName(u"Кольцо");
  trait.AddCommand(CTpDataTrait::kCmdBorderCircle, AcGeDoubleArray{0.0, 0.0, 0.5});
  trait.AddCommand(CTpDataTrait::kCmdCircle, AcGeDoubleArray{0.0, 0.0, 0.5});
  return trait;
}

// Two lines: the axis with dashes of 3, a gap of 1, a ring and a gap of 1 again; a continuous line 1 to
// the right in colour 5.
CTpDataRule fenceRule(const AcDbObjectId& ringId) {
  CTpDataRule rule;
  rule.SetName(u"Ограда");
  auto* view = new CTpDataRuleView;
  view->SetLineCount(2);
  CTpDataRuleLine* axis = view->GetLine(0);
  axis->SetWidth(0.1);
  CTpDataRuleSign* dash = new CTpDataRuleSign(3.0, CTpDataRuleSign::kTypeFixed);
  CTpDataRuleSign* gap = new CTpDataRuleSign(-1.0, CTpDataRuleSign::kTypeFixed);
  CTpDataRuleSign* ring = new CTpDataRuleSign(u"Кольцо", 1.0, 0.0, 0.0, 0.0, 0);
  CTpDataRuleSign* after = new CTpDataRuleSign(-1.0, CTpDataRuleSign::kTypeFixed);
  ring->SetID(ringId);
  for (CTpDataRuleSign* sign : {dash, gap, ring, after}) axis->AddSubObject(sign);
  view->GetLine(1)->SetOffset(-1.0);
  view->GetLine(1)->SetColorIndex(5);
  rule.SetView(1, view);
  return rule;
}

size_t countOfKind(const RvGiDisplayList& list, RvGiPrimitive::Kind kind) {
  size_t count = 0;
  for (const RvGiPrimitive& p : list.primitives()) count += p.kind == kind ? 1 : 0;
  return count;
}

class TopolineDraw : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  AcDbDatabase* db() { return drawing.db(); }
  RvTcObDataCache& cache() { return *rvtcGetObjectApp()->dataCache(); }

  AcDbObjectId straightTopoline(const TestRule& rule, int justification = 0, double userWidth = 0.0) {
    const AcDbObjectId id = addTopoline(db(), rule, {{0, 0, 5}, {10, 0, 7}});
    AcDbObjectPointer<RvDb3dPolylineParam> topoline(id, AcDb::kForWrite);
    EXPECT_EQ(topoline->setJustification(static_cast<RvDb3dPolylineParam::Justify>(justification)), Acad::eOk);
    topoline->setUserWidth(userWidth);
    return id;
  }

  CachedDrawing drawing;
};

// Lines at offsets 1, 0 and -2: as they are by default, at 0, -1 and -3 justified left, 3, 2 and 0
// right, 1.5, 0.5 and -1.5 centred; each wide and coloured as its line says, and flattened to z = 0.
TEST_F(TopolineDraw, JustificationMovesTheBandOfLines) {
  const TestRule rule = addLinesRule(db(), u"Три", {1.0, 0.0, -2.0});
  const struct {
    int justification;
    std::vector<double> heights;
  } cases[] = {{0, {1, 0, -2}}, {1, {0, -1, -3}}, {3, {3, 2, 0}}, {2, {1.5, 0.5, -1.5}}};
  for (const auto& c : cases) {
    const RvGiDisplayList list = drawEntity(straightTopoline(rule, c.justification));
    SCOPED_TRACE(c.justification);
    expectValues(heightsOfPolylines(list), c.heights);
    const std::vector<const RvGiPrimitive*> polylines = polylinesOf(list);
    for (size_t i = 0; i < polylines.size(); ++i) {
      EXPECT_NEAR(polylines[i]->width, 0.1 * static_cast<double>(i + 1), kTopoDrawTol);
      EXPECT_EQ(polylines[i]->traits.colorIndex, i + 1);
      EXPECT_NEAR(polylines[i]->points.front().x, 0.0, kTopoDrawTol);
      EXPECT_NEAR(polylines[i]->points.back().x, 10.0, kTopoDrawTol);
      for (const AcGePoint3d& p : polylines[i]->points) EXPECT_EQ(p.z, 0.0);
    }
  }
  // A single line stays at its own offset whatever the justification.
  const TestRule single = addLinesRule(db(), u"Один", {0.75});
  for (int justification : {1, 2, 3})
    expectValues(heightsOfPolylines(drawEntity(straightTopoline(single, justification))), {0.75});
}

// A view asking for a user width stretches its band of offsets 1 and -1 (width 2) to the width: 10 puts
// the lines at 5 and -5, no width (0 counts as 1) at 0.5 and -0.5; widths of lines do not stretch. A band
// with all its lines on the axis has no width to stretch and stays there.
TEST_F(TopolineDraw, AUserWidthStretchesTheBand) {
  const TestRule rule = addLinesRule(db(), u"Дорога", {1.0, -1.0}, 1);
  const RvGiDisplayList wide = drawEntity(straightTopoline(rule, 0, 10.0));
  expectValues(heightsOfPolylines(wide), {5.0, -5.0});
  EXPECT_NEAR(polylinesOf(wide)[1]->width, 0.2, kTopoDrawTol);
  expectValues(heightsOfPolylines(drawEntity(straightTopoline(rule, 0, 0.0))), {0.5, -0.5});
  const TestRule axis = addLinesRule(db(), u"Ось", {0.0, 0.0}, 1);
  expectValues(heightsOfPolylines(drawEntity(straightTopoline(axis, 0, 10.0))), {0.0, 0.0});
}

// Dashes of 2 and gaps of 1 at the scale LTSCALE times the linetype scale: at 1 the pieces [0,2], [3,5],
// [6,8], [9,10]; at 0.5 times 2 the same; at 2 times 2 [0,8] only (the gap of 4 runs past the end), with
// widths of 0.8.
TEST_F(TopolineDraw, ThePatternScalesWithLtscaleTimesTheLinetypeScale) {
  const TestRule rule = addRuleData(db(), patternRule(u"Пунктир", {2.0, -1.0}));
  const struct {
    double ltscale, linetypeScale;
    std::vector<double> ends;  // start and end x of each piece
    double width;
  } cases[] = {
      {1.0, 1.0, {0, 2, 3, 5, 6, 8, 9, 10}, 0.2}, {0.5, 2.0, {0, 2, 3, 5, 6, 8, 9, 10}, 0.2}, {2.0, 2.0, {0, 8}, 0.8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ltscale);
    ASSERT_EQ(db()->setLtscale(c.ltscale), Acad::eOk);
    const AcDbObjectId id = straightTopoline(rule);
    {
      AcDbObjectPointer<RvDb3dPolylineParam> topoline(id, AcDb::kForWrite);
      ASSERT_EQ(topoline->setLinetypeScale(c.linetypeScale), Acad::eOk);
    }
    std::vector<double> ends;
    const RvGiDisplayList list = drawEntity(id);
    for (const RvGiPrimitive* polyline : polylinesOf(list)) {
      ends.push_back(polyline->points.front().x);
      ends.push_back(polyline->points.back().x);
      EXPECT_NEAR(polyline->width, c.width, kTopoDrawTol);
    }
    expectValues(ends, c.ends);
  }
}

// Outside an L corner a dash crossing the vertex is one polyline with its vertex at the mitre point
// (11,-1); the dashes separated by gaps are polylines of their own. [3, -1] along 10 then 10: [0,3],
// [4,7], then [8,10] running on into [0,1] of the second leg, then [2,5], [6,9].
TEST_F(TopolineDraw, ADashAcrossAnOuterCornerTurnsAtTheMitrePoint) {
  const TestRule rule = addRuleData(db(), patternRule(u"Угол", {3.0, -1.0}, -1.0));
  const AcDbObjectId id = addTopoline(db(), rule, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  const RvGiDisplayList list = drawEntity(id);
  const std::vector<const RvGiPrimitive*> polylines = polylinesOf(list);
  ASSERT_EQ(polylines.size(), 5u);
  const std::vector<AcGePoint3d> corner = polylines[2]->points;
  ASSERT_EQ(corner.size(), 3u);
  EXPECT_TRUE(corner[0].isEqualTo(AcGePoint3d(8, -1, 0)));
  EXPECT_TRUE(corner[1].isEqualTo(AcGePoint3d(11, -1, 0)));
  EXPECT_TRUE(corner[2].isEqualTo(AcGePoint3d(11, 1, 0)));
  EXPECT_TRUE(polylines[4]->points.back().isEqualTo(AcGePoint3d(11, 9, 0)));
}

// The two-line rule with dashes and a ring along (0,0)-(20,0): the axis [0,3] and [6,9], ... with a ring
// at 4.5 (after the dash of 3 and the gap of 1, half its border's width of 1 on), every 6; the second
// line continuous 1 to the right in colour 5. The picture of the drawing is the same after reopening.
TEST_F(TopolineDraw, ATwoLineRuleDrawsDashesAndRingsWhereThePatternPutsThem) {
  const CTpDataTrait ringData = ringTrait();
  const AcDbObjectId ringId = addTrait(db(), u"Кольцо", new RvDbTrait(&ringData));
  const TestRule rule = addRuleData(db(), fenceRule(ringId));
  addTopoline(db(), rule, {{0, 0, 0}, {20, 0, 0}});
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(db(), list), Acad::eOk);
  std::vector<double> ends, rings;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind == RvGiPrimitive::kCircle) {
      EXPECT_NEAR(p.center.y, 0.0, kTopoDrawTol);
      EXPECT_NEAR(p.radius, 0.5, kTopoDrawTol);
      rings.push_back(p.center.x);
    }
    if (p.kind != RvGiPrimitive::kPolyline) continue;
    if (p.traits.colorIndex == 5) {
      EXPECT_NEAR(p.points.front().y, -1.0, kTopoDrawTol);
      EXPECT_NEAR(p.points.back().x, 20.0, kTopoDrawTol);
      continue;
    }
    ends.push_back(p.points.front().x);
    ends.push_back(p.points.back().x);
  }
  expectValues(ends, {0, 3, 6, 9, 12, 15, 18, 20});
  expectValues(rings, {4.5, 10.5, 16.5});
  const std::string picture = rvgiToSvg(list);
  // Reopened with the module's cache reading the reopened drawing, the picture is the same.
  const std::string file = rvdwg::fileOf(*db());
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(reopened, file), Acad::eOk);
  rvtcGetObjectApp()->dataCache()->LoadData(&reopened);
  RvGiDisplayList again;
  ASSERT_EQ(rvgiDrawModelSpace(&reopened, again), Acad::eOk);
  rvtcGetObjectApp()->dataCache()->UnLoadData(&reopened);
  EXPECT_EQ(rvgiToSvg(again), picture);
}

// While dragging the lines have no width and no symbol is drawn.
TEST_F(TopolineDraw, DraggingDrawsThinLinesWithoutSymbols) {
  const CTpDataTrait ringData = ringTrait();
  const TestRule rule = addRuleData(db(), fenceRule(addTrait(db(), u"Кольцо", new RvDbTrait(&ringData))));
  const AcDbObjectId id = addTopoline(db(), rule, {{0, 0, 0}, {20, 0, 0}});
  RvGiRecordingOptions options;
  options.dragging = true;
  const RvGiDisplayList dragged = drawEntity(id, options);
  EXPECT_EQ(countOfKind(dragged, RvGiPrimitive::kCircle), 0u);
  ASSERT_FALSE(polylinesOf(dragged).empty());
  for (const RvGiPrimitive* p : polylinesOf(dragged)) EXPECT_EQ(p->width, 0.0);
  EXPECT_EQ(countOfKind(drawEntity(id), RvGiPrimitive::kCircle), 3u);
}

// Pieces numbering the element limit or more show the plain polyline: four dashes against a limit of 4;
// below a limit of 5 they are drawn.
TEST_F(TopolineDraw, TooManyPiecesShowThePlainPolyline) {
  const TestRule rule = addRuleData(db(), patternRule(u"Много", {2.0, -1.0}));
  const AcDbObjectId id = straightTopoline(rule);
  tagPolylineParamOptions options;
  options.nCountSubObj = 4;
  cache().setOptionsPolylineParam(options);
  const RvGiDisplayList list = drawEntity(id);
  const std::vector<const RvGiPrimitive*> plain = polylinesOf(list);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0]->width, 0.0);
  EXPECT_TRUE(plain[0]->points.front().isEqualTo(AcGePoint3d(0, 0, 5)));
  options.nCountSubObj = 5;
  cache().setOptionsPolylineParam(options);
  EXPECT_EQ(polylinesOf(drawEntity(id)).size(), 4u);
  // Dashes of 2 along a thousand kilometres: the layout stops long before, and the plain polyline shows.
  const AcDbObjectId far = addTopoline(db(), rule, {{0, 0, 0}, {1e6, 0, 0}});
  EXPECT_EQ(polylinesOf(drawEntity(far)).size(), 1u);
}

// Thinning: with the angle option a vertex where the chain turns by less than the threshold goes, with
// the distance option one whose neighbours are nearer than the threshold; the rule then runs over the
// remaining vertices.
TEST_F(TopolineDraw, ThinningDropsVerticesOfSmallTurnsAndShortSteps) {
  const TestRule rule = addRuleData(db(), patternRule(u"Тонкий", {100.0}, -1.0));
  // A bend of atan(0.01 / 5) = 0.11 degrees at (5, 0.01): kept without thinning, the offset line turns there.
  const AcDbObjectId id = addTopoline(db(), rule, {{0, 0, 0}, {5, 0.01, 0}, {10, 0, 0}});
  EXPECT_EQ(polylinesOf(drawEntity(id))[0]->points.size(), 3u);
  tagPolylineParamOptions options;
  options.bUseAngleMin = 1;
  options.dAngleMin = 1.0;
  cache().setOptionsPolylineParam(options);
  EXPECT_EQ(polylinesOf(drawEntity(id))[0]->points.size(), 2u);
  options.bUseAngleMin = 0;
  options.bUseDistMin = 1;
  options.dDistMin = 20.0;
  cache().setOptionsPolylineParam(options);
  EXPECT_EQ(polylinesOf(drawEntity(id))[0]->points.size(), 2u);
  options.dDistMin = 5.0;
  cache().setOptionsPolylineParam(options);
  EXPECT_EQ(polylinesOf(drawEntity(id))[0]->points.size(), 3u);
}

// The rule cannot be drawn: no rule, a view the rule lacks, a symbol whose trait is gone, a view that is
// not plan, a normal the view does not look along. Each shows the plain polyline in Continuous, with its
// elevations.
TEST_F(TopolineDraw, ThePlainPolylineShowsWheneverTheRuleCannotBeDrawn) {
  const TestRule rule = addLinesRule(db(), u"Сплошная", {0.0, -1.0});
  CTpDataRule broken = fenceRule(db()->layerTableId());  // the ring's "trait" is the layer table
  broken.SetName(u"Без знака");
  const TestRule noTrait = addRuleData(db(), broken);
  auto expectPlain = [&](const AcDbObjectId& id, const char* why) {
    const RvGiDisplayList list = drawEntity(id);
    const std::vector<const RvGiPrimitive*> polylines = polylinesOf(list);
    ASSERT_EQ(polylines.size(), 1u) << why;
    EXPECT_TRUE(polylines[0]->points.front().isEqualTo(AcGePoint3d(0, 0, 5))) << why;
    EXPECT_EQ(polylines[0]->traits.lineTypeId, acdbSymUtil()->linetypeContinuousId(db())) << why;
  };
  expectPlain(straightTopoline(noTrait), "missing trait");
  const AcDbObjectId unviewed = straightTopoline(rule);
  {
    AcDbObjectPointer<RvDb3dPolylineParam> topoline(unviewed, AcDb::kForWrite);
    topoline->setGraphView(2);
  }
  expectPlain(unviewed, "missing view");
  // No view chosen (made, or read from DXF, where no drawing's view was known): the drawing's view.
  {
    AcDbObjectPointer<RvDb3dPolylineParam> topoline(unviewed, AcDb::kForWrite);
    topoline->setGraphView(0);
  }
  EXPECT_EQ(polylinesOf(drawEntity(unviewed)).size(), 2u);
  const AcDbObjectId tilted = straightTopoline(rule);
  {
    AcDbObjectPointer<RvDb3dPolylineParam> topoline(tilted, AcDb::kForWrite);
    ASSERT_EQ(topoline->setNormal(AcGeVector3d(1, 0, 0)), Acad::eOk);
  }
  expectPlain(tilted, "normal across the view");
  const AcDbObjectId ok = straightTopoline(rule);
  resbuf previous{};
  ASSERT_EQ(acedGetVar(u"VIEWDIR", &previous), RTNORM);
  resbuf side = previous;
  side.resval.rpoint[0] = side.resval.rpoint[1] = side.resval.rpoint[2] = 1.0;
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &side), RTNORM);
  expectPlain(ok, "3D view");
  // Just after a layout switch the direction saved before it counts.
  cache().setSwitchedLayout(db(), 1);
  cache().setLastViewDir(db(), AcGeVector3d(0, 0, -2));
  EXPECT_EQ(polylinesOf(drawEntity(ok)).size(), 2u);
  cache().setSwitchedLayout(db(), 0);
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &previous), RTNORM);
  EXPECT_EQ(polylinesOf(drawEntity(ok)).size(), 2u);
  // Seen from below (normal -Z) the view still looks along the normal.
  {
    AcDbObjectPointer<RvDb3dPolylineParam> topoline(ok, AcDb::kForWrite);
    ASSERT_EQ(topoline->setNormal(AcGeVector3d(0, 0, -1)), Acad::eOk);
  }
  EXPECT_EQ(polylinesOf(drawEntity(ok)).size(), 2u);
}

// A topoline without a rule id whose linetype stands for a rule draws by that rule and keeps its id; one
// whose linetype stands for none is the plain polyline.
TEST_F(TopolineDraw, ARuleIsFoundThroughTheLinetype) {
  const TestRule rule = addLinesRule(db(), u"По типу", {0.0, 1.0});
  const AcDbObjectId id = addTopoline(db(), TestRule{AcDbObjectId::kNull, rule.linetype}, {{0, 0, 0}, {10, 0, 0}});
  EXPECT_EQ(polylinesOf(drawEntity(id)).size(), 2u);
  AcDbObjectPointer<RvDb3dPolylineParam> topoline(id, AcDb::kForRead);
  EXPECT_EQ(topoline->getRuleId(), rule.rule);
  topoline.close();
  const AcDbObjectId other =
      addTopoline(db(), TestRule{AcDbObjectId::kNull, addLinetype(db(), u"Прочий")}, {{0, 0, 0}, {10, 0, 0}});
  EXPECT_EQ(polylinesOf(drawEntity(other)).size(), 1u);
}

// A topoline is drawn by the rules, options and LTSCALE of its own drawing, whichever drawing is working.
TEST_F(TopolineDraw, TheTopolinesOwnDrawingGivesRuleAndScale) {
  const TestRule rule = addRuleData(db(), patternRule(u"Свой", {2.0, -1.0}));
  const AcDbObjectId id = straightTopoline(rule);
  ASSERT_EQ(db()->setLtscale(2.0), Acad::eOk);
  CachedDrawing other;
  ASSERT_EQ(other.db()->setLtscale(1.0), Acad::eOk);
  const RvGiDisplayList list = drawEntity(id);
  const std::vector<const RvGiPrimitive*> polylines = polylinesOf(list);
  ASSERT_EQ(polylines.size(), 2u);  // [0,4] and [6,10]
  EXPECT_NEAR(polylines[0]->points.back().x, 4.0, kTopoDrawTol);
  EXPECT_NEAR(polylines[1]->points.front().x, 6.0, kTopoDrawTol);
}

// Drawing for an explode or a proxy draws the rule; an unknown regeneration draws nothing.
TEST_F(TopolineDraw, RegenerationKindsDrawTheRuleOrNothing) {
  const AcDbObjectId id = straightTopoline(addLinesRule(db(), u"Виды", {0.0, 1.0}));
  for (AcGiRegenType regen : {kAcGiHideOrShadeCommand, kAcGiForExplode, kAcGiSaveWorldDrawForProxy}) {
    RvGiRecordingOptions options;
    options.regenType = regen;
    EXPECT_EQ(polylinesOf(drawEntity(id, options)).size(), 2u) << regen;
  }
  RvGiRecordingOptions invalid;
  invalid.regenType = eAcGiRegenTypeInvalid;
  EXPECT_EQ(drawEntity(id, invalid).size(), 0u);
}

}  // namespace
