#pragma once
// Values shared by the trench records.
#include "RvDbNetTrench.h"

namespace rvnttrench {

// Below this a length, height or difference counts as none.
inline constexpr double kTrenchTolerance = 1e-10;
// The least slope of a wall (the walls lean out by height / grade), so that slope runs stay finite.
inline constexpr double kLeastGrade = 1e-10;
inline constexpr double kTrenchPi = 3.141592653589793;

// The grade as it is stored: no lower than kLeastGrade, a NaN floored too.
inline double flooredGrade(double grade) { return grade >= kLeastGrade ? grade : kLeastGrade; }

// The shortage of a record whose bucket type has just been set: type 3 is looked up by the bucket
// volume, the others by the volume class.
inline double shortageOnBucketType(RvDbNetTrench::BucketType type, RvDbNetTrench::BucketVolumeType volumeType,
                                   double volume) {
  return type == RvDbNetTrench::kBucketNone ? RvDbNetTrench::shortageByBucketParams(type, volume)
                                            : RvDbNetTrench::shortageByBucketParams(type, volumeType);
}

}  // namespace rvnttrench
