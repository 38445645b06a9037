#pragma once
// The plane geometry both streets build their offset lines and axes from: normals of the axis segments,
// offset points, the corner arcs (fillets between two lines, an arc of radius 0 being the corner point
// itself), the axis corner at a vertex, and the linetypes a street draws with, found in its drawing.
#include <climits>
#include <cstdlib>
#include <vector>

#include "RvCvStreetCore.h"
#include "RvRsStreetVertex.h"
#include "acarray.h"
#include "acdb.h"
#include "dbid.h"
#include "gearc2d.h"
#include "gearc3d.h"
#include "geline2d.h"
#include "gelnsg2d.h"
#include "gelnsg3d.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevec2d.h"

class AcDbDatabase;
class AcDbObject;

namespace rvcvgeom {

// An arc whose start and end are closer than this is no arc (a sharp or degenerate corner).
inline constexpr double kNoArcLength = 1e-10;
// Plan directions that make a smaller angle (or one closer to pi) count as parallel.
inline constexpr double kParallelAngle = 1e-7;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kPi = 3.141592653589793;

// A corner arc by its three sample points: start, middle and end in the direction of travel. A
// degenerate arc has all three at the corner point.
struct ArcPoints {
  AcGePoint3d start, middle, end;
  static ArcPoints at(const AcGePoint3d& point) { return {point, point, point}; }
  bool isArc() const { return start.distanceTo(end) >= kNoArcLength; }
};

// The offset line an offset index names: its magnitude.
inline int offsetLineOf(int offsetIndex) { return offsetIndex == INT_MIN ? INT_MAX : std::abs(offsetIndex); }
// What a step that meets no join hands back: no vertex and no side on another street.
inline void stepWithoutJoin(int& vertexIndex, int& side) {
  vertexIndex = -1;
  side = 0;
}

inline AcGePoint2d plan(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }
inline AcGePoint3d onPlan(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

// The plan direction from `from` to `to` turned by +90 degrees about Z, of unit length (zero for
// coincident points).
AcGeVector3d leftNormal(const AcGePoint3d& from, const AcGePoint3d& to);
// The plan angle between two directions, 0 .. pi; pi / 2 when either has no length.
double planAngle(const AcGeVector3d& a, const AcGeVector3d& b);

// The arc of radius r tangent to the lines p1-corner and corner-p3 (the host fillet), from its tangent
// point on the first line to that on the second; a radius of 0 gives the degenerate arc at the corner.
// False when no fillet fits. The points are plan points (z = 0).
bool cornerFillet(const AcGePoint2d& p1, const AcGePoint2d& corner, const AcGePoint2d& p3, double r, ArcPoints& arc);

// Arcs set from sample points; a degenerate arc has radius 0 at the point, so its start equals its end.
void setArc(AcGeCircArc2d& arc, const ArcPoints& points);
void setArc(AcGeCircArc3d& arc, const ArcPoints& points);
// The three sample points of an arc (start, the point halfway along it, end).
ArcPoints arcPoints(const AcGeCircArc2d& arc);
ArcPoints arcPoints(const AcGeCircArc3d& arc);

// The piece of the axis that vertex i adds, from the running point before it.
struct AxisPiece {
  AcGePoint3d from;     // the running end of the axis before the vertex
  bool corner = false;  // a corner arc: `arc` holds it (degenerate at the vertex when the axis runs
                        // straight on or back there, or the radius is 0); else the piece ends at the vertex
  ArcPoints arc;
};
// How the axis radius of a corner is found: the vertex radius plus the width of the street's edge on
// the inner side of the turn (plan street), or always on the left (3D street).
enum class AxisRadius { kInnerSide, kLeft };
// The axis piece of vertex i (0 < i < vertices.length()) after `from`; n offset indices. With
// `elevations` the arc's start takes the elevation of the line from-v_i there, its end that of the line
// v_i-v_(i+1), its middle their mean. False when the corner's fillet does not fit.
bool axisPiece(const AcArray<RvRsStreetVertex*>& vertices, int i, const AcGePoint3d& from, int n, AxisRadius rule,
               bool elevations, AxisPiece& piece);

// One stroke of the axis as a street draws it: a straight piece, a corner arc or (construction display)
// a tangent line from an arc's end to its vertex.
struct AxisStroke {
  enum Role { kStraight, kArc, kTangent };
  Role role = kStraight;
  int vertex = 0;
  // A straight piece that ends at its vertex (not at a corner arc): in the normal display it takes the
  // vertex's linetype scale, the pieces at corner arcs 1.0.
  bool plain = false;
  AcGePoint3d start, middle, end;
};

// The strokes of the axis that vertex i (1 .. lim - 1, lim the number of own vertices) adds after the
// running end `end` of the axis, which moves on. The first vertex's piece starts at the start
// continuation point when the street has one, and is left out when the first vertex is an extra one;
// the last own vertex's plain piece ends at the end continuation point when the street has one. The
// construction display adds the tangent lines of each corner arc. False when the corner's fillet does
// not fit (the strokes of the vertex are then not added).
template <class EndPoint>
bool axisStrokes(const RvCvStreetCore<EndPoint>& c, int i, int lim, int n, AxisRadius rule, bool elevations,
                 bool construction, AcGePoint3d& end, std::vector<AxisStroke>& strokes) {
  AxisPiece piece;
  if (!axisPiece(c.vertices, i, end, n, rule, elevations, piece)) return false;
  const AcGePoint3d v = c.vertices[i]->getVertex();
  const bool hidden = c.startContinued && i == 1;
  const bool fromStart = i == 1 && !c.startContinuationStreetId.isNull();
  const AcGePoint3d from = fromStart ? c.startContinuationPoint : end;
  if (piece.corner) {
    if (!hidden) strokes.push_back({AxisStroke::kStraight, i, false, from, from, piece.arc.start});
    if (piece.arc.isArc()) {
      strokes.push_back({AxisStroke::kArc, i, false, piece.arc.start, piece.arc.middle, piece.arc.end});
      if (construction) {
        strokes.push_back({AxisStroke::kTangent, i, false, piece.arc.start, piece.arc.start, v});
        strokes.push_back({AxisStroke::kTangent, i, false, v, v, piece.arc.end});
      }
    }
    end = piece.arc.end;
    return true;
  }
  AcGePoint3d start = fromStart ? c.startContinuationPoint : end, stop = v;
  if (i == lim - 1 && !c.endContinuationStreetId.isNull()) {
    // In the construction display a piece that ends at the end continuation starts at the axis.
    start = fromStart && !construction ? c.startContinuationPoint : end;
    stop = c.endContinuationPoint;
  }
  if (!hidden) strokes.push_back({AxisStroke::kStraight, i, true, start, start, stop});
  end = v;
  return true;
}

inline AcGeLineSeg2d planPiece(const AcGeLineSeg2d& piece) { return piece; }
inline AcGeLineSeg2d planPiece(const AcGeLineSeg3d& piece) {
  return AcGeLineSeg2d(plan(piece.startPoint()), plan(piece.endPoint()));
}

// The walk of both streets' closestOffsetTo after its checks: over vertices 1 .. count - 1, `step(i,
// piece)` gives the offset piece at vertex i (false when the step fails); a piece qualifies when the line
// of `line` crosses its plan line on it, or at the street's first or last piece when `point` is that
// end vertex, or (with `secondAfterExtra`, a street whose first vertex is an extra one) at the second
// piece when `point` is vertex 1. The one nearest the hint above `lower` is taken; 0 when a step fails.
template <class EndPoint, class Piece, class Step>
int crossedOffsetPiece(const RvCvStreetCore<EndPoint>& c, const AcGePoint2d& point, const AcGeLineSeg2d& line, int hint,
                       int lower, int count, bool secondAfterExtra, int& vertex, Piece& segment, Step&& step) {
  const AcArray<RvRsStreetVertex*>& v = c.vertices;
  const int n = v.length();
  const AcGeLine2d crossing(line.startPoint(), line.endPoint());
  const int lastPiece = n - 2 + (c.endContinued ? 0 : 1);
  int best = 2 * n;
  for (int i = 1; i < count && i < n; ++i) {
    Piece piece;
    if (!step(i, piece)) return 0;
    const AcGeLineSeg2d flat = planPiece(piece);
    AcGePoint2d x;
    if (flat.startPoint().isEqualTo(flat.endPoint()) ||
        !AcGeLine2d(flat.startPoint(), flat.endPoint()).intersectWith(crossing, x))
      continue;
    const bool qualifies = flat.isOn(x) || (i == 1 && point.isEqualTo(plan(v[0]->getVertex()))) ||
                           (i == lastPiece && point.isEqualTo(plan(v[i]->getVertex()))) ||
                           (secondAfterExtra && i == 2 && point.isEqualTo(plan(v[1]->getVertex())));
    if (qualifies && std::abs(i - hint) < std::abs(best - hint) && i > lower) {
      best = vertex = i;
      segment = piece;
    }
    if (i - hint >= std::abs(hint - best)) break;
  }
  return 1;
}

// The elevation of the 3D line through a and b above the plan point (see RvDbStreet3D::localGetElevation).
double elevationOn(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& point);

// The line weight a street draws offset k of the vertex with: its stored weight, 0 when the vertex has
// none for k or holds a number that is no line weight (a damaged record).
AcDb::LineWeight drawingLineWeight(const RvRsStreetVertex& vertex, int k);
// The linetype scale of offset k of the vertex: its stored scale, 1.0 when the vertex has none for k or
// its scale is no positive number (a vertex of an older record holds 0 for every line).
double drawingLinetypeScale(const RvRsStreetVertex& vertex, int k);

// The drawing a street draws into: its own, the working drawing for a street of none.
AcDbDatabase* streetDatabase(const AcDbObject& street);
// The linetype of that name in the drawing; null when it has none.
AcDbObjectId drawingLinetype(AcDbDatabase* db, const ACHAR* name);
// "CENTER" of the drawing, loaded from the host's linetype file when the drawing lacks it; null when it
// cannot be had.
AcDbObjectId centerLinetype(AcDbDatabase* db);

}  // namespace rvcvgeom
