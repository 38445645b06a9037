// The vertical-geometry band drawn in full: element order, rounded grades, the window test, tangent
// lines, crest and sag figures with small-curve ellipses, and the label layouts chosen by grade signs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BandVGDrawTestSupport.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "RvDbProfileViewStyle.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelEntity.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvRsProfilePVI.h"
#include "RvRsStyleSelector.h"
#include "RvStLayoutBinding.h"
#include "afxdisp.h"
#include "girecord.h"
#include "rxboiler.h"

namespace rvpfvgfulltest {

using VG = RvDbProfileViewBandStyleVG;
using rvpfvgdrawtest::Segment;

constexpr double kPi = 3.14159265358979323846;
// The default figure: band height 10, crest middle at 0.7 of it, sides at 40 degrees.
const double kRun = 7.0 / std::tan(40.0 * kPi / 180.0);

class BandVGDrawFullTest : public rvpfvgdrawtest::BandVGDrawFixture {
protected:
  // Only the listed display components of the band shown.
  void showOnly(std::initializer_list<int> shown) {
    for (int i = 3; i < VG::kDisplayCount; ++i) style.displayStyle2dAt(i)->setVisible(false);
    for (int i : shown) style.displayStyle2dAt(i)->setVisible(true);
  }
  // A profile of three PVIs with a parabola of the projected length at the middle one.
  static std::unique_ptr<RvDbProfile> curved(double g1, double g2, double length) {
    auto profile = rvpfentitytest::detachedProfile(
        {AcGePoint2d(0, 10), AcGePoint2d(100, 10 + 100 * g1), AcGePoint2d(200, 10 + 100 * g1 + 100 * g2)});
    EXPECT_TRUE(profile->pviAt(1)->setCurveParabolic(0, length, 0));
    return profile;
  }
  RvGiDisplayList drawFull(RvDbProfile& profile, double from = 0.0, double to = 2000.0) {
    return draw(profile, from, to);
  }
  // Points of the drawn curves that are not two-point lines (the elliptical arcs).
  static std::vector<AcGePoint3d> arcPoints(const RvGiDisplayList& list) {
    std::vector<AcGePoint3d> out;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].kind == RvGiPrimitive::kPolyline && list[i].points.size() == 2) continue;
      for (const AcGePoint3d& p : list[i].outline(1e-4)) out.push_back(p);
    }
    return out;
  }
  static std::vector<Segment> chain(std::initializer_list<AcGePoint2d> points) {
    std::vector<Segment> out;
    const AcGePoint2d* previous = nullptr;
    for (const AcGePoint2d& p : points) {
      if (previous != nullptr) out.emplace_back(AcGePoint3d(previous->x, previous->y, 0), AcGePoint3d(p.x, p.y, 0));
      previous = &p;
    }
    return out;
  }
  // A layout reduced to one text of the contents, so a drawing shows which layouts were drawn.
  void markLayout(VG::LayoutKind kind, const char16_t* mark) { markLayoutOf(style, kind, mark); }
  static void markLayoutOf(VG& target, VG::LayoutKind kind, const char16_t* mark) {
    RvRsLabelLayout& layout = target.layoutAt(kind);
    layout.removeAll();
    auto* text = new RvRsLabelEntityText;
    text->setName(u"Метка");
    text->contents().setValue(mark);
    text->anchorEntity().setValue(CString(kRvLabelObjectAnchor));
    text->anchorPoint().setValue(80u);
    ASSERT_TRUE(layout.append(text));
  }
  static std::vector<std::u16string> texts(const RvGiDisplayList& list) {
    std::vector<std::u16string> out;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].kind == RvGiPrimitive::kText) out.push_back(list[i].text);
    }
    return out;
  }
};

TEST_F(BandVGDrawFullTest, ElementsInOrderTangentBeforeTangentAfterThenCurve) {
  EXPECT_NEAR(kRun, 8.342275, 1e-6);
  showOnly({4, 5, 7});
  // +2 % / -2 %, a parabola 40 long (20 drawing units) from 80 to 120.
  auto profile = curved(0.02, -0.02, 40);
  ASSERT_NEAR(profile->pviAt(1)->curveStartPoint().x, 80.0, 1e-9);
  ASSERT_NEAR(x(1) - x(0), 0.5, 1e-12);
  const RvGiDisplayList list = drawFull(*profile);
  std::vector<Segment> want = {{AcGePoint3d(x(0), 0, 0), AcGePoint3d(x(80), 10, 0)},
                               {AcGePoint3d(x(120), 10, 0), AcGePoint3d(x(200), 0, 0)}};
  // A + - crest 20 wide keeps a flat middle of 20 - 2 run > 3: A1-M1-M2-A2 on base 0 and middle 7.
  for (const Segment& s : chain({{x(80), 0}, {x(80) + kRun, 7}, {x(120) - kRun, 7}, {x(120), 0}})) want.push_back(s);
  expectSegments(lines(list), want, "crest + -");
  EXPECT_TRUE(arcPoints(list).empty());
  // The last element drawn was the curve at PVI 1.
  EXPECT_EQ(drawn.pviIndex, 1);
  EXPECT_EQ(drawn.elementKind, VG::kCrest);
  EXPECT_EQ(drawn.view, &view);
  EXPECT_EQ(drawn.style, &style);
  EXPECT_EQ(drawn.yTop, 10.0);
  EXPECT_FALSE(drawn.tangentsToPvi);
  // After its draw the style holds none of it.
  EXPECT_EQ(style.layout_data.current().view, nullptr);
  EXPECT_EQ(style.layout_data.current().pviIndex, -1);
}

// Each style's draw state is its own and lasts one draw: bound to the state a draw leaves (as the draw's
// own observer sees it), a style's layouts answer for what that draw drew, a second style's or a copy's
// for theirs. After its draw a style holds nothing: bound to its state, its layouts have nothing to
// label, and outside a draw, unbound, they answer nothing.
TEST_F(BandVGDrawFullTest, EachStyleLabelsWhatItsDrawDrewAndKeepsNothingAfterIt) {
  const auto unboundGrade = [](VG& band) {
    COleVariant value;
    const int answered = band.layoutCrestCurve().featureData().getValue(u"Входной уклон", value, nullptr);
    return answered == 1 && value.vt == VT_R8 ? value.dblVal : -1.0;
  };
  const auto entryGrade = [&unboundGrade](VG& band, const VG::LayoutData& state) {
    const RvStLayoutBinding bound(band.layoutCrestCurve(), state);
    return unboundGrade(band);
  };
  const auto drawnBy = [this](VG& band, RvDbProfile& profile) {
    VG::LayoutData seen;
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    const RvStDrawn<VG::LayoutData>::Observing watching(band.layout_data,
                                                        [&seen](const VG::LayoutData& state) { seen = state; });
    EXPECT_EQ(band.drawBandFull(context.worldDraw(), 0, &view, &profile, 0, 2000, nullptr), 1);
    return seen;
  };
  auto rising = curved(0.02, -0.02, 40);
  auto steeper = curved(0.03, -0.01, 40);
  VG second;
  second.setHeight(10.0);
  VG copy(style);
  const VG::LayoutData first = drawnBy(style, *rising);
  const VG::LayoutData other = drawnBy(second, *steeper);
  // The last element of each drawing is the crest at PVI 1: its entering grade is the profile's first.
  EXPECT_NEAR(entryGrade(style, first), 0.02, 1e-9);
  EXPECT_NEAR(entryGrade(second, other), 0.03, 1e-9);
  // The copy holds nothing of its original's draws; its own draw labels its profile.
  EXPECT_EQ(entryGrade(copy, copy.layout_data.current()), -1.0);
  const VG::LayoutData copied = drawnBy(copy, *steeper);
  EXPECT_NEAR(entryGrade(copy, copied), 0.03, 1e-9);
  EXPECT_NEAR(entryGrade(style, first), 0.02, 1e-9);
  for (VG* band : {&style, &second, &copy}) {
    EXPECT_TRUE(band->layout_data.atRest());
    EXPECT_EQ(entryGrade(*band, band->layout_data.current()), -1.0);
    EXPECT_EQ(unboundGrade(*band), -1.0);
  }
}

TEST_F(BandVGDrawFullTest, NarrowCrestIsAHalfEllipseOnTheBaseLine) {
  showOnly({7});
  // 38 stations are 19 units: the flat middle would be 19 - 2 run < 3.
  auto profile = curved(0.02, -0.02, 38);
  const RvGiDisplayList list = drawFull(*profile);
  EXPECT_TRUE(lines(list).empty());
  const std::vector<AcGePoint3d> points = arcPoints(list);
  ASSERT_FALSE(points.empty());
  const double cx = x(81) + 9.5;
  double top = -1.0;
  for (const AcGePoint3d& p : points) {
    const double u = (p.x - cx) / 9.5, v = p.y / 7.0;
    EXPECT_NEAR(u * u + v * v, 1.0, 1e-6);
    EXPECT_GE(p.y, -1e-9);
    top = std::max(top, p.y);
  }
  EXPECT_NEAR(top, 7.0, 1e-3);
  // From angle 0 to pi: from the right end over the top to the left end.
  EXPECT_NEAR(points.front().x, x(119), 1e-6);
  EXPECT_NEAR(points.back().x, x(81), 1e-6);
}

TEST_F(BandVGDrawFullTest, CurveFiguresBySignsOfTheRoundedGrades) {
  showOnly({7, 8});
  const double a = x(80), b = x(120);
  struct Case {
    const char* what;
    double g1, g2;
    bool split;
    std::vector<AcGePoint2d> figure;
  };
  const Case cases[] = {
      {"crest - -", -0.02, -0.05, false, {{a, 7}, {b - kRun, 7}, {b, 0}}},
      {"crest - - split", -0.02, -0.05, true, {{a, 10}, {a + kRun, 7}, {b - kRun, 7}, {b, 0}}},
      {"crest + +", 0.05, 0.02, false, {{a, 0}, {a + kRun, 7}, {b, 7}}},
      {"crest + + split", 0.05, 0.02, true, {{a, 0}, {a + kRun, 7}, {b - kRun, 7}, {b, 10}}},
      // A zero grade takes its row before the signs, also when splitting.
      {"crest 0 -", 0.0, -0.03, true, {{a, 7}, {b - kRun, 7}, {b, 0}}},
      {"crest + 0", 0.03, 0.0, true, {{a, 0}, {a + kRun, 7}, {b, 7}}},
      // A sag: base on the top edge (1.0), middle at 0.3, outer level on the bottom (0.0).
      {"sag - +", -0.02, 0.02, false, {{a, 10}, {a + kRun, 3}, {b - kRun, 3}, {b, 10}}},
      {"sag + + split", 0.02, 0.05, true, {{a, 0}, {a + kRun, 3}, {b - kRun, 3}, {b, 10}}},
      {"sag - -", -0.05, -0.02, false, {{a, 10}, {a + kRun, 3}, {b, 3}}},
  };
  for (const Case& c : cases) {
    style.setGraphCurveSplitSameSign(c.split);
    auto profile = curved(c.g1, c.g2, 40);
    std::vector<Segment> want;
    for (size_t i = 1; i < c.figure.size(); ++i) {
      want.push_back(seg(c.figure[i - 1].x, c.figure[i - 1].y, c.figure[i].x, c.figure[i].y));
    }
    expectSegments(lines(drawFull(*profile)), want, c.what);
  }
}

TEST_F(BandVGDrawFullTest, SmallCurvesAreQuarterOrHalfArcsOfTheirRow) {
  showOnly({7, 8});
  struct Case {
    const char* what;
    double g1, g2;
    double cx, cy, rx;
    double startX, startY;  // the arc's first point (its start angle)
  };
  const double a = x(81), b = x(119), w = b - a;
  const Case cases[] = {
      // Crest - -: about A1 from 0 to pi/2, from (A1.x + W, 0) to E1.
      {"crest - -", -0.02, -0.05, a, 0, w, a + w, 0},
      // Crest + +: about A2 from pi/2 to pi, from E2 to (A2.x - W, 0).
      {"crest + +", 0.05, 0.02, b, 0, w, b, 7},
      // Sag - +: half ellipse below the top edge from pi to 2 pi.
      {"sag - +", -0.02, 0.02, a + w / 2, 10, w / 2, a, 10},
  };
  for (const Case& c : cases) {
    auto profile = curved(c.g1, c.g2, 38);
    const RvGiDisplayList list = drawFull(*profile);
    EXPECT_TRUE(lines(list).empty()) << c.what;
    const std::vector<AcGePoint3d> points = arcPoints(list);
    ASSERT_FALSE(points.empty()) << c.what;
    for (const AcGePoint3d& p : points) {
      const double u = (p.x - c.cx) / c.rx, v = (p.y - c.cy) / 7.0;
      EXPECT_NEAR(u * u + v * v, 1.0, 1e-6) << c.what;
    }
    EXPECT_NEAR(points.front().x, c.startX, 1e-6) << c.what;
    EXPECT_NEAR(points.front().y, c.startY, 1e-6) << c.what;
  }
  // With the automatic length off, the set length decides whatever the slopes: 20 units is not small.
  style.setGraphAutoSmallSegmentLength(false);
  style.setGraphSmallSegmentLength(20.0);
  auto narrow = curved(0.02, -0.02, 38);
  EXPECT_TRUE(lines(drawFull(*narrow)).empty());
  auto wide = curved(0.02, -0.02, 40);
  EXPECT_EQ(lines(drawFull(*wide)).size(), 3u);
  style.setGraphSmallSegmentLength(50.0);
  EXPECT_TRUE(lines(drawFull(*wide)).empty());
}

TEST_F(BandVGDrawFullTest, GradesAreRoundedToThePrecisionBeforeTheirSignIsTaken) {
  showOnly({4, 5, 6});
  // One tangent of grade 0.00004 over 1000 stations (500 units).
  auto profile = rvpfentitytest::detachedProfile({AcGePoint2d(0, 10), AcGePoint2d(1000, 10.04)});
  struct Case {
    int precision;
    Segment line;
  };
  const Case cases[] = {
      {4, {AcGePoint3d(x(0), 5, 0), AcGePoint3d(x(1000), 5, 0)}},   // rounds to 0: flat at half height
      {5, {AcGePoint3d(x(0), 0, 0), AcGePoint3d(x(1000), 10, 0)}},  // 0.00004 stays positive
      {-1, {AcGePoint3d(x(0), 0, 0), AcGePoint3d(x(1000), 10, 0)}},
      {-3, {AcGePoint3d(x(0), 0, 0), AcGePoint3d(x(1000), 10, 0)}},  // below -1: unrounded, like -1
  };
  for (const Case& c : cases) {
    style.setGradePrecision(c.precision);
    const RvGiDisplayList list = drawFull(*profile);
    const std::string what = "precision " + std::to_string(c.precision);
    expectSegments(lines(list), {c.line}, what.c_str());
    // The two-PVI profile's one element: the tangent after PVI 0, its graph segment that line.
    EXPECT_EQ(drawn.pviIndex, 0);
    EXPECT_EQ(drawn.elementKind, VG::kTangentAfter);
    ASSERT_TRUE(drawn.graphSegmentValid);
    EXPECT_EQ(drawn.graphSegment.startPoint(), AcGePoint2d(c.line.first.x, c.line.first.y));
    EXPECT_EQ(drawn.graphSegment.endPoint(), AcGePoint2d(c.line.second.x, c.line.second.y));
  }
  struct Rounding {
    double grade;
    int precision;
    double rounded;
  };
  const Rounding roundings[] = {{0.00004, 4, 0.0},    {0.00005, 4, 0.0001},       {-0.00005, 4, -0.0001},
                                {0.0123456, 2, 0.01}, {0.0123456, -1, 0.0123456}, {0.0123456, -7, 0.0123456},
                                {-0.0123456, 0, 0.0}};
  for (const Rounding& r : roundings) {
    style.setGradePrecision(r.precision);
    EXPECT_NEAR(style.roundedGrade(r.grade), r.rounded, 1e-15) << r.grade << " at " << r.precision;
  }
}

TEST_F(BandVGDrawFullTest, TicksAndTangentsWithoutCurvesMeetAtThePVIs) {
  showOnly({3, 4, 5, 7});
  style.setCurveVisibility(false);
  auto profile = curved(0.02, -0.02, 40);
  const RvGiDisplayList list = drawFull(*profile);
  // Ticks at both ends, then the line, per tangent; PVI to PVI and no curve.
  const std::vector<Segment> want = {
      {AcGePoint3d(x(0), 0, 0), AcGePoint3d(x(0), 10, 0)},     {AcGePoint3d(x(100), 10, 0), AcGePoint3d(x(100), 0, 0)},
      {AcGePoint3d(x(0), 0, 0), AcGePoint3d(x(100), 10, 0)},   {AcGePoint3d(x(100), 0, 0), AcGePoint3d(x(100), 10, 0)},
      {AcGePoint3d(x(200), 10, 0), AcGePoint3d(x(200), 0, 0)}, {AcGePoint3d(x(100), 10, 0), AcGePoint3d(x(200), 0, 0)}};
  expectSegments(lines(list), want, "tangents to PVIs");
  EXPECT_TRUE(drawn.tangentsToPvi);
}

TEST_F(BandVGDrawFullTest, ElementsOutsideTheViewOrTheBandAreLeftOutWhole) {
  showOnly({4, 5});
  struct Case {
    const char* what;
    double firstStation;
    double from, to;
    size_t drawn;
  };
  const Case cases[] = {
      {"starts on the view's start", 0.0, 0.0, 2000.0, 1},
      {"starts within the tolerance of it", -1e-12, 0.0, 2000.0, 1},
      {"starts 1.0 before the view", -1.0, -10.0, 2000.0, 0},
      {"ends past the band", 0.0, 0.0, 50.0, 0},
      {"starts before the band", 0.0, 10.0, 2000.0, 0},
  };
  for (const Case& c : cases) {
    auto profile = rvpfentitytest::detachedProfile({AcGePoint2d(c.firstStation, 10), AcGePoint2d(100, 12)});
    EXPECT_EQ(lines(drawFull(*profile, c.from, c.to)).size(), c.drawn) << c.what;
  }
  // Narrower than 0.001 drawing units: left out.
  auto tiny = rvpfentitytest::detachedProfile({AcGePoint2d(100, 10), AcGePoint2d(100.0015, 12)});
  EXPECT_TRUE(lines(drawFull(*tiny)).empty());
  auto single = rvpfentitytest::detachedProfile({AcGePoint2d(100, 10)});
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  EXPECT_EQ(style.drawBandFull(context.worldDraw(), 0, &view, single.get(), 0, 2000, nullptr), 1);
  EXPECT_EQ(list.size(), 0u);
}

TEST_F(BandVGDrawFullTest, ReversedViewMirrorsTangentsAndFigures) {
  view.setStyleId(reversedViewStyle());
  ASSERT_TRUE(view.isGraphReversed());
  ASSERT_GT(x(0), x(100));
  showOnly({4, 5, 7});
  auto profile = curved(-0.02, -0.05, 40);
  style.setGraphCurveSplitSameSign(false);
  // Falling tangents: from the start's top (now on the right) to the end's bottom; the crest - - starts
  // on the middle level at its start (right) and falls to the base at its end (left).
  std::vector<Segment> want = {{AcGePoint3d(x(0), 10, 0), AcGePoint3d(x(80), 0, 0)},
                               {AcGePoint3d(x(120), 10, 0), AcGePoint3d(x(200), 0, 0)}};
  for (const Segment& s : chain({{x(80), 7}, {x(120) + kRun, 7}, {x(120), 0}})) want.push_back(s);
  expectSegments(lines(drawFull(*profile)), want, "reversed");
  EXPECT_TRUE(drawn.graphReversed);
  // An uphill tangent rises towards the left.
  auto rising = rvpfentitytest::detachedProfile({AcGePoint2d(0, 10), AcGePoint2d(100, 12)});
  expectSegments(lines(drawFull(*rising)), {{AcGePoint3d(x(0), 0, 0), AcGePoint3d(x(100), 10, 0)}}, "uphill");
  EXPECT_GT(x(0), x(100));
}

TEST_F(BandVGDrawFullTest, CurveLabelLayoutsFollowTheModeAndTheGradeSigns) {
  markLayout(VG::kLayoutCrestCurve, u"вершина");
  markLayout(VG::kLayoutCrestCurveStartZeroGrade, u"ноль в начале");
  markLayout(VG::kLayoutCrestCurveEndZeroGrade, u"ноль в конце");
  markLayout(VG::kLayoutCrestCurvePlusMinus, u"плюс минус");
  markLayout(VG::kLayoutSagCurveMinusPlus, u"впадина минус плюс");
  markLayout(VG::kLayoutSagCurve, u"впадина");
  struct Case {
    RvPf::ViewBandDrawLabelMode mode;
    double g1, g2;
    const char16_t* label;  // null: no label
  };
  const Case cases[] = {
      {RvPf::kDrawLabelMode1, 0.0, -0.03, u"ноль в начале"},
      {RvPf::kDrawLabelMode1, 0.03, 0.0, u"ноль в конце"},
      {RvPf::kDrawLabelMode1, 0.02, -0.02, u"плюс минус"},
      {RvPf::kDrawLabelMode1, -0.02, 0.02, u"впадина минус плюс"},
      {RvPf::kDrawLabelMode0, 0.0, -0.03, u"вершина"},
      {RvPf::kDrawLabelMode0, 0.03, 0.0, u"вершина"},
      {RvPf::kDrawLabelMode0, -0.02, 0.02, u"впадина"},
  };
  for (const Case& c : cases) {
    style.setDrawLabelMode(c.mode);
    showOnly({12, 13, 14, 17, 18, 19});
    auto profile = curved(c.g1, c.g2, 40);
    const std::vector<std::u16string> drawn = texts(drawFull(*profile));
    ASSERT_EQ(drawn.size(), 1u) << c.mode << " " << c.g1 << " " << c.g2;
    EXPECT_EQ(drawn[0], std::u16string(c.label)) << c.mode << " " << c.g1 << " " << c.g2;
  }
  // A hidden label component hides its layout.
  style.setDrawLabelMode(RvPf::kDrawLabelMode1);
  showOnly({12, 13, 17, 18, 19});
  auto plusMinus = curved(0.02, -0.02, 40);
  EXPECT_TRUE(texts(drawFull(*plusMinus)).empty());
}

TEST_F(BandVGDrawFullTest, StyleSelectorGivesTheLayoutWhileThisStyleGivesItsVisibility) {
  showOnly({4, 9});
  markLayout(VG::kLayoutUphillTangent, u"свой");
  auto* chosen = new VG;
  markLayoutOf(*chosen, VG::kLayoutUphillTangent, u"выбранный");
  chosen->displayLabelUphillTangent()->setVisible(false);
  const AcDbObjectId chosenId = addStyle(u"View_Band_VG", u"Выбранный", chosen);
  // One rising tangent of 100 stations: 50 drawing units wide.
  auto profile = rvpfentitytest::detachedProfile({AcGePoint2d(0, 10), AcGePoint2d(100, 12)});
  auto labelsWith = [&](RvRsStyleSelector& selector) {
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    EXPECT_EQ(style.drawBandFull(context.worldDraw(), 0, &view, profile.get(), 0, 2000, &selector), 1);
    EXPECT_EQ(lines(list).size(), 1u);  // the graph is drawn whatever the label
    return texts(list);
  };
  struct Case {
    const char* what;
    bool use;
    double lower, upper;
    AcDbObjectId id;
    std::vector<std::u16string> labels;
  };
  const Case cases[] = {
      {"width in the range", true, 40, 60, chosenId, {u"выбранный"}},
      {"width outside every range", true, 0, 10, chosenId, {u"свой"}},
      {"selector not in use", false, 40, 60, chosenId, {u"свой"}},
      {"style that does not open as a band style", true, 40, 60, db.layerTableId(), {}},
  };
  for (const Case& c : cases) {
    RvRsStyleSelector selector;
    selector.setUseSelector(c.use);
    ASSERT_TRUE(selector.append(c.lower, c.upper, c.id));
    EXPECT_EQ(labelsWith(selector), c.labels) << c.what;
  }
  // This style's hidden label component hides the selected style's label too.
  style.displayLabelUphillTangent()->setVisible(false);
  RvRsStyleSelector selector;
  selector.setUseSelector(true);
  selector.append(40, 60, chosenId);
  EXPECT_TRUE(labelsWith(selector).empty());
}

TEST_F(BandVGDrawFullTest, SuperimposedProfilesAndOtherViewsDrawNothing) {
  auto profile = curved(0.02, -0.02, 40);
  profile->setProfileType(RvPf::kProfileSuperimposed);
  for (bool projected : {false, true}) {
    style.setUseProjectGraphic(projected);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    EXPECT_EQ(style.drawBand(context.worldDraw(), 0, &view, profile.get(), 0, 2000, nullptr), 0) << projected;
    EXPECT_EQ(list.size(), 0u) << projected;
  }
  profile->setProfileType(RvPf::kProfileSimple);
  RvGiRecordingOptions render;
  render.regenType = kAcGiRenderCommand;
  RvGiDisplayList list;
  RvGiRecordingContext context(list, render);
  EXPECT_EQ(style.drawBandFull(context.worldDraw(), 0, &view, profile.get(), 0, 2000, nullptr), 0);
  EXPECT_EQ(style.drawBandProj(context.worldDraw(), 0, &view, profile.get(), 0, 2000, nullptr), 0);
  EXPECT_EQ(list.size(), 0u);
  EXPECT_EQ(style.layout_data.current().view, nullptr);
}

}  // namespace rvpfvgfulltest
