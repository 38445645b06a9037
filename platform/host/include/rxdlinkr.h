#pragma once
// AcRxDynamicLinker: loads application and object modules by file name, sends them the application
// messages through their exported acrxEntryPoint and keeps what the host knows of each loaded module:
// its load count, whether it is locked against unloading and whether it is MDI-aware.
//
// A module is locked when it loads and cannot be unloaded until it unlocks itself (usually on
// kInitAppMsg, with the application id it received). Loading a loaded module only counts; the last
// unload sends kUnloadAppMsg and unmaps it.
#include <memory>
#include <string>
#include <vector>

#include "rxdict.h"

class AcRxDynamicLinker : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcRxDynamicLinker);

  AcRxDynamicLinker();
  ~AcRxDynamicLinker() override;

  // Loads the module file and sends it kInitAppMsg. A name without folder is looked for in the current
  // folder, in the host program's folder and in the folders of the loaded modules; either slash
  // separates folders. False, with lastError() set, when the file is missing, cannot be mapped, has no
  // acrxEntryPoint, or its initialisation answers kRetError. printit also writes the error to stderr.
  bool loadModule(const ACHAR* fileName, bool printit, bool asCmd = false);
  // Where loadModule finds the file: its full path, or empty when it finds none (a file that exists but
  // cannot be loaded is still found).
  std::u16string findModuleFile(const ACHAR* fileName) const;
  // Counts one unload; the last one sends kUnloadAppMsg and unmaps the module. False when the module is
  // not loaded, is locked or refuses the unload.
  bool unloadModule(const ACHAR* fileName, bool printit, bool asCmd = false);

  // The application id is the one the module received with its messages.
  bool unlockApplication(void* appId) const;
  bool lockApplication(void* appId) const;
  bool isApplicationLocked(const ACHAR* moduleName) const;
  bool registerAppMDIAware(void* appId) const;
  bool registerAppNotMDIAware(void* appId) const;
  bool isAppMDIAware(const ACHAR* moduleName) const;

  // Sends a message to one loaded module (its entry's answer) or to all, in load order (the first
  // answer that is not kRetOK, else kRetOK). kRetError when the module is not loaded.
  AcRx::AppRetCode sendMessage(const ACHAR* moduleName, AcRx::AppMsgCode msg, void* pkt);
  AcRx::AppRetCode broadcastMessage(AcRx::AppMsgCode msg, void* pkt);

  // Module names may be given with or without folder; file names compare without regard to case.
  bool isModuleLoaded(const ACHAR* moduleName) const;
  int loadCount(const ACHAR* moduleName) const;
  // The module's application id, or null when it is not loaded.
  void* appId(const ACHAR* moduleName) const;
  // The handle the system's loader gave the module (for dlsym), or null.
  void* getModuleHandle(const ACHAR* moduleName) const;
  // The address of an exported symbol of a loaded module, or null.
  void* getSymbolAddress(const ACHAR* moduleName, const char* symbol) const;
  // Full paths of the loaded modules, in the order their initialisation ended, but each after the
  // modules it builds on: those it loaded while it initialised (it needs them) and those whose libraries
  // it links, loaded later though they were. Messages go to them in this order.
  std::vector<std::u16string> loadedModules() const;
  // The full path of the loaded module whose file holds the code or data at the address; empty when no
  // loaded module's does (the host's own, a library's).
  std::u16string moduleAt(const void* address) const;
  // Why the last failing call failed (empty after a success).
  const ACHAR* lastError() const { return mLastError.c_str(); }

  // A module that could not load a module it needs notes it here, as it tells the user: the host's run
  // then did less than asked and ends with failure. Each note is "needed, needed by module".
  void noteMissingRequiredModule(const ACHAR* needed, const ACHAR* by);
  const std::vector<std::u16string>& missingRequiredModules() const { return mMissingRequired; }

private:
  struct Module;
  Module* findModule(const ACHAR* moduleName) const;
  Module* moduleOfApp(void* appId) const;
  bool setModuleFlag(void* appId, bool Module::*flag, bool value) const;
  bool fail(bool printit, std::u16string message);
  // Why the module file must not be mapped, read from its file before anything of it runs; empty when it
  // may be mapped.
  std::u16string refusalBeforeMapping(const std::string& file, const ACHAR* fileName) const;
  void unmap(Module* module);
  static bool buildsOn(const Module& later, const Module& earlier);
  void orderByWhatModulesBuildOn();

  std::vector<std::unique_ptr<Module>> mModules;  // in the order their initialisation ended
  std::u16string mLastError;
  std::vector<std::u16string> mMissingRequired;
  std::vector<std::u16string> mInitialising;  // full paths of the modules whose initialisation runs, outermost first
};

#define acrxDynamicLinker AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER))
