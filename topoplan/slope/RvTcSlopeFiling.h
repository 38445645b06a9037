#pragma once
// What the slope's and the slope style's readers share: lineweights and linetype ids from a file, and
// the cleaning of fill regions that the reading of old records and the computation both apply.
#include <memory>
#include <vector>

#include "acdb.h"
#include "dbfiler.h"
#include "dbid.h"

class AcDbPolyline;

namespace rvtcslopefile {

// An Int32 lineweight; a value the host does not know becomes the nearest one it knows.
AcDb::LineWeight readLineWeight(AcDbDwgFiler* filer);
// The nearest lineweight the host knows to any integer (ByLayer, ByBlock and Default stand as they are).
AcDb::LineWeight nearestLineWeight(double value);
void readLinetype(AcDbDwgFiler* filer, AcDbObjectId& id);

// Removes the inner vertices of a region that lie on a straight run (directions into and out of them
// within 1e-6 radian of 0 or pi) and, when the closing vertex lies on one, restarts the region at its
// next corner.
void cleanRegion(AcDbPolyline& region);

}  // namespace rvtcslopefile
