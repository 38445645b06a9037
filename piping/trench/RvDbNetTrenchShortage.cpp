// The bucket shortage table: the soil, in metres, that an excavator bucket leaves above the design bottom
// of a trench or pit, to be dug by hand.
#include "RvDbNetTrench.h"

namespace {

constexpr int kShortageBucketTypes = 3;
constexpr int kShortageVolumeClasses = 5;

// Rows by bucket type 0-2, columns by volume class 0-4; other types and class 5 leave no shortage.
constexpr double kBucketShortage[kShortageBucketTypes][kShortageVolumeClasses] = {
    {0.05, 0.10, 0.10, 0.15, 0.20},
    {0.10, 0.15, 0.20, 0.0, 0.0},
    {0.15, 0.20, 0.25, 0.30, 0.30},
};

// The volume classes with their inclusive bounds, m³, in the order they are tested.
struct BucketVolumeRange {
  double from;
  double to;
  RvDbNetTrench::BucketVolumeType type;
};
constexpr BucketVolumeRange kBucketVolumeRanges[] = {
    {0.25, 0.4, RvDbNetTrench::kVolume025To04}, {0.5, 0.65, RvDbNetTrench::kVolume05To065},
    {0.8, 1.25, RvDbNetTrench::kVolume08To125}, {1.5, 2.5, RvDbNetTrench::kVolume15To25},
    {3.0, 5.0, RvDbNetTrench::kVolume3To5},
};

// A NaN fails every comparison and so falls into class 5 with the gaps.
RvDbNetTrench::BucketVolumeType bucketVolumeClass(double volume) {
  for (const BucketVolumeRange& range : kBucketVolumeRanges)
    if (range.from <= volume && volume <= range.to) return range.type;
  return RvDbNetTrench::kVolumeOther;
}

}  // namespace

double RvDbNetTrench::shortageByBucketParams(BucketType type, BucketVolumeType volumeType) {
  const int row = static_cast<int>(type), column = static_cast<int>(volumeType);
  if (row < 0 || row >= kShortageBucketTypes || column < 0 || column >= kShortageVolumeClasses) return 0.0;
  return kBucketShortage[row][column];
}

double RvDbNetTrench::shortageByBucketParams(BucketType type, double volume) {
  return shortageByBucketParams(type, bucketVolumeClass(volume));
}
