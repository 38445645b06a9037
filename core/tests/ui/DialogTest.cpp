// The dialog base run by a scripted user: the order of the change-value calls, the Cancel and Enter rules,
// tool tips, help and the typed dialog data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RvUiDialog.h"
#include "RvUiNumericEdit.h"
#include "UiTestSupport.h"
#include "rvbsServices.h"
#include "rvmessagebox.h"

namespace {

// The user selects the whole text of the focused edit (the typing then replaces it).
rvUi::Step selectAll() {
  // The focused window is looked up when the step runs, not when it is queued, so one step serves
  // whichever edit has the focus by then. The range 0 to -1 selects everything.
  return rvUi::run("select all", [](CWnd*) { ::SendMessageW(::GetFocus(), EM_SETSEL, 0, -1); });
}

constexpr UINT kDialogId = 4300;
constexpr UINT kWidth = 1001;
constexpr UINT kNote = 1002;

// The order of the items is the tab order: the width edit comes first and gets the initial focus,
// and Tab leads from it to the note edit. The tests' key steps depend on this.
RvDialogTemplate widthTemplate() {
  RvDialogTemplate t{kDialogId, u"Размеры", RECT{0, 0, 200, 100}};
  t.items = {
      {u"Edit", u"", kWidth, RECT{8, 8, 90, 22}, WS_VISIBLE | WS_TABSTOP | WS_BORDER},
      {u"Edit", u"", kNote, RECT{100, 8, 190, 22}, WS_VISIBLE | WS_TABSTOP | WS_BORDER},
      {u"Button", u"OK", IDOK, RECT{40, 78, 90, 92}, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {u"Button", u"Отмена", IDCANCEL, RECT{95, 78, 145, 92}, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
      {u"Button", u"Справка", kRvUiHelpButtonId, RECT{150, 78, 195, 92}, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
  };
  return t;
}

// Logs the change-value hooks in the order they are called, so that a test can compare the whole
// sequence at once.
class WidthDialog : public CRvUiDialog {
public:
  WidthDialog() : CRvUiDialog(kDialogId) {}
  CRvUiNumericDblEdit m_width;
  std::vector<std::string> m_calls;
  std::u16string m_extraTip;
  using CRvUiDialog::OnToolTipNotify;

  // The base runs first, then the edit is attached to the control that the template created. The
  // value 10 and the limits 0 and 100 reappear in the expected tool tips and in the range message.
  // Returning TRUE leaves the initial focus to the dialog manager.
  BOOL OnInitDialog() override {
    CRvUiDialog::OnInitDialog();
    m_width.SubclassDlgItem(kWidth, this);
    m_width.Set(10, u"Ширина", 4, 0, 100, 0, 2);
    AddEditControl(&m_width);
    return TRUE;
  }
  // A call for some other edit is logged as "before?", which makes the comparison of the sequences
  // fail.
  void BeforeChangeValue(CRvUiNumericEdit* e) override { m_calls.push_back(e == &m_width ? "before" : "before?"); }
  void AfterChangeValue(CRvUiNumericEdit*) override { m_calls.push_back("after"); }
  void CancelChangeValue(CRvUiNumericEdit*) override { m_calls.push_back("cancel"); }
  // Replaces the text only when a test has set m_extraTip; otherwise the text passed in, the
  // edit's own, stays.
  void OnToolTip(int, CString& text) override {
    if (!m_extraTip.empty()) text = m_extraTip.c_str();
  }
};

class DialogBase : public ::testing::Test {
protected:
  // The template has to be registered before DoModal or Create looks it up by kDialogId.
  void SetUp() override {
    rvRegisterDialogTemplate(nullptr, widthTemplate());
    rvUi::clear();
    rvMessageBoxes::reset();
    owner.SetActiveWindow();
  }
  void TearDown() override {
    rvUi::clear();
    rvMessageBoxes::reset();
  }
  CFrameWnd owner;
};

// Each departure from the width edit adds a pair of calls: 50 gives before and after, 150 is over
// the limit of 100 and gives before and cancel, and the final OK finds the restored 50 and gives
// before and after.
TEST_F(DialogBase, LeavingANumericEditRunsBeforeValidateThenAfterOrCancel) {
  WidthDialog dialog;
  rvUi::push(selectAll());  // the width edit has the focus first
  rvUi::push(rvUi::typeText(u"50"));
  rvUi::push(rvUi::pressKey(VK_TAB));  // to the note edit: accepted
  rvUi::push(rvUi::focusControl(kWidth));
  rvUi::push(selectAll());
  rvUi::push(rvUi::typeText(u"150"));
  rvUi::push(rvUi::pressKey(VK_TAB));  // refused: message, old value, focus back
  // Runs inside DoModal, so the captured dialog is still alive and its window exists.
  rvUi::push(rvUi::run("check", [&](CWnd*) {
    EXPECT_EQ(::GetFocus(), dialog.m_width.m_hWnd);
    EXPECT_EQ(dialog.m_width.GetValue(), 50.0);
  }));
  rvUi::push(rvUi::command(IDOK));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // The click on OK takes the focus from the edit: its shown value is valid.
  EXPECT_EQ(dialog.m_calls, (std::vector<std::string>{"before", "after", "before", "cancel", "before", "after"}));
  ASSERT_EQ(rvMessageBoxes::records().size(), 1u);
  EXPECT_EQ(rvMessageBoxes::records()[0].text, u"Значение для \"Ширина\" должно быть в диапазоне\nот 0 до 100.");
}

TEST_F(DialogBase, CancelAfterAnInvalidValueClosesWithoutAMessage) {
  WidthDialog dialog;
  rvUi::push(rvUi::typeText(u"abc"));
  // The click takes the focus from an edit holding text that is no number, yet no hook runs and no
  // message appears. The cancelling flag is still set after DoModal returns.
  rvUi::push(rvUi::clickControl(IDCANCEL));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(dialog.m_calls.empty());
  EXPECT_TRUE(rvMessageBoxes::records().empty());
  EXPECT_TRUE(dialog.rvIsCancelling());
}

TEST_F(DialogBase, TabbingToCancelValidatesNothing) {
  WidthDialog dialog;
  rvUi::push(rvUi::typeText(u"abc"));
  rvUi::push(rvUi::focusControl(IDCANCEL));
  // Checked while the focus is on Cancel but before the command is sent, so it is the focus change
  // alone that is shown to skip validation.
  rvUi::push(rvUi::run("check", [&](CWnd*) { EXPECT_TRUE(dialog.m_calls.empty()); }));
  rvUi::push(rvUi::command(IDCANCEL));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(rvMessageBoxes::records().empty());
}

TEST_F(DialogBase, ReturnInANumericEditMovesToOkAndASecondReturnCloses) {
  WidthDialog dialog;
  bool openAfterFirst = false;
  rvUi::push(selectAll());
  rvUi::push(rvUi::typeText(u"42"));
  rvUi::push(rvUi::pressKey(VK_RETURN));
  rvUi::push(rvUi::run("check", [&](CWnd* d) {
    // The first Return must leave the window open with the focus on OK. The result is kept in a
    // flag and tested after the run.
    openAfterFirst = ::IsWindow(d->m_hWnd) && ::GetFocus() == ::GetDlgItem(d->m_hWnd, IDOK);
  }));
  rvUi::push(rvUi::pressKey(VK_RETURN));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(openAfterFirst);
  EXPECT_EQ(dialog.m_width.GetValue(), 42.0);
  // One pair only: the second Return is pressed on OK, with the edit already left and validated.
  EXPECT_EQ(dialog.m_calls, (std::vector<std::string>{"before", "after"}));
}

TEST_F(DialogBase, ReturnInAChildDialogIsSwallowed) {
  rvui_test::Holder holder;
  WidthDialog dialog;
  ASSERT_TRUE(dialog.Create(kDialogId, &holder));
  // Turns the modeless dialog into a child window, the case in which Return must neither close it
  // nor move on to OK.
  dialog.ModifyStyle(WS_POPUP, WS_CHILD);
  MSG msg{dialog.m_width.m_hWnd, WM_KEYDOWN, VK_RETURN, 0};
  // TRUE means the message was consumed and will not be dispatched. Neither a hook call nor the
  // end of the window may follow from it.
  EXPECT_TRUE(dialog.PreTranslateMessage(&msg));
  EXPECT_TRUE(dialog.m_calls.empty());
  EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
  dialog.DestroyWindow();
}

TEST_F(DialogBase, ToolTipsComeFromTheEditAndAreCutTo79Characters) {
  rvui_test::Holder holder;
  WidthDialog dialog;
  ASSERT_TRUE(dialog.Create(kDialogId, &holder));
  NMTTDISPINFOW info{};
  // Here idFrom is the control's id. In the second request TTF_IDISHWND says that idFrom holds the
  // window handle instead; both must find the same edit and give its value with eight decimals.
  info.hdr = NMHDR{dialog.m_hWnd, kWidth, UINT(TTN_NEEDTEXTW)};
  dialog.SendMessage(WM_NOTIFY, kWidth, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(std::u16string(info.szText), u"10.00000000");
  // By window handle.
  NMTTDISPINFOW byHandle{};
  byHandle.hdr = NMHDR{dialog.m_hWnd, reinterpret_cast<UINT_PTR>(dialog.m_width.m_hWnd), UINT(TTN_NEEDTEXTW)};
  byHandle.uFlags = TTF_IDISHWND;
  // Starts at -1 so that the 0 expected below can only have been written by the handler.
  LRESULT result = -1;
  EXPECT_FALSE(dialog.OnToolTipNotify(0, &byHandle.hdr, &result));  // the notification goes on to the bases
  EXPECT_EQ(result, 0);
  EXPECT_EQ(std::u16string(byHandle.szText), u"10.00000000");
  // szText has room for 80 characters including the terminating null, so of these 100 letters 79
  // remain.
  dialog.m_extraTip = std::u16string(100, u'ж');
  NMTTDISPINFOW longTip{};
  longTip.hdr = NMHDR{dialog.m_hWnd, kWidth, UINT(TTN_NEEDTEXTW)};
  dialog.SendMessage(WM_NOTIFY, kWidth, reinterpret_cast<LPARAM>(&longTip));
  EXPECT_EQ(std::u16string(longTip.szText), std::u16string(79, u'ж'));
  dialog.DestroyWindow();
}

TEST_F(DialogBase, HelpButtonFollowsTheTopic) {
  rvui_test::Holder holder;
  WidthDialog without;
  ASSERT_TRUE(without.Create(kDialogId, &holder));
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(without.m_hWnd, kRvUiHelpButtonId)));
  // WM_HELP is answered as handled even without a topic.
  EXPECT_TRUE(without.SendMessage(WM_HELP));
  without.DestroyWindow();
  WidthDialog with;
  // Set before Create, since the button's state is examined right after the window is made.
  with.SetHelpTheme(u"new_relief0903.htm");
  ASSERT_TRUE(with.Create(kDialogId, &holder));
  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(with.m_hWnd, kRvUiHelpButtonId)));
  EXPECT_EQ(with.GetHelpTheme(), CString(u"new_relief0903.htm"));
  with.DestroyWindow();
}

TEST_F(DialogBase, ModalRunsHoldTheCountedModalState) {
  WidthDialog dialog;
  // Starts at -1, a value the count is not expected to have, so a step that never ran would show.
  // The count is 1 during the run and back to 0 after it.
  int during = -1;
  rvUi::push(rvUi::run("count", [&](CWnd*) { during = rvbsModalStateCount(); }));
  rvUi::push(rvUi::command(IDOK));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(during, 1);
  EXPECT_EQ(rvbsModalStateCount(), 0);
}

TEST_F(DialogBase, DialogDataKeepsDoublesAsTextAndIntsAsTheirBits) {
  WidthDialog dialog;
  dialog.SetDialogName(u"RvCore-Test-Width");
  ASSERT_TRUE(dialog.SetDialogData(u"Width", 0.1));
  CString stored;
  ASSERT_TRUE(dialog.GetDialogData(u"Width", stored));
  EXPECT_EQ(stored, CString(u"0.10000000"));
  // Starts at a different value, so that 0.1 must come from the stored text.
  double width = 7;
  ASSERT_TRUE(dialog.GetDialogData(u"Width", width));
  EXPECT_EQ(width, 0.1);
  ASSERT_TRUE(dialog.SetDialogData(u"Offset", -5));
  int offset = 0;
  ASSERT_TRUE(dialog.GetDialogData(u"Offset", offset));
  EXPECT_EQ(offset, -5);
  double missing = 3;
  // A missing name returns FALSE and leaves the variable alone, so a caller's default of 3
  // survives.
  EXPECT_FALSE(dialog.GetDialogData(u"Missing", missing));
  EXPECT_EQ(missing, 3.0);
  ASSERT_TRUE(dialog.SetDialogData(u"Text", u"abc"));
  double notNumber = 3;
  // TRUE says that the name was found, not that its text is a number: "abc" overwrites the 3 with
  // 0.
  EXPECT_TRUE(dialog.GetDialogData(u"Text", notNumber));
  EXPECT_EQ(notNumber, 0.0);
}

}  // namespace
