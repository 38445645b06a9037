// Drawing tree queries and label connections.
#include "rvstTree.h"

#include "RvDbStyleCurve.h"
#include "RvDbStyleEntity.h"
#include "RvDbStyleObject.h"
#include "RvDbTreeNode.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbdict.h"
#include "dbhandle.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

namespace rvtree {
constexpr char16_t kProductDictionary[] = u"VESTREL";
constexpr char16_t kNoName[] = u"<НЕТ ЗНАЧЕНИЯ>";
constexpr short kAppGroup = 1001;
// The extended-data group that holds an object's handle; each connection is stored as one such
// item.
constexpr short kHandleGroup = 1005;

// Looks up an entry of the product dictionary without creating anything; a missing dictionary or
// entry gives the null id.
AcDbObjectId rootOf(AcDbDatabase* db, const ACHAR* entry) {
  if (!db) return AcDbObjectId::kNull;
  AcDbObjectId productId;
  {
    // The block closes the named objects dictionary before the product dictionary is opened.
    AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
    if (named.openStatus() != Acad::eOk || named->getAt(kProductDictionary, productId) != Acad::eOk)
      return AcDbObjectId::kNull;
  }
  AcDbObjectPointer<AcDbDictionary> product(productId, AcDb::kForRead);
  AcDbObjectId root;
  if (product.openStatus() != Acad::eOk || product->getAt(entry, root) != Acad::eOk) return AcDbObjectId::kNull;
  return root;
}

// The entry of a dictionary open for write, made as an empty dictionary when missing; null when it
// cannot be made.
AcDbObjectId childDictionary(AcDbDictionary* parent, const ACHAR* key) {
  AcDbObjectId id;
  if (parent->getAt(key, id) == Acad::eOk) return id;
  auto made = std::make_unique<AcDbDictionary>();
  // When the insertion fails the unique_ptr still owns the new dictionary and deletes it.
  if (parent->setAt(key, made.get(), id) != Acad::eOk) return AcDbObjectId::kNull;
  // The parent holds it now.
  made.release()->close();
  return id;
}

// Reads the name of a symbol table record; an empty string stands for a record that cannot be
// opened or named.
template <class Record>
CString recordName(const AcDbObjectId& id) {
  AcDbObjectPointer<Record> record(id, AcDb::kForRead);
  if (record.openStatus() != Acad::eOk) return CString();
  const ACHAR* name = nullptr;
  if (record->getName(name) != Acad::eOk || !name) return CString();
  // Copied while the record is still open, since the pointer refers to the record's own name.
  return CString(name);
}

// The object id a 1005 item stands for in the object's drawing, or null.
AcDbObjectId resolve(AcDbDatabase* db, const resbuf* rb) {
  // Items of other groups, such as the leading application name, resolve to null, so callers can
  // pass every item of a chain.
  if (!db || rb->restype != kHandleGroup || !rb->resval.rstring) return AcDbObjectId::kNull;
  AcDbObjectId id;
  // The false argument keeps the database from creating an id for a handle it does not know.
  if (db->getAcDbObjectId(id, false, AcDbHandle(rb->resval.rstring)) != Acad::eOk) return AcDbObjectId::kNull;
  return id;
}

// The object's extended data of the application, or null; the caller releases it.
resbuf* connections(const AcDbObject* object, const ACHAR* appName) { return object->xData(appName); }
}  // namespace rvtree

AcDbObjectId rvstGetObjectsRoot(AcDbDatabase* db) { return rvtree::rootOf(db, u"Objects"); }
AcDbObjectId rvstGetDocumentsRoot(AcDbDatabase* db) { return rvtree::rootOf(db, u"Documents"); }
AcDbObjectId rvstGetStylesRoot(AcDbDatabase* db) { return rvtree::rootOf(db, u"Styles"); }
AcDbObjectId rvstGetProductEntry(AcDbDatabase* db, const ACHAR* key) { return rvtree::rootOf(db, key); }
AcDbObjectId rvstObjectIdFromOldId(const AcDbObjectId& id) { return id; }

AcDbObjectId rvstGetDictionaryEntry(const AcDbObjectId& dictionaryId, const ACHAR* key) {
  AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
  AcDbObjectId id;
  if (dictionary.openStatus() != Acad::eOk || dictionary->getAt(key, id) != Acad::eOk) return AcDbObjectId::kNull;
  return id;
}

// Makes sure that product dictionary, entry dictionary and node exist, creating what is missing
// level by level. Succeeds without calling make when the key is already there.
bool rvstMakeProductNode(AcDbDatabase* db, const ACHAR* entry, const ACHAR* key,
                         std::unique_ptr<AcDbObject> (*make)()) {
  if (db == nullptr) return false;
  AcDbDictionary* named = nullptr;
  // Opened for write because the product dictionary may have to be added to it.
  if (db->getNamedObjectsDictionary(named, AcDb::kForWrite) != Acad::eOk) return false;
  const AcDbObjectId productId = rvtree::childDictionary(named, rvtree::kProductDictionary);
  named->close();
  // A null id from a failed creation cannot be opened, so the status test below covers that case
  // too.
  AcDbObjectPointer<AcDbDictionary> product(productId, AcDb::kForWrite);
  if (product.openStatus() != Acad::eOk) return false;
  const AcDbObjectId entryId = rvtree::childDictionary(product.object(), entry);
  product.close();
  AcDbObjectPointer<AcDbDictionary> registry(entryId, AcDb::kForWrite);
  if (registry.openStatus() != Acad::eOk) return false;
  AcDbObjectId nodeId;
  if (registry->getAt(key, nodeId) == Acad::eOk) return true;
  std::unique_ptr<AcDbObject> node = make();
  // Until setAt succeeds the unique_ptr owns the node and frees it on failure.
  if (!node || registry->setAt(key, node.get(), nodeId) != Acad::eOk) return false;
  // The dictionary holds it now.
  node.release()->close();
  return true;
}

CString rvstGetLayerName(const AcDbObjectId& layerId) { return rvtree::recordName<AcDbLayerTableRecord>(layerId); }
CString rvstGetTextStyleName(const AcDbObjectId& textStyleId) {
  return rvtree::recordName<AcDbTextStyleTableRecord>(textStyleId);
}

// The placeholder text is returned both for an object that cannot be opened and for one of a class
// without a name here.
CString rvstGetObjectName(const AcDbObjectId& id) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return rvtree::kNoName;
  if (auto* style = RvDbStyleObject::cast(object.object())) return style->name();
  if (auto* entity = RvDbStyleEntity::cast(object.object())) return entity->name();
  if (auto* curve = RvDbStyleCurve::cast(object.object())) return curve->name();
  return rvtree::kNoName;
}

// An object that cannot be opened counts as erased. Classes other than style entities and style
// curves are never reported as erased.
bool rvstIsErasedFromProject(const AcDbObjectId& id) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return true;
  if (auto* entity = RvDbStyleEntity::cast(object.object())) return entity->isErasedFromProject();
  if (auto* curve = RvDbStyleCurve::cast(object.object())) return curve->isErasedFromProject();
  return false;
}

// As above, an object that cannot be opened gives true and an unrelated class false.
bool rvstIsDrawingOnlyObject(const AcDbObjectId& id) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return true;
  if (auto* entity = RvDbStyleEntity::cast(object.object())) return entity->isDrawingOnlyObject();
  if (auto* curve = RvDbStyleCurve::cast(object.object())) return curve->isDrawingOnlyObject();
  return false;
}

AcDbObjectId rvstGetExpressionStorageId(const AcDbObjectId& id) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  const AcRxClass* cls = object->isA();
  // Compares the exact class, so objects of classes derived from RvDbTreeNode do not take this
  // path.
  if (cls == RvDbTreeNode::desc()) return static_cast<RvDbTreeNode*>(object.object())->expressionStorageId();
  // Label styles and expression storages belong to modules above this one: known by their class names.
  const CString name = cls ? CString(cls->name()) : CString();
  // An expression storage is its own answer; a label style uses the storage of the tree node that
  // owns it.
  if (name == u"RvDbExpressionStorage") return id;
  if (name != u"RvDbLabelStyle") return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> owner(object->ownerId(), AcDb::kForRead);
  if (owner.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  return owner->expressionStorageId();
}

bool rvstLabelIsConnectionExist(const ACHAR* appName, const AcDbObjectId& objectId, const AcDbObjectId& connectedId) {
  // The last argument also opens erased objects, so their connections can still be queried.
  AcDbObjectPointer<AcDbObject> object(objectId, AcDb::kForRead, true);
  if (object.openStatus() != Acad::eOk) return false;
  resbuf* chain = rvtree::connections(object.object(), appName);
  bool found = false;
  // A null connectedId must be excluded, because items that are not handles also resolve to null
  // and would match it.
  for (const resbuf* rb = chain; rb && !found; rb = rb->rbnext)
    found = !connectedId.isNull() && rvtree::resolve(object->database(), rb) == connectedId;
  acutRelRb(chain);
  return found;
}

bool rvstLabelAppendConnection(const ACHAR* appName, const AcDbObjectId& objectId, const AcDbObjectId& connectedId,
                               AcDbObjectReactor* reactor) {
  // Asked before the object is opened for write, since the check opens the same object for read
  // and would fail while a writer holds it.
  const bool exists = rvstLabelIsConnectionExist(appName, objectId, connectedId);
  AcDbObjectPointer<AcDbObject> object(objectId, AcDb::kForWrite);
  if (object.openStatus() != Acad::eOk) return false;
  // The reactor is attached even when the connection already exists.
  if (reactor) object->addReactor(reactor);
  if (exists) return true;
  ACHAR hex[32] = {};
  connectedId.handle().getIntoAsciiBuffer(hex, 32);
  resbuf* chain = rvtree::connections(object.object(), appName);
  // The first connection for this application: its name is registered in the drawing and heads the
  // new chain, as extended data requires.
  if (!chain) {
    acdbRegApp(appName, object->database());
    chain = acutBuildList(rvtree::kAppGroup, appName, 0);
  }
  resbuf* last = chain;
  while (last->rbnext) last = last->rbnext;
  // The new handle goes at the end, so existing connections keep their order.
  last->rbnext = acutBuildList(rvtree::kHandleGroup, hex, 0);
  // Writes the whole chain, because setXData replaces all data of the application and not just the
  // added item.
  object->setXData(chain);
  acutRelRb(chain);
  return true;
}

// Removes the first matching connection only; returns false when there is none or connectedId is
// null.
bool rvstLabelRemoveConnection(const ACHAR* appName, const AcDbObjectId& objectId, const AcDbObjectId& connectedId) {
  AcDbObjectPointer<AcDbObject> object(objectId, AcDb::kForWrite);
  if (object.openStatus() != Acad::eOk) return false;
  resbuf* chain = rvtree::connections(object.object(), appName);
  bool removed = false;
  // Starts from the successor of the head, so the application name at the front is never removed.
  for (resbuf* prev = chain; prev && prev->rbnext; prev = prev->rbnext) {
    resbuf* rb = prev->rbnext;
    if (connectedId.isNull() || rvtree::resolve(object->database(), rb) != connectedId) continue;
    prev->rbnext = rb->rbnext;
    // Cut off before release, because acutRelRb frees everything linked behind the item.
    rb->rbnext = nullptr;
    acutRelRb(rb);
    removed = true;
    break;
  }
  // Written back only after a change, so a failed search leaves the stored data untouched.
  if (removed) object->setXData(chain);
  acutRelRb(chain);
  return removed;
}

// Opens the object, erased or not, and leaves the reading to the overload for an object that is
// already open.
bool rvstLabelGetConnectedIdArray(const ACHAR* appName, const AcDbObjectId& objectId, AcDbObjectIdArray& ids) {
  AcDbObjectPointer<AcDbObject> object(objectId, AcDb::kForRead, true);
  if (object.openStatus() != Acad::eOk) return false;
  return rvstLabelGetConnectedIdArray(appName, object.object(), ids);
}

// Appends to ids without clearing it, so the result is also true when the array held entries
// before the call. Handles that no longer resolve are skipped.
bool rvstLabelGetConnectedIdArray(const ACHAR* appName, const AcDbObject* object, AcDbObjectIdArray& ids) {
  if (!object) return false;
  resbuf* chain = rvtree::connections(object, appName);
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    const AcDbObjectId id = rvtree::resolve(object->database(), rb);
    if (!id.isNull()) ids.append(id);
  }
  acutRelRb(chain);
  return !ids.isEmpty();
}
