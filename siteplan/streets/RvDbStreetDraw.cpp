// How both streets draw themselves: the offset lines piece by piece through the step, vertex by vertex,
// each line carrying its own running point; the axis with its corner arcs, in the colour and line of
// offset 0 or in the construction colours with the tangent lines of each corner; and the drawing
// primitives that the step shares.
#include <cmath>
#include <type_traits>
#include <vector>

#include "RvCvStreetChain.h"
#include "RvCvStreetGeometry.h"
#include "RvDbStreet.h"
#include "RvDbStreet3D.h"
#include "acgi.h"
#include "dbpl.h"

using namespace rvcvgeom;

namespace {

// Construction display colours: straight axis pieces, corner arcs, and their tangent lines.
constexpr Adesk::UInt16 kStreetAxisLineColour = 5;
constexpr Adesk::UInt16 kStreetAxisArcColour = 11;
constexpr Adesk::UInt16 kStreetAxisTangentColour = 8;

constexpr const ACHAR* kStreetContinuous = u"Continuous";
constexpr const ACHAR* kStreetCenter = u"CENTER";

Adesk::UInt16 streetConstructionColour(rvcvgeom::AxisStroke::Role role) {
  switch (role) {
    case AxisStroke::kArc: return kStreetAxisArcColour;
    case AxisStroke::kTangent: return kStreetAxisTangentColour;
    default: return kStreetAxisLineColour;
  }
}

// The running point of each offset line (1 .. n - 1) on each side, from one vertex to the next.
struct StreetOffsetPoints {
  explicit StreetOffsetPoints(int n) : left(n > 1 ? n - 1 : 0), right(n > 1 ? n - 1 : 0) {}
  std::vector<AcGePoint3d> left, right;
};

// Steps every offset line at vertex i with the world draw; false at the first step that fails. `mark`
// sets the selection marker of the line (k, side) before its step.
template <class Street, class Mark>
bool drawStreetOffsets(const Street& street, AcGiWorldDraw* worldDraw, int i, int n, StreetOffsetPoints& points,
                       Mark&& mark) {
  // The plan street's step succeeds with any value but 0, the 3D street's with 1.
  const auto succeeded = [](int result) { return std::is_same_v<Street, RvDbStreet3D> ? result == 1 : result != 0; };
  for (int k = 1; k < n; ++k) {
    for (int side : {1, -1}) {
      mark(k, side);
      AcGePoint3d& point = side > 0 ? points.left[k - 1] : points.right[k - 1];
      if (!succeeded(street.calcStreet(i, point, k, side, worldDraw, nullptr, nullptr))) return false;
    }
  }
  return true;
}

// The line settings of one piece of the plan street: the line weight, the linetype (null: "Continuous" of
// the drawing) and the linetype scale set on the traits, and the traits' own put back afterwards.
class StreetLineSettings {
public:
  StreetLineSettings(AcGiSubEntityTraits& traits, AcDbDatabase* db, AcDb::LineWeight lw, const AcDbObjectId& lineType,
                     double scale)
      : mTraits(traits), mType(traits.lineTypeId()), mWeight(traits.lineWeight()), mScale(traits.lineTypeScale()) {
    traits.setLineType(lineType.isNull() ? drawingLinetype(db, kStreetContinuous) : lineType);
    traits.setLineTypeScale(scale);
    traits.setLineWeight(lw);
  }
  ~StreetLineSettings() {
    mTraits.setLineType(mType);
    mTraits.setLineWeight(mWeight);
    mTraits.setLineTypeScale(mScale);
  }
  StreetLineSettings(const StreetLineSettings&) = delete;
  StreetLineSettings& operator=(const StreetLineSettings&) = delete;

private:
  AcGiSubEntityTraits& mTraits;
  const AcDbObjectId mType;
  const AcDb::LineWeight mWeight;
  const double mScale;
};

}  // namespace

// ---- the plan street ----

void RvDbStreet::localDrawLine(AcGePoint3d start, AcGePoint3d end, AcGiWorldDraw* worldDraw, AcDb::LineWeight lw,
                               AcDbObjectId lineType, double scale) const {
  const StreetLineSettings settings(worldDraw->subEntityTraits(), streetDatabase(*this), lw, lineType, scale);
  const AcGePoint3d points[2] = {start, end};
  worldDraw->geometry().polyline(2, points);
}

void RvDbStreet::localDrawArc(AcGePoint3d start, AcGePoint3d middle, AcGePoint3d end, AcGiWorldDraw* worldDraw,
                              AcDb::LineWeight lw, AcDbObjectId lineType, double scale) const {
  const StreetLineSettings settings(worldDraw->subEntityTraits(), streetDatabase(*this), lw, lineType, scale);
  worldDraw->geometry().circularArc(start, middle, end, kAcGiArcSimple);
}

void RvDbStreet::localDrawPline(const AcDbPolyline* polyline, AcGiWorldDraw* worldDraw, AcDb::LineWeight lw,
                                AcDbObjectId lineType, double scale) const {
  if (polyline == nullptr) return;
  const unsigned int count = polyline->numVerts();
  for (unsigned int i = 1; i < count; ++i) {
    AcGePoint3d from, to;
    double bulge = 0.0;
    polyline->getPointAt(i - 1, from);
    polyline->getPointAt(i, to);
    polyline->getBulgeAt(i - 1, bulge);
    if (bulge == 0.0) {
      localDrawLine(from, to, worldDraw, lw, lineType, scale);
      continue;
    }
    const AcGeVector3d chord = to - from;
    const double length = chord.length();
    if (length < kNoArcLength || !std::isfinite(bulge)) continue;
    // The arc's middle lies on the chord's perpendicular bisector, bulge x half the chord from it: to the
    // right of the chord for a counter-clockwise (positive) bulge.
    const AcGeVector3d right(chord.y / length, -chord.x / length, 0.0);
    const AcGePoint3d middle = from + chord * 0.5 + right * (bulge * 0.5 * length);
    localDrawArc(from, middle, to, worldDraw, lw, lineType, scale);
  }
}

Adesk::Boolean RvDbStreet::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  const AcArray<RvRsStreetVertex*>& vertices = mCore.vertices;
  if (vertices.isEmpty()) return Adesk::kFalse;
  if (vertices.length() == 1) return Adesk::kTrue;
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  const int n = getWidthNum();
  StreetOffsetPoints points(n);
  const auto mark = [&traits, n](int k, int side) { traits.setSelectionMarker(side > 0 ? k + 1 : n + k); };
  if (!drawStreetOffsets(*this, worldDraw, 0, n, points, mark)) return Adesk::kFalse;
  centerLinetype(streetDatabase(*this));

  const bool construction = mCore.showVertex;
  const int lim = numVerts();
  AcGePoint3d end = vertices[0]->getVertex();
  std::vector<AxisStroke> strokes;
  for (int i = 1; i < lim; ++i) {
    if (!drawStreetOffsets(*this, worldDraw, i, n, points, mark)) return Adesk::kFalse;
    traits.setSelectionMarker(1);
    strokes.clear();
    if (!axisStrokes(mCore, i, lim, n, AxisRadius::kInnerSide, false, construction, end, strokes)) return Adesk::kFalse;
    const RvRsStreetVertex& vertex = *vertices[i];
    for (const AxisStroke& stroke : strokes) {
      AcDb::LineWeight weight = AcDb::kLnWt000;
      AcDbObjectId lineType;
      double scale = 1.0;
      if (construction) {
        traits.setColor(streetConstructionColour(stroke.role));
      } else {
        traits.setTrueColor(RvCvPlanChain::colorAt(mCore, 0).entityColor());
        weight = drawingLineWeight(vertex, 0);
        lineType = vertex.getLineType(0);
        if (stroke.plain) scale = drawingLinetypeScale(vertex, 0);
      }
      if (stroke.role == AxisStroke::kArc)
        localDrawArc(stroke.start, stroke.middle, stroke.end, worldDraw, weight, lineType, scale);
      else localDrawLine(stroke.start, stroke.end, worldDraw, weight, lineType, scale);
    }
  }
  return Adesk::kTrue;
}

// ---- the 3D street ----

void RvDbStreet3D::localDrawLine(AcGePoint3d start, AcGePoint3d end, AcGiWorldDraw* worldDraw, double,
                                 const ACHAR* lineType) const {
  worldDraw->subEntityTraits().setLineType(drawingLinetype(streetDatabase(*this), lineType));
  const AcGePoint3d points[2] = {start, end};
  worldDraw->geometry().polyline(2, points);
}

void RvDbStreet3D::localDrawArc(AcGePoint3d start, AcGePoint3d middle, AcGePoint3d end, AcGiWorldDraw* worldDraw,
                                double, const ACHAR* lineType) const {
  worldDraw->subEntityTraits().setLineType(drawingLinetype(streetDatabase(*this), lineType));
  worldDraw->geometry().circularArc(start, middle, end, kAcGiArcSimple);
}

Adesk::Boolean RvDbStreet3D::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  const AcArray<RvRsStreetVertex*>& vertices = mCore.vertices;
  if (vertices.length() < 2) return Adesk::kFalse;
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  const int n = getWidthNum();
  StreetOffsetPoints points(n);
  const auto noMark = [](int, int) {};
  if (!drawStreetOffsets(*this, worldDraw, 0, n, points, noMark)) return Adesk::kFalse;
  centerLinetype(streetDatabase(*this));

  // A street of no drawing (being made) draws its axis only.
  const bool offsets = !objectId().isNull();
  const bool construction = mCore.showVertex;
  const int lim = numVerts();
  AcGePoint3d end = vertices[0]->getVertex();
  std::vector<AxisStroke> strokes;
  for (int i = 1; i < lim; ++i) {
    if (offsets && !drawStreetOffsets(*this, worldDraw, i, n, points, noMark)) return Adesk::kFalse;
    strokes.clear();
    if (!axisStrokes(mCore, i, lim, n, AxisRadius::kLeft, true, construction, end, strokes)) return Adesk::kFalse;
    for (const AxisStroke& stroke : strokes) {
      if (construction) traits.setColor(streetConstructionColour(stroke.role));
      else traits.setTrueColor(RvCv3DChain::colorAt(mCore, 0).entityColor());
      const ACHAR* lineType = construction ? kStreetContinuous : kStreetCenter;
      if (stroke.role == AxisStroke::kArc)
        localDrawArc(stroke.start, stroke.middle, stroke.end, worldDraw, 0.0, lineType);
      else localDrawLine(stroke.start, stroke.end, worldDraw, 0.0, lineType);
    }
  }
  return Adesk::kTrue;
}
