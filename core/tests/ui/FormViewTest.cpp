// The form view and property page bases: validation of registered numeric edits when they lose the focus,
// Return, refusing to leave a page while an edit holds an invalid value, Cancel, tool tips and the sheet
// stepping aside for a pick.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RvUiBitmapButton.h"
#include "RvUiDialog.h"
#include "RvUiFormView.h"
#include "RvUiNumericEdit.h"
#include "UiTestSupport.h"
#include "aced.h"
#include "acutads.h"
#include "rvmessagebox.h"

namespace {

// The width id names both the edit WidthForm creates by hand and the edit item of the page
// template. SubclassDlgItem finds the page's edit by it, so the two must stay in step.
constexpr UINT kFormWidthId = 1201;
constexpr UINT kFormNoteId = 1202;
constexpr UINT kFormPickId = 1203;
constexpr UINT kSheetId = 4430;
constexpr UINT kSheetPageId = 4431;

const char16_t* const kFormRangeMessage = u"Значение для \"Ширина\" должно быть в диапазоне\nот 0 до 100.";

// Built without a dialog template: the base gets resource id 0 and build() creates the window and
// its children. The overridden callbacks write their names to m_calls, so a test checks their
// order as well as their number.
class WidthForm : public CRvUiFormView {
public:
  WidthForm() : CRvUiFormView(0) {}
  CRvUiNumericDblEdit m_width;
  CEdit m_note;
  CRvUiBitmapButton m_pick;
  std::unique_ptr<CButton> m_ok, m_cancel;
  std::vector<std::string> m_calls;
  using CRvUiFormView::OnToolTipNotify;

  // Must return void, because a failing ASSERT_TRUE leaves the function with a plain return.
  void build(CWnd& holder, bool withOk) {
    ASSERT_TRUE(Create(u"AfxFrameOrView", u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 180), &holder, 1));
    m_width.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(8, 8, 120, 30), this, kFormWidthId);
    m_note.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(130, 8, 250, 30), this, kFormNoteId);
    m_pick.Create(u"Указать", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(8, 40, 60, 60), this, kFormPickId);
    // Without an IDOK child the view has no button to move the focus to on Return, which is the
    // second case of the Return test.
    if (withOk) {
      m_ok = std::make_unique<CButton>();
      m_ok->Create(u"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(8, 140, 80, 164), this, IDOK);
    }
    m_cancel = std::make_unique<CButton>();
    m_cancel->Create(u"Отмена", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(90, 140, 160, 164), this, IDCANCEL);
    // The start value 10 is what a refused entry falls back to and what the tool tip shows. The
    // limits 0 and 100 appear in kFormRangeMessage.
    m_width.Set(10, u"Ширина", 2, 0, 100, 0, 2);
    AddEditControl(&m_width);
    AddEditControl(&m_note);
  }
  // The edit takes the focus first, because validation is set off by losing it. SetModify marks
  // the text as edited, as real typing would; SetWindowText alone does not.
  void type(const char16_t* text) {
    m_width.SetFocus();
    m_width.SetWindowText(text);
    m_width.SetModify(TRUE);
  }
  void BeforeChangeValue(CRvUiNumericEdit*) override { m_calls.push_back("before"); }
  void AfterChangeValue(CRvUiNumericEdit*) override { m_calls.push_back("after"); }
  void CancelChangeValue(CRvUiNumericEdit*) override { m_calls.push_back("cancel"); }
  // Answers for the note only. For other ids the text stays as it was passed in.
  void OnToolTip(int id, CString& text) override {
    if (id == int(kFormNoteId)) text = u"Примечание";
  }
};

class FormViews : public ::testing::Test {
protected:
  void SetUp() override {
    rvMessageBoxes::reset();
    // Focus changes drive these tests, so the holder is made active before a form is built in it.
    holder.SetActiveWindow();
  }
  void TearDown() override { rvMessageBoxes::reset(); }
  rvui_test::Holder holder{300, 200};
};

TEST_F(FormViews, LeavingAnEditRunsBeforeValidateThenAfterOrCancel) {
  struct Case {
    const char16_t* typed;
    std::vector<std::string> calls;
    double value;
    size_t messages;
  };
  // 55 lies within 0 to 100 and is stored. 150 is above the limit, so "cancel" replaces "after",
  // the value is still 10 and one message appears.
  const Case cases[] = {{u"55", {"before", "after"}, 55.0, 0}, {u"150", {"before", "cancel"}, 10.0, 1}};
  for (const Case& c : cases) {
    rvMessageBoxes::reset();
    WidthForm form;
    form.build(holder, true);
    form.type(c.typed);
    // This focus change is the trigger. No messages are pumped before the checks, so the callbacks
    // have to run inside SetFocus.
    form.m_note.SetFocus();
    EXPECT_EQ(form.m_calls, c.calls);
    EXPECT_EQ(form.m_width.GetValue(), c.value);
    // A fatal check, so that records()[0] is not read from an empty list.
    ASSERT_EQ(rvMessageBoxes::records().size(), c.messages);
    if (c.messages > 0) { EXPECT_EQ(rvMessageBoxes::records()[0].text, kFormRangeMessage); }
    form.DestroyWindow();
  }
}

TEST_F(FormViews, FocusGoingToCancelValidatesNothing) {
  WidthForm form;
  form.build(holder, true);
  // "abc" is not a number, so a validation would leave a trace in m_calls or a message box. Both
  // staying empty shows that none was started.
  form.type(u"abc");
  form.m_cancel->SetFocus();
  EXPECT_TRUE(form.m_calls.empty());
  EXPECT_TRUE(rvMessageBoxes::records().empty());
  form.DestroyWindow();
}

TEST_F(FormViews, ReturnValidatesButClosesNothing) {
  for (bool withOk : {true, false}) {
    WidthForm form;
    form.build(holder, withOk);
    form.type(u"42");
    // The message goes straight to PreTranslateMessage, not through a message loop, so the return
    // value tells whether the view consumed the key.
    MSG msg{form.m_width.m_hWnd, WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_TRUE(form.PreTranslateMessage(&msg)) << withOk;  // swallowed either way
    EXPECT_TRUE(::IsWindow(form.m_hWnd));
    // With an OK button, Return moves the focus there, and the edit losing it runs the usual
    // validation: 42 is accepted. Without one the focus stays in the edit, so no callback runs.
    if (withOk) {
      EXPECT_EQ(::GetFocus(), form.m_ok->m_hWnd);
      EXPECT_EQ(form.m_calls, (std::vector<std::string>{"before", "after"}));
      EXPECT_EQ(form.m_width.GetValue(), 42.0);
    } else {
      EXPECT_EQ(::GetFocus(), form.m_width.m_hWnd);
      EXPECT_TRUE(form.m_calls.empty());
    }
    // Return elsewhere is not the view's.
    form.m_note.SetFocus();
    MSG other{form.m_note.m_hWnd, WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_FALSE(form.PreTranslateMessage(&other));
    form.DestroyWindow();
  }
}

TEST_F(FormViews, ToolTipsHelpAndTheHook) {
  WidthForm form;
  form.build(holder, true);
  auto tip = [&](UINT id) {
    // The handler is called directly with a hand-filled request. The result starts at -1 so that
    // reading 0 afterwards proves the handler wrote it, and the text is taken from the structure's
    // own szText buffer.
    NMTTDISPINFOW info{};
    info.hdr = NMHDR{form.m_hWnd, id, UINT(TTN_NEEDTEXTW)};
    LRESULT result = -1;
    EXPECT_FALSE(form.OnToolTipNotify(0, &info.hdr, &result));
    EXPECT_EQ(result, 0);
    return std::u16string(info.szText);
  };
  EXPECT_EQ(tip(kFormWidthId), u"10.00000000");
  EXPECT_EQ(tip(kFormPickId), u"Указать");     // a bitmap button's caption
  EXPECT_EQ(tip(kFormNoteId), u"Примечание");  // the hook's text
  EXPECT_EQ(tip(4999), u"");                   // not a child
  std::ostringstream printed;
  // Sends command line output to a local stream. It has to be reset before the stream goes out of
  // scope, or later output would go to a destroyed object.
  acutSetPrintStream(&printed);
  // WM_HELP counts as handled even with no help theme set, but then prints nothing. Once a theme
  // is set, the user is told that help is unavailable.
  EXPECT_TRUE(form.SendMessage(WM_HELP));
  EXPECT_EQ(printed.str(), "");
  form.SetHelpTheme(u"new_relief0903.htm");
  EXPECT_TRUE(form.SendMessage(WM_HELP));
  acutSetPrintStream(nullptr);
  EXPECT_NE(printed.str().find("Справка недоступна"), std::string::npos);
  form.DestroyWindow();
}

// A property page on a sheet: the sheet is a dialog with OK and Cancel that holds the page.
class SheetWidthPage : public CRvUiPropertyPage {
public:
  SheetWidthPage() : CRvUiPropertyPage(kSheetPageId) {}
  CRvUiNumericDblEdit m_width;
  std::vector<double> m_accepted;
  BOOL OnInitDialog() override {
    CRvUiPropertyPage::OnInitDialog();
    // Attaches m_width to the edit the template has already created. This comes before Set and
    // AddEditControl so that both work on a control with a window.
    m_width.SubclassDlgItem(kFormWidthId, this);
    m_width.Set(10, u"Ширина", 2, 0, 100, 0, 2);
    AddEditControl(&m_width);
    return TRUE;
  }
  // Reads the value after the change, so m_accepted holds the new numbers in the order they were
  // accepted; refused ones do not get here.
  void AfterChangeValue(CRvUiNumericEdit*) override { m_accepted.push_back(m_width.GetValue()); }
};

class WidthSheet : public CDialog {
public:
  WidthSheet() : CDialog(kSheetId) {}
  SheetWidthPage m_page;
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Creating the page here means it exists before the scripted steps touch it. It needs the
    // ShowWindow call because its template has no WS_VISIBLE style.
    m_page.Create(kSheetPageId, this);
    m_page.ShowWindow(SW_SHOW);
    return TRUE;
  }
};

class PropertyPages : public ::testing::Test {
protected:
  void SetUp() override {
    RvDialogTemplate sheet{kSheetId, u"Свойства", RECT{0, 0, 200, 120}};
    sheet.items = {{u"Button", u"OK", IDOK, RECT{90, 100, 140, 114}, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
                   {u"Button", u"Отмена", IDCANCEL, RECT{145, 100, 195, 114}, WS_VISIBLE | WS_TABSTOP}};
    // WS_CHILD and DS_CONTROL let the page live inside the sheet, with its edits taking part in
    // the sheet's keyboard navigation.
    RvDialogTemplate page{kSheetPageId, u"", RECT{0, 0, 190, 90}, WS_CHILD | DS_CONTROL};
    page.items = {{u"Edit", u"", kFormWidthId, RECT{8, 8, 100, 22}, WS_VISIBLE | WS_TABSTOP | WS_BORDER},
                  {u"Edit", u"", kFormNoteId, RECT{108, 8, 180, 22}, WS_VISIBLE | WS_TABSTOP | WS_BORDER}};
    rvRegisterDialogTemplate(nullptr, sheet);
    rvRegisterDialogTemplate(nullptr, page);
    // Steps left over from an earlier test would otherwise be played in this one's dialog.
    rvUi::clear();
    rvMessageBoxes::reset();
    owner.SetActiveWindow();
  }
  void TearDown() override {
    rvUi::clear();
    rvMessageBoxes::reset();
  }
  // Only builds the step; the lambda runs later, inside DoModal. The page is captured by reference
  // and must outlive the run. m_accepted is cleared after SetFocus and before the new text, so it
  // holds only what is accepted from then on.
  static rvUi::Step typeWidth(SheetWidthPage& page, const char16_t* text) {
    return rvUi::run("type the width", [&page, text](CWnd*) {
      page.m_width.SetFocus();
      page.m_accepted.clear();
      page.m_width.SetWindowText(text);
      page.m_width.SetModify(TRUE);
    });
  }
  CFrameWnd owner;
};

TEST_F(PropertyPages, AnInvalidValueKeepsThePage) {
  WidthSheet sheet;
  // Each flag starts as the opposite of what is expected, so a step that did not run fails the
  // test.
  BOOL leftInvalid = TRUE, leftValid = FALSE;
  bool focusKept = false;
  // DoModal blocks, so the whole script is queued beforehand and its findings are carried out
  // through captured locals.
  rvUi::push(typeWidth(sheet.m_page, u"150"));
  rvUi::push(rvUi::run("switch pages", [&](CWnd*) {
    // Called directly in place of a real page change. FALSE means the page may not be left: 150 is
    // refused and the focus stays in its edit, while 60 lets the second call return TRUE.
    leftInvalid = sheet.m_page.OnKillActive();
    focusKept = ::GetFocus() == sheet.m_page.m_width.m_hWnd;
  }));
  rvUi::push(typeWidth(sheet.m_page, u"60"));
  rvUi::push(rvUi::run("switch again", [&](CWnd*) { leftValid = sheet.m_page.OnKillActive(); }));
  rvUi::push(rvUi::command(IDOK));
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_FALSE(leftInvalid);
  EXPECT_TRUE(focusKept);
  EXPECT_TRUE(leftValid);
  ASSERT_EQ(rvMessageBoxes::records().size(), 1u);
  EXPECT_EQ(rvMessageBoxes::records()[0].text, kFormRangeMessage);
  // One entry only: closing with OK does not accept the 60 a second time.
  EXPECT_EQ(sheet.m_page.m_accepted, std::vector<double>{60.0});
}

TEST_F(PropertyPages, CancelOfTheSheetAfterAnInvalidValueShowsNoMessage) {
  WidthSheet sheet;
  rvUi::push(typeWidth(sheet.m_page, u"abc"));
  // The Cancel button belongs to the sheet, not to the page, yet going to it must still spare the
  // page's edit from validation.
  rvUi::push(rvUi::clickControl(IDCANCEL));
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_TRUE(rvMessageBoxes::records().empty());
  EXPECT_TRUE(sheet.m_page.m_accepted.empty());
}

TEST_F(PropertyPages, ACancelledPageValidatesNothingAndReturnGoesOnToTheSheet) {
  WidthSheet sheet;
  bool silent = false, pageFocused = false;
  BOOL returnPassed = TRUE;
  rvUi::push(typeWidth(sheet.m_page, u"77"));
  rvUi::push(rvUi::run("return", [&](CWnd*) {
    MSG msg{sheet.m_page.m_width.m_hWnd, WM_KEYDOWN, VK_RETURN, 0};
    returnPassed = sheet.m_page.PreTranslateMessage(&msg);
    // Set when Return has taken the focus away from the width edit.
    pageFocused = ::GetFocus() != sheet.m_page.m_width.m_hWnd;
  }));
  // Also drops any acceptance of 77, because the list is cleared after the focus returns to the
  // edit.
  rvUi::push(typeWidth(sheet.m_page, u"abc"));
  rvUi::push(rvUi::run("cancel the page", [&](CWnd*) {
    // Has to come before the focus moves. OK is not a cancel button, so only the page's cancelling
    // state keeps "abc" from being validated when the edit loses the focus.
    sheet.m_page.OnCancel();
    ::SetFocus(::GetDlgItem(sheet.m_hWnd, IDOK));
    silent = rvMessageBoxes::records().empty();
  }));
  rvUi::push(rvUi::command(IDCANCEL));
  sheet.DoModal();
  EXPECT_TRUE(pageFocused);
  EXPECT_TRUE(silent);
  EXPECT_TRUE(sheet.m_page.rvIsCancelling());
  EXPECT_TRUE(sheet.m_page.m_accepted.empty());  // cleared when "abc" was typed; nothing after
}

TEST_F(PropertyPages, TheSheetStepsAsideForAPick) {
  WidthSheet sheet;
  bool hidden = false, frameEnabled = false, shown = false, frameDisabled = false, sheetEnabled = false;
  rvUi::push(rvUi::run("pick", [&](CWnd*) {
    // Start hides the sheet and enables the main frame so that the user can pick in the drawing;
    // Finish reverses both. The states are sampled between the two calls because nothing of them
    // remains after the dialog closes.
    sheet.m_page.StartAcadCommand();
    hidden = !sheet.IsWindowVisible();
    frameEnabled = acedGetAcadFrame()->IsWindowEnabled() != FALSE;
    sheet.m_page.FinishAcadCommand();
    shown = sheet.IsWindowVisible() != FALSE;
    frameDisabled = !acedGetAcadFrame()->IsWindowEnabled();
    sheetEnabled = sheet.IsWindowEnabled() != FALSE;
  }));
  rvUi::push(rvUi::command(IDCANCEL));
  sheet.DoModal();
  // The frame is shared with other tests and was last seen disabled, so it is enabled again here.
  acedGetAcadFrame()->EnableWindow(TRUE);
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(frameEnabled);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(frameDisabled);
  EXPECT_TRUE(sheetEnabled);
}

}  // namespace
