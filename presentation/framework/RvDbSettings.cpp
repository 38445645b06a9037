// The stored settings object: registration of named members and their filing by name.
#include "RvDbSettings.h"

#include "RvFilingChecks.h"
#include "RvStValueAngle.h"
#include "RvStValueArea.h"
#include "RvStValueCoordinate.h"
#include "RvStValueGrade.h"
#include "RvStValueInteger.h"
#include "RvStValueStation.h"
#include "dbfiler.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbSettings, rvstClass(u"AcDbObject", u"RVDBSETTINGS",
                                            u"\"RvPresentation|Product Desc: Хранилище установок\"", 3071))
RVST_DEFINE_MEMBERS(RvDbSettingsBase, rvstClass(u"RvDbSettings", u"RVDBSETTINGSGENERAL",
                                                u"\"RvPresentation|Product Desc: Хранилище главных установок \"", 3071))

namespace {
// Names of the base settings, in registration order: the output scale, then one format per kind.
constexpr const ACHAR* kOutputScaleName = u"OutputScale";
constexpr const ACHAR* kFormatNames[RvDbSettingsBase::kFormatCount] = {
    u"FormatInteger",   u"FormatString",  u"FormatDouble",    u"FormatDistance", u"FormatCoordinate",
    u"FormatElevation", u"FormatAngle",   u"FormatDirection", u"FormatArea",     u"FormatVolume",
    u"FormatGrade",     u"FormatStation", u"FormatPaper"};

bool isFormatKind(int type) { return type >= RvSt::kValueInteger && type <= RvSt::kValuePaper; }
}  // namespace

// --- RvDbSettings ---

int RvDbSettings::findName(const CString& name) const {
  for (int i = 0; i < mNames.length(); ++i) {
    if (mNames[i] == name) return i;
  }
  return -1;
}

void RvDbSettings::appendRegistration(const CString& name, ValueType type, void* member, AcRxClass* kind) {
  assertWriteEnabled();
  if (member == nullptr || findName(name) >= 0) return;
  mNames.append(name);
  mTypes.append(type);
  mMembers.append(member);
  mKinds.append(kind);
}

void RvDbSettings::registerValue(const CString& name, int* member) { appendRegistration(name, kInteger, member); }
void RvDbSettings::registerValue(const CString& name, double* member) { appendRegistration(name, kReal, member); }
void RvDbSettings::registerValue(const CString& name, CString* member) { appendRegistration(name, kString, member); }
void RvDbSettings::registerValue(const CString& name, AcDbObjectId* member) {
  appendRegistration(name, kObjectId, member);
}
void RvDbSettings::registerValue(const CString& name, AcDbObjectId* member, AcRxClass* kind) {
  appendRegistration(name, kObjectId, member, kind);
}

void RvDbSettings::registerValue(const CString& name, ValueType type, void* member) {
  switch (type) {
    case kInteger: return registerValue(name, static_cast<int*>(member));
    case kReal: return registerValue(name, static_cast<double*>(member));
    case kString: return registerValue(name, static_cast<CString*>(member));
    case kObjectId: return registerValue(name, static_cast<AcDbObjectId*>(member));
  }
}

Acad::ErrorStatus RvDbSettings::writeNamedValues(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersion);
  filer->writeInt32(mNames.length());
  for (int i = 0; i < mNames.length(); ++i) {
    filer->writeString(mNames[i].GetString());
    filer->writeInt32(mTypes[i]);
    void* member = mMembers[i];
    switch (mTypes[i]) {
      case kInteger: filer->writeInt32(*static_cast<const int*>(member)); break;
      case kReal: filer->writeDouble(*static_cast<const double*>(member)); break;
      case kString: filer->writeString(static_cast<const CString*>(member)->GetString()); break;
      case kObjectId: filer->writeHardPointerId(AcDbHardPointerId(*static_cast<const AcDbObjectId*>(member))); break;
    }
  }
  return filer->filerStatus();
}

namespace {
// Reads the value of one item by its stored type code; a code outside the known ones has no value. An id
// is read as of `kind` (any class when null).
bool rvReadStoredSetting(AcDbDwgFiler* filer, Adesk::Int32 type, Adesk::Int32& integer, double& real, CString& text,
                         AcDbObjectId& id, AcRxClass* kind) {
  switch (type) {
    case RvDbSettings::kInteger: return filer->readInt32(&integer) == Acad::eOk;
    case RvDbSettings::kReal: return filer->readDouble(&real) == Acad::eOk;
    case RvDbSettings::kString: return rvfile::readString(filer, text);
    case RvDbSettings::kObjectId: {
      AcDbHardPointerId hard;
      if (filer->readHardPointerIdOfKind(&hard, kind) != Acad::eOk) return false;
      id = hard;
      return true;
    }
  }
  return true;
}
}  // namespace

Acad::ErrorStatus RvDbSettings::readNamedValues(AcDbDwgFiler* filer, std::vector<StoredValue>& values) {
  values.clear();
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = rvfile::readVersion(filer, version, kCurrentVersion)) != Acad::eOk) return es;
  if (version == 0) return Acad::eOk;
  Adesk::Int32 count = 0;
  if ((es = rvfile::readCount(filer, count)) != Acad::eOk) return es;
  // No room is reserved from the stored count: a damaged count runs out of bytes, not of memory.
  for (Adesk::Int32 i = 0; i < count; ++i) {
    StoredValue value;
    if (!rvfile::readString(filer, value.name) || filer->readInt32(&value.type) != Acad::eOk)
      return rvfile::readFailure(filer);
    // An id registered under the name as one of a class is read as of that class.
    const int index = value.type == kObjectId ? findName(value.name) : -1;
    AcRxClass* kind = index >= 0 && mTypes[index] == kObjectId ? mKinds[index] : nullptr;
    if (!rvReadStoredSetting(filer, value.type, value.integer, value.real, value.text, value.id, kind))
      return rvfile::readFailure(filer);
    values.push_back(std::move(value));
  }
  return filer->filerStatus();
}

void RvDbSettings::applyNamedValues(const std::vector<StoredValue>& values) {
  for (const StoredValue& value : values) {
    const int index = findName(value.name);
    // An unknown name, or a known one stored as another type, is dropped: the member holds another type.
    if (index < 0 || mTypes[index] != value.type) continue;
    void* member = mMembers[index];
    switch (value.type) {
      case kInteger: *static_cast<int*>(member) = value.integer; break;
      case kReal: *static_cast<double*>(member) = value.real; break;
      case kString: *static_cast<CString*>(member) = value.text; break;
      case kObjectId: *static_cast<AcDbObjectId*>(member) = value.id; break;
    }
  }
}

Acad::ErrorStatus RvDbSettings::writeNamedValuesAndVersion(AcDbDwgFiler* filer, Adesk::UInt32 classVersion) const {
  const Acad::ErrorStatus es = writeNamedValues(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(classVersion);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSettings::readNamedValuesAndVersion(AcDbDwgFiler* filer, Adesk::UInt32 classVersion) {
  std::vector<StoredValue> values;
  const Acad::ErrorStatus es = readNamedValues(filer, values);
  if (es != Acad::eOk) return es;
  // The class version is checked before anything is applied: a refused record changes nothing.
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > classVersion) return Acad::eMakeMeProxy;
  applyNamedValues(values);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSettings::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return writeNamedValues(filer);
}

Acad::ErrorStatus RvDbSettings::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  std::vector<StoredValue> values;
  const Acad::ErrorStatus es = readNamedValues(filer, values);
  if (es != Acad::eOk) return es;
  applyNamedValues(values);
  return Acad::eOk;
}

// --- RvDbSettingsBase ---

CString RvDbSettingsBase::defaultValueFormat(int type) {
  switch (type) {
    case RvSt::kValueInteger: return RvStValueInteger::formatStringDefault();
    case RvSt::kValueString: return RvStValueString::formatStringDefault();
    case RvSt::kValueDouble: return RvStValueDouble::formatStringDefault();
    case RvSt::kValueDistance: return RvStValueDistance::formatStringDefault();
    case RvSt::kValueCoordinate: return RvStValueCoordinate::formatStringDefault();
    case RvSt::kValueElevation: return RvStValueDistance::formatStringDefault();
    case RvSt::kValueAngle: return RvStValueAngle::formatStringDefault();
    case RvSt::kValueDirection: return RvStValueDirection::formatStringDefault();
    case RvSt::kValueArea: return RvStValueArea::formatStringDefault();
    case RvSt::kValueVolume: return RvStValueVolume::formatStringDefault();
    case RvSt::kValueGrade: return RvStValueGrade::formatStringDefault();
    case RvSt::kValueStation: return RvStValueStation::formatStringDefault();
    case RvSt::kValuePaper: return RvStValueDouble::formatStringDefault();
  }
  return CString();
}

RvDbSettingsBase::RvDbSettingsBase() {
  for (int type = 0; type < kFormatCount; ++type) mFormats[type] = defaultValueFormat(type);
  registerValue(kOutputScaleName, &mOutputScale);
  for (int type = 0; type < kFormatCount; ++type) registerValue(kFormatNames[type], &mFormats[type]);
}

RvDbSettingsBase::RvDbSettingsBase(const RvDbSettingsBase& other) : RvDbSettingsBase() { *this = other; }

RvDbSettingsBase& RvDbSettingsBase::operator=(const RvDbSettingsBase& other) {
  assertWriteEnabled();
  if (this == &other) return *this;
  mOutputScale = other.mOutputScale;
  for (int type = 0; type < kFormatCount; ++type) mFormats[type] = other.mFormats[type];
  return *this;
}

double RvDbSettingsBase::outputScale() const {
  assertReadEnabled();
  return mOutputScale;
}

void RvDbSettingsBase::setOutputScale(double scale) {
  assertWriteEnabled();
  mOutputScale = scale;
}

CString RvDbSettingsBase::valueFormat(RvSt::ValueType type) const {
  assertReadEnabled();
  return isFormatKind(type) ? mFormats[type] : CString();
}

void RvDbSettingsBase::setValueFormat(RvSt::ValueType type, const CString& format) {
  assertWriteEnabled();
  if (isFormatKind(type)) mFormats[type] = format;
}

Acad::ErrorStatus RvDbSettingsBase::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return writeNamedValuesAndVersion(filer, kClassVersion);
}

Acad::ErrorStatus RvDbSettingsBase::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return readNamedValuesAndVersion(filer, kClassVersion);
}
