// The control resizer: anchoring of child controls to the edges and the centre of their window.
#include "CtrlResize.h"

// The resizer owns the records AddControl allocates, not the control windows they refer to.
CCtrlResize::~CCtrlResize() {
  for (INT_PTR i = 0; i < m_controls.GetSize(); ++i) delete m_controls[i];
  m_controls.RemoveAll();
}

int CCtrlResize::AddControl(int id, int flags, CRect& rect) {
  m_controls.Add(new CControlInfo(id, flags, rect, nullptr));
  return 0;
}

// Takes the present layout as the reference for OnSize, so it runs after the controls are added
// and their windows exist. A control without a window keeps a null handle and is skipped later.
int CCtrlResize::FixControls() {
  if (m_parent == nullptr) return 1;
  m_parent->GetClientRect(&m_reference);
  for (INT_PTR i = 0; i < m_controls.GetSize(); ++i) {
    CControlInfo* info = m_controls[i];
    info->m_window = ::GetDlgItem(m_parent->m_hWnd, info->m_id);
    if (info->m_window == nullptr) continue;
    CRect r;
    ::GetWindowRect(info->m_window, &r);
    m_parent->ScreenToClient(&r);
    info->m_rect = r;
  }
  return 0;
}

void CCtrlResize::OnSize() {
  if (m_parent == nullptr) return;
  CRect client;
  m_parent->GetClientRect(&client);
  const int32_t w = client.right, h = client.bottom;
  const int32_t cx = (client.left + client.right) / 2;
  const int32_t w0 = m_reference.right - m_reference.left, h0 = m_reference.bottom - m_reference.top;
  const int32_t half0 = w0 / 2;
  for (INT_PTR i = 0; i < m_controls.GetSize(); ++i) {
    const CControlInfo* info = m_controls[i];
    if (info->m_window == nullptr) continue;
    const CRect& r = info->m_rect;
    const int flags = info->m_flags;
    // With the client width going from 200 to 260, a control at 10..60 with RESIZE_MOVE_RIGHT gets
    // right 120 and left 70, so it moves; adding RESIZE_KEEP_LEFT holds left at 10, so it
    // stretches.
    int32_t right = (flags & RESIZE_MOVE_RIGHT) != 0 ? r.right + w - w0 : r.right;
    int32_t bottom = (flags & RESIZE_MOVE_BOTTOM) != 0 ? r.bottom + h - h0 : r.bottom;
    int32_t top = (flags & RESIZE_KEEP_TOP) != 0 ? r.top : r.top + (bottom - r.bottom);
    int32_t left = (flags & RESIZE_KEEP_LEFT) != 0 ? r.left : r.left + (right - r.right);
    // Centre flags come last and override the edges; in that example they shift by 130 - 100 = 30.
    if ((flags & RESIZE_CENTER_RIGHT) != 0) right = r.right + cx - half0;
    if ((flags & RESIZE_CENTER_LEFT) != 0) left = r.left + cx - half0;
    ::MoveWindow(info->m_window, left, top, right - left, bottom - top, TRUE);
    ::InvalidateRect(info->m_window, nullptr, FALSE);
  }
}
