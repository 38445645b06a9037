#pragma once
// Kinds of the horizontal-geometry band: what the band data gatherers of the drawing context classify
// plan elements, breaks, PIs and PI groups into, and the source of profile elevations that element
// values read.
#include <cstdint>

namespace RvPf {
enum BandHG_Type : std::int32_t {
  BandHG_Tangent = 0,
  BandHG_SpiralPlus_T_C = 1,
  BandHG_CurvePlus = 2,
  BandHG_SpiralPlus_C_T = 3,
  BandHG_SpiralMinus_T_C = 4,
  BandHG_CurveMinus = 5,
  BandHG_SpiralMinus_C_T = 6,
  BandHG_SpiralPlus_C_C = 7,
  BandHG_SpiralMinus_C_C = 8,
  BandHG_Break = 9,
  BandHG_PI_Left = 10,
  BandHG_PI_Right = 11,
  BandHG_ComboSpiCurSpiPlus = 20,
  BandHG_ComboSpiCurSpiMinus = 21,
  BandHG_ComboSpiSpiPlus = 22,
  BandHG_ComboSpiSpiMinus = 23,
  BandHG_MultiCurve = 24,
};
}  // namespace RvPf

// A profile as the element values of the band see it: its elevation at a plan station of the band's
// alignment (-1e20 where it has none).
class RvPfElevationSource {
public:
  virtual ~RvPfElevationSource() = default;
  virtual double elevationAt(double station) const = 0;
};
