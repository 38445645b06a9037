/*
 * Supplies profile grips with dimension texts, typed-value reading, handle sizes and directions,
 * and glyph drawing. Texts and typed values go through the value settings of the working database,
 * with plain fallbacks when a setting is not available. A grip record ties the rest together: it
 * travels as the application data of grips and dimension data, and its direction steers the glyph.
 */
#include "RvPfGripSupport.h"

#include <cmath>

#include "RvDbProfileEntity.h"
#include "RvPfConvert.h"
#include "RvStValueDouble.h"
#include "RvStValueTypes.h"
#include "acedads.h"
#include "dbapserv.h"
#include "rvobServices.h"
#include "rvstDrawingSettings.h"

namespace {

RvStValue* rvpfDrawingValue(int kind) {
  return rvstSettingsValue(kind, acdbHostApplicationServices()->workingDatabase(), nullptr);
}

CString rvpfValueText(int kind, double number) {
  RvStValue* value = rvpfDrawingValue(kind);
  if (value != nullptr) return value->valueString(number);
  CString text;
  text.Format(u"%.3f", number);
  return text;
}

// The view height the host reports when it has none of its own.
constexpr double kRvpfDefaultViewSize = 100.0;
constexpr double kRvpfHandleShare = 100.0;

}  // namespace

CString rvpfDistanceText(double length) { return rvpfValueText(RvSt::kValueDistance, length); }

CString rvpfGradeText(double grade) { return rvpfValueText(RvSt::kValueGrade, grade); }

bool rvpfTypedValue(double typed, bool asGrade, double& value) {
  auto* reader = dynamic_cast<RvStValueDouble*>(rvpfDrawingValue(asGrade ? RvSt::kValueGrade : RvSt::kValueDistance));
  if (reader == nullptr) {
    value = typed;
    return std::isfinite(typed);
  }
  double read = 0.0;
  // The typed number is turned into prompt text and parsed again by the Distance or Grade value,
  // so that value's own units apply. On failure value is left untouched.
  if (reader->promptToValue(rvpfDoubleToString(typed), read) == 0 || !std::isfinite(read)) return false;
  value = read;
  return true;
}

double rvpfGripHandleUnit() {
  resbuf size{};
  // A failed query, a wrong result type, or a height that is zero, negative or NaN falls back to
  // 100 / 100 = 1. A view 250 high gives 2.5.
  if (acedGetVar(u"VIEWSIZE", &size) != RTNORM || size.restype != RTREAL || !(size.resval.rreal > 0))
    return kRvpfDefaultViewSize / kRvpfHandleShare;
  return size.resval.rreal / kRvpfHandleShare;
}

RvPfGripRecord* rvpfGripRecordOf(const AcDbGripData* grip) {
  // The cast is unchecked, so the grip's application data must be an RvPfGripRecord or null.
  return grip != nullptr ? static_cast<RvPfGripRecord*>(grip->appData()) : nullptr;
}

// Returns a raw heap pointer, so the caller has to hand the record on or delete it.
RvPfGripRecord* rvpfNewGripRecord(Adesk::Int32 kind, const AcGeVector2d& direction, const ACHAR* toolTip) {
  auto* record = new RvPfGripRecord();
  record->kind = kind;
  record->direction = direction;
  record->toolTip = toolTip;
  return record;
}

AcGeVector2d rvpfHandleDirection(const AcGeVector2d& stationElevation, double unit, const AcDbObjectId& view) {
  const AcGeVector3d image = rvpfGetAcadVector(stationElevation, view);
  // Tested before normal(), because a vector of no length has no direction to scale; this also
  // covers a view that cannot be read.
  if (image.length() <= AcGeContext::gTol.equalVector()) return AcGeVector2d();
  const AcGeVector3d scaled = image.normal() * unit;
  return AcGeVector2d(scaled.x, scaled.y);
}

void rvpfAttachDimension(AcDbAlignedDimension* dimension, RvPfGripRecord* record, const AcDbObjectId& entityId,
                         DimDataSetValueFuncPtr setValue, AcDbDimDataPtrArray& dimData) {
  if (dimension == nullptr || record == nullptr) return;
  AcDbDimData* data = RvDbProfileEntity::dim_createData(entityId, dimension, setValue);
  data->setAppData(record);
  dimData.append(data);
  // The record lists the same data object that dimData received, not a copy, so the dimensions of
  // a grip can be reached from its record.
  record->dimensions.append(data);
}

bool rvpfDrawGripGlyph(int glyph, AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                       AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  const RvPfGripRecord* record = rvpfGripRecordOf(grip);
  if (record == nullptr || glyph < 0) return false;
  // Glyphs other than the slide and grade ones keep this +x direction, whatever the record holds.
  AcGeVector2d direction = AcGeVector2d::kXAxis;
  if (glyph == rvpfgrip::kGlyphAlong) direction = record->direction;
  if (glyph == rvpfgrip::kGlyphGrade) direction = rvpfAcross(record->direction);
  return rvobGripWorldDraw(glyph, grip, worldDraw, entityId, static_cast<int>(type), imageGripPoint, gripSize,
                           direction);
}
