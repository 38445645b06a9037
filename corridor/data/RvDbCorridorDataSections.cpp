// Placing the design sections of the corridor at the sample lines of its intervals, every one or only
// those whose inputs changed since their last calculation.
#include "RvDbCorridorData.h"

#include <map>
#include <memory>
#include <vector>

#include "RvCrCalculationDigest.h"
#include "RvCrObjectsApp.h"
#include "RvDbAssembly.h"
#include "RvDbProfile.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSettingsCorridor.h"
#include "acutads.h"
#include "dbobjptr.h"
#include "gepoly2d.h"
#include "gepoly3d.h"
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

// The grounds along one sample line kept while its inputs are compared and its section calculated.
class CdKeptGrounds {
public:
  explicit CdKeptGrounds(bool keep) : mKeep(keep) {
    if (mKeep) rvcrApplication()->setKeepSurfaceSections(true);
  }
  ~CdKeptGrounds() {
    if (mKeep) rvcrApplication()->setKeepSurfaceSections(false);
  }
  CdKeptGrounds(const CdKeptGrounds&) = delete;
  CdKeptGrounds& operator=(const CdKeptGrounds&) = delete;

private:
  bool mKeep;
};

// The names of the grounds the interval's surface targets reach through the surface callback: no
// object of the drawing holds them, so each is asked again along every sample line and its answer
// compared.
void cdGroundsByName(const RvRsCorridorInterval& interval, AcArray<CString>& names) {
  for (const RvRsTarget* target : interval.targets()) {
    if (target == nullptr || target->type() != RvRsTarget::kSurfaceTarget) continue;
    AcArray<RvTargetSurface> surfaces;
    target->getSurfaceNamesArray(surfaces);
    for (const RvTargetSurface& surface : surfaces) {
      if (surface.fromSurface != 0 && !names.contains(surface.name)) names.append(surface.name);
    }
  }
}

// What the surface callback answers for the ground along the line, as the surface targets ask it: the
// line's plan from its left to its right reach. The polylines it hands out are freed here.
void cdAddGroundAlong(RvCrCalculationDigest& digest, const CString& name, const AcGePoint2d& left,
                      const AcGePoint2d& right) {
  AcGePoint2dArray ends;
  ends.append(left);
  ends.append(right);
  AcGePolyline2d plan(ends);
  RvCrSurfaceSection ground;
  digest.addString(name);
  digest.addUInt64(static_cast<std::uint64_t>(rvcrGetSurfaceSection(name, &plan, ground)));
  for (const auto& polyline : ground.spatial) {
    digest.addUInt64(polyline != nullptr ? static_cast<std::uint64_t>(polyline->numFitPoints()) : 0);
    for (int i = 0; polyline != nullptr && i < polyline->numFitPoints(); ++i) {
      const AcGePoint3d p = polyline->fitPointAt(i);
      for (double value : {p.x, p.y, p.z}) digest.addDouble(value);
    }
  }
  for (const auto& polyline : ground.along) {
    digest.addUInt64(polyline != nullptr ? static_cast<std::uint64_t>(polyline->numFitPoints()) : 0);
    for (int i = 0; polyline != nullptr && i < polyline->numFitPoints(); ++i) {
      const AcGePoint2d p = polyline->fitPointAt(i);
      for (double value : {p.x, p.y}) digest.addDouble(value);
    }
  }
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
// settings, style set and layer.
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
    AcDbBinaryDwgFiler filed(AcDb::kFileFiler, nullptr);
    target->dwgOutFields(&filed);
    digest.addFiled(filed);
    for (int i = 0; i < target->objectIdCount(); ++i) cdAddTargetObject(digest, pass, target->objectIdAt(i));
  }
  return digest.value();
}

// The sample line's part: where it stands and reaches, its alignment, its cross sections and the grounds
// reached by name along it (the grounds of the surface targets).
std::uint64_t cdLineInputs(const RvDbSampleLine& line, std::uint64_t intervalInputs,
                           const AcArray<CString>& groundsByName, CdPassInputs& pass) {
  RvCrCalculationDigest digest;
  digest.addUInt64(intervalInputs);
  digest.addId(line.objectId());
  digest.addDouble(line.station());
  const AcDbObjectId alignmentId = line.alignmentId();
  digest.addId(alignmentId);
  digest.addUInt64(pass.objects.of(alignmentId));
  const AcGePoint2d left = line.pointLocation(line.leftWidth());
  const AcGePoint2d right = line.pointLocation(line.rightWidth());
  for (double value : {line.leftWidth(), line.rightWidth(), left.x, left.y, right.x, right.y}) digest.addDouble(value);
  for (const CString& name : groundsByName) cdAddGroundAlong(digest, name, left, right);
  digest.addUInt64(static_cast<std::uint64_t>(line.sectionCount()));
  for (int i = 0; i < line.sectionCount(); ++i) {
    const AcDbObjectId sectionId = line.sectionAt(i);
    digest.addId(sectionId);
    digest.addUInt64(pass.objects.of(sectionId));
  }
  return digest.value();
}

// The inputs of the line's design section, `clearFirst` among them; with `check`, whether the section
// holds the calculation from them. `lineOpened` is false for a line that does not open.
std::uint64_t cdSectionInputs(const AcDbObjectId& lineId, std::uint64_t intervalInputs,
                              const AcArray<CString>& groundsByName, bool clearFirst, bool check, CdPassInputs& pass,
                              bool& lineOpened, bool& upToDate) {
  upToDate = false;
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  lineOpened = line.openStatus() == Acad::eOk;
  if (!lineOpened) return 0;
  std::uint64_t inputs = cdLineInputs(*line, intervalInputs, groundsByName, pass);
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
    AcArray<CString> groundsByName;
    cdGroundsByName(interval, groundsByName);
    for (const AcDbObjectId& lineId : linesOf[static_cast<size_t>(index)]) {
      const LastCover& cover = lastCover[lineId];
      const bool last = cover.index == index;
      // The earlier treatments of a line leave nothing the last one keeps, but for the clearing above.
      if (changedOnly && !last) continue;
      const CdKeptGrounds keptGrounds(last && !groundsByName.isEmpty() && rvcrApplication() != nullptr);
      bool lineOpened = true;
      bool upToDate = false;
      const std::uint64_t inputs = last ? cdSectionInputs(lineId, intervalInputs, groundsByName, cover.clearFirst,
                                                          changedOnly, pass, lineOpened, upToDate)
                                        : 0;
      if (!lineOpened || (changedOnly && upToDate)) continue;
      RvDbRedSection* opened = cdOpenSection(lineId, lineOpened);
      if (!lineOpened) continue;
      const bool isNew = opened == nullptr;
      // A line without a design section gets a new one, this function's until the drawing takes it.
      std::unique_ptr<RvDbRedSection> made(isNew ? new RvDbRedSection : nullptr);
      RvDbRedSection* section = isNew ? made.get() : opened;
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
      if (rvdbAppendEntityWithID(section, sectionId, kRvdbModelSpace) != Acad::eOk) continue;
      made.release()->close();
      AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
      if (line.openStatus() == Acad::eOk) {
        line->setRedSectionId(sectionId);
        continue;
      }
      eraseOwnEntity(sectionId);
    }
  }
}
