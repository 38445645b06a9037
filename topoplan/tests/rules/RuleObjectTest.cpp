// The rule and trait objects of the drawing: their classes, saving and reopening with every field, older
// and newer records, DXF (the base object's fields only), casts and the owner taken along by wblock clones.
#include <gtest/gtest.h>

#include "../TopoplanTestSupport.h"
#include "RvDbRule.h"
#include "RvDbTrait.h"
#include "RvTcRegistration.h"
#include "dbdict.h"
#include "dbfiler.h"
#include "dbidmap.h"
#include "dbobjptr.h"
#include "rvdbaudit.h"
#include "rvtesttext.h"
#include "rxclass.h"

namespace {

using namespace rvtctest;

class RuleObjectTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  AcDbDatabase* db() { return drawing.db(); }

  // A trait "Столб", a linetype "ОБРЫВ" and a rule of the sample data linked to both, in the drawing.
  void addSampleObjects() {
    traitId = addTrait(db(), u"Столб", new RvDbTrait(&sampleTraitData));
    linetypeId = addLinetype(db(), u"ОБРЫВ");
    const CTpDataRule data = sampleRule(traitId);
    auto* rule = new RvDbRule(&data);
    rule->linetypeId = linetypeId;
    ruleId = addRule(db(), u"Обрыв", rule);
  }

  // The id in `other` of the object of this drawing's id (by handle).
  static AcDbObjectId counterpart(AcDbDatabase& other, const AcDbObjectId& id) {
    AcDbObjectId found;
    EXPECT_EQ(other.getAcDbObjectId(found, false, id.handle()), Acad::eOk);
    return found;
  }

  WorkingDrawing drawing;
  const CTpDataTrait sampleTraitData = sampleTrait();
  AcDbObjectId traitId, linetypeId, ruleId;
};

TEST_F(RuleObjectTest, BothClassesRegisterWithTheirNamesAndTexts) {
  const struct {
    const ACHAR* name;
    const ACHAR* dxf;
  } classes[] = {{u"RvDbRule", u"RVDBRULE"}, {u"RvDbTrait", u"RVDBTRAIT"}};
  for (const auto& c : classes) {
    const AcRxClass* cls = acrxFindClass(c.name);
    ASSERT_NE(cls, nullptr) << rv::toUtf8(c.name);
    EXPECT_EQ(cls->myParent(), AcDbObject::desc());
    EXPECT_EQ(CString(cls->dxfName()), CString(c.dxf));
    EXPECT_EQ(cls->proxyFlags(), 3071);
    EXPECT_EQ(CString(cls->appName()), CString(u"RvTopoplan|Product Desc: Object of ") + c.name +
                                           u"|Company: ВЕСТРА|WEB Address: https://vestra.example");
  }
  RvDbRule rule;
  RvDbTrait trait;
  EXPECT_EQ(RvDbRule::cast(nullptr), nullptr);
  EXPECT_EQ(RvDbRule::cast(&trait), nullptr);
  EXPECT_EQ(RvDbTrait::cast(&rule), nullptr);
  EXPECT_EQ(RvDbRule::cast(&rule), &rule);
  EXPECT_EQ(rule.isA(), RvDbRule::desc());
  EXPECT_EQ(RvDbRule::kCurrentVersionNumber, 5u);
  EXPECT_EQ(RvDbTrait::kCurrentVersionNumber, 4u);
}

TEST_F(RuleObjectTest, RuleAndTraitSurviveSaveAndReopenWithTheirLinks) {
  addSampleObjects();
  std::vector<Adesk::UInt8> file;
  ASSERT_EQ(db()->writeToBuffer(file), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(file.data(), file.size()), Acad::eOk);
  AcDbObjectPointer<RvDbRule> rule(counterpart(back, ruleId), AcDb::kForRead);
  ASSERT_EQ(rule.openStatus(), Acad::eOk);
  const AcDbObjectId backTrait = counterpart(back, traitId);
  expectSameRule(rule->rule, sampleRule(backTrait));
  EXPECT_EQ(rule->linetypeId, counterpart(back, linetypeId));
  AcDbObjectPointer<RvDbTrait> trait(backTrait, AcDb::kForRead);
  ASSERT_EQ(trait.openStatus(), Acad::eOk);
  expectSameTrait(trait->trait, sampleTraitData);
}

// A rule record of the version made by hand: a rule "Старое" of one view (number 2, plinegen and offset
// request, vertex border 0.5) with one line (offset 1.5, width 0.2, indent -0.5, colour index 6 from
// version 5 on) of one dash 3 long, and the linetype from version 4 on.
std::string handMadeRuleRecord(AcDbDatabase* db, Adesk::UInt16 version, const AcDbObjectId& linetype) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  RvDbRule base;
  EXPECT_EQ(base.AcDbObject::dwgOutFields(&filer), Acad::eOk);
  filer.writeUInt16(version);
  filer.writeString(u"Старое");
  filer.writeInt16(1);                                     // views
  filer.writeInt16(2);                                     // view number
  filer.writeUInt8(0x03);                                  // plinegen and offset request
  filer.writeDouble(0.5);                                  // vertex border
  filer.writeInt16(1);                                     // lines
  for (double v : {1.5, 0.2, -0.5}) filer.writeDouble(v);  // offset, width, indent
  if (version >= 5) filer.writeInt32(6);                   // colour index
  filer.writeInt16(1);                                     // signs
  filer.writeInt16(1);                                     // a dash
  filer.writeDouble(3.0);
  if (version >= 4) filer.writeHardPointerId(linetype);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// What the hand-made record of the version reads as.
void expectHandMadeRule(RvDbRule& rule, Adesk::UInt16 version, const AcDbObjectId& linetype) {
  EXPECT_EQ(rule.rule.GetName(), CString(u"Старое"));
  CTpDataRuleView* view = rule.rule.GetView(2);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetPlinegen(), 1);
  EXPECT_EQ(view->GetOffsetRequest(), 1);
  EXPECT_EQ(view->GetVertexBorder(), 0.5);
  ASSERT_EQ(view->GetCountLine(), 1);
  EXPECT_EQ(view->GetLine(0)->GetIndent(), -0.5);
  EXPECT_EQ(view->GetLine(0)->GetColorIndex(), version >= 5 ? 6 : 0);
  ASSERT_EQ(view->GetLine(0)->GetCountSubObject(), 1);
  EXPECT_EQ(view->GetLine(0)->GetSubObject(0)->GetLength(), 3.0);
  EXPECT_EQ(rule.linetypeId, version >= 4 ? linetype : AcDbObjectId::kNull);
}

// Records of older versions, made by hand: versions 1 to 3 hold no linetype, 1 to 4 no colour index. The
// version is the record's only while it is read: the read gives back the version it found.
TEST_F(RuleObjectTest, OlderRuleRecordsReadWithoutWhatTheyDoNotHold) {
  const AcDbObjectId linetype = addLinetype(db(), u"СТАРЫЙ");
  const Adesk::UInt32 before = RvDbRule::kFilerVersionNumber;
  for (Adesk::UInt16 version : {1, 3, 4, 5}) {
    SCOPED_TRACE(version);
    RvDbRule rule;
    ASSERT_EQ(readDwg(rule, handMadeRuleRecord(db(), version, linetype), db()), Acad::eOk);
    EXPECT_EQ(RvDbRule::kFilerVersionNumber, before);
    expectHandMadeRule(rule, version, linetype);
  }
}

// A filer that, when the rule it reads asks for its name (its version read, its lines to come), first
// reads another rule record of another version, as a read inside the outer one's would.
class NestingRuleFiler : public AcDbBinaryDwgFiler {
public:
  NestingRuleFiler(const std::string& outer, std::string inner, AcDbDatabase* db)
      : AcDbBinaryDwgFiler(reinterpret_cast<const Adesk::UInt8*>(outer.data()), outer.size(), AcDb::kFileFiler, db),
        mInner(std::move(inner)),
        mDb(db) {}
  Acad::ErrorStatus readString(ACHAR** value) override {
    if (!innerRead) {
      innerRead = true;
      versionBeforeInner = RvDbRule::kFilerVersionNumber;
      innerStatus = readDwg(inner, mInner, mDb);
      versionAfterInner = RvDbRule::kFilerVersionNumber;
    }
    return AcDbBinaryDwgFiler::readString(value);
  }

  RvDbRule inner;
  bool innerRead = false;
  Acad::ErrorStatus innerStatus = Acad::eNotApplicable;
  Adesk::UInt32 versionBeforeInner = 0, versionAfterInner = 0;

private:
  std::string mInner;
  AcDbDatabase* mDb;
};

// A read inside another's: each reads its lines by its own version, the inner gives the outer its
// version back, and the outer gives back the version there was before both.
TEST_F(RuleObjectTest, ARuleReadInsideAnothersLeavesEachItsVersion) {
  const AcDbObjectId linetype = addLinetype(db(), u"ВЛОЖЕННЫЙ");
  const struct { Adesk::UInt16 outer, inner; } cases[] = {{5, 4}, {4, 5}, {3, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outer << " around " << c.inner);
    const Adesk::UInt32 before = RvDbRule::kFilerVersionNumber;
    NestingRuleFiler filer(handMadeRuleRecord(db(), c.outer, linetype), handMadeRuleRecord(db(), c.inner, linetype),
                           db());
    RvDbRule outer;
    ASSERT_EQ(outer.dwgInFields(&filer), Acad::eOk);
    ASSERT_TRUE(filer.innerRead);
    ASSERT_EQ(filer.innerStatus, Acad::eOk);
    EXPECT_EQ(filer.versionBeforeInner, c.outer);
    EXPECT_EQ(filer.versionAfterInner, c.outer);
    EXPECT_EQ(RvDbRule::kFilerVersionNumber, before);
    expectHandMadeRule(outer, c.outer, linetype);
    expectHandMadeRule(filer.inner, c.inner, linetype);
  }
}

TEST_F(RuleObjectTest, VersionZeroAndNewerRecordsAreKeptAsProxies) {
  const struct {
    bool rule;
    Adesk::UInt16 version;
    Acad::ErrorStatus status;
  } cases[] = {{true, 0, Acad::eMakeMeProxy},
               {true, 6, Acad::eMakeMeProxy},
               {false, 5, Acad::eMakeMeProxy},
               {false, 0, Acad::eOk},
               {false, 1, Acad::eOk}};
  for (const auto& c : cases) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db());
    RvDbRule base;
    ASSERT_EQ(base.AcDbObject::dwgOutFields(&filer), Acad::eOk);
    filer.writeUInt16(c.version);
    const std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
    RvDbRule rule;
    RvDbTrait trait;
    const Acad::ErrorStatus es = c.rule ? readDwg(rule, bytes, db()) : readDwg(trait, bytes, db());
    EXPECT_EQ(es, c.status) << c.rule << " " << c.version;
    // An old trait record holds no trait: the trait is empty.
    if (!c.rule && es == Acad::eOk) expectSameTrait(trait.trait, CTpDataTrait());
  }
}

// A drawing whose rule record is newer than this module keeps it as a proxy, bytes and all.
TEST_F(RuleObjectTest, ANewerRuleInADrawingOpensAsAProxyAndSavesUnchanged) {
  addSampleObjects();
  std::vector<Adesk::UInt8> file;
  RvDbRule::kCurrentVersionNumber = 6;
  const Acad::ErrorStatus written = db()->writeToBuffer(file);
  RvDbRule::kCurrentVersionNumber = 5;
  ASSERT_EQ(written, Acad::eOk);
  AcDbDatabase back(false, true);
  // The drawing opens with the report of the proxy kept for the newer record.
  ASSERT_EQ(back.readFromBuffer(file.data(), file.size()), Acad::eDwgObjectImproperlyRead);
  const RvDbOpenReport& report = rvdbOpenReport(&back);
  ASSERT_EQ(report.proxies.size(), 1u);
  EXPECT_EQ(report.proxies[0].className, u"RvDbRule");
  EXPECT_EQ(report.proxies[0].reason, RvDbProxyReason::kNewerVersion);
  AcDbObjectPointer<AcDbObject> proxy(counterpart(back, ruleId), AcDb::kForRead);
  ASSERT_EQ(proxy.openStatus(), Acad::eOk);
  EXPECT_TRUE(proxy->isAProxy());
  EXPECT_EQ(RvDbRule::cast(proxy.object()), nullptr);
  proxy.close();
  std::vector<Adesk::UInt8> again;
  ASSERT_EQ(back.writeToBuffer(again), Acad::eOk);
  RvDbRule::kCurrentVersionNumber = 6;
  AcDbDatabase third(false, true);
  const Acad::ErrorStatus read = third.readFromBuffer(again.data(), again.size());
  AcDbObjectPointer<RvDbRule> rule(counterpart(third, ruleId), AcDb::kForRead);
  RvDbRule::kCurrentVersionNumber = 5;
  ASSERT_EQ(read, Acad::eOk);
  ASSERT_EQ(rule.openStatus(), Acad::eOk);
  expectSameRule(rule->rule, sampleRule(counterpart(third, traitId)));
}

// DXF carries the base object's fields only: a new object read from it is empty, one that held data keeps it.
TEST_F(RuleObjectTest, DxfCarriesNoRuleOrTrait) {
  addSampleObjects();
  AcDbObjectPointer<RvDbRule> rule(ruleId, AcDb::kForRead);
  AcDbObjectPointer<RvDbTrait> trait(traitId, AcDb::kForRead);
  AcDbDxfFiler ruleOut(db()), traitOut(db());
  ASSERT_EQ(rule->dxfOutFields(&ruleOut), Acad::eOk);
  ASSERT_EQ(trait->dxfOutFields(&traitOut), Acad::eOk);
  EXPECT_EQ(std::u16string(ruleOut.text()).find(u"Обрыв"), std::u16string::npos);
  RvDbRule fresh;
  AcDbDxfFiler ruleIn(ruleOut.text(), db());
  ASSERT_EQ(fresh.dxfInFields(&ruleIn), Acad::eOk);
  expectSameRule(fresh.rule, CTpDataRule());
  EXPECT_TRUE(fresh.linetypeId.isNull());
  RvDbTrait held(&sampleTraitData);
  AcDbDxfFiler traitIn(traitOut.text(), db());
  ASSERT_EQ(held.dxfInFields(&traitIn), Acad::eOk);
  expectSameTrait(held.trait, sampleTraitData);
}

// Filed for a wblock clone, a rule names its owner by hard pointer and reads back past it.
TEST_F(RuleObjectTest, WblockClonesCarryTheOwnerAlong) {
  addSampleObjects();
  AcDbObjectPointer<RvDbRule> rule(ruleId, AcDb::kForRead);
  const std::string plain = dwgBytes(*rule, db());
  const std::string wblock = dwgBytes(*rule, db(), AcDb::kWblockCloneFiler);
  EXPECT_GT(wblock.size(), plain.size());
  RvDbRule back;
  ASSERT_EQ(readDwg(back, wblock, db(), AcDb::kWblockCloneFiler), Acad::eOk);
  expectSameRule(back.rule, rule->rule);
  EXPECT_EQ(back.linetypeId, linetypeId);
  rule.close();
  // Cloned into another drawing, the rule comes with its dictionary, linetype and trait.
  AcDbDatabase target;
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(ruleId);
  ASSERT_EQ(db()->wblockCloneObjects(ids, target.namedObjectsDictionaryId(), map, AcDb::kDrcIgnore), Acad::eOk);
  AcDbIdPair pair(ruleId, AcDbObjectId::kNull, false);
  ASSERT_TRUE(map.compute(pair));
  AcDbObjectPointer<RvDbRule> clone(pair.value(), AcDb::kForRead);
  ASSERT_EQ(clone.openStatus(), Acad::eOk);
  EXPECT_EQ(clone->database(), &target);
  EXPECT_EQ(clone->rule.GetName(), CString(u"Обрыв"));
  AcDbObjectPointer<AcDbObject> owner(clone->ownerId(), AcDb::kForRead);
  ASSERT_EQ(owner.openStatus(), Acad::eOk);
  EXPECT_NE(AcDbDictionary::cast(owner.object()), nullptr);
  EXPECT_EQ(owner->database(), &target);
  EXPECT_FALSE(clone->linetypeId.isNull());
  EXPECT_EQ(clone->linetypeId.database(), &target);
}

}  // namespace
