// RvCrUtilities: polylines, small services, ordering by station and the work along an alignment. The
// operations on design sections are in RvCrUtilitiesSections.cpp.
#include "RvCrUtilities.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "RvDbAlignment.h"
#include "RvDbSampleLine.h"
#include "RvUtAcadX.h"
#include "dbmain.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "gegbl.h"
#include "geline2d.h"
#include "gelnsg2d.h"
#include "geray2d.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntity.h"

namespace {

// Stations closer than this give no point of their own between two projected points.
constexpr double kUtilMinStationStep = 0.001;
// The share of the extents added on each side of a zoom window.
constexpr double kUtilZoomMargin = 0.1;

// One row of the help lookup: the kind name to match and the page returned for it.
struct UtilHelpPage {
  const char16_t* kind;
  const char16_t* page;
};

// The kind texts are lookup keys compared as they stand, so altering the spelling of one sends
// that kind to the default page. The scan returns the first match, so a repeated kind would never
// reach its second row.
constexpr UtilHelpPage kUtilHelpPages[] = {
    {u"LinkSlopeToSurface", u"zv2.htm"},
    {u"LinkOffsetAndElevation", u"zv3.htm"},
    {u"LinkOffsetOnSurface", u"zv4.htm"},
    {u"LinkWidthAndSlope", u"zv1.htm"},
    {u"LotGrade", u"zv5.htm"},
    {u"LinkHeightAndSlope", u"zv_ukl_prevysh.htm"},
    {u"Daylight standart", u"zv4a.htm"},
    {u"Daylight General", u"common_vyhod.htm"},
    {u"FixedLateralSlope", u"ukrepl_vyhod.htm"},
    {u"PolyLink", u"posl_zvenev.htm"},
    {u"BallastSection", u"prizma.htm"},
    {u"ConditionalCutOrFill", u"zv6.htm"},
    {u"ConditionalHorizontalSurface", u"usl_gor_targ.htm"},
    {u"ConditionalHorizontalTarget", u"zv7.htm"},
    {u"ConditionalVerticalTarget", u"vert_usl_el.htm"},
    {u"MarkerPoint", u"pomech_point.htm"},
    {u"ConditionToMarker", u"usl_el_pomech_tochk.htm"},
    {u"LinkSlopesToMarker", u"otk_mez_tochk.htm"},
    {u"PointToMarker", u"toch_priv.htm"},
    {u"BranchingBasePoint", u"point_vetvl.htm"},
    {u"LinkSlopeBetweenMarkers", u"zv_otk_mez_pomech_tochk.htm"},
    {u"LinkMarker", u"zveno_to_point.htm"},
    {u"SimpleRoad", u"prost_polosa.htm"},
    {u"SimpleSidewalk", u"trotuar.htm"},
    {u"SimpleSidewalk2", u"trotuar2.htm"},
    {u"SimpleBorder", u"bordjur.htm"},
    {u"CrownedLane", u"dvuskat_polosa.htm"},
    {u"OneSideLane", u"odnoskat_polosa.htm"},
    {u"SuperLaneOutside", u"odnosk_polosa_viraz.htm"},
    {u"SuperShoulderOutside", u"oboch_ushirenie.htm"},
};
constexpr const char16_t* kUtilDefaultHelpPage = u"el_konstr.htm";

// A point on the plan: its station, offset and elevation.
struct UtilStationPoint {
  // The field order matters: interpolate() fills this struct by position with station, offset and
  // elevation.
  double station = 0.0;
  double offset = 0.0;
  double z = 0.0;
};

// Segments are numbered by their end vertex, so `end` runs from 1 to numFitPoints() - 1; 0 would
// ask for vertex -1.
AcGeLineSeg2d utilSegment(const AcGePolyline2d& polyline, int end) {
  return AcGeLineSeg2d(polyline.fitPointAt(end - 1), polyline.fitPointAt(end));
}

// The station of a sample line that opens; false when it does not.
bool utilLineStation(const AcDbObjectId& id, double& station, AcDbObjectId* redSection = nullptr) {
  // The pointer object closes the line on every return. Both outputs are left untouched when the
  // line does not open.
  AcDbObjectPointer<RvDbSampleLine> line(id, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return false;
  station = line->station();
  if (redSection != nullptr) *redSection = line->redSectionId();
  return true;
}

// Inserts the id after the last listed station strictly smaller than its own.
void utilInsertByStation(AcArray<AcDbObjectId>& ids, AcArray<double>& stations, const AcDbObjectId& id,
                         double station) {
  // The two lists run in parallel and must stay equally long. The scan stops at an equal station,
  // so a newcomer goes in front of its equals: 20 added to 10, 20, 30 lands at index 1.
  int at = 0;
  while (at < stations.length() && stations[at] < station) ++at;
  ids.insertAt(at, id);
  stations.insertAt(at, station);
}

// Station and offset become drawing x and y through the plan; the elevation is passed through as
// z.
AcGePoint3d utilPlanPoint(const RvRsAlignmentPlan& plan, double station, double offset, double z) {
  const AcGePoint2d p = plan.pointLocation(station, offset);
  return AcGePoint3d(p.x, p.y, z);
}

int utilCompareDoubles(const void* first, const void* second) {
  const double a = *static_cast<const double*>(first);
  const double b = *static_cast<const double*>(second);
  // A value that is not a number compares unequal to everything: put it last so that the order stays
  // consistent and a sort ends with the numbers in front.
  const bool aNan = std::isnan(a), bNan = std::isnan(b);
  // Two NaNs count as equal, and a NaN against a number gives 1 or -1 depending on its side, which
  // keeps the comparison antisymmetric.
  if (aNan || bNan) return aNan == bNan ? 0 : (aNan ? 1 : -1);
  if (a < b) return -1;
  if (a == b) return 0;
  return 1;
}

}  // namespace

RvCrUtilities::RvCrUtilities() = default;
RvCrUtilities::~RvCrUtilities() = default;
// Assignment copies nothing from the other object.
RvCrUtilities& RvCrUtilities::operator=(const RvCrUtilities&) { return *this; }

// ---- polylines ----

double RvCrUtilities::getPolyElevationAt(const AcGePolyline2d& polyline, double x) {
  const int count = polyline.numFitPoints();
  if (count < 2) return kNoPolyElevation;
  // The range is judged by the first and last vertices alone, so the vertices are expected in
  // ascending x. Both end values are still inside.
  if (x < polyline.fitPointAt(0).x || x > polyline.fitPointAt(count - 1).x) return kNoPolyElevation;
  // Finds the first segment whose end vertex reaches x. With vertices at x = 0, 10, 20, x = 10
  // takes the segment 0 to 10 and x = 12 the segment 10 to 20; the bound keeps `end` on the last
  // vertex.
  int end = 1;
  while (end < count - 1 && polyline.fitPointAt(end).x < x) ++end;
  const AcGeLine2d vertical(AcGePoint2d(x, 0.0), AcGeVector2d(0.0, 1.0));
  AcGePoint2d crossing;
  if (!utilSegment(polyline, end).intersectWith(vertical, crossing)) return kNoPolyElevation;
  return crossing.y;
}

// Tests every segment and keeps the crossing nearest to the origin. Returns 1 when there is one;
// otherwise returns 0 and leaves `point` as it was.
int RvCrUtilities::getIntersPointPolyRay(const AcGePolyline2d& polyline, const AcGePoint2d& origin,
                                         const AcGeVector2d& direction, AcGePoint2d& point) {
  const AcGeRay2d ray(origin, direction);
  bool found = false;
  double best = 0.0;
  for (int end = 1; end < polyline.numFitPoints(); ++end) {
    AcGePoint2d crossing;
    if (!utilSegment(polyline, end).intersectWith(ray, crossing)) continue;
    const double distance = crossing.distanceTo(origin);
    // At equal distances the earlier segment's crossing stays.
    if (found && distance >= best) continue;
    found = true;
    best = distance;
    point = crossing;
  }
  return found ? 1 : 0;
}

// Takes the nearest crossing of the ray from `start` through `end`, then checks that it lies on
// the segment. Testing only the nearest is enough, since any other crossing is at least as far
// from `start`. `point` may be overwritten even when the result is 0, so check the result before
// using it.
int RvCrUtilities::getIntersPointPolyLineSeg(const AcGePolyline2d& polyline, const AcGePoint2d& start,
                                             const AcGePoint2d& end, AcGePoint2d& point) {
  if (getIntersPointPolyRay(polyline, start, end - start, point) == 0) return 0;
  return AcGeLineSeg2d(start, end).isOn(point) ? 1 : 0;
}

// Crossings come in polyline order, not by distance from the origin. A ray through a shared vertex
// can list that point twice, once for each adjoining segment.
int RvCrUtilities::getIntersPointsPolyRay(const AcGePolyline2d& polyline, const AcGePoint2d& origin,
                                          const AcGeVector2d& direction, AcArray<AcGePoint2d>& points) {
  points.setLogicalLength(0);
  const AcGeRay2d ray(origin, direction);
  for (int end = 1; end < polyline.numFitPoints(); ++end) {
    AcGePoint2d crossing;
    if (utilSegment(polyline, end).intersectWith(ray, crossing)) points.append(crossing);
  }
  return points.isEmpty() ? 0 : 1;
}

// ---- small services ----

AcDbObjectId RvCrUtilities::getLayerId(const CString& name, bool create, AcDbDatabase* db) {
  AcDbObjectId id;
  if (db == nullptr) return id;
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return id;
  if (table->getAt(name, id) == Acad::eOk || !create) {
    table->close();
    return id;
  }
  // Cleared so that a failed upgrade or a failed add returns a null id, not whatever the lookup
  // left in it.
  id = AcDbObjectId::kNull;
  // The table is opened for write only when a layer must be added; finding an existing one needs
  // read access alone.
  if (table->upgradeOpen() == Acad::eOk) {
    auto record = std::make_unique<AcDbLayerTableRecord>();
    record->setName(name);
    if (table->add(id, record.get()) == Acad::eOk) {
      // The table holds it now.
      record.release()->close();
    } else {
      id = AcDbObjectId::kNull;
    }
  }
  table->close();
  return id;
}

CString RvCrUtilities::getSubassemblyHelpTheme(const CString& kindName) {
  for (const UtilHelpPage& entry : kUtilHelpPages) {
    if (kindName == entry.kind) return CString(entry.page);
  }
  return CString(kUtilDefaultHelpPage);
}

// Has the signature qsort expects: both pointers must point to doubles. rvcrDblCmp gives the same
// order.
int RvCrUtilities::compareDbl(const void* first, const void* second) { return utilCompareDoubles(first, second); }

int RvCrUtilities::rvcrDblCmp(const void* first, const void* second) { return utilCompareDoubles(first, second); }

void RvCrUtilities::zoomObject(const AcDbObjectId& id) {
  AcDbExtents extents;
  {
    // The inner block closes the entity before the zoom is sent to the application.
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return;
    // An entity without extents gives no window to zoom to.
    if (entity->getGeomExtents(extents) != Acad::eOk) return;
  }
  const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
  if (low.isEqualTo(high)) return;
  // A tenth of the size goes on each side: extents from 0 to 100 in x give a window from -10 to
  // 110.
  const AcGeVector3d margin((high.x - low.x) * kUtilZoomMargin, (high.y - low.y) * kUtilZoomMargin, 0.0);
  RvUtAcadX automation;
  automation.ZoomWindow(low - margin, high + margin);
}

// ---- ordering by station ----

void RvCrUtilities::sortSampleLines(AcArray<AcDbObjectId>& sampleLineIds) {
  // Lines that do not open are left out, so the list can come back shorter. Lines at equal
  // stations come out in the reverse of their input order.
  AcArray<AcDbObjectId> sorted;
  AcArray<double> stations;
  for (int i = 0; i < sampleLineIds.length(); ++i) {
    double station = 0.0;
    if (utilLineStation(sampleLineIds[i], station)) utilInsertByStation(sorted, stations, sampleLineIds[i], station);
  }
  sampleLineIds = sorted;
}

void RvCrUtilities::getSortedRedSections(const AcArray<AcDbObjectId>& sampleLineIds,
                                         AcArray<AcDbObjectId>& redSectionIds) {
  // The output is emptied before the input is read, so the two arguments must not be the same
  // array.
  redSectionIds.setLogicalLength(0);
  AcArray<double> stations;
  for (int i = 0; i < sampleLineIds.length(); ++i) {
    double station = 0.0;
    AcDbObjectId redSection;
    // A line without a design section adds nothing, so positions in the result need not match
    // those of the input lines.
    if (!utilLineStation(sampleLineIds[i], station, &redSection) || redSection.isNull()) continue;
    utilInsertByStation(redSectionIds, stations, redSection, station);
  }
}

// ---- along the alignment ----

bool RvCrUtilities::getTransformMatrix(AcGeMatrix3d& matrix, const AcDbObjectId& alignmentId, double station,
                                       const AcGePoint3d& origin) {
  if (alignmentId.isNull()) return false;
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk) return false;
  const AcGeVector2d d = alignment->plan().direction(station);
  const AcGePoint2d q = alignment->plan().pointLocation(station, 1.0);
  // Section x runs from `origin` towards the plan point at offset 1, section y is drawing Z, and
  // section z follows the alignment's direction. The x axis is taken as the difference of two
  // points and not normalised, so it has unit length only when `origin` lies one unit from that
  // point in plan, as an origin on the axis at this station does.
  matrix.setCoordSystem(origin, AcGeVector3d(q.x - origin.x, q.y - origin.y, 0.0), AcGeVector3d::kZAxis,
                        AcGeVector3d(d.x, d.y, 0.0));
  return true;
}

// Projects the points on the alignment, orders them by station and adds points at the listed
// stations between neighbours, with offset and elevation interpolated linearly. The result is
// empty when the alignment does not open.
AcArray<AcGePoint3d> RvCrUtilities::interpolate(const AcDbObjectId& alignmentId, const AcArray<AcGePoint3d>& points,
                                                const AcArray<double>& stations) {
  AcArray<AcGePoint3d> result;
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk) return result;
  const RvRsAlignmentPlan& plan = alignment->plan();

  AcArray<UtilStationPoint> projected;
  for (int i = 0; i < points.length(); ++i) {
    const AcGePoint2d so = plan.stationOffset(AcGePoint2d(points[i].x, points[i].y));
    // A point for which the plan has no station and offset is dropped.
    if (RvRsPlanEntity::isNoValue(so)) continue;
    projected.append(UtilStationPoint{so.x, so.y, points[i].z});
  }
  // An exchange sort, as the points come nearly in order already.
  for (int i = 0; i < projected.length(); ++i) {
    for (int k = i + 1; k < projected.length(); ++k) {
      if (projected[k].station < projected[i].station) std::swap(projected[i], projected[k]);
    }
  }

  // Each pass emits the pair's first point and the stations strictly between the two; the pair's
  // second point is left to the next pass.
  for (int i = 0; i + 1 < projected.length(); ++i) {
    const UtilStationPoint& a = projected[i];
    const UtilStationPoint& b = projected[i + 1];
    result.append(utilPlanPoint(plan, a.station, a.offset, a.z));
    std::multimap<double, AcGePoint3d> between;
    double last = a.station;
    for (int k = 0; k < stations.length(); ++k) {
      const double s = stations[k];
      // `last` moves only when a station is accepted, so one less than 0.001 past it, or behind
      // it, is skipped; the list should therefore be ascending. Two points at the same station let
      // nothing through, which also keeps the division below from a zero span.
      if (s <= a.station || s >= b.station || s - last < kUtilMinStationStep) continue;
      // For a at station 100 with z 10 and b at 200 with z 20, s = 150 gives t = 0.5 and z 15.
      const double t = (s - a.station) / (b.station - a.station);
      between.emplace(s, utilPlanPoint(plan, s, a.offset + (b.offset - a.offset) * t, a.z + (b.z - a.z) * t));
      last = s;
    }
    for (const auto& [station, point] : between) result.append(point);
  }
  // No pair starts with the final point, so it is added here; a single projected point also comes
  // out this way.
  if (!projected.isEmpty()) {
    const UtilStationPoint& last = projected.last();
    result.append(utilPlanPoint(plan, last.station, last.offset, last.z));
  }
  return result;
}
