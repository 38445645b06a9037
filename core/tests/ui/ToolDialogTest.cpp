// The tool window: where its caption buttons stand, the pin and help clicks, collapse to a caption strip
// and expansion, and a picture of its caption buttons.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "RvUiToolDialog.h"
#include "UiTestSupport.h"
#include "acutads.h"
#include "rvgdi.h"

#ifndef SM_CXSMSIZE
// Win32's own index for the small caption button width, supplied for headers that lack it, since
// the layout test passes it to GetSystemMetrics.
#define SM_CXSMSIZE 52
#endif

namespace {

constexpr UINT kToolTemplateId = 4420;

class ToolWindow : public CRvUiToolDialog {
public:
  explicit ToolWindow(CWnd* parent) : CRvUiToolDialog(parent) {}
};

class ToolDialogs : public ::testing::Test {
protected:
  // The template has to be registered before a test calls Create, which finds it by
  // kToolTemplateId.
  void SetUp() override {
    RvDialogTemplate t{kToolTemplateId, u"Инструменты", RECT{0, 0, 160, 80},
                       WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE};
    t.items = {{u"Button", u"OK", IDOK, RECT{8, 8, 60, 22}, WS_VISIBLE | WS_TABSTOP}};
    rvRegisterDialogTemplate(nullptr, t);
    acutSetPrintStream(&printed);
  }
  void TearDown() override {
    // The stream is a member of the fixture, so printing must be detached from it before the
    // fixture is destroyed.
    acutSetPrintStream(nullptr);
    ::SetCursorPos(0, 0);
  }
  // A click in the caption at a point given in window coordinates.
  static void captionClick(CWnd& window, CPoint at) {
    CRect r;
    window.GetWindowRect(&r);
    // WM_NCLBUTTONDOWN carries screen coordinates, so the window's origin is added to the point.
    // HTCAPTION is passed ready-made, so no hit test takes part.
    window.SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(r.left + at.x, r.top + at.y));
  }
  static CRect windowRect(CWnd& window) {
    CRect r;
    window.GetWindowRect(&r);
    return r;
  }
  std::ostringstream printed;
  rvui_test::Holder owner{600, 400};
};

TEST_F(ToolDialogs, CaptionButtonsStandAtTheRightOfTheCaption) {
  for (bool help : {true, false}) {
    ToolWindow tool(&owner);
    // The topic is set before Create, so the window already has it when its caption is laid out.
    if (help) tool.SetHelpTheme(u"new_relief0903.htm");
    ASSERT_TRUE(tool.Create(kToolTemplateId, &owner));
    CRect window = windowRect(tool), client;
    tool.GetClientRect(&client);
    const int border = ::GetSystemMetrics(SM_CXBORDER), small = ::GetSystemMetrics(SM_CXSMSIZE);
    // The height the client area does not take, less the 16 pixel picture, is split in half: a
    // difference of 28 gives y = 6.
    const int y = (window.Height() - client.Height() - 16) / 2;
    // With a topic the pin stands 19 pixels left of the help button; without one it moves right
    // into that place. For a width of 300, a small button of 17 and a border of 1, the pin is at
    // 241 or 260, and help is at 260.
    const int pinX = window.Width() - small - border - 41 + (help ? 0 : 19);
    EXPECT_EQ(tool.rvPinRect(), CRect(pinX, y, pinX + 16, y + 16)) << help;
    const int helpX = window.Width() - border - small - 22;
    // The help rectangle is the same in both passes, even when no topic is set.
    EXPECT_EQ(tool.rvHelpRect(), CRect(helpX, y, helpX + 16, y + 16)) << help;
    tool.DestroyWindow();
  }
}

TEST_F(ToolDialogs, PinTogglesAutoHideAndHelpOpensOnlyWithATopic) {
  ToolWindow tool(&owner);
  ASSERT_TRUE(tool.Create(kToolTemplateId, &owner));
  CRect pin = tool.rvPinRect();
  captionClick(tool, pin.CenterPoint());
  EXPECT_TRUE(tool.IsAutoHide());
  // Turning auto hide on with the pin records the current rectangle as the one to expand back to.
  EXPECT_EQ(tool.rvRestoreRect(), windowRect(tool));
  // Without a topic the pin stands where the help button would be: where help stood is left of the pin.
  captionClick(tool, CPoint(pin.left - 19 + 8, pin.top + 9));
  EXPECT_EQ(printed.str(), "");
  EXPECT_TRUE(tool.IsAutoHide());
  captionClick(tool, pin.CenterPoint());
  EXPECT_FALSE(tool.IsAutoHide());
  tool.DestroyWindow();

  ToolWindow helped(&owner);
  helped.SetHelpTheme(u"new_relief0903.htm");
  ASSERT_TRUE(helped.Create(kToolTemplateId, &owner));
  CRect helpPin = helped.rvPinRect();
  // 19 steps from the pin to the help button and 8 goes to the middle of its 16 pixel picture.
  captionClick(helped, CPoint(helpPin.left + 19 + 8, helpPin.top + 1 + 8));
  EXPECT_FALSE(helped.IsAutoHide());
  // The notice in the captured output proves that the click reached the help button, while auto
  // hide stayed off.
  EXPECT_NE(printed.str().find("Справка недоступна"), std::string::npos);
  helped.DestroyWindow();
}

TEST_F(ToolDialogs, AutoHideCollapsesToACaptionStripAndExpandsOnTheMouse) {
  ToolWindow tool(&owner);
  ASSERT_TRUE(tool.Create(kToolTemplateId, &owner));
  tool.SetAutoHide(TRUE);
  const CRect full = windowRect(tool);
  // Not active: the host may take the focus back.
  EXPECT_EQ(tool.SendMessage(WM_ACAD_KEEPFOCUS), 0);
  EXPECT_EQ(windowRect(tool), full);
  // Activation marks the window as expanded; until then the focus query leaves its size alone.
  tool.SendMessage(WM_NCACTIVATE, TRUE);
  EXPECT_EQ(tool.rvIsExpanded(), 1);
  ::SetCursorPos(full.left + 5, full.top + 5);
  EXPECT_EQ(tool.SendMessage(WM_ACAD_KEEPFOCUS), TRUE);
  ::SetCursorPos(full.right + 50, full.bottom + 50);
  // The query itself collapses the window when the cursor is outside, so the cursor must be moved
  // before the message is sent.
  EXPECT_EQ(tool.SendMessage(WM_ACAD_KEEPFOCUS), 0);
  EXPECT_EQ(tool.rvIsExpanded(), 0);
  const int stripHeight = ::GetSystemMetrics(SM_CYSMCAPTION) + 15;
  // The strip keeps the top right corner and is 300 wide: a right edge at 500 gives a strip from
  // 200 to 500.
  EXPECT_EQ(windowRect(tool), CRect(full.right - 300, full.top, full.right, full.top + stripHeight));
  // Collapsing must not overwrite the restore rectangle with the strip, or the window could not
  // grow back.
  EXPECT_EQ(tool.rvRestoreRect(), full);
  // WM_MOUSEMOVE takes client coordinates, so (3, 3) is inside the strip wherever it stands.
  // Expansion also takes the focus.
  tool.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(tool.rvIsExpanded(), 1);
  EXPECT_EQ(windowRect(tool), full);
  EXPECT_EQ(::GetFocus(), tool.m_hWnd);
  tool.DestroyWindow();
}

TEST_F(ToolDialogs, WithoutAutoHideLosingTheFocusKeepsTheSize) {
  ToolWindow tool(&owner);
  ASSERT_TRUE(tool.Create(kToolTemplateId, &owner));
  const CRect full = windowRect(tool);
  tool.SendMessage(WM_NCACTIVATE, TRUE);
  ::SetCursorPos(full.right + 50, full.bottom + 50);
  EXPECT_EQ(tool.SendMessage(WM_ACAD_KEEPFOCUS), 0);
  // The expanded flag drops here as it does with auto hide, but the rectangle stays.
  EXPECT_EQ(tool.rvIsExpanded(), 0);
  EXPECT_EQ(windowRect(tool), full);
  // Unlike WM_MOUSEMOVE, the non-client message needs screen coordinates, hence the offset from
  // the window's corner.
  tool.SendMessage(WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(full.left + 3, full.top + 3));
  EXPECT_EQ(tool.rvIsExpanded(), 1);
  EXPECT_EQ(windowRect(tool), full);
  tool.DestroyWindow();
}

TEST_F(ToolDialogs, CaptionPictureShowsThePinStateAndTheHelpButton) {
  ToolWindow tool(&owner);
  tool.SetHelpTheme(u"new_relief0903.htm");
  ASSERT_TRUE(tool.Create(kToolTemplateId, &owner));
  auto images = [&]() {
    std::vector<RvGdiCall> found;
    // A wParam of 1 asks for the whole frame to be repainted. The image calls are then gathered in
    // drawing order, and the list is empty if the window has no picture.
    tool.SendMessage(WM_NCPAINT, 1);
    if (const RvGdiRecording* picture = rvWindowPicture(tool.m_hWnd))
      for (const RvGdiCall& c : picture->calls)
        if (c.op == RvGdiOp::Image) found.push_back(c);
    return found;
  };
  std::vector<RvGdiCall> off = images();
  ASSERT_GE(off.size(), 2u);
  // Counted from the end, because other images may be drawn before the two caption buttons.
  EXPECT_EQ(off[off.size() - 2].flags, 1u);  // the pin with auto hide off
  EXPECT_EQ(off.back().flags, 2u);           // the help button
  EXPECT_EQ(off.back().rect.left - off[off.size() - 2].rect.left, 19);
  tool.SetAutoHide(TRUE);
  std::vector<RvGdiCall> on = images();
  ASSERT_GE(on.size(), 2u);
  EXPECT_EQ(on[on.size() - 2].flags, 0u);  // the pin with auto hide on
  const RvGdiRecording* picture = rvWindowPicture(tool.m_hWnd);
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(rvGdiWritePng(*picture, rvui_test::picturePath("tool_dialog_caption.png")));
  tool.DestroyWindow();
}

}  // namespace
