// The product dictionary of a drawing, its version record and its tree roots.
#include "RvStDrawingStorage.h"

#include <set>

#include "RvDbStyleObject.h"
#include "RvDbTreeNode.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbxrecrd.h"
#include "rvbsServices.h"
#include "rvstDrawingSettings.h"
#include "rxclass.h"

namespace {
constexpr const ACHAR* kRvReactorsEntry = u"Reactors";
constexpr const ACHAR* kRvOutdatedReactors[] = {u"Profile_Reactor", u"Profile_View_Reactor"};
// The classes filed under their style names, in the order they are tested.
constexpr const ACHAR* kRvStyleKeyClassNames[] = {u"RvDbObjectStyle", u"RvDbLabelSet", u"RvDbStationDataSet",
                                                  u"RvDbLabelStyle"};
// The marker of a "Styles" root whose entries carry their style names.
constexpr int kRvStylesConverted = 1;

void rvSetVersionData(AcDbXrecord* record) {
  resbuf* chain = acutBuildList(AcDb::kDxfInt32, kRvstDrawingVersion, 0);
  record->setFromRbChain(*chain);
  acutRelRb(chain);
}

// The product dictionary, open for write; made when the drawing has none. Null when it cannot be had.
AcDbDictionary* rvOpenProductDictionary(AcDbDatabase* database) {
  AcDbDictionary* nod = nullptr;
  if (database->getNamedObjectsDictionary(nod, AcDb::kForWrite) != Acad::eOk) return nullptr;
  AcDbObject* object = nullptr;
  AcDbDictionary* product = nullptr;
  const Acad::ErrorStatus es = nod->getAt(RVBS_PRODUCT_DICTIONARY, object, AcDb::kForWrite);
  if (es == Acad::eKeyNotFound) {
    product = new AcDbDictionary();
    AcDbObjectId id;
    if (nod->setAt(RVBS_PRODUCT_DICTIONARY, product, id) != Acad::eOk) {
      delete product;
      product = nullptr;
    }
  } else if (es == Acad::eOk) {
    product = AcDbDictionary::cast(object);
    if (product == nullptr) object->close();
  }
  nod->close();
  return product;
}

void rvAddVersionRecord(AcDbDictionary* product) {
  if (product->has(kRvstDrawingVersionKey)) return;
  auto* record = new AcDbXrecord();
  AcDbObjectId id;
  if (product->setAt(kRvstDrawingVersionKey, record, id) != Acad::eOk) {
    delete record;
    return;
  }
  rvSetVersionData(record);
  record->close();
}

// The root under the key, open for write: the existing tree node, or a new empty one put in place of
// a missing entry or of an entry that is no tree node. Null when neither can be had; a root that
// cannot be opened now (held open elsewhere) is left as it is, never replaced.
RvDbTreeNode* rvOpenRoot(AcDbDictionary* product, const ACHAR* key, bool* created = nullptr) {
  if (created) *created = false;
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = product->getAt(key, object, AcDb::kForWrite);
  if (es == Acad::eOk) {
    if (RvDbTreeNode* root = RvDbTreeNode::cast(object)) return root;
    object->close();
  } else if (es != Acad::eKeyNotFound) {
    AcDbObjectId id;
    product->getAt(key, id);
    if (id.isValid() && !id.isErased()) return nullptr;
  }
  auto* root = new RvDbTreeNode(key, 0);
  AcDbObjectId id;
  if (product->setAt(key, root, id) != Acad::eOk) {
    delete root;
    return nullptr;
  }
  if (created) *created = true;
  return root;
}

void rvEnsureRoot(AcDbDictionary* product, const ACHAR* key) {
  if (RvDbTreeNode* root = rvOpenRoot(product, key)) root->close();
}

// The documents root is made when missing; an existing entry is not opened.
void rvEnsureDocumentsRoot(AcDbDictionary* product) {
  if (product->has(kRvstDocumentsRoot)) return;
  auto* root = new RvDbTreeNode(kRvstDocumentsRoot, 0);
  AcDbObjectId id;
  if (product->setAt(kRvstDocumentsRoot, root, id) != Acad::eOk) {
    delete root;
    return;
  }
  root->close();
}

// A root found unconverted has its entries re-keyed, then is marked; the conversion opens the root
// for write itself, so the root is closed first and marked after. A new root is converted on the next
// load.
void rvEnsureStylesRoot(AcDbDictionary* product) {
  bool created = false;
  RvDbTreeNode* root = rvOpenRoot(product, kRvstStylesRoot, &created);
  if (root == nullptr) return;
  const bool converted = created || root->data() != 0;
  const AcDbObjectId id = root->objectId();
  root->close();
  if (converted || !rvstConvertStyleKeys(id)) return;
  RvDbTreeNode* marked = nullptr;
  if (acdbOpenObject(marked, id, AcDb::kForWrite) != Acad::eOk) return;
  marked->setData(kRvStylesConverted);
  marked->close();
}

void rvRemoveOutdatedReactors(AcDbDictionary* product) {
  AcDbObject* object = nullptr;
  if (product->getAt(kRvReactorsEntry, object, AcDb::kForWrite) != Acad::eOk) return;
  if (AcDbDictionary* reactors = AcDbDictionary::cast(object)) {
    for (const ACHAR* name : kRvOutdatedReactors) {
      if (reactors->has(name)) reactors->remove(name);
    }
  }
  object->close();
}

bool rvIsStyleKeyed(const AcDbObject* object, const AcArray<AcRxClass*>& classes) {
  for (int i = 0; i < classes.length(); ++i) {
    if (classes[i] != nullptr && object->isKindOf(classes[i])) return true;
  }
  return false;
}

bool rvConvertNode(const AcDbObjectId& nodeId, const AcArray<AcRxClass*>& classes, std::set<AcDbObjectId>& seen) {
  // A node met again (a reference back up the tree) is not walked twice.
  if (!seen.insert(nodeId).second) return true;
  RvDbTreeNode* node = nullptr;
  if (acdbOpenObject(node, nodeId, AcDb::kForWrite) != Acad::eOk) return false;
  for (int i = 0; i < node->count(); ++i) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, node->at(i), AcDb::kForRead) != Acad::eOk) continue;
    if (RvDbTreeNode::cast(object) != nullptr) {
      const AcDbObjectId childId = object->objectId();
      object->close();
      rvConvertNode(childId, classes, seen);
      continue;
    }
    if (rvIsStyleKeyed(object, classes)) {
      if (const RvDbStyleObject* style = RvDbStyleObject::cast(object)) node->setAtKey(i, style->name());
    }
    object->close();
  }
  node->close();
  return true;
}
}  // namespace

AcArray<AcRxClass*> rvstStyleKeyClasses() {
  AcArray<AcRxClass*> classes;
  for (const ACHAR* name : kRvStyleKeyClassNames) {
    if (AcRxClass* cls = acrxFindClass(name)) classes.append(cls);
  }
  return classes;
}

bool rvstConvertStyleKeys(const AcDbObjectId& nodeId, const AcArray<AcRxClass*>& classes) {
  std::set<AcDbObjectId> seen;
  return rvConvertNode(nodeId, classes, seen);
}

bool rvstConvertStyleKeys(const AcDbObjectId& nodeId) { return rvstConvertStyleKeys(nodeId, rvstStyleKeyClasses()); }

void rvstCheckDrawingStorage(AcDbDatabase* database) {
  if (database == nullptr) return;
  AcDbDictionary* product = rvOpenProductDictionary(database);
  if (product == nullptr) return;
  // A drawing from before the version record keeps its roots: they hold its objects and styles.
  rvAddVersionRecord(product);
  rvEnsureRoot(product, kRvstObjectsRoot);
  rvEnsureDocumentsRoot(product);
  rvEnsureStylesRoot(product);
  rvRemoveOutdatedReactors(product);
  product->close();
}

bool rvstWriteDrawingVersion(AcDbDatabase* database) {
  if (database == nullptr) return false;
  AcDbDictionary* nod = nullptr;
  if (database->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return false;
  AcDbObject* productObject = nullptr;
  const Acad::ErrorStatus es = nod->getAt(RVBS_PRODUCT_DICTIONARY, productObject, AcDb::kForRead);
  nod->close();
  if (es != Acad::eOk) return false;
  bool written = false;
  AcDbObject* recordObject = nullptr;
  AcDbDictionary* product = AcDbDictionary::cast(productObject);
  if (product != nullptr && product->getAt(kRvstDrawingVersionKey, recordObject, AcDb::kForWrite) == Acad::eOk) {
    if (AcDbXrecord* record = AcDbXrecord::cast(recordObject)) {
      rvSetVersionData(record);
      written = true;
    }
    recordObject->close();
  }
  productObject->close();
  return written;
}
