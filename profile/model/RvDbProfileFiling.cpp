// Filing of the profile: the current record and every older one.
#include <memory>
#include <vector>

#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileView.h"
#include "RvDbProfileStationDataSet.h"
#include "RvPfFiling.h"
#include "RvRsProfileOverride.h"
#include "RvRsProfilePVI.h"
#include "dbpl.h"

namespace {
// The first record versions that changed the layout.
constexpr Adesk::UInt32 kRvpfVersionAlignmentLink = 2;
// A record of version n holds the fields of each constant up to n. Newer fields often sit in the
// middle of the record and not at its end, so the readers below test the version at the very place
// where the field was filed. These numbers describe drawings already saved and must not be
// changed; a new layout needs a new, higher number.
constexpr Adesk::UInt32 kRvpfVersionSecondProfile = 3;
constexpr Adesk::UInt32 kRvpfVersionOptions = 4;
constexpr Adesk::UInt32 kRvpfVersionSuperimposed = 5;
constexpr Adesk::UInt32 kRvpfVersionRecreate = 6;
constexpr Adesk::UInt32 kRvpfVersionOffset = 7;
// Adds the work station data name, which stands in front of the older surface name.
constexpr Adesk::UInt32 kRvpfVersionWorkStationData = 8;
constexpr Adesk::UInt32 kRvpfVersionSampleType = 9;
constexpr Adesk::UInt32 kRvpfVersionAdvanced = 10;
// Adds no field. From here on some options that were filed as a Bool take a byte or a 32-bit
// integer, see rvpfReadWidened.
constexpr Adesk::UInt32 kRvpfVersionWideOptions = 11;
constexpr Adesk::UInt32 kRvpfVersionDescriptions = 12;
constexpr Adesk::UInt32 kRvpfVersionHGP = 13;
constexpr Adesk::UInt32 kRvpfVersionClearing = 14;

// Files the count first and then the ids, so an empty list is a single 0. Soft pointers neither
// own the listed profiles nor keep them from being purged.
void rvpfWriteIds(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids) {
  filer->writeInt32(ids.length());
  for (int i = 0; i < ids.length(); ++i) filer->writeSoftPointerId(AcDbSoftPointerId(ids[i]));
}

// An option that older records kept as a Bool and newer ones in a wider type.
template <class Wide>
void rvpfReadWidened(rvpffile::FieldReader& read, Adesk::UInt32 version, Wide& value) {
  // The size of the target picks the read call, and it has to match the call in dwgOutFields:
  // outBorderMode goes out with writeUInt8 and comes back through u8, tableFixingNumber goes out
  // with writeInt32 and comes back through int32. The branch is constexpr so that only the call
  // fitting the type is compiled.
  if (version >= kRvpfVersionWideOptions) {
    if constexpr (sizeof(Wide) == 1) {
      read.u8(value);
    } else {
      read.int32(value);
    }
    return;
  }
  // Up to version 10 the option was a Bool: true becomes 1 and false becomes 0. After a failed
  // read the value is left alone.
  bool flag = false;
  read.flag(flag);
  if (read.ok()) value = flag ? 1 : 0;
}

// The head of the record: the alignment, the kind and number, the tooltip, the driver and the next PVI
// number.
Acad::ErrorStatus rvpfReadHead(AcDbDwgFiler* filer, rvpffile::FieldReader& read, Adesk::UInt32 version,
                               RvDbProfile::Options& f, Adesk::UInt32& nextNumber) {
  // A version 1 record has no alignment, kind or number here and starts with the tooltip flag. A
  // version 4 record has the alignment and the number but no kind, so f keeps the kind it came
  // with.
  if (version >= kRvpfVersionAlignmentLink) read.hardId(f.alignmentId, RvDbAlignment::desc());
  if (version >= kRvpfVersionSuperimposed) {
    // The kind is filed as a 32-bit integer, so it passes through a variable of that width before
    // it becomes the enum again.
    Adesk::Int32 type = f.profileType;
    read.int32(type);
    f.profileType = static_cast<RvPf::ProfileType>(type);
  }
  if (version >= kRvpfVersionAlignmentLink) read.int32(f.profileNumber);
  read.flag(f.showTooltip);
  read.hardId(f.driverId);
  // The number is read straight from the filer, so the reader's state is tested first: once a read
  // has failed, the filer must not be moved further.
  if (read.ok() && filer->readUInt32(&nextNumber) != Acad::eOk) return rvpffile::readFailure(filer);
  if (!read.ok()) return rvpffile::readFailure(filer);
  return Acad::eOk;
}

// The views and their records.
Acad::ErrorStatus rvpfReadViews(AcDbDwgFiler* filer, rvpffile::FieldReader& read, Adesk::UInt32 version,
                                RvDbProfile* profile, AcDbObjectIdArray& viewIds,
                                std::vector<std::unique_ptr<RvRsProfileOverride>>& overrides) {
  Adesk::Int32 count = 0;
  Acad::ErrorStatus es = rvpffile::readCount(filer, count);
  if (es != Acad::eOk) return es;
  // The list arrives as a copy of the profile's present views and is emptied first, or the filed
  // ids would be added behind them.
  viewIds.removeAll();
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcDbObjectId viewId;
    // Version 1 filed the view as a hard pointer, later versions as a soft one. The read has to be
    // of the kind that was written.
    version >= kRvpfVersionAlignmentLink ? read.softId(viewId, RvDbProfileView::desc())
                                         : read.hardId(viewId, RvDbProfileView::desc());
    if (!read.ok()) return rvpffile::readFailure(filer);
    auto record = std::make_unique<RvRsProfileOverride>(profile);
    if ((es = record->dwgInFields(filer)) != Acad::eOk) return es;
    // The id and its record are added together, after both were read, so that the same index finds
    // a view and its override.
    viewIds.append(viewId);
    overrides.push_back(std::move(record));
  }
  return Acad::eOk;
}

// The second profile and its tooltips, and the outline polyline that two older versions kept after them.
Acad::ErrorStatus rvpfReadSecondProfile(AcDbDwgFiler* filer, rvpffile::FieldReader& read, Adesk::UInt32 version,
                                        RvDbProfile::Options& f) {
  if (version >= kRvpfVersionSecondProfile) {
    read.hardId(f.profileOtherId, RvDbProfile::desc());
    read.flag(f.showTooltipProfileOther);
    read.flag(f.showTooltipProfileDifference);
  }
  // Only versions 3 and 4 go on to the polyline. A reader that has failed also leaves with eOk
  // here; readRecord tests it again before it takes anything over.
  if (!read.ok() || (version != kRvpfVersionSecondProfile && version != kRvpfVersionOptions)) return Acad::eOk;
  // Older records kept an outline polyline here; it is read past and dropped.
  AcDbPolyline outline;
  return outline.dwgInFields(filer);
}

// The work station data, the surface and the range and border options.
void rvpfReadOptions(rvpffile::FieldReader& read, Adesk::UInt32 version, RvDbProfile::Options& f) {
  // Records before version 4 hold none of these options, and f keeps the values it came with.
  if (version < kRvpfVersionOptions) return;
  // Versions 4 to 7 go straight to the surface name.
  if (version >= kRvpfVersionWorkStationData) read.text(f.workStationDataName);
  read.text(f.surfaceName);
  read.flag(f.updateDynamic);
  rvpfReadWidened(read, version, f.tableFixingNumber);
  read.flag(f.useRangeStation);
  read.measure(f.rangeStartStation);
  read.measure(f.rangeEndStation);
  rvpfReadWidened(read, version, f.outBorderMode);
  read.measure(f.outBorderElevation);
}

// The superimposed profile: its source, sampling and the points it adds.
void rvpfReadSuperimposed(rvpffile::FieldReader& read, Adesk::UInt32 version, RvDbProfile::Options& f) {
  if (version < kRvpfVersionSuperimposed) return;
  read.measure(f.alignmentOffset);
  read.hardId(f.profileSourceId, RvDbProfile::desc());
  // Every version replaces the list: appending to it at each read would repeat its ids.
  read.ids(f.superimposedIds, true, RvDbProfile::desc());
  // The sample type and the station step both came with version 9 but stand apart, with the older
  // curve step between them. Versions 5 to 8 have the curve step alone.
  if (version >= kRvpfVersionSampleType) {
    Adesk::Int32 sampleType = f.superimposedSampleType;
    read.int32(sampleType);
    f.superimposedSampleType = static_cast<RvPf::ProfileSamplePointType>(sampleType);
  }
  read.measure(f.superimposedCurveStep);
  if (version >= kRvpfVersionSampleType) read.measure(f.superimposedStationStep);
  read.measure(f.superimposedStartStation);
  read.measure(f.superimposedEndStation);
  read.flag(f.isAddPointsStations);
  read.flag(f.isAddPointsStartEnd);
  read.flag(f.isAddPointsFixingTable);
  read.flag(f.isAddPointsByStep);
  read.measure(f.pointsStep);
  read.flag(f.isAddPointsIntersect);
  read.flag(f.isAddPointsVGP);
  rvpfReadWidened(read, version, f.profileVGPNumber);
  read.flag(f.isRoundElevation);
  rvpfReadWidened(read, version, f.roundPrecitionElevation);
}

// The offset, its parts as stored, its range and its profiles.
Acad::ErrorStatus rvpfReadOffset(rvpffile::FieldReader& read, RvDbProfile::Options& f,
                                 std::vector<RvPf::ProfileOffsetPart>& parts) {
  // The parts go to a separate list in stored order; readRecord then passes them through
  // appendOffsetPart, which sorts them and tests for overlaps.
  read.measure(f.offset);
  Adesk::Int32 count = 0;
  read.int32(count);
  // A negative count is refused as a damaged record. A count of 0 skips the loop and goes on to
  // the range.
  if (read.ok() && count < 0) return Acad::eDwgObjectImproperlyRead;
  // The loop stops at the first failed read, so a count far larger than the data does not keep it
  // running, and a part is kept only when its three values were read.
  for (Adesk::Int32 i = 0; i < count && read.ok(); ++i) {
    RvPf::ProfileOffsetPart part;
    read.measure(part.startStation);
    read.measure(part.endStation);
    read.measure(part.value);
    if (read.ok()) parts.push_back(part);
  }
  read.measure(f.offsetStartStation);
  read.measure(f.offsetEndStation);
  read.ids(f.offsetProfileIds, true, RvDbProfile::desc());
  return Acad::eOk;
}

// The options of the newer versions after the offset: the advanced mode, the PVI descriptions, the HGP
// points and the clearing of points.
void rvpfReadLateOptions(rvpffile::FieldReader& read, Adesk::UInt32 version, RvDbProfile::Options& f) {
  // Each block is tested on its own, in the order of filing. A version 11 record has only the
  // advanced mode here, a version 13 record has everything up to the HGP flag, and version 14 adds
  // the clearing options.
  if (version >= kRvpfVersionAdvanced) {
    read.flag(f.isCreatedModeAdvanced);
    read.measure(f.advancedCurveStep);
  }
  if (version >= kRvpfVersionDescriptions) {
    read.text(f.startPVIDescription);
    read.text(f.endPVIDescription);
    read.text(f.midPVIDescription);
    read.flag(f.skipUserPVIDescription);
  }
  if (version >= kRvpfVersionHGP) read.flag(f.isAddPointsHGP);
  if (version >= kRvpfVersionClearing) {
    read.flag(f.isClearGradePoints);
    read.flag(f.isClearOffsetPoints);
    read.real(f.clearGradeValue);
    read.measure(f.clearOffsetValue);
  }
}
}  // namespace

// Files the current layout, whatever version the profile was read from. The order and width of
// each write must match readRecord and its helpers: a write moved or added here without the same
// change there shifts every field behind it. A new field also needs a new version number, so that
// older records are still read without it.
Acad::ErrorStatus RvDbProfile::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The version goes first among the profile's own fields, since dwgInFields decides by it how to
  // read the rest.
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeHardPointerId(AcDbHardPointerId(mF.alignmentId));
  filer->writeInt32(mF.profileType);
  filer->writeInt32(mF.profileNumber);
  filer->writeBool(mF.showTooltip);
  filer->writeHardPointerId(AcDbHardPointerId(mF.driverId));
  filer->writeUInt32(mNextPVINumber);
  filer->writeInt32(mF.viewIds.length());
  for (int i = 0; i < mF.viewIds.length(); ++i) {
    filer->writeSoftPointerId(AcDbSoftPointerId(mF.viewIds[i]));
    // A view whose record was dropped and not yet restored is filed with a default record.
    const size_t index = static_cast<size_t>(i);
    // The reader expects a record after each view id. With three views and two records, the third
    // view is filed with a record made on the spot, which keeps the fields that follow in their
    // place.
    es = index < mOverrides.size() ? mOverrides[index]->dwgOutFields(filer)
                                   : RvRsProfileOverride(const_cast<RvDbProfile*>(this)).dwgOutFields(filer);
    if (es != Acad::eOk) return es;
  }
  // The PVIs are filed in the order of mPVIs, and reading puts them back in that order.
  filer->writeInt32(static_cast<Adesk::Int32>(mPVIs.size()));
  for (const auto& pvi : mPVIs) {
    es = pvi->dwgOutFields(filer);
    if (es != Acad::eOk) return es;
  }
  if ((es = mLabelSet->dwgOutFields(filer)) != Acad::eOk) return es;
  if ((es = mStationDataSet->dwgOutFields(filer)) != Acad::eOk) return es;
  filer->writeHardPointerId(AcDbHardPointerId(mF.profileOtherId));
  filer->writeBool(mF.showTooltipProfileOther);
  filer->writeBool(mF.showTooltipProfileDifference);
  filer->writeString(mF.workStationDataName);
  filer->writeString(mF.surfaceName);
  filer->writeBool(mF.updateDynamic);
  filer->writeInt32(mF.tableFixingNumber);
  filer->writeBool(mF.useRangeStation);
  filer->writeDouble(mF.rangeStartStation);
  filer->writeDouble(mF.rangeEndStation);
  // Written as one byte, as is roundPrecitionElevation below, while the table and VGP numbers take
  // 32 bits.
  filer->writeUInt8(mF.outBorderMode);
  filer->writeDouble(mF.outBorderElevation);
  filer->writeDouble(mF.alignmentOffset);
  filer->writeHardPointerId(AcDbHardPointerId(mF.profileSourceId));
  rvpfWriteIds(filer, mF.superimposedIds);
  filer->writeInt32(mF.superimposedSampleType);
  filer->writeDouble(mF.superimposedCurveStep);
  filer->writeDouble(mF.superimposedStationStep);
  filer->writeDouble(mF.superimposedStartStation);
  filer->writeDouble(mF.superimposedEndStation);
  filer->writeBool(mF.isAddPointsStations);
  filer->writeBool(mF.isAddPointsStartEnd);
  filer->writeBool(mF.isAddPointsFixingTable);
  filer->writeBool(mF.isAddPointsByStep);
  filer->writeDouble(mF.pointsStep);
  filer->writeBool(mF.isAddPointsIntersect);
  filer->writeBool(mF.isAddPointsVGP);
  filer->writeInt32(mF.profileVGPNumber);
  filer->writeBool(mF.isRoundElevation);
  filer->writeUInt8(mF.roundPrecitionElevation);
  filer->writeBool(mF.recreateProfile);
  filer->writeDouble(mF.offset);
  // The count is followed by three doubles for each part: start, end and value, in the list's
  // order.
  filer->writeInt32(mF.offsetParts.length());
  for (int i = 0; i < mF.offsetParts.length(); ++i) {
    filer->writeDouble(mF.offsetParts[i].startStation);
    filer->writeDouble(mF.offsetParts[i].endStation);
    filer->writeDouble(mF.offsetParts[i].value);
  }
  filer->writeDouble(mF.offsetStartStation);
  filer->writeDouble(mF.offsetEndStation);
  rvpfWriteIds(filer, mF.offsetProfileIds);
  filer->writeBool(mF.isCreatedModeAdvanced);
  filer->writeDouble(mF.advancedCurveStep);
  filer->writeString(mF.startPVIDescription);
  filer->writeString(mF.endPVIDescription);
  filer->writeString(mF.midPVIDescription);
  filer->writeBool(mF.skipUserPVIDescription);
  filer->writeBool(mF.isAddPointsHGP);
  filer->writeBool(mF.isClearGradePoints);
  filer->writeBool(mF.isClearOffsetPoints);
  filer->writeDouble(mF.clearGradeValue);
  filer->writeDouble(mF.clearOffsetValue);
  // The single writes are not tested one by one; an error the filer has kept is reported here.
  return filer->filerStatus();
}

// The host also runs this pair for undo and cloning, so the profile being read into can already
// hold data.
Acad::ErrorStatus RvDbProfile::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  // A record newer than this code knows is not read at all: with eMakeMeProxy the host keeps the
  // object as a proxy and its data with it.
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  return readRecord(filer, version);
}

// Reads into copies and takes them over only when the whole record was read, so that damaged bytes
// leave the profile as it was.
Acad::ErrorStatus RvDbProfile::readRecord(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  // Starting from the present options gives each field the filed version lacks a value: the one
  // the profile already has.
  Options f = mF;
  Adesk::UInt32 nextNumber = mNextPVINumber;
  rvpffile::FieldReader read(filer);
  Acad::ErrorStatus es = rvpfReadHead(filer, read, version, f, nextNumber);
  if (es != Acad::eOk) return es;
  std::vector<std::unique_ptr<RvRsProfileOverride>> overrides;
  if ((es = rvpfReadViews(filer, read, version, this, f.viewIds, overrides)) != Acad::eOk) return es;
  // PVIs in chain order, numbers as stored.
  Adesk::Int32 count = 0;
  if ((es = rvpffile::readCount(filer, count)) != Acad::eOk) return es;
  std::vector<std::unique_ptr<RvRsProfilePVI>> pvis;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    // The position is a placeholder that the PVI's own record replaces.
    auto pvi = std::make_unique<RvRsProfilePVI>(0.0, 0.0);
    pvi->setOwnerDbObject(this);
    if ((es = pvi->dwgInFields(filer)) != Acad::eOk) return es;
    pvis.push_back(std::move(pvi));
  }
  if ((es = mLabelSet->dwgInFields(filer)) != Acad::eOk) return es;
  if ((es = mStationDataSet->dwgInFields(filer)) != Acad::eOk) return es;
  if ((es = rvpfReadSecondProfile(filer, read, version, f)) != Acad::eOk) return es;
  rvpfReadOptions(read, version, f);
  rvpfReadSuperimposed(read, version, f);
  if (version >= kRvpfVersionRecreate) read.flag(f.recreateProfile);
  // Up to this version the fixing-table place held a Bool that the intersection option stood for.
  if (version >= kRvpfVersionSuperimposed && version < kRvpfVersionAdvanced)
    f.isAddPointsFixingTable = f.isAddPointsIntersect;
  if (version >= kRvpfVersionOffset) {
    std::vector<RvPf::ProfileOffsetPart> parts;
    if ((es = rvpfReadOffset(read, f, parts)) != Acad::eOk) return es;
    // f began as a copy of mF, so parts the profile already has are still listed. Left in place,
    // they would overlap the filed ones and appendOffsetPart would refuse those.
    f.offsetParts.removeAll();
    for (const auto& part : parts) appendOffsetPart(f.offsetParts, part);
  }
  rvpfReadLateOptions(read, version, f);
  // The helpers without a return value rely on this test: a read that failed in one of them is
  // caught here, before mF is assigned.
  if (!read.ok()) return rvpffile::readFailure(filer);

  mF = f;
  mNextPVINumber = nextNumber;
  mOverrides = std::move(overrides);
  mPVIs = std::move(pvis);
  for (const auto& pvi : mPVIs) pvi->setOwnerDbObject(this);
  // The neighbours are linked last, once mPVIs holds the new objects in their final order.
  linkChain();
  return filer->filerStatus();
}
