// The label set's labels: a label record of each kind answers the values the single label answers for
// the same place, the set declares the same fields with no insertion location, its locations and
// direction come from the record, a record draws through its style and leaves nothing open, and the
// alignment draws its generated labels and hands them out in its label model.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "AlignmentLabelTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbLabelStyle.h"
#include "RvGiWorldDraw.h"
#include "RvRsAlignmentLabel.h"
#include "RvRsLabelEntityText.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "afxdisp.h"
#include "dbobjptr.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntity.h"
#include "rvstValueFactory.h"

namespace rvaglabelsettest {
using Label = RvDbAlignmentLabel;
using Set = RvDbAlignmentLabelSet;
using Record = RvRsAlignmentLabel;

// What one value callback answered.
struct Answer {
  int result = 0;
  VARTYPE type = VT_EMPTY;
  // Holds a real or an integer answer alike. It stays 0.0 for text and for other types, so check
  // the type before reading a zero as a value.
  double number = 0.0;
  CString text;
};

// Runs the callback the way a style would, with a default format of the given value kind, and
// copies out what it wrote. An answer that is neither real, integer nor text leaves only its
// result and type behind.
Answer askValue(const RvStFeatureData::ValueCallback& func, const ACHAR* name, int kind) {
  // The format lives until the function returns, and the callback only receives a plain pointer to
  // it.
  std::unique_ptr<RvStValue> format(rvstDefaultValue(kind, name));
  COleVariant value;
  Answer answer;
  answer.result = func(name, value, format.get());
  answer.type = value.vt;
  if (value.vt == VT_R8) answer.number = value.dblVal;
  if (value.vt == VT_I4) answer.number = value.lVal;
  if (value.vt == VT_BSTR) answer.text = CString(value.bstrVal);
  return answer;
}

// Every field the kind declares, with its value kind.
std::vector<std::pair<CString, int>> declaredFields(RvAg::StyleType kind) {
  // The connectors get a null context because only the declarations are read here; no field's
  // value is asked for. The data is local, so nothing has to be disconnected afterwards.
  RvStFeatureData data;
  switch (kind) {
    case RvAg::kStyleLabelPI: Label::connectToLabelStyleDataPI(data, nullptr); break;
    case RvAg::kStyleLabelSO: Label::connectToLabelStyleDataSO(data, nullptr); break;
    case RvAg::kStyleLabelPointOn: Label::connectToLabelStyleDataPointOn(data, nullptr); break;
    case RvAg::kStyleLabelTangent: Label::connectToLabelStyleDataTangent(data, false, nullptr); break;
    case RvAg::kStyleLabelCurve: Label::connectToLabelStyleDataCurve(data, false, nullptr); break;
    case RvAg::kStyleLabelSpiral: Label::connectToLabelStyleDataSpiral(data, false, nullptr); break;
    // Break labels come here, and so would a kind without a case of its own.
    default: Label::connectToLabelStyleDataBreak(data, false, nullptr); break;
  }
  std::vector<std::pair<CString, int>> fields;
  // Declaration order is kept, because the field test compares the two lists index by index.
  for (int i = 0; i < data.valueCount(); ++i)
    fields.emplace_back(data.valueAt(i)->name(), int(data.valueAt(i)->valueType()));
  return fields;
}

// Matches only at the very start and with the trailing space: "Номер кривой" gives index 0 and
// matches, while "ВУ - Номер" does not and so still has its text compared.
bool isElementNumberField(const CString& name) { return name.Find(u"Номер ") == 0; }

class AlignmentLabelSetValues : public rvaglabeltest::AlignmentLabelFixture {
protected:
  // Finishes both draw contexts before the alignment is closed, and closes the alignment before
  // the base fixture tears down. It also runs after tests that already finished their contexts, so
  // finishing twice has to stay harmless.
  void TearDown() override {
    Label::finishLabelDraw(mLabel);
    Set::finishLabelDraw(mSet);
    // A test that closes the alignment itself must set mOpen to null, or it would be closed a
    // second time here.
    if (mOpen != nullptr) mOpen->close();
    AlignmentLabelFixture::TearDown();
  }
  // Only one alignment is tracked at a time. Opening a second one overwrites mOpen, so close the
  // first before that or TearDown will not close it.
  RvDbAlignment* open(const AcDbObjectId& alignment) {
    // EXPECT is used because a fatal ASSERT needs a function returning void; a caller that depends
    // on the open has to check the pointer.
    EXPECT_EQ(acdbOpenObject(mOpen, alignment, AcDb::kForRead), Acad::eOk);
    return mOpen;
  }
  // Pairs the static callback with the fixture's context, so the answer belongs to whatever label
  // was last prepared into mLabel. recordValue does the same with mSet.
  Answer labelValue(const ACHAR* name, int kind) const {
    return askValue({&Label::layout_FeatureGetValue, &mLabel}, name, kind);
  }
  Answer recordValue(const ACHAR* name, int kind) const {
    return askValue({&Set::layout_FeatureGetValue, &mSet}, name, kind);
  }
  // The draw contexts of a single label and of a record.
  Label::LayoutData mLabel;
  Set::LayoutData mSet;
  RvDbAlignment* mOpen = nullptr;
};

// Connects a style through the set for each kind and compares it with the fields the single label
// declares, taken from declaredFields. A field added to only one side fails here, as does one in a
// different order or of another value kind.
TEST_F(AlignmentLabelSetValues, EachKindDeclaresTheSingleLabelsFieldsWithNoInsertionLocation) {
  struct Case {
    RvAg::StyleType kind;
    void (*connect)(RvDbLabelStyle*);
    // The number of locations the set must declare: two for PI and point-on labels, one for the
    // other kinds.
    int locations;
  };
  const Case cases[] = {
      {RvAg::kStyleLabelPI, &Set::connectToLabelStylePI, 2},
      {RvAg::kStyleLabelSO, &Set::connectToLabelStyleSO, 1},
      {RvAg::kStyleLabelPointOn, &Set::connectToLabelStylePointOn, 2},
      {RvAg::kStyleLabelTangent, &Set::connectToLabelStyleTangent, 1},
      {RvAg::kStyleLabelCurve, &Set::connectToLabelStyleCurve, 1},
      {RvAg::kStyleLabelSpiral, &Set::connectToLabelStyleSpiral, 1},
      {RvAg::kStyleLabelBreak, &Set::connectToLabelStyleBreak, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    RvDbLabelStyle style;
    c.connect(&style);
    RvStFeatureData& data = style.layout().featureData();
    const auto expected = declaredFields(c.kind);
    // Fatal on purpose, since the loop below indexes the expected list with the same i and would
    // run past its end.
    ASSERT_EQ(data.valueCount(), int(expected.size()));
    for (int i = 0; i < data.valueCount(); ++i) {
      EXPECT_EQ(data.valueAt(i)->name(), expected[i].first);
      EXPECT_EQ(int(data.valueAt(i)->valueType()), expected[i].second);
    }
    EXPECT_EQ(data.locationCount(), c.locations);
    EXPECT_EQ(data.locationIsertion(), RvStFeatureData::kNoLocation);
    // Disconnecting must remove the declared fields as well, which the next check sees as a count
    // of zero.
    Set::disconnectFromLabelStyle(&style);
    EXPECT_EQ(style.layout().featureData().valueCount(), 0);
  }
}

// One place labelled both ways: a single label and the record of the same place.
struct SamePlace {
  const char* what;
  RvAg::StyleType kind;
  bool spiralPlan;
  // Factories rather than ready objects, because element numbers are known only once the plan
  // belongs to an alignment. Each returns a new object that the caller must own.
  std::function<Label*(const AcDbObjectId& alignment, const RvRsAlignmentPlan& plan)> label;
  std::function<Record*(const AcDbObjectId& alignment, const RvRsAlignmentPlan& plan)> record;
};

// Prepares a single label and a record for the same place, then asks both for every field the kind
// declares. Result, type and number must agree; text must agree too, except for the element number
// fields.
TEST_F(AlignmentLabelSetValues, ARecordOfEachKindAnswersTheSingleLabelsValuesForTheSamePlace) {
  const AcDbObjectId none;
  const SamePlace cases[] = {
      {"PI of the spiral corner", RvAg::kStyleLabelPI, true,
       [&](const AcDbObjectId& a, const RvRsAlignmentPlan&) { return new Label(none, 0, a); },
       [&](const AcDbObjectId& a, const RvRsAlignmentPlan&) { return new Record(none, 0, a); }},
      {"PI of the arc corner", RvAg::kStyleLabelPI, false,
       [&](const AcDbObjectId& a, const RvRsAlignmentPlan&) { return new Label(none, 0, a); },
       [&](const AcDbObjectId& a, const RvRsAlignmentPlan&) { return new Record(none, 0, a); }},
      {"station and offset", RvAg::kStyleLabelSO, false,
       [&](const AcDbObjectId& a, const RvRsAlignmentPlan&) {
         // The single label is given its alignment here. The matching record is not: it gets the
         // alignment from prepareLabelDraw.
         return new Label(none, none, AcGePoint2d(120.0, -3.5), false, a);
       },
       [&](const AcDbObjectId&, const RvRsAlignmentPlan&) {
         return new Record(none, AcGePoint2d(120.0, -3.5), false);
       }},
      {"point fixed in XY", RvAg::kStyleLabelSO, false,
       [&](const AcDbObjectId& a, const RvRsAlignmentPlan&) {
         return new Label(none, none, AcGePoint2d(90.0, 20.0), true, a);
       },
       [&](const AcDbObjectId&, const RvRsAlignmentPlan&) { return new Record(none, AcGePoint2d(90.0, 20.0), true); }},
      {"point on the alignment", RvAg::kStyleLabelPointOn, false,
       [&](const AcDbObjectId& a, const RvRsAlignmentPlan&) {
         auto* label = new Label(RvAg::kStyleLabelPointOn, none, a);
         // This constructor takes no place, so the distance is set afterwards; the record takes
         // the same 30.0 directly.
         label->placement().initDistance(30.0);
         return label;
       },
       [&](const AcDbObjectId&, const RvRsAlignmentPlan&) { return new Record(none, 30.0, none, none, none); }},
      {"tangent", RvAg::kStyleLabelTangent, false,
       [&](const AcDbObjectId& a, const RvRsAlignmentPlan& p) {
         return new Label(RvAg::kStyleLabelTangent, none, p.at(0)->number(), 0.25, a);
       },
       [&](const AcDbObjectId&, const RvRsAlignmentPlan& p) {
         return new Record(RvAg::kStyleLabelTangent, none, p.at(0)->number(), 0.25);
       }},
      {"curve", RvAg::kStyleLabelCurve, false,
       [&](const AcDbObjectId& a, const RvRsAlignmentPlan& p) {
         // Element 1 follows the first tangent: the arc in the R 50 corner plan, and the entry
         // spiral in the spiral plan used by the case below.
         return new Label(RvAg::kStyleLabelCurve, none, p.at(1)->number(), 0.5, a);
       },
       [&](const AcDbObjectId&, const RvRsAlignmentPlan& p) {
         return new Record(RvAg::kStyleLabelCurve, none, p.at(1)->number(), 0.5);
       }},
      {"spiral", RvAg::kStyleLabelSpiral, true,
       [&](const AcDbObjectId& a, const RvRsAlignmentPlan& p) {
         return new Label(RvAg::kStyleLabelSpiral, none, p.at(1)->number(), 0.5, a);
       },
       [&](const AcDbObjectId&, const RvRsAlignmentPlan& p) {
         return new Record(RvAg::kStyleLabelSpiral, none, p.at(1)->number(), 0.5);
       }},
  };
  for (const SamePlace& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case gets a fresh alignment, so its plan and numbers do not depend on the cases before
    // it.
    const AcDbObjectId alignment =
        addAlignment(c.spiralPlan ? rvagtest::spiralCornerPlan() : rvagtest::cornerPlanR50());
    RvDbAlignment* drawn = open(alignment);
    ASSERT_NE(drawn, nullptr);
    std::unique_ptr<Label> label(c.label(alignment, drawn->plan()));
    std::unique_ptr<Record> record(c.record(alignment, drawn->plan()));
    // Both sides get the same name, so a field that answers the name can be compared as text.
    label->setName(u"Точка");
    record->setName(u"Точка");
    label->prepareLabelDraw(mLabel, drawn);
    // Fatal, because a record that was not prepared has no values worth comparing.
    ASSERT_TRUE(Set::prepareLabelDraw(mSet, *record, drawn));
    int answered = 0;
    int position = 0;
    for (const auto& [name, kind] : declaredFields(c.kind)) {
      // Names the failing field by its position in declaration order.
      SCOPED_TRACE(position++);
      const Answer single = labelValue(name, kind);
      const Answer fromRecord = recordValue(name, kind);
      EXPECT_EQ(fromRecord.result, single.result);
      EXPECT_EQ(fromRecord.type, single.type);
      if (single.type == VT_R8 || single.type == VT_I4) { EXPECT_NEAR(fromRecord.number, single.number, 1e-9); }
      // Element number texts are built from the label's own number, which need not be the same for
      // the two objects. ElementNumberTextsUseTheRecordsOwnNumber checks them instead.
      if (single.type == VT_BSTR && !isElementNumberField(name)) { EXPECT_EQ(fromRecord.text, single.text); }
      answered += single.result;
    }
    // Without this the case would pass even if both sides answered nothing, since 0 equals 0 for
    // every field.
    EXPECT_GT(answered, 0);
    // The values are the place's own, not only the same on both sides.
    if (c.kind == RvAg::kStyleLabelPI && c.spiralPlan) {
      EXPECT_NEAR(recordValue(u"ВУ - Входной тангенс", 3).number, 139.36299, 1e-5);
      EXPECT_NEAR(recordValue(u"ВУ - Домер", 3).number, 9.28648, 1e-5);
    }
    // The point fixed in XY shares this kind, but its pair (90, 20) is a position, not a station
    // and an offset.
    if (c.kind == RvAg::kStyleLabelSO && !record->isFixedXY()) {
      EXPECT_NEAR(recordValue(u"Значение смещения", 3).number, -3.5, 1e-9);
    }
    // Both contexts are finished before the alignment closes, and mOpen is cleared so that neither
    // the next case nor TearDown works with a closed object.
    Label::finishLabelDraw(mLabel);
    Set::finishLabelDraw(mSet);
    mOpen->close();
    mOpen = nullptr;
  }
}

TEST_F(AlignmentLabelSetValues, ElementNumberTextsUseTheRecordsOwnNumber) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  RvDbAlignment* drawn = open(alignment);
  // A null style is enough, because values are asked straight from the context and nothing is
  // drawn.
  const Record record(RvAg::kStyleLabelCurve, AcDbObjectId::kNull, drawn->plan().at(1)->number(), 0.5);
  ASSERT_TRUE(Set::prepareLabelDraw(mSet, record, drawn));
  CString expected;
  // The alignment's number comes first, then the record's: alignment 3 with record 2 would read
  // "3_2".
  expected.Format(u"%d_%d", drawn->number(), record.number());
  EXPECT_EQ(recordValue(u"Номер кривой", 1).text, expected);
}

// A curve record answers the PI fields of its corner from its own context, with no single label drawn:
// the arc corner R 50 turning 60° at (100, 0) is the first PI, T = 50 tan 30°.
TEST_F(AlignmentLabelSetValues, ACurveRecordAnswersItsPIFromItsOwnContext) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  RvDbAlignment* drawn = open(alignment);
  const Record record(RvAg::kStyleLabelCurve, AcDbObjectId::kNull, drawn->plan().at(1)->number(), 0.5);
  ASSERT_TRUE(Set::prepareLabelDraw(mSet, record, drawn));
  // The first PI has index 0 but is numbered 1 in the label.
  EXPECT_EQ(recordValue(u"ВУ - Номер", 0).number, 1.0);
  EXPECT_NEAR(recordValue(u"ВУ - Восток", 4).number, 100.0, 1e-9);
  // 50 × 0.57735 gives about 28.86751.
  EXPECT_NEAR(recordValue(u"ВУ - Тангенс", 3).number, 50.0 * std::tan(30.0 * M_PI / 180.0), 1e-5);
  // Angles are answered in radians, so the turn of 60° is about 1.0472.
  EXPECT_NEAR(recordValue(u"ВУ кривой - Угол поворота", 6).number, 60.0 * M_PI / 180.0, 1e-9);
}

// Prepares three records in turn into the same context, and checks the location each kind resolves
// and, for the first two, the direction it gives.
TEST_F(AlignmentLabelSetValues, LocationsAndDirectionComeFromTheRecord) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  RvDbAlignment* drawn = open(alignment);
  // About 28.87, so the arc starts near x = 71.13 and the middle of the first tangent lies near x
  // = 35.57.
  const double T = 50.0 * std::tan(30.0 * M_PI / 180.0);
  {
    Record pi(AcDbObjectId::kNull, 0, alignment);
    // The record's rotation of 30° should come back as the direction (0.866, 0.5).
    pi.setRotation(M_PI / 6.0);
    ASSERT_TRUE(Set::prepareLabelDraw(mSet, pi, drawn));
    AcGePoint2d at;
    // A result of 1 means the location was resolved; a record with nothing prepared answers 0.
    ASSERT_EQ(Set::layout_FeatureGetLocation(&mSet, RvAgLabelLocation::kPIPoint, at, nullptr), 1);
    EXPECT_NEAR(at.distanceTo(AcGePoint2d(100.0, 0.0)), 0.0, 1e-9);
    AcGeVector2d along;
    ASSERT_EQ(Set::layout_FeatureGetDirection(&mSet, along), 1);
    EXPECT_NEAR(along.x, std::cos(M_PI / 6.0), 1e-12);
    EXPECT_NEAR(along.y, std::sin(M_PI / 6.0), 1e-12);
    Set::finishLabelDraw(mSet);
  }
  {
    // The first tangent runs along X to the start of the arc; its middle is at (100 - T) / 2.
    const Record tangent(RvAg::kStyleLabelTangent, AcDbObjectId::kNull, drawn->plan().at(0)->number(), 0.5);
    ASSERT_TRUE(Set::prepareLabelDraw(mSet, tangent, drawn));
    const AcGePoint2d expected = drawn->plan().at(0)->pointAtParam(0.5);
    AcGePoint2d at;
    ASSERT_EQ(Set::layout_FeatureGetLocation(&mSet, RvAgLabelLocation::kOnElement, at, nullptr), 1);
    EXPECT_NEAR(at.distanceTo(expected), 0.0, 1e-9);
    // These three checks pin the plan's own point to the tangent, so the comparison above cannot
    // pass on a wrong expected value.
    EXPECT_NEAR(expected.y, 0.0, 1e-9);
    EXPECT_GT(expected.x, 0.0);
    EXPECT_LT(expected.x, 100.0 - T + 1e-9);
    AcGeVector2d along;
    ASSERT_EQ(Set::layout_FeatureGetDirection(&mSet, along), 1);
    // Normalized first, because the direction along an element is not required to have unit
    // length.
    EXPECT_NEAR(along.normal().x, 1.0, 1e-9);
    Set::finishLabelDraw(mSet);
  }
  {
    const Record place(AcDbObjectId::kNull, AcGePoint2d(30.0, 2.0), false);
    ASSERT_TRUE(Set::prepareLabelDraw(mSet, place, drawn));
    AcGePoint2d at;
    ASSERT_EQ(Set::layout_FeatureGetLocation(&mSet, RvAgLabelLocation::kInsertion, at, nullptr), 1);
    // A positive offset lies to the right of the first tangent, which runs along X.
    EXPECT_NEAR(at.distanceTo(AcGePoint2d(30.0, -2.0)), 0.0, 1e-9);
  }
}

// Covers both ways a place can be missing: a PI index past the corner's only PI, and an element
// number the plan does not contain. Preparation must return false, and later questions must get no
// values or locations.
TEST_F(AlignmentLabelSetValues, ARecordWhosePlaceIsMissingPreparesNothingToDraw) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  RvDbAlignment* drawn = open(alignment);
  const Record beyond(AcDbObjectId::kNull, 5, alignment);
  const Record missing(RvAg::kStyleLabelTangent, AcDbObjectId::kNull, 999, 0.5);
  EXPECT_FALSE(Set::prepareLabelDraw(mSet, beyond, drawn));
  EXPECT_EQ(recordValue(u"ВУ - Номер", 0).number, 0.0);
  EXPECT_EQ(recordValue(u"ВУ - Радиус", 3).result, 0);
  EXPECT_FALSE(Set::prepareLabelDraw(mSet, missing, drawn));
  Set::finishLabelDraw(mSet);
  // Once the context is finished, not even the alignment's name is answered, although the
  // alignment is still open.
  EXPECT_EQ(recordValue(u"Название трассы", 1).result, 0);
  AcGePoint2d at;
  EXPECT_EQ(Set::layout_FeatureGetLocation(&mSet, RvAgLabelLocation::kPIPoint, at, nullptr), 0);
}

// Label styles with one text, and alignments whose drawing is collected.
class AlignmentLabelSetDrawing : public AlignmentLabelSetValues {
protected:
  // Adds a style holding a single text to the database and closes it again, so that a draw can
  // open it by id.
  AcDbObjectId addTextStyle(bool visible) {
    auto* style = new RvDbLabelStyle();
    // Visibility is set on the style itself, apart from the record's own, so a label can be hidden
    // by either one.
    style->visibility() = visible;
    auto* text = new RvRsLabelEntityText(nullptr);
    text->contents() = CString(u"Подпись");
    EXPECT_TRUE(style->layout().append(text));
    AcDbObjectId id;
    EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
    style->close();
    return id;
  }
  // Takes the collected entities out of the draw, deletes them and returns how many there were.
  // Call it once per draw, because the caller owns the entities and they are gone afterwards.
  static int countAndFree(RvGiWorldDraw& draw) {
    AcArray<void*> entities;
    draw.entityArray(entities);
    for (void* entity : entities) delete static_cast<AcDbEntity*>(entity);
    return entities.length();
  }
  // The array keeps its length but its pointers are dangling after this, so only the count may be
  // used.
  static int countAndFree(AcArray<void*>& entities) {
    for (void* entity : entities) delete static_cast<AcDbEntity*>(entity);
    return entities.length();
  }
  // Goes through generateLabel alone, without preparing mSet, so preparing, drawing and cleaning
  // up are all covered by that one call. The new draw collects only this record's entities.
  int drawnBy(const RvRsAlignmentLabel& record, RvDbAlignment* alignment) {
    RvGiWorldDraw draw;
    Set::generateLabel(&record, &draw, alignment);
    return countAndFree(draw);
  }
};

TEST_F(AlignmentLabelSetDrawing, ARecordDrawsThroughItsStyleOnlyWhenVisibleAndPlaced) {
  const AcDbObjectId shown = addTextStyle(true);
  const AcDbObjectId hidden = addTextStyle(false);
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  RvRsAlignmentPlan other;
  // Three points make one corner, at (100, 50), so index 0 is the only PI and index 4 in the cases
  // below lies past the end.
  rvagtest::setPolylinePlan(other, {AcGePoint2d(0.0, 50.0), AcGePoint2d(100.0, 50.0), AcGePoint2d(200.0, 0.0)});
  // The PI records name this alignment while another one is being drawn, so generateLabel has to
  // reach a second alignment for them.
  const AcDbObjectId source = addAlignment(other);
  RvDbAlignment* drawn = open(alignment);
  struct Case {
    const char* what;
    Record record;
    bool visible;
    bool draws;
  };
  const Case cases[] = {
      {"PI of another alignment", Record(shown, 0, source), true, true},
      {"station and offset", Record(shown, AcGePoint2d(30.0, 2.0), false), true, true},
      {"curve", Record(RvAg::kStyleLabelCurve, shown, drawn->plan().at(1)->number(), 0.5), true, true},
      {"invisible record", Record(shown, 0, source), false, false},
      {"hidden style", Record(hidden, 0, source), true, false},
      {"no style", Record(AcDbObjectId::kNull, 0, source), true, false},
      {"PI index beyond the records", Record(shown, 4, source), true, false},
      {"element number not in the plan", Record(RvAg::kStyleLabelTangent, shown, 999, 0.5), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases are const, so visibility is set on a copy.
    Record record(c.record);
    record.setVisibility(c.visible);
    const int count = drawnBy(record, drawn);
    if (c.draws) { EXPECT_GT(count, 0); }
    if (!c.draws) { EXPECT_EQ(count, 0); }
    // Nothing stays bound to the draw's context once it ended.
    AcDbObjectPointer<RvDbLabelStyle> style(shown, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    // A callback left here would point at a context that ended with the draw. The shown style is
    // checked after every case, including those that draw nothing.
    EXPECT_FALSE(style->layout().featureData().featureGetValueFunc());
  }
  // The other alignment the PI records opened is closed again.
  RvDbAlignment* writer = nullptr;
  // Opening for write fails while anyone still has the object open, even for read, so success
  // proves the draws left no open behind.
  ASSERT_EQ(acdbOpenObject(writer, source, AcDb::kForWrite), Acad::eOk);
  writer->close();
}

TEST_F(AlignmentLabelSetDrawing, TheAlignmentDrawsItsGeneratedLabelsAndHandsThemToItsLabelModel) {
  const AcDbObjectId labelStyle = addTextStyle(true);
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  // The number of entities the alignment draws without labels, used as the baseline for both later
  // draws.
  int bare = 0;
  {
    RvDbAlignment* plain = open(alignment);
    RvGiWorldDraw draw;
    plain->worldDraw(&draw);
    bare = countAndFree(draw);
    AcArray<void*> none;
    // With no generators the call still succeeds and simply hands out nothing.
    EXPECT_TRUE(plain->modelLabels(none, 0));
    EXPECT_EQ(countAndFree(none), 0);
    // The read open has to end before the same alignment can be opened for write below.
    mOpen->close();
    mOpen = nullptr;
  }
  RvDbAlignment* writer = nullptr;
  ASSERT_EQ(acdbOpenObject(writer, alignment, AcDb::kForWrite), Acad::eOk);
  // The default label set draws nothing extra; this one PI generator is the only difference from
  // the plain alignment.
  ASSERT_NE(writer->labelSet().append(RvRsAlignmentGenerator::kPI, labelStyle), nullptr);
  RvGiWorldDraw draw;
  writer->worldDraw(&draw);
  // One PI: its label adds to what the plain alignment draws.
  EXPECT_GT(countAndFree(draw), bare);
  AcArray<void*> model;
  EXPECT_TRUE(writer->modelLabels(model, 1));
  EXPECT_GT(countAndFree(model), 0);
  // Hidden into the model, the generator no longer draws.
  EXPECT_FALSE(writer->labelSet().at(0)->visibility());
  RvGiWorldDraw after;
  writer->worldDraw(&after);
  EXPECT_EQ(countAndFree(after), bare);
  writer->close();
}

// Tangents turning by 40 degrees at (400, 0), rounded by two spirals of 60 and no arc between them.
TEST_F(AlignmentLabelSetDrawing, AGeneratedPILabelMeasuresItsBisectrixToWhereTwoSpiralsMeet) {
  const AcDbObjectId labelStyle = addTextStyle(true);
  // The argument is 60 / 0.69813, about 85.94. A spiral of length 60 ending at that radius turns
  // by 60 / (2 × 85.94) = 0.349 rad, or 20°, so two of them use up the whole 40° and leave nothing
  // for an arc.
  const AcDbObjectId alignment = addAlignment(rvagtest::spiralCornerPlan(60.0 / (40.0 * M_PI / 180.0), false));
  RvDbAlignment* writer = nullptr;
  ASSERT_EQ(acdbOpenObject(writer, alignment, AcDb::kForWrite), Acad::eOk);
  const RvRsAlignmentPlan& plan = writer->plan();
  int spirals = 0;
  AcGePoint2d meeting;
  for (int i = 0; i < plan.count(); ++i) {
    if (plan.at(i)->asSpiral() == nullptr) continue;
    // Only the first spiral sets the meeting point, its end; the counter goes on so that the check
    // below can require exactly two.
    if (spirals++ == 0) meeting = plan.at(i)->endPoint(0);
  }
  ASSERT_EQ(spirals, 2);
  // Two equal spirals meet on the bisector of the corner, which passes through the PI (400, 0).
  const AcGeVector2d bisector =
      AcGeVector2d(-1.0, 0.0) + AcGeVector2d(std::cos(40.0 * M_PI / 180.0), std::sin(40.0 * M_PI / 180.0));
  // Runs from the PI to the meeting point, so its length is the bisectrix the label should report.
  const AcGeVector2d toMeeting = meeting - AcGePoint2d(400.0, 0.0);
  // The dot product of two unit vectors is 1 only when they point the same way. The bisector lies
  // halfway between 180° and 40°, at 110°, and this confirms the meeting point before its distance
  // is used as the expected value.
  ASSERT_NEAR(toMeeting.normal().dotProduct(bisector.normal()), 1.0, 1e-6);
  RvRsAlignmentGenerator* generator = writer->labelSet().append(RvRsAlignmentGenerator::kPI, labelStyle);
  ASSERT_NE(generator, nullptr);
  // Asks the generator for its labels directly, without a draw, so the measured value can be read
  // from the label itself.
  const auto labels = generator->generatedLabels(writer);
  // One corner gives one label; the check is fatal because the next line reads the first entry.
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_NEAR(labels[0].values.piBisectrix, toMeeting.length(), 1e-4);
  writer->close();
}
}  // namespace rvaglabelsettest
