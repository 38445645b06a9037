// The geology database reactor: sites re-analysed when their boreholes and elements change, the geology
// data and section lines of a modified borehole marked and rebuilt, sections redrawn through the views
// of their sample objects, the geology data of an erased alignment or sample line erased, an erased
// profile forgotten by the data objects that used it.
#include "RvGoDatabaseReactor.h"

#include <algorithm>

#include "RvAgObjectManager.h"
#include "RvDbAlignment.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyElement.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySectionView.h"
#include "RvDbGeologySite.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvGoExports.h"
#include "RvGoObjectManager.h"
#include "RvGoSwitches.h"
#include "RvUtAutoReset.h"
#include "dbobjptr.h"

namespace goreactor {

// The alignment module's kind of profile views.
constexpr int kAlignmentProfileViewKind = 2;

template <class T>
const T* exactly(const AcDbObject* object) {
  return object != nullptr && object->isA() == T::desc() ? static_cast<const T*>(object) : nullptr;
}

void analyseSite(const AcDbObjectId& siteId) {
  AcDbObjectPointer<RvDbGeologySite> site(siteId, AcDb::kForWrite);
  if (site.openStatus() == Acad::eOk) site->analysis();
}

void markGraphicsModified(const AcDbObjectId& id) {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
  if (entity.openStatus() == Acad::eOk) entity->recordGraphicsModified(true);
}

// The geology data of an alignment or a sample line of the section module; null for other objects.
AcDbObjectId geologyDataOf(const AcDbObject* owner) {
  if (auto* alignment = RvDbAlignment::cast(owner)) return alignment->geologyExtendedDataId();
  if (auto* sampleLine = RvDbSampleLine::cast(owner)) return sampleLine->geologyExtendedDataId();
  return AcDbObjectId::kNull;
}

// The section of the owner's geology data redrawn, with the section switch off meanwhile; the switch is on
// afterwards, whatever it was before.
void redrawSectionThrough(const AcDbObjectId& ownerId) {
  const RvUtAutoReset<bool> off(rvgoSectionReactorSwitch(), false, true);
  AcDbObjectPointer<AcDbObject> owner(ownerId, AcDb::kForRead);
  if (owner.openStatus() != Acad::eOk) return;
  AcDbObjectPointer<RvDbGeologyExtendedData> data(geologyDataOf(owner.object()), AcDb::kForRead);
  if (data.openStatus() != Acad::eOk) return;
  markGraphicsModified(data->sectionId());
}

// A geology section view changed: its section and its labels redrawn, with the section switch off meanwhile
// and on afterwards.
void geologyViewModified(const RvDbGeologySectionView& view) {
  const RvUtAutoReset<bool> off(rvgoSectionReactorSwitch(), false, true);
  markGraphicsModified(view.sectionId());
  for (const AcDbObjectId& labelId : view.labelSet().getLabelsArray()) markGraphicsModified(labelId);
}

void boreholeModified(const RvDbGeologyBorehole& borehole) {
  analyseSite(borehole.geologySiteId());
  if (RvGoUpdateFormFunc form = rvgoGeologyUpdateBoreholeFormFunc()) form(borehole.objectId());
  for (const AcDbObjectId& dataId : borehole.extendedDataArray()) {
    AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForWrite);
    if (data.openStatus() != Acad::eOk) continue;
    data->setIsNeedRecalculateSection(true);
    if (data->sampleObjectType() != RvDbGeologyExtendedData::kSampleGeologyLine) continue;
    const AcDbObjectId lineId = data->sampleObjectId();
    data.close();
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForWrite);
    if (line.openStatus() == Acad::eOk) line->updateLine();
  }
}

// A borehole column dragged in the section: its new layer thicknesses go to the borehole (the section
// open for write for the time of it) and the section leaves the dragging.
void writeDragBack(RvDbGeologySection& section) {
  const bool upgraded = !section.isWriteEnabled() && section.upgradeOpen() == Acad::eOk;
  if (!section.isWriteEnabled()) return;
  const RvUtAutoReset<bool> off(rvgoSectionReactorSwitch(), false, true);
  section.transformExtendedData();
  section.setBoreholeElementDraging(false);
  if (upgraded) section.downgradeOpen();
}

void sectionModified(const AcDbDatabase* database) {
  auto* db = const_cast<AcDbDatabase*>(database);
  RvGoObjectManager().updateObjects(RvGo::kObjectSectionView, db);
  if (RvAgObjectManager* alignments = rvagObjectManager()) alignments->updateObjects(kAlignmentProfileViewKind, db);
}

// The data object of the owner erased with the owner as its parent for erase, when it is of the kind.
void eraseDataOf(const AcDbObject* owner, int kind) {
  AcDbObjectPointer<RvDbGeologyExtendedData> data(geologyDataOf(owner), AcDb::kForWrite);
  if (data.openStatus() != Acad::eOk || data->sampleObjectType() != kind) return;
  data->setParentForErase(const_cast<AcDbObject*>(owner));
  data->erase();
  data->resetParentForErase();
}

void profileErased(const AcDbDatabase* database, const AcDbObjectId& profileId) {
  AcDbObjectIdArray sites;
  RvGoObjectManager().getObjectArray(RvGo::kObjectSite, sites, const_cast<AcDbDatabase*>(database));
  for (const AcDbObjectId& siteId : sites) {
    AcDbObjectPointer<RvDbGeologySite> site(siteId, AcDb::kForRead);
    if (site.openStatus() != Acad::eOk) continue;
    for (const AcDbObjectId& dataId : site->extendedDataObjectIdArray()) {
      AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForRead);
      if (data.openStatus() != Acad::eOk || data->sampleObjectType() != RvDbGeologyExtendedData::kSampleAlignment ||
          data->alignmentProfileId().isNull() || data->alignmentProfileId() != profileId)
        continue;
      if (data->upgradeOpen() != Acad::eOk) continue;
      data->setAlignmentProfileId(AcDbObjectId::kNull);
      const AcDbObjectId ownerId = data->sampleObjectId();
      AcDbObjectPointer<RvDbGeologySection> section(data->sectionId(), AcDb::kForWrite);
      data.close();
      if (section.openStatus() != Acad::eOk) continue;
      // Without the profile the section stands on the ground of its line alone: rebuild it.
      if (section->analysis(true)) section->createPolygon();
      section.close();
      if (RvGoUpdateFormFunc list = rvgoGeologyUpdateProfileListSampleLineForm()) list(ownerId);
    }
  }
}

}  // namespace goreactor

using namespace goreactor;

RvGoDatabaseReactor::~RvGoDatabaseReactor() {
  while (!mDatabases.empty()) detach(mDatabases.back());
}

void RvGoDatabaseReactor::attach(AcDbDatabase* database) {
  if (database == nullptr || isAttached(database)) return;
  database->addReactor(this);
  mDatabases.push_back(database);
}

void RvGoDatabaseReactor::detach(AcDbDatabase* database) {
  auto it = std::find(mDatabases.begin(), mDatabases.end(), database);
  if (it == mDatabases.end()) return;
  mDatabases.erase(it);
  database->removeReactor(this);
}

bool RvGoDatabaseReactor::isAttached(const AcDbDatabase* database) const {
  return std::find(mDatabases.begin(), mDatabases.end(), database) != mDatabases.end();
}

void RvGoDatabaseReactor::goodbye(const AcDbDatabase* database) {
  mDatabases.erase(std::remove(mDatabases.begin(), mDatabases.end(), database), mDatabases.end());
}

void RvGoDatabaseReactor::objectAppended(const AcDbDatabase*, const AcDbObject* object) {
  if (rvgoIsRactorActive() == 0) return;
  if (auto* borehole = exactly<RvDbGeologyBorehole>(object)) analyseSite(borehole->geologySiteId());
  if (auto* element = exactly<RvDbGeologyElement>(object)) analyseSite(element->geologySiteId());
}

void RvGoDatabaseReactor::objectModified(const AcDbDatabase* database, const AcDbObject* object) {
  if (rvgoIsRactorActive() == 0) return;
  if (auto* borehole = exactly<RvDbGeologyBorehole>(object)) {
    boreholeModified(*borehole);
  } else if (auto* section = exactly<RvDbGeologySection>(object)) {
    if (rvgoIsSectionRactorActive() == 0) return;
    if (section->isBoreholeElementDraging()) writeDragBack(const_cast<RvDbGeologySection&>(*section));
    sectionModified(database);
  } else if (auto* profileView = exactly<RvDbProfileView>(object)) {
    redrawSectionThrough(profileView->alignmentId());
  } else if (auto* sectionView = exactly<RvDbSectionView>(object)) {
    redrawSectionThrough(sectionView->sampleLineId());
  } else if (auto* geologyView = exactly<RvDbGeologySectionView>(object)) {
    geologyViewModified(*geologyView);
  } else if (auto* element = exactly<RvDbGeologyElement>(object)) {
    analyseSite(element->geologySiteId());
  }
}

void RvGoDatabaseReactor::objectErased(const AcDbDatabase* database, const AcDbObject* object, Adesk::Boolean erased) {
  if (rvgoIsRactorActive() == 0) return;
  // Brought back, only the views redraw their sections.
  if (auto* profileView = exactly<RvDbProfileView>(object)) {
    redrawSectionThrough(profileView->alignmentId());
  } else if (auto* sectionView = exactly<RvDbSectionView>(object)) {
    redrawSectionThrough(sectionView->sampleLineId());
  } else if (auto* geologyView = exactly<RvDbGeologySectionView>(object)) {
    const RvUtAutoReset<bool> off(rvgoSectionReactorSwitch(), false, true);
    markGraphicsModified(geologyView->sectionId());
  }
  if (!erased) return;
  if (exactly<RvDbProfile>(object) != nullptr) {
    profileErased(database, object->objectId());
  } else if (exactly<RvDbAlignment>(object) != nullptr) {
    eraseDataOf(object, RvDbGeologyExtendedData::kSampleAlignment);
  } else if (exactly<RvDbSampleLine>(object) != nullptr) {
    eraseDataOf(object, RvDbGeologyExtendedData::kSampleSectionLine);
  } else if (auto* borehole = exactly<RvDbGeologyBorehole>(object)) {
    analyseSite(borehole->geologySiteId());
  } else if (auto* element = exactly<RvDbGeologyElement>(object)) {
    analyseSite(element->geologySiteId());
  }
}
