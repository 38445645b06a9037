#pragma once
// Arrays of untyped pointers, for lists of curves handed to and from the geometry library. Whoever
// receives curves in such a list owns them and deletes them through their own type.
#include "acarray.h"

typedef AcArray<void*> AcGeVoidPointerArray;
