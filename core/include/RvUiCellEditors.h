#pragma once
// The in-cell editors of the system's lists (the editable report list and its view, the table control):
// what every text editor and every drop-down shares. An editor keeps the cell it edits and whether its
// value changed, takes its list's font and its cursor, and deletes itself when its window is gone; what
// a key or a lost focus does is the editor's own list's, in the editor kinds of each list.
#include "afxcmn.h"

// The cell an editor edits and whether it changed the cell's value.
struct RvUiCellState {
  BOOL IsChanged() const { return m_changed; }

  int m_row = -1;
  int m_column = -1;
  int m_changed = 0;
};

class CRvUiCellEdit : public CEdit, public RvUiCellState {
  DECLARE_DYNAMIC(CRvUiCellEdit)

public:
  // The text, all of it selected and the caret scrolled into view; the value is not changed.
  void SetText(const CString& text);

protected:
  CRvUiCellEdit() = default;
  void PostNcDestroy() override { delete this; }
  afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  afx_msg void OnChange() { m_changed = 1; }
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  DECLARE_MESSAGE_MAP()
};

class CRvUiCellCombo : public CComboBox, public RvUiCellState {
  DECLARE_DYNAMIC(CRvUiCellCombo)

public:
  // The window text; the value is not changed.
  void SetText(const CString& text);

protected:
  CRvUiCellCombo() = default;
  void PostNcDestroy() override { delete this; }
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  afx_msg void OnSelendok() { m_changed = 1; }
  DECLARE_MESSAGE_MAP()
};
