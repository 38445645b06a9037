#pragma once
// Creation of typed values by kind number, and rounding to decimals.
#include "AdAChar.h"
#include "afxstr.h"

class RvStValue;

// A new value of the kind (0 to 11) with its default settings, then the format string applied (when
// given) and then the name set (when given); null for other kinds. The caller owns the value.
RvStValue* rvstDefaultValue(int kind, const ACHAR* name = nullptr, const ACHAR* format = nullptr);
// The format string a value made by rvstDefaultValue has; empty for kinds it does not make.
CString rvstDefaultValueFormatString(int kind, const ACHAR* name = nullptr, const ACHAR* format = nullptr);
// The value rounded half away from zero to `decimals` decimals (1e-10 tolerance on the half);
// infinities and negative decimals leave it unchanged.
double rvstRoundPrec(double value, int decimals);
double rvstOutputScaleSize(double size, double scale);
