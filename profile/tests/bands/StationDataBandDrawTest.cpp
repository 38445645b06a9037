// The station-data band drawn from a record: which values are labelled and with which layout, the
// values and locations the labels read, and a picture of a view with the error and station-data bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../model/ProfileEntityTestSupport.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvDbProfileViewBandStyleSD.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileStationData.h"
#include "RvRsProfileViewBand.h"
#include "RvRsStyleSelector.h"
#include "RvStLayoutBinding.h"
#include "afxdisp.h"
#include "girecord.h"
#include "gisvg.h"

namespace {

// Opens the callbacks of the layouts to the tests.
class StationDataDrawStyle : public RvDbProfileViewBandStyleSD {
public:
  using RvDbProfileViewBandStyleSD::layout_FeatureGetLocation;
  using RvDbProfileViewBandStyleSD::layout_FeatureGetValue;
};

std::u16string stationDataVariantText(const COleVariant& value) {
  return value.vt == VT_BSTR && value.bstrVal != nullptr ? std::u16string(value.bstrVal) : std::u16string();
}

// The X of the vertical lines drawn, rounded to a thousandth.
std::vector<double> stationDataVerticalLines(const RvGiDisplayList& list) {
  std::vector<double> xs;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind != RvGiPrimitive::kPolyline || p.points.size() != 2) continue;
    if (std::fabs(p.points[0].x - p.points[1].x) > 1e-9) continue;
    xs.push_back(std::round(p.points[0].x * 1000) / 1000);
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

std::vector<std::u16string> stationDataTexts(const RvGiDisplayList& list) {
  std::vector<std::u16string> texts;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == RvGiPrimitive::kText) texts.push_back(p.text);
  std::sort(texts.begin(), texts.end());
  return texts;
}

// A view over stations 0 to 2000 drawn at half a unit per station from the origin: X(s) = s / 2; a
// profile rising from 100 at station 0 to 120 at 2000 (elevation 100 + s / 100); a record of three
// string columns.
class StationDataBandDrawTest : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  void SetUp() override {
    ProfileEntityDrawingTest::SetUp();
    profile = rvpfentitytest::detachedProfile({{0, 100}, {2000, 120}});
    for (const char16_t* caption : {u"А", u"Б", u"В"}) ASSERT_TRUE(data.columnAppend(caption, RvSt::kValueString, u""));
    style.createDefault();
    // Labels are drawn on a layer of the drawing.
    style.layoutStation().layer() = db.layerZero();
    style.layoutRangeStation().layer() = db.layerZero();
  }
  RvRsProfileStationDataValue* addPoint(double station, const char16_t* first) {
    RvRsProfileStationDataValue* value = data.newValue();
    value->setStation(station);
    value->setValue(0, CString(first));
    return value;
  }
  RvRsProfileStationDataValue* addRange(double start, double end, const char16_t* first) {
    RvRsProfileStationDataValue* value = data.newValue();
    value->setStartStation(start);
    value->setEndStation(end);
    value->setValue(0, CString(first));
    return value;
  }
  RvGiDisplayList draw(int index = -1, RvRsStyleSelector* selector = nullptr, int* result = nullptr,
                       AcGiRegenType regen = kAcGiStandardDisplay) {
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.regenType = regen;
    RvGiRecordingContext context(list, options);
    const int drawn =
        style.drawBand(context.worldDraw(), kBottom, &view, profile.get(), 0, 2000, &data, selector, index);
    if (result) *result = drawn;
    return list;
  }

  static constexpr double kBottom = 100.0;
  RvDbProfileView view;
  std::unique_ptr<RvDbProfile> profile;
  RvRsProfileStationData data;
  StationDataDrawStyle style;
};

}  // namespace

TEST_F(StationDataBandDrawTest, ValuesTheLabelsRead) {
  RvRsProfileStationDataValue* value = addPoint(500, u"а");
  value->setValue(1, CString(u"б"));
  value->setValue(2, CString(u"в"));
  value->setElevation(77.5);
  value->setStartElevation(60.0);
  data.setUseElevation(false);
  data.setUseStartElevation(false);
  addPoint(3000, u"далеко");
  StationDataDrawStyle::LayoutData context{&view, profile.get(), &data, 0, kBottom + 8, kBottom};
  struct Case {
    const char16_t* name;
    int answer;
    std::u16string text;
  } texts[] = {{u"Значение данных 3", 1, u"в"}, {u"Значение данных", 1, u"а"},
               {u"Значение данных  ", 1, u"а"}, {u"Значение данных 2", 1, u"б"},
               {u"Значение данных 0", 0, u""},  {u"Значение данных x", 0, u""},
               {u"Значение данных 4", 0, u""},  {u"Моё Значение данных", 0, u""},
               {u"Что-то другое", 0, u""},      {u"Отметка", 0, u""},
               {u"Отметка начала", 0, u""}};
  for (const Case& c : texts) {
    SCOPED_TRACE(std::string(CStringA(CString(c.name))));
    COleVariant result(CString(u"прежнее"));
    EXPECT_EQ(StationDataDrawStyle::layout_FeatureGetValue(context, c.name, result, nullptr), c.answer);
    if (c.answer == 1) { EXPECT_EQ(stationDataVariantText(result), c.text); }
  }
  // The profile's elevation at the value: 100 + 500 / 100.
  COleVariant elevation;
  ASSERT_EQ(StationDataDrawStyle::layout_FeatureGetValue(context, u"Пикет - отметка на профиле", elevation, nullptr),
            1);
  ASSERT_EQ(elevation.vt, VT_R8);
  EXPECT_NEAR(elevation.dblVal, 105.0, 1e-9);
  COleVariant station;
  EXPECT_EQ(StationDataDrawStyle::layout_FeatureGetValue(context, u"Пикет - значение", station, nullptr), 1);
  EXPECT_FALSE(stationDataVariantText(station).empty());
  // The record's own elevations only where the record uses them.
  data.setUseElevation(true);
  COleVariant own;
  ASSERT_EQ(StationDataDrawStyle::layout_FeatureGetValue(context, u"Отметка", own, nullptr), 1);
  EXPECT_EQ(own.dblVal, 77.5);
  EXPECT_EQ(StationDataDrawStyle::layout_FeatureGetValue(context, u"Отметка начала", own, nullptr), 0);
  // Beyond the profile there is no elevation.
  context.index = 1;
  EXPECT_EQ(StationDataDrawStyle::layout_FeatureGetValue(context, u"Пикет - отметка на профиле", elevation, nullptr),
            0);
  // A column shown as "." has no value.
  value->setValue(1, CString(u"."));
  context.index = 0;
  EXPECT_EQ(StationDataDrawStyle::layout_FeatureGetValue(context, u"Значение данных 2", own, nullptr), 0);
  // An index outside the record answers nothing.
  context.index = 5;
  EXPECT_EQ(StationDataDrawStyle::layout_FeatureGetValue(context, u"Значение данных", own, nullptr), 0);
}

TEST_F(StationDataBandDrawTest, LocationsOfTheLabelledValue) {
  data.setIsValueRange(true);
  addRange(100, 300, u"р");
  StationDataDrawStyle::LayoutData context{&view, profile.get(), &data, 0, kBottom + 8, kBottom};
  struct Case {
    unsigned number;
    bool found;
    double x, y;
  } cases[] = {{80, true, 50, 108}, {84, true, 100, 104}, {88, true, 150, 100}, {79, false, 0, 0}, {89, false, 0, 0}};
  for (const Case& c : cases) {
    AcGePoint2d point(-1, -1);
    EXPECT_EQ(StationDataDrawStyle::layout_FeatureGetLocation(context, c.number, point, nullptr), c.found ? 1 : 0)
        << c.number;
    if (c.found) { EXPECT_EQ(point, AcGePoint2d(c.x, c.y)) << c.number; }
  }
  // Without a view or a record nothing is located.
  context.view = nullptr;
  AcGePoint2d point;
  EXPECT_EQ(StationDataDrawStyle::layout_FeatureGetLocation(context, 84, point, nullptr), 0);
}

TEST_F(StationDataBandDrawTest, RangesDrawnBetweenTheirBorders) {
  data.setIsValueRange(true);
  addRange(100, 300, u"р1");
  addRange(500, 500.0018, u"узкий");  // drawn 0.0009 wide
  addRange(600, 600.0022, u"р2");     // drawn 0.0011 wide
  addRange(-50, 100, u"до вида");     // starts before the view
  addRange(700, 900, u"скрыт")->setVisibility(false);
  addRange(1000, 1400, u"р3");
  int result = 0;
  const RvGiDisplayList all = draw(-1, nullptr, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(stationDataVerticalLines(all), (std::vector<double>{50, 150, 300, 300.001, 500, 700}));
  EXPECT_EQ(stationDataTexts(all), (std::vector<std::u16string>{u"р1", u"р2", u"р3"}));
  // One value by its index; a hidden one draws nothing.
  EXPECT_EQ(stationDataTexts(draw(5)), (std::vector<std::u16string>{u"р3"}));
  EXPECT_TRUE(draw(4).primitives().empty());
}

// The band's context (its view, profile, record and the value labelled) lives for one draw: the labels
// read it while they are drawn, and the style keeps none of it afterwards, neither after a whole band nor
// after a single value.
TEST_F(StationDataBandDrawTest, TheStyleKeepsNoContextAfterItsDraw) {
  addPoint(100, u"т1");
  addPoint(300, u"т2");
  for (const int index : {-1, 1}) {
    const RvGiDisplayList list = draw(index);
    EXPECT_FALSE(stationDataTexts(list).empty()) << index;
    EXPECT_TRUE(style.layout_data.atRest()) << index;
    EXPECT_EQ(style.layout_data.current().view, nullptr) << index;
    EXPECT_EQ(style.layout_data.current().profile, nullptr) << index;
    EXPECT_EQ(style.layout_data.current().data, nullptr) << index;
    EXPECT_EQ(style.layout_data.current().index, 0) << index;
  }
}

TEST_F(StationDataBandDrawTest, PointsAndTheCasesThatDrawNothing) {
  addPoint(100, u"т1");
  addPoint(2500, u"за видом");
  const RvGiDisplayList list = draw();
  ASSERT_EQ(stationDataTexts(list), (std::vector<std::u16string>{u"т1"}));
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == RvGiPrimitive::kText) { EXPECT_NEAR(p.position.x, 50, 2.0); }
  int result = 1;
  EXPECT_TRUE(draw(-1, nullptr, &result, kAcGiHideOrShadeCommand).primitives().empty());
  EXPECT_EQ(result, 0);
  profile->setProfileType(RvPf::kProfileSuperimposed);
  EXPECT_TRUE(draw(-1, nullptr, &result).primitives().empty());
  EXPECT_EQ(result, 0);
}

TEST_F(StationDataBandDrawTest, SelectorPicksTheLayoutOfNarrowRanges) {
  // The picked style labels ranges drawn up to 50 wide with its right border and text only.
  auto* narrow = new RvDbProfileViewBandStyleSD;
  narrow->createDefault();
  ASSERT_EQ(narrow->layoutRangeStation().removeAt(CString(u"Левая граница")), 1);
  const AcDbObjectId narrowId = addStyle(u"View_Band_SD", u"Узкие", narrow);
  RvRsStyleSelector selector;
  ASSERT_TRUE(selector.append(0, 50, narrowId));
  selector.setUseSelector(true);
  data.setIsValueRange(true);
  addRange(100, 300, u"широкий");  // 100 wide
  addRange(400, 460, u"узкий");    // 30 wide
  EXPECT_EQ(stationDataVerticalLines(draw(-1, &selector)), (std::vector<double>{50, 150, 230}));
  // A picked style that does not open leaves the value out.
  RvRsStyleSelector broken;
  ASSERT_TRUE(broken.append(0, 50, idA()));
  broken.setUseSelector(true);
  EXPECT_EQ(stationDataTexts(draw(-1, &broken)), (std::vector<std::u16string>{u"широкий"}));
  // Drawn, the picked style's layout answers as it does unbound: from no band, nothing.
  RvDbProfileViewBandStyleSD* picked = nullptr;
  ASSERT_EQ(acdbOpenObject(picked, narrowId, AcDb::kForRead), Acad::eOk);
  COleVariant value;
  EXPECT_EQ(picked->layoutRangeStation().featureData().getValue(u"Пикет начала - значение", value, nullptr), 0);
  AcGePoint2d point;
  const RvStFeatureData& pickedData = picked->layoutRangeStation().featureData();
  EXPECT_EQ(pickedData.getLocation(RvDbProfileViewBandStyleSD::kTopStart, point, nullptr), 0);
  picked->close();
}

// The layouts' callbacks reach the band's context only while the band draws: before and after it they
// answer as unbound ones (nothing), and never from the values the last draw labelled.
TEST_F(StationDataBandDrawTest, OutsideItsDrawALayoutAnswersAsUnbound) {
  addPoint(100, u"т1");
  RvStFeatureData& points = style.layoutStation().featureData();
  const auto answers = [&points] {
    COleVariant value;
    AcGePoint2d point;
    return points.getValue(u"Пикет - значение", value, nullptr) + points.getValue(u"Значение данных", value, nullptr) +
           points.getLocation(RvDbProfileViewBandStyleSD::kTopMiddle, point, nullptr);
  };
  EXPECT_EQ(answers(), 0);
  ASSERT_EQ(stationDataTexts(draw()), (std::vector<std::u16string>{u"т1"}));
  EXPECT_EQ(answers(), 0);
  EXPECT_TRUE(points.featureGetValueFunc() == rvstUnbound<&StationDataDrawStyle::layout_FeatureGetValue>());
  // Bound to a context of its own, the same layout answers from it.
  const RvDbProfileViewBandStyleSD::LayoutData labelled{&view, profile.get(), &data, 0, kBottom + 8, kBottom};
  const RvStLayoutBinding bound(style.layoutStation(), labelled);
  COleVariant text;
  ASSERT_EQ(points.getValue(u"Значение данных", text, nullptr), 1);
  EXPECT_EQ(stationDataVariantText(text), u"т1");
}

TEST_F(StationDataBandDrawTest, PictureOfErrorAndStationDataBands) {
  // The error band at 0 (height 5) over a crest whose zone is 975 to 1025, the station-data band at
  // -8 (height 8) with two ranges.
  const AcDbObjectId alignmentId = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(3000, 0)});
  std::unique_ptr<RvDbProfile> crest = rvpfentitytest::detachedProfile({{800, 0}, {1000, 4}, {1200, 0}});
  crest->setAlignmentId(alignmentId);
  ASSERT_TRUE(crest->pviAt(1)->setCurveParabolic(0, 200, 0));
  auto* errorBand = new RvRsProfileViewBand(RvRsProfileViewBand::kBandErrorControl);
  view.bandSet().append(errorBand, 1);
  RvDbProfileViewBandStyleError errors;
  data.setIsValueRange(true);
  addRange(850, 950, u"д1");
  addRange(1050, 1150, u"д2");
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  ASSERT_TRUE(errors.drawBand(context.worldDraw(), 0, &view, crest.get(), errorBand));
  ASSERT_EQ(style.drawBand(context.worldDraw(), -8, &view, crest.get(), 0, 2000, &data, nullptr, -1), 1);
  const std::string svg = rvgiToSvg(list);
  const auto occurrences = [&svg](const std::string& what) {
    size_t count = 0;
    for (size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++count;
    return count;
  };
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  // The zone's hatch, a sign with its letter at each flagged point, the two ranges' borders and texts.
  EXPECT_GE(occurrences("<circle"), 1u);
  EXPECT_GE(occurrences("<text"), 3u);
  EXPECT_GE(occurrences("<polyline") + occurrences("<polygon"), 4u);
  EXPECT_NE(svg.find("д1"), std::string::npos);
  EXPECT_NE(svg.find("д2"), std::string::npos);
  EXPECT_TRUE(rvgiWriteSvg(list, u"band-error-station-data.svg"));
}
