/*
 * Keeps a station range, curve, tangent and spiral steps, flags and a list of extra stations with
 * descriptions, and files them to and from a drawing. appendStation fills two parallel arrays,
 * which dwgOutFields writes one after the other behind a single count. dwgInFields has to take the
 * values in the order dwgOutFields writes them, with the name last because version 1 data ends
 * before it.
 */
#include "RvCrAdditionalStationSet.h"

#include "RvScFiling.h"
#include "dbfiler.h"

namespace crstations {
// The first version that files the set's name.
constexpr Adesk::UInt32 kStationSetNamedVersion = 2;
}  // namespace crstations

RvCrAdditionalStationSet::RvCrAdditionalStationSet(double stationStart, double stationEnd)
    : mStationStart(stationStart), mStationEnd(stationEnd) {}

void RvCrAdditionalStationSet::appendStation(double station, const CString& description) {
  mStations.append(station);
  mDescriptions.append(description);
}

Acad::ErrorStatus RvCrAdditionalStationSet::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber);
  if (es != Acad::eOk) return es;
  for (double value : {mStationStart, mStationEnd, mCurveStep, mTangentStep, mSpiralStep, mVerticalCurveStep})
    filer->writeDouble(value);
  for (bool flag : mFlags) filer->writeBool(flag);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mStations.length()));
  for (int i = 0; i < mStations.length(); ++i) filer->writeDouble(mStations[i]);
  // One description per station: the reader takes as many as there are stations.
  for (int i = 0; i < mStations.length(); ++i)
    filer->writeString(i < mDescriptions.length() ? mDescriptions[i] : CString());
  filer->writeString(mName);
  return Acad::eOk;
}

Acad::ErrorStatus RvCrAdditionalStationSet::dwgInFields(AcDbDwgFiler* filer) {
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  // Everything is read into a local set, so a failure midway returns without having changed this
  // object.
  RvCrAdditionalStationSet read;
  in.measure(read.mStationStart).measure(read.mStationEnd);
  in.measure(read.mCurveStep).measure(read.mTangentStep).measure(read.mSpiralStep).measure(read.mVerticalCurveStep);
  for (bool& flag : read.mFlags) in.read(flag);
  Adesk::Int32 count = 0;
  in.count(count, rvscfile::NegativeCount::kRefused);
  // A failed read ends the loop at once, so a large count in damaged data does not keep it
  // running.
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    double station = 0.0;
    in.measure(station);
    if (in.ok()) read.mStations.append(station);
  }
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    CString description;
    in.read(description);
    if (in.ok()) read.mDescriptions.append(description);
  }
  // For version 1 data the name becomes that of a newly made set, even if this object had one
  // before.
  if (version >= crstations::kStationSetNamedVersion) in.read(read.mName);
  if (!in.ok()) return in.status();
  *this = read;
  return Acad::eOk;
}
