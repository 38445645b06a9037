#pragma once
// The layer list dialog: a sorted multi-selection list of names with select all, clear all and invert.
// The caller gives the names to show, the names to preselect and the title; after OK the selected names.
#include "RvUiDialog.h"

class RvUtDlgPickLayers : public CRvUiDialog {
public:
  explicit RvUtDlgPickLayers(CWnd* parent = nullptr);

  CString m_caption;
  CStringArray* m_pSelectedNames = nullptr;  // in: names to preselect; out after OK: the selected names
  CStringArray* m_pLayerNames = nullptr;     // names to show
  CListBox m_list;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnSelectAll() { setEvery(1); }
  afx_msg void OnClearAll() { setEvery(0); }
  afx_msg void OnInvert();
  afx_msg void OnListDoubleClick() { OnOK(); }
  DECLARE_MESSAGE_MAP()

private:
  void setEvery(int selected);
};
