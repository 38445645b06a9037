// The slope's hachure computation against hand-worked stations: build method 1 along the band between
// the crest (0,0)-(25,0) and the toe 10 below, at a step of 2. Stations lie every 2 along the crest from
// its start; each one's ray towards the straight middle line y = -5 meets the toe straight below it. The
// first station of an open crest is dropped, so pair 0 is at x = 2.
#include <gtest/gtest.h>

#include <cmath>

#include "../TopoplanTestSupport.h"
#include "SlopeTestSupport.h"

namespace {

using namespace rvtctest;
using namespace rvtcslopetest;

constexpr double kShadeTol = 1e-9;

class SlopeShade : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  WorkingDrawing drawing;
};

void expectHachures(const std::vector<AcGeLineSeg3d>& segments, const std::vector<Hachure>& expected) {
  const std::vector<Hachure> got = hachuresOf(segments);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, kShadeTol) << i;
    EXPECT_NEAR(got[i].y, expected[i].y, kShadeTol) << i;
    EXPECT_NEAR(got[i].length, expected[i].length, kShadeTol) << i;
  }
}

// Hachures from the crest every `every` starting at `from`, up to `to`, of the length.
std::vector<Hachure> everyFrom(double from, double to, double every, double length) {
  std::vector<Hachure> out;
  for (double x = from; x <= to + 1e-9; x += every) out.push_back({x, 0.0, length});
  return out;
}

// Type 0: short hachures of the short length 1.5 at even pairs (x = 2, 6, .., 22), long ones of the
// whole depth 10 at odd pairs (x = 4, 8, .., 24), and full lines closing both ends at 0 and 25.
TEST_F(SlopeShade, TypeZeroAlternatesShortAndLongAndClosesTheEnds) {
  auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
  EXPECT_EQ(slope->evaluateSlope(), 1);
  EXPECT_EQ(slope->shadeValid(), 1);
  EXPECT_EQ(slope->shadeCrossing(), 0);
  expectHachures(slope->shortHachures(), everyFrom(2, 22, 4, 1.5));
  std::vector<Hachure> longs{{0, 0, 10}};
  for (const Hachure& h : everyFrom(4, 24, 4, 10)) longs.push_back(h);
  longs.push_back({25, 0, 10});
  expectHachures(slope->longHachures(), longs);
  // Every hachure runs straight down from the crest.
  for (const AcGeLineSeg3d& h : slope->longHachures()) EXPECT_NEAR(h.endPoint().x, h.startPoint().x, kShadeTol);
  EXPECT_EQ(slope->dots().length(), 0);
  // The thinned crest of two vertices is the crest.
  EXPECT_EQ(verticesOf(slope->weededCrest()), (std::vector<AcGePoint2d>{{0, 0}, {25, 0}}));
}

// Type 3: pairs 0, 3, 6, 9 (x = 2, 8, 14, 20) are long, the others short.
TEST_F(SlopeShade, TypeThreeHasOneLongAfterTwoShort) {
  auto slope = bandSlope(RvDbSlope2d::kSlopeLongTwoShort);
  slope->calculateModelShade();
  std::vector<Hachure> longs{{0, 0, 10}};
  for (const Hachure& h : everyFrom(2, 20, 6, 10)) longs.push_back(h);
  longs.push_back({25, 0, 10});
  expectHachures(slope->longHachures(), longs);
  std::vector<Hachure> shorts;
  for (double x = 4; x <= 24; x += 2)
    if (std::fmod(x - 2, 6) != 0) shorts.push_back({x, 0, 1.5});
  expectHachures(slope->shortHachures(), shorts);
}

// Type 1 with a short lineweight of 0.5 mm: the dash is the short length less twice 0.5, and a dot follows
// at the short length. Type 2: every pair the whole depth.
TEST_F(SlopeShade, DashesWithDotsAndLongOnly) {
  auto dotted = bandSlope(RvDbSlope2d::kSlopeDashDot);
  ASSERT_EQ(dotted->setLengthShort(4.0), Acad::eOk);
  ASSERT_EQ(dotted->setLineWeightShort(AcDb::kLnWt050), Acad::eOk);
  dotted->calculateModelShade();
  expectHachures(dotted->shortHachures(), everyFrom(2, 22, 4, 3.0));
  ASSERT_EQ(dotted->dots().length(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(dotted->dots()[i].x, 2.0 + 4.0 * i, kShadeTol);
    EXPECT_NEAR(dotted->dots()[i].y, -4.0, kShadeTol);
  }
  auto longOnly = bandSlope(RvDbSlope2d::kSlopeLongOnly);
  longOnly->calculateModelShade();
  EXPECT_TRUE(longOnly->shortHachures().empty());
  std::vector<Hachure> longs{{0, 0, 10}};
  for (const Hachure& h : everyFrom(2, 24, 2, 10)) longs.push_back(h);
  longs.push_back({25, 0, 10});
  expectHachures(longOnly->longHachures(), longs);
}

// The step and the lengths are scaled by the output scale times the linetype scale: at 2 the stations are
// 4 apart and the short hachures 3 long; a percentage length counts as one drawing unit times that scale.
TEST_F(SlopeShade, LengthsFollowTheLinetypeScale) {
  auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
  ASSERT_EQ(slope->setLengthLong(-50.0), Acad::eOk);
  ASSERT_EQ(slope->setLinetypeScale(2.0), Acad::eOk);
  expectHachures(slope->shortHachures(), everyFrom(4, 20, 8, 3.0));
  std::vector<Hachure> longs{{0, 0, 10}};
  for (const Hachure& h : everyFrom(8, 24, 8, 2.0)) longs.push_back(h);
  longs.push_back({25, 0, 10});
  expectHachures(slope->longHachures(), longs);
}

// Crest and toe that cross are reported once and leave the earlier lists as they were, marked invalid;
// so do a crest and a toe crossing themselves.
TEST_F(SlopeShade, CrossingsKeepTheEarlierListsAndSaySo) {
  const struct {
    std::vector<SlopeVertex> crest, toe;
    const char* message;
  } cases[] = {
      {{{0, 0}, {25, 0}}, {{0, -10}, {12, 5}, {25, -10}}, "\nПересечение бровки и подошвы..."},
      {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {{0, -10}, {25, -10}}, "\nСамопересечение бровки..."},
      {{{0, 0}, {25, 0}}, {{0, -10}, {10, -20}, {10, -10}, {0, -20}}, "\nСамопересечение подошвы..."},
  };
  for (const auto& c : cases) {
    auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
    slope->calculateModelShade();
    const size_t longs = slope->longHachures().size();
    const RvDb3dPolyline crest = kernelLine(c.crest), toe = kernelLine(c.toe);
    slope->SetPolyline(&crest, true);
    slope->SetPolyline(&toe, false);
    PrintCapture printed;
    EXPECT_EQ(slope->evaluateSlope(), 0);
    EXPECT_EQ(printed.text(), c.message);
    EXPECT_EQ(slope->shadeValid(), 0);
    EXPECT_EQ(slope->shadeCrossing(), 1);
    EXPECT_EQ(slope->longHachures().size(), longs);
  }
}

// A crest of one vertex gives nothing to hachure: the earlier lists stay, marked invalid (not as a
// valid result of lines that are gone).
TEST_F(SlopeShade, ALineOfOneVertexLeavesTheListsInvalid) {
  auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
  slope->calculateModelShade();
  const size_t shorts = slope->shortHachures().size();
  const RvDb3dPolyline single = kernelLine({{3, 3}});
  slope->SetPolyline(&single, true);
  slope->calculateModelShade();
  EXPECT_EQ(slope->shadeValid(), 0);
  EXPECT_EQ(slope->shadeCrossing(), 0);
  EXPECT_EQ(slope->shortHachures().size(), shorts);
}

// A closed crest inside a closed toe (squares 10 and 20 about the same centre): every hachure starts on
// the crest and ends on the toe, outside the crest.
TEST_F(SlopeShade, AClosedCrestHachuresOutwards) {
  auto slope =
      makeSlope({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}, {-5, -5}});
  ASSERT_EQ(slope->setBuildMethod(RvDbSlope2d::kBuildNormals), Acad::eOk);
  ASSERT_EQ(slope->setSlopeType(RvDbSlope2d::kSlopeLongOnly), Acad::eOk);
  slope->calculateModelShade();
  ASSERT_EQ(slope->shadeValid(), 1);
  // A station every 2 along the perimeter of 40, both ends of it included: the last one is the first.
  ASSERT_EQ(slope->longHachures().size(), 21u);
  EXPECT_TRUE(slope->longHachures().front().startPoint().isEqualTo(slope->longHachures().back().startPoint()));
  for (const AcGeLineSeg3d& h : slope->longHachures()) {
    const AcGePoint3d s = h.startPoint(), e = h.endPoint();
    const bool onCrest =
        std::fabs(s.x) < 1e-9 || std::fabs(s.x - 10) < 1e-9 || std::fabs(s.y) < 1e-9 || std::fabs(s.y - 10) < 1e-9;
    const bool onToe = std::fabs(e.x + 5) < 1e-6 || std::fabs(e.x - 15) < 1e-6 || std::fabs(e.y + 5) < 1e-6 ||
                       std::fabs(e.y - 15) < 1e-6;
    EXPECT_TRUE(onCrest) << s.x << " " << s.y;
    EXPECT_TRUE(onToe) << e.x << " " << e.y;
    EXPECT_GE(h.length(), 5.0 - 1e-9);
  }
}

// Build method 0 through the numerics module's calculation: hachures between the lines, regions filled.
TEST_F(SlopeShade, TheCalculatedMethodHachuresTheBand) {
  auto slope = makeSlope({{0, 0}, {20, 0}}, {{0, -5}, {20, -5}});
  ASSERT_EQ(slope->setSlopeType(RvDbSlope2d::kSlopeLongShort), Acad::eOk);
  EXPECT_EQ(slope->evaluateSlope(), 1);
  EXPECT_FALSE(slope->longHachures().empty());
  EXPECT_FALSE(slope->shortHachures().empty());
  for (const auto* list : {&slope->longHachures(), &slope->shortHachures()}) {
    for (const AcGeLineSeg3d& h : *list) {
      EXPECT_GE(std::min(h.startPoint().y, h.endPoint().y), -5.0 - 1e-9);
      EXPECT_LE(std::max(h.startPoint().y, h.endPoint().y), 1e-9);
    }
  }
  EXPECT_GE(slope->fillRegionCount(), 1);
}

}  // namespace
