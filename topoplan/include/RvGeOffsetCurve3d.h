#pragma once
// RvGeOffsetCurve3d: the parallel of a planar chain of lines and circular arcs at a signed distance, and
// the mapping of pieces and points of the chain onto it. The chain lies in the plane z = 0 of the
// caller's plane coordinates; a positive distance offsets to the left of the direction of travel (the
// side AcGeVector3d::perpVector turns a direction to). Corners of the parallel are mitred: consecutive
// offset segments are trimmed or lengthened to the point where they meet, a closed chain at its first
// vertex too; segments that turn over and arcs that collapse are left out. A piece of the chain that
// touches a vertex maps onto a piece that reaches that vertex's junction point, so that pieces cut at a
// vertex meet at the mitre. Rule drawing keeps one object per chain and changes only the distance.
#include <memory>
#include <vector>

#include "gecomp3d.h"
#include "gelnsg3d.h"

class RvGeImpSegment3d;

class RvGeOffsetCurve3d {
public:
  // Copies the chain; the side is +1 for a distance >= 0, else -1, and the distance its magnitude.
  RvGeOffsetCurve3d(const AcGeCompositeCurve3d& curve, const double& distance);
  RvGeOffsetCurve3d(const RvGeOffsetCurve3d& other);
  RvGeOffsetCurve3d& operator=(const RvGeOffsetCurve3d& other);
  virtual ~RvGeOffsetCurve3d();

  // Replaces the chain by a copy and evaluates again.
  RvGeOffsetCurve3d& SetCurve(const AcGeCompositeCurve3d& curve);
  // Evaluates again only when the signed distance changes.
  RvGeOffsetCurve3d& SetOffsetDistance(const double& distance);
  // Nothing assembles a whole offset composite: null.
  const AcGeCompositeCurve3d* GetOffsetCurve() const;
  // Maps a piece lying on one curve of the chain onto the parallel: 1 with a new curve the caller owns,
  // 0 (nothing made) when the parallel has nothing there.
  int shift_translate(const AcGeCurve3d& piece, AcGeCurve3d*& moved) const;
  // Maps a point of the chain onto the parallel: 1, or 0 when the parallel has nothing there.
  int shift_translate(const AcGePoint3d& point, AcGePoint3d& moved) const;
  void Dump() {}

  int side() const { return mSide; }
  double distance() const { return mDistance; }

private:
  void evaluate();
  // The vertex rays: one per vertex, from the chain's vertex to its offset (the mitre point at inner
  // vertices; a closed chain's first and last vertex share the mitre ray there).
  void buildRays(const std::vector<const AcGeCurve3d*>& curves, bool closed);
  void joinSegments(bool closed);
  // The junction point of two consecutive offset curves: 1 found, 0 not.
  int fillet(const AcGeCurve3d& first, const AcGeCurve3d& second, AcGePoint3d& junction) const;

  int mSide = 1;
  double mDistance = 0.0;
  std::unique_ptr<AcGeCompositeCurve3d> mSource;
  std::vector<std::unique_ptr<RvGeImpSegment3d>> mSegments;
  std::vector<AcGeLineSeg3d> mRays;
  std::unique_ptr<AcGeCompositeCurve3d> mOffsetCurve;
};
