// The corridor result entity: its list of regions, copying, filing, registration on erase and unerase,
// extents and the drawing of its regions.
#include "RvDbCorridor.h"

#include "RvAgFiling.h"
#include "RvAgObjectManager.h"
#include "RvAgRegistration.h"
#include "RvDbTreeNode.h"
#include "RvStObjectCopies.h"
#include "acgi.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "rvstConversions.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbCorridor, rvagClass(u"RvDbStyleEntity", u"RVDBCORRIDOR", u"Коридор", RvAg::kSeparatorTabs))

RvDbCorridor::RvDbCorridor() = default;

RvDbCorridor::RvDbCorridor(const RvDbCorridor& other) : RvDbStyleEntity() { *this = other; }

RvDbCorridor::~RvDbCorridor() = default;

RvDbCorridor& RvDbCorridor::operator=(const RvDbCorridor& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbStyleEntity::operator=(other);
  mShowTooltip = other.mShowTooltip;
  mRegions.clear();
  for (const auto& region : other.mRegions) {
    auto copy = std::make_unique<RvRsCorridorRegion>(*region);
    copy->setOwnerDbObject(this);
    mRegions.push_back(std::move(copy));
  }
  return *this;
}

AcRxObject* RvDbCorridor::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbCorridor::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

// ---- regions ----

Adesk::Int32 RvDbCorridor::count() const {
  assertReadEnabled();
  return Adesk::Int32(mRegions.size());
}

Adesk::Int32 RvDbCorridor::append(RvRsCorridorRegion* region) {
  assertWriteEnabled();
  region->setOwnerDbObject(this);
  mRegions.emplace_back(region);
  return Adesk::Int32(mRegions.size()) - 1;
}

RvRsCorridorRegion* RvDbCorridor::at(Adesk::Int32 index) const {
  assertReadEnabled();
  return mRegions[size_t(index)].get();
}

RvRsCorridorRegion* RvDbCorridor::atNumber(Adesk::Int32 number) const {
  assertReadEnabled();
  for (const auto& region : mRegions) {
    if (region->number() == number) return region.get();
  }
  return nullptr;
}

void RvDbCorridor::removeAt(Adesk::Int32 index) {
  assertWriteEnabled();
  if (index < 0 || size_t(index) >= mRegions.size()) return;
  mRegions.erase(mRegions.begin() + index);
}

void RvDbCorridor::removeAll() { mRegions.clear(); }

bool RvDbCorridor::showTooltip() const {
  assertReadEnabled();
  return mShowTooltip;
}

void RvDbCorridor::setShowTooltip(bool show) {
  assertWriteEnabled();
  mShowTooltip = show;
}

Acad::ErrorStatus RvDbCorridor::getPlane(AcGePlane&, AcDb::Planarity& type) const {
  assertReadEnabled();
  type = AcDb::kNonPlanar;
  return Acad::eNotApplicable;
}

// ---- drawing, extents ----

Adesk::Boolean RvDbCorridor::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  for (size_t i = 0; i < mRegions.size(); ++i) {
    worldDraw->subEntityTraits().setSelectionMarker(Adesk::LongPtr(i + 1));
    mRegions[i]->draw(worldDraw);
  }
  return Adesk::kTrue;
}

Acad::ErrorStatus RvDbCorridor::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  AcDbExtents all;
  for (const auto& region : mRegions) {
    AcDbExtents one;
    if (region->getGeomExtents(one) == Acad::eOk) all.addExt(one);
  }
  return extents.set(all.minPoint(), all.maxPoint());
}

// ---- erase ----

Acad::ErrorStatus RvDbCorridor::subErase(Adesk::Boolean erasing) {
  RVAG_FILING_TRY(RvDbStyleEntity::subErase(erasing));
  RvAgObjectManager manager;
  AcDbDatabase* db = database();
  if (db == nullptr || manager.projectRoot(projectGUID(), db).isNull()) return Acad::eOk;
  AcDbObjectPointer<RvDbTreeNode> node(manager.root(RvAg::kObjectCorridor, projectGUID(), db), AcDb::kForWrite);
  if (node.openStatus() != Acad::eOk) return Acad::eOk;
  if (erasing) {
    node->remove(objectId());
  } else {
    node->setAtReference(rvstIntegerToString(number(), 0), objectId());
  }
  return Acad::eOk;
}

// ---- filing ----

Acad::ErrorStatus RvDbCorridor::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  RVAG_FILING_TRY(RvDbStyleEntity::dwgOutFields(filer));
  RVAG_FILING_TRY(filer->writeUInt32(kCurrentVersionNumber));
  RVAG_FILING_TRY(filer->writeBool(mShowTooltip));
  RVAG_FILING_TRY(filer->writeInt32(Adesk::Int32(mRegions.size())));
  for (const auto& region : mRegions) RVAG_FILING_TRY(region->dwgOutFields(filer));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCorridor::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  RVAG_FILING_TRY(RvDbStyleEntity::dwgInFields(filer));
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvagfile::failure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version < kCurrentVersionNumber) {
    // No earlier release filed regions.
    mRegions.clear();
    return filer->filerStatus();
  }
  bool showTooltip = false;
  RVAG_FILING_TRY(rvagfile::readFlag(filer, showTooltip));
  Adesk::Int32 count = 0;
  RVAG_FILING_TRY(rvagfile::readCount(filer, count));
  std::vector<std::unique_ptr<RvRsCorridorRegion>> regions;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto region = std::make_unique<RvRsCorridorRegion>(this);
    RVAG_FILING_TRY(region->dwgInFields(filer));
    regions.push_back(std::move(region));
  }
  RVAG_FILING_TRY(filer->filerStatus());
  mShowTooltip = showTooltip;
  mRegions = std::move(regions);
  return Acad::eOk;
}
