// The product dictionary of a drawing, its version record and its tree roots.
#include "RvStDrawingStorage.h"

#include <set>
#include <string>
#include <vector>

#include "RvDbStyleCurve.h"
#include "RvDbStyleEntity.h"
#include "RvDbStyleObject.h"
#include "RvDbTreeNode.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbxrecrd.h"
#include "rvbsServices.h"
#include "rvdbaudit.h"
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

namespace {

// Whether a text is written as the keys of the trees are: ASCII letters, digits, spaces and the signs
// "_", "-", ".", "(" and ")", and Cyrillic letters. A damaged character is most often none of these.
bool rvIsKeyText(const CString& text) {
  for (int i = 0; i < text.GetLength(); ++i) {
    const char16_t c = text[i];
    const bool ascii = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
                       c == u'-' || c == u'.' || c == u' ' || c == u'(' || c == u')';
    const bool cyrillic = (c >= u'\u0410' && c <= u'\u044F') || c == u'\u0401' || c == u'\u0451';
    if (!ascii && !cyrillic) return false;
  }
  return !text.IsEmpty();
}

// Two texts one code unit apart, as one damaged character of a file leaves them.
bool rvOneUnitApart(const CString& a, const CString& b) {
  if (a.GetLength() != b.GetLength()) return false;
  int differ = 0;
  for (int i = 0; i < a.GetLength(); ++i) differ += a[i] != b[i] ? 1 : 0;
  return differ == 1;
}

// An entry whose key is one unit apart from the own key or name of the object filed under it.
struct RvKeyMismatch {
  AcDbObjectId node;
  AcDbObjectId object;
  CString entryKey;
  CString ownText;
  bool named = false;  // the object's name, not its own key
};

// The name an object is filed under in a tree: the own key of a node the tree node owns, the name of a
// styled object or styled entity (their renames keep their entries' keys so); false for another object.
bool rvFiledName(const AcDbObject* object, bool owned, CString& text, bool& named) {
  named = true;
  if (const RvDbTreeNode* node = RvDbTreeNode::cast(object)) {
    named = false;
    text = node->key();
    return owned;
  }
  if (const RvDbStyleObject* style = RvDbStyleObject::cast(object)) text = style->name();
  else if (const RvDbStyleEntity* entity = RvDbStyleEntity::cast(object)) text = entity->name();
  else if (const RvDbStyleCurve* curve = RvDbStyleCurve::cast(object)) text = curve->name();
  else return false;
  return true;
}

void rvFindKeyMismatches(const AcDbObjectId& nodeId, std::vector<RvKeyMismatch>& found) {
  RvDbTreeNode* node = nullptr;
  if (acdbOpenObject(node, nodeId, AcDb::kForRead) != Acad::eOk) return;
  for (int i = 0; i < node->count(); ++i) {
    CString key;
    AcDbObjectId id;
    node->at(i, key, id);
    bool owned = false;
    AcDbObject* object = nullptr;
    if (!node->getObjectReferenceType(id, owned) || acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
    CString text;
    bool named = false;
    const bool filed = rvFiledName(object, owned, text, named);
    object->close();
    if (filed && rvOneUnitApart(key, text)) found.push_back({nodeId, id, key, text, named});
  }
  node->close();
}

std::u16string rvHandleText(const AcDbObjectId& id) {
  ACHAR text[20] = {};
  id.handle().getIntoAsciiBuffer(text, std::size(text));
  return text;
}

// Mends one mismatch and says what was done.
std::u16string rvMendKeyMismatch(const RvKeyMismatch& m) {
  const AcRxClass* cls = m.object.objectClass();
  const std::u16string what = u"the tree node " + rvHandleText(m.node) + u" holds object " + rvHandleText(m.object) +
                              u" (" + std::u16string(cls != nullptr ? cls->name() : u"?") + u") under the key \"" +
                              std::u16string(m.entryKey.GetString()) + u"\", one character apart from its " +
                              (m.named ? u"name" : u"own key") + u" \"" + std::u16string(m.ownText.GetString()) + u"\"";
  // Which of the two was damaged is told only by a character no key is written with.
  const bool entryReads = rvIsKeyText(m.entryKey), ownReads = rvIsKeyText(m.ownText);
  if (entryReads == ownReads) return what + u"; kept, which of the two is damaged cannot be told";
  if (ownReads) {
    RvDbTreeNode* node = nullptr;
    if (acdbOpenObject(node, m.node, AcDb::kForWrite) != Acad::eOk) return what + u"; kept";
    const int entry = node->indexOf(m.object);
    // A key another entry holds is not given to a second one.
    const bool taken = node->index(m.ownText) >= 0;
    if (entry >= 0 && !taken) node->setAtKey(entry, m.ownText);
    node->close();
    return what + (entry >= 0 && !taken ? u"; the entry's key set to it" : u"; kept, another entry has that key");
  }
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, m.object, AcDb::kForWrite) != Acad::eOk) return what + u"; kept";
  if (RvDbTreeNode* child = RvDbTreeNode::cast(object)) child->setKey(m.entryKey);
  else if (RvDbStyleObject* style = RvDbStyleObject::cast(object)) style->setName(m.entryKey);
  else if (RvDbStyleEntity* entity = RvDbStyleEntity::cast(object)) entity->setName(m.entryKey);
  else if (RvDbStyleCurve* curve = RvDbStyleCurve::cast(object)) curve->setName(m.entryKey);
  object->close();
  return what + (m.named ? u"; its name set to the entry's key" : u"; its own key set to the entry's");
}

}  // namespace

void rvstCheckTreeKeys(AcDbDatabase* database) {
  if (database == nullptr) return;
  // Every node of the drawing, those of objects' own trees too, in the order of their handles.
  std::vector<RvKeyMismatch> found;
  for (const AcDbObjectId& id : database->objectIds()) {
    const AcRxClass* cls = id.isErased() ? nullptr : id.objectClass();
    if (cls != nullptr && cls->isDerivedFrom(RvDbTreeNode::desc())) rvFindKeyMismatches(id, found);
  }
  for (const RvKeyMismatch& m : found) rvdbReportFinding(database, rvMendKeyMismatch(m));
}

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
