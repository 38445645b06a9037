// The section source: registration, its fields, the defaults of its kind from the section settings,
// the takeover of an older section's surface entry, its registration in the root, the walk over its
// sections, the erasure and project cascades and its record.
#include "RvDbCrossSectionSource.h"

#include "RvDbCrossSection.h"
#include "RvDbCrossSectionLabelSet.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvDbSettingsSection.h"
#include "RvDbStyleObject.h"
#include "RvRsSectionSurface.h"
#include "RvScChildren.h"
#include "RvScFiling.h"
#include "RvScModuleState.h"
#include "RvScRegistration.h"
#include "RvScStyleManager.h"
#include "RvDbTreeNode.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvutSymbolTables.h"
#include "rxboiler.h"

namespace {
// The versions that added the clean-up values, the black source name and the tooltip switch.
constexpr Adesk::UInt32 kScSourceVersionCleanup = 2;
constexpr Adesk::UInt32 kScSourceVersionBlack = 3;
constexpr Adesk::UInt32 kScSourceVersionTooltip = 4;
}  // namespace

RVST_DEFINE_MEMBERS(RvDbCrossSectionSource,
                    rvscClass(u"RvDbStyleEntity", u"RVDBCROSSSECTIONSOURCE", u"RvPresentation", u"Источник сечения",
                              RvSc::kSeparatorShort, RvSc::kProxyAllOperations))

RvDbCrossSectionSource::RvDbCrossSectionSource() { setName(u"Сечение"); }

RvDbCrossSectionSource::RvDbCrossSectionSource(const RvDbCrossSectionSource& other) : RvDbCrossSectionSource() {
  *this = other;
}

RvDbCrossSectionSource& RvDbCrossSectionSource::operator=(const RvDbCrossSectionSource& other) {
  if (&other == this) return *this;
  RvDbStyleEntity::operator=(other);
  mFields = other.mFields;
  return *this;
}

RvDbCrossSectionSource::~RvDbCrossSectionSource() = default;

CString RvDbCrossSectionSource::objectTypeName() const { return u"Источник сечения"; }

// ---- fields ----

AcDbObjectId RvDbCrossSectionSource::sectionsId() const { return readValue(mFields.sectionsId); }
void RvDbCrossSectionSource::setSectionsId(const AcDbObjectId& id) { writeValue(mFields.sectionsId, id); }

RvDbSections* RvDbCrossSectionSource::sections(AcDb::OpenMode mode) const {
  RvDbSections* root = nullptr;
  const AcDbObjectId id = sectionsId();
  if (id.isNull() || acdbOpenObject(root, id, mode) != Acad::eOk) return nullptr;
  return root;
}

int RvDbCrossSectionSource::sourceNumber() const { return readValue(mFields.number); }
void RvDbCrossSectionSource::setSourceNumber(int number) { writeValue(mFields.number, Adesk::Int32(number)); }
RvSc::SectionSourceType RvDbCrossSectionSource::sourceType() const {
  return static_cast<RvSc::SectionSourceType>(readValue(mFields.type));
}
void RvDbCrossSectionSource::setSourceType(RvSc::SectionSourceType type) {
  writeValue(mFields.type, Adesk::Int32(type));
}

bool RvDbCrossSectionSource::autoUpdate() const { return readValue(mFields.autoUpdate); }
void RvDbCrossSectionSource::setAutoUpdate(bool value) { writeValue(mFields.autoUpdate, value); }
bool RvDbCrossSectionSource::updateOnlyInterpolation() const { return readValue(mFields.updateOnlyInterpolation); }
void RvDbCrossSectionSource::setUpdateOnlyInterpolation(bool value) {
  writeValue(mFields.updateOnlyInterpolation, value);
}
CString RvDbCrossSectionSource::reliefSurfaceName() const { return readValue(mFields.reliefSurfaceName); }
void RvDbCrossSectionSource::setReliefSurfaceName(const CString& name) { writeValue(mFields.reliefSurfaceName, name); }
bool RvDbCrossSectionSource::isAddThisAlignPoint() const { return readValue(mFields.addThisAlignPoint); }
void RvDbCrossSectionSource::setIsAddThisAlignPoint(bool value) { writeValue(mFields.addThisAlignPoint, value); }
bool RvDbCrossSectionSource::isMarkPointType() const { return readValue(mFields.markPointType); }
void RvDbCrossSectionSource::setIsMarkPointType(bool value) { writeValue(mFields.markPointType, value); }
int RvDbCrossSectionSource::outBorderMode() const { return readValue(mFields.outBorderMode); }
double RvDbCrossSectionSource::outBorderElevation() const { return readValue(mFields.outBorderElevation); }

void RvDbCrossSectionSource::setOutBorderMode(int mode, double elevation) {
  assertWriteEnabled();
  mFields.outBorderMode = static_cast<Adesk::Int8>(mode);
  mFields.outBorderElevation = elevation;
}

bool RvDbCrossSectionSource::isRoundElevation() const { return readValue(mFields.roundElevation); }
RvSt::PrecisionType RvDbCrossSectionSource::precitionElevation() const {
  return static_cast<RvSt::PrecisionType>(readValue(mFields.precision));
}

void RvDbCrossSectionSource::setRoundElevation(bool round, RvSt::PrecisionType precision) {
  assertWriteEnabled();
  mFields.roundElevation = round;
  mFields.precision = static_cast<Adesk::Int8>(precision);
}

const AcArray<CString>& RvDbCrossSectionSource::linkCodes() const {
  assertReadEnabled();
  return mFields.linkCodes;
}
void RvDbCrossSectionSource::getLinkCodeArray(AcArray<CString>& codes) const { codes = readValue(mFields.linkCodes); }
void RvDbCrossSectionSource::setLinkCodeArray(const AcArray<CString>& codes) { writeValue(mFields.linkCodes, codes); }
int RvDbCrossSectionSource::corridorSurfaceAdditionalCondition() const {
  return readValue(mFields.additionalCondition);
}
void RvDbCrossSectionSource::setCorridorSurfaceAdditionalCondition(int condition) {
  writeValue(mFields.additionalCondition, Adesk::Int32(condition));
}
bool RvDbCrossSectionSource::isCleanupByGrade() const { return readValue(mFields.cleanupByGrade); }
void RvDbCrossSectionSource::setIsCleanupByGrade(bool value) { writeValue(mFields.cleanupByGrade, value); }
bool RvDbCrossSectionSource::isCleanupByOffset() const { return readValue(mFields.cleanupByOffset); }
void RvDbCrossSectionSource::setIsCleanupByOffset(bool value) { writeValue(mFields.cleanupByOffset, value); }
double RvDbCrossSectionSource::cleanupGradeValue() const { return readValue(mFields.cleanupGradeValue); }
void RvDbCrossSectionSource::setCleanupGradeValue(double value) { writeValue(mFields.cleanupGradeValue, value); }
double RvDbCrossSectionSource::cleanupOffsetValue() const { return readValue(mFields.cleanupOffsetValue); }
void RvDbCrossSectionSource::setCleanupOffsetValue(double value) { writeValue(mFields.cleanupOffsetValue, value); }
CString RvDbCrossSectionSource::blackSourceName() const { return readValue(mFields.blackSourceName); }
void RvDbCrossSectionSource::setBlackSourceName(const CString& name) { writeValue(mFields.blackSourceName, name); }

AcDbObjectId RvDbCrossSectionSource::sectionStyle() const { return readValue(mFields.sectionStyle); }
void RvDbCrossSectionSource::setSectionStyle(const AcDbObjectId& id) { writeValue(mFields.sectionStyle, id); }
AcDbObjectId RvDbCrossSectionSource::sectionLabelSet() const { return readValue(mFields.sectionLabelSet); }
void RvDbCrossSectionSource::setSectionLabelSet(const AcDbObjectId& id) { writeValue(mFields.sectionLabelSet, id); }
CString RvDbCrossSectionSource::sectionLayer() const { return readValue(mFields.sectionLayer); }
void RvDbCrossSectionSource::setSectionLayer(const CString& layer) { writeValue(mFields.sectionLayer, layer); }
bool RvDbCrossSectionSource::sectionShowTooltip() const { return readValue(mFields.sectionShowTooltip); }
void RvDbCrossSectionSource::setSectionShowTooltip(bool show) { writeValue(mFields.sectionShowTooltip, show); }

// ---- defaults ----

void RvDbCrossSectionSource::createDefault(RvSc::SectionSourceType kind) {
  assertWriteEnabled();
  mFields.type = kind;
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  const AcDbObjectId settingsId = RvScStyleManager().settings(database);
  AcDbObjectPointer<RvDbSettingsSection> settings(settingsId, AcDb::kForRead);
  if (settings.openStatus() != Acad::eOk) return;
  const RvDbSettingsSection& s = *settings.object();
  switch (kind) {
    case RvSc::kSourceManual:
      mFields.sectionLayer = s.sourceManual_Layer();
      mFields.sectionStyle = s.styleId(RvSc::kStyleSectionObject);
      mFields.sectionLabelSet = s.styleId(RvSc::kStyleSectionLabelSet);
      mFields.sectionShowTooltip = s.sourceManual_ShowTooltip() != 0;
      mFields.autoUpdate = false;
      break;
    case RvSc::kSourceReliefSurface:
      mFields.sectionLayer = s.sourceRelief_Layer();
      mFields.sectionStyle = s.sourceRelief_Style();
      mFields.sectionLabelSet = s.sourceRelief_LabelSet();
      mFields.sectionShowTooltip = s.sourceRelief_ShowTooltip() != 0;
      mFields.autoUpdate = s.sourceRelief_AutoUpdate() != 0;
      break;
    case RvSc::kSourceDesignSection:
      mFields.sectionLayer = s.sourceRedSection_Layer();
      mFields.sectionStyle = s.sourceRedSection_Style();
      mFields.sectionLabelSet = s.sourceRedSection_LabelSet();
      mFields.sectionShowTooltip = s.sourceRedSection_ShowTooltip() != 0;
      mFields.autoUpdate = s.sourceRedSection_AutoUpdate() != 0;
      break;
    default: break;
  }
  // The computation's own values come from the relief source's settings for every kind.
  mFields.addThisAlignPoint = s.sourceRelief_AddThisAlignPoint() != 0;
  mFields.markPointType = s.sourceRelief_MarkPointType() != 0;
  mFields.outBorderMode = static_cast<Adesk::Int8>(s.sourceRelief_OutBorderMode());
  mFields.outBorderElevation = s.sourceRelief_OutBorderElevation();
  mFields.cleanupByGrade = s.sourceRelief_CleanupByGrade() != 0;
  mFields.cleanupByOffset = s.sourceRelief_CleanupByOffset() != 0;
  mFields.cleanupGradeValue = s.sourceRelief_CleanupGradeValue();
  mFields.cleanupOffsetValue = s.sourceRelief_CleanupOffsetValue();
  mFields.roundElevation = s.sourceRelief_RoundElevation() != 0;
  mFields.precision = static_cast<Adesk::Int8>(s.sourceRelief_PrecitionElevation());
  mFields.updateOnlyInterpolation = s.sourceRelief_UpdateOnlyInterpolation() != 0;
  mFields.additionalCondition = s.sourceRedSection_AdditionalCondition();
}

void RvDbCrossSectionSource::setFromOldSurface(const RvRsSectionSurface* surface) {
  assertWriteEnabled();
  if (surface == nullptr) return;
  setName(surface->name());
  mFields.type = surface->createdObjectType();
  mFields.autoUpdate = surface->autoUpdate();
  mFields.updateOnlyInterpolation = surface->updateOnlyInterpolation();
  mFields.reliefSurfaceName = surface->reliefSurfaceName();
  mFields.addThisAlignPoint = surface->isAddThisAlignPoint();
  mFields.markPointType = surface->isMarkPointType();
  mFields.outBorderMode = surface->outBorderMode();
  mFields.outBorderElevation = surface->outBorderElevation();
  mFields.roundElevation = surface->isRoundElevation();
  mFields.precision = surface->precitionElevation();
  mFields.linkCodes = surface->linkCodes();
  mFields.additionalCondition = 0;
}

// ---- root and sections ----

bool RvDbCrossSectionSource::updateReferences(RvDbSections* root) {
  if (root != nullptr) return root->sourceAppend(objectId());
  RvDbSections* opened = sections(AcDb::kForWrite);
  if (opened == nullptr) return false;
  opened->sourceAppend(objectId());
  opened->close();
  return true;
}

bool RvDbCrossSectionSource::getSectionObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const {
  ids.removeAll();
  AcDbObjectIdArray lines;
  {
    AcDbObjectPointer<RvDbSections> root(sectionsId(), AcDb::kForRead);
    if (root.openStatus() != Acad::eOk) return false;
    root->lineGetObjectIdArray(lines, sorted);
  }
  for (int i = 0; i < lines.length(); ++i) {
    AcDbObjectPointer<RvDbSampleLine> line(lines[i], AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) continue;
    const AcDbObjectId section = line->sectionAtSource(objectId());
    if (!section.isNull()) ids.append(section);
  }
  return !ids.isEmpty();
}

// ---- erasure and project ----

Acad::ErrorStatus RvDbCrossSectionSource::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  const bool byRoot = isParentForEraseSet() && idParenForErase() == mFields.sectionsId;
  // Refused before anything changes: the base step would already have taken the source out of its
  // style's list of users.
  if (!byRoot && isChildObjectsOnLockedLayer()) return Acad::eOnLockedLayer;
  if (const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing); es != Acad::eOk) return es;
  // The root keeps its own lists while it erases or unerases its sources.
  if (byRoot) return Acad::eOk;
  RvDbSections* root = nullptr;
  if (!mFields.sectionsId.isNull() && acdbOpenObject(root, mFields.sectionsId, AcDb::kForWrite, true) == Acad::eOk) {
    if (erasing) {
      root->sourceRemove(objectId());
    } else {
      root->sourceAppend(objectId());
    }
    root->close();
  }
  const RvScSwitchOff off(rvscIsSectionRactorActive, rvscSetSectionRactorActive);
  AcDbObjectIdArray sections;
  // Erased with the source, its sections keep their places in their lines' lists, where an unerase
  // finds them again.
  collectSections(sections, !erasing);
  rvscchildren::eraseAllWithParent(sections, this, erasing);
  return Acad::eOk;
}

void RvDbCrossSectionSource::collectSections(AcDbObjectIdArray& ids, bool erased) const {
  if (!erased) {
    getSectionObjectIdArray(ids, false);
    return;
  }
  ids.removeAll();
  AcDbObjectIdArray lines;
  {
    AcDbObjectPointer<RvDbSections> root(sectionsId(), AcDb::kForRead);
    if (root.openStatus() != Acad::eOk) return;
    root->lineGetObjectIdArray(lines, false);
  }
  for (int i = 0; i < lines.length(); ++i) {
    AcDbObjectIdArray listed;
    {
      AcDbObjectPointer<RvDbSampleLine> line(lines[i], AcDb::kForRead);
      if (line.openStatus() != Acad::eOk) continue;
      line->sectionGetObjectIdArray(listed, false);
    }
    for (int k = 0; k < listed.length(); ++k) {
      AcDbObjectPointer<RvDbCrossSection> section(listed[k], AcDb::kForRead, true);
      if (section.openStatus() == Acad::eOk && section->isErased() && section->sourceId() == objectId()) {
        ids.append(listed[k]);
        break;
      }
    }
  }
}

void RvDbCrossSectionSource::setErasedFromProject(bool erased, bool propagate) {
  RvDbStyleEntity::setErasedFromProject(erased, false);
  if (!propagate) return;
  const RvScSwitchOff off(rvscIsSectionRactorActive, rvscSetSectionRactorActive);
  AcDbObjectIdArray sections;
  getSectionObjectIdArray(sections, false);
  rvscchildren::setAllErasedFromProject(sections, erased, false);
}

bool RvDbCrossSectionSource::isChildObjectsOnLockedLayer() const {
  AcDbObjectIdArray sections;
  getSectionObjectIdArray(sections, false);
  return rvscchildren::anyOnLockedLayer(sections);
}

// ---- filing ----

Acad::ErrorStatus RvDbCrossSectionSource::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  const Fields& f = mFields;
  filer->writeHardPointerId(AcDbHardPointerId(f.sectionsId));
  filer->writeInt32(f.number);
  filer->writeString(name());
  filer->writeInt32(f.type);
  filer->writeBool(f.autoUpdate);
  filer->writeString(f.reliefSurfaceName);
  filer->writeBool(f.updateOnlyInterpolation);
  filer->writeBool(f.addThisAlignPoint);
  filer->writeBool(f.markPointType);
  filer->writeInt8(f.outBorderMode);
  filer->writeDouble(f.outBorderElevation);
  filer->writeBool(f.roundElevation);
  filer->writeInt8(f.precision);
  filer->writeInt32(f.linkCodes.length());
  for (int i = 0; i < f.linkCodes.length(); ++i) filer->writeString(f.linkCodes[i]);
  filer->writeInt32(f.additionalCondition);
  filer->writeHardPointerId(AcDbHardPointerId(f.sectionStyle));
  filer->writeHardPointerId(AcDbHardPointerId(f.sectionLabelSet));
  filer->writeString(f.sectionLayer);
  filer->writeBool(f.cleanupByGrade);
  filer->writeBool(f.cleanupByOffset);
  filer->writeDouble(f.cleanupGradeValue);
  filer->writeDouble(f.cleanupOffsetValue);
  filer->writeString(f.blackSourceName);
  filer->writeBool(f.sectionShowTooltip);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCrossSectionSource::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer); es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version < 1) return filer->filerStatus();
  Fields fields = mFields;
  CString name = RvDbStyleEntity::name();
  if (const Acad::ErrorStatus es = readFields(filer, version, fields, name); es != Acad::eOk) return es;
  mFields = fields;
  setName(name);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCrossSectionSource::readFields(AcDbDwgFiler* filer, Adesk::UInt32 version, Fields& f,
                                                     CString& name) const {
  rvscfile::Reader in(filer);
  Adesk::Int32 count = 0;
  in.read(f.sectionsId, RvDbSections::desc()).read(f.number).read(name).read(f.type).read(f.autoUpdate);
  in.read(f.reliefSurfaceName);
  in.read(f.updateOnlyInterpolation).read(f.addThisAlignPoint).read(f.markPointType).read(f.outBorderMode);
  in.measure(f.outBorderElevation).read(f.roundElevation).read(f.precision);
  in.count(count, rvscfile::NegativeCount::kEmpty);
  AcArray<CString> codes;
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    CString code;
    in.read(code);
    if (in.ok()) codes.append(code);
  }
  if (in.ok()) f.linkCodes = codes;
  in.read(f.additionalCondition).read(f.sectionStyle, RvDbStyleObject::desc());
  in.read(f.sectionLabelSet, RvDbCrossSectionLabelSet::desc()).read(f.sectionLayer);
  if (version >= kScSourceVersionCleanup) {
    in.read(f.cleanupByGrade).read(f.cleanupByOffset).finite(f.cleanupGradeValue).finite(f.cleanupOffsetValue);
  }
  if (version >= kScSourceVersionBlack) in.read(f.blackSourceName);
  if (version >= kScSourceVersionTooltip) in.read(f.sectionShowTooltip);
  return in.status();
}
