#include "RvDbSemanticStorage.h"

#include "RvDbDataPropertySet.h"
#include "RvDbSemanticPropertyGroup.h"
#include "RvGeDwgIO.h"
#include "rxboiler.h"

ACRX_DXF_DEFINE_MEMBERS(RvDbSemanticStorage, RvDbStorage, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 1,
                        RVDBSEMANTICSTORAGE, "RvPresentation|Product Desc: Хранилище значений семантики")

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
