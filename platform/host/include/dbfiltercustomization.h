#pragma once
// AcDbPropertyFilterCustomizationPE: the protocol extension through which an application forbids the
// customisation of its class's properties in the host's property filters (filter kinds 0 and 1). An
// application adds one to its class (AcRxClass::addX) and removes it when it unloads (delX). The
// stand-in has no property filters: it keeps the extension on the class and consults it nowhere.
#include "rxobject.h"

class AcDbPropertyFilterCustomizationPE : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcDbPropertyFilterCustomizationPE);
  // Whether customising the properties of objects of `objectClass` is forbidden in filter kind
  // `filterType`.
  virtual bool vetoCustomization(int filterType, const AcRxClass* objectClass) const = 0;
  // Whether the application hides the class from the filters altogether.
  virtual bool hideFromFilters(const AcRxClass* objectClass) const = 0;
};
