// The split button: its menu from a menu resource, the arrow part that opens it below the button, the
// chosen command sent to the parent, double clicks, and its drawing.
#include <gtest/gtest.h>

#include <vector>

#include "RvUiDropDownButton.h"
#include "UiTestSupport.h"
#include "afxres.h"

namespace {

constexpr UINT kDropMenu = 4720, kMissingMenu = 4721;
constexpr UINT kPlanCommand = 4731, kProfileCommand = 4732, kSectionCommand = 4733, kAloneCommand = 4734;
constexpr UINT kDropButtonId = 4740;
// A module handle of the tests' own, so that its menus come and go with the fixture.
const HINSTANCE kDropMenuModule = reinterpret_cast<HINSTANCE>(ULONG_PTR(0x4733B000));

// A menu bar with a pop-up of three commands (the last grayed) and a plain command.
HMENU buildDropDownTestMenu() {
  HMENU views = ::CreatePopupMenu();
  ::AppendMenuW(views, MF_STRING, kPlanCommand, u"План");
  ::AppendMenuW(views, MF_STRING, kProfileCommand, u"Профиль");
  ::AppendMenuW(views, MF_STRING | MF_GRAYED, kSectionCommand, u"Разрез");
  HMENU bar = ::CreateMenu();
  ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(views), u"Вид");
  ::AppendMenuW(bar, MF_STRING, kAloneCommand, u"Один");
  return bar;
}

// A parent that logs the commands it gets and, when asked, paints the button while its menu is open.
class DropDownCommandLog : public rvui_test::Holder {
public:
  std::vector<UINT> commands;
  CRvUiDropDownButton* paintWhileOpen = nullptr;
  bool showingWhileOpen = false;
  RvGdiRecording pictureWhileOpen;
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(LOWORD(wParam));
    return TRUE;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_INITMENUPOPUP && paintWhileOpen != nullptr) {
      showingWhileOpen = paintWhileOpen->rvMenuShowing() != FALSE;
      rvui_test::writeWindowPicture(*paintWhileOpen, "drop-down-button-open.png");
      if (const RvGdiRecording* shown = rvWindowPicture(paintWhileOpen->m_hWnd)) pictureWhileOpen = *shown;
    }
    return rvui_test::Holder::WindowProc(message, wParam, lParam);
  }
};

class DropDownButtonRuns : public ::testing::Test {
protected:
  void SetUp() override {
    m_previousModule = AfxGetResourceHandle();
    AfxSetResourceHandle(kDropMenuModule);
    rvRegisterMenu(kDropMenuModule, kDropMenu, &buildDropDownTestMenu);
    rvMenus::clearChoices();
    ::GetCursorPos(&m_previousCursor);
  }
  void TearDown() override {
    rvMenus::clearChoices();
    rvUnregisterMenus(kDropMenuModule);
    AfxSetResourceHandle(m_previousModule);
    ::SetCursorPos(m_previousCursor.x, m_previousCursor.y);
    CRvUiBitmapButton::m_bWinXPTheme = m_previousTheme;
  }
  // A 100 x 30 button at (10, 10) of the parent, whose menu is the pop-up of the bar.
  void create(CRvUiDropDownButton& button, DWORD style = BS_PUSHBUTTON) {
    ASSERT_TRUE(button.Create(u"Вид", WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 110, 40), &parent, kDropButtonId));
    ASSERT_TRUE(button.ReloadMenu(kDropMenu, 0));
  }
  void click(CRvUiDropDownButton& button, int x) {
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 5));
    rvPumpMessages();
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, 5));
    rvPumpMessages();
  }

  DropDownCommandLog parent;
  HINSTANCE m_previousModule = nullptr;
  POINT m_previousCursor{};
  int m_previousTheme = CRvUiBitmapButton::m_bWinXPTheme;
};

TEST_F(DropDownButtonRuns, ReloadMenuTakesTheSubMenuAndKeepsThePreviousOneOnFailure) {
  CRvUiDropDownButton button;
  create(button);
  EXPECT_EQ(button.rvMenuId(), kDropMenu);
  EXPECT_EQ(button.rvMenuPosition(), 0);
  ASSERT_EQ(button.Menu()->GetMenuItemCount(), 3u);
  EXPECT_EQ(button.Menu()->GetMenuItemString(int(kProfileCommand)), CString(u"Профиль"));
  EXPECT_NE(button.Menu()->GetMenuState(kPlanCommand, MF_BYCOMMAND) & MF_OWNERDRAW, 0u);

  struct Case {
    UINT id;
    int position;
  };
  // A menu that is not there, a position past the end, a position that holds a command.
  const Case failing[] = {{kMissingMenu, 0}, {kDropMenu, 2}, {kDropMenu, 1}};
  for (const Case& c : failing) {
    EXPECT_FALSE(button.ReloadMenu(c.id, c.position)) << c.id << " at " << c.position;
    EXPECT_EQ(button.rvMenuId(), kDropMenu);
    EXPECT_EQ(button.rvMenuPosition(), 0);
    EXPECT_EQ(button.Menu()->GetMenuItemCount(), 3u);
    EXPECT_EQ(button.Menu()->rvItemCount(), 3u);
  }
  // A negative position shows the whole menu: its pop-up entry and the plain command.
  ASSERT_TRUE(button.ReloadMenu(kDropMenu, -1));
  EXPECT_EQ(button.rvMenuPosition(), -1);
  EXPECT_EQ(button.Menu()->GetMenuItemCount(), 2u);
  EXPECT_EQ(button.Menu()->GetMenuItemString(int(kAloneCommand)), CString(u"Один"));
  EXPECT_EQ(button.Menu()->GetMenuItemString(int(kSectionCommand)), CString(u"Разрез"));
}

TEST_F(DropDownButtonRuns, OnlyTheRightFourteenPixelsOpenTheMenuAndItsCommandGoesToTheParent) {
  CRvUiDropDownButton button;
  create(button);
  struct Case {
    int x;
    bool opens;
  };
  // The button is 100 pixels wide: the arrow part is x > 86.
  const Case cases[] = {{5, false}, {85, false}, {86, false}, {87, true}, {90, true}, {99, true}};
  for (const Case& c : cases) {
    rvMenus::clearChoices();
    parent.commands.clear();
    rvMenus::pushChoice(kProfileCommand);
    click(button, c.x);
    EXPECT_EQ(rvMenus::trackedCount(), c.opens ? 1u : 0u) << c.x;
    // The menu's command, or the button's own click; never both.
    EXPECT_EQ(parent.commands, std::vector<UINT>{c.opens ? kProfileCommand : kDropButtonId}) << c.x;
    EXPECT_FALSE(button.IsPressed());
    EXPECT_FALSE(button.rvMenuShowing());
  }
  // The menu opens below the button's left edge, in screen coordinates; the parent gets the focus.
  EXPECT_EQ(button.rvMenuPoint(), CPoint(10 - 1, 40 + 1));
  EXPECT_EQ(::GetFocus(), parent.m_hWnd);
}

TEST_F(DropDownButtonRuns, DismissedOrGrayedChoicesSendNothing) {
  CRvUiDropDownButton button;
  create(button);
  click(button, 92);  // nothing chosen: the menu was dismissed
  rvMenus::pushChoice(kSectionCommand);
  click(button, 92);
  EXPECT_EQ(rvMenus::trackedCount(), 2u);
  EXPECT_TRUE(parent.commands.empty());
}

TEST_F(DropDownButtonRuns, ADoubleClickTogglesACheckBoxOnceAndClicksOnce) {
  CRvUiDropDownButton button;
  create(button, BS_AUTOCHECKBOX);
  const LPARAM at = MAKELPARAM(20, 5);
  button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
  button.SendMessage(WM_LBUTTONUP, 0, at);
  button.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  button.SendMessage(WM_LBUTTONUP, 0, at);
  rvPumpMessages();
  EXPECT_EQ(button.SendMessage(BM_GETCHECK), LRESULT(BST_CHECKED));
  EXPECT_EQ(parent.commands, std::vector<UINT>{kDropButtonId});
  // The next single click toggles it back.
  click(button, 20);
  EXPECT_EQ(button.SendMessage(BM_GETCHECK), LRESULT(BST_UNCHECKED));
}

TEST_F(DropDownButtonRuns, ModeAndFlatFlagAndItsClass) {
  CRvUiDropDownButton button;
  EXPECT_EQ(button.GetMode(), 0);
  button.SetMode(7);
  EXPECT_EQ(button.GetMode(), 7);
  EXPECT_FALSE(button.IsFlat());
  button.SetFlat(5);
  EXPECT_TRUE(button.IsFlat());
  EXPECT_TRUE(button.GetIsToolButton());
  button.SetFlat(FALSE);
  EXPECT_FALSE(button.IsFlat());
  EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CRvUiBitmapButton)));
  EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CRvUiDropDownButton)));
}

// The lines drawn with a pen of that colour, from (x0, y0) to (x1, y1), the end point not drawn.
struct DropDownLine {
  LONG x0, y0, x1, y1;
  bool operator==(const DropDownLine&) const = default;
};
std::vector<DropDownLine> dropDownLines(const RvGdiRecording& picture, COLORREF pen) {
  std::vector<DropDownLine> lines;
  for (const auto& call : picture.calls)
    if (call.op == RvGdiOp::Polyline && call.penColor == pen && call.points.size() == 2)
      lines.push_back({call.points[0].x, call.points[0].y, call.points[1].x, call.points[1].y});
  return lines;
}

// The colour of the first one-pixel line filled along the top of the part from left to right (the outer
// edge of its border is one pixel shorter than the part); CLR_INVALID when there is none.
COLORREF dropDownTopEdge(const RvGdiRecording& picture, LONG left, LONG right) {
  for (const auto& call : picture.calls)
    if (call.op == RvGdiOp::FillRect && CRect(call.rect) == CRect(left, 0, right - 1, 1)) return call.brushColor;
  return CLR_INVALID;
}

TEST_F(DropDownButtonRuns, PictureShowsTheArrowCentredInTheRightPart) {
  CRvUiDropDownButton button;
  create(button);
  EXPECT_EQ(rvui_test::writeWindowPicture(button, "drop-down-button.png"), std::make_pair(100u, 30u));
  const RvGdiRecording* picture = rvWindowPicture(button.m_hWnd);
  ASSERT_NE(picture, nullptr);
  // The arrow part is x 86-99, moved one pixel left: 85-98, middle 92. Lines of 7, 5, 3 and 1 pixels from
  // y = (30 - 4) / 2 + 1 = 14.
  const std::vector<DropDownLine> arrow{{89, 14, 96, 14}, {90, 15, 95, 15}, {91, 16, 94, 16}, {92, 17, 93, 17}};
  EXPECT_EQ(dropDownLines(*picture, GetSysColor(COLOR_BTNTEXT)), arrow);
  // Without themes the main part (0-85) and the arrow part (86-99) get a raised border each: their top
  // edges in the highlight colour.
  EXPECT_EQ(dropDownTopEdge(*picture, 0, 86), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(dropDownTopEdge(*picture, 86, 100), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(rvGdiTexts(*picture), std::vector<std::u16string>{});  // image only by default
}

TEST_F(DropDownButtonRuns, WhileTheMenuShowsTheArrowPartIsDrawnCheckedAndTheMainPartUnpressed) {
  CRvUiDropDownButton button;
  create(button);
  parent.paintWhileOpen = &button;
  click(button, 92);
  parent.paintWhileOpen = nullptr;
  EXPECT_TRUE(parent.showingWhileOpen);
  const RvGdiRecording* picture = &parent.pictureWhileOpen;
  // The checked arrow part is filled halfway between the face and the highlight colour; the main part
  // with the plain face.
  auto halfway = [](COLORREF a, COLORREF b) {
    return RGB(GetRValue(a) + (GetRValue(b) - GetRValue(a)) / 2, GetGValue(a) + (GetGValue(b) - GetGValue(a)) / 2,
               GetBValue(a) + (GetBValue(b) - GetBValue(a)) / 2);
  };
  const COLORREF face = GetSysColor(COLOR_BTNFACE), lit = halfway(face, GetSysColor(COLOR_BTNHIGHLIGHT));
  bool arrowLit = false, mainFace = false, mainLit = false;
  for (const auto& call : picture->calls) {
    if (call.op != RvGdiOp::FillRect) continue;
    const CRect r(call.rect);
    if (r == CRect(86, 0, 100, 30)) arrowLit = arrowLit || call.brushColor == lit;
    if (r == CRect(0, 0, 86, 30)) {
      mainFace = mainFace || call.brushColor == face;
      mainLit = mainLit || call.brushColor == lit;
    }
  }
  EXPECT_TRUE(arrowLit);
  EXPECT_TRUE(mainFace);
  EXPECT_FALSE(mainLit);
  // The arrow part's border is sunken (dark shadow at the top), the main part's raised.
  EXPECT_EQ(dropDownTopEdge(*picture, 86, 100), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(dropDownTopEdge(*picture, 0, 86), GetSysColor(COLOR_BTNHIGHLIGHT));
  // Closed again: both raised.
  picture = rvWindowPicture(button.m_hWnd);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(dropDownTopEdge(*picture, 86, 100), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(DropDownButtonRuns, ThemedSplitLineUnderTheCursor) {
  CRvUiDropDownButton button;
  create(button, BS_AUTOCHECKBOX);
  CRvUiBitmapButton::m_bWinXPTheme = 1;
  const COLORREF split = RGB(157, 157, 161), text = GetSysColor(COLOR_BTNTEXT);
  const std::vector<DropDownLine> line{{86, 1, 86, 29}};
  // Under the cursor: the split line at x = 100 - 14 from y 1 to 29, and the arrow.
  ::SetCursorPos(50, 20);
  rvui_test::writeWindowPicture(button, "drop-down-button-hover.png");
  const RvGdiRecording* picture = rvWindowPicture(button.m_hWnd);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(dropDownLines(*picture, split), line);
  EXPECT_EQ(dropDownLines(*picture, text).size(), 4u);
  // Checked and under the cursor: only the split line.
  button.SetCheck(BST_CHECKED);
  rvui_test::writeWindowPicture(button, "drop-down-button-hover-checked.png");
  picture = rvWindowPicture(button.m_hWnd);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->calls.size(), 1u);
  EXPECT_EQ(dropDownLines(*picture, split), line);
  // Away from the button: no split line.
  ::SetCursorPos(300, 300);
  rvui_test::writeWindowPicture(button, "drop-down-button-themed.png");
  EXPECT_TRUE(dropDownLines(*rvWindowPicture(button.m_hWnd), split).empty());
}

}  // namespace
