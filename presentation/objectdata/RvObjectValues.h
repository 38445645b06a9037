#pragma once
// A record of a numbered-data storage (semantic properties, quantities) maps
// the drawing objects that hold its number to their values. This is what the
// records share: looking a value up by object, adding and dropping objects, and
// filing the map.
#include <map>
#include <utility>

#include "RvFilingChecks.h"
#include "dbfiler.h"
#include "dbidar.h"

namespace rvobject_values {

template <class Value>
using Values = std::map<AcDbObjectId, Value>;

// False for a null id or an object without a value.
template <class Value>
bool get(const Values<Value>& values, const AcDbObjectId& id, Value& value) {
  const auto found = values.find(id);
  if (id.isNull() || found == values.end()) return false;
  value = found->second;
  return true;
}

// Changes the value of an object that has one; false otherwise.
template <class Value>
bool set(Values<Value>& values, const AcDbObjectId& id, const Value& value) {
  const auto found = values.find(id);
  if (id.isNull() || found == values.end()) return false;
  found->second = value;
  return true;
}

template <class Value>
bool contains(const Values<Value>& values, const AcDbObjectId& id) {
  return !id.isNull() && values.count(id) > 0;
}

template <class Value>
void appendIds(const Values<Value>& values, AcDbObjectIdArray& ids) {
  for (const auto& entry : values) ids.append(entry.first);
}

// Adds the object with the value `initial()` gives. An object already there
// stays as it is; unless it is `connected` already, `connect()` must tie it to
// the number first. False when it was not added.
template <class Value, class Connect, class Initial>
bool append(Values<Value>& values, const AcDbObjectId& id, bool connected, Connect&& connect, Initial&& initial) {
  if (id.isNull()) return false;
  if (values.count(id) > 0) return true;
  if (!connected && !connect()) return false;
  values.emplace(id, initial());
  return true;
}

// Drops the object when `disconnect()` reports that it gave the number up.
template <class Value, class Disconnect>
bool remove(Values<Value>& values, const AcDbObjectId& id, Disconnect&& disconnect) {
  const bool removed = disconnect();
  if (removed) values.erase(id);
  return removed;
}

// Lets every object go through `disconnect(id)`, then empties the map.
template <class Value, class Disconnect>
void removeAll(Values<Value>& values, Disconnect&& disconnect) {
  for (const auto& entry : values) disconnect(entry.first);
  values.clear();
}

// The version, the count, then each object followed by its value.
template <class Value, class WriteValue>
Acad::ErrorStatus write(AcDbDwgFiler* filer, Adesk::UInt32 version, const Values<Value>& values,
                        WriteValue&& writeValue) {
  filer->writeUInt32(version);
  filer->writeInt32(static_cast<Adesk::Int32>(values.size()));
  for (const auto& [id, value] : values) {
    filer->writeSoftPointerId(AcDbSoftPointerId(id));
    if (const Acad::ErrorStatus es = writeValue(filer, value); es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

// Reads what write wrote. Objects that are gone (null ids) are dropped; a
// damaged record leaves the map as it was; an older version gives an empty map
// and a newer one asks for a proxy.
template <class Value, class ReadValue>
Acad::ErrorStatus read(AcDbDwgFiler* filer, Adesk::UInt32 currentVersion, Values<Value>& values,
                       ReadValue&& readValue) {
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > currentVersion) return Acad::eMakeMeProxy;
  Values<Value> kept;
  if (version == currentVersion) {
    Adesk::Int32 count = 0;
    if (const Acad::ErrorStatus es = rvfile::readCount(filer, count); es != Acad::eOk) return es;
    for (Adesk::Int32 i = 0; i < count; ++i) {
      AcDbSoftPointerId id;
      Value value;
      if (filer->readSoftPointerId(&id) != Acad::eOk) return rvfile::readFailure(filer);
      if (const Acad::ErrorStatus es = readValue(filer, value); es != Acad::eOk) return es;
      if (!AcDbObjectId(id).isNull()) kept.insert_or_assign(id, value);
    }
  }
  values = std::move(kept);
  return filer->filerStatus();
}
}  // namespace rvobject_values
