#pragma once
// Arrays of untyped pointers: the host hands out new objects (exploded pieces, offset curves, split
// curves) in them; the caller owns and deletes the objects.
#include "acarray.h"

typedef AcArray<void*> AcDbVoidPtrArray;
