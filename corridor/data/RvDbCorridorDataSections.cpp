// Placing the design sections of the corridor at the sample lines of its intervals, every one or only
// those whose inputs changed since their last calculation.
#include "RvDbCorridorData.h"

#include <map>
#include <vector>

#include "RvCrCalculationDigest.h"
#include "RvDbAssembly.h"
#include "RvDbProfile.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSettingsCorridor.h"
#include "acutads.h"
#include "dbobjptr.h"
#include "rvcrExports.h"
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

// What every design section of one pass reads besides its interval and sample line.
struct CdPassInputs {
  RvCrObjectDigests objects;
  std::uint64_t settings = 0;
  CString layerName;
  AcDbObjectId profileId;
  AcDbObjectId styleSetId;
};

// Whether a target reaches a ground by name through the surface callback: what it answers is not an
// object of the drawing, so a change of it cannot be seen here.
bool cdReachesGroundByName(const RvRsTarget& target) {
  if (target.type() != RvRsTarget::kSurfaceTarget) return false;
  AcArray<RvTargetSurface> surfaces;
  target.getSurfaceNamesArray(surfaces);
  for (const RvTargetSurface& surface : surfaces) {
    if (surface.fromSurface != 0) return true;
  }
  return false;
}

// The object and, for a profile, the alignment it is measured along, as the targets read them.
void cdAddTargetObject(RvCrCalculationDigest& digest, CdPassInputs& pass, const AcDbObjectId& id) {
  digest.addId(id);
  digest.addUInt64(pass.objects.of(id));
  AcDbObjectPointer<RvDbProfile> profile(id, AcDb::kForRead);
  if (profile.openStatus() != Acad::eOk) return;
  digest.addId(profile->alignmentId());
  digest.addUInt64(pass.objects.of(profile->alignmentId()));
}

// The digest of what the sections of the interval read besides their sample lines: the assembly with
// its subassemblies, the profile, the interval's targets and the objects they name, the corridor
// settings, style set and layer. 0 when a target reaches a ground by name.
std::uint64_t cdIntervalInputs(const RvRsCorridorInterval& interval, CdPassInputs& pass) {
  RvCrCalculationDigest digest;
  digest.addUInt64(pass.settings);
  digest.addString(pass.layerName);
  digest.addId(pass.styleSetId);
  digest.addId(pass.profileId);
  digest.addUInt64(pass.objects.of(pass.profileId));
  const AcDbObjectId assemblyId = interval.assemblyId();
  digest.addId(assemblyId);
  digest.addUInt64(pass.objects.of(assemblyId));
  AcDbObjectIdArray subassemblyIds;
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
    if (assembly.openStatus() == Acad::eOk) assembly->getAllSubassemblies(subassemblyIds);
  }
  for (const AcDbObjectId& id : subassemblyIds) {
    digest.addId(id);
    digest.addUInt64(pass.objects.of(id));
  }
  const AcArray<RvRsTarget*>& targets = interval.targets();
  digest.addUInt64(static_cast<std::uint64_t>(targets.length()));
  for (const RvRsTarget* target : targets) {
    if (target == nullptr) continue;
    if (cdReachesGroundByName(*target)) return 0;
    AcDbBinaryDwgFiler filed(AcDb::kFileFiler, nullptr);
    target->dwgOutFields(&filed);
    digest.addFiled(filed);
    for (int i = 0; i < target->objectIdCount(); ++i) cdAddTargetObject(digest, pass, target->objectIdAt(i));
  }
  return digest.value();
}

// The sample line's part: where it stands and reaches, its alignment and its cross sections (the ground
// of the surface targets). 0 when the interval's part is 0.
std::uint64_t cdLineInputs(const RvDbSampleLine& line, std::uint64_t intervalInputs, CdPassInputs& pass) {
  if (intervalInputs == 0) return 0;
  RvCrCalculationDigest digest;
  digest.addUInt64(intervalInputs);
  digest.addId(line.objectId());
  digest.addDouble(line.station());
  const AcDbObjectId alignmentId = line.alignmentId();
  digest.addId(alignmentId);
  digest.addUInt64(pass.objects.of(alignmentId));
  for (double width : {line.leftWidth(), line.rightWidth()}) {
    const AcGePoint2d reach = line.pointLocation(width);
    digest.addDouble(width);
    digest.addDouble(reach.x);
    digest.addDouble(reach.y);
  }
  digest.addUInt64(static_cast<std::uint64_t>(line.sectionCount()));
  for (int i = 0; i < line.sectionCount(); ++i) {
    const AcDbObjectId sectionId = line.sectionAt(i);
    digest.addId(sectionId);
    digest.addUInt64(pass.objects.of(sectionId));
  }
  return digest.value();
}

// The inputs of the line's design section (0 when they cannot all be seen), `clearFirst` among them;
// with `check`, whether the section holds the calculation from them. `lineOpened` is false for a line that does not open.
std::uint64_t cdSectionInputs(const AcDbObjectId& lineId, std::uint64_t intervalInputs, bool clearFirst,
                              bool check, CdPassInputs& pass, bool& lineOpened, bool& upToDate) {
  upToDate = false;
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  lineOpened = line.openStatus() == Acad::eOk;
  if (!lineOpened) return 0;
  std::uint64_t inputs = cdLineInputs(*line, intervalInputs, pass);
  if (inputs == 0) return 0;
  if (clearFirst) {
    RvCrCalculationDigest digest;
    digest.addUInt64(inputs);
    digest.addUInt64(1);
    inputs = digest.value();
  }
  if (!check) return inputs;
  AcDbObjectPointer<RvDbRedSection> section(line->redSectionId(), AcDb::kForRead);
  upToDate = section.openStatus() == Acad::eOk && section->isCalculatedFrom(inputs);
  return inputs;
}

}  // namespace

void RvDbCorridorData::updateRedSections() { placeRedSections(false); }

void RvDbCorridorData::updateChangedRedSections() { placeRedSections(true); }

void RvDbCorridorData::placeRedSections(bool changedOnly) {
  assertReadEnabled();
  CdPassInputs pass;
  ACHAR* ownLayer = layer();  // the host's copy, freed here
  pass.layerName = CString(ownLayer);
  acutDelString(ownLayer);
  pass.profileId = mProfileId;
  pass.styleSetId = mCorridorStyleSet;
  if (RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForRead)) {
    pass.settings = RvCrObjectDigests::ofOpened(settings);
    settings->close();
  }
  // Where a line on a shared station is treated last, and whether the interval before that one applies
  // another assembly: every section ends as that last treatment leaves it, its applied assembly cleared
  // first in that case.
  struct LastCover {
    int index = -1;
    bool clearFirst = false;
  };
  std::vector<AcDbObjectIdArray> linesOf;
  std::map<AcDbObjectId, LastCover> lastCover;
  for (int index = 0; index < mIntervals.length(); ++index) {
    linesOf.push_back(formatSampleLineIds(index));
    for (const AcDbObjectId& lineId : linesOf.back()) {
      LastCover& cover = lastCover[lineId];
      cover.clearFirst = cover.index >= 0 && mIntervals[cover.index].assemblyId() != mIntervals[index].assemblyId();
      cover.index = index;
    }
  }
  for (int index = 0; index < mIntervals.length(); ++index) {
    const RvRsCorridorInterval interval(mIntervals[index]);
    const std::uint64_t intervalInputs = cdIntervalInputs(interval, pass);
    for (const AcDbObjectId& lineId : linesOf[static_cast<size_t>(index)]) {
      const LastCover& cover = lastCover[lineId];
      const bool last = cover.index == index;
      // The earlier treatments of a line leave nothing the last one keeps, but for the clearing above.
      if (changedOnly && !last) continue;
      bool lineOpened = false;
      bool upToDate = false;
      std::uint64_t inputs = cdSectionInputs(lineId, intervalInputs, cover.clearFirst, changedOnly, pass,
                                               lineOpened, upToDate);
      if (!lineOpened || (changedOnly && upToDate)) continue;
      if (!last) inputs = 0;
      RvDbRedSection* section = cdOpenSection(lineId, lineOpened);
      if (!lineOpened) continue;
      const bool isNew = section == nullptr;
      if (isNew) section = new RvDbRedSection;
      const bool otherAssembly = section->assemblyId() != interval.assemblyId() || (changedOnly && cover.clearFirst);
      if (!isNew && otherAssembly) section->appliedAssembly().clearAll();
      section->setAssemblyId(interval.assemblyId(), true);
      section->setProfileId(mProfileId);
      section->setSampleLineId(lineId);
      section->setCorridorStyleSet(mCorridorStyleSet);
      // The section's targets are replaced by copies of the interval's.
      section->setTargets(interval.targets(), true);
      cdEnsureLayer(pass.layerName);
      section->setLayer(pass.layerName, Adesk::kTrue, false);
      section->updateCreated();
      section->calculateFrom(inputs);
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
