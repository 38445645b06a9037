// What a section view shows besides its grid: the marks where other alignments cross its sample line
// with their profiles' elevations, the intertrack dimensions between the marks and the labels of the
// projections, the marks and the dimensions, drawn with the view and found where their offsets and
// elevations lie in the picture.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "RvCmColor.h"
#include "RvDbAlignment.h"
#include "RvDbLabelStyle.h"
#include "RvDbProfile.h"
#include "RvRsLabelEntity.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvRsProfilePVI.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "SectionViewTestSupport.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "rvstValueFactory.h"

namespace {

using Marks = RvRsSectionViewAlignmentSet;
using Intertracks = RvRsSectionViewIntertrackSet;
using Projections = RvRsSectionViewProjectionSet;
constexpr double kContentTol = 1e-9;
constexpr double kNone = -1e20;

// The text of a value field as label texts hold it.
CString valueField(int kind, const ACHAR* name) {
  const std::unique_ptr<RvStValue> value(rvstDefaultValue(kind, name));
  return value ? value->formatString() : CString();
}

// The view of the line at station 40 (offsets -10 to 20, crossing the line x = 40 at y = 10 down to
// y = -20) with elevations 100 to 110 and a view style; label styles that draw a coloured stroke from
// one location to another and a text of one value at the first location.
class SectionViewContent : public rvscviewtest::ViewDrawingTest {
protected:
  void SetUp() override {
    ViewDrawingTest::SetUp();
    viewId = addView(AcGePoint3d(100, 50, 0), u"Окно");
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    ASSERT_EQ(view.openStatus(), Acad::eOk);
    view->setStyleId(addViewStyle());
    view->setOffsetDynamic(false);
    view->setElevationDynamic(false);
    ASSERT_TRUE(view->setOffsetElevation(-10, 20, 100, 110));
  }
  AcDbObjectId labelStyle(unsigned from, unsigned to, Adesk::UInt16 colour, int kind = 0, const ACHAR* value = nullptr,
                          bool visible = true) {
    auto* style = new RvDbLabelStyle;
    style->visibility().setValue(visible);
    RvRsLabelLayout& layout = style->layout();
    layout.useScale() = false;
    layout.layer() = db.layerZero();
    auto* stroke = new RvRsLabelEntityLine(nullptr);
    stroke->startPointAnchorEntity() = CString(kRvLabelObjectAnchor);
    stroke->startPointAnchorPoint() = from;
    stroke->useEndPointAnchor() = true;
    stroke->endPointAnchorEntity() = CString(kRvLabelObjectAnchor);
    stroke->endPointAnchorPoint() = to;
    RvCmColor c;
    c.setColorIndex(colour);
    stroke->color() = c;
    EXPECT_TRUE(layout.append(stroke));
    if (value != nullptr) {
      auto* text = new RvRsLabelEntityText(nullptr);
      text->contents() = valueField(kind, value);
      text->setAnchorEntity(kRvLabelObjectAnchor);
      text->anchorPoint() = from;
      text->color() = c;
      EXPECT_TRUE(layout.append(text));
    }
    AcDbObjectId id;
    EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
    style->close();
    return id;
  }
  // The model space drawn into a display list.
  RvGiDisplayList drawn() {
    RvGiDisplayList list;
    EXPECT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
    return list;
  }
  static std::vector<const RvGiPrimitive*> ofColour(const RvGiDisplayList& list, RvGiPrimitive::Kind kind,
                                                    Adesk::UInt16 colour) {
    std::vector<const RvGiPrimitive*> found;
    for (const RvGiPrimitive& p : list.primitives())
      if (p.kind == kind && p.traits.colorIndex == colour) found.push_back(&p);
    return found;
  }
  AcGePoint3d toDrawing(double offset, double elevation) {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
    return view->transToAcad(offset, elevation);
  }
  // An alignment of the plan in model space; its id.
  AcDbObjectId addAlignment(const AcGePoint2dArray& points, const CString& name) {
    auto* alignment = new RvDbAlignment;
    EXPECT_EQ(alignment->plan().append(AcGePolyline2d(points)), 1);
    alignment->setName(name);
    alignment->setDescription(u"Второй путь");
    return rvsctest::appendEntity(db, alignment);
  }
  // A profile through the PVIs, a parabolic curve of the length at the second one when given.
  AcDbObjectId addProfile(std::initializer_list<AcGePoint2d> pvis, double curve, const CString& name) {
    auto* profile = new RvDbProfile;
    for (const AcGePoint2d& p : pvis) EXPECT_NE(profile->pviAppend(p.x, p.y), nullptr);
    if (curve > 0.0) { EXPECT_TRUE(profile->pviAt(1)->setCurveParabolic(0, curve, 0)); }
    profile->setName(name);
    return rvsctest::appendEntity(db, profile);
  }
  // A mark at (offset, elevation) in the view with the label style; its number.
  int addMark(double offset, double elevation, const AcDbObjectId& style = AcDbObjectId::kNull) {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    auto* mark = new RvRsSectionViewAlignment(offset, elevation);
    mark->setLabelStyleId(style);
    view->alignmentSet().append(mark);
    return mark->number();
  }
  AcDbObjectId viewId;
};

// An alignment running east 5 m north of the main one crosses the line at offset -5, at its station
// 75; its profile (+2 % up to the PVI at 100, 50, then -2 %, with a parabola of 100 m) lies there at
// 48 + 0.02 * 75 - 0.04 / 200 * 25^2 = 49.375.
TEST_F(SectionViewContent, AMarkFollowsItsAlignmentAndProfile) {
  const AcDbObjectId alignment = addAlignment({AcGePoint2d(-35, 5), AcGePoint2d(165, 5)}, u"Путь 2");
  const AcDbObjectId profile =
      addProfile({AcGePoint2d(0, 48), AcGePoint2d(100, 50), AcGePoint2d(200, 48)}, 100.0, u"Проектный");
  const AcDbObjectId other = addProfile({AcGePoint2d(0, 40), AcGePoint2d(200, 40)}, 0.0, u"Земля");
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  auto* mark = new RvRsSectionViewAlignment;
  view->alignmentSet().append(mark);
  mark->setAlignmentEntityId(alignment);
  mark->setProfileEntityId(profile);
  ASSERT_TRUE(mark->updateAlignment(line.object()));
  EXPECT_NEAR(mark->offset(), -5.0, kContentTol);
  EXPECT_NEAR(mark->elevation(), 49.375, kContentTol);
  EXPECT_EQ(mark->name(), u"Путь 2");
  EXPECT_EQ(mark->description(), u"Второй путь");
  EXPECT_EQ(mark->profileName(), u"Проектный");
  // Without another profile: 0 and no name are kept, and there is no difference of elevations.
  EXPECT_EQ(mark->profileOtherElevation(), 0.0);
  EXPECT_EQ(mark->profileOtherName(), u"<НЕТ ЗНАЧЕНИЯ>");
  EXPECT_EQ(mark->elevationDifference(), kNone);
  Marks::LayoutData labelled;
  labelled.mark = mark;
  COleVariant value;
  EXPECT_EQ(Marks::layout_FeatureGetValue(&labelled, u"Разность отметок", value, nullptr), 0);
  mark->setProfileOtherEntityId(other);
  view->alignmentSet().updateAlignments(line.object());
  EXPECT_NEAR(mark->profileOtherElevation(), 40.0, kContentTol);
  EXPECT_EQ(mark->profileOtherName(), u"Земля");
  EXPECT_NEAR(mark->elevationDifference(), 9.375, kContentTol);
  ASSERT_EQ(Marks::layout_FeatureGetValue(&labelled, u"Разность отметок", value, nullptr), 1);
  EXPECT_NEAR(value.dblVal, 9.375, kContentTol);
  ASSERT_EQ(Marks::layout_FeatureGetValue(&labelled, u"Трасса - Название", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), u"Путь 2");
  EXPECT_EQ(Marks::layout_FeatureGetValue(&labelled, u"Пикет", value, nullptr), 0);
  // A mark's elevation with no value has no difference.
  RvRsSectionViewAlignment empty(1.0, kNone);
  EXPECT_EQ(empty.elevationDifference(), kNone);

  // A profile that does not open: the crossing and the names are taken, the elevation is not.
  mark->setProfileEntityId(AcDbObjectId::kNull);
  mark->setOffset(3.0);
  EXPECT_FALSE(mark->updateAlignment(line.object()));
  EXPECT_NEAR(mark->offset(), -5.0, kContentTol);
  EXPECT_NEAR(mark->elevation(), 49.375, kContentTol);
}

// An alignment crossing the line twice, or one that does not open, leaves the mark as it was.
TEST_F(SectionViewContent, AMarkWithoutOneCrossingIsLeftAsItWas) {
  const AcDbObjectId curved =
      addAlignment({AcGePoint2d(30, 2), AcGePoint2d(50, 2), AcGePoint2d(50, 4), AcGePoint2d(30, 4)}, u"Петля");
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(curved, AcDb::kForRead);
    AcArray<AcGePoint2d> crossings;
    ASSERT_TRUE(line->getProjection(alignment.object(), crossings));
    EXPECT_EQ(crossings.length(), 2);
  }
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  auto* mark = new RvRsSectionViewAlignment(7.0, 101.0);
  view->alignmentSet().append(mark);
  mark->setName(u"Прежняя");
  mark->setAlignmentEntityId(curved);
  EXPECT_FALSE(mark->updateAlignment(line.object()));
  mark->setAlignmentEntityId(AcDbObjectId::kNull);
  EXPECT_FALSE(mark->updateAlignment(line.object()));
  EXPECT_FALSE(mark->updateAlignment(nullptr));
  EXPECT_EQ(mark->position(), AcGePoint2d(7.0, 101.0));
  EXPECT_EQ(mark->name(), u"Прежняя");
}

// Three marks appended and the second removed: the next is number 4.
TEST_F(SectionViewContent, MarkNumbersAreNotGivenAgain) {
  for (int i = 0; i < 3; ++i) addMark(i, 100.0);
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  ASSERT_TRUE(view->alignmentSet().removeAt(1));
  auto* next = new RvRsSectionViewAlignment(5.0, 100.0);
  view->alignmentSet().append(next);
  EXPECT_EQ(next->number(), 4);
}

// Over marks at elevations 10 and 12.5 with the value 2: type 1 puts the line at 14.5, type 2 at 12,
// type 0 at 2, type 3 above the view's maximum 110, type 4 above its datum 100; moving the line to 20
// gives 20 for every one of them. Without marks, types 1 and 2 take the value alone.
TEST_F(SectionViewContent, TheDimensionLineByType) {
  const int a = addMark(-3.0, 10.0);
  const int b = addMark(4.5, 12.5);
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  auto* dimension = new RvRsSectionViewIntertrack;
  view->intertrackSet().append(dimension);
  dimension->append(a, false);
  dimension->append(b, false);
  dimension->append(99, false);  // no such mark
  EXPECT_EQ(dimension->dimensionValueAbove(), 12.5);
  EXPECT_EQ(dimension->dimensionValueBelow(), 10.0);
  struct Case {
    int type;
    double elevation;
  };
  for (const Case c : {Case{1, 14.5}, Case{2, 12.0}, Case{0, 2.0}, Case{3, 112.0}, Case{4, 102.0}, Case{7, 2.0}}) {
    SCOPED_TRACE(c.type);
    dimension->setDimensionType(static_cast<RvSc::DimensionType>(c.type));
    dimension->setDimensionValue(2.0);
    EXPECT_NEAR(dimension->dimensionElevation(), c.elevation, kContentTol);
    dimension->setDimensionElevation(20.0);
    EXPECT_NEAR(dimension->dimensionElevation(), c.type <= 4 ? 20.0 : 2.0, kContentTol);
  }
  dimension->setDimensionType(RvSc::kDimensionAbsolute);
  dimension->setDimensionElevation(20.0);
  const AcGePoint2dArray ends = dimension->dimensionPointEndArray();
  ASSERT_EQ(ends.length(), 2);
  EXPECT_EQ(ends[0], AcGePoint2d(-3.0, 20.0));
  EXPECT_EQ(ends[1], AcGePoint2d(4.5, 20.0));
  const AcGePoint2dArray middles = dimension->dimensionPointMidArray();
  ASSERT_EQ(middles.length(), 1);
  EXPECT_EQ(middles[0], AcGePoint2d(0.75, 20.0));

  RvRsSectionViewIntertrack alone;
  EXPECT_EQ(alone.dimensionValueAbove(), std::numeric_limits<double>::lowest());
  EXPECT_EQ(alone.dimensionValueBelow(), std::numeric_limits<double>::max());
  for (const int type : {1, 2}) {
    alone.setDimensionType(static_cast<RvSc::DimensionType>(type));
    alone.setDimensionValue(2.0);
    EXPECT_EQ(alone.dimensionElevation(), 2.0);
    alone.setDimensionElevation(5.0);
    EXPECT_EQ(alone.dimensionElevation(), 5.0);
  }
}

// Marks at offsets -3, 0 and 4.5 inside the view label 3 and 4.5; with the middle mark outside the
// view one label spans 7.5; with the first outside, the chain starts at the second. Each label's
// marker follows the view's labels; a list of dimensions numbers them by their place in it.
TEST_F(SectionViewContent, IntertrackLabelsPairTheMarksInsideTheView) {
  const AcDbObjectId style = labelStyle(83, 85, 4, 3, u"Значение междупутья");
  const int a = addMark(-3.0, 103.0), b = addMark(0.0, 104.0), c = addMark(4.5, 105.0);
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    view->labelSet().append(AcDbObjectId::kNull);
    view->labelSet().append(AcDbObjectId::kNull);
    for (int copies = 0; copies < 2; ++copies) {
      auto* dimension = new RvRsSectionViewIntertrack;
      dimension->setLabelStyleId(style);
      dimension->setDimensionType(RvSc::kDimensionAbsolute);
      dimension->setDimensionValue(108.0);
      for (const int number : {a, b, c}) dimension->append(number, false);
      dimension->setVisibility(copies == 0);
      view->intertrackSet().append(dimension);
    }
  }
  const auto spans = [&]() {
    std::vector<std::pair<double, Adesk::LongPtr>> found;
    const RvGiDisplayList list = drawn();
    for (const RvGiPrimitive* stroke : ofColour(list, RvGiPrimitive::kPolyline, 4)) {
      EXPECT_EQ(stroke->points.size(), 2u);
      EXPECT_NEAR(stroke->points.front().y, toDrawing(0, 108).y, kContentTol);
      found.emplace_back(stroke->points.back().x - stroke->points.front().x, stroke->traits.selectionMarker);
    }
    EXPECT_EQ(ofColour(list, RvGiPrimitive::kText, 4).size(), found.size());
    return found;
  };
  // The view's horizontal scale stretches the offsets.
  const auto across = [&](double from, double to) { return toDrawing(to, 0).x - toDrawing(from, 0).x; };
  auto found = spans();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_NEAR(found[0].first, across(-3.0, 0.0), kContentTol);
  EXPECT_NEAR(found[1].first, across(0.0, 4.5), kContentTol);
  EXPECT_EQ(found[0].second, -3);
  const RvGiDisplayList list = drawn();
  EXPECT_NE(ofColour(list, RvGiPrimitive::kText, 4).front()->text.find(u"3"), std::u16string::npos);

  const auto moveMark = [&](int number, double elevation) {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    view->alignmentSet().atNumber(number)->setElevation(elevation);
  };
  moveMark(b, 111.0);
  found = spans();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NEAR(found[0].first, across(-3.0, 4.5), kContentTol);
  moveMark(b, 104.0);
  moveMark(a, 99.0);
  found = spans();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NEAR(found[0].first, across(0.0, 4.5), kContentTol);

  // The values of the pair and a list of dimensions.
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  Intertracks& set = view->intertrackSet();
  set.at(1)->setVisibility(true);
  RvGiDisplayList only;
  {
    RvGiRecordingContext context(only);
    AcArray<int> second;
    second.append(1);
    second.append(7);
    set.generateIntertracks(context.worldDraw(), &second);
  }
  const auto strokes = ofColour(only, RvGiPrimitive::kPolyline, 4);
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0]->traits.selectionMarker, -3);
  // Outside a draw the callbacks have no view to answer from.
  AcGePoint2d at;
  EXPECT_EQ(Intertracks::layout_FeatureGetLocation(nullptr, 84, at, nullptr), 0);
  Intertracks::LayoutData labelled;
  labelled.first = view->alignmentSet().atNumber(b);
  labelled.second = view->alignmentSet().atNumber(c);
  labelled.view = view.object();
  labelled.elevation = 108.0;
  COleVariant value;
  ASSERT_EQ(Intertracks::layout_FeatureGetValue(&labelled, u"Значение междупутья", value, nullptr), 1);
  EXPECT_EQ(value.dblVal, 4.5);
  EXPECT_EQ(Intertracks::layout_FeatureGetValue(&labelled, u"Смещение", value, nullptr), 0);
  ASSERT_EQ(Intertracks::layout_FeatureGetLocation(&labelled, 84, at, nullptr), 1);
  const AcGePoint3d middle = view->transToAcad(2.25, 108.0);
  EXPECT_NEAR(at.x, middle.x, kContentTol);
  EXPECT_NEAR(at.y, middle.y, kContentTol);
  ASSERT_EQ(Intertracks::layout_FeatureGetLocation(&labelled, 81, at, nullptr), 1);
  EXPECT_NEAR(at.y, view->transToAcad(2.25, 104.5).y, kContentTol);
  EXPECT_EQ(Intertracks::layout_FeatureGetLocation(&labelled, 86, at, nullptr), 0);
}

// A mark's intertrack point lies on its dimension's line, or at its own elevation when the dimension
// it names is gone; removing the dimension releases the mark.
TEST_F(SectionViewContent, AMarkLabelAtItsDimension) {
  const AcDbObjectId style = labelStyle(73, 71, 2, 5, u"Отметка профиля");
  const int a = addMark(-3.0, 103.0, style);
  const int b = addMark(4.5, 105.0, style);
  addMark(30.0, 105.0, style);                                    // outside the view
  addMark(1.0, 106.0, labelStyle(73, 71, 2, 0, nullptr, false));  // its style switched off
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    auto* dimension = new RvRsSectionViewIntertrack;
    dimension->setDimensionValue(1.0);  // 1 above the highest mark: 106
    dimension->append(a, false);
    dimension->append(b, false);
    view->intertrackSet().append(dimension);
    RvRsSectionViewAlignment* mark = view->alignmentSet().atNumber(a);
    mark->setUseIntertrack(true);
    mark->setIntertrackNumber(dimension->number());
    mark = view->alignmentSet().atNumber(b);
    mark->setUseIntertrack(true);
    mark->setIntertrackNumber(5);  // no such dimension
  }
  RvGiDisplayList list = drawn();
  auto strokes = ofColour(list, RvGiPrimitive::kPolyline, 2);
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_NEAR(strokes[0]->points.back().y, toDrawing(-3.0, 106.0).y, kContentTol);
  EXPECT_NEAR(strokes[0]->points.front().y, toDrawing(-3.0, 100.0).y, kContentTol);
  EXPECT_NEAR(strokes[1]->points.back().y, toDrawing(4.5, 105.0).y, kContentTol);
  EXPECT_NEAR(strokes[1]->points.back().x, toDrawing(4.5, 105.0).x, kContentTol);
  EXPECT_EQ(strokes[0]->traits.selectionMarker, INT_MIN);
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    ASSERT_TRUE(view->intertrackSet().removeAt(0));
    EXPECT_FALSE(view->alignmentSet().atNumber(a)->useIntertrack());
  }
  list = drawn();
  strokes = ofColour(list, RvGiPrimitive::kPolyline, 2);
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_NEAR(strokes[0]->points.back().y, toDrawing(-3.0, 103.0).y, kContentTol);
  // Outside a draw the callbacks have no mark to answer from.
  COleVariant value;
  EXPECT_EQ(Marks::layout_FeatureGetValue(nullptr, u"Смещение оси", value, nullptr), 0);
  // The locations and values of the callbacks; unknown codes and names answer 0.
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  Marks::LayoutData labelled;
  labelled.view = view.object();
  labelled.mark = view->alignmentSet().atNumber(a);
  labelled.elevation = 106.0;
  AcGePoint2d at;
  ASSERT_EQ(Marks::layout_FeatureGetLocation(&labelled, 72, at, nullptr), 1);
  EXPECT_NEAR(at.y, view->transToAcad(-3.0, 110.0).y, kContentTol);
  EXPECT_EQ(Marks::layout_FeatureGetLocation(&labelled, 74, at, nullptr), 0);
  ASSERT_EQ(Marks::layout_FeatureGetValue(&labelled, u"Смещение оси", value, nullptr), 1);
  EXPECT_EQ(value.dblVal, -3.0);
  AcGeVector2d direction;
  ASSERT_EQ(Marks::layout_FeatureGetDirection(&labelled, direction), 1);
  EXPECT_EQ(direction, AcGeVector2d::kXAxis);
}

// The label styles are told the values and locations of each kind of label.
TEST_F(SectionViewContent, TheLabelStylesAreConnected) {
  RvStFeatureData data;
  Marks::connectToLabelStyleDataAlignment(data);
  EXPECT_EQ(data.valueCount(), 8);
  ASSERT_EQ(data.locationCount(), 4);
  EXPECT_EQ(data.locationNumber(1), 71u);
  Intertracks::connectToLabelStyleDataIntertrack(data);
  EXPECT_EQ(data.valueCount(), 1);
  ASSERT_EQ(data.locationCount(), 6);
  EXPECT_EQ(data.locationCaption(5), u"Конец сегмента - размер");
  Projections::connectToLabelStyleDataProjection(data);
  EXPECT_EQ(data.valueCount(), 10);
  EXPECT_NE(data.valueAt(CString(u"Семантика - Количество")), nullptr);
  ASSERT_EQ(data.locationCount(), 3);
  EXPECT_EQ(data.locationNumber(2), 92u);
  RvDbLabelStyle style;
  RvRsProjectionSectionSet::connectToLabelStyleProjection(&style);
  EXPECT_EQ(style.featureData().valueCount(), 10);
  RvRsProjectionSectionSet::disconnectFromLabelStyle(&style);
}

// Projections label themselves where they lie inside the view: the view's projections and the line's
// projections, visible ones only; the values and locations their labels read.
TEST_F(SectionViewContent, ProjectionLabelsInsideTheView) {
  const AcDbObjectId style = labelStyle(92, 90, 1, 5, u"Отметка");
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    const double points[][2] = {{2.0, 104.0}, {25.0, 104.0}, {3.0, 100.0}, {4.0, kNone}};
    for (const auto& p : points) {
      auto* projection = new RvRsSectionViewProjection(p[0], p[1]);
      projection->setName(u"Опора");
      projection->setLabelStyleId(style);
      view->projectionSet().append(projection);
    }
    auto* hidden = new RvRsSectionViewProjection(5.0, 105.0);
    hidden->setLabelStyleId(style);
    hidden->setVisibility(false);
    view->projectionSet().append(hidden);
  }
  RvGiDisplayList list = drawn();
  auto strokes = ofColour(list, RvGiPrimitive::kPolyline, 1);
  // The one at 2 and the one on the datum at 3; the second is outside, the fourth has no elevation.
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_NEAR(strokes[0]->points.back().x, toDrawing(2.0, 104.0).x, kContentTol);
  EXPECT_NEAR(strokes[0]->points.back().y, toDrawing(2.0, 104.0).y, kContentTol);
  EXPECT_NEAR(strokes[1]->points.front().y, strokes[1]->points.back().y, kContentTol);

  // The line's projections, drawn for the view.
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  RvRsProjectionSectionSet set;
  auto* projection = new RvRsProjectionSection;
  projection->setName(u"Кабель");
  projection->setPointLabelStyleId(style);
  projection->appendPoint(AcGePoint2d(-4.0, 101.0));
  projection->appendPoint(AcGePoint2d(-40.0, 101.0));
  projection->appendPoint(AcGePoint2d(6.0, 109.0));
  set.append(projection);
  auto* invisible = new RvRsProjectionSection(*projection);
  invisible->setVisibility(false);
  set.append(invisible);
  RvGiDisplayList own;
  {
    RvGiRecordingContext context(own);
    set.generateProjections(context.worldDraw(), view.object());
  }
  strokes = ofColour(own, RvGiPrimitive::kPolyline, 1);
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_NEAR(strokes[1]->points.back().y, view->transToAcad(6.0, 109.0).y, kContentTol);
  // A context not yet filled has no view, no projection and no point; outside a draw nothing answers.
  RvRsProjectionSectionSet::LayoutData labelled;
  EXPECT_EQ(labelled.point, AcGePoint2d(kNone, kNone));
  COleVariant value;
  EXPECT_EQ(RvRsProjectionSectionSet::layout_FeatureGetValue(nullptr, u"Название проекции", value, nullptr), 0);
  labelled.view = view.object();
  labelled.projection = projection;
  labelled.point = AcGePoint2d(6.0, 109.0);
  ASSERT_EQ(RvRsProjectionSectionSet::layout_FeatureGetValue(&labelled, u"Название проекции", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), u"Кабель");
  ASSERT_EQ(RvRsProjectionSectionSet::layout_FeatureGetValue(&labelled, u"Тип объекта", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), u"Проекция");
  EXPECT_EQ(RvRsProjectionSectionSet::layout_FeatureGetValue(&labelled, u"Прочее", value, nullptr), 0);
  AcGePoint2d at;
  ASSERT_EQ(RvRsProjectionSectionSet::layout_FeatureGetLocation(&labelled, 91, at, nullptr), 1);
  EXPECT_NEAR(at.y, view->transToAcad(6.0, 110.0).y, kContentTol);
  EXPECT_EQ(RvRsProjectionSectionSet::layout_FeatureGetLocation(&labelled, 93, at, nullptr), 0);

  Projections::LayoutData shown;
  shown.view = view.object();
  shown.projection = view->projectionSet().at(0);
  ASSERT_EQ(Projections::layout_FeatureGetValue(&shown, u"Тип объекта", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), u"Пользовательский");
  ASSERT_EQ(Projections::layout_FeatureGetValue(&shown, u"Смещение", value, nullptr), 1);
  EXPECT_EQ(value.dblVal, 2.0);
  EXPECT_EQ(Projections::layout_FeatureGetValue(&shown, u"Прочее", value, nullptr), 0);
  EXPECT_EQ(Projections::layout_FeatureGetLocation(&shown, 89, at, nullptr), 0);
}

using rvscviewtest::svgColour;
using rvscviewtest::svgPictureOf;
using rvscviewtest::svgStrokes;

// The picture of a view at scales 2 across and 1 up: a projection at (2, 104) labelled by a red stroke
// up from the datum, marks at -3 and 4.5 (elevations 103 and 105) labelled by yellow strokes up from
// the datum, and an intertrack dimension over them at 108 drawn as a blue stroke; the strokes stand
// where the offsets and elevations lie, the same after reopening.
TEST_F(SectionViewContent, PictureOfTheViewsContent) {
  const AcDbObjectId projectionStyle = labelStyle(92, 90, 1, 1, u"Название проекции");
  const AcDbObjectId markStyle = labelStyle(73, 70, 2, 1, u"Трасса - Название");
  const AcDbObjectId dimensionStyle = labelStyle(83, 85, 5, 3, u"Значение междупутья");
  const int a = addMark(-3.0, 103.0, markStyle);
  const int b = addMark(4.5, 105.0, markStyle);
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    ASSERT_TRUE(view->setScale(2, 1));
    view->alignmentSet().atNumber(a)->setName(u"Путь 1");
    view->alignmentSet().atNumber(b)->setName(u"Путь 2");
    auto* projection = new RvRsSectionViewProjection(2.0, 104.0);
    projection->setName(u"Колодец");
    projection->setLabelStyleId(projectionStyle);
    view->projectionSet().append(projection);
    auto* dimension = new RvRsSectionViewIntertrack;
    dimension->setLabelStyleId(dimensionStyle);
    dimension->setDimensionType(RvSc::kDimensionAbsolute);
    dimension->setDimensionValue(108.0);
    view->intertrackSet().append(dimension);
    dimension->append(b, false);
    dimension->append(a, true);
  }
  const std::string svg = svgPictureOf(db);
  const auto projection = svgStrokes(svg, svgColour(1));
  const auto marks = svgStrokes(svg, svgColour(2));
  const auto dimension = svgStrokes(svg, svgColour(5));
  ASSERT_EQ(projection.size(), 1u);
  ASSERT_EQ(marks.size(), 2u);
  ASSERT_EQ(dimension.size(), 1u);
  // The picture's y grows downwards; the datum is the bottom of every upward stroke.
  const double datumY = projection[0].front().second;
  const double x0 = marks[0].front().first;  // offset -3
  EXPECT_NEAR(projection[0].back().second - datumY, -4.0, 2e-3);
  EXPECT_NEAR(projection[0].front().first - x0, 2 * 5.0, 2e-3);
  EXPECT_NEAR(marks[0].front().second, datumY, 2e-3);
  EXPECT_NEAR(marks[0].back().second - datumY, -3.0, 2e-3);
  EXPECT_NEAR(marks[1].front().first - x0, 2 * 7.5, 2e-3);
  EXPECT_NEAR(marks[1].back().second - datumY, -5.0, 2e-3);
  EXPECT_NEAR(dimension[0].front().first - x0, 0.0, 2e-3);
  EXPECT_NEAR(dimension[0].back().first - x0, 2 * 7.5, 2e-3);
  EXPECT_NEAR(dimension[0].front().second - datumY, -8.0, 2e-3);
  EXPECT_NE(svg.find("Колодец"), std::string::npos);
  EXPECT_NE(svg.find("Путь 2"), std::string::npos);

  AcDbDatabase back(false, true);
  ASSERT_FALSE(rvsctest::saveAndReopen(db, back, viewId).isNull());
  EXPECT_EQ(svgPictureOf(back), svg);
}

}  // namespace
