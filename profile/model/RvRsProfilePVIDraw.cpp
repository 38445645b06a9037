// Drawing, snapping and intersecting one PVI's piece of the profile in a profile view. Everything is
// computed in station-elevation space and carried into the drawing by the view's transform; every drawn
// line is clipped to the view's frame.
#include <algorithm>
#include <cmath>
#include <memory>

#include "RvDbObjectStyle.h"
#include "RvDbProfile.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "RvDbProfileStyle.h"
#include "RvDbProfileView.h"
#include "RvPfProfileDrawing.h"
#include "RvRsProfilePVI.h"
#include "acgi.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "gegbl.h"
#include "geintrvl.h"
#include "rvgeGeometry.h"

namespace rvpfdraw {

// Picks the 2D or 3D display style by what is being drawn to. Null stands for a missing draw,
// style or component and for one hidden for this profile, so callers test a single pointer. No
// traits are touched here, which lets worldDraw ask what is visible before it computes any
// geometry.
RvRsDisplayStyle* visibleComponent(AcGiWorldDraw* worldDraw, const RvDbProfileStyle* style, int index,
                                   RvDbProfile* profile) {
  if (worldDraw == nullptr || style == nullptr) return nullptr;
  RvRsDisplayStyle* component =
      RvDbObjectStyle::isView2D(worldDraw) ? style->displayStyle2dAt(index) : style->displayStyle3dAt(index);
  return component != nullptr && component->visibleForDraw(profile) ? component : nullptr;
}

// Sets the component's traits on the draw as a side effect. They hold for whatever is drawn next,
// so a component's geometry has to follow its own call and come before the call for the next
// component.
RvRsDisplayStyle* applyComponent(AcGiWorldDraw* worldDraw, const RvDbProfileStyle* style, int index,
                                 RvDbProfile* profile) {
  RvRsDisplayStyle* component = visibleComponent(worldDraw, style, index, profile);
  if (component != nullptr) component->setSubEntityTraits(worldDraw->subEntityTraits(), profile);
  return component;
}

// The ends are copied because rvstClipLine moves them in place onto the frame. A line it rejects
// draws nothing.
void drawClippedLine(AcGiWorldDraw* worldDraw, const AcGeBoundBlock2d& frame, const AcGePoint3d& from,
                     const AcGePoint3d& to) {
  AcGePoint3d points[2] = {from, to};
  if (!rvstClipLine(frame, points[0], points[1])) return;
  worldDraw->geometry().polyline(2, points, nullptr, -1);
}

}  // namespace rvpfdraw

namespace rvpfpvidraw {

using rvpfdraw::applyComponent;
using rvpfdraw::drawClippedLine;

// A tangent in a view of another alignment is cut into at most this many pieces.
constexpr Adesk::UInt32 kMaxTangentPieces = 1u << 16;
// The direction arrow: one head, its length and half width in percent of the visible tangent.
constexpr int kArrowCount = 1;
// Percent, not a fraction: on a visible tangent 200 units long the head is 17 units long and its
// half width is 2.4.
constexpr double kArrowLengthPercent = 8.5;
constexpr double kArrowWidthPercent = 1.2;

// The x of a point is its station and the y its elevation.
AcGePoint3d toDrawing(const RvDbProfileView* view, const AcGePoint2d& point) {
  return view->transToAcad(point.x, point.y, false);
}

// Consecutive samples (station, elevation) drawn as clipped lines.
void drawSamples(AcGiWorldDraw* worldDraw, const RvDbProfileView* view, const AcGeBoundBlock2d& frame,
                 const AcGePoint2dArray& samples) {
  // Starting at 1 makes an empty or one-point array draw nothing; n samples give n - 1 lines. Each
  // line is clipped by itself, so a curve that leaves the frame and comes back is drawn as
  // separate runs.
  for (int i = 1; i < samples.length(); ++i)
    drawClippedLine(worldDraw, frame, toDrawing(view, samples[i - 1]), toDrawing(view, samples[i]));
}

// Curves are sampled by the step only when the style asks for it and the step is positive: a step that
// is not positive would give no samples or never end, so the count serves instead.
bool samplesByStep(const RvDbProfileStyle* style) {
  // Any fixing type other than kFixingByCount counts as fixing by step. The finite test turns away
  // infinity and values that are not numbers, for which the count is used as for a step of zero.
  const double step = style->curveSegmentStep();
  return style->curveFixingType() != RvDbProfileStyle::kFixingByCount && std::isfinite(step) && step > 0;
}

// The stored count is unsigned. Capping it at 1048576 keeps the cast to int from turning negative,
// as 3000000000 would, and bounds the size of the sample array. Smaller counts pass unchanged,
// zero included.
int sampleCount(const RvDbProfileStyle* style) {
  constexpr Adesk::UInt32 kMaxCount = 1u << 20;
  const Adesk::UInt32 count = style->curveSegmentCount();
  return static_cast<int>(count < kMaxCount ? count : kMaxCount);
}

// Fills samples with station-elevation points of the arc, by count or by step. The style's step is
// a length along the arc, while the arc is sampled by parameter, so the step is converted first.
void arcSamples(const AcGeCircArc2d& arc, const RvDbProfileStyle* style, AcGePoint2dArray& samples) {
  samples.removeAll();
  if (!samplesByStep(style)) {
    arc.getSamplePoints(sampleCount(style), samples);
    return;
  }
  AcGeInterval interval;  // the host's interval tolerance, 1e-12
  arc.getInterval(interval);
  const double lower = interval.lowerBound();
  const double upper = interval.upperBound();
  const double length = arc.length(lower, upper);
  // Written as a negation so that a length that is not a number is caught together with zero.
  // Either would spoil the division below, so such an arc is sampled by count.
  if (!(length > 0)) {
    arc.getSamplePoints(sampleCount(style), samples);
    return;
  }
  AcGeDoubleArray params;
  // The parameter of an arc grows evenly with its length, so one ratio converts the step. With
  // parameters 0 to 0.5, a length of 100 and a step of 10, the parameter step is 0.5 / 100 * 10 =
  // 0.05, which is 10 units along the arc. The params array is only there to receive the call's
  // second result.
  arc.getSamplePoints(lower, upper, (upper - lower) / length * style->curveSegmentStep(), samples, params);
}

// Unlike for the arc, the step here is measured along the projected length, that is in stations,
// so it goes to the sampling without conversion.
void parabolaSamples(const RvGeParabola& parabola, const RvDbProfileStyle* style, AcGePoint2dArray& samples) {
  samples.removeAll();
  if (!samplesByStep(style)) {
    parabola.getSamplePointsProj(sampleCount(style), samples);
    return;
  }
  AcArray<double> params;
  parabola.getSamplePointsProj(0, parabola.lengthProj(), style->curveSegmentStep(), samples, params);
}

// Both halves of an asymmetric curve; the junction once.
void asymmetricSamples(const RvGeParabola& first, const RvGeParabola& second, const RvDbProfileStyle* style,
                       AcGePoint2dArray& samples) {
  parabolaSamples(first, style, samples);
  AcGePoint2dArray rest;
  parabolaSamples(second, style, rest);
  // Starts at 1 because the first sample of the second half is the last one of the first half. Two
  // halves of 5 samples give 9 points; drawing or joining them twice would add a piece of zero
  // length.
  for (int i = 1; i < rest.length(); ++i) samples.append(rest[i]);
}

// The view of the id opened for read; null when it does not open.
struct ViewForRead {
  // The view stays open for as long as this object lives and is closed by its destructor, so the
  // pointer from get() must not be kept longer.
  explicit ViewForRead(const AcDbObjectId& id) : pointer(id, AcDb::kForRead) {}
  // The open status is tested before the object is asked for; callers see a failed open as null.
  const RvDbProfileView* get() const { return pointer.openStatus() == Acad::eOk ? pointer.object() : nullptr; }
  AcDbObjectPointer<RvDbProfileView> pointer;
};

// A temporary segment entity linked to the view.
template <class Entity, class Geometry>
std::unique_ptr<Entity> viewSegment(const Geometry& geometry, const AcDbObjectId& viewId) {
  // The entity is owned by the returned pointer alone and goes away with it. It gets the view's id
  // here because the snapping and intersecting calls made on it take no view argument.
  auto entity = std::make_unique<Entity>(geometry);
  entity->setOwnerView(viewId);
  return entity;
}

void appendPoints(AcGePoint3dArray& to, const AcGePoint3dArray& from) {
  for (int i = 0; i < from.length(); ++i) to.append(from[i]);
}

// Keeps the candidate when it is strictly nearer than the current closest point.
void takeNearer(const AcGePoint2d& point, const AcGePoint2d& candidate, AcGePoint2d& closest, double& distance) {
  const double d = point.distanceTo(candidate);
  // The strict comparison gives a tie to the point found earlier: the tangent wins over a curve,
  // and the first half of an asymmetric curve over the second. A distance that is not a number
  // compares false and changes nothing.
  if (d < distance) {
    distance = d;
    closest = candidate;
  }
}

}  // namespace rvpfpvidraw

namespace rvpfpd = rvpfpvidraw;

// Draws the cross at the PVI, the tangent arriving from the previous PVI with its arrow, and then
// the curve. Since each PVI draws the tangent before it, no tangent is drawn twice when all of
// them are drawn. Snapping, intersecting, getPolyline and distanceTo work with the tangent after
// the PVI instead.
void RvRsProfilePVI::worldDraw(AcGiWorldDraw* worldDraw, const RvDbProfileView* view,
                               const RvDbProfileStyle* style) const {
  if (worldDraw == nullptr || view == nullptr || style == nullptr) return;
  RvDbProfile* profile = ownerProfile();
  const AcGeBoundBlock2d frame = view->acadBound();
  if (rvpfpd::applyComponent(worldDraw, style, RvDbProfileStyle::kPVI, profile) != nullptr)
    RvDbObjectStyle::worldDrawCross(worldDraw, view->transToAcad(station(), elevation(), false), &frame, 0);
  // The first PVI has no tangent arriving at it. The return passes by the curve as well, so such a
  // PVI draws its cross at most.
  if (prevPVI() == nullptr) return;
  // Asks about both components first, so that the end points are computed only if at least one is
  // shown. The traits are set later, separately for each, right before its geometry.
  if (rvpfdraw::visibleComponent(worldDraw, style, RvDbProfileStyle::kTangent, profile) != nullptr ||
      rvpfdraw::visibleComponent(worldDraw, style, RvDbProfileStyle::kArrow, profile) != nullptr) {
    // The tangent runs from the end of the previous curve to the start of this one, not from PVI
    // to PVI. With PVIs at stations 100 and 300 and curves reaching 20 past the first and 30
    // before the second, it goes from 120 to 270.
    const AcGePoint2d p = prevPVI()->curveEndPoint();
    const AcGePoint2d q = curveStartPoint();
    if (rvpfpd::applyComponent(worldDraw, style, RvDbProfileStyle::kTangent, profile) != nullptr) {
      // A view of another alignment bends the tangent: it is drawn in pieces carried one by one.
      const Adesk::UInt32 pieces = std::min(style->tangentSegmentCount(), rvpfpd::kMaxTangentPieces);
      // Differing numbers are the sign of a view of another alignment. A count of 0 or 1 goes to
      // the single line below, which also keeps the division by pieces away from zero.
      if (profile != nullptr && profile->number() != view->number() && pieces > 1) {
        // Four pieces from station 0 to station 100 give a step of 25 and cuts at 25, 50 and 75.
        const AcGeVector2d step = (q - p) / static_cast<double>(pieces);
        // Each cut is computed from p afresh, so rounding does not add up over many pieces, and
        // the last piece ends at q itself, so that it meets the start of the curve exactly.
        for (Adesk::UInt32 i = 0; i < pieces; ++i)
          rvpfpd::drawClippedLine(worldDraw, frame, rvpfpd::toDrawing(view, p + step * static_cast<double>(i)),
                                  rvpfpd::toDrawing(view, i + 1 == pieces ? q : p + step * static_cast<double>(i + 1)));
      } else {
        rvpfpd::drawClippedLine(worldDraw, frame, rvpfpd::toDrawing(view, p), rvpfpd::toDrawing(view, q));
      }
    }
    if (rvpfpd::applyComponent(worldDraw, style, RvDbProfileStyle::kArrow, profile) != nullptr) {
      // The arrow follows the straight line between the carried ends, even where the tangent
      // itself was drawn in pieces. The line is handed over unclipped together with the frame.
      const AcDbLine line(rvpfpd::toDrawing(view, p), rvpfpd::toDrawing(view, q));
      RvDbObjectStyle::worldDrawArrow(worldDraw, line, &frame, rvpfpd::kArrowCount, rvpfpd::kArrowLengthPercent,
                                      rvpfpd::kArrowWidthPercent);
    }
  }
  // The methods called here test the curve type and the visibility of their components themselves;
  // a PVI without a curve draws nothing more.
  switch (curveType()) {
    case kCurveCircular: drawCurveCircular(worldDraw, view, style); break;
    case kCurveParabolic: drawCurveParabolic(worldDraw, view, style); break;
    case kCurveAsymmetric: drawCurveAsymmetric(worldDraw, view, style); break;
    default: break;
  }
}

namespace rvpfpvidraw {

// The lines from the curve ends to the PVI.
void drawExtensions(AcGiWorldDraw* worldDraw, const RvDbProfileView* view, const RvDbProfileStyle* style,
                    const RvRsProfilePVI& pvi, const AcGeBoundBlock2d& frame) {
  // One setting of the traits serves both lines. It replaces the traits of the curve, so the curve
  // has to be drawn before this.
  if (applyComponent(worldDraw, style, RvDbProfileStyle::kExtension, pvi.ownerProfile()) == nullptr) return;
  const AcGePoint3d point = toDrawing(view, pvi.position());
  drawClippedLine(worldDraw, frame, toDrawing(view, pvi.curveStartPoint()), point);
  drawClippedLine(worldDraw, frame, toDrawing(view, pvi.curveEndPoint()), point);
}

// Marks the point that fixes the curve's shape: the through point of a circular or parabolic
// curve, or the junction of an asymmetric one.
void drawFixingCross(AcGiWorldDraw* worldDraw, const RvDbProfileView* view, const RvDbProfileStyle* style,
                     const RvRsProfilePVI& pvi, const AcGePoint2d& point, const AcGeBoundBlock2d& frame) {
  if (applyComponent(worldDraw, style, RvDbProfileStyle::kThrough, pvi.ownerProfile()) == nullptr) return;
  RvDbObjectStyle::worldDrawCross(worldDraw, toDrawing(view, point), &frame, 0);
}

}  // namespace rvpfpvidraw

// A call for another curve type draws nothing, so the arc is read here only when the PVI has a
// circular curve.
void RvRsProfilePVI::drawCurveCircular(AcGiWorldDraw* worldDraw, const RvDbProfileView* view,
                                       const RvDbProfileStyle* style) const {
  if (worldDraw == nullptr || view == nullptr || style == nullptr || curveType() != kCurveCircular) return;
  const AcGeBoundBlock2d frame = view->acadBound();
  // A hidden curve skips only its samples. The extensions and the cross have components of their
  // own and can still be shown.
  if (rvpfpd::applyComponent(worldDraw, style, RvDbProfileStyle::kCurve, ownerProfile()) != nullptr) {
    AcGePoint2dArray samples;
    rvpfpd::arcSamples(mFields.circular, style, samples);
    rvpfpd::drawSamples(worldDraw, view, frame, samples);
  }
  rvpfpd::drawExtensions(worldDraw, view, style, *this, frame);
  if (curveCondition() == kByThroughPoint)
    rvpfpd::drawFixingCross(worldDraw, view, style, *this, curveConditionalThroughPoint(), frame);
}

// Works like the circular case, but under the kParabola component and with the step counted in
// stations.
void RvRsProfilePVI::drawCurveParabolic(AcGiWorldDraw* worldDraw, const RvDbProfileView* view,
                                        const RvDbProfileStyle* style) const {
  if (worldDraw == nullptr || view == nullptr || style == nullptr || curveType() != kCurveParabolic) return;
  const AcGeBoundBlock2d frame = view->acadBound();
  if (rvpfpd::applyComponent(worldDraw, style, RvDbProfileStyle::kParabola, ownerProfile()) != nullptr) {
    AcGePoint2dArray samples;
    rvpfpd::parabolaSamples(mFields.parabolic, style, samples);
    rvpfpd::drawSamples(worldDraw, view, frame, samples);
  }
  rvpfpd::drawExtensions(worldDraw, view, style, *this, frame);
  if (curveCondition() == kByThroughPoint)
    rvpfpd::drawFixingCross(worldDraw, view, style, *this, curveConditionalThroughPoint(), frame);
}

// Both halves go into one sample array, so the drawn curve runs through the junction without a
// break.
void RvRsProfilePVI::drawCurveAsymmetric(AcGiWorldDraw* worldDraw, const RvDbProfileView* view,
                                         const RvDbProfileStyle* style) const {
  if (worldDraw == nullptr || view == nullptr || style == nullptr || curveType() != kCurveAsymmetric) return;
  const AcGeBoundBlock2d frame = view->acadBound();
  if (rvpfpd::applyComponent(worldDraw, style, RvDbProfileStyle::kParabola, ownerProfile()) != nullptr) {
    AcGePoint2dArray samples;
    rvpfpd::asymmetricSamples(mFields.asymmetric1, mFields.asymmetric2, style, samples);
    rvpfpd::drawSamples(worldDraw, view, frame, samples);
  }
  rvpfpd::drawExtensions(worldDraw, view, style, *this, frame);
  // The cross of an asymmetric curve stands at the end of its first half and is drawn when the
  // curve is given by its projected length.
  if (curveCondition() == kByLengthProjection)
    rvpfpd::drawFixingCross(worldDraw, view, style, *this, mFields.asymmetric1.endPoint(), frame);
}

// Gives this PVI's piece of the profile in station-elevation space: the samples of its curve, then
// the start of the next curve. The pieces of consecutive PVIs therefore join into one line. The
// array is emptied first.
void RvRsProfilePVI::getPolyline(const RvDbProfileStyle* style, AcGePoint2dArray& points) const {
  points.removeAll();
  // Sampling reads the style, so without one the curve is left out and the piece starts at the
  // curve's end point.
  const bool sampled = style != nullptr && hasCurve();
  if (sampled && curveType() == kCurveCircular && !circularAbsent())
    rvpfpd::arcSamples(mFields.circular, style, points);
  else if (sampled && curveType() == kCurveParabolic && !parabolaAbsent(mFields.parabolic))
    rvpfpd::parabolaSamples(mFields.parabolic, style, points);
  else if (sampled && curveType() == kCurveAsymmetric && !parabolaAbsent(mFields.asymmetric1))
    rvpfpd::asymmetricSamples(mFields.asymmetric1, mFields.asymmetric2, style, points);
  // Covers a PVI without a curve, a missing style, absent curve geometry and sampling that gave
  // nothing: the piece has at least one point in each case.
  if (points.isEmpty()) points.append(curveEndPoint());
  // The last PVI has no tangent after it. Without a curve its piece is a single point.
  if (nextPVI() == nullptr) return;
  const AcGePoint2d nextStart = nextPVI()->curveStartPoint();
  // When two curves touch, the next one starts where this one ends, and appending that point would
  // make a segment of zero length.
  if (!nextStart.isEqualTo(curveEndPoint())) points.append(nextStart);
}

// Appends the visible parts of this PVI's piece, in drawing coordinates, to what the array already
// holds, so several PVIs can be gathered in one array. The result tells whether the whole array
// has two points or more, counting those from earlier calls.
bool RvRsProfilePVI::getPointsForClip(AcGePoint3dArray& points, const RvDbProfileView* view,
                                      const RvDbProfileStyle* style) const {
  if (view == nullptr) return false;
  const AcGeBoundBlock2d frame = view->acadBound();
  AcGePoint2dArray piece;
  getPolyline(style, piece);
  if (piece.length() < 2) return false;
  for (int i = 1; i < piece.length(); ++i) {
    AcGePoint3d start = rvpfpd::toDrawing(view, piece[i - 1]);
    AcGePoint3d end = rvpfpd::toDrawing(view, piece[i]);
    // Clipping moves start and end onto the frame, so the points appended below are the clipped
    // ones.
    if (!rvstClipLine(frame, start, end)) continue;
    // Connected segments share a vertex: A-B followed by B-C gives A, B, C. When the profile
    // leaves the frame and comes back, the point of return differs from the last one and is
    // appended too.
    if (points.isEmpty() || !points.last().isEqualTo(start)) points.append(start);
    points.append(end);
  }
  return points.length() > 1;
}

// Finds which segment lies nearest to the pick, the curve or the tangent after the PVI, and lets a
// temporary entity of that segment answer. The choice is made in station-elevation space, while
// the entity gets the untouched drawing points.
Acad::ErrorStatus RvRsProfilePVI::getOsnapPoints(AcDb::OsnapMode mode, int gsSelectionMark,
                                                 const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                 const AcGeMatrix3d& viewXform, const AcDbObjectId& viewId,
                                                 AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds) const {
  const AcGeLineSeg2d after = tangentAfter(false);
  AcGePoint2d pick(0, 0);
  {
    // The view is open only within this block, so it is closed again before the temporary entity,
    // which knows the view by its id, does its work.
    const rvpfpd::ViewForRead view(viewId);
    if (view.get() != nullptr) pick = view.get()->transToStEl(pickPoint, true);
  }
  const double toTangent = after.distanceTo(pick);
  // A temporary passed to this lambda lives until the end of the return statement, so it outlasts
  // the call made on it.
  auto answer = [&](const RvDbProfileEntity& entity) {
    return entity.getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  };
  switch (curveType()) {
    case kCurveCircular:
      if (pick.distanceTo(mFields.circular.closestPointTo(pick)) < toTangent)
        return answer(*rvpfpd::viewSegment<RvDbProfileEntityCurveCircular>(mFields.circular, viewId));
      break;
    case kCurveParabolic:
      if (pick.distanceTo(mFields.parabolic.closestPointTo(pick, false)) < toTangent)
        return answer(*rvpfpd::viewSegment<RvDbProfileEntityCurveParabolic>(mFields.parabolic, viewId));
      break;
    case kCurveAsymmetric: {
      const double first = pick.distanceTo(mFields.asymmetric1.closestPointTo(pick, false));
      const double second = pick.distanceTo(mFields.asymmetric2.closestPointTo(pick, false));
      // The second half must be strictly nearer than both others. With distances of 5 to the
      // tangent, 3 to the first half and 2 to the second, the second answers; at 2 and 2 the test
      // fails and the first half does.
      if (second < toTangent && second < first)
        return answer(*rvpfpd::viewSegment<RvDbProfileEntityCurveParabolic>(mFields.asymmetric2, viewId));
      if (first < toTangent)
        return answer(*rvpfpd::viewSegment<RvDbProfileEntityCurveParabolic>(mFields.asymmetric1, viewId));
      break;
    }
    default: break;
  }
  // Reached without a curve, and when the curve is no nearer than the tangent.
  return answer(*rvpfpd::viewSegment<RvDbProfileEntityTangent>(after, viewId));
}

// Intersects the entity with the curve, or with both halves of it, and then with the tangent after
// the PVI. Points are appended in that order to those already in the array. The result is eOk also
// for a null entity and when nothing is met.
Acad::ErrorStatus RvRsProfilePVI::intersectWith(const AcDbEntity* entity, AcDb::Intersect type,
                                                AcGePoint3dArray& points, int thisGsMarker, int otherGsMarker,
                                                const AcDbObjectId& viewId) const {
  if (entity == nullptr) return Acad::eOk;
  auto collect = [&](const RvDbProfileEntity& piece) {
    // Each piece fills an array of its own, so its call cannot disturb the points gathered so far.
    AcGePoint3dArray found;
    piece.intersectWith(entity, type, found, thisGsMarker, otherGsMarker);
    rvpfpd::appendPoints(points, found);
  };
  switch (curveType()) {
    case kCurveCircular: collect(*rvpfpd::viewSegment<RvDbProfileEntityCurveCircular>(mFields.circular, viewId)); break;
    case kCurveParabolic:
      collect(*rvpfpd::viewSegment<RvDbProfileEntityCurveParabolic>(mFields.parabolic, viewId));
      break;
    case kCurveAsymmetric:
      collect(*rvpfpd::viewSegment<RvDbProfileEntityCurveParabolic>(mFields.asymmetric1, viewId));
      collect(*rvpfpd::viewSegment<RvDbProfileEntityCurveParabolic>(mFields.asymmetric2, viewId));
      break;
    default: break;
  }
  collect(*rvpfpd::viewSegment<RvDbProfileEntityTangent>(tangentAfter(false), viewId));
  return Acad::eOk;
}

// Starts with the nearest point of the tangent after the PVI and lets each curve piece replace it
// if strictly nearer. With the tangent at 4 and the arc at 1.5, the result is 1.5 and the point on
// the arc. Distances are in station-elevation units.
double RvRsProfilePVI::distanceTo(const AcGePoint2d& point, AcGePoint2d& closest) const {
  closest = tangentAfter(false).closestPointTo(point);
  double distance = point.distanceTo(closest);
  switch (curveType()) {
    case kCurveCircular: rvpfpd::takeNearer(point, mFields.circular.closestPointTo(point), closest, distance); break;
    case kCurveParabolic:
      rvpfpd::takeNearer(point, mFields.parabolic.closestPointTo(point, false), closest, distance);
      break;
    case kCurveAsymmetric:
      rvpfpd::takeNearer(point, mFields.asymmetric1.closestPointTo(point, false), closest, distance);
      rvpfpd::takeNearer(point, mFields.asymmetric2.closestPointTo(point, false), closest, distance);
      break;
    default: break;
  }
  return distance;
}

double RvRsProfilePVI::distanceTo(const AcGePoint2d& point) const {
  AcGePoint2d closest;
  return distanceTo(point, closest);
}

// Uses the same search as distanceTo, so the point and the distance belong together.
AcGePoint2d RvRsProfilePVI::closestPointTo(const AcGePoint2d& point) const {
  AcGePoint2d closest;
  distanceTo(point, closest);
  return closest;
}
