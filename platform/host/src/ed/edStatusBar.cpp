// The status bar's progress meter, recorded.
#include <algorithm>

#include "rxmfcapi.h"

namespace {
// The one status bar of the host program, and what it was asked to do.
struct StatusBar {
  RvStatusBarMeter meter;
  std::vector<RvStatusBarEvent> events;
};
StatusBar& statusBar() {
  static StatusBar bar;
  return bar;
}
}  // namespace

int acedSetStatusBarProgressMeter(const ACHAR* pszLabel, int nMinPos, int nMaxPos) {
  if (nMinPos >= nMaxPos) return -1;
  StatusBar& bar = statusBar();
  bar.meter = RvStatusBarMeter{true, pszLabel ? pszLabel : u"", nMinPos, nMaxPos, nMinPos};
  bar.events.push_back({RvStatusBarEvent::kStart, bar.meter.label, nMinPos, nMaxPos, nMinPos});
  return 0;
}

int acedSetStatusBarProgressMeterPos(int nPos) {
  StatusBar& bar = statusBar();
  if (!bar.meter.shown) return -1;
  const long long wanted = nPos < 0 ? static_cast<long long>(bar.meter.pos) - nPos : nPos;
  bar.meter.pos = static_cast<int>(std::clamp<long long>(wanted, bar.meter.minPos, bar.meter.maxPos));
  bar.events.push_back({RvStatusBarEvent::kPosition, u"", 0, 0, bar.meter.pos});
  return 0;
}

void acedRestoreStatusBar() {
  StatusBar& bar = statusBar();
  bar.meter = RvStatusBarMeter{};
  bar.events.push_back({RvStatusBarEvent::kRestore, u"", 0, 0, 0});
}

const std::vector<RvStatusBarEvent>& rvStatusBarEvents() { return statusBar().events; }
void rvClearStatusBarEvents() { statusBar().events.clear(); }
const RvStatusBarMeter& rvStatusBarMeter() { return statusBar().meter; }
