#include "RvDbCorridorSlopeStyle.h"

#include "RvCrComponents.h"
#include "RvCrRegistration.h"
#include "RvScFiling.h"
#include "RvStObjectCopies.h"

RVST_DEFINE_MEMBERS(RvDbCorridorSlopeStyle, rvcrClass(u"RvDbObjectStyle", u"RVDBCORRIDORSLOPESTYLE",
                                                      rvcrRegistrationText(u"Стиль откоса коридора ")))

namespace {
const RvCrComponentRow kSlopeStyleRows[] = {
    {u"Короткие штрихи", -1, true}, {u"Длинные штрихи", -1, true}, {u"Границы откоса", -1, true}};
}  // namespace

RvDbCorridorSlopeStyle::RvDbCorridorSlopeStyle() {
  mSettings.layerNamePrefix = u"_Откос";
  rvcrCompleteDisplays(mDisplayStyles2d, kSlopeStyleRows, this);
  rvcrCompleteDisplays(mDisplayStyles3d, kSlopeStyleRows, this);
}

RvDbCorridorSlopeStyle::RvDbCorridorSlopeStyle(const RvDbCorridorSlopeStyle& other) : RvDbObjectStyle() {
  *this = other;
}

RvDbCorridorSlopeStyle::~RvDbCorridorSlopeStyle() = default;

RvDbCorridorSlopeStyle& RvDbCorridorSlopeStyle::operator=(const RvDbCorridorSlopeStyle& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mSettings = other.mSettings;
  return *this;
}

AcRxObject* RvDbCorridorSlopeStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbCorridorSlopeStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvCr::SlopeLinesLengthType RvDbCorridorSlopeStyle::longLinesLengthType() const {
  assertReadEnabled();
  return mSettings.longLinesLengthType;
}
void RvDbCorridorSlopeStyle::setLongLinesLengthType(RvCr::SlopeLinesLengthType type) {
  assertWriteEnabled();
  mSettings.longLinesLengthType = type;
}
double RvDbCorridorSlopeStyle::longLinesLength() const {
  assertReadEnabled();
  return mSettings.longLinesLength;
}
void RvDbCorridorSlopeStyle::setLongLinesLength(double length) {
  assertWriteEnabled();
  mSettings.longLinesLength = length;
}
double RvDbCorridorSlopeStyle::longLinesPercent() const {
  assertReadEnabled();
  return mSettings.longLinesPercent;
}
void RvDbCorridorSlopeStyle::setLongLinesPercent(double percent) {
  assertWriteEnabled();
  mSettings.longLinesPercent = percent;
}
RvCr::SlopeLinesLengthType RvDbCorridorSlopeStyle::shortLinesLengthType() const {
  assertReadEnabled();
  return mSettings.shortLinesLengthType;
}
void RvDbCorridorSlopeStyle::setShortLinesLengthType(RvCr::SlopeLinesLengthType type) {
  assertWriteEnabled();
  mSettings.shortLinesLengthType = type;
}
double RvDbCorridorSlopeStyle::shortLinesLength() const {
  assertReadEnabled();
  return mSettings.shortLinesLength;
}
void RvDbCorridorSlopeStyle::setShortLinesLength(double length) {
  assertWriteEnabled();
  mSettings.shortLinesLength = length;
}
double RvDbCorridorSlopeStyle::shortLinesPercent() const {
  assertReadEnabled();
  return mSettings.shortLinesPercent;
}
void RvDbCorridorSlopeStyle::setShortLinesPercent(double percent) {
  assertWriteEnabled();
  mSettings.shortLinesPercent = percent;
}
RvCr::SlopeDirectionType RvDbCorridorSlopeStyle::slopeDirectionType() const {
  assertReadEnabled();
  return mSettings.slopeDirectionType;
}
void RvDbCorridorSlopeStyle::setSlopeDirectionType(RvCr::SlopeDirectionType type) {
  assertWriteEnabled();
  mSettings.slopeDirectionType = type;
}
int RvDbCorridorSlopeStyle::clearLayer() const {
  assertReadEnabled();
  return mSettings.clearLayer ? 1 : 0;
}
void RvDbCorridorSlopeStyle::setClearLayer(int clear) {
  assertWriteEnabled();
  mSettings.clearLayer = clear != 0;
}
CString RvDbCorridorSlopeStyle::layerNamePrefix() const {
  assertReadEnabled();
  return mSettings.layerNamePrefix;
}
void RvDbCorridorSlopeStyle::setLayerNamePrefix(const CString& prefix) {
  assertWriteEnabled();
  mSettings.layerNamePrefix = prefix;
}
int RvDbCorridorSlopeStyle::createIn2DMode() const {
  assertReadEnabled();
  return mSettings.createIn2DMode ? 1 : 0;
}
void RvDbCorridorSlopeStyle::setCreateIn2DMode(int create) {
  assertWriteEnabled();
  mSettings.createIn2DMode = create != 0;
}

RvRsDisplayStyle* RvDbCorridorSlopeStyle::displayShortLines() const { return displayStyle2dAt(0); }
RvRsDisplayStyle* RvDbCorridorSlopeStyle::displayLongLines() const { return displayStyle2dAt(1); }
RvRsDisplayStyle* RvDbCorridorSlopeStyle::displayBoundaries() const { return displayStyle2dAt(2); }

Acad::ErrorStatus RvDbCorridorSlopeStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(mSettings.longLinesLengthType);
  filer->writeDouble(mSettings.longLinesLength);
  filer->writeDouble(mSettings.longLinesPercent);
  filer->writeInt32(mSettings.shortLinesLengthType);
  filer->writeDouble(mSettings.shortLinesLength);
  filer->writeDouble(mSettings.shortLinesPercent);
  filer->writeInt32(mSettings.slopeDirectionType);
  filer->writeBool(mSettings.clearLayer);
  filer->writeString(mSettings.layerNamePrefix.GetString());
  filer->writeBool(mSettings.createIn2DMode);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCorridorSlopeStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  const auto refuse = [&](Acad::ErrorStatus es) {
    restoreFiledState(std::move(kept));
    return es;
  };
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer); es != Acad::eOk) return refuse(es);
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return refuse(es);
  Settings read;
  Adesk::Int32 longType = 0, shortType = 0, direction = 0;
  in.read(longType).finite(read.longLinesLength).finite(read.longLinesPercent);
  in.read(shortType).finite(read.shortLinesLength).finite(read.shortLinesPercent);
  in.read(direction).read(read.clearLayer).read(read.layerNamePrefix).read(read.createIn2DMode);
  if (!in.ok()) return refuse(in.status());
  read.longLinesLengthType = static_cast<RvCr::SlopeLinesLengthType>(longType);
  read.shortLinesLengthType = static_cast<RvCr::SlopeLinesLengthType>(shortType);
  read.slopeDirectionType = static_cast<RvCr::SlopeDirectionType>(direction);
  // A style of version 0 had the two stroke components only; one filed short is completed alike.
  rvcrCompleteDisplays(mDisplayStyles2d, kSlopeStyleRows, this);
  rvcrCompleteDisplays(mDisplayStyles3d, kSlopeStyleRows, this);
  mSettings = read;
  return filer->filerStatus();
}
