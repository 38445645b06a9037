#pragma once
// The editable report list and its document view: owner-drawn rows, per-column kinds (text, drop-down
// list, check box), an editable flag and a "lower" flag (the first row of a lower column is a fixed row),
// and in-cell editors opened by a left click. A committed value is handed to the virtual ProcessData;
// the list never writes it into the cell itself.
//
// The behaviour is shared by the list control and the view through RvUiCellListCore; the two in-cell
// editors serve both (their owner-is-view flag says which kind of window owns them).
#include "RvUiCellEditors.h"
#include "afxcmn.h"
#include "afxcoll.h"

class RvUiCellListCore;

// Column kinds.
enum RvUiListKind : int { kRvUiListText = 0, kRvUiListList = 1, kRvUiListCheck = 3 };

// The in-cell text editor (RvUiCellEditors.h): keys and a lost focus go to the list's core.
class CRvUiListCtrlEdit : public CRvUiCellEdit {
  DECLARE_DYNAMIC(CRvUiListCtrlEdit)

public:
  CRvUiListCtrlEdit() = default;
  BOOL PreTranslateMessage(MSG* msg) override;

  int m_ownerIsView = 0;

protected:
  afx_msg void OnKillFocus(CWnd* next);
  DECLARE_MESSAGE_MAP()

private:
  friend class RvUiCellListCore;
  RvUiCellListCore* m_core = nullptr;  // cleared when the owner lets go of the editor
};

// The in-cell drop-down list (RvUiCellEditors.h): keys and a lost focus go to the list's core.
class CRvUiListCtrlCombo : public CRvUiCellCombo {
  DECLARE_DYNAMIC(CRvUiListCtrlCombo)

public:
  CRvUiListCtrlCombo() = default;
  BOOL PreTranslateMessage(MSG* msg) override;

  int m_ownerIsView = 0;

protected:
  afx_msg void OnKillFocus(CWnd* next);
  DECLARE_MESSAGE_MAP()

private:
  friend class RvUiCellListCore;
  RvUiCellListCore* m_core = nullptr;
};

// What the list control and the view share: the column settings, the editor slots and the click, commit,
// cursor and drawing protocol over the list-view window.
class RvUiCellListCore {
public:
  // The hooks of the window that owns the core.
  class Hooks {
  public:
    virtual ~Hooks() = default;
    virtual void cellListArray(int row, int column, CStringArray& items, int& selected) = 0;
    virtual void cellProcessData(const CString& value, int row, int column) = 0;
    virtual void cellSelectedItemChanged(int row, int column) = 0;
  };

  RvUiCellListCore(CWnd& window, Hooks& hooks, int ownerIsView)
      : m_window(window), m_hooks(hooks), m_ownerIsView(ownerIsView) {}
  ~RvUiCellListCore();
  RvUiCellListCore(const RvUiCellListCore&) = delete;
  RvUiCellListCore& operator=(const RvUiCellListCore&) = delete;

  void setKind(int column, int kind) { setValue(m_kinds, column, kind); }
  int kind(int column) const { return value(m_kinds, column); }
  void setEditable(int column, int editable) { setValue(m_editables, column, editable); }
  int editable(int column) const { return value(m_editables, column); }
  void setLower(int column, int lower) { setValue(m_lowers, column, lower); }
  int lower(int column) const { return value(m_lowers, column); }

  // Commits the open editors (each once) and lets them go.
  void saveData();
  // Lets the open editors go without committing.
  void cancelData();
  // The part of a left click before the default processing: commit, hit-test and open an editor.
  void beginClick(CPoint point);
  // The part after it: the open editor takes the focus.
  void focusEditors();
  // TRUE when the cursor was set (over an editable cell).
  BOOL setCursor(UINT hitTest);
  void drawItem(LPDRAWITEMSTRUCT dis);
  BOOL eraseBackground(CDC* dc);
  void selectAll();
  void itemChanged(const NMLISTVIEW& change);
  // Enter and Tab commit, Escape cancels; true when the key was one of them.
  bool editorKey(CWnd& editor, const MSG& msg);
  // An editor lost the focus to `next`: commits unless the focus went to the list itself.
  void editorFocusLost(CWnd* next);

  CRvUiListCtrlEdit* textEditor() const { return m_textEditor; }
  CRvUiListCtrlCombo* listEditor() const { return m_listEditor; }

private:
  static int value(const CDWordArray& values, int column);
  static void setValue(CDWordArray& values, int column, int value);
  CListCtrl& list() const;
  bool fixedCell(int row, int column) const { return row == 0 && lower(column) != 0; }
  void openList(int row, int column, const CRect& label);
  void openText(int row, int column, const CRect& label);
  void drawCell(CDC& dc, int row, int column, bool selected, const CString& text, int image);

  CWnd& m_window;
  Hooks& m_hooks;
  int m_ownerIsView;
  CDWordArray m_kinds;
  CDWordArray m_editables;
  CDWordArray m_lowers;
  CRvUiListCtrlEdit* m_textEditor = nullptr;
  CRvUiListCtrlCombo* m_listEditor = nullptr;
};

// The list over its window class (the list control or the list view): the column settings, the editors,
// the overridables and the message handlers that hand the window's messages to the core, written once for
// both. Each window class derives from it and keeps its own message map of these handlers.
template <class Window>
class RvUiCellList : public Window, private RvUiCellListCore::Hooks {
public:
  void SetColumnParams(int column, int kind, int editable) {
    m_core.setKind(column, kind);
    m_core.setEditable(column, editable);
  }
  void SetColumnDataType(int column, int kind) { m_core.setKind(column, kind); }
  int GetColumnDataType(int column) const { return m_core.kind(column); }
  void SetColumnEditables(int column, int editable) { m_core.setEditable(column, editable); }
  int IsColumnEditables(int column) const { return m_core.editable(column); }
  void SetColumnLower(int column, int lower) { m_core.setLower(column, lower); }
  int IsColumnLower(int column) const { return m_core.lower(column); }
  // Selects every row, then shows the selection (ShowSelected).
  void SelectAll() {
    m_core.selectAll();
    ShowSelected();
  }

  virtual void GetListArray(int, int, CStringArray&, int&) {}
  virtual void ShowSelected() {}
  virtual void SelectedItemChanged(int, int) {}
  virtual void ProcessData(CString, int, int) {}

  CRvUiListCtrlEdit* rvTextEditor() const { return m_core.textEditor(); }
  CRvUiListCtrlCombo* rvListEditor() const { return m_core.listEditor(); }

protected:
  explicit RvUiCellList(int ownerIsView) : m_core(*this, *this, ownerIsView) {}
  ~RvUiCellList() override = default;
  void SaveData() { m_core.saveData(); }
  void CancelData() { m_core.cancelData(); }
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    cs.style |= kCreateStyle;
    return Window::PreCreateWindow(cs);
  }
  // A column's width starting to change commits the open editors.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
    if (nm != nullptr && (nm->code == HDN_BEGINTRACKW || nm->code == HDN_BEGINTRACKA)) SaveData();
    return Window::OnNotify(wParam, lParam, result);
  }
  void DrawItem(LPDRAWITEMSTRUCT dis) override { m_core.drawItem(dis); }

  afx_msg BOOL OnEraseBkgnd(CDC* dc) { return m_core.eraseBackground(dc); }
  afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    return m_core.setCursor(hitTest) || Window::OnSetCursor(window, hitTest, message);
  }
  afx_msg void OnLButtonDown(UINT flags, CPoint point) {
    m_core.beginClick(point);
    Window::OnLButtonDown(flags, point);
    m_core.focusEditors();
  }
  // A right click, the wheel and either scroll bar commit the open editors first.
  afx_msg void OnRButtonDown(UINT flags, CPoint point) {
    SaveData();
    Window::OnRButtonDown(flags, point);
  }
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point) {
    SaveData();
    return Window::OnMouseWheel(flags, delta, point);
  }
  afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
    SaveData();
    Window::OnHScroll(code, pos, bar);
  }
  afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
    SaveData();
    Window::OnVScroll(code, pos, bar);
  }
  afx_msg void OnItemchanged(NMHDR* nm, LRESULT* result) {
    m_core.itemChanged(*reinterpret_cast<const NMLISTVIEW*>(nm));
    *result = 0;
  }
  // Ctrl+A selects every row.
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (key == 'A' && GetKeyState(VK_CONTROL) < 0) SelectAll();
    Window::OnKeyDown(key, repeat, flags);
  }

private:
  // Owner-drawn report rows.
  static constexpr DWORD kCreateStyle = LVS_REPORT | LVS_OWNERDRAWFIXED;

  void cellListArray(int row, int column, CStringArray& items, int& selected) override {
    GetListArray(row, column, items, selected);
  }
  void cellProcessData(const CString& value, int row, int column) override { ProcessData(value, row, column); }
  void cellSelectedItemChanged(int row, int column) override { SelectedItemChanged(row, column); }

  RvUiCellListCore m_core;
};

class CRvUiListCtrl : public RvUiCellList<CListCtrl> {
  DECLARE_DYNAMIC(CRvUiListCtrl)

public:
  CRvUiListCtrl() : RvUiCellList<CListCtrl>(0) {}
  ~CRvUiListCtrl() override = default;

protected:
  DECLARE_MESSAGE_MAP()
};

// The same list as the whole client area of a document frame.
class CRvUiListView : public RvUiCellList<CListView> {
  DECLARE_DYNCREATE(CRvUiListView)

protected:
  CRvUiListView();
  ~CRvUiListView() override = default;
  DECLARE_MESSAGE_MAP()
};
