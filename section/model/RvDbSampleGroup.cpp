// The sample-line group: its members by mode, their order and names, the links to its root and its view
// groups, the cascade of its erasure, and its record.
#include "RvDbSampleGroup.h"

#include "RvDbAlignment.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewGroup.h"
#include "RvDbSections.h"
#include "RvDbSettingsAlignment.h"
#include "RvScChildren.h"
#include "RvScFiling.h"
#include "RvScModuleState.h"
#include "RvScNames.h"
#include "RvScRegistration.h"
#include "dbobjptr.h"
#include "gegbl.h"
#include "plan/RvRsAlignmentPlan.h"
#include "rvbsServices.h"
#include "rvstNames.h"
#include "rvutSymbolTables.h"
#include "rxboiler.h"

namespace {

constexpr int kGroupIgnoreCase = 1;

AcDbObjectId groupIdAt(const AcDbObjectIdArray& ids, int index) {
  return index >= 0 && index < ids.length() ? ids[index] : AcDbObjectId::kNull;
}

std::optional<double> groupLineStation(const AcDbObjectId& id) {
  AcDbObjectPointer<RvDbSampleLine> line(id, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return std::nullopt;
  return line->station();
}

bool groupStationAfter(double atJ, double atK) { return atJ > atK; }

}  // namespace

RVST_DEFINE_MEMBERS(RvDbSampleGroup,
                    rvscClass(u"RvDbStyleEntity", u"RVDBSAMPLEGROUP", u"RvPresentation", u"Группа линий сечения",
                              RvSc::kSeparatorLongWithoutBlank, RvSc::kProxyAllOperations))

RvDbSampleGroup::RvDbSampleGroup() = default;

RvDbSampleGroup::RvDbSampleGroup(const RvDbSampleGroup& other) : RvDbSampleGroup() { *this = other; }

RvDbSampleGroup& RvDbSampleGroup::operator=(const RvDbSampleGroup& other) {
  RvDbStyleEntity::operator=(other);
  mType = other.mType;
  mSectionsId = other.mSectionsId;
  mUseRange = other.mUseRange;
  mStartStation = other.mStartStation;
  mEndStation = other.mEndStation;
  if (&other != this) {
    mLines = other.mLines;
    mViewGroups = other.mViewGroups;
    lineSetChanged();
  }
  return *this;
}

RvDbSampleGroup::~RvDbSampleGroup() = default;

CString RvDbSampleGroup::objectTypeName() const { return u"Группа линий сечения"; }

// ---- root ----

AcDbObjectId RvDbSampleGroup::sectionsId() const {
  assertReadEnabled();
  return mSectionsId;
}
void RvDbSampleGroup::setSectionsId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSectionsId = id;
}

RvDbSections* RvDbSampleGroup::sections(AcDb::OpenMode mode) const {
  RvDbSections* root = nullptr;
  if (sectionsId().isNull() || acdbOpenObject(root, mSectionsId, mode) != Acad::eOk) return nullptr;
  return root;
}

// ---- lines ----

int RvDbSampleGroup::lineCount() const {
  assertReadEnabled();
  return mLines.length();
}
AcDbObjectId RvDbSampleGroup::lineAt(int index) const {
  assertReadEnabled();
  return groupIdAt(mLines, index);
}

const std::unordered_set<AcDbObjectId>& RvDbSampleGroup::lineSet() const {
  if (!mLineSetFresh) {
    mLineSet.clear();
    mLineSet.reserve(static_cast<size_t>(mLines.length()));
    for (int i = 0; i < mLines.length(); ++i) mLineSet.insert(mLines[i]);
    mLineSetFresh = true;
  }
  return mLineSet;
}

bool RvDbSampleGroup::lineAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  if (lineSet().count(id) != 0) return false;
  mLines.append(id);
  mLineSet.insert(id);
  return true;
}

void RvDbSampleGroup::lineRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvscnames::removeFirst(mLines, id);
  lineSetChanged();
}

void RvDbSampleGroup::lineRemoveAll() {
  assertWriteEnabled();
  mLines.setPhysicalLength(0);
  lineSetChanged();
}

bool RvDbSampleGroup::lineIsExist(const AcDbObjectId& id) const {
  assertReadEnabled();
  return lineSet().count(id) != 0;
}

bool RvDbSampleGroup::lineIsNameExist(const CString& name) const {
  assertReadEnabled();
  for (int i = 0; i < mLines.length(); ++i) {
    const std::optional<CString> lineName = rvscnames::styledName(mLines[i]);
    if (lineName && isStringEqual(*lineName, name, kGroupIgnoreCase)) return true;
  }
  return false;
}

CString RvDbSampleGroup::lineNextName(const CString& name) const {
  return rvscnames::nextFreeName(name, [&](const CString& candidate) { return lineIsNameExist(candidate); });
}

void RvDbSampleGroup::lineGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const {
  assertReadEnabled();
  if (&ids != &mLines) ids = mLines;
  if (sorted) rvscnames::sortIds<double>(ids, groupLineStation, groupStationAfter);
}

void RvDbSampleGroup::updateAllLine() const {
  assertReadEnabled();
  rvscchildren::forEach(mLines, AcDb::kForWrite, false, [](RvDbStyleEntity& line) { line.recordGraphicsModified(); });
}

void RvDbSampleGroup::sortLines() {
  assertWriteEnabled();
  rvscnames::sortIds<double>(mLines, groupLineStation, groupStationAfter);
}

// ---- view groups ----

int RvDbSampleGroup::viewGroupCount() const {
  assertReadEnabled();
  return mViewGroups.length();
}
AcDbObjectId RvDbSampleGroup::viewGroupAt(int index) const {
  assertReadEnabled();
  return groupIdAt(mViewGroups, index);
}

RvDbSectionViewGroup* RvDbSampleGroup::viewGroup(int index, AcDb::OpenMode mode) const {
  const AcDbObjectId id = viewGroupAt(index);
  RvDbSectionViewGroup* group = nullptr;
  if (id.isNull() || acdbOpenObject(group, id, mode) != Acad::eOk) return nullptr;
  return group;
}

bool RvDbSampleGroup::viewGroupAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  mViewGroups.append(id);
  return true;
}

void RvDbSampleGroup::viewGroupRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvscnames::removeFirst(mViewGroups, id);
}

void RvDbSampleGroup::viewGroupRemoveAt(int index) {
  assertWriteEnabled();
  if (index >= 0 && index < mViewGroups.length()) mViewGroups.removeAt(index);
}

void RvDbSampleGroup::viewGroupRemoveAll() {
  assertWriteEnabled();
  mViewGroups.setLogicalLength(0);
}

AcDbObjectId RvDbSampleGroup::viewGroupAtName(const CString& name) const {
  assertReadEnabled();
  for (int i = 0; i < mViewGroups.length(); ++i) {
    const std::optional<CString> groupName = rvscnames::styledName(mViewGroups[i]);
    if (groupName && isStringEqual(*groupName, name, kGroupIgnoreCase)) return mViewGroups[i];
  }
  return AcDbObjectId::kNull;
}

bool RvDbSampleGroup::viewGroupIsNameExist(const CString& name) const { return !viewGroupAtName(name).isNull(); }

CString RvDbSampleGroup::viewGroupNextName(const CString& name) const {
  return rvscnames::nextFreeName(name, [&](const CString& candidate) { return viewGroupIsNameExist(candidate); });
}

void RvDbSampleGroup::viewGroupGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const {
  assertReadEnabled();
  if (&ids != &mViewGroups) ids = mViewGroups;
  if (sorted) rvscnames::sortIdsByName(ids);
}

// ---- mode and range ----

RvSc::SampleGroupType RvDbSampleGroup::type() const {
  assertReadEnabled();
  return mType;
}
void RvDbSampleGroup::setType(RvSc::SampleGroupType type) {
  assertWriteEnabled();
  mType = type;
  mUseRange = type != RvSc::kGroupChosenLines;
}
bool RvDbSampleGroup::useRange() const {
  assertReadEnabled();
  return mUseRange;
}
void RvDbSampleGroup::setUseRange(bool useRange) {
  assertWriteEnabled();
  mUseRange = useRange;
  mType = useRange ? RvSc::kGroupStationRange : RvSc::kGroupChosenLines;
}
double RvDbSampleGroup::startStation() const {
  assertReadEnabled();
  return mStartStation;
}
void RvDbSampleGroup::setStartStation(double station) {
  assertWriteEnabled();
  mStartStation = station;
}
double RvDbSampleGroup::endStation() const {
  assertReadEnabled();
  return mEndStation;
}
void RvDbSampleGroup::setEndStation(double station) {
  assertWriteEnabled();
  mEndStation = station;
}

// ---- update ----

bool RvDbSampleGroup::updateGroup(RvDbSections* sections, RvDbAlignment* alignment, bool updateViewGroups) {
  assertWriteEnabled();
  AcDbObjectPointer<RvDbSections> ownRoot;
  if (sections == nullptr) {
    if (ownRoot.open(mSectionsId, AcDb::kForRead) != Acad::eOk) return false;
    sections = ownRoot.object();
  }
  AcDbObjectIdArray rootLines;
  sections->lineGetObjectIdArray(rootLines, false);
  AcDbObjectPointer<RvDbAlignment> ownAlignment;
  if (alignment == nullptr) {
    if (ownAlignment.open(sections->alignmentId(), AcDb::kForRead) == Acad::eOk) alignment = ownAlignment.object();
  }
  ownRoot.close();
  if (alignment == nullptr) return false;
  const double planStart = alignment->plan().startStation();
  const double planEnd = alignment->plan().endStation();
  ownAlignment.close();

  lineSetChanged();
  switch (mType) {
    case RvSc::kGroupAllLines:
      mLines = rootLines;
      mStartStation = planStart;
      mEndStation = planEnd;
      sortLines();
      break;
    case RvSc::kGroupStationRange: {
      mLines.setLogicalLength(0);
      const AcGeTol& tol = AcGeContext::gTol;
      for (int i = 0; i < rootLines.length(); ++i) {
        const std::optional<double> s = groupLineStation(rootLines[i]);
        if (!s) continue;
        if (isEqual(*s, mStartStation, tol) || isEqual(*s, mEndStation, tol) ||
            (mStartStation < *s && *s < mEndStation))
          mLines.append(rootLines[i]);
      }
      sortLines();
      break;
    }
    case RvSc::kGroupChosenLines: {
      const std::unordered_set<AcDbObjectId> inRoot(rootLines.begin(), rootLines.end());
      for (int i = mLines.length() - 1; i >= 0; --i)
        if (inRoot.count(mLines[i]) == 0) mLines.removeAt(i);
      sortLines();
      if (mLines.isEmpty()) {
        mStartStation = planStart;
        mEndStation = planEnd;
      } else {
        if (const std::optional<double> s = groupLineStation(mLines.first())) mStartStation = *s;
        if (const std::optional<double> s = groupLineStation(mLines.last())) mEndStation = *s;
      }
      break;
    }
    default: break;
  }

  if (updateViewGroups) {
    for (int g = 0; g < mViewGroups.length(); ++g) {
      AcDbObjectPointer<RvDbSectionViewGroup> group(mViewGroups[g], AcDb::kForWrite);
      if (group.openStatus() != Acad::eOk) continue;
      // A view that does not open is kept and passed over, so that the walk always moves on.
      for (int k = 0; k < group->viewCount();) {
        AcDbObjectPointer<RvDbSectionView> view(group->viewAt(k), AcDb::kForRead);
        if (view.openStatus() != Acad::eOk || lineSet().count(view->sampleLineId()) != 0) {
          ++k;
          continue;
        }
        if (view->upgradeOpen() != Acad::eOk) {
          ++k;
          continue;
        }
        view->setSectionViewGroupId(AcDbObjectId::kNull);
        group->viewRemoveAt(k);
      }
    }
  }
  return true;
}

bool RvDbSampleGroup::updateReferences(bool advanceCounter, RvDbSections* sections) {
  const auto list = [&](RvDbSections& root) {
    root.groupAppend(objectId(), false);
    if (advanceCounter) root.moveGroupNextCounter();
  };
  if (sections != nullptr) {
    list(*sections);
    return true;
  }
  AcDbObjectPointer<RvDbSections> root(sectionsId(), AcDb::kForWrite);
  if (root.openStatus() == Acad::eOk) list(*root);
  return true;
}

// ---- children ----

bool RvDbSampleGroup::getChildObjects(int kind, AcDbObjectIdArray& ids) {
  assertReadEnabled();
  if (kind == RvAg::kObjectSectionViewGroup) {
    ids = mViewGroups;
  } else if (kind == RvAg::kObjectSectionView) {
    AcDbObjectIdArray views;
    ids.removeAll();
    for (int g = 0; g < mViewGroups.length(); ++g) {
      AcDbObjectPointer<RvDbSectionViewGroup> group(mViewGroups[g], AcDb::kForRead);
      if (group.openStatus() != Acad::eOk) continue;
      group->viewGetObjectIdArray(views, false);
      ids.append(views);
    }
  } else {
    ids.removeAll();
  }
  return !ids.isEmpty();
}

bool RvDbSampleGroup::isChildObjectsOnLockedLayer() const {
  assertReadEnabled();
  AcDbObjectIdArray views;
  for (int g = 0; g < mViewGroups.length(); ++g) {
    AcDbObjectPointer<RvDbSectionViewGroup> group(mViewGroups[g], AcDb::kForRead);
    if (group.openStatus() != Acad::eOk) continue;
    group->viewGetObjectIdArray(views, false);
    if (rvscchildren::anyOnLockedLayer(views)) return true;
  }
  return false;
}

Acad::ErrorStatus RvDbSampleGroup::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  if (const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing); es != Acad::eOk) return es;
  // Erased with its root, the group leaves the root's list to the root.
  if (isParentForEraseSet() && idParenForErase() == mSectionsId) return Acad::eOk;
  if (isChildObjectsOnLockedLayer()) return Acad::eOnLockedLayer;
  {
    // Unerased, the group takes its place in the root again.
    AcDbObjectPointer<RvDbSections> root(mSectionsId, AcDb::kForWrite);
    if (root.openStatus() == Acad::eOk) {
      if (erasing) {
        root->groupRemove(objectId());
      } else {
        root->groupAppend(objectId(), false);
      }
    }
  }
  const RvScSwitchOff off(rvscIsViewRactorActive, rvscSetViewRactorActive);
  rvscchildren::eraseAllWithParent(mViewGroups, this, erasing);
  return Acad::eOk;
}

// ---- filing ----

Acad::ErrorStatus RvDbSampleGroup::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeHardPointerId(AcDbHardPointerId(mSectionsId));
  filer->writeInt8(static_cast<Adesk::Int8>(mType));
  filer->writeBool(mUseRange);
  filer->writeDouble(mStartStation);
  filer->writeDouble(mEndStation);
  for (const AcDbObjectIdArray* list : {&mLines, &mViewGroups}) {
    filer->writeInt32(list->length());
    for (int i = 0; i < list->length(); ++i) filer->writeHardPointerId(AcDbHardPointerId((*list)[i]));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSampleGroup::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer); es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  using rvscfile::NegativeCount;
  AcDbObjectId root;
  Adesk::Int8 type = RvSc::kGroupChosenLines;
  bool useRange = false;
  double start = RvSc::kNoValue, end = RvSc::kNoValue;
  AcDbObjectIdArray lines, viewGroups;
  in.read(root, RvDbSections::desc()).read(type).read(useRange).measure(start).measure(end);
  in.ids(lines, NegativeCount::kRefused, RvDbSampleLine::desc());
  in.ids(viewGroups, NegativeCount::kRefused, RvDbSectionViewGroup::desc());
  if (!in.ok()) return in.status();
  mSectionsId = root;
  // Modes outside the three keep their code and change nothing in updateGroup.
  mType = static_cast<RvSc::SampleGroupType>(type);
  mUseRange = useRange;
  mStartStation = start;
  mEndStation = end;
  mLines = lines;
  mViewGroups = viewGroups;
  lineSetChanged();
  return filer->filerStatus();
}
