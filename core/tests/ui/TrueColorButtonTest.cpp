// The select button and the true-colour button: index clamps, colour texts, meta colours, the varies
// state, the colour dialog's answer and the message to the owner, and the swatch and name drawn.
#include <gtest/gtest.h>

#include "RvUiColorButton.h"
#include "RvUiTrueColorButton.h"
#include "UiTestSupport.h"
#include "accmnames.h"
#include "rvbsServices.h"
#include "rvedinput.h"

namespace {

class TrueColourOwner : public rvui_test::Holder {
public:
  std::vector<std::pair<WPARAM, LPARAM>> changed;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The notice is recorded and answered here; other messages go on to the base window.
    if (message == RVUI_WM_TRUECOLOR_CHANGED) {
      changed.emplace_back(wParam, lParam);
      return 0;
    }
    return rvui_test::Holder::WindowProc(message, wParam, lParam);
  }
};

// The host's own display name of a colour, for comparing with what the button shows.
CString hostName(AcCmColor color) { return CString(color.colorNameForDisplay()); }

AcCmColor hostIndex(int index) {
  AcCmColor c;
  // The index is narrowed to 16 bits; the tests pass values from 0 to 256.
  c.setColorIndex(Adesk::UInt16(index));
  return c;
}

CString shown(CWnd& w) {
  CString text;
  w.GetWindowText(text);
  return text;
}

class TrueColourButtons : public ::testing::Test {
protected:
  void SetUp() override {
    // Queued answers are shared between tests, so they are cleared before and after each one to
    // keep a leftover from answering another test's dialog.
    rvedClearInput();
    rvcmAddColorBookColor(u"RAL CLASSIC", u"RAL 3020", 204, 6, 5);
    ASSERT_TRUE(button.Create(u"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 130, 34), &owner, 601));
  }
  void TearDown() override {
    rvedClearInput();
    rvcmClearColorBooks();
  }
  // Declared before the button so that it is destroyed after it: the button's parent outlives the
  // button.
  TrueColourOwner owner;
  CRvUiTrueColorButton button;
};

TEST_F(TrueColourButtons, StartsByLayerWithMetaColoursAllowed) {
  EXPECT_EQ(button.GetColorIndex(), 256);
  EXPECT_TRUE(button.IsAllowMetaColor());
  EXPECT_FALSE(button.IsVarValue());
}

TEST_F(TrueColourButtons, IndexesAreClampedAnd257IsByBlock) {
  struct Case {
    int in, kept;
  };
  // Values outside the range fall back to 256, ByLayer, as -5 and 300 show. 257 is the exception
  // and becomes 0, ByBlock.
  const Case cases[] = {{-5, 256}, {257, 0}, {300, 256}, {0, 0}, {3, 3}, {255, 255}, {256, 256}};
  for (const Case& c : cases) {
    button.SetColorIndex(c.in);
    EXPECT_EQ(button.GetColorIndex(), c.kept) << c.in;
    EXPECT_EQ(shown(button), hostName(hostIndex(c.kept))) << c.in;
  }
}

TEST_F(TrueColourButtons, ColourTextsGiveTheirColours) {
  const ACHAR* names[9] = {};
  ASSERT_TRUE(accmGetLocalizedColorNames(names));
  // A new button starts at 256, so another index is set first; otherwise the ByLayer text could do
  // nothing and still pass.
  button.SetColorIndex(5);
  // The localized names come as an array of nine, with ByBlock at index 0 and ByLayer at index 8.
  button.SetColorString(CString(names[8]));
  EXPECT_EQ(button.GetColorIndex(), 256);
  button.SetColorString(CString(names[0]));
  EXPECT_EQ(button.GetColorIndex(), 0);
  button.SetColorString(u"257");
  EXPECT_EQ(button.GetColorIndex(), 0);
  button.SetColorString(u"200,100,50");
  EXPECT_EQ(button.GetTrueColor().getRGBM(), 0xC2C86432u);  // method byte ByColor, then 200, 100, 50
  button.SetColorString(u"RAL CLASSIC|RAL 3020");
  // The book colour resolves to the RGB registered in SetUp: 204, 6, 5 is CC, 06, 05 behind the
  // same method byte.
  EXPECT_EQ(button.GetTrueColor().getRGBM(), 0xC2CC0605u);
  // The text returned is the book and colour name, not the RGB value it resolved to.
  EXPECT_EQ(button.GetColorString(), CString(u"RAL CLASSIC|RAL 3020"));
  // A text that is no colour does not keep the previous one: the button goes to ByLayer.
  button.SetColorString(u"не цвет");
  EXPECT_EQ(button.GetColorIndex(), 256);
  EXPECT_EQ(button.GetColorString(), hostName(hostIndex(256)));
}

TEST_F(TrueColourButtons, VariesStateShowsVarAndKeepsTheColour) {
  button.SetColorIndex(4);
  // The marker is recognised in lower case but shown in capitals. It hides the colour without
  // replacing it, so index 4 can still be read.
  button.SetColorString(u"*var*");
  EXPECT_TRUE(button.IsVarValue());
  EXPECT_EQ(shown(button), CString(u"*VAR*"));
  EXPECT_EQ(button.GetColorString(), CString(u"*VAR*"));
  EXPECT_EQ(button.GetColorIndex(), 4);
  // A colour text leaves the varies state as it is; clearing it shows the colour again.
  button.SetColorString(u"2");
  EXPECT_TRUE(button.IsVarValue());
  EXPECT_EQ(shown(button), CString(u"*VAR*"));
  button.SetVarValue(FALSE);
  // The text "2" was stored while the varies state was on, so clearing the state shows index 2 and
  // not the earlier 4.
  EXPECT_EQ(shown(button), hostName(hostIndex(2)));
  button.SetVarValue(TRUE);
  // Showing the window must not replace the varies marker with the colour's name.
  button.OnShowWindow(TRUE, 0);
  EXPECT_EQ(shown(button), CString(u"*VAR*"));
}

TEST_F(TrueColourButtons, ForbiddingMetaColoursTurnsByLayerAndByBlockIntoIndex1) {
  struct Case {
    const char16_t* text;
    Adesk::UInt32 after;
  };
  // Method byte C3 marks an index colour and C2 an RGB one. 256 and 0 both end as index 1, while
  // index 5 and 10, 20, 30 (0A, 14, 1E) pass through unchanged.
  const Case cases[] = {{u"256", 0xC3000001u}, {u"0", 0xC3000001u}, {u"5", 0xC3000005u}, {u"10,20,30", 0xC20A141Eu}};
  for (const Case& c : cases) {
    // The previous pass left meta colours forbidden, so they are allowed again before the text is
    // set; the change under test happens when they are forbidden.
    button.SetAllowMetaColor(TRUE);
    button.SetColorString(c.text);
    button.SetAllowMetaColor(FALSE);
    EXPECT_FALSE(button.IsAllowMetaColor());
    EXPECT_EQ(button.GetTrueColor().getRGBM(), c.after) << rv::toUtf8(c.text);
  }
}

TEST_F(TrueColourButtons, ClickTakesTheDialogsDifferentColourAndTellsTheOwner) {
  button.SetColorIndex(2);
  button.SetVarValue(TRUE);
  // The answer is queued before the click because the click runs the dialog to its end before
  // returning.
  rvedQueueText(u"3");
  button.SendMessage(BM_CLICK);
  EXPECT_EQ(button.GetColorIndex(), 3);
  // Taking a colour from the dialog also ends the varies state.
  EXPECT_FALSE(button.IsVarValue());
  EXPECT_EQ(shown(button), hostName(hostIndex(3)));
  ASSERT_EQ(owner.changed.size(), 1u);
  // The owner gets the button's address in wParam, which tells it which button changed.
  EXPECT_EQ(owner.changed[0], std::make_pair(reinterpret_cast<WPARAM>(&button), LPARAM(0)));

  // The same colour, a cancelled dialog and a forbidden meta colour change nothing and send nothing.
  rvedQueueText(u"3");
  button.SendMessage(BM_CLICK);
  rvedQueueCancel();
  button.SendMessage(BM_CLICK);
  // Index 3 is no meta colour, so forbidding them leaves it alone and the next answer, 256, is
  // what gets refused.
  button.SetAllowMetaColor(FALSE);
  rvedQueueText(u"256");
  button.SendMessage(BM_CLICK);
  EXPECT_EQ(button.GetColorIndex(), 3);
  EXPECT_EQ(owner.changed.size(), 1u);
}

TEST_F(TrueColourButtons, PicturesShowTheSwatchAndNameEnabledAndDisabled) {
  button.SetColorString(u"200,100,50");
  // The picture has the size of the control: 130 - 10 by 34 - 10.
  EXPECT_EQ(rvui_test::writeWindowPicture(button, "true-colour-button.png"), std::make_pair(120u, 24u));
  const RvGdiRecording* picture = rvWindowPicture(button.m_hWnd);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(rvGdiTexts(*picture), (std::vector<std::u16string>{hostName(button.GetTrueColor()).GetString()}));
  // Client 120 x 24 shrunk by 3: (3, 3, 117, 21), 18 high; swatch (5, 5, 21, 19) framed black, filled one in.
  bool swatch = false, blackFrame = false;
  for (const auto& c : picture->calls) {
    // The fill lies one pixel inside the frame on each side: 5 to 21 across becomes 6 to 20, and 5
    // to 19 down becomes 6 to 18.
    swatch = swatch || (c.op == RvGdiOp::FillRect && c.brushColor == RGB(200, 100, 50) && c.rect.left == 6 &&
                        c.rect.top == 6 && c.rect.right == 20 && c.rect.bottom == 18);
    blackFrame = blackFrame ||
                 (c.op == RvGdiOp::FrameRect && c.brushColor == RGB(0, 0, 0) && c.rect.left == 5 && c.rect.right == 21);
  }
  EXPECT_TRUE(swatch);
  EXPECT_TRUE(blackFrame);

  // An index colour has to be turned into RGB for the swatch; index 1 is pure red.
  button.SetColorIndex(1);
  rvui_test::writeWindowPicture(button, "true-colour-button-index.png");
  bool red = false;
  for (const auto& c : rvWindowPicture(button.m_hWnd)->calls)
    red = red || (c.op == RvGdiOp::FillRect && c.brushColor == RGB(255, 0, 0));
  EXPECT_TRUE(red);

  button.EnableWindow(FALSE);
  rvui_test::writeWindowPicture(button, "true-colour-button-disabled.png");
  // A disabled button must lose the red fill as well as get the grey frame, so both are checked
  // over the whole recording.
  bool anyRed = false, grayFrame = false;
  COLORREF textColour = 0;
  for (const auto& c : rvWindowPicture(button.m_hWnd)->calls) {
    anyRed = anyRed || (c.op == RvGdiOp::FillRect && c.brushColor == RGB(255, 0, 0));
    grayFrame = grayFrame || (c.op == RvGdiOp::FrameRect && c.brushColor == RGB(128, 128, 128));
    // Keeps the colour of the last text drawn, which is compared with the system's grey text
    // colour.
    if (c.op == RvGdiOp::Text) textColour = c.textColor;
  }
  EXPECT_FALSE(anyRed);
  EXPECT_TRUE(grayFrame);
  EXPECT_EQ(textColour, GetSysColor(COLOR_GRAYTEXT));
}

TEST(SelectButtons, AutoLoadShowsTheSelectPictureAndTakesTheCaptionAsToolTip) {
  // AutoLoad finds its picture by this number, so the bitmap must be registered before the call.
  // Its 16 x 16 size is what rvImageSize reports below.
  rvRegisterBitmap(rvbsGetInstance(), 5006, 16, 16, RGB(0, 0, 128));
  rvui_test::Holder holder;
  CRvUiSelectButton select;
  ASSERT_TRUE(select.Create(u"Выбрать", WS_CHILD | WS_VISIBLE, CRect(10, 10, 34, 34), &holder, 602));
  EXPECT_TRUE(select.AutoLoad());
  EXPECT_EQ(select.rvImageSize(), CSize(16, 16));
  // The caption is copied to the tool tip and not moved there: the window text is still the same
  // afterwards.
  EXPECT_EQ(select.rvToolTipText(), CString(u"Выбрать"));
  EXPECT_EQ(shown(select), CString(u"Выбрать"));
  EXPECT_TRUE(select.IsKindOf(RUNTIME_CLASS(CRvUiBitmapButton)));
  rvui_test::writeWindowPicture(select, "select-button.png");
}

}  // namespace
