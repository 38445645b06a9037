#pragma once
// COM initialisation of the calling thread and GUIDs. There are no apartments here; the stand-in counts
// the initialisations so that a module's balance of CoInitialize and CoUninitialize can be checked.
#include "guiddef.h"
#include "windows.h"

typedef OLECHAR* LPOLESTR;

// S_OK for the first initialisation of the thread, S_FALSE for a further one.
HRESULT CoInitialize(LPVOID reserved);
HRESULT CoInitializeEx(LPVOID reserved, DWORD coInit);
// Releases one initialisation; a call without one does nothing.
void CoUninitialize();
// Open initialisations of the calling thread.
int rvComInitCount();

#ifndef CO_E_CLASSSTRING
#define CO_E_CLASSSTRING ((HRESULT)0x800401F3L)
#endif

// A new random GUID (version 4, variant 1), from the system's random source. S_OK.
HRESULT CoCreateGuid(GUID* guid);
// Writes the registry form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (upper-case hexadecimal, 38
// characters) and its terminator; returns the characters written with the terminator (39), 0 when the
// buffer holds fewer than 39.
int StringFromGUID2(REFGUID guid, LPWSTR buffer, int size);
// Reads the registry form exactly (braces, dashes, 32 hexadecimal digits of either case, nothing more).
// Any other text gives CO_E_CLASSSTRING and the null GUID; a null argument E_INVALIDARG.
HRESULT CLSIDFromString(LPCWSTR text, CLSID* clsid);
#define IIDFromString CLSIDFromString
// The registry form of a class id in new memory the caller frees with CoTaskMemFree. S_OK, E_INVALIDARG
// for a null argument, E_OUTOFMEMORY when there is no memory.
HRESULT StringFromCLSID(REFCLSID clsid, LPOLESTR* text);
#define StringFromIID StringFromCLSID
// COM task memory: CoTaskMemAlloc gives null for no memory; CoTaskMemFree ignores null.
LPVOID CoTaskMemAlloc(size_t size);
void CoTaskMemFree(LPVOID memory);
