#pragma once
// Geometry shared by the fillet routines (fillet_*.cpp): the corner of two tangents, arcs and
// clothoid-arc-clothoid chains fitted into it, and the routines' output blocks.
//
// Orientation as in clothoid_math.h: angles and curvatures counter-clockwise positive inside, the
// routines' signed radius (positive clockwise) only in the written blocks.
#include "clothoid_math.h"

namespace rv::fillet {

using clothoid::kBadArgument;
using clothoid::kInfiniteRadius;
using clothoid::kNoConvergence;
using clothoid::kNoSolution;
using clothoid::kOk;
using clothoid::Vec2;

// A tangent point farther than its leg by more than this (relative to the leg) does not fit.
inline constexpr double kLegTolerance = 1e-9;

// Two tangents met at a vertex: the first runs from p1 to v (direction d1), the second from v to p3
// (direction d2). delta is the deflection (|delta| in (0, pi)), sense +1 for a left (counter-clockwise)
// turn and -1 for a right one.
struct Corner {
  Vec2 p1, v, p3, d1, d2;
  double leg1 = 0.0, leg2 = 0.0, delta = 0.0;
  int sense = 1;

  // The routines' signed radius of a turn of radius R in this corner.
  double signedRadius(double R) const { return sense > 0 ? -R : R; }
  // Unit normal towards the inside of the turn along a direction.
  Vec2 inward(Vec2 dir) const { return sense > 0 ? Vec2{-dir.y, dir.x} : Vec2{dir.y, -dir.x}; }
  // Whether tangent lengths t1 (on the first leg) and t2 (on the second) fit the legs.
  bool fits(double t1, double t2) const;
};

// Reads the six corner values; kBadArgument for a null or non-finite value or a leg of length 0,
// kNoSolution for parallel tangents (no turn, or a turn back).
int readCorner(const double* p1x, const double* p1y, const double* vx, const double* vy, const double* p3x,
               const double* p3y, Corner& corner);

// An arc block: signed radius, centre, start, end.
struct Arc {
  double r = 0.0;
  Vec2 centre, start, end;
};
void writeArc(const Arc& arc, double* r, double* cx, double* cy, double* sx, double* sy, double* ex, double* ey);

// The single arc of radius R tangent to both legs (tangent length R tan(|delta|/2)).
Arc cornerArc(const Corner& c, double R);
double tangentLength(const Corner& c, double R);

// A spiral block in the routines' convention (seven values).
struct Spiral {
  double r1 = 0.0, r2 = 0.0, len = 0.0;
  Vec2 base, dir;
};
void writeSpiral(const Spiral& s, double* block);
void writeSpiral(const Spiral& s, double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy);
clothoid::Clothoid toClothoid(const Spiral& s);

// A clothoid (length l1, from straight to radius R), an arc of radius R turning by theta, and a clothoid
// (length l2, from R to straight), run from the first leg to the second and placed so that both ends lie
// on the tangents. A length of 0 leaves its clothoid out.
struct Chain {
  Spiral first, second;
  Arc arc;
  double t1 = 0.0, t2 = 0.0;  // tangent lengths from the vertex
  double arcLength = 0.0;
};
// Fails (kNoSolution) when the turn left for the arc is negative or the ends do not lie ahead of and
// behind the vertex.
int placeChain(const Corner& c, double R, double l1, double l2, Chain& out);

// Clothoid parameter A = sqrt(R L).
inline double parameterA(double R, double L) { return std::sqrt(R * L); }

template <class... P>
bool finiteValues(const P*... p) {
  return ((p != nullptr && std::isfinite(static_cast<double>(*p))) && ...);
}

}  // namespace rv::fillet
