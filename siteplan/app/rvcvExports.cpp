// The exported functions: the managers and their roots, and value texts with the working drawing's
// settings (each call takes the drawing's value object of its kind anew; nothing is cached).
#include "rvcvExports.h"

#include "RvCvObjectManager.h"
#include "RvCvStyleManager.h"
#include "RvDbSettingsCivil.h"
#include "RvStValueDouble.h"
#include "RvStValueTypes.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvstConversions.h"
#include "rvstDrawingSettings.h"

namespace {

AcDbDatabase* exportsDatabase(AcDbDatabase* database) {
  return database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();
}

RvStValueDouble* sitePlanNumberValue(int kind) {
  const RvStValue* value = rvcvSettingsValue(kind);
  return value != nullptr ? value->asDouble() : nullptr;
}

// The prompt text with the flag, the display text without; empty when the drawing has no such value.
CString sitePlanValueText(int kind, double x, int prompt) {
  const RvStValueDouble* value = sitePlanNumberValue(kind);
  if (value == nullptr) return CString();
  return prompt != 0 ? value->valueToPrompt(x) : value->valueString(x);
}

// The prompt text at a precision; the value object gets its own precision back.
CString sitePlanValueTextAt(int kind, double x, int precision) {
  RvStValueDouble* value = sitePlanNumberValue(kind);
  if (value == nullptr) return CString();
  const RvSt::PrecisionType held = value->precision();
  value->setPrecision(static_cast<RvSt::PrecisionType>(precision));
  const CString text = value->valueToPrompt(x);
  value->setPrecision(held);
  return text;
}

}  // namespace

AcDbObjectId rvcvObjectsRoot(AcDbDatabase* database) {
  return RvCvObjectManager::instance().root(exportsDatabase(database));
}

RvCvObjectManager* rvcvObjectManager() { return &RvCvObjectManager::instance(); }

AcDbObjectId rvcvStylesRoot(RvCv::StyleType styleType, AcDbDatabase* database) {
  return RvCvStyleManager::instance().styleRoot(styleType, exportsDatabase(database));
}

RvCvStyleManager* rvcvStyleManager() { return &RvCvStyleManager::instance(); }

RvStValue* rvcvSettingsValue(int valueType) {
  return rvstSettingsValue(valueType, acdbHostApplicationServices()->workingDatabase(), nullptr);
}

CString rvcvDoubleToString(double x) { return sitePlanValueText(RvSt::kValueDouble, x, 1); }
CString rvcvDistanceToString(double x, int prompt) { return sitePlanValueText(RvSt::kValueDistance, x, prompt); }
CString rvcvCoordinateToString(double x, int prompt) { return sitePlanValueText(RvSt::kValueCoordinate, x, prompt); }
CString rvcvElevationToString(double x, int prompt) { return sitePlanValueText(RvSt::kValueElevation, x, prompt); }
CString rvcvAngleToString(double x, int prompt) { return sitePlanValueText(RvSt::kValueAngle, x, prompt); }
CString rvcvDirectionToString(double x, int prompt) { return sitePlanValueText(RvSt::kValueDirection, x, prompt); }
CString rvcvAreaToString(double x, int prompt) { return sitePlanValueText(RvSt::kValueArea, x, prompt); }
CString rvcvVolumeToString(double x, int prompt) { return sitePlanValueText(RvSt::kValueVolume, x, prompt); }
CString rvcvGradeToString(double x, int prompt) { return sitePlanValueText(RvSt::kValueGrade, x, prompt); }
CString rvcvPaperToString(double x, int prompt) { return sitePlanValueText(RvSt::kValuePaper, x, prompt); }

CString rvcvOffsetToString(double x, int prompt) {
  if (x == RvCv::kNoValue) return RvCv::kNoValueText;
  return rvcvDistanceToString(x, prompt);
}

CString rvcvStationToString(double x, int prompt) {
  if (x == RvCv::kNoValue) return RvCv::kNoValueText;
  if (rvcvUseStationFormatForDistance() == 0) return rvcvDistanceToString(x, prompt);
  return sitePlanValueText(RvSt::kValueStation, x, prompt);
}

CString rvcvVariantToString(const COleVariant& variant) { return rvstVariantToString(variant, nullptr); }
CString rvcvIntegerToString(int n) { return rvstIntegerToString(n, 0, u'0'); }

CString rvcvPoint2dToString(const AcGePoint2d& point, int prompt) {
  CString text;
  text.Format(u"X: %s, Y: %s", rvFormatArg(rvcvCoordinateToString(point.x, prompt)),
              rvFormatArg(rvcvCoordinateToString(point.y, prompt)));
  return text;
}

CString rvcvPoint3dToString(const AcGePoint3d& point, int prompt) {
  CString text;
  text.Format(u"X: %s, Y: %s, Z: %s", rvFormatArg(rvcvCoordinateToString(point.x, prompt)),
              rvFormatArg(rvcvCoordinateToString(point.y, prompt)),
              rvFormatArg(rvcvElevationToString(point.z, prompt)));
  return text;
}

CString rvcvAngleToStringEx(double x, int precision) { return sitePlanValueTextAt(RvSt::kValueAngle, x, precision); }
CString rvcvDistanceToStringEx(double x, int precision) {
  return sitePlanValueTextAt(RvSt::kValueDistance, x, precision);
}
CString rvcvDoubleToStringEx(double x, int precision) { return sitePlanValueTextAt(RvSt::kValueDouble, x, precision); }

int rvcvUseStationFormatForDistance() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return 0;
  AcDbObjectPointer<RvDbSettingsCivil> settings(RvCvStyleManager::instance().settings(db), AcDb::kForRead);
  return settings.openStatus() == Acad::eOk ? settings->useStationFormatForDistance() : 0;
}
