#pragma once
// The layout of the section style branch shared by its lookups, its creation and its repair: every node
// below the module root with the caption and sort flag a new node gets and the captions of its styles.
#include <span>

#include "RvScTypes.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;

namespace rvscbranch {

struct RvScBranchNode {
  RvSc::StyleType type;
  const CString* key;
  RvSc::StyleType parent;
  const ACHAR* caption;
  bool sorted;
  const ACHAR* typeCaption;  // null for folders
  const ACHAR* helpTheme;    // null where there is none
};

// The nodes in the order a new branch creates them, each after its parent.
std::span<const RvScBranchNode> branchNodes();
// The node of a current type; null for the module root, the older layout's codes and unknown codes.
const RvScBranchNode* branchNodeOf(RvSc::StyleType type);
// The entry of a node under the key (letter case ignored by the node); null when the node does not open
// or has no such entry.
AcDbObjectId entryOf(const AcDbObjectId& node, const CString& key);
// Whether the id names an object of the class or one derived from it.
bool isOfKind(const AcDbObjectId& id, const AcRxClass* kind);
// The same as entryOf, but null too when the entry is no object of the kind (a damaged drawing may hold anything
// under a key), so that a caller never casts an object of another class.
AcDbObjectId entryOfKind(const AcDbObjectId& node, const CString& key, const AcRxClass* kind);
// The module root under the drawing's styles root; null when either is missing.
AcDbObjectId moduleRootOf(AcDbDatabase* database);

}  // namespace rvscbranch

namespace rvscbranch {

// Keys of the older layout that the repair still finds.
inline constexpr const ACHAR* kOldKeySectionStyleSets = u"Section_Style_Sets";
inline constexpr const ACHAR* kOldKeyObjectPoint = u"Section_Object_Point";
inline constexpr const ACHAR* kOldKeyObjectSection = u"Section_Object_Section";
inline constexpr const ACHAR* kOldKeyObjectSurface = u"Section_Object_Surface";
inline constexpr const ACHAR* kOldKeyObjectVolume = u"Section_Object_Volume";
inline constexpr const ACHAR* kOldKeyLabelVolume = u"Section_Label_Volume";

}  // namespace rvscbranch
