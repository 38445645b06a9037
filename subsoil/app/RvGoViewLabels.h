#pragma once
// What the module frame does for the labels of geology section views: the placement converter of
// placement type 11 (a station and elevation in a geology section view), and the drawing-load conversion
// of the labels older drawings kept as records inside their views into label entities.
#include "gepnt2d.h"

class AcDbEntity;
class RvStPlacement;

// Direction 1: the drawing point of the placement's (station, elevation), false when the pair lies outside
// the view's station-elevation box. Direction 0: the placement's (station, elevation) of a drawing point,
// false when the point lies outside the view's frame. False, nothing changed, for another object or type.
bool rvgoConvertGeologyPlacement(AcDbEntity* entity, RvStPlacement& placement, AcGePoint2d& point, int direction);

// Turns every legacy label record of every geology section view of the current drawing into a label
// entity in model space listed by id in its view. A record whose label cannot be added stays a record.
// The number of labels made.
int rvgoConvertOldViewLabels();
