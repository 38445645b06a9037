#pragma once
// RvDbNetTrench: the excavation dug for pipe networks. It owns two ordered lists of records, the trench
// segments dug along pipes and the ditches dug at shafts, gives each record its number from a counter
// of the record's kind (a number is its identity inside the trench and is not given twice until
// clearAll), and holds the bucket shortage table that both record kinds look up.
//
// Every member that changes a list asserts that the trench is open for write, every query that it is
// open for read; the records answer the same checks through the trench.
#include <memory>
#include <vector>

#include "RvDbEntity.h"
#include "adesk.h"

class AcGePoint3d;
class RvRsNetTrenchDitch;
class RvRsNetTrenchSegment;

class RvDbNetTrench : public RvDbEntity {
public:
  // Excavator bucket equipment: 0, 1 and 2 each have their own row of the shortage table; 3 (the
  // default of both record kinds) and any other value leave no shortage.
  enum BucketType : Adesk::Int32 {
    kBucketEquipment1 = 0,
    kBucketEquipment2 = 1,
    kBucketEquipment3 = 2,
    kBucketNone = 3,
  };
  // Class of the bucket volume, m³.
  enum BucketVolumeType : Adesk::Int32 {
    kVolume025To04 = 0,
    kVolume05To065 = 1,
    kVolume08To125 = 2,
    kVolume15To25 = 3,
    kVolume3To5 = 4,
    kVolumeOther = 5,  // the default, and every volume outside the classes above
  };

  RvDbNetTrench();
  RvDbNetTrench(const RvDbNetTrench&) = delete;
  RvDbNetTrench& operator=(const RvDbNetTrench&) = delete;
  ~RvDbNetTrench() override;

  // The thickness of soil, in metres, that a bucket leaves above the design bottom to be dug by hand.
  static double shortageByBucketParams(BucketType type, BucketVolumeType volumeType);
  // The same for a bucket volume in m³, classed with inclusive bounds (a gap or a NaN: class 5).
  static double shortageByBucketParams(BucketType type, double volume);

  // New records made, owned and numbered by the trench (the counter of the kind plus 1), appended to
  // their list; the trench then needs its drawing rebuilt.
  RvRsNetTrenchSegment* createNewSegment();
  RvRsNetTrenchDitch* createNewDitch();

  // Counts of the lists (not record numbers).
  int segmentNumber() const;
  int ditchNumber() const;
  // The record at a position; null outside 0..count-1.
  RvRsNetTrenchSegment* segmentAt(int index) const;
  RvRsNetTrenchDitch* ditchAt(int index) const;
  // The first record in list order with the number; null when none.
  RvRsNetTrenchSegment* segmentByNumber(int number) const;
  RvRsNetTrenchDitch* ditchByNumber(int number) const;
  // The position of that record; -1 when none.
  int segmentIndexByNumber(int number) const;
  int ditchIndexByNumber(int number) const;
  // The first ditch in list order that holds the point (plan only) within the tolerance; null when none.
  RvRsNetTrenchDitch* ditchByPoint(const AcGePoint3d& point, double tolerance) const;

  // Removals delete the record and move the later ones down; a position or number or address that names
  // no record changes nothing.
  void removeSegmentAt(int index);
  void removeDitchAt(int index);
  void removeSegmentByNumber(int number);
  void removeDitchByNumber(int number);
  void removeSegment(RvRsNetTrenchSegment* segment);
  void removeDitch(RvRsNetTrenchDitch* ditch);
  // Deletes every record and sets both counters back to -1; the flags keep their values.
  void clearAll();

  // Whether the plan drawing of the segments must be rebuilt; set by every change of the lists and by
  // the records' computations.
  bool isNeedToUpdate() const;
  void setNeedToUpdate(bool needToUpdate);

private:
  std::vector<std::unique_ptr<RvRsNetTrenchSegment>> mSegments;
  std::vector<std::unique_ptr<RvRsNetTrenchDitch>> mDitches;
  Adesk::Int32 mLastSegmentNumber = -1;
  Adesk::Int32 mLastDitchNumber = -1;
  bool mNeedToUpdate = true;
};
