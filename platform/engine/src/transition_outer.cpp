// Outer (RV_JCL_A4..A83, RV_JCS_ twins) and inner (RV_JCL_E4..E81) transitions between two circles that
// turn the same way (choice 1: both run counter-clockwise, 2: both clockwise).
//
// Both kinds pass through a joint circle of radius Rm (curvature km of the circles' sense):
// - outer: Rm larger than both radii, the circles not nested. The curvature falls from circle 1's to km and
//   rises again to circle 2's: the transition runs round the outside of both circles, which lie inside the
//   joint circle (the clothoid form of the three-centre compound curve; km = 0 would be the C-shaped
//   transition);
// - inner: Rm strictly between the radii. The curvature runs monotonically from circle 1's to circle 2's:
//   the egg-shaped transition between nested circles (the osculating circles of a curve with monotonic
//   curvature are nested, so the circles must be).
// Each chain has one free value, found by circleToCircle's bounded scan of the centre distance; of several
// solutions the one with the smallest free value is taken (the shortest piece; for A4/E4 the flattest joint),
// the JCS twins the smallest whose clothoids each turn by at most a right angle from their straight point.
#include <algorithm>
#include <cmath>

#include "RvEngineTransition.h"
#include "transition_chain.h"

using namespace rv::transition;
using rv::clothoid::isInfiniteRadius;
using rv::clothoid::norm;

namespace {

constexpr double kOuterPi = 3.14159265358979323846;
constexpr double kFullTurn = 2.0 * kOuterPi;
// The free value is sought strictly inside its range: at an end a clothoid would lose its curvature change
// or an arc its length.
constexpr double kInside = 1e-9;
constexpr int kOuterRowSize = 15;

enum class Family { Outer, Inner };

// The circles of a call in the chain's orientation: curvatures ka, kb of the chosen sense.
struct OuterCircles {
  Vec2 a, b;
  double r1 = 0.0, r2 = 0.0;
  int sense = 1;  // +1 counter-clockwise
  double ka() const { return sense / r1; }
  double kb() const { return sense / r2; }
  double curvature(double radius) const { return sense / radius; }
};

int choiceSense(const int* choice, int& sense) {
  if (choice == nullptr || (*choice != 1 && *choice != 2)) return kBadArgument;
  sense = *choice == 1 ? 1 : -1;
  return kOk;
}

// Circles and given values: all finite, radii and values positive.
int readCall(const double* ax, const double* ay, const double* ar, const double* bx, const double* by, const double* br,
             std::initializer_list<const double*> values, OuterCircles& c) {
  if (!finiteInputs({ax, ay, ar, bx, by, br}) || !finiteInputs(values)) return kBadArgument;
  if (!(*ar > 0.0) || !(*br > 0.0)) return kBadArgument;
  for (const double* v : values)
    if (!(*v > 0.0)) return kBadArgument;
  c.a = {*ax, *ay};
  c.b = {*bx, *by};
  c.r1 = *ar;
  c.r2 = *br;
  return kOk;
}

// Whether the circles admit a transition of the family: the egg joins nested circles, the outer transition
// circles of which neither lies inside the other (a curve of that kind reaching a nested circle would first
// have to cross the circle it leaves).
bool circlesFit(const OuterCircles& c, Family family) {
  const double d = norm(c.b - c.a), gap = std::fabs(c.r1 - c.r2);
  if (!(d > 0.0)) return false;
  return family == Family::Outer ? d > gap : d < gap;
}

// Whether a joint radius belongs to the family.
bool jointFits(const OuterCircles& c, Family family, double rm) {
  if (isInfiniteRadius(rm)) return false;
  if (family == Family::Outer) return rm > std::max(c.r1, c.r2);
  return rm > std::min(c.r1, c.r2) && rm < std::max(c.r1, c.r2);
}

// Every piece of a transition turns its tangent by at most a full turn: the longest piece between two
// curvatures, and whether a given piece stays within it.
double longestPiece(double k0, double k1) { return 2.0 * kFullTurn / (std::fabs(k0) + std::fabs(k1)); }
bool withinFullTurn(double k0, double k1, double length) { return length <= longestPiece(k0, k1); }
bool chainWithinFullTurn(const Placed& placed) {
  return std::all_of(placed.pieces.begin(), placed.pieces.end(),
                     [](const Piece& p) { return std::fabs(p.turn()) <= kFullTurn * (1.0 + 1e-12); });
}

// A clothoid piece on the design branch: from its straight point the tangent turns by at most a right angle
// at either end, k^2 / |dk| <= pi.
bool pieceOnDesignBranch(const Piece& p) {
  if (!p.isClothoid()) return true;
  const double k = std::max(std::fabs(p.k0), std::fabs(p.k1));
  return k * k * p.length <= kOuterPi * std::fabs(p.k1 - p.k0) * (1.0 + 1e-12);
}

bool chainOnDesignBranch(const Placed& placed) {
  return std::all_of(placed.pieces.begin(), placed.pieces.end(), pieceOnDesignBranch);
}

// The chains over the free value strictly inside (lo, hi) placed between the circles, ascending, each piece
// within a full turn; with `design` only those on the design branch.
std::vector<Placed> solutions(const ChainAt& chainAt, const OuterCircles& c, double lo, double hi, bool design) {
  const double margin = kInside * (hi - lo);
  std::vector<Placed> found;
  circleToCircle(chainAt, c.a, c.ka(), c.b, c.kb(), lo + margin, hi - margin, found);
  found.erase(std::remove_if(
                  found.begin(), found.end(),
                  [design](const Placed& p) { return !chainWithinFullTurn(p) || (design && !chainOnDesignBranch(p)); }),
              found.end());
  return found;
}

// The first of the solutions into `out`; kNoSolution when there is none.
int firstOf(std::vector<Placed> found, Placed& out) {
  if (found.empty()) return kNoSolution;
  out = std::move(found.front());
  return kOk;
}

// The solutions with the arc's length free, below a full circle of radius rm.
std::vector<Placed> arcSolutions(const ChainAt& chainAt, const OuterCircles& c, double rm, bool design) {
  return solutions(chainAt, c, 0.0, kFullTurn * rm, design);
}

bool present(double* const* block, int n) {
  return std::all_of(block, block + n, [](const double* p) { return p != nullptr; });
}

// The checks every routine with a choice code starts with: its arguments (-1), then the circles' configuration
// and the joint radius, when one is given, against the family (-2).
int openCall(const double* ax, const double* ay, const double* ar, const double* bx, const double* by, const double* br,
             std::initializer_list<const double*> values, const int* choice, bool outputsPresent, Family family,
             const double* joint, OuterCircles& c) {
  if (int code = readCall(ax, ay, ar, bx, by, br, values, c); code != kOk) return code;
  if (int code = choiceSense(choice, c.sense); code != kOk) return code;
  if (!outputsPresent) return kBadArgument;
  if (!circlesFit(c, family)) return kNoSolution;
  if (joint != nullptr && !jointFits(c, family, *joint)) return kNoSolution;
  return kOk;
}

// --- Two clothoids --------------------------------------------------------------------------------------

// What the two given values of a two-clothoid routine are.
enum class OuterGiven {
  Lengths,          // L1, L2; the joint radius solved
  InLengthRadius,   // L1, Rm; L2 solved
  OutLengthRadius,  // L2, Rm; L1 solved
  RatioRadius,      // L2 / L1, Rm; L1 solved
};

int twoClothoids(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1, double* d2,
                 int* choice, double* const s[7], double* const t[7], OuterGiven given, Family family, bool design) {
  OuterCircles c;
  const double* joint = given == OuterGiven::Lengths ? nullptr : d2;
  if (int code = openCall(ax, ay, ar, bx, by, br, {d1, d2}, choice, present(s, 7) && present(t, 7), family, joint, c);
      code != kOk)
    return code;
  const double k1 = c.ka(), k2 = c.kb(), v1 = *d1, v2 = *d2;

  ChainAt chainAt;
  double lo = 0.0, hi = 0.0;
  if (given == OuterGiven::Lengths) {
    // The joint curvature's magnitude: below both circles' (outer) or between them (inner).
    const double small = std::min(1.0 / c.r1, 1.0 / c.r2), large = std::max(1.0 / c.r1, 1.0 / c.r2);
    if (family == Family::Inner && !(large > small)) return kNoSolution;
    lo = family == Family::Outer ? 0.0 : small;
    hi = family == Family::Outer ? small : large;
    // The given lengths turn the least with the joint curvature at the low end.
    if (!withinFullTurn(k1, lo, v1) || !withinFullTurn(lo, k2, v2)) return kNoSolution;
    chainAt = [&](double km, std::vector<Piece>& chain) {
      chain = {{k1, c.sense * km, v1}, {c.sense * km, k2, v2}};
      return true;
    };
  } else {
    const double km = c.curvature(v2);
    if (given == OuterGiven::InLengthRadius) {
      if (!withinFullTurn(k1, km, v1)) return kNoSolution;
      hi = longestPiece(km, k2);
      chainAt = [&, km](double l2, std::vector<Piece>& chain) {
        chain = {{k1, km, v1}, {km, k2, l2}};
        return true;
      };
    } else if (given == OuterGiven::OutLengthRadius) {
      if (!withinFullTurn(km, k2, v1)) return kNoSolution;
      hi = longestPiece(k1, km);
      chainAt = [&, km](double l1, std::vector<Piece>& chain) {
        chain = {{k1, km, l1}, {km, k2, v1}};
        return true;
      };
    } else {
      hi = std::min(longestPiece(k1, km), longestPiece(km, k2) / v1);
      chainAt = [&, km](double l1, std::vector<Piece>& chain) {
        chain = {{k1, km, l1}, {km, k2, v1 * l1}};
        return true;
      };
    }
  }
  Placed found;
  if (int code = firstOf(solutions(chainAt, c, lo, hi, design), found); code != kOk) return code;
  storeSpiral(found.pieces[0], found.poses[0], s);
  storeSpiral(found.pieces[1], found.poses[1], t);
  return kOk;
}

// --- Clothoid, arc, clothoid ---------------------------------------------------------------------------

// d1 = L1, d2 = L2, d3 = the middle arc's radius; the arc's length solved.
int clothoidArcClothoid(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1, double* d2,
                        double* d3, int* choice, double* const s[7], double* const g[6], double* const t[7],
                        Family family, bool design) {
  OuterCircles c;
  const bool outputs = present(s, 7) && present(g, 6) && present(t, 7);
  if (int code = openCall(ax, ay, ar, bx, by, br, {d1, d2, d3}, choice, outputs, family, d3, c); code != kOk)
    return code;
  const double k1 = c.ka(), k2 = c.kb(), km = c.curvature(*d3), l1 = *d1, l2 = *d2;
  if (!withinFullTurn(k1, km, l1) || !withinFullTurn(km, k2, l2)) return kNoSolution;
  ChainAt chainAt = [&](double arc, std::vector<Piece>& chain) {
    chain = {{k1, km, l1}, {km, km, arc}, {km, k2, l2}};
    return true;
  };
  Placed found;
  if (int code = firstOf(arcSolutions(chainAt, c, *d3, design), found); code != kOk) return code;
  storeSpiral(found.pieces[0], found.poses[0], s);
  storeBulge(found.pieces[1], found.poses[1], found.poses[2], g);
  storeSpiral(found.pieces[2], found.poses[2], t);
  return kOk;
}

// --- Clothoid and arc, arc and clothoid ------------------------------------------------------------------

// The clothoid of length l from circle 1 to curvature km, then the arc of curvature km over the searched
// length, ending where it touches circle 2 (the curvature jumps there to circle 2's).
std::vector<Placed> clothoidArcSolutions(const OuterCircles& c, double l, double rm, bool design) {
  const double k1 = c.ka(), km = c.curvature(rm);
  if (!withinFullTurn(k1, km, l)) return {};
  ChainAt chainAt = [=](double arc, std::vector<Piece>& chain) {
    chain = {{k1, km, l}, {km, km, arc}};
    return true;
  };
  return arcSolutions(chainAt, c, rm, design);
}

// The family the joint radius gives, false when neither.
bool familyOf(const OuterCircles& c, double rm, Family& family) {
  for (Family f : {Family::Outer, Family::Inner}) {
    if (circlesFit(c, f) && jointFits(c, f, rm)) {
      family = f;
      return true;
    }
  }
  return false;
}

// d1 = the clothoid's length, d2 = the arc's radius. The vector: the unit direction of travel where the arc
// touches circle 2.
int clothoidArc(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1, double* d2,
                int* choice, double* const s[7], double* const g[6], double* vx, double* vy, Family family,
                bool design) {
  OuterCircles c;
  const bool outputs = present(s, 7) && present(g, 6) && vx != nullptr && vy != nullptr;
  if (int code = openCall(ax, ay, ar, bx, by, br, {d1, d2}, choice, outputs, family, d2, c); code != kOk) return code;
  Placed p;
  if (int code = firstOf(clothoidArcSolutions(c, *d1, *d2, design), p); code != kOk) return code;
  storeSpiral(p.pieces[0], p.poses[0], s);
  storeBulge(p.pieces[1], p.poses[1], p.poses[2], g);
  *vx = p.poses[2].dir.x;
  *vy = p.poses[2].dir.y;
  return kOk;
}

// d1 = the clothoid's length, d2 = the arc's radius: the arc starts where it touches circle 1 (the curvature
// jumps there from circle 1's to km), runs over the searched length, and the clothoid takes km to circle 2's.
int arcClothoid(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1, double* d2,
                int* choice, double* const s[7], double* const g[6], Family family, bool design) {
  OuterCircles c;
  if (int code = openCall(ax, ay, ar, bx, by, br, {d1, d2}, choice, present(s, 7) && present(g, 6), family, d2, c);
      code != kOk)
    return code;
  const double km = c.curvature(*d2), k2 = c.kb(), l = *d1;
  if (!withinFullTurn(km, k2, l)) return kNoSolution;
  ChainAt chainAt = [=](double arc, std::vector<Piece>& chain) {
    chain = {{km, km, arc}, {km, k2, l}};
    return true;
  };
  Placed found;
  if (int code = firstOf(arcSolutions(chainAt, c, *d2, design), found); code != kOk) return code;
  storeSpiral(found.pieces[1], found.poses[1], s);
  storeBulge(found.pieces[0], found.poses[0], found.poses[1], g);
  return kOk;
}

// Every clothoid-arc solution of both senses (counter-clockwise first, each by ascending arc length) as rows:
// spiral block, arc start and end point, the direction of travel at circle 2, rho, lambda. The joint radius
// decides the family. -3 when the rows exceed the capacity (nothing written).
int clothoidArcRows(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1, double* d2,
                    double* rows, int* count, int* capacity, bool design) {
  OuterCircles c;
  if (int code = readCall(ax, ay, ar, bx, by, br, {d1, d2}, c); code != kOk) return code;
  if (rows == nullptr || count == nullptr || capacity == nullptr || *capacity < 0) return kBadArgument;
  Family family;
  if (!familyOf(c, *d2, family)) return kNoSolution;
  std::vector<Placed> found;
  for (int sense : {1, -1}) {
    c.sense = sense;
    for (Placed& p : clothoidArcSolutions(c, *d1, *d2, design)) found.push_back(std::move(p));
  }
  if (found.empty()) return kNoSolution;
  if (static_cast<int>(found.size()) > *capacity) return rv::clothoid::kCapacity;
  for (size_t i = 0; i < found.size(); ++i) {
    const Placed& p = found[i];
    double* row = rows + kOuterRowSize * i;
    double* const spiral[7] = {row, row + 1, row + 2, row + 3, row + 4, row + 5, row + 6};
    double* const bulge[6] = {row + 7, row + 8, row + 9, row + 10, row + 13, row + 14};
    storeSpiral(p.pieces[0], p.poses[0], spiral);
    storeBulge(p.pieces[1], p.poses[1], p.poses[2], bulge);
    row[11] = p.poses[2].dir.x;
    row[12] = p.poses[2].dir.y;
  }
  *count = static_cast<int>(found.size());
  return kOk;
}

}  // namespace

// --- Entry points -----------------------------------------------------------------------------------------

#define RV_CIRCLES double *ax, double *ay, double *ar, double *bx, double *by, double *br
#define RV_BLOCK(n) \
  { n##R1, n##R2, n##Len, n##Bx, n##By, n##Dx, n##Dy }
#define RV_BULGE_BLOCK \
  { asx, asy, aex, aey, rho, lambda }

#define RV_TWO_CLOTHOIDS(name, given, family, design)                                              \
  RV_ENGINE_API int name(RV_CIRCLES, double* d1, double* d2, int* choice, RV_TRANSITION_SPIRAL(s), \
                         RV_TRANSITION_SPIRAL(t)) {                                                \
    double* const sb[7] = RV_BLOCK(s);                                                             \
    double* const tb[7] = RV_BLOCK(t);                                                             \
    return twoClothoids(ax, ay, ar, bx, by, br, d1, d2, choice, sb, tb, given, family, design);    \
  }
RV_TWO_CLOTHOIDS(RV_JCL_A4, OuterGiven::Lengths, Family::Outer, false)
RV_TWO_CLOTHOIDS(RV_JCL_A5, OuterGiven::InLengthRadius, Family::Outer, false)
RV_TWO_CLOTHOIDS(RV_JCL_A6, OuterGiven::OutLengthRadius, Family::Outer, false)
RV_TWO_CLOTHOIDS(RV_JCL_A7, OuterGiven::RatioRadius, Family::Outer, false)
RV_TWO_CLOTHOIDS(RV_JCS_A4, OuterGiven::Lengths, Family::Outer, true)
RV_TWO_CLOTHOIDS(RV_JCS_A5, OuterGiven::InLengthRadius, Family::Outer, true)
RV_TWO_CLOTHOIDS(RV_JCS_A6, OuterGiven::OutLengthRadius, Family::Outer, true)
RV_TWO_CLOTHOIDS(RV_JCS_A7, OuterGiven::RatioRadius, Family::Outer, true)
RV_TWO_CLOTHOIDS(RV_JCL_E4, OuterGiven::Lengths, Family::Inner, false)
RV_TWO_CLOTHOIDS(RV_JCL_E5, OuterGiven::InLengthRadius, Family::Inner, false)
RV_TWO_CLOTHOIDS(RV_JCL_E6, OuterGiven::OutLengthRadius, Family::Inner, false)
RV_TWO_CLOTHOIDS(RV_JCL_E7, OuterGiven::RatioRadius, Family::Inner, false)

#define RV_CLOTHOID_ARC_CLOTHOID(name, family, design)                                                         \
  RV_ENGINE_API int name(RV_CIRCLES, double* d1, double* d2, double* d3, int* choice, RV_TRANSITION_SPIRAL(s), \
                         RV_TRANSITION_BULGE, RV_TRANSITION_SPIRAL(t)) {                                       \
    double* const sb[7] = RV_BLOCK(s);                                                                         \
    double* const gb[6] = RV_BULGE_BLOCK;                                                                      \
    double* const tb[7] = RV_BLOCK(t);                                                                         \
    return clothoidArcClothoid(ax, ay, ar, bx, by, br, d1, d2, d3, choice, sb, gb, tb, family, design);        \
  }
RV_CLOTHOID_ARC_CLOTHOID(RV_JCL_A8, Family::Outer, false)
RV_CLOTHOID_ARC_CLOTHOID(RV_JCS_A8, Family::Outer, true)
RV_CLOTHOID_ARC_CLOTHOID(RV_JCL_E8, Family::Inner, false)

#define RV_CLOTHOID_ARC(name, family, design)                                                      \
  RV_ENGINE_API int name(RV_CIRCLES, double* d1, double* d2, int* choice, RV_TRANSITION_SPIRAL(s), \
                         RV_TRANSITION_BULGE, double* vx, double* vy) {                            \
    double* const sb[7] = RV_BLOCK(s);                                                             \
    double* const gb[6] = RV_BULGE_BLOCK;                                                          \
    return clothoidArc(ax, ay, ar, bx, by, br, d1, d2, choice, sb, gb, vx, vy, family, design);    \
  }
RV_CLOTHOID_ARC(RV_JCL_A80, Family::Outer, false)
RV_CLOTHOID_ARC(RV_JCS_A80, Family::Outer, true)
RV_CLOTHOID_ARC(RV_JCL_E80, Family::Inner, false)

#define RV_ARC_CLOTHOID(name, family, design)                                                      \
  RV_ENGINE_API int name(RV_CIRCLES, double* d1, double* d2, int* choice, RV_TRANSITION_SPIRAL(s), \
                         RV_TRANSITION_BULGE) {                                                    \
    double* const sb[7] = RV_BLOCK(s);                                                             \
    double* const gb[6] = RV_BULGE_BLOCK;                                                          \
    return arcClothoid(ax, ay, ar, bx, by, br, d1, d2, choice, sb, gb, family, design);            \
  }
RV_ARC_CLOTHOID(RV_JCL_A81, Family::Outer, false)
RV_ARC_CLOTHOID(RV_JCS_A81, Family::Outer, true)
RV_ARC_CLOTHOID(RV_JCL_E81, Family::Inner, false)

RV_ENGINE_API int RV_JCL_A83(RV_CIRCLES, double* d1, double* d2, double* rows, int* count, int* capacity) {
  return clothoidArcRows(ax, ay, ar, bx, by, br, d1, d2, rows, count, capacity, false);
}
RV_ENGINE_API int RV_JCS_A83(RV_CIRCLES, double* d1, double* d2, double* rows, int* count, int* capacity) {
  return clothoidArcRows(ax, ay, ar, bx, by, br, d1, d2, rows, count, capacity, true);
}
