#pragma once
// The list output both grading objects print: the names, side, accuracy and sampling, the footprint's
// vertices with their stations, the target regions and the slope change points. Each region and slope
// change point is listed with its own values. Numbers have four decimals.
#include "RvDb3dPolyline.h"
#include "RvSfGradeTypes.h"
#include "acarray.h"
#include "gept3dar.h"

namespace rvsfgradelist {

using Types = RvSfGradeTypes;

// Names, direction, accuracy and point steps, then an empty line.
void listHeader(const CString& name, const CString& description, bool closed, Types::GradeSide side,
                Types::GradeAccuracy accuracy, double stepLine, double stepArc);
// Whether it is closed, its vertices with their elevations plus the base elevation and their stations
// (a closed one's first vertex again at its end), then an empty line.
void listFootprint(const RvDb3dPolyline& footprint, double baseElevation, Types::CoordType coordType);
// The count and each region with its stations and condition.
void listRegions(const RvDb3dPolyline& footprint, const AcArray<Types::TargetRegion>& regions);
// The count and each slope change point with its station and slopes, the slopes shown by the types; then
// an empty line.
void listSlopeTags(const RvDb3dPolyline& footprint, const AcGePoint3dArray& tags, Types::SlopeType cutType,
                   Types::SlopeType fillType);

// The header, the footprint and the regions of either object's settings (the fields of the same names).
template <class Settings>
void listSettings(const Settings& set, const RvDb3dPolyline& footprint) {
  listHeader(set.name, set.description, footprint.isClosed(), set.gradeSide, set.accuracyType, set.stepLine,
             set.stepArc);
  listFootprint(footprint, set.baseElevation, set.coordType);
  listRegions(footprint, set.targetRegions);
}

}  // namespace rvsfgradelist
