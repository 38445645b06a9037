#pragma once
// Where the vertical-geometry band's labels meet the profile entity: the element at a PVI of a profile.
#include "RvDbProfileViewBandStyleVG.h"

// Fills the element of the kind (1 tangent before, 2 tangent after, 3 crest, 4 sag) at the PVI index of
// the profile, tangents taken PVI to PVI when asked; false when the profile cannot answer.
bool rvpfVGElementAt(const RvDbProfile* profile, int pviIndex, int elementKind, bool tangentsToPvi,
                     RvDbProfileViewBandStyleVG::Element& element);
