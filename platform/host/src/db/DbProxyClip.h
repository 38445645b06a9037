#pragma once
// The clip boundaries a primitive was drawn under, applied to its geometry before it is kept as proxy
// graphics: readers of the graphics draw no clips, so what the host hides must not be in them.
#include <vector>

#include "girecord.h"

namespace rvdb {

// The points of a circle or arc as the polygon that stands for it where a reader is to fill it or a
// boundary cuts it (its sagitta under a thousandth of the radius), in world coordinates: a sector's
// ends in its centre; empty for one without radius or normal.
std::vector<AcGePoint3d> proxyArcOutline(const RvGiPrimitive& p);

// The faces of a shell or mesh as polygons of world points; false for a shell with holes or a face
// list that names missing vertices.
bool proxyFacesOf(const RvGiPrimitive& p, std::vector<std::vector<AcGePoint3d>>& faces);

// The parts of the primitive that its clip boundaries leave visible, in the plan (boundaries seen along
// the drawing's Z axis; others clip nothing here), without clips of their own: the primitive itself
// when nothing is cut; lines and outlines cut into the runs inside, filled areas cut to the boundary
// where it is convex, circles and arcs made polygons where they are cut, a text kept where the middle
// of its box is visible; nothing when all of it is hidden.
std::vector<RvGiPrimitive> clippedForProxy(const RvGiPrimitive& prim);

}  // namespace rvdb
