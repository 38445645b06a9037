// The serialisable polylines: point arrays, archives, conversions from and to host polylines.
#include "RvGePolyline.h"

#include "RvGeArchiveRead.h"
#include "RvGeVectorOps.h"

#include <algorithm>
#include <cmath>

#include "dbents.h"
#include "dbpl.h"

// Holds polylines as vectors of points, with a parallel vector of bulges in the 3D arc variant,
// and carries them between archives, host polylines and host point arrays. Conversions from the
// host empty the object first, then refill it and take over the closed flag. Conversions to the
// host go through two shared builders, one for flat polylines with bulges and one for 3D polylines
// without them. The 3D arc variant must keep points and bulges equally long, so its additions,
// removals and resizes touch both vectors.
IMPLEMENT_SERIAL(RvGePolyline, CObject, 1)
IMPLEMENT_SERIAL(RvGePolyline2d, RvGePolyline, 1)
IMPLEMENT_SERIAL(RvGePolyline2dWithArc, RvGePolyline2d, 1)
IMPLEMENT_SERIAL(RvGePolyline3d, RvGePolyline, 1)
IMPLEMENT_SERIAL(RvGePolyline3dWithArc, RvGePolyline3d, 1)

namespace {

// NaN and both infinities become 0; applied to heights and bulges as they are read from an
// archive.
double finiteOrZero(double v) { return std::isfinite(v) ? v : 0.0; }

// A new lightweight polyline through the points (x, y) with the given bulges (none: 0), widths -1 and
// identifier 0, at the elevation.
template <class Point>
AcDbPolyline* buildLightweight(const std::vector<Point>& points, const std::vector<double>* bulges, double elevation,
                               int closed) {
  // Without points no entity is made, so the getters built on this return null for an empty
  // polyline.
  if (points.empty()) return nullptr;
  auto* polyline = new AcDbPolyline(static_cast<unsigned>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) {
    // A bulge list shorter than the points leaves the rest straight: with 4 points and 2 bulges,
    // vertices 2 and 3 get 0.
    const double bulge = bulges != nullptr && i < bulges->size() ? (*bulges)[i] : 0.0;
    polyline->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y), bulge, -1.0, -1.0, 0);
  }
  // A lightweight polyline has one height for all its vertices, so a point's own z is not used
  // here.
  polyline->setElevation(elevation);
  polyline->setClosed(closed != 0);
  // The entity is not added to a database here, so it passes to the caller.
  return polyline;
}

// A 3D polyline keeps each point's own z but has no bulges, so its segments are straight. Empty
// input gives null, as in buildLightweight.
AcDb3dPolyline* build3d(const std::vector<RvGePoint3d>& points, int closed) {
  if (points.empty()) return nullptr;
  auto* polyline = new AcDb3dPolyline();
  for (const RvGePoint3d& p : points) polyline->appendVertex(new AcDb3dPolylineVertex(p.GetAcGePoint3d()));
  if (closed != 0) polyline->makeClosed();
  return polyline;
}

// The 3D overload of getPointAt answers in world coordinates; the 2D one would answer in the
// polyline's own plane.
AcGePoint3d vertexWorldPoint(const AcDbPolyline* polyline, unsigned i) {
  AcGePoint3d p;
  polyline->getPointAt(i, p);
  return p;
}

// Calls visit(vertex) for each vertex of a host 3D polyline. A vertex of a polyline outside a database
// (null id) is the iterator's own entity; a database vertex is opened for reading, and skipped when
// that fails.
template <class Visit>
void walkVertices(AcDb3dPolyline* polyline, Visit visit) {
  // The iterator is allocated for the caller, hence the delete after the loop.
  AcDbObjectIterator* it = polyline->vertexIterator();
  if (it == nullptr) return;
  for (it->start(); !it->done(); it->step()) {
    const AcDbObjectId id = it->objectId();
    AcDb3dPolylineVertex* opened = nullptr;
    if (!id.isNull() && polyline->openVertex(opened, id, AcDb::kForRead) != Acad::eOk) opened = nullptr;
    if (opened != nullptr) {
      visit(*opened);
      // The vertex is closed right after the visit, so a visitor must copy what it needs and not
      // keep the reference.
      opened->close();
      continue;
    }
    // Reached with a non-null id only when opening failed; such a vertex is passed over and the
    // walk goes on.
    if (!id.isNull()) continue;
    auto* vertex = AcDb3dPolylineVertex::cast(it->entity());
    if (vertex != nullptr) visit(*vertex);
  }
  delete it;
}

}  // namespace

// --- RvGePolyline -----------------------------------------------------------------------------------

void RvGePolyline::Serialize(CArchive&) {}

RvGePoint3d RvGePolyline::GetPoint3dAt(int) { return RvGePoint3d(0.0, 0.0, 0.0); }

// IsKindOf also answers true for base classes: a 3D polyline with arcs is a 3D polyline too, so
// testing the plain class first would hide the arc variant.
int RvGePolyline::GetType() const {
  // Arc variants before their bases.
  if (IsKindOf(RUNTIME_CLASS(RvGePolyline3dWithArc))) return kRvGePolyline3dWithArc;
  if (IsKindOf(RUNTIME_CLASS(RvGePolyline2dWithArc))) return kRvGePolyline2dWithArc;
  if (IsKindOf(RUNTIME_CLASS(RvGePolyline3d))) return kRvGePolyline3d;
  if (IsKindOf(RUNTIME_CLASS(RvGePolyline2d))) return kRvGePolyline2d;
  return kRvGePolylineBase;
}

// --- RvGePolyline2d ---------------------------------------------------------------------------------

RvGePolyline2d::RvGePolyline2d(int count) : m_points(rvSizeOrZero(count)) {}

// Archive order is closed flag, elevation, point count, points; the elevation is stored once
// because the vertices share it.
void RvGePolyline2d::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_closed << m_elevation << static_cast<int>(m_points.size());
    for (RvGePoint2d& p : m_points) p.Serialize(ar);
    return;
  }
  ar >> m_closed >> m_elevation;
  rvReadCounted(ar, m_points, [&ar](RvGePoint2d& p) { p.Serialize(ar); });
}

RvGePoint3d RvGePolyline2d::GetPoint3dAt(int i) { return RvGePoint3d(m_points[i].x, m_points[i].y, m_elevation); }

AcDbEntity* RvGePolyline2d::GetAcDbEntity() const { return GetAcDbPolyline(); }

// Returns the index of the new point, so the first one added to an empty polyline gives 0.
int RvGePolyline2d::Add(double x, double y) {
  m_points.emplace_back(x, y);
  return GetCount() - 1;
}

void RvGePolyline2d::SetSize(int count) { m_points.resize(rvSizeOrZero(count)); }
void RvGePolyline2d::RemoveAt(int i) { rvRemoveAt(m_points, i); }
void RvGePolyline2d::RemoveFirst() { rvRemoveFirst(m_points); }
void RvGePolyline2d::RemoveLast() { rvRemoveLast(m_points); }
void RvGePolyline2d::RemoveAll() { m_points.clear(); }

void RvGePolyline2d::ConvertFromPolyline(AcDbPolyline* polyline) {
  RemoveAll();
  const unsigned count = polyline->numVerts();
  for (unsigned i = 0; i < count; ++i) {
    const AcGePoint3d p = vertexWorldPoint(polyline, i);
    Add(p.x, p.y);
  }
  m_closed = polyline->isClosed() ? 1 : 0;
  m_elevation = polyline->elevation();
}

void RvGePolyline2d::ConvertFromPoint2dArray(AcArray<AcGePoint2d>& points, double elevation, int closed) {
  RemoveAll();
  for (int i = 0; i < points.length(); ++i) Add(points[i].x, points[i].y);
  m_elevation = elevation;
  m_closed = closed;
}

void RvGePolyline2d::ConvertFromPoint3dArray(AcArray<AcGePoint3d>& points, int closed) {
  RemoveAll();
  for (int i = 0; i < points.length(); ++i) Add(points[i].x, points[i].y);
  // The first point's height stands for the whole polyline: heights 5, 7, 9 give elevation 5, and
  // an empty array gives 0.
  m_elevation = points.length() > 0 ? points[0].z : 0.0;
  m_closed = closed;
}

AcDbPolyline* RvGePolyline2d::GetAcDbPolyline() const {
  return buildLightweight(m_points, nullptr, m_elevation, IsClosed());
}

// --- RvGePolyline3d ---------------------------------------------------------------------------------

RvGePolyline3d::RvGePolyline3d(int count) : m_points(rvSizeOrZero(count)) {}

// Shared by both 3D classes: the arc variant writes this same block first and appends its own
// data, so a change here alters both formats.
void RvGePolyline3d::serializePoints(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_closed << static_cast<int>(m_points.size());
    for (RvGePoint3d& p : m_points) p.Serialize(ar);
    return;
  }
  ar >> m_closed;
  rvReadCounted(ar, m_points, [&ar](RvGePoint3d& p) {
    p.Serialize(ar);
    p.z = finiteOrZero(p.z);
  });
}

void RvGePolyline3d::Serialize(CArchive& ar) { serializePoints(ar); }

AcDbEntity* RvGePolyline3d::GetAcDbEntity() const { return GetAcDb3dPolyline(); }

void RvGePolyline3d::RemoveFirst() { rvRemoveFirst(m_points); }
void RvGePolyline3d::RemoveLast() { rvRemoveLast(m_points); }
void RvGePolyline3d::RemoveAll() { rvReleaseAll(m_points); }
void RvGePolyline3d::RemoveAt(int i) { rvRemoveAt(m_points, i); }
void RvGePolyline3d::SetSize(int count) { m_points.resize(rvSizeOrZero(count)); }

int RvGePolyline3d::Add(double x, double y, double z) {
  m_points.emplace_back(x, y, z);
  return GetCount() - 1;
}

void RvGePolyline3d::ConvertFromPolyline(AcDbPolyline* polyline) {
  RemoveAll();
  const unsigned count = polyline->numVerts();
  // Sized first because the loop assigns by index instead of adding.
  SetSize(static_cast<int>(count));
  const double elevation = polyline->elevation();
  for (unsigned i = 0; i < count; ++i) {
    const AcGePoint3d p = vertexWorldPoint(polyline, i);
    m_points[i].Set(p.x, p.y, elevation);
  }
  SetClosed(polyline->isClosed() ? 1 : 0);
}

void RvGePolyline3d::ConvertFrom3dPolyline(AcDb3dPolyline* polyline) {
  RemoveAll();
  walkVertices(polyline, [this](const AcDb3dPolylineVertex& vertex) {
    // Control vertices only shape a spline-fitted polyline and do not lie on its curve, so they
    // are left out.
    if (vertex.vertexType() == AcDb::k3dControlVertex) return;
    const AcGePoint3d p = vertex.position();
    Add(p.x, p.y, p.z);
  });
  SetClosed(polyline->isClosed() ? 1 : 0);
}

void RvGePolyline3d::ConvertFromPoint3dArray(AcArray<AcGePoint3d>& points, int closed) {
  RemoveAll();
  for (int i = 0; i < points.length(); ++i) Add(points[i].x, points[i].y, points[i].z);
  SetClosed(closed);
}

AcDb3dPolyline* RvGePolyline3d::GetAcDb3dPolyline() const { return build3d(m_points, IsClosed()); }

// Flattens to elevation 0: a point (1, 2, 7) becomes the vertex (1, 2).
AcDbPolyline* RvGePolyline3d::GetAcDbPolyline() const { return buildLightweight(m_points, nullptr, 0.0, IsClosed()); }

// --- RvGePolyline3dWithArc --------------------------------------------------------------------------

RvGePolyline3dWithArc::RvGePolyline3dWithArc(int count) : RvGePolyline3d(count), m_bulges(rvSizeOrZero(count)) {}

// After the shared point block come the two distances, then the bulges with a count of their own,
// read separately from the point count.
void RvGePolyline3dWithArc::Serialize(CArchive& ar) {
  serializePoints(ar);
  if (ar.IsStoring()) {
    ar << m_arcDist << m_lineDist << static_cast<int>(m_bulges.size());
    for (double b : m_bulges) ar << b;
    return;
  }
  ar >> m_arcDist >> m_lineDist;
  rvReadCounted(ar, m_bulges, [&ar](double& b) {
    ar >> b;
    b = finiteOrZero(b);
  });
  // One bulge per point: an archive with fewer bulges gives the missing ones 0, extra ones are dropped.
  m_bulges.resize(m_points.size(), 0.0);
}

// Chooses the 3D entity, which keeps heights but loses the arcs; GetAcDbPolyline keeps the arcs
// but loses the heights.
AcDbEntity* RvGePolyline3dWithArc::GetAcDbEntity() const { return GetAcDb3dPolyline(); }

void RvGePolyline3dWithArc::RemoveFirst() {
  rvRemoveFirst(m_points);
  rvRemoveFirst(m_bulges);
}

void RvGePolyline3dWithArc::RemoveLast() {
  rvRemoveLast(m_points);
  rvRemoveLast(m_bulges);
}

void RvGePolyline3dWithArc::RemoveAll() {
  rvReleaseAll(m_points);
  rvReleaseAll(m_bulges);
}

// Both vectors lose the same position; otherwise each later bulge would belong to the wrong point.
void RvGePolyline3dWithArc::RemoveAt(int i) {
  rvRemoveAt(m_points, i);
  rvRemoveAt(m_bulges, i);
}

void RvGePolyline3dWithArc::SetSize(int count) {
  m_points.resize(rvSizeOrZero(count));
  // Points gained by growing get bulge 0, a straight segment.
  m_bulges.resize(rvSizeOrZero(count), 0.0);
}

void RvGePolyline3dWithArc::SetAt(int i, const RvGePoint3d& p, double bulge) {
  RvGePolyline3d::SetAt(i, p);
  m_bulges[i] = bulge;
}

// The returned index is counted from the points and fits the bulge too while both vectors are
// equally long.
int RvGePolyline3dWithArc::Add(double x, double y, double z, double bulge) {
  m_bulges.push_back(bulge);
  return RvGePolyline3d::Add(x, y, z);
}

void RvGePolyline3dWithArc::ConvertFromPolyline(AcDbPolyline* polyline) {
  RemoveAll();
  const unsigned count = polyline->numVerts();
  SetSize(static_cast<int>(count));
  for (unsigned i = 0; i < count; ++i) {
    double bulge = 0.0;
    polyline->getBulgeAt(i, bulge);
    // Bulge i shapes the segment that leaves vertex i; it is the tangent of a quarter of the arc's
    // angle, so 1 is a half circle.
    m_bulges[i] = bulge;
    m_points[i].Set(vertexWorldPoint(polyline, i));
  }
  SetClosed(polyline->isClosed() ? 1 : 0);
}

void RvGePolyline3dWithArc::ConvertFrom3dPolyline(AcDb3dPolyline* polyline) {
  RemoveAll();
  walkVertices(polyline, [this](const AcDb3dPolylineVertex& vertex) {
    const AcGePoint3d p = vertex.position();
    // Host 3D polylines have no arcs, so each bulge is 0.
    Add(p.x, p.y, p.z, 0.0);
  });
  SetClosed(polyline->isClosed() ? 1 : 0);
}

void RvGePolyline3dWithArc::ConvertFromPoint3dArray(AcArray<AcGePoint3d>& points, int closed) {
  RemoveAll();
  SetSize(points.length());
  for (int i = 0; i < points.length(); ++i) {
    m_points[i].Set(points[i]);
    m_bulges[i] = 0.0;
  }
  SetClosed(closed);
}

AcDb3dPolyline* RvGePolyline3dWithArc::GetAcDb3dPolyline() const { return build3d(m_points, IsClosed()); }

AcDbPolyline* RvGePolyline3dWithArc::GetAcDbPolyline() const {
  return buildLightweight(m_points, &m_bulges, 0.0, IsClosed());
}

// Drops the sign and limits the size to 0.1..10000, except that 0 stays 0: 0.05 gives 0.1, -3
// gives 3 and 20000 gives 10000.
double RvGePolyline3dWithArc::limitDistance(double d) {
  const double magnitude = std::fabs(d);
  if (magnitude > 0.0 && magnitude < 0.1) return 0.1;
  if (magnitude > 10000.0) return 10000.0;
  return magnitude;
}
