#pragma once
// Shared helpers of the alignment module's tests: the runtime classes registered once, the bytes a
// record files, and reading bytes back through a binary filer.
#include <gtest/gtest.h>

#include <string>

#include "dbfiler.h"
#include "dbmain.h"

namespace rvagtest {

// Registers the classes of the modules below and of the alignment styles (once per process).
void registerAlignmentClasses();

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
