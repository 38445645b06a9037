// The section line of a cross section as geometry: its polyline, the elevation and grade at an offset,
// the offsets of its points, its extents, and the cut and fill areas between two sections.
#include <memory>
#include <optional>
#include <vector>

#include "RvDbCrossSection.h"
#include "RvDbSampleLine.h"
#include "RvScViewRange.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "geplane.h"

namespace rvsccut {

// The polyline through positions (x offset, y elevation), widths -1; null without a position.
std::unique_ptr<AcDbPolyline> polylineThrough(const AcArray<AcGePoint2d>& points) {
  if (points.isEmpty()) return nullptr;
  auto polyline = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < points.length(); ++i) polyline->addVertexAt(static_cast<unsigned>(i), points[i], 0.0, -1.0, -1.0);
  return polyline;
}

// The first point, in the order the host reports them, where the vertical through the offset meets the
// curve; none when it does not.
std::optional<AcGePoint3d> firstCrossingAt(const AcDbCurve& curve, double offset) {
  AcDbXline vertical;
  vertical.setBasePoint(AcGePoint3d(offset, 0.0, 0.0));
  vertical.setUnitDir(AcGeVector3d::kYAxis);
  AcGePoint3dArray points;
  if (curve.intersectWith(&vertical, AcDb::kOnBothOperands, points) != Acad::eOk || points.isEmpty())
    return std::nullopt;
  return points[0];
}

std::optional<AcGePoint3d> firstCrossingAt(const AcArray<AcGePoint2d>& points, double offset) {
  const std::unique_ptr<AcDbPolyline> polyline = polylineThrough(points);
  if (polyline == nullptr) return std::nullopt;
  return firstCrossingAt(*polyline, offset);
}

AcGePoint2d planar(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

bool isAmong(const AcGePoint3d& point, const AcGePoint3dArray& points) {
  for (int i = 0; i < points.length(); ++i) {
    if (points[i].isEqualTo(point)) return true;
  }
  return false;
}

using Pieces = std::vector<std::unique_ptr<AcDbPolyline>>;

// The curve split at the points, in order; empty when the host cannot split it there.
Pieces splitAt(const AcDbPolyline& curve, const AcGePoint3dArray& points) {
  AcDbVoidPtrArray made;
  Pieces pieces;
  const Acad::ErrorStatus es = curve.getSplitCurves(points, made);
  for (int i = 0; i < made.length(); ++i) {
    auto* entity = static_cast<AcDbEntity*>(made[i]);
    AcDbPolyline* piece = AcDbPolyline::cast(entity);
    if (piece == nullptr) {
      delete entity;
      continue;
    }
    pieces.emplace_back(piece);
  }
  if (es != Acad::eOk) pieces.clear();
  return pieces;
}

// The part of a section line between the cut points: the middle of three pieces, of two the one that
// starts at a cut point. Otherwise the first piece, or for the lower line the whole of it.
std::unique_ptr<AcDbPolyline> overlappingPart(const AcDbPolyline& line, const AcGePoint3dArray& cuts, bool whole) {
  Pieces pieces = splitAt(line, cuts);
  if (pieces.size() == 3) return std::move(pieces[1]);
  if (pieces.size() == 2) {
    AcGePoint3d start;
    pieces[0]->getStartPoint(start);
    return std::move(pieces[isAmong(start, cuts) ? 0 : 1]);
  }
  if (whole) return std::unique_ptr<AcDbPolyline>(static_cast<AcDbPolyline*>(line.clone()));
  return pieces.empty() ? nullptr : std::move(pieces[0]);
}

// The crossings of the two lines: each asked of the other, the shorter answer.
AcGePoint3dArray crossings(const AcDbPolyline& a, const AcDbPolyline& b) {
  AcGePoint3dArray ab, ba;
  a.intersectWith(&b, AcDb::kOnBothOperands, AcGePlane::kXYPlane, ab);
  b.intersectWith(&a, AcDb::kOnBothOperands, AcGePlane::kXYPlane, ba);
  return ba.length() < ab.length() ? ba : ab;
}

bool sameEnds(const AcDbPolyline& a, const AcDbPolyline& b) {
  AcGePoint3d aStart, aEnd, bStart, bEnd;
  a.getStartPoint(aStart);
  a.getEndPoint(aEnd);
  b.getStartPoint(bStart);
  b.getEndPoint(bEnd);
  return planar(aStart).isEqualTo(planar(bStart)) && planar(aEnd).isEqualTo(planar(bEnd));
}

// The closed outline of a region: the upper line forward, the lower one back.
std::unique_ptr<AcDbPolyline> regionOutline(const AcDbPolyline& upper, const AcDbPolyline& lower) {
  AcArray<AcGePoint2d> vertices;
  AcGePoint2d point;
  for (unsigned i = 0; i < upper.numVerts(); ++i) {
    upper.getPointAt(i, point);
    vertices.append(point);
  }
  for (unsigned i = lower.numVerts(); i > 0; --i) {
    lower.getPointAt(i - 1, point);
    vertices.append(point);
  }
  if (!vertices.isEmpty() && !vertices.last().isEqualTo(vertices.first())) vertices.append(vertices.first());
  return polylineThrough(vertices);
}

// Whether the lower line lies below the upper one at the middle of the upper one's length.
bool lowerLiesBelow(const AcDbPolyline& upper, const AcDbPolyline& lower) {
  double end = 0.0, length = 0.0;
  upper.getEndParam(end);
  upper.getDistAtParam(end, length);
  AcGePoint3d middle;
  upper.getPointAtDist(length / 2.0, middle);
  const std::optional<AcGePoint3d> below = firstCrossingAt(lower, middle.x);
  const double elevation = below ? below->y : middle.y;
  return elevation < middle.y;
}

}  // namespace rvsccut

AcDbPolyline* RvDbCrossSection::polyline(bool visibleOnly) const {
  AcArray<AcGePoint2d> points;
  if (!polyline(points, visibleOnly)) return nullptr;
  return rvsccut::polylineThrough(points).release();
}

bool RvDbCrossSection::polyline(AcArray<AcGePoint2d>& out, bool visibleOnly) const {
  assertReadEnabled();
  out.removeAll();
  for (const auto& point : mPoints) {
    if (!visibleOnly || point->visibility()) out.append(point->position());
  }
  return !out.isEmpty();
}

double RvDbCrossSection::elevationAt(double offset) const {
  const std::unique_ptr<AcDbPolyline> line(polyline(false));
  if (line == nullptr) return RvSc::kNoValue;
  const std::optional<AcGePoint3d> at = rvsccut::firstCrossingAt(*line, offset);
  return at ? at->y : RvSc::kNoValue;
}

double RvDbCrossSection::gradeAt(double offset) const {
  const std::unique_ptr<AcDbPolyline> line(polyline(false));
  if (line == nullptr) return RvSc::kNoValue;
  const std::optional<AcGePoint3d> at = rvsccut::firstCrossingAt(*line, offset);
  AcGeVector3d direction;
  if (!at || line->getFirstDeriv(*at, direction) != Acad::eOk) return RvSc::kNoValue;
  return std::tan(std::atan2(direction.y, direction.x));
}

bool RvDbCrossSection::getPointOffset(AcArray<double>& out, double minDistance, bool visibleOnly) const {
  assertReadEnabled();
  AcArray<double> offsets;
  for (const auto& point : mPoints) {
    if (visibleOnly && !point->visibility()) continue;
    const double offset = point->offset();
    if (minDistance != 0.0 && !offsets.isEmpty() && std::abs(offset - offsets.last()) < minDistance) continue;
    offsets.append(offset);
  }
  out.append(offsets);
  return !out.isEmpty();
}

bool RvDbCrossSection::getBoundaries(double& left, double& right, double& least, double& greatest) const {
  AcDbObjectPointer<RvDbSampleLine> line(sampleLineId(), AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return false;
  left = line->leftOffset();
  right = line->rightOffset();
  if (getElevationRange(least, greatest)) return true;
  least = rvscview::kDefaultBottom;
  greatest = rvscview::kDefaultTop;
  return false;
}

bool RvDbCrossSection::getBoundariesView(double& left, double& right, double& least, double& greatest) const {
  if (!getBoundaries(left, right, least, greatest)) return false;
  least = rvscview::viewBottom(least);
  greatest = rvscview::viewTop(greatest);
  return true;
}

bool RvDbCrossSection::getVolumeArea(const RvDbCrossSection* other, double& fillArea, double& cutArea,
                                     AcArray<void*>* fillPolygons, AcArray<void*>* cutPolygons) const {
  using namespace rvsccut;
  fillArea = 0.0;
  cutArea = 0.0;
  AcArray<AcGePoint2d> a, b;
  if (other == nullptr || !polyline(a, false) || !other->polyline(b, false)) return false;
  // Both lines are brought to one start and one end: the shorter one is closed by a vertical step to
  // the longer, which is cut there.
  AcGePoint3dArray cuts;
  auto close = [&cuts](AcArray<AcGePoint2d>& longer, AcArray<AcGePoint2d>& shorter, bool atStart) {
    const double offset = atStart ? shorter.first().x : shorter.last().x;
    const std::optional<AcGePoint3d> found = firstCrossingAt(longer, offset);
    if (!found) return;
    const AcGePoint2d point = planar(*found);
    const AcGePoint2d& end = atStart ? shorter.first() : shorter.last();
    if (!end.isEqualTo(point)) {
      if (atStart) {
        shorter.insertAt(0, point);
      } else {
        shorter.append(point);
      }
    }
    cuts.append(*found);
  };
  if (a.first().x < b.first().x) {
    close(a, b, true);
  } else {
    close(b, a, true);
  }
  if (a.last().x > b.last().x) {
    close(a, b, false);
  } else {
    close(b, a, false);
  }
  if (cuts.isEmpty()) return false;
  const std::unique_ptr<AcDbPolyline> lineA = polylineThrough(a), lineB = polylineThrough(b);
  std::unique_ptr<AcDbPolyline> partA = overlappingPart(*lineA, cuts, false);
  std::unique_ptr<AcDbPolyline> partB = overlappingPart(*lineB, cuts, true);
  if (partA == nullptr || partB == nullptr) return false;

  // The regions between the crossings, each an upper candidate from this line and a lower one from the
  // other.
  std::vector<std::pair<const AcDbPolyline*, const AcDbPolyline*>> regions;
  const AcGePoint3dArray crossed = crossings(*partA, *partB);
  Pieces piecesA, piecesB;
  if (crossed.isEmpty()) {
    regions.emplace_back(partA.get(), partB.get());
  } else {
    piecesA = splitAt(*partA, crossed);
    piecesB = splitAt(*partB, crossed);
    if (piecesA.size() == piecesB.size()) {
      for (size_t i = 0; i < piecesA.size(); ++i) regions.emplace_back(piecesA[i].get(), piecesB[i].get());
    } else {
      for (const auto& upper : piecesA) {
        for (const auto& lower : piecesB) {
          if (sameEnds(*upper, *lower)) regions.emplace_back(upper.get(), lower.get());
        }
      }
    }
    if (regions.empty()) return false;
  }
  for (const auto& [upper, lower] : regions) {
    std::unique_ptr<AcDbPolyline> outline = regionOutline(*upper, *lower);
    if (outline == nullptr) continue;
    double area = 0.0;
    outline->getArea(area);
    const bool fill = lowerLiesBelow(*upper, *lower);
    (fill ? fillArea : cutArea) += area;
    AcArray<void*>* list = fill ? fillPolygons : cutPolygons;
    if (list != nullptr) list->append(outline.release());
  }
  return true;
}
