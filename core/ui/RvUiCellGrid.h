#pragma once
// The grid of the owner-drawn lists: a line down the right edge and along the bottom edge of a cell.
#include "afxwin.h"

inline void rvUiDrawCellGrid(CDC& dc, const CRect& cell, int penWidth, COLORREF color) {
  CPen pen(PS_SOLID, penWidth, color);
  CPen* old = dc.SelectObject(&pen);
  dc.MoveTo(cell.right - 1, cell.top);
  dc.LineTo(cell.right - 1, cell.bottom);
  dc.MoveTo(cell.left, cell.bottom - 1);
  dc.LineTo(cell.right, cell.bottom - 1);
  dc.SelectObject(old);
}
