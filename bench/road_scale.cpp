// Speed of the road's design as the road grows: the whole chain of the corridor benchmark (sample lines
// every 10 m, design sections, the surface description, the corridor's surface, the material sections
// and the volumes) for the road of `road_inputs.h` made 10, 50 and 100 km long, with the same inputs per
// kilometre: the closed-form terrain (ground 0) or a surveyed band 600 m wide along the road, 25 000
// points a kilometre (2.5·10^6 at 100 km), triangulated; the peak memory of the band's chain at 100 km;
// and the drawing the chain leaves (alignment, sample lines, design sections, material sections) saved,
// opened and drawn, and its alignment read from its record.
//
// Each chain checks what it made (sections, daylit slopes, characteristic lines, contour vertices,
// material sections, cut and fill) against the figures the code gave before the road's scale was
// addressed, run on these very inputs: a mismatch is reported as the benchmark's error.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "../platform/runner/rvhostDrawing.h"
#include "checksum.h"
#include "corridor_road.h"
#include "dbfiler.h"
#include "peak_memory.h"

namespace {

using namespace rvbench;

constexpr double kScaleLineStep = 10.0;  // sample lines every 10 m, as the corridor benchmark's chain
constexpr int kBandPointsPerKm = 25000;

// Processor time of this process, in seconds.
double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// The processor time of each step of one chain, in seconds.
struct ChainSteps {
  double lines = 0, design = 0, characteristic = 0, contour = 0, corridor = 0, materials = 0, volumes = 0;
  double total() const { return lines + design + characteristic + contour + corridor + materials + volumes; }
};

// The chain on the document's road: each step timed on its own.
void runChain(CorridorRoad& road, ChainResult& result, ChainSteps& steps) {
  double mark = processSeconds();
  const auto lap = [&](double& step) {
    const double now = processSeconds();
    step += now - mark;
    mark = now;
  };
  road.addLines(kScaleLineStep);
  lap(steps.lines);
  road.updateDesignSections();
  lap(steps.design);
  road.describeSurface(result, true, [&](int step) {
    lap(step == 0 ? steps.characteristic : step == 1 ? steps.contour : steps.corridor);
  });
  road.makeMaterialSections();
  lap(steps.materials);
  road.tabulateVolumes(result);
  lap(steps.volumes);
}

// --- what the code before gave, the regression reference of every chain ---

struct ChainReference {
  int km;
  int ground;     // 0 the closed-form terrain, 1 the surveyed band, 2 the band with every face
  unsigned seed;  // the road drawn at random from it, 0 the benchmark's road
  ChainResult expected;
};

// What the code before gave on these inputs (commit 53fc739b with the triangulator of d8a1ad8d, which
// stopped making zero-area faces along a surface's border; the 10 km cases run on 30 December 2026, the
// others on 31 December, after the longer roads were made of the 10 km road's stretch repeated; see
// bench/README.md): sections, daylit, characteristic lines, contour vertices, material sections, cut and
// fill in m3. They show that a change made for speed changed no result; whether the results are right is
// the tests' to show.
constexpr ChainReference kChainReferences[] = {
    {10, 0, 0, {1000, 1000, 12, 2000, 2000, 360137.41693110869, 79322.320009157804}},
    {50, 0, 0, {5000, 5000, 12, 10000, 10000, 1724228.3299741885, 666268.21107565588}},
    {100, 0, 0, {10000, 10000, 12, 20000, 20000, 3256774.8228034875, 1290581.1976182989}},
    {10, 1, 0, {1000, 999, 12, 2000, 2000, 360122.82266683137, 79318.928252330181}},
    {50, 1, 0, {5000, 4999, 12, 10000, 10000, 1724175.3859050539, 666233.93193228543}},
    {100, 1, 0, {10000, 9999, 12, 20000, 20000, 3256678.5010977802, 1290516.0461635261}},
    // The band with every face: commit 2e6ef068, run on 31 December 2026 before the face grid listed a
    // face only in the cells its triangle meets. The faces left out of ground 1 lie beyond the corridor's
    // reach, so both bands give the same figures.
    {10, 2, 0, {1000, 999, 12, 2000, 2000, 360122.82266683137, 79318.928252330181}},
    {50, 2, 0, {5000, 4999, 12, 10000, 10000, 1724175.3859050539, 666233.93193228543}},
    {100, 2, 0, {10000, 9999, 12, 20000, 20000, 3256678.5010977802, 1290516.0461635261}},
    // The band with every face along the roads drawn at random from seeds 1 and 2: commit 1ab37b3e, run on
    // 31 December 2026 before the draping index's build was made cheaper.
    {10, 2, 1, {1000, 999, 12, 2000, 2000, 111185.57038465688, 212483.60875355473}},
    {100, 2, 1, {10000, 9999, 12, 20000, 20000, 2008795.7354562792, 1602799.1337131788}},
    {10, 2, 2, {1000, 999, 12, 2000, 2000, 319089.93674365903, 72615.44860693175}},
    {100, 2, 2, {10000, 9999, 12, 20000, 20000, 2273614.8899059813, 1350024.7605614397}},
};

const ChainResult* referenceOf(int km, int ground, unsigned seed) {
  for (const ChainReference& r : kChainReferences)
    if (r.km == km && r.ground == ground && r.seed == seed) return &r.expected;
  return nullptr;
}

// The volumes are sums over thousands of sections: the same to the last few bits.
bool sameVolume(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b)); }

// Checks what the chain made against what the code before made: a difference is the benchmark's error.
// A case without a reference prints what it made (to take it as the reference).
void checkAgainstReference(benchmark::State& state, int km, int ground, unsigned seed, const ChainResult& r) {
  char text[512];
  std::snprintf(text, sizeof text,
                "%d km ground %d seed %u: sections %d daylit %d char_lines %d contour %d material_sections %d cut "
                "%.17g fill %.17g",
                km, ground, seed, r.sections, r.daylit, r.characteristicLines, r.contourVertices, r.materialSections,
                r.cut, r.fill);
  const ChainResult* e = referenceOf(km, ground, seed);
  if (e == nullptr) {
    std::fprintf(stderr, "no reference: %s\n", text);
    return;
  }
  const bool same = e->sections == r.sections && e->daylit == r.daylit &&
                    e->characteristicLines == r.characteristicLines && e->contourVertices == r.contourVertices &&
                    e->materialSections == r.materialSections && sameVolume(e->cut, r.cut) &&
                    sameVolume(e->fill, r.fill);
  if (!same) state.SkipWithError((std::string("differs from the code before: ") + text).c_str());
}

// Registers as a benchmark's cases (km, ground, seed) the chains of the references, in their order, at
// least `minKm` long and on a ground from `firstGround` on: each timed in milliseconds and run once.
void referenceCases(benchmark::internal::Benchmark* b, int minKm, int firstGround) {
  for (const ChainReference& r : kChainReferences)
    if (r.km >= minKm && r.ground >= firstGround) b->Args({r.km, r.ground, static_cast<int64_t>(r.seed)});
  b->Unit(benchmark::kMillisecond)->Iterations(1);
}

// --- the grounds ---

// The surveyed band along the road of the length in km, without the faces that bridge its bends (ground
// 1) or with every face the triangulation gives (ground 2), on the benchmark's road or the one drawn at
// random from `seed` when it is not 0 (`randomRoadPlan`). The last band asked for is kept (a band of 100
// km with its draping index holds about 700 MB), so that the rows of one band in turn make it once.
// Seed kDiagonalRoad is the straight road heading 45 degrees (`diagonalRoadPlan`).
constexpr unsigned kDiagonalRoad = ~0u;

RvRsAlignmentPlan scalePlan(int km, unsigned seed) {
  if (seed == kDiagonalRoad) return diagonalRoadPlan(km * 1000.0);
  return seed == 0 ? roadPlan(km * 1000.0) : randomRoadPlan(km * 1000.0, seed);
}

const RvGeSurface& bandGroundOf(int km, int ground, unsigned seed) {
  static std::tuple<int, int, unsigned> keptKey{};
  static std::unique_ptr<RvGeSurface> kept;
  if (!kept || keptKey != std::make_tuple(km, ground, seed)) {
    kept.reset();
    kept = makeBandGround(scalePlan(km, seed), km * 1000.0, kBandPointsPerKm, ground == 2 ? 0.0 : kBandFaceEdge);
    keptKey = {km, ground, seed};
  }
  return *kept;
}

// The bits of what the surface's draping gives for lines square to the road every 500 m, reaching 1.5 km
// to each side (over the band's bridging faces and off the ground), folded into a number below 2^52 (exact
// as a counter): the answers of the draping index that a benchmark builds.
uint64_t drapeDigest(const RvGeSurface& surface, const RvRsAlignmentPlan& plan) {
  uint64_t h = 1469598103934665603ull;
  const auto fold = [&](double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
  };
  for (double s = 250.0; s < plan.length(); s += 500.0) {
    const AcGePoint2d a = plan.pointLocation(s, -1500.0), b = plan.pointLocation(s, 1500.0);
    AcGePoint3dArray line;
    line.append(AcGePoint3d(a.x, a.y, 0.0));
    line.append(AcGePoint3d(b.x, b.y, 0.0));
    AcArray<void*> draped;
    fold(RvMt3dGrade::rvutSurfaceIntersectWithPolyline(surface, AcGePolyline3d(line), 0, draped));
    for (int k = 0; k < draped.length(); ++k) {
      auto* part = static_cast<AcGePolyline3d*>(draped[k]);
      fold(part->numFitPoints());
      for (int i = 0; i < part->numFitPoints(); ++i) {
        const AcGePoint3d p = part->fitPointAt(i);
        fold(p.x), fold(p.y), fold(p.z);
      }
      delete part;
    }
  }
  return h & ((1ull << 52) - 1);
}

// The digests the code before gave (`drapeDigest`, commit e9c701c5, before the face grid stopped
// following the ground's plan box), by km, ground and seed.
struct DrapeReference {
  int km, ground;
  unsigned seed;
  uint64_t digest;
};
constexpr DrapeReference kDrapeReferences[] = {
    {10, 2, 0, 408162752663546},
    {100, 2, 0, 295920979148008},
    {10, 2, 1, 96635965543746},
    {100, 2, 1, 4154527709260203},
    {10, 2, 2, 4283023091935207},
    {100, 2, 2, 1289070661833413},
    {10, 2, 3, 443298778188820},
    {100, 2, 3, 4066002238248948},
    {10, 2, 4, 1663339365724942},
    {100, 2, 4, 1249205830578900},
    {10, 2, 5, 470166725268361},
    {100, 2, 5, 2820870127262533},
    {10, 2, 6, 3668362691903715},
    {100, 2, 6, 3939503462097756},
    {10, 2, 7, 3711296965963955},
    {100, 2, 7, 1998898696328451},
    {10, 2, 8, 1700405181985416},
    {100, 2, 8, 1569052616096541},
    {10, 2, kDiagonalRoad, 685443741553185},
    {100, 2, kDiagonalRoad, 1100060156267883},
};

// Times the draping index of the band (bandGroundOf) and checks what the built index drapes against the
// code before's: `digest` gives it, and a difference is the benchmark's error.
void timeBandDrapeIndex(benchmark::State& state, int km, int ground, unsigned seed) {
  const RvGeSurface& band = bandGroundOf(km, ground, seed);
  const RvRsAlignmentPlan plan = scalePlan(km, seed);
  uint64_t digest = 0;
  timeDrapeIndexOfCopy(state, band, [&](const RvGeSurface& copy) { digest = drapeDigest(copy, plan); });
  state.counters["digest"] = static_cast<double>(digest);
  for (const DrapeReference& r : kDrapeReferences)
    if (r.km == km && r.ground == ground && r.seed == seed) {
      if (r.digest != digest) state.SkipWithError("the draped lines differ from the code before's");
      return;
    }
  std::fprintf(stderr, "no reference: %d km ground %d seed %u: digest %llu\n", km, ground, seed,
               static_cast<unsigned long long>(digest));
}

// Ground 0: the closed-form terrain (null); 1: the surveyed band without its bridging faces; 2: the
// surveyed band with every face.
const RvGeSurface* scaleGround(int km, int ground, unsigned seed = 0) {
  return preparedChainGround(ground == 0 ? nullptr : &bandGroundOf(km, ground, seed));
}

// The peak resident memory of a process that makes the surveyed band of the length in km (first argument;
// the second is the ground, 1 or 2) and runs the chain on it: `peak_MB` the whole process's peak (the
// triangulation of the band's points included), `ground_MB` its resident memory with the band's surface and
// draping index made (before the chain), `chain_peak_MB` the peak from then on (the chain's, with the surface
// held), and `chain_s` the chain's processor time. Each case runs in a process of its own, registered first
// so that the process it is forked from holds no ground of the other cases.
void BM_BandChainMemory(benchmark::State& state) {
  const int km = static_cast<int>(state.range(0));
  const int ground = static_cast<int>(state.range(1));
  const auto seed = static_cast<unsigned>(state.range(2));
  struct Report {
    double setupPeak, ground, chainPeak, chainSeconds;
    ChainResult result;
  } report{};
  for (auto _ : state) {
    const bool ran = inChildProcess(
        [&] {
          Report r{};
          registerCorridorClasses();
          const RvGeSurface* surface = scaleGround(km, ground, seed);
          r.ground = statusBytes("VmRSS");
          r.setupPeak = statusBytes("VmHWM");
          // Writing 5 to clear_refs starts the peak again from the present resident memory.
          std::ofstream("/proc/self/clear_refs") << "5";
          auto road = std::make_unique<CorridorRoad>(surface, km * 1000.0, seed);
          ChainSteps steps;
          runChain(*road, r.result, steps);
          r.chainSeconds = steps.total();
          road->countSections(r.result);
          r.chainPeak = statusBytes("VmHWM");
          return r;
        },
        report);
    if (!ran) {
      state.SkipWithError("the child process failed");
      return;
    }
  }
  state.counters["peak_MB"] = std::max(report.chainPeak, report.setupPeak) / 1e6;
  state.counters["ground_MB"] = report.ground / 1e6;
  state.counters["chain_peak_MB"] = report.chainPeak / 1e6;
  state.counters["chain_s"] = report.chainSeconds;
  chainCounters(state, report.result);
  checkAgainstReference(state, km, ground, seed, report.result);
}
// The band's chains at 100 km.
BENCHMARK(BM_BandChainMemory)->Apply([](benchmark::internal::Benchmark* b) { referenceCases(b, 100, 1); });

// The draping index of the surveyed band (what the ground keeps for laying lines on it, built at its first
// line) of the road of the length in km (first argument), ground 1 or 2 (second), on the road drawn at
// random from the seed (third, 0 the benchmark's road): built on a fresh copy of the band, so that each
// iteration builds it whole. `index_MB` is the resident memory the built index adds.
void BM_BandDrapeIndex(benchmark::State& state) {
  timeBandDrapeIndex(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     static_cast<unsigned>(state.range(2)));
}
// The benchmark's road and the roads of seeds 1 to 8, 10 and 100 km each.
BENCHMARK(BM_BandDrapeIndex)
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (int seed = 0; seed <= 8; ++seed)
        for (int km : {10, 100}) b->Args({km, 2, seed});
    })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The draping index of the surveyed band with every face along the straight road heading 45 degrees, of
// the length in km, as BM_BandDrapeIndex: the ground's plan box grows with the square of the road.
void BM_DiagonalDrapeIndex(benchmark::State& state) {
  timeBandDrapeIndex(state, static_cast<int>(state.range(0)), 2, kDiagonalRoad);
}
BENCHMARK(BM_DiagonalDrapeIndex)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void chainStepCounters(benchmark::State& state, const ChainSteps& steps, int iterations) {
  const auto ms = [&](double seconds) { return 1e3 * seconds / std::max(1, iterations); };
  state.counters["lines_ms"] = ms(steps.lines);
  state.counters["design_ms"] = ms(steps.design);
  state.counters["charlines_ms"] = ms(steps.characteristic);
  state.counters["contour_ms"] = ms(steps.contour);
  state.counters["corridor_ms"] = ms(steps.corridor);
  state.counters["materials_ms"] = ms(steps.materials);
  state.counters["volumes_ms"] = ms(steps.volumes);
}

// The whole chain for the road of the length in km (first argument) on the ground (second: 0 the
// closed-form terrain, 1 the surveyed band, 2 the band with every face); each iteration in a fresh drawing.
void BM_ChainAtLength(benchmark::State& state) {
  const int km = static_cast<int>(state.range(0));
  const int ground = static_cast<int>(state.range(1));
  const auto seed = static_cast<unsigned>(state.range(2));
  registerCorridorClasses();
  const RvGeSurface* surface = scaleGround(km, ground, seed);
  ChainResult result;
  ChainSteps steps;
  int iterations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto road = std::make_unique<CorridorRoad>(surface, km * 1000.0, seed);
    state.ResumeTiming();
    runChain(*road, result, steps);
    state.PauseTiming();
    road->countSections(result);
    road.reset();
    ++iterations;
    state.ResumeTiming();
  }
  chainCounters(state, result);
  chainStepCounters(state, steps, iterations);
  checkAgainstReference(state, km, ground, seed, result);
}
// Every chain of the references.
BENCHMARK(BM_ChainAtLength)->Apply([](benchmark::internal::Benchmark* b) { referenceCases(b, 0, 0); });

// Placing the sample lines every 10 m along the road of the length in km (argument) on the closed-form
// terrain, each line in its root and the group: the chain's first step alone, to 400 km. Each iteration in
// a fresh drawing; the lines placed are checked against the road's length.
void BM_LinePlacement(benchmark::State& state) {
  const int km = static_cast<int>(state.range(0));
  registerCorridorClasses();
  const RvGeSurface* surface = scaleGround(km, 0);
  const int expected = static_cast<int>(std::lround(km * 1000.0 / kScaleLineStep));
  for (auto _ : state) {
    state.PauseTiming();
    auto road = std::make_unique<CorridorRoad>(surface, km * 1000.0);
    state.ResumeTiming();
    road->addLines(kScaleLineStep);
    state.PauseTiming();
    AcDbObjectPointer<RvDbSampleGroup> group(road->groupId, AcDb::kForRead);
    const int members = group.openStatus() == Acad::eOk ? group->lineCount() : -1;
    group.close();
    road.reset();
    state.ResumeTiming();
    if (members != expected) {
      state.SkipWithError(
          ("the group holds " + std::to_string(members) + " lines, not " + std::to_string(expected)).c_str());
      return;
    }
  }
  state.counters["lines"] = expected;
}
BENCHMARK(BM_LinePlacement)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// --- the drawing the chain leaves ---

// The drawing of the road of the length in km after the chain on the closed-form terrain, saved to a file
// of its own once per length; the file is removed when the program ends.
struct ChainDrawing {
  std::unique_ptr<CorridorRoad> road;
  std::u16string path;
  ChainResult result;

  explicit ChainDrawing(int km) : road(std::make_unique<CorridorRoad>(scaleGround(km, 0), km * 1000.0)) {
    ChainSteps steps;
    runChain(*road, result, steps);
    road->countSections(result);
    const std::string name = "/tmp/rv_road_scale_" + std::to_string(getpid()) + "_" + std::to_string(km) + ".dwg";
    path = std::u16string(name.begin(), name.end());
    std::string error;
    if (!rvhostSaveDrawing(road->db, path, error)) path.clear();
  }
  ~ChainDrawing() {
    if (!path.empty()) std::remove(std::string(path.begin(), path.end()).c_str());
  }
};

// The drawings are made at one fixed moment, noon of 31 December 2026 (SOURCE_DATE_EPOCH), so that the
// saved file does not depend on when the benchmark runs: a style's date stamp is the millisecond of the
// day, and its length in the file grows with the hour.
void fixTheDrawingsClock() {
  static const bool fixed = setenv("SOURCE_DATE_EPOCH", "1798718400", 1) == 0;
  (void)fixed;
}

ChainDrawing& chainDrawingOf(int km) {
  fixTheDrawingsClock();
  registerCorridorClasses();
  static std::map<int, std::unique_ptr<ChainDrawing>> drawings;
  auto& kept = drawings[km];
  if (!kept) kept = std::make_unique<ChainDrawing>(km);
  kept->road->makeCurrent();
  return *kept;
}

// What the code saved and drew for the drawing of each length, its clock at noon of 31 December 2026: the
// checksums (rvbench::fnv1a) of the saved file's bytes and of the SVG document. The file's checksum covers
// every byte of the file as saved in the compact layout 3 (its head, the settings record, every object's
// record and, beside each entity of a module's class, the proxy graphics that a host without the module
// draws), with the styles' date stamps cleared and the closing checksum left out (`withoutStamps`). The
// files' checksums changed last when the earthwork computation came to be filed with the alignment that holds it as its
// owner (its owner's handle in place of none: the file's only difference; the same drawing saved with no owner given
// sums to the reference before, checked at 10 km); since commit a6a9b6b6 the file has grown by the proxy graphics that
// drawing files keep from commit c2f4c2c1 on (38.7 MB at 100 km against 19.6). The SVG checksums, of the drawing
// reopened from that file, are still those of commit a6a9b6b6.
struct DrawingReference {
  int km;
  std::uint64_t file;
  std::uint64_t svg;
};
constexpr DrawingReference kDrawingReferences[] = {
    {10, 0x3512557d1140db4dull, 0xc27a83b9aed3ac2cull},
    {50, 0x0add585ef84b844bull, 0xe107eb9aff17c1f3ull},
    {100, 0xea822aee27ce33deull, 0x5f2b76037b10f270ull},
};

// Checks the checksum of what was saved or drawn against the reference (its member `which`): a difference
// is the benchmark's error. The label says what was summed and gives the checksum.
void checkDrawingOutput(benchmark::State& state, int km, std::uint64_t DrawingReference::*which, const char* what,
                        std::string_view bytes) {
  const std::uint64_t sum = fnv1a(bytes);
  char text[160];
  std::snprintf(text, sizeof text, "%s %d km checksum %016llx", what, km, static_cast<unsigned long long>(sum));
  state.SetLabel(text);
  for (const DrawingReference& r : kDrawingReferences) {
    if (r.km != km) continue;
    if (r.*which != sum) state.SkipWithError((std::string("differs from the reference: ") + text).c_str());
    return;
  }
  std::fprintf(stderr, "no reference: %s\n", text);
}

// A number of the compact layout from `at` (seven bits a byte, the lowest first) that takes at most five
// bytes; its length in `length`, 0 when there is none.
std::uint64_t stampNumberAt(std::string_view bytes, std::size_t at, std::size_t& length) {
  std::uint64_t value = 0;
  length = 0;
  for (std::size_t n = 0; n < 5 && at + n < bytes.size(); ++n) {
    const auto b = static_cast<unsigned char>(bytes[at + n]);
    value |= std::uint64_t(b & 0x7F) << (7 * n);
    if (!(b & 0x80)) {
      length = n + 1;
      return value;
    }
  }
  return 0;
}

std::int64_t unzigzag(std::uint64_t z) { return static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1); }

// The saved file without what depends on the moment the drawing was made: the date stamps of its styles
// (the day and the millisecond of the day, each an Int32 of the compact layout: the byte 0xE3, then the
// number, signed) have their bits cleared, their lengths kept, and the body's closing checksum, which
// covers them, is dropped.
std::string withoutStamps(std::string bytes) {
  constexpr unsigned char kInt32 = 0xE3;
  if (bytes.size() >= 4) bytes.resize(bytes.size() - 4);
  const std::string_view view(bytes);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) != kInt32) continue;
    std::size_t dayLength = 0;
    const std::int64_t day = unzigzag(stampNumberAt(view, i + 1, dayLength));
    const std::size_t next = i + 1 + dayLength;
    const bool isDay = dayLength != 0 && day >= 19000101 && day <= 29991231 && day / 100 % 100 >= 1 &&
                       day / 100 % 100 <= 12 && day % 100 >= 1 && day % 100 <= 31;
    if (!isDay || next >= bytes.size() || static_cast<unsigned char>(bytes[next]) != kInt32) continue;
    std::size_t timeLength = 0;
    const std::int64_t time = unzigzag(stampNumberAt(view, next + 1, timeLength));
    if (timeLength == 0 || time < 0 || time >= 86400000) continue;
    for (std::size_t k = i + 1; k < next + 1 + timeLength; ++k)
      if (k != next) bytes[k] = static_cast<char>(bytes[k] & 0x80);
    i = next + timeLength;
  }
  return bytes;
}

// The bytes of the drawing's file.
std::string savedBytes(const ChainDrawing& drawing) {
  std::ifstream file(std::string(drawing.path.begin(), drawing.path.end()), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void drawingCounters(benchmark::State& state, const ChainDrawing& drawing) {
  state.counters["sections"] = drawing.result.sections;
  state.counters["material_sections"] = drawing.result.materialSections;
  std::ifstream file(std::string(drawing.path.begin(), drawing.path.end()), std::ios::binary | std::ios::ate);
  state.counters["file_MB"] = double(file.tellg()) / 1e6;
}

// Saving the drawing of the road of the length in km (argument); `page_faults` are a save's.
void BM_DrawingSave(benchmark::State& state) {
  ChainDrawing& drawing = chainDrawingOf(static_cast<int>(state.range(0)));
  if (drawing.path.empty()) {
    state.SkipWithError("the drawing was not saved");
    return;
  }
  const double faults = pageFaults();
  for (auto _ : state) {
    std::string error;
    if (!rvhostSaveDrawing(drawing.road->db, drawing.path, error)) state.SkipWithError(error.c_str());
  }
  state.counters["page_faults"] = (pageFaults() - faults) / double(state.iterations());
  drawingCounters(state, drawing);
  const int km = static_cast<int>(state.range(0));
  // The label says what the checksum covers: the whole file with proxy graphics, its stamps cleared.
  checkDrawingOutput(state, km, &DrawingReference::file, "file (layout 3 with proxy graphics, stamps cleared)",
                     withoutStamps(savedBytes(drawing)));
}
BENCHMARK(BM_DrawingSave)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// Opening the drawing's file as a document (closing it is not timed).
void BM_DrawingOpen(benchmark::State& state) {
  ChainDrawing& drawing = chainDrawingOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string error;
    AcApDocument* doc = rvhostOpenDrawing(drawing.path, error);
    state.PauseTiming();
    if (doc == nullptr) {
      state.SkipWithError(error.c_str());
      break;
    }
    rvhostCloseDrawing(doc);
    drawing.road->makeCurrent();
    state.ResumeTiming();
  }
  drawingCounters(state, drawing);
}
BENCHMARK(BM_DrawingOpen)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// The picture of the opened drawing, as the host program's --svg makes it: model space regenerated into a
// display list and written as SVG; `regenerate_ms` is the regeneration alone (a pass of its own, not
// timed), the rest the SVG writer's; `page_faults` are those of the picture.
void BM_DrawingPicture(benchmark::State& state) {
  ChainDrawing& drawing = chainDrawingOf(static_cast<int>(state.range(0)));
  std::string error;
  AcApDocument* doc = rvhostOpenDrawing(drawing.path, error);
  if (doc == nullptr) {
    state.SkipWithError(error.c_str());
    return;
  }
  acDocManager->setCurDocument(doc);
  acdbHostApplicationServices()->setWorkingDatabase(doc->database());
  double regenerate = 0;
  double faults = 0;
  std::string svg;
  for (auto _ : state) {
    const double faultsBefore = pageFaults();
    if (!rvhostPicture(doc->database(), svg, error)) state.SkipWithError(error.c_str());
    state.PauseTiming();
    faults += pageFaults() - faultsBefore;
    const double start = processSeconds();
    RvGiDisplayList list;
    rvhostRegenerate(doc->database(), list, error);
    regenerate += processSeconds() - start;
    state.ResumeTiming();
  }
  state.counters["regenerate_ms"] = 1e3 * regenerate / double(state.iterations());
  state.counters["page_faults"] = faults / double(state.iterations());
  state.counters["svg_MB"] = double(svg.size()) / 1e6;
  rvhostCloseDrawing(doc);
  drawing.road->makeCurrent();
  drawingCounters(state, drawing);
  checkDrawingOutput(state, static_cast<int>(state.range(0)), &DrawingReference::svg, "SVG of the reopened file", svg);
}
BENCHMARK(BM_DrawingPicture)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// The alignment of the road of the length in km (argument) read from its record, as opening a drawing
// reads it (its PI records are made again from the plan on every read).
void BM_AlignmentRead(benchmark::State& state) {
  ChainDrawing& drawing = chainDrawingOf(static_cast<int>(state.range(0)));
  std::vector<Adesk::UInt8> record;
  {
    AcDbObjectPointer<RvDbAlignment> alignment(drawing.road->alignmentId, AcDb::kForRead);
    if (alignment.openStatus() != Acad::eOk) {
      state.SkipWithError("the alignment does not open");
      return;
    }
    AcDbBinaryDwgFiler out(AcDb::kFileFiler, drawing.road->db);
    alignment->dwgOutFields(&out);
    record.assign(out.data(), out.data() + out.size());
  }
  int elements = 0;
  for (auto _ : state) {
    RvDbAlignment read;
    AcDbBinaryDwgFiler in(record.data(), record.size(), AcDb::kFileFiler, drawing.road->db);
    if (read.dwgInFields(&in) != Acad::eOk) state.SkipWithError("the alignment's record does not read");
    elements = read.plan().count();
  }
  state.counters["elements"] = elements;
  state.counters["record_kB"] = double(record.size()) / 1e3;
}
BENCHMARK(BM_AlignmentRead)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
