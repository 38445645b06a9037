/*
 * Holds what the label component kinds share: a name unique in the layout, a description, seven
 * settings, default geometry answers, and filing of these fields. The owner layout is a plain
 * pointer, through which a component looks up its siblings by name or index. The derived kinds
 * call the assignment, owner and filing methods here first and then handle their own settings.
 * Writing walks the settings in the order of forEachSetting, and reading repeats that order by
 * hand, so the two must change together.
 */
#include "RvRsLabelEntity.h"

#include "RvFilingChecks.h"
#include "RvRsLabelEntityBlock.h"
#include "RvRsLabelEntityLeader.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"

namespace {
// Stored versions and the common fields they hold.
constexpr Adesk::UInt32 kLabelEntityPlotVersion = 1;     // name to plot generation
constexpr Adesk::UInt32 kLabelEntityStationVersion = 2;  // up to the station-data names
// The counts are lengths of a prefix of the filing order. A version 2 record gives 6 settings and
// stops before the dragged visibility, so a new setting has to go at the end with a new version
// and count.
constexpr int kLabelEntityFieldsV1 = 2;                  // settings read by version 1 (after the texts)
constexpr int kLabelEntityFieldsV2 = 6;                  // settings read by version 2
constexpr int kLabelEntityFieldsV3 = 7;                  // every setting
}  // namespace

RvRsLabelEntity::RvRsLabelEntity(AcDbObject* owner)
    : RvRsObject(owner),
      mVisibility(true, owner),
      mIsPlotGeneration(true, owner),
      mDisplayMode(0u, owner),
      mElevationSD(CString(), owner),
      mStartElevationSD(CString(), owner),
      mEndElevationSD(CString(), owner),
      mDraggedVisibility(false, owner) {}

// Builds the settings with a null owner first, then lets operator= fill them in, so the copied
// members are listed in one place.
RvRsLabelEntity::RvRsLabelEntity(const RvRsLabelEntity& other) : RvRsLabelEntity(nullptr) { *this = other; }

RvRsLabelEntity::~RvRsLabelEntity() = default;

RvRsLabelEntity& RvRsLabelEntity::operator=(const RvRsLabelEntity& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mName = other.mName;
  mDescription = other.mDescription;
  mVisibility = other.mVisibility;
  mIsPlotGeneration = other.mIsPlotGeneration;
  mDisplayMode = other.mDisplayMode;
  mElevationSD = other.mElevationSD;
  mStartElevationSD = other.mStartElevationSD;
  mEndElevationSD = other.mEndElevationSD;
  mDraggedVisibility = other.mDraggedVisibility;
  // The copy points at the same layout but is not added to it, so lookups by name or index there
  // still find the original.
  mOwnerLayout = other.mOwnerLayout;
  return *this;
}

// The order of visits is the order in the drawing record. Self is deduced, so the same list serves
// the const writer and the non-const owner update.
template <class Self, class Visit>
void RvRsLabelEntity::forEachSetting(Self& self, Visit&& visit) {
  visit(self.mVisibility);
  visit(self.mIsPlotGeneration);
  visit(self.mDisplayMode);
  visit(self.mElevationSD);
  visit(self.mStartElevationSD);
  visit(self.mEndElevationSD);
  visit(self.mDraggedVisibility);
}

void RvRsLabelEntity::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  forEachSetting(*this, [owner](RvStProperty& setting) { setting.setOwnerDbObject(owner); });
}

CString RvRsLabelEntity::name() const {
  assertReadEnabled();
  return mName;
}

// Returns 1 when the name is in place and 0 when it is refused. The present name is accepted
// before the other tests, since looking it up in the layout could find this component itself.
// Without a layout no duplicate test is made.
int RvRsLabelEntity::setName(const CString& name) {
  assertWriteEnabled(true, true);
  if (name == mName) return 1;
  if (name.IsEmpty() || name == CString(kRvLabelObjectAnchor)) return 0;
  if (mOwnerLayout && mOwnerLayout->at(name)) return 0;
  mName = name;
  return 1;
}

CString RvRsLabelEntity::description() const {
  assertReadEnabled();
  return mDescription;
}

void RvRsLabelEntity::setDescription(const CString& description) {
  assertWriteEnabled(true, true);
  mDescription = description;
}

RvRsLabelLayout* RvRsLabelEntity::ownerLayout() const {
  assertReadEnabled();
  return mOwnerLayout;
}

void RvRsLabelEntity::setOwnerLayout(RvRsLabelLayout* layout) { mOwnerLayout = layout; }

// Asks each component in the layout, through its own isAnchor, whether it is tied to this name.
// Anchors are stored as names, so a rename does not reach them.
int RvRsLabelEntity::isNameUsed() const {
  assertReadEnabled();
  if (!mOwnerLayout) return 0;
  for (int i = 0; i < mOwnerLayout->count(); ++i) {
    if (mOwnerLayout->at(i)->isAnchor(mName)) return 1;
  }
  return 0;
}

// The accessors hand out the member itself, so a change made through the reference lands in this
// component at once.
RvStPropertyBoolean& RvRsLabelEntity::visibility() {
  assertReadEnabled();
  return mVisibility;
}
RvStPropertyBoolean& RvRsLabelEntity::isPlotGeneration() {
  assertReadEnabled();
  return mIsPlotGeneration;
}
RvStPropertyEnum& RvRsLabelEntity::displayMode() {
  assertReadEnabled();
  return mDisplayMode;
}
RvStPropertyString& RvRsLabelEntity::elevationSD() {
  assertReadEnabled();
  return mElevationSD;
}
RvStPropertyString& RvRsLabelEntity::startElevationSD() {
  assertReadEnabled();
  return mStartElevationSD;
}
RvStPropertyString& RvRsLabelEntity::endElevationSD() {
  assertReadEnabled();
  return mEndElevationSD;
}
RvStPropertyBoolean& RvRsLabelEntity::draggedVisibility() {
  assertReadEnabled();
  return mDraggedVisibility;
}
CString RvRsLabelEntity::elevationSDString() const { return mElevationSD.value(); }
CString RvRsLabelEntity::startElevationSDString() const { return mStartElevationSD.value(); }
CString RvRsLabelEntity::endElevationSDString() const { return mEndElevationSD.value(); }

// These defaults stand for a kind without geometry of its own: no entity, the X direction, no flip
// and no text width. Kinds override what applies to them.
AcDbEntity* RvRsLabelEntity::acadEntity() const { return nullptr; }

AcGeVector2d RvRsLabelEntity::acadDirection() const { return AcGeVector2d(1.0, 0.0); }

int RvRsLabelEntity::needFlipText() const { return 0; }

double RvRsLabelEntity::acadTextWidth() const { return 0.0; }

Acad::ErrorStatus RvRsLabelEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeString(mName.GetString());
  filer->writeString(mDescription.GetString());
  // A failure while writing the texts is picked up here, and the test in the visitor then skips
  // the settings. After a setting fails, the later ones are skipped too.
  Acad::ErrorStatus es = filer->filerStatus();
  forEachSetting(*this, [&](const RvStProperty& setting) {
    if (es == Acad::eOk) es = setting.dwgOutFields(filer);
  });
  return es != Acad::eOk ? es : filer->filerStatus();
}

Acad::ErrorStatus RvRsLabelEntity::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  // A record with a higher version has an unknown layout, so it is refused before anything else is
  // read.
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  CString name;
  CString description;
  if (!rvfile::readString(filer, name) || !rvfile::readString(filer, description)) return rvfile::readFailure(filer);
  // Settings are read into copies so that a damaged record leaves the stored ones.
  RvStPropertyBoolean visibility(mVisibility);
  // Each copy starts from the stored value, so a setting that an older record lacks keeps it.
  // Version 1 replaces the first two and leaves the other five.
  RvStPropertyBoolean plot(mIsPlotGeneration);
  RvStPropertyEnum displayMode(mDisplayMode);
  RvStPropertyString elevation(mElevationSD);
  RvStPropertyString startElevation(mStartElevationSD);
  RvStPropertyString endElevation(mEndElevationSD);
  RvStPropertyBoolean dragged(mDraggedVisibility);
  // Must list the settings in the order of forEachSetting, because the record carries no field
  // names.
  RvStProperty* const read[] = {&visibility, &plot, &displayMode, &elevation, &startElevation, &endElevation, &dragged};
  const int fields = version == kLabelEntityPlotVersion      ? kLabelEntityFieldsV1
                     : version == kLabelEntityStationVersion ? kLabelEntityFieldsV2
                                                             : kLabelEntityFieldsV3;
  for (int i = 0; i < fields; ++i) {
    const Acad::ErrorStatus es = read[i]->dwgInFields(filer);
    if (es != Acad::eOk) return es;
  }
  // Reached after every read has succeeded, so the texts and settings change together or not at
  // all.
  mName = name;
  mDescription = description;
  mVisibility = visibility;
  mIsPlotGeneration = plot;
  mDisplayMode = displayMode;
  mElevationSD = elevation;
  mStartElevationSD = startElevation;
  mEndElevationSD = endElevation;
  mDraggedVisibility = dragged;
  return filer->filerStatus();
}

namespace {
// The component as the kind when its type code names that kind (a component of another class that
// answers the code is not taken for it).
template <class Kind, class Component>
Kind* rvLabelEntityAs(Component* component, RvSt::LabelEntityType kind) {
  return component->type() == kind ? dynamic_cast<Kind*>(component) : nullptr;
}
}  // namespace

// The casts give null for a component of another kind, so callers can use the result as the kind
// test.
RvRsLabelEntityLine* RvRsLabelEntity::asLine() {
  return rvLabelEntityAs<RvRsLabelEntityLine>(this, RvSt::kLabelEntityLine);
}
const RvRsLabelEntityLine* RvRsLabelEntity::asLine() const {
  return rvLabelEntityAs<const RvRsLabelEntityLine>(this, RvSt::kLabelEntityLine);
}
RvRsLabelEntityText* RvRsLabelEntity::asText() {
  return rvLabelEntityAs<RvRsLabelEntityText>(this, RvSt::kLabelEntityText);
}
const RvRsLabelEntityText* RvRsLabelEntity::asText() const {
  return rvLabelEntityAs<const RvRsLabelEntityText>(this, RvSt::kLabelEntityText);
}
RvRsLabelEntityBlock* RvRsLabelEntity::asBlock() {
  return rvLabelEntityAs<RvRsLabelEntityBlock>(this, RvSt::kLabelEntityBlock);
}
const RvRsLabelEntityBlock* RvRsLabelEntity::asBlock() const {
  return rvLabelEntityAs<const RvRsLabelEntityBlock>(this, RvSt::kLabelEntityBlock);
}
RvRsLabelEntityLeader* RvRsLabelEntity::asLeader() {
  return rvLabelEntityAs<RvRsLabelEntityLeader>(this, RvSt::kLabelEntityLeader);
}
const RvRsLabelEntityLeader* RvRsLabelEntity::asLeader() const {
  return rvLabelEntityAs<const RvRsLabelEntityLeader>(this, RvSt::kLabelEntityLeader);
}
