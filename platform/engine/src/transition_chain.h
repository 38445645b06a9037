#pragma once
// Transition chains: a run of clothoids, arcs and straights joined with a continuous tangent. A chain is
// built in a local frame (starting at the origin along +X), solved for its one free value by a bounded
// scan and root search, and then moved rigidly onto the circles or the tangent it joins.
//
// Orientation as in clothoid_math.h (counter-clockwise positive); the routines' signed radius (positive
// clockwise) appears only in the written blocks.
#include <functional>
#include <vector>

#include "clothoid_math.h"

// Visible outside the library so that the chain is tested on its own.
#pragma GCC visibility push(default)

namespace rv::transition {

using clothoid::kBadArgument;
using clothoid::kNoConvergence;
using clothoid::kNoSolution;
using clothoid::kOk;
using clothoid::Vec2;

// One element: the curvature runs linearly from k0 to k1 over the length. An arc has k0 == k1 != 0, a
// straight k0 == k1 == 0; a clothoid piece never changes the sign of its curvature inside (a chain that
// passes through zero curvature is split there).
struct Piece {
  double k0 = 0.0;
  double k1 = 0.0;
  double length = 0.0;
  bool isClothoid() const { return k0 != k1; }
  bool isArc() const { return k0 == k1 && k0 != 0.0; }
  bool isStraight() const { return k0 == 0.0 && k1 == 0.0; }
  // Turn of the tangent over the piece.
  double turn() const { return 0.5 * (k0 + k1) * length; }
};

// A point with its unit direction of travel.
struct Pose {
  Vec2 point;
  Vec2 dir{1.0, 0.0};
};

inline Vec2 leftOf(Vec2 d) { return {-d.y, d.x}; }
inline Vec2 unitAt(double angle) { return {std::cos(angle), std::sin(angle)}; }

// The pose after a piece started at `from`.
Pose advance(const Pose& from, const Piece& piece);
// The start pose of every piece followed by the end pose (chain.size() + 1 poses).
std::vector<Pose> walk(const std::vector<Piece>& chain, const Pose& start = {});
// Centre of curvature of a pose with curvature k (not 0).
inline Vec2 centreOf(const Pose& p, double k) { return p.point + (1.0 / k) * leftOf(p.dir); }

// A rigid motion p -> shift + rotate(p - origin, turn).
struct Motion {
  Vec2 origin;
  Vec2 shift;
  Vec2 turn{1.0, 0.0};
  Vec2 point(Vec2 p) const { return shift + clothoid::rotate(p - origin, turn); }
  Vec2 dir(Vec2 d) const { return clothoid::rotate(d, turn); }
  Pose pose(const Pose& p) const { return {point(p.point), dir(p.dir)}; }
};

// The motion taking c1 onto a and the direction c1 -> c2 onto a -> b (c1 != c2, a != b).
Motion ontoCentres(Vec2 c1, Vec2 c2, Vec2 a, Vec2 b);
// The motion taking the local X axis onto the line through p along the unit vector u, the local origin
// onto p + along u.
Motion ontoLine(Vec2 p, Vec2 u, double along);

// Every root of f on [lo, hi]: the interval is scanned in `pieces` steps and each sign change is refined
// by regula falsi. A sign change across a jump (|f| at the refined point larger than `tolerance`) is not
// a root. Ascending.
std::vector<double> scanRoots(const std::function<double(double)>& f, double lo, double hi, int pieces,
                              double tolerance);

// A chain built for a value of the free parameter; false when the value gives no valid chain.
using ChainAt = std::function<bool(double, std::vector<Piece>&)>;

// A placed chain: the pieces and the pose at which each starts (the last pose ends the chain).
struct Placed {
  std::vector<Piece> pieces;
  std::vector<Pose> poses;
};

// Two circles, centres a and b, signed curvatures ka and kb (counter-clockwise positive): the chains
// (starting with curvature ka, ending with kb) over the free parameter in [lo, hi] whose end circle meets
// the given second circle, each placed, in ascending order of the parameter. Returns the roots' count.
int circleToCircle(const ChainAt& chainAt, Vec2 a, double ka, Vec2 b, double kb, double lo, double hi,
                   std::vector<Placed>& out);
// A tangent (the line through p along the unit vector u) and a circle with centre c and signed curvature
// kc: the chains starting straight on the line and ending on the circle, placed, ascending parameter.
int lineToCircle(const ChainAt& chainAt, Vec2 p, Vec2 u, Vec2 c, double kc, double lo, double hi,
                 std::vector<Placed>& out);

// Output blocks. A clothoid piece as the seven spiral values; an arc as start, end, signed radius
// (positive clockwise) and length. The pointers are those of the routine's block.
void storeSpiral(const Piece& piece, const Pose& start, double* const block[7]);
void storeBulge(const Piece& piece, const Pose& start, const Pose& end, double* const block[6]);

// Whether every pointer is set and every pointed value finite.
bool finiteInputs(std::initializer_list<const double*> values);
bool presentOutputs(std::initializer_list<const double*> values);

}  // namespace rv::transition

#pragma GCC visibility pop
