#pragma once
// The desktop window manager is not there: its calls fail, as they do without composition.
#include "windows.h"

#define DWMWA_NCRENDERING_POLICY 2
HRESULT DwmSetWindowAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size);
