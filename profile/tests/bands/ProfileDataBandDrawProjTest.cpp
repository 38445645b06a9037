// The projected form of the profile data band (kilometres and stations, elevations, distances), and
// pictures of a two-profile band in the full and the projected form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../model/ProfileEntityTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleProfile.h"
#include "RvMtProfile.h"
#include "RvRsDisplayStyle.h"
#include "girecord.h"
#include "gisvg.h"
#include "gitextstyle.h"
#include "rvtestfont.h"

namespace {
using ProjBand = RvDbProfileViewBandStyleProfile;
using rvpfentitytest::detachedProfile;

// The x range a recorded text covers, as wide as the font measures it.
struct ProjTextSpan {
  double left, right;
  std::u16string text;
  double height;
};

ProjTextSpan projTextSpan(const RvGiPrimitive& p) {
  const double w = rvTestFontWidth(p.text, p.height, p.widthFactor);
  const AcGeVector3d dir = p.direction.normal();
  const AcGeVector3d up(-dir.y, dir.x, 0.0);
  const AcGePoint3d corners[4] = {p.position, p.position + dir * w, p.position + up * p.height,
                                  p.position + dir * w + up * p.height};
  double lo = corners[0].x, hi = corners[0].x;
  for (const AcGePoint3d& c : corners) {
    lo = std::min(lo, c.x);
    hi = std::max(hi, c.x);
  }
  return {lo, hi, p.text, p.height};
}

class ProfileDataBandProjTest : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  static void SetUpTestSuite() {
    rvpfentitytest::ProfileEntityDrawingTest::SetUpTestSuite();
    static const bool registered = [] {
      ProjBand::rxInit();
      acrxBuildClassHierarchy();
      return true;
    }();
    (void)registered;
  }
  void TearDown() override {
    RvMtProfile::closeAlignmentView();
    ProfileEntityDrawingTest::TearDown();
  }
  std::vector<ProjTextSpan> drawProj(ProjBand& style, RvDbProfileView& view, RvDbProfile* profile1 = nullptr,
                                     RvDbProfile* profile2 = nullptr) {
    list.clear();
    RvGiRecordingContext context(list);
    EXPECT_EQ(style.drawBand(context.worldDraw(), 0.0, &view, profile1, profile2, view.startStation(),
                             view.endStation(), 0.0, nullptr, nullptr),
              1);
    std::vector<ProjTextSpan> texts;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].kind == RvGiPrimitive::kText) texts.push_back(projTextSpan(list[i]));
    }
    return texts;
  }
  static ProjBand& projected(ProjBand& style, RvPf::ProjectGraphicMode mode) {
    style.setUseProjectGraphic(true);
    style.setProjectGraphicMode(mode);
    return style;
  }
  static size_t countHeight(const std::vector<ProjTextSpan>& texts, double height) {
    return size_t(std::count_if(texts.begin(), texts.end(),
                                [height](const ProjTextSpan& t) { return std::fabs(t.height - height) < 1e-9; }));
  }

  RvGiDisplayList list;
};

TEST_F(ProfileDataBandProjTest, KilometresAtEveryTenthPicketWithoutAnAlignment) {
  ProjBand style;
  projected(style, RvPf::kProjectGraphicNone);
  style.setProjKilometreTextHeight(3.0);
  style.setProjStationTextHeight(2.0);
  RvDbProfileView view;
  view.setStationElevation(0, 0, 2000, 50);
  const auto texts = drawProj(style, view);
  // Pickets 0, 100 ... 2000: kilometres 0, 1 and 2, station texts at the other 18.
  EXPECT_EQ(countHeight(texts, 3.0), 3u);
  EXPECT_EQ(countHeight(texts, 2.0), 18u);
  // Each text is centred on its station.
  for (const ProjTextSpan& t : texts) {
    if (t.height != 3.0 || t.text != u"1") continue;
    EXPECT_NEAR((t.left + t.right) / 2, view.transToAcad(1000, 0, false).x, 1e-9);
  }
}

TEST_F(ProfileDataBandProjTest, StationIndexSetsTheKilometreDivisor) {
  struct Case {
    double index;
    size_t kilometres, stations;
  } cases[] = {{200.0, 3, 8}, {2000.0, 0, 2}};
  for (const Case& c : cases) {
    RvDbProfileView view;
    view.setStationElevation(0, 0, 2000, 50);
    view.setAlignmentId(addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(2000, 0)}, [&c](RvDbAlignment& a) {
      a.setUseStationIndex(true);
      a.setStationIndex(c.index);
    }));
    ASSERT_EQ(RvMtProfile::openAlignmentView(&view), 1);
    ProjBand style;
    projected(style, RvPf::kProjectGraphicNone);
    style.setProjKilometreTextHeight(3.0);
    const auto texts = drawProj(style, view);
    // Index 200: pickets every 200, a kilometre at every fifth (0, 1000, 2000). Index 2000: pickets at 0
    // and 2000 and no kilometre at all.
    EXPECT_EQ(countHeight(texts, 3.0), c.kilometres) << c.index;
    EXPECT_EQ(countHeight(texts, 2.0), c.stations) << c.index;
    RvMtProfile::closeAlignmentView();
  }
}

TEST_F(ProfileDataBandProjTest, ElevationTextsAtOneStationArePushedApart) {
  ProjBand style;
  projected(style, RvPf::kProjectGraphicElevation);
  style.setProjPointEnd(false);
  style.setProjPointVGProfile1(false);
  style.setProjPointExtremumProfile1(false);
  style.setProjMinTextDist(0.2);
  RvDbProfileView view;
  view.setStationElevation(0, 0, 200, 0);
  auto profile = detachedProfile({{0, 10}, {100, 12}, {200, 11}});
  const auto texts = drawProj(style, view, profile.get());
  // The start and the first PVI both stand at 0: two texts, the second beside the first.
  ASSERT_EQ(texts.size(), 4u);
  const double x0 = view.transToAcad(0, 0, false).x;
  EXPECT_NEAR((texts[0].left + texts[0].right) / 2, x0, 1e-9);
  EXPECT_EQ(texts[0].text, texts[1].text);
  EXPECT_NEAR(texts[1].left, texts[0].right + 0.2, 1e-9);
  EXPECT_NEAR((texts[2].left + texts[2].right) / 2, view.transToAcad(100, 0, false).x, 1e-9);
  // A third text at the same station goes beside the second.
  style.setProjPointVGProfile1(true);
  std::vector<ProjTextSpan> three;
  for (const ProjTextSpan& t : drawProj(style, view, profile.get())) {
    if (t.text == texts[0].text) three.push_back(t);
  }
  ASSERT_EQ(three.size(), 3u);
  EXPECT_NEAR(three[1].left, three[0].right + 0.2, 1e-9);
  EXPECT_NEAR(three[2].left, three[1].right + 0.2, 1e-9);
  style.setProjPointVGProfile1(false);
  // With profile 2 present only points within its PVI span get elevations.
  auto other = detachedProfile({{50, 0}, {200, 0}});
  style.setProjPointPVIProfile2(false);
  style.setProjPointVGProfile2(false);
  style.setProjPointExtremumProfile2(false);
  style.setProjPointIntersect(false);
  const auto within = drawProj(style, view, profile.get(), other.get());
  EXPECT_EQ(within.size(), 2u);
}

TEST_F(ProfileDataBandProjTest, WorkElevationsNeedBothProfiles) {
  ProjBand style;
  projected(style, RvPf::kProjectGraphicElevationDifference);
  RvDbProfileView view;
  view.setStationElevation(0, 0, 200, 0);
  auto profile1 = detachedProfile({{0, 10}, {200, 14}});
  auto profile2 = detachedProfile({{0, 10}, {200, 10}});
  EXPECT_TRUE(drawProj(style, view, profile1.get()).empty());
  EXPECT_FALSE(drawProj(style, view, profile1.get(), profile2.get()).empty());
  style.displayProjElevationDifference()->setVisible(false);
  EXPECT_TRUE(drawProj(style, view, profile1.get(), profile2.get()).empty());
}

TEST_F(ProfileDataBandProjTest, DistancesNeverWriteAHundred) {
  ProjBand style;
  projected(style, RvPf::kProjectGraphicDistance);
  RvDbProfileView view;
  view.setStationElevation(0, 0, 300, 0);
  auto profile = detachedProfile({{0, 10}, {150, 12}, {300, 11}});
  // Breakpoints 0, 100, 150, 200, 300: the two cells of 100 stay without a text.
  const auto texts = drawProj(style, view, profile.get());
  ASSERT_EQ(texts.size(), 2u);
  for (const ProjTextSpan& t : texts) {
    EXPECT_EQ(t.text.rfind(u"100", 0), std::u16string::npos);
    EXPECT_EQ(t.text.rfind(u"50", 0), 0u);
  }
  // Borders at every breakpoint from the bottom to the top line.
  int borders = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const RvGiPrimitive& p = list[i];
    if (p.kind == RvGiPrimitive::kPolyline && p.points.size() == 2 && p.points[0].x == p.points[1].x) ++borders;
  }
  EXPECT_EQ(borders, 8);
  // A superimposed profile stops the distances.
  profile->setProfileType(RvPf::kProfileSuperimposed);
  drawProj(style, view, profile.get());
  EXPECT_EQ(list.size(), 0u);
}

TEST_F(ProfileDataBandProjTest, CutStationsGetACellWithTheirLength) {
  RvDbProfileView view;
  view.setStationElevation(0, 0, 300, 0);
  view.setAlignmentId(addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(300, 0)}, [](RvDbAlignment& a) {
    a.setUseEquations(true);
    RvStStationEquation::Value record(120.0, 185.3);
    record.startNumber = 1;
    record.endNumber = 2;
    EXPECT_TRUE(a.equations()[RvSt::kStationDigit2].append(record));
  }));
  ASSERT_EQ(RvMtProfile::openAlignmentView(&view), 1);
  ProjBand style;
  projected(style, RvPf::kProjectGraphicDistance);
  style.displayProjEquationLabel()->setVisible(true);
  style.displayProjEquationBorder()->setVisible(true);
  const auto texts = drawProj(style, view);
  // Picket 1 stands at 120: breakpoints 0, 120, 185.3, 285.3, 300. The cell of 100 stays empty, the cut
  // gets its own cell with its length.
  std::vector<std::u16string> written;
  for (const ProjTextSpan& t : texts) written.push_back(t.text);
  std::sort(written.begin(), written.end());
  const std::vector<std::u16string> expected = {u"120.00", u"14.70", u"65.30"};
  EXPECT_EQ(written, expected);
  for (const ProjTextSpan& t : texts) {
    if (t.text != u"65.30") continue;
    EXPECT_NEAR((t.left + t.right) / 2, view.transToAcad((120 + 185.3) / 2, 0, false).x, 1e-9);
  }
  // Four slanted lines join the cut's borders to its label.
  int slanted = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const RvGiPrimitive& p = list[i];
    if (p.kind == RvGiPrimitive::kPolyline && p.points.size() == 2 && p.points[0].x != p.points[1].x) ++slanted;
  }
  EXPECT_EQ(slanted, 4);
}

TEST_F(ProfileDataBandProjTest, NarrowCellsTurnAndShrinkTheirText) {
  ProjBand style;
  projected(style, RvPf::kProjectGraphicDistance);
  style.setProjDistanceTextHeight(2.0);
  style.setProjMinTextHeight(0.5);
  RvDbProfileView view;
  view.setStationElevation(0, 0, 300, 0);
  const double unit = view.transToAcad(1, 0, false).x - view.transToAcad(0, 0, false).x;
  ASSERT_GT(unit, 0.0);
  // A cell 3 wide in stations: the text of "3.00" or so cannot lie flat in it.
  auto profile = detachedProfile({{0, 10}, {150, 12}, {153, 12}, {300, 11}});
  const auto texts = drawProj(style, view, profile.get());
  bool upright = false;
  for (size_t i = 0; i < list.size(); ++i) {
    const RvGiPrimitive& p = list[i];
    if (p.kind != RvGiPrimitive::kText || p.text.rfind(u"3", 0) != 0) continue;
    upright = std::fabs(p.direction.x) < 1e-9;
    EXPECT_LE(p.height, 2.0);
    EXPECT_GT(p.height, 0.5);
  }
  EXPECT_TRUE(upright);
  // With a minimum above what fits, the text is left out.
  style.setProjMinTextHeight(1.99);
  style.setProjDistanceTextHeight(2.0);
  const auto fewer = drawProj(style, view, profile.get());
  for (const ProjTextSpan& t : fewer) EXPECT_NE(t.text.rfind(u"3", 0), 0u) << "3 m cell kept its text";
  (void)texts;
}

TEST_F(ProfileDataBandProjTest, PicturesOfATwoProfileBandFullAndProjected) {
  ProjBand style;
  style.createDefault();
  for (int kind : {ProjBand::kProfile1PVI, ProjBand::kProfile2PVI, ProjBand::kIntersect, ProjBand::kDistance}) {
    style.displayOfKind(kind)->setVisible(true);
  }
  style.setHeight(20);
  RvDbProfileView view;
  view.setStationElevation(0, 0, 400, 0);
  auto profile1 = detachedProfile({{0, 10}, {150, 20}, {400, 16}});
  auto profile2 = detachedProfile({{0, 20}, {250, 10}, {400, 12}});
  struct Form {
    bool projected;
    RvPf::ProjectGraphicMode mode;
    const char16_t* file;
  } forms[] = {{false, RvPf::kProjectGraphicNone, u"band-data-full.svg"},
               {true, RvPf::kProjectGraphicNone, u"band-data-projected-stations.svg"},
               {true, RvPf::kProjectGraphicElevation, u"band-data-projected-elevations.svg"},
               {true, RvPf::kProjectGraphicElevationDifference, u"band-data-projected-work.svg"},
               {true, RvPf::kProjectGraphicDistance, u"band-data-projected-distances.svg"}};
  for (const Form& form : forms) {
    style.setUseProjectGraphic(form.projected);
    style.setProjectGraphicMode(form.mode);
    list.clear();
    RvGiRecordingContext context(list);
    ASSERT_EQ(
        style.drawBand(context.worldDraw(), -40, &view, profile1.get(), profile2.get(), 0, 400, 0, nullptr, nullptr),
        1);
    int texts = 0;
    for (size_t i = 0; i < list.size(); ++i) texts += list[i].kind == RvGiPrimitive::kText ? 1 : 0;
    EXPECT_GT(texts, 0) << CStringA(form.file).GetString();
    const std::string svg = rvgiToSvg(list);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("<text"), std::string::npos);
    EXPECT_TRUE(rvgiWriteSvg(list, form.file));
  }
}

}  // namespace
