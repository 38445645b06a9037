#include "RvPfSeamVG.h"

// The profile entity with its PVIs is not part of this module yet: no profile answers, so the labels of
// the band show no value and no location.
bool rvpfVGElementAt(const RvDbProfile* profile, int pviIndex, int elementKind, bool tangentsToPvi,
                     RvDbProfileViewBandStyleVG::Element& element) {
  (void)profile;
  (void)pviIndex;
  (void)elementKind;
  (void)tangentsToPvi;
  (void)element;
  return false;
}
