/*
 * Holds what all kinds of data property definition have in common, and gives it checked access, a
 * text form and filing. The kinds call the text, copy and filing methods here first and then
 * handle their own fields, so the field order used here is the leading part of every kind's
 * record. The owning property set, when there is one, supplies the check for duplicate names, the
 * prefix for expressions and the storage that counts references.
 */
#include "RvRsDataProperty.h"

#include "RvDataPropertyText.h"
#include "RvDbDataPropertySet.h"
#include "RvGeDwgIO.h"
#include "RvObjectDataHooks.h"
#include "RvRsDataPropertyKinds.h"
#include "RvStValue.h"
#include "RvFilingChecks.h"
#include "dbfiler.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"

namespace {
// The version whose records carry the IFC export flag.
constexpr Adesk::UInt32 kOdIfcFlagVersion = 2;
// Prefixes that nameForExpression puts before names, by the sort of set that owns the definition.
constexpr const char16_t* kOdSemanticPrefix = u"SD:";
constexpr const char16_t* kOdObjectDataPrefix = u"OD:";
}  // namespace

// A new definition gets a GUID of its own at once, whereas a copy takes over the GUID of its
// source until createGUID is called.
RvRsDataProperty::RvRsDataProperty(const CString& name, AcDbObject* owner)
    : RvRsObject(owner), mName(name), mGuid(rvutCreateGUID()) {}

RvRsDataProperty::RvRsDataProperty(const RvRsDataProperty& other) : RvRsObject(other) { assignBase(other); }

RvRsDataProperty::~RvRsDataProperty() = default;

RvRsDataProperty& RvRsDataProperty::operator=(const RvRsDataProperty& other) {
  if (this == &other) return *this;
  RvRsObject::operator=(other);
  assignBase(other);
  return *this;
}

// The one list of common fields for the copy constructor, assignment and copyFrom. A new field
// must be added here too, or copies lose it and the rollback in odReadKindRecord does not restore
// it.
void RvRsDataProperty::assignBase(const RvRsDataProperty& other) {
  mNumber = other.mNumber;
  mName = other.mName;
  mDescription = other.mDescription;
  mGuid = other.mGuid;
  mVisibility = other.mVisibility;
  mExportToIfc = other.mExportToIfc;
  mDomenType = other.mDomenType;
  mValueFormat = other.mValueFormat;
  mSemanticNumber = other.mSemanticNumber;
}

// Unlike assignment, this leaves the RvRsObject part alone and takes only the definition's fields.
void RvRsDataProperty::copyFrom(const RvRsDataProperty& other) {
  assertWriteEnabled(true, true);
  if (this != &other) assignBase(other);
}

int RvRsDataProperty::number() const {
  assertReadEnabled();
  return mNumber;
}
CString RvRsDataProperty::name() const {
  assertReadEnabled();
  return mName;
}

bool RvRsDataProperty::setName(const CString& name) {
  assertWriteEnabled(true, true);
  if (name.IsEmpty()) return false;
  if (name == mName) return true;
  // A change of letter case alone, such as Area to AREA, skips the lookup in the set. Any other
  // name is refused when the set already has it; without a set there is no such check.
  if (name.CompareNoCase(mName) != 0) {
    if (const RvDbDataPropertySet* set = propertySet(); set && set->atName(name)) return false;
  }
  mName = name;
  return true;
}

// A property Height gives SD:Height in the semantic registry and OD:Door:Height in a set named
// Door; without a set the plain name is returned.
CString RvRsDataProperty::nameForExpression() const {
  assertReadEnabled();
  const RvDbDataPropertySet* set = propertySet();
  if (!set) return mName;
  if (set->isSemanticRegistry()) return CString(kOdSemanticPrefix) + mName;
  return CString(kOdObjectDataPrefix) + set->name() + u":" + mName;
}

CString RvRsDataProperty::description() const {
  assertReadEnabled();
  return mDescription;
}
void RvRsDataProperty::setDescription(const CString& description) {
  assertWriteEnabled(true, true);
  mDescription = description;
}
GUID RvRsDataProperty::propertyGUID() const {
  assertReadEnabled();
  return mGuid;
}
void RvRsDataProperty::createGUID() {
  assertWriteEnabled(true, true);
  mGuid = rvutCreateGUID();
}
CString RvRsDataProperty::propertyGUIDString() const {
  assertReadEnabled();
  return rvutGUIDToString(mGuid);
}
bool RvRsDataProperty::visibility() const {
  assertReadEnabled();
  return mVisibility;
}
void RvRsDataProperty::setVisibility(const bool& visibility) {
  assertWriteEnabled(true, true);
  mVisibility = visibility;
}
bool RvRsDataProperty::exportToIfc() const {
  assertReadEnabled();
  return mExportToIfc;
}
void RvRsDataProperty::setExportToIfc(const bool& exportToIfc) {
  assertWriteEnabled(true, true);
  mExportToIfc = exportToIfc;
}
RvSt::DataPropertyDomenType RvRsDataProperty::domenType() const {
  assertReadEnabled();
  return mDomenType;
}
void RvRsDataProperty::setDomenType(RvSt::DataPropertyDomenType type) {
  assertWriteEnabled(true, true);
  mDomenType = type;
}
CString RvRsDataProperty::valueFormat() const {
  assertReadEnabled();
  return mValueFormat;
}
void RvRsDataProperty::setValueFormat(const CString& format) {
  assertWriteEnabled(true, true);
  mValueFormat = format;
}
int RvRsDataProperty::semanticNumber() const {
  assertReadEnabled();
  return mSemanticNumber;
}
void RvRsDataProperty::setSemanticNumber(int number) {
  assertWriteEnabled(true, true);
  mSemanticNumber = number;
}

// Looked up from the owner on each call; null when the owner is not a property set.
RvDbDataPropertySet* RvRsDataProperty::propertySet() const { return RvDbDataPropertySet::cast(ownerDbObject()); }

// Counts only for properties of the semantic registry. The answer is also 0 when the storage
// cannot be opened for read, so 0 does not prove that no object holds a value.
int RvRsDataProperty::referenceCount() const {
  assertReadEnabled();
  const RvDbDataPropertySet* set = propertySet();
  if (!set || !set->isSemanticRegistry()) return 0;
  return rvodSemanticReferenceCount(set->storageId(), mNumber);
}

// The as... casts rest on propertyType() alone, with no runtime type check, so a class must report
// the kind it really is.
const RvRsDataPropertyBoolean* RvRsDataProperty::asBoolean() const {
  return propertyType() == RvSt::kDataPropertyBoolean ? static_cast<const RvRsDataPropertyBoolean*>(this) : nullptr;
}
const RvRsDataPropertyInteger* RvRsDataProperty::asInteger() const {
  return propertyType() == RvSt::kDataPropertyInteger ? static_cast<const RvRsDataPropertyInteger*>(this) : nullptr;
}
const RvRsDataPropertyString* RvRsDataProperty::asString() const {
  return propertyType() == RvSt::kDataPropertyString ? static_cast<const RvRsDataPropertyString*>(this) : nullptr;
}
const RvRsDataPropertyDouble* RvRsDataProperty::asDouble() const {
  return propertyType() == RvSt::kDataPropertyDouble ? static_cast<const RvRsDataPropertyDouble*>(this) : nullptr;
}
const RvRsDataPropertyHyperlink* RvRsDataProperty::asHyperlink() const {
  return propertyType() == RvSt::kDataPropertyHyperlink ? static_cast<const RvRsDataPropertyHyperlink*>(this) : nullptr;
}
// The non-const versions go through std::as_const to reach the const overload; without it the call
// would pick itself and recurse without end. Casting const away is sound because this object is
// not const.
RvRsDataPropertyBoolean* RvRsDataProperty::asBoolean() {
  return const_cast<RvRsDataPropertyBoolean*>(std::as_const(*this).asBoolean());
}
RvRsDataPropertyInteger* RvRsDataProperty::asInteger() {
  return const_cast<RvRsDataPropertyInteger*>(std::as_const(*this).asInteger());
}
RvRsDataPropertyString* RvRsDataProperty::asString() {
  return const_cast<RvRsDataPropertyString*>(std::as_const(*this).asString());
}
RvRsDataPropertyDouble* RvRsDataProperty::asDouble() {
  return const_cast<RvRsDataPropertyDouble*>(std::as_const(*this).asDouble());
}
RvRsDataPropertyHyperlink* RvRsDataProperty::asHyperlink() {
  return const_cast<RvRsDataPropertyHyperlink*>(std::as_const(*this).asHyperlink());
}

// Whatever the pointer held before is overwritten, not freed.
void RvRsDataProperty::getRvStValue(RvStValue*& value) const {
  assertReadEnabled();
  // Kept in a local so that the character buffer handed to the factory outlives the call.
  const CString expressionName = nameForExpression();
  value = rvstDefaultValue(valueType(), expressionName.GetString(), mValueFormat.GetString());
}

// Name and type come first because rvstDataPropertyFromString needs them to create the object;
// stringToProperty starts after them, at the number. GUID, visibility, domain type and export flag
// are not part of the text. Free text is escaped to stay within its field.
CString RvRsDataProperty::propertyToString() const {
  assertReadEnabled();
  CString line = rvodtext::firstField(mName);
  rvodtext::appendField(line, rvodtext::integerText(propertyType()));
  rvodtext::appendField(line, rvodtext::integerText(mNumber));
  rvodtext::appendField(line, rvodtext::escape(mDescription));
  rvodtext::appendField(line, rvodtext::escape(mValueFormat));
  rvodtext::appendField(line, rvodtext::integerText(mSemanticNumber));
  return line;
}

// Only the number is required: if it is missing or unreadable the answer is 0 and nothing changes.
// Each later field that is missing keeps its present value.
int RvRsDataProperty::stringToProperty(const CString& text, int& position) {
  assertWriteEnabled(true, true);
  // Reading moves a local position, so the caller's moves only on success.
  int at = position;
  CString piece;
  Adesk::Int32 number = 0;
  if (!rvodtext::nextPiece(text, at, piece) || !rvodtext::readInteger(piece, number)) return 0;
  mNumber = number;
  if (rvodtext::nextPiece(text, at, piece)) mDescription = piece;
  if (rvodtext::nextPiece(text, at, piece)) mValueFormat = piece;
  if (rvodtext::nextPiece(text, at, piece)) rvodtext::readInteger(piece, mSemanticNumber);
  position = at;
  return 1;
}

// The order must match dwgInFields. The export flag stands last because records of version 1 end
// before it.
Acad::ErrorStatus RvRsDataProperty::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = Acad::eOk;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  if ((es = filer->writeInt32(mNumber)) != Acad::eOk) return es;
  if ((es = filer->writeString(mName.GetString())) != Acad::eOk) return es;
  if ((es = filer->writeString(mDescription.GetString())) != Acad::eOk) return es;
  if ((es = RvGeDwgIO::outFields(filer, mGuid)) != Acad::eOk) return es;
  if ((es = filer->writeBool(mVisibility)) != Acad::eOk) return es;
  if ((es = filer->writeUInt8(static_cast<Adesk::UInt8>(mDomenType))) != Acad::eOk) return es;
  if ((es = filer->writeString(mValueFormat.GetString())) != Acad::eOk) return es;
  if ((es = filer->writeInt32(mSemanticNumber)) != Acad::eOk) return es;
  if ((es = filer->writeBool(mExportToIfc)) != Acad::eOk) return es;
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsDataProperty::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  // A newer layout cannot be read here, so AutoCAD is asked to keep the object as a proxy.
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  // Version 0 reads no fields and leaves the definition as it is.
  if (version == 0) return filer->filerStatus();
  // Everything is read into a copy first, so that a damaged record leaves the definition as it was.
  Adesk::Int32 number = 0;
  Adesk::Int32 semanticNumber = 0;
  CString name, description, format;
  GUID guid{};
  bool visibility = true;
  // Starts from the present value, so a record without the flag leaves it unchanged.
  bool exportToIfc = mExportToIfc;
  Adesk::UInt8 domenType = 0;
  if (filer->readInt32(&number) != Acad::eOk || !rvfile::readString(filer, name) ||
      !rvfile::readString(filer, description) || RvGeDwgIO::inFields(filer, guid) != Acad::eOk ||
      filer->readBool(&visibility) != Acad::eOk || filer->readUInt8(&domenType) != Acad::eOk ||
      !rvfile::readString(filer, format) || filer->readInt32(&semanticNumber) != Acad::eOk)
    return rvfile::readFailure(filer);
  // The version is tested first: in an older record the next data is the kind's own version
  // number, and reading a flag there would shift everything after it.
  if (version >= kOdIfcFlagVersion && filer->readBool(&exportToIfc) != Acad::eOk) return rvfile::readFailure(filer);
  // Nothing can fail between here and the last assignment, so the fields change all together.
  mNumber = number;
  mName = name;
  mDescription = description;
  mGuid = guid;
  mVisibility = visibility;
  mDomenType = static_cast<RvSt::DataPropertyDomenType>(domenType);
  mValueFormat = format;
  mSemanticNumber = semanticNumber;
  mExportToIfc = exportToIfc;
  return filer->filerStatus();
}
