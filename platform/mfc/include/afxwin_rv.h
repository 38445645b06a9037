#pragma once
// Windows of the MFC stand-in: window objects and message maps (afxwnd_rv.h), device contexts and drawing
// objects (afxgdi_rv.h), controls (afxctrl_rv.h) and dialogs (afxdlg_rv.h).
#include "afxwnd_rv.h"
#include "afxgdi_rv.h"
#include "afxctrl_rv.h"
#include "afxdlg_rv.h"
