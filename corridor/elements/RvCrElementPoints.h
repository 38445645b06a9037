#pragma once
// How links and shapes file the points they refer to: by the point's number, -1 for none; and back, by
// the holder's look-up by number, where -1 stands for no point.
#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorPoint.h"

namespace rvcrcodes {

inline constexpr Adesk::Int32 kNoPointNumber = -1;

inline Adesk::Int32 pointNumber(const RvRsCorridorPoint* point) {
  return point != nullptr ? point->number() : kNoPointNumber;
}

inline RvRsCorridorPoint* resolvePoint(RvRsAppliedSubassembly* holder, Adesk::Int32 number) {
  if (holder == nullptr || number == kNoPointNumber) return nullptr;
  return holder->pointByNumber(number);
}

}  // namespace rvcrcodes
