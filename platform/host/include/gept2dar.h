#pragma once
// Arrays of 2D points.
#include "acarray.h"
#include "gepnt2d.h"

typedef AcArray<AcGePoint2d> AcGePoint2dArray;
