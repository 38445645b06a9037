#pragma once
// The copy steps the system's objects of the drawing share: clone makes a new copy by the class's copy
// constructor, and copyFrom assigns another object of the class, refusing any other (null included) with
// eNotThatKindOfClass and copying nothing, the one answer every style gives for another class.
#include "acadstrc.h"
#include "rxobject.h"

// A new copy of the object, which asserts read access; the caller owns it.
template <class Object>
AcRxObject* rvstCloneOf(const Object& object) {
  object.assertReadEnabled();
  return new Object(object);
}

// The other object assigned to the object (which asserts write access) when it is of the object's class.
template <class Object>
Acad::ErrorStatus rvstCopyFromOf(Object& object, const AcRxObject* other) {
  object.assertWriteEnabled();
  const Object* source = Object::cast(other);
  if (source == nullptr) return Acad::eNotThatKindOfClass;
  object = *source;
  return Acad::eOk;
}
