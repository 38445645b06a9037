// The plane and space points: comparisons, slot access, runtime classes and archives.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "RvGePoint2d.h"
#include "RvGePoint3d.h"
#include "archive_bytes.h"

namespace {

// Checks that plane and space points compare exactly, accept slot numbers out of range, convert to
// and from host points, and archive as bare coordinates. NaN values are followed as bit patterns
// through bitsOf and fromBits, since == cannot confirm them.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(RvGePoint3dTest, ComparisonIsExact) {
  const RvGePoint3d a(1, 2, 3);
  EXPECT_EQ(a == RvGePoint3d(1, 2, 3), 1);
  EXPECT_EQ(a != RvGePoint3d(1, 2, 3), 0);
  // Doubles near 3 lie about 4.4e-16 apart, so 3 + 1e-12 is a different value and even a small
  // tolerance in == would show.
  EXPECT_EQ(a == RvGePoint3d(1, 2, 3 + 1e-12), 0);
  EXPECT_EQ(a != RvGePoint3d(1, 2, 3 + 1e-12), 1);
  const RvGePoint3d withNaN(1, kNaN, 3);
  // Comparing the object with itself also rules out a shortcut that treats the same address as
  // equal.
  EXPECT_EQ(withNaN == withNaN, 0);
  EXPECT_EQ(withNaN != withNaN, 1);
}

TEST(RvGePoint2dTest, ComparisonIsExact) {
  const RvGePoint2d a(1, 2);
  EXPECT_EQ(a == RvGePoint2d(1, 2), 1);
  EXPECT_EQ(a == RvGePoint2d(1, 2 + 1e-12), 0);
  const RvGePoint2d withNaN(kNaN, 2);
  EXPECT_EQ(withNaN == withNaN, 0);
  EXPECT_EQ(withNaN != withNaN, 1);
}

TEST(RvGePoint3dTest, SlotsOutsideOneAndTwoGiveX) {
  struct Case {
    int slot;
    double expected;
  };
  // Slot 1 is y, slot 2 is z and the other slots tried fall back to x, so 3, -1 and 100 give 10.
  const Case cases[] = {{0, 10}, {1, 20}, {2, 30}, {3, 10}, {-1, 10}, {100, 10}};
  RvGePoint3d p(10, 20, 30);
  const RvGePoint3d& cp = p;
  for (const Case& c : cases) {
    EXPECT_EQ(cp[c.slot], c.expected) << c.slot;
    EXPECT_EQ(p[c.slot], c.expected) << c.slot;
  }
  p[2] = 7;
  // Writes follow the same fallback: slot 5 overwrites x, which goes from 10 to 4.
  p[5] = 4;
  EXPECT_EQ(p.z, 7);
  EXPECT_EQ(p.x, 4);
}

TEST(RvGePoint2dTest, SlotsOtherThanOneGiveX) {
  RvGePoint2d p(10, 20);
  EXPECT_EQ(p[0], 10);
  EXPECT_EQ(p[1], 20);
  // Slot 2, which is z in the space point, falls back to x here.
  EXPECT_EQ(p[2], 10);
  EXPECT_EQ(p[-3], 10);
  p[1] = 5;
  EXPECT_EQ(p.y, 5);
}

TEST(RvGePoint3dTest, HostPointsAndPlan) {
  RvGePoint3d p(AcGePoint3d(1, 2, 3));
  EXPECT_EQ(p.GetAcGePoint3d(), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(p.GetAcGePoint3dPlan(), AcGePoint3d(1, 2, 0));
  p.Set(AcGePoint3d(4, 5, 6));
  EXPECT_EQ(p == RvGePoint3d(4, 5, 6), 1);
  RvGePoint3d q;
  q = p;
  EXPECT_EQ(q == p, 1);
  const RvGePoint2d p2(AcGePoint2d(7, 8));
  EXPECT_EQ(p2.GetAcGePoint2d(), AcGePoint2d(7, 8));
}

TEST(RvGePointTest, RuntimeClassesAreSerialisableSchemaOne) {
  struct Case {
    CRuntimeClass* cls;
    const char* name;
  };
  const Case cases[] = {{RUNTIME_CLASS(RvGePoint2d), "RvGePoint2d"}, {RUNTIME_CLASS(RvGePoint3d), "RvGePoint3d"}};
  for (const Case& c : cases) {
    EXPECT_STREQ(c.cls->m_lpszClassName, c.name);
    EXPECT_EQ(c.cls->m_wSchema, 1u);
    std::unique_ptr<CObject> made(c.cls->CreateObject());
    ASSERT_NE(made, nullptr);
    // The object must report the very runtime class that created it, not just one of equal name.
    EXPECT_EQ(made->GetRuntimeClass(), c.cls);
  }
  EXPECT_EQ(&RvGePoint3d::classRvGePoint3d, RvGePoint3d::GetThisClass());
}

TEST(RvGePointTest, ArchivesAreTheCoordinatesInOrder) {
  RvGePoint3d p(1.5, -2.25, 1e10);
  EXPECT_EQ(storeBytes(p), ByteBuilder().f64(1.5).f64(-2.25).f64(1e10).bytes());
  RvGePoint2d q(3, 4);
  EXPECT_EQ(storeBytes(q), ByteBuilder().f64(3).f64(4).bytes());
}

TEST(RvGePointTest, NaNPayloadsAndInfinitiesRoundTripBitForBit) {
  const uint64_t payload = 0x7FF8000000001234ull;
  // The top mantissa bit is clear, which makes this a signalling NaN. Moving it through
  // floating-point arithmetic could set that bit and give 0xFFF8000000000005, so the coordinates
  // must travel as plain bytes.
  const uint64_t negativeSignalling = 0xFFF0000000000005ull;
  RvGePoint3d p(fromBits(payload), std::numeric_limits<double>::infinity(), fromBits(negativeSignalling));
  const Bytes bytes = storeBytes(p);
  ASSERT_EQ(bytes.size(), 24u);
  RvGePoint3d back(0, 0, 0);
  ASSERT_TRUE(loadBytes(back, bytes));
  EXPECT_EQ(bitsOf(back.x), payload);
  EXPECT_TRUE(std::isinf(back.y));
  EXPECT_EQ(bitsOf(back.z), negativeSignalling);
}

TEST(RvGePointTest, ShortArchiveKeepsWhatWasRead) {
  RvGePoint3d p(0, 0, 0);
  // Sixteen bytes hold two of the three doubles. The third read hits the end of the file and
  // loadBytes returns false, but x and y are already stored: a failed load is not rolled back.
  EXPECT_FALSE(loadBytes(p, ByteBuilder().f64(7).f64(8).bytes()));
  EXPECT_EQ(p.x, 7);
  EXPECT_EQ(p.y, 8);
}

}  // namespace
