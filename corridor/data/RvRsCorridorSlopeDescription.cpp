// The slope description record: its properties, the point codes of its Min and Max lines, the intervals
// it covers and its filing.
#include "RvRsCorridorSlopeDescription.h"

#include "RvDbCorridorSlopeStyle.h"
#include "RvScFiling.h"
#include "dbfiler.h"

namespace {

// Writes the count before the strings, which is how slopeReadCodes knows where the list ends and
// the next field begins.
void slopeWriteCodes(AcDbDwgFiler* filer, const AcArray<CString>& codes) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(codes.length()));
  for (const CString& code : codes) filer->writeString(code);
}

// Appends to the list, so callers pass an empty one. It returns nothing: a failure stays in the
// reader, and the caller must test in.ok() before using the codes.
void slopeReadCodes(rvscfile::Reader& in, AcArray<CString>& codes) {
  Adesk::Int32 count = 0;
  in.count(count, rvscfile::NegativeCount::kRefused);
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    CString code;
    in.read(code);
    if (in.ok()) codes.append(code);
  }
}

}  // namespace

// Both code lists start empty with no memory reserved and grow in blocks of 8 entries.
RvRsCorridorSlopeDescription::RvRsCorridorSlopeDescription(RvDbCorridorData* corridorData)
    : RvCrCorridorDescription(corridorData), mCodesMin(0, 8), mCodesMax(0, 8) {}

RvRsCorridorSlopeDescription::~RvRsCorridorSlopeDescription() = default;

int RvRsCorridorSlopeDescription::slopeDirectionTypeMin() const {
  assertReadEnabled();
  return mDirectionTypeMin;
}
// Stored as given, with no range check, as in the other integer setters for the Min and Max lines.
// A caller has to pass a meaningful value.
void RvRsCorridorSlopeDescription::setSlopeDirectionTypeMin(int value) {
  assertWriteEnabled();
  mDirectionTypeMin = value;
}
int RvRsCorridorSlopeDescription::slopeCalculateDirectionMin() const {
  assertReadEnabled();
  return mCalculateDirectionMin;
}
void RvRsCorridorSlopeDescription::setSlopeCalculateDirectionMin(int value) {
  assertWriteEnabled();
  mCalculateDirectionMin = value;
}
int RvRsCorridorSlopeDescription::slopeLineNumberMin() const {
  assertReadEnabled();
  return mLineNumberMin;
}
void RvRsCorridorSlopeDescription::setSlopeLineNumberMin(int value) {
  assertWriteEnabled();
  mLineNumberMin = value;
}
int RvRsCorridorSlopeDescription::slopeDirectionTypeMax() const {
  assertReadEnabled();
  return mDirectionTypeMax;
}
void RvRsCorridorSlopeDescription::setSlopeDirectionTypeMax(int value) {
  assertWriteEnabled();
  mDirectionTypeMax = value;
}
int RvRsCorridorSlopeDescription::slopeCalculateDirectionMax() const {
  assertReadEnabled();
  return mCalculateDirectionMax;
}
void RvRsCorridorSlopeDescription::setSlopeCalculateDirectionMax(int value) {
  assertWriteEnabled();
  mCalculateDirectionMax = value;
}
int RvRsCorridorSlopeDescription::slopeLineNumberMax() const {
  assertReadEnabled();
  return mLineNumberMax;
}
void RvRsCorridorSlopeDescription::setSlopeLineNumberMax(int value) {
  assertWriteEnabled();
  mLineNumberMax = value;
}

// ---- point codes of the Min and Max lines ----

int RvRsCorridorSlopeDescription::numSlopeCodesMin() const {
  assertReadEnabled();
  return mCodesMin.length();
}
// An index out of range gives an empty string, which looks the same as an empty code. Use
// numSlopeCodesMin to limit a loop.
CString RvRsCorridorSlopeDescription::slopeCodeMinAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mCodesMin.length() ? mCodesMin[index] : CString();
}
// Inserts and does not overwrite: the code at this index and those after it move up by one. With
// codes a, b, setting c at index 1 gives a, c, b. An index equal to the length appends, and a
// larger or negative one is ignored. To replace a code, remove the old one first.
void RvRsCorridorSlopeDescription::setSlopeCodeMinAt(int index, const CString& code) {
  assertWriteEnabled();
  if (index < 0 || index > mCodesMin.length()) return;
  mCodesMin.insertAt(index, code);
}
void RvRsCorridorSlopeDescription::appendSlopeCodeMin(const CString& code) {
  assertWriteEnabled();
  mCodesMin.append(code);
}
// Adds the whole list behind the existing codes and keeps its order; repeats are not filtered out.
void RvRsCorridorSlopeDescription::appendSlopeCodeMin(const AcArray<CString>& codes) {
  assertWriteEnabled();
  mCodesMin.append(codes);
}
// Later codes move down by one, so remove several from the highest index to the lowest.
void RvRsCorridorSlopeDescription::removeSlopeCodeMinAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mCodesMin.length()) return;
  mCodesMin.removeAt(index);
}
void RvRsCorridorSlopeDescription::removeAllSlopeCodesMin() {
  assertWriteEnabled();
  mCodesMin.removeAll();
}

int RvRsCorridorSlopeDescription::numSlopeCodesMax() const {
  assertReadEnabled();
  return mCodesMax.length();
}
CString RvRsCorridorSlopeDescription::slopeCodeMaxAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mCodesMax.length() ? mCodesMax[index] : CString();
}
// Inserts in the same way as setSlopeCodeMinAt, so the list grows by one with each accepted call.
void RvRsCorridorSlopeDescription::setSlopeCodeMaxAt(int index, const CString& code) {
  assertWriteEnabled();
  if (index < 0 || index > mCodesMax.length()) return;
  mCodesMax.insertAt(index, code);
}
void RvRsCorridorSlopeDescription::appendSlopeCodeMax(const CString& code) {
  assertWriteEnabled();
  mCodesMax.append(code);
}
void RvRsCorridorSlopeDescription::appendSlopeCodeMax(const AcArray<CString>& codes) {
  assertWriteEnabled();
  mCodesMax.append(codes);
}
// Ignores an index out of range. The Min and Max lists are separate, so the codes of the Min line
// stay as they are.
void RvRsCorridorSlopeDescription::removeSlopeCodeMaxAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mCodesMax.length()) return;
  mCodesMax.removeAt(index);
}
void RvRsCorridorSlopeDescription::removeAllSlopeCodesMax() {
  assertWriteEnabled();
  mCodesMax.removeAll();
}

// ---- filing ----

Acad::ErrorStatus RvRsCorridorSlopeDescription::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  writeHead(filer, kCurrentVersionNumber);
  filer->writeInt32(mDirectionType);
  filer->writeInt32(mPriorityLink);
  // Filed as a hard pointer, which keeps the style from being purged from the drawing while this
  // description refers to it.
  filer->writeHardPointerId(mStyleId);
  filer->writeBool(mAutoUpdate);
  slopeWriteCodes(filer, mCodesMin);
  filer->writeInt32(mDirectionTypeMin);
  filer->writeInt32(mCalculateDirectionMin);
  filer->writeInt32(mLineNumberMin);
  slopeWriteCodes(filer, mCodesMax);
  filer->writeInt32(mDirectionTypeMax);
  filer->writeInt32(mCalculateDirectionMax);
  filer->writeInt32(mLineNumberMax);
  // The writes are not checked one by one; a failure among them shows in the filer's status here.
  return filer->filerStatus();
}

// Reads in the order of dwgOutFields into locals, and the members change only after the last field
// has been read. A record that breaks off inside the Max block therefore leaves the Min values as
// they were too.
Acad::ErrorStatus RvRsCorridorSlopeDescription::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  FiledHead head;
  const Acad::ErrorStatus es = readHead(in, kCurrentVersionNumber, head);
  if (es != Acad::eOk) return es;
  Adesk::Int32 direction = 0, priority = 0;
  AcDbObjectId style;
  bool autoUpdate = false;
  AcArray<CString> codesMin(0, 8), codesMax(0, 8);
  Adesk::Int32 directionMin = 0, calculateMin = 0, lineMin = 0, directionMax = 0, calculateMax = 0, lineMax = 0;
  in.read(direction).read(priority).read(style, RvDbCorridorSlopeStyle::desc()).read(autoUpdate);
  slopeReadCodes(in, codesMin);
  in.read(directionMin).read(calculateMin).read(lineMin);
  slopeReadCodes(in, codesMax);
  in.read(directionMax).read(calculateMax).read(lineMax);
  // One test is enough for the reads above because the reader keeps its failure. The lines below
  // must stay after it.
  if (!in.ok()) return in.status();
  // The head is held back in a local until now, so that it changes together with the other fields
  // or not at all.
  takeHead(head);
  mDirectionType = direction;
  mPriorityLink = priority;
  mStyleId = style;
  mAutoUpdate = autoUpdate;
  mCodesMin = codesMin;
  mDirectionTypeMin = directionMin;
  mCalculateDirectionMin = calculateMin;
  mLineNumberMin = lineMin;
  mCodesMax = codesMax;
  mDirectionTypeMax = directionMax;
  mCalculateDirectionMax = calculateMax;
  mLineNumberMax = lineMax;
  return Acad::eOk;
}
