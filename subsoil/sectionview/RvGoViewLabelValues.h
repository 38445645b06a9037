#pragma once
// The values a geology section view label publishes, shared by the label entity and the legacy records:
// their names and kinds in order of registration, and the value of a name at a (station, elevation) of
// the view, the element ones found in the view's section.
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"

class COleVariant;
class RvStFeatureData;

// Registers the four values and the insertion point on a feature data set.
void rvgoAppendViewLabelValues(RvStFeatureData& data);
// 1 with the station text or the elevation of the point, or with the name ("Номер ИГЭ") or the geoindex
// text ("Геоиндекс ИГЭ") of the element the section holds at the point. 0 without a value when the
// section, the element or its geoindex does not open, when no element lies at the point, and for any
// other name.
int rvgoViewLabelValue(const CString& name, const AcGePoint2d& stationElevation, const AcDbObjectId& sectionId,
                       COleVariant& value);
