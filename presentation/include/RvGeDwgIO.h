#pragma once
// RvGeDwgIO: filing of a GUID and of a variant through a DWG filer, as AcGeDwgIO does for geometry.
// Every call answers the filer's status (or the reader's refusal of a damaged record).
#include "acadstrc.h"
#include "guiddef.h"

class AcDbDwgFiler;
class COleVariant;

class RvGeDwgIO {
public:
  // A GUID: Data1 (UInt32), Data2 and Data3 (UInt16 each), Data4 (8 bytes).
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const GUID& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, GUID& value);

  // A variant: the type mark kTypedForm, the VARTYPE (UInt16) and the value in the form of its type.
  // Empty, null, integers of every width, reals, currency, dates, booleans, errors and texts are
  // filed; any other type files as its type only and reads back as an empty variant.
  // The reader also takes the older form: the low byte of the type, then for VT_I2 a boolean, for
  // VT_I4 an Int32, for VT_R8 a double, for VT_BSTR a string, for any other type nothing (the variant
  // then keeps its value).
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const COleVariant& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, COleVariant& value);

  // The first byte of a variant record of the current form (no VARTYPE has this low byte).
  static constexpr unsigned char kTypedForm = 0xFE;

private:
  RvGeDwgIO() = delete;
  ~RvGeDwgIO() = delete;
};
