#pragma once
// What the lists of records a section view owns share: the records held by the list, looked up by
// index and by name, copied with the list's owner, and filed as a count followed by the records, a list
// taken only when every record of it was read.
#include <memory>
#include <vector>

#include "RvScFiling.h"
#include "RvScNames.h"
#include "afxstr.h"
#include "dbfiler.h"

class AcDbObject;

namespace rvsclist {

template <class Record>
using Records = std::vector<std::unique_ptr<Record>>;

// Null outside the list.
template <class Record>
Record* at(const Records<Record>& records, int index) {
  return index >= 0 && index < static_cast<int>(records.size()) ? records[static_cast<size_t>(index)].get() : nullptr;
}

// A record has the name, without regard to case; an empty name is never held.
template <class Record>
bool containsName(const Records<Record>& records, const CString& name) {
  if (name.IsEmpty()) return false;
  for (const auto& record : records) {
    if (record->name().CompareNoCase(name) == 0) return true;
  }
  return false;
}

template <class Record>
CString nextName(const Records<Record>& records, const CString& name) {
  return rvscnames::nextFreeName(name, [&](const CString& candidate) { return containsName(records, candidate); });
}

template <class Record>
void giveOwner(Records<Record>& records, AcDbObject* owner) {
  for (const auto& record : records) record->setOwnerDbObject(owner);
}

// The list replaced by copies of the other's records, each answering to the owner.
template <class Record>
void copyInto(Records<Record>& to, const Records<Record>& from, AcDbObject* owner) {
  Records<Record> copies;
  for (const auto& record : from) copies.push_back(std::make_unique<Record>(*record));
  to = std::move(copies);
  giveOwner(to, owner);
}

template <class Record>
void write(AcDbDwgFiler* filer, const Records<Record>& records) {
  filer->writeInt32(static_cast<Adesk::Int32>(records.size()));
  for (const auto& record : records) record->dwgOutFields(filer);
}

// A count and that many records, each made by `make` and read by its own reader; the chain fails at a
// negative count or the first record that does not read.
template <class Record, class Make>
void read(rvscfile::Reader& in, Records<Record>& records, Make&& make) {
  Adesk::Int32 n = 0;
  in.count(n, rvscfile::NegativeCount::kRefused);
  for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
    std::unique_ptr<Record> record = make();
    in.nested(record->dwgInFields(in.filer()));
    if (in.ok()) records.push_back(std::move(record));
  }
}

}  // namespace rvsclist
