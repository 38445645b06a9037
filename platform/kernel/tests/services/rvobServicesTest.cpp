#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "RvGiWorldDraw.h"
#include "acedads.h"
#include "adscodes.h"
#include "dbgrip.h"
#include "dbmain.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvgripedit.h"
#include "rvobServices.h"

namespace {
constexpr double kServicesPi = 3.14159265358979323846;
}

TEST(rvobServices, OutputScaleIsKeptPerDrawing) {
  AcDbDatabase a, b;
  EXPECT_EQ(rvobGetOutputScale(&a), 1.0);
  EXPECT_TRUE(rvobSetOutputScale(500.0, &a));
  EXPECT_TRUE(rvobSetOutputScale(0.25, &b));
  EXPECT_EQ(rvobGetOutputScale(&a), 500.0);
  EXPECT_EQ(rvobGetOutputScale(&b), 0.25);
  for (double bad : {0.0, -2.0, std::nan(""), HUGE_VAL}) {
    EXPECT_FALSE(rvobSetOutputScale(bad, &a));
    EXPECT_EQ(rvobGetOutputScale(&a), 500.0);
  }
}

TEST(rvobServices, OutputScaleIsSavedWithTheDrawing) {
  std::vector<Adesk::UInt8> bytes;
  {
    AcDbDatabase db;
    ASSERT_TRUE(rvobSetOutputScale(200.0, &db));
    ASSERT_TRUE(rvobSetOutputScale(250.0, &db));  // replaces the filed value
    ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  }
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  EXPECT_EQ(rvobGetOutputScale(&back), 250.0);
}

TEST(rvobServices, OutputScaleOfAGoneDrawingIsForgotten) {
  auto first = std::make_unique<AcDbDatabase>();
  rvobSetOutputScale(42.0, first.get());
  first.reset();
  AcDbDatabase second;
  EXPECT_EQ(rvobGetOutputScale(&second), 1.0);
}

TEST(rvobServices, StrToDoubleAcceptsOnlyPlainNumbers) {
  struct Case {
    const char16_t* text;
    int result;
    double value;
  } cases[] = {
      {u"12.5", 1, 12.5}, {u"-3.25", 1, -3.25}, {u"+7", 1, 7},  {u"--3", 0, 0}, {u"++3", 0, 0},     {u"..5", 0, 0},
      {u"1,5", 0, 0},     {u"", 0, 0},          {u"12a", 0, 0}, {u" 1", 0, 0},  {u"0.5.5", 1, 0.5}, {u".5", 1, 0.5},
  };
  for (const Case& c : cases) {
    double value = -999;
    EXPECT_EQ(rvobStrToDouble(c.text, value), c.result);
    EXPECT_EQ(value, c.result ? c.value : -999);
  }
  double v = 0;
  EXPECT_EQ(rvobStrToDouble(nullptr, v), 0);
}

TEST(rvobServices, BulgeFromThreePointsIsTheQuarterAngleTangent) {
  double bulge = 7;
  // A half circle counter-clockwise: tan(pi/4) = 1; clockwise: -1; a quarter: tan(pi/8).
  rvobGetBulgeFrom3Point(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1, 0, 0), bulge);
  EXPECT_NEAR(bulge, 1.0, 1e-12);
  rvobGetBulgeFrom3Point(AcGePoint3d(-1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(1, 0, 0), bulge);
  EXPECT_NEAR(bulge, -1.0, 1e-12);
  rvobGetBulgeFrom3Point(AcGePoint3d(1, 0, 0), AcGePoint3d(std::cos(kServicesPi / 4), std::sin(kServicesPi / 4), 0),
                         AcGePoint3d(0, 1, 0), bulge);
  EXPECT_NEAR(bulge, std::tan(kServicesPi / 8), 1e-12);
  rvobGetBulgeFrom3Point(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0), bulge);
  EXPECT_EQ(bulge, 0.0);
}

TEST(rvobServices, SplitArcGivesTheBulgesOfBothParts) {
  // The upper half of the unit circle split at 90 degrees: two quarter arcs.
  AcGeCircArc2d arc(AcGePoint2d(0, 0), 1.0, 0.0, kServicesPi);
  double before = 0, after = 0;
  rvobSplitArc(arc, AcGePoint2d(0, 1), before, after);
  EXPECT_NEAR(before, std::tan(kServicesPi / 8), 1e-9);
  EXPECT_NEAR(after, std::tan(kServicesPi / 8), 1e-9);
}

TEST(rvobServices, EraseSwitchIsProcessWide) {
  const bool was = rvobIsEraseEnabled();
  rvobSetEraseEnabled(true);
  EXPECT_TRUE(rvobIsEraseEnabled());
  rvobSetEraseEnabled(false);
  EXPECT_FALSE(rvobIsEraseEnabled());
  rvobSetEraseEnabled(was);
}

TEST(rvobServices, GripGlyphsAreFilledPolygonsAtTheGripPoint) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  AcGePoint3d at(5, 5, 0);
  AcGeVector2d along(0, 1);
  for (int glyph : {0, 1, 2, 3, 5}) {
    list.clear();
    EXPECT_TRUE(rvobGripWorldDraw(glyph, static_cast<AcDbGripData*>(nullptr), ctx.worldDraw(), AcDbObjectId::kNull, 0,
                                  &at, 2.0, &along));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolygon);
    EXPECT_EQ(list[0].traits.fillType, kAcGiFillAlways);
    for (const AcGePoint3d& p : list[0].points) EXPECT_LE(p.distanceTo(at), std::sqrt(2.0) + 1e-9);
  }
  EXPECT_FALSE(
      rvobGripWorldDraw(0, static_cast<AcDbGripData*>(nullptr), nullptr, AcDbObjectId::kNull, 0, &at, 2.0, &along));
  // Without an image point the glyph stands at the grip's own point; with neither there is nowhere.
  AcDbGripData grip(AcGePoint3d(-3, 4, 0), nullptr);
  list.clear();
  EXPECT_TRUE(rvobGripWorldDraw(0, &grip, ctx.worldDraw(), AcDbObjectId::kNull, 0, nullptr, 2.0, &along));
  ASSERT_EQ(list.size(), 1u);
  for (const AcGePoint3d& p : list[0].points) EXPECT_LE(p.distanceTo(grip.gripPoint()), std::sqrt(2.0) + 1e-9);
  EXPECT_FALSE(rvobGripWorldDraw(0, static_cast<AcDbGripData*>(nullptr), ctx.worldDraw(), AcDbObjectId::kNull, 0,
                                 nullptr, 2.0, &along));
}

namespace rvob_glyph_test {

// The picture of one glyph, 2 units wide at the origin, over a fixed frame (a white square that fixes
// the extents), at 20 pixels a unit.
RvImage glyphImage(int glyph, int drawType) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  AcGiWorldDraw* wd = ctx.worldDraw();
  wd->subEntityTraits().setTrueColor(AcCmEntityColor(255, 255, 255));
  const AcGePoint3d frame[5] = {{-1.5, -1.5, 0}, {1.5, -1.5, 0}, {1.5, 1.5, 0}, {-1.5, 1.5, 0}, {-1.5, -1.5, 0}};
  wd->geometry().polyline(5, frame);
  const AcGePoint3d at(0, 0, 0);
  EXPECT_TRUE(rvobGripWorldDraw(glyph, &at, wd, AcDbObjectId::kNull, drawType, nullptr, 2.0, &AcGeVector2d::kXAxis));
  RvGiSvgOptions options;
  options.pixelsPerUnit = 20;
  options.margin = 2;
  RvImage image;
  EXPECT_TRUE(rvgiToImage(list, image, options));
  return image;
}

uint32_t paletteColour(Adesk::UInt16 index) {
  Adesk::UInt8 r = 0, g = 0, b = 0;
  rvgiPaletteRgb(index, r, g, b);
  return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}

TEST(rvobServices, EveryGlyphCodeDrawsAShapeOfItsOwn) {
  std::vector<RvImage> images;
  for (int glyph = 0; glyph <= 11; ++glyph) images.push_back(glyphImage(glyph, 0));
  for (size_t a = 0; a < images.size(); ++a) {
    ASSERT_EQ(images[a].width, 64);
    for (size_t b = a + 1; b < images.size(); ++b) EXPECT_NE(images[a].pixels, images[b].pixels) << a << " and " << b;
  }
  // A code without a shape of its own draws the vertex square.
  EXPECT_EQ(glyphImage(42, 0).pixels, images[0].pixels);
}

TEST(rvobServices, GlyphsTakeTheGripColourOfTheirDrawType) {
  // The middle pixel of the filled square, warm, hovered, hot and dragged.
  const int middle = 32 * 64 + 32;
  const int types[] = {0, 1, 2, 3};
  for (int type : types) {
    SCOPED_TRACE(type);
    EXPECT_EQ(glyphImage(0, type).pixels[middle], paletteColour(rvGripColorIndex(type)));
  }
  // The host's defaults, or the values it holds.
  resbuf value{};
  const bool known = acedGetVar(u"GRIPCOLOR", &value) == RTNORM;
  if (!known) {
    EXPECT_EQ(rvGripColorIndex(0), 150);
    EXPECT_EQ(rvGripColorIndex(1), 11);
    EXPECT_EQ(rvGripColorIndex(2), 12);
    EXPECT_EQ(rvGripColorIndex(3), 12);
    return;
  }
  const resbuf saved = value;
  resbuf green{};
  green.restype = RTSHORT;
  green.resval.rint = 3;
  ASSERT_EQ(acedSetVar(u"GRIPCOLOR", &green), RTNORM);
  EXPECT_EQ(rvGripColorIndex(0), 3);
  EXPECT_EQ(glyphImage(0, 0).pixels[middle], 0x00FF00u);
  acedSetVar(u"GRIPCOLOR", &saved);
}

TEST(rvobServices, AGlyphLeavesTheCallersTraitsAsTheyWere) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  AcGiWorldDraw* wd = ctx.worldDraw();
  wd->subEntityTraits().setColor(5);
  const AcGePoint3d at(0, 0, 0);
  ASSERT_TRUE(rvobGripWorldDraw(11, &at, wd, AcDbObjectId::kNull, 2, nullptr, 2.0, nullptr));
  EXPECT_EQ(wd->subEntityTraits().color(), 5);
  EXPECT_EQ(wd->subEntityTraits().fillType(), kAcGiFillNever);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);  // the outlined square is not filled
  EXPECT_EQ(list[0].points.size(), 5u);
  EXPECT_EQ(list[0].traits.colorIndex, rvGripColorIndex(2));
}

}  // namespace rvob_glyph_test

TEST(rvobServices, WipeoutNeedsThreePoints) {
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(0, 0, 5));
  pts.append(AcGePoint3d(1, 0, 5));
  EXPECT_EQ(rvobCreateWipeout(pts), nullptr);
  pts.append(AcGePoint3d(1, 1, 5));
  std::unique_ptr<AcDbEntity> w(rvobCreateWipeout(pts));
  ASSERT_NE(w, nullptr);
}

TEST(rvobServices, TheDefaultViewIsAPlanView) { EXPECT_TRUE(rvobIsPlanView()); }
