#include "RvDbSemanticStorage.h"

#include "RvDbDataPropertySet.h"
#include "RvDbSemanticPropertyGroup.h"
#include "RvGeDwgIO.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbSemanticStorage, rvstClass(u"RvDbStorage", u"RVDBSEMANTICSTORAGE",
                                                   u"\"RvPresentation|Product Desc: Хранилище значений семантики\"", 1))

// ---- what the semantic properties keep ----

COleVariant RvSemanticKind::initialValue(const Definition& definition) {
  return COleVariant(definition.defaultValueVariant());
}

bool RvSemanticKind::accepts(const Definition& definition, const Value& value) {
  return definition.checkValueByRange(value);
}

Acad::ErrorStatus RvSemanticKind::writeValue(AcDbDwgFiler* filer, const Value& value) {
  return RvGeDwgIO::outFields(filer, value);
}

Acad::ErrorStatus RvSemanticKind::readValue(AcDbDwgFiler* filer, Value& value) {
  return RvGeDwgIO::inFields(filer, value);
}

// ---- record ----

RvRsSemanticStorageValue::RvRsSemanticStorageValue(AcDbObject* owner) : RvRsNumberedStorageValue(owner) {}
RvRsSemanticStorageValue::RvRsSemanticStorageValue(const RvRsSemanticStorageValue& other) = default;
RvRsSemanticStorageValue& RvRsSemanticStorageValue::operator=(const RvRsSemanticStorageValue& other) = default;
RvRsSemanticStorageValue::~RvRsSemanticStorageValue() = default;

// ---- storage ----

RvDbSemanticStorage::RvDbSemanticStorage() = default;
RvDbSemanticStorage::RvDbSemanticStorage(const RvDbSemanticStorage& other) = default;
RvDbSemanticStorage& RvDbSemanticStorage::operator=(const RvDbSemanticStorage& other) = default;
RvDbSemanticStorage::~RvDbSemanticStorage() = default;
