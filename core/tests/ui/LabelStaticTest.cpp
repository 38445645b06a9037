// The label static: only web and mail links are opened on click, the parent notification, the gradient,
// flashing text and its picture.
#include <gtest/gtest.h>

#include "RvUiStatic.h"
#include "UiTestSupport.h"
#include "shellapi.h"

namespace {

// Serves as the label's parent and keeps the codes of the notifications it receives, in order of
// arrival.
class NotifyCounter : public rvui_test::Holder {
public:
  std::vector<UINT> codes;
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    // Notification structures begin with an NMHDR, so the cast holds whichever kind is sent.
    codes.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
    *result = 0;
    return TRUE;
  }
};

class LabelStatic : public ::testing::Test {
protected:
  void SetUp() override {
    // The recorded shell calls are global and would otherwise carry over from the previous test.
    rvClearShellCalls();
    ASSERT_TRUE(label.Create(u"Сайт", WS_CHILD | WS_VISIBLE, CRect(10, 10, 170, 40), &parent, 601));
  }
  // Declared before the label, so it is destroyed after it and the child does not outlive its
  // parent.
  NotifyCounter parent;
  CRvUiStatic label;
};

TEST_F(LabelStatic, OnlyWebAndMailLinksAreOpenedThroughTheShell) {
  struct Case {
    const char16_t* link;
    bool opened;
  };
  const Case cases[] = {
      {u"http://example.org/help", true},
      {u"HTTPS://example.org", true},
      {u"mailto:support@example.org", true},
      {u"calc.exe", false},
      {u"C:\\Windows\\System32\\cmd.exe", false},
      {u"file:///etc/passwd", false},
      {u"javascript:alert(1)", false},
      {u"\\\\server\\share\\run.bat", false},
      {u"http://", false},
      {u"http://example.org\n/bin/sh", false},
      {u"", false},
  };
  for (const Case& c : cases) {
    rvClearShellCalls();
    // One label serves all cases, so a refused link must also displace the one before it:
    // "calc.exe" follows a working mail link and a click must open neither.
    label.SetHyperlink(c.link);
    label.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ASSERT_EQ(rvShellCalls().size(), c.opened ? 1u : 0u) << CString(c.link).ToUtf8();
    // A refused link leaves no record to look at.
    if (!c.opened) continue;
    EXPECT_EQ(rvShellCalls()[0].verb, u"open");
    EXPECT_EQ(rvShellCalls()[0].file, std::u16string(c.link));
    EXPECT_EQ(rvShellCalls()[0].showCmd, SW_SHOWNORMAL);
  }
}

TEST_F(LabelStatic, NotifyingTheParentOpensNothing) {
  label.SetHyperlink(u"http://example.org");
  // With notification on, the click goes to the parent as code 0x8200 instead of opening the link,
  // although the link is a valid web address. SS_NOTIFY lets a static control receive clicks, and
  // the style follows the SetLink calls.
  label.SetLink(TRUE, TRUE);
  EXPECT_NE(label.GetStyle() & SS_NOTIFY, 0u);
  label.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(parent.codes, (std::vector<UINT>{0x8200u}));
  EXPECT_TRUE(rvShellCalls().empty());
  label.SetLink(FALSE, FALSE);
  EXPECT_EQ(label.GetStyle() & SS_NOTIFY, 0u);
}

TEST_F(LabelStatic, AGradientOverFortyPixelsHasFortyBands) {
  CRvUiStatic narrow;
  // 50 - 10 gives a width of 40 pixels, hence one band for each pixel column.
  ASSERT_TRUE(narrow.Create(u"", WS_CHILD | WS_VISIBLE, CRect(10, 50, 50, 70), &parent, 602));
  narrow.SetBkColor(RGB(0, 0, 0), RGB(200, 100, 40), CRvUiStatic::Gradient);
  rvui_test::writeWindowPicture(narrow, "label-gradient.png");
  const RvGdiRecording* picture = rvWindowPicture(narrow.m_hWnd);
  ASSERT_NE(picture, nullptr);
  // The label paints into a memory bitmap and copies it.
  std::vector<COLORREF> bands;
  for (const auto& c : picture->calls) {
    if (c.op != RvGdiOp::Blt || !c.source) continue;
    for (const auto& s : c.source->calls)
      if (s.op == RvGdiOp::Rectangle) bands.push_back(s.brushColor);
  }
  // Fatal, because the checks below index into the list.
  ASSERT_EQ(bands.size(), 40u);
  EXPECT_EQ(bands.front(), RGB(0, 0, 0));
  // Steps of (to - from) x 256 / 40 in 1/256 units: band 20 is halfway.
  EXPECT_EQ(bands[20], RGB(100, 50, 20));
}

TEST_F(LabelStatic, FlashingTextHidesItEveryOtherPeriod) {
  label.SetBkColor(RGB(255, 255, 200));
  label.SetTextColor(RGB(0, 0, 160));
  label.FlashText(TRUE);
  // Forces a repaint and returns the colour of the first text drawn into the memory bitmap, or
  // CLR_INVALID when no text was drawn.
  auto textColour = [&] {
    label.Invalidate();
    label.UpdateWindow();
    const RvGdiRecording* picture = rvWindowPicture(label.m_hWnd);
    for (const auto& c : picture->calls)
      if (c.op == RvGdiOp::Blt && c.source)
        for (const auto& s : c.source->calls)
          if (s.op == RvGdiOp::Text) return s.textColor;
    return CLR_INVALID;
  };
  EXPECT_EQ(textColour(), RGB(255, 255, 200));  // hidden in the background colour
  // Moves the test clock by one flash period; the pump then delivers the timer message that
  // switches the phase. Without the pump the label would keep its old phase.
  rvAdvanceTime(500);
  rvPumpMessages();
  EXPECT_TRUE(label.rvFlashOn());
  EXPECT_EQ(textColour(), RGB(0, 0, 160));
  rvAdvanceTime(500);
  rvPumpMessages();
  EXPECT_EQ(textColour(), RGB(255, 255, 200));
  // Flashing is stopped in a hidden phase on purpose: the text must come back in its own colour
  // and not stay invisible.
  label.FlashText(FALSE);
  EXPECT_EQ(textColour(), RGB(0, 0, 160));
}

TEST_F(LabelStatic, PictureOfABoldRaisedLabel) {
  // The setters can be chained because each returns the label.
  label.SetBkColor(RGB(230, 240, 255))
      .SetTextColor(RGB(0, 0, 128))
      .SetFontBold(TRUE)
      .SetFont3D(TRUE, CRvUiStatic::Raised);
  EXPECT_EQ(label.rvLogFont().lfWeight, FW_BOLD);
  // The size follows from the label's rectangle: 170 - 10 by 40 - 10.
  EXPECT_EQ(rvui_test::writeWindowPicture(label, "label-static.png"), std::make_pair(160u, 30u));
  const RvGdiRecording* picture = rvWindowPicture(label.m_hWnd);
  std::vector<RECT> textRects;
  for (const auto& c : picture->calls)
    if (c.op == RvGdiOp::Blt && c.source)
      for (const auto& s : c.source->calls)
        if (s.op == RvGdiOp::Text) textRects.push_back(s.rect);
  ASSERT_EQ(textRects.size(), 2u);  // the text, then its highlight copy one pixel up and left
  EXPECT_EQ(textRects[1].left, textRects[0].left - 1);
  EXPECT_EQ(textRects[1].top, textRects[0].top - 1);
}

}  // namespace
