#pragma once
// MFC umbrella header: everything is in afx.h.
#include "afx.h"
