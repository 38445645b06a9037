// The picture of a profile in a view: curves, arrows and the fill and cut areas against a second profile,
// written by the graphics recorder's SVG writer.
#include <climits>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "ProfileDrawTestSupport.h"
#include "RvDbProfile.h"
#include "RvRsProfilePVI.h"
#include "gisvg.h"

namespace {

using rvpfdrawtest::componentColour;
using rvpfdrawtest::primitivesOfColour;
using Style = RvDbProfileStyle;

class ProfileDrawPictureTest : public rvpfdrawtest::ProfileDrawFixture {};

std::string profileDrawSvgColour(Adesk::UInt16 index) {
  Adesk::UInt8 r = 0, g = 0, b = 0;
  EXPECT_TRUE(rvgiPaletteRgb(index, r, g, b));
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
  return text;
}

size_t profileDrawCountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A profile with a circular, a parabolic and an asymmetric curve over a level second profile: the
// picture holds the curves, an arrow on every tangent and filled areas of both kinds.
TEST_F(ProfileDrawPictureTest, PictureShowsCurvesArrowsAndBothHatches) {
  const AcDbObjectId style = addDrawStyle(
      {Style::kTangent, Style::kCurve, Style::kParabola, Style::kArrow, Style::kAreaFill, Style::kAreaCut});
  const AcDbObjectId view = addDrawView(0, 0, 300, 50);
  const AcDbObjectId other = addDrawProfile({{0, 14}, {300, 14}}, style, {view});
  const AcDbObjectId profile = addDrawProfile({{0, 10}, {60, 20}, {120, 10}, {180, 20}, {240, 10}, {300, 15}}, style,
                                              {view}, [&](RvDbProfile& p) {
                                                ASSERT_TRUE(p.pviAt(1)->setCurveCircular(1, 100, 0));
                                                ASSERT_TRUE(p.pviAt(2)->setCurveParabolic(0, 20, 0));
                                                ASSERT_TRUE(p.pviAt(3)->setCurveAsymmetric(0, 10, 20, 0));
                                                p.setProfileOtherId(other);
                                              });
  const RvGiDisplayList list = drawProfile(profile);
  const std::string svg = rvgiToSvg(list);
  ASSERT_FALSE(svg.empty());
  const std::string stroke = " stroke=\"";
  EXPECT_GT(profileDrawCountOf(svg, stroke + profileDrawSvgColour(componentColour(Style::kCurve)) + "\""), 0u);
  // Two parabolic curves, each drawn in several strokes.
  EXPECT_GT(profileDrawCountOf(svg, stroke + profileDrawSvgColour(componentColour(Style::kParabola)) + "\""), 2u);
  // Five tangents, an arrow of three strokes on each.
  EXPECT_EQ(profileDrawCountOf(svg, stroke + profileDrawSvgColour(componentColour(Style::kArrow)) + "\""), 15u);
  for (const int area : {Style::kAreaFill, Style::kAreaCut}) {
    const std::string colour = profileDrawSvgColour(componentColour(area));
    EXPECT_GT(profileDrawCountOf(svg, "<polygon"), 0u);
    // Filled areas are filled, not outlined.
    EXPECT_GT(profileDrawCountOf(svg, "stroke=\"none\" fill=\"" + colour + "\""), 0u) << area;
  }
  // The hatches are the areas' only filled primitives and carry the areas' marker.
  for (const int area : {Style::kAreaFill, Style::kAreaCut})
    for (const RvGiPrimitive* hatch : primitivesOfColour(list, componentColour(area))) {
      EXPECT_EQ(hatch->kind, RvGiPrimitive::kPolygon);
      EXPECT_EQ(hatch->traits.fillType, kAcGiFillAlways);
      EXPECT_EQ(hatch->traits.selectionMarker, INT_MIN);
    }
}

// While dragging the areas are left out; otherwise they are drawn.
TEST_F(ProfileDrawPictureTest, AreasAreLeftOutWhileDragging) {
  const AcDbObjectId style = addDrawStyle({Style::kAreaFill, Style::kAreaCut});
  const AcDbObjectId view = addDrawView(0, 0, 300, 50);
  const AcDbObjectId other = addDrawProfile({{0, 12}, {300, 12}}, style, {view});
  const AcDbObjectId profile = addDrawProfile({{0, 10}, {100, 20}, {200, 10}, {300, 20}}, style, {view},
                                              [&](RvDbProfile& p) { p.setProfileOtherId(other); });
  EXPECT_TRUE(drawProfile(profile, true).primitives().empty());
  const RvGiDisplayList still = drawProfile(profile, false);
  EXPECT_FALSE(primitivesOfColour(still, componentColour(Style::kAreaFill)).empty());
  EXPECT_FALSE(primitivesOfColour(still, componentColour(Style::kAreaCut)).empty());
}

}  // namespace
