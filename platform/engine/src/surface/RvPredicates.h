#pragma once
// Robust plane predicates: a floating-point filter with a certified error bound, then exact expansion
// arithmetic when the filter cannot decide. The sign of the result is always exact.

namespace rv::engine {

// > 0 when a, b, c turn counter-clockwise, < 0 clockwise, 0 when collinear.
double orient2d(double ax, double ay, double bx, double by, double cx, double cy);

// > 0 when d lies inside the circle through the counter-clockwise a, b, c; < 0 outside; 0 on it.
double incircle(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);

} // namespace rv::engine
