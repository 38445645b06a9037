// The plan view of a pipe network: the pipe line in pieces between the outlines of structures, the
// gaps of the name inscriptions and the breaks, parallel pipes and cables, widths while dragging, the
// texts and their reading direction, the station marks and annotations; the choice of the view, the
// stretches drawn alone while dragging, explode and the picture.
#include <gtest/gtest.h>

#include "RvDbExtensionLine.h"
#include "rvtestfont.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbConnector.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"
#include "dbents.h"
#include "dbpl.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvobServices.h"

namespace netplan {

using rvnttest::addVertices;

// "Сеть" as the font measures it at the measuring height 1.8 + the pipe line width 0.5, and the gap's
// margin 0.3.
const double kNameWidth = rvTestFontWidth(u"Сеть", 1.8 + 0.5);
const double kGap = kNameWidth + 0.3;

RvGiDisplayList planOf(RvDbNet& net, bool dragging = false) {
  RvGiDisplayList list;
  RvGiRecordingOptions options;
  options.dragging = dragging;
  RvGiRecordingContext context(list, options);
  net.draw2d(context.worldDraw());
  return list;
}

// The pipe pieces drawn (lightweight polylines given a normal), in order.
std::vector<const RvGiPrimitive*> pipeLines(const RvGiDisplayList& list) {
  std::vector<const RvGiPrimitive*> lines;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == RvGiPrimitive::kPolyline && !p.polylineNormal.isZeroLength()) lines.push_back(&p);
  return lines;
}

std::vector<const RvGiPrimitive*> textsOf(const RvGiDisplayList& list) {
  std::vector<const RvGiPrimitive*> texts;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == RvGiPrimitive::kText) texts.push_back(&p);
  return texts;
}

// The pieces of a straight network along X as the x ranges they cover.
std::vector<std::pair<double, double>> xRanges(const RvGiDisplayList& list) {
  std::vector<std::pair<double, double>> ranges;
  for (const RvGiPrimitive* line : pipeLines(list)) ranges.emplace_back(line->points.front().x, line->points.back().x);
  return ranges;
}

void expectRanges(const std::vector<std::pair<double, double>>& drawn,
                  const std::vector<std::pair<double, double>>& expected) {
  ASSERT_EQ(drawn.size(), expected.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_NEAR(drawn[i].first, expected[i].first, 1e-9) << i;
    EXPECT_NEAR(drawn[i].second, expected[i].second, 1e-9) << i;
  }
}

// The centre of a drawn text's box (one line, as wide as the font measures it).
AcGePoint3d textCentre(const RvGiPrimitive& text) {
  const AcGeVector3d up = text.normal.crossProduct(text.direction);
  const double width = rvTestFontWidth(text.text, text.height, text.widthFactor);
  return text.position + text.direction * (width / 2.0) + up * (text.height / 2.0);
}

// A structure whose outline test names a point beside the segment: its crossing lies on no polyline.
class StrayCrossingVertex : public RvDbVertex {
public:
  using RvDbVertex::RvDbVertex;
  bool getIntersectPoint(const AcGePoint2d&, const AcGePoint2d&, double, AcGePoint2dArray& points) override {
    points.append(AcGePoint2d(5.0, 5.0));
    return true;
  }
};

class NetworkPlanDrawing : public rvnttest::PipingDrawingTest {
protected:
  void TearDown() override {
    rvobSetOutputScale(1.0, &db);
    PipingDrawingTest::TearDown();
  }
};

// Two plain vertices: one piece from the first to the last, s x linetype scale x line width wide.
TEST_F(NetworkPlanDrawing, TwoPlainVerticesDrawOnePieceAtTheScaledWidth) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  RvDbNet net;
  addVertices(net, {{0, 0}, {30, 0}});
  net.setLinetypeScale(1.5);
  net.setColorIndex(3);
  const RvGiDisplayList list = planOf(net);
  const std::vector<const RvGiPrimitive*> lines = pipeLines(list);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0]->points.size(), 2u);
  EXPECT_TRUE(lines[0]->points[0].isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(lines[0]->points[1].isEqualTo(AcGePoint3d(30, 0, 0)));
  EXPECT_DOUBLE_EQ(lines[0]->width, 2.0 * 1.5 * 0.5);
  EXPECT_EQ(lines[0]->traits.colorIndex, 3);
  EXPECT_TRUE(net.is2dMode());
  // While the host drags, every width is 0.
  const RvGiDisplayList dragged = planOf(net, true);
  ASSERT_EQ(pipeLines(dragged).size(), 1u);
  EXPECT_EQ(pipeLines(dragged)[0]->width, 0.0);
}

// A test well of radius 2 at (10, 0): the pipe stops at its outline on both sides.
TEST_F(NetworkPlanDrawing, AnInnerWellLeavesAGapOverItsOutline) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  rvnttest::putTestWell(net, 1, 2.0);
  const RvGiDisplayList list = planOf(net);
  expectRanges(xRanges(list), {{0, 8}, {12, 20}});
  // The well draws its outline after the pipe.
  EXPECT_EQ(list.primitives().back().kind, RvGiPrimitive::kCircle);
  // In the picture at 10 pixels a unit the pieces are 80 pixels long and 40 apart.
  RvGiSvgOptions options;
  options.pixelsPerUnit = 10.0;
  const std::string svg = rvgiToSvg(list, options);
  const std::regex pattern(R"re(<polyline points="([-0-9.e]+),([-0-9.e]+) ([-0-9.e]+),([-0-9.e]+)")re");
  std::vector<std::pair<double, double>> pieces;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it)
    pieces.emplace_back(std::stod((*it)[1]), std::stod((*it)[3]));
  ASSERT_EQ(pieces.size(), 2u) << svg;
  EXPECT_NEAR(pieces[0].second - pieces[0].first, 80.0, 0.01);
  EXPECT_NEAR(pieces[1].second - pieces[1].first, 80.0, 0.01);
  EXPECT_NEAR(pieces[1].first - pieces[0].second, 40.0, 0.01);
  EXPECT_NE(svg.find("stroke-width=\"5\""), std::string::npos);
}

// An inscription at the middle of (0,0)-(40,0) leaves a gap of the text's measured length + 0.3
// centred on it, and is drawn there at the network's name height (not scaled).
TEST_F(NetworkPlanDrawing, AnInscriptionLeavesItsGapAndIsWrittenInIt) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  RvDbNet net;
  addVertices(net, {{0, 0}, {40, 0}});
  net.setTypeNet(u"Сеть");
  net.setColorIndex(5);
  AcGeDoubleArray at;
  at.append(0.5);
  net.setInscriptions(at);
  const RvGiDisplayList list = planOf(net);
  // Measured at the output scale: "Сеть" at the height 2 x 1.8 + 0.5.
  const double gap = rvTestFontWidth(u"Сеть", 2 * 1.8 + 0.5) + 0.3;
  expectRanges(xRanges(list), {{0, 20 - gap / 2}, {20 + gap / 2, 40}});
  const std::vector<const RvGiPrimitive*> texts = textsOf(list);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, u"Сеть");
  EXPECT_DOUBLE_EQ(texts[0]->height, 1.8);
  EXPECT_EQ(texts[0]->traits.colorIndex, 5);
  EXPECT_TRUE(textCentre(*texts[0]).isEqualTo(AcGePoint3d(20, 0, 0)));
  EXPECT_TRUE(texts[0]->direction.isEqualTo(AcGeVector3d::kXAxis));
}

// A text whose direction on the screen lies between 94 and 274 degrees is turned round.
TEST_F(NetworkPlanDrawing, AnInscriptionReadingBackwardsIsTurned) {
  const struct {
    double heading;  // degrees
    double reading;
  } cases[] = {{0, 0}, {90, 90}, {93, 93}, {95, -85}, {180, 0}, {270, 90}, {273, 93}, {275, -85}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    const double h = c.heading * std::numbers::pi / 180.0;
    RvDbNet net;
    addVertices(net, {{0, 0}, {40 * std::cos(h), 40 * std::sin(h)}});
    net.setTypeNet(u"Сеть");
    AcGeDoubleArray at;
    at.append(0.5);
    net.setInscriptions(at);
    const RvGiDisplayList list = planOf(net);
    const std::vector<const RvGiPrimitive*> texts = textsOf(list);
    ASSERT_EQ(texts.size(), 1u);
    const double r = c.reading * std::numbers::pi / 180.0;
    EXPECT_TRUE(texts[0]->direction.isEqualTo(AcGeVector3d(std::cos(r), std::sin(r), 0)));
    EXPECT_TRUE(textCentre(*texts[0]).isEqualTo(AcGePoint3d(20 * std::cos(h), 20 * std::sin(h), 0)));
  }
}

// A break splits the piece that holds it; one in a gap, or across a cut, is not drawn.
TEST_F(NetworkPlanDrawing, ABreakSplitsAPiece) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {40, 0}, {80, 0}});
  net.setTypeNet(u"Сеть");
  AcGeDoubleArray at;
  at.append(1.5);
  net.setInscriptions(at);
  ASSERT_TRUE(net.addBreakOfNet(0.25, 0.5));
  ASSERT_TRUE(net.addBreakOfNet(1.48, 1.52));  // inside the gap (60 -+ 3.37)
  ASSERT_TRUE(net.addBreakOfNet(1.3, 1.45));   // from the piece into the gap
  const RvGiDisplayList list = planOf(net);
  expectRanges(xRanges(list), {{0, 10}, {20, 40}, {40, 60 - kGap / 2}, {60 + kGap / 2, 80}});
}

// With parallel pipes drawn, a segment of 3 pipes shows 3 lines at -2, 0 and +2 scaled widths, one of
// 2 cables 2 lines at -1 and +1, one of a single pipe one line; without, one line each.
TEST_F(NetworkPlanDrawing, SeveralPipesOrCablesAreParallelLines) {
  const struct {
    int pipes;
    int cables;
    bool multi;
    std::vector<double> ys;  // the offsets go to the right of the direction: -y along +X
  } cases[] = {{3, 1, true, {1.0, 0.0, -1.0}},
               {1, 2, true, {0.5, -0.5}},
               {4, 1, true, {1.5, 0.5, -0.5, -1.5}},
               {1, 1, true, {0.0}},
               {3, 1, false, {0.0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pipes << " " << c.cables << " " << c.multi);
    RvDbNet net;
    addVertices(net, {{0, 0}, {30, 0}});
    net.setDrawMultiPipe(c.multi);
    net.segmentInfo(0)->setPipeCount(c.pipes);
    net.segmentInfo(0)->setCableCount(c.cables);
    for (bool dragging : {false, true}) {
      const RvGiDisplayList list = planOf(net, dragging);
      const std::vector<const RvGiPrimitive*> lines = pipeLines(list);
      ASSERT_EQ(lines.size(), c.ys.size());
      for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i]->points.front().y, c.ys[i], 1e-9) << i;
        EXPECT_NEAR(lines[i]->points.back().y, c.ys[i], 1e-9) << i;
        EXPECT_EQ(lines[i]->width, dragging ? 0.0 : 0.5) << i;
      }
    }
  }
}

// A network of one vertex draws the vertex alone; dragged so, it offers no snaps until it is drawn
// again outside a drag.
TEST_F(NetworkPlanDrawing, OneVertexDrawsOnlyItself) {
  RvDbNet net;
  auto* ring = new rvnttest::RingVertex(&net, AcGePoint3d(3, 4, 0), 1.5);
  addVertices(net, {{3, 4}});
  struct Access : RvDbNet {
    static void put(RvDbNet& n, RvDbVertex* v) { (n.*(&Access::replaceVertex))(0, std::unique_ptr<RvDbVertex>(v)); }
  };
  Access::put(net, ring);
  ASSERT_TRUE(net.drawingState());
  const RvGiDisplayList dragged = planOf(net, true);
  ASSERT_EQ(dragged.size(), 1u);
  EXPECT_EQ(dragged[0].kind, RvGiPrimitive::kCircle);
  EXPECT_EQ(ring->plan, 1);
  EXPECT_FALSE(net.drawingState());
  planOf(net);
  EXPECT_TRUE(net.drawingState());
}

// The network's text style is missing: its texts are drawn in the standard style (width factor 1, not
// the missing style's 0.5) and measured so, and the network keeps the style's name.
TEST_F(NetworkPlanDrawing, AMissingTextStyleDrawsAsTheStandardOne) {
  rvnttest::addTextStyle(db, u"Узкий", 0.5);
  RvDbNet net;
  addVertices(net, {{0, 0}, {40, 0}});
  net.setTypeNet(u"Сеть");
  net.setTextStyle(u"Узкий");
  AcGeDoubleArray at;
  at.append(0.5);
  net.setInscriptions(at);
  const std::vector<std::pair<double, double>> narrow = xRanges(planOf(net));
  const double narrowGap = kNameWidth * 0.5 + 0.3;
  expectRanges(narrow, {{0, 20 - narrowGap / 2}, {20 + narrowGap / 2, 40}});
  rvnttest::renameTextStyle(db, u"Узкий", u"Другой");
  const RvGiDisplayList list = planOf(net);
  expectRanges(xRanges(list), {{0, 20 - kGap / 2}, {20 + kGap / 2, 40}});
  ASSERT_EQ(textsOf(list).size(), 1u);
  EXPECT_DOUBLE_EQ(textsOf(list)[0]->widthFactor, 1.0);
  EXPECT_EQ(net.textStyle(), u"Узкий");
}

// A well that draws no outline: it interrupts the pipe with nothing to cut it at.
class OutlineFreeWell : public RvDbShaft {
public:
  using RvDbShaft::RvDbShaft;
  bool draw2d(AcGiWorldDraw*) override { return true; }
};

// A structure whose crossing lies on no polyline, and a last well without outline, cut nothing that
// would leave a cut without its partner: the pipe runs to them in one piece.
TEST_F(NetworkPlanDrawing, StructuresThatGiveNoCutDrawNoStrayPiece) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {20, 0}});
  struct Access : RvDbNet {
    static void put(RvDbNet& n, int at, RvDbVertex* v) {
      (n.*(&Access::replaceVertex))(at, std::unique_ptr<RvDbVertex>(v));
    }
  };
  Access::put(net, 1, new StrayCrossingVertex(&net));
  expectRanges(xRanges(planOf(net)), {{0, 20}});
  RvDbNet wells;
  addVertices(wells, {{0, 0}, {20, 0}, {40, 0}});
  for (int i : {1, 2, 0}) Access::put(wells, i, new OutlineFreeWell(&wells));
  expectRanges(xRanges(planOf(wells)), {{0, 20}, {20, 40}});
}

// A semicircle from (0,0) to (20,0) about (10,0) (bulge 1, through (10,-10)): the inscription at its
// middle cuts it into two arcs of its circle, each with the bulge of its share of the half turn.
TEST_F(NetworkPlanDrawing, PiecesOfAnArcKeepItsCircle) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {20, 0}});
  net.setBulgeAt(0, 1.0);
  net.setTypeNet(u"Сеть");
  AcGeDoubleArray at;
  at.append(0.5);
  net.setInscriptions(at);
  rvnttest::OwnedEntities parts;
  ASSERT_EQ(net.explode(parts.list), Acad::eOk);
  std::vector<AcDbPolyline*> arcs;
  for (void* e : parts.list)
    if (auto* pl = AcDbPolyline::cast(static_cast<AcDbEntity*>(e))) arcs.push_back(pl);
  ASSERT_EQ(arcs.size(), 2u);
  const double share = (10 * std::numbers::pi / 2 - kGap / 2) / (10 * std::numbers::pi);
  const double ends[2][2] = {{0.0, share}, {1.0 - share, 1.0}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    double bulge = 0.0;
    arcs[i]->getBulgeAt(0, bulge);
    EXPECT_NEAR(bulge, std::tan(std::numbers::pi / 4 * share), 1e-9);
    for (int k = 0; k < 2; ++k) {
      const double angle = std::numbers::pi + std::numbers::pi * ends[i][k];
      AcGePoint2d p;
      arcs[i]->getPointAt(k, p);
      EXPECT_TRUE(p.isEqualTo(AcGePoint2d(10 + 10 * std::cos(angle), 10 * std::sin(angle)))) << k;
    }
  }
  // The explosion holds what the plan view draws: the two pieces and the text.
  EXPECT_EQ(parts.list.length(), 3);
  EXPECT_EQ(pipeLines(planOf(net)).size(), 2u);
}

// The regeneration kinds: standard display, explode and proxy graphics draw the plan view in a plan
// view, hide, shade and render the 3D view (cylinders for a pipe), other kinds nothing; the stretches
// the grip editing names are drawn alone while the host drags, once.
TEST_F(NetworkPlanDrawing, TheRegenerationChoosesTheViewAndDraggingTheStretches) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  for (int k = 0; k < 3; ++k) {
    net.segmentInfo(k)->setTypePipe(u"ПЭ");
    net.segmentInfo(k)->setPipeDiam(0.2);
  }
  const struct {
    AcGiRegenType type;
    bool drawn;
    RvGiPrimitive::Kind kind;
  } kinds[] = {{kAcGiStandardDisplay, true, RvGiPrimitive::kPolyline},
               {kAcGiForExplode, true, RvGiPrimitive::kPolyline},
               {kAcGiSaveWorldDrawForProxy, true, RvGiPrimitive::kPolyline},
               {kAcGiHideOrShadeCommand, true, RvGiPrimitive::kCircle},
               {kAcGiRenderCommand, true, RvGiPrimitive::kCircle},
               {static_cast<AcGiRegenType>(7), false, RvGiPrimitive::kPolyline}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.type);
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.regenType = k.type;
    RvGiRecordingContext context(list, options);
    EXPECT_EQ(context.draw(&net), k.drawn);
    ASSERT_EQ(list.size(), k.drawn ? 3u : 0u);
    if (k.drawn) { EXPECT_EQ(list[0].kind, k.kind); }
  }
  net.setPartDrawing({{0, 1}, {2, 3}});
  RvGiRecordingOptions dragging;
  dragging.dragging = true;
  for (size_t expected : {2u, 3u}) {
    RvGiDisplayList list;
    RvGiRecordingContext context(list, dragging);
    context.draw(&net);
    ASSERT_EQ(list.size(), expected);
    if (expected == 2u) {
      EXPECT_TRUE(list[0].points.front().isEqualTo(AcGePoint3d(0, 0, 0)));
      EXPECT_TRUE(list[0].points.back().isEqualTo(AcGePoint3d(10, 0, 0)));
      EXPECT_TRUE(list[1].points.front().isEqualTo(AcGePoint3d(20, 0, 0)));
      EXPECT_TRUE(list[1].points.back().isEqualTo(AcGePoint3d(30, 0, 0)));
    }
    for (const RvGiPrimitive& p : list.primitives()) EXPECT_EQ(p.width, 0.0);
  }
}

// The station annotations: the last vertex at 250.7 reads ПК2+50 (both numbers truncated) at (-10, -20)
// from it; the first at station 0 has none; a connector that joins other networks has "ПК0+0.00" over
// its station; an inner connector where the route turns has the turn over its station, 22 from it
// along the bisector of the angle from the way back to the way on (turning counter-clockwise): outside
// a left turn.
TEST_F(NetworkPlanDrawing, StationAnnotationsNameTheStations) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {100, 0}, {100, 100}, {150.7, 100}});
  auto* corner = net.changeTypeVertex(1, RvDbVertex::kConnector);
  auto* joined = static_cast<RvDbConnector*>(net.changeTypeVertex(3, RvDbVertex::kConnector));
  joined->addJoinedNet(u"Ветка", 4);
  ASSERT_NE(corner, nullptr);
  std::vector<RvDbNet::StationAnnotation> annotations;
  net.stationAnnotations(annotations);
  ASSERT_EQ(annotations.size(), 3u);
  EXPECT_EQ(annotations[0].firstText, net.getStringCornerVertex(net.vertex(1), 1));
  EXPECT_FALSE(annotations[0].firstText.IsEmpty());
  EXPECT_EQ(annotations[0].secondText, u"ПК1+0");
  EXPECT_TRUE(annotations[0].base.isEqualTo(AcGePoint3d(100, 0, 0)));
  const double d = 22 / std::sqrt(2.0);
  EXPECT_TRUE(annotations[0].cross.isEqualTo(AcGePoint3d(100 + d, -d, 0)));
  EXPECT_EQ(annotations[1].firstText, u"ПК2+50");
  EXPECT_TRUE(annotations[1].secondText.IsEmpty());
  EXPECT_TRUE(annotations[1].cross.isEqualTo(AcGePoint3d(140.7, 80, 0)));
  EXPECT_EQ(annotations[2].firstText, u"ПК0+0.00");
  EXPECT_EQ(annotations[2].secondText, u"ПК2+50");
  // A gas bibb at the end has no station annotation.
  net.changeTypeVertex(3, RvDbVertex::kGasBibb);
  annotations.clear();
  net.stationAnnotations(annotations);
  EXPECT_EQ(annotations.size(), 1u);
  // Each annotation is an extension line with the network's text style, automatic, 2.6 high and 1 apart.
  AcArray<AcDbEntity*> made;
  EXPECT_EQ(net.createStationObjects(made), 1);
  ASSERT_EQ(made.length(), 1);
  const RvDbExtensionLine* line = RvDbExtensionLine::cast(made[0]);
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->GetBasePoint().isEqualTo(annotations[0].base));
  EXPECT_TRUE(line->GetCrossPoint().isEqualTo(annotations[0].cross));
  EXPECT_EQ(line->GetFirstText(), annotations[0].firstText);
  EXPECT_EQ(line->GetSecondText(), annotations[0].secondText);
  EXPECT_EQ(line->GetTextStyle(), net.textStyle());
  EXPECT_TRUE(line->GetAutoInclination());
  EXPECT_DOUBLE_EQ(line->GetTextHeight(), 2.6);
  EXPECT_DOUBLE_EQ(line->GetSpaceHeight(), 1.0);
  for (AcDbEntity* e : made) delete e;
}

// The station marks every 100 of 250.7: a tick and "ПК0", "ПК1", "ПК2", each text before its tick, at
// the angle of the UCS's X axis or at the grip editing's UCS rotation. The end vertex's annotation
// "ПК2+50" is drawn as well, by its extension line.
TEST_F(NetworkPlanDrawing, StationMarksAreDrawnWithTheirTexts) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {250.7, 0}});
  net.setStationDrawingStatus(true);
  for (double angle : {0.0, 0.3}) {
    RvDbNet::setUCSRotation(angle != 0.0, angle, AcGeVector3d::kZAxis);
    const RvGiDisplayList list = planOf(net);
    RvDbNet::setUCSRotation(0, 0.0, AcGeVector3d::kZAxis);
    std::vector<std::u16string> marks, annotations;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].kind != RvGiPrimitive::kText) continue;
      if (list[i].text.find(u'+') != std::u16string::npos) {
        annotations.push_back(list[i].text);
        continue;
      }
      marks.push_back(list[i].text);
      EXPECT_TRUE(list[i].direction.isEqualTo(AcGeVector3d(std::cos(angle), std::sin(angle), 0))) << i;
      ASSERT_LT(i + 1, list.size());
      EXPECT_EQ(list[i + 1].kind, RvGiPrimitive::kPolyline);
      EXPECT_DOUBLE_EQ(list[i + 1].width, 0.2);
    }
    EXPECT_EQ(marks, (std::vector<std::u16string>{u"ПК0", u"ПК1", u"ПК2"}));
    EXPECT_EQ(annotations, (std::vector<std::u16string>{u"ПК2+50"}));
  }
}

}  // namespace netplan
