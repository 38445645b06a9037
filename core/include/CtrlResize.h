#pragma once
// Keeps the child controls of a resizable window in place: each registered control is moved and stretched
// from the layout captured by FixControls, so that many size changes never add up rounding errors.
#include "afxwin.h"

#define RESIZE_KEEP_TOP 0x01
#define RESIZE_KEEP_LEFT 0x02
#define RESIZE_MOVE_RIGHT 0x04
#define RESIZE_MOVE_BOTTOM 0x08
#define RESIZE_CENTER_RIGHT 0x10
#define RESIZE_CENTER_LEFT 0x20

class CCtrlResize {
public:
  class CControlInfo {
  public:
    CControlInfo() = default;
    CControlInfo(int id, int flags, CRect& rect, HWND window)
        : m_id(id), m_flags(flags), m_rect(rect), m_window(window) {}
    CControlInfo(const CControlInfo&) = default;
    CControlInfo& operator=(const CControlInfo&) = default;
    virtual ~CControlInfo() = default;
    int m_id = 0;
    int m_flags = 0;
    CRect m_rect;
    HWND m_window = nullptr;
  };

  CCtrlResize() = default;
  ~CCtrlResize();
  CCtrlResize(const CCtrlResize&) = delete;
  CCtrlResize& operator=(const CCtrlResize&) = delete;

  void SetParentWnd(CWnd* parent) { m_parent = parent; }
  // Always 0; the rectangle is replaced by the measured one in FixControls.
  int AddControl(int id, int flags, CRect& rect);
  // 1 when there is no parent window, else 0.
  int FixControls();
  void OnSize();

private:
  CWnd* m_parent = nullptr;
  CArray<CControlInfo*, CControlInfo*> m_controls;
  CRect m_reference;
};
