// The borehole's record: its fields after the styled part, its three record lists (each record by its
// own writer and reader), its column windows and its sounding readings.
#include "RvDbGeologyBorehole.h"

#include "RvDbAlignment.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvDbGeologySite.h"
#include "RvDbLabelStyle.h"
#include "RvGoFiling.h"

namespace {

template <class Record>
void writeRecords(AcDbDwgFiler* filer, const std::vector<std::unique_ptr<Record>>& records) {
  filer->writeInt32(static_cast<Adesk::Int32>(records.size()));
  for (const auto& record : records) record->dwgOutFields(filer);
}

void writeReals(AcDbDwgFiler* filer, const AcArray<double>& values) {
  filer->writeInt32(values.length());
  for (double value : values) filer->writeDouble(value);
}

// A count, then that many records made with the owner and filled by their own reader; the list changes
// only when every record was read.
template <class Record>
rvgofile::Reader& readRecords(rvgofile::Reader& in, AcDbObject* owner, std::vector<std::unique_ptr<Record>>& records) {
  Adesk::Int32 n = 0;
  in.count(n, rvgofile::NegativeCount::kRefused);
  std::vector<std::unique_ptr<Record>> read;
  for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
    auto record = std::make_unique<Record>(owner);
    in.nested(record->dwgInFields(in.filer()));
    if (in.ok()) read.push_back(std::move(record));
  }
  if (in.ok()) records = std::move(read);
  return in;
}

}  // namespace

Acad::ErrorStatus RvDbGeologyBorehole::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeHardPointerId(AcDbHardPointerId(f.siteId));
  filer->writeInt8(static_cast<Adesk::Int8>(f.boreholeType));
  filer->writePoint3d(f.position);
  f.startDate.dwgOut(filer);
  f.endDate.dwgOut(filer);
  filer->writeBoolean(f.isVirtual);
  filer->writeUInt8(f.positionType);
  filer->writeInt32(f.picket);
  filer->writeDouble(f.plus);
  filer->writeDouble(f.offset);
  filer->writeSoftPointerId(AcDbSoftPointerId(f.alignmentId));
  writeRecords(filer, mElements);
  writeRecords(filer, mAquifers);
  writeRecords(filer, mProbes);
  filer->writeInt32(f.views.length());
  for (const AcDbObjectId& id : f.views) filer->writeSoftPointerId(AcDbSoftPointerId(id));
  filer->writeHardPointerId(AcDbHardPointerId(f.labelStyleId));
  filer->writeUInt8(f.markerRotationType);
  filer->writeDouble(f.markerRotation);
  writeReals(filer, f.soundingDepths);
  writeReals(filer, f.lateralValues);
  writeReals(filer, f.frontalValues);
  filer->writeBool(f.depthExtrapolation);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyBorehole::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk) return es;
  if (version == 0) return filer->filerStatus();
  Fields read = f;
  Records<RvRsGeologyBoreholeElement> elements;
  Records<RvRsGeologyBoreholeAquifer> aquifers;
  Records<RvRsGeologyBoreholeProbe> probes;
  Adesk::Int8 type = 0;
  in.read(read.siteId, RvDbGeologySite::desc()).read(type);
  rvgofile::point(in, read.position);
  rvgofile::date(in, read.startDate);
  rvgofile::date(in, read.endDate);
  in.flag(read.isVirtual).read(read.positionType).read(read.picket).measure(read.plus).measure(read.offset);
  in.softId(read.alignmentId, RvDbAlignment::desc());
  readRecords(in, this, elements);
  readRecords(in, this, aquifers);
  readRecords(in, this, probes);
  rvgofile::softIds(in, read.views, RvDbGeologyBoreholeView::desc());
  // Versions 1 and 2 hold a second list of ids here, which nothing uses any more: dropped unchecked.
  AcDbObjectIdArray dropped;
  if (version < 3) rvgofile::softIds(in, dropped);
  in.read(read.labelStyleId, RvDbLabelStyle::desc()).read(read.markerRotationType).finite(read.markerRotation);
  rvgofile::reals(in, read.soundingDepths, true);
  rvgofile::reals(in, read.lateralValues, false);
  rvgofile::reals(in, read.frontalValues, false);
  if (version >= 2) in.read(read.depthExtrapolation);
  if (in.ok() && (read.lateralValues.length() != read.soundingDepths.length() ||
                  read.frontalValues.length() != read.soundingDepths.length()))
    in.refuse();
  if (!in.ok()) return in.status();
  read.boreholeType = static_cast<Adesk::UInt8>(type);
  f = read;
  mElements = std::move(elements);
  mAquifers = std::move(aquifers);
  mProbes = std::move(probes);
  return filer->filerStatus();
}
