#pragma once
// The editing rules the module's point, bulge and face arrays share: a negative size is 0, and a
// removal outside the array changes nothing.
#include <cstddef>
#include <vector>

inline size_t rvSizeOrZero(int count) { return count < 0 ? 0 : static_cast<size_t>(count); }

template <class T>
void rvRemoveAt(std::vector<T>& items, int i) {
  if (i < 0 || static_cast<size_t>(i) >= items.size()) return;
  items.erase(items.begin() + i);
}

template <class T>
void rvRemoveFirst(std::vector<T>& items) {
  if (!items.empty()) items.erase(items.begin());
}

template <class T>
void rvRemoveLast(std::vector<T>& items) {
  if (!items.empty()) items.pop_back();
}

// Empties the array and gives its storage back.
template <class T>
void rvReleaseAll(std::vector<T>& items) {
  std::vector<T>().swap(items);
}
