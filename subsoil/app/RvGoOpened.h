#pragma once
// An object of an id opened for read as one class, closed when the holder goes: empty when the id is
// null, does not open or names an object of another class.
#include "dbmain.h"

namespace rvgo {

template <class T>
class Opened {
public:
  explicit Opened(const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    if (id.isNull() || acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk || object == nullptr) return;
    mPtr = T::cast(object);
    if (mPtr == nullptr) object->close();
  }
  ~Opened() {
    if (mPtr != nullptr) mPtr->close();
  }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
  explicit operator bool() const { return mPtr != nullptr; }
  T* operator->() const { return mPtr; }
  T* get() const { return mPtr; }

private:
  T* mPtr = nullptr;
};

}  // namespace rvgo
