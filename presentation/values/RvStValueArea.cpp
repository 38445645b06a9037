// Unit conversions of the area, volume, mass and time values. The acre and the square mile are the
// international ones, taken by their size in square metres (4046.8564224 m² and 1609.344² m²), so that
// one division or multiplication by an exact decimal converts and a whole number of acres shows as
// whole; a year is 365 days of 24 hours.
#include "RvStValueArea.h"

namespace {
constexpr double kSquareMetresPerAcre = 4046.8564224;
constexpr double kSquareFeetPerSquareMetre = 10.763910416709722;
constexpr double kSquareYardsPerSquareMetre = 1.1959900463010802;
constexpr double kSquareMetresPerSquareMile = 2589988.110336;  // 1609.344²
constexpr double kCubicInchesPerCubicCentimetre = 0.06102374409473228;
constexpr double kCubicFeetPerCubicMetre = 35.31466672148859;
constexpr double kCubicYardsPerCubicMetre = 1.3079506193143922;
constexpr double kSquareMetresPerHectare = 10000.0;
constexpr double kSquareMetresPerSquareKilometre = 1000000.0;
constexpr double kCubicCentimetresPerCubicMetre = 1000000.0;
}  // namespace

RvStValueArea* RvStValue::asArea() const {
  if (valueType() != RvSt::kValueArea) return nullptr;
  return static_cast<RvStValueArea*>(const_cast<RvStValue*>(this));
}

RvStValueVolume* RvStValue::asVolume() const {
  if (valueType() != RvSt::kValueVolume) return nullptr;
  return static_cast<RvStValueVolume*>(const_cast<RvStValue*>(this));
}

double RvStValueArea::toDisplay(RvSt::AreaUtitType unit, double x) {
  switch (unit) {
    case RvSt::kAreaAcre: return x / kSquareMetresPerAcre;
    case RvSt::kAreaHectare: return x / kSquareMetresPerHectare;
    case RvSt::kAreaSquareKilometer: return x / kSquareMetresPerSquareKilometre;
    case RvSt::kAreaSquareFoot: return x * kSquareFeetPerSquareMetre;
    case RvSt::kAreaSquareYard: return x * kSquareYardsPerSquareMetre;
    case RvSt::kAreaSquareMile: return x / kSquareMetresPerSquareMile;
    default: return x;
  }
}

double RvStValueArea::toStored(RvSt::AreaUtitType unit, double u) {
  switch (unit) {
    case RvSt::kAreaAcre: return u * kSquareMetresPerAcre;
    case RvSt::kAreaHectare: return u * kSquareMetresPerHectare;
    case RvSt::kAreaSquareKilometer: return u * kSquareMetresPerSquareKilometre;
    case RvSt::kAreaSquareFoot: return u / kSquareFeetPerSquareMetre;
    case RvSt::kAreaSquareYard: return u / kSquareYardsPerSquareMetre;
    case RvSt::kAreaSquareMile: return u * kSquareMetresPerSquareMile;
    default: return u;
  }
}

double RvStValueVolume::toDisplay(RvSt::VolumeUnitType unit, double x) {
  switch (unit) {
    case RvSt::kVolumeCubicInch: return x * kCubicCentimetresPerCubicMetre * kCubicInchesPerCubicCentimetre;
    case RvSt::kVolumeCubicFoot: return x * kCubicFeetPerCubicMetre;
    case RvSt::kVolumeCubicYard: return x * kCubicYardsPerCubicMetre;
    default: return x;
  }
}

double RvStValueVolume::toStored(RvSt::VolumeUnitType unit, double u) {
  switch (unit) {
    case RvSt::kVolumeCubicInch: return u / kCubicInchesPerCubicCentimetre / kCubicCentimetresPerCubicMetre;
    case RvSt::kVolumeCubicFoot: return u / kCubicFeetPerCubicMetre;
    case RvSt::kVolumeCubicYard: return u / kCubicYardsPerCubicMetre;
    default: return u;
  }
}

double RvStValueMass::toDisplay(RvSt::MassUnitType unit, double x) {
  switch (unit) {
    case RvSt::kMassGram: return x * 1000.0;
    case RvSt::kMassCentner: return x / 100.0;
    case RvSt::kMassTonne: return x / 1000.0;
    default: return x;
  }
}

double RvStValueMass::toStored(RvSt::MassUnitType unit, double u) {
  switch (unit) {
    case RvSt::kMassGram: return u / 1000.0;
    case RvSt::kMassCentner: return u * 100.0;
    case RvSt::kMassTonne: return u * 1000.0;
    default: return u;
  }
}

double RvStValueTime::toDisplay(RvSt::TimeUnitType unit, double x) {
  switch (unit) {
    case RvSt::kTimeSecond: return x * 3600.0;
    case RvSt::kTimeMinute: return x * 60.0;
    case RvSt::kTimeDay: return x / 24.0;
    case RvSt::kTimeYear: return x / 24.0 / 365.0;
    default: return x;
  }
}

double RvStValueTime::toStored(RvSt::TimeUnitType unit, double u) {
  switch (unit) {
    case RvSt::kTimeSecond: return u / 3600.0;
    case RvSt::kTimeMinute: return u / 60.0;
    case RvSt::kTimeDay: return u * 24.0;
    case RvSt::kTimeYear: return u * 24.0 * 365.0;
    default: return u;
  }
}
