#pragma once
// Object ids: the session-long name of an object inside one open database. An id refers to the
// database's entry for the object (its stub), which lives as long as the database, so an id stays
// comparable and answers isErased after the object was erased. The four derived kinds say how the
// referring object files the reference (ownership or pointer, hard or soft).
#include <cstddef>
#include <functional>

#include "adesk.h"
#include "dbhandle.h"

class AcDbDatabase;
class AcDbStub;
class AcRxClass;

class AcDbObjectId {
public:
  AcDbObjectId() = default;
  explicit AcDbObjectId(AcDbStub* stub) : mStub(stub) {}

  static const AcDbObjectId kNull;

  bool isNull() const { return mStub == nullptr; }
  void setNull() { mStub = nullptr; }
  // True when the id names an object entry of a live database (loaded or created in this session).
  bool isValid() const;
  bool isErased() const;
  bool isEffectivelyErased() const { return isErased(); }
  bool isResident() const;
  AcDbHandle handle() const;
  AcDbDatabase* database() const;
  AcDbDatabase* originalDatabase() const { return database(); }
  // The run-time class of the object, null when it is not loaded.
  AcRxClass* objectClass() const;

  // The id as a plain number and back, for the result-buffer form of an entity name.
  Adesk::IntPtr asOldId() const { return reinterpret_cast<Adesk::IntPtr>(mStub); }
  AcDbObjectId& setFromOldId(Adesk::IntPtr oldId) {
    mStub = reinterpret_cast<AcDbStub*>(oldId);
    return *this;
  }

  bool operator==(const AcDbObjectId& o) const { return mStub == o.mStub; }
  bool operator!=(const AcDbObjectId& o) const { return mStub != o.mStub; }
  bool operator<(const AcDbObjectId& o) const { return mStub < o.mStub; }
  bool operator>(const AcDbObjectId& o) const { return mStub > o.mStub; }
  bool operator<=(const AcDbObjectId& o) const { return mStub <= o.mStub; }
  bool operator>=(const AcDbObjectId& o) const { return mStub >= o.mStub; }
  bool operator==(const AcDbStub* stub) const { return mStub == stub; }
  bool operator!=(const AcDbStub* stub) const { return mStub != stub; }

  AcDbStub* stub() const { return mStub; }
  operator AcDbStub*() const { return mStub; }

private:
  AcDbStub* mStub = nullptr;
};

// A reference that the referring object files as a reference without keeping the object alive in
// copies or wblock (soft) or that forces the object into them (hard).
class AcDbSoftPointerId : public AcDbObjectId {
public:
  AcDbSoftPointerId() = default;
  AcDbSoftPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}
  AcDbSoftPointerId& operator=(const AcDbObjectId& id) {
    AcDbObjectId::operator=(id);
    return *this;
  }
};

class AcDbHardPointerId : public AcDbObjectId {
public:
  AcDbHardPointerId() = default;
  AcDbHardPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}
  AcDbHardPointerId& operator=(const AcDbObjectId& id) {
    AcDbObjectId::operator=(id);
    return *this;
  }
};

// A reference to an object that the referring object owns.
class AcDbSoftOwnershipId : public AcDbObjectId {
public:
  AcDbSoftOwnershipId() = default;
  AcDbSoftOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}
  AcDbSoftOwnershipId& operator=(const AcDbObjectId& id) {
    AcDbObjectId::operator=(id);
    return *this;
  }
};

class AcDbHardOwnershipId : public AcDbObjectId {
public:
  AcDbHardOwnershipId() = default;
  AcDbHardOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}
  AcDbHardOwnershipId& operator=(const AcDbObjectId& id) {
    AcDbObjectId::operator=(id);
    return *this;
  }
};

template <>
struct std::hash<AcDbObjectId> {
  size_t operator()(const AcDbObjectId& id) const noexcept { return std::hash<const void*>()(id.stub()); }
};
