#pragma once
// AcArray: the host's array. It keeps a logical length (the elements in use) within a physical length
// (the elements allocated, all constructed), and grows by at least its grow length. Shortening the
// logical length (setLogicalLength, removeAt, removeAll) destroys nothing: an array of pointers only
// forgets them, and deletes nothing they point to. An index outside the logical length throws
// std::out_of_range instead of touching memory that is not there.
#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>

// Element-moving strategies of the host's array; both copy by assignment here.
template <class T>
struct AcArrayMemCopyReallocator {};
template <class T>
struct AcArrayObjectCopyReallocator {};

template <class T, class R = AcArrayMemCopyReallocator<T>>
class AcArray {
public:
  // Not explicit, so that an empty array can be written {} (as a default argument, say).
  AcArray() = default;
  explicit AcArray(int physicalLength, int growLength = 8) : m_growLen(growLength > 0 ? growLength : 1) {
    if (physicalLength > 0) setPhysicalLength(physicalLength);
  }
  AcArray(std::initializer_list<T> values) : AcArray(static_cast<int>(values.size())) {
    for (const T& v : values) append(v);
  }
  AcArray(const AcArray& other) : m_growLen(other.m_growLen) {
    setPhysicalLength(other.m_physicalLen);
    std::copy(other.m_data, other.m_data + other.m_logicalLen, m_data);
    m_logicalLen = other.m_logicalLen;
  }
  AcArray(AcArray&& other) noexcept
      : m_data(std::exchange(other.m_data, nullptr)),
        m_physicalLen(std::exchange(other.m_physicalLen, 0)),
        m_logicalLen(std::exchange(other.m_logicalLen, 0)),
        m_growLen(other.m_growLen) {}
  ~AcArray() { delete[] m_data; }

  AcArray& operator=(const AcArray& other) {
    if (this == &other) return *this;
    // A logical length is never negative; the bound says so to the compiler, which cannot see it.
    const int count = std::max(other.m_logicalLen, 0);
    if (m_physicalLen < count) setPhysicalLength(count);
    std::copy(other.m_data, other.m_data + count, m_data);
    m_logicalLen = count;
    return *this;
  }
  AcArray& operator=(AcArray&& other) noexcept {
    if (this == &other) return *this;
    delete[] m_data;
    m_data = std::exchange(other.m_data, nullptr);
    m_physicalLen = std::exchange(other.m_physicalLen, 0);
    m_logicalLen = std::exchange(other.m_logicalLen, 0);
    m_growLen = other.m_growLen;
    return *this;
  }
  bool operator==(const AcArray& other) const {
    return m_logicalLen == other.m_logicalLen && std::equal(m_data, m_data + m_logicalLen, other.m_data);
  }
  bool operator!=(const AcArray& other) const { return !(*this == other); }

  T& operator[](int i) { return m_data[check(i)]; }
  const T& operator[](int i) const { return m_data[check(i)]; }
  T& at(int i) { return m_data[check(i)]; }
  const T& at(int i) const { return m_data[check(i)]; }
  AcArray& setAt(int i, const T& value) {
    m_data[check(i)] = value;
    return *this;
  }
  AcArray& setAll(const T& value) {
    std::fill(m_data, m_data + m_logicalLen, value);
    return *this;
  }
  T& first() { return at(0); }
  const T& first() const { return at(0); }
  T& last() { return at(m_logicalLen - 1); }
  const T& last() const { return at(m_logicalLen - 1); }

  // Appends and returns the new element's index.
  int append(const T& value) {
    T copy = value;  // value may refer into this array
    reserveFor(m_logicalLen + 1);
    m_data[m_logicalLen] = std::move(copy);
    return m_logicalLen++;
  }
  AcArray& append(const AcArray& other) {
    AcArray copy(other);
    reserveFor(m_logicalLen + copy.m_logicalLen);
    std::copy(copy.m_data, copy.m_data + copy.m_logicalLen, m_data + m_logicalLen);
    m_logicalLen += copy.m_logicalLen;
    return *this;
  }
  // index may be 0 to logicalLength (the end).
  AcArray& insertAt(int index, const T& value) {
    if (index < 0 || index > m_logicalLen) throw std::out_of_range("AcArray::insertAt: index out of range");
    T copy = value;
    reserveFor(m_logicalLen + 1);
    std::move_backward(m_data + index, m_data + m_logicalLen, m_data + m_logicalLen + 1);
    m_data[index] = std::move(copy);
    ++m_logicalLen;
    return *this;
  }
  AcArray& removeAt(int index) {
    check(index);
    std::move(m_data + index + 1, m_data + m_logicalLen, m_data + index);
    --m_logicalLen;
    return *this;
  }
  // Removes the first element equal to value at or after start; false when there is none.
  bool remove(const T& value, int start = 0) {
    int at = findFrom(value, start);
    if (at < 0) return false;
    removeAt(at);
    return true;
  }
  AcArray& removeFirst() { return removeAt(0); }
  AcArray& removeLast() { return removeAt(m_logicalLen - 1); }
  AcArray& removeAll() {
    m_logicalLen = 0;
    return *this;
  }
  // Removes the elements from startIndex to endIndex, both included.
  AcArray& removeSubArray(int startIndex, int endIndex) {
    check(startIndex);
    check(endIndex);
    if (endIndex < startIndex) throw std::out_of_range("AcArray::removeSubArray: empty range");
    int count = endIndex - startIndex + 1;
    std::move(m_data + endIndex + 1, m_data + m_logicalLen, m_data + startIndex);
    m_logicalLen -= count;
    return *this;
  }

  bool contains(const T& value, int start = 0) const { return findFrom(value, start) >= 0; }
  bool find(const T& value, int& foundAt, int start = 0) const {
    int at = findFrom(value, start);
    if (at < 0) return false;
    foundAt = at;
    return true;
  }
  // Index of the first element equal to value, -1 for none.
  int find(const T& value) const { return findFrom(value, 0); }
  int findFrom(const T& value, int start) const {
    for (int i = std::max(start, 0); i < m_logicalLen; ++i)
      if (m_data[i] == value) return i;
    return -1;
  }

  int length() const { return m_logicalLen; }
  bool isEmpty() const { return m_logicalLen == 0; }
  int logicalLength() const { return m_logicalLen; }
  // A longer logical length makes room as append does; the new elements keep whatever value their slot
  // held (value-initialised when the slot is new).
  AcArray& setLogicalLength(int n) {
    if (n < 0) n = 0;
    reserveFor(n);
    m_logicalLen = n;
    return *this;
  }
  int physicalLength() const { return m_physicalLen; }
  // A physical length below the logical length cuts the logical length to it.
  AcArray& setPhysicalLength(int n) {
    if (n < 0) n = 0;
    if (n == m_physicalLen) return *this;
    T* fresh = n > 0 ? new T[static_cast<size_t>(n)]() : nullptr;
    const int keep = std::clamp(m_logicalLen, 0, n);
    std::move(m_data, m_data + keep, fresh);
    delete[] m_data;
    m_data = fresh;
    m_physicalLen = n;
    m_logicalLen = keep;
    return *this;
  }
  int growLength() const { return m_growLen; }
  AcArray& setGrowLength(int n) {
    if (n > 0) m_growLen = n;
    return *this;
  }

  AcArray& reverse() {
    std::reverse(m_data, m_data + m_logicalLen);
    return *this;
  }
  AcArray& swap(int i1, int i2) {
    std::swap(m_data[check(i1)], m_data[check(i2)]);
    return *this;
  }
  bool isValid(int i) const { return i >= 0 && i < m_logicalLen; }

  const T* asArrayPtr() const { return m_data; }
  T* asArrayPtr() { return m_data; }
  T* begin() { return m_data; }
  T* end() { return m_data + m_logicalLen; }
  const T* begin() const { return m_data; }
  const T* end() const { return m_data + m_logicalLen; }

private:
  int check(int i) const {
    if (i < 0 || i >= m_logicalLen) throw std::out_of_range("AcArray: index out of range");
    return i;
  }
  // Grows the storage for n elements: by the grow length, or by the current physical length when that is
  // more (up to 64 KiB of elements per step), so that appending stays linear.
  void reserveFor(int n) {
    if (n <= m_physicalLen) return;
    int growth = static_cast<size_t>(m_physicalLen) * sizeof(T) < 0x10000
                     ? m_physicalLen
                     : static_cast<int>(std::max<size_t>(1, 0x10000 / sizeof(T)));
    setPhysicalLength(std::max(n, m_physicalLen + std::max(growth, m_growLen)));
  }

  T* m_data = nullptr;
  int m_physicalLen = 0;
  int m_logicalLen = 0;
  int m_growLen = 8;
};
