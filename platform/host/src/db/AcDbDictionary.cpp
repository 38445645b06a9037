#include <cstdlib>

#include "DbImpl.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbxrecrd.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, DICTIONARY, "AcDb")

namespace {
constexpr Adesk::UInt32 kDictionaryVersion = 1;

char16_t foldCase(char16_t c) {
  if (c >= u'a' && c <= u'z') return char16_t(c - 32);
  if (c >= 0x0430 && c <= 0x044F) return char16_t(c - 0x20);  // Cyrillic а-я
  if (c >= 0x0450 && c <= 0x045F) return char16_t(c - 0x50);  // Cyrillic ѐ-џ
  return c;
}
}  // namespace

std::u16string rvdbNameKey(const ACHAR* name) {
  std::u16string key;
  for (; name && *name; ++name) key.push_back(foldCase(*name));
  return key;
}

int acdbCompareNames(const ACHAR* a, const ACHAR* b) {
  if (!a) a = u"";
  if (!b) b = u"";
  for (;; ++a, ++b) {
    char16_t x = foldCase(*a), y = foldCase(*b);
    if (x != y) return x < y ? -1 : 1;
    if (!x) return 0;
  }
}

AcDbDictionary::AcDbDictionary() = default;
AcDbDictionary::~AcDbDictionary() = default;

std::vector<AcDbDictionary::Entry>::const_iterator AcDbDictionary::find(const ACHAR* name) const {
  auto it = std::lower_bound(mEntries.begin(), mEntries.end(), name,
                             [](const Entry& e, const ACHAR* n) { return acdbCompareNames(e.name.c_str(), n) < 0; });
  if (it != mEntries.end() && acdbCompareNames(it->name.c_str(), name) == 0) return it;
  return mEntries.end();
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* entryName, AcDbObjectId& entryId) const {
  assertReadEnabled();
  entryId.setNull();
  if (!entryName) return Acad::eInvalidKey;
  auto it = find(entryName);
  if (it == mEntries.end() || it->id.isErased()) return Acad::eKeyNotFound;
  entryId = it->id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* entryName, AcDbObject*& entryObj, AcDb::OpenMode mode) const {
  entryObj = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getAt(entryName, id);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(entryObj, id, mode);
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId objId, ACHAR*& name) const {
  assertReadEnabled();
  name = nullptr;
  for (const Entry& e : mEntries)
    if (e.id == objId) {
      name = acutNewString(e.name.c_str());
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}

bool AcDbDictionary::has(const ACHAR* entryName) const {
  AcDbObjectId id;
  return getAt(entryName, id) == Acad::eOk;
}

bool AcDbDictionary::has(AcDbObjectId objId) const {
  assertReadEnabled();
  for (const Entry& e : mEntries)
    if (e.id == objId) return !objId.isErased();
  return false;
}

Adesk::UInt32 AcDbDictionary::numEntries() const {
  assertReadEnabled();
  Adesk::UInt32 n = 0;
  for (const Entry& e : mEntries)
    if (!e.id.isErased()) ++n;
  return n;
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* srchKey, AcDbObject* newValue, AcDbObjectId& retObjId) {
  retObjId.setNull();
  if (!srchKey || !*srchKey || !newValue) return Acad::eInvalidKey;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  AcDbDatabase* db = database();
  if (!db) return Acad::eNotInDatabase;
  if (newValue->isDatabaseResident()) {
    if (newValue->database() != db) return Acad::eWrongDatabase;
    retObjId = newValue->objectId();
  } else {
    Acad::ErrorStatus es = db->addAcDbObject(retObjId, newValue);
    if (es != Acad::eOk) return es;
  }
  assertWriteEnabled();
  newValue->setOwnerId(objectId());
  auto it = find(srchKey);
  if (it != mEntries.end()) {
    AcDbObjectId old = it->id;
    size_t index = size_t(it - mEntries.begin());
    mEntries[index].id = retObjId;
    mEntries[index].name = srchKey;
    if (old != retObjId) {
      AcDbObject* oldObj = nullptr;
      if (acdbOpenObject(oldObj, old, AcDb::kForWrite, true) == Acad::eOk) {
        if (!oldObj->isErased()) oldObj->erase();
        oldObj->close();
      }
    }
    return Acad::eOk;
  }
  Entry entry{srchKey, retObjId};
  auto pos = std::lower_bound(mEntries.begin(), mEntries.end(), entry, [](const Entry& a, const Entry& b) {
    return acdbCompareNames(a.name.c_str(), b.name.c_str()) < 0;
  });
  mEntries.insert(pos, entry);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key) {
  AcDbObjectId id;
  return remove(key, id);
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key, AcDbObjectId& returnId) {
  returnId.setNull();
  if (!key) return Acad::eInvalidKey;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  auto it = find(key);
  if (it == mEntries.end()) return Acad::eKeyNotFound;
  AcDbObjectId id = it->id;
  Acad::ErrorStatus es = remove(id);
  if (es == Acad::eOk) returnId = id;
  return es;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId objId) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  auto it = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.id == objId; });
  if (it == mEntries.end()) return Acad::eKeyNotFound;
  assertWriteEnabled();
  mEntries.erase(it);
  // The removed object no longer belongs to this dictionary.
  if (AcDbStub* s = objId.stub())
    if (s->object && s->object->ownerId() == objectId()) AcDbObjectImpl::of(s->object)->owner.setNull();
  return Acad::eOk;
}

bool AcDbDictionary::setName(const ACHAR* oldName, const ACHAR* newName) {
  if (!oldName || !newName || !*newName || !isWriteEnabled()) return false;
  auto it = find(oldName);
  if (it == mEntries.end()) return false;
  auto other = find(newName);
  if (other != mEntries.end() && other != it) return false;
  assertWriteEnabled();
  Entry e{newName, it->id};
  mEntries.erase(it);
  auto pos = std::lower_bound(mEntries.begin(), mEntries.end(), e, [](const Entry& a, const Entry& b) {
    return acdbCompareNames(a.name.c_str(), b.name.c_str()) < 0;
  });
  mEntries.insert(pos, e);
  return true;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator(AcRx::DictIterType) const {
  assertReadEnabled();
  return new AcDbDictionaryIterator(mEntries);
}

// Erasing a dictionary erases the entries it owns.
Acad::ErrorStatus AcDbDictionary::subErase(Adesk::Boolean erasing) {
  for (const Entry& e : mEntries) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, e.id, AcDb::kForWrite, true) != Acad::eOk) continue;
    if (obj->ownerId() == objectId() && obj->isErased() != bool(erasing)) obj->erase(erasing);
    obj->close();
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kDictionaryVersion);
  filer->writeBool(mHard);
  filer->writeInt16(Adesk::Int16(mMergeStyle));
  // Erased entries are not saved, nor cloned: their objects are not in the file or the clone either.
  const AcDb::FilerType type = filer->filerType();
  bool toFile = type == AcDb::kFileFiler || type == AcDb::kDeepCloneFiler || type == AcDb::kWblockCloneFiler;
  Adesk::UInt32 n = 0;
  for (const Entry& e : mEntries)
    if (!toFile || !e.id.isErased()) ++n;
  filer->writeUInt32(n);
  for (const Entry& e : mEntries) {
    if (toFile && e.id.isErased()) continue;
    filer->writeString(e.name.c_str());
    if (mHard) filer->writeHardOwnershipId(e.id);
    else filer->writeSoftOwnershipId(e.id);
  }
  return filer->filerStatus();
}

namespace {
// A merge style read from a file: any other number is damage, which would be used as the style.
bool isMergeStyle(Adesk::Int16 merge) { return merge >= AcDb::kDrcNotApplicable && merge <= AcDb::kDrcUnmangleName; }
}  // namespace

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0, n = 0;
  Adesk::Int16 merge = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kDictionaryVersion) return Acad::eMakeMeProxy;
  filer->readBool(&mHard);
  filer->readInt16(&merge);
  if (filer->readUInt32(&n) != Acad::eOk) return filer->filerStatus();
  if (!isMergeStyle(merge)) return Acad::eInvalidInput;
  std::vector<Entry> entries;
  for (Adesk::UInt32 i = 0; i < n; ++i) {
    ACHAR* name = nullptr;
    AcDbSoftOwnershipId id;
    filer->readString(&name);
    filer->readSoftOwnershipId(&id);
    if (filer->filerStatus() != Acad::eOk) {
      std::free(name);
      return filer->filerStatus();
    }
    // An entry whose object the file does not hold (its reference set to null) names nothing.
    if (!id.isNull()) entries.push_back({name ? name : u"", id});
    std::free(name);
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return acdbCompareNames(a.name.c_str(), b.name.c_str()) < 0; });
  mEntries = std::move(entries);
  mMergeStyle = AcDb::DuplicateRecordCloning(merge);
  return Acad::eOk;
}

AcDbDictionaryIterator::AcDbDictionaryIterator(std::vector<AcDbDictionary::Entry> entries)
    : mEntries(std::move(entries)) {
  skipErased();
}
void AcDbDictionaryIterator::skipErased() {
  while (mPos < mEntries.size() && mEntries[mPos].id.isErased()) ++mPos;
}
const ACHAR* AcDbDictionaryIterator::name() const { return done() ? nullptr : mEntries[mPos].name.c_str(); }
AcDbObjectId AcDbDictionaryIterator::objectId() const { return done() ? AcDbObjectId::kNull : mEntries[mPos].id; }
Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& pObject, AcDb::OpenMode mode) {
  pObject = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenObject(pObject, mEntries[mPos].id, mode);
}
bool AcDbDictionaryIterator::done() const { return mPos >= mEntries.size(); }
bool AcDbDictionaryIterator::next() {
  if (done()) return false;
  ++mPos;
  skipErased();
  return !done();
}
bool AcDbDictionaryIterator::seek(AcDbObjectId objId) {
  for (size_t i = 0; i < mEntries.size(); ++i)
    if (mEntries[i].id == objId) {
      mPos = i;
      return true;
    }
  return false;
}

// --- xrecord ----------------------------------------------------------------------------------

ACRX_DXF_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, XRECORD, "AcDb")

AcDbXrecord::AcDbXrecord() = default;
AcDbXrecord::~AcDbXrecord() { acutRelRb(mData); }

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** ppRb, AcDbDatabase*) const {
  if (!ppRb) return Acad::eInvalidInput;
  assertReadEnabled();
  *ppRb = acutCopyRb(mData);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& pRb, AcDbDatabase*) {
  for (const resbuf* p = &pRb; p; p = p->rbnext) {
    int code = p->restype;
    if (code == AcDb::kDxfHandle || code == 105 || code >= AcDb::kDxfXdAsciiString || code < -5)
      return Acad::eInvalidResBuf;
    if (AcDbResbuf::kindOfCode(code) == AcDbResbuf::ValueKind::kNone && code != 0) return Acad::eInvalidResBuf;
  }
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  assertWriteEnabled();
  resbuf* copy = acutCopyRb(&pRb);
  acutRelRb(mData);
  mData = copy;
  return Acad::eOk;
}

Acad::ErrorStatus rvdbWriteResbufChain(AcDbDwgFiler* filer, const resbuf* rb);
Acad::ErrorStatus rvdbReadResbufChain(AcDbDwgFiler* filer, resbuf*& out);

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kDictionaryVersion);
  filer->writeBool(mXlate);
  filer->writeInt16(Adesk::Int16(mMergeStyle));
  return rvdbWriteResbufChain(filer, mData);
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  Adesk::Int16 merge = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kDictionaryVersion) return Acad::eMakeMeProxy;
  filer->readBool(&mXlate);
  filer->readInt16(&merge);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (!isMergeStyle(merge)) return Acad::eInvalidInput;
  resbuf* data = nullptr;
  es = rvdbReadResbufChain(filer, data);
  if (es != Acad::eOk) {
    acutRelRb(data);
    return es;
  }
  acutRelRb(mData);
  mData = data;
  mMergeStyle = AcDb::DuplicateRecordCloning(merge);
  return Acad::eOk;
}
