#pragma once
// Smart pointers that open an object for their lifetime and close it when they go: the usual way to
// use a database object for the length of a block.
#include "dbmain.h"

template <class T>
class AcDbObjectPointerBase {
public:
  AcDbObjectPointerBase() = default;
  ~AcDbObjectPointerBase() { close(); }
  AcDbObjectPointerBase(const AcDbObjectPointerBase&) = delete;
  AcDbObjectPointerBase& operator=(const AcDbObjectPointerBase&) = delete;

  const T* object() const { return mPtr; }
  T* object() { return mPtr; }
  const T* operator->() const { return mPtr; }
  T* operator->() { return mPtr; }
  operator const T*() const { return mPtr; }
  operator T*() { return mPtr; }
  // The status of the last open (eNullObjectPointer before any).
  Acad::ErrorStatus openStatus() const { return mStatus; }

  Acad::ErrorStatus open(AcDbObjectId objId, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false) {
    close();
    mStatus = acdbOpenObject(mPtr, objId, mode, openErased);
    mOwned = false;
    return mStatus;
  }
  // Takes a new object that is not in a database; the pointer deletes it unless released.
  Acad::ErrorStatus acquire(T*& pObjToAcquire) {
    if (!pObjToAcquire) return Acad::eNullObjectPointer;
    close();
    mPtr = pObjToAcquire;
    pObjToAcquire = nullptr;
    mOwned = !mPtr->isDatabaseResident();
    mStatus = Acad::eOk;
    return Acad::eOk;
  }
  // Gives up the object without closing it.
  Acad::ErrorStatus release(T*& pReleasedObj) {
    pReleasedObj = mPtr;
    mPtr = nullptr;
    mOwned = false;
    mStatus = Acad::eNullObjectPointer;
    return pReleasedObj ? Acad::eOk : Acad::eNullObjectPointer;
  }
  Acad::ErrorStatus close() {
    if (!mPtr) return Acad::eOk;
    Acad::ErrorStatus es = Acad::eOk;
    if (mOwned && !mPtr->isDatabaseResident()) delete mPtr;
    else es = mPtr->close();
    mPtr = nullptr;
    mOwned = false;
    mStatus = Acad::eNullObjectPointer;
    return es;
  }

protected:
  T* mPtr = nullptr;
  bool mOwned = false;
  Acad::ErrorStatus mStatus = Acad::eNullObjectPointer;
};

template <class T>
class AcDbObjectPointer : public AcDbObjectPointerBase<T> {
public:
  AcDbObjectPointer() = default;
  AcDbObjectPointer(AcDbObjectId objId, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false) {
    this->open(objId, mode, openErased);
  }
  // A new object of the class, owned by the pointer until added to a database.
  Acad::ErrorStatus create() {
    T* obj = new T;
    return this->acquire(obj);
  }
};

typedef AcDbObjectPointer<AcDbEntity> AcDbEntityPointer;
