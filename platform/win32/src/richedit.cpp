// Rich edit controls (placeholder until the formatted model is in).
#include "commctrl.h"
#include "window_p.h"

namespace rv::wnd {
LRESULT richEditProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  WNDCLASSW cls{};
  GetClassInfoW(nullptr, WC_EDIT, &cls);
  return cls.lpfnWndProc(h, msg, wp, lp);
}
}  // namespace rv::wnd
