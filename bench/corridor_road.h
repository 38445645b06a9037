#pragma once
// The corridor of the road benchmarks: the road of `road_inputs.h` (of any length) made into a corridor
// in a document of its own, with a design profile following the terrain, an assembly of a lane, a
// shoulder and a daylight slope on each side, the corridor data of one interval over the whole road with
// a surface description of its top and slopes, a sample-line group and the earthwork of a cut and a fill
// between the corridor's surface and the ground; and the surface-section service through which the
// corridor and earthwork modules take the ground (the closed-form terrain or a triangulated surface) and
// the corridor's surface along a line.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "../corridor/tests/data/CorridorRoadKinds.h"
#include "RvCrObjectManager.h"
#include "RvCrObjectsApp.h"
#include "RvCrStyleManager.h"
#include "RvDbAssembly.h"
#include "RvDbCorridorData.h"
#include "RvDbProfile.h"
#include "RvDbRedSection.h"
#include "RvDbSubassembly.h"
#include "RvMt3dGrade.h"
#include "RvDbSampleGroup.h"
#include "RvDbVolumeComputeMaterials.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorInterval.h"
#include "RvRsParamValue.h"
#include "RvRsProfilePVI.h"
#include "RvRsVolumeMaterialCriteria.h"
#include "RvStDrawingStorage.h"
#include "RvVlObjectManager.h"
#include "RvVlObjectsApp.h"
#include "acdocman.h"
#include "gepoly3d.h"
#include "rvcrExports.h"
#include "road_inputs.h"
#include "volume_table.h"

namespace rvbench {

constexpr double kCorridorLineHalfWidth = 40.0;  // sample lines of the corridor reach this far to each side
constexpr double kProfileSpacing = 2000.0;       // between the grade changes of the design profile
constexpr double kVerticalCurveLength = 400.0;
constexpr double kClosedFormGroundStep = 1.0;  // the closed-form ground is sampled this often

// --- the surfaces handed to the corridor and earthwork modules ---

constexpr const ACHAR* kChainGroundName = u"Земля";
constexpr const ACHAR* kChainCorridorName = u"Коридор";
// Faces of the corridor's triangulation with a side longer than this in plan bridge the bends of the
// road outside it and are left out.
constexpr double kCorridorFaceEdge = 40.0;

// One 3D polyline of the points and one 2D polyline of (distance from `from` in plan, elevation), handed
// to the caller.
inline void chainHandOver(const AcGePoint2d& from, const AcGePoint3dArray& spatial, RvCrSurfaceSection& section) {
  AcGePoint2dArray along;
  for (const AcGePoint3d& p : spatial) along.append(AcGePoint2d((AcGePoint2d(p.x, p.y) - from).length(), p.z));
  section.spatial.push_back(std::make_unique<AcGePolyline3d>(spatial));
  section.along.push_back(std::make_unique<AcGePolyline2d>(along));
}

// The closed-form terrain along the plan line, sampled every metre.
inline bool chainClosedFormAlong(const AcGePoint2d& from, const AcGePoint2d& to, RvCrSurfaceSection& section) {
  const AcGeVector2d span = to - from;
  const double length = span.length();
  if (length <= 0.0) return false;
  const int steps = std::max(1, static_cast<int>(std::ceil(length / kClosedFormGroundStep)));
  AcGePoint3dArray spatial;
  for (int i = 0; i <= steps; ++i) {
    const AcGePoint2d p = from + span * (double(i) / steps);
    spatial.append(AcGePoint3d(p.x, p.y, groundHeight(p.x, p.y)));
  }
  chainHandOver(from, spatial, section);
  return true;
}

// The plan line laid on the surface by the numerics, a pair of polylines per piece on the surface.
inline bool chainDrapedAlong(const RvGeSurface& surface, const AcGePoint2d& from, const AcGePoint2d& to,
                             RvCrSurfaceSection& section) {
  AcGePoint3dArray plan;
  plan.append(AcGePoint3d(from.x, from.y, 0.0));
  plan.append(AcGePoint3d(to.x, to.y, 0.0));
  AcArray<void*> draped;
  const int ok = RvMt3dGrade::rvutSurfaceIntersectWithPolyline(surface, AcGePolyline3d(plan), 0, draped);
  for (int k = 0; k < draped.length(); ++k) {
    auto* part = static_cast<AcGePolyline3d*>(draped[k]);
    AcGePoint3dArray spatial;
    for (int i = 0; ok && i < part->numFitPoints(); ++i) spatial.append(part->fitPointAt(i));
    if (spatial.length() > 1) chainHandOver(from, spatial, section);
    delete part;
  }
  return ok && !section.spatial.empty();
}

// The surfaces a road's drawing answers the surface-section service of the corridor and earthwork
// modules with: the triangulated ground (null for the closed-form terrain) and the corridor's surface
// (null while the drawing has none), each along the plan polyline's ends.
struct ChainSurfaces {
  const RvGeSurface* ground = nullptr;
  const RvGeSurface* corridor = nullptr;

  int section(const CString& name, AcGePolyline2d* planPolyline, RvCrSurfaceSection& section) const {
    if (planPolyline == nullptr || planPolyline->numFitPoints() < 2) return 0;
    const AcGePoint2d from = planPolyline->fitPointAt(0);
    const AcGePoint2d to = planPolyline->fitPointAt(planPolyline->numFitPoints() - 1);
    if (name == kChainCorridorName)
      return corridor != nullptr && chainDrapedAlong(*corridor, from, to, section) ? 1 : 0;
    if (name != kChainGroundName) return 0;
    if (ground == nullptr) return chainClosedFormAlong(from, to, section) ? 1 : 0;
    return chainDrapedAlong(*ground, from, to, section) ? 1 : 0;
  }
};

// The corridor's surface: the points of its characteristic lines triangulated, without the faces that
// bridge the road's bends.
inline std::unique_ptr<RvGeSurface> corridorSurfaceOf(const AcArray<AcArray<AcGePoint3d>*>& lines) {
  AcArray<AcGePoint3d> scattered;
  for (const AcArray<AcGePoint3d>* line : lines) {
    for (const AcGePoint3d& p : *line) scattered.append(p);
  }
  return triangulatedSurface(scattered, kChainCorridorName, kCorridorFaceEdge);
}

// A ground for the roads: the triangulated surface, or the closed-form terrain for null. The ground's
// draping index is built with its first line and kept with it, as a drawing's surface has it after its
// first use: one line laid here keeps that out of the figures.
inline const RvGeSurface* preparedChainGround(const RvGeSurface* ground) {
  if (ground == nullptr) return nullptr;
  RvCrSurfaceSection section;
  chainDrapedAlong(*ground, AcGePoint2d(0.0, -kCorridorLineHalfWidth), AcGePoint2d(0.0, kCorridorLineHalfWidth),
                   section);
  return ground;
}

// --- the road's corridor ---

inline void registerCorridorClasses() {
  static const bool registered = [] {
    registerSectionClasses();
    rvcrApplication()->RegisterDatabaseObjects();
    rvvlObjectsApp()->RegisterDatabaseObjects();
    using rvcrroad::RoadBandKind;
    using rvcrroad::RoadDaylightKind;
    for (int side : {1, -1}) {
      const bool right = side > 0;
      rvcrRegisterSubassemblyBaseClass(new RoadBandKind(right ? u"LaneRight" : u"LaneLeft", u"Полоса", side,
                                                        rvcrroad::kLaneWidth, rvcrroad::kLaneGrade, u"Кромка"));
      rvcrRegisterSubassemblyBaseClass(new RoadBandKind(right ? u"ShoulderRight" : u"ShoulderLeft", u"Обочина", side,
                                                        rvcrroad::kShoulderWidth, rvcrroad::kShoulderGrade, u"Бровка"));
      rvcrRegisterSubassemblyBaseClass(
          new RoadDaylightKind(right ? u"DaylightRight" : u"DaylightLeft", u"Откос", side));
    }
    return true;
  }();
  (void)registered;
}

inline AcDbObjectId appendChainSubassembly(AcDbDatabase& db, const AcDbObjectId& assemblyId, const ACHAR* kind,
                                           const AcDbObjectId& base) {
  auto* sub = new RvDbSubassembly;
  sub->setIdAssembly(assemblyId);
  sub->setSubassemblyBaseClassName(kind);
  RvDbSubassembly::BasePointLink link;
  if (!base.isNull()) {
    link.idBaseSubassembly = base;
    link.pointNumber = 2;
  }
  sub->setBasePointLink(link);
  const AcDbObjectId id = appendToModelSpace(db, sub);
  if (id.isNull()) return id;
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    if (assembly.openStatus() != Acad::eOk || !assembly->addSubassemblyId(id)) return AcDbObjectId::kNull;
  }
  AcDbObjectPointer<RvDbSubassembly> opened(id, AcDb::kForWrite);
  if (opened.openStatus() == Acad::eOk) opened->calculate();
  return id;
}

// The assembly "Дорога": on each side a lane on the axis, a shoulder on the lane's edge and a daylight
// slope on the shoulder's edge.
inline AcDbObjectId appendChainAssembly(AcDbDatabase& db) {
  auto* assembly = new RvDbAssembly;
  assembly->setStyleId(rvcrStyleManager()->styleStandard(RvCr::kStyleAssembly, &db));
  assembly->setCorridorStyleSet(rvcrStyleManager()->styleStandard(RvCr::kStyleSet, &db));
  const AcDbObjectId id = appendToModelSpace(db, assembly);
  {
    AcDbObjectPointer<RvDbAssembly> opened(id, AcDb::kForWrite);
    if (opened.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    opened->setName(u"Дорога");
    rvcrObjectManager()->addObject(RvCr::kObjectAssembly, opened->name(), id, &db);
  }
  for (bool right : {true, false}) {
    const AcDbObjectId lane = appendChainSubassembly(db, id, right ? u"LaneRight" : u"LaneLeft", AcDbObjectId::kNull);
    const AcDbObjectId shoulder = appendChainSubassembly(db, id, right ? u"ShoulderRight" : u"ShoulderLeft", lane);
    appendChainSubassembly(db, id, right ? u"DaylightRight" : u"DaylightLeft", shoulder);
  }
  return id;
}

// The design profile: grade changes every 2 km at the terrain's height on the axis less a metre and a
// half on every other one, each with a parabolic curve of 400 m. With a seed (a road drawn at random), the
// grade changes 500 to 2000 m apart at the terrain's height on the axis give or take 2 m, drawn from the
// seed, each grade held within 4 % (the change's height moved to the nearest that keeps it).
inline AcDbObjectId appendChainProfile(AcDbDatabase& db, const AcDbObjectId& alignmentId, const RvRsAlignmentPlan& plan,
                                       double length, unsigned seed = 0) {
  auto* profile = new RvDbProfile;
  profile->setAlignmentId(alignmentId);
  const auto axisHeight = [&](double station) {
    const AcGePoint2d at = plan.pointLocation(station, 0.0);
    return groundHeight(at.x, at.y);
  };
  if (seed == 0) {
    for (int k = 0; k * kProfileSpacing <= length; ++k) {
      const double station = k * kProfileSpacing;
      profile->pviAppend(station, axisHeight(station) - (k % 2 == 0 ? 0.0 : 1.5));
    }
  } else {
    constexpr double kMostGrade = 0.04;
    std::mt19937_64 random(seed ^ 0x9e3779b97f4a7c15ull);
    const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    double station = 0.0, height = axisHeight(0.0);
    profile->pviAppend(station, height);
    while (station < length) {
      double next = station + uniform(500.0, 2000.0);
      // The last change at the road's end, not closer than 500 m to the one before.
      if (next > length - 500.0) next = length;
      const double reach = kMostGrade * (next - station);
      height = std::clamp(axisHeight(next) + uniform(-2.0, 2.0), height - reach, height + reach);
      station = next;
      profile->pviAppend(station, height);
    }
  }
  for (int i = 1; i + 1 < profile->pviCount(); ++i)
    profile->pviAt(i)->setCurveParabolic(RvRsProfilePVI::kByLengthProjection, kVerticalCurveLength, 0.0);
  profile->calculate();
  return appendToModelSpace(db, profile);
}

// The earthwork of the road: the cut and fill between the corridor's surface and the ground.
inline RvDbVolumeComputeMaterials* chainComputation(const AcDbObjectId& alignmentId) {
  auto* object = new RvDbVolumeComputeMaterials;
  object->setName(u"Объемы");
  object->setAlignmentId(alignmentId);
  object->materialSetAppend(
      newCutFillSet(kChainGroundName, kChainCorridorName, RvRsVolumeMaterialCriteria::kDataSurface));
  return object;
}

// What the chain made, for the counters.
struct ChainResult {
  int sections = 0;
  int daylit = 0;
  int characteristicLines = 0;
  int contourVertices = 0;
  int materialSections = 0;
  double cut = 0.0;
  double fill = 0.0;
};

// A document holding the road (of the length, 10 km unless told), its profile, the assembly, the corridor data of the
// alignment with one interval over the whole road whose daylight slopes target the ground, a surface description of
// that interval made of the top and slope links, a sample-line group and the earthwork of the road; sample lines are
// added by `addLines`.
struct CorridorRoad {
  double length;
  AcApDocument* document = nullptr;
  AcDbDatabase* db = nullptr;
  RvRsAlignmentPlan plan;
  AcDbObjectId alignmentId, rootId, groupId, profileId, assemblyId, dataId, computationId;
  AcDbObjectIdArray lines;
  std::unique_ptr<RvGeSurface> corridorSurface;
  ChainSurfaces surfaces;

  // On the ground (see preparedChainGround), which outlives the road.
  // With a seed other than 0, on the road drawn at random from it (randomRoadPlan) and its profile.
  explicit CorridorRoad(const RvGeSurface* ground, double roadLength = kRoadLength, unsigned seed = 0)
      : length(roadLength) {
    surfaces.ground = ground;
    registerCorridorClasses();
    useSurfaces();
    if (acDocManager->newDocument(document) != Acad::eOk) return;
    acDocManager->setCurDocument(document);
    db = document->database();
    acdbHostApplicationServices()->setWorkingDatabase(db);
    rvstCheckDrawingStorage(db);
    rvcrStyleManager()->createDatabase(db);
    rvcrObjectManager()->createDatabase(db);
    rvvlObjectsApp()->OnkLoadDwgMsg();
    plan = seed == 0 ? roadPlan(length) : randomRoadPlan(length, seed);
    alignmentId = appendRoad(*db, plan, rootId);
    auto* group = new RvDbSampleGroup;
    group->setSectionsId(rootId);
    group->setName(u"Группа");
    groupId = appendToModelSpace(*db, group);
    profileId = appendChainProfile(*db, alignmentId, plan, length, seed);
    assemblyId = appendChainAssembly(*db);
    RvDbVolumeComputeMaterials* computation = chainComputation(alignmentId);
    computationId = rvvlObjectManager()->rvdbAppendComputeMaterial(computation, AcDbObjectId::kNull, db);
    if (computationId.isNull()) delete computation;
    auto* data = new RvDbCorridorData(alignmentId, 0);
    data->setCorridorStyleSet(rvcrStyleManager()->styleStandard(RvCr::kStyleSet, db));
    dataId = appendToModelSpace(*db, data);
    {
      AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
      if (alignment.openStatus() == Acad::eOk) alignment->setCorridorDataId(dataId);
    }
    AcDbObjectPointer<RvDbCorridorData> opened(dataId, AcDb::kForWrite);
    if (opened.openStatus() != Acad::eOk) return;
    opened->setProfileId(profileId);
    RvRsCorridorInterval* interval = opened->appendInterval();
    if (interval == nullptr) return;
    interval->setAssemblyId(assemblyId);
    for (RvRsTarget* target : interval->targets()) {
      if (target->type() == RvRsTarget::kSurfaceTarget)
        target->setSurfaceNamesArray(AcArray<RvTargetSurface>{RvTargetSurface{kChainGroundName, 1}});
    }
    // The top of the road and its slopes: the links coded "Верх" and "Откос".
    RvRsCorridorSurfaceDescription* description = opened->surfaceDescriptionAt(opened->createSurfaceDescription());
    description->addInterval(static_cast<int>(interval->number()), false);
    for (const ACHAR* code : {u"Верх", u"Откос"})
      description->appendCode(RvCrSelectedCode(code, RvCrSelectedCode::kLinkCode));
  }
  ~CorridorRoad() {
    if (rvcrApplication() != nullptr) rvcrSetCorridorSurfaceSectionSource(nullptr);
    if (document == nullptr) return;
    rvvlObjectsApp()->OnkUnloadDwgMsg();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    acDocManager->closeDocument(document);
  }
  CorridorRoad(const CorridorRoad&) = delete;
  CorridorRoad& operator=(const CorridorRoad&) = delete;

  // The surface-section service answers with this road's surfaces.
  void useSurfaces() const {
    rvcrSetCorridorSurfaceSectionSource([this](const CString& name, AcGePolyline2d* plan, RvCrSurfaceSection& section) {
      return surfaces.section(name, plan, section);
    });
  }

  // The drawing becomes the working one again (after another was made), its surfaces the service's.
  void makeCurrent() const {
    acDocManager->setCurDocument(document);
    acdbHostApplicationServices()->setWorkingDatabase(db);
    useSurfaces();
  }

  // Sample lines every `step` metres from the road's start, members of the group.
  void addLines(double step) {
    for (int i = 0; i * step < length; ++i) {
      const AcDbObjectId id = appendSampleLine(*db, rootId, i * step, kCorridorLineHalfWidth);
      if (!id.isNull()) lines.append(id);
    }
    AcDbObjectPointer<RvDbSampleGroup> group(groupId, AcDb::kForWrite);
    if (group.openStatus() != Acad::eOk) return;
    for (const AcDbObjectId& id : lines) group->lineAppend(id);
  }

  void updateDesignSections() const {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
    if (data.openStatus() == Acad::eOk) data->updateRedSections();
  }

  // Only the design sections whose inputs changed since their last calculation.
  void updateChangedDesignSections() const {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
    if (data.openStatus() == Acad::eOk) data->updateChangedRedSections();
  }

  // The first subassembly of the design section at the line (the right lane) given a width of its own.
  void editStation(int line, double width) const {
    AcDbObjectPointer<RvDbSampleLine> sampleLine(lines[line], AcDb::kForRead);
    if (sampleLine.openStatus() != Acad::eOk) return;
    AcDbObjectPointer<RvDbRedSection> section(sampleLine->redSectionId(), AcDb::kForWrite);
    if (section.openStatus() != Acad::eOk) return;
    AcDbObjectIdArray subassemblies;
    section->appliedAssembly().appliedSubassemblies(subassemblies);
    RvRsAppliedSubassembly* lane =
        subassemblies.isEmpty() ? nullptr : section->appliedAssembly().appliedSubassembly(subassemblies[0]);
    if (lane == nullptr) return;
    RvRsParamValue value;
    value.setKey(u"Width");
    value.setValueDouble(width);
    value.setRedifined(true);
    lane->addParamChanged(&value, 1);
  }

  // The design sections placed, and of them those whose both daylight slopes met the ground.
  void countSections(ChainResult& result) const {
    result.sections = result.daylit = 0;
    for (const AcDbObjectId& lineId : lines) {
      AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
      if (line.openStatus() != Acad::eOk) continue;
      AcDbObjectPointer<RvDbRedSection> section(line->redSectionId(), AcDb::kForRead);
      if (section.openStatus() != Acad::eOk) continue;
      ++result.sections;
      AcArray<RvRsCorridorPoint*> points;
      section->appliedAssembly().getPoints(points);
      int ends = 0;
      for (const RvRsCorridorPoint* point : points) ends += point->hasCode(u"Граница") ? 1 : 0;
      result.daylit += ends == 2 ? 1 : 0;
    }
  }

  // Whether the surface description takes the imaginary sections at the interval's own stations.
  void useImplicitStations(bool use) const {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    if (data.openStatus() != Acad::eOk || data->surfaceDescriptionsCount() == 0 || data->intervalCount() == 0) return;
    data->surfaceDescriptionAt(0)->setUseImplicitStationsAtNumber(static_cast<int>(data->intervalAt(0)->number()), use);
  }

  // The characteristic lines and the contour of the surface description; with `keep` the corridor's
  // surface is triangulated from the lines. `done(step)` is called after each step: 0 the lines, 1 the
  // contour, 2 the corridor's surface.
  template <class Done>
  void describeSurface(ChainResult& result, bool keep, Done&& done) {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
    if (data.openStatus() != Acad::eOk || data->surfaceDescriptionsCount() == 0) return;
    const RvRsCorridorSurfaceDescription* description = data->surfaceDescriptionAt(0);
    AcArray<AcArray<AcGePoint3d>*> characteristic;
    description->createCharacteristicLines(characteristic);
    result.characteristicLines = characteristic.length();
    done(0);
    AcArray<AcGePoint3d> first, second;
    description->getCorridorContour(first, second, false);
    result.contourVertices = first.length() + second.length();
    done(1);
    if (keep) {
      corridorSurface = corridorSurfaceOf(characteristic);
      surfaces.corridor = corridorSurface.get();
    }
    for (AcArray<AcGePoint3d>* line : characteristic) delete line;
    done(2);
  }
  void describeSurface(ChainResult& result, bool keep) {
    describeSurface(result, keep, [](int) {});
  }

  // The material sections made again for the group.
  void makeMaterialSections() const {
    AcDbObjectPointer<RvDbVolumeComputeMaterials> computation(computationId, AcDb::kForWrite);
    if (computation.openStatus() == Acad::eOk) computation->create(groupId);
  }

  // The cut and fill of the volume table.
  void tabulateVolumes(ChainResult& result) const {
    const VolumeTable table = volumeTable(computationId);
    result.materialSections = table.sections;
    const auto volumeOf = [&](const ACHAR* name) {
      const auto found = table.volumes.find(name);
      return found != table.volumes.end() ? found->second : 0.0;
    };
    result.cut = volumeOf(u"Выемка");
    result.fill = volumeOf(u"Насыпь");
  }

  // The material sections made again for the group, and the cut and fill of the volume table.
  void computeVolumes(ChainResult& result) const {
    makeMaterialSections();
    tabulateVolumes(result);
  }
};

inline void chainCounters(benchmark::State& state, const ChainResult& result) {
  if (result.sections > 0) {
    state.counters["sections"] = result.sections;
    state.counters["daylit"] = result.daylit;
  }
  if (result.characteristicLines > 0) state.counters["char_lines"] = result.characteristicLines;
  if (result.contourVertices > 0) state.counters["contour"] = result.contourVertices;
  if (result.materialSections > 0) state.counters["material_sections"] = result.materialSections;
  if (result.cut > 0.0 || result.fill > 0.0) {
    state.counters["cut_m3"] = result.cut;
    state.counters["fill_m3"] = result.fill;
  }
}
}  // namespace rvbench
