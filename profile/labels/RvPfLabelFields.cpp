// The fields, anchors and value callbacks a profile generator offers to its label style.
#include "RvDbLabelStyle.h"
#include "RvRsProfileGenerator.h"
#include "RvStFeatureData.h"

void RvRsProfileGenerator::connectToLabelStyle(RvDbLabelStyle*) const {}
void RvRsProfileGenerator::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}
void RvRsProfileGenerator::connectToLabelStyleDataStation(RvStFeatureData&) {}
void RvRsProfileGenerator::connectToLabelStyleDataPVI(RvStFeatureData&) {}
void RvRsProfileGenerator::connectToLabelStyleDataTangent(RvStFeatureData&, bool) {}
void RvRsProfileGenerator::connectToLabelStyleDataCurve(RvStFeatureData&, bool) {}
void RvRsProfileGenerator::connectToLabelStyleDataHGP(RvStFeatureData&) {}
void RvRsProfileGenerator::connectToLabelStyleDataVGP(RvStFeatureData&) {}
void RvRsProfileGenerator::connectToLabelStyleDataStationData(RvStFeatureData&, RvDbLabelStyle*) {}
int RvRsProfileGenerator::layout_FeatureGetValueStation(const CString&, COleVariant&, const RvStValue*) { return 0; }
int RvRsProfileGenerator::layout_FeatureGetValuePVI(const CString&, COleVariant&, const RvStValue*) { return 0; }
int RvRsProfileGenerator::layout_FeatureGetValueTangent(const CString&, COleVariant&, const RvStValue*) { return 0; }
int RvRsProfileGenerator::layout_FeatureGetValueTangent(const RvRsProfilePVI*, const CString&, COleVariant&,
                                                        const RvStValue*) {
  return 0;
}
int RvRsProfileGenerator::layout_FeatureGetValueCurve(const CString&, COleVariant&, const RvStValue*) { return 0; }
int RvRsProfileGenerator::layout_FeatureGetValueCurve(const RvRsProfilePVI*, const CString&, COleVariant&,
                                                      const RvStValue*) {
  return 0;
}
int RvRsProfileGenerator::layout_FeatureGetValueHGP(const CString&, COleVariant&, const RvStValue*) { return 0; }
int RvRsProfileGenerator::layout_FeatureGetValueVGP(const CString&, COleVariant&, const RvStValue*) { return 0; }
int RvRsProfileGenerator::layout_FeatureGetValueStationData(const CString&, COleVariant&, const RvStValue*) {
  return 0;
}
int RvRsProfileGenerator::layout_FeatureGetStationData(const CString&, RvSt::ValueType, COleVariant&) { return 0; }
