// The shared parts of the general labels' vocabularies and value callbacks.
#include "RvTcLabelValues.h"

#include <cmath>

#include "RvStFeatureData.h"
#include "RvTcStyleManager.h"
#include "dbapserv.h"
#include "rvgeGeometry.h"
#include "rvstValueFactory.h"

namespace rvtclabel {

namespace {
constexpr double kAzimuthBase = 1.5707963267948966;  // pi / 2: north
}  // namespace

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

}  // namespace rvtclabel
