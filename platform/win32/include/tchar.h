#pragma once
// The generic-text routines of the Windows C library on UTF-16 (TCHAR is char16_t; wchar_t is not used):
// lengths, copies, comparisons, searching, character classes and number parsing. Numbers are read in
// the C locale ('.' as decimal point); integers that overflow give the extreme value of the type.
#include <cstdarg>
#include <cstdint>

#include "rvtext.h"
#include "windows.h"

size_t _tcslen(const char16_t* s);
char16_t* _tcscpy(char16_t* to, const char16_t* from);
// The _s forms write at most size units with the terminator; a text that does not fit gives an empty
// result and the error code ERANGE (34), as the Windows library reports it.
int _tcscpy_s(char16_t* to, size_t size, const char16_t* from);
char16_t* _tcsncpy(char16_t* to, const char16_t* from, size_t count);
int _tcsncpy_s(char16_t* to, size_t size, const char16_t* from, size_t count);
char16_t* _tcscat(char16_t* to, const char16_t* from);
int _tcscat_s(char16_t* to, size_t size, const char16_t* from);
int _tcscmp(const char16_t* a, const char16_t* b);
int _tcsncmp(const char16_t* a, const char16_t* b, size_t count);
int _tcsicmp(const char16_t* a, const char16_t* b);
int _tcsnicmp(const char16_t* a, const char16_t* b, size_t count);
const char16_t* _tcschr(const char16_t* s, char16_t c);
char16_t* _tcschr(char16_t* s, char16_t c);
const char16_t* _tcsrchr(const char16_t* s, char16_t c);
char16_t* _tcsrchr(char16_t* s, char16_t c);
const char16_t* _tcsstr(const char16_t* s, const char16_t* sub);
char16_t* _tcsstr(char16_t* s, const char16_t* sub);
char16_t* _tcsupr(char16_t* s);
char16_t* _tcslwr(char16_t* s);

int _ttoi(const char16_t* s);
int32_t _ttol(const char16_t* s);
int64_t _ttoi64(const char16_t* s);
double _tstof(const char16_t* s);
double _tcstod(const char16_t* s, char16_t** end);
int32_t _tcstol(const char16_t* s, char16_t** end, int base);
uint32_t _tcstoul(const char16_t* s, char16_t** end, int base);
// The decimal (or other base) text of a number into `buf`; returns buf.
char16_t* _itot(int value, char16_t* buf, int radix);
int _itot_s(int value, char16_t* buf, size_t size, int radix);

inline int _wtoi(const char16_t* s) { return _ttoi(s); }
inline int32_t _wtol(const char16_t* s) { return _ttol(s); }
inline int64_t _wtoi64(const char16_t* s) { return _ttoi64(s); }
inline double _wtof(const char16_t* s) { return _tstof(s); }
inline char16_t* _itow(int value, char16_t* buf, int radix) { return _itot(value, buf, radix); }
inline int _itow_s(int value, char16_t* buf, size_t size, int radix) { return _itot_s(value, buf, size, radix); }
#define _tstoi _ttoi

int _istdigit(char16_t c);
int _istxdigit(char16_t c);
int _istspace(char16_t c);
int _istalpha(char16_t c);
int _istalnum(char16_t c);
int _istupper(char16_t c);
int _istlower(char16_t c);
char16_t _totupper(char16_t c);
char16_t _totlower(char16_t c);

// Formatting into a buffer with the Windows meaning of the conversions (see rv::appendFormatV). The
// result is cut to size-1 units; the count written is returned, or -1 when the text was cut.
int rvFormatToBuffer(char16_t* buf, size_t size, const char16_t* format, ...);
int rvFormatToBufferV(char16_t* buf, size_t size, const char16_t* format, va_list args);
template <class... A>
int _stprintf_s(char16_t* buf, size_t size, const char16_t* format, const A&... args) {
  return rvFormatToBuffer(buf, size, format, rvFormatArg(args)...);
}
template <size_t N, class... A>
int _stprintf_s(char16_t (&buf)[N], const char16_t* format, const A&... args) {
  return rvFormatToBuffer(buf, N, format, rvFormatArg(args)...);
}
template <class... A>
int _sntprintf_s(char16_t* buf, size_t size, size_t, const char16_t* format, const A&... args) {
  return rvFormatToBuffer(buf, size, format, rvFormatArg(args)...);
}
template <class... A>
int swprintf_s(char16_t* buf, size_t size, const char16_t* format, const A&... args) {
  return rvFormatToBuffer(buf, size, format, rvFormatArg(args)...);
}
template <size_t N, class... A>
int swprintf_s(char16_t (&buf)[N], const char16_t* format, const A&... args) {
  return rvFormatToBuffer(buf, N, format, rvFormatArg(args)...);
}
