// Damaged records of topolines and legacy rule polylines, and damaged DXF texts of both: every cut record
// is refused with a status, every changed byte is refused or read as the format allows (what was read
// files again to the same bytes and is drawn, exploded and flattened without a crash), and the object
// reads the valid record whole afterwards. The records double as the seeds of the fuzz target
// topoplan_linework, whose first byte names the reader.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../TopoplanTestSupport.h"
#include "LineTestRules.h"
#include "LineworkSeedDrawing.h"
#include "dbfiler.h"
#include "gecomp3d.h"
#include "geplane.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvdwgchanges.h"
#include "rvtext.h"

namespace {

using namespace rvtctest;
using namespace rvtclinetest;

enum LineworkFuzzReader : char {
  kFuzzTopolineRecord = 0,
  kFuzzLegacyRecord = 1,
  kFuzzTopolineDxf = 2,
  kFuzzLegacyDxf = 3
};

void writeLineworkSeed(const char* name, LineworkFuzzReader reader, const std::string& bytes) {
  rvdamage::writeSeed("topoplan_linework", name, std::string(1, reader) + bytes);
}

// Drawing, exploding and flattening what a damaged record gave.
template <class Line>
void useLine(Line& line) {
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(&line);
  AcDbVoidPtrArray pieces;
  line.explode(pieces);
  for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcRxObject*>(pieces[i]);
  AcGeCompositeCurve3d chain;
  line.GetData(chain);
}

class TopoplanLineworkDamage : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  AcDbDatabase* db() { return drawing.db(); }

  // The drawing the fuzz target reads the records in, its rule in the cache.
  void SetUp() override {
    const rvtclineworkseed::SeedRule seed = rvtclineworkseed::makeSeedRule(db());
    ruleOf = TestRule{seed.rule, seed.linetype};
    drawing.reload();
  }

  void fillTopoline(RvDb3dPolylineParam& topoline) {
    topoline.setDatabaseDefaults(db());
    topoline.addVertexAt(0, AcGePoint3d(0, 0, 1));
    topoline.addVertexAt(1, AcGePoint3d(8, 0, 2), 0.5);
    topoline.addVertexAt(2, AcGePoint3d(8, 8, 3));
    topoline.setRuleId(ruleOf.rule);
    topoline.setGraphView(1);
    topoline.setUserWidth(3.0);
    topoline.setJustification(RvDb3dPolylineParam::kJustifyCenter);
  }

  void fillLegacy(RvDbPolylineParam& legacy) {
    legacy.setDatabaseDefaults(db());
    legacy.addVertexAt(0, AcGePoint2d(0, 0));
    legacy.addVertexAt(1, AcGePoint2d(8, 0), -0.5);
    legacy.addVertexAt(2, AcGePoint2d(8, 8));
    legacy.setRuleId(ruleOf.rule);
    legacy.setGraphView(1);
    legacy.setUserWidth(2.0);
    legacy.setJustification(RvDb3dPolylineParam::kJustifyLeft);
  }

  // Every cut refused, every change refused or read so that it files again the same, the valid record
  // whole afterwards.
  template <class Line>
  void expectDamageRefusedOrReadWhole(const Line& original, const char* seed, LineworkFuzzReader reader) {
    const std::string valid = dwgBytes(original, db());
    writeLineworkSeed(seed, reader, valid);
    Line back;
    rvdamage::forEachPrefix(
        valid, [&](const std::string& prefix) { EXPECT_NE(readDwg(back, prefix, db()), Acad::eOk) << prefix.size(); });
    int read = 0;
    rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
      Line line;
      if (readDwg(line, changed, db()) != Acad::eOk) return;
      ++read;
      const std::string filed = dwgBytes(line, db());
      Line again;
      ASSERT_EQ(readDwg(again, filed, db()), Acad::eOk);
      EXPECT_EQ(dwgBytes(again, db()), filed);
      useLine(line);
    });
    EXPECT_GT(read, 0);
    ASSERT_EQ(readDwg(back, valid, db()), Acad::eOk);
    EXPECT_EQ(dwgBytes(back, db()), valid);
  }

  // A DXF text cut at any line end or with one character changed is refused or read; what is read files
  // again; nothing crashes.
  template <class Line>
  void expectDxfDamageHandled(const Line& original, const char* seed, LineworkFuzzReader reader) {
    AcDbDxfFiler out(db());
    ASSERT_EQ(original.dxfOutFields(&out), Acad::eOk);
    const std::u16string valid = out.text();
    writeLineworkSeed(seed, reader, rv::toUtf8(valid));
    auto readText = [&](const std::u16string& text) {
      Line line;
      AcDbDxfFiler in(text.c_str(), db());
      if (line.dxfInFields(&in) != Acad::eOk) return;
      AcDbDxfFiler again(db());
      EXPECT_EQ(line.dxfOutFields(&again), Acad::eOk);
      useLine(line);
    };
    for (size_t at = valid.find(u'\n'); at + 1 < valid.size(); at = valid.find(u'\n', at + 1))
      readText(valid.substr(0, at + 1));
    for (size_t at = 0; at < valid.size(); ++at) {
      for (char16_t replacement : {u'\n', u'9', u'-', u'x'}) {
        std::u16string changed = valid;
        changed[at] = replacement;
        readText(changed);
      }
    }
  }

  CachedDrawing drawing;
  TestRule ruleOf;
};

TEST_F(TopoplanLineworkDamage, DamagedTopolineRecordsAreRefusedOrReadWhole) {
  RvDb3dPolylineParam topoline;
  fillTopoline(topoline);
  expectDamageRefusedOrReadWhole(topoline, "topoline", kFuzzTopolineRecord);
}

TEST_F(TopoplanLineworkDamage, DamagedLegacyRecordsAreRefusedOrReadWhole) {
  RvDbPolylineParam legacy;
  fillLegacy(legacy);
  expectDamageRefusedOrReadWhole(legacy, "legacy", kFuzzLegacyRecord);
}

TEST_F(TopoplanLineworkDamage, DamagedDxfTextsAreRefusedOrRead) {
  RvDb3dPolylineParam topoline;
  fillTopoline(topoline);
  expectDxfDamageHandled(topoline, "topoline.dxf", kFuzzTopolineDxf);
  RvDbPolylineParam legacy;
  fillLegacy(legacy);
  expectDxfDamageHandled(legacy, "legacy.dxf", kFuzzLegacyDxf);
}

// A drawing holding a topoline and a legacy polyline, damaged one byte at a time behind its checksum:
// each change is refused, opened with a report of the damage, or opened as the same drawing.
TEST_F(TopoplanLineworkDamage, EveryByteOfALineworkDrawingChangedIsRefusedOrReportedOrChangesAValueOnly) {
  auto* topoline = new RvDb3dPolylineParam;
  fillTopoline(*topoline);
  addToModelSpace(db(), topoline);
  auto* legacy = new RvDbPolylineParam;
  fillLegacy(*legacy);
  addToModelSpace(db(), legacy);
  const std::string file = rvdwg::fileOf(*db());
  rvdamage::writeSeed("topoplan_drawing", "linework.dwg", file);
  rvdwg::expectNoSilentChangeFrom(file, u"RvDb3dPolylineParam", 3);
}

}  // namespace
