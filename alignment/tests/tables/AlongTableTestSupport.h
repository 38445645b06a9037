#pragma once
// Helpers of the objects-along and stakeout table tests: a working drawing with the module's style
// branch and settings, alignments of a given plan, points in model space, table documents with their
// default table styles, and the texts of the host tables a build makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../AlignmentTestSupport.h"
#include "RvDbTableDataAlignmentAlongPoint.h"
#include "RvDbTableDataAlignmentEntity.h"

namespace rvagalongtest {
using Cells = std::vector<std::vector<std::u16string>>;

// Reaches the build state the table base keeps for the row being written.
struct RowProbe : RvDbTableDataAlignmentAlongPoint {
  static void setCurrent(const RvDbTableData& table, int row) { (table.*&RowProbe::setCurrentItem)(row); }
  static AcDbObjectIdArray& rowObjects(const RvDbTableData& table) {
    return (table.*&RowProbe::featureEntityIdArray)();
  }
};

// The texts of a host table, row by row.
Cells hostCells(const AcDbObjectId& tableId);
// The published value of the current row as text ("" for a number) and number; false when missing.
bool valueOf(const RvStFeatureData::ValueCallback& get, const CString& name, COleVariant& value);
double numberOf(const COleVariant& value);
std::u16string textOf(const COleVariant& value);

// A working drawing with the style branch (settings included) and the table classes registered.
class AlongTableDrawing : public rvagtest::WorkingDrawingTest {
protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;
  // An alignment of the plan in model space; its id.
  AcDbObjectId addPlanAlignment(const RvRsAlignmentPlan& plan);
  AcDbObjectId addPoint(double x, double y, double z = 0.0);
  // A table style in the drawing, filled by `fill`, with the drawing's host table style.
  AcDbObjectId addTableStyle(void (*fill)(RvDbTableStyle*));
  // A table document in model space; its id.
  AcDbObjectId addTable(RvDbTableData* table);
  rvagtest::StyleBranch branch;
};
}  // namespace rvagalongtest
