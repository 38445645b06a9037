// Change notifications to the ActiveX layer, recorded.
#include "axboiler.h"

namespace {
// The process's record of the objects reported changed (the host has one ActiveX layer).
std::vector<AcDbObjectId>& axUpdates() {
  static std::vector<AcDbObjectId> updates;
  return updates;
}
}  // namespace

HRESULT AcAxUpdate(const AcDbObjectId& objId) {
  if (objId.isNull()) return E_INVALIDARG;
  axUpdates().push_back(objId);
  return S_OK;
}

const std::vector<AcDbObjectId>& rvAxUpdates() { return axUpdates(); }
void rvClearAxUpdates() { axUpdates().clear(); }
