#pragma once
// Shared helpers of the label settings' tests: filing records through a binary filer, a drawing that
// is the working drawing for a test's duration, and layers and blocks made for a test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../PresentationTestObjects.h"
#include "dbapserv.h"
#include "dbsymtb.h"

namespace rvlabelstest {

// The bytes a record writes, and its writer's status.
template <class Record>
std::string recordBytes(const Record& record, AcDbDatabase* db, Acad::ErrorStatus* status = nullptr) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  const Acad::ErrorStatus es = record.dwgOutFields(&filer);
  if (status) *status = es;
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// Reads bytes into a record; the reader's status.
template <class Record>
Acad::ErrorStatus readRecord(Record& record, const std::string& bytes, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, db);
  return record.dwgInFields(&filer);
}

// A drawing that is the working drawing while the fixture lives.
class WorkingDrawingTest : public PresentationTest {
protected:
  void SetUp() override {
    mPrevious = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }

  // A new layer of that name; its id.
  AcDbObjectId addLayer(const ACHAR* name) { return addLayer(name, false, false); }
  AcDbObjectId addLayer(const ACHAR* name, bool off, bool frozen, AcDb::LineWeight weight = AcDb::kLnWt000,
                        AcDbObjectId linetype = AcDbObjectId::kNull) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord;
    record->setName(name);
    record->setIsOff(off);
    record->setIsFrozen(frozen);
    record->setLineWeight(weight);
    if (!linetype.isNull()) record->setLinetypeObjectId(linetype);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  }

  // A new linetype of that name; its id.
  AcDbObjectId addLinetype(const ACHAR* name) {
    AcDbLinetypeTable* table = nullptr;
    EXPECT_EQ(db.getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLinetypeTableRecord;
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  }

private:
  AcDbDatabase* mPrevious = nullptr;
};

}  // namespace rvlabelstest
