#pragma once
// Arrays of integers.
#include "acarray.h"

typedef AcArray<int> AcGeIntArray;
