// Value texts with the working drawing's value objects: each call takes the object of its kind anew.
#include "rvtcFormatting.h"

#include "RvDbSettingsGeneral.h"
#include "RvStValueDouble.h"
#include "RvStValueTypes.h"
#include "RvTcStyleManager.h"
#include "RvTcTypes.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvstConversions.h"
#include "rvstDrawingSettings.h"

namespace {

RvStValueDouble* tcNumberFormat(int kind) {
  const RvStValue* format = rvtcSettingsValue(kind);
  return format != nullptr ? format->asDouble() : nullptr;
}

CString tcFormatted(int kind, double value, int prompt) {
  const RvStValueDouble* number = tcNumberFormat(kind);
  if (number == nullptr) return CString();
  return prompt != 0 ? number->valueToPrompt(value) : number->valueString(value);
}

// The typed form at a precision; the value object's own precision comes back afterwards.
CString tcFormattedAt(int kind, double value, int precision) {
  RvStValueDouble* number = tcNumberFormat(kind);
  if (number == nullptr) return CString();
  const RvSt::PrecisionType held = number->precision();
  number->setPrecision(static_cast<RvSt::PrecisionType>(precision));
  const CString text = tcFormatted(kind, value, 1);
  number->setPrecision(held);
  return text;
}

}  // namespace

RvStValue* rvtcSettingsValue(int kind) {
  return rvstSettingsValue(kind, acdbHostApplicationServices()->workingDatabase(), nullptr);
}

CString rvtcIntegerToString(int value) { return rvstIntegerToString(value, 0, u'0'); }

CString rvtcPoint2dToString(const AcGePoint2d& point, int prompt) {
  CString text;
  text.Format(u"X: %s, Y: %s", rvFormatArg(rvtcCoordinateToString(point.x, prompt)),
              rvFormatArg(rvtcCoordinateToString(point.y, prompt)));
  return text;
}

CString rvtcPoint3dToString(const AcGePoint3d& point, int prompt) {
  CString text;
  text.Format(u"X: %s, Y: %s, Z: %s", rvFormatArg(rvtcCoordinateToString(point.x, prompt)),
              rvFormatArg(rvtcCoordinateToString(point.y, prompt)),
              rvFormatArg(rvtcElevationToString(point.z, prompt)));
  return text;
}

CString rvtcStationToString(double value, int prompt) {
  if (value == RvTc::kNoValue) return RvTc::kNoValueText;
  const int kind = rvtcUseStationFormatForDistance() != 0 ? RvSt::kValueStation : RvSt::kValueDistance;
  return tcFormatted(kind, value, prompt);
}

// A drawing without general settings counts as asking for distances.
int rvtcUseStationFormatForDistance() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectPointer<RvDbSettingsGeneral> settings(RvTcStyleManager().settingsGeneral(db), AcDb::kForRead);
  return settings.openStatus() == Acad::eOk ? settings->useStationFormatForDistance() : 0;
}

int rvtcStringToValue(const CString& text, double& value, int kind) {
  const RvStValueDouble* number = tcNumberFormat(kind);
  return number != nullptr ? number->promptToValue(text, value) : 0;
}

CString rvtcDoubleToString(double value) { return tcFormatted(RvSt::kValueDouble, value, 1); }
CString rvtcDistanceToString(double value, int prompt) { return tcFormatted(RvSt::kValueDistance, value, prompt); }
CString rvtcCoordinateToString(double value, int prompt) { return tcFormatted(RvSt::kValueCoordinate, value, prompt); }
CString rvtcElevationToString(double value, int prompt) { return tcFormatted(RvSt::kValueElevation, value, prompt); }
CString rvtcAngleToString(double value, int prompt) { return tcFormatted(RvSt::kValueAngle, value, prompt); }
CString rvtcDirectionToString(double value, int prompt) { return tcFormatted(RvSt::kValueDirection, value, prompt); }
CString rvtcAreaToString(double value, int prompt) { return tcFormatted(RvSt::kValueArea, value, prompt); }
CString rvtcVolumeToString(double value, int prompt) { return tcFormatted(RvSt::kValueVolume, value, prompt); }
CString rvtcGradeToString(double value, int prompt) { return tcFormatted(RvSt::kValueGrade, value, prompt); }
CString rvtcOffsetToString(double value, int prompt) {
  if (value == RvTc::kNoValue) return RvTc::kNoValueText;
  return rvtcDistanceToString(value, prompt);
}
CString rvtcPaperToString(double value, int prompt) { return tcFormatted(RvSt::kValuePaper, value, prompt); }
CString rvtcValueToString(double value, int kind, int prompt) { return tcFormatted(kind, value, prompt); }

CString rvtcAngleToStringEx(double value, int precision) { return tcFormattedAt(RvSt::kValueAngle, value, precision); }
CString rvtcDistanceToStringEx(double value, int precision) {
  return tcFormattedAt(RvSt::kValueDistance, value, precision);
}
CString rvtcDoubleToStringEx(double value, int precision) {
  return tcFormattedAt(RvSt::kValueDouble, value, precision);
}
