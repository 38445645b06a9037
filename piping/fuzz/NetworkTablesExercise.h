#pragma once
// What the damage tests and the fuzz target network_tables do with a network table read from bytes:
// its own fields asked, its rows built and filed again. The first byte of a seed picks the class:
// 'e' element table, 'c' crossings table, 'w' wells table.
#include <string>

#include "RvDbTableDataNetworkEntity.h"
#include "RvDbTableDataNetworkIntersectionPoints.h"
#include "RvDbTableDataNetworkWell.h"
#include "dbfiler.h"

namespace rvnttables {

template <class Table>
void exerciseNetworkTable(Table& table, AcDbDatabase* db) {
  (void)table.approximateItemCount();
  if (table.startCreateTable(nullptr)) table.finishCreateTable(nullptr);
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  table.dwgOutFields(&out);
}

// Reads the bytes as a record of the table class; exercised when taken. The read status.
template <class Table>
Acad::ErrorStatus readNetworkTable(const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  Table table;
  const Acad::ErrorStatus es = table.dwgInFields(&filer);
  if (es == Acad::eOk) exerciseNetworkTable(table, db);
  return es;
}

}  // namespace rvnttables
