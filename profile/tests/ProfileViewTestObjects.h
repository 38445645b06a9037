#pragma once
// Shared pieces of the profile view tests: the classes registered, a drawing that is the working
// drawing for a test's duration, filing of records through a binary filer, and a style tree with the
// profile view branch.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "dbfiler.h"
#include "dbid.h"
#include "dbmain.h"
#include "gepnt2d.h"

class RvDbAlignment;

namespace rvpfviewtest {

// Registers the presentation and alignment modules' classes and every class of the profile module once.
void registerViewClasses();

// A drawing that is the working drawing while the fixture lives.
class ViewDrawingTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerViewClasses(); }
  void SetUp() override;
  void TearDown() override;
  // Ids of objects of the drawing that are not profiles, alignments or styles, for links.
  AcDbObjectId idA() const { return db.modelSpaceId(); }
  AcDbObjectId idB() const { return db.paperSpaceId(); }
  AcDbObjectId idC() const { return db.layerTableId(); }
  // Makes the product storage and the view branch of the style tree down to the node of the style
  // type key ("View_Band_VG" ...); enters the object under the name there and returns its id.
  AcDbObjectId addStyle(const ACHAR* nodeKey, const ACHAR* name, AcDbObject* style);
  // Appends the entity to model space and closes it; its id.
  AcDbObjectId appendEntityTo(AcDbEntity* entity);
  // Erases the object of the drawing.
  static void eraseObject(const AcDbObjectId& id);
  // Adds an alignment with the plan through the vertices (tangents only) and the start station, made
  // further by `adjust` before it is added; its id.
  AcDbObjectId addAlignment(double startStation, std::initializer_list<AcGePoint2d> vertices,
                            const std::function<void(RvDbAlignment&)>& adjust = {});

  AcDbDatabase db;

private:
  AcDbDatabase* mPrevious = nullptr;
};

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

// A record that takes damaged records one after another. A refused read leaves a record as it was, so
// after one the same record takes the next bytes (making a new style for every case is what such tests
// would spend most of their time on); after a read that took the bytes the next one gets a new record,
// so every read starts from the state of a record just made. The tests that use it check, after their
// refused reads, that the record is still as it was made.
template <class Record>
class DamageScratch {
public:
  explicit DamageScratch(std::function<std::unique_ptr<Record>()> make) : mMake(std::move(make)), mRecord(mMake()) {}
  // Reads the bytes into the current record; the reader's status.
  Acad::ErrorStatus read(const std::string& bytes, AcDbDatabase* db) {
    if (mTaken) {
      mRecord = mMake();
      mTaken = false;
    }
    const Acad::ErrorStatus es = readRecord(*mRecord, bytes, db);
    mTaken = es == Acad::eOk;
    return es;
  }
  // The record the last read went into.
  Record& record() { return *mRecord; }

private:
  std::function<std::unique_ptr<Record>()> mMake;
  std::unique_ptr<Record> mRecord;
  bool mTaken = false;
};

// Bytes written by hand through a filer.
std::string handBytes(AcDbDatabase* db, const std::function<void(AcDbDwgFiler&)>& write);

}  // namespace rvpfviewtest
