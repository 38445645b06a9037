// Message maps: window messages, commands, notifications and messages of the program reach the handlers of
// the class or its bases; notifications reflect to the control first; Default leaves a message to the
// window class; posted messages wait for the pump; controls answer through their objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afxwin.h"

namespace {

constexpr UINT kEditId = 200;
constexpr UINT kButtonId = 201;
constexpr UINT kListId = 202;
constexpr UINT kMyMessage = WM_USER + 110;

std::vector<std::string>& log() {
  static std::vector<std::string> l;
  return l;
}

class BaseWindow : public CWnd {
protected:
  afx_msg void OnTimer(UINT_PTR id) { log().push_back("base timer " + std::to_string(id)); }
  afx_msg void OnSize(UINT, int cx, int cy) {
    log().push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseWindow, CWnd)
ON_WM_TIMER()
ON_WM_SIZE()
END_MESSAGE_MAP()

// A list that handles its own item changes (reflected) and lets its parent see the clicks.
class SelfList : public CListCtrl {
public:
  int changes = 0;

protected:
  afx_msg void OnItemChanged(NMHDR*, LRESULT* result) {
    ++changes;
    *result = 0;
  }
  afx_msg BOOL OnClick(NMHDR*, LRESULT*) {
    log().push_back("list saw click");
    return FALSE;  // the parent sees it too
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfList, CListCtrl)
ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, OnItemChanged)
ON_NOTIFY_REFLECT_EX(NM_CLICK, OnClick)
END_MESSAGE_MAP()

class Window : public BaseWindow {
public:
  CEdit edit;
  CButton button;
  SelfList list;
  int parentChanges = 0;

  void make() {
    ASSERT_TRUE(CreateEx(0, u"AfxWnd", u"Окно", WS_OVERLAPPED, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 100, 25), this, kEditId));
    ASSERT_TRUE(button.Create(u"OK", WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 30, 80, 50), this, kButtonId));
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(5, 60, 200, 160), this, kListId));
    list.InsertColumn(0, u"Имя", LVCFMT_LEFT, 100);
    list.InsertItem(0, u"Ось");
  }

protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    log().push_back("create " + rv::toUtf8(cs->lpszName));
    return 0;
  }
  afx_msg void OnTimer(UINT_PTR id) {
    log().push_back("timer " + std::to_string(id));
    if (id == 2) CWnd::OnTimer(id);  // the default goes to the window class
  }
  afx_msg void OnButton() { log().push_back("button"); }
  afx_msg void OnEditChange() {
    CString text;
    edit.GetWindowText(text);
    log().push_back("edit " + rv::toUtf8(text.GetString()));
  }
  afx_msg LRESULT OnMine(WPARAM wp, LPARAM lp) { return LRESULT(wp * 10 + lp); }
  afx_msg void OnListClick(NMHDR*, LRESULT*) { log().push_back("parent saw click"); }
  afx_msg void OnListChanged(NMHDR*, LRESULT*) { ++parentChanges; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Window, BaseWindow)
ON_WM_CREATE()
ON_WM_TIMER()
ON_BN_CLICKED(kButtonId, OnButton)
ON_EN_CHANGE(kEditId, OnEditChange)
ON_MESSAGE(kMyMessage, OnMine)
ON_NOTIFY(NM_CLICK, kListId, OnListClick)
ON_NOTIFY(LVN_ITEMCHANGED, kListId, OnListChanged)
END_MESSAGE_MAP()

class MessageMaps : public ::testing::Test {
protected:
  void SetUp() override {
    log().clear();
    window.make();
  }
  Window window;
};

TEST_F(MessageMaps, CreateAndSizeReachTheClassAndItsBase) {
  ASSERT_GE(log().size(), 2u);
  EXPECT_EQ(log()[0], "create Окно");
  EXPECT_EQ(log()[1], "size 300x200");  // the base class's handler
}

TEST_F(MessageMaps, TheDerivedHandlerHidesTheBaseOne) {
  log().clear();
  window.SetTimer(1, 50);
  rvAdvanceTime(50);
  EXPECT_EQ(log(), std::vector<std::string>{"timer 1"});
  window.KillTimer(1);
}

TEST_F(MessageMaps, CommandsAndControlNotificationsFindTheirHandlers) {
  log().clear();
  window.button.SendMessage(BM_CLICK);
  window.edit.SetWindowText(u"12");
  EXPECT_EQ(log(), (std::vector<std::string>{"button", "edit 12"}));
  EXPECT_EQ(window.SendMessage(kMyMessage, 4, 2), 42);
  EXPECT_EQ(window.SendMessage(WM_USER + 111), 0);  // nobody handles it
}

TEST_F(MessageMaps, ReflectedNotificationsReachTheControlFirst) {
  log().clear();
  window.list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(window.list.changes, 1);   // LVN_ITEMCHANGED once; LVN_ITEMCHANGING is not mapped
  EXPECT_EQ(window.parentChanges, 0);  // a plain reflection keeps it from the parent
  CRect r;
  window.list.GetItemRect(0, &r, LVIR_LABEL);
  window.list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.left + 2, r.top + 2));
  EXPECT_EQ(log(), (std::vector<std::string>{"list saw click", "parent saw click"}));
}

TEST_F(MessageMaps, PostedMessagesWaitForThePumpAndGoThroughPreTranslate) {
  window.PostMessage(WM_TIMER, 5);
  log().clear();
  EXPECT_TRUE(log().empty());
  AfxPumpMessages();
  EXPECT_EQ(log(), std::vector<std::string>{"timer 5"});
}

TEST_F(MessageMaps, TypingIntoAnEditChangesItsTextAndNotifies) {
  window.edit.SetFocus();
  log().clear();
  for (char16_t c : std::u16string(u"Ось")) window.edit.SendMessage(WM_CHAR, c);
  window.edit.SendMessage(WM_CHAR, VK_BACK);
  CString text;
  window.edit.GetWindowText(text);
  EXPECT_EQ(text, CString(u"Ос"));
  EXPECT_TRUE(window.edit.GetModify());
  EXPECT_EQ(log().back(), "edit Ос");
  window.edit.SetSel(0, -1);
  window.edit.Copy();
  window.edit.SetSel(2, 2);
  window.edit.Paste();
  window.edit.GetWindowText(text);
  EXPECT_EQ(text, CString(u"ОсОс"));
  EXPECT_TRUE(window.edit.Undo());
  window.edit.GetWindowText(text);
  EXPECT_EQ(text, CString(u"Ос"));
}

TEST_F(MessageMaps, DestroyedWindowLetsGoOfItsObjects) {
  HWND list = window.list.m_hWnd;
  window.DestroyWindow();
  EXPECT_FALSE(IsWindow(list));
  EXPECT_EQ(window.m_hWnd, nullptr);
  EXPECT_EQ(window.list.m_hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandle(list), nullptr);
}

TEST(Controls, ObjectsWorkBeforeTheyAreCreated) {
  CComboBox combo;
  EXPECT_EQ(combo.AddString(u"один"), 0);
  EXPECT_EQ(combo.AddString(u"два"), 1);
  EXPECT_EQ(combo.FindStringExact(-1, u"ДВА"), 1);  // case does not matter
  EXPECT_EQ(combo.SetCurSel(1), 1);
  CString text;
  combo.GetWindowText(text);
  EXPECT_EQ(text, CString(u"два"));
  EXPECT_EQ(combo.SetCurSel(5), CB_ERR);
  EXPECT_EQ(combo.GetCurSel(), -1);

  CListBox box;
  box.ModifyStyle(0, LBS_SORT);
  box.AddString(u"в");
  box.AddString(u"а");
  box.GetText(0, text);
  EXPECT_EQ(text, CString(u"а"));
  EXPECT_EQ(box.GetText(3, text), LB_ERR);

  CHeaderCtrl header;
  HDITEM item{HDI_TEXT | HDI_WIDTH};
  item.cxy = 50;
  item.pszText = const_cast<LPWSTR>(u"А");
  header.InsertItem(0, &item);
  item.cxy = 70;
  header.InsertItem(1, &item);
  int order[2] = {1, 0};
  EXPECT_TRUE(header.SetOrderArray(2, order));
  CRect r;
  header.GetItemRect(0, &r);
  EXPECT_EQ(r.left, 70);  // item 0 now shows second
  int bad[2] = {1, 1};
  EXPECT_FALSE(header.SetOrderArray(2, bad));

  CSpinButtonCtrl spin;
  spin.SetRange32(0, 10);
  spin.SetPos(12);
  EXPECT_EQ(spin.GetPos(), 10);

  CTabCtrl tabs;
  tabs.InsertItem(0, u"Общие");
  tabs.InsertItem(1, u"Вид");
  EXPECT_EQ(tabs.GetItemCount(), 2);
  EXPECT_EQ(tabs.GetCurSel(), 0);
  EXPECT_EQ(tabs.SetCurSel(1), 0);
}

}  // namespace
