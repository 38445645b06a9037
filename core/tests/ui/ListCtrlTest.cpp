// The editable report list and its view: in-cell editors opened by a click, commits with Enter, Tab, a
// click elsewhere, scrolling and a right click, Escape, check-box toggles, the fixed first row of lower
// columns, the edit cursor, and the drawing of the rows. The control and the view run the same scripts.
#include <gtest/gtest.h>

#include <vector>

#include "RvUiColorButton.h"
#include "RvUiListCtrl.h"
#include "ListPictureSupport.h"
#include "rvbsServices.h"

namespace celllist_test {

// Runs one set of scripts against an editable list control and an editable list view, through a
// fixture instantiated for both types. The fixture fills a list with three rows and four columns
// inside a holder window. A test clicks the centre of a cell, feeds the editor that opens with
// characters and keys, and compares what the commit hook recorded. The hook also writes the value
// into the cell, so later steps see the results of earlier ones. Clicks and characters are sent
// and act before the call returns, while keys are posted and need the message pump.
constexpr UINT kCellListId = 1002;
constexpr int kNameCol = 0, kStyleCol = 1, kOnCol = 2, kNoteCol = 3;

struct Value {
  CString text;
  int row;
  int column;
  // All three members count, so the right text committed to the wrong cell still fails a
  // comparison.
  bool operator==(const Value& o) const { return text == o.text && row == o.row && column == o.column; }
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Value.
// Without it a failed comparison would print raw bytes.
std::ostream& operator<<(std::ostream& out, const Value& v) {
  return out << "(" << std::string(CStringA(v.text)) << "," << v.row << "," << v.column << ")";
}

// The two overloads hide the one structural difference between the types: the control is itself a
// CListCtrl, the view contains one. Shared code goes through listOf for item and column calls.
CListCtrl& listOf(CRvUiListCtrl& control) { return control; }
CListCtrl& listOf(CRvUiListView& view) { return view.GetListCtrl(); }

// The hooks of a user: values are stored in the cells.
template <class Base>
class Recording : public Base {
public:
  // Commits in order of arrival. Tests clear it between steps, so its size tells how often the
  // hook ran.
  std::vector<Value> values;
  std::vector<std::pair<int, int>> selections;
  CStringArray entries;
  int entrySelected = 0;
  // When set, the hook moves the focus away while the commit is still running, which provokes a
  // second commit from inside the first.
  CWnd* focusOnCommit = nullptr;

  // The value is recorded before the focus moves, so a nested commit would show up as a second
  // entry.
  void ProcessData(CString value, int row, int column) override {
    values.push_back({value, row, column});
    listOf(*this).SetItemText(row, column, value);
    if (focusOnCommit != nullptr) focusOnCommit->SetFocus();
  }
  // Copy replaces the whole content of items, so an empty entries array leaves the drop-down with
  // nothing to offer.
  void GetListArray(int, int, CStringArray& items, int& selected) override {
    items.Copy(entries);
    selected = entrySelected;
  }
  void SelectedItemChanged(int row, int column) override { selections.push_back({row, column}); }
  void saveNow() { this->SaveData(); }
};

class RecordingList : public Recording<CRvUiListCtrl> {};
class RecordingView : public Recording<CRvUiListView> {};

BOOL createList(RecordingList& list, CWnd& parent) {
  return list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 300, 100), &parent, kCellListId);
}
BOOL createList(RecordingView& view, CWnd& parent) {
  return view.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), &parent, kCellListId);
}

// Sends one WM_CHAR for each UTF-16 unit straight to the window, whatever has the focus. No
// key-down messages are produced, so this cannot trigger the Enter, Tab or Escape handling that
// keyTo exercises.
void typeInto(HWND window, const char16_t* text) {
  for (const char16_t* c = text; *c != 0; ++c) SendMessageW(window, WM_CHAR, WPARAM(*c), 0);
}

// The key is posted so that it passes through the message loop as a real key does. Pumping
// afterwards lets the key and its consequences run before the caller checks anything.
void keyTo(HWND window, WPARAM key) {
  PostMessageW(window, WM_KEYDOWN, key, 0);
  AfxPumpMessages();
}

template <class List>
class CellListRuns : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(createList(list, holder));
    CListCtrl& l = listOf(list);
    // The widths add up to 235, which fits the list's 300 pixels, so each cell centre can be
    // clicked without scrolling. The last column is kept at 15 pixels as the cell too narrow for
    // an editor.
    const int widths[4] = {90, 90, 40, 15};
    const char16_t* titles[4] = {u"Имя", u"Стиль", u"Вкл", u"Прим"};
    for (int c = 0; c < 4; ++c) l.InsertColumn(c, titles[c], LVCFMT_LEFT, widths[c]);
    list.SetColumnParams(kNameCol, kRvUiListText, 1);
    list.SetColumnParams(kStyleCol, kRvUiListList, 1);
    list.SetColumnParams(kOnCol, kRvUiListCheck, 1);
    list.SetColumnParams(kNoteCol, kRvUiListText, 1);
    // Row 0 serves as the fixed row once a column is set lower. The "7" in the last row is a check
    // value that is neither 0 nor 1.
    const char16_t* rows[3][3] = {{u"Итого", u"0", u"1"}, {u"Ось 1", u"1", u"0"}, {u"Ось 2", u"2", u"7"}};
    for (int r = 0; r < 3; ++r) {
      l.InsertItem(r, rows[r][0]);
      l.SetItemText(r, kStyleCol, rows[r][1]);
      l.SetItemText(r, kOnCol, rows[r][2]);
    }
    list.entries.Add(u"Тонкая");
    list.entries.Add(u"Толстая");
    list.entries.Add(u"Пунктир");
  }
  // Handles messages still in the queue while the windows exist, so that none are left for the
  // next test.
  void TearDown() override { AfxPumpMessages(); }

  // LVIR_LABEL matters for column 0: there LVIR_BOUNDS means the whole row, about 235 pixels wide,
  // whose centre near 117 would fall into the second column.
  CPoint centre(int row, int column) {
    CRect r;
    listOf(list).GetSubItemRect(row, column, LVIR_LABEL, r);
    return r.CenterPoint();
  }
  // Coordinates are relative to the list's client area. A left press is followed by its release;
  // other messages, such as the right button, go alone.
  void click(int row, int column, UINT message = WM_LBUTTONDOWN) {
    const CPoint at = centre(row, column);
    list.SendMessage(message, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    if (message == WM_LBUTTONDOWN) list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  }
  // Returns the window handle and not the editor object, because the object is gone after a commit
  // while the handle can still be tested with IsWindow. Null means that the click opened no text
  // editor. The typed text replaces the cell's old text.
  HWND editText(int row, int column, const char16_t* text) {
    click(row, column);
    if (list.rvTextEditor() == nullptr) return nullptr;
    typeInto(list.rvTextEditor()->m_hWnd, text);
    return list.rvTextEditor()->m_hWnd;
  }

  // Declared before the list, so the list is destroyed first and its parent outlives it.
  rvui_test::Holder holder{320, 120};
  List list;
};

using Lists = ::testing::Types<RecordingList, RecordingView>;
// Each TYPED_TEST below runs once for each listed type. Members need "this->" in them because the
// fixture is a dependent base class.
TYPED_TEST_SUITE(CellListRuns, Lists);

TYPED_TEST(CellListRuns, TextEditorSitsOnePixelUpAndLeftOfTheCell) {
  this->click(1, kNameCol);
  CRvUiListCtrlEdit* edit = this->list.rvTextEditor();
  ASSERT_NE(edit, nullptr);
  CRect label, placed;
  listOf(this->list).GetSubItemRect(1, kNameCol, LVIR_LABEL, label);
  edit->GetWindowRect(&placed);
  this->list.ScreenToClient(&placed);
  // Only the left and top edges move out by one pixel, so the editor is one pixel wider and higher
  // than the label.
  EXPECT_EQ(placed, CRect(label.left - 1, label.top - 1, label.right, label.bottom));
  CString text;
  edit->GetWindowText(text);
  EXPECT_EQ(text, CString(u"Ось 1"));
  // Filling the editor with the cell's text must not count as a change by the user.
  EXPECT_FALSE(edit->IsChanged());
  EXPECT_EQ(::GetFocus(), edit->m_hWnd);
  EXPECT_EQ(edit->m_ownerIsView, (std::is_same_v<TypeParam, RecordingView> ? 1 : 0));
}

TYPED_TEST(CellListRuns, EnterAndTabCommitOnceEscapeDiscards) {
  struct Case {
    WPARAM key;
    const char16_t* typed;
    bool commits;
  };
  for (const Case& c : {Case{VK_RETURN, u"А", true}, Case{VK_TAB, u"Б", true}, Case{VK_ESCAPE, u"В", false}}) {
    this->list.values.clear();
    HWND edit = this->editText(2, kNameCol, c.typed);
    ASSERT_NE(edit, nullptr);
    keyTo(edit, c.key);
    const std::vector<Value> expected = c.commits ? std::vector<Value>{{c.typed, 2, kNameCol}} : std::vector<Value>{};
    EXPECT_EQ(this->list.values, expected) << c.key;
    EXPECT_EQ(this->list.rvTextEditor(), nullptr);
    EXPECT_FALSE(::IsWindow(edit));  // closed once its key was handled
  }
  // The row carries over between the passes: "А" by Enter, then "Б" by Tab. "Б" remaining here
  // shows that Escape dropped "В".
  EXPECT_EQ(listOf(this->list).GetItemText(2, kNameCol), CString(u"Б"));
}

TYPED_TEST(CellListRuns, ACommitThatMovesTheFocusHandsTheValueOnOnce) {
  // The hook takes the focus from the editor during the Enter commit. Losing the focus is a commit
  // point too, so the value must not be handed on a second time.
  this->list.focusOnCommit = &this->holder;
  HWND edit = this->editText(0, kNameCol, u"Сумма");
  ASSERT_NE(edit, nullptr);
  keyTo(edit, VK_RETURN);
  EXPECT_EQ(this->list.values.size(), 1U);
  // The focus loss of an open editor commits it, once.
  this->list.values.clear();
  this->list.focusOnCommit = nullptr;
  edit = this->editText(1, kNameCol, u"Ось 9");
  ASSERT_NE(edit, nullptr);
  this->holder.SetFocus();
  AfxPumpMessages();
  EXPECT_EQ(this->list.values, (std::vector<Value>{{u"Ось 9", 1, kNameCol}}));
  EXPECT_FALSE(::IsWindow(edit));
}

TYPED_TEST(CellListRuns, CommitPointsOfTheList) {
  // A click elsewhere, a right click, the wheel, scrolling and the start of a column resize commit.
  const UINT messages[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MOUSEWHEEL, WM_VSCROLL, WM_HSCROLL};
  // Runs on through the whole test, since the values are not cleared: five messages and the
  // divider press end at 6. A missing or doubled commit fails at its own step.
  int expected = 0;
  for (UINT message : messages) {
    ASSERT_NE(this->editText(1, kNameCol, u"Х"), nullptr);
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
      // The target lies in the 15-pixel column, where no editor opens, so the next pass starts
      // with none.
      this->click(2, kNoteCol, message);
    } else {
      // Zero parameters are enough because the message itself commits: a wheel message with wParam
      // 0 carries no movement at all.
      this->list.SendMessage(message, 0, 0);
    }
    EXPECT_EQ(int(this->list.values.size()), ++expected) << message;
  }
  ASSERT_NE(this->editText(1, kNameCol, u"Ц"), nullptr);
  CHeaderCtrl* header = listOf(this->list).GetHeaderCtrl();
  CRect r;
  header->GetItemRect(kNameCol, &r);
  header->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right, r.top + 5));  // on the divider
  header->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(r.right, r.top + 5));
  EXPECT_EQ(int(this->list.values.size()), ++expected);
}

TYPED_TEST(CellListRuns, DropDownCommitsTheChosenIndex) {
  this->list.entrySelected = 1;
  this->click(1, kStyleCol);
  CRvUiListCtrlCombo* combo = this->list.rvListEditor();
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetCount(), 3);
  EXPECT_EQ(combo->GetCurSel(), 1);
  // The low word holds the styles of the combo box class, the high word general window styles such
  // as WS_CHILD, which are left out of the comparison.
  EXPECT_EQ(combo->GetStyle() & 0xFFFF, DWORD(CBS_DROPDOWNLIST | 0x0400));
  CRect client;
  combo->GetClientRect(&client);
  combo->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  // The first press opened the list below the client area. Entries 0 and 1 take up two item
  // heights there, so one pixel further lies in entry 2.
  combo->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, client.bottom + 2 * combo->GetItemHeight(0) + 1));
  EXPECT_TRUE(combo->IsChanged());
  keyTo(combo->m_hWnd, VK_RETURN);
  // The commit carries the index of the entry as text, not the entry's own text "Пунктир".
  EXPECT_EQ(this->list.values, (std::vector<Value>{{u"2", 1, kStyleCol}}));
  EXPECT_EQ(this->list.rvListEditor(), nullptr);
  // No entries: nothing opens.
  this->list.entries.RemoveAll();
  this->click(0, kStyleCol);
  EXPECT_EQ(this->list.rvListEditor(), nullptr);
}

TYPED_TEST(CellListRuns, CheckBoxesToggleAtOnce) {
  struct Case {
    const char16_t* text;
    const char16_t* committed;
  };
  // A number other than 0 counts as on, so "7" turns into "0". Text that is no number counts as
  // off, so "да" turns into "1". No Enter is needed, and one click gives exactly one commit.
  for (const Case& c : {Case{u"7", u"0"}, Case{u"0", u"1"}, Case{u"да", u"1"}}) {
    listOf(this->list).SetItemText(1, kOnCol, c.text);
    this->list.values.clear();
    this->click(1, kOnCol);
    EXPECT_EQ(this->list.values, (std::vector<Value>{{c.committed, 1, kOnCol}})) << std::string(CStringA(c.text));
  }
}

TYPED_TEST(CellListRuns, NarrowReadOnlyAndFixedCellsOpenNothing) {
  this->click(1, kNoteCol);  // 15 pixels wide
  EXPECT_EQ(this->list.rvTextEditor(), nullptr);
  this->list.SetColumnEditables(kNameCol, 0);
  this->click(1, kNameCol);
  EXPECT_EQ(this->list.rvTextEditor(), nullptr);
  this->list.SetColumnEditables(kNameCol, 1);
  // Fixes row 0 of this column only for editing by click; row 1 below it still opens its editor.
  this->list.SetColumnLower(kNameCol, 1);
  EXPECT_EQ(this->list.IsColumnLower(kNameCol), 1);
  this->click(0, kNameCol);
  EXPECT_EQ(this->list.rvTextEditor(), nullptr);
  this->click(1, kNameCol);
  EXPECT_NE(this->list.rvTextEditor(), nullptr);
  EXPECT_TRUE(this->list.values.empty());
}

TYPED_TEST(CellListRuns, ColumnSettingsReadZeroOutsideTheirArrays) {
  EXPECT_EQ(this->list.GetColumnDataType(-1), 0);
  EXPECT_EQ(this->list.GetColumnDataType(40), 0);
  EXPECT_EQ(this->list.IsColumnEditables(40), 0);
  // Column 9 does not exist in the list, yet its setting is kept, and the skipped column 8 reads
  // 0.
  this->list.SetColumnDataType(9, kRvUiListCheck);
  EXPECT_EQ(this->list.GetColumnDataType(9), kRvUiListCheck);
  EXPECT_EQ(this->list.GetColumnDataType(8), 0);
}

TYPED_TEST(CellListRuns, TheEditCursorShowsOverEditableCellsOnly) {
  HINSTANCE module = nullptr;
  UINT id = 0;
  struct Case {
    int row;
    int column;
    bool edit;
  };
  this->list.SetColumnLower(kNameCol, 1);
  for (const Case& c : {Case{1, kNameCol, true}, Case{0, kNameCol, false}, Case{1, kStyleCol, true}}) {
    ::SetCursor(nullptr);
    CPoint at = this->centre(c.row, c.column);
    this->list.ClientToScreen(&at);
    ::SetCursorPos(at.x, at.y);
    // WM_SETCURSOR carries a hit-test code and a mouse message but no position, so the real cursor
    // has to be over the cell before it is sent.
    this->list.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(this->list.m_hWnd),
                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // A cursor handle says nothing about its origin, so it is traced back to its module and
    // resource number.
    const bool isEditCursor = rvIconResource(::GetCursor(), module, id) && module == rvbsGetInstance() && id == 2017;
    EXPECT_EQ(isEditCursor, c.edit) << c.row << "," << c.column;
  }
}

TYPED_TEST(CellListRuns, CtrlASelectsEveryRow) {
  // WM_KEYDOWN names only the letter; the state of Ctrl is held apart from it. It must be released
  // again, or later key messages would still count as Ctrl combinations.
  rvSetKeyDown(VK_CONTROL, true);
  this->list.SendMessage(WM_KEYDOWN, 'A', 0);
  rvSetKeyDown(VK_CONTROL, false);
  EXPECT_EQ(listOf(this->list).GetSelectedCount(), 3U);
  EXPECT_FALSE(this->list.selections.empty());  // the selection hook saw each row selected
}

TYPED_TEST(CellListRuns, RowsDrawInTheHostColours) {
  this->list.SetColumnLower(kNameCol, 1);
  listOf(this->list).SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  this->list.SetColumnEditables(kStyleCol, 0);
  // The first update paints what is pending; the invalidation then forces one full repaint in the
  // final state.
  this->list.UpdateWindow();
  this->list.Invalidate(TRUE);
  this->list.UpdateWindow();
  const RvGdiRecording* picture = rvWindowPicture(this->list.m_hWnd);
  ASSERT_NE(picture, nullptr);
  // Returns the colour of the last fill that covers exactly the label, since later fills paint
  // over earlier ones. CLR_NONE means that no such fill was recorded.
  auto filled = [&](int row, int column) {
    CRect label;
    listOf(this->list).GetSubItemRect(row, column, LVIR_LABEL, label);
    COLORREF last = CLR_NONE;
    for (const auto& call : picture->calls) {
      if (call.op == RvGdiOp::FillRect && CRect(call.rect) == label) last = call.brushColor;
    }
    return last;
  };
  EXPECT_EQ(filled(0, kNameCol), rvUiIndexColor(253));  // the fixed row
  EXPECT_EQ(filled(1, kNameCol), rvUiIndexColor(250));  // selected
  EXPECT_EQ(filled(2, kNameCol), rvUiIndexColor(255));  // editable
  EXPECT_EQ(filled(2, kStyleCol), rvUiIndexColor(9));   // read-only
  // Both types run this test, so each needs its own file names or the second run would overwrite
  // the first one's pictures.
  const char* name = std::is_same_v<TypeParam, RecordingView> ? "listview_rows.png" : "celllist_rows.png";
  // The first number is the picture's width, that of the holder. A picture that could not be
  // written gives 0.
  EXPECT_EQ(rvui_test::writeWindowTreePicture(this->holder, name).first, 320U);
  this->click(2, kNameCol);
  const char* editing = std::is_same_v<TypeParam, RecordingView> ? "listview_editing.png" : "celllist_editing.png";
  EXPECT_EQ(rvui_test::writeWindowTreePicture(this->holder, editing).first, 320U);
}

}  // namespace celllist_test
