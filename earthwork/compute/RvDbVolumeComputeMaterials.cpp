// The material computation object: its material lists, the making of its material sections, volumes,
// erasing and filing.
#include "RvDbVolumeComputeMaterials.h"

#include <cmath>

#include "RvDbAlignment.h"
#include "RvDbSampleGroup.h"
#include "RvDbSampleLine.h"
#include "RvDbVolumeMaterialSection.h"
#include "RvScFiling.h"
#include "RvVlNames.h"
#include "RvVlRegistration.h"
#include "RvVlSectionReactors.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"
#include "rvobServices.h"
#include "rvstNames.h"

RVST_DEFINE_MEMBERS(RvDbVolumeComputeMaterials, rvvlClass(u"RvDbStyleObject", u"RVDBCOMPUTEMATERIALS",
                                                          u"Object of RvDbComputeMaterials", RvVl::kProxyFlagsAll))

namespace {

// Switches the kernel's erase permission on for its lifetime and gives back the value it found.
class RvVlEraseEnabled {
public:
  RvVlEraseEnabled() : mSaved(rvobIsEraseEnabled()) { rvobSetEraseEnabled(true); }
  ~RvVlEraseEnabled() { rvobSetEraseEnabled(mSaved); }
  RvVlEraseEnabled(const RvVlEraseEnabled&) = delete;
  RvVlEraseEnabled& operator=(const RvVlEraseEnabled&) = delete;

private:
  bool mSaved;
};

}  // namespace

RvDbVolumeComputeMaterials::RvDbVolumeComputeMaterials() = default;

RvDbVolumeComputeMaterials::RvDbVolumeComputeMaterials(const RvDbVolumeComputeMaterials& other)
    : RvDbStyleObject(other) {
  *this = other;
}

RvDbVolumeComputeMaterials::~RvDbVolumeComputeMaterials() = default;

RvDbVolumeComputeMaterials& RvDbVolumeComputeMaterials::operator=(const RvDbVolumeComputeMaterials& other) {
  if (&other == this) return *this;
  assertWriteEnabled();
  RvDbStyleObject::operator=(other);
  mAlignmentId = other.mAlignmentId;
  mCalculationMode = other.mCalculationMode;
  mSampleGroupId = other.mSampleGroupId;
  mVolumeSections = other.mVolumeSections;
  mListedSections = other.mListedSections;
  mMaterialSets.clear();
  for (const auto& set : other.mMaterialSets) {
    auto copy = std::make_unique<RvDbVolumeMaterialSet>();
    *copy = *set;
    mMaterialSets.push_back(std::move(copy));
  }
  return *this;
}

AcDbObjectId RvDbVolumeComputeMaterials::alignmentId() const {
  assertReadEnabled();
  return mAlignmentId;
}

void RvDbVolumeComputeMaterials::setAlignmentId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mAlignmentId = id;
}

AcDbObjectId RvDbVolumeComputeMaterials::sampleGroupId() const {
  assertReadEnabled();
  return mSampleGroupId;
}

int RvDbVolumeComputeMaterials::volumeSectionCount() const {
  assertReadEnabled();
  return mVolumeSections.length();
}

void RvDbVolumeComputeMaterials::volumeSectionAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  listSection(id);
}

void RvDbVolumeComputeMaterials::listSection(const AcDbObjectId& id) {
  if (mListedSections.insert(id).second) mVolumeSections.append(id);
}

void RvDbVolumeComputeMaterials::volumeSectionRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  if (mListedSections.erase(id) == 0) return;
  mVolumeSections.remove(id);
}

void RvDbVolumeComputeMaterials::getVolumeSections(AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  ids.append(mVolumeSections);
}

RvVl::CalculationModeType RvDbVolumeComputeMaterials::calculationMode() const {
  assertReadEnabled();
  return mCalculationMode;
}

void RvDbVolumeComputeMaterials::setCalculationMode(RvVl::CalculationModeType mode) {
  assertWriteEnabled();
  mCalculationMode = mode;
}

int RvDbVolumeComputeMaterials::materialSetCount() const {
  assertReadEnabled();
  return static_cast<int>(mMaterialSets.size());
}

int RvDbVolumeComputeMaterials::materialSetAppend(RvDbVolumeMaterialSet* set) {
  assertWriteEnabled();
  if (set == nullptr) return -1;
  std::unique_ptr<RvDbVolumeMaterialSet> owned(set);
  const CString name = set->name();
  const auto taken = [&](const CString& candidate) {
    for (const auto& other : mMaterialSets)
      if (other->name() == candidate) return true;
    return false;
  };
  CString candidate;
  rvvlnames::renumbered(name, taken, candidate);
  if (candidate != name) set->setName(candidate);
  mMaterialSets.push_back(std::move(owned));
  return static_cast<int>(mMaterialSets.size()) - 1;
}

RvDbVolumeMaterialSet* RvDbVolumeComputeMaterials::materialSetAt(int index) const {
  assertReadEnabled();
  return mMaterialSets.at(static_cast<size_t>(index)).get();
}

RvDbVolumeMaterialSet* RvDbVolumeComputeMaterials::materialSetAt(const CString& name) const {
  assertReadEnabled();
  for (const auto& set : mMaterialSets)
    if (set->name() == name) return set.get();
  return nullptr;
}

void RvDbVolumeComputeMaterials::materialSetRemoveAt(int index) {
  assertWriteEnabled();
  mMaterialSets.erase(mMaterialSets.begin() + index);
}

void RvDbVolumeComputeMaterials::materialSetRemoveAt(const CString& name) {
  assertWriteEnabled();
  for (auto it = mMaterialSets.begin(); it != mMaterialSets.end(); ++it) {
    if (isStringEqual((*it)->name(), name, 1)) {
      mMaterialSets.erase(it);
      return;
    }
  }
}

void RvDbVolumeComputeMaterials::getSampleLines(const AcDbObjectId& sampleGroupId, AcDbObjectIdArray& ids) const {
  AcDbObjectPointer<RvDbSampleGroup> group(sampleGroupId, AcDb::kForRead);
  if (group.openStatus() != Acad::eOk) return;
  AcDbObjectIdArray lines;
  group->lineGetObjectIdArray(lines, false);
  ids.append(lines);
}

double RvDbVolumeComputeMaterials::calculateVolume(double area1, double area2, double length,
                                                   RvVl::CalculationModeType mode) {
  switch (mode) {
    case RvVl::kCalculationAverage: return (area1 + area2) * 0.5 * length;
    case RvVl::kCalculationPrismoidal: return (area1 + area2 + std::sqrt(area1 * area2)) / 3.0 * length;
  }
  return 0.0;
}

void RvDbVolumeComputeMaterials::create(const AcDbObjectId& sampleGroupId) {
  assertWriteEnabled();
  mSampleGroupId = sampleGroupId;
  AcDbObjectIdArray lines;
  {
    AcDbObjectPointer<RvDbAlignment> alignment(mAlignmentId, AcDb::kForRead);
    if (alignment.openStatus() != Acad::eOk) return;
    alignment->lineGetObjectIdArray(lines);
  }
  // Every material section of the alignment's lines goes, whichever computation object made it.
  clearMaterials(lines);
  eraseListedSections();
  update();
}

void RvDbVolumeComputeMaterials::eraseListedSections() {
  {
    const RvVlEraseEnabled enabled;
    for (const AcDbObjectId& id : mVolumeSections) rvdbEraseEntity(id);
  }
  mVolumeSections.setLogicalLength(0);
  mListedSections.clear();
}

void RvDbVolumeComputeMaterials::clearMaterials(const AcDbObjectIdArray& sampleLineIds) {
  assertWriteEnabled();
  bool unlisted = false;
  for (const AcDbObjectId& lineId : sampleLineIds) {
    // Detaching the sections leaves the section module nothing to redo for the line.
    const RvVlLineReactorOff off;
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    if (line.openStatus() != Acad::eOk) continue;
    AcDbObjectIdArray sections;
    for (int i = 0; i < line->volumeSectionCount(); ++i) sections.append(line->volumeSectionAt(i));
    {
      const RvVlEraseEnabled enabled;
      for (const AcDbObjectId& id : sections) {
        rvdbEraseEntity(id);
        unlisted = mListedSections.erase(id) != 0 || unlisted;
      }
    }
    line->volumeSectionRemoveAll();
  }
  // The list loses the ids no longer in its set in one pass, the order of the rest kept.
  if (!unlisted) return;
  AcDbObjectIdArray kept;
  for (const AcDbObjectId& id : mVolumeSections)
    if (mListedSections.count(id) != 0) kept.append(id);
  mVolumeSections = kept;
}

void RvDbVolumeComputeMaterials::update() {
  assertWriteEnabled();
  AcDbObjectIdArray lines;
  getSampleLines(mSampleGroupId, lines);
  if (!mVolumeSections.isEmpty()) {
    clearMaterials(lines);
    eraseListedSections();
  }
  for (const auto& set : mMaterialSets) {
    for (int m = 0; m < set->materialCount(); ++m) {
      const RvRsVolumeMaterial* material = set->materialAt(m);
      for (const AcDbObjectId& lineId : lines) {
        auto* section = new RvDbVolumeMaterialSection;
        section->setName(material->name());
        section->setMaterialDataId(objectId());
        section->setSampleLineId(lineId);
        section->setStyleId(material->styleId());
        section->calculate(material);
        AcDbObjectId id;
        // A section the drawing refuses is discarded and the run goes on with the next one.
        if (rvdbAppendEntityWithID(section, id, kRvdbModelSpace) != Acad::eOk) {
          delete section;
          continue;
        }
        section->close();
        listSection(id);
      }
    }
  }
}

Acad::ErrorStatus RvDbVolumeComputeMaterials::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  const Acad::ErrorStatus es = RvDbStyleObject::subErase(erasing);
  if (es != Acad::eOk) return es;
  for (const AcDbObjectId& id : mVolumeSections) {
    AcDbObjectPointer<RvDbStyleEntity> section(id, AcDb::kForWrite, true);
    if (section.openStatus() != Acad::eOk) continue;
    section->setParentForErase(this);
    section->erase(erasing);
    section->resetParentForErase();
  }
  // The alignment forgets this object on erase and finds it again on unerase.
  const RvVlAlignmentReactorOff off;
  AcDbObjectPointer<RvDbAlignment> alignment(mAlignmentId, AcDb::kForWrite);
  if (alignment.openStatus() == Acad::eOk) alignment->setMaterialDataId(erasing ? AcDbObjectId::kNull : objectId());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbVolumeComputeMaterials::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeHardPointerId(mAlignmentId);
  filer->writeInt32(mCalculationMode);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mMaterialSets.size()));
  for (const auto& set : mMaterialSets) set->dwgOutFields(filer);
  filer->writeHardPointerId(mSampleGroupId);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mVolumeSections.length()));
  for (const AcDbObjectId& id : mVolumeSections) filer->writeHardPointerId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbVolumeComputeMaterials::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const FiledFields kept = filedFields();
  const auto refuse = [&](Acad::ErrorStatus es) {
    restoreFiledFields(kept);
    return es;
  };
  Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return refuse(es);
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return refuse(es);
  AcDbObjectId alignmentId, groupId;
  Adesk::Int32 mode = 0;
  std::vector<std::unique_ptr<RvDbVolumeMaterialSet>> sets;
  AcDbObjectIdArray sections;
  std::set<AcDbObjectId> listed;
  if (version >= 1) {
    Adesk::UInt32 count = 0;
    in.read(alignmentId, RvDbAlignment::desc()).read(mode).read(count);
    for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
      auto set = std::make_unique<RvDbVolumeMaterialSet>();
      in.nested(set->dwgInFields(filer));
      if (in.ok()) sets.push_back(std::move(set));
    }
  }
  if (version >= 2) in.read(groupId, RvDbSampleGroup::desc());
  if (version >= 3) {
    Adesk::UInt32 count = 0;
    in.read(count);
    for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
      AcDbObjectId id;
      in.read(id, RvDbVolumeMaterialSection::desc());
      if (in.ok() && listed.insert(id).second) sections.append(id);
    }
  }
  if (!in.ok()) return refuse(in.status());
  // An older record holds fewer fields: the rest take their defaults.
  mAlignmentId = alignmentId;
  mCalculationMode = static_cast<RvVl::CalculationModeType>(mode);
  mMaterialSets = std::move(sets);
  mSampleGroupId = groupId;
  mVolumeSections = sections;
  mListedSections = std::move(listed);
  return filer->filerStatus();
}
