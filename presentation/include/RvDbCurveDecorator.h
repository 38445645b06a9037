#pragma once
// RvDbCurveDecorator: an adapter built on the stack around an existing curve of a drawing (host line,
// arc, circle, polylines, spline, or a kernel curve) so that listing, labelling and tabulating code
// asks every curve the same questions: stations along its plan projection, plan and 3D lengths,
// vertex, regular and sample distances, ends and their directions, parameter conversions.
// Lines and arcs, host or kernel, get a parameter from 0 at the start to 1 at the end and are measured
// in plan; every other curve keeps its own parameterisation and is forwarded to. The decorator never
// opens, closes or changes the wrapped curve, and is never added to a drawing.
#include <memory>

#include "acarray.h"
#include "dbcurve.h"
#include "gepnt2d.h"
#include "gepnt3d.h"

class RvDbCurveDecorator : public AcDbCurve {
public:
  ACRX_DECLARE_MEMBERS(RvDbCurveDecorator);
  static constexpr double kNoValue = -1e20;

  explicit RvDbCurveDecorator(AcDbCurve* curve = nullptr);
  RvDbCurveDecorator(const RvDbCurveDecorator& other);
  RvDbCurveDecorator& operator=(AcDbCurve* curve);
  ~RvDbCurveDecorator() override;

  AcDbCurve* curve3d() const { return mCurve; }
  AcDbCurve* curve2d() const { return mPlan.get(); }

  // Plan stations, measured along the plan projection from its start.
  double station(const AcGePoint2d& point) const;
  AcGePoint2d pointLocation(double station) const;
  double startStation() const { return 0.0; }
  double endStation() const { return length2d(); }
  double length2d() const;
  double param3dAtStation(double station) const;
  // Appends start, start + step, ... below the plan length, then the plan length; false without a
  // plan projection or for a step that is not positive.
  bool getPointDistArray(double step, AcArray<double>& distances, double start) const;

  double length3d() const;
  double area() const;
  // Appends the distance of every vertex along the curve (lines and arcs: 0 and the plan length).
  bool getVertexDistArray(AcArray<double>& distances) const;
  bool getSamplePointsDist(double fromParam, double toParam, double approximation, AcArray<double>& distances) const;
  AcGePoint3d startPosition() const;
  AcGePoint3d endPosition() const;
  // Direction angles of the XY part of the first derivative, counter-clockwise from X, 0 to 2 pi.
  double startDirection() const;
  double endDirection() const;
  // The wrapped curve's own parameter for a decorator parameter.
  double curveParam(double param) const;

  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol& tol = AcGeContext::gTol) const override;

  // The number of segments of a polyline-like curve: 1 for lines and arcs; for host lightweight and
  // simple 3D polylines and kernel 3D polylines the vertex count, less 1 when open; -1 for other curves.
  static int segmentCountOf(const AcDbCurve* curve);
  static bool isLineKind(const AcDbCurve* curve);
  static bool isArcKind(const AcDbCurve* curve);

private:
  enum class Kind { kNone, kLine, kArc, kOther };
  Kind kind() const;
  void bind(AcDbCurve* curve);
  double directionAt(bool atEnd) const;
  // The point of the wrapped curve straight above or below a plan point; false when there is none.
  bool pointAbove(const AcGePoint2d& plan, AcGePoint3d& found) const;

  AcDbCurve* mCurve = nullptr;
  std::unique_ptr<AcDbCurve> mPlan;
  // For a kernel line or arc, the host curve of the same geometry: it answers the projection and the
  // search along a direction where the kernel curve's own protocol does not.
  std::unique_ptr<AcDbCurve> mShape;
};
