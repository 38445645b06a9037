#pragma once
// A clock that tests set: while it is set, GetLocalTime and GetSystemTime answer its time (the same
// for both: a set clock has no time zone) instead of the machine's, so that time stamps and names made
// from the date can be checked exactly.
#include "windows.h"

namespace rvClock {
// From now on the time is `local`, until reset.
void set(const SYSTEMTIME& local);
// Back to the machine's clock.
void reset();
}  // namespace rvClock
