// The native-call guard: routines that succeed, fail and throw, in the three result styles.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "RvMtGuard.h"
#include "rvtext.h"

namespace {

// Records acrx_abort messages instead of ending the process.
class GuardTest : public ::testing::Test {
protected:
  // The handler holds a pointer to this fixture, so it must not outlive the test; TearDown puts
  // back the previous one. Messages are copied into aborts in call order, and the guard goes on
  // after the handler returns.
  void SetUp() override {
    mPrevious = acrxSetAbortHandler([this](const ACHAR* m) { aborts.emplace_back(m); });
  }
  void TearDown() override { acrxSetAbortHandler(std::move(mPrevious)); }

  // Builds the exact text for one call site. The file name is fixed here without its folder, so
  // renaming this source means changing this string as well as the pattern in the death test.
  static std::u16string expectedAbort(int line) {
    return u"Произошла непредвиденная ошибка! Обратитесь, пожалуйста, к разработчикам!\nФайл - guard_test.cpp, "
           u"строка - " +
           rv::fromUtf8(std::to_string(line));
  }

  std::vector<std::u16string> aborts;

private:
  AcRxAbortHandler mPrevious;
};

// A routine of the library's shape: arguments by address, an int result; may throw.
int fakeRoutine(double* in, double* out, int* result, bool* doThrow) {
  // The throw comes before the write to out, so a throwing run leaves out as it was.
  if (*doThrow) throw std::runtime_error("inside");
  *out = *in * 2;
  // The output is already written when a non-zero result is returned, so a caller has to check the
  // result before using it.
  return *result;
}

// A member in flag style: builds its result only when the routine succeeded.
int flagMember(double input, double& output, int routineResult, bool doThrow, int* code) {
  // The routine gets addresses of these locals, not of the caller's variable, so a failed run
  // cannot leak into output. With input 5 and result 3, out becomes 10 but output keeps its 7.
  double in = input, out = 0;
  int result = routineResult;
  bool t = doThrow;
  // A false guard covers both a rejected result and a throw; code tells them apart, because a
  // throw does not write it.
  if (!rvmtGuardFlag(RV_MT_SITE, code, [&] { return fakeRoutine(&in, &out, &result, &t); })) return 0;
  output = out;
  return 1;
}

TEST_F(GuardTest, FlagStyle) {
  struct Case {
    int routineResult;
    bool doThrow;
    bool withCode;
    int expectedReturn;
    int expectedCode;       // -99: untouched
    double expectedOutput;  // 7: untouched
  };
  // In the row with result 0 and a throw, the routine would have reported success, but it throws
  // first: the member returns 0 and the code stays -99. Rows without a code pass null and check
  // that the guard accepts it.
  const Case cases[] = {
      {0, false, true, 1, 0, 10.0},  {3, false, true, 0, 3, 7.0},  {3, false, false, 0, -99, 7.0},
      {-5, false, true, 0, -5, 7.0}, {0, true, true, 0, -99, 7.0}, {0, false, false, 1, -99, 10.0},
  };
  for (const Case& c : cases) {
    double output = 7.0;
    int code = -99;
    EXPECT_EQ(flagMember(5.0, output, c.routineResult, c.doThrow, c.withCode ? &code : nullptr), c.expectedReturn);
    EXPECT_EQ(code, c.expectedCode);
    EXPECT_EQ(output, c.expectedOutput);
  }
  EXPECT_EQ(aborts.size(), 1u);  // the one throw
}

TEST_F(GuardTest, FlagStyleSuccessTests) {
  struct Case {
    int result;
    bool zero, atMostOne, atMostThree, countAboveZero;
  };
  // Result 2 fails the default zero test and the limit 1, yet passes the limit 3 and the count
  // test. Result -1 passes both limits but not the count.
  const Case cases[] = {{-1, false, true, true, false}, {0, true, true, true, false},  {1, false, true, true, true},
                        {2, false, false, true, true},  {3, false, false, true, true}, {4, false, false, false, true}};
  for (const Case& c : cases) {
    auto routine = [&] { return c.result; };
    EXPECT_EQ(rvmtGuardFlag(RV_MT_SITE, nullptr, routine), c.zero) << c.result;
    EXPECT_EQ(rvmtGuardFlag(RV_MT_SITE, nullptr, routine, RvMtCodeAtMost{1}), c.atMostOne) << c.result;
    EXPECT_EQ(rvmtGuardFlag(RV_MT_SITE, nullptr, routine, RvMtCodeAtMost{3}), c.atMostThree) << c.result;
    EXPECT_EQ(rvmtGuardFlag(RV_MT_SITE, nullptr, routine, RvMtCountAbove{0}), c.countAboveZero) << c.result;
  }
  // A rejected result is an ordinary failure and does not raise an abort.
  EXPECT_TRUE(aborts.empty());
}

TEST_F(GuardTest, AbortMessageNamesTheFileAndLineOfTheCall) {
  int code = 12;
  // This must stay directly above the guarded call, since the expected line number is counted from
  // here.
  const int line = __LINE__ + 1;
  EXPECT_FALSE(rvmtGuardFlag(RV_MT_SITE, &code, []() -> int { throw 1; }));
  ASSERT_EQ(aborts.size(), 1u);
  EXPECT_EQ(aborts[0], expectedAbort(line));
  EXPECT_EQ(code, 12);  // not written after an abort that came back
}

TEST_F(GuardTest, CodeStyleReturnsTheRoutineResultUnchanged) {
  // Negative and large results pass through as they are; the fallback code is returned just for a
  // throw.
  for (int r : {0, 1, -1, -5, 3, 1000}) EXPECT_EQ(rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [r] { return r; }), r);
  EXPECT_TRUE(aborts.empty());
  const int line = __LINE__ + 1;
  EXPECT_EQ(rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, []() -> int { throw std::bad_alloc(); }), -10);
  // The fallback is the caller's argument, so -1 comes back here where the call above gave -10.
  EXPECT_EQ(rvmtGuardCode(RV_MT_SITE, -1, []() -> int { throw "text"; }), -1);
  ASSERT_EQ(aborts.size(), 2u);
  EXPECT_EQ(aborts[0], expectedAbort(line));
}

TEST_F(GuardTest, ValueStylePassesTheDoubleBitForBit) {
  // Zero and minus zero compare equal, so the check below compares bytes; 5e-324 would be lost if
  // subnormals were flushed.
  const double values[] = {0.0, -0.0, 1.0 / 3.0, -1e20, 6.02214076e23, 5e-324};
  for (double v : values) {
    double got = rvmtGuardValue(RV_MT_SITE, 0.0, [v] { return v; });
    EXPECT_EQ(std::memcmp(&got, &v, sizeof v), 0);
  }
  // A type local to this test cannot be named by the guard, so a catch-all has to stop it.
  struct Odd {};
  EXPECT_EQ(rvmtGuardValue(RV_MT_SITE, 0.0, []() -> double { throw Odd{}; }), 0.0);
  EXPECT_EQ(aborts.size(), 1u);
}

TEST_F(GuardTest, GroupOfCallsStopsAtTheThrow) {
  std::vector<int> calls;
  // The message names the line of RV_MT_SITE, which is two lines above the throw itself.
  const int line = __LINE__ + 1;
  bool completed = rvmtGuard(RV_MT_SITE, [&] {
    calls.push_back(1);
    throw std::logic_error("second");
    calls.push_back(2);
  });
  EXPECT_FALSE(completed);
  EXPECT_EQ(calls, std::vector<int>{1});
  ASSERT_EQ(aborts.size(), 1u);
  EXPECT_EQ(aborts[0], expectedAbort(line));
  EXPECT_TRUE(rvmtGuard(RV_MT_SITE, [&] { calls.push_back(3); }));
}

// This uses plain TEST because the fixture's handler would record the message and let the call
// return, and the process would not die.
TEST(GuardDeathTest, WithoutATestHandlerTheAbortEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(rvmtGuardCode(RV_MT_SITE, -10, []() -> int { throw 0; }),
               "Произошла непредвиденная ошибка! Обратитесь, пожалуйста, к разработчикам!\nФайл - guard_test.cpp, "
               "строка - [0-9]+");
}

TEST(GuardSourceName, FoldersAreDropped) {
  EXPECT_EQ(std::u16string(rvmtSourceFileName(u"/a/b/RvGeSpiral.cpp")), u"RvGeSpiral.cpp");
  EXPECT_EQ(std::u16string(rvmtSourceFileName(u"c:\\src\\RvGeFillet.cpp")), u"RvGeFillet.cpp");
  EXPECT_EQ(std::u16string(rvmtSourceFileName(u"plain.cpp")), u"plain.cpp");
}

}  // namespace
