#pragma once
// AcRxClass: the description of a run-time class, registered by name in the class dictionary of
// acrxSysRegistry(). It carries the registration data (parent, drawing and maintenance versions, proxy
// flags, DXF name, application text, factory) and the protocol extensions attached to the class.
#include <map>
#include <string>
#include <vector>

#include "rxobject.h"

class AcRxClass : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcRxClass);

  ~AcRxClass() override;

  const ACHAR* name() const { return mName.c_str(); }
  // Null when the class was registered without a DXF name or application text.
  const ACHAR* dxfName() const { return mHasDxfName ? mDxfName.c_str() : nullptr; }
  const ACHAR* appName() const { return mHasAppName ? mAppName.c_str() : nullptr; }
  // The parent class; null for the root and while the parent named at registration is not registered
  // (acrxBuildClassHierarchy links it once it is).
  AcRxClass* myParent() const { return mParent; }
  const ACHAR* parentName() const { return mParentName.c_str(); }
  int proxyFlags() const { return mProxyFlags; }
  Acad::ErrorStatus getClassVersion(int& dwgVersion, int& maintenanceVersion) const;
  AppNameChangeFuncPtr appNameCallbackPtr() const { return mAppNameChange; }

  // A new object through the class's factory; null for a class without one. The caller owns it.
  AcRxObject* create();
  bool isDerivedFrom(const AcRxClass* other) const;

  // Protocol extensions: the object that implements protocolClass for objects of this class.
  // addX returns the extension it replaces (or null); delX removes and returns it; the caller owns the
  // returned object. getX looks at this class only, queryX also at its parents.
  AcRxObject* addX(const AcRxClass* protocolClass, AcRxObject* extension);
  AcRxObject* getX(const AcRxClass* protocolClass);
  AcRxObject* delX(const AcRxClass* protocolClass);
  AcRxObject* queryX(const AcRxClass* protocolClass) const override;

  AcRx::Ordering comparedTo(const AcRxObject* other) const override;

private:
  friend AcRxClass* newAcRxClass(const ACHAR*, const ACHAR*, int, int, int, AcRxPseudoConstructor, const ACHAR*,
                                 const ACHAR*, AppNameChangeFuncPtr);
  friend struct AcRxClassRegistry;
  AcRxClass() = default;
  AcRxObject* extensionOf(const AcRxClass* protocolClass) const;

  std::u16string mName;
  std::u16string mParentName;
  std::u16string mDxfName;
  std::u16string mAppName;
  bool mHasDxfName = false;
  bool mHasAppName = false;
  AcRxClass* mParent = nullptr;
  int mDwgVersion = 0;
  int mMaintenanceVersion = 0;
  int mProxyFlags = 0;
  AcRxPseudoConstructor mFactory = nullptr;
  AppNameChangeFuncPtr mAppNameChange = nullptr;
  std::map<const AcRxClass*, AcRxObject*> mExtensions;
  // The desc() pointers of the C++ classes that stand for this class; cleared when it is deleted, so
  // that a class registered again later is looked up afresh.
  std::vector<AcRxClass**> mSlots;
};

// Registers a class under its name in the class dictionary and returns it. A second registration with
// the same data returns the class already registered; a different class under a registered name aborts
// with "Class mismatch" (null should the abort come back). The parent is linked when it is registered,
// otherwise by acrxBuildClassHierarchy.
AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVersion = 0,
                        int maintenanceVersion = 0, int proxyFlags = 0, AcRxPseudoConstructor factory = nullptr,
                        const ACHAR* dxfName = nullptr, const ACHAR* appName = nullptr,
                        AppNameChangeFuncPtr appNameChange = nullptr);

// Links every registered class to its parent by the parent's name.
void acrxBuildClassHierarchy();

// Removes a class from the class dictionary and deletes it. Its children lose their parent link until it
// is registered again; extensions registered for it as protocol class are dropped (not deleted).
void deleteAcRxClass(AcRxClass* classObj);

// The class registered under a name, or null.
AcRxClass* acrxFindClass(const ACHAR* className);
