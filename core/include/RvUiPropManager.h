/*
 * Holds a tree of property rows in a child window, turns mouse, keyboard and scroll input into
 * selection and in-place editing, and reports the results to the owner as WM_USER messages
 * carrying a row or cell pointer. Rows live in m_lstProps, which owns them, while m_lstTerminal
 * refers to the same kind of rows for alphabetic mode; displayedRows picks the list in use. The
 * selection and current cell are plain pointers into those rows, so removing rows affects all of
 * this state together. Colours, splitter cursors and the clean-up of closed editors are handled by
 * free functions, because they serve the whole module.
 */
#pragma once
// The owner-drawn property grid: a tree of property rows shown as a name column and one or more value
// columns, with an optional header, description area, scroll bars and tooltips.
#include <vector>

#include "RvUiProp.h"
#include "dbidar.h"

// Messages the grid sends to its owner (wParam: the grid's control id).
constexpr UINT kRvUiPropChanged = WM_USER + 105;    // lParam: the changed row or cell
// lParam may be null here, so a receiver must test it before using it as a row.
constexpr UINT kRvUiPropIconClick = WM_USER + 106;  // lParam: the row's first cell, or null
// The message numbers are not consecutive. CRvUiRichEditCtrl::kFieldMessage already uses WM_USER +
// 110, so a grid message with that number would be ambiguous to a parent hosting both controls.
constexpr UINT kRvUiPropButton = WM_USER + 108;     // lParam: the cell or row whose button asks the owner
constexpr UINT kRvUiPropSelChange = WM_USER + 111;  // lParam: the newly selected row

class CRvUiPropManager : public CWnd {
  // Runtime creation needs a constructor without arguments, so the default constructor below has
  // to stay.
  DECLARE_DYNCREATE(CRvUiPropManager)
  friend class CRvUiProp;

public:
  static constexpr UINT kHeaderId = 1;
  static constexpr UINT kVertBarId = 2;
  static constexpr UINT kEditorId = 3;
  static constexpr UINT kHorzBarId = 6004;
  static constexpr int kGroupBevel = 5;
  static constexpr int kGroupExtra = 5;
  static constexpr int kDefaultColumnWidth = 70;
  static constexpr UINT kContextMenuId = 6008;
  static constexpr UINT kCmdCopy = 6009;

  CRvUiPropManager();
  ~CRvUiPropManager() override;

  virtual CHeaderCtrl& GetHeaderCtrl() { return m_wndHeader; }
  virtual BOOL EndEditItem(BOOL update = TRUE);
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, int valueColumns = 1);
  virtual void OnChangeSelection(CRvUiProp* newSel, CRvUiProp* oldSel);
  virtual BOOL EditItem(CRvUiProp* prop, LPPOINT point = nullptr);
  virtual void OnClickButton(CPoint point);
  virtual BOOL OnDrawProperty(CDC* dc, CRvUiProp* prop) const;
  virtual void OnPropertyChanged(CRvUiProp* prop) const;
  virtual void InitHeader();
  virtual void Init();
  virtual void AdjustLayout();
  virtual void OnDrawBorder(CDC*) {}
  virtual void OnDrawList(CDC* dc);
  virtual void OnDrawDescription(CDC* dc, CRect rect);

  int AddProperty(CRvUiProp* prop, BOOL redraw = TRUE);
  void RemoveAll();
  // Counts m_lstProps even in alphabetic mode, so it can differ from displayedRows().size(); don't
  // use it as the bound of a loop over the displayed rows.
  int GetPropertyCount() const { return int(m_lstProps.size()); }
  CRvUiProp* GetProperty(int index) const;
  CRvUiProp* FindItemByData(DWORD data) const;
  CRvUiProp* FindItemByData(const CString& key) const;
  CRvUiProp* HitTest(CPoint point, CRvUiProp::ClickArea* area = nullptr) const;
  CRvUiProp* GetCurSel() const;
  void SetCurSel(CRvUiProp* prop, BOOL redraw = TRUE, BOOL edit = FALSE);
  void EnsureVisible(CRvUiProp* prop);
  void EnableHeaderCtrl(BOOL show = TRUE, LPCWSTR left = u"Property", LPCWSTR right = u"Value");
  void EnableDescriptionArea(BOOL enable = TRUE);
  void SetDescriptionHeight(int height);
  int GetDescriptionHeight() const { return m_nDescrHeight; }
  int GetHeaderHeight() const { return m_nHeaderHeight; }
  int GetRowHeight() const { return m_nRowHeight; }
  CRect GetListRect() const { return m_rectList; }
  BOOL IsHeaderCtrl() const { return m_bHeaderCtrl; }
  BOOL IsDescriptionArea() const { return m_bDescriptionArea; }
  BOOL IsAlphabeticMode() const { return m_bAlphabeticMode; }
  BOOL IsVSDotNetLook() const { return m_bVSDotNetLook; }
  BOOL IsAcadStyle() const { return m_bAcadStyle; }
  void SetAlphabeticMode(BOOL on);
  void SetListStyle(BOOL on);
  void SetVSDotNetLook(BOOL on);
  void SetAcadStyle(BOOL on);
  int GetPrecision() const { return m_nPrecision; }
  // Just stores the number: it neither reformats nor redraws rows, unlike SetConstPrecision, which
  // takes a relayout flag.
  void SetPrecision(int precision) { m_nPrecision = precision; }
  void SetConstPrecision(bool keepZeros, bool relayout);
  bool IsConstPrecision() const { return m_bConstPrecision; }
  void SetScrollMode(int mode) { m_nScrollMode = mode; }
  int GetScrollMode() const { return m_nScrollMode; }
  int GetPropertyColumnWidth(int column) const;
  void SetColumnWidth(int column, int width);
  void SetRows(int count);
  void SetRowName(int index, LPCWSTR text);
  // Takes a width and a header text, which belong to a column; property rows are added with
  // AddProperty.
  void InsertRowAt(int index, int width, LPCWSTR header);
  void DeleteRow(int index);
  int GetValueColumnCount() const { return m_nValueColumns; }
  void SetBoolLabels(LPCWSTR trueLabel, LPCWSTR falseLabel);
  CString GetTrueLabel() const { return m_strTrue; }
  CString GetFalseLabel() const { return m_strFalse; }
  void SetByBlockLabel(const CString& label, bool updateRows);
  CString GetByBlockLabel() const { return m_strByBlock; }
  // Static, so the text is not tied to one grid: setting it through one grid changes what the
  // getter returns for all of them. The boolean labels, in contrast, are kept per grid.
  static CString GetVariesItemText();
  static void SetVariesItemText(const CString& text);
  void UpdateSysColors();
  void UpdateColor(COLORREF color);
  void SetWndFont(CWnd* window, CFont& font);
  // Appends without looking for duplicates, so an id passed twice is stored twice.
  void AppendLayer(const AcDbObjectId& id) { m_createdLayers.append(id); }
  void AppendLineType(AcDbObjectId id) { m_loadedLineTypes.append(id); }
  // Returns a copy; changing the result leaves the grid's own record as it was.
  AcDbObjectIdArray GetCreatedLayers() const { return m_createdLayers; }
  AcDbObjectIdArray GetLoadedLineTypes() const { return m_loadedLineTypes; }
  void ResetCreated(bool layers, bool lineTypes, bool erase);
  BOOL EraseObject(AcDbObjectId id);
  static BOOL IsLayerNameValid(const CString& name);
  // Takes no bar argument and hides the CWnd method of the same name, as GetScrollRange does.
  // Calling the base version on a grid needs the CWnd:: qualifier.
  int GetScrollPos() const { return m_nVertScrollPos; }
  int GetScrollRange() const { return m_nVertScrollRange; }
  int GetPageSize() const { return m_nPageSize; }
  int GetHorzScrollOffset() const { return m_nHorzScrollOffset; }
  CRvUiProp* GetCurGroupCell() const { return m_pCurGroupCell; }
  COLORREF GetGridLineColor() const { return m_clrGridLine; }
  BOOL HasFocusFlag() const { return m_bFocused; }
  BYTE GetSelTopLineFlag() const { return m_bSelTopLine; }
  // The rows displayed in order: the alphabetic list in alphabetic mode, else the top-level rows.
  const std::vector<CRvUiProp*>& displayedRows() const { return m_bAlphabeticMode ? m_lstTerminal : m_lstProps; }
  CBitmap& pointButtonBitmap() { return m_bmpPointButton; }

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  // What the context menu's Copy command puts on the clipboard.
  CString GetContextText() const { return m_strContext; }
  // The grid's window has been made (by Create or by subclassing).
  bool hasWindow() const { return m_bWindowMade && m_hWnd != nullptr; }

protected:
  void ReposProperties();
  void SetScrollSizes();
  int GetTotalItems() const;
  void CreateBoldFont();
  // Hides CWnd::SetFont for calls made on this class; this overload works on a device context, not
  // on the window.
  CFont* SetFont(CDC* dc);
  void UpdateColors();
  void CleanMemory();
  void TrackHeader(int x);
  void TrackDescr(int y);
  // MFC calls this for a window being created, before WM_CREATE, and also for an existing window
  // being attached, which gets no WM_CREATE. Setup placed in OnCreate alone would therefore be
  // missed by a subclassed grid.
  void PreSubclassWindow() override;

  afx_msg int OnCreate(LPCREATESTRUCT create);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnPaint();
  // Returning TRUE tells Windows the background is done, which avoids the flicker of a separate
  // erase. OnPaint must then cover the whole invalid area, or old pixels stay visible.
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  // The point arrives in screen coordinates, unlike the button and move handlers, so it needs
  // converting before it is used with HitTest.
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  // The scroll bars are child controls, so bar identifies the sender. The message carries a 16-bit
  // thumb position, so values above 65535 do not fit in position.
  afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
  afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnChar(UINT character, UINT repeat, UINT flags);
  afx_msg void OnSetFocus(CWnd* oldFocus);
  afx_msg void OnKillFocus(CWnd* newFocus);
  // Windows can cancel mouse capture this way with no button-up following, so a drag cannot count
  // on ending in OnLButtonUp.
  afx_msg void OnCancelMode();
  // Inside a dialog these flags send arrow keys and characters to the grid; without them the
  // dialog manager would use arrows to move between controls. Tab and Enter are not requested.
  afx_msg UINT OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  afx_msg void OnDestroy();
  afx_msg void OnSelectCombo();
  afx_msg void OnCloseCombo();
  afx_msg BOOL OnNeedTipText(UINT id, NMHDR* notify, LRESULT* result);
  // The point is in screen coordinates, and is (-1, -1) when the menu was called from the
  // keyboard.
  afx_msg void OnContextMenu(CWnd* window, CPoint point);
  afx_msg void OnMcopy();
  afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT controlType);
  // Empty, so a header item change reported here does not touch m_arColumnWidths.
  afx_msg void OnHeaderItemChanged(NMHDR*, LRESULT*) {}
  afx_msg void OnHeaderTrack(NMHDR* notify, LRESULT* result);
  afx_msg void OnHeaderEndTrack(NMHDR* notify, LRESULT* result);
  DECLARE_MESSAGE_MAP()

private:
  void scrollTo(int position);
  int clampPosition(int position) const;
  void buttonRectOn(CRvUiProp* cell) const;
  int columnBoundary(int column) const;
  void endColumnDrag(int x);
  void endDescrDrag(int y);
  CRvUiProp* rowAtKey(int y) const;
  void keySelect(CRvUiProp* row);
  void selectFirst();
  void selectLast();
  void invalidateName(CRvUiProp* prop);
  void drawRowBand(CDC* dc, CRvUiProp* prop) const;
  CRvUiProp* cellAt(CRvUiProp* row, CPoint point) const;
  bool overNameColumn(CPoint point) const;
  void limitNameColumn();
  int headerWidthLimit(int item, int width) const;
  bool routeToEditor(MSG* msg);

public:
  CToolTipCtrl m_ToolTip;
  // CRvUiPropLayer keeps its own m_strByBlockLabel with the same default, so writing this member
  // directly does not update that of existing rows.
  CString m_strByBlock{u"ПоБлоку"};
  // Mutable so that const drawing methods such as OnDrawProperty and drawRowBand are able to
  // change it.
  mutable BYTE m_bSelTopLine = 0;
  CFont m_fontHeader;
  AcDbObjectIdArray m_createdLayers;
  AcDbObjectIdArray m_loadedLineTypes;
  CHeaderCtrl m_wndHeader;
  BOOL m_bHeaderCtrl = FALSE;
  BOOL m_bDescriptionArea = FALSE;
  int m_nDescrHeight = 0;
  int m_nTooltipsCount = 0;
  BOOL m_bAlphabeticMode = FALSE;
  BOOL m_bVSDotNetLook = TRUE;
  CString m_strTrue{u"Да"};
  CString m_strFalse{u"Нет"};
  CScrollBar m_wndScrollVert;
  CScrollBar m_wndScrollHorz;
  CFont m_fontBold;
  CFont m_fontNormal;
  int m_nHeaderHeight = 0;
  CRect m_rectList;
  int m_nRowHeight = 0;
  int m_nPrecision = 8;
  bool m_bConstPrecision = false;
  BOOL m_bAcadStyle = TRUE;
  BOOL m_bListStyle = TRUE;
  CBitmap m_bmpPointButton;
  double m_dDescrRatio = 0.0;
  double m_dNameRatio = 0.5;
  int m_nScrollMode = 1;
  CString m_strContext;
  std::vector<int> m_arColumnWidths;
  int m_nValueColumns = 0;
  int m_nTrackedColumn = 0;
  int m_nVertScrollPos = 0;
  int m_nVertScrollRange = 0;
  int m_nPageSize = 0;
  int m_nHorzScrollRange = 0;
  int m_nHorzScrollOffset = 0;
  CRect m_rectTrackHeader;
  CRect m_rectTrackDescr;
  BOOL m_bTracking = FALSE;
  BOOL m_bTrackingDescr = FALSE;
  std::vector<CRvUiProp*> m_lstProps;     // owned
  // Deleting a row without dropping its entry here leaves a dangling pointer that displayedRows
  // hands out in alphabetic mode.
  std::vector<CRvUiProp*> m_lstTerminal;  // refers to rows owned elsewhere
  // Must be reset before the row it points to is deleted; the same holds for m_pCurGroupCell.
  CRvUiProp* m_pSel = nullptr;
  CRvUiProp* m_pCurGroupCell = nullptr;
  BOOL m_bFocused = FALSE;
  COLORREF m_clrGridLine = 0;
  bool m_bCreating = false;
  // hasWindow requires this flag as well as a handle, so a non-null m_hWnd alone does not count as
  // a finished window.
  bool m_bWindowMade = false;
};

// The colours and brushes shared by every grid and row of the module.
struct RvUiPropColours {
  COLORREF face = 0, light = 0, darkShadow = 0, buttonHighlight = 0, buttonText = 0, greyText = 0, frame = 0,
           highlight = 0, highlightText = 0, gridBackground = 0;
  int depth = 32;
};
// Gives read-only access to the shared set. Copying the struct freezes its values, while reading
// through the function picks up later changes.
const RvUiPropColours& rvuiPropColours();
// Sets the colour depth the grid line colour is computed for (the display's by default).
void rvuiPropSetColourDepth(int bitsPerPixel);
// Loads the splitter cursors of the column and description boundaries, once per module.
void rvuiPropLoadSplitCursors();
// Frees the objects of closed in-place editors (their windows are already gone).
void rvuiPropFreeClosedEditors();
