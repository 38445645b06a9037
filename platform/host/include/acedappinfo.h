#pragma once
// A module's demand-load entry: what the host reads at start-up to know when to load a module by itself.
// Entries are kept in the registry below HKEY_CURRENT_USER\Software\RvHost\Applications\<application>,
// with the values "DESCRIPTION" (text), "LOADER" (the module file) and "LOADCTRLS" (the load reasons), and
// the keys "Commands" (a value per command: its global name, holding its local name) and "Groups" (a value
// per command group, holding its name).
#include <string>
#include <vector>

#include "AdAChar.h"
#include "adesk.h"

#define RVHOST_APPLICATIONS_KEY ACRX_T("Software\\RvHost\\Applications")

class AcadApp {
public:
  // Reasons for the host to load a module (combinable).
  enum LoadReasons {
    kOnProxyDetection = 0x01,
    kOnHostStartup = 0x02,
    kOnCommandInvocation = 0x04,
    kOnLoadRequest = 0x08,
    kLoadDisabled = 0x10,
    kTransparentlyLoadable = 0x20,
  };
  enum ErrorStatus {
    eOk = 0,
    eInvalidKey = 1,
    eInvalidSubKey = 2,
    eKeyNotFound = 3,
    eOutOfMemory = 4,
    eInvalidValue = 5,
    eValueNotFound = 6,
    eKeyExists = 7,
    eRegAccessDenied = 8,
    eRejected = 9,
    eUnknownError = 10
  };
};

class AcadAppInfo {
public:
  AcadAppInfo() = default;

  const ACHAR* appName() const { return mAppName.c_str(); }
  void setAppName(const ACHAR* name) { mAppName = name == nullptr ? u"" : name; }
  const ACHAR* moduleName() const { return mModuleName.c_str(); }
  void setModuleName(const ACHAR* name) { mModuleName = name == nullptr ? u"" : name; }
  const ACHAR* appDesc() const { return mAppDesc.c_str(); }
  void setAppDesc(const ACHAR* desc) { mAppDesc = desc == nullptr ? u"" : desc; }
  AcadApp::LoadReasons loadReason() const { return mLoadReason; }
  void setLoadReason(AcadApp::LoadReasons reason) { mLoadReason = reason; }

  // Writes the entry of appName (eInvalidKey without one); readFromRegistry reads it back.
  AcadApp::ErrorStatus writeToRegistry();
  AcadApp::ErrorStatus readFromRegistry();
  // Removes the entry of appName.
  AcadApp::ErrorStatus delFromRegistry();
  // Enter a command group or a command into the entry written before (eKeyNotFound without one).
  AcadApp::ErrorStatus writeGroupNameToRegistry(const ACHAR* groupName);
  AcadApp::ErrorStatus writeCommandNameToRegistry(const ACHAR* globalName, const ACHAR* localName);

private:
  std::u16string mAppName;
  std::u16string mModuleName;
  std::u16string mAppDesc;
  AcadApp::LoadReasons mLoadReason = AcadApp::kOnLoadRequest;
};

// The host's own entries of the commands that modules register: a command added to the host's command
// stack by the code of a loaded module enters the module's demand-load entry (written when the entry is
// missing or names another file, and each command and group once), so that a command named while its
// module is not loaded can be said to be that module's.
void rvedNoteModuleCommand(const ACHAR* group, const ACHAR* globalName, const ACHAR* localName, const void* function);
// The module files (the entries' "LOADER") whose entries hold the command under its global or local
// name, compared without regard to case, in the order of the entries' names.
std::vector<std::u16string> rvedModulesOfCommand(const ACHAR* name);
