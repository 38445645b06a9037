#pragma once
// Arrays of reals (parameters, distances).
#include "acarray.h"

typedef AcArray<double> AcGeDoubleArray;
