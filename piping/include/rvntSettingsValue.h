#pragma once
// The piping module's typed values: one value of each kind from integer to paper (indexes 0 to 12:
// integer, string, double, distance, coordinate, elevation, angle, direction, area, volume, grade, station,
// paper), default-constructed, with which the module formats numbers; a caller may change their formats
// through the pointers given.
class RvStValue;

// The value of the index; null for any other index. Owned by the module.
extern "C" RvStValue* rvntSettingsValue(unsigned int index);
