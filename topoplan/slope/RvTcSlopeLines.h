#pragma once
// The vertices of a slope's lines as its sources read them: a vertex's point and bulge, and the middle of
// an arc segment.
#include "RvDb3dPolyline.h"
#include "gearc3d.h"

namespace rvtcslope {

inline AcGePoint3d vertexAt(const RvDb3dPolyline& polyline, int index) {
  AcGePoint3d point;
  polyline.getPointAt(index, point);
  return point;
}

inline double bulgeAt(const RvDb3dPolyline& polyline, int index) {
  double bulge = 0.0;
  polyline.getBulgeAt(index, bulge);
  return bulge;
}

// The point of arc segment `segment` halfway between the parameters of its ends.
inline AcGePoint3d arcMiddle(const RvDb3dPolyline& polyline, int segment) {
  AcGeCircArc3d arc;
  polyline.getArcSegAt(segment, arc);
  return arc.evalPoint(0.5 * (arc.startAng() + arc.endAng()));
}

}  // namespace rvtcslope
