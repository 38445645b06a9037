// The forwarders: each reaches its own routine with the caller's pointers in
// order, passes the result through bit for bit, and answers its failure value
// when the routine throws and the abort comes back.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "RedirectRecording.h"
#include "RvMtRedirect.h"
#include "rxregsvc.h"

namespace {

using redirecttest::forwarders;
using redirecttest::script;

class Redirect : public ::testing::Test {
protected:
  void SetUp() override {
    script() = {};
    script().armed = true;
    mPrevious = acrxSetAbortHandler([this](const ACHAR* m) { aborts.emplace_back(m); });
    for (size_t i = 0; i < kMaxParameters; ++i) pointers[i] = &storage[i];
  }
  void TearDown() override {
    script() = {};
    acrxSetAbortHandler(std::move(mPrevious));
  }

  static constexpr size_t kMaxParameters = 64;
  double storage[kMaxParameters] = {};
  void* pointers[kMaxParameters] = {};
  std::vector<std::u16string> aborts;

private:
  AcRxAbortHandler mPrevious;
};

TEST_F(Redirect, EveryForwarderReachesItsRoutineWithThePointersInOrder) {
  ASSERT_FALSE(forwarders().empty());
  for (const auto& f : forwarders()) {
    SCOPED_TRACE(f.member);
    script().routine.clear();
    f.call(pointers);
    EXPECT_EQ(script().routine, f.routine);
    ASSERT_EQ(script().args.size(), static_cast<size_t>(f.parameters));
    for (int i = 0; i < f.parameters; ++i) EXPECT_EQ(script().args[static_cast<size_t>(i)], pointers[i]);
  }
}

TEST_F(Redirect, ResultsPassThroughUnchanged) {
  const int codes[] = {-3, 0, 1, 7, -10};
  const double values[] = {-3.0, 0.1 + 0.2, 1e-300, -0.0};
  for (const auto& f : forwarders()) {
    SCOPED_TRACE(f.member);
    if (f.returnsDouble) {
      for (double v : values) {
        script().doubleResult = v;
        const double got = f.call(pointers);
        EXPECT_EQ(std::memcmp(&got, &v, sizeof v), 0);
      }
    } else {
      for (int c : codes) {
        script().intResult = c;
        EXPECT_EQ(f.call(pointers), c);
      }
    }
  }
}

TEST_F(Redirect, AnAbortThatComesBackGivesTheFailureValue) {
  script().doThrow = true;
  for (const auto& f : forwarders()) {
    SCOPED_TRACE(f.member);
    aborts.clear();
    EXPECT_EQ(f.call(pointers), static_cast<double>(f.abortValue));
    ASSERT_EQ(aborts.size(), 1u);
    EXPECT_NE(aborts[0].find(u"RvMtRedirect.cpp"), std::u16string::npos);
  }
}

TEST_F(Redirect, FailureValuesOfTheClothoidAndCircleMembers) {
  std::set<std::string> minusOne;
  for (const auto& f : forwarders()) {
    if (f.abortValue == -1) minusOne.insert(f.member);
  }
  EXPECT_EQ(minusOne, (std::set<std::string>{"JZ_CLO3", "JZ_CLO3S", "JZ_CLO3D", "JZ_CLO4", "J_CLPA1"}));
}

TEST_F(Redirect, NinetyTwoMembersInTheClassOrder) {
  ASSERT_EQ(forwarders().size(), 92u);
  EXPECT_STREQ(forwarders().front().member, "ISO_TR2");
  EXPECT_STREQ(forwarders().back().member, "JV_PRFC");
  for (const auto& f : forwarders()) {
    if (std::string(f.member) == "J_OKR3U") { EXPECT_EQ(f.abortValue, -10); }
  }
}

TEST_F(Redirect, ClothoidMemberReachesTheShortName) {
  for (const auto& f : forwarders()) {
    if (std::string(f.member) == "JZ_CLO3S") { EXPECT_STREQ(f.routine, "RV_JZ_CL3S"); }
  }
}

}  // namespace

namespace {

// Through the forwarders to the library's own routines: checks worked out by
// hand.
class RedirectToLibrary : public ::testing::Test {
protected:
  void SetUp() override { script() = {}; }
  void TearDown() override { script() = {}; }
};

TEST_F(RedirectToLibrary, AngleConversions) {
  int degrees = 12, minutes = 30;
  double seconds = 36.0;
  EXPECT_NEAR(RvMtRedirect::FM_GRD(&degrees, &minutes, &seconds), 12.51, 1e-12);
  double half = 180.0;
  EXPECT_NEAR(RvMtRedirect::FM_GRRD(&half), 3.14159265358979323846, 1e-15);
  double pi = 3.14159265358979323846;
  EXPECT_NEAR(RvMtRedirect::FM_RDGR(&pi), 180.0, 1e-12);
  double decimal = 12.51;
  degrees = minutes = 0;
  seconds = 0.0;
  RvMtRedirect::JM_GRMS(&decimal, &degrees, &minutes, &seconds);
  EXPECT_EQ(degrees, 12);
  EXPECT_EQ(minutes, 30);
  EXPECT_NEAR(seconds, 36.0, 1e-6);
}

TEST_F(RedirectToLibrary, DuplicatePointsAreMarkedAndRemoved) {
  double points[] = {0, 0, 1, 1, 0, 0, 2, 2, 1, 1};
  int dimension = 2, xAt = 1, yAt = 2, count = 5;
  double tolerance = 1e-19;
  char marks[5] = {};
  int work[5] = {};
  RvMtRedirect::II_DENT(points, &dimension, &xAt, &yAt, &count, &tolerance, marks, work);
  int duplicates = 0;
  for (char m : marks) duplicates += m == -9 ? 1 : 0;
  EXPECT_EQ(duplicates, 2);
  EXPECT_NE(marks[0], -9);  // the first of each group stays
  EXPECT_NE(marks[1], -9);
  int removeCode = -9;
  RvMtRedirect::J_CLNT(points, &dimension, &count, &removeCode, marks);
  ASSERT_EQ(count, 3);
  const double expected[] = {0, 0, 1, 1, 2, 2};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(points[i], expected[i]);
}

}  // namespace
