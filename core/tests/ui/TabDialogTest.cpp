// Tabbed dialogs run by a scripted user: a page keeps its tab while a registered numeric edit holds an
// invalid value, Cancel closes without validating, tool tips and interactive commands of a page.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RvUiDialog.h"
#include "RvUiNumericEdit.h"
#include "RvUiTabDialog.h"
#include "UiTestSupport.h"
#include "acutads.h"
#include "rvmessagebox.h"

namespace {

// Runs modal dialogs from templates registered in memory, with a queue of scripted steps in place
// of a user. A test pushes its steps before DoModal, which plays them while the dialog is open, so
// the last step has to close it. What can be seen only while the windows exist is copied into
// locals by the steps and checked after DoModal returns. The script queue and the message box
// records are shared by the tests, so the fixture clears them on both sides of each one.
constexpr UINT kTabMainId = 4410;
constexpr UINT kTabPageId = 4411;
constexpr UINT kTabCtrlId = 1101;
constexpr UINT kPageWidthId = 1102;
constexpr UINT kPageNoteId = 1103;

// Acts on whatever has the focus when the step runs, not when it is pushed. The selection from 0
// to -1 covers the whole text, so the next typeText replaces it instead of inserting at the caret.
rvUi::Step selectAllOnTab() {
  return rvUi::run("select all", [](CWnd*) { ::SendMessageW(::GetFocus(), EM_SETSEL, 0, -1); });
}

class WidthPage : public CRvUiTabChildDialog {
public:
  CRvUiNumericDblEdit m_width;
  // Logs each value reported for m_width, in order, so a test can tell a refused input from an
  // accepted one.
  std::vector<double> m_accepted;
  using CRvUiTabChildDialog::OnToolTipNotify;

  BOOL OnInitDialog() override {
    CRvUiTabChildDialog::OnInitDialog();
    m_width.SubclassDlgItem(kPageWidthId, this);
    // The name and the range 0 to 100 come back word for word in the message that the first test
    // expects.
    m_width.Set(10, u"Ширина", 2, 0, 100, 0, 2);
    AddEditControl(&m_width);
    return TRUE;
  }
  // The pointer comparison keeps reports from other edits out of the log.
  void AfterChangeValue(CRvUiNumericEdit* edit) override {
    if (edit == &m_width) m_accepted.push_back(m_width.GetValue());
  }
};

// Both pages are built from the same template, so their controls share ids. That works because
// each page looks up its edit among its own children.
class TwoPageDialog : public CRvUiTabMainDialog {
public:
  TwoPageDialog() : CRvUiTabMainDialog(kTabMainId) {}
  CAdUiTab m_tab;
  WidthPage m_first;
  WidthPage m_second;

protected:
  BOOL OnInitDialog() override {
    CRvUiTabMainDialog::OnInitDialog();
    // m_tab has no window of its own until it is attached to the control from the template, so
    // this comes before the tabs are added.
    m_tab.SubclassDlgItem(kTabCtrlId, this);
    SetAcadTabPointer(&m_tab);
    m_tab.AddTab(0, u"Общие", kTabPageId, &m_first);
    m_tab.AddTab(1, u"Вид", kTabPageId, &m_second);
    return TRUE;
  }
};

class TabDialogBases : public ::testing::Test {
protected:
  void SetUp() override {
    // Template rectangles are in dialog units, not pixels.
    RvDialogTemplate main{kTabMainId, u"Параметры", RECT{0, 0, 220, 150}};
    main.items = {{u"SysTabControl32", u"", kTabCtrlId, RECT{4, 4, 216, 120}, WS_VISIBLE | WS_TABSTOP},
                  {u"Button", u"OK", IDOK, RECT{70, 128, 116, 142}, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
                  {u"Button", u"Отмена", IDCANCEL, RECT{120, 128, 166, 142}, WS_VISIBLE | WS_TABSTOP},
                  {u"Button", u"Справка", kRvUiHelpButtonId, RECT{170, 128, 216, 142}, WS_VISIBLE | WS_TABSTOP}};
    // WS_CHILD with DS_CONTROL makes the page a dialog that can live inside another one, with its
    // controls in the parent's tab order.
    RvDialogTemplate page{kTabPageId, u"", RECT{0, 0, 200, 90}, WS_CHILD | DS_CONTROL};
    page.items = {{u"Edit", u"", kPageWidthId, RECT{8, 8, 100, 22}, WS_VISIBLE | WS_TABSTOP | WS_BORDER},
                  {u"Edit", u"", kPageNoteId, RECT{108, 8, 190, 22}, WS_VISIBLE | WS_TABSTOP | WS_BORDER}};
    rvRegisterDialogTemplate(nullptr, main);
    rvRegisterDialogTemplate(nullptr, page);
    rvUi::clear();
    rvMessageBoxes::reset();
    owner.SetActiveWindow();
  }
  void TearDown() override {
    // Steps left over from a dialog that closed early would otherwise play in the next test's
    // dialog.
    rvUi::clear();
    rvMessageBoxes::reset();
  }
  // Focuses the width edit and forgets what was accepted when the dialog placed its first focus.
  static rvUi::Step focusWidth(WidthPage& page) {
    // The page is captured by reference, so it must still exist when DoModal plays the step. The
    // log is cleared after SetFocus, which also drops anything the focus change itself reported.
    return rvUi::run("focus the width", [&page](CWnd*) {
      page.m_width.SetFocus();
      page.m_accepted.clear();
    });
  }
  CFrameWnd owner;
};

TEST_F(TabDialogBases, AnInvalidValueKeepsThePageUntilItIsMended) {
  TwoPageDialog dialog;
  int refusedAt = -1, movedTo = -1;
  bool focusKept = false;
  rvUi::push(focusWidth(dialog.m_first));
  rvUi::push(selectAllOnTab());
  rvUi::push(rvUi::typeText(u"150"));
  rvUi::push(rvUi::run("try the second tab", [&](CWnd*) {
    // 150 is above the limit of 100, so the switch is refused. The tab and the focus are read in
    // the same step, before later input can change them.
    dialog.m_tab.SetActiveTab(1);
    refusedAt = dialog.m_tab.GetActiveTab();
    focusKept = ::GetFocus() == dialog.m_first.m_width.m_hWnd;
  }));
  // The refused 150 is still in the edit and has to be selected again for 50 to replace it.
  rvUi::push(selectAllOnTab());
  rvUi::push(rvUi::typeText(u"50"));
  rvUi::push(rvUi::run("try again", [&](CWnd*) {
    dialog.m_tab.SetActiveTab(1);
    movedTo = dialog.m_tab.GetActiveTab();
  }));
  rvUi::push(rvUi::command(IDOK));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(refusedAt, 0);
  EXPECT_TRUE(focusKept);
  EXPECT_EQ(movedTo, 1);
  // One record in all: the refused switch gave it, and neither the second switch nor OK added
  // another.
  ASSERT_EQ(rvMessageBoxes::records().size(), 1u);
  EXPECT_EQ(rvMessageBoxes::records()[0].text, u"Значение для \"Ширина\" должно быть в диапазоне\nот 0 до 100.");
  // 150 never reached AfterChangeValue, and closing with OK did not report 50 a second time.
  EXPECT_EQ(dialog.m_first.m_accepted, std::vector<double>{50.0});
  EXPECT_EQ(dialog.m_first.m_width.GetValue(), 50.0);
}

TEST_F(TabDialogBases, CancelWithAnInvalidValueClosesWithoutAMessage) {
  TwoPageDialog dialog;
  rvUi::push(focusWidth(dialog.m_first));
  rvUi::push(selectAllOnTab());
  // Not a number, so leaving the edit in the ordinary way would be refused.
  rvUi::push(rvUi::typeText(u"abc"));
  rvUi::push(rvUi::clickControl(IDCANCEL));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(rvMessageBoxes::records().empty());
  EXPECT_TRUE(dialog.m_first.m_accepted.empty());
  EXPECT_TRUE(dialog.m_first.rvIsExitCancel());  // the page shown
  EXPECT_FALSE(dialog.m_second.rvIsExitCancel());
}

TEST_F(TabDialogBases, ACancellingPageValidatesNothing) {
  TwoPageDialog dialog;
  bool silent = false;
  rvUi::push(focusWidth(dialog.m_first));
  rvUi::push(selectAllOnTab());
  rvUi::push(rvUi::typeText(u"abc"));
  rvUi::push(rvUi::run("cancelling, then leave the edit", [&](CWnd*) {
    // The flag has to be set before the focus moves, since losing the focus is what starts the
    // validation.
    dialog.m_first.SetExitCancel();
    ::SetFocus(::GetDlgItem(dialog.m_first.m_hWnd, int(kPageNoteId)));
    // Read here, so that the Cancel that follows cannot affect the answer.
    silent = rvMessageBoxes::records().empty();
  }));
  rvUi::push(rvUi::command(IDCANCEL));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(silent);
  EXPECT_TRUE(dialog.m_first.m_accepted.empty());
}

TEST_F(TabDialogBases, PageToolTipsAndControlSizes) {
  TwoPageDialog dialog;
  std::u16string byId, byHandle, other;
  // The starting values differ from the expected ones, so 0 and FALSE at the end show that the
  // calls really set them.
  LRESULT result = -1;
  BOOL passedOn = TRUE;
  int width = 0, height = 0, missing = -1;
  rvUi::push(rvUi::run("ask", [&](CWnd*) {
    WidthPage& page = dialog.m_first;
    NMTTDISPINFOW info{};
    info.hdr = NMHDR{page.m_hWnd, kPageWidthId, UINT(TTN_NEEDTEXTW)};
    // Goes through the page's message handling, while the request by handle below calls the
    // handler directly to see its return value.
    page.SendMessage(WM_NOTIFY, kPageWidthId, reinterpret_cast<LPARAM>(&info));
    byId = info.szText;
    NMTTDISPINFOW handle{};
    // With TTF_IDISHWND set, idFrom carries the control's window handle instead of its id.
    handle.hdr = NMHDR{page.m_hWnd, reinterpret_cast<UINT_PTR>(page.m_width.m_hWnd), UINT(TTN_NEEDTEXTW)};
    handle.uFlags = TTF_IDISHWND;
    passedOn = page.OnToolTipNotify(0, &handle.hdr, &result);
    byHandle = handle.szText;
    // The note edit was never registered with AddEditControl, so its zeroed text buffer is
    // expected to stay empty.
    NMTTDISPINFOW plain{};
    plain.hdr = NMHDR{page.m_hWnd, kPageNoteId, UINT(TTN_NEEDTEXTW)};
    page.SendMessage(WM_NOTIFY, kPageNoteId, reinterpret_cast<LPARAM>(&plain));
    other = plain.szText;
    width = page.GetControlSizeX(int(kPageWidthId));
    height = page.GetControlSizeY(int(kPageWidthId));
    missing = page.GetControlSizeX(9999);
  }));
  rvUi::push(rvUi::command(IDCANCEL));
  dialog.DoModal();
  EXPECT_EQ(byId, u"10.00000000");  // the tool tip shows the full value
  EXPECT_EQ(byHandle, u"10.00000000");
  // FALSE means the handler dealt with the request itself.
  EXPECT_FALSE(passedOn);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(other, u"");
  // Repeats the width edit's rectangle from the page template, 92 by 14 dialog units; the two must
  // be changed together.
  RECT px = rvDialogUnitsToPixels(RECT{8, 8, 100, 22});
  EXPECT_EQ(width, px.right - px.left);
  EXPECT_EQ(height, px.bottom - px.top);
  EXPECT_EQ(missing, 0);
}

TEST_F(TabDialogBases, APageStepsAsideForAPickAndComesBack) {
  TwoPageDialog dialog;
  bool hiddenDuring = false, shownAfter = false;
  rvUi::push(rvUi::run("pick", [&](CWnd*) {
    dialog.m_first.StartAcadCommand();
    // Visibility is read between the two calls, because the page is hidden only from
    // StartAcadCommand until FinishAcadCommand.
    hiddenDuring = !dialog.m_first.IsWindowVisible();
    dialog.m_first.FinishAcadCommand();
    shownAfter = dialog.m_first.IsWindowVisible() != FALSE;
  }));
  rvUi::push(rvUi::command(IDCANCEL));
  dialog.DoModal();
  EXPECT_TRUE(hiddenDuring);
  EXPECT_TRUE(shownAfter);
}

TEST_F(TabDialogBases, HelpOfTheMainDialogFollowsTheTopic) {
  std::ostringstream printed;
  acutSetPrintStream(&printed);
  TwoPageDialog without;
  rvUi::push(rvUi::command(kRvUiHelpButtonId));
  rvUi::push(rvUi::command(IDCANCEL));
  without.DoModal();
  // Both dialogs print to the same stream, so finding it empty here ties the later text to the
  // dialog with a topic.
  EXPECT_EQ(printed.str(), "");
  TwoPageDialog with;
  with.SetHelpTheme(u"new_relief0903.htm");
  rvUi::push(rvUi::command(kRvUiHelpButtonId));
  rvUi::push(rvUi::command(IDCANCEL));
  with.DoModal();
  // The stream is a local variable, so printing is detached from it before the test ends.
  acutSetPrintStream(nullptr);
  // Without the project module the help call reports that help is not available.
  EXPECT_NE(printed.str().find("Справка недоступна"), std::string::npos);
}

}  // namespace
