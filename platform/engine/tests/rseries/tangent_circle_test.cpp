// The R-series clothoids between a tangent and a circle. Every result is checked against the spiral block
// evaluated by Simpson's rule in the test: an entry clothoid starts straight on the tangent along its
// direction and ends on the (possibly moved) circle, tangent to it, with its curvature; an exit clothoid
// does the reverse. The given values are reproduced, the circle moves only as the routine's construction
// says, and every failing call leaves every slot as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../transition/transition_support.h"
#include "RvNumericsEngine.h"

namespace engine_tangent_circle_test {

using transition_test::Block;
using transition_test::cross;
using transition_test::dot;
using transition_test::norm;
using transition_test::V;

constexpr double kPi = 3.14159265358979323846;

using transition_test::leftOf;
V unit(V a) { return (1.0 / norm(a)) * a; }

// Calls a routine with the given pointers, in order.
template <class F, std::size_t... I>
int callWith(F f, const std::vector<double*>& p, std::index_sequence<I...>) {
  return f(p[I]...);
}
template <std::size_t N, class F>
int call(F f, const std::vector<double*>& p) {
  return callWith(f, p, std::make_index_sequence<N>{});
}

// Positions of a routine's slots (-1: the routine has none).
struct Layout {
  int p1, p2, p3, v, r, c, p4, d1, d2, s, q, d0, vec;
};
const Layout kR2{0, 2, 4, -1, 6, 7, 9, 11, 12, 13, -1, -1, -1};
const Layout kR3{0, 2, 4, 6, 7, 8, 10, 12, 13, 14, -1, -1, -1};
const Layout kR5{0, 2, -1, -1, 4, 5, 7, 9, 10, 11, 18, -1, -1};
const Layout kR6{0, 2, -1, 4, 5, 6, 8, 10, 11, 12, 19, -1, -1};
const Layout kR7{5, 7, 3, -1, 2, 0, 9, 11, 12, 13, 20, -1, -1};
const Layout kR8{3, 5, -1, -1, 2, 0, 7, 9, 10, 11, 18, -1, -1};
const Layout kR9{3, 5, -1, 7, 2, 0, 8, 10, 11, 12, 19, -1, -1};
const Layout kR10{4, 6, -1, -1, 3, 0, 8, 10, 11, 12, 19, 2, -1};
const Layout kR11{0, -1, 4, 6, 7, 8, 10, 12, 13, 14, -1, -1, 2};

struct Routine {
  const char* name;
  Layout at;
  std::size_t size;
  std::function<int(const std::vector<double*>&)> run;
};

const Routine kRoutines[] = {
    {"R2", kR2, 20, [](const std::vector<double*>& p) { return call<20>(RV_JCL_R2, p); }},
    {"R3", kR3, 21, [](const std::vector<double*>& p) { return call<21>(RV_JCL_R3, p); }},
    {"R5", kR5, 22, [](const std::vector<double*>& p) { return call<22>(RV_JCL_R5, p); }},
    {"R6", kR6, 23, [](const std::vector<double*>& p) { return call<23>(RV_JCL_R6, p); }},
    {"R7", kR7, 24, [](const std::vector<double*>& p) { return call<24>(RV_JCL_R7, p); }},
    {"R8", kR8, 22, [](const std::vector<double*>& p) { return call<22>(RV_JCL_R8, p); }},
    {"R9", kR9, 23, [](const std::vector<double*>& p) { return call<23>(RV_JCL_R9, p); }},
    {"R10", kR10, 23, [](const std::vector<double*>& p) { return call<23>(RV_JCL_R10, p); }},
    {"R11", kR11, 21, [](const std::vector<double*>& p) { return call<21>(RV_JCL_R11, p); }},
};
const Routine& routine(const char* name) {
  for (const Routine& r : kRoutines)
    if (std::string(r.name) == name) return r;
  throw std::logic_error(name);
}

// A call's slots, filled with marker values and then with the given inputs.
struct Slots {
  const Routine& r;
  std::vector<double> a;
  explicit Slots(const Routine& routine) : r(routine), a(routine.size) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = 1000.0 + static_cast<double>(i);
  }
  void set(int at, V p) {
    a[at] = p.x;
    a[at + 1] = p.y;
  }
  V point(int at) const { return {a[at], a[at + 1]}; }
  Block block() const {
    const int s = r.at.s;
    Block b;
    b.r1 = a[s];
    b.r2 = a[s + 1];
    b.len = a[s + 2];
    b.bx = a[s + 3];
    b.by = a[s + 4];
    b.dx = a[s + 5];
    b.dy = a[s + 6];
    return b;
  }
  // Runs the routine on the slots; `missing` names a slot passed as a null pointer.
  int run(int missing = -1) {
    std::vector<double*> p(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) p[i] = static_cast<int>(i) == missing ? nullptr : &a[i];
    return r.run(p);
  }
};

// The geometric setting: a tangent from p1 along u (to p2) and a circle.
struct Setting {
  V p1, p2, centre;
  double r;
  V u() const { return unit(p2 - p1); }
  double station(V p) const { return dot(p - p1, u()); }
  double lateral(V p) const { return cross(u(), p - p1); }
  V foot(V p) const { return p1 + station(p) * u(); }
};

// A setting from the tangent's start, its direction angle, its length, the circle's station, signed
// distance from the tangent (positive: left) and radius.
Setting setting(V p1, double angle, double length, double station, double lateral, double r) {
  const V u{std::cos(angle), std::sin(angle)};
  return {p1, p1 + length * u, p1 + station * u + lateral * leftOf(u), r};
}

void fill(Slots& s, const Setting& g) {
  if (s.r.at.p1 >= 0) s.set(s.r.at.p1, g.p1);
  if (s.r.at.p2 >= 0) s.set(s.r.at.p2, g.p2);
  if (s.r.at.vec >= 0) s.set(s.r.at.vec, 7.5 * g.u());  // the vector need not be a unit vector
  s.a[s.r.at.r] = g.r;
  s.set(s.r.at.c, g.centre);
}

// Everything an entry clothoid must satisfy: straight on the tangent along u, ending at P4 on the circle
// (centre as written back) tangent to it with its curvature, turning towards it; A and the turn agree.
void expectEntry(const Slots& s, const Setting& g) {
  const Block b = s.block();
  const V centre = s.point(s.r.at.c), p4 = s.point(s.r.at.p4);
  EXPECT_TRUE(Block::straight(b.r1));
  EXPECT_NEAR(g.lateral({b.bx, b.by}), 0.0, 1e-9);
  EXPECT_NEAR(cross(g.u(), {b.dx, b.dy}), 0.0, 1e-12);
  EXPECT_GT(dot(g.u(), {b.dx, b.dy}), 0.0);
  EXPECT_NEAR(b.r2, g.r, 1e-9 * g.r);
  const V end = b.point(b.len);
  EXPECT_NEAR(norm(end - p4), 0.0, 1e-8);
  EXPECT_NEAR(norm(p4 - centre), g.r, 1e-8);
  EXPECT_NEAR(dot(b.dir(b.len), p4 - centre) / g.r, 0.0, 1e-10);
  EXPECT_NEAR(norm(b.centre(b.len) - centre), 0.0, 1e-8);
  EXPECT_EQ(b.sense(), g.lateral(centre) > 0 ? 1 : -1);
  EXPECT_NEAR(s.a[s.r.at.d1], std::sqrt(g.r * b.len), 1e-9 * std::sqrt(g.r * b.len));
  EXPECT_NEAR(s.a[s.r.at.d2], b.len / (2 * g.r), 1e-12);
  // The tangent turns by L / (2R).
  EXPECT_NEAR(std::fabs(std::atan2(cross(g.u(), b.dir(b.len)), dot(g.u(), b.dir(b.len)))), b.len / (2 * g.r), 1e-10);
}

// An exit clothoid: leaving the circle at P4 with its curvature, ending straight on the line through
// `lineAt` along u, running along u.
void expectExit(const Slots& s, const Setting& g, V lineAt) {
  const Block b = s.block();
  const V centre = s.point(s.r.at.c), p4 = s.point(s.r.at.p4);
  EXPECT_TRUE(Block::straight(b.r2));
  EXPECT_NEAR(std::fabs(b.r1), g.r, 1e-9 * g.r);
  EXPECT_NEAR(b.bx, p4.x, 1e-12);
  EXPECT_NEAR(b.by, p4.y, 1e-12);
  EXPECT_NEAR(norm(p4 - centre), g.r, 1e-8);
  EXPECT_NEAR(dot(V{b.dx, b.dy}, p4 - centre) / g.r, 0.0, 1e-10);
  EXPECT_NEAR(norm(b.centre(0) - centre), 0.0, 1e-8);
  const V end = b.point(b.len);
  EXPECT_NEAR(cross(g.u(), end - lineAt), 0.0, 1e-8);
  EXPECT_NEAR(cross(g.u(), b.dir(b.len)), 0.0, 1e-10);
  EXPECT_GT(dot(g.u(), b.dir(b.len)), 0.0);
  EXPECT_NEAR(b.k(b.len), 0.0, 1e-15);
  EXPECT_EQ(b.sense(), cross(g.u(), centre - lineAt) > 0 ? 1 : -1);
  EXPECT_NEAR(s.a[s.r.at.d1], std::sqrt(g.r * b.len), 1e-9 * std::sqrt(g.r * b.len));
  EXPECT_NEAR(s.a[s.r.at.d2], b.len / (2 * g.r), 1e-12);
}

// The settings of the tests: several directions, both sides, small and large turns.
std::vector<Setting> settings() {
  return {setting({10, 20}, 0.3, 500, 300, 253.0, 250),      // left, shift 3
          setting({-40, 5}, 2.5, 400, 250, -61.5, 60),       // right, shift 1.5
          setting({1e5, -2e5}, -1.2, 900, 600, 420.0, 400),  // far from the origin
          setting({0, 0}, 0.0, 300, 150, -48.0, 30)};        // right, large turn
}

TEST(RSeriesEntry, R5ReachesTheFixedCircleAndGivesTheTangentBeforeIt) {
  for (const Setting& g : settings()) {
    Slots s(routine("R5"));
    fill(s, g);
    ASSERT_EQ(s.run(), 0);
    expectEntry(s, g);
    const Block b = s.block();
    // The circle stays; the pair is the tangent from its first point to the clothoid's start.
    EXPECT_EQ(s.point(s.r.at.c).x, g.centre.x);
    EXPECT_EQ(s.point(s.r.at.c).y, g.centre.y);
    EXPECT_EQ(s.point(s.r.at.q).x, g.p1.x);
    EXPECT_EQ(s.point(s.r.at.q).y, g.p1.y);
    EXPECT_NEAR(norm(s.point(s.r.at.q + 2) - V{b.bx, b.by}), 0.0, 1e-12);
    // The tangent points themselves are left as given.
    EXPECT_EQ(s.point(0).x, g.p1.x);
    EXPECT_EQ(s.point(2).y, g.p2.y);
  }
}

TEST(RSeriesEntry, R2StartsAtTheGivenPointAndSlidesTheCircleAlongTheTangent) {
  for (const Setting& g : settings()) {
    const V start = g.p1 + 40.0 * g.u() + 3.0 * leftOf(g.u());  // off the tangent: its foot is the start
    Slots s(routine("R2"));
    fill(s, g);
    s.set(s.r.at.p3, start);
    ASSERT_EQ(s.run(), 0);
    expectEntry(s, g);
    const Block b = s.block();
    const V foot = g.foot(start);
    EXPECT_NEAR(norm(V{b.bx, b.by} - foot), 0.0, 1e-9);
    EXPECT_NEAR(norm(s.point(s.r.at.p3) - foot), 0.0, 1e-9);
    // The circle keeps its distance from the tangent: only its station changed.
    EXPECT_NEAR(g.lateral(s.point(s.r.at.c)), g.lateral(g.centre), 1e-9);
    // The same clothoid as to the fixed circle (R5), moved along the tangent.
    Slots fixed(routine("R5"));
    fill(fixed, g);
    ASSERT_EQ(fixed.run(), 0);
    EXPECT_NEAR(b.len, fixed.block().len, 1e-9 * b.len);
    EXPECT_NEAR(g.station(s.point(s.r.at.c)) - g.station(foot),
                g.station(g.centre) - g.station({fixed.block().bx, fixed.block().by}), 1e-9);
  }
}

// Shift p and station xm of the end circle of a clothoid from straight (length L, end radius R) by their
// series: p = L^2/(24R) - L^4/(2688R^3) + L^6/(506880R^5), xm = L/2 - L^3/(240R^2) + L^5/(34560R^4).
double seriesShift(double L, double R) {
  return L * L / (24 * R) - std::pow(L, 4) / (2688 * std::pow(R, 3)) + std::pow(L, 6) / (506880 * std::pow(R, 5));
}
double seriesStation(double L, double R) {
  return L / 2 - std::pow(L, 3) / (240 * R * R) + std::pow(L, 5) / (34560 * std::pow(R, 4));
}

TEST(RSeriesEntry, R3AndR11BuildTheGivenLengthFromTheStartAndMoveTheCircleOntoItsEnd) {
  for (const Setting& g : settings()) {
    for (double length : {0.2 * g.r, 1.0 * g.r, 2.5 * g.r}) {
      SCOPED_TRACE(length);
      const V start = g.p1 + 25.0 * g.u() - 2.0 * leftOf(g.u());
      for (const char* name : {"R3", "R11"}) {
        SCOPED_TRACE(name);
        Slots s(routine(name));
        fill(s, g);
        s.set(s.r.at.p3, start);
        s.a[s.r.at.v] = length;
        ASSERT_EQ(s.run(), 0);
        expectEntry(s, g);
        const Block b = s.block();
        EXPECT_NEAR(b.len, length, 1e-12 * length);
        EXPECT_NEAR(norm(V{b.bx, b.by} - g.foot(start)), 0.0, 1e-9);
        EXPECT_NEAR(norm(s.point(s.r.at.p3) - g.foot(start)), 0.0, 1e-9);
        // The circle stays on its side.
        EXPECT_GT(g.lateral(s.point(s.r.at.c)) * g.lateral(g.centre), 0.0);
        if (s.r.at.vec >= 0) {
          EXPECT_EQ(s.point(s.r.at.vec).x, 7.5 * g.u().x);  // the vector is left as given
        }
      }
    }
  }
}

TEST(RSeriesEntry, ShortClothoidMatchesTheSeriesOfItsShift) {
  // L = 60, R = 300: p = 0.5 - 1.7857e-4 + 3.8e-8, xm = 30 - 0.0100 + 2.5e-6 (the next terms are below 1e-10).
  const Setting g = setting({0, 0}, 0.0, 1000, 200, 400.0, 300);
  Slots s(routine("R3"));
  fill(s, g);
  s.set(s.r.at.p3, V{0, 0});
  s.a[s.r.at.v] = 60;
  ASSERT_EQ(s.run(), 0);
  const V centre = s.point(s.r.at.c);
  EXPECT_NEAR(centre.y - 300, seriesShift(60, 300), 1e-10);
  EXPECT_NEAR(centre.x, seriesStation(60, 300), 1e-9);
}

TEST(RSeriesEntry, R6MovesTheCircleAcrossTheTangentToTheShiftOfTheLength) {
  for (const Setting& g : settings()) {
    for (double length : {0.3 * g.r, 1.5 * g.r}) {
      SCOPED_TRACE(length);
      Slots s(routine("R6"));
      fill(s, g);
      s.a[s.r.at.v] = length;
      ASSERT_EQ(s.run(), 0);
      expectEntry(s, g);
      const Block b = s.block();
      EXPECT_NEAR(b.len, length, 1e-12 * length);
      const V centre = s.point(s.r.at.c);
      EXPECT_NEAR(g.station(centre), g.station(g.centre), 1e-9);
      EXPECT_GT(g.lateral(centre) * g.lateral(g.centre), 0.0);
      if (length < 0.5 * g.r) { EXPECT_NEAR(std::fabs(g.lateral(centre)) - g.r, seriesShift(length, g.r), 1e-6); }
      EXPECT_EQ(s.point(s.r.at.q).x, g.p1.x);
      EXPECT_NEAR(norm(s.point(s.r.at.q + 2) - V{b.bx, b.by}), 0.0, 1e-12);
      EXPECT_GE(g.station({b.bx, b.by}), 0.0);
    }
  }
}

TEST(RSeriesExit, R8LeavesTheFixedCircleOntoTheTangentAndGivesTheTangentAfterIt) {
  for (const Setting& g : settings()) {
    Slots s(routine("R8"));
    fill(s, g);
    ASSERT_EQ(s.run(), 0);
    expectExit(s, g, g.p1);
    const Block b = s.block();
    EXPECT_EQ(s.point(s.r.at.c).x, g.centre.x);
    EXPECT_EQ(s.point(s.r.at.c).y, g.centre.y);
    const V end = b.point(b.len);
    EXPECT_NEAR(norm(s.point(s.r.at.q) - end), 0.0, 1e-8);
    EXPECT_EQ(s.point(s.r.at.q + 2).x, g.p2.x);
    EXPECT_EQ(s.point(s.r.at.q + 2).y, g.p2.y);
    EXPECT_LE(g.station(end), g.station(g.p2));
    // The mirror image of the entry clothoid to the same circle: the same length.
    Slots entry(routine("R5"));
    fill(entry, g);
    ASSERT_EQ(entry.run(), 0);
    EXPECT_NEAR(b.len, entry.block().len, 1e-9 * b.len);
  }
}

TEST(RSeriesExit, R9AndR10MoveTheCircleAcrossTheTangent) {
  for (const Setting& g : settings()) {
    // R9 by length.
    Slots s(routine("R9"));
    fill(s, g);
    const double length = 0.4 * g.r;
    s.a[s.r.at.v] = length;
    ASSERT_EQ(s.run(), 0);
    expectExit(s, g, g.p1);
    EXPECT_NEAR(s.block().len, length, 1e-12 * length);
    EXPECT_NEAR(g.station(s.point(s.r.at.c)), g.station(g.centre), 1e-9);
    EXPECT_NEAR(std::fabs(g.lateral(s.point(s.r.at.c))) - g.r, seriesShift(length, g.r), 1e-6);
    EXPECT_EQ(s.point(s.r.at.q + 2).x, g.p2.x);

    // R10 by the shift: the length is the one that R9 gave for the same shift.
    const double shift = std::fabs(g.lateral(s.point(s.r.at.c))) - g.r;
    Slots t(routine("R10"));
    fill(t, g);
    t.a[t.r.at.d0] = shift;
    ASSERT_EQ(t.run(), 0);
    expectExit(t, g, g.p1);
    EXPECT_EQ(t.a[t.r.at.d0], shift);
    EXPECT_NEAR(std::fabs(g.lateral(t.point(t.r.at.c))), g.r + shift, 1e-9);
    EXPECT_NEAR(g.station(t.point(t.r.at.c)), g.station(g.centre), 1e-9);
    EXPECT_NEAR(t.block().len, length, 1e-7 * length);
  }
}

TEST(RSeriesExit, R7LeavesTheCircleAtThePointAndMovesTheTangent) {
  // The circle of radius 100 about the origin; the tangent along +X below it (the centre on its left).
  // Counter-clockwise round the circle the clothoid can turn on to +X by less than a half turn only from
  // its left half.
  const Setting g{{-300, -150}, {1000, -150}, {0, 0}, 100};
  for (double angle : {1.7, 2.4, 3.14159, 4.0, 4.6}) {
    SCOPED_TRACE(angle);
    const V e{std::cos(angle), std::sin(angle)};
    Slots s(routine("R7"));
    fill(s, g);
    s.set(s.r.at.p3, 160.0 * e);  // off the circle: projected onto it
    ASSERT_EQ(s.run(), 0);
    const V onCircle = 100.0 * e;
    EXPECT_NEAR(norm(s.point(s.r.at.p4) - onCircle), 0.0, 1e-12);
    EXPECT_NEAR(norm(s.point(s.r.at.p3) - onCircle), 0.0, 1e-12);
    // Counter-clockwise round the circle, the direction at the angle is angle + pi/2; the clothoid turns on
    // to the direction 0 (mod 2 pi) by less than pi.
    double turn = std::fmod(2 * kPi - (angle + kPi / 2), 2 * kPi);
    if (turn < 0) turn += 2 * kPi;
    EXPECT_NEAR(s.a[s.r.at.d2], turn, 1e-12);
    EXPECT_NEAR(s.block().len, 2 * g.r * turn, 1e-9);
    const V end = s.block().point(s.block().len);
    expectExit(s, g, end);
    EXPECT_EQ(s.point(s.r.at.c).x, 0.0);
    // The pair: the moved tangent from the clothoid's end to the foot of the second point.
    EXPECT_NEAR(norm(s.point(s.r.at.q) - end), 0.0, 1e-8);
    const V q2 = s.point(s.r.at.q + 2);
    EXPECT_NEAR(q2.x, g.p2.x, 1e-9);
    EXPECT_NEAR(q2.y, end.y, 1e-8);
    // The moved tangent lies below the circle, clear of it by the clothoid's shift.
    EXPECT_GT(-end.y, 100.0);
  }
}

// Failing calls: each leaves every slot as it was.
struct Failure {
  const char* routine;
  const char* what;
  std::function<void(Slots&)> spoil;
  int code;
};

TEST(RSeriesFailure, NothingIsWrittenOnFailure) {
  const Setting g = settings()[0];
  const Setting crossing = setting({0, 0}, 0.0, 500, 250, 200.0, 250);     // the circle crosses the tangent
  const Setting onLine = setting({0, 0}, 0.0, 500, 250, 0.0, 250);         // its centre on the tangent
  const Setting shortTangent = setting({0, 0}, 0.0, 500, 20, 253.0, 250);  // the clothoid starts behind P1
  const Setting beyondP2 = setting({0, 0}, 0.0, 500, 480, 253.0, 250);     // the exit ends beyond P2
  auto use = [](const Setting& h) { return [h](Slots& s) { fill(s, h); }; };
  auto slot = [](const char* which, double value) {
    return [which, value](Slots& s) {
      const std::string w = which;
      const Layout& at = s.r.at;
      const int i = w == "v" ? at.v : w == "r" ? at.r : w == "d0" ? at.d0 : w == "cx" ? at.c : -1;
      s.a[i] = value;
    };
  };
  auto samePoints = [](Slots& s) { s.set(s.r.at.p2, s.point(s.r.at.p1)); };
  const std::vector<Failure> rows = {
      {"R2", "circle crossing", use(crossing), -2},
      {"R2", "radius 0", slot("r", 0.0), -1},
      {"R2", "equal tangent points", samePoints, -1},
      {"R2", "not finite", slot("cx", NAN), -1},
      {"R3", "length 0", slot("v", 0.0), -1},
      {"R3", "length negative", slot("v", -5.0), -1},
      {"R3", "half turn", slot("v", 2 * kPi * 250), -2},
      {"R3", "centre on the tangent", use(onLine), -2},
      {"R5", "circle crossing", use(crossing), -2},
      {"R5", "start behind P1", use(shortTangent), -2},
      {"R5", "radius negative", slot("r", -250.0), -1},
      {"R6", "centre on the tangent", use(onLine), -2},
      {"R6", "start behind P1", use(shortTangent), -2},
      {"R6", "length infinite", slot("v", INFINITY), -1},
      {"R7", "point at the centre", [](Slots& s) { s.set(s.r.at.p3, s.point(s.r.at.c)); }, -1},
      {"R7", "no turn (a full turn)",
       [g](Slots& s) { s.set(s.r.at.p3, s.point(s.r.at.c) + (-2 * g.r) * leftOf(g.u())); }, -2},
      {"R7", "three quarter turns", [g](Slots& s) { s.set(s.r.at.p3, s.point(s.r.at.c) + (2 * g.r) * g.u()); }, -2},
      {"R8", "circle crossing", use(crossing), -2},
      {"R8", "end beyond P2", use(beyondP2), -2},
      {"R9", "length 0", slot("v", 0.0), -1},
      {"R9", "centre on the tangent", use(onLine), -2},
      {"R10", "shift 0", slot("d0", 0.0), -1},
      {"R10", "shift not finite", slot("d0", NAN), -1},
      {"R10", "centre on the tangent", use(onLine), -2},
      {"R11", "vector 0",
       [](Slots& s) {
         s.set(s.r.at.vec, V{0, 0});
       },
       -1},
      {"R11", "length 0", slot("v", 0.0), -1},
  };
  for (const Failure& f : rows) {
    SCOPED_TRACE(std::string(f.routine) + ": " + f.what);
    Slots s(routine(f.routine));
    fill(s, g);
    if (s.r.at.p3 >= 0) s.set(s.r.at.p3, s.r.at.c == 0 ? g.centre + V{0, -g.r} : g.p1 + V{30, 1});
    if (s.r.at.v >= 0) s.a[s.r.at.v] = 80;
    if (s.r.at.d0 >= 0) s.a[s.r.at.d0] = 2;
    f.spoil(s);
    const std::vector<double> before = s.a;
    EXPECT_EQ(s.run(), f.code);
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (std::isnan(before[i])) EXPECT_TRUE(std::isnan(s.a[i])) << i;
      else EXPECT_EQ(s.a[i], before[i]) << "slot " << i;
    }
  }
}

TEST(RSeriesFailure, MissingSlotIsABadArgument) {
  for (const Routine& r : kRoutines) {
    SCOPED_TRACE(r.name);
    for (std::size_t missing = 0; missing < r.size; ++missing) {
      Slots s(r);
      fill(s, settings()[0]);
      const std::vector<double> before = s.a;
      EXPECT_EQ(s.run(static_cast<int>(missing)), -1) << missing;
      EXPECT_EQ(s.a, before) << missing;
    }
  }
}

}  // namespace engine_tangent_circle_test
