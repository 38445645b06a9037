#pragma once
// Visual styles: the stand-in draws the classic look, so no theme is ever active and code that asks falls
// back to its classic drawing.
#include "windows.h"

typedef HANDLE HTHEME;
#define BP_PUSHBUTTON 1
#define BP_CHECKBOX 3
#define PBS_NORMAL 1
#define PBS_HOT 2
#define PBS_PRESSED 3
#define PBS_DISABLED 4
#define PBS_DEFAULTED 5

BOOL IsAppThemed();
BOOL IsThemeActive();
HTHEME OpenThemeData(HWND window, LPCWSTR classList);  // null: no theme
HRESULT CloseThemeData(HTHEME theme);
HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect, const RECT* clip);
HRESULT DrawThemeParentBackground(HWND window, HDC dc, const RECT* rect);
