// A module on the application frame that journals what the frame calls, for the frame's tests. The test
// configures it (through rvProbeControl, after mapping the file itself) before the host loads it.
#include <cstdlib>
#include <string>
#include <string_view>

#include "rvFrameProbe.h"
#include "RvBsApp.h"
#include "RvBsCmd.h"
#include "dbapserv.h"
#include "rvdllentry.h"
#include "rvtext.h"
#include "rxregsvc.h"


extern "C" RvProbeControl* rvProbeControl() {
  static RvProbeControl control;
  return &control;
}

namespace {

RvProbeControl& ctl() { return *rvProbeControl(); }

// The file of the module this one may depend on, of this module's family.
CString depFile() { return CString(u"RvFrameDep") + RVBS_MODULE_SUFFIX + u".arx"; }

// The group this module adds at initialisation; journals its own registration and removal.
class ProbeCmd : public RvBsCmd {
public:
  ProbeCmd() : RvBsCmd(CString(RV_PROBE_NAME)) {}
  ~ProbeCmd() override { ctl().journal += "cmd-deleted;"; }
  void RegisterCommands() override {
    ctl().journal += GetOwnerApp() != nullptr ? "cmd-register;" : "cmd-register-no-owner;";
    AddCommand(
        u"PROBECMD", u"PROBECMD", +[] {});
  }
};

class ProbeApp : public RvBsApp {
public:
  ProbeApp() { g_mapModules.SetAt(u"RvFrameDep", depFile()); }

  AcRx::AppRetCode OnkInitAppMsg() override {
    ctl().depLoadedAtInit = acrxAppIsLoaded(depFile()) ? 1 : 0;
    return note("init", static_cast<AcRx::AppRetCode>(ctl().initAnswer));
  }
  AcRx::AppRetCode OnkUnloadAppMsg() override {
    ctl().depLoadedAtUnload = acrxAppIsLoaded(depFile()) ? 1 : 0;
    return note("unload", static_cast<AcRx::AppRetCode>(ctl().unloadAnswer));
  }
  AcRx::AppRetCode OnkNullMsg() override { return note("null"); }
  AcRx::AppRetCode OnkLoadDwgMsg() override {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    ctl().undoRecordingInHandler = db == nullptr ? -1 : db->undoRecording() ? 1 : 0;
    return note("loadDwg", static_cast<AcRx::AppRetCode>(ctl().loadDwgAnswer));
  }
  AcRx::AppRetCode OnkUnloadDwgMsg() override { return note("unloadDwg"); }
  AcRx::AppRetCode OnkInvkSubrMsg() override { return note("invkSubr"); }
  AcRx::AppRetCode OnkCfgMsg() override { return note("cfg"); }
  AcRx::AppRetCode OnkEndMsg() override { return note("end"); }
  AcRx::AppRetCode OnkQuitMsg() override { return note("quit"); }
  AcRx::AppRetCode OnkSaveMsg() override { return note("save"); }
  AcRx::AppRetCode OnkDependencyMsg() override { return note("dependency"); }
  AcRx::AppRetCode OnkNoDependencyMsg() override { return note("noDependency"); }
  AcRx::AppRetCode OnkOleUnloadAppMsg() override { return note("oleUnload"); }
  AcRx::AppRetCode OnkPreQuitMsg() override { return note("preQuit"); }
  AcRx::AppRetCode OnkInitDialogMsg(CAdUiTabExtensionManager* tabs) override {
    ctl().lastPacket = tabs;
    return note("initDialog");
  }
  AcRx::AppRetCode OnkEndDialogMsg() override { return note("endDialog"); }
  AcRx::AppRetCode OnkSuspendMsg() override { return note("suspend"); }

  const ACHAR* GetModuleName() override { return RV_PROBE_NAME; }
  // The names the test set, or, in a host program's run (where no test reaches the control), those of
  // RV_FRAME_PROBE_REQUIRES, separated by commas, for the probe RvFrameProbe only.
  CStringArray* GetRequiredModules() override {
    static CStringArray required;
    required.RemoveAll();
    for (const char16_t* name : ctl().required) {
      if (name == nullptr) break;
      required.Add(name);
    }
    const char* listed = std::getenv("RV_FRAME_PROBE_REQUIRES");
    if (required.GetSize() > 0 || listed == nullptr || std::u16string_view(RV_PROBE_NAME) != u"RvFrameProbe") {
      return &required;
    }
    std::string names = listed;
    for (size_t at = 0; at <= names.size();) {
      size_t comma = names.find(',', at);
      if (comma == std::string::npos) comma = names.size();
      if (comma > at) required.Add(CString(rv::fromUtf8(names.substr(at, comma - at)).c_str()));
      at = comma + 1;
    }
    return &required;
  }
#ifdef RV_PROBE_DBX
  bool IsModuleARX() override { return false; }
#endif
#ifdef RV_PROBE_NO_SUFFIX
  bool AppendVersionToModuleName() override { return false; }
#endif
  void RegisterCommandObjects() override {
    ctl().journal += "registerCommands;";
    AddCommandClass(new ProbeCmd());
  }
  void RegisterDatabaseObjects() override { ctl().journal += "registerDatabase;"; }
  void UnregisterDatabaseObjects() override { ctl().journal += "unregisterDatabase;"; }

private:
  AcRx::AppRetCode note(const char* what, AcRx::AppRetCode answer = AcRx::kRetOK) {
    ctl().journal += what;
    ctl().journal += ';';
    return answer;
  }
};

ProbeApp* gApp = nullptr;

}  // namespace

extern "C" BOOL RvFrameProbeDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    gApp = new ProbeApp();
    gApp->m_hModule = instance;
    gApp->RegisterModuleName();
  } else if (reason == DLL_PROCESS_DETACH) {
    delete gApp;
    gApp = nullptr;
  }
  return TRUE;
}

RV_DLL_ENTRY(RvFrameProbeDllMain)

extern "C" RvBsApp* rvProbeApp() { return gApp; }

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return gApp->acrxEntryPoint(msg, appId);
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
