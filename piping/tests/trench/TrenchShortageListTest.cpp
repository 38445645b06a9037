// The bucket shortage table with its volume classes, and the trench's record lists as the records use
// them: numbering by kind, look-ups by number and position, removal and the update flag.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RvDbNetTrench.h"
#include "RvRsNetTrenchDitch.h"
#include "RvRsNetTrenchSegment.h"

namespace {

using Bucket = RvDbNetTrench::BucketType;
using VolumeClass = RvDbNetTrench::BucketVolumeType;

TEST(TrenchShortage, EveryCellOfTheTable) {
  // Rows: bucket types 0-2; columns: volume classes 0-4.
  const double expected[3][5] = {
      {0.05, 0.10, 0.10, 0.15, 0.20},
      {0.10, 0.15, 0.20, 0.0, 0.0},
      {0.15, 0.20, 0.25, 0.30, 0.30},
  };
  int cells = 0;
  for (int type = 0; type < 3; ++type) {
    for (int volumeClass = 0; volumeClass < 6; ++volumeClass) {
      const double want = volumeClass < 5 ? expected[type][volumeClass] : 0.0;
      EXPECT_EQ(RvDbNetTrench::shortageByBucketParams(static_cast<Bucket>(type), static_cast<VolumeClass>(volumeClass)),
                want)
          << type << " " << volumeClass;
      ++cells;
    }
  }
  EXPECT_EQ(cells, 18);
  // Bucket type 3, any other type and any other class leave nothing.
  for (int volumeClass = 0; volumeClass < 6; ++volumeClass) {
    const auto volume = static_cast<VolumeClass>(volumeClass);
    EXPECT_EQ(RvDbNetTrench::shortageByBucketParams(RvDbNetTrench::kBucketNone, volume), 0.0);
  }
  EXPECT_EQ(RvDbNetTrench::shortageByBucketParams(static_cast<Bucket>(-1), RvDbNetTrench::kVolume025To04), 0.0);
  EXPECT_EQ(RvDbNetTrench::shortageByBucketParams(static_cast<Bucket>(7), RvDbNetTrench::kVolume025To04), 0.0);
  EXPECT_EQ(RvDbNetTrench::shortageByBucketParams(RvDbNetTrench::kBucketEquipment1, static_cast<VolumeClass>(9)), 0.0);
}

TEST(TrenchShortage, VolumesAreClassedWithInclusiveBounds) {
  struct Case {
    double volume;
    double shortageType0;  // bucket type 0: 0.05, 0.10, 0.10, 0.15, 0.20 by class, 0 for class 5
  };
  const Case cases[] = {
      {0.25, 0.05},
      {0.4, 0.05},
      {0.45, 0.0},
      {0.5, 0.10},
      {0.65, 0.10},
      {0.7, 0.0},
      {0.8, 0.10},
      {1.25, 0.10},
      {1.5, 0.15},
      {2.5, 0.15},
      {3.0, 0.20},
      {5.0, 0.20},
      {5.01, 0.0},
      {0.0, 0.0},
      {-1.0, 0.0},
      {std::numeric_limits<double>::quiet_NaN(), 0.0},
      {std::numeric_limits<double>::infinity(), 0.0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RvDbNetTrench::shortageByBucketParams(RvDbNetTrench::kBucketEquipment1, c.volume), c.shortageType0)
        << c.volume;
  // Type 2 with 1.25 m³ (class 2).
  EXPECT_EQ(RvDbNetTrench::shortageByBucketParams(RvDbNetTrench::kBucketEquipment3, 1.25), 0.25);
}

TEST(TrenchLists, RecordsAreNumberedByKindAndFoundByNumber) {
  RvDbNetTrench trench;
  EXPECT_TRUE(trench.isNeedToUpdate());
  EXPECT_EQ(trench.segmentNumber(), 0);
  EXPECT_EQ(trench.ditchNumber(), 0);
  trench.setNeedToUpdate(false);
  RvRsNetTrenchSegment* first = trench.createNewSegment();
  EXPECT_TRUE(trench.isNeedToUpdate());
  RvRsNetTrenchDitch* ditch = trench.createNewDitch();
  EXPECT_EQ(first->number(), 0);
  EXPECT_EQ(ditch->number(), 0);
  EXPECT_EQ(first->ownerDbObject(), &trench);
  EXPECT_EQ(ditch->ownerDbObject(), &trench);
  trench.createNewSegment();
  RvRsNetTrenchSegment* third = trench.createNewSegment();
  EXPECT_EQ(third->number(), 2);

  EXPECT_EQ(trench.segmentAt(2), third);
  EXPECT_EQ(trench.segmentAt(-1), nullptr);
  EXPECT_EQ(trench.segmentAt(3), nullptr);
  EXPECT_EQ(trench.segmentByNumber(2), third);
  EXPECT_EQ(trench.segmentByNumber(7), nullptr);
  EXPECT_EQ(trench.segmentIndexByNumber(7), -1);
  EXPECT_EQ(trench.ditchByNumber(0), ditch);
  EXPECT_EQ(trench.ditchIndexByNumber(1), -1);

  // The numbers stay with their records and are not given again.
  trench.setNeedToUpdate(false);
  trench.removeSegmentByNumber(1);
  EXPECT_TRUE(trench.isNeedToUpdate());
  EXPECT_EQ(trench.segmentIndexByNumber(2), 1);
  EXPECT_EQ(trench.createNewSegment()->number(), 3);
  trench.removeSegment(third);
  EXPECT_EQ(trench.segmentIndexByNumber(2), -1);
  EXPECT_EQ(trench.segmentNumber(), 2);

  // Nothing named: nothing changes, the flag neither.
  trench.setNeedToUpdate(false);
  trench.removeDitchAt(5);
  trench.removeDitchByNumber(4);
  trench.removeSegment(nullptr);
  EXPECT_FALSE(trench.isNeedToUpdate());
  EXPECT_EQ(trench.ditchNumber(), 1);

  trench.clearAll();
  EXPECT_EQ(trench.segmentNumber(), 0);
  EXPECT_EQ(trench.ditchNumber(), 0);
  EXPECT_FALSE(trench.isNeedToUpdate());
  EXPECT_EQ(trench.createNewSegment()->number(), 0);
  EXPECT_EQ(trench.createNewDitch()->number(), 0);
}

}  // namespace
