#pragma once
// MFC umbrella header: everything is in afx.h, windows in afxwin_rv.h.
#include "afx.h"
#include "afxwin_rv.h"
