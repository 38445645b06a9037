// The section view band styles: the band frame and title of the base, its title values and registry,
// the section-data band's offset series, weeded points, distances with their breaks, mute distance and
// selector, the segment band's kinds by rounded grade, the values of both, copies, reopening and the
// records of older versions.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../views/SectionViewTestSupport.h"
#include "RvDbSectionViewBandStyleSection.h"
#include "RvDbSectionViewBandStyleSegment.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelLayout.h"
#include "RvRsStyleSelector.h"
#include "RvStFeatureData.h"
#include "afxdisp.h"
#include "dbmtext.h"
#include "dbobjptr.h"
#include "girecord.h"

namespace {

using Base = RvDbSectionViewBandStyle;
using Data = RvDbSectionViewBandStyleSection;
using Segment = RvDbSectionViewBandStyleSegment;
using Band = RvRsSectionViewBand;

constexpr double kTol = 1e-9;

class SectionBandStyles : public rvscviewtest::ViewDrawingTest {};

// A layout of one line from anchor to anchor: its recorded ends show where the label box lies.
void probe(RvRsLabelLayout& layout, unsigned from, unsigned to) {
  layout.removeAll();
  auto* line = new RvRsLabelEntityLine(nullptr);
  line->setName(u"Отрезок");
  line->startPointAnchorEntity() = CString(u"<ОБЪЕКТ>");
  line->startPointAnchorPoint() = from;
  line->useEndPointAnchor() = true;
  line->endPointAnchorEntity() = CString(u"<ОБЪЕКТ>");
  line->endPointAnchorPoint() = to;
  ASSERT_TRUE(layout.append(line));
}

// The start and end of every polyline drawn.
struct Stroke {
  AcGePoint3d from, to;
};
std::vector<Stroke> strokes(const RvGiDisplayList& list) {
  std::vector<Stroke> out;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind == RvGiPrimitive::kPolyline && list[i].points.size() >= 2)
      out.push_back({list[i].points.front(), list[i].points.back()});
  }
  return out;
}

// A view at the origin at scale 1 both ways: drawing x = offset.
void frame(RvDbSectionView& view, double left, double right) {
  view.setOffsetDynamic(false);
  ASSERT_TRUE(view.setScale(1, 1));
  ASSERT_TRUE(view.setOffsetElevation(left, right, 0, 20));
}

void expectXs(const std::vector<Stroke>& got, const std::vector<double>& offsets) {
  ASSERT_EQ(got.size(), offsets.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i].from.x, offsets[i], kTol) << i;
}

// A section-data band style of an older drawing: the first eight display components.
class EightDisplays : public Data {
public:
  EightDisplays() { mDisplayStyles2d.resize(8); }
};

std::optional<double> dataValue(const Data::LayoutData& context, const CString& name) {
  COleVariant value;
  if (Data::layout_FeatureGetValue(&context, name, value, nullptr) == 0) return std::nullopt;
  return value.dblVal;
}

// ---- the base: frame, title, values, registry ----

// Height 8, default title settings: the title's middle centre at (x0 - 45, y1 - 4), 76 wide; attachment 0
// at (xL + 1, y1 - 1), attachment 8 at (xL + 79, y1 - 7). The border takes four markers, a hidden one
// none.
TEST_F(SectionBandStyles, FrameAndTitle) {
  Base style;
  RvDbSectionView view;
  Band band;
  const AcGePoint2d low(10, 20), high(110, 28);
  struct Case {
    Adesk::UInt8 attachment;
    double x, y;
    AcDbMText::AttachmentPoint point;
  } cases[] = {{4, 10 - 45, 28 - 4, AcDbMText::kMiddleCenter},
               {0, -75 + 1, 28 - 1, AcDbMText::kTopLeft},
               {8, -75 + 79, 28 - 7, AcDbMText::kBottomRight}};
  for (const Case& c : cases) {
    style.setTitleTextAttachmentType(c.attachment);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    int marker = 3;
    AcArray<AcGePoint2d> starts, ends;
    style.drawBandBorder(context.worldDraw(), &view, &band, low, high, marker, starts, ends);
    EXPECT_EQ(marker, 7);
    ASSERT_EQ(starts.length(), 4);
    EXPECT_EQ(starts[0], low);
    EXPECT_EQ(ends[0], AcGePoint2d(10, 28));
    EXPECT_EQ(starts[2], high);
    EXPECT_EQ(ends[3], low);
    bool titled = false;
    for (size_t i = 0; i < list.size(); ++i) titled = titled || list[i].kind == RvGiPrimitive::kText;
    EXPECT_TRUE(titled);
    const std::unique_ptr<AcDbMText> title = style.titleText(low, high);
    EXPECT_NEAR(title->location().x, c.x, kTol) << int(c.attachment);
    EXPECT_NEAR(title->location().y, c.y, kTol) << int(c.attachment);
    EXPECT_EQ(title->attachment(), c.point);
    EXPECT_NEAR(title->width(), 76, kTol);
    EXPECT_NEAR(title->textHeight(), 2, kTol);
  }
  style.displayBandBorder()->setVisible(false);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  int marker = 3;
  AcArray<AcGePoint2d> starts, ends;
  style.drawBandBorder(context.worldDraw(), &view, &band, low, high, marker, starts, ends);
  EXPECT_EQ(marker, 3);
  EXPECT_EQ(starts.length(), 0);
  // Only the title frame's four sides are lines now, from xL = 10 - 5 - 80.
  const auto drawn = strokes(list);
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].from, AcGePoint3d(-75, 20, 0));
}

TEST_F(SectionBandStyles, TitleValuesRegistryAndCopies) {
  Data style;
  style.setName(u"Отметки");
  for (const auto& [type, shown] : {std::pair{Band::kBandSectionData, u"Данные сечения"},
                                    std::pair{Band::kBandSectionSegment, u"Сегменты сечения"}}) {
    Band band(type);
    const Base::LayoutData title{&band, &style};
    COleVariant value;
    ASSERT_EQ(Base::layout_FeatureGetValue(&title, u"Тип полоски", value, nullptr), 1);
    EXPECT_EQ(std::u16string(value.bstrVal), shown);
  }
  const Base::LayoutData title{nullptr, &style};
  COleVariant value;
  ASSERT_EQ(Base::layout_FeatureGetValue(&title, u"Стиль полоски", value, nullptr), 1);
  EXPECT_EQ(std::u16string(value.bstrVal), u"Отметки");
  EXPECT_EQ(Base::layout_FeatureGetValue(&title, u"Нет такого", value, nullptr), 0);
  const Segment::LayoutData noSegment;
  const Data::LayoutData noItem;
  EXPECT_EQ(Segment::layout_FeatureGetValue(&noSegment, u"Нет такого", value, nullptr), 0);
  EXPECT_EQ(Data::layout_FeatureGetValue(&noItem, u"Нет такого", value, nullptr), 0);
  // Outside a draw (no context) the title's values are there but empty.
  ASSERT_EQ(Base::layout_FeatureGetValue(nullptr, u"Стиль полоски", value, nullptr), 1);
  EXPECT_EQ(std::u16string(value.bstrVal), u"");

  ASSERT_EQ(style.layoutCount(), 7);
  EXPECT_EQ(style.layoutNameAt(2), u"Точки Сечения 1");
  EXPECT_EQ(style.layoutObjectAt(6), &style.layoutAlignment());
  EXPECT_EQ(style.layoutObjectAt(7), nullptr);
  EXPECT_EQ(style.layoutObjectAt(-1), nullptr);
  EXPECT_EQ(style.layoutNameAt(7), u"");
  EXPECT_EQ(style.displayStyle2dCount(), 10);
  EXPECT_EQ(style.displayStyle2dAt(9)->name(), u"Оси трасс");
  EXPECT_FALSE(style.displayAlignment()->visible());
  EXPECT_TRUE(style.displayMajorOffset()->visible());

  Segment segment;
  EXPECT_EQ(segment.layoutCount(), 3);
  EXPECT_EQ(segment.height(), 10.0);
  EXPECT_EQ(segment.titleTextContent(), u"Сегменты сечения");
  EXPECT_EQ(segment.copyFrom(&style), Acad::eNotThatKindOfClass);
  EXPECT_EQ(style.copyFrom(&segment), Acad::eNotThatKindOfClass);
  Base base;
  EXPECT_EQ(base.copyFrom(&style), Acad::eNotThatKindOfClass);
  EXPECT_EQ(base.layoutObjectAt(0), nullptr);

  // A copy registers its own layouts; the text style goes to every layout.
  style.setMuteDistance(2.5);
  style.createDefaultElevation();
  Data copy;
  ASSERT_EQ(copy.copyFrom(&style), Acad::eOk);
  EXPECT_EQ(copy.muteDistance(), 2.5);
  EXPECT_EQ(copy.height(), 15.0);
  EXPECT_EQ(copy.layoutObjectAt(0), &copy.layoutMajorOffset());
  EXPECT_EQ(copy.layoutMajorOffset().count(), 1);
  EXPECT_FALSE(copy.displayMajorOffset()->visible());
  EXPECT_TRUE(copy.displaySurface2Point()->visible());
  const AcDbObjectId textStyle = db.textstyle();
  copy.setTextStyle(AcDbObjectId::kNull);
  copy.setTextStyle(textStyle);
  EXPECT_EQ(copy.layoutDistance().textStyle().value(), textStyle);
}

// New styles' second-section points show the second section's elevation.
TEST_F(SectionBandStyles, DefaultLayouts) {
  Data style;
  style.createDefaultDistance();
  EXPECT_EQ(style.height(), 10.0);
  EXPECT_TRUE(style.displayDistance()->visible());
  EXPECT_FALSE(style.displayMajorOffset()->visible());
  ASSERT_EQ(style.layoutSurface2Point().count(), 1);
  EXPECT_EQ(style.layoutSurface2Point().at(0)->name(), u"Отметка (Сечение 2)");
  EXPECT_EQ(style.layoutSurface1Point().at(0)->name(), u"Отметка (Сечение 1)");
  EXPECT_EQ(style.layoutDistance().count(), 3);
  Segment segment;
  segment.createDefault();
  for (RvRsLabelLayout* layout :
       {&segment.layoutUphillSegment(), &segment.layoutDownhillSegment(), &segment.layoutHorizontalSegment()}) {
    ASSERT_EQ(layout->count(), 5);
    EXPECT_EQ(layout->at(3)->name(), u"Уклон (Текст)");
  }
}

// ---- the section-data band ----

// Offsets [-23, 17], major 10: 0, -10, -20, 10; minor 5: 0, -5, -10, -15, -20, 5, 10, 15. A view over
// [5, 30]: the series 0, 10, 20 (0 outside, no label). No series for an interval not above 0.
TEST_F(SectionBandStyles, OffsetSeries) {
  EXPECT_EQ(Data::offsetSeries(10, -23, 17), (std::vector<double>{0, -10, -20, 10}));
  EXPECT_EQ(Data::offsetSeries(5, -23, 17), (std::vector<double>{0, -5, -10, -15, -20, 5, 10, 15}));
  EXPECT_EQ(Data::offsetSeries(10, 5, 30), (std::vector<double>{0, 10, 20}));
  EXPECT_TRUE(Data::offsetSeries(0, -23, 17).empty());
  EXPECT_TRUE(Data::offsetSeries(-5, -23, 17).empty());
  EXPECT_TRUE(Data::offsetSeries(10, 0, 0).empty());
  // A tiny interval stops at a bound instead of hanging.
  EXPECT_LE(Data::offsetSeries(1e-300, -1, 1).size(), 20000u);

  Data style;
  probe(style.layoutMajorOffset(), 51, 57);
  probe(style.layoutMinorOffset(), 50, 56);
  RvDbSectionView view;
  frame(view, -23, 17);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  EXPECT_EQ(style.drawBand(context.worldDraw(), 50, &view, nullptr, nullptr, 0, RvRsStyleSelector()), 1);
  const auto drawn = strokes(list);
  expectXs(drawn, {0, -10, -20, 10, 0, -5, -10, -15, -20, 5, 10, 15});
  // Each label spans the band: from its top (50 + height 10) to its bottom.
  EXPECT_NEAR(drawn[0].from.y, 60, kTol);
  EXPECT_NEAR(drawn[0].to.y, 50, kTol);

  RvGiDisplayList shifted;
  RvGiRecordingContext shiftedContext(shifted);
  frame(view, 5, 30);
  style.displayMinorOffset()->setVisible(false);
  style.drawBand(shiftedContext.worldDraw(), 50, &view, nullptr, nullptr, 0, RvRsStyleSelector());
  expectXs(strokes(shifted), {10, 20});
}

// Points 0, 0.05, 0.2, 0.21, 1 with weeding 0.1: labels at 0, 0.2 and 1, each with its own elevation.
TEST_F(SectionBandStyles, PointsAreWeeded) {
  RvDbCrossSection section;
  for (const double o : {0.0, 0.05, 0.2, 0.21, 1.0}) section.pointAppend(AcGePoint2d(o, 100 + o));
  Data style;
  style.displayMajorOffset()->setVisible(false);
  style.displayMinorOffset()->setVisible(false);
  style.displaySurface1Point()->setVisible(true);
  probe(style.layoutSurface1Point(), 51, 57);
  RvDbSectionView view;
  frame(view, -5, 5);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  style.drawBand(context.worldDraw(), 0, &view, &section, nullptr, 0.1, RvRsStyleSelector());
  expectXs(strokes(list), {0, 0.2, 1});
  // The point's elevation is its own; at another offset the section's line gives it; a difference needs
  // both sections.
  Data::LayoutData labelled;
  labelled.section1 = &section;
  labelled.elevation1 = 100.2;
  labelled.offset = 0.2;
  EXPECT_EQ(dataValue(labelled, u"Отметка Сечения 1"), 100.2);
  labelled.elevation1 = -1e20;
  labelled.offset = 0.5;
  ASSERT_TRUE(dataValue(labelled, u"Отметка Сечения 1").has_value());
  EXPECT_NEAR(*dataValue(labelled, u"Отметка Сечения 1"), 100.5, 1e-9);
  EXPECT_FALSE(dataValue(labelled, u"Отметка Сечения 2").has_value());
  EXPECT_FALSE(dataValue(labelled, u"Разность отметок Сечение 1 - Сечение 2").has_value());
  labelled.section2 = &section;
  EXPECT_NEAR(*dataValue(labelled, u"Разность отметок Сечение 2 - Сечение 1"), 0.0, 1e-9);
  labelled.offset = 7;
  EXPECT_FALSE(dataValue(labelled, u"Отметка Сечения 1").has_value());
  // Without a projection or mark being labelled their values are not available.
  for (const char16_t* name : {u"Смещение", u"Отметка", u"Тип объекта", u"Смещение оси", u"Трасса - Название"})
    EXPECT_FALSE(dataValue(labelled, name).has_value()) << std::u16string(name).size();
}

// Breaks 0 and 10 with mute 10: the label is drawn without its value. Breaks -30, 40 in [-20, 20]: no
// label, neither end being in the view; a pair wholly beside the view none; -30, 0 one from -20 to 0.
TEST_F(SectionBandStyles, DistancesBetweenBreaks) {
  Data style;
  for (int i = 3; i <= 6; ++i) style.displayStyle2dAt(i)->setVisible(false);
  style.displayDistance()->setVisible(true);
  style.setSurface1UsePoint(true);
  probe(style.layoutDistance(), 50, 52);
  RvDbSectionView view;
  frame(view, -20, 20);
  const auto draw = [&](std::initializer_list<double> offsets, const RvRsStyleSelector& selector) {
    RvDbCrossSection section;
    for (const double o : offsets) section.pointAppend(AcGePoint2d(o, 100));
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    style.drawBand(context.worldDraw(), 0, &view, &section, nullptr, 0, selector);
    return strokes(list);
  };
  style.setMuteDistance(10);
  auto drawn = draw({0, 10}, RvRsStyleSelector());
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].from.x, 0, kTol);
  EXPECT_NEAR(drawn[0].to.x, 10, kTol);
  // The label's values: the pair (0, 10) as the draw gives it to the callbacks, precision 4.
  Data::LayoutData pair;
  pair.startOffset = 0;
  pair.endOffset = 10;
  pair.tolerance = 0.0001;
  pair.muteDistance = 10;
  EXPECT_FALSE(dataValue(pair, u"Расстояние").has_value());
  EXPECT_EQ(dataValue(pair, u"Смещение начала"), 0.0);
  style.setMuteDistance(0);
  draw({0, 10}, RvRsStyleSelector());
  pair.muteDistance = 0;
  EXPECT_NEAR(*dataValue(pair, u"Расстояние"), 10, kTol);

  EXPECT_EQ(draw({-30, 40}, RvRsStyleSelector()).size(), 0u);
  // Either end at the view's edge is in the view.
  drawn = draw({-20, 40}, RvRsStyleSelector());
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].from.x, -20, kTol);
  EXPECT_NEAR(drawn[0].to.x, 20, kTol);
  drawn = draw({-30, 20}, RvRsStyleSelector());
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].from.x, -20, kTol);
  EXPECT_NEAR(drawn[0].to.x, 20, kTol);
  EXPECT_EQ(draw({-40, -30}, RvRsStyleSelector()).size(), 0u);
  EXPECT_EQ(draw({25, 30}, RvRsStyleSelector()).size(), 0u);
  drawn = draw({-30, 0, 0.00001}, RvRsStyleSelector());
  ASSERT_EQ(drawn.size(), 1u);  // -20..0; the pair narrower than the tolerance is one break
  EXPECT_NEAR(drawn[0].from.x, -20, kTol);
  EXPECT_NEAR(drawn[0].to.x, 0, kTol);

  // A selector that picks a style that does not open labels nothing.
  RvRsStyleSelector selector;
  selector.setUseSelector(true);
  selector.append(0.0, 1000.0, designId);
  EXPECT_EQ(draw({0, 10}, selector).size(), 0u);
}

// ---- the segment band ----

// Points (0,100), (2,101), (4,100), (8,101) over 0..8, precision 0: uphill, downhill, horizontal (0.25
// rounds to 0; 0.5 and -0.5 away from zero); with -1 the third is uphill. Hidden points do not break
// segments; a hidden kind is left out.
TEST_F(SectionBandStyles, SegmentsByRoundedGrade) {
  EXPECT_EQ(Segment::segmentKind(0.5, 0), Segment::kUphill);
  EXPECT_EQ(Segment::segmentKind(-0.5, 0), Segment::kDownhill);
  EXPECT_EQ(Segment::segmentKind(0.25, 0), Segment::kHorizontal);
  EXPECT_EQ(Segment::segmentKind(0.25, -1), Segment::kUphill);
  EXPECT_EQ(Segment::segmentKind(0.00004, 4), Segment::kHorizontal);
  EXPECT_EQ(Segment::segmentKind(0.00004, 5), Segment::kUphill);

  RvDbCrossSection section;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 100), AcGePoint2d(2, 101), AcGePoint2d(4, 100), AcGePoint2d(8, 101)})
    section.pointAppend(p);
  Segment style;
  // Each kind's probe on its own row: uphill on the top, downhill in the middle, horizontal at the bottom.
  probe(style.layoutUphillSegment(), 50, 52);
  probe(style.layoutDownhillSegment(), 53, 55);
  probe(style.layoutHorizontalSegment(), 56, 58);
  RvDbSectionView view;
  frame(view, 0, 8);
  const auto draw = [&](int precision) {
    style.setGradePrecision(precision);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    EXPECT_EQ(style.drawBand(context.worldDraw(), 0, &view, &section, RvRsStyleSelector()), 1);
    return strokes(list);
  };
  auto drawn = draw(0);
  ASSERT_EQ(drawn.size(), 3u);
  const double rows[] = {10, 5, 0};
  const double ends[][2] = {{0, 2}, {2, 4}, {4, 8}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(drawn[i].from.y, rows[i], kTol) << i;
    EXPECT_NEAR(drawn[i].from.x, ends[i][0], kTol) << i;
    EXPECT_NEAR(drawn[i].to.x, ends[i][1], kTol) << i;
  }
  drawn = draw(-1);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_NEAR(drawn[2].from.y, 10, kTol);
  // The values of the last segment drawn, (4, 100) to (8, 101).
  Segment::LayoutData last;
  last.view = &view;
  last.segment.set(AcGePoint2d(4, 100), AcGePoint2d(8, 101));
  COleVariant value;
  ASSERT_EQ(Segment::layout_FeatureGetValue(&last, u"Длина горизонтальной проекции", value, nullptr), 1);
  EXPECT_NEAR(value.dblVal, 4, kTol);
  ASSERT_EQ(Segment::layout_FeatureGetValue(&last, u"Длина уклона", value, nullptr), 1);
  EXPECT_NEAR(value.dblVal, std::sqrt(17.0), kTol);
  ASSERT_EQ(Segment::layout_FeatureGetValue(&last, u"Уклон", value, nullptr), 1);
  EXPECT_NEAR(value.dblVal, 0.25, 1e-6);
  // After the draw the layouts answer for no segment: no location.
  AcGePoint2d at;
  EXPECT_TRUE(style.layoutUphillSegment().featureData().getLocation(50, at, nullptr) == 0);

  section.pointAt(1)->setVisibility(false);
  style.displayHorizontalSegment()->setVisible(false);
  drawn = draw(0);
  // (0,100)-(4,100) is horizontal and hidden; (4,100)-(8,101) rounds to 0 too.
  EXPECT_EQ(drawn.size(), 0u);
  drawn = draw(-1);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].from.x, 4, kTol);
  // A segment beyond the view's left side is not labelled; a section without visible points draws nothing.
  frame(view, 1, 8);
  EXPECT_EQ(draw(-1).size(), 1u);
  RvDbCrossSection empty;
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  EXPECT_EQ(style.drawBand(context.worldDraw(), 0, &view, &empty, RvRsStyleSelector()), 0);
}

// The style the selector picks for the drawn width labels the segment with its own layout: the layout
// of another style reads the segment being drawn, (0, 100) to (4, 101), uphill, on the top row.
TEST_F(SectionBandStyles, APickedStyleLabelsTheSegmentBeingDrawn) {
  RvDbCrossSection section;
  section.pointAppend(AcGePoint2d(0, 100));
  section.pointAppend(AcGePoint2d(4, 101));
  auto* picked = new Segment;
  probe(picked->layoutUphillSegment(), 50, 52);
  AcDbObjectId pickedId;
  ASSERT_EQ(db.addAcDbObject(pickedId, picked), Acad::eOk);
  picked->close();
  Segment style;
  probe(style.layoutUphillSegment(), 56, 58);
  RvDbSectionView view;
  frame(view, 0, 8);
  RvRsStyleSelector selector;
  selector.setUseSelector(true);
  selector.append(0.0, 1000.0, pickedId);
  RvGiDisplayList list;
  {
    RvGiRecordingContext context(list);
    EXPECT_EQ(style.drawBand(context.worldDraw(), 0, &view, &section, selector), 1);
  }
  const auto drawn = strokes(list);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].from.x, 0, kTol);
  EXPECT_NEAR(drawn[0].to.x, 4, kTol);
  EXPECT_NEAR(drawn[0].from.y, 10, kTol);
  // Afterwards the picked style's layout answers for no segment.
  AcDbObjectPointer<Segment> after(pickedId, AcDb::kForRead);
  ASSERT_EQ(after.openStatus(), Acad::eOk);
  AcGePoint2d at;
  EXPECT_EQ(after->layoutUphillSegment().featureData().getLocation(50, at, nullptr), 0);
}

// ---- filing ----

// Every style in the drawing survives reopening, field for field.
TEST_F(SectionBandStyles, StylesSurviveReopening) {
  auto* data = new Data;
  data->createDefaultElevation();
  data->setPrecision(2);
  data->setMajorOffsetInterval(20);
  data->setMinorOffsetInterval(2);
  data->setAlignmentDesignedUse(true);
  data->setProjectionUse(true);
  data->setMuteDistance(1.5);
  data->setTitleTextAttachmentType(7);
  data->setTitleTextOffset(0.5);
  data->displayAlignment()->setVisible(true);
  auto* segment = new Segment;
  segment->createDefault();
  segment->setGradePrecision(-1);
  segment->setTitleWidth(60);
  AcDbObjectId dataId, segmentId;
  ASSERT_EQ(db.addAcDbObject(dataId, data), Acad::eOk);
  ASSERT_EQ(db.addAcDbObject(segmentId, segment), Acad::eOk);
  data->close();
  segment->close();
  AcDbDatabase back(false, true);
  ASSERT_FALSE(rvsctest::saveAndReopen(db, back, dataId).isNull());
  AcDbObjectPointer<Data> d(rvsctest::sameIn(back, dataId), AcDb::kForRead);
  ASSERT_EQ(d.openStatus(), Acad::eOk);
  EXPECT_EQ(d->height(), 15.0);
  EXPECT_EQ(d->precision(), 2);
  EXPECT_EQ(d->majorOffsetInterval(), 20.0);
  EXPECT_EQ(d->minorOffsetInterval(), 2.0);
  EXPECT_TRUE(d->alignmentDesignedUse());
  EXPECT_FALSE(d->alignmentExistingUse());
  EXPECT_TRUE(d->projectionUse());
  EXPECT_TRUE(d->surface1UsePoint());
  EXPECT_EQ(d->muteDistance(), 1.5);
  EXPECT_EQ(d->titleTextAttachmentType(), 7);
  EXPECT_EQ(d->titleTextOffset(), 0.5);
  EXPECT_EQ(d->titleTextContent(), u"Данные сечения");
  EXPECT_EQ(d->displayStyle2dCount(), 10);
  EXPECT_TRUE(d->displayAlignment()->visible());
  EXPECT_FALSE(d->displayMajorOffset()->visible());
  EXPECT_EQ(d->layoutDistance().count(), 3);
  EXPECT_EQ(d->layoutSurface2Point().at(0)->name(), u"Отметка (Сечение 2)");
  EXPECT_EQ(d->layoutObjectAt(3), &d->layoutSurface2Point());
  AcDbObjectPointer<Segment> s(rvsctest::sameIn(back, segmentId), AcDb::kForRead);
  ASSERT_EQ(s.openStatus(), Acad::eOk);
  EXPECT_EQ(s->gradePrecision(), -1);
  EXPECT_EQ(s->titleWidth(), 60.0);
  EXPECT_EQ(s->layoutDownhillSegment().count(), 5);
  EXPECT_EQ(s->displayStyle2dCount(), 6);
}

// Hand-built records of older versions: the base of version 1 keeps the title's attachment and inset; a
// section-data band of version 1 or 2 gains the hidden "Проекции" and "Оси трасс" and keeps the switches
// it lacks; newer versions are kept as proxies.
TEST_F(SectionBandStyles, OlderAndNewerRecords) {
  const auto basePart = [&](Adesk::UInt32 version) {
    AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
    const Data fresh;
    fresh.RvDbObjectStyle::dwgOutFields(&f);
    // Old records held eight display components.
    f.writeUInt32(version);
    f.writeDouble(12.0);
    f.writeHardPointerId(AcDbHardPointerId());
    f.writeDouble(60.0);
    f.writeDouble(3.0);
    f.writeDouble(2.5);
    f.writeHardPointerId(AcDbHardPointerId());
    f.writeString(u"Старый заголовок");
    if (version >= 2) {
      f.writeUInt8(0);
      f.writeDouble(0.5);
    }
    return rvsctest::filedBytes(f);
  };
  {
    Base base;
    base.setTitleTextAttachmentType(4);
    ASSERT_EQ(rvsctest::readRecord(base, basePart(1), &db), Acad::eOk);
    EXPECT_EQ(base.height(), 12.0);
    EXPECT_EQ(base.titleTextContent(), u"Старый заголовок");
    EXPECT_EQ(base.titleTextAttachmentType(), 4);
    EXPECT_EQ(base.titleTextOffset(), 1.0);
    EXPECT_EQ(rvsctest::readRecord(base, basePart(3), &db), Acad::eMakeMeProxy);
    EXPECT_EQ(base.height(), 12.0);
  }
  for (const Adesk::UInt32 version : {1u, 2u}) {
    // The object-style part of an older drawing with the first eight components only.
    Data old;
    old.setProjectionUse(true);
    AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
    EightDisplays().RvDbObjectStyle::dwgOutFields(&f);
    const std::string objectPart = rvsctest::filedBytes(f);
    // The base's own part follows the object part of a new style.
    AcDbBinaryDwgFiler fresh(AcDb::kFileFiler, &db);
    Data().RvDbObjectStyle::dwgOutFields(&fresh);
    const std::string record = basePart(2).substr(fresh.size());
    AcDbBinaryDwgFiler own(AcDb::kFileFiler, &db);
    own.writeUInt32(version);
    Data layouts;
    for (int i = 0; i < 5; ++i) layouts.layoutObjectAt(i)->dwgOutFields(&own);
    own.writeInt32(3);
    own.writeDouble(25.0);
    own.writeDouble(2.5);
    own.writeBool(true);  // centreline
    if (version >= 2) {
      own.writeBool(true);
      own.writeBool(false);
    }
    for (const bool flag : {true, false, false, true}) own.writeBool(flag);
    own.writeDouble(4.0);
    ASSERT_EQ(rvsctest::readRecord(old, objectPart + record + rvsctest::filedBytes(own), &db), Acad::eOk) << version;
    EXPECT_EQ(old.precision(), 3);
    EXPECT_EQ(old.majorOffsetInterval(), 25.0);
    EXPECT_TRUE(old.centerlineUse());
    EXPECT_EQ(old.alignmentExistingUse(), version >= 2);
    EXPECT_TRUE(old.majorOffsetUse());
    EXPECT_TRUE(old.surface2UsePoint());
    EXPECT_TRUE(old.projectionUse());
    EXPECT_EQ(old.muteDistance(), 4.0);
    ASSERT_EQ(old.displayStyle2dCount(), 10);
    EXPECT_EQ(old.displayStyle2dAt(8)->name(), u"Проекции");
    EXPECT_EQ(old.displayStyle2dAt(9)->name(), u"Оси трасс");
  }
  Segment segment;
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
  segment.RvDbSectionViewBandStyle::dwgOutFields(&f);
  f.writeUInt32(2);
  EXPECT_EQ(rvsctest::readRecord(segment, rvsctest::filedBytes(f), &db), Acad::eMakeMeProxy);
  Data data;
  AcDbBinaryDwgFiler g(AcDb::kFileFiler, &db);
  data.RvDbSectionViewBandStyle::dwgOutFields(&g);
  g.writeUInt32(4);
  EXPECT_EQ(rvsctest::readRecord(data, rvsctest::filedBytes(g), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(data.displayStyle2dCount(), 10);
}

}  // namespace
