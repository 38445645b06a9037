// The terrain module's run-time classes: their registration text and the order they are registered and
// removed in. The grading display style is not among them: it lives only inside grading objects.
#include "RvSfRegistration.h"

#include <iterator>

#include "RvDbGradeNew.h"
#include "rxclass.h"

CString rvsfRegistrationText(const CString& module, const CString& caption) {
  return module + u"|Product Desc: " + caption + u"|Company: " + RvSf::kMakerName + u"|WEB Address: " +
         RvSf::kMakerWebAddress;
}

namespace {

// Registration order. The breakline, boundary, design-elevation point, grade marker, contour preview and
// older grading object have no rxInit here until their sources join the module.
const RvSfClassInfo kTerrainClasses[] = {
    {u"RvDbBreakline", u"RvDb3dPolyline", u"RVDBBREAKLINE", nullptr},
    {u"RvDbBoundary", u"RvDb3dPolyline", u"RVDBBOUNDARY", nullptr},
    {u"RvDbRedPoint", u"RvDbEntity", u"RVDBREDPOINT", nullptr},
    {u"RvDbGradeMarker", u"RvDbEntity", u"RVDBGRADEMARKER", nullptr},
    {u"RvDbContourPreview", u"RvDbEntity", u"RVDBCONTOURPREVIEW", nullptr},
    {u"RvDbGrade", u"RvDbEntity", u"RVDBGRADE", nullptr},
    {u"RvDbGradeNew", u"RvDbEntity", u"RVDBGRADENEW", +[] { RvDbGradeNew::rxInit(); }},
};

}  // namespace

const RvSfClassInfo* rvsfClassTable(int& count) {
  count = static_cast<int>(std::size(kTerrainClasses));
  return kTerrainClasses;
}

void rvTerrainInitClasses() {
  for (const RvSfClassInfo& cls : kTerrainClasses) {
    if (cls.init != nullptr && acrxFindClass(cls.name) == nullptr) cls.init();
  }
  acrxBuildClassHierarchy();
}

// Deleting a class clears the descriptor pointers bound to it, so that nothing reaches it afterwards.
void rvTerrainRemoveClasses() {
  for (const RvSfClassInfo& cls : kTerrainClasses) {
    if (cls.init == nullptr) continue;
    if (AcRxClass* descriptor = acrxFindClass(cls.name)) deleteAcRxClass(descriptor);
  }
}
