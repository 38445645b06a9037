// Damaged rule and trait records, DXF texts of rules and traits, and damaged options records: every cut is
// refused with a status, every changed byte is refused or read as the format allows (what was read files
// again and reads back the same), nothing crashes, and the object reads the valid record whole afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../TopoplanTestSupport.h"
#include "RvDbRule.h"
#include "RvDbTrait.h"
#include "RvTcObDataCache.h"
#include "acutads.h"
#include "dbfiler.h"
#include "dbxrecrd.h"
#include "rvdamage.h"
#include "rvtext.h"

namespace {

using namespace rvtctest;

// The fuzz target's seeds start with the reader they are for.
enum TopoplanFuzzReader : char {
  kFuzzRuleRecord = 0,
  kFuzzTraitRecord = 1,
  kFuzzOptionsRecord = 2,
  kFuzzRuleDxf = 3,
  kFuzzTraitDxf = 4
};

void writeTopoplanSeed(const char* name, TopoplanFuzzReader reader, const std::string& bytes) {
  rvdamage::writeSeed("topoplan_rules", name, std::string(1, reader) + bytes);
}

class TopoplanRuleDamage : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  AcDbDatabase* db() { return drawing.db(); }

  // A small rule: one view of two lines, a dash and a symbol of the trait.
  CTpDataRule smallRule(const AcDbObjectId& traitId) {
    CTpDataRule rule;
    rule.SetName(u"Р");
    auto* view = new CTpDataRuleView;
    view->SetLineCount(2);
    view->GetLine(1)->SetOffset(-1.0);
    view->GetLine(0)->SetColorIndex(3);
    CTpDataRuleSign* dash = new CTpDataRuleSign(2.0, CTpDataRuleSign::kTypeFixed);
    CTpDataRuleSign* symbol = new CTpDataRuleSign(u"З", 1.0, 0.0, 0.0, 0.0, 1);
    symbol->SetID(traitId);
    view->GetLine(0)->AddSubObject(dash);
    view->GetLine(0)->AddSubObject(symbol);
    rule.SetView(1, view);
    return rule;
  }

  // A small trait: a circle border and three commands of different kinds.
  static CTpDataTrait smallTrait() {
    CTpDataTrait trait;
    trait.SetName(u"З");
    trait.AddCommand(3, AcGeDoubleArray{0, 0, 1});
    trait.AddCommand(8, AcGeDoubleArray{2});
    trait.AddCommand(10, AcGeDoubleArray{0, 0, 1, 1});
    CTpDataTraitText text{0, 0, u"Т", 0};
    trait.AddCommand(20, &text);
    return trait;
  }

  WorkingDrawing drawing;
};

TEST_F(TopoplanRuleDamage, DamagedRuleRecordsAreRefusedOrReadWhole) {
  const AcDbObjectId traitId = addTrait(db(), u"З", new RvDbTrait);
  RvDbRule original;
  original.rule = smallRule(traitId);
  original.linetypeId = addLinetype(db(), u"Р");
  const std::string valid = dwgBytes(original, db());
  writeTopoplanSeed("rule", kFuzzRuleRecord, valid);
  RvDbRule back;
  rvdamage::forEachPrefix(
      valid, [&](const std::string& prefix) { EXPECT_NE(readDwg(back, prefix, db()), Acad::eOk) << prefix.size(); });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbRule read;
    if (readDwg(read, changed, db()) != Acad::eOk) return;
    // What was taken files again and reads back the same.
    RvDbRule again;
    ASSERT_EQ(readDwg(again, dwgBytes(read, db()), db()), Acad::eOk);
    expectSameRule(again.rule, read.rule);
    EXPECT_EQ(again.linetypeId, read.linetypeId);
    CTpDataRule copy(read.rule);
    CTpDataRule fromDxf;
    readDxf(fromDxf, dxfText(copy, db()), db());
  });
  // Nothing of the damage stays with the object: the valid record reads whole.
  ASSERT_EQ(readDwg(back, valid, db()), Acad::eOk);
  expectSameRule(back.rule, original.rule);
  EXPECT_EQ(back.linetypeId, original.linetypeId);
}

TEST_F(TopoplanRuleDamage, DamagedTraitRecordsAreRefusedOrReadWhole) {
  const RvDbTrait original(&static_cast<const CTpDataTrait&>(smallTrait()));
  const std::string valid = dwgBytes(original, db());
  writeTopoplanSeed("trait", kFuzzTraitRecord, valid);
  RvDbTrait back;
  rvdamage::forEachPrefix(
      valid, [&](const std::string& prefix) { EXPECT_NE(readDwg(back, prefix, db()), Acad::eOk) << prefix.size(); });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbTrait read;
    if (readDwg(read, changed, db()) != Acad::eOk) return;
    RvDbTrait again;
    ASSERT_EQ(readDwg(again, dwgBytes(read, db()), db()), Acad::eOk);
    expectSameTrait(again.trait, read.trait);
    CTpDataTrait fromDxf;
    readDxf(fromDxf, dxfText(read.trait, db()), db());
  });
  ASSERT_EQ(readDwg(back, valid, db()), Acad::eOk);
  expectSameTrait(back.trait, original.trait);
}

// DXF texts of the data, cut anywhere or with one character changed: a cut is refused (every group counts),
// a change is refused or read; nothing crashes.
TEST_F(TopoplanRuleDamage, DamagedDxfTextsAreRefusedOrRead) {
  const CTpDataRule rule = smallRule(AcDbObjectId::kNull);
  const CTpDataTrait trait = smallTrait();
  const struct {
    const char* name;
    TopoplanFuzzReader reader;
    const CTpDataBase& data;
    std::unique_ptr<CTpDataBase> (*make)();
  } cases[] = {
      {"rule.dxf", kFuzzRuleDxf, rule, [] { return std::unique_ptr<CTpDataBase>(new CTpDataRule); }},
      {"trait.dxf", kFuzzTraitDxf, trait, [] { return std::unique_ptr<CTpDataBase>(new CTpDataTrait); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::u16string valid = dxfText(c.data, db());
    writeTopoplanSeed(c.name, c.reader, rv::toUtf8(valid));
    std::unique_ptr<CTpDataBase> back = c.make();
    ASSERT_EQ(readDxf(*back, valid, db()), Acad::eOk);
    // Cut at every line end: the groups that follow are missing.
    for (size_t at = valid.find(u'\n'); at + 1 < valid.size(); at = valid.find(u'\n', at + 1)) {
      EXPECT_NE(readDxf(*back, valid.substr(0, at + 1), db()), Acad::eOk) << at;
    }
    for (size_t at = 0; at < valid.size(); ++at) {
      for (char16_t replacement : {u'\n', u'9', u'-', u'x'}) {
        std::u16string changed = valid;
        changed[at] = replacement;
        std::unique_ptr<CTpDataBase> read = c.make();
        if (readDxf(*read, changed, db()) == Acad::eOk) (void)dxfText(*read, db());
      }
    }
  }
}

// The options record as the drawing files it: a damaged one is refused by the host's reader or read, and
// whatever list it gives is loaded without a crash; the switches stay 0 or 1 whatever number was stored.
TEST_F(TopoplanRuleDamage, DamagedOptionsRecordsLoadSafely) {
  resbuf* chain = acutBuildList(1, u"version", 90, 2, 1, u"bUseAngleMin", 90, 1, 1, u"dDistMin", 40, 0.5, 0);
  AcDbXrecord record;
  ASSERT_EQ(record.setFromRbChain(*chain), Acad::eOk);
  acutRelRb(chain);
  const std::string valid = dwgBytes(record, db());
  writeTopoplanSeed("options", kFuzzOptionsRecord, valid);
  RvTcObDataCache cache;
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    AcDbXrecord read;
    EXPECT_NE(readDwg(read, prefix, db()), Acad::eOk) << prefix.size();
  });
  int loaded = 0;
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    AcDbXrecord read;
    if (readDwg(read, changed, db()) != Acad::eOk) return;
    resbuf* list = nullptr;
    if (read.rbChain(&list) != Acad::eOk) return;
    const bool taken = setOptionsRecord(db(), list);
    acutRelRb(list);
    if (!taken) return;
    cache.UnLoadData(db());
    cache.LoadData(db());
    const int byAngle = cache.isGraphOptimizeByAngle(db());
    EXPECT_TRUE(byAngle == 0 || byAngle == 1) << byAngle;
    ++loaded;
  });
  EXPECT_GT(loaded, 0);
}

}  // namespace
