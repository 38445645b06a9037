#include "RedSectionDrawSupport.h"

#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvPfObjectsApp.h"
#include "RvStClassRegistration.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "plan/RvRsAlignmentPlan.h"

RVST_DEFINE_MEMBERS(RedFlatView, rvstClass(u"RvDbSectionView", u"REDFLATVIEW", u"RvCorridorTests"))

namespace rvcrdraw {

namespace {

bool redRegisterOnce() {
  static const bool registered = [] {
    rvProfileInitClasses();
    RvDbRedSection::rxInit();
    RedFlatView::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  return registered;
}

}  // namespace

void RedDrawingTest::SetUp() {
  AssemblyDocumentTest::SetUp();
  redRegisterOnce();
  setViewDirection(AcGeVector3d::kZAxis);
  table = new TableKind;
  rvcrRegisterSubassemblyBaseClass(table);
  table->points = {{1, 2.0, 0.5, u"Верх"}, {2, -3.0, -0.5, u"Низ"}, {3, 4.0, -1.0, u"Низ"}};
  table->links = {{1, 1, 2, u"Верх"}, {2, 1, 3, u"Верх"}};
}

void RedDrawingTest::TearDown() {
  setViewDirection(AcGeVector3d::kZAxis);
  AssemblyDocumentTest::TearDown();
}

void RedDrawingTest::setViewDirection(const AcGeVector3d& direction) {
  resbuf view{};
  view.restype = RT3DPOINT;
  view.resval.rpoint[0] = direction.x;
  view.resval.rpoint[1] = direction.y;
  view.resval.rpoint[2] = direction.z;
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &view), RTNORM);
}

void RedDrawingTest::build() {
  auto* alignment = new RvDbAlignment;
  AcGePoint2dArray axis;
  axis.append(AcGePoint2d(50, 0));
  axis.append(AcGePoint2d(50, 200));
  ASSERT_EQ(alignment->plan().append(AcGePolyline2d(axis)), 1);
  alignment->setName(u"Трасса");
  alignmentId = rvcrtest::appendEntity(*db, alignment);
  auto* root = new RvDbSections;
  root->setAlignmentId(alignmentId);
  rootId = rvcrtest::appendEntity(*db, root);
  {
    AcDbObjectPointer<RvDbAlignment> opened(alignmentId, AcDb::kForWrite);
    ASSERT_EQ(opened.openStatus(), Acad::eOk);
    opened->setSectionsId(rootId);
  }
  auto* line = new RvDbSampleLine;
  line->setStation(80.0);
  line->setGeometryWidth(1.5707963267948966, 20.0, 20.0);
  line->setSectionsId(rootId);
  lineId = rvcrtest::appendEntity(*db, line);
  {
    AcDbObjectPointer<RvDbSampleLine> opened(lineId, AcDb::kForWrite);
    ASSERT_EQ(opened.openStatus(), Acad::eOk);
    ASSERT_TRUE(opened->updateReferences());
  }
  auto* profile = new RvDbProfile;
  profile->pviAppend(0.0, profileElevation);
  profile->pviAppend(200.0, profileElevation);
  profileId = rvcrtest::appendEntity(*db, profile);

  assemblyId = addAssembly(u"Конструкция");
  subassemblyId = addSubassembly(assemblyId, u"Табличная", onOffset(0), u"RedTable");

  auto* section = new RvDbRedSection;
  section->setSampleLineId(lineId);
  section->setProfileId(profileId);
  section->setAssemblyId(assemblyId, true);
  sectionId = rvcrtest::appendEntity(*db, section);
  {
    AcDbObjectPointer<RvDbSampleLine> opened(lineId, AcDb::kForWrite);
    ASSERT_EQ(opened.openStatus(), Acad::eOk);
    opened->setRedSectionId(sectionId);
  }
  recalculate();
}

void RedDrawingTest::recalculate() {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  ASSERT_EQ(section.openStatus(), Acad::eOk);
  section->calculate();
}

AcDbObjectId RedDrawingTest::addTableSubassembly(const CString& name, const AcGePoint2d& shift, const ACHAR* kind) {
  const AcDbObjectId id = addSubassembly(assemblyId, name, onOffset(0, shift), kind);
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  EXPECT_EQ(section.openStatus(), Acad::eOk);
  if (section.openStatus() == Acad::eOk) {
    section->reloadTargets();
    section->calculate();
  }
  return id;
}

AcDbObjectId RedDrawingTest::addView(const AcGePoint3d& position, double horizontal, double vertical, double datum,
                                     bool flat) {
  RvDbSectionView* view = flat ? new RedFlatView : new RvDbSectionView;
  view->setPosition(position);
  view->setSampleLineId(lineId);
  view->setOffsetElevation(-20.0, 20.0, datum, datum + 20.0);
  view->setElevationDynamic(false);
  view->setOffsetDynamic(false);
  EXPECT_TRUE(view->setScale(horizontal, vertical));
  const AcDbObjectId id = rvcrtest::appendEntity(*db, view);
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  EXPECT_EQ(line.openStatus(), Acad::eOk);
  if (line.openStatus() == Acad::eOk) line->viewAppend(id);
  return id;
}

RvGiDisplayList RedDrawingTest::drawSection(bool dragging) {
  RvGiDisplayList list;
  RvGiRecordingOptions options;
  options.dragging = dragging;
  options.database = db;
  RvGiRecordingContext context(list, options);
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  EXPECT_EQ(section.openStatus(), Acad::eOk);
  if (section.openStatus() == Acad::eOk) context.draw(section.object());
  return list;
}

}  // namespace rvcrdraw
