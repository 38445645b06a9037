#include "TopoplanTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

#include "CTpDataTraitCmd.h"
#include "lines/LineworkSeedDrawing.h"
#include "RvDbRule.h"
#include "RvDbTrait.h"
#include "RvPresentationApp.h"
#include "RvTcObDataCache.h"
#include "RvTopoplanApp.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "dbxrecrd.h"
#include "rvtesttext.h"

namespace rvtctest {

void registerTopoplanClasses() {
  rvPresentationInitClasses();
  rvTopoplanInitClasses();
}

WorkingDrawing::WorkingDrawing() : mPrevious(acdbHostApplicationServices()->workingDatabase()) {
  acdbHostApplicationServices()->setWorkingDatabase(&mDb);
}

WorkingDrawing::~WorkingDrawing() { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }

CachedDrawing::CachedDrawing() { reload(); }
CachedDrawing::~CachedDrawing() { rvtcGetObjectApp()->dataCache()->UnLoadData(db()); }
void CachedDrawing::reload() { rvtcGetObjectApp()->dataCache()->LoadData(db()); }

ObjectsEnabled::ObjectsEnabled() { rvtcGetObjectApp()->setObjectEnable(1); }
ObjectsEnabled::~ObjectsEnabled() { rvtcGetObjectApp()->setObjectEnable(0); }

AcDbObjectId addToModelSpace(AcDbDatabase* db, AcDbEntity* entity) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  space->close();
  return id;
}

std::string bytesOf(const AcDbBinaryDwgFiler& filer) {
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

std::string dwgBytes(const CTpDataBase& data, AcDbDatabase* db, AcDb::FilerType type) {
  AcDbBinaryDwgFiler filer(type, db);
  EXPECT_EQ(data.dwgOutFields(&filer), Acad::eOk);
  return bytesOf(filer);
}

std::string dwgBytes(const AcDbObject& object, AcDbDatabase* db, AcDb::FilerType type) {
  AcDbBinaryDwgFiler filer(type, db);
  EXPECT_EQ(object.dwgOutFields(&filer), Acad::eOk);
  return bytesOf(filer);
}

Acad::ErrorStatus readDwg(CTpDataBase& data, const std::string& bytes, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, db);
  return data.dwgInFields(&filer);
}

Acad::ErrorStatus readDwg(AcDbObject& object, const std::string& bytes, AcDbDatabase* db, AcDb::FilerType type) {
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), type, db);
  return object.dwgInFields(&filer);
}

std::u16string dxfText(const CTpDataBase& data, AcDbDatabase* db) {
  AcDbDxfFiler filer(db);
  EXPECT_EQ(data.dxfOutFields(&filer), Acad::eOk);
  return filer.text();
}

Acad::ErrorStatus readDxf(CTpDataBase& data, const std::u16string& text, AcDbDatabase* db, std::u16string* message) {
  AcDbDxfFiler filer(text.c_str(), db);
  const Acad::ErrorStatus es = data.dxfInFields(&filer);
  if (message != nullptr) *message = filer.errorMessage();
  return es;
}

// The sub-dictionary of the named dictionary (and of `path[1]` below it), made when missing.
static AcDbObjectId topoplanTestDictionary(AcDbDatabase* db, std::initializer_list<const ACHAR*> path) {
  const AcDbObjectId id = rvtclineworkseed::dictionaryAt(db, path);
  EXPECT_FALSE(id.isNull());
  return id;
}

static AcDbObjectId addTopoEntry(AcDbDatabase* db, const ACHAR* dictionary, const CString& name, AcDbObject* object) {
  AcDbObjectPointer<AcDbDictionary> entries(topoplanTestDictionary(db, {u"Topo", dictionary}), AcDb::kForWrite);
  AcDbObjectId id;
  EXPECT_EQ(entries->setAt(name, object, id), Acad::eOk);
  object->close();
  return id;
}

AcDbObjectId addRule(AcDbDatabase* db, const CString& name, AcDbObject* rule) {
  return addTopoEntry(db, u"Rule", name, rule);
}

AcDbObjectId addTrait(AcDbDatabase* db, const CString& name, AcDbObject* trait) {
  return addTopoEntry(db, u"Sign", name, trait);
}

AcDbObjectId addLinetype(AcDbDatabase* db, const CString& name) {
  AcDbLinetypeTable* table = nullptr;
  EXPECT_EQ(db->getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbLinetypeTableRecord;
  record->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  record->close();
  table->close();
  return id;
}

bool setOptionsRecord(AcDbDatabase* db, const resbuf* chain) {
  auto record = std::make_unique<AcDbXrecord>();
  if (chain != nullptr && record->setFromRbChain(*chain) != Acad::eOk) return false;
  AcDbObjectPointer<AcDbDictionary> settings(topoplanTestDictionary(db, {u"Mapcord"}), AcDb::kForWrite);
  AcDbObjectId id;
  // A record there before is replaced (and erased).
  EXPECT_EQ(settings->setAt(u"Setting", record.get(), id), Acad::eOk);
  record.release()->close();
  return true;
}

CTpDataRule sampleRule(const AcDbObjectId& traitId) {
  CTpDataRule rule;
  EXPECT_EQ(rule.SetName(u"Обрыв"), 1);
  auto* main = new CTpDataRuleView;
  main->SetLineCount(3);
  main->SetVertexBorder(0.25);
  main->SetOffsetRequest(1);
  main->SetPlinegen(0);
  const double offsets[] = {2.0, -1.0, -3.0};
  for (int i = 0; i < 3; ++i) {
    CTpDataRuleLine* line = main->GetLine(i);
    line->SetOffset(offsets[i]);
    line->SetWidth(0.1 * (i + 1));
    line->SetIndent(-0.5 * i);
    line->SetColorIndex(i + 1);
  }
  CTpDataRuleLine* first = main->GetLine(0);
  CTpDataRuleSign* dash = new CTpDataRuleSign(2.0, CTpDataRuleSign::kTypeFixed);
  CTpDataRuleSign* gap = new CTpDataRuleSign(-1.0, CTpDataRuleSign::kTypeFixed);
  CTpDataRuleSign* stretch = new CTpDataRuleSign(0.0, CTpDataRuleSign::kTypeStretching);
  CTpDataRuleSign* symbol = new CTpDataRuleSign(u"Столб", 1.5, 0.25, 0.5, -0.5, 1);
  symbol->SetID(traitId);
  for (CTpDataRuleSign* sign : {dash, gap, stretch, symbol}) EXPECT_EQ(first->AddSubObject(sign), 1);
  CTpDataRuleView* single = new CTpDataRuleView;
  single->GetLine(0)->SetWidth(0.35);
  EXPECT_EQ(rule.SetView(1, main), 1);
  EXPECT_EQ(rule.SetView(3, single), 1);
  return rule;
}

CTpDataTrait sampleTrait() {
  CTpDataTrait trait;
  EXPECT_EQ(trait.SetName(u"Столб"), 1);
  const struct {
    int code;
    AcGeDoubleArray numbers;
  } commands[] = {
      {1, {0.5, 0.25}},
      {3, {0.0, 0.0, 0.75}},
      {6, {1.0}},
      {7, {0.2}},
      {8, {3.0}},
      {9, {-1.0, 0.0}},
      {11, {1.0, 0.0}},
      {12, {0, 0, 1, 0, 1, 1}},
      {14, {0.0, 0.0, 0.5}},
      {16, {0.0, 0.0, 1.0, 0.0, 1.5707963267948966}},
      {20, {1.0, 2.0, 3.0}},
  };
  for (const auto& c : commands) { EXPECT_EQ(trait.AddCommand(c.code, c.numbers), 1) << c.code; }
  CTpDataTraitText text{0.5, -0.5, u"Ж/б", 2};
  CTpDataTraitTextStyle style{u"simplex.shx", 0.8, 0.75, 0.1};
  Adesk::Int32 upright = 1;
  EXPECT_EQ(trait.AddCommand(22, &style), 1);
  EXPECT_EQ(trait.AddCommand(23, &upright), 1);
  EXPECT_EQ(trait.AddCommand(20, &text), 1);
  return trait;
}

static void expectSameSign(const CTpDataRuleSign& a, const CTpDataRuleSign& e) {
  EXPECT_EQ(a.GetType(), e.GetType());
  if (e.GetType() == CTpDataRuleSign::kTypeSymbol) {
    EXPECT_EQ(a.GetName(), e.GetName());
    EXPECT_EQ(a.GetScale(), e.GetScale());
    EXPECT_EQ(a.GetAngle(), e.GetAngle());
    EXPECT_EQ(a.GetShiftX(), e.GetShiftX());
    EXPECT_EQ(a.GetShiftY(), e.GetShiftY());
    EXPECT_EQ(a.IsGrip(), e.IsGrip());
    EXPECT_EQ(a.GetID(), e.GetID());
  } else {
    EXPECT_EQ(a.GetLength(), e.GetLength());
  }
}

void expectSameRule(const CTpDataRule& actual, const CTpDataRule& expected, bool withColor) {
  EXPECT_EQ(actual.GetName(), expected.GetName());
  ASSERT_EQ(actual.GetCountView(), expected.GetCountView());
  for (int v = 0; v < expected.GetCountView(); ++v) {
    const CTpDataRuleView* e = expected.GetViewByIndex(v);
    CTpDataRuleView* a = const_cast<CTpDataRule&>(actual).GetView(e->GetView());
    ASSERT_NE(a, nullptr) << e->GetView();
    EXPECT_EQ(a->GetView(), e->GetView());
    EXPECT_EQ(a->GetPlinegen(), e->GetPlinegen());
    EXPECT_EQ(a->GetOffsetRequest(), e->GetOffsetRequest());
    EXPECT_EQ(a->GetVertexBorder(), e->GetVertexBorder());
    ASSERT_EQ(a->GetCountLine(), e->GetCountLine());
    for (int l = 0; l < e->GetCountLine(); ++l) {
      CTpDataRuleLine* al = a->GetLine(l);
      CTpDataRuleLine* el = const_cast<CTpDataRuleView*>(e)->GetLine(l);
      EXPECT_EQ(al->GetOffset(), el->GetOffset());
      EXPECT_EQ(al->GetWidth(), el->GetWidth());
      EXPECT_EQ(al->GetIndent(), el->GetIndent());
      EXPECT_EQ(al->GetColorIndex(), withColor ? el->GetColorIndex() : 0);
      ASSERT_EQ(al->GetCountSubObject(), el->GetCountSubObject());
      for (int s = 0; s < el->GetCountSubObject(); ++s) expectSameSign(*al->GetSubObject(s), *el->GetSubObject(s));
    }
  }
}

void expectSameTrait(const CTpDataTrait& actual, const CTpDataTrait& expected) {
  EXPECT_EQ(actual.GetName(), expected.GetName());
  EXPECT_EQ(actual.GetOrigin(), expected.GetOrigin());
  EXPECT_EQ(actual.GetBorderType(), expected.GetBorderType());
  EXPECT_EQ(actual.GetCentre(), expected.GetCentre());
  EXPECT_EQ(actual.GetRadius(), expected.GetRadius());
  AcGePoint2d alb, art, elb, ert;
  actual.GetBorder(alb, art);
  expected.GetBorder(elb, ert);
  EXPECT_EQ(alb, elb);
  EXPECT_EQ(art, ert);
  ASSERT_EQ(actual.GetCountCommand(), expected.GetCountCommand());
  for (int i = 0; i < expected.GetCountCommand(); ++i) {
    const CTpDataTraitCmd& a = *actual.GetCommand(i);
    const CTpDataTraitCmd& e = *expected.GetCommand(i);
    EXPECT_EQ(a.code(), e.code()) << i;
    EXPECT_EQ(a.kind(), e.kind()) << i;
    EXPECT_EQ(a.integer(), e.integer()) << i;
    EXPECT_EQ(a.real(), e.real()) << i;
    EXPECT_EQ(a.numbers(), e.numbers()) << i;
    ASSERT_EQ(a.text() == nullptr, e.text() == nullptr) << i;
    if (e.text() != nullptr) {
      EXPECT_EQ(a.text()->x, e.text()->x);
      EXPECT_EQ(a.text()->y, e.text()->y);
      EXPECT_EQ(a.text()->text, e.text()->text);
      EXPECT_EQ(a.text()->alignment, e.text()->alignment);
    }
    ASSERT_EQ(a.textStyle() == nullptr, e.textStyle() == nullptr) << i;
    if (e.textStyle() != nullptr) {
      EXPECT_EQ(a.textStyle()->fontFile, e.textStyle()->fontFile);
      EXPECT_EQ(a.textStyle()->textSize, e.textStyle()->textSize);
      EXPECT_EQ(a.textStyle()->xScale, e.textStyle()->xScale);
      EXPECT_EQ(a.textStyle()->obliquingAngle, e.textStyle()->obliquingAngle);
    }
  }
}

}  // namespace rvtctest
