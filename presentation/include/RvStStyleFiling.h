#pragma once
// The steps a module's style branch takes with its styles in a drawing: filing a new style in its kind's
// folder, reading a folder's expression storage, and telling the kind of a style object of the branch.
#include <functional>
#include <memory>
#include <optional>

#include "RvDbExpressionStorage.h"
#include "RvDbLabelStyle.h"
#include "RvDbStyleObject.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "afxstr.h"
#include "dbid.h"
#include "dbobjptr.h"
#include "rxclass.h"

class AcDbDatabase;

// Adds an unfiled style to the drawing, marks it created, closes it and files it under the name with
// ownership in the open folder; null (and the style deleted) without a style or when the drawing refuses it.
AcDbObjectId rvstAddAndFileStyle(RvDbTreeNode& folder, std::unique_ptr<RvDbStyleObject> style, const CString& name,
                                 AcDbDatabase* db);

// Files a new style made by make in the folder under the name, with the name and the type string, as
// rvstAddAndFileStyle does; null without the folder or drawing, when the name is taken in the folder
// (then nothing is made), or when make gives no style.
AcDbObjectId rvstFileNewStyle(const AcDbObjectId& folderId, const CString& name, const CString& typeString,
                              AcDbDatabase* db, const std::function<std::unique_ptr<RvDbStyleObject>()>& make);

// The expression storage of a style folder; null when the folder is missing or does not open.
AcDbObjectId rvstFolderExpressionStorage(const AcDbObjectId& folderId);

// Gives the folder (open for write) an expression storage owned by it, marked created, unless it has one;
// nothing without a folder or drawing, or when the drawing refuses the storage.
void rvstAddExpressionStorage(RvDbTreeNode* folder, AcDbDatabase* db);
// The same for the folder of that id, opened for write; nothing when it is missing or does not open.
void rvstAddFolderExpressionStorage(const AcDbObjectId& folderId, AcDbDatabase* db);

// The kind of an object of a style branch by the walk up its holders, at the depth of holders already
// followed (none above maxDepth): the object's own kind (ownKind, nothing for an object whose kind is not its
// own); else, for an object that takes its holder's kind (takesHolderKind), the kind of the folder holding it
// by the folder's key (ofFolder) or else that of the holder. The unknown kind for anything else, a missing id
// or an object that does not open.
template <class Kind, class OwnKind, class TakesHolderKind, class OfFolder>
Kind rvstStyleKindByHolders(const AcDbObjectId& id, int depth, int maxDepth, Kind unknown, const OwnKind& ownKind,
                            const TakesHolderKind& takesHolderKind, const OfFolder& ofFolder) {
  if (id.isNull() || depth > maxDepth) return unknown;
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return unknown;
  if (const std::optional<Kind> kind = ownKind(*object.object())) return *kind;
  if (!takesHolderKind(*object.object())) return unknown;
  const AcDbObjectId ownerId = object->ownerId();
  object.close();
  if (ownerId.isNull()) return unknown;
  AcDbObjectPointer<AcDbObject> owner(ownerId, AcDb::kForRead);
  if (owner.openStatus() != Acad::eOk) return unknown;
  if (const RvDbTreeNode* node = RvDbTreeNode::cast(owner.object())) return ofFolder(node->key());
  owner.close();
  return rvstStyleKindByHolders(ownerId, depth + 1, maxDepth, unknown, ownKind, takesHolderKind, ofFolder);
}

// Whether the object is a label style, table style or expression storage: the objects that take the kind
// of the folder (or style) holding them.
inline bool rvstTakesHolderKind(const AcDbObject& object) {
  return object.isKindOf(RvDbLabelStyle::desc()) || object.isKindOf(RvDbTableStyle::desc()) ||
         object.isKindOf(RvDbExpressionStorage::desc());
}

// The kind of an object of a style branch, at the depth of owners already followed (none above maxDepth):
// by its class name (ofClass, nothing for a class the branch does not know), of a tree node by its key
// (ofNode), and of a label style, table style or expression storage by the key of the folder owning it
// (ofFolder) or else its owner's kind. The unknown kind for anything else.
template <class Kind, class OfClass, class OfNode, class OfFolder>
Kind rvstStyleKindAtDepth(const AcDbObjectId& id, int depth, int maxDepth, Kind unknown, const OfClass& ofClass,
                          const OfNode& ofNode, const OfFolder& ofFolder) {
  const auto ownKind = [&](const AcDbObject& object) -> std::optional<Kind> {
    if (const std::optional<Kind> kind = ofClass(CString(object.isA()->name()))) return kind;
    if (object.isA() == RvDbTreeNode::desc()) return ofNode(RvDbTreeNode::cast(&object)->key());
    return std::nullopt;
  };
  return rvstStyleKindByHolders(id, depth, maxDepth, unknown, ownKind, rvstTakesHolderKind, ofFolder);
}
