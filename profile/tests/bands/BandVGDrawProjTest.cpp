// The vertical-geometry band drawn in its projected form: tangent lines and curve trapezoids in colour 1,
// the three texts of each element where they stand, mirroring in a reversed view, and a picture of a
// view with both forms of the band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "BandVGDrawTestSupport.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "RvDbProfileViewStyle.h"
#include "RvRsDisplayStyle.h"
#include "RvRsProfilePVI.h"
#include "RvStValueDistance.h"
#include "RvStValueGrade.h"
#include "RvStValueStation.h"
#include "dbmtext.h"
#include "gisvg.h"
#include "girecord.h"
#include "rvstDraw.h"
#include "rxboiler.h"

namespace rvpfvgprojtest {

using VG = RvDbProfileViewBandStyleVG;
using rvpfvgdrawtest::Segment;

// The protected helpers of the style, for the tests.
struct VGProjProbe : VG {
  using VG::mirrorInX;
};

// A text as it should stand: contents, location, attachment, reading upwards or not, height.
struct ExpectedText {
  std::u16string contents;
  AcGePoint3d location;
  AcDbMText::AttachmentPoint attachment;
  bool upright;
  double height;
};

class BandVGDrawProjTest : public rvpfvgdrawtest::BandVGDrawFixture {
protected:
  void SetUp() override {
    BandVGDrawFixture::SetUp();
    style.setUseProjectGraphic(true);
    for (int i = 24; i <= 26; ++i) style.displayStyle2dAt(i)->setVisible(true);
  }
  RvGiDisplayList drawProj(RvDbProfile& profile, double from = 0.0, double to = 2000.0) {
    return draw(profile, from, to);
  }
  static std::vector<const RvGiPrimitive*> textsOf(const RvGiDisplayList& list) {
    std::vector<const RvGiPrimitive*> out;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].kind == RvGiPrimitive::kText) out.push_back(&list[i]);
    }
    return out;
  }
  // The texts drawn compared with texts set up by hand at the places given.
  static void expectTexts(const RvGiDisplayList& list, const std::vector<ExpectedText>& want, const char* what) {
    RvGiDisplayList reference;
    RvGiRecordingContext context(reference);
    for (const ExpectedText& e : want) {
      AcDbMText text;
      text.setDatabaseDefaults();
      text.setTextHeight(e.height);
      text.setLocation(e.location);
      text.setAttachment(e.attachment);
      if (e.upright) text.setDirection(AcGeVector3d::kYAxis);
      text.setContents(e.contents.c_str());
      rvstDrawMText(context.worldDraw(), &text);
    }
    const auto got = textsOf(list);
    const auto expected = textsOf(reference);
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i]->text, expected[i]->text) << what << " text " << i;
      EXPECT_NEAR(got[i]->position.x, expected[i]->position.x, 1e-9) << what << " text " << i;
      EXPECT_NEAR(got[i]->position.y, expected[i]->position.y, 1e-9) << what << " text " << i;
      EXPECT_TRUE(got[i]->direction.isEqualTo(expected[i]->direction)) << what << " text " << i;
      EXPECT_NEAR(got[i]->height, expected[i]->height, 1e-12) << what << " text " << i;
    }
  }
  std::u16string gradeText(double grade) const {
    return std::u16string(RvStValueGrade(style.projTangentGradeFormat()).valueString(grade).GetString());
  }
  std::u16string distanceText(const CString& format, double value) const {
    return std::u16string(RvStValueDistance(format).valueString(value).GetString());
  }
  std::u16string stationText(double station) const {
    return std::u16string(RvStValueStation(style.projStationFormat()).valueString(station).GetString());
  }
};

TEST_F(BandVGDrawProjTest, ThreePVIsDrawBoundariesLinesAndTextsInOrder) {
  // +2 % over 100 stations (50 units), then -2 % over 150 (75 units).
  auto profile = rvpfentitytest::detachedProfile({AcGePoint2d(0, 10), AcGePoint2d(100, 12), AcGePoint2d(250, 9)});
  const RvGiDisplayList list = drawProj(*profile);
  const double a = x(0), b = x(100), c = x(250);
  expectSegments(lines(list),
                 {seg(a, 0, a, 10), seg(a, 0, b, 10), seg(b, 0, b, 10), seg(b, 10, c, 0), seg(c, 0, c, 10)}, "lines");
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind == RvGiPrimitive::kPolyline) { EXPECT_EQ(list[i].traits.colorIndex, 1) << i; }
  }
  const CString lengthFormat = style.projTangentLengthFormat();
  // Rising: grade text bottom right, 0.2 left of and above the line's middle; falling: bottom left, 0.2
  // right. Lengths are in stations (100 and 150), not drawing units; stations at the tangents' ends.
  expectTexts(
      list,
      {{gradeText(0.02), AcGePoint3d((a + b) / 2 - 0.2, 5.2, 0), AcDbMText::kBottomRight, false, 1.6},
       {distanceText(lengthFormat, 100), AcGePoint3d((a + b) / 2, 0.2, 0), AcDbMText::kBottomCenter, false, 1.6},
       {stationText(100), AcGePoint3d(b - 0.2, 5, 0), AcDbMText::kBottomCenter, true, 1.6},
       {gradeText(0.02), AcGePoint3d((b + c) / 2 + 0.2, 5.2, 0), AcDbMText::kBottomLeft, false, 1.6},
       {distanceText(lengthFormat, 150), AcGePoint3d((b + c) / 2, 0.2, 0), AcDbMText::kBottomCenter, false, 1.6},
       {stationText(250), AcGePoint3d(c - 0.2, 5, 0), AcDbMText::kBottomCenter, true, 1.6}},
      "texts");
  EXPECT_NE(distanceText(lengthFormat, 100), distanceText(lengthFormat, b - a));
}

TEST_F(BandVGDrawProjTest, FlatTangentRunsOnTheMiddleLineWithItsGradeCentred) {
  // 0.00004 rounds to 0 at precision 4.
  auto profile = rvpfentitytest::detachedProfile({AcGePoint2d(0, 10), AcGePoint2d(1000, 10.04)});
  for (int i = 24; i <= 26; ++i) style.displayStyle2dAt(i)->setVisible(i == 25);
  const RvGiDisplayList list = drawProj(*profile);
  const double a = x(0), b = x(1000);
  expectSegments(lines(list), {seg(a, 0, a, 10), seg(a, 5, b, 5), seg(b, 0, b, 10)}, "flat");
  // The grade shown is from rounded elevations, without sign.
  expectTexts(list,
              {{gradeText(0.00004), AcGePoint3d((a + b) / 2, 5.2, 0), AcDbMText::kBottomCenter, false, 1.6},
               {distanceText(style.projTangentLengthFormat(), 1000), AcGePoint3d((a + b) / 2, 0.2, 0),
                AcDbMText::kBottomCenter, false, 1.6}},
              "flat texts");
}

TEST_F(BandVGDrawProjTest, ReversedViewMirrorsTheTexts) {
  view.setStyleId(reversedViewStyle());
  ASSERT_TRUE(view.isGraphReversed());
  auto profile = rvpfentitytest::detachedProfile({AcGePoint2d(0, 12), AcGePoint2d(100, 10)});
  const RvGiDisplayList list = drawProj(*profile);
  const double a = x(0), b = x(100);
  ASSERT_GT(a, b);
  expectSegments(lines(list), {seg(a, 0, a, 10), seg(a, 10, b, 0), seg(b, 0, b, 10)}, "reversed");
  // Falling in a reversed view: bottom right, 0.2 left of the middle; the length left of the start; the
  // station right of the end with the top centre on it.
  expectTexts(list,
              {{gradeText(0.02), AcGePoint3d((a + b) / 2 - 0.2, 5.2, 0), AcDbMText::kBottomRight, false, 1.6},
               {distanceText(style.projTangentLengthFormat(), 100), AcGePoint3d(a - (a - b) / 2, 0.2, 0),
                AcDbMText::kBottomCenter, false, 1.6},
               {stationText(100), AcGePoint3d(b + 0.2, 5, 0), AcDbMText::kTopCenter, true, 1.6}},
              "reversed texts");
}

TEST_F(BandVGDrawProjTest, CurvesAreHumpsOrTroughsWithSidesATenthOfTheirWidth) {
  for (int i = 24; i <= 26; ++i) style.displayStyle2dAt(i)->setVisible(false);
  struct Case {
    const char* what;
    double g1, g2;
    bool hump;
  };
  const Case cases[] = {{"crest + -", 0.02, -0.01, true},
                        {"crest - -", -0.01, -0.03, false},
                        {"sag - +", -0.02, 0.01, false},
                        {"sag + +", 0.01, 0.03, false}};
  for (const Case& c : cases) {
    auto profile = rvpfentitytest::detachedProfile(
        {AcGePoint2d(0, 10), AcGePoint2d(100, 10 + 100 * c.g1), AcGePoint2d(200, 10 + 100 * c.g1 + 100 * c.g2)});
    // A parabola 100 long: from 50 to 150, 50 units wide, sides 5 wide.
    ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(0, 100, 0));
    const double p = x(50), q = x(150), s = c.hump ? 0.0 : 10.0;
    const auto all = lines(drawProj(*profile));
    ASSERT_EQ(all.size(), 9u) << c.what;
    // After the first tangent's two lines: the curve's boundary, middle and two sides.
    expectSegments({all.begin() + 2, all.begin() + 6},
                   {seg(p, 0, p, 10), seg(p + 5, 5, q - 5, 5), seg(p, s, p + 5, 5), seg(q - 5, 5, q, s)}, c.what);
  }
}

TEST_F(BandVGDrawProjTest, CurveTextsRadiusLengthAndEndStation) {
  auto profile = rvpfentitytest::detachedProfile({AcGePoint2d(0, 10), AcGePoint2d(100, 12), AcGePoint2d(200, 11)});
  ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(0, 100, 0));
  style.displayStyle2dAt(24)->setVisible(true);
  style.displayStyle2dAt(25)->setVisible(false);
  const RvGiDisplayList list = drawProj(*profile);
  const double p = x(50), q = x(150);
  const CString radius = style.projCurveRadiusFormat();
  // The parabola's radius: its length over the change of grade, 100 / 0.03.
  expectTexts(
      list,
      {{stationText(50), AcGePoint3d(p - 0.2, 5, 0), AcDbMText::kBottomCenter, true, 1.6},
       {distanceText(radius, 100.0 / 0.03), AcGePoint3d((p + q) / 2, 5.2, 0), AcDbMText::kBottomCenter, false, 1.6},
       {distanceText(style.projCurveLengthFormat(), 100), AcGePoint3d((p + q) / 2, 4.8, 0), AcDbMText::kTopCenter,
        false, 1.6},
       {stationText(150), AcGePoint3d(q - 0.2, 5, 0), AcDbMText::kBottomCenter, true, 1.6},
       {stationText(200), AcGePoint3d(x(200) - 0.2, 5, 0), AcDbMText::kBottomCenter, true, 1.6}},
      "curve texts");
  // A circular curve shows its own radius.
  auto arc = rvpfentitytest::detachedProfile({AcGePoint2d(0, 10), AcGePoint2d(100, 12), AcGePoint2d(200, 11)});
  ASSERT_TRUE(arc->pviAt(1)->setCurveCircular(1, 2000.0, 0));
  style.displayStyle2dAt(24)->setVisible(false);
  const RvGiDisplayList arcList = drawProj(*arc);
  const auto arcTexts = textsOf(arcList);
  ASSERT_EQ(arcTexts.size(), 2u);
  EXPECT_EQ(arcTexts[0]->text, distanceText(radius, 2000.0));
}

TEST_F(BandVGDrawProjTest, TextHeightsHaveTheMinimumAsTheirFloor) {
  auto profile = rvpfentitytest::detachedProfile({AcGePoint2d(0, 10), AcGePoint2d(100, 12)});
  struct Case {
    double minimum, tangent, expected;
  };
  for (const Case& c : {Case{2.0, 1.6, 2.0}, Case{0.5, 1.6, 1.6}}) {
    ASSERT_TRUE(style.setProjMinTextHeight(c.minimum));
    style.setProjTangentTextHeight(c.tangent);
    const RvGiDisplayList list = drawProj(*profile);
    const auto drawn = textsOf(list);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_NEAR(drawn[0]->height, c.expected, 1e-12) << c.minimum;
    EXPECT_NEAR(drawn[1]->height, c.expected, 1e-12) << c.minimum;
  }
}

TEST_F(BandVGDrawProjTest, ElementsPastTheBandAreLeftOutWithTheirTexts) {
  auto profile = rvpfentitytest::detachedProfile({AcGePoint2d(0, 10), AcGePoint2d(100, 12), AcGePoint2d(200, 11)});
  ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(0, 100, 0));
  // The curve ends at 150, past the band's 120: neither it nor the tangent from its end is drawn.
  const RvGiDisplayList list = drawProj(*profile, 0, 120);
  expectSegments(lines(list), {seg(x(0), 0, x(0), 10), seg(x(0), 0, x(50), 10)}, "cut");
  EXPECT_EQ(textsOf(list).size(), 3u);
  // Hidden or missing displays leave their texts out alone.
  for (int i = 24; i <= 26; ++i) style.displayStyle2dAt(i)->setVisible(false);
  const RvGiDisplayList bare = drawProj(*profile, 0, 120);
  EXPECT_TRUE(textsOf(bare).empty());
  EXPECT_EQ(lines(bare).size(), 2u);
  // A profile of one PVI draws nothing.
  auto single = rvpfentitytest::detachedProfile({AcGePoint2d(0, 10)});
  EXPECT_EQ(drawProj(*single).size(), 0u);
}

TEST_F(BandVGDrawProjTest, MirrorInXChangesOnlyWhenAsked) {
  struct Case {
    bool mirror;
    AcDbMText::AttachmentPoint in, out;
  };
  const Case cases[] = {{true, AcDbMText::kBottomLeft, AcDbMText::kBottomRight},
                        {true, AcDbMText::kBottomRight, AcDbMText::kBottomLeft},
                        {true, AcDbMText::kTopLeft, AcDbMText::kTopRight},
                        {true, AcDbMText::kMiddleRight, AcDbMText::kMiddleLeft},
                        {true, AcDbMText::kMiddleCenter, AcDbMText::kMiddleCenter},
                        {true, AcDbMText::kTopCenter, AcDbMText::kTopCenter},
                        {false, AcDbMText::kBottomLeft, AcDbMText::kBottomLeft}};
  for (const Case& c : cases) {
    AcDbMText::AttachmentPoint value = c.in;
    EXPECT_EQ(&VGProjProbe::mirrorInX(c.mirror, value), &value);
    EXPECT_EQ(value, c.out) << c.in << " " << c.mirror;
  }
  double number = 0.2;
  EXPECT_EQ(VGProjProbe::mirrorInX(true, number), -0.2);
  EXPECT_EQ(VGProjProbe::mirrorInX(false, number), -0.2);
  AcGeVector2d v2(1, 2);
  EXPECT_EQ(VGProjProbe::mirrorInX(true, v2), AcGeVector2d(-1, 2));
  AcGeVector3d v3(1, 2, 3);
  EXPECT_EQ(VGProjProbe::mirrorInX(true, v3), AcGeVector3d(-1, 2, 3));
  EXPECT_EQ(VGProjProbe::mirrorInX(false, v3), AcGeVector3d(-1, 2, 3));
}

TEST_F(BandVGDrawProjTest, PictureOfAViewWithBothFormsOfTheBand) {
  auto profile = rvpfentitytest::detachedProfile(
      {AcGePoint2d(0, 10), AcGePoint2d(200, 14), AcGePoint2d(400, 10), AcGePoint2d(600, 13)});
  ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(0, 100, 0));
  ASSERT_TRUE(profile->pviAt(2)->setCurveParabolic(0, 80, 0));
  view.setStationElevation(0, 0, 600, 20);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  VG full;
  full.setHeight(10.0);
  ASSERT_EQ(full.drawBand(context.worldDraw(), -12, &view, profile.get(), 0, 600, nullptr), 1);
  const size_t fullCount = list.size();
  ASSERT_EQ(style.drawBand(context.worldDraw(), -24, &view, profile.get(), 0, 600, nullptr), 1);
  // The full form: rising, falling and rising tangents, the crest's and the sag's figures between them.
  bool rising = false, crestFlat = false, sagFlat = false;
  for (size_t i = 0; i < fullCount; ++i) {
    const RvGiPrimitive& p = list[i];
    if (p.kind != RvGiPrimitive::kPolyline || p.points.size() != 2) continue;
    const AcGePoint3d& s = p.points[0];
    const AcGePoint3d& e = p.points[1];
    rising = rising || (std::fabs(s.x - x(0)) < 1e-9 && std::fabs(s.y + 12) < 1e-9 && std::fabs(e.y + 2) < 1e-9);
    crestFlat = crestFlat || (std::fabs(s.y - e.y) < 1e-12 && std::fabs(s.y - (-12 + 7)) < 1e-9);
    sagFlat = sagFlat || (std::fabs(s.y - e.y) < 1e-12 && std::fabs(s.y - (-12 + 3)) < 1e-9);
  }
  EXPECT_TRUE(rising);
  EXPECT_TRUE(crestFlat);
  EXPECT_TRUE(sagFlat);
  // The projected form below: the closing boundary at the last PVI and the end stations as texts.
  std::vector<Segment> projected;
  std::vector<std::u16string> projectedTexts;
  for (size_t i = fullCount; i < list.size(); ++i) {
    const RvGiPrimitive& p = list[i];
    if (p.kind == RvGiPrimitive::kPolyline && p.points.size() == 2) projected.emplace_back(p.points[0], p.points[1]);
    if (p.kind == RvGiPrimitive::kText) projectedTexts.push_back(p.text);
  }
  ASSERT_FALSE(projected.empty());
  EXPECT_TRUE(projected.back().first.isEqualTo(AcGePoint3d(x(600), -24, 0)));
  EXPECT_TRUE(projected.back().second.isEqualTo(AcGePoint3d(x(600), -14, 0)));
  for (double station : {150.0, 250.0, 360.0, 440.0, 600.0}) {
    EXPECT_NE(std::find(projectedTexts.begin(), projectedTexts.end(), stationText(station)), projectedTexts.end())
        << station;
  }
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("<polyline"), std::string::npos);
  EXPECT_NE(svg.find("<text"), std::string::npos);
  EXPECT_TRUE(rvgiWriteSvg(list, u"vertical-geometry-band.svg"));
}

}  // namespace rvpfvgprojtest
