// The corridor module's exported functions.
#include "rvcrExports.h"

#include <climits>
#include <cmath>
#include <memory>
#include <utility>

#include "RvDbSettingsCorridor.h"
#include "RvStValueDouble.h"
#include "RvStValueInteger.h"
#include "dbapserv.h"
#include "gegbl.h"
#include "rvdbEntities.h"
#include "rvobServices.h"
#include "rvstConversions.h"
#include "rvstValueFactory.h"

namespace rvcrexports {

// The no-value marker of reals.
constexpr double kNoValue = -1e20;
// The slope: a grade in the slope format.
constexpr int kSlopeKind = 13;

// The format of a value kind in the corridor settings of the working drawing; empty when they do not open.
CString settingsFormat(int kind) {
  std::unique_ptr<RvDbSettingsCorridor, void (*)(RvDbSettingsCorridor*)> settings(
      rvcrOpenCorridorSettings(AcDb::kForRead), [](RvDbSettingsCorridor* s) {
        if (s != nullptr) s->close();
      });
  return settings ? settings->valueFormat(static_cast<RvSt::ValueType>(kind)) : CString();
}

// A real-valued value of the kind (the slope a grade) with the format.
std::unique_ptr<RvStValueDouble> valueOf(int kind, const CString& format) {
  const int made = kind == kSlopeKind ? static_cast<int>(RvSt::kValueGrade) : kind;
  std::unique_ptr<RvStValue> value(rvstDefaultValue(made, nullptr, format.IsEmpty() ? nullptr : format.GetString()));
  auto* real = dynamic_cast<RvStValueDouble*>(value.get());
  if (real == nullptr) return nullptr;
  value.release();
  return std::unique_ptr<RvStValueDouble>(real);
}

CString toText(int kind, double number, int prompt, const CString& format) {
  const std::unique_ptr<RvStValueDouble> value = valueOf(kind, format);
  if (!value) return CString();
  return prompt != 0 ? value->valueToPrompt(number) : value->valueString(number);
}

CString toText(int kind, double number, int prompt) { return toText(kind, number, prompt, settingsFormat(kind)); }

int fromText(int kind, const CString& text, double& number) {
  const std::unique_ptr<RvStValueDouble> value = valueOf(kind, settingsFormat(kind));
  return value ? value->promptToValue(text, number) : 0;
}

double gradeValue(double grade) {
  if (std::fabs(grade) > 1e20) return kNoValue;
  if (std::fabs(grade) < AcGeContext::gTol.equalPoint()) return 0.0;
  return grade;
}

}  // namespace rvcrexports

using namespace rvcrexports;

RvCrStyleManager* rvcrStyleManager() { return rvcrApplication()->styleManager(); }
RvCrObjectManager* rvcrObjectManager() { return rvcrApplication()->objectManager(); }

int rvcrEraseEntity(const AcDbObjectId& id) {
  const bool enabled = rvobIsEraseEnabled();
  rvobSetEraseEnabled(true);
  const bool erased = rvdbEraseEntity(id);
  rvobSetEraseEnabled(enabled);
  return erased ? 1 : 0;
}

void rvcrSetCorridorGetSurfaceSectionFunc(RvCrObjectsApp::SurfaceSectionFunc func) {
  rvcrApplication()->setSurfaceSectionFunc(func);
}

int rvcrGetSurfaceSectionPtr(const CString& surfaceName, AcGePolyline2d* planPolyline, AcArray<void*>& first,
                             AcArray<void*>& second) {
  return rvcrApplication()->getSurfaceSection(surfaceName, planPolyline, first, second);
}

void rvcrSetCorridorSurfaceSectionSource(RvCrObjectsApp::SurfaceSectionSource source) {
  rvcrApplication()->setSurfaceSectionSource(std::move(source));
}

int rvcrGetSurfaceSection(const CString& surfaceName, AcGePolyline2d* planPolyline, RvCrSurfaceSection& section) {
  return rvcrApplication()->getSurfaceSection(surfaceName, planPolyline, section);
}

void rvcrSetRiseEventFunc(RvCrObjectsApp::RiseEventFunc func) { rvcrApplication()->setRiseEventFunc(func); }

void rvcrRegisterSubassemblyBaseClass(RvCrSubassembly* kind) { rvcrApplication()->registerSubassemblyBaseClass(kind); }
void rvcrUnregisterSubassemblyBaseClasses() { rvcrApplication()->unregisterSubassemblyBaseClasses(); }
RvCrSubassembly* rvcrSubassemblyBaseClass(const CString& name) { return rvcrApplication()->subassemblyBaseClass(name); }
RvCrSubassembly* rvcrSubassemblyBaseClass(int index) { return rvcrApplication()->subassemblyBaseClass(index); }
int rvcrSubassembliesRegisteredCount() { return rvcrApplication()->subassembliesRegisteredCount(); }

RvDbSettingsCorridor* rvcrOpenCorridorSettings(AcDb::OpenMode mode) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return nullptr;
  const AcDbObjectId id = rvcrStyleManager()->settings(db);
  if (id.isNull()) return nullptr;
  RvDbSettingsCorridor* settings = nullptr;
  if (acdbOpenObject(settings, id, mode) != Acad::eOk) return nullptr;
  return settings;
}

int rvcrUseAutomaticalUpdate() {
  RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForRead);
  if (settings == nullptr) return 0;
  const int update = settings->updateAutomatically();
  settings->close();
  return update;
}

CString rvcrIntegerToString(int value) {
  // The smallest int is the no-value marker of integers.
  if (value == INT_MIN) return CString(u".");
  const std::unique_ptr<RvStValue> integer(rvstDefaultValue(RvSt::kValueInteger, nullptr, nullptr));
  const CString format = settingsFormat(RvSt::kValueInteger);
  if (!format.IsEmpty()) integer->setFormatString(format);
  return integer->valueString(value);
}

CString rvcrDoubleToString(double value) { return toText(RvSt::kValueDouble, value, 1); }
CString rvcrDistanceToString(double value, int prompt, const CString& format) {
  if (!format.IsEmpty()) return toText(RvSt::kValueDistance, value, prompt, format);
  return toText(RvSt::kValueDistance, value, prompt);
}
CString rvcrCoordinateToString(double value, int prompt) { return toText(RvSt::kValueCoordinate, value, prompt); }
CString rvcrElevationToString(double value, int prompt) { return toText(RvSt::kValueElevation, value, prompt); }
CString rvcrAngleToString(double value, int prompt) { return toText(RvSt::kValueAngle, value, prompt); }
CString rvcrDirectionToString(double value, int prompt) { return toText(RvSt::kValueDirection, value, prompt); }
CString rvcrAreaToString(double value, int prompt) { return toText(RvSt::kValueArea, value, prompt); }
CString rvcrVolumeToString(double value, int prompt) {
  // The settings hold no volume format: the volume's own defaults.
  return toText(RvSt::kValueVolume, value, prompt, CString());
}
CString rvcrGradeToString(double value, int prompt) { return toText(RvSt::kValueGrade, gradeValue(value), prompt); }
CString rvcrSlopeToString(double value, int prompt) { return toText(kSlopeKind, gradeValue(value), prompt); }

int rvcrStringToInteger(const CString& text, int& value) { return rvstStringToInteger(text, value) ? 1 : 0; }
int rvcrStringToDouble(const CString& text, double& value) { return fromText(RvSt::kValueDouble, text, value); }
int rvcrStringToDistance(const CString& text, double& value) { return fromText(RvSt::kValueDistance, text, value); }
int rvcrStringToCoordinate(const CString& text, double& value) { return fromText(RvSt::kValueCoordinate, text, value); }
int rvcrStringToElevation(const CString& text, double& value) { return fromText(RvSt::kValueElevation, text, value); }
int rvcrStringToAngle(const CString& text, double& value) { return fromText(RvSt::kValueAngle, text, value); }
int rvcrStringToDirection(const CString& text, double& value) { return fromText(RvSt::kValueDirection, text, value); }
int rvcrStringToArea(const CString& text, double& value) { return fromText(RvSt::kValueArea, text, value); }
int rvcrStringToVolume(const CString& text, double& value) {
  const std::unique_ptr<RvStValueDouble> volume = valueOf(RvSt::kValueVolume, CString());
  return volume ? volume->promptToValue(text, value) : 0;
}
int rvcrStringToGrade(const CString& text, double& value) { return fromText(RvSt::kValueGrade, text, value); }
int rvcrStringToSlope(const CString& text, double& value) { return fromText(kSlopeKind, text, value); }
