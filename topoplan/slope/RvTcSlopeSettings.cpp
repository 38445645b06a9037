// The hachure settings shared by the slope and its style: defaults, checked setters, the filed block and
// the correction of values read from old or damaged files.
#include "RvTcSlopeSettings.h"

#include <cmath>

#include "RvTcSlopeFiling.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "gegbl.h"

namespace {

constexpr double kSlopeDefaultStep = 2.0;
constexpr double kSlopeMaxStep = 1e10;
constexpr double kSlopeFullPercent = -100.0;
constexpr double kSlopeTwoPi = 6.283185307179586;

Acad::ErrorStatus setSlopeCode(Adesk::UInt8& field, int value, int last) {
  const int code = value & 0xFF;
  if (code > last) return Acad::eInvalidInput;
  field = static_cast<Adesk::UInt8>(code);
  return Acad::eOk;
}

AcDbDatabase* slopeSettingsDrawing(AcDbDatabase* db) {
  return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

}  // namespace

AcDbObjectId rvtcSlopeContinuousLinetype(AcDbDatabase* db) {
  AcDbDatabase* drawing = slopeSettingsDrawing(db);
  return drawing != nullptr ? drawing->continuousLinetype() : AcDbObjectId::kNull;
}

RvTcSlopeSettings RvTcSlopeSettings::slopeDefaults(AcDbDatabase* db) {
  RvTcSlopeSettings settings;
  settings.linetypeUp = settings.linetypeDown = rvtcSlopeContinuousLinetype(db);
  return settings;
}

RvTcSlopeSettings RvTcSlopeSettings::styleDefaults(AcDbDatabase* db) {
  RvTcSlopeSettings settings = slopeDefaults(db);
  settings.lengthLong = 100.0;
  settings.lengthShort = 4.0;
  settings.backgroundFill = 1;
  return settings;
}

Acad::ErrorStatus RvTcSlopeSettings::setSlopeType(int value) { return setSlopeCode(slopeType, value, kLastSlopeType); }
Acad::ErrorStatus RvTcSlopeSettings::setBuildMethod(int value) {
  return setSlopeCode(buildMethod, value, kLastBuildMethod);
}
Acad::ErrorStatus RvTcSlopeSettings::setShadeDirection(int value) {
  return setSlopeCode(shadeDirection, value, kLastShadeDirection);
}
Acad::ErrorStatus RvTcSlopeSettings::setShadeDeadMethod(int value) {
  return setSlopeCode(shadeDeadMethod, value, kLastShadeDeadMethod);
}
Acad::ErrorStatus RvTcSlopeSettings::setPercentMethodLong(int value) {
  return setSlopeCode(percentMethodLong, value, kLastPercentMethod);
}
Acad::ErrorStatus RvTcSlopeSettings::setPercentMethodShort(int value) {
  return setSlopeCode(percentMethodShort, value, kLastPercentMethod);
}

Acad::ErrorStatus RvTcSlopeSettings::setStepShading(double value) {
  if (!(value > 0.0) || !std::isfinite(value)) return Acad::eInvalidInput;
  stepShading = value;
  return Acad::eOk;
}

Acad::ErrorStatus RvTcSlopeSettings::setLineWeight(AcDb::LineWeight& field, int value) {
  if (!rvdbIsLineWeight(value)) return Acad::eInvalidInput;
  field = static_cast<AcDb::LineWeight>(value);
  return Acad::eOk;
}

void RvTcSlopeSettings::setWeedAngle(double angle) {
  if (angle >= 0.0 && angle <= kMaxWeedAngle) weedAngle = angle;
}

Acad::ErrorStatus RvTcSlopeSettings::write(AcDbDwgFiler* filer) const {
  for (Adesk::UInt8 code :
       {slopeType, buildMethod, shadeDirection, shadeDeadMethod, percentMethodLong, percentMethodShort})
    filer->writeInt8(static_cast<Adesk::Int8>(code));
  filer->writeDouble(lengthLong);
  filer->writeDouble(lengthShort);
  filer->writeDouble(stepShading);
  for (AcDb::LineWeight weight : {lineWeightUp, lineWeightDown, lineWeightLong, lineWeightShort})
    filer->writeInt32(static_cast<Adesk::Int32>(weight));
  filer->writeHardPointerId(AcDbHardPointerId(linetypeUp));
  filer->writeHardPointerId(AcDbHardPointerId(linetypeDown));
  filer->writeInt32(backgroundFill);
  filer->writeDouble(weedAngle);
  return filer->filerStatus();
}

Acad::ErrorStatus RvTcSlopeSettings::read(AcDbDwgFiler* filer, bool withFill, bool withWeed) {
  for (Adesk::UInt8* code :
       {&slopeType, &buildMethod, &shadeDirection, &shadeDeadMethod, &percentMethodLong, &percentMethodShort}) {
    Adesk::Int8 value = 0;
    filer->readInt8(&value);
    *code = static_cast<Adesk::UInt8>(value);
  }
  filer->readFinite(&lengthLong);
  filer->readFinite(&lengthShort);
  filer->readFinite(&stepShading);
  for (AcDb::LineWeight* weight : {&lineWeightUp, &lineWeightDown, &lineWeightLong, &lineWeightShort})
    *weight = rvtcslopefile::readLineWeight(filer);
  rvtcslopefile::readLinetype(filer, linetypeUp);
  rvtcslopefile::readLinetype(filer, linetypeDown);
  if (withFill) filer->readInt32(&backgroundFill);
  if (withWeed) filer->readFinite(&weedAngle);
  return filer->filerStatus();
}

void RvTcSlopeSettings::correct(AcDbDatabase* db) {
  if (slopeType > kLastSlopeType) slopeType = 1;
  if (buildMethod > kLastBuildMethod) buildMethod = 0;
  if (shadeDeadMethod > kLastShadeDeadMethod) shadeDeadMethod = 2;
  // A step of no length, against the direction, or beyond every drawing is the default step.
  if (!(stepShading > AcGeContext::gTol.equalPoint()) || stepShading > kSlopeMaxStep) stepShading = kSlopeDefaultStep;
  auto correctPercent = [](double& length, Adesk::UInt8& method) {
    if (!(length < 0.0)) return;
    if (method > kLastPercentMethod) method = 0;
    if (length < kSlopeFullPercent) length = kSlopeFullPercent;
  };
  correctPercent(lengthLong, percentMethodLong);
  correctPercent(lengthShort, percentMethodShort);
  if (linetypeUp.isNull()) linetypeUp = rvtcSlopeContinuousLinetype(db);
  if (linetypeDown.isNull()) linetypeDown = rvtcSlopeContinuousLinetype(db);
  if (weedAngle < 0.0 || weedAngle >= kSlopeTwoPi) weedAngle = 0.0;
  backgroundFill = backgroundFill != 0 ? 1 : 0;
}

const ACHAR* rvtcPercentMethodCaption(int method) {
  static const ACHAR* const kCaptions[] = {u"от текущей длины полного штриха", u"от макс.длины штриха по полигону",
                                           u"от макс.длины штриха по области",
                                           u"от средн.макс.длины штриха по области"};
  if (method < 0 || method > RvTcSlopeSettings::kLastPercentMethod) return u"";
  return kCaptions[method];
}
