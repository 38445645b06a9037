// Placing the design sections of the corridor at the sample lines of its intervals.
#include "RvDbCorridorData.h"

#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "acutads.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"
#include "rvutSymbolTables.h"

namespace {

// A layer the working drawing lacks is added with the host's defaults: colour 7, the default weight.
constexpr int kCdNewLayerColor = 7;

void cdEnsureLayer(const CString& name) {
  AcDbObjectId id;
  if (rvdbGetLayerIdFromString(name, id) == Acad::eOk) return;
  rvdbAddLayer(name, id, kCdNewLayerColor, AcDb::kLnWtByLwDefault);
}

// The design section of the line opened for write, or null when it has none or it does not open.
RvDbRedSection* cdOpenSection(const AcDbObjectId& lineId, bool& lineOpened) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  lineOpened = line.openStatus() == Acad::eOk;
  if (!lineOpened) return nullptr;
  RvDbRedSection* section = nullptr;
  if (acdbOpenObject(section, line->redSectionId(), AcDb::kForWrite) != Acad::eOk) return nullptr;
  return section;
}

}  // namespace

void RvDbCorridorData::updateRedSections() {
  assertReadEnabled();
  ACHAR* ownLayer = layer();  // the host's copy, freed here
  const CString layerName(ownLayer);
  acutDelString(ownLayer);
  for (int index = 0; index < mIntervals.length(); ++index) {
    const RvRsCorridorInterval interval(mIntervals[index]);
    for (const AcDbObjectId& lineId : formatSampleLineIds(index)) {
      bool lineOpened = false;
      RvDbRedSection* section = cdOpenSection(lineId, lineOpened);
      if (!lineOpened) continue;
      const bool isNew = section == nullptr;
      if (isNew) section = new RvDbRedSection;
      if (!isNew && section->assemblyId() != interval.assemblyId()) section->appliedAssembly().clearAll();
      section->setAssemblyId(interval.assemblyId(), true);
      section->setProfileId(mProfileId);
      section->setSampleLineId(lineId);
      section->setCorridorStyleSet(mCorridorStyleSet);
      // The section's targets are replaced by copies of the interval's.
      section->setTargets(interval.targets(), true);
      cdEnsureLayer(layerName);
      section->setLayer(layerName, Adesk::kTrue, false);
      section->updateCreated();
      section->calculate();
      if (!isNew) {
        section->close();
        continue;
      }
      AcDbObjectId sectionId;
      if (rvdbAppendEntityWithID(section, sectionId, kRvdbModelSpace) != Acad::eOk) {
        delete section;
        continue;
      }
      section->close();
      AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
      if (line.openStatus() == Acad::eOk) {
        line->setRedSectionId(sectionId);
        continue;
      }
      eraseOwnEntity(sectionId);
    }
  }
}
