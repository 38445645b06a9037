// Drawing of design-norm errors along an alignment: the profile's zones as hatched bands, the
// profile's and the plan's errors as signs with letters, the contour-restriction points as crosses.
#include <cmath>
#include <memory>

#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentStyle.h"
#include "RvGeSpiral.h"
#include "RvGsViewer.h"
#include "acgi.h"
#include "dbhatch.h"
#include "dbmtext.h"
#include "dbpl.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "rvstDraw.h"

namespace rvagerrordraw {

// Draws the errors of an alignment in a 2D view and records a selection marker and a message for
// each zone or point sign drawn. Drawing runs from profile zones through profile signs and plan
// signs to the border crosses. A zone's station range goes through getRegion, which turns the plan
// into a polyline, cuts it at the two stations and joins two offset copies into a closed ring;
// that ring feeds both the hatch and its outline. Marks hands out the markers, counting down from
// this value, and has to be advanced before the geometry it belongs to is drawn.
constexpr Adesk::Int32 kFirstMarker = 2147483647;
// Marks a station that is not set. It is compared exactly, so it has to be assigned as it stands
// and not computed.
constexpr double kNoStation = -1e20;

// Letters by error code; codes without one show "?".
constexpr const ACHAR* kLetters[] = {u"+", u"Г", u"У", u"У", u"Р", u"Д", u"?"};
// Taken from the array, so a letter added to the table widens the range errorLetter accepts. With
// seven entries the valid codes are 0 to 6.
constexpr int kLetterCount = int(sizeof(kLetters) / sizeof(kLetters[0]));

// A null component counts as hidden, so callers may use the component without a further check once
// this returned true.
bool drawable(RvRsDisplayStyle* component, AcDbEntity* entity) {
  return component != nullptr && component->visibleForDraw(entity);
}

// Marker and message bookkeeping of one call.
class Marks {
public:
  // Starting a new call drops the marks of the previous one. Either array may be absent, and the
  // target must outlive this object.
  explicit Marks(RvAgErrorMarkTarget& target) : mTarget(target) {
    if (mTarget.markers) mTarget.markers->removeAll();
    if (mTarget.messages) mTarget.messages->removeAll();
  }
  // Records the next marker with the message and makes it current.
  void next(AcGiWorldDraw* worldDraw, const CString& message) {
    // Both arrays grow together, so entry i of one belongs to entry i of the other when both are
    // supplied.
    if (mTarget.markers) mTarget.markers->append(mMarker);
    if (mTarget.messages) mTarget.messages->append(message);
    // Geometry drawn from here on carries this marker until the next call: the first item gets
    // 2147483647, the second 2147483646.
    worldDraw->subEntityTraits().setSelectionMarker(mMarker);
    --mMarker;
  }

private:
  RvAgErrorMarkTarget& mTarget;
  Adesk::Int32 mMarker = kFirstMarker;
};

// Adds a vertex at the end of the polyline.
void bandVertex(AcDbPolyline& polyline, const AcGePoint2d& point, double bulge) {
  polyline.addVertexAt(polyline.numVerts(), point, bulge, -1.0, -1.0);
}

// A polyline along the whole plan, spirals sampled into segmentCount straight pieces.
std::unique_ptr<AcDbPolyline> planPolyline(const RvRsAlignmentPlan& plan, Adesk::UInt32 segmentCount) {
  auto polyline = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < plan.count(); ++i) {
    const RvRsPlanEntity* e = plan.at(i);
    switch (e->type()) {
      case RvSt::kPlanEntityTangent:
        bandVertex(*polyline, e->startPoint(0), 0.0);
        bandVertex(*polyline, e->endPoint(0), 0.0);
        break;
      case RvSt::kPlanEntityCurve:
        // A vertex's bulge shapes the segment that starts at it, so the arc sits on the start
        // point. The end point has 0 to keep the arc from running on into the next entity.
        bandVertex(*polyline, e->startPoint(0), e->asCurve()->bulge());
        bandVertex(*polyline, e->endPoint(0), 0.0);
        break;
      case RvSt::kPlanEntitySpiral: {
        RvGeSpiral spiral = e->asSpiral()->spiral();
        AcArray<AcGePoint3d> points;
        // The step is the spiral's length over the segment count, for example 100 / 20 = 5. One
        // spiral that cannot be sampled gives up the whole polyline, and getRegion then reports
        // failure.
        if (spiral.math_getPolyline(e->length(0) / double(segmentCount), points) < 0) return nullptr;
        for (int k = 0; k < points.length(); ++k) bandVertex(*polyline, AcGePoint2d(points[k].x, points[k].y), 0.0);
        break;
      }
      default: break;
    }
  }
  return polyline;
}

// Deletes the curves a host call handed out.
struct CurveList {
  // Whatever is still in the array at the end of the scope is deleted; taking a pointer out of it
  // takes over the ownership.
  AcDbVoidPtrArray curves;
  ~CurveList() {
    for (int i = 0; i < curves.length(); ++i) delete static_cast<AcDbCurve*>(curves[i]);
  }
};

// The piece of the polyline at the offset: a copy for 0, else its single offset curve.
std::unique_ptr<AcDbPolyline> offsetSide(const AcDbPolyline& piece, double offset) {
  if (offset == 0.0) {
    auto copy = std::make_unique<AcDbPolyline>();
    for (unsigned i = 0; i < piece.numVerts(); ++i) {
      AcGePoint2d p;
      double bulge = 0;
      piece.getPointAt(i, p);
      piece.getBulgeAt(i, bulge);
      bandVertex(*copy, p, bulge);
    }
    return copy;
  }
  CurveList made;
  // An offset that falls into several curves is refused, since the ring needs one unbroken side.
  // The list deletes the pieces on this return.
  if (piece.getOffsetCurves(offset, made.curves) != Acad::eOk || made.curves.length() != 1) return nullptr;
  auto* side = AcDbPolyline::cast(static_cast<AcDbCurve*>(made.curves[0]));
  if (!side) return nullptr;
  // Ownership passes to the caller here. Without emptying the list its destructor would delete the
  // polyline just returned.
  made.curves.removeAll();
  return std::unique_ptr<AcDbPolyline>(side);
}

// Either end may match, so the direction of the curve does not matter.
bool endsAt(const AcDbCurve& curve, const AcGePoint3d& point) {
  AcGePoint3d start, end;
  curve.getStartPoint(start);
  curve.getEndPoint(end);
  return start.isEqualTo(point, AcGeContext::gTol) || end.isEqualTo(point, AcGeContext::gTol);
}

}  // namespace rvagerrordraw

// Codes outside the table give "?" as code 6 does; codes 2 and 3 share a letter.
CString RvDbAlignmentErrorStyle::errorLetter(int code) {
  if (code < 0 || code >= rvagerrordraw::kLetterCount) return CString(u"?");
  return CString(rvagerrordraw::kLetters[code]);
}

// The stations may come in either order. The ring is appended to points and bulges, which must be
// empty on entry because the closing vertex is taken from the first element. On false both arrays
// are left untouched.
bool RvDbAlignmentErrorStyle::getRegion(const RvRsAlignmentPlan& plan, const RvDbAlignmentStyle* displayStyle,
                                        double station1, double station2, double offset1, double offset2,
                                        AcArray<AcGePoint2d>& points, AcArray<double>& bulges) const {
  using namespace rvagerrordraw;
  if (station1 == kNoStation || station2 == kNoStation || !displayStyle) return false;
  std::unique_ptr<AcDbPolyline> axis = planPolyline(plan, displayStyle->spiralSegmentCountForDraw());
  if (!axis || axis->numVerts() < 2) return false;
  // The polyline replaces spirals by chords, so a point computed from the plan can lie beside it.
  // Projecting it gives a cut point that is on the curve being split.
  const auto onAxis = [&](double station) {
    const AcGePoint2d p = plan.pointLocation(station, 0.0);
    AcGePoint3d closest;
    axis->getClosestPointTo(AcGePoint3d(p.x, p.y, 0), closest, false);
    return closest;
  };
  const AcGePoint3d p1 = onAxis(std::min(station1, station2)), p2 = onAxis(std::max(station1, station2));
  AcGePoint3dArray cuts;
  cuts.append(p1);
  cuts.append(p2);
  CurveList pieces;
  if (axis->getSplitCurves(cuts, pieces.curves) != Acad::eOk) return false;
  const AcDbCurve* between = nullptr;
  // Two cuts inside the axis give three pieces, and the middle one is wanted. With one cut at an
  // end of the axis there are two, and the right one touches both cuts. A single piece is the
  // whole axis; any other count leaves nothing chosen and the call fails.
  const int n = pieces.curves.length();
  if (n == 1) {
    between = static_cast<AcDbCurve*>(pieces.curves[0]);
  } else if (n == 2) {
    for (int i = 0; i < n && !between; ++i) {
      const auto* c = static_cast<AcDbCurve*>(pieces.curves[i]);
      if (endsAt(*c, p1) && endsAt(*c, p2)) between = c;
    }
  } else if (n == 3) {
    between = static_cast<AcDbCurve*>(pieces.curves[1]);
  }
  const AcDbPolyline* piece = between ? AcDbPolyline::cast(between) : nullptr;
  if (!piece) return false;
  std::unique_ptr<AcDbPolyline> first = offsetSide(*piece, offset1), second = offsetSide(*piece, offset2);
  if (!first || !second) return false;
  for (unsigned i = 0; i < first->numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    first->getPointAt(i, p);
    first->getBulgeAt(i, bulge);
    points.append(p);
    bulges.append(bulge);
  }
  // The second side backwards: each vertex carries the negated bulge of the segment that ends at it.
  for (int k = int(second->numVerts()) - 1; k >= 0; --k) {
    AcGePoint2d p;
    double bulge = 0;
    second->getPointAt(unsigned(k), p);
    // With vertices 0, 1, 2 and segment bulges b0, b1 this emits vertex 2 with -b1, vertex 1 with
    // -b0 and vertex 0 with 0. The sign turns because the arcs are now run through the other way.
    if (k > 0) second->getBulgeAt(unsigned(k - 1), bulge);
    points.append(p);
    bulges.append(k > 0 ? -bulge : 0.0);
  }
  // Repeating the first point closes the ring explicitly, so the outline can be drawn from the
  // same points without a closed flag.
  points.append(points.first());
  bulges.append(0.0);
  return true;
}

void RvDbAlignmentErrorStyle::drawErrorMarks(AcGiWorldDraw* worldDraw, RvAgErrorMarkTarget& target,
                                             const RvAgProfileErrors* profile) const {
  using namespace rvagerrordraw;
  // Leaving before Marks is built keeps the markers and messages of the last 2D drawing in place.
  if (!worldDraw || !target.plan || !isView2D(worldDraw)) return;
  assertReadEnabled();
  Marks marks(target);
  const RvRsAlignmentPlan& plan = *target.plan;
  AcDbEntity* entity = target.entity;
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();

  // Bands along profile zones, one loop at a time in one reused hatch.
  const auto drawZones = [&](const AcArray<AcGePoint2d>& zones, const AcArray<CString>& zoneMessages,
                             RvRsDisplayStyle* component, RvRsDisplayHatchStyle* hatchComponent, Adesk::Int32 loopType,
                             double left, double right) {
    if (!drawable(component, entity) || zones.length() == 0) return;
    AcDbHatch hatch;
    hatch.setHatchObjectType(AcDbHatch::kHatchObject);
    hatch.setAssociative(false);
    hatch.setElevation(0.0);
    if (hatchComponent) {
      hatch.setPatternAngle(hatchComponent->angle());
      hatch.setPatternScale(hatchComponent->scale());
      hatch.setPattern(static_cast<AcDbHatch::HatchPatternType>(hatchComponent->type()), hatchComponent->hatchName());
    }
    for (int i = 0; i < zones.length(); ++i) {
      // A zone with one end off the plan is cut back to it: on a plan from 0 to 1000, 900 to 1200
      // becomes 900 to 1000. A zone with neither end on the plan is skipped.
      double from = zones[i].x, to = zones[i].y;
      const bool fromOn = plan.isStationValid(from) != 0, toOn = plan.isStationValid(to) != 0;
      if (!fromOn && !toOn) continue;
      if (!fromOn) from = plan.startStation();
      if (!toOn) to = plan.endStation();
      AcGePoint2dArray points;
      AcGeDoubleArray bulges;
      AcArray<AcGePoint2d> ringPoints;
      AcArray<double> ringBulges;
      // A skipped zone gets no marker, so positions in the marker array need not match zone
      // indices.
      if (!getRegion(plan, target.displayStyle, from, to, left, right, ringPoints, ringBulges)) continue;
      for (int k = 0; k < ringPoints.length(); ++k) {
        points.append(ringPoints[k]);
        bulges.append(ringBulges[k]);
      }
      hatch.appendLoop(loopType, points, bulges);
      // A missing message is recorded as an empty string, which keeps the messages in step with
      // the markers.
      marks.next(worldDraw, i < zoneMessages.length() ? zoneMessages[i] : CString());
      component->setSubEntityTraits(traits, entity);
      component->setEntityProperties(&hatch, entity);
      hatch.evaluateHatch();
      if (rvbsIsDrawPreview()) hatch.worldDraw(worldDraw);
      else rvstDrawHatch(worldDraw, &hatch);
      AcDbPolyline outline;
      for (int k = 0; k < points.length(); ++k) bandVertex(outline, points[k], bulges[k]);
      rvstDrawPolyline(worldDraw, &outline);
      // The hatch is shared by all zones. Removing the loop keeps this zone out of the next one's
      // hatch and leaves index 0 free for it.
      hatch.removeLoopAt(0);
    }
  };

  // Signs and letters of point errors on the plan.
  const auto drawPoints = [&](const AcArray<int>& codes, const AcArray<double>& stations, const AcArray<CString>& texts,
                              RvRsDisplayStyle* signComponent, RvRsDisplayStyle* letterComponent,
                              const AcDbObjectId& textStyle, double size, double offset) {
    const bool signs = drawable(signComponent, entity), letters = drawable(letterComponent, entity);
    if (codes.length() == 0 || (!signs && !letters)) return;
    // Half the sign size is both the circle's radius and the letter's height, so a letter is half
    // as high as its circle.
    const double h = size * 0.5;
    AcDbMText mtext;
    if (entity && entity->database()) mtext.setDatabaseDefaults(entity->database());
    if (!textStyle.isNull()) mtext.setTextStyle(textStyle);
    mtext.setTextHeight(h);
    mtext.setRotation(0.0);
    mtext.setAttachment(AcDbMText::kMiddleCenter);
    const double side = offset >= 0.0 ? 1.0 : -1.0;
    for (int i = 0; i < codes.length() && i < stations.length(); ++i) {
      if (!plan.isStationValid(stations[i])) continue;
      // The extra radius moves the circle outwards so that its near edge lies at the offset. With
      // size 4 and offset 3 the centre is at 5, with offset -3 at -5; offset 0 counts as positive.
      const AcGePoint2d at = plan.pointLocation(stations[i], side * h + offset);
      const AcGePoint3d centre(at.x, at.y, 0.0);
      // One marker covers the circle and its letter, so picking either leads to the same message.
      marks.next(worldDraw, i < texts.length() ? texts[i] : CString());
      if (signs) {
        signComponent->setSubEntityTraits(traits, entity);
        traits.setFillType(kAcGiFillAlways);
        worldDraw->geometry().circle(centre, h, AcGeVector3d::kZAxis);
        // The fill is switched off again so that it does not carry over to what is drawn next.
        traits.setFillType(kAcGiFillNever);
      }
      if (letters) {
        letterComponent->setSubEntityTraits(traits, entity);
        mtext.setContents(errorLetter(codes[i]));
        mtext.setLocation(centre);
        rvstDrawMText(worldDraw, &mtext);
      }
    }
  };

  if (profile) {
    drawZones(profile->curveZones, profile->curveZoneMessages, displayProfileRegionCurve(),
              displayHatchProfileRegionCurve(), AcDbHatch::kExternal, mValues.profileVerticalCurveLeftOffset,
              mValues.profileVerticalCurveRightOffset);
    drawZones(profile->gradeZones, profile->gradeZoneMessages, displayProfileRegionGrade(),
              displayHatchProfileRegionGrade(), AcDbHatch::kPolyline, mValues.profileGradeMinimumLeftOffset,
              mValues.profileGradeMinimumRightOffset);
    drawPoints(profile->codes, profile->stations, profile->messages, displayProfileSign(), displayProfileSymbol(),
               mProfileTextStyle, mValues.profileSignSize, mValues.profileSignOffset);
  }
  // Visibility is asked first, so the plan is not validated when neither its signs nor its letters
  // would be shown.
  if (drawable(displayPlanSymbol(), entity) || drawable(displayPlanSign(), entity)) {
    AcArray<int> codes;
    AcArray<double> stations;
    AcArray<CString> texts;
    if (validatePlan(plan, codes, stations, texts, true))
      drawPoints(codes, stations, texts, displayPlanSign(), displayPlanSymbol(), mPlanTextStyle, mValues.planSignSize,
                 mValues.planSignOffset);
  }
  RvRsDisplayStyle* border = displayBorderSign();
  if (mValues.borderCheck && drawable(border, entity) && target.borderPoints && target.borderPoints->length() > 0) {
    border->setSubEntityTraits(traits, entity);
    // The crosses add no entries to the markers or messages.
    for (int i = 0; i < target.borderPoints->length(); ++i)
      worldDrawCross(worldDraw, (*target.borderPoints)[i], nullptr, 0.0);
  }
}
