// The module application frame: message dispatch, initialisation and unload sequences, the module map
// and the loading of required modules.
#include "RvBsApp.h"

#include "RvBsCmd.h"
#include "dbapserv.h"
#include "acedappinfo.h"
#include "acutads.h"
#include "dbmain.h"
#include "rxdlinkr.h"
#include "rxregsvc.h"

// Built before any module's library entry runs (the entries create application objects that enter the
// map), and destroyed after the last one.
__attribute__((init_priority(200))) CMapStringToString RvBsApp::g_mapModules;
__attribute__((init_priority(200))) AcArray<void*> RvBsApp::g_arrAppModules;

namespace {

// The host's dynamic linker, when the system registry holds one.
AcRxDynamicLinker* hostDynamicLinker() { return AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER)); }

// The full path of the module's file, with backslashes.
CString moduleFilePath(HINSTANCE module) {
  ACHAR buffer[MAX_PATH * 4] = {};
  DWORD length = GetModuleFileNameW(module, buffer, static_cast<DWORD>(std::size(buffer)));
  return CString(buffer, static_cast<int>(length));
}

int lastSeparator(const CString& path) {
  int backslash = path.ReverseFind(u'\\');
  int slash = path.ReverseFind(u'/');
  return backslash > slash ? backslash : slash;
}

// The file of a required module that no module entered into the map yet (its library is not mapped):
// the names a module of that base name has, looked for beside this module, then where the host looks
// for modules. Empty when none is found.
CString findRequiredModuleFile(const RvBsApp& app, const CString& name) {
  AcRxDynamicLinker* linker = hostDynamicLinker();
  if (linker == nullptr || name.IsEmpty()) return CString();
  const CString suffix = RVBS_MODULE_SUFFIX;
  const CString candidates[] = {name + suffix + u".dbx", name + suffix + u".arx", name + u".dbx", name + u".arx"};
  const CString folder = app.m_hModule != nullptr ? app.GetPathFolder() : CString();
  for (const CString& candidate : candidates) {
    if (!folder.IsEmpty() && !linker->findModuleFile(folder + candidate).empty()) return folder + candidate;
    if (!linker->findModuleFile(candidate).empty()) return candidate;
  }
  return CString();
}

// Says that a required module is missing and notes it with the host, whose run then fails.
void reportMissingRequiredModule(RvBsApp& app, const ACHAR* format, const CString& name) {
  acutPrintf(format, name.GetString(), app.GetModuleName());
  if (AcRxDynamicLinker* linker = hostDynamicLinker()) linker->noteMissingRequiredModule(name, app.GetModuleName());
}

}  // namespace

RvBsApp::RvBsApp() = default;

RvBsApp::~RvBsApp() {
  m_nOperation = 0;
  // Only this object leaves the list: the other modules' application objects are still alive.
  g_arrAppModules.remove(this);
  m_arrCommands.RemoveAll();
}

AcRx::AppRetCode RvBsApp::acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt) {
  switch (msg) {
    case AcRx::kNullMsg: return OnkNullMsg();
    case AcRx::kInitAppMsg: return initApplication(pkt);
    case AcRx::kUnloadAppMsg: return unloadApplication();
    case AcRx::kLoadDwgMsg: return loadDrawing();
    case AcRx::kUnloadDwgMsg: return OnkUnloadDwgMsg();
    case AcRx::kInvkSubrMsg: return OnkInvkSubrMsg();
    case AcRx::kCfgMsg: return OnkCfgMsg();
    case AcRx::kEndMsg: return OnkEndMsg();
    case AcRx::kQuitMsg: return OnkQuitMsg();
    case AcRx::kSaveMsg: return OnkSaveMsg();
    case AcRx::kDependencyMsg: return OnkDependencyMsg();
    case AcRx::kNoDependencyMsg: return OnkNoDependencyMsg();
    case AcRx::kOleUnloadAppMsg: return OnkOleUnloadAppMsg();
    case AcRx::kPreQuitMsg: return OnkPreQuitMsg();
    case AcRx::kInitDialogMsg: return OnkInitDialogMsg(static_cast<CAdUiTabExtensionManager*>(pkt));
    case AcRx::kEndDialogMsg: return OnkEndDialogMsg();
    case AcRx::kSuspendMsg: return OnkSuspendMsg();
  }
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvBsApp::initApplication(void* appId) {
  m_pAppId = appId;
  AddModuleDependency();
  AcRx::AppRetCode answer = OnkInitAppMsg();
  if (answer != AcRx::kRetOK) return answer;
  if (AcRxDynamicLinker* linker = hostDynamicLinker()) {
    linker->unlockApplication(appId);
    linker->registerAppMDIAware(appId);
  }
  RegisterCommandObjects();
  RegisterDatabaseObjects();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvBsApp::unloadApplication() {
  AcRx::AppRetCode answer = OnkUnloadAppMsg();
  if (answer != AcRx::kRetOK) return answer;
  UnregisterCommandObjects();
  UnregisterDatabaseObjects();
  RemoveModuleDependency();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvBsApp::loadDrawing() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return OnkLoadDwgMsg();
  // Whatever the handler creates while the drawing loads must not be undoable; the drawing's own
  // recording state comes back also when the handler fails.
  const bool recording = db->undoRecording();
  db->disableUndoRecording(true);
  AcRx::AppRetCode answer = OnkLoadDwgMsg();
  db->disableUndoRecording(!recording);
  return answer;
}

CString RvBsApp::GetModuleFileNameForMap() {
  CString file = GetModuleName();
  if (AppendVersionToModuleName()) file += RVBS_MODULE_SUFFIX;
  file += IsModuleARX() ? u".arx" : u".dbx";
  return file;
}

void RvBsApp::RegisterModuleName() { g_mapModules.SetAt(CString(GetModuleName()), GetModuleFileNameForMap()); }

void RvBsApp::AddModuleDependency() {
  CStringArray* required = GetRequiredModules();
  if (required == nullptr) return;
  // Every name is tried: one that is missing must not keep the others from loading.
  for (INT_PTR i = 0; i < required->GetSize(); ++i) {
    const CString& name = required->GetAt(i);
    // A module that named itself would give itself a load call and release itself at its own unload.
    if (name == GetModuleName()) continue;
    CString file;
    // Lookup, not indexing: an unknown name must not enter the map with an empty file name. A module
    // enters the map only once its library is mapped, which nothing may have done yet.
    if (!g_mapModules.Lookup(name, file) || file.IsEmpty()) file = findRequiredModuleFile(*this, name);
    if (file.IsEmpty()) {
      reportMissingRequiredModule(*this, u"\nМодуль %s, нужный модулю %s, не найден.\n", name);
      continue;
    }
    if (!acrxAppIsLoaded(file) && !acrxLoadModule(file, false, true)) {
      reportMissingRequiredModule(*this, u"\nНе удалось загрузить модуль %s, нужный модулю %s.\n", file);
      continue;
    }
    // One load call of this module's own, answered by one unload call in RemoveModuleDependency.
    if (acrxLoadModule(file, false, false)) m_arrLoadedDependencies.Add(file);
  }
}

void RvBsApp::RemoveModuleDependency() {
  // Only the modules this object gave a load call: releasing one it never loaded would take a load
  // away from another module.
  for (INT_PTR i = 0; i < m_arrLoadedDependencies.GetSize(); ++i) {
    acrxUnloadModule(m_arrLoadedDependencies.GetAt(i), false);
  }
  m_arrLoadedDependencies.RemoveAll();
}

void RvBsApp::AddCommandClass(RvBsCmd* cmd) {
  if (cmd == nullptr) return;
  m_arrCommands.Add(cmd);
  cmd->m_pOwnerApp = this;
  cmd->RegisterCommands();
}

void RvBsApp::UnregisterCommandObjects() {
  for (INT_PTR i = 0; i < m_arrCommands.GetSize(); ++i) {
    auto* cmd = static_cast<RvBsCmd*>(m_arrCommands.GetAt(i));
    cmd->UnregisterCommands();
    delete cmd;
  }
  m_arrCommands.RemoveAll();
}

CString RvBsApp::GetPathFolder() const {
  CString path = moduleFilePath(m_hModule);
  return path.Left(lastSeparator(path) + 1);
}

CString RvBsApp::GetDBXModuleName() const {
  CString path = moduleFilePath(m_hModule);
  CString file = path.Mid(lastSeparator(path) + 1);
  int dot = file.ReverseFind(u'.');
  return dot < 0 ? file : file.Left(dot);
}

void RvBsApp::UpdateRegistryDBX() const {
  CString path = moduleFilePath(m_hModule);
  CString name = GetDBXModuleName();
  AcadAppInfo info;
  info.setAppName(name);
  // The module's own file, whatever its extension.
  info.setModuleName(path);
  info.setAppDesc(name);
  info.setLoadReason(static_cast<AcadApp::LoadReasons>(AcadApp::kOnProxyDetection | AcadApp::kOnLoadRequest));
  info.writeToRegistry();
}

void RvBsApp::ModuleAppend(RvBsApp* app) {
  if (!g_arrAppModules.contains(app)) g_arrAppModules.append(app);
}

int RvBsApp::ModuleCount() { return g_arrAppModules.length(); }

RvBsApp* RvBsApp::ModuleAt(int index) { return static_cast<RvBsApp*>(g_arrAppModules.at(index)); }
