// Frames and masks around texts and boxes: corners from the margin and the text's size, wipeouts for
// background masks in the capturing context, quarter-circle corners of bulge tan(pi/8).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RvGiWorldDraw.h"
#include "dbcolor.h"
#include "dbmtext.h"
#include "dbpl.h"
#include "geblok2d.h"
#include "girecord.h"
#include "rvstDraw.h"

namespace {
// Checks which primitives two border functions produce for given shapes, margins and switches.
// Each case passes a text or box through rvstDrawMTextBorder or rvstDrawBoundBorder into one of
// two sinks: a recording context, whose display list is read primitive by primitive, or a
// capturing RvGiWorldDraw, whose entities are fetched and then deleted by the test. Shape 0 gives
// a rectangle, 1 rounded corners or ends, 2 a circle, and 3 draws nothing. Of the two switches
// after the margin, the first asks for the frame and the second for the mask.
constexpr double kBorderPi = 3.141592653589793;

// Carries the arguments the tests hand on unchanged; only background is altered, in the wipeout
// test. The linetype stays a null id.
struct BorderSettings {
  AcCmColor frameColor;
  AcCmColor maskColor;
  AcDbObjectId linetype;
  Adesk::UInt8 background = 0;
  BorderSettings() {
    frameColor.setColorIndex(1);
    maskColor.setColorIndex(2);
  }
};

// With bottom-left attachment the text extends right and up from (10,20), so expected corners can
// be counted from that point.
void makeBottomLeft(AcDbMText& text) {
  text.setContents(u"Отметка");
  text.setTextHeight(2.0);
  text.setLocation(AcGePoint3d(10, 20, 0));
  text.setAttachment(AcDbMText::kBottomLeft);
}

// Compares in plan only; a difference in z goes unnoticed.
void expectNear(const AcGePoint3d& a, const AcGePoint3d& b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
}
}  // namespace

TEST(Borders, NothingAskedNothingDrawn) {
  AcDbMText text;
  makeBottomLeft(text);
  BorderSettings s;
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  // Colour 5 is a marker: a call that draws nothing must also leave the caller's traits as they
  // were.
  ctx.worldDraw()->subEntityTraits().setColor(5);
  rvstDrawMTextBorder(ctx.worldDraw(), &text, 0, 0.5, false, false, s.frameColor, s.linetype, AcDb::kLnWt030,
                      s.background, s.maskColor);
  EXPECT_EQ(list.size(), 0u);
  EXPECT_EQ(ctx.worldDraw()->subEntityTraits().color(), 5);
}

TEST(Borders, RectangleAroundABottomLeftText) {
  AcDbMText text;
  makeBottomLeft(text);
  // The size depends on the font, so expected corners are built from the measured width and
  // height, not fixed numbers.
  const double w = text.actualWidth();
  const double h = text.actualHeight();
  ASSERT_GT(w, 0.0);
  BorderSettings s;
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  // The margin is negative here, yet the corners below still lie 0.5 outside the text: 10 - 0.5 =
  // 9.5, and the width grows by 2 * 0.5 = 1.
  rvstDrawMTextBorder(ctx.worldDraw(), &text, 0, -0.5, true, true, s.frameColor, s.linetype, AcDb::kLnWt030,
                      s.background, s.maskColor);
  ASSERT_EQ(list.size(), 5u);  // the mask, then the frame's four sides drawing themselves
  const RvGiPrimitive& mask = list[0];
  EXPECT_EQ(mask.kind, RvGiPrimitive::kPolygon);
  EXPECT_EQ(mask.traits.fillType, kAcGiFillAlways);
  ASSERT_EQ(mask.points.size(), 4u);
  expectNear(mask.points[0], AcGePoint3d(9.5, 19.5, 0));
  expectNear(mask.points[1], AcGePoint3d(9.5 + w + 1, 19.5, 0));
  expectNear(mask.points[2], AcGePoint3d(9.5 + w + 1, 19.5 + h + 1, 0));
  expectNear(mask.points[3], AcGePoint3d(9.5, 19.5 + h + 1, 0));
  for (size_t i = 1; i < 5; ++i) {
    const RvGiPrimitive& side = list[i];
    EXPECT_EQ(side.kind, RvGiPrimitive::kPolyline);
    EXPECT_EQ(side.traits.fillType, kAcGiFillNever);
    ASSERT_EQ(side.points.size(), 2u);
    expectNear(side.points[0], mask.points[i - 1]);
    // The modulo closes the ring: side 4 runs from corner 3 back to corner 0.
    expectNear(side.points[1], mask.points[i % 4]);
  }
}

TEST(Borders, BackgroundMaskIsAWipeoutInTheCapturingContext) {
  AcDbMText text;
  makeBottomLeft(text);
  BorderSettings s;
  s.background = 1;
  RvGiWorldDraw capture;
  rvstDrawMTextBorder(&capture, &text, 1, 0.5, false, true, s.frameColor, s.linetype, AcDb::kLnWt030, s.background,
                      s.maskColor);
  AcArray<void*> entities;
  capture.entityArray(entities);
  EXPECT_EQ(entities.length(), 1);
  // The array holds void pointers, so each must be cast to AcDbEntity before delete for its
  // destructor to run.
  for (void* e : entities) delete static_cast<AcDbEntity*>(e);

  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  // The same arguments give a plain polygon in the recording context, even with background set to
  // 1.
  rvstDrawMTextBorder(ctx.worldDraw(), &text, 1, 0.5, false, true, s.frameColor, s.linetype, AcDb::kLnWt030,
                      s.background, s.maskColor);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolygon);
  // Rounded ends: every point lies within the half height plus margin of the text's middle line.
  const double r = text.actualHeight() / 2 + 0.5;
  for (const AcGePoint3d& p : list[0].points) EXPECT_LE(std::fabs(p.y - (20 + text.actualHeight() / 2)), r + 1e-9);
}

TEST(Borders, RoundedRectangleCornersAreQuarterCircles) {
  BorderSettings s;
  RvGiWorldDraw capture;
  // The margin of 0.5 enlarges this box to (-0.5,-0.5)-(4.5,2.5).
  const AcGeBoundBlock2d box(AcGePoint2d(0, 0), AcGePoint2d(4, 2));
  rvstDrawBoundBorder(&capture, box, 1.0, 1, 0.5, true, false, s.frameColor, s.linetype, AcDb::kLnWt030, s.background,
                      s.maskColor);
  AcArray<void*> entities;
  capture.entityArray(entities);
  ASSERT_EQ(entities.length(), 1);
  const auto* pline = AcDbPolyline::cast(static_cast<AcDbEntity*>(entities[0]));
  ASSERT_NE(pline, nullptr);
  // Four sides and four corner arcs make eight vertices.
  ASSERT_EQ(pline->numVerts(), 8u);
  const double quarter = std::tan(kBorderPi / 8);
  for (unsigned i = 0; i < 8; ++i) {
    double bulge = 0.0;
    pline->getBulgeAt(i, bulge);
    // A bulge is the tangent of a quarter of the sweep, so 90 degrees gives tan(pi/8), about
    // 0.414. It belongs to the vertex where its piece starts: even vertices start straight sides,
    // odd ones corners.
    EXPECT_NEAR(bulge, i % 2 ? quarter : 0.0, 1e-15) << i;
  }
  AcGePoint2d p;
  pline->getPointAt(2, p);
  EXPECT_NEAR(p.x, 5.5, 1e-12);  // the enlarged box's right side (4.5) plus the corner radius
  // The enlarged bottom at -0.5 plus the corner radius of 1.
  EXPECT_NEAR(p.y, 0.5, 1e-12);
  for (void* e : entities) delete static_cast<AcDbEntity*>(e);
}

TEST(Borders, CircleAndUnknownShapes) {
  BorderSettings s;
  const AcGeBoundBlock2d box(AcGePoint2d(0, 0), AcGePoint2d(6, 8));
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  rvstDrawBoundBorder(ctx.worldDraw(), box, 0.0, 2, 0.0, true, true, s.frameColor, s.linetype, AcDb::kLnWt030,
                      s.background, s.maskColor);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolygon);
  EXPECT_EQ(list[1].kind, RvGiPrimitive::kCircle);
  // The circle passes through the box's corners: the diagonal of 6 by 8 is 10, so the radius is 5.
  EXPECT_NEAR(list[1].radius, 5.0, 1e-12);
  expectNear(list[1].center, AcGePoint3d(3, 4, 0));
  for (const AcGePoint3d& p : list[0].points) EXPECT_NEAR(p.distanceTo(AcGePoint3d(3, 4, 0)), 5.0, 1e-9);
  // Emptied so that the count below belongs to the unknown shape alone, which draws nothing
  // although both frame and mask are asked for.
  list.clear();
  rvstDrawBoundBorder(ctx.worldDraw(), box, 0.0, 3, 0.0, true, true, s.frameColor, s.linetype, AcDb::kLnWt030,
                      s.background, s.maskColor);
  EXPECT_EQ(list.size(), 0u);
}
