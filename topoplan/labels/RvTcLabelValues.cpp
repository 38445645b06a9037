// The shared parts of the general labels' vocabularies and value callbacks.
#include "RvTcLabelValues.h"

#include <cmath>

#include "RvStFeatureData.h"
#include "RvStValueTypes.h"
#include "RvTcStyleManager.h"
#include "dbapserv.h"
#include "rvgeGeometry.h"
#include "rvstValueFactory.h"
#include "rvutSymbolTables.h"

namespace rvtclabel {

namespace {
constexpr double kAzimuthBase = 1.5707963267948966;  // pi / 2: north
}  // namespace

const FieldDecl kNameFields[2] = {
    {RvSt::kValueString, u"Название"},
    {RvSt::kValueString, u"Описание"},
};

const FieldDecl kSegmentFields[14] = {
    {RvSt::kValueDistance, u"Длина"},
    {RvSt::kValueDistance, u"Длина 3D"},
    {RvSt::kValueDirection, u"Направление"},
    {RvSt::kValueGrade, u"Уклон"},
    {RvSt::kValueStation, u"Начало - Пикет"},
    {RvSt::kValueDistance, u"Начало - Расстояние"},
    {RvSt::kValueCoordinate, u"Начало - X"},
    {RvSt::kValueCoordinate, u"Начало - Y"},
    {RvSt::kValueElevation, u"Начало - Z"},
    {RvSt::kValueStation, u"Конец - Пикет"},
    {RvSt::kValueDistance, u"Конец - Расстояние"},
    {RvSt::kValueCoordinate, u"Конец - X"},
    {RvSt::kValueCoordinate, u"Конец - Y"},
    {RvSt::kValueElevation, u"Конец - Z"},
};

const AnchorDecl kSegmentAnchors[4] = {
    {u"Начало", 20, false},
    {u"Середина", 21, false},
    {u"Конец", 22, false},
    {u"Точка подписи", 23, true},
};

void declareFields(RvStFeatureData& data, const FieldDecl* fields, size_t count) {
  for (size_t i = 0; i < count; ++i) data.valueAppend(rvstDefaultValue(fields[i].kind, fields[i].name), 1, 0, 0);
}

void declareAnchors(RvStFeatureData& data, const AnchorDecl* anchors, size_t count) {
  for (size_t i = 0; i < count; ++i) data.locationAppend(anchors[i].caption, anchors[i].number, anchors[i].insertion);
}

void attachKindExpressions(RvStFeatureData& data, int styleKind) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  const AcDbObjectId storage = RvTcStyleManager().styleExpressionStorage(styleKind, db);
  if (!storage.isNull()) data.expressionStorageAttach(storage);
}

int putNumber(COleVariant& value, double number) {
  value = COleVariant(number);
  return 1;
}

int putText(COleVariant& value, const CString& text) {
  value = COleVariant(text);
  return 1;
}

int putMeasure(COleVariant& value, double number) { return number == kNoValue ? 0 : putNumber(value, number); }

int putGrade(COleVariant& value, double startElevation, double endElevation, double length) {
  if (length == 0.0 || !std::isfinite(length)) return 0;
  return putNumber(value, (endElevation - startElevation) / length);
}

bool isNoValue(const AcGePoint2d& point) { return point.x == kNoValue && point.y == kNoValue; }

bool isNoValue(const AcGeVector2d& vector) { return vector.x == kNoValue && vector.y == kNoValue; }

AcGePoint2d translated(const AcGePoint2d& point) { return RvStFeatureData::coordinateTranslate(point); }

double azimuthOf(const AcGeVector2d& direction) {
  return rvgeDirectionToAzimuth(std::atan2(direction.y, direction.x), false, kAzimuthBase, true);
}

AcGeVector2d leftNormal(const AcGeVector2d& direction) { return AcGeVector2d(-direction.y, direction.x); }

bool isLabelledLayerLocked(const AcDbObjectId& labelled) {
  return !labelled.isNull() && rvdbIsEntityLayerLocked(labelled);
}

Acad::ErrorStatus putClassId(CLSID* classId, const CLSID& id) {
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = id;
  return Acad::eOk;
}

}  // namespace rvtclabel
