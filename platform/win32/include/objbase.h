#pragma once
// COM initialisation of the calling thread. There are no apartments here; the stand-in counts the
// initialisations so that a module's balance of CoInitialize and CoUninitialize can be checked.
#include "windows.h"

// S_OK for the first initialisation of the thread, S_FALSE for a further one.
HRESULT CoInitialize(LPVOID reserved);
HRESULT CoInitializeEx(LPVOID reserved, DWORD coInit);
// Releases one initialisation; a call without one does nothing.
void CoUninitialize();
// Open initialisations of the calling thread.
int rvComInitCount();
