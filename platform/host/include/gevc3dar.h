#pragma once
// Arrays of 3D vectors.
#include "acarray.h"
#include "gevec3d.h"

typedef AcArray<AcGeVector3d> AcGeVector3dArray;
