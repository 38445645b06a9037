// The corridor data entity: registration, copies, its intervals and descriptions, the sample-line and
// station queries and filing in both orders.
#include "RvDbCorridorData.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "RvCrRegistration.h"
#include "RvCrTypes.h"
#include "RvDbAlignment.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbProfile.h"
#include "RvDbSampleLine.h"
#include "RvScRegistration.h"
#include "RvScFiling.h"
#include "RvStObjectCopies.h"
#include "RvUtLockDocument.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "gegbl.h"
#include "plan/RvRsAlignmentPlan.h"
#include "rvdbEntities.h"
#include "rvobServices.h"
#include "rvstDrawingSettings.h"

namespace {

// Every proxy edit allowed, the material change included.
constexpr int kCorridorDataProxyFlags = 3071;

}  // namespace

void RvDbCorridorData::eraseOwnEntity(const AcDbObjectId& id) {
  const bool previous = rvobIsEraseEnabled();
  rvobSetEraseEnabled(true);
  rvdbEraseEntity(id);
  rvobSetEraseEnabled(previous);
}

RVST_DEFINE_MEMBERS(RvDbCorridorData, rvcrClass(u"RvDbStyleEntity", u"RVDBCORRIDORDATA",
                                                rvscRegistrationText(u"RvCrObjects", u"Object of RvDbCorridorData",
                                                                     RvSc::kSeparatorShort),
                                                kCorridorDataProxyFlags))

RvDbCorridorData::RvDbCorridorData(const AcDbObjectId& alignmentId, int checkDrawingVersion)
    : mAlignmentId(alignmentId),
      mIntervals(0, 8),
      mSurfaceDescriptions(0, 8),
      mSlopeDescriptions(0, 8),
      mCheckDrawingVersion(checkDrawingVersion) {}

RvDbCorridorData::RvDbCorridorData(const RvDbCorridorData& other)
    : RvDbStyleEntity(),
      mIntervals(0, 8),
      mSurfaceDescriptions(0, 8),
      mSlopeDescriptions(0, 8),
      mCheckDrawingVersion(0) {
  *this = other;
}

RvDbCorridorData& RvDbCorridorData::operator=(const RvDbCorridorData& other) {
  if (&other == this) return *this;
  assertWriteEnabled();
  RvDbStyleEntity::operator=(other);
  mAlignmentId = other.mAlignmentId;
  mProfileId = other.mProfileId;
  mNextIntervalNumber = other.mNextIntervalNumber;
  mCorridorStyleSet = other.mCorridorStyleSet;
  mIntervals = other.mIntervals;
  mSurfaceDescriptions = other.mSurfaceDescriptions;
  mSlopeDescriptions = other.mSlopeDescriptions;
  takeOwnership();
  return *this;
}

RvDbCorridorData::~RvDbCorridorData() = default;

AcRxObject* RvDbCorridorData::clone() const { return rvstCloneOf(*this); }

void RvDbCorridorData::takeOwnership() {
  for (RvRsCorridorInterval& interval : mIntervals) interval.setOwnerDbObject(this);
  for (RvRsCorridorSurfaceDescription& description : mSurfaceDescriptions) description.setOwnerDbObject(this);
  for (RvRsCorridorSlopeDescription& description : mSlopeDescriptions) description.setOwnerDbObject(this);
}

// ---- links ----

AcDbObjectId RvDbCorridorData::alignmentId() const {
  assertReadEnabled();
  return mAlignmentId;
}
void RvDbCorridorData::setAlignmentId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mAlignmentId = id;
}
AcDbObjectId RvDbCorridorData::profileId() const {
  assertReadEnabled();
  return mProfileId;
}
void RvDbCorridorData::setProfileId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mProfileId = id;
}
AcDbObjectId RvDbCorridorData::corridorStyleSet() const {
  assertReadEnabled();
  return mCorridorStyleSet;
}
void RvDbCorridorData::setCorridorStyleSet(const AcDbObjectId& id) {
  assertWriteEnabled();
  mCorridorStyleSet = id;
}

RvDbAlignment* RvDbCorridorData::alignment(AcDb::OpenMode mode) const {
  assertReadEnabled();
  RvDbAlignment* alignment = nullptr;
  if (acdbOpenObject(alignment, mAlignmentId, mode) != Acad::eOk) return nullptr;
  return alignment;
}

// ---- intervals ----

int RvDbCorridorData::intervalCount() const {
  assertReadEnabled();
  return mIntervals.length();
}
const RvRsCorridorInterval* RvDbCorridorData::intervalAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mIntervals.length() ? &mIntervals[index] : nullptr;
}
RvRsCorridorInterval* RvDbCorridorData::intervalAt(int index) {
  assertWriteEnabled();
  return index >= 0 && index < mIntervals.length() ? &mIntervals[index] : nullptr;
}
const RvRsCorridorInterval* RvDbCorridorData::intervalByNumber(int number) const {
  const int index = intervalIndexByNumber(number);
  return index < 0 ? nullptr : &mIntervals[index];
}
RvRsCorridorInterval* RvDbCorridorData::intervalByNumber(int number) {
  assertWriteEnabled();
  const int index = intervalIndexByNumber(number);
  return index < 0 ? nullptr : &mIntervals[index];
}
int RvDbCorridorData::intervalIndexByNumber(int number) const {
  assertReadEnabled();
  for (int i = 0; i < mIntervals.length(); ++i) {
    if (mIntervals[i].number() == static_cast<Adesk::UInt32>(number)) return i;
  }
  return -1;
}

void RvDbCorridorData::numberAndName(RvRsCorridorInterval& interval) {
  interval.setOwnerDbObject(this);
  interval.setNumber(mNextIntervalNumber++);
  interval.setName(RvRsCorridorInterval::kDefaultName);
}

RvRsCorridorInterval* RvDbCorridorData::appendInterval() {
  assertWriteEnabled();
  AcDbObjectPointer<RvDbAlignment> alignment(mAlignmentId, AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk) return nullptr;
  const RvRsAlignmentPlan& plan = alignment->plan();
  const double start = mIntervals.isEmpty() ? plan.startStation() : mIntervals.last().stationEnd();
  RvRsCorridorInterval interval(start, plan.endStation());
  numberAndName(interval);
  mIntervals.append(interval);
  RvRsCorridorInterval& appended = mIntervals.last();
  appended.setOwnerDbObject(this);
  return &appended;
}

RvRsCorridorInterval* RvDbCorridorData::insertIntervalCopy(int index, int at, double station) {
  RvRsCorridorInterval copy(mIntervals[index]);
  copy.setStationStart(station);
  copy.setStationEnd(station);
  numberAndName(copy);
  mIntervals.insertAt(at, copy);
  // Entries moved by the insertion point their sample data at themselves again.
  for (int i = at; i < mIntervals.length(); ++i) mIntervals[i].setOwnerDbObject(this);
  return &mIntervals[at];
}

RvRsCorridorInterval* RvDbCorridorData::insertIntervalBefore(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mIntervals.length()) return nullptr;
  return insertIntervalCopy(index, index, mIntervals[index].stationStart());
}

RvRsCorridorInterval* RvDbCorridorData::insertIntervalAfter(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mIntervals.length()) return nullptr;
  return insertIntervalCopy(index, index + 1, mIntervals[index].stationEnd());
}

bool RvDbCorridorData::breakInterval(int index, double station) {
  assertWriteEnabled();
  if (index < 0 || index >= mIntervals.length()) return false;
  const RvRsCorridorInterval& broken = mIntervals[index];
  if (station < broken.stationStart() || station > broken.stationEnd()) return false;
  RvRsCorridorInterval* first = insertIntervalBefore(index);
  first->setStationEnd(station);
  mIntervals[index + 1].setStationStart(station);
  return true;
}

void RvDbCorridorData::removeIntervalAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mIntervals.length()) return;
  RvUtLockDocument lock;
  // A sample line that a remaining interval also covers (a shared end station) keeps its design
  // section: that interval placed it, or will place it again.
  AcDbObjectIdArray covered;
  for (int i = 0; i < mIntervals.length(); ++i) {
    if (i != index) covered.append(formatSampleLineIds(i));
  }
  const AcDbObjectIdArray lines = formatSampleLineIds(index);
  for (const AcDbObjectId& lineId : lines) {
    if (covered.contains(lineId)) continue;
    AcDbObjectId sectionId;
    {
      AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
      if (line.openStatus() != Acad::eOk) continue;
      sectionId = line->redSectionId();
    }
    if (!sectionId.isNull()) eraseOwnEntity(sectionId);
  }
  mIntervals.removeAt(index);
  for (int i = index; i < mIntervals.length(); ++i) mIntervals[i].setOwnerDbObject(this);
}

// ---- descriptions ----

int RvDbCorridorData::surfaceDescriptionsCount() const {
  assertReadEnabled();
  return mSurfaceDescriptions.length();
}
int RvDbCorridorData::createSurfaceDescription() {
  assertWriteEnabled();
  const RvRsCorridorSurfaceDescription description(this);
  mSurfaceDescriptions.append(description);
  mSurfaceDescriptions.last().setOwnerDbObject(this);
  return mSurfaceDescriptions.length() - 1;
}
void RvDbCorridorData::removeSurfaceDescription(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mSurfaceDescriptions.length()) return;
  mSurfaceDescriptions.removeAt(index);
}
const RvRsCorridorSurfaceDescription* RvDbCorridorData::surfaceDescriptionAt(int index) const {
  return index >= 0 && index < mSurfaceDescriptions.length() ? &mSurfaceDescriptions[index] : nullptr;
}
RvRsCorridorSurfaceDescription* RvDbCorridorData::surfaceDescriptionAt(int index) {
  return index >= 0 && index < mSurfaceDescriptions.length() ? &mSurfaceDescriptions[index] : nullptr;
}
int RvDbCorridorData::slopeDescriptionsCount() const {
  assertReadEnabled();
  return mSlopeDescriptions.length();
}
int RvDbCorridorData::createSlopeDescription() {
  assertWriteEnabled();
  const RvRsCorridorSlopeDescription description(this);
  mSlopeDescriptions.append(description);
  mSlopeDescriptions.last().setOwnerDbObject(this);
  return mSlopeDescriptions.length() - 1;
}
void RvDbCorridorData::removeSlopeDescription(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mSlopeDescriptions.length()) return;
  mSlopeDescriptions.removeAt(index);
}
const RvRsCorridorSlopeDescription* RvDbCorridorData::slopeDescriptionAt(int index) const {
  return index >= 0 && index < mSlopeDescriptions.length() ? &mSlopeDescriptions[index] : nullptr;
}
RvRsCorridorSlopeDescription* RvDbCorridorData::slopeDescriptionAt(int index) {
  return index >= 0 && index < mSlopeDescriptions.length() ? &mSlopeDescriptions[index] : nullptr;
}

// ---- design sections and station queries ----

void RvDbCorridorData::updateTargetData() {
  assertWriteEnabled();
  for (RvRsCorridorInterval& interval : mIntervals) interval.updateTargetData();
}

AcDbObjectIdArray RvDbCorridorData::formatSampleLineIds(int intervalIndex) const {
  AcArray<int> indexes;
  indexes.append(intervalIndex);
  return formatSampleLineIds(indexes);
}

AcDbObjectIdArray RvDbCorridorData::formatSampleLineIds(const AcArray<int>& intervalIndexes) const {
  assertReadEnabled();
  AcDbObjectIdArray result;
  if (intervalIndexes.isEmpty()) return result;
  AcDbObjectIdArray lines;
  {
    AcDbObjectPointer<RvDbAlignment> alignment(mAlignmentId, AcDb::kForRead);
    if (alignment.openStatus() != Acad::eOk) return result;
    alignment->lineGetObjectIdArray(lines);
  }
  int cursor = 0;
  for (int i = 0; i < lines.length() && cursor < intervalIndexes.length();) {
    double station = 0.0;
    {
      AcDbObjectPointer<RvDbSampleLine> line(lines[i], AcDb::kForRead);
      if (line.openStatus() != Acad::eOk) {
        ++i;
        continue;
      }
      station = line->station();
    }
    const int index = intervalIndexes[cursor];
    if (index < 0 || index >= mIntervals.length()) {
      ++cursor;
      continue;
    }
    const RvRsCorridorInterval& interval = mIntervals[index];
    if (station > interval.stationEnd()) {
      ++cursor;
      continue;
    }
    if (station >= interval.stationStart()) result.append(lines[i]);
    ++i;
  }
  return result;
}

AcDbObjectIdArray RvDbCorridorData::formatRedSectionIds(const AcArray<int>& intervalIndexes) const {
  AcDbObjectIdArray result;
  for (const AcDbObjectId& lineId : formatSampleLineIds(intervalIndexes)) {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    if (line.openStatus() == Acad::eOk) result.append(line->redSectionId());
  }
  return result;
}

AcArray<double> RvDbCorridorData::implicitStations(const AcArray<int>& intervalNumbers) const {
  assertReadEnabled();
  std::vector<double> stations;
  for (int number : intervalNumbers) {
    const RvRsCorridorInterval* interval = intervalByNumber(number);
    if (interval == nullptr) continue;
    AcArray<double> found;
    found.append(interval->stationStart());
    interval->getStationsForImaginaryRedSectionsByAligPlan(found);
    interval->getStationsForImaginaryRedSectionsByAligProfile(found);
    interval->getStationsForImaginaryRedSectionsByTarget(found);
    const RvRsCorridorIntervalSampleData& sampling = interval->intervalSampleData();
    for (int i = 0; i < sampling.additionalStaionCount(); ++i) found.append(sampling.additionalStation(i));
    found.append(interval->stationEnd());
    // A station that is no number has no place in the order.
    for (double station : found) {
      if (std::isfinite(station)) stations.push_back(station);
    }
  }
  std::sort(stations.begin(), stations.end());
  const double tol = AcGeContext::gTol.equalPoint();
  AcArray<double> result;
  for (double station : stations) {
    if (!result.isEmpty() && station - result.last() < tol) continue;
    result.append(station);
  }
  return result;
}

void RvDbCorridorData::resetCheckDrawingVersion() {
  assertWriteEnabled();
  mCheckDrawingVersion = 0;
}

// ---- entity protocol ----

Adesk::Boolean RvDbCorridorData::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }

void RvDbCorridorData::subList() const { RvDbStyleEntity::subList(); }

int RvDbCorridorData::drawingVersion(const AcDbDwgFiler* filer) const {
  // A copy in the making is in no drawing yet: the drawing of the transfer decides for both ends.
  AcDbDatabase* db = database() != nullptr ? database() : filer->database();
  if (db == nullptr) return kRvstNoDrawingVersion;
  try {
    return rvstDatabaseDrawingVersion(db);
  } catch (...) { return kRvstNoDrawingVersion; }
}

bool RvDbCorridorData::versionFirst(const AcDbDwgFiler* filer, bool reading) const {
  // Only drawing files keep the old order: undo, copies and id translation write and read one object in
  // one run, so both ends take the current order.
  if (filer->filerType() != AcDb::kFileFiler) return false;
  if (reading && mCheckDrawingVersion == 0) return false;
  return drawingVersion(filer) <= kLastVersionFirstDrawing;
}

Acad::ErrorStatus RvDbCorridorData::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = Acad::eOk;
  if (versionFirst(filer, false)) {
    filer->writeUInt32(kCurrentVersionNumber);
    if ((es = RvDbStyleEntity::dwgOutFields(filer)) != Acad::eOk) return es;
  } else {
    if ((es = RvDbStyleEntity::dwgOutFields(filer)) != Acad::eOk) return es;
    filer->writeUInt32(kCurrentVersionNumber);
  }
  filer->writeHardPointerId(mAlignmentId);
  filer->writeHardPointerId(mProfileId);
  filer->writeHardPointerId(mCorridorStyleSet);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mIntervals.length()));
  for (const RvRsCorridorInterval& interval : mIntervals) {
    if ((es = interval.dwgOutFields(filer)) != Acad::eOk) return es;
  }
  filer->writeUInt32(static_cast<Adesk::UInt32>(mSurfaceDescriptions.length()));
  for (const RvRsCorridorSurfaceDescription& description : mSurfaceDescriptions) {
    if ((es = description.dwgOutFields(filer)) != Acad::eOk) return es;
  }
  filer->writeUInt32(static_cast<Adesk::UInt32>(mSlopeDescriptions.length()));
  for (const RvRsCorridorSlopeDescription& description : mSlopeDescriptions) {
    if ((es = description.dwgOutFields(filer)) != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCorridorData::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = Acad::eOk;
  const Adesk::Int64 start = filer->tell();
  bool read = false;
  if (versionFirst(filer, true)) {
    rvscfile::Reader first(filer);
    es = rvscfile::readVersion(first, kCurrentVersionNumber, version);
    if (es == Acad::eOk) es = RvDbStyleEntity::dwgInFields(filer);
    read = es == Acad::eOk;
    // A drawing read from DXF has its version record after its entities, so it looks old while they are
    // read: an object filed in the current order is then read again as such.
    if (!read && filer->seek(start, 0) != Acad::eOk) return es;
    if (!read) filer->resetFilerStatus();
  }
  rvscfile::Reader in(filer);
  if (!read) {
    if ((es = RvDbStyleEntity::dwgInFields(filer)) != Acad::eOk) return es;
    if ((es = rvscfile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk) return es;
  }
  AcDbObjectId alignmentId, profileId, styleSet;
  in.read(alignmentId, RvDbAlignment::desc()).read(profileId, RvDbProfile::desc());
  in.read(styleSet, RvDbCorridorCodeStyleSet::desc());
  // Entries are read into lists of their own and taken only when the whole object read.
  AcArray<RvRsCorridorInterval> intervals(0, 8);
  AcArray<RvRsCorridorSurfaceDescription> surfaces(0, 8);
  AcArray<RvRsCorridorSlopeDescription> slopes(0, 8);
  Adesk::UInt32 nextNumber = 1;
  Adesk::Int32 count = 0;
  in.count(count, rvscfile::NegativeCount::kRefused);
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    RvRsCorridorInterval interval(0.0, 0.0, this);
    in.nested(interval.dwgInFields(filer));
    if (!in.ok()) break;
    nextNumber = std::max(nextNumber, interval.number() + 1);
    intervals.append(interval);
  }
  in.count(count, rvscfile::NegativeCount::kRefused);
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    RvRsCorridorSurfaceDescription description(this);
    in.nested(description.dwgInFields(filer));
    if (in.ok()) surfaces.append(description);
  }
  in.count(count, rvscfile::NegativeCount::kRefused);
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    RvRsCorridorSlopeDescription description(this);
    in.nested(description.dwgInFields(filer));
    if (in.ok()) slopes.append(description);
  }
  if (!in.ok()) return in.status();
  mAlignmentId = alignmentId;
  mProfileId = profileId;
  mCorridorStyleSet = styleSet;
  mIntervals = intervals;
  mSurfaceDescriptions = surfaces;
  mSlopeDescriptions = slopes;
  mNextIntervalNumber = nextNumber;
  takeOwnership();
  return Acad::eOk;
}
