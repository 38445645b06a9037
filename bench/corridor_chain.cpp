// Speed of the corridor at scale: the design sections of a 10 km road placed at 500 and 1000 sample
// lines (every 20 and 10 m), updated after one station is edited, the corridor surface description over
// them (its characteristic lines and contour), and the whole chain for the road at 10 m: the sample lines, the design sections, the surface
// description, the earthwork material sections and the volumes between neighbouring sections.
//
// The road: the 10 km alignment of tangents, spirals and arcs of the shared inputs, a design profile of a
// few grade changes with parabolic vertical curves following the terrain, and an assembly of a lane
// (3.50 m at 2 %), a shoulder (2.50 m at 4 %) and a daylight slope of 1:2 on each side, whose surface
// target meets the ground. The ground is the section of a surface along each sample line, given through
// the corridor module's surface-section service: either the closed-form terrain sampled every metre
// (ground 0, the modules' own cost) or the surface triangulated from 10^5 or 10^6 scattered points of
// that terrain (grounds 1 and 2), laid along the line by the numerics. The volumes are those between the
// ground and the corridor's surface, triangulated from the characteristic lines of its description: the
// earthwork material sections of a cut (the corridor below the ground) and a fill (the ground below the
// corridor) at every sample line, and the average-end-area volumes summed over neighbouring sections.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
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

namespace {

using namespace rvbench;

constexpr double kCorridorLineHalfWidth = 40.0;  // sample lines of the corridor reach this far to each side
// The scattered points of the triangulated grounds 1 and 2.
constexpr int kCorridorGroundPoints[] = {100000, 1000000};
constexpr double kProfileSpacing = 2000.0;        // between the grade changes of the design profile
constexpr double kVerticalCurveLength = 400.0;
constexpr double kClosedFormGroundStep = 1.0;     // the closed-form ground is sampled this often

// --- the surfaces handed to the corridor and earthwork modules ---

constexpr const ACHAR* kChainGroundName = u"Земля";
constexpr const ACHAR* kChainCorridorName = u"Коридор";
// Faces of the corridor's triangulation with a side longer than this in plan bridge the bends of the
// road outside it and are left out.
constexpr double kCorridorFaceEdge = 40.0;

// One 3D polyline of the points and one 2D polyline of (distance from `from` in plan, elevation), handed
// to the caller.
void chainHandOver(const AcGePoint2d& from, const AcGePoint3dArray& spatial, RvCrSurfaceSection& section)
{
    AcGePoint2dArray along;
    for (const AcGePoint3d& p : spatial) along.append(AcGePoint2d((AcGePoint2d(p.x, p.y) - from).length(), p.z));
    section.spatial.push_back(std::make_unique<AcGePolyline3d>(spatial));
    section.along.push_back(std::make_unique<AcGePolyline2d>(along));
}

// The closed-form terrain along the plan line, sampled every metre.
bool chainClosedFormAlong(const AcGePoint2d& from, const AcGePoint2d& to, RvCrSurfaceSection& section)
{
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
bool chainDrapedAlong(const RvGeSurface& surface, const AcGePoint2d& from, const AcGePoint2d& to,
                      RvCrSurfaceSection& section)
{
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
// modules with: the ground (null for the closed-form terrain) and the corridor's surface (null while the
// drawing has none), each along the plan polyline's ends.
struct ChainSurfaces {
    const RvGeSurface* ground = nullptr;
    const RvGeSurface* corridor = nullptr;

    int section(const CString& name, AcGePolyline2d* planPolyline, RvCrSurfaceSection& section) const
    {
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
std::unique_ptr<RvGeSurface> corridorSurfaceOf(const AcArray<AcArray<AcGePoint3d>*>& lines)
{
    AcArray<AcGePoint3d> scattered;
    for (const AcArray<AcGePoint3d>* line : lines) {
        for (const AcGePoint3d& p : *line) scattered.append(p);
    }
    AcArray<AcGePolyline3d*> none;
    AcArray<AcGePoint3d> points;
    AcArray<int> a, b, c, la, lb, lc;
    auto surface = std::make_unique<RvGeSurface>(CString(kChainCorridorName));
    if (!RvMtSurface::rebuildSurfase(scattered, none, none, points, a, b, c, la, lb, lc)) return surface;
    const auto planDistance = [&](int i, int j) {
        return AcGePoint2d(points[i].x, points[i].y).distanceTo(AcGePoint2d(points[j].x, points[j].y));
    };
    // The new index of every face kept, -1 for those left out.
    std::vector<int> kept(static_cast<size_t>(a.length()), -1);
    int count = 0;
    for (int k = 0; k < a.length(); ++k) {
        if (planDistance(a[k], b[k]) <= kCorridorFaceEdge && planDistance(b[k], c[k]) <= kCorridorFaceEdge &&
            planDistance(c[k], a[k]) <= kCorridorFaceEdge)
            kept[static_cast<size_t>(k)] = count++;
    }
    const auto linkTo = [&](int face) { return face >= 0 && face < a.length() ? kept[static_cast<size_t>(face)] : -1; };
    for (int i = 0; i < points.length(); ++i) surface->GetSurfacePoints().Add(points[i].x, points[i].y, points[i].z);
    for (int k = 0; k < a.length(); ++k) {
        if (kept[static_cast<size_t>(k)] < 0) continue;
        RvGeFace face;
        face.SetIndexes(a[k], b[k], c[k]);
        face.SetLinks(linkTo(la[k]), linkTo(lb[k]), linkTo(lc[k]));
        surface->GetSurfaceFaces().Add(face);
    }
    return surface;
}

const RvGeSurface& chainGroundOf(int points)
{
    static std::map<int, std::unique_ptr<RvGeSurface>> grounds;
    auto& kept = grounds[points];
    if (!kept) kept = makeGround(groundBoxOf(roadPlan()), points);
    return *kept;
}

// Ground 0: the closed-form terrain (null); 1 and 2: the surface triangulated from 10^5 and 10^6 points.
const RvGeSurface* chainGround(int ground)
{
    if (ground <= 0) return nullptr;
    const RvGeSurface* surface = &chainGroundOf(kCorridorGroundPoints[ground - 1]);
    // The ground's draping index is built with its first line and kept with it, as a drawing's surface
    // has it after its first use: one line laid here keeps that out of the figures.
    RvCrSurfaceSection section;
    chainDrapedAlong(*surface, AcGePoint2d(0.0, -kCorridorLineHalfWidth), AcGePoint2d(0.0, kCorridorLineHalfWidth),
                     section);
    return surface;
}

// --- the road's corridor ---

void registerCorridorClasses()
{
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
            rvcrRegisterSubassemblyBaseClass(new RoadBandKind(right ? u"ShoulderRight" : u"ShoulderLeft", u"Обочина",
                                                              side, rvcrroad::kShoulderWidth, rvcrroad::kShoulderGrade,
                                                              u"Бровка"));
            rvcrRegisterSubassemblyBaseClass(
                new RoadDaylightKind(right ? u"DaylightRight" : u"DaylightLeft", u"Откос", side));
        }
        return true;
    }();
    (void)registered;
}

AcDbObjectId appendChainSubassembly(AcDbDatabase& db, const AcDbObjectId& assemblyId, const ACHAR* kind,
                                    const AcDbObjectId& base)
{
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
AcDbObjectId appendChainAssembly(AcDbDatabase& db)
{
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
// half on every other one, each with a parabolic curve of 400 m.
AcDbObjectId appendChainProfile(AcDbDatabase& db, const AcDbObjectId& alignmentId, const RvRsAlignmentPlan& plan)
{
    auto* profile = new RvDbProfile;
    profile->setAlignmentId(alignmentId);
    for (int k = 0; k * kProfileSpacing <= kRoadLength; ++k) {
        const double station = k * kProfileSpacing;
        const AcGePoint2d at = plan.pointLocation(station, 0.0);
        profile->pviAppend(station, groundHeight(at.x, at.y) - (k % 2 == 0 ? 0.0 : 1.5));
    }
    for (int i = 1; i + 1 < profile->pviCount(); ++i)
        profile->pviAt(i)->setCurveParabolic(RvRsProfilePVI::kByLengthProjection, kVerticalCurveLength, 0.0);
    profile->calculate();
    return appendToModelSpace(db, profile);
}

// The earthwork of the road: the cut and fill between the corridor's surface and the ground.
RvDbVolumeComputeMaterials* chainComputation(const AcDbObjectId& alignmentId)
{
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

// A document holding the road, its profile, the assembly, the corridor data of the alignment with one
// interval over the whole road whose daylight slopes target the ground, a surface description of that
// interval made of the top and slope links, a sample-line group and the earthwork of the road; sample
// lines are added by `addLines`.
struct CorridorRoad {
    AcApDocument* document = nullptr;
    AcDbDatabase* db = nullptr;
    RvRsAlignmentPlan plan;
    AcDbObjectId alignmentId, rootId, groupId, profileId, assemblyId, dataId, computationId;
    AcDbObjectIdArray lines;
    std::unique_ptr<RvGeSurface> corridorSurface;
    ChainSurfaces surfaces;

    explicit CorridorRoad(const RvGeSurface* ground)
    {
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
        plan = roadPlan();
        alignmentId = appendRoad(*db, plan, rootId);
        auto* group = new RvDbSampleGroup;
        group->setSectionsId(rootId);
        group->setName(u"Группа");
        groupId = appendToModelSpace(*db, group);
        profileId = appendChainProfile(*db, alignmentId, plan);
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
    ~CorridorRoad()
    {
        if (rvcrApplication() != nullptr) rvcrSetCorridorSurfaceSectionSource(nullptr);
        if (document == nullptr) return;
        rvvlObjectsApp()->OnkUnloadDwgMsg();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        acDocManager->closeDocument(document);
    }
    CorridorRoad(const CorridorRoad&) = delete;
    CorridorRoad& operator=(const CorridorRoad&) = delete;

    // The surface-section service answers with this road's surfaces.
    void useSurfaces() const
    {
        rvcrSetCorridorSurfaceSectionSource(
            [this](const CString& name, AcGePolyline2d* plan, RvCrSurfaceSection& section) {
                return surfaces.section(name, plan, section);
            });
    }

    // The drawing becomes the working one again (after another was made), its surfaces the service's.
    void makeCurrent() const
    {
        acDocManager->setCurDocument(document);
        acdbHostApplicationServices()->setWorkingDatabase(db);
        useSurfaces();
    }

    // Sample lines every `step` metres from the road's start, members of the group.
    void addLines(double step)
    {
        for (int i = 0; i * step < kRoadLength; ++i) {
            const AcDbObjectId id = appendSampleLine(*db, rootId, i * step, kCorridorLineHalfWidth);
            if (!id.isNull()) lines.append(id);
        }
        AcDbObjectPointer<RvDbSampleGroup> group(groupId, AcDb::kForWrite);
        if (group.openStatus() != Acad::eOk) return;
        for (const AcDbObjectId& id : lines) group->lineAppend(id);
    }

    void updateDesignSections() const
    {
        AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
        if (data.openStatus() == Acad::eOk) data->updateRedSections();
    }

    // Only the design sections whose inputs changed since their last calculation.
    void updateChangedDesignSections() const
    {
        AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
        if (data.openStatus() == Acad::eOk) data->updateChangedRedSections();
    }

    // The first subassembly of the design section at the line (the right lane) given a width of its own.
    void editStation(int line, double width) const
    {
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
    void countSections(ChainResult& result) const
    {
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
    void useImplicitStations(bool use) const
    {
        AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
        if (data.openStatus() != Acad::eOk || data->surfaceDescriptionsCount() == 0 || data->intervalCount() == 0)
            return;
        data->surfaceDescriptionAt(0)->setUseImplicitStationsAtNumber(static_cast<int>(data->intervalAt(0)->number()),
                                                                     use);
    }

    // The characteristic lines and the contour of the surface description; with `keep` the corridor's
    // surface is triangulated from the lines.
    void describeSurface(ChainResult& result, bool keep)
    {
        AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
        if (data.openStatus() != Acad::eOk || data->surfaceDescriptionsCount() == 0) return;
        const RvRsCorridorSurfaceDescription* description = data->surfaceDescriptionAt(0);
        AcArray<AcArray<AcGePoint3d>*> characteristic;
        description->createCharacteristicLines(characteristic);
        result.characteristicLines = characteristic.length();
        AcArray<AcGePoint3d> first, second;
        description->getCorridorContour(first, second, false);
        result.contourVertices = first.length() + second.length();
        if (keep) {
            corridorSurface = corridorSurfaceOf(characteristic);
            surfaces.corridor = corridorSurface.get();
        }
        for (AcArray<AcGePoint3d>* line : characteristic) delete line;
    }

    // The material sections made again for the group, and the cut and fill of the volume table.
    void computeVolumes(ChainResult& result) const
    {
        {
            AcDbObjectPointer<RvDbVolumeComputeMaterials> computation(computationId, AcDb::kForWrite);
            if (computation.openStatus() != Acad::eOk) return;
            computation->create(groupId);
        }
        const VolumeTable table = volumeTable(computationId);
        result.materialSections = table.sections;
        const auto volumeOf = [&](const ACHAR* name) {
            const auto found = table.volumes.find(name);
            return found != table.volumes.end() ? found->second : 0.0;
        };
        result.cut = volumeOf(u"Выемка");
        result.fill = volumeOf(u"Насыпь");
    }
};

void chainCounters(benchmark::State& state, const ChainResult& result)
{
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

// The design sections of the road with its sample lines every `step` metres (first argument: 20 or 10)
// on the ground (second argument); each iteration places them in a fresh drawing.
void BM_DesignSections(benchmark::State& state)
{
    const RvGeSurface* ground = chainGround(static_cast<int>(state.range(1)));
    ChainResult result;
    for (auto _ : state) {
        state.PauseTiming();
        auto road = std::make_unique<CorridorRoad>(ground);
        road->addLines(static_cast<double>(state.range(0)));
        state.ResumeTiming();
        road->updateDesignSections();
        state.PauseTiming();
        road->countSections(result);
        road.reset();
        state.ResumeTiming();
    }
    chainCounters(state, result);
    state.counters["per_section"] = benchmark::Counter(
        double(result.sections), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DesignSections)
    ->Args({20, 0})
    ->Args({10, 0})
    ->Args({20, 1})
    ->Args({10, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The surface description (characteristic lines and contour) over the design sections of the road every
// `step` metres (first argument); with the second argument 1 the description also takes the interval's
// imaginary sections at its own stations (its default steps along tangents, curves and spirals). The
// drawing with its sections is made once per step.
void BM_SurfaceDescription(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<CorridorRoad>> roads;
    auto& road = roads[static_cast<int>(state.range(0))];
    if (!road) {
        road = std::make_unique<CorridorRoad>(chainGround(0));
        road->addLines(static_cast<double>(state.range(0)));
        road->updateDesignSections();
    }
    road->makeCurrent();
    road->useImplicitStations(state.range(1) != 0);
    ChainResult result;
    for (auto _ : state) {
        road->describeSurface(result, false);
        benchmark::DoNotOptimize(result.characteristicLines);
    }
    state.counters["stations"] = road->lines.length();
    chainCounters(state, result);
}
BENCHMARK(BM_SurfaceDescription)
    ->Args({20, 0})
    ->Args({10, 0})
    ->Args({20, 1})
    ->Args({10, 1})
    ->Unit(benchmark::kMillisecond);

// One station of the road at 10 m edited, then its design sections updated, on the ground (first
// argument): only the sections whose inputs changed (second argument 1), which calculates the edited one
// alone and compares the others with what their last calculation was made from (the ground along each
// line asked again), or every section (0). The edit gives the station's right lane a width of its own;
// the road's band kinds take no parameter, so the sections come out as before, but the edited section
// has changed and is calculated again. The road is placed once per ground; each iteration edits the next
// station.
void BM_EditOneStation(benchmark::State& state)
{
    const int ground = static_cast<int>(state.range(0));
    const bool changedOnly = state.range(1) != 0;
    const RvGeSurface* surface = chainGround(ground);
    static std::map<int, std::unique_ptr<CorridorRoad>> roads;
    auto& road = roads[ground];
    if (!road) {
        road = std::make_unique<CorridorRoad>(surface);
        road->addLines(10.0);
        road->updateDesignSections();
    }
    road->makeCurrent();
    static int edits = 0;
    std::uint64_t recomputed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++edits;
        road->editStation(edits % road->lines.length(), rvcrroad::kLaneWidth + 0.001 * edits);
        const std::uint64_t before = RvDbRedSection::calculationCount();
        state.ResumeTiming();
        if (changedOnly) {
            road->updateChangedDesignSections();
        } else {
            road->updateDesignSections();
        }
        state.PauseTiming();
        recomputed += RvDbRedSection::calculationCount() - before;
        state.ResumeTiming();
    }
    state.counters["stations"] = road->lines.length();
    state.counters["recomputed"] =
        benchmark::Counter(double(recomputed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EditOneStation)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

// The whole chain for the road at 10 m on the ground (argument): the sample lines, the design sections,
// the surface description with the corridor's surface triangulated from it, and the material sections
// and volumes between that surface and the ground.
void BM_CorridorChain(benchmark::State& state)
{
    const RvGeSurface* ground = chainGround(static_cast<int>(state.range(0)));
    ChainResult result;
    for (auto _ : state) {
        state.PauseTiming();
        auto road = std::make_unique<CorridorRoad>(ground);
        state.ResumeTiming();
        road->addLines(10.0);
        road->updateDesignSections();
        road->describeSurface(result, true);
        road->computeVolumes(result);
        state.PauseTiming();
        road->countSections(result);
        road.reset();
        state.ResumeTiming();
    }
    chainCounters(state, result);
}
BENCHMARK(BM_CorridorChain)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
