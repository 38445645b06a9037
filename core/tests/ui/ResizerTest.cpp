// The control resizer: anchoring to the edges and the centre, from the captured layout, without drift.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CtrlResize.h"
#include "UiTestSupport.h"

namespace {

// Builds real child controls in a holder window, registers them with the resizer by id and anchor
// flags, and compares their rectangles in the holder's client coordinates after each change of
// size. The order is fixed: create the controls, set the parent, add the anchors, let FixControls
// capture the layout, and only then resize.
constexpr int kFixed = 101, kMoved = 102, kStretched = 103, kCentred = 104, kDown = 105, kTall = 106;

// The holder is declared first, so it is destroyed last and outlives its child controls and the
// resizer that was given its address.
class Resizer : public ::testing::Test {
protected:
  Resizer() : holder(300, 200) {}
  // Each control sits behind a unique_ptr, so the returned reference stays valid when the vector
  // grows.
  CStatic& add(int id, const CRect& r) {
    controls.push_back(std::make_unique<CStatic>());
    controls.back()->Create(u"", WS_CHILD | WS_VISIBLE, r, &holder, UINT(id));
    return *controls.back();
  }
  // GetWindowRect answers in screen coordinates; converting them makes the result comparable with
  // the rectangle given to add.
  CRect rectOf(int id) {
    CRect r;
    ::GetWindowRect(::GetDlgItem(holder.m_hWnd, id), &r);
    holder.ScreenToClient(&r);
    return r;
  }
  void resize(int w, int h) {
    holder.SetWindowPos(nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER);
    // Called by hand once the window has its new size, because the resizer works from the parent's
    // current size.
    resizer.OnSize();
  }
  rvui_test::Holder holder;
  std::vector<std::unique_ptr<CStatic>> controls;
  CCtrlResize resizer;
};

TEST_F(Resizer, NothingHappensWithoutAParent) {
  CRect empty;
  // Without a parent AddControl still returns 0, while FixControls answers 1 instead of the 0 it
  // gives on success.
  EXPECT_EQ(resizer.AddControl(kFixed, RESIZE_MOVE_RIGHT, empty), 0);
  EXPECT_EQ(resizer.FixControls(), 1);
  resizer.OnSize();  // no parent: nothing to do, nothing to crash
}

TEST_F(Resizer, ControlsFollowTheirAnchorsAndComeBackExactly) {
  add(kFixed, CRect(10, 10, 60, 30));
  add(kMoved, CRect(200, 10, 280, 30));
  add(kStretched, CRect(10, 40, 280, 60));
  add(kDown, CRect(10, 150, 100, 180));
  add(kTall, CRect(120, 70, 180, 180));
  resizer.SetParentWnd(&holder);
  CRect empty;
  resizer.AddControl(kFixed, 0, empty);
  resizer.AddControl(kMoved, RESIZE_MOVE_RIGHT, empty);
  // Keeping the left edge as well makes the control stretch: 10..280 becomes 10..320 at width 340.
  // With RESIZE_MOVE_RIGHT alone both edges move and the width stays 80.
  resizer.AddControl(kStretched, RESIZE_KEEP_LEFT | RESIZE_MOVE_RIGHT, empty);
  resizer.AddControl(kDown, RESIZE_KEEP_LEFT | RESIZE_MOVE_BOTTOM, empty);
  resizer.AddControl(kTall, RESIZE_KEEP_LEFT | RESIZE_KEEP_TOP | RESIZE_MOVE_BOTTOM, empty);
  resizer.AddControl(999, RESIZE_MOVE_RIGHT, empty);  // no such child: skipped
  // The id without a child does not turn the result into a failure.
  ASSERT_EQ(resizer.FixControls(), 0);

  resize(340, 230);
  EXPECT_EQ(rectOf(kFixed), CRect(10, 10, 60, 30));
  EXPECT_EQ(rectOf(kMoved), CRect(240, 10, 320, 30));
  EXPECT_EQ(rectOf(kStretched), CRect(10, 40, 320, 60));
  EXPECT_EQ(rectOf(kDown), CRect(10, 180, 100, 210));
  EXPECT_EQ(rectOf(kTall), CRect(120, 70, 180, 210));
  // Many odd sizes, then back: every size is computed from the captured layout, so nothing drifts.
  for (int i = 0; i < 50; ++i) resize(301 + 7 * i, 201 + 3 * i);
  resize(300, 200);
  EXPECT_EQ(rectOf(kFixed), CRect(10, 10, 60, 30));
  EXPECT_EQ(rectOf(kMoved), CRect(200, 10, 280, 30));
  EXPECT_EQ(rectOf(kStretched), CRect(10, 40, 280, 60));
  EXPECT_EQ(rectOf(kDown), CRect(10, 150, 100, 180));
  EXPECT_EQ(rectOf(kTall), CRect(120, 70, 180, 180));
}

TEST_F(Resizer, CentreAnchorsUseTheTruncatedHalves) {
  // Set before FixControls, so 301 becomes the reference width.
  holder.SetWindowPos(nullptr, 0, 0, 301, 200, SWP_NOMOVE | SWP_NOZORDER);
  add(kCentred, CRect(120, 10, 180, 30));
  resizer.SetParentWnd(&holder);
  CRect empty;
  resizer.AddControl(kCentred, RESIZE_CENTER_LEFT | RESIZE_CENTER_RIGHT, empty);
  ASSERT_EQ(resizer.FixControls(), 0);
  // Reference width 301: half 150; width 401: centre 200, so the control moves 50 to the right.
  resize(401, 200);
  EXPECT_EQ(rectOf(kCentred), CRect(170, 10, 230, 30));
}

TEST_F(Resizer, ShrinkingBelowTheReferenceGivesTheComputedSizes) {
  add(kStretched, CRect(10, 40, 100, 60));
  resizer.SetParentWnd(&holder);
  CRect empty;
  resizer.AddControl(kStretched, RESIZE_KEEP_LEFT | RESIZE_MOVE_RIGHT, empty);
  resizer.FixControls();
  resize(150, 200);  // right edge 100 - 150 = -50: a negative width, passed on as computed
  CRect r;
  ::GetWindowRect(::GetDlgItem(holder.m_hWnd, kStretched), &r);
  // The left edge stays at 10, so the computed width is -60; the check also accepts a window
  // system that clamps it to 0.
  EXPECT_LE(r.Width(), 0);
}

}  // namespace
