// The host's dialog bases: values kept per dialog name across dialog objects, editor commands, tab dialogs
// whose pages may refuse a change, and the edit control's validation.
#include <gtest/gtest.h>

#include "acui.h"

namespace {

// Exercises the dialog base classes by running real dialogs against scripted input. Modal tests
// register a dialog template, queue steps with rvUi and only then call DoModal, which works
// through the queue in order and returns the command that closed the dialog. Steps that look
// inside a running dialog store what they see in local variables, checked after it has closed. The
// data and edit control tests need no window and call the classes directly.
constexpr UINT kMainId = 5100;
constexpr UINT kPageId = 5101;
constexpr UINT kTabId = 1200;
constexpr UINT kValueId = 1201;

// The first dialog object is gone before the second is made, and their ids differ, so only the
// shared name can connect the values.
TEST(DialogData, ValuesAreKeptPerDialogNameAcrossObjects) {
  {
    CAcUiDialog dialog(UINT(1));
    dialog.SetDialogName(u"RvCore-Test");
    EXPECT_TRUE(dialog.SetDialogData(u"Width", u"0.10000000"));
    // The cast picks the overload that stores a number, and the kind is remembered: reading a text
    // as a number fails further down.
    EXPECT_TRUE(dialog.SetDialogData(u"Count", DWORD(7)));
  }
  CAcUiDialog again(UINT(2));
  again.SetDialogName(u"RvCore-Test");
  CString key;
  ASSERT_TRUE(again.GetDialogKey(key));
  EXPECT_EQ(key, CString(u"Software\\RvHost\\Dialogs\\RvCore-Test"));
  CString text;
  EXPECT_TRUE(again.GetDialogData(u"Width", text));
  EXPECT_EQ(text, CString(u"0.10000000"));
  DWORD count = 0;
  EXPECT_TRUE(again.GetDialogData(u"Count", count));
  EXPECT_EQ(count, 7u);
  EXPECT_FALSE(again.GetDialogData(u"Width", count));  // a text is not a number
  EXPECT_FALSE(again.GetDialogData(u"Missing", text));

  CAcUiDialog unnamed(UINT(3));
  // Without a name there is no key, and the dialog's id is not used in its place, so storing fails
  // too.
  EXPECT_FALSE(unnamed.GetDialogKey(key));
  EXPECT_FALSE(unnamed.SetDialogData(u"Width", u"1"));
}

struct EditCase {
  DWORD mask;
  double minimum, maximum;
  const char16_t* text;
  int result;
};

class EditValidation : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditValidation, TextAgainstKindAndRange) {
  const EditCase& c = GetParam();
  CAcUiEdit edit;
  edit.SetStyleMask(c.mask);
  edit.SetRange(c.minimum, c.maximum);
  CString text(c.text);
  EXPECT_EQ(edit.ValidateData(text), c.result) << rv::toUtf8(c.text);
}

// Spaces around a number are accepted, but an empty text is not a number. The ends of a range
// belong to it: 100 passes for 0 to 100 and 100.5 does not. Angles are compared after conversion,
// so 45d30' counts as 45.5 and exceeds 45. The string kind takes any wording.
INSTANTIATE_TEST_SUITE_P(Cases, EditValidation,
                         ::testing::Values(EditCase{AC_ES_NUMERIC, 0, 0, u" 12.5 ", kAdUiEditValid},
                                           EditCase{AC_ES_NUMERIC, 0, 0, u"", kAdUiEditNotANumber},
                                           EditCase{AC_ES_NUMERIC, 0, 0, u"abc", kAdUiEditNotANumber},
                                           EditCase{AC_ES_NUMERIC, 0, 0, u"12x", kAdUiEditTrailingText},
                                           EditCase{AC_ES_NUMERIC, 0, 100, u"100", kAdUiEditValid},
                                           EditCase{AC_ES_NUMERIC, 0, 100, u"100.5", kAdUiEditOutOfRange},
                                           EditCase{AC_ES_ANGLE, 0, 0, u"30d30'", kAdUiEditValid},
                                           EditCase{AC_ES_ANGLE, 0, 0, u"30q", kAdUiEditBadAngle},
                                           EditCase{AC_ES_ANGLE, 0, 45, u"45d30'", kAdUiEditOutOfRange},
                                           EditCase{AC_ES_STRING, 0, 0, u"что угодно", kAdUiEditValid}));

// ConvertData rewrites the string it is given, and leaves a text that is already a decimal number
// as it was.
TEST(EditConversion, DegreesMinutesSecondsBecomeDecimalDegrees) {
  CAcUiEdit edit;
  edit.SetStyleMask(AC_ES_ANGLE);
  CString text(u"10d30'36\"");
  edit.ConvertData(text);
  EXPECT_EQ(text, CString(u"10.51"));  // 10 + 30/60 + 36/3600
  CString plain(u"12.25");
  edit.ConvertData(plain);
  EXPECT_EQ(plain, CString(u"12.25"));
  edit.SetRange(5, 5);  // equal ends: no range
  EXPECT_EQ(edit.GetStyleMask() & AC_ES_RANGE, 0u);
}

// A tabbed dialog: two pages, the first refuses to be left while its value is empty.
class Page : public CAcUiTabChildDialog {
public:
  // Counts only the calls that make the page active; being left does not lower it.
  int activations = 0;
  // Returning FALSE keeps the user on this page. The value is read from the control each time, so
  // filling it in is enough to let the next attempt through.
  BOOL OnTabChanging() override {
    CString text;
    GetDlgItemText(int(kValueId), text);
    return !text.IsEmpty();
  }
  void OnTabActivation(BOOL active) override { activations += active ? 1 : 0; }
};

class TabDialog : public CAcUiTabMainDialog {
public:
  TabDialog() : CAcUiTabMainDialog(kMainId) {}
  CAdUiTab tab;
  Page first;
  Page second;
  int changeRefused = -1;

protected:
  // The base class goes first, because the tab control must exist before it can be subclassed. The
  // dialog must then know its tab control before pages are added. Both pages are built from the
  // same template, yet each has its own window, so the equal control ids do not clash.
  BOOL OnInitDialog() override {
    CAcUiTabMainDialog::OnInitDialog();
    tab.SubclassDlgItem(kTabId, this);
    SetAcadTabPointer(&tab);
    tab.AddTab(0, u"Общие", kPageId, &first);
    tab.AddTab(1, u"Вид", kPageId, &second);
    return TRUE;
  }
};

class TabDialogs : public ::testing::Test {
protected:
  // Templates have to be registered before DoModal looks them up by id. Clearing the queue keeps
  // steps left over from an earlier test from running in this one.
  void SetUp() override {
    RvDialogTemplate main{kMainId, u"Параметры", RECT{0, 0, 200, 150}};
    main.items = {{u"SysTabControl32", u"", kTabId, RECT{4, 4, 196, 120}, WS_VISIBLE | WS_TABSTOP},
                  {u"Button", u"OK", IDOK, RECT{100, 128, 146, 142}, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
                  {u"Button", u"Отмена", IDCANCEL, RECT{150, 128, 196, 142}, WS_VISIBLE | WS_TABSTOP}};
    RvDialogTemplate page{kPageId, u"", RECT{0, 0, 180, 90}, WS_CHILD | DS_CONTROL};
    page.items = {{u"Edit", u"", kValueId, RECT{8, 8, 100, 22}, WS_VISIBLE | WS_TABSTOP | WS_BORDER}};
    rvRegisterDialogTemplate(nullptr, main);
    rvRegisterDialogTemplate(nullptr, page);
    rvUi::clear();
  }
};

// The first attempt must leave tab 0 active and the second, after the page is filled, must reach
// tab 1. The second page is filled as well, since OK is also refused while the page in view holds
// no value.
TEST_F(TabDialogs, APageHoldingNoValueKeepsTheTab) {
  TabDialog dialog;
  int refusedAt = -1, movedTo = -1;
  rvUi::push(rvUi::run("try the second tab", [&](CWnd*) {
    dialog.tab.SetActiveTab(1);
    refusedAt = dialog.tab.GetActiveTab();
  }));
  rvUi::push(rvUi::run("fill the first page", [&](CWnd*) { dialog.first.SetDlgItemText(int(kValueId), u"5"); }));
  rvUi::push(rvUi::run("try again", [&](CWnd*) {
    dialog.tab.SetActiveTab(1);
    movedTo = dialog.tab.GetActiveTab();
  }));
  rvUi::push(rvUi::run("fill the second page", [&](CWnd*) { dialog.second.SetDlgItemText(int(kValueId), u"7"); }));
  rvUi::push(rvUi::command(IDOK));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(refusedAt, 0);
  EXPECT_EQ(movedTo, 1);
  // Exactly one activation shows that the refused attempt never activated the second page. The
  // first page is only held to at least one.
  EXPECT_EQ(dialog.second.activations, 1);
  EXPECT_GE(dialog.first.activations, 1);
}

// The refusal is seen through the result: had OK been accepted, DoModal would return IDOK before
// Escape was ever used.
TEST_F(TabDialogs, OkIsRefusedWhileAPageHoldsNoValue) {
  TabDialog dialog;
  rvUi::push(rvUi::command(IDOK));
  rvUi::push(rvUi::pressKey(VK_ESCAPE));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// An editor command lets the user work in the owner window while the dialog is still running
// modally. Beginning it hides the dialog and enables the owner, and completing it turns both back.
TEST(EditorCommands, DialogHidesAndOwnerWorksUntilCompleted) {
  RvDialogTemplate t{5200, u"Точка", RECT{0, 0, 100, 60}};
  t.items = {{u"Button", u"OK", IDOK, RECT{4, 40, 50, 54}, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON}};
  rvRegisterDialogTemplate(nullptr, t);
  rvUi::clear();
  CFrameWnd owner;
  owner.SetActiveWindow();
  CAcUiDialog dialog(5200, &owner);
  // All start as FALSE, so a step that never ran fails the checks below.
  BOOL hiddenDuring = FALSE, ownerEnabledDuring = FALSE, shownAfter = FALSE, ownerDisabledAfter = FALSE;
  rvUi::push(rvUi::run("pick", [&](CWnd*) {
    dialog.BeginEditorCommand();
    hiddenDuring = !dialog.IsWindowVisible();
    ownerEnabledDuring = owner.IsWindowEnabled();
    dialog.CompleteEditorCommand(TRUE);
    shownAfter = dialog.IsWindowVisible();
    ownerDisabledAfter = !owner.IsWindowEnabled();
  }));
  rvUi::push(rvUi::command(IDOK));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(hiddenDuring);
  EXPECT_TRUE(ownerEnabledDuring);
  EXPECT_TRUE(shownAfter);
  EXPECT_TRUE(ownerDisabledAfter);
  // During the dialog the owner was disabled again, so this shows that closing the dialog gives it
  // back to the user.
  EXPECT_TRUE(owner.IsWindowEnabled());
}

}  // namespace
