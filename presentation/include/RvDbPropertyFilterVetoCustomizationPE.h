#pragma once
// RvDbPropertyFilterVetoCustomizationPE: the property-filter extension the object modules add to a class
// of theirs, so that the host's property filters do not offer the customisation of that class's
// properties in the filter kinds whose flags are set. The module that adds it to a class owns it and
// removes it again when it unloads.
#include "dbfiltercustomization.h"

class RvDbPropertyFilterVetoCustomizationPE : public AcDbPropertyFilterCustomizationPE {
public:
  // Made for one class (null: for every class), with both veto flags.
  RvDbPropertyFilterVetoCustomizationPE(const AcRxClass* forClass, bool vetoKind0, bool vetoKind1)
      : filteredClass(forClass), vetoFilterType0(vetoKind0), vetoFilterType1(vetoKind1) {}
  // False for a class other than the one it was made for; else the first flag for kind 0, the second for
  // kind 1, false for any other kind.
  bool vetoCustomization(int filterType, const AcRxClass* objectClass) const override;
  bool hideFromFilters(const AcRxClass*) const override { return false; }

  const AcRxClass* filteredClass;
  bool vetoFilterType0;
  bool vetoFilterType1;
};
