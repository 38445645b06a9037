// A command module for the terrain module's tests. It reports what the host holds of the terrain module:
// from its command RVSFREPORT while the module is loaded, and when it is itself unloaded after the terrain
// module.
// It reaches the terrain module only through the host. (Its source ends in .cc so that the test program
// does not compile it.)
#include "aced.h"
#include "acedads.h"
#include "acutads.h"
#include "dbfiltercustomization.h"
#include "rvtext.h"
#include "rxclass.h"
#include "rxdlinkr.h"
#include "rxregsvc.h"

namespace {

constexpr const ACHAR* kTerrainTestGroup = u"RVSF_TEST_COMMANDS";
const ACHAR* const kTerrainClassNames[] = {u"RvDbBreakline",      u"RvDbBoundary", u"RvDbRedPoint", u"RvDbGradeMarker",
                                           u"RvDbContourPreview", u"RvDbGrade",    u"RvDbGradeNew"};
const ACHAR* const kVetoedClassNames[] = {u"RvDbContourPreview", u"RvDbGrade"};

void report(const char* when) {
  acutPrintf(u"\nterrain report (%s)\n", rv::fromUtf8(when).c_str());
  for (const ACHAR* name : kTerrainClassNames) {
    AcRxClass* cls = acrxFindClass(name);
    if (cls == nullptr) continue;
    acutPrintf(u"class %s %s %s\n", name, cls->dxfName() != nullptr ? cls->dxfName() : u"-",
               cls->myParent() != nullptr ? cls->myParent()->name() : u"-");
  }
  if (acrxServiceIsRegistered(u"RvTerrainService")) acutPrintf(u"service RvTerrainService\n");
  for (const ACHAR* name : kVetoedClassNames) {
    AcRxClass* cls = acrxFindClass(name);
    auto* veto = cls != nullptr
                     ? AcDbPropertyFilterCustomizationPE::cast(cls->getX(AcDbPropertyFilterCustomizationPE::desc()))
                     : nullptr;
    if (veto == nullptr) {
      acutPrintf(u"veto %s none\n", name);
      continue;
    }
    acutPrintf(u"veto %s %d %d\n", name, veto->vetoCustomization(0, cls) ? 1 : 0,
               veto->vetoCustomization(1, cls) ? 1 : 0);
  }
}

void reportCommand() { report("loaded"); }

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    acedRegCmds->addCommand(kTerrainTestGroup, u"RVSFREPORT", u"RVSFREPORT", Acad::kModal, reportCommand);
  }
  if (msg == AcRx::kUnloadAppMsg) {
    report("unloaded");
    acedRegCmds->removeGroup(kTerrainTestGroup);
  }
  return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
