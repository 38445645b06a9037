#include "RvDbAlignmentLabel.h"

#include <memory>

#include "RvAgFiling.h"
#include "RvAgLabelIds.h"
#include "RvAgRegistration.h"
#include "RvAgStyleManager.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbLabelStyle.h"
#include "RvDbStyleEntity.h"
#include "RvStLayoutBinding.h"
#include "dbfiler.h"
#include "rvutSymbolTables.h"
#include "rxboiler.h"

namespace {
constexpr Adesk::UInt32 kAlignmentLabelVersionMarkerOff = 1;
// {09AD1E38-4DD6-4EA6-8299-391025116CA5}
constexpr CLSID kAlignmentLabelClassId = {0x09AD1E38, 0x4DD6, 0x4EA6, {0x82, 0x99, 0x39, 0x10, 0x25, 0x11, 0x6C, 0xA5}};
}  // namespace

RVST_DEFINE_MEMBERS(RvDbAlignmentLabel,
                    rvagClass(u"RvDbLabel", u"RVDBALIGNMENTLABEL", u"Класс подписи трассы", RvAg::kSeparatorTabs))

RvDbAlignmentLabel::RvDbAlignmentLabel() = default;

RvDbAlignmentLabel::RvDbAlignmentLabel(RvAg::StyleType type, const AcDbObjectId& styleId,
                                       const AcDbObjectId& alignmentId)
    : RvDbLabel(styleId, alignmentId) {
  mFields.type = static_cast<Adesk::UInt8>(type);
}

RvDbAlignmentLabel::RvDbAlignmentLabel(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId,
                                       const AcGePoint2d& point, bool fixedXY, const AcDbObjectId& alignmentId)
    : RvDbLabel(styleId, markerStyleId, alignmentId) {
  mFields.type = RvAg::kStyleLabelSO;
  if (fixedXY) {
    placement().initCoordinate(point);
  } else {
    placement().initStationOffset(point.x, point.y);
  }
}

RvDbAlignmentLabel::RvDbAlignmentLabel(const AcDbObjectId& styleId, int piIndex, const AcDbObjectId& alignmentId)
    : RvDbLabel(styleId, alignmentId) {
  mFields.type = RvAg::kStyleLabelPI;
  placement().initPIIndex(piIndex);
}

RvDbAlignmentLabel::RvDbAlignmentLabel(RvAg::StyleType type, const AcDbObjectId& styleId, int elementNumber,
                                       double parameter, const AcDbObjectId& alignmentId)
    : RvDbLabel(styleId, alignmentId) {
  mFields.type = static_cast<Adesk::UInt8>(type);
  placement().initElement(elementNumber, parameter);
}

RvDbAlignmentLabel::RvDbAlignmentLabel(const RvDbAlignmentLabel& other) : RvDbLabel() { *this = other; }

RvDbAlignmentLabel::~RvDbAlignmentLabel() = default;

RvDbAlignmentLabel& RvDbAlignmentLabel::operator=(const RvDbAlignmentLabel& other) {
  if (&other == this) return *this;
  RvDbLabel::operator=(other);
  assignOwnFields(other);
  return *this;
}

void RvDbAlignmentLabel::assignOwnFields(const RvDbAlignmentLabel& other) { mFields = other.mFields; }

// ---- accessors ----

RvAg::StyleType RvDbAlignmentLabel::type() const {
  assertReadEnabled();
  return static_cast<RvAg::StyleType>(mFields.type);
}

CString RvDbAlignmentLabel::name() const {
  assertReadEnabled();
  return mFields.name;
}

void RvDbAlignmentLabel::setName(const CString& name) {
  assertWriteEnabled();
  if (mFields.name.Compare(name) == 0) return;
  mFields.name = name;
}

CString RvDbAlignmentLabel::description() const {
  assertReadEnabled();
  return mFields.description;
}

void RvDbAlignmentLabel::setDescription(const CString& description) {
  assertWriteEnabled();
  mFields.description = description;
}

AcDbObjectId RvDbAlignmentLabel::alignment() const {
  assertReadEnabled();
  return rvaglabel::validAlignment(mFields.alignment);
}

void RvDbAlignmentLabel::setAlignment(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.alignment = id;
}

AcDbObjectId RvDbAlignmentLabel::profile1() const {
  assertReadEnabled();
  return rvaglabel::validStyledEntity(mFields.profile1);
}

void RvDbAlignmentLabel::setProfile1(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.profile1 = id;
}

AcDbObjectId RvDbAlignmentLabel::profile2() const {
  assertReadEnabled();
  return rvaglabel::validStyledEntity(mFields.profile2);
}

void RvDbAlignmentLabel::setProfile2(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.profile2 = id;
}

bool RvDbAlignmentLabel::fixCoordinateXY() const {
  assertReadEnabled();
  return placement().placementType() == RvSt::kPlacementCoordinate;
}

void RvDbAlignmentLabel::setFixCoordinateXY(bool fixed) {
  assertWriteEnabled();
  if (fixed == fixCoordinateXY()) return;
  RvDbAlignment* alignment = nullptr;
  if (acdbOpenObject(alignment, labeledObject(), AcDb::kForRead) != Acad::eOk) return;
  if (fixed) {
    // A station and offset is evaluated on the alignment itself; other places through the placement.
    const RvStPlacement& place = placement();
    const AcGePoint2d point = place.placementType() == RvSt::kPlacementStationOffset
                                  ? alignment->pointLocation(place.station(), place.offset())
                                  : place.locationFromPlacement(static_cast<AcDbEntity*>(alignment));
    placement().initCoordinate(point);
  } else {
    double station = 0.0;
    double offset = 0.0;
    alignment->stationOffset(placement().coordinate(), station, offset);
    placement().initStationOffset(station, offset);
  }
  alignment->close();
}

// ---- label protocol ----

AcGePoint3d RvDbAlignmentLabel::markerPosition() const {
  switch (mFields.type) {
    case RvAg::kStyleLabelSO:
    case RvAg::kStyleLabelPointOn: return AcGePoint3d(layout_data.placePoint.x, layout_data.placePoint.y, 0.0);
    case RvAg::kStyleLabelPI: return AcGePoint3d(layout_data.piPoint.x, layout_data.piPoint.y, 0.0);
    default: return RvDbLabel::markerPosition();
  }
}

CString RvDbAlignmentLabel::labelTypeString() const {
  switch (mFields.type) {
    case RvAg::kStyleLabelPI: return CString(u"Подпись трассы - вершина угла");
    case RvAg::kStyleLabelSO: return CString(u"Подпись трассы - пикет-смещение");
    case RvAg::kStyleLabelPointOn: return CString(u"Подпись трассы - точка на трассе");
    case RvAg::kStyleLabelTangent: return CString(u"Подпись трассы - прямая");
    case RvAg::kStyleLabelCurve: return CString(u"Подпись трассы - кривая");
    case RvAg::kStyleLabelSpiral: return CString(u"Подпись трассы - клотоида");
    case RvAg::kStyleLabelBreak: return CString(u"Подпись трассы - излом");
    default: return RvDbLabel::labelTypeString();
  }
}

CString RvDbAlignmentLabel::labeledObjectString() const { return CString(u"Трасса"); }

bool RvDbAlignmentLabel::gripInsertionVisibility() const {
  return mFields.type != RvAg::kStyleLabelPI && mFields.type != RvAg::kStyleLabelBreak;
}

Acad::ErrorStatus RvDbAlignmentLabel::subGetClassID(CLSID* classId) const {
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kAlignmentLabelClassId;
  return Acad::eOk;
}

void RvDbAlignmentLabel::connectToLabelStyle(RvDbLabelStyle* style) {
  if (style == nullptr) return;
  RvStFeatureData& data = style->featureData();
  const LayoutData* context = nullptr;  // unbound: the draw binds layout_data
  switch (RvAgStyleManager().styleType(style->objectId())) {
    case RvAg::kStyleLabelPI: connectToLabelStyleDataPI(data, context); break;
    case RvAg::kStyleLabelSO: connectToLabelStyleDataSO(data, context); break;
    case RvAg::kStyleLabelPointOn: connectToLabelStyleDataPointOn(data, context); break;
    case RvAg::kStyleLabelTangent: connectToLabelStyleDataTangent(data, false, context); break;
    case RvAg::kStyleLabelCurve: connectToLabelStyleDataCurve(data, false, context); break;
    case RvAg::kStyleLabelSpiral: connectToLabelStyleDataSpiral(data, false, context); break;
    case RvAg::kStyleLabelBreak: connectToLabelStyleDataBreak(data, false, context); break;
    default: break;
  }
}

void RvDbAlignmentLabel::initLabelDraw(RvDbLabelStyle*, AcDbEntity* labelled) {
  prepareLabelDraw(layout_data, RvDbAlignment::cast(labelled));
}

void RvDbAlignmentLabel::endLabelDraw(RvDbLabelStyle*, AcDbEntity*) { finishLabelDraw(layout_data); }

std::unique_ptr<RvStLayoutBinding> RvDbAlignmentLabel::bindLabelDraw(RvDbLabelStyle* style) {
  return std::make_unique<RvStLayoutBinding>(style->layout(), layout_data);
}

// ---- erase ----

Acad::ErrorStatus RvDbAlignmentLabel::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  // The lock is tested before anything changes, so that a refused erase keeps the style references.
  const AcDbObjectId alignmentId = labeledObject();
  if (!alignmentId.isNull() && rvdbIsEntityLayerLocked(alignmentId)) return Acad::eOnLockedLayer;
  RVAG_FILING_TRY(RvDbLabeling::subErase(erasing));
  if (isParentErase()) return Acad::eOk;
  RvDbAlignment* alignment = nullptr;
  if (acdbOpenObject(alignment, alignmentId, AcDb::kForWrite) != Acad::eOk) return Acad::eOk;
  // Erasing takes the label out of its alignment's list; unerasing lists it again.
  RvDbAlignmentLabelSet& set = alignment->labelSet();
  set.labelRemove(objectId());
  if (!erasing) set.labelAppend(objectId());
  alignment->close();
  return Acad::eOk;
}

// ---- filing ----

Acad::ErrorStatus RvDbAlignmentLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  RVAG_FILING_TRY(RvDbLabel::dwgOutFields(filer));
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mFields.type);
  filer->writeString(mFields.name);
  filer->writeString(mFields.description);
  filer->writeSoftPointerId(mFields.alignment);
  filer->writeSoftPointerId(mFields.profile1);
  filer->writeSoftPointerId(mFields.profile2);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbAlignmentLabel::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  RVAG_FILING_TRY(RvDbLabel::dwgInFields(filer));
  // The labelled object, which the base reads as any entity, is an alignment.
  filer->notePointerKind(labeledObject(), RvDbAlignment::desc());
  Adesk::UInt32 version = 0;
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readUInt32(&version)));
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  // The own fields are taken only when the record was read whole.
  Fields read;
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readUInt8(&read.type)));
  RVAG_FILING_TRY(rvagfile::readText(filer, read.name));
  RVAG_FILING_TRY(rvagfile::readText(filer, read.description));
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, read.alignment, RvDbAlignment::desc()));
  // The profiles, of the profile module, which builds on this one.
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, read.profile1, u"RvDbProfile"));
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, read.profile2, u"RvDbProfile"));
  RVAG_FILING_TRY(filer->filerStatus());
  // A label is of one of the alignment's label kinds, or unset (0) as a label made without one is filed:
  // another kind is a damaged record, refused whole.
  const bool labelKind = read.type == RvAg::kStyleUnknown || read.type == RvAg::kStyleLabelPI ||
                         (read.type >= RvAg::kStyleLabelSO && read.type <= RvAg::kStyleLabelBreak);
  if (!labelKind) return Acad::eDwgObjectImproperlyRead;
  mFields = read;
  const bool markerKind = read.type == RvAg::kStyleLabelPI || read.type == RvAg::kStyleLabelPointOn;
  if (version == kAlignmentLabelVersionMarkerOff && markerKind) setUseMarker(true);
  return Acad::eOk;
}
