// AcRxObject: class identity, kind tests and protocol extensions.
#include "rxobject.h"

#include "rxclass.h"
#include "rxcore.h"

AcRxClass* AcRxObject::gpDesc = nullptr;

AcRxClass* AcRxObject::desc() {
  rxcore::ensureCoreClasses();
  return gpDesc;
}

AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }

void AcRxObject::rxInit() { rxcore::ensureCoreClasses(); }
void AcRxObject::rxInit(AppNameChangeFuncPtr) { rxcore::ensureCoreClasses(); }

AcRxObject::~AcRxObject() = default;

bool AcRxObject::isKindOf(const AcRxClass* aClass) const {
  const AcRxClass* mine = isA();
  return mine != nullptr && aClass != nullptr && mine->isDerivedFrom(aClass);
}

AcRxObject* AcRxObject::x(const AcRxClass* protocolClass) const { return queryX(protocolClass); }

AcRxObject* AcRxObject::queryX(const AcRxClass* protocolClass) const {
  if (protocolClass == nullptr) return nullptr;
  if (isKindOf(protocolClass)) return const_cast<AcRxObject*>(this);
  const AcRxClass* mine = isA();
  return mine == nullptr ? nullptr : mine->queryX(protocolClass);
}

AcRxObject* AcRxObject::clone() const {
  AcRxClass* cls = isA();
  if (cls == nullptr) return nullptr;
  AcRxObject* copy = cls->create();
  if (copy == nullptr) return nullptr;
  if (copy->copyFrom(this) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  return copy;
}

Acad::ErrorStatus AcRxObject::copyFrom(const AcRxObject*) { return Acad::eNotApplicable; }

bool AcRxObject::isEqualTo(const AcRxObject* other) const { return other == this; }

AcRx::Ordering AcRxObject::comparedTo(const AcRxObject*) const { return AcRx::kNotOrderable; }
