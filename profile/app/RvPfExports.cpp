// The module's flat functions: callback setters and value texts of the working database's settings (the
// view conversions and the Double text are beside the segments that use them).
#include "RvPfObjectsApp.h"
#include "RvStValueDouble.h"
#include "dbapserv.h"
#include "rvstConversions.h"
#include "rvstDrawingSettings.h"

namespace rvpfexports {

enum ValueKind : int {
  kKindInteger = 0,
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

const RvStValueDouble* numberFormat(int kind) {
  const RvStValue* format = rvpfSettingsValue(kind);
  return format != nullptr ? format->asDouble() : nullptr;
}

// The editing text with the prompt flag, else the display text; empty when the drawing has no such value.
CString toText(int kind, double value, int prompt) {
  const RvStValueDouble* number = numberFormat(kind);
  if (number == nullptr) return CString();
  return prompt != 0 ? number->valueToPrompt(value) : number->valueString(value);
}

int fromText(int kind, const CString& text, double& value) {
  const RvStValueDouble* number = numberFormat(kind);
  return number != nullptr ? number->promptToValue(text, value) : 0;
}

template <class Slot, class Func>
void setSlot(Slot RvPfObjectsApp::*slot, Func func) {
  if (RvPfObjectsApp* app = rvpfObjectsApp()) app->*slot = func;
}

}  // namespace rvpfexports

using namespace rvpfexports;

RvStValue* rvpfSettingsValue(int kind) {
  return rvstSettingsValue(kind, acdbHostApplicationServices()->workingDatabase(), nullptr);
}

void rvpfSetProfileRactorModifiedFunc(RvPfProfileModifiedFunc func) {
  setSlot(&RvPfObjectsApp::profileModifiedFunc, func);
}
void rvpfSetProfileRactorErasedFunc(RvPfProfileErasedFunc func) { setSlot(&RvPfObjectsApp::profileErasedFunc, func); }
void rvpfSetProfileGetGeologyElementNameFunc(RvPfGeologyElementNameFunc func) {
  setSlot(&RvPfObjectsApp::geologyElementNameFunc, func);
}
void rvpfSetProfileGetGeologySectionBorderFunc(RvPfGeologySectionBorderFunc func) {
  setSlot(&RvPfObjectsApp::geologySectionBorderFunc, func);
}
void rvpfSetProfileGetGeologyProfileByViewFunc(RvPfGeologyProfileByViewFunc func) {
  setSlot(&RvPfObjectsApp::geologyProfileByViewFunc, func);
}

CString rvpfGeologyElementNameByPointForSection(const AcDbObjectId& geologyId, const AcGePoint2d& stationElevation,
                                                AcDbObject* label) {
  const RvPfObjectsApp* app = rvpfObjectsApp();
  return app != nullptr ? app->geologyElementNameByPoint(geologyId, stationElevation, label) : CString();
}

CString rvpfIntegerToString(int value) {
  const RvStValue* format = rvpfSettingsValue(kKindInteger);
  return format != nullptr ? format->valueString(value) : CString();
}
int rvpfStringToInteger(const CString& text, int& value) { return rvstStringToInteger(text, value) ? 1 : 0; }
int rvpfStringToDouble(const CString& text, double& value) { return fromText(kKindDouble, text, value); }
CString rvpfDistanceToString(double value, int prompt) { return toText(kKindDistance, value, prompt); }
int rvpfStringToDistance(const CString& text, double& value) { return fromText(kKindDistance, text, value); }
CString rvpfCoordinateToString(double value, int prompt) { return toText(kKindCoordinate, value, prompt); }
int rvpfStringToCoordinate(const CString& text, double& value) { return fromText(kKindCoordinate, text, value); }
CString rvpfElevationToString(double value, int prompt) { return toText(kKindElevation, value, prompt); }
int rvpfStringToElevation(const CString& text, double& value) { return fromText(kKindElevation, text, value); }
CString rvpfAngleToString(double value, int prompt) { return toText(kKindAngle, value, prompt); }
int rvpfStringToAngle(const CString& text, double& value) { return fromText(kKindAngle, text, value); }
CString rvpfDirectionToString(double value, int prompt) { return toText(kKindDirection, value, prompt); }
int rvpfStringToDirection(const CString& text, double& value) { return fromText(kKindDirection, text, value); }
CString rvpfAreaToString(double value, int prompt) { return toText(kKindArea, value, prompt); }
int rvpfStringToArea(const CString& text, double& value) { return fromText(kKindArea, text, value); }
CString rvpfVolumeToString(double value, int prompt) { return toText(kKindVolume, value, prompt); }
int rvpfStringToVolume(const CString& text, double& value) { return fromText(kKindVolume, text, value); }
CString rvpfGradeToString(double value, int prompt) { return toText(kKindGrade, value, prompt); }
int rvpfStringToGrade(const CString& text, double& value) { return fromText(kKindGrade, text, value); }
CString rvpfPaperToString(double value, int prompt) { return toText(kKindPaper, value, prompt); }
int rvpfStringToPaper(const CString& text, double& value) { return fromText(kKindPaper, text, value); }
