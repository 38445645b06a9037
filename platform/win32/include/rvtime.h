#pragma once
// The C run-time's calendar time as Windows gives it (`_time64`): seconds since 1970 UTC from the same
// clock as GetSystemTime, so that what a module seeds from the time follows a clock set for a test
// (rvclock.h) or a reproducible run (rvsourcedate.h).
#include <ctime>

// The time now; also stored through `destination` unless it is null.
std::time_t _time64(std::time_t* destination);
