#pragma once
// RvGeFillet: transition geometry between tangents and circles, fitted by the native library's fillet
// routines under the native-call guard and returned as host arcs and RvGeSpiral clothoids.
//
// Tangents are given by three points in the order math_getConer returns them: a point of the first
// tangent, the vertex, a point of the second tangent. A circle argument contributes only its centre and
// radius. Results:
//   - one-or-zero members (all TT members, with an optional `int* code` receiving the routine's code)
//     return 1 on success and 0 otherwise (also after an abort that came back);
//   - code members (CC, TC) return the routine's result (a count or a code; -10 after an abort);
//   - the outputs are written only on success; a failing call leaves them as the caller passed them.
// Arcs built from an arc block turn clockwise for a positive signed radius, counter-clockwise otherwise.
// Every object appended to an AcArray<void*> is new and owned by the caller (AcGeCircArc2d*).
//
// Members are grouped by family; the families of later work follow the same order of arguments.
#include "acarray.h"
#include "gearc2d.h"
#include "gelnsg2d.h"
#include "gepnt2d.h"

#include "RvGeSpiral.h"

class RvGeFillet {
public:
  RvGeFillet() {}
  ~RvGeFillet() {}
  RvGeFillet& operator=(const RvGeFillet&) { return *this; }

  // --- Corner of two segments -----------------------------------------------------------------------
  // The vertex of the lines through the segments and the end of each segment farther from it (the
  // start on a tie). 0 for a segment of length 0 or parallel lines (outputs then untouched).
  static int math_getConer(const AcGeLineSeg2d& first, const AcGeLineSeg2d& second, AcGePoint2d& firstFar,
                           AcGePoint2d& corner, AcGePoint2d& secondFar);

  // --- Curve setting --------------------------------------------------------------------------------
  // Centre form: the arc from start to end about the centre (radius = distance from start to centre),
  // clockwise when signedRadius > 0, counter-clockwise otherwise.
  static void setCurve(AcGeCircArc2d& arc, AcGePoint2d start, AcGePoint2d end, AcGePoint2d centre, double signedRadius);
  static void setCurve(AcGeCircArc2d* arc, AcGePoint2d start, AcGePoint2d end, AcGePoint2d centre, double signedRadius);
  // Bulge form: the arc from start to end with included angle -length / signedRadius; a radius of 0
  // leaves the arc unchanged.
  static void setCurve(AcGeCircArc2d& arc, AcGePoint2d start, AcGePoint2d end, double length, double signedRadius);
  static void setCurve(AcGeCircArc2d* arc, AcGePoint2d start, AcGePoint2d end, double length, double signedRadius);

  // --- Tangent-tangent single arcs ----------------------------------------------------------------------
  static int math_fillet_TT_arc_radius(const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                       double radius, AcGeCircArc2d& arc, int* code = nullptr);
  static int math_fillet_TT_arc_length(const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                       double length, AcGeCircArc2d& arc, int* code = nullptr);
  static int math_fillet_TT_arc_point_start(const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                            const AcGePoint2d& start, AcGeCircArc2d& arc, int* code = nullptr);
  static int math_fillet_TT_arc_point_end(const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                          const AcGePoint2d& end, AcGeCircArc2d& arc, int* code = nullptr);
  static int math_fillet_TT_arc_point_on(const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                         const AcGePoint2d& point, AcGeCircArc2d& arc, int* code = nullptr);
  // Several arcs through the point (new AcGeCircArc2d objects). The array is emptied first (its
  // pointers are dropped, not deleted) only when the routine succeeds; maxRadius: the largest radius.
  static int math_fillet_TT_arc_point_on(const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                         const AcGePoint2d& point, AcArray<void*>& arcs, double maxRadius,
                                         int* code = nullptr);
  // Returns the routine's code (0 success); arcs are appended only on success.
  static int math_fillet_TT_arc_point_on(const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                         const AcGePoint2d& point, AcArray<void*>& arcs);

  static int math_fillet_fix_TT_arc_radius(const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                           double radius, AcGeCircArc2d& arc, int* code = nullptr);
  static int math_fillet_fix_TT_arc_length(const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                           double length, AcGeCircArc2d& arc, int* code = nullptr);
  static int math_fillet_fix_TT_arc_point_start(const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                                const AcGePoint2d& start, AcGeCircArc2d& arc, int* code = nullptr);
  static int math_fillet_fix_TT_arc_point_end(const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                              const AcGePoint2d& end, AcGeCircArc2d& arc, int* code = nullptr);
  static int math_fillet_fix_TT_arc_point_on(const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                             const AcGePoint2d& point, AcGeCircArc2d& arc, int* code = nullptr);

  // --- Tangent-tangent biclothoids ------------------------------------------------------------------------
  // ratio: the second clothoid's length over the first's.
  static int math_fillet_TT_symmetrical_biclothoid_radius(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                          const AcGePoint2d& p3, double radius, RvGeSpiral& first,
                                                          RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_TT_symmetrical_biclothoid_point_start(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                               const AcGePoint2d& p3, const AcGePoint2d& start,
                                                               RvGeSpiral& first, RvGeSpiral& second,
                                                               int* code = nullptr);
  static int math_fillet_TT_symmetrical_biclothoid_point_end(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                             const AcGePoint2d& p3, const AcGePoint2d& end,
                                                             RvGeSpiral& first, RvGeSpiral& second,
                                                             int* code = nullptr);
  static int math_fillet_TT_symmetrical_biclothoid_length(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                          const AcGePoint2d& p3, double length, RvGeSpiral& first,
                                                          RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_TT_unsymmetrical_biclothoid_point_start(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                                 const AcGePoint2d& p3, const AcGePoint2d& start,
                                                                 double ratio, RvGeSpiral& first, RvGeSpiral& second,
                                                                 int* code = nullptr);
  static int math_fillet_TT_unsymmetrical_biclothoid_radius(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                            const AcGePoint2d& p3, double radius, double ratio,
                                                            RvGeSpiral& first, RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_TT_unsymmetrical_biclothoid_length(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                            const AcGePoint2d& p3, double firstLength,
                                                            double secondLength, RvGeSpiral& first, RvGeSpiral& second,
                                                            int* code = nullptr);
  static int math_fillet_TT_unsymmetrical_biclothoid_point_end(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                               const AcGePoint2d& p3, const AcGePoint2d& end,
                                                               double ratio, RvGeSpiral& first, RvGeSpiral& second,
                                                               int* code = nullptr);

  static int math_fillet_fix_TT_symmetrical_biclothoid_radius(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                              const AcGePoint2d& p3, double radius, RvGeSpiral& first,
                                                              RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_fix_TT_symmetrical_biclothoid_point_start(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                                   const AcGePoint2d& p3, const AcGePoint2d& start,
                                                                   RvGeSpiral& first, RvGeSpiral& second,
                                                                   int* code = nullptr);
  static int math_fillet_fix_TT_symmetrical_biclothoid_point_end(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                                 const AcGePoint2d& p3, const AcGePoint2d& end,
                                                                 RvGeSpiral& first, RvGeSpiral& second,
                                                                 int* code = nullptr);
  static int math_fillet_fix_TT_symmetrical_biclothoid_length(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                              const AcGePoint2d& p3, double length, RvGeSpiral& first,
                                                              RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_fix_TT_unsymmetrical_biclothoid_point_start(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                                     const AcGePoint2d& p3, const AcGePoint2d& start,
                                                                     double ratio, RvGeSpiral& first,
                                                                     RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_fix_TT_unsymmetrical_biclothoid_radius(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                                const AcGePoint2d& p3, double radius, double ratio,
                                                                RvGeSpiral& first, RvGeSpiral& second,
                                                                int* code = nullptr);
  static int math_fillet_fix_TT_unsymmetrical_biclothoid_length(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                                const AcGePoint2d& p3, double firstLength,
                                                                double secondLength, RvGeSpiral& first,
                                                                RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_fix_TT_unsymmetrical_biclothoid_point_end(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                                   const AcGePoint2d& p3, const AcGePoint2d& end,
                                                                   double ratio, RvGeSpiral& first, RvGeSpiral& second,
                                                                   int* code = nullptr);

  // --- Tangent-tangent clothoid-arc-clothoid chains -------------------------------------------------------
  // firstLength, secondLength: the clothoids' lengths; radius: the arc's signed radius.
  static int math_fillet_TT_clothoid_curve_clothoid_radius_length(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                                  const AcGePoint2d& p3, double firstLength,
                                                                  double radius, double secondLength, RvGeSpiral& first,
                                                                  AcGeCircArc2d& arc, RvGeSpiral& second,
                                                                  int* code = nullptr);
  static int math_fillet_TT_clothoid_curve_clothoid_radius_center(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                                  const AcGePoint2d& p3, double radius,
                                                                  const AcGePoint2d& centre, RvGeSpiral& first,
                                                                  AcGeCircArc2d& arc, RvGeSpiral& second,
                                                                  int* code = nullptr);
  // firstLength, secondLength, maxRadius (0: any).
  static int math_fillet_TT_clothoid_curve_clothoid_point_start(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                                const AcGePoint2d& p3, const AcGePoint2d& start,
                                                                double firstLength, double secondLength,
                                                                double maxRadius, RvGeSpiral& first, AcGeCircArc2d& arc,
                                                                RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_TT_clothoid_curve_clothoid_point_end(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                              const AcGePoint2d& p3, const AcGePoint2d& end,
                                                              double firstLength, double secondLength, double maxRadius,
                                                              RvGeSpiral& first, AcGeCircArc2d& arc, RvGeSpiral& second,
                                                              int* code = nullptr);
  // The reverse twins: the same chain run from the second tangent to the first.
  static int math_fillet_TT_clothoid_curve_clothoid_radius_length_reverse(
      const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3, double firstLength, double radius,
      double secondLength, RvGeSpiral& first, AcGeCircArc2d& arc, RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_TT_clothoid_curve_clothoid_radius_center_reverse(
      const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3, double radius, const AcGePoint2d& centre,
      RvGeSpiral& first, AcGeCircArc2d& arc, RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_TT_clothoid_curve_clothoid_point_start_reverse(
      const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3, const AcGePoint2d& start,
      double firstLength, double secondLength, double maxRadius, RvGeSpiral& first, AcGeCircArc2d& arc,
      RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_TT_clothoid_curve_clothoid_point_end_reverse(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                                      const AcGePoint2d& p3, const AcGePoint2d& end,
                                                                      double firstLength, double secondLength,
                                                                      double maxRadius, RvGeSpiral& first,
                                                                      AcGeCircArc2d& arc, RvGeSpiral& second,
                                                                      int* code = nullptr);

  // --- Circle-circle arcs (the number of arcs appended, or the routine's negative code) --------------------
  static int math_fillet_CC_arc_length(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double length,
                                       AcArray<void*>& arcs);
  static int math_fillet_CC_arc_radius(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double radius,
                                       AcArray<void*>& arcs);
  static int math_fillet_CC_arc_point_old(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                          const AcGePoint2d& point, AcArray<void*>& arcs);
  static int math_fillet_CC_arc_radius_new(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double radius,
                                           AcArray<void*>& arcs);
  static int math_fillet_CC_arc_point_on_arc(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                             const AcGePoint2d& point, AcArray<void*>& arcs);
  static int math_fillet_CC_arc_point(const AcGeCircArc2d& first, const AcGeCircArc2d& second, const AcGePoint2d& point,
                                      AcArray<void*>& arcs);
  static int math_fillet_CC_arc_length_new(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double length,
                                           AcArray<void*>& arcs);

  // --- Tangent-circle arcs ------------------------------------------------------------------------------
  // The tangent is the line through t1 and t2.
  static int math_fillet_TC_arc_radius(const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                                       double radius, AcArray<void*>& arcs);
  static int math_fillet_TC_arc_length(const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                                       double length, AcArray<void*>& arcs);
  static int math_fillet_TC_point(const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                                  const AcGePoint2d& point, AcArray<void*>& arcs);
  // The two arcs starting at the point on the tangent (ending at the point on the circle); the arcs are
  // set only when the routine succeeds (code 0).
  static int math_fillet_TC_arc_point_start(const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                                            const AcGePoint2d& point, AcGeCircArc2d& first, AcGeCircArc2d& second);
  static int math_fillet_TC_arc_point_end(const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                                          const AcGePoint2d& point, AcGeCircArc2d& first, AcGeCircArc2d& second);

  // === Transition clothoids (RvGeFilletTransition.cpp) ===============================================
  // A tangent is the line through t1 and t2; a circle contributes its centre and radius. Members returning
  // a code give the routine's code (-10 after an abort); a negative code is a failure like a positive
  // one: the spirals, arcs, values, moved circles and arrays stay as passed. Points and vectors the
  // routine writes itself (the centre and points of the length-radius members, the vector of
  // math_fillet_TC_clothoid_curve) may be written also on failure. The meanings of the values w1..w5 and of
  // the returned values are the library's.

  // --- Single clothoids from a tangent ---
  static int math_fillet_TC_clothoid(const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                                     RvGeSpiral& spiral);
  // 1 on success, 0 otherwise.
  static int math_fillet_TC_clothoid_length_radius_center(const AcGePoint2d& t1, const AcGePoint2d& t2, double length,
                                                          double radius, AcGePoint2d& centre, RvGeSpiral& spiral,
                                                          AcGePoint2d& second, AcGePoint2d& third);
  static int math_fillet_TC_clothoid_length_radius_point_start(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                               const AcGePoint2d& start, double length, double radius,
                                                               RvGeSpiral& spiral, AcGePoint2d& point);

  // --- Clothoids between two circles (success: code 0); fix_: the design-range twins ---
  static int math_fillet_CC_clothoid(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& firstValue,
                                     double& secondValue, RvGeSpiral& firstSpiral, RvGeSpiral& secondSpiral);
  static int math_fillet_fix_CC_clothoid(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& firstValue,
                                         double& secondValue, RvGeSpiral& firstSpiral, RvGeSpiral& secondSpiral);
  // The moved circle keeps its radius and angles and gets the routine's new centre.
  static int math_fillet_CC_clothoid_point_start(const AcGeCircArc2d& fixed, AcGeCircArc2d& moved,
                                                 const AcGePoint2d& point, double w1, int flag, RvGeSpiral& spiral,
                                                 double& value);
  static int math_fillet_fix_CC_clothoid_point_start(const AcGeCircArc2d& fixed, AcGeCircArc2d& moved,
                                                     const AcGePoint2d& point, double w1, int flag, RvGeSpiral& spiral,
                                                     double& value);
  static int math_fillet_CC_clothoid_point_end(AcGeCircArc2d& moved, const AcGeCircArc2d& fixed,
                                               const AcGePoint2d& point, double w1, int flag, RvGeSpiral& spiral,
                                               double& value);
  static int math_fillet_fix_CC_clothoid_point_end(AcGeCircArc2d& moved, const AcGeCircArc2d& fixed,
                                                   const AcGePoint2d& point, double w1, int flag, RvGeSpiral& spiral,
                                                   double& value);

  // --- Tangent-circle chains with one outcome (success: code 0) ---
  // flag: non-zero passes the choice 2, zero the choice 1. w2, w3, w4: the given lengths of the clothoids.
  static int math_fillet_TC_clothoid_curve_clothoid(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                    const AcGeCircArc2d& circle, double w1, int flag, double w2,
                                                    double w3, RvGeSpiral& first, AcGeCircArc2d& arc,
                                                    RvGeSpiral& second);
  static int math_fillet_TC_clothoid_curve_clothoid_backward(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                             const AcGeCircArc2d& circle, double w1, double w2,
                                                             double w3, RvGeSpiral& first, AcGeCircArc2d& arc,
                                                             RvGeSpiral& second);
  static int math_fillet_TC_clothoid_curve_clothoid_forward(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                            const AcGeCircArc2d& circle, double w1, double w2,
                                                            double w3, RvGeSpiral& first, AcGeCircArc2d& arc,
                                                            RvGeSpiral& second);
  static int math_fillet_TC_clothoid_curve_clothoid_clothoid(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                             const AcGeCircArc2d& circle, double w1, int flag,
                                                             double w2, double w3, double w4, RvGeSpiral& first,
                                                             AcGeCircArc2d& arc, RvGeSpiral& second, RvGeSpiral& third);
  static int math_fillet_TC_clothoid_curve_clothoid_clothoid_backward(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                                      const AcGeCircArc2d& circle, double w1, double w2,
                                                                      double w3, double w4, RvGeSpiral& first,
                                                                      AcGeCircArc2d& arc, RvGeSpiral& second,
                                                                      RvGeSpiral& third);
  static int math_fillet_TC_clothoid_curve_clothoid_clothoid_forward(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                                     const AcGeCircArc2d& circle, double w1, double w2,
                                                                     double w3, double w4, RvGeSpiral& first,
                                                                     AcGeCircArc2d& arc, RvGeSpiral& second,
                                                                     RvGeSpiral& third);
  static int math_fillet_TC_clothoid_curve(const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                                           double w1, double w2, RvGeSpiral& spiral, AcGeCircArc2d& arc,
                                           AcGeVector2d& vector);

  // --- Tangent-circle chains, every solution (success: code 0) ---
  // Per solution: new RvGeSpiral*, AcGeCircArc2d*, RvGeSpiral*, (line-and-S: AcGeLineSeg2d*), RvGeSpiral*,
  // owned by the caller. The array is emptied (pointers dropped, not deleted) only on success.
  static int math_fillet_TC_clothoid_curve_clothoid_clothoid(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                             const AcGeCircArc2d& circle, double w1, double w2,
                                                             double w3, double w4, AcArray<void*>& chains);
  static int math_fillet_TC_clothoid_curve_clothoid_S_clothoid(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                               const AcGeCircArc2d& circle, double w1, double w2,
                                                               double w3, double w4, AcArray<void*>& chains);
  static int math_fillet_TC_clothoid_curve_clothoid_line_S_clothoid(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                                    const AcGeCircArc2d& circle, double w1, double w2,
                                                                    double w3, double w4, double w5,
                                                                    AcArray<void*>& chains);

  // --- S (circles turning opposite ways) and U (the same way) transitions between two circles ---
  // Success: code 0. choice: non-zero passes the choice 1, zero the choice 2 (the reverse of the
  // tangent-circle chains). The tangent members also return the straight piece's start and end points.
  static int math_fillet_CC_clothoid_S_clothoid_in_length(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                          double inLength, int choice, RvGeSpiral& spiral1,
                                                          RvGeSpiral& spiral2);
  static int math_fillet_CC_clothoid_S_clothoid_out_length(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                           double outLength, int choice, RvGeSpiral& spiral1,
                                                           RvGeSpiral& spiral2);
  static int math_fillet_CC_clothoid_S_clothoid_length_ratio(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                             double ratio, int choice, RvGeSpiral& spiral1,
                                                             RvGeSpiral& spiral2);
  static int math_fillet_CC_clothoid_U_clothoid_in_length(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                          double inLength, int choice, RvGeSpiral& spiral1,
                                                          RvGeSpiral& spiral2);
  static int math_fillet_CC_clothoid_U_clothoid_out_length(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                           double outLength, int choice, RvGeSpiral& spiral1,
                                                           RvGeSpiral& spiral2);
  static int math_fillet_CC_clothoid_U_clothoid_length_ratio(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                             double ratio, int choice, RvGeSpiral& spiral1,
                                                             RvGeSpiral& spiral2);
#define RV_FILLET_TANGENT_TRANSITION(name)                                                                   \
  static int name(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1, double d2, int choice, \
                  RvGeSpiral& spiral1, AcGePoint2d& point1, AcGePoint2d& point2, RvGeSpiral& spiral2)
  RV_FILLET_TANGENT_TRANSITION(math_fillet_CC_clothoid_S_tangent_clothoid_in_length_tangent_length);
  RV_FILLET_TANGENT_TRANSITION(math_fillet_CC_clothoid_S_tangent_clothoid_out_length_tangent_length);
  RV_FILLET_TANGENT_TRANSITION(math_fillet_CC_clothoid_S_tangent_clothoid_in_length_out_length);
  RV_FILLET_TANGENT_TRANSITION(math_fillet_CC_clothoid_U_tangent_clothoid_in_length_tangent_length);
  RV_FILLET_TANGENT_TRANSITION(math_fillet_CC_clothoid_U_tangent_clothoid_out_length_tangent_length);
  RV_FILLET_TANGENT_TRANSITION(math_fillet_CC_clothoid_U_tangent_clothoid_in_length_out_length);
#undef RV_FILLET_TANGENT_TRANSITION
  static int math_fillet_CC_clothoid_S_tangent_clothoid_tangent_length(const AcGeCircArc2d& first,
                                                                       const AcGeCircArc2d& second, AcGePoint2d p,
                                                                       double tangentLength, int choice,
                                                                       RvGeSpiral& spiral1, AcGePoint2d& point1,
                                                                       AcGePoint2d& point2, RvGeSpiral& spiral2);
  static int math_fillet_CC_clothoid_U_tangent_clothoid_tangent_length(const AcGeCircArc2d& first,
                                                                       const AcGeCircArc2d& second, AcGePoint2d p,
                                                                       double tangentLength, int choice,
                                                                       RvGeSpiral& spiral1, AcGePoint2d& point1,
                                                                       AcGePoint2d& point2, RvGeSpiral& spiral2);
  static int math_fillet_CC_clothoid_clothoid_S_curve_clothoid_clothoid(const AcGeCircArc2d& first,
                                                                        const AcGeCircArc2d& second, double d1,
                                                                        double d2, double d3, double d4, double d5,
                                                                        int choice, RvGeSpiral& spiral1,
                                                                        RvGeSpiral& spiral2, AcGeCircArc2d& arc,
                                                                        RvGeSpiral& spiral3, RvGeSpiral& spiral4);
  static int math_fillet_CC_clothoid_clothoid_U_curve_clothoid_clothoid(const AcGeCircArc2d& first,
                                                                        const AcGeCircArc2d& second, double d1,
                                                                        double d2, double d3, double d4, double d5,
                                                                        int choice, RvGeSpiral& spiral1,
                                                                        RvGeSpiral& spiral2, AcGeCircArc2d& arc,
                                                                        RvGeSpiral& spiral3, RvGeSpiral& spiral4);

  // --- Outer (ext) and inner (int) transitions between two circles (RvGeFilletTransitionOuter.cpp) ---
  // Success: code 0; choice as for the S and U transitions. The clothoid-arc members' vector is written by
  // the routine itself. The length-curve members append one new RvGeSpiral* and one new AcGeCircArc2d* per
  // solution to the arrays without emptying them.
  static int math_fillet_CC_ext_clothoid_clothoid_length(AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
                                                         double d2, int choice, RvGeSpiral& spiral1,
                                                         RvGeSpiral& spiral2);
  static int math_fillet_fix_CC_ext_clothoid_clothoid_length(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                             double d1, double d2, int choice, RvGeSpiral& spiral1,
                                                             RvGeSpiral& spiral2);
  static int math_fillet_CC_int_clothoid_clothoid_length(AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
                                                         double d2, int choice, RvGeSpiral& spiral1,
                                                         RvGeSpiral& spiral2);
  static int math_fillet_CC_ext_clothoid_in_length_radius_clothoid(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                   double d1, double d2, int choice,
                                                                   RvGeSpiral& spiral1, RvGeSpiral& spiral2);
  static int math_fillet_fix_CC_ext_clothoid_in_length_radius_clothoid(AcGeCircArc2d& first,
                                                                       const AcGeCircArc2d& second, double d1,
                                                                       double d2, int choice, RvGeSpiral& spiral1,
                                                                       RvGeSpiral& spiral2);
  static int math_fillet_CC_int_clothoid_in_length_radius_clothoid(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                   double d1, double d2, int choice,
                                                                   RvGeSpiral& spiral1, RvGeSpiral& spiral2);
  static int math_fillet_CC_ext_clothoid_out_length_radius_clothoid(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                    double d1, double d2, int choice,
                                                                    RvGeSpiral& spiral1, RvGeSpiral& spiral2);
  static int math_fillet_fix_CC_ext_clothoid_out_length_radius_clothoid(AcGeCircArc2d& first,
                                                                        const AcGeCircArc2d& second, double d1,
                                                                        double d2, int choice, RvGeSpiral& spiral1,
                                                                        RvGeSpiral& spiral2);
  static int math_fillet_CC_int_clothoid_out_length_radius_clothoid(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                    double d1, double d2, int choice,
                                                                    RvGeSpiral& spiral1, RvGeSpiral& spiral2);
  static int math_fillet_CC_ext_clothoid_ratio_radius_clothoid(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                               double d1, double d2, int choice, RvGeSpiral& spiral1,
                                                               RvGeSpiral& spiral2);
  static int math_fillet_fix_CC_ext_clothoid_ratio_radius_clothoid(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                   double d1, double d2, int choice,
                                                                   RvGeSpiral& spiral1, RvGeSpiral& spiral2);
  static int math_fillet_CC_int_clothoid_ratio_radius_clothoid(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                               double d1, double d2, int choice, RvGeSpiral& spiral1,
                                                               RvGeSpiral& spiral2);
  static int math_fillet_CC_ext_clothoid_curve_clothoid_length_radius(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                      double d1, double d2, double d3, int choice,
                                                                      RvGeSpiral& spiral1, AcGeCircArc2d& arc,
                                                                      RvGeSpiral& spiral2);
  static int math_fillet_CC_ext_clothoid_curve_length_radius(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                             double d1, double d2, int choice, RvGeSpiral& spiral,
                                                             AcGeCircArc2d& arc, AcGeVector2d& vector);
  static int math_fillet_CC_ext_curve_clothoid_length_radius(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                             double d1, double d2, int choice, AcGeCircArc2d& arc,
                                                             RvGeSpiral& spiral);
  static int math_fillet_fix_CC_ext_clothoid_curve_clothoid_length_radius(AcGeCircArc2d& first,
                                                                          const AcGeCircArc2d& second, double d1,
                                                                          double d2, double d3, int choice,
                                                                          RvGeSpiral& spiral1, AcGeCircArc2d& arc,
                                                                          RvGeSpiral& spiral2);
  static int math_fillet_fix_CC_ext_clothoid_curve_length_radius(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                 double d1, double d2, int choice, RvGeSpiral& spiral,
                                                                 AcGeCircArc2d& arc, AcGeVector2d& vector);
  static int math_fillet_fix_CC_ext_curve_clothoid_length_radius(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                 double d1, double d2, int choice, AcGeCircArc2d& arc,
                                                                 RvGeSpiral& spiral);
  static int math_fillet_CC_int_clothoid_curve_clothoid_length_radius(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                      double d1, double d2, double d3, int choice,
                                                                      RvGeSpiral& spiral1, AcGeCircArc2d& arc,
                                                                      RvGeSpiral& spiral2);
  static int math_fillet_CC_int_clothoid_curve_length_radius(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                             double d1, double d2, int choice, RvGeSpiral& spiral,
                                                             AcGeCircArc2d& arc, AcGeVector2d& vector);
  static int math_fillet_CC_int_curve_clothoid_length_radius(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                             double d1, double d2, int choice, AcGeCircArc2d& arc,
                                                             RvGeSpiral& spiral);
  static int math_fillet_CC_clothoid_length_curve(AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
                                                  double d2, AcArray<void*>& spirals, AcArray<void*>& arcs);
  static int math_fillet_fix_CC_clothoid_length_curve(AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
                                                      double d2, AcArray<void*>& spirals, AcArray<void*>& arcs);
  // === End of transition clothoids ==================================================================

  // === Fillets next to a clothoid; common tangents (RvGeFilletSAS.cpp) ================================
  // TS: a tangent (the line through t1 and t2) with a clothoid; CS: a circle (centre and radius) with a
  // clothoid; SS: two clothoids. Every solution the routine reports is returned, in its order, as new
  // objects owned by the caller (AcGeCircArc2d*, RvGeSpiral*, AcGeLineSeg2d*). New clothoids have offset 0
  // and the magnitude of the reported end radius. fix_: the design-range twins. A count beyond the
  // scratch buffer's capacity is cut to it. -10 after an abort.

  // --- Arcs with a clothoid; the array is emptied (pointers dropped, not deleted) at entry ---
  // Code 1 gives no arc; other codes give the arcs of the reported count.
  static int math_fillet_TS_arc(const RvGeSpiral& spiral, const AcGePoint2d& point, const AcGePoint2d& t1,
                                const AcGePoint2d& t2, AcArray<void*>& arcs);
  static int math_fillet_CS_arc(const RvGeSpiral& spiral, const AcGePoint2d& point, const AcGeCircArc2d& circle,
                                AcArray<void*>& arcs);
  static int math_fillet_fix_CS_arc(const RvGeSpiral& spiral, const AcGePoint2d& point, const AcGeCircArc2d& circle,
                                    AcArray<void*>& arcs);
  // The arcs of the reported count whatever the code.
  static int math_fillet_TS_arc_radius(const AcGePoint2d& t1, const AcGePoint2d& t2, const RvGeSpiral& spiral,
                                       double radius, AcArray<void*>& arcs);
  static int math_fillet_fix_TS_arc_radius(const AcGePoint2d& t1, const AcGePoint2d& t2, const RvGeSpiral& spiral,
                                           double radius, AcArray<void*>& arcs);
  static int math_fillet_CS_arc_radius(const AcGeCircArc2d& circle, const RvGeSpiral& spiral, double radius,
                                       AcArray<void*>& arcs);
  static int math_fillet_fix_CS_arc_radius(const AcGeCircArc2d& circle, const RvGeSpiral& spiral, double radius,
                                           AcArray<void*>& arcs);

  // --- Clothoid-arc-clothoid, two candidates (success: code 0) ---
  // Both arrays are emptied at entry. When the routine succeeds, a candidate whose code is 0 gets
  // clothoid, clothoid, arc (the arc clockwise for radius > 0) and every candidate's extras are written.
  static int math_fillet_TS_spiral_arc_spiral(const RvGeSpiral& spiral, double radius, double value,
                                              const AcGePoint2d& point, const AcGePoint2d& t1, const AcGePoint2d& t2,
                                              AcArray<void*>& first, int& firstCode, double& firstExtra,
                                              AcArray<void*>& second, int& secondCode, double& secondExtra);
  static int math_fillet_fix_TS_spiral_arc_spiral(const RvGeSpiral& spiral, double radius, double value,
                                                  const AcGePoint2d& point, const AcGePoint2d& t1,
                                                  const AcGePoint2d& t2, AcArray<void*>& first, int& firstCode,
                                                  double& firstExtra, AcArray<void*>& second, int& secondCode,
                                                  double& secondExtra);
  static int math_fillet_CS_spiral_arc_spiral(const RvGeSpiral& spiral, double radius, double value,
                                              const AcGePoint2d& point, const AcGeCircArc2d& circle,
                                              AcArray<void*>& first, int& firstCode, double& firstExtra1,
                                              double& firstExtra2, double& firstExtra3, AcArray<void*>& second,
                                              int& secondCode, double& secondExtra1, double& secondExtra2,
                                              double& secondExtra3);
  static int math_fillet_fix_CS_spiral_arc_spiral(const RvGeSpiral& spiral, double radius, double value,
                                                  const AcGePoint2d& point, const AcGeCircArc2d& circle,
                                                  AcArray<void*>& first, int& firstCode, double& firstExtra1,
                                                  double& firstExtra2, double& firstExtra3, AcArray<void*>& second,
                                                  int& secondCode, double& secondExtra1, double& secondExtra2,
                                                  double& secondExtra3);

  // --- Clothoid-arc pairs between a tangent and a circle (success: code 0) ---
  // Appends (never empties) one clothoid to spirals and one arc to arcs per solution; an arc whose
  // reported radius is 0 stays default-constructed.
  static int math_fillet_TC_spiral_arc(const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                                       double d1, double d2, AcArray<void*>& spirals, AcArray<void*>& arcs);

  // --- Common tangents: the array is emptied after the call; the segments of the reported count ---
  static int math_fillet_CC_tangent(const AcGeCircArc2d& first, const AcGeCircArc2d& second, AcArray<void*>& segments);
  static int math_fillet_CS_tangent(const AcGeCircArc2d& circle, const RvGeSpiral& spiral, AcArray<void*>& segments);
  static int math_fillet_SS_tangent(const RvGeSpiral& first, const RvGeSpiral& second, AcArray<void*>& segments);
  // === End of fillets next to a clothoid ============================================================

  // === Fillet services (RvGeFilletService.cpp) ======================================================
  // Values the fillet commands preview: the routine's code (0 success) or -10 after an abort. The
  // outputs are written only when the code is 0; otherwise they keep the caller's values.
  static int math_service_TC_sp_cr_sp_radius(AcGeLineSeg2d seg, const AcGeCircArc2d& circle, double& o1, double& o2);
  static int math_service_TC_sp_cr_sp_radius(AcGeLineSeg2d seg, const AcGeCircArc2d& circle, double& o1, double& o2,
                                             double& o3, double& o4);
  static int math_service_TT_sp_cr_sp_length(AcGePoint2d q1, AcGePoint2d q2, AcGePoint2d q3, double d1, double d2,
                                             double d3, double& o1);
  static int math_service_TC_sp_length(const AcGeCircArc2d& circle, double& o1, double& o2, double d1);
  // by_rad is given the radius (d2) and receives the first length in o1; by_len1 the reverse.
  static int math_service_TC_by_rad(double d1, double d2, double& o1, double& o2, double& o3, double& o4);
  static int math_service_TC_by_len1(double d1, double d2, double& o1, double& o2, double& o3, double& o4);
  // Circle-circle services of the A and E kinds (an A member and its E twin take the same arguments).
  // p, q, r, s: read only. The lengths_by_rad members append the routine's table of 11 rows of 7 lengths,
  // row by row, to a non-null array without emptying it (on success only).
  static int math_service_CC_A_radius(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& o1, double& o2);
  static int math_service_CC_A_distances(double d1, double d2, double d3, double& o1, double& o2);
  static int math_service_CC_A_lengths(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1, double& o1,
                                       double& o2, double& o3, double& o4, double& o5, double& o6);
  static int math_service_CC_A_lengths_by_rad(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p,
                                              double& q, double& o1, double& o2, double& o3, double& o4,
                                              AcArray<double>* lengths);
  static int math_service_CC_A_lengths_by_length1(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p,
                                                  double& q, double& r, double& o1, double& o2);
  static int math_service_CC_A_lengths_by_length2(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p,
                                                  double& q, double& r, double& o1, double& o2);
  static int math_service_CC_E_radius(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& o1, double& o2);
  static int math_service_CC_E_distances(double d1, double d2, double d3, double& o1, double& o2);
  static int math_service_CC_E_lengths(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1, double& o1,
                                       double& o2, double& o3, double& o4, double& o5, double& o6);
  static int math_service_CC_E_lengths_by_rad(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p,
                                              double& q, double& o1, double& o2, double& o3, double& o4, double& r,
                                              double& s, AcArray<double>* lengths);
  static int math_service_CC_E_lengths_by_length1(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p,
                                                  double& q, double& r, double& o1, double& o2);
  static int math_service_CC_E_lengths_by_length2(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p,
                                                  double& q, double& r, double& o1, double& o2);
  // S and U kinds (an S member and its U twin take the same arguments); p: read only. The _all members
  // pass choice as 1 when non-zero and 2 otherwise; q and r of the tangent members are read and, on
  // success, written back. Point pairs: a non-null array is emptied and receives two points (on success).
  static int math_service_CC_S_all(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p, int choice,
                                   double& o1, double& o2, double& o3, double& o4, double& o5, double& o6,
                                   AcArray<AcGePoint2d>* firstPair, AcArray<AcGePoint2d>* secondPair);
  static int math_service_CC_U_all(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p, int choice,
                                   double& o1, double& o2, double& o3, double& o4, double& o5, double& o6,
                                   AcArray<AcGePoint2d>* firstPair, AcArray<AcGePoint2d>* secondPair);
  static int math_service_CC_S_getdistancebycenters(double d1, double d2, double d3, double d4, double d5, double& o1);
  static int math_service_CC_U_getdistancebycenters(double d1, double d2, double d3, double d4, double d5, double& o1);
  static int math_service_CC_S_tangent(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p, double& q,
                                       double& r, double& o1, double& o2);
  static int math_service_CC_U_tangent(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p, double& q,
                                       double& r, double& o1, double& o2);
  static int math_service_CC_S_distances(double d1, double d2, double d3, double& o1, double& o2);
  static int math_service_CC_U_distances(double d1, double d2, double d3, double& o1, double& o2);
  static int math_service_CC_ss_by_rad(double d1, double d2, double d3, double& o1, double& o2, double& o3, double& o4,
                                       double& o5, double& o6, double& o7, double& o8, double& o9);
  static int math_service_CC_uu_by_rad(double d1, double d2, double d3, double& o1, double& o2, double& o3, double& o4,
                                       double& o5, double& o6, double& o7, double& o8, double& o9);
  static int math_service_TT_sp_sp_ratio(AcGePoint2d q1, AcGePoint2d q2, AcGePoint2d q3, AcGePoint2d q4, double d1,
                                         double& o1, double& o2, double& o3, double& o4, double& o5, double& o6,
                                         AcArray<AcGePoint2d>* firstPair, AcArray<AcGePoint2d>* secondPair);
  // Conversions between a clothoid's shift and its length (the given value is d3).
  static int math_get_CC_clotoid_length_by_shift(double d1, double d2, double d3, double& o1);
  static int math_get_CC_clotoid_shift_by_length(double d1, double d2, double d3, double& o1);
  // One clothoid from a start point and a shift; on success the clothoid's start radius, base length, base
  // point and start direction are set (its end radius and offset stay as given).
  static int math_fillet_CC_clotoid_start_point_shift(AcGePoint2d p, double d1, AcGePoint2d q, int flag, double d2,
                                                      double d3, AcGePoint2d& point, RvGeSpiral& clothoid);
  static int math_fillet_fix_CC_clotoid_start_point_shift(AcGePoint2d p, double d1, AcGePoint2d q, int flag, double d2,
                                                          double d3, AcGePoint2d& point, RvGeSpiral& clothoid);
  // === End of fillet services =======================================================================

  // === R-series clothoids, clothoid from a triangle, services on two circles (RvGeFilletRSeries.cpp) ====
  // R-series (tangent P1-P2 against the arc; R12: against the vector V): 0 on success, the routine's
  // code otherwise, -10 after an abort. On success the in-place points, values and vector take what the
  // routine wrote, the arc moves to the routine's centre (its radius stays), the spiral is filled and, in
  // R5 to R10, P1 and P2 become the two points the routine returns. A failing call changes nothing.
  static int math_fillet_TC_R2_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, AcGePoint2d& p3,
                                        double& d1, double& d2, AcGePoint2d& p4, RvGeSpiral& spiral);
  static int math_fillet_TC_R3_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, AcGePoint2d& p3, double v,
                                        double& d1, double& d2, AcGePoint2d& p4, RvGeSpiral& spiral);
  static int math_fillet_TC_R5_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, double& d1, double& d2,
                                        AcGePoint2d& p4, RvGeSpiral& spiral);
  static int math_fillet_TC_R6_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, double v, double& d1,
                                        double& d2, AcGePoint2d& p4, RvGeSpiral& spiral);
  static int math_fillet_TC_R7_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, AcGePoint2d& p3,
                                        double& d1, double& d2, AcGePoint2d& p4, RvGeSpiral& spiral);
  static int math_fillet_TC_R8_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, double& d1, double& d2,
                                        AcGePoint2d& p4, RvGeSpiral& spiral);
  static int math_fillet_TC_R9_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, double v, double& d1,
                                        double& d2, AcGePoint2d& p4, RvGeSpiral& spiral);
  static int math_fillet_TC_R10_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, double& d0, double& d1,
                                         double& d2, AcGePoint2d& p4, RvGeSpiral& spiral);
  static int math_fillet_TC_R11_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, double v,
                                         AcGeVector2d& vec, double& d1, double& d2, AcGePoint2d& p4,
                                         RvGeSpiral& spiral);
  static int math_fillet_TC_R12_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeVector2d& vec, RvGeSpiral& spiral);
  // One clothoid from three points: 0 and the spiral filled on success, the routine's code otherwise.
  static int math_fillet_clothoid_from_triangle(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3,
                                                RvGeSpiral& spiral);
  static int math_fillet_fix_clothoid_from_triangle(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3,
                                                    RvGeSpiral& spiral);
  // Returns n. Unless n is negative (a failure) both arrays are emptied and, for n of 1 to 3, pair k goes
  // to values1[k], values2[k].
  static int math_service_CC_sp_cr_sp_radius(AcGeCircArc2d& first, AcGeCircArc2d& second, AcArray<double>& values1,
                                             AcArray<double>& values2);
  // The routine's code; the outputs take its values unless the code is negative (a failure leaves them).
  static int math_service_CC_permiss_ring(double a, double b, double& out1, double& out2);
  static int math_service_CC_lengths(double a, double b, double& out1, double& out2);
  // === End of R-series clothoids ========================================================================
};
