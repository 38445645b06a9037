#pragma once
// Symbol tables, layers and styles of the working drawing: look-ups by name, layers added or revived,
// text styles created once, the current dimension style, dictionaries below the named-object dictionary
// and the name lists of the tables. Tables and records are open only for the length of a call; statuses
// are the host's (Acad::ErrorStatus, 0 success): 15 no working database, 22 name not found or a
// shape-file text style, 33 null name.
#include "AdAChar.h"
#include "acadstrc.h"
#include "acdb.h"
#include "afxcoll.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;
class AcDbDictionary;
class AcDbLayerTableRecord;

extern "C" {
int rvdbGetTextStyleIdFromString(const ACHAR* name, AcDbObjectId& id);
int rvdbGetDimStyleIdFromString(const ACHAR* name, AcDbObjectId& id);
int rvdbGetLinetypeIdFromString(const ACHAR* name, AcDbObjectId& id);
int rvdbGetLayerIdFromString(const ACHAR* name, AcDbObjectId& id);
// False when the table-style dictionary cannot be opened; otherwise true, with id set only when found.
bool rvdbGetTableStyleIdFromString(const ACHAR* name, AcDbObjectId& id);
// Adds a layer (a blank name stands for "0") with the colour index and line weight. A layer of that name
// is revived instead: switched on, thawed and unlocked, keeping its colour and line weight.
int rvdbAddLayer(const ACHAR* name, AcDbObjectId& id, int colorIndex, AcDb::LineWeight lineWeight);
// The layer record open in `mode`, or null; the caller closes it.
AcDbLayerTableRecord* rvdbGetLayerObject(const ACHAR* name, AcDb::OpenMode mode);
bool rvdbIsLayerLocked(const AcDbObjectId& layer);
bool rvdbIsEntityLayerLocked(const AcDbObjectId& entity);
// Adds a text style unless one of that name exists (then id is set to it and nothing changes). The
// obliquing angle is in degrees; only the low 8 bits of the flags count.
int rvdbAddTextStyle(AcDbObjectId& id, const ACHAR* name, const ACHAR* fontFile, double textHeight, double widthFactor,
                     double obliquingDegrees, int flagBits);
// The product's two text styles with their shape fonts, created once; a failed add is reported.
int rvutCreateTextStyleESKD1();
int rvutCreateTextStyleGost2304();
// Makes the named dimension style the drawing's current one.
int rvedSetCurrentDimStyle(const CString& name);
// The named dictionary below the named-object dictionary, created when missing, open for write; null on
// failure. The caller closes it.
AcDbDictionary* rvutGetDictionary(const ACHAR* name);
AcDbDatabase* rvdbGetDb();
// The linear unit precision (LUPREC); 2 when it cannot be read.
int rvutGetPrecision();
// Empties the array, then the names of the layers, in table order.
void rvedLayCopyAll(CStringArray& names);
// Append (without emptying) the names of the linetypes, text styles and dimension styles; empty names
// are left out.
void rvutGetLineTypeNames(CStringArray& names);
void rvutGetTextStyleNames(CStringArray& names);
void rvutGetDimStyleNames(CStringArray& names);
// Append the names of the named user coordinate systems, in table order.
void rvutGetUcsNames(CStringArray& names);
}
