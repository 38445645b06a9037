#pragma once
// Shared helpers of the alignment module's tests: the runtime classes registered once, the bytes a
// record files, and reading bytes back through a binary filer.
#include <gtest/gtest.h>

#include <string>

#include "dbfiler.h"
#include "dbmain.h"
#include "plan/RvRsAlignmentPlan.h"

namespace rvagtest {

// Registers the classes of the modules below and of the alignment styles (once per process).
void registerAlignmentClasses();

// The textbook corner: tangents (0,0)-(100,0) and (100,0)-(150,86.60254), a left turn of 60 degrees,
// rounded by an arc of R 50 (T 28.86751, the PI at station 100).
RvRsAlignmentPlan cornerPlanR50();

// A fixture with the classes registered and its own drawing as the working drawing.
class WorkingDrawingTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;
  AcDbDatabase db;

private:
  AcDbDatabase* mPrevious = nullptr;
};

template <class Record>
std::string recordBytes(const Record& record, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  record.dwgOutFields(&filer);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

template <class Record>
Acad::ErrorStatus readRecord(Record& record, const std::string& bytes, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, db);
  return record.dwgInFields(&filer);
}

inline std::string filedBytes(const AcDbBinaryDwgFiler& filer) {
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

}  // namespace rvagtest
