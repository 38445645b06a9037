// Shell execution is recorded, not run; COM initialisations are counted per thread.
#include <gtest/gtest.h>

#include "objbase.h"
#include "shellapi.h"

namespace {

TEST(Shell, CallsAreRecordedNotRun) {
  // The list of calls outlives a single test, so it is emptied before anything is counted.
  rvClearShellCalls();
  HINSTANCE result =
      ShellExecuteW(nullptr, u"open", u"C:\\Help\\ebk.exe", u"Vestrel.ebk index.html?1", u"C:\\Help\\", SW_SHOW);
  // ShellExecute reports success by a value above 32; smaller ones are error codes.
  EXPECT_GT(reinterpret_cast<uintptr_t>(result), 32u);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(ShellExecuteW(nullptr, u"open", nullptr, nullptr, nullptr, SW_SHOW)),
            static_cast<uintptr_t>(SE_ERR_FNF));
  // The call without a file failed and left no record.
  ASSERT_EQ(rvShellCalls().size(), 1u);
  EXPECT_EQ(rvShellCalls()[0].file, u"C:\\Help\\ebk.exe");
  EXPECT_EQ(rvShellCalls()[0].parameters, u"Vestrel.ebk index.html?1");
  EXPECT_EQ(rvShellCalls()[0].directory, u"C:\\Help\\");
  EXPECT_EQ(rvShellCalls()[0].showCmd, SW_SHOW);
}

TEST(Com, InitialisationsAreCounted) {
  // The thread may already be initialised, so the counts are compared with this start value.
  const int before = rvComInitCount();
  EXPECT_EQ(CoInitialize(nullptr), before == 0 ? S_OK : S_FALSE);
  EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
  EXPECT_EQ(rvComInitCount(), before + 2);
  CoUninitialize();
  CoUninitialize();
  EXPECT_EQ(rvComInitCount(), before);
  // One call too many must leave the count at 0. With a count above 0 it would undo an
  // initialisation made elsewhere.
  if (before == 0) {
    CoUninitialize();
    EXPECT_EQ(rvComInitCount(), 0);
  }
}

}  // namespace
