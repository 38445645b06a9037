/*
 * Holds a point's offset, elevation and station with its codes, number, connect flag and a pointer
 * to its applied subassembly. Links and shapes refer to points by pointer in memory but by
 * number() in a drawing record, so the number is what ties a filed link or shape back to its
 * point. The owner pointer is neither filed nor compared, and a failed read leaves the point's own
 * fields unchanged.
 */
#include "RvRsCorridorPoint.h"

#include "RvCrElementCodes.h"

RvRsCorridorPoint::RvRsCorridorPoint(AcDbObject* owner) : RvRsObject(owner) {}

RvRsCorridorPoint::RvRsCorridorPoint(const RvRsCorridorPoint& other) : RvRsObject() { *this = other; }

RvRsCorridorPoint::~RvRsCorridorPoint() = default;

// The number and owner are copied along with the geometry, so a copy placed beside its source
// bears the same number until setNumber gives it another.
RvRsCorridorPoint& RvRsCorridorPoint::operator=(const RvRsCorridorPoint& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mOffset = other.mOffset;
  mElevation = other.mElevation;
  mStation = other.mStation;
  mCodes = other.mCodes;
  mNumber = other.mNumber;
  mOwnerAppliedSubassembly = other.mOwnerAppliedSubassembly;
  mUseToConnect = other.mUseToConnect;
  return *this;
}

int RvRsCorridorPoint::codesCount() const {
  assertReadEnabled();
  return mCodes.length();
}
CString RvRsCorridorPoint::codeAt(int index) const {
  assertReadEnabled();
  return mCodes[index];
}
void RvRsCorridorPoint::getCodes(AcArray<CString>& codes) const {
  assertReadEnabled();
  codes = mCodes;
}
void RvRsCorridorPoint::addCode(const CString& code) {
  assertWriteEnabled(true, true);
  mCodes.append(code);
}
void RvRsCorridorPoint::addCode(const AcArray<CString>& codes) {
  assertWriteEnabled(true, true);
  rvcrcodes::append(mCodes, codes);
}
void RvRsCorridorPoint::setCodes(const AcArray<CString>& codes) {
  assertWriteEnabled(true, true);
  mCodes = codes;
}
// Ignores letter case, unlike isEqualTo, for which the codes "Top" and "TOP" differ.
int RvRsCorridorPoint::hasCode(const CString& code) const {
  assertReadEnabled();
  return rvcrcodes::contains(mCodes, code) ? 1 : 0;
}
void RvRsCorridorPoint::removeAllCodes() {
  assertWriteEnabled(true, true);
  mCodes.removeAll();
}

double RvRsCorridorPoint::offset() const {
  assertReadEnabled();
  return mOffset;
}
double RvRsCorridorPoint::elevation() const {
  assertReadEnabled();
  return mElevation;
}
double RvRsCorridorPoint::station() const {
  assertReadEnabled();
  return mStation;
}
AcGePoint2d RvRsCorridorPoint::asPoint2d() const {
  assertReadEnabled();
  return AcGePoint2d(mOffset, mElevation);
}
// The station goes into z: offset 3.5, elevation -0.07 and station 125.5 give (3.5, -0.07, 125.5).
AcGePoint3d RvRsCorridorPoint::asPoint3d() const {
  assertReadEnabled();
  return AcGePoint3d(mOffset, mElevation, mStation);
}
// Leaves the station as it was; the overload below replaces all three values.
void RvRsCorridorPoint::set(double offset, double elevation) {
  assertWriteEnabled(true, true);
  mOffset = offset;
  mElevation = elevation;
}
void RvRsCorridorPoint::set(double offset, double elevation, double station) {
  assertWriteEnabled(true, true);
  mOffset = offset;
  mElevation = elevation;
  mStation = station;
}
void RvRsCorridorPoint::setOffset(double offset) {
  assertWriteEnabled(true, true);
  mOffset = offset;
}
void RvRsCorridorPoint::setElevation(double elevation) {
  assertWriteEnabled(true, true);
  mElevation = elevation;
}
void RvRsCorridorPoint::setStation(double station) {
  assertWriteEnabled(true, true);
  mStation = station;
}
void RvRsCorridorPoint::move(const AcGeVector2d& shift) {
  assertWriteEnabled(true, true);
  mOffset += shift.x;
  mElevation += shift.y;
}

Adesk::Int32 RvRsCorridorPoint::number() const {
  assertReadEnabled();
  return mNumber;
}
void RvRsCorridorPoint::setNumber(Adesk::Int32 number) {
  assertWriteEnabled(true, true);
  mNumber = number;
}
RvRsAppliedSubassembly* RvRsCorridorPoint::ownerAppliedSubassembly() const {
  assertReadEnabled();
  return mOwnerAppliedSubassembly;
}
void RvRsCorridorPoint::setOwnerAppliedSubassembly(RvRsAppliedSubassembly* owner) { mOwnerAppliedSubassembly = owner; }
int RvRsCorridorPoint::useToConnect() const {
  assertReadEnabled();
  return mUseToConnect ? 1 : 0;
}
// Any nonzero value is kept as true, so setting 5 reads back as 1.
void RvRsCorridorPoint::setUseToConnect(int use) {
  assertWriteEnabled(true, true);
  mUseToConnect = use != 0;
}

// Coordinates are compared exactly, with no tolerance, and the codes must agree in order as well
// as in text. Owners are left out, so points of different subassemblies can be equal.
bool RvRsCorridorPoint::isEqualTo(const RvRsCorridorPoint& other) const {
  return mOffset == other.mOffset && mElevation == other.mElevation && mStation == other.mStation &&
         rvcrcodes::equal(mCodes, other.mCodes) && mNumber == other.mNumber && mUseToConnect == other.mUseToConnect;
}

Acad::ErrorStatus RvRsCorridorPoint::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  // This order is the record's layout and must stay in step with dwgInFields, since the values are
  // filed without names.
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeDouble(mOffset);
  filer->writeDouble(mElevation);
  filer->writeDouble(mStation);
  rvcrcodes::write(filer, mCodes);
  filer->writeInt32(mNumber);
  filer->writeBool(mUseToConnect);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsCorridorPoint::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  // Locals take the values until the whole record has been read: one that ends after the elevation
  // returns an error and changes nothing.
  double offset = 0.0, elevation = 0.0, station = 0.0;
  AcArray<CString> codes;
  Adesk::Int32 number = 0;
  bool use = false;
  in.finite(offset).finite(elevation).finite(station);
  rvcrcodes::read(in, codes).read(number).read(use);
  if (!in.ok()) return in.status();
  mOffset = offset;
  mElevation = elevation;
  mStation = station;
  mCodes = codes;
  mNumber = number;
  mUseToConnect = use;
  return Acad::eOk;
}
