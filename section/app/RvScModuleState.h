#pragma once
// What the section module keeps for the whole process, as its own classes reach it: the callback table
// that other modules fill through the exported setters, the reactor switches, and a guard that turns a
// switch off around an object's own edits and gives it its former value back.
#include <cstdint>

#include "RvScExports.h"

// The callbacks other modules installed; every entry null until set.
struct RvScCallbacks {
  RvScObjectFunc sectionsAppend = nullptr;
  RvScObjectFunc sourceAppend = nullptr;
  RvScObjectFunc sourceModified = nullptr;
  RvScObjectFunc sourceErased = nullptr;
  RvScObjectFunc sectionAppend = nullptr;
  RvScObjectFunc sectionModified = nullptr;
  RvScObjectFunc sectionErased = nullptr;
  RvScObjectFunc groupModified = nullptr;
  RvScObjectFunc groupErased = nullptr;
  RvScObjectFunc lineModified = nullptr;
  RvScObjectFunc lineErased = nullptr;
  RvScSurfaceElevationFunc reliefSurfaceElevation = nullptr;
  RvScBoundFunc redSectionBound = nullptr;
  RvScBoundFunc geologySectionBorder = nullptr;
  RvScCreateInProjectFunc createInProjectSampleLine = nullptr;
  RvScCreateInProjectFunc createInProjectSectionSource = nullptr;
  RvScCreateInProjectFunc createInProjectCrossSection = nullptr;
};

// The module's single table.
RvScCallbacks& rvscCallbacks();

// How many times the station of a sample line in a drawing has changed in this process. A sections
// root relies on the stations its last sort read while the count stays: a line does not know which roots
// have read it. Every change of a line's station is counted.
std::uint64_t rvscLineStationChanges();
void rvscCountLineStationChange();

// The two switches that have no exported reader.
bool rvscIsAlignmentRactorActive();
bool rvscIsSectionByLineRactorActive();

// The bounds of a design section through the installed function; false when none is installed or it
// finds none.
bool rvscRedSectionBound(const AcDbObjectId& id, AcGePoint2d& lowest, AcGePoint2d& highest);

// Turns a switch off for its lifetime and restores the value it found.
class RvScSwitchOff {
public:
  using Reader = bool (*)();
  using Writer = void (*)(bool);
  RvScSwitchOff(Reader read, Writer write) : mWrite(write), mSaved(read()) { write(false); }
  ~RvScSwitchOff() { mWrite(mSaved); }
  RvScSwitchOff(const RvScSwitchOff&) = delete;
  RvScSwitchOff& operator=(const RvScSwitchOff&) = delete;

private:
  Writer mWrite;
  bool mSaved;
};
