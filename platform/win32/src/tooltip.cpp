// Tool tips and the dialog window class.
#include <algorithm>
#include <utility>

#include "commctrl.h"
#include "window_p.h"

namespace rv::wnd {
namespace {

struct Tool {
  UINT flags = 0;
  HWND owner = nullptr;
  UINT_PTR id = 0;
  RECT rect{};
  std::u16string text;
  bool callback = false;
  LPARAM param = 0;
};

struct ToolTipData : ClassData {
  std::vector<Tool> tools;
  bool active = true;
  int shown = -1;  // the tool whose tip is up
  std::u16string shownText;
  int maxWidth = -1;
};

Tool* findTool(ToolTipData& d, const TOOLINFOW* info, size_t* index = nullptr) {
  if (info == nullptr) return nullptr;
  for (size_t i = 0; i < d.tools.size(); ++i) {
    if (d.tools[i].owner == info->hwnd && d.tools[i].id == info->uId) {
      if (index != nullptr) *index = i;
      return &d.tools[i];
    }
  }
  return nullptr;
}

// The text of a tool, asking its window (TTN_GETDISPINFO) when the tool holds a callback.
std::u16string toolText(HWND h, const Tool& tool) {
  if (!tool.callback) return tool.text;
  NMTTDISPINFOW info{};
  info.hdr.hwndFrom = h;
  info.hdr.idFrom = tool.id;
  info.hdr.code = TTN_GETDISPINFOW;
  info.uFlags = tool.flags;
  info.lParam = tool.param;
  SendMessageW(tool.owner, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&info));
  if (info.lpszText == nullptr) return std::u16string(info.szText, std::find(info.szText, info.szText + 80, u'\0'));
  if (info.lpszText == LPSTR_TEXTCALLBACKW) return {};
  return std::u16string(info.lpszText);
}

void show(HWND h, int index) {
  auto& d = data<ToolTipData>(h);
  if (index == d.shown) return;
  d.shown = index;
  if (index < 0) {
    d.shownText.clear();
    return;
  }
  Tool tool = d.tools[size_t(index)];
  std::u16string text = toolText(h, tool);
  auto& again = data<ToolTipData>(h);
  again.shownText = text;
  if (text.empty()) {
    again.shown = -1;
    return;
  }
  NMHDR nm{h, tool.id, TTN_SHOW};
  SendMessageW(tool.owner, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&nm));
}

// The tool under a point of a window (client coordinates).
int toolAt(ToolTipData& d, HWND window, POINT p) {
  for (size_t i = 0; i < d.tools.size(); ++i) {
    const Tool& t = d.tools[i];
    if ((t.flags & TTF_IDISHWND) != 0) {
      if (reinterpret_cast<HWND>(t.id) == window) return int(i);
    } else if (t.owner == window && PtInRect(&t.rect, p)) {
      return int(i);
    }
  }
  return -1;
}

}  // namespace

LRESULT toolTipProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto& d = data<ToolTipData>(h);
  auto* info = reinterpret_cast<TOOLINFOW*>(lp);
  switch (msg) {
    case TTM_ADDTOOLW: {
      if (info == nullptr) return FALSE;
      Tool tool;
      tool.flags = info->uFlags;
      tool.owner = info->hwnd;
      tool.id = info->uId;
      tool.rect = info->rect;
      tool.callback = info->lpszText == LPSTR_TEXTCALLBACKW;
      if (!tool.callback) tool.text = textOf(info->lpszText);
      tool.param = info->lParam;
      if (Tool* old = findTool(d, info)) *old = tool;
      else d.tools.push_back(tool);
      return TRUE;
    }
    case TTM_DELTOOLW: {
      size_t index = 0;
      if (findTool(d, info, &index) == nullptr) return 0;
      d.tools.erase(d.tools.begin() + std::ptrdiff_t(index));
      if (d.shown == int(index)) show(h, -1);
      else if (d.shown > int(index)) --d.shown;
      return 0;
    }
    case TTM_NEWTOOLRECTW:
      if (Tool* t = findTool(d, info)) t->rect = info->rect;
      return 0;
    case TTM_UPDATETIPTEXTW:
      if (Tool* t = findTool(d, info)) {
        t->callback = info->lpszText == LPSTR_TEXTCALLBACKW;
        t->text = t->callback ? std::u16string() : textOf(info->lpszText);
        size_t index = size_t(t - d.tools.data());
        if (d.shown == int(index)) d.shownText = toolText(h, *t);
      }
      return 0;
    case TTM_GETTOOLINFOW:
    case TTM_SETTOOLINFOW: {
      Tool* t = findTool(d, info);
      if (t == nullptr) return FALSE;
      if (msg == TTM_SETTOOLINFOW) {
        t->flags = info->uFlags;
        t->rect = info->rect;
        t->param = info->lParam;
        t->callback = info->lpszText == LPSTR_TEXTCALLBACKW;
        t->text = t->callback ? std::u16string() : textOf(info->lpszText);
        return TRUE;
      }
      info->uFlags = t->flags;
      info->rect = t->rect;
      info->lParam = t->param;
      if (t->callback) info->lpszText = LPSTR_TEXTCALLBACKW;
      else if (info->lpszText != nullptr) copyText(t->text, info->lpszText, 80);
      return TRUE;
    }
    case TTM_GETTEXTW: {
      Tool* t = findTool(d, info);
      if (t == nullptr || info->lpszText == nullptr) return 0;
      copyText(toolText(h, *t), info->lpszText, wp > 0 ? int(wp) : 80);
      return 0;
    }
    case TTM_GETTOOLCOUNT: return LRESULT(d.tools.size());
    case TTM_ACTIVATE:
      d.active = wp != 0;
      if (!d.active) show(h, -1);
      return 0;
    case TTM_SETMAXTIPWIDTH: return std::exchange(d.maxWidth, int(lp));
    case TTM_SETDELAYTIME: return 0;
    case TTM_POP: show(h, -1); return 0;
    case TTM_POPUP:
    case TTM_UPDATE: {
      POINT cursor;
      GetCursorPos(&cursor);
      HWND under = WindowFromPoint(cursor);
      ScreenToClient(under, &cursor);
      if (d.active) show(h, toolAt(d, under, cursor));
      return 0;
    }
    case TTM_RELAYEVENT: {
      auto* m = reinterpret_cast<MSG*>(lp);
      if (m == nullptr || !d.active) return 0;
      if (m->message == WM_MOUSEMOVE) {
        show(h, toolAt(d, m->hwnd, POINT{GET_X_LPARAM(m->lParam), GET_Y_LPARAM(m->lParam)}));
      } else if (m->message == WM_LBUTTONDOWN || m->message == WM_RBUTTONDOWN || m->message == WM_KEYDOWN) {
        show(h, -1);
      }
      return 0;
    }
    case WM_GETTEXT: return copyText(d.shownText, reinterpret_cast<LPWSTR>(lp), int(wp));
    case WM_GETTEXTLENGTH: return LRESULT(d.shownText.size());
    case WM_PAINT:
    case WM_PRINTCLIENT: {
      PaintScope paint(h, wp);
      RECT r;
      GetClientRect(h, &r);
      fillSys(paint.dc(), r, COLOR_INFOBK);
      FrameRect(paint.dc(), &r, GetStockObject(BLACK_BRUSH));
      InflateRect(&r, -3, 0);
      drawLabel(paint.dc(), d.shownText, r, DT_LEFT, GetSysColor(COLOR_INFOTEXT));
      return 0;
    }
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}

// The text of the tip on show, empty when none is up (for tests).
std::u16string toolTipShownText(HWND h) { return data<ToolTipData>(h).shownText; }

namespace {
struct DialogData : ClassData {
  int defId = IDOK;
};
}  // namespace

LRESULT dialogProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case DM_GETDEFID: return MAKELONG(data<DialogData>(h).defId, DC_HASDEFID);
    case DM_SETDEFID: data<DialogData>(h).defId = int(wp); return TRUE;
    case WM_CLOSE:
      // Closing a dialog is its cancel, as on Windows.
      PostMessageW(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
      return 0;
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(h, &r);
      fillSys(reinterpret_cast<HDC>(wp), r, COLOR_BTNFACE);
      return 1;
    }
    case WM_PRINTCLIENT: {
      RECT r;
      GetClientRect(h, &r);
      fillSys(reinterpret_cast<HDC>(wp), r, COLOR_BTNFACE);
      return 0;
    }
    case WM_GETDLGCODE: return 0;
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}

}  // namespace rv::wnd
