#pragma once
// A zero-filled table of a routine's capacity whose pages the system hands out only when first written.
// The engine is told capacities far above what one call writes (ten times the points, a hundred times
// the faces); a table cleared up front would cost its whole size in page faults and zeroing, this one
// costs what the routine writes.
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

template <class T>
class RvMtZeroTable {
public:
  explicit RvMtZeroTable(size_t count)
      : m_data(static_cast<T*>(std::calloc(count > 0 ? count : 1, sizeof(T)))), m_count(count) {
    if (!m_data) throw std::bad_alloc();
  }

  T* data() { return m_data.get(); }
  const T* data() const { return m_data.get(); }
  T& operator[](size_t i) { return m_data.get()[i]; }
  const T& operator[](size_t i) const { return m_data.get()[i]; }
  size_t size() const { return m_count; }

private:
  struct Free {
    void operator()(T* p) const { std::free(p); }
  };
  std::unique_ptr<T, Free> m_data;
  size_t m_count;
};
