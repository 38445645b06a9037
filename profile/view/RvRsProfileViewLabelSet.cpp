/*
 * Keeps the labels of a profile view as soft ids and, beside them, the label records that a legacy
 * drawing stored inside the set. dwgInFields fills one list or the other according to the version,
 * and takeOld hands the legacy records over to a caller. The second half serves label styles for
 * those records: a connect method declares values and locations on a style, and the layout
 * callbacks answer for the record that the context currently names. All three callbacks go through
 * currentLegacyLabel, which needs both a record and a view in the context.
 */
#include "RvRsProfileViewLabelSet.h"

#include "RvDbLabelStyle.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewLabel.h"
#include "RvPfFiling.h"
#include "RvPfViewLabelFields.h"
#include "RvStFeatureData.h"
#include "RvStPlacement.h"
#include "rvdbEntities.h"

// Only the ids are copied. The legacy records have a single owner and stay with the other set, and
// the new set starts without an owner.
RvRsProfileViewLabelSet::RvRsProfileViewLabelSet(const RvRsProfileViewLabelSet& other) : RvRsObject() {
  mLabelIds = other.mLabelIds;
}

RvRsProfileViewLabelSet& RvRsProfileViewLabelSet::operator=(const RvRsProfileViewLabelSet& other) {
  // Without this test removeAll would empty the source before its ids are copied.
  if (&other == this) return *this;
  // Also deletes the legacy records of this set; those of the other set are not taken over.
  removeAll();
  mLabelIds = other.mLabelIds;
  return *this;
}

RvRsProfileViewLabelSet::~RvRsProfileViewLabelSet() = default;

int RvRsProfileViewLabelSet::count() const {
  assertReadEnabled();
  return mLabelIds.length();
}

AcDbObjectId RvRsProfileViewLabelSet::at(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= mLabelIds.length()) return AcDbObjectId::kNull;
  return mLabelIds[index];
}

AcDbObjectIdArray RvRsProfileViewLabelSet::getLabelsArray() const {
  assertReadEnabled();
  return mLabelIds;
}

void RvRsProfileViewLabelSet::append(const AcDbObjectId& id) {
  assertWriteEnabled();
  // Keeps each id at most once, which lets remove stop after the first match.
  if (!mLabelIds.contains(id)) mLabelIds.append(id);
}

// Takes the id out of the list and leaves the label entity alone, whereas removeAt erases the
// entity too.
void RvRsProfileViewLabelSet::remove(const AcDbObjectId& id) {
  assertWriteEnabled();
  int index = -1;
  if (mLabelIds.find(id, index)) mLabelIds.removeAt(index);
}

void RvRsProfileViewLabelSet::removeAt(int index) {
  if (index < 0 || index >= mLabelIds.length()) return;
  assertWriteEnabled();
  // Copied before the erase, since the list may change during it. With ids A, B, C and index 1, an
  // erase that already removed B leaves C at index 1; C differs from the copy and stays.
  const AcDbObjectId id = mLabelIds[index];
  rvdbEraseEntity(id);
  // The label's own erase may have taken its id out already; the entry at the index is dropped once.
  if (index < mLabelIds.length() && mLabelIds[index] == id) mLabelIds.removeAt(index);
}

// Forgets the ids without erasing the label entities, but deletes the legacy records, which the
// set owns.
void RvRsProfileViewLabelSet::removeAll() {
  assertWriteEnabled();
  mOld.clear();
  mLabelIds.removeAll();
}

// Null when the set has no owner or the owner is not a profile view.
RvDbProfileView* RvRsProfileViewLabelSet::ownerView() const { return RvDbProfileView::cast(ownerDbObject()); }

int RvRsProfileViewLabelSet::countOld() const {
  assertReadEnabled();
  return static_cast<int>(mOld.size());
}

// The set keeps ownership, so the pointer is valid only until the record is removed or the list is
// cleared; takeOld passes ownership on.
RvRsProfileViewLabel* RvRsProfileViewLabelSet::atOld(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= countOld()) return nullptr;
  return mOld[static_cast<size_t>(index)].get();
}

// Takes ownership of the record, which must come from new and have no other owner. It also
// receives the set's owner, as setOwnerDbObject would give it.
void RvRsProfileViewLabelSet::append(RvRsProfileViewLabel* record) {
  if (record == nullptr) return;
  assertWriteEnabled();
  record->setOwnerDbObject(ownerDbObject());
  mOld.emplace_back(record);
}

void RvRsProfileViewLabelSet::removeAtOld(int index) {
  if (index < 0 || index >= countOld()) return;
  assertWriteEnabled();
  // Erasing the entry deletes the record, and the records after it move down by one index.
  mOld.erase(mOld.begin() + index);
}

std::vector<std::unique_ptr<RvRsProfileViewLabel>> RvRsProfileViewLabelSet::takeOld() {
  assertWriteEnabled();
  std::vector<std::unique_ptr<RvRsProfileViewLabel>> taken;
  // The swap leaves the set without legacy records, so a second call returns an empty list. The
  // records still carry the owner they were given here.
  taken.swap(mOld);
  return taken;
}

void RvRsProfileViewLabelSet::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  // Each legacy record holds its own owner link, which has to follow when the set changes hands.
  for (const auto& record : mOld) record->setOwnerDbObject(owner);
}

void RvRsProfileViewLabelSet::generateLabels(AcGiWorldDraw*, const AcArray<int>&) {
  layout_data.view = ownerDbObject();
}

// The layout is the version, the count and then the ids; the legacy records have no place in it.
Acad::ErrorStatus RvRsProfileViewLabelSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(mLabelIds.length());
  for (int i = 0; i < mLabelIds.length(); ++i) filer->writeSoftPointerId(AcDbSoftPointerId(mLabelIds[i]));
  return filer->filerStatus();
}

namespace {

// The legacy records of a version-1 set, each read by its own reader.
Acad::ErrorStatus readLegacyViewLabels(AcDbDwgFiler* filer, Adesk::Int32 n, AcDbObject* owner,
                                       std::vector<std::unique_ptr<RvRsProfileViewLabel>>& records) {
  for (Adesk::Int32 i = 0; i < n; ++i) {
    // The record is held by a unique_ptr from the start, so one whose reading breaks off is
    // deleted on return.
    auto record = std::make_unique<RvRsProfileViewLabel>(owner);
    const Acad::ErrorStatus es = record->dwgInFields(filer);
    if (es != Acad::eOk) return es;
    records.push_back(std::move(record));
  }
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus RvRsProfileViewLabelSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  // Everything is read into locals first, so a failed read leaves the set's present ids and
  // records untouched.
  AcDbObjectIdArray ids;
  std::vector<std::unique_ptr<RvRsProfileViewLabel>> records;
  // Any other accepted version has no content that is read here and leaves the set empty.
  if (version == kLegacyRecordsVersion || version == kCurrentVersionNumber) {
    Adesk::Int32 n = 0;
    Acad::ErrorStatus es = rvpffile::readCount(filer, n);
    if (es != Acad::eOk) return es;
    if (version == kLegacyRecordsVersion) es = readLegacyViewLabels(filer, n, ownerDbObject(), records);
    // This loop runs only for the current version; for a legacy record set it is skipped, and the
    // status of the legacy reader is tested after it.
    for (Adesk::Int32 i = 0; es == Acad::eOk && version == kCurrentVersionNumber && i < n; ++i) {
      // Only a profile view owns the set: its ids are the view's labels.
      AcDbSoftPointerId id;
      if (filer->readSoftPointerIdOfKind(&id, RvDbProfileViewLabel::desc()) != Acad::eOk)
        return rvpffile::readFailure(filer);
      // Null ids are dropped, so the set may end up with fewer labels than the count in the
      // record.
      if (!id.isNull()) ids.append(id);
    }
    if (es != Acad::eOk) return es;
  }
  removeAll();
  mLabelIds = ids;
  mOld = std::move(records);
  return filer->filerStatus();
}

// ---- legacy vocabularies ----

namespace rvpflegacyviewlabel {

// Empties the style's feature data and installs the legacy callbacks; null when there is no style.
RvStFeatureData* beginLegacyDeclaration(RvDbLabelStyle* style, const RvRsProfileViewLabelSet::LayoutData* context) {
  if (style == nullptr) return nullptr;
  RvStFeatureData& data = style->featureData();
  // Clearing has to come first: the callers add their values and locations to the data returned
  // here, and a style connected earlier would otherwise keep its former ones.
  data.removeAll();
  // The context pointer goes along with each callback, so the context must live as long as the
  // style can still call back.
  data.setFeatureGetLocationFunc({&RvRsProfileViewLabelSet::layout_FeatureGetLocation, context});
  data.setFeatureGetValueFunc({&RvRsProfileViewLabelSet::layout_FeatureGetValue, context});
  data.setFeatureGetDirectionFunc({&RvRsProfileViewLabelSet::layout_FeatureGetDirection, context});
  return &data;
}

// The current record placed in its view's terms, as a view label entity of the same type would be.
struct CurrentLegacyLabel {
  RvDbProfileView* view = nullptr;
  RvStPlacement placement;
  rvpfviewlabel::ViewLabelSubject subject;
};

// False without a context, a current record or a view to draw it in.
bool currentLegacyLabel(const RvRsProfileViewLabelSet::LayoutData* context, CurrentLegacyLabel& current) {
  if (context == nullptr) return false;
  const RvRsProfileViewLabel* record = context->label;
  current.view = RvDbProfileView::cast(context->view);
  if (record == nullptr || current.view == nullptr) return false;
  if (record->type() == RvRsProfileViewLabel::kTypeStationElevation) {
    // A station-elevation record is a single point, with the station in x and the elevation in y;
    // other records are placed by their two ends.
    current.placement.initStationElevation(record->positionSE().x, record->positionSE().y);
  } else {
    current.placement.initGradeSE(record->startSE(), record->endSE(), RvDbProfileViewLabel::kDefaultGradeParam);
  }
  current.subject.type = record->type();
  // The subject points into the same structure, so a filled CurrentLegacyLabel must not be copied
  // or moved. The callbacks keep it as a local and pass it by reference.
  current.subject.placement = &current.placement;
  current.subject.profile1 = record->profile1();
  current.subject.profile2 = record->profile2();
  return true;
}

}  // namespace rvpflegacyviewlabel

// A null style is ignored, as in the connect methods.
void RvRsProfileViewLabelSet::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}

void RvRsProfileViewLabelSet::connectToLabelStyleStationElevation(RvDbLabelStyle* style, const LayoutData* context) {
  RvStFeatureData* data = rvpflegacyviewlabel::beginLegacyDeclaration(style, context);
  if (data == nullptr) return;
  rvpfviewlabel::declareStationElevationValues(*data);
  data->locationAppend(u"Точка вставки", RvPfViewLabelLocation::kInsertion, false);
}

void RvRsProfileViewLabelSet::connectToLabelStyleDepth(RvDbLabelStyle* style, const LayoutData* context) {
  RvStFeatureData* data = rvpflegacyviewlabel::beginLegacyDeclaration(style, context);
  if (data == nullptr) return;
  rvpfviewlabel::declareDepthValues(*data);
  // A depth label spans two points, so it offers three places to attach to, where the
  // station-elevation label has only its insertion point.
  data->locationAppend(u"Начальная точка", RvPfViewLabelLocation::kStart, false);
  data->locationAppend(u"Середина отрезка", RvPfViewLabelLocation::kMiddle, false);
  data->locationAppend(u"Конечная точка", RvPfViewLabelLocation::kEnd, false);
}

int RvRsProfileViewLabelSet::layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                                    const RvStValue* format) {
  rvpflegacyviewlabel::CurrentLegacyLabel current;
  // Returns 0 and leaves the value untouched when there is no current record or view. The label is
  // worked out anew at each call, so pointing the context at another record is enough to switch
  // labels.
  if (!rvpflegacyviewlabel::currentLegacyLabel(context, current)) return 0;
  return rvpfviewlabel::subjectValue(current.subject, *current.view, name, value, format);
}

int RvRsProfileViewLabelSet::layout_FeatureGetLocation(const LayoutData* context, unsigned int number,
                                                       AcGePoint2d& point, const RvRsLabelEntity*) {
  rvpflegacyviewlabel::CurrentLegacyLabel current;
  if (!rvpflegacyviewlabel::currentLegacyLabel(context, current)) return 0;
  return rvpfviewlabel::subjectLocation(current.subject, *current.view, number, point);
}

int RvRsProfileViewLabelSet::layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction) {
  rvpflegacyviewlabel::CurrentLegacyLabel current;
  if (!rvpflegacyviewlabel::currentLegacyLabel(context, current)) return 0;
  return rvpfviewlabel::subjectDirection(current.subject, *current.view, direction);
}
