#pragma once
// Number and text conversion of the toolbox: lenient parsers for edit fields, a strict parser with
// exponents, fixed-decimal formatting with rounding half away from zero, a shortest-form formatter,
// rounding helpers, a numeric-or-text comparison, and sorting and binary search.
//
// Rounding works on the decimal value a double stands for: the shortest decimal text that reads back as
// that double (2.675 is 2.675, not the binary value just below it). That decimal is rounded half away from
// zero at the given number of decimals and read back, so 2.675 at 2 decimals gives 2.68, 0.1 stays 0.1 at
// every precision, and a value that rounds to zero gives +0.
#include <cstdint>

#include "acarray.h"
#include "AdAChar.h"
#include "afxstr.h"

extern "C" {
// Accepts texts made only of "+-.0123456789" (with "," read as "." when commaAsPoint), not empty and not
// beginning with two or more "-", "+" or "."; the value is the longest number at the start (so "1.5-2" is
// 1.5 and "-" is 0). False leaves `value` unchanged.
bool rvutStrToDouble(const CString& text, double& value, bool commaAsPoint);
// The same for integers: "+-0123456789", no leading "--" or "++".
bool rvutStrToInt(const CString& text, int& value);
// Strict: optional white space around, an optional sign, digits with an optional "." and fraction (at
// least one digit before the exponent), an optional exponent "e", "E", "d" or "D" with an optional sign
// and at most -308..308. A refused text leaves `value` unchanged; a value that overflows or falls below
// the normal range is written and false is returned.
bool rvutStringToDouble(const CString& text, double& value);
// "%.<decimals>f" of x, rounded half away from zero first when `round`; decimals below 0 count as 0.
CString rvutDoubleToStr(double x, int decimals, bool round);
// "%<width>d" of the value.
CString rvutIntToStr(int value, int width);
// The shortest of the texts with 0 to 9 decimals that reads back as x rounded to 9 decimals.
CString rvutSignificantDoubleToStr(double x);
// Nearest integer with a fraction of exactly one half going toward zero (2.5 gives 2); values beyond the
// integer range give the nearest end of the range, not-a-number 0.
int rvutDoubleToInt(double x);
// x rounded half away from zero to `decimals` decimals; infinities, not-a-number and decimals below 0
// leave x unchanged.
double rvutRoundDouble(double x, int decimals);
// rvutDoubleToStr(x, decimals, true) read back as a number.
double rvutTrimDouble(double x, int decimals);
// x rounded to `decimals` decimals, then to an integer half away from zero (range ends as rvutDoubleToInt).
int rvutRound(double x, int decimals);
// -1, 0 or 1 comparing the numbers the texts stand for (equal within the double epsilon); a
// case-insensitive text comparison when asText or when either text is not a number.
int rvutCompareValues(const CString& a, const CString& b, bool asText);
CString rvutStringFormat(const ACHAR* format, ...);
// "%.4f" of the value (the three are the same).
CString rvutLinearToString(double value);
CString rvutElevationToString(double value);
CString rvutCoordinateToString(double value);
// -1 when a < b, 0 when equal, 1 otherwise (also when either double is not a number).
int rvutIntCmp(int a, int b);
int rvutDblCmp(double a, double b);
// Ascending sort of the whole array; not-a-number values go to the end.
void rvutQSortDouble(AcArray<double>& items);
}

// Ascending sorts; a count of 0 or less does nothing.
void rvutQSort(int* items, int count);
void rvutQSort(int64_t* items, int64_t count);
// The index of an element equal to key in an ascending array, -1 when there is none.
int rvutBSearch(int key, const int* items, int count);
int64_t rvutBSearch(int64_t key, const int64_t* items, int64_t count);
