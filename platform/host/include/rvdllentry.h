#pragma once
// The library entry of a module, called as the system calls DllMain on Windows: with process attach when
// the module is mapped and with process detach when it is unmapped, with the module's instance handle.
//
//   extern "C" BOOL RvCoreDllMain(HINSTANCE, DWORD, LPVOID);
//   RV_DLL_ENTRY(RvCoreDllMain)
//
// Written once in one source file of the module. The entry runs from the module's own constructor and
// destructor; it must not rely on static objects of other source files of the module being constructed.
#include "windows.h"

#define RV_DLL_ENTRY(ENTRY)                                                                                    \
  namespace {                                                                                                  \
  __attribute__((constructor)) void rvDllEntryAttach() {                                                       \
    ENTRY(rvModuleFromAddress(reinterpret_cast<const void*>(&rvDllEntryAttach)), DLL_PROCESS_ATTACH, nullptr); \
  }                                                                                                            \
  __attribute__((destructor)) void rvDllEntryDetach() {                                                        \
    ENTRY(rvModuleFromAddress(reinterpret_cast<const void*>(&rvDllEntryDetach)), DLL_PROCESS_DETACH, nullptr); \
  }                                                                                                            \
  }
