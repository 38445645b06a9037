#pragma once
// Exercises the profile readers and writers on a file of any content: every kind of read, then a write
// that must read back. Shared by the damage test and the fuzz target. Returns false when a written value
// does not read back or a read is longer than its buffer allows.
#include "rvutFiles.h"

inline bool rvExerciseProfile(const CString& file) {
  static const ACHAR* const kSections[] = {u"main", u"Секция"};
  static const ACHAR* const kKeys[] = {u"Name", u"Ключ"};
  for (const ACHAR* section : kSections) {
    for (const ACHAR* key : kKeys) {
      if (rvutGetPrivateProfileString(section, key, u"default  ", file).GetLength() > 4095) return false;
    }
    rvutGetPrivateProfileString(section, nullptr, nullptr, file);
  }
  rvutGetPrivateProfileDouble(u"Main", u"Scale", 1.5, file);
  rvutGetPrivateProfileString(nullptr, nullptr, nullptr, file);
  if (!rvutWritePrivateProfileDouble(u"Main", u"Value", 0.1, file)) return true;  // not writable: nothing to check
  if (rvutGetPrivateProfileDouble(u"Main", u"Value", 7.0, file) != 0.1) return false;
  if (!WritePrivateProfileStringW(u"Секция", u"Ключ", u"значение", file)) return false;
  if (rvutGetPrivateProfileString(u"Секция", u"Ключ", nullptr, file) != CString(u"значение")) return false;
  return rvutGetPrivateProfileDouble(u"Main", u"Value", 7.0, file) == 0.1;
}
