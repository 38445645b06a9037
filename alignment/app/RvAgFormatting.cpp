// Value formatting with the working database's settings: each call takes the drawing's value object
// of the kind anew (nothing is cached).
#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvStValueDouble.h"
#include "dbapserv.h"
#include "rvstConversions.h"
#include "rvstDrawingSettings.h"

namespace {
enum RvAgValueKind : int {
  kKindDouble = 2,
  kKindDistance = 3,
  kKindCoordinate = 4,
  kKindElevation = 5,
  kKindAngle = 6,
  kKindDirection = 7,
  kKindArea = 8,
  kKindVolume = 9,
  kKindGrade = 10,
  kKindPaper = 12,
};

// The prompt or display text of a value of the kind; empty when the drawing has no such value.
CString formatted(int kind, double value, bool prompt) {
  const RvStValue* format = rvagSettingsValue(kind);
  const RvStValueDouble* number = format != nullptr ? format->asDouble() : nullptr;
  if (number == nullptr) return CString();
  return prompt ? number->valueToPrompt(value) : number->valueString(value);
}
}  // namespace

RvStValue* rvagSettingsValue(int kind) {
  return rvstSettingsValue(kind, acdbHostApplicationServices()->workingDatabase(), nullptr);
}

CString rvagDoubleToString(double value) { return formatted(kKindDouble, value, true); }
CString rvagDistanceToString(double value, bool prompt) { return formatted(kKindDistance, value, prompt); }
CString rvagCoordinateToString(double value, bool prompt) { return formatted(kKindCoordinate, value, prompt); }
CString rvagElevationToString(double value, bool prompt) { return formatted(kKindElevation, value, prompt); }
CString rvagAngleToString(double value, bool prompt) { return formatted(kKindAngle, value, prompt); }
CString rvagDirectionToString(double value, bool prompt) { return formatted(kKindDirection, value, prompt); }
CString rvagAreaToString(double value, bool prompt) { return formatted(kKindArea, value, prompt); }
CString rvagVolumeToString(double value, bool prompt) { return formatted(kKindVolume, value, prompt); }
CString rvagGradeToString(double value, bool prompt) { return formatted(kKindGrade, value, prompt); }
CString rvagPaperToString(double value, bool prompt) { return formatted(kKindPaper, value, prompt); }

CString rvagOffsetToString(double value, bool prompt) {
  if (value == RvAg::kNoValue) return RvAg::kNoValueText;
  return rvagDistanceToString(value, prompt);
}

CString rvagVariantToString(const COleVariant& value) { return rvstVariantToString(value, nullptr); }
CString rvagIntegerToString(int value) { return rvstIntegerToString(value, 0, u'0'); }

CString rvagPoint2dToString(const AcGePoint2d& point, bool prompt) {
  CString text;
  text.Format(u"X: %s, Y: %s", rvFormatArg(rvagCoordinateToString(point.x, prompt)),
              rvFormatArg(rvagCoordinateToString(point.y, prompt)));
  return text;
}

CString rvagPoint3dToString(const AcGePoint3d& point, bool prompt) {
  CString text;
  text.Format(u"X: %s, Y: %s, Z: %s", rvFormatArg(rvagCoordinateToString(point.x, prompt)),
              rvFormatArg(rvagCoordinateToString(point.y, prompt)),
              rvFormatArg(rvagElevationToString(point.z, prompt)));
  return text;
}

int rvagStringToOffset(const CString& text, double& value) {
  const RvStValue* format = rvagSettingsValue(kKindDistance);
  const RvStValueDouble* number = format != nullptr ? format->asDouble() : nullptr;
  if (number == nullptr) return 0;
  return number->promptToValue(text, value);
}
