// Drawing files of the host stand-in: building a drawing of lines, arcs and polylines one entity at a
// time (model space opened for each, as commands do), saving it and opening it again, in the compact
// layout written now and the tagged layout of earlier files. The size counters compare each file with
// the text DXF a writer would emit for the same entities (counted here, group by group).

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "peak_memory.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbsymtb.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kPolylineVertices = 4;

// Bytes of one DXF group: the code right-aligned in three places and the value, each on its line.
size_t dxfGroup(int code, size_t valueLength) {
  const size_t codeLength = code >= 1000 ? 4 : 3;
  return codeLength + 1 + valueLength + 1;
}

// A real number as a writer that keeps every value exactly prints it (the shortest text that reads
// back the same).
size_t realLength(double v) {
  char text[32];
  auto result = std::to_chars(text, text + sizeof text, v);
  return size_t(result.ptr - text);
}

size_t handleLength(std::uint64_t h) {
  char text[24];
  return size_t(std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(h)));
}

// The groups every entity starts with: type, handle, owner, the entity subclass and the layer "0".
size_t dxfEntityStart(size_t typeLength, std::uint64_t handle, std::uint64_t owner) {
  return dxfGroup(0, typeLength) + dxfGroup(5, handleLength(handle)) + dxfGroup(330, handleLength(owner)) +
         dxfGroup(100, 10) + dxfGroup(8, 1);
}

struct Built {
  AcDbDatabase db;
  size_t dxfBytes = 0;
};

// Appends one entity in its own open of model space and counts its DXF groups.
void appendEntity(Built& b, std::mt19937_64& rng, int kind) {
  std::uniform_real_distribution<double> coord(0.0, 5000.0), radius(1.0, 50.0), angle(0.0, 2 * kPi);
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, b.db.modelSpaceId(), AcDb::kForWrite);
  const std::uint64_t owner = b.db.modelSpaceId().handle().value();
  AcDbEntity* entity = nullptr;
  size_t groups = 0;
  if (kind == 0) {
    const AcGePoint3d s(coord(rng), coord(rng), 0.0), e(coord(rng), coord(rng), 0.0);
    entity = new AcDbLine(s, e);
    groups = dxfGroup(100, 8);
    for (const AcGePoint3d& p : {s, e})
      groups += dxfGroup(10, realLength(p.x)) + dxfGroup(20, realLength(p.y)) + dxfGroup(30, realLength(p.z));
    groups += 4;  // "LINE"
  } else if (kind == 1) {
    const AcGePoint3d c(coord(rng), coord(rng), 0.0);
    const double r = radius(rng), a0 = angle(rng), a1 = angle(rng);
    entity = new AcDbArc(c, r, a0, a1);
    groups = dxfGroup(100, 10) + dxfGroup(10, realLength(c.x)) + dxfGroup(20, realLength(c.y)) +
             dxfGroup(30, realLength(c.z)) + dxfGroup(40, realLength(r)) + dxfGroup(100, 8) +
             dxfGroup(50, realLength(a0 * 180.0 / kPi)) + dxfGroup(51, realLength(a1 * 180.0 / kPi));
    groups += 3;  // "ARC"
  } else {
    auto* pl = new AcDbPolyline;
    groups = dxfGroup(100, 12) + dxfGroup(90, 1) + dxfGroup(70, 1);
    for (int i = 0; i < kPolylineVertices; ++i) {
      const AcGePoint2d p(coord(rng), coord(rng));
      pl->addVertexAt(unsigned(i), p);
      groups += dxfGroup(10, realLength(p.x)) + dxfGroup(20, realLength(p.y));
    }
    entity = pl;
    groups += 10;  // "LWPOLYLINE"
  }
  AcDbObjectId id;
  space->appendAcDbEntity(id, entity);
  b.dxfBytes += groups + dxfEntityStart(0, id.handle().value(), owner);
  entity->close();
  space->close();
}

void build(Built& b, size_t n) {
  std::mt19937_64 rng(20261217);
  for (size_t i = 0; i < n; ++i) appendEntity(b, rng, int(i % 3));
}

std::vector<Adesk::UInt8> save(const AcDbDatabase& db, RvDrawingLayout layout) {
  std::vector<Adesk::UInt8> bytes;
  db.writeToBuffer(bytes, layout);
  return bytes;
}

void buildDrawing(benchmark::State& state) {
  const size_t n = size_t(state.range(0));
  for (auto _ : state) {
    auto b = std::make_unique<Built>();
    build(*b, n);
    benchmark::DoNotOptimize(b->dxfBytes);
    state.PauseTiming();  // taking the drawing down is not part of building it
    b.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
}
BENCHMARK(buildDrawing)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Sizes in bytes per entity and the file's size over the DXF's.
void reportSizes(benchmark::State& state, size_t fileBytes, size_t dxfBytes, size_t n) {
  state.counters["file_bytes_per_entity"] = double(fileBytes) / double(n);
  state.counters["dxf_bytes_per_entity"] = double(dxfBytes) / double(n);
  state.counters["file_over_dxf"] = double(fileBytes) / double(dxfBytes);
}

void saveDrawing(benchmark::State& state) {
  const size_t n = size_t(state.range(0));
  const auto layout = RvDrawingLayout(state.range(1));
  Built b;
  build(b, n);
  size_t size = 0;
  const double faults = rvbench::pageFaults();
  for (auto _ : state) {
    std::vector<Adesk::UInt8> bytes = save(b.db, layout);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["page_faults"] = (rvbench::pageFaults() - faults) / double(state.iterations());
  reportSizes(state, size, b.dxfBytes, n);
}
BENCHMARK(saveDrawing)
    ->ArgsProduct({{100000}, {int64_t(RvDrawingLayout::kCompact), int64_t(RvDrawingLayout::kTagged)}})
    ->ArgNames({"entities", "layout"})
    ->Unit(benchmark::kMillisecond);

void openDrawing(benchmark::State& state) {
  const size_t n = size_t(state.range(0));
  const auto layout = RvDrawingLayout(state.range(1));
  std::vector<Adesk::UInt8> bytes;
  {
    Built b;
    build(b, n);
    bytes = save(b.db, layout);
  }
  double faults = 0;
  for (auto _ : state) {
    const double before = rvbench::pageFaults();
    auto db = std::make_unique<AcDbDatabase>(false, true);
    benchmark::DoNotOptimize(db->readFromBuffer(bytes.data(), bytes.size()));
    state.PauseTiming();  // taking the drawing down is not part of opening it
    faults += rvbench::pageFaults() - before;
    db.reset();
    state.ResumeTiming();
  }
  // The pages that each opening made anew (page faults), and each saving above.
  state.counters["page_faults"] = faults / double(state.iterations());
}
BENCHMARK(openDrawing)
    ->ArgsProduct({{100000}, {int64_t(RvDrawingLayout::kCompact), int64_t(RvDrawingLayout::kTagged)}})
    ->ArgNames({"entities", "layout"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
