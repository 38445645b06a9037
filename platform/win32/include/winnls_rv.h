#pragma once
// National-language support: code-page conversions, the user's collation and date formats.
// The system's ANSI code page (CP_ACP, also CP_OEMCP and CP_THREAD_ACP here) is Windows-1251; CP_UTF8 is
// UTF-8. Other code pages fail with ERROR_INVALID_PARAMETER. The user is a Russian user: every locale
// identifier collates and formats dates as Russian (ru-RU).
// Included by windows.h.
#define CP_ACP 0
#define CP_OEMCP 1
#define CP_THREAD_ACP 3
#define CP_UTF8 65001
#define MB_PRECOMPOSED 0x00000001
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_NO_BEST_FIT_CHARS 0x00000400

// Length -1 means NUL-terminated (the terminator is converted and counted); an output size of 0 asks for
// the size needed. A too-small output gives 0 and ERROR_INSUFFICIENT_BUFFER.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int length, LPWSTR out, int outSize);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int length, LPSTR out, int outSize,
                        LPCSTR defaultChar, LPBOOL usedDefaultChar);
UINT GetACP();

typedef DWORD LCID;
#define LOCALE_INVARIANT 0x007F
#define LOCALE_USER_DEFAULT 0x0400
#define LOCALE_SYSTEM_DEFAULT 0x0800
#define LOCALE_NOUSEROVERRIDE 0x80000000

// Comparison in the user's collation (rv::collate): CSTR_LESS_THAN, CSTR_EQUAL or CSTR_GREATER_THAN, or
// 0 with ERROR_INVALID_PARAMETER (a null text, a length below -1) or ERROR_INVALID_FLAGS. A length of -1
// means NUL-terminated.
#define NORM_IGNORECASE 0x00000001
#define NORM_IGNORENONSPACE 0x00000002
#define NORM_IGNORESYMBOLS 0x00000004
#define LINGUISTIC_IGNORECASE 0x00000010
#define LINGUISTIC_IGNOREDIACRITIC 0x00000020
#define SORT_STRINGSORT 0x00001000
#define NORM_IGNOREKANATYPE 0x00010000
#define NORM_IGNOREWIDTH 0x00020000
#define NORM_LINGUISTIC_CASING 0x08000000
#define CSTR_LESS_THAN 1
#define CSTR_EQUAL 2
#define CSTR_GREATER_THAN 3
int CompareStringW(LCID locale, DWORD flags, LPCWSTR text1, int length1, LPCWSTR text2, int length2);
#define CompareString CompareStringW

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;      // 1 January
  WORD wDayOfWeek;  // 0 Sunday
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};
typedef SYSTEMTIME* LPSYSTEMTIME;
void GetLocalTime(LPSYSTEMTIME time);
void GetSystemTime(LPSYSTEMTIME time);

// A date written by a picture: d dd (day), ddd dddd (day name), M MM (month), MMM MMMM (month name, in
// the genitive next to a day number: "18 декабря"), y yy yyyy (year), g gg (era), 'text' as it stands
// ('' a quote); other characters as they stand. Without a picture the flags choose the user's short
// date (DATE_SHORTDATE, the default: "dd.MM.yyyy"), long date ("d MMMM yyyy 'г.'") or year and month
// ("MMMM yyyy"); the user's own pictures are the registry values sShortDate, sLongDate and sYearMonth of
// HKEY_CURRENT_USER\Control Panel\International, unless LOCALE_NOUSEROVERRIDE. A null date is today.
// Returns the length written with the terminator (with an output size of 0: the size needed), or 0 with
// ERROR_INVALID_PARAMETER (an impossible date, a negative size), ERROR_INVALID_FLAGS (flags with a
// picture, two kinds of date) or ERROR_INSUFFICIENT_BUFFER.
#define DATE_SHORTDATE 0x00000001
#define DATE_LONGDATE 0x00000002
#define DATE_USE_ALT_CALENDAR 0x00000004
#define DATE_YEARMONTH 0x00000008
#define DATE_LTRREADING 0x00000010
#define DATE_RTLREADING 0x00000020
#define DATE_AUTOLAYOUT 0x00000040
int GetDateFormatW(LCID locale, DWORD flags, const SYSTEMTIME* date, LPCWSTR picture, LPWSTR out, int outSize);
#define GetDateFormat GetDateFormatW
