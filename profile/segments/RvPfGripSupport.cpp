#include "RvPfGripSupport.h"

#include <cmath>

#include "RvDbProfileEntity.h"
#include "RvPfConvert.h"
#include "RvStValueDouble.h"
#include "RvStValueTypes.h"
#include "acedads.h"
#include "dbapserv.h"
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
  if (reader->promptToValue(rvpfDoubleToString(typed), read) == 0 || !std::isfinite(read)) return false;
  value = read;
  return true;
}

double rvpfGripHandleUnit() {
  resbuf size{};
  if (acedGetVar(u"VIEWSIZE", &size) != RTNORM || size.restype != RTREAL || !(size.resval.rreal > 0))
    return kRvpfDefaultViewSize / kRvpfHandleShare;
  return size.resval.rreal / kRvpfHandleShare;
}

RvPfGripRecord* rvpfGripRecordOf(const AcDbGripData* grip) {
  return grip != nullptr ? static_cast<RvPfGripRecord*>(grip->appData()) : nullptr;
}
