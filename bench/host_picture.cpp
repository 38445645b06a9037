// Pictures of the host stand-in: the SVG document of a display list of many polylines (a road's worth of
// triangle edges and linework, random coordinates over 100 km), composed and written. Each primitive has a
// weight of its own and no text or arc, so that the document is the same whether or not the writer's
// number formatting changes: the benchmark checks the document's size and its checksum
// (in the label), which a writer that formats differently would change.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "gisvg.h"

namespace {

// A display list of `count` polylines of 2 to 6 vertices in a 100 km by 1 km band, with weights of their
// own and three colours.
RvGiDisplayList pictureList(int count) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  AcGiWorldDraw* wd = ctx.worldDraw();
  std::mt19937_64 rng(20261230);
  std::uniform_real_distribution<double> along(0.0, 100000.0), across(0.0, 1000.0), step(-20.0, 20.0);
  std::uniform_int_distribution<int> vertices(2, 6);
  const Adesk::UInt16 colours[3] = {1, 3, 5};
  for (int i = 0; i < count; ++i) {
    wd->subEntityTraits().setColor(colours[i % 3]);
    wd->subEntityTraits().setLineWeight(i % 2 == 0 ? AcDb::kLnWt025 : AcDb::kLnWt050);
    AcGePoint3d points[6];
    points[0].set(along(rng), across(rng), 0.0);
    const int n = vertices(rng);
    for (int k = 1; k < n; ++k) points[k] = points[k - 1] + AcGeVector3d(step(rng), step(rng), 0.0);
    wd->geometry().polyline(static_cast<Adesk::UInt32>(n), points);
  }
  return list;
}

// FNV-1a over the document.
std::uint64_t pictureChecksum(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

void BM_PictureSvg(benchmark::State& state) {
  const RvGiDisplayList list = pictureList(static_cast<int>(state.range(0)));
  RvGiSvgOptions options;
  options.width = 4000;
  std::string svg;
  for (auto _ : state) {
    svg = rvgiToSvg(list, options);
    benchmark::DoNotOptimize(svg.data());
  }
  if (svg.size() < 100 * static_cast<size_t>(state.range(0))) state.SkipWithError("the document is too small");
  state.counters["bytes"] = static_cast<double>(svg.size());
  char label[32];
  std::snprintf(label, sizeof label, "checksum %016llx", static_cast<unsigned long long>(pictureChecksum(svg)));
  state.SetLabel(label);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PictureSvg)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
