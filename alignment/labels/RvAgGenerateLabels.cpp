// The labels a generator places along its alignment: the positions of each generator kind (ends,
// major stations with kilometre labels and minor marks, geometry points, PIs, equations and points of
// profiles), and their drawing with the label and marker styles.
#include <climits>
#include <cmath>
#include <memory>
#include <optional>

#include "RvAgLabelValueShared.h"
#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbLabelStyle.h"
#include "RvDbMarkerStyle.h"
#include "RvDbStyleEntity.h"
#include "RvRsAlignmentGenerator.h"
#include "RvStConnectedStyle.h"
#include "acgi.h"
#include "dbmain.h"
#include "gegbl.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace rvaggenerate {
using Generator = RvRsAlignmentGenerator;
using Labels = std::vector<Generator::GeneratedLabel>;

// The regular station spacing the generators count stations by (delimiter type 1).
constexpr RvSt::StationDelimiterDigitType kStationDelimiter = RvSt::kStationDigit2;
// The step of the whole-station marks asked for the major stations.
constexpr double kWholeStationStep = 5.0;
// Every generated label draws under this selection marker.
constexpr Adesk::LongPtr kGeneratedLabelMarker = INT_MIN;

// The label style behind the id is visible; false when it does not open as a label style.
bool labelStyleVisible(const AcDbObjectId& id) {
  RvDbLabelStyle* style = nullptr;
  if (id.isNull() || acdbOpenObject(style, id, AcDb::kForRead) != Acad::eOk || style == nullptr) return false;
  const bool visible = style->visibility().value();
  style->close();
  return visible;
}

// The label and marker of one position measured along the alignment: its point, z 0, and the plan
// direction there.
Generator::GeneratedLabel labelAtLength(const RvDbAlignment& alignment, double length, const AcDbObjectId& styleId,
                                        const AcDbObjectId& markerStyleId) {
  Generator::GeneratedLabel label;
  label.values.length = length;
  label.styleId = styleId;
  label.markerStyleId = markerStyleId;
  const AcGePoint2d at = alignment.pointLocation(length, 0.0);
  label.markerPoint = AcGePoint3d(at.x, at.y, 0.0);
  label.markerRotation = alignment.plan().direction(length).angle();
  return label;
}

// The station count of a length as the alignment's stationing counts stations; false when none.
bool stationCount(const RvDbAlignment& alignment, double length, int& count) {
  double plus = 0.0;
  const AcGeTol& tol = AcGeContext::gTol;
  if (alignment.useStationAlignment()) {
    const AcGePoint2d onPlan = alignment.plan().pointLocation(length, 0.0);
    double station = Generator::kNoValue;
    if (onPlan.x != Generator::kNoValue || onPlan.y != Generator::kNoValue) {
      station = alignment.stationAlignmentPlan().stationOffset(onPlan).x;
    }
    const RvStStationEquations& equations = alignment.stationAlignmentEquations();
    if (alignment.stationAlignmentUseStationIndex()) {
      return equations.externalStation(station, count, plus, alignment.stationAlignmentStationIndex(), tol);
    }
    return equations.at(kStationDelimiter).externalStation(station, count, plus, tol);
  }
  const RvStStationEquations& equations = alignment.equations();
  if (alignment.useStationIndex()) {
    return equations.externalStation(length, count, plus, alignment.stationIndex(), tol);
  }
  return equations.at(kStationDelimiter).externalStation(length, count, plus, tol);
}

// Opens a profile for read as a styled entity; null when it does not open.
AcDbObject* openProfile(const AcDbObjectId& id) {
  RvDbStyleEntity* profile = nullptr;
  if (id.isNull() || acdbOpenObject(profile, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  return profile;
}

// The profiles a generator works with, open for its lifetime.
struct OpenProfiles {
  AcDbObject* first = nullptr;
  AcDbObject* second = nullptr;
  OpenProfiles(const Generator& generator, bool withSecond) {
    first = openProfile(generator.profile1Work());
    if (withSecond) second = openProfile(generator.profile2Work());
  }
  ~OpenProfiles() {
    if (first != nullptr) first->close();
    if (second != nullptr) second->close();
  }
  OpenProfiles(const OpenProfiles&) = delete;
  OpenProfiles& operator=(const OpenProfiles&) = delete;
};

// Which profiles a generator kind opens: none for equations, the first only for PVIs.
bool opensFirstProfile(Generator::GeneratorType type) { return type != Generator::kEquation; }
bool opensSecondProfile(Generator::GeneratorType type) {
  return type != Generator::kEquation && type != Generator::kProfilePVI;
}

void appendStartEnd(const Generator& generator, RvDbAlignment& alignment, Labels& labels) {
  const AcDbObjectId styleId = generator.styleId();
  if (!labelStyleVisible(styleId)) return;
  const RvRsAlignmentPlan& plan = alignment.plan();
  const double ends[2] = {plan.startStation(), plan.endStation()};
  const AcGePoint2d points[2] = {plan.startPoint(), plan.endPoint()};
  const double directions[2] = {plan.startDirection(), plan.endDirection()};
  for (int i = 0; i < 2; ++i) {
    Generator::GeneratedLabel label = labelAtLength(alignment, ends[i], styleId, generator.markerStyleId());
    // The ends keep their markers also where the label is outside the generator's range.
    label.showLabel = generator.isValueValid(ends[i]);
    label.markerPoint = AcGePoint3d(points[i].x, points[i].y, 0.0);
    label.markerRotation = directions[i];
    labels.push_back(label);
  }
}

bool isAlignmentEnd(const RvRsAlignmentPlan& plan, double length) {
  return length == plan.startStation() || length == plan.endStation();
}

void appendMajorStations(const Generator& generator, RvDbAlignment& alignment, Labels& labels) {
  const AcDbObjectId styleId = generator.styleId();
  if (!labelStyleVisible(styleId)) return;
  const int ratio = generator.kilometreRatio();
  // A ratio below 1 divides nothing: such a generator has no kilometre labels and numbers.
  const bool kilometres = generator.useKilometreStyle() && ratio >= 1;
  const AcDbObjectId kilometreStyle = generator.kilometreStyle();
  AcArray<double> lengths;
  alignment.getStationLength(lengths, 0, 0, kWholeStationStep, kStationDelimiter);
  for (int i = 0; i < lengths.length(); ++i) {
    const double d = lengths.at(i);
    if (isAlignmentEnd(alignment.plan(), d) || !generator.isValueValid(d)) continue;
    int count = 0;
    if (!stationCount(alignment, d, count)) continue;
    Generator::GeneratedLabel label = labelAtLength(alignment, d, styleId, generator.markerStyleId());
    label.values.kilometreNumber = ratio >= 1 ? count / ratio : 0;
    label.kilometre = kilometres && count % ratio == 0;
    // Without a kilometre style a kilometre station keeps the generator's style.
    if (label.kilometre && !kilometreStyle.isNull()) {
      if (!labelStyleVisible(kilometreStyle)) continue;
      label.styleId = kilometreStyle;
    }
    labels.push_back(label);
  }
}

void appendMinorMarks(const Generator& generator, RvDbAlignment& alignment, Labels& labels) {
  for (int m = 0; m < generator.minorCount(); ++m) {
    const Generator* minor = generator.minorAt(m);
    if (!minor->visibility() || !labelStyleVisible(minor->styleId())) continue;
    AcArray<double> marks;
    alignment.getStationLength(marks, 0, 1, minor->step(), kStationDelimiter);
    for (int i = 0; i < marks.length(); ++i) {
      const double f = marks.at(i);
      if (isAlignmentEnd(alignment.plan(), f) || f >= 0.0) continue;
      // The major generator's range holds for its minor marks.
      if (!generator.isValueValid(-f)) continue;
      labels.push_back(labelAtLength(alignment, -f, minor->styleId(), minor->markerStyleId()));
    }
  }
}

// The style of a geometry point between two element kinds in style-case mode; null when the point
// is next to an element other than a tangent, curve or spiral.
AcDbObjectId hgpCaseStyle(Generator& generator, int before, int after) {
  const auto plain = [](int kind) { return kind >= RvSt::kPlanEntityTangent && kind <= RvSt::kPlanEntitySpiral; };
  if (!plain(before) || !plain(after)) return AcDbObjectId::kNull;
  const AcDbObjectIdArray& ids = generator.styleIdArrayHGP();
  const int index = 3 * before + after;
  return index < ids.length() ? ids.at(index) : AcDbObjectId::kNull;
}

void appendGeometryPoints(Generator& generator, RvDbAlignment& alignment, Labels& labels) {
  AcArray<double> stations;
  AcArray<double> angles;
  AcArray<int> kinds;
  if (!alignment.plan().getHorizontalGeometryPoints(stations, &angles, &kinds, generator.flipDirectionForHGP())) return;
  if (stations.length() < 3 || angles.length() != stations.length()) return;
  const bool cases = generator.useStyleCaseHGP();
  if (!cases && !labelStyleVisible(generator.styleId())) return;
  // The plan's start and end are not labelled: point i lies between elements i and i + 1.
  for (int i = 1; i + 1 < stations.length(); ++i) {
    const double station = stations.at(i);
    if (!generator.isValueValid(station)) continue;
    AcDbObjectId styleId = generator.styleId();
    if (cases) {
      const int point = i - 1;
      if (point + 1 >= kinds.length()) continue;
      styleId = hgpCaseStyle(generator, kinds.at(point), kinds.at(point + 1));
      if (!labelStyleVisible(styleId)) continue;
    }
    Generator::GeneratedLabel label = labelAtLength(alignment, station, styleId, generator.markerStyleId());
    label.values.angle = angles.at(i);
    labels.push_back(label);
  }
}

// The elements of a PI's run by its kinds: curve, spirals and the radius.
void assignPIElements(const RvRsAlignmentPlan& plan, const RvRsAlignmentPlan::PIInfo& record,
                      Generator::LayoutData& values) {
  const int first = record.firstIndex;
  const int last = record.lastIndex;
  if (first < 0 || last < first || last >= plan.count()) return;
  const auto curveAt = [&](int k) { return dynamic_cast<const RvRsPlanEntityCurve*>(plan.at(k)); };
  const auto spiralAt = [&](int k) { return dynamic_cast<const RvRsPlanEntitySpiral*>(plan.at(k)); };
  const int n = last - first + 1;
  if (n == 1 && curveAt(first) != nullptr) {
    values.piCurve = curveAt(first);
    values.piRadius = values.piCurve->radius();
  } else if (n == 2 && spiralAt(first) != nullptr && spiralAt(last) != nullptr) {
    values.piSpiral1 = spiralAt(first);
    values.piSpiral2 = spiralAt(last);
    values.piRadius = values.piSpiral1->endRadius();
  } else if (n == 2 && curveAt(first) != nullptr && spiralAt(last) != nullptr) {
    values.piCurve = curveAt(first);
    values.piSpiral2 = spiralAt(last);
    values.piRadius = values.piCurve->radius();
  } else if (n == 2 && spiralAt(first) != nullptr && curveAt(last) != nullptr) {
    values.piSpiral1 = spiralAt(first);
    values.piCurve = curveAt(last);
    values.piRadius = values.piCurve->radius();
  } else if (n == 3 && spiralAt(first) != nullptr && curveAt(first + 1) != nullptr && spiralAt(last) != nullptr) {
    values.piSpiral1 = spiralAt(first);
    values.piCurve = curveAt(first + 1);
    values.piSpiral2 = spiralAt(last);
    values.piRadius = values.piCurve->radius();
  }
}

// The middle point of a curve element's arc.
AcGePoint2d arcMiddle(const RvRsPlanEntityCurve& curve) {
  const AcGePoint2d centre = curve.centerPoint();
  const AcGePoint2d start(curve.startEasting(1), curve.startNorthing(1));
  const AcGePoint2d end(curve.endEasting(1), curve.endNorthing(1));
  AcGeVector2d towards = (start - centre) + (end - centre);
  if (towards.isZeroLength()) towards = (start - centre).perpVector();
  return centre + towards.normal() * (start - centre).length();
}

// The unit direction from the PI into the turn, halfway between the two tangents.
AcGeVector2d bisectorDirection(const RvRsAlignmentPlan::PIInfo& record) {
  const AcGeVector2d sum = (record.fromPoint - record.piPoint).normal() + (record.toPoint - record.piPoint).normal();
  return sum.isZeroLength() ? AcGeVector2d() : sum.normal();
}

// piShift: the distance from the arc of the radius tangent to both tangents to the middle of the
// run's curve (or the end of its first spiral).
void assignShift(const RvRsAlignmentPlan::PIInfo& record, Generator::LayoutData& values) {
  const AcGeVector2d bisector = bisectorDirection(record);
  const double halfTurn = values.piTurnAngle / 2.0;
  if (bisector.isZeroLength() || std::cos(halfTurn) <= 0.0) return;
  const double radius = std::fabs(values.piRadius);
  const AcGePoint2d filletCentre = record.piPoint + bisector * (radius / std::cos(halfTurn));
  AcGePoint2d sample;
  if (values.piCurve != nullptr) {
    sample = arcMiddle(*values.piCurve);
  } else if (values.piSpiral1 != nullptr) {
    sample = AcGePoint2d(values.piSpiral1->endEasting(1), values.piSpiral1->endNorthing(1));
  } else {
    return;
  }
  values.piShift = std::fabs(filletCentre.distanceTo(sample) - radius);
}

// piBisectrix: where the bisector from the PI first meets an arc or a spiral of the run.
void assignBisectrix(const RvRsAlignmentPlan& plan, const RvRsAlignmentPlan::PIInfo& record,
                     Generator::LayoutData& values) {
  const double distance = rvaglabelvalues::bisectorDistance(plan, record.firstIndex, record.lastIndex, record.fromPoint,
                                                            record.piPoint, record.toPoint);
  if (distance != Generator::kNoValue) values.piBisectrix = distance;
}

void assignPIValues(const RvDbAlignment& alignment, const RvRsAlignmentPlan::PIInfo& record, int index,
                    Generator::LayoutData& values) {
  const RvRsAlignmentPlan& plan = alignment.plan();
  values.piNumber = alignment.numberPI(index);
  values.piPoint = record.piPoint;
  values.piStation = record.piStation;
  values.piDirectionIn = RvRsPlanEntityTangent(record.fromPoint, record.piPoint).azimuth();
  values.piDirectionOut = RvRsPlanEntityTangent(record.piPoint, record.toPoint).azimuth();
  values.piTurnAngle = (record.piPoint - record.fromPoint).angleTo(record.toPoint - record.piPoint);
  // The description list may lag behind the plan: a PI it does not hold has no description.
  if (index + 1 < alignment.descriptionPI().length()) values.piDescription = alignment.descriptionPI(index + 1);
  values.piTurnLeft = record.leftTurn;
  assignPIElements(plan, record, values);
  if (values.piRadius != Generator::kNoValue && values.piRadius != 0.0) values.piCurvature = 1.0 / values.piRadius;
  double length = 0.0;
  for (int k = record.firstIndex; k >= 0 && k <= record.lastIndex && k < plan.count(); ++k) {
    length += plan.at(k)->length(1);
  }
  values.piLength = length;
  values.piTangent = record.fromPoint.distanceTo(record.piPoint);
  values.piTangentIn = values.piTangent;
  values.piTangentOut = record.piPoint.distanceTo(record.toPoint);
  values.piChord = record.fromPoint.distanceTo(record.toPoint);
  values.piDomer = std::fabs(2.0 * values.piTangent) - std::fabs(values.piLength);
  if (values.piRadius != Generator::kNoValue) assignShift(record, values);
  assignBisectrix(plan, record, values);
  values.angle = (record.toPoint - record.fromPoint).angle();
  values.piRadii.removeAll();
  if (record.piType == RvSt::kPIOtherGroup) {
    for (int k = record.firstIndex; k >= 0 && k <= record.lastIndex && k < plan.count(); ++k) {
      if (const auto* curve = dynamic_cast<const RvRsPlanEntityCurve*>(plan.at(k)))
        values.piRadii.append(curve->radius());
    }
  }
}

void appendPIs(const Generator& generator, RvDbAlignment& alignment, Labels& labels) {
  const RvRsAlignmentPlan& plan = alignment.plan();
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  if (!plan.isValid() || !plan.getTangentIntersectionPoints(records, 1, 0, 0)) return;
  if (!labelStyleVisible(generator.styleId())) return;
  for (int i = 0; i < records.length(); ++i) {
    const RvRsAlignmentPlan::PIInfo& record = records.at(i);
    if (!generator.isValueValid(record.piStation)) continue;
    Generator::GeneratedLabel label;
    label.styleId = generator.styleId();
    label.markerStyleId = generator.markerStyleId();
    assignPIValues(alignment, record, i, label.values);
    label.markerPoint = AcGePoint3d(record.piPoint.x, record.piPoint.y, 0.0);
    label.markerRotation = label.values.angle;
    labels.push_back(label);
  }
}

void appendEquations(const Generator& generator, RvDbAlignment& alignment, Labels& labels) {
  if (!labelStyleVisible(generator.styleId())) return;
  if (alignment.useEquations() && alignment.useStationAlignment()) return;
  const RvStStationEquation& set = alignment.equations().at(kStationDelimiter);
  for (int i = 0; i < set.count(); ++i) {
    const RvStStationEquation::Value record = set.at(i);
    if (record.isImplicit != 0) continue;
    if (!generator.isValueValid(record.startLength) || !generator.isValueValid(record.endLength)) continue;
    Generator::GeneratedLabel label;
    label.styleId = generator.styleId();
    label.values.equationStart = record.startLength;
    label.values.equationStartNumber = record.startNumber;
    label.values.equationEnd = record.endLength;
    label.values.equationEndNumber = record.endNumber;
    labels.push_back(label);
  }
}

void appendProfileLengths(const Generator& generator, RvDbAlignment& alignment, const AcArray<double>& lengths,
                          Labels& labels) {
  for (int i = 0; i < lengths.length(); ++i) {
    if (!generator.isValueValid(lengths.at(i))) continue;
    labels.push_back(labelAtLength(alignment, lengths.at(i), generator.styleId(), generator.markerStyleId()));
  }
}

void appendProfileGeometryPoints(const Generator& generator, RvDbAlignment& alignment, Labels& labels) {
  const OpenProfiles profiles(generator, true);
  if (profiles.first == nullptr && profiles.second == nullptr) return;
  const RvAgObjectsApp* app = rvagObjectsApp();
  if (app == nullptr || app->profileDataVGPFunc == nullptr) return;
  if (!labelStyleVisible(generator.styleId())) return;
  for (AcDbObject* profile : {profiles.first, profiles.second}) {
    AcArray<double> lengths;
    if (profile != nullptr && app->profileDataVGPFunc(profile, lengths)) {
      appendProfileLengths(generator, alignment, lengths, labels);
    }
  }
}

void appendProfileExtrema(const Generator& generator, RvDbAlignment& alignment, Labels& labels) {
  const OpenProfiles profiles(generator, false);
  const RvAgObjectsApp* app = rvagObjectsApp();
  if (profiles.first == nullptr || app == nullptr || app->profileDataExtremumFunc == nullptr) return;
  AcArray<double> lengths;
  if (!app->profileDataExtremumFunc(profiles.first, lengths)) return;
  if (!labelStyleVisible(generator.styleId())) return;
  appendProfileLengths(generator, alignment, lengths, labels);
}

// The PVI lists the profile callback fills, in its argument order.
struct PVILists {
  AcArray<double> length, elevation, gradeIn, gradeOut, gradeDifference, lengthIn, lengthOut, curveElevation,
      curveRadius, curveLength, curveAngle, curvature, curveTangent, curveChord, curveDomer, curveBisectrix;
  bool complete() const {
    const int n = length.length();
    for (const AcArray<double>* list :
         {&elevation, &gradeIn, &gradeOut, &gradeDifference, &lengthIn, &lengthOut, &curveElevation, &curveRadius,
          &curveLength, &curveAngle, &curvature, &curveTangent, &curveChord, &curveDomer, &curveBisectrix}) {
      if (list->length() < n) return false;
    }
    return true;
  }
};

// The grade class of a style case: 1 rising, 2 falling, 0 level.
int gradeClass(double grade) { return grade > 0.0 ? 1 : (grade < 0.0 ? 2 : 0); }

void assignPVIValues(const PVILists& lists, int i, const AcArray<double>& stations, Generator::LayoutData& values) {
  values.length = lists.length.at(i);
  values.pviElevation = lists.elevation.at(i);
  values.pviGradeIn = lists.gradeIn.at(i);
  values.pviGradeOut = lists.gradeOut.at(i);
  values.pviGradeDifference = lists.gradeDifference.at(i);
  values.pviLengthIn = lists.lengthIn.at(i);
  values.pviLengthOut = lists.lengthOut.at(i);
  values.pviCurveElevation = lists.curveElevation.at(i);
  values.pviCurveRadius = lists.curveRadius.at(i);
  values.pviCurveLength = lists.curveLength.at(i);
  values.pviCurveAngle = lists.curveAngle.at(i);
  values.pviCurvature = lists.curvature.at(i);
  values.pviCurveTangent = lists.curveTangent.at(i);
  values.pviCurveChord = lists.curveChord.at(i);
  values.pviCurveDomer = lists.curveDomer.at(i);
  values.pviCurveBisectrix = lists.curveBisectrix.at(i);
  if (stations.contains(values.length)) return;
  for (int k = 0; k + 1 < stations.length(); ++k) {
    const double s = stations.at(k);
    const double t = stations.at(k + 1);
    if (s < values.length && values.length < t) {
      values.pviDistancePrevious = std::fabs(values.length - s);
      values.pviDistanceNext = std::fabs(t - values.length);
      return;
    }
  }
}

void appendPVIs(Generator& generator, RvDbAlignment& alignment, Labels& labels) {
  const OpenProfiles profiles(generator, false);
  const RvAgObjectsApp* app = rvagObjectsApp();
  if (profiles.first == nullptr || app == nullptr || app->profileDataPVIFunc == nullptr) return;
  PVILists l;
  if (!app->profileDataPVIFunc(profiles.first, l.length, l.elevation, l.gradeIn, l.gradeOut, l.gradeDifference,
                               l.lengthIn, l.lengthOut, l.curveElevation, l.curveRadius, l.curveLength, l.curveAngle,
                               l.curvature, l.curveTangent, l.curveChord, l.curveDomer, l.curveBisectrix, nullptr,
                               nullptr) ||
      !l.complete()) {
    return;
  }
  AcArray<double> stations;
  alignment.getStationLength(stations, 0, 0, kWholeStationStep, kStationDelimiter);
  const bool cases = generator.useStyleCasePVI();
  if (!cases && !labelStyleVisible(generator.styleId())) return;
  const AcDbObjectIdArray& caseIds = generator.styleIdArrayPVI();
  for (int i = 0; i < l.length.length(); ++i) {
    if (!generator.isValueValid(l.length.at(i))) continue;
    Generator::GeneratedLabel label =
        labelAtLength(alignment, l.length.at(i), generator.styleId(), generator.markerStyleId());
    assignPVIValues(l, i, stations, label.values);
    if (cases) {
      const int index = 3 * gradeClass(label.values.pviGradeIn) + gradeClass(label.values.pviGradeOut);
      label.styleId = index < caseIds.length() ? caseIds.at(index) : AcDbObjectId::kNull;
      // Style-case PVI labels have no markers.
      label.markerStyleId = AcDbObjectId::kNull;
      if (!labelStyleVisible(label.styleId)) continue;
    }
    labels.push_back(label);
  }
}

// The open label style of the labels being drawn, connected for the generator and its draw context
// while it is open.
class ConnectedStyle {
public:
  ConnectedStyle(const Generator& generator, const Generator::LayoutData& context)
      : mGenerator(generator), mContext(context) {}
  ~ConnectedStyle() { release(); }
  ConnectedStyle(const ConnectedStyle&) = delete;
  ConnectedStyle& operator=(const ConnectedStyle&) = delete;
  // The style of the id, opened and connected; null when it does not open.
  RvDbLabelStyle* use(const AcDbObjectId& id) {
    if (mStyle != nullptr && id == mId) return mStyle;
    release();
    if (acdbOpenObject(mStyle, id, AcDb::kForRead) != Acad::eOk) mStyle = nullptr;
    if (mStyle == nullptr) return nullptr;
    mId = id;
    mConnected.emplace(
        mStyle, [this](RvDbLabelStyle* s) { mGenerator.connectToLabelStyle(s); }, mContext);
    return mStyle;
  }

private:
  void release() {
    if (mStyle == nullptr) return;
    mConnected.reset();
    mStyle->close();
    mStyle = nullptr;
  }
  const Generator& mGenerator;
  const Generator::LayoutData& mContext;
  RvDbLabelStyle* mStyle = nullptr;
  AcDbObjectId mId;
  std::optional<RvStConnectedStyle> mConnected;
};

void drawMarker(AcGiWorldDraw* worldDraw, const Generator::GeneratedLabel& label) {
  RvDbMarkerStyle* marker = nullptr;
  if (label.markerStyleId.isNull() || acdbOpenObject(marker, label.markerStyleId, AcDb::kForRead) != Acad::eOk ||
      marker == nullptr) {
    return;
  }
  marker->drawMarkerAtPosition(worldDraw, label.markerPoint, label.markerRotation);
  marker->close();
}
}  // namespace rvaggenerate

std::vector<RvRsAlignmentGenerator::GeneratedLabel> RvRsAlignmentGenerator::generatedLabels(
    RvDbAlignment* alignment) const {
  std::vector<GeneratedLabel> labels;
  if (alignment == nullptr || !visibility()) return labels;
  auto* self = const_cast<RvRsAlignmentGenerator*>(this);
  switch (generatorType()) {
    case kStartEnd: rvaggenerate::appendStartEnd(*this, *alignment, labels); break;
    case kStation:
      rvaggenerate::appendMajorStations(*this, *alignment, labels);
      rvaggenerate::appendMinorMarks(*this, *alignment, labels);
      break;
    case kHGP: rvaggenerate::appendGeometryPoints(*self, *alignment, labels); break;
    case kPI: rvaggenerate::appendPIs(*this, *alignment, labels); break;
    case kEquation: rvaggenerate::appendEquations(*this, *alignment, labels); break;
    case kProfileVGP: rvaggenerate::appendProfileGeometryPoints(*this, *alignment, labels); break;
    case kProfilePVI: rvaggenerate::appendPVIs(*self, *alignment, labels); break;
    case kProfileExtremum: rvaggenerate::appendProfileExtrema(*this, *alignment, labels); break;
    default: break;
  }
  return labels;
}

void RvRsAlignmentGenerator::generateLabels(AcGiWorldDraw* worldDraw, RvDbAlignment* alignment) const {
  if (worldDraw == nullptr || alignment == nullptr || !visibility()) return;
  const std::vector<GeneratedLabel> labels = generatedLabels(alignment);
  const GeneratorType type = generatorType();
  const rvaggenerate::OpenProfiles profiles(*this, rvaggenerate::opensSecondProfile(type));
  // Declared before the style, which is disconnected before the context ends.
  LayoutData context;
  rvaggenerate::ConnectedStyle connected(*this, context);
  const RvRsLabel record(nullptr);
  for (const GeneratedLabel& label : labels) {
    context = label.values;
    context.alignment = alignment;
    context.generator = this;
    if (rvaggenerate::opensFirstProfile(type)) context.profile1Object = profiles.first;
    context.profile2Object = profiles.second;
    if (label.showLabel) {
      RvDbLabelStyle* style = connected.use(label.styleId);
      if (style == nullptr) continue;
      worldDraw->subEntityTraits().setSelectionMarker(rvaggenerate::kGeneratedLabelMarker);
      record.drawLabel(worldDraw, style, alignment);
    }
    rvaggenerate::drawMarker(worldDraw, label);
  }
}

AcGePoint3d RvRsAlignmentGenerator::gripPoint(int, double, const RvDbAlignment*) const { return AcGePoint3d::kOrigin; }

bool RvRsAlignmentGenerator::moveGripPoint(int, double, const AcGeVector2d&, const RvDbAlignment*) { return true; }
