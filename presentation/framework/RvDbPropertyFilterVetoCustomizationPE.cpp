#include "RvDbPropertyFilterVetoCustomizationPE.h"

bool RvDbPropertyFilterVetoCustomizationPE::vetoCustomization(int filterType, const AcRxClass* objectClass) const {
  if (filteredClass != nullptr && objectClass != filteredClass) return false;
  if (filterType == 0) return vetoFilterType0;
  if (filterType == 1) return vetoFilterType1;
  return false;
}
