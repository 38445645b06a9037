#pragma once
// Placement of labels on alignments and the conversion of the label records older drawings kept inside
// an alignment's label set into label entities.
#include "RvStPlacement.h"

class AcDbEntity;

// The converter of the placement types of alignment labels: station and offset (5), element and
// parameter (3) and PI index (8). Direction non-zero: placement to point; zero: point to placement.
// False for an entity that is not an alignment, an unknown type, a missing element, a PI index out of
// range or a point without a station; the placement or point is then unchanged.
bool rvagAlignmentPlacementConvert(AcDbEntity* entity, RvStPlacement& placement, AcGePoint2d& point, int direction);
// Registers and removes the converter for its three placement types.
void rvagRegisterPlacementConverters();
void rvagRemovePlacementConverters();
// Turns the old label records of every alignment of the working drawing into label entities in model
// space, listed in their alignment's label set. A record whose label cannot be added stays a record.
void rvagConvertOldLabels();
