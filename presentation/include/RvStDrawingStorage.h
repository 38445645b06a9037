#pragma once
// The drawing storage every module relies on: the product dictionary "VESTREL" in the named-object
// dictionary, its version record "DRAWING_VERSION" and the tree roots "Objects", "Documents" and
// "Styles". The presentation module is the only writer of the version record.
#include "acarray.h"
#include "dbid.h"

class AcDbDatabase;
class AcRxClass;

// Makes what is missing: the product dictionary, the version record (44), the three roots; a root
// entry that is no tree node is replaced by an empty root. A "Styles" root not converted yet (data 0)
// has its entries re-keyed by their style names, then is marked converted (data 1). The outdated
// reactor entries are removed. Roots of a drawing from before the version record are kept.
void rvstCheckDrawingStorage(AcDbDatabase* database);

// Checks the keys of the drawing's trees against the objects filed under them: a node under a key one
// character apart from its own key, or a style (an object of the styled base) under a key one character
// apart from its name, is a text damaged in the file (a rename changes both, and an older drawing's
// renamed keys differ by more). The one that reads as no key is mended from the other (both are kept
// when both read as keys, or neither), and the drawing's open report says so (rvdbaudit.h).
void rvstCheckTreeKeys(AcDbDatabase* database);

// Writes 44 into an existing version record; nothing is made. False when a step fails.
bool rvstWriteDrawingVersion(AcDbDatabase* database);

// The classes whose entries the style-key conversion re-keys by style name, among those registered.
AcArray<AcRxClass*> rvstStyleKeyClasses();
// Re-keys the entries of the tree node and of the nodes below it whose objects are of one of the
// classes (derived classes included) by the object's style name. False when the node does not open
// for write as a tree node.
bool rvstConvertStyleKeys(const AcDbObjectId& nodeId, const AcArray<AcRxClass*>& classes);
bool rvstConvertStyleKeys(const AcDbObjectId& nodeId);
