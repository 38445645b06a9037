#pragma once
// Entities and blocks of the working drawing: appending to model or paper space, erasing, redrawing,
// the model space kept open for a run of appends, block definitions, attribute values, scaling of
// block references with their attributes, and whether the current view looks straight down.
#include "acgi.h"
#include "afxstr.h"
#include "dbents.h"
#include "dbsymtb.h"

// Spaces of rvdbAppendEntity: 1 model space, any other value paper space.
constexpr int kRvdbModelSpace = 1;

extern "C" {
// Appends the entity to model space (space 1) or paper space and returns the host's status. On success
// the entity is in the drawing and still open for the caller to close. On every failure (no block
// table, no such space, the space not open for write, the append refused) the entity is left as it
// was and stays the caller's: the caller deletes it or tries again.
Acad::ErrorStatus rvdbAppendEntity(AcDbEntity* entity, int space);
// As rvdbAppendEntity, with the new entity's id.
Acad::ErrorStatus rvdbAppendEntityWithID(AcDbEntity* entity, AcDbObjectId& id, int space);
// False when the object cannot be opened for write; true otherwise, whatever the erase gave.
bool rvdbEraseObject(const AcDbObjectId& id);
// True only when the object was opened for write and erased.
bool rvdbEraseEntity(const AcDbObjectId& id);
// The status of turning the id into an entity name when that fails, else the host's result of
// regenerating the entity (5100 on success).
int rvdbUpdateEntity(const AcDbObjectId& id);
// Redraws (1), blanks (2), highlights (3) or unhighlights (4) the entity; a null id does nothing.
void rvdbRedrawEntity(const AcDbObjectId& id, int mode);
// Model space of the working database opened for write and kept until rvdbCloseDatabase; null on
// failure. A second call while it is kept closes the kept one first and opens it again.
AcDbBlockTableRecord* rvdbOpenDatabase();
// Closes the kept model space, when open.
void rvdbCloseDatabase();
// The block definition of that name opened in the mode; null on any failure.
AcDbBlockTableRecord* rvdbGetBlockDefinition(CString name, AcDb::OpenMode mode);
// Reads the drawing file into a side database and copies its model space into the working drawing as
// the block definition `blockName`, whose id goes to `id`; the read or copy status is returned (the
// file missing or damaged, the block already defined, ...), and the working drawing is then unchanged.
Acad::ErrorStatus rvdbReadBlockFromDrawing(const CString& blockName, const CString& drawingFile, AcDbObjectId& id);
// Sets the value of every attribute of the block reference whose tag is exactly `tag`; the id of the
// last one goes to `attributeId` when given. True when at least one was set.
bool rvdbSetAttributeValue(const AcDbObjectId& blockReference, const CString& tag, const CString& value,
                           AcDbObjectId* attributeId);
// Scales the reference (open for write) by the factor in all directions, and its attributes with it
// about its insertion point.
void rvutBlockScale(AcDbBlockReference* reference, double factor);
// Scales the reference so that its first attribute gets the text height; a reference without
// attributes, or whose first attribute does not open, is left unchanged.
void rvutBlockScaleByText(AcDbBlockReference* reference, double textHeight);
// Does nothing.
void rvutZoomWindow();
// The id of the active layout of the working drawing (model space counts when `modelAllowed`); null
// when there is none.
AcDbObjectId rvdbGetCurrentLayoutId(bool modelAllowed);
// Makes the layout current; a null id or the active layout's is true at once. When the layout cannot
// be made current, "Model" is made current instead; true when either succeeded.
bool rvdbSetCurrentLayoutId(const AcDbObjectId& layout);
// True when the current view direction ("VIEWDIR") is the world Z axis and the drawing is not a hide,
// shade or render regeneration (no context counts as a plain display).
bool rvutIsPlanView(const AcGiCommonDraw* draw);
}
