// The profile module's database reactor: links appended profiles and views to their alignment, enters
// segment entities into their view, and keeps views and dependent profiles current on modification.
#include "RvPfDatabaseReactor.h"

#include <algorithm>

#include "RvAgObjectManager.h"
#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileEntity.h"
#include "RvDbProfileView.h"
#include "RvPfObjectsApp.h"
#include "dbobjptr.h"

namespace rvpfreactor {

// The name an appended view without a name receives before the alignment makes it unique.
constexpr const ACHAR* kDefaultViewName = u"Окно профиля";

template <class T>
T* exactly(const AcDbObject* object) {
  if (object == nullptr || object->isA() != T::desc()) return nullptr;
  return const_cast<T*>(static_cast<const T*>(object));
}

// The notifying object is open for write while the host closes it; an object only read is upgraded.
bool writable(AcDbObject& object) { return object.isWriteEnabled() || object.upgradeOpen() == Acad::eOk; }

// The alignment of the number in the drawing, opened for write (the caller closes it); null when none.
RvDbAlignment* alignmentOfNumber(const AcDbDatabase* database, int number) {
  RvAgObjectManager* manager = rvagObjectManager();
  if (number == -1 || manager == nullptr) return nullptr;
  return manager->alignment(number, AcDb::kForWrite, const_cast<AcDbDatabase*>(database));
}

// Runs the link with the alignment module's reactor off and closes the alignment.
template <class Link>
void linkToAlignment(RvDbAlignment* alignment, Link link) {
  if (alignment == nullptr) return;
  rvagSetAlignmentRactorActive(false);
  link(*alignment);
  alignment->close();
  rvagSetAlignmentRactorActive(true);
}

void linkProfile(const AcDbDatabase* database, RvDbProfile& profile) {
  linkToAlignment(alignmentOfNumber(database, profile.number()), [&](RvDbAlignment& alignment) {
    if (!writable(profile)) return;
    profile.setAlignmentId(alignment.objectId());
    alignment.profileAppend(profile.objectId());
  });
}

void linkView(const AcDbDatabase* database, RvDbProfileView& view) {
  linkToAlignment(alignmentOfNumber(database, view.number()), [&](RvDbAlignment& alignment) {
    if (!writable(view)) return;
    view.setAlignmentId(alignment.objectId());
    if (view.name().IsEmpty()) view.setName(kDefaultViewName);
    view.setName(alignment.viewNextName(view.name()));
    alignment.viewAppend(view.objectId());
  });
}

// Marks the graphics of the view's segment entities modified, all but the last listed one.
void redrawSegmentsButLast(const RvDbProfileView& view) {
  for (int i = 0; i + 1 < view.entityCount(); ++i) {
    AcDbObjectPointer<AcDbEntity> entity(view.entityIdAt(i), AcDb::kForWrite);
    if (entity.openStatus() == Acad::eOk) entity->recordGraphicsModified(true);
  }
}

void segmentAppended(const RvDbProfileEntity& segment) {
  RvPfReactorSwitchOff viewOff(RvPfReactorSwitchOff::kView);
  AcDbObjectPointer<RvDbProfileView> view(segment.ownerView(), AcDb::kForWrite);
  if (view.openStatus() != Acad::eOk) return;
  view->entityAppend(segment.objectId());
  view->recordGraphicsModified(true);
  redrawSegmentsButLast(*view.object());
}

void segmentModified(const RvDbProfileEntity& segment) {
  RvPfReactorSwitchOff viewOff(RvPfReactorSwitchOff::kView);
  AcDbObjectPointer<RvDbProfileView> view(segment.ownerView(), AcDb::kForWrite);
  if (view.openStatus() != Acad::eOk || !view->autoUpdate()) return;
  view->recordGraphicsModified(true);
  redrawSegmentsButLast(*view.object());
}

template <class Change>
void changeProfiles(const AcDbObjectIdArray& ids, Change change) {
  for (int i = 0; i < ids.length(); ++i) {
    if (ids[i].isNull()) continue;
    AcDbObjectPointer<RvDbProfile> other(ids[i], AcDb::kForWrite);
    if (other.openStatus() == Acad::eOk) change(*other.object());
  }
}

void profileModified(RvDbProfile& profile) {
  if (!rvpfIsProfileRactorActive()) return;
  {
    RvPfReactorSwitchOff viewOff(RvPfReactorSwitchOff::kView);
    for (int i = 0; i < profile.viewCount(); ++i) {
      if (profile.viewIdAt(i).isNull()) continue;
      AcDbObjectPointer<RvDbProfileView> view(profile.viewIdAt(i), AcDb::kForWrite);
      if (view.openStatus() != Acad::eOk || !view->autoUpdate()) continue;
      view->recordGraphicsModified(true);
    }
  }
  if (profile.profileType() == RvPf::kProfileSimple && profile.isRecalculated()) {
    // Copies: a recalculation may touch the lists.
    const AcDbObjectIdArray superimposed = profile.superimposedIds();
    const AcDbObjectIdArray offsets = profile.offsetProfileIds();
    changeProfiles(superimposed, [&](RvDbProfile& other) { other.calculateSuperimposed(&profile); });
    changeProfiles(offsets, [&](RvDbProfile& other) { other.calculateOffset(&profile); });
    if (writable(profile)) profile.setRecalcualted(false);
  }
  RvPfObjectsApp* app = rvpfObjectsApp();
  if (app != nullptr && app->profileModifiedFunc != nullptr) app->profileModifiedFunc(&profile);
}

void viewModified(RvDbProfileView& view) {
  if (!rvpfIsViewRactorActive()) return;
  RvPfReactorSwitchOff profileOff(RvPfReactorSwitchOff::kProfile);
  for (int i = 0; i < view.profileCount(); ++i) {
    if (view.profileIdAt(i).isNull()) continue;
    AcDbObjectPointer<RvDbProfile> profile(view.profileIdAt(i), AcDb::kForWrite);
    if (profile.openStatus() == Acad::eOk) profile->recordGraphicsModified(true);
  }
  for (int i = 0; i < view.entityCount(); ++i) {
    AcDbObjectPointer<AcDbEntity> entity(view.entityIdAt(i), AcDb::kForWrite);
    if (entity.openStatus() == Acad::eOk) entity->recordGraphicsModified(true);
  }
  const AcDbObjectIdArray labels = view.labelSet().getLabelsArray();
  for (int i = 0; i < labels.length(); ++i) {
    AcDbObjectPointer<AcDbEntity> label(labels[i], AcDb::kForWrite);
    if (label.openStatus() == Acad::eOk) label->recordGraphicsModified(true);
  }
}

}  // namespace rvpfreactor

using namespace rvpfreactor;

RvPfDatabaseReactor::~RvPfDatabaseReactor() {
  while (!mDatabases.empty()) detach(mDatabases.back());
}

void RvPfDatabaseReactor::attach(AcDbDatabase* database) {
  if (database == nullptr || isAttached(database)) return;
  database->addReactor(this);
  mDatabases.push_back(database);
}

void RvPfDatabaseReactor::detach(AcDbDatabase* database) {
  auto it = std::find(mDatabases.begin(), mDatabases.end(), database);
  if (it == mDatabases.end()) return;
  mDatabases.erase(it);
  database->removeReactor(this);
}

bool RvPfDatabaseReactor::isAttached(const AcDbDatabase* database) const {
  return std::find(mDatabases.begin(), mDatabases.end(), database) != mDatabases.end();
}

void RvPfDatabaseReactor::goodbye(const AcDbDatabase* database) {
  mDatabases.erase(std::remove(mDatabases.begin(), mDatabases.end(), database), mDatabases.end());
}

void RvPfDatabaseReactor::objectAppended(const AcDbDatabase* database, const AcDbObject* object) {
  // The alignment is looked up in the drawing that notifies, so that a profile is never linked to an
  // alignment of another drawing.
  if (RvDbProfile* profile = exactly<RvDbProfile>(object)) {
    linkProfile(database, *profile);
    return;
  }
  if (RvDbProfileView* view = exactly<RvDbProfileView>(object)) {
    linkView(database, *view);
    return;
  }
  if (const RvDbProfileEntity* segment = RvDbProfileEntity::cast(object)) segmentAppended(*segment);
}

void RvPfDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject* object) {
  if (object == nullptr || object->isErased()) return;
  if (RvDbProfile* profile = exactly<RvDbProfile>(object)) {
    profileModified(*profile);
    return;
  }
  if (RvDbProfileView* view = exactly<RvDbProfileView>(object)) {
    viewModified(*view);
    return;
  }
  if (const RvDbProfileEntity* segment = RvDbProfileEntity::cast(object)) segmentModified(*segment);
}

void RvPfDatabaseReactor::objectErased(const AcDbDatabase* database, const AcDbObject* object, Adesk::Boolean erased) {
  RvDbProfile* profile = exactly<RvDbProfile>(object);
  if (profile == nullptr || !rvpfIsProfileRactorActive()) return;
  RvPfObjectsApp* app = rvpfObjectsApp();
  if (app != nullptr && app->profileErasedFunc != nullptr) app->profileErasedFunc(profile, erased);
  RvAgObjectManager* manager = rvagObjectManager();
  AcDbDatabase* db = const_cast<AcDbDatabase*>(database);
  if (manager != nullptr && manager->currentProfile(db) == profile->objectId()) {
    manager->setCurrentProfile(AcDbObjectId::kNull, db);
  }
}
