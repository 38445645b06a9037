// Speed of earthwork at scale: the material sections (cut and fill) between the ground and a road
// design at 500 and 1000 sample lines over the 10 km alignment of tangents, spirals and arcs of the road
// benchmarks, made by the earthwork module's computation object, and the volume table summed from their
// areas. The ground and the design stand at every line as cross sections: the ground from the road
// benchmarks' closed-form terrain, the design a corridor-like template (two lanes, shoulders and 1:2
// daylight slopes to the ground) on a profile that swings through cut and fill.

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>

#include "../earthwork/fuzz/EarthworkFuzzRecords.h"
#include "RvCrObjectsApp.h"
#include "RvDbCrossSection.h"
#include "RvDbCrossSectionSource.h"
#include "RvDbSampleGroup.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvScObjectsApp.h"
#include "RvStDrawingStorage.h"
#include "RvVlObjectsApp.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvcrExports.h"
#include "road_inputs.h"
#include "volume_table.h"

namespace {

constexpr double kEwGroundStep = 1.0;  // ground cross-section points across a line

// The design at a line: 3.5 m lanes falling 2 % and 2.5 m shoulders falling 4 % to each side of the
// profile elevation, then 1:2 slopes down to the ground (fill) or up to it (cut), cut off at the reach.
AcGePoint2dArray ewDesignSection(const AcGePoint2dArray& ground, double elevation) {
  const double halfTop[] = {0.0, 3.5, 6.0};
  const double fall[] = {0.0, 0.07, 0.17};
  const auto groundAt = [&](double x) {
    for (int i = 1; i < ground.length(); ++i) {
      if (x > ground[i].x) continue;
      const double t = (x - ground[i - 1].x) / (ground[i].x - ground[i - 1].x);
      return ground[i - 1].y + t * (ground[i].y - ground[i - 1].y);
    }
    return ground.last().y;
  };
  AcGePoint2dArray sides[2];
  for (int side = 0; side < 2; ++side) {
    const double sign = side == 0 ? -1.0 : 1.0;
    const AcGePoint2d edge(sign * halfTop[2], elevation - fall[2]);
    const double slope = edge.y > groundAt(edge.x) ? -0.5 : 0.5;
    AcGePoint2d end(sign * rvbench::kLineHalfWidth, edge.y + slope * (rvbench::kLineHalfWidth - halfTop[2]));
    for (double x = halfTop[2] + kEwGroundStep; x <= rvbench::kLineHalfWidth; x += kEwGroundStep) {
      const double y = edge.y + slope * (x - halfTop[2]);
      const double g = groundAt(sign * x);
      if ((slope < 0) == (y > g)) continue;
      // The slope meets the ground within the last step: the crossing of the two straight pieces.
      const double x0 = x - kEwGroundStep, y0 = edge.y + slope * (x0 - halfTop[2]), g0 = groundAt(sign * x0);
      const double t = (g0 - y0) / ((y - y0) - (g - g0));
      end = AcGePoint2d(sign * (x0 + t * kEwGroundStep), y0 + t * (y - y0));
      break;
    }
    sides[side].append(end);
    sides[side].append(edge);
    for (int k = 1; k >= 0; --k) sides[side].append(AcGePoint2d(sign * halfTop[k], elevation - fall[k]));
  }
  AcGePoint2dArray design = sides[0];
  for (int i = sides[1].length() - 2; i >= 0; --i) design.append(sides[1][i]);
  return design;
}

// A document holding the road, its sections root with the sources "Земля" and "Проект", `count` sample
// lines spread evenly along it with the ground and the design as cross sections at each, their group,
// and a computation object of the road with the cut and fill list (no sections made yet).
struct EarthworkRoad {
  AcApDocument* document = nullptr;
  AcDbDatabase* db = nullptr;
  AcDbObjectId alignmentId, rootId, groupId, computationId;
  int lines = 0;

  explicit EarthworkRoad(int count) {
    rvvlfuzz::registerClassesOnce();
    if (acDocManager->newDocument(document) != Acad::eOk) return;
    makeCurrent();
    rvstCheckDrawingStorage(db);
    // Prepared as the host prepares a drawing on load: the section, corridor and earthwork modules
    // attach their reactors, so that every change pays what it pays in a user's drawing.
    if (RvScObjectsApp* sections = rvscObjectsApp()) {
      sections->OnkInitAppMsg();
      sections->OnkLoadDwgMsg();
    }
    if (rvcrApplication() != nullptr) rvcrApplication()->OnkLoadDwgMsg();
    if (rvvlObjectsApp() != nullptr) rvvlObjectsApp()->OnkLoadDwgMsg();
    alignmentId = rvbench::appendRoad(*db, rvbench::roadPlan(), rootId);
    const AcDbObjectId groundId = appendSource(u"Земля", RvSc::kSourceReliefSurface);
    const AcDbObjectId designId = appendSource(u"Проект", RvSc::kSourceDesignSection);
    auto* group = new RvDbSampleGroup;
    group->setSectionsId(rootId);
    group->setName(u"Группа");
    groupId = rvbench::appendToModelSpace(*db, group);
    const double step = rvbench::kRoadLength / (count + 1);
    for (int i = 1; i <= count; ++i) {
      const double station = i * step;
      const AcDbObjectId lineId = appendLine(station);
      if (lineId.isNull()) continue;
      AcGePoint2dArray ground;
      {
        AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
        for (double x = -rvbench::kLineHalfWidth; x <= rvbench::kLineHalfWidth + 1e-9; x += kEwGroundStep) {
          const AcGePoint2d p = line->pointLocation(x);
          ground.append(AcGePoint2d(x, rvbench::groundHeight(p.x, p.y)));
        }
      }
      // The profile keeps near the ground at the axis, 2 m above or below it in long waves.
      const double elevation = ground[ground.length() / 2].y + 2.0 * std::sin(station / 400.0);
      appendSection(groundId, lineId, ground);
      appendSection(designId, lineId, ewDesignSection(ground, elevation));
      ++lines;
    }
    auto* object = new RvDbVolumeComputeMaterials;
    object->setName(u"Объемы");
    object->setAlignmentId(alignmentId);
    object->materialSetAppend(
        rvbench::newCutFillSet(u"Земля", u"Проект", RvRsVolumeMaterialCriteria::kDataCrossSection));
    computationId = rvvlObjectManager()->rvdbAppendComputeMaterial(object, AcDbObjectId::kNull, db);
    if (computationId.isNull()) delete object;
  }

  void makeCurrent() {
    acDocManager->setCurDocument(document);
    db = document->database();
    acdbHostApplicationServices()->setWorkingDatabase(db);
  }

  AcDbObjectId appendSource(const ACHAR* name, RvSc::SectionSourceType kind) {
    auto* source = new RvDbCrossSectionSource;
    source->setSourceType(kind);
    source->setSectionsId(rootId);
    source->setName(name);
    const AcDbObjectId id = rvbench::appendToModelSpace(*db, source);
    AcDbObjectPointer<RvDbSections> opened(rootId, AcDb::kForWrite);
    if (opened.openStatus() == Acad::eOk) opened->sourceAppend(id);
    return id;
  }

  AcDbObjectId appendLine(double station) {
    const AcDbObjectId id = rvbench::appendSampleLine(*db, rootId, station, rvbench::kLineHalfWidth);
    if (id.isNull()) return id;
    AcDbObjectPointer<RvDbSampleGroup> opened(groupId, AcDb::kForWrite);
    if (opened.openStatus() == Acad::eOk) opened->lineAppend(id);
    return id;
  }

  void appendSection(const AcDbObjectId& sourceId, const AcDbObjectId& lineId, const AcGePoint2dArray& points) {
    RvDbCrossSection* section = nullptr;
    {
      AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForRead);
      section =
          new RvDbCrossSection(source.openStatus() == Acad::eOk ? source.object() : nullptr, lineId, db->layerZero());
    }
    for (const AcGePoint2d& p : points) section->pointAppend(p);
    const AcDbObjectId id = rvbench::appendToModelSpace(*db, section);
    AcDbObjectPointer<RvDbCrossSection> opened(id, AcDb::kForWrite);
    if (opened.openStatus() == Acad::eOk) opened->updateReferences();
  }

  // The computation object's sections made again for the group; how many it lists.
  int create() {
    AcDbObjectPointer<RvDbVolumeComputeMaterials> object(computationId, AcDb::kForWrite);
    if (object.openStatus() != Acad::eOk) return 0;
    object->create(groupId);
    return object->volumeSectionCount();
  }
};

// Drawings are made once per size and kept for the run.
EarthworkRoad& roadOf(int lines) {
  static std::map<int, std::unique_ptr<EarthworkRoad>> roads;
  auto& kept = roads[lines];
  if (!kept) kept = std::make_unique<EarthworkRoad>(lines);
  kept->makeCurrent();
  return *kept;
}

void ewPerLine(benchmark::State& state, int lines) {
  state.counters["lines"] = lines;
  state.counters["per_line"] =
      benchmark::Counter(double(lines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The material sections of every line made again (those of the previous run erased first).
void BM_MaterialSections(benchmark::State& state) {
  EarthworkRoad& road = roadOf(static_cast<int>(state.range(0)));
  int sections = 0;
  for (auto _ : state) {
    sections = road.create();
    benchmark::DoNotOptimize(sections);
  }
  state.counters["sections"] = sections;
  ewPerLine(state, road.lines);
}
BENCHMARK(BM_MaterialSections)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// The volume table from the sections made.
void BM_VolumeTable(benchmark::State& state) {
  EarthworkRoad& road = roadOf(static_cast<int>(state.range(0)));
  if (road.create() == 0) state.SkipWithError("no material sections");
  rvbench::VolumeTable table;
  for (auto _ : state) {
    table = rvbench::volumeTable(road.computationId);
    benchmark::DoNotOptimize(table.sections);
  }
  state.counters["sections"] = table.sections;
  state.counters["cut_m3"] = table.volumes[u"Выемка"];
  state.counters["fill_m3"] = table.volumes[u"Насыпь"];
  ewPerLine(state, road.lines);
}
BENCHMARK(BM_VolumeTable)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// Both: what a user waits for after the design changed.
void BM_SectionsAndVolumeTable(benchmark::State& state) {
  EarthworkRoad& road = roadOf(static_cast<int>(state.range(0)));
  rvbench::VolumeTable table;
  for (auto _ : state) {
    road.create();
    table = rvbench::volumeTable(road.computationId);
    benchmark::DoNotOptimize(table.sections);
  }
  state.counters["sections"] = table.sections;
  ewPerLine(state, road.lines);
}
BENCHMARK(BM_SectionsAndVolumeTable)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
