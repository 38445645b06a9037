#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "gisvg.h"
#include "rvtestfolder.h"
#include "rvtestfont.h"
#include "rvtext.h"

namespace gi_svg_test {
constexpr double kSvgPi = 3.14159265358979323846;

struct PaletteCase {
  Adesk::UInt16 index;
  int r, g, b;
};

TEST(RvGiPalette, StandardColours) {
  // The host's standard palette: the seven named colours, two greys, the hue groups of ten shades
  // (pure hue, half way to white, then darker pairs) and six greys at the end.
  const PaletteCase cases[] = {
      {1, 255, 0, 0},      {2, 255, 255, 0},   {3, 0, 255, 0},       {4, 0, 255, 255},     {5, 0, 0, 255},
      {6, 255, 0, 255},    {7, 255, 255, 255}, {8, 128, 128, 128},   {9, 192, 192, 192},   {10, 255, 0, 0},
      {11, 255, 127, 127}, {12, 165, 0, 0},    {13, 165, 82, 82},    {14, 127, 0, 0},      {16, 76, 0, 0},
      {19, 38, 19, 19},    {20, 255, 63, 0},   {21, 255, 159, 127},  {30, 255, 127, 0},    {40, 255, 191, 0},
      {50, 255, 255, 0},   {90, 0, 255, 0},    {130, 0, 255, 255},   {170, 0, 0, 255},     {210, 255, 0, 255},
      {250, 51, 51, 51},   {251, 80, 80, 80},  {254, 190, 190, 190}, {255, 255, 255, 255},
  };
  for (const auto& c : cases) {
    Adesk::UInt8 r = 0, g = 0, b = 0;
    ASSERT_TRUE(rvgiPaletteRgb(c.index, r, g, b)) << c.index;
    EXPECT_EQ(r, c.r) << c.index;
    EXPECT_EQ(g, c.g) << c.index;
    EXPECT_EQ(b, c.b) << c.index;
  }
  Adesk::UInt8 r, g, b;
  EXPECT_FALSE(rvgiPaletteRgb(0, r, g, b));    // by block
  EXPECT_FALSE(rvgiPaletteRgb(256, r, g, b));  // by layer
}

// A line of 100 along X in red, a filled blue circle above it touching y = 50, and a label 4 high running
// up from (60, 0) that stays within those extents.
constexpr char16_t kSvgSampleLabel[] = u"Ось <1> & «Б»";
constexpr double kSvgSampleLabelHeight = 4.0;

RvGiDisplayList sampleDrawing() {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  AcGiWorldDraw* wd = ctx.worldDraw();
  const AcGePoint3d pts[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)};
  wd->subEntityTraits().setColor(1);
  wd->subEntityTraits().setLineWeight(AcDb::kLnWt100);
  wd->geometry().polyline(2, pts);
  wd->subEntityTraits().setColor(5);
  wd->subEntityTraits().setFillType(kAcGiFillAlways);
  wd->geometry().circle(AcGePoint3d(50, 25, 0), 25.0, AcGeVector3d::kZAxis);
  wd->subEntityTraits().setTrueColor(AcCmEntityColor(10, 20, 30));
  wd->geometry().text(AcGePoint3d(60, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 1, 0), kSvgSampleLabelHeight, 1.0,
                      0.0, kSvgSampleLabel);
  return list;
}

TEST(RvGiSvg, PictureIsFittedToTheExtents) {
  RvGiSvgOptions options;
  options.width = 220;
  options.margin = 10;
  ASSERT_LT(rvTestFontWidth(kSvgSampleLabel, kSvgSampleLabelHeight), 50.0);  // the label fits
  const std::string svg = rvgiToSvg(sampleDrawing(), options);
  // Extents 100 x 50 in 200 pixels: 2 pixels a unit, picture 220 x 120, y pointing down.
  EXPECT_NE(svg.find("width=\"220\" height=\"120\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("points=\"10,110 210,110\""), std::string::npos) << svg;
  // The filled circle is a disc: filled, not outlined, so that it covers its area and no more.
  EXPECT_NE(svg.find("<circle cx=\"110\" cy=\"60\" r=\"50\" stroke=\"none\" fill=\"#0000ff\""), std::string::npos)
      << svg;
}

TEST(RvGiSvg, ColoursWeightsAndText) {
  RvGiSvgOptions options;
  options.width = 220;
  options.margin = 10;
  const std::string svg = rvgiToSvg(sampleDrawing(), options);
  // Red line 1.00 mm wide at 96 dots an inch: 3.78 pixels.
  EXPECT_NE(svg.find("stroke=\"#ff0000\" stroke-width=\"3.78\" fill=\"none\""), std::string::npos) << svg;
  // The text: true colour, turned to run up the page, 4 units high (8 pixels of capitals: the font size
  // is 8 over the font's capital height), as long as the font's advances.
  EXPECT_NE(svg.find("rotate(-90)"), std::string::npos) << svg;
  EXPECT_NE(svg.find("fill=\"#0a141e\""), std::string::npos);
  const size_t size = svg.find("font-size=\"");
  ASSERT_NE(size, std::string::npos) << svg;
  EXPECT_NEAR(std::stod(svg.substr(size + 11)), 8.0 / rvTestFontCapHeight(), 1e-3) << svg;
  const size_t length = svg.find("textLength=\"");
  ASSERT_NE(length, std::string::npos) << svg;
  EXPECT_NEAR(std::stod(svg.substr(length + 12)), 2.0 * rvTestFontWidth(kSvgSampleLabel, kSvgSampleLabelHeight), 1e-3)
      << svg;
  EXPECT_NE(svg.find(">Ось &lt;1&gt; &amp; «Б»</text>"), std::string::npos) << svg;
}

TEST(RvGiSvg, ByLayerColourComesFromTheLayer) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  const AcGePoint3d pts[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)};
  ctx.worldDraw()->geometry().polyline(2, pts);  // by layer, the default
  RvGiSvgOptions options;
  EXPECT_NE(rvgiToSvg(list, options).find("stroke=\"#000000\""), std::string::npos);
  options.layerColor = [](const AcDbObjectId&) {
    AcCmEntityColor c;
    c.setColorIndex(3);
    return c;
  };
  EXPECT_NE(rvgiToSvg(list, options).find("stroke=\"#00ff00\""), std::string::npos);
}

TEST(RvGiSvg, ArcsAndEmptyDrawings) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  ctx.worldDraw()->geometry().circularArc(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                                          kSvgPi / 2);
  AcGePoint3d lo, hi;
  ASSERT_TRUE(list.extents(lo, hi));
  EXPECT_NEAR(lo.x, 0.0, 1e-12);
  EXPECT_NEAR(hi.y, 1.0, 1e-12);
  RvGiSvgOptions options;
  options.width = 102;
  options.margin = 1;
  const std::string svg = rvgiToSvg(list, options);
  // A true arc of radius 100 pixels about (1, 101) from (1, 0) at pixel (101, 101) to (0, 1) at (1, 1):
  // counter-clockwise in the plan, so counter-clockwise as seen (sweep flag 0), less than half a turn.
  EXPECT_NE(svg.find("<path d=\"M101,101 A100,100 0 0,0 1,1\""), std::string::npos) << svg;
  const std::string empty = rvgiToSvg(RvGiDisplayList());
  EXPECT_NE(empty.find("<svg"), std::string::npos);
  EXPECT_NE(empty.find("</svg>"), std::string::npos);
}

// Width and height from a PNG file's header chunk.
bool pngSize(const std::string& path, unsigned& width, unsigned& height) {
  std::ifstream f(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return false;
  auto be32 = [&](size_t at) {
    return (unsigned(static_cast<unsigned char>(bytes[at])) << 24) |
           (unsigned(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (unsigned(static_cast<unsigned char>(bytes[at + 2])) << 8) |
           unsigned(static_cast<unsigned char>(bytes[at + 3]));
  };
  width = be32(16);
  height = be32(20);
  return true;
}

TEST(RvGiSvg, ABrowserGradeRendererAcceptsThePicture) {
  if (std::system("command -v rsvg-convert > /dev/null 2>&1") != 0) GTEST_SKIP() << "rsvg-convert not installed";
  RvGiSvgOptions options;
  options.width = 220;
  options.margin = 10;
  // Named for this process: both host families' test programs run this test at the same time.
  const rvtest::TestFolder ownFolder("rvgi-sample");
  const std::string stem = ownFolder.file("rvgi_sample");
  const std::string svgPath = stem + ".svg", pngPath = stem + ".png";
  std::u16string widePath(svgPath.begin(), svgPath.end());
  ASSERT_TRUE(rvgiWriteSvg(sampleDrawing(), widePath.c_str(), options));
  std::remove(pngPath.c_str());
  const std::string cmd = "rsvg-convert -o '" + pngPath + "' '" + svgPath + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  unsigned w = 0, h = 0;
  const bool read = pngSize(pngPath, w, h);
  std::remove(svgPath.c_str());
  std::remove(pngPath.c_str());
  ASSERT_TRUE(read);
  EXPECT_EQ(w, 220u);
  EXPECT_EQ(h, 120u);
}

TEST(RvGiSvg, WritingToAnImpossiblePathFails) {
  EXPECT_FALSE(rvgiWriteSvg(sampleDrawing(), u"/nonexistent-folder/x/picture.svg"));
  EXPECT_FALSE(rvgiWriteSvg(sampleDrawing(), nullptr));
}
}  // namespace gi_svg_test

namespace gi_svg_test {
TEST(RvGiSvg, ControlCodesOfTextAreShownAsTheirCharacters) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  AcGiWorldGeometry& g = ctx.worldDraw()->geometry();
  AcGiTextStyle style;
  g.text(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, u"45%%d %%c10 %%p0.5 %%u100%%%", -1, false,
         style);
  g.text(AcGePoint3d(0, 5, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, u"%%d raw", -1, true, style);
  g.text(AcGePoint3d(0, 9, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, u"%%065 and 5%%", -1, false, style);
  EXPECT_EQ(list[0].text, u"45%%d %%c10 %%p0.5 %%u100%%%");  // the record keeps the text as drawn
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find(">45° ⌀10 ±0.5 100%</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">%%d raw</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">A and 5%%</text>"), std::string::npos) << svg;
}

// The spans of a text between its tabs as the picture has them: the x of each <text> element's
// translation and its text, in order.
std::vector<std::pair<double, std::string>> svgTextSpans(const std::string& svg) {
  std::vector<std::pair<double, std::string>> spans;
  for (size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
    const size_t translate = svg.find("translate(", at);
    const size_t open = svg.find('>', at) + 1;
    spans.emplace_back(std::stod(svg.substr(translate + 10)), svg.substr(open, svg.find("</text>", open) - open));
  }
  return spans;
}

// A tab is white space up to the next tab stop, every four text heights from the text's start; two tabs
// go on two stops, and a span longer than a stop goes on to the stop after it. No tab is drawn as a
// character. At 2 pixels a unit, 4 high: stops every 32 pixels from x = 10.
TEST(RvGiSvg, TabsAreWhiteSpaceToTheNextTabStop) {
  constexpr double kHeight = 4.0, kStop = 4.0 * kHeight;
  const struct {
    const char16_t* text;
    std::vector<std::pair<double, std::u16string>> spans;  // each span's start in units from the text's
  } cases[] = {
      {u"1\t\tМощность", {{0, u"1"}, {2 * kStop, u"Мощность"}}},
      {u"P-300\tK-149.44", {{0, u"P-300"}, {kStop, u"K-149.44"}}},
      {u"Мощность:\tX",
       {{0, u"Мощность:"}, {(std::floor(rvTestFontWidth(u"Мощность:", kHeight) / kStop) + 1) * kStop, u"X"}}},
  };
  ASSERT_LT(rvTestFontWidth(u"P-300", kHeight), kStop);
  ASSERT_GT(rvTestFontWidth(u"Мощность:", kHeight), kStop);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(rv::toUtf8(c.text)));
    RvGiDisplayList list;
    RvGiRecordingContext ctx(list);
    const AcGePoint3d pts[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)};
    ctx.worldDraw()->geometry().polyline(2, pts);
    ctx.worldDraw()->geometry().text(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kHeight, 1.0,
                                     0.0, c.text);
    RvGiSvgOptions options;
    options.width = 220;
    options.margin = 10;
    const std::string svg = rvgiToSvg(list, options);
    EXPECT_EQ(svg.find('\t'), std::string::npos) << svg;
    const std::vector<std::pair<double, std::string>> spans = svgTextSpans(svg);
    ASSERT_EQ(spans.size(), c.spans.size()) << svg;
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_NEAR(spans[i].first, 10 + 2 * c.spans[i].first, 1e-3) << svg;
      EXPECT_EQ(spans[i].second, rv::toUtf8(c.spans[i].second));
    }
  }
}
}  // namespace gi_svg_test

#include "dbmain.h"

namespace gi_svg_test {
TEST(RvGiSvg, LineTypesBecomeDashPatternsAtTheirScale) {
  AcDbDatabase db;
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  AcGiWorldDraw* wd = ctx.worldDraw();
  const AcGePoint3d pts[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)};
  wd->subEntityTraits().setLineType(db.continuousLinetype());
  wd->subEntityTraits().setLineTypeScale(2.0);
  wd->geometry().polyline(2, pts);
  RvGiSvgOptions options;
  options.width = 110;
  options.margin = 5;  // one pixel a unit
  options.lineTypePattern = [](const AcDbObjectId&, const AcDbObjectId&) {
    return std::vector<double>{5.0, -2.5, 0.0, -2.5};
  };
  const std::string svg = rvgiToSvg(list, options);
  EXPECT_NE(svg.find("stroke-dasharray=\"10 5 0.5 5\""), std::string::npos) << svg;
  options.lineTypePattern = [](const AcDbObjectId&, const AcDbObjectId&) { return std::vector<double>{}; };
  EXPECT_EQ(rvgiToSvg(list, options).find("stroke-dasharray"), std::string::npos);
}
}  // namespace gi_svg_test
