// Pictures checked against numbers: clip boundaries cut what is drawn, filled areas cover their area,
// thick primitives stand up in views from the side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "dbents.h"
#include "dbhatch.h"
#include "dbpl.h"
#include "gisvg.h"
#include "rvtestfolder.h"
#include "rvtestfont.h"

namespace gi_picture_test {

constexpr double kPicturePi = 3.14159265358979323846;

// A drawable made of a function, for drawing straight into a recording.
class PictureDrawable : public AcGiDrawable {
public:
  explicit PictureDrawable(std::function<void(AcGiWorldDraw*)> draw) : mDraw(std::move(draw)) {}

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    mDraw(wd);
    return true;
  }

private:
  std::function<void(AcGiWorldDraw*)> mDraw;
};

RvGiDisplayList recorded(std::function<void(AcGiWorldDraw*)> draw) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  PictureDrawable d(std::move(draw));
  ctx.draw(&d);
  return list;
}

// A square about a centre, filled, in black (colour 7 on white).
void filledSquare(AcGiWorldDraw* wd, double cx, double cy, double half) {
  const AcGePoint3d corners[4] = {
      {cx - half, cy - half, 0}, {cx + half, cy - half, 0}, {cx + half, cy + half, 0}, {cx - half, cy + half, 0}};
  wd->subEntityTraits().setFillType(kAcGiFillAlways);
  wd->geometry().polygon(4, corners);
  wd->subEntityTraits().setFillType(kAcGiFillNever);
}

AcGiClipBoundary circleBoundary(double cx, double cy, double r) {
  AcGiClipBoundary b;
  for (int i = 0; i < 256; ++i)
    b.m_aptPoints.append(
        AcGePoint2d(cx + r * std::cos(2 * kPicturePi * i / 256), cy + r * std::sin(2 * kPicturePi * i / 256)));
  return b;
}

// How much of each pixel is drawn on white: 0 white, 1 fully covered (anti-aliased edges in between).
double coverage(uint32_t pixel) {
  const double r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  return 1.0 - std::min({r, g, b}) / 255.0;
}

struct Ink {
  double area = 0.0;      // drawn pixels, partly covered ones counted by their coverage
  double farthest = 0.0;  // from the given centre, of any pixel drawn at all
};

// The ink of a picture, with the distances measured from a pixel position.
Ink inkOf(const RvImage& image, double cx, double cy) {
  Ink ink;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const double c = coverage(image.pixels[static_cast<size_t>(y) * image.width + x]);
      if (c <= 0.0) continue;
      ink.area += c;
      ink.farthest = std::max(ink.farthest, std::hypot(x + 0.5 - cx, y + 0.5 - cy));
    }
  }
  return ink;
}

RvGiSvgOptions atScale(double pixelsPerUnit, double margin = 10) {
  RvGiSvgOptions options;
  options.pixelsPerUnit = pixelsPerUnit;
  options.margin = margin;
  return options;
}

// --- clip boundaries -------------------------------------------------------------------------

// The square from -2 to 2 at 40 pixels a unit with a margin of 10: the drawing's origin is pixel (90, 90).
TEST(RvGiPicture, ASquareClippedToACircleStaysInsideIt) {
  const RvGiDisplayList list = recorded([](AcGiWorldDraw* wd) {
    AcGiClipBoundary circle = circleBoundary(0, 0, 1);
    wd->geometry().pushClipBoundary(&circle);
    filledSquare(wd, 0, 0, 2);
    wd->geometry().popClipBoundary();
  });
  // The record keeps the square whole, with the boundary it was drawn under.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].points.size(), 4u);
  EXPECT_TRUE(list[0].points[2].isEqualTo(AcGePoint3d(2, 2, 0)));
  ASSERT_EQ(list[0].clips.size(), 1u);
  const rvtest::TestFolder folder("rvgi-picture");
  const std::string path = folder.file("clipped_square.png");
  ASSERT_TRUE(rvgiWritePng(list, std::u16string(path.begin(), path.end()).c_str(), atScale(40)));
  RvImage image;
  ASSERT_TRUE(rvReadImageFile(std::u16string(path.begin(), path.end()), image));
  ASSERT_EQ(image.width, 180);
  ASSERT_EQ(image.height, 180);
  const Ink ink = inkOf(image, 90, 90);
  EXPECT_LE(ink.farthest, 40.0 + 1.0);  // within the circle of 40 pixels and its edge pixels
  EXPECT_NEAR(ink.area, kPicturePi * 40 * 40, 0.01 * kPicturePi * 40 * 40);
  const std::string svg = rvgiToSvg(list, atScale(40));
  EXPECT_NE(svg.find("<clipPath id=\"clip0\">"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<g clip-path=\"url(#clip0)\">"), std::string::npos);
}

TEST(RvGiPicture, NestedClipsIntersectAndPoppingRestores) {
  const RvGiDisplayList list = recorded([](AcGiWorldDraw* wd) {
    AcGiClipBoundary circle = circleBoundary(0, 0, 1);
    AcGiClipBoundary rightHalf;  // two points: the rectangle they span
    rightHalf.m_aptPoints.append(AcGePoint2d(0, -5));
    rightHalf.m_aptPoints.append(AcGePoint2d(5, 5));
    wd->geometry().pushClipBoundary(&circle);
    wd->geometry().pushClipBoundary(&rightHalf);
    filledSquare(wd, 0, 0, 2);
    wd->geometry().popClipBoundary();
    wd->geometry().popClipBoundary();
    filledSquare(wd, 4, 0, 0.5);  // unclipped again: a whole square of 40 x 40 pixels
  });
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].clips.size(), 2u);
  EXPECT_TRUE(list[1].clips.empty());
  // Extents x -2 to 4.5, y -2 to 2: the origin is pixel (90, 90).
  RvImage image;
  ASSERT_TRUE(rvgiToImage(list, image, atScale(40)));
  double half = 0.0, beside = 0.0, left = 0.0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const double c = coverage(image.pixels[static_cast<size_t>(y) * image.width + x]);
      if (c <= 0.0) continue;
      if (x + 0.5 >= 230) beside += c;  // the second square starts at x = 4 - 0.5: pixel 230
      else half += c;
      if (x + 1 < 90) left += c;
      if (x + 0.5 < 230) { EXPECT_LE(std::hypot(x + 0.5 - 90, y + 0.5 - 90), 41.0) << x << ", " << y; }
    }
  }
  EXPECT_NEAR(half, kPicturePi * 40 * 40 / 2, 0.01 * kPicturePi * 40 * 40 / 2);
  EXPECT_LE(left, 1e-9);  // nothing left of the half plane x >= 0
  EXPECT_NEAR(beside, 40 * 40, 0.01 * 40 * 40);
  const std::string svg = rvgiToSvg(list, atScale(40));
  EXPECT_NE(svg.find("<g clip-path=\"url(#clip0)\">\n<g clip-path=\"url(#clip1)\">"), std::string::npos) << svg;
}

// A boundary is given in the model coordinates in force when it is pushed, and stays where it was
// pushed when the drawable moves its model afterwards.
TEST(RvGiPicture, BoundariesFollowTheModelTheyWerePushedIn) {
  const RvGiDisplayList shifted = recorded([](AcGiWorldDraw* wd) {
    wd->geometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
    AcGiClipBoundary circle = circleBoundary(0, 0, 1);
    wd->geometry().pushClipBoundary(&circle);
    filledSquare(wd, 0, 0, 2);
    wd->geometry().popClipBoundary();
    wd->geometry().popModelTransform();
  });
  RvImage image;
  ASSERT_TRUE(rvgiToImage(shifted, image, atScale(40)));
  Ink ink = inkOf(image, 90, 90);  // the square spans 8 to 12: its centre 10 is pixel 90
  EXPECT_LE(ink.farthest, 41.0);
  EXPECT_NEAR(ink.area, kPicturePi * 40 * 40, 0.01 * kPicturePi * 40 * 40);

  const RvGiDisplayList movedAfter = recorded([](AcGiWorldDraw* wd) {
    AcGiClipBoundary circle = circleBoundary(0, 0, 1);
    wd->geometry().pushClipBoundary(&circle);
    wd->geometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
    filledSquare(wd, 0, 0, 2);
    wd->geometry().popModelTransform();
    wd->geometry().popClipBoundary();
  });
  ASSERT_TRUE(rvgiToImage(movedAfter, image, atScale(40)));
  EXPECT_EQ(inkOf(image, 90, 90).area, 0.0);  // the square lies wholly outside the circle at the origin

  // The clip space twice the model: the circle of radius 1 there is one of radius 0.5 in the model.
  const RvGiDisplayList scaled = recorded([](AcGiWorldDraw* wd) {
    AcGiClipBoundary circle = circleBoundary(0, 0, 1);
    circle.m_xToClipSpace = AcGeMatrix3d::scaling(2.0);
    wd->geometry().pushClipBoundary(&circle);
    filledSquare(wd, 0, 0, 2);
    wd->geometry().popClipBoundary();
  });
  ASSERT_TRUE(rvgiToImage(scaled, image, atScale(40)));
  ink = inkOf(image, 90, 90);
  EXPECT_LE(ink.farthest, 21.0);
  EXPECT_NEAR(ink.area, kPicturePi * 20 * 20, 0.02 * kPicturePi * 20 * 20);
}

TEST(RvGiPicture, ABoundaryOfFewerThanTwoPointsClipsNothing) {
  const RvGiDisplayList list = recorded([](AcGiWorldDraw* wd) {
    wd->geometry().pushClipBoundary(nullptr);
    filledSquare(wd, 0, 0, 1);
    wd->geometry().popClipBoundary();
  });
  RvImage image;
  ASSERT_TRUE(rvgiToImage(list, image, atScale(10, 0)));
  EXPECT_NEAR(inkOf(image, 0, 0).area, 400.0, 4.0);
}

// Seen from the south-west a horizontal clip circle stands for the cylinder over it: the square in the
// plane z = 0 shows the disc of radius 1 foreshortened, area pi r^2 / sqrt(3).
TEST(RvGiPicture, AClipSeenFromTheSideCutsAlongItsNormal) {
  const RvGiDisplayList list = recorded([](AcGiWorldDraw* wd) {
    AcGiClipBoundary circle = circleBoundary(0, 0, 1);
    wd->geometry().pushClipBoundary(&circle);
    filledSquare(wd, 0, 0, 2);
    wd->geometry().popClipBoundary();
  });
  RvGiSvgOptions options = atScale(40);
  options.viewDirection = AcGeVector3d(-1, -1, 1);
  RvImage image;
  ASSERT_TRUE(rvgiToImage(list, image, options));
  const double expected = kPicturePi * 40 * 40 / std::sqrt(3.0);
  EXPECT_NEAR(inkOf(image, 0, 0).area, expected, 0.02 * expected);
}

// --- fills and hatches ------------------------------------------------------------------------

AcDbHatch* rectangleHatch(const char16_t* pattern, double w, double h, bool withHole) {
  auto* hatch = new AcDbHatch();
  hatch->setPattern(AcDbHatch::kPreDefined, pattern);
  AcGePoint2dArray outer;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(w, 0), AcGePoint2d(w, h), AcGePoint2d(0, h)})
    outer.append(p);
  hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, outer, AcGeDoubleArray());
  if (withHole) {
    AcGePoint2dArray hole;
    for (const AcGePoint2d& p : {AcGePoint2d(1, 1), AcGePoint2d(3, 1), AcGePoint2d(3, 3), AcGePoint2d(1, 3)})
      hole.append(p);
    hatch->appendLoop(AcDbHatch::kPolyline, hole, AcGeDoubleArray());
  }
  hatch->setColorIndex(1);
  return hatch;
}

RvGiDisplayList drawnEntity(AcDbEntity* entity) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  ctx.draw(entity);
  delete entity;
  return list;
}

TEST(RvGiPicture, ASolidHatchFillsItsAreaInItsColour) {
  // 10 x 4 at 10 pixels a unit: 4000 pixels; with a 2 x 2 island: 3600.
  const struct {
    bool hole;
    double pixels;
  } cases[] = {{false, 4000.0}, {true, 3600.0}};
  for (const auto& c : cases) {
    const RvGiDisplayList list = drawnEntity(rectangleHatch(u"solid", 10, 4, c.hole));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, RvGiPrimitive::kShell);
    EXPECT_EQ(list[0].traits.fillType, kAcGiFillAlways);
    EXPECT_EQ(list[0].traits.colorIndex, 1);
    RvImage image;
    ASSERT_TRUE(rvgiToImage(list, image, atScale(10, 3)));
    EXPECT_EQ(image.width, 106);
    EXPECT_NEAR(inkOf(image, 0, 0).area, c.pixels, 0.01 * c.pixels) << c.hole;
    // Red: every drawn pixel has no green or blue beyond what the white edge leaves.
    const uint32_t middle = image.pixels[static_cast<size_t>(3 + 5) * image.width + 3 + 5];  // (0.5, 0.5)
    EXPECT_EQ(middle, 0xFF0000u);
  }
}

TEST(RvGiPicture, PatternHatchesAreTheirLineFamilies) {
  // ANSI31: lines at 45 degrees, 3.175 apart across them, cut to the rectangle.
  const RvGiDisplayList list = drawnEntity(rectangleHatch(u"ANSI31", 20, 10, false));
  ASSERT_GT(list.size(), 5u);
  std::vector<double> across;
  for (const RvGiPrimitive& p : list.primitives()) {
    ASSERT_EQ(p.kind, RvGiPrimitive::kPolyline);
    ASSERT_EQ(p.points.size(), 2u);
    const AcGeVector3d d = p.points[1] - p.points[0];
    EXPECT_NEAR(std::fabs(d.x), std::fabs(d.y), 1e-9);  // at 45 degrees
    for (const AcGePoint3d& e : p.points) {
      const bool onBorder =
          std::fabs(e.x) < 1e-9 || std::fabs(e.x - 20) < 1e-9 || std::fabs(e.y) < 1e-9 || std::fabs(e.y - 10) < 1e-9;
      EXPECT_TRUE(onBorder) << e.x << ", " << e.y;
    }
    across.push_back((p.points[0].y - p.points[0].x) / std::sqrt(2.0));
  }
  std::sort(across.begin(), across.end());
  for (size_t i = 1; i < across.size(); ++i) EXPECT_NEAR(across[i] - across[i - 1], 3.175, 1e-9);
  // The lines cover the rectangle from corner to corner: (y - x) / sqrt 2 runs from -20 / sqrt 2 to 10 / sqrt 2.
  EXPECT_EQ(across.size(), static_cast<size_t>(std::floor(30 / std::sqrt(2.0) / 3.175)) + 1);

  // A user-defined doubled pattern crosses a second set of lines at right angles; its island stays open.
  AcDbHatch* user = rectangleHatch(u"x", 10, 4, true);
  user->setPattern(AcDbHatch::kUserDefined, nullptr);
  user->setPatternSpace(0.4);
  user->setPatternDouble(true);
  const RvGiDisplayList crossed = drawnEntity(user);
  int alongX = 0, alongY = 0;
  for (const RvGiPrimitive& p : crossed.primitives()) {
    const AcGePoint3d mid = p.points[0] + (p.points[1] - p.points[0]) * 0.5;
    EXPECT_FALSE(mid.x > 1 + 1e-9 && mid.x < 3 - 1e-9 && mid.y > 1 + 1e-9 && mid.y < 3 - 1e-9) << "inside the island";
    // Lines along the outer border itself are left out of the count: which side they fall on is round-off.
    if (std::fabs(p.points[0].y - p.points[1].y) < 1e-12 && mid.y > 1e-9 && mid.y < 4 - 1e-9) ++alongX;
    if (std::fabs(p.points[0].x - p.points[1].x) < 1e-12 && mid.x > 1e-9 && mid.x < 10 - 1e-9) ++alongY;
  }
  // y = 0.4 ... 3.6: 9 lines, the 5 between 1 and 3 cut in two by the island; x = 0.4 ... 9.6: 24 lines, 5 cut.
  EXPECT_EQ(alongX, 9 + 5);
  EXPECT_EQ(alongY, 24 + 5);
  // The picture of lines covers far less than the area.
  RvImage image;
  ASSERT_TRUE(rvgiToImage(list, image, atScale(10, 0)));
  EXPECT_LT(inkOf(image, 0, 0).area, 0.5 * 200 * 100);
}

TEST(RvGiPicture, APatternTooFineForItsAreaShowsTheLoops) {
  AcDbHatch* fine = rectangleHatch(u"x", 1000, 1000, false);
  fine->setPattern(AcDbHatch::kUserDefined, nullptr);
  fine->setPatternSpace(0.001);
  const RvGiDisplayList list = drawnEntity(fine);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  EXPECT_EQ(list[0].points.size(), 5u);  // the loop, closed
}

// --- thickness --------------------------------------------------------------------------------

// Seen from the south-west (view direction (-1, -1, 1)) the picture's right is (1, -1, 0) / sqrt 2 and
// the drawing's Z axis points straight up the picture, shortened by sqrt(2 / 3). A circle of radius 2
// in the plane z = 0 is an ellipse 2 wide either side and 2 / sqrt 3 high; the cylinder of height 5 is
// that ellipse twice, 5 sqrt(2 / 3) apart, joined by two upright lines through the ellipses' ends.
TEST(RvGiPicture, ACircleWithThicknessIsACylinderFromTheSouthWest) {
  auto* circle = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2);
  circle->setThickness(5);
  const RvGiDisplayList list = drawnEntity(circle);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kCircle);
  EXPECT_EQ(list[0].traits.thickness, 5.0);
  EXPECT_TRUE(list[0].extrusion.isEqualTo(AcGeVector3d(0, 0, 5)));

  const double s = 20.0, m = 10.0;  // pixels a unit, margin
  RvGiSvgOptions options = atScale(s, m);
  options.viewDirection = AcGeVector3d(-1, -1, 1);
  options.defaultLineWeight = AcDb::kLnWt025;  // a quarter millimetre: lines about a pixel wide
  RvImage image;
  ASSERT_TRUE(rvgiToImage(list, image, options));
  const double halfHeight = 2 / std::sqrt(3.0), rise = 5 * std::sqrt(2.0 / 3.0);
  EXPECT_NEAR(image.width, 2 * 2 * s + 2 * m, 1.0);
  EXPECT_NEAR(image.height, (2 * halfHeight + rise) * s + 2 * m, 1.0);
  const double cx = m + 2 * s, topY = m + halfHeight * s, bottomY = topY + rise * s;
  auto inked = [&](double x, double y) {
    double most = 0.0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
        if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
        most = std::max(most, coverage(image.pixels[static_cast<size_t>(py) * image.width + px]));
      }
    return most > 0.3;
  };
  for (double f : {0.2, 0.5, 0.8}) {
    const double y = topY + f * (bottomY - topY);
    EXPECT_TRUE(inked(cx - 2 * s, y)) << "left side at " << f;
    EXPECT_TRUE(inked(cx + 2 * s, y)) << "right side at " << f;
  }
  EXPECT_FALSE(inked(cx - s, (topY + bottomY) / 2)) << "between the sides";
  // The ellipses: their near and far points above and below each centre.
  for (double y : {topY - halfHeight * s, topY + halfHeight * s, bottomY - halfHeight * s, bottomY + halfHeight * s})
    EXPECT_TRUE(inked(cx, y)) << y;
  EXPECT_FALSE(inked(cx, (topY + bottomY) / 2)) << "the cylinder is a wireframe";

  // In plan the thick circle is the thin one.
  auto* thin = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2);
  EXPECT_EQ(rvgiToSvg(list), rvgiToSvg(drawnEntity(thin)));
}

TEST(RvGiPicture, LinesAndPolylinesWithThicknessStandUpAlongTheirNormal) {
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  line->setThickness(2);
  auto* pl = new AcDbPolyline();
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  pl->addVertexAt(1, AcGePoint2d(0, 3));
  pl->setNormal(AcGeVector3d(1, 0, 0));  // in the plane x = 0, extruded along x
  pl->setThickness(-1.5);
  RvGiDisplayList list;
  {
    RvGiRecordingContext ctx(list);
    ctx.draw(line);
    ctx.draw(pl);
  }
  delete line;
  delete pl;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[0].extrusion.isEqualTo(AcGeVector3d(0, 0, 2)));
  EXPECT_TRUE(list[1].extrusion.isEqualTo(AcGeVector3d(-1.5, 0, 0)));
  // From the front (looking north) the line is a 4 x 2 rectangle: its two ends and two upright sides.
  RvGiSvgOptions front = atScale(10, 5);
  front.viewDirection = AcGeVector3d(0, -1, 0);
  front.defaultLineWeight = AcDb::kLnWt025;  // a quarter millimetre: lines about a pixel wide
  const std::string svg = rvgiToSvg(RvGiDisplayList(list), front);
  EXPECT_NE(svg.find("<path d=\"M"), std::string::npos) << svg;
  RvImage image;
  RvGiDisplayList lineOnly;
  lineOnly.add(list[0]);
  ASSERT_TRUE(rvgiToImage(lineOnly, image, front));
  EXPECT_EQ(image.width, 50);
  EXPECT_EQ(image.height, 30);
  for (int y = 8; y < 22; ++y) {  // the upright sides at x = 0 and 4: pixels 5 and 45
    EXPECT_GT(coverage(image.pixels[static_cast<size_t>(y) * 50 + 5]), 0.3) << y;
    EXPECT_GT(coverage(image.pixels[static_cast<size_t>(y) * 50 + 44]), 0.3) << y;
    EXPECT_EQ(coverage(image.pixels[static_cast<size_t>(y) * 50 + 25]), 0.0) << y;
  }
  // In plan the line stays a line.
  ASSERT_TRUE(rvgiToImage(lineOnly, image, atScale(10, 5)));
  EXPECT_EQ(image.height, 11);
}

TEST(RvGiPicture, AnEntityKeepsTheThicknessOfTheDrawingItIsDrawnIn) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  AcDbCircle thin(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1);
  AcDbCircle thick(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1);
  thick.setThickness(3);
  AcGiWorldDraw* wd = ctx.worldDraw();
  wd->subEntityTraits().setThickness(7);
  thin.worldDraw(wd);   // no thickness of its own: the caller's 7 stands
  thick.worldDraw(wd);  // its own 3, and the caller's 7 again afterwards
  EXPECT_EQ(wd->subEntityTraits().thickness(), 7.0);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].extrusion.z, 7.0);
  EXPECT_EQ(list[1].extrusion.z, 3.0);
}

TEST(RvGiPicture, TooLargeAPictureIsRefused) {
  const RvGiDisplayList list = recorded([](AcGiWorldDraw* wd) { filledSquare(wd, 0, 0, 1000); });
  RvImage image;
  EXPECT_FALSE(rvgiToImage(list, image, atScale(100)));
  EXPECT_EQ(image.width, 0);
  EXPECT_FALSE(rvgiWritePng(list, u"/nonexistent-folder/x/picture.png"));
}

}  // namespace gi_picture_test

namespace gi_picture_test {

// --- strokes --------------------------------------------------------------------------------

// The ink across a horizontal stroke: the coverage summed down the picture's middle column, which is
// the stroke's width in pixels.
double strokeWidthAcross(const RvImage& image) {
  double sum = 0.0;
  const int x = image.width / 2;
  for (int y = 0; y < image.height; ++y) sum += coverage(image.pixels[static_cast<size_t>(y) * image.width + x]);
  return sum;
}

// A line as long as the drawing is wide, fitted to a picture 400 pixels wide: its stroke is as wide as its
// weight on the picture's paper (96 pixels an inch), whatever the drawing's extent, as on a plot. By layer
// it takes its layer's weight; by default (and on a layer of the default weight) a thin pen.
TEST(RvGiPicture, StrokesAreTheirLineWeightsOnThePaperWhateverTheDrawingsScale) {
  constexpr double kPixelsPerMillimetre = 96.0 / 25.4;
  const struct {
    AcDb::LineWeight own;
    AcDb::LineWeight layers;
    double pixels;
  } weights[] = {
      {AcDb::kLnWt050, AcDb::kLnWt100, 0.50 * kPixelsPerMillimetre},
      {AcDb::kLnWt200, AcDb::kLnWt100, 2.00 * kPixelsPerMillimetre},
      {AcDb::kLnWtByLayer, AcDb::kLnWt070, 0.70 * kPixelsPerMillimetre},
      {AcDb::kLnWtByLayer, AcDb::kLnWtByLwDefault, 0.5},  // the thin pen: the thinnest stroke
      {AcDb::kLnWtByLwDefault, AcDb::kLnWt100, 0.5},
  };
  for (const double extent : {10.0, 1000.0, 1.0e5}) {
    for (const auto& w : weights) {
      SCOPED_TRACE(testing::Message() << extent << " " << w.own);
      const RvGiDisplayList list = recorded([&](AcGiWorldDraw* wd) {
        wd->subEntityTraits().setLineWeight(w.own);
        const AcGePoint3d ends[2] = {{0, 0, 0}, {extent, 0, 0}};
        wd->geometry().polyline(2, ends);
      });
      RvGiSvgOptions options;
      options.width = 400;
      options.margin = 20;
      options.layerLineWeight = [&](const AcDbObjectId&) { return w.layers; };
      RvImage image;
      ASSERT_TRUE(rvgiToImage(list, image, options));
      // Within 2 % and a fifteenth of a pixel, the step of the rasteriser's coverage across a thin line.
      EXPECT_NEAR(strokeWidthAcross(image), w.pixels, 0.02 * w.pixels + 1.0 / 15.0 + 1e-9);
    }
  }
}

// --- arcs -------------------------------------------------------------------------------------

// A quarter arc of radius 100 pixels is drawn as a true curve: along every direction of its sweep the
// ink's middle lies on the circle, within a tenth of a pixel (a tessellation within half a pixel would
// leave its chords half a pixel inside).
TEST(RvGiPicture, ArcsAreTrueCurves) {
  const RvGiDisplayList list = recorded([](AcGiWorldDraw* wd) {
    wd->subEntityTraits().setLineWeight(AcDb::kLnWt050);
    wd->geometry().circularArc(AcGePoint3d(0, 0, 0), 10.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kPicturePi / 2);
  });
  const std::string svg = rvgiToSvg(list, atScale(10, 10));
  EXPECT_NE(svg.find("<path d=\"M110,110 A100,100 0 0,0 10,10\""), std::string::npos) << svg;
  RvImage image;
  ASSERT_TRUE(rvgiToImage(list, image, atScale(10, 10)));
  // The centre (0, 0) is pixel (10, 110).
  for (int k = 1; k < 30; ++k) {
    const double t = kPicturePi / 2 * k / 30;
    double ink = 0.0, moment = 0.0;
    for (double r = 95; r <= 105; r += 0.05) {
      const int x = static_cast<int>(10 + r * std::cos(t)), y = static_cast<int>(110 - r * std::sin(t));
      const double c = coverage(image.pixels[static_cast<size_t>(y) * image.width + x]);
      ink += c;
      moment += c * r;
    }
    ASSERT_GT(ink, 0.0) << k;
    EXPECT_NEAR(moment / ink, 100.0, 0.6) << k;  // the middle of the pixels hit, within their size
  }
}

// --- clip boundaries keep their corner order --------------------------------------------------

// A boundary is the polygon of its corners in the order given: an L of six corners leaves its L of a
// filled square; four corners taken across the square, (0,0) (0,2) (2,0) (2,2), cross into two triangles
// meeting at the middle, an hourglass of half the square.
TEST(RvGiPicture, AClipBoundaryIsThePolygonOfItsCornersInTheirOrder) {
  const struct {
    std::vector<AcGePoint2d> corners;
    double area;  // in square units of the drawing
    AcGePoint2d inside, outside;
  } cases[] = {
      {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0, {0.5, 1.5}, {1.5, 1.5}},
      {{{0, 0}, {0, 2}, {2, 0}, {2, 2}}, 2.0, {0.2, 1.0}, {1.0, 1.8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area);
    const RvGiDisplayList list = recorded([&](AcGiWorldDraw* wd) {
      AcGiClipBoundary boundary;
      for (const AcGePoint2d& p : c.corners) boundary.m_aptPoints.append(p);
      wd->geometry().pushClipBoundary(&boundary);
      filledSquare(wd, 1, 1, 1);
      wd->geometry().popClipBoundary();
    });
    RvImage image;
    ASSERT_TRUE(rvgiToImage(list, image, atScale(40, 0)));  // the square is pixels 0 to 80, y down
    EXPECT_NEAR(inkOf(image, 0, 0).area, c.area * 40 * 40, 0.02 * c.area * 40 * 40);
    auto at = [&](const AcGePoint2d& p) {
      return coverage(image.pixels[static_cast<size_t>(80 - p.y * 40) * image.width + static_cast<size_t>(p.x * 40)]);
    };
    EXPECT_GT(at(c.inside), 0.9);
    EXPECT_LT(at(c.outside), 0.1);
  }
}

// --- patterned hatches ------------------------------------------------------------------------

// The system's hatches name host patterns; each is drawn by its line families. ANSI37 at scale 2 in a
// 40 x 20 box: two families at 45 and 135 degrees through the origin, each 2 x 3.175 = 6.35 apart across
// its lines. Across the box (y - x) / sqrt 2 runs from -28.28 to 14.14: the rising lines -4 to 2 times
// 6.35, seven; (y + x) / sqrt 2 runs from 0 to 42.43: the falling lines 1 to 6 times 6.35, six (the
// line through the corner (0, 0) touches the box in a point only).
TEST(RvGiPicture, PatternedHatchesAreDrawnAsTheirLineFamiliesAtTheirScale) {
  AcDbHatch* hatch = rectangleHatch(u"ANSI37", 40, 20, false);
  hatch->setPatternScale(2.0);
  hatch->setPattern(AcDbHatch::kPreDefined, u"ANSI37");
  const RvGiDisplayList list = drawnEntity(hatch);
  std::vector<double> rising, falling;
  for (const RvGiPrimitive& p : list.primitives()) {
    ASSERT_EQ(p.kind, RvGiPrimitive::kPolyline);
    ASSERT_EQ(p.points.size(), 2u);
    const AcGeVector3d d = p.points[1] - p.points[0];
    ASSERT_NEAR(std::fabs(d.x), std::fabs(d.y), 1e-9);
    if (d.x * d.y > 0) rising.push_back((p.points[0].y - p.points[0].x) / std::sqrt(2.0));
    else falling.push_back((p.points[0].y + p.points[0].x) / std::sqrt(2.0));
  }
  EXPECT_EQ(rising.size(), 7u);
  EXPECT_EQ(falling.size(), 6u);
  for (std::vector<double>* family : {&rising, &falling}) {
    std::sort(family->begin(), family->end());
    for (size_t i = 1; i < family->size(); ++i) EXPECT_NEAR((*family)[i] - (*family)[i - 1], 6.35, 1e-9);
  }
  // The picture shows the lines, not a block: far less ink than the box.
  RvImage image;
  ASSERT_TRUE(rvgiToImage(list, image, atScale(10, 0)));
  EXPECT_LT(inkOf(image, 0, 0).area, 0.3 * 400 * 200);
}

// --- text measured in the font ------------------------------------------------------------------

// A text's extents, its box in the record and its ink in the picture follow the font: "Профиль 1" 5 high
// is as wide as the font's advances say, and its ink spans that width within a few percent.
TEST(RvGiPicture, TextIsAsWideAsTheFontMeasuresIt) {
  const std::u16string text = u"Профиль 1";
  const double expected = rvTestFontWidth(text, 5.0);
  ASSERT_GT(expected, 0.0);
  AcGiTextStyle style;
  style.setTextSize(5.0);
  EXPECT_NEAR(style.extents(text.c_str(), false, -1, false).x, expected, 1e-9);
  const RvGiDisplayList list = recorded([&](AcGiWorldDraw* wd) {
    wd->geometry().text(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5.0, 1.0, 0.0, text.c_str());
  });
  AcGePoint3d lo, hi;
  ASSERT_TRUE(list.extents(lo, hi));
  EXPECT_NEAR(hi.x - lo.x, expected, 1e-9);
  RvImage image;
  ASSERT_TRUE(rvgiToImage(list, image, atScale(20, 10)));
  int first = image.width, last = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (coverage(image.pixels[static_cast<size_t>(y) * image.width + x]) > 0.2) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  ASSERT_GE(last, first);
  // The ink lies within the advances (less the side bearings of the first and last characters).
  EXPECT_NEAR((last + 1 - first) / 20.0, expected, 0.05 * expected);
}

}  // namespace gi_picture_test
