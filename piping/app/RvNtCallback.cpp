// The piping module's callback interface: each operation passes the call on to the installed instance.
#include "RvNtCallback.h"

RvNtCallback* RvNtCallback::s_pCallbackInstance = nullptr;

RvNtCallback::~RvNtCallback() = default;

bool RvNtCallback::getStandardDistanceProfile(const CString& first, const CString& second, double& distance) {
  return s_pCallbackInstance != nullptr && s_pCallbackInstance != this &&
         s_pCallbackInstance->getStandardDistanceProfile(first, second, distance);
}

bool RvNtCallback::pickObjectStyle(const AcDbObjectId& root, const AcDbObjectId& current, int type, HWND parent,
                                   AcDbObjectId& picked) {
  return s_pCallbackInstance != nullptr && s_pCallbackInstance != this &&
         s_pCallbackInstance->pickObjectStyle(root, current, type, parent, picked);
}

int RvNtCallback::GetIntersectPointsCount(const CString& networkName, int flag1, int flag2, int flag3) {
  if (s_pCallbackInstance == nullptr || s_pCallbackInstance == this) return -1;
  return s_pCallbackInstance->GetIntersectPointsCount(networkName, flag1, flag2, flag3);
}

int RvNtCallback::GetIntersectionPointValue(const CString& networkName, int flag1, int flag2, int flag3, int index,
                                            const CString& key, COleVariant& value) {
  if (s_pCallbackInstance == nullptr || s_pCallbackInstance == this) return 0;
  return s_pCallbackInstance->GetIntersectionPointValue(networkName, flag1, flag2, flag3, index, key, value);
}

int RvNtCallback::IsNetModuleStarted() {
  if (s_pCallbackInstance == nullptr || s_pCallbackInstance == this) return 0;
  return s_pCallbackInstance->IsNetModuleStarted();
}

void RvNtCallback::setInstance(RvNtCallback* instance) {
  // The first instance stays until it is withdrawn; its module withdraws it before unloading, so that no
  // call reaches freed code.
  if (instance == nullptr || s_pCallbackInstance == nullptr) s_pCallbackInstance = instance;
}

RvNtCallback& RvNtCallback::instance() { return *s_pCallbackInstance; }
