// The cross section object: registration, construction from a source, copies, the point list and its
// order, the links to the sample line and the source, the black section, the per-view overrides and
// the erasure.
#include "RvDbCrossSection.h"

#include <algorithm>
#include <cmath>

#include "RvDbCrossSectionSource.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionStyleSection.h"
#include "RvDbStyleObject.h"
#include "RvScModuleState.h"
#include "RvScRegistration.h"
#include "RvScStyleManager.h"
#include "RvStObjectCopies.h"
#include "dbobjptr.h"
#include "gegbl.h"
#include "rxboiler.h"

namespace {

// The class-wide erase flag behind eraseEnable, false at load; nothing in this module reads it (the
// conversion of older drawings raises the older section's flag, RvDbSection's).
bool gScCrossSectionEraseEnable = false;

// The section style behind the id opened for read; null when it does not open as one.
RvDbSectionStyleSection* rvscOpenStyle(const AcDbObjectId& id) {
  AcDbObject* object = nullptr;
  if (id.isNull() || acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  RvDbSectionStyleSection* style = RvDbSectionStyleSection::cast(object);
  if (style == nullptr) object->close();
  return style;
}

}  // namespace

RVST_DEFINE_MEMBERS(RvDbCrossSection,
                    rvscClass(u"RvDbStyleEntity", u"RVDBCROSSSECTION", u"RvSection", u"Сечение", RvSc::kSeparatorShort))

RvDbCrossSection::RvDbCrossSection() { mLabelSet.setOwnerDbObject(this); }

RvDbCrossSection::RvDbCrossSection(const RvDbCrossSectionSource* source, const AcDbObjectId& sampleLineId,
                                   const AcDbObjectId& layerId)
    : RvDbCrossSection() {
  mSampleLineId = sampleLineId;
  setLayer(layerId);
  if (source == nullptr) return;
  setName(source->name());
  setNumber(source->number());
  mSourceNumber = source->sourceNumber();
  mSourceId = source->objectId();
  mShowTooltip = source->sectionShowTooltip();
  mIsDinamicMode = source->sourceType() != RvSc::kSourceManual;
  setStyleId(source->sectionStyle());
  const AcDbObjectId labelSetId = source->sectionLabelSet();
  if (labelSetId.isNull()) return;
  AcDbObjectPointer<RvDbCrossSectionLabelSet> labels(labelSetId, AcDb::kForRead);
  // A label set that does not open leaves the section with an empty one.
  if (labels.openStatus() == Acad::eOk) mLabelSet = *labels.object();
}

RvDbCrossSection::RvDbCrossSection(const RvDbCrossSection& other) : RvDbCrossSection() { *this = other; }

RvDbCrossSection::~RvDbCrossSection() = default;

RvDbCrossSection& RvDbCrossSection::operator=(const RvDbCrossSection& other) {
  if (&other == this) return *this;
  assertWriteEnabled();
  setPropertiesFrom(&other, true);
  RvDbStyleEntity::operator=(other);
  mSectionNumber = other.mSectionNumber;
  mSourceNumber = other.mSourceNumber;
  mSourceId = other.mSourceId;
  mPoints.clear();
  for (const auto& point : other.mPoints) {
    mPoints.push_back(std::make_unique<RvRsCrossSectionPoint>(*point));
    adopt(*mPoints.back());
  }
  mOverrides.clear();
  for (const auto& record : other.mOverrides) {
    mOverrides.push_back(std::make_unique<RvRsCrossSectionOverride>(*record));
    mOverrides.back()->setOwnerDbObject(this);
  }
  mLabelSet = other.mLabelSet;
  mShowTooltip = other.mShowTooltip;
  mIsDinamicMode = other.mIsDinamicMode;
  mSampleLineId = other.mSampleLineId;
  return *this;
}

AcRxObject* RvDbCrossSection::clone() const { return rvstCloneOf(*this); }

// ---- identity ----

CString RvDbCrossSection::objectTypeName() const { return u"Сечение"; }

CString RvDbCrossSection::name() const {
  AcDbObjectPointer<RvDbCrossSectionSource> opened(sourceId(), AcDb::kForRead);
  return opened.openStatus() == Acad::eOk ? opened->name() : RvDbStyleEntity::name();
}

CString RvDbCrossSection::sourceName() const { return name(); }

Acad::ErrorStatus RvDbCrossSection::subGetClassID(CLSID* classId) const {
  if (classId == nullptr) return Acad::eInvalidInput;
  // {3D10B1E0-D00C-4679-92DE-693EEE6CF8C2}
  *classId = CLSID{0x3D10B1E0, 0xD00C, 0x4679, {0x92, 0xDE, 0x69, 0x3E, 0xEE, 0x6C, 0xF8, 0xC2}};
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCrossSection::getPlane(AcGePlane&, AcDb::Planarity&) const { return Acad::eNotApplicable; }

// ---- points ----

void RvDbCrossSection::adopt(RvRsCrossSectionPoint& point) { point.setOwnerDbObject(this); }

int RvDbCrossSection::pointCount() const {
  assertReadEnabled();
  return static_cast<int>(mPoints.size());
}

RvRsCrossSectionPoint* RvDbCrossSection::pointAt(int index) const {
  assertReadEnabled();
  if (index < 0 || static_cast<size_t>(index) >= mPoints.size()) return nullptr;
  return mPoints[static_cast<size_t>(index)].get();
}

RvRsCrossSectionPoint* RvDbCrossSection::pointAppend(double offset, double elevation) {
  auto* point = new RvRsCrossSectionPoint(offset, elevation, this);
  pointAppend(point);
  return point;
}

RvRsCrossSectionPoint* RvDbCrossSection::pointAppend(const AcGePoint2d& position) {
  return pointAppend(position.x, position.y);
}

bool RvDbCrossSection::pointAppend(RvRsCrossSectionPoint* point) {
  assertWriteEnabled();
  if (point == nullptr) return false;
  adopt(*point);
  mPoints.emplace_back(point);
  sortPoints();
  return true;
}

bool RvDbCrossSection::pointRemoveAt(int index) {
  assertWriteEnabled();
  if (index < 0 || static_cast<size_t>(index) >= mPoints.size()) return false;
  mPoints.erase(mPoints.begin() + index);
  return true;
}

void RvDbCrossSection::pointRemoveAll() {
  assertWriteEnabled();
  mPoints.clear();
}

void RvDbCrossSection::sortPoints() {
  assertWriteEnabled();
  for (size_t i = 0; i + 1 < mPoints.size(); ++i) {
    for (size_t k = i + 1; k < mPoints.size(); ++k) {
      if (mPoints[i]->offset() > mPoints[k]->offset()) std::swap(mPoints[i], mPoints[k]);
    }
  }
}

bool RvDbCrossSection::pointIsContains(const CString& code) const {
  assertReadEnabled();
  for (const auto& point : mPoints) {
    if (point->code().CompareNoCase(code) == 0) return true;
  }
  return false;
}

bool RvDbCrossSection::pointIsExist(double offset, double elevation) const {
  assertReadEnabled();
  const double tol = AcGeContext::gTol.equalPoint();
  for (const auto& point : mPoints) {
    if (std::abs(point->offset() - offset) <= tol && std::abs(point->elevation() - elevation) <= tol) return true;
  }
  return false;
}

bool RvDbCrossSection::pointOffsetExist(double offset) const {
  assertReadEnabled();
  const double tol = AcGeContext::gTol.equalPoint();
  for (const auto& point : mPoints) {
    if (std::abs(point->offset() - offset) <= tol) return true;
  }
  return false;
}

double RvDbCrossSection::startOffset() const {
  assertReadEnabled();
  return mPoints.empty() ? 0.0 : mPoints.front()->offset();
}

double RvDbCrossSection::endOffset() const {
  assertReadEnabled();
  return mPoints.empty() ? 0.0 : mPoints.back()->offset();
}

double RvDbCrossSection::minElevation() const {
  assertReadEnabled();
  if (mPoints.empty()) return RvSc::kNoValue;
  // The search starts from 1e10, as stored drawings were measured with: a section whose points all
  // lie higher answers 1e10.
  double least = 1e10;
  for (const auto& point : mPoints) least = std::min(least, point->elevation());
  return least;
}

double RvDbCrossSection::maxElevation() const {
  assertReadEnabled();
  if (mPoints.empty()) return RvSc::kNoValue;
  double greatest = -1e10;
  for (const auto& point : mPoints) greatest = std::max(greatest, point->elevation());
  return greatest;
}

bool RvDbCrossSection::getElevationRange(double& least, double& greatest) const {
  assertReadEnabled();
  bool found = false;
  for (const auto& point : mPoints) {
    const double elevation = point->elevation();
    if (elevation == RvSc::kNoValue) continue;
    least = found ? std::min(least, elevation) : elevation;
    greatest = found ? std::max(greatest, elevation) : elevation;
    found = true;
  }
  return found;
}

// ---- sample line and source ----

AcDbObjectId RvDbCrossSection::sampleLineId() const {
  assertReadEnabled();
  return mSampleLineId;
}

void RvDbCrossSection::setSampleLineId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSampleLineId = id;
}

RvDbSampleLine* RvDbCrossSection::sampleLine(AcDb::OpenMode mode) const {
  assertReadEnabled();
  RvDbSampleLine* line = nullptr;
  if (mSampleLineId.isNull() || acdbOpenObject(line, mSampleLineId, mode) != Acad::eOk) return nullptr;
  return line;
}

int RvDbCrossSection::sampleLineNumber() const {
  AcDbObjectPointer<RvDbSampleLine> line(sampleLineId(), AcDb::kForRead);
  return line.openStatus() == Acad::eOk ? line->sampleLineNumber() : -1;
}

double RvDbCrossSection::station() const {
  AcDbObjectPointer<RvDbSampleLine> line(sampleLineId(), AcDb::kForRead);
  return line.openStatus() == Acad::eOk ? line->station() : RvSc::kNoValue;
}

AcDbObjectId RvDbCrossSection::sourceId() const {
  assertReadEnabled();
  return mSourceId;
}

void RvDbCrossSection::setSourceId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSourceId = id;
}

int RvDbCrossSection::sourceNumber() const {
  assertReadEnabled();
  return mSourceNumber;
}

void RvDbCrossSection::setSourceNumber(int number) {
  assertWriteEnabled();
  mSourceNumber = number;
}

RvDbCrossSectionSource* RvDbCrossSection::source(AcDb::OpenMode mode) const {
  assertReadEnabled();
  RvDbCrossSectionSource* opened = nullptr;
  if (mSourceId.isNull() || acdbOpenObject(opened, mSourceId, mode) != Acad::eOk) return nullptr;
  return opened;
}

RvSc::SectionSourceType RvDbCrossSection::sourceType() const {
  AcDbObjectPointer<RvDbCrossSectionSource> opened(sourceId(), AcDb::kForRead);
  return opened.openStatus() == Acad::eOk ? opened->sourceType() : RvSc::kSourceManual;
}

RvDbCrossSection* RvDbCrossSection::blackSection(AcDb::OpenMode mode) const {
  CString blackName;
  {
    AcDbObjectPointer<RvDbCrossSectionSource> opened(sourceId(), AcDb::kForRead);
    if (opened.openStatus() != Acad::eOk) return nullptr;
    blackName = opened->blackSourceName();
  }
  AcDbObjectPointer<RvDbSampleLine> line(sampleLineId(), AcDb::kForRead);
  if (line.openStatus() != Acad::eOk || blackName.IsEmpty()) return nullptr;
  for (int i = 0; i < line->sectionCount(); ++i) {
    const AcDbObjectId id = line->sectionAt(i);
    {
      AcDbObjectPointer<RvDbCrossSection> section(id, AcDb::kForRead);
      if (section.openStatus() != Acad::eOk || section->name().CompareNoCase(blackName) != 0) continue;
    }
    RvDbCrossSection* black = nullptr;
    return acdbOpenObject(black, id, mode) == Acad::eOk ? black : nullptr;
  }
  return nullptr;
}

int RvDbCrossSection::sectionNumber() const {
  assertReadEnabled();
  return mSectionNumber;
}

void RvDbCrossSection::setSectionNumber(int number) {
  assertWriteEnabled();
  mSectionNumber = number;
}

bool RvDbCrossSection::showTooltip() const {
  assertReadEnabled();
  return mShowTooltip;
}

void RvDbCrossSection::setShowTooltip(bool show) {
  assertWriteEnabled();
  mShowTooltip = show;
}

bool RvDbCrossSection::isDinamicMode() const {
  assertReadEnabled();
  return mIsDinamicMode;
}

void RvDbCrossSection::setIsDinamicMode(bool dynamic) {
  assertWriteEnabled();
  mIsDinamicMode = dynamic;
}

RvDbCrossSectionLabelSet& RvDbCrossSection::labelSet() { return mLabelSet; }
const RvDbCrossSectionLabelSet& RvDbCrossSection::labelSet() const { return mLabelSet; }

bool RvDbCrossSection::updateReferences(RvDbSampleLine* line) {
  const RvScSwitchOff off(rvscIsLineRactorActive, rvscSetLineRactorActive);
  RvDbSampleLine* opened = nullptr;
  if (line == nullptr) {
    opened = sampleLine(AcDb::kForWrite);
    if (opened == nullptr) return false;
    line = opened;
  }
  for (int i = 0; i < line->viewCount(); ++i) overrideAppend(line->viewAt(i));
  line->sectionAppend(objectId());
  if (opened != nullptr) opened->close();
  return true;
}

bool RvDbCrossSection::eraseEnable() { return gScCrossSectionEraseEnable; }
void RvDbCrossSection::setEraseEnable(bool enable) { gScCrossSectionEraseEnable = enable; }
void RvDbCrossSection::resetEraseEnable() { gScCrossSectionEraseEnable = false; }

// ---- per-view overrides ----

RvRsCrossSectionOverride* RvDbCrossSection::overrideAppend(const AcDbObjectId& viewId) {
  assertWriteEnabled();
  if (isOverrideContains(viewId)) return nullptr;
  auto record = std::make_unique<RvRsCrossSectionOverride>(viewId, this);
  record->createDefault();
  mOverrides.push_back(std::move(record));
  return mOverrides.back().get();
}

bool RvDbCrossSection::overrideAppend(RvRsCrossSectionOverride* record) {
  assertWriteEnabled();
  if (record == nullptr || isOverrideContains(record->sourceObjectId())) return false;
  record->setOwnerDbObject(this);
  mOverrides.emplace_back(record);
  return true;
}

int RvDbCrossSection::overrideCount() const {
  assertReadEnabled();
  return static_cast<int>(mOverrides.size());
}

RvRsCrossSectionOverride* RvDbCrossSection::overrideAt(int index) const {
  assertReadEnabled();
  if (index < 0 || static_cast<size_t>(index) >= mOverrides.size()) return nullptr;
  return mOverrides[static_cast<size_t>(index)].get();
}

RvRsCrossSectionOverride* RvDbCrossSection::override(const AcDbObjectId& viewId) const {
  assertReadEnabled();
  for (const auto& record : mOverrides) {
    if (record->sourceObjectId() == viewId) return record.get();
  }
  return nullptr;
}

bool RvDbCrossSection::isOverrideContains(const AcDbObjectId& viewId) const { return override(viewId) != nullptr; }

void RvDbCrossSection::overrideRemoveAt(const AcDbObjectId& viewId) {
  assertWriteEnabled();
  for (auto it = mOverrides.begin(); it != mOverrides.end(); ++it) {
    if ((*it)->sourceObjectId() != viewId) continue;
    mOverrides.erase(it);
    return;
  }
}

void RvDbCrossSection::overrideRemoveAll() {
  assertWriteEnabled();
  mOverrides.clear();
}

bool RvDbCrossSection::overrideDrawSection(const AcDbObjectId& viewId) const {
  const RvRsCrossSectionOverride* record = override(viewId);
  return record == nullptr || record->drawSection();
}

AcDbObjectId RvDbCrossSection::overrideStyleId(const AcDbObjectId& viewId) const {
  const RvRsCrossSectionOverride* record = override(viewId);
  return record != nullptr && record->overrideStyle() ? record->styleId() : styleId();
}

RvDbSectionStyleSection* RvDbCrossSection::overrideStyle(const AcDbObjectId& viewId) const {
  const AcDbObjectId id = overrideStyleId(viewId);
  if (RvDbSectionStyleSection* style = rvscOpenStyle(id)) return style;
  // A record's style that does not open: the section's own.
  return id != styleId() ? rvscOpenStyle(styleId()) : nullptr;
}

const RvDbCrossSectionLabelSet& RvDbCrossSection::overrideLabelSet(const AcDbObjectId& viewId) const {
  const RvRsCrossSectionOverride* record = override(viewId);
  return record != nullptr && record->overrideLabelSet() ? record->labelSet() : mLabelSet;
}

RvDbSectionStyleSection* RvDbCrossSection::style() const {
  assertReadEnabled();
  return rvscOpenStyle(styleId());
}

// ---- erasure ----

Acad::ErrorStatus RvDbCrossSection::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  if (const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing); es != Acad::eOk) return es;
  // Erased or unerased by its sample line or by its source, the section keeps its place in the line's
  // list; erased directly it leaves the list, and an unerase lists it again.
  if (isParentForEraseSet() && (idParenForErase() == mSampleLineId || idParenForErase() == mSourceId)) return Acad::eOk;
  updateLineOnErase(erasing);
  return Acad::eOk;
}

void RvDbCrossSection::updateLineOnErase(bool erasing) {
  const RvScSwitchOff off(rvscIsLineRactorActive, rvscSetLineRactorActive);
  RvDbSampleLine* line = sampleLine(AcDb::kForWrite);
  if (line == nullptr) return;
  if (erasing) {
    line->sectionRemove(objectId());
  } else {
    AcDbObjectIdArray listed;
    line->sectionGetObjectIdArray(listed, false);
    if (!listed.contains(objectId())) line->sectionAppend(objectId());
  }
  line->close();
}
