#pragma once
// The MFC resource chain: the current resource handle and the string look-up across the extension
// libraries linked into the chain.
#include "windows.h"

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE instance);
HINSTANCE AfxGetInstanceHandle();
// The module that holds string `id`: the current resource handle first, then every extension library in
// the chain, then the host program; the current resource handle when none holds it.
HINSTANCE AfxFindStringResourceHandle(UINT id);
// The module of the resource chain that holds a resource (dialog templates and strings are looked up; for
// the other kinds, and when none holds it, the current resource handle).
HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type);
