#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DbDxf.h"
#include "DbImpl.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbsymtb.h"
#include "dbsymutl.h"
#include "rvtext.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbAbstractViewTableRecord, AcDbSymbolTableRecord)

namespace {
constexpr Adesk::UInt32 kRecordVersion = 1;

// The object behind an id without opening it, for look-ups inside the database's own containers.
template <class T>
T* peekSymbol(const AcDbObjectId& id) {
  return id.stub() ? T::cast(id.stub()->object) : nullptr;
}

// Record names follow the host's symbol-name rule; a leading '*' marks the host's own names
// (*Model_Space, *Active, anonymous blocks).
bool validSymbolName(const ACHAR* name) {
  if (!name || !*name) return false;
  const ACHAR* rest = name[0] == u'*' && name[1] ? name + 1 : name;
  return acdbSymUtil()->validateSymbolName(rest, false) == Acad::eOk;
}

Acad::ErrorStatus readText(AcDbDwgFiler* filer, std::u16string& out) {
  ACHAR* text = nullptr;
  if (filer->readString(&text) != Acad::eOk) return filer->filerStatus();
  out = text ? text : u"";
  std::free(text);
  return Acad::eOk;
}

ACHAR* newText(const std::u16string& s) { return acutNewString(s.c_str()); }
}  // namespace

// --- records ----------------------------------------------------------------------------------

AcDbSymbolTableRecord::AcDbSymbolTableRecord() = default;
AcDbSymbolTableRecord::~AcDbSymbolTableRecord() = default;

Acad::ErrorStatus AcDbSymbolTableRecord::getName(ACHAR*& pName) const {
  assertReadEnabled();
  pName = newText(mName);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& pName) const {
  assertReadEnabled();
  pName = mName.c_str();
  return Acad::eOk;
}
const ACHAR* AcDbSymbolTableRecord::getName() const { return mName.c_str(); }

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* pName) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!validSymbolName(pName)) return Acad::eInvalidSymbolTableName;
  if (auto* table = peekSymbol<AcDbSymbolTable>(ownerId())) {
    AcDbObjectId other;
    if (table->getAt(pName, other) == Acad::eOk && other != objectId()) return Acad::eDuplicateRecordName;
  }
  assertWriteEnabled();
  const std::u16string before = std::move(mName);
  mName = pName;
  noteRenamed(before);
  return Acad::eOk;
}

void AcDbSymbolTableRecord::noteRenamed(const std::u16string& before) const {
  if (before == mName) return;
  if (auto* table = peekSymbol<AcDbSymbolTable>(ownerId())) table->mByNameMade = false;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kRecordVersion);
  filer->writeString(mName.c_str());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kRecordVersion) return Acad::eMakeMeProxy;
  const std::u16string before = mName;
  es = readText(filer, mName);
  noteRenamed(before);
  return es;
}

// --- tables -----------------------------------------------------------------------------------

AcDbSymbolTable::AcDbSymbolTable() = default;
AcDbSymbolTable::~AcDbSymbolTable() = default;

const std::vector<AcDbObjectId>& AcDbSymbolTable::recordIds() const { return mRecords; }

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* entryName, AcDbObjectId& recordId, bool getErasedRecord) const {
  assertReadEnabled();
  recordId.setNull();
  if (!entryName) return Acad::eInvalidInput;
  recordId = recordNamed(entryName, getErasedRecord);
  return recordId.isNull() ? Acad::eKeyNotFound : Acad::eOk;
}

AcDbObjectId AcDbSymbolTable::recordNamed(const ACHAR* name, bool erased) const {
  if (!name) return AcDbObjectId::kNull;
  if (!mByNameMade) {
    mByName.clear();
    for (const AcDbObjectId& id : mRecords)
      if (auto* rec = peekSymbol<AcDbSymbolTableRecord>(id)) mByName[rvdbNameKey(rec->getName())].push_back(id);
    mByNameMade = true;
  }
  auto it = mByName.find(rvdbNameKey(name));
  if (it == mByName.end()) return AcDbObjectId::kNull;
  for (const AcDbObjectId& id : it->second) {
    // A record the index holds may have left the drawing since (its object deleted by a load refused),
    // or its id been handed to another object.
    auto* rec = peekSymbol<AcDbSymbolTableRecord>(id);
    if (!rec || acdbCompareNames(rec->getName(), name) != 0) {
      mByNameMade = false;
      continue;
    }
    if (id.isErased() && !erased) continue;
    return id;
  }
  return AcDbObjectId::kNull;
}

void AcDbSymbolTable::setRecordIds(std::vector<AcDbObjectId> ids) {
  mRecords = std::move(ids);
  mByNameMade = false;
}

void AcDbSymbolTable::appendRecordId(const AcDbObjectId& id) {
  mRecords.push_back(id);
  if (!mByNameMade) return;
  if (auto* rec = peekSymbol<AcDbSymbolTableRecord>(id)) mByName[rvdbNameKey(rec->getName())].push_back(id);
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* entryName, AcDbSymbolTableRecord*& pRec, AcDb::OpenMode openMode,
                                         bool openErasedRec) const {
  pRec = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getAt(entryName, id, openErasedRec);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(pRec, id, openMode, openErasedRec);
}

bool AcDbSymbolTable::has(const ACHAR* name) const {
  AcDbObjectId id;
  return getAt(name, id) == Acad::eOk;
}

bool AcDbSymbolTable::has(AcDbObjectId id) const {
  assertReadEnabled();
  return !id.isErased() && std::find(mRecords.begin(), mRecords.end(), id) != mRecords.end();
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* pRecord) {
  AcDbObjectId id;
  return add(id, pRecord);
}

// A block added under the name "*U" is anonymous: as on the host it is named "*U" and the first
// number not taken ("*U1", "*U2" ...).
void AcDbSymbolTable::nameAnonymousBlock(AcDbSymbolTableRecord* record) const {
  const std::u16string name = record->getName();
  if (!record->isKindOf(AcDbBlockTableRecord::desc()) || (name != u"*U" && name != u"*u")) return;
  for (int n = 1;; ++n) {
    const std::u16string candidate = u"*U" + rv::fromUtf8(std::to_string(n));
    if (has(candidate.c_str())) continue;
    record->setName(candidate.c_str());
    return;
  }
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& recordId, AcDbSymbolTableRecord* pRecord) {
  recordId.setNull();
  if (!pRecord) return Acad::eNullObjectPointer;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!database()) return Acad::eNotInDatabase;
  if (!pRecord->isKindOf(recordClass())) return Acad::eWrongObjectType;
  if (pRecord->isDatabaseResident()) return Acad::eAlreadyInDb;
  if (!validSymbolName(pRecord->getName())) return Acad::eInvalidSymbolTableName;
  nameAnonymousBlock(pRecord);
  if (has(pRecord->getName())) return Acad::eDuplicateRecordName;
  Acad::ErrorStatus es = database()->addAcDbObject(recordId, pRecord);
  if (es != Acad::eOk) return es;
  assertWriteEnabled();
  pRecord->setOwnerId(objectId());
  appendRecordId(recordId);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& pIterator, bool atBeginning,
                                               bool skipDeleted) const {
  assertReadEnabled();
  pIterator = new AcDbSymbolTableIterator(mRecords);
  pIterator->start(atBeginning, skipDeleted);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::subErase(Adesk::Boolean erasing) {
  // The fixed tables of a drawing cannot be erased.
  return erasing ? Acad::eNotApplicable : Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kRecordVersion);
  filer->writeUInt32(Adesk::UInt32(mRecords.size()));
  for (const AcDbObjectId& id : mRecords) filer->writeHardOwnershipId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0, n = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kRecordVersion) return Acad::eMakeMeProxy;
  if (filer->readUInt32(&n) != Acad::eOk) return filer->filerStatus();
  std::vector<AcDbObjectId> ids;
  for (Adesk::UInt32 i = 0; i < n; ++i) {
    AcDbHardOwnershipId id;
    if (filer->readHardOwnershipId(&id) != Acad::eOk) return filer->filerStatus();
    // A record the file does not hold (its reference set to null) is no record.
    if (!id.isNull()) ids.push_back(id);
  }
  setRecordIds(std::move(ids));
  return Acad::eOk;
}

// --- iterator ---------------------------------------------------------------------------------

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
  mSkipDeleted = skipDeleted;
  mPos = atBeginning ? 0 : (long long)mIds.size() - 1;
  skip(atBeginning);
}

void AcDbSymbolTableIterator::skip(bool forward) {
  while (mPos >= 0 && mPos < (long long)mIds.size() && mSkipDeleted && mIds[size_t(mPos)].isErased())
    mPos += forward ? 1 : -1;
}

bool AcDbSymbolTableIterator::done() const { return mPos < 0 || mPos >= (long long)mIds.size(); }

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
  mSkipDeleted = skipDeleted;
  if (done()) return;
  mPos += forward ? 1 : -1;
  skip(forward);
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
  if (done()) return Acad::eInvalidIndex;
  id = mIds[size_t(mPos)];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& pRecord, AcDb::OpenMode openMode,
                                                     bool openErasedRecord) const {
  pRecord = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenObject(pRecord, mIds[size_t(mPos)], openMode, openErasedRecord);
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id) {
  auto it = std::find(mIds.begin(), mIds.end(), id);
  if (it == mIds.end()) return Acad::eKeyNotFound;
  mPos = it - mIds.begin();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(const AcDbSymbolTableRecord* pRecord) {
  return pRecord ? seek(pRecord->objectId()) : Acad::eNullObjectPointer;
}

// --- typed tables -----------------------------------------------------------------------------

#define RV_DB_TABLE_DEFINE(TABLE, RECORD, ITERATOR, DXF)                                                             \
  ACRX_DXF_DEFINE_MEMBERS(TABLE, AcDbSymbolTable, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, DXF, "AcDb")        \
  TABLE::TABLE() = default;                                                                                          \
  AcRxClass* TABLE::recordClass() const { return RECORD::desc(); }                                                   \
  Acad::ErrorStatus TABLE::getAt(const ACHAR* entryName, RECORD*& pRec, AcDb::OpenMode openMode, bool openErasedRec) \
      const {                                                                                                        \
    pRec = nullptr;                                                                                                  \
    AcDbObjectId id;                                                                                                 \
    Acad::ErrorStatus es = AcDbSymbolTable::getAt(entryName, id, openErasedRec);                                     \
    if (es != Acad::eOk) return es;                                                                                  \
    return acdbOpenObject(pRec, id, openMode, openErasedRec);                                                        \
  }                                                                                                                  \
  Acad::ErrorStatus TABLE::add(RECORD* pRecord) { return AcDbSymbolTable::add(pRecord); }                            \
  Acad::ErrorStatus TABLE::add(AcDbObjectId& recordId, RECORD* pRecord) {                                            \
    return AcDbSymbolTable::add(recordId, pRecord);                                                                  \
  }                                                                                                                  \
  Acad::ErrorStatus TABLE::newIterator(ITERATOR*& pIterator, bool atBeginning, bool skipDeleted) const {             \
    assertReadEnabled();                                                                                             \
    pIterator = new ITERATOR(recordIds());                                                                           \
    pIterator->start(atBeginning, skipDeleted);                                                                      \
    return Acad::eOk;                                                                                                \
  }                                                                                                                  \
  Acad::ErrorStatus ITERATOR::getRecord(RECORD*& pRecord, AcDb::OpenMode openMode, bool openErasedRec) const {       \
    pRecord = nullptr;                                                                                               \
    if (done()) return Acad::eInvalidIndex;                                                                          \
    return acdbOpenObject(pRecord, mIds[size_t(mPos)], openMode, openErasedRec);                                     \
  }

RV_DB_TABLE_DEFINE(AcDbBlockTable, AcDbBlockTableRecord, AcDbBlockTableIterator, BLOCK_TABLE)
RV_DB_TABLE_DEFINE(AcDbLayerTable, AcDbLayerTableRecord, AcDbLayerTableIterator, LAYER_TABLE)
RV_DB_TABLE_DEFINE(AcDbLinetypeTable, AcDbLinetypeTableRecord, AcDbLinetypeTableIterator, LTYPE_TABLE)
RV_DB_TABLE_DEFINE(AcDbTextStyleTable, AcDbTextStyleTableRecord, AcDbTextStyleTableIterator, STYLE_TABLE)
RV_DB_TABLE_DEFINE(AcDbDimStyleTable, AcDbDimStyleTableRecord, AcDbDimStyleTableIterator, DIMSTYLE_TABLE)
RV_DB_TABLE_DEFINE(AcDbViewportTable, AcDbViewportTableRecord, AcDbViewportTableIterator, VPORT_TABLE)
RV_DB_TABLE_DEFINE(AcDbViewTable, AcDbViewTableRecord, AcDbViewTableIterator, VIEW_TABLE)
RV_DB_TABLE_DEFINE(AcDbUCSTable, AcDbUCSTableRecord, AcDbUCSTableIterator, UCS_TABLE)
RV_DB_TABLE_DEFINE(AcDbRegAppTable, AcDbRegAppTableRecord, AcDbRegAppTableIterator, APPID_TABLE)
#undef RV_DB_TABLE_DEFINE

// --- records with data ------------------------------------------------------------------------

ACRX_DXF_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        BLOCK_RECORD, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        LAYER, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        LTYPE, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        STYLE, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        DIMSTYLE, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbViewportTableRecord, AcDbAbstractViewTableRecord, AcDb::kDHL_CURRENT,
                        AcDb::kMReleaseCurrent, 0, VPORT, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbViewTableRecord, AcDbAbstractViewTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        VIEW, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbUCSTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, UCS,
                        "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        APPID, "AcDb")

AcDbViewportTableRecord::AcDbViewportTableRecord() = default;
AcDbViewTableRecord::AcDbViewTableRecord() = default;
AcDbUCSTableRecord::AcDbUCSTableRecord() = default;
AcDbRegAppTableRecord::AcDbRegAppTableRecord() = default;
AcDbLayerTableRecord::AcDbLayerTableRecord() { mColor.setColorIndex(7); }
AcDbLinetypeTableRecord::AcDbLinetypeTableRecord() = default;
AcDbTextStyleTableRecord::AcDbTextStyleTableRecord() = default;
AcDbDimStyleTableRecord::AcDbDimStyleTableRecord() = default;

// Each record files its base, its version, then its fields.
#define RV_DB_RECORD_FILING(CLASS, BASE, OUT, IN)                      \
  Acad::ErrorStatus CLASS::dwgOutFields(AcDbDwgFiler* f) const {       \
    Acad::ErrorStatus es = BASE::dwgOutFields(f);                      \
    if (es != Acad::eOk) return es;                                    \
    f->writeUInt32(kRecordVersion);                                    \
    OUT;                                                               \
    return f->filerStatus();                                           \
  }                                                                    \
  Acad::ErrorStatus CLASS::dwgInFields(AcDbDwgFiler* f) {              \
    Acad::ErrorStatus es = BASE::dwgInFields(f);                       \
    if (es != Acad::eOk) return es;                                    \
    Adesk::UInt32 version = 0;                                         \
    if (f->readUInt32(&version) != Acad::eOk) return f->filerStatus(); \
    if (version > kRecordVersion) return Acad::eMakeMeProxy;           \
    IN;                                                                \
    return f->filerStatus();                                           \
  }

RV_DB_RECORD_FILING(AcDbLayerTableRecord, AcDbSymbolTableRecord,
                    (f->writeBool(mFrozen), f->writeBool(mOff), f->writeBool(mLocked), f->writeBool(mPlottable),
                     f->writeUInt32(mColor.color()), f->writeHardPointerId(mLinetype), f->writeInt32(mLineWeight),
                     f->writeString(mDescription.c_str())),
                    {
                      Adesk::UInt32 color = 0;
                      AcDbHardPointerId lt;
                      f->readBool(&mFrozen);
                      f->readBool(&mOff);
                      f->readBool(&mLocked);
                      f->readBool(&mPlottable);
                      f->readUInt32(&color);
                      f->readHardPointerIdOfKind(&lt, AcDbLinetypeTableRecord::desc());
                      Adesk::Int32 weight = 0;
                      f->readInt32(&weight);
                      readText(f, mDescription);
                      if (f->filerStatus() != Acad::eOk) return f->filerStatus();
                      // A line weight beyond the enumeration is damage: the layer draws with the default
                      // weight, said by the audit (refused where no audit reads it).
                      if (!rvdbIsLineWeight(weight)) {
                        if (!rvdbMendValue(f, u"the line weight " + rv::fromUtf8(std::to_string(weight)) +
                                                  u", which is no line weight; set to \"Default\""))
                          return Acad::eInvalidInput;
                        weight = AcDb::kLnWtByLwDefault;
                      }
                      mLineWeight = weight;
                      mColor.setColor(color);
                      mLinetype = lt;
                    })

// Line types file their dashes' text and shape elements of an outside file (each as its DXF groups,
// empty for a dash without) from version 2 on; one without any is filed as of version 1.
constexpr Adesk::UInt32 kLinetypeElementsVersion = 2;

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(mDxfElements.empty() ? kRecordVersion : kLinetypeElementsVersion);
  f->writeString(mComments.c_str());
  f->writeDouble(mPatternLength);
  f->writeUInt32(Adesk::UInt32(mDashes.size()));
  for (double d : mDashes) f->writeDouble(d);
  if (!mDxfElements.empty()) {
    f->writeUInt32(Adesk::UInt32(mDxfElements.size()));
    for (const std::u16string& element : mDxfElements) f->writeString(element.c_str());
  }
  return f->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0, n = 0;
  if (f->readUInt32(&version) != Acad::eOk) return f->filerStatus();
  if (version > kLinetypeElementsVersion) return Acad::eMakeMeProxy;
  readText(f, mComments);
  f->readDouble(&mPatternLength);
  if (f->readUInt32(&n) != Acad::eOk) return f->filerStatus();
  if (n > 12) return Acad::eFilerError;
  mDashes.assign(n, 0.0);
  for (double& d : mDashes) f->readDouble(&d);
  mDxfElements.clear();
  if (version >= kLinetypeElementsVersion) {
    // One element (or none) for each dash.
    Adesk::UInt32 elements = 0;
    if (f->readUInt32(&elements) != Acad::eOk) return f->filerStatus();
    if (elements > n) return Acad::eFilerError;
    mDxfElements.resize(elements);
    for (std::u16string& element : mDxfElements) {
      readText(f, element);
      // An element is the DXF groups of a dash's text or shape (its kind first), each on its lines.
      const std::vector<rvdb::DxfKeptGroup> groups = rvdb::dxfKeptGroups(element);
      size_t lines = 0;
      for (const rvdb::DxfKeptGroup& g : groups) {
        lines += 2;
        const int c = g.code;
        if (c != 74 && c != 75 && c != 340 && c != 46 && c != 50 && c != 44 && c != 45 && c != 9)
          return Acad::eFilerError;
      }
      if (!element.empty() && (groups.empty() || groups[0].code != 74 ||
                               size_t(std::count(element.begin(), element.end(), u'\n')) != lines))
        return Acad::eFilerError;
      // Each value of its code's form, as the element is written into DXF as it stands.
      if (!rvdb::dxfKeptGroupsSound(element, [](int) { return true; })) return Acad::eFilerError;
    }
  }
  return f->filerStatus();
}

// Text styles file one field more from version 2 on: the shape-file mark.
constexpr Adesk::UInt32 kTextStyleVersion = 2;

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kTextStyleVersion);
  f->writeDouble(mTextSize);
  f->writeDouble(mXScale);
  f->writeDouble(mOblique);
  f->writeDouble(mPriorSize);
  f->writeBool(mVertical);
  f->writeUInt8(mFlagBits);
  f->writeString(mFileName.c_str());
  f->writeString(mBigFontFileName.c_str());
  f->writeBool(mShapeFile);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (f->readUInt32(&version) != Acad::eOk) return f->filerStatus();
  if (version > kTextStyleVersion) return Acad::eMakeMeProxy;
  f->readDouble(&mTextSize);
  f->readDouble(&mXScale);
  f->readDouble(&mOblique);
  f->readDouble(&mPriorSize);
  f->readBool(&mVertical);
  Adesk::UInt8 flags = 0;
  f->readUInt8(&flags);
  readText(f, mFileName);
  readText(f, mBigFontFileName);
  mShapeFile = false;
  if (version >= 2) f->readBool(&mShapeFile);
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  // Generation flags beyond backward and upside down are damage: kept to those two and said by the audit
  // (refused where no audit reads it).
  if ((flags & ~kGenerationFlags) != 0) {
    if (!rvdbMendValue(f, u"the generation flags " + rv::fromUtf8(std::to_string(flags)) +
                              u", beyond backward and upside down; kept to those"))
      return Acad::eInvalidInput;
    flags &= kGenerationFlags;
  }
  mFlagBits = flags;
  return Acad::eOk;
}

// Dimension styles file the leaders' arrowhead block in a second version, written only for one that
// has it; the variables kept of an outside file in a third (the arrowhead block always), written only
// for one that has them.
constexpr Adesk::UInt32 kDimStyleVersionWithLeaderBlock = 2, kDimStyleVersionWithDxfGroups = 3;

Acad::ErrorStatus AcDbDimStyleTableRecord::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  const Adesk::UInt32 version = !mDxfGroups.empty()    ? kDimStyleVersionWithDxfGroups
                                : !mDimldrblk.isNull() ? kDimStyleVersionWithLeaderBlock
                                                       : kRecordVersion;
  f->writeUInt32(version);
  f->writeDouble(mDimscale);
  f->writeDouble(mDimtxt);
  f->writeDouble(mDimasz);
  f->writeHardPointerId(mDimtxsty);
  if (version >= kDimStyleVersionWithLeaderBlock) f->writeHardPointerId(mDimldrblk);
  if (version >= kDimStyleVersionWithDxfGroups) f->writeString(mDxfGroups.c_str());
  return f->filerStatus();
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (f->readUInt32(&version) != Acad::eOk) return f->filerStatus();
  if (version > kDimStyleVersionWithDxfGroups) return Acad::eMakeMeProxy;
  AcDbHardPointerId style, arrow;
  double scale = 1, text = 0, size = 0;
  std::u16string groups;
  f->readDouble(&scale);
  f->readDouble(&text);
  f->readDouble(&size);
  f->readHardPointerIdOfKind(&style, AcDbTextStyleTableRecord::desc());
  if (version >= kDimStyleVersionWithLeaderBlock) f->readHardPointerIdOfKind(&arrow, AcDbBlockTableRecord::desc());
  if (version >= kDimStyleVersionWithDxfGroups) readText(f, groups);
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  // The kept variables are written into DXF as they stand: whole groups of the codes kept, none empty.
  if (version >= kDimStyleVersionWithDxfGroups && (groups.empty() || !rvdb::dxfKeptGroupsSound(groups, isKeptDxfCode)))
    return Acad::eFilerError;
  mDimscale = scale;
  mDimtxt = text;
  mDimasz = size;
  mDimtxsty = style;
  mDimldrblk = arrow;
  mDxfGroups = groups;
  return Acad::eOk;
}

// View records file a viewport's tile in a second version, written only for a tile other than the
// whole window.
constexpr Adesk::UInt32 kViewVersionWithTile = 2;

Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  const bool tile = mLowerLeft.x != 0 || mLowerLeft.y != 0 || mUpperRight.x != 1 || mUpperRight.y != 1;
  f->writeUInt32(tile ? kViewVersionWithTile : kRecordVersion);
  f->writePoint2d(mCenter);
  f->writeDouble(mHeight);
  f->writeDouble(mWidth);
  f->writeDouble(mTwist);
  f->writePoint3d(mTarget);
  f->writeVector3d(mViewDir);
  if (tile) {
    f->writePoint2d(mLowerLeft);
    f->writePoint2d(mUpperRight);
  }
  return f->filerStatus();
}

Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (f->readUInt32(&version) != Acad::eOk) return f->filerStatus();
  if (version > kViewVersionWithTile) return Acad::eMakeMeProxy;
  f->readPoint2d(&mCenter);
  f->readDouble(&mHeight);
  f->readDouble(&mWidth);
  f->readDouble(&mTwist);
  f->readPoint3d(&mTarget);
  f->readVector3d(&mViewDir);
  AcGePoint2d lowerLeft(0, 0), upperRight(1, 1);
  if (version >= kViewVersionWithTile) {
    f->readPoint2d(&lowerLeft);
    f->readPoint2d(&upperRight);
  }
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  for (const AcGePoint2d& p : {lowerLeft, upperRight})
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return Acad::eFilerError;
  mLowerLeft = lowerLeft;
  mUpperRight = upperRight;
  return Acad::eOk;
}

RV_DB_RECORD_FILING(AcDbUCSTableRecord, AcDbSymbolTableRecord,
                    (f->writePoint3d(mOrigin), f->writeVector3d(mXAxis), f->writeVector3d(mYAxis)), {
                      f->readPoint3d(&mOrigin);
                      f->readVector3d(&mXAxis);
                      f->readVector3d(&mYAxis);
                    })
#undef RV_DB_RECORD_FILING

ACHAR* AcDbLayerTableRecord::description() const {
  assertReadEnabled();
  return newText(mDescription);
}
Acad::ErrorStatus AcDbLayerTableRecord::setDescription(const ACHAR* description) {
  assertWriteEnabled();
  mDescription = description ? description : u"";
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::comments(ACHAR*& pString) const {
  assertReadEnabled();
  pString = newText(mComments);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const ACHAR* pString) {
  assertWriteEnabled();
  mComments = pString ? pString : u"";
  return Acad::eOk;
}
double AcDbLinetypeTableRecord::patternLength() const {
  assertReadEnabled();
  return mPatternLength;
}
void AcDbLinetypeTableRecord::setPatternLength(double v) {
  assertWriteEnabled();
  mPatternLength = v;
}
int AcDbLinetypeTableRecord::numDashes() const {
  assertReadEnabled();
  return int(mDashes.size());
}
void AcDbLinetypeTableRecord::setNumDashes(int count) {
  assertWriteEnabled();
  if (count >= 0 && count <= 12) mDashes.resize(size_t(count), 0.0);
  if (mDxfElements.size() > mDashes.size()) mDxfElements.resize(mDashes.size());
}
double AcDbLinetypeTableRecord::dashLengthAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < int(mDashes.size()) ? mDashes[size_t(index)] : 0.0;
}
void AcDbLinetypeTableRecord::setDashLengthAt(int index, double value) {
  assertWriteEnabled();
  if (index >= 0 && index < int(mDashes.size())) mDashes[size_t(index)] = value;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size) {
  if (size < 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mTextSize = size;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double xScale) {
  if (xScale <= 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mXScale = xScale;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::fileName(ACHAR*& name) const {
  name = newText(mFileName);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::fileName(const ACHAR*& name) const {
  name = mFileName.c_str();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(const ACHAR* name) {
  assertWriteEnabled();
  mFileName = name ? name : u"";
  return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::bigFontFileName(ACHAR*& name) const {
  name = newText(mBigFontFileName);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::bigFontFileName(const ACHAR*& name) const {
  name = mBigFontFileName.c_str();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setBigFontFileName(const ACHAR* name) {
  assertWriteEnabled();
  mBigFontFileName = name ? name : u"";
  return Acad::eOk;
}

// --- blocks -----------------------------------------------------------------------------------

AcDbBlockTableRecord::AcDbBlockTableRecord() = default;
AcDbBlockTableRecord::~AcDbBlockTableRecord() = default;

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* pEntity) {
  AcDbObjectId id;
  return appendAcDbEntity(id, pEntity);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& pOutputId, AcDbEntity* pEntity) {
  pOutputId.setNull();
  if (!pEntity) return Acad::eNullEntityPointer;
  if (!database()) return Acad::eNotInDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  Acad::ErrorStatus es = database()->addAcDbObject(pOutputId, pEntity);
  if (es != Acad::eOk) return es;
  assertWriteEnabled();
  pEntity->setOwnerId(objectId());
  // An entity made without properties takes the drawing's current layer and line type.
  if (pEntity->layerId().isNull()) pEntity->setLayer(database()->clayer());
  if (pEntity->linetypeId().isNull()) pEntity->setLinetype(database()->celtype());
  mEntities.push_back(pOutputId);
  return Acad::eOk;
}

const std::vector<AcDbObjectId>& AcDbBlockTableRecord::entityIds() const { return mEntities; }

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& pIterator, bool atBeginning,
                                                    bool skipDeleted) const {
  assertReadEnabled();
  pIterator = new AcDbBlockTableRecordIterator(this, mEntities);
  pIterator->start(atBeginning, skipDeleted);
  return Acad::eOk;
}

AcGePoint3d AcDbBlockTableRecord::origin() const {
  assertReadEnabled();
  return mOrigin;
}
Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(const AcGePoint3d& pt) {
  assertWriteEnabled();
  mOrigin = pt;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockTableRecord::comments(ACHAR*& pString) const {
  pString = newText(mComments);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockTableRecord::setComments(const ACHAR* pString) {
  assertWriteEnabled();
  mComments = pString ? pString : u"";
  return Acad::eOk;
}
bool AcDbBlockTableRecord::isLayout() const {
  return acdbCompareNames(getName(), ACDB_MODEL_SPACE) == 0 || acdbCompareNames(getName(), ACDB_PAPER_SPACE) == 0;
}
bool AcDbBlockTableRecord::isAnonymous() const { return getName()[0] == u'*' && !isLayout(); }
bool AcDbBlockTableRecord::isFromExternalReference() const {
  assertReadEnabled();
  return (mXrefFlags & 4) != 0;
}
bool AcDbBlockTableRecord::isFromOverlayReference() const {
  assertReadEnabled();
  return (mXrefFlags & 8) != 0;
}
Acad::ErrorStatus AcDbBlockTableRecord::pathName(const ACHAR*& path) const {
  assertReadEnabled();
  path = mPathName.c_str();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockTableRecord::setPathName(const ACHAR* path) {
  assertWriteEnabled();
  mPathName = path ? path : u"";
  return Acad::eOk;
}
Adesk::Int16 AcDbBlockTableRecord::xrefFlags() const {
  assertReadEnabled();
  return mXrefFlags;
}
Acad::ErrorStatus AcDbBlockTableRecord::setXrefFlags(Adesk::Int16 flags) {
  if ((flags & ~kXrefFlags) != 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mXrefFlags = flags;
  return Acad::eOk;
}


Acad::ErrorStatus AcDbBlockTableRecord::subErase(Adesk::Boolean erasing) {
  if (isLayout()) return Acad::eNotApplicable;
  rvdbEraseOwned(mEntities, erasing);
  return Acad::eOk;
}

// Blocks file their flags and path (of an external reference) from version 2 on, written only for a
// block that has them.
constexpr Adesk::UInt32 kBlockVersionWithXref = 2;

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  const bool xref = mXrefFlags != 0 || !mPathName.empty();
  f->writeUInt32(xref ? kBlockVersionWithXref : kRecordVersion);
  f->writePoint3d(mOrigin);
  f->writeString(mComments.c_str());
  if (xref) {
    f->writeInt16(mXrefFlags);
    f->writeString(mPathName.c_str());
  }
  f->writeUInt32(Adesk::UInt32(mEntities.size()));
  // Entities are only ever appended to a block: its state before a change (the undo record) needs
  // their number, not the whole list, so that appending to a large block one entity at a time stays
  // linear.
  if (f->filerType() == AcDb::kUndoFiler) return f->filerStatus();
  for (const AcDbObjectId& id : mEntities) f->writeHardOwnershipId(id);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0, n = 0;
  if (f->readUInt32(&version) != Acad::eOk) return f->filerStatus();
  if (version > kBlockVersionWithXref) return Acad::eMakeMeProxy;
  f->readPoint3d(&mOrigin);
  readText(f, mComments);
  Adesk::Int16 flags = 0;
  std::u16string path;
  if (version >= kBlockVersionWithXref) {
    f->readInt16(&flags);
    readText(f, path);
  }
  if (f->readUInt32(&n) != Acad::eOk) return f->filerStatus();
  // Flags beyond a block's are damage: kept to those and said by the audit (refused where no audit reads
  // it).
  if ((flags & ~kXrefFlags) != 0) {
    if (!rvdbMendValue(
            f, u"the block flags " + rv::fromUtf8(std::to_string(flags)) + u", beyond a block's; kept to those"))
      return Acad::eInvalidInput;
    flags &= kXrefFlags;
  }
  mXrefFlags = flags;
  mPathName = std::move(path);
  if (f->filerType() == AcDb::kUndoFiler) {
    if (n > mEntities.size()) return Acad::eFilerError;
    mEntities.resize(n);
    return Acad::eOk;
  }
  std::vector<AcDbObjectId> ids;
  for (Adesk::UInt32 i = 0; i < n; ++i) {
    AcDbHardOwnershipId id;
    if (f->readHardOwnershipId(&id) != Acad::eOk) return f->filerStatus();
    // An entity the file does not hold (its reference set to null) is no entity of the block.
    if (!id.isNull()) ids.push_back(id);
  }
  mEntities = std::move(ids);
  return Acad::eOk;
}

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* block,
                                                           std::vector<AcDbObjectId> ids)
    : mBlock(const_cast<AcDbBlockTableRecord*>(block)), mIds(std::move(ids)) {}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
  mSkipDeleted = skipDeleted;
  mPos = atBeginning ? 0 : (long long)mIds.size() - 1;
  skip(atBeginning);
}
void AcDbBlockTableRecordIterator::skip(bool forward) {
  while (mPos >= 0 && mPos < (long long)mIds.size() && mSkipDeleted && mIds[size_t(mPos)].isErased())
    mPos += forward ? 1 : -1;
}
bool AcDbBlockTableRecordIterator::done() const { return mPos < 0 || mPos >= (long long)mIds.size(); }
void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
  mSkipDeleted = skipDeleted;
  if (done()) return;
  mPos += forward ? 1 : -1;
  skip(forward);
}
Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& entityId) const {
  if (done()) return Acad::eInvalidIndex;
  entityId = mIds[size_t(mPos)];
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& pEntity, AcDb::OpenMode openMode,
                                                          bool openErasedEntity) const {
  pEntity = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenAcDbEntity(pEntity, mIds[size_t(mPos)], openMode, openErasedEntity);
}
Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id) {
  auto it = std::find(mIds.begin(), mIds.end(), id);
  if (it == mIds.end()) return Acad::eKeyNotFound;
  mPos = it - mIds.begin();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(const AcDbEntity* pEntity) {
  return pEntity ? seek(static_cast<const AcDbObject*>(pEntity)->objectId()) : Acad::eNullEntityPointer;
}

bool acdbRegApp(const ACHAR* appName, AcDbDatabase* db) {
  if (!db) db = acdbCurDwg();
  if (!db || !validSymbolName(appName)) return false;
  AcDbRegAppTable* table = nullptr;
  if (db->getRegAppTable(table, AcDb::kForWrite) != Acad::eOk) return false;
  bool ok = table->has(appName);
  if (!ok) {
    auto* rec = new AcDbRegAppTableRecord;
    rec->setName(appName);
    ok = table->add(rec) == Acad::eOk;
    if (ok) rec->close();
    else delete rec;
  }
  table->close();
  return ok;
}
