#pragma once
// Lines of the LIST command's report, written through acutPrintf: a labelled point and a labelled
// value, each on its own line with four decimals.
#include "gepnt3d.h"
#include "gevec3d.h"

void rvdbListPoint(const char16_t* label, const AcGePoint3d& p);
void rvdbListVector(const char16_t* label, const AcGeVector3d& v);
void rvdbListValue(const char16_t* label, double value);
