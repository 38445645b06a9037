#pragma once
// MFC umbrella header for the common dialogs: everything is in afxwin.h.
#include "afxwin.h"
