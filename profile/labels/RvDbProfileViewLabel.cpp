// The profile view label entity: construction, fields, registration, erase and filing.
#include "RvDbProfileViewLabel.h"

#include <memory>
#include <utility>

#include "RvDbLabelStyle.h"
#include "RvDbProfileView.h"
#include "RvDbStyleEntity.h"
#include "RvPfFiling.h"
#include "RvPfRegistration.h"
#include "RvStLayoutBinding.h"
#include "rvutSymbolTables.h"
#include "rxboiler.h"

namespace {
// {56069E96-02BE-4F50-B988-B622B4FE6190}
constexpr CLSID kProfileViewLabelClassId = {
    0x56069E96, 0x02BE, 0x4F50, {0xB9, 0x88, 0xB6, 0x22, 0xB4, 0xFE, 0x61, 0x90}};
}  // namespace

RVST_DEFINE_MEMBERS(RvDbProfileViewLabel,
                    rvpfClass(u"RvDbLabel", u"RVDBPROFILEVIEWLABEL", u"Класс подписи окна профиля"))

RvDbProfileViewLabel::RvDbProfileViewLabel() = default;

RvDbProfileViewLabel::RvDbProfileViewLabel(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId,
                                           const AcGePoint2d& positionSE, const AcDbObjectId& viewId)
    : RvDbViewLabel(styleId, markerStyleId, viewId) {
  mFields.type = kTypeStationElevation;
  placement().initStationElevation(positionSE.x, positionSE.y);
}

RvDbProfileViewLabel::RvDbProfileViewLabel(const AcDbObjectId& styleId, const AcGePoint2d& startSE,
                                           const AcGePoint2d& endSE, const AcDbObjectId& viewId)
    : RvDbViewLabel(styleId, viewId) {
  mFields.type = kTypeDepth;
  placement().initGradeSE(startSE, endSE, kDefaultGradeParam);
}

RvDbProfileViewLabel::RvDbProfileViewLabel(const RvDbProfileViewLabel& other) : RvDbViewLabel() { *this = other; }

RvDbProfileViewLabel::~RvDbProfileViewLabel() = default;

RvDbProfileViewLabel& RvDbProfileViewLabel::operator=(const RvDbProfileViewLabel& other) {
  if (&other == this) return *this;
  RvDbViewLabel::operator=(other);
  mFields = other.mFields;
  return *this;
}

Adesk::UInt8 RvDbProfileViewLabel::type() const {
  assertReadEnabled();
  return mFields.type;
}

CString RvDbProfileViewLabel::name() const {
  assertReadEnabled();
  return mFields.name;
}

void RvDbProfileViewLabel::setName(const CString& name) {
  if (mFields.name.Compare(name) == 0) return;
  assertWriteEnabled();
  mFields.name = name;
}

CString RvDbProfileViewLabel::description() const {
  assertReadEnabled();
  return mFields.description;
}

void RvDbProfileViewLabel::setDescription(const CString& description) {
  assertWriteEnabled();
  mFields.description = description;
}

AcDbObjectId RvDbProfileViewLabel::profile1() const {
  assertReadEnabled();
  return rvpffile::idIfOpensAs(mFields.profile1, u"RvDbStyleEntity");
}

void RvDbProfileViewLabel::setProfile1(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.profile1 = id;
}

AcDbObjectId RvDbProfileViewLabel::profile2() const {
  assertReadEnabled();
  return rvpffile::idIfOpensAs(mFields.profile2, u"RvDbStyleEntity");
}

void RvDbProfileViewLabel::setProfile2(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.profile2 = id;
}

AcGePoint3d RvDbProfileViewLabel::markerPosition() const {
  if (mFields.type != kTypeStationElevation) return RvDbLabel::markerPosition();
  return placementInView();
}

CString RvDbProfileViewLabel::labelTypeString() const {
  switch (mFields.type) {
    case kTypeStationElevation: return CString(u"Подпись окна профиля - пикет-отметка");
    case kTypeDepth: return CString(u"Подпись окна профиля - уклон");
    default: return RvDbLabel::labelTypeString();
  }
}

CString RvDbProfileViewLabel::labeledObjectString() const { return CString(u"Окно профиля"); }

Acad::ErrorStatus RvDbProfileViewLabel::subGetClassID(CLSID* classId) const {
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kProfileViewLabelClassId;
  return Acad::eOk;
}

void RvDbProfileViewLabel::connectToLabelStyle(RvDbLabelStyle* style) {
  if (style == nullptr) return;
  if (mFields.type == kTypeStationElevation) connectToLabelStyleDataStationElevation(style->featureData(), nullptr);
  if (mFields.type == kTypeDepth) connectToLabelDataStyleDepth(style->featureData(), nullptr);
}

void RvDbProfileViewLabel::initLabelDraw(RvDbLabelStyle*, AcDbEntity* labelled) {
  layout_data = LayoutData();
  RvDbProfileView* view = RvDbProfileView::cast(labelled);
  if (view == nullptr) return;
  if (view->clipLabels()) {
    const RvStPlacement& place = placement();
    if (mFields.type == kTypeStationElevation && !view->containsStEl(AcGePoint2d(place.station(), place.elevation()))) {
      return;
    }
    if (mFields.type == kTypeDepth &&
        (!view->containsStEl(place.startPoint()) || !view->containsStEl(place.endPoint()))) {
      return;
    }
  }
  publishLabelDraw(view);
}

Acad::ErrorStatus RvDbProfileViewLabel::subErase(Adesk::Boolean erasing) { return eraseFromView(erasing); }

Acad::ErrorStatus RvDbProfileViewLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbLabel::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mFields.type);
  filer->writeString(mFields.name);
  filer->writeString(mFields.description);
  filer->writeSoftPointerId(AcDbSoftPointerId(mFields.profile1));
  filer->writeSoftPointerId(AcDbSoftPointerId(mFields.profile2));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileViewLabel::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = readLabelBase(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  // The own fields are taken only when the record was read whole.
  Fields read;
  rvpffile::FieldReader in(filer);
  in.u8(read.type);
  in.text(read.name);
  in.text(read.description);
  in.softId(read.profile1, RvDbStyleEntity::desc());
  in.softId(read.profile2, RvDbStyleEntity::desc());
  if (!in.ok()) return rvpffile::readFailure(filer);
  mFields = std::move(read);
  return filer->filerStatus();
}
