#pragma once
// Colours, GUIDs and variants of the toolbox: colours to and from their texts (with the Russian and
// English names of the standard colours), selection filters that match a colour, GUIDs to and from their
// registry text, and a file's bytes into and out of an automation byte-array variant.
#include "RvCmColor.h"
#include "adsdef.h"
#include "afxstr.h"
#include "objbase.h"
#include "oleauto.h"

class CFile;

extern "C" {
// A colour from its text: a standard colour's localized, Russian or English name (any letter case), an
// index (0 ByBlock, 256 ByLayer; 257 gives ByBlock), an "r,g,b" text or a "book|colour" name. Any other
// text gives ByLayer.
RvCmColor rvedStringToColor(const CString& text);
// "book|colour" for a colour-book colour, otherwise the host's display name.
CString rvedColorToString(RvCmColor color);
// Appends to `list` (may be null) the selection-filter conditions that select entities of the colour:
// (420 . rgb) for a true colour, (430 . "book$colour") for a book colour, and for an index colour
// (62 . index) (-4 . "<NOT") (-4 . "*") (420 . 0) (-4 . "NOT>"). The caller releases the result.
resbuf* rvedResbufByTrueColor(RvCmColor color, resbuf* list);
// A colour of that index (the two are the same).
RvCmColor rvutConvertColorIndex(int index);
RvCmColor rvedGetAcCmColor(int index);
}

// A new random GUID.
GUID rvutCreateGUID();
// The registry form: braces, upper-case hexadecimal, 38 characters.
CString rvutGUIDToString(const GUID& guid);
// The GUID of a registry-form text; the null GUID for any other text.
GUID rvutStringToGUID(const CString& text);
// The same with success: false and the null GUID for a text that is not a GUID.
bool rvutStringToGUID(const CString& text, GUID& guid);

// The file's bytes, from its start, as a byte array in the variant (type VT_ARRAY | VT_UI1, lower bound
// 0). The variant's previous content is overwritten, not cleared. File errors are the file's exceptions.
void rvutFileToVariant(CFile& file, VARIANT& value);
// Writes the bytes of a VT_ARRAY | VT_UI1 variant at the file's position, then seeks to the start; any
// other variant does nothing.
void rvutVariantToFile(const VARIANT& value, CFile& file);
