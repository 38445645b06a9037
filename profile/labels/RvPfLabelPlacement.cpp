// Where the components of a profile label stand, which way they turn, and the grips of single labels.
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvRsProfileGenerator.h"

int RvRsProfileGenerator::layout_FeatureGetLocation(unsigned int, AcGePoint2d&, const RvRsLabelEntity*) { return 0; }
int RvRsProfileGenerator::layout_FeatureGetDirection(AcGeVector2d&) { return 1; }
int RvRsProfileGenerator::layout_FeatureGetIsGraphReversed(bool&) { return 0; }
AcGePoint3d RvRsProfileGenerator::gripPoint(unsigned int, double, const RvDbProfile*, const RvDbProfileView*) const {
  return AcGePoint3d::kOrigin;
}
bool RvRsProfileGenerator::moveGripPoint(unsigned int, double, const AcGeVector2d&, const RvDbProfile*,
                                         const RvDbProfileView*) {
  return false;
}
