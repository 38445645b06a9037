// libFuzzer target: any bytes as one of the topoplan module's readers of outside data, chosen by the first
// byte: 0 a rule record, 1 a trait record, 2 the options record of a drawing, 3 a rule's DXF text, 4 a
// trait's DXF text (UTF-8). The readers must refuse or take the rest without crashing; what was taken is
// filed again, copied, loaded into the rule cache or drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CTpDataRule.h"
#include "CTpDataTrait.h"
#include "RvDbRule.h"
#include "RvDbTrait.h"
#include "RvTcObDataCache.h"
#include "RvTopoplanApp.h"
#include "RvTpGiTrait.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "dbxrecrd.h"
#include "girecord.h"
#include "rvtext.h"

void rvPresentationInitClasses();

namespace {

void registerFuzzClasses() {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvTopoplanInitClasses();
    return true;
  }();
  (void)registered;
}

void fuzzRule(const uint8_t* data, size_t size, AcDbDatabase* db) {
  RvDbRule rule;
  AcDbBinaryDwgFiler in(data, size, AcDb::kFileFiler, db);
  if (rule.dwgInFields(&in) != Acad::eOk) return;
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  rule.dwgOutFields(&out);
  AcDbDxfFiler dxf(db);
  const CTpDataRule copy(rule.rule);
  copy.dxfOutFields(&dxf);
  for (int i = 0; i < copy.GetCountView(); ++i) {
    double side = 0.0;
    CTpDataRuleView* view = copy.GetViewByIndex(i);
    view->getWidthLeft(side);
    view->getWidthRight(side);
    (void)view->width();
  }
}

void fuzzTrait(const uint8_t* data, size_t size, AcDbDatabase* db) {
  RvDbTrait trait;
  AcDbBinaryDwgFiler in(data, size, AcDb::kFileFiler, db);
  if (trait.dwgInFields(&in) != Acad::eOk) return;
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  trait.dwgOutFields(&out);
  AcDbDxfFiler dxf(db);
  trait.trait.dxfOutFields(&dxf);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  RvTpGiTrait symbol(trait.trait);
  symbol.showBorder = 1;
  symbol.draw(context.worldDraw());
}

void fuzzOptions(const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbXrecord record;
  AcDbBinaryDwgFiler in(data, size, AcDb::kFileFiler, db);
  if (record.dwgInFields(&in) != Acad::eOk) return;
  resbuf* list = nullptr;
  if (record.rbChain(&list) != Acad::eOk || list == nullptr) return;
  auto* options = new AcDbXrecord;
  const bool taken = options->setFromRbChain(*list) == Acad::eOk;
  acutRelRb(list);
  if (!taken) {
    delete options;
    return;
  }
  AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForWrite);
  AcDbObjectId settingsId, id;
  if (named->getAt(u"Mapcord", settingsId) != Acad::eOk) {
    auto* settings = new AcDbDictionary;
    named->setAt(u"Mapcord", settings, settingsId);
    settings->close();
  }
  named.close();
  AcDbObjectPointer<AcDbDictionary> settings(settingsId, AcDb::kForWrite);
  settings->setAt(u"Setting", options, id);
  options->close();
  settings.close();
  RvTcObDataCache cache;
  cache.LoadData(db);
}

template <class Data>
void fuzzDxf(const uint8_t* data, size_t size, AcDbDatabase* db) {
  const std::u16string text = rv::fromUtf8(std::string(reinterpret_cast<const char*>(data), size));
  AcDbDxfFiler in(text.c_str(), db);
  Data read;
  if (read.dxfInFields(&in) != Acad::eOk) return;
  AcDbDxfFiler out(db);
  read.dxfOutFields(&out);
  AcDbBinaryDwgFiler dwg(AcDb::kFileFiler, db);
  read.dwgOutFields(&dwg);
}

}  // namespace

// Each input gets a drawing of its own, the working one while it runs, so that nothing of one input stays
// for the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  registerFuzzClasses();
  AcDbDatabase drawing;
  AcDbDatabase* db = &drawing;
  acdbHostApplicationServices()->setWorkingDatabase(db);
  switch (data[0]) {
    case 0: fuzzRule(data + 1, size - 1, db); break;
    case 1: fuzzTrait(data + 1, size - 1, db); break;
    case 2: fuzzOptions(data + 1, size - 1, db); break;
    case 3: fuzzDxf<CTpDataRule>(data + 1, size - 1, db); break;
    case 4: fuzzDxf<CTpDataTrait>(data + 1, size - 1, db); break;
    default: break;
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return 0;
}
