#pragma once
// What the fuzz target of selected codes and its damage test share: a code read from drawing-record
// bytes, the filed fields compared, and what a code taken must still do: copy itself whole and file
// itself again, reading back the same fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "RvCrSelectedCode.h"
#include "dbfiler.h"

namespace rvcrcodefuzz {

// eOk and the code taken, or an error and the code as it was.
inline Acad::ErrorStatus readDrawingCode(const uint8_t* data, size_t size, RvCrSelectedCode& code) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, nullptr);
  return code.dwgInFields(&filer);
}

// The four filed fields are equal.
inline bool sameFiledCode(const RvCrSelectedCode& a, const RvCrSelectedCode& b) {
  return a.code() == b.code() && a.firstFlag() == b.firstFlag() && a.secondFlag() == b.secondFlag() &&
         a.codeType() == b.codeType();
}

inline void askCode(const RvCrSelectedCode& code) {
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, nullptr);
  if (code.dwgOutFields(&out) != Acad::eOk) std::abort();
  RvCrSelectedCode back;
  if (readDrawingCode(out.data(), out.size(), back) != Acad::eOk || !sameFiledCode(back, code)) std::abort();
  RvCrSelectedCode copy;
  copy = code;
  if (!sameFiledCode(copy, code) || copy.spareValue() != code.spareValue()) std::abort();
  (void)code.isLinkCode();
  (void)code.isPointCode();
}

}  // namespace rvcrcodefuzz
