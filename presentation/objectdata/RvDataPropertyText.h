#pragma once
// The one-line texts of property definitions and domains: fields separated by ";", each written with
// a blank behind it so that an empty text stays a field of its own (the reader skips empty pieces).
// Texts are escaped so that a ";", a line break or a backslash inside them reads back; a backslash
// before any other character is kept as it stands, so texts written before the escape read as they were.
#include "afxstr.h"
#include "acadstrc.h"
#include "adesk.h"

namespace rvodtext {
// The text with "\" written "\\", ";" written "\;" and a line break written "\n".
CString escape(const CString& text);
// The first field of a line: the escaped text and its blank.
CString firstField(const CString& text);
// Appends ";", the field and a blank.
void appendField(CString& line, const CString& field);
// The next non-empty piece from `position` up to the next unescaped ";" (or the end), trimmed of
// blanks and unescaped; `position` moves behind it. False when no piece is left.
bool nextPiece(const CString& text, int& position, CString& piece);
// The shortest decimal text without exponent that reads back as exactly the number; "nan" and "inf"
// texts for the values that have no decimal (they do not read back).
CString exactNumber(double value);
CString integerText(Adesk::Int32 value);
// The readers of the definition texts (no comma as decimal mark); false leaves the value unchanged.
bool readInteger(const CString& text, Adesk::Int32& value);
bool readReal(const CString& text, double& value);
}  // namespace rvodtext
