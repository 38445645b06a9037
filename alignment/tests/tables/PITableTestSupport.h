#pragma once
// Plans of the PI table tests: a compound run of spiral, arc, spiral, arc, spiral between two tangents.
#include "plan/RvRsAlignmentPlan.h"

namespace rvagpitest {

// Tangent (-100, 0)-(0, 0); entry spiral of 40 to R 200; arc R 200 turning 0.3 rad left; spiral of 30
// from R 200 to R 100; arc R 100 turning 0.4 rad left; exit spiral of 40 from R 100; tangent of 100.
// Chain indices 0 to 6.
RvRsAlignmentPlan compoundRunPlan();

// A record of the kind and element range, as the plan's PI derivation makes them.
RvRsAlignmentPlan::PIInfo piRecordOf(int firstIndex, int lastIndex, RvSt::PIType kind);

}  // namespace rvagpitest

#include <string>
#include <vector>

#include "../AlignmentTestSupport.h"

class RvDbTableData;
class RvDbTableStyle;

namespace rvagpitest {

// A drawing that works while the test runs, with the module's style branch and its settings, the PI
// and plan elements table classes registered (both tables' tests use it).
class PITableTest : public rvagtest::StyledAlignmentTest {
protected:
  static void SetUpTestSuite();
  void SetUp() override;
  // A table style in the drawing filled by `make`, showing on the drawing's standard host table style.
  AcDbObjectId addTableStyle(void (*make)(RvDbTableStyle*));
  // Appends the table document to model space with the style; its id.
  AcDbObjectId appendTable(RvDbTableData* table, const AcDbObjectId& style);
  // Builds the host tables of the document; false when the build fails.
  bool buildHostTables(const AcDbObjectId& table);
  // The texts of every cell of the document's host tables, row by row.
  std::vector<std::vector<std::u16string>> hostCells(const AcDbObjectId& table);
  // Saves the drawing, reopens it as the working drawing and expects the document's host tables
  // unchanged, before and after they are built again there.
  void expectReopenedAndRebuiltUnchanged(const AcDbObjectId& table);
};

// The rows of every cell of one host table.
std::vector<std::vector<std::u16string>> hostTableCells(const AcDbObjectId& hostTable);

}  // namespace rvagpitest
