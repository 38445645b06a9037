#pragma once
// The line weight picker: the host's standard line weights in an owner-drawn list, each row a sample line
// of about the weight's thickness and the weight's text, with the current and the newly selected weight
// under the list.
#include "RvUiDialog.h"
#include "acdb.h"

// A list box whose rows are line weights (item data); rows keep the list's standard height.
class RvBsCtlWeightList : public CListBox {
public:
  RvBsCtlWeightList() = default;
  ~RvBsCtlWeightList() override = default;
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT) override {}
  // The thickness in pixels of a weight's sample line.
  static int SampleThickness(int weight);

protected:
  afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
  DECLARE_MESSAGE_MAP()
};

class RvBsDlgGetLineWeight : public CRvUiDialog {
  DECLARE_DYNAMIC(RvBsDlgGetLineWeight)

public:
  static constexpr UINT kListId = 2042;
  static constexpr UINT kCurrentLabelId = 2047;
  static constexpr UINT kNewLabelId = 2048;

  explicit RvBsDlgGetLineWeight(CWnd* parent = nullptr);
  ~RvBsDlgGetLineWeight() override = default;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  CString m_strNew;
  CString m_strCurrent;
  int m_nWeight = -3;
  BOOL m_bShowByEntries = TRUE;
  RvBsCtlWeightList m_list;

protected:
  afx_msg void OnOK() override;
  afx_msg void OnSelChange();
  DECLARE_MESSAGE_MAP()

private:
  CFont m_listFont;
};

// Lets the user choose a line weight; TRUE with the chosen weight in `*lineWeight`, FALSE (and the weight
// unchanged) when cancelled.
extern "C" BOOL rvbsGetLineWeight(AcDb::LineWeight* lineWeight, BOOL showByEntries, CWnd* parent);
