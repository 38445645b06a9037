#pragma once
// The values a geology section view label publishes, shared by the label entity and the legacy records:
// their names and kinds in order of registration, and the value of a name at a (station, elevation).
#include "afxstr.h"
#include "gepnt2d.h"

class COleVariant;
class RvStFeatureData;

// Registers the four values and the insertion point on a feature data set.
void rvgoAppendViewLabelValues(RvStFeatureData& data);
// 1 with the station text or the elevation of the point; 0 for the element's number and index (the
// section cannot tell the element at a point yet) and for any other name.
int rvgoViewLabelValue(const CString& name, const AcGePoint2d& stationElevation, COleVariant& value);
