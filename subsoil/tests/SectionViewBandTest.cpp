// The bands of a geology section view: the band set's lists and links, stacking against the frame, the
// default set, filing of the set, and the band styles: their title box, values, defaults and filing.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "GeologyViewTestSupport.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySectionViewBandSet.h"
#include "RvDbGeologySectionViewBandStyle.h"
#include "RvDbTreeNode.h"
#include "RvGoTypes.h"
#include "RvRsGeologyBoreholeAquifer.h"
#include "afxdisp.h"
#include "dbobjptr.h"
#include "rvtext.h"

using rvgotest::GeologyViewTest;

namespace {

using GsbBand = RvRsGeologySectionViewBand;
using GsbBandSet = RvDbGeologySectionViewBandSet;
using GsbSectionStyle = RvDbGeologySectionViewBandStyleSection;

GsbBand* gsbBandWithGap(double gap) {
  auto* band = new GsbBand;
  band->setGap(gap);
  return band;
}

TEST(SectionViewBandSet, InsertRemoveAndMoveKeepTheLinks) {
  GsbBandSet set;
  GsbBand* a = gsbBandWithGap(1);
  GsbBand* b = gsbBandWithGap(2);
  EXPECT_EQ(set.bandTopAppend(a), 0);
  EXPECT_EQ(set.bandTopAppend(b), 1);
  GsbBand* n = gsbBandWithGap(3);
  ASSERT_TRUE(set.bandTopInsertAt(0, n));
  EXPECT_EQ(set.bandTopFirst(), n);
  EXPECT_EQ(n->nextBand(), a);
  EXPECT_EQ(a->prevBand(), n);
  EXPECT_EQ(b->prevBand(), a);
  EXPECT_EQ(b->nextBand(), nullptr);
  EXPECT_EQ(n->location(), GsbBand::kBandTop);
  set.bandTopRemoveAt(1);
  EXPECT_EQ(n->nextBand(), b);
  EXPECT_EQ(b->prevBand(), n);
  EXPECT_FALSE(set.moveBandUp(0, 0));
  EXPECT_FALSE(set.moveBandDown(1, 0));
  ASSERT_TRUE(set.moveBandUp(1, 0));
  EXPECT_EQ(set.bandTopAt(0)->gap(), 2.0);
  EXPECT_EQ(set.bandTopAt(1)->gap(), 3.0);
  EXPECT_EQ(set.bandTopAt(0)->nextBand(), set.bandTopAt(1));
  ASSERT_TRUE(set.moveBandDown(0, 0));
  EXPECT_EQ(set.bandTopAt(0)->gap(), 3.0);
  // Out of range and on empty lists: null, nothing changed.
  EXPECT_EQ(set.bandTopAt(2), nullptr);
  EXPECT_EQ(set.bandBottomFirst(), nullptr);
  EXPECT_EQ(set.bandBottomLast(), nullptr);
  EXPECT_FALSE(set.bandBottomInsertAt(1, nullptr));
  set.bandBottomAppend(gsbBandWithGap(4));
  EXPECT_EQ(set.count(1), 1);
  EXPECT_EQ(set.at(0, 7)->location(), GsbBand::kBandBottom);
  set.bandBottomRemoveAt(0);
  EXPECT_EQ(set.bandBottomCount(), 0);
  // The owner of a style set is the set itself.
  EXPECT_EQ(set.bandTopAt(0)->ownerDbObject(), &set);
  EXPECT_EQ(set.bandTopAt(0)->ownerBandSet(), &set);
  EXPECT_EQ(set.bandTopAt(0)->ownerSectionView(), nullptr);
}

// Frame bottom at y 100: a first bottom band of height 10 and gap 5 spans 85-95, a second of height 8 and
// gap 2 spans 75-83; top bands stack upwards from the frame top at 140.
TEST_F(GeologyViewTest, BandsStackAgainstTheFrame) {
  const AcDbObjectId eight = addBandStyle(u"Восемь", 8.0);
  const AcDbObjectId id = addView();
  changeView(id, [&](RvDbGeologySectionView& view) {
    for (auto [style, gap] : {std::pair{bandStyleId, 5.0}, std::pair{eight, 2.0}}) {
      GsbBand* bottom = gsbBandWithGap(gap);
      bottom->setStyle(style);
      view.bandSet().bandBottomAppend(bottom);
      GsbBand* top = gsbBandWithGap(gap);
      top->setStyle(style);
      view.bandSet().bandTopAppend(top);
    }
  });
  AcDbObjectPointer<RvDbGeologySectionView> view(id, AcDb::kForRead);
  const GsbBandSet& set = view->bandSet();
  struct Case {
    const GsbBand* band;
    double low, high;
  };
  const Case cases[] = {{set.bandBottomAt(0), 85, 95},
                        {set.bandBottomAt(1), 75, 83},
                        {set.bandTopAt(0), 145, 155},
                        {set.bandTopAt(1), 157, 165}};
  for (const Case& c : cases) {
    const AcGeBoundBlock2d box = c.band->acadBound();
    EXPECT_DOUBLE_EQ(box.minPoint().y, c.low);
    EXPECT_DOUBLE_EQ(box.maxPoint().y, c.high);
    EXPECT_DOUBLE_EQ(box.minPoint().x, 1000.0);
    EXPECT_DOUBLE_EQ(box.maxPoint().x, 1100.0);
  }
  EXPECT_DOUBLE_EQ(set.bandBottomAt(1)->bottom(), 75.0);
  EXPECT_EQ(set.bandBottomAt(1)->height(), 8.0);
  EXPECT_EQ(view->acadBoundFull().minPoint(), AcGePoint2d(1000, 75));
  EXPECT_EQ(view->acadBoundFull().maxPoint(), AcGePoint2d(1100, 165));
  EXPECT_EQ(set.bandTopAt(0)->ownerSectionView(), view.object());
}

// The default set: one bottom band in the standard band style with gap 5, and a second of gap 0 in
// "Расстояния" when the folder holds it.
TEST_F(GeologyViewTest, DefaultBandSet) {
  GsbBandSet withoutDistances;
  withoutDistances.createDefault();
  ASSERT_EQ(withoutDistances.bandBottomCount(), 1);
  EXPECT_EQ(withoutDistances.bandTopCount(), 0);
  EXPECT_EQ(withoutDistances.bandBottomAt(0)->gap(), 5.0);
  EXPECT_EQ(withoutDistances.bandBottomAt(0)->style(), branch.standards[RvGo::kStyleSectionViewBandSection]);
  const AcDbObjectId distances = addBandStyle(u"Расстояния", 10.0, true);
  GsbBandSet both;
  both.createDefault();
  ASSERT_EQ(both.bandBottomCount(), 2);
  EXPECT_EQ(both.bandBottomAt(1)->style(), distances);
  EXPECT_EQ(both.bandBottomAt(1)->gap(), 0.0);
  EXPECT_EQ(both.bandBottomAt(1)->type(), GsbBand::kBandSectionData);
}

TEST(SectionViewBandSet, FilingAndNewerVersions) {
  GsbBandSet set;
  set.setInsertBlock(true);
  set.setBlockName(u"Б");
  set.bandTopAppend(gsbBandWithGap(1.5));
  set.bandBottomAppend(gsbBandWithGap(2.5));
  set.bandBottomAppend(gsbBandWithGap(3.5));
  GsbBandSet read;
  ASSERT_EQ(rvgotest::readRecord(read, rvgotest::recordBytes(set)), Acad::eOk);
  EXPECT_TRUE(read.insertBlock());
  EXPECT_EQ(read.blockName(), CString(u"Б"));
  ASSERT_EQ(read.bandTopCount(), 1);
  ASSERT_EQ(read.bandBottomCount(), 2);
  EXPECT_EQ(read.bandBottomAt(1)->gap(), 3.5);
  EXPECT_EQ(read.bandBottomAt(1)->prevBand(), read.bandBottomAt(0));
  EXPECT_EQ(read.bandBottomAt(1)->location(), GsbBand::kBandBottom);
  // A set of version 2 is refused and a set of version 0 reads nothing: the lists stay.
  AcDbBinaryDwgFiler base(AcDb::kFileFiler);
  set.RvDbLabelSet::dwgOutFields(&base);
  for (Adesk::UInt32 version : {2u, 0u}) {
    std::string bytes = rvgotest::recordBytes(set);
    bytes = rvgotest::withUInt32At(bytes, base.size(), version);
    EXPECT_EQ(rvgotest::readRecord(read, bytes), version == 2 ? Acad::eMakeMeProxy : Acad::eOk);
    EXPECT_EQ(read.bandBottomCount(), 2);
  }
  // A band record of version 2.
  GsbBand band;
  std::string bytes = rvgotest::recordBytes(band);
  const Adesk::UInt32 newer = 2;
  bytes = rvgotest::withUInt32At(bytes, 0, newer);
  EXPECT_EQ(rvgotest::readRecord(band, bytes), Acad::eMakeMeProxy);
}

// The title box: 80 wide, ending 5 left of the band; the band's border is four snap segments.
TEST_F(GeologyViewTest, BandBorderAndTitleBox) {
  const AcDbObjectId id = addView();
  changeView(id, [&](RvDbGeologySectionView& view) {
    GsbBand* band = gsbBandWithGap(5.0);
    band->setStyle(bandStyleId);
    band->setVisibility(false);
    view.bandSet().bandBottomAppend(band);
  });
  RvGiDisplayList list;
  draw(id, list);
  double titleLeft = 1e9, titleRight = -1e9;
  int bandSides = 0;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind != RvGiPrimitive::kPolyline || p.points.size() != 2) continue;
    const bool inBand = p.points[0].y >= 85 - 1e-9 && p.points[0].y <= 95 + 1e-9 && p.points[1].y >= 85 - 1e-9 &&
                        p.points[1].y <= 95 + 1e-9;
    if (!inBand) continue;
    if (p.points[0].x < 1000 - 1e-9) {
      titleLeft = std::min({titleLeft, p.points[0].x, p.points[1].x});
      titleRight = std::max({titleRight, p.points[0].x, p.points[1].x});
    } else if (p.traits.selectionMarker > 0) {
      ++bandSides;
    }
  }
  EXPECT_EQ(bandSides, 4);
  EXPECT_DOUBLE_EQ(titleLeft, 1000.0 - 5.0 - 80.0);
  EXPECT_DOUBLE_EQ(titleRight, 1000.0 - 5.0);
  // The title text stands in the middle of the title box: x 955, y 90 (the band from 85 to 95).
  int titles = 0;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind != RvGiPrimitive::kText || p.position.x >= 1000.0 || p.position.y < 85.0 || p.position.y > 95.0)
      continue;
    const std::vector<AcGePoint3d> box = p.outline(0.01);
    ASSERT_GE(box.size(), 2u);
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (const AcGePoint3d& corner : box) {
      left = std::min(left, corner.x), right = std::max(right, corner.x);
      bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
    }
    ++titles;
    EXPECT_NEAR((left + right) / 2.0, 955.0, 1e-6);
    EXPECT_NEAR((bottom + top) / 2.0, 90.0, 0.5);
  }
  EXPECT_EQ(titles, 1);
}

// The boreholes' elevations written in a visible band (lower edge at y 85, height 10), its title aside: the
// x span of each text there, in the order drawn.
std::vector<std::pair<double, double>> gsbBandTextSpans(const RvGiDisplayList& list) {
  std::vector<std::pair<double, double>> spans;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind != RvGiPrimitive::kText || p.position.y < 85.0 || p.position.y > 95.0) continue;
    if (p.text.empty() || p.text[0] < u'0' || p.text[0] > u'9') continue;
    const std::vector<AcGePoint3d> box = p.outline(0.01);
    if (box.size() < 2) continue;
    spans.emplace_back(std::min(box[0].x, box[1].x), std::max(box[0].x, box[1].x));
  }
  return spans;
}

// A borehole's elevation is written centred on the borehole, and kept inside the band's frame by moving it
// along the band when the borehole stands at the view's start or end: the view over stations 0-60 has the
// first borehole (station 0) on its left side and the second (station 60) on its right one.
TEST_F(GeologyViewTest, BoreholeTextsStayInsideTheBandsFrame) {
  const AcDbObjectId id = addView();
  changeView(id, [&](RvDbGeologySectionView& view) {
    GsbBand* band = gsbBandWithGap(5.0);
    band->setStyle(bandStyleId);
    view.bandSet().bandBottomAppend(band);
  });
  RvGiDisplayList wide;
  draw(id, wide);
  const auto centred = gsbBandTextSpans(wide);
  ASSERT_EQ(centred.size(), 2u);
  // Over stations 0-100 the second borehole's text is centred on its station, 60 m from the frame's left.
  EXPECT_NEAR((centred[1].first + centred[1].second) / 2.0, 1060.0, 1e-6);
  EXPECT_GT(centred[0].first, 1000.0);
  changeView(id, [&](RvDbGeologySectionView& view) { view.setStationElevation(0.0, 10.0, 60.0, 30.0); });
  RvGiDisplayList narrow;
  draw(id, narrow);
  const auto spans = gsbBandTextSpans(narrow);
  ASSERT_EQ(spans.size(), 2u);
  for (const auto& [left, right] : spans) {
    EXPECT_GT(left, 1000.0);
    EXPECT_LT(right, 1060.0);
  }
  // Moved along the band only: each text keeps its width.
  EXPECT_NEAR(spans[1].second - spans[1].first, centred[1].second - centred[1].first, 1e-9);
}

// The title's values: the band's type text and description and the style's name; every name counts as
// answered, one it cannot give (another name, or no band or style being drawn) leaves the value as it was.
TEST_F(GeologyViewTest, TitleValuesAnswerEveryName) {
  using GsbTitle = RvDbGeologySectionViewBandStyle;
  GsbTitle::LayoutData titled;
  const auto untouched = [&titled](const CString& name) {
    COleVariant value(u"прежнее");
    EXPECT_EQ(GsbTitle::layout_FeatureGetValue(&titled, name, value, nullptr), 1) << rv::toUtf8(name.GetString());
    EXPECT_EQ(CString(value.bstrVal), CString(u"прежнее")) << rv::toUtf8(name.GetString());
  };
  for (const ACHAR* name : {u"Тип полоски", u"Описание полоски", u"Стиль полоски", u"Нет такого"}) untouched(name);
  GsbBand band;
  band.setDescription(u"Скважины");
  AcDbObjectPointer<GsbTitle> style(bandStyleId, AcDb::kForRead);
  ASSERT_EQ(style.openStatus(), Acad::eOk);
  titled.band = &band;
  titled.style = style.object();
  COleVariant value;
  ASSERT_EQ(GsbTitle::layout_FeatureGetValue(&titled, u"Описание полоски", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"Скважины"));
  ASSERT_EQ(GsbTitle::layout_FeatureGetValue(&titled, u"Тип полоски", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"Данные разреза"));
  ASSERT_EQ(GsbTitle::layout_FeatureGetValue(&titled, u"Стиль полоски", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"Полоска"));
  untouched(u"Нет такого");
  untouched(u"тип полоски");
  // The style's name needs only the style, the band's values only the band.
  titled.band = nullptr;
  ASSERT_EQ(GsbTitle::layout_FeatureGetValue(&titled, u"Стиль полоски", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"Полоска"));
  untouched(u"Описание полоски");
}

// The borehole values of the band: groundwater is the mouth minus the first aquifer's depth, or no value.
TEST_F(GeologyViewTest, BoreholeValuesOfTheBand) {
  {
    AcDbObjectPointer<RvDbGeologyBorehole> b(borehole1, AcDb::kForWrite);
    AcDbDate start;
    start.setDate(3, 5, 2021);
    b->setStartDate(start);
  }
  using GsbContext = GsbSectionStyle::LayoutData;
  COleVariant value;
  GsbContext band;
  EXPECT_EQ(GsbSectionStyle::layout_FeatureGetValueBorehole(&band, u"Глубина", value, nullptr), 0);
  {
    AcDbObjectPointer<RvDbGeologyBorehole> b(borehole1, AcDb::kForRead);
    band.borehole = b.object();
    ASSERT_EQ(GsbSectionStyle::layout_FeatureGetValueBorehole(&band, u"Уровень грунтовых вод", value, nullptr), 1);
    EXPECT_EQ(value.dblVal, -1e20);
    ASSERT_EQ(GsbSectionStyle::layout_FeatureGetValueBorehole(&band, u"Дата начала бурения", value, nullptr), 1);
    EXPECT_EQ(CString(value.bstrVal), CString(u"05.03.2021"));
    ASSERT_EQ(GsbSectionStyle::layout_FeatureGetValueBorehole(&band, u"Абсолютная отметка", value, nullptr), 1);
    EXPECT_EQ(value.dblVal, 28.0);
    EXPECT_EQ(GsbSectionStyle::layout_FeatureGetValueBorehole(&band, u"Нет такого", value, nullptr), 0);
  }
  const AcDbObjectId aquifer = rvgotest::addAquifer(db, site, u"Вода");
  {
    AcDbObjectPointer<RvDbGeologyBorehole> b(borehole1, AcDb::kForWrite);
    b->aquiferAppend(aquifer, 1.5);
  }
  AcDbObjectPointer<RvDbGeologyBorehole> b(borehole1, AcDb::kForRead);
  band.borehole = b.object();
  ASSERT_EQ(GsbSectionStyle::layout_FeatureGetValueBorehole(&band, u"Уровень грунтовых вод", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 28.0 - 1.5);
}

// "Расстояние" is positive whichever borehole lies first; the bottoms are mouth minus depth.
TEST_F(GeologyViewTest, DistanceValuesOfTheBand) {
  AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForRead);
  using GsbContext = GsbSectionStyle::LayoutData;
  COleVariant value;
  GsbContext pair;
  for (auto [first, second] : {std::pair{0, 1}, std::pair{1, 0}}) {
    pair = GsbContext();
    pair.data = data.object();
    pair.first = first;
    pair.second = second;
    ASSERT_EQ(GsbSectionStyle::layout_FeatureGetValueDistance(&pair, u"Расстояние", value, nullptr), 1);
    EXPECT_NEAR(value.dblVal, 60.0, 1e-9);
  }
  pair.first = 0;
  pair.second = 1;
  ASSERT_EQ(GsbSectionStyle::layout_FeatureGetValueDistance(&pair, u"Абсолютная отметка подошвы коцна", value, nullptr),
            1);
  EXPECT_DOUBLE_EQ(value.dblVal, 24.0 - 4.0);
  ASSERT_EQ(GsbSectionStyle::layout_FeatureGetValueDistance(&pair, u"Глубина начала", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 6.0);
  EXPECT_EQ(GsbSectionStyle::layout_FeatureGetValueDistance(&pair, u"Нет такого", value, nullptr), 0);
  pair.second = 5;
  EXPECT_EQ(GsbSectionStyle::layout_FeatureGetValueDistance(&pair, u"Расстояние", value, nullptr), 0);
  pair = GsbContext();
  AcGePoint2d point;
  EXPECT_EQ(GsbSectionStyle::layout_FeatureGetLocation(&pair, 19, point, nullptr), 0);
}

TEST(SectionViewBandStyles, DefaultsAndLocations) {
  RvDbGeologySectionViewBandStyle base;
  EXPECT_EQ(base.height(), 8.0);
  EXPECT_EQ(base.titleWidth(), 80.0);
  EXPECT_EQ(base.titleOffset(), 5.0);
  EXPECT_EQ(base.titleTextContent(), CString(u"Заголовок"));
  EXPECT_EQ(base.displayStyle2dCount(), 3);
  GsbSectionStyle section;
  EXPECT_EQ(section.height(), 10.0);
  EXPECT_EQ(section.titleTextContent(), CString(u"Данные разреза"));
  ASSERT_EQ(section.layoutCount(), 2);
  EXPECT_EQ(section.layoutNameAt(0), CString(u"Выработка"));
  EXPECT_EQ(section.layoutNameAt(1), CString(u"Расстояния"));
  EXPECT_EQ(section.layoutBorehole().count(), 0);
  section.createDefault();
  EXPECT_EQ(section.layoutBorehole().count(), 1);
  EXPECT_EQ(section.layoutDistance().count(), 3);
  EXPECT_TRUE(section.displayBorehole()->visible());
  EXPECT_FALSE(section.displayDistance()->visible());
  section.createDefaultDistance();
  EXPECT_FALSE(section.displayBorehole()->visible());
  EXPECT_TRUE(section.displayDistance()->visible());
  const AcDbObjectId textStyle = section.textStyle();
  section.setTextStyle(AcDbObjectId::kNull);
  EXPECT_EQ(section.layoutBorehole().textStyle().value(), AcDbObjectId::kNull);
  EXPECT_EQ(section.layoutDistance().textStyle().value(), AcDbObjectId::kNull);
  section.setTextStyle(textStyle);
  // Locations from x 10 to 30 and y 0 to 8.
  const GsbSectionStyle::LayoutData band{10.0, 30.0, 8.0, 0.0};
  struct Case {
    unsigned int number;
    AcGePoint2d point;
  };
  const Case cases[] = {{10, {10, 8}}, {50, {10, 8}}, {11, {20, 8}}, {12, {30, 8}}, {13, {10, 4}}, {51, {10, 4}},
                        {14, {20, 4}}, {15, {30, 4}}, {16, {10, 0}}, {52, {10, 0}}, {17, {20, 0}}, {18, {30, 0}}};
  for (const Case& c : cases) {
    AcGePoint2d point;
    ASSERT_EQ(GsbSectionStyle::layout_FeatureGetLocation(&band, c.number, point, nullptr), 1);
    EXPECT_EQ(point, c.point) << c.number;
  }
}

TEST(SectionViewBandStyles, FiledAndReadBack) {
  GsbSectionStyle style;
  style.createDefaultDistance();
  style.setHeight(12.0);
  style.setTitleWidth(60.0);
  style.setTitleOffset(2.0);
  style.setTitleTextHeight(3.0);
  style.setTitleTextContent(u"<[Тип полоски]>");
  GsbSectionStyle read;
  ASSERT_EQ(rvgotest::readRecord(read, rvgotest::recordBytes(style)), Acad::eOk);
  EXPECT_EQ(read.height(), 12.0);
  EXPECT_EQ(read.titleWidth(), 60.0);
  EXPECT_EQ(read.titleOffset(), 2.0);
  EXPECT_EQ(read.titleTextHeight(), 3.0);
  EXPECT_EQ(read.titleTextContent(), CString(u"<[Тип полоски]>"));
  EXPECT_EQ(read.layoutBorehole().count(), 1);
  EXPECT_EQ(read.layoutDistance().count(), 3);
  EXPECT_FALSE(read.displayBorehole()->visible());
  EXPECT_TRUE(read.displayDistance()->visible());
  // A section data style of version 1 loads with empty layouts; one of version 3 is refused.
  AcDbBinaryDwgFiler base(AcDb::kFileFiler);
  style.RvDbGeologySectionViewBandStyle::dwgOutFields(&base);
  for (Adesk::UInt32 version : {1u, 3u}) {
    std::string bytes = rvgotest::recordBytes(style);
    bytes = rvgotest::withUInt32At(bytes, base.size(), version);
    GsbSectionStyle older;
    EXPECT_EQ(rvgotest::readRecord(older, bytes), version == 1 ? Acad::eOk : Acad::eMakeMeProxy);
    EXPECT_EQ(older.layoutBorehole().count(), 0);
    EXPECT_EQ(older.layoutDistance().count(), 0);
  }
  GsbSectionStyle copy(style);
  EXPECT_EQ(copy.layoutDistance().count(), 3);
  EXPECT_EQ(copy.layoutCount(), 2);
  EXPECT_EQ(copy.layoutObjectAt(1), &copy.layoutDistance());
}

}  // namespace
