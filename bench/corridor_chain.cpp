// Speed of the corridor at scale: the design sections of a 10 km road placed at 500 and 1000 sample
// lines (every 20 and 10 m), the corridor surface description over them (its characteristic lines and
// contour), and the whole chain for the road at 10 m: the sample lines, the design sections, the surface
// description, the earthwork material sections and the volumes between neighbouring sections.
//
// The road: the 10 km alignment of tangents, spirals and arcs of the shared inputs, a design profile of a
// few grade changes with parabolic vertical curves following the terrain, and an assembly of a lane
// (3.50 m at 2 %), a shoulder (2.50 m at 4 %) and a daylight slope of 1:2 on each side, whose surface
// target meets the ground. The ground is the section of a surface along each sample line, given through
// the corridor module's surface-section service: either the closed-form terrain sampled every metre
// (ground 0, the corridor module's own cost) or the surface triangulated from 10^5 scattered points of
// that terrain (ground 1), laid along the line by the numerics.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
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
#include "RvRsCorridorInterval.h"
#include "RvRsProfilePVI.h"
#include "RvStDrawingStorage.h"
#include "acdocman.h"
#include "gepoly3d.h"
#include "rvcrExports.h"
#include "road_inputs.h"

namespace {

using namespace rvbench;

constexpr double kCorridorLineHalfWidth = 40.0;  // sample lines of the corridor reach this far to each side
constexpr int kCorridorGroundPoints = 100000;
constexpr double kProfileSpacing = 2000.0;        // between the grade changes of the design profile
constexpr double kVerticalCurveLength = 400.0;
constexpr double kClosedFormGroundStep = 1.0;     // the closed-form ground is sampled this often

// --- the ground handed to the corridor module ---

// The triangulated ground the surface-section service lays lines on; null for the closed-form terrain.
const RvGeSurface* gChainGround = nullptr;

// The ground along the plan line: the 3D points on the surface and, with them, (distance along the plan
// line, elevation); false when the line misses the ground.
bool chainGroundAlong(const AcGePoint2d& from, const AcGePoint2d& to, AcGePoint3dArray& spatial,
                      AcGePoint2dArray& along)
{
    const AcGeVector2d span = to - from;
    const double length = span.length();
    if (length <= 0.0) return false;
    if (gChainGround == nullptr) {
        const int steps = std::max(1, static_cast<int>(std::ceil(length / kClosedFormGroundStep)));
        for (int i = 0; i <= steps; ++i) {
            const double u = double(i) / steps;
            const AcGePoint2d p = from + span * u;
            const double z = groundHeight(p.x, p.y);
            spatial.append(AcGePoint3d(p.x, p.y, z));
            along.append(AcGePoint2d(u * length, z));
        }
        return true;
    }
    AcGePoint3dArray plan;
    plan.append(AcGePoint3d(from.x, from.y, 0.0));
    plan.append(AcGePoint3d(to.x, to.y, 0.0));
    AcArray<void*> draped;
    const int ok = RvMt3dGrade::rvutSurfaceIntersectWithPolyline(*gChainGround, AcGePolyline3d(plan), 0, draped);
    for (int k = 0; k < draped.length(); ++k) {
        auto* part = static_cast<AcGePolyline3d*>(draped[k]);
        for (int i = 0; ok && i < part->numFitPoints(); ++i) {
            const AcGePoint3d p = part->fitPointAt(i);
            const double distance = (AcGePoint2d(p.x, p.y) - from).length();
            if (!along.isEmpty() && distance <= along.last().x) continue;
            spatial.append(p);
            along.append(AcGePoint2d(distance, p.z));
        }
        delete part;
    }
    return ok && spatial.length() > 1;
}

// The corridor module's surface-section service: one 3D and one 2D polyline of the ground along the plan
// polyline's ends, the caller's to free.
int chainSurfaceSection(const CString&, AcGePolyline2d* planPolyline, AcArray<void*>& first, AcArray<void*>& second)
{
    if (planPolyline == nullptr || planPolyline->numFitPoints() < 2) return 0;
    AcGePoint3dArray spatial;
    AcGePoint2dArray along;
    if (!chainGroundAlong(planPolyline->fitPointAt(0), planPolyline->fitPointAt(planPolyline->numFitPoints() - 1),
                          spatial, along))
        return 0;
    first.append(new AcGePolyline3d(spatial));
    second.append(new AcGePolyline2d(along));
    return 1;
}

const RvGeSurface& chainGroundOf(int points)
{
    static std::map<int, std::unique_ptr<RvGeSurface>> grounds;
    auto& kept = grounds[points];
    if (!kept) kept = makeGround(groundBoxOf(roadPlan()), points);
    return *kept;
}

// Ground 0: the closed-form terrain; 1: the triangulated surface.
void useChainGround(int ground)
{
    gChainGround = ground != 0 ? &chainGroundOf(kCorridorGroundPoints) : nullptr;
    rvcrSetCorridorGetSurfaceSectionFunc(&chainSurfaceSection);
}

// --- the road's corridor ---

void registerCorridorClasses()
{
    static const bool registered = [] {
        registerSectionClasses();
        rvcrApplication()->RegisterDatabaseObjects();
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

// A document holding the road, its profile, the assembly, the corridor data of the alignment with one
// interval over the whole road whose daylight slopes target the ground, and a surface description of
// that interval made of the top and slope links; sample lines are added by `addLines`.
struct CorridorRoad {
    AcApDocument* document = nullptr;
    AcDbDatabase* db = nullptr;
    RvRsAlignmentPlan plan;
    AcDbObjectId alignmentId, rootId, profileId, assemblyId, dataId;
    AcDbObjectIdArray lines;

    CorridorRoad()
    {
        registerCorridorClasses();
        if (acDocManager->newDocument(document) != Acad::eOk) return;
        acDocManager->setCurDocument(document);
        db = document->database();
        acdbHostApplicationServices()->setWorkingDatabase(db);
        rvstCheckDrawingStorage(db);
        rvcrStyleManager()->createDatabase(db);
        rvcrObjectManager()->createDatabase(db);
        plan = roadPlan();
        alignmentId = appendRoad(*db, plan, rootId);
        profileId = appendChainProfile(*db, alignmentId, plan);
        assemblyId = appendChainAssembly(*db);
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
                target->setSurfaceNamesArray(AcArray<RvTargetSurface>{RvTargetSurface{u"Земля", 1}});
        }
        // The top of the road and its slopes: the links coded "Верх" and "Откос".
        RvRsCorridorSurfaceDescription* description = opened->surfaceDescriptionAt(opened->createSurfaceDescription());
        description->addInterval(static_cast<int>(interval->number()), false);
        for (const ACHAR* code : {u"Верх", u"Откос"})
            description->appendCode(RvCrSelectedCode(code, RvCrSelectedCode::kLinkCode));
    }
    ~CorridorRoad()
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        if (document != nullptr) acDocManager->closeDocument(document);
    }

    // Sample lines every `step` metres from the road's start.
    void addLines(double step)
    {
        for (int i = 0; i * step < kRoadLength; ++i) {
            const AcDbObjectId id = appendSampleLine(*db, rootId, i * step, kCorridorLineHalfWidth);
            if (!id.isNull()) lines.append(id);
        }
    }

    void updateDesignSections() const
    {
        AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
        if (data.openStatus() == Acad::eOk) data->updateRedSections();
    }

    // The design sections placed, and of them those whose both daylight slopes met the ground.
    void countSections(int& placed, int& daylit) const
    {
        placed = daylit = 0;
        for (const AcDbObjectId& lineId : lines) {
            AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
            if (line.openStatus() != Acad::eOk) continue;
            AcDbObjectPointer<RvDbRedSection> section(line->redSectionId(), AcDb::kForRead);
            if (section.openStatus() != Acad::eOk) continue;
            ++placed;
            AcArray<RvRsCorridorPoint*> points;
            section->appliedAssembly().getPoints(points);
            int ends = 0;
            for (const RvRsCorridorPoint* point : points) ends += point->hasCode(u"Граница") ? 1 : 0;
            daylit += ends == 2 ? 1 : 0;
        }
    }

    // The characteristic lines and the contour of the surface description; the lines and contour vertices
    // made.
    int describeSurface() const
    {
        AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
        if (data.openStatus() != Acad::eOk || data->surfaceDescriptionsCount() == 0) return 0;
        const RvRsCorridorSurfaceDescription* description = data->surfaceDescriptionAt(0);
        AcArray<AcArray<AcGePoint3d>*> characteristic;
        description->createCharacteristicLines(characteristic);
        int made = characteristic.length();
        for (AcArray<AcGePoint3d>* line : characteristic) delete line;
        AcArray<AcGePoint3d> first, second;
        description->getCorridorContour(first, second, false);
        return made + first.length() + second.length();
    }
};

// The design sections of the road with its sample lines every `step` metres (first argument: 20 or 10)
// on the ground (second argument); each iteration places them in a fresh drawing.
void BM_DesignSections(benchmark::State& state)
{
    useChainGround(static_cast<int>(state.range(1)));
    int placed = 0, daylit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto road = std::make_unique<CorridorRoad>();
        road->addLines(static_cast<double>(state.range(0)));
        state.ResumeTiming();
        road->updateDesignSections();
        state.PauseTiming();
        road->countSections(placed, daylit);
        road.reset();
        state.ResumeTiming();
    }
    state.counters["sections"] = placed;
    state.counters["daylit"] = daylit;
    state.counters["per_section"] =
        benchmark::Counter(double(placed), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DesignSections)
    ->Args({20, 0})
    ->Args({10, 0})
    ->Args({20, 1})
    ->Args({10, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The surface description (characteristic lines and contour) over the design sections of the road every
// `step` metres; the drawing with its sections is made once per step.
void BM_SurfaceDescription(benchmark::State& state)
{
    useChainGround(0);
    static std::map<int, std::unique_ptr<CorridorRoad>> roads;
    auto& road = roads[static_cast<int>(state.range(0))];
    if (!road) {
        road = std::make_unique<CorridorRoad>();
        road->addLines(static_cast<double>(state.range(0)));
        road->updateDesignSections();
    }
    acdbHostApplicationServices()->setWorkingDatabase(road->db);
    acDocManager->setCurDocument(road->document);
    int made = 0;
    for (auto _ : state) {
        made = road->describeSurface();
        benchmark::DoNotOptimize(made);
    }
    state.counters["stations"] = road->lines.length();
    state.counters["lines_and_vertices"] = made;
}
BENCHMARK(BM_SurfaceDescription)->Arg(20)->Arg(10)->Unit(benchmark::kMillisecond);

// The whole chain for the road at 10 m on the ground (argument): the sample lines, the design sections
// and the surface description.
void BM_CorridorChain(benchmark::State& state)
{
    useChainGround(static_cast<int>(state.range(0)));
    int placed = 0, daylit = 0, made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto road = std::make_unique<CorridorRoad>();
        state.ResumeTiming();
        road->addLines(10.0);
        road->updateDesignSections();
        made = road->describeSurface();
        state.PauseTiming();
        road->countSections(placed, daylit);
        road.reset();
        state.ResumeTiming();
    }
    state.counters["sections"] = placed;
    state.counters["daylit"] = daylit;
    state.counters["lines_and_vertices"] = made;
}
BENCHMARK(BM_CorridorChain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
