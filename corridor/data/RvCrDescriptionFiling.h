#pragma once
// What the surface and slope descriptions share: the parallel lists of interval numbers and
// implicit-station flags, their checked access and their filing.
#include "RvScFiling.h"
#include "acarray.h"
#include "dbfiler.h"

namespace rvcrdesc {

// -1 for an index outside the list.
inline int numberAt(const AcArray<int>& numbers, int index) {
  return index >= 0 && index < numbers.length() ? numbers[index] : -1;
}

// False for an index outside the list.
inline bool flagAt(const AcArray<int>& flags, int index) {
  return index >= 0 && index < flags.length() && flags[index] != 0;
}

// Removes the entry of both lists; an index outside the list does nothing.
inline void removeAt(AcArray<int>& numbers, AcArray<int>& flags, int index) {
  if (index < 0 || index >= numbers.length()) return;
  numbers.removeAt(index);
  if (index < flags.length()) flags.removeAt(index);
}

inline void setFlags(const AcArray<int>& numbers, AcArray<int>& flags, int number, bool use) {
  for (int i = 0; i < numbers.length() && i < flags.length(); ++i) {
    if (numbers[i] == number) flags[i] = use ? 1 : 0;
  }
}

inline void writeIntervals(AcDbDwgFiler* filer, const AcArray<int>& numbers, const AcArray<int>& flags) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(numbers.length()));
  for (int number : numbers) filer->writeUInt32(static_cast<Adesk::UInt32>(number));
  filer->writeUInt32(static_cast<Adesk::UInt32>(flags.length()));
  for (int flag : flags) filer->writeUInt32(static_cast<Adesk::UInt32>(flag));
}

// A count, then that many UInt32 items.
inline void readUIntList(rvscfile::Reader& in, AcArray<int>& list) {
  Adesk::Int32 count = 0;
  in.count(count, rvscfile::NegativeCount::kRefused);
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    Adesk::UInt32 item = 0;
    in.read(item);
    if (in.ok()) list.append(static_cast<int>(item));
  }
}

// Both lists; lists of different lengths are damage (every number has its flag).
inline void readIntervals(rvscfile::Reader& in, AcArray<int>& numbers, AcArray<int>& flags) {
  readUIntList(in, numbers);
  readUIntList(in, flags);
  if (in.ok() && numbers.length() != flags.length()) in.refuse();
}

}  // namespace rvcrdesc
