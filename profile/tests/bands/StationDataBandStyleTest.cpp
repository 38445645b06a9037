// The station-data band style: defaults, the two layouts in the registry with their values and
// locations, the default labels, data column names, copies and filing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleSD.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvStFeatureData.h"
#include "RvRsStyleSelector.h"
#include "RvStValue.h"
#include "rvdamage.h"

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace {
class StationDataBandStyleTest : public rvpfviewtest::ViewDrawingTest {
protected:
  static void SetUpTestSuite() {
    rvpfviewtest::ViewDrawingTest::SetUpTestSuite();
    static const bool registered = [] {
      RvDbProfileViewBandStyleSD::rxInit();
      acrxBuildClassHierarchy();
      return true;
    }();
    (void)registered;
  }
};

// The names of a feature data set's values and its location numbers.
std::vector<std::u16string> stationDataValueNames(const RvStFeatureData& data) {
  std::vector<std::u16string> names;
  for (int i = 0; i < data.valueCount(); ++i) names.emplace_back(data.valueAt(i)->name());
  return names;
}
std::vector<unsigned> stationDataLocations(const RvStFeatureData& data) {
  std::vector<unsigned> numbers;
  for (int i = 0; i < data.locationCount(); ++i) numbers.push_back(data.locationNumber(i));
  return numbers;
}

// The registry and both layouts' connection, as every construction and assignment leaves them.
void expectConnectedStationDataLayouts(RvDbProfileViewBandStyleSD& style) {
  for (RvPf::ViewBandDrawLabelMode mode : {RvPf::kDrawLabelMode0, RvPf::kDrawLabelMode1}) {
    ASSERT_EQ(style.layoutCount(mode), 2);
    EXPECT_EQ(style.layoutObjectAt(0, mode), &style.layoutStation());
    EXPECT_EQ(style.layoutNameAt(0, mode), CString(u"Точечные значения"));
    EXPECT_EQ(style.layoutObjectAt(1, mode), &style.layoutRangeStation());
    EXPECT_EQ(style.layoutNameAt(1, mode), CString(u"Диапазонные значения"));
  }
  for (RvRsLabelLayout* layout : {&style.layoutStation(), &style.layoutRangeStation()}) {
    EXPECT_EQ(layout->ownerStyle(), &style);
    EXPECT_FALSE(layout->useScale().value());
  }
  EXPECT_EQ(style.layoutStation().featureData().valueCount(), 26);
  EXPECT_EQ(style.layoutRangeStation().featureData().valueCount(), 28);
  EXPECT_EQ(stationDataLocations(style.layoutStation().featureData()), (std::vector<unsigned>{81, 84, 87}));
  EXPECT_EQ(stationDataLocations(style.layoutRangeStation().featureData()),
            (std::vector<unsigned>{80, 81, 82, 83, 84, 85, 86, 87, 88}));
}

struct StationDataComponentView {
  std::u16string name;
  unsigned anchor;
  double height;
  double offsetX;
  double offsetY;
  unsigned attachment;
};

StationDataComponentView stationDataTextView(RvRsLabelEntity* entity) {
  auto* text = dynamic_cast<RvRsLabelEntityText*>(entity);
  if (text == nullptr) return {};
  return {std::u16string(text->name()), text->anchorPoint().value(), text->height().value(),
          text->offsetX().value(),      text->offsetY().value(),     text->attachment().value()};
}

void expectSameStationDataLayout(RvRsLabelLayout& a, RvRsLabelLayout& b) {
  ASSERT_EQ(a.count(), b.count());
  for (int i = 0; i < a.count(); ++i) {
    EXPECT_EQ(a.at(i)->name(), b.at(i)->name()) << i;
    const StationDataComponentView ta = stationDataTextView(a.at(i)), tb = stationDataTextView(b.at(i));
    EXPECT_EQ(ta.anchor, tb.anchor) << i;
    EXPECT_EQ(ta.height, tb.height) << i;
    EXPECT_EQ(ta.offsetX, tb.offsetX) << i;
    EXPECT_EQ(ta.offsetY, tb.offsetY) << i;
    EXPECT_EQ(ta.attachment, tb.attachment) << i;
  }
  EXPECT_EQ(a.useScale().value(), b.useScale().value());
}

// Settings and labels unlike those of a new style and of its default labels.
void setOwnStationDataSettings(RvDbProfileViewBandStyleSD& style) {
  style.createDefault();
  style.setName(u"Скважины");
  style.setHeight(11.5);
  style.setTitleTextContent(u"Скважины и колодцы");
  style.displayStation()->setVisible(false);
  dynamic_cast<RvRsLabelEntityText*>(style.layoutStation().at(0))->height() = 4.25;
  auto* extra = new RvRsLabelEntityText(nullptr);
  extra->setName(u"Подпись");
  extra->offsetX() = 2.5;
  style.layoutStation().append(extra);
  auto* rangeText = dynamic_cast<RvRsLabelEntityText*>(style.layoutRangeStation().at(2));
  rangeText->offsetX() = -3.0;
  rangeText->attachment() = 7;
}

// The base part of the record a new station-data band style writes.
std::string stationDataBasePart(AcDbDatabase* db) {
  const RvDbProfileViewBandStyleSD style;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  EXPECT_EQ(style.RvDbProfileViewBandStyle::dwgOutFields(&filer), Acad::eOk);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}
}  // namespace

TEST_F(StationDataBandStyleTest, NewStyleDefaultsAndLayouts) {
  RvDbProfileViewBandStyleSD style;
  EXPECT_EQ(style.height(), 8.0);
  EXPECT_EQ(style.titleTextContent(), CString(u"Пикетажные данные"));
  ASSERT_EQ(style.displayStyle2dCount(), 5);
  EXPECT_EQ(style.displayStation()->name(), CString(u"Точечные значения"));
  EXPECT_EQ(style.displayRangeStation()->name(), CString(u"Диапазонные значения"));
  EXPECT_TRUE(style.displayRangeStation()->visible());
  expectConnectedStationDataLayouts(style);
  // Values in order: the point's own, then the data value and its twenty numbered forms.
  const std::vector<std::u16string> point = stationDataValueNames(style.layoutStation().featureData());
  const std::vector<std::u16string> pointHead = {
      u"Пикет - значение", u"Пикет - отметка на профиле", u"Отметка", u"Отметка начала", u"Отметка конца",
      u"Значение данных",  u"Значение данных 1"};
  EXPECT_EQ(std::vector<std::u16string>(point.begin(), point.begin() + 7), pointHead);
  EXPECT_EQ(point.back(), u"Значение данных 20");
  const std::vector<std::u16string> range = stationDataValueNames(style.layoutRangeStation().featureData());
  EXPECT_EQ(range.front(), u"Пикет начала - значение");
  EXPECT_EQ(range[3], u"Пикет конца - отметка на профиле");
  EXPECT_EQ(range[7], u"Значение данных");
  EXPECT_EQ(range.back(), u"Значение данных 20");
  struct Kind {
    const RvStFeatureData& data;
    int index;
    RvSt::ValueType expected;
  } kinds[] = {{style.layoutStation().featureData(), 0, RvSt::ValueType(11)},
               {style.layoutStation().featureData(), 1, RvSt::ValueType(5)},
               {style.layoutStation().featureData(), 5, RvSt::ValueType(1)},
               {style.layoutRangeStation().featureData(), 2, RvSt::ValueType(11)}};
  for (const Kind& k : kinds) EXPECT_EQ(k.data.valueAt(k.index)->valueType(), k.expected) << k.index;
  EXPECT_EQ(style.layoutRangeStation().featureData().locationCaption(4), CString(u"Средняя линия - середина сегмента"));
  EXPECT_EQ(std::u16string(RvDbProfileViewBandStyleSD::desc()->dxfName()), u"RVDBPROFILEVIEWBANDSTYLESD");
}

TEST_F(StationDataBandStyleTest, DefaultLabels) {
  RvDbProfileViewBandStyleSD style;
  style.layoutStation().append(new RvRsLabelEntityText(nullptr));
  style.createDefault();
  ASSERT_EQ(style.layoutStation().count(), 1);
  auto* point = dynamic_cast<RvRsLabelEntityText*>(style.layoutStation().at(0));
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->name(), CString(u"Значение"));
  EXPECT_EQ(point->anchorEntity().value(), CString(u"<ОБЪЕКТ>"));
  EXPECT_EQ(point->anchorPoint().value(), 81u);
  EXPECT_DOUBLE_EQ(point->angle().value(), 3.14159265358979323846 / 2);
  EXPECT_EQ(point->height().value(), 2.0);
  EXPECT_EQ(point->offsetY().value(), -1.5);
  EXPECT_EQ(point->attachment().value(), 5u);
  EXPECT_EQ(point->color().value().colorIndex(), 7);
  EXPECT_NE(point->contents().value().Find(u"Значение данных"), -1);

  RvRsLabelLayout& range = style.layoutRangeStation();
  ASSERT_EQ(range.count(), 3);
  const struct {
    const char16_t* name;
    unsigned from, to;
  } borders[] = {{u"Левая граница", 80, 86}, {u"Правая граница", 82, 88}};
  for (int i = 0; i < 2; ++i) {
    auto* line = dynamic_cast<RvRsLabelEntityLine*>(range.at(i));
    ASSERT_NE(line, nullptr) << i;
    EXPECT_EQ(line->name(), CString(borders[i].name));
    EXPECT_EQ(line->startPointAnchorEntity().value(), CString(u"<ОБЪЕКТ>"));
    EXPECT_EQ(line->startPointAnchorPoint().value(), borders[i].from);
    EXPECT_TRUE(line->useEndPointAnchor().value());
    EXPECT_EQ(line->endPointAnchorPoint().value(), borders[i].to);
    EXPECT_EQ(line->color().value().colorIndex(), 7);
  }
  auto* text = dynamic_cast<RvRsLabelEntityText*>(range.at(2));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->name(), CString(u"Значение"));
  EXPECT_EQ(text->anchorPoint().value(), 84u);
  EXPECT_EQ(text->height().value(), 1.5);
  EXPECT_EQ(text->offsetX().value(), 1.0);
  EXPECT_EQ(text->offsetY().value(), -0.5);
  EXPECT_EQ(text->attachment().value(), 4u);
  EXPECT_EQ(text->contents().value(), point->contents().value());
}

TEST_F(StationDataBandStyleTest, DataColumnNames) {
  struct Case {
    const char16_t* name;
    bool data;
    int column;
  } cases[] = {{u"Значение данных 3", true, 2},     {u"Значение данных", true, 0},
               {u"Значение данных   ", true, 0},    {u"Значение данных 1", true, 0},
               {u"Значение данных 20", true, 19},   {u"Значение данных 0", false, -1},
               {u"Значение данных x", false, -1},   {u"Значение данных -2", false, -1},
               {u"Моё Значение данных", false, -1}, {u"Отметка", false, -1}};
  for (const Case& c : cases) {
    int column = -1;
    EXPECT_EQ(RvDbProfileViewBandStyleSD::dataColumnOfName(c.name, column), c.data);
    if (c.data) { EXPECT_EQ(column, c.column); }
  }
}

TEST_F(StationDataBandStyleTest, SaveReopenAndCopies) {
  RvDbProfileViewBandStyleSD source;
  source.createDefault();
  source.setHeight(12);
  source.setTitleTextContent(u"Колодцы");
  dynamic_cast<RvRsLabelEntityText*>(source.layoutStation().at(0))->height() = 3.5;
  RvDbProfileViewBandStyleSD read;
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(read.height(), 12.0);
  EXPECT_EQ(read.titleTextContent(), CString(u"Колодцы"));
  expectSameStationDataLayout(read.layoutStation(), source.layoutStation());
  expectSameStationDataLayout(read.layoutRangeStation(), source.layoutRangeStation());
  EXPECT_EQ(stationDataTextView(read.layoutStation().at(0)).height, 3.5);
  // The callbacks' values and locations are not filed: they stay as connected.
  expectConnectedStationDataLayouts(read);

  RvDbProfileViewBandStyleSD copy(source);
  expectSameStationDataLayout(copy.layoutRangeStation(), source.layoutRangeStation());
  expectConnectedStationDataLayouts(copy);
  std::unique_ptr<AcRxObject> cloned(source.clone());
  auto* clone = RvDbProfileViewBandStyleSD::cast(cloned.get());
  ASSERT_NE(clone, nullptr);
  expectSameStationDataLayout(clone->layoutStation(), source.layoutStation());
  expectConnectedStationDataLayouts(*clone);
  RvDbProfileViewBandStyleSD target;
  EXPECT_EQ(target.copyFrom(&source), Acad::eOk);
  EXPECT_EQ(target.height(), 12.0);
  expectConnectedStationDataLayouts(target);
  // Another class is refused and changes nothing.
  RvDbProfileViewBandStyle other;
  other.setHeight(30);
  RvDbProfileViewBandStyleSD untouched;
  EXPECT_EQ(untouched.copyFrom(&other), Acad::eNotThatKindOfClass);
  EXPECT_EQ(untouched.height(), 8.0);
  expectConnectedStationDataLayouts(untouched);
}

TEST_F(StationDataBandStyleTest, OlderAndNewerVersions) {
  RvDbProfileViewBandStyleSD older;
  older.createDefault();
  ASSERT_EQ(
      readRecord(older, stationDataBasePart(&db) + handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(0); }), &db),
      Acad::eOk);
  EXPECT_EQ(older.layoutRangeStation().count(), 3);
  RvDbProfileViewBandStyleSD newer;
  const Acad::ErrorStatus es =
      readRecord(newer, stationDataBasePart(&db) + handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(2); }), &db);
  EXPECT_EQ(int(es), 301);
}

TEST_F(StationDataBandStyleTest, DamagedRecordsAreRefused) {
  RvDbProfileViewBandStyleSD source;
  source.createDefault();
  const std::string valid = recordBytes(source, &db);
  rvdamage::writeSeed("profile_station_data_band_style", "station_data_band_style", valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    RvDbProfileViewBandStyleSD style;
    EXPECT_NE(readRecord(style, prefix, &db), Acad::eOk) << prefix.size();
    expectConnectedStationDataLayouts(style);
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbProfileViewBandStyleSD style;
    readRecord(style, changed, &db);
    EXPECT_EQ(style.layoutCount(RvPf::kDrawLabelMode0), 2);
  });
  // One style made with settings and labels of its own takes every prefix: a refused record leaves its
  // settings and both layouts exactly as they were made, still connected.
  RvDbProfileViewBandStyleSD style;
  setOwnStationDataSettings(style);
  RvDbProfileViewBandStyleSD made(style);
  const std::string madeRecord = recordBytes(made, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    EXPECT_NE(readRecord(style, prefix, &db), Acad::eOk) << prefix.size();
    EXPECT_EQ(style.name(), made.name()) << prefix.size();
    EXPECT_EQ(style.height(), made.height()) << prefix.size();
    EXPECT_EQ(style.titleTextContent(), made.titleTextContent()) << prefix.size();
    EXPECT_EQ(style.displayStation()->visible(), made.displayStation()->visible()) << prefix.size();
    EXPECT_EQ(style.displayRangeStation()->visible(), made.displayRangeStation()->visible()) << prefix.size();
    expectSameStationDataLayout(style.layoutStation(), made.layoutStation());
    expectSameStationDataLayout(style.layoutRangeStation(), made.layoutRangeStation());
    // The filed record holds every setting of both layouts and of their components.
    EXPECT_EQ(recordBytes(style, &db), madeRecord) << prefix.size();
    expectConnectedStationDataLayouts(style);
  });
}

// A view over stations 0 to 2000 at horizontal scale 0.5 at the origin: X(s) = s / 2. The band lies
// between Y 100 and 108.
TEST_F(StationDataBandStyleTest, LabelLocationsInTheBand) {
  RvDbProfileView view;
  struct Case {
    unsigned number;
    bool range;
    bool found;
    double x, y;
  } cases[] = {
      {80, true, true, 50, 108},   {81, true, true, 100, 108},  {82, true, true, 150, 108}, {83, true, true, 50, 104},
      {84, true, true, 100, 104},  {85, true, true, 150, 104},  {86, true, true, 50, 100},  {87, true, true, 100, 100},
      {88, true, true, 150, 100},  {79, true, false, 0, 0},     {89, true, false, 0, 0},    {81, false, true, 100, 108},
      {84, false, true, 100, 104}, {87, false, true, 100, 100}, {80, false, false, 0, 0},   {82, false, false, 0, 0},
      {83, false, false, 0, 0},    {85, false, false, 0, 0},    {86, false, false, 0, 0},   {88, false, false, 0, 0}};
  for (const Case& c : cases) {
    AcGePoint2d point(-1, -1);
    const bool found = c.range ? RvDbProfileViewBandStyleSD::rangeLocation(&view, 100, 300, 108, 100, c.number, point)
                               : RvDbProfileViewBandStyleSD::pointLocation(&view, 200, 108, 100, c.number, point);
    EXPECT_EQ(found, c.found) << c.number << " " << c.range;
    if (!c.found) continue;
    EXPECT_NEAR(point.x, c.x, 1e-9) << c.number << " " << c.range;
    EXPECT_NEAR(point.y, c.y, 1e-9) << c.number << " " << c.range;
  }
  // A range given from its right end still has its middle halfway.
  AcGePoint2d middle;
  ASSERT_TRUE(RvDbProfileViewBandStyleSD::rangeLocation(&view, 300, 100, 108, 100, 84, middle));
  EXPECT_NEAR(middle.x, 100, 1e-9);
}

TEST_F(StationDataBandStyleTest, WhichValuesAreLabelled) {
  RvDbProfileView view;
  RvDbProfileViewBandStyleSD style;
  struct Case {
    double start, end, from, to;
    bool shown;
  } ranges[] = {{100, 100.002, 0, 2000, false},                                 // drawn 0.001 wide
                {100, 100.0022, 0, 2000, true},                                 // drawn 0.0011 wide
                {-1, 300, -10, 2000, false},                                    // starts before the view
                {100, 2000 + 1e-12, 0, 3000, true}, {100, 300, 0, 200, false},  // ends beyond the band
                {300, 100, 0, 2000, true}};
  for (const Case& c : ranges)
    EXPECT_EQ(style.rangeShown(&view, c.start, c.end, c.from, c.to), c.shown) << c.start << " " << c.end;
  const Case points[] = {{0, 0, 0, 2000, true}, {2001, 0, 0, 3000, false}, {500, 0, 600, 900, false}};
  for (const Case& c : points) EXPECT_EQ(style.pointShown(&view, c.start, c.from, c.to), c.shown) << c.start;
  style.displayRangeStation()->setVisible(false);
  EXPECT_FALSE(style.rangeShown(&view, 100, 300, 0, 2000));
  EXPECT_TRUE(style.pointShown(&view, 100, 0, 2000));
  style.displayStation()->setVisible(false);
  EXPECT_FALSE(style.pointShown(&view, 100, 0, 2000));
}

TEST_F(StationDataBandStyleTest, SelectorPicksTheRangeLayoutByDrawnWidth) {
  RvRsStyleSelector selector;
  ASSERT_TRUE(selector.append(0, 50, idA()));
  EXPECT_TRUE(RvDbProfileViewBandStyleSD::rangeLayoutStyle(30, selector).isNull());
  selector.setUseSelector(true);
  EXPECT_EQ(RvDbProfileViewBandStyleSD::rangeLayoutStyle(30, selector), idA());
  EXPECT_TRUE(RvDbProfileViewBandStyleSD::rangeLayoutStyle(60, selector).isNull());
}
