// The vertex base: the values it gives labels and tables, its elevations, copies, the drawing dispatch
// and where a segment crosses what it draws.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../PipingTestSupport.h"
#include "RvDbNodeScheme.h"
#include "RvDbSegmentInfo.h"
#include "dbmtext.h"
#include "girecord.h"
#include "rvtestfont.h"

namespace {

using rvnttest::addVertices;

class VertexValues : public rvnttest::PipingDrawingTest {};

// (0,0), (10,0), then 10 on at 37.5 degrees: a turn of 37.5 degrees (0.654498 rad) at the middle vertex,
// to the left; mirrored about the X axis, to the right.
TEST_F(VertexValues, TurningAngleAndSide) {
  const double a = 37.5 * std::numbers::pi / 180.0;
  for (double side : {1.0, -1.0}) {
    SCOPED_TRACE(side);
    RvDbNet net;
    addVertices(net, {{0, 0}, {10, 0}, {10 + 10 * std::cos(a), side * 10 * std::sin(a)}});
    EXPECT_NEAR(net.vertex(1)->rotationAngle(), 0.654498, 1e-6);
    EXPECT_NEAR(net.vertex(1)->rotationAngle(), a, 1e-12);
    EXPECT_EQ(net.vertex(1)->turnSide(), side > 0 ? CString(u"Лево") : CString(u"Право"));
    for (int end : {0, 2}) {
      EXPECT_EQ(net.vertex(end)->rotationAngle(), RvNt::kNoValue) << end;
      EXPECT_TRUE(net.vertex(end)->turnSide().IsEmpty()) << end;
    }
  }
  // A turn of more than a right angle folds into 0..pi.
  RvDbNet hairpin;
  addVertices(hairpin, {{0, 0}, {10, 0}, {0, 1}});
  EXPECT_NEAR(hairpin.vertex(1)->rotationAngle(), std::numbers::pi - std::atan(0.1), 1e-12);
  EXPECT_EQ(hairpin.vertex(1)->turnSide(), u"Лево");
}

// Segment 0 of pipe 0.2 with wall 0.01 ends at 50; segment 1 starts at 49.5. The elevation entering
// vertex 1 is converted to the kind the network aligns its pipes by (inner top, axis, tray) with the
// alignment flag, else it is the working elevation.
TEST_F(VertexValues, ElevationsInAndOut) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  RvDbSegmentInfo* entering = net.segmentInfo(0);
  entering->setPipeName(u"Труба");
  entering->setPipeDiam(0.2);
  entering->setWallWidth(0.01);
  entering->setZInEndOfSegment(50.0);
  net.segmentInfo(1)->setZInStartOfSegment(49.5);
  const RvDbVertex* v = net.vertex(1);
  EXPECT_DOUBLE_EQ(v->elevationIn(0), 50.0);
  const struct {
    RvNt::PipeAligmentType aligment;
    double in;
  } cases[] = {{RvNt::kAligmentInnerTop, 50.21},
               {RvNt::kAligmentAxis, 50.11},
               {RvNt::kAligmentInnerBottom, 50.01},
               {static_cast<RvNt::PipeAligmentType>(7), 50.0}};
  for (const auto& c : cases) {
    net.setPipeAligment(c.aligment);
    EXPECT_NEAR(v->elevationIn(1), c.in, 1e-9) << c.aligment;
  }
  // Segment 1 has no pipe: its working elevation only.
  EXPECT_DOUBLE_EQ(v->elevationOut(0), 49.5);
  net.setPipeAligment(RvNt::kAligmentAxis);
  EXPECT_EQ(v->elevationOut(1), RvNt::kNoValue);
  EXPECT_EQ(net.vertex(0)->elevationIn(0), RvNt::kNoValue);
  EXPECT_EQ(net.vertex(2)->elevationOut(0), RvNt::kNoValue);
}

TEST_F(VertexValues, TopBottomAndDiametersAtTheVertices) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  net.segmentInfo(0)->setZInStartOfSegment(52.0);
  net.segmentInfo(0)->setZInEndOfSegment(50.0);
  net.segmentInfo(0)->setTypePipe(u"ПЭ");
  net.segmentInfo(0)->setPipeDiam(0.25);
  net.segmentInfo(1)->setZInStartOfSegment(49.5);
  net.segmentInfo(1)->setZInEndOfSegment(48.0);
  net.vertex(1)->setDepthUnderPipe(0.2);
  const struct {
    int index;
    double top, bottom, in, out;
  } cases[] = {{0, 52.0, 52.0, RvNt::kNoValue, 0.25},
               {1, 50.0, 49.5, 0.25, RvNt::kNoValue},
               {2, 48.0, 48.0, RvNt::kNoValue, RvNt::kNoValue}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    const RvDbVertex* v = net.vertex(c.index);
    EXPECT_DOUBLE_EQ(v->zTop(), c.top);
    EXPECT_DOUBLE_EQ(v->zBottom(1), c.bottom);
    EXPECT_DOUBLE_EQ(v->zBottom(0), c.bottom - v->depthUnderPipe());
    double in = 0.0, out = 0.0;
    ASSERT_EQ(v->getDiameters(in, out), 1);
    EXPECT_EQ(in, c.in);
    EXPECT_EQ(out, c.out);
  }
  // A lone vertex stands at 1.0 (top) and 0 (bottom); a vertex outside its network gives 0 throughout.
  RvDbNet lone;
  addVertices(lone, {{5, 5}});
  EXPECT_DOUBLE_EQ(lone.vertex(0)->zTop(), 1.0);
  EXPECT_DOUBLE_EQ(lone.vertex(0)->zBottom(1), 0.0);
  RvDbVertex stray(&net);
  EXPECT_DOUBLE_EQ(stray.zTop(), 0.0);
  EXPECT_DOUBLE_EQ(stray.zBottom(0), 0.0);
  double in = 7.0, out = 7.0;
  EXPECT_EQ(stray.getDiameters(in, out), 0);
  EXPECT_EQ(in, 7.0);
  EXPECT_EQ(stray.rotationAngle(), RvNt::kNoValue);
  EXPECT_EQ(stray.distanceFromStart(), RvNt::kNoValue);
  EXPECT_EQ(stray.station(), RvNt::kNoValue);
  EXPECT_EQ(stray.distanceFromPrevious(), 0.0);
  EXPECT_EQ(stray.elevationIn(1), RvNt::kNoValue);
  EXPECT_EQ(stray.coordinate3d(), AcGePoint3d(0, 0, 0));
}

TEST_F(VertexValues, PositionFromTheNetwork) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 5}});
  net.setZInVertex(2, 31.5);
  RvDbVertex* v = net.vertex(2);
  EXPECT_EQ(v->coordinate2d(), AcGePoint2d(20, 5));
  EXPECT_EQ(v->coordinate3d(), AcGePoint3d(20, 5, 31.5));
  EXPECT_EQ(v->pointConnectSegment(0), AcGePoint3d(20, 5, 31.5));
  v->setCoordinate(AcGePoint3d(21, 6, 99));
  AcGePoint2d p;
  ASSERT_TRUE(net.getPointAt(2, p));
  EXPECT_EQ(p, AcGePoint2d(21, 6));
  ASSERT_TRUE(v->setZInVertex(30.0));
  double z = 0.0;
  ASSERT_TRUE(v->getZInVertex(z));
  EXPECT_DOUBLE_EQ(z, 30.0);
}

TEST_F(VertexValues, CopyTakesTheDataAndThePositionButNotTheIdOrNodeScheme) {
  RvDbNet from, to;
  addVertices(from, {{0, 0}, {7, 3}}, 1);
  addVertices(to, {{100, 100}, {110, 100}}, 20);
  RvDbVertex* source = from.vertex(1);
  source->setZRedTop(10.5);
  source->setZBlackTop(9.5);
  source->setVectorInscription(AcGeVector3d(1, 2, 3));
  source->setVirtualMode(true);
  source->setVertexNumber(4);
  source->setVertexNumberString(u"4а");
  source->setTypeVertexNumber(RvDbVertex::kNumberChamber);
  source->setDrawVertexNumber(false);
  source->setActionRadius(150.0);
  source->setColorIndex(2);
  source->setInscriptionColorIndex(5);
  source->setPrefix(u"ВК");
  source->setDepthUnderPipe(0.4);
  source->nodeScheme()->setScheme(u"Схема");
  RvDbVertex* target = to.vertex(0);
  ASSERT_EQ(target->copyFrom(source), 1);
  EXPECT_EQ(target->id(), 20);
  EXPECT_FALSE(target->nodeScheme()->isDefined());
  EXPECT_EQ(target->coordinate2d(), AcGePoint2d(7, 3));
  EXPECT_DOUBLE_EQ(target->zRedTop(), 10.5);
  EXPECT_DOUBLE_EQ(target->zBlackTop(), 9.5);
  EXPECT_EQ(target->vectorInscription(), AcGeVector3d(1, 2, 3));
  EXPECT_TRUE(target->isVirtualMode());
  EXPECT_EQ(target->vertexNumber(), 4);
  EXPECT_EQ(target->textVertexNumberString(), u"4а");
  // The numbering type as the source's kind answers it: a plain vertex is not numbered.
  EXPECT_EQ(target->storedTypeVertexNumber(), RvDbVertex::kNumberNone);
  EXPECT_FALSE(target->isDrawVertexNumber());
  EXPECT_DOUBLE_EQ(target->actionRadius(), 150.0);
  EXPECT_EQ(target->getColorIndex(), 2);
  EXPECT_EQ(target->getInscriptionColorIndex(), 5);
  EXPECT_EQ(target->prefix(), u"ВК");
  EXPECT_DOUBLE_EQ(target->depthUnderPipe(), 0.4);
  // Drawing parameters alone.
  RvDbVertex* other = to.vertex(1);
  ASSERT_EQ(other->copyDrawingParam(source), 1);
  EXPECT_EQ(other->vectorInscription(), AcGeVector3d(1, 2, 3));
  EXPECT_EQ(other->getColorIndex(), 2);
  EXPECT_EQ(other->getInscriptionColorIndex(), 5);
  EXPECT_FALSE(other->isVirtualMode());
  EXPECT_EQ(other->prefix(), u"");
}

// Standard display, explode and proxy graphics draw the plan form in a plan view; hide, shade and
// render the 3D form; other regenerations nothing. A joined (virtual) vertex draws nothing.
TEST_F(VertexValues, DrawingDispatchByTheKindOfRegeneration) {
  RvDbNet net;
  const struct {
    AcGiRegenType regen;
    int plan, space;
  } cases[] = {{kAcGiStandardDisplay, 1, 0},    {kAcGiForExplode, 1, 0},    {kAcGiSaveWorldDrawForProxy, 1, 0},
               {kAcGiHideOrShadeCommand, 0, 1}, {kAcGiRenderCommand, 0, 1}, {eAcGiRegenTypeInvalid, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.regen);
    for (bool joined : {false, true}) {
      rvnttest::RingVertex v(&net, AcGePoint3d(0, 0, 0), 1.0);
      v.setVirtualMode(joined);
      RvGiDisplayList list;
      RvGiRecordingOptions options;
      options.regenType = c.regen;
      RvGiRecordingContext context(list, options);
      EXPECT_TRUE(v.worldDraw(context.worldDraw()));
      EXPECT_EQ(v.plan, joined ? 0 : c.plan);
      EXPECT_EQ(v.space, joined ? 0 : c.space);
    }
  }
}

// A ring of radius 0.5 at (10, 0) crossed by plan segments: the nearest and farthest crossing along the
// segment. The arc of bulge 0.03 over the chord (0,0)-(20,0) sags by 0.3 below it (radius R =
// (100 + 0.09) / 0.6 about (10, R - 0.3)); it meets the ring where y = (0.34 - 0.6 R) / (2 R - 0.6).
TEST_F(VertexValues, CrossingsOfASegmentWithTheOutline) {
  RvDbNet net;
  rvnttest::RingVertex ring(&net, AcGePoint3d(10, 0, 0), 0.5);
  ring.setVirtualMode(true);
  struct Case {
    const char* what;
    AcGePoint2d from, to;
    double bulge;
    std::vector<AcGePoint2d> expected;
  };
  const double r = 100.09 / 0.6;
  const double y = (0.34 - 0.6 * r) / (2.0 * r - 0.6);
  const double x = std::sqrt(0.25 - y * y);
  const Case cases[] = {
      {"through", {0, 0}, {20, 0}, 0.0, {{9.5, 0}, {10.5, 0}}},
      {"backwards", {20, 0}, {0, 0}, 0.0, {{10.5, 0}, {9.5, 0}}},
      {"ending inside", {0, 0}, {10, 0}, 0.0, {{9.5, 0}}},
      {"missing", {0, 2}, {20, 2}, 0.0, {}},
      {"bulged", {0, 0}, {20, 0}, 0.03, {{10 - x, y}, {10 + x, y}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcGePoint2dArray points;
    EXPECT_EQ(ring.getIntersectPoint(c.from, c.to, c.bulge, points), !c.expected.empty());
    ASSERT_EQ(points.length(), static_cast<int>(c.expected.size()));
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_NEAR(points[static_cast<int>(i)].x, c.expected[i].x, 1e-9) << i;
      EXPECT_NEAR(points[static_cast<int>(i)].y, c.expected[i].y, 1e-9) << i;
    }
  }
  // The vertex drew itself for it, though joined, and is joined again afterwards.
  EXPECT_GT(ring.plan, 0);
  EXPECT_TRUE(ring.isVirtualMode());
  EXPECT_TRUE(net.isViewNodeScheme());
}

// A text whose extents are a single point, but for the letter "O", which fills (1, 2)-(3, 5); or one
// whose extents cannot be had.
class FrameTestText : public AcDbMText {
public:
  explicit FrameTestText(bool fails) : mFails(fails) {}
  int measured = 0;

protected:
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override {
    ++const_cast<FrameTestText*>(this)->measured;
    if (mFails) return Acad::eInvalidInput;
    extents = AcDbExtents();
    const bool letter = std::u16string(contentsConst()) == u"O";
    extents.addPoint(letter ? AcGePoint3d(1, 2, 0) : AcGePoint3d(7, 7, 7));
    extents.addPoint(letter ? AcGePoint3d(3, 5, 0) : AcGePoint3d(7, 7, 7));
    return Acad::eOk;
  }

private:
  bool mFails;
};

void expectTextFrame(const RvGiDisplayList& list, const AcGePoint3d& low, const AcGePoint2d& high) {
  ASSERT_EQ(list.size(), 1u);
  const std::vector<AcGePoint3d>& frame = list[0].points;
  ASSERT_EQ(frame.size(), 5u);
  const AcGePoint2d corners[] = {{low.x, low.y}, {high.x, low.y}, high, {low.x, high.y}, {low.x, low.y}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(frame[i].x, corners[i].x, 1e-9) << i;
    EXPECT_NEAR(frame[i].y, corners[i].y, 1e-9) << i;
    EXPECT_NEAR(frame[i].z, low.z, 1e-9) << i;
  }
}

// The frame of a text: a closed polyline of four vertices around the text's extents at its elevation.
// A line of text is the height high and as wide as the font measures it: "ПК1" of height 2 at (10, 20, 5)
// hanging from its top left is w x 2 below and right of the point; centred on it, it runs from
// (10 - w/2, 19) to (10 + w/2, 21).
TEST_F(VertexValues, TheFrameOfATextAroundItsExtents) {
  RvDbNet net;
  RvDbVertex v(&net);
  const double w = rvTestFontWidth(u"ПК1", 2.0);
  ASSERT_GT(w, 0.0);
  const struct {
    AcDbMText::AttachmentPoint attachment;
    AcGePoint2d low, high;
  } cases[] = {
      {AcDbMText::kTopLeft, {10, 18}, {10 + w, 20}},
      {AcDbMText::kMiddleCenter, {10 - w / 2, 19}, {10 + w / 2, 21}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attachment);
    AcDbMText text;
    text.setLocation(AcGePoint3d(10, 20, 5));
    text.setTextHeight(2.0);
    text.setAttachment(c.attachment);
    text.setContents(u"ПК1");
    RvGiDisplayList list;
    {
      RvGiRecordingContext context(list);
      v.drawTextBound(&text, context.worldDraw());
    }
    expectTextFrame(list, AcGePoint3d(c.low.x, c.low.y, 5), c.high);
    EXPECT_EQ(std::u16string(text.contentsConst()), u"ПК1");
  }
  // Extents of a single point: the text is measured as "O" and keeps its contents.
  FrameTestText point(false);
  point.setContents(u"ПК1");
  RvGiDisplayList measuredAsO;
  {
    RvGiRecordingContext context(measuredAsO);
    v.drawTextBound(&point, context.worldDraw());
  }
  expectTextFrame(measuredAsO, AcGePoint3d(1, 2, 0), AcGePoint2d(3, 5));
  EXPECT_EQ(point.measured, 2);
  EXPECT_EQ(std::u16string(point.contentsConst()), u"ПК1");
  // No frame for an empty text of a single point, a text without extents, or no text.
  FrameTestText empty(false), failing(true);
  failing.setContents(u"ПК1");
  RvGiDisplayList none;
  {
    RvGiRecordingContext context(none);
    v.drawTextBound(&empty, context.worldDraw());
    v.drawTextBound(&failing, context.worldDraw());
    v.drawTextBound(nullptr, context.worldDraw());
  }
  EXPECT_EQ(none.size(), 0u);
  EXPECT_EQ(empty.measured, 1);
  EXPECT_EQ(std::u16string(failing.contentsConst()), u"ПК1");
}

TEST_F(VertexValues, KindAndNumberingOfAPlainVertex) {
  RvDbNet net;
  RvDbVertex v(&net);
  EXPECT_EQ(v.typeVertex(), RvDbVertex::kVertex);
  EXPECT_TRUE(v.isKindOf(RvDbVertex::kVertex));
  EXPECT_FALSE(v.isKindOf(RvDbVertex::kConnector));
  EXPECT_FALSE(v.isBreakEntity());
  EXPECT_EQ(v.numJoinNet(), 0);
  v.setTypeVertexNumber(RvDbVertex::kNumberShaft);
  EXPECT_EQ(v.storedTypeVertexNumber(), RvDbVertex::kNumberShaft);
  EXPECT_EQ(v.typeVertexNumber(), RvDbVertex::kNumberNone);
  EXPECT_EQ(v.id(), -1);
  EXPECT_EQ(v.vectorInscription(), AcGeVector3d(2, 0, 0));
  EXPECT_EQ(v.getColorIndex(), 7);
  EXPECT_EQ(v.nodeScheme()->ownerNode(), &v);
}

}  // namespace
