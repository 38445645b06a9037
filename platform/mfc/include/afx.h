#pragma once
// The MFC stand-in: everything MFC-like that the system's modules use, on top of windows.h.
#include "windows.h"
#include "tchar.h"
#include "afxstr.h"
#include "afxres.h"
