#pragma once
// The table control of the system: an owner-drawn report list with a cell cursor, per-column cell kinds
// (text, drop-down list, drop-down with typing, check box, colour, text with a button, text with an
// image), in-cell editing started by a click, Enter or typing, disabled cells, a "varies" marker text, a
// tool tip for texts that do not fit, sorting with an arrow in the header, and the column order and
// widths kept in the registry. The control never writes a committed value into a cell: values go to the
// virtual ProcessData and to the owner window (kRvUiListExValueCommitted).
#include <cstdint>

#include "RvCmColor.h"
#include "RvUiToolTipCtrl.h"
#include "acarray.h"
#include "RvUiCellEditors.h"
#include "afxcmn.h"
#include "afxcoll.h"

class CAdUiDialog;
class CRvUiListCtrlEx;

// Messages to the owner window. Each is sent after CRvUiListCtrlEx::GetCurrentCtrl() names the sender.
// wParam: CRvUiListCtrlEx::ListItem* (column, row); lParam: CString* of the committed value.
constexpr UINT kRvUiListExValueCommitted = WM_USER + 151;
// No arguments: the selection or the cell cursor changed.
constexpr UINT kRvUiListExSelectionChanged = WM_USER + 152;
// wParam: ListItem*; lParam: an empty CStringArray* to fill with the entries of a drop-down cell. The
// answer 1 or 2 says the array was filled (see CRvUiListCtrlEx::StartEditItem), anything else not.
constexpr UINT kRvUiListExListEntries = WM_USER + 153;
// No arguments: the Delete key was pressed in the list.
constexpr UINT kRvUiListExDeletePressed = WM_USER + 154;
// wParam: ListItem*: the button of a text-with-button cell was clicked.
constexpr UINT kRvUiListExCustomEdit = WM_USER + 160;

// Cell kinds of the columns.
enum RvUiListExKind : int {
  kRvUiListExText = 0,
  kRvUiListExList = 1,      // value: the index of the chosen entry, "%d"
  kRvUiListExListText = 2,  // value: the chosen or typed text
  kRvUiListExCheck = 3,     // "1" checked, other text unchecked, empty text: nothing drawn
  kRvUiListExColor = 4,     // the text form of ConvertColorToString
  kRvUiListExButton = 5,    // text with a button at the right end
  kRvUiListExImage = 6,     // text with an image at the right end; reports "LVDATA_USER"
};

// The in-cell text editor of the table control (RvUiCellEditors.h).
class CRvUiListCtrlEditEx : public CRvUiCellEdit {
  DECLARE_DYNAMIC(CRvUiListCtrlEditEx)

public:
  CRvUiListCtrlEditEx() = default;
  BOOL PreTranslateMessage(MSG* msg) override;

  int m_ownerFlag = 0;  // non-zero: Enter, Tab and Escape are swallowed and focus loss does not commit

protected:
  afx_msg void OnKillFocus(CWnd* next);
  DECLARE_MESSAGE_MAP()

private:
  friend class CRvUiListCtrlEx;
  CRvUiListCtrlEx* owner() const;
  CRvUiListCtrlEx* m_list = nullptr;  // cleared when the list lets go of the editor
};

// The in-cell drop-down of the table control (RvUiCellEditors.h); typing into it changes its value too.
class CRvUiListCtrlComboEx : public CRvUiCellCombo {
  DECLARE_DYNAMIC(CRvUiListCtrlComboEx)

public:
  CRvUiListCtrlComboEx() = default;
  BOOL PreTranslateMessage(MSG* msg) override;

  int m_ownerFlag = 0;
  int m_commitOnFocusLoss = 1;

protected:
  afx_msg void OnEditChange() { m_changed = 1; }
  afx_msg void OnComboKillFocus();
  afx_msg void OnKillFocus(CWnd* next);
  DECLARE_MESSAGE_MAP()

private:
  friend class CRvUiListCtrlEx;
  void hideAndCommit();
  CRvUiListCtrlEx* m_list = nullptr;
};

class CRvUiListCtrlEx : public CListCtrl {
  DECLARE_DYNAMIC(CRvUiListCtrlEx)

public:
  // A cell: column first, then row (the layout the owner messages point to).
  struct ListItem {
    int32_t column;
    int32_t row;
    bool operator==(const ListItem& other) const { return column == other.column && row == other.row; }
  };
  // An image of a column, in the same two-integer layout.
  struct ColumnImage {
    int32_t column;
    int32_t image;
    bool operator==(const ColumnImage& other) const { return column == other.column && image == other.image; }
  };
  enum DirectionType : int { kDirectionUp = 0, kDirectionDown = 1, kDirectionLeft = 2, kDirectionRight = 3 };
  using CompareFunction = int(CALLBACK*)(LPARAM, LPARAM, LPARAM);

  CRvUiListCtrlEx();
  ~CRvUiListCtrlEx() override;

  // Once, after the window exists: the tool-tip window, the flags, the image list; 0 when the tool tip
  // could not be made.
  int Init(int editMode, int showToolTip, int showSelection, int trimText);

  void SetColumnParams(int column, int kind, int editable);
  void SetColumnDataType(int column, int kind);
  int GetColumnDataType(int column) const;
  void SetColumnEditables(int column, int editable);
  int IsColumnEditables(int column) const;
  void SetFirstColumnFormat(int format) { m_firstColumnFormat = format; }
  int GetColumnCount() const;
  CImageList& GetImageCtrl() const { return m_images; }
  CListCtrl& GetListCtrl() const { return const_cast<CRvUiListCtrlEx&>(*this); }

  void SetEditMode(int on) { m_editMode = on; }
  int IsEditMode() const { return m_editMode; }
  void SetShowSelection(int on) { m_showSelection = on; }
  int IsShowSelection() const { return m_showSelection; }
  void SetTrimText(int on) { m_trimText = on; }
  int IsTrimText() const { return m_trimText; }
  void SetDrawGrid(int on) { m_drawGrid = on; }
  int IsDrawGrid() const { return m_drawGrid; }
  void SetShowToolTip(int show);
  int IsShowToolTip() const { return m_showToolTip; }

  void SetGridColor(COLORREF c) { m_gridColor = c; }
  COLORREF GetGridColor() const { return m_gridColor; }
  void SetItemTextColor(COLORREF c) { m_itemTextColor = c; }
  COLORREF GetItemTextColor() const { return m_itemTextColor; }
  void SetBkColor(COLORREF c) { m_bkColor = c; }
  COLORREF GetBkColor() const { return m_bkColor; }
  void SetEnabledBkColor(COLORREF c) { m_enabledBkColor = c; }
  COLORREF GetEnabledBkColor() const { return m_enabledBkColor; }
  void SetDisabledBkColor(COLORREF c) { m_disabledBkColor = c; }
  COLORREF GetDisabledBkColor() const { return m_disabledBkColor; }
  void SetSelectedBkColor(COLORREF c) { m_selectedBkColor = c; }
  COLORREF GetSelectedBkColor() const { return m_selectedBkColor; }

  CString GetVariesItemText() const { return m_variesText; }
  void SetVariesItemText(const CString& text) { m_variesText = text; }
  int IsItemVaries(int row, int column) const;
  int SetItemVaries(int row, int column);
  AcArray<ListItem>& GetDisableItems() { return m_disabledCells; }
  void AppendDisabledItem(int row, int column);
  void RemoveDisabledItem(int row, int column);
  void RemoveDisabledItemsAll() { m_disabledCells.removeAll(); }
  // Column first, unlike the two functions above.
  int IsItemDisabled(int column, int row) const;

  void SelectItem(int row);
  void SelectAll();
  void ClearSelection(int notify);
  void SetCursorPosition(int row, int column);
  int GetCurrentItem() const;
  CPoint GetCursorPosition() const { return CPoint(GetCurrentItem(), m_currentColumn); }
  int GetSelectedList(AcArray<int>& rows);
  void MoveFocusCell(DirectionType direction);
  int EnsureColumnVisible(int column, int partialOk);

  void CancelData();
  RvCmColor ConvertStringToColor(const CString& text);
  CString ConvertColorToString(RvCmColor color);

  // Sorting: by `column` (the same column again flips the direction), or again by the current sort column
  // for -1; 0 without a compare function.
  int Sort(int column, bool sortEx);
  void SetSortParam(int column, int ascending);
  void SetSortFuncCompare(CompareFunction compare);
  int GetSortColumn() const { return m_sortColumn; }
  int IsSortAscending() const { return m_sortAscending; }
  static int CALLBACK compareProcDsc(LPARAM item1, LPARAM item2, LPARAM sortParameter);

  // The column order and widths under the dialog's registry key.
  void SaveColumnOrder(CAdUiDialog* dialog);
  void LoadColumnOrder(CAdUiDialog* dialog);
  void SaveColumnOrder(const CString& dialogName);
  void LoadColumnOrder(const CString& dialogName);

  static CRvUiListCtrlEx* GetCurrentCtrl() { return kCurrentCtrl; }

  // Hooks, all empty in the base.
  virtual void GetListArray(int row, int column, CStringArray& items, int& selected);
  virtual void ShowSelected() {}
  virtual void SelectedItemChanged(int row, int column, int selected);
  virtual void ProcessData(CString value, int row, int column);
  // Runs the host's colour dialog on `color`; non-zero when a colour was accepted.
  virtual int OnColorEdit(RvCmColor& color);
  virtual void OnCustomEdit(int row, int column);

  // The open editors (null when none); for the owner and tests.
  CRvUiListCtrlEditEx* rvTextEditor() const { return m_textEditor; }
  CRvUiListCtrlComboEx* rvListEditor() const { return m_listEditor; }
  int rvCurrentColumn() const { return m_currentColumn; }
  const CRvUiToolTipCtrl& rvToolTip() const { return m_toolTip; }

  // Images users set directly: the button face, the check-box images, and the per-column tables.
  int m_buttonImage = -1;
  int m_checkedImage = -1;
  int m_uncheckedImage = -1;
  int m_variesCheckImage = -1;
  int m_buttonFrame = 1;
  AcArray<ColumnImage> m_checkImages;   // per column: first image checked, the next one unchecked
  AcArray<ColumnImage> m_buttonImages;  // per column: the face of the button
  AcArray<ColumnImage> m_imageColumns;  // per column: the image at the right end of kind-6 cells

protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void DrawItem(LPDRAWITEMSTRUCT dis) override;

  // Opens the editor of the focused row's current cell; 1 when the cell was handled, 0 when refused.
  int StartEditItem();
  // Commits the open editors: move 0 plain, 1 Enter (next row), 2 Tab (next column).
  void SaveData(int move);
  void SetSortArrow(int column, bool ascending);
  void InvalidateItemRect(int row);
  int IsKeyChar(int ch) const;

  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnRButtonDown(UINT flags, CPoint point);
  afx_msg void OnItemchanged(NMHDR* nm, LRESULT* result);
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
  afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
  afx_msg void OnKillFocus(CWnd* next);
  DECLARE_MESSAGE_MAP()

  static CRvUiListCtrlEx* kCurrentCtrl;

private:
  friend class CRvUiListCtrlEditEx;
  friend class CRvUiListCtrlComboEx;

  // The key protocol of both editors: Enter and Tab commit (with their moves), Escape cancels; true when
  // the key was one of them.
  static bool editorKey(CWnd& editor, CRvUiListCtrlEx* list, int ownerFlag, const MSG& msg);
  LRESULT sendToOwner(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  void commitValue(const CString& value, int row, int column);
  void notifySelection();
  int columnAlignment(int column) const;
  bool cellRect(int row, int column, UINT code, CRect& rect) const;
  int openListEditor(int row, int column, int kind, const CRect& label);
  int openTextEditor(int row, int column, const CRect& label);
  void moveAfterCommit(int row, int move, bool fromList);
  void releaseEditors();
  static int findImage(const AcArray<ColumnImage>& table, int column);
  void drawCell(CDC& dc, int row, int column, bool selectedRow, bool focusedRow);
  void drawCheck(CDC& dc, const CRect& textRect, int column, const CString& text, bool disabled);
  void drawButton(CDC& dc, CRect& textRect, int column, COLORREF background, bool disabled);
  void drawImage(CDC& dc, int image, int x, int y);
  COLORREF cellBackground(int row, int column, bool selectedRow, bool focusedRow) const;
  CString tipText(int row, int column, const CString& text);
  bool readLayoutValue(class RvBsSettingsRegistry& key, const char16_t* format, int index, int& value);

  int m_firstColumnFormat = 0;
  int m_currentColumn = 0;
  int m_showToolTip = 0;
  int m_editMode = 0;
  int m_showSelection = 0;
  int m_trimText = 0;
  int m_drawGrid = 1;
  COLORREF m_gridColor = 0x9D9D9D;
  COLORREF m_itemTextColor = 0x000000;
  COLORREF m_bkColor = 0xFFFFFF;
  COLORREF m_selectedBkColor = RGB(178, 180, 191);
  COLORREF m_enabledBkColor = 0xFFFFFF;
  COLORREF m_disabledBkColor = RGB(231, 231, 239);
  int m_sortColumn = 0;
  int m_sortAscending = 1;
  CompareFunction m_compare = nullptr;
  CDWordArray m_kinds;
  CDWordArray m_editables;
  AcArray<ListItem> m_disabledCells;
  mutable CImageList m_images;
  CRvUiToolTipCtrl m_toolTip;
  CRvUiListCtrlEditEx* m_textEditor = nullptr;
  CRvUiListCtrlComboEx* m_listEditor = nullptr;
  CString m_variesText;
  int m_committing = 0;
};
