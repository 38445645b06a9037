#include "RvCvListSupport.h"

#include "RvBsSettingsDictionary.h"
#include "RvCvStyleManager.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbxrecrd.h"
#include "rvstValueFactory.h"
#include "rvutNumbers.h"

namespace rvcvlist {

namespace {
constexpr const ACHAR* kRowsSectionFormat = u"\\%s\\Genplan\\Blagoystroistvo\\%s";
constexpr const ACHAR* kProductSection = u"VESTREL";
}  // namespace

void fillDefaultStyle(RvDbTableStyle& style, double headerRowHeight, std::initializer_list<Column> columns) {
  style.makeDefault();
  style.setCanBeSorted(true);
  style.setCanBeShifted(false);
  style.setHeaderRowHeight(headerRowHeight);
  for (const Column& spec : columns) {
    auto* column = new RvRsTableStyleColumn();
    column->setHeaderText(spec.header);
    column->setContentValue(rvstDefaultValueFormatString(spec.kind, spec.valueName, nullptr));
    column->setWidth(spec.width);
    if (spec.justification >= 0) column->setTextJustificationMode(spec.justification);
    if (spec.emptyValueMode >= 0) column->setEmptyValueMode(spec.emptyValueMode);
    style.append(column);
  }
}

void beginValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue) {
  data.clearData();
  data.setFeatureGetValueFunc(getValue);
}

void appendValue(RvStFeatureData& data, int kind, const ACHAR* name) {
  data.valueAppend(rvstDefaultValue(kind, name, nullptr), 1, 0, 0);
}

void attachStorage(RvStFeatureData& data, RvCv::StyleType storageKind) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  const AcDbObjectId storage = RvCvStyleManager::instance().styleExpressionStorage(storageKind, db);
  if (!storage.isNull()) data.expressionStorageAttach(storage);
}

bool selectRowsSection(RvBsSettingsDictionary& store, const ACHAR* key) {
  CString path;
  path.Format(kRowsSectionFormat, kProductSection, key);
  return store.setSection(path, false) == Acad::eOk && !store.keyId().isNull();
}

int readRowCount(const RvBsSettingsDictionary& store, const ACHAR* name) {
  int count = 0;
  if (!store.read(name, count) || count <= 0) return 0;
  // Each pair of the record is one key of one row at most.
  AcDbObjectPointer<AcDbXrecord> record(store.keyId(), AcDb::kForRead);
  if (record.openStatus() != Acad::eOk) return 0;
  resbuf* chain = nullptr;
  if (record->rbChain(&chain) != Acad::eOk) return 0;
  int pairs = 0;
  for (const resbuf* rb = chain; rb != nullptr && rb->rbnext != nullptr; rb = rb->rbnext->rbnext) ++pairs;
  acutRelRb(chain);
  return std::min(count, pairs);
}

CString readRowText(const RvBsSettingsDictionary& store, const ACHAR* prefix, int index) {
  CString key;
  key.Format(u"%s%d", prefix, index);
  CString text;
  store.read(key, text);
  return text;
}

void readRowInteger(const RvBsSettingsDictionary& store, const ACHAR* prefix, int index, int& value) {
  rvutStrToInt(readRowText(store, prefix, index), value);
}

}  // namespace rvcvlist
