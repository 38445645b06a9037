// Speed of taking the ground at scale: a surface triangulated from 10^5 and 10^6 scattered points of a
// smooth closed-form terrain, the ground laid along 500 and 1000 sample lines across a 10 km alignment of
// tangents, spirals and arcs (the lines of the section module, each line's vertices draped on the surface
// by the numerics), and a grading footprint of 1000 vertices sloped onto the same ground.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbGradeNew.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvGeSurface.h"
#include "RvMt3dGrade.h"
#include "RvMtGrade.h"
#include "RvMtSurface.h"
#include "RvNtRegistration.h"
#include "RvPfObjectsApp.h"
#include "RvPresentationApp.h"
#include "RvScRegistration.h"
#include "RvSfObjectsApp.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "gepoly3d.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {

constexpr double kRoadLength = 10000.0;
constexpr double kGroundMargin = 300.0;    // ground beyond the road's plan on every side
constexpr double kLineHalfWidth = 30.0;    // sample lines reach this far to each side
constexpr double kRightAngle = 1.5707963267948966;
constexpr double kStraight = 1e20;         // the radius of a spiral's straight end

// The terrain: gentle hills over a slope rising eastwards.
double groundHeight(double x, double y)
{
    return 100.0 + 8.0 * std::sin(x / 700.0) * std::cos(y / 450.0) + 0.002 * x;
}

// --- the alignment: tangents and spiral-arc-spiral curves turning left and right in turn ---

void appendTangent(RvRsAlignmentPlan& plan, double length)
{
    const AcGePoint2d s = plan.endPoint();
    const double dir = plan.endDirection();
    plan.append(new RvRsPlanEntityTangent(s.x, s.y, s.x + length * std::cos(dir), s.y + length * std::sin(dir)));
}

// A spiral, an arc of the radius and sweep and a spiral, turning left (side 1) or right (side -1).
void appendCurve(RvRsAlignmentPlan& plan, double radius, double sweep, double spiralLength, int side)
{
    // A spiral starting clockwise has a positive start radius.
    const double sign = side > 0 ? -1.0 : 1.0;
    plan.append(new RvRsPlanEntitySpiral(plan.endPoint(), sign * kStraight, plan.endDirection(), radius, spiralLength,
                                         0));
    const AcGePoint2d s = plan.endPoint();
    const double dir = plan.endDirection();
    const AcGePoint2d centre(s.x - side * radius * std::sin(dir), s.y + side * radius * std::cos(dir));
    const double a1 = std::atan2(s.y - centre.y, s.x - centre.x) + side * sweep;
    plan.append(new RvRsPlanEntityCurve(s, centre, AcGePoint2d(centre.x + radius * std::cos(a1),
                                                               centre.y + radius * std::sin(a1)),
                                        side > 0 ? 0 : 1));
    plan.append(new RvRsPlanEntitySpiral(plan.endPoint(), sign * radius, plan.endDirection(), kStraight,
                                         spiralLength, 0));
}

// 10 km from the origin eastwards: 600 m tangents between curves of radius 800 to 1200 with 120 m
// spirals, turning left and right in turn, the last tangent cut to the length.
RvRsAlignmentPlan roadPlan()
{
    RvRsAlignmentPlan plan;
    plan.append(new RvRsPlanEntityTangent(0, 0, 600, 0));
    const double radii[] = {1000.0, 800.0, 1200.0, 900.0};
    int side = 1;
    for (int k = 0; plan.length() < kRoadLength - 1500.0; ++k) {
        appendCurve(plan, radii[k % 4], 0.3, 120.0, side);
        side = -side;
        appendTangent(plan, 600.0);
    }
    appendTangent(plan, kRoadLength - plan.length());
    return plan;
}

// --- the ground ---

struct GroundBox {
    double x0, y0, x1, y1;
};

GroundBox groundBoxOf(const RvRsAlignmentPlan& plan)
{
    GroundBox box{1e300, 1e300, -1e300, -1e300};
    for (double s = 0.0; s <= plan.length(); s += 10.0) {
        const AcGePoint2d p = plan.pointLocation(s, 0.0);
        box.x0 = std::min(box.x0, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x);
        box.y1 = std::max(box.y1, p.y);
    }
    return {box.x0 - kGroundMargin, box.y0 - kGroundMargin, box.x1 + kGroundMargin, box.y1 + kGroundMargin};
}

// The ground triangulated from n points scattered evenly over the box, as a surface with its links.
std::unique_ptr<RvGeSurface> makeGround(const GroundBox& box, int n)
{
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> ux(box.x0, box.x1), uy(box.y0, box.y1);
    AcArray<AcGePoint3d> scattered;
    scattered.setPhysicalLength(n);
    for (int i = 0; i < n; ++i) {
        const double x = ux(random), y = uy(random);
        scattered.append(AcGePoint3d(x, y, groundHeight(x, y)));
    }
    AcArray<AcGePolyline3d*> none;
    AcArray<AcGePoint3d> points;
    AcArray<int> a, b, c, la, lb, lc;
    auto ground = std::make_unique<RvGeSurface>(CString(u"Земля"));
    if (!RvMtSurface::rebuildSurfase(scattered, none, none, points, a, b, c, la, lb, lc)) return ground;
    for (int i = 0; i < points.length(); ++i) ground->GetSurfacePoints().Add(points[i].x, points[i].y, points[i].z);
    for (int k = 0; k < a.length(); ++k) {
        RvGeFace face;
        face.SetIndexes(a[k], b[k], c[k]);
        face.SetLinks(la[k], lb[k], lc[k]);
        ground->GetSurfaceFaces().Add(face);
    }
    return ground;
}

// --- the section module's drawing: the alignment, its sections root and the sample lines ---

void registerSectionClasses()
{
    static const bool registered = [] {
        rvPresentationInitClasses();
        rvAlignmentInitClasses();
        rvProfileInitClasses();
        rvPipingInitClasses();
        rvSectionInitClasses();
        acrxBuildClassHierarchy();
        return true;
    }();
    (void)registered;
}

AcDbObjectId appendToModelSpace(AcDbDatabase& db, AcDbEntity* entity)
{
    AcDbObjectId id;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
        delete entity;
        return id;
    }
    if (space->appendAcDbEntity(id, entity) == Acad::eOk)
        entity->close();
    else
        delete entity;
    space->close();
    return id;
}

// A drawing holding the road and `count` sample lines spread evenly along it, 30 m to each side.
struct RoadDrawing {
    AcDbDatabase db;
    AcDbObjectIdArray lines;
    RvRsAlignmentPlan plan;

    explicit RoadDrawing(int count)
    {
        registerSectionClasses();
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        plan = roadPlan();
        auto* alignment = new RvDbAlignment;
        alignment->plan() = plan;
        alignment->setName(u"Трасса");
        const AcDbObjectId alignmentId = appendToModelSpace(db, alignment);
        auto* root = new RvDbSections;
        root->setAlignmentId(alignmentId);
        const AcDbObjectId rootId = appendToModelSpace(db, root);
        {
            AcDbObjectPointer<RvDbAlignment> opened(alignmentId, AcDb::kForWrite);
            if (opened.openStatus() == Acad::eOk) opened->setSectionsId(rootId);
        }
        const double step = kRoadLength / (count + 1);
        for (int i = 1; i <= count; ++i) {
            auto* line = new RvDbSampleLine;
            line->setStation(i * step);
            line->setGeometryWidth(kRightAngle, kLineHalfWidth, kLineHalfWidth);
            line->setSectionsId(rootId);
            const AcDbObjectId id = appendToModelSpace(db, line);
            AcDbObjectPointer<RvDbSampleLine> opened(id, AcDb::kForWrite);
            if (opened.openStatus() == Acad::eOk && opened->updateReferences()) lines.append(id);
        }
    }
    ~RoadDrawing() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
};

// The ground along one sample line: its vertices draped on the surface; the points taken, 0 on failure.
int sampleLine(const RvGeSurface& ground, const AcDbObjectId& lineId)
{
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    AcGePoint3dArray vertices;
    if (line.openStatus() != Acad::eOk || !line->getSampleLineForSection(vertices)) return 0;
    AcArray<void*> draped;
    const int ok = RvMt3dGrade::rvutSurfaceIntersectWithPolyline(ground, AcGePolyline3d(vertices), 0, draped);
    int taken = 0;
    for (int i = 0; i < draped.length(); ++i) {
        auto* part = static_cast<AcGePolyline3d*>(draped[i]);
        taken += part->numFitPoints();
        delete part;
    }
    return ok ? taken : 0;
}

// Grounds and drawings are made once per size and kept for the run.
const RvGeSurface& groundOf(int points)
{
    static std::map<int, std::unique_ptr<RvGeSurface>> grounds;
    auto& kept = grounds[points];
    if (!kept) kept = makeGround(groundBoxOf(roadPlan()), points);
    return *kept;
}

RoadDrawing& drawingOf(int lines)
{
    static std::map<int, std::unique_ptr<RoadDrawing>> drawings;
    auto& kept = drawings[lines];
    if (!kept) kept = std::make_unique<RoadDrawing>(lines);
    return *kept;
}

void BM_GroundTriangulation(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const GroundBox box = groundBoxOf(roadPlan());
    for (auto _ : state) {
        std::unique_ptr<RvGeSurface> ground = makeGround(box, n);
        benchmark::DoNotOptimize(ground->GetSurfaceFaces().GetCount());
    }
    state.counters["faces"] = groundOf(n).GetSurfaceFaces().GetCount();
}
BENCHMARK(BM_GroundTriangulation)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Ground points (first argument) and sample lines (second); the lines sampled per iteration may be
// fewer (third argument, 0 for all): at 10^6 points one line costs so much that only a share of them is
// timed, and the per-line counter gives the rate.
void BM_SampleLinesOnGround(benchmark::State& state)
{
    const RvGeSurface& ground = groundOf(static_cast<int>(state.range(0)));
    RoadDrawing& drawing = drawingOf(static_cast<int>(state.range(1)));
    acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
    const int all = drawing.lines.length();
    const int timed = state.range(2) > 0 ? std::min<int>(all, static_cast<int>(state.range(2))) : all;
    const int stride = std::max(1, all / timed);
    int taken = 0;
    for (auto _ : state) {
        taken = 0;
        for (int i = 0, done = 0; i < all && done < timed; i += stride, ++done)
            taken += sampleLine(ground, drawing.lines[i]);
        benchmark::DoNotOptimize(taken);
    }
    state.counters["lines"] = timed;
    state.counters["points_per_line"] = double(taken) / timed;
    // Processor time per line sampled.
    state.counters["per_line"] =
        benchmark::Counter(double(timed), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SampleLinesOnGround)
    ->Args({100000, 500, 0})
    ->Args({100000, 1000, 0})
    ->Args({1000000, 500, 10})
    ->Args({1000000, 1000, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The grading component of the benchmark: it hands the ground over, as the grading asks for it.
class GroundGradingComponent : public RvMtGrade {
public:
    explicit GroundGradingComponent(const RvGeSurface& ground) : mGround(ground) {}
    Adesk::Int32 getSurfaceByName(const CString&, RvGeSurface& surface) override
    {
        surface.GetSurfacePoints() = mGround.GetSurfacePoints();
        surface.GetSurfaceFaces() = mGround.GetSurfaceFaces();
        return 1;
    }

private:
    const RvGeSurface& mGround;
};

// A closed pad of 1000 vertices on a circle of radius 150 m at a fixed elevation near the road's start,
// sloped 1:2 outwards to the ground on both the cut and the fill side.
void BM_GradeFootprintOntoGround(benchmark::State& state)
{
    const RvGeSurface& ground = groundOf(static_cast<int>(state.range(0)));
    GroundGradingComponent component(ground);
    rvsfSetMathematicsGrade(&component);
    constexpr int kVertices = 1000;
    constexpr double kPadRadius = 150.0;
    const AcGePoint2d centre(1500.0, 0.0);
    const double padElevation = groundHeight(centre.x, centre.y);
    RvDb3dPolyline footprint(1.0, 0.0);
    for (int i = 0; i < kVertices; ++i) {
        const double a = 2.0 * 3.14159265358979323846 * i / kVertices;
        footprint.addVertexAt(i, AcGePoint3d(centre.x + kPadRadius * std::cos(a), centre.y + kPadRadius * std::sin(a),
                                             padElevation), 0.0);
    }
    footprint.setClosed(true);
    bool computed = false;
    size_t daylights = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RvDbGradeNew grade;
        grade.init(&footprint, AcDbObjectId::kNull);
        grade.setUpdateFromObject(false);
        grade.setGradeSide(RvDbGradeNew::kSideRight);
        grade.setGradeTarget(RvDbGradeNew::kTargetSurface);
        grade.setTargetSurfaceName(u"Земля");
        grade.setFillDeltaElevation(20.0);
        grade.setCutDeltaElevation(20.0);
        state.ResumeTiming();
        computed = grade.calculate();
        daylights = grade.fillDaylights().size() + grade.cutDaylights().size();
    }
    rvsfSetMathematicsGrade(nullptr);
    state.counters["computed"] = computed ? 1 : 0;
    state.counters["daylights"] = double(daylights);
}
BENCHMARK(BM_GradeFootprintOntoGround)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
