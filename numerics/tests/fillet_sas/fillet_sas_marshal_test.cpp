// What the members fitting arcs and transitions next to a clothoid, the clothoid-arc pairs and the common
// tangents hand to their routines and build from their answers, against the recording stand-in.
#include <functional>

#include "../fillet/fillet_support.h"
#include "../spiral/spiral_standin.h"

namespace {

using F = RvGeFillet;

// A clothoid as stored: start radius 1e20, end radius 50, base length 30, base (3, 4), direction (0.6, 0.8),
// offset 2 (not passed).
const RvGeSpiral kSpiral(AcGePoint2d(3, 4), AcGeVector2d(0.6, 0.8), 1e20, 50, 30, 2);
// Both radii and the length come first, then base point and direction, while the constructor above
// takes point and direction first. expectSpiral reads a block by these same positions, so the two
// must change together.
const std::vector<double> kSpiralBlock = {1e20, 50, 30, 3, 4, 0.6, 0.8};
const AcGeCircArc2d kCircle(AcGePoint2d(40, 5), 6);
const AcGePoint2d kSasT1(-10, 0), kSasT2(10, 1), kSasP(7, 8);

std::vector<double> join(std::initializer_list<std::vector<double>> parts) {
  std::vector<double> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Writes `n` solution records: arcs about the origin from (10, 0) to (0, 10), the signed radius alternating
// (negative first: counter-clockwise).
void writeArcRecords(double* buffer, int n) {
  for (int i = 0; i < n; ++i) {
    const double v[7] = {0, 0, i % 2 == 0 ? -10.0 : 10.0, 10, 0, 0, 10};
    std::copy(v, v + 7, buffer + 7 * i);
  }
}

// The sign of the end radius is dropped when the clothoid is built: a block with -60 must give
// endRadius() 60. A block has no offset, so the result must have offset 0, not the 2 that kSpiral
// carries.
void expectSpiral(const RvGeSpiral& s, const std::vector<double>& block) {
  EXPECT_EQ(s.startRadius(), block[0]);
  EXPECT_EQ(s.endRadius(), std::fabs(block[1]));
  EXPECT_EQ(s.baseLength(), block[2]);
  EXPECT_EQ(s.basePoint(), AcGePoint2d(block[3], block[4]));
  EXPECT_EQ(s.startDirection(), AcGeVector2d(block[5], block[6]));
  EXPECT_EQ(s.offset(), 0.0);
}

// Slot positions follow from values.size(). With N values the tolerance is slot N, the record
// buffer N + 1 and the count N + 2, which makes N + 3 arguments. RV_JCL_CA1 has 7 + 2 + 4 = 13
// values and so 16 arguments.
struct ArcCase {
  const char* routine;
  std::function<int(AcArray<void*>&)> member;
  std::vector<double> values;  // the arguments before the tolerance, in order
  bool oneMeansNone;           // a code of 1 yields no arc
};

// The argument order changes with the kind of member. Those given a point send clothoid, point,
// then tangent points or circle; those given the radius 25 send the tangent points or circle
// first, then the clothoid, and the radius last.
std::vector<ArcCase> arcCases() {
  const std::vector<double> s = kSpiralBlock, p = {7, 8}, t = {-10, 0, 10, 1}, c = {40, 5, 6};
  return {
      {"RV_JCL_CA1", [](AcArray<void*>& a) { return F::math_fillet_TS_arc(kSpiral, kSasP, kSasT1, kSasT2, a); },
       join({s, p, t}), true},
      {"RV_JCL_CA2", [](AcArray<void*>& a) { return F::math_fillet_CS_arc(kSpiral, kSasP, kCircle, a); },
       join({s, p, c}), true},
      {"RV_JCS_CA2", [](AcArray<void*>& a) { return F::math_fillet_fix_CS_arc(kSpiral, kSasP, kCircle, a); },
       join({s, p, c}), true},
      {"RV_JCL_CA3", [](AcArray<void*>& a) { return F::math_fillet_TS_arc_radius(kSasT1, kSasT2, kSpiral, 25, a); },
       join({t, s, {25}}), false},
      {"RV_JCS_CA3", [](AcArray<void*>& a) { return F::math_fillet_fix_TS_arc_radius(kSasT1, kSasT2, kSpiral, 25, a); },
       join({t, s, {25}}), false},
      {"RV_JCL_CA4", [](AcArray<void*>& a) { return F::math_fillet_CS_arc_radius(kCircle, kSpiral, 25, a); },
       join({c, s, {25}}), false},
      {"RV_JCS_CA4", [](AcArray<void*>& a) { return F::math_fillet_fix_CS_arc_radius(kCircle, kSpiral, 25, a); },
       join({c, s, {25}}), false},
  };
}

TEST(FilletSasMarshal, ArcMembersPassTheirBlocksAndReplaceTheArray) {
  for (const ArcCase& c : arcCases()) {
    // Only a code of 1, and only where oneMeansNone is set, suppresses the arcs; 2 and the
    // negative -3 still build all three.
    for (int code : {0, 1, 2, -3}) {
      // A stack object, so the member may drop its pointer from the array but must not delete it.
      // A caller that owns what it put in the array has to free it itself.
      AcGeCircArc2d held;
      AcArray<void*> arcs;
      arcs.append(&held);
      ScopedStandIn standIn(0, [&](const StandInCall& call) {
        writeArcRecords(call.buffer(c.values.size() + 1), 3);
        call.n(c.values.size() + 2) = 3;
        return code;
      });
      EXPECT_EQ(c.member(arcs), code) << c.routine;
      const StandInCall& call = standIn->calls.at(0);
      EXPECT_EQ(call.routine, c.routine);
      ASSERT_EQ(call.args.size(), c.values.size() + 3) << c.routine;
      for (size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(call.v(i), c.values[i]) << c.routine << " " << i;
      EXPECT_EQ(call.v(c.values.size()), 1e-10);
      EXPECT_EQ(call.v(c.values.size() + 2), 0.0);  // count preset
      if (c.oneMeansNone && code == 1) {
        EXPECT_EQ(arcs.length(), 0) << c.routine;
        continue;
      }
      ASSERT_EQ(arcs.length(), 3) << c.routine << " " << code;  // the held pointer dropped
      expectArc(*static_cast<AcGeCircArc2d*>(arcs[0]), AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0),
                false);
      expectArc(*static_cast<AcGeCircArc2d*>(arcs[1]), AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), true);
      deleteArcs(arcs);
    }
  }
}

TEST(FilletSasMarshal, ArcMembersAfterAnAbortReturnMinusTenWithTheArrayEmptied) {
  for (const ArcCase& c : arcCases()) {
    FilletAbortRecorder aborts;
    AcGeCircArc2d held;
    AcArray<void*> arcs;
    arcs.append(&held);
    ScopedStandIn standIn;
    standIn->throwing = true;
    EXPECT_EQ(c.member(arcs), -10) << c.routine;
    // The array is emptied even though no answer arrived, so the clearing cannot depend on the
    // routine returning. The tangent members behave the opposite way, as their abort test shows.
    EXPECT_EQ(arcs.length(), 0);
  }
}

TEST(FilletSasMarshal, CountsBeyondTheBufferAreCutToItAndNegativeCountsBuildNothing) {
  for (int count : {5000, -4}) {
    AcArray<void*> arcs;
    ScopedStandIn standIn(0, [&](const StandInCall& call) {
      // Slot 13 is the count of RV_JCL_CA4: 3 circle values, 7 clothoid values and the radius fill
      // slots 0 to 10, then come tolerance and buffer. 5000 must be cut to 1000 and -4 must build
      // none. The records are left unwritten because only the array length is checked.
      call.n(13) = count;
      return 0;
    });
    EXPECT_EQ(F::math_fillet_CS_arc_radius(kCircle, kSpiral, 25, arcs), 0);
    EXPECT_EQ(arcs.length(), count > 0 ? 1000 : 0);
    deleteArcs(arcs);
  }
}

// --- Clothoid-arc-clothoid ---

// A candidate record: two spiral blocks (the second with a negative end radius), the arc about (0, 0) from
// (10, 0) to (0, 10), then the extras 21.5, 22.5, 23.5.
void writeChain(double* rec, int size) {
  // Positions 0 to 6 and 7 to 13 are the spirals, 14 and 15 the arc's centre, 16 to 19 its start
  // and end, 20 to 22 the extras. A size of 21 stops after 21.5, for the tangent form with its
  // single extra. The arc has no signed radius here, so its turn has to come from elsewhere.
  const double v[23] = {1e20, 40, 20, 1, 2, 1, 0, 40, -1e20, 25, 5, 6, 0, 1, 0, 0, 10, 0, 0, 10, 21.5, 22.5, 23.5};
  std::copy(v, v + size, rec);
}
const std::vector<double> kFirstBlock = {1e20, 40, 20, 1, 2, 1, 0}, kSecondBlock = {40, -1e20, 25, 5, 6, 0, 1};

void expectChain(AcArray<void*>& chain, bool clockwise) {
  ASSERT_EQ(chain.length(), 3);
  expectSpiral(*static_cast<RvGeSpiral*>(chain[0]), kFirstBlock);
  expectSpiral(*static_cast<RvGeSpiral*>(chain[1]), kSecondBlock);
  expectArc(*static_cast<AcGeCircArc2d*>(chain[2]), AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0),
            clockwise);
  // The elements are void pointers, so each is cast to its real type before the delete. Clearing
  // the length afterwards leaves no dangling pointers in the caller's array.
  delete static_cast<RvGeSpiral*>(chain[0]);
  delete static_cast<RvGeSpiral*>(chain[1]);
  delete static_cast<AcGeCircArc2d*>(chain[2]);
  chain.setLogicalLength(0);
}

// With N values, record 1 is slot N, its code N + 1, record 2 is N + 2 and its code N + 3; no
// tolerance is sent. The tangent forms have 15 values and 19 arguments, the circle forms 14 and
// 18.
struct ChainCase {
  const char* routine;
  int recordSize;
  std::vector<double> values;  // before record 1
  // Runs the member; extras[0..2] first, [3..5] second (the tangent form writes [0] and [3] only).
  std::function<int(double, AcArray<void*>&, int&, AcArray<void*>&, int&, double*)> member;
};

std::vector<ChainCase> chainCases(double R) {
  const std::vector<double> s = kSpiralBlock, t = {-10, 0, 10, 1}, c = {40, 5, 6};
  auto ts = [](bool fix) {
    return [fix](double r, AcArray<void*>& a, int& ca, AcArray<void*>& b, int& cb, double* e) {
      return (fix ? F::math_fillet_fix_TS_spiral_arc_spiral : F::math_fillet_TS_spiral_arc_spiral)(
          kSpiral, r, 0.75, kSasP, kSasT1, kSasT2, a, ca, e[0], b, cb, e[3]);
    };
  };
  auto cs = [](bool fix) {
    return [fix](double r, AcArray<void*>& a, int& ca, AcArray<void*>& b, int& cb, double* e) {
      return (fix ? F::math_fillet_fix_CS_spiral_arc_spiral : F::math_fillet_CS_spiral_arc_spiral)(
          kSpiral, r, 0.75, kSasP, kCircle, a, ca, e[0], e[1], e[2], b, cb, e[3], e[4], e[5]);
    };
  };
  return {
      {"RV_JCL_CA5", 21, join({s, t, {R}, {7, 8}, {0.75}}), ts(false)},
      {"RV_JCS_CA5", 21, join({s, t, {R}, {7, 8}, {0.75}}), ts(true)},
      {"RV_JCL_CA6", 23, join({s, c, {R}, {7, 8}, {0.75}}), cs(false)},
      {"RV_JCS_CA6", 23, join({s, c, {R}, {7, 8}, {0.75}}), cs(true)},
  };
}

TEST(FilletSasMarshal, ChainMembersBuildTheCandidatesWhoseCodeIsZero) {
  for (const ChainCase& c : chainCases(-30)) {
    AcGeCircArc2d held;
    AcArray<void*> first, second;
    first.append(&held);
    second.append(&held);
    // The codes start at 9 and the extras at -1, values the responder never writes, so a preset or
    // an untouched output can be told apart from an answer.
    int firstCode = 9, secondCode = 9;
    double extras[6] = {-1, -1, -1, -1, -1, -1};
    const size_t at = c.values.size();
    ScopedStandIn standIn(0, [&](const StandInCall& call) {
      writeChain(call.buffer(at), c.recordSize);
      writeChain(call.buffer(at + 2), c.recordSize);
      // Refuses the first candidate with code 3 and leaves the second code alone, so the second is
      // built because of the preset 0. Both records are filled, which shows that the code and not
      // the contents decides.
      call.n(at + 1) = 3;
      return 0;
    });
    EXPECT_EQ(c.member(-30, first, firstCode, second, secondCode, extras), 0) << c.routine;
    const StandInCall& call = standIn->calls.at(0);
    EXPECT_EQ(call.routine, c.routine);
    ASSERT_EQ(call.args.size(), at + 4);
    for (size_t i = 0; i < at; ++i) EXPECT_EQ(call.v(i), c.values[i]) << c.routine << " " << i;
    EXPECT_EQ(call.v(at + 1), 0.0);  // the caller's codes, preset to 0, passed straight on
    EXPECT_EQ(call.v(at + 3), 0.0);
    EXPECT_EQ(call.args[at + 1], static_cast<void*>(&firstCode));
    EXPECT_EQ(call.args[at + 3], static_cast<void*>(&secondCode));
    EXPECT_EQ(firstCode, 3);
    EXPECT_EQ(secondCode, 0);
    EXPECT_EQ(first.length(), 0);
    expectChain(second, false);  // R < 0: counter-clockwise
    // The extras are handed over for both candidates, including the first, whose chain was
    // refused.
    EXPECT_EQ(extras[0], 21.5);
    EXPECT_EQ(extras[3], 21.5);
    if (c.recordSize == 23) {
      EXPECT_EQ(extras[1], 22.5);
      EXPECT_EQ(extras[2], 23.5);
      EXPECT_EQ(extras[4], 22.5);
      EXPECT_EQ(extras[5], 23.5);
    } else {
      EXPECT_EQ(extras[1], -1);  // not the tangent form's
    }
  }
}

TEST(FilletSasMarshal, ChainArcsTurnClockwiseOnlyForAPositiveRadius) {
  // The records are the same for all three radii, so the turn can come only from R. Zero falls on
  // the counter-clockwise side with the negative radius. No codes are written, so the preset zeros
  // let both chains be built.
  for (double R : {30.0, 0.0, -30.0}) {
    for (const ChainCase& c : chainCases(R)) {
      AcArray<void*> first, second;
      int firstCode = 0, secondCode = 0;
      double extras[6] = {};
      const size_t at = c.values.size();
      ScopedStandIn standIn(0, [&](const StandInCall& call) {
        writeChain(call.buffer(at), c.recordSize);
        writeChain(call.buffer(at + 2), c.recordSize);
        return 0;
      });
      EXPECT_EQ(c.member(R, first, firstCode, second, secondCode, extras), 0);
      expectChain(first, R > 0);
      expectChain(second, R > 0);
    }
  }
}

TEST(FilletSasMarshal, ChainMembersBuildNothingWhenTheRoutineFails) {
  for (const ChainCase& c : chainCases(-30)) {
    AcGeCircArc2d held;
    AcArray<void*> first, second;
    first.append(&held);
    int firstCode = 9, secondCode = 9;
    double extras[6] = {-1, -1, -1, -1, -1, -1};
    const size_t at = c.values.size();
    ScopedStandIn standIn(0, [&](const StandInCall& call) {
      writeChain(call.buffer(at), c.recordSize);
      // The codes are the caller's own integers, so a 4 written by a failing routine reaches the
      // caller. The extras differ: the first of each candidate is preset to 0 and stays so, and
      // the 21.5 in the written record is not copied.
      call.n(at + 3) = 4;
      return -2;
    });
    EXPECT_EQ(c.member(-30, first, firstCode, second, secondCode, extras), -2);
    EXPECT_EQ(first.length(), 0);
    EXPECT_EQ(second.length(), 0);
    EXPECT_EQ(firstCode, 0);
    EXPECT_EQ(secondCode, 4);  // what the routine wrote
    EXPECT_EQ(extras[0], 0.0);
    EXPECT_EQ(extras[3], 0.0);
    if (c.recordSize == 23) { EXPECT_EQ(extras[1], -1); }  // written only on success
  }
}

// --- Clothoid-arc pairs ---

TEST(FilletSasMarshal, SpiralArcPairsFollowWhatTheArraysHold) {
  RvGeSpiral heldSpiral;
  AcGeCircArc2d heldArc;
  AcArray<void*> spirals, arcs;
  spirals.append(&heldSpiral);
  arcs.append(&heldArc);
  const double pi = kFilletPi;
  ScopedStandIn standIn(0, [&](const StandInCall& call) {
    double* b = call.buffer(9);
    // A clockwise quarter of radius 10 (rho 10, length 5 pi) from (10, 0) to (0, -10), then one with rho 0,
    // then a counter-clockwise quarter (rho -10) from (10, 0) to (0, 10).
    const double r1[15] = {1e20, -60, 30, 0, 0, 1, 0, 10, 0, 0, -10, 99, 99, 10, 5 * pi};
    const double r2[15] = {1e20, 60, 30, 0, 0, 1, 0, 10, 0, 0, -10, 99, 99, 0, 5 * pi};
    // No centre is stored. With rho -10 and length 5 pi the sweep is 5 pi / 10 = pi / 2, and going
    // counter-clockwise from (10, 0) to (0, 10) that puts the centre at the origin. The two 99s
    // must not affect the result.
    const double r3[15] = {1e20, 60, 30, 0, 0, 1, 0, 10, 0, 0, 10, 99, 99, -10, 5 * pi};
    std::copy(r1, r1 + 15, b);
    std::copy(r2, r2 + 15, b + 15);
    std::copy(r3, r3 + 15, b + 30);
    call.n(10) = 3;
    return 0;
  });
  EXPECT_EQ(F::math_fillet_TC_spiral_arc(kSasT1, kSasT2, kCircle, 4.5, 5.5, spirals, arcs), 0);
  const StandInCall& call = standIn->calls.at(0);
  EXPECT_EQ(call.routine, "RV_JC_RA41");
  ASSERT_EQ(call.args.size(), 13u);
  const std::vector<double> expected = {-10, 0, 10, 1, 40, 5, 6, 4.5, 5.5};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(call.v(i), expected[i]) << i;
  EXPECT_EQ(call.v(10), 0.0);
  EXPECT_EQ(call.v(11), 1000.0);
  EXPECT_EQ(call.v(12), 1e-10);
  // This member appends: one held entry plus three new ones, with the caller's pointers still at
  // index 0. The cleanup loop starts at 1 for that reason, since the held objects live on the
  // stack.
  ASSERT_EQ(spirals.length(), 4);
  ASSERT_EQ(arcs.length(), 4);
  EXPECT_EQ(spirals[0], &heldSpiral);
  EXPECT_EQ(arcs[0], &heldArc);
  expectSpiral(*static_cast<RvGeSpiral*>(spirals[1]), {1e20, -60, 30, 0, 0, 1, 0});
  expectArc(*static_cast<AcGeCircArc2d*>(arcs[1]), AcGePoint2d(10, 0), AcGePoint2d(0, -10), AcGePoint2d(0, 0), true);
  EXPECT_NEAR(static_cast<AcGeCircArc2d*>(arcs[1])->radius(), 10.0, 1e-9);
  // The record with rho 0 yields a default-constructed arc, but the pair is still appended, so
  // spirals[i] and arcs[i] keep belonging together.
  const AcGeCircArc2d plain;
  EXPECT_EQ(static_cast<AcGeCircArc2d*>(arcs[2])->center(), plain.center());
  EXPECT_EQ(static_cast<AcGeCircArc2d*>(arcs[2])->radius(), plain.radius());
  expectArc(*static_cast<AcGeCircArc2d*>(arcs[3]), AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(0, 0), false);
  for (int i = 1; i < 4; ++i) {
    delete static_cast<RvGeSpiral*>(spirals[i]);
    delete static_cast<AcGeCircArc2d*>(arcs[i]);
  }
}

TEST(FilletSasMarshal, SpiralArcPairsAppendNothingOnFailureOrAbort) {
  for (bool throwing : {false, true}) {
    FilletAbortRecorder aborts;
    RvGeSpiral heldSpiral;
    AcArray<void*> spirals, arcs;
    spirals.append(&heldSpiral);
    ScopedStandIn standIn(0, [](const StandInCall& call) {
      call.n(10) = 2;
      return 3;
    });
    standIn->throwing = throwing;
    EXPECT_EQ(F::math_fillet_TC_spiral_arc(kSasT1, kSasT2, kCircle, 4.5, 5.5, spirals, arcs), throwing ? -10 : 3);
    EXPECT_EQ(spirals.length(), 1);
    EXPECT_EQ(arcs.length(), 0);
  }
}

// --- Common tangents ---

struct TangentCase {
  const char* routine;
  std::function<int(AcArray<void*>&)> member;
  std::vector<double> values;  // before the tolerance
};

// The second circle and clothoid are locals, so the closures capture them by value; a reference
// would dangle once the vector is returned.
std::vector<TangentCase> tangentCases() {
  const AcGeCircArc2d other(AcGePoint2d(-3, 2), 1.5);
  const RvGeSpiral second(AcGePoint2d(9, 9), AcGeVector2d(0, 1), 80, 1e20, 12);
  return {
      {"RV_JCL_RR4",
       [other](AcArray<void*>& a) { return F::math_fillet_CC_tangent(kCircle, other, a); },
       {40, 5, 6, -3, 2, 1.5}},
      {"RV_JCL_RR2", [](AcArray<void*>& a) { return F::math_fillet_CS_tangent(kCircle, kSpiral, a); },
       join({{40, 5, 6}, kSpiralBlock})},
      {"RV_JCL_RR3", [second](AcArray<void*>& a) { return F::math_fillet_SS_tangent(kSpiral, second, a); },
       join({kSpiralBlock, {80, 1e20, 12, 9, 9, 0, 1}})},
  };
}

TEST(FilletSasMarshal, TangentMembersReplaceTheArrayAfterTheCallWhateverTheCode) {
  for (const TangentCase& c : tangentCases()) {
    // Unlike with the arc members, no code suppresses the result: 5 and -2 build two segments just
    // as 0 does. A count of 0 still empties the array.
    for (int code : {0, 5, -2}) {
      for (int count : {2, 0}) {
        AcGeLineSeg2d held;
        AcArray<void*> segments;
        segments.append(&held);
        const size_t at = c.values.size();
        ScopedStandIn standIn(0, [&](const StandInCall& call) {
          const double rec[8] = {0, 1, 4, 1, 0.5, -0.5, 3.5, 0.5};
          std::copy(rec, rec + 8, call.buffer(at + 1));
          call.n(at + 2) = count;
          return code;
        });
        EXPECT_EQ(c.member(segments), code) << c.routine;
        const StandInCall& call = standIn->calls.at(0);
        EXPECT_EQ(call.routine, c.routine);
        ASSERT_EQ(call.args.size(), at + 3);
        for (size_t i = 0; i < at; ++i) EXPECT_EQ(call.v(i), c.values[i]) << c.routine << " " << i;
        EXPECT_EQ(call.v(at), 1e-10);
        EXPECT_EQ(call.v(at + 2), 0.0);
        ASSERT_EQ(segments.length(), count);
        if (count == 0) continue;
        auto* s0 = static_cast<AcGeLineSeg2d*>(segments[0]);
        auto* s1 = static_cast<AcGeLineSeg2d*>(segments[1]);
        EXPECT_EQ(s0->startPoint(), AcGePoint2d(0, 1));
        EXPECT_EQ(s0->endPoint(), AcGePoint2d(4, 1));
        EXPECT_EQ(s1->startPoint(), AcGePoint2d(0.5, -0.5));
        EXPECT_EQ(s1->endPoint(), AcGePoint2d(3.5, 0.5));
        delete s0;
        delete s1;
      }
    }
  }
}

TEST(FilletSasMarshal, TangentMembersKeepTheArrayAfterAnAbort) {
  for (const TangentCase& c : tangentCases()) {
    FilletAbortRecorder aborts;
    AcGeLineSeg2d held;
    AcArray<void*> segments;
    segments.append(&held);
    ScopedStandIn standIn;
    standIn->throwing = true;
    EXPECT_EQ(c.member(segments), -10) << c.routine;
    // The array is cleared only after the routine returns, so an abort leaves the held pointer in
    // place. Moving the clearing ahead of the call would break this.
    ASSERT_EQ(segments.length(), 1);
    EXPECT_EQ(segments[0], &held);
  }
}

}  // namespace
