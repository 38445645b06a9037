// The general label attached to a curve while it draws: the vocabularies of its four style kinds, the
// drawing context, and the location, direction and value callbacks that read it.
#include <cmath>
#include <memory>

#include "RvDb3dPolyline.h"
#include "RvDbGeneralLabelEntity.h"
#include "RvDbLabelStyle.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvStValueTypes.h"
#include "RvTcKinds.h"
#include "RvTcLabelValues.h"
#include "RvTcStyleManager.h"
#include "gegbl.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntityTangent.h"
#include "rvgeGeometry.h"

namespace rvtcentityvalues {

using rvtclabel::AnchorDecl;
using rvtclabel::FieldDecl;
using rvtclabel::kNoValue;

constexpr const ACHAR* kName = u"Название";
constexpr const ACHAR* kDescription = u"Описание";
constexpr const ACHAR* kTotalLength = u"Объект - общая длина";
constexpr const ACHAR* kTotalLength3d = u"Объект - общая длина 3D";
constexpr const ACHAR* kTotalArea = u"Объект - общая площадь";
constexpr const ACHAR* kParam = u"Парам";

// The totals every kind offers; the area keeps the distance's units, as stored styles expect.
constexpr FieldDecl kTotalFields[] = {
    {RvSt::kValueDistance, kTotalLength},
    {RvSt::kValueDistance, kTotalLength3d},
    {RvSt::kValueDistance, kTotalArea},
};

constexpr FieldDecl kCurveFields[] = {
    {RvSt::kValueDistance, u"Радиус"},
    {RvSt::kValueDistance, u"Длина"},
    {RvSt::kValueAngle, u"Угол кривой"},
    {RvSt::kValueDouble, u"Кривизна"},
    {RvSt::kValueDistance, u"Тангенс"},
    {RvSt::kValueDistance, u"Длина хорды"},
    {RvSt::kValueDistance, u"Домер"},
    {RvSt::kValueDistance, u"Биссектриса"},
    {RvSt::kValueGrade, u"Уклон"},
    {RvSt::kValueCoordinate, u"ВУ кривой - X"},
    {RvSt::kValueCoordinate, u"ВУ кривой - Y"},
    {RvSt::kValueCoordinate, u"Центр - X"},
    {RvSt::kValueCoordinate, u"Центр - Y"},
    {RvSt::kValueStation, u"Начало - Пикет"},
    {RvSt::kValueDistance, u"Начало - Расстояние"},
    {RvSt::kValueCoordinate, u"Начало - X"},
    {RvSt::kValueCoordinate, u"Начало - Y"},
    {RvSt::kValueElevation, u"Начало - Z"},
    {RvSt::kValueDirection, u"Начало - Направление"},
    {RvSt::kValueStation, u"Конец - Пикет"},
    {RvSt::kValueDistance, u"Конец - Расстояние"},
    {RvSt::kValueCoordinate, u"Конец - X"},
    {RvSt::kValueCoordinate, u"Конец - Y"},
    {RvSt::kValueElevation, u"Конец - Z"},
    {RvSt::kValueDirection, u"Конец - Направление"},
};

constexpr FieldDecl kSOFields[] = {
    {RvSt::kValueStation, u"Пикет"},
    {RvSt::kValueDistance, u"Смещение"},
    {RvSt::kValueDistance, u"Расстояние"},
    {RvSt::kValueDistance, u"Расстояние 3D"},
    {RvSt::kValueCoordinate, u"Координата - X"},
    {RvSt::kValueCoordinate, u"Координата - Y"},
    {RvSt::kValueElevation, u"Координата - Z"},
    {RvSt::kValueDirection, u"Направление"},
    {RvSt::kValueDirection, u"Перпендикуляр"},
    {RvSt::kValueElevation, u"Отметка - Проектная"},
    {RvSt::kValueElevation, u"Отметка - Рабочая"},
    {RvSt::kValueElevation, u"Отметка - Существующая"},
};

constexpr FieldDecl kPointOnFields[] = {
    {RvSt::kValueStation, u"Пикет"},
    {RvSt::kValueDistance, u"Расстояние"},
    {RvSt::kValueDistance, u"Расстояние 3D"},
    {RvSt::kValueCoordinate, u"Координата - X"},
    {RvSt::kValueCoordinate, u"Координата - Y"},
    {RvSt::kValueElevation, u"Координата - Z"},
    {RvSt::kValueDirection, u"Направление"},
    {RvSt::kValueDirection, u"Перпендикуляр"},
    {RvSt::kValueElevation, u"Отметка - Проектная"},
    {RvSt::kValueElevation, u"Отметка - Рабочая"},
    {RvSt::kValueElevation, u"Отметка - Существующая"},
    {RvSt::kValueElevation, u"СЛ разрыва - отметка верха"},
    {RvSt::kValueElevation, u"СЛ разрыва - отметка низа"},
    {RvSt::kValueElevation, u"СЛ разрыва - разность отметок"},
};

constexpr const ACHAR* kLabelPointCaption = u"Точка подписи";

constexpr AnchorDecl kCurveAnchors[] = {
    {u"Начало", RvDbGeneralLabelEntity::kLocationStart, false},
    {u"Середина", RvDbGeneralLabelEntity::kLocationMiddle, false},
    {u"Конец", RvDbGeneralLabelEntity::kLocationEnd, false},
    {u"Центр кривой", RvDbGeneralLabelEntity::kLocationCurveCenter, false},
    {u"Вершина угла", RvDbGeneralLabelEntity::kLocationCurvePI, false},
    {kLabelPointCaption, RvDbGeneralLabelEntity::kLocationSegmentLabel, true},
};

constexpr AnchorDecl kSOAnchors[] = {{kLabelPointCaption, RvDbGeneralLabelEntity::kLocationSOLabel, true}};
constexpr AnchorDecl kPointOnAnchors[] = {{kLabelPointCaption, RvDbGeneralLabelEntity::kLocationPointOnLabel, true}};

void installCallbacks(RvStFeatureData& data, const RvDbGeneralLabelEntity::LayoutData* context) {
  rvtclabel::beginVocabulary<RvDbGeneralLabelEntity>(data, context);
}

// The segment of the context's curve under the label's parameter.
struct Segment {
  int kind = -1;
  AcGeLineSeg2d line;
  AcGeCircArc2d arc;
  double startDistance = 0.0;
  double endDistance = 0.0;
  double startElevation = 0.0;
  double endElevation = 0.0;
};

bool contextSegment(const RvDbGeneralLabelEntity::LayoutData& context, Segment& segment) {
  if (context.curve == nullptr || context.label == nullptr) return false;
  return rvgeGetCurveSegType(context.curve, context.label->placement().param(), segment.kind, segment.line, segment.arc,
                             segment.startDistance, segment.endDistance, segment.startElevation, segment.endElevation);
}

int putPointX(COleVariant& value, const AcGePoint2d& point) {
  if (rvtclabel::isNoValue(point)) return 0;
  return rvtclabel::putNumber(value, rvtclabel::translated(point).x);
}

int putPointY(COleVariant& value, const AcGePoint2d& point) {
  if (rvtclabel::isNoValue(point)) return 0;
  return rvtclabel::putNumber(value, rvtclabel::translated(point).y);
}

// The sizes measured from the meeting point of the tangents at the arc's ends (tangent length, the
// difference of twice the tangent and the arc, external distance): an arc of half a circle or more turns
// through a straight angle or beyond, so it has none of them.
int putSizeToPI(COleVariant& value, const RvRsPlanEntityCurve& curve, double size) {
  constexpr double halfTurn = 3.141592653589793;
  if (curve.angle() >= halfTurn - AcGeContext::gTol.equalVector()) return 0;
  return rvtclabel::putNumber(value, size);
}

// The azimuth of the context's direction, or of its left normal; no value without a station.
int putContextAzimuth(const RvDbGeneralLabelEntity::LayoutData& context, COleVariant& value, bool normal) {
  if (context.stationOffset.x == kNoValue || rvtclabel::isNoValue(context.direction)) return 0;
  const AcGeVector2d along = normal ? rvtclabel::leftNormal(context.direction) : context.direction;
  return rvtclabel::putNumber(value, rvtclabel::azimuthOf(along));
}

// The label's elevations by name; -1 when the name is none of them.
int labelElevation(const CString& name, COleVariant& value, const RvDbGeneralLabelEntity* label) {
  const bool red = name == u"Отметка - Проектная";
  const bool work = name == u"Отметка - Рабочая";
  const bool black = name == u"Отметка - Существующая";
  if (!red && !work && !black) return -1;
  if (label == nullptr) return 0;
  if (red) return rvtclabel::putNumber(value, label->elevationRed());
  if (work) return rvtclabel::putNumber(value, label->elevationWork());
  return rvtclabel::putNumber(value, label->elevationBlack());
}

// The fields of the point the context describes that the two point kinds share; -1 for other names.
int contextPointValue(const RvDbGeneralLabelEntity::LayoutData& context, const CString& name, COleVariant& value) {
  if (name == u"Пикет" || name == u"Расстояние") return rvtclabel::putMeasure(value, context.stationOffset.x);
  if (name == u"Расстояние 3D") return rvtclabel::putMeasure(value, context.distance3d);
  if (name == u"Координата - Z") return rvtclabel::putMeasure(value, context.elevation);
  if (name == u"Координата - X") return putPointX(value, context.labelPoint);
  if (name == u"Координата - Y") return putPointY(value, context.labelPoint);
  if (name == u"Направление") return putContextAzimuth(context, value, false);
  if (name == u"Перпендикуляр") return putContextAzimuth(context, value, true);
  return labelElevation(name, value, context.label);
}

}  // namespace rvtcentityvalues

using namespace rvtcentityvalues;

// ---- the drawing context ----

void RvDbGeneralLabelEntity::LayoutData::reset() {
  label = nullptr;
  curve = nullptr;
  curveDecorator = static_cast<AcDbCurve*>(nullptr);
  stationOffset.set(kNoValue, kNoValue);
  labelPoint.set(kNoValue, kNoValue);
  elevation = kNoValue;
  distance3d = kNoValue;
  direction.set(1.0, 0.0);
  elevationUp = kNoValue;
  elevationDown = kNoValue;
  elevationDifference = kNoValue;
}

void RvDbGeneralLabelEntity::initLabelDraw(RvDbLabelStyle*, AcDbEntity* labelled) {
  layout_data.reset();
  AcDbCurve* curve = AcDbCurve::cast(labelled);
  layout_data.label = this;
  layout_data.curve = curve;
  layout_data.curveDecorator = curve;
  if (curve == nullptr) return;
  if (mFields.type == kTypePointOn) {
    layout_MakeFeatureDataPointOn(layout_data, curve, placement().param(), this);
  } else if (mFields.type == kTypeStationOffset) {
    makeStationOffsetContext(curve);
  }
}

void RvDbGeneralLabelEntity::makeStationOffsetContext(AcDbCurve* curve) {
  LayoutData& context = layout_data;
  const RvRsAlignmentPlan plan(curve, nullptr);
  const RvStPlacement& place = placement();
  if (place.placementType() == RvSt::kPlacementCoordinate) {
    context.labelPoint = place.coordinate();
    double station = kNoValue;
    double offset = kNoValue;
    if (plan.count() > 0) plan.stationOffset(context.labelPoint, station, offset);
    context.stationOffset.set(station, offset);
  } else if (place.placementType() == RvSt::kPlacementCurveSO) {
    context.stationOffset.set(place.station(), place.offset());
    if (plan.count() > 0) context.labelPoint = plan.pointLocation(place.station(), place.offset());
  }
  const double station = context.stationOffset.x;
  if (station == kNoValue || plan.count() == 0) {
    context.elevation = kNoValue;
    context.distance3d = kNoValue;
    context.direction.set(kNoValue, kNoValue);
    return;
  }
  const AcGePoint2d axis = plan.pointLocation(station, 0.0);
  context.elevation = rvgeGetCurveElevationByPoint2d(curve, axis);
  AcGeVector2d along = plan.direction(station);
  if (along.length() > 0.0) along.normalize();
  context.direction = along;
  double distance = 0.0;
  if (context.elevation != kNoValue &&
      curve->getDistAtPoint(AcGePoint3d(axis.x, axis.y, context.elevation), distance) == Acad::eOk) {
    context.distance3d = distance;
  }
}

void RvDbGeneralLabelEntity::endLabelDraw(RvDbLabelStyle*, AcDbEntity*) { layout_data.reset(); }

std::unique_ptr<RvStLayoutBinding> RvDbGeneralLabelEntity::bindLabelDraw(RvDbLabelStyle* style) {
  return std::make_unique<RvStLayoutBinding>(style->layout(), layout_data);
}

int RvDbGeneralLabelEntity::layout_MakeFeatureDataPointOn(LayoutData& context, AcDbCurve* curve, double param,
                                                          RvDbGeneralLabelEntity* label) {
  context.curve = curve;
  context.label = label;
  context.curveDecorator = curve;
  if (curve == nullptr) return 1;
  AcGePoint3d point;
  if (context.curveDecorator.getPointAtParam(param, point) == Acad::eOk) {
    context.labelPoint.set(point.x, point.y);
    context.elevation = point.z;
  }
  double distance = 0.0;
  if (context.curveDecorator.getDistAtParam(param, distance) == Acad::eOk) context.distance3d = distance;
  const double curveParam = context.curveDecorator.curveParam(param);
  double station = kNoValue;
  AcGeVector2d along;
  if (rvgeGetCurveStationDirectionByParam(curve, curveParam, station, along)) {
    context.stationOffset.x = station;
    if (along.length() > 0.0) context.direction = along.normalize();
  }
  if (const RvDb3dPolyline* polyline = RvDb3dPolyline::cast(curve)) {
    context.elevationUp = polyline->elevationUpAtParam(curveParam);
    if (context.elevationUp != kNoValue) {
      context.elevationDown = polyline->elevationAtParam(curveParam);
      if (context.elevationDown != kNoValue) context.elevationDifference = context.elevationUp - context.elevationDown;
    }
  }
  return 1;
}

// ---- vocabularies ----

void RvDbGeneralLabelEntity::connectToLabelStyle(RvDbLabelStyle* style) {
  if (style == nullptr) return;
  RvStFeatureData& data = style->featureData();
  switch (RvTcStyleManager().styleType(style->objectId())) {
    case RvTc::kStyleGeneralLabelTangent: connectToLabelStyleDataTangent(data, false, nullptr); break;
    case RvTc::kStyleGeneralLabelCurve: connectToLabelStyleDataCurve(data, false, nullptr); break;
    case RvTc::kStyleGeneralLabelSO: connectToLabelStyleDataSO(data, nullptr); break;
    case RvTc::kStyleGeneralLabelPointOn: connectToLabelStyleDataPointOn(data, false, nullptr); break;
    default: break;
  }
}

void RvDbGeneralLabelEntity::connectToLabelStyleDataTangent(RvStFeatureData& data, bool appendOnly,
                                                            const LayoutData* context) {
  if (!appendOnly) installCallbacks(data, context);
  rvtclabel::declareFields(data, kTotalFields);
  rvtclabel::declareFields(data, rvtclabel::kSegmentFields);
  if (!appendOnly) rvtclabel::declareAnchors(data, rvtclabel::kSegmentAnchors);
  rvtclabel::attachKindExpressions(data, RvTc::kStyleGeneralLabelTangent);
}

void RvDbGeneralLabelEntity::connectToLabelStyleDataCurve(RvStFeatureData& data, bool appendOnly,
                                                          const LayoutData* context) {
  if (!appendOnly) installCallbacks(data, context);
  rvtclabel::declareFields(data, kTotalFields);
  rvtclabel::declareFields(data, kCurveFields);
  if (!appendOnly) rvtclabel::declareAnchors(data, kCurveAnchors);
  rvtclabel::attachKindExpressions(data, RvTc::kStyleGeneralLabelCurve);
}

void RvDbGeneralLabelEntity::connectToLabelStyleDataSO(RvStFeatureData& data, const LayoutData* context) {
  installCallbacks(data, context);
  rvtclabel::declareFields(data, rvtclabel::kNameFields);
  rvtclabel::declareFields(data, kTotalFields);
  rvtclabel::declareFields(data, kSOFields);
  rvtclabel::declareAnchors(data, kSOAnchors);
  rvtclabel::attachKindExpressions(data, RvTc::kStyleGeneralLabelSO);
}

void RvDbGeneralLabelEntity::connectToLabelStyleDataPointOn(RvStFeatureData& data, bool appendOnly,
                                                            const LayoutData* context) {
  if (!appendOnly) installCallbacks(data, context);
  rvtclabel::declareFields(data, rvtclabel::kNameFields);
  rvtclabel::declareFields(data, kTotalFields);
  rvtclabel::declareFields(data, kPointOnFields);
  if (!appendOnly) rvtclabel::declareAnchors(data, kPointOnAnchors);
  rvtclabel::attachKindExpressions(data, RvTc::kStyleGeneralLabelPointOn);
}

// ---- callbacks ----

int RvDbGeneralLabelEntity::layout_FeatureGetLocation(const LayoutData* drawn, unsigned int number, AcGePoint2d& point,
                                                      const RvRsLabelEntity*) {
  if (drawn == nullptr || drawn->label == nullptr) return 0;
  const LayoutData& context = *drawn;
  if (number == kLocationSOLabel || number == kLocationSegmentLabel || number == kLocationPointOnLabel) {
    point = context.label->placement().locationFromPlacement(static_cast<AcDbEntity*>(context.curve));
    return rvtclabel::isNoValue(point) ? 0 : 1;
  }
  Segment segment;
  if (!contextSegment(context, segment)) return 0;
  const bool line = segment.kind == 0;
  const bool arc = segment.kind == 1;
  if (!line && !arc) return 0;
  switch (number) {
    case kLocationStart: point = line ? segment.line.startPoint() : segment.arc.startPoint(); break;
    case kLocationEnd: point = line ? segment.line.endPoint() : segment.arc.endPoint(); break;
    case kLocationMiddle:
      point =
          line ? segment.line.midPoint() : segment.arc.evalPoint((segment.arc.startAng() + segment.arc.endAng()) / 2.0);
      break;
    case kLocationCurveCenter:
      if (!arc) return 0;
      point = segment.arc.center();
      break;
    case kLocationCurvePI:
      // The meeting point of the tangents at the arc's ends; none on a straight or a half circle.
      if (!arc) return 0;
      point = RvRsPlanEntityCurve(segment.arc).intersection();
      break;
    default: break;
  }
  return rvtclabel::isNoValue(point) ? 0 : 1;
}

int RvDbGeneralLabelEntity::layout_FeatureGetDirection(const LayoutData* drawn, AcGeVector2d& direction) {
  if (drawn == nullptr || drawn->label == nullptr) return 0;
  const LayoutData& context = *drawn;
  direction.set(1.0, 0.0);
  const Adesk::UInt8 kind = context.label->mFields.type;
  if (kind == kTypeStationOffset || kind == kTypePointOn) {
    if (!rvtclabel::isNoValue(context.direction)) direction = context.direction;
    return 1;
  }
  direction = context.label->placement().directionFromPlacement(static_cast<AcDbEntity*>(context.curve));
  return 1;
}

int RvDbGeneralLabelEntity::layout_FeatureGetDataObjectInfo(const LayoutData* drawn, AcDbObjectId& id) {
  if (drawn == nullptr || drawn->label == nullptr || drawn->curve == nullptr) return 0;
  id = drawn->curve->objectId();
  return 1;
}

int RvDbGeneralLabelEntity::layout_FeatureGetValue(const LayoutData* drawn, const CString& name, COleVariant& value,
                                                   const RvStValue* format) {
  if (drawn == nullptr || drawn->label == nullptr || drawn->curve == nullptr) return 0;
  const LayoutData& context = *drawn;
  const RvDbGeneralLabelEntity& label = *context.label;
  if (name == kName) return rvtclabel::putText(value, label.name());
  if (name == kDescription) return rvtclabel::putText(value, label.description());
  if (name == kTotalLength) return rvtclabel::putMeasure(value, context.curveDecorator.length2d());
  if (name == kTotalArea) {
    double area = 0.0;
    if (context.curve->getArea(area) != Acad::eOk) return 0;
    return rvtclabel::putNumber(value, area);
  }
  if (name == kTotalLength3d) return rvtclabel::putMeasure(value, context.curveDecorator.length3d());
  if (name == kParam) return rvtclabel::putNumber(value, label.placement().param());
  switch (label.mFields.type) {
    case kTypeStationOffset: return layout_FeatureGetValueSO(drawn, name, value, format);
    case kTypePointOn: return layout_FeatureGetValuePointOn(drawn, name, value, format);
    case kTypeSegment: break;
    default: return 0;
  }
  Segment segment;
  if (!contextSegment(context, segment)) return 0;
  if (segment.kind == 0) {
    return layout_FeatureGetValueTangent(name, value, segment.line, segment.startDistance, segment.endDistance,
                                         segment.startElevation, segment.endElevation);
  }
  if (segment.kind == 1) {
    return layout_FeatureGetValueCurve(name, value, segment.arc, segment.startDistance, segment.endDistance,
                                       segment.startElevation, segment.endElevation);
  }
  return 0;
}

int RvDbGeneralLabelEntity::layout_FeatureGetValueTangent(const CString& name, COleVariant& value,
                                                          const AcGeLineSeg2d& segment, double startDistance,
                                                          double endDistance, double startElevation,
                                                          double endElevation) {
  using rvtclabel::putNumber;
  const AcGePoint2d start = segment.startPoint();
  const AcGePoint2d end = segment.endPoint();
  const double length = start.distanceTo(end);
  if (name == u"Длина") return putNumber(value, length);
  if (name == u"Длина 3D") return putNumber(value, std::hypot(length, endElevation - startElevation));
  if (name == u"Направление") return putNumber(value, RvRsPlanEntityTangent(segment).azimuth());
  if (name == u"Уклон") return rvtclabel::putGrade(value, startElevation, endElevation, endDistance - startDistance);
  if (name == u"Начало - Пикет" || name == u"Начало - Расстояние") return putNumber(value, startDistance);
  if (name == u"Конец - Пикет" || name == u"Конец - Расстояние") return putNumber(value, endDistance);
  if (name == u"Начало - X") return putPointX(value, start);
  if (name == u"Начало - Y") return putPointY(value, start);
  if (name == u"Конец - X") return putPointX(value, end);
  if (name == u"Конец - Y") return putPointY(value, end);
  if (name == u"Начало - Z") return putNumber(value, startElevation);
  if (name == u"Конец - Z") return putNumber(value, endElevation);
  return 0;
}

int RvDbGeneralLabelEntity::layout_FeatureGetValueCurve(const CString& name, COleVariant& value,
                                                        const AcGeCircArc2d& arc, double startDistance,
                                                        double endDistance, double startElevation,
                                                        double endElevation) {
  using rvtclabel::putNumber;
  const RvRsPlanEntityCurve curve(arc);
  // The plan element signs its radius by the turn (negative turning left); a label shows the arc's own
  // sizes, which are lengths.
  if (name == u"Радиус") return putNumber(value, std::fabs(curve.radius()));
  if (name == u"Длина") return putNumber(value, curve.length());
  if (name == u"Угол кривой") return putNumber(value, curve.angle());
  if (name == u"Кривизна") return curve.degree() == kNoValue ? 0 : putNumber(value, std::fabs(curve.degree()));
  if (name == u"Тангенс") return putSizeToPI(value, curve, std::fabs(curve.tangent()));
  if (name == u"Длина хорды") return putNumber(value, std::fabs(curve.chord()));
  if (name == u"Домер") return putSizeToPI(value, curve, curve.middleOrdinate());
  if (name == u"Биссектриса") return putSizeToPI(value, curve, std::fabs(curve.bisectrix()));
  if (name == u"Уклон") return rvtclabel::putGrade(value, startElevation, endElevation, endDistance - startDistance);
  if (name == u"ВУ кривой - X") return putPointX(value, curve.intersection());
  if (name == u"ВУ кривой - Y") return putPointY(value, curve.intersection());
  if (name == u"Центр - X") return putPointX(value, curve.centerPoint());
  if (name == u"Центр - Y") return putPointY(value, curve.centerPoint());
  if (name == u"Начало - Пикет" || name == u"Начало - Расстояние") return putNumber(value, startDistance);
  if (name == u"Конец - Пикет" || name == u"Конец - Расстояние") return putNumber(value, endDistance);
  if (name == u"Начало - X") return putPointX(value, curve.startPoint());
  if (name == u"Начало - Y") return putPointY(value, curve.startPoint());
  if (name == u"Конец - X") return putPointX(value, curve.endPoint());
  if (name == u"Конец - Y") return putPointY(value, curve.endPoint());
  if (name == u"Начало - Z") return putNumber(value, startElevation);
  if (name == u"Конец - Z") return putNumber(value, endElevation);
  if (name == u"Начало - Направление") return putNumber(value, curve.startAzimuth());
  if (name == u"Конец - Направление") return putNumber(value, curve.endAzimuth());
  return 0;
}

int RvDbGeneralLabelEntity::layout_FeatureGetValueSO(const LayoutData* context, const CString& name, COleVariant& value,
                                                     const RvStValue*) {
  if (context == nullptr || context->label == nullptr) return 0;
  if (name == u"Смещение") return rvtclabel::putMeasure(value, context->stationOffset.y);
  const int answer = contextPointValue(*context, name, value);
  return answer < 0 ? 0 : answer;
}

int RvDbGeneralLabelEntity::layout_FeatureGetValuePointOn(const LayoutData* drawn, const CString& name,
                                                          COleVariant& value, const RvStValue*) {
  if (drawn == nullptr || drawn->curve == nullptr) return 0;
  const LayoutData& context = *drawn;
  if (name == u"СЛ разрыва - отметка верха") return rvtclabel::putMeasure(value, context.elevationUp);
  if (name == u"СЛ разрыва - отметка низа") return rvtclabel::putMeasure(value, context.elevationDown);
  if (name == u"СЛ разрыва - разность отметок") return rvtclabel::putMeasure(value, context.elevationDifference);
  const int answer = contextPointValue(context, name, value);
  return answer < 0 ? 0 : answer;
}
