#pragma once
// The progress meter on the host's status bar. The stand-in has no status bar: every call is recorded
// (rvStatusBarEvents) and the meter's state can be asked (rvStatusBarMeter), so that tests and the host
// program see what a long operation showed.
#include <string>
#include <vector>

#include "AdAChar.h"

// Shows the meter with a text (null: none) over the range nMinPos to nMaxPos. 0; -1 (nothing shown)
// when the range is empty (nMinPos >= nMaxPos).
int acedSetStatusBarProgressMeter(const ACHAR* pszLabel, int nMinPos, int nMaxPos);
// Moves the meter to nPos (kept within its range); a negative nPos moves it on by -nPos. 0; -1 when no
// meter is shown.
int acedSetStatusBarProgressMeterPos(int nPos);
// Takes the meter away and shows the status bar as it was.
void acedRestoreStatusBar();

// What the status bar was asked to do, in order.
struct RvStatusBarEvent {
  enum Kind { kStart, kPosition, kRestore } kind;
  std::u16string label;        // kStart
  int minPos = 0, maxPos = 0;  // kStart
  int pos = 0;                 // kPosition: the position the meter took
};
const std::vector<RvStatusBarEvent>& rvStatusBarEvents();
void rvClearStatusBarEvents();

// The meter as it stands: shown or not, its text, range and position.
struct RvStatusBarMeter {
  bool shown = false;
  std::u16string label;
  int minPos = 0, maxPos = 0, pos = 0;
};
const RvStatusBarMeter& rvStatusBarMeter();
