// Controls driven by user input and their notifications: header tracking and its vetoes, column clicks,
// tree selection and keyboard expansion, list box and combo box choices, spin steps and tool tips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commctrl.h"
#include "windows.h"

namespace {

struct Heard {
  UINT code;
  int item;
  int value;
};

std::vector<Heard>& heard() {
  static std::vector<Heard> list;
  return list;
}

// What the parent answers to the next notification of a code (a veto is 1).
UINT gVetoCode = 0;

LRESULT parentProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NOTIFY) {
    auto* nm = reinterpret_cast<NMHDR*>(lp);
    Heard e{nm->code, -1, 0};
    if (nm->code >= HDN_TRACKW && nm->code <= HDN_ITEMCHANGINGW) {
      auto* hd = reinterpret_cast<NMHEADERW*>(lp);
      e.item = hd->iItem;
      e.value = hd->pitem != nullptr ? hd->pitem->cxy : 0;
    } else if (nm->code == LVN_COLUMNCLICK) {
      e.item = reinterpret_cast<NMLISTVIEW*>(lp)->iSubItem;
    } else if (nm->code == UDN_DELTAPOS) {
      e.item = reinterpret_cast<NMUPDOWN*>(lp)->iPos;
      e.value = reinterpret_cast<NMUPDOWN*>(lp)->iDelta;
    } else if (nm->code == TTN_GETDISPINFOW) {
      auto* tt = reinterpret_cast<NMTTDISPINFOW*>(lp);
      tt->lpszText = const_cast<LPWSTR>(u"Подсказка");
    }
    heard().push_back(e);
    return nm->code == gVetoCode ? 1 : 0;
  }
  if (msg == WM_COMMAND) {
    heard().push_back(Heard{HIWORD(wp), int(LOWORD(wp)), 0});
    return 0;
  }
  return DefWindowProcW(h, msg, wp, lp);
}

bool heardCode(UINT code) {
  for (auto& e : heard()) {
    if (e.code == code) return true;
  }
  return false;
}

class Controls : public ::testing::Test {
protected:
  void SetUp() override {
    WNDCLASSW cls{};
    cls.lpfnWndProc = parentProc;
    cls.lpszClassName = u"NotifiedParent";
    RegisterClassW(&cls);
    parent = CreateWindowExW(0, u"NotifiedParent", u"", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                             nullptr, nullptr);
    heard().clear();
    gVetoCode = 0;
  }
  void TearDown() override { DestroyWindow(parent); }
  HWND child(LPCWSTR cls, DWORD style, int id, int w = 200, int h = 100) {
    return CreateWindowExW(0, cls, u"", WS_CHILD | WS_VISIBLE | style, 0, 0, w, h, parent,
                           reinterpret_cast<HMENU>(UINT_PTR(id)), nullptr, nullptr);
  }
  HWND parent = nullptr;
};

HWND listWithColumns(HWND list) {
  for (int i = 0; i < 2; ++i) {
    LVCOLUMNW col{LVCF_TEXT | LVCF_WIDTH};
    col.cx = 80;
    col.pszText = const_cast<LPWSTR>(i == 0 ? u"Имя" : u"Цвет");
    SendMessageW(list, LVM_INSERTCOLUMNW, WPARAM(i), reinterpret_cast<LPARAM>(&col));
  }
  return reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
}

TEST_F(Controls, DraggingAHeaderDividerTracksAndResizesTheColumn) {
  HWND list = child(WC_LISTVIEW, LVS_REPORT, 10);
  HWND header = listWithColumns(list);
  // The first divider lies at x = 80; dragging it to 120 makes the column 120 wide.
  SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(80, 5));
  SendMessageW(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 5));
  SendMessageW(header, WM_LBUTTONUP, 0, MAKELPARAM(120, 5));
  std::vector<UINT> codes;
  for (auto& e : heard()) codes.push_back(e.code);
  std::vector<UINT> expected = {HDN_BEGINTRACKW, HDN_TRACKW, HDN_ENDTRACKW, HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW};
  EXPECT_EQ(codes, expected);
  EXPECT_EQ(heard()[1].value, 100);
  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 120);
  RECT second;
  SendMessageW(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
  EXPECT_EQ(second.left, 120);
}

TEST_F(Controls, ParentsCanRefuseTrackingAndWidthChanges) {
  HWND list = child(WC_LISTVIEW, LVS_REPORT, 10);
  HWND header = listWithColumns(list);
  gVetoCode = HDN_BEGINTRACKW;
  SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(80, 5));
  SendMessageW(header, WM_LBUTTONUP, 0, MAKELPARAM(150, 5));
  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 80);
  gVetoCode = HDN_ITEMCHANGINGW;
  EXPECT_FALSE(SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(30, 0)));
  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 80);
}

TEST_F(Controls, ColumnOrderAndHeaderClicks) {
  HWND list = child(WC_LISTVIEW, LVS_REPORT, 10);
  HWND header = listWithColumns(list);
  int order[2] = {1, 0};
  EXPECT_TRUE(SendMessageW(list, LVM_SETCOLUMNORDERARRAY, 2, reinterpret_cast<LPARAM>(order)));
  int back[2] = {};
  EXPECT_TRUE(SendMessageW(list, LVM_GETCOLUMNORDERARRAY, 2, reinterpret_cast<LPARAM>(back)));
  EXPECT_EQ(back[0], 1);
  EXPECT_EQ(back[1], 0);
  EXPECT_FALSE(SendMessageW(list, LVM_GETCOLUMNORDERARRAY, 3, reinterpret_cast<LPARAM>(back)));  // wrong count
  heard().clear();
  // Column 1 now shows first, at 0..80: a click there is a click on column 1.
  SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 5));
  SendMessageW(header, WM_LBUTTONUP, 0, MAKELPARAM(40, 5));
  ASSERT_TRUE(heardCode(LVN_COLUMNCLICK));
  EXPECT_EQ(heard().back().item, 1);
}

TEST_F(Controls, TreeSelectionCanBeRefusedAndKeysExpand) {
  HWND tree = child(WC_TREEVIEW, TVS_HASBUTTONS | TVS_LINESATROOT, 11);
  TVINSERTSTRUCTW ins{TVI_ROOT, TVI_LAST, {TVIF_TEXT}};
  ins.item.pszText = const_cast<LPWSTR>(u"Корень");
  auto root = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&ins)));
  ins.hParent = root;
  ins.item.pszText = const_cast<LPWSTR>(u"Лист");
  auto leaf = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&ins)));
  gVetoCode = TVN_SELCHANGINGW;
  EXPECT_FALSE(SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(root)));
  EXPECT_EQ(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0), 0);
  gVetoCode = 0;
  EXPECT_TRUE(SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(root)));
  heard().clear();
  SendMessageW(tree, WM_KEYDOWN, VK_RIGHT, 0);  // expands
  EXPECT_TRUE(heardCode(TVN_ITEMEXPANDINGW));
  EXPECT_TRUE(heardCode(TVN_ITEMEXPANDEDW));
  SendMessageW(tree, WM_KEYDOWN, VK_RIGHT, 0);  // moves to the child
  EXPECT_EQ(reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)), leaf);
  SendMessageW(tree, WM_KEYDOWN, VK_LEFT, 0);  // back to the parent
  SendMessageW(tree, WM_KEYDOWN, VK_LEFT, 0);  // collapses
  EXPECT_EQ(SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(root), TVIS_EXPANDED), 0);
  // A program's expansion tells the parent only the first time.
  heard().clear();
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
  EXPECT_FALSE(heardCode(TVN_ITEMEXPANDINGW));
  TVHITTESTINFO hit{POINT{30, 20}};
  EXPECT_EQ(reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit))), leaf);
  EXPECT_EQ(hit.flags, UINT(TVHT_ONITEMINDENT));
}

TEST_F(Controls, ListBoxAndComboBoxChoices) {
  HWND box = child(WC_LISTBOX, LBS_NOTIFY, 12);
  for (LPCWSTR s : {u"а", u"б", u"в"}) SendMessageW(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 20));  // rows are 16 high: the second
  EXPECT_EQ(SendMessageW(box, LB_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(heardCode(LBN_SELCHANGE));

  HWND combo = child(WC_COMBOBOX, CBS_DROPDOWNLIST, 13, 120, 20);
  for (LPCWSTR s : {u"Линии", u"Тексты", u"Точки"}) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  heard().clear();
  SendMessageW(combo, WM_CHAR, u'т', 0);  // the first item beginning with the letter
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  SendMessageW(combo, WM_CHAR, u'т', 0);  // the next one
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
  EXPECT_TRUE(heardCode(CBN_SELCHANGE));
  SendMessageW(combo, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  char16_t text[32];
  GetWindowTextW(combo, text, 32);
  EXPECT_EQ(std::u16string(text), u"Тексты");
}

TEST_F(Controls, SpinStepsCanBeRefusedAndSetTheBuddy) {
  HWND buddy = child(WC_EDIT, 0, 14, 50, 20);
  HWND spin = child(UPDOWN_CLASS, UDS_SETBUDDYINT, 15, 16, 20);
  SendMessageW(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
  SendMessageW(spin, UDM_SETRANGE32, 0, 3);
  SendMessageW(spin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 2));  // the upper half: up
  EXPECT_EQ(SendMessageW(spin, UDM_GETPOS32, 0, 0), 1);
  char16_t text[16];
  GetWindowTextW(buddy, text, 16);
  EXPECT_EQ(std::u16string(text), u"1");
  gVetoCode = UDN_DELTAPOS;
  SendMessageW(spin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 2));
  EXPECT_EQ(SendMessageW(spin, UDM_GETPOS32, 0, 0), 1);
  gVetoCode = 0;
  for (int i = 0; i < 5; ++i) SendMessageW(spin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 2));
  EXPECT_EQ(SendMessageW(spin, UDM_GETPOS32, 0, 0), 3);  // stops at the end without UDS_WRAP
}

TEST_F(Controls, ToolTipsAskTheirWindowForCallbackTexts) {
  HWND button = child(WC_BUTTON, 0, 16, 60, 20);
  HWND tip = CreateWindowExW(0, TOOLTIPS_CLASS, u"", WS_POPUP, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr);
  TOOLINFOW info{sizeof(info), TTF_IDISHWND, parent, reinterpret_cast<UINT_PTR>(button)};
  info.lpszText = LPSTR_TEXTCALLBACKW;
  EXPECT_TRUE(SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
  EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
  MSG move{button, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3)};
  SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
  char16_t shown[32];
  GetWindowTextW(tip, shown, 32);
  EXPECT_EQ(std::u16string(shown), u"Подсказка");
  EXPECT_TRUE(heardCode(TTN_SHOW));
  MSG click{button, WM_LBUTTONDOWN, 0, 0};
  SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&click));
  EXPECT_EQ(GetWindowTextLengthW(tip), 0);
  DestroyWindow(tip);
}

}  // namespace
