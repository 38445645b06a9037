#pragma once
// Arrays of 2D vectors.
#include "acarray.h"
#include "gevec2d.h"

typedef AcArray<AcGeVector2d> AcGeVector2dArray;
