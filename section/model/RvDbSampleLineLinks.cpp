// What hangs on a sample line: its cross sections, section views, design section, earthwork material
// sections and geology data; the elevation range they span; and how erasure and project membership
// spread from the line to them.
#include <algorithm>
#include <cmath>

#include "RvDbCrossSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvDbSettingsAlignment.h"
#include "RvScChildren.h"
#include "RvDbSectionView.h"
#include "RvScModuleState.h"
#include "RvScNames.h"
#include "RvScViewRange.h"
#include "acedads.h"
#include "rvstNames.h"

namespace {

constexpr int kLinksIgnoreCase = 1;

// An index out of range gives the null id, so the accessors by index need no check of their own.
AcDbObjectId idAt(const AcDbObjectIdArray& ids, int index) {
  return index >= 0 && index < ids.length() ? ids[index] : AcDbObjectId::kNull;
}

// Gives null for a null id, a failed opening or an object of another class. Otherwise the object
// is returned open, and the caller has to close it.
template <class Linked>
Linked* openLinked(const AcDbObjectId& id, AcDb::OpenMode mode) {
  Linked* object = nullptr;
  if (id.isNull() || acdbOpenObject(object, id, mode) != Acad::eOk) return nullptr;
  return object;
}

// The range a contribution widens: the first one sets it.
struct ElevationRange {
  // Stays false until the first contribution, so the defaults are replaced and not merged: ranges
  // 100 to 105 and 98 to 103 give 98 to 105, whatever the defaults are.
  bool any = false;
  double left = 0.0, right = 0.0, bottom = rvscview::kDefaultBottom, top = rvscview::kDefaultTop;
  void widen(double low, double high) {
    bottom = any ? std::min(bottom, low) : low;
    top = any ? std::max(top, high) : high;
    any = true;
  }
};

}  // namespace

// ---- cross sections ----

bool RvDbSampleLine::sectionAppend(const AcDbObjectId& id) {
  // Adds the id without looking for an earlier entry, unlike volumeSectionAppend, and gives true
  // in every case.
  assertWriteEnabled();
  mSections.append(id);
  return true;
}

int RvDbSampleLine::sectionCount() const {
  assertReadEnabled();
  return mSections.length();
}
AcDbObjectId RvDbSampleLine::sectionAt(int index) const {
  assertReadEnabled();
  return idAt(mSections, index);
}

// The caller closes the section it receives. A bad index ends as a null pointer by way of the null
// id.
RvDbCrossSection* RvDbSampleLine::section(int index, AcDb::OpenMode mode) const {
  return openLinked<RvDbCrossSection>(sectionAt(index), mode);
}

RvDbCrossSection* RvDbSampleLine::section(const CString& name, AcDb::OpenMode mode) const {
  return openLinked<RvDbCrossSection>(sectionAtName(name), mode);
}

void RvDbSampleLine::sectionRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvscnames::removeFirst(mSections, id);
}

void RvDbSampleLine::sectionRemoveAt(int index) {
  assertWriteEnabled();
  if (index >= 0 && index < mSections.length()) mSections.removeAt(index);
}

// Empties the list of links; the sections themselves are not erased.
void RvDbSampleLine::sectionRemoveAll() {
  assertWriteEnabled();
  mSections.removeAll();
}

// Returns the first section whose name matches regardless of letter case. Entries whose name
// cannot be had are passed over, and an empty name matches nothing.
AcDbObjectId RvDbSampleLine::sectionAtName(const CString& name) const {
  assertReadEnabled();
  if (name.IsEmpty()) return AcDbObjectId::kNull;
  for (int i = 0; i < mSections.length(); ++i) {
    const std::optional<CString> found = rvscnames::styledName(mSections[i]);
    if (found && found->CompareNoCase(name) == 0) return mSections[i];
  }
  return AcDbObjectId::kNull;
}

bool RvDbSampleLine::sectionIsNameExist(const CString& name) const { return !sectionAtName(name).isNull(); }

CString RvDbSampleLine::sectionNextName(const CString& name) const {
  // Each candidate name is checked against all linked sections, so the result follows the same
  // case rule as sectionAtName.
  return rvscnames::nextFreeName(name, [this](const CString& candidate) { return sectionIsNameExist(candidate); });
}

AcDbObjectId RvDbSampleLine::sectionAtSource(const AcDbObjectId& sourceId) const {
  assertReadEnabled();
  AcDbObjectId found;
  // Without this return, a null source would match sections that have no source.
  if (sourceId.isNull()) return found;
  rvscchildren::forEach(mSections, AcDb::kForRead, false, [&](RvDbStyleEntity& entity) {
    const RvDbCrossSection* section = RvDbCrossSection::cast(&entity);
    // The walk is not stopped at a match; testing found keeps the first one.
    if (found.isNull() && section != nullptr && section->sourceId() == sourceId) found = entity.objectId();
  });
  return found;
}

AcDbObjectId RvDbSampleLine::sectionAtNumber(int number) const {
  assertReadEnabled();
  AcDbObjectId found;
  rvscchildren::forEach(mSections, AcDb::kForRead, false, [&](RvDbStyleEntity& entity) {
    const RvDbCrossSection* section = RvDbCrossSection::cast(&entity);
    if (found.isNull() && section != nullptr && section->sectionNumber() == number) found = entity.objectId();
  });
  return found;
}

// With filter set, sections in dynamic mode are left out. The names array is replaced, in link
// order unless sorting is asked for.
void RvDbSampleLine::sectionGetNameArray(AcArray<CString>& names, bool filter, bool sorted) const {
  assertReadEnabled();
  names.removeAll();
  std::vector<rvscnames::Keyed<CString, CString>> items;
  rvscchildren::forEach(mSections, AcDb::kForRead, false, [&](RvDbStyleEntity& entity) {
    const RvDbCrossSection* section = RvDbCrossSection::cast(&entity);
    if (filter && section != nullptr && section->isDinamicMode()) return;
    // Key and item are the same text, because the names are sorted by themselves.
    items.push_back({entity.name(), entity.name()});
  });
  if (sorted) rvscnames::exchangeSort(items, rvscnames::collatesAfter);
  for (const auto& item : items) names.append(item.item);
}

void RvDbSampleLine::sectionGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const {
  assertReadEnabled();
  ids = mSections;
  // The caller's copy is sorted; the order of links in the line stays as it is.
  if (sorted) rvscnames::sortIdsByName(ids);
}

// Opening each section for write and asserting it marks the section as modified, so the database
// announces the change when it is closed. The line itself needs to be open for read only.
void RvDbSampleLine::updateAllSection() const {
  assertReadEnabled();
  rvscchildren::forEach(mSections, AcDb::kForWrite, false,
                        [](RvDbStyleEntity& section) { section.assertWriteEnabled(); });
}

// Left and right come from the line's vertices, bottom and top from its sections and design
// section. All four are written even on false, when the elevations are the defaults.
bool RvDbSampleLine::getSectionBoundaries(double& left, double& right, double& bottom, double& top) const {
  assertReadEnabled();
  ElevationRange range;
  range.left = leftOffset();
  range.right = rightOffset();
  // A section spans this line's offsets: only its elevations widen the range.
  rvscchildren::forEach(mSections, AcDb::kForRead, false, [&](RvDbStyleEntity& entity) {
    const RvDbCrossSection* section = RvDbCrossSection::cast(&entity);
    double b = 0.0, t = 0.0;
    // Sections that have no elevation range contribute nothing and leave range.any as it was.
    if (section != nullptr && section->getElevationRange(b, t)) range.widen(b, t);
  });
  // The design section's corners: the lower and the higher elevation of the two, whichever order the
  // bounds function gives them in.
  AcGePoint2d first, second;
  if (rvscRedSectionBound(mRedSectionId, first, second))
    range.widen(std::min(first.y, second.y), std::max(first.y, second.y));
  left = range.left;
  right = range.right;
  bottom = range.bottom;
  top = range.top;
  return range.any;
}

// Gives the range for display: the raw limits pass through viewBottom and viewTop. False means
// that the elevations are the defaults, while left and right still come from the line.
bool RvDbSampleLine::getSectionBoundariesView(double& left, double& right, double& bottom, double& top) const {
  const bool found = getSectionBoundaries(left, right, bottom, top);
  // Nothing gave an elevation: the line shows the default range, unwidened.
  if (!found || bottom == RvSc::kNoValue || top == RvSc::kNoValue) {
    bottom = rvscview::kDefaultBottom;
    top = rvscview::kDefaultTop;
    return false;
  }
  // Reached only with elevations that were really found, so the missing-value mark does not enter
  // the adjustment.
  bottom = rvscview::viewBottom(bottom);
  top = rvscview::viewTop(top);
  return true;
}

// ---- section views ----

bool RvDbSampleLine::viewAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  mViews.append(id);
  return true;
}

int RvDbSampleLine::viewCount() const {
  assertReadEnabled();
  return mViews.length();
}
AcDbObjectId RvDbSampleLine::viewAt(int index) const {
  assertReadEnabled();
  return idAt(mViews, index);
}
// As with section(), the view comes back open and the caller closes it.
RvDbSectionView* RvDbSampleLine::view(int index, AcDb::OpenMode mode) const {
  return openLinked<RvDbSectionView>(viewAt(index), mode);
}

void RvDbSampleLine::viewRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvscnames::removeFirst(mViews, id);
}

void RvDbSampleLine::viewRemoveAll() {
  assertWriteEnabled();
  mViews.removeAll();
}

bool RvDbSampleLine::viewIsNameExist(const CString& name) const {
  assertReadEnabled();
  for (int i = 0; i < mViews.length(); ++i) {
    const std::optional<CString> found = rvscnames::styledName(mViews[i]);
    // Letter case is ignored, as it is for section names.
    if (found && isStringEqual(*found, name, kLinksIgnoreCase)) return true;
  }
  return false;
}

CString RvDbSampleLine::viewNextName(const CString& name) const {
  return rvscnames::nextFreeName(name, [this](const CString& candidate) { return viewIsNameExist(candidate); });
}

void RvDbSampleLine::viewGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const {
  assertReadEnabled();
  ids = mViews;
  if (sorted) rvscnames::sortIdsByName(ids);
}

// With graphicsOnly the offsets and elevations of the views stay as they are, and just their
// labels are touched.
void RvDbSampleLine::updateAllView(bool graphicsOnly) const {
  assertReadEnabled();
  rvscchildren::forEach(mViews, AcDb::kForWrite, false, [&](RvDbStyleEntity& entity) {
    RvDbSectionView* view = RvDbSectionView::cast(&entity);
    if (view == nullptr) return;
    if (!graphicsOnly) {
      // A view with fixed offsets keeps them when the line changes.
      if (view->isOffsetDynamic()) {
        // The view's own line: this one when it is the view's, else opened for read.
        const bool own = view->sampleLineId() == objectId();
        RvDbSampleLine* other = nullptr;
        // If the view's line cannot be opened, the pointer is made null again; the view then keeps
        // its offsets, and there is nothing to close below.
        if (!own && acdbOpenObject(other, view->sampleLineId(), AcDb::kForRead) != Acad::eOk) other = nullptr;
        if (const RvDbSampleLine* line = own ? this : other) {
          view->setLeftOffset(line->leftOffset());
          view->setRightOffset(line->rightOffset());
        }
        // This line was opened by the caller, so only a line opened here is closed.
        if (other != nullptr) other->close();
      }
      if (view->isElevationDynamic()) view->updateElevationDynamic();
    }
    const AcDbObjectIdArray labels = view->labelSet().getLabelsArray();
    // The assertion marks each label as modified although none of its data is changed here.
    rvscchildren::forEach(labels, AcDb::kForWrite, false, [](RvDbStyleEntity& label) { label.assertWriteEnabled(); });
  });
}

// ---- design section, earthwork material sections, geology data ----

AcDbObjectId RvDbSampleLine::redSectionId() const {
  assertReadEnabled();
  return mRedSectionId;
}
void RvDbSampleLine::setRedSectionId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mRedSectionId = id;
}

// Asks the editor to redraw the design section through its entity name, without opening the object
// here.
void RvDbSampleLine::updateRedSection() const {
  assertReadEnabled();
  ads_name name;
  if (mRedSectionId.isNull() || acdbGetAdsName(name, mRedSectionId) != Acad::eOk) return;
  acdbEntUpd(name);
}

int RvDbSampleLine::volumeSectionCount() const {
  assertReadEnabled();
  return mVolumeSections.length();
}
AcDbObjectId RvDbSampleLine::volumeSectionAt(int index) const {
  assertReadEnabled();
  return idAt(mVolumeSections, index);
}

void RvDbSampleLine::volumeSectionAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  // A material section is linked once, however often it is appended.
  if (!mVolumeSections.contains(id)) mVolumeSections.append(id);
}

void RvDbSampleLine::volumeSectionRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvscnames::removeFirst(mVolumeSections, id);
}

// Removes the link alone; an index out of range is ignored.
void RvDbSampleLine::volumeSectionRemoveAt(int index) {
  assertWriteEnabled();
  if (index >= 0 && index < mVolumeSections.length()) mVolumeSections.removeAt(index);
}

void RvDbSampleLine::volumeSectionRemoveAll() {
  assertWriteEnabled();
  mVolumeSections.removeAll();
}

AcDbObjectId RvDbSampleLine::geologyExtendedDataId() const {
  assertReadEnabled();
  return mGeologyExtendedDataId;
}
void RvDbSampleLine::setGeologyExtendedDataId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mGeologyExtendedDataId = id;
}

// ---- erasure and project ----

Acad::ErrorStatus RvDbSampleLine::subErase(Adesk::Boolean erasing) {
  // Undo restores the linked objects from its own records, so nothing is spread from here
  // meanwhile.
  if (isUndoing()) return Acad::eOk;
  // Refused before anything changes: the base step would already have taken the line out of its
  // style's list of users.
  if (isChildObjectsOnLockedLayer()) return Acad::eOnLockedLayer;
  // If the base step refuses, the root and the linked objects are still untouched.
  if (const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing); es != Acad::eOk) return es;
  // True when the root itself is erasing this line. The root is then not opened for write and its
  // lists are not changed from here, and the material sections are left out below.
  const bool byRoot = idParenForErase() == mSectionsId;
  if (!byRoot) updateRootOnErase(erasing);
  eraseDependants(erasing, byRoot);
  return Acad::eOk;
}

// Erasing takes the line out of the root's list and its groups; restoring puts it back into the
// list and has the groups updated. If the root cannot be opened, nothing is done.
void RvDbSampleLine::updateRootOnErase(bool erasing) {
  RvDbSections* root = sections(AcDb::kForWrite);
  if (root == nullptr) return;
  if (erasing) {
    root->lineRemove(objectId());
    root->groupRemoveSampleLine(objectId());
  } else {
    root->lineAppend(objectId());
    root->updateAllGroups(nullptr);
  }
  root->close();
}

// Works in both directions, as the flag is passed on to each list. This line is given as the
// parent, by which the linked objects can tell who started the erasure.
void RvDbSampleLine::eraseDependants(bool erasing, bool byRoot) {
  {
    // The inner braces limit the switch to the cross sections; the design section and the views
    // have switches of their own.
    const RvScSwitchOff off(rvscIsSectionRactorActive, rvscSetSectionRactorActive);
    rvscchildren::eraseAllWithParent(mSections, this, erasing);
  }
  {
    const RvScSwitchOff off(rvscIsRedSectionRactorActive, rvscSetRedSectionRactorActive);
    // The single id is wrapped in an array so that it goes through the same helper as the lists.
    rvscchildren::eraseAllWithParent(AcDbObjectIdArray{mRedSectionId}, this, erasing);
  }
  // When the root erases the line, the material sections are not touched from here.
  if (!byRoot) rvscchildren::eraseAllWithParent(mVolumeSections, this, erasing);
  const RvScSwitchOff off(rvscIsViewRactorActive, rvscSetViewRactorActive);
  rvscchildren::eraseAllWithParent(mViews, this, erasing);
}

// The base call is told not to propagate, because the spreading to linked objects is done below,
// list by list.
void RvDbSampleLine::setErasedFromProject(bool erased, bool propagate) {
  RvDbStyleEntity::setErasedFromProject(erased, false);
  if (!propagate) return;
  {
    const RvScSwitchOff off(rvscIsSectionRactorActive, rvscSetSectionRactorActive);
    rvscchildren::setAllErasedFromProject(mSections, erased, false);
  }
  {
    const RvScSwitchOff off(rvscIsRedSectionRactorActive, rvscSetRedSectionRactorActive);
    rvscchildren::setAllErasedFromProject(AcDbObjectIdArray{mRedSectionId}, erased, false);
  }
  // Unlike erasure, this reaches the material sections whoever made the call.
  rvscchildren::setAllErasedFromProject(mVolumeSections, erased, false);
  const RvScSwitchOff off(rvscIsViewRactorActive, rvscSetViewRactorActive);
  rvscchildren::setAllErasedFromProject(mViews, erased, false);
}

// True means that the array holds at least one id on return. A kind not handled here empties it
// and gives false.
bool RvDbSampleLine::getChildObjects(int kind, AcDbObjectIdArray& ids) {
  assertReadEnabled();
  switch (kind) {
    case RvAg::kObjectCrossSection: ids = mSections; break;
    case RvAg::kObjectSectionView: ids = mViews; break;
    case RvAg::kObjectSectionViewLabel:
      rvscchildren::forEach(mViews, AcDb::kForRead, false, [&](RvDbStyleEntity& entity) {
        // Labels hang on the views and not on the line, so each view has to be opened to collect
        // them.
        if (const RvDbSectionView* view = RvDbSectionView::cast(&entity)) ids.append(view->labelSet().getLabelsArray());
      });
      break;
    default: ids.removeAll(); break;
  }
  return !ids.isEmpty();
}

// One object on a locked layer is enough for subErase to refuse the whole erasure. The design
// section's id is wrapped in an array to share the helper.
bool RvDbSampleLine::isChildObjectsOnLockedLayer() const {
  assertReadEnabled();
  return rvscchildren::anyOnLockedLayer(mSections) ||
         rvscchildren::anyOnLockedLayer(AcDbObjectIdArray{mRedSectionId}) || rvscchildren::anyOnLockedLayer(mViews);
}
