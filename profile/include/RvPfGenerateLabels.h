#pragma once
// What a profile generator labels in a view, listed before anything is drawn: one entry per label with
// the label style that draws it and the feature it publishes in the drawing context.
#include <vector>

#include "dbid.h"

class RvRsProfileStationDataValue;

struct ProfileLabelFeature {
  AcDbObjectId styleId;
  // The PVI of a PVI, tangent or curve label; -1 for the other kinds.
  int pviIndex = -1;
  double station = 0.0;
  const RvRsProfileStationDataValue* row = nullptr;
};
