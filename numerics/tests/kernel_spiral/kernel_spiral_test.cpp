// A spiral handed to the kernel as its six numbers is the same curve there: alignments explode their
// spirals to kernel entities and read them back, so both sides must turn, offset and measure alike.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RvDbSpiral.h"
#include "RvGeSpiral.h"

namespace {

// Both the base point and the direction get z 0, so the kernel spiral lies in the plane z = 0 and
// the tests have only x and y to compare.
std::unique_ptr<RvDbSpiral> explode(const RvGeSpiral& s) {
  return std::make_unique<RvDbSpiral>(AcGePoint3d(s.basePoint().x, s.basePoint().y, 0),
                                      AcGeVector3d(s.startDirection().x, s.startDirection().y, 0), s.startRadius(),
                                      s.endRadius(), s.baseLength(), s.offset(), 10);
}

// The reverse of explode: the six numbers are copied one for one and z is dropped. No arithmetic
// touches them, which is why the read-back test can compare radii, length and offset exactly.
RvGeSpiral readBack(const RvDbSpiral& k) {
  RvGeSpiral s;
  s.setBasePoint(AcGePoint2d(k.basePoint().x, k.basePoint().y));
  s.setStartDirection(AcGeVector2d(k.startDirection().x, k.startDirection().y));
  s.setStartRadius(k.startRadius());
  s.setEndRadius(k.endRadius());
  s.setBaseLength(k.baseLength());
  s.setOffset(k.offset());
  return s;
}

struct KernelSpiralCase {
  const char* what;
  double startRadius, endRadius, length, offset;
};

// Every end radius here is positive; the sign of the start radius carries the turning sense,
// negative for counter-clockwise. That is why a straight start is written as 1e20 or -1e20: the
// sign still says which way the curve will bend.
const KernelSpiralCase kCases[] = {
    {"straight to clockwise", 1e20, 100, 50, 0},   {"straight to counter-clockwise", -1e20, 100, 50, 0},
    {"offset to the right", 1e20, 100, 50, 3},     {"offset to the left", -1e20, 100, 50, -3},
    {"tightening clockwise", 300, 100, 80, 2},     {"opening counter-clockwise", -100, 300, 80, -2},
    {"clockwise to straight", 150, 1e20, 60, 1.5}, {"long and winding", -40, 1e20, 150, 0},
};

}  // namespace

TEST(KernelSpiral, SameSixNumbersGiveTheSamePoints) {
  for (const KernelSpiralCase& c : kCases) {
    RvGeSpiral ge(AcGePoint2d(12.5, -7), AcGeVector2d(0.6, 0.8), c.startRadius, c.endRadius, c.length, c.offset);
    const auto kernel = explode(ge);
    ASSERT_TRUE(ge.isValid()) << c.what;
    EXPECT_NEAR(kernel->length(), ge.length(), 1e-9) << c.what;
    for (int i = 0; i <= 10; ++i) {
      // The kernel is asked by distance and the numerics spiral by fraction, so t has to mean the
      // same share of the length on both sides: i = 3 compares the kernel point at 0.3 of its
      // length with evalPoint(0.3).
      const double t = i / 10.0;
      AcGePoint3d k;
      ASSERT_EQ(kernel->getPointAtDist(t * kernel->length(), k), Acad::eOk) << c.what;
      const AcGePoint2d g = ge.evalPoint(t);
      EXPECT_NEAR(k.x, g.x, 1e-9) << c.what << " t=" << t;
      EXPECT_NEAR(k.y, g.y, 1e-9) << c.what << " t=" << t;
    }
  }
}

TEST(KernelSpiral, ReadBackIsTheSameSpiral) {
  for (const KernelSpiralCase& c : kCases) {
    RvGeSpiral ge(AcGePoint2d(-3, 4), AcGeVector2d(1, 0), c.startRadius, c.endRadius, c.length, c.offset);
    RvGeSpiral back = readBack(*explode(ge));
    EXPECT_EQ(back.startRadius(), ge.startRadius()) << c.what;
    EXPECT_EQ(back.endRadius(), ge.endRadius()) << c.what;
    EXPECT_EQ(back.baseLength(), ge.baseLength()) << c.what;
    EXPECT_EQ(back.offset(), ge.offset()) << c.what;
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0})
      EXPECT_NEAR(back.evalPoint(t).distanceTo(ge.evalPoint(t)), 0, 1e-12) << c.what << " t=" << t;
  }
}

// The pieces and the parallel curves the kernel makes are spirals the numerics side reads as the same
// curve: a piece's radii carry the turning sense as the numerics spiral does.
TEST(KernelSpiral, PiecesAndOffsetsReadBackOnTheSameCurve) {
  for (const KernelSpiralCase& c : kCases) {
    RvGeSpiral ge(AcGePoint2d(0, 0), AcGeVector2d(0, 1), c.startRadius, c.endRadius, c.length, c.offset);
    const auto kernel = explode(ge);
    AcGeDoubleArray cuts;
    // The split parameter runs along the base length, for instance 50 / 3, about 16.67. On an
    // offset spiral that is not the distance travelled, so getDistAtParam converts it below before
    // points are asked for by distance.
    cuts.append(c.length / 3);
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(kernel->getSplitCurves(cuts, pieces), Acad::eOk) << c.what;
    ASSERT_EQ(pieces.length(), 2);
    // The test owns both pieces: the second goes into a unique_ptr, and the first, which is not
    // compared, is deleted by hand.
    std::unique_ptr<RvDbSpiral> second(RvDbSpiral::cast(static_cast<AcRxObject*>(pieces[1])));
    delete static_cast<AcRxObject*>(pieces[0]);
    RvGeSpiral piece = readBack(*second);
    ASSERT_TRUE(piece.isValid()) << c.what;
    double cut = 0;
    ASSERT_EQ(kernel->getDistAtParam(c.length / 3, cut), Acad::eOk);
    for (double t : {0.0, 0.5, 1.0}) {
      AcGePoint3d k;
      ASSERT_EQ(kernel->getPointAtDist(cut + t * piece.length(), k), Acad::eOk) << c.what;
      const AcGePoint2d g = piece.evalPoint(t);
      EXPECT_NEAR(k.x, g.x, 1e-9) << c.what << " t=" << t;
      EXPECT_NEAR(k.y, g.y, 1e-9) << c.what << " t=" << t;
    }

    AcDbVoidPtrArray offsets;
    ASSERT_EQ(kernel->getOffsetCurves(0.5, offsets), Acad::eOk) << c.what;
    std::unique_ptr<RvDbSpiral> parallel(RvDbSpiral::cast(static_cast<AcRxObject*>(offsets[0])));
    RvGeSpiral shifted = readBack(*parallel);
    // Half a unit further to the right of the direction of travel at both ends.
    for (double t : {0.0, 1.0}) {
      // Turning the tangent (x, y) into (y, -x) gives the right-hand side: the start direction (0,
      // 1) becomes (1, 0). The ends alone are compared, because equal fractions of two parallel
      // curves of different length need not lie opposite each other in between.
      const AcGeVector2d tangent = ge.tangent(t);
      const AcGePoint2d expected = ge.evalPoint(t) + AcGeVector2d(tangent.y, -tangent.x) * 0.5;
      EXPECT_NEAR(shifted.evalPoint(t).distanceTo(expected), 0, 1e-9) << c.what << " t=" << t;
    }
  }
}
