// The core module's application object and its library entry.
#include "RvBsBaseApp.h"

#include "RvBsCmd.h"
#include "RvBsCommandWatcherReactor.h"
#include "afxdllx.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbxrecrd.h"
#include "objbase.h"
#include "rvbsServices.h"
#include "rvdllentry.h"

namespace {

// The core module's record of the MFC extension chain and its application object, for the life of the
// process and written only by the library entry. Constant-initialised, so they are clear before any
// constructor of the module runs.
AFX_EXTENSION_MODULE gExtension{};
bool gExtensionAttached = false;
RvBsBaseApp* gBaseApp = nullptr;

// Makes sure the drawing holds the product dictionary with its "Command" record. An entry that exists
// but cannot be opened for write (or is of another kind) is left alone.
void ensureCommandRecord(AcDbDatabase* db) {
  AcDbDictionary* named = nullptr;
  if (db == nullptr || db->getNamedObjectsDictionary(named, AcDb::kForWrite) != Acad::eOk) return;
  AcDbObject* entry = nullptr;
  AcDbDictionary* product = nullptr;
  Acad::ErrorStatus es = named->getAt(RVBS_PRODUCT_DICTIONARY, entry, AcDb::kForWrite);
  if (es == Acad::eOk) {
    product = AcDbDictionary::cast(entry);
    if (product == nullptr) entry->close();
  } else if (es == Acad::eKeyNotFound) {
    product = new AcDbDictionary();
    AcDbObjectId id;
    if (named->setAt(RVBS_PRODUCT_DICTIONARY, product, id) != Acad::eOk) {
      delete product;
      product = nullptr;
    }
  }
  named->close();
  if (product == nullptr) return;
  AcDbObject* record = nullptr;
  es = product->getAt(RVBS_COMMAND_RECORD, record, AcDb::kForWrite);
  if (es == Acad::eOk) {
    record->close();
  } else if (es == Acad::eKeyNotFound) {
    auto* created = new AcDbXrecord();
    AcDbObjectId id;
    if (product->setAt(RVBS_COMMAND_RECORD, created, id) == Acad::eOk) {
      created->close();
    } else {
      delete created;
    }
  }
  product->close();
}

}  // namespace

RvBsBaseApp::RvBsBaseApp() {
  const CString numerics = CString(u"RvNumerics") + RVBS_MODULE_SUFFIX + u".arx";
  // Host object enablers are built against the host generation, not the product's family.
  CString enabler;
  enabler.Format(u"Acismobj%d.dbx", rv::acdbGeneration());
  g_mapModules.SetAt(u"RvNumerics", numerics);
  CString extra = numerics;
  extra.Replace(u"RvNumerics", u"RvNumericsExtra");
  g_mapModules.SetAt(u"RvNumericsExtra", extra);
  g_mapModules.SetAt(u"Acismobj", enabler);
  CString polygon = enabler;
  polygon.Replace(u"Acismobj", u"AcMPolygonObj");
  g_mapModules.SetAt(u"AcMPolygonObj", polygon);
}

RvBsBaseApp::~RvBsBaseApp() = default;

AcRx::AppRetCode RvBsBaseApp::OnkInitAppMsg() {
  CoInitialize(nullptr);
  m_pWatcher = std::make_unique<RvBsCommandWatcherReactor>();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvBsBaseApp::OnkUnloadAppMsg() {
  if (m_pWatcher) m_pWatcher->detachFromDatabase();
  m_pWatcher.reset();
  CoUninitialize();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvBsBaseApp::OnkLoadDwgMsg() {
  ensureCommandRecord(acdbHostApplicationServices()->workingDatabase());
  if (m_pWatcher) m_pWatcher->attachToDatabase();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvBsBaseApp::OnkUnloadDwgMsg() {
  if (m_pWatcher) m_pWatcher->detachFromDatabase();
  return AcRx::kRetOK;
}

CStringArray* RvBsBaseApp::GetRequiredModules() {
  static CStringArray required;
  required.RemoveAll();
  required.Add(u"RvNumerics");
  return &required;
}

void RvBsBaseApp::RegisterCommandObjects() { AddCommandClass(new RvBsBaseCmd()); }

RvBsBaseApp* rvbsGetBaseApp() { return gBaseApp; }

HINSTANCE rvbsGetInstance() { return gBaseApp != nullptr ? gBaseApp->m_hModule : nullptr; }

extern "C" BOOL RvCoreDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!gExtensionAttached && AfxInitExtensionModule(gExtension, instance)) {
      gExtensionAttached = true;
      gExtension.hResource = instance;
      // Owned by MFC's chain from here on; AfxTermExtensionModule deletes it.
      new CDynLinkLibrary(gExtension, FALSE);
    }
    gBaseApp = new RvBsBaseApp();
    gBaseApp->m_hModule = instance;
    gBaseApp->RegisterModuleName();
  } else if (reason == DLL_PROCESS_DETACH) {
    if (gExtensionAttached) {
      AfxTermExtensionModule(gExtension, FALSE);
      gExtension = AFX_EXTENSION_MODULE{};
      gExtensionAttached = false;
    }
    delete gBaseApp;
    gBaseApp = nullptr;
  }
  return TRUE;
}

RV_DLL_ENTRY(RvCoreDllMain)

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return gBaseApp != nullptr ? gBaseApp->acrxEntryPoint(msg, appId) : AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
