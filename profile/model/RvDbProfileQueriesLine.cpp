// The profile line between two stations and the profile's clip boundary in a view.
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvRsProfilePVI.h"
#include "gegbl.h"

namespace rvpfline {

// The point of the segment a-b at the station (the segment is not vertical where this is asked).
AcGePoint2d pointAtStation(const AcGePoint2d& a, const AcGePoint2d& b, double station) {
  if (b.x == a.x) return AcGePoint2d(station, a.y);
  return AcGePoint2d(station, a.y + (b.y - a.y) * (station - a.x) / (b.x - a.x));
}

// The line cut to the stations: the points from the first at or after `from` to the last at or before
// `to`, with the cut points put at both ends where no point lies exactly there. Empty when no point
// lies between the stations.
AcGePoint2dArray cutToStations(const AcGePoint2dArray& line, double from, double to) {
  AcGePoint2dArray cut;
  const int count = line.length();
  int first = 0;
  while (first < count && line[first].x < from) ++first;
  int last = count - 1;
  while (last >= 0 && line[last].x > to) --last;
  if (first >= count || last < 0 || last < first) return cut;
  if (line[first].x != from && first > 0) cut.append(pointAtStation(line[first - 1], line[first], from));
  for (int i = first; i <= last; ++i) cut.append(line[i]);
  if (line[last].x != to && last < count - 1) cut.append(pointAtStation(line[last], line[last + 1], to));
  return cut;
}

void appendUnlessLast(AcGePoint2dArray& points, const AcGePoint2d& point) {
  if (points.length() > 0 && points.last().isEqualTo(point, AcGeContext::gTol)) return;
  points.append(point);
}

}  // namespace rvpfline

void RvDbProfile::getPolyline(double fromStation, double toStation, const RvDbProfileStyle* style,
                              AcGePoint2dArray& points) const {
  assertReadEnabled();
  points.removeAll();
  AcGePoint2dArray line;
  for (const auto& pvi : mPVIs) {
    if (pvi->curveStartPoint().x > toStation) break;
    if (pvi->nextPVI() != nullptr && pvi->tangentAfter(false).endPoint().x < fromStation) continue;
    AcGePoint2dArray piece;
    pvi->getPolyline(style, piece);
    for (int i = 0; i < piece.length(); ++i) rvpfline::appendUnlessLast(line, piece[i]);
  }
  points = rvpfline::cutToStations(line, fromStation, toStation);
}

bool RvDbProfile::getBoundaryForClip(AcGePolyline2d& boundary, const RvDbProfileView* view,
                                     const RvDbProfileStyle* style) const {
  assertReadEnabled();
  if (pviCount() < 2 || view == nullptr) return false;
  AcGePoint3dArray joined;
  for (const auto& pvi : mPVIs) {
    AcGePoint3dArray piece;
    pvi->getPointsForClip(piece, view, style);
    for (int i = 0; i < piece.length(); ++i) {
      if (i == 0 && joined.length() > 0 && joined.last().isEqualTo(piece[i], AcGeContext::gTol)) continue;
      joined.append(piece[i]);
    }
  }
  if (joined.length() < 2) return false;
  // Closed down to the view's start elevation below the first and the last point.
  const double bottom = view->startElevation();
  const AcGePoint3d front = view->transToAcad(view->transToStEl(joined.first(), false).x, bottom, false);
  const AcGePoint3d back = view->transToAcad(view->transToStEl(joined.last(), false).x, bottom, false);
  AcGePoint2dArray points;
  points.append(AcGePoint2d(front.x, front.y));
  for (int i = 0; i < joined.length(); ++i) points.append(AcGePoint2d(joined[i].x, joined[i].y));
  points.append(AcGePoint2d(back.x, back.y));
  boundary = AcGePolyline2d(points);
  return true;
}
