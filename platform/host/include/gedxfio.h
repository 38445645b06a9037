#pragma once
// Filing of geometry through a DXF filer, beside AcGeDwgIO's DWG filing: each value as groups in a
// fixed order. Every call answers the filer's status; a reader meets its groups as rvdxfgroups.h
// describes (a group out of place is pushed back and reported as "\nError: expected group code %d").
#include "acadstrc.h"
#include "gedblar.h"

class AcDbDxfFiler;

class AcGeDxfIO {
public:
  // A double array: its count (group 90), then each value (group 40).
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeDoubleArray& value);
  // The array is emptied first and holds the values read when a later group fails; a negative count is
  // refused with eDwgObjectImproperlyRead.
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeDoubleArray& value);
};
