#pragma once
// Declaration and definition macros of run-time classes, so that a module declares its classes as it
// does on the host:
//
//   class RvDbThing : public AcDbEntity {
//    public:
//     ACRX_DECLARE_MEMBERS(RvDbThing);
//   };
//   ACRX_DXF_DEFINE_MEMBERS(RvDbThing, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
//                           0, RVDBTHING, RvThing|Product Desc: ...)
//   ...
//   RvDbThing::rxInit(); acrxBuildClassHierarchy();
//
// The DXF name and the application text are written unquoted and taken as written (the preprocessor
// joins runs of white space into one space); a quoted text is accepted too.
#include "AdAChar.h"

class AcRxClass;
class AcRxObject;

typedef void (*AppNameChangeFuncPtr)(const AcRxClass* classObj, ACHAR*& newAppName, int saveVer);
typedef AcRxObject* (*AcRxPseudoConstructor)();

// The class object behind a class's desc(): *slot when set, otherwise the class registered under the
// name (which is then kept in *slot). Null when no class of that name is registered.
AcRxClass* acrxResolveClassDesc(AcRxClass** slot, const ACHAR* className);

// What a class's rxInit does: registers the class with newAcRxClass and keeps it in *slot. When the
// name is already registered, by this same class nothing happens; by another class the process aborts
// with "Class mismatch" (*slot is left as it was, should the abort come back).
void acrxInitClass(AcRxClass** slot, const ACHAR* className, const ACHAR* parentClassName, int dwgVersion,
                   int maintenanceVersion, int proxyFlags, AcRxPseudoConstructor factory, const ACHAR* dxfName,
                   const ACHAR* appName, AppNameChangeFuncPtr appNameChange);

#define RV_ACRX_WIDE_TEXT(...) u"" #__VA_ARGS__

// clang-format off
#define ACRX_DECLARE_MEMBERS(CLASS_NAME)                                                           \
 public:                                                                                          \
  static CLASS_NAME* cast(const AcRxObject* inPtr) {                                              \
    return (inPtr == nullptr || !inPtr->isKindOf(CLASS_NAME::desc()))                             \
               ? nullptr                                                                          \
               : const_cast<CLASS_NAME*>(static_cast<const CLASS_NAME*>(inPtr));                  \
  }                                                                                               \
  static AcRxClass* desc();                                                                       \
  virtual AcRxClass* isA() const;                                                                 \
  static AcRxClass* gpDesc;                                                                       \
  static void rxInit();                                                                           \
  static void rxInit(AppNameChangeFuncPtr appNameChange)

#define ACRX_DECLARE_MEMBERS_EXPIMP(CLASS_NAME, EXPIMP) ACRX_DECLARE_MEMBERS(CLASS_NAME)

// desc(), isA() and the class pointer, without registration data.
#define ACRX_DEFINE_MEMBERS(CLASS_NAME)                                                            \
  AcRxClass* CLASS_NAME::gpDesc = nullptr;                                                        \
  AcRxClass* CLASS_NAME::desc() { return acrxResolveClassDesc(&CLASS_NAME::gpDesc, ACRX_T(#CLASS_NAME)); } \
  AcRxClass* CLASS_NAME::isA() const { return CLASS_NAME::desc(); }

#define RV_ACRX_DEFINE_RXINIT(CLASS_NAME, PARENT_NAME, DWG_VERSION, MAINT_VERSION, PROXY_FLAGS, FACTORY, \
                              DXF_NAME, APP_NAME)                                                  \
  void CLASS_NAME::rxInit() { CLASS_NAME::rxInit(nullptr); }                                       \
  void CLASS_NAME::rxInit(AppNameChangeFuncPtr appNameChange) {                                   \
    acrxInitClass(&CLASS_NAME::gpDesc, ACRX_T(#CLASS_NAME), PARENT_NAME, static_cast<int>(DWG_VERSION), \
                  static_cast<int>(MAINT_VERSION), static_cast<int>(PROXY_FLAGS), FACTORY, DXF_NAME,  \
                  APP_NAME, appNameChange);                                                        \
  }

// A class without a factory (abstract or not creatable by name).
#define ACRX_NO_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS) \
  ACRX_DEFINE_MEMBERS(CLASS_NAME)                             \
  RV_ACRX_DEFINE_RXINIT(CLASS_NAME, ACRX_T(#PARENT_CLASS), 0, 0, 0, nullptr, nullptr, nullptr)

// A class created by name through its default constructor, with a class version.
#define ACRX_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, VERNO)                               \
  ACRX_DEFINE_MEMBERS(CLASS_NAME)                                                              \
  RV_ACRX_DEFINE_RXINIT(CLASS_NAME, ACRX_T(#PARENT_CLASS), VERNO, 0, 0,                         \
                        (+[]() -> AcRxObject* { return new CLASS_NAME(); }), nullptr, nullptr)

// A database class: created by name, with drawing and maintenance versions, proxy flags, its DXF name
// and its application text.
#define ACRX_DXF_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, DWG_VERSION, MAINTENANCE_VERSION, PROXY_FLAGS, \
                                DXF_NAME, ...)                                                        \
  ACRX_DEFINE_MEMBERS(CLASS_NAME)                                                                    \
  RV_ACRX_DEFINE_RXINIT(CLASS_NAME, ACRX_T(#PARENT_CLASS), DWG_VERSION, MAINTENANCE_VERSION, PROXY_FLAGS, \
                        (+[]() -> AcRxObject* { return new CLASS_NAME(); }), RV_ACRX_WIDE_TEXT(DXF_NAME), \
                        RV_ACRX_WIDE_TEXT(__VA_ARGS__))

// As ACRX_DXF_DEFINE_MEMBERS for a class that cannot be created by name.
#define ACRX_DXF_NO_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, DWG_VERSION, MAINTENANCE_VERSION,     \
                                        PROXY_FLAGS, DXF_NAME, ...)                                    \
  ACRX_DEFINE_MEMBERS(CLASS_NAME)                                                                     \
  RV_ACRX_DEFINE_RXINIT(CLASS_NAME, ACRX_T(#PARENT_CLASS), DWG_VERSION, MAINTENANCE_VERSION, PROXY_FLAGS, \
                        nullptr, RV_ACRX_WIDE_TEXT(DXF_NAME), RV_ACRX_WIDE_TEXT(__VA_ARGS__))
// clang-format on
