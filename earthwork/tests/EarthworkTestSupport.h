#pragma once
// Helpers of the earthwork module's tests: the classes registered, records filed to bytes and read back,
// and a fixture with a document of its own whose drawing is the working drawing.
#include <gtest/gtest.h>

#include <string>

#include "acdocman.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "rvtesttext.h"

namespace rvvltest {

void registerClasses();

template <class Record>
std::string recordBytes(const Record& record, AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  record.dwgOutFields(&filer);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

template <class Record>
Acad::ErrorStatus readRecord(Record& record, const std::string& bytes, AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, db);
  return record.dwgInFields(&filer);
}

// A document of the test's own, current while the test runs, whose drawing has its storage (the style
// tree root among it) and is the working drawing.
class EarthworkDocumentTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerClasses(); }
  void SetUp() override;
  void TearDown() override;
  AcApDocument* document = nullptr;
  AcDbDatabase* db = nullptr;

private:
  AcApDocument* mPrevious = nullptr;
  AcDbDatabase* mPreviousDb = nullptr;
};

}  // namespace rvvltest
