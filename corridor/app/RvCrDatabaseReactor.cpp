// The corridor database reactor: appended assemblies, moved, erased and unerased subassemblies, and the
// design sections of changed assemblies, cross sections and section views.
#include "RvCrDatabaseReactor.h"

#include "RvDbAssembly.h"
#include "RvDbCrossSection.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbSubassembly.h"
#include "RvScExports.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvcrExports.h"

namespace crreactor {

// The object when its class is exactly T (objects of derived classes are not handled).
template <class T>
T* crReactorExactly(const AcDbObject* object) {
  if (object == nullptr || object->isA() != T::desc()) return nullptr;
  // The host hands the notifying object as const; the handlers change it only where stated.
  return const_cast<T*>(static_cast<const T*>(object));
}

AcDbDatabase* crReactorWorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

bool crReactorAutomaticUpdate() { return rvcrUseAutomaticalUpdate() != 0; }

// The design section of a sample line; null when the line does not open or has none.
AcDbObjectId crReactorRedSectionOfLine(const AcDbObjectId& lineId) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  return line->redSectionId();
}

void crReactorRecalculate(const AcDbObjectId& redSectionId) {
  if (redSectionId.isNull()) return;
  AcDbObjectPointer<RvDbRedSection> section(redSectionId, AcDb::kForWrite);
  if (section.openStatus() == Acad::eOk) section->calculate();
}

// A subassembly dragged by its grips recalculates its assembly once: the flag goes before the
// recalculation, whose own changes to the subassemblies must not start this again.
void crReactorSubassemblyMoved(RvDbSubassembly* subassembly) {
  if (!subassembly->isGripPointModified() || !crReactorAutomaticUpdate()) return;
  const bool upgraded = !subassembly->isWriteEnabled() && subassembly->upgradeOpen() == Acad::eOk;
  if (!subassembly->isWriteEnabled()) return;
  subassembly->setGripPointModified(false);
  if (upgraded) subassembly->downgradeOpen();
  AcDbObjectPointer<RvDbAssembly> assembly(subassembly->idAssembly(), AcDb::kForWrite);
  if (assembly.openStatus() == Acad::eOk) assembly->recalcAllSubassemblies(0);
}

void crReactorAssemblyModified(const RvDbAssembly* assembly) {
  if (!crReactorAutomaticUpdate()) return;
  AcDbObjectIdArray sections;
  rvcrObjectManager()->getObjectArray(RvCr::kObjectRedSection, sections, crReactorWorkingDatabase());
  for (int i = 0; i < sections.length(); ++i) {
    AcDbObjectPointer<RvDbRedSection> section(sections[i], AcDb::kForWrite);
    if (section.openStatus() != Acad::eOk || section->assemblyId() != assembly->objectId()) continue;
    section->reloadTargets();
    section->calculate();
  }
}

void crReactorCrossSectionModified(const RvDbCrossSection* crossSection) {
  if (!rvscIsSectionRactorActive() || !crReactorAutomaticUpdate()) return;
  crReactorRecalculate(crReactorRedSectionOfLine(crossSection->sampleLineId()));
}

// Whatever the automatic update says, a changed view shows its design section anew.
void crReactorViewModified(const RvDbSectionView* view) {
  const AcDbObjectId id = crReactorRedSectionOfLine(view->sampleLineId());
  if (id.isNull()) return;
  AcDbObjectPointer<RvDbRedSection> section(id, AcDb::kForWrite);
  if (section.openStatus() == Acad::eOk) section->recordGraphicsModified(true);
}

void crReactorSubassemblyErased(RvDbSubassembly* subassembly, bool erased) {
  const AcDbObjectId assemblyId = subassembly->idAssembly();
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    if (assembly.openStatus() != Acad::eOk) return;
    if (!erased) {
      assembly->addSubassembly(subassembly);
      return;
    }
    assembly->removeSubassembly(subassembly);
  }
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
  if (assembly.openStatus() == Acad::eOk) assembly->recalcAllSubassemblies(0);
}

}  // namespace crreactor

using namespace crreactor;

RvCrDatabaseReactor::~RvCrDatabaseReactor() = default;

void RvCrDatabaseReactor::objectAppended(const AcDbDatabase*, const AcDbObject* object) {
  const RvDbAssembly* assembly = crReactorExactly<RvDbAssembly>(object);
  if (assembly == nullptr) return;
  rvcrObjectManager()->addObject(RvCr::kObjectAssembly, assembly->name(), assembly->objectId(),
                                 crReactorWorkingDatabase());
}

void RvCrDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject* object) {
  if (RvDbSubassembly* subassembly = crReactorExactly<RvDbSubassembly>(object)) {
    crReactorSubassemblyMoved(subassembly);
  } else if (const RvDbAssembly* assembly = crReactorExactly<RvDbAssembly>(object)) {
    crReactorAssemblyModified(assembly);
  } else if (const RvDbCrossSection* crossSection = crReactorExactly<RvDbCrossSection>(object)) {
    crReactorCrossSectionModified(crossSection);
  } else if (const RvDbSectionView* view = crReactorExactly<RvDbSectionView>(object)) {
    crReactorViewModified(view);
  }
}

void RvCrDatabaseReactor::objectErased(const AcDbDatabase*, const AcDbObject* object, Adesk::Boolean erased) {
  if (object == nullptr || object->isUndoing()) return;
  if (const RvDbSectionView* view = crReactorExactly<RvDbSectionView>(object)) {
    crReactorRecalculate(crReactorRedSectionOfLine(view->sampleLineId()));
  } else if (RvDbSubassembly* subassembly = crReactorExactly<RvDbSubassembly>(object)) {
    crReactorSubassemblyErased(subassembly, erased);
  }
}
