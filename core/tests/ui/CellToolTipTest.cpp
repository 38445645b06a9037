// The cell tool tip: shown only for texts that do not fit, over the cell, holding the mouse until the
// mouse leaves it; keys and clicks go on to the window underneath.
#include <gtest/gtest.h>

#include <vector>

#include "RvUiToolTipCtrl.h"
#include "UiTestSupport.h"

namespace celltip_test {

// The window whose cells the tip covers: records the input handed on to it.
class TipOwner : public CWnd {
public:
  TipOwner() { CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, CRect(100, 50, 400, 250), nullptr, 0); }
  std::vector<CPoint> moves;
  std::vector<CPoint> clicks;
  std::vector<UINT> keys;

protected:
  afx_msg void OnMouseMove(UINT, CPoint point) { moves.push_back(point); }
  afx_msg void OnLButtonDown(UINT, CPoint point) { clicks.push_back(point); }
  afx_msg void OnKeyDown(UINT key, UINT, UINT) { keys.push_back(key); }
  afx_msg LRESULT OnNcHitTest(CPoint) { return HTCLIENT; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TipOwner, CWnd)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_NCHITTEST()
END_MESSAGE_MAP()

class CellTips : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(tip.Create(&owner));
    owner.SetFocus();
  }
  int textWidth(const CString& text) {
    CClientDC dc(&tip);
    return dc.GetTextExtent(text).cx;
  }
  TipOwner owner;
  CRvUiToolTipCtrl tip;
};

TEST_F(CellTips, TheWindowIsAHiddenTopMostToolPopup) {
  EXPECT_FALSE(tip.IsWindowVisible());
  EXPECT_EQ(tip.GetStyle() & (WS_POPUP | WS_BORDER), DWORD(WS_POPUP | WS_BORDER));
  EXPECT_EQ(tip.GetExStyle() & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST), DWORD(WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
  WNDCLASSW wc{};
  EXPECT_TRUE(GetClassInfoW(AfxGetInstanceHandle(), u"RvUiToolTipCtrl", &wc));
}

TEST_F(CellTips, AFittingTextShowsNothing) {
  EXPECT_FALSE(tip.Show(CRect(10, 10, 200, 27), u"Ось", nullptr));
  EXPECT_FALSE(tip.IsWindowVisible());
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_FALSE(tip.Show(CRect(10, 10, 10, 27), u"Ось", nullptr));  // an empty cell
}

TEST_F(CellTips, ALongTextShowsOverTheCellAndHoldsTheMouse) {
  const CString text(u"Очень длинное имя слоя");
  const int width = textWidth(text);
  ASSERT_GT(width + 4, 50);
  ASSERT_TRUE(tip.Show(CRect(10, 20, 60, 37), text, nullptr));
  EXPECT_TRUE(tip.IsWindowVisible());
  CRect placed;
  tip.GetWindowRect(&placed);
  EXPECT_EQ(placed, CRect(110, 70, 110 + width + 4, 87));  // the owner's client starts at (100, 50)
  EXPECT_EQ(::GetCapture(), tip.m_hWnd);
  EXPECT_EQ(tip.rvShownText(), text);
  EXPECT_FALSE(tip.Show(CRect(10, 40, 60, 57), text, nullptr));  // already up
  tip.Hide();
  EXPECT_FALSE(tip.IsWindowVisible());
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(CellTips, NothingShowsWithoutAFocusWindow) {
  ::SetFocus(nullptr);
  EXPECT_FALSE(tip.Show(CRect(10, 20, 60, 37), u"Очень длинное имя слоя", nullptr));
}

TEST_F(CellTips, MovingOffTheTipHidesItAndPassesTheMoveOn) {
  ASSERT_TRUE(tip.Show(CRect(10, 20, 60, 37), u"Очень длинное имя слоя", nullptr));
  tip.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));  // inside: nothing happens
  EXPECT_TRUE(tip.IsWindowVisible());
  tip.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 40));  // below the cell
  EXPECT_FALSE(tip.IsWindowVisible());
  AfxPumpMessages();
  // The tip's client starts inside its one-pixel border at the screen's (111, 71): its (5, 40) is the
  // screen's (116, 111), the owner's (16, 61).
  EXPECT_EQ(owner.moves, std::vector<CPoint>{CPoint(16, 61)});
}

TEST_F(CellTips, KeysAndClicksGoToTheWindowUnderneath) {
  ASSERT_TRUE(tip.Show(CRect(10, 20, 60, 37), u"Очень длинное имя слоя", nullptr));
  ::PostMessageW(tip.m_hWnd, WM_KEYDOWN, VK_DOWN, 0);
  AfxPumpMessages();
  EXPECT_FALSE(tip.IsWindowVisible());
  EXPECT_EQ(owner.keys, std::vector<UINT>{VK_DOWN});
  ASSERT_TRUE(tip.Show(CRect(10, 20, 60, 37), u"Очень длинное имя слоя", nullptr));
  ::PostMessageW(tip.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
  AfxPumpMessages();
  EXPECT_FALSE(tip.IsWindowVisible());
  EXPECT_EQ(owner.clicks, std::vector<CPoint>{CPoint(14, 25)});
}

}  // namespace celltip_test
