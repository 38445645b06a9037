#pragma once
// RvGeSpiral: the product's clothoid curve in the plane, a small value class copied freely.
//
// The curve is the clothoid from m_basePoint along m_startDirection whose radius runs from m_startRadius
// (signed: positive turns clockwise, negative counter-clockwise; a magnitude of 1e20 is straight) to
// m_endRadius (a magnitude) over m_baseLength, moved sideways by m_offset (positive to the right; 0 is the
// clothoid itself). All geometry is computed by the native library's clothoid routines under the
// native-call guard; the math_ members return the routine's code unchanged (negative = failure, -10
// after an abort), the curve interface answers -1e20 for a number and (-1e20, -1e20) for a point or
// vector it cannot compute. The curve's parameter t runs from 0 at the start to 1 at the end, the
// distance along the curve being t x length().
//
// The member set and the order of the virtual operations are fixed: every module of the product
// constructs spirals and calls them.
#include "acarray.h"
#include "afxstr.h"
#include "gearc2d.h"
#include "gelent2d.h"
#include "geline2d.h"
#include "gelnsg2d.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "getol.h"
#include "gevec2d.h"

class AcDbPolyline;

// The no-value number of the module and its failure point.
inline constexpr double kRvGeNoValue = -1e20;

class RvGeSpiral {
public:
  RvGeSpiral(const AcGePoint2d& basePoint = AcGePoint2d::kOrigin,
             const AcGeVector2d& startDirection = AcGeVector2d::kXAxis, double startRadius = 1e20,
             double endRadius = 1.0, double baseLength = 1.0, double offset = 0.0);
  RvGeSpiral(const RvGeSpiral& other);
  RvGeSpiral& operator=(const RvGeSpiral& other);
  // The spiral from straight at p1 along `direction` through p2; all fields 0 when there is none.
  RvGeSpiral(const AcGePoint2d& p1, const AcGeVector2d& direction, const AcGePoint2d& p2);
  // The spiral between two points with the radii there (magnitudes); v and k as for
  // math_getSpiralByStartEndPoint; all fields 0 when there is none.
  RvGeSpiral(const AcGePoint2d& startPoint, double startRadius, const AcGePoint2d& endPoint, double endRadius, double v,
             int k);
  virtual ~RvGeSpiral();

  // Native operations, in their fixed virtual order.
  virtual int math_getLength(double& length);
  virtual int math_reverseParam(int negateOffset);
  virtual int math_getPointTangentIntersect(AcGePoint2d& point);
  virtual int math_getPointAtDist(double distance, AcGePoint2d& point);
  virtual int math_getDistAtPoint(const AcGePoint2d& point, double& distance);
  virtual int math_getRadiusAtDist(double distance, double& radius);
  virtual int math_getRadiusCenterAtDist(double distance, double& radius, AcGePoint2d& centre);
  virtual int math_getDistAtRadius(double radius, double& distance);
  virtual int math_getTangentAtDist(double distance, AcGeVector2d& tangent);
  virtual int math_getClosestPoint(const AcGePoint2d& point, AcGePoint2d& closest);
  // Appends the feet of the normals from the point (at most 100); returns their number.
  virtual int math_getNormalPoint(const AcGePoint2d& point, AcArray<AcGePoint2d>& feet);
  // The intersection members empty the array first and return the routine's code.
  virtual int math_getPointIntersection(const RvGeSpiral& other, AcArray<AcGePoint2d>& points);
  virtual int math_getPointIntersection(const AcGeCircArc2d& arc, AcArray<AcGePoint2d>& points, int all);
  virtual int math_getPointIntersection(const AcGeLineSeg2d& segment, AcArray<AcGePoint2d>& points, int extend);
  // Appends (x, y, r) per polyline point, r the signed radius of the piece to the next point
  // (positive clockwise). Does not empty the array. Negative on failure, -10 for fewer than two points.
  virtual int math_getPolyline(double step, AcArray<AcGePoint3d>& points);
  // Appends the points whose tangent passes through the point (at most 1000); returns their number.
  virtual int math_getTangentPoints(const AcGePoint2d& point, AcArray<AcGePoint2d>& points);
  virtual int math_isValid();
  virtual int math_getSpiralByPoint(const AcGePoint2d& p1, const AcGeVector2d& direction, const AcGePoint2d& p2);
  // k non-zero: the spiral turns clockwise, 0: counter-clockwise; v: the largest turn of the tangent
  // accepted (radians, 0 or less: half a turn).
  virtual int math_getSpiralByStartEndPoint(const AcGePoint2d& startPoint, double startRadius,
                                            const AcGePoint2d& endPoint, double endRadius, double v, int k);
  virtual int math_fix_getSpiralByStartEndPoint(const AcGePoint2d& startPoint, double startRadius,
                                                const AcGePoint2d& endPoint, double endRadius, double v, int k);
  virtual int math_getMaxLength(double& a, double& b);
  virtual int math_getFullSpiral(RvGeSpiral& full);
  virtual int math_getSpiralByReconstructedLength(double length, RvGeSpiral& result);
  virtual int math_getSpiralByPointRadius(const AcGePoint2d& p1, double radius, const AcGePoint2d& p2,
                                          const AcGeVector2d& direction);
  virtual int math_fix_getSpiralByPointRadius(const AcGePoint2d& p1, double radius, const AcGePoint2d& p2,
                                              const AcGeVector2d& direction);

  // Fields.
  const AcGePoint2d& basePoint() const { return m_basePoint; }
  const AcGeVector2d& startDirection() const { return m_startDirection; }
  double startRadius() const { return m_startRadius; }
  double endRadius() const { return m_endRadius; }
  double baseLength() const { return m_baseLength; }
  double offset() const { return m_offset; }
  void setBasePoint(const AcGePoint2d& point) { m_basePoint = point; }
  void setStartDirection(const AcGeVector2d& direction) { m_startDirection = direction; }
  // The X axis turned by the angle (radians, counter-clockwise).
  void setStartDirection(const double& angle);
  void setStartRadius(double radius) { m_startRadius = radius; }
  void setEndRadius(double radius) { m_endRadius = radius; }
  void setBaseLength(double length) { m_baseLength = length; }
  void setOffset(double offset) { m_offset = offset; }

  // Curve interface.
  double length();
  double length(double fromParam, double toParam, double tol);
  double length(double t, double unused);
  double lengthAtAzimuth(double azimuth);
  double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol);
  double paramOf(double distance, const AcGeTol& tol = AcGeContext::gTol);
  double paramAtRadius(double radius);
  AcGePoint2d evalPoint(double t);
  AcGePoint2d startPoint();
  AcGePoint2d endPoint();
  double radiusAtParam(double t, int* code = nullptr);
  AcGeVector2d tangent(double t, const AcGeTol& tol = AcGeContext::gTol);
  AcGeVector2d tangent(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol);
  // The tangent line at the point: through the point along the unit tangent there; always true.
  bool tangent(const AcGePoint2d& point, AcGeLine2d& line, const AcGeTol& tol = AcGeContext::gTol);
  AcGePoint2d closestPointTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol);
  double distanceTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol);
  bool isOn(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol);
  bool getNormalPoints(const AcGePoint2d& point, AcArray<AcGePoint2d>& feet);
  bool intersectWith(const AcGeLinearEnt2d& line, AcArray<AcGePoint2d>& points, const AcGeTol& tol = AcGeContext::gTol);
  bool intersectWith(const AcGeCircArc2d& arc, AcArray<AcGePoint2d>& points, const AcGeTol& tol = AcGeContext::gTol);
  bool intersectWith(const RvGeSpiral& other, AcArray<AcGePoint2d>& points, const AcGeTol& tol = AcGeContext::gTol);
  bool isValid();
  // The same curve run the other way (offset negated); unchanged when the library refuses.
  RvGeSpiral& reverseParam();
  // Samples between the two parameters (either order) about approxEps apart along the curve (3 pieces
  // when approxEps <= 0), both bounds included; appends the points and their parameters.
  void getSamplePoints(double fromParam, double toParam, double approxEps, AcArray<AcGePoint2d>& points,
                       AcArray<double>& params);
  // The points at t = 0, 1/count, ..., 1; nothing for a count of 2 or less.
  void getSamplePoints(int count, AcArray<AcGePoint2d>& points);
  // A new lightweight polyline of about `segments` arc pieces along the curve (empty when the curve has
  // no polyline); the caller owns it.
  AcDbPolyline* getDbPolyline(int segments);
  // Bulge (never negative) of the arc of radius |radius| over the chord p1-p2: the shorter arc, the
  // longer one for a negative radius; 0 when the chord is longer than the diameter or of zero length.
  static double bulgeFromRadius(const AcGePoint2d& p1, const AcGePoint2d& p2, double radius);

protected:
  static CString rvDoubleToStr(double x, int decimals);
  static double rvTrimDouble(double x, int decimals);
  // x rounded to the given decimals, then to an integer with halves away from zero.
  static double rvRound(double x, int decimals);

  AcGePoint2d m_basePoint;
  AcGeVector2d m_startDirection;
  double m_startRadius;
  double m_endRadius;
  double m_baseLength;
  double m_offset;

private:
  void clear();
  int startEnd(bool designRange, const AcGePoint2d& startPoint, double startRadius, const AcGePoint2d& endPoint,
               double endRadius, double v, int k);
  int pointRadius(bool designRange, const AcGePoint2d& p1, double radius, const AcGePoint2d& p2,
                  const AcGeVector2d& direction);
  void copySeven(const double values[7], RvGeSpiral& target) const;
};
