// RvGeFillet: value services of the fillet commands. Each member copies its inputs, calls one routine
// under the native-call guard and hands the routine's values to the caller only when it reports success,
// so that a failed call leaves the caller's values as they were.
#include "RvGeFillet.h"
#include "RvMtGuard.h"
#include "RvNumericsEngine.h"

namespace {

// Handed to every guarded call in this file as its abort code. It is not 0, so it falls on the
// failure side of each test on the result below.
constexpr int kServiceAbortCode = -10;

// Circle as three plain doubles. The routines take addresses of writable doubles, which a const
// AcGeCircArc2d cannot give, so they work on this copy and the caller's arc is out of their reach.
struct Circle {
  double x, y, r;
  explicit Circle(const AcGeCircArc2d& c) : x(c.center().x), y(c.center().y), r(c.radius()) {}
};

// End points of a segment as four plain doubles, held for the same reason as in Circle: each
// coordinate needs a writable address of its own.
struct Segment {
  double sx, sy, ex, ey;
  explicit Segment(const AcGeLineSeg2d& s)
      : sx(s.startPoint().x), sy(s.startPoint().y), ex(s.endPoint().x), ey(s.endPoint().y) {}
};

// Routine outputs, preset to 0, handed to the caller's references on success only.
template <int N>
struct ServiceOutputs {
  // The preset matters on success too: a slot that a routine reports success for but does not
  // write reaches the caller as 0, not as an indeterminate value.
  double v[N] = {};
  // Assigns the slots to the references from left to right. The fold over the comma operator fixes
  // that order, so copyTo(o2, o1) puts v[0] in o2 and v[1] in o1. The order of the arguments is
  // thus the mapping from routine slots to caller outputs.
  template <class... R>
  void copyTo(R&... refs) const {
    // A call with too few or too many references fails to compile, so the index cannot run past v
    // and no slot is dropped unnoticed.
    static_assert(sizeof...(R) == N);
    int i = 0;
    ((refs = v[i++]), ...);
  }
};

}  // namespace

// Two overloads share this name and are told apart by the number of outputs alone: two references
// select RV_JCL_F27, four select RV_JCL_F31. Adding or removing an output argument at a call site
// therefore changes the routine that runs.
int RvGeFillet::math_service_TC_sp_cr_sp_radius(AcGeLineSeg2d seg, const AcGeCircArc2d& circle, double& o1,
                                                double& o2) {
  Segment s(seg);
  Circle c(circle);
  ServiceOutputs<2> o;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] {
    // The argument order is the routine's contract: segment start, segment end, circle centre,
    // radius, then the outputs. All of them are pointers to double, so the compiler cannot catch
    // two that are swapped.
    return RV_JCL_F27(&s.sx, &s.sy, &s.ex, &s.ey, &c.x, &c.y, &c.r, &o.v[0], &o.v[1]);
  });
  if (result == 0) o.copyTo(o1, o2);
  return result;
}

// Four-output overload. It feeds the same seven inputs in the same order as the two-output one,
// but to another routine, so its first two values need not match those of the shorter form.
int RvGeFillet::math_service_TC_sp_cr_sp_radius(AcGeLineSeg2d seg, const AcGeCircArc2d& circle, double& o1, double& o2,
                                                double& o3, double& o4) {
  Segment s(seg);
  Circle c(circle);
  ServiceOutputs<4> o;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] {
    return RV_JCL_F31(&s.sx, &s.sy, &s.ex, &s.ey, &c.x, &c.y, &c.r, &o.v[0], &o.v[1], &o.v[2], &o.v[3]);
  });
  if (result == 0) o.copyTo(o1, o2, o3, o4);
  return result;
}

// The points and distances arrive by value, so the parameters themselves serve as the working
// copies. Their addresses go straight to the routine, and anything written there ends with this
// call.
int RvGeFillet::math_service_TT_sp_cr_sp_length(AcGePoint2d q1, AcGePoint2d q2, AcGePoint2d q3, double d1, double d2,
                                                double d3, double& o1) {
  ServiceOutputs<1> o;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] {
    return RV_JCL_F17(&q1.x, &q1.y, &q2.x, &q2.y, &q3.x, &q3.y, &d1, &d2, &d3, &o.v[0]);
  });
  if (result == 0) o.copyTo(o1);
  return result;
}

// Reads nothing but the radius of the circle; its centre has no effect on the result. The input d1
// stands last in this signature, after the outputs, yet goes second to the routine.
int RvGeFillet::math_service_TC_sp_length(const AcGeCircArc2d& circle, double& o1, double& o2, double d1) {
  double radius = circle.radius();
  ServiceOutputs<2> o;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] { return RV_JCL_F40(&radius, &d1, &o.v[0], &o.v[1]); });
  if (result == 0) o.copyTo(o1, o2);
  return result;
}

// RV_JCL_FRA1 takes both inputs first and then the four outputs, unlike the routine behind
// math_service_TC_by_len1.
int RvGeFillet::math_service_TC_by_rad(double d1, double d2, double& o1, double& o2, double& o3, double& o4) {
  ServiceOutputs<4> o;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode,
                             [&] { return RV_JCL_FRA1(&d1, &d2, &o.v[0], &o.v[1], &o.v[2], &o.v[3]); });
  if (result == 0) o.copyTo(o1, o2, o3, o4);
  return result;
}

// Same signature as math_service_TC_by_rad, but RV_JCL_FRA2 interleaves inputs and outputs: d1,
// first output, d2, second output, then the last two. Copying the argument list of one member into
// the other would still compile and would mix inputs with results.
int RvGeFillet::math_service_TC_by_len1(double d1, double d2, double& o1, double& o2, double& o3, double& o4) {
  ServiceOutputs<4> o;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode,
                             [&] { return RV_JCL_FRA2(&d1, &o.v[0], &d2, &o.v[1], &o.v[2], &o.v[3]); });
  if (result == 0) o.copyTo(o1, o2, o3, o4);
  return result;
}

// --- Circle-circle services of the A and E kinds ---------------------------------------------------------

namespace {

constexpr int kTableSize = 77;  // 11 rows of 7

// Shared body of the A and E radius services. The decltype parameter admits any routine with the
// signature of RV_JCL_AF01, so the two kinds differ in nothing but the pointer passed in. Swapping
// first and second swaps the two circle blocks the routine sees.
int ccRadius(decltype(&RV_JCL_AF01) routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& o1,
             double& o2) {
  Circle a(first), b(second);
  ServiceOutputs<2> o;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode,
                             [&] { return routine(&a.x, &a.y, &a.r, &b.x, &b.y, &b.r, &o.v[0], &o.v[1]); });
  if (result == 0) o.copyTo(o1, o2);
  return result;
}

// Shared by the A, E, S and U distance services, whose routines all have the signature of
// RV_JCL_AF02. A change here reaches all four.
int ccDistances(decltype(&RV_JCL_AF02) routine, double d1, double d2, double d3, double& o1, double& o2) {
  ServiceOutputs<2> o;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] { return routine(&d1, &d2, &d3, &o.v[0], &o.v[1]); });
  if (result == 0) o.copyTo(o1, o2);
  return result;
}

// Both circles go first, then d1, then six outputs in the order o1 to o6.
int ccLengths(decltype(&RV_JCL_AF03) routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
              double& o1, double& o2, double& o3, double& o4, double& o5, double& o6) {
  Circle a(first), b(second);
  ServiceOutputs<6> o;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] {
    return routine(&a.x, &a.y, &a.r, &b.x, &b.y, &b.r, &d1, &o.v[0], &o.v[1], &o.v[2], &o.v[3], &o.v[4], &o.v[5]);
  });
  if (result == 0) o.copyTo(o1, o2, o3, o4, o5, o6);
  return result;
}

// Takes p, q and r by value. The public members declare them as non-const references, but the
// routine gets the addresses of these copies, so the caller's three variables keep their values
// even on success.
int ccLengthsByLength(decltype(&RV_JCL_AF05) routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, double p,
                      double q, double r, double& o1, double& o2) {
  Circle a(first), b(second);
  ServiceOutputs<2> o;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode,
                             [&] { return routine(&a.x, &a.y, &a.r, &b.x, &b.y, &b.r, &p, &q, &r, &o.v[0], &o.v[1]); });
  if (result == 0) o.copyTo(o1, o2);
  return result;
}

// Adds the whole table to the end of the array without emptying it first: a second successful call
// with the same array leaves 154 values, not 77. Callers that want one table must clear the array
// themselves. A null pointer means that the table is not wanted.
void appendTable(const double (&table)[kTableSize], AcArray<double>* lengths) {
  if (lengths == nullptr) return;
  for (double v : table) lengths->append(v);
}

}  // namespace

int RvGeFillet::math_service_CC_A_radius(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& o1,
                                         double& o2) {
  return ccRadius(RV_JCL_AF01, first, second, o1, o2);
}

int RvGeFillet::math_service_CC_A_distances(double d1, double d2, double d3, double& o1, double& o2) {
  return ccDistances(RV_JCL_AF02, d1, d2, d3, o1, o2);
}

int RvGeFillet::math_service_CC_A_lengths(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
                                          double& o1, double& o2, double& o3, double& o4, double& o5, double& o6) {
  return ccLengths(RV_JCL_AF03, first, second, d1, o1, o2, o3, o4, o5, o6);
}

// Beside the four scalar outputs the routine fills a table of kTableSize values. Although p and q
// are non-const references, the routine works on pv and qv, and these are not copied back.
int RvGeFillet::math_service_CC_A_lengths_by_rad(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p,
                                                 double& q, double& o1, double& o2, double& o3, double& o4,
                                                 AcArray<double>* lengths) {
  Circle a(first), b(second);
  double pv = p, qv = q;
  // Zeroed because appendTable hands over all 77 entries, whether or not the routine wrote each of
  // them.
  double table[kTableSize] = {};
  ServiceOutputs<4> o;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] {
    return RV_JCL_AF04(&a.x, &a.y, &a.r, &b.x, &b.y, &b.r, &pv, &qv, table, &o.v[0], &o.v[1], &o.v[2], &o.v[3]);
  });
  // Leaves before both the scalars and the table are handed over, so after a failure the array has
  // not grown.
  if (result != 0) return result;
  o.copyTo(o1, o2, o3, o4);
  appendTable(table, lengths);
  return result;
}

// The by_length1 and by_length2 members differ in the routine alone, RV_JCL_AF05 or RV_JCL_AF06;
// the meaning of p, q and r rests with that routine.
int RvGeFillet::math_service_CC_A_lengths_by_length1(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p,
                                                     double& q, double& r, double& o1, double& o2) {
  return ccLengthsByLength(RV_JCL_AF05, first, second, p, q, r, o1, o2);
}

int RvGeFillet::math_service_CC_A_lengths_by_length2(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p,
                                                     double& q, double& r, double& o1, double& o2) {
  return ccLengthsByLength(RV_JCL_AF06, first, second, p, q, r, o1, o2);
}

int RvGeFillet::math_service_CC_E_radius(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& o1,
                                         double& o2) {
  return ccRadius(RV_JCL_EF01, first, second, o1, o2);
}

int RvGeFillet::math_service_CC_E_distances(double d1, double d2, double d3, double& o1, double& o2) {
  return ccDistances(RV_JCL_EF02, d1, d2, d3, o1, o2);
}

int RvGeFillet::math_service_CC_E_lengths(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
                                          double& o1, double& o2, double& o3, double& o4, double& o5, double& o6) {
  return ccLengths(RV_JCL_EF03, first, second, d1, o1, o2, o3, o4, o5, o6);
}

// The E form takes two more values than the A form, r and s. They precede the array in this
// signature but come last in the routine's list, after the four outputs.
int RvGeFillet::math_service_CC_E_lengths_by_rad(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p,
                                                 double& q, double& o1, double& o2, double& o3, double& o4, double& r,
                                                 double& s, AcArray<double>* lengths) {
  Circle a(first), b(second);
  // Writable copies of the four reference parameters. None is written back, so p, q, r and s act
  // as plain inputs.
  double pv = p, qv = q, rv = r, sv = s;
  double table[kTableSize] = {};
  ServiceOutputs<4> o;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] {
    return RV_JCL_EF04(&a.x, &a.y, &a.r, &b.x, &b.y, &b.r, &pv, &qv, table, &o.v[0], &o.v[1], &o.v[2], &o.v[3], &rv,
                       &sv);
  });
  if (result != 0) return result;
  o.copyTo(o1, o2, o3, o4);
  appendTable(table, lengths);
  return result;
}

int RvGeFillet::math_service_CC_E_lengths_by_length1(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p,
                                                     double& q, double& r, double& o1, double& o2) {
  return ccLengthsByLength(RV_JCL_EF05, first, second, p, q, r, o1, o2);
}

int RvGeFillet::math_service_CC_E_lengths_by_length2(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p,
                                                     double& q, double& r, double& o1, double& o2) {
  return ccLengthsByLength(RV_JCL_EF06, first, second, p, q, r, o1, o2);
}

// --- Circle-circle services of the S, U, ss and uu kinds; tangent ratios; clothoid by shift --------------

namespace {

// Empties a non-null array and appends the two points.
void setPair(AcArray<AcGePoint2d>* pair, double ax, double ay, double bx, double by) {
  // A null array means that the caller does not want these points; the other outputs are still
  // delivered.
  if (pair == nullptr) return;
  // Unlike appendTable, this replaces the old contents, so the array holds exactly two points
  // afterwards. If one array is passed for both pairs, the second call wipes the first pair.
  pair->removeAll();
  pair->append(AcGePoint2d(ax, ay));
  pair->append(AcGePoint2d(bx, by));
}

// Shared body of the S and U services that return everything at once: six scalars and two pairs of
// points. The arrays are touched after the success test, so a failed call does not empty them.
int ccAll(decltype(&RV_JCL_SF0) routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, double p, int choice,
          double& o1, double& o2, double& o3, double& o4, double& o5, double& o6, AcArray<AcGePoint2d>* firstPair,
          AcArray<AcGePoint2d>* secondPair) {
  Circle a(first), b(second);
  // Turns a C-style truth value into the routine's 1 or 2: choice 1, 7 or -1 gives 1, and choice 0
  // gives 2. The 0 itself never reaches the routine.
  int code = choice != 0 ? 1 : 2;
  double pt[8] = {};
  ServiceOutputs<6> o;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] {
    // The outputs are not grouped by kind. The first pair (pt[0] to pt[3]) is followed by two
    // scalars, then the second pair (pt[4] to pt[7]) and the last four scalars. So o1 and o2 come
    // from between the pairs.
    return routine(&a.x, &a.y, &a.r, &b.x, &b.y, &b.r, &p, &code, &pt[0], &pt[1], &pt[2], &pt[3], &o.v[0], &o.v[1],
                   &pt[4], &pt[5], &pt[6], &pt[7], &o.v[2], &o.v[3], &o.v[4], &o.v[5]);
  });
  if (result != 0) return result;
  setPair(firstPair, pt[0], pt[1], pt[2], pt[3]);
  setPair(secondPair, pt[4], pt[5], pt[6], pt[7]);
  o.copyTo(o1, o2, o3, o4, o5, o6);
  return result;
}

// The routine starts from the caller's value of the output (it is not preset).
int ccDistanceByCentres(decltype(&RV_JCL_SF1) routine, double d1, double d2, double d3, double d4, double d5,
                        double& o1) {
  // Makes o1 an input as well as an output: the caller must set it before the call. The copy keeps
  // a failed routine from leaving a half-finished value in it.
  double value = o1;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] { return routine(&d1, &d2, &d3, &d4, &d5, &value); });
  if (result == 0) o1 = value;
  return result;
}

// Here q and r are in-out: they seed the routine and receive its final values on success. The
// value p is input only and sits between the two circle blocks in the routine's list, not after
// them as in ccLengths.
int ccTangent(decltype(&RV_JCL_SF2) routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, double p,
              double& q, double& r, double& o1, double& o2) {
  Circle a(first), b(second);
  double qv = q, rv = r;
  ServiceOutputs<2> o;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] {
    return routine(&a.x, &a.y, &a.r, &p, &b.x, &b.y, &b.r, &qv, &rv, &o.v[0], &o.v[1]);
  });
  if (result != 0) return result;
  // Written back together with the outputs, after the success test, so the caller never gets new q
  // and r beside old o1 and o2.
  q = qv;
  r = rv;
  o.copyTo(o1, o2);
  return result;
}

// Three inputs and nine outputs, the slots mapping to o1 to o9 in order. The ss and uu members
// differ by routine only.
int ccByRad(decltype(&RV_JCL_SSF2) routine, double d1, double d2, double d3, double& o1, double& o2, double& o3,
            double& o4, double& o5, double& o6, double& o7, double& o8, double& o9) {
  ServiceOutputs<9> o;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] {
    return routine(&d1, &d2, &d3, &o.v[0], &o.v[1], &o.v[2], &o.v[3], &o.v[4], &o.v[5], &o.v[6], &o.v[7], &o.v[8]);
  });
  if (result == 0) o.copyTo(o1, o2, o3, o4, o5, o6, o7, o8, o9);
  return result;
}

// Solves for a shifted start point and a clothoid. The point is in-out: its current coordinates
// seed px and py. Both point and clothoid change after the success test, so they stay consistent
// with each other.
int clothoidStartPointShift(decltype(&RV_JCL_A2F) routine, AcGePoint2d p, double d1, AcGePoint2d q, int flag, double d2,
                            double d3, AcGePoint2d& point, RvGeSpiral& clothoid) {
  double px = point.x, py = point.y;
  double c[7] = {};
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] {
    return routine(&p.x, &p.y, &d1, &q.x, &q.y, &flag, &d2, &d3, &px, &py, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5],
                   &c[6]);
  });
  if (result != 0) return result;
  point.set(px, py);
  // The end radius and the offset stay as the caller set them.
  clothoid.setStartRadius(c[0]);
  // The seven slots are start radius, c[1], base length, base point x and y, then start direction
  // x and y. The value in c[1] is taken from the routine but not stored in the clothoid.
  clothoid.setBaseLength(c[2]);
  clothoid.setBasePoint(AcGePoint2d(c[3], c[4]));
  clothoid.setStartDirection(AcGeVector2d(c[5], c[6]));
  return result;
}

}  // namespace

// The reference p is passed on by value, so it is not changed; choice follows the mapping to 1 or
// 2 in ccAll.
int RvGeFillet::math_service_CC_S_all(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p, int choice,
                                      double& o1, double& o2, double& o3, double& o4, double& o5, double& o6,
                                      AcArray<AcGePoint2d>* firstPair, AcArray<AcGePoint2d>* secondPair) {
  return ccAll(RV_JCL_SF0, first, second, p, choice, o1, o2, o3, o4, o5, o6, firstPair, secondPair);
}

int RvGeFillet::math_service_CC_U_all(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p, int choice,
                                      double& o1, double& o2, double& o3, double& o4, double& o5, double& o6,
                                      AcArray<AcGePoint2d>* firstPair, AcArray<AcGePoint2d>* secondPair) {
  return ccAll(RV_JCL_UF0, first, second, p, choice, o1, o2, o3, o4, o5, o6, firstPair, secondPair);
}

// The caller's o1 is read as a starting value, so it must be initialised even though it looks like
// a pure output.
int RvGeFillet::math_service_CC_S_getdistancebycenters(double d1, double d2, double d3, double d4, double d5,
                                                       double& o1) {
  return ccDistanceByCentres(RV_JCL_SF1, d1, d2, d3, d4, d5, o1);
}

int RvGeFillet::math_service_CC_U_getdistancebycenters(double d1, double d2, double d3, double d4, double d5,
                                                       double& o1) {
  return ccDistanceByCentres(RV_JCL_UF1, d1, d2, d3, d4, d5, o1);
}

// Of the three reference parameters, q and r are updated on success while p keeps its value.
int RvGeFillet::math_service_CC_S_tangent(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p, double& q,
                                          double& r, double& o1, double& o2) {
  return ccTangent(RV_JCL_SF2, first, second, p, q, r, o1, o2);
}

int RvGeFillet::math_service_CC_U_tangent(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& p, double& q,
                                          double& r, double& o1, double& o2) {
  return ccTangent(RV_JCL_UF2, first, second, p, q, r, o1, o2);
}

int RvGeFillet::math_service_CC_S_distances(double d1, double d2, double d3, double& o1, double& o2) {
  return ccDistances(RV_JCL_SF3, d1, d2, d3, o1, o2);
}

int RvGeFillet::math_service_CC_U_distances(double d1, double d2, double d3, double& o1, double& o2) {
  return ccDistances(RV_JCL_UF3, d1, d2, d3, o1, o2);
}

int RvGeFillet::math_service_CC_ss_by_rad(double d1, double d2, double d3, double& o1, double& o2, double& o3,
                                          double& o4, double& o5, double& o6, double& o7, double& o8, double& o9) {
  return ccByRad(RV_JCL_SSF2, d1, d2, d3, o1, o2, o3, o4, o5, o6, o7, o8, o9);
}

int RvGeFillet::math_service_CC_uu_by_rad(double d1, double d2, double d3, double& o1, double& o2, double& o3,
                                          double& o4, double& o5, double& o6, double& o7, double& o8, double& o9) {
  return ccByRad(RV_JCL_UUF2, d1, d2, d3, o1, o2, o3, o4, o5, o6, o7, o8, o9);
}

// Unlike the services that hand values over slot by slot, this one reorders the scalars. The four
// points are by-value parameters and double as the routine's writable inputs.
int RvGeFillet::math_service_TT_sp_sp_ratio(AcGePoint2d q1, AcGePoint2d q2, AcGePoint2d q3, AcGePoint2d q4, double d1,
                                            double& o1, double& o2, double& o3, double& o4, double& o5, double& o6,
                                            AcArray<AcGePoint2d>* firstPair, AcArray<AcGePoint2d>* secondPair) {
  double pt[8] = {};
  ServiceOutputs<6> o;  // in the routine's order: o2, o4, o1, o3, o6, o5
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] {
    return RV_JCL_FB2(&q1.x, &q1.y, &q2.x, &q2.y, &q3.x, &q3.y, &q4.x, &q4.y, &d1, &o.v[0], &o.v[1], &o.v[2], &o.v[3],
                      &o.v[4], &o.v[5], &pt[0], &pt[1], &pt[2], &pt[3], &pt[4], &pt[5], &pt[6], &pt[7]);
  });
  if (result != 0) return result;
  setPair(firstPair, pt[0], pt[1], pt[2], pt[3]);
  setPair(secondPair, pt[4], pt[5], pt[6], pt[7]);
  // The argument order is the permutation and must not be tidied into o1 to o6. If the routine
  // yields 10, 20, 30, 40, 50, 60, the caller gets o1 = 30, o2 = 10, o3 = 40, o4 = 20, o5 = 60 and
  // o6 = 50.
  o.copyTo(o2, o4, o1, o3, o6, o5);
  return result;
}

// FA1 and FA2 share the layout (d1, d2, length, shift); the routine starts from the caller's output value.
int RvGeFillet::math_get_CC_clotoid_length_by_shift(double d1, double d2, double d3, double& o1) {
  // The unknown sits in the third slot and the given shift d3 goes to the fourth, so the order of
  // the last two arguments differs from this member's parameter order.
  double length = o1;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] { return RV_JCL_FA2(&d1, &d2, &length, &d3); });
  if (result == 0) o1 = length;
  return result;
}

// Inverse question to the length-by-shift member: d3 is now the length in the third slot and the
// shift in the fourth is solved for. The caller's o1 must hold a value beforehand.
int RvGeFillet::math_get_CC_clotoid_shift_by_length(double d1, double d2, double d3, double& o1) {
  double shift = o1;
  int result = rvmtGuardCode(RV_MT_SITE, kServiceAbortCode, [&] { return RV_JCL_FA1(&d1, &d2, &d3, &shift); });
  if (result == 0) o1 = shift;
  return result;
}

int RvGeFillet::math_fillet_CC_clotoid_start_point_shift(AcGePoint2d p, double d1, AcGePoint2d q, int flag, double d2,
                                                         double d3, AcGePoint2d& point, RvGeSpiral& clothoid) {
  return clothoidStartPointShift(RV_JCL_A2F, p, d1, q, flag, d2, d3, point, clothoid);
}

// Same steps as the member without "fix", run with the RV_JCS_ routine instead of the RV_JCL_ one.
int RvGeFillet::math_fillet_fix_CC_clotoid_start_point_shift(AcGePoint2d p, double d1, AcGePoint2d q, int flag,
                                                             double d2, double d3, AcGePoint2d& point,
                                                             RvGeSpiral& clothoid) {
  return clothoidStartPointShift(RV_JCS_A2F, p, d1, q, flag, d2, d3, point, clothoid);
}
