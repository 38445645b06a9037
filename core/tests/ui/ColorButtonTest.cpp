// The colour button: index clamps, permissions, the caption and swatch it draws, and the message to its
// owner after the colour dialog.
#include <gtest/gtest.h>

#include "RvBsDlgSelectColor.h"
#include "RvUiColorButton.h"
#include "UiTestSupport.h"
#include "rvbsServices.h"

namespace {

// A parent that keeps the parameters of each RVUI_WM_COLOR_CHOSEN it gets and answers 0 itself;
// other messages go on to Holder. The tests tell from the size of the list whether the button sent
// anything.
class ColourOwner : public rvui_test::Holder {
public:
  std::vector<std::pair<WPARAM, LPARAM>> chosen;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == RVUI_WM_COLOR_CHOSEN) {
      chosen.emplace_back(wParam, lParam);
      return 0;
    }
    return rvui_test::Holder::WindowProc(message, wParam, lParam);
  }
};

class ColourButtons : public ::testing::Test {
protected:
  // The script queue lives outside the fixture, so it is emptied both before and after a test:
  // steps left by a test that stopped early would otherwise run in the next one's dialog.
  void SetUp() override {
    ASSERT_TRUE(button.Create(u"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 130, 34), &owner, 501));
    rvUi::clear();
  }
  void TearDown() override { rvUi::clear(); }
  // Declared before the button, so destroyed after it: the button's parent outlives it.
  ColourOwner owner;
  CRvUiColorButton button;
};

TEST_F(ColourButtons, IndexesOutside0To257BecomeByLayer) {
  struct Case {
    int in, kept;
    const char16_t* caption;
  };
  // 0 and 257 are the ends of the accepted range and stay as they are; 300 and -1 lie outside it,
  // and both become 256.
  const Case cases[] = {{300, 256, u"ПоСлою"}, {-1, 256, u"ПоСлою"}, {0, 0, u"ПоБлоку"},
                        {257, 257, u"ПоПрим"}, {1, 1, u"Цвет 1"},    {255, 255, u"Цвет 255"}};
  for (const Case& c : cases) {
    button.SetColor(c.in);
    EXPECT_EQ(button.GetColor(), c.kept) << c.in;
    EXPECT_EQ(button.rvCaption(), CString(c.caption)) << c.in;
  }
}

TEST_F(ColourButtons, PermissionsMoveLogicalColours) {
  button.SetColor(0);
  // Withdrawing a permission changes the current colour at once: 0 becomes 1 here, and 257 becomes
  // 256 below. An ordinary index such as 5 is left alone.
  button.EnableLogical(FALSE);
  EXPECT_EQ(button.GetColor(), 1);
  EXPECT_EQ(button.rvCaption(), CString(u"Цвет 1"));
  button.EnableLogical(TRUE);
  button.SetColor(257);
  button.EnableByEntity(FALSE);
  EXPECT_EQ(button.GetColor(), 256);
  button.SetColor(5);
  button.EnableByEntity(FALSE);
  EXPECT_EQ(button.GetColor(), 5);
}

TEST_F(ColourButtons, AClickRunsTheColourDialogAndSendsTheChosenColour) {
  button.SetColor(256);
  button.EnableByEntity(TRUE);
  // The steps are queued before the click because BM_CLICK returns only when the modal dialog has
  // closed. A failing ASSERT_NE leaves just this lambda, not the test.
  rvUi::push(rvUi::run("check", [](CWnd* d) {
    auto* dialog = dynamic_cast<RvBsDlgSelectColor*>(d);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDialogName(), CString(u"RvCore-RvBsDlgSelectColor"));
    EXPECT_EQ(dialog->GetHelpTheme(), CString(u"new_relief0903.htm"));
    EXPECT_EQ(dialog->m_nColor, 256);
    EXPECT_TRUE(dialog->m_bByEntityAllowed);
    EXPECT_EQ(rvbsModalStateCount(), 1);
  }));
  rvUi::push(rvUi::command(RvBsDlgSelectColor::kCellBase + 5));
  rvUi::push(rvUi::command(IDOK));
  button.SendMessage(BM_CLICK);
  EXPECT_EQ(button.GetColor(), 5);
  ASSERT_EQ(owner.chosen.size(), 1u);
  // The index travels in wParam; lParam is 0.
  EXPECT_EQ(owner.chosen[0], std::make_pair(WPARAM(5), LPARAM(0)));
  EXPECT_EQ(rvbsModalStateCount(), 0);
  // Cancel changes nothing and sends nothing.
  rvUi::push(rvUi::command(RvBsDlgSelectColor::kCellBase + 7));
  // Cell 7 was picked before the cancel, yet the colour stays 5 and the list still holds the one
  // earlier message.
  rvUi::push(rvUi::command(IDCANCEL));
  button.SendMessage(BM_CLICK);
  EXPECT_EQ(button.GetColor(), 5);
  EXPECT_EQ(owner.chosen.size(), 1u);
}

TEST_F(ColourButtons, PicturesShowTheSwatchAndCaptionEnabledAndDisabled) {
  button.SetColor(1);
  EXPECT_EQ(rvui_test::writeWindowPicture(button, "colour-button.png"), std::make_pair(120u, 24u));
  const RvGdiRecording* shown = rvWindowPicture(button.m_hWnd);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(rvGdiTexts(*shown), (std::vector<std::u16string>{u"Цвет 1"}));
  // Client 120 x 24: inner rectangle (2, 2, 117, 21), swatch (4, 4, 21, 19), filled one pixel in with red.
  bool redSwatch = false;
  for (const auto& c : shown->calls) {
    // The swatch less one pixel on each side: (4, 4, 21, 19) gives (5, 5, 20, 18). Fills with
    // other brushes are passed over.
    if (c.op == RvGdiOp::FillRect && c.brushColor == rvUiIndexColor(1))
      redSwatch = c.rect.left == 5 && c.rect.top == 5 && c.rect.right == 20 && c.rect.bottom == 18;
  }
  EXPECT_TRUE(redSwatch);
  EXPECT_EQ(rvUiIndexColor(1), RGB(255, 0, 0));

  button.EnableWindow(FALSE);
  rvui_test::writeWindowPicture(button, "colour-button-disabled.png");
  const RvGdiRecording* gray = rvWindowPicture(button.m_hWnd);
  // The two flags gather over all calls, while captionColour keeps the colour of the last text
  // drawn. Disabled, the button must have no red fill, a gray frame and a grayed caption.
  bool anyFill = false, grayFrame = false;
  COLORREF captionColour = 0;
  for (const auto& c : gray->calls) {
    anyFill = anyFill || (c.op == RvGdiOp::FillRect && c.brushColor == rvUiIndexColor(1));
    grayFrame = grayFrame || (c.op == RvGdiOp::FrameRect && c.brushColor == RGB(128, 128, 128));
    if (c.op == RvGdiOp::Text) captionColour = c.textColor;
  }
  EXPECT_FALSE(anyFill);
  EXPECT_TRUE(grayFrame);
  EXPECT_EQ(captionColour, GetSysColor(COLOR_GRAYTEXT));
}

}  // namespace
