// Links of the alignment to the objects built on it: profiles, views, tooltip profiles, sections,
// children by kind, the corridor description tree, projection source sets and unique names.
#include "RvDbAlignment.h"
#include "RvDbStyleEntity.h"
#include "RvDbTreeNode.h"
#include "rvutMessages.h"

namespace {
// Object kinds asked for by the object manager.
constexpr int kChildProfile = 1;
constexpr int kChildProfileView = 2;
constexpr int kChildSampleLine = 3;
constexpr int kChildSampleGroup = 7;
// The warning icon of a message box.
constexpr UINT kWarningIcon = 48;
// Unique names try " (1)" up to " (999999)".
constexpr int kNameCandidates = 1000000;

// The name of a styled object; false when the id does not open as one.
bool styledName(const AcDbObjectId& id, CString& name) {
  // A failed open leaves `name` untouched, so read it only after a true result. The entity is
  // closed before returning, leaving the caller free to open the same id for write.
  RvDbStyleEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
  name = entity->name();
  entity->close();
  return true;
}

// Takes out one occurrence, so an id stored twice stays once: removing A from [A, B, A] leaves [B,
// A]. An absent id changes nothing.
bool removeFirst(AcDbObjectIdArray& ids, const AcDbObjectId& id) {
  const int index = ids.find(id);
  if (index < 0) return false;
  ids.removeAt(index);
  return true;
}

// Opens every object for write so that its graphics can be marked as changed. Ids that do not open
// are skipped, and objects that are not entities are closed again unmarked.
void markGraphicsModified(const AcDbObjectIdArray& ids) {
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, ids.at(i), AcDb::kForWrite) != Acad::eOk) continue;
    if (auto* entity = AcDbEntity::cast(object)) entity->recordGraphicsModified(true);
    object->close();
  }
}

// The given name when free, else the first free "name (n)"; `taken` answers whether a name is used.
template <class Taken>
CString nextFreeName(const CString& name, Taken&& taken) {
  // A free name comes back exactly as given, without a suffix.
  if (!taken(name)) return name;
  CString candidate;
  for (int n = 1; n < kNameCandidates; ++n) {
    // The number is added to the full given name and no earlier suffix is stripped: if "Axis" and
    // "Axis (1)" are taken, "Axis" gives "Axis (2)", while asking for "Axis (1)" gives "Axis (1)
    // (1)".
    candidate.Format(u"%s (%d)", rvFormatArg(name), n);
    if (!taken(candidate)) return candidate;
  }
  return candidate;
}

// Turns a stored id whose object no longer opens as a styled object into a null id. The stored
// member itself is not changed.
AcDbObjectId openableOrNull(const AcDbObjectId& id) {
  if (id.isNull()) return id;
  CString name;
  return styledName(id, name) ? id : AcDbObjectId();
}
}  // namespace

// ---- profiles and views ----

int RvDbAlignment::profileCount() const {
  assertReadEnabled();
  return mProfiles.length();
}
// The index is passed straight to the array, so keep it between 0 and profileCount() - 1.
AcDbObjectId RvDbAlignment::profileAt(int index) const {
  assertReadEnabled();
  return mProfiles.at(index);
}

// Compares names without regard to case and returns the first match in list order. Profiles that
// fail to open are passed over, and a null id means that no match was found.
AcDbObjectId RvDbAlignment::profileAtName(const CString& name) const {
  assertReadEnabled();
  for (int i = 0; i < mProfiles.length(); ++i) {
    CString profileName;
    if (styledName(mProfiles.at(i), profileName) && profileName.CompareNoCase(name) == 0) return mProfiles.at(i);
  }
  return AcDbObjectId();
}

// Adds the id without looking for duplicates; a profile appended twice needs two removals.
void RvDbAlignment::profileAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  mProfiles.append(id);
}
void RvDbAlignment::profileRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  removeFirst(mProfiles, id);
}
// Empties the list of ids only; the profile objects stay in the database and are not erased.
void RvDbAlignment::profileRemoveAll() {
  assertWriteEnabled();
  mProfiles.setLogicalLength(0);
}
// The alignment may be open just for read here, because the objects written to are the profiles
// and not the alignment.
void RvDbAlignment::profileUpdateAll() const {
  assertReadEnabled();
  markGraphicsModified(mProfiles);
}
// Replaces whatever the caller's array held with a copy of the list, so later changes to that
// array do not reach the alignment.
void RvDbAlignment::profileGetObjectIdArray(AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  ids = mProfiles;
}

int RvDbAlignment::viewCount() const {
  assertReadEnabled();
  return mViews.length();
}
AcDbObjectId RvDbAlignment::viewAt(int index) const {
  assertReadEnabled();
  return mViews.at(index);
}
void RvDbAlignment::viewAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  mViews.append(id);
}
void RvDbAlignment::viewRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  removeFirst(mViews, id);
}
// As with the profiles, this forgets the ids and leaves the view objects in place.
void RvDbAlignment::viewRemoveAll() {
  assertWriteEnabled();
  mViews.setLogicalLength(0);
}
void RvDbAlignment::viewUpdateAll() const {
  assertReadEnabled();
  markGraphicsModified(mViews);
}
void RvDbAlignment::viewGetObjectIdArray(AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  ids = mViews;
}

// Opens each object in turn to read its name, so the cost grows with the list. An object that
// cannot be opened does not reserve its name.
bool RvDbAlignment::nameTaken(const AcDbObjectIdArray& ids, const CString& name) const {
  for (int i = 0; i < ids.length(); ++i) {
    CString other;
    if (styledName(ids.at(i), other) && other.CompareNoCase(name) == 0) return true;
  }
  return false;
}

bool RvDbAlignment::viewIsNameExist(const CString& name) const {
  assertReadEnabled();
  return nameTaken(mViews, name);
}

// Uses the same case-insensitive test as viewIsNameExist, so "PLAN" is not free while a view is
// called "Plan". The name is only proposed, not reserved, until a view that bears it is appended.
CString RvDbAlignment::viewNextName(const CString& name) const {
  assertReadEnabled();
  return nextFreeName(name, [this](const CString& candidate) { return nameTaken(mViews, candidate); });
}

// ---- tooltip, checks and other modules' objects ----

bool RvDbAlignment::showTooltip() const {
  assertReadEnabled();
  return mShowTooltip;
}
void RvDbAlignment::setShowTooltip(bool on) {
  assertWriteEnabled();
  mShowTooltip = on;
}
bool RvDbAlignment::showTooltipProfile1() const {
  assertReadEnabled();
  return mShowTooltipProfile1;
}
void RvDbAlignment::setShowTooltipProfile1(bool on) {
  assertWriteEnabled();
  mShowTooltipProfile1 = on;
}
// Checks on each call that the profile still opens, so a caller gets a null id instead of a stale
// one after the profile is erased.
AcDbObjectId RvDbAlignment::tooltipProfile1() const {
  assertReadEnabled();
  return openableOrNull(mTooltipProfile1);
}
// Stores the id unchecked; the check is made on reading, in tooltipProfile1().
void RvDbAlignment::setTooltipProfile1(const AcDbObjectId& id) {
  assertWriteEnabled();
  mTooltipProfile1 = id;
}
bool RvDbAlignment::showTooltipProfile2() const {
  assertReadEnabled();
  return mShowTooltipProfile2;
}
void RvDbAlignment::setShowTooltipProfile2(bool on) {
  assertWriteEnabled();
  mShowTooltipProfile2 = on;
}
AcDbObjectId RvDbAlignment::tooltipProfile2() const {
  assertReadEnabled();
  return openableOrNull(mTooltipProfile2);
}
void RvDbAlignment::setTooltipProfile2(const AcDbObjectId& id) {
  assertWriteEnabled();
  mTooltipProfile2 = id;
}
bool RvDbAlignment::showTooltipProfileDifference() const {
  assertReadEnabled();
  return mShowTooltipProfileDifference;
}
void RvDbAlignment::setShowTooltipProfileDifference(bool on) {
  assertWriteEnabled();
  mShowTooltipProfileDifference = on;
}
bool RvDbAlignment::checkError() const {
  assertReadEnabled();
  return mCheckError;
}
void RvDbAlignment::setCheckError(bool on) {
  assertWriteEnabled();
  mCheckError = on;
}
AcDbObjectId RvDbAlignment::errorStyleId() const {
  assertReadEnabled();
  return mErrorStyleId;
}
void RvDbAlignment::setErrorStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mErrorStyleId = id;
}
AcDbObjectId RvDbAlignment::errorProfileId() const {
  assertReadEnabled();
  return mErrorProfileId;
}
void RvDbAlignment::setErrorProfileId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mErrorProfileId = id;
}
AcDbObjectId RvDbAlignment::surveyObejctId() const {
  assertReadEnabled();
  return mSurveyObjectId;
}
void RvDbAlignment::setSurveyObjectId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSurveyObjectId = id;
}
// The survey state is not stored separately: it follows from the survey id, so setting a null id
// turns the alignment back into an ordinary one. The object behind the id is not opened.
bool RvDbAlignment::isSurveyAlignment() const {
  assertReadEnabled();
  return !mSurveyObjectId.isNull();
}
AcDbObjectId RvDbAlignment::geologyExtendedDataId() const {
  assertReadEnabled();
  return mGeologyExtendedDataId;
}
void RvDbAlignment::setGeologyExtendedDataId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mGeologyExtendedDataId = id;
}
AcDbObjectId RvDbAlignment::currentProfile() const {
  assertReadEnabled();
  return mCurrentProfile;
}
void RvDbAlignment::setCurrentProfile(const AcDbObjectId& id) {
  assertWriteEnabled();
  mCurrentProfile = id;
}
AcDbObjectId RvDbAlignment::materialDataId() const {
  assertReadEnabled();
  return mMaterialDataId;
}
void RvDbAlignment::setMaterialDataId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mMaterialDataId = id;
}
AcDbObjectId RvDbAlignment::sectionsId() const {
  assertReadEnabled();
  return mSectionsId;
}
void RvDbAlignment::setSectionsId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSectionsId = id;
}
AcDbObjectId RvDbAlignment::corridorDataId() const {
  assertReadEnabled();
  return mCorridorDataId;
}
void RvDbAlignment::setCorridorDataId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mCorridorDataId = id;
}
AcDbObjectId RvDbAlignment::idCorridorSurfaceDescTree() const {
  assertReadEnabled();
  return mIdCorridorSurfaceDescTree;
}

// Creates the root at most once: a second call returns early while the id is set, so an existing
// tree is not replaced.
void RvDbAlignment::createCorridorSurfaceDescTreeRoot(AcDbDatabase* database) {
  assertWriteEnabled();
  if (!mIdCorridorSurfaceDescTree.isNull() || database == nullptr) return;
  auto* node = new RvDbTreeNode(u"RvDbTreeNode", 0);
  node->setOwnerId(objectId());
  AcDbObjectId id;
  if (database->addAcDbObject(id, node) != Acad::eOk) {
    // The database did not take the node, so it still belongs to this method and must be deleted
    // here.
    delete node;
    return;
  }
  // After a successful add the database owns the node and it is still open, so it has to be
  // closed, not deleted.
  node->close();
  mIdCorridorSurfaceDescTree = id;
}

// Forgets the root without erasing any node. To erase the tree as well, call
// removeCorridorDescTreeNode with the root id first, since the id is lost here. Afterwards a new
// root can be created.
void RvDbAlignment::corridorSurfaceDescRemoveId() {
  assertWriteEnabled();
  mIdCorridorSurfaceDescTree.setNull();
}

// Erases a whole branch, children before their parent: for a root with A and B, where A holds C,
// the order is C, A, B, root.
void RvDbAlignment::removeCorridorDescTreeNode(const AcDbObjectId& id) {
  RvDbTreeNode* node = nullptr;
  if (acdbOpenObject(node, id, AcDb::kForRead) == Acad::eOk) {
    // The child ids are copied so that the node can be closed before the recursion. A node still
    // open for read here could not be opened for write below.
    AcDbObjectIdArray children;
    for (int i = 0; i < node->count(); ++i) children.append(node->at(i));
    node->close();
    for (int i = 0; i < children.length(); ++i) removeCorridorDescTreeNode(children.at(i));
  }
  // Opened as a plain object, so an id that is not a tree node is erased too, just without a
  // descent into children.
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk) return;
  object->erase();
  object->close();
}

// ---- sections and children ----

RvDbStyleEntity* RvDbAlignment::sections(AcDb::OpenMode mode) const {
  // Returns the holder open in the requested mode, and the caller must close it. A null result
  // means that it did not open, for instance because no sections id is set.
  assertReadEnabled();
  RvDbStyleEntity* entity = nullptr;
  if (acdbOpenObject(entity, mSectionsId, mode) != Acad::eOk) return nullptr;
  return entity;
}

namespace {
// Clears the array before trying the holder, so a missing holder leaves an empty result and not
// the caller's old ids.
void sectionChildren(const RvDbAlignment& alignment, int kind, AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  RvDbStyleEntity* holder = alignment.sections(AcDb::kForRead);
  if (holder == nullptr) return;
  holder->getChildObjects(kind, ids);
  holder->close();
}
}  // namespace

void RvDbAlignment::lineGetObjectIdArray(AcDbObjectIdArray& ids) const {
  sectionChildren(*this, kChildSampleLine, ids);
}
void RvDbAlignment::groupGetObjectIdArray(AcDbObjectIdArray& ids) const {
  sectionChildren(*this, kChildSampleGroup, ids);
}

int RvDbAlignment::lineCount() const {
  rvutMessage(u"Функция устарела и требует переработки!", kWarningIcon, nullptr, nullptr);
  return 0;
}

AcDbObjectId RvDbAlignment::lineAt(int) const {
  rvutMessage(u"Функция устарела и требует переработки!", kWarningIcon, nullptr, nullptr);
  return AcDbObjectId();
}

// Each branch replaces the contents of `ids`. The result tells whether anything was found, so a
// known kind without objects and an unknown kind both give false with an empty array.
bool RvDbAlignment::getChildObjects(int kind, AcDbObjectIdArray& ids) {
  switch (kind) {
    case kChildProfile: profileGetObjectIdArray(ids); break;
    case kChildProfileView: viewGetObjectIdArray(ids); break;
    case kChildSampleLine: lineGetObjectIdArray(ids); break;
    case kChildSampleGroup: groupGetObjectIdArray(ids); break;
    default: ids.setLogicalLength(0); break;
  }
  return !ids.isEmpty();
}

void RvDbAlignment::setErasedFromProject(bool erased, bool withChildren) {
  // The base call gets false for children because this method walks the children itself below.
  RvDbStyleCurve::setErasedFromProject(erased, false);
  if (!withChildren) return;
  for (int i = 0; i < mProfiles.length(); ++i) {
    RvDbStyleEntity* profile = nullptr;
    // A profile that cannot be opened for write keeps its old state and does not stop the others.
    if (acdbOpenObject(profile, mProfiles.at(i), AcDb::kForWrite) != Acad::eOk) continue;
    profile->setErasedFromProject(erased, false);
    profile->close();
  }
  if (RvDbStyleEntity* holder = sections(AcDb::kForWrite)) {
    // Unlike the profiles, the sections holder is told to pass the state on to its own children.
    holder->setErasedFromProject(erased, true);
    holder->close();
  }
}

// ---- projection source sets ----

int RvDbAlignment::projectionSourceSetCount() const {
  assertReadEnabled();
  return mProjectionSets.length();
}

// The alignment keeps ownership of the returned set; the pointer becomes invalid once the set is
// removed.
RvRsProjectionSourceSet* RvDbAlignment::projectionSourceSetAt(int index) const {
  assertReadEnabled();
  return mProjectionSets.at(index);
}

bool RvDbAlignment::projectionSourceSetIsNameExist(const CString& name) const {
  assertReadEnabled();
  for (int i = 0; i < mProjectionSets.length(); ++i) {
    if (mProjectionSets.at(i)->name().CompareNoCase(name) == 0) return true;
  }
  return false;
}

CString RvDbAlignment::projectionSourceSetNextName(const CString& name) const {
  // No read check is needed here, as the name test makes it on every call.
  return nextFreeName(name, [this](const CString& candidate) { return projectionSourceSetIsNameExist(candidate); });
}

// The set may get another name than requested: with "Set" present, asking for "Set" creates "Set
// (1)". Read the name from the returned set, which stays owned by the alignment.
RvRsProjectionSourceSet* RvDbAlignment::projectionSourceSetAppend(const CString& name, const CString& description) {
  assertWriteEnabled();
  auto* set = new RvRsProjectionSourceSet(this);
  // The free name is found before the set joins the array, so the new set cannot clash with
  // itself.
  set->setName(projectionSourceSetNextName(name));
  set->setDescription(description);
  mProjectionSets.append(set);
  return set;
}

void RvDbAlignment::projectionSourceSetRemove(const CString& name) {
  assertWriteEnabled();
  for (int i = 0; i < mProjectionSets.length(); ++i) {
    if (mProjectionSets.at(i)->name().CompareNoCase(name) != 0) continue;
    // The array holds raw pointers and does not delete them, so the set is deleted first and its
    // slot removed afterwards.
    delete mProjectionSets.at(i);
    mProjectionSets.removeAt(i);
    // Stops at the first match, which also avoids going on with an index that has shifted. An
    // unknown name changes nothing.
    return;
  }
}

// The index must be valid, as the element is read and deleted without a range check here.
void RvDbAlignment::projectionSourceSetRemoveAt(int index) {
  assertWriteEnabled();
  delete mProjectionSets.at(index);
  mProjectionSets.removeAt(index);
}

void RvDbAlignment::projectionSourceSetRemoveAll() {
  // Deletes every set before the length is cut to zero; cutting it first would lose the only
  // pointers to them.
  for (int i = 0; i < mProjectionSets.length(); ++i) delete mProjectionSets.at(i);
  mProjectionSets.setLogicalLength(0);
}
