// Checking a profile against the design criteria of an error band style: the violations at its points
// of intersection and on its tangents, and the station ranges whose grade stays below the minimum.
#include <algorithm>
#include <cmath>
#include <memory>

#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileEntity.h"
#include "RvDbProfileEntityCurveAsymmetric.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvRsProfilePVI.h"
#include "RvStValueDistance.h"
#include "RvStValueGrade.h"
#include "RvStValueTypes.h"
#include "acutads.h"
#include "dbapserv.h"
#include "gearc2d.h"
#include "geline2d.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntity.h"
#include "rvstDrawingSettings.h"

namespace rvpfvalidate {

// A crossing of the flat band that does not lie on the curve.
constexpr double kNoCrossing = 1e10;

// The kind numbers go into Violations::kinds as plain integers. kKindNone doubles as the mark of
// an empty PointEntries, and kKindSeveral is given out by PointEntries alone.
enum Kind : int {
  kKindNone = 0,
  kKindSpiral = 1,
  kKindGrade = 2,
  kKindGradeChange = 3,
  kKindRadius = 4,
  kKindLength = 5,
  kKindSeveral = 6,
};

constexpr const ACHAR* kSpiralText = u"Вершина профиля лежит на пререходной кривой в плане";
// This head and those down to kTangentLengthText end inside an open bracket; withValue adds the
// value and closes it.
constexpr const ACHAR* kGradeInText = u"Уклон больше допустимого (входной: ";
constexpr const ACHAR* kGradeOutText = u"Уклон больше допустимого (выходной: ";
constexpr const ACHAR* kChangeSagText = u"Разность уклонов больше допустимой (яма: ";
constexpr const ACHAR* kChangeCrestText = u"Разность уклонов больше допустимой (горб: ";
constexpr const ACHAR* kRadiusCrestText = u"Радиус меньше допустимого (выпуклая: ";
constexpr const ACHAR* kRadiusSagText = u"Радиус меньше допустимого (вогнутая: ";
constexpr const ACHAR* kCurveLengthText = u"Длина меньше допустимой (кривая: ";
constexpr const ACHAR* kTangentLengthText = u"Длина меньше допустимой (прямая: ";
constexpr const ACHAR* kZoneStartText = u"Уклон меньше допустимого (пикет начала: ";
constexpr const ACHAR* kZoneEndText = u", пикет конца: ";
// Handed to acutPrintf as the format itself, so a percent sign put here would be read as a format
// specifier.
constexpr const ACHAR* kNoZonesText = u"\nЗоны нарушения уклона не обнаружены";

// The working drawing's grade and distance formats; a default format when the drawing has none.
CString gradeText(double value) {
  // The conditional inside the if covers both a missing setting and one that is not a grade;
  // either way the default format below is used.
  RvStValue* shared = rvstSettingsValue(RvSt::kValueGrade, acdbHostApplicationServices()->workingDatabase(), nullptr);
  if (const RvStValueGrade* grade = shared != nullptr ? shared->asGrade() : nullptr) return grade->valueToPrompt(value);
  return RvStValueGrade().valueToPrompt(value);
}

CString distanceText(double value) {
  RvStValue* shared =
      rvstSettingsValue(RvSt::kValueDistance, acdbHostApplicationServices()->workingDatabase(), nullptr);
  if (const RvStValueDistance* distance = shared != nullptr ? shared->asDistance() : nullptr)
    return distance->valueToPrompt(value);
  return RvStValueDistance().valueToPrompt(value);
}

// Expects a head with an open bracket, as the closing one is added here.
CString withValue(const ACHAR* head, const CString& value) { return CString(head) + value + CString(u")"); }

// The entries of one point of intersection: each violation appended at once (separate mode) or gathered
// into one entry (combined mode) appended by `finish`.
class PointEntries {
public:
  PointEntries(RvDbProfileViewBandStyleError::Violations& found, double station, bool combine)
      : mFound(found), mStation(station), mCombine(combine) {}

  // In combined mode nothing reaches the caller's arrays until finish runs, so each path through a
  // check has to end with finish or its violations are lost.
  void fail(int kind, const CString& text) {
    if (!mCombine) {
      append(kind, text);
      return;
    }
    // A second failure turns the kind into kKindSeveral even when both are of the same kind: an
    // entry grade and an exit grade over the limit give 6, not 2. The messages are joined line by
    // line.
    mKind = mKind != kKindNone ? kKindSeveral : kind;
    mMessage = mMessage.IsEmpty() ? text : mMessage + CString(u"\n") + text;
  }
  void finish() {
    if (mCombine && mKind != kKindNone) append(mKind, mMessage);
  }

private:
  // Kinds, stations and messages are parallel arrays: index i in all three describes one
  // violation, so they must grow together.
  void append(int kind, const CString& text) {
    mFound.kinds.append(kind);
    mFound.stations.append(mStation);
    mFound.messages.append(text);
  }

  RvDbProfileViewBandStyleError::Violations& mFound;
  double mStation;
  bool mCombine;
  int mKind = kKindNone;
  CString mMessage;
};

// The slope of a circle's tangent at a point of it.
double circleGrade(const AcGeCircArc2d& arc, const AcGePoint2d& point) {
  // The tangent is perpendicular to the radius, which gives -dx/dy. With the centre at (0, 100)
  // and the point at (60, 20) it is -60 / -80 = 0.75, rising. A point level with the centre has a
  // vertical tangent and no finite result.
  const AcGePoint2d c = arc.center();
  return -(point.x - c.x) / (point.y - c.y);
}

// The station where the arc's grade equals `grade`: on the line through the centre normal to that grade.
double arcCrossing(const AcGeCircArc2d& arc, double grade) {
  // The direction (-grade, 1) is perpendicular to the tangent direction (1, grade), so the line
  // meets the circle where the tangent has that grade.
  const AcGeLine2d normal(arc.center(), AcGeVector2d(-grade, 1.0));
  int count = 0;
  AcGePoint2d first, second;
  // The line meets the full circle at two opposite points, but an arc shorter than a half circle
  // holds at most one of them, so reading the first is enough for such arcs.
  if (!arc.intersectWith(normal, count, first, second) || count < 1) return kNoCrossing;
  return first.x;
}

// The grade of a parabola changes linearly with the distance from its start, so the crossing is
// found by proportion. From -0.02 to 0.03 over 100, grade 0.005 is reached at 0.025 * 100 / 0.05 =
// 50 and -0.005 at 30.
double parabolaCrossing(const RvGeParabola& parabola, double grade) {
  const double g0 = parabola.gradeIn(), g1 = parabola.gradeOut();
  const double length = std::fabs(parabola.lengthProj());
  // With equal end grades the grade is constant; there is no single crossing and the division
  // below would be by zero.
  if (g1 == g0) return kNoCrossing;
  const double t = (grade - g0) * length / (g1 - g0);
  // The start counts as on the curve and the end does not. Written as a negated range test, it
  // also turns down a NaN.
  if (!(t >= 0.0 && t < length)) return kNoCrossing;
  return parabola.basePoint().x + t;
}

// The zone of a curve from its end grades and the crossings of the flat band. A curve with one flat end
// runs flat from that end to the crossing that lies on it, or over the whole curve when none does.
bool curveZone(double g0, double g1, double startStation, double endStation, double grade, double crossPlus,
               double crossMinus, AcGePoint2d& zone) {
  // An end counts as flat when its grade is strictly below the minimum in size; a grade equal to
  // the minimum is steep enough.
  const bool startFlat = std::fabs(grade) > std::fabs(g0);
  const bool endFlat = std::fabs(grade) > std::fabs(g1);
  // Grade runs steadily from one end to the other on these curves, so two flat ends mean that all
  // between them is flat too.
  if (startFlat && endFlat) {
    zone = AcGePoint2d(startStation, endStation);
    return true;
  }
  // With one flat end at most one of the two crossings is expected on the curve, and the other is
  // kNoCrossing. Being very large, that mark loses in the minimum, so the real crossing is picked:
  // 15 against 1e10 gives 15.
  const double nearer = std::min(crossPlus, crossMinus);
  if (startFlat) {
    zone = AcGePoint2d(startStation, nearer == kNoCrossing ? endStation : nearer);
    return true;
  }
  if (endFlat) {
    zone = AcGePoint2d(nearer == kNoCrossing ? startStation : nearer, endStation);
    return true;
  }
  // Both ends are steep here. With the same sign the grade never passes through the flat band;
  // with opposite signs it passes through all of it, and the zone lies between the two crossings.
  // From -0.02 to 0.03 over 100 with minimum 0.005 that is 30 to 50 from the start.
  if (g0 * g1 > 0.0) return false;
  if (crossPlus == kNoCrossing || crossMinus == kNoCrossing) return false;
  zone = AcGePoint2d(std::min(crossPlus, crossMinus), std::max(crossPlus, crossMinus));
  return true;
}

// Zone i swallows every following zone it touches or overlaps.
void mergeZones(AcArray<AcGePoint2d>& zones) {
  int i = 0;
  while (i < zones.length() - 1) {
    if (zones[i].y >= zones[i + 1].x) {
      // The larger end is kept because the next zone may lie wholly inside this one: (0, 100) and
      // (20, 40) stay (0, 100). The index does not move on, so the grown zone is tested against
      // its new neighbour.
      zones[i].y = std::max(zones[i].y, zones[i + 1].y);
      zones.removeAt(i + 1);
      continue;
    }
    ++i;
  }
}

// The alignment of the profile, open for read while the object lives.
class OpenAlignment {
public:
  explicit OpenAlignment(const AcDbObjectId& id) {
    // The pointer is put back to null on failure, so the destructor closes just what was really
    // opened.
    if (id.isNull() || acdbOpenObject(mAlignment, id, AcDb::kForRead) != Acad::eOk) mAlignment = nullptr;
  }
  ~OpenAlignment() {
    if (mAlignment != nullptr) mAlignment->close();
  }
  // A copy would close the same alignment a second time.
  OpenAlignment(const OpenAlignment&) = delete;
  OpenAlignment& operator=(const OpenAlignment&) = delete;
  RvDbAlignment* get() const { return mAlignment; }

private:
  RvDbAlignment* mAlignment = nullptr;
};

}  // namespace rvpfvalidate

// Spreads the result of the Violations form over separate arrays, replacing what they held. It
// passes true for reportNoZones, so a minimum grade check that finds nothing prints a message.
bool RvDbProfileViewBandStyleError::validateProfile(RvDbProfile* profile, AcArray<int>& kinds,
                                                    AcArray<double>& stations, AcArray<CString>& messages, bool combine,
                                                    AcArray<AcGePoint2d>& zones, AcArray<CString>& zoneMessages) const {
  Violations found;
  const bool any = validateProfile(profile, found, combine, true);
  kinds = found.kinds;
  stations = found.stations;
  messages = found.messages;
  zones = found.zones;
  zoneMessages = found.zoneMessages;
  return any;
}

bool RvDbProfileViewBandStyleError::validateProfile(RvDbProfile* profile, Violations& found, bool combine,
                                                    bool reportNoZones) const {
  assertReadEnabled();
  // Cleared before the early returns, so a caller never sees the violations of an earlier check.
  found = Violations();
  if (profile == nullptr) return false;
  // An alignment that does not open ends the check, as one that is missing.
  const rvpfvalidate::OpenAlignment alignment(profile->alignmentId());
  if (alignment.get() == nullptr) return false;
  for (int i = 0; i < profile->pviCount(); ++i) {
    const RvRsProfilePVI* pvi = profile->pviAt(i);
    checkPointOfIntersection(pvi, alignment.get(), combine, found);
    // The last point has no tangent after it; this test is also what allows checkTangentAfter to
    // use nextPVI without checking it.
    if (mCriteria.checkLength && pvi->nextPVI() != nullptr) checkTangentAfter(pvi, found);
  }
  if (mCriteria.checkGradeMinimum) {
    AcArray<double> starts, ends;
    // Both calls find the same zones; they differ in that getGradeMinimumRegion prints a message
    // when there are none.
    const bool zonesFound = reportNoZones ? getGradeMinimumRegion(profile, mCriteria.gradeMinimum, starts, ends)
                                          : findGradeMinimumZones(profile, mCriteria.gradeMinimum, starts, ends);
    for (int i = 0; zonesFound && i < starts.length() && i < ends.length(); ++i) {
      found.zones.append(AcGePoint2d(starts[i], ends[i]));
      found.zoneMessages.append(CString(rvpfvalidate::kZoneStartText) +
                                rvdbStationToString(starts[i], alignment.get(), true, nullptr) +
                                CString(rvpfvalidate::kZoneEndText) +
                                rvdbStationToString(ends[i], alignment.get(), true, nullptr) + CString(u")"));
    }
  }
  // Zones count as violations too, so the result can be true while kinds, stations and messages
  // are empty.
  return found.kinds.length() > 0 || found.zones.length() > 0;
}

void RvDbProfileViewBandStyleError::checkPointOfIntersection(const RvRsProfilePVI* pvi, RvDbAlignment* alignment,
                                                             bool combine, Violations& found) const {
  using namespace rvpfvalidate;
  const double s = pvi->station(), z = pvi->elevation();
  const RvRsProfilePVI* prev = pvi->prevPVI();
  const RvRsProfilePVI* next = pvi->nextPVI();
  const bool hasCurve = pvi->curveType() != RvRsProfilePVI::kCurveNone;
  PointEntries entries(found, s, combine);
  if (mCriteria.checkGeometry) {
    const RvRsAlignmentPlan& plan = alignment->plan();
    for (int i = 0; i < plan.count(); ++i) {
      const RvRsPlanEntity* element = plan.at(i);
      if (element == nullptr || element->type() != RvSt::kPlanEntitySpiral) continue;
      // Strictly inside: a point exactly at the start or end of a spiral passes.
      if (element->startStation(0) < s && s < element->endStation(0)) entries.fail(kKindSpiral, kSpiralText);
    }
  }
  // Grades run straight from point to point and ignore curves. A rise from 10 to 12 over 100 gives
  // 0.02. At the first and last point the absent side gets 0, and the tests below look at the
  // neighbour pointer so that this 0 is not judged as a real grade.
  const double gIn = prev != nullptr ? (z - prev->elevation()) / (s - prev->station()) : 0.0;
  const double gOut = next != nullptr ? (next->elevation() - z) / (next->station() - s) : 0.0;
  if (mCriteria.checkGrade) {
    // Sizes are compared, so a fall of -0.06 breaks a limit of 0.05 just as a climb does; a grade
    // equal to the limit passes.
    if (prev != nullptr && std::fabs(gIn) > std::fabs(mCriteria.gradeIn))
      entries.fail(kKindGrade, withValue(kGradeInText, gradeText(std::fabs(pvi->gradeIn(0)))));
    if (next != nullptr && std::fabs(gOut) > std::fabs(mCriteria.gradeOut))
      entries.fail(kKindGrade, withValue(kGradeOutText, gradeText(std::fabs(pvi->gradeOut(0)))));
  }
  // Judged just where two tangents meet without a curve, since a curve spreads the change over its
  // length.
  if (mCriteria.checkGradeChange && !hasCurve && prev != nullptr && next != nullptr) {
    const double change = std::fabs(gOut - gIn);
    // A grade that increases makes a sag, otherwise a crest. From -0.02 to 0.03 the change is 0.05
    // and is held against the sag limit.
    if (gOut > gIn) {
      if (change > mCriteria.gradeChangeSag)
        entries.fail(kKindGradeChange, withValue(kChangeSagText, gradeText(change)));
    } else if (change > mCriteria.gradeChangeCrest) {
      entries.fail(kKindGradeChange, withValue(kChangeCrestText, gradeText(change)));
    }
  }
  if (mCriteria.checkRadius && hasCurve) {
    const double radius = std::fabs(pvi->curveRadius());
    // The side of the curve chooses the limit; a curve that is neither crest nor sag gets no
    // radius entry.
    if (pvi->curveSide() == RvRsProfilePVI::kSideCrest && radius < std::fabs(mCriteria.radiusCrest))
      entries.fail(kKindRadius, withValue(kRadiusCrestText, distanceText(radius)));
    else if (pvi->curveSide() == RvRsProfilePVI::kSideSag && radius < std::fabs(mCriteria.radiusSag))
      entries.fail(kKindRadius, withValue(kRadiusSagText, distanceText(radius)));
  }
  if (mCriteria.checkLength && hasCurve) {
    const double length = std::fabs(pvi->lengthProjection());
    if (length < std::fabs(mCriteria.length))
      entries.fail(kKindLength, withValue(kCurveLengthText, distanceText(length)));
  }
  // Has to stay after the last check: in combined mode this is where the gathered entry is
  // written. In separate mode it does nothing.
  entries.finish();
}

// The tangent from the end of this point's curve to the start of the next point's curve; its entry is
// always one of its own, at the tangent's middle.
void RvDbProfileViewBandStyleError::checkTangentAfter(const RvRsProfilePVI* pvi, Violations& found) const {
  // A point without a curve is expected to give its own position for both curve points, so the
  // same two calls serve tangents between any mix of points.
  const AcGePoint2d from = pvi->curveEndPoint();
  const AcGePoint2d to = pvi->nextPVI()->curveStartPoint();
  const double length = from.distanceTo(to);
  // The length is measured along the slope, from both station and elevation, and a tangent exactly
  // as long as required passes.
  if (!(length < mCriteria.length)) return;
  found.kinds.append(rvpfvalidate::kKindLength);
  found.stations.append((from.x + to.x) / 2.0);
  found.messages.append(rvpfvalidate::withValue(rvpfvalidate::kTangentLengthText, rvpfvalidate::distanceText(length)));
}

bool RvDbProfileViewBandStyleError::getGradeMinimumRegion(RvDbProfile* profile, double grade, AcArray<double>& starts,
                                                          AcArray<double>& ends) const {
  if (findGradeMinimumZones(profile, grade, starts, ends)) return true;
  acutPrintf(rvpfvalidate::kNoZonesText);
  return false;
}

// Collects one zone per flat stretch, entity by entity, joins those that touch, and appends the
// result to starts and ends as parallel arrays. The arrays are not cleared first, so a caller that
// wants just these zones passes them empty.
bool RvDbProfileViewBandStyleError::findGradeMinimumZones(RvDbProfile* profile, double grade, AcArray<double>& starts,
                                                          AcArray<double>& ends) const {
  if (profile == nullptr) return false;
  const bool withPoints = profile->pviCount() > 0;
  AcArray<RvDbProfileEntity*> entities;
  profile->getProfileDbEntities(entities, AcDbObjectId::kNull, withPoints ? profile->startStation() : 0.0,
                                withPoints ? profile->endStation() : 0.0);
  AcArray<AcGePoint2d> zones;
  for (int i = 0; i < entities.length(); ++i) {
    // Takes ownership of each entity as it is reached, so the breaks and continue below release it
    // too. Leaving the loop early would leak the entities not yet reached.
    const std::unique_ptr<RvDbProfileEntity> entity(entities[i]);
    if (entity == nullptr) continue;
    AcGePoint2d zone;
    switch (entity->profileEntityType()) {
      case RvDbProfileEntity::kTangent:
        // The grade is constant on a tangent, so it is flat over its whole length or not at all.
        if (grade > std::fabs(entity->startGrade()))
          zones.append(AcGePoint2d(entity->startStation(), entity->endStation()));
        break;
      case RvDbProfileEntity::kCurveCircular: {
        const auto* curve = RvDbProfileEntityCurveCircular::cast(entity.get());
        if (curve == nullptr) break;
        // The circle is rebuilt from three points on the curve, so neither radius nor side has to
        // be known here.
        const AcGeCircArc2d arc(curve->startStationElevation(), curve->middlePoint(), curve->endStationElevation());
        if (getGradeMinimumRegionForVerticalCurve(arc, grade, zone)) zones.append(zone);
        break;
      }
      case RvDbProfileEntity::kCurveParabolic: {
        const RvGeParabola parabola(entity->startStationElevation(), entity->startGrade(), entity->endGrade(),
                                    entity->lengthProj());
        if (getGradeMinimumRegionForVerticalCurve(parabola, grade, zone)) zones.append(zone);
        break;
      }
      case RvDbProfileEntity::kCurveAsymmetric: {
        const auto* curve = RvDbProfileEntityCurveAsymmetric::cast(entity.get());
        if (curve == nullptr) break;
        const AcGePoint2d start = curve->startStationElevation();
        const double g0 = curve->startGrade(), gm = curve->shiftGrade(), l1 = curve->lengthProj1();
        const RvGeParabola first(start, g0, gm, l1);
        // The second half starts where the first one ends: l1 further on, and higher by the mean
        // grade times l1. With g0 = 0.02, gm = 0 and l1 = 50 the rise is 1.0 - 0.5 = 0.5. Both
        // halves share the grade gm there.
        const RvGeParabola second(AcGePoint2d(start.x + l1, start.y + g0 * l1 + (gm - g0) * l1 / 2.0), gm,
                                  curve->endGrade(), curve->lengthProj2());
        if (getGradeMinimumRegionForVerticalCurve(first, grade, zone)) zones.append(zone);
        if (getGradeMinimumRegionForVerticalCurve(second, grade, zone)) zones.append(zone);
        break;
      }
    }
  }
  // A flat stretch that runs over the joint of two entities, or of the two halves of an asymmetric
  // curve, comes out as touching zones and is made one here.
  rvpfvalidate::mergeZones(zones);
  for (const AcGePoint2d& zone : zones) {
    starts.append(zone.x);
    ends.append(zone.y);
  }
  return zones.length() > 0;
}

bool RvDbProfileViewBandStyleError::getGradeMinimumRegionForVerticalCurve(const AcGeCircArc2d& arc, double grade,
                                                                          AcGePoint2d& zone) const {
  AcGePoint2d start = arc.startPoint(), end = arc.endPoint();
  // An arc's own direction need not follow the stations, while curveZone needs the start at the
  // lower station.
  if (start.x > end.x) std::swap(start, end);
  const double g0 = rvpfvalidate::circleGrade(arc, start), g1 = rvpfvalidate::circleGrade(arc, end);
  return rvpfvalidate::curveZone(g0, g1, start.x, end.x, grade, rvpfvalidate::arcCrossing(arc, grade),
                                 rvpfvalidate::arcCrossing(arc, -grade), zone);
}

bool RvDbProfileViewBandStyleError::getGradeMinimumRegionForVerticalCurve(const RvGeParabola& parabola, double grade,
                                                                          AcGePoint2d& zone) const {
  const double startStation = parabola.basePoint().x;
  // Both signs of the minimum are tried, because the flat band reaches from -grade to grade and a
  // curve can enter or leave it on either side.
  return rvpfvalidate::curveZone(
      parabola.gradeIn(), parabola.gradeOut(), startStation, startStation + parabola.lengthProj(), grade,
      rvpfvalidate::parabolaCrossing(parabola, grade), rvpfvalidate::parabolaCrossing(parabola, -grade), zone);
}
