// The debugger output, kept for tests instead of being sent to a debugger.
#include <deque>
#include <mutex>

#include "rvdebugout.h"
#include "rvtext.h"
#include "windows.h"

namespace {
// Process-wide, as the debugger output is: every module of the process writes to the same sink.
struct DebugOutputSink {
  std::mutex lock;
  std::deque<std::u16string> texts;
};

DebugOutputSink& debugOutputSink() {
  static DebugOutputSink sink;
  return sink;
}

void keepDebugText(std::u16string text) {
  DebugOutputSink& sink = debugOutputSink();
  std::lock_guard<std::mutex> guard(sink.lock);
  sink.texts.push_back(std::move(text));
  while (sink.texts.size() > kRvDebugOutputKept) sink.texts.pop_front();
}
}  // namespace

void OutputDebugStringW(LPCWSTR text) {
  if (text != nullptr) keepDebugText(text);
}

void OutputDebugStringA(LPCSTR text) {
  if (text != nullptr) keepDebugText(rv::fromCp1251(text));
}

std::vector<std::u16string> rvDebugOutput() {
  DebugOutputSink& sink = debugOutputSink();
  std::lock_guard<std::mutex> guard(sink.lock);
  return {sink.texts.begin(), sink.texts.end()};
}

void rvClearDebugOutput() {
  DebugOutputSink& sink = debugOutputSink();
  std::lock_guard<std::mutex> guard(sink.lock);
  sink.texts.clear();
}
