// The 3D view of a pipe network: the pieces between the cuts at their elevations (the segments'
// stored elevations at the structures, interpolated ones in the gaps), drawn as cylinders of the
// pipes' diameters or as lines, with the name inscriptions, the structures, casings and channels and
// the view profile's polyline.
#include <algorithm>
#include <cmath>

#include "RvDbCase.h"
#include "RvDbChannel.h"
#include "RvDbSegmentInfo.h"
#include "RvDbVertex.h"
#include "RvNtNetDrawer.h"
#include "acgi.h"

namespace {

constexpr double kSpaceTolerance = 1e-10;
// Cables lie this share of the pipe line's width apart (times the line's offset number).
constexpr double kCableSpacing = 0.1;
// The view profile's polyline is drawn in red.
constexpr Adesk::UInt16 kViewProfileColor = 1;

// The elevation at the fraction of a segment from `start` to `end`.
double alongSegment(double start, double end, double fraction) { return start + fraction * (end - start); }

}  // namespace

void RvNtNetDrawer::draw3d() {
  cutAtStructures(false);
  placeInscriptions(false);
  sortAndCutAtBreaks();
  for (int i = 0; i < mNet.numVerts(); ++i) {
    RvDbVertex* v = mNet.vertex(i);
    if (v != nullptr && !v->isVirtualMode()) v->draw3d(mDraw);
  }
  for (const Stretch& stretch : stretches()) draw3dStretch(stretch);
  for (int k = 0; k < mNet.numSegments(); ++k) {
    const RvDbSegmentInfo* record = mNet.segmentInfo(k);
    for (int i = 0; i < record->numberCases(); ++i) record->getCase(i)->draw3d(mDraw);
  }
  for (int k = 0; k < mNet.numSegments(); ++k) {
    RvDbSegmentInfo* record = mNet.segmentInfo(k);
    if (record->isInChannel()) record->getChannel().draw3d(mDraw);
  }
  drawViewProfile();
}

void RvNtNetDrawer::draw3dStretch(const Stretch& stretch) {
  const std::vector<PieceVertex> vertices = pieceVertices(stretch);
  if (vertices.size() < 2) return;
  const Part& part = *stretch.part;
  const size_t last = vertices.size() - 1;
  std::vector<AcGePoint3d> points;
  for (size_t i = 0; i <= last; ++i) {
    const double param = vertices[i].param;
    AcGePoint3d p;
    if (part.polyline.getPointAtParam(param, p) != Acad::eOk) return;
    if (i == 0 || i == last) {
      // The piece's ends lie on a segment of the part: at a structure the segment's stored elevation,
      // else the elevation along the segment from its stored start to its stored end.
      const double neighbour = vertices[i == 0 ? 1 : last - 1].param;
      const RvDbSegmentInfo* record =
          segmentOf(part.first + std::min(param, neighbour), part.first + std::max(param, neighbour));
      const int segment =
          i == 0 ? static_cast<int>(std::floor(param + kSpaceTolerance)) : static_cast<int>(RvDbNet::ceil(param)) - 1;
      const double fraction = param - segment;
      const bool atStructure = i == 0 ? stretch.fromStructure : stretch.toStructure;
      if (record != nullptr) {
        const double zs = record->zInStartOfSegment(), ze = record->zInEndOfSegment();
        if (atStructure) {
          p.z = i == 0 ? zs : ze;
        } else {
          p.z = alongSegment(zs, ze, fraction);
        }
      }
    } else {
      double z = p.z;
      mNet.getZInVertex(vertexAt(part.first + param), z);
      p.z = z;
    }
    points.push_back(p);
  }
  for (size_t j = 0; j < last; ++j) {
    const RvDbSegmentInfo* record = segmentOf(part.first + vertices[j].param, part.first + vertices[j + 1].param);
    if (mNet.isPipe()) {
      drawCylinders(points[j], points[j + 1], record);
    } else {
      draw3dLines(points[j], points[j + 1], record);
    }
  }
}

void RvNtNetDrawer::drawCylinders(const AcGePoint3d& a, const AcGePoint3d& b, const RvDbSegmentInfo* record) {
  if (record == nullptr) return;
  // A segment without pipe (its diameter no value) shows no cylinder.
  const double diameter = record->pipeDiam();
  if (!(diameter > 0.0) || !std::isfinite(diameter)) return;
  const AcGeVector3d rise(0.0, 0.0, diameter * 0.5);
  const AcGePoint3d start = a + rise;
  const AcGeVector3d axis = (b + rise) - start;
  if (axis.isZeroLength()) return;
  AcGiSubEntityTraits& traits = mDraw->subEntityTraits();
  traits.setColor(mNet.colorIndex());
  AcGeVector3d across(-axis.y, axis.x, 0.0);
  if (!across.isZeroLength()) across = across.normal() * (mScale * diameter);
  const double radius = mScale * diameter * 0.5;
  const AcGeVector3d normal = axis.normal();
  // A circle with a thickness is drawn as the cylinder of that length along its normal.
  traits.setThickness(axis.length());
  const int count = std::min(record->pipeCount(), kMostParallelLines);
  if (mNet.isDrawMultiPipe() && count > 1) {
    for (int m : parallelOffsets(count)) mDraw->geometry().circle(start + across * m, radius, normal);
  } else {
    mDraw->geometry().circle(start, radius, normal);
  }
  traits.setThickness(0.0);
}

void RvNtNetDrawer::draw3dLines(const AcGePoint3d& a, const AcGePoint3d& b, const RvDbSegmentInfo* record) {
  AcGiSubEntityTraits& traits = mDraw->subEntityTraits();
  traits.setColor(mNet.colorIndex());
  traits.setLayer(mNet.layerId());
  const int count = record != nullptr ? std::min(record->cableCount(), kMostParallelLines) : 1;
  // Offsets go to the right of the direction in plan; a vertical line has no side and is drawn alone.
  AcGeVector3d right(b.y - a.y, a.x - b.x, 0.0);
  const bool sideways = !right.isZeroLength();
  if (sideways) right.normalize();
  if (count <= 1 || !mNet.isDrawMultiPipe() || !sideways) {
    const AcGePoint3d line[2] = {a, b};
    mDraw->geometry().polyline(2, line);
    return;
  }
  for (int m : parallelOffsets(count)) {
    const AcGeVector3d offset = right * (m * kCableSpacing * mNet.pipeLineWidth());
    const AcGePoint3d line[2] = {a + offset, b + offset};
    mDraw->geometry().polyline(2, line);
  }
}

void RvNtNetDrawer::drawViewProfile() {
  if (!mNet.isViewSrfSection() || mDragging) return;
  AcGePoint3dArray points;
  for (int i = 0, count = mNet.numberViewPrfPoints(); i < count; ++i) {
    double x = 0.0, y = 0.0;
    mNet.getViewPrfPoint(i, x, y);
    AcGePoint3d p;
    if (mForm.getPointAtDist(x, p) != Acad::eOk) continue;
    points.append(AcGePoint3d(p.x, p.y, y));
  }
  if (points.length() < 2) return;
  AcGiSubEntityTraits& traits = mDraw->subEntityTraits();
  traits.setColor(kViewProfileColor);
  traits.setLayer(mNet.layerId());
  mDraw->geometry().polyline(static_cast<Adesk::UInt32>(points.length()), points.asArrayPtr());
}
