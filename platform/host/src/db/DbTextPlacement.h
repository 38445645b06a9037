#pragma once
// Where a single-line text stands by its justification, measured in the stand-in's one font (rvgifont.h).
#include <string>

#include "acdb.h"
#include "gepnt3d.h"
#include "gevec3d.h"

struct RvDbTextPlacement {
  AcGePoint3d position;  // start of the baseline
  double rotation = 0;
  double height = 0;
  double widthFactor = 1;
};

// The placement of a text whose characters advance `advance` at height 1 and width factor 1
// (rvgiTextAdvance); `position` and `alignment` as the text keeps them.
RvDbTextPlacement rvdbPlaceText(AcDb::TextHorzMode horizontal, AcDb::TextVertMode vertical, const AcGePoint3d& position,
                                const AcGePoint3d& alignment, const AcGeVector3d& normal, double rotation,
                                double height, double widthFactor, double advance);
