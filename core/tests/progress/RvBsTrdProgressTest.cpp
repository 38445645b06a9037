// The progress thread: thread messages posted from elsewhere move the bar of its window.
#include <gtest/gtest.h>

#include "RvBsTrdProgress.h"
#include "afxwin.h"
#include "commctrl.h"
#include "rvbsServices.h"

namespace {

TEST(RvBsTrdProgress, ThreadMessagesSetTheRangeAndThePosition) {
  CRuntimeClass* type = RUNTIME_CLASS(RvBsTrdProgress);
  auto* thread = static_cast<RvBsTrdProgress*>(type->CreateObject());
  ASSERT_NE(thread, nullptr);
  EXPECT_TRUE(thread->m_bAutoDelete);
  EXPECT_TRUE(thread->InitInstance());
  EXPECT_TRUE(thread->IsKindOf(RUNTIME_CLASS(CWinThread)));
  // Before its window exists the messages change nothing and harm nothing.
  ::PostThreadMessageW(0, RvBsTrdProgress::kPositionMessage, 5, 0);
  EXPECT_TRUE(thread->PumpMessage());
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(rvbsGetInstance());
  ASSERT_TRUE(thread->GetDialog().Create(101, nullptr));
  AfxSetResourceHandle(previous);
  ::PostThreadMessageW(0, WM_USER + 100, 10, 90);
  ::PostThreadMessageW(0, WM_USER + 200, 40, 0);
  while (thread->PumpMessage()) {}
  int lower = -1, upper = -1;
  thread->GetDialog().m_ctlProgress.GetRange(lower, upper);
  EXPECT_EQ(lower, 10);
  EXPECT_EQ(upper, 90);
  EXPECT_EQ(thread->GetDialog().m_ctlProgress.GetPos(), 40);
  thread->GetDialog().DestroyWindow();
  EXPECT_EQ(thread->ExitInstance(), 0);
  delete thread;  // what the ending thread does with an auto-deleting object
}

}  // namespace
