// The profile view label entity: its values, anchors and direction, the clip test, its erase and its
// record.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../model/ProfileEntityTestSupport.h"
#include "ProfileLabelTestSupport.h"
#include "RvDbLabelStyle.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewLabel.h"
#include "RvPfStyleManager.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "dbsymtb.h"
#include "rvdamage.h"
#include "rvutSymbolTables.h"

namespace {

using ViewLabel = RvDbProfileViewLabel;
using rvpfviewtest::handBytes;

// One answer of a value callback. result is the callback's return code, 1 for an answered name and
// 0 for none, and value stays an empty variant unless the callback fills it.
struct ViewLabelAnswer {
  int result = 0;
  COleVariant value;
};

// A drawing with a view over stations 0-200 and elevations 0-50 in model space.
class ProfileViewLabelTest : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  // Runs once before the first test of the suite, so the classes are registered before a test
  // creates an entity or opens one by id.
  static void SetUpTestSuite() {
    rvpfentitytest::registerProfileEntityClasses();
    rvpflabeltest::registerProfileLabelClasses();
  }

  // The base fixture goes first, because the view and the style are put into its drawing. A fatal
  // assertion here ends SetUp, and the test body is then not run.
  void SetUp() override {
    rvpfentitytest::ProfileEntityDrawingTest::SetUp();
    auto* view = new RvDbProfileView();
    ASSERT_TRUE(view->setStationElevation(0, 0, 200, 50));
    viewId = appendEntityTo(view);
    // The style is built outside the database and belongs to the unique_ptr until the database has
    // accepted it.
    std::unique_ptr<RvDbLabelStyle> style =
        RvPfStyleManager().createDefaultLabelStyle(RvPf::kStyleViewLabelDepth, u"Уклон");
    ASSERT_NE(style, nullptr);
    ASSERT_EQ(db.addAcDbObject(styleId, style.get()), Acad::eOk);
    // After a successful addAcDbObject the database owns the style, so the unique_ptr gives it up
    // instead of deleting it. The object is still open at that point and has to be closed before
    // styleId can be opened again.
    style.release()->close();
  }

  // The view may still be open when a test ends early, so it is closed before the base fixture
  // takes the drawing down.
  void TearDown() override {
    endDraw();
    rvpfentitytest::ProfileEntityDrawingTest::TearDown();
  }

  // Publishes the label as drawn in the view (opened for read until endDraw); the callbacks below ask
  // through its drawing context.
  void beginDraw(ViewLabel& label) {
    // Closes the view of an earlier draw first. Without this the next open would overwrite
    // openView and the earlier open would never be closed.
    endDraw();
    ASSERT_EQ(acdbOpenObject(openView, viewId, AcDb::kForRead), Acad::eOk);
    label.initLabelDraw(nullptr, openView);
    // drawn points into the label itself, so the label has to outlive the draw. If the open above
    // fails, the assertion leaves this function, but not the calling test, with drawn still null.
    drawn = &label.layout_data;
  }

  // Closes the view and forgets the context, and does nothing to the view when none is open. It
  // does not call endLabelDraw, so the label's own context is not ended here; a test that needs
  // that calls endLabelDraw itself, before the view is closed.
  void endDraw() {
    drawn = nullptr;
    if (openView != nullptr) openView->close();
    openView = nullptr;
  }

  ViewLabelAnswer viewLabelValue(const CString& name) const {
    ViewLabelAnswer answer;
    // Asks through the static callback with the current context, which is null outside beginDraw
    // and endDraw.
    answer.result = ViewLabel::layout_FeatureGetValue(drawn, name, answer.value, nullptr);
    return answer;
  }

  // Reads a value that must be answered and must be a double. A text answer, such as a station in
  // VT_BSTR, or a missing one gives -1e300, a number far from what the tests expect, so the
  // comparison in the caller fails as well.
  double viewLabelNumber(const CString& name) const {
    const ViewLabelAnswer answer = viewLabelValue(name);
    EXPECT_EQ(answer.result, 1) << std::string(CStringA(name));
    return answer.value.vt == VT_R8 ? answer.value.dblVal : -1e300;
  }

  // Opens the view for write, which ARX refuses while the same view is open for read. A test that
  // is drawing has to call endDraw first.
  void setClip(bool clip) {
    RvDbProfileView* view = nullptr;
    ASSERT_EQ(acdbOpenObject(view, viewId, AcDb::kForWrite), Acad::eOk);
    view->setClipLabels(clip);
    view->close();
  }

  // Appends a label listed in the view; its id.
  AcDbObjectId addListedLabel(ViewLabel* label) {
    // The drawing takes the label over here, so callers pass a new object and go on with the id
    // alone.
    const AcDbObjectId id = appendEntityTo(label);
    ViewLabel* added = nullptr;
    EXPECT_EQ(acdbOpenObject(added, id, AcDb::kForRead), Acad::eOk);
    if (added != nullptr) {
      // Counts the label among the users of its style. The locked layer test relies on this step
      // when it expects one reference before and after the refused erase.
      EXPECT_TRUE(added->appendStyleReferences());
      added->close();
    }
    RvDbProfileView* view = nullptr;
    EXPECT_EQ(acdbOpenObject(view, viewId, AcDb::kForWrite), Acad::eOk);
    if (view != nullptr) {
      // Listing is a separate step from appending to the drawing. The order of these calls is the
      // order that listedLabels returns.
      view->labelSet().append(id);
      view->close();
    }
    return id;
  }

  AcDbObjectIdArray listedLabels() {
    RvDbProfileView* view = nullptr;
    EXPECT_EQ(acdbOpenObject(view, viewId, AcDb::kForRead), Acad::eOk);
    // A view that cannot be opened gives an empty list, after the failed expectation above has
    // been recorded.
    if (view == nullptr) return {};
    // The ids are kept in a local array, so they can still be used after the view is closed.
    const AcDbObjectIdArray ids = view->labelSet().getLabelsArray();
    view->close();
    return ids;
  }

  // Erases with true and brings back with false, through one path. A failed open is returned in
  // place of the erase status, so the caller has one status to check.
  static Acad::ErrorStatus eraseLabel(const AcDbObjectId& id, bool erasing) {
    AcDbObject* object = nullptr;
    // The last argument lets an erased object be opened too. Without it the call with erasing
    // false would stop here with an error and could not bring the label back.
    const Acad::ErrorStatus opened = acdbOpenObject(object, id, AcDb::kForWrite, true);
    if (opened != Acad::eOk) return opened;
    const Acad::ErrorStatus es = object->erase(erasing);
    object->close();
    return es;
  }

  int styleReferences() {
    RvDbLabelStyle* style = nullptr;
    EXPECT_EQ(acdbOpenObject(style, styleId, AcDb::kForRead), Acad::eOk);
    // -1 cannot be mistaken for a style with no references, which gives 0.
    if (style == nullptr) return -1;
    const int count = style->referenceEntityCount();
    style->close();
    return count;
  }

  AcDbObjectId viewId;
  AcDbObjectId styleId;
  // Not null just while the view is open for read; endDraw closes it and sets it back to null.
  RvDbProfileView* openView = nullptr;
  // Borrowed from the label being drawn, not owned.
  const ViewLabel::LayoutData* drawn = nullptr;
};

// Two labels in their draws at once (one drawn inside the other's draw) each answer for themselves
// through the feature data bound to them, and the end of the inner draw leaves the outer one's answers.
TEST_F(ProfileViewLabelTest, LabelsDrawnAtOnceAnswerEachForItself) {
  ViewLabel outer(styleId, AcGePoint2d(100, 10), AcGePoint2d(150, 11), viewId);
  ViewLabel inner(styleId, AcGePoint2d(20, 5), AcGePoint2d(120, 8), viewId);
  // The view is opened directly, because beginDraw ends the draw before it and so cannot hold two
  // labels at once. TearDown closes it through endDraw.
  ASSERT_EQ(acdbOpenObject(openView, viewId, AcDb::kForRead), Acad::eOk);
  RvStFeatureData outerData;
  RvStFeatureData innerData;
  // The data is bound to the address of the context before the draw begins. The answers are read
  // from the context at the moment of asking, so initLabelDraw and endLabelDraw take effect
  // without binding again.
  ViewLabel::connectToLabelDataStyleDepth(outerData, &outer.layout_data);
  ViewLabel::connectToLabelDataStyleDepth(innerData, &inner.layout_data);
  // A length is never negative, so -1.0 marks a name that was not answered. The outer label spans
  // stations 100 to 150, which gives 50, and the inner one 20 to 120, which gives 100.
  const auto length = [](const RvStFeatureData& data) {
    COleVariant value;
    const int answered = data.getValue(u"Длина горизонтальной проекции", value, nullptr);
    return answered == 1 && value.vt == VT_R8 ? value.dblVal : -1.0;
  };
  outer.initLabelDraw(nullptr, openView);
  inner.initLabelDraw(nullptr, openView);
  EXPECT_DOUBLE_EQ(length(outerData), 50.0);
  EXPECT_DOUBLE_EQ(length(innerData), 100.0);
  // The inner data stays bound to its context, yet answers nothing from here on, while the outer
  // label goes on giving 50.
  inner.endLabelDraw(nullptr, openView);
  EXPECT_DOUBLE_EQ(length(outerData), 50.0);
  EXPECT_EQ(length(innerData), -1.0);
  outer.endLabelDraw(nullptr, openView);
  EXPECT_EQ(length(outerData), -1.0);
}

// The two points are 50 apart in station and 1 in elevation. The grade is therefore 1 / 50 = 0.02,
// and the sloped length is the square root of 2500 + 1. The two differences have the same size and
// opposite signs.
TEST_F(ProfileViewLabelTest, TwoPointValues) {
  ViewLabel label(styleId, AcGePoint2d(100, 10), AcGePoint2d(150, 11), viewId);
  EXPECT_EQ(label.type(), ViewLabel::kTypeDepth);
  beginDraw(label);
  const struct {
    const char16_t* name;
    double expected;
  } cases[] = {
      {u"Отметка Точки 1", 10.0},
      {u"Отметка Точки 2", 11.0},
      {u"Уклон между Точкой 1 и Точкой 2", 1.0 / 50.0},
      {u"Длина горизонтальной проекции", 50.0},
      {u"Длина уклона", std::sqrt(50.0 * 50.0 + 1.0)},
      {u"Разность отметок Точка 1 - Точка 2", -1.0},
      {u"Разность отметок Точка 2 - Точка 1", 1.0},
  };
  for (const auto& c : cases) EXPECT_NEAR(viewLabelNumber(c.name), c.expected, 1e-9) << std::string(CStringA(c.name));
  // Checks the sloped length against a written number as well, so the result does not rest on the
  // same square root formula alone.
  EXPECT_NEAR(viewLabelNumber(u"Длина уклона"), 50.009999, 1e-6);
  // Without an alignment the stations are written as plain stations.
  for (const char16_t* name : {u"Пикет Точки 1", u"Пикет Точки 2"}) {
    const ViewLabelAnswer answer = viewLabelValue(name);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.value.vt, VT_BSTR);
  }
  // Names of the other vocabulary and unknown names give nothing.
  EXPECT_EQ(viewLabelValue(u"Отметка точки вставки").result, 0);
  EXPECT_EQ(viewLabelValue(u"Неизвестное").result, 0);
}

// The grade would divide by the station difference, here 100 - 100 = 0, so it is not answered at
// all. The lengths need no division and still answer: 0 along the station axis and 12 - 10 = 2
// along the slope.
TEST_F(ProfileViewLabelTest, TwoPointsOnOneStationHaveNoGrade) {
  ViewLabel label(styleId, AcGePoint2d(100, 10), AcGePoint2d(100, 12), viewId);
  beginDraw(label);
  EXPECT_EQ(viewLabelValue(u"Уклон между Точкой 1 и Точкой 2").result, 0);
  EXPECT_DOUBLE_EQ(viewLabelNumber(u"Длина горизонтальной проекции"), 0.0);
  EXPECT_DOUBLE_EQ(viewLabelNumber(u"Длина уклона"), 2.0);
}

// The design profile rises from 100 to 104 over 200, so at station 50 it stands at 100 + 4 * 50 /
// 200 = 101. The ground is level at 99, which makes the differences 2 and -2.
TEST_F(ProfileViewLabelTest, StationElevationValuesReadTheProfiles) {
  auto design = rvpfentitytest::detachedProfile({{0, 100}, {200, 104}});
  design->setName(u"Проектный");
  const AcDbObjectId first = addProfile(design.release());
  auto ground = rvpfentitytest::detachedProfile({{0, 99}, {100, 99}});
  ground->setName(u"Земля");
  const AcDbObjectId second = addProfile(ground.release());
  // A null id and one point make a station-elevation label, while two points make a depth label.
  // The elevation 20 belongs to the label's own point and does not depend on the profiles.
  ViewLabel label(styleId, AcDbObjectId::kNull, AcGePoint2d(50, 20), viewId);
  EXPECT_EQ(label.type(), ViewLabel::kTypeStationElevation);
  label.setProfile1(first);
  label.setProfile2(second);
  beginDraw(label);
  EXPECT_DOUBLE_EQ(viewLabelNumber(u"Отметка точки вставки"), 20.0);
  EXPECT_DOUBLE_EQ(viewLabelNumber(u"Отметка Профиля 1"), 101.0);
  EXPECT_DOUBLE_EQ(viewLabelNumber(u"Отметка Профиля 2"), 99.0);
  EXPECT_DOUBLE_EQ(viewLabelNumber(u"Разность отметок Профиль 1 - Профиль 2"), 2.0);
  EXPECT_DOUBLE_EQ(viewLabelNumber(u"Разность отметок Профиль 2 - Профиль 1"), -2.0);
  ViewLabelAnswer name = viewLabelValue(u"Название Профиля 2");
  ASSERT_EQ(name.result, 1);
  EXPECT_EQ(CString(name.value.bstrVal), CString(u"Земля"));
  // Without a geology callback the element name is empty.
  name = viewLabelValue(u"Номер ИГЭ");
  ASSERT_EQ(name.result, 1);
  EXPECT_EQ(CString(name.value.bstrVal), CString());
  // The label answers names by its type, so a two-point name gives nothing here although the view
  // and the label are current.
  EXPECT_EQ(viewLabelValue(u"Уклон между Точкой 1 и Точкой 2").result, 0);
  // Beyond the second profile's end it has no elevation and there is no difference.
  endDraw();
  // At station 150 the design profile gives 100 + 4 * 150 / 200 = 103, but the ground ends at 100.
  // A difference needs both elevations, so it is missing together with the second one.
  ViewLabel beyond(styleId, AcDbObjectId::kNull, AcGePoint2d(150, 20), viewId);
  beyond.setProfile1(first);
  beyond.setProfile2(second);
  beginDraw(beyond);
  EXPECT_DOUBLE_EQ(viewLabelNumber(u"Отметка Профиля 1"), 103.0);
  EXPECT_EQ(viewLabelValue(u"Отметка Профиля 2").result, 0);
  EXPECT_EQ(viewLabelValue(u"Разность отметок Профиль 1 - Профиль 2").result, 0);
  // A profile id that names no profile gives no name or elevation.
  endDraw();
  ViewLabel foreign(styleId, AcDbObjectId::kNull, AcGePoint2d(50, 20), viewId);
  foreign.setProfile1(idC());
  EXPECT_TRUE(foreign.profile1().isNull());
  beginDraw(foreign);
  EXPECT_EQ(viewLabelValue(u"Название Профиля 1").result, 0);
  EXPECT_EQ(viewLabelValue(u"Отметка Профиля 1").result, 0);
}

// The start lies inside the view and the end at station 250 lies beyond its last station, 200. One
// point outside is enough to clip the label, and a new view clips without being told to.
TEST_F(ProfileViewLabelTest, ClippedLabelsOutsideTheViewGiveNothing) {
  ViewLabel label(styleId, AcGePoint2d(100, 10), AcGePoint2d(250, 11), viewId);
  // A starting value that is checked after the refused call, to show that the callback leaves the
  // caller's point as it was.
  AcGePoint2d point(7, 7);
  AcGeVector2d direction;
  beginDraw(label);
  EXPECT_EQ(viewLabelValue(u"Длина горизонтальной проекции").result, 0);
  EXPECT_EQ(ViewLabel::layout_FeatureGetLocation(drawn, RvPfViewLabelLocation::kStart, point, nullptr), 0);
  EXPECT_EQ(ViewLabel::layout_FeatureGetDirection(drawn, direction), 0);
  EXPECT_EQ(point, AcGePoint2d(7, 7));
  // The view has to be closed here, since setClip opens it for write.
  endDraw();
  setClip(false);
  // The same label is drawn again, so the clip setting of the view is the one thing that changed.
  // The length is now 250 - 100 = 150, not cut at the edge of the view.
  beginDraw(label);
  EXPECT_DOUBLE_EQ(viewLabelNumber(u"Длина горизонтальной проекции"), 150.0);
  EXPECT_EQ(ViewLabel::layout_FeatureGetLocation(drawn, RvPfViewLabelLocation::kStart, point, nullptr), 1);
  EXPECT_EQ(ViewLabel::layout_FeatureGetDirection(drawn, direction), 1);
}

TEST_F(ProfileViewLabelTest, AnchorsAndDirections) {
  ViewLabel pair(styleId, AcGePoint2d(100, 10), AcGePoint2d(150, 20), viewId);
  beginDraw(pair);
  AcGePoint2d start;
  AcGePoint2d middle;
  AcGePoint2d end;
  AcGePoint2d anchor;
  ASSERT_EQ(ViewLabel::layout_FeatureGetLocation(drawn, RvPfViewLabelLocation::kStart, start, nullptr), 1);
  ASSERT_EQ(ViewLabel::layout_FeatureGetLocation(drawn, RvPfViewLabelLocation::kMiddle, middle, nullptr), 1);
  ASSERT_EQ(ViewLabel::layout_FeatureGetLocation(drawn, RvPfViewLabelLocation::kEnd, end, nullptr), 1);
  ASSERT_EQ(ViewLabel::layout_FeatureGetLocation(drawn, RvPfViewLabelLocation::kAnchor, anchor, nullptr), 1);
  // The middle is halfway between the two anchors in drawing coordinates, after the points have
  // been placed in the view.
  EXPECT_TRUE(middle.isEqualTo(AcGePoint2d((start.x + end.x) / 2, (start.y + end.y) / 2)));
  // An anchor no view label declares answers nothing.
  AcGePoint2d untouched(3, 4);
  EXPECT_EQ(ViewLabel::layout_FeatureGetLocation(drawn, 40, untouched, nullptr), 0);
  EXPECT_EQ(untouched, AcGePoint2d(3, 4));
  endDraw();
  ViewLabel point(styleId, AcDbObjectId::kNull, AcGePoint2d(50, 20), viewId);
  beginDraw(point);
  AcGeVector2d direction;
  // A label with one point has no segment to follow, so its direction is the drawing's X axis.
  ASSERT_EQ(ViewLabel::layout_FeatureGetDirection(drawn, direction), 1);
  EXPECT_EQ(direction, AcGeVector2d(1, 0));
  // Ends the label's own context while the view is still open. endDraw alone would drop the
  // pointer in the fixture and leave the context in the label as it was.
  point.endLabelDraw(nullptr, openView);
  endDraw();
  // Outside a draw nothing is answered: through the label's own context, ended, or without a context.
  const ViewLabel::LayoutData* contexts[] = {&point.layout_data, nullptr};
  // The first context exists but its draw has ended, the second is null. Both have to give 0 from
  // the three callbacks without being read as a current label.
  for (const ViewLabel::LayoutData* context : contexts) {
    EXPECT_EQ(ViewLabel::layout_FeatureGetDirection(context, direction), 0);
    EXPECT_EQ(ViewLabel::layout_FeatureGetLocation(context, RvPfViewLabelLocation::kInsertion, untouched, nullptr), 0);
    COleVariant value;
    EXPECT_EQ(ViewLabel::layout_FeatureGetValue(context, u"Отметка точки вставки", value, nullptr), 0);
  }
}

TEST_F(ProfileViewLabelTest, VocabulariesByType) {
  RvStFeatureData data;
  // A null context is enough to declare the names and anchors; it is needed just to answer them.
  ViewLabel::connectToLabelStyleDataStationElevation(data, nullptr);
  ASSERT_EQ(data.valueCount(), 9);
  EXPECT_EQ(data.valueAt(0)->name(), CString(u"Пикет точки вставки"));
  EXPECT_EQ(data.valueAt(8)->name(), CString(u"Номер ИГЭ"));
  ASSERT_EQ(data.locationCount(), 1);
  EXPECT_EQ(data.locationNumber(0), RvPfViewLabelLocation::kInsertion);
  EXPECT_EQ(data.locationIsertion(), RvPfViewLabelLocation::kInsertion);
  // Connecting again replaces the earlier vocabulary in the same data. Appending to it would give
  // 18 values here, not 9.
  ViewLabel::connectToLabelDataStyleDepth(data, nullptr);
  ASSERT_EQ(data.valueCount(), 9);
  EXPECT_EQ(data.valueAt(4)->name(), CString(u"Уклон между Точкой 1 и Точкой 2"));
  ASSERT_EQ(data.locationCount(), 4);
  EXPECT_EQ(data.locationCaption(1), CString(u"Середина отрезка"));
  // The default anchor differs by type: a depth label starts from kAnchor, a station-elevation
  // label from kInsertion.
  EXPECT_EQ(data.locationIsertion(), RvPfViewLabelLocation::kAnchor);
  EXPECT_EQ(data.featureGetValueFunc(), &ViewLabel::layout_FeatureGetValue);
}

TEST_F(ProfileViewLabelTest, TextsClassAndDefaults) {
  ViewLabel point(styleId, AcDbObjectId::kNull, AcGePoint2d(50, 20), viewId);
  ViewLabel pair(styleId, AcGePoint2d(100, 10), AcGePoint2d(150, 20), viewId);
  ViewLabel plain;
  EXPECT_EQ(point.labelTypeString(), CString(u"Подпись окна профиля - пикет-отметка"));
  EXPECT_EQ(pair.labelTypeString(), CString(u"Подпись окна профиля - уклон"));
  // A default label has no type of its own, so its text is that of the base class. The qualified
  // call gets the base text without virtual dispatch.
  EXPECT_EQ(plain.labelTypeString(), static_cast<RvDbLabel&>(plain).RvDbLabel::labelTypeString());
  EXPECT_EQ(pair.labeledObjectString(), CString(u"Окно профиля"));
  EXPECT_EQ(plain.type(), 0);
  EXPECT_TRUE(plain.profile1().isNull());
  EXPECT_EQ(pair.placement().param(), 0.5);
  // swap exchanges the two points of the placement, so the label runs the other way between the
  // same places.
  pair.swap();
  EXPECT_EQ(pair.placement().startPoint(), AcGePoint2d(150, 20));
  EXPECT_EQ(pair.placement().endPoint(), AcGePoint2d(100, 10));
  CLSID id{};
  ASSERT_EQ(pair.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0x56069E96u);
  EXPECT_EQ(id.Data4[7], 0x90);
  AcRxClass* cls = ViewLabel::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(CString(cls->name()), CString(u"RvDbProfileViewLabel"));
  EXPECT_EQ(CString(cls->dxfName()), CString(u"RVDBPROFILEVIEWLABEL"));
  EXPECT_EQ(cls->myParent(), RvDbLabel::desc());
  // The own name leaves the base label's name alone.
  pair.setName(u"Уклон 1");
  EXPECT_EQ(pair.name(), CString(u"Уклон 1"));
  // The qualified call reads the name held by the base class, which is separate from the one set
  // above and stays empty.
  EXPECT_EQ(pair.RvDbLabel::name(), CString());
  // A default label declares no vocabulary.
  RvDbLabelStyle* style = nullptr;
  ASSERT_EQ(acdbOpenObject(style, styleId, AcDb::kForWrite), Acad::eOk);
  // The count is taken first and compared later, because the default style may already offer
  // values of its own.
  const int before = style->featureData().valueCount();
  struct Connector : ViewLabel {
    using ViewLabel::connectToLabelStyle;
  };
  static_cast<Connector&>(plain).connectToLabelStyle(style);
  EXPECT_EQ(style->featureData().valueCount(), before);
  style->close();
}

// The lock is put on the view's layer, not the label's. Erasing a listed label also changes the
// view, so the erase has to be refused before the list or the style references are touched.
TEST_F(ProfileViewLabelTest, EraseOnALockedLayerIsRefusedBeforeAnythingChanges) {
  const AcDbObjectId id = addListedLabel(new ViewLabel(styleId, AcGePoint2d(100, 10), AcGePoint2d(150, 11), viewId));
  ASSERT_EQ(styleReferences(), 1);
  AcDbObjectId layerId;
  ASSERT_EQ(rvdbAddLayer(u"Закрытый", layerId, 1, AcDb::kLnWtByLayer), Acad::eOk);
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(acdbOpenObject(layer, layerId, AcDb::kForWrite), Acad::eOk);
  layer->setIsLocked(true);
  layer->close();
  AcDbEntity* view = nullptr;
  ASSERT_EQ(acdbOpenObject(view, viewId, AcDb::kForWrite), Acad::eOk);
  view->setLayer(layerId);
  view->close();
  EXPECT_EQ(eraseLabel(id, true), Acad::eOnLockedLayer);
  EXPECT_EQ(listedLabels(), AcDbObjectIdArray({id}));
  EXPECT_EQ(styleReferences(), 1);
  AcDbObject* object = nullptr;
  // Opening without asking for erased objects succeeds only for a label that is still there, so
  // this shows that the refused erase left it in the drawing.
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
  object->close();
}

TEST_F(ProfileViewLabelTest, EraseUnlistsAndUneraseListsAgain) {
  const AcDbObjectId id = addListedLabel(new ViewLabel(styleId, AcGePoint2d(100, 10), AcGePoint2d(150, 11), viewId));
  const AcDbObjectId kept = addListedLabel(new ViewLabel(styleId, AcDbObjectId::kNull, AcGePoint2d(5, 5), viewId));
  ASSERT_EQ(eraseLabel(id, true), Acad::eOk);
  EXPECT_EQ(listedLabels(), AcDbObjectIdArray({kept}));
  ASSERT_EQ(eraseLabel(id, false), Acad::eOk);
  // The label comes back at the end of the list, not in its former first place.
  EXPECT_EQ(listedLabels(), AcDbObjectIdArray({kept, id}));
  // An erase by the view itself leaves its list to the view.
  ViewLabel* label = nullptr;
  ASSERT_EQ(acdbOpenObject(label, kept, AcDb::kForWrite), Acad::eOk);
  // The flag tells the label that its view is doing the erasing. The label then leaves the list
  // alone, so the id of the erased label is still in it below.
  label->setParentErase(true);
  EXPECT_EQ(label->erase(), Acad::eOk);
  // The flag is put back while the label is still open, so it does not affect a later erase.
  label->setParentErase(false);
  label->close();
  EXPECT_EQ(listedLabels(), AcDbObjectIdArray({kept, id}));
}

// ---- filing ----

std::string viewLabelBytes(const ViewLabel& label, AcDbDatabase* db) { return rvpfviewtest::recordBytes(label, db); }

// A depth label is given profiles too, although its values do not use them, because the record
// holds the fields of both types whatever the type is.
TEST_F(ProfileViewLabelTest, EveryFieldSurvivesFiling) {
  auto design = rvpfentitytest::detachedProfile({{0, 100}, {200, 104}});
  const AcDbObjectId first = addProfile(design.release());
  ViewLabel source(styleId, AcGePoint2d(100, 10), AcGePoint2d(150, 11), viewId);
  source.setName(u"Уклон на подходе");
  source.setDescription(u"Описание");
  source.setProfile1(first);
  source.setProfile2(idC());
  ViewLabel read;
  // Reading into a default label means that what is compared below came from the record and not
  // from a constructor.
  ASSERT_EQ(rvpfviewtest::readRecord(read, viewLabelBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(read.type(), ViewLabel::kTypeDepth);
  EXPECT_EQ(read.name(), source.name());
  EXPECT_EQ(read.description(), source.description());
  EXPECT_EQ(read.profile1(), first);
  // The stored second id names no styled entity: it is kept, and answered as null.
  EXPECT_TRUE(read.profile2().isNull());
  // profile2 answers null for the foreign id, so equal bytes are what shows that the id itself was
  // kept and is written again.
  EXPECT_EQ(viewLabelBytes(read, &db), viewLabelBytes(source, &db));
  EXPECT_EQ(read.styleId(), styleId);
  EXPECT_EQ(read.labeledObject(), viewId);
  EXPECT_EQ(read.placement(), source.placement());
}

TEST_F(ProfileViewLabelTest, NewerVersionsAndDamagedRecordsAreRefused) {
  ViewLabel source(styleId, AcDbObjectId::kNull, AcGePoint2d(50, 20), viewId);
  source.setName(u"Точка");
  const std::string good = viewLabelBytes(source, &db);
  rvdamage::writeSeed("profile_view_label_records", "view_label", good);
  const ViewLabel base;
  // Builds a record by hand from the base label's fields followed by the number 2, where the
  // reader looks for the version of the label's own part.
  const std::string newer = handBytes(&db, [&base](AcDbDwgFiler& f) {
    // The qualified call writes the base part alone. The virtual one would add the label's own
    // version and fields before the 2.
    base.RvDbLabel::dwgOutFields(&f);
    f.writeUInt32(2);
  });
  ViewLabel target;
  target.setName(u"Прежнее");
  // A version that the reader does not know has to be answered with eMakeMeProxy before the
  // label's own fields are changed, so the old name is still there below.
  EXPECT_EQ(rvpfviewtest::readRecord(target, newer, &db), Acad::eMakeMeProxy);
  EXPECT_EQ(target.name(), CString(u"Прежнее"));
  // Every cut of a good record is refused or read whole; a refused read keeps the own fields.
  for (size_t n = 0; n < good.size(); ++n) {
    ViewLabel cut;
    cut.setName(u"Прежнее");
    if (rvpfviewtest::readRecord(cut, good.substr(0, n), &db) != Acad::eOk) {
      EXPECT_EQ(cut.name(), CString(u"Прежнее")) << n;
      // The source is a station-elevation label, so a type other than 0 after a refusal would mean
      // that part of the record had reached the label.
      EXPECT_EQ(cut.type(), 0) << n;
    }
  }
  // Changed bytes never crash the reader.
  for (size_t n = 0; n < good.size(); ++n) {
    std::string changed = good;
    // XOR with a value other than zero changes the byte whatever it was; 0x00, for example,
    // becomes 0x5A.
    changed[n] = static_cast<char>(changed[n] ^ 0x5A);
    ViewLabel any;
    // The status is not checked, since a changed byte may lead to a refusal or to another valid
    // value, such as a different letter in the name.
    rvpfviewtest::readRecord(any, changed, &db);
  }
}

}  // namespace
