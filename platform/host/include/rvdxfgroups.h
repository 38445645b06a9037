#pragma once
// Readers of DXF groups in a fixed order, as a class's dxfInFields reads its own fields: the next group
// must carry the code expected at that step. Any other group is pushed back to the filer and the filer's
// error is set to eInvalidDxfCode with the message "\nError: expected group code %d" carrying the
// expected code (the end of the data, or a value that does not read, counts as another group). Each
// reader answers true with the value, or false with the filer's status set; the value is then left as
// it was.
#include "acdb.h"
#include "adscodes.h"
#include "adsdef.h"
#include "acutads.h"
#include "dbfiler.h"
#include "gepnt2d.h"

// The message of a group that is not the one expected.
inline constexpr const ACHAR* kRvDxfExpectedGroupMessage = u"\nError: expected group code %d";

// Sets the filer's error for an unexpected group, reporting `expected` (a caller that checks more than the
// code, such as a value's range, may report another number). The filer's status.
inline Acad::ErrorStatus rvdbDxfExpected(AcDbDxfFiler* filer, int expected) {
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return filer->setError(Acad::eInvalidDxfCode, kRvDxfExpectedGroupMessage, expected);
}

inline bool rvdbReadDxfGroup(AcDbDxfFiler* filer, int code, resbuf& rb) {
  const Acad::ErrorStatus es = filer->readResBuf(&rb);
  if (es == Acad::eOk && rb.restype == code) return true;
  if (es == Acad::eOk) filer->pushBackItem();
  rvdbDxfExpected(filer, code);
  return false;
}

// An integer group (8, 16 or 32 bits by its code) as a 32-bit integer.
inline bool rvdbReadDxfInt(AcDbDxfFiler* filer, int code, Adesk::Int32& value) {
  resbuf rb;
  if (!rvdbReadDxfGroup(filer, code, rb)) return false;
  value = AcDbResbuf::kindOfCode(code) == AcDbResbuf::ValueKind::kInt32 ? rb.resval.rlong : rb.resval.rint;
  return true;
}

inline bool rvdbReadDxfReal(AcDbDxfFiler* filer, int code, double& value) {
  resbuf rb;
  if (!rvdbReadDxfGroup(filer, code, rb)) return false;
  value = rb.resval.rreal;
  return true;
}

// A point group's x and y.
inline bool rvdbReadDxfPoint2d(AcDbDxfFiler* filer, int code, AcGePoint2d& value) {
  resbuf rb;
  if (!rvdbReadDxfGroup(filer, code, rb)) return false;
  value.set(rb.resval.rpoint[0], rb.resval.rpoint[1]);
  return true;
}

// A text group; the text is the filer's until its next read, so it is copied out here.
template <class Text>
bool rvdbReadDxfText(AcDbDxfFiler* filer, int code, Text& value) {
  resbuf rb;
  if (!rvdbReadDxfGroup(filer, code, rb)) return false;
  value = rb.resval.rstring != nullptr ? rb.resval.rstring : u"";
  return true;
}
