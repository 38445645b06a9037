#pragma once
// The database's entry for one object: what an AcDbObjectId points to. Entries live as long as their
// database; the object itself (owned by the database) may be absent when a handle was referred to
// but never loaded.
#include "dbid.h"

class AcDbDatabase;
class AcDbObject;

class AcDbStub {
public:
  AcDbDatabase* db = nullptr;
  AcDbHandle handle;
  AcDbObject* object = nullptr;
};

// The id of `handle` in `db`; with `create`, an entry is made for a handle not known yet (a
// reference read before its object). Null id for a null handle or database.
AcDbObjectId rvdbIdForHandle(AcDbDatabase* db, AcDbHandle handle, bool create);
// The id of a handle written as hexadecimal text (DXF), without creating an entry.
AcDbObjectId rvdbIdForHandleText(AcDbDatabase* db, const ACHAR* hex);
