// The grading objects' shared types.
#include "RvSfGradeTypes.h"

// Regions are equal only when all eight fields match exactly: doubles get no tolerance, and fields
// the gradeTarget ignores still count.
bool RvSfGradeTypes::TargetRegion::operator==(const TargetRegion& other) const {
  return startParam == other.startParam && endParam == other.endParam && gradeTarget == other.gradeTarget &&
         surfaceName == other.surfaceName && elevation == other.elevation && elevationType == other.elevationType &&
         distance == other.distance && distanceType == other.distanceType;
}
