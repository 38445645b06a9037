#include "RvRsStyleSelector.h"

#include "RvDbStyleObject.h"
#include "RvFilingChecks.h"

RvRsStyleSelector::RvRsStyleSelector(AcDbObject* owner) : RvRsObject(owner) {}

RvRsStyleSelector::RvRsStyleSelector(const RvRsStyleSelector& other) : RvRsObject(nullptr) { *this = other; }

RvRsStyleSelector::~RvRsStyleSelector() = default;

RvRsStyleSelector& RvRsStyleSelector::operator=(const RvRsStyleSelector& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mUseSelector = other.mUseSelector;
  mRanges = other.mRanges;
  return *this;
}

bool RvRsStyleSelector::useSelector() const {
  assertReadEnabled();
  return mUseSelector;
}
void RvRsStyleSelector::setUseSelector(bool use) {
  assertWriteEnabled(true, true);
  mUseSelector = use;
}
int RvRsStyleSelector::count() const {
  assertReadEnabled();
  return static_cast<int>(mRanges.size());
}
bool RvRsStyleSelector::append(double from, double to, const AcDbObjectId& styleId) {
  assertWriteEnabled(true, true);
  mRanges.emplace_back(from, to, styleId);
  return true;
}
RvRsStyleSelector::Range RvRsStyleSelector::at(int index) const {
  assertReadEnabled();
  return validIndex(index) ? mRanges[static_cast<size_t>(index)] : Range();
}
bool RvRsStyleSelector::setAt(int index, const Range& range) {
  if (!validIndex(index)) return false;
  assertWriteEnabled(true, true);
  mRanges[static_cast<size_t>(index)] = range;
  return true;
}
void RvRsStyleSelector::removeAt(int index) {
  assertWriteEnabled(true, true);
  if (!validIndex(index)) return;
  mRanges.erase(mRanges.begin() + index);
}
bool RvRsStyleSelector::getStyleId(double value, AcDbObjectId& id) const {
  assertReadEnabled();
  for (const Range& range : mRanges) {
    if (range.lower <= value && value <= range.upper) {
      id = range.styleId;
      return true;
    }
  }
  return false;
}

Acad::ErrorStatus RvRsStyleSelector::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeBool(mUseSelector);
  filer->writeInt32(static_cast<Adesk::Int32>(mRanges.size()));
  for (const Range& range : mRanges) {
    filer->writeDouble(range.lower);
    filer->writeDouble(range.upper);
    filer->writeHardPointerId(AcDbHardPointerId(range.styleId));
  }
  return filer->filerStatus();
}

// The list grows with what the stream holds, never up front by the stored count.
Acad::ErrorStatus RvRsStyleSelector::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  bool use = false;
  if (filer->readBool(&use) != Acad::eOk) return rvfile::readFailure(filer);
  Adesk::Int32 count = 0;
  const Acad::ErrorStatus es = rvfile::readCount(filer, count);
  if (es != Acad::eOk) return es;
  std::vector<Range> ranges;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    Range range;
    AcDbHardPointerId id;
    if (filer->readDouble(&range.lower) != Acad::eOk || filer->readDouble(&range.upper) != Acad::eOk ||
        filer->readHardPointerIdOfKind(&id, RvDbStyleObject::desc()) != Acad::eOk)
      return rvfile::readFailure(filer);
    range.styleId = id;
    ranges.push_back(range);
  }
  mUseSelector = use;
  mRanges = std::move(ranges);
  return filer->filerStatus();
}
