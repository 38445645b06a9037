#pragma once
// The rows of an alignment's PI table: the start, every PI (or every sub-curve of a broken multi-curve)
// and the end, with the curve elements, the characteristic stations and the straight inserts.
#include <cstdint>
#include <functional>
#include <vector>

#include "afxstr.h"

class RvDbAlignment;

// One row; every number starts as the plan's no-value -1e20 (a missing value), the PI number at -1.
struct RvAgPITableItem {
  int32_t rowNumber = -1;
  CString alignmentName;
  int32_t piNumber = -1;
  CString piType;
  CString piDescription;
  double station = -1e20;
  double east = -1e20;
  double north = -1e20;
  double distanceToNext = -1e20;
  double turnLeft = -1e20;
  double turnRight = -1e20;
  double curveAngle = -1e20;
  double radius = -1e20;
  double entryTangent = -1e20;
  double exitTangent = -1e20;
  double curveLength = -1e20;
  double externalDistance = -1e20;
  double tangentCurveDifference = -1e20;
  double entrySpiralLength = -1e20;
  double exitSpiralLength = -1e20;
  double curveStartStation = -1e20;
  double curveEndStation = -1e20;
  double entrySpiralStartStation = -1e20;
  double circleStartStation = -1e20;
  double circleEndStation = -1e20;
  double exitSpiralEndStation = -1e20;
  double insertLength = -1e20;
  double insertDirection = -1e20;
};

// The designations of the start, a PI and the end.
struct RvAgPITableCaptions {
  CString start;
  CString pi;
  CString end;
};

// Which stations the table lists.
using RvAgStationFilter = std::function<bool(double)>;

// Appends the rows of the alignment's plan (row numbers from 1); coordinates go through the current
// coordinate reference of the feature data. False when the plan is not valid.
bool rvagBuildPITableRows(const RvDbAlignment& alignment, int breakType, const RvAgStationFilter& inRange,
                          const RvAgPITableCaptions& captions, std::vector<RvAgPITableItem>& rows);
// The number of rows the build would give; 0 when the plan is not valid.
int rvagCountPITableRows(const RvDbAlignment& alignment, int breakType, const RvAgStationFilter& inRange);
