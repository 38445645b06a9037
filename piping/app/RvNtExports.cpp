// The piping module's exported functions.
#include "rvntExports.h"

#include <memory>

#include "RvNtObjectsApp.h"
#include "RvNtObjectManager.h"
#include "RvNtStyleManager.h"
#include "RvStValueDistance.h"
#include "dbapserv.h"
#include "rvntSettingsValue.h"
#include "rvstConversions.h"

namespace {
constexpr double kNtNoValue = -1e20;
constexpr const ACHAR* kNtNoText = u"?????";

enum NtValueIndex : unsigned int {
  kNtDouble = 2,
  kNtDistance = 3,
  kNtDirection = 7,
  kNtArea = 8,
  kNtVolume = 9,
  kNtStation = 11,
  kNtPaper = 12,
};

RvStValueDouble* ntNumberValue(unsigned int index) { return dynamic_cast<RvStValueDouble*>(rvntSettingsValue(index)); }

CString ntFormat(unsigned int index, double x, int prompt) {
  const RvStValueDouble* value = ntNumberValue(index);
  if (value == nullptr) return CString();
  return prompt != 0 ? value->valueToPrompt(x) : value->valueString(x);
}

CString ntWithPrecision(unsigned int index, double x, int precision) {
  RvStValueDouble* value = ntNumberValue(index);
  if (value == nullptr) return CString();
  const RvSt::PrecisionType previous = value->precision();
  value->setPrecision(static_cast<RvSt::PrecisionType>(precision));
  const CString text = value->valueToPrompt(x);
  value->setPrecision(previous);
  return text;
}

// A copy of the shared distance value in millimetres with one decimal; null without the module.
std::unique_ptr<RvStValueDistance> ntMillimetres() {
  const auto* shared = dynamic_cast<const RvStValueDistance*>(rvntSettingsValue(kNtDistance));
  if (shared == nullptr) return nullptr;
  std::unique_ptr<RvStValueDistance> copy(static_cast<RvStValueDistance*>(shared->clone()));
  copy->setUnit(RvSt::kDistMillimeter);
  copy->setPrecision(static_cast<RvSt::PrecisionType>(1));
  return copy;
}
}  // namespace

RvNtObjectManager* rvntObjectManager() {
  RvNtObjectsApp* app = rvntObjectsApp();
  return app != nullptr ? app->objectManager() : nullptr;
}

RvNtStyleManager* rvntStyleManager() {
  RvNtObjectsApp* app = rvntObjectsApp();
  return app != nullptr ? app->styleManager() : nullptr;
}

AcDbObjectId rvntObjectsRoot() { return AcDbObjectId::kNull; }

AcDbObjectId rvntStylesRoot(RvNt::StyleType type, AcDbDatabase* database) {
  RvNtStyleManager* manager = rvntStyleManager();
  return manager != nullptr ? manager->styleRoot(type, database) : AcDbObjectId::kNull;
}

AcDbObjectId rvntGetNetTrenchTableStyle(int tableType) {
  static const RvNt::StyleType kTypes[] = {RvNt::kStyleTrenchTableSegment, RvNt::kStyleTrenchTableDitch,
                                           RvNt::kStyleTrenchTableSummary};
  RvNtStyleManager* manager = rvntStyleManager();
  if (tableType < 0 || tableType > 2 || manager == nullptr) return AcDbObjectId::kNull;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db != nullptr ? manager->styleStandard(kTypes[tableType], db) : AcDbObjectId::kNull;
}

void rvntSetTableDataWellGetItemInfoFunc(RvDbTableDataNetworkWell::GetItemInfoFunc function) {
  RvDbTableDataNetworkWell::feature_get_ItemInfo = function;
}

CString rvntDoubleToString(double x) { return ntFormat(kNtDouble, x, 1); }
CString rvntDistanceToString(double x, int prompt) { return ntFormat(kNtDistance, x, prompt); }
CString rvntDirectionToString(double x, int prompt) { return ntFormat(kNtDirection, x, prompt); }
CString rvntAreaToString(double x, int prompt) { return ntFormat(kNtArea, x, prompt); }
CString rvntVolumeToString(double x, int prompt) { return ntFormat(kNtVolume, x, prompt); }
CString rvntPaperToString(double x, int prompt) { return ntFormat(kNtPaper, x, prompt); }

CString rvntOffsetToString(double x, int prompt) {
  return x == kNtNoValue ? CString(kNtNoText) : ntFormat(kNtDistance, x, prompt);
}

CString rvntStationToString(double x, int prompt) {
  return x == kNtNoValue ? CString(kNtNoText) : ntFormat(kNtStation, x, prompt);
}

CString rvntIntegerToString(int n) { return rvstIntegerToString(n, 0, u'0'); }
CString rvntVariantToString(const COleVariant& value) { return rvstVariantToString(value); }

CString rvntDistanceToStringEx(double x, int precision) { return ntWithPrecision(kNtDistance, x, precision); }
CString rvntDoubleToStringEx(double x, int precision) { return ntWithPrecision(kNtDouble, x, precision); }

CString rvntDistanceInMillimeterToString(double x) {
  const std::unique_ptr<RvStValueDistance> value = ntMillimetres();
  return value != nullptr ? value->valueToPrompt(x) : CString();
}

int rvntStringToDistanceInMillimeter(const CString& text, double& x) {
  const std::unique_ptr<RvStValueDistance> value = ntMillimetres();
  return value != nullptr ? value->promptToValue(text, x) : 0;
}
