#pragma once
// DXF groups for the object modules: a group read in its fixed place, and bytes kept in DXF as DXF keeps
// data that has no groups of its own (a record in its DWG form): a count group, then groups 310 of at
// most 127 bytes each, written as hexadecimal digits.
#include <cstddef>
#include <vector>

#include "adesk.h"
#include "adsdef.h"

class AcDbDxfFiler;

// Reads the next group, which must have the code; otherwise pushes it back, sets the filer's error
// (eInvalidDxfCode, "expected group code") and answers false.
bool rvobReadDxfGroup(AcDbDxfFiler* filer, int code, resbuf& rb);

void rvobDxfOutBytes(AcDbDxfFiler* filer, int countCode, const Adesk::UInt8* data, size_t size);
// Reads the count group and the groups of that many bytes into bytes. False, with the filer's error set,
// when a group is missing (as rvobReadDxfGroup) or the count or the digits are damaged (eInvalidDxfCode,
// "invalid binary data").
bool rvobDxfInBytes(AcDbDxfFiler* filer, int countCode, std::vector<Adesk::UInt8>& bytes);
