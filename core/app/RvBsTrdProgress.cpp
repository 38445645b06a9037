// The progress thread: the two thread messages move the bar of its window.
#include "RvBsTrdProgress.h"

#include "commctrl.h"

IMPLEMENT_DYNCREATE(RvBsTrdProgress, CWinThread)

BOOL RvBsTrdProgress::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->hwnd == nullptr && m_dialog.m_ctlProgress.m_hWnd != nullptr) {
    if (msg->message == kRangeMessage) m_dialog.m_ctlProgress.SendMessage(PBM_SETRANGE32, msg->wParam, msg->lParam);
    if (msg->message == kPositionMessage) m_dialog.m_ctlProgress.SendMessage(PBM_SETPOS, msg->wParam);
  }
  return CWinThread::PreTranslateMessage(msg);
}
