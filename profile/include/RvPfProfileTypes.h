#pragma once
// Value types of the profile entity: its kind, how a superimposed profile samples its source, and the
// station parts of an offset profile.
#include <cstdint>

namespace RvPf {
// Kind of a profile: PVIs edited directly, sampled from another profile, or another profile raised by
// a constant offset.
enum ProfileType : std::int32_t { kProfileSimple = 0, kProfileSuperimposed = 1, kProfileOffset = 2 };
// Sampling of a superimposed profile: by the curves (PVI stations and steps through curved pieces), or
// by a fixed station step over the whole range.
enum ProfileSamplePointType : std::int32_t { kSampleByCurves = 0, kSampleByStep = 1 };
// A station part of an offset profile, filed as three doubles in this order.
struct ProfileOffsetPart {
  double startStation = 0.0;
  double endStation = 0.0;
  double value = 0.0;
};
// The value standing for "not given" and "none" in stations and elevations of the profile.
inline constexpr double kNoValue = -1e20;
}  // namespace RvPf
