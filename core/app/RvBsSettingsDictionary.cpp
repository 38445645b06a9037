#include "RvBsSettingsDictionary.h"

#include <memory>
#include <vector>

#include "acdb.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbmain.h"
#include "dbsymutl.h"
#include "dbxrecrd.h"
#include "rvtext.h"

namespace {

// A result-buffer chain released on scope exit.
struct ChainDeleter {
  void operator()(resbuf* rb) const { acutRelRb(rb); }
};
typedef std::unique_ptr<resbuf, ChainDeleter> Chain;

bool isSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

AcDbObjectId rootOf(AcDbDatabase* database) {
  return database ? database->namedObjectsDictionaryId() : AcDbObjectId::kNull;
}

AcDbDatabase* workingDatabase() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services ? services->workingDatabase() : nullptr;
}

// An object opened for the length of one step, closed on scope exit.
template <class T>
struct Opened {
  T* object = nullptr;
  ~Opened() {
    if (object) object->close();
  }
};

// The kind of entry a path step finds.
Acad::ErrorStatus entryIs(const AcDbObjectId& id, AcRxClass* kind) {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return Acad::eInvalidKey;
  const bool right = object->isKindOf(kind);
  object->close();
  return right ? Acad::eOk : Acad::eInvalidKey;
}

// Erases a new object and takes its entry out of its owner dictionary: the undo of a partial creation.
void undoAdded(const AcDbObjectId& ownerId, const AcDbObjectId& id) {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForWrite) == Acad::eOk) {
    object->erase();
    object->close();
  }
  AcDbDictionary* owner = nullptr;
  if (acdbOpenObject(owner, ownerId, AcDb::kForWrite) == Acad::eOk) {
    owner->remove(id);
    owner->close();
  }
}

Acad::ErrorStatus addTo(const AcDbObjectId& dictionaryId, const CString& name, AcDbObject* object,
                        AcDbObjectId& added) {
  AcDbDictionary* dictionary = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(dictionary, dictionaryId, AcDb::kForWrite);
  if (es != Acad::eOk) {
    delete object;
    return es;
  }
  es = dictionary->setAt(name, object, added);
  if (es == Acad::eOk) {
    object->close();
  } else {
    delete object;
  }
  dictionary->close();
  return es;
}

// An item that marks empty data: the host's xrecords keep at least one item.
constexpr short kEmptyMark = 0;

resbuf* newItem(short code) { return acutNewRb(code); }

}  // namespace

RvBsSettingsDictionary::RvBsSettingsDictionary(AcDbDatabase* database) {
  AcDbDatabase* bound = database ? database : workingDatabase();
  if (!bound) return;
  m_rootId = rootOf(bound);
  m_sectionId = m_rootId;
  m_section = u"\\";
}

Acad::ErrorStatus RvBsSettingsDictionary::setSection(const char16_t* rawPath, bool create) {
  if (!rawPath) {
    m_sectionId = rootOf(workingDatabase());
    m_keyId = AcDbObjectId::kNull;
    m_section = u"\\";
    m_key.Empty();
  }
  CString path = rawPath ? rawPath : u"";
  path.Trim();
  AcDbObjectId startId = m_sectionId.isValid() ? m_sectionId : m_rootId;
  CString sectionPath = m_section;
  const bool absolute = !path.IsEmpty() && isSeparator(path[0]);
  if (absolute) {
    path = path.Mid(1);
    startId = m_rootId;
    sectionPath = u"\\";
  }
  bool keyNamed = true;
  if (!path.IsEmpty() && isSeparator(path[path.GetLength() - 1])) {
    path = path.Left(path.GetLength() - 1);
    keyNamed = false;
  }
  if (absolute && path.IsEmpty()) {
    m_sectionId = m_rootId;
    m_section = u"\\";
    m_key.Empty();
    m_keyId = AcDbObjectId::kNull;
    return Acad::eOk;
  }

  std::vector<CString> parts;
  for (int start = 0;;) {
    int end = start;
    while (end < path.GetLength() && !isSeparator(path[end])) ++end;
    parts.push_back(path.Mid(start, end - start));
    if (end >= path.GetLength()) break;
    start = end + 1;
  }
  for (const CString& part : parts) {
    const Acad::ErrorStatus es = AcDbSymbolUtilities::servicesPtr()->validateSymbolName(part, false);
    if (es != Acad::eOk) return es;
  }
  CString keyName;
  if (keyNamed) {
    keyName = parts.back();
    parts.pop_back();
  }

  // First walk what exists, creating nothing, so that a wrong kind of entry is found before anything is
  // added.
  AcDbObjectId currentId = startId;
  if (const Acad::ErrorStatus es = entryIs(currentId, AcDbDictionary::desc()); es != Acad::eOk)
    return currentId.isValid() ? es : Acad::eNullObjectId;
  size_t existing = 0;
  AcDbObjectId keyId;
  for (; existing < parts.size(); ++existing) {
    Opened<AcDbDictionary> dictionary;
    if (Acad::ErrorStatus es = acdbOpenObject(dictionary.object, currentId, AcDb::kForRead); es != Acad::eOk) return es;
    AcDbObjectId next;
    if (dictionary.object->getAt(parts[existing], next) != Acad::eOk) break;
    if (entryIs(next, AcDbDictionary::desc()) != Acad::eOk) return Acad::eInvalidKey;
    currentId = next;
    sectionPath += parts[existing] + u"\\";
  }
  const bool allDictionariesExist = existing == parts.size();
  if (allDictionariesExist && keyNamed) {
    Opened<AcDbDictionary> dictionary;
    if (Acad::ErrorStatus es = acdbOpenObject(dictionary.object, currentId, AcDb::kForRead); es != Acad::eOk) return es;
    if (dictionary.object->getAt(keyName, keyId) == Acad::eOk && entryIs(keyId, AcDbXrecord::desc()) != Acad::eOk)
      return Acad::eInvalidKey;
  }
  const bool complete = allDictionariesExist && (!keyNamed || keyId.isValid());
  if (!complete && !create) return Acad::eKeyNotFound;

  // Then add what is missing; a failed addition takes back everything this call added.
  AcDbObjectId firstAddedOwner, firstAdded;
  auto add = [&](const CString& name, AcDbObject* object, AcDbObjectId& added) {
    const AcDbObjectId owner = currentId;
    const Acad::ErrorStatus es = addTo(owner, name, object, added);
    if (es == Acad::eOk && !firstAdded.isValid()) {
      firstAddedOwner = owner;
      firstAdded = added;
    }
    return es;
  };
  for (size_t i = existing; i < parts.size(); ++i) {
    AcDbObjectId added;
    if (const Acad::ErrorStatus es = add(parts[i], new AcDbDictionary, added); es != Acad::eOk) {
      if (firstAdded.isValid()) undoAdded(firstAddedOwner, firstAdded);
      return es;
    }
    currentId = added;
    sectionPath += parts[i] + u"\\";
  }
  if (keyNamed && !keyId.isValid()) {
    if (const Acad::ErrorStatus es = add(keyName, new AcDbXrecord, keyId); es != Acad::eOk) {
      if (firstAdded.isValid()) undoAdded(firstAddedOwner, firstAdded);
      return es;
    }
  }
  m_sectionId = currentId;
  m_section = sectionPath;
  m_keyId = keyNamed ? keyId : AcDbObjectId::kNull;
  m_key = keyNamed ? keyName : CString();
  return Acad::eOk;
}

Acad::ErrorStatus RvBsSettingsDictionary::clearSection() {
  if (m_keyId.isValid()) {
    AcDbXrecord* record = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(record, m_keyId, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    Chain empty(newItem(kEmptyMark));
    es = record->setFromRbChain(*empty);
    record->close();
    return es;
  }
  if (!m_sectionId.isValid()) return Acad::eKeyNotFound;
  if (m_sectionId == m_rootId) return Acad::eNotApplicable;
  AcDbDictionary* dictionary = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(dictionary, m_sectionId, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  std::unique_ptr<AcDbDictionaryIterator> it(dictionary->newIterator());
  for (; it && !it->done(); it->next()) {
    AcDbObject* entry = nullptr;
    es = it->getObject(entry, AcDb::kForWrite);
    if (es != Acad::eOk) break;
    entry->erase();
    entry->close();
  }
  dictionary->close();
  return es;
}

Acad::ErrorStatus RvBsSettingsDictionary::eraseSection() {
  if (m_keyId.isValid()) {
    AcDbXrecord* record = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(record, m_keyId, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    const AcDbObjectId ownerId = record->ownerId();
    record->erase();
    record->close();
    AcDbDictionary* owner = nullptr;
    es = acdbOpenObject(owner, ownerId, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    owner->remove(m_keyId);
    owner->close();
    m_keyId = AcDbObjectId::kNull;
    m_key.Empty();
    return Acad::eOk;
  }
  if (!m_sectionId.isValid()) return Acad::eKeyNotFound;
  if (m_sectionId == m_rootId) return Acad::eNotApplicable;
  AcDbDictionary* dictionary = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(dictionary, m_sectionId, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  dictionary->erase();
  dictionary->close();
  return setSection(u"\\", true);
}

bool RvBsSettingsDictionary::writeBuf(const CString& name, resbuf* valueItem) {
  Chain value(valueItem);
  if (!value || !m_keyId.isValid()) return false;
  AcDbXrecord* record = nullptr;
  if (acdbOpenObject(record, m_keyId, AcDb::kForWrite) != Acad::eOk) return false;
  resbuf* raw = nullptr;
  record->rbChain(&raw);
  Chain chain(raw);
  // The empty mark goes once real data arrive.
  if (chain && chain->restype == kEmptyMark && !chain->rbnext) chain.reset();
  resbuf* found = nullptr;
  resbuf* last = nullptr;
  for (resbuf* p = chain.get(); p; p = p->rbnext) {
    last = p;
    if (!found && p->restype == AcDb::kDxfText && p->rbnext && p->resval.rstring &&
        name.CompareNoCase(p->resval.rstring) == 0)
      found = p;
  }
  if (found) {
    // The pair keeps its place; its value item is replaced.
    resbuf* old = found->rbnext;
    value->rbnext = old->rbnext;
    old->rbnext = nullptr;
    acutRelRb(old);
    found->rbnext = value.release();
  } else {
    resbuf* nameItem = newItem(AcDb::kDxfText);
    nameItem->resval.rstring = acutNewString(name);
    nameItem->rbnext = value.release();
    if (last) {
      last->rbnext = nameItem;
    } else {
      chain.reset(nameItem);
    }
  }
  const bool stored = record->setFromRbChain(*chain) == Acad::eOk;
  record->close();
  return stored;
}

template <class Use>
bool RvBsSettingsDictionary::readBuf(const CString& name, Use use) const {
  if (!m_keyId.isValid()) return false;
  AcDbXrecord* record = nullptr;
  if (acdbOpenObject(record, m_keyId, AcDb::kForRead) != Acad::eOk) return false;
  resbuf* raw = nullptr;
  record->rbChain(&raw);
  record->close();
  Chain chain(raw);
  for (const resbuf* p = chain.get(); p; p = p->rbnext) {
    if (p->restype == AcDb::kDxfText && p->rbnext && p->resval.rstring && name.CompareNoCase(p->resval.rstring) == 0)
      return use(*p->rbnext);
  }
  return false;
}

bool RvBsSettingsDictionary::write(const CString& name, int value) {
  resbuf* item = newItem(AcDb::kDxfInt32);
  item->resval.rlong = value;
  return writeBuf(name, item);
}

bool RvBsSettingsDictionary::write(const CString& name, double value) {
  resbuf* item = newItem(AcDb::kDxfReal);
  item->resval.rreal = value;
  return writeBuf(name, item);
}

bool RvBsSettingsDictionary::write(const CString& name, const CString& value) {
  resbuf* item = newItem(AcDb::kDxfText);
  item->resval.rstring = acutNewString(value);
  return writeBuf(name, item);
}

namespace {
resbuf* idItem(short code, const AcDbObjectId& id) {
  resbuf* item = newItem(code);
  acdbGetAdsName(item->resval.rlname, id);
  return item;
}
}  // namespace

bool RvBsSettingsDictionary::write(const CString& name, const AcDbSoftPointerId& value) {
  return writeBuf(name, idItem(AcDb::kDxfSoftPointerId, value));
}

bool RvBsSettingsDictionary::write(const CString& name, const AcDbHardPointerId& value) {
  return writeBuf(name, idItem(AcDb::kDxfHardPointerId, value));
}

bool RvBsSettingsDictionary::read(const CString& name, int& value) const {
  return readBuf(name, [&](const resbuf& item) {
    if (item.restype != AcDb::kDxfInt32) return false;
    value = item.resval.rlong;
    return true;
  });
}

bool RvBsSettingsDictionary::read(const CString& name, double& value) const {
  return readBuf(name, [&](const resbuf& item) {
    if (item.restype != AcDb::kDxfReal) return false;
    value = item.resval.rreal;
    return true;
  });
}

bool RvBsSettingsDictionary::read(const CString& name, CString& value) const {
  return readBuf(name, [&](const resbuf& item) {
    if (item.restype != AcDb::kDxfText) return false;
    value = item.resval.rstring ? item.resval.rstring : u"";
    return true;
  });
}

namespace {
template <class Id>
bool readId(const resbuf& item, short code, Id& value) {
  if (item.restype != code) return false;
  AcDbObjectId id;
  if (acdbGetObjectId(id, item.resval.rlname) != Acad::eOk) return false;
  value = id;
  return true;
}
}  // namespace

bool RvBsSettingsDictionary::read(const CString& name, AcDbSoftPointerId& value) const {
  return readBuf(name, [&](const resbuf& item) { return readId(item, AcDb::kDxfSoftPointerId, value); });
}

bool RvBsSettingsDictionary::read(const CString& name, AcDbHardPointerId& value) const {
  return readBuf(name, [&](const resbuf& item) { return readId(item, AcDb::kDxfHardPointerId, value); });
}
