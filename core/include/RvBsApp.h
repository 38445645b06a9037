#pragma once
// RvBsApp: the application object of a module. Every module of the system owns one object of a class
// derived from it, created by the module's library entry, and forwards the host's application messages
// to acrxEntryPoint, which turns them into the virtual handlers below. The frame loads the modules a
// module requires before it initialises and releases them after it unloads, unlocks the module and
// declares it MDI-aware, registers its command groups and database classes, and runs the drawing-load
// handler with undo recording off, so that nothing a module creates while a drawing loads can be undone.
//
// Process-wide (one copy, in the core module): the module map from base names ("RvProfile") to the file
// names under which the host loads the modules ("RvProfile21.dbx"), and the list of application objects.
#include "acarray.h"
#include "afxcoll.h"
#include "rxdefs.h"

class AcDbDatabase;
class CAdUiTabExtensionManager;
class RvBsCmd;

// The build suffix of module file names ("21", or "19" for the build against the older host libraries).
#define RVBS_MODULE_SUFFIX (rv::familySuffix())

class RvBsApp {
public:
  RvBsApp();
  virtual ~RvBsApp();
  RvBsApp(const RvBsApp&) = delete;
  RvBsApp& operator=(const RvBsApp&) = delete;

  // Handlers of the host's messages; the base versions answer kRetOK.
  virtual AcRx::AppRetCode OnkInitAppMsg() { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkUnloadAppMsg() { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkNullMsg() { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkLoadDwgMsg() { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkUnloadDwgMsg() { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkInvkSubrMsg() { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkCfgMsg() { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkEndMsg() { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkQuitMsg() { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkSaveMsg() { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkDependencyMsg() { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkNoDependencyMsg() { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkOleUnloadAppMsg() { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkPreQuitMsg() { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkInitDialogMsg(CAdUiTabExtensionManager* tabs) { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkEndDialogMsg() { return AcRx::kRetOK; }
  virtual AcRx::AppRetCode OnkSuspendMsg() { return AcRx::kRetOK; }

  // The module's base name, the key of the module map ("RvCore").
  virtual const ACHAR* GetModuleName() = 0;
  // Base names of the modules to load before this one, in loading order. Implementations refill a
  // function-local static array on each call and return its address.
  virtual CStringArray* GetRequiredModules() = 0;
  // True for an application module (".arx"), false for an object module (".dbx").
  virtual bool IsModuleARX() { return true; }
  // True when the build suffix is part of the module's file name.
  virtual bool AppendVersionToModuleName() { return true; }

  virtual void RegisterDatabaseObjects() {}
  virtual void UnregisterDatabaseObjects() {}
  virtual void RegisterCommandObjects() {}
  virtual void CreateStylesInDatabase(AcDbDatabase* db) {}

  // The dispatcher of the host's messages; pkt is the host's message packet (the application id on
  // kInitAppMsg). Codes outside the host's range answer kRetOK.
  AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt);

  // Enters the module into the module map under GetModuleName.
  void RegisterModuleName();
  // The file name the module is loaded under: base name, build suffix when appended, ".arx" or ".dbx".
  CString GetModuleFileNameForMap();
  // Loads the required modules (giving each one load call of its own) and releases exactly those loaded.
  // A required module that no module entered into the map is found by its file name, beside this
  // module or where the host looks for modules. Every one is tried; each that cannot be found or loaded
  // is said and noted with the host's dynamic linker, whose run then fails.
  void AddModuleDependency();
  void RemoveModuleDependency();

  // Takes ownership of a command group, sets its owner and lets it register its commands. Null is ignored.
  void AddCommandClass(RvBsCmd* cmd);
  // Removes every command group from the host and deletes it, in the order they were added.
  void UnregisterCommandObjects();
  int CommandClassCount() const { return static_cast<int>(m_arrCommands.GetSize()); }

  void StartOperation() { m_nOperation = 1; }
  void FinishOperation() { m_nOperation = 0; }
  int IsOperationRunning() { return m_nOperation; }

  void* GetAppID() { return m_pAppId; }
  // Drive and folder of the module's file, ending with a backslash.
  CString GetPathFolder() const;
  // The module's file name without folder and extension ("RvProfile21").
  CString GetDBXModuleName() const;
  // Writes the module's demand-load entry (loaded on proxy detection and on request).
  void UpdateRegistryDBX() const;

  static void ModuleAppend(RvBsApp* app);
  static int ModuleCount();
  // The caller keeps index within 0 .. ModuleCount()-1.
  static RvBsApp* ModuleAt(int index);

  // Base name -> file name of every module that entered itself, and of the modules the core module knows.
  static CMapStringToString g_mapModules;
  // Application objects that asked to be listed (ModuleAppend).
  static AcArray<void*> g_arrAppModules;

  // The module library's instance handle, written by the library entry right after construction.
  HINSTANCE m_hModule = nullptr;

private:
  AcRx::AppRetCode initApplication(void* appId);
  AcRx::AppRetCode unloadApplication();
  AcRx::AppRetCode loadDrawing();

  int m_nOperation = 0;
  CPtrArray m_arrCommands;  // RvBsCmd*, owned
  void* m_pAppId = nullptr;
  CStringArray m_arrLoadedDependencies;  // file names this object gave a load call, to release once each
};
