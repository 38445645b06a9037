#pragma once
// How links and shapes file the points they refer to: by the point's number, -1 for none; and back, by
// the holder's look-up by number, where -1 stands for no point.
#include <string>

#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorPoint.h"
#include "dbfiler.h"
#include "rvdbaudit.h"

namespace rvcrcodes {

inline constexpr Adesk::Int32 kNoPointNumber = -1;

inline Adesk::Int32 pointNumber(const RvRsCorridorPoint* point) {
  return point != nullptr ? point->number() : kNoPointNumber;
}

inline RvRsCorridorPoint* resolvePoint(RvRsAppliedSubassembly* holder, Adesk::Int32 number) {
  if (holder == nullptr || number == kNoPointNumber) return nullptr;
  return holder->pointByNumber(number);
}

// resolvePoint for a number read from `filer`: a number that no point of the holder bears (the link or
// shape attached to point 10000, or left without the point) is said by a drawing file's audit; `what`
// names the reference ("a link's start point").
inline RvRsCorridorPoint* resolveFiledPoint(AcDbDwgFiler* filer, RvRsAppliedSubassembly* holder, Adesk::Int32 number,
                                            const char16_t* what) {
  RvRsCorridorPoint* point = resolvePoint(holder, number);
  if (holder == nullptr || number == kNoPointNumber || (point != nullptr && point->number() == number)) return point;
  const std::string read = std::to_string(number);
  rvdbMendValue(filer, what + (u" " + std::u16string(read.begin(), read.end())) +
                           u", which no point of its subassembly bears; " +
                           (point != nullptr ? u"attached to point 10000" : u"left without it"));
  return point;
}

}  // namespace rvcrcodes
