#pragma once
// The copy steps the system's objects of the drawing share: clone makes a new copy by the class's copy
// constructor, and copyFrom assigns another object of the class, refusing a null source with eNullObjectPointer
// and an object of any other class with eNotThatKindOfClass, copying nothing: the one answer every object gives
// for each of the two faults.
#include "acadstrc.h"
#include "rxobject.h"

// A new copy of the object, which asserts read access; the caller owns it.
template <class Object>
AcRxObject* rvstCloneOf(const Object& object) {
  object.assertReadEnabled();
  return new Object(object);
}

// The other object assigned to the object when it is of the object's class (with sameClassOnly, of that class
// exactly: a base whose subclasses add fields takes no subclass's base part); the object itself is success
// without a copy. Write access is asserted only for a copy made, so that a refused one leaves the object
// unmodified, with nothing to undo. The kind is asked of the language, not of the class descriptor, so that a
// class not registered (yet) still takes its own.
template <class Object>
Acad::ErrorStatus rvstCopyFromOf(Object& object, const AcRxObject* other, bool sameClassOnly = false) {
  if (other == nullptr) return Acad::eNullObjectPointer;
  if (other == &object) return Acad::eOk;
  const Object* source = dynamic_cast<const Object*>(other);
  if (source == nullptr || (sameClassOnly && other->isA() != object.isA())) return Acad::eNotThatKindOfClass;
  object.assertWriteEnabled();
  object = *source;
  return Acad::eOk;
}

// The same for a class whose base copies its own part by its own copyFrom (Base, named by the class, such as
// the filing copy, which takes another object of the very same class only): the null source, another class
// and the object itself answered as above, then the base's copy, whose refusal is the answer, then the fields
// the base's copy does not carry, taken by takeFields from the source with write access asserted.
template <class Base, class Object, class TakeFields>
Acad::ErrorStatus rvstCopyFromOver(Object& object, const AcRxObject* other, const TakeFields& takeFields) {
  if (other == nullptr) return Acad::eNullObjectPointer;
  if (other == &object) return Acad::eOk;
  const Object* source = dynamic_cast<const Object*>(other);
  if (source == nullptr) return Acad::eNotThatKindOfClass;
  const Acad::ErrorStatus es = object.Base::copyFrom(other);
  if (es != Acad::eOk) return es;
  object.assertWriteEnabled();
  takeFields(*source);
  return Acad::eOk;
}
