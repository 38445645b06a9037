#pragma once
// What the process wrote to the debugger output (OutputDebugStringW / OutputDebugStringA), for tests:
// the text of each call as it was given, oldest first. Only the last kRvDebugOutputKept calls are kept,
// so that a long run that traces every event does not grow without end.
#include <cstddef>
#include <string>
#include <vector>

inline constexpr size_t kRvDebugOutputKept = 4096;

std::vector<std::u16string> rvDebugOutput();
void rvClearDebugOutput();
