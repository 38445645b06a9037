// The rule cache: what a drawing load reads (rules, traits, links, options) and what it keeps without
// them, the lazy lookup, the rule-linetype links and their statuses, the option accessors, and the
// drawing each operation works on.
#include <gtest/gtest.h>

#include <numbers>

#include "../TopoplanTestSupport.h"
#include "RvDbRule.h"
#include "RvDbTrait.h"
#include "RvTcObDataCache.h"
#include "RvTcTypes.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbxrecrd.h"
#include "rvtesttext.h"

namespace {

using namespace rvtctest;

class DataCacheTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  AcDbDatabase* db() { return drawing.db(); }

  AcDbObjectId addNamedRule(const CString& name, const AcDbObjectId& linetype = AcDbObjectId::kNull) {
    CTpDataRule data;
    EXPECT_EQ(data.SetName(name), 1);
    auto* rule = new RvDbRule(&data);
    rule->linetypeId = linetype;
    return addRule(db(), name, rule);
  }

  void expectOptions(const tagPolylineParamOptions& expected) {
    EXPECT_EQ(cache.isGraphOptimizeByAngle(db()), expected.bUseAngleMin);
    EXPECT_EQ(cache.getValueGraphOptimizeByAngle(db(), false), expected.dAngleMin);
    EXPECT_EQ(cache.isGraphOptimizeByDistance(db()), expected.bUseDistMin);
    EXPECT_EQ(cache.getValueGraphOptimizeByDistance(db()), expected.dDistMin);
    EXPECT_EQ(cache.getMaxElements(db()), expected.nCountSubObj);
  }

  WorkingDrawing drawing;
  RvTcObDataCache cache;
};

// Without "Topo" a load makes a record of the defaults; a rule asked for is opened and cached then.
TEST_F(DataCacheTest, ADrawingWithoutRulesLoadsTheDefaultsAndLooksRulesUp) {
  EXPECT_EQ(cache.getLineView(), 0);
  CTpDataRule* rule = nullptr;
  EXPECT_EQ(cache.GetDataRule(rule, AcDbObjectId::kNull, db()), 0);
  cache.LoadData(db());
  EXPECT_EQ(cache.getLineView(), 1);
  expectOptions(tagPolylineParamOptions{0, 2.0, 0, 5.0, 10000});
  EXPECT_EQ(cache.lastViewDir(db()), AcGeVector3d::kZAxis);
  EXPECT_EQ(cache.isSwitchedLayout(db()), 0);
  // A rule made after the load, outside "Topo".
  CTpDataRule data;
  data.SetName(u"Поздний");
  auto* object = new RvDbRule(&data);
  AcDbObjectId id;
  ASSERT_EQ(db()->addAcDbObject(id, object), Acad::eOk);
  object->close();
  ASSERT_EQ(cache.GetDataRule(rule, id, db()), 1);
  EXPECT_EQ(rule->GetName(), CString(u"Поздний"));
  CTpDataRule* again = nullptr;
  ASSERT_EQ(cache.GetDataRule(again, id, db()), 1);
  EXPECT_EQ(again, rule);
  // A rule id is no trait.
  CTpDataTrait* trait = nullptr;
  EXPECT_EQ(cache.GetDataTrait(trait, id, db()), 0);
  cache.UnLoadData(db());
  EXPECT_EQ(cache.getLineView(), 0);
  EXPECT_EQ(cache.GetDataRule(rule, id, db()), 0);
}

TEST_F(DataCacheTest, ALoadReadsRulesTraitsAndLinksAndSkipsOtherEntries) {
  const AcDbObjectId linetype = addLinetype(db(), u"ОБРЫВ");
  const CTpDataTrait traitData = sampleTrait();
  const AcDbObjectId trait = addTrait(db(), u"Столб", new RvDbTrait(&traitData));
  const AcDbObjectId first = addNamedRule(u"Обрыв", linetype);
  const AcDbObjectId second = addNamedRule(u"Забор");
  addRule(db(), u"Чужое", new AcDbXrecord);
  cache.LoadData(db());
  CStringArray names;
  cache.getRuleList(names, db());
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_TRUE((names[0] == u"Обрыв" && names[1] == u"Забор") || (names[0] == u"Забор" && names[1] == u"Обрыв"));
  AcDbObjectId found;
  ASSERT_EQ(cache.getRuleID(u"ЗАБОР", found, db()), 1);
  EXPECT_EQ(found, second);
  EXPECT_EQ(cache.getRuleID(u"", found, db()), 0);
  EXPECT_EQ(cache.getRuleID(u"Нет", found, db()), 0);
  AcDbObjectId linked;
  ASSERT_EQ(cache.getLineTypeIdByRuleId(linked, first, db()), 1);
  EXPECT_EQ(linked, linetype);
  ASSERT_EQ(cache.getRuleIdByLinetypeId(linked, linetype, db()), 1);
  EXPECT_EQ(linked, first);
  EXPECT_EQ(cache.isLinetypeAssocWithRule(linetype, db()), 1);
  EXPECT_EQ(cache.getLineTypeIdByRuleId(linked, second, db()), 0);
  CTpDataTrait* cached = nullptr;
  ASSERT_EQ(cache.GetDataTrait(cached, trait, db()), 1);
  expectSameTrait(*cached, traitData);
  // A second load refreshes the copies in place of the old ones.
  cache.LoadData(db());
  cache.getRuleList(names, db());
  EXPECT_EQ(names.GetSize(), 2);
}

// The options record: keys (group 1) each followed by its value, read only in format 2, wherever the keys
// stand and whatever their letter case. A record read later changes what it holds, and only that.
TEST_F(DataCacheTest, TheOptionsRecordIsReadInFormatTwoOnly) {
  const tagPolylineParamOptions defaults{0, 2.0, 0, 5.0, 10000};
  const tagPolylineParamOptions all{1, 15.0, 1, 0.5, 500};
  resbuf* format2 = acutBuildList(1, u"version", 90, 2, 1, u"bUseDistMin", 90, 1, 1, u"bUseAngleMin", 90, 1, 1,
                                  u"dDistMin", 40, 0.5, 1, u"dAngleMin", 40, 15.0, 1, u"nCountSubObj", 90, 500, 0);
  resbuf* keysFirst = acutBuildList(1, u"DDISTMIN", 40, 0.5, 1, u"dAngleMin", 40, 15.0, 1, u"bUseDistMin", 90, 1, 1,
                                    u"bUseAngleMin", 90, 1, 1, u"nCountSubObj", 90, 500, 1, u"Version", 90, 2, 0);
  resbuf* format3 = acutBuildList(1, u"version", 90, 3, 1, u"dDistMin", 40, 0.5, 0);
  resbuf* realVersion = acutBuildList(1, u"version", 40, 2.0, 1, u"dDistMin", 40, 0.5, 0);
  resbuf* noVersion = acutBuildList(1, u"dDistMin", 40, 0.5, 0);
  // A flag of 2 is off; values of the wrong group and a key without a value change nothing.
  resbuf* odd = acutBuildList(1, u"version", 90, 2, 1, u"bUseDistMin", 90, 2, 1, u"dAngleMin", 90, 7, 1,
                              u"nCountSubObj", 40, 3.0, 1, u"unknown", 90, 1, 1, u"dDistMin", 0);
  const struct {
    const char* what;
    const resbuf* first;
    const resbuf* second;
    tagPolylineParamOptions expected;
  } cases[] = {
      {"format 2", format2, nullptr, all},
      {"keys before the version", keysFirst, nullptr, all},
      {"format 3", format3, nullptr, defaults},
      {"a real version", realVersion, nullptr, defaults},
      {"no version", noVersion, nullptr, defaults},
      {"an empty record", nullptr, nullptr, defaults},
      {"odd values over format 2", format2, odd, tagPolylineParamOptions{1, 15.0, 0, 0.5, 500}},
      {"format 3 over format 2", format2, format3, all},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WorkingDrawing fresh;
    RvTcObDataCache own;
    ASSERT_TRUE(setOptionsRecord(fresh.db(), c.first));
    own.LoadData(fresh.db());
    if (c.second != nullptr) {
      ASSERT_TRUE(setOptionsRecord(fresh.db(), c.second));
      own.LoadData(fresh.db());
    }
    EXPECT_EQ(own.isGraphOptimizeByAngle(fresh.db()), c.expected.bUseAngleMin);
    EXPECT_EQ(own.getValueGraphOptimizeByAngle(fresh.db(), false), c.expected.dAngleMin);
    EXPECT_EQ(own.isGraphOptimizeByDistance(fresh.db()), c.expected.bUseDistMin);
    EXPECT_EQ(own.getValueGraphOptimizeByDistance(fresh.db()), c.expected.dDistMin);
    EXPECT_EQ(own.getMaxElements(fresh.db()), c.expected.nCountSubObj);
  }
  for (resbuf* chain : {format2, keysFirst, format3, realVersion, noVersion, odd}) acutRelRb(chain);
}

// Links come in pairs: 124 without a record, 23 when both ends have links; an end linked elsewhere leaves
// its old partner without a link.
TEST_F(DataCacheTest, LinksStayPairs) {
  const AcDbObjectId l1 = addLinetype(db(), u"L1"), l2 = addLinetype(db(), u"L2");
  const AcDbObjectId r1 = addNamedRule(u"R1"), r2 = addNamedRule(u"R2"), r3 = addNamedRule(u"R3");
  EXPECT_EQ(cache.setLinkRuleAndLinetype(r1, l1, db()), RvTc::kNoDrawingRecord);
  EXPECT_EQ(static_cast<int>(RvTc::kNoDrawingRecord), 124);
  cache.LoadData(db());
  EXPECT_EQ(cache.setLinkRuleAndLinetype(r1, l1, db()), Acad::eOk);
  EXPECT_EQ(cache.setLinkRuleAndLinetype(r2, l2, db()), Acad::eOk);
  EXPECT_EQ(cache.setLinkRuleAndLinetype(r1, l2, db()), RvTc::kBothLinked);
  EXPECT_EQ(static_cast<int>(RvTc::kBothLinked), 23);
  EXPECT_EQ(cache.setLinkRuleAndLinetype(r1, l1, db()), RvTc::kBothLinked);
  // r3 takes l1 over: r1 is left without a linetype.
  EXPECT_EQ(cache.setLinkRuleAndLinetype(r3, l1, db()), Acad::eOk);
  AcDbObjectId found;
  EXPECT_EQ(cache.getLineTypeIdByRuleId(found, r1, db()), 0);
  ASSERT_EQ(cache.getRuleIdByLinetypeId(found, l1, db()), 1);
  EXPECT_EQ(found, r3);
  // r2 moves to a new linetype: l2 is free again.
  const AcDbObjectId l3 = addLinetype(db(), u"L3");
  EXPECT_EQ(cache.setLinkRuleAndLinetype(r2, l3, db()), Acad::eOk);
  EXPECT_EQ(cache.isLinetypeAssocWithRule(l2, db()), 0);
  EXPECT_EQ(cache.getRuleIdByLinetypeId(found, l2, db()), 0);
  ASSERT_EQ(cache.getLineTypeIdByRuleId(found, r2, db()), 1);
  EXPECT_EQ(found, l3);
  // Every link has its partner.
  for (const AcDbObjectId& rule : {r1, r2, r3}) {
    AcDbObjectId linetype, back;
    if (cache.getLineTypeIdByRuleId(linetype, rule, db()) == 0) continue;
    ASSERT_EQ(cache.getRuleIdByLinetypeId(back, linetype, db()), 1);
    EXPECT_EQ(back, rule);
  }
}

// A rule or trait handed in goes to the record of its own drawing, whichever drawing is the working one.
TEST_F(DataCacheTest, AddedDataGoesToTheObjectsOwnDrawing) {
  WorkingDrawing other;  // now the working drawing
  cache.LoadData(db());
  cache.LoadData(other.db());
  const AcDbObjectId linetype = addLinetype(db(), u"ОБРЫВ");
  const AcDbObjectId ruleId = addNamedRule(u"Обрыв", linetype);
  AcDbObject* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, ruleId, AcDb::kForRead), Acad::eOk);
  cache.AddData(RvDbRule::cast(opened));
  opened->close();
  CStringArray names;
  cache.getRuleList(names, db());
  ASSERT_EQ(names.GetSize(), 1);
  EXPECT_EQ(names[0], CString(u"Обрыв"));
  cache.getRuleList(names, other.db());
  EXPECT_EQ(names.GetSize(), 0);
  EXPECT_EQ(cache.isLinetypeAssocWithRule(linetype, db()), 1);
  const CTpDataTrait traitData = sampleTrait();
  const AcDbObjectId traitId = addTrait(db(), u"Столб", new RvDbTrait(&traitData));
  ASSERT_EQ(acdbOpenObject(opened, traitId, AcDb::kForRead), Acad::eOk);
  cache.AddData(RvDbTrait::cast(opened));
  opened->close();
  CTpDataTrait* cached = nullptr;
  ASSERT_EQ(cache.GetDataTrait(cached, traitId, db()), 1);
  expectSameTrait(*cached, traitData);
  // Handed in again, the copy is refreshed in place.
  ASSERT_EQ(acdbOpenObject(opened, ruleId, AcDb::kForWrite), Acad::eOk);
  RvDbRule::cast(opened)->rule.SetName(u"Новое имя");
  cache.AddData(RvDbRule::cast(opened));
  opened->close();
  cache.getRuleList(names, db());
  ASSERT_EQ(names.GetSize(), 1);
  EXPECT_EQ(names[0], CString(u"Новое имя"));
}

TEST_F(DataCacheTest, OptionAccessorsConvertAnglesAndRefuseViewsOutOfRange) {
  cache.setLineView(3);
  EXPECT_EQ(cache.getLineView(), 0);  // no record yet
  cache.LoadData(db());
  for (int refused : {0, 5, -1}) {
    cache.setLineView(refused);
    EXPECT_EQ(cache.getLineView(), 1) << refused;
  }
  cache.setLineView(4);
  EXPECT_EQ(cache.getLineView(), 4);
  EXPECT_DOUBLE_EQ(cache.getValueGraphOptimizeByAngle(db(), true), 2.0 * std::numbers::pi / 180.0);
  cache.setValueGraphOptimizeByAngle(db(), 7.0 * std::numbers::pi, true);
  EXPECT_DOUBLE_EQ(cache.getValueGraphOptimizeByAngle(db(), false), 180.0);
  cache.setValueGraphOptimizeByAngle(db(), 400.0, false);
  EXPECT_DOUBLE_EQ(cache.getValueGraphOptimizeByAngle(db(), false), 400.0);
  EXPECT_DOUBLE_EQ(cache.getValueGraphOptimizeByAngle(db(), true),
                   std::fmod(400.0 / 180.0 * std::numbers::pi, 2.0 * std::numbers::pi));
  const tagPolylineParamOptions options{1, 10.0, 1, 0.25, 77};
  cache.setOptionsPolylineParam(options);
  tagPolylineParamOptions back;
  cache.getOptionsPolylineParam(back);
  EXPECT_EQ(back.bUseAngleMin, 1);
  EXPECT_EQ(back.dAngleMin, 10.0);
  EXPECT_EQ(back.bUseDistMin, 1);
  EXPECT_EQ(back.dDistMin, 0.25);
  EXPECT_EQ(back.nCountSubObj, 77);
  cache.setGraphOptimizeByDistance(db(), 0);
  cache.setValueGraphOptimizeByDistance(db(), 3.0);
  cache.setGraphOptimizeByAngle(db(), 0);
  EXPECT_EQ(cache.isGraphOptimizeByDistance(db()), 0);
  EXPECT_EQ(cache.getValueGraphOptimizeByDistance(db()), 3.0);
  EXPECT_EQ(cache.isGraphOptimizeByAngle(db()), 0);
  cache.setLastViewDir(db(), AcGeVector3d(1, 0, 0));
  cache.setSwitchedLayout(db(), 1);
  EXPECT_EQ(cache.lastViewDir(db()), AcGeVector3d(1, 0, 0));
  EXPECT_EQ(cache.isSwitchedLayout(db()), 1);
  // A drawing without a record answers the defaults and takes nothing.
  WorkingDrawing none;
  cache.setSwitchedLayout(none.db(), 1);
  cache.setLastViewDir(none.db(), AcGeVector3d(1, 0, 0));
  EXPECT_EQ(cache.isSwitchedLayout(none.db()), 0);
  EXPECT_EQ(cache.lastViewDir(none.db()), AcGeVector3d::kZAxis);
  EXPECT_EQ(cache.getValueGraphOptimizeByAngle(none.db(), false), 0.0);
  EXPECT_EQ(cache.getMaxElements(none.db()), 0);
}

}  // namespace
