// The module's run-time classes: their registration text, the order they are registered in and the
// order they are removed in.
#include "RvTcRegistration.h"

#include <iterator>

#include "RvDbRule.h"
#include "RvDbTrait.h"
#include "RvTopoplanApp.h"
#include "rxclass.h"

CString rvtcRegistrationText(const CString& caption) {
  return CString(RvTc::kModuleName) + u"|Product Desc: " + caption + u"|Company: " + RvTc::kMakerName +
         u"|WEB Address: " + RvTc::kMakerWebAddress;
}

namespace {

struct TopoplanClass {
  const ACHAR* name;
  void (*init)();
};

// Registration order: the traits before the rules that place them.
const TopoplanClass kTopoplanClasses[] = {
    {u"RvDbTrait", &RvDbTrait::rxInit},
    {u"RvDbRule", &RvDbRule::rxInit},
};

const ACHAR* const kTopoplanClassNames[] = {u"RvDbTrait", u"RvDbRule"};
static_assert(std::size(kTopoplanClassNames) == std::size(kTopoplanClasses));

const ACHAR* const kTopoplanRemovalOrder[] = {u"RvDbTrait", u"RvDbRule"};
static_assert(std::size(kTopoplanRemovalOrder) == std::size(kTopoplanClasses));

}  // namespace

void rvTopoplanInitClasses() {
  for (const TopoplanClass& cls : kTopoplanClasses) {
    if (acrxFindClass(cls.name) == nullptr) cls.init();
  }
  acrxBuildClassHierarchy();
}

void rvTopoplanRemoveClasses() {
  for (const ACHAR* name : kTopoplanRemovalOrder) {
    if (AcRxClass* cls = acrxFindClass(name)) deleteAcRxClass(cls);
  }
}

const ACHAR* const* rvTopoplanClassNames(int& count) {
  count = static_cast<int>(std::size(kTopoplanClassNames));
  return kTopoplanClassNames;
}
