// Grips of an alignment: they stand on its PI records, move copies of them and rebuild the plan from
// the records; while a grip is hot a dynamic dimension shows the radius, spiral length or PI shift and
// takes typed values.
#include <algorithm>
#include <cmath>
#include <memory>

#include "RvDbAlignment.h"
#include "RvDbAlignmentStyle.h"
#include "RvGeSpiral.h"
#include "RvMtAlignment.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbdim.h"
#include "dbdimdata.h"
#include "gegbl.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "rvobServices.h"
#include "rvutNumbers.h"
#include "rvutSymbolTables.h"

namespace rvagentitygrips {

using PIInfo = RvRsAlignmentPlan::PIInfo;
using PIList = AcArray<PIInfo>;

// Returned when the alignment offers no grips, and by a grip move after the plan has been put
// back.
constexpr auto kStatusRefused = static_cast<Acad::ErrorStatus>(1);
// Slide and end grips stand this many grip sizes from their anchor.
constexpr double kGripOffsetFactor = 2.5;
// The dimension line of a PI shift lies this many pixels beside the PI.
constexpr double kDimLinePixels = 25.0;
// Marks a radius or spiral length a record does not have. It is compared exactly, so it must be
// stored and passed on unchanged, never computed with.
constexpr double kNoValue = RvAg::kNoValue;
// Share of the snap step below which a remainder is rounding.
constexpr double kSnapRounding = 1e-9;

// Glyphs of the kernel's grip shapes.
constexpr int kGlyphSquare = 0;
constexpr int kGlyphCurve = 1;
constexpr int kGlyphPI = 3;
constexpr int kGlyphArrow = 4;
// grip_worldDraw draws nothing for a kind that maps to this value.
constexpr int kNoGlyph = -1;

int glyphOf(Adesk::Int32 kind) {
  switch (kind) {
    case RvDbAlignment::kGripPI: return kGlyphPI;
    case RvDbAlignment::kGripTangentMid:
    case RvDbAlignment::kGripJoint: return kGlyphSquare;
    case RvDbAlignment::kGripCurveStart:
    case RvDbAlignment::kGripCurveMid:
    case RvDbAlignment::kGripCurveEnd: return kGlyphCurve;
    case RvDbAlignment::kGripSlideIn:
    case RvDbAlignment::kGripSlideOut:
    case RvDbAlignment::kGripAlignmentEnd: return kGlyphArrow;
    default: return kNoGlyph;
  }
}

// Tangent-mid and end grips fall to the empty default; addEndGrips gives the end grips their own
// texts, because one kind serves both ends.
const ACHAR* toolTipOf(Adesk::Int32 kind) {
  switch (kind) {
    case RvDbAlignment::kGripPI: return u"Вершина угла";
    case RvDbAlignment::kGripCurveStart: return u"Начало кривой";
    case RvDbAlignment::kGripCurveMid: return u"Радиус кривой";
    case RvDbAlignment::kGripCurveEnd: return u"Конец кривой";
    case RvDbAlignment::kGripSlideIn:
    case RvDbAlignment::kGripSlideOut: return u"Переместить вершину вдоль тангенса";
    case RvDbAlignment::kGripJoint: return u"Точка стыка кривых";
    default: return u"";
  }
}

// What the display style says about grips; the defaults of a new style when it cannot be read.
struct GripSettings {
  RvDbAlignmentStyle::Values values;

  // The values are copied out and the style is closed at once, so the settings stay usable while
  // the alignment itself is being changed.
  explicit GripSettings(const AcDbObjectId& styleId) {
    RvDbAlignmentStyle* style = nullptr;
    if (acdbOpenObject(style, styleId, AcDb::kForRead) != Acad::eOk || style == nullptr) return;
    values.gripPI = style->gripPI();
    values.gripTangentMid = style->gripTangentMid();
    values.gripCurveMid = style->gripCurveMid();
    values.gripCurveStartEnd = style->gripCurveStartEnd();
    values.gripPIOnTangent = style->gripPIOnTangent();
    values.gripPIImplicit = style->gripPIImplicit();
    values.showDimRadius = style->showDimRadius();
    values.useSnapRadius = style->useSnapRadius();
    values.snapRadius = style->snapRadius();
    values.enableEntCountChanging = style->enableEntCountChanging();
    style->close();
  }

  // Whether grips of the kind are kept; the end grips always are.
  bool shows(Adesk::Int32 kind) const {
    switch (kind) {
      case RvDbAlignment::kGripPI: return values.gripPI;
      case RvDbAlignment::kGripTangentMid: return values.gripTangentMid;
      case RvDbAlignment::kGripCurveStart:
      case RvDbAlignment::kGripCurveEnd: return values.gripCurveStartEnd;
      case RvDbAlignment::kGripCurveMid: return values.gripCurveMid;
      case RvDbAlignment::kGripSlideIn:
      case RvDbAlignment::kGripSlideOut: return values.gripPIOnTangent;
      // The joint grips depend on a second switch as well: addRecordGrips makes them only when the
      // style lets the number of elements change.
      case RvDbAlignment::kGripJoint: return values.gripPIImplicit;
      case RvDbAlignment::kGripAlignmentEnd: return true;
      default: return false;
    }
  }
};


AcGePoint3d at3d(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }
AcGePoint2d at2d(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }
AcGeVector2d flat(const AcGeVector3d& vector) { return AcGeVector2d(vector.x, vector.y); }

bool hasValue(double value) { return value != kNoValue; }
bool hasRadius(const PIInfo& record) { return hasValue(record.arcRadius); }
// A record can have a radius without curve data, as addRecordGrips expects of a lone arc, so
// either sign is enough.
bool isCurved(const PIInfo& record) { return record.hasCurveData != 0 || hasRadius(record); }

// The radius (signed by its turn) less its remainder by the step; a remainder that falls short of a
// whole step only by rounding counts as none. Unchanged for steps of 0 or less.
double snappedRadius(double radius, double step) {
  // Written as a negated comparison so that a NaN step also leaves the radius alone.
  if (!(step > 0.0) || !hasValue(radius) || radius == 0.0) return radius;
  // fmod keeps the sign of the radius, so the subtraction moves towards zero for both turns: with
  // step 5, 127 gives 125 and -127 gives -125.
  double remainder = std::fmod(radius, step);
  // A radius of 14.9999999999 with step 5 leaves a remainder of 4.9999999999, which is a whole
  // step but for rounding. Without this test the radius would drop to 10 instead of staying where
  // it is.
  if (std::fabs(std::fabs(remainder) - step) <= kSnapRounding * step) remainder = 0.0;
  return radius - remainder;
}

// The unit vector, or false for a zero vector.
bool unit(const AcGeVector2d& vector, AcGeVector2d& result) {
  if (vector.isZeroLength()) return false;
  result = vector.normal();
  return true;
}

// The point of the line through a and b nearest to p; a itself when a and b coincide.
AcGePoint2d nearestOnLine(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p) {
  AcGeVector2d direction;
  if (!unit(b - a, direction)) return a;
  // The projection is not clamped to the segment: with a (0,0) and b (10,0), the point (14,3)
  // gives (14,0). Slides may therefore run past either point.
  return a + direction * (p - a).dotProduct(direction);
}

// The middle of an arc element: the chord's middle moved by the sagitta to the arc's side.
AcGePoint2d arcMidpoint(const RvRsPlanEntity& element) {
  const AcGePoint2d start = element.startPoint(0), end = element.endPoint(0);
  const AcGeVector2d chord = end - start;
  const AcGePoint2d middle = start + chord * 0.5;
  const RvRsPlanEntityCurve* curve = element.asCurve();
  // An element that is no arc, or one whose ends coincide, yields the chord's middle, since there
  // is no side to move to.
  if (curve == nullptr || chord.isZeroLength()) return middle;
  const AcGeVector2d right = AcGeVector2d(chord.y, -chord.x).normal();
  // A positive bulge puts the arc to the right of its chord. From (0,0) to (2,0) with bulge 1 the
  // middle (1,0) moves by 1 * 2 * 0.5 along (0,-1) to (1,-1), the lowest point of that half
  // circle.
  return middle + right * (curve->bulge() * chord.length() * 0.5);
}

// Both indices are inclusive. Indices without an element are skipped, and a range with last below
// first gives null.
const RvRsPlanEntityCurve* firstArc(const RvRsAlignmentPlan& plan, int first, int last) {
  for (int k = first; k <= last; ++k)
    if (const RvRsPlanEntity* element = plan.at(k); element != nullptr && element->asCurve() != nullptr)
      return element->asCurve();
  return nullptr;
}

// Where the normals at both ends of a spiral element meet; false when they are parallel.
bool spiralCentre(const RvRsPlanEntity& element, AcGePoint2d& centre) {
  const RvRsPlanEntitySpiral* spiralElement = element.asSpiral();
  if (spiralElement == nullptr) return false;
  RvGeSpiral spiral = spiralElement->spiral();
  AcGeVector2d startTangent, endTangent;
  // A negative result means that the tangent could not be computed; the centre is then left
  // untouched.
  if (spiral.math_getTangentAtDist(0.0, startTangent) < 0 ||
      spiral.math_getTangentAtDist(spiral.baseLength(), endTangent) < 0)
    return false;
  const AcGePoint2d p = element.startPoint(0), q = element.endPoint(0);
  const AcGeVector2d n = startTangent.perpVector(), m = endTangent.perpVector();
  const double cross = n.x * m.y - n.y * m.x;
  // The cross product is compared with the product of both lengths, so the test depends on the
  // angle between the normals and not on how long the tangent vectors are.
  if (std::fabs(cross) <= AcGeContext::gTol.equalVector() * n.length() * m.length() || n.isZeroLength() ||
      m.isZeroLength())
    return false;
  const AcGeVector2d pq = q - p;
  // Solves p + n * t = q + m * s for t by taking the cross product with m. With p (0,0), n (0,1),
  // q (1,1) and m (-1,0), cross is 1 and t is 1, so the centre is (0,1).
  const double t = (pq.x * m.y - pq.y * m.x) / cross;
  centre = p + n * t;
  return true;
}

// The fallback also covers a variable that exists but is not a real, because reading rreal from
// another type would give a meaningless number.
double hostReal(const ACHAR* name, double fallback) {
  resbuf value{};
  if (acedGetVar(name, &value) != RTNORM || value.restype != RTREAL) return fallback;
  return value.resval.rreal;
}

// Drawing units of one pixel, from VIEWSIZE and the height of SCREENSIZE.
double unitsPerPixel() {
  resbuf screen{};
  // The height is a divisor below, so a failed read or a zero height ends here. The result 0 puts
  // the dimension line of a slide right on the PI.
  if (acedGetVar(u"SCREENSIZE", &screen) != RTNORM || screen.resval.rpoint[1] <= 0.0) return 0.0;
  // A view 500 units high on 1000 pixels gives 0.5 units per pixel, so the 25 pixels of
  // kDimLinePixels become 12.5 units.
  return hostReal(u"VIEWSIZE", 0.0) / screen.resval.rpoint[1];
}

int linearPrecision(AcDbDatabase* db) { return db != nullptr ? db->luprec() : rvutGetPrecision(); }

// The pattern must hold exactly one %s, which takes the number already formatted as text.
CString numberText(const ACHAR* pattern, double value, AcDbDatabase* db) {
  const CString number = rvutDoubleToStr(value, linearPrecision(db), true);
  return rvutStringFormat(pattern, static_cast<const ACHAR*>(number));
}

// The text overrides the measured value, so it has to be set again whenever the geometry of the
// dimension changes.
void setText(AcDbDimension& dimension, const CString& text) {
  dimension.setDimensionText(static_cast<const ACHAR*>(text));
}

// The radius shown on a curve's radius grip; false when the range holds no arc.
bool radiusGeometry(const RvRsAlignmentPlan& plan, const PIInfo& record, AcGePoint2d& centre, AcGePoint2d& chord) {
  const RvRsPlanEntityCurve* arc = firstArc(plan, record.firstIndex, record.lastIndex);
  if (arc == nullptr) return false;
  centre = arc->centerPoint();
  chord = arcMidpoint(*arc);
  return true;
}

// The spiral of a curve start or end grip with the meeting point of its end normals.
bool spiralGeometry(const RvRsAlignmentPlan& plan, const PIInfo& record, Adesk::Int32 kind, AcGePoint2d& centre,
                    AcGePoint2d& chord, double& baseLength) {
  // Each end grip looks at the outermost element on its own side of the curve; when that is an arc
  // there is no spiral to measure and the function fails.
  const bool atStart = kind == RvDbAlignment::kGripCurveStart;
  const RvRsPlanEntity* element = plan.at(atStart ? record.firstIndex : record.lastIndex);
  if (element == nullptr || element->asSpiral() == nullptr || !spiralCentre(*element, centre)) return false;
  // The chord point is the outer end of the spiral, the same side of the curve on which the grip
  // stands.
  chord = atStart ? element->startPoint(0) : element->endPoint(0);
  baseLength = element->asSpiral()->spiral().baseLength();
  return true;
}

bool spiralLengthsSet(const PIInfo& record) {
  return record.hasCurveData != 0 && hasValue(record.spiralInLength) && record.spiralOutLength != 0.0;
}

// Quarter turns without trigonometry: (0,1) becomes (1,0) clockwise and (-1,0) counterclockwise.
AcGeVector2d rotated(const AcGeVector2d& vector, bool clockwise) {
  return clockwise ? AcGeVector2d(vector.y, -vector.x) : AcGeVector2d(-vector.y, vector.x);
}

std::unique_ptr<AcDbDimension> slideDimension(const PIInfo& record, Adesk::Int32 kind, AcDbDatabase* db) {
  const bool incoming = kind == RvDbAlignment::kGripSlideIn;
  const AcGeVector2d v = record.piPoint - (incoming ? record.fromPoint : record.toPoint);
  // Chooses the outer side of the corner. Incoming, v runs forward, so a left turn needs its right
  // side: v (10,0) gives the normal (0,-1). Outgoing, v runs backward from the far point to the
  // PI, so the choice is reversed.
  const bool clockwise = incoming ? record.leftTurn != 0 : record.leftTurn == 0;
  AcGeVector2d normal;
  // The PI can coincide with the neighbouring point; any fixed normal will do then, as there is no
  // tangent to stand off from.
  if (!unit(rotated(v, clockwise), normal)) normal = AcGeVector2d::kYAxis;
  const AcGePoint2d line = record.piPoint + normal * (kDimLinePixels * unitsPerPixel());
  // Both measured points start on the PI. updateDimension moves only the second one, so the first
  // keeps the place where the drag began and the dimension shows the shift from there.
  auto dimension = std::make_unique<AcDbAlignedDimension>(at3d(record.piPoint), at3d(record.piPoint), at3d(line));
  dimension->setDatabaseDefaults(db);
  return dimension;
}

std::unique_ptr<AcDbDimension> radialDimension(const AcGePoint2d& centre, const AcGePoint2d& chord, const CString& text,
                                               AcDbDatabase* db) {
  auto dimension = std::make_unique<AcDbRadialDimension>(at3d(centre), at3d(chord), 0.0);
  dimension->setDatabaseDefaults(db);
  setText(*dimension, text);
  return dimension;
}

// The dynamic dimension of a grip with its flags; null when the grip gets none.
std::unique_ptr<AcDbDimension> gripDimension(const RvDbAlignment& alignment, const RvDbAlignment::GripInfo& info,
                                             const AcGePoint3d& gripPoint, unsigned int& flags) {
  // Grip records hold an index into this list. It must be requested with the same arguments as in
  // subGetGripPoints, or the index would name a different PI.
  PIList records;
  alignment.plan().getTangentIntersectionPoints(records, 0, 1, 1);
  if (info.recordIndex < 0 || info.recordIndex >= records.length()) return nullptr;
  const PIInfo& r = records[info.recordIndex];
  AcDbDatabase* db = alignment.database();
  const unsigned int focalEditable = AcDbDimData::kDimFocal | AcDbDimData::kDimEditable;
  switch (info.kind) {
    case RvDbAlignment::kGripSlideIn:
    case RvDbAlignment::kGripSlideOut: flags = focalEditable; return slideDimension(r, info.kind, db);
    case RvDbAlignment::kGripCurveMid: {
      // The style can show a radius grip whose record has neither curve data nor a radius; there
      // is nothing to label then.
      if (!isCurved(r)) return nullptr;
      AcGePoint2d centre, chord;
      if (!radiusGeometry(alignment.plan(), r, centre, chord)) centre = AcGePoint2d::kOrigin;
      flags = focalEditable | AcDbDimData::kDimHideIfValueIsZero;
      // The radius is signed by its turn, so the label takes its absolute value. The leader ends
      // at the grip itself, which stands on the middle of the arc.
      return radialDimension(centre, at2d(gripPoint), numberText(u"R%s", std::fabs(r.arcRadius), db), db);
    }
    case RvDbAlignment::kGripCurveStart:
    case RvDbAlignment::kGripCurveEnd: {
      AcGePoint2d centre, chord;
      double baseLength = 0.0;
      if (!spiralLengthsSet(r) || !spiralGeometry(alignment.plan(), r, info.kind, centre, chord, baseLength))
        return nullptr;
      flags = focalEditable;
      return radialDimension(centre, chord, numberText(u"L%s", baseLength, db), db);
    }
    // PI, joint and end grips are dragged without a dimension.
    default: return nullptr;
  }
}

}  // namespace rvagentitygrips

using namespace rvagentitygrips;

// The pointer belongs to mGripInfos and is valid until subGripStatus clears that list.
const RvDbAlignment::GripInfo* RvDbAlignment::gripInfoAt(int index) const {
  if (index < 0 || index >= gripInfoCount()) return nullptr;
  return mGripInfos[size_t(index)].get();
}

// The info travels as the grip's application data and comes back in the draw, tooltip, dimension
// and move functions. The grip does not own it. The same dimension function serves hovering over
// the grip and making it hot.
AcDbGripData* RvDbAlignment::grip_create(const AcGePoint3d& point, GripInfo* info) {
  return new AcDbGripData(point, info, nullptr, nullptr, grip_worldDraw, nullptr, nullptr, grip_toolTipFunc,
                          dim_gripDimensionFunc, dim_gripDimensionFunc);
}

bool RvDbAlignment::grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                                   AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  const auto* info = grip != nullptr ? static_cast<const GripInfo*>(grip->appData()) : nullptr;
  if (info == nullptr) return true;
  const int glyph = glyphOf(info->kind);
  if (glyph == kNoGlyph) return true;
  // Only the arrow glyph is turned along its tangent; the stored direction also carries the offset
  // length, so it is not a unit vector.
  const AcGeVector2d direction = glyph == kGlyphArrow ? info->direction : AcGeVector2d::kXAxis;
  return rvobGripWorldDraw(glyph, grip, worldDraw, entityId, int(type), imageGripPoint, gripSize, &direction);
}

const ACHAR* RvDbAlignment::grip_toolTipFunc(AcDbGripData* grip) {
  const auto* info = grip != nullptr ? static_cast<const GripInfo*>(grip->appData()) : nullptr;
  return info != nullptr ? static_cast<const ACHAR*>(info->toolTip) : u"";
}

// Collects every grip the record could have, whatever the style shows; subGetGripPoints filters
// them and places them. The new infos are handed over as raw pointers, and the caller must take
// ownership of each one in made.
void RvDbAlignment::addRecordGrips(const PIList& records, int index, double offsetLength, bool enableEntCountChanging,
                                   std::vector<GripInfo*>& made) const {
  const PIInfo& r = records[index];
  const auto add = [&](Adesk::Int32 kind, const AcGeVector2d& direction = AcGeVector2d::kXAxis,
                       Adesk::Int32 curveIndex = -1) {
    auto* info = new GripInfo();
    info->kind = kind;
    info->recordIndex = index;
    info->curveIndex = curveIndex;
    info->toolTip = toolTipOf(kind);
    info->direction = direction;
    // The PI is the starting position for every kind; subGetGripPoints replaces it for curve grips
    // and shifts it for slide grips.
    info->point = r.piPoint;
    made.push_back(info);
  };
  // A record that is just one arc, with a radius but no curve data. Its PI grip is withheld unless
  // the style lets the number of elements change.
  const bool lockedArc = r.hasCurveData == 0 && r.firstIndex == r.lastIndex && hasRadius(r) && !enableEntCountChanging;
  if (r.movable && r.piType != RvSt::kPICurveJoint && !lockedArc) {
    add(kGripPI);
    AcGeVector2d in, out;
    // A slide needs a tangent on both sides, so the first and last records and chain ends get the
    // PI grip alone.
    if (r.piType != RvSt::kPIChainEnd && index > 0 && index + 1 < records.length()) {
      // The direction runs from the previous PI through this one, so the grip lies beyond the PI
      // on the extended tangent: previous (0,0), PI (100,0) and offset 5 put it at (105,0). The
      // outgoing grip mirrors this from the next PI.
      if (unit(r.piPoint - records[index - 1].piPoint, in)) add(kGripSlideIn, in * offsetLength);
      if (unit(r.piPoint - records[index + 1].piPoint, out)) add(kGripSlideOut, out * offsetLength);
    }
  }
  // Moving a joint turns it into an ordinary PI between tangents, see moveRecord, which is why it
  // is tied to this setting.
  if (r.movable && r.piType == RvSt::kPICurveJoint && enableEntCountChanging) add(kGripJoint);
  if (!r.hasCurveData) return;
  const auto isSpiral = [&](int k) { return mPlan.at(k) != nullptr && mPlan.at(k)->asSpiral() != nullptr; };
  const auto isArc = [&](int k) { return mPlan.at(k) != nullptr && mPlan.at(k)->asCurve() != nullptr; };
  // The difference is one less than the number of elements in the curve: 2 stands for three
  // elements with the arc in the middle, 1 for a pair and 0 for a single element. Longer curves
  // get no curve grips.
  switch (r.lastIndex - r.firstIndex) {
    case 2:
      add(kGripCurveStart);
      add(kGripCurveEnd);
      add(kGripCurveMid, AcGeVector2d::kXAxis, r.firstIndex + 1);
      break;
    case 1:
      // In a pair only the side that has a spiral gets a start or end grip, and the radius grip
      // goes to whichever element is the arc.
      if (isSpiral(r.firstIndex)) add(kGripCurveStart);
      if (isArc(r.firstIndex)) add(kGripCurveMid, AcGeVector2d::kXAxis, r.firstIndex);
      else if (isArc(r.lastIndex)) add(kGripCurveMid, AcGeVector2d::kXAxis, r.lastIndex);
      if (isSpiral(r.lastIndex)) add(kGripCurveEnd);
      break;
    case 0:
      add(kGripCurveMid, AcGeVector2d::kXAxis, r.firstIndex);
      add(kGripCurveStart);
      add(kGripCurveEnd);
      break;
    default: break;
  }
}

void RvDbAlignment::addEndGrips(int recordCount, double offsetLength, std::vector<GripInfo*>& made) const {
  const auto add = [&](int recordIndex, const AcGeVector2d& along, const ACHAR* toolTip) {
    AcGeVector2d direction;
    if (!unit(along, direction)) return;
    auto* info = new GripInfo();
    info->kind = kGripAlignmentEnd;
    info->recordIndex = recordIndex;
    info->toolTip = toolTip;
    info->direction = direction * offsetLength;
    // A placeholder: the true end point is read from the plan when subGetGripPoints places the
    // grip.
    info->point = AcGePoint2d::kOrigin;
    made.push_back(info);
  };
  // A plan that starts or ends with a spiral gets no grip there, matching moveEndRecord, which
  // handles lines and arcs only.
  const auto endsWithLineOrArc = [](const RvRsPlanEntity* element) {
    return element != nullptr && (element->asTangent() != nullptr || element->asCurve() != nullptr);
  };
  // The direction at the start points into the alignment, so it is negated to make the arrow point
  // outwards, as it does at the other end.
  if (endsWithLineOrArc(mPlan.first())) add(0, -mPlan.direction(0.0), u"Начало трассы");
  if (endsWithLineOrArc(mPlan.at(mPlan.count() - 1)))
    add(recordCount - 1, mPlan.direction(mPlan.length()), u"Конец трассы");
}

// Builds the candidates for all records first, then keeps those the style shows. It is const but
// still fills mGripInfos, which must outlive the grips handed to the host.
Acad::ErrorStatus RvDbAlignment::subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                                  const AcGeVector3d&, int) const {
  assertReadEnabled();
  // These alignments get no grips at all: those of another project, compound ones, ones with an
  // offset of a spiral, ones tied to a survey object and ones without a valid plan.
  if (!belongsToCurrentProject() || mIsCompound || сontainSpiralOffset() || !mSurveyObjectId.isNull() ||
      !mPlan.isValid())
    return kStatusRefused;
  PIList records;
  if (mPlan.getTangentIntersectionPoints(records, 0, 1, 1) == 0 || records.isEmpty()) return kStatusRefused;
  const GripSettings settings(styleId());
  // The offset follows the view scale: a grip size of 10 and a unit size of 0.4 give 2.5 * 10 *
  // 0.4 = 10.
  const double offsetLength = kGripOffsetFactor * gripSize * curViewUnitSize;
  std::vector<GripInfo*> made;
  for (int i = 0; i < records.length(); ++i)
    addRecordGrips(records, i, offsetLength, settings.values.enableEntCountChanging, made);
  addEndGrips(records.length(), offsetLength, made);
  for (GripInfo* info : made) {
    // Ownership is taken before the filter, so the info of a hidden grip is freed by the continue
    // below.
    std::unique_ptr<GripInfo> owned(info);
    if (!settings.shows(info->kind)) continue;
    AcGePoint3d anchor;
    AcGePoint3d at = at3d(info->point);
    switch (info->kind) {
      case kGripCurveStart: at = at3d(records[info->recordIndex].fromPoint); break;
      case kGripCurveEnd: at = at3d(records[info->recordIndex].toPoint); break;
      // The index was stored by addRecordGrips for this same plan; radius grips are the only ones
      // that carry it.
      case kGripCurveMid: at = at3d(arcMidpoint(*mPlan.at(info->curveIndex))); break;
      case kGripSlideIn:
      case kGripSlideOut:
        anchor = at3d(info->point);
        at = at3d(info->point + info->direction);
        break;
      case kGripAlignmentEnd: {
        // An end grip refers to the first or the last record, so index 0 tells the start from the
        // end.
        const bool start = info->recordIndex == 0;
        anchor = at3d(start ? mPlan.startPoint() : mPlan.endPoint());
        const AcGePoint2d base = start ? mPlan.first()->startPoint(0) : mPlan.at(mPlan.count() - 1)->endPoint(0);
        at = at3d(base + info->direction);
        break;
      }
      default: break;
    }
    // The arrows are drawn away from the point they move, so the real PI or plan end is given
    // below as the alternate base point.
    AcDbGripData* grip = grip_create(at, info);
    if (info->kind == kGripSlideIn || info->kind == kGripSlideOut || info->kind == kGripAlignmentEnd)
      grip->setAlternateBasePoint(&anchor);
    grips.append(grip);
    // The grip holds just a raw pointer to the info. Moving the owner into the list keeps that
    // pointer valid after the loop.
    mGripInfos.push_back(std::move(owned));
  }
  return Acad::eOk;
}

// Moves the first or last point along its element. A line is handled through the records alone,
// while an arc is changed in mPlan directly, so the caller must be able to restore the plan.
void RvDbAlignment::moveEndRecord(const GripInfo& info, PIList& records, const AcGeVector2d& offset) {
  const bool atStart = info.recordIndex == 0;
  RvRsPlanEntity* element = atStart ? mPlan.first() : mPlan.at(mPlan.count() - 1);
  PIInfo& r = records[info.recordIndex];
  if (element == nullptr) return;
  const AcGePoint2d target = r.piPoint + offset;
  if (element->asTangent() != nullptr) {
    const AcGePoint2d fixed = atStart ? element->endPoint(0) : element->startPoint(0);
    AcGeVector2d ray;
    if (!unit(r.piPoint - fixed, ray)) return;
    // The far end stays fixed and the sideways part of the drag is dropped: fixed (0,0), PI
    // (100,0) and offset (20,5) give (120,0). A drag back past the fixed end is clamped to it.
    const AcGePoint2d c = fixed + ray * std::max(0.0, (target - fixed).dotProduct(ray));
    // A line shrunk to nothing is not accepted; the record keeps its old point.
    if (!c.isEqualTo(fixed)) r.piPoint = c;
    return;
  }
  RvRsPlanEntityCurve* arc = element->asCurve();
  if (arc == nullptr) return;
  const AcGePoint2d centre = arc->centerPoint();
  AcGeVector2d towards;
  // A target on the centre gives no direction to turn to, so the arc is left as it is.
  if (!unit(target - centre, towards)) return;
  const AcGePoint2d end = atStart ? arc->startPoint(0) : arc->endPoint(0);
  double turn = towards.angle() - (end - centre).angle();
  // Brings the difference of two angles into the range from -pi to pi, so the end takes the short
  // way round: from 350 to 10 degrees the raw -340 becomes 20.
  turn = std::remainder(turn, 2.0 * M_PI);
  // The sign is reversed for a clockwise arc, so that its own angles follow the turn of the
  // cursor.
  const double signedTurn = arc->isClockWise() ? -turn : turn;
  if (atStart) {
    arc->setStartAngle(arc->startAngle() + signedTurn);
    r.piPoint = arc->startPoint(0);
  } else {
    arc->setEndAngle(arc->endAngle() + signedTurn);
    r.piPoint = arc->endPoint(0);
  }
  const int neighbour = atStart ? info.recordIndex + 1 : info.recordIndex - 1;
  // Turning one end also moves the point where the arc's end tangents meet, so the adjoining
  // record has to follow before the plan is rebuilt.
  if (neighbour >= 0 && neighbour < records.length()) records[neighbour].piPoint = arc->intersection(0);
}

// Applies one grip to the record list and returns false when a curve cannot be fitted. The caller
// then has to drop the whole move, since earlier grips may already have changed the list or the
// plan.
bool RvDbAlignment::moveRecord(const GripInfo& info, PIList& records, const AcGeVector3d& offset3d, bool useSnap,
                               double snapStep) {
  const int index = info.recordIndex;
  // A stale index is passed over as a success, so it does not cancel the other grips moved with
  // it.
  if (index < 0 || index >= records.length()) return true;
  // Work is done on a copy, so a failed fit leaves the list untouched.
  PIInfo r = records[index];
  const AcGeVector2d offset = flat(offset3d);
  // Stays -1 for moves that fit no curve, 0 is a failed fit and a positive value a successful one;
  // snapping below applies to the last case only.
  int fitted = -1;
  switch (info.kind) {
    case kGripPI: r.piPoint += offset; break;
    case kGripSlideIn:
      // The slide is bound to the line through the previous PI, so the direction of the incoming
      // tangent does not change.
      if (index > 0) r.piPoint = nearestOnLine(records[index - 1].piPoint, r.piPoint, r.piPoint + offset);
      break;
    case kGripSlideOut:
      if (index + 1 < records.length())
        r.piPoint = nearestOnLine(r.piPoint, records[index + 1].piPoint, r.piPoint + offset);
      break;
    case kGripCurveMid: {
      const RvRsPlanEntity* arc = mPlan.at(info.curveIndex);
      if (arc == nullptr) return false;
      // The new curve is to pass through the dragged middle of the old arc.
      fitted = RvMtAlignment::filletVertexByPoint(mPlan, r, arcMidpoint(*arc) + offset);
      break;
    }
    case kGripCurveStart:
      // The dragged start is first put back on the incoming tangent, as a curve can begin only
      // there; the end grip does the same with the outgoing tangent.
      fitted = RvMtAlignment::filletVertexByStartPoint(mPlan, r,
                                                       nearestOnLine(r.fromPoint, r.piPoint, r.fromPoint + offset));
      break;
    case kGripCurveEnd:
      fitted = RvMtAlignment::filletVertexByEndPoint(mPlan, r, nearestOnLine(r.piPoint, r.toPoint, r.toPoint + offset));
      break;
    case kGripJoint:
      r.piPoint += offset;
      // A joint between two curves becomes an ordinary PI between tangents, so the rebuilt plan
      // can have a different number of elements.
      r.piType = RvSt::kPITangents;
      break;
    case kGripAlignmentEnd:
      moveEndRecord(info, records, offset);
      // moveEndRecord writes into the list itself. Without reading the record again, the store
      // below would overwrite its result with the old copy.
      r = records[index];
      break;
    default: break;
  }
  if (fitted == 0) return false;
  // Snapping follows any successful fit, so dragging the start or end of a curve also lands on a
  // radius step.
  if (fitted > 0 && useSnap) r.arcRadius = snappedRadius(r.arcRadius, snapStep);
  records[index] = r;
  return true;
}

// All grips of one drag change the same record list, and the plan is rebuilt once at the end. On
// any refusal the plan is restored as a whole.
Acad::ErrorStatus RvDbAlignment::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                     int) {
  assertWriteEnabled();
  PIList records;
  mPlan.getTangentIntersectionPoints(records, 0, 1, 1);
  const GripSettings settings(styleId());
  // End grips on arcs turn the arc itself; a refused rebuild gives the plan back as it was.
  const RvRsAlignmentPlan before(mPlan);
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* info = static_cast<const GripInfo*>(gripAppData[i]);
    if (info == nullptr) continue;
    if (!moveRecord(*info, records, offset, settings.values.useSnapRadius, settings.values.snapRadius)) {
      // An end grip handled earlier in the loop may already have turned an arc in the plan.
      mPlan = before;
      return kStatusRefused;
    }
  }
  if (calculatePlan(records) == 0) {
    mPlan = before;
    return kStatusRefused;
  }
  // The dimensions come last because they read arcs and spirals from the rebuilt plan.
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* info = static_cast<const GripInfo*>(gripAppData[i]);
    if (info != nullptr && info->dimData != nullptr) updateDimension(*info, records);
  }
  return Acad::eOk;
}

// Requires a grip whose dimData is set; the caller checks it.
void RvDbAlignment::updateDimension(const GripInfo& info, const PIList& records) const {
  if (info.recordIndex < 0 || info.recordIndex >= records.length() || info.dimData->dimension() == nullptr) return;
  const PIInfo& r = records[info.recordIndex];
  AcDbDimension& dimension = *info.dimData->dimension();
  AcDbDatabase* db = database();
  const bool curveKind = info.kind == kGripCurveStart || info.kind == kGripCurveMid || info.kind == kGripCurveEnd;
  // Slide grips take this branch even on a curved record, since their dimension measures the shift
  // of the PI and not the curve.
  if (!isCurved(r) || !curveKind) {
    auto* aligned = AcDbAlignedDimension::cast(&dimension);
    if (aligned == nullptr || (info.kind != kGripSlideIn && info.kind != kGripSlideOut)) return;
    const int neighbour = info.kind == kGripSlideIn ? info.recordIndex - 1 : info.recordIndex + 1;
    if (neighbour < 0 || neighbour >= records.length()) return;
    aligned->setXLine2Point(at3d(r.piPoint));
    const AcGePoint2d first = at2d(aligned->xLine1Point());
    AcGeVector2d toNeighbour, toPI;
    // The shift is shown as negative when the PI moves towards the neighbour: dragged from (100,0)
    // to (90,0) with the previous PI at (0,0), it reads -10. Typed values use the same sign in
    // dim_setDimValueFunc. An unmoved PI has no direction and gets no minus.
    const bool towards = unit(records[neighbour].piPoint - first, toNeighbour) && unit(r.piPoint - first, toPI) &&
                         toNeighbour.isEqualTo(toPI);
    const double distance = first.distanceTo(r.piPoint);
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    setText(dimension, numberText(towards ? u"-%s" : u"%s", distance, working));
    return;
  }
  auto* radial = AcDbRadialDimension::cast(&dimension);
  if (radial == nullptr) return;
  AcGePoint2d centre, chord;
  CString text;
  if (info.kind == kGripCurveMid) {
    // The centre and chord point come from the rebuilt plan, but the radius comes from the record;
    // without an arc the old dimension stays as it is.
    if (!radiusGeometry(mPlan, r, centre, chord)) return;
    text = numberText(u"R%s", std::fabs(r.arcRadius), db);
  } else {
    double baseLength = 0.0;
    if (r.hasCurveData == 0 || !hasValue(r.spiralInLength) || !hasValue(r.spiralOutLength) ||
        !spiralGeometry(mPlan, r, info.kind, centre, chord, baseLength))
      return;
    text = numberText(u"L%s", baseLength, db);
  }
  info.dimData->setDimInvisible(false);
  info.dimData->setDimEditable(true);
  radial->setCenter(at3d(centre));
  radial->setChordPoint(at3d(chord));
  setText(dimension, text);
}

void RvDbAlignment::subGripStatus(AcDb::GripStat status) {
  if (status == AcDb::kGripsToBeDeleted) {
    // Frees the infos, so from here on the application data of the old grips must not be used.
    mGripInfos.clear();
    return;
  }
  // The host deletes the dimensions now; the records must not keep their addresses.
  if (status == AcDb::kDimDataToBeDeleted)
    for (const auto& info : mGripInfos) info->dimData = nullptr;
}

// Creates the dimension when the host asks for it and links it both ways: the data carries the
// grip info for typed values, and the info keeps the data for updateDimension.
void RvDbAlignment::dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double,
                                          AcDbDimDataPtrArray& dimData) {
  auto* info = grip != nullptr ? static_cast<GripInfo*>(grip->appData()) : nullptr;
  if (info == nullptr) return;
  RvDbAlignment* alignment = nullptr;
  if (acdbOpenObject(alignment, entityId, AcDb::kForRead) != Acad::eOk || alignment == nullptr) return;
  unsigned int flags = 0;
  std::unique_ptr<AcDbDimension> dimension;
  // Despite its name the setting governs slide and spiral dimensions too, as nothing is built
  // without it.
  if (GripSettings(alignment->styleId()).values.showDimRadius)
    dimension = gripDimension(*alignment, *info, grip->gripPoint(), flags);
  // Closed before the early return, so the alignment does not stay open when the grip has no
  // dimension.
  alignment->close();
  if (!dimension) return;
  dimension->setNormal(AcGeVector3d::kZAxis);
  dimension->setElevation(0.0);
  dimension->setDynamicDimension(true);
  // The dimension passes to the data object, which the host deletes later; release keeps the smart
  // pointer from deleting it too.
  auto* data = new AcDbDimData(dimension.release(), dim_setDimValueFunc, flags, info);
  data->setOwnerId(entityId);
  dimData.append(data);
  // Kept for updates during the drag; subGripStatus resets it when the host is about to delete the
  // data.
  info->dimData = data;
}

// Applies a typed value to the record and rebuilds the plan. The returned vector is the offset the
// host goes on with: the true shift for a slide, the given one unchanged otherwise.
AcGeVector3d RvDbAlignment::dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double newValue,
                                                const AcGeVector3d& offset) {
  RvDbAlignment* alignment = RvDbAlignment::cast(entity);
  const auto* info = dimData != nullptr ? static_cast<const GripInfo*>(dimData->appData()) : nullptr;
  if (alignment == nullptr || info == nullptr) return offset;
  alignment->assertWriteEnabled();
  // A value of practically zero is no usable length or radius and no shift, so it changes nothing.
  if (std::fabs(newValue) <= AcGeContext::gTol.equalPoint()) return offset;
  PIList records;
  alignment->mPlan.getTangentIntersectionPoints(records, 0, 1, 1);
  if (info->recordIndex < 0 || info->recordIndex >= records.length()) return offset;
  // A reference, so the changes below go straight into the list passed to calculatePlan.
  PIInfo& r = records[info->recordIndex];
  if (info->kind == kGripSlideIn || info->kind == kGripSlideOut) {
    AcGeVector2d u;
    if (!unit(r.piPoint - (info->kind == kGripSlideIn ? r.fromPoint : r.toPoint), u)) return offset;
    // Positive values move the PI away from the neighbouring point: from (0,0), PI (100,0) and a
    // typed 20 give (120,0) and return (20,0,0), while -20 would bring it to (80,0).
    const AcGeVector2d shift = u * newValue;
    r.piPoint += shift;
    alignment->calculatePlan(records);
    return AcGeVector3d(shift.x, shift.y, 0.0);
  }
  if (!isCurved(r)) return offset;
  // A typed length or radius replaces one the record already has. Where that value is absent,
  // nothing is added and the plan is not rebuilt.
  if (info->kind == kGripCurveStart && hasValue(r.spiralInLength)) r.spiralInLength = newValue;
  else if (info->kind == kGripCurveEnd && hasValue(r.spiralOutLength)) r.spiralOutLength = newValue;
  else if (info->kind == kGripCurveMid && hasRadius(r)) r.arcRadius = newValue;
  else return offset;
  alignment->calculatePlan(records);
  return offset;
}

// Adds no grips for subentities; it only tells alignments of the current project from those of
// another.
Acad::ErrorStatus RvDbAlignment::subGetGripPointsAtSubentPath(const AcDbFullSubentPath&, AcDbGripDataPtrArray&, double,
                                                              int, const AcGeVector3d&, int) const {
  assertReadEnabled();
  return belongsToCurrentProject() ? Acad::eOk : kStatusRefused;
}

// The move is accepted without effect, in keeping with the empty grip list above.
Acad::ErrorStatus RvDbAlignment::subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray&, const AcDbVoidPtrArray&,
                                                                const AcGeVector3d&, int) {
  assertWriteEnabled();
  return Acad::eOk;
}
