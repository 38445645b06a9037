#pragma once
// Codes shared by the classes of the piping module.
#include "adesk.h"

namespace RvNt {

// The kind of a pipe elevation converted from the stored outer bottom elevation of a segment.
enum ElevationType : int {
  kElevationWorking = 0,  // tray on a self-flowing network, outer bottom otherwise
  kElevationOuterTop = 1,
  kElevationInnerTop = 2,
  kElevationAxis = 3,
  kElevationInnerBottom = 4,  // the tray
  kElevationOuterBottom = 5,  // as stored
};

// How pipes are aligned at the structures of a network: by their inner top, axis or tray.
enum PipeAligmentType : int {
  kAligmentInnerTop = 0,
  kAligmentAxis = 1,
  kAligmentInnerBottom = 2,
};

// The no-value marker of every real result and stored field of the module.
inline constexpr double kNoValue = -1e20;

// Drawing version and maintenance release every class of the module registers with.
inline constexpr int kClassDwgVersion = 33;
inline constexpr int kClassMaintenanceRelease = 174;

// How the parts of a registration text are separated.
enum RegistrationSeparator : int {
  kSeparatorTabs = 0,       // six tabs and "|"
  kSeparatorTabsBlank = 1,  // six tabs, a blank and "|"
  kSeparatorBlanks = 2,     // twenty-four blanks and "|"
};

}  // namespace RvNt
