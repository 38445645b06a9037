#pragma once
// RvGeImpSegment3d: one segment of an offset curve (RvGeOffsetCurve3d): the offset line or arc with the
// interval it was built with, and a working copy whose interval its junctions with the neighbouring
// segments trim or lengthen. A segment holds both curves or none (an empty segment: an unsupported curve,
// or an offset that collapsed or turned over). Lines keep the parameters of their source line (0 at the
// start, 1 at the end); arcs the centre, normal, reference vector and angles of their source arc.
#include <memory>

#include "gecurv3d.h"
#include "gepnt3d.h"

class AcGeInterval;

class RvGeImpSegment3d {
public:
  enum Kind : int { kEmpty = 0, kLine = 1, kArc = 2 };

  RvGeImpSegment3d() = default;
  // A copy of a line segment or circular arc; any other curve makes an empty segment.
  explicit RvGeImpSegment3d(const AcGeCurve3d& curve);
  // The same, the working curve then restricted to the interval.
  RvGeImpSegment3d(const AcGeCurve3d& curve, const AcGeInterval& interval);
  RvGeImpSegment3d(const RvGeImpSegment3d& other);
  RvGeImpSegment3d& operator=(const RvGeImpSegment3d& other);
  virtual ~RvGeImpSegment3d();

  int kind() const;
  bool holds() const { return kind() != kEmpty; }
  void clear();
  // The working curve (null when empty).
  const AcGeCurve3d* working() const { return mWorking.get(); }
  // The working curve's start point; the origin when empty.
  AcGePoint3d startPoint() const;
  // Copies the working curve into the caller's curve of the same kind: 1, or 0 when empty or of another
  // kind.
  int curve(AcGeCurve3d& out) const;

  // Moves the lower (upper) end of the working interval to the parameter of the point, which must lie on
  // the supporting line or the full circle (host tolerance): 1 done, 0 not. An arc takes the angle of the
  // point nearest the end it moves, so that a small lengthening before the start angle gives a small
  // negative angle.
  int trimStart(const AcGePoint3d& point);
  int trimEnd(const AcGePoint3d& point);
  // A new curve of the segment's kind over the range (lower, upper) of source parameters, cut to the
  // working interval: ends at the source curve's own ends move to the working ends (so that a piece
  // touching a vertex reaches the junction found there). Null when the ranges do not overlap or the
  // segment is empty.
  AcGeCurve3d* subCurve(double lower, double upper) const;
  // The working curve's point at the parameter, when its interval holds it.
  bool pointAt(double param, AcGePoint3d& point) const;

private:
  // The parameter of a point on the supporting line or full circle, nearest `near` for an arc.
  bool parameterOf(const AcGePoint3d& point, double near, double& param) const;

  std::unique_ptr<AcGeCurve3d> mWorking;
  std::unique_ptr<AcGeCurve3d> mFull;
};
