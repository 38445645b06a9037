/*
 * Holds the data of one network segment, derives its elevations and lengths, and files it in the
 * drawing. Diameters, walls and end elevations are stored here, while the plan geometry stays with
 * the owner network and is looked up there through the segment's index. A segment with neither
 * pipe type nor pipe name counts as a cable, and its pipe dimensions then read as no value.
 * Casings are owned by the segment and close its record. The order of writing in dwgOutFields is
 * the order readFields relies on, so the two have to change together.
 */
#include "RvDbSegmentInfo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "RvDb3dPolyline.h"
#include "RvDbCase.h"
#include "RvDbNet.h"
#include "RvNtFiling.h"
#include "dbfiler.h"
#include "dbpl.h"

namespace {
// The grade at which a pipe stands upright: its elevations are those stored, whatever the kind.
constexpr double kSegmentUprightTolerance = 2.220446049250313e-16;
// Below this bulge a segment is straight.
constexpr double kSegmentStraightBulge = 1e-10;
// The pipe diameter of a record without network.
constexpr double kSegmentDefaultPipeDiam = 0.15;
}  // namespace

// With an owner, diameter and bias start from the network's own settings; without one they start
// at 0.15 and 0. The channel is built with a pointer to this segment, which is why copy() carries
// over its measures one by one and leaves the channel object in place.
RvDbSegmentInfo::RvDbSegmentInfo(RvDbNet* owner)
    : mPipeDiam(owner != nullptr ? owner->pipeDiamDefault() : kSegmentDefaultPipeDiam),
      mBias(owner != nullptr ? owner->minBias() : 0.0),
      mChannel(this),
      mOwnerNet(owner),
      mFoundationName(u"Естественное") {}

// Defined here, where RvDbCase is a complete type, because destroying the list deletes the casings
// still in it.
RvDbSegmentInfo::~RvDbSegmentInfo() = default;

// Access is checked on the network, since the segment is part of its record. A segment without
// network passes unchecked.
void RvDbSegmentInfo::assertReadEnabled() const {
  if (mOwnerNet != nullptr) mOwnerNet->assertReadEnabled();
}

void RvDbSegmentInfo::assertWriteEnabled() const {
  if (mOwnerNet != nullptr) mOwnerNet->assertWriteEnabled();
}

// Both texts have to be empty: a segment with only a type or only a name is still a pipe. The test
// reads the members directly, so it makes no access check of its own; the dimension getters do
// that before calling it.
int RvDbSegmentInfo::isCable() const { return mTypePipe.IsEmpty() && mPipeName.IsEmpty() ? 1 : 0; }

// ---- texts ----

#define RVNT_SEGMENT_TEXT(getter, setter, member)     \
  CString RvDbSegmentInfo::getter() const {           \
    assertReadEnabled();                              \
    return member;                                    \
  }                                                   \
  void RvDbSegmentInfo::setter(const CString& text) { \
    assertWriteEnabled();                             \
    member = text;                                    \
  }
// Each line yields a getter that checks for reading and a setter that checks for writing. A text
// added here also needs its place in copy(), dwgOutFields and readFields, or it is lost on copying
// or saving.
RVNT_SEGMENT_TEXT(materialPipe, setMaterialPipe, mMaterialPipe)
RVNT_SEGMENT_TEXT(typePipe, setTypePipe, mTypePipe)
RVNT_SEGMENT_TEXT(pipeName, setPipeName, mPipeName)
RVNT_SEGMENT_TEXT(pipeGost, setPipeGost, mPipeGost)
RVNT_SEGMENT_TEXT(pipeIsolation, setPipeIsolation, mPipeIsolation)
RVNT_SEGMENT_TEXT(isolationName, setIsolationName, mIsolationName)
RVNT_SEGMENT_TEXT(isolationType, setIsolationType, mIsolationType)
RVNT_SEGMENT_TEXT(isolationGost, setIsolationGost, mIsolationGost)
RVNT_SEGMENT_TEXT(foundationName, setFoundationName, mFoundationName)
RVNT_SEGMENT_TEXT(pipeTag1, setPipeTag1, mPipeTag1)
RVNT_SEGMENT_TEXT(pipeTag2, setPipeTag2, mPipeTag2)
RVNT_SEGMENT_TEXT(pipeTag3, setPipeTag3, mPipeTag3)
#undef RVNT_SEGMENT_TEXT

// ---- pipe dimensions: none without a pipe ----

double RvDbSegmentInfo::pipeDiam() const {
  assertReadEnabled();
  // The setter stores a diameter for a cable too. It stays hidden behind kNoValue and shows again
  // as soon as a pipe type or name is set.
  return isCable() ? RvNt::kNoValue : mPipeDiam;
}

void RvDbSegmentInfo::setPipeDiam(double diameter) {
  assertWriteEnabled();
  mPipeDiam = diameter;
}

double RvDbSegmentInfo::wallWidth() const {
  assertReadEnabled();
  return isCable() ? RvNt::kNoValue : mWallWidth;
}

void RvDbSegmentInfo::setWallWidth(double width) {
  assertWriteEnabled();
  mWallWidth = width;
}

double RvDbSegmentInfo::pipeDiameterConditional() const {
  assertReadEnabled();
  return isCable() ? RvNt::kNoValue : mPipeDiameterConditional;
}

void RvDbSegmentInfo::setPipeDiameterConditional(double diameter) {
  assertWriteEnabled();
  mPipeDiameterConditional = diameter;
}

double RvDbSegmentInfo::pipeDiameterOuter() const {
  assertReadEnabled();
  // The wall counts on both sides: an inner diameter of 0.15 with a wall of 0.01 gives 0.17.
  return isCable() ? RvNt::kNoValue : mPipeDiam + 2.0 * mWallWidth;
}

// ---- the other members ----

void RvDbSegmentInfo::setZInStartOfSegment(double z) {
  assertWriteEnabled();
  mZStart = z;
}

void RvDbSegmentInfo::setZInEndOfSegment(double z) {
  assertWriteEnabled();
  mZEnd = z;
}

void RvDbSegmentInfo::setBias(double bias) {
  assertWriteEnabled();
  mBias = bias;
}

bool RvDbSegmentInfo::isInChannel() const {
  assertReadEnabled();
  return mInChannel;
}

void RvDbSegmentInfo::setInChannel(bool inChannel) {
  assertWriteEnabled();
  mInChannel = inChannel;
}

Adesk::Int32 RvDbSegmentInfo::pipeCount() const {
  assertReadEnabled();
  return mPipeCount;
}

void RvDbSegmentInfo::setPipeCount(Adesk::Int32 count) {
  assertWriteEnabled();
  mPipeCount = count;
}

Adesk::Int32 RvDbSegmentInfo::cableCount() const {
  assertReadEnabled();
  return mCableCount;
}

void RvDbSegmentInfo::setCableCount(Adesk::Int32 count) {
  assertWriteEnabled();
  mCableCount = count;
}

void RvDbSegmentInfo::setIsFoundationNatural(bool natural) {
  assertWriteEnabled();
  mFoundationNatural = natural;
}

double RvDbSegmentInfo::foundationWidth() const {
  assertReadEnabled();
  return mFoundationWidth;
}

void RvDbSegmentInfo::setFoundationWidth(double width) {
  assertWriteEnabled();
  mFoundationWidth = width;
}

// ---- casings ----

int RvDbSegmentInfo::numberCases() const {
  assertReadEnabled();
  return static_cast<int>(mCases.size());
}

// The segment keeps ownership of the casing returned, and an index out of range gives null.
RvDbCase* RvDbSegmentInfo::getCase(int index) const {
  if (index < 0 || index >= static_cast<int>(mCases.size())) return nullptr;
  return mCases[static_cast<size_t>(index)].get();
}

// Takes ownership: the casing must come from new and belong to no other list, as the segment
// deletes it. Its owner is set before it enters the list. A null casing is ignored.
void RvDbSegmentInfo::addCase(RvDbCase* casing) {
  assertWriteEnabled();
  if (casing == nullptr) return;
  casing->setOwnerSegment(this);
  mCases.emplace_back(casing);
}

// Nothing is returned, so a caller fetches the pointer with getCase before the call and deletes
// the casing itself afterwards. Casings behind the removed one move down by one index.
void RvDbSegmentInfo::removeCase(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mCases.size())) return;
  // The caller takes the casing over.
  (void)mCases[static_cast<size_t>(index)].release();
  // The slot is already empty after release(), so erasing it deletes no casing.
  mCases.erase(mCases.begin() + index);
}

// ---- copy ----

void RvDbSegmentInfo::copy(const RvDbSegmentInfo* other) {
  if (other == nullptr || other == this) return;
  assertWriteEnabled();
  // The segment moves to the other's network as well. The write check above therefore runs against
  // the network it belonged to before, and later checks and index lookups go to the new one.
  mOwnerNet = other->mOwnerNet;
  mPipeDiam = other->pipeDiam();
  mBias = other->mBias;
  mMaterialPipe = other->mMaterialPipe;
  mTypePipe = other->mTypePipe;
  mZStart = other->mZStart;
  mZEnd = other->mZEnd;
  mInChannel = other->mInChannel;
  mChannel.setWidth(other->mChannel.width());
  mChannel.setHeight(other->mChannel.height());
  mChannel.setThickness(other->mChannel.thickness());
  mPipeCount = other->mPipeCount;
  mCableCount = other->mCableCount;
  mFoundationNatural = other->mFoundationNatural;
  mFoundationName = other->mFoundationName;
  mFoundationWidth = other->mFoundationWidth;
  mPipeDiameterConditional = other->pipeDiameterConditional();
  mWallWidth = other->wallWidth();
  mPipeGost = other->mPipeGost;
  mPipeName = other->mPipeName;
  mPipeIsolation = other->mPipeIsolation;
  mPipeTag1 = other->mPipeTag1;
  mPipeTag2 = other->mPipeTag2;
  mPipeTag3 = other->mPipeTag3;
  mIsolationType = other->mIsolationType;
  mIsolationGost = other->mIsolationGost;
  mIsolationName = other->mIsolationName;
}

// ---- elevations ----

double RvDbSegmentInfo::startElevation(RvNt::ElevationType kind) const { return elevationByType(mZStart, kind, 0); }

double RvDbSegmentInfo::endElevation(RvNt::ElevationType kind) const { return elevationByType(mZEnd, kind, 0); }

// The stored z is the outer bottom of the pipe, and the other kinds are reached by adding wall and
// diameter upwards. Outer bottom is answered first, so it works for a cable too, as does the
// working elevation of a network that is not self-flowing. With useBias the thicknesses are
// divided by the cosine of the bias, as a tilted pipe cuts a vertical line over a greater length:
// a wall of 0.01 at 60 degrees counts 0.02.
double RvDbSegmentInfo::elevationByType(double z, RvNt::ElevationType kind, int useBias) const {
  if (kind == RvNt::kElevationOuterBottom) return z;
  assertReadEnabled();
  const bool selfFlowing = mOwnerNet != nullptr && mOwnerNet->isSelfFlowing();
  if (kind == RvNt::kElevationWorking && !selfFlowing) return z;
  // Every other kind is measured from the pipe's walls: a segment without pipe has none.
  if (isCable()) return RvNt::kNoValue;
  const double a = useBias != 0 ? mBias : 0.0;
  // At a right angle the cosine is practically zero and the divisions below would give huge
  // numbers, so the higher of the two stored ends is taken whatever z was passed.
  if (std::fabs(a - std::numbers::pi / 2.0) <= kSegmentUprightTolerance) return std::max(mZStart, mZEnd);
  const double d = mPipeDiam;
  const double w = mWallWidth;
  const double c = std::cos(a);
  // For z = 10, diameter 0.15, wall 0.01 and no bias: inner bottom 10.01, axis 10.085, inner top
  // 10.16, outer top 10.17.
  switch (kind) {
    // Only a self-flowing network gets here with the working kind; its working elevation is the
    // inner bottom.
    case RvNt::kElevationWorking:
    case RvNt::kElevationInnerBottom: return z + w / c;
    case RvNt::kElevationInnerTop: return z + (d + w) / c;
    case RvNt::kElevationOuterTop: return z + (d + 2.0 * w) / c;
    case RvNt::kElevationAxis: return z + (d * 0.5 + w) / c;
    default: return z;
  }
}

// ---- the plan segment ----

int RvDbSegmentInfo::indexInNet() const { return mOwnerNet != nullptr ? mOwnerNet->segmentIndex(this) : -1; }

int RvDbSegmentInfo::setBulge(double bulge) {
  assertWriteEnabled();
  const int index = indexInNet();
  if (index < 0) return 0;
  // A bulge belongs to the vertex a segment starts from. With 5 vertices indices 0 to 3 are set;
  // index 4 has no following vertex, so nothing is stored, yet the result is still 1. Zero means
  // only that the segment is not in a network.
  if (index < mOwnerNet->numVerts() - 1) mOwnerNet->setBulgeAt(index, bulge);
  return 1;
}

double RvDbSegmentInfo::bulge() const {
  // A segment outside a network, or one with no vertex after it, reads as straight.
  const int index = indexInNet();
  if (index < 0 || index >= mOwnerNet->numVerts() - 1) return 0.0;
  return mOwnerNet->bulgeAt(index);
}

double RvDbSegmentInfo::length2d() const {
  AcGePoint3d start, end;
  double bulge = 0.0;
  const int index = indexInNet();
  if (index < 0 || !mOwnerNet->getSegment(index, start, end, bulge)) return RvNt::kNoValue;
  // A temporary two-vertex polyline does the arc arithmetic. The bulge goes on the first vertex,
  // as it describes the way to the next: a chord of 10 with bulge 1 is a half circle of about
  // 15.708.
  AcDbPolyline plan;
  plan.addVertexAt(0, AcGePoint2d(start.x, start.y), bulge);
  plan.addVertexAt(1, AcGePoint2d(end.x, end.y));
  return plan.length();
}

double RvDbSegmentInfo::length3d() const {
  AcGePoint3d start, end;
  double bulge = 0.0;
  const int index = indexInNet();
  if (index < 0 || !mOwnerNet->getSegment(index, start, end, bulge)) return RvNt::kNoValue;
  // A straight segment needs no sampling: from (0, 0, 0) to (3, 4, 12) it is 13 long, where
  // length2d gives 5.
  if (std::fabs(bulge) < kSegmentStraightBulge) return start.distanceTo(end);
  // An arc rising along its length: the sum of the chords between its sample points.
  RvDb3dPolyline course(1.0, 0.0);
  course.addVertexAt(0, start, bulge);
  course.addVertexAt(1, end);
  AcGePoint3dArray samples;
  if (course.getSamplePointsAt(0, samples) != Acad::eOk) return RvNt::kNoValue;
  double length = 0.0;
  // Starts at the second sample, as each step looks back at the one before; fewer than two samples
  // give 0.
  for (int i = 1; i < samples.length(); ++i) length += samples[i - 1].distanceTo(samples[i]);
  return length;
}

// ---- filing ----

Acad::ErrorStatus RvDbSegmentInfo::dwgOutFields(AcDbDwgFiler* filer) const {
  // The version comes first because the reader picks the layout by it. Any change to the fields or
  // their order below needs a new version and a matching branch in readFields.
  filer->writeInt16(kCurrentVersion);
  // Members are written rather than getter results, so the dimensions stored in a cable are filed
  // instead of kNoValue.
  filer->writeDouble(mWallWidth);
  filer->writeDouble(mPipeDiameterConditional);
  filer->writeString(mPipeName);
  filer->writeString(mPipeGost);
  filer->writeString(mPipeIsolation);
  filer->writeString(mPipeTag1);
  filer->writeString(mPipeTag2);
  filer->writeString(mPipeTag3);
  filer->writeString(mIsolationType);
  filer->writeString(mIsolationName);
  filer->writeString(mIsolationGost);
  filer->writeBoolean(mFoundationNatural);
  filer->writeString(mFoundationName);
  filer->writeDouble(mFoundationWidth);
  filer->writeBoolean(mInChannel);
  mChannel.dwgOutFields(filer);
  filer->writeInt32(mPipeCount);
  filer->writeInt32(mCableCount);
  filer->writeDouble(mPipeDiam);
  filer->writeDouble(mZStart);
  filer->writeDouble(mZEnd);
  filer->writeDouble(mBias);
  filer->writeString(mMaterialPipe);
  filer->writeString(mTypePipe);
  filer->writeDouble(mWater);
  // The count is filed as 16 bits.
  filer->writeInt16(static_cast<Adesk::Int16>(static_cast<Adesk::UInt16>(mCases.size())));
  // The casings follow their count directly, each writing its own record, and readCases takes them
  // back in the same order.
  for (const auto& casing : mCases) casing->dwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSegmentInfo::dwgInFields(AcDbDwgFiler* filer) {
  // Networks filed before version 6 hold their segment records without a version.
  Adesk::Int16 version = 0;
  // The version number is read only where one was filed; for an older network it stays 0 and
  // readFields takes the shortest layout. The network's own version must therefore be known before
  // its segments are read. A segment without network expects a version.
  if ((mOwnerNet == nullptr || mOwnerNet->versionRvDbNet() >= 6) && filer->readInt16(&version) != Acad::eOk)
    return rvntfile::failure(filer);
  // A newer layout cannot be stepped over: the network record around it could not be read on.
  if (version > kCurrentVersion) return rvntfile::kNewerVersion;
  mVersion = version;
  if (version < 0) return filer->filerStatus();
  return readFields(filer, version);
}

Acad::ErrorStatus RvDbSegmentInfo::readFields(AcDbDwgFiler* filer, Adesk::Int16 version) {
  // Newer blocks stand ahead of older ones, so each test must stay at its place in the stream. A
  // version 3 record starts at the foundation, goes on with channel and flags, then the common
  // part and the casings. Fields a version lacks keep the values they had before reading.
  if (version >= 5) {
    filer->readDouble(&mWallWidth);
    filer->readDouble(&mPipeDiameterConditional);
    rvntfile::readText(filer, mPipeName);
    rvntfile::readText(filer, mPipeGost);
    rvntfile::readText(filer, mPipeIsolation);
    rvntfile::readText(filer, mPipeTag1);
    rvntfile::readText(filer, mPipeTag2);
    rvntfile::readText(filer, mPipeTag3);
    rvntfile::readText(filer, mIsolationType);
    rvntfile::readText(filer, mIsolationName);
    rvntfile::readText(filer, mIsolationGost);
  }
  if (version >= 3) {
    rvntfile::readFlag(filer, mFoundationNatural);
    rvntfile::readText(filer, mFoundationName);
    filer->readDouble(&mFoundationWidth);
  }
  if (version >= 2) {
    rvntfile::readFlag(filer, mInChannel);
    // The channel lies in the middle of the record, so after a failure there the position of what
    // follows is unknown and reading stops.
    if (const Acad::ErrorStatus es = mChannel.dwgInFields(filer); es != Acad::eOk) return es;
    if (version >= 4) {
      filer->readInt32(&mPipeCount);
      filer->readInt32(&mCableCount);
    } else {
      // Versions 2 and 3 kept the counts as flags.
      bool pipes = mPipeCount != 0, cables = mCableCount != 0;
      // A flag that cannot be read leaves the count as it was; one that can becomes 1 or 0.
      if (filer->readBool(&pipes) == Acad::eOk) mPipeCount = pipes ? 1 : 0;
      if (filer->readBool(&cables) == Acad::eOk) mCableCount = cables ? 1 : 0;
    }
  }
  // Diameter, elevations and filling are measures of the drawing, the bias an angle: a value that is
  // none from a file refuses the record.
  filer->readMeasure(&mPipeDiam);
  filer->readMeasure(&mZStart);
  filer->readMeasure(&mZEnd);
  filer->readFinite(&mBias);
  rvntfile::readText(filer, mMaterialPipe);
  rvntfile::readText(filer, mTypePipe);
  filer->readMeasure(&mWater);
  // A version 0 record ends with the filling and has no casing count to read.
  if (version >= 1) return readCases(filer);
  return filer->filerStatus();
}

// The count goes through an unsigned 16-bit type to undo the writer's cast: 40000 casings are
// filed as -25536 and come back as 40000.
Acad::ErrorStatus RvDbSegmentInfo::readCases(AcDbDwgFiler* filer) {
  Adesk::Int16 filedCount = 0;
  if (filer->readInt16(&filedCount) != Acad::eOk) return rvntfile::failure(filer);
  // Cleared only once the count has been read, so a failure before this leaves the old casings. A
  // failure further on keeps those read so far.
  mCases.clear();
  // Read one by one, so that a damaged count ends at the first casing missing from the record.
  const int count = static_cast<Adesk::UInt16>(filedCount);
  for (int i = 0; i < count; ++i) {
    auto casing = std::make_unique<RvDbCase>(this);
    const Acad::ErrorStatus es = casing->dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // addCase takes over the pointer, so the unique_ptr has to let go of it or the casing would be
    // deleted twice.
    addCase(casing.release());
  }
  return filer->filerStatus();
}
