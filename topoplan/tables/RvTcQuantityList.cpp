#include "RvTcQuantityList.h"

#include <set>

#include "RvDbEntityDecorator.h"
#include "RvDbQuantityDataRegistry.h"
#include "RvDbQuantityStorage.h"
#include "RvDbTableDataQuantityDetailed.h"
#include "RvDbTableDataQuantitySummary.h"
#include "RvDbTableStyle.h"
#include "RvStQuantityDataManager.h"
#include "RvTcListSupport.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbobjptr.h"

namespace {

// The status of a read that failed: the filer's, or the read error when the filer reports none.
Acad::ErrorStatus quantityListReadFailure(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = filer->filerStatus();
  return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
}

}  // namespace

RvTcQuantityList::RvTcQuantityList(const ACHAR* name) : RvTcEntityList(name, RvSt::kLocalizationAny) {}

RvTcQuantityList& RvTcQuantityList::operator=(const RvTcQuantityList& other) {
  if (this == &other) return *this;
  RvTcEntityList::operator=(other);
  mMaterialTypes = other.mMaterialTypes;
  mAllowCount = other.mAllowCount;
  mAllowLength = other.mAllowLength;
  mAllowArea = other.mAllowArea;
  mLineByLength = other.mLineByLength;
  return *this;
}

void RvTcQuantityList::setMaterialTypes(const AcArray<int>& numbers) {
  assertWriteEnabled();
  mMaterialTypes = numbers;
}

AcArray<int> RvTcQuantityList::materialTypes() const {
  assertReadEnabled();
  return mMaterialTypes;
}

void RvTcQuantityList::setAllowedAttachTypes(int count, int length, int area) {
  assertWriteEnabled();
  mAllowCount = count != 0;
  mAllowLength = length != 0;
  mAllowArea = area != 0;
}

void RvTcQuantityList::allowedAttachTypes(int& count, int& length, int& area) const {
  assertReadEnabled();
  count = mAllowCount ? 1 : 0;
  length = mAllowLength ? 1 : 0;
  area = mAllowArea ? 1 : 0;
}

void RvTcQuantityList::setCalcLineByLength(int byLength) {
  assertWriteEnabled();
  mLineByLength = byLength != 0;
}

int RvTcQuantityList::calcLineByLength() const {
  assertReadEnabled();
  return mLineByLength ? 1 : 0;
}

bool RvTcQuantityList::isAllowed(RvSt::QuantityAttachType type) const {
  switch (type) {
    case RvSt::kAttachPerObject: return mAllowCount;
    case RvSt::kAttachPerLength: return mAllowLength;
    case RvSt::kAttachPerArea: return mAllowArea;
    default: return true;
  }
}

bool RvTcQuantityList::visitAccepted(void (*take)(void* context, const Accepted& pair), void* context) const {
  // The registry of the list's own drawing; a list in no drawing reads the working one.
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return false;
  RvStQuantityDataManager* manager = rvstQuantityDataManager();
  AcDbObjectPointer<RvDbQuantityDataRegistry> registry(manager->quantityDataRegistry(db), AcDb::kForRead);
  if (registry.openStatus() != Acad::eOk) return false;
  const std::set<int> listed(mMaterialTypes.begin(), mMaterialTypes.end());
  const AcDbObjectIdArray objects = featureEntityIdArray();
  for (int d = 0; d < registry->count(); ++d) {
    const RvRsQuantityDefinition* definition = registry->at(d);
    if (definition == nullptr || listed.count(definition->number()) == 0) continue;
    for (const AcDbObjectId& id : objects) {
      if (!manager->objectIsPropertyExist(id, definition->number())) continue;
      RvRsQuantityValue value;
      if (!manager->getValue(id, definition->number(), value, db)) continue;
      if (!isAllowed(value.attachType())) continue;
      const double quantity = value.calculateValue(id, definition->number(), mLineByLength ? 1 : 0);
      take(context, Accepted{definition, id, &value, quantity});
    }
  }
  return true;
}

Acad::ErrorStatus RvTcQuantityList::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = writeListHead(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt32(mMaterialTypes.length());
  for (int number : mMaterialTypes) filer->writeInt32(number);
  filer->writeBool(mAllowCount);
  filer->writeBool(mAllowLength);
  filer->writeBool(mAllowArea);
  filer->writeBool(mLineByLength);
  const Acad::ErrorStatus own = writeOwnFields(filer);
  if (own != Acad::eOk) return own;
  return filer->filerStatus();
}

// The numbers read replace those held (each number once), and nothing is taken from a record that does
// not read to its end.
Acad::ErrorStatus RvTcQuantityList::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = readListHead(filer, version);
  if (es != Acad::eOk) return es;
  if (version != 1) return filer->filerStatus();
  Adesk::Int32 count = 0;
  if (filer->readInt32(&count) != Acad::eOk) return quantityListReadFailure(filer);
  if (count < 0) return Acad::eDwgObjectImproperlyRead;
  AcArray<int> numbers;
  std::set<int> seen;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    Adesk::Int32 number = 0;
    if (filer->readInt32(&number) != Acad::eOk) return quantityListReadFailure(filer);
    if (seen.insert(number).second) numbers.append(number);
  }
  bool flags[4] = {true, true, true, true};
  for (bool& flag : flags) {
    if (filer->readBool(&flag) != Acad::eOk) return quantityListReadFailure(filer);
  }
  const Acad::ErrorStatus own = readOwnFields(filer);
  if (own != Acad::eOk) return own;
  mMaterialTypes = numbers;
  mAllowCount = flags[0];
  mAllowLength = flags[1];
  mAllowArea = flags[2];
  mLineByLength = flags[3];
  return filer->filerStatus();
}

template <class List>
int RvTcQuantityRows<List>::itemCount() const {
  std::vector<typename List::TableItem> rows;
  list().buildRows(rows);
  return static_cast<int>(rows.size());
}

template <class List>
void RvTcQuantityRows<List>::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) List::connectToTableStyleData(style->featureData(), false, &list());
}

template <class List>
bool RvTcQuantityRows<List>::startCreateTable(RvDbTableStyle* style) const {
  rvtclist::useTableReference(style);
  return list().buildRows(list().feature_table_data);
}

template <class List>
void RvTcQuantityRows<List>::finishCreateTable(RvDbTableStyle*) const {
  list().feature_table_data.clear();
}

template <class List>
int RvTcQuantityRows<List>::layout_FeatureGetValue(const List* list, const CString& name, COleVariant& value,
                                                   const RvStValue* format) {
  if (list == nullptr) return 0;
  return list->currentRowValue(list->feature_table_data, name, value, format, &List::layout_FeatureGetValueByItem);
}

template class RvTcQuantityRows<RvDbTableDataQuantityDetailed>;
template class RvTcQuantityRows<RvDbTableDataQuantitySummary>;
