#pragma once
// Value types of the profile view and its bands.
#include <cstdint>

namespace RvPf {
// Direction of a profile view's graph: stations grow to the right, or to the left.
enum GraphDirectionType : std::uint8_t { kGraphLeftToRight = 0, kGraphRightToLeft = 1 };
// Label drawing mode of a band style; 2 marks a layout that belongs to both modes.
enum ViewBandDrawLabelMode : std::int32_t { kDrawLabelMode0 = 0, kDrawLabelMode1 = 1, kDrawLabelModeBoth = 2 };
}  // namespace RvPf
