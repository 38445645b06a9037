#pragma once
// The values, anchors and direction of the labels standing in a profile view, shared by the label
// entities and by the label records of older drawings: both describe a station-elevation point or a
// two-point segment with up to two profiles, and both answer their style through these functions.
#include "afxstr.h"
#include "dbid.h"

class AcDbObject;
class AcGePoint2d;
class AcGeVector2d;
class COleVariant;
class RvDbProfileView;
class RvStFeatureData;
class RvStPlacement;
class RvStValue;

namespace rvpfviewlabel {

// One view label as the callbacks read it.
struct ViewLabelSubject {
  int type = 0;                              // 81 station-elevation, 82 two-point
  const RvStPlacement* placement = nullptr;  // station-elevation point, or start and end
  AcDbObjectId profile1;
  AcDbObjectId profile2;
  AcDbObject* labelObject = nullptr;  // the label entity for the geology lookup; null for a record
};

// The value declarations of each label type, in the order the style editor offers them.
void declareStationElevationValues(RvStFeatureData& data);
void declareDepthValues(RvStFeatureData& data);

// 1 with the value set; 0 when the label cannot supply it or the name is not one of its type.
int subjectValue(const ViewLabelSubject& label, const RvDbProfileView& view, const CString& name, COleVariant& value,
                 const RvStValue* format);
// 1 with the drawing point of the anchor; 0 for an anchor the view labels do not have.
int subjectLocation(const ViewLabelSubject& label, RvDbProfileView& view, unsigned int number, AcGePoint2d& point);
// 1 with the direction the label's text follows; 0 for an unknown type.
int subjectDirection(const ViewLabelSubject& label, RvDbProfileView& view, AcGeVector2d& direction);

}  // namespace rvpfviewlabel
