// The plain fields of the profile: links, kind, offset parts and the creation options.
#include "RvDbProfile.h"

// Reads and writes the fields of the options record mF and keeps the id lists and offset parts
// inside it in order. The accessors first assert that the profile is open for the access they
// need, then touch mF directly. The link setters change this profile's side alone: the object at
// the other end is not told, so a caller that joins two objects sets both. Lists filled through
// the append methods hold an id once, and offset parts added through offsetPartAppend stay sorted
// and free of overlaps.
const RvDbProfile::Options& RvDbProfile::options() const {
  assertReadEnabled();
  return mF;
}

// Replaces the whole record in one go, links, id lists and offset parts included. The parts are
// taken as they come, without the overlap test of offsetPartAppend.
void RvDbProfile::setOptions(const Options& options) {
  assertWriteEnabled();
  mF = options;
}

AcDbObjectId RvDbProfile::alignmentId() const {
  assertReadEnabled();
  return mF.alignmentId;
}

void RvDbProfile::setAlignmentId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mF.alignmentId = id;
}

int RvDbProfile::profileNumber() const {
  assertReadEnabled();
  return mF.profileNumber;
}

void RvDbProfile::setProfileNumber(int number) {
  assertWriteEnabled();
  mF.profileNumber = number;
}

RvPf::ProfileType RvDbProfile::profileType() const {
  assertReadEnabled();
  return mF.profileType;
}

void RvDbProfile::setProfileType(RvPf::ProfileType type) {
  assertWriteEnabled();
  mF.profileType = type;
}

AcDbObjectId RvDbProfile::profileSourceId() const {
  assertReadEnabled();
  return mF.profileSourceId;
}

void RvDbProfile::setProfileSourceId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mF.profileSourceId = id;
}

AcDbObjectId RvDbProfile::profileOtherId() const {
  assertReadEnabled();
  return mF.profileOtherId;
}

void RvDbProfile::setProfileOtherId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mF.profileOtherId = id;
}

namespace {
void rvpfAppendOnce(AcDbObjectIdArray& ids, const AcDbObjectId& id) {
  if (!ids.contains(id)) ids.append(id);
}

// An id that is not listed leaves the list unchanged. Removing one match is enough for lists
// filled through rvpfAppendOnce.
void rvpfRemoveFirst(AcDbObjectIdArray& ids, const AcDbObjectId& id) {
  int index = -1;
  if (ids.find(id, index)) ids.removeAt(index);
}
}  // namespace

const AcDbObjectIdArray& RvDbProfile::superimposedIds() const {
  assertReadEnabled();
  return mF.superimposedIds;
}

void RvDbProfile::superimposedIdAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvpfAppendOnce(mF.superimposedIds, id);
}

void RvDbProfile::superimposedIdRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvpfRemoveFirst(mF.superimposedIds, id);
}

const AcDbObjectIdArray& RvDbProfile::offsetProfileIds() const {
  assertReadEnabled();
  return mF.offsetProfileIds;
}

void RvDbProfile::offsetProfileIdAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvpfAppendOnce(mF.offsetProfileIds, id);
}

void RvDbProfile::offsetProfileIdRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvpfRemoveFirst(mF.offsetProfileIds, id);
}

double RvDbProfile::offset() const {
  assertReadEnabled();
  return mF.offset;
}

void RvDbProfile::setOffset(double offset) {
  assertWriteEnabled();
  mF.offset = offset;
}

double RvDbProfile::offsetStartStation() const {
  assertReadEnabled();
  return mF.offsetStartStation;
}

double RvDbProfile::offsetEndStation() const {
  assertReadEnabled();
  return mF.offsetEndStation;
}

void RvDbProfile::setOffsetRange(double startStation, double endStation) {
  assertWriteEnabled();
  mF.offsetStartStation = startStation;
  mF.offsetEndStation = endStation;
}

int RvDbProfile::offsetPartCount() const {
  assertReadEnabled();
  return mF.offsetParts.length();
}

// The index runs from 0 to offsetPartCount() - 1. The part is returned as a copy, so changing it
// does not touch the stored one.
RvPf::ProfileOffsetPart RvDbProfile::offsetPartAt(int index) const {
  assertReadEnabled();
  return mF.offsetParts[index];
}

bool RvDbProfile::offsetPartAppend(const RvPf::ProfileOffsetPart& part) {
  assertWriteEnabled();
  return appendOffsetPart(mF.offsetParts, part);
}

// Keeps the parts sorted by start station and returns false, with the list unchanged, when the new
// part meets a stored one. Shared end points count as meeting: with 0 to 100 stored, 100 to 150 is
// refused, since 100 <= 100 and 0 <= 150.
bool RvDbProfile::appendOffsetPart(AcArray<RvPf::ProfileOffsetPart>& parts, const RvPf::ProfileOffsetPart& part) {
  // Two closed ranges overlap when each starts no later than the other ends; a part enclosing a stored
  // one overlaps it too.
  const auto overlaps = [&part](const RvPf::ProfileOffsetPart& stored) {
    return part.startStation <= stored.endStation && stored.startStation <= part.endStation;
  };
  // The length doubles as "no later part found", which makes the insert below an append.
  int position = parts.length();
  for (int i = 0; i < parts.length(); ++i) {
    const RvPf::ProfileOffsetPart& stored = parts[i];
    if (overlaps(stored)) return false;
    // Only the first part with a greater start sets the position: 20 to 30 goes to index 1 between
    // 0 to 10 and 40 to 50.
    if (position == parts.length() && stored.startStation > part.startStation) position = i;
  }
  parts.insertAt(position, part);
  return true;
}

void RvDbProfile::offsetPartRemoveAll() {
  assertWriteEnabled();
  mF.offsetParts.removeAll();
}

CString RvDbProfile::startPVIDescription() const {
  assertReadEnabled();
  return mF.startPVIDescription;
}

CString RvDbProfile::endPVIDescription() const {
  assertReadEnabled();
  return mF.endPVIDescription;
}

CString RvDbProfile::midPVIDescription() const {
  assertReadEnabled();
  return mF.midPVIDescription;
}

bool RvDbProfile::skipUserPVIDescription() const {
  assertReadEnabled();
  return mF.skipUserPVIDescription;
}
