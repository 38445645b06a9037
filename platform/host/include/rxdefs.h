#pragma once
// The run-time system's shared enumerations: application messages and their results, orderings, and
// the names of the system registry's entries.
#include "AdAChar.h"
#include "adesk.h"
#include "rvfamily.h"

namespace AcRx {

// Messages the host sends to an application module's acrxEntryPoint.
enum AppMsgCode {
  kNullMsg = 0,
  kInitAppMsg = 1,
  kUnloadAppMsg = 2,
  kLoadDwgMsg = 3,
  kUnloadDwgMsg = 4,
  kInvkSubrMsg = 5,
  kCfgMsg = 6,
  kEndMsg = 7,
  kQuitMsg = 8,
  kSaveMsg = 9,
  kDependencyMsg = 10,
  kNoDependencyMsg = 11,
  kOleUnloadAppMsg = 12,
  kPreQuitMsg = 13,
  kInitDialogMsg = 14,
  kEndDialogMsg = 15,
  kSuspendMsg = 16,
};

// Number of message codes: every code below it is one the host may send.
inline constexpr int kAppMsgCodeCount = 17;

// What acrxEntryPoint answers. kRetError refuses an initialisation or an unload.
enum AppRetCode {
  kRetOK = 0,
  kRetError = 3,
};

enum Ordering {
  kLessThan = -1,
  kEqual = 0,
  kGreaterThan = 1,
  kNotOrderable = 2,
};

// Order in which a dictionary iterator visits its entries: by key, or by id (order of insertion).
enum DictIterType {
  kDictSorted = 0,
  kDictCollated = 1,
};

}  // namespace AcRx

// Names of the system registry's entries (see acrxSysRegistry()).
#define ACRX_CLASS_DICTIONARY ACRX_T("ClassDictionary")
#define ACRX_DYNAMIC_LINKER ACRX_T("DynamicLinker")
#define ACRX_SERVICE_DICTIONARY ACRX_T("ServiceDictionary")

class AcRxObject;
class AcRxClass;

// Signature of an application module's entry point, exported as extern "C" acrxEntryPoint.
typedef AcRx::AppRetCode (*AcRxEntryPointFunc)(AcRx::AppMsgCode msg, void* appId);

// The generation of the host libraries a module is built against. A module exports it as
// extern "C" int acrxGetApiVersion(); the dynamic linker refuses a module of another generation.
#define ACRX_API_VERSION (rv::acdbGeneration())
typedef int (*AcRxApiVersionFunc)();
