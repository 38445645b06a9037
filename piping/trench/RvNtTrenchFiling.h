#pragma once
// Filing helpers of the trench records: each record writes a 32-bit version first and refuses a newer
// one with 301; the fields of a record being read go to a scratch record first, so that a cut or
// damaged record leaves the one being read as it was.
#include <memory>
#include <vector>

#include "RvNtFiling.h"
#include "dbfiler.h"

namespace rvnttrench {

// Reads the version. eOk and the version; a failed read answers the filer's status; a version above
// `current` answers 301.
inline Acad::ErrorStatus readVersion(AcDbDwgFiler* filer, Adesk::UInt32 current, Adesk::UInt32& version) {
  if (filer->readUInt32(&version) != Acad::eOk) return rvntfile::failure(filer);
  return version > current ? rvntfile::kNewerVersion : Acad::eOk;
}

// Reads a count of records that follow; a negative one or one above `most` fails the read (the
// records are then read one by one, so a count too large for the record ends where the bytes do).
inline Acad::ErrorStatus readCount(AcDbDwgFiler* filer, Adesk::Int32 most, Adesk::Int32& count) {
  if (filer->readInt32(&count) != Acad::eOk) return rvntfile::failure(filer);
  if (count < 0 || count > most) {
    filer->setFilerStatus(Acad::eInvalidInput);
    return Acad::eInvalidInput;
  }
  return Acad::eOk;
}

// Reads a count of records (as readCount) and then each record, made by `make` with the owner set and
// read by its own reader, into `records`; the first failure is answered and the records read stay the
// caller's to drop.
template <class Record, class Make>
Acad::ErrorStatus readOwnedRecords(AcDbDwgFiler* filer, Adesk::Int32 most, AcDbObject* owner, Make&& make,
                                   std::vector<std::unique_ptr<Record>>& records) {
  Adesk::Int32 count = 0;
  if (const Acad::ErrorStatus es = readCount(filer, most, count); es != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    std::unique_ptr<Record> record(make());
    record->setOwnerDbObject(owner);
    if (const Acad::ErrorStatus es = record->dwgInFields(filer); es != Acad::eOk) return es;
    records.push_back(std::move(record));
  }
  return Acad::eOk;
}

}  // namespace rvnttrench
