// The piping style tests' drawing, and the style tree written out as lines.
#include "StyleTreeSupport.h"

#include "RvDbStyleObject.h"
#include "RvDbTreeNode.h"
#include "RvStDrawingStorage.h"
#include "dbobjptr.h"
#include "rvstTree.h"
#include "rvtext.h"

namespace rvntstyletest {

void StyleDrawingTest::SetUp() {
  rvnttest::PipingDrawingTest::SetUp();
  rvstCheckDrawingStorage(&db);
  ASSERT_FALSE(stylesRoot().isNull());
}

AcDbObjectId StyleDrawingTest::stylesRoot() { return rvstGetStylesRoot(&db); }

namespace {

std::string styleTreeUtf8(const CString& text) { return rv::toUtf8(text.GetString()); }

void appendTreeLines(const AcDbObjectId& folderId, const CString& entryKey, int depth,
                     std::vector<std::string>& lines) {
  const std::string indent(static_cast<size_t>(2 * depth), ' ');
  AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForRead);
  if (folder.openStatus() != Acad::eOk) {
    lines.push_back(indent + "[" + styleTreeUtf8(entryKey) + "] does not open");
    return;
  }
  std::string line = indent + "[" + styleTreeUtf8(entryKey);
  if (folder->key() != entryKey) line += "|" + styleTreeUtf8(folder->key());
  line += "] " + styleTreeUtf8(folder->caption());
  if (folder->needSort()) line += " sorted";
  if (folder->data() != 0) line += " data=" + std::to_string(folder->data());
  const AcDbObjectId storageId = folder->expressionStorageId();
  if (!storageId.isNull()) {
    AcDbObjectPointer<AcDbObject> storage(storageId, AcDb::kForRead);
    line += storage.openStatus() == Acad::eOk && storage->ownerId() == folderId ? " storage" : " foreign storage";
  }
  lines.push_back(line);
  const int count = folder->count();
  for (int i = 0; i < count; ++i) {
    CString key;
    AcDbObjectId id;
    folder->at(i, key, id);
    bool owned = false;
    folder->getObjectReferenceType(id, owned);
    AcDbObjectPointer<AcDbObject> entry(id, AcDb::kForRead);
    if (entry.openStatus() != Acad::eOk) {
      lines.push_back(indent + "  " + styleTreeUtf8(key) + " does not open");
      continue;
    }
    if (entry->isA() == RvDbTreeNode::desc()) {
      entry.close();
      appendTreeLines(id, key, depth + 1, lines);
      continue;
    }
    std::string item = indent + "  " + styleTreeUtf8(key) + " : " + styleTreeUtf8(entry->isA()->name());
    if (!owned || entry->ownerId() != folderId) item += " (reference)";
    if (const RvDbStyleObject* style = RvDbStyleObject::cast(entry.object()); style && style->name() != key)
      item += " (name " + styleTreeUtf8(style->name()) + ")";
    lines.push_back(item);
  }
}

}  // namespace

std::vector<std::string> treeLines(const AcDbObjectId& folderId) {
  std::vector<std::string> lines;
  CString key;
  {
    AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForRead);
    if (folder.openStatus() == Acad::eOk) key = folder->key();
  }
  appendTreeLines(folderId, key, 0, lines);
  return lines;
}

AcDbObjectId entryIn(const AcDbObjectId& folderId, const CString& key) {
  AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForRead);
  if (folder.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  return folder->at(key);
}

std::vector<std::string> entryKeys(const AcDbObjectId& folderId) {
  std::vector<std::string> keys;
  AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForRead);
  if (folder.openStatus() != Acad::eOk) return keys;
  for (int i = 0; i < folder->count(); ++i) {
    CString key;
    AcDbObjectId id;
    folder->at(i, key, id);
    keys.push_back(styleTreeUtf8(key));
  }
  return keys;
}

Adesk::UInt64 nextHandle(AcDbDatabase& db) { return db.handseed(); }

}  // namespace rvntstyletest
