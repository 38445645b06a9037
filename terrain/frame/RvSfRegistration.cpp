// The terrain module's run-time classes: their registration text and the order they are registered and
// removed in. The grading display style is not among them: it lives only inside grading objects.
#include "RvSfRegistration.h"

#include "RvDbGradeNew.h"
#include "rxclass.h"

CString rvsfRegistrationText(const CString& module, const CString& caption) {
  return module + u"|Product Desc: " + caption + u"|Company: " + RvSf::kMakerName + u"|WEB Address: " +
         RvSf::kMakerWebAddress;
}

namespace {

struct TerrainClass {
  const ACHAR* name;
  void (*init)();
  // The class's own descriptor pointer, cleared when the class goes.
  AcRxClass** descriptor;
};

const TerrainClass kTerrainClasses[] = {
    {u"RvDbGradeNew", &RvDbGradeNew::rxInit, &RvDbGradeNew::gpDesc},
};

}  // namespace

void rvTerrainInitClasses() {
  for (const TerrainClass& cls : kTerrainClasses) {
    if (acrxFindClass(cls.name) == nullptr) cls.init();
  }
  acrxBuildClassHierarchy();
}

// Only the class this module registered is deleted, and its pointer is cleared with it, so that nothing
// reaches the deleted descriptor.
void rvTerrainRemoveClasses() {
  for (const TerrainClass& cls : kTerrainClasses) {
    AcRxClass* descriptor = *cls.descriptor != nullptr ? *cls.descriptor : acrxFindClass(cls.name);
    if (descriptor != nullptr && acrxFindClass(cls.name) == descriptor) deleteAcRxClass(descriptor);
    *cls.descriptor = nullptr;
  }
}
