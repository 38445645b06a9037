#pragma once
// Sets of used numbers. RvUtNumberFactory keeps a sorted list of integers with look-up, appending without
// repeats, removal of repeats, the compact text form "1-3,5,7-8", and the selection of its numbers that
// fall in ranges typed in that same form. RvUtDomen is one range "a-b" of that form.
#include "acarray.h"
#include "afxstr.h"

class RvBsProgress;

// A range of integers from..to, in either order; a single number n is n..n.
class RvUtDomen {
public:
  RvUtDomen() = default;
  RvUtDomen(int from, int to) : m_nFrom(from), m_nTo(to) {}
  RvUtDomen(const RvUtDomen&) = default;
  RvUtDomen& operator=(const RvUtDomen&) = default;
  virtual ~RvUtDomen() = default;

  // "n" or "a-b" (one dash, neither first nor last, so negative numbers cannot be written); 1 on success,
  // 0 on failure with the range unchanged.
  int parse(const CString& text);
  // 1 when n lies between from and to, both included, in either order.
  int contains(int n) const;

  int from() const { return m_nFrom; }
  int to() const { return m_nTo; }

private:
  int m_nFrom = 0;
  int m_nTo = 0;
};

class RvUtNumberFactory {
public:
  static const int FIRST_NUMBER = 1;
  static const int LAST_NUMBER = 2000000;

  RvUtNumberFactory();
  explicit RvUtNumberFactory(const AcArray<int>& numbers);
  explicit RvUtNumberFactory(const AcArray<CString>& numbers);
  explicit RvUtNumberFactory(int count);
  RvUtNumberFactory(const RvUtNumberFactory& other) = default;
  RvUtNumberFactory& operator=(const RvUtNumberFactory& other) = default;
  virtual ~RvUtNumberFactory() = default;

  // n entries of value 0 (none when n is negative), not sorted; 1.
  int init(int n);
  // The numbers (repeats kept), sorted; 1.
  int init(const AcArray<int>& numbers);
  // Each text read as a decimal integer (text that is not a number gives 0), then as the integer form; 1.
  int init(const AcArray<CString>& numbers);

  int count() const { return m_arrNumbers.length(); }
  // Entry i; the caller keeps 0 <= i < count().
  int operator[](int i) const { return m_arrNumbers[i]; }

  // Appends n unless it is listed, then sorts.
  void append(int n);
  // Appends every number of the array not listed before the call (repeats inside the array come as they
  // are), then sorts.
  void append(const AcArray<int>& numbers);
  // Removes the entry n when listed; the others keep their order.
  void remove(int n);
  void clear();
  // Sorts ascending unless known to be sorted; an empty list stays unmarked.
  void sort();
  // The index of n, -1 when not listed.
  int find(int n) const;
  // 1 when repeats were found and removed, 0 when there were none.
  int removeDuplicates();
  // "1-3,5,7-8": runs of consecutive numbers as "a-b", the others alone, separated by ","; "" when empty.
  CString stringOfUsedNumbers();
  // The numbers of this factory that lie in the ranges of `text`, once per range that holds them, sorted,
  // into `result`; 1 on success, 0 for a text that is not a range list (result empty).
  int getFactoryFromString(const CString& text, RvUtNumberFactory& result, RvBsProgress* progress = nullptr,
                           int progressFlag = 0);
  // 1 when the text is not a valid range list, else 0.
  static int isHasError(const CString& text);

  static int compareSort(const void* a, const void* b);
  static int compareFind(const void* a, const void* b);

private:
  AcArray<int> m_arrNumbers;
  bool m_bSorted = false;
};
