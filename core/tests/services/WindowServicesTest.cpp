// The core module's window services: frames following the counted modal state, the product message
// box, combo box drop-down width, palette sets on the host's frame, the drawing view redraw and the
// product icon.
#include <gtest/gtest.h>

#include "aced.h"
#include "afxwin_rv.h"
#include "rvbsServices.h"
#include "rvmessagebox.h"

namespace {

// Two registered frames, unregistered again at the end of each test.
class FrameModalState : public ::testing::Test {
protected:
  // The frames are registered at count 0, so the first begin of a test is the one that reaches
  // them.
  void SetUp() override {
    ASSERT_EQ(rvbsModalStateCount(), 0);
    rvbsRegisterFrameWnd(&first);
    rvbsRegisterFrameWnd(&second);
  }
  // A test stopped by a failed assertion may leave states open. They are ended while the frames
  // are still listed, and the frames are taken off the list before the members are destroyed,
  // because registration is by address.
  void TearDown() override {
    while (rvbsModalStateCount() > 0) rvbsEndModalState();
    rvbsUnregisterFrameWnd(&first);
    rvbsUnregisterFrameWnd(&second);
    rvMessageBoxes::reset();
  }
  CFrameWnd first, second;
};

TEST_F(FrameModalState, NestedStatesDisableEachFrameOnceAndEnableAtTheLastEnd) {
  rvbsBeginModalState();
  rvbsBeginModalState();
  for (CFrameWnd* frame : {&first, &second}) {
    // The count is 2 here, yet each frame has seen one begin: only the step from 0 to 1 reaches
    // the frames.
    EXPECT_EQ(frame->rvModalBegins(), 1);
    EXPECT_EQ(frame->rvModalDepth(), 1);
    EXPECT_FALSE(frame->IsWindowEnabled());
  }
  // From 2 to 1: the outer state is still open, so the frames stay disabled until the next end.
  rvbsEndModalState();
  EXPECT_FALSE(first.IsWindowEnabled());
  EXPECT_FALSE(second.IsWindowEnabled());
  rvbsEndModalState();
  for (CFrameWnd* frame : {&first, &second}) {
    EXPECT_EQ(frame->rvModalDepth(), 0);
    EXPECT_TRUE(frame->IsWindowEnabled());
  }
}

TEST_F(FrameModalState, AFrameRegisteredTwiceIsListedOnce) {
  rvbsRegisterFrameWnd(&first);
  // A null frame is ignored on registering, and further down on unregistering too.
  rvbsRegisterFrameWnd(nullptr);
  rvbsBeginModalState();
  // The depth would be 2 if the second registration had added another entry.
  EXPECT_EQ(first.rvModalDepth(), 1);
  rvbsEndModalState();
  // One unregistration takes it off the list.
  rvbsUnregisterFrameWnd(&first);
  rvbsUnregisterFrameWnd(nullptr);
  rvbsBeginModalState();
  // Had the frame been listed twice, the single removal would have left one entry and this depth
  // would be 1.
  EXPECT_EQ(first.rvModalDepth(), 0);
  EXPECT_TRUE(first.IsWindowEnabled());
  EXPECT_EQ(second.rvModalDepth(), 1);
  rvbsEndModalState();
}

TEST_F(FrameModalState, AnEndWithoutABeginDisablesNothingLater) {
  // If this end took the count to -1, the begin below would only bring it back to 0 and the frames
  // would stay enabled.
  rvbsEndModalState();
  EXPECT_TRUE(first.IsWindowEnabled());
  rvbsBeginModalState();
  EXPECT_FALSE(first.IsWindowEnabled());
  rvbsEndModalState();
  EXPECT_TRUE(first.IsWindowEnabled());
}

TEST_F(FrameModalState, MessageBoxIsShownInsideTheModalStateOwnedByTheActiveWindow) {
  CWnd owner;
  // The message box call takes no owner; it finds the active window by itself, and the record
  // below is checked against this one.
  owner.SetActiveWindow();
  rvMessageBoxes::reset();
  // The answer is queued before the call, so the box returns it without waiting for a user.
  rvMessageBoxes::pushAnswer(IDNO);
  EXPECT_EQ(rvbsMessageBox(u"Удалить?", MB_YESNO | MB_ICONWARNING), IDNO);
  auto records = rvMessageBoxes::records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].owner, owner.GetSafeHwnd());
  EXPECT_EQ(records[0].text, u"Удалить?");
  EXPECT_EQ(records[0].caption, u"Vestrel");
  EXPECT_EQ(records[0].type, UINT(MB_YESNO | MB_ICONWARNING));
  // The frames went through one modal state around the box and are enabled again.
  EXPECT_EQ(rvbsModalStateCount(), 0);
  for (CFrameWnd* frame : {&first, &second}) {
    // The frames are enabled before and after the box, so this counter is the trace that they were
    // disabled in between.
    EXPECT_EQ(frame->rvModalBegins(), 1);
    EXPECT_EQ(frame->rvModalDepth(), 0);
    EXPECT_TRUE(frame->IsWindowEnabled());
  }
}

TEST_F(FrameModalState, MessageBoxInsideAnOpenStateLeavesTheFramesDisabled) {
  rvbsBeginModalState();
  rvMessageBoxes::reset();
  rvMessageBoxes::pushAnswer(IDOK);
  EXPECT_EQ(rvbsMessageBox(u"Готово", MB_ICONWARNING), IDOK);
  EXPECT_EQ(rvbsModalStateCount(), 1);
  // The box takes the count from 1 to 2 and back, never through 0, so the frames see no second
  // begin and are not enabled too early.
  EXPECT_EQ(first.rvModalBegins(), 1);
  EXPECT_FALSE(first.IsWindowEnabled());
  rvbsEndModalState();
  EXPECT_TRUE(first.IsWindowEnabled());
}

TEST(WindowServices, DroppedWidthIsTheWidestItemWithEdgesAndScrollBar) {
  // Items of 3, 10 and 0 characters: the widest is 10 cells plus one average character.
  CComboBox combo;
  combo.AddString(u"abc");
  combo.AddString(u"Полилиния1");
  combo.AddString(u"");
  rvbsSetMaxDroppedWidth(&combo);
  const int cell = CWnd::rvCharWidth;
  // 10 characters plus 1 average character make 11 cells; 2 * 2 is for the two edges and 17 for
  // the scroll bar.
  EXPECT_EQ(combo.GetDroppedWidth(), 11 * cell + 2 * 2 + 17);

  CComboBox empty;
  rvbsSetMaxDroppedWidth(&empty);
  // With no items there is no text width and no extra average character either, just the edges and
  // the scroll bar.
  EXPECT_EQ(empty.GetDroppedWidth(), 2 * 2 + 17);
  // A null combo box is ignored.
  rvbsSetMaxDroppedWidth(nullptr);
}

TEST(WindowServices, DroppedWidthOfAnExtendedComboCountsItsImage) {
  CComboBoxEx combo;
  combo.AddString(u"ab");
  // With no images, the width of 16 must not be counted: the result is (2 + 1) cells plus 21,
  // which is the 4 for the edges and the 17 for the scroll bar.
  combo.rvSetImages(0, 16);
  rvbsSetMaxDroppedWidth(&combo);
  EXPECT_EQ(combo.GetDroppedWidth(), 3 * CWnd::rvCharWidth + 21);
  combo.rvSetImages(2, 16);
  // The width is worked out anew on each call. With images present the same text gets 16 more, and
  // nothing is added to the earlier result.
  rvbsSetMaxDroppedWidth(&combo);
  EXPECT_EQ(combo.GetDroppedWidth(), 3 * CWnd::rvCharWidth + 21 + 16);
}

TEST(WindowServices, PaletteSetsAreShownAndFloatedOnTheHostFrame) {
  CControlBar bar;
  rvbsShowPaletteSet(&bar, TRUE, FALSE);
  EXPECT_TRUE(bar.IsVisible());
  EXPECT_FALSE(bar.rvDelayed());
  rvbsShowPaletteSet(&bar, FALSE, TRUE);
  EXPECT_FALSE(bar.IsVisible());
  EXPECT_TRUE(bar.rvDelayed());
  // The negative coordinate has to arrive unchanged, as a point may lie above the origin of the
  // screen.
  rvbsFloatPaletteSet(&bar, CPoint(120, -40), 0x1000);
  EXPECT_TRUE(bar.IsFloating());
  EXPECT_EQ(bar.rvFloatPoint(), CPoint(120, -40));
  EXPECT_EQ(bar.rvFloatStyle(), DWORD(0x1000));
  // Both calls accept a null palette set and do nothing.
  rvbsShowPaletteSet(nullptr, TRUE, FALSE);
  rvbsFloatPaletteSet(nullptr, CPoint(), 0);
}

TEST(WindowServices, DrawingViewIsRedrawnAtOnce) {
  CView* view = acedGetAcadDwgView();
  ASSERT_NE(view, nullptr);
  // The view belongs to the host and outlives this test, so the count is compared with its earlier
  // value and not with a fixed number.
  int before = view->rvRedrawCount();
  EXPECT_TRUE(rvbsRedrawDwgWindow());
  EXPECT_EQ(view->rvRedrawCount(), before + 1);
  // RDW_UPDATENOW makes the window repaint before the call returns; the other two flags alone
  // would leave the painting to a later message.
  EXPECT_EQ(view->rvLastRedrawFlags(), UINT(RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW));
}

TEST(WindowServices, ProductIconIsResource3000OfTheCoreModule) {
  HICON icon = rvbsGetProductIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(rvbsGetProductIcon(), icon);
  HINSTANCE module = nullptr;
  UINT id = 0;
  // Traces the handle back to the module and the resource id it was loaded from, which the handle
  // itself does not show.
  ASSERT_TRUE(rvIconResource(icon, module, id));
  EXPECT_EQ(module, rvbsGetInstance());
  EXPECT_EQ(id, 3000u);
}

}  // namespace
