#pragma once
// Arrays of integers of the database interface (grip and snap indexes, gs markers).
#include "acarray.h"
#include "adesk.h"

typedef AcArray<int> AcDbIntArray;
