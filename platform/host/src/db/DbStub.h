#pragma once
// The database's entry for one object: what an AcDbObjectId points to. Entries live as long as their
// database; the object itself (owned by the database) may be absent when a handle was referred to
// but never loaded.
#include <cstddef>
#include <memory>
#include <vector>

#include "dbid.h"

class AcDbDatabase;
class AcDbObject;

class AcDbStub {
public:
  AcDbDatabase* db = nullptr;
  AcDbHandle handle;
  AcDbObject* object = nullptr;
};

// Where a database's entries live: in blocks of many, in the order they are made (as a rule the order of
// their handles), so that the entries that a walk of the drawing or a save reads one after another lie
// together in memory rather than each in a heap block of its own among the objects' data. An entry keeps
// its address until the store is destroyed; moving the store moves its blocks.
class AcDbStubStore {
public:
  AcDbStub* make() {
    if (mBlocks.empty() || mUsed == kBlockEntries) {
      mBlocks.push_back(std::make_unique<AcDbStub[]>(kBlockEntries));
      mUsed = 0;
    }
    return &mBlocks.back()[mUsed++];
  }

private:
  static constexpr std::size_t kBlockEntries = 1024;
  std::vector<std::unique_ptr<AcDbStub[]>> mBlocks;
  std::size_t mUsed = 0;
};

// The id of `handle` in `db`; with `create`, an entry is made for a handle not known yet (a
// reference read before its object). Null id for a null handle or database.
AcDbObjectId rvdbIdForHandle(AcDbDatabase* db, AcDbHandle handle, bool create);
// The id of a handle written as hexadecimal text (DXF), without creating an entry.
AcDbObjectId rvdbIdForHandleText(AcDbDatabase* db, const ACHAR* hex);
