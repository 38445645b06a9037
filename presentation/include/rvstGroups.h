#pragma once
// Ranges for thematic styles: group boundaries of a set of numbers and colour ramps of one colour per
// group.
#include "acarray.h"
#include "RvCmColor.h"
#include "gedblar.h"

// Boundaries (ascending, the array cleared first) of `groups` groups of the values: method 0 equal
// intervals, 1 equal counts, 2 spread about the mean; other methods and no values give none.
void rvstCreateGroups(const AcGeDoubleArray& values, AcGeDoubleArray& boundaries, int method, int groups);
// `count` colours along ramp 0 to 6 (the array cleared first); false for no colours or an unknown ramp.
bool rvstGetColorPalette(int ramp, int count, AcArray<RvCmColor>& colors);
