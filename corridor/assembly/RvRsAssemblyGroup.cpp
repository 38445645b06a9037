/*
 * Keeps a name, a number and an ordered list of subassembly ids, and files them in two forms:
 * drawing fields, which hold real object ids, and a CArchive stream, which holds only 32-bit
 * numbers. Numbers read from an archive go to mArchived while mIds gets a null id at the same
 * index; setSubassemblyIdAt can then put the real id in place. Both readers fill locals first and
 * store them only after the whole read has succeeded, so a refused read changes nothing.
 */
#include "RvRsAssemblyGroup.h"

#include "RvDbSubassembly.h"
#include "RvScFiling.h"
#include "afxarchive.h"
#include "dbfiler.h"

RvRsAssemblyGroup::RvRsAssemblyGroup(AcDbObject* owner) : RvRsObject(owner), mIds(0, 8) {}

RvRsAssemblyGroup::RvRsAssemblyGroup(const RvRsAssemblyGroup& other) : RvRsObject(other), mIds(0, 8) { *this = other; }

RvRsAssemblyGroup& RvRsAssemblyGroup::operator=(const RvRsAssemblyGroup& other) {
  if (this == &other) return *this;
  assertWriteEnabled(true, true);
  RvRsObject::operator=(other);
  mName = other.mName;
  mOffsetNumber = other.mOffsetNumber;
  mIds = other.mIds;
  mArchived = other.mArchived;
  return *this;
}

RvRsAssemblyGroup::~RvRsAssemblyGroup() = default;

CString RvRsAssemblyGroup::name() const {
  assertReadEnabled();
  return mName;
}

void RvRsAssemblyGroup::setName(const CString& name) {
  assertWriteEnabled(true, true);
  mName = name;
}

Adesk::Int32 RvRsAssemblyGroup::assembyOffsetNumber() const {
  assertReadEnabled();
  return mOffsetNumber;
}

void RvRsAssemblyGroup::setAssembyOffsetNumber(Adesk::Int32 number) {
  assertWriteEnabled(true, true);
  mOffsetNumber = number;
}

Adesk::Int32 RvRsAssemblyGroup::numSubassemblies() const {
  assertReadEnabled();
  return mIds.length();
}

// The index is passed on as it is, so the caller keeps it from 0 to numSubassemblies() - 1; the
// first and last getters below likewise need a list that is not empty.
AcDbObjectId RvRsAssemblyGroup::subassemblyIdAt(int index) const {
  assertReadEnabled();
  return mIds[index];
}

AcDbObjectId RvRsAssemblyGroup::subassemblyIdFirst() const {
  assertReadEnabled();
  return mIds.first();
}

AcDbObjectId RvRsAssemblyGroup::subassemblyIdLast() const {
  assertReadEnabled();
  return mIds.last();
}

void RvRsAssemblyGroup::addSubassemblyId(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mIds.append(id);
}

// Accepts 0 up to and including the length: with three ids, index 3 appends, while 4 or -1 leaves
// the list unchanged.
void RvRsAssemblyGroup::insertSubassemblyId(int index, const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  if (index < 0 || index > mIds.length()) return;
  if (index == mIds.length()) {
    mIds.append(id);
    return;
  }
  mIds.insertAt(index, id);
}

void RvRsAssemblyGroup::setSubassemblyIdAt(int index, const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  // An index at or past the end appends instead of leaving a gap: with two ids, index 5 stores the
  // new one at 2.
  if (index < mIds.length()) {
    mIds[index] = id;
    return;
  }
  mIds.append(id);
}

void RvRsAssemblyGroup::removeSubassemblyIdAt(int index) {
  assertWriteEnabled(true, true);
  if (index < 0 || index >= mIds.length()) return;
  mIds.removeAt(index);
  // Archived numbers pair with ids by index, so a number must go with its id or the later ones
  // would belong to the wrong entries. The check is needed because mArchived is empty after a
  // drawing read.
  if (index < mArchived.length()) mArchived.removeAt(index);
}

int RvRsAssemblyGroup::archivedReferenceCount() const {
  assertReadEnabled();
  return mArchived.length();
}

Adesk::Int32 RvRsAssemblyGroup::archivedReferenceAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mArchived.length() ? mArchived[index] : 0;
}

Acad::ErrorStatus RvRsAssemblyGroup::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeString(mName);
  filer->writeInt32(mIds.length());
  for (const AcDbObjectId& id : mIds) filer->writeHardPointerId(id);
  filer->writeInt32(mOffsetNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsAssemblyGroup::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  rvscfile::Reader in(filer);
  CString name;
  AcDbObjectIdArray ids;
  Adesk::Int32 number = 0;
  // The order has to match dwgOutFields. This form carries no version number, so a field added on
  // one side alone would shift all that follows.
  in.read(name).ids(ids, rvscfile::NegativeCount::kRefused, RvDbSubassembly::desc()).read(number);
  if (!in.ok()) return in.status();
  mName = name;
  mIds.setLogicalLength(0);
  for (const AcDbObjectId& id : ids) mIds.append(id);
  mOffsetNumber = number;
  // Numbers left from an earlier archive read do not belong to the ids just taken from the
  // drawing.
  mArchived.setLogicalLength(0);
  return Acad::eOk;
}

Adesk::Int32 RvRsAssemblyGroup::serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    assertReadEnabled();
    archive << kCurrentVersionNumber << mName << mOffsetNumber << static_cast<Adesk::Int32>(mIds.length());
    for (int i = 0; i < mIds.length(); ++i) {
      // Only the low 32 bits of an id's value fit the form; an entry still unresolved keeps its value.
      const auto low = static_cast<Adesk::Int32>(static_cast<Adesk::UInt32>(mIds[i].asOldId()));
      // An entry loaded as 42 and still null goes out as 42 again, so loading and storing does not
      // lose it.
      archive << (mIds[i].isNull() && i < mArchived.length() ? mArchived[i] : low);
    }
    return 1;
  }
  assertWriteEnabled(true, true);
  Adesk::Int32 version = 0;
  archive >> version;
  // Data of a newer version is refused before any field is touched; 0 reports the refusal.
  if (version > kCurrentVersionNumber) return 0;
  CString name;
  Adesk::Int32 number = 0, count = 0;
  archive >> name >> number >> count;
  if (count < 0) return 0;
  // Read one by one: a count larger than the archive ends at its end, not in a huge allocation.
  AcArray<Adesk::Int32> values;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    Adesk::Int32 value = 0;
    archive >> value;
    values.append(value);
  }
  mName = name;
  mOffsetNumber = number;
  mIds.setLogicalLength(0);
  // Three values read give three null ids, so numSubassemblies() is already right and each index
  // matches mArchived.
  for (int i = 0; i < values.length(); ++i) mIds.append(AcDbObjectId::kNull);
  mArchived = values;
  return 1;
}
