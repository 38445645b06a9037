// The caret: one owner at a time, created hidden, shown when every hide is matched, gone with its
// window; an edit control takes it with the focus and gives it up with the focus. Every call is recorded.
#include <gtest/gtest.h>

#include <vector>

#include "windows.h"

namespace {

class WindowCaret : public ::testing::Test {
protected:
  void SetUp() override {
    parent =
        CreateWindowExW(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    other = CreateWindowExW(0, u"Static", u"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, parent, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    rvClearCaretEvents();
  }
  void TearDown() override {
    DestroyWindow(parent);
    rvClearCaretEvents();
  }
  HWND parent = nullptr;
  HWND other = nullptr;
};

TEST_F(WindowCaret, ShowsOnlyWhenEveryHideIsMatchedAndOnlyForItsOwner) {
  EXPECT_FALSE(HideCaret(parent));  // no caret yet
  ASSERT_TRUE(CreateCaret(parent, nullptr, 1, 13));
  EXPECT_EQ(rvCaretOwner(), parent);
  EXPECT_FALSE(rvCaretVisible());  // created hidden
  EXPECT_TRUE(ShowCaret(parent));
  EXPECT_TRUE(rvCaretVisible());
  EXPECT_FALSE(ShowCaret(parent));  // nothing left to show
  EXPECT_FALSE(HideCaret(other));   // not the owner
  EXPECT_TRUE(HideCaret(nullptr));  // null names the owner
  EXPECT_TRUE(HideCaret(parent));
  EXPECT_TRUE(ShowCaret(parent));
  EXPECT_FALSE(rvCaretVisible());
  EXPECT_TRUE(ShowCaret(parent));
  EXPECT_TRUE(rvCaretVisible());
  EXPECT_TRUE(SetCaretPos(4, 5));
  POINT at{};
  EXPECT_TRUE(GetCaretPos(&at));
  EXPECT_EQ(at.x, 4);
  EXPECT_EQ(at.y, 5);
  EXPECT_TRUE(DestroyCaret());
  EXPECT_FALSE(DestroyCaret());
  EXPECT_EQ(rvCaretOwner(), nullptr);
  const std::vector<RvCaretEvent::Kind> kinds = {RvCaretEvent::Hide,    RvCaretEvent::Create, RvCaretEvent::Show,
                                                 RvCaretEvent::Show,    RvCaretEvent::Hide,   RvCaretEvent::Hide,
                                                 RvCaretEvent::Hide,    RvCaretEvent::Show,   RvCaretEvent::Show,
                                                 RvCaretEvent::Destroy, RvCaretEvent::Destroy};
  const std::vector<bool> results = {false, true, true, false, false, true, true, true, true, true, false};
  ASSERT_EQ(rvCaretEvents().size(), kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(rvCaretEvents()[i].kind, kinds[i]) << i;
    EXPECT_EQ(rvCaretEvents()[i].done, results[i]) << i;
  }
  EXPECT_EQ(rvCaretEvents()[4].window, other);
}

TEST_F(WindowCaret, GoesWithItsWindowAndFollowsTheFocusOfAnEdit) {
  ASSERT_TRUE(CreateCaret(other, nullptr, 1, 13));
  DestroyWindow(other);
  EXPECT_EQ(rvCaretOwner(), nullptr);
  HWND edit =
      CreateWindowExW(0, u"Edit", u"текст", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, parent, nullptr, nullptr, nullptr);
  ASSERT_NE(edit, nullptr);
  SetFocus(edit);
  EXPECT_EQ(rvCaretOwner(), edit);
  EXPECT_TRUE(rvCaretVisible());
  EXPECT_TRUE(HideCaret(edit));
  EXPECT_FALSE(rvCaretVisible());
  SetFocus(parent);
  EXPECT_EQ(rvCaretOwner(), nullptr);
}

}  // namespace
