// Checking a profile against the error band's criteria: the minimum-grade zones of tangents, arcs and
// parabolas and their merging, the violations at points of intersection in combined and separate form,
// short tangents, points on plan spirals, and a profile whose alignment does not open.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../model/ProfileEntityTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvPfServices.h"
#include "RvRsProfilePVI.h"
#include "RvStValueDistance.h"
#include "RvStValueGrade.h"
#include "RvStValueTypes.h"
#include "acutads.h"
#include "dbapserv.h"
#include "gearc2d.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntity.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "rvstDrawingSettings.h"

namespace {

// Opens the zone searches of the style to the tests.
class ProfileValidateStyle : public RvDbProfileViewBandStyleError {
public:
  using RvDbProfileViewBandStyleError::getGradeMinimumRegion;
  using RvDbProfileViewBandStyleError::getGradeMinimumRegionForVerticalCurve;
};

// Every check off; a test turns on what it looks at.
void validateAllChecksOff(RvDbProfileViewBandStyleError& style) {
  style.setCheckGeometry(false);
  style.setCheckGradeMinimum(false);
  style.setCheckGrade(false);
  style.setCheckGradeChange(false);
  style.setCheckRadius(false);
  style.setCheckLength(false);
}

// The texts of a value as the drawing's settings show it (a default format without settings).
CString validateGradeText(double value) {
  RvStValue* shared = rvstSettingsValue(RvSt::kValueGrade, acdbHostApplicationServices()->workingDatabase(), nullptr);
  return shared != nullptr && shared->asGrade() != nullptr ? shared->asGrade()->valueToPrompt(value)
                                                           : RvStValueGrade().valueToPrompt(value);
}
CString validateDistanceText(double value) {
  RvStValue* shared =
      rvstSettingsValue(RvSt::kValueDistance, acdbHostApplicationServices()->workingDatabase(), nullptr);
  return shared != nullptr && shared->asDistance() != nullptr ? shared->asDistance()->valueToPrompt(value)
                                                              : RvStValueDistance().valueToPrompt(value);
}

struct ValidateEntry {
  int kind;
  double station;
  std::u16string message;
};

class ProfileValidateTest : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  void SetUp() override {
    ProfileEntityDrawingTest::SetUp();
    alignmentId = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(3000, 0)});
    validateAllChecksOff(style);
  }
  std::unique_ptr<RvDbProfile> profileOf(std::initializer_list<AcGePoint2d> pvis) {
    std::unique_ptr<RvDbProfile> profile = rvpfentitytest::detachedProfile(pvis);
    profile->setAlignmentId(alignmentId);
    return profile;
  }
  // Runs the check; the entries as one list, the zones as another.
  bool run(RvDbProfile* profile, bool combine) {
    entries.clear();
    zones.clear();
    AcArray<int> kinds;
    AcArray<double> stations;
    AcArray<CString> messages;
    AcArray<AcGePoint2d> zoneList;
    AcArray<CString> zoneMessages;
    const bool found = style.validateProfile(profile, kinds, stations, messages, combine, zoneList, zoneMessages);
    EXPECT_EQ(kinds.length(), stations.length());
    EXPECT_EQ(kinds.length(), messages.length());
    EXPECT_EQ(zoneList.length(), zoneMessages.length());
    for (int i = 0; i < kinds.length(); ++i)
      entries.push_back({kinds[i], stations[i], std::u16string(messages[i].GetString())});
    for (int i = 0; i < zoneList.length(); ++i) zones.push_back(zoneList[i]);
    lastZoneMessages = zoneMessages;
    return found;
  }
  CString stationText(double station) {
    RvDbAlignment* alignment = nullptr;
    EXPECT_EQ(acdbOpenObject(alignment, alignmentId, AcDb::kForRead), Acad::eOk);
    const CString text = rvdbStationToString(station, alignment, true, nullptr);
    if (alignment != nullptr) alignment->close();
    return text;
  }

  AcDbObjectId alignmentId;
  ProfileValidateStyle style;
  std::vector<ValidateEntry> entries;
  std::vector<AcGePoint2d> zones;
  AcArray<CString> lastZoneMessages;
};

void expectValidateEntries(const std::vector<ValidateEntry>& actual, const std::vector<ValidateEntry>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actual[i].kind, expected[i].kind);
    EXPECT_NEAR(actual[i].station, expected[i].station, 1e-9);
    EXPECT_EQ(actual[i].message, expected[i].message);
  }
}

std::u16string validateText(const char16_t* head, const CString& value) {
  return std::u16string(head) + std::u16string(value.GetString()) + u")";
}

}  // namespace

TEST_F(ProfileValidateTest, ParabolaZonesBetweenTheFlatGradeCrossings) {
  // Grade along a parabola from station 1000 over L: g0 + (g1 - g0) t / L; the zone lies where |g| < 0.005.
  struct Case {
    double g0, g1;
    bool found;
    double start, end;
  } cases[] = {
      {0.02, -0.02, true, 1075, 1125},  // crest: +0.5 % at t 75, -0.5 % at t 125
      {-0.02, 0.02, true, 1075, 1125},  // sag
      {0.03, 0.01, false, 0, 0},        // never flat
      {-0.01, -0.03, false, 0, 0},
      {0.004, -0.003, true, 1000, 1200},                       // flat all along
      {0.002, -0.03, true, 1000, 1000 + 0.007 * 200 / 0.032},  // flat start, -0.5 % after
      {-0.03, 0.001, true, 1000 + 0.025 * 200 / 0.031, 1200},  // flat end, from -0.5 %
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.g0);
    AcGePoint2d zone(-1, -1);
    const RvGeParabola parabola(AcGePoint2d(1000, 50), c.g0, c.g1, 200);
    EXPECT_EQ(style.getGradeMinimumRegionForVerticalCurve(parabola, 0.005, zone), c.found);
    if (!c.found) continue;
    EXPECT_NEAR(zone.x, c.start, 1e-9);
    EXPECT_NEAR(zone.y, c.end, 1e-9);
  }
}

TEST_F(ProfileValidateTest, ArcZoneAboutTheApex) {
  // A crest of R 10000 with its apex at station 1000: the grade -(x - cx) / (y - cy) is 0.5 % at
  // x - cx = R g / sqrt(1 + g^2), so the zone is 2 R g / sqrt(1 + g^2) = 99.99875 wide.
  const double r = 10000, g = 0.005;
  const AcGePoint2d centre(1000, 50 - r);
  const auto onCircle = [&](double x) { return AcGePoint2d(x, centre.y + std::sqrt(r * r - (x - 1000) * (x - 1000))); };
  AcGePoint2d zone;
  ASSERT_TRUE(style.getGradeMinimumRegionForVerticalCurve(AcGeCircArc2d(onCircle(850), onCircle(1000), onCircle(1150)),
                                                          g, zone));
  const double half = r * g / std::sqrt(1 + g * g);
  EXPECT_NEAR(zone.x, 1000 - half, 1e-6);
  EXPECT_NEAR(zone.y, 1000 + half, 1e-6);
  EXPECT_NEAR(zone.y - zone.x, 99.99875, 1e-5);
  // A sag the same way.
  const AcGePoint2d low(1000, 50 + r);
  const auto onSag = [&](double x) { return AcGePoint2d(x, low.y - std::sqrt(r * r - (x - 1000) * (x - 1000))); };
  ASSERT_TRUE(
      style.getGradeMinimumRegionForVerticalCurve(AcGeCircArc2d(onSag(850), onSag(1000), onSag(1150)), g, zone));
  EXPECT_NEAR(zone.x, 1000 - half, 1e-6);
  EXPECT_NEAR(zone.y, 1000 + half, 1e-6);
  // Wholly on the rising side (grades about 3 % to 1 %): no zone.
  EXPECT_FALSE(
      style.getGradeMinimumRegionForVerticalCurve(AcGeCircArc2d(onCircle(700), onCircle(800), onCircle(900)), g, zone));
  // Wholly flat: the whole arc.
  ASSERT_TRUE(style.getGradeMinimumRegionForVerticalCurve(AcGeCircArc2d(onCircle(980), onCircle(1000), onCircle(1020)),
                                                          g, zone));
  EXPECT_NEAR(zone.x, 980, 1e-9);
  EXPECT_NEAR(zone.y, 1020, 1e-9);
}

TEST_F(ProfileValidateTest, ProfileZonesFromItsCurvesAndTangents) {
  style.setCheckGradeMinimum(true);
  style.setGradeMinimum(0.005);
  // +2 % up to the crest at 1000, -2 % after it, a parabola of L 200 over 900 to 1100.
  std::unique_ptr<RvDbProfile> crest = profileOf({{800, 0}, {1000, 4}, {1200, 0}});
  ASSERT_TRUE(crest->pviAt(1)->setCurveParabolic(0, 200, 0));
  ASSERT_TRUE(run(crest.get(), true));
  EXPECT_TRUE(entries.empty());
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_NEAR(zones[0].x, 975, 1e-9);
  EXPECT_NEAR(zones[0].y, 1025, 1e-9);
  EXPECT_EQ(lastZoneMessages[0], CString(u"Уклон меньше допустимого (пикет начала: ") + stationText(zones[0].x) +
                                     CString(u", пикет конца: ") + stationText(zones[0].y) + CString(u")"));
  // +3 % to +1 %: no zone, nothing found.
  std::unique_ptr<RvDbProfile> steep = profileOf({{800, 0}, {1000, 6}, {1200, 8}});
  ASSERT_TRUE(steep->pviAt(1)->setCurveParabolic(0, 200, 0));
  EXPECT_FALSE(run(steep.get(), true));
  EXPECT_TRUE(zones.empty());
}

TEST_F(ProfileValidateTest, ZonesOfCircularAndAsymmetricCurvesOfAProfile) {
  // A crest of R 10000 between +2 % and -2 % at 1000 has its apex at 1000: the zone of the arc alone.
  const double half = 10000 * 0.005 / std::sqrt(1 + 0.005 * 0.005);
  std::unique_ptr<RvDbProfile> arc = profileOf({{800, 0}, {1000, 4}, {1200, 0}});
  ASSERT_TRUE(arc->pviAt(1)->setCurveCircular(1, 10000, 0));
  AcArray<double> starts, ends;
  ASSERT_TRUE(style.getGradeMinimumRegion(arc.get(), 0.005, starts, ends));
  ASSERT_EQ(starts.length(), 1);
  EXPECT_NEAR(starts[0], 1000 - half, 1e-6);
  EXPECT_NEAR(ends[0], 1000 + half, 1e-6);
  // An asymmetric curve of 40 and 60 there: the halves meet at 1000 with the grade of the line between
  // the tangents' points 20 before and 30 after the PVI, (0.02 * 40 - 0.02 * 60) / 100 = -0.4 %, flat.
  // The first half reaches +0.5 % 25 after its start at 960, the second -0.5 % 3.75 after 1000.
  std::unique_ptr<RvDbProfile> asymmetric = profileOf({{800, 0}, {1000, 4}, {1200, 0}});
  ASSERT_TRUE(asymmetric->pviAt(1)->setCurve(RvRsProfilePVI::kCurveAsymmetric, 0, 40, 60, 0));
  starts.removeAll();
  ends.removeAll();
  ASSERT_TRUE(style.getGradeMinimumRegion(asymmetric.get(), 0.005, starts, ends));
  ASSERT_EQ(starts.length(), 1);
  EXPECT_NEAR(starts[0], 985, 1e-9);
  EXPECT_NEAR(ends[0], 1003.75, 1e-9);
}

TEST_F(ProfileValidateTest, TouchingZonesMergeAndSeparateOnesStay) {
  // A flat tangent (0.1 %) up to the curve at 150, whose start is flat too: one zone from 0 to where
  // the curve reaches -0.5 %, 19.35 past its start (0.006 of the 0.031 change over 100).
  std::unique_ptr<RvDbProfile> profile = profileOf({{0, 0}, {200, 0.2}, {400, 0.2 - 6}});
  ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(0, 100, 0));
  AcArray<double> starts, ends;
  ASSERT_TRUE(style.getGradeMinimumRegion(profile.get(), 0.005, starts, ends));
  ASSERT_EQ(starts.length(), 1);
  ASSERT_EQ(ends.length(), 1);
  EXPECT_NEAR(starts[0], 0, 1e-9);
  EXPECT_NEAR(ends[0], 150 + 0.006 * 100 / 0.031, 1e-9);
  // Two flat tangents apart from each other: two zones in station order, appended to what was there.
  std::unique_ptr<RvDbProfile> apart = profileOf({{0, 0}, {100, 0.1}, {200, 3.1}, {300, 3.2}});
  ASSERT_TRUE(style.getGradeMinimumRegion(apart.get(), 0.005, starts, ends));
  ASSERT_EQ(starts.length(), 3);
  EXPECT_EQ(AcGePoint2d(starts[1], ends[1]), AcGePoint2d(0, 100));
  EXPECT_EQ(AcGePoint2d(starts[2], ends[2]), AcGePoint2d(200, 300));
}

TEST_F(ProfileValidateTest, CombinedAndSeparateEntries) {
  style.setCheckGrade(true);
  style.setGradeIn(0.008);
  style.setGradeOut(1.0);
  style.setCheckRadius(true);
  style.setRadiusCrest(10000);
  // 1 % up to 500, 1 % down after it, a crest arc of R 5000 at 500.
  std::unique_ptr<RvDbProfile> profile = profileOf({{0, 0}, {500, 5}, {1000, 0}});
  ASSERT_TRUE(profile->pviAt(1)->setCurveCircular(1, 5000, 0));
  const std::u16string steepIn = validateText(u"Уклон больше допустимого (входной: ", validateGradeText(0.01));
  const std::u16string radius = validateText(u"Радиус меньше допустимого (выпуклая: ", validateDistanceText(5000));
  ASSERT_TRUE(run(profile.get(), true));
  expectValidateEntries(entries, {{6, 500, steepIn + u"\n" + radius}, {2, 1000, steepIn}});
  ASSERT_TRUE(run(profile.get(), false));
  expectValidateEntries(entries, {{2, 500, steepIn}, {4, 500, radius}, {2, 1000, steepIn}});
  // The leaving grade of the first point and the entering one of the last.
  style.setGradeIn(1.0);
  style.setGradeOut(0.008);
  const std::u16string steepOut = validateText(u"Уклон больше допустимого (выходной: ", validateGradeText(0.01));
  ASSERT_TRUE(run(profile.get(), true));
  expectValidateEntries(entries, {{2, 0, steepOut}, {6, 500, steepOut + u"\n" + radius}});
}

TEST_F(ProfileValidateTest, GradeChangeAtPointsWithoutCurves) {
  style.setCheckGradeChange(true);
  style.setGradeChangeCrest(0.012);
  style.setGradeChangeSag(0.012);
  struct Case {
    double middle;
    const char16_t* head;  // null: none
  } cases[] = {{1, u"Разность уклонов больше допустимой (горб: "},
               {-1, u"Разность уклонов больше допустимой (яма: "},
               {0.5, nullptr}};  // 0.01 change: within
  for (const Case& c : cases) {
    SCOPED_TRACE(c.middle);
    std::unique_ptr<RvDbProfile> profile = profileOf({{0, 0}, {100, c.middle}, {200, 0}});
    EXPECT_EQ(run(profile.get(), true), c.head != nullptr);
    if (c.head == nullptr) {
      EXPECT_TRUE(entries.empty());
      continue;
    }
    expectValidateEntries(entries, {{3, 100, validateText(c.head, validateGradeText(std::fabs(2 * c.middle / 100)))}});
  }
  // A point with a curve is not checked for its grade change.
  std::unique_ptr<RvDbProfile> curved = profileOf({{0, 0}, {100, 1}, {200, 0}});
  ASSERT_TRUE(curved->pviAt(1)->setCurveParabolic(0, 40, 0));
  EXPECT_FALSE(run(curved.get(), true));
}

TEST_F(ProfileValidateTest, ShortTangentsAndCurves) {
  style.setCheckLength(true);
  style.setLength(200);
  // A parabola of L 100 at 150: the tangent from 0 to its start (100, 2) is short, with its entry at
  // its middle ahead of the curve's; the tangent after it, from (200, 2.4) to (400, 0), is long enough.
  std::unique_ptr<RvDbProfile> profile = profileOf({{0, 0}, {150, 3}, {400, 0}});
  ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(0, 100, 0));
  ASSERT_TRUE(run(profile.get(), true));
  expectValidateEntries(
      entries, {{5, 50, validateText(u"Длина меньше допустимой (прямая: ", validateDistanceText(std::hypot(100, 2)))},
                {5, 150, validateText(u"Длина меньше допустимой (кривая: ", validateDistanceText(100))}});
}

TEST_F(ProfileValidateTest, PointsOnPlanSpirals) {
  // A tangent of 100, then a spiral of 60: stations 100 to 160 lie on the spiral, its ends do not.
  const AcDbObjectId spiralled = addAlignment(0.0, {AcGePoint2d(-100, 0), AcGePoint2d(0, 0)}, [](RvDbAlignment& a) {
    a.plan().append(new RvRsPlanEntitySpiral(AcGePoint2d(0, 0), -1e20, 0.0, 300, 60, 0));
  });
  {
    RvDbAlignment* alignment = nullptr;
    ASSERT_EQ(acdbOpenObject(alignment, spiralled, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(alignment->plan().count(), 2);
    EXPECT_NEAR(alignment->plan().at(1)->startStation(0), 100, 1e-9);
    EXPECT_NEAR(alignment->plan().at(1)->endStation(0), 160, 1e-9);
    alignment->close();
  }
  style.setCheckGeometry(true);
  std::unique_ptr<RvDbProfile> profile = profileOf({{0, 0}, {100, 0}, {130, 0}, {160, 0}});
  profile->setAlignmentId(spiralled);
  ASSERT_TRUE(run(profile.get(), false));
  expectValidateEntries(entries, {{1, 130, u"Вершина профиля лежит на пререходной кривой в плане"}});
}

TEST_F(ProfileValidateTest, AlignmentThatDoesNotOpenFindsNothing) {
  style.setCheckGrade(true);
  style.setGradeIn(0.0001);
  style.setCheckGradeMinimum(true);
  std::unique_ptr<RvDbProfile> profile = profileOf({{0, 0}, {100, 5}});
  for (const AcDbObjectId& id : {AcDbObjectId(AcDbObjectId::kNull), idC()}) {
    profile->setAlignmentId(id);
    AcArray<int> kinds;
    AcArray<double> stations;
    AcArray<CString> messages, zoneMessages;
    AcArray<AcGePoint2d> zoneList;
    kinds.append(9);
    stations.append(1);
    messages.append(u"прежнее");
    zoneList.append(AcGePoint2d(1, 2));
    zoneMessages.append(u"прежнее");
    EXPECT_FALSE(style.validateProfile(profile.get(), kinds, stations, messages, true, zoneList, zoneMessages));
    EXPECT_EQ(kinds.length() + stations.length() + messages.length() + zoneList.length() + zoneMessages.length(), 0);
  }
  EXPECT_FALSE(run(nullptr, true));
}

TEST_F(ProfileValidateTest, NoZonesIsSaidOnTheCommandLine) {
  style.setCheckGradeMinimum(true);
  std::unique_ptr<RvDbProfile> profile = profileOf({{0, 0}, {100, 5}});
  std::ostringstream printed;
  acutSetPrintStream(&printed);
  const bool found = run(profile.get(), true);
  acutSetPrintStream(nullptr);
  EXPECT_FALSE(found);
  EXPECT_NE(printed.str().find("Зоны нарушения уклона не обнаружены"), std::string::npos);
  // The quiet form, for drawings, says nothing.
  std::ostringstream quiet;
  acutSetPrintStream(&quiet);
  RvDbProfileViewBandStyleError::Violations violations;
  const bool quietFound = style.validateProfile(profile.get(), violations, true, false);
  acutSetPrintStream(nullptr);
  EXPECT_FALSE(quietFound);
  EXPECT_EQ(quiet.str(), "");
}

// The alignment's check style asks the profile module for a profile's errors on every redraw: the zones
// come from the check with the style's norms, the curves as ranges, and nothing is said on the command line.
TEST_F(ProfileValidateTest, TheAlignmentsErrorCallbackChecksQuietly) {
  std::unique_ptr<RvDbProfile> profile = profileOf({{0, 0}, {100, 0.2}, {200, 0.2}});  // grades 0.2 % and 0
  RvDbAlignmentErrorStyle checkStyle;
  checkStyle.setProfileCheckGradeMinimum(true);
  checkStyle.setProfileGradeMinimum(0.005);
  AcArray<int> kinds;
  AcArray<double> stations;
  AcArray<CString> texts, curveTexts, rangeTexts;
  AcArray<AcGePoint2d> curveRanges, rangeErrors;
  std::ostringstream printed;
  acutSetPrintStream(&printed);
  const bool found = alignmentProfileErrorData(profile.get(), &checkStyle, kinds, stations, texts, curveRanges,
                                               curveTexts, rangeErrors, rangeTexts);
  acutSetPrintStream(nullptr);
  EXPECT_TRUE(found);
  EXPECT_EQ(printed.str(), "");
  EXPECT_TRUE(curveRanges.isEmpty());
  ASSERT_EQ(rangeErrors.length(), 1);  // both tangents are flatter than 0.5 %: one merged zone
  EXPECT_NEAR(rangeErrors[0].x, 0, 1e-9);
  EXPECT_NEAR(rangeErrors[0].y, 200, 1e-9);
  EXPECT_EQ(rangeTexts.length(), 1);
}
