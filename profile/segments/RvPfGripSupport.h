#pragma once
// What the grips of the profile segments share: the texts of their dynamic dimensions, the reading
// of a typed value in the units the user sees, and the handle distance of the current view.
#include "afxstr.h"
#include "dbgrip.h"

struct RvPfGripRecord;

// The drawing's Distance value text of a length.
CString rvpfDistanceText(double length);
// The drawing's Grade value text of a grade.
CString rvpfGradeText(double grade);
// The typed number as the user sees it, read back by the drawing's Distance value (or its Grade value
// when `asGrade`); false when it does not read, and the caller changes nothing.
bool rvpfTypedValue(double typed, bool asGrade, double& value);
// One hundredth of the current view's height in drawing units (the host's "VIEWSIZE").
double rvpfGripHandleUnit();
// The record a grip carries.
RvPfGripRecord* rvpfGripRecordOf(const AcDbGripData* grip);
