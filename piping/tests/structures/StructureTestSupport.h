#pragma once
// Helpers of the structure kinds' tests: a network with a kind at a vertex, what a structure draws in
// plan and in 3D, its grips, and the shapes of a picture read back in drawing units.
#include <initializer_list>
#include <string>
#include <vector>

#include "RvDbNet.h"
#include "RvDbVertex.h"
#include "dbintar.h"
#include "gept2dar.h"
#include "gept3dar.h"
#include "gevc2dar.h"
#include "girecord.h"
#include "gisvg.h"

namespace rvstructtest {

// The kind made at the vertex of the network (through the kind change, which keeps the id).
template <class Kind>
Kind* makeKind(RvDbNet& net, int index, RvDbVertex::TypeVertex type) {
  return dynamic_cast<Kind*>(net.changeTypeVertex(index, type));
}

// What the structure draws in plan or in 3D into a recording (while the host drags, when asked).
RvGiDisplayList planOf(RvDbVertex& structure, bool dragging = false);
RvGiDisplayList spaceOf(RvDbVertex& structure, bool dragging = false);
// The primitives of a kind, in drawing order.
std::vector<const RvGiPrimitive*> primitivesOf(const RvGiDisplayList& list, RvGiPrimitive::Kind kind);

// The least and the greatest plan distance of the primitive's points from the centre.
void planDistances(const RvGiPrimitive& primitive, const AcGePoint2d& centre, double& least, double& greatest);

// The grips a structure offers, with every array asked for.
struct Grips {
  AcGePoint3dArray points;
  AcDbIntArray types;
  AcGeVector2dArray directions;
  AcDbIntArray kinds;
  AcDbIntArray ids;
  int result = 0;
  explicit Grips(const RvDbVertex& structure);
};

AcDbIntArray gripIndices(std::initializer_list<int> indices);

// A polyline or polygon of an SVG picture with its points in drawing units (the picture drawn at
// `pixelsPerUnit` with `margin` about the list's plan extents), and its stroke width in drawing units.
struct PictureLine {
  std::vector<AcGePoint2d> points;
  double width = 0.0;
  bool polygon = false;
};
std::vector<PictureLine> pictureLines(const RvGiDisplayList& list, double pixelsPerUnit, double margin);

}  // namespace rvstructtest
