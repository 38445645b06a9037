// The caret: one for the process, owned by one window, created hidden and shown when every hide has
// been matched by a show. Every call is recorded so that tests can see what a control did with it.
#include <algorithm>
#include <vector>

#include "window_p.h"

namespace {

struct RvCaretState {
  HWND owner = nullptr;
  int width = 0;
  int height = 0;
  int hidden = 0;  // hides not yet matched by shows (a new caret starts at 1)
  POINT position{0, 0};
  std::vector<RvCaretEvent> events;
};

RvCaretState& rvCaretState() {
  static RvCaretState* c = new RvCaretState();  // windows destroyed after main may still give it up
  return *c;
}

// The record keeps the latest calls only, so that a long session does not grow it without end.
constexpr size_t kRvCaretEventsKept = 4096;

void recordCaretCall(RvCaretEvent::Kind kind, HWND window, BOOL done) {
  std::vector<RvCaretEvent>& events = rvCaretState().events;
  if (events.size() >= 2 * kRvCaretEventsKept) events.erase(events.begin(), events.end() - kRvCaretEventsKept);
  events.push_back({kind, window, done != FALSE});
}

// The caret's window for a call naming `window`: null names the caret's own window.
bool rvOwnsCaret(HWND window) {
  return rvCaretState().owner != nullptr && (window == nullptr || window == rvCaretState().owner);
}

}  // namespace

BOOL CreateCaret(HWND window, HBITMAP, int width, int height) {
  const BOOL done = rv::wnd::find(window) != nullptr ? TRUE : FALSE;
  if (done) {
    RvCaretState& c = rvCaretState();
    c.owner = window;
    c.width = width;
    c.height = height;
    c.hidden = 1;
    c.position = POINT{0, 0};
  }
  recordCaretCall(RvCaretEvent::Create, window, done);
  return done;
}

BOOL DestroyCaret() {
  RvCaretState& c = rvCaretState();
  const HWND owner = c.owner;
  const BOOL done = owner != nullptr ? TRUE : FALSE;
  c.owner = nullptr;
  c.hidden = 0;
  recordCaretCall(RvCaretEvent::Destroy, owner, done);
  return done;
}

BOOL HideCaret(HWND window) {
  const BOOL done = rvOwnsCaret(window) ? TRUE : FALSE;
  if (done) ++rvCaretState().hidden;
  recordCaretCall(RvCaretEvent::Hide, window, done);
  return done;
}

BOOL ShowCaret(HWND window) {
  const BOOL done = rvOwnsCaret(window) && rvCaretState().hidden > 0 ? TRUE : FALSE;
  if (done) --rvCaretState().hidden;
  recordCaretCall(RvCaretEvent::Show, window, done);
  return done;
}

BOOL SetCaretPos(int x, int y) {
  if (rvCaretState().owner == nullptr) return FALSE;
  rvCaretState().position = POINT{x, y};
  return TRUE;
}

BOOL GetCaretPos(LPPOINT point) {
  if (point == nullptr) return FALSE;
  *point = rvCaretState().position;
  return TRUE;
}

HWND rvCaretOwner() { return rvCaretState().owner; }
bool rvCaretVisible() { return rvCaretState().owner != nullptr && rvCaretState().hidden == 0; }
const std::vector<RvCaretEvent>& rvCaretEvents() { return rvCaretState().events; }
void rvClearCaretEvents() { rvCaretState().events.clear(); }

namespace rv::wnd {
void caretWindowDestroyed(HWND window) {
  if (rvCaretState().owner == window) DestroyCaret();
}
}  // namespace rv::wnd
