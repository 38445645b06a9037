#pragma once
// Initialisation (profile) files: "[section]" headers and "key=value" lines, read and written by section
// and key as Windows does. Included by windows.h.
//
// Reading: section and key names compare without regard to case, white space around names and values is
// dropped, and one pair of matching quotes (" or ') around a value is removed. The first section and the
// first key of a name count. Lines that begin with ';' are comments. A file is read as UTF-16LE when it
// begins with its byte-order mark, as UTF-8 after the UTF-8 mark, and as the ANSI code page otherwise.
//
// Writing keeps the file's encoding and every line it does not change; a new file is written as UTF-16LE
// with its byte-order mark. Lines end with CR LF.

// The value of `key` in `section` copied into `buffer` (cut to size-1 units) and terminated; the result
// is the number of units copied without the terminator. A missing file, section or key gives `fallback`
// (null means "") without its trailing blanks. A null section lists the section names, a null key the
// section's key names: each name terminated, the list ended by a second terminator, cut to size-2 units.
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR fallback, LPWSTR buffer, DWORD size,
                               LPCWSTR fileName);
// Sets `key` of `section` to `value`, adding the section at the end of the file and the key at the end of
// its section when missing, and creating the file. A null value removes the key, a null key the whole
// section. FALSE when the file cannot be read or written, or the section name is null.
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName);
// The value read as a decimal integer (leading digits after an optional sign); `fallback` when missing.
UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT fallback, LPCWSTR fileName);
#define GetPrivateProfileString GetPrivateProfileStringW
#define WritePrivateProfileString WritePrivateProfileStringW
#define GetPrivateProfileInt GetPrivateProfileIntW
