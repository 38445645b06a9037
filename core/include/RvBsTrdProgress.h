#pragma once
// A user-interface thread that holds a progress window of its own and moves its bar on two thread
// messages, so that another thread can show progress without touching the window: kRangeMessage sets the
// bar's range to wParam..lParam, kPositionMessage its position to wParam. The object deletes itself when
// its thread ends; whoever starts the thread creates the window (GetDialog) when it wants it shown.
#include "RvBsDlgProgress.h"
#include "afxwin.h"

class RvBsTrdProgress : public CWinThread {
  DECLARE_DYNCREATE(RvBsTrdProgress)

public:
  static constexpr UINT kRangeMessage = WM_USER + 100;
  static constexpr UINT kPositionMessage = WM_USER + 200;

  RvBsTrdProgress() { m_bAutoDelete = TRUE; }
  ~RvBsTrdProgress() override = default;

  BOOL InitInstance() override { return TRUE; }
  BOOL PreTranslateMessage(MSG* msg) override;
  RvBsDlgProgress& GetDialog() { return m_dialog; }

private:
  RvBsDlgProgress m_dialog;
};
