#pragma once
// Naming helpers the earthwork lists share: a free name among entries, and the filing of a record's
// unsigned counts.
#include "afxstr.h"

namespace rvvlnames {

// The greatest suffix number a free name is tried with; returned without a check when all are taken.
inline constexpr int kMaxNameSuffix = 999999;

inline CString suffixed(const CString& name, int number) {
  CString text;
  text.Format(u"%s (%d)", static_cast<const ACHAR*>(name), number);
  return text;
}

// The name when `taken` refuses it, else the first of "name (1)", "name (2)" ... that `taken` refuses.
template <class Taken>
CString freeName(const CString& name, Taken&& taken) {
  if (!taken(name)) return name;
  CString candidate;
  for (int n = 1; n <= kMaxNameSuffix; ++n) {
    candidate = suffixed(name, n);
    if (!taken(candidate)) break;
  }
  return candidate;
}

// The name, or the name followed by " (k)" for the running k = 1, 2 ..., the first that `taken` refuses
// (letter case as `taken` compares); false when k reaches `limit` first (0: no limit).
template <class Taken>
bool renumbered(const CString& name, Taken&& taken, CString& result, int limit = 0) {
  CString candidate = name;
  for (int k = 1; taken(candidate); ++k) {
    if (limit > 0 && k >= limit) return false;
    candidate = suffixed(name, k);
  }
  result = candidate;
  return true;
}

}  // namespace rvvlnames
