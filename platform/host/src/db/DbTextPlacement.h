#pragma once
// Where a single-line text stands by its justification, on the stand-in's one text metric.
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

// The placement of a text of `characters` characters; `position` and `alignment` as the text keeps them.
RvDbTextPlacement rvdbPlaceText(AcDb::TextHorzMode horizontal, AcDb::TextVertMode vertical,
                                const AcGePoint3d& position, const AcGePoint3d& alignment,
                                const AcGeVector3d& normal, double rotation, double height, double widthFactor,
                                size_t characters);
