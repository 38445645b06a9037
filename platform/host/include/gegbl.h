#pragma once
// Global geometry settings and enumerations: the process-wide tolerance and the entity kinds.
#include "adesk.h"
#include "getol.h"

namespace AcGe {
// Kinds of geometric entity, answered by type() and tested by isKindOf().
enum EntityId {
  kEntity2d,
  kEntity3d,
  kPointEnt2d,
  kPointEnt3d,
  kPosition2d,
  kPosition3d,
  kPointOnCurve2d,
  kPointOnCurve3d,
  kBoundedPlane,
  kCircArc2d,
  kCircArc3d,
  kConic2d,
  kConic3d,
  kCurve2d,
  kCurve3d,
  kEllipArc2d,
  kEllipArc3d,
  kLine2d,
  kLine3d,
  kLinearEnt2d,
  kLinearEnt3d,
  kLineSeg2d,
  kLineSeg3d,
  kPlanarEnt,
  kPlane,
  kRay2d,
  kRay3d,
  kSurface,
  kSplineEnt2d,
  kSplineEnt3d,
  kPolyline2d,
  kPolyline3d,
  kCompositeCrv2d,
  kCompositeCrv3d,
  kOffsetCurve2d,
  kOffsetCurve3d,
  kObject,
  kClipBoundary2d,
  kNurbCurve2d,
  kNurbCurve3d
};

enum ErrorCondition {
  kOk,
  k0This,
  k0Arg1,
  k0Arg2,
  kPerpendicularArg1Arg2,
  kEqualArg1Arg2,
  kEqualArg1Arg3,
  kEqualArg2Arg3,
  kLinearlyDependentArg1Arg2Arg3,
  kArg1TooBig,
  kArg1OnThis,
  kArg1InsideThis,
  kNonCoplanarGeometry,
  kDegenerateGeometry,
  kSingularPoint
};

// How the pieces of an offset are joined where their ends no longer meet.
// Results of clipping against a boundary.
enum ClipError { eOk = 0, eInvalidClipBoundary = 1, eNotInitialized = 2 };
// How a clipped polyline lay against the boundary: all inside, crossing, or all outside winding zero,
// an odd or an even non-zero number of times about it.
enum ClipCondition {
  kInvalid = 0,
  kAllSegmentsInside = 1,
  kSegmentsIntersect = 2,
  kAllSegmentsOutsideZeroWinds = 3,
  kAllSegmentsOutsideOddWinds = 4,
  kAllSegmentsOutsideEvenWinds = 5,
};

enum OffsetCrvExtType { kFillet, kChamfer, kExtend };

// Where a point lies with respect to a closed region.
enum PointContainment { kInside, kOutside, kOnBoundary };

// Whether a point-side query is on the left, on, or right of a curve.
enum AcGeXConfig { kNotDefined = 1 << 0, kUnknown = 1 << 1 };

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double k2Pi = 2.0 * kPi;
}  // namespace AcGe

// The process-wide tolerance that every comparison uses by default. It is global because the host makes it
// so: a module may set it at load (for example a finer equal-point tolerance) and all later comparisons follow.
struct AcGeContext {
  static AcGeTol gTol;
};
