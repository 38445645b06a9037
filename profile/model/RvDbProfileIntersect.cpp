// Where a profile meets other geometry: the host's intersection protocol worked per profile view
// through temporary segment entities, the crossings of two profiles in station/elevation, and the fill
// and cut areas between two profiles shown in one view.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "RvDbProfile.h"
#include "RvDbProfileEntity.h"
#include "RvDbProfileEntityCurveAsymmetric.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "RvDbProfileView.h"
#include "dbents.h"
#include "gegbl.h"
#include "geline2d.h"

namespace rvpfintersect {

using Piece = RvDbProfile::GePiece;

// Temporary segment entities, deleted when the list goes.
class IntersectSegmentList {
public:
  IntersectSegmentList() = default;
  IntersectSegmentList(const IntersectSegmentList&) = delete;
  IntersectSegmentList& operator=(const IntersectSegmentList&) = delete;
  ~IntersectSegmentList() {
    for (RvDbProfileEntity* entity : mEntities) delete entity;
  }
  AcArray<RvDbProfileEntity*>& raw() { return mEntities; }
  int length() const { return mEntities.length(); }
  RvDbProfileEntity* at(int index) const { return mEntities[index]; }

private:
  AcArray<RvDbProfileEntity*> mEntities;
};

bool extendsThis(AcDb::Intersect mode) { return mode == AcDb::kExtendThis || mode == AcDb::kExtendBoth; }
bool extendsArg(AcDb::Intersect mode) { return mode == AcDb::kExtendArg || mode == AcDb::kExtendBoth; }

// The mode seen from the other operand.
AcDb::Intersect swapped(AcDb::Intersect mode) {
  if (mode == AcDb::kExtendThis) return AcDb::kExtendArg;
  if (mode == AcDb::kExtendArg) return AcDb::kExtendThis;
  return mode;
}

// The station/elevation pieces of a segment entity: its line, its arc or its parabola halves.
std::vector<Piece> piecesOf(const RvDbProfileEntity& entity) {
  std::vector<Piece> pieces;
  if (const auto* tangent = RvDbProfileEntityTangent::cast(&entity)) {
    pieces.emplace_back(AcGeLineSeg2d(tangent->startStationElevation(), tangent->endStationElevation()));
  } else if (const auto* circular = RvDbProfileEntityCurveCircular::cast(&entity)) {
    pieces.emplace_back(circular->curve());
  } else if (const auto* parabolic = RvDbProfileEntityCurveParabolic::cast(&entity)) {
    pieces.emplace_back(parabolic->parabola());
  } else if (const auto* asymmetric = RvDbProfileEntityCurveAsymmetric::cast(&entity)) {
    pieces.emplace_back(asymmetric->parabola1());
    pieces.emplace_back(asymmetric->parabola2());
  }
  return pieces;
}

void appendFound(int count, const AcGePoint2d& p1, const AcGePoint2d& p2, AcGePoint2dArray& points) {
  if (count > 0) points.append(p1);
  if (count > 1) points.append(p2);
}

// A straight piece, its whole line when extended.
void intersectLines(const AcGeLineSeg2d& a, bool extendA, const AcGeLineSeg2d& b, bool extendB,
                    AcGePoint2dArray& points) {
  const AcGeLine2d lineA(a.startPoint(), a.endPoint());
  const AcGeLine2d lineB(b.startPoint(), b.endPoint());
  const AcGeLinearEnt2d& first = extendA ? static_cast<const AcGeLinearEnt2d&>(lineA) : a;
  const AcGeLinearEnt2d& second = extendB ? static_cast<const AcGeLinearEnt2d&>(lineB) : b;
  AcGePoint2d found;
  if (first.intersectWith(second, found)) points.append(found);
}

// An arc, its whole circle when extended.
AcGeCircArc2d arcOrCircle(const AcGeCircArc2d& arc, bool extend) {
  return extend ? AcGeCircArc2d(arc.center(), arc.radius()) : arc;
}

void intersectArcLine(const AcGeCircArc2d& arc, bool extendArc, const AcGeLineSeg2d& line, bool extendLine,
                      AcGePoint2dArray& points) {
  const AcGeLine2d whole(line.startPoint(), line.endPoint());
  const AcGeLinearEnt2d& linear = extendLine ? static_cast<const AcGeLinearEnt2d&>(whole) : line;
  int count = 0;
  AcGePoint2d p1;
  AcGePoint2d p2;
  if (arcOrCircle(arc, extendArc).intersectWith(linear, count, p1, p2)) appendFound(count, p1, p2, points);
}

void intersectArcs(const AcGeCircArc2d& a, bool extendA, const AcGeCircArc2d& b, bool extendB,
                   AcGePoint2dArray& points) {
  int count = 0;
  AcGePoint2d p1;
  AcGePoint2d p2;
  if (arcOrCircle(a, extendA).intersectWith(arcOrCircle(b, extendB), count, p1, p2)) appendFound(count, p1, p2, points);
}

// The parabola's own intersection with the other piece; the mode is seen from the parabola.
void intersectParabola(const RvGeParabola& parabola, const Piece& other, AcDb::Intersect mode,
                       AcGePoint2dArray& points) {
  AcArray<AcGePoint2d> found;
  std::visit([&](const auto& piece) { parabola.intersectWith(piece, found, mode); }, other);
  points.append(found);
}

// Two pieces in station/elevation: the first is `this` of the mode, the second the argument.
void intersectPieces(const Piece& a, const Piece& b, AcDb::Intersect mode, AcGePoint2dArray& points) {
  const bool extendA = extendsThis(mode);
  const bool extendB = extendsArg(mode);
  if (const auto* parabola = std::get_if<RvGeParabola>(&a)) return intersectParabola(*parabola, b, mode, points);
  if (const auto* parabola = std::get_if<RvGeParabola>(&b)) {
    return intersectParabola(*parabola, a, swapped(mode), points);
  }
  const auto* lineA = std::get_if<AcGeLineSeg2d>(&a);
  const auto* lineB = std::get_if<AcGeLineSeg2d>(&b);
  const auto* arcA = std::get_if<AcGeCircArc2d>(&a);
  const auto* arcB = std::get_if<AcGeCircArc2d>(&b);
  if (lineA != nullptr && lineB != nullptr) return intersectLines(*lineA, extendA, *lineB, extendB, points);
  if (arcA != nullptr && lineB != nullptr) return intersectArcLine(*arcA, extendA, *lineB, extendB, points);
  if (lineA != nullptr && arcB != nullptr) return intersectArcLine(*arcB, extendB, *lineA, extendA, points);
  if (arcA != nullptr && arcB != nullptr) intersectArcs(*arcA, extendA, *arcB, extendB, points);
}

void appendOnce(AcGePoint2dArray& points, const AcGePoint2d& point) {
  for (int i = 0; i < points.length(); ++i) {
    if (points[i].isEqualTo(point, AcGeContext::gTol)) return;
  }
  points.append(point);
}

// Two segment entities shown in the same view meet where their station/elevation pieces meet: the
// host's curve protocol does not know the segments' own geometry.
void intersectSegments(const RvDbProfileEntity& mine, const RvDbProfileEntity& other, AcDb::Intersect mode,
                       const RvDbProfileView& view, AcGePoint3dArray& points) {
  const std::vector<Piece> others = piecesOf(other);
  for (const Piece& piece : piecesOf(mine)) {
    for (const Piece& otherPiece : others) {
      AcGePoint2dArray found;
      intersectPieces(piece, otherPiece, mode, found);
      for (int i = 0; i < found.length(); ++i) points.append(view.transToAcad(found[i], false));
    }
  }
}

// The view opened for read for the length of a call.
class ViewReader {
public:
  explicit ViewReader(const AcDbObjectId& id) {
    if (acdbOpenObject(mView, id, AcDb::kForRead) != Acad::eOk) mView = nullptr;
  }
  ~ViewReader() {
    if (mView != nullptr) mView->close();
  }
  ViewReader(const ViewReader&) = delete;
  ViewReader& operator=(const ViewReader&) = delete;
  const RvDbProfileView* get() const { return mView; }

private:
  RvDbProfileView* mView = nullptr;
};

}  // namespace rvpfintersect

namespace rvpfintersect {

// The station range of a profile; (0, 0) without PVIs.
std::pair<double, double> wholeRange(const RvDbProfile& profile) {
  return {profile.startStation(), profile.endStation()};
}

}  // namespace rvpfintersect

Acad::ErrorStatus RvDbProfile::subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode, AcGePoint3dArray& points,
                                                Adesk::GsMarker thisMarker, Adesk::GsMarker otherMarker) const {
  using namespace rvpfintersect;
  if (other == nullptr) return Acad::eNullEntityPointer;
  assertReadEnabled();
  int first = 0;
  int last = viewCount() - 1;
  if (thisMarker >= 1) {
    first = static_cast<int>(thisMarker - 1);
    last = std::min(last, first);
  }
  // Modes that extend the argument take this profile whole.
  const bool wholeProfile = mode == AcDb::kExtendArg || mode == AcDb::kExtendBoth;
  for (int index = first; index <= last; ++index) {
    const AcDbObjectId viewId = mF.viewIds[index];
    // Intersects this profile's segments over the range with the entity, from the last to the first.
    const auto withSegments = [&](std::pair<double, double> range, const auto& intersect) {
      IntersectSegmentList segments;
      getProfileDbEntities(segments.raw(), viewId, range.first, range.second);
      for (int i = segments.length() - 1; i >= 0; --i) intersect(*segments.at(i));
    };
    if (const auto* segment = RvDbProfileEntity::cast(other)) {
      const auto range =
          wholeProfile ? wholeRange(*this) : std::make_pair(segment->startStation(), segment->endStation());
      ViewReader view(viewId);
      withSegments(range, [&](const RvDbProfileEntity& mine) {
        if (view.get() != nullptr && (segment->ownerView() == viewId || segment->ownerView().isNull())) {
          intersectSegments(mine, *segment, mode, *view.get(), points);
        } else {
          mine.intersectWith(other, mode, points, 0, otherMarker);
        }
      });
    } else if (const auto* profile = RvDbProfile::cast(other)) {
      const auto range = wholeProfile ? wholeRange(*this) : wholeRange(*profile);
      withSegments(range,
                   [&](const RvDbProfileEntity& mine) { profile->intersectWith(&mine, mode, points, otherMarker, 0); });
    } else if (const auto* otherView = RvDbProfileView::cast(other)) {
      if (otherView->objectId() != viewId) continue;
      const int piece = static_cast<int>(otherMarker) - 1;
      if (otherMarker <= 0 || piece >= otherView->segmentCount()) continue;
      const AcGePoint2d start = otherView->segmentStartAt(piece);
      const AcGePoint2d end = otherView->segmentEndAt(piece);
      const AcGePoint3d from(start.x, start.y, 0.0);
      const AcGePoint3d to(end.x, end.y, 0.0);
      const auto line = std::make_unique<AcDbLine>(from, to);
      const auto range = std::make_pair(otherView->transToStEl(from, false).x, otherView->transToStEl(to, false).x);
      withSegments(range, [&](const RvDbProfileEntity& mine) { mine.intersectWith(line.get(), mode, points, 0, 0); });
      break;
    } else {
      AcDbExtents extents;
      if (other->getGeomExtents(extents) != Acad::eOk) continue;
      ViewReader view(viewId);
      const double a = view.get() != nullptr ? view.get()->transToStEl(extents.minPoint(), true).x : 0.0;
      const double b = view.get() != nullptr ? view.get()->transToStEl(extents.maxPoint(), true).x : 0.0;
      withSegments(std::make_pair(std::min(a, b), std::max(a, b)),
                   [&](const RvDbProfileEntity& mine) { mine.intersectWith(other, mode, points, 0, otherMarker); });
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfile::subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode, const AcGePlane&,
                                                AcGePoint3dArray& points, Adesk::GsMarker thisMarker,
                                                Adesk::GsMarker otherMarker) const {
  // The profile lies in the drawing plane: the projection plane changes nothing.
  return subIntersectWith(other, mode, points, thisMarker, otherMarker);
}

bool RvDbProfile::intersectWithOtherProfile(const RvDbProfile* other, AcGePoint2dArray& points) const {
  points.removeAll();
  if (other == nullptr) return false;
  std::vector<GePiece> mine;
  std::vector<GePiece> theirs;
  AcArray<Adesk::Int32> kinds;
  getProfileGeEntities(mine, kinds, startStation(), endStation());
  other->getProfileGeEntities(theirs, kinds, other->startStation(), other->endStation());
  for (const GePiece& piece : mine) {
    for (const GePiece& otherPiece : theirs) {
      AcGePoint2dArray found;
      rvpfintersect::intersectPieces(piece, otherPiece, AcDb::kOnBothOperands, found);
      for (int i = 0; i < found.length(); ++i) rvpfintersect::appendOnce(points, found[i]);
    }
  }
  return !points.isEmpty();
}

namespace rvpfvolume {

// The 0-based index of the first view of `mine` that `other` shows too, with its index there; -1 when
// they share none.
std::pair<int, int> firstSharedView(const RvDbProfile& mine, const RvDbProfile& other) {
  for (int i = 0; i < mine.viewCount(); ++i) {
    for (int j = 0; j < other.viewCount(); ++j) {
      if (mine.viewIdAt(i) == other.viewIdAt(j)) return {i, j};
    }
  }
  return {-1, -1};
}

// The crossing stations strictly inside (f, l), with f and l, ascending; stations equal within the
// global tolerance are kept once, so that no interval of zero width is made.
AcGeDoubleArray intervalStations(const AcGePoint3dArray& crossings, const RvDbProfileView& view, double f, double l) {
  std::vector<double> stations{f, l};
  for (int i = 0; i < crossings.length(); ++i) {
    const double station = view.transToStEl(crossings[i], false).x;
    if (f < station && station < l) stations.push_back(station);
  }
  std::sort(stations.begin(), stations.end());
  AcGeDoubleArray kept;
  for (double station : stations) {
    if (kept.length() > 0 && std::fabs(station - kept.last()) <= AcGeContext::gTol.equalPoint()) continue;
    kept.append(station);
  }
  return kept;
}

// This profile's line over the interval, then the other's back without its ends, except its last point
// on the last interval and its first point on the first.
AcGePoint2dArray boundaryPoints(const AcGePoint2dArray& mine, const AcGePoint2dArray& other, bool firstInterval,
                                bool lastInterval) {
  AcGePoint2dArray points = mine;
  const int count = other.length();
  for (int i = count - 1; i >= 0; --i) {
    const bool isFirst = i == 0;
    const bool isLast = i == count - 1;
    if ((isFirst && firstInterval) || (isLast && lastInterval) || (!isFirst && !isLast)) points.append(other[i]);
  }
  return points;
}

// The profile's line over the interval. A range inside one tangent has no line point of its own and
// getPolyline answers nothing there; the boundary then takes the straight piece between the two cut
// points, so that the area is still closed.
AcGePoint2dArray intervalLine(const RvDbProfile& profile, double u, double v, const RvDbProfileStyle* style) {
  AcGePoint2dArray line;
  profile.getPolyline(u, v, style, line);
  if (!line.isEmpty()) return line;
  const double first = profile.elevationAt(u);
  const double last = profile.elevationAt(v);
  if (first == RvPf::kNoValue || last == RvPf::kNoValue) return line;
  line.append(AcGePoint2d(u, first));
  line.append(AcGePoint2d(v, last));
  return line;
}

}  // namespace rvpfvolume

bool RvDbProfile::getVolumeArea(const RvDbProfileStyle* thisStyle, const RvDbProfile* other,
                                const RvDbProfileStyle* otherStyle, double& fillArea, double& cutArea,
                                std::vector<AcGePolyline2d>* fillBoundaries,
                                std::vector<AcGePolyline2d>* cutBoundaries) const {
  assertReadEnabled();
  if (other == nullptr) return false;
  const auto [mineIndex, otherIndex] = rvpfvolume::firstSharedView(*this, *other);
  if (mineIndex < 0) return false;
  rvpfintersect::ViewReader view(viewIdAt(mineIndex));
  // A shared view that does not open gives no stations to work in: nothing is returned.
  if (view.get() == nullptr) return false;
  AcGePoint3dArray crossings;
  intersectWith(other, AcDb::kOnBothOperands, crossings, mineIndex + 1, otherIndex + 1);
  const double f = std::max(startStation(), other->startStation());
  const double l = std::min(endStation(), other->endStation());
  const AcGeDoubleArray stations = rvpfvolume::intervalStations(crossings, *view.get(), f, l);
  const double reference = std::min(minElevation(), other->minElevation());
  fillArea = 0.0;
  cutArea = 0.0;
  bool processed = false;
  const int intervals = stations.length() - 1;
  for (int k = 0; k < intervals; ++k) {
    const double u = stations[k];
    const double v = stations[k + 1];
    if (u == v) continue;
    processed = true;
    const double difference = std::fabs(areaAt(u, v, reference) - other->areaAt(u, v, reference));
    const double middle = (u + v) / 2.0;
    const bool fill = elevationAt(middle) > other->elevationAt(middle);
    (fill ? fillArea : cutArea) += difference;
    std::vector<AcGePolyline2d>* boundaries = fill ? fillBoundaries : cutBoundaries;
    if (boundaries == nullptr) continue;
    const AcGePoint2dArray mine = rvpfvolume::intervalLine(*this, u, v, thisStyle);
    const AcGePoint2dArray theirs = rvpfvolume::intervalLine(*other, u, v, otherStyle);
    const AcGePoint2dArray points = rvpfvolume::boundaryPoints(mine, theirs, k == 0, k == intervals - 1);
    if (points.length() >= 2) boundaries->emplace_back(points);
  }
  return processed;
}
