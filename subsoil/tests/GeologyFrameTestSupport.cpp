#include "GeologyFrameTestSupport.h"

#include "RvDbAlignment.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySection.h"
#include "RvDbProfile.h"
#include "RvDbTreeNode.h"
#include "RvGoObjectManager.h"
#include "RvGoStyleManager.h"
#include "RvRsGeologySectionRecords.h"
#include "RvStDrawingStorage.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "plan/RvRsAlignmentPlan.h"
#include "rvdbEntities.h"
#include "rvstTree.h"

namespace goframetest {

namespace {

template <class Entity>
AcDbObjectId appendEntity(Entity* entity) {
  AcDbObjectId id;
  if (rvdbAppendEntityWithID(entity, id, kRvdbModelSpace) != Acad::eOk) {
    delete entity;
    return AcDbObjectId::kNull;
  }
  entity->close();
  return id;
}

}  // namespace

AlignmentWithProfile addAlignment(AcDbDatabase& db) {
  AlignmentWithProfile made;
  RvRsAlignmentPlan plan;
  AcGePoint2dArray points;
  points.append(AcGePoint2d(0, 0));
  points.append(AcGePoint2d(200, 0));
  plan.append(AcGePolyline2d(points));
  auto* alignment = new RvDbAlignment;
  alignment->setName(u"Трасса");
  alignment->plan() = plan;
  made.alignment = appendEntity(alignment);
  auto* profile = new RvDbProfile;
  profile->pviAppend(0.0, 100.0);
  profile->pviAppend(100.0, 110.0);
  if (db.addAcDbObject(made.profile, profile) == Acad::eOk) {
    profile->close();
  } else {
    delete profile;
  }
  return made;
}

AcDbObjectId addRootSite(AcDbDatabase& db, const CString& name) {
  const AcDbObjectId site = rvgotest::addSite(db, name);
  AcDbObjectPointer<RvDbTreeNode> root(RvGoObjectManager().root(&db), AcDb::kForWrite);
  EXPECT_EQ(root.openStatus(), Acad::eOk);
  if (root.openStatus() == Acad::eOk) root->setAtReference(name, site);
  return site;
}

AcDbObjectId addData(AcDbDatabase&, const AcDbObjectId& site, const AcDbObjectId& sample, const AcDbObjectId& profile) {
  auto* data = new RvDbGeologyExtendedData(site, sample);
  data->setAlignmentProfileId(profile);
  AcDbObjectId id;
  if (rvdbAppendEntityWithID(data, id, kRvdbModelSpace) != Acad::eOk) {
    delete data;
    return id;
  }
  data->updateReferences();
  data->close();
  return id;
}

AcDbObjectId addSection(AcDbDatabase&, const AcDbObjectId& data) {
  auto* section = new RvDbGeologySection;
  section->setGeologyExtendedDataId(data);
  const AcDbObjectId id = appendEntity(section);
  AcDbObjectPointer<RvDbGeologyExtendedData> object(data, AcDb::kForWrite);
  if (object.openStatus() == Acad::eOk) object->setSecionId(id);
  return id;
}

AcDbObjectId addOlderLine(AcDbDatabase& db, const AcDbObjectId& site, const AcDbObjectIdArray& boreholes,
                          const AcDbObjectId& section, int ownerKind, const AcDbObjectId& owner,
                          const AcDbObjectId& profile) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  RvDbGeologySampleLine blank;
  blank.RvDbStyleEntity::dwgOutFields(&filer);
  filer.writeUInt32(3);
  filer.writeHardPointerId(AcDbHardPointerId(site));
  filer.writeUInt32(0);
  filer.writeInt32(boreholes.length());
  for (const AcDbObjectId& id : boreholes) {
    RvRsGeologySamplePoint point;
    point.setType(RvGo::kSamplePointBorehole);
    point.setBoreholeId(id);
    point.dwgOutFields(&filer);
  }
  filer.writeHardPointerId(AcDbHardPointerId(section));
  filer.writeInt32(0);
  filer.writeHardPointerId(AcDbHardPointerId(AcDbObjectId::kNull));
  filer.writeInt32(ownerKind);
  filer.writeHardPointerId(AcDbHardPointerId(owner));
  filer.writeHardPointerId(AcDbHardPointerId(profile));
  RvRsAlignmentPlan().dwgOutFields(&filer);
  filer.writeString(u"Рельеф");
  filer.writeBool(false);
  auto* line = new RvDbGeologySampleLine;
  AcDbBinaryDwgFiler reader(filer.data(), filer.size(), AcDb::kFileFiler, &db);
  if (line->dwgInFields(&reader) != Acad::eOk) {
    ADD_FAILURE() << "the older line does not read";
    delete line;
    return AcDbObjectId::kNull;
  }
  const AcDbObjectId id = appendEntity(line);
  AcDbObjectPointer<RvDbGeologySite> object(site, AcDb::kForWrite);
  if (object.openStatus() == Acad::eOk) object->sampleLineAppend(id);
  return id;
}

void GeologyDocumentTest::SetUp() {
  mPrevious = acdbHostApplicationServices()->workingDatabase();
  ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
  rvstCheckDrawingStorage(&db());
  ASSERT_EQ(RvGoStyleManager().createDatabase(&db()), 1);
  ASSERT_EQ(RvGoObjectManager().createDatabase(&db()), 1);
}

void GeologyDocumentTest::TearDown() {
  acDocManager->closeDocument(document);
  acdbHostApplicationServices()->setWorkingDatabase(mPrevious);
}

}  // namespace goframetest
