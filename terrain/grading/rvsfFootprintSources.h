#pragma once
// The footprints the grading objects make of host lines, arcs and circles (RvDbGradeNewSources.cpp).
#include "RvDb3dPolyline.h"

class AcDbArc;
class AcDbCircle;
class AcDbLine;

namespace rvsfsource {
// An open footprint of the line's two ends.
void fromLine(const AcDbLine& line, RvDb3dPolyline& out);
// One arc segment from the start to the end, turning counter-clockwise from the start angle by a sweep in
// (0, 2 pi] (so that an arc across the zero angle keeps its side), clockwise in plan for an arc seen from
// below; a full turn is a circle.
void fromArc(const AcDbArc& arc, RvDb3dPolyline& out);
// A closed footprint of two half circles from the circle's start point.
void fromCircle(const AcDbCircle& circle, RvDb3dPolyline& out);
}  // namespace rvsfsource
