#pragma once
// The element of a profile that a vertical-geometry band label shows: a tangent or the vertical curve
// at a PVI, read from the profile entity.
#include "RvDbProfileViewBandStyleVG.h"

// Fills the element of the kind (1 tangent before, 2 tangent after, 3 crest, 4 sag) at the PVI index of
// the profile, tangents taken PVI to PVI when asked; false without a profile or for an index outside
// its PVIs. The profile is open for read.
bool rvpfVGElementAt(const RvDbProfile* profile, int pviIndex, int elementKind, bool tangentsToPvi,
                     RvDbProfileViewBandStyleVG::Element& element);
