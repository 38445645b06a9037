// The parts of a pipe network: the stretches between the structures that interrupt the pipe (and the
// two ends), their pipes as 3D polylines and the copies of the network that draw them.
#include <algorithm>
#include <cmath>
#include <memory>

#include "RvDb3dPolyline.h"
#include "RvDbNet.h"
#include "RvNtArcPart.h"

namespace {
// A part's end this far from its vertex in plan lies on the structure's outline.
constexpr double kPartSamePoint = 1e-10;

bool apartFromVertex(const AcGePoint3d& point, const AcGePoint2d& vertexPoint) {
  return std::hypot(point.x - vertexPoint.x, point.y - vertexPoint.y) > kPartSamePoint;
}

// The bulge of the piece of segment k from start to end: where a structure's outline cuts an arc
// segment, the piece keeps its own part of the arc.
double pieceBulge(const RvDbNet& net, int k, const AcGePoint3d& start, const AcGePoint3d& end, double bulge) {
  if (bulge == 0.0) return bulge;
  AcGePoint2d p0, p1;
  net.getPointAt(k, p0);
  net.getPointAt(k + 1, p1);
  if (!apartFromVertex(start, p0) && !apartFromVertex(end, p1)) return bulge;
  return rvntarc::arcPartBulge(p0, p1, bulge, start, end);
}

// The index in the 3D form of the network vertex (by the form's vertex marks); -1 when it has none.
int formIndexOfVertex(const AcDbIntArray& marks, int networkVertex) {
  for (int j = 0, seen = -1; j < marks.length(); ++j)
    if (marks[j] == 1 && ++seen == networkVertex) return j;
  return -1;
}
}  // namespace

AcGeIntArray RvDbNet::partBoundaries() const {
  const int n = numVerts();
  AcGeIntArray boundaries;
  for (int i = 0; i < n; ++i)
    if (vertex(i)->isBreakEntity()) boundaries.append(i);
  if (boundaries.isEmpty() || boundaries.first() != 0) boundaries.insertAt(0, 0);
  if (n > 0 && boundaries.last() != n - 1) boundaries.append(n - 1);
  return boundaries;
}

int RvDbNet::numPartOfNet() const {
  assertReadEnabled();
  const int n = numVerts();
  int j = 0;
  for (int i = 0; i < n; ++i)
    if (vertex(i)->isBreakEntity()) ++j;
  const bool firstBreaks = n > 0 && vertex(0)->isBreakEntity();
  const bool lastBreaks = n > 0 && vertex(n - 1)->isBreakEntity();
  if (j == 0) return 1;
  if (j == 1) return firstBreaks || lastBreaks ? 1 : 2;
  if (firstBreaks && lastBreaks) return j - 1;
  if (firstBreaks || lastBreaks) return j;
  return j + 1;
}

int RvDbNet::getPartOfNet(int part, RvDb3dPolyline& out, int& first, int& last) const {
  assertReadEnabled();
  const AcGeIntArray boundaries = partBoundaries();
  if (part < 0 || part >= numPartOfNet() || part + 1 >= boundaries.length()) return 0;
  const int from = boundaries[part], to = boundaries[part + 1];
  out.reset(0);
  if (out.isClosed()) out.setClosed(false);
  AcGePoint3d start, end;
  double bulge = 0.0;
  for (int i = from; i < to; ++i) {
    getSegment(i, start, end, bulge);
    out.addVertexAt(out.numVerts(), start, pieceBulge(*this, i, start, end, bulge));
  }
  out.addVertexAt(out.numVerts(), end, 0.0);

  RvDb3dPolyline form(1.0, 0.0);
  AcDbIntArray marks;
  get3dPolyline(form, &marks);
  first = formIndexOfVertex(marks, from);
  last = formIndexOfVertex(marks, to);
  AcGePoint2d fromPoint, toPoint;
  getPointAt(from, fromPoint);
  getPointAt(to, toPoint);
  AcGePoint3d outStart, outEnd;
  out.getPointAt(0, outStart);
  out.getPointAt(out.numVerts() - 1, outEnd);
  // The pipe begins and ends on the outlines of the structures: the points after and before them.
  if (apartFromVertex(outStart, fromPoint)) ++first;
  if (apartFromVertex(outEnd, toPoint)) --last;
  return 1;
}

int RvDbNet::getPartOfNetNumber(double param, int& part) const {
  assertReadEnabled();
  if (!(param >= 0.0) || param >= numVerts()) return 0;
  const AcGeIntArray b = partBoundaries();
  const int count = b.length();
  const double whole = std::trunc(param);
  for (int i = 0; i + 1 < count; ++i) {
    if ((b[i] < param && param < b[i + 1]) || whole == b[i]) {
      part = i;
      return 1;
    }
  }
  // At the last vertex (or past it within its parameter), the last part.
  part = std::max(0, count - 2);
  return 1;
}

RvDbNet* RvDbNet::getPartOfNetDrawing(int first, int last) const {
  assertReadEnabled();
  std::unique_ptr<RvDbNet> copy(RvDbNet::cast(clone()));
  if (copy == nullptr) return nullptr;
  const int lo = std::min(first, last), hi = std::max(first, last);
  while (copy->numVerts() - 1 > hi && copy->numVerts() > 0) copy->removeVertexAt(copy->numVerts() - 1);
  for (int i = 0; i < lo && copy->numVerts() > 0; ++i) copy->removeVertexAt(0);
  return copy.release();
}
