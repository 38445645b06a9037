#pragma once
// Names that users give to styles, documents and objects: free names " (n)", trimming that suffix,
// sorting parallel arrays by name, and a smart comparison that orders Roman numerals, numbers and texts
// with numbers inside in their natural order.
#include <cstdint>

#include "acarray.h"
#include "afxcoll.h"
#include "afxstr.h"
#include "dbid.h"
#include "dbidar.h"

bool isStringEqual(const CString& a, const CString& b, int ignoreCase);
// Whether a tree node already has an entry of that name (letter case ignored), or a label style a child
// style of that name (exact); false for other objects.
bool rvstIsNameExist(const AcDbObjectId& container, const CString& name);
// The first free name among base, base " (1)", base " (2)" ... base " (99999)" in a tree node or among
// a label style's child styles; the base unchanged for other objects.
CString rvstGetNextName(const AcDbObjectId& container, const CString& base);
// The name without a trailing " (n)".
CString rvstTrimNameNumber(const CString& name);
// Sorts the arrays in parallel, ascending by name, letter case ignored.
void rvstSortNameNumber(AcArray<int64_t>& numbers, CStringArray& names, CStringArray* names2 = nullptr);
void rvstSortNameNumber(AcArray<int>& numbers, CStringArray& names, CStringArray* names2 = nullptr);
void rvstSortNameObjectId(CStringArray& names, AcDbObjectIdArray& ids);
// +1 when a sorts before b, -1 when after, 0 when they sort together. Empty texts (after trimming) come
// first; then Roman numerals I to X, texts beginning with a digit by their number, then other texts.
int rvstSmartCompare(CString a, CString b);
// Sorts the names (and the items in parallel) in ascending smart order.
void rvstSmartSort(CStringArray& names, AcArray<int64_t>* items = nullptr);
// The part of "name|description" before the first "|", or the whole text.
CString rvstStringGetPropertyName(const CString& text);
// The part after the first "|", or the whole text.
CString rvstStringGetPropertyDescription(const CString& text);
