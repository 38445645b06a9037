// The design sections' side of an assembly's structure changes.
#include "RvCrAssemblyRedSections.h"

#include "RvCrObjectManager.h"
#include "RvDbRedSection.h"
#include "RvDbSubassembly.h"
#include "RvRsTarget.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvcrExports.h"
#include "rvdbEntities.h"
#include "rvobServices.h"
#include "rvutNumbers.h"

namespace {

// The design sections of every sample line of the working drawing.
AcDbObjectIdArray redLinkSectionsOfDrawing() {
  AcDbObjectIdArray ids;
  rvcrObjectManager()->getRedSectionArray(ids, acdbHostApplicationServices()->workingDatabase());
  return ids;
}

// The list of ids is complete before the first visit. The visitor gets each matching section open
// for write, and the section closes when the smart pointer leaves scope at the end of the pass, so
// a visitor must not keep the reference.
template <class Visit>
void redLinkForEachSection(const AcDbObjectId& assemblyId, Visit&& visit) {
  for (const AcDbObjectId& id : redLinkSectionsOfDrawing()) {
    AcDbObjectPointer<RvDbRedSection> section(id, AcDb::kForWrite);
    if (section.openStatus() != Acad::eOk || section->assemblyId() != assemblyId) continue;
    visit(*section.object());
  }
}

}  // namespace

void rvcrRedSectionsAddSubassembly(const AcDbObjectId& assemblyId, const AcDbObjectId& subassemblyId) {
  redLinkForEachSection(assemblyId, [&](RvDbRedSection& section) {
    AcArray<RvRsTarget*> targets;
    {
      // The targets are made anew for each section, since getTargets is given that section. The
      // inner scope closes the subassembly before the section takes its targets.
      AcDbObjectPointer<RvDbSubassembly> subassembly(subassemblyId, AcDb::kForRead);
      // This leaves just the visit of the current section; the loop goes on to the next one.
      if (subassembly.openStatus() != Acad::eOk) return;
      subassembly->getTargets(targets, &section);
    }
    section.addTargets(targets, false);
  });
}

void rvcrRedSectionsRemoveSubassembly(const AcDbObjectId& assemblyId, const AcDbObjectId& subassemblyId) {
  redLinkForEachSection(assemblyId, [&](RvDbRedSection& section) { section.removeSubassembly(subassemblyId); });
}

void rvcrRedSectionsAppendOffset(const AcDbObjectId& assemblyId, int number, const CString& name) {
  const CString digits = rvutIntToStr(number, 0);
  redLinkForEachSection(assemblyId, [&](RvDbRedSection& section) {
    AcArray<RvRsTarget*> targets;
    // Both targets are allocated afresh for each section and are not freed here. Number 2 gives
    // them O2 and E2 as last argument, under the same name.
    targets.append(new RvRsTarget(name, CString(), RvRsTarget::kAssemblyOffsetTarget, CString(u"O") + digits));
    targets.append(new RvRsTarget(name, CString(), RvRsTarget::kAssemblyElevationTarget, CString(u"E") + digits));
    section.addTargets(targets, false);
  });
}

void rvcrRedSectionsRemoveOffset(const AcDbObjectId& assemblyId, int number, const AcDbObjectIdArray& subassemblyIds) {
  redLinkForEachSection(assemblyId, [&](RvDbRedSection& section) {
    section.removeAssemblyOffset(number);
    for (const AcDbObjectId& id : subassemblyIds) section.removeSubassembly(id);
  });
}

void rvcrRedSectionsErase(const AcDbObjectId& assemblyId) {
  for (const AcDbObjectId& id : redLinkSectionsOfDrawing()) {
    {
      // Opened for read just to compare the assembly; the block closes the section again before
      // rvdbEraseEntity is called with its id.
      AcDbObjectPointer<RvDbRedSection> section(id, AcDb::kForRead);
      if (section.openStatus() != Acad::eOk || section->assemblyId() != assemblyId) continue;
    }
    // The earlier state is put back after each erase, so a caller that already had erasing enabled
    // finds it still enabled.
    const bool enabled = rvobIsEraseEnabled();
    rvobSetEraseEnabled(true);
    rvdbEraseEntity(id);
    rvobSetEraseEnabled(enabled);
  }
}
