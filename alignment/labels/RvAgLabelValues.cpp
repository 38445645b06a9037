// The values an alignment label publishes: the draw context prepared before a label's layout is drawn,
// the fields and locations of each label kind and the feature data callbacks that answer them.
#include "RvDbAlignmentLabel.h"

#include "RvDbAlignment.h"
#include "RvDbStyleEntity.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "dbmain.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

RvDbAlignmentLabel::LayoutData RvDbAlignmentLabel::layout_data;

void RvDbAlignmentLabel::prepareLabelDraw(RvDbAlignment* drawnAlignment) const {
  layout_data = LayoutData();
  layout_data.drawnAlignment = drawnAlignment;
  layout_data.currentLabel = this;
}

void RvDbAlignmentLabel::finishLabelDraw() {
  LayoutData& data = layout_data;
  if (data.sourceOpened != 0 && data.sourceAlignment != nullptr && data.sourceAlignment != data.drawnAlignment) {
    data.sourceAlignment->close();
  }
  if (data.profile1Opened && data.openProfile1 != nullptr) data.openProfile1->close();
  if (data.profile2Opened && data.openProfile2 != nullptr) data.openProfile2->close();
  data = LayoutData();
}

void RvDbAlignmentLabel::connectToLabelStyleDataPI(RvStFeatureData&) {}
void RvDbAlignmentLabel::connectToLabelStyleDataSO(RvStFeatureData&) {}
void RvDbAlignmentLabel::connectToLabelStyleDataPointOn(RvStFeatureData&) {}
void RvDbAlignmentLabel::connectToLabelStyleDataTangent(RvStFeatureData&, bool) {}
void RvDbAlignmentLabel::connectToLabelStyleDataCurve(RvStFeatureData&, bool) {}
void RvDbAlignmentLabel::connectToLabelStyleDataSpiral(RvStFeatureData&, bool) {}
void RvDbAlignmentLabel::connectToLabelStyleDataBreak(RvStFeatureData&, bool) {}

int RvDbAlignmentLabel::layout_FeatureGetLocation(unsigned int, AcGePoint2d&, const RvRsLabelEntity*) { return 0; }
int RvDbAlignmentLabel::layout_FeatureGetValue(const CString&, COleVariant&, const RvStValue*) { return 0; }
int RvDbAlignmentLabel::layout_FeatureGetDirection(AcGeVector2d&) { return 0; }
int RvDbAlignmentLabel::layout_FeatureGetDataObjectInfo(AcDbObjectId& object) {
  if (layout_data.drawnAlignment != nullptr) object = layout_data.drawnAlignment->objectId();
  return 1;
}
int RvDbAlignmentLabel::layout_FeatureGetValueTangent(const RvRsPlanEntityTangent*, const RvDbAlignment*,
                                                      const CString&, COleVariant&, const RvStValue*) {
  return 0;
}
int RvDbAlignmentLabel::layout_FeatureGetValueCurve(const RvRsPlanEntityCurve*, const RvDbAlignment*, const CString&,
                                                    COleVariant&, const RvStValue*) {
  return 0;
}
int RvDbAlignmentLabel::layout_FeatureGetValueSpiral(const RvRsPlanEntitySpiral*, const RvDbAlignment*,
                                                     const CString&, COleVariant&, const RvStValue*) {
  return 0;
}
int RvDbAlignmentLabel::layout_FeatureGetValueBreak(const RvRsPlanEntityBreak*, const RvDbAlignment*, const CString&,
                                                    COleVariant&, const RvStValue*) {
  return 0;
}
