// A control point of the superelevation: its station relative to the plan curve, and its record.
#include "RvRsSuperElevationCriticalStation.h"

#include "RvAgFiling.h"
#include "RvRsSuperElevationCurve.h"
#include "dbfiler.h"
#include "plan/RvRsPlanEntity.h"

// Stores a station as an offset from the start or end of the plan element of its curve, so the
// station follows when that element moves. Setting a station subtracts the base that reading it
// adds, and both pick the base by the station type at the moment of the call. Without a reachable
// plan element the stored value is the station itself.
RvRsSuperElevationCriticalStation::RvRsSuperElevationCriticalStation(RvRsSuperElevationCurve* curve, AcDbObject* owner)
    : RvRsObject(owner), mCurve(curve) {}

bool RvRsSuperElevationCriticalStation::baseStation(double& base) const {
  if (mCurve == nullptr) return false;
  const RvRsPlanEntity* element = mCurve->planElement();
  if (element == nullptr) return false;
  // With an element from 300 to 800, station 850 is stored as 50 for a type from kFromEnd on, and
  // as 550 for a type before it.
  base = mStationType >= kFromEnd ? element->endStation(0) : element->startStation(0);
  return true;
}

double RvRsSuperElevationCriticalStation::station() const {
  assertReadEnabled();
  double base = 0.0;
  return baseStation(base) ? mStation + base : mStation;
}

void RvRsSuperElevationCriticalStation::setStation(double station) {
  assertWriteEnabled();
  double base = 0.0;
  mStation = baseStation(base) ? station - base : station;
}

Acad::ErrorStatus RvRsSuperElevationCriticalStation::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kVersion);
  filer->writeDouble(mStation);
  for (double value : mValues) filer->writeDouble(value);
  filer->writeDouble(mSmoothCurveLength);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mStationType));
  filer->writeInt32(mDirection);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSuperElevationCriticalStation::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvagfile::failure(filer);
  if (version > kVersion) return Acad::eMakeMeProxy;
  // A version-0 record carries no fields, and the station keeps its values.
  if (version == 0) return filer->filerStatus();
  // Read into a copy first, so that a damaged record leaves this one as it was.
  RvRsSuperElevationCriticalStation read(*this);
  Adesk::UInt32 type = 0;
  rvagfile::Reader reader(filer);
  reader.read(read.mStation);
  for (double& value : read.mValues) reader.read(value);
  reader.read(read.mSmoothCurveLength).read(type).read(read.mDirection);
  if (!reader.ok()) return rvagfile::failure(filer);
  // Cast through a signed integer, as the type was written as unsigned.
  read.mStationType = static_cast<StationType>(static_cast<Adesk::Int32>(type));
  *this = read;
  return filer->filerStatus();
}
