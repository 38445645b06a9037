#pragma once
// What object data asks of parts of the module that other code provides: the drawing's own value
// object of a value type (kept by the drawing settings) and the semantic storage's count of the
// objects holding a value of a semantic property. Each is one function, so that its source can change
// in one place.
#include <memory>

#include "RvStValueTypes.h"
#include "dbid.h"

class RvStValueDouble;

// The value object that shows and reads numbers of the value type in the working drawing; null for
// value types without a real-number value object (integer, string and those not made by the factory).
std::unique_ptr<RvStValueDouble> rvodDrawingValue(RvSt::ValueType type);
// How many drawing objects hold a value of the semantic property `number` in the storage; 0 while no
// semantic storage class answers for it.
int rvodSemanticReferenceCount(const AcDbObjectId& storageId, int number);
