// What the module frame does for geology section views: the placement converter of type 11, the
// drawing-load conversion of old view-label records into label entities, the view labels as object kind
// 8 of the object manager, and the reactor's answers to a changed, erased or restored view.
#include "GeologyFrameTestSupport.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySectionView.h"
#include "RvDbGeologyViewLabel.h"
#include "RvGoDatabaseReactor.h"
#include "RvGoExports.h"
#include "RvGoObjectManager.h"
#include "RvGoTypes.h"
#include "RvGoViewLabels.h"
#include "RvStPlacement.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"

namespace {

// The ids of the watched objects opened for a change (as marking their graphics modified does).
class GoViewFrameModifiedSpy : public AcDbObjectReactor {
public:
  void openedForModify(const AcDbObject* object) override { ids.append(object->objectId()); }
  void watch(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    object->addReactor(this);
  }
  void unwatch(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead, true);
    object->removeReactor(this);
  }
  AcDbObjectIdArray ids;
};

// A geology section line of a site with a view over stations 0-100 and elevations 10-30 at (1000, 100),
// scales 1 and 2, listed by the line; its section.
class GeologyViewFrame : public goframetest::GeologyDocumentTest {
protected:
  void SetUp() override {
    GeologyDocumentTest::SetUp();
    site = goframetest::addRootSite(db(), u"Площадка");
    auto* line = new RvDbGeologySampleLine;
    ASSERT_EQ(rvdbAppendEntityWithID(line, lineId, kRvdbModelSpace), Acad::eOk);
    line->setGeologySiteId(site);
    line->close();
    dataId = goframetest::addData(db(), site, lineId);
    sectionId = goframetest::addSection(db(), dataId);
    auto* view = new RvDbGeologySectionView;
    view->setStationElevation(0.0, 10.0, 100.0, 30.0);
    view->setPosition(AcGePoint3d(1000, 100, 0));
    view->setScale(1.0, 2.0);
    view->setSampleLineId(lineId);
    view->setSectionId(sectionId);
    ASSERT_EQ(rvdbAppendEntityWithID(view, viewId, kRvdbModelSpace), Acad::eOk);
    view->updateReferences();
    view->close();
  }
  AcDbObjectId site, lineId, dataId, sectionId, viewId;
};

TEST_F(GeologyViewFrame, PlacementConverterOfType11) {
  AcDbObjectPointer<RvDbGeologySectionView> view(viewId, AcDb::kForRead);
  RvStPlacement placement;
  placement.initGeologySE(50.0, 20.0);
  AcGePoint2d point;
  ASSERT_TRUE(rvgoConvertGeologyPlacement(view.object(), placement, point, 1));
  EXPECT_EQ(point, AcGePoint2d(1050, 120));
  // Back from a point inside the frame; a point outside leaves the placement as it was.
  AcGePoint2d inside(1010, 104);
  ASSERT_TRUE(rvgoConvertGeologyPlacement(view.object(), placement, inside, 0));
  EXPECT_EQ(placement.station(), 10.0);
  EXPECT_EQ(placement.elevation(), 12.0);
  AcGePoint2d outside(1200, 104);
  EXPECT_FALSE(rvgoConvertGeologyPlacement(view.object(), placement, outside, 0));
  EXPECT_EQ(placement.station(), 10.0);
  placement.setStation(150.0);
  AcGePoint2d untouched(7, 7);
  EXPECT_FALSE(rvgoConvertGeologyPlacement(view.object(), placement, untouched, 1));
  EXPECT_EQ(untouched, AcGePoint2d(7, 7));
  EXPECT_FALSE(rvgoConvertGeologyPlacement(nullptr, placement, untouched, 1));
}

// Three old label records become three label entities at their stations and elevations, listed by id.
TEST_F(GeologyViewFrame, OldLabelRecordsBecomeLabelEntities) {
  const AcGePoint2d positions[3] = {{10, 12}, {20, 14}, {30, 16}};
  {
    AcDbObjectPointer<RvDbGeologySectionView> view(viewId, AcDb::kForWrite);
    for (const AcGePoint2d& at : positions) {
      auto* record = new RvRsGeologySectionViewLabel;
      record->setPositionSE(at);
      view->labelSet().append(record);
    }
  }
  EXPECT_EQ(rvgoConvertOldViewLabels(), 3);
  AcDbObjectIdArray labels;
  {
    AcDbObjectPointer<RvDbGeologySectionView> view(viewId, AcDb::kForRead);
    EXPECT_EQ(view->labelSet().countOld(), 0);
    ASSERT_EQ(view->labelSet().count(), 3);
    labels = view->labelSet().getLabelsArray();
  }
  for (int i = 0; i < 3; ++i) {
    AcDbObjectPointer<RvDbGeologyViewLabel> label(labels[i], AcDb::kForRead);
    ASSERT_EQ(label.openStatus(), Acad::eOk);
    EXPECT_EQ(label->positionSE(), positions[i]);
    EXPECT_EQ(label->type(), RvDbGeologyViewLabel::kTypePoint);
    EXPECT_EQ(label->labeledObject(), viewId);
    EXPECT_EQ(label->ownerId(), db().modelSpaceId());
  }
  // Object kind 8: the labels of the views of the site's lines.
  AcDbObjectIdArray listed;
  RvGoObjectManager manager;
  ASSERT_TRUE(manager.getObjectArray(RvGo::kObjectViewLabel, listed, &db()));
  EXPECT_EQ(listed, labels);
  EXPECT_EQ(manager.objectType(viewId), RvGo::kObjectSectionView);
  EXPECT_EQ(manager.objectType(labels[0]), -1);
  EXPECT_EQ(rvgoConvertOldViewLabels(), 0);
}

// A changed view redraws its section and labels with the section switch off meanwhile; an erased or a
// restored view its section; the section switch is on afterwards, whatever it was before.
TEST_F(GeologyViewFrame, ReactorRedrawsTheSectionAndLabelsOfAView) {
  AcDbObjectId labelId;
  {
    auto* label = new RvDbGeologyViewLabel(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(5, 15), viewId);
    ASSERT_EQ(rvdbAppendEntityWithID(label, labelId, kRvdbModelSpace), Acad::eOk);
    label->close();
    AcDbObjectPointer<RvDbGeologySectionView> view(viewId, AcDb::kForWrite);
    view->labelSet().append(labelId);
  }
  RvGoDatabaseReactor reactor;
  reactor.attach(&db());
  GoViewFrameModifiedSpy spy;
  spy.watch(sectionId);
  spy.watch(labelId);
  for (int before : {0, 1}) {
    rvgoSetSectionRactorActive(before);
    spy.ids.setLogicalLength(0);
    {
      AcDbObjectPointer<RvDbGeologySectionView> view(viewId, AcDb::kForWrite);
      view->setShowTooltip(before == 0);
    }
    EXPECT_TRUE(spy.ids.contains(sectionId)) << before;
    EXPECT_TRUE(spy.ids.contains(labelId)) << before;
    EXPECT_EQ(rvgoIsSectionRactorActive(), 1) << before;
  }
  for (bool erasing : {true, false}) {
    spy.ids.setLogicalLength(0);
    AcDbObjectPointer<RvDbGeologySectionView> view(viewId, AcDb::kForWrite, true);
    ASSERT_EQ(view->erase(erasing), Acad::eOk);
    view.close();
    EXPECT_TRUE(spy.ids.contains(sectionId)) << erasing;
  }
  spy.unwatch(sectionId);
  spy.unwatch(labelId);
  reactor.detach(&db());
  rvgoSetSectionRactorActive(1);
}

}  // namespace
