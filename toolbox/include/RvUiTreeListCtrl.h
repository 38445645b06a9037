#pragma once
// The tree-list control of the system's dialogs: a tree whose rows are split into up to 16 columns under a
// header, scrolled horizontally as one piece. Each cell holds a text and may show an image, an image button,
// a grey "disabled" background or a yes/no value; a column's kind decides what a click on a cell does (text
// editor, drop-down list, yes/no toggle or a notification to the owner).
//
// All cells of a row live in the text of the row's tree item: for each header column in index order the
// cell's text followed by a tab. Cell texts therefore never contain tabs.
#include "acarray.h"
#include "afxcmn.h"
#include "afxwin.h"

class CAdUiDialog;
class CRvUiTreeListCtrl;
class CRvUiTreeListCtrlEditEx;
class CRvUiTreeListCtrlComboEx;

// Messages to the control's owner (wParam a CRvUiTreeListCtrl::ListItem* unless said otherwise, lParam a
// CString* text).
constexpr UINT TLM_VALUECHANGED = WM_USER + 151;    // the new text of an edited cell
constexpr UINT TLM_GETCOMBOITEMS = WM_USER + 153;   // lParam: AcArray<ComboItem>* to fill; answer 1: the last
                                                    // entry's text is the index to select
constexpr UINT TLM_DELETEKEY = WM_USER + 154;       // wParam: the selected HTREEITEM
constexpr UINT TLM_SELCHANGED = WM_USER + 155;      // no arguments
constexpr UINT TLM_STATEICONCLICK = WM_USER + 156;  // no arguments
constexpr UINT TLM_IMAGEBUTTONCLICK = WM_USER + 157;

// Column kinds: what a click on a cell does.
constexpr int kRvTreeListText = 0;
constexpr int kRvTreeListCombo = 1;
constexpr int kRvTreeListYesNo = 3;
constexpr int kRvTreeListNotify = 6;

// The hit-test record: point in the control's client coordinates (in); the tree's TVHT_ flags (or
// kRvTreeListRightOfColumns), item, column (-1 when none) and whether the point is on the cell's image button.
constexpr UINT kRvTreeListRightOfColumns = 1;
struct RVTREELISTHITTESTINFO {
  POINT pt{0, 0};
  UINT flags = 0;
  HTREEITEM hItem = nullptr;
  int iColumn = -1;
  int iImageButton = 0;
};

// An entry of a drop-down list.
struct ComboItem {
  CString text;
  int image = -1;
};

// The tree inside the control: the current cell and the row multi-selection.
class CRvUiTreeChildCtrl : public CTreeCtrl {
  DECLARE_DYNAMIC(CRvUiTreeChildCtrl)

public:
  CRvUiTreeChildCtrl() = default;

  // In multi-select mode the last item of the selection list, else the current item.
  HTREEITEM GetSelectedItem() const;
  // The item becomes current item and anchor; in multi-select mode it becomes the whole selection.
  void SetSelectedItem(HTREEITEM item);
  void ClearSelection();
  BOOL IsItemSelected(HTREEITEM item) const;
  void GetSelectedItemsArray(AcArray<HTREEITEM>& items) const;
  void SetRowMultiSelect(int on) { m_rowMultiSelect = on; }
  int IsRowMultiSelect() const { return m_rowMultiSelect; }
  int GetSelectedColumn() const { return m_currentColumn; }
  BOOL SetBkImage(LVBKIMAGEW* image);
  BOOL GetBkImage(LVBKIMAGEW* image) const;
  // Adds the visible items from the anchor to the target (walking forward, else backward) to the selection.
  void SelectItems(HTREEITEM anchor, HTREEITEM target);
  // The point lies on a row: its icon, button or state icon, or its label extended to the right edge.
  BOOL CheckHit(CPoint point) const;

protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
  afx_msg void OnRButtonDown(UINT flags, CPoint point);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnSetFocus(CWnd* previous);
  afx_msg void OnKillFocus(CWnd* next);
  afx_msg void OnTimer(UINT_PTR) {}
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  afx_msg BOOL OnToolTipNeedText(UINT, NMHDR*, LRESULT*) { return FALSE; }
  DECLARE_MESSAGE_MAP()

private:
  friend class CRvUiTreeListCtrl;
  void markListed(BOOL selected);
  void appendUnlisted(HTREEITEM item);
  UINT treeHitFlags(CPoint point) const;
  LRESULT notifyOwner(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  LVBKIMAGEW m_bkImage{};
  HTREEITEM m_currentItem = nullptr;
  int m_currentColumn = -1;
  int m_imageButtonHit = 0;
  AcArray<HTREEITEM> m_selection{0, 8};
  HTREEITEM m_anchor = nullptr;
  CRvUiTreeListCtrl* m_control = nullptr;
  int m_rowMultiSelect = 0;
};

class CRvUiTreeListCtrl : public CStatic {
  DECLARE_DYNCREATE(CRvUiTreeListCtrl)

public:
  static constexpr int kMaxColumns = 16;

  // A cell address: tree item and column index.
  struct ListItem {
    HTREEITEM item = nullptr;
    int column = -1;
    bool operator==(const ListItem& other) const { return item == other.item && column == other.column; }
  };

  CRvUiTreeListCtrl();
  ~CRvUiTreeListCtrl() override;
  CRvUiTreeListCtrl(const CRvUiTreeListCtrl&) = delete;
  CRvUiTreeListCtrl& operator=(const CRvUiTreeListCtrl&) = delete;

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Builds the child windows once.
  virtual void Initialize();
  virtual void OnDraw(CDC*) {}
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void PreSubclassWindow() override { Initialize(); }

  // Makes the image list (16 x 16, 32-bit with mask) and gives it to the tree.
  void Init();
  CHeaderCtrl& GetHeaderCtrl() { return m_header; }
  CRvUiTreeChildCtrl& GetTreeCtrl() { return m_tree; }
  CImageList& GetImageCtrl() { return m_images; }
  int GetItemCount() const { return int(m_tree.GetCount()); }
  int GetColumnCount() const { return m_header.GetItemCount(); }

  // Columns. An index outside 0..15 is refused: -1 from InsertColumn, FALSE from the others.
  int InsertColumn(int index, LPCTSTR title, int format = HDF_CENTER, int width = 10);
  void DeleteAllColumns();
  BOOL SetColumnType(int column, int kind, int editable = 1);
  BOOL SetColumnEditable(int column, int editable);
  BOOL SetColumnWidth(int column, int width);
  BOOL SetColumtDefaulImage(int column, int image);
  BOOL SetColumtDefaulImageButon(int column, int image);
  // The yes/no images of one column, or of all 16 when column is -1.
  BOOL setTrueFalseImages(int trueImage, int falseImage, int column);
  void setEgeType(int bottomEdge, int rightEdge) {
    m_bottomEdge = bottomEdge;
    m_rightEdge = rightEdge;
  }
  int GetColumnKind(int column) const { return validColumn(column) ? m_columns[column].kind : -1; }
  int GetColumnWidthValue(int column) const { return validColumn(column) ? m_columns[column].width : 0; }
  int GetTotalWidth() const { return m_totalWidth; }
  int GetScrollOffset() const { return m_scrollOffset; }

  // Cells.
  BOOL SetItemText(HTREEITEM item, int column, LPCTSTR text);
  CString GetItemText(HTREEITEM item, int column) const;
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data) { return m_tree.SetItemData(item, data); }
  DWORD_PTR GetItemData(HTREEITEM item) const { return m_tree.GetItemData(item); }
  void addImage(const ListItem& cell, int image);
  void addImage(HTREEITEM item, int column, int image) { addImage(ListItem{item, column}, image); }
  void removeImage(HTREEITEM item, int column);
  int image(HTREEITEM item, int column) const;
  void addImageButon(const ListItem& cell, int image);
  void addImageButon(HTREEITEM item, int column, int image) { addImageButon(ListItem{item, column}, image); }
  void removeImageButon(HTREEITEM item, int column);
  int imageButtonIndex(HTREEITEM item, int column) const;
  void addDisableItem(const ListItem& cell);
  void addDisableItem(HTREEITEM item, int column) { addDisableItem(ListItem{item, column}); }
  void removeDisableItem(const ListItem& cell);
  void removeDisableItem(HTREEITEM item, int column) { removeDisableItem(ListItem{item, column}); }
  void removeAllDisableItems() { m_disabled.setLogicalLength(0); }
  int isItemEditable(HTREEITEM item, int column) const;
  void disableItem(HTREEITEM item, int recursive);
  void disableAllItems();
  void setEmptyItemsAsDisabled();
  void setEmptyItemsAsDisabled(HTREEITEM item);
  void DeleteAllItems();
  void treeExpandAll();
  void treeCollapseAll();

  // Geometry.
  HTREEITEM HitTest(RVTREELISTHITTESTINFO* info);
  HTREEITEM HitTest(CPoint point, UINT* flags = nullptr);
  // The cell rectangle in the control's client coordinates; FALSE for an item not on show or a bad column.
  BOOL GetItemRect(HTREEITEM item, int column, LPRECT rect);
  void UpdateColumns();
  void RepositionControls();

  // Column order and widths kept under the dialog's registry key.
  void SaveColumnOrder(CAdUiDialog* dialog, CString name);
  void LoadColumnOrder(CAdUiDialog* dialog, CString name);

  // Selection, clicks and editing.
  void GetSelectedItem(ListItem& cell) const { cell = ListItem{m_tree.GetSelectedItem(), m_tree.m_currentColumn}; }
  int StartEditItem();
  void SaveData(int unused = 0);
  void CancelData();
  // The click handling the tree child passes each left click on (flags 9999 for a second click).
  void OnLButtonDown(UINT flags, CPoint point);
  CRvUiTreeListCtrlEditEx* rvTextEditor() const { return m_edit; }
  CRvUiTreeListCtrlComboEx* rvComboEditor() const { return m_combo; }
  // Draws one row over the tree's own painting (the post-paint stage of the tree's custom draw).
  void OnTreeCustomDraw(NMHDR* header, LRESULT* result);

protected:
  afx_msg void OnSize(UINT type, int width, int height);
  afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  afx_msg void OnPaint();
  afx_msg void OnEnable(BOOL enable);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
  afx_msg LRESULT OnCloseEditor(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

private:
  friend class CRvUiTreeChildCtrl;
  friend class CRvUiTreeListCtrlEditEx;
  friend class CRvUiTreeListCtrlComboEx;

  struct ListColumn {
    int width = 10;
    int format = HDF_CENTER;
    int kind = kRvTreeListText;
    CString title;
    int editable = 1;
    int trueImage = -1;
    int falseImage = -1;
    int defaultImage = -1;
    int defaultImageButton = -1;
  };

  static bool validColumn(int column) { return column >= 0 && column < kMaxColumns; }
  int columnLeft(int column) const;
  int imageWidth(int image) const;
  BOOL headerChanging(const NMHEADERW& change) const;
  LRESULT forward(WPARAM wParam, NMHDR* header);
  void openTextEditor(const ListItem& cell);
  void openComboEditor(const ListItem& cell);
  void closeEditors();
  void dropEditorWindow(CWnd* editor);
  LRESULT sendOwner(UINT message, WPARAM wParam, LPARAM lParam) const;
  void updateHeaderTip(CPoint headerPoint);
  void paintRow(CDC& dc, HTREEITEM item, const RECT& row, UINT itemState, COLORREF textBackground);
  void paintCellTexts(CDC& dc, HTREEITEM item, const RECT& label);

  CToolTipCtrl* m_toolTip = nullptr;
  CHeaderCtrl m_header;
  CRvUiTreeChildCtrl m_tree;
  CScrollBar m_scrollBar;
  CImageList m_images;
  int m_firstColumnMinimum = 100;
  int m_totalWidth = 0;
  int m_scrollOffset = 0;
  int m_headerHeight = 0;
  int m_cellMargin = 0;
  int m_bottomEdge = BDR_SUNKENINNER;
  int m_rightEdge = BDR_RAISEDINNER;
  int m_busy = 0;
  ListColumn m_columns[kMaxColumns];
  AcArray<ListItem> m_disabled;
  AcArray<ListItem> m_buttonCells;
  AcArray<int> m_buttonImages;
  AcArray<ListItem> m_imageCells;
  AcArray<int> m_imageIndexes;
  CRvUiTreeListCtrlEditEx* m_edit = nullptr;
  CRvUiTreeListCtrlComboEx* m_combo = nullptr;
  bool m_initialized = false;
  CString m_headerTip;
  bool m_headerMove = false;
};

// The in-place text editor; deletes itself when its window is destroyed.
class CRvUiTreeListCtrlEditEx : public CEdit {
  DECLARE_DYNAMIC(CRvUiTreeListCtrlEditEx)

public:
  explicit CRvUiTreeListCtrlEditEx(CRvUiTreeListCtrl* control) : m_control(control) {}
  void SetText(const CString& text);
  int IsChanged() const { return m_changed; }
  BOOL PreTranslateMessage(MSG* msg) override;

  HTREEITEM m_item = nullptr;
  int m_column = -1;
  int m_changed = 0;
  int m_cancelled = 0;

protected:
  void PostNcDestroy() override { delete this; }
  afx_msg void OnChange() { m_changed = 1; }
  afx_msg void OnKillFocus(CWnd* next);
  DECLARE_MESSAGE_MAP()

private:
  CRvUiTreeListCtrl* m_control;
};

// The in-place drop-down list; deletes itself when its window is destroyed.
class CRvUiTreeListCtrlComboEx : public CComboBoxEx {
  DECLARE_DYNAMIC(CRvUiTreeListCtrlComboEx)

public:
  explicit CRvUiTreeListCtrlComboEx(CRvUiTreeListCtrl* control) : m_control(control) {}
  void SetText(const CString& text);
  int IsChanged() const { return m_changed; }
  BOOL PreTranslateMessage(MSG* msg) override;

  HTREEITEM m_item = nullptr;
  int m_column = -1;
  int m_changed = 0;
  int m_cancelled = 0;
  int m_focusLosses = 0;

protected:
  void PostNcDestroy() override { delete this; }
  afx_msg void OnSelEndOk();
  afx_msg void OnSelEndCancel();
  afx_msg void OnEditChange() { m_changed = 1; }
  afx_msg void OnComboKillFocus();
  afx_msg void OnKillFocus(CWnd* next);
  DECLARE_MESSAGE_MAP()

private:
  void commitOnFocusLoss();
  CRvUiTreeListCtrl* m_control;
};
