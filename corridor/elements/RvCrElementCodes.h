#pragma once
// The code lists of corridor points, links and shapes: look-ups without regard to letter case, exact
// comparison, and their filing as a count followed by the codes.
#include <limits>

#include "RvScFiling.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbfiler.h"

namespace rvcrcodes {

inline bool contains(const AcArray<CString>& codes, const CString& code) {
  for (const CString& held : codes)
    if (held.CompareNoCase(code) == 0) return true;
  return false;
}

// The same codes at every position, letter case significant.
inline bool equal(const AcArray<CString>& a, const AcArray<CString>& b) {
  if (a.length() != b.length()) return false;
  for (int i = 0; i < a.length(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// The codes in order, separated by ", ", as labels and tooltips show them.
inline CString joined(const AcArray<CString>& codes) {
  CString all;
  for (int i = 0; i < codes.length(); ++i) {
    if (i > 0) all += u", ";
    all += codes[i];
  }
  return all;
}

inline void append(AcArray<CString>& codes, const AcArray<CString>& more) {
  for (const CString& code : more) codes.append(code);
}

inline void write(AcDbDwgFiler* filer, const AcArray<CString>& codes) {
  filer->writeInt32(codes.length());
  for (const CString& code : codes) filer->writeString(code.GetString());
}

// A count (a negative one is damage), then that many codes into `codes`, which it replaces when whole.
inline rvscfile::Reader& read(rvscfile::Reader& in, AcArray<CString>& codes) {
  Adesk::Int32 n = 0;
  in.count(n, rvscfile::NegativeCount::kRefused);
  AcArray<CString> read;
  for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
    CString code;
    if (in.read(code).ok()) read.append(code);
  }
  if (in.ok()) codes = read;
  return in;
}

// A count of a record's list filed as UInt32: one that no list could hold is damage.
inline rvscfile::Reader& readCount(rvscfile::Reader& in, Adesk::UInt32& count) {
  in.read(count);
  if (in.ok() && count > static_cast<Adesk::UInt32>(std::numeric_limits<Adesk::Int32>::max())) in.refuse();
  return in;
}

}  // namespace rvcrcodes
