#pragma once
// The drawing that the records of the linework damage tests and the fuzz target topoplan_linework are made
// in and read in: the trait "З", the linetype "Ф" and the rule "Ф" of two lines asking for a user width,
// made in this order in a new drawing, so that the handles a record names agree in both. Header only: the
// fuzz target includes it too.
#include <initializer_list>

#include "CTpDataRule.h"
#include "CTpDataTrait.h"
#include "RvDbRule.h"
#include "RvDbTrait.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

namespace rvtclineworkseed {

// The dictionary under the path of the named-object dictionary, made when missing; null when a part of
// the path does not open as a dictionary.
inline AcDbObjectId dictionaryAt(AcDbDatabase* db, std::initializer_list<const ACHAR*> path) {
  AcDbObjectId id = db->namedObjectsDictionaryId();
  for (const ACHAR* name : path) {
    AcDbObjectPointer<AcDbDictionary> parent(id, AcDb::kForWrite);
    if (parent.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    if (parent->getAt(name, id) == Acad::eOk) continue;
    auto* child = new AcDbDictionary;
    if (parent->setAt(name, child, id) != Acad::eOk) {
      delete child;
      return AcDbObjectId::kNull;
    }
    child->close();
  }
  return id;
}

// The object as the entry of the name in "Topo"/dictionary, closed; null (the object deleted) when it
// cannot be stored.
inline AcDbObjectId topoEntry(AcDbDatabase* db, const ACHAR* dictionary, const ACHAR* name, AcDbObject* object) {
  AcDbObjectPointer<AcDbDictionary> entries(dictionaryAt(db, {u"Topo", dictionary}), AcDb::kForWrite);
  AcDbObjectId id;
  if (entries.openStatus() != Acad::eOk || entries->setAt(name, object, id) != Acad::eOk) {
    delete object;
    return AcDbObjectId::kNull;
  }
  object->close();
  return id;
}

struct SeedRule {
  AcDbObjectId trait, linetype, rule;
};

// Line 0 at +0.5 with dashes of 2 and the trait's symbol, line 1 at -0.5 continuous.
inline SeedRule makeSeedRule(AcDbDatabase* db) {
  SeedRule made;
  CTpDataTrait trait;
  trait.SetName(u"З");
  trait.AddCommand(CTpDataTrait::kCmdBorderCircle, AcGeDoubleArray{0.0, 0.0, 0.5});
  trait.AddCommand(CTpDataTrait::kCmdCircle, AcGeDoubleArray{0.0, 0.0, 0.4});
  made.trait = topoEntry(db, u"Sign", u"З", new RvDbTrait(&trait));
  AcDbLinetypeTable* table = nullptr;
  if (db->getLinetypeTable(table, AcDb::kForWrite) == Acad::eOk) {
    auto* record = new AcDbLinetypeTableRecord;
    record->setName(u"Ф");
    if (table->add(made.linetype, record) == Acad::eOk) {
      record->close();
    } else {
      delete record;
    }
    table->close();
  }
  CTpDataRule rule;
  rule.SetName(u"Ф");
  auto* view = new CTpDataRuleView;
  view->SetLineCount(2);
  view->SetOffsetRequest(1);
  view->GetLine(0)->SetOffset(0.5);
  view->GetLine(1)->SetOffset(-0.5);
  CTpDataRuleSign* dash = new CTpDataRuleSign(2.0, CTpDataRuleSign::kTypeFixed);
  CTpDataRuleSign* symbol = new CTpDataRuleSign(u"З", 1.0, 0.0, 0.0, 0.0, 0);
  symbol->SetID(made.trait);
  view->GetLine(0)->AddSubObject(dash);
  view->GetLine(0)->AddSubObject(symbol);
  rule.SetView(1, view);
  auto* object = new RvDbRule(&rule);
  object->linetypeId = made.linetype;
  made.rule = topoEntry(db, u"Rule", u"Ф", object);
  return made;
}

}  // namespace rvtclineworkseed
