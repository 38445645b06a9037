#pragma once
// The toolbox module's application object. The toolbox registers no database classes and no commands of
// its own: it offers its exported function library, its exported classes and its own resources. The
// application object keeps the few module-wide values of the library (RvUtSettings), set from outside at
// any time after load and kept until the module is unloaded; they are never saved.
#include <cstdint>
#include <random>

#include "RvBsApp.h"
#include "RvBsCmd.h"
#include "objbase.h"

class AcDbDatabase;

// The output-scale function installed by an outside module: the factor by which heights on paper are
// multiplied to give heights in the drawing.
typedef double (*RvUtOutputScaleFunc)(AcDbDatabase* db);

class RvUtSettings {
public:
  RvUtSettings() = default;
  RvUtSettings(const RvUtSettings&) = default;
  RvUtSettings& operator=(const RvUtSettings&) = default;
  virtual ~RvUtSettings() = default;

  RvUtOutputScaleFunc m_pOutputScaleFunc = nullptr;  // null: no factor installed (factor 1)
  int32_t m_nProjectState = 0;                       // 0: no current project
  GUID m_guidProject = GUID_NULL;
};

// The toolbox's command group: named after the module and empty.
class RvUtUtilitiesCmd : public RvBsCmd {
public:
  RvUtUtilitiesCmd() { m_strGroupName = u"RvToolbox"; }
};

class RvUtUtilitiesApp : public RvBsApp {
public:
  RvUtUtilitiesApp() = default;
  ~RvUtUtilitiesApp() override = default;

  AcRx::AppRetCode OnkInitAppMsg() override { return AcRx::kRetOK; }
  const ACHAR* GetModuleName() override { return u"RvToolbox"; }
  // Always the single name "RvCore", however often asked.
  CStringArray* GetRequiredModules() override;
  void RegisterCommandObjects() override;

  RvUtSettings m_settings;
};

// The toolbox's application object (null outside process attach .. detach).
RvUtUtilitiesApp* rvutGetApp();
// The toolbox module's instance, the resource instance of its own strings.
HINSTANCE rvutGetInstance();
// The module's pseudo-random generator, seeded with the calendar time at attach.
std::mt19937& rvutRandomGenerator();

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();
