// The value factory.
#include "rvstValueFactory.h"

#include <cmath>
#include <memory>

#include "RvStValueAngle.h"
#include "RvStValueArea.h"
#include "RvStValueCoordinate.h"
#include "RvStValueGrade.h"
#include "RvStValueInteger.h"
#include "RvStValueStation.h"
#include "rvutNumbers.h"

namespace {

const double kHalfStepTolerance = 1e-10;

std::unique_ptr<RvStValue> rvstNewValueOfKind(int kind) {
  switch (kind) {
    case RvSt::kValueInteger: return std::make_unique<RvStValueInteger>();
    case RvSt::kValueString: return std::make_unique<RvStValueString>();
    case RvSt::kValueDouble: return std::make_unique<RvStValueDouble>();
    case RvSt::kValueDistance: return std::make_unique<RvStValueDistance>();
    case RvSt::kValueCoordinate: return std::make_unique<RvStValueCoordinate>();
    case RvSt::kValueElevation: return std::make_unique<RvStValueElevation>();
    case RvSt::kValueAngle: return std::make_unique<RvStValueAngle>();
    case RvSt::kValueDirection: return std::make_unique<RvStValueDirection>();
    case RvSt::kValueArea: return std::make_unique<RvStValueArea>();
    case RvSt::kValueVolume: return std::make_unique<RvStValueVolume>();
    case RvSt::kValueGrade: return std::make_unique<RvStValueGrade>();
    case RvSt::kValueStation: return std::make_unique<RvStValueStation>();
    default: return nullptr;
  }
}

}  // namespace

RvStValue* rvstDefaultValue(int kind, const ACHAR* name, const ACHAR* format) {
  std::unique_ptr<RvStValue> value = rvstNewValueOfKind(kind);
  if (!value) return nullptr;
  if (format) value->setFormatString(format);
  if (name) value->setName(name);
  return value.release();
}

CString rvstDefaultValueFormatString(int kind, const ACHAR* name, const ACHAR* format) {
  const std::unique_ptr<RvStValue> value(rvstDefaultValue(kind, name, format));
  return value ? value->formatString() : CString();
}

double rvstRoundPrec(double value, int decimals) {
  if (std::isinf(value) || std::isnan(value) || decimals < 0) return value;
  const double step = std::pow(10.0, -decimals);
  const double sign = value < 0.0 ? -1.0 : 1.0;
  const double remainder = std::fmod(value, sign * step);
  // Beyond the places a double holds the step underflows; the value is then as fine as it gets.
  if (step == 0.0 || !std::isfinite(remainder)) return value;
  double rounded = value - remainder;
  if (std::fabs(remainder) >= step / 2.0 - kHalfStepTolerance) rounded += sign * step;
  // Back to the nearest decimal of that many places, so 0.13 is the double of "0.13".
  return rvutRoundDouble(rounded, decimals);
}

double rvstOutputScaleSize(double size, double scale) { return size * scale; }
