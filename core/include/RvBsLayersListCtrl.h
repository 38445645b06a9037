#pragma once
// An owner-drawn report list of the core module's pickers: it draws its rows itself, shows a colour
// swatch in front of the texts of chosen columns, ends texts that do not fit with an ellipsis and shows
// the full text of such a cell as a tool tip. At most six columns.
#include <vector>

#include "afxcmn.h"

class RvBsLayersListCtrl : public CListCtrl {
public:
  // Cells per row in the truncation flags.
  static constexpr int kColumnsPerRow = 6;

  RvBsLayersListCtrl() = default;
  ~RvBsLayersListCtrl() override = default;

  int GetColumnCount();
  bool IsCellTruncated(int row, int column) const;
  // Grows the flags as needed; a negative index is ignored.
  void SetCellTruncated(int row, int column, bool truncated);
  // The column's position among the colour columns, -1 when it is none.
  int FindColourColumn(int column) const;
  void AddColourColumn(int column) { m_colourColumns.push_back(column); }
  // One tool per cell, with the cell's text when it was cut when last drawn.
  void UpdateToolTips();
  CToolTipCtrl& rvToolTip() { return m_toolTip; }

  void PreSubclassWindow() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

private:
  void drawCell(CDC* dc, int row, int column, const CRect& cell);

  CToolTipCtrl m_toolTip;
  int m_nextToolId = 0;
  std::vector<bool> m_truncated;
  std::vector<int> m_colourColumns;
};
