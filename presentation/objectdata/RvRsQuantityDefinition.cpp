/*
 * Holds the record of one quantity that drawing objects can be counted by: its identity, texts and
 * units, plus a consumption and an expression for each way of attaching it. The accessors of the
 * stored fields assert read or write access before they touch anything. Through its owner the
 * definition reaches the registry, which setName asks about taken names and referenceCount uses to
 * find the storage. Filing writes the fields in one fixed order and reads them into a temporary
 * copy, so that a record is taken over whole or not at all. Two further methods turn an amount
 * into text with the unit and back, both with the same value format.
 */
#include "RvRsQuantityDefinition.h"

#include "RvDbQuantityDataRegistry.h"
#include "RvDbQuantityStorage.h"
#include "RvFilingChecks.h"
#include "RvGeDwgIO.h"
#include "RvStValueDouble.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "rvutColors.h"

namespace rvquantity_definition {
constexpr const char16_t* kDefaultUnit = u"шт";

// The numeric value of the attach type is the position in both mConsumption and mExpressions, so
// the order of the enumerators also fixes the order in which dwgOutFields files those entries.
size_t attachIndex(RvSt::QuantityAttachType type) { return static_cast<size_t>(type); }
}  // namespace rvquantity_definition

// A new definition gets its own GUID at once. The name is taken as given, because the tests for an
// empty or existing name are made in setName alone.
RvRsQuantityDefinition::RvRsQuantityDefinition(const CString& name, AcDbObject* owner)
    : RvRsObject(owner), mGuid(rvutCreateGUID()), mName(name), mUnitString(rvquantity_definition::kDefaultUnit) {}

RvRsQuantityDefinition::RvRsQuantityDefinition(const RvRsQuantityDefinition& other) : RvRsObject(other) {
  copyFrom(other);
}

RvRsQuantityDefinition& RvRsQuantityDefinition::operator=(const RvRsQuantityDefinition& other) {
  if (this != &other) {
    RvRsObject::operator=(other);
    copyFrom(other);
  }
  return *this;
}

RvRsQuantityDefinition::~RvRsQuantityDefinition() = default;

// The caller owns the returned object. It carries the same GUID and number as its source;
// createGUID gives it a GUID of its own.
RvRsQuantityDefinition* RvRsQuantityDefinition::clone() const { return new RvRsQuantityDefinition(*this); }

// Every field of the definition, the GUID and the number included; the owner stays.
void RvRsQuantityDefinition::copyFrom(const RvRsQuantityDefinition& other) {
  mGuid = other.mGuid;
  mNumber = other.mNumber;
  mCategory = other.mCategory;
  mName = other.mName;
  mDescription = other.mDescription;
  mUnit = other.mUnit;
  mUnitString = other.mUnitString;
  mDefaultAttach = other.mDefaultAttach;
  mConsumption = other.mConsumption;
  mExpressions = other.mExpressions;
  mValueFormat = other.mValueFormat;
  mHint = other.mHint;
}

GUID RvRsQuantityDefinition::quantityGUID() const {
  assertReadEnabled();
  return mGuid;
}

void RvRsQuantityDefinition::createGUID() {
  assertWriteEnabled();
  mGuid = rvutCreateGUID();
}

CString RvRsQuantityDefinition::quantityGUIDString() const {
  assertReadEnabled();
  return rvutGUIDToString(mGuid);
}

int RvRsQuantityDefinition::number() const {
  assertReadEnabled();
  return mNumber;
}

int RvRsQuantityDefinition::categoryNumber() const {
  assertReadEnabled();
  return mCategory;
}

void RvRsQuantityDefinition::setCategoryNumber(int number) {
  assertWriteEnabled();
  mCategory = number;
}

CString RvRsQuantityDefinition::name() const {
  assertReadEnabled();
  return mName;
}

// Returns true when the definition ends up with the wanted name, which includes the case where it
// already had it. An empty name or one the registry already knows is refused, and the old name
// stays.
bool RvRsQuantityDefinition::setName(const CString& name) {
  assertWriteEnabled();
  if (name.IsEmpty()) return false;
  if (name == mName) return true;
  const RvDbQuantityDataRegistry* registry = quantityRegistry();
  // A change from "Pipe" to "PIPE" is equal without regard to case, so the registry is not asked
  // and the definition is not refused because of its own entry. Without a registry as owner there
  // is nothing to compare with, and the name is accepted.
  if (name.CompareNoCase(mName) != 0 && registry && registry->isExistByName(name)) return false;
  mName = name;
  return true;
}

CString RvRsQuantityDefinition::description() const {
  assertReadEnabled();
  return mDescription;
}

void RvRsQuantityDefinition::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}

RvSt::QuantityUnitType RvRsQuantityDefinition::quantityUnit() const {
  assertReadEnabled();
  return mUnit;
}

void RvRsQuantityDefinition::setQuantityUnit(RvSt::QuantityUnitType unit) {
  assertWriteEnabled();
  mUnit = unit;
}

CString RvRsQuantityDefinition::quantityUnitStringValue(RvSt::QuantityUnitType unit) {
  if (unit == RvSt::kQuantityUnitInteger) return u"Целое";
  if (unit == RvSt::kQuantityUnitReal) return u"Вещественное";
  return u"Не определено";
}

CString RvRsQuantityDefinition::unitString() const {
  assertReadEnabled();
  return mUnitString;
}

void RvRsQuantityDefinition::setUnitString(const CString& unit) {
  assertWriteEnabled();
  mUnitString = unit;
}

RvSt::QuantityAttachType RvRsQuantityDefinition::defaultQuantityAttachType() const {
  assertReadEnabled();
  return mDefaultAttach;
}

void RvRsQuantityDefinition::setDefaultQuantityAttachType(RvSt::QuantityAttachType type) {
  assertWriteEnabled();
  mDefaultAttach = type;
}

double RvRsQuantityDefinition::consumption(RvSt::QuantityAttachType type) const {
  assertReadEnabled();
  return mConsumption.at(rvquantity_definition::attachIndex(type));
}

void RvRsQuantityDefinition::setConsumption(RvSt::QuantityAttachType type, double value) {
  assertWriteEnabled();
  mConsumption.at(rvquantity_definition::attachIndex(type)) = value;
}

CString RvRsQuantityDefinition::expression(RvSt::QuantityAttachType type) const {
  assertReadEnabled();
  return mExpressions.at(rvquantity_definition::attachIndex(type));
}

void RvRsQuantityDefinition::setExpression(RvSt::QuantityAttachType type, const CString& text) {
  assertWriteEnabled();
  mExpressions.at(rvquantity_definition::attachIndex(type)) = text;
}

CString RvRsQuantityDefinition::valueFormat() const {
  assertReadEnabled();
  return mValueFormat;
}

void RvRsQuantityDefinition::setValueFormat(const CString& format) {
  assertWriteEnabled();
  mValueFormat = format;
}

int RvRsQuantityDefinition::hintShow() const {
  assertReadEnabled();
  return mHint ? 1 : 0;
}

// The flag is kept as a bool, so setHintShow(5) reads back as 1 from hintShow.
void RvRsQuantityDefinition::setHintShow(int show) {
  assertWriteEnabled();
  mHint = show != 0;
}

// Null when the owner is missing or is not a registry; setName and referenceCount both test for
// that before they use the result.
RvDbQuantityDataRegistry* RvRsQuantityDefinition::quantityRegistry() const {
  return RvDbQuantityDataRegistry::cast(ownerDbObject());
}

// The new value starts with the default attach type and with the consumption and expression kept
// here for that type. It stays independent of the registry, since its constructor gives it no
// owner.
std::unique_ptr<RvRsQuantityValue> RvRsQuantityDefinition::defaultQuantityValue() const {
  return std::make_unique<RvRsQuantityValue>(this);
}

// Zero means that nothing refers to the quantity, but also that the registry or its storage could
// not be reached, so a caller cannot tell these cases apart.
int RvRsQuantityDefinition::referenceCount() const {
  const RvDbQuantityDataRegistry* registry = quantityRegistry();
  if (!registry) return 0;
  AcDbObjectPointer<RvDbQuantityStorage> storage(registry->storageId(), AcDb::kForRead);
  if (storage.openStatus() != Acad::eOk) return 0;
  return storage->referenceCount(number());
}

CString RvRsQuantityDefinition::valueToDisplayString(double amount) const {
  assertReadEnabled();
  RvStValueDouble value(mValueFormat);
  value.setName(u"");
  CString text;
  // An amount formatted as "12.50" with the unit "шт" gives "12.50 шт". With an empty unit the
  // text ends in the separating space, which displayStringToValue trims off again.
  text.Format(u"%s %s", value.valueString(amount), mUnitString);
  return text;
}

int RvRsQuantityDefinition::displayStringToValue(const CString& text, double& amount) const {
  assertReadEnabled();
  CString typed = text;
  // The unit is optional in typed text: "12.5 шт" becomes "12.5 " here and "12.5" after the trim,
  // while a plain "12.5" passes unchanged. An empty unit leaves nothing to remove.
  if (!mUnitString.IsEmpty()) typed.Replace(mUnitString.GetString(), u"");
  typed.Trim(u' ');
  RvStValueDouble value(mValueFormat);
  value.setName(u"");
  return value.promptToValue(typed, amount);
}

Acad::ErrorStatus RvRsQuantityDefinition::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  // The sequence of writes is the record's layout, and dwgInFields has to read the same fields in
  // the same order. A new or moved field therefore needs a new version number and a branch for it
  // on the reading side.
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(static_cast<Adesk::UInt8>(mDefaultAttach));
  RvGeDwgIO::outFields(filer, mGuid);
  filer->writeInt32(mNumber);
  filer->writeInt32(mCategory);
  filer->writeString(mName.GetString());
  filer->writeString(mDescription.GetString());
  filer->writeUInt8(static_cast<Adesk::UInt8>(mUnit));
  filer->writeString(mUnitString.GetString());
  for (double value : mConsumption) filer->writeDouble(value);
  for (const CString& text : mExpressions) filer->writeString(text.GetString());
  filer->writeString(mValueFormat.GetString());
  filer->writeBool(mHint);
  return filer->filerStatus();
}

// Version 1 has no default attach type. A damaged record (a failed read, an attach type outside 0 to
// 2) leaves the definition as it was.
Acad::ErrorStatus RvRsQuantityDefinition::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  // The version is tested before any other field is read, because the layout of a newer record is
  // not known here. The returned status lets the host keep the object as a proxy.
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version != 1 && version != 2) return filer->filerStatus();
  // Fields are read into this copy, so each early return below simply drops it and the definition
  // itself is untouched.
  RvRsQuantityDefinition read(*this);
  Adesk::UInt8 attach = 0, unit = 0;
  bool hint = false;
  // The short circuit keeps version 1 from reading a byte that its records do not have. Then
  // attach stays 0, and the definition gets the attach type with the value 0.
  if (version == 2 && filer->readUInt8(&attach) != Acad::eOk) return rvfile::readFailure(filer);
  // The attach type later serves as an index into the consumption and expression arrays, so it is
  // tested before the cast: 2 passes, 3 ends the reading.
  if (attach >= kAttachTypeCount) return Acad::eDwgObjectImproperlyRead;
  Acad::ErrorStatus es = RvGeDwgIO::inFields(filer, read.mGuid);
  if (es != Acad::eOk) return es;
  // The chain of || reads strictly from left to right and stops at the first failure, so the order
  // of the operands is the order of the fields in the record.
  if (filer->readInt32(&read.mNumber) != Acad::eOk || filer->readInt32(&read.mCategory) != Acad::eOk ||
      !rvfile::readString(filer, read.mName) || !rvfile::readString(filer, read.mDescription) ||
      filer->readUInt8(&unit) != Acad::eOk || !rvfile::readString(filer, read.mUnitString)) {
    return rvfile::readFailure(filer);
  }
  // The number of entries is not filed. The loop counts on the array having as many entries as it
  // had when the record was written, and a change of that number shifts all fields behind it.
  for (double& value : read.mConsumption) {
    if (filer->readDouble(&value) != Acad::eOk) return rvfile::readFailure(filer);
  }
  for (CString& text : read.mExpressions) {
    if (!rvfile::readString(filer, text)) return rvfile::readFailure(filer);
  }
  if (!rvfile::readString(filer, read.mValueFormat) || filer->readBool(&hint) != Acad::eOk) {
    return rvfile::readFailure(filer);
  }
  read.mDefaultAttach = static_cast<RvSt::QuantityAttachType>(attach);
  read.mUnit = static_cast<RvSt::QuantityUnitType>(unit);
  read.mHint = hint;
  // The one place where the definition changes, reached after the last field was read
  // successfully.
  copyFrom(read);
  return filer->filerStatus();
}
