// The progress of a long operation: steps chosen by the range, positions between steps ignored, the
// caller's window disabled while the operation is up, cancel and completion.
#include <gtest/gtest.h>

#include "RvBsProgress.h"
#include "afxwin.h"
#include "rvbsServices.h"

namespace {

// Gives the tests a real window as the caller's, so that its enabled state and the focus can be
// asked from the system. The progress objects are locals of the test bodies and are gone before
// TearDown destroys the window.
class ProgressOverWindow : public ::testing::Test {
protected:
  void SetUp() override {
    window = CreateWindowExW(0, u"#32770", u"Окно", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override { DestroyWindow(window); }
  // Wraps the raw handle. The parent check after a second Init compares pointers and relies on the
  // same handle giving the same object.
  CWnd* parent() { return CWnd::FromHandle(window); }
  HWND window = nullptr;
};

// The width of the range decides, not its upper end: -250000..250000 is 500000 wide and gets
// 10000, just like 0..500000, while one less gives 1000. An empty range such as 5..5 still gets a
// step of 1.
TEST(RvBsProgress, RangeChoosesTheStep) {
  const struct {
    int lower, upper, step;
  } cases[] = {{0, 499999, 1000}, {0, 500000, 10000}, {-250000, 250000, 10000}, {5, 5, 1}};
  for (const auto& c : cases) {
    RvBsProgress progress;
    progress.Init(0, nullptr, u"", u"");
    progress.StartOperation(c.lower, c.upper);
    EXPECT_EQ(progress.rvStep(), c.step) << c.lower << ".." << c.upper;
  }
}

TEST(RvBsProgress, OnlyMultiplesOfTheStepMove) {
  RvBsProgress progress;
  progress.Init(0, nullptr, u"Заголовок", u"Текст");
  progress.StartOperation(0, 10000);
  // The step for 0..10000 is 1000. 1500 is no multiple of it and is dropped without rounding; 2000
  // is taken.
  progress.SetOperationProgress(1500);
  EXPECT_EQ(progress.rvPosition(), 0);
  progress.SetOperationProgress(2000);
  EXPECT_EQ(progress.rvPosition(), 2000);
  progress.CompleteOperation();
  // Completion moves the position to the upper end, though the last one reported was 2000. A text
  // set afterwards is ignored.
  EXPECT_EQ(progress.rvPosition(), 10000);
  EXPECT_FALSE(progress.rvIsActive());
  progress.SetOperationText(u"после");
  EXPECT_EQ(progress.rvText(), CString(u"Текст"));
}

TEST_F(ProgressOverWindow, ParentDisabledWhileUpAndEnabledAfter) {
  RvBsProgress progress;
  progress.Init(0, parent(), u"Заголовок", u"Текст");
  EXPECT_FALSE(IsWindowEnabled(window));
  progress.Init(0, nullptr, u"Другой", u"");  // a second start while up is ignored
  EXPECT_EQ(progress.GetParent(), parent());
  EXPECT_EQ(progress.rvTitle(), CString(u"Заголовок"));
  EnableWindow(window, TRUE);  // as a modal dialog does when it ends
  // Disables the caller's window again, as the operation is still up.
  progress.AfterModalDialog();
  EXPECT_FALSE(IsWindowEnabled(window));
  progress.CompleteOperation();
  EXPECT_TRUE(IsWindowEnabled(window));
  // Completion also gives the focus back to the caller's window.
  EXPECT_EQ(GetFocus(), window);
}

// The cancel flag outlives the operation, so the caller can still ask for it after the window is
// enabled again. StartOperation alone does not clear it; Init has to bring the operation up first.
TEST_F(ProgressOverWindow, CancelStaysUntilANewStart) {
  RvBsProgress progress;
  progress.Init(0, parent(), u"", u"");
  progress.StartOperation(0, 10);
  progress.CancelOperation();
  EXPECT_EQ(progress.IsCanceled(), 1);
  EXPECT_TRUE(IsWindowEnabled(window));
  progress.StartOperation(0, 10);  // no longer up: the cancel stays
  EXPECT_EQ(progress.IsCanceled(), 1);
  progress.Init(0, parent(), u"", u"");
  progress.StartOperation(0, 10);
  EXPECT_EQ(progress.IsCanceled(), 0);
}

// The inner scope runs the destructor without a complete or cancel before it. If the destructor
// did not enable the parent, the caller's window would stay dead to input.
TEST_F(ProgressOverWindow, DestroyedWhileUpEnablesTheParent) {
  {
    RvBsProgress progress;
    progress.Init(0, parent(), u"", u"");
    EXPECT_FALSE(IsWindowEnabled(window));
  }
  EXPECT_TRUE(IsWindowEnabled(window));
}

// The progress window: created from the core module's template 101 (also when another module's resources
// are current), with the title, the text and the bar; gone after completion.
TEST_F(ProgressOverWindow, TheWindowShowsTitleTextAndBar) {
  HINSTANCE previous = AfxGetResourceHandle();
  // With no current resource module, the template can only be found if Init names its own module.
  // The old handle is put back right after Init, before an assertion can leave the test.
  AfxSetResourceHandle(nullptr);
  RvBsProgress progress;
  progress.Init(0, parent(), u"Расчёт", u"Точки");
  AfxSetResourceHandle(previous);
  CWnd* shown = progress.GetWnd();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->IsWindowVisible());
  CString caption, text;
  shown->GetWindowText(caption);
  shown->GetDlgItem(int(RvBsDlgProgress::kTextId))->GetWindowText(text);
  EXPECT_EQ(caption, CString(u"Расчёт"));
  EXPECT_EQ(text, CString(u"Точки"));
  progress.StartOperation(0, 10000);
  // 3000 is a multiple of the step 1000, so it reaches the bar.
  progress.SetOperationProgress(3000);
  auto* bar = static_cast<CProgressCtrl*>(shown->GetDlgItem(int(RvBsDlgProgress::kBarId)));
  int lower = -1, upper = -1;
  bar->GetRange(lower, upper);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 10000);
  EXPECT_EQ(bar->GetPos(), 3000);
  progress.SetOperationText(u"Треугольники");
  progress.SetOperationTitle(u"Поверхность");
  shown->GetDlgItem(int(RvBsDlgProgress::kTextId))->GetWindowText(text);
  shown->GetWindowText(caption);
  EXPECT_EQ(text, CString(u"Треугольники"));
  EXPECT_EQ(caption, CString(u"Поверхность"));
  progress.CompleteOperation();
  // The pointer in shown must not be used from here on, since the window is gone.
  EXPECT_EQ(progress.GetWnd(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(window));
}

TEST_F(ProgressOverWindow, TheCancelButtonCancelsTheOperationFirst) {
  RvBsProgress progress;
  progress.Init(0, parent(), u"", u"");
  progress.StartOperation(0, 100);
  ASSERT_NE(progress.GetWnd(), nullptr);
  // Sends what a click on the button sends, so the path through the dialog's own command handling
  // is tested, not just CancelOperation.
  progress.GetWnd()->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  EXPECT_EQ(progress.IsCanceled(), 1);
  EXPECT_FALSE(progress.rvIsActive());
  EXPECT_TRUE(IsWindowEnabled(window));
  // After a cancel the window is hidden but still there, unlike after completion, where GetWnd
  // gives null.
  EXPECT_FALSE(progress.GetWnd()->IsWindowVisible());
}

// A template that does not exist: the operation runs without a window and reports nothing.
TEST_F(ProgressOverWindow, AMissingTemplateRunsWithoutAWindow) {
  RvBsProgress progress;
  // The other tests pass 0 and get the default template. Here the window cannot be created, yet
  // the operation must be up and keep its position.
  progress.Init(54321, parent(), u"Заголовок", u"Текст");
  EXPECT_EQ(progress.GetWnd(), nullptr);
  EXPECT_TRUE(progress.rvIsActive());
  progress.StartOperation(0, 5000);
  progress.SetOperationProgress(1000);
  progress.SetOperationText(u"дальше");
  // Show has no window to act on here and must leave the operation as it is.
  progress.Show(SW_SHOW);
  EXPECT_EQ(progress.rvPosition(), 1000);
  EXPECT_EQ(progress.IsCanceled(), 0);
  progress.CompleteOperation();
  EXPECT_TRUE(IsWindowEnabled(window));
}

}  // namespace
