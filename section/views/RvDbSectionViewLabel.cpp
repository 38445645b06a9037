// The section view label entity: construction, fields, registration, drawing frame, values, erase
// and filing; and the converter of the placements of labels in section views.
#include "RvDbSectionViewLabel.h"

#include <memory>

#include "RvDbLabelStyle.h"
#include "RvDbSectionView.h"
#include "RvScFiling.h"
#include "RvScModuleState.h"
#include "RvScRegistration.h"
#include "RvScStyleManager.h"
#include "RvScTypes.h"
#include "RvScViewLabelValues.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"
#include "rxboiler.h"

namespace {
// {EE19DAD2-15A6-4EF1-9047-3E716319BAA0}
constexpr CLSID kSectionViewLabelClassId = {
    0xEE19DAD2, 0x15A6, 0x4EF1, {0x90, 0x47, 0x3E, 0x71, 0x63, 0x19, 0xBA, 0xA0}};

AcGePoint2d scLabelFlat(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

bool scLabelIsNoPoint(const AcGePoint2d& point) { return point.x == RvSc::kNoValue && point.y == RvSc::kNoValue; }

// The style type of a label style by what holds it in the style tree. The style is open while it is
// connected, so the manager is asked with its owner, which answers for the label styles it holds.
int scLabelStyleType(const RvDbLabelStyle* style) {
  if (style == nullptr || style->database() == nullptr) return 0;
  return RvScStyleManager().styleType(style->ownerId());
}

void scLabelAttachExpressions(RvStFeatureData& data, RvSc::StyleType type) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  const AcDbObjectId storage = RvScStyleManager().styleExpressionStorage(type, db);
  if (!storage.isNull()) data.expressionStorageAttach(storage);
}

rvscviewlabel::Subject scLabelSubject(const RvDbSectionViewLabel& label) {
  rvscviewlabel::Subject subject;
  subject.type = label.type();
  const RvStPlacement& place = label.placement();
  subject.position = AcGePoint2d(place.offset(), place.elevation());
  subject.start = place.startPoint();
  subject.end = place.endPoint();
  subject.sectionName1 = label.sectionName1();
  subject.sectionName2 = label.sectionName2();
  return subject;
}
}  // namespace

RVST_DEFINE_MEMBERS(RvDbSectionViewLabel, rvscClass(u"RvDbLabel", u"RVDBSECTIONVIEWLABEL", u"RvSection",
                                                    u"Класс подписи окна сечения", RvSc::kSeparatorLongWithoutBlank))

RvDbSectionViewLabel::RvDbSectionViewLabel() = default;

RvDbSectionViewLabel::RvDbSectionViewLabel(const AcDbObjectId& viewId, const AcDbObjectId& styleId,
                                           const AcGePoint2d& point, const AcDbObjectId& markerStyleId)
    : RvDbViewLabel(styleId, markerStyleId, viewId) {
  mFields.type = kTypeOffsetElevation;
  placement().initOffsetElevation(point.x, point.y);
}

RvDbSectionViewLabel::RvDbSectionViewLabel(const AcDbObjectId& viewId, const AcGePoint2d& startOE,
                                           const AcGePoint2d& endOE, const AcDbObjectId& styleId)
    : RvDbViewLabel(styleId, viewId) {
  mFields.type = kTypeGrade;
  placement().initGradeOE(startOE, endOE, kDefaultGradeParam);
}

RvDbSectionViewLabel::RvDbSectionViewLabel(const RvDbSectionViewLabel& other) : RvDbViewLabel() { *this = other; }

RvDbSectionViewLabel::~RvDbSectionViewLabel() = default;

RvDbSectionViewLabel& RvDbSectionViewLabel::operator=(const RvDbSectionViewLabel& other) {
  if (&other == this) return *this;
  RvDbViewLabel::operator=(other);
  mFields = other.mFields;
  return *this;
}

Adesk::UInt8 RvDbSectionViewLabel::type() const {
  assertReadEnabled();
  return mFields.type;
}

CString RvDbSectionViewLabel::sectionName1() const {
  assertReadEnabled();
  return mFields.sectionName1;
}

void RvDbSectionViewLabel::setSectionName1(const CString& name) {
  assertWriteEnabled();
  mFields.sectionName1 = name;
}

CString RvDbSectionViewLabel::sectionName2() const {
  assertReadEnabled();
  return mFields.sectionName2;
}

void RvDbSectionViewLabel::setSectionName2(const CString& name) {
  assertWriteEnabled();
  mFields.sectionName2 = name;
}

AcGePoint2d RvDbSectionViewLabel::startOE() const { return placement().startPoint(); }

AcGePoint2d RvDbSectionViewLabel::endOE() const { return placement().endPoint(); }

AcGePoint2d RvDbSectionViewLabel::middleOE() const {
  const AcGePoint2d a = startOE(), b = endOE();
  return AcGePoint2d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

AcGePoint3d RvDbSectionViewLabel::markerPosition() const {
  if (mFields.type != kTypeOffsetElevation) return RvDbLabel::markerPosition();
  return placementInView();
}

CString RvDbSectionViewLabel::labelTypeString() const {
  switch (mFields.type) {
    case kTypeOffsetElevation: return CString(u"Подпись окна сечения - смещение-отметка");
    case kTypeGrade: return CString(u"Подпись окна сечения - уклон");
    default: return RvDbLabel::labelTypeString();
  }
}

CString RvDbSectionViewLabel::labeledObjectString() const { return CString(u"Окно сечения"); }

Acad::ErrorStatus RvDbSectionViewLabel::subGetClassID(CLSID* classId) const {
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kSectionViewLabelClassId;
  return Acad::eOk;
}

void RvDbSectionViewLabel::connectToLabelStyle(RvDbLabelStyle* style) {
  switch (scLabelStyleType(style)) {
    case RvSc::kStyleViewLabelOffsetElevation:
      connectToLabelStyleDataOffsetElevation(style->featureData(), nullptr);
      break;
    case RvSc::kStyleViewLabelGrade: connectToLabelStyleDataGrade(style->featureData(), nullptr); break;
    default: break;
  }
}

void RvDbSectionViewLabel::connectToLabelStyleDataOffsetElevation(RvStFeatureData& data, const LayoutData* context) {
  rvscviewlabel::declareOffsetElevation(data, {&layout_FeatureGetLocation, context}, {&layout_FeatureGetValue, context},
                                        {&layout_FeatureGetDirection, context}, true);
  scLabelAttachExpressions(data, RvSc::kStyleViewLabelOffsetElevation);
}

void RvDbSectionViewLabel::connectToLabelStyleDataGrade(RvStFeatureData& data, const LayoutData* context) {
  rvscviewlabel::declareGrade(data, {&layout_FeatureGetLocation, context}, {&layout_FeatureGetValue, context},
                              {&layout_FeatureGetDirection, context}, true);
  scLabelAttachExpressions(data, RvSc::kStyleViewLabelGrade);
}

void RvDbSectionViewLabel::initLabelDraw(RvDbLabelStyle*, AcDbEntity* labelled) {
  RvDbSectionView* view = RvDbSectionView::cast(labelled);
  if (view == nullptr) return;
  const AcGeBoundBlock2d bound = view->bound();
  const RvStPlacement& place = placement();
  bool inside = true;
  if (mFields.type == kTypeOffsetElevation) {
    inside = bound.contains(AcGePoint2d(place.offset(), place.elevation()));
  } else if (mFields.type == kTypeGrade) {
    inside = bound.contains(place.startPoint()) && bound.contains(place.endPoint());
  }
  if (!inside) return;
  publishLabelDraw(view);
}

void RvDbSectionViewLabel::generateInView(AcGiWorldDraw* worldDraw, RvDbSectionView* view) {
  generateLabel(worldDraw, view);
}

int RvDbSectionViewLabel::layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                                 const RvStValue*) {
  if (!labelDrawn(context)) return 0;
  return rvscviewlabel::value(scLabelSubject(*context->label), context->view, name, value);
}

int RvDbSectionViewLabel::layout_FeatureGetLocation(const LayoutData* context, unsigned int code, AcGePoint2d& point,
                                                    const RvRsLabelEntity*) {
  if (!labelDrawn(context)) return 0;
  RvDbSectionView* view = context->view;
  const RvDbSectionViewLabel* label = context->label;
  auto* entity = static_cast<AcDbEntity*>(view);
  const RvStPlacement& place = label->placement();
  switch (code) {
    case rvscviewlabel::kLocationInsertion:
    case rvscviewlabel::kLocationAnchor: point = place.locationFromPlacement(entity); return 1;
    case rvscviewlabel::kLocationStart: point = place.startLocationFromPlacement(entity); return 1;
    case rvscviewlabel::kLocationEnd: point = place.endLocationFromPlacement(entity); return 1;
    case rvscviewlabel::kLocationMiddle: point = scLabelFlat(view->transToAcad(label->middleOE())); return 1;
    case rvscviewlabel::kLocationSection1:
    case rvscviewlabel::kLocationSection2: {
      const double offset = place.offset();
      const CString name = code == rvscviewlabel::kLocationSection1 ? label->sectionName1() : label->sectionName2();
      const double elevation = rvscviewlabel::sectionElevation(view, name, offset);
      if (elevation == RvSc::kNoValue) return 0;
      point = scLabelFlat(view->transToAcad(offset, elevation));
      return 1;
    }
    // A code these labels do not declare has no point.
    default: return 0;
  }
}

int RvDbSectionViewLabel::layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction) {
  if (!labelDrawn(context)) return 0;
  const RvDbSectionView* view = context->view;
  const RvDbSectionViewLabel* label = context->label;
  if (label->type() == kTypeOffsetElevation) {
    direction = AcGeVector2d::kXAxis;
    return 1;
  }
  if (label->type() != kTypeGrade) return 0;
  const AcGeVector2d along =
      scLabelFlat(view->transToAcad(label->endOE())) - scLabelFlat(view->transToAcad(label->startOE()));
  // Two points that meet in the drawing give no direction.
  if (along.isZeroLength()) return 0;
  direction = along.normal();
  return 1;
}

Acad::ErrorStatus RvDbSectionViewLabel::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  // The lock is tested before the labelling base lets go of its style references, so that a refused
  // erase leaves the label whole.
  const AcDbObjectId viewId = labeledObject();
  if (!viewId.isNull() && rvdbIsEntityLayerLocked(viewId)) return Acad::eOnLockedLayer;
  const Acad::ErrorStatus es = RvDbLabeling::subErase(erasing);
  if (es != Acad::eOk) return es;
  // The view erasing its labels keeps its list, so that unerasing it brings them back.
  if (isOwnerErase()) return Acad::eOk;
  const RvScSwitchOff quiet(rvscIsViewRactorActive, rvscSetViewRactorActive);
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  if (view.openStatus() != Acad::eOk) return Acad::eOk;
  if (erasing) {
    view->labelSet().remove(objectId());
  } else {
    view->labelSet().append(objectId());
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSectionViewLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbLabel::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (const Acad::ErrorStatus ver = filer->writeUInt32(kCurrentVersionNumber); ver != Acad::eOk) return ver;
  filer->writeUInt8(mFields.type);
  filer->writeString(mFields.sectionName1);
  filer->writeString(mFields.sectionName2);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSectionViewLabel::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = readLabelBase(filer);
  if (es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus ver = rvscfile::readVersion(in, kCurrentVersionNumber, version); ver != Acad::eOk)
    return ver;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  // The own fields are taken only when the record was read whole.
  Fields read;
  in.read(read.type).read(read.sectionName1).read(read.sectionName2);
  if (!in.ok()) return in.status();
  // An offset-elevation (81) or a grade label (82), or unset (0) as a label made without a kind is filed:
  // another kind is a damaged record, refused.
  if (read.type != 0 && read.type != kTypeOffsetElevation && read.type != kTypeGrade)
    return Acad::eDwgObjectImproperlyRead;
  mFields = read;
  return filer->filerStatus();
}

bool rvscSectionViewConvertLocation(AcDbEntity* entity, RvStPlacement& placement, AcGePoint2d& point, int direction) {
  const RvDbSectionView* view = RvDbSectionView::cast(entity);
  if (view == nullptr) return false;
  const RvSt::PlacementType type = placement.placementType();
  if (type != RvSt::kPlacementOffsetElevation && type != RvSt::kPlacementGradeOE) return false;
  if (direction != 0) {
    const AcGePoint2d offsetElevation(placement.offset(), placement.elevation());
    if (!view->bound().contains(offsetElevation)) return false;
    point = scLabelFlat(view->transToAcad(offsetElevation));
    return !scLabelIsNoPoint(point);
  }
  if (!view->acadBound().contains(point)) return false;
  const AcGePoint2d offsetElevation = view->transToOfEl(AcGePoint3d(point.x, point.y, 0.0));
  if (scLabelIsNoPoint(offsetElevation)) return false;
  placement.setOffset(offsetElevation.x);
  placement.setElevation(offsetElevation.y);
  return true;
}
