/*
 * Keeps the values of one trench segment: measured inputs, choices made by the user, computed
 * outputs, two section contours, the drawing entities and a list of records, one for each pipe.
 * Plain accessors assert the open state and then read or store a member, while per-pipe accessors
 * go through params(index), which checks the range. A few setters derive more: bucket choices
 * refresh the shortage, and the laying type and joints refresh the pipes' work zones. The segment
 * owns its pipe records and drawing entities, and the records share its owner. Among the methods
 * here only removeParam marks the owning trench for update; a caller that changes anything else
 * has to arrange that itself.
 */
#include "RvRsNetTrenchSegment.h"

#include <algorithm>

#include "RvNtTrenchPolylines.h"
#include "RvNtTrenchValues.h"
#include "dbmain.h"

namespace {

// The colour of the highlighted pipe in the preview.
constexpr unsigned short kSegmentHighlightColorIndex = 5;

}  // namespace

// The resets touch neither mColor nor mHighlightColor, so the highlight colour is set here once
// and a later resetAll keeps both colours.
RvRsNetTrenchSegment::RvRsNetTrenchSegment() : RvRsObject(nullptr) {
  assertWriteEnabled(true, true);
  resetInputParams();
  resetUserParams();
  resetOutputParams();
  mHighlightColor.setColorIndex(kSegmentHighlightColorIndex);
}

RvRsNetTrenchSegment::~RvRsNetTrenchSegment() = default;

// Null when there is no owner or when the owner is not a trench, so callers test the result before
// using it.
RvDbNetTrench* RvRsNetTrenchSegment::ownerTrench() const { return dynamic_cast<RvDbNetTrench*>(ownerDbObject()); }

// Can be const because it changes the trench and not the segment. A segment without a trench has
// nothing to mark.
void RvRsNetTrenchSegment::markTrenchForUpdate() const {
  if (RvDbNetTrench* trench = ownerTrench()) trench->setNeedToUpdate(true);
}

// The pipe records carry the same owner as the segment, so a change of owner has to reach those
// already in the list. Records that arrive later get theirs in addParams() or takeFiledFields, or
// from the caller of addParams(params).
void RvRsNetTrenchSegment::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (const auto& pipe : mParams) pipe->setOwnerDbObject(owner);
}

// ---- colours ----

Acad::ErrorStatus RvRsNetTrenchSegment::setColor(const RvCmColor& color, bool) {
  // The unnamed bool is ignored, here and in setColorIndex. Neither call touches the highlight
  // colour or the pipe records.
  assertWriteEnabled(true, true);
  mColor = color;
  return Acad::eOk;
}

Acad::ErrorStatus RvRsNetTrenchSegment::setColorIndex(unsigned short colorIndex, bool) {
  assertWriteEnabled(true, true);
  mColor.setColorIndex(colorIndex);
  return Acad::eOk;
}

RvCmColor RvRsNetTrenchSegment::color() const {
  assertReadEnabled();
  return mColor;
}

RvCmColor RvRsNetTrenchSegment::highlightColor() const {
  assertReadEnabled();
  return mHighlightColor;
}

// ---- plain values ----

Adesk::Int32 RvRsNetTrenchSegment::number() const {
  assertReadEnabled();
  return mNumber;
}
void RvRsNetTrenchSegment::setNumber(Adesk::Int32 number) {
  assertWriteEnabled(true, true);
  mNumber = number;
}
// The index is working state: resetInputParams puts it at -1, getCopy does not carry it over, and
// it is not filed, so whoever groups the segments sets it again.
Adesk::Int32 RvRsNetTrenchSegment::indexInGroup() const { return mIndexInGroup; }
void RvRsNetTrenchSegment::setIndexInGroup(Adesk::Int32 index) { mIndexInGroup = index; }
double RvRsNetTrenchSegment::length() const {
  assertReadEnabled();
  return mLength;
}
void RvRsNetTrenchSegment::setLength(double length) {
  assertWriteEnabled(true, true);
  mLength = length;
}
double RvRsNetTrenchSegment::startHeight() const {
  assertReadEnabled();
  return mStartHeight;
}
void RvRsNetTrenchSegment::setStartHeight(double height) {
  assertWriteEnabled(true, true);
  mStartHeight = height;
}
double RvRsNetTrenchSegment::endHeight() const {
  assertReadEnabled();
  return mEndHeight;
}
void RvRsNetTrenchSegment::setEndHeight(double height) {
  assertWriteEnabled(true, true);
  mEndHeight = height;
}
// Derived on each call and not stored, so it follows both setters: heights of 1.5 and 2.5 give
// 2.0.
double RvRsNetTrenchSegment::middleHeight() const {
  assertReadEnabled();
  return (mStartHeight + mEndHeight) / 2.0;
}
double RvRsNetTrenchSegment::bottomWidth() const {
  assertReadEnabled();
  return mBottomWidth;
}
void RvRsNetTrenchSegment::setBottomWidth(double width) {
  assertWriteEnabled(true, true);
  mBottomWidth = width;
}
double RvRsNetTrenchSegment::startElevation() const {
  assertReadEnabled();
  return mStartElevation;
}
void RvRsNetTrenchSegment::setStartElevation(double elevation) {
  assertWriteEnabled(true, true);
  mStartElevation = elevation;
}
double RvRsNetTrenchSegment::endElevation() const {
  assertReadEnabled();
  return mEndElevation;
}
void RvRsNetTrenchSegment::setEndElevation(double elevation) {
  assertWriteEnabled(true, true);
  mEndElevation = elevation;
}
double RvRsNetTrenchSegment::density() const {
  assertReadEnabled();
  return mDensity;
}
void RvRsNetTrenchSegment::setDensity(double density) {
  assertWriteEnabled(true, true);
  mDensity = density;
}
double RvRsNetTrenchSegment::shortage() const {
  assertReadEnabled();
  return mShortage;
}
void RvRsNetTrenchSegment::setShortage(double shortage) {
  assertWriteEnabled(true, true);
  mShortage = shortage;
}
double RvRsNetTrenchSegment::grade() const {
  assertReadEnabled();
  return mGrade;
}
// The value goes through flooredGrade, as a grade read from a drawing does, because
// getOffsetSection divides by mGrade. What grade() returns may therefore differ from what was
// passed in.
void RvRsNetTrenchSegment::setGrade(double grade) {
  assertWriteEnabled(true, true);
  mGrade = rvnttrench::flooredGrade(grade);
}

// ---- pipe laying and bucket ----

RvRsNetTrenchSegment::PipePillingType RvRsNetTrenchSegment::pipePilling() const {
  assertReadEnabled();
  return mPipePilling;
}

// The type must be stored before the loop, since setWorkZoneByWidth reads mPipePilling. Work zones
// set by hand for single pipes are overwritten here.
void RvRsNetTrenchSegment::setPipePilling(PipePillingType type) {
  assertWriteEnabled(true, true);
  mPipePilling = type;
  for (const auto& pipe : mParams) setWorkZoneByWidth(*pipe);
}

// The work zone is the spare width on one side of the pipe. With kPillingType0, kJointType0 and a
// diameter of 0.5 the least width is 0.8, so the zone is (0.8 - 0.5) / 2 = 0.15. It is 0 where the
// least width equals the diameter.
void RvRsNetTrenchSegment::setWorkZoneByWidth(RvRsNetTrenchSegmentParams& pipe) {
  const double d = pipe.pipeDiameter();
  pipe.setWorkZone((minBottomWidthByParams(d, mPipePilling, pipe.jointConnection()) - d) / 2.0);
}

RvDbNetTrench::BucketType RvRsNetTrenchSegment::bucketType() const {
  assertReadEnabled();
  return mBucketType;
}
RvDbNetTrench::BucketVolumeType RvRsNetTrenchSegment::bucketVolumeType() const {
  assertReadEnabled();
  return mBucketVolumeType;
}
double RvRsNetTrenchSegment::bucketVolume() const {
  assertReadEnabled();
  return mBucketVolume;
}

// All three bucket setters recompute mShortage and so replace a value given through setShortage;
// to keep one set by hand, call setShortage last.
void RvRsNetTrenchSegment::setBucketType(RvDbNetTrench::BucketType type) {
  assertWriteEnabled(true, true);
  mBucketType = type;
  mShortage = rvnttrench::shortageOnBucketType(type, mBucketVolumeType, mBucketVolume);
}

// mBucketVolume keeps its earlier number here, so while a volume class is chosen the class and not
// the number decides the shortage.
void RvRsNetTrenchSegment::setBucketVolumeType(RvDbNetTrench::BucketVolumeType volumeType) {
  assertWriteEnabled(true, true);
  mBucketVolumeType = volumeType;
  mShortage = RvDbNetTrench::shortageByBucketParams(mBucketType, volumeType);
}

// An exact volume belongs to no class, so the class becomes kVolumeOther and the shortage is taken
// from the number itself.
void RvRsNetTrenchSegment::setBucketVolume(double volume) {
  assertWriteEnabled(true, true);
  mBucketVolume = volume;
  mBucketVolumeType = RvDbNetTrench::kVolumeOther;
  mShortage = RvDbNetTrench::shortageByBucketParams(mBucketType, volume);
}

// ---- outputs ----

double RvRsNetTrenchSegment::pipesVolume() const {
  assertReadEnabled();
  return mPipesVolume;
}
// Outputs are stored as given: setting one does not adjust the others, for instance the two
// digging volumes when the trench volume changes.
void RvRsNetTrenchSegment::setPipesVolume(double volume) {
  assertWriteEnabled(true, true);
  mPipesVolume = volume;
}
double RvRsNetTrenchSegment::trenchVolume() const {
  assertReadEnabled();
  return mTrenchVolume;
}
void RvRsNetTrenchSegment::setTrenchVolume(double volume) {
  assertWriteEnabled(true, true);
  mTrenchVolume = volume;
}
double RvRsNetTrenchSegment::startSectionArea() const {
  assertReadEnabled();
  return mStartSectionArea;
}
void RvRsNetTrenchSegment::setStartSectionArea(double area) {
  assertWriteEnabled(true, true);
  mStartSectionArea = area;
}
double RvRsNetTrenchSegment::endSectionArea() const {
  assertReadEnabled();
  return mEndSectionArea;
}
void RvRsNetTrenchSegment::setEndSectionArea(double area) {
  assertWriteEnabled(true, true);
  mEndSectionArea = area;
}
// A plain mean of the two end areas, not the area of the section halfway along. For square
// sections of sides 1 and 3 it gives (1 + 9) / 2 = 5, while the halfway square has 4.
double RvRsNetTrenchSegment::middleSectionArea() const {
  assertReadEnabled();
  return (mStartSectionArea + mEndSectionArea) / 2.0;
}
double RvRsNetTrenchSegment::sandVolume() const {
  assertReadEnabled();
  return mSandVolume;
}
void RvRsNetTrenchSegment::setSandVolume(double volume) {
  assertWriteEnabled(true, true);
  mSandVolume = volume;
}
double RvRsNetTrenchSegment::filingUpVolume() const {
  assertReadEnabled();
  return mFilingUpVolume;
}
void RvRsNetTrenchSegment::setFilingUpVolume(double volume) {
  assertWriteEnabled(true, true);
  mFilingUpVolume = volume;
}
double RvRsNetTrenchSegment::bottomArea() const {
  assertReadEnabled();
  return mBottomArea;
}
void RvRsNetTrenchSegment::setBottomArea(double area) {
  assertWriteEnabled(true, true);
  mBottomArea = area;
}
double RvRsNetTrenchSegment::manualDiggingVolume() const {
  assertReadEnabled();
  return mManualDiggingVolume;
}
void RvRsNetTrenchSegment::setManualDiggingVolume(double volume) {
  assertWriteEnabled(true, true);
  mManualDiggingVolume = volume;
}
double RvRsNetTrenchSegment::mechanizedDiggingVolume() const {
  assertReadEnabled();
  return mMechanizedDiggingVolume;
}
void RvRsNetTrenchSegment::setMechanizedDiggingVolume(double volume) {
  assertWriteEnabled(true, true);
  mMechanizedDiggingVolume = volume;
}
double RvRsNetTrenchSegment::excessVolume() const {
  assertReadEnabled();
  return mExcessVolume;
}
void RvRsNetTrenchSegment::setExcessVolume(double volume) {
  assertWriteEnabled(true, true);
  mExcessVolume = volume;
}
double RvRsNetTrenchSegment::excessWeight() const {
  assertReadEnabled();
  return mExcessWeight;
}
void RvRsNetTrenchSegment::setExcessWeight(double weight) {
  assertWriteEnabled(true, true);
  mExcessWeight = weight;
}

// ---- per-pipe values ----

void RvRsNetTrenchSegment::setNetName(int index, const CString& name) {
  // An index outside the list is silently ignored by the setters of this group. The getters answer
  // it with an empty name, 0.0 or kJointNone, which a real pipe may hold too, so compare with
  // numberPipes() where the difference matters.
  if (RvRsNetTrenchSegmentParams* pipe = params(index)) pipe->setNetName(name);
}
CString RvRsNetTrenchSegment::netName(int index) const {
  const RvRsNetTrenchSegmentParams* pipe = params(index);
  return pipe != nullptr ? pipe->netName() : CString();
}
void RvRsNetTrenchSegment::setPouringHeight(int index, double height) {
  if (RvRsNetTrenchSegmentParams* pipe = params(index)) pipe->setPouringHeight(height);
}
double RvRsNetTrenchSegment::pouringHeight(int index) const {
  const RvRsNetTrenchSegmentParams* pipe = params(index);
  return pipe != nullptr ? pipe->pouringHeight() : 0.0;
}
void RvRsNetTrenchSegment::setFilingUpHeight(int index, double height) {
  if (RvRsNetTrenchSegmentParams* pipe = params(index)) pipe->setFilingUpHeight(height);
}
double RvRsNetTrenchSegment::filingUpHeight(int index) const {
  const RvRsNetTrenchSegmentParams* pipe = params(index);
  return pipe != nullptr ? pipe->filingUpHeight() : 0.0;
}
// A zone given here lasts until the next setPipePilling, or setJointConnection for this pipe,
// which compute it anew.
void RvRsNetTrenchSegment::setWorkZone(int index, double zone) {
  if (RvRsNetTrenchSegmentParams* pipe = params(index)) pipe->setWorkZone(zone);
}
double RvRsNetTrenchSegment::workZone(int index) const {
  const RvRsNetTrenchSegmentParams* pipe = params(index);
  return pipe != nullptr ? pipe->workZone() : 0.0;
}
RvRsNetTrenchSegment::JointConnectionType RvRsNetTrenchSegment::jointConnection(int index) const {
  const RvRsNetTrenchSegmentParams* pipe = params(index);
  return pipe != nullptr ? pipe->jointConnection() : kJointNone;
}
// The joint is stored first because setWorkZoneByWidth reads it back from the record.
void RvRsNetTrenchSegment::setJointConnection(int index, JointConnectionType type) {
  RvRsNetTrenchSegmentParams* pipe = params(index);
  if (pipe == nullptr) return;
  pipe->setJointConnection(type);
  setWorkZoneByWidth(*pipe);
}

// Returns the full width with the pipe included, in the unit of the diameter. The one caller here,
// setWorkZoneByWidth, takes the diameter off again and halves the rest.
double RvRsNetTrenchSegment::minBottomWidthByParams(double d, PipePillingType pilling, JointConnectionType joint) {
  switch (pilling) {
    case kPillingType0:
      if (joint != kJointType0) return d;
      // Small pipes share a fixed width: 0.3 gives 0.7, 0.6 gives 0.9 and 0.8 gives 1.2. The first
      // two rules meet at 0.4, where both give 0.7, while above 0.7 the width steps from 1.0 to
      // about 1.05.
      if (d < 0.4) return 0.7;
      return d <= 0.7 ? d + 0.3 : 1.5 * d;
    // The bound is strict: 0.2 gives 0.4, but 0.219 itself stays 0.219.
    case kPillingType1:
      // Diameters are in metres: the bound is 219 mm.
      return joint == kJointType0 && d < 0.219 ? d + 0.2 : d;
    // The factor covers the pipe as well, so a diameter of 0.5 gives 1.1, which leaves 0.3 on each
    // side.
    case kPillingType2: return joint == kJointType0 ? 2.2 * d : d;
    case kPillingType3: return joint == kJointType0 ? 1.5 * d : d;
    case kPillingType4: {
      // The added widths by joint for diameters up to 0.5, 1.6 and 3.5; wider pipes add nothing.
      static constexpr double kAdded[3][3] = {{0.5, 0.8, 1.4}, {0.6, 1.0, 1.4}, {0.8, 1.2, 1.4}};
      static constexpr double kUpTo[3] = {0.5, 1.6, 3.5};
      // The joint serves as the row of kAdded, so this test keeps the index inside the table. A
      // pipe with another joint gets its bare diameter.
      if (joint < kJointType0 || joint > kJointType2) return d;
      // The first bound that holds wins, so kUpTo must stay in ascending order, and each bound is
      // inclusive. In row 1 a diameter of 0.5 gives 0.5 + 0.6 = 1.1, 0.6 gives 0.6 + 1.0 = 1.6,
      // and 4.0 passes every bound and stays 4.0.
      for (int k = 0; k < 3; ++k)
        if (d <= kUpTo[k]) return d + kAdded[joint][k];
      return d;
    }
    // A laying type with no case of its own adds nothing, which makes the work zone 0.
    default: return d;
  }
}

// ---- pipe records ----

RvRsNetTrenchSegment::RvRsNetTrenchSegmentParams* RvRsNetTrenchSegment::addParams() {
  // The segment owns the new record and the caller only borrows the pointer. It survives further
  // additions, since the list holds pointers and growing it moves those and not the records, but
  // it dies when the record is removed.
  assertWriteEnabled(true, true);
  std::unique_ptr<RvRsNetTrenchSegmentParams> pipe(new RvRsNetTrenchSegmentParams());
  pipe->setOwnerDbObject(ownerDbObject());
  mParams.push_back(std::move(pipe));
  return mParams.back().get();
}

// Takes ownership, so the caller must neither delete the record nor add it twice. The record's
// owner is left as it is; joinTo and separate set it before calling this.
void RvRsNetTrenchSegment::addParams(RvRsNetTrenchSegmentParams* params) {
  assertWriteEnabled(true, true);
  if (params != nullptr) mParams.emplace_back(params);
}

// The method is const, yet the record it returns can be changed: constness covers the list of
// pointers and not what they point to.
RvRsNetTrenchSegment::RvRsNetTrenchSegmentParams* RvRsNetTrenchSegment::params(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(mParams.size())) return nullptr;
  return mParams[static_cast<size_t>(index)].get();
}

int RvRsNetTrenchSegment::numberPipes() const {
  assertReadEnabled();
  return static_cast<int>(mParams.size());
}

// Erasing deletes the record and moves the later ones down by one, so pointers to it die and a
// loop that removes several should run from the end, as in separate. A bad index returns before
// the trench is marked.
void RvRsNetTrenchSegment::removeParam(int index) {
  assertWriteEnabled(true, true);
  if (index < 0 || index >= static_cast<int>(mParams.size())) return;
  mParams.erase(mParams.begin() + index);
  markTrenchForUpdate();
}

// Goes through removeParam so that the trench is marked for update; an already empty list marks
// nothing.
void RvRsNetTrenchSegment::removeAllParams() {
  while (!mParams.empty()) removeParam(0);
}

// ---- copies and resets ----

RvRsNetTrenchSegment* RvRsNetTrenchSegment::getCopy() const {
  // The caller owns the copy. Outputs, drawing entities and the index in the group are not carried
  // over and keep the constructor's values, although the section contours are copied.
  assertReadEnabled();
  auto* copy = new RvRsNetTrenchSegment();
  copy->mNumber = mNumber;
  copy->mStartElevation = mStartElevation;
  copy->mEndElevation = mEndElevation;
  copy->mLength = mLength;
  copy->mStartHeight = mStartHeight;
  copy->mEndHeight = mEndHeight;
  copy->mBottomWidth = mBottomWidth;
  rvnttrench::copyPolyline(mStartSectionContour, copy->mStartSectionContour);
  rvnttrench::copyPolyline(mEndSectionContour, copy->mEndSectionContour);
  // The copy has no pipe records yet, so this call brings only the segment's own choices. The
  // pipes' values arrive with the records copied on the next line.
  copy->copyUserParams(this);
  for (const auto& pipe : mParams) copy->mParams.emplace_back(pipe->getCopy());
  return copy;
}

// Pipes are matched by position: with three here and two in the other segment, the first two take
// values and the third stays as it was. A null source changes nothing.
void RvRsNetTrenchSegment::copyUserParams(const RvRsNetTrenchSegment* other) {
  assertWriteEnabled(true, true);
  if (other == nullptr) return;
  other->assertReadEnabled();
  mGrade = other->mGrade;
  mDensity = other->mDensity;
  mPipePilling = other->mPipePilling;
  mBucketType = other->mBucketType;
  mBucketVolumeType = other->mBucketVolumeType;
  mBucketVolume = other->mBucketVolume;
  // Copied and not derived again from the bucket, so a shortage set by hand survives the copy.
  mShortage = other->mShortage;
  mDescription = other->mDescription;
  mColor = other->mColor;
  const size_t both = std::min(mParams.size(), other->mParams.size());
  for (size_t i = 0; i < both; ++i) mParams[i]->copyUserParams(other->mParams[i].get());
}

// The pipe records stay in the list and only their input values are reset. The number and index go
// to -1, since 0 could be a real position.
void RvRsNetTrenchSegment::resetInputParams() {
  assertWriteEnabled(true, true);
  mNumber = -1;
  mIndexInGroup = -1;
  mStartElevation = 0.0;
  mEndElevation = 0.0;
  mLength = 0.0;
  mStartHeight = 0.0;
  mEndHeight = 0.0;
  mBottomWidth = 0.0;
  for (const auto& pipe : mParams) pipe->resetInputParams();
}

// Sets only the segment's own fields, without asserting; resetUserParams adds the assertion and
// the pipes. The grade starts at 2.0 and not at zero because it is used as a divisor.
void RvRsNetTrenchSegment::setUserDefaults() {
  mGrade = 2.0;
  mDensity = 0.0;
  mPipePilling = kPillingNone;
  mBucketType = RvDbNetTrench::kBucketNone;
  mBucketVolumeType = RvDbNetTrench::kVolumeOther;
  mBucketVolume = 0.0;
  mShortage = 0.0;
  mDescription.Empty();
}

void RvRsNetTrenchSegment::resetUserParams() {
  assertWriteEnabled(true, true);
  setUserDefaults();
  for (const auto& pipe : mParams) pipe->resetUserParams();
}

void RvRsNetTrenchSegment::resetOutputParams() {
  assertWriteEnabled(true, true);
  mBottomArea = 0.0;
  mSandVolume = 0.0;
  mFilingUpVolume = 0.0;
  mPipesVolume = 0.0;
  mTrenchVolume = 0.0;
  mStartSectionArea = 0.0;
  mEndSectionArea = 0.0;
  mManualDiggingVolume = 0.0;
  mMechanizedDiggingVolume = 0.0;
  mExcessVolume = 0.0;
  mExcessWeight = 0.0;
  // Drops all vertices, so that no contour outlives the section areas zeroed above.
  mStartSectionContour.reset(false, 0);
  mEndSectionContour.reset(false, 0);
}

// Resets values only: the pipe records, the drawing entities and the colours stay.
void RvRsNetTrenchSegment::resetAll() {
  resetInputParams();
  resetUserParams();
  resetOutputParams();
}

// ---- drawing entities ----

void RvRsNetTrenchSegment::setDrawingEntities(const AcArray<void*>& entities) {
  // The segment becomes the owner of the entities passed in, and the caller must not delete them.
  // The ones held before are deleted first, so the array must not contain pointers lent out by
  // getDrawingEntities. Each entry must really point to an AcDbEntity, since the cast from void*
  // checks nothing.
  assertWriteEnabled(true, true);
  mDrawingEntities.clear();
  for (void* entity : entities)
    if (entity != nullptr) mDrawingEntities.emplace_back(static_cast<AcDbEntity*>(entity));
}

// The array is cleared and refilled with borrowed pointers, valid until setDrawingEntities or a
// read from a drawing replaces the list. Whatever else the caller left in the array is deleted, so
// such entries must be heap entities that nobody else owns.
void RvRsNetTrenchSegment::getDrawingEntities(AcArray<void*>& entities) const {
  assertReadEnabled();
  // The segment's own entities handed out before are not the caller's to delete.
  for (void* entity : entities) {
    const bool own = std::any_of(mDrawingEntities.begin(), mDrawingEntities.end(),
                                 [&](const auto& held) { return held.get() == entity; });
    if (!own) delete static_cast<AcDbEntity*>(entity);
  }
  entities.setLogicalLength(0);
  for (const auto& entity : mDrawingEntities) entities.append(entity.get());
}

void RvRsNetTrenchSegment::getStartSectionContours(AcArray<void*>& contours) const {
  assertReadEnabled();
  rvnttrench::handOutCopy(mStartSectionContour, contours);
}

void RvRsNetTrenchSegment::getEndSectionContours(AcArray<void*>& contours) const {
  assertReadEnabled();
  rvnttrench::handOutCopy(mEndSectionContour, contours);
}
