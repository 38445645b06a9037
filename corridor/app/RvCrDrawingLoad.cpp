// The corridor module's drawing-load pass: the style tree and the assembly registry, the reactor, the
// assemblies by name, the corridor data of older drawings copied or refreshed, corridor data for every
// alignment without it and, for those, the conversion of the older corridor data (intervals from the
// design sections of the sample lines, descriptions from the older description tree).
#include <memory>

#include "RvCrDatabaseReactor.h"
#include "RvCrObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbAssembly.h"
#include "RvDbCorridorData.h"
#include "RvDbCorridorSurfaceDesc.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbTreeNode.h"
#include "RvRsCorridorInterval.h"
#include "RvRsTarget.h"
#include "RvScExports.h"
#include "acdocman.h"
#include "acedads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"
#include "rvstDrawingSettings.h"
#include "rvutSelection.h"

namespace crload {

constexpr const ACHAR* kCrLoadAssemblyDxf = u"RVDBASSEMBLY";
constexpr const ACHAR* kCrLoadCorridorDataDxf = u"RVDBCORRIDORDATA";
constexpr const ACHAR* kCrLoadAlignmentDxf = u"RVDBALIGNMENT";
// The code style set new corridor data get.
constexpr const ACHAR* kCrLoadStandardStyleSet = u"Стандартный";
// Corridor data of drawings up to this version are replaced by copies.
constexpr int kCrLoadLastCopiedVersion = 30;
constexpr int kCrLoadEntityTypeGroup = 0;

// Every entity of the working drawing with the DXF name, in selection order; the pick-first set is
// cleared afterwards. Empty when the selection fails.
AcDbObjectIdArray crLoadSelectAll(const ACHAR* dxfName) {
  resbuf filter{};
  filter.restype = kCrLoadEntityTypeGroup;
  filter.resval.rstring = const_cast<ACHAR*>(dxfName);
  AcDbObjectIdArray ids;
  rvdbSelectAll(&filter, ids);
  acedSSSetFirst(nullptr, nullptr);
  return ids;
}

// The alignment's project data and layer on the corridor data.
void crLoadTakeAlignmentData(RvDbCorridorData* data, const RvDbAlignment* alignment) {
  data->setProjectGUID(alignment->projectGUID());
  data->setHasProject(alignment->hasProject());
  data->setNumber(alignment->number());
  data->setLayer(alignment->layerId());
}

// The interval's targets take the settings of the design section's target of the same subassembly and
// key, keeping their owner. The key counts too: the offset targets of an assembly all have no
// subassembly, and matched by it alone each would become a copy of the first.
void crLoadCopyTargets(RvRsCorridorInterval* interval, const AcDbObjectId& redSectionId) {
  AcDbObjectPointer<RvDbRedSection> section(redSectionId, AcDb::kForRead);
  if (section.openStatus() != Acad::eOk) return;
  AcArray<RvRsTarget*> found;
  section->getTargets(found);
  AcArray<RvRsTarget*>& targets = interval->targets();
  for (int i = 0; i < targets.length(); ++i) {
    for (int j = 0; j < found.length(); ++j) {
      if (found[j] == nullptr || found[j]->subassemblyId() != targets[i]->subassemblyId() ||
          found[j]->key() != targets[i]->key())
        continue;
      targets[i]->copyFrom(found[j]);
      break;
    }
  }
}

// The assembly of a sample line's design section; null when the line has none or it does not open.
AcDbObjectId crLoadAssemblyOf(const AcDbObjectId& redSectionId) {
  if (redSectionId.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbRedSection> section(redSectionId, AcDb::kForRead);
  return section.openStatus() == Acad::eOk ? section->assemblyId() : AcDbObjectId::kNull;
}

}  // namespace crload

using namespace crload;

AcRx::AppRetCode RvCrObjectsApp::OnkLoadDwgMsg() {
  AcApDocument* document = acDocManager != nullptr ? acDocManager->curDocument() : nullptr;
  if (document == nullptr || document->database() == nullptr || !rvstIsDrawingValid(document)) return AcRx::kRetOK;
  AcDbDatabase* database = document->database();
  mStyleManager.createDatabase(database);
  mObjectManager.createDatabase(database);
  database->addReactor(mDatabaseReactor.get());
  registerAssemblies();
  upgradeCorridorData();
  const AcDbObjectIdArray alignments = crLoadSelectAll(kCrLoadAlignmentDxf);
  // The corridor data given to alignments below must not update their sample lines.
  rvscSetAlignmentRactorActive(false);
  createCorridorData(alignments);
  rvscSetAlignmentRactorActive(true);
  return AcRx::kRetOK;
}

void RvCrObjectsApp::registerAssemblies() {
  const AcDbObjectIdArray ids = crLoadSelectAll(kCrLoadAssemblyDxf);
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  for (int i = 0; i < ids.length(); ++i) {
    CString name;
    {
      AcDbObjectPointer<RvDbAssembly> assembly(ids[i], AcDb::kForRead);
      if (assembly.openStatus() != Acad::eOk) continue;
      name = assembly->name();
    }
    mObjectManager.addObject(RvCr::kObjectAssembly, name, ids[i], working);
  }
}

void RvCrObjectsApp::upgradeCorridorData() {
  AcApDocument* document = acDocManager->curDocument();
  const int version = rvstDrawingVersion(document);
  const AcDbObjectIdArray ids = crLoadSelectAll(kCrLoadCorridorDataDxf);
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObjectPointer<RvDbCorridorData> data(ids[i], AcDb::kForWrite);
    if (data.openStatus() != Acad::eOk) continue;
    if (version > kCrLoadLastCopiedVersion) {
      data->resetCheckDrawingVersion();
      AcDbObjectPointer<RvDbAlignment> alignment(data->alignmentId(), AcDb::kForRead);
      if (alignment.openStatus() == Acad::eOk) crLoadTakeAlignmentData(data.object(), alignment.object());
      continue;
    }
    // Data of older drawings are replaced by a copy in model space; without their alignment they stay.
    AcDbObjectPointer<RvDbAlignment> alignment(data->alignmentId(), AcDb::kForWrite);
    if (alignment.openStatus() != Acad::eOk) continue;
    auto copy = std::make_unique<RvDbCorridorData>(*data.object());
    crLoadTakeAlignmentData(copy.get(), alignment.object());
    AcDbObjectId copyId;
    if (rvdbAppendEntityWithID(copy.get(), copyId, kRvdbModelSpace) != Acad::eOk) continue;
    // The drawing holds it now.
    copy.release()->close();
    alignment->setCorridorDataId(copyId);
    alignment.close();
    data->erase();
  }
}

void RvCrObjectsApp::createCorridorData(const AcDbObjectIdArray& alignmentIds) {
  for (int i = 0; i < alignmentIds.length(); ++i) {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentIds[i], AcDb::kForWrite);
    if (alignment.openStatus() != Acad::eOk) continue;
    if (!alignment->corridorDataId().isNull()) {
      AcDbObjectPointer<RvDbCorridorData> data(alignment->corridorDataId(), AcDb::kForRead);
      if (data.openStatus() != Acad::eOk) alignment->setCorridorDataId(AcDbObjectId::kNull);
    }
    if (!alignment->corridorDataId().isNull()) continue;
    auto data = std::make_unique<RvDbCorridorData>(alignmentIds[i], 0);
    crLoadTakeAlignmentData(data.get(), alignment.object());
    {
      AcDbObjectPointer<RvDbTreeNode> sets(mStyleManager.styleRoot(RvCr::kStyleSet, alignment->database()),
                                           AcDb::kForRead);
      if (sets.openStatus() == Acad::eOk) data->setCorridorStyleSet(sets->at(CString(kCrLoadStandardStyleSet)));
    }
    AcDbObjectId dataId;
    if (rvdbAppendEntityWithID(data.get(), dataId, kRvdbModelSpace) != Acad::eOk) continue;
    alignment->setCorridorDataId(dataId);
    // The drawing holds it now.
    data.release()->close();
    alignment.close();
    if (hasSubassemblyBaseClasses()) convertLegacyData(alignmentIds[i]);
  }
}

void RvCrObjectsApp::convertLegacyData(const AcDbObjectId& alignmentId) {
  AcDbObjectIdArray lines;
  AcDbObjectId treeId, dataId;
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    if (alignment.openStatus() != Acad::eOk) return;
    alignment->lineGetObjectIdArray(lines);
    treeId = alignment->idCorridorSurfaceDescTree();
    dataId = alignment->corridorDataId();
  }
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
  if (data.openStatus() != Acad::eOk) return;
  AcDbObjectId previous;
  RvRsCorridorInterval* open = nullptr;
  for (int i = 0; i < lines.length(); ++i) {
    AcDbObjectId redSectionId;
    double station = 0.0;
    {
      AcDbObjectPointer<RvDbSampleLine> line(lines[i], AcDb::kForRead);
      if (line.openStatus() != Acad::eOk) continue;
      redSectionId = line->redSectionId();
      station = line->station();
    }
    const AcDbObjectId assembly = crLoadAssemblyOf(redSectionId);
    if (open != nullptr) open->setStationEnd(station);
    if (assembly.isNull() || assembly == previous) continue;
    // A line whose assembly differs from the one before ends the open interval there and starts the
    // next: left to an earlier interval, it would be rebuilt with that interval's assembly.
    open = data->appendInterval();
    previous = assembly;
    if (open == nullptr) continue;
    open->setStationStart(station);
    open->setAssemblyId(assembly);
    crLoadCopyTargets(open, redSectionId);
  }
  if (!treeId.isNull()) {
    convertSurfaceDescTree(treeId, data.object());
    rvdbEraseObject(treeId);
  }
}

void RvCrObjectsApp::convertSurfaceDescTree(const AcDbObjectId& id, RvDbCorridorData* data) {
  if (id.isNull()) return;
  {
    AcDbObjectPointer<RvDbTreeNode> node(id, AcDb::kForWrite);
    if (node.openStatus() == Acad::eOk) {
      for (int i = node->count() - 1; i >= 0; --i) {
        convertSurfaceDescTree(node->at(i), data);
        node->removeAt(i);
      }
      return;
    }
  }
  AcDbObjectPointer<RvDbCorridorSurfaceDesc> old(id, AcDb::kForWrite);
  if (old.openStatus() != Acad::eOk) return;
  old->convertToCoridorSurfaceDescription(data);
  old->convertToCoridorSlopeDescription(data);
  old->erase();
}
