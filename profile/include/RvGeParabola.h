#pragma once
// RvGeParabola: a symmetric parabolic vertical curve in the station-elevation plane of a profile
// (x = station, y = elevation), its equation solvers and its family of static fillet constructions.
//
// The curve is given by its start point (x0, y0), its grade in g0, its grade out g1 and its signed
// projected length L; a param t is the signed x offset from the start, and the point at t is
// (x0 + t, y0 + g0·t + (g1 − g0)·t²/(2L)). Grades are slopes along +x also when L is negative.
//
// A straight piece (g0 == g1) is answered as a straight line: arc length, params at distances and
// normal feet are those of the line, its radius is 1e20, it has no vertex (topPoint is the start).
// A negative L runs towards smaller stations; every range test is the signed one
// (sign(L)·t ≥ 0 and |t| ≤ |L|).
//
// Fillets: fillet_<A><B>_<Condition> fits a parabola from element A to element B (T a tangent segment,
// V a direction, C an arc, P a parabola). They return 1 on success and 0 when nothing was found;
// an array output is emptied first unless a member says otherwise.
#include "acarray.h"
#include "acdb.h"
#include "gearc2d.h"
#include "gegbl.h"
#include "geline2d.h"
#include "gelnsg2d.h"
#include "gepnt2d.h"
#include "getol.h"
#include "gevec2d.h"

#include <functional>

class RvGeParabola {
public:
  RvGeParabola(const AcGePoint2d& basePoint = AcGePoint2d::kOrigin, double gradeIn = 0, double gradeOut = 1,
               double lengthProj = 1);
  RvGeParabola(const AcGePoint2d& start, const AcGePoint2d& middle, const AcGePoint2d& end);
  RvGeParabola(const AcGePoint2d& start, const AcGeVector2d& startDirection, const AcGePoint2d& end);
  RvGeParabola(const RvGeParabola&) = default;
  RvGeParabola& operator=(const RvGeParabola&) = default;
  ~RvGeParabola() {}

  void set(const AcGePoint2d& start, const AcGePoint2d& middle, const AcGePoint2d& end);
  void set(const AcGePoint2d& basePoint, double gradeIn, double gradeOut, double lengthProj);
  // The vector gives the END tangent here.
  void set(const AcGePoint2d& start, const AcGePoint2d& end, const AcGeVector2d& endDirection);

  AcGePoint2d basePoint() const { return mBase; }
  void setBasePoint(const AcGePoint2d& p) { mBase = p; }
  double gradeIn() const { return mG0; }
  void setGradeIn(double g) { mG0 = g; }
  double gradeOut() const { return mG1; }
  void setGradeOut(double g) { mG1 = g; }
  double lengthProj() const { return mL; }
  void setLengthProj(double l) { mL = l; }

  // Points.
  AcGePoint2d endPoint() const;
  AcGePoint2d topPoint() const;
  AcGePoint2d center() const;
  AcGePoint2d pointAtLengthProj(double t) const;
  AcGePoint2d pointAtGrade(double g) const;
  int getPointAtParam(double t, AcGePoint2d& point, bool extend) const;
  // The point at the arc length s; 1 when s lies within the curve (or extend is true), else 0 with
  // the start point.
  int getPointAtDist(double s, AcGePoint2d& point, bool extend) const;

  // Measures.
  double length() const;
  int getDistAtParam(double t, double& s, bool extend) const;
  int getDistAtPoint(const AcGePoint2d& p, double& s, bool extend) const;
  int getParamAtDist(double s, double& t, bool extend) const;
  int getParamAtPoint(const AcGePoint2d& p, double& t, bool extend) const;
  double area() const;
  double topRadius() const;
  double curvatureAtParam(double t) const;
  double radiusAtParam(double t) const;
  double paramAtCurvature(double k) const;
  double paramAtRadius(double r) const;
  double gradeAtParam(double t) const;
  double gradeAtDist(double s) const;
  double gradeAtPoint(const AcGePoint2d& p) const;
  double paramAtGrade(double g) const;

  // Directions.
  AcGeVector2d tangentAtParam(double t, const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector2d tangentAtDist(double s, const AcGeTol& tol = AcGeContext::gTol) const;
  bool tangentAtPointOn(const AcGePoint2d& p, AcGeLine2d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector2d tangentAtPointOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  int tangentAtPoint(const AcGePoint2d& p, AcArray<AcGeVector2d>& array) const;
  AcGeVector2d startDirection() const;
  AcGeVector2d endDirection() const;

  // Queries.
  AcGePoint2d closestPointTo(const AcGePoint2d& p, bool extend) const;
  double distanceTo(const AcGePoint2d& p, bool extend) const;
  int isOn(const AcGePoint2d& p, bool extend, const AcGeTol& tol = AcGeContext::gTol) const;
  int getNormalPoints(const AcGePoint2d& p, AcArray<AcGePoint2d>& points, bool extend) const;

  // Sampling.
  void getSamplePointsProj(int count, AcArray<AcGePoint2d>& points) const;
  void getSamplePointsProj(double from, double to, double step, AcArray<AcGePoint2d>& points,
                           AcArray<double>& params) const;
  void getSamplePoints(int count, AcArray<AcGePoint2d>& points) const;
  void getPointsByChordHeight(double h, AcArray<AcGePoint2d>& points, int = 0) const;

  // Edits.
  void mirrorVert(const AcGePoint2d& p);
  void switchDirection();
  // Two new parabolas owned by the caller, or both null when t lies beyond the curve.
  void getSplitCurves(double t, RvGeParabola*& first, RvGeParabola*& second) const;

  // Intersections: 1 when at least one point was found.
  int intersectWith(const AcGeLineSeg2d& seg, AcArray<AcGePoint2d>& points,
                    AcDb::Intersect mode = AcDb::kOnBothOperands) const;
  int intersectWith(const AcGeCircArc2d& arc, AcArray<AcGePoint2d>& points,
                    AcDb::Intersect mode = AcDb::kOnBothOperands) const;
  int intersectWith(const RvGeParabola& other, AcArray<AcGePoint2d>& points,
                    AcDb::Intersect mode = AcDb::kOnBothOperands) const;

  // Real roots of a·x² + b·x + c, a·x³ + ... and a·x⁴ + ...; a zero leading coefficient drops to the
  // lower degree. Each empties the array first; equal roots are reported once.
  static void rvmtSolveSqareEq(double a, double b, double c, AcArray<double>& roots);
  static void rvmtSolveCubicEq(double a, double b, double c, double d, AcArray<double>& roots);
  static void rvmtSolveFourExpEq(double a, double b, double c, double d, double e, AcArray<double>& roots);
  static double f(double a, double b, double c, double x);
  static double f(double a, double b, double c, double d, double x);
  static double f(double a, double b, double c, double d, double e, double x);

  // --- Fillets between tangents ---
  static int fillet_TT_PointStart(AcGeLineSeg2d t1, AcGeLineSeg2d t2, AcGePoint2d start, RvGeParabola& out);
  static int fillet_TT_PointEnd(AcGeLineSeg2d t1, AcGeLineSeg2d t2, AcGePoint2d end, RvGeParabola& out, int extend);
  static int fillet_TT_LenProj(AcGeLineSeg2d t1, AcGeLineSeg2d t2, double lengthProj, RvGeParabola& out);
  static int fillet_TT_Length(AcGeLineSeg2d t1, AcGeLineSeg2d t2, double length, RvGeParabola& out);
  static int fillet_TT_PointOn(AcGeLineSeg2d t1, AcGeLineSeg2d t2, AcGePoint2d point, RvGeParabola& out);
  static int fillet_TT_Radius(AcGeLineSeg2d t1, AcGeLineSeg2d t2, double radius, RvGeParabola& out);
  static int fillet_VT_PointStart(AcGeVector2d startDirection, AcGePoint2d start, AcGeLineSeg2d t2, RvGeParabola& out);
  static int fillet_TV_PointEnd(AcGeLineSeg2d t1, AcGeVector2d endDirection, AcGePoint2d end, RvGeParabola& out);
  static int fillet_Asymmetrical_TT_LenProjMidShift(const AcGeLineSeg2d& t1, const AcGeLineSeg2d& t2, double L1,
                                                    double L2, double midShift, RvGeParabola& first,
                                                    RvGeParabola& second, int extendStart, int extendEnd);

  // --- Fillets with circular arcs ---
  static int fillet_TC_PointStart(AcGeLineSeg2d t, AcGeCircArc2d k, AcGePoint2d start, AcArray<RvGeParabola>& out);
  static int fillet_TC_PointEnd(AcGeLineSeg2d t, AcGeCircArc2d k, AcGePoint2d end, RvGeParabola& out, int extend);
  static int fillet_TC_LenProj(AcGeLineSeg2d t, AcGeCircArc2d k, double lengthProj, AcArray<RvGeParabola>& out,
                               int extend);
  static int fillet_TC_PointOn(AcGeLineSeg2d t, AcGeCircArc2d k, AcGePoint2d point, AcArray<RvGeParabola>& out,
                               int extend);
  // Appends to what the array holds; 1 when it appended a solution.
  static int fillet_TC_Radius(const AcGeLineSeg2d& t, const AcGeCircArc2d& k, double radius, AcArray<RvGeParabola>& out,
                              int extend);
  static int fillet_CT_PointStart(AcGeCircArc2d k, AcGeLineSeg2d t, AcGePoint2d start, RvGeParabola& out, int extend);
  static int fillet_CT_PointEnd(AcGeCircArc2d k, AcGeLineSeg2d t, AcGePoint2d end, AcArray<RvGeParabola>& out);
  static int fillet_CT_LenProj(AcGeCircArc2d k, AcGeLineSeg2d t, double lengthProj, AcArray<RvGeParabola>& out,
                               int = 0);
  // Appends to what the array holds; 1 when it appended a solution.
  static int fillet_CT_Radius(const AcGeCircArc2d& k, const AcGeLineSeg2d& t, double radius, AcArray<RvGeParabola>& out,
                              int = 0);
  static int fillet_CT_PointOn(AcGeCircArc2d k, AcGeLineSeg2d t, AcGePoint2d point, AcArray<RvGeParabola>& out,
                               int = 0);
  static int fillet_CC_PointStart(AcGeCircArc2d k1, AcGeCircArc2d k2, AcGePoint2d start, AcArray<RvGeParabola>& out);
  static int fillet_CC_PointOn(AcGeCircArc2d k1, AcGeCircArc2d k2, AcGePoint2d point, AcArray<RvGeParabola>& out);
  static int fillet_CC_Length(AcGeCircArc2d k1, AcGeCircArc2d k2, double length, AcArray<RvGeParabola>& out);
  static int fillet_CC_LenProj(AcGeCircArc2d k1, AcGeCircArc2d k2, double lengthProj, AcArray<RvGeParabola>& out);
  static int fillet_CC_Radius(AcGeCircArc2d k1, AcGeCircArc2d k2, double radius, AcArray<RvGeParabola>& out);

  // --- Fillets with parabolas ---
  static int fillet_VP_PointStart(AcGeVector2d v, RvGeParabola p2, AcGePoint2d start, RvGeParabola& out, int extend);
  static int fillet_PV_PointEnd(RvGeParabola p1, AcGeVector2d v, AcGePoint2d end, RvGeParabola& out, int extend);
  static int fillet_TP_PointStart(AcGeLineSeg2d t, RvGeParabola p2, AcGePoint2d start, RvGeParabola& out, int extend);
  static int fillet_TP_PointOn(AcGeLineSeg2d t, RvGeParabola p2, AcGePoint2d point, RvGeParabola& out, int extend);
  static int fillet_TP_PointEnd(AcGeLineSeg2d t, RvGeParabola p2, AcGePoint2d end, RvGeParabola& out, int extend);
  static int fillet_TP_Radius(AcGeLineSeg2d t, RvGeParabola p2, double radius, AcArray<RvGeParabola>& out, int extend);
  static int fillet_PT_PointStart(RvGeParabola p1, AcGeLineSeg2d t, AcGePoint2d start, RvGeParabola& out, int extend);
  static int fillet_PT_PointOn(RvGeParabola p1, AcGeLineSeg2d t, AcGePoint2d point, RvGeParabola& out, int extend);
  static int fillet_PT_PointEnd(RvGeParabola p1, AcGeLineSeg2d t, AcGePoint2d end, RvGeParabola& out, int extend);
  static int fillet_PT_Radius(RvGeParabola p1, AcGeLineSeg2d t, double radius, AcArray<RvGeParabola>& out, int extend);
  static int fillet_CP_PointStart(AcGeCircArc2d k, RvGeParabola p2, AcGePoint2d start, RvGeParabola& out, int extend);
  static int fillet_CP_PointOn(AcGeCircArc2d k, RvGeParabola p2, AcGePoint2d point, AcArray<RvGeParabola>& out,
                               int extend);
  static int fillet_CP_PointEnd(AcGeCircArc2d k, RvGeParabola p2, AcGePoint2d end, AcArray<RvGeParabola>& out);
  static int fillet_CP_Radius(AcGeCircArc2d k, RvGeParabola p2, double radius, AcArray<RvGeParabola>& out, int extend);
  static int fillet_PC_PointStart(RvGeParabola p1, AcGeCircArc2d k, AcGePoint2d start, AcArray<RvGeParabola>& out);
  static int fillet_PC_PointOn(RvGeParabola p1, AcGeCircArc2d k, AcGePoint2d point, AcArray<RvGeParabola>& out,
                               int extend);
  static int fillet_PC_PointEnd(RvGeParabola p1, AcGeCircArc2d k, AcGePoint2d end, RvGeParabola& out, int extend);
  static int fillet_PC_Radius(RvGeParabola p1, AcGeCircArc2d k, double radius, AcArray<RvGeParabola>& out, int extend);
  static int fillet_PP_PointStart(RvGeParabola p1, RvGeParabola p2, AcGePoint2d start, RvGeParabola& out, int extend);
  static int fillet_PP_PointOn(RvGeParabola p1, RvGeParabola p2, AcGePoint2d point, RvGeParabola& out, int extend);
  static int fillet_PP_PointEnd(RvGeParabola p1, RvGeParabola p2, AcGePoint2d end, RvGeParabola& out, int extend);
  static int fillet_PP_Radius(RvGeParabola p1, RvGeParabola p2, double radius, AcArray<RvGeParabola>& out, int extend);
  static int fillet_Tangent_PP(const RvGeParabola& p1, const RvGeParabola& p2, AcGeLineSeg2d& segment);
  static int fillet_Tangent_PC(const RvGeParabola& p1, const AcGeCircArc2d& k, AcGeLineSeg2d& segment);

  // The no-value parabola of an empty choice (base (−1e20, −1e20)) and the closest candidate otherwise.
  enum Condition { kPointOn = 0, kLength = 1, kLenProj = 2, kRadius = 3 };
  static double diffCalculate(const RvGeParabola& p, Condition condition, double x, double y);
  static RvGeParabola selectClosestParabolaTo(AcArray<RvGeParabola>& candidates, Condition condition, double x,
                                              double y);

private:
  // A candidate built at a position along a curve (false when the builder fails).
  using Builder = std::function<bool(double position, RvGeParabola& candidate)>;
  using ErrorOf = std::function<double(const RvGeParabola&)>;
  static bool slideSearch(const Builder& build, const ErrorOf& error, double total, double position,
                          RvGeParabola candidate, double step, RvGeParabola& found);
  using PointBuilder = std::function<bool(const AcGePoint2d& point, RvGeParabola& candidate)>;
  static void searchThroughPoint(const AcGeCircArc2d& circle, const PointBuilder& build, const AcGePoint2d& point,
                                 const std::function<bool(const RvGeParabola&)>& accept, AcArray<RvGeParabola>& out);
  static int fillet_CC(AcGeCircArc2d k1, AcGeCircArc2d k2, Condition condition, double x, double y,
                       AcArray<RvGeParabola>& out);
  static AcGePoint2d mathPointByGrade(const AcGeCircArc2d& k, double grade);

  double f_parabola(double t) const;
  static double f_length(double g);
  bool inRange(double t) const;
  bool isStraight() const;
  int getPointByChordHeightAtStartParam(double h, double t0, AcGePoint2d& point, double& tEnd, int = 0) const;
  double chordHeight(double t0, double t1) const;

  double mG0 = 0;
  double mG1 = 1;
  double mL = 1;
  AcGePoint2d mBase;
};
