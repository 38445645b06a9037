#include <memory>
#include <utility>

#include "RvNtTrenchFiling.h"
#include "RvRsNetTrenchSegment.h"

using TrenchPipe = RvRsNetTrenchSegment::RvRsNetTrenchSegmentParams;

TrenchPipe::RvRsNetTrenchSegmentParams() : RvRsObject(nullptr) {
  resetInputParams();
  setUserDefaults();
}

TrenchPipe::~RvRsNetTrenchSegmentParams() = default;

void TrenchPipe::setUserDefaults() {
  mPouringHeight = 0.0;
  mFilingUpHeight = 0.0;
  mJointConnection = kJointNone;
  mWorkZone = 0.0;
}

CString TrenchPipe::netName() const {
  assertReadEnabled();
  return mNetName;
}
void TrenchPipe::setNetName(const CString& name) {
  assertWriteEnabled(true, true);
  mNetName = name;
}
CString TrenchPipe::pipeInscription() const {
  assertReadEnabled();
  return mPipeInscription;
}
void TrenchPipe::setPipeInscription(const CString& inscription) {
  assertWriteEnabled(true, true);
  mPipeInscription = inscription;
}
Adesk::Int32 TrenchPipe::ownerSegmentId() const {
  assertReadEnabled();
  return mOwnerSegmentId;
}
void TrenchPipe::setOwnerSegmentId(Adesk::Int32 id) {
  assertWriteEnabled(true, true);
  mOwnerSegmentId = id;
}
Adesk::Int32 TrenchPipe::startVertexId() const {
  assertReadEnabled();
  return mStartVertexId;
}
void TrenchPipe::setStartVertexId(Adesk::Int32 id) {
  assertWriteEnabled(true, true);
  mStartVertexId = id;
}
Adesk::Int32 TrenchPipe::endVertexId() const {
  assertReadEnabled();
  return mEndVertexId;
}
void TrenchPipe::setEndVertexId(Adesk::Int32 id) {
  assertWriteEnabled(true, true);
  mEndVertexId = id;
}
double TrenchPipe::startStation() const {
  assertReadEnabled();
  return mStartStation;
}
void TrenchPipe::setStartStation(double station) {
  assertWriteEnabled(true, true);
  mStartStation = station;
}
double TrenchPipe::endStation() const {
  assertReadEnabled();
  return mEndStation;
}
void TrenchPipe::setEndStation(double station) {
  assertWriteEnabled(true, true);
  mEndStation = station;
}
double TrenchPipe::startParam() const {
  assertReadEnabled();
  return mStartParam;
}
void TrenchPipe::setStartParam(double param) {
  assertWriteEnabled(true, true);
  mStartParam = param;
}
double TrenchPipe::endParam() const {
  assertReadEnabled();
  return mEndParam;
}
void TrenchPipe::setEndParam(double param) {
  assertWriteEnabled(true, true);
  mEndParam = param;
}
AcGePoint3d TrenchPipe::startPipeCoordinate() const {
  assertReadEnabled();
  return mStartPipeCoordinate;
}
void TrenchPipe::setStartPipeCoordinate(const AcGePoint3d& point) {
  assertWriteEnabled(true, true);
  mStartPipeCoordinate = point;
}
AcGePoint3d TrenchPipe::endPipeCoordinate() const {
  assertReadEnabled();
  return mEndPipeCoordinate;
}
void TrenchPipe::setEndPipeCoordinate(const AcGePoint3d& point) {
  assertWriteEnabled(true, true);
  mEndPipeCoordinate = point;
}
double TrenchPipe::pipeDiameter() const {
  assertReadEnabled();
  return mPipeDiameter;
}
void TrenchPipe::setPipeDiameter(double diameter) {
  assertWriteEnabled(true, true);
  mPipeDiameter = diameter;
}
double TrenchPipe::pipeWallWidth() const {
  assertReadEnabled();
  return mPipeWallWidth;
}
void TrenchPipe::setPipeWallWidth(double width) {
  assertWriteEnabled(true, true);
  mPipeWallWidth = width;
}
double TrenchPipe::startElevation() const {
  assertReadEnabled();
  return mStartElevation;
}
void TrenchPipe::setStartElevation(double elevation) {
  assertWriteEnabled(true, true);
  mStartElevation = elevation;
}
double TrenchPipe::endElevation() const {
  assertReadEnabled();
  return mEndElevation;
}
void TrenchPipe::setEndElevation(double elevation) {
  assertWriteEnabled(true, true);
  mEndElevation = elevation;
}
double TrenchPipe::pouringHeight() const {
  assertReadEnabled();
  return mPouringHeight;
}
void TrenchPipe::setPouringHeight(double height) {
  assertWriteEnabled(true, true);
  mPouringHeight = height;
}
double TrenchPipe::filingUpHeight() const {
  assertReadEnabled();
  return mFilingUpHeight;
}
void TrenchPipe::setFilingUpHeight(double height) {
  assertWriteEnabled(true, true);
  mFilingUpHeight = height;
}
RvRsNetTrenchSegment::JointConnectionType TrenchPipe::jointConnection() const {
  assertReadEnabled();
  return mJointConnection;
}
void TrenchPipe::setJointConnection(JointConnectionType type) {
  assertWriteEnabled(true, true);
  mJointConnection = type;
}
double TrenchPipe::workZone() const {
  assertReadEnabled();
  return mWorkZone;
}
void TrenchPipe::setWorkZone(double zone) {
  assertWriteEnabled(true, true);
  mWorkZone = zone;
}

void TrenchPipe::resetInputParams() {
  assertWriteEnabled(true, true);
  mNetName.Empty();
  mPipeInscription.Empty();
  mOwnerSegmentId = -1;
  mStartVertexId = -1;
  mEndVertexId = -1;
  mStartStation = 0.0;
  mEndStation = 0.0;
  mStartParam = 0.0;
  mEndParam = 1.0;
  mStartPipeCoordinate = AcGePoint3d::kOrigin;
  mEndPipeCoordinate = AcGePoint3d::kOrigin;
  mPipeDiameter = 0.0;
  mPipeWallWidth = 0.0;
  mStartElevation = 0.0;
  mEndElevation = 0.0;
}

void TrenchPipe::resetUserParams() {
  assertWriteEnabled(true, true);
  setUserDefaults();
}

void TrenchPipe::resetAll() {
  resetInputParams();
  resetUserParams();
}

void TrenchPipe::copyUserParams(const RvRsNetTrenchSegmentParams* other) {
  assertWriteEnabled(true, true);
  if (other == nullptr) return;
  other->assertReadEnabled();
  mPouringHeight = other->mPouringHeight;
  mFilingUpHeight = other->mFilingUpHeight;
  mJointConnection = other->mJointConnection;
  mWorkZone = other->mWorkZone;
}

TrenchPipe* TrenchPipe::getCopy() const {
  assertReadEnabled();
  auto* copy = new RvRsNetTrenchSegmentParams();
  copy->copyFields(*this);
  return copy;
}

void TrenchPipe::copyFields(const RvRsNetTrenchSegmentParams& other) {
  mNetName = other.mNetName;
  mPipeInscription = other.mPipeInscription;
  mOwnerSegmentId = other.mOwnerSegmentId;
  mStartVertexId = other.mStartVertexId;
  mEndVertexId = other.mEndVertexId;
  mStartStation = other.mStartStation;
  mEndStation = other.mEndStation;
  mStartParam = other.mStartParam;
  mEndParam = other.mEndParam;
  mStartPipeCoordinate = other.mStartPipeCoordinate;
  mEndPipeCoordinate = other.mEndPipeCoordinate;
  mPipeDiameter = other.mPipeDiameter;
  mPipeWallWidth = other.mPipeWallWidth;
  mStartElevation = other.mStartElevation;
  mEndElevation = other.mEndElevation;
  mPouringHeight = other.mPouringHeight;
  mFilingUpHeight = other.mFilingUpHeight;
  mJointConnection = other.mJointConnection;
  mWorkZone = other.mWorkZone;
}

void TrenchPipe::revert() {
  assertWriteEnabled(true, true);
  std::swap(mStartVertexId, mEndVertexId);
  std::swap(mStartStation, mEndStation);
  std::swap(mStartParam, mEndParam);
  std::swap(mStartPipeCoordinate, mEndPipeCoordinate);
  std::swap(mStartElevation, mEndElevation);
}

Acad::ErrorStatus TrenchPipe::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeString(mNetName);
  filer->writeString(mPipeInscription);
  filer->writeInt32(mOwnerSegmentId);
  filer->writeInt32(mStartVertexId);
  filer->writeInt32(mEndVertexId);
  filer->writeDouble(mStartStation);
  filer->writeDouble(mEndStation);
  filer->writeDouble(mStartParam);
  filer->writeDouble(mEndParam);
  filer->writePoint3d(mStartPipeCoordinate);
  filer->writePoint3d(mEndPipeCoordinate);
  filer->writeDouble(mPipeDiameter);
  filer->writeDouble(mPipeWallWidth);
  filer->writeDouble(mPouringHeight);
  filer->writeDouble(mFilingUpHeight);
  filer->writeInt32(mJointConnection);
  filer->writeDouble(mWorkZone);
  filer->writeDouble(mStartElevation);
  filer->writeDouble(mEndElevation);
  return filer->filerStatus();
}

Acad::ErrorStatus TrenchPipe::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvnttrench::readVersion(filer, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version == 0) return filer->filerStatus();
  RvRsNetTrenchSegmentParams read;
  rvntfile::readText(filer, read.mNetName);
  rvntfile::readText(filer, read.mPipeInscription);
  filer->readInt32(&read.mOwnerSegmentId);
  filer->readInt32(&read.mStartVertexId);
  filer->readInt32(&read.mEndVertexId);
  // Stations, points, sizes and elevations measure the drawing; curve parameters need only be numbers.
  filer->readMeasure(&read.mStartStation);
  filer->readMeasure(&read.mEndStation);
  filer->readFinite(&read.mStartParam);
  filer->readFinite(&read.mEndParam);
  filer->readMeasure(&read.mStartPipeCoordinate);
  filer->readMeasure(&read.mEndPipeCoordinate);
  filer->readMeasure(&read.mPipeDiameter);
  filer->readMeasure(&read.mPipeWallWidth);
  filer->readMeasure(&read.mPouringHeight);
  filer->readMeasure(&read.mFilingUpHeight);
  Adesk::Int32 joint = read.mJointConnection;
  filer->readInt32(&joint);
  read.mJointConnection = static_cast<JointConnectionType>(joint);
  filer->readMeasure(&read.mWorkZone);
  filer->readMeasure(&read.mStartElevation);
  filer->readMeasure(&read.mEndElevation);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  copyFields(read);
  return Acad::eOk;
}
