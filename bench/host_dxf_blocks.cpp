// Outside DXF files of blocks nested in a chain: 100 000 blocks, each inserting the one before it and the
// first holding a line, the last inserted in model space, written as DXF writers write R2018 (each block's
// record, then each definition, the inserting block before the block it inserts), opened from memory as
// the host opens a file. Each block is looked up by its name, by its record and by the reference that
// inserts it: opening stays linear in the blocks. Each run checks what it opened: every block, each holding
// its one reference to the block before it, the chain ending at the line, and nothing reported but the
// depth beyond which the host draws no nested reference.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "dbents.h"
#include "dbsymtb.h"
#include "rvdbaudit.h"

namespace {

// The DXF text of `count` blocks "B0" ... in a chain. Handles: the block table 1, model and paper space's
// records 2 and 3 (their starts and ends 4 to 7), block k's record 10 + 4k, its start, entity and end the
// three after it, and model space's reference after the last.
std::string chainOfBlocks(int count) {
  std::string text;
  text.reserve(size_t(count) * 560);
  auto group = [&](int code, const std::string& value) {
    char head[8];
    std::snprintf(head, sizeof head, "%3d\n", code);
    text += head;
    text += value;
    text += '\n';
  };
  auto hex = [](long long h) {
    char out[24];
    std::snprintf(out, sizeof out, "%llX", h);
    return std::string(out);
  };
  auto record = [](int k) { return 10 + 4LL * k; };
  const long long reference = record(count);
  group(0, "SECTION");
  group(2, "HEADER");
  group(9, "$ACADVER");
  group(1, "AC1032");
  group(9, "$HANDSEED");
  group(5, hex(reference + 1));
  group(0, "ENDSEC");
  group(0, "SECTION");
  group(2, "TABLES");
  group(0, "TABLE");
  group(2, "BLOCK_RECORD");
  group(5, "1");
  group(330, "0");
  group(100, "AcDbSymbolTable");
  group(70, std::to_string(count + 2));
  auto blockRecord = [&](long long handle, const std::string& name) {
    group(0, "BLOCK_RECORD");
    group(5, hex(handle));
    group(330, "1");
    group(100, "AcDbSymbolTableRecord");
    group(100, "AcDbBlockTableRecord");
    group(2, name);
    group(70, "0");
  };
  blockRecord(2, "*Model_Space");
  blockRecord(3, "*Paper_Space");
  for (int k = 0; k < count; ++k) blockRecord(record(k), "B" + std::to_string(k));
  group(0, "ENDTAB");
  group(0, "ENDSEC");
  group(0, "SECTION");
  group(2, "BLOCKS");
  auto entityStart = [&](const char* kind, long long handle, long long owner, const char* subclass) {
    group(0, kind);
    group(5, hex(handle));
    group(330, hex(owner));
    group(100, "AcDbEntity");
    group(8, "0");
    group(100, subclass);
  };
  auto block = [&](long long owner, const std::string& name, long long start, long long end, auto&& entities) {
    entityStart("BLOCK", start, owner, "AcDbBlockBegin");
    group(2, name);
    group(70, "0");
    group(10, "0.0");
    group(20, "0.0");
    group(30, "0.0");
    group(3, name);
    group(1, "");
    entities();
    entityStart("ENDBLK", end, owner, "AcDbBlockEnd");
  };
  block(2, "*Model_Space", 4, 5, [] {});
  block(3, "*Paper_Space", 6, 7, [] {});
  for (int k = count - 1; k >= 0; --k) {
    const long long h = record(k);
    block(h, "B" + std::to_string(k), h + 1, h + 3, [&] {
      if (k == 0) {
        entityStart("LINE", h + 2, h, "AcDbLine");
        for (const char* v : {"10", "0.0", "20", "0.0", "30", "0.0", "11", "1.0", "21", "0.0", "31", "0.0"})
          text += std::string(v) + '\n';
        return;
      }
      entityStart("INSERT", h + 2, h, "AcDbBlockReference");
      group(2, "B" + std::to_string(k - 1));
      group(10, "0.0");
      group(20, "0.0");
      group(30, "0.0");
    });
  }
  group(0, "ENDSEC");
  group(0, "SECTION");
  group(2, "ENTITIES");
  entityStart("INSERT", reference, 2, "AcDbBlockReference");
  group(2, "B" + std::to_string(count - 1));
  group(10, "0.0");
  group(20, "0.0");
  group(30, "0.0");
  group(0, "ENDSEC");
  group(0, "EOF");
  return text;
}

// What the drawing opened must be: `count` blocks besides the spaces, model space's one reference at the
// top of the chain, each block holding one reference to the block before it, the first a line; the report
// only the note of the chain's depth. Empty when it is so, else what is not.
std::string chainProblem(AcDbDatabase& db, int count) {
  const RvDbOpenReport& report = rvdbOpenReport(&db);
  if (!report.findings.empty() || !report.proxies.empty() || report.notes.size() != 1)
    return "the report is not the depth's note alone";
  AcDbBlockTable* table = nullptr;
  if (db.getBlockTable(table, AcDb::kForRead) != Acad::eOk) return "no block table";
  const size_t records = table->recordIds().size();
  table->close();
  if (records != size_t(count) + 2) return "blocks: " + std::to_string(records);
  AcDbObjectId block = db.modelSpaceId();
  for (int k = count; k >= 0; --k) {
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, block, AcDb::kForRead) != Acad::eOk) return "block " + std::to_string(k);
    const std::vector<AcDbObjectId> entities = record->entityIds();
    record->close();
    if (entities.size() != 1) return "entities of block " + std::to_string(k);
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, entities[0], AcDb::kForRead) != Acad::eOk) return "entity " + std::to_string(k);
    const auto* reference = AcDbBlockReference::cast(entity);
    const bool line = AcDbLine::cast(entity) != nullptr;
    block = reference ? reference->blockTableRecord() : AcDbObjectId::kNull;
    entity->close();
    if (k == 0) return line ? "" : "the chain does not end at its line";
    if (!reference || block.isNull()) return "no reference in block " + std::to_string(k);
  }
  return "";
}

void openChainOfBlocks(benchmark::State& state) {
  const int count = int(state.range(0));
  const std::string text = chainOfBlocks(count);
  for (auto _ : state) {
    auto db = std::make_unique<AcDbDatabase>(false, true);
    std::u16string message;
    if (db->dxfInFromText(text.data(), text.size(), &message) != Acad::eOk) {
      state.SkipWithError("the file is refused");
      break;
    }
    state.PauseTiming();
    const std::string problem = chainProblem(*db, count);
    db.reset();
    state.ResumeTiming();
    if (!problem.empty()) {
      state.SkipWithError(problem.c_str());
      break;
    }
  }
  state.counters["blocks"] = count;
  state.counters["bytes"] = double(text.size());
}
BENCHMARK(openChainOfBlocks)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
