#include "RvDbNetTrench.h"

#include <algorithm>

#include "RvRsNetTrenchDitch.h"
#include "RvRsNetTrenchSegment.h"

namespace {

// The position of the first record with the number; -1 when none.
template <class Record>
int trenchIndexByNumber(const std::vector<std::unique_ptr<Record>>& records, int number) {
  for (size_t i = 0; i < records.size(); ++i)
    if (records[i]->number() == number) return static_cast<int>(i);
  return -1;
}

template <class Record>
Record* trenchRecordAt(const std::vector<std::unique_ptr<Record>>& records, int index) {
  if (index < 0 || index >= static_cast<int>(records.size())) return nullptr;
  return records[static_cast<size_t>(index)].get();
}

// Deletes the record at the position; false when there is none.
template <class Record>
bool trenchEraseAt(std::vector<std::unique_ptr<Record>>& records, int index) {
  if (index < 0 || index >= static_cast<int>(records.size())) return false;
  records.erase(records.begin() + index);
  return true;
}

template <class Record>
int trenchIndexOf(const std::vector<std::unique_ptr<Record>>& records, const Record* record) {
  const auto found =
      std::find_if(records.begin(), records.end(), [&](const auto& held) { return held.get() == record; });
  return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

// Gives a new record its owner and the next number of its kind and appends it.
template <class Record>
Record* trenchAppendNumbered(std::vector<std::unique_ptr<Record>>& records, std::unique_ptr<Record> record,
                             AcDbObject* owner, Adesk::Int32& lastNumber) {
  record->setOwnerDbObject(owner);
  record->setNumber(++lastNumber);
  records.push_back(std::move(record));
  return records.back().get();
}

}  // namespace

RvDbNetTrench::RvDbNetTrench() = default;

RvDbNetTrench::~RvDbNetTrench() = default;

RvRsNetTrenchSegment* RvDbNetTrench::createNewSegment() {
  assertWriteEnabled();
  mNeedToUpdate = true;
  return trenchAppendNumbered(mSegments, std::unique_ptr<RvRsNetTrenchSegment>(new RvRsNetTrenchSegment()), this,
                              mLastSegmentNumber);
}

RvRsNetTrenchDitch* RvDbNetTrench::createNewDitch() {
  assertWriteEnabled();
  mNeedToUpdate = true;
  return trenchAppendNumbered(mDitches, std::unique_ptr<RvRsNetTrenchDitch>(new RvRsNetTrenchDitch()), this,
                              mLastDitchNumber);
}

int RvDbNetTrench::segmentNumber() const {
  assertReadEnabled();
  return static_cast<int>(mSegments.size());
}

int RvDbNetTrench::ditchNumber() const {
  assertReadEnabled();
  return static_cast<int>(mDitches.size());
}

RvRsNetTrenchSegment* RvDbNetTrench::segmentAt(int index) const {
  assertReadEnabled();
  return trenchRecordAt(mSegments, index);
}

RvRsNetTrenchDitch* RvDbNetTrench::ditchAt(int index) const {
  assertReadEnabled();
  return trenchRecordAt(mDitches, index);
}

RvRsNetTrenchSegment* RvDbNetTrench::segmentByNumber(int number) const {
  assertReadEnabled();
  return trenchRecordAt(mSegments, trenchIndexByNumber(mSegments, number));
}

RvRsNetTrenchDitch* RvDbNetTrench::ditchByNumber(int number) const {
  assertReadEnabled();
  return trenchRecordAt(mDitches, trenchIndexByNumber(mDitches, number));
}

int RvDbNetTrench::segmentIndexByNumber(int number) const {
  assertReadEnabled();
  return trenchIndexByNumber(mSegments, number);
}

int RvDbNetTrench::ditchIndexByNumber(int number) const {
  assertReadEnabled();
  return trenchIndexByNumber(mDitches, number);
}

RvRsNetTrenchDitch* RvDbNetTrench::ditchByPoint(const AcGePoint3d& point, double tolerance) const {
  assertReadEnabled();
  for (const auto& ditch : mDitches)
    if (ditch->isPointInside(point, tolerance) != 0) return ditch.get();
  return nullptr;
}

void RvDbNetTrench::removeSegmentAt(int index) {
  assertWriteEnabled();
  if (trenchEraseAt(mSegments, index)) mNeedToUpdate = true;
}

void RvDbNetTrench::removeDitchAt(int index) {
  assertWriteEnabled();
  if (trenchEraseAt(mDitches, index)) mNeedToUpdate = true;
}

void RvDbNetTrench::removeSegmentByNumber(int number) { removeSegmentAt(trenchIndexByNumber(mSegments, number)); }

void RvDbNetTrench::removeDitchByNumber(int number) { removeDitchAt(trenchIndexByNumber(mDitches, number)); }

void RvDbNetTrench::removeSegment(RvRsNetTrenchSegment* segment) { removeSegmentAt(trenchIndexOf(mSegments, segment)); }

void RvDbNetTrench::removeDitch(RvRsNetTrenchDitch* ditch) { removeDitchAt(trenchIndexOf(mDitches, ditch)); }

void RvDbNetTrench::clearAll() {
  assertWriteEnabled();
  mSegments.clear();
  mDitches.clear();
  mLastSegmentNumber = -1;
  mLastDitchNumber = -1;
}

bool RvDbNetTrench::isNeedToUpdate() const {
  assertReadEnabled();
  return mNeedToUpdate;
}

void RvDbNetTrench::setNeedToUpdate(bool needToUpdate) {
  assertWriteEnabled();
  mNeedToUpdate = needToUpdate;
}
