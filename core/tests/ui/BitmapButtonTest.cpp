// The bitmap button: the transparent colour vote, the gray disabled image, radio groups by keyboard, auto
// check, auto repeat, the push lock and its picture.
#include <gtest/gtest.h>

#include "RvUiBitmapButton.h"
#include "UiTestSupport.h"

namespace {

// Pure colours keep the expected results easy to work out by hand, as each channel is either 0 or
// 255.
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0),
                   kBlue = RGB(0, 0, 255);

TEST(BitmapButtonImages, TheCornerWithMostEqualCornersIsTransparent) {
  struct Case {
    COLORREF tl, tr, bl, br, want;
  };
  // Each corner is rated by how many other corners share its colour. A later corner wins only with
  // a higher count, so a tie goes to the earlier one.
  const Case cases[] = {
      {kWhite, kWhite, kBlack, kBlack, kWhite},  // two pairs: top-left wins the tie
      {kRed, kGreen, kBlue, kWhite, kRed},       // no pairs: top-left
      {kRed, kGreen, kBlue, kBlue, kBlue},       // the bottom pair: bottom-left before bottom-right
      {kRed, kGreen, kGreen, kGreen, kGreen},    // three of a kind
  };
  for (const Case& c : cases) {
    // The body is blue in each case, while the first expects white: only the four corners vote,
    // not the many pixels between them.
    HBITMAP bitmap = rvui_test::cornerBitmap(8, 6, kBlue, c.tl, c.tr, c.bl, c.br);
    EXPECT_EQ(CRvUiBitmapButton::GetTransColor(bitmap), c.want);
    ::DeleteObject(bitmap);
  }
}

TEST(BitmapButtonImages, GrayIsWeightedLuminancePlusSeventeenCapped) {
  struct Case {
    COLORREF in;
    int gray;
  };
  // (30 R + 59 G + 11 B) / 100 + 17, at most 255.
  const Case cases[] = {
      {kRed, 76 + 17}, {kGreen, 150 + 17}, {kBlue, 28 + 17}, {kWhite, 255}, {RGB(100, 100, 100), 117}};
  // kWhite + 1 is 0x1000000, which no RGB value can equal, so the exemption for the transparent
  // colour stays out of these cases. The division drops the remainder: red gives 30 x 255 / 100 =
  // 76, and 17 more make 93. White would reach 272 and is capped at 255.
  for (const Case& c : cases) EXPECT_EQ(CRvUiBitmapButton::GetGrayColor(c.in, kWhite + 1), RGB(c.gray, c.gray, c.gray));
  EXPECT_EQ(CRvUiBitmapButton::GetGrayColor(kWhite, kWhite), kWhite);  // the transparent colour stays
}

TEST(BitmapButtonImages, AdjustChannelAndPixelAlpha) {
  EXPECT_EQ(CRvUiBitmapButton::AdjustChannel(100, 1.5), 150);
  // 200 x 1.5 is 300, cut to 255.
  EXPECT_EQ(CRvUiBitmapButton::AdjustChannel(200, 1.5), 255);
  EXPECT_EQ(CRvUiBitmapButton::AdjustChannel(0, 1.2), 51);  // (1.2 - 1) x 255 + 0.5
  // Only a factor above 1 lifts a zero channel; a factor below 1 leaves it at 0.
  EXPECT_EQ(CRvUiBitmapButton::AdjustChannel(0, 0.5), 0);
  // The factors apply to red, green and blue in turn: 10 x 2 = 20, the zero green is lifted by (2
  // - 1) x 255 + 0.5 to 255, and 100 x 0.5 = 50.
  EXPECT_EQ(CRvUiBitmapButton::PixelAlpha(RGB(10, 0, 100), 2, 2, 0.5), RGB(20, 255, 50));
}

// The holder is a fixture member, so it outlives the buttons declared in a test body: children go
// before their parent.
class BitmapButtons : public ::testing::Test {
protected:
  rvui_test::Holder holder{240, 120};
};

TEST_F(BitmapButtons, TheDisabledImageIsAGrayCopyAndTheBitmapIsLeftAsItWas) {
  CRvUiBitmapButton button;
  ASSERT_TRUE(button.Create(u"Выбрать", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 110, 40), &holder, 201));
  HBITMAP bitmap = rvui_test::cornerBitmap(16, 16, kRed, kWhite, kWhite, kWhite, kWhite);
  // With FALSE the test goes on using the bitmap as its own: it reads the bits back and deletes it
  // below.
  button.SetImage(bitmap, FALSE);
  EXPECT_EQ(button.rvTransparentColor(), kWhite);
  EXPECT_EQ(button.rvImageSize(), CSize(16, 16));
  EXPECT_EQ(rvImageColor(button.rvImages(kRvUiImageNormal), 0), kRed);
  // Red turned gray: 76 + 17 = 93 in each channel.
  EXPECT_EQ(rvImageColor(button.rvImages(kRvUiImageDisabled), 0), RGB(93, 93, 93));
  EXPECT_EQ(::GetPixel(nullptr, 0, 0), CLR_INVALID);
  // One 32-bit word for each of the 16 x 16 pixels.
  std::vector<uint32_t> bits(256);
  ASSERT_GT(::GetBitmapBits(bitmap, LONG(bits.size() * 4), bits.data()), 0);
  // Pixel 100 is row 6, column 4, well away from the white corners. Bitmap words keep red in the
  // high colour byte, so red is 0xFF0000 here, though the COLORREF is 0x0000FF.
  EXPECT_EQ(bits[100], 0xFF0000u);  // still red
  ::DeleteObject(bitmap);
  // The low four bits of the style hold the button type; the BS_PUSHBUTTON given to Create has
  // been replaced by owner drawing.
  EXPECT_EQ(button.GetStyle() & 0x0F, DWORD(BS_OWNERDRAW));
}

TEST_F(BitmapButtons, PictureShowsImageCaptionAndTheGrayDisabledLook) {
  CRvUiBitmapButton enabled, disabled;
  ASSERT_TRUE(enabled.Create(u"Слой", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &holder, 201));
  ASSERT_TRUE(disabled.Create(u"Слой", WS_CHILD | WS_VISIBLE, CRect(120, 10, 220, 40), &holder, 202));
  for (CRvUiBitmapButton* b : {&enabled, &disabled}) {
    // A new bitmap is made for each button, so the two do not share one handle.
    b->SetImage(rvui_test::cornerBitmap(16, 16, kRed, kWhite, kWhite, kWhite, kWhite), TRUE);
    // Showing only the image is the default, so it must be switched off before a caption can
    // appear in the picture.
    b->EnableImageOnly(false);
  }
  disabled.EnableWindow(FALSE);
  // The size comes from the rectangle given to Create: 110 - 10 by 40 - 10.
  EXPECT_EQ(rvui_test::writeWindowPicture(enabled, "bitmap-button.png"), std::make_pair(100u, 30u));
  EXPECT_EQ(rvui_test::writeWindowPicture(disabled, "bitmap-button-disabled.png"), std::make_pair(100u, 30u));
  const RvGdiRecording* shown = rvWindowPicture(enabled.m_hWnd);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(rvGdiTexts(*shown), (std::vector<std::u16string>{u"Слой"}));
  bool image = false;
  for (const auto& c : shown->calls) image = image || c.op == RvGdiOp::Image;
  EXPECT_TRUE(image);
  // Disabled: the caption twice, first in the highlight colour one pixel down-right, then in gray.
  const RvGdiRecording* gray = rvWindowPicture(disabled.m_hWnd);
  ASSERT_NE(gray, nullptr);
  // The colours are gathered in drawing order, so the comparison checks the number of text calls
  // and also which one comes first.
  std::vector<COLORREF> textColors;
  for (const auto& c : gray->calls)
    if (c.op == RvGdiOp::Text) textColors.push_back(c.textColor);
  EXPECT_EQ(textColors, (std::vector<COLORREF>{GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_GRAYTEXT)}));
  // Image only (the default): no caption drawn.
  enabled.EnableImageOnly(true);
  // The picture is made again after the mode changes, and the recording is fetched anew instead of
  // using the earlier pointer.
  rvui_test::writeWindowPicture(enabled, "bitmap-button-image-only.png");
  EXPECT_TRUE(rvGdiTexts(*rvWindowPicture(enabled.m_hWnd)).empty());
}

TEST_F(BitmapButtons, AutoLoadSplitsTheCaptionAtTheBar) {
  CRvUiBitmapButton plain;
  ASSERT_TRUE(plain.Create(u"Без картинки", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &holder, 201));
  // Without a bar there is no image part: the call returns FALSE and the caption stays as it was.
  EXPECT_FALSE(plain.AutoLoad());
  CString text;
  plain.GetWindowText(text);
  EXPECT_EQ(text, CString(u"Без картинки"));
  CRvUiBitmapButton loaded;
  ASSERT_TRUE(loaded.Create(u"PICK|Указать", WS_CHILD | WS_VISIBLE, CRect(10, 50, 110, 80), &holder, 202));
  // The part before the bar is taken off, and the rest becomes both the window text and the tool
  // tip.
  EXPECT_TRUE(loaded.AutoLoad());
  loaded.GetWindowText(text);
  EXPECT_EQ(text, CString(u"Указать"));
  EXPECT_EQ(loaded.rvToolTipText(), CString(u"Указать"));
}

// Buttons in a dialog: an auto radio group, walked by the arrow keys past a disabled button.
constexpr UINT kGroupDialog = 4310;
constexpr UINT kFirst = 1101, kSecond = 1102, kThird = 1103, kCheck = 1104, kRepeat = 1105;

// Lays the tested buttons over the controls made from the template and counts the WM_COMMAND
// messages by id, so a test can tell one click from two.
class GroupDialog : public CDialog {
public:
  GroupDialog() : CDialog(kGroupDialog) {}
  CRvUiBitmapButton m_first, m_second, m_third, m_check;
  int m_commands[2000] = {};
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    for (auto [b, id] : {std::pair{&m_first, kFirst}, {&m_second, kSecond}, {&m_third, kThird}, {&m_check, kCheck}})
      b->SubclassDlgItem(id, this);
    // The middle button is disabled so that the arrow keys have something to skip. This needs the
    // window, so it follows the subclassing.
    m_second.EnableWindow(FALSE);
    m_first.SetCheck(BST_CHECKED);
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    UINT id = LOWORD(wParam);
    // The check keeps larger ids from writing past the end of m_commands.
    if (id < 2000) ++m_commands[id];
    // Passing the command on is needed: the base class handles IDOK and ends the dialog.
    return CDialog::OnCommand(wParam, lParam);
  }
};

RvDialogTemplate groupTemplate() {
  // WS_GROUP opens a group that runs to the next control with that style. Один, Два and Три
  // therefore form one group, and the check box starts the next.
  RvDialogTemplate t{kGroupDialog, u"Группа", RECT{0, 0, 200, 100}};
  t.items = {
      {u"Button", u"Один", kFirst, RECT{8, 8, 60, 20}, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
      {u"Button", u"Два", kSecond, RECT{8, 24, 60, 36}, WS_VISIBLE | BS_AUTORADIOBUTTON},
      {u"Button", u"Три", kThird, RECT{8, 40, 60, 52}, WS_VISIBLE | BS_AUTORADIOBUTTON},
      {u"Button", u"Флажок", kCheck, RECT{80, 8, 150, 20}, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX},
      {u"Button", u"OK", IDOK, RECT{80, 78, 130, 92}, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
  };
  return t;
}

// The steps are queued first and played while DoModal runs. The states are copied into locals by
// the queued lambdas, because the button windows no longer exist once DoModal has returned.
TEST(BitmapButtonGroups, ArrowKeysMoveTheCheckSkippingDisabledButtons) {
  rvRegisterDialogTemplate(nullptr, groupTemplate());
  rvUi::clear();
  GroupDialog dialog;
  BOOL afterRight[3] = {}, afterLeft[3] = {};
  bool thirdFocused = false;
  BOOL boxChecked = FALSE;
  rvUi::push(rvUi::focusControl(kFirst));
  rvUi::push(rvUi::pressKey(VK_RIGHT));
  rvUi::push(rvUi::run("after right", [&](CWnd*) {
    afterRight[0] = dialog.m_first.GetCheck();
    afterRight[1] = dialog.m_second.GetCheck();
    afterRight[2] = dialog.m_third.GetCheck();
    thirdFocused = ::GetFocus() == dialog.m_third.m_hWnd;
  }));
  // The way back is made with the Up key; afterLeft takes the states after it.
  rvUi::push(rvUi::pressKey(VK_UP));
  rvUi::push(rvUi::run("after up", [&](CWnd*) {
    afterLeft[0] = dialog.m_first.GetCheck();
    afterLeft[1] = dialog.m_second.GetCheck();
    afterLeft[2] = dialog.m_third.GetCheck();
  }));
  rvUi::push(rvUi::focusControl(kCheck));
  rvUi::push(rvUi::pressKey(VK_SPACE));
  rvUi::push(rvUi::run("box", [&](CWnd*) { boxChecked = dialog.m_check.GetCheck(); }));
  // Ends the modal loop; it must be the last step, after the states have been copied.
  rvUi::push(rvUi::command(IDOK));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(afterRight[0], BST_UNCHECKED);
  EXPECT_EQ(afterRight[1], BST_UNCHECKED);
  EXPECT_EQ(afterRight[2], BST_CHECKED);
  EXPECT_TRUE(thirdFocused);
  EXPECT_EQ(afterLeft[0], BST_CHECKED);
  EXPECT_EQ(afterLeft[2], BST_UNCHECKED);
  // One arrow move sends one command from the button it lands on. The SetCheck in OnInitDialog
  // adds none, or the count for kFirst would be 2.
  EXPECT_EQ(dialog.m_commands[kThird], 1);
  EXPECT_EQ(dialog.m_commands[kFirst], 1);
  EXPECT_EQ(boxChecked, BST_CHECKED);
  EXPECT_EQ(dialog.m_commands[kCheck], 1);
  // The queue is shared, so it is cleared at both ends of the test.
  rvUi::clear();
}

// Counts the commands its buttons send.
class CommandCounter : public rvui_test::Holder {
public:
  int commands = 0;
  BOOL OnCommand(WPARAM, LPARAM) override {
    ++commands;
    return TRUE;
  }
};

TEST(BitmapButtonMouse, AutoRepeatSendsWhileHeldInsideOnly) {
  CommandCounter parent;
  CRvUiBitmapButton button;
  ASSERT_TRUE(button.Create(u"+", WS_CHILD | WS_VISIBLE, CRect(10, 10, 40, 40), &parent, kRepeat));
  button.SetAutorepeatMode(100);
  EXPECT_TRUE(button.IsAutorepeatCommandMode());
  // The clock moves in steps of the period; each step fires the timer once.
  auto hold = [](int steps) {
    // Messages are pumped after each step because pending timer messages merge into one: a single
    // jump of 300 could give one command instead of three.
    for (int i = 0; i < steps; ++i) {
      rvAdvanceTime(100);
      rvPumpMessages();
    }
  };
  // The points are relative to the button, which is 30 by 30: (5, 5) lies inside and (60, 60)
  // outside.
  button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  hold(3);
  // Three periods give exactly three commands, so the press itself sends none.
  EXPECT_EQ(parent.commands, 3);
  button.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 60));  // outside: not pushed
  EXPECT_FALSE(button.IsPressed());
  hold(3);
  EXPECT_EQ(parent.commands, 3);
  button.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 5));  // back inside
  // Coming back with the button still held resumes the repeat without a new press.
  hold(1);
  EXPECT_EQ(parent.commands, 4);
  button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  // The count is taken after the release, so the test does not depend on whether the release sends
  // a command; it checks only that the repeat has stopped.
  int afterUp = parent.commands;
  hold(5);
  EXPECT_EQ(parent.commands, afterUp);
}

TEST(BitmapButtonMouse, PushLockHoldsThePressedLook) {
  rvui_test::Holder parent;
  CRvUiBitmapButton button, other;
  ASSERT_TRUE(button.Create(u"A", WS_CHILD | WS_VISIBLE, CRect(10, 10, 40, 40), &parent, 301));
  ASSERT_TRUE(other.Create(u"B", WS_CHILD | WS_VISIBLE, CRect(50, 10, 80, 40), &parent, 302));
  // The button gets the focus first so that moving it to the other button below is a real loss of
  // focus.
  button.SetFocus();
  button.SetPush(TRUE);
  button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
  other.SetFocus();
  EXPECT_TRUE(button.IsPressed());
  // A release ends the lock even at a point outside the button, where the move before it did not.
  button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, 100));
  EXPECT_FALSE(button.IsPressed());
}

}  // namespace
