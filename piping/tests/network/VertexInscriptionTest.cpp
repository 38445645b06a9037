// The inscription of a network vertex: when there is one, its number format text from the network's
// template, where it stands and how its grip moves it, and how it is drawn (turned with a UCS seen
// from below and with the plot of a layout, over a mask, at the scaled height).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../PipingTestSupport.h"
#include "RvDbConnector.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"
#include "acdocman.h"
#include "aced.h"
#include "dbapserv.h"
#include "dblayout.h"
#include "dbmtext.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvobServices.h"
#include "rvtestfont.h"

namespace {

using rvnttest::addVertices;

// A network of three vertices with a well (numbering type 0) in the middle, numbers shown, and the
// template for wells.
RvDbShaft* numberedWell(RvDbNet& net, const CString& wellTemplate) {
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  RvDbShaft* well = net.addShaft(1, RvDbVertex::kShaft);
  well->setVertexNumber(7);
  net.setNumberShaftVisible(true);
  net.setPrefixMap({{RvDbVertex::kNumberShaft, wellTemplate}});
  return well;
}

// The texts a vertex draws in plan (its inscription, a line of text each) into a recording.
struct DrawnTexts {
  RvGiDisplayList list;
  std::vector<const RvGiPrimitive*> texts;
  explicit DrawnTexts(RvDbVertex& v) {
    RvGiRecordingContext context(list);
    v.draw2d(context.worldDraw());
    for (const RvGiPrimitive& p : list.primitives())
      if (p.kind == RvGiPrimitive::kText) texts.push_back(&p);
  }
};

// The centre of a drawn line's box (as wide as the font measures the line).
AcGePoint3d inscriptionCentre(const RvGiPrimitive& text) {
  const AcGeVector3d up = text.normal.crossProduct(text.direction);
  const double width = rvTestFontWidth(text.text, text.height, text.widthFactor);
  return text.position + text.direction * (width / 2.0) + up * (text.height / 2.0);
}

class VertexInscription : public rvnttest::PipingDrawingTest {};

TEST_F(VertexInscription, NumberingTypesAreNamed) {
  const struct {
    int type;
    const char16_t* name;
  } names[] = {{0, u"Колодец"},
               {1, u"Угол поворота"},
               {14, u"Точка подключения (без колодца)"},
               {18, u"Эстакада (фиксированна опора)"},
               {21, u"Фиксировання опора"},
               {25, u"Камера"},
               {26, u"Вершина сети"},
               {-1, u"Вершина сети"}};
  for (const auto& n : names)
    EXPECT_EQ(RvDbVertex::textTypeVertexNumber(static_cast<RvDbVertex::TypeVertexNumber>(n.type)), CString(n.name))
        << n.type;
}

// Each condition alone leaves the well without inscription, grip or drawn text.
TEST_F(VertexInscription, NoInscriptionWithoutEveryCondition) {
  RvDbNet net;
  RvDbShaft* well = numberedWell(net, u"К-1");
  EXPECT_EQ(well->textInscription(), u"К-1");
  AcGePoint3dArray grips;
  AcDbIntArray kinds;
  EXPECT_EQ(well->RvDbVertex::getGripPoints(grips, &kinds, nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(grips.length(), 1);
  EXPECT_EQ(kinds[0], RvOb::kGripMiddle);
  EXPECT_EQ(DrawnTexts(*well).texts.size(), 1u);
  const struct {
    const char* condition;
    void (*set)(RvDbNet&, RvDbVertex&, bool);
  } conditions[] = {
      {"virtual", [](RvDbNet&, RvDbVertex& v, bool on) { v.setVirtualMode(on); }},
      {"numbers hidden", [](RvDbNet& n, RvDbVertex&, bool on) { n.setNumberShaftVisible(!on); }},
      {"flag clear", [](RvDbNet&, RvDbVertex& v, bool on) { v.setDrawVertexNumber(!on); }},
  };
  for (const auto& c : conditions) {
    SCOPED_TRACE(c.condition);
    c.set(net, *well, true);
    EXPECT_TRUE(well->textInscription().IsEmpty());
    AcGePoint3dArray none;
    EXPECT_EQ(well->RvDbVertex::getGripPoints(none, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(DrawnTexts(*well).texts.empty());
    c.set(net, *well, false);
  }
  // A plain vertex is not numbered (type -1), whatever template its stored type has.
  net.setPrefixMap({{RvDbVertex::kNumberShaft, u"К-1"}, {-1, u"В"}});
  net.vertex(0)->setTypeVertexNumber(RvDbVertex::kNumberShaft);
  EXPECT_TRUE(net.vertex(0)->textInscription().IsEmpty());
  // Without a template for the type the inscription is empty too; the tooltip fills any template.
  net.setPrefixMap({});
  EXPECT_TRUE(well->textInscription().IsEmpty());
  EXPECT_EQ(well->tooltip(u"Колодец"), u"Колодец");
  well->calculateVertexString();
  EXPECT_TRUE(well->calculatedVertexString().IsEmpty());
}

// The number format text of vertex 7 of the network (0,0), (100,0), (100 + 100 cos 37.5°, 100 sin 37.5°):
// a turn of 37.5 degrees, 37 degrees 30 minutes, at the middle vertex.
TEST_F(VertexInscription, NumberFormatTextReplacesTheTokensAndKeepsOnlyTheNumberPlaceholders) {
  const double a = 37.5 * std::numbers::pi / 180.0;
  RvDbNet net;
  addVertices(net, {{0, 0}, {100, 0}, {100 + 100 * std::cos(a), 100 * std::sin(a)}});
  auto* middle = static_cast<RvDbConnector*>(net.changeTypeVertex(1, RvDbVertex::kConnector));
  middle->setTypeVertexNumber(RvDbVertex::kNumberCorner);
  middle->setVertexNumber(7);
  middle->addJoinedNet(u"Ветка", 3);
  middle->setZBlackTop(101.234);
  middle->setZRedTop(-0.005);
  net.setUniqueName(u"К%1");
  net.setTypeNet(u"Канализация");
  const struct {
    const char16_t* pattern;
    const char16_t* text;
  } cases[] = {
      {u"-", u""},
      {u"К<ПУСТО>", u""},
      {u"{ПУСТО}1", u""},
      {u"", u"7"},
      {u"К<ВЕРШИНА.НОМЕР>", u"К%d%d"},
      {u"<ВЕРШИНА.НОМЕР>/{Вершина.Номер.}", u"%d/7"},
      {u"50%", u"50%%"},
      {u"%d", u"%%d"},
      {u"{Сеть.Имя.}: {Сеть.Тип.}", u"К%%1: Канализация"},
      {u"УП{Поворот.Угол.}", u"УП37@30'"},
      {u"{Вершина.Подключения.}", u"1"},
      {u"{Расстояние от начала.}", u"100.00"},
      {u"{Расстояние от предыдущей вершины.}", u"100.00"},
      {u"{Черная отметка} {Красная отметка}", u"101.23 -0.01"},
  };
  for (const auto& c : cases) {
    net.setPrefixMap({{RvDbVertex::kNumberCorner, c.pattern}});
    EXPECT_EQ(middle->vertexNumberFormatString(), CString(c.text)) << rv::toUtf8(c.pattern);
  }
}

// The turn token is written only for a turn that is neither none, a right angle nor a reversal, and
// never at an end; the station at 250.7 with interval 100 is 2+50.
TEST_F(VertexInscription, TurnAndStationTokens) {
  const struct {
    double turnDegrees;
    const char16_t* text;
  } turns[] = {{0.0, u"У"}, {90.0, u"У"}, {-90.0, u"У"}, {180.0, u"У"}, {-37.5, u"У37@30'"}, {120.25, u"У120@15'"}};
  for (const auto& t : turns) {
    SCOPED_TRACE(t.turnDegrees);
    const double a = t.turnDegrees * std::numbers::pi / 180.0;
    RvDbNet net;
    addVertices(net, {{0, 0}, {10, 0}, {10 + 10 * std::cos(a), 10 * std::sin(a)}});
    net.changeTypeVertex(1, RvDbVertex::kConnector)->setTypeVertexNumber(RvDbVertex::kNumberCorner);
    net.changeTypeVertex(2, RvDbVertex::kConnector)->setTypeVertexNumber(RvDbVertex::kNumberCorner);
    net.setPrefixMap({{RvDbVertex::kNumberCorner, u"У{Поворот.Угол.}"}});
    EXPECT_EQ(net.vertex(1)->vertexNumberFormatString(), CString(t.text));
    EXPECT_EQ(net.vertex(2)->vertexNumberFormatString(), u"У");
  }
  RvDbNet net;
  addVertices(net, {{0, 0}, {250.7, 0}});
  auto* end = net.changeTypeVertex(1, RvDbVertex::kConnector);
  end->setTypeVertexNumber(RvDbVertex::kNumberShaft);
  net.setPrefixMap({{RvDbVertex::kNumberShaft, u"ПК{Пикет.} {Расстояние от предыдущей вершины.}"}});
  EXPECT_EQ(end->vertexNumberFormatString(), u"ПК2+50 250.70");
  auto* start = net.changeTypeVertex(0, RvDbVertex::kConnector);
  start->setTypeVertexNumber(RvDbVertex::kNumberShaft);
  EXPECT_EQ(start->vertexNumberFormatString(), u"ПК0+0 ");
}

// At output scale 2 the inscription vector (2, 0, 0) puts the inscription 4 from the well; a move of
// its grip (the well's second, after the diameter grip) by (2, 0, 0) adds (1, 0, 0) to the vector and
// moves the drawn text by 2. The text is the network's
// vertex number height 1.8 x scale 2 x linetype scale 1.5 high.
TEST_F(VertexInscription, GripMovesTheInscriptionAtTheOutputScale) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  RvDbNet net;
  RvDbShaft* well = numberedWell(net, u"К-1");
  net.setLinetypeScale(1.5);
  net.segmentInfo(0)->setZInEndOfSegment(50.0);
  net.segmentInfo(1)->setZInStartOfSegment(50.0);
  const AcGePoint3d before = well->pointInscription();
  // In plan drawing mode the inscription lies on the plan.
  EXPECT_TRUE(before.isEqualTo(AcGePoint3d(14, 0, 0)));
  {
    DrawnTexts drawn(*well);
    ASSERT_EQ(drawn.texts.size(), 1u);
    EXPECT_TRUE(inscriptionCentre(*drawn.texts[0]).isEqualTo(AcGePoint3d(14, 0, 0)));
    EXPECT_DOUBLE_EQ(drawn.texts[0]->height, 1.8 * 2.0 * 1.5);
  }
  AcDbIntArray inscriptionGrip;
  inscriptionGrip.append(1);
  EXPECT_EQ(well->moveGripPoint(inscriptionGrip, AcGeVector3d(2, 0, 0)), 1);
  EXPECT_TRUE(well->vectorInscription().isEqualTo(AcGeVector3d(3, 0, 0)));
  DrawnTexts drawn(*well);
  ASSERT_EQ(drawn.texts.size(), 1u);
  EXPECT_TRUE(inscriptionCentre(*drawn.texts[0]).isEqualTo(AcGePoint3d(16, 0, 0)));
  // Placed by a point, the vector takes no scale: from the well at its top elevation.
  well->setPointInscription(AcGePoint3d(11, 3, 52));
  EXPECT_TRUE(well->vectorInscription().isEqualTo(AcGeVector3d(1, 3, 2)));
  rvobSetOutputScale(1.0, &db);
}

// A vertex on a network in the drawing is masked by the background colour behind its text; the mask
// (the text's box 0.1 wider all round) comes before the text.
TEST_F(VertexInscription, TheTextIsDrawnOverAMask) {
  auto* net = new RvDbNet;
  net->setDatabaseDefaults(&db);
  RvDbShaft* well = numberedWell(*net, u"К-12");
  const AcDbObjectId id = rvnttest::appendNet(db, net);
  ASSERT_FALSE(id.isNull());
  RvDbNet* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForRead), Acad::eOk);
  well = static_cast<RvDbShaft*>(opened->vertex(1));
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.worldDraw()->subEntityTraits().setLayer(opened->layerId());
  well->drawInscription(context.worldDraw());
  opened->close();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolygon);
  EXPECT_EQ(list[0].traits.fillType, kAcGiFillAlways);
  ASSERT_EQ(list[1].kind, RvGiPrimitive::kText);
  EXPECT_EQ(list[1].text, u"К-12");
  EXPECT_EQ(list[1].traits.colorIndex, 7);
  // "К-12" as wide as the font measures it at 1.8, and 1.8 high, about (12, 0), and the margin.
  const double half = rvTestFontWidth(u"К-12", 1.8) / 2;
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
  for (const AcGePoint3d& p : list[0].points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  EXPECT_NEAR(minX, 12 - half - 0.1, 1e-9);
  EXPECT_NEAR(maxX, 12 + half + 0.1, 1e-9);
  EXPECT_NEAR(minY, -0.9 - 0.1, 1e-9);
  EXPECT_NEAR(maxY, 0.9 + 0.1, 1e-9);
}

// Plotted from a layout turned a quarter (plot rotation 1), the text turns back by a quarter: it
// reads down the drawing, so that it reads across the turned paper.
TEST_F(VertexInscription, PlottedFromATurnedLayoutTheTextTurnsBack) {
  RvDbNet net;
  RvDbShaft* well = numberedWell(net, u"К-1");
  AcDbLayout* layout = nullptr;
  {
    AcDbBlockTableRecord* paper = nullptr;
    ASSERT_EQ(acdbOpenObject(paper, db.paperSpaceId(), AcDb::kForRead), Acad::eOk);
    const AcDbObjectId layoutId = paper->getLayoutId();
    paper->close();
    ASSERT_EQ(acdbOpenObject(layout, layoutId, AcDb::kForWrite), Acad::eOk);
  }
  ASSERT_EQ(acdbPlotSettingsValidator()->setPlotRotation(layout, AcDbPlotSettings::k90degrees), Acad::eOk);
  layout->close();
  const struct {
    bool plot;
    bool paperSpace;
    AcGeVector3d direction;
  } cases[] = {{false, false, AcGeVector3d::kXAxis},
               {true, false, AcGeVector3d::kXAxis},
               {false, true, AcGeVector3d::kXAxis},
               {true, true, AcGeVector3d(0, -1, 0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.plot << c.paperSpace);
    ASSERT_EQ(db.setTileMode(!c.paperSpace), Acad::eOk);
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.plotGeneration = c.plot;
    RvGiRecordingContext context(list, options);
    well->drawInscription(context.worldDraw());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].direction.isEqualTo(c.direction)) << list[0].direction.x << " " << list[0].direction.y;
  }
  db.setTileMode(true);
}

// A UCS whose Z axis points down (turned half round the X axis, and moved up: its origin does not
// count): the text lies on the plane of (0, 0, -1) and its angle is mirrored, pi - 0, which from that
// plane's own X axis (-1, 0, 0) about the reversed normal still runs along the world X axis.
TEST_F(VertexInscription, AUcsSeenFromBelowMirrorsTheText) {
  AcApDocument* doc = nullptr;
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
  AcGeMatrix3d below;
  below.setCoordSystem(AcGePoint3d(0, 0, 40), AcGeVector3d::kXAxis, -AcGeVector3d::kYAxis, -AcGeVector3d::kZAxis);
  ASSERT_EQ(acedSetCurrentUCS(below), Acad::eOk);
  {
    RvDbNet net;
    RvDbShaft* well = numberedWell(net, u"К-1");
    DrawnTexts drawn(*well);
    ASSERT_EQ(drawn.texts.size(), 1u);
    EXPECT_TRUE(drawn.texts[0]->normal.isEqualTo(AcGeVector3d(0, 0, -1)));
    EXPECT_TRUE(drawn.texts[0]->direction.isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(inscriptionCentre(*drawn.texts[0]).isEqualTo(AcGePoint3d(12, 0, 0)));
    // The grip editing's UCS rotation gives the texts its normal instead.
    RvDbNet::setUCSRotation(1, 0.5, AcGeVector3d(0, 1, 0));
    DrawnTexts turned(*well);
    RvDbNet::setUCSRotation(0, 0.0, AcGeVector3d::kZAxis);
    ASSERT_EQ(turned.texts.size(), 1u);
    EXPECT_TRUE(turned.texts[0]->normal.isEqualTo(AcGeVector3d(0, 1, 0)));
  }
  acDocManager->closeDocument(doc);
  acdbHostApplicationServices()->setWorkingDatabase(working);
}

}  // namespace
