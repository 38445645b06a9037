#include "RvDbQuantityStorage.h"

#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbQuantityStorage,
                    rvstClass(u"RvDbStorage", u"RVDBQUANTITYSTORAGE",
                              u"\"RvPresentation|Product Desc: Хранилище значений объмов работ\"", 1))

// ---- what the quantities keep ----

RvRsQuantityValue RvQuantityKind::initialValue(const Definition& definition) { return RvRsQuantityValue(&definition); }

Acad::ErrorStatus RvQuantityKind::writeValue(AcDbDwgFiler* filer, const Value& value) {
  return value.dwgOutFields(filer);
}

Acad::ErrorStatus RvQuantityKind::readValue(AcDbDwgFiler* filer, Value& value) { return value.dwgInFields(filer); }

// ---- value list ----

RvRsQuantityStorageValue::RvRsQuantityStorageValue(AcDbObject* owner) : RvRsNumberedStorageValue(owner) {}
RvRsQuantityStorageValue::RvRsQuantityStorageValue(const RvRsQuantityStorageValue& other) = default;
RvRsQuantityStorageValue& RvRsQuantityStorageValue::operator=(const RvRsQuantityStorageValue& other) = default;
RvRsQuantityStorageValue::~RvRsQuantityStorageValue() = default;

// ---- storage ----

RvDbQuantityStorage::RvDbQuantityStorage() = default;
RvDbQuantityStorage::RvDbQuantityStorage(const RvDbQuantityStorage& other) = default;
RvDbQuantityStorage& RvDbQuantityStorage::operator=(const RvDbQuantityStorage& other) = default;
RvDbQuantityStorage::~RvDbQuantityStorage() = default;
