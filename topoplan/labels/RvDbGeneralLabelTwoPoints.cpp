// The two-point label: construction, its ends, its vocabulary and callbacks, erase and filing.
#include "RvDbGeneralLabelTwoPoints.h"

#include <cmath>
#include <memory>

#include "RvDbLabelStyle.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvTcLabelFiling.h"
#include "RvTcKinds.h"
#include "RvTcLabelValues.h"
#include "RvTcRegistration.h"
#include "plan/RvRsPlanEntityTangent.h"
#include "rxboiler.h"

namespace rvtctwopoints {

// {8F68910A-7923-49D0-97ED-EDD0905E9916}
constexpr CLSID kTwoPointsClassId = {0x8F68910A, 0x7923, 0x49D0, {0x97, 0xED, 0xED, 0xD0, 0x90, 0x5E, 0x99, 0x16}};

}  // namespace rvtctwopoints

using namespace rvtctwopoints;

RVST_DEFINE_MEMBERS(RvDbGeneralLabelTwoPoints,
                    rvtcClass(u"RvDbLabel", u"RVDBGENERALLABELTWOPOINTS", u"Класс общей подписи - Две точки"))

RvDbGeneralLabelTwoPoints::RvDbGeneralLabelTwoPoints() = default;

RvDbGeneralLabelTwoPoints::RvDbGeneralLabelTwoPoints(const AcDbObjectId& styleId, const AcGePoint3d& start,
                                                     const AcGePoint3d& end)
    : RvDbLabel(styleId, AcDbObjectId::kNull) {
  placement().initTwoPoints(start, end, kDefaultParam);
}

RvDbGeneralLabelTwoPoints::RvDbGeneralLabelTwoPoints(const RvDbGeneralLabelTwoPoints& other) : RvDbLabel() {
  *this = other;
}

RvDbGeneralLabelTwoPoints::~RvDbGeneralLabelTwoPoints() = default;

RvDbGeneralLabelTwoPoints& RvDbGeneralLabelTwoPoints::operator=(const RvDbGeneralLabelTwoPoints& other) {
  if (&other != this) RvDbLabel::operator=(other);
  return *this;
}

int RvDbGeneralLabelTwoPoints::type() const { return RvTc::kStyleGeneralLabelTwoPoints; }

AcGePoint3d RvDbGeneralLabelTwoPoints::startPoint() const {
  assertReadEnabled();
  const AcGePoint2d at = placement().startPoint();
  return AcGePoint3d(at.x, at.y, placement().startElevation());
}

void RvDbGeneralLabelTwoPoints::setStartPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  placement().setStartPoint(AcGePoint2d(point.x, point.y));
  placement().setStartElevation(point.z);
}

AcGePoint3d RvDbGeneralLabelTwoPoints::endPoint() const {
  assertReadEnabled();
  const AcGePoint2d at = placement().endPoint();
  return AcGePoint3d(at.x, at.y, placement().endElevation());
}

void RvDbGeneralLabelTwoPoints::setEndPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  placement().setEndPoint(AcGePoint2d(point.x, point.y));
  placement().setEndElevation(point.z);
}

AcGePoint2d RvDbGeneralLabelTwoPoints::coordinate() const {
  assertReadEnabled();
  return placement().locationFromPlacement(static_cast<AcDbEntity*>(nullptr));
}

CString RvDbGeneralLabelTwoPoints::labelTypeString() const { return CString(u"Подпись общего вида - Две точки"); }

CString RvDbGeneralLabelTwoPoints::labeledObjectString() const { return CString(u"Две точки"); }

Acad::ErrorStatus RvDbGeneralLabelTwoPoints::subGetClassID(CLSID* classId) const {
  return rvtclabel::putClassId(classId, kTwoPointsClassId);
}

Acad::ErrorStatus RvDbGeneralLabelTwoPoints::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  if (rvtclabel::isLabelledLayerLocked(labeledObject())) return Acad::eOnLockedLayer;
  return RvDbLabel::subErase(erasing);
}

// ---- vocabulary and callbacks ----

void RvDbGeneralLabelTwoPoints::connectToLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) connectToLabelStyleDataTwoPoints(style->featureData(), nullptr);
}

void RvDbGeneralLabelTwoPoints::connectToLabelStyleDataTwoPoints(RvStFeatureData& data, const LayoutData* context) {
  rvtclabel::beginVocabulary<RvDbGeneralLabelTwoPoints>(data, context);
  rvtclabel::declareFields(data, rvtclabel::kNameFields);
  rvtclabel::declareFields(data, rvtclabel::kSegmentFields);
  rvtclabel::declareAnchors(data, rvtclabel::kSegmentAnchors);
  rvtclabel::attachKindExpressions(data, RvTc::kStyleGeneralLabelTwoPoints);
}

void RvDbGeneralLabelTwoPoints::initLabelDraw(RvDbLabelStyle*, AcDbEntity*) { layout_data.label = this; }

void RvDbGeneralLabelTwoPoints::endLabelDraw(RvDbLabelStyle*, AcDbEntity*) { layout_data.label = nullptr; }

std::unique_ptr<RvStLayoutBinding> RvDbGeneralLabelTwoPoints::bindLabelDraw(RvDbLabelStyle* style) {
  return std::make_unique<RvStLayoutBinding>(style->layout(), layout_data);
}

int RvDbGeneralLabelTwoPoints::layout_FeatureGetLocation(const LayoutData* context, unsigned int number,
                                                         AcGePoint2d& point, const RvRsLabelEntity*) {
  const RvDbGeneralLabelTwoPoints* label = context != nullptr ? context->label : nullptr;
  if (label == nullptr) return 0;
  const RvStPlacement& place = label->placement();
  switch (number) {
    case kLocationLabel: point = place.locationFromPlacement(static_cast<AcDbEntity*>(nullptr)); break;
    case kLocationStart: point = place.startPoint(); break;
    case kLocationEnd: point = place.endPoint(); break;
    case kLocationMiddle:
      point.set((place.startPoint().x + place.endPoint().x) / 2.0, (place.startPoint().y + place.endPoint().y) / 2.0);
      break;
    default: break;
  }
  return rvtclabel::isNoValue(point) ? 0 : 1;
}

int RvDbGeneralLabelTwoPoints::layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction) {
  const RvDbGeneralLabelTwoPoints* label = context != nullptr ? context->label : nullptr;
  if (label == nullptr) return 0;
  direction = label->placement().directionFromPlacement(static_cast<AcDbEntity*>(nullptr));
  return 1;
}

int RvDbGeneralLabelTwoPoints::layout_FeatureGetDataObjectInfo(const LayoutData* context, AcDbObjectId& id) {
  if (context == nullptr || context->label == nullptr) return 0;
  id = context->label->objectId();
  return 1;
}

int RvDbGeneralLabelTwoPoints::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                      COleVariant& value, const RvStValue*) {
  using rvtclabel::putNumber;
  const RvDbGeneralLabelTwoPoints* label = context != nullptr ? context->label : nullptr;
  if (label == nullptr) return 0;
  const RvStPlacement& place = label->placement();
  const AcGePoint2d start = place.startPoint();
  const AcGePoint2d end = place.endPoint();
  const double zStart = place.startElevation();
  const double zEnd = place.endElevation();
  const double length = start.distanceTo(end);
  if (name == u"Название") return rvtclabel::putText(value, label->name());
  if (name == u"Описание") return rvtclabel::putText(value, label->description());
  if (name == u"Длина") return putNumber(value, length);
  if (name == u"Длина 3D") return putNumber(value, std::hypot(length, zEnd - zStart));
  if (name == u"Направление") return putNumber(value, RvRsPlanEntityTangent(start, end).azimuth());
  if (name == u"Уклон") return rvtclabel::putGrade(value, zStart, zEnd, length);
  if (name == u"Начало - Пикет" || name == u"Начало - Расстояние") return putNumber(value, 0.0);
  if (name == u"Конец - Пикет" || name == u"Конец - Расстояние") return putNumber(value, length);
  if (name == u"Начало - X") return putNumber(value, rvtclabel::translated(start).x);
  if (name == u"Начало - Y") return putNumber(value, rvtclabel::translated(start).y);
  if (name == u"Начало - Z") return putNumber(value, zStart);
  if (name == u"Конец - X") return putNumber(value, rvtclabel::translated(end).x);
  if (name == u"Конец - Y") return putNumber(value, rvtclabel::translated(end).y);
  if (name == u"Конец - Z") return putNumber(value, zEnd);
  return 0;
}

// ---- filing ----

Acad::ErrorStatus RvDbGeneralLabelTwoPoints::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbLabel::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeneralLabelTwoPoints::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbLabel::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus read = rvtclabelfile::readClassVersion(filer, kCurrentVersionNumber, version);
      read != Acad::eOk)
    return read;
  return filer->filerStatus();
}
