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
  static void setCurve(AcGeCircArc2d& arc, AcGePoint2d start, AcGePoint2d end, AcGePoint2d centre,
                       double signedRadius);
  static void setCurve(AcGeCircArc2d* arc, AcGePoint2d start, AcGePoint2d end, AcGePoint2d centre,
                       double signedRadius);
  // Bulge form: the arc from start to end with included angle -length / signedRadius; a radius of 0
  // leaves the arc unchanged.
  static void setCurve(AcGeCircArc2d& arc, AcGePoint2d start, AcGePoint2d end, double length, double signedRadius);
  static void setCurve(AcGeCircArc2d* arc, AcGePoint2d start, AcGePoint2d end, double length, double signedRadius);

  // --- Tangent-tangent single arcs ----------------------------------------------------------------------
  static int math_fillet_TT_arc_radius(const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                       double radius, AcGeCircArc2d& arc, int* code = nullptr);
  static int math_fillet_TT_arc_length(const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                       double length, AcGeCircArc2d& arc, int* code = nullptr);
  static int math_fillet_TT_arc_point_start(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                            const AcGePoint2d& p3, const AcGePoint2d& start, AcGeCircArc2d& arc,
                                            int* code = nullptr);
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
  static int math_fillet_fix_TT_arc_point_start(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                const AcGePoint2d& p3, const AcGePoint2d& start, AcGeCircArc2d& arc,
                                                int* code = nullptr);
  static int math_fillet_fix_TT_arc_point_end(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                              const AcGePoint2d& p3, const AcGePoint2d& end, AcGeCircArc2d& arc,
                                              int* code = nullptr);
  static int math_fillet_fix_TT_arc_point_on(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                             const AcGePoint2d& p3, const AcGePoint2d& point, AcGeCircArc2d& arc,
                                             int* code = nullptr);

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
                                                                 double ratio, RvGeSpiral& first,
                                                                 RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_TT_unsymmetrical_biclothoid_radius(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                            const AcGePoint2d& p3, double radius, double ratio,
                                                            RvGeSpiral& first, RvGeSpiral& second,
                                                            int* code = nullptr);
  static int math_fillet_TT_unsymmetrical_biclothoid_length(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                            const AcGePoint2d& p3, double firstLength,
                                                            double secondLength, RvGeSpiral& first,
                                                            RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_TT_unsymmetrical_biclothoid_point_end(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                               const AcGePoint2d& p3, const AcGePoint2d& end,
                                                               double ratio, RvGeSpiral& first,
                                                               RvGeSpiral& second, int* code = nullptr);

  static int math_fillet_fix_TT_symmetrical_biclothoid_radius(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                              const AcGePoint2d& p3, double radius,
                                                              RvGeSpiral& first, RvGeSpiral& second,
                                                              int* code = nullptr);
  static int math_fillet_fix_TT_symmetrical_biclothoid_point_start(const AcGePoint2d& p1,
                                                                   const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                                                   const AcGePoint2d& start, RvGeSpiral& first,
                                                                   RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_fix_TT_symmetrical_biclothoid_point_end(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                                 const AcGePoint2d& p3, const AcGePoint2d& end,
                                                                 RvGeSpiral& first, RvGeSpiral& second,
                                                                 int* code = nullptr);
  static int math_fillet_fix_TT_symmetrical_biclothoid_length(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                              const AcGePoint2d& p3, double length,
                                                              RvGeSpiral& first, RvGeSpiral& second,
                                                              int* code = nullptr);
  static int math_fillet_fix_TT_unsymmetrical_biclothoid_point_start(const AcGePoint2d& p1,
                                                                     const AcGePoint2d& vertex,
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
  static int math_fillet_fix_TT_unsymmetrical_biclothoid_point_end(const AcGePoint2d& p1,
                                                                   const AcGePoint2d& vertex, const AcGePoint2d& p3,
                                                                   const AcGePoint2d& end, double ratio,
                                                                   RvGeSpiral& first, RvGeSpiral& second,
                                                                   int* code = nullptr);

  // --- Tangent-tangent clothoid-arc-clothoid chains -------------------------------------------------------
  // firstLength, secondLength: the clothoids' lengths; radius: the arc's signed radius.
  static int math_fillet_TT_clothoid_curve_clothoid_radius_length(
      const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3, double firstLength, double radius,
      double secondLength, RvGeSpiral& first, AcGeCircArc2d& arc, RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_TT_clothoid_curve_clothoid_radius_center(const AcGePoint2d& p1, const AcGePoint2d& vertex,
                                                                  const AcGePoint2d& p3, double radius,
                                                                  const AcGePoint2d& centre, RvGeSpiral& first,
                                                                  AcGeCircArc2d& arc, RvGeSpiral& second,
                                                                  int* code = nullptr);
  // firstLength, secondLength, maxRadius (0: any).
  static int math_fillet_TT_clothoid_curve_clothoid_point_start(
      const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3, const AcGePoint2d& start,
      double firstLength, double secondLength, double maxRadius, RvGeSpiral& first, AcGeCircArc2d& arc,
      RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_TT_clothoid_curve_clothoid_point_end(
      const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3, const AcGePoint2d& end,
      double firstLength, double secondLength, double maxRadius, RvGeSpiral& first, AcGeCircArc2d& arc,
      RvGeSpiral& second, int* code = nullptr);
  // The reverse twins: the same chain run from the second tangent to the first.
  static int math_fillet_TT_clothoid_curve_clothoid_radius_length_reverse(
      const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3, double firstLength, double radius,
      double secondLength, RvGeSpiral& first, AcGeCircArc2d& arc, RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_TT_clothoid_curve_clothoid_radius_center_reverse(
      const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3, double radius,
      const AcGePoint2d& centre, RvGeSpiral& first, AcGeCircArc2d& arc, RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_TT_clothoid_curve_clothoid_point_start_reverse(
      const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3, const AcGePoint2d& start,
      double firstLength, double secondLength, double maxRadius, RvGeSpiral& first, AcGeCircArc2d& arc,
      RvGeSpiral& second, int* code = nullptr);
  static int math_fillet_TT_clothoid_curve_clothoid_point_end_reverse(
      const AcGePoint2d& p1, const AcGePoint2d& vertex, const AcGePoint2d& p3, const AcGePoint2d& end,
      double firstLength, double secondLength, double maxRadius, RvGeSpiral& first, AcGeCircArc2d& arc,
      RvGeSpiral& second, int* code = nullptr);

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
  static int math_fillet_CC_arc_point(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                      const AcGePoint2d& point, AcArray<void*>& arcs);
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
  static int math_fillet_TC_arc_point_start(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                            const AcGeCircArc2d& circle, const AcGePoint2d& point,
                                            AcGeCircArc2d& first, AcGeCircArc2d& second);
  static int math_fillet_TC_arc_point_end(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                          const AcGeCircArc2d& circle, const AcGePoint2d& point,
                                          AcGeCircArc2d& first, AcGeCircArc2d& second);
};
