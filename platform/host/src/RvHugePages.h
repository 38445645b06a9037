#pragma once
// Room for the buffers that grow to tens or hundreds of megabytes on a large drawing: a regeneration's
// display list, a picture's shapes and text, a saved drawing's bytes. The C library maps a block that
// large straight from the system and gives it back when freed, so every regeneration or save faults each
// of its pages in again, four kilobytes at a time; and a buffer grown by reallocation faults in the blocks
// it outgrows too. Such a block is marked for huge pages before anything is written to it, so that it
// faults in two megabytes at a time. Where huge pages are not to be had the block stays in ordinary pages.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace rvhost {

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;
// Below this a block comes from the heap's own pages, which stay in the process.
constexpr std::size_t kHugePagesFrom = std::size_t{32} << 20;

// Marks the whole huge pages inside [data, data + bytes) for huge pages.
inline void adviseHugePages(const void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (bytes < kHugePagesFrom) return;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (start + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
  const std::uintptr_t last = (start + bytes) / kHugePageBytes * kHugePageBytes;
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

// Makes room in `buffer` (a vector or a string) for `more` elements beyond its size, doubling its
// capacity as the library would; a large new block is marked for huge pages before the elements move in.
template <class Buffer>
void makeRoom(Buffer& buffer, std::size_t more) {
  const std::size_t need = buffer.size() + more;
  if (need <= buffer.capacity()) return;
  const std::size_t doubled = std::max(need, 2 * buffer.capacity());
  if (doubled * sizeof(*buffer.data()) < kHugePagesFrom) {
    buffer.reserve(doubled);
    return;
  }
  const std::size_t capacity = std::max(need, 4 * buffer.capacity());
  Buffer grown;
  grown.reserve(capacity);
  adviseHugePages(grown.data(), grown.capacity() * sizeof(*grown.data()));
  grown.insert(grown.end(), std::make_move_iterator(buffer.begin()), std::make_move_iterator(buffer.end()));
  buffer.swap(grown);
}

}  // namespace rvhost
