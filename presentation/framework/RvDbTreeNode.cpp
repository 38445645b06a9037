#include "RvDbTreeNode.h"

#include "RvDbStyleObject.h"
#include "RvFilingChecks.h"
#include "dbfiler.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbTreeNode,
                    rvstClass(u"AcDbObject", u"RVDBTREENODE", u"\"RvPresentation|Product Desc: Узел дерева\"", 1))

RvDbTreeNode::RvDbTreeNode(const ACHAR* caption, int data) : mCaption(caption ? caption : u""), mData(data) {}

RvDbTreeNode::~RvDbTreeNode() = default;

CString RvDbTreeNode::key() const {
  assertReadEnabled();
  return mKey;
}
void RvDbTreeNode::setKey(const CString& key) {
  assertWriteEnabled();
  mKey = key;
}
CString RvDbTreeNode::caption() const {
  assertReadEnabled();
  return mCaption;
}
void RvDbTreeNode::setCaption(const CString& caption) {
  assertWriteEnabled();
  mCaption = caption;
}
int RvDbTreeNode::data() const {
  assertReadEnabled();
  return mData;
}
void RvDbTreeNode::setData(int data) {
  assertWriteEnabled();
  mData = data;
}
bool RvDbTreeNode::needSort() const {
  assertReadEnabled();
  return mNeedSort;
}
void RvDbTreeNode::setNeedSort(bool needSort) {
  assertWriteEnabled();
  mNeedSort = needSort;
}
int RvDbTreeNode::count() const {
  assertReadEnabled();
  return mIds.length();
}

int RvDbTreeNode::findKey(const CString& key, int except) const {
  for (int i = 0; i < mKeys.length(); ++i)
    if (i != except && mKeys[i].CompareNoCase(key) == 0) return i;
  return -1;
}

int RvDbTreeNode::findId(const AcDbObjectId& id) const {
  for (int i = 0; i < mIds.length(); ++i)
    if (mIds[i] == id) return i;
  return -1;
}

CString RvDbTreeNode::uniqueKey(const CString& key, int except) const {
  assertReadEnabled();
  if (findKey(key, except) < 0) return key;
  for (int n = 1;; ++n) {
    CString candidate;
    candidate.Format(u"%s (%d)", key.GetString(), n);
    if (findKey(candidate, except) < 0) return candidate;
  }
}

void RvDbTreeNode::insertEntry(int index, const CString& key, const AcDbObjectId& id, bool owned) {
  if (index < 0 || index >= mIds.length()) {
    mKeys.append(key);
    mIds.append(id);
    mOwned.append(owned);
    return;
  }
  mKeys.insertAt(index, key);
  mIds.insertAt(index, id);
  mOwned.insertAt(index, owned);
}

AcDbObjectId RvDbTreeNode::create(const CString& key, const ACHAR* caption, int data, bool needSort, int index) {
  assertWriteEnabled();
  const int existing = findKey(key);
  if (existing >= 0) return mIds[existing];
  if (index < -1 || index > mIds.length() || database() == nullptr) return AcDbObjectId::kNull;
  auto* node = new RvDbTreeNode(caption, data);
  AcDbObjectId id;
  if (database()->addAcDbObject(id, node) != Acad::eOk) {
    delete node;
    return AcDbObjectId::kNull;
  }
  node->mNeedSort = needSort;
  node->mKey = key;
  node->setOwnerId(objectId());
  node->close();
  insertEntry(index, key, id, true);
  return id;
}

int RvDbTreeNode::setAt(const CString& key, const AcDbObjectId& id, bool takeOwnership) {
  assertWriteEnabled();
  if (takeOwnership) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForWrite) == Acad::eOk) {
      if (RvDbTreeNode* node = RvDbTreeNode::cast(object)) node->mKey = key;
      object->setOwnerId(objectId());
      object->close();
    }
  }
  const int existing = findKey(key);
  if (existing >= 0) {
    mIds[existing] = id;
    return existing;
  }
  insertEntry(-1, key, id, true);
  return mIds.length() - 1;
}

int RvDbTreeNode::setAtReference(const CString& key, const AcDbObjectId& id) {
  assertWriteEnabled();
  const int existing = findKey(key);
  if (existing >= 0) {
    mOwned[existing] = false;
    mIds[existing] = id;
    return existing;
  }
  insertEntry(-1, key, id, false);
  return mIds.length() - 1;
}

void RvDbTreeNode::setAtKey(int index, const CString& key) {
  assertWriteEnabled();
  if (index < 0 || index >= mKeys.length()) return;
  mKeys[index] = uniqueKey(key, index);
}

void RvDbTreeNode::at(int index, CString& key, AcDbObjectId& id) const {
  assertReadEnabled();
  key = mKeys[index];
  id = mIds[index];
}

bool RvDbTreeNode::at(const CString& key, AcDbObjectId& id) const {
  assertReadEnabled();
  const int i = findKey(key);
  if (i < 0) return false;
  id = mIds[i];
  return true;
}

AcDbObjectId RvDbTreeNode::at(int index) const {
  assertReadEnabled();
  return mIds[index];
}

AcDbObjectId RvDbTreeNode::at(const CString& key) const {
  AcDbObjectId id;
  at(key, id);
  return id;
}

bool RvDbTreeNode::isKeyExist(const CString& key) const {
  assertReadEnabled();
  return findKey(key) >= 0;
}
bool RvDbTreeNode::isObjectExist(const AcDbObjectId& id) const {
  assertReadEnabled();
  return findId(id) >= 0;
}

bool RvDbTreeNode::getObjectReferenceType(const AcDbObjectId& id, bool& owned) const {
  assertReadEnabled();
  const int i = findId(id);
  if (i < 0) return false;
  owned = mOwned[i];
  return true;
}

int RvDbTreeNode::index(const CString& key) const {
  assertReadEnabled();
  return findKey(key);
}
int RvDbTreeNode::indexOf(const AcDbObjectId& id) const {
  assertReadEnabled();
  return findId(id);
}

void RvDbTreeNode::removeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mIds.length()) return;
  mKeys.removeAt(index);
  mIds.removeAt(index);
  mOwned.removeAt(index);
}

void RvDbTreeNode::remove(const CString& key) { removeAt(findKey(key)); }
void RvDbTreeNode::remove(const AcDbObjectId& id) { removeAt(findId(id)); }

void RvDbTreeNode::removeAll() {
  mKeys.setLogicalLength(0);
  mIds.setLogicalLength(0);
  mOwned.setLogicalLength(0);
}

void RvDbTreeNode::renameKey(const CString& oldKey, const CString& newKey) {
  assertWriteEnabled();
  const int i = findKey(oldKey);
  if (i < 0) return;
  mKeys[i] = uniqueKey(newKey, i);
}

void RvDbTreeNode::moveKey(const CString& key, int index) {
  assertWriteEnabled();
  const int i = findKey(key);
  // An index outside the list after the removal is refused: the entry stays where it is.
  if (i < 0 || index < 0 || index > mIds.length() - 1) return;
  const CString k = mKeys[i];
  const AcDbObjectId id = mIds[i];
  const bool owned = mOwned[i];
  removeAt(i);
  if (index == mIds.length()) insertEntry(-1, k, id, owned);
  else insertEntry(index, k, id, owned);
}

namespace {
// The exchange sort of keys with their ids alongside: equal keys are never swapped.
void sortByKey(AcArray<CString>& keys, AcDbObjectIdArray* ids) {
  for (int i = 0; i + 1 < keys.length(); ++i)
    for (int j = i + 1; j < keys.length(); ++j) {
      if (keys[i].CollateNoCase(keys[j]) <= 0) continue;
      std::swap(keys[i], keys[j]);
      if (ids) std::swap((*ids)[i], (*ids)[j]);
    }
}
}  // namespace

void RvDbTreeNode::getKeyArray(AcArray<CString>& keys, bool sorted) const {
  assertReadEnabled();
  keys = mKeys;
  if (sorted) sortByKey(keys, nullptr);
}

void RvDbTreeNode::getObjectArray(AcDbObjectIdArray& ids, bool sorted) const {
  assertReadEnabled();
  ids = mIds;
  if (!sorted) return;
  AcArray<CString> keys = mKeys;
  sortByKey(keys, &ids);
}

namespace {
// Appends the ids of a node's subtree; each node is expanded once, so references that close a
// cycle end there, and each id stands in the result once.
void collectObjects(const RvDbTreeNode& node, AcDbObjectIdArray& ids, bool leavesOnly, AcDbObjectIdArray& expanded) {
  auto add = [&ids](const AcDbObjectId& id) {
    if (!ids.contains(id)) ids.append(id);
  };
  if (!leavesOnly)
    for (int i = 0; i < node.count(); ++i) add(node.at(i));
  for (int i = 0; i < node.count(); ++i) {
    const AcDbObjectId id = node.at(i);
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
    if (object->isA() != RvDbTreeNode::desc()) {
      add(id);
    } else if (!expanded.contains(id)) {
      expanded.append(id);
      collectObjects(*static_cast<RvDbTreeNode*>(object), ids, false, expanded);
    }
    object->close();
  }
}
}  // namespace

void RvDbTreeNode::getAllObjects(AcDbObjectIdArray& ids, bool leavesOnly) const {
  assertReadEnabled();
  AcDbObjectIdArray expanded;
  if (!objectId().isNull()) expanded.append(objectId());
  collectObjects(*this, ids, leavesOnly, expanded);
}

AcDbObjectId RvDbTreeNode::expressionStorageId() const {
  assertReadEnabled();
  return mExpressionStorageId;
}
void RvDbTreeNode::setExpressionStorageId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mExpressionStorageId = id;
}

void RvDbTreeNode::eraseEntries(Adesk::Boolean erasing) {
  for (int i = mIds.length() - 1; i >= 0; --i) {
    const int first = findId(mIds[i]);
    if (!mOwned[first]) continue;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, mIds[i], AcDb::kForWrite, true) != Acad::eOk) continue;
    if (object->isErased() == static_cast<bool>(erasing)) {
      object->close();
      continue;
    }
    RvDbTreeNode* node = RvDbTreeNode::cast(object);
    RvDbStyleObject* style = RvDbStyleObject::cast(object);
    if (node) node->mErasingByParent = true;
    if (style) style->mErasingByParent = true;
    object->erase(erasing);
    if (node) node->mErasingByParent = false;
    if (style) style->mErasingByParent = false;
    object->close();
  }
}

Acad::ErrorStatus RvDbTreeNode::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = AcDbObject::subErase(erasing);
  if (es != Acad::eOk) return es;
  // Undo restores the node and its entries as recorded; the subtree is not walked again.
  if (isUndoing() || ownerId().isNull()) return Acad::eOk;
  eraseEntries(erasing);
  if (mErasingByParent) return Acad::eOk;
  RvDbTreeNode* owner = nullptr;
  if (acdbOpenObject(owner, ownerId(), AcDb::kForWrite) != Acad::eOk) return Acad::eOk;
  if (erasing) {
    owner->remove(objectId());
  } else if (!owner->isObjectExist(objectId())) {
    // Put back under its key; a key taken meanwhile by another entry gives the node the next free one.
    mKey = owner->uniqueKey(mKey);
    owner->insertEntry(-1, mKey, objectId(), false);
  }
  owner->close();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbTreeNode::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersion);
  filer->writeString(mKey.GetString());
  filer->writeString(mCaption.GetString());
  filer->writeInt32(mData);
  filer->writeBool(mNeedSort);
  filer->writeInt32(mIds.length());
  for (int i = 0; i < mIds.length(); ++i) {
    filer->writeString(mKeys[i].GetString());
    filer->writeBool(mOwned[i]);
    if (mOwned[i]) filer->writeSoftOwnershipId(AcDbSoftOwnershipId(mIds[i]));
    else filer->writeSoftPointerId(AcDbSoftPointerId(mIds[i]));
  }
  filer->writeHardOwnershipId(AcDbHardOwnershipId(mExpressionStorageId));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTreeNode::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = rvfile::readVersion(filer, version)) != Acad::eOk) return es;
  if (version == 0) return Acad::eOk;
  // Everything is read into a copy first, so that a damaged record leaves the node as it was.
  CString key, caption;
  Adesk::Int32 data = 0, count = 0;
  bool needSort = false;
  if (!rvfile::readString(filer, key) || !rvfile::readString(filer, caption) || filer->readInt32(&data) != Acad::eOk ||
      filer->readBool(&needSort) != Acad::eOk)
    return rvfile::readFailure(filer);
  if ((es = rvfile::readCount(filer, count)) != Acad::eOk) return es;
  AcArray<CString> keys;
  AcDbObjectIdArray ids;
  AcArray<bool> owned;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    CString entryKey;
    bool entryOwned = false;
    AcDbObjectId id;
    if (!rvfile::readString(filer, entryKey) || filer->readBool(&entryOwned) != Acad::eOk)
      return rvfile::readFailure(filer);
    if (entryOwned) {
      AcDbSoftOwnershipId soft;
      if (filer->readSoftOwnershipId(&soft) != Acad::eOk) return rvfile::readFailure(filer);
      id = soft;
    } else {
      AcDbSoftPointerId soft;
      if (filer->readSoftPointerId(&soft) != Acad::eOk) return rvfile::readFailure(filer);
      id = soft;
    }
    if (id.isNull()) continue;
    keys.append(entryKey);
    ids.append(id);
    owned.append(entryOwned);
  }
  AcDbObjectId storage = mExpressionStorageId;
  if (version >= 7) {
    AcDbHardOwnershipId hard;
    if (filer->readHardOwnershipId(&hard) != Acad::eOk) return rvfile::readFailure(filer);
    storage = hard;
  }
  mKey = key;
  mCaption = caption;
  mData = data;
  mNeedSort = needSort;
  mKeys = keys;
  mIds = ids;
  mOwned = owned;
  mExpressionStorageId = storage;
  return filer->filerStatus();
}
