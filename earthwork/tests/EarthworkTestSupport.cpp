#include "EarthworkTestSupport.h"

#include <tuple>
#include <vector>

#include "../fuzz/EarthworkFuzzRecords.h"
#include "RvDbAlignment.h"
#include "RvDbAssembly.h"
#include "RvDbCrossSection.h"
#include "RvDbCrossSectionSource.h"
#include "RvDbRedSection.h"
#include "RvDbSampleGroup.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvDbSubassembly.h"
#include "RvStDrawingStorage.h"
#include "RvVlObjectsApp.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "gepoly2d.h"
#include "plan/RvRsAlignmentPlan.h"
#include "rvcrExports.h"
#include "dbapserv.h"

namespace rvvltest {

void registerClasses() { rvvlfuzz::registerClassesOnce(); }

RvDbVolumeMaterialSection::Shape closedShape(std::initializer_list<AcGePoint2d> points) {
  RvDbVolumeMaterialSection::Shape shape;
  for (const AcGePoint2d& p : points) shape.append(p);
  if (!shape.isEmpty()) shape.append(shape.first());
  return shape;
}

void EarthworkDocumentTest::SetUp() {
  mPrevious = acDocManager->curDocument();
  mPreviousDb = acdbHostApplicationServices()->workingDatabase();
  ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
  ASSERT_EQ(acDocManager->setCurDocument(document), Acad::eOk);
  db = document->database();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  rvstCheckDrawingStorage(db);
}

void EarthworkDocumentTest::TearDown() {
  acdbHostApplicationServices()->setWorkingDatabase(mPreviousDb);
  if (document != nullptr) acDocManager->closeDocument(document);
  if (mPrevious != nullptr) acDocManager->setCurDocument(mPrevious);
}

AcDbObjectId appendEntity(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbObjectId id;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete entity;
    return id;
  }
  if (space->appendAcDbEntity(id, entity) == Acad::eOk) {
    entity->close();
  } else {
    delete entity;
  }
  space->close();
  return id;
}

bool isErased(const AcDbObjectId& id) {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) return false;
  const bool erased = object->isErased();
  object->close();
  return erased;
}

AcDbObjectId saveAndReopen(AcDbDatabase& db, AcDbDatabase& back, const AcDbObjectId& id) {
  std::vector<Adesk::UInt8> file;
  if (db.writeToBuffer(file) != Acad::eOk || back.readFromBuffer(file.data(), file.size()) != Acad::eOk)
    return AcDbObjectId::kNull;
  return sameIn(back, id);
}

AcDbObjectId sameIn(AcDbDatabase& back, const AcDbObjectId& id) {
  AcDbObjectId backId;
  if (back.getAcDbObjectId(backId, false, id.handle()) != Acad::eOk) return AcDbObjectId::kNull;
  return backId;
}

EarthworkRoad appendStraightRoad(AcDbDatabase& db, const AcGePoint2d& start, const AcGePoint2d& end) {
  EarthworkRoad road;
  RvRsAlignmentPlan plan;
  AcGePoint2dArray ends;
  ends.append(start);
  ends.append(end);
  EXPECT_EQ(plan.append(AcGePolyline2d(ends)), 1);
  auto* alignment = new RvDbAlignment;
  alignment->plan() = plan;
  alignment->setName(u"Трасса");
  road.alignmentId = appendEntity(db, alignment);
  auto* root = new RvDbSections;
  root->setAlignmentId(road.alignmentId);
  road.rootId = appendEntity(db, root);
  {
    AcDbObjectPointer<RvDbAlignment> opened(road.alignmentId, AcDb::kForWrite);
    EXPECT_EQ(opened.openStatus(), Acad::eOk);
    if (opened.openStatus() == Acad::eOk) opened->setSectionsId(road.rootId);
  }
  auto* group = new RvDbSampleGroup;
  group->setSectionsId(road.rootId);
  group->setName(u"Группа");
  road.groupId = appendEntity(db, group);
  return road;
}

AcDbObjectId appendSampleLine(AcDbDatabase& db, const EarthworkRoad& road, double station, double halfWidth) {
  constexpr double kSquare = 1.5707963267948966;
  auto* line = new RvDbSampleLine;
  line->setStation(station);
  line->setGeometryWidth(kSquare, halfWidth, halfWidth);
  line->setSectionsId(road.rootId);
  const AcDbObjectId id = appendEntity(db, line);
  {
    AcDbObjectPointer<RvDbSampleLine> opened(id, AcDb::kForWrite);
    EXPECT_EQ(opened.openStatus(), Acad::eOk);
    if (opened.openStatus() == Acad::eOk) { EXPECT_TRUE(opened->updateReferences()); }
  }
  AcDbObjectPointer<RvDbSampleGroup> group(road.groupId, AcDb::kForWrite);
  if (group.openStatus() == Acad::eOk) group->lineAppend(id);
  return id;
}

void registerDesignSectionClasses() {
  RvDbSubassembly::rxInit();
  RvDbAssembly::rxInit();
  RvDbRedSection::rxInit();
  acrxBuildClassHierarchy();
}

AcDbObjectId appendAssemblyOf(AcDbDatabase& db, const CString& kindName) {
  const AcDbObjectId assemblyId = appendEntity(db, new RvDbAssembly);
  auto* sub = new RvDbSubassembly;
  sub->setIdAssembly(assemblyId);
  sub->setSubassemblyBaseClassName(kindName);
  const AcDbObjectId subId = appendEntity(db, sub);
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
  EXPECT_EQ(assembly.openStatus(), Acad::eOk);
  if (assembly.openStatus() == Acad::eOk) { EXPECT_TRUE(assembly->addSubassemblyId(subId)); }
  return assemblyId;
}

AcDbObjectId appendDesignSection(AcDbDatabase& db, const AcDbObjectId& lineId, const AcDbObjectId& profileId,
                                 const AcDbObjectId& assemblyId) {
  auto* section = new RvDbRedSection;
  section->setSampleLineId(lineId);
  section->setProfileId(profileId);
  section->setAssemblyId(assemblyId, false);
  const AcDbObjectId sectionId = appendEntity(db, section);
  {
    AcDbObjectPointer<RvDbRedSection> opened(sectionId, AcDb::kForWrite);
    EXPECT_EQ(opened.openStatus(), Acad::eOk);
    if (opened.openStatus() == Acad::eOk) opened->calculate();
  }
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  EXPECT_EQ(line.openStatus(), Acad::eOk);
  if (line.openStatus() == Acad::eOk) line->setRedSectionId(sectionId);
  return sectionId;
}

void EarthworkLineTest::SetUp() {
  EarthworkDocumentTest::SetUp();
  rvcrStyleManager()->createDatabase(db);
  ASSERT_NE(rvvlObjectsApp(), nullptr);
  rvvlObjectsApp()->OnkLoadDwgMsg();
  road = appendStraightRoad(*db, AcGePoint2d(0, 0), AcGePoint2d(200, 0));
  alignmentId = road.alignmentId;
  rootId = road.rootId;
  groupId = road.groupId;
  for (const auto& [name, kind, id] : {std::tuple{u"Земля", RvSc::kSourceReliefSurface, &groundId},
                                       std::tuple{u"Проект", RvSc::kSourceDesignSection, &designId}}) {
    auto* source = new RvDbCrossSectionSource;
    source->setSourceType(kind);
    source->setSectionsId(rootId);
    source->setName(name);
    *id = appendEntity(*db, source);
    AcDbObjectPointer<RvDbSections> opened(rootId, AcDb::kForWrite);
    if (opened.openStatus() == Acad::eOk) opened->sourceAppend(*id);
  }
  lineId = addLine(40.0);
  groundSectionId = addSection(groundId, lineId, {{-10, 101}, {10, 99}});
  designSectionId = addSection(designId, lineId, {{-10, 100}, {10, 100}});
}

void EarthworkLineTest::TearDown() {
  rvcrSetCorridorGetSurfaceSectionFunc(nullptr);
  if (rvvlObjectsApp() != nullptr) rvvlObjectsApp()->OnkUnloadDwgMsg();
  EarthworkDocumentTest::TearDown();
}

AcDbObjectId EarthworkLineTest::addLine(double station) { return appendSampleLine(*db, road, station, 10.0); }

AcDbObjectId EarthworkLineTest::addSection(const AcDbObjectId& sourceId, const AcDbObjectId& line,
                                           std::initializer_list<AcGePoint2d> points) {
  RvDbCrossSection* section = nullptr;
  {
    AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForRead);
    section = new RvDbCrossSection(source.openStatus() == Acad::eOk ? source.object() : nullptr, line, db->layerZero());
  }
  for (const AcGePoint2d& point : points) section->pointAppend(point);
  const AcDbObjectId id = appendEntity(*db, section);
  AcDbObjectPointer<RvDbCrossSection> opened(id, AcDb::kForWrite);
  EXPECT_EQ(opened.openStatus(), Acad::eOk);
  if (opened.openStatus() == Acad::eOk) { EXPECT_TRUE(opened->updateReferences()); }
  return id;
}

AcDbObjectIdArray EarthworkLineTest::sectionsOfLine(const AcDbObjectId& line) const {
  AcDbObjectIdArray ids;
  AcDbObjectPointer<RvDbSampleLine> opened(line, AcDb::kForRead);
  if (opened.openStatus() != Acad::eOk) return ids;
  for (int i = 0; i < opened->volumeSectionCount(); ++i) ids.append(opened->volumeSectionAt(i));
  return ids;
}

AcDbObjectId EarthworkLineTest::addComputation(RvVl::CriteriaType type, double cut, double slope, double additional) {
  auto* set = new RvDbVolumeMaterialSet;
  set->setName(u"Насыпь");
  RvRsVolumeMaterial* material = set->materialAppend(u"Грунт");
  material->setType(type);
  material->setCoeffCut(cut);
  material->setCoeffSlope(slope);
  material->setCoeffAdditionalSlope(additional);
  RvRsVolumeMaterialCriteria* criteria = material->addCriteria(u"Сечения");
  criteria->addData({u"Земля", RvRsVolumeMaterialCriteria::kDataCrossSection, 0});
  criteria->addData({u"Проект", RvRsVolumeMaterialCriteria::kDataCrossSection, 1});
  auto* object = new RvDbVolumeComputeMaterials;
  object->setName(u"Объемы");
  object->setAlignmentId(alignmentId);
  object->materialSetAppend(set);
  const AcDbObjectId id = rvvlObjectManager()->rvdbAppendComputeMaterial(object, groupId, db);
  EXPECT_FALSE(id.isNull());
  if (id.isNull()) delete object;
  return id;
}

}  // namespace rvvltest
