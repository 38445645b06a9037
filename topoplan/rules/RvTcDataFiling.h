#pragma once
// Filing conventions shared by the rule and trait data: group codes, the 8-bit DXF values, and the status
// a container answers when a child's read fails.
#include "acdb.h"
#include "dbfiler.h"

namespace rvtcfile {

inline constexpr int kGroupText = AcDb::kDxfText;                  // 1: names, texts, font files
inline constexpr int kGroupPoint = AcDb::kDxfXCoord;               // 10: points (x, y)
inline constexpr int kGroupReal = AcDb::kDxfReal;                  // 40: lengths, scales, angles
inline constexpr int kGroupInt16 = AcDb::kDxfInt16;                // 70: types, counts, codes
inline constexpr int kGroupInt32 = AcDb::kDxfInt32;                // 90: flags, 32-bit values
inline constexpr int kGroupInt8 = AcDb::kDxfInt8;                  // 280: 8-bit values
inline constexpr int kGroupHardPointer = AcDb::kDxfHardPointerId;  // 340: trait ids

// The status a failed read answers: the filer's, or the read error when the filer reports none.
inline Acad::ErrorStatus readFailure(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = filer->filerStatus();
  return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
}
inline Acad::ErrorStatus readFailure(AcDbDxfFiler* filer) {
  const Acad::ErrorStatus es = filer->filerStatus();
  return es != Acad::eOk ? es : Acad::eInvalidDxfCode;
}

// An 8-bit DXF value (view numbers and view counts) as the 8 bits it keeps.
inline Acad::ErrorStatus writeInt8(AcDbDxfFiler* filer, int value) {
  return filer->writeUInt8(AcDb::DxfCode(kGroupInt8), static_cast<Adesk::UInt8>(value));
}

}  // namespace rvtcfile

namespace rvtcfile {

// Reads `count` children in stream order: each made new by `make`, read by `read` and handed to `keep`.
// A child whose read fails is deleted and nothing more is read (false); the children kept stay.
template <class Make, class Read, class Keep>
bool readChildren(int count, Make&& make, Read&& read, Keep&& keep) {
  for (int i = 0; i < count; ++i) {
    auto child = make();
    if (read(*child) != Acad::eOk) return false;
    keep(std::move(child));
  }
  return true;
}

}  // namespace rvtcfile
