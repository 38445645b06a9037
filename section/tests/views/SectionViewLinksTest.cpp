// A section view among the objects that point to it: registered in its sample line, its group and an
// override record of each section of the line; taken out of them when erased directly and put back
// when unerased, left there when the line erases it, its labels erased and unerased with it in every
// case; refused on a locked line layer. The label list's own erase of a label. The values of view name
// templates, read from the sample line of the view they are bound to.
#include <gtest/gtest.h>

#include <optional>

#include "RvDbLabel.h"
#include "RvDbSampleLine.h"
#include "RvScExports.h"
#include "RvStFeatureData.h"
#include "RvStFeatureDataProvider.h"
#include "RvStLayoutBinding.h"
#include "SectionViewTestSupport.h"
#include "afxdisp.h"
#include "dbobjptr.h"
#include "rvstContent.h"

namespace {

class SectionViewLinks : public rvscviewtest::ViewDrawingTest {
protected:
  void SetUp() override {
    ViewDrawingTest::SetUp();
    groundSection = addSection({AcGePoint2d(-10, 101), AcGePoint2d(20, 103)});
    designSection = addSection({AcGePoint2d(-5, 102), AcGePoint2d(5, 102.5)}, true);
    groupId = rvsctest::appendEntity(db, new RvScTestViewGroup);
  }
  void TearDown() override {
    rvscSetLineRactorActive(true);
    rvscSetSectionRactorActive(true);
    ViewDrawingTest::TearDown();
  }
  // A view in the group with a label of its own.
  AcDbObjectId addGroupedView() {
    const AcDbObjectId view = addView();
    {
      AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
      opened->setSectionViewGroupId(groupId);
    }
    AcDbObjectPointer<RvScTestViewGroup> group(groupId, AcDb::kForWrite);
    group->viewAppend(view);
    return view;
  }
  AcDbObjectId addLabel(const AcDbObjectId& view, const AcDbObjectId& labelled) {
    // A label in the branch's stand-in style of offset-elevation labels (a label goes with its style's list).
    const AcDbObjectId style = branch.standards[RvSc::kStyleViewLabelOffsetElevation];
    const AcDbObjectId label = rvsctest::appendEntity(db, new RvDbLabel(style, labelled));
    AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
    opened->labelSet().append(label);
    return label;
  }
  bool lineLists(const AcDbObjectId& view) {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead, true);
    AcDbObjectIdArray views;
    line->viewGetObjectIdArray(views, false);
    return views.contains(view);
  }
  bool sectionHasOverride(const AcDbObjectId& section, const AcDbObjectId& view) {
    AcDbObjectPointer<RvDbCrossSection> opened(section, AcDb::kForRead, true);
    return opened->isOverrideContains(view);
  }
  bool groupLists(const AcDbObjectId& view) {
    AcDbObjectPointer<RvScTestViewGroup> group(groupId, AcDb::kForRead, true);
    return group->views.contains(view);
  }
  AcDbObjectId groundSection, designSection, groupId;
};

TEST_F(SectionViewLinks, UpdateReferencesMakesTheViewKnownEverywhere) {
  const AcDbObjectId view = addView();
  EXPECT_TRUE(lineLists(view));
  EXPECT_TRUE(sectionHasOverride(groundSection, view));
  EXPECT_TRUE(sectionHasOverride(designSection, view));
  // The switches it turned off around its own writes have their former values again.
  EXPECT_TRUE(rvscIsLineRactorActive());
  EXPECT_TRUE(rvscIsSectionRactorActive());
  // A line and a group given open are used as they are.
  AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  AcDbObjectPointer<RvScTestViewGroup> group(groupId, AcDb::kForWrite);
  EXPECT_TRUE(opened->updateReferences(line.object(), group.object()));
  EXPECT_EQ(group->views, (AcDbObjectIdArray{view}));
  EXPECT_EQ(line->viewCount(), 2);
  line.close();
  group.close();
  // Without a line that opens the view cannot be made known.
  opened->setSampleLineId(AcDbObjectId::kNull);
  EXPECT_FALSE(opened->updateReferences());
}

// Erased directly the view leaves the line, its sections and its group, with the switches as they
// were; unerased it comes back to all of them. Its label goes and comes back with it.
TEST_F(SectionViewLinks, AnEraseDetachesAndAnUneraseAttachesAgain) {
  const AcDbObjectId view = addGroupedView();
  const AcDbObjectId label = addLabel(view, view);
  rvscSetLineRactorActive(false);
  {
    AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
    ASSERT_EQ(opened->erase(), Acad::eOk);
  }
  EXPECT_FALSE(rvscIsLineRactorActive());
  EXPECT_TRUE(rvscIsSectionRactorActive());
  EXPECT_FALSE(lineLists(view));
  EXPECT_FALSE(sectionHasOverride(groundSection, view));
  EXPECT_FALSE(sectionHasOverride(designSection, view));
  EXPECT_FALSE(groupLists(view));
  EXPECT_TRUE(rvsctest::isErased(label));
  {
    AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite, true);
    ASSERT_EQ(opened->erase(false), Acad::eOk);
    // The label stays in the list while it is away.
    EXPECT_EQ(opened->labelSet().count(), 1);
  }
  EXPECT_TRUE(lineLists(view));
  EXPECT_TRUE(sectionHasOverride(groundSection, view));
  EXPECT_TRUE(sectionHasOverride(designSection, view));
  EXPECT_TRUE(groupLists(view));
  EXPECT_FALSE(rvsctest::isErased(label));
}

// Erased by its line, the view leaves the line's and the sections' lists to the line, but its labels
// still go; a label that names another view as its object is that view's and stays.
TEST_F(SectionViewLinks, AnEraseThroughTheLineKeepsTheListsButErasesTheLabels) {
  const AcDbObjectId view = addView();
  const AcDbObjectId other = addView();
  const AcDbObjectId own = addLabel(view, view);
  const AcDbObjectId borrowed = addLabel(view, other);
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    ASSERT_EQ(line->erase(), Acad::eOk);
  }
  EXPECT_TRUE(rvsctest::isErased(view));
  EXPECT_TRUE(lineLists(view));
  EXPECT_TRUE(sectionHasOverride(groundSection, view));
  EXPECT_TRUE(rvsctest::isErased(own));
  EXPECT_FALSE(rvsctest::isErased(borrowed));
  AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForRead, true);
  EXPECT_EQ(opened->labelSet().count(), 2);
}

// A sample line on a locked layer: the view is not erased and nothing changes.
TEST_F(SectionViewLinks, ALockedLineLayerRefusesTheErase) {
  const AcDbObjectId view = addView();
  const AcDbObjectId label = addLabel(view, view);
  const AcDbObjectId layer = rvsctest::lockedLayer(db, u"Линии", false);
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    ASSERT_EQ(line->setLayer(layer), Acad::eOk);
  }
  {
    AcDbObjectPointer<AcDbLayerTableRecord> record(layer, AcDb::kForWrite);
    record->setIsLocked(true);
  }
  AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
  EXPECT_EQ(opened->erase(), Acad::eOnLockedLayer);
  EXPECT_EQ(static_cast<int>(Acad::eOnLockedLayer), 87);
  EXPECT_FALSE(opened->isErased());
  opened.close();
  EXPECT_TRUE(lineLists(view));
  EXPECT_TRUE(sectionHasOverride(groundSection, view));
  EXPECT_FALSE(rvsctest::isErased(label));
}

// The label list erases a label it removes by index, refuses an index outside it, and empties itself
// without erasing any label.
TEST_F(SectionViewLinks, TheLabelListErasesWhatItRemovesByIndex) {
  const AcDbObjectId view = addView();
  const AcDbObjectId first = addLabel(view, view);
  const AcDbObjectId second = addLabel(view, view);
  AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
  RvRsSectionViewLabelSet& labels = opened->labelSet();
  EXPECT_FALSE(labels.removeAt(2));
  EXPECT_FALSE(labels.removeAt(-1));
  EXPECT_EQ(labels.count(), 2);
  EXPECT_TRUE(labels.removeAt(0));
  EXPECT_TRUE(rvsctest::isErased(first));
  EXPECT_EQ(labels.getLabelsArray(), (AcDbObjectIdArray{second}));
  labels.removeAll();
  EXPECT_EQ(labels.count(), 0);
  EXPECT_FALSE(rvsctest::isErased(second));
  labels.append(second);
  labels.append(second);
  labels.remove(second);
  EXPECT_EQ(labels.count(), 1);
  EXPECT_EQ(labels.at(5), AcDbObjectId::kNull);
}

// A caller outside the module connects the data through the view, fills the view with its line, binds the
// view's context and composes: the values come from that line, and none once cleared or unbound.
TEST_F(SectionViewLinks, ViewNameDataConnectedThroughTheViewComposesItsLine) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  RvDbSectionView view;
  RvStFeatureData names;
  view.connectToViewNameData(names);
  view.fillLayoutData(line.object());
  const RvStFeatureDataProvider provider(names);
  {
    const RvStLayoutBinding bound(names, view.layout_data);
    EXPECT_EQ(rvstContentToDisplay(u"<[Название трассы]>: <[Название линии сечения]>", &provider),
              CString(u"Трасса: ПК 0+40"));
    view.clearLayoutData();
    EXPECT_EQ(rvstContentToDisplay(u"<[Название трассы]>: <[Название линии сечения]>", &provider), CString(u": "));
    view.fillLayoutData(line.object());
  }
  EXPECT_EQ(rvstContentToDisplay(u"<[Название трассы]>: <[Название линии сечения]>", &provider), CString(u": "));
}

// Two views name their own sample lines: the values of a view name template read the line of the view
// they are bound to, and none once it is cleared or without a view.
TEST_F(SectionViewLinks, ViewNameValuesReadTheLineOfTheirView) {
  const AcDbObjectId otherLineId = rvsctest::addLine(db, rootId, 80.0, 1.5707963267948966, 10.0, 20.0, u"ПК 0+80");
  AcDbObjectPointer<RvDbSampleLine> first(lineId, AcDb::kForRead), second(otherLineId, AcDb::kForRead);
  ASSERT_EQ(first.openStatus(), Acad::eOk);
  ASSERT_EQ(second.openStatus(), Acad::eOk);
  RvDbSectionView a, b;
  a.fillLayoutData(first.object());
  b.fillLayoutData(second.object());
  RvStFeatureData aNames, bNames, unbound;
  RvDbSectionView::connectToViewNameData(aNames, &a.layout_data);
  RvDbSectionView::connectToViewNameData(bNames, &b.layout_data);
  RvDbSectionView::connectToViewNameData(unbound, nullptr);
  EXPECT_EQ(aNames.valueCount(), 3);
  const auto text = [](const RvStFeatureData& data, const CString& name) -> std::optional<CString> {
    COleVariant value;
    if (data.getValue(name, value, nullptr) == 0) return std::nullopt;
    return CString(value.bstrVal);
  };
  EXPECT_EQ(text(aNames, u"Название линии сечения"), CString(u"ПК 0+40"));
  EXPECT_EQ(text(bNames, u"Название линии сечения"), CString(u"ПК 0+80"));
  EXPECT_EQ(text(bNames, u"Название трассы"), CString(u"Трасса"));
  EXPECT_EQ(text(aNames, u"Нет такого"), std::nullopt);
  EXPECT_EQ(text(unbound, u"Название линии сечения"), std::nullopt);
  a.clearLayoutData();
  EXPECT_EQ(text(aNames, u"Название линии сечения"), std::nullopt);
  EXPECT_EQ(text(bNames, u"Название линии сечения"), CString(u"ПК 0+80"));
}

}  // namespace
