#pragma once
// Shared pieces of the profile table tests: a working drawing with the alignment and profile style
// branches, alignments and profiles in it, table documents with their default styles, a build of a
// table's rows with the value callback at hand, and the texts of the host tables a build makes.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfile.h"
#include "RvDbTableDataProfileElevation.h"
#include "RvDbTableDataProfileEntity.h"
#include "RvDbTableDataProfileStationData.h"
#include "RvDbTableStyle.h"
#include "RvRsProfilePVI.h"
#include "afxdisp.h"

namespace rvpftabletest {
using Cells = std::vector<std::vector<std::u16string>>;

// Reaches the row the table base keeps for the value callbacks.
struct ProfileTableRowProbe : RvDbTableData {
  static void setCurrent(const RvDbTableData& table, int row) { (table.*&ProfileTableRowProbe::setCurrentItem)(row); }
};

// The value of the named field for the current row: true with a value set. A format object asks for
// the cell text form.
bool profileTableValue(const RvStFeatureData::ValueCallback& get, const CString& name, COleVariant& value,
                       const RvStValue* format = nullptr);
double profileTableNumber(const COleVariant& value);
std::u16string profileTableText(const COleVariant& value);
// The texts of a host table, row by row.
Cells profileTableHostCells(const AcDbObjectId& tableId);
bool profileTableHasCell(const Cells& cells, const std::u16string& text);

// A drawing with the style branches (settings included) that is the working drawing.
class ProfileTableDrawing : public rvpfviewtest::ViewDrawingTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // A profile of the alignment with PVIs at the points; `adjust` runs before it is added; its id.
  AcDbObjectId addProfileOf(const AcDbObjectId& alignmentId, std::initializer_list<AcGePoint2d> pvis,
                            const std::function<void(RvDbProfile&)>& adjust = {});
  // A table style filled by `fill`, with the drawing's host table style; its id.
  AcDbObjectId addTableStyle(void (*fill)(RvDbTableStyle*));
  // A table document in model space; its id.
  AcDbObjectId addTable(RvDbTableData* table);
  // Opens the table for read, starts a build and calls `each` with every row index made current; false
  // when the build does not start. The build is finished afterwards.
  template <class Table = RvDbTableDataProfileElevation>
  bool buildRows(const AcDbObjectId& tableId, const std::function<void(int)>& each) {
    Table* table = nullptr;
    if (acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk) return false;
    RvDbTableStyle style;
    const bool started = table->startCreateTable(&style);
    if (started) {
      table->connectToTableStyle(&style);
      writing = table;
      for (int row = 0; row < table->itemCount(); ++row) {
        ProfileTableRowProbe::setCurrent(*table, row);
        each(row);
      }
      writing = nullptr;
    }
    table->finishCreateTable(&style);
    table->close();
    return started;
  }
  // The values of the row buildRows makes current, of the table it builds then (none outside it).
  template <class Table>
  RvStFeatureData::ValueCallback rowValues() const {
    return {&writtenRowValue<Table>, writing};
  }
  template <class Table>
  const Table* written() const {
    return static_cast<const Table*>(writing);
  }
  // The table buildRows is building.
  const RvDbTableData* writing = nullptr;
  template <class Table>
  static int writtenRowValue(const RvDbTableData* const& table, const CString& name, COleVariant& value,
                             const RvStValue* format) {
    return Table::layout_FeatureGetValue(static_cast<const Table*>(table), name, value, format);
  }
  // Builds, saves and reopens the drawing, rebuilds there and expects the same texts; the texts.
  Cells buildReopenRebuild(const AcDbObjectId& tableId);
};
}  // namespace rvpftabletest
