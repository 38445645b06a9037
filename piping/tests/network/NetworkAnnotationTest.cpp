// The annotations along a network and its texts: inscriptions put, picked and tested for collisions,
// breaks, profile points, the prefix map, the turn text of a vertex and its side test, the text style
// parameters, drawing parameters copied by vertex id, and the listing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

#include "../PipingTestSupport.h"
#include "RvDbSegmentInfo.h"
#include "acutads.h"
#include "dbpl.h"
#include "rvtestfont.h"

namespace {

using rvnttest::addVertices;

class NetworkAnnotation : public rvnttest::PipingDrawingTest {
protected:
  AcDbObjectId addTextStyle(const CString& name, double widthFactor, double oblique) {
    return rvnttest::addTextStyle(db, name, widthFactor, oblique);
  }

  // (0,0) - (10,0) - (20,0), named "К1": its inscription measures 0.7 x height x 2 in the standard style.
  void makeStraight(RvDbNet& net) {
    addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
    net.setTypeNet(u"К1");
  }
};

TEST_F(NetworkAnnotation, InscriptionsArePutAtTheClosestPointOfTheNetwork) {
  RvDbNet net;
  makeStraight(net);
  EXPECT_EQ(net.addInscription(AcGePoint3d(30, 4, 0)), 1);
  EXPECT_EQ(net.addInscription(AcGePoint3d(0, 0, 0)), 1);
  EXPECT_EQ(net.addInscription(AcGePoint3d(5, 3, 0)), 1);
  ASSERT_EQ(net.numberInscriptions(), 3);
  EXPECT_NEAR(net.inscription(0), 2.0, 1e-12);
  EXPECT_EQ(net.inscription(1), 0.0);
  EXPECT_NEAR(net.inscription(2), 0.5, 1e-12);
  EXPECT_EQ(net.inscription(3), 0.0);
  EXPECT_EQ(net.inscription(-1), 0.0);
  RvDbNet lone;
  addVertices(lone, {{0, 0}});
  EXPECT_EQ(lone.addInscription(AcGePoint3d(1, 1, 0)), 0);
  EXPECT_EQ(lone.numberInscriptions(), 0);
}

TEST_F(NetworkAnnotation, AnInscriptionIsPickedWithinHalfItsLength) {
  RvDbNet net;
  makeStraight(net);
  AcGeDoubleArray params;
  for (double p : {0.5, 0.8, 1.5}) params.append(p);
  net.setInscriptions(params);
  // "К1" at height 1.8 is 2.52 long; picked within (2.52 + 0.6) / 2 = 1.56 on the same segment.
  EXPECT_EQ(net.delInscription(AcGePoint3d(11, 0, 0)), 0);
  EXPECT_EQ(net.delInscription(AcGePoint3d(6, 0, 0)), 1);
  net.getInscriptions(params);
  ASSERT_EQ(params.length(), 2);
  EXPECT_EQ(params[0], 0.8);
  EXPECT_EQ(net.delInscription(AcGePoint3d(6.5, 0, 0)), 1);
  EXPECT_EQ(net.delInscription(AcGePoint3d(13.45, 0, 0)), 1);
  EXPECT_EQ(net.numberInscriptions(), 0);
  net.setInscriptions(AcGeDoubleArray());
  net.addInscription(AcGePoint3d(5, 0, 0));
  EXPECT_EQ(net.delInscription(AcGePoint3d(5, 2, 0)), 0);
  EXPECT_EQ(net.numberInscriptions(), 1);
}

TEST_F(NetworkAnnotation, InscriptionCollisionsWithWellsAndEachOther) {
  RvDbNet net;
  makeStraight(net);
  ASSERT_NE(net.addShaft(1, RvDbVertex::kShaft), nullptr);
  // Length 0.7 x (1.8 + 0.5) x 2 = 3.22; the well (drawn 1.0, line 0.3) is hit closer than 1.61 + 0.65.
  const double entries[] = {0.2, 0.4, 0.9, 1.3};
  AcGeDoubleArray params;
  for (double p : entries) params.append(p);
  AcGeDoubleArray kept = params;
  EXPECT_EQ(net.testInscription(kept, 0), 0);
  EXPECT_EQ(kept.length(), 4);
  EXPECT_EQ(net.testInscription(kept, 1), 1);
  ASSERT_EQ(kept.length(), 2);
  EXPECT_EQ(kept[0], 0.2);
  EXPECT_EQ(kept[1], 1.3);
  EXPECT_EQ(net.testInscription(kept, 0), 1);
  // 1.2 lies 2 from the well's centre: the well behind its vertex counts as well.
  AcGeDoubleArray past;
  past.append(1.2);
  EXPECT_EQ(net.testInscription(past, 1), 1);
  EXPECT_TRUE(past.isEmpty());
}

TEST_F(NetworkAnnotation, AMissingTextStyleIsMeasuredAsTheStandardOne) {
  addTextStyle(u"Узкий", 0.4, 0.0);
  RvDbNet net;
  makeStraight(net);
  net.setTextStyle(u"Узкий");
  ASSERT_EQ(net.textStyle(), CString(u"Узкий"));
  AcGeDoubleArray params;
  params.append(0.2);
  params.append(0.4);
  // "К1" at the measuring height 1.8 + 0.5 is wider than the 2 between the inscriptions in the standard
  // style, and clear of it in the style 0.4 as wide.
  const double standardWidth = rvTestFontWidth(u"К1", 1.8 + 0.5);
  ASSERT_GT(standardWidth, 2.0);
  ASSERT_LT(0.4 * standardWidth, 2.0);
  EXPECT_EQ(net.testInscription(params, 0), 1);
  rvnttest::renameTextStyle(db, u"Узкий", u"Другой");
  EXPECT_EQ(net.testInscription(params, 0), 0);
  EXPECT_EQ(net.textStyle(), CString(u"Узкий"));
}

TEST_F(NetworkAnnotation, BreaksLieWithinOneSegment) {
  RvDbNet net;
  makeStraight(net);
  struct Case {
    double from, to;
    int result;
  };
  const Case cases[] = {{1.2, 2.1, 0}, {1.2, 1.8, 1}, {0.6, 0.4, 0}, {-0.1, 0.2, 0},
                        {1.5, 2.5, 0}, {0.0, 1.0, 0}, {2.0, 2.0, 1}, {0.0, 0.5, 1}};
  for (const Case& c : cases) EXPECT_EQ(net.addBreakOfNet(c.from, c.to), c.result) << c.from << " " << c.to;
  ASSERT_EQ(net.numBreakOfNet(), 3);
  double from = 0.0, to = 0.0;
  ASSERT_EQ(net.getBreakOfNet(0, from, to), 1);
  EXPECT_EQ(from, 1.2);
  EXPECT_EQ(to, 1.8);
  EXPECT_EQ(net.getBreakOfNet(3, from, to), 0);
  EXPECT_EQ(from, -1.0);
  EXPECT_EQ(to, -1.0);
  EXPECT_EQ(net.getBreakOfNet(-1, from, to), 0);
  EXPECT_EQ(net.removeBreakOfNet(-1), 0);
  EXPECT_EQ(net.removeBreakOfNet(1), 1);
  ASSERT_EQ(net.getBreakOfNet(1, from, to), 1);
  EXPECT_EQ(from, 0.0);
  EXPECT_EQ(to, 0.5);
}

TEST_F(NetworkAnnotation, ProfilePointsStaySortedAndRefuseIndexesOutside) {
  RvDbNet net;
  for (const auto& [x, y] : {std::pair{5.0, 1.0}, {1.0, 2.0}, {9.0, 3.0}, {3.0, 4.0}, {5.0 + 5e-11, 7.0}})
    EXPECT_EQ(net.addPrfPoint(x, y, 1), 1);
  net.addPrfPoint(2.0, 8.0, 0);
  ASSERT_EQ(net.numberPrfPoints(1), 4);
  EXPECT_EQ(net.numberPrfPoints(0), 1);
  const double xs[] = {1.0, 3.0, 5.0, 9.0}, ys[] = {2.0, 4.0, 7.0, 3.0};
  for (int i = 0; i < 4; ++i) {
    double x = 0.0, y = 0.0;
    ASSERT_EQ(net.getPrfPoint(i, x, y, 1), 1);
    EXPECT_EQ(x, xs[i]);
    EXPECT_EQ(y, ys[i]);
  }
  double x = -7.0, y = -7.0;
  for (int outside : {-1, 4}) {
    EXPECT_EQ(net.getPrfPoint(outside, x, y, 1), 0) << outside;
    EXPECT_EQ(net.removePrfPoint(outside, 1), 0) << outside;
  }
  EXPECT_EQ(x, -7.0);
  EXPECT_EQ(net.removePrfPoint(0, 1), 1);
  EXPECT_EQ(net.numberPrfPoints(1), 3);

  net.addViewPrfPoint(4.0, 1.0);
  net.addViewPrfPoint(2.0, 6.0);
  ASSERT_EQ(net.numberViewPrfPoints(), 2);
  net.getViewPrfPoint(1, x, y);
  EXPECT_EQ(x, 2.0);
  EXPECT_EQ(y, 6.0);
  for (int outside : {-1, 2}) {
    x = y = -7.0;
    net.getViewPrfPoint(outside, x, y);
    EXPECT_EQ(x, -7.0);
    EXPECT_EQ(y, -7.0);
  }
  net.resetPrfPoints();
  net.resetViewPrfPoints();
  EXPECT_EQ(net.numberPrfPoints(1) + net.numberPrfPoints(0) + net.numberViewPrfPoints(), 0);
}

// The ground profile section is a polyline copied in and out, vertices and bulges; the network keeps
// its own copy and does not file it.
TEST_F(NetworkAnnotation, TheGroundProfileSectionIsCopiedInAndOutAndNotFiled) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}});
  const std::string filed = rvnttest::recordBytes(net, &db);
  AcDbPolyline empty;
  ASSERT_EQ(net.getPrfSection(empty), Acad::eOk);
  EXPECT_EQ(empty.numVerts(), 0u);

  AcDbPolyline section;
  const AcGePoint2d points[] = {{0, 100}, {5, 101.5}, {10, 99}};
  const double bulges[] = {0.0, 0.25, 0.0};
  for (unsigned i = 0; i < 3; ++i) section.addVertexAt(i, points[i], bulges[i]);
  ASSERT_EQ(net.setPrfSection(section), Acad::eOk);
  section.setPointAt(0, AcGePoint2d(-7, -7));
  AcDbPolyline back;
  ASSERT_EQ(net.getPrfSection(back), Acad::eOk);
  ASSERT_EQ(back.numVerts(), 3u);
  for (unsigned i = 0; i < 3; ++i) {
    AcGePoint2d p;
    double bulge = -1.0;
    back.getPointAt(i, p);
    back.getBulgeAt(i, bulge);
    EXPECT_EQ(p, points[i]) << i;
    EXPECT_EQ(bulge, bulges[i]) << i;
  }
  // The copy handed out is the caller's.
  back.setPointAt(1, AcGePoint2d(-7, -7));
  AcDbPolyline again;
  net.getPrfSection(again);
  AcGePoint2d kept;
  again.getPointAt(1, kept);
  EXPECT_EQ(kept, points[1]);
  EXPECT_EQ(rvnttest::recordBytes(net, &db), filed);
}

TEST_F(NetworkAnnotation, ThePrefixMapIsGivenAsACopy) {
  RvDbNet net;
  const std::map<int, CString> prefixes{{0, u"К-"}, {25, u"Кам."}};
  EXPECT_EQ(net.setPrefixMap(prefixes), 1);
  std::map<int, CString> read{{3, u"старый"}};
  EXPECT_EQ(net.getPrefixMap(read), 1);
  EXPECT_EQ(read, prefixes);
  read[0] = u"изменён";
  std::map<int, CString> again;
  net.getPrefixMap(again);
  EXPECT_EQ(again.at(0), CString(u"К-"));
}

TEST_F(NetworkAnnotation, TheTurnTextOfAVertex) {
  const double turn = 30.0 * std::numbers::pi / 180.0;
  for (double side : {1.0, -1.0}) {
    RvDbNet net;
    addVertices(net, {{0, 0}, {10, 0}, {10 + 10 * std::cos(turn), side * 10 * std::sin(turn)}});
    // A turn to the left (side 1) reads "лев." against the vertex order, "прав." along it.
    const CString left = side > 0 ? u"лев." : u"прав.", right = side > 0 ? u"прав." : u"лев.";
    EXPECT_EQ(net.getStringCornerVertex(net.vertex(1), 1), CString(u"УП30@") + left);
    EXPECT_EQ(net.getStringCornerVertex(net.vertex(1), 0), CString(u"УП30@") + right);
    EXPECT_TRUE(net.getStringCornerVertex(net.vertex(0), 1).IsEmpty());
    EXPECT_TRUE(net.getStringCornerVertex(net.vertex(2), 0).IsEmpty());
    EXPECT_TRUE(net.getStringCornerVertex(nullptr, 0).IsEmpty());
  }
  // A turn of atan(10 / 40) = 14.04 degrees, between legs 165.96 degrees apart, reads 14 (the turn's whole
  // degrees), not 15.
  RvDbNet bent;
  addVertices(bent, {{0, 0}, {40, 0}, {80, 10}});
  EXPECT_EQ(bent.getStringCornerVertex(bent.vertex(1), 0).Left(4), CString(u"УП14"));
  // Straight on: a turn of 0.
  RvDbNet straight;
  makeStraight(straight);
  EXPECT_EQ(straight.getStringCornerVertex(straight.vertex(1), 1), CString(u"УП0@лев."));
}

TEST_F(NetworkAnnotation, SidesLinesAndWholeNumbers) {
  struct Turn {
    AcGePoint2d a, b, c;
    int side;
  };
  const Turn turns[] = {
      {{1, 0}, {0, 0}, {-1, 1}, 1}, {{1, 0}, {0, 0}, {-1, -1}, -1}, {{-1, 0}, {0, 0}, {1, 1}, -1},
      {{1, 0}, {0, 0}, {-3, 0}, 0}, {{2, 2}, {2, 2}, {0, 1}, 0},
  };
  for (const Turn& t : turns) EXPECT_EQ(RvDbNet::directionTurn(t.a, t.b, t.c), t.side) << t.c.x << " " << t.c.y;

  EXPECT_EQ(RvDbNet::isPointOnLine({0, 0}, {10, 0}, {50, 2.9}), 1);
  EXPECT_EQ(RvDbNet::isPointOnLine({0, 0}, {10, 0}, {-50, -3.0}), 0);
  EXPECT_EQ(RvDbNet::isPointOnLine({0, 0}, {0, 10}, {2.5, 100}), 1);

  const std::pair<double, double> ceilings[] = {{2.0, 2.0}, {2.0 + 1e-11, 2.0}, {2.1, 3.0}, {-1.5, 0.0}, {0.0, 0.0}};
  for (const auto& [value, up] : ceilings) EXPECT_EQ(RvDbNet::ceil(value), up) << value;
}

TEST_F(NetworkAnnotation, TextStyleParameters) {
  const AcDbObjectId narrow = addTextStyle(u"Узкий", 0.8, 0.25);
  AcDbObjectId id;
  double oblique = 0.0, width = 0.0;
  ASSERT_EQ(RvDbNet::getTextStyleParam(u"Узкий", id, oblique, width), Acad::eOk);
  EXPECT_EQ(id, narrow);
  EXPECT_EQ(oblique, 0.25);
  EXPECT_EQ(width, 0.8);
  EXPECT_NE(RvDbNet::getTextStyleParam(u"Нет такого", id, oblique, width), Acad::eOk);
  EXPECT_NE(RvDbNet::getTextStyleParam(u"", id, oblique, width), Acad::eOk);
  EXPECT_EQ(id, narrow);
}

TEST_F(NetworkAnnotation, DrawingParametersAreCopiedByVertexId) {
  const AcDbObjectId narrow = addTextStyle(u"Узкий", 0.8, 0.0);
  RvDbNet source, target;
  addVertices(source, {{0, 0}, {10, 0}, {20, 0}}, 10);
  addVertices(target, {{0, 5}, {20, 5}, {40, 5}}, 11);
  source.setPipeLineWidth(0.9);
  source.setNameTextHeight(3.5);
  source.setVertexNumberTextHeight(2.5);
  source.setDrawShaftDiamDefault(1.7);
  source.setNumberShaftVisible(true);
  source.setViewNodeScheme(false);
  source.setApproximateByArc(2.0);
  source.setTypeCase(2);
  source.setDrawChannelWidth(3.0);
  source.setDrawCaseWidth(2.0);
  source.setUseNetWidthInChannel(true);
  source.setUseNetWidthInCase(true);
  source.setIsDesigned(0);
  source.setIsNetTrack(0);
  source.setTextStyle(u"Узкий");
  source.setIsSelfFlowing(true);
  source.setPipeAligment(RvNt::kAligmentAxis);
  source.setErasedFromProject(true);
  source.setProjectGUID(GUID{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}});
  source.setBlocked(true);
  source.setDrawChamberSizeDefault(3.0, 1.5);
  source.setViewSrfSection(true);
  source.addViewPrfPoint(1.0, 2.0);
  target.addViewPrfPoint(9.0, 9.0);
  AcGeDoubleArray inscriptions;
  // On vertex 10 (not in the target), 11 and 12 (the target's 0 and 1).
  for (double p : {0.5, 1.25, 2.0}) inscriptions.append(p);
  source.setInscriptions(inscriptions);
  source.addBreakOfNet(1.2, 1.6);
  source.addBreakOfNet(0.1, 0.3);
  source.vertex(1)->setColorIndex(3);
  source.vertex(1)->setVectorInscription(AcGeVector3d(0, 4, 0));
  AcGeDoubleArray former;
  former.append(0.0);
  target.setInscriptions(former);

  target.copyDrawingParam(&source);
  EXPECT_EQ(target.pipeLineWidth(), 0.9);
  EXPECT_EQ(target.nameTextHeight(), 3.5);
  EXPECT_EQ(target.vertexNumberTextHeight(), 2.5);
  EXPECT_EQ(target.drawShaftDiamDefault(), 1.7);
  EXPECT_TRUE(target.isNumberShaftVisible());
  EXPECT_FALSE(target.isViewNodeScheme());
  EXPECT_EQ(target.approximateByArc(), 2.0);
  EXPECT_EQ(target.typeCase(), 2);
  EXPECT_EQ(target.getDrawChannelWidth(), 3.0);
  EXPECT_EQ(target.getDrawCaseWidth(), 2.0);
  EXPECT_TRUE(target.isUseNetWidthInChannel());
  EXPECT_TRUE(target.isUseNetWidthInCase());
  EXPECT_FALSE(target.isDesigned());
  EXPECT_FALSE(target.isNetTrack());
  // The text style's id, not its name.
  EXPECT_EQ(target.textStyleId(), narrow);
  EXPECT_EQ(target.textStyle(), CString(u"Standard"));
  EXPECT_TRUE(target.isSelfFlowing());
  EXPECT_EQ(target.pipeAligment(), RvNt::kAligmentAxis);
  EXPECT_TRUE(target.isErasedFromProject());
  EXPECT_EQ(target.projectGUID().Data1, 1u);
  EXPECT_TRUE(target.isBlocked());
  double a = 0.0, b = 0.0;
  target.getDrawChamberSizeDefault(a, b);
  EXPECT_EQ(a, 3.0);
  EXPECT_EQ(b, 1.5);
  EXPECT_TRUE(target.isViewSrfSection());

  // Inscriptions and breaks move with their vertices; the others go.
  ASSERT_EQ(target.numberInscriptions(), 2);
  EXPECT_NEAR(target.inscription(0), 0.25, 1e-12);
  EXPECT_NEAR(target.inscription(1), 1.0, 1e-12);
  ASSERT_EQ(target.numBreakOfNet(), 1);
  double from = 0.0, to = 0.0;
  target.getBreakOfNet(0, from, to);
  EXPECT_NEAR(from, 0.2, 1e-12);
  EXPECT_NEAR(to, 0.6, 1e-12);
  // The vertex of id 11 takes the drawing parameters of its namesake, not its place.
  EXPECT_EQ(target.vertex(0)->getColorIndex(), 3);
  EXPECT_EQ(target.vertex(0)->vectorInscription(), AcGeVector3d(0, 4, 0));
  EXPECT_EQ(target.vertex(2)->getColorIndex(), 7);
  AcGePoint2d p;
  target.getPointAt(0, p);
  EXPECT_EQ(p, AcGePoint2d(0, 5));
  ASSERT_EQ(target.numberViewPrfPoints(), 1);
  double x = 0.0, y = 0.0;
  target.getViewPrfPoint(0, x, y);
  EXPECT_EQ(x, 1.0);

  // From a network without vertices nothing is copied.
  RvDbNet empty;
  empty.setPipeLineWidth(7.0);
  target.copyDrawingParam(&empty);
  EXPECT_EQ(target.pipeLineWidth(), 0.9);
  target.copyDrawingParam(nullptr);
  EXPECT_EQ(target.numberInscriptions(), 2);
}

TEST_F(NetworkAnnotation, TheListing) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {30, 0}, {30, 40}});
  net.setTypeNet(u"К1");
  net.setUniqueName(u"K-1");
  net.setDescription(u"Самотечная");
  for (int i = 0; i < 3; ++i) net.setZInVertex(i, 100.0 - i);
  const double diameters[] = {0.3, 0.25};
  for (int k = 0; k < 2; ++k) {
    net.segmentInfo(k)->setTypePipe(u"Керамическая");
    net.segmentInfo(k)->setPipeDiam(diameters[k]);
  }
  net.segmentInfo(0)->setBias(0.01);
  ASSERT_NE(net.addShaft(1, RvDbVertex::kShaft), nullptr);

  std::ostringstream out;
  acutSetPrintStream(&out);
  net.list();
  acutSetPrintStream(nullptr);
  // After the host's own lines; the length is sqrt(901) + sqrt(1601) = 70.029. The grades are the rises
  // in per mille: of the stored grade 0.01 (-tan 0.01 = -0.0100003), and of the fall of 1 over 40 that
  // the elevations give the second segment.
  const std::string expected =
      "\n\t\t\t\t\t\t\t\t\t\tИнженерная сеть"
      "\n Имя сети:\t\t\t\t\t\tК1"
      "\n Код сети:\t\t\t\t\t\tK-1"
      "\n Направление сети:\t\t\t\tВперед"
      "\n Описание сети:\t\t\t\t\tСамотечная"
      "\n Толщина сети линий сети:\t\t\t0.50"
      "\n Толщина колодцев:\t\t\t\t0.30"
      "\n Длина сети:\t\t\t\t\t\t70.03"
      "\n Диаметр трубы по умолчанию:\t\t0.15"
      "\n Диаметр колодца по умолчанию:\t1.00"
      "\n Размер камеры колодца по умолчанию:\tA = 2.00, B = 2.00"
      "\n\n Информация о вершинах сети:"
      "\n\t\tВершина 0:\n координаты вершины:  X = 0.00, Y = 0.00"
      "\n\t\tВершина 1:\n координаты вершины:  X = 30.00, Y = 0.00 в вершине расположен колодец"
      "\n\t\tВершина 2:\n координаты вершины:  X = 30.00, Y = 40.00"
      "\n\n Информация об участках сети:"
      "\n\t\tУчасток 0\n начальная отметка: 100.00, конечная отметка: 99.00\n уклон: -10.00\n диаметр трубы 0.30"
      "\n\t\tУчасток 1\n начальная отметка: 99.00, конечная отметка: 98.00\n уклон: -25.00\n диаметр трубы 0.25"
      "\n\n Информация о колодцах сети:"
      "\n\t\tКолодец 0\n диаметр колодца 1.00"
      "\n";
  const std::string listed = out.str();
  const std::string host = "\nRvDbNet  Layer: \"\"\n";
  EXPECT_EQ(listed, host + expected);
}

}  // namespace
