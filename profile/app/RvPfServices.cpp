// What the profile module lends the alignment module and the labels: profile values at a station, the
// segment there, its vertical-geometry, extremum and PVI data, the curve ranges for the design-norm
// marking in plan, and the converter that places station-elevation labels in a profile view.
#include "RvPfServices.h"

#include <cmath>
#include <memory>

#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileEntity.h"
#include "RvDbProfileEntityCurveAsymmetric.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvRsProfilePVI.h"
#include "RvStPlacement.h"
#include "gegbl.h"
#include "plan/RvRsPlanEntityCurve.h"

namespace rvpfservices {

constexpr double kNoValue = -1e20;
constexpr double kInfiniteRadius = 1e20;
const AcGePoint2d kNoPoint(kNoValue, kNoValue);

bool isNoPoint(const AcGePoint2d& point) { return point.isEqualTo(kNoPoint, AcGeContext::gTol); }

// The radius of curvature at the start of the parabola: 1/k with k = -(g1 - g0) / (L (1 + g0^2)^1.5).
double startCurvatureRadius(const RvGeParabola& parabola) {
  const double g0 = parabola.gradeIn();
  const double g1 = parabola.gradeOut();
  const double length = parabola.lengthProj();
  if (length == 0.0) return kInfiniteRadius;
  const double k = -(g1 - g0) / (length * std::pow(1.0 + g0 * g0, 1.5));
  return k == 0.0 ? kInfiniteRadius : 1.0 / k;
}

double parabolaRadius(const RvGeParabola& parabola) {
  const double change = parabola.gradeIn() - parabola.gradeOut();
  return change == 0.0 ? kInfiniteRadius : parabola.lengthProj() / change;
}

double segmentRadius(const RvDbProfileEntity& segment) {
  if (const auto* circular = RvDbProfileEntityCurveCircular::cast(&segment))
    return circular->centerStationElevation().distanceTo(circular->startStationElevation());
  if (const auto* parabolic = RvDbProfileEntityCurveParabolic::cast(&segment))
    return parabolaRadius(parabolic->parabola());
  if (const auto* asymmetric = RvDbProfileEntityCurveAsymmetric::cast(&segment))
    return startCurvatureRadius(asymmetric->parabola2());
  return kNoValue;
}

double tangentGrade(const RvDbProfileEntity& segment) {
  const AcGePoint2d start = segment.startStationElevation();
  const AcGePoint2d end = segment.endStationElevation();
  const double run = std::fabs(end.x - start.x);
  return run == 0.0 ? 0.0 : (end.y - start.y) / run;
}

void fillStations(const AcGePoint2dArray& points, AcArray<double>& stations) {
  stations.setLogicalLength(points.length());
  for (int i = 0; i < points.length(); ++i) stations[i] = points[i].x;
}

double pointDistanceOrNone(const RvRsProfilePVI* from, const RvRsProfilePVI* to) {
  if (from == nullptr || to == nullptr) return kNoValue;
  const double distance = from->position().distanceTo(to->position());
  return distance == 0.0 ? kNoValue : distance;
}

}  // namespace rvpfservices

using namespace rvpfservices;

bool alignmentProfileDataAtStation(AcDbObject* object, double station, double* elevation, double* grade) {
  const RvDbProfile* profile = RvDbProfile::cast(object);
  if (profile == nullptr || elevation == nullptr || grade == nullptr) return false;
  return profile->getProfileDataAtStation(station, *elevation, *grade, nullptr);
}

bool alignmentProfileSegmentAtStation(AcDbObject* object, double station, double* length, double* grade,
                                      double* radius) {
  double lengthValue = kNoValue;
  double gradeValue = kNoValue;
  double radiusValue = kNoValue;
  const RvDbProfile* profile = RvDbProfile::cast(object);
  std::unique_ptr<RvDbProfileEntity> segment(profile != nullptr ? profile->getEntityOnStation(station) : nullptr);
  if (segment) {
    lengthValue = segment->lengthProj();
    if (RvDbProfileEntityTangent::cast(segment.get()) != nullptr) gradeValue = tangentGrade(*segment);
    else radiusValue = segmentRadius(*segment);
  }
  if (length != nullptr) *length = lengthValue;
  if (grade != nullptr) *grade = gradeValue;
  if (radius != nullptr) *radius = radiusValue;
  return true;
}

bool alignmentProfileDataVGP(AcDbObject* object, AcArray<double>& stations) {
  const RvDbProfile* profile = RvDbProfile::cast(object);
  AcGePoint2dArray points;
  if (profile != nullptr) profile->getVGPoints(points);
  fillStations(points, stations);
  return !stations.isEmpty();
}

bool alignmentProfileDataExtremum(AcDbObject* object, AcArray<double>& stations) {
  const RvDbProfile* profile = RvDbProfile::cast(object);
  AcGePoint2dArray points;
  if (profile != nullptr) profile->getExtremumPoints(points);
  fillStations(points, stations);
  return !stations.isEmpty();
}

bool alignmentProfileDataPVI(AcDbObject* object, AcArray<double>& station, AcArray<double>& elevation,
                             AcArray<double>& gradeIn, AcArray<double>& gradeOut, AcArray<double>& gradeChange,
                             AcArray<double>& tangentBefore, AcArray<double>& tangentAfter,
                             AcArray<double>& profileElevation, AcArray<double>& curveRadius,
                             AcArray<double>& curveLength, AcArray<double>& curveAngle, AcArray<double>& curveDegree,
                             AcArray<double>& curveTangent, AcArray<double>& chord, AcArray<double>& middleOrdinate,
                             AcArray<double>& external, AcArray<AcGePoint2d>* curveStarts,
                             AcArray<AcGePoint2d>* curveEnds) {
  AcArray<double>* lists[] = {&station,      &elevation,     &gradeIn,        &gradeOut,
                              &gradeChange,  &tangentBefore, &tangentAfter,   &profileElevation,
                              &curveRadius,  &curveLength,   &curveAngle,     &curveDegree,
                              &curveTangent, &chord,         &middleOrdinate, &external};
  for (AcArray<double>* list : lists) list->removeAll();
  const RvDbProfile* profile = RvDbProfile::cast(object);
  if (profile == nullptr) return true;
  for (int i = 0; i < profile->pviCount(); ++i) {
    const RvRsProfilePVI& pvi = *profile->pviAt(i);
    const bool hasCurve = pvi.curveType() != RvRsProfilePVI::kCurveNone;
    station.append(pvi.station());
    elevation.append(pvi.elevation());
    const double in = pvi.gradeIn(1);
    const double out = pvi.gradeOut(1);
    gradeIn.append(in);
    gradeOut.append(out);
    gradeChange.append(out - in);
    tangentBefore.append(pointDistanceOrNone(pvi.prevPVI(), &pvi));
    tangentAfter.append(pointDistanceOrNone(&pvi, pvi.nextPVI()));
    profileElevation.append(hasCurve ? profile->elevationAt(pvi.station()) : kNoValue);
    curveRadius.append(hasCurve ? std::fabs(pvi.curveRadius()) : kNoValue);
    curveLength.append(hasCurve ? pvi.lengthProjection() : kNoValue);
    RvRsPlanEntityCurve plan;
    const bool planned = pvi.getCurveCircular(plan);
    curveAngle.append(planned ? plan.angle() : kNoValue);
    curveDegree.append(planned ? plan.degree() : kNoValue);
    curveTangent.append(planned ? plan.tangent() : kNoValue);
    chord.append(planned ? plan.chord() : kNoValue);
    middleOrdinate.append(planned ? plan.middleOrdinate() : kNoValue);
    external.append(planned ? plan.bisectrix() : kNoValue);
    if (curveStarts != nullptr) curveStarts->append(hasCurve ? pvi.curveStartPoint() : kNoPoint);
    if (curveEnds != nullptr) curveEnds->append(hasCurve ? pvi.curveEndPoint() : kNoPoint);
  }
  return true;
}

bool alignmentProfileErrorData(AcDbObject* object, RvDbAlignmentErrorStyle* checkStyle, AcArray<int>& kinds,
                               AcArray<double>& stations, AcArray<CString>& texts, AcArray<AcGePoint2d>& curveRanges,
                               AcArray<CString>& curveTexts, AcArray<AcGePoint2d>& rangeErrors,
                               AcArray<CString>& rangeTexts) {
  kinds.removeAll();
  stations.removeAll();
  texts.removeAll();
  curveRanges.removeAll();
  curveTexts.removeAll();
  rangeErrors.removeAll();
  rangeTexts.removeAll();
  RvDbProfile* profile = RvDbProfile::cast(object);
  if (profile == nullptr) return false;
  RvDbAlignment* alignment = nullptr;
  if (acdbOpenObject(alignment, profile->alignmentId(), AcDb::kForRead) != Acad::eOk) return false;
  // The check runs on every redraw of the alignment's check style: it must not talk on the command line.
  const RvDbProfileViewBandStyleError check(checkStyle);
  RvDbProfileViewBandStyleError::Violations found;
  check.validateProfile(profile, found, true, false);
  kinds = found.kinds;
  stations = found.stations;
  texts = found.messages;
  rangeErrors = found.zones;
  rangeTexts = found.zoneMessages;
  for (int i = 0; i < profile->pviCount(); ++i) {
    const RvRsProfilePVI& pvi = *profile->pviAt(i);
    if (pvi.curveType() == RvRsProfilePVI::kCurveNone) continue;
    const double start = pvi.curveStartStation();
    const double end = pvi.curveEndStation();
    curveRanges.append(AcGePoint2d(start, end));
    CString text(u"Вертикальная кривая (пикет начала: ");
    text += rvdbStationToString(start, alignment, true, nullptr);
    text += u", пикет конца: ";
    text += rvdbStationToString(end, alignment, true, nullptr);
    text += u")";
    curveTexts.append(text);
  }
  alignment->close();
  if (!kinds.isEmpty() || !curveRanges.isEmpty()) return true;
  return !rangeErrors.isEmpty();
}

bool profileViewConvertLocation(AcDbEntity* entity, RvStPlacement& placement, AcGePoint2d& point, int direction) {
  const RvDbProfileView* view = RvDbProfileView::cast(entity);
  if (view == nullptr) return false;
  const RvSt::PlacementType type = placement.placementType();
  if (type != RvSt::kPlacementStationElevation && type != RvSt::kPlacementGradeSE) return false;
  if (direction != 0) {
    const AcGePoint2d stationElevation(placement.station(), placement.elevation());
    if (!view->bound().contains(stationElevation)) return false;
    const AcGePoint3d drawing = view->transToAcad(stationElevation, false);
    point.set(drawing.x, drawing.y);
    return !isNoPoint(point);
  }
  if (!view->acadBound().contains(point)) return false;
  const AcGePoint2d stationElevation = view->transToStEl(AcGePoint3d(point.x, point.y, 0.0), false);
  if (isNoPoint(stationElevation)) return false;
  placement.setStation(stationElevation.x);
  placement.setElevation(stationElevation.y);
  return true;
}

void rvpfInstallServices() {
  RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementStationElevation, &profileViewConvertLocation);
  RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementGradeSE, &profileViewConvertLocation);
  rvagSetAlignmentGetProfileDataAtStationFunc(&alignmentProfileDataAtStation);
  rvagSetAlignmentGetProfileSegmentAtStationFunc(&alignmentProfileSegmentAtStation);
  rvagSetAlignmentGetProfileDataVGPFunc(&alignmentProfileDataVGP);
  rvagSetAlignmentGetProfileDataExtremumFunc(&alignmentProfileDataExtremum);
  rvagSetAlignmentGetProfileDataPVIFunc(&alignmentProfileDataPVI);
  rvagSetAlignmentGetProfileErrorDataFunc(&alignmentProfileErrorData);
}

void rvpfRemoveServices() {
  rvagSetAlignmentGetProfileDataAtStationFunc(nullptr);
  rvagSetAlignmentGetProfileSegmentAtStationFunc(nullptr);
  rvagSetAlignmentGetProfileDataVGPFunc(nullptr);
  rvagSetAlignmentGetProfileDataExtremumFunc(nullptr);
  rvagSetAlignmentGetProfileDataPVIFunc(nullptr);
  rvagSetAlignmentGetProfileErrorDataFunc(nullptr);
  // The converter lives in this module's code: it must not stay registered once the module is gone.
  RvStPlacement::removePlacementConvertLocationFunc(&profileViewConvertLocation);
}
