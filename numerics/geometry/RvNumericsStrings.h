#pragma once
// The module handle under which the numerics module's string table is registered.
#include "windows.h"

HINSTANCE rvNumericsStringModule();
