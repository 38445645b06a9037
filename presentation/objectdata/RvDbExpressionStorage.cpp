#include "RvDbExpressionStorage.h"

#include "RvDbDataPropertySet.h"
#include "RvFilingChecks.h"
#include "RvStSemanticDataManager.h"
#include "rvutSymbolTables.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "dbfiler.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbExpressionStorage,
                    rvstClass(u"RvDbStyleObject", u"RVSDBEXPRESSIONSTORAGE",
                              u"\"RvPresentation|Product Desc: Класс для хранения выражений\"", 1))

namespace rvexpr_storage {
// Whether a list holds the name; without regard to case or exactly.
bool holdsName(const AcArray<CString>& names, const CString& name, bool ignoreCase) {
  for (const CString& held : names) {
    if (ignoreCase ? held.CompareNoCase(name) == 0 : held == name) return true;
  }
  return false;
}
}  // namespace rvexpr_storage

RvDbExpressionStorage::RvDbExpressionStorage() = default;

RvDbExpressionStorage::RvDbExpressionStorage(const RvDbExpressionStorage& other) : RvDbExpressionStorage() {
  *this = other;
}

RvDbExpressionStorage& RvDbExpressionStorage::operator=(const RvDbExpressionStorage& other) {
  if (this == &other) return *this;
  RvDbStyleObject::operator=(other);
  copyExpressionsFrom(other);
  mPropertyNames = other.mPropertyNames;
  mGetValue = other.mGetValue;
  mSemanticNames = other.mSemanticNames;
  mObjectDataSets = other.mObjectDataSets;
  mObjectDataNames = other.mObjectDataNames;
  mGetDataObject = other.mGetDataObject;
  return *this;
}

// Each expression of the source becomes a new record owned by this storage, in order.
void RvDbExpressionStorage::copyExpressionsFrom(const RvDbExpressionStorage& other) {
  mExpressions.clear();
  mExpressions.reserve(other.mExpressions.size());
  for (const auto& expression : other.mExpressions) {
    auto copy = std::make_unique<RvRsExpression>(*expression);
    copy->setOwnerDbObject(this);
    mExpressions.push_back(std::move(copy));
  }
}

RvDbExpressionStorage::~RvDbExpressionStorage() = default;

int RvDbExpressionStorage::count() const {
  assertReadEnabled();
  return static_cast<int>(mExpressions.size());
}

int RvDbExpressionStorage::indexOf(const CString& name) const {
  for (size_t i = 0; i < mExpressions.size(); ++i) {
    if (mExpressions[i]->mName.CompareNoCase(name) == 0) return static_cast<int>(i);
  }
  return -1;
}

RvRsExpression* RvDbExpressionStorage::append(const CString& name) {
  assertWriteEnabled();
  if (name.IsEmpty()) return nullptr;
  const CString wanted = name[0] == u'_' ? name : CString(u"_") + name;
  if (indexOf(wanted) >= 0) return nullptr;
  mExpressions.push_back(std::unique_ptr<RvRsExpression>(new RvRsExpression(&wanted, this)));
  return mExpressions.back().get();
}

RvRsExpression* RvDbExpressionStorage::at(int index) const {
  assertReadEnabled();
  return mExpressions.at(static_cast<size_t>(index)).get();
}

RvRsExpression* RvDbExpressionStorage::at(const CString& name) const {
  assertReadEnabled();
  const int index = indexOf(name);
  return index >= 0 ? mExpressions[static_cast<size_t>(index)].get() : nullptr;
}

bool RvDbExpressionStorage::isExist(const CString& name) const { return at(name) != nullptr; }

void RvDbExpressionStorage::removeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mExpressions.size())) return;
  mExpressions.erase(mExpressions.begin() + index);
}

void RvDbExpressionStorage::removeAt(const CString& name) {
  assertWriteEnabled();
  const int index = indexOf(name);
  if (index >= 0) mExpressions.erase(mExpressions.begin() + index);
}

void RvDbExpressionStorage::removeLast() {
  assertWriteEnabled();
  if (!mExpressions.empty()) mExpressions.pop_back();
}

void RvDbExpressionStorage::removeAll() {
  assertWriteEnabled();
  mExpressions.clear();
}

int RvDbExpressionStorage::propertyCount() const {
  assertReadEnabled();
  return mPropertyNames.length();
}

bool RvDbExpressionStorage::propertyAppend(const CString& name) {
  assertWriteEnabled();
  if (rvexpr_storage::holdsName(mPropertyNames, name, true)) return false;
  mPropertyNames.append(name);
  return true;
}

CString RvDbExpressionStorage::propertyAt(int index) const {
  assertReadEnabled();
  return mPropertyNames.at(index);
}

bool RvDbExpressionStorage::propertyIsExist(const CString& name) const {
  assertReadEnabled();
  return rvexpr_storage::holdsName(mPropertyNames, name, true);
}

bool RvDbExpressionStorage::calculateValue(const CString& name, COleVariant& value) {
  assertReadEnabled();
  RvRsExpression* expression = at(name);
  double result = 0.0;
  if (!expression || !expression->getValue(result)) return false;
  value = COleVariant(result);
  return true;
}

void RvDbExpressionStorage::initExpressionProperties(const RvStFeatureData& featureData, bool withStrings) {
  for (int i = 0; i < featureData.valueCount(); ++i) {
    const RvStValue* value = featureData.valueAt(i);
    if (!value || featureData.valueIsExpression(i)) continue;
    if (value->valueType() == RvSt::kValueString && !withStrings) continue;
    const CString name = value->name();
    if (!name.IsEmpty() && !rvexpr_storage::holdsName(mPropertyNames, name, true)) mPropertyNames.append(name);
  }
  mGetValue = featureData.featureGetValueFunc();
  if (!featureData.featureGetDataObjectInfoFunc()) return;
  appendSemanticNames();
  featureData.getUsedPropertySetArray(mObjectDataSets);
  appendObjectDataNames();
  mGetDataObject = featureData.featureGetDataObjectInfoFunc();
}

namespace rvexpr_storage {
// Appends the expression names of a set's integer and real properties, the ones that can stand in an
// expression ("OD:set:property", "SD:property"); nothing when the set cannot be opened.
void appendNumericNames(const AcDbObjectId& id, AcArray<CString>& names) {
  RvDbDataPropertySet* set = nullptr;
  if (acdbOpenObject(set, id, AcDb::kForRead) != Acad::eOk || !set) return;
  for (int i = 0; i < set->count(); ++i) {
    const RvRsDataProperty* property = set->at(i);
    const RvSt::DataPropertyType type = property->propertyType();
    if (type == RvSt::kDataPropertyInteger || type == RvSt::kDataPropertyDouble) {
      names.append(property->nameForExpression());
    }
  }
  set->close();
}
}  // namespace rvexpr_storage

void RvDbExpressionStorage::appendObjectDataNames() {
  for (const AcDbObjectId& id : mObjectDataSets) rvexpr_storage::appendNumericNames(id, mObjectDataNames);
}

void RvDbExpressionStorage::appendSemanticNames() {
  const AcDbObjectId registry = RvStSemanticDataManager::instance()->semanticDataRegistry(rvdbGetDb());
  if (!registry.isNull()) rvexpr_storage::appendNumericNames(registry, mSemanticNames);
}

bool RvDbExpressionStorage::isSemanticDataExist() const {
  assertReadEnabled();
  return !mSemanticNames.isEmpty();
}

bool RvDbExpressionStorage::semanticDataPropertyIsExist(const CString& name) const {
  assertReadEnabled();
  return rvexpr_storage::holdsName(mSemanticNames, name, false);
}

bool RvDbExpressionStorage::isObjectDataExist() const {
  assertReadEnabled();
  return !mObjectDataNames.isEmpty();
}

bool RvDbExpressionStorage::objectDataPropertyIsExist(const CString& name) const {
  assertReadEnabled();
  return rvexpr_storage::holdsName(mObjectDataNames, name, false);
}

Acad::ErrorStatus RvDbExpressionStorage::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersion);
  filer->writeInt32(static_cast<Adesk::Int32>(mExpressions.size()));
  for (const auto& expression : mExpressions) expression->dwgOutFields(filer);
  filer->writeInt32(mPropertyNames.length());
  for (const CString& name : mPropertyNames) filer->writeString(name.GetString());
  return filer->filerStatus();
}

// A damaged expression stops the reading and leaves no expressions; its status is returned.
Acad::ErrorStatus RvDbExpressionStorage::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersion) return Acad::eMakeMeProxy;
  if (version != kCurrentVersion) return filer->filerStatus();
  mExpressions.clear();
  Adesk::Int32 count = 0;
  if ((es = rvfile::readCount(filer, count)) != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto expression = std::unique_ptr<RvRsExpression>(new RvRsExpression(nullptr, this));
    if ((es = expression->dwgInFields(filer)) != Acad::eOk) {
      mExpressions.clear();
      return es;
    }
    mExpressions.push_back(std::move(expression));
  }
  mPropertyNames.removeAll();
  if ((es = rvfile::readCount(filer, count)) != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    CString name;
    if (!rvfile::readString(filer, name)) return rvfile::readFailure(filer);
    mPropertyNames.append(name);
  }
  return filer->filerStatus();
}
