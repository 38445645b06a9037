#pragma once
// The folders of the piping module's style tree: for each style type its key, caption, parent type, the
// type string of its styles and its help page; and the small steps the style manager is made of.
#include "AdAChar.h"
#include "RvNtStyleTypes.h"
#include "dbid.h"
#include "dbobjptr.h"

class RvDbTreeNode;

namespace rvntstyles {

struct Folder {
  RvNt::StyleType type;
  const ACHAR* key;
  const ACHAR* caption;
  // kStyleNone for the module folder, whose parent is the Styles node.
  RvNt::StyleType parent;
  const ACHAR* typeString;
  const ACHAR* helpTheme;
  bool sorted;
};

// The folder of a type; null for a code of no folder.
const Folder* folderOf(RvNt::StyleType type);

using Node = AcDbObjectPointer<RvDbTreeNode>;

// The entry of the key (letter case ignored) of the folder; null when the folder does not open or lacks
// the key.
AcDbObjectId entryOf(const AcDbObjectId& folderId, const ACHAR* key);

// Makes the type's folder (its key, caption and sort flag) in its parent, which is open for write; its
// id (the existing one when the parent has the key already).
AcDbObjectId createFolder(RvDbTreeNode& parent, RvNt::StyleType type);

// Adds the new style to the folder's drawing, closes it and enters it into the folder, open for write,
// under the name, owned by the folder. Its id; null (the style deleted) when the drawing refuses it.
AcDbObjectId adoptStyle(RvDbTreeNode& folder, const ACHAR* name, AcDbObject* style);

}  // namespace rvntstyles
