#pragma once
// RvMtSlope: the hachure of a slope drawn between two lightweight polylines (its edges). buildRegions
// divides the band between the edges into regions and returns their outlines; calculate also lays out the
// long and short strokes of every region at the given spacing. Outlines are new AcDbPolyline objects,
// strokes and links new AcDbLine objects, owned by the caller; none belongs to a database.
//
// calculate's results: 0 done; 1 / 2 the first / second edge has fewer than 2 vertices; -10 the division
// failed; -11 the stroke routine threw; -12 refused input (a spacing below 0 or not finite, strokes beyond
// what can be held, more flags than the buffers take); any other value is the code of the first region
// whose strokes failed (the strokes of the other regions are still delivered).
#include "acarray.h"
#include "dbents.h"
#include "dbpl.h"

class RvMtSlope {
public:
  RvMtSlope() {}
  ~RvMtSlope() {}
  RvMtSlope& operator=(const RvMtSlope&) { return *this; }

  // 1 on success, 0 on failure.
  static int buildRegions(const AcDbPolyline* firstEdge, const AcDbPolyline* secondEdge, AcArray<int>& flags,
                          int& divisionFlag, AcArray<void*>& regions);

  static int calculate(const AcDbPolyline* firstEdge, const AcDbPolyline* secondEdge, double stepShading,
                       AcArray<void*>& longLines, AcArray<void*>& shortLines, AcArray<void*>& regions,
                       int& divisionFlag, AcArray<int>& flags, int mode, double lengthLong, int percentMethodLong,
                       double lengthShort, int percentMethodShort, int shadeDeadMethod, double coefficient, int option);
};
