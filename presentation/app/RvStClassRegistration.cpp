#include "RvStClassRegistration.h"

#include "acdb.h"
#include "dbapserv.h"
#include "rxregsvc.h"

RvStClassFacts RvStClassFacts::madeBy(AcRxPseudoConstructor by) const {
  RvStClassFacts facts = *this;
  facts.making = kByFactory;
  facts.factory = by;
  return facts;
}

RvStClassFacts RvStClassFacts::madeInWorkingDrawing() const {
  RvStClassFacts facts = *this;
  facts.making = kInWorkingDrawing;
  return facts;
}

RvStClassFacts rvstModuleClass(const ACHAR* parent, int dwgVersion, int maintenanceRelease, const ACHAR* dxfName,
                               const CString& text, int proxyFlags) {
  return {.parent = parent,
          .dwgVersion = dwgVersion,
          .maintenanceRelease = maintenanceRelease,
          .proxyFlags = proxyFlags,
          .dxfName = dxfName,
          .text = text};
}

RvStClassFacts rvstClass(const ACHAR* parent, const ACHAR* dxfName, const CString& text, int proxyFlags) {
  return rvstModuleClass(parent, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, dxfName, text, proxyFlags);
}

RvStClassFacts rvstBaseClass(const ACHAR* parent) { return {.parent = parent, .making = RvStClassFacts::kNotByName}; }

AcDbDatabase* rvstWorkingDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

void rvstRegisterClass(AcRxClass** slot, const ACHAR* className, const RvStClassFacts& facts,
                       AcRxPseudoConstructor byDefault, AcRxPseudoConstructor inWorkingDrawing,
                       AppNameChangeFuncPtr appNameChange) {
  if (facts.parent == nullptr) {
    acrx_abort(u"%s: no registration facts", className);
    return;
  }
  AcRxPseudoConstructor factory = nullptr;
  switch (facts.making) {
    case RvStClassFacts::kByDefaultConstructor: factory = byDefault; break;
    case RvStClassFacts::kInWorkingDrawing: factory = inWorkingDrawing; break;
    case RvStClassFacts::kByFactory: factory = facts.factory; break;
    case RvStClassFacts::kNotByName: break;
  }
  if (factory == nullptr && facts.making != RvStClassFacts::kNotByName) {
    acrx_abort(u"%s: no constructor to make the class by name", className);
    return;
  }
  acrxInitClass(slot, className, facts.parent, facts.dwgVersion, facts.maintenanceRelease, facts.proxyFlags, factory,
                facts.dxfName, facts.text ? facts.text->GetString() : nullptr, appNameChange);
}
