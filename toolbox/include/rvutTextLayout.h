#pragma once
// Layout of texts: the margin rectangle around a single-line or multiline text, word-wrapping of a text
// to a width, and tabs expanded to spaces.
#include "afxcoll.h"
#include "afxstr.h"
#include "dbents.h"
#include "dbmtext.h"
#include "gept3dar.h"

extern "C" {
// The corners lower left, upper left, upper right, lower right of the text's box enlarged by marginX
// along the text and marginY across it; the array is emptied first. 1 done; 0, array untouched, for
// entities that are neither texts nor multiline texts.
int rvutGetBoundingPoints(const AcDbEntity* text, AcGePoint3dArray& points, double marginX, double marginY);
// The text's string in lines no wider than maxWidth where words allow (a word wider than that stands
// alone), appended to `lines`. Words are separated by spaces; runs of spaces count as one.
void rvutPartitionStrings(const AcDbText* text, CStringArray& lines, double maxWidth);
// Each tab becomes the spaces up to the next multiple of 8; returns the string's buffer.
const ACHAR* rvutParseTabs(CString& s);
}
