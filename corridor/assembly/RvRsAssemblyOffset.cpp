/*
 * Holds one numbered assembly offset: its position as offset and elevation, a name, a redefined
 * flag and the groups it owns. Assignment clones the groups, and setOwnerDbObject passes a new
 * database owner down to them. Both filing forms write the object's own fields, then the group
 * count, then each group through the group's own method. Reading follows the same path into a
 * temporary list, which replaces mGroups only once everything has been read.
 */
#include "RvRsAssemblyOffset.h"

#include <memory>
#include <vector>

#include "RvScFiling.h"
#include "afxarchive.h"
#include "dbfiler.h"

namespace {
using RvCrOwnedGroups = std::vector<std::unique_ptr<RvRsAssemblyGroup>>;
}  // namespace

RvRsAssemblyOffset::RvRsAssemblyOffset(AcDbObject* owner) : RvRsObject(owner), mGroups(8) {}

RvRsAssemblyOffset::RvRsAssemblyOffset(int number, const AcGePoint2d& offsetElevation, const CString& name)
    : mNumber(number), mOffset(offsetElevation.x), mElevation(offsetElevation.y), mName(name), mGroups(8) {}

RvRsAssemblyOffset::RvRsAssemblyOffset(const RvRsAssemblyOffset& other) : RvRsObject(other), mGroups(8) {
  *this = other;
}

RvRsAssemblyOffset& RvRsAssemblyOffset::operator=(const RvRsAssemblyOffset& other) {
  // Without this test deleteGroups() would destroy the very groups that are about to be copied.
  if (this == &other) return *this;
  assertWriteEnabled(true, true);
  RvRsObject::operator=(other);
  mName = other.mName;
  mNumber = other.mNumber;
  mOffset = other.mOffset;
  mElevation = other.mElevation;
  mRedefined = other.mRedefined;
  deleteGroups();
  // Each group is cloned, so two offsets never share one, and the clone is given this object's
  // owner whatever the source group had.
  for (const RvRsAssemblyGroup* group : other.mGroups)
    mGroups.append(std::make_unique<RvRsAssemblyGroup>(*group))->setOwnerDbObject(ownerDbObject());
  return *this;
}

RvRsAssemblyOffset::~RvRsAssemblyOffset() = default;

void RvRsAssemblyOffset::deleteGroups() { mGroups.clear(); }

Adesk::Int32 RvRsAssemblyOffset::assemblyOffsetNumber() const {
  assertReadEnabled();
  return mNumber;
}

void RvRsAssemblyOffset::setAssemblyOffsetNumber(Adesk::Int32 number) {
  assertWriteEnabled(true, true);
  mNumber = number;
}

CString RvRsAssemblyOffset::name() const {
  assertReadEnabled();
  return mName;
}

void RvRsAssemblyOffset::setName(const CString& name) {
  assertWriteEnabled(true, true);
  mName = name;
}

double RvRsAssemblyOffset::offset() const {
  assertReadEnabled();
  return mOffset;
}

double RvRsAssemblyOffset::elevation() const {
  assertReadEnabled();
  return mElevation;
}

AcGePoint2d RvRsAssemblyOffset::offsetElevation() const {
  assertReadEnabled();
  return AcGePoint2d(mOffset, mElevation);
}

void RvRsAssemblyOffset::setOffsetElevation(double offset, double elevation) {
  assertWriteEnabled(true, true);
  mOffset = offset;
  mElevation = elevation;
}

void RvRsAssemblyOffset::setOffsetElevation(const AcGePoint2d& offsetElevation) {
  setOffsetElevation(offsetElevation.x, offsetElevation.y);
}

int RvRsAssemblyOffset::numGroups() const {
  assertReadEnabled();
  return mGroups.length();
}

// The group stays owned by this object: the pointer is good until the group is removed or an
// assignment or a read rebuilds the list.
RvRsAssemblyGroup* RvRsAssemblyOffset::groupAt(int index) const {
  assertReadEnabled();
  return mGroups[index];
}

// Takes over ownership, so the caller must not delete the group afterwards or add it to a second
// offset. Null is ignored.
void RvRsAssemblyOffset::addGroup(RvRsAssemblyGroup* group) {
  assertWriteEnabled(true, true);
  if (group == nullptr) return;
  group->setOwnerDbObject(ownerDbObject());
  mGroups.adopt(group);
}

void RvRsAssemblyOffset::removeGroupAt(int index) {
  assertWriteEnabled(true, true);
  mGroups.erase(index);
}

// addGroup accepts a name that is already present, so a caller that needs unique names has to ask
// here first.
bool RvRsAssemblyOffset::isGroupExists(const CString& name) const {
  assertReadEnabled();
  for (const RvRsAssemblyGroup* group : mGroups) {
    if (group->name() == name) return true;
  }
  return false;
}

bool RvRsAssemblyOffset::isRedifined() const {
  assertReadEnabled();
  return mRedefined;
}

void RvRsAssemblyOffset::setRedifined(bool redefined) {
  assertWriteEnabled(true, true);
  mRedefined = redefined;
}

void RvRsAssemblyOffset::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  // Groups keep an owner of their own; left out here, they would still refer to the old one.
  for (RvRsAssemblyGroup* group : mGroups) group->setOwnerDbObject(owner);
}

Acad::ErrorStatus RvRsAssemblyOffset::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeInt32(mNumber);
  filer->writePoint2d(AcGePoint2d(mOffset, mElevation));
  filer->writeString(mName);
  filer->writeBool(mRedefined);
  filer->writeInt32(mGroups.length());
  for (const RvRsAssemblyGroup* group : mGroups) {
    // A failing group ends the write at once and its status is returned, so no later group follows
    // a broken one.
    const Acad::ErrorStatus es = group->dwgOutFields(filer);
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsAssemblyOffset::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  rvscfile::Reader in(filer);
  Adesk::Int32 number = -1, count = 0;
  AcGePoint2d point;
  CString name;
  bool redefined = false;
  // The count comes last because the groups follow it directly, and a negative one is refused.
  in.read(number).measure(point).read(name).read(redefined).count(count, rvscfile::NegativeCount::kRefused);
  RvCrOwnedGroups groups;
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    auto group = std::make_unique<RvRsAssemblyGroup>(ownerDbObject());
    // Handing the group's status to the reader makes in.ok() fail with it and ends the loop: with
    // a count of 3 and a failure in the second group, the third is not read.
    in.nested(group->dwgInFields(filer));
    groups.push_back(std::move(group));
  }
  if (!in.ok()) return in.status();
  mNumber = number;
  mOffset = point.x;
  mElevation = point.y;
  mName = name;
  mRedefined = redefined;
  // The old groups go only now, after the last point where the read can be refused.
  deleteGroups();
  for (auto& group : groups) mGroups.append(std::move(group));
  return Acad::eOk;
}

Adesk::Int32 RvRsAssemblyOffset::serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    assertReadEnabled();
    archive << kCurrentVersionNumber << mNumber << mOffset << mElevation << mName
            << static_cast<Adesk::Int32>(mRedefined ? 1 : 0) << static_cast<Adesk::Int32>(mGroups.length());
    // Each group writes its own version number ahead of its fields, so the two versions can change
    // separately.
    for (RvRsAssemblyGroup* group : mGroups) group->serialize(archive);
    return 1;
  }
  assertWriteEnabled(true, true);
  Adesk::Int32 version = 0;
  archive >> version;
  if (version > kCurrentVersionNumber) return 0;
  Adesk::Int32 number = -1, redefined = 0, count = 0;
  double offset = 0.0, elevation = 0.0;
  CString name;
  archive >> number >> offset >> elevation >> name >> redefined >> count;
  // Distances the drawing form could not hold, or a negative count, are damage.
  if (count < 0 || !rvdbIsMeasure(offset) || !rvdbIsMeasure(elevation)) return 0;
  RvCrOwnedGroups groups;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto group = std::make_unique<RvRsAssemblyGroup>();
    // One refused group refuses the whole offset; the groups read so far are freed with the local
    // list and mGroups is untouched.
    if (group->serialize(archive) != 1) return 0;
    groups.push_back(std::move(group));
  }
  mNumber = number;
  mOffset = offset;
  mElevation = elevation;
  mName = name;
  // Stored as 0 or 1, but any value other than 0 reads as true.
  mRedefined = redefined != 0;
  deleteGroups();
  for (auto& group : groups) mGroups.append(std::move(group));
  return 1;
}
