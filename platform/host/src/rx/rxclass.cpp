// AcRxClass and class registration.
#include "rxclass.h"

#include "rxcore.h"
#include "rxdict.h"
#include "rxregsvc.h"

namespace {

const ACHAR kClassMismatch[] = u"Class mismatch";

bool isEmpty(const ACHAR* s) { return s == nullptr || *s == 0; }

// The registration text as written: a text that came through the macros quoted loses its quotes.
std::u16string registrationText(const ACHAR* s) {
  std::u16string t = rxcore::text(s);
  if (t.size() >= 2 && t.front() == u'"' && t.back() == u'"') t = t.substr(1, t.size() - 2);
  return t;
}

// Every registered class, in the class dictionary's id order.
template <class Visit>
void forEachClass(Visit&& visit) {
  AcRxDictionary* classes = rxcore::classDictionary();
  std::unique_ptr<AcRxDictionaryIterator> it(classes->newIterator(AcRx::kDictCollated));
  for (; !it->done(); it->next()) {
    if (auto* cls = dynamic_cast<AcRxClass*>(it->object())) visit(cls);
  }
}

}  // namespace

AcRxClass::~AcRxClass() {
  for (AcRxClass** slot : mSlots) {
    if (*slot == this) *slot = nullptr;
  }
}

Acad::ErrorStatus AcRxClass::getClassVersion(int& dwgVersion, int& maintenanceVersion) const {
  dwgVersion = mDwgVersion;
  maintenanceVersion = mMaintenanceVersion;
  return Acad::eOk;
}

AcRxObject* AcRxClass::create() { return mFactory == nullptr ? nullptr : mFactory(); }

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
  if (other == nullptr) return false;
  for (const AcRxClass* c = this; c != nullptr; c = c->mParent) {
    if (c == other) return true;
  }
  return false;
}

AcRxObject* AcRxClass::addX(const AcRxClass* protocolClass, AcRxObject* extension) {
  if (protocolClass == nullptr) return nullptr;
  AcRxObject* previous = delX(protocolClass);
  if (extension != nullptr) mExtensions[protocolClass] = extension;
  return previous;
}

AcRxObject* AcRxClass::getX(const AcRxClass* protocolClass) { return extensionOf(protocolClass); }

AcRxObject* AcRxClass::delX(const AcRxClass* protocolClass) {
  auto it = mExtensions.find(protocolClass);
  if (it == mExtensions.end()) return nullptr;
  AcRxObject* extension = it->second;
  mExtensions.erase(it);
  return extension;
}

AcRxObject* AcRxClass::queryX(const AcRxClass* protocolClass) const {
  if (protocolClass == nullptr) return nullptr;
  for (const AcRxClass* c = this; c != nullptr; c = c->mParent) {
    if (AcRxObject* extension = c->extensionOf(protocolClass)) return extension;
  }
  return nullptr;
}

AcRxObject* AcRxClass::extensionOf(const AcRxClass* protocolClass) const {
  auto it = mExtensions.find(protocolClass);
  return it == mExtensions.end() ? nullptr : it->second;
}

AcRx::Ordering AcRxClass::comparedTo(const AcRxObject* other) const {
  const AcRxClass* cls = AcRxClass::cast(other);
  if (cls == nullptr) return AcRx::kNotOrderable;
  int c = mName.compare(cls->mName);
  return c < 0 ? AcRx::kLessThan : (c > 0 ? AcRx::kGreaterThan : AcRx::kEqual);
}

// Keeps the link to the parent in step with the registry; refuses a link that would make a cycle.
struct AcRxClassRegistry {
  static void linkParent(AcRxClass* cls) {
    if (cls->mParent != nullptr || cls->mParentName.empty()) return;
    AcRxClass* parent = acrxFindClass(cls->mParentName.c_str());
    if (parent == nullptr || parent->isDerivedFrom(cls)) return;
    cls->mParent = parent;
  }
  static void bindSlot(AcRxClass* cls, AcRxClass** slot) {
    for (AcRxClass** s : cls->mSlots) {
      if (s == slot) return;
    }
    cls->mSlots.push_back(slot);
  }
  static bool sameRegistration(const AcRxClass* cls, const ACHAR* parentName, int dwgVersion, int maintVersion,
                               int proxyFlags, AcRxPseudoConstructor factory, const ACHAR* dxfName,
                               const ACHAR* appName) {
    return cls->mParentName == rxcore::text(parentName) && cls->mDwgVersion == dwgVersion &&
           cls->mMaintenanceVersion == maintVersion && cls->mProxyFlags == proxyFlags && cls->mFactory == factory &&
           cls->mHasDxfName == (dxfName != nullptr) && cls->mDxfName == registrationText(dxfName) &&
           cls->mHasAppName == (appName != nullptr) && cls->mAppName == registrationText(appName);
  }
  static void forget(AcRxClass* gone) {
    forEachClass([gone](AcRxClass* cls) {
      if (cls->mParent == gone) cls->mParent = nullptr;
      cls->mExtensions.erase(gone);
    });
  }
};

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVersion, int maintenanceVersion,
                        int proxyFlags, AcRxPseudoConstructor factory, const ACHAR* dxfName, const ACHAR* appName,
                        AppNameChangeFuncPtr appNameChange) {
  if (isEmpty(className)) return nullptr;
  if (AcRxClass* existing = acrxFindClass(className)) {
    if (AcRxClassRegistry::sameRegistration(existing, parentClassName, dwgVersion, maintenanceVersion, proxyFlags,
                                            factory, dxfName, appName)) {
      return existing;
    }
    acrx_abort(kClassMismatch);
    return nullptr;
  }
  auto* cls = new AcRxClass();
  cls->mName = className;
  cls->mParentName = rxcore::text(parentClassName);
  cls->mDwgVersion = dwgVersion;
  cls->mMaintenanceVersion = maintenanceVersion;
  cls->mProxyFlags = proxyFlags;
  cls->mFactory = factory;
  cls->mHasDxfName = dxfName != nullptr;
  cls->mDxfName = registrationText(dxfName);
  cls->mHasAppName = appName != nullptr;
  cls->mAppName = registrationText(appName);
  cls->mAppNameChange = appNameChange;
  rxcore::classDictionary()->atPut(className, cls);
  // Link this class to its parent and any class registered earlier that names it as parent.
  acrxBuildClassHierarchy();
  return cls;
}

void acrxBuildClassHierarchy() {
  forEachClass([](AcRxClass* cls) { AcRxClassRegistry::linkParent(cls); });
}

void deleteAcRxClass(AcRxClass* classObj) {
  if (classObj == nullptr) return;
  AcRxDictionary* classes = rxcore::classDictionary();
  if (classes->at(classObj->name()) == classObj) classes->remove(classObj->name());
  AcRxClassRegistry::forget(classObj);
  delete classObj;
}

AcRxClass* acrxFindClass(const ACHAR* className) {
  if (isEmpty(className)) return nullptr;
  // Not AcRxClass::cast: that needs AcRxClass::desc(), which is found here.
  return dynamic_cast<AcRxClass*>(rxcore::classDictionary()->at(className));
}

AcRxClass* acrxResolveClassDesc(AcRxClass** slot, const ACHAR* className) {
  if (*slot != nullptr) return *slot;
  return acrxFindClass(className);
}

void acrxInitClass(AcRxClass** slot, const ACHAR* className, const ACHAR* parentClassName, int dwgVersion,
                   int maintenanceVersion, int proxyFlags, AcRxPseudoConstructor factory, const ACHAR* dxfName,
                   const ACHAR* appName, AppNameChangeFuncPtr appNameChange) {
  if (AcRxClass* existing = acrxFindClass(className)) {
    if (*slot != existing) acrx_abort(kClassMismatch);
    return;
  }
  AcRxClass* cls = newAcRxClass(className, parentClassName, dwgVersion, maintenanceVersion, proxyFlags, factory,
                                dxfName, appName, appNameChange);
  if (cls == nullptr) return;
  *slot = cls;
  AcRxClassRegistry::bindSlot(cls, slot);
}
