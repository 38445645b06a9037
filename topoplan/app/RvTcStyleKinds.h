#pragma once
// The kinds of the topoplan module's style branches as one table: each kind's node key, the kind of its
// parent node, the caption and sort switch its node is built with, and the type text and help topic of its
// styles. The style manager answers its lookups from it.
#include "AdAChar.h"
#include "RvTcKinds.h"

namespace rvtcstyles {

// The parent of the two branch roots: the drawing's Styles node.
inline constexpr int kStylesNode = -1;

struct StyleKind {
  int kind;
  const ACHAR* key;
  int parent;
  // Null for kinds whose entry is not a node the module builds.
  const ACHAR* caption;
  bool sorted;
  // Null where the kind has no type text (then "Неизвестный стиль") or no help topic (then ".htm").
  const ACHAR* typeString;
  const ACHAR* helpTopic;
};

// The kind of the code; null for codes that are no kind of the branches.
const StyleKind* styleKind(int kind);
// The kind of a node key, compared case-sensitively; null for other keys.
const StyleKind* styleKindOfKey(const ACHAR* key);

}  // namespace rvtcstyles
