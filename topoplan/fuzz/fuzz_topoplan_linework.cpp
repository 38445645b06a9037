// libFuzzer target: any bytes as one of the readers of rule-drawn lines, chosen by the first byte: 0 a
// topoline record, 1 a legacy rule polyline record, 2 a topoline's DXF text, 3 a legacy polyline's DXF
// text (UTF-8). The readers must refuse or take the rest without crashing; what was taken is filed again,
// drawn by its rule, exploded, split, listed and flattened, and a legacy polyline is put into the drawing
// and converted into a topoline. Each input gets a drawing of its own with the rule the damage tests'
// records name (made in the same order, so that their handles agree).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "CTpDataRule.h"
#include "CTpDataTrait.h"
#include "RvDb3dPolylineParam.h"
#include "RvDbPolylineParam.h"
#include "RvDbRule.h"
#include "RvDbTrait.h"
#include "RvTcObConvertObjects.h"
#include "RvTcObDataCache.h"
#include "RvTopoplanApp.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "gecomp3d.h"
#include "geplane.h"
#include "girecord.h"
#include "rvtext.h"

void rvPresentationInitClasses();

namespace {

void registerLineworkClasses() {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvTopoplanInitClasses();
    return true;
  }();
  (void)registered;
}

// The dictionary under the path of the named-object dictionary, made when missing.
AcDbObjectId lineworkDictionary(AcDbDatabase* db, std::initializer_list<const ACHAR*> path) {
  AcDbObjectId id = db->namedObjectsDictionaryId();
  for (const ACHAR* name : path) {
    AcDbObjectPointer<AcDbDictionary> parent(id, AcDb::kForWrite);
    if (parent.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    if (parent->getAt(name, id) == Acad::eOk) continue;
    auto* child = new AcDbDictionary;
    parent->setAt(name, child, id);
    child->close();
  }
  return id;
}

AcDbObjectId lineworkEntry(AcDbDatabase* db, const ACHAR* dictionary, const ACHAR* name, AcDbObject* object) {
  AcDbObjectPointer<AcDbDictionary> entries(lineworkDictionary(db, {u"Topo", dictionary}), AcDb::kForWrite);
  AcDbObjectId id;
  if (entries.openStatus() != Acad::eOk || entries->setAt(name, object, id) != Acad::eOk) {
    delete object;
    return id;
  }
  object->close();
  return id;
}

// The trait "З", the linetype "Ф" and the rule "Ф" of two lines asking for a user width, in the order the
// damage tests make them.
void makeLineworkRule(AcDbDatabase* db) {
  CTpDataTrait trait;
  trait.SetName(u"З");
  trait.AddCommand(CTpDataTrait::kCmdBorderCircle, AcGeDoubleArray{0.0, 0.0, 0.5});
  trait.AddCommand(CTpDataTrait::kCmdCircle, AcGeDoubleArray{0.0, 0.0, 0.4});
  const AcDbObjectId traitId = lineworkEntry(db, u"Sign", u"З", new RvDbTrait(&trait));
  AcDbLinetypeTable* table = nullptr;
  AcDbObjectId linetypeId;
  if (db->getLinetypeTable(table, AcDb::kForWrite) == Acad::eOk) {
    auto* record = new AcDbLinetypeTableRecord;
    record->setName(u"Ф");
    if (table->add(linetypeId, record) == Acad::eOk) {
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
  symbol->SetID(traitId);
  view->GetLine(0)->AddSubObject(dash);
  view->GetLine(0)->AddSubObject(symbol);
  rule.SetView(1, view);
  auto* object = new RvDbRule(&rule);
  object->linetypeId = linetypeId;
  lineworkEntry(db, u"Rule", u"Ф", object);
}

// Everything a line does once read, and for a legacy polyline its conversion in the drawing.
template <class Line>
void useLinework(std::unique_ptr<Line> line, AcDbDatabase* db) {
  AcDbBinaryDwgFiler dwg(AcDb::kFileFiler, db);
  line->dwgOutFields(&dwg);
  AcDbDxfFiler dxf(db);
  line->dxfOutFields(&dxf);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(line.get());
  AcDbVoidPtrArray pieces;
  line->explode(pieces);
  AcGeDoubleArray params;
  params.append(0.5);
  line->getSplitCurves(params, pieces);
  for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcRxObject*>(pieces[i]);
  AcGeCompositeCurve3d chain;
  line->GetData(chain);
  line->list();
  if constexpr (std::is_same_v<Line, RvDb3dPolylineParam>) {
    AcGePlane plane;
    line->GetDataOnPlane(chain, plane);
  } else {
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return;
    AcDbObjectId id;
    if (space->appendAcDbEntity(id, line.get()) == Acad::eOk) line.release()->close();
    space->close();
    rvtcConvertPolylineParams();
    RvGiDisplayList converted;
    rvgiDrawModelSpace(db, converted);
  }
}

template <class Line>
void fuzzRecord(const uint8_t* data, size_t size, AcDbDatabase* db) {
  auto line = std::make_unique<Line>();
  AcDbBinaryDwgFiler in(data, size, AcDb::kFileFiler, db);
  if (line->dwgInFields(&in) != Acad::eOk) return;
  useLinework(std::move(line), db);
}

template <class Line>
void fuzzDxf(const uint8_t* data, size_t size, AcDbDatabase* db) {
  const std::u16string text = rv::fromUtf8(std::string(reinterpret_cast<const char*>(data), size));
  auto line = std::make_unique<Line>();
  AcDbDxfFiler in(text.c_str(), db);
  if (line->dxfInFields(&in) != Acad::eOk) return;
  useLinework(std::move(line), db);
}

// Listings go nowhere.
struct LineworkNullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  registerLineworkClasses();
  static LineworkNullBuffer nowhere;
  static std::ostream quiet(&nowhere);
  acutSetPrintStream(&quiet);
  {
    AcDbDatabase drawing;
    AcDbDatabase* db = &drawing;
    acdbHostApplicationServices()->setWorkingDatabase(db);
    makeLineworkRule(db);
    RvTcObDataCache* cache = rvtcGetObjectApp() != nullptr ? rvtcGetObjectApp()->dataCache() : nullptr;
    if (cache != nullptr) cache->LoadData(db);
    switch (data[0]) {
      case 0: fuzzRecord<RvDb3dPolylineParam>(data + 1, size - 1, db); break;
      case 1: fuzzRecord<RvDbPolylineParam>(data + 1, size - 1, db); break;
      case 2: fuzzDxf<RvDb3dPolylineParam>(data + 1, size - 1, db); break;
      case 3: fuzzDxf<RvDbPolylineParam>(data + 1, size - 1, db); break;
      default: break;
    }
    if (cache != nullptr) cache->UnLoadData(db);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  acutSetPrintStream(nullptr);
  return 0;
}
