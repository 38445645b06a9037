// The table control: scripted edits with each editor kind, commits with Enter and Tab, Escape, the owner
// messages with their arguments, sorting by header clicks, and the column layout kept in the registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "RvUiDialog.h"
#include "ListLayoutBytes.h"
#include "RvUiListCtrlEx.h"
#include "ListPictureSupport.h"
#include "rvbsServices.h"
#include "rvdamage.h"
#include "rvregistry.h"

namespace listex_test {

constexpr UINT kListId = 1001;
constexpr int kNameColumn = 0, kKindColumn = 1, kOnColumn = 2, kColorColumn = 3, kFileColumn = 4, kMarkColumn = 5;

// The initialisers go column first, then row, so {kNameColumn, 2, ...} is column 0 of row 2.
// TableList::customEdits holds the opposite order.
struct Commit {
  int column;
  int row;
  CString value;
  bool operator==(const Commit& o) const { return column == o.column && row == o.row && value == o.value; }
};

// gtest finds this by argument-dependent lookup and prints commits readably when a vector
// comparison fails; CStringA narrows the value for the byte stream.
std::ostream& operator<<(std::ostream& out, const Commit& c) {
  return out << "(" << c.column << "," << c.row << "," << std::string(CStringA(c.value)) << ")";
}

// A list as its users derive it: it stores committed values in its cells.
class TableList : public CRvUiListCtrlEx {
public:
  std::vector<Commit> processed;
  std::vector<std::pair<int, int>> customEdits;
  CStringArray entries;
  int entrySelected = -1;
  int colorAnswer = 1;
  RvCmColor chosenColor;
  CWnd* focusOnCommit = nullptr;

  // The arguments come as value, row, column but are recorded column first, to compare equal with
  // the owner's record. Storing the value in the cell is what makes a commit visible in later
  // GetItemText calls. The focus moves last, while the call that hands on the value is still
  // running.
  void ProcessData(CString value, int row, int column) override {
    processed.push_back({column, row, value});
    SetItemText(row, column, value);
    if (focusOnCommit != nullptr) focusOnCommit->SetFocus();
  }
  // Supplies the same entries for every cell and ignores the position. The copy replaces whatever
  // the array held before.
  void GetListArray(int, int, CStringArray& items, int& selected) override {
    items.Copy(entries);
    selected = entrySelected;
  }
  // An answer of 0 stands for a cancelled dialog and leaves the colour argument untouched.
  int OnColorEdit(RvCmColor& color) override {
    if (colorAnswer) color = chosenColor;
    return colorAnswer;
  }
  void OnCustomEdit(int row, int column) override { customEdits.push_back({row, column}); }
  using CRvUiListCtrlEx::SaveData;
};

// The dialog that holds the list: records the owner messages and sorts on header clicks.
class TableOwner : public CWnd {
public:
  // A popup without a parent serves as the owner, so no real dialog is needed. Its width of 480 is
  // the number that the picture tests compare with.
  TableOwner() { CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 480, 220), nullptr, 0); }
  std::vector<Commit> commits;
  std::vector<CRvUiListCtrlEx*> senders;
  int selectionChanges = 0;
  int deletes = 0;
  std::vector<std::pair<int, int>> entryRequests;  // (column, row)
  std::vector<std::pair<int, int>> customEdits;    // (column, row)
  CStringArray ownerEntries;
  // With 0 the list falls back on its own GetListArray; OwnerEntriesDecideTheDropDownKind runs
  // through the answers 0, 1 and 2.
  LRESULT entriesAnswer = 0;
  bool sortOnClick = true;
  // Stays null until the fixture has created the list, so a header notification before that sorts
  // nothing.
  CRvUiListCtrlEx* table = nullptr;

protected:
  // WPARAM points to the cell and LPARAM to the committed text. Both are copied into the record,
  // which therefore does not depend on these pointers after the handler returns.
  LRESULT OnCommitted(WPARAM wp, LPARAM lp) {
    auto* cell = reinterpret_cast<CRvUiListCtrlEx::ListItem*>(wp);
    commits.push_back({cell->column, cell->row, *reinterpret_cast<CString*>(lp)});
    // The message has no argument for its sender, so the current control is read here, during the
    // handler, when it names the list that sent the message.
    senders.push_back(CRvUiListCtrlEx::GetCurrentCtrl());
    return 0;
  }
  LRESULT OnSelection(WPARAM, LPARAM) {
    ++selectionChanges;
    return 0;
  }
  // The array is filled whatever the answer is; the returned number tells the list whether and how
  // to use it.
  LRESULT OnEntries(WPARAM wp, LPARAM lp) {
    auto* cell = reinterpret_cast<CRvUiListCtrlEx::ListItem*>(wp);
    entryRequests.push_back({cell->column, cell->row});
    reinterpret_cast<CStringArray*>(lp)->Copy(ownerEntries);
    return entriesAnswer;
  }
  LRESULT OnDelete(WPARAM, LPARAM) {
    ++deletes;
    return 0;
  }
  LRESULT OnCustom(WPARAM wp, LPARAM) {
    auto* cell = reinterpret_cast<CRvUiListCtrlEx::ListItem*>(wp);
    customEdits.push_back({cell->column, cell->row});
    return 0;
  }
  // Passes the clicked column on to Sort, so in these tests a header click reorders the rows
  // through the owner. For this notification iSubItem is the column index.
  void OnColumnClick(NMHDR* nm, LRESULT* result) {
    if (sortOnClick && table != nullptr) table->Sort(reinterpret_cast<NMLISTVIEW*>(nm)->iSubItem, true);
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};

// The ON_MESSAGE entries do not look at a control id, so a second list under the same owner is
// recorded as well. The header click entry is bound to kListId and serves the fixture's list.
BEGIN_MESSAGE_MAP(TableOwner, CWnd)
ON_MESSAGE(kRvUiListExValueCommitted, OnCommitted)
ON_MESSAGE(kRvUiListExSelectionChanged, OnSelection)
ON_MESSAGE(kRvUiListExListEntries, OnEntries)
ON_MESSAGE(kRvUiListExDeletePressed, OnDelete)
ON_MESSAGE(kRvUiListExCustomEdit, OnCustom)
ON_NOTIFY(LVN_COLUMNCLICK, kListId, OnColumnClick)
END_MESSAGE_MAP()

// Compares the rows by the text of the sort column (the list sorts by item index).
int CALLBACK compareByText(LPARAM item1, LPARAM item2, LPARAM column) {
  // The single extra parameter of the callback already carries the column, so the list has to come
  // from the current control. A direct call is meaningful only after a list has become current,
  // for example through Sort.
  CRvUiListCtrlEx* list = CRvUiListCtrlEx::GetCurrentCtrl();
  // Compares characters, not numbers: "30" comes before "5" because '3' is less than '5'.
  return list->GetItemText(int(item1), int(column)).Compare(list->GetItemText(int(item2), int(column)));
}

CString numbered(const char16_t* format, int i) {
  CString text;
  text.Format(format, i);
  return text;
}

// The characters are sent, not posted, so the editor has taken the whole text when this returns.
// It gets one message per UTF-16 unit.
void typeText(HWND window, const char16_t* text) {
  for (const char16_t* c = text; *c != 0; ++c) SendMessageW(window, WM_CHAR, WPARAM(*c), 0);
}

// A posted key passes through the message loop, which a sent one would bypass. Pumping afterwards
// also runs what the key itself leaves in the queue, so callers can check at once that an editor
// window is gone.
void pressKey(HWND window, WPARAM key) {
  PostMessageW(window, WM_KEYDOWN, key, 0);
  AfxPumpMessages();
}

// The point is in client coordinates of the window. The mouse cursor does not move with it, so a
// test that depends on the cursor sets it separately.
void clickAt(CWnd& window, CPoint at) {
  window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  window.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

class ListCtrlExRuns : public ::testing::Test {
protected:
  void SetUp() override {
    // The id matters twice: it routes the header notifications to OnColumnClick and it is part of
    // the registry key name ListCtrlEx_1001 in the layout tests.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 470, 210), &owner, kListId));
    owner.table = &list;
    ASSERT_EQ(list.Init(1, 1, 1, 0), 1);
    struct Column {
      const char16_t* title;
      int width;
      int kind;
    };
    // The widths add up to 450 and the list is 460 wide, so the centre of every column is in view
    // without scrolling. The layout tests also expect these widths as the starting values.
    const Column columns[] = {{u"Имя", 90, kRvUiListExText},    {u"Тип", 80, kRvUiListExList},
                              {u"Вкл", 40, kRvUiListExCheck},   {u"Цвет", 90, kRvUiListExColor},
                              {u"Файл", 90, kRvUiListExButton}, {u"Знак", 60, kRvUiListExImage}};
    for (int c = 0; c < 6; ++c) {
      list.InsertColumn(c, columns[c].title, LVCFMT_LEFT, columns[c].width);
      list.SetColumnParams(c, columns[c].kind, 1);
    }
    // The list sorts new rows by their first text, descending: these stay in this order.
    const char16_t* rows[3][6] = {{u"Стены", u"Сплошная", u"1", u"1", u"walls.dwg", u""},
                                  {u"Оси", u"Штриховая", u"0", u"5", u"axes.dwg", u""},
                                  {u"Двери", u"Точечная", u"2", u"30", u"doors.dwg", u""}};
    for (int r = 0; r < 3; ++r) {
      // InsertItem returns the row where the item really landed. If sorting put it elsewhere, the
      // texts set below would go to the wrong row, so the test stops here.
      ASSERT_EQ(list.InsertItem(r, rows[r][0]), r);
      for (int c = 1; c < 6; ++c) list.SetItemText(r, c, rows[r][c]);
    }
    list.entries.Add(u"Сплошная");
    list.entries.Add(u"Штриховая");
    list.entries.Add(u"Точечная");
    // Index 1 rather than 0, so a drop-down that ignored the given selection and took the first
    // entry would be noticed.
    list.entrySelected = 1;
  }
  // Handles queued messages while the windows still exist; the fixture's members are destroyed
  // after TearDown.
  void TearDown() override { AfxPumpMessages(); }

  // The result is in client coordinates of the list, as clickAt expects.
  CPoint cellCentre(int row, int column) {
    CRect r;
    list.GetSubItemRect(row, column, LVIR_LABEL, r);
    return r.CenterPoint();
  }
  void clickCell(int row, int column) { clickAt(list, cellCentre(row, column)); }
  // Starting at -1 lets the search include row 0; the rows come out in ascending order.
  std::vector<int> selectedRows() {
    std::vector<int> rows;
    for (int r = list.GetNextItem(-1, LVNI_SELECTED); r >= 0; r = list.GetNextItem(r, LVNI_SELECTED)) rows.push_back(r);
    return rows;
  }
  // Opens the text editor on a cell and types into it (the typed text replaces the selected cell text).
  HWND editCell(int row, int column, const char16_t* text) {
    clickCell(row, column);
    CRvUiListCtrlEditEx* edit = list.rvTextEditor();
    if (edit == nullptr) return nullptr;
    typeText(edit->m_hWnd, text);
    // The window handle is returned rather than the object, since the object is deleted on closing
    // while ::IsWindow can still be asked about the handle.
    return edit->m_hWnd;
  }

  // Declared before the list and so destroyed after it: the owner window outlives its child.
  TableOwner owner;
  TableList list;
};

TEST_F(ListCtrlExRuns, TextEditorOpensOverTheCellWithItsTextSelected) {
  clickCell(1, kNameColumn);
  CRvUiListCtrlEditEx* edit = list.rvTextEditor();
  ASSERT_NE(edit, nullptr);
  CString text;
  edit->GetWindowText(text);
  EXPECT_EQ(text, CString(u"Оси"));
  // The low word is the start of the selection and the high word its end: 0 to 3 covers the three
  // letters of "Оси".
  EXPECT_EQ(edit->GetSel(), DWORD(MAKELONG(0, 3)));
  // Opening the editor and filling in the cell text must not count as a change, or closing it
  // untouched would commit.
  EXPECT_FALSE(edit->IsChanged());
  EXPECT_EQ(edit->m_row, 1);
  EXPECT_EQ(edit->m_column, kNameColumn);
  EXPECT_EQ(edit->GetStyle() & (ES_AUTOHSCROLL | WS_BORDER), DWORD(ES_AUTOHSCROLL | WS_BORDER));
  CRect label, placed;
  list.GetSubItemRect(1, kNameColumn, LVIR_LABEL, label);
  edit->GetWindowRect(&placed);
  // GetWindowRect answers in screen coordinates while the cell rectangle is relative to the list,
  // so one has to be converted before they can be compared.
  list.ScreenToClient(&placed);
  EXPECT_EQ(placed, label);
  EXPECT_EQ(::GetFocus(), edit->m_hWnd);
  EXPECT_EQ(list.GetCurrentItem(), 1);
  EXPECT_EQ(list.rvCurrentColumn(), kNameColumn);
}

TEST_F(ListCtrlExRuns, EnterCommitsOnceAndMovesToTheNextRow) {
  HWND edit = editCell(0, kNameColumn, u"Кровля");
  ASSERT_NE(edit, nullptr);
  // Read after the editor is open, because the click that opened it may already have reported a
  // selection change.
  const int selectionsBefore = owner.selectionChanges;
  pressKey(edit, VK_RETURN);
  const std::vector<Commit> expected{{kNameColumn, 0, u"Кровля"}};
  EXPECT_EQ(list.processed, expected);
  EXPECT_EQ(owner.commits, expected);
  // One sender means one message: the closing of the editor after Enter did not commit a second
  // time.
  EXPECT_EQ(owner.senders, std::vector<CRvUiListCtrlEx*>{&list});
  EXPECT_GT(owner.selectionChanges, selectionsBefore);
  EXPECT_EQ(list.GetCurrentItem(), 1);
  EXPECT_EQ(selectedRows(), std::vector<int>{1});
  EXPECT_EQ(list.rvTextEditor(), nullptr);
  EXPECT_FALSE(::IsWindow(edit));  // closed (and deleted) once the key was handled
  EXPECT_EQ(list.GetItemText(0, kNameColumn), CString(u"Кровля"));
}

// Row 2 is the last of three, so there is no next row to go to; the commit still happens.
TEST_F(ListCtrlExRuns, EnterOnTheLastRowKeepsThatRowSelected) {
  HWND edit = editCell(2, kNameColumn, u"Окна");
  ASSERT_NE(edit, nullptr);
  pressKey(edit, VK_RETURN);
  EXPECT_EQ(list.processed, (std::vector<Commit>{{kNameColumn, 2, u"Окна"}}));
  EXPECT_EQ(list.GetCurrentItem(), 2);
  EXPECT_EQ(selectedRows(), std::vector<int>{2});
}

TEST_F(ListCtrlExRuns, TabCommitsAndMovesTheCursorOneColumnRightUntilTheLast) {
  HWND edit = editCell(1, kNameColumn, u"Балки");
  ASSERT_NE(edit, nullptr);
  pressKey(edit, VK_TAB);
  EXPECT_EQ(owner.commits, (std::vector<Commit>{{kNameColumn, 1, u"Балки"}}));
  EXPECT_EQ(list.rvCurrentColumn(), kKindColumn);
  EXPECT_EQ(list.GetCurrentItem(), 1);
  // Unlike Enter, which leaves the new row selected, Tab moves the cursor and leaves no row
  // selected.
  EXPECT_TRUE(selectedRows().empty());
  // On the last column the cursor stays.
  list.SetColumnParams(kMarkColumn, kRvUiListExText, 1);
  // The mark column was an image column until now, where a click commits a marker at once and
  // opens no editor; as a text column it can be typed into.
  edit = editCell(1, kMarkColumn, u"x");
  ASSERT_NE(edit, nullptr);
  pressKey(edit, VK_TAB);
  EXPECT_EQ(owner.commits.back(), (Commit{kMarkColumn, 1, u"x"}));
  EXPECT_EQ(list.rvCurrentColumn(), kMarkColumn);
}

TEST_F(ListCtrlExRuns, EscapeDiscardsAndAnUnchangedEditorCommitsNothing) {
  HWND edit = editCell(0, kNameColumn, u"Мусор");
  ASSERT_NE(edit, nullptr);
  pressKey(edit, VK_ESCAPE);
  EXPECT_TRUE(list.processed.empty());
  EXPECT_TRUE(owner.commits.empty());
  EXPECT_EQ(list.rvTextEditor(), nullptr);
  EXPECT_FALSE(::IsWindow(edit));
  EXPECT_EQ(list.GetItemText(0, kNameColumn), CString(u"Стены"));
  // Second half: the editor is opened again but nothing is typed, so even Enter, which normally
  // commits, has no change to hand on.
  clickCell(0, kNameColumn);
  ASSERT_NE(list.rvTextEditor(), nullptr);
  pressKey(list.rvTextEditor()->m_hWnd, VK_RETURN);
  EXPECT_TRUE(owner.commits.empty());
}

TEST_F(ListCtrlExRuns, AClickElsewhereCommitsTheOpenEditor) {
  ASSERT_NE(editCell(0, kNameColumn, u"Плиты"), nullptr);
  // One click does two things: it commits the editor of row 0 and opens a new one on row 2.
  clickCell(2, kNameColumn);
  EXPECT_EQ(owner.commits, (std::vector<Commit>{{kNameColumn, 0, u"Плиты"}}));
  ASSERT_NE(list.rvTextEditor(), nullptr);
  EXPECT_EQ(list.rvTextEditor()->m_row, 2);
}

TEST_F(ListCtrlExRuns, ACommitThatMovesTheFocusCommitsOnlyOnce) {
  list.focusOnCommit = &owner;  // the owner takes the focus while the value is handed on
  HWND edit = editCell(0, kNameColumn, u"Колонны");
  ASSERT_NE(edit, nullptr);
  // ProcessData moves the focus away from the editor in the middle of this call. Losing the focus
  // is itself a reason to commit, so without a guard the same value would be handed on twice.
  list.SaveData(0);
  // The editor closes through the message queue, so the window check below needs the pump first.
  AfxPumpMessages();
  EXPECT_EQ(list.processed.size(), 1U);
  EXPECT_EQ(owner.commits.size(), 1U);
  EXPECT_FALSE(::IsWindow(edit));
}

TEST_F(ListCtrlExRuns, DropDownListCommitsTheIndexOfTheChosenEntry) {
  clickCell(0, kKindColumn);
  CRvUiListCtrlComboEx* combo = list.rvListEditor();
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetCount(), 3);
  // The owner's answer is 0 here, so the entries and the selected index 1 come from
  // TableList::GetListArray.
  EXPECT_EQ(combo->GetCurSel(), 1);
  EXPECT_EQ(combo->GetStyle() & CBS_DROPDOWNLIST, DWORD(CBS_DROPDOWNLIST));
  // The owner is asked once, and it is asked even though its answer leaves the choice to the
  // virtual method.
  EXPECT_EQ(owner.entryRequests, (std::vector<std::pair<int, int>>{{kKindColumn, 0}}));
  // The user opens the list and clicks its third entry.
  CRect client;
  combo->GetClientRect(&client);
  combo->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  const int itemHeight = combo->GetItemHeight(0);
  // The dropped list lies below the client area of the box. An offset of two item heights plus one
  // pixel falls into the entry with index 2: with items 16 high that is 33 pixels down, and 33 /
  // 16 = 2.
  combo->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, client.bottom + 2 * itemHeight + 1));
  EXPECT_EQ(combo->GetCurSel(), 2);
  EXPECT_TRUE(combo->IsChanged());
  pressKey(combo->m_hWnd, VK_RETURN);
  // A plain list column commits the index "2", not the text "Точечная" of that entry.
  EXPECT_EQ(owner.commits, (std::vector<Commit>{{kKindColumn, 0, u"2"}}));
  EXPECT_EQ(list.GetCurrentItem(), 1);
  EXPECT_EQ(list.rvListEditor(), nullptr);
}

TEST_F(ListCtrlExRuns, OwnerEntriesDecideTheDropDownKind) {
  list.SetColumnDataType(kKindColumn, kRvUiListExListText);
  // A selected value of -1 means that the selection is not checked for this case.
  struct Case {
    LRESULT answer;
    DWORD style;
    int count;
    int selected;
  };
  // Answer 2: a plain drop-down list whose last entry is the index to select; answer 1 on a typed-text
  // column: the entries as they are, with the cell text to edit; no answer: the virtual GetListArray.
  for (const Case& c : {Case{2, CBS_DROPDOWNLIST, 2, 1}, Case{1, CBS_DROPDOWN, 3, -1}, Case{0, CBS_DROPDOWN, 3, -1}}) {
    owner.ownerEntries.RemoveAll();
    owner.ownerEntries.Add(u"А");
    owner.ownerEntries.Add(u"Б");
    // With answer 2 this last entry is taken off and read as an index: two entries remain and "Б"
    // at index 1 is selected. With answer 1 it stays an ordinary third entry.
    owner.ownerEntries.Add(u"1");
    owner.entriesAnswer = c.answer;
    clickCell(1, kKindColumn);
    CRvUiListCtrlComboEx* combo = list.rvListEditor();
    ASSERT_NE(combo, nullptr) << c.answer;
    // CBS_DROPDOWNLIST is 3 and CBS_DROPDOWN is 2, so masking with 3 and comparing the whole
    // result tells the two styles apart; testing for a nonzero result would not.
    EXPECT_EQ(combo->GetStyle() & CBS_DROPDOWNLIST, c.style) << c.answer;
    EXPECT_EQ(combo->GetCount(), c.count) << c.answer;
    if (c.selected >= 0) { EXPECT_EQ(combo->GetCurSel(), c.selected); }
    if (c.style == CBS_DROPDOWN) {
      CString text;
      combo->GetWindowText(text);
      EXPECT_EQ(text, CString(u"Штриховая")) << c.answer;
    }
    // Closing with Escape lets the next case build a new box in its own style, and keeps the
    // commit record empty for the check after the loop.
    pressKey(combo->m_hWnd, VK_ESCAPE);
  }
  EXPECT_TRUE(owner.commits.empty());
}

TEST_F(ListCtrlExRuns, TypedTextInADropDownCommitsTheText) {
  list.SetColumnDataType(kKindColumn, kRvUiListExListText);
  clickCell(1, kKindColumn);
  CRvUiListCtrlComboEx* combo = list.rvListEditor();
  ASSERT_NE(combo, nullptr);
  // Emptied first, so that the typed letters are the whole text and do not join the cell text that
  // the box opened with.
  combo->SetWindowText(u"");
  typeText(combo->m_hWnd, u"Пунктир");
  EXPECT_TRUE(combo->IsChanged());
  pressKey(combo->m_hWnd, VK_TAB);
  // The typed word is not among the entries, so it could not be committed as an index; this column
  // kind hands on the text itself.
  EXPECT_EQ(owner.commits, (std::vector<Commit>{{kKindColumn, 1, u"Пунктир"}}));
  EXPECT_EQ(list.rvCurrentColumn(), kOnColumn);
}

TEST_F(ListCtrlExRuns, DropDownsWithoutEntries) {
  // The owner answers 0 as well, so neither source has an entry to offer.
  list.entries.RemoveAll();
  clickCell(0, kKindColumn);  // a list column without entries opens nothing
  EXPECT_EQ(list.rvListEditor(), nullptr);
  EXPECT_EQ(list.rvTextEditor(), nullptr);
  list.SetColumnDataType(kKindColumn, kRvUiListExListText);
  clickCell(0, kKindColumn);  // a typed-text column falls back to the text editor
  EXPECT_EQ(list.rvListEditor(), nullptr);
  EXPECT_NE(list.rvTextEditor(), nullptr);
}

TEST_F(ListCtrlExRuns, CheckBoxCellsToggleAtOnce) {
  struct Case {
    const char16_t* text;
    const char16_t* committed;
  };
  // Both "1" and "2" count as on and go to "0". A text that is no number counts as off, so "нет"
  // goes to "1" just as "0" does.
  for (const Case& c : {Case{u"1", u"0"}, Case{u"2", u"0"}, Case{u"0", u"1"}, Case{u"нет", u"1"}}) {
    // Set anew for each case, because ProcessData has stored the toggled value of the previous one
    // in this cell.
    list.SetItemText(0, kOnColumn, c.text);
    owner.commits.clear();
    clickCell(0, kOnColumn);
    EXPECT_EQ(owner.commits, (std::vector<Commit>{{kOnColumn, 0, c.committed}})) << std::string(CStringA(c.text));
    EXPECT_EQ(list.rvTextEditor(), nullptr);
  }
}

TEST_F(ListCtrlExRuns, ColourCellsCommitTheChosenColourAsText) {
  // A colour with an index is written as that number, here "30"; one set by its components is
  // written as three numbers with commas.
  list.chosenColor.setColorIndex(30);
  clickCell(1, kColorColumn);
  list.chosenColor.setRGB(10, 20, 30);
  clickCell(2, kColorColumn);
  list.colorAnswer = 0;  // the dialog is cancelled
  clickCell(0, kColorColumn);
  // Three cells were clicked but there are two commits: the cancelled choice for row 0 sends
  // nothing.
  EXPECT_EQ(owner.commits, (std::vector<Commit>{{kColorColumn, 1, u"30"}, {kColorColumn, 2, u"10,20,30"}}));
}

TEST_F(ListCtrlExRuns, ButtonCellsCallTheCustomEditOrEditTheText) {
  CRect label;
  list.GetSubItemRect(2, kFileColumn, LVIR_LABEL, label);
  // Half a cell height in from the right edge is the middle of a square button at the end of the
  // cell: 10 pixels for a cell 20 high.
  CPoint onButton(label.right - label.Height() / 2, label.CenterPoint().y);
  list.ClientToScreen(&onButton);
  ::SetCursorPos(onButton.x, onButton.y);
  // The click carries the cell centre here and again below. Only the cursor position set before it
  // differs, so it is the cursor that decides between the button and the text.
  clickCell(2, kFileColumn);
  EXPECT_EQ(list.customEdits, (std::vector<std::pair<int, int>>{{2, kFileColumn}}));
  // The same cell as in the check above, with the pair turned round: the virtual method gets row
  // and column, while the owner's record is column first.
  EXPECT_EQ(owner.customEdits, (std::vector<std::pair<int, int>>{{kFileColumn, 2}}));
  EXPECT_EQ(list.rvTextEditor(), nullptr);
  CPoint onText(label.left + 5, label.CenterPoint().y);
  list.ClientToScreen(&onText);
  ::SetCursorPos(onText.x, onText.y);
  clickCell(2, kFileColumn);
  EXPECT_NE(list.rvTextEditor(), nullptr);
  EXPECT_EQ(owner.customEdits.size(), 1U);
}

TEST_F(ListCtrlExRuns, ImageCellsReportTheUserMarker) {
  clickCell(1, kMarkColumn);
  // The click commits at once, with a fixed marker instead of a text entered by the user.
  EXPECT_EQ(owner.commits, (std::vector<Commit>{{kMarkColumn, 1, u"LVDATA_USER"}}));
}

TEST_F(ListCtrlExRuns, TypingOnACellReplacesItsText) {
  list.SetCursorPosition(2, kNameColumn);
  // The key goes to the list, not to an editor. The list opens the editor and passes the character
  // on, so "Двери" becomes "Ж" and not "ДвериЖ".
  PostMessageW(list.m_hWnd, WM_CHAR, WPARAM(u'Ж'), 0);
  AfxPumpMessages();
  ASSERT_NE(list.rvTextEditor(), nullptr);
  CString text;
  list.rvTextEditor()->GetWindowText(text);
  EXPECT_EQ(text, CString(u"Ж"));
  // An editor opened by typing counts as changed from the start, unlike one opened by a click.
  EXPECT_TRUE(list.rvTextEditor()->IsChanged());
}

TEST_F(ListCtrlExRuns, DisabledCellsAndEditModeOffRefuseEditing) {
  list.AppendDisabledItem(1, kNameColumn);
  clickCell(1, kNameColumn);
  EXPECT_EQ(list.rvTextEditor(), nullptr);
  // This covers the whole list: the text cell and the typed character open no editor, and the
  // check box, which needs none, does not toggle either.
  list.SetEditMode(0);
  clickCell(0, kNameColumn);
  clickCell(0, kOnColumn);
  list.SetCursorPosition(0, kNameColumn);
  PostMessageW(list.m_hWnd, WM_CHAR, WPARAM(u'x'), 0);
  AfxPumpMessages();
  EXPECT_EQ(list.rvTextEditor(), nullptr);
  EXPECT_TRUE(owner.commits.empty());
}

TEST_F(ListCtrlExRuns, DisabledCellsAreKeptColumnFirst) {
  // AppendDisabledItem and RemoveDisabledItem take the row first, IsItemDisabled takes the column
  // first. Row 5, column 2 is therefore asked for as (2, 5), and (5, 2) names another cell.
  list.AppendDisabledItem(5, 2);
  list.AppendDisabledItem(5, 2);
  // Adding the same cell twice keeps one entry, so a single removal is enough to enable it again.
  EXPECT_EQ(list.GetDisableItems().length(), 1);
  EXPECT_EQ(list.IsItemDisabled(2, 5), 1);
  EXPECT_EQ(list.IsItemDisabled(5, 2), 0);
  list.AppendDisabledItem(1, 1);
  list.RemoveDisabledItem(5, 2);
  EXPECT_EQ(list.IsItemDisabled(2, 5), 0);
  EXPECT_EQ(list.IsItemDisabled(1, 1), 1);
}

TEST_F(ListCtrlExRuns, KeysOfTheList) {
  list.SetCursorPosition(1, kKindColumn);
  pressKey(list.m_hWnd, VK_DELETE);
  EXPECT_EQ(owner.deletes, 1);
  pressKey(list.m_hWnd, VK_RIGHT);
  EXPECT_EQ(list.rvCurrentColumn(), kOnColumn);
  // From column 2 the three presses give 1, 0 and 0 again.
  pressKey(list.m_hWnd, VK_LEFT);
  pressKey(list.m_hWnd, VK_LEFT);
  pressKey(list.m_hWnd, VK_LEFT);  // stops at the first column
  EXPECT_EQ(list.rvCurrentColumn(), kNameColumn);
  const int before = owner.selectionChanges;
  // The posted 'A' does not say whether Control is held, so the key state is set on its own. It
  // must be released again, or the Enter below would arrive with Control down.
  rvSetKeyDown(VK_CONTROL, true);
  pressKey(list.m_hWnd, 'A');
  rvSetKeyDown(VK_CONTROL, false);
  EXPECT_EQ(selectedRows(), (std::vector<int>{0, 1, 2}));
  EXPECT_GT(owner.selectionChanges, before);
  pressKey(list.m_hWnd, VK_RETURN);  // Enter starts editing the current cell
  EXPECT_NE(list.rvTextEditor(), nullptr);
}

TEST_F(ListCtrlExRuns, LeftAndRightFollowTheArrangedColumnOrder) {
  // The array lists columns by display position: column 3 stands second and column 1 third. Two
  // steps right from column 0 thus visit 3 and then 1, and rvCurrentColumn reports the column
  // index, not the position.
  int order[6] = {0, 3, 1, 2, 4, 5};
  ASSERT_TRUE(list.SetColumnOrderArray(6, order));
  list.SetCursorPosition(0, kNameColumn);
  pressKey(list.m_hWnd, VK_RIGHT);
  EXPECT_EQ(list.rvCurrentColumn(), kColorColumn);
  pressKey(list.m_hWnd, VK_RIGHT);
  EXPECT_EQ(list.rvCurrentColumn(), kKindColumn);
}

TEST_F(ListCtrlExRuns, ClearSelectionWithNothingSelectedSendsNothing) {
  list.ClearSelection(1);
  EXPECT_EQ(owner.selectionChanges, 0);
  list.SelectItem(0);
  list.ClearSelection(1);
  // One message in total for selecting the row and clearing it again.
  EXPECT_EQ(owner.selectionChanges, 1);
  EXPECT_TRUE(selectedRows().empty());
}

TEST_F(ListCtrlExRuns, TheCurrentControlNamesTheSenderOfEachMessage) {
  TableList second;
  // The two lists overlap on the owner, which does no harm because clickAt sends its messages
  // straight to the given window.
  ASSERT_TRUE(second.Create(WS_CHILD | WS_VISIBLE, CRect(10, 150, 200, 210), &owner, kListId + 1));
  second.Init(1, 0, 1, 0);
  second.InsertColumn(0, u"Вкл", LVCFMT_LEFT, 60);
  // A check box column commits on a single click, so one click per list is enough to get one
  // message from each.
  second.SetColumnParams(0, kRvUiListExCheck, 1);
  second.InsertItem(0, u"1");
  clickCell(0, kOnColumn);
  CRect r;
  second.GetSubItemRect(0, 0, LVIR_LABEL, r);
  clickAt(second, r.CenterPoint());
  ASSERT_EQ(owner.senders.size(), 2U);
  EXPECT_EQ(owner.senders[0], &list);
  EXPECT_EQ(owner.senders[1], &second);
}

TEST_F(ListCtrlExRuns, TheToolTipShowsTextsThatDoNotFit) {
  // Twenty-two characters are too wide for the 90 pixel column, so the tip has something to show.
  list.SetItemText(0, kNameColumn, u"Очень длинное имя слоя");
  list.SetFocus();
  list.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cellCentre(0, kNameColumn).x, cellCentre(0, kNameColumn).y));
  EXPECT_TRUE(list.rvToolTip().IsWindowVisible());
  EXPECT_EQ(list.rvToolTip().rvShownText(), CString(u"Очень длинное имя слоя"));
  // A key press hides the tip and also moves the cursor to the next row.
  pressKey(list.m_hWnd, VK_DOWN);
  EXPECT_FALSE(list.rvToolTip().IsWindowVisible());
  list.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cellCentre(1, kNameColumn).x, cellCentre(1, kNameColumn).y));
  EXPECT_FALSE(list.rvToolTip().IsWindowVisible());  // "Оси" fits
  list.SetShowToolTip(0);
  // Switching the tips off removes the tip window altogether, where the key press above merely hid
  // it.
  EXPECT_FALSE(list.rvToolTip().rvExists());
}

// ---------------------------------------------------------------------------------------------------------
// Sorting.

TEST_F(ListCtrlExRuns, HeaderClicksSortAndToggleTheDirection) {
  list.SetSortFuncCompare(compareByText);
  CHeaderCtrl* header = list.GetHeaderCtrl();
  // Clicks the real header, so the whole path runs: the header notifies, the owner's OnColumnClick
  // calls Sort, and the list reorders its rows and marks the column.
  auto clickHeader = [&](int column) {
    CRect r;
    header->GetItemRect(column, &r);
    clickAt(*header, r.CenterPoint());
  };
  auto names = [&] {
    std::vector<CString> out;
    for (int r = 0; r < list.GetItemCount(); ++r) out.push_back(list.GetItemText(r, kNameColumn));
    return out;
  };
  // Collects the columns that show a sort arrow: both format flags must be set and a bitmap must
  // be present. A list of one column proves that the previous arrow was taken away.
  auto arrows = [&] {
    std::vector<int> marked;
    for (int c = 0; c < header->GetItemCount(); ++c) {
      HDITEM item{HDI_FORMAT | HDI_BITMAP};
      header->GetItem(c, &item);
      if ((item.fmt & (HDF_BITMAP | HDF_BITMAP_ON_RIGHT)) == (HDF_BITMAP | HDF_BITMAP_ON_RIGHT) && item.hbm != nullptr)
        marked.push_back(c);
    }
    return marked;
  };
  // A row is selected so that the check for an empty selection after the sort has something to
  // prove.
  list.SelectItem(1);
  const std::vector<CString> ascending{u"Двери", u"Оси", u"Стены"};
  const std::vector<CString> descending{u"Стены", u"Оси", u"Двери"};
  // Column 0 is the sort column already: the first click flips to descending.
  clickHeader(kNameColumn);
  EXPECT_EQ(names(), descending);
  EXPECT_EQ(list.IsSortAscending(), 0);
  EXPECT_EQ(arrows(), std::vector<int>{kNameColumn});
  EXPECT_TRUE(selectedRows().empty());
  clickHeader(kNameColumn);
  EXPECT_EQ(names(), ascending);
  EXPECT_EQ(list.IsSortAscending(), 1);
  // Another column starts ascending and takes the arrow.
  clickHeader(kColorColumn);
  EXPECT_EQ(list.GetSortColumn(), kColorColumn);
  EXPECT_EQ(list.IsSortAscending(), 1);
  EXPECT_EQ(arrows(), std::vector<int>{kColorColumn});
  std::vector<CString> colors;
  for (int r = 0; r < 3; ++r) colors.push_back(list.GetItemText(r, kColorColumn));
  // The order is that of texts, as compareByText gives it; as numbers 5 would come before 30.
  EXPECT_EQ(colors, (std::vector<CString>{u"1", u"30", u"5"}));
  // The header texts are kept.
  char16_t title[64] = {};
  HDITEM text{HDI_TEXT};
  text.pszText = title;
  text.cchTextMax = 64;
  header->GetItem(kColorColumn, &text);
  EXPECT_EQ(std::u16string(title), u"Цвет");
  // A re-sort keeps column and direction.
  list.SetItemText(0, kColorColumn, u"9");
  // Column -1 stands for the current sort column. The cell with "1" now holds "9", so the texts
  // sort as "30", "5", "9" and the changed row ends up last.
  EXPECT_EQ(list.Sort(-1, true), 1);
  EXPECT_EQ(list.GetSortColumn(), kColorColumn);
  EXPECT_EQ(list.IsSortAscending(), 1);
  EXPECT_EQ(list.GetItemText(2, kColorColumn), CString(u"9"));
  EXPECT_EQ(rvui_test::writeWindowTreePicture(owner, "listex_sorted.png").first, 480U);
}

TEST_F(ListCtrlExRuns, SortingWithoutACompareFunctionDoesNothing) {
  // An editor with a pending change is open on purpose: a real sort would have to deal with it, so
  // this shows that Sort gives up before touching anything.
  ASSERT_NE(editCell(0, kNameColumn, u"Новое"), nullptr);
  list.SelectItem(0);
  EXPECT_EQ(list.Sort(kNameColumn, true), 0);
  EXPECT_NE(list.rvTextEditor(), nullptr);  // not committed
  EXPECT_TRUE(owner.commits.empty());
  EXPECT_EQ(list.GetItemText(0, kNameColumn), CString(u"Стены"));
}

TEST_F(ListCtrlExRuns, TheDescendingWrapperNegatesTheCompareFunction) {
  list.SetSortFuncCompare(compareByText);
  list.Sort(-1, true);  // names the current control; the rows are now Двери, Оси, Стены
  EXPECT_LT(compareByText(0, 2, kNameColumn), 0);
  // Row 0 is "Двери" and row 2 is "Стены", so the plain comparison is negative and the wrapper
  // turns it positive. Equal rows stay at 0 in both directions.
  EXPECT_GT(CRvUiListCtrlEx::compareProcDsc(0, 2, kNameColumn), 0);
  EXPECT_EQ(CRvUiListCtrlEx::compareProcDsc(1, 1, kNameColumn), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Pictures of the list in its states.

TEST_F(ListCtrlExRuns, PicturesOfTheStates) {
  // The states build on one another: cells disabled or marked as varying here still show in the
  // later pictures. Each check compares the picture width with the owner's 480 pixels.
  list.SetFocus();
  list.SetCursorPosition(1, kNameColumn);
  list.SelectItem(1);
  EXPECT_EQ(rvui_test::writeWindowTreePicture(owner, "listex_cursor.png").first, 480U);
  list.AppendDisabledItem(0, kFileColumn);
  list.SetItemVaries(2, kColorColumn);
  list.SetItemVaries(2, kOnColumn);
  EXPECT_EQ(rvui_test::writeWindowTreePicture(owner, "listex_disabled_varies.png").first, 480U);
  clickCell(0, kNameColumn);
  EXPECT_EQ(rvui_test::writeWindowTreePicture(owner, "listex_text_editor.png").first, 480U);
  // This click also closes the text editor opened before it, so the next picture shows the
  // drop-down alone.
  clickCell(1, kKindColumn);
  ASSERT_NE(list.rvListEditor(), nullptr);
  list.rvListEditor()->ShowDropDown(TRUE);
  EXPECT_EQ(rvui_test::writeWindowTreePicture(owner, "listex_drop_down.png").first, 480U);
  list.EnableWindow(FALSE);
  AfxPumpMessages();
  EXPECT_EQ(rvui_test::writeWindowTreePicture(owner, "listex_disabled.png").first, 480U);
}

TEST_F(ListCtrlExRuns, AFocusedCellIsFramedInBlack) {
  list.SetFocus();
  list.SetCursorPosition(1, kKindColumn);
  // Forces the pending paint now; the recording read next must already contain the frame.
  list.UpdateWindow();
  const RvGdiRecording* picture = rvWindowPicture(list.m_hWnd);
  ASSERT_NE(picture, nullptr);
  CRect label;
  list.GetSubItemRect(1, kKindColumn, LVIR_LABEL, label);
  // The frame is drawn one pixel inside the cell rectangle.
  label.DeflateRect(1, 1);
  // The top side of the frame: 2 pixels of black across the cell.
  bool found = false;
  for (const auto& call : picture->calls) {
    // Position, full width and height must all match, so black fills of another size, such as the
    // other sides of the frame, are not mistaken for the top side.
    if (call.op == RvGdiOp::FillRect && call.brushColor == RGB(0, 0, 0) && call.rect.left == label.left &&
        call.rect.top == label.top && call.rect.right == label.right && call.rect.bottom == label.top + 2) {
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

// ---------------------------------------------------------------------------------------------------------
// The column layout in the registry.

class ListCtrlExLayout : public ListCtrlExRuns {
protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's registry
    // folder.
    folder = std::filesystem::temp_directory_path() / ("rvui_listex_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("RV_REGISTRY_ROOT", folder.c_str(), 1);
    // Has to follow the change of the variable, so that the registry is read from the new folder;
    // the tree is then cleared to start without stored values.
    rvRegistry::reload();
    RegDeleteTreeW(HKEY_CURRENT_USER, u"Software");
    ListCtrlExRuns::SetUp();
    dialog.SetDialogName(u"ТаблицаСлоёв");
    ASSERT_TRUE(dialog.GetDialogKey(dialogKey));
    // The list's key sits under the key of the dialog and ends in the control id, so two lists in
    // one dialog keep separate layouts.
    layoutKey = dialogKey + u"\\ListCtrlEx_1001";
  }
  // The list and its messages are dealt with first, then the folder goes. The error code overload
  // keeps a failed removal from throwing out of the teardown.
  void TearDown() override {
    ListCtrlExRuns::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  // Asks for the size first and then for the bytes. A missing key or value gives an empty result,
  // and a missing key leaves the type as the caller set it.
  std::vector<BYTE> raw(const char16_t* name, DWORD& type) {
    HKEY key = nullptr;
    std::vector<BYTE> data;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, layoutKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return data;
    DWORD size = 0;
    RegQueryValueExW(key, name, nullptr, &type, nullptr, &size);
    data.resize(size);
    RegQueryValueExW(key, name, nullptr, &type, data.data(), &size);
    RegCloseKey(key);
    return data;
  }
  void put(const char16_t* name, const char16_t* text) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, layoutKey, &key), ERROR_SUCCESS);
    // The length is in bytes and leaves out the terminating zero, the same form that saving
    // produces: "44" takes 4 bytes.
    RegSetValueExW(key, name, 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(text),
                   DWORD(std::char_traits<char16_t>::length(text) * 2));
    RegCloseKey(key);
  }
  // Indexed by display position, each element being a column; widths() is indexed by the column
  // itself, whatever its position.
  std::vector<int> order() {
    std::vector<int> o(size_t(list.GetColumnCount()));
    list.GetColumnOrderArray(o.data(), int(o.size()));
    return o;
  }
  std::vector<int> widths() {
    std::vector<int> w;
    for (int c = 0; c < list.GetColumnCount(); ++c) w.push_back(list.GetColumnWidth(c));
    return w;
  }

  std::filesystem::path folder;
  CRvUiDialog dialog{101};
  CString dialogKey;
  CString layoutKey;
};

TEST_F(ListCtrlExLayout, SavedValuesAreDecimalTextsWithoutATerminator) {
  // Column 2 comes first and column 5 stands at position 4. ColumnOrder_4 is therefore "5", while
  // ColumnWidth_1 belongs to column 1 wherever it is shown.
  int arranged[6] = {2, 0, 1, 3, 5, 4};
  list.SetColumnOrderArray(6, arranged);
  list.SetColumnWidth(kKindColumn, 120);
  list.SaveColumnOrder(&dialog);
  struct Case {
    const char16_t* name;
    const char16_t* text;
  };
  for (const Case& c : {Case{u"ColumnCount", u"6"}, Case{u"ColumnOrder_0", u"2"}, Case{u"ColumnOrder_4", u"5"},
                        Case{u"ColumnWidth_1", u"120"}, Case{u"ColumnWidth_0", u"90"}}) {
    DWORD type = 0;
    std::vector<BYTE> bytes = raw(c.name, type);
    std::vector<BYTE> expected;
    for (const char16_t* p = c.text; *p != 0; ++p) {
      // Low byte first, as UTF-16 text is stored here: "120" makes exactly 6 bytes, and two more
      // for a terminator would fail the comparison.
      expected.push_back(BYTE(*p & 0xFF));
      expected.push_back(BYTE(*p >> 8));
    }
    EXPECT_EQ(type, DWORD(REG_EXPAND_SZ)) << std::string(CStringA(c.name));
    EXPECT_EQ(bytes, expected) << std::string(CStringA(c.name));
  }
}

TEST_F(ListCtrlExLayout, ALayoutComesBackWithItsOrderAndWholeWidths) {
  int arranged[6] = {5, 4, 3, 2, 1, 0};
  list.SetColumnOrderArray(6, arranged);
  HDITEM wide{HDI_WIDTH};
  wide.cxy = 70000;  // wider than 16 bits hold
  // Set through the header item, whose width field is a full int. Cut to 16 bits the width would
  // come back as 70000 - 65536 = 4464.
  list.GetHeaderCtrl()->SetItem(kFileColumn, &wide);
  list.SetColumnWidth(kNameColumn, 33);
  list.SaveColumnOrder(&dialog);
  const std::vector<int> savedOrder = order();
  const std::vector<int> savedWidths = widths();
  int plain[6] = {0, 1, 2, 3, 4, 5};
  list.SetColumnOrderArray(6, plain);
  // Every width is changed away from its saved value, so the checks below can pass only if loading
  // brings them back.
  for (int c = 0; c < 6; ++c) list.SetColumnWidth(c, 50);
  list.LoadColumnOrder(&dialog);
  EXPECT_EQ(order(), savedOrder);
  EXPECT_EQ(widths(), savedWidths);
  EXPECT_EQ(list.GetColumnWidth(kFileColumn), 70000);
  EXPECT_EQ(list.GetColumnWidth(kNameColumn), 33);
}

TEST_F(ListCtrlExLayout, TheNamedOverloadsUseTheKeyOfADialogOfThatName) {
  list.SetColumnWidth(kOnColumn, 77);
  // The name is the one given to the fixture's dialog, so this must write to the same key that
  // raw() reads: "77" is two characters, 4 bytes.
  list.SaveColumnOrder(CString(u"ТаблицаСлоёв"));
  DWORD type = 0;
  EXPECT_EQ(raw(u"ColumnWidth_2", type).size(), 4U);
  list.SetColumnWidth(kOnColumn, 10);
  list.LoadColumnOrder(CString(u"ТаблицаСлоёв"));
  EXPECT_EQ(list.GetColumnWidth(kOnColumn), 77);
}

TEST_F(ListCtrlExLayout, ALayoutThatDoesNotMatchTheColumnsIsIgnored) {
  const std::vector<int> plainOrder = order();
  const std::vector<int> plainWidths = widths();
  struct Case {
    const char16_t* count;
    const char16_t* order0;
    const char16_t* order1;
    // True where the count matches: the order and the widths are judged separately, so a refused
    // order does not stop the stored widths from being used.
    bool widthsApply;
  };
  // A count of another list, a count that is no number, an order that repeats a column, an order that
  // names a column that does not exist.
  for (const Case& c : {Case{u"5", u"1", u"0", false}, Case{u"6x", u"1", u"0", false}, Case{u"6", u"0", u"0", true},
                        Case{u"6", u"9", u"0", true}}) {
    RegDeleteTreeW(HKEY_CURRENT_USER, layoutKey);
    put(u"ColumnCount", c.count);
    put(u"ColumnOrder_0", c.order0);
    put(u"ColumnOrder_1", c.order1);
    // With 1 and 0 in front the six numbers form a valid order, so in the first two cases the
    // count alone is the reason for refusing it.
    for (int i = 2; i < 6; ++i) put(numbered(u"ColumnOrder_%d", i), numbered(u"%d", i));
    for (int i = 0; i < 6; ++i) put(numbered(u"ColumnWidth_%d", i), u"44");
    list.LoadColumnOrder(&dialog);
    EXPECT_EQ(order(), plainOrder) << std::string(CStringA(c.count));
    EXPECT_EQ(widths(), c.widthsApply ? std::vector<int>(6, 44) : plainWidths) << std::string(CStringA(c.count));
    // Puts the starting widths back, since a case that applies its widths leaves all six columns
    // at 44.
    for (int col = 0; col < 6; ++col) list.SetColumnWidth(col, plainWidths[size_t(col)]);
  }
}

TEST_F(ListCtrlExLayout, MissingOrBadWidthsKeepTheCurrentWidth) {
  put(u"ColumnCount", u"6");
  for (int i = 0; i < 6; ++i) put(numbered(u"ColumnOrder_%d", i), numbered(u"%d", 5 - i));
  put(u"ColumnWidth_0", u"-3");
  put(u"ColumnWidth_1", u"12a");
  put(u"ColumnWidth_2", u"66");
  list.LoadColumnOrder(&dialog);
  // "-3" and "12a" are refused as a whole, not read as far as they make sense, so columns 0 and 1
  // keep 90 and 80. Column 2 takes 66, and the last three have no stored width.
  EXPECT_EQ(widths(), (std::vector<int>{90, 80, 66, 90, 90, 60}));
  // Bad widths do not affect the order, which is applied in full.
  EXPECT_EQ(order(), (std::vector<int>{5, 4, 3, 2, 1, 0}));
}

TEST_F(ListCtrlExLayout, RestoringFromAMissingKeyCreatesItAndChangesNothing) {
  const std::vector<int> before = widths();
  // Loading opens the key by creating it, so it exists afterwards although it holds no values.
  list.LoadColumnOrder(&dialog);
  EXPECT_EQ(widths(), before);
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, layoutKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST_F(ListCtrlExLayout, ADialogWithoutANameKeepsNoLayout) {
  CRvUiDialog unnamed(101);
  list.SaveColumnOrder(&unnamed);
  HKEY key = nullptr;
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, layoutKey, 0, KEY_READ, &key), ERROR_SUCCESS);
}

TEST_F(ListCtrlExLayout, CutAndChangedLayouts) {
  const std::string valid = rvui_layout_bytes::validLayout();
  rvdamage::writeSeed("listex_layout", "layout.bin", valid);
  rvui_layout_bytes::writeLayout(layoutKey, valid);
  list.LoadColumnOrder(&dialog);
  // Shows first that the undamaged layout really is read and applied; otherwise the loop over
  // damaged ones could pass without reading anything.
  ASSERT_EQ(order(), (std::vector<int>{2, 0, 1, 3, 5, 4}));
  ASSERT_EQ(widths(), (std::vector<int>{90, 80, 40, 90, 90, 60}));
  // Whatever is stored, the columns stay an arrangement of themselves with widths that are not negative.
  auto read = [&](const std::string& bytes) {
    rvui_layout_bytes::writeLayout(layoutKey, bytes);
    list.LoadColumnOrder(&dialog);
    std::vector<int> o = order();
    // Sorted, a proper arrangement gives 0 to 5 exactly; a repeated, lost or foreign column would
    // show up here.
    std::sort(o.begin(), o.end());
    EXPECT_EQ(o, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (int w : widths()) EXPECT_GE(w, 0);
  };
  // The damaged layouts are loaded into the same list one after another, so each load starts from
  // the order and widths the previous one left.
  rvdamage::forEachPrefix(valid, read);
  rvdamage::forEachByteChange(valid, read, 3);
}

}  // namespace listex_test
