#pragma once
// Conversions between numbers and the texts of dialogs, tables and property grids. The real -1e20 and
// the integer -2147483648 mean "no value"; their text is ".".
#include "afxdisp.h"
#include "afxstr.h"

class RvStValue;

// "." gives the no-value marker; otherwise the toolbox's strict number reader decides.
bool rvstStringToDouble(const CString& text, double& value);
// "." gives the integer marker; otherwise the toolbox's integer reader decides.
bool rvstStringToInteger(const CString& text, int& value);
// The value rounded half away from zero (1e-10 tolerance on the half) and written with exactly
// `decimals` decimals; with width above 0 the integer part is padded with `fill` after the sign.
CString rvstDoubleToString(double value, int decimals, int width = 0, char16_t fill = u'0');
// The decimal form; with width above 0 padded with `fill` after the sign to `width` digits.
CString rvstIntegerToString(int value, int width = 0, char16_t fill = u'0');
// "Да" or "Нет".
CString rvstBooleanToString(int flag);
// The text of a variant; a value object of a matching kind lends its formatting.
CString rvstVariantToString(const COleVariant& value, const RvStValue* format = nullptr);
// Lineweights in hundredths of a millimetre; -1 by layer, -2 by block, -3 the default.
CString rvstLineweightToString(int lineweight);
// Never fails: a text that is no keyword and no number gives the default lineweight -3.
int rvstStringToLineweight(const CString& text);
