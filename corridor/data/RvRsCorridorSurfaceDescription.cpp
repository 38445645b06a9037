// The surface description record: its properties, codes, the intervals it covers and its filing.
#include "RvRsCorridorSurfaceDescription.h"

#include "RvDbCorridorSurfaceDescStyle.h"
#include "RvScFiling.h"
#include "dbfiler.h"

RvRsCorridorSurfaceDescription::RvRsCorridorSurfaceDescription(RvDbCorridorData* corridorData)
    : RvCrCorridorDescription(corridorData) {}

RvRsCorridorSurfaceDescription::~RvRsCorridorSurfaceDescription() = default;

bool RvRsCorridorSurfaceDescription::drawBreaklines() const {
  assertReadEnabled();
  return mDrawBreaklines;
}
void RvRsCorridorSurfaceDescription::setDrawBreaklines(bool draw) {
  assertWriteEnabled();
  mDrawBreaklines = draw;
}
int RvRsCorridorSurfaceDescription::boundaryType() const {
  assertReadEnabled();
  return mBoundaryType;
}
void RvRsCorridorSurfaceDescription::setBoundaryType(int type) {
  assertWriteEnabled();
  mBoundaryType = type;
}
int RvRsCorridorSurfaceDescription::useDifferentTypeLinks() const {
  assertReadEnabled();
  return mUseDifferentTypeLinks ? 1 : 0;
}
void RvRsCorridorSurfaceDescription::setUseDifferentTypeLinks(int use) {
  assertWriteEnabled();
  mUseDifferentTypeLinks = use != 0;
}

// ---- codes ----

int RvRsCorridorSurfaceDescription::numCodes() const {
  assertReadEnabled();
  return mCodes.length();
}
RvCrSelectedCode* RvRsCorridorSurfaceDescription::getCodeAt(int index) {
  assertWriteEnabled();
  return index >= 0 && index < mCodes.length() ? &mCodes[index] : nullptr;
}
const RvCrSelectedCode* RvRsCorridorSurfaceDescription::getCodeAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mCodes.length() ? &mCodes[index] : nullptr;
}
void RvRsCorridorSurfaceDescription::getCodes(AcArray<RvCrSelectedCode>& codes) const {
  assertReadEnabled();
  codes = mCodes;
}
void RvRsCorridorSurfaceDescription::setCodeAt(int index, const RvCrSelectedCode& code) {
  assertWriteEnabled();
  if (index < 0 || index >= mCodes.length()) return;
  mCodes[index] = code;
}
void RvRsCorridorSurfaceDescription::appendCode(const RvCrSelectedCode& code) {
  assertWriteEnabled();
  mCodes.append(code);
}
void RvRsCorridorSurfaceDescription::appendCode(const AcArray<RvCrSelectedCode>& codes) {
  assertWriteEnabled();
  mCodes.append(codes);
}
void RvRsCorridorSurfaceDescription::removeCodeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mCodes.length()) return;
  mCodes.removeAt(index);
}
void RvRsCorridorSurfaceDescription::removeAllCodes() {
  assertWriteEnabled();
  mCodes.removeAll();
}

// ---- filing ----

Acad::ErrorStatus RvRsCorridorSurfaceDescription::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  writeHead(filer, kCurrentVersionNumber);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mCodes.length()));
  for (const RvCrSelectedCode& code : mCodes) {
    const Acad::ErrorStatus es = code.dwgOutFields(filer);
    if (es != Acad::eOk) return es;
  }
  filer->writeBool(mDrawBreaklines);
  filer->writeHardPointerId(mStyleId);
  filer->writeBool(mAutoUpdate);
  filer->writeInt32(mBoundaryType);
  filer->writeInt32(mDirectionType);
  filer->writeInt32(mPriorityLink);
  filer->writeBool(mUseDifferentTypeLinks);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsCorridorSurfaceDescription::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  FiledHead head;
  const Acad::ErrorStatus es = readHead(in, kCurrentVersionNumber, head);
  if (es != Acad::eOk) return es;
  AcArray<RvCrSelectedCode> codes;
  Adesk::Int32 count = 0;
  in.count(count, rvscfile::NegativeCount::kRefused);
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    RvCrSelectedCode code;
    in.nested(code.dwgInFields(filer));
    if (in.ok()) codes.append(code);
  }
  bool breaklines = false, autoUpdate = false, differentLinks = false;
  AcDbObjectId style;
  Adesk::Int32 boundary = 0, direction = 0, priority = 0;
  in.read(breaklines).read(style, RvDbCorridorSurfaceDescStyle::desc()).read(autoUpdate).read(boundary);
  in.read(direction).read(priority).read(differentLinks);
  if (!in.ok()) return in.status();
  takeHead(head);
  mCodes = codes;
  mDrawBreaklines = breaklines;
  mStyleId = style;
  mAutoUpdate = autoUpdate;
  mBoundaryType = boundary;
  mDirectionType = direction;
  mPriorityLink = priority;
  mUseDifferentTypeLinks = differentLinks;
  return Acad::eOk;
}
