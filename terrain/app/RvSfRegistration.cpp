// The terrain module's run-time classes: their registration text and the order they are registered and
// removed in. The grading display style is not among them: it lives only inside grading objects.
#include "RvSfRegistration.h"

#include <iterator>

#include "RvDbBoundary.h"
#include "RvDbBreakline.h"
#include "RvDbContourPreview.h"
#include "RvDbGrade.h"
#include "RvDbGradeMarker.h"
#include "RvDbGradeNew.h"
#include "RvDbRedPoint.h"
#include "rxclass.h"

CString rvsfRegistrationText(const CString& module, const CString& caption) {
  return module + u"|Product Desc: " + caption + u"|Company: " + RvSf::kMakerName + u"|WEB Address: " +
         RvSf::kMakerWebAddress;
}

CString rvsfQuotedRegistrationText(const CString& caption, const CString& fieldEnd) {
  return CString(u"\"") + RvSf::kModuleName + fieldEnd + u"|Product Desc:     " + caption + fieldEnd +
         u"|Company:          " + RvSf::kMakerName + fieldEnd + u"|WEB Address:      " + RvSf::kMakerWebAddress + u"\"";
}

RvStClassFacts rvsfClass(const ACHAR* parent, const ACHAR* dxfName, const CString& text, int proxyFlags) {
  return rvstModuleClass(parent, RvSf::kClassDwgVersion, RvSf::kClassMaintenanceRelease, dxfName, text, proxyFlags);
}

namespace {

// Registration order.
const RvSfClassInfo kTerrainClasses[] = {
    {u"RvDbBreakline", u"RvDb3dPolyline", u"RVDBBREAKLINE", +[] { RvDbBreakline::rxInit(); }},
    {u"RvDbBoundary", u"RvDb3dPolyline", u"RVDBBOUNDARY", +[] { RvDbBoundary::rxInit(); }},
    {u"RvDbRedPoint", u"RvDbEntity", u"RVDBREDPOINT", +[] { RvDbRedPoint::rxInit(); }},
    {u"RvDbGradeMarker", u"RvDbEntity", u"RVDBGRADEMARKER", +[] { RvDbGradeMarker::rxInit(); }},
    {u"RvDbContourPreview", u"RvDbEntity", u"RVDBCONTOURPREVIEW", +[] { RvDbContourPreview::rxInit(); }},
    {u"RvDbGrade", u"RvDbEntity", u"RVDBGRADE", +[] { RvDbGrade::rxInit(); }},
    {u"RvDbGradeNew", u"RvDbEntity", u"RVDBGRADENEW", +[] { RvDbGradeNew::rxInit(); }},
};

}  // namespace

const RvSfClassInfo* rvsfClassTable(int& count) {
  count = static_cast<int>(std::size(kTerrainClasses));
  return kTerrainClasses;
}

// A class of the module registered again is left as it is; another class under one of its names aborts
// the host ("Class mismatch").
void rvTerrainInitClasses() {
  for (const RvSfClassInfo& cls : kTerrainClasses) {
    if (cls.init != nullptr) cls.init();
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
