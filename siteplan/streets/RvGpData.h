#pragma once
// The application data of one street grip: where it is, what it moves (a corner arc, a vertex, the
// middle of an axis piece, an offset width) and the dimensions the host shows for it. The street owns its
// records until the host drops the grips; the dimensions belong to the host, which drops them first.
#include "acarray.h"
#include "gepnt3d.h"

class AcDbDimData;
class AcDbDimension;

class RvGpData {
public:
  // The grip kinds: corner-arc middle, start and end, the vertex, the middle of a straight axis piece and
  // an offset width (plan street only).
  enum Kind { kArcMiddle = 0, kArcStart = 1, kArcEnd = 2, kVertex = 3, kSegmentMiddle = 4, kWidth = 5 };

  AcGePoint3d gripPoint;
  int gripKind = kVertex;
  int vertexIndex = -1;
  // Width grips: +k the left offset line k, -k the right one.
  int offsetIndex = 0;
  // The dimension last made for the grip (the host's); null until then and after the host drops it.
  AcDbDimension* gripDimension = nullptr;
  // The hot grip's dimension data (the host's) and for each what it measures: -1 the segment before the
  // vertex, 1 the segment after it, 2 the corner radius.
  AcArray<AcDbDimData*> dimDatas;
  AcArray<int> dimSides;

  bool isArc() const { return gripKind >= kArcMiddle && gripKind <= kArcEnd; }
};
