// The general label reactor on labelled objects: labels erased with their object, nothing while the
// erase is undone or the reactor is switched off, and a segment label that takes the arc style when its
// segment turns into an arc, never while a change is undone.
#include "../TopoplanTestObjects.h"
#include "../labels/GeneralLabelTestSupport.h"
#include "RvDbGeneralLabelEntity.h"
#include "RvTcKinds.h"
#include "RvTcObjectManager.h"
#include "RvTopoplanApp.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "rvstTree.h"

namespace {

using Label = RvDbGeneralLabelEntity;

class GeneralLabelReactorTest : public rvtclabeltest::GeneralLabelTest {
protected:
  static void SetUpTestSuite() {
    GeneralLabelTest::SetUpTestSuite();
    rvtctest::registerTestObjects();
  }
  void SetUp() override {
    GeneralLabelTest::SetUp();
    tangent = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelTangent, u"Стандартный", {});
    curve = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelCurve, u"Стандартный", {});
  }
  void TearDown() override {
    RvTcObjectManager::setGeneralLabelReactorActive(true);
    RvTcTestUndonePolyline::hearer = nullptr;
  }
  // An open polyline of two straight segments, (0,0)-(10,0)-(20,0), of the class given.
  AcDbObjectId addPolyline(AcDbPolyline* polyline) {
    polyline->addVertexAt(0, AcGePoint2d(0, 0));
    polyline->addVertexAt(1, AcGePoint2d(10, 0));
    polyline->addVertexAt(2, AcGePoint2d(20, 0));
    return rvtclabeltest::appendEntity(db(), polyline);
  }
  // Two labels on the object, connected as a loaded drawing connects them.
  void addLabels(const AcDbObjectId& object) {
    first = rvtclabeltest::appendEntity(db(), new Label(tangent, curve, 0.5, object));
    second = rvtclabeltest::appendEntity(db(), new Label(tangent, curve, 1.5, object));
    rvtcObjectManager()->createLabelConnection();
  }
  bool isErased(const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) return false;
    const bool erased = object->isErased();
    object->close();
    return erased;
  }
  void eraseObject(const AcDbObjectId& id, bool erasing) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite, true), Acad::eOk);
    EXPECT_EQ(object->erase(erasing), Acad::eOk);
    object->close();
  }
  AcDbObjectId styleOf(const AcDbObjectId& id) {
    AcDbObjectPointer<Label> label(id, AcDb::kForRead);
    return label.openStatus() == Acad::eOk ? label->styleId() : AcDbObjectId::kNull;
  }
  // Turns the first segment of the polyline into an arc.
  void bulgeFirstSegment(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite);
    ASSERT_EQ(polyline.openStatus(), Acad::eOk);
    polyline->setBulgeAt(0, 0.5);
  }

  AcDbObjectId tangent;
  AcDbObjectId curve;
  AcDbObjectId first;
  AcDbObjectId second;
};

// Both labels go with the object; the object's connection records stay for the erase to be undone.
TEST_F(GeneralLabelReactorTest, ErasingAnObjectErasesItsTwoLabels) {
  const AcDbObjectId line = rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(9, 0, 0)));
  addLabels(line);
  eraseObject(line, true);
  EXPECT_TRUE(isErased(first));
  EXPECT_TRUE(isErased(second));
  EXPECT_TRUE(rvstLabelIsConnectionExist(Label::kConnectionName, line, first));
  EXPECT_TRUE(rvstLabelIsConnectionExist(Label::kConnectionName, line, second));
  // Bringing the object back (the notification with erasing false) leaves the labels as they are.
  eraseObject(line, false);
  EXPECT_FALSE(isErased(line));
  EXPECT_TRUE(isErased(first));
  EXPECT_TRUE(isErased(second));
}

TEST_F(GeneralLabelReactorTest, SwitchedOffTheReactorDoesNothing) {
  const AcDbObjectId polyline = addPolyline(new AcDbPolyline);
  addLabels(polyline);
  RvTcObjectManager::setGeneralLabelReactorActive(false);
  bulgeFirstSegment(polyline);
  EXPECT_EQ(styleOf(first), tangent);
  eraseObject(polyline, true);
  EXPECT_FALSE(isErased(first));
  EXPECT_FALSE(isErased(second));
}

// The segment under the first label turns into an arc: that label takes the arc style, the other stays.
TEST_F(GeneralLabelReactorTest, ASegmentTurnedIntoAnArcSwitchesItsLabelsStyle) {
  const AcDbObjectId polyline = addPolyline(new AcDbPolyline);
  addLabels(polyline);
  ASSERT_EQ(styleOf(first), tangent);
  bulgeFirstSegment(polyline);
  EXPECT_EQ(styleOf(first), curve);
  EXPECT_EQ(styleOf(second), tangent);
}

// A change the host reports while it undoes one changes no label: the label keeps the arc style it had
// although its segment is straight again.
TEST_F(GeneralLabelReactorTest, AChangeReportedDuringUndoChangesNoLabel) {
  const AcDbObjectId polyline = addPolyline(new RvTcTestUndonePolyline);
  bulgeFirstSegment(polyline);
  addLabels(polyline);
  ASSERT_EQ(styleOf(first), curve);
  RvTcObjectManager::setGeneralLabelReactorActive(false);
  AcDbObjectPointer<AcDbPolyline>(polyline, AcDb::kForWrite)->setBulgeAt(0, 0.0);
  RvTcObjectManager::setGeneralLabelReactorActive(true);
  ASSERT_EQ(styleOf(first), curve);
  RvTcTestUndonePolyline::hearer = rvtcObjectManager()->generalLabelReactor();
  AcDbPolyline* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, polyline, AcDb::kForWrite), Acad::eOk);
  open->setBulgeAt(1, 0.25);
  // The undo files the polyline back and the reactor hears of it while the polyline is undoing.
  ASSERT_EQ(open->cancel(), Acad::eOk);
  EXPECT_EQ(styleOf(first), curve);
  EXPECT_EQ(styleOf(second), tangent);
}

}  // namespace
