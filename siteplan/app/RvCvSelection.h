#pragma once
// The module's selections of its own objects in the current drawing.
#include "AdAChar.h"
#include "dbidar.h"

struct resbuf;

// Every entity of the current drawing that the filter admits, in selection order (`ids` is emptied
// first); true when there is at least one.
bool rvcvSelect(const resbuf* filter, AcDbObjectIdArray& ids);
// Every entity of the current drawing of the DXF type, in selection order (`ids` is emptied first); true
// when there is at least one.
bool rvcvSelectByDxfName(const ACHAR* dxfName, AcDbObjectIdArray& ids);
// Marks each entity for drawing again; entities that do not open for write are passed over.
void rvcvMarkForRedraw(const AcDbObjectIdArray& ids);
