// The older corridor surface description: registration, copies, fields and its filing of versions 0 to 6.
#include "RvDbCorridorSurfaceDesc.h"

#include "RvCrRegistration.h"
#include "RvCrTypes.h"
#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "dbfiler.h"

namespace crolddesc {

// Every proxy edit allowed.
constexpr int kOldDescProxyFlags = 3071;
// The versions from which the reader takes the slope items, the link priority, the links flag, the
// station sets and the former owner; version 4 data carry two more items that nothing uses.
constexpr Adesk::UInt32 kOldDescSlopeVersion = 2;
constexpr Adesk::UInt32 kOldDescPriorityVersion = 3;
constexpr Adesk::UInt32 kOldDescExtraItemsVersion = 4;
constexpr Adesk::UInt32 kOldDescLinksVersion = 4;
constexpr Adesk::UInt32 kOldDescStationSetsVersion = 5;
constexpr Adesk::UInt32 kOldDescFormerOwnerVersion = 6;

AcRxObject* oldDescCreate() { return new RvDbCorridorSurfaceDesc(AcDbObjectId::kNull); }

void oldDescWriteTexts(AcDbDwgFiler* filer, const AcArray<CString>& texts) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(texts.length()));
  for (int i = 0; i < texts.length(); ++i) filer->writeString(texts[i]);
}

void oldDescWriteLine(AcDbDwgFiler* filer, const RvDbCorridorSurfaceDesc::SlopeLine& line) {
  filer->writeInt32(line.directionType);
  filer->writeInt32(line.calculateDirection);
  filer->writeInt32(line.lineNumber);
}

// Counts are UInt32: each item is read before the next, so a damaged count fails at the record's end.
void oldDescReadTexts(rvscfile::Reader& in, AcArray<CString>& texts) {
  Adesk::UInt32 count = 0;
  in.read(count);
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    CString text;
    in.read(text);
    if (in.ok()) texts.append(text);
  }
}

void oldDescReadLine(rvscfile::Reader& in, RvDbCorridorSurfaceDesc::SlopeLine& line) {
  in.read(line.directionType).read(line.calculateDirection).read(line.lineNumber);
}

}  // namespace crolddesc

using namespace crolddesc;

RVST_DEFINE_MEMBERS(RvDbCorridorSurfaceDesc,
                    rvcrClass(u"RvDbStyleObject", u"RVDBCORRIDORSURFACEDESC",
                              rvscRegistrationText(u"RvCrObjects", u"Object of RvDbCorridorSurfaceDesc",
                                                   RvSc::kSeparatorLong),
                              kOldDescProxyFlags)
                        .madeBy(&oldDescCreate))

RvDbCorridorSurfaceDesc::RvDbCorridorSurfaceDesc(const AcDbObjectId& alignmentId) { mFields.alignmentId = alignmentId; }

RvDbCorridorSurfaceDesc::RvDbCorridorSurfaceDesc(const RvDbCorridorSurfaceDesc& other)
    : RvDbStyleObject(other), mFields(other.mFields) {}

RvDbCorridorSurfaceDesc::~RvDbCorridorSurfaceDesc() = default;

RvDbCorridorSurfaceDesc& RvDbCorridorSurfaceDesc::operator=(const RvDbCorridorSurfaceDesc& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbStyleObject::operator=(other);
  mFields = other.mFields;
  return *this;
}

AcRxObject* RvDbCorridorSurfaceDesc::clone() const { return new RvDbCorridorSurfaceDesc(*this); }

// ---- fields ----

void RvDbCorridorSurfaceDesc::appendCode(const RvCrSelectedCode& code) {
  assertWriteEnabled();
  mFields.codes.append(code);
}

void RvDbCorridorSurfaceDesc::setObjectIds(const AcDbObjectIdArray& ids) {
  assertWriteEnabled();
  mFields.objectIds = ids;
}

void RvDbCorridorSurfaceDesc::setFlagA(bool flag) {
  assertWriteEnabled();
  mFields.flagA = flag;
}

void RvDbCorridorSurfaceDesc::setFlagB(bool flag) {
  assertWriteEnabled();
  mFields.flagB = flag;
}

void RvDbCorridorSurfaceDesc::setSamplingGroup(int index, const SamplingGroup& group) {
  assertWriteEnabled();
  if (index >= 0 && index < 3) mFields.groups[index] = group;
}

AcDbObjectId RvDbCorridorSurfaceDesc::styleId() const {
  assertReadEnabled();
  return mFields.styleId;
}

void RvDbCorridorSurfaceDesc::setStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.styleId = id;
}

Adesk::Int32 RvDbCorridorSurfaceDesc::boundaryType() const {
  assertReadEnabled();
  return mFields.boundaryType;
}

void RvDbCorridorSurfaceDesc::setBoundaryType(Adesk::Int32 type) {
  assertWriteEnabled();
  mFields.boundaryType = type;
}

AcDbObjectId RvDbCorridorSurfaceDesc::alignmentId() const {
  assertReadEnabled();
  return mFields.alignmentId;
}

void RvDbCorridorSurfaceDesc::setAlignmentId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.alignmentId = id;
}

Adesk::Int32 RvDbCorridorSurfaceDesc::directionType() const {
  assertReadEnabled();
  return mFields.directionType;
}

void RvDbCorridorSurfaceDesc::setDirectionType(Adesk::Int32 type) {
  assertWriteEnabled();
  mFields.directionType = type;
}

Adesk::Int32 RvDbCorridorSurfaceDesc::linkPriority() const {
  assertReadEnabled();
  return mFields.linkPriority;
}

void RvDbCorridorSurfaceDesc::setLinkPriority(Adesk::Int32 priority) {
  assertWriteEnabled();
  mFields.linkPriority = priority;
}

bool RvDbCorridorSurfaceDesc::useDifferentTypeLinks() const {
  assertReadEnabled();
  return mFields.useDifferentTypeLinks;
}

void RvDbCorridorSurfaceDesc::setUseDifferentTypeLinks(bool use) {
  assertWriteEnabled();
  mFields.useDifferentTypeLinks = use;
}

bool RvDbCorridorSurfaceDesc::isSlope() const {
  assertReadEnabled();
  return mFields.slope;
}

void RvDbCorridorSurfaceDesc::setSlope(bool slope) {
  assertWriteEnabled();
  mFields.slope = slope;
}

void RvDbCorridorSurfaceDesc::setSlopeCodes(const AcArray<CString>& minCodes, const AcArray<CString>& maxCodes) {
  assertWriteEnabled();
  mFields.minCodes = minCodes;
  mFields.maxCodes = maxCodes;
}

RvDbCorridorSurfaceDesc::SlopeLine RvDbCorridorSurfaceDesc::minSlopeLine() const {
  assertReadEnabled();
  return mFields.min;
}

RvDbCorridorSurfaceDesc::SlopeLine RvDbCorridorSurfaceDesc::maxSlopeLine() const {
  assertReadEnabled();
  return mFields.max;
}

void RvDbCorridorSurfaceDesc::setSlopeLines(const SlopeLine& min, const SlopeLine& max) {
  assertWriteEnabled();
  mFields.min = min;
  mFields.max = max;
}

void RvDbCorridorSurfaceDesc::appendStationSet(const RvCrAdditionalStationSet& set) {
  assertWriteEnabled();
  mFields.stationSets.append(set);
}

AcDbObjectId RvDbCorridorSurfaceDesc::formerOwnerId() const {
  assertReadEnabled();
  return mFields.formerOwner;
}

// ---- filing ----

Acad::ErrorStatus RvDbCorridorSurfaceDesc::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  const Fields& f = mFields;
  filer->writeUInt32(static_cast<Adesk::UInt32>(f.codes.length()));
  for (int i = 0; i < f.codes.length(); ++i) f.codes[i].dwgOutFields(filer);
  filer->writeUInt32(static_cast<Adesk::UInt32>(f.objectIds.length()));
  for (int i = 0; i < f.objectIds.length(); ++i) filer->writeHardPointerId(f.objectIds[i]);
  filer->writeBool(f.flagA);
  filer->writeBool(f.flagB);
  for (const SamplingGroup& group : f.groups) {
    filer->writeInt32(group.mode);
    filer->writeDouble(group.step);
    filer->writeInt32(group.count);
  }
  filer->writeInt32(f.boundaryType);
  filer->writeHardPointerId(f.alignmentId);
  filer->writeHardPointerId(ownerId());
  filer->writeHardPointerId(f.styleId);
  filer->writeInt32(f.directionType);
  filer->writeBool(f.slope);
  oldDescWriteTexts(filer, f.minCodes);
  oldDescWriteLine(filer, f.min);
  oldDescWriteTexts(filer, f.maxCodes);
  oldDescWriteLine(filer, f.max);
  filer->writeInt32(f.linkPriority);
  filer->writeBool(f.useDifferentTypeLinks);
  filer->writeUInt32(static_cast<Adesk::UInt32>(f.stationSets.length()));
  for (int i = 0; i < f.stationSets.length(); ++i) f.stationSets[i].dwgOutFields(filer);
  filer->writeHardPointerId(f.formerOwner);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCorridorSurfaceDesc::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  // The older reader went on after a refused base part; its status is passed on instead.
  const FiledFields before = filedFields();
  Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  // The older reader took any version; a newer one is kept as a proxy.
  if ((es = rvscfile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk) {
    restoreFiledFields(before);
    return es;
  }
  Fields f;
  Adesk::UInt32 count = 0;
  in.read(count);
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    RvCrSelectedCode code;
    in.nested(code.dwgInFields(filer));
    if (in.ok()) f.codes.append(code);
  }
  in.read(count);
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    AcDbObjectId id;
    in.read(id);
    if (in.ok()) f.objectIds.append(id);
  }
  in.read(f.flagA).read(f.flagB);
  for (SamplingGroup& group : f.groups) in.read(group.mode).measure(group.step).read(group.count);
  AcDbObjectId owner;
  in.read(f.boundaryType).read(f.alignmentId).read(owner).read(f.styleId).read(f.directionType);
  if (version >= kOldDescSlopeVersion) {
    in.read(f.slope);
    oldDescReadTexts(in, f.minCodes);
    oldDescReadLine(in, f.min);
    oldDescReadTexts(in, f.maxCodes);
    oldDescReadLine(in, f.max);
  }
  if (version >= kOldDescPriorityVersion) in.read(f.linkPriority);
  if (version == kOldDescExtraItemsVersion) {
    bool unusedFlag = false;
    double unusedValue = 0.0;
    in.read(unusedFlag).finite(unusedValue);
  }
  if (version >= kOldDescLinksVersion) in.read(f.useDifferentTypeLinks);
  if (version >= kOldDescStationSetsVersion) {
    in.read(count);
    for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
      RvCrAdditionalStationSet set;
      in.nested(set.dwgInFields(filer));
      if (in.ok()) f.stationSets.append(set);
    }
  }
  AcDbObjectId formerOwner;
  if (version >= kOldDescFormerOwnerVersion) in.read(formerOwner);
  if (!in.ok()) {
    restoreFiledFields(before);
    return in.status();
  }
  // Data before version 6 keep the owner they had as the former owner and belong to none.
  if (version < kOldDescFormerOwnerVersion) {
    f.formerOwner = owner;
    owner = AcDbObjectId::kNull;
  }
  mFields = f;
  setOwnerId(owner);
  return Acad::eOk;
}
