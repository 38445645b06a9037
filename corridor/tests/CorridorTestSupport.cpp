/*
 * Builds the drawings that corridor tests run on: entities in the current space, an alignment
 * linked with its sections root, sample lines, and two fixtures that swap in their own working
 * database and put the former one back. Failures are reported through the test framework's checks
 * and not through return values. appendSampleLine needs the root id that
 * appendAlignmentWithSections hands out, so the alignment is made first.
 */
#include "CorridorTestSupport.h"

#include "../fuzz/CorridorFuzzRecords.h"
#include "RvDbAlignment.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvStDrawingStorage.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "acutads.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbxrecrd.h"
#include "plan/RvRsAlignmentPlan.h"

namespace rvcrtest {

void registerClasses() { rvcrfuzz::registerClassesOnce(); }

// Once appended, the entity belongs to the database and is closed here, so callers go on with the
// id and reopen the object to change it.
AcDbObjectId appendEntity(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  space->close();
  return id;
}

AcDbObjectId appendLine(AcDbDatabase& db) {
  return appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
}

AcDbObjectId appendAlignmentWithSections(AcDbDatabase& db, const RvRsAlignmentPlan& plan, AcDbObjectId& sectionsRoot) {
  auto* alignment = new RvDbAlignment;
  alignment->plan() = plan;
  alignment->setName(u"Трасса");
  const AcDbObjectId alignmentId = appendEntity(db, alignment);
  auto* root = new RvDbSections;
  root->setAlignmentId(alignmentId);
  sectionsRoot = appendEntity(db, root);
  // Each object needs the other's id, and an id exists only after appending. The alignment is
  // therefore reopened once the root is in the drawing.
  AcDbObjectPointer<RvDbAlignment> opened(alignmentId, AcDb::kForWrite);
  EXPECT_EQ(opened.openStatus(), Acad::eOk);
  if (opened.openStatus() == Acad::eOk) opened->setSectionsId(sectionsRoot);
  return alignmentId;
}

AcDbObjectId appendSampleLine(AcDbDatabase& db, const AcDbObjectId& sectionsRoot, double station, double halfWidth) {
  constexpr double kAcross = 1.5707963267948966;
  auto* line = new RvDbSampleLine;
  line->setStation(station);
  line->setGeometryWidth(kAcross, halfWidth, halfWidth);
  line->setSectionsId(sectionsRoot);
  const AcDbObjectId id = appendEntity(db, line);
  AcDbObjectPointer<RvDbSampleLine> opened(id, AcDb::kForWrite);
  EXPECT_EQ(opened.openStatus(), Acad::eOk);
  if (opened.openStatus() == Acad::eOk) { EXPECT_TRUE(opened->updateReferences()); }
  return id;
}

// A failed ASSERT returns from this helper only; the calling test carries on.
void setDrawingVersion(AcDbDatabase& db, int version) {
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
  AcDbObjectId productId;
  ASSERT_EQ(nod->getAt(u"VESTREL", productId), Acad::eOk);
  nod->close();
  AcDbObjectPointer<AcDbDictionary> product(productId, AcDb::kForRead);
  ASSERT_EQ(product.openStatus(), Acad::eOk);
  AcDbObjectId recordId;
  ASSERT_EQ(product->getAt(u"DRAWING_VERSION", recordId), Acad::eOk);
  AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForWrite);
  ASSERT_EQ(record.openStatus(), Acad::eOk);
  // The trailing 0 ends the argument list. The chain stays the caller's and is released after the
  // record has taken its contents.
  resbuf* chain = acutBuildList(AcDb::kDxfInt32, version, 0);
  record->setFromRbChain(*chain);
  acutRelRb(chain);
}

void CorridorDrawingTest::SetUp() {
  mPrevious = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

// Restored before the fixture's db member is destroyed, so the working database pointer does not
// outlive it.
void CorridorDrawingTest::TearDown() { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }

void CorridorDocumentTest::SetUp() {
  mPrevious = acDocManager->curDocument();
  mPreviousDb = acdbHostApplicationServices()->workingDatabase();
  ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
  ASSERT_EQ(acDocManager->setCurDocument(document), Acad::eOk);
  db = document->database();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  rvstCheckDrawingStorage(db);
}

// Runs even when SetUp stopped at a failed ASSERT, hence the null checks. The working database is
// switched back before the document that owns the current one is closed.
void CorridorDocumentTest::TearDown() {
  acdbHostApplicationServices()->setWorkingDatabase(mPreviousDb);
  if (document != nullptr) acDocManager->closeDocument(document);
  if (mPrevious != nullptr) acDocManager->setCurDocument(mPrevious);
}

}  // namespace rvcrtest
