#pragma once
// Questions about the product's storage in a drawing without knowing the classes: the roots of the
// keyed tree, names of layers, text styles and styled objects, the erased-from-project and drawing-only
// tests, the expression storage that applies to a node or label style, and the labels connected to an
// object, kept in its extended data (1001 application name, then one 1005 handle per connection).
#include <memory>

#include "AdAChar.h"
#include "afxstr.h"
#include "dbid.h"
#include "dbidar.h"

class AcDbDatabase;
class AcDbObject;
class AcDbObjectReactor;

// The entries "Objects", "Documents" and "Styles" of the product dictionary "VESTREL"; null when missing.
AcDbObjectId rvstGetObjectsRoot(AcDbDatabase* db);
AcDbObjectId rvstGetDocumentsRoot(AcDbDatabase* db);
AcDbObjectId rvstGetStylesRoot(AcDbDatabase* db);
// Any entry of the product dictionary by its key; null when it or the dictionary is missing.
AcDbObjectId rvstGetProductEntry(AcDbDatabase* db, const ACHAR* key);
// The entry of a dictionary by its key; null when it or the dictionary is missing.
AcDbObjectId rvstGetDictionaryEntry(const AcDbObjectId& dictionaryId, const ACHAR* key);
// The registry node of a module in a drawing: the object filed under the key in the product
// dictionary's entry, which is a dictionary. The product dictionary and its entry are made as empty
// dictionaries when missing, the node by make when the key is free (and deleted when it cannot be
// filed). True when the node is there afterwards; false without a drawing.
bool rvstMakeProductNode(AcDbDatabase* db, const ACHAR* entry, const ACHAR* key, std::unique_ptr<AcDbObject> (*make)());
AcDbObjectId rvstObjectIdFromOldId(const AcDbObjectId& id);
CString rvstGetLayerName(const AcDbObjectId& layerId);
CString rvstGetTextStyleName(const AcDbObjectId& textStyleId);
// The name of a styled object, entity or curve; "<НЕТ ЗНАЧЕНИЯ>" for any other object.
CString rvstGetObjectName(const AcDbObjectId& id);
// True also when the object cannot be opened.
bool rvstIsErasedFromProject(const AcDbObjectId& id);
bool rvstIsDrawingOnlyObject(const AcDbObjectId& id);
// The expression storage of a tree node (exactly of that class) or of the node owning a label style; an
// expression storage is its own. Null otherwise.
AcDbObjectId rvstGetExpressionStorageId(const AcDbObjectId& id);

// Records the connected object under the application in the object's extended data (once); the reactor,
// when given, is added to the object. False when the object cannot be opened for write.
bool rvstLabelAppendConnection(const ACHAR* appName, const AcDbObjectId& objectId, const AcDbObjectId& connectedId,
                               AcDbObjectReactor* reactor = nullptr);
bool rvstLabelIsConnectionExist(const ACHAR* appName, const AcDbObjectId& objectId, const AcDbObjectId& connectedId);
// Removes the first record of the connected object; the application's 1001 item stays.
bool rvstLabelRemoveConnection(const ACHAR* appName, const AcDbObjectId& objectId, const AcDbObjectId& connectedId);
// Appends every connected object that still resolves; true when the array is not empty afterwards.
bool rvstLabelGetConnectedIdArray(const ACHAR* appName, const AcDbObjectId& objectId, AcDbObjectIdArray& ids);
// The same for an object already open (in any mode, also while it notifies its reactors).
bool rvstLabelGetConnectedIdArray(const ACHAR* appName, const AcDbObject* object, AcDbObjectIdArray& ids);
