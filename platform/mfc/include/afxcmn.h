#pragma once
// MFC umbrella header for the common controls: everything is in afxwin.h.
#include "afxwin.h"
