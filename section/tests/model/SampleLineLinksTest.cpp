// What hangs on a sample line: the lookups of its cross sections and views, the elevation range its
// sections and design section span, the erasure of its dependants with it, project membership, child
// objects by kind, the views refreshed, and copies of the line.
#include "../SectionTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbSectionView.h"
#include "RvDbSettingsAlignment.h"
#include "RvScExports.h"
#include "dbobjptr.h"

namespace {

using rvsctest::SectionDrawingTest;

// The design-section bounds the test's function answers: none when `found` is false.
struct DesignBound {
  bool found = false;
  AcGePoint2d first, second;
};
DesignBound gDesignBound;

int designBoundForTest(const AcDbObjectId&, AcGePoint2d& first, AcGePoint2d& second) {
  if (!gDesignBound.found) return 0;
  first = gDesignBound.first;
  second = gDesignBound.second;
  return 1;
}

class SampleLineLinks : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    alignmentId = rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
    lineId = rvsctest::addLine(db, rootId, 50.0, 1.5707963267948966, 10.0, 20.0);
  }
  void TearDown() override {
    rvscSetRedSectionBoundFunc(nullptr);
    gDesignBound = {};
    SectionDrawingTest::TearDown();
  }
  // A section listed in the line; with an elevation range, two points at it.
  AcDbObjectId addSection(const CString& name, const AcDbObjectId& source = AcDbObjectId::kNull, int number = -1,
                          bool dynamic = false, double low = -1e20, double high = -1e20) {
    auto* section = new RvDbCrossSection;
    section->setName(name);
    section->setSourceId(source);
    section->setSectionNumber(number);
    section->setIsDinamicMode(dynamic);
    section->setSampleLineId(lineId);
    if (low != -1e20) {
      section->pointAppend(-5.0, low);
      section->pointAppend(5.0, high);
    }
    const AcDbObjectId id = rvsctest::appendEntity(db, section);
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    line->sectionAppend(id);
    return id;
  }
  AcDbObjectId addView(const CString& name) { return rvsctest::addView(db, lineId, name); }
  // A styled entity that is neither section nor view.
  AcDbObjectId addPlain() { return rvsctest::appendEntity(db, new RvScTestGroup); }
  void boundaries(bool view, bool& found, double& bottom, double& top) {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    double left = 0.0, right = 0.0;
    found = view ? line->getSectionBoundariesView(left, right, bottom, top)
                 : line->getSectionBoundaries(left, right, bottom, top);
  }
  AcDbObjectId alignmentId, rootId, lineId;
};

TEST_F(SampleLineLinks, CrossSectionLookups) {
  const AcDbObjectId source = rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface, rootId);
  const AcDbObjectId unnamed = addSection(u"");
  const AcDbObjectId ground = addSection(u"Земля", source, 3, true);
  const AcDbObjectId hand = addSection(u"Вручную", AcDbObjectId::kNull, 4);
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  EXPECT_TRUE(line->sectionAtName(u"").isNull());
  EXPECT_FALSE(line->sectionIsNameExist(u""));
  EXPECT_EQ(line->sectionAtName(u"ЗЕМЛЯ"), ground);
  EXPECT_EQ(line->sectionNextName(u"земля"), u"земля (1)");
  EXPECT_TRUE(line->sectionAtSource(AcDbObjectId::kNull).isNull());
  EXPECT_EQ(line->sectionAtSource(source), ground);
  EXPECT_EQ(line->sectionAtNumber(4), hand);
  EXPECT_EQ(line->sectionAt(0), unnamed);
  EXPECT_TRUE(line->sectionAt(3).isNull());
  RvDbCrossSection* opened = line->section(u"вручную", AcDb::kForRead);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->objectId(), hand);
  opened->close();
  AcArray<CString> names;
  line->sectionGetNameArray(names, false, true);
  EXPECT_EQ(names, (AcArray<CString>{u"", u"Вручную", u"Земля"}));
  line->sectionGetNameArray(names, true, false);
  EXPECT_EQ(names, (AcArray<CString>{u"", u"Вручную"}));
  AcDbObjectIdArray ids;
  line->sectionGetObjectIdArray(ids, true);
  EXPECT_EQ(ids, (AcDbObjectIdArray{unnamed, hand, ground}));
}

TEST_F(SampleLineLinks, SectionsAndViewsTakeDuplicatesMaterialSectionsDoNot) {
  const AcDbObjectId view = addView(u"Окно");
  const AcDbObjectId material = addPlain();
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  EXPECT_TRUE(line->viewAppend(view));
  EXPECT_EQ(line->viewCount(), 2);
  EXPECT_TRUE(line->sectionAppend(material));
  EXPECT_TRUE(line->sectionAppend(material));
  EXPECT_EQ(line->sectionCount(), 2);
  line->volumeSectionAppend(material);
  line->volumeSectionAppend(material);
  EXPECT_EQ(line->volumeSectionCount(), 1);
  line->volumeSectionRemoveAt(5);
  EXPECT_EQ(line->volumeSectionCount(), 1);
  EXPECT_TRUE(line->viewIsNameExist(u"окно"));
  EXPECT_EQ(line->viewNextName(u"ОКНО"), u"ОКНО (1)");
  line->sectionRemoveAt(9);
  line->sectionRemove(material);
  EXPECT_EQ(line->sectionCount(), 1);
}

// No section and no design section: 0 to 20 and false, the view's range too. The design section's range
// 12..37 gives the view 5..45, -3..7 gives -10..15; a section widens the design section's range.
TEST_F(SampleLineLinks, SectionBoundariesAndTheirViewRange) {
  bool found = true;
  double bottom = 0.0, top = 0.0;
  boundaries(false, found, bottom, top);
  EXPECT_FALSE(found);
  EXPECT_EQ(bottom, 0.0);
  EXPECT_EQ(top, 20.0);
  boundaries(true, found, bottom, top);
  EXPECT_FALSE(found);
  EXPECT_EQ(bottom, 0.0);
  EXPECT_EQ(top, 20.0);

  rvscSetRedSectionBoundFunc(designBoundForTest);
  const struct {
    double low, high, viewBottom, viewTop;
  } cases[] = {{12, 37, 5, 45}, {-3, 7, -10, 15}, {10, 10, 5, 20}, {-12, -3, -20, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.low << " " << c.high);
    // The corners in either order: the elevations are taken as the lower and the higher.
    gDesignBound = {true, AcGePoint2d(-5, c.high), AcGePoint2d(5, c.low)};
    boundaries(false, found, bottom, top);
    EXPECT_TRUE(found);
    EXPECT_EQ(bottom, c.low);
    EXPECT_EQ(top, c.high);
    boundaries(true, found, bottom, top);
    EXPECT_TRUE(found);
    EXPECT_EQ(bottom, c.viewBottom);
    EXPECT_EQ(top, c.viewTop);
  }
  gDesignBound = {true, AcGePoint2d(-5, 12), AcGePoint2d(5, 37)};
  addSection(u"Низ", AcDbObjectId::kNull, -1, false, 2.0, 8.0);
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  double left = 0.0, right = 0.0;
  ASSERT_TRUE(line->getSectionBoundaries(left, right, bottom, top));
  EXPECT_EQ(bottom, 2.0);
  EXPECT_EQ(top, 37.0);
  // The line's own offsets: a section spans them.
  EXPECT_EQ(left, -10.0);
  EXPECT_EQ(right, 20.0);
}

// Erased directly, the line leaves its root and every group and erases what hangs on it; unerased, it
// is listed again at the end and the groups recompute their members.
TEST_F(SampleLineLinks, ADirectEraseLeavesTheRootAndTheGroupsAndTakesTheDependants) {
  const AcDbObjectId other = rvsctest::addLine(db, rootId, 80.0);
  const AcDbObjectId group = rvsctest::addGroup(db, u"Г", rootId);
  {
    AcDbObjectPointer<RvScTestGroup> opened(group, AcDb::kForWrite);
    opened->lines = {lineId, other};
  }
  const AcDbObjectId section = addSection(u"С");
  const AcDbObjectId view = addView(u"О");
  const AcDbObjectId design = addPlain(), material = addPlain();
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    line->setRedSectionId(design);
    line->volumeSectionAppend(material);
  }
  rvscSetViewRactorActive(false);
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    ASSERT_EQ(line->erase(), Acad::eOk);
  }
  EXPECT_FALSE(rvscIsViewRactorActive());
  rvscSetViewRactorActive(true);
  EXPECT_TRUE(rvscIsSectionRactorActive());
  for (const AcDbObjectId& id : {section, view, design, material}) EXPECT_TRUE(rvsctest::isErased(id));
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
    EXPECT_EQ(root->lineCount(), 1);
    AcDbObjectPointer<RvScTestGroup> opened(group, AcDb::kForRead);
    EXPECT_EQ(opened->lines, (AcDbObjectIdArray{other}));
  }
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite, true);
    ASSERT_EQ(line->erase(false), Acad::eOk);
  }
  for (const AcDbObjectId& id : {section, view, design, material}) EXPECT_FALSE(rvsctest::isErased(id));
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
  EXPECT_EQ(root->lineAt(1), lineId);
  AcDbObjectPointer<RvScTestGroup> opened(group, AcDb::kForRead);
  EXPECT_EQ(opened->updates, 1);
  EXPECT_EQ(opened->lines, (AcDbObjectIdArray{other, lineId}));
}

// Erased with its alignment, the line leaves the root's lists alone and keeps its material sections.
TEST_F(SampleLineLinks, AnEraseThroughTheRootKeepsTheListsAndTheMaterialSections) {
  const AcDbObjectId section = addSection(u"С");
  const AcDbObjectId material = addPlain();
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    line->volumeSectionAppend(material);
  }
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
    ASSERT_EQ(alignment->erase(), Acad::eOk);
  }
  EXPECT_TRUE(rvsctest::isErased(lineId));
  EXPECT_TRUE(rvsctest::isErased(section));
  EXPECT_FALSE(rvsctest::isErased(material));
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead, true);
  EXPECT_EQ(root->lineAt(0), lineId);
}

// A view on a locked layer refuses the line's erasure with the on-locked-layer status; the line keeps its
// place in its style's list of users.
TEST_F(SampleLineLinks, AViewOnALockedLayerRefusesTheErase) {
  const AcDbObjectId view = addView(u"О");
  const AcDbObjectId layer = rvsctest::lockedLayer(db, u"Заперт");
  {
    AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
    ASSERT_EQ(opened->setLayer(layer), Acad::eOk);
  }
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  EXPECT_TRUE(line->isChildObjectsOnLockedLayer());
  EXPECT_EQ(line->erase(), Acad::eOnLockedLayer);
  EXPECT_FALSE(line->isErased());
  EXPECT_FALSE(rvsctest::isErased(view));
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
  EXPECT_EQ(root->lineCount(), 1);
}

TEST_F(SampleLineLinks, ChildObjectsByKind) {
  const AcDbObjectId section = addSection(u"С");
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  // Labels are appended to the list given: without views it stays as it was.
  AcDbObjectIdArray ids{section};
  EXPECT_TRUE(line->getChildObjects(RvAg::kObjectSectionViewLabel, ids));
  EXPECT_EQ(ids, (AcDbObjectIdArray{section}));
  ids.removeAll();
  EXPECT_FALSE(line->getChildObjects(RvAg::kObjectSectionViewLabel, ids));
  EXPECT_TRUE(line->getChildObjects(RvAg::kObjectCrossSection, ids));
  EXPECT_EQ(ids, (AcDbObjectIdArray{section}));
  EXPECT_FALSE(line->getChildObjects(RvAg::kObjectSectionView, ids));
  ids.append(section);
  EXPECT_FALSE(line->getChildObjects(RvAg::kObjectProfile, ids));
  EXPECT_TRUE(ids.isEmpty());
  line.close();
  const AcDbObjectId view = addView(u"О");
  const AcDbObjectId label = addPlain();
  {
    AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
    opened->labelSet().append(label);
  }
  AcDbObjectPointer<RvDbSampleLine> again(lineId, AcDb::kForRead);
  EXPECT_TRUE(again->getChildObjects(RvAg::kObjectSectionViewLabel, ids));
  EXPECT_EQ(ids, (AcDbObjectIdArray{label}));
}

// Dynamic offsets follow the line, dynamic elevations are recomputed (0 to 20 without sections);
// graphics only does neither.
TEST_F(SampleLineLinks, ViewsAreRefreshedFromTheLine) {
  const AcDbObjectId view = addView(u"О");
  {
    AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
    opened->setOffsetDynamic(true);
    opened->setElevationDynamic(true);
    ASSERT_TRUE(opened->setElevationRange(50.0, 60.0));
  }
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    line->updateAllView(true);
  }
  {
    AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForRead);
    EXPECT_EQ(opened->datumElevation(), 50.0);
    EXPECT_EQ(opened->leftOffset(), -30.0);
  }
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    line->updateAllView(false);
  }
  AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForRead);
  EXPECT_EQ(opened->datumElevation(), 0.0);
  EXPECT_EQ(opened->maximumElevation(), 20.0);
  EXPECT_DOUBLE_EQ(opened->leftOffset(), -10.0);
  EXPECT_DOUBLE_EQ(opened->rightOffset(), 20.0);
}

TEST_F(SampleLineLinks, ProjectMembershipIsPassedToSectionsAndViews) {
  const AcDbObjectId section = addSection(u"С");
  const AcDbObjectId view = addView(u"О");
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    line->setErasedFromProject(true, true);
  }
  for (const AcDbObjectId& id : {lineId, section, view}) {
    AcDbObjectPointer<RvDbStyleEntity> entity(id, AcDb::kForRead);
    EXPECT_TRUE(entity->isErasedFromProject());
  }
}

// A copy takes every field, owns copies of the sample points and projections, and names the same
// dependants.
TEST_F(SampleLineLinks, ACopyTakesEveryFieldAndOwnsItsRecords) {
  const AcDbObjectId section = addSection(u"С");
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  line->setName(u"ПК 0+50");
  line->setIsDynamicName(true);
  line->setNameContent(u"ПК <[Пикет линии сечения]>");
  line->setSampleLineNumber(5);
  RvRsSamplePoint* point = line->samplePointAppend(3.0, 1.5);
  point->setName(u"Т");
  auto* projection = new RvRsProjectionSection;
  projection->setName(u"Труба");
  projection->appendPoint(AcGePoint2d(1, 2));
  line->projectionSet().append(projection);
  std::unique_ptr<RvDbSampleLine> copy(static_cast<RvDbSampleLine*>(line->clone()));
  ASSERT_NE(copy, nullptr);
  // The recomputation after the sample point gave the line the name of its template.
  EXPECT_EQ(line->name(), u"ПК 0+50.00");
  EXPECT_EQ(copy->name(), line->name());
  EXPECT_EQ(copy->nameContent(), line->nameContent());
  EXPECT_TRUE(copy->isDynamicName());
  EXPECT_EQ(copy->sampleLineNumber(), 5);
  EXPECT_EQ(copy->station(), 50.0);
  EXPECT_EQ(copy->sectionsId(), rootId);
  EXPECT_EQ(copy->sectionAt(0), section);
  EXPECT_EQ(copy->leftWidth(), -10.0);
  EXPECT_EQ(copy->lastNumber(), 2);
  ASSERT_EQ(copy->countSamplePoint(), 1);
  EXPECT_NE(copy->samplePointAt(0), point);
  EXPECT_EQ(copy->samplePointAt(0)->ownerDbObject(), copy.get());
  EXPECT_EQ(copy->samplePointAt(0)->name(), u"Т");
  ASSERT_EQ(copy->projectionSet().count(), 1);
  EXPECT_EQ(copy->projectionSet().at(0)->ownerDbObject(), copy.get());
  EXPECT_EQ(copy->projectionSet().at(0)->pointCount(), 1);
  AcGePoint2dArray vertices, copied;
  line->getSampleLineForSection(vertices);
  copy->getSampleLineForSection(copied);
  EXPECT_EQ(copied, vertices);
  AcGePoint3d start;
  ASSERT_EQ(copy->getStartPoint(start), Acad::eOk);
  EXPECT_EQ(AcGePoint2d(start.x, start.y), vertices[0]);
  EXPECT_EQ(copy->copyFrom(line.object()), Acad::eOk);
}

}  // namespace
