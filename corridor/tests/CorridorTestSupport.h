#pragma once
// Helpers of the corridor module's tests: the classes registered, a fixture with its own working drawing,
// records filed to bytes and read back, and points compared.
#include <gtest/gtest.h>

#include <string>

#include "acdocman.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "gepnt3d.h"
#include "rvtesttext.h"

class RvRsAlignmentPlan;

namespace rvcrtest {

// Registers the classes of the modules below and the corridor styles (repeated calls do nothing).
void registerClasses();

// The entity appended to the drawing's current space and closed; its id.
AcDbObjectId appendEntity(AcDbDatabase& db, AcDbEntity* entity);
// A line of the drawing, an object to refer to.
AcDbObjectId appendLine(AcDbDatabase& db);

// An alignment "Трасса" of the plan with its sections root, recorded on each other; the alignment's id,
// the root's in `sectionsRoot`.
AcDbObjectId appendAlignmentWithSections(AcDbDatabase& db, const RvRsAlignmentPlan& plan, AcDbObjectId& sectionsRoot);
// A sample line across the alignment at the station, `halfWidth` to each side, registered with its root.
AcDbObjectId appendSampleLine(AcDbDatabase& db, const AcDbObjectId& sectionsRoot, double station, double halfWidth);
// Sets the drawing version that the product dictionary records.
void setDrawingVersion(AcDbDatabase& db, int version);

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

// The bytes of a record whose leading UInt32 version `from` is replaced by `to` (the record as a writer
// of that version would file the same fields).
inline std::string withVersion(const std::string& bytes, Adesk::UInt32 from, Adesk::UInt32 to, size_t at = 0) {
  AcDbBinaryDwgFiler was(AcDb::kFileFiler, nullptr), now(AcDb::kFileFiler, nullptr);
  was.writeUInt32(from);
  now.writeUInt32(to);
  std::string result = bytes;
  result.replace(at, was.size(), reinterpret_cast<const char*>(now.data()), now.size());
  return result;
}

inline void expectPoint(const AcGePoint3d& p, double x, double y, double z = 0.0, double tol = 1e-6) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
  EXPECT_NEAR(p.z, z, tol);
}

// A drawing of the test's own that is the working drawing while the test runs.
class CorridorDrawingTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerClasses(); }
  void SetUp() override;
  void TearDown() override;
  AcDbDatabase db;

private:
  AcDbDatabase* mPrevious = nullptr;
};

// A document of the test's own, current while the test runs, whose drawing has its storage (the style
// tree root among it) and is the working drawing.
class CorridorDocumentTest : public ::testing::Test {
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

}  // namespace rvcrtest
