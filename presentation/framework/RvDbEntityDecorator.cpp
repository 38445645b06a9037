#include "RvDbEntityDecorator.h"

#include <climits>
#include <memory>

#include "RvDbCurve.h"
#include "RvDbCurveDecorator.h"
#include "RvDbEntity.h"
#include "RvDbPoint.h"
#include "acutads.h"
#include "adscodes.h"
#include "adsdef.h"
#include "dbcurve.h"
#include "dbelipse.h"
#include "dbents.h"
#include "dbhatch.h"
#include "dbpl.h"
#include "dbregion.h"
#include "dbspline.h"
#include "dbsymtb.h"
#include "rvstTree.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbEntityDecorator, rvstClass(u"AcDbEntity", u"RVDBENTITYDECORATOR",
                                                   u"\"RvPresentation|Product Desc: Декоратор для AcDbEntity\"", 1))

namespace rventitydecorator {
constexpr const char16_t* kNoValueText = u"<НЕТ ЗНАЧЕНИЯ>";
constexpr short kFilterOperator = -4;
constexpr short kFilterType = 0;
constexpr short kFilterLayer = 8;
constexpr Adesk::Int32 kNoHandle = INT_MIN;

struct TypeRow {
  int code;
  const char16_t* dxfName;
  const char16_t* displayName;
  RvSt::EntityLocalizatonType kind;
};

constexpr TypeRow kTypeRows[] = {
    {100, u"POINT", u"Точка", RvSt::kLocalizationPoint},
    {101, u"INSERT", u"Вставка блока", RvSt::kLocalizationPoint},
    {200, u"LINE", u"Отрезок", RvSt::kLocalizationLine},
    {201, u"ARC", u"Дуга", RvSt::kLocalizationLine},
    {202, u"CIRCLE", u"Круг", RvSt::kLocalizationLine},
    {203, u"ELLIPSE", u"Эллипс", RvSt::kLocalizationLine},
    {204, u"SPLINE", u"Сплайн", RvSt::kLocalizationLine},
    {205, u"LWPOLYLINE", u"Полилиния", RvSt::kLocalizationLine},
    {206, u"POLYLINE", u"3D полилиния", RvSt::kLocalizationLine},
    {300, u"HATCH", u"Штриховка", RvSt::kLocalizationArea},
    {301, u"REGION", u"Регион", RvSt::kLocalizationArea},
    {400, u"RVDBPOINT", u"Геоточка", RvSt::kLocalizationPoint},
    {401, u"RVDBREDPOINT", u"Опорная точка", RvSt::kLocalizationPoint},
    {500, u"RVDBLINE", u"Прямая плана", RvSt::kLocalizationLine},
    {501, u"RVDBARC", u"Кривая плана", RvSt::kLocalizationLine},
    {502, u"RVDBSPIRAL", u"Клотоида плана", RvSt::kLocalizationLine},
    {503, u"RVDB3DPOLYLINE", u"Геолиния", RvSt::kLocalizationLine},
    {504, u"RVDB3DPOLYLINEPARAM", u"Тополиния", RvSt::kLocalizationLine},
    {505, u"RVDBBREAKLINE", u"Структурная линия", RvSt::kLocalizationLine},
    {506, u"RVDBBOUNDARY", u"Граница поверхности", RvSt::kLocalizationLine},
    {507, u"RVDB3DFENCE", u"Ограждение", RvSt::kLocalizationLine},
    {508, u"RVDBNET", u"Инженерная сеть", RvSt::kLocalizationLine},
    {509, u"RVDBALIGNMENT", u"Трасса", RvSt::kLocalizationLine},
    {600, u"RVDBBUILDING", u"Здание", RvSt::kLocalizationArea},
};

const TypeRow* rowOf(RvSt::EntityType type) {
  for (const TypeRow& row : kTypeRows)
    if (row.code == static_cast<int>(type)) return &row;
  return nullptr;
}

// Host classes recognised by exact class, in this order.
struct HostClass {
  AcRxClass* (*desc)();
  RvSt::EntityType code;
};
const HostClass kHostClasses[] = {
    {&AcDbPoint::desc, RvSt::kEntityPoint},
    {&AcDbBlockReference::desc, RvSt::kEntityBlockReference},
    {&AcDbLine::desc, RvSt::kEntityLine},
    {&AcDbArc::desc, RvSt::kEntityArc},
    {&AcDbCircle::desc, RvSt::kEntityCircle},
    {&AcDbEllipse::desc, RvSt::kEntityEllipse},
    {&AcDbSpline::desc, RvSt::kEntitySpline},
    {&AcDbPolyline::desc, RvSt::kEntityPolyline},
    {&AcDb3dPolyline::desc, RvSt::kEntity3dPolyline},
    {&AcDbHatch::desc, RvSt::kEntityHatch},
    {&AcDbRegion::desc, RvSt::kEntityRegion},
};

constexpr RvSt::EntityType kPointCodes[] = {RvSt::kEntityPoint, RvSt::kEntityBlockReference, RvSt::kEntityGeoPoint,
                                            RvSt::kEntityRedPoint};
constexpr RvSt::EntityType kLineCodes[] = {RvSt::kEntityLine,       RvSt::kEntityArc,
                                           RvSt::kEntityCircle,     RvSt::kEntityEllipse,
                                           RvSt::kEntitySpline,     RvSt::kEntityPolyline,
                                           RvSt::kEntity3dPolyline, RvSt::kEntityPlanLine,
                                           RvSt::kEntityPlanArc,    RvSt::kEntityPlanSpiral,
                                           RvSt::kEntityGeoLine,    RvSt::kEntityTopoLine,
                                           RvSt::kEntityBreakline,  RvSt::kEntitySurfaceBoundary,
                                           RvSt::kEntityFence,      RvSt::kEntityNet,
                                           RvSt::kEntityAlignment};
constexpr RvSt::EntityType kAreaCodes[] = {RvSt::kEntityHatch, RvSt::kEntityRegion};

template <std::size_t N>
void appendCodes(const RvSt::EntityType (&codes)[N], AcArray<RvSt::EntityType>& out) {
  for (RvSt::EntityType code : codes) out.append(code);
}

// Appends a (group code, text) item to the chain ending at tail.
void appendItem(resbuf*& head, resbuf*& tail, short group, const CString& text) {
  resbuf* item = acutNewRb(RTSTR);
  item->restype = group;
  item->resval.rstring = acutNewString(text.GetString());
  (tail ? tail->rbnext : head) = item;
  tail = item;
}

double curveEndDistance(const AcDbCurve* curve) {
  double endParam = 0.0, distance = RvDbEntityDecorator::kNoValue;
  if (curve->getEndParam(endParam) != Acad::eOk) return RvDbEntityDecorator::kNoValue;
  if (curve->getDistAtParam(endParam, distance) != Acad::eOk) return RvDbEntityDecorator::kNoValue;
  return distance;
}
}  // namespace rventitydecorator

RvDbEntityDecorator::RvDbEntityDecorator(AcDbEntity* entity) { bind(entity); }

RvDbEntityDecorator::RvDbEntityDecorator(const AcDbObjectId& id) { bind(id); }

RvDbEntityDecorator::RvDbEntityDecorator(const RvDbEntityDecorator& other)
    : AcDbEntity(), mType(other.mType), mEntity(other.mEntity), mCurve(other.mCurve) {}

RvDbEntityDecorator& RvDbEntityDecorator::operator=(AcDbEntity* entity) {
  release();
  bind(entity);
  return *this;
}

RvDbEntityDecorator& RvDbEntityDecorator::operator=(const AcDbObjectId& id) {
  release();
  bind(id);
  return *this;
}

RvDbEntityDecorator::~RvDbEntityDecorator() { release(); }

void RvDbEntityDecorator::bind(AcDbEntity* entity) {
  mEntity = entity;
  mType = entityType(entity);
  mCurve = AcDbCurve::cast(entity);
  mOpenedHere = false;
}

void RvDbEntityDecorator::bind(const AcDbObjectId& id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk || entity == nullptr) {
    bind(static_cast<AcDbEntity*>(nullptr));
    return;
  }
  bind(entity);
  mOpenedHere = true;
}

void RvDbEntityDecorator::release() {
  if (mOpenedHere && mEntity) mEntity->close();
  mEntity = nullptr;
  mCurve = nullptr;
  mType = RvSt::kEntityUnknown;
  mOpenedHere = false;
}

RvSt::EntityType RvDbEntityDecorator::entityType(const AcDbEntity* entity) {
  if (entity == nullptr) return RvSt::kEntityUnknown;
  for (const auto& host : rventitydecorator::kHostClasses)
    if (entity->isA() == host.desc()) return host.code;
  if (const RvDbEntity* own = RvDbEntity::cast(entity)) return own->entityType();
  if (const RvDbCurve* own = RvDbCurve::cast(entity)) return own->entityType();
  return RvSt::kEntityUnknown;
}

RvSt::EntityType RvDbEntityDecorator::entityType(const AcDbObjectId& id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk || entity == nullptr) return RvSt::kEntityUnknown;
  const RvSt::EntityType type = entityType(entity);
  entity->close();
  return type;
}

CString RvDbEntityDecorator::entityTypeDxfName(RvSt::EntityType type) {
  const auto* row = rventitydecorator::rowOf(type);
  return row ? CString(row->dxfName) : CString();
}

CString RvDbEntityDecorator::entityTypeString(RvSt::EntityType type) {
  const auto* row = rventitydecorator::rowOf(type);
  return row ? row->displayName : rventitydecorator::kNoValueText;
}

CString RvDbEntityDecorator::entityTypeString(const AcDbObjectId& id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk || entity == nullptr)
    return rventitydecorator::kNoValueText;
  const RvSt::EntityType type = entityType(entity);
  entity->close();
  return entityTypeString(type);
}

RvSt::EntityLocalizatonType RvDbEntityDecorator::entityLocalizationType(RvSt::EntityType type) {
  const auto* row = rventitydecorator::rowOf(type);
  return row ? row->kind : RvSt::kLocalizationUnknown;
}

CString RvDbEntityDecorator::entityLocalizationTypeString(RvSt::EntityLocalizatonType kind) {
  switch (kind) {
    case RvSt::kLocalizationPoint: return u"Точечный";
    case RvSt::kLocalizationLine: return u"Линейный";
    case RvSt::kLocalizationArea: return u"Площадной";
    case RvSt::kLocalizationAny: return u"Любой";
    default: return u"Неизвестно";
  }
}

void RvDbEntityDecorator::entityLocalizationGetTypeArray(RvSt::EntityLocalizatonType kind,
                                                         AcArray<RvSt::EntityType>& codes) {
  codes.setLogicalLength(0);
  const bool any = kind == RvSt::kLocalizationAny;
  if (kind == RvSt::kLocalizationPoint || any) rventitydecorator::appendCodes(rventitydecorator::kPointCodes, codes);
  if (kind == RvSt::kLocalizationLine || any) rventitydecorator::appendCodes(rventitydecorator::kLineCodes, codes);
  if (kind == RvSt::kLocalizationArea || any) rventitydecorator::appendCodes(rventitydecorator::kAreaCodes, codes);
  if (kind != RvSt::kLocalizationPoint) codes.append(RvSt::kEntityBuilding);
}

resbuf* RvDbEntityDecorator::entityTypeResbuf(const AcArray<RvSt::EntityType>& codes, const AcArray<CString>* layers,
                                              const AcArray<bool>*) {
  if (codes.isEmpty()) return nullptr;
  const bool withLayers = layers != nullptr && !layers->isEmpty();
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  using rventitydecorator::appendItem;
  if (withLayers) appendItem(head, tail, rventitydecorator::kFilterOperator, u"<AND");
  appendItem(head, tail, rventitydecorator::kFilterOperator, u"<OR");
  for (int i = 0; i < codes.length(); ++i)
    appendItem(head, tail, rventitydecorator::kFilterType, entityTypeDxfName(codes[i]));
  appendItem(head, tail, rventitydecorator::kFilterOperator, u"OR>");
  if (!withLayers) return head;
  appendItem(head, tail, rventitydecorator::kFilterOperator, u"<OR");
  for (int i = 0; i < layers->length(); ++i) appendItem(head, tail, rventitydecorator::kFilterLayer, (*layers)[i]);
  appendItem(head, tail, rventitydecorator::kFilterOperator, u"OR>");
  appendItem(head, tail, rventitydecorator::kFilterOperator, u"AND>");
  return head;
}

RvCmColor RvDbEntityDecorator::color() const { return mEntity ? RvCmColor(mEntity->color()) : RvCmColor(); }

ACHAR* RvDbEntityDecorator::layer() const { return mEntity ? mEntity->layer() : nullptr; }

CString RvDbEntityDecorator::layerName() const { return mEntity ? rvstGetLayerName(mEntity->layerId()) : CString(); }

AcDbObjectId RvDbEntityDecorator::layerId() const { return mEntity ? mEntity->layerId() : AcDbObjectId::kNull; }

Adesk::UInt64 RvDbEntityDecorator::handleValue() const {
  if (mEntity == nullptr) return static_cast<Adesk::UInt64>(static_cast<Adesk::Int64>(rventitydecorator::kNoHandle));
  return static_cast<Adesk::UInt64>(mEntity->handle());
}

AcGePoint3d RvDbEntityDecorator::position() const {
  if (mEntity == nullptr) return AcGePoint3d::kOrigin;
  if (mEntity->isA() == AcDbPoint::desc()) return static_cast<const AcDbPoint*>(mEntity)->position();
  if (mEntity->isA() == AcDbBlockReference::desc()) return static_cast<const AcDbBlockReference*>(mEntity)->position();
  if (const RvDbEntity* own = RvDbEntity::cast(mEntity)) return own->tableDataFieldPosition();
  return AcGePoint3d::kOrigin;
}

bool RvDbEntityDecorator::tableDataFieldRedPointData(int& number, CString& name, CString& description, double& x,
                                                     double& y, double& z, CString& code) {
  const RvDbEntity* own = RvDbEntity::cast(mEntity);
  if (own == nullptr) return false;
  own->tableDataFieldRedPointData(number, name, description, x, y, z, code);
  return true;
}

CString RvDbEntityDecorator::blockName() const {
  if (mEntity == nullptr || mEntity->isA() != AcDbBlockReference::desc()) return CString();
  AcDbBlockTableRecord* record = nullptr;
  const AcDbObjectId recordId = static_cast<const AcDbBlockReference*>(mEntity)->blockTableRecord();
  if (acdbOpenObject(record, recordId, AcDb::kForRead) != Acad::eOk || record == nullptr) return CString();
  const ACHAR* name = nullptr;
  CString result;
  if (record->getName(name) == Acad::eOk && name) result = name;
  record->close();
  return result;
}

bool RvDbEntityDecorator::getGeopointData(int& number, double& elevation, CString& name, CString& description,
                                          CString& code1, CString& code2, CString& code3) {
  if (mEntity == nullptr || mEntity->isA() != RvDbPoint::desc()) return false;
  const auto* point = static_cast<const RvDbPoint*>(mEntity);
  number = point->GetDescNumber();
  elevation = point->GetDescElevation();
  name = point->GetName();
  description = point->GetDescText();
  code1 = point->GetCode1();
  code2 = point->GetCode2();
  code3 = point->GetCode3();
  return true;
}

double RvDbEntityDecorator::length() const {
  if (mCurve == nullptr) return kNoValue;
  return RvDbCurveDecorator(mCurve).length2d();
}

double RvDbEntityDecorator::length3d() const { return mCurve ? rventitydecorator::curveEndDistance(mCurve) : kNoValue; }

int RvDbEntityDecorator::segmentCount() const {
  const int count = RvDbCurveDecorator::segmentCountOf(mCurve);
  return count > 0 ? count : 0;
}

int RvDbEntityDecorator::vertexCount() const {
  if (mCurve == nullptr) return INT_MIN;
  const int segments = segmentCount();
  if (segments == 0) return 0;
  return mCurve->isClosed() ? segments : segments + 1;
}

CString RvDbEntityDecorator::isClosedString() const {
  if (mCurve == nullptr) return CString();
  return mCurve->isClosed() ? u"Да" : u"Нет";
}

AcGePoint3d RvDbEntityDecorator::startPosition() const { return RvDbCurveDecorator(mCurve).startPosition(); }
AcGePoint3d RvDbEntityDecorator::endPosition() const { return RvDbCurveDecorator(mCurve).endPosition(); }
double RvDbEntityDecorator::startDirection() const { return RvDbCurveDecorator(mCurve).startDirection(); }
double RvDbEntityDecorator::endDirection() const { return RvDbCurveDecorator(mCurve).endDirection(); }

double RvDbEntityDecorator::area() const {
  double value = kNoValue;
  if (mType == RvSt::kEntityHatch) {
    static_cast<const AcDbHatch*>(mEntity)->getArea(value);
    return value;
  }
  if (mType == RvSt::kEntityRegion) {
    static_cast<const AcDbRegion*>(mEntity)->getArea(value);
    return value;
  }
  if (mCurve == nullptr) return kNoValue;
  mCurve->getArea(value);
  return value;
}

// A hatch's perimeter is that of the region it yields; a building's is its outline's length along the
// curve.
double RvDbEntityDecorator::perimeter() const {
  double value = kNoValue;
  if (mType == RvSt::kEntityHatch) {
    AcDbRegion* region = nullptr;
    if (static_cast<const AcDbHatch*>(mEntity)->getRegionArea(region) != Acad::eOk || region == nullptr)
      return kNoValue;
    const std::unique_ptr<AcDbRegion> owned(region);
    owned->getPerimeter(value);
    return value;
  }
  if (mType == RvSt::kEntityRegion) {
    static_cast<const AcDbRegion*>(mEntity)->getPerimeter(value);
    return value;
  }
  if (mType == RvSt::kEntityBuilding && mCurve) return rventitydecorator::curveEndDistance(mCurve);
  return kNoValue;
}

CString RvDbEntityDecorator::hatchName() const {
  if (mType != RvSt::kEntityHatch) return CString();
  const ACHAR* name = static_cast<const AcDbHatch*>(mEntity)->patternName();
  return name ? CString(name) : CString();
}
