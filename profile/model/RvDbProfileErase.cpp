// Erase and unerase of a profile: the links to its alignment, views, source and dependent profiles.
#include "RvAgObjectManager.h"
#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbSettingsAlignment.h"
#include "RvPfObjectsApp.h"
#include "dbobjptr.h"

namespace {
// Calls the change on the object opened for write; objects that do not open are skipped. Dependants are
// opened erased too, so that an unerase reaches them.
template <class T, class Change>
void rvpfChange(const AcDbObjectId& id, Change change, bool openErased = false) {
  if (id.isNull()) return;
  AcDbObjectPointer<T> object(id, AcDb::kForWrite, openErased);
  if (object.openStatus() == Acad::eOk) change(*object.object());
}
}  // namespace

Acad::ErrorStatus RvDbProfile::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing);
  if (es != Acad::eOk) return es;
  if (!isParentForEraseSet()) {
    const AcDbObjectId self = objectId();
    rvagSetAlignmentRactorActive(false);
    rvpfChange<RvDbAlignment>(mF.alignmentId, [&](RvDbAlignment& alignment) {
      if (erasing) {
        alignment.profileRemove(self);
      } else {
        AcDbObjectIdArray listed;
        alignment.profileGetObjectIdArray(listed);
        if (!listed.contains(self)) alignment.profileAppend(self);
      }
    });
    rvagSetAlignmentRactorActive(true);
    // The views are told in both directions; the view lists the profile again on unerase.
    {
      RvPfReactorSwitchOff viewOff(RvPfReactorSwitchOff::kView);
      for (int i = 0; i < mF.viewIds.length(); ++i) {
        rvpfChange<RvDbProfileView>(mF.viewIds[i], [&](RvDbProfileView& view) {
          if (erasing) {
            view.profileRemove(self);
          } else {
            view.profileAppend(self);
          }
        });
      }
    }
    RvPfReactorSwitchOff profileOff(RvPfReactorSwitchOff::kProfile);
    if (mF.profileType == RvPf::kProfileSuperimposed || mF.profileType == RvPf::kProfileOffset) {
      const bool superimposed = mF.profileType == RvPf::kProfileSuperimposed;
      rvpfChange<RvDbProfile>(mF.profileSourceId, [&](RvDbProfile& source) {
        AcDbObjectIdArray& list = superimposed ? source.mF.superimposedIds : source.mF.offsetProfileIds;
        source.assertWriteEnabled();
        int index = -1;
        if (erasing && list.find(self, index)) list.removeAt(index);
        if (!erasing && !list.contains(self)) list.append(self);
      });
    }
    const auto cascade = [&](const AcDbObjectIdArray& ids) {
      for (int i = 0; i < ids.length(); ++i) {
        rvpfChange<RvDbProfile>(
            ids[i],
            [&](RvDbProfile& dependent) {
              dependent.setParentForErase(this);
              dependent.erase(erasing);
              dependent.resetParentForErase();
            },
            true);
      }
    };
    const AcDbObjectIdArray superimposed = mF.superimposedIds;
    const AcDbObjectIdArray offsets = mF.offsetProfileIds;
    cascade(superimposed);
    cascade(offsets);
  }
  clearSecondProfileLinks();
  return Acad::eOk;
}

// Every other profile of the drawing that takes this one as its second profile drops the link.
void RvDbProfile::clearSecondProfileLinks() const {
  RvAgObjectManager* manager = rvagObjectManager();
  if (manager == nullptr) return;
  AcDbObjectIdArray profiles;
  manager->getObjectArray(RvAg::kObjectProfile, profiles, database());
  const AcDbObjectId self = objectId();
  for (int i = 0; i < profiles.length(); ++i) {
    if (profiles[i] == self) continue;
    AcDbObjectPointer<RvDbProfile> other(profiles[i], AcDb::kForRead);
    if (other.openStatus() != Acad::eOk || other->mF.profileOtherId != self) continue;
    if (other->upgradeOpen() != Acad::eOk) continue;
    other->mF.profileOtherId = AcDbObjectId::kNull;
  }
}
