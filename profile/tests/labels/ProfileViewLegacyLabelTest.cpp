// The label records of older drawings as their legacy vocabularies answer them: the values, anchors and
// direction of the record made current in its view, the same as a view label entity of the same points.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../model/ProfileEntityTestSupport.h"
#include "ProfileLabelFieldsTestSupport.h"
#include "ProfileLabelTestSupport.h"
#include "RvDbLabelStyle.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewLabel.h"
#include "RvPfServices.h"
#include "RvPfStyleManager.h"
#include "RvStPlacement.h"
#include "RvRsProfileViewLabelSet.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "rvstValueFactory.h"

namespace {

using LegacySet = RvRsProfileViewLabelSet;
using LegacyRecord = RvRsProfileViewLabel;

using LegacyAnswer = rvpffieldtest::FieldAnswer;

// The module's converter of view placements for the test's length; the registry is given back.
struct LegacyViewConverter {
  // Registers one function for both kinds of view placement, with one point and with a grade
  // between two.
  LegacyViewConverter() {
    added = RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementStationElevation,
                                                              &profileViewConvertLocation);
    // The |= runs this registration whatever the first one returned, and added is true if at least
    // one of them succeeded.
    added |= RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementGradeSE, &profileViewConvertLocation);
  }
  ~LegacyViewConverter() {
    // If neither registration took place, the registry is left alone, so a converter that was
    // there before stays.
    if (added) RvStPlacement::removePlacementConvertLocationFunc(&profileViewConvertLocation);
  }
  // A copy would remove the converter a second time, perhaps while the first object still needs
  // it, so copying is not allowed.
  LegacyViewConverter(const LegacyViewConverter&) = delete;
  LegacyViewConverter& operator=(const LegacyViewConverter&) = delete;
  bool added = false;
};

// A view over stations 0-200 and elevations 0-50; the legacy context is emptied after each test.
class ProfileViewLegacyLabel : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  // Runs once before the first test of the suite, ahead of any view or profile put into a drawing.
  static void SetUpTestSuite() {
    rvpfentitytest::registerProfileEntityClasses();
    rvpflabeltest::registerProfileLabelClasses();
  }

  void SetUp() override {
    rvpfentitytest::ProfileEntityDrawingTest::SetUp();
    auto* view = new RvDbProfileView();
    ASSERT_TRUE(view->setStationElevation(0, 0, 200, 50));
    // With clipping off, an answer that is missing in these tests comes from the record, its type
    // or the context, and not from the edge of the view.
    view->setClipLabels(false);
    viewId = appendEntityTo(view);
  }

  void TearDown() override {
    // Closes the view and empties the context before the base fixture takes the drawing down.
    endRecord();
    rvpfentitytest::ProfileEntityDrawingTest::TearDown();
  }

  // Makes the record current in the view (opened for read until endRecord).
  void makeCurrent(const LegacyRecord& record) {
    // The view of the record before this one is closed first, so openView is not overwritten while
    // open.
    endRecord();
    ASSERT_EQ(acdbOpenObject(openView, viewId, AcDb::kForRead), Acad::eOk);
    set.layout_data.view = openView;
    // The context keeps the address of the record, not a copy, so the record has to live until
    // endRecord. Both pointers are needed: with one of them missing the callbacks answer nothing.
    set.layout_data.label = &record;
  }

  void endRecord() {
    // The context is emptied before the view is closed, so it does not point at a closed view.
    set.layout_data = LegacySet::LayoutData();
    if (openView != nullptr) openView->close();
    openView = nullptr;
  }

  // The legacy callbacks, bound to the set's context.
  LegacyAnswer legacyValue(const CString& name) const {
    // Pairs the legacy callback with this set's context in the call itself, so the current record
    // is looked up at each question.
    return rvpffieldtest::askField({&LegacySet::layout_FeatureGetValue, &set.layout_data}, name);
  }
  double legacyNumber(const CString& name) const {
    const LegacyAnswer answer = legacyValue(name);
    EXPECT_EQ(answer.result, 1) << std::string(CStringA(name));
    // An answer that is not a double gives a number far from the expected ones, so a text or a
    // missing value fails the caller's comparison too.
    return answer.value.vt == VT_R8 ? answer.value.dblVal : -1e300;
  }

  // The anchors 90-95 and the direction a view label entity answers, drawn in the view.
  struct Placed {
    std::vector<int> answered;
    std::vector<AcGePoint2d> points;
    int directionAnswered = 0;
    AcGeVector2d direction;
  };
  // Takes the callbacks as parameters, so a label entity and a legacy record are asked in exactly
  // the same way and their results can be compared element by element.
  template <class Location, class Direction>
  static Placed placed(Location location, Direction direction) {
    Placed out;
    for (unsigned int number = 90; number <= 95; ++number) {
      // Set afresh for each anchor, so an unanswered one keeps (-1, -1) instead of the point of
      // the anchor before it.
      AcGePoint2d point(-1, -1);
      out.answered.push_back(location(number, point, nullptr));
      out.points.push_back(point);
    }
    out.directionAnswered = direction(out.direction);
    return out;
  }
  // Draws the entity in the same view. It ends the current record on entry, so the legacy answers
  // have to be collected before this call.
  Placed entityPlaced(RvDbProfileViewLabel& label) {
    endRecord();
    EXPECT_EQ(acdbOpenObject(openView, viewId, AcDb::kForRead), Acad::eOk);
    label.initLabelDraw(nullptr, openView);
    Placed out = placed(
        RvStFeatureData::LocationCallback(&RvDbProfileViewLabel::layout_FeatureGetLocation, &label.layout_data),
        RvStFeatureData::DirectionCallback(&RvDbProfileViewLabel::layout_FeatureGetDirection, &label.layout_data));
    // The label's draw is ended while the view is still open, since the call takes the view.
    label.endLabelDraw(nullptr, openView);
    endRecord();
    return out;
  }
  // The legacy anchors and direction, bound to the set's context.
  Placed legacyPlaced() const {
    return placed(RvStFeatureData::LocationCallback(&LegacySet::layout_FeatureGetLocation, &set.layout_data),
                  RvStFeatureData::DirectionCallback(&LegacySet::layout_FeatureGetDirection, &set.layout_data));
  }

  AcDbObjectId viewId;
  RvDbProfileView* openView = nullptr;
  // Owns the context that the callbacks are bound to. makeCurrent and endRecord change its
  // contents in place, and its address stays the same for the whole test.
  LegacySet set;
};

// The table holds the values in the order in which the style must offer them. The depth vocabulary
// has three anchors here, where the label entity's own has four, and neither legacy vocabulary
// names a default anchor.
TEST_F(ProfileViewLegacyLabel, VocabulariesDeclareTheViewLabelValuesAndAnchorsWithoutADefault) {
  struct Value {
    int kind;
    const char16_t* name;
  };
  struct Anchor {
    const char16_t* caption;
    unsigned int number;
  };
  const struct {
    // Both connect functions have the same signature, so one loop can check them through a
    // pointer.
    void (*connect)(RvDbLabelStyle*, const LegacySet::LayoutData*);
    std::vector<Value> values;
    std::vector<Anchor> anchors;
  } cases[] = {
      {&LegacySet::connectToLabelStyleStationElevation,
       {{RvSt::kValueStation, u"Пикет точки вставки"},
        {RvSt::kValueElevation, u"Отметка точки вставки"},
        {RvSt::kValueString, u"Название Профиля 1"},
        {RvSt::kValueElevation, u"Отметка Профиля 1"},
        {RvSt::kValueString, u"Название Профиля 2"},
        {RvSt::kValueElevation, u"Отметка Профиля 2"},
        {RvSt::kValueElevation, u"Разность отметок Профиль 1 - Профиль 2"},
        {RvSt::kValueElevation, u"Разность отметок Профиль 2 - Профиль 1"},
        {RvSt::kValueString, u"Номер ИГЭ"}},
       {{u"Точка вставки", 90}}},
      {&LegacySet::connectToLabelStyleDepth,
       {{RvSt::kValueStation, u"Пикет Точки 1"},
        {RvSt::kValueElevation, u"Отметка Точки 1"},
        {RvSt::kValueStation, u"Пикет Точки 2"},
        {RvSt::kValueElevation, u"Отметка Точки 2"},
        {RvSt::kValueGrade, u"Уклон между Точкой 1 и Точкой 2"},
        {RvSt::kValueDistance, u"Длина горизонтальной проекции"},
        {RvSt::kValueDistance, u"Длина уклона"},
        {RvSt::kValueElevation, u"Разность отметок Точка 1 - Точка 2"},
        {RvSt::kValueElevation, u"Разность отметок Точка 2 - Точка 1"}},
       {{u"Начальная точка", 92}, {u"Середина отрезка", 93}, {u"Конечная точка", 94}}},
  };
  for (const auto& c : cases) {
    // Each case gets its own style. It is never added to the drawing, so the unique_ptr deletes it
    // at the end of the pass.
    std::unique_ptr<RvDbLabelStyle> style =
        RvPfStyleManager().createDefaultLabelStyle(RvPf::kStyleViewLabelDepth, u"Уклон");
    ASSERT_NE(style, nullptr);
    // Whatever the style offered before is replaced.
    style->featureData().valueAppend(rvstDefaultValue(RvSt::kValueString, u"Старое"), 1, 0, 0);
    // A null context is enough here, because the loop reads what is declared and asks for no
    // values.
    c.connect(style.get(), nullptr);
    const RvStFeatureData& data = style->featureData();
    ASSERT_EQ(data.valueCount(), int(c.values.size()));
    for (int i = 0; i < data.valueCount(); ++i) {
      EXPECT_EQ(data.valueAt(i)->name(), CString(c.values[i].name)) << i;
      EXPECT_EQ(int(data.valueAt(i)->valueType()), c.values[i].kind) << i;
    }
    ASSERT_EQ(data.locationCount(), int(c.anchors.size()));
    for (int i = 0; i < data.locationCount(); ++i) {
      EXPECT_EQ(data.locationCaption(i), CString(c.anchors[i].caption)) << i;
      EXPECT_EQ(data.locationNumber(i), c.anchors[i].number) << i;
    }
    // kNoLocation means that no anchor is chosen as the default, unlike the label entity's
    // vocabularies, which name one.
    EXPECT_EQ(data.locationIsertion(), RvStFeatureData::kNoLocation);
    EXPECT_EQ(data.featureGetValueFunc(), &LegacySet::layout_FeatureGetValue);
    EXPECT_EQ(data.expressionStorage(), nullptr);
    // Disconnecting has to clear the callback as well as the values, otherwise the style would go
    // on asking through a context that may be gone.
    LegacySet::disconnectFromLabelStyle(style.get());
    EXPECT_EQ(style->featureData().valueCount(), 0);
    EXPECT_EQ(style->featureData().featureGetValueFunc(), nullptr);
  }
  // No style: nothing to do.
  LegacySet::connectToLabelStyleStationElevation(nullptr, nullptr);
  LegacySet::connectToLabelStyleDepth(nullptr, nullptr);
  LegacySet::disconnectFromLabelStyle(nullptr);
}

// The record here is complete, so a missing answer can come just from the context: first with
// neither view nor record, then with the view alone, and last with the record alone.
TEST_F(ProfileViewLegacyLabel, WithoutACurrentRecordNothingIsAnswered) {
  LegacyRecord record;
  record.setType(LegacyRecord::kTypeDepth);
  record.setStartSE(AcGePoint2d(100, 10));
  record.setEndSE(AcGePoint2d(150, 11));
  for (int withView = 0; withView < 2; ++withView) {
    endRecord();
    if (withView == 1) {
      ASSERT_EQ(acdbOpenObject(openView, viewId, AcDb::kForRead), Acad::eOk);
      // Sets the view by hand, because makeCurrent would set the record too.
      set.layout_data.view = openView;
    }
    // The point and the direction start from values that no answer would give by chance, and are
    // compared afterwards to show that a refused call does not write to them.
    AcGePoint2d point(3, 4);
    AcGeVector2d direction(5, 6);
    EXPECT_EQ(legacyValue(u"Длина горизонтальной проекции").result, 0) << withView;
    EXPECT_EQ(LegacySet::layout_FeatureGetLocation(&set.layout_data, RvPfViewLabelLocation::kStart, point, nullptr), 0)
        << withView;
    EXPECT_EQ(LegacySet::layout_FeatureGetDirection(&set.layout_data, direction), 0) << withView;
    EXPECT_EQ(point, AcGePoint2d(3, 4));
    EXPECT_EQ(direction, AcGeVector2d(5, 6));
  }
  // A record without a view to stand in answers nothing either.
  endRecord();
  set.layout_data.label = &record;
  EXPECT_EQ(legacyValue(u"Длина горизонтальной проекции").result, 0);
}

TEST_F(ProfileViewLegacyLabel, ATwoPointRecordAnswersLikeATwoPointLabel) {
  LegacyRecord record;
  record.setType(LegacyRecord::kTypeDepth);
  record.setStartSE(AcGePoint2d(100, 10));
  record.setEndSE(AcGePoint2d(150, 11));
  // Stays registered until the end of the test, so the record's anchors and the entity's are both
  // asked under the same converters.
  const LegacyViewConverter converter;
  makeCurrent(record);
  const struct {
    const char16_t* name;
    double expected;
  } cases[] = {
      {u"Отметка Точки 1", 10.0},
      {u"Отметка Точки 2", 11.0},
      {u"Уклон между Точкой 1 и Точкой 2", 0.02},
      {u"Длина горизонтальной проекции", 50.0},
      {u"Длина уклона", 50.009999},
      {u"Разность отметок Точка 1 - Точка 2", -1.0},
      {u"Разность отметок Точка 2 - Точка 1", 1.0},
  };
  // The span is 50 in station and 1 in elevation, so the grade is 1 / 50 = 0.02. The sloped length
  // is written to six decimals, which is why the tolerance is 1e-6.
  for (const auto& c : cases) EXPECT_NEAR(legacyNumber(c.name), c.expected, 1e-6) << std::string(CStringA(c.name));
  // The station comes as text and not as a number, so it is checked by its variant type and kept
  // out of the table above.
  EXPECT_EQ(legacyValue(u"Пикет Точки 2").value.vt, VT_BSTR);
  EXPECT_EQ(legacyValue(u"Отметка точки вставки").result, 0);
  // Collected before entityPlaced, which empties the context that these answers come from.
  const Placed legacy = legacyPlaced();
  // The same points as a label entity.
  RvDbProfileViewLabel entity(AcDbObjectId::kNull, AcGePoint2d(100, 10), AcGePoint2d(150, 11), viewId);
  const Placed expected = entityPlaced(entity);
  // Compares which anchors answer as well as where they are, so an anchor that only one side knows
  // is a failure even if its point happened to match.
  EXPECT_EQ(legacy.answered, expected.answered);
  for (size_t i = 0; i < legacy.points.size(); ++i) EXPECT_TRUE(legacy.points[i].isEqualTo(expected.points[i])) << i;
  EXPECT_EQ(legacy.directionAnswered, 1);
  EXPECT_TRUE(legacy.direction.isEqualTo(expected.direction));
  // Start and end where the view draws those points, the middle halfway between them.
  RvDbProfileView* view = nullptr;
  // The view is opened again, because entityPlaced closed it.
  ASSERT_EQ(acdbOpenObject(view, viewId, AcDb::kForRead), Acad::eOk);
  const AcGePoint3d start = view->transToAcad(AcGePoint2d(100, 10), false);
  const AcGePoint3d end = view->transToAcad(AcGePoint2d(150, 11), false);
  view->close();
  // Index 2 is anchor 92, the start; 3 is 93, the middle; and 4 is 94, the end.
  EXPECT_TRUE(legacy.points[2].isEqualTo(AcGePoint2d(start.x, start.y)));
  EXPECT_TRUE(legacy.points[3].isEqualTo(AcGePoint2d((start.x + end.x) / 2, (start.y + end.y) / 2)));
  EXPECT_TRUE(legacy.points[4].isEqualTo(AcGePoint2d(end.x, end.y)));
  // Anchor 90 answers for a two-point record although the depth vocabulary does not declare it,
  // while 91 gives nothing.
  EXPECT_EQ(legacy.answered[0], 1);
  EXPECT_EQ(legacy.answered[1], 0);
}

TEST_F(ProfileViewLegacyLabel, AStationElevationRecordReadsItsProfiles) {
  auto design = rvpfentitytest::detachedProfile({{0, 100}, {200, 104}});
  design->setName(u"Проектный");
  const AcDbObjectId first = addProfile(design.release());
  auto ground = rvpfentitytest::detachedProfile({{0, 99}, {100, 99}});
  ground->setName(u"Земля");
  const AcDbObjectId second = addProfile(ground.release());
  // No type is set, so this also checks that a new record answers as a station-elevation one.
  LegacyRecord record;
  record.setPositionSE(AcGePoint2d(50, 20));
  record.setProfile1(first);
  record.setProfile2(second);
  makeCurrent(record);
  // Design at 50: 100 + 4 * 50 / 200 = 101; ground 99.
  EXPECT_DOUBLE_EQ(legacyNumber(u"Отметка точки вставки"), 20.0);
  EXPECT_DOUBLE_EQ(legacyNumber(u"Отметка Профиля 1"), 101.0);
  EXPECT_DOUBLE_EQ(legacyNumber(u"Отметка Профиля 2"), 99.0);
  EXPECT_DOUBLE_EQ(legacyNumber(u"Разность отметок Профиль 1 - Профиль 2"), 2.0);
  EXPECT_DOUBLE_EQ(legacyNumber(u"Разность отметок Профиль 2 - Профиль 1"), -2.0);
  const LegacyAnswer name = legacyValue(u"Название Профиля 1");
  ASSERT_EQ(name.result, 1);
  EXPECT_EQ(CString(name.value.bstrVal), CString(u"Проектный"));
  // The sloped length belongs to the two-point names and is refused for a record with one point.
  EXPECT_EQ(legacyValue(u"Длина уклона").result, 0);
  // Taken while the record is still current; entityPlaced below ends it.
  const Placed legacy = legacyPlaced();
  RvDbProfileViewLabel entity(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(50, 20), viewId);
  const Placed expected = entityPlaced(entity);
  EXPECT_EQ(legacy.answered[0], 1);
  // Index 0 is anchor 90, the insertion point, which has to fall where the entity with the same
  // station and elevation puts it.
  EXPECT_TRUE(legacy.points[0].isEqualTo(expected.points[0]));
  // One point has no slope to follow, so the direction is the X axis, as it is for the label
  // entity.
  EXPECT_EQ(legacy.direction, AcGeVector2d(1, 0));
}

}  // namespace
