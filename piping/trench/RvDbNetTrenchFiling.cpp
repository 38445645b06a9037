// The filed form of the trench entity: the host entity's fields, the version, the segment and ditch
// records, the counters, the flags and the highlighted elements. The trench's own part is read into
// scratch lists first, so that a cut or damaged record leaves the trench's records as they were.
#include <map>
#include <memory>
#include <vector>

#include "RvDbNetTrench.h"
#include "RvNtTrenchFiling.h"
#include "RvRsNetTrenchDitch.h"
#include "RvRsNetTrenchSegment.h"

namespace {

// The most records and highlighted elements a filed trench may hold.
constexpr Adesk::Int32 kTrenchMostRecords = 1 << 20;

}  // namespace

struct RvDbNetTrench::FiledTrench {
  std::vector<std::unique_ptr<RvRsNetTrenchSegment>> segments;
  std::vector<std::unique_ptr<RvRsNetTrenchDitch>> ditches;
  Adesk::Int32 lastSegmentNumber = -1;
  Adesk::Int32 lastDitchNumber = -1;
  bool needToUpdate = true;
  bool drawOnPlot = false;
  std::map<Adesk::Int32, Adesk::Int32> highlightedElements;
};

Acad::ErrorStatus RvDbNetTrench::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeInt32(static_cast<Adesk::Int32>(mSegments.size()));
  for (const auto& segment : mSegments)
    if (const Acad::ErrorStatus es = segment->dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt32(static_cast<Adesk::Int32>(mDitches.size()));
  for (const auto& ditch : mDitches)
    if (const Acad::ErrorStatus es = ditch->dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt32(mLastSegmentNumber);
  filer->writeInt32(mLastDitchNumber);
  filer->writeBool(mNeedToUpdate);
  filer->writeBool(mDrawOnPlot);
  filer->writeInt32(static_cast<Adesk::Int32>(mHighlightedElements.size()));
  for (const auto& [marker, value] : mHighlightedElements) {
    filer->writeInt32(marker);
    filer->writeInt32(value);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbNetTrench::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvnttrench::readVersion(filer, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version == 0) return filer->filerStatus();
  FiledTrench read;
  if (const Acad::ErrorStatus es = readFiledTrench(filer, read); es != Acad::eOk) return es;
  mSegments = std::move(read.segments);
  mDitches = std::move(read.ditches);
  mLastSegmentNumber = read.lastSegmentNumber;
  mLastDitchNumber = read.lastDitchNumber;
  mNeedToUpdate = read.needToUpdate;
  mDrawOnPlot = read.drawOnPlot;
  mHighlightedElements = std::move(read.highlightedElements);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbNetTrench::readFiledTrench(AcDbDwgFiler* filer, FiledTrench& read) {
  const auto newSegment = [] { return new RvRsNetTrenchSegment(); };
  const auto newDitch = [] { return new RvRsNetTrenchDitch(); };
  if (const Acad::ErrorStatus es =
          rvnttrench::readOwnedRecords(filer, kTrenchMostRecords, this, newSegment, read.segments);
      es != Acad::eOk)
    return es;
  if (const Acad::ErrorStatus es =
          rvnttrench::readOwnedRecords(filer, kTrenchMostRecords, this, newDitch, read.ditches);
      es != Acad::eOk)
    return es;
  filer->readInt32(&read.lastSegmentNumber);
  filer->readInt32(&read.lastDitchNumber);
  rvntfile::readFlag(filer, read.needToUpdate);
  rvntfile::readFlag(filer, read.drawOnPlot);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  Adesk::Int32 count = 0;
  if (const Acad::ErrorStatus es = rvnttrench::readCount(filer, kTrenchMostRecords, count); es != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    Adesk::Int32 marker = 0, value = 0;
    filer->readInt32(&marker);
    if (filer->readInt32(&value) != Acad::eOk) return rvntfile::failure(filer);
    read.highlightedElements[marker] = value;
  }
  return filer->filerStatus();
}
