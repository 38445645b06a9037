#pragma once
// A curve as a chain of line and circular-arc pieces, each with its own parameter range, in world
// coordinates. The host's curves answer the curve protocol through it.
#include <vector>

#include "dbmain.h"

class RvDbCurvePath {
public:
  struct Piece {
    bool arc = false;
    double t0 = 0, t1 = 0;      // parameter range
    AcGePoint3d p0, p1;         // line ends
    AcGePoint3d center;         // arc: point = center + r (cos a X + sin a Y), a = a0 + sweep u
    AcGeVector3d xAxis, yAxis;  // unit, perpendicular; normal = X x Y
    double radius = 0, a0 = 0, sweep = 0;

    AcGePoint3d pointAt(double u) const;
    AcGeVector3d derivAt(double u) const;   // d point / d u
    AcGeVector3d deriv2At(double u) const;  // d2 point / d u2
    double length() const;
    // The u in [0, 1] of the nearest point (u outside when extended).
    double closestU(const AcGePoint3d& p, bool extend) const;
  };

  std::vector<Piece> pieces;
  bool closed = false;

  void addLine(const AcGePoint3d& a, const AcGePoint3d& b, double t0, double t1);
  // An arc from angle a0 turning sweep (signed, about X x Y).
  void addArc(const AcGePoint3d& center, double radius, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis, double a0,
              double sweep, double t0, double t1);
  // A polyline piece from a to b with a bulge, in the plane of the unit normal.
  void addBulge(const AcGePoint3d& a, const AcGePoint3d& b, double bulge, const AcGeVector3d& normal, double t0,
                double t1);

  bool empty() const { return pieces.empty(); }
  double startParam() const { return pieces.front().t0; }
  double endParam() const { return pieces.back().t1; }
  // The piece holding a parameter (the last one for the end), and the local u; false outside.
  bool locate(double t, size_t& index, double& u) const;
  Acad::ErrorStatus pointAt(double t, AcGePoint3d& p) const;
  Acad::ErrorStatus derivAt(double t, AcGeVector3d& d) const;
  Acad::ErrorStatus deriv2At(double t, AcGeVector3d& d) const;
  Acad::ErrorStatus distAt(double t, double& dist) const;
  Acad::ErrorStatus paramAtDist(double dist, double& t) const;
  double length() const;
  // Parameter of the nearest point; with extend the first and last pieces go on past the ends
  // (single-piece curves only).
  double closestParam(const AcGePoint3d& p, bool extend, AcGePoint3d& nearest) const;
  void extents(AcDbExtents& ext) const;
};

// Crossings of two paths seen from above (x and y; z is ignored when comparing): the points on `a`
// where it meets `b`. extendA / extendB let a single-piece path go on (a line without ends, an arc
// as its full circle). With `sameZ` only crossings where both paths are at the same point in space
// count. Points closer than the tolerance count once.
std::vector<AcGePoint3d> rvdbIntersect(const RvDbCurvePath& a, bool extendA, const RvDbCurvePath& b, bool extendB,
                                       bool sameZ);

// The points of a path that lie above or below the plan point (x, y): where a vertical line through it
// meets the path. A piece that runs vertically there has no single such point and gives none.
std::vector<AcGePoint3d> rvdbPointsAbove(const RvDbCurvePath& a, bool extendA, double x, double y);

// The snap points of a path for the end, middle, centre, nearest and perpendicular modes (nothing for
// the others), appended to snaps.
void rvdbPathOsnaps(const RvDbCurvePath& path, AcDb::OsnapMode mode, const AcGePoint3d& pickPoint,
                    const AcGePoint3d& lastPoint, AcGePoint3dArray& snaps);
// The snap points of a polyline's path limited to the piece a selection marker names: marker k (1 to
// the number of pieces) names piece k - 1, as the host numbers the segments of its polylines; any other
// marker gives the whole path's.
void rvdbMarkedOsnaps(const RvDbCurvePath& path, Adesk::GsMarker marker, AcDb::OsnapMode mode,
                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint, AcGePoint3dArray& snaps);

class AcGiWorldDraw;
// Draws the pieces: runs of lines as polylines (given `lineNormal`, the direction a thickness extrudes
// them), arcs as circular arcs.
void rvdbDrawPath(AcGiWorldDraw* mode, const RvDbCurvePath& path, const AcGeVector3d* lineNormal = nullptr);

// An entity's thickness in the traits while it draws (the host extrudes what follows along its normal),
// the caller's thickness again afterwards. A thickness of 0 changes nothing, so that an entity drawn
// inside another's drawing keeps that drawing's thickness.
class RvDbThicknessScope {
public:
  RvDbThicknessScope(AcGiWorldDraw* mode, double thickness);
  ~RvDbThicknessScope();
  RvDbThicknessScope(const RvDbThicknessScope&) = delete;
  RvDbThicknessScope& operator=(const RvDbThicknessScope&) = delete;

private:
  AcGiWorldDraw* mMode = nullptr;
  double mPrevious = 0.0;
};

// Tolerance for "the point is on the curve": the global equal-point tolerance, widened with the
// size of the coordinates so that round-off of large survey coordinates is accepted.
double rvdbOnCurveTol(const AcGePoint3d& p);
