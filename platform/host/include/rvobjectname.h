#pragma once
// RvDbObjectNamePE: the protocol extension through which a module tells a program that lists drawings
// without knowing their classes (the host program's --list) the name a user knows an object by: a
// style's, an alignment's. A module adds one to its classes (AcRxClass::addX, found for derived
// classes too) and removes it when it unloads (delX); objects of a class without one are unnamed.
#include <string>

#include "rxobject.h"

class AcDbObject;

class RvDbObjectNamePE : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbObjectNamePE);
  // The name of the object, which the caller holds open for read; empty when it has none.
  virtual std::u16string objectName(const AcDbObject* object) const = 0;
};
