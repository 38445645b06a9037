#pragma once
// The resource chain behind CDynLinkLibrary (internal to the MFC stand-in).
#include <vector>

#include "windows.h"

namespace rv::afx {
void linkResourceModule(HINSTANCE module);
void unlinkResourceModule(HINSTANCE module);
std::vector<HINSTANCE> resourceChain();
}  // namespace rv::afx
