#pragma once
// Storage for large arrays: the triangulation's (points, triangles, orders, output faces), the indexes'
// and the tables callers build to hand the engine. A block of a few megabytes or more is mapped straight
// from the system, aligned to 2 MB and marked for huge pages, so that filling a million triangles takes
// a few dozen page faults instead of tens of thousands; where the block's tail would only begin its last
// huge page, the mapping ends with the tail's last ordinary page instead. Smaller blocks come from the
// ordinary heap. Where huge pages are not to be had the mapping simply stays in ordinary pages.

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

// Under the address sanitizer every block comes from the heap, where the sanitizer watches it.
#if defined(__SANITIZE_ADDRESS__)
#define RV_LARGE_ARRAY_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RV_LARGE_ARRAY_ON_HEAP 1
#endif
#endif

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace rv::engine {

namespace large_array_detail {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Below this the ordinary heap is as quick and wastes nothing.
constexpr std::size_t kMapFrom = std::size_t{4} << 20;

#if defined(__linux__)
constexpr bool kCanMap = true;

// The system's page, the unit a mapping is made and trimmed in.
inline std::size_t systemPage() {
  static const std::size_t page = [] {
    const long p = sysconf(_SC_PAGESIZE);
    return p > 0 ? static_cast<std::size_t>(p) : std::size_t{4096};
  }();
  return page;
}

// A block's tail beyond its last whole huge page, up to this, is mapped in ordinary pages.
constexpr std::size_t kOrdinaryTail = kHugePage / 4;

// The bytes mapped for a block: to the end of its last huge page, or where the tail beyond its last
// whole huge page is short (a quarter of one at most), to the end of the system page that holds its last
// byte, so that such a tail takes the ordinary pages it fills rather than a huge page of 2 MB. A longer
// tail keeps its huge page: filling it in ordinary pages would take hundreds of page faults.
inline std::size_t mappedBytes(std::size_t bytes) {
  if (bytes % kHugePage > kOrdinaryTail) return (bytes + kHugePage - 1) / kHugePage * kHugePage;
  const std::size_t page = systemPage();
  return (bytes + page - 1) / page * page;
}

// A block of at least `bytes` that starts on a huge page; throws std::bad_alloc when the system has
// no room.
inline void* mapLarge(std::size_t bytes) {
  const std::size_t size = mappedBytes(bytes);
  // Map a huge page more than needed and trim both ends, so that the block starts on a huge page.
  void* raw = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
  if (aligned > start) munmap(raw, aligned - start);
  const std::uintptr_t tail = aligned + size;
  const std::uintptr_t end = start + size + kHugePage;
  if (end > tail) munmap(reinterpret_cast<void*>(tail), end - tail);
  void* block = reinterpret_cast<void*>(aligned);
#if defined(MADV_HUGEPAGE)
  madvise(block, size, MADV_HUGEPAGE);
#endif
  return block;
}

inline void unmapLarge(void* block, std::size_t bytes) { munmap(block, mappedBytes(bytes)); }
#else
constexpr bool kCanMap = false;

inline void* mapLarge(std::size_t) { throw std::bad_alloc(); }

inline void unmapLarge(void*, std::size_t) {}

inline std::size_t mappedBytes(std::size_t bytes) { return bytes; }
#endif

#if defined(RV_LARGE_ARRAY_ON_HEAP)
constexpr bool kMaps = false;
#else
constexpr bool kMaps = kCanMap;
#endif

}  // namespace large_array_detail

template <class T>
struct LargePageAllocator {
  using value_type = T;

  LargePageAllocator() = default;
  template <class U>
  LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    if (large_array_detail::kMaps && bytes >= large_array_detail::kMapFrom)
      return static_cast<T*>(large_array_detail::mapLarge(bytes));
    return static_cast<T*>(::operator new(bytes));
  }

  void deallocate(T* p, std::size_t n) noexcept {
    const std::size_t bytes = n * sizeof(T);
    if (large_array_detail::kMaps && bytes >= large_array_detail::kMapFrom) {
      large_array_detail::unmapLarge(p, bytes);
      return;
    }
    ::operator delete(p);
  }

  template <class U>
  bool operator==(const LargePageAllocator<U>&) const noexcept {
    return true;
  }
};

template <class T>
using LargeVector = std::vector<T, LargePageAllocator<T>>;

// The same storage for arrays written in full before they are read: growing one leaves new values of a
// plain type unset, which spares a pass over memory that is written again at once.
template <class T>
struct UnsetLargePageAllocator : LargePageAllocator<T> {
  template <class U>
  struct rebind {
    using other = UnsetLargePageAllocator<U>;
  };

  UnsetLargePageAllocator() = default;
  template <class U>
  UnsetLargePageAllocator(const UnsetLargePageAllocator<U>&) noexcept {}

  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

template <class T>
using LargeBuffer = std::vector<T, UnsetLargePageAllocator<T>>;

}  // namespace rv::engine
