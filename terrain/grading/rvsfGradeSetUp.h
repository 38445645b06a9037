#pragma once
// The per-footprint lists both grading objects rebuild from their own settings when the footprint is set
// up: one target region over the whole footprint, slope tags at its two ends and one convex value per
// vertex.
#include "RvDb3dPolyline.h"
#include "RvSfGradeTypes.h"

namespace rvsfgradesetup {

// The settings' regions, tags and convex values (the fields of the same names in either object's
// settings) for the footprint; a vertical slope is tagged 1e-200, a horizontal one 1e200.
template <class Settings>
void resetPerFootprint(Settings& set, const RvDb3dPolyline& footprint, int convexValue) {
  using Types = RvSfGradeTypes;
  double end = 0.0;
  if (footprint.getEndParam(end) != Acad::eOk) end = 0.0;
  Types::TargetRegion region;
  region.startParam = 0.0;
  region.endParam = end;
  region.gradeTarget = set.gradeTarget;
  region.surfaceName = set.targetSurfaceName;
  region.elevation = set.targetElevation;
  region.elevationType = set.targetElevationType;
  region.distance = set.targetDistance;
  region.distanceType = set.targetDistanceType;
  set.targetRegions.setLogicalLength(0);
  set.targetRegions.append(region);

  const auto tagValue = [](double value, Types::SlopeType type) {
    if (type == Types::kSlopeVertical) return Types::kVerticalSlope;
    if (type == Types::kSlopeHorizontal) return Types::kHorizontalSlope;
    return value;
  };
  const double cut = tagValue(set.cutSlopeValue, set.cutSlopeType);
  const double fill = tagValue(set.fillSlopeValue, set.fillSlopeType);
  set.slopeTags.setLogicalLength(0);
  set.slopeTags.append(AcGePoint3d(0.0, cut, fill));
  set.slopeTags.append(AcGePoint3d(end, cut, fill));

  set.convexTypes.setLogicalLength(0);
  for (int i = 0; i < footprint.numVerts(); ++i) set.convexTypes.append(convexValue);
}

}  // namespace rvsfgradesetup
