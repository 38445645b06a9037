#pragma once
// AcRxObject: the root of the host's run-time class system. Every object can tell its class (isA),
// test its kind (isKindOf, cast) and answer protocol extensions registered on its class (x, queryX).
#include "acadstrc.h"
#include "rxboiler.h"
#include "rxdefs.h"

class AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcRxObject);

  virtual ~AcRxObject();

  // The protocol-extension object of protocolClass for this object: the object itself when it is of
  // that class, otherwise the extension registered (addX) on its class or the nearest parent class.
  // Null when there is none.
  AcRxObject* x(const AcRxClass* protocolClass) const;
  virtual AcRxObject* queryX(const AcRxClass* protocolClass) const;

  // A new object of the same class (through the class's factory) with this object's contents copied
  // by copyFrom; null when the class has no factory or the copy fails. The caller owns it.
  virtual AcRxObject* clone() const;
  // Copies the contents of another object; the base copies nothing and answers eNotApplicable.
  virtual Acad::ErrorStatus copyFrom(const AcRxObject* other);
  virtual bool isEqualTo(const AcRxObject* other) const;
  virtual AcRx::Ordering comparedTo(const AcRxObject* other) const;

  bool isKindOf(const AcRxClass* aClass) const;

protected:
  AcRxObject() = default;
};
