// The section view group: its member views, their orders and station range, the links to its sample-line
// group and to its views, the layout through its plot style, the cascade of its erasure, and its record.
#include "RvDbSectionViewGroup.h"

#include "RvDbGroupPlotStyle.h"
#include "RvDbSampleGroup.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvScChildren.h"
#include "RvScFiling.h"
#include "RvScModuleState.h"
#include "RvScNames.h"
#include "RvScRegistration.h"
#include "dbobjptr.h"
#include "rvutSymbolTables.h"
#include "rxboiler.h"

namespace {

AcDbObjectId viewGroupIdAt(const AcDbObjectIdArray& ids, int index) {
  return index >= 0 && index < ids.length() ? ids[index] : AcDbObjectId::kNull;
}

std::optional<CString> viewGroupViewName(const AcDbObjectId& id) {
  AcDbObjectPointer<RvDbSectionView> view(id, AcDb::kForRead);
  if (view.openStatus() != Acad::eOk) return std::nullopt;
  return view->name();
}

std::optional<double> viewGroupLineStation(const AcDbObjectId& id) {
  AcDbObjectPointer<RvDbSampleLine> line(id, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return std::nullopt;
  return line->station();
}

}  // namespace

RVST_DEFINE_MEMBERS(RvDbSectionViewGroup,
                    rvscClass(u"RvDbStyleEntity", u"RVDBSECTIONVIEWGROUP", u"RvPresentation", u"Группа окон сечения",
                              RvSc::kSeparatorShort, RvSc::kProxyAllOperations))

RvDbSectionViewGroup::RvDbSectionViewGroup(AcDbObject*) : mViews(0, 8) { setName(u"Группа окон сечений"); }

RvDbSectionViewGroup::RvDbSectionViewGroup(const RvDbSectionViewGroup& other) : RvDbSectionViewGroup() {
  *this = other;
}

RvDbSectionViewGroup& RvDbSectionViewGroup::operator=(const RvDbSectionViewGroup& other) {
  RvDbStyleEntity::operator=(other);
  mSampleGroupId = other.mSampleGroupId;
  mPlotStyleId = other.mPlotStyleId;
  if (&other != this) mViews = other.mViews;
  return *this;
}

RvDbSectionViewGroup::~RvDbSectionViewGroup() = default;

CString RvDbSectionViewGroup::objectTypeName() const { return u"Группа окон сечения"; }

// ---- views ----

int RvDbSectionViewGroup::viewCount() const {
  assertReadEnabled();
  return mViews.length();
}
AcDbObjectId RvDbSectionViewGroup::viewAt(int index) const {
  assertReadEnabled();
  return viewGroupIdAt(mViews, index);
}
bool RvDbSectionViewGroup::viewContains(const AcDbObjectId& id) const {
  assertReadEnabled();
  return !id.isNull() && mViews.contains(id);
}

bool RvDbSectionViewGroup::viewAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  if (!id.isNull() && mViews.contains(id)) return true;
  mViews.append(id);
  return true;
}

void RvDbSectionViewGroup::viewRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvscnames::removeFirst(mViews, id);
}

void RvDbSectionViewGroup::viewRemoveAt(int index) {
  assertWriteEnabled();
  if (index >= 0 && index < mViews.length()) mViews.removeAt(index);
}

void RvDbSectionViewGroup::viewRemoveAll() {
  assertWriteEnabled();
  mViews.setLogicalLength(0);
}

void RvDbSectionViewGroup::viewGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const {
  assertReadEnabled();
  if (&ids != &mViews) ids = mViews;
  if (sorted) rvscnames::sortIds<CString>(ids, viewGroupViewName, rvscnames::collatesAfter);
}

void RvDbSectionViewGroup::lineGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const {
  assertReadEnabled();
  ids.removeAll();
  for (int i = 0; i < mViews.length(); ++i) {
    AcDbObjectPointer<RvDbSectionView> view(mViews[i], AcDb::kForRead);
    if (view.openStatus() == Acad::eOk) ids.append(view->sampleLineId());
  }
  if (sorted) rvscnames::sortIds<double>(ids, viewGroupLineStation, [](double a, double b) { return a > b; });
}

namespace {

// The extreme station of the views' lines by `better`, from `start`; -1e20 when no line opened.
template <class Better>
double viewGroupExtremeStation(const AcDbObjectIdArray& views, double start, Better better) {
  double result = start;
  for (int i = 0; i < views.length(); ++i) {
    AcDbObjectId lineId;
    {
      AcDbObjectPointer<RvDbSectionView> view(views[i], AcDb::kForRead);
      if (view.openStatus() != Acad::eOk) continue;
      lineId = view->sampleLineId();
    }
    if (const std::optional<double> s = viewGroupLineStation(lineId); s && better(*s, result)) result = *s;
  }
  return result == start ? RvSc::kNoValue : result;
}

}  // namespace

double RvDbSectionViewGroup::startViewStation() const {
  assertReadEnabled();
  return viewGroupExtremeStation(mViews, 1e10, [](double s, double best) { return s < best; });
}

double RvDbSectionViewGroup::endViewStation() const {
  assertReadEnabled();
  return viewGroupExtremeStation(mViews, -1e10, [](double s, double best) { return s > best; });
}

// ---- links ----

AcDbObjectId RvDbSectionViewGroup::sampleGroupId() const {
  assertReadEnabled();
  return mSampleGroupId;
}
void RvDbSectionViewGroup::setSampleGroupId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSampleGroupId = id;
}
AcDbObjectId RvDbSectionViewGroup::groupPlotStyle() const {
  assertReadEnabled();
  return mPlotStyleId;
}
void RvDbSectionViewGroup::setGroupPlotStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mPlotStyleId = id;
}

void RvDbSectionViewGroup::plotViews(const AcGePoint2d& basePoint, RvDbAlignment* alignment) const {
  assertReadEnabled();
  AcDbObjectPointer<RvDbGroupPlotStyle> style(mPlotStyleId, AcDb::kForRead);
  if (style.openStatus() != Acad::eOk) return;
  style->plotViews(mViews, basePoint, alignment);
}

bool RvDbSectionViewGroup::updateReferences(RvDbSampleGroup* group) {
  assertWriteEnabled();
  if (group != nullptr) {
    group->viewGroupAppend(objectId());
    return true;
  }
  AcDbObjectPointer<RvDbSampleGroup> stored(mSampleGroupId, AcDb::kForWrite);
  if (stored.openStatus() != Acad::eOk) return false;
  stored->viewGroupAppend(objectId());
  return true;
}

bool RvDbSectionViewGroup::fixReferences() {
  assertReadEnabled();
  bool changed = false;
  for (int i = 0; i < mViews.length(); ++i) {
    AcDbObjectPointer<RvDbSectionView> view(mViews[i], AcDb::kForRead);
    if (view.openStatus() != Acad::eOk || view->sectionViewGroupId() == objectId()) continue;
    if (view->upgradeOpen() != Acad::eOk) continue;
    view->setSectionViewGroupId(objectId());
    changed = true;
  }
  return changed;
}

bool RvDbSectionViewGroup::isChildObjectsOnLockedLayer() const {
  assertReadEnabled();
  return rvscchildren::anyOnLockedLayer(mViews);
}

Acad::ErrorStatus RvDbSectionViewGroup::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  if (const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing); es != Acad::eOk) return es;
  if (isChildObjectsOnLockedLayer()) return Acad::eOnLockedLayer;
  if (!isParentForEraseSet() || idParenForErase() != mSampleGroupId) {
    // Unerased directly, the group takes its place in its sample-line group again.
    AcDbObjectPointer<RvDbSampleGroup> group(mSampleGroupId, AcDb::kForWrite);
    if (group.openStatus() == Acad::eOk) {
      if (erasing) {
        group->viewGroupRemove(objectId());
      } else if (AcDbObjectIdArray listed;
                 group->viewGroupGetObjectIdArray(listed, false), !listed.contains(objectId())) {
        group->viewGroupAppend(objectId());
      }
    }
  }
  const RvScSwitchOff off(rvscIsViewRactorActive, rvscSetViewRactorActive);
  // An unerase brings the views back with the group, so their erased ones are opened too.
  rvscchildren::forEach(mViews, AcDb::kForWrite, erasing == Adesk::kFalse,
                        [&](RvDbStyleEntity& view) { rvscchildren::eraseWithParent(view, this, erasing); });
  return Acad::eOk;
}

// ---- filing ----

Acad::ErrorStatus RvDbSectionViewGroup::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeHardPointerId(AcDbHardPointerId(mSampleGroupId));
  filer->writeHardPointerId(AcDbHardPointerId(mPlotStyleId));
  filer->writeInt32(mViews.length());
  for (int i = 0; i < mViews.length(); ++i) filer->writeHardPointerId(AcDbHardPointerId(mViews[i]));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSectionViewGroup::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer); es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  AcDbObjectId sampleGroup, plotStyle;
  AcDbObjectIdArray views;
  in.read(sampleGroup, RvDbSampleGroup::desc()).read(plotStyle, RvDbGroupPlotStyle::desc());
  in.ids(views, rvscfile::NegativeCount::kRefused, RvDbSectionView::desc());
  if (!in.ok()) return in.status();
  mSampleGroupId = sampleGroup;
  mPlotStyleId = plotStyle;
  mViews = views;
  return filer->filerStatus();
}
