#pragma once
// The modeless tool window of the system: a pin and a help button painted into its caption. With auto hide
// on, the window shrinks to a caption strip when the mouse has left it and the host takes the focus back,
// and expands again when the mouse comes back.
#include "acui.h"

class CRvUiToolDialog : public CAcUiDialog {
  DECLARE_DYNAMIC(CRvUiToolDialog)

public:
  explicit CRvUiToolDialog(CWnd* parent = nullptr);
  ~CRvUiToolDialog() override = default;

  void DoDataExchange(CDataExchange* dx) override { CAcUiDialog::DoDataExchange(dx); }
  BOOL OnInitDialog() override;

  BOOL IsAutoHide() const { return m_autoHide; }
  // Switching on remembers the current window rectangle as the one to come back to.
  void SetAutoHide(BOOL on);
  void SetHelpTheme(const CString& topic) { m_helpTopic = topic; }
  CString GetHelpTheme() const { return m_helpTopic; }

  int rvIsExpanded() const { return m_expanded; }
  CRect rvRestoreRect() const { return CRect(m_restoreRect); }
  // The caption buttons in window coordinates (from the window's top-left corner).
  CRect rvPinRect() const;
  CRect rvHelpRect() const;

protected:
  afx_msg LRESULT OnAcadKeepFocus(WPARAM, LPARAM);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnNcMouseMove(UINT hitTest, CPoint point);
  afx_msg void OnNcPaint();
  afx_msg BOOL OnNcActivate(BOOL active);
  afx_msg void OnNcLButtonDown(UINT hitTest, CPoint point);
  afx_msg void OnHelp();
  afx_msg BOOL OnHelpInfo(HELPINFO* info);
  DECLARE_MESSAGE_MAP()

private:
  void drawCaptionButtons();
  void expand();

  int m_expanded = 0;
  BOOL m_autoHide = FALSE;
  RECT m_restoreRect{};
  CString m_helpTopic;
  CImageList m_icons;
};
