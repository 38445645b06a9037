#pragma once
// Reading counted sequences from an archive without trusting the count.
#include <algorithm>
#include <vector>

#include "afx.h"

// Reads a count (a negative one gives 0) and then that many elements one by one, so that a count
// larger than the archive holds ends at the archive's end-of-file exception instead of allocating for
// the count up front.
template <class T, class ReadOne>
void rvReadCounted(CArchive& ar, std::vector<T>& items, ReadOne readOne) {
  int count = 0;
  ar >> count;
  items.clear();
  const size_t n = count < 0 ? 0 : static_cast<size_t>(count);
  items.reserve(std::min<size_t>(n, 4096));
  for (size_t i = 0; i < n; ++i) {
    items.emplace_back();
    readOne(items.back());
  }
}
