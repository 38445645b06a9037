// The geology section view's label entity: construction, the values it publishes, erasing and filing.
#include "RvDbGeologyViewLabel.h"

#include <memory>

#include "RvDbGeologySectionView.h"
#include "RvDbLabelStyle.h"
#include "RvGoFiling.h"
#include "RvGoRegistration.h"
#include "RvGoStyleManager.h"
#include "RvGoViewLabelValues.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "afxdisp.h"
#include "dbfiler.h"
#include "rvutSymbolTables.h"

RVST_DEFINE_MEMBERS(RvDbGeologyViewLabel,
                    rvgoClass(u"RvDbLabel", u"RVDBGEOLOGYVIEWLABEL", u"Класс подписи окна разреза", false))

RvDbGeologyViewLabel::RvDbGeologyViewLabel() { placement().initGeologySE(0.0, 0.0); }

RvDbGeologyViewLabel::RvDbGeologyViewLabel(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId,
                                           const AcGePoint2d& positionSE, const AcDbObjectId& viewId)
    : RvDbViewLabel(styleId, markerStyleId, viewId) {
  placement().initGeologySE(positionSE.x, positionSE.y);
}

RvDbGeologyViewLabel::RvDbGeologyViewLabel(const RvDbGeologyViewLabel& other) : RvDbViewLabel() { *this = other; }

RvDbGeologyViewLabel::~RvDbGeologyViewLabel() = default;

RvDbGeologyViewLabel& RvDbGeologyViewLabel::operator=(const RvDbGeologyViewLabel& other) {
  if (&other == this) return *this;
  RvDbViewLabel::operator=(other);
  mType = other.mType;
  return *this;
}

Adesk::UInt8 RvDbGeologyViewLabel::type() const {
  assertReadEnabled();
  return mType;
}
void RvDbGeologyViewLabel::setType(Adesk::UInt8 type) {
  if (type != kTypePoint) return;
  assertWriteEnabled();
  mType = type;
}
AcGePoint2d RvDbGeologyViewLabel::positionSE() const {
  assertReadEnabled();
  return AcGePoint2d(placement().station(), placement().elevation());
}

AcGePoint3d RvDbGeologyViewLabel::markerPosition() const { return placementInView(); }

CString RvDbGeologyViewLabel::labelTypeString() const {
  if (mType == kTypePoint) return CString(u"Подпись окна разреза - пикет-смещение");
  return RvDbLabel::labelTypeString();
}

CString RvDbGeologyViewLabel::labeledObjectString() const { return CString(u"Окно разреза"); }

Acad::ErrorStatus RvDbGeologyViewLabel::subGetClassID(CLSID* classId) const {
  if (classId == nullptr) return Acad::eNullObjectPointer;
  // {8E625070-1BDE-4CFD-A032-3420059A646B}
  *classId = CLSID{0x8E625070, 0x1BDE, 0x4CFD, {0xA0, 0x32, 0x34, 0x20, 0x05, 0x9A, 0x64, 0x6B}};
  return Acad::eOk;
}

void RvDbGeologyViewLabel::connectToLabelStyle(RvDbLabelStyle* style) {
  if (style == nullptr) return;
  // The style is of the point kind when it lives in the point label folder (the style is open already,
  // so its folder is asked rather than the style reopened).
  const AcDbObjectId ownerId = style->ownerId();
  if (!ownerId.isNull() &&
      ownerId == RvGoStyleManager().styleRoot(RvGo::kStyleSectionViewLabelPoint, style->database()))
    connectToLabelStylePoint(style, nullptr);
}

void RvDbGeologyViewLabel::connectToLabelStylePoint(RvDbLabelStyle* style, const LayoutData* context) {
  if (style == nullptr) return;
  RvStFeatureData& data = style->featureData();
  data.removeAll();
  data.setFeatureGetLocationFunc({&layout_FeatureGetLocation, context});
  data.setFeatureGetValueFunc({&layout_FeatureGetValue, context});
  data.setFeatureGetDirectionFunc({&layout_FeatureGetDirection, context});
  rvgoAppendViewLabelValues(data);
}

void RvDbGeologyViewLabel::initLabelDraw(RvDbLabelStyle*, AcDbEntity* labelled) {
  layout_data = LayoutData();
  RvDbGeologySectionView* view = RvDbGeologySectionView::cast(labelled);
  if (view == nullptr) return;
  if (view->clipLabels() && mType == kTypePoint && !view->containsStEl(positionSE())) return;
  publishLabelDraw(view);
}

int RvDbGeologyViewLabel::layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                                    const RvRsLabelEntity*) {
  if (context == nullptr || context->view == nullptr || context->label == nullptr) return 0;
  const RvDbGeologySectionView* view = context->view;
  const RvDbGeologyViewLabel* label = context->label;
  // The label has no other anchor: another code gives no point.
  if (number != kLocationInsertion) return 0;
  const AcGePoint3d at = view->transToAcadForGeology(label->positionSE());
  point.set(at.x, at.y);
  return 1;
}

namespace {
// The label of a drawing context that publishes its point; null outside a draw, for a clipped label and
// for another kind.
const RvDbGeologyViewLabel* gvlPointLabel(const RvDbGeologyViewLabel::LayoutData* context) {
  if (context == nullptr || context->view == nullptr || context->label == nullptr) return nullptr;
  return context->label->type() == RvDbGeologyViewLabel::kTypePoint ? context->label : nullptr;
}
}  // namespace

int RvDbGeologyViewLabel::layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                                 const RvStValue*) {
  const RvDbGeologyViewLabel* label = gvlPointLabel(context);
  if (label == nullptr) return 0;
  return rvgoViewLabelValue(name, label->positionSE(), context->view->sectionId(), value);
}

int RvDbGeologyViewLabel::layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction) {
  if (gvlPointLabel(context) == nullptr) return 0;
  direction = AcGeVector2d::kXAxis;
  return 1;
}

Acad::ErrorStatus RvDbGeologyViewLabel::subErase(Adesk::Boolean erasing) { return eraseFromView(erasing); }

Acad::ErrorStatus RvDbGeologyViewLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbLabel::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mType);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyViewLabel::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = readLabelBase(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk || version == 0) return es;
  Adesk::UInt8 type = kTypePoint;
  in.read(type);
  if (!in.ok()) return in.status();
  // The label kind has a single value: another stays 73, as setType keeps it.
  mType = kTypePoint;
  return Acad::eOk;
}
