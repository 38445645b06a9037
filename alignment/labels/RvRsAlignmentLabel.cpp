#include "RvRsAlignmentLabel.h"

#include <cmath>

#include "RvAgFiling.h"
#include "RvAgLabelIds.h"
#include "RvDbAlignment.h"
#include "RvDbStyleEntity.h"

namespace {
constexpr Adesk::UInt32 kLabelVersionOldKinds = 1;

// Kinds of version 1 records in today's codes: the old table lacked the two profile kinds.
Adesk::UInt8 renumberedOldKind(Adesk::UInt8 kind) {
  switch (kind) {
    case 36: return RvAg::kStyleLabelSO;
    case 37: return RvAg::kStyleLabelTangent;
    case 38: return RvAg::kStyleLabelCurve;
    case 39: return RvAg::kStyleLabelSpiral;
    default: return kind;
  }
}

}  // namespace

RvRsAlignmentLabel::RvRsAlignmentLabel(AcDbObject* owner) : RvRsLabel(owner) {
  mFields.draggedPosition = AcGePoint2d(kNoValue, kNoValue);
}

RvRsAlignmentLabel::RvRsAlignmentLabel(const AcDbObjectId& styleId, int indexPI, const AcDbObjectId& alignment) {
  mFields.type = RvAg::kStyleLabelPI;
  mFields.indexPI = indexPI;
  mFields.alignment = alignment;
  RvRsLabel::setStyleId(styleId);
}

RvRsAlignmentLabel::RvRsAlignmentLabel(const AcDbObjectId& styleId, const AcGePoint2d& point, bool fixedXY) {
  mFields.position = point;
  mFields.draggedPosition = point;
  mFields.fixedXY = fixedXY;
  RvRsLabel::setStyleId(styleId);
}

RvRsAlignmentLabel::RvRsAlignmentLabel(RvAg::StyleType type, const AcDbObjectId& styleId, int entityNumber,
                                       double entityParam) {
  mFields.type = Adesk::UInt8(type);
  mFields.entityNumber = entityNumber;
  mFields.entityParam = entityParam;
  RvRsLabel::setStyleId(styleId);
}

RvRsAlignmentLabel::RvRsAlignmentLabel(const AcDbObjectId& styleId, double station, const AcDbObjectId& alignment,
                                       const AcDbObjectId& profile1, const AcDbObjectId& profile2) {
  mFields.type = RvAg::kStyleLabelPointOn;
  mFields.station = station;
  mFields.alignment = alignment;
  mFields.profile1 = profile1;
  mFields.profile2 = profile2;
  RvRsLabel::setStyleId(styleId);
}

RvRsAlignmentLabel::RvRsAlignmentLabel(const RvRsAlignmentLabel& other) : RvRsLabel(nullptr) { *this = other; }

RvRsAlignmentLabel::~RvRsAlignmentLabel() = default;

RvRsAlignmentLabel& RvRsAlignmentLabel::operator=(const RvRsAlignmentLabel& other) {
  if (&other == this) return *this;
  RvRsLabel::operator=(other);
  mFields = other.mFields;
  return *this;
}

void RvRsAlignmentLabel::setAlignmentPI(const AcDbObjectId& styleId, int indexPI, const AcDbObjectId& alignment) {
  assertWriteEnabled(true, true);
  mFields.type = RvAg::kStyleLabelPI;
  setStyleId(styleId);
  mFields.indexPI = indexPI;
  mFields.alignment = alignment;
}

void RvRsAlignmentLabel::setPointSO(const AcDbObjectId& styleId, const AcGePoint2d& point, bool fixedXY) {
  assertWriteEnabled(true, true);
  mFields.type = RvAg::kStyleLabelSO;
  setStyleId(styleId);
  mFields.position = point;
  mFields.fixedXY = fixedXY;
}

void RvRsAlignmentLabel::setEntity(RvAg::StyleType type, const AcDbObjectId& styleId, int entityNumber,
                                   double entityParam) {
  assertWriteEnabled(true, true);
  mFields.type = Adesk::UInt8(type);
  setStyleId(styleId);
  mFields.entityNumber = entityNumber;
  mFields.entityParam = entityParam;
}

void RvRsAlignmentLabel::setPointOn(const AcDbObjectId& styleId, double station, const AcDbObjectId& alignment,
                                    const AcDbObjectId& profile1, const AcDbObjectId& profile2) {
  assertWriteEnabled(true, true);
  mFields.type = RvAg::kStyleLabelPointOn;
  setStyleId(styleId);
  mFields.station = station;
  mFields.alignment = alignment;
  mFields.profile1 = profile1;
  mFields.profile2 = profile2;
}

int RvRsAlignmentLabel::number() const {
  assertReadEnabled();
  return mFields.number;
}
RvAg::StyleType RvRsAlignmentLabel::type() const {
  assertReadEnabled();
  return static_cast<RvAg::StyleType>(mFields.type);
}
CString RvRsAlignmentLabel::name() const {
  assertReadEnabled();
  return mFields.name;
}
void RvRsAlignmentLabel::setName(const CString& name) {
  assertWriteEnabled(true, true);
  if (mFields.name != name) mFields.name = name;
}
CString RvRsAlignmentLabel::description() const {
  assertReadEnabled();
  return mFields.description;
}
void RvRsAlignmentLabel::setDescription(const CString& description) {
  assertWriteEnabled(true, true);
  mFields.description = description;
}
AcGePoint2d RvRsAlignmentLabel::position() const {
  assertReadEnabled();
  return mFields.position;
}
void RvRsAlignmentLabel::setPosition(const AcGePoint2d& point) {
  assertWriteEnabled(true, true);
  mFields.position = point;
}
AcGePoint2d RvRsAlignmentLabel::draggedPosition() const {
  assertReadEnabled();
  return mFields.draggedPosition;
}
void RvRsAlignmentLabel::setDraggedPosition(const AcGePoint2d& point) {
  assertWriteEnabled(true, true);
  mFields.draggedPosition = point;
}
bool RvRsAlignmentLabel::isFixedXY() const {
  assertReadEnabled();
  return mFields.fixedXY;
}
void RvRsAlignmentLabel::setFixedXY(bool fixed) {
  assertWriteEnabled(true, true);
  mFields.fixedXY = fixed;
}
double RvRsAlignmentLabel::rotation() const {
  assertReadEnabled();
  return mFields.rotation;
}
void RvRsAlignmentLabel::setRotation(double radians) {
  assertWriteEnabled(true, true);
  mFields.rotation = radians;
}
AcGeVector2d RvRsAlignmentLabel::direction() const {
  assertReadEnabled();
  return AcGeVector2d(std::cos(mFields.rotation), std::sin(mFields.rotation));
}
int RvRsAlignmentLabel::entityNumber() const {
  assertReadEnabled();
  return mFields.entityNumber;
}
void RvRsAlignmentLabel::setEntityNumber(int number) {
  assertWriteEnabled(true, true);
  mFields.entityNumber = number;
}
double RvRsAlignmentLabel::entityParam() const {
  assertReadEnabled();
  return mFields.entityParam;
}
void RvRsAlignmentLabel::setEntityParam(double param) {
  assertWriteEnabled(true, true);
  mFields.entityParam = param;
}
double RvRsAlignmentLabel::station() const {
  assertReadEnabled();
  return mFields.station;
}
void RvRsAlignmentLabel::setStation(double station) {
  assertWriteEnabled(true, true);
  mFields.station = station;
}
AcDbObjectId RvRsAlignmentLabel::alignment() const {
  assertReadEnabled();
  return rvaglabel::validAlignment(mFields.alignment);
}
void RvRsAlignmentLabel::setAlignment(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mFields.alignment = id;
}
AcDbObjectId RvRsAlignmentLabel::profile1() const {
  assertReadEnabled();
  return rvaglabel::validStyledEntity(mFields.profile1);
}
void RvRsAlignmentLabel::setProfile1(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mFields.profile1 = id;
}
AcDbObjectId RvRsAlignmentLabel::profile2() const {
  assertReadEnabled();
  return rvaglabel::validStyledEntity(mFields.profile2);
}
void RvRsAlignmentLabel::setProfile2(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mFields.profile2 = id;
}
int RvRsAlignmentLabel::indexPI() const {
  assertReadEnabled();
  return mFields.indexPI;
}
void RvRsAlignmentLabel::setIndexPI(int index) {
  assertWriteEnabled(true, true);
  mFields.indexPI = index;
}

void RvRsAlignmentLabel::drawLabel(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, AcDbEntity* labelled) const {
  assertReadEnabled();
  RvRsLabel::drawLabel(worldDraw, style, labelled);
}

// ---- filing ----

Acad::ErrorStatus RvRsAlignmentLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  RVAG_FILING_TRY(RvRsLabel::dwgOutFields(filer));
  RVAG_FILING_TRY(filer->writeUInt32(kCurrentVersionNumber));
  filer->writeInt32(mFields.number);
  filer->writeUInt8(mFields.type);
  filer->writePoint2d(mFields.position);
  filer->writeBool(mFields.fixedXY);
  filer->writeInt32(mFields.entityNumber);
  filer->writeDouble(mFields.entityParam);
  filer->writeString(mFields.name);
  filer->writeString(mFields.description);
  filer->writePoint2d(mFields.draggedPosition);
  filer->writeDouble(mFields.rotation);
  filer->writeDouble(mFields.station);
  filer->writeSoftPointerId(mFields.alignment);
  filer->writeSoftPointerId(mFields.profile1);
  filer->writeSoftPointerId(mFields.profile2);
  filer->writeInt32(mFields.indexPI);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsAlignmentLabel::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  const RvRsLabel before(*this);
  RVAG_FILING_TRY(RvRsLabel::dwgInFields(filer));
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = rvagfile::checked(filer, filer->readUInt32(&version));
  if (es == Acad::eOk && version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  Fields read = mFields;
  if (es == Acad::eOk) es = readFields(filer, version, read);
  if (es == Acad::eOk) es = filer->filerStatus();
  if (es != Acad::eOk) {
    RvRsLabel::operator=(before);
    return es;
  }
  mFields = read;
  return Acad::eOk;
}

Acad::ErrorStatus RvRsAlignmentLabel::readFields(AcDbDwgFiler* filer, Adesk::UInt32 version, Fields& read) {
  if (version == 0) return Acad::eOk;
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readInt32(&read.number)));
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readUInt8(&read.type)));
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readMeasure(&read.position)));
  RVAG_FILING_TRY(rvagfile::readFlag(filer, read.fixedXY));
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readInt32(&read.entityNumber)));
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readMeasure(&read.entityParam)));
  if (version == kLabelVersionOldKinds) {
    read.type = renumberedOldKind(read.type);
    return Acad::eOk;
  }
  RVAG_FILING_TRY(rvagfile::readText(filer, read.name));
  RVAG_FILING_TRY(rvagfile::readText(filer, read.description));
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readMeasure(&read.draggedPosition)));
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readFinite(&read.rotation)));
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readMeasure(&read.station)));
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, read.alignment, RvDbAlignment::desc()));
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, read.profile1, RvDbStyleEntity::desc()));
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, read.profile2, RvDbStyleEntity::desc()));
  return rvagfile::checked(filer, filer->readInt32(&read.indexPI));
}
