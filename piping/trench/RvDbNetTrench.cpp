// The trench entity: registration, its record lists with their numbering, moves and merging, the
// highlighted elements, colours and calculation.
#include "RvDbNetTrench.h"

#include <algorithm>

#include "RvNtRegistration.h"
#include "RvRsNetTrenchDitch.h"
#include "RvRsNetTrenchSegment.h"
#include "rvutNumbers.h"

namespace {

// {11511B81-38FE-4D7C-9231-2ADE7CC0F7FB}
constexpr CLSID kTrenchClassId = {0x11511B81, 0x38FE, 0x4D7C, {0x92, 0x31, 0x2A, 0xDE, 0x7C, 0xC0, 0xF7, 0xFB}};
constexpr int kTrenchProxyFlags = 3071;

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

template <class Record>
bool trenchHoldsAt(const std::vector<std::unique_ptr<Record>>& records, int index) {
  return index >= 0 && index < static_cast<int>(records.size());
}

template <class Record>
int trenchIndexOf(const std::vector<std::unique_ptr<Record>>& records, const void* record) {
  const auto found =
      std::find_if(records.begin(), records.end(), [&](const auto& held) { return held.get() == record; });
  return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

// Gives a new record its owner and the next number of its kind and puts it at the position.
template <class Record>
Record* trenchInsertNumbered(std::vector<std::unique_ptr<Record>>& records, size_t at, std::unique_ptr<Record> record,
                             AcDbObject* owner, Adesk::Int32& lastNumber) {
  record->setOwnerDbObject(owner);
  record->setNumber(++lastNumber);
  return records.insert(records.begin() + static_cast<std::ptrdiff_t>(at), std::move(record))->get();
}

// The sorted positions of the records with the numbers (numbers of no record skipped).
template <class Record>
std::vector<int> trenchPositionsOf(const std::vector<std::unique_ptr<Record>>& records, const AcArray<int>& numbers) {
  std::vector<int> positions;
  for (int number : numbers) {
    const int at = trenchIndexByNumber(records, number);
    if (at >= 0) positions.push_back(at);
  }
  if (!positions.empty()) rvutQSort(positions.data(), static_cast<int>(positions.size()));
  return positions;
}

// Moves each selected record one place towards the front (step -1) or the back (step +1), walking the
// selection from that side: a record stays at the end of the list, and behind a selected record that
// already holds the place it would move to.
template <class Record>
void trenchMoveRecords(std::vector<std::unique_ptr<Record>>& records, const AcArray<int>& numbers, int step) {
  std::vector<int> positions = trenchPositionsOf(records, numbers);
  if (step > 0) std::reverse(positions.begin(), positions.end());
  const int last = static_cast<int>(records.size()) - 1;
  for (size_t k = 0; k < positions.size(); ++k) {
    const int p = positions[k], to = p + step;
    if (to < 0 || to > last) continue;
    if (std::find(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(k), to) !=
        positions.begin() + static_cast<std::ptrdiff_t>(k))
      continue;
    std::swap(records[static_cast<size_t>(p)], records[static_cast<size_t>(to)]);
    positions[k] = to;
  }
}

}  // namespace

RVST_DEFINE_MEMBERS(RvDbNetTrench, rvntClass(u"RvDbEntity", u"RVDBNETTRENCH", u"Object of RvDbNetTrench",
                                             RvNt::kSeparatorTabs, kTrenchProxyFlags))

RvDbNetTrench::RvDbNetTrench() = default;

RvDbNetTrench::~RvDbNetTrench() = default;

Acad::ErrorStatus RvDbNetTrench::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kTrenchClassId;
  return Acad::eOk;
}

// ---- highlighted elements held by their records ----

Adesk::Int32 RvDbNetTrench::markerOf(const void* record) const {
  const int ditch = trenchIndexOf(mDitches, record);
  if (ditch >= 0) return ditch + 1;
  const int segment = trenchIndexOf(mSegments, record);
  if (segment >= 0) return static_cast<Adesk::Int32>(mDitches.size()) + segment + 1;
  return 0;
}

const void* RvDbNetTrench::recordAtMarker(Adesk::Int32 marker) const {
  const auto ditches = static_cast<Adesk::Int32>(mDitches.size());
  if (marker >= 1 && marker <= ditches) return mDitches[static_cast<size_t>(marker - 1)].get();
  const Adesk::Int32 segment = marker - ditches - 1;
  if (segment >= 0 && segment < static_cast<Adesk::Int32>(mSegments.size()))
    return mSegments[static_cast<size_t>(segment)].get();
  return nullptr;
}

std::vector<RvDbNetTrench::HeldHighlight> RvDbNetTrench::holdHighlights() const {
  std::vector<HeldHighlight> held;
  for (const auto& [marker, value] : mHighlightedElements)
    if (const void* record = recordAtMarker(marker)) held.push_back({record, value});
  return held;
}

// Entries of records no longer held, and entries that named no record, are dropped: they would name
// whatever record comes to stand at their marker.
void RvDbNetTrench::rekeyHighlights(const std::vector<HeldHighlight>& held) {
  mHighlightedElements.clear();
  for (const HeldHighlight& entry : held)
    if (const Adesk::Int32 marker = markerOf(entry.record)) mHighlightedElements[marker] = entry.value;
}

// ---- record lists ----

RvRsNetTrenchSegment* RvDbNetTrench::createNewSegment() {
  assertWriteEnabled();
  mNeedToUpdate = true;
  const auto held = holdHighlights();
  RvRsNetTrenchSegment* made =
      trenchInsertNumbered(mSegments, mSegments.size(),
                           std::unique_ptr<RvRsNetTrenchSegment>(new RvRsNetTrenchSegment()), this, mLastSegmentNumber);
  rekeyHighlights(held);
  return made;
}

RvRsNetTrenchSegment* RvDbNetTrench::createNewSegment(const RvRsNetTrenchSegment* source, int insertAfter) {
  assertWriteEnabled();
  if (source == nullptr || trenchIndexOf(mSegments, source) < 0) return nullptr;
  size_t at = mSegments.size();
  if (insertAfter != 0) {
    const int after = trenchIndexByNumber(mSegments, source->number());
    at = after < 0 ? 0 : static_cast<size_t>(after) + 1;
  }
  mNeedToUpdate = true;
  const auto held = holdHighlights();
  RvRsNetTrenchSegment* made = trenchInsertNumbered(
      mSegments, at, std::unique_ptr<RvRsNetTrenchSegment>(source->getCopy()), this, mLastSegmentNumber);
  rekeyHighlights(held);
  return made;
}

RvRsNetTrenchDitch* RvDbNetTrench::createNewDitch() {
  assertWriteEnabled();
  mNeedToUpdate = true;
  const auto held = holdHighlights();
  RvRsNetTrenchDitch* made = trenchInsertNumbered(
      mDitches, mDitches.size(), std::unique_ptr<RvRsNetTrenchDitch>(new RvRsNetTrenchDitch()), this, mLastDitchNumber);
  rekeyHighlights(held);
  return made;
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

RvRsNetTrenchSegment* RvDbNetTrench::segmentByPoint(const AcGePoint3d& point, double tolerance) const {
  assertReadEnabled();
  for (const auto& segment : mSegments)
    if (segment->isPointInside(point, tolerance)) return segment.get();
  return nullptr;
}

RvRsNetTrenchDitch* RvDbNetTrench::ditchByPoint(const AcGePoint3d& point, double tolerance) const {
  assertReadEnabled();
  for (const auto& ditch : mDitches)
    if (ditch->isPointInside(point, tolerance) != 0) return ditch.get();
  return nullptr;
}

void RvDbNetTrench::removeSegmentAt(int index) {
  assertWriteEnabled();
  if (!trenchHoldsAt(mSegments, index)) return;
  const auto held = holdHighlights();
  mSegments.erase(mSegments.begin() + index);
  rekeyHighlights(held);
  mNeedToUpdate = true;
}

void RvDbNetTrench::removeDitchAt(int index) {
  assertWriteEnabled();
  if (!trenchHoldsAt(mDitches, index)) return;
  const auto held = holdHighlights();
  mDitches.erase(mDitches.begin() + index);
  rekeyHighlights(held);
  mNeedToUpdate = true;
}

void RvDbNetTrench::removeSegmentByNumber(int number) { removeSegmentAt(trenchIndexByNumber(mSegments, number)); }

void RvDbNetTrench::removeDitchByNumber(int number) { removeDitchAt(trenchIndexByNumber(mDitches, number)); }

void RvDbNetTrench::removeSegment(RvRsNetTrenchSegment* segment) { removeSegmentAt(trenchIndexOf(mSegments, segment)); }

void RvDbNetTrench::removeDitch(RvRsNetTrenchDitch* ditch) { removeDitchAt(trenchIndexOf(mDitches, ditch)); }

void RvDbNetTrench::clearAll() {
  assertWriteEnabled();
  mSegments.clear();
  mDitches.clear();
  mHighlightedElements.clear();
  mLastSegmentNumber = -1;
  mLastDitchNumber = -1;
}

void RvDbNetTrench::moveSegmentsUp(const AcArray<int>& numbers) {
  assertWriteEnabled();
  const auto held = holdHighlights();
  trenchMoveRecords(mSegments, numbers, -1);
  rekeyHighlights(held);
}

void RvDbNetTrench::moveSegmentsDown(const AcArray<int>& numbers) {
  assertWriteEnabled();
  const auto held = holdHighlights();
  trenchMoveRecords(mSegments, numbers, +1);
  rekeyHighlights(held);
}

void RvDbNetTrench::moveDitchesUp(const AcArray<int>& numbers) {
  assertWriteEnabled();
  const auto held = holdHighlights();
  trenchMoveRecords(mDitches, numbers, -1);
  rekeyHighlights(held);
}

void RvDbNetTrench::moveDitchesDown(const AcArray<int>& numbers) {
  assertWriteEnabled();
  const auto held = holdHighlights();
  trenchMoveRecords(mDitches, numbers, +1);
  rekeyHighlights(held);
}

// A join removes the later segment and may put split pieces into the list, so the count is read again
// at every step; after a join the segment that came to stand at k is tested too.
void RvDbNetTrench::mergeSegments() {
  assertWriteEnabled();
  for (size_t i = 0; i + 1 < mSegments.size(); ++i) {
    for (size_t k = i + 1; k < mSegments.size();) {
      RvRsNetTrenchSegment* first = mSegments[i].get();
      RvRsNetTrenchSegment* later = mSegments[k].get();
      const bool joined = later->isCanJoinTo(first) && first->joinTo(later) != nullptr;
      if (!joined || (k < mSegments.size() && mSegments[k].get() == later)) ++k;
    }
  }
}

// ---- computation ----

void RvDbNetTrench::calculate() {
  assertWriteEnabled();
  for (const auto& segment : mSegments) segment->calculate();
  for (const auto& ditch : mDitches) ditch->calculate();
  mNeedToUpdate = true;
}

bool RvDbNetTrench::isNeedToUpdate() const {
  assertReadEnabled();
  return mNeedToUpdate;
}

void RvDbNetTrench::setNeedToUpdate(bool needToUpdate) {
  assertWriteEnabled();
  mNeedToUpdate = needToUpdate;
}

bool RvDbNetTrench::isDrawOnPlot() const {
  assertReadEnabled();
  return mDrawOnPlot;
}

void RvDbNetTrench::setDrawOnPlot(bool drawOnPlot) {
  assertWriteEnabled();
  mDrawOnPlot = drawOnPlot;
}

// ---- highlighting ----

void RvDbNetTrench::highlightElement(const RvRsNetTrenchSegment* segment) {
  assertWriteEnabled();
  if (const Adesk::Int32 marker = markerOf(segment)) mHighlightedElements[marker] = 1;
}

void RvDbNetTrench::highlightElement(const RvRsNetTrenchDitch* ditch) {
  assertWriteEnabled();
  if (const Adesk::Int32 marker = markerOf(ditch)) mHighlightedElements[marker] = 1;
}

int RvDbNetTrench::isElementHightlighted(const RvRsNetTrenchSegment* segment) const {
  assertReadEnabled();
  return isMarkerHighlighted(markerOf(segment)) ? 1 : 0;
}

int RvDbNetTrench::isElementHightlighted(const RvRsNetTrenchDitch* ditch) const {
  assertReadEnabled();
  return isMarkerHighlighted(markerOf(ditch)) ? 1 : 0;
}

bool RvDbNetTrench::isMarkerHighlighted(Adesk::Int32 marker) const {
  const auto found = mHighlightedElements.find(marker);
  return marker != 0 && found != mHighlightedElements.end() && found->second == 1;
}

void RvDbNetTrench::unhighlightElements() {
  assertWriteEnabled();
  mHighlightedElements.clear();
}

const std::map<Adesk::Int32, Adesk::Int32>& RvDbNetTrench::highlightedElements() const {
  assertReadEnabled();
  return mHighlightedElements;
}

// ---- colours ----

Acad::ErrorStatus RvDbNetTrench::setColor(const RvCmColor& color, bool doSubents, AcDbDatabase*) {
  assertWriteEnabled();
  for (const auto& ditch : mDitches) ditch->setColor(color, true);
  for (const auto& segment : mSegments) segment->setColor(color, true);
  return AcDbEntity::setColor(color, doSubents);
}

Acad::ErrorStatus RvDbNetTrench::setColorIndex(Adesk::UInt16 colorIndex, Adesk::Boolean doSubents) {
  assertWriteEnabled();
  for (const auto& ditch : mDitches) ditch->setColorIndex(colorIndex, true);
  for (const auto& segment : mSegments) segment->setColorIndex(colorIndex, true);
  return AcDbEntity::setColorIndex(colorIndex, doSubents);
}
