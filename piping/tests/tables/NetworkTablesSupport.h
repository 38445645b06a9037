#pragma once
// Helpers of the network table tests: a drawing with two networks (a pipe network with a shaft and a
// cable network with a chamber), table documents and their styles in the drawing.
#include <memory>

#include "../PipingTestSupport.h"
#include "RvDbTableData.h"
#include "RvDbTableStyle.h"

namespace rvnttabletest {

// The two networks of the sample drawing, in the order they are appended.
struct TwoNetworks {
  // "К1", type "Канализация", self-flowing pipes: vertices (0,0), a shaft "КК-2" at (30,40) and (60,40);
  // pipe elevations 100 -> 99.2 into the shaft, 99.4 -> 98.8 out of it.
  AcDbObjectId sewer;
  AcDbObjectId cable;  // "Л1", type "Связь", a cable: chamber at (100,0), vertex (100,20)
};
TwoNetworks addTwoNetworks(AcDbDatabase& db);

// Sets the row the value callbacks answer from, as the table machinery does during a build.
struct CurrentRow : RvDbTableData {
  static void set(const RvDbTableData& table, int row) { (table.*&CurrentRow::setCurrentItem)(row); }
};

// Adds the table style made by `make` to the drawing with the host's standard table style.
AcDbObjectId addTableStyle(AcDbDatabase& db, void (*make)(RvDbTableStyle*));
// Appends the table document with the style to model space and closes it.
AcDbObjectId appendTable(AcDbDatabase& db, RvDbTableData* table, const AcDbObjectId& style);

}  // namespace rvnttabletest
