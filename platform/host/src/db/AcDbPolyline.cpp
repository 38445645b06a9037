/*
 * Keeps a planar polyline as a list of 2D vertices with one normal and one elevation, and answers
 * curve, edit, draw, grip and file requests from it. The bulge and widths of a vertex belong to
 * the segment that starts there, so on an open polyline those of the last vertex shape nothing.
 * toWorld lifts plane points into space, and getPath turns the vertices into path pieces, segment
 * i covering parameters i to i + 1. Length, hit tests, exploding, object snaps and drawing without
 * widths work from that path.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "DbCurvePath.h"
#include "DbList.h"
#include "DbPolylineGrips.h"
#include "acgi.h"
#include "acutads.h"
#include "dbents.h"
#include "dbpl.h"
#include "geplane.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, LWPOLYLINE, "AcDb")

namespace {
constexpr Adesk::UInt32 kPolylineVersion = 1;
// Vertex counts above this in a file are damage, not data.
constexpr Adesk::UInt32 kPolylineMaxVerts = 1u << 26;
}  // namespace

AcDbPolyline::AcDbPolyline() = default;
AcDbPolyline::AcDbPolyline(unsigned int num_verts) { mVerts.reserve(num_verts); }
AcDbPolyline::~AcDbPolyline() = default;

unsigned int AcDbPolyline::numVerts() const {
  assertReadEnabled();
  return unsigned(mVerts.size());
}

unsigned int AcDbPolyline::numSegs() const {
  size_t n = mVerts.size();
  // A closed polyline has one more segment, from the last vertex to the first: 4 vertices give 4
  // segments closed and 3 open. Two closed vertices give 2 segments, out and back.
  if (n < 2) return 0;
  return unsigned(mClosed ? n : n - 1);
}

AcGePoint3d AcDbPolyline::toWorld(const AcGePoint2d& p) const {
  AcGePoint3d q(p.x, p.y, mElevation);
  if (mNormal.isEqualTo(AcGeVector3d::kZAxis)) return q;
  return q.transformBy(AcGeMatrix3d::planeToWorld(mNormal));
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge, double startWidth,
                                            double endWidth, Adesk::Int32 vertexIdentifier) {
  // An index equal to the vertex count is allowed and appends.
  if (index > mVerts.size()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  Vertex v;
  v.pt = pt;
  v.bulge = bulge;
  // A negative width stands for the constant width, while zero is kept as a real width of zero.
  // With a constant width of 0.5, widths of -1 and 2 are stored as 0.5 and 2.
  v.startWidth = startWidth < 0 ? mConstantWidth : startWidth;
  v.endWidth = endWidth < 0 ? mConstantWidth : endWidth;
  v.id = vertexIdentifier;
  mVerts.insert(mVerts.begin() + index, v);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
  if (index >= mVerts.size()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mVerts.erase(mVerts.begin() + index);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& pt) const {
  assertReadEnabled();
  if (index >= mVerts.size()) return Acad::eInvalidIndex;
  pt = toWorld(mVerts[index].pt);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& pt) const {
  assertReadEnabled();
  if (index >= mVerts.size()) return Acad::eInvalidIndex;
  pt = mVerts[index].pt;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& pt) {
  if (index >= mVerts.size()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mVerts[index].pt = pt;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
  assertReadEnabled();
  if (index >= mVerts.size()) return Acad::eInvalidIndex;
  bulge = mVerts[index].bulge;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  if (index >= mVerts.size()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mVerts[index].bulge = bulge;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
  assertReadEnabled();
  if (index >= mVerts.size()) return Acad::eInvalidIndex;
  startWidth = mVerts[index].startWidth;
  endWidth = mVerts[index].endWidth;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
  if (index >= mVerts.size()) return Acad::eInvalidIndex;
  // Here a negative width is an error, not a request for the constant width as in addVertexAt.
  // mConstantWidth is not changed, so getConstantWidth fails once a vertex differs from it.
  if (startWidth < 0 || endWidth < 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mVerts[index].startWidth = startWidth;
  mVerts[index].endWidth = endWidth;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolyline::getStartWidthAt(unsigned int index, double& w) const {
  double e;
  return getWidthsAt(index, w, e);
}
Acad::ErrorStatus AcDbPolyline::getEndWidthAt(unsigned int index, double& w) const {
  double s;
  return getWidthsAt(index, s, w);
}
Acad::ErrorStatus AcDbPolyline::getVertexIdentifierAt(unsigned int index, Adesk::Int32& id) const {
  assertReadEnabled();
  if (index >= mVerts.size()) return Acad::eInvalidIndex;
  id = mVerts[index].id;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolyline::setVertexIdentifierAt(unsigned int index, Adesk::Int32 id) {
  if (index >= mVerts.size()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mVerts[index].id = id;
  return Acad::eOk;
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
  assertReadEnabled();
  if (mVerts.empty()) return kEmpty;
  if (mVerts.size() == 1) return index == 0 ? kPoint : kEmpty;
  if (index >= numSegs()) return kEmpty;
  const Vertex& a = mVerts[index];
  const Vertex& b = mVerts[(index + 1) % mVerts.size()];
  // Tested before the bulge, so two equal points are coincident whatever their bulge is, and the
  // line and arc getters refuse them.
  if (a.pt.isEqualTo(b.pt)) return kCoincident;
  return a.bulge != 0 ? kArc : kLine;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg2d& ln) const {
  if (segType(index) != kLine) return Acad::eInvalidIndex;
  ln.set(mVerts[index].pt, mVerts[(index + 1) % mVerts.size()].pt);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg3d& ln) const {
  if (segType(index) != kLine) return Acad::eInvalidIndex;
  ln.set(toWorld(mVerts[index].pt), toWorld(mVerts[(index + 1) % mVerts.size()].pt));
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const {
  if (segType(index) != kArc) return Acad::eInvalidIndex;
  // The host's flag false: the number is tan(angle / 4), not the arc's height.
  arc.set(mVerts[index].pt, mVerts[(index + 1) % mVerts.size()].pt, mVerts[index].bulge, false);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const {
  if (segType(index) != kArc) return Acad::eInvalidIndex;
  RvDbCurvePath path;
  getPath(path);
  // Relies on getPath adding one piece per segment in order, so that piece and segment numbers
  // agree.
  const auto& pc = path.pieces[index];
  // The point halfway along settles which way the arc goes round; its two ends alone would fit
  // either side of the chord.
  AcGePoint3d mid = pc.pointAt(0.5);
  arc.set(pc.p0, mid, pc.p1);
  return Acad::eOk;
}

Adesk::Boolean AcDbPolyline::onSegAt(unsigned int index, const AcGePoint2d& pt2d, double& param) const {
  assertReadEnabled();
  if (index >= numSegs()) return false;
  RvDbCurvePath path;
  getPath(path);
  const auto& pc = path.pieces[index];
  AcGePoint3d p = toWorld(pt2d);
  double u = pc.closestU(p, false);
  // The closest point counts as a hit only within the tolerance; param stays untouched on a miss.
  if (pc.pointAt(u).distanceTo(p) > rvdbOnCurveTol(p)) return false;
  // The parameter counts whole segments before the hit: halfway along segment 2 gives 2.5.
  param = index + u;
  return true;
}

void AcDbPolyline::setClosed(Adesk::Boolean closed) {
  assertWriteEnabled();
  mClosed = closed;
}
void AcDbPolyline::setPlinegen(Adesk::Boolean plinegen) {
  assertWriteEnabled();
  mPlinegen = plinegen;
}
Adesk::Boolean AcDbPolyline::hasPlinegen() const {
  assertReadEnabled();
  return mPlinegen;
}
double AcDbPolyline::elevation() const {
  assertReadEnabled();
  return mElevation;
}
void AcDbPolyline::setElevation(double elev) {
  assertWriteEnabled();
  mElevation = elev;
}
double AcDbPolyline::thickness() const {
  assertReadEnabled();
  return mThickness;
}
Acad::ErrorStatus AcDbPolyline::setThickness(double t) {
  assertWriteEnabled();
  mThickness = t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const {
  assertReadEnabled();
  // Every vertex is compared exactly, even the last one of an open polyline, whose widths are not
  // drawn. An empty polyline answers the stored constant width.
  for (const Vertex& v : mVerts)
    if (v.startWidth != mConstantWidth || v.endWidth != mConstantWidth) return Acad::eInvalidInput;
  width = mConstantWidth;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width) {
  if (width < 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Kept as well as written to the vertices, because addVertexAt and subCurve use it for vertices
  // made later.
  mConstantWidth = width;
  for (Vertex& v : mVerts) v.startWidth = v.endWidth = width;
  return Acad::eOk;
}
AcGeVector3d AcDbPolyline::normal() const {
  assertReadEnabled();
  return mNormal;
}
void AcDbPolyline::getEcs(AcGeMatrix3d& retVal) const { retVal.setToPlaneToWorld(normal()); }
void AcDbPolyline::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return;
  assertWriteEnabled();
  // Stored at unit length, because projected() takes an elevation as a dot product with it. The
  // vertices keep their plane coordinates, so turning the normal moves them in space.
  mNormal = normal.normal();
}
Adesk::Boolean AcDbPolyline::isOnlyLines() const { return !hasBulges(); }
Adesk::Boolean AcDbPolyline::hasBulges() const {
  assertReadEnabled();
  for (const Vertex& v : mVerts)
    if (v.bulge != 0) return true;
  return false;
}
Adesk::Boolean AcDbPolyline::hasWidth() const {
  assertReadEnabled();
  for (const Vertex& v : mVerts)
    if (v.startWidth != 0 || v.endWidth != 0) return true;
  return false;
}
Acad::ErrorStatus AcDbPolyline::reset(Adesk::Boolean reuse, unsigned int numVerts) {
  assertWriteEnabled();
  // Without reuse the list is emptied whatever numVerts says. With reuse it can only be cut short:
  // 5 vertices and numVerts 3 leave the first 3, and a larger numVerts changes nothing.
  if (!reuse) mVerts.clear();
  else if (numVerts < mVerts.size()) mVerts.resize(numVerts);
  return Acad::eOk;
}
double AcDbPolyline::length() const {
  RvDbCurvePath path;
  getPath(path);
  return path.length();
}

Adesk::Boolean AcDbPolyline::isClosed() const {
  assertReadEnabled();
  return mClosed;
}

// Walking a long polyline point by point would rebuild its whole path at every point: only the piece
// that holds the parameter is made, chosen (the first whose end, within the path's tolerance, is not
// before the parameter; the last one otherwise) and evaluated as the whole path would be.
Acad::ErrorStatus AcDbPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
  const unsigned segs = numSegs();
  // Empty and single-vertex polylines have no segment to pick from, so the base class answers.
  if (segs == 0) return AcDbCurve::getPointAtParam(param, point);
  assertReadEnabled();
  const double end = (segs - 1) + 1.0;
  const double tol = 1e-12 * std::max(1.0, std::abs(end));
  if (param < 0.0 - tol || param > end + tol) return Acad::eInvalidInput;
  unsigned i = segs - 1;  // a parameter that is no number falls to the last piece
  // With 8 segments, 5.5 starts the search at piece 3 and stops at 5, the first that does not end
  // before it. A whole number such as 5 stops at 4, so a vertex is taken as the end of the segment
  // before it.
  if (param == param) {
    // Every piece before floor(param) - 2 ends before the parameter; from there, the first that does not.
    i = param > 3.0 ? std::min(static_cast<unsigned>(std::floor(param)) - 2, segs - 1) : 0;
    while (i + 1 < segs && !(param <= (i + 1.0) + tol)) ++i;
  }
  const Vertex& a = mVerts[i];
  const Vertex& b = mVerts[(i + 1) % mVerts.size()];
  RvDbCurvePath path;
  // Built with the same arguments as in getPath, so both give the same point; change the two
  // together.
  path.addBulge(toWorld(a.pt), toWorld(b.pt), a.bulge, mNormal, i, i + 1.0);
  const RvDbCurvePath::Piece& pc = path.pieces.front();
  // The parameter may overshoot the ends by the tolerance, so the fraction is held between 0 and
  // 1.
  const double u = pc.t1 == pc.t0 ? 0.0 : std::clamp((param - pc.t0) / (pc.t1 - pc.t0), 0.0, 1.0);
  point = u == 0 ? pc.p0 : u == 1 ? pc.p1 : pc.pointAt(u);
  return Acad::eOk;
}

bool AcDbPolyline::getPath(RvDbCurvePath& path) const {
  size_t n = mVerts.size();
  if (n == 0) return false;
  if (n == 1) {
    // One vertex gives a piece of no length over parameters 0 to 0, so callers still get a point.
    AcGePoint3d p = toWorld(mVerts[0].pt);
    path.addLine(p, p, 0, 0);
    return true;
  }
  for (unsigned i = 0; i < numSegs(); ++i) {
    const Vertex& a = mVerts[i];
    const Vertex& b = mVerts[(i + 1) % n];
    path.addBulge(toWorld(a.pt), toWorld(b.pt), a.bulge, mNormal, i, i + 1.0);
  }
  path.closed = mClosed;
  return true;
}

// Signed area by the shoelace over the vertices plus each arc's circular segment; the host answers
// the area's size.
Acad::ErrorStatus AcDbPolyline::getArea(double& area) const {
  assertReadEnabled();
  double sum = 0;
  size_t n = mVerts.size();
  for (unsigned i = 0; i < numSegs(); ++i) {
    const Vertex& a = mVerts[i];
    const Vertex& b = mVerts[(i + 1) % n];
    // Twice the signed area of the triangle from the plane's origin to this segment; the halving
    // comes at the end.
    sum += a.pt.x * b.pt.y - b.pt.x * a.pt.y;
    if (a.bulge != 0 && !a.pt.isEqualTo(b.pt)) {
      // The circular segment between arc and chord is added doubled as well, signed by the bulge.
      // From (0,0) to (2,0) with bulge 1, theta is pi, the radius 1 and the term pi, so the area
      // is pi / 2, a half disc of radius 1.
      double chord = (b.pt - a.pt).length();
      double theta = 4 * std::atan(a.bulge);
      double r = chord / (2 * std::sin(std::abs(theta) / 2));
      sum += r * r * (theta - std::sin(theta));
    }
  }
  // An open polyline counts as closed by its chord back to the start.
  if (!mClosed && n > 1) sum += mVerts[n - 1].pt.x * mVerts[0].pt.y - mVerts[0].pt.x * mVerts[n - 1].pt.y;
  area = std::abs(sum) / 2;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::extend(double newParam) {
  const size_t n = mVerts.size();
  if (mClosed || n < 2) return Acad::eNotApplicable;
  if (!std::isfinite(newParam)) return Acad::eInvalidInput;
  const double end = double(n - 1);
  if (newParam >= 0 && newParam <= end) return Acad::eInvalidInput;
  // The segment extended, its local parameter u of the new end (below 0 or above 1) and the end moved.
  const bool atStart = newParam < 0;
  const size_t seg = atStart ? 0 : n - 2;
  // With 3 vertices, 2.5 extends segment 1 to u = 1.5, and -0.5 extends segment 0 to u = -0.5. On
  // a straight segment 10 long, either moves its end 5 outward.
  const double u = atStart ? newParam : newParam - double(seg);
  const AcGePoint2d a = mVerts[seg].pt, b = mVerts[seg + 1].pt;
  const double bulge = mVerts[seg].bulge;
  const AcGeVector2d chord = b - a;
  const double d = chord.length();
  if (d == 0) return Acad::eDegenerateGeometry;
  AcGePoint2d moved;
  double newBulge = 0;
  if (bulge == 0) {
    moved = a + chord * u;
  } else {
    // The arc turns by theta = 4 atan(bulge) about its centre; the parameter follows the angle.
    const double theta = 4 * std::atan(bulge);
    // The whole angle after extending, measured from the end that stays in place: the far end when
    // the start moves, the near end otherwise.
    const double span = theta * (atStart ? 1 - u : u);
    // At a full turn both ends would meet, and no bulge could describe the arc.
    if (std::abs(span) >= 2 * AcGe::kPi) return Acad::eInvalidInput;
    const AcGeVector2d left(-chord.y / d, chord.x / d);
    // The factor is half the chord divided by tan(theta / 2), written in terms of the bulge. It is
    // zero for a half circle, whose centre is the middle of the chord, and changes side with the
    // sign of the bulge.
    const AcGePoint2d center = a + chord * 0.5 + left * (d / 2 * (1 - bulge * bulge) / (2 * bulge));
    const double phi = theta * u, c = std::cos(phi), sn = std::sin(phi);
    const AcGeVector2d r = a - center;
    moved = center + AcGeVector2d(r.x * c - r.y * sn, r.x * sn + r.y * c);
    // A half circle (bulge 1) extended to u = 1.5 turns by 3 pi / 2 and gets bulge tan(3 pi / 8),
    // about 2.414.
    newBulge = std::tan(span / 4);
  }
  // Write access is asked for only here, after every check that can refuse the request.
  assertWriteEnabled();
  if (atStart) {
    mVerts[0].pt = moved;
  } else {
    mVerts[n - 1].pt = moved;
  }
  if (bulge != 0) mVerts[seg].bulge = newBulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::reverseCurve() {
  assertWriteEnabled();
  size_t n = mVerts.size();
  if (n < 2) return Acad::eOk;
  std::vector<Vertex> r(n);
  if (!mClosed) {
    for (size_t i = 0; i < n; ++i) r[i] = mVerts[n - 1 - i];
    // The segment data moves with its segment and turns round.
    for (size_t i = 0; i + 1 < n; ++i) {
      // Segment i of the result joins old vertices n-1-i and n-2-i, and its data was stored on the
      // latter. With 3 vertices, new segment 0 takes its data from old vertex 1.
      const Vertex& seg = mVerts[n - 2 - i];
      // Seen from the other end a left turn is a right turn, so the bulge changes sign and the
      // widths swap.
      r[i].bulge = -seg.bulge;
      r[i].startWidth = seg.endWidth;
      r[i].endWidth = seg.startWidth;
    }
    r[n - 1].bulge = 0;
  } else {
    // Vertex 0 stays first; segment i of the result is segment n-1-i of the original reversed.
    for (size_t i = 0; i < n; ++i) r[i] = mVerts[(n - i) % n];
    // With 4 vertices the order becomes 0, 3, 2, 1, and new segment 0, from 0 to 3, takes its data
    // from old segment 3.
    for (size_t i = 0; i < n; ++i) {
      const Vertex& seg = mVerts[(n - 1 - i) % n];
      r[i].bulge = -seg.bulge;
      r[i].startWidth = seg.endWidth;
      r[i].endWidth = seg.startWidth;
    }
  }
  mVerts = std::move(r);
  return Acad::eOk;
}

// A polyline for parameters [from, to]: whole segments in between, the cut segments shortened
// with the bulge of their remaining angle.
AcDbCurve* AcDbPolyline::subCurve(double from, double to) const {
  size_t n = mVerts.size();
  if (n < 2 || from > to) return nullptr;
  RvDbCurvePath path;
  getPath(path);
  auto* pl = new AcDbPolyline;
  pl->setPropertiesFrom(this);
  pl->mNormal = mNormal;
  pl->mElevation = mElevation;
  pl->mConstantWidth = mConstantWidth;
  AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(mNormal);
  // The path works in world space, so a point on it is brought back to plane coordinates; the
  // height is dropped because the elevation has been copied already.
  auto planePoint = [&](double t) {
    AcGePoint3d p;
    path.pointAt(t, p);
    if (!mNormal.isEqualTo(AcGeVector3d::kZAxis)) p.transformBy(toPlane);
    return AcGePoint2d(p.x, p.y);
  };
  auto partBulge = [&](unsigned seg, double u0, double u1) {
    double b = mVerts[seg].bulge;
    if (b == 0) return 0.0;
    // The bulge is the tangent of a quarter of the angle, so a part of the angle scales the
    // arctangent. Half of a half circle gives tan(pi / 8), about 0.414.
    return std::tan(std::atan(b) * (u1 - u0));
  };
  // A range from 0.5 to 2.25 visits segments 0, 1 and 2, cut to 0.5-1, 0-1 and 0-0.25; the end
  // vertex added after the loop makes 4 vertices.
  unsigned first = unsigned(std::floor(from)), last = unsigned(std::ceil(to));
  if (first >= numSegs()) first = numSegs() - 1;
  for (unsigned seg = first; seg < last && seg < numSegs(); ++seg) {
    double u0 = std::max(0.0, from - seg), u1 = std::min(1.0, to - seg);
    // Skips a segment that the range only touches; when from equals to, the result is the single
    // end vertex.
    if (u1 <= u0) continue;
    Vertex v = mVerts[seg];
    v.pt = planePoint(seg + u0);
    v.bulge = partBulge(seg, u0, u1);
    pl->mVerts.push_back(v);
  }
  Vertex end;
  end.pt = planePoint(to);
  end.startWidth = end.endWidth = mConstantWidth;
  pl->mVerts.push_back(end);
  return pl;
}

// Each segment moved to the right by dist (an arc's radius grows when it turns to the left);
// neighbouring straight segments meet at the intersection of their offset lines, other joints are
// joined by a straight piece.
Acad::ErrorStatus AcDbPolyline::offsetCurves(double dist, AcDbVoidPtrArray& out) const {
  size_t n = mVerts.size();
  if (n < 2) return Acad::eDegenerateGeometry;
  struct Seg {
    AcGePoint2d a, b;
    double bulge;
  };
  std::vector<Seg> segs;
  for (unsigned i = 0; i < numSegs(); ++i) {
    AcGePoint2d a = mVerts[i].pt, b = mVerts[(i + 1) % n].pt;
    // Coincident vertices give no direction to offset along, and the division below would be by
    // zero.
    if (a.isEqualTo(b)) continue;
    double bulge = mVerts[i].bulge;
    AcGeVector2d chord = b - a;
    AcGeVector2d right(chord.y, -chord.x);
    right = right * (1.0 / right.length());
    if (bulge == 0) {
      segs.push_back({a + right * dist, b + right * dist, 0.0});
      continue;
    }
    double theta = 4 * std::atan(bulge);
    double len = chord.length();
    AcGeVector2d left(-chord.y / len, chord.x / len);
    AcGePoint2d mid(a.x + chord.x / 2, a.y + chord.y / 2);
    // For turns of less than a half circle, the centre lies to the left of the chord on a left
    // turn; on a right turn the tangent is negative and puts it to the right.
    AcGePoint2d c = mid + left * ((len / 2) / std::tan(theta / 2));
    double r = std::abs((len / 2) / std::sin(theta / 2));
    // Moving right leads away from the centre of a left turn and towards that of a right turn. A
    // right turn of radius 5 offset by 6 would get radius -1, and the whole offset fails.
    double r2 = theta > 0 ? r + dist : r - dist;
    if (!(r2 > 0)) return Acad::eDegenerateGeometry;
    AcGeVector2d ua = (a - c) * (1.0 / r), ub = (b - c) * (1.0 / r);
    // Both ends move along their radii, so the angle turned, and with it the bulge, stays the
    // same.
    segs.push_back({c + ua * r2, c + ub * r2, bulge});
  }
  if (segs.empty()) return Acad::eDegenerateGeometry;
  auto* pl = new AcDbPolyline;
  pl->setPropertiesFrom(this);
  pl->mNormal = mNormal;
  pl->mElevation = mElevation;
  auto lineMeet = [](const Seg& s, const Seg& t, AcGePoint2d& p) {
    AcGeVector2d d1 = s.b - s.a, d2 = t.b - t.a;
    double den = d1.x * d2.y - d1.y * d2.x;
    // Scaled by both lengths, so the test depends on the angle between the lines and not on their
    // size.
    if (std::abs(den) < 1e-12 * d1.length() * d2.length()) return false;
    AcGeVector2d w = t.a - s.a;
    // Offsetting the corner (0,0), (10,0), (10,10) by 1 gives lines starting at (0,-1) and (11,0);
    // k is 1.1 and they meet at (11,-1).
    double k = (w.x * d2.y - w.y * d2.x) / den;
    p = s.a + d1 * k;
    return true;
  };
  std::vector<Vertex> verts;
  for (size_t i = 0; i < segs.size(); ++i) {
    Vertex v;
    v.pt = segs[i].a;
    v.bulge = segs[i].bulge;
    if (i > 0 || mClosed) {
      const Seg& prev = segs[(i + segs.size() - 1) % segs.size()];
      AcGePoint2d p;
      if (prev.bulge == 0 && segs[i].bulge == 0 && lineMeet(prev, segs[i], p)) {
        // One vertex serves both segments: the previous line runs to whatever vertex comes next,
        // so it now ends here as well.
        v.pt = p;
      } else if (!prev.b.isEqualTo(segs[i].a) && (i > 0)) {
        // The previous segment gets an end vertex of its own, and the straight piece from there to
        // this start fills the gap.
        Vertex joint;
        joint.pt = prev.b;
        verts.push_back(joint);
      }
    }
    verts.push_back(v);
  }
  if (!mClosed) {
    Vertex end;
    end.pt = segs.back().b;
    verts.push_back(end);
  }
  pl->mVerts = std::move(verts);
  pl->mClosed = mClosed;
  out.append(pl);
  return Acad::eOk;
}

namespace {

// Whether every segment of the polyline has one width from its start to its end, the same for all.
bool polylineOfOneWidth(const AcDbPolyline& pl) {
  // An open polyline needs at least one vertex here, or the unsigned count below wraps round;
  // rvdbDrawPolylineWidths rules out fewer than two before it calls.
  double first = 0.0, start = 0.0, end = 0.0;
  // The last vertex of an open polyline starts no segment: its widths are not drawn.
  const unsigned int segments = pl.isClosed() ? pl.numVerts() : pl.numVerts() - 1;
  for (unsigned int i = 0; i < segments; ++i) {
    if (pl.getWidthsAt(i, start, end) != Acad::eOk) return false;
    if (i == 0) first = start;
    if (start != first || end != first) return false;
  }
  return true;
}

// A segment whose width changes along it, filled: the outline of its two edges, each point half the
// width (grown evenly from the start's to the end's) to either side of the centre line.
void drawTaperedPolylineSegment(AcGiWorldDraw* mode, const AcDbPolyline& pl, unsigned int i) {
  double startWidth = 0.0, endWidth = 0.0;
  if (pl.getWidthsAt(i, startWidth, endWidth) != Acad::eOk) return;
  std::vector<AcGePoint3d> centre;
  if (pl.segType(i) == AcDbPolyline::kArc) {
    AcGeCircArc3d arc;
    if (pl.getArcSegAt(i, arc) != Acad::eOk) return;
    const double sweep = arc.endAng() - arc.startAng();
    // About 16 steps to a half circle and never fewer than 8: a quarter circle gets 8, three
    // quarters about 24.
    const int steps = std::max(8, static_cast<int>(std::ceil(std::fabs(sweep) * 16 / 3.14159265358979323846)));
    for (int k = 0; k <= steps; ++k) centre.push_back(arc.evalPoint(arc.startAng() + sweep * k / steps));
  } else {
    AcGeLineSeg3d seg;
    if (pl.getLineSegAt(i, seg) != Acad::eOk) return;
    centre = {seg.startPoint(), seg.endPoint()};
  }
  if (centre.size() < 2 || centre.front().isEqualTo(centre.back())) return;
  // Without width the outline would enclose nothing, so the centre line is drawn instead.
  if (startWidth == 0.0 && endWidth == 0.0) {
    mode->geometry().polyline(Adesk::UInt32(centre.size()), centre.data());
    return;
  }
  const AcGeVector3d n = pl.normal();
  std::vector<AcGePoint3d> left, right;
  for (size_t k = 0; k < centre.size(); ++k) {
    // Direction from the neighbour before to the one after; at either end the point itself stands
    // in for the missing neighbour.
    const AcGeVector3d along = centre[std::min(k + 1, centre.size() - 1)] - centre[k > 0 ? k - 1 : 0];
    if (along.isZeroLength()) continue;
    const AcGeVector3d side = n.crossProduct(along).normal();
    // From width 2 to width 4 over 8 steps, the middle point (k = 4) gets 3 / 2 = 1.5 to each
    // side.
    const double half = (startWidth + (endWidth - startWidth) * double(k) / double(centre.size() - 1)) / 2;
    left.push_back(centre[k] + side * half);
    right.push_back(centre[k] - side * half);
  }
  std::vector<AcGePoint3d> outline(left.begin(), left.end());
  // The right edge is added backwards, so the outline runs out along one side and back along the
  // other.
  outline.insert(outline.end(), right.rbegin(), right.rend());
  if (outline.size() < 3) return;
  mode->geometry().polygon(Adesk::UInt32(outline.size()), outline.data());
}

}  // namespace

bool rvdbDrawPolylineWidths(AcGiWorldDraw* mode, const AcDbPolyline& pl) {
  // False tells the caller to draw the polyline itself; one with thickness goes that way even if
  // it has widths.
  if (pl.thickness() != 0.0 || !pl.hasWidth() || pl.numVerts() < 2) return false;
  if (polylineOfOneWidth(pl)) {
    mode->geometry().pline(pl);
    return true;
  }
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  // Fill is forced on for the tapered outlines and put back afterwards, so later drawing keeps the
  // earlier setting.
  const AcGiFillType fill = traits.fillType();
  traits.setFillType(kAcGiFillAlways);
  const unsigned int segments = pl.isClosed() ? pl.numVerts() : pl.numVerts() - 1;
  for (unsigned int i = 0; i < segments; ++i) drawTaperedPolylineSegment(mode, pl, i);
  traits.setFillType(fill);
  return true;
}

Adesk::Boolean AcDbPolyline::subWorldDraw(AcGiWorldDraw* mode) {
  if (rvdbDrawPolylineWidths(mode, *this)) return true;
  RvDbCurvePath path;
  if (!getPath(path)) return true;
  const RvDbThicknessScope thick(mode, mThickness);
  rvdbDrawPath(mode, path, mThickness != 0.0 ? &mNormal : nullptr);
  return true;
}

// Vertices are moved in the world and brought back into the plane of the transformed normal; a
// mirror turns arcs round.
Acad::ErrorStatus AcDbPolyline::subTransformBy(const AcGeMatrix3d& xform) {
  AcGeVector3d n = mNormal;
  n.transformBy(xform);
  // A matrix that shrinks the normal to nothing leaves no plane to work in, so it is refused
  // before anything changes.
  if (n.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  n = n.normal();
  AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(n);
  double scale = xform.scale();
  double elev = mElevation;
  for (Vertex& v : mVerts) {
    // toWorld still needs the old normal and elevation, so both members are replaced only after
    // the loop.
    AcGePoint3d p = toWorld(v.pt);
    p.transformBy(xform).transformBy(toPlane);
    v.pt.set(p.x, p.y);
    elev = p.z;
    v.startWidth *= scale;
    v.endWidth *= scale;
    if (xform.det() < 0) v.bulge = -v.bulge;
  }
  mNormal = n;
  mElevation = mVerts.empty() ? mElevation : elev;
  mConstantWidth *= scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  RvDbCurvePath path;
  if (!getPath(path) || mVerts.size() < 2) return Acad::eNotApplicable;
  AcGeVector3d x, y;
  AcGeMatrix3d m = AcGeMatrix3d::planeToWorld(mNormal);
  x = AcGeVector3d(1, 0, 0).transformBy(m);
  y = AcGeVector3d(0, 1, 0).transformBy(m);
  for (const auto& pc : path.pieces) {
    AcDbEntity* piece;
    if (!pc.arc) {
      piece = new AcDbLine(pc.p0, pc.p1);
    } else {
      // The arc counter-clockwise about the normal from its first to its last point.
      AcGePoint3d s = pc.sweep > 0 ? pc.p0 : pc.p1, e = pc.sweep > 0 ? pc.p1 : pc.p0;
      auto ang = [&](const AcGePoint3d& p) {
        AcGeVector3d v = p - pc.center;
        return std::atan2(v.dotProduct(y), v.dotProduct(x));
      };
      piece = new AcDbArc(pc.center, mNormal, pc.radius, ang(s), ang(e));
    }
    piece->setPropertiesFrom(this);
    entitySet.append(piece);
  }
  return Acad::eOk;
}

RvDbPlineShape AcDbPolyline::planeShape() const {
  // Points and bulges are parallel lists with one entry per vertex, which subMoveGripPointsAt
  // counts on when it copies them back by index.
  RvDbPlineShape shape;
  shape.closed = mClosed;
  for (const Vertex& v : mVerts) {
    shape.points.push_back(v.pt);
    shape.bulges.push_back(v.bulge);
  }
  return shape;
}

namespace {
// An offset in the world as a move within the polyline's plane.
AcGeVector2d lwPlaneOffset(const AcGeVector3d& offset, const AcGeVector3d& normal) {
  AcGeVector3d local = offset;
  local.transformBy(AcGeMatrix3d::worldToPlane(normal));
  // The part of the offset along the normal is dropped, so moving grips or stretch points never
  // changes the elevation.
  return AcGeVector2d(local.x, local.y);
}
}  // namespace

Acad::ErrorStatus AcDbPolyline::subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  for (const RvDbPlineGrip& g : rvdbPlineGrips(planeShape())) grips.append(toWorld(g.point));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  // The move is tried on a copy, so a failure leaves the vertices as they were.
  RvDbPlineShape shape = planeShape();
  const Acad::ErrorStatus es = rvdbMovePlineGrips(shape, indices, lwPlaneOffset(offset, mNormal));
  if (es != Acad::eOk) return es;
  for (size_t k = 0; k < mVerts.size(); ++k) {
    mVerts[k].pt = shape.points[k];
    mVerts[k].bulge = shape.bulges[k];
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  for (const Vertex& v : mVerts) points.append(toWorld(v.pt));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  const AcGeVector2d local = lwPlaneOffset(offset, mNormal);
  for (int i = 0; i < indices.length(); ++i) {
    const int k = indices[i];
    // The index is a vertex number, as subGetStretchPoints lists one point per vertex; others are
    // skipped. Bulges stay, so an arc with one end moved keeps its angle while its radius follows
    // the new chord.
    if (k >= 0 && size_t(k) < mVerts.size()) mVerts[size_t(k)].pt += local;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                                  const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                  const AcGeMatrix3d&, AcGePoint3dArray& snaps, AcDbIntArray&) const {
  assertReadEnabled();
  RvDbCurvePath path;
  if (getPath(path)) rvdbMarkedOsnaps(path, marker, mode, pickPoint, lastPoint, snaps);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  // dwgInFields reads the fields in exactly this order, so a change on one side has to be made on
  // the other too.
  f->writeUInt32(kPolylineVersion);
  f->writeBool(mClosed);
  f->writeBool(mPlinegen);
  f->writeDouble(mElevation);
  f->writeDouble(mThickness);
  f->writeDouble(mConstantWidth);
  f->writeVector3d(mNormal);
  f->writeUInt32(Adesk::UInt32(mVerts.size()));
  for (const Vertex& v : mVerts) {
    f->writePoint2d(v.pt);
    f->writeDouble(v.bulge);
    f->writeDouble(v.startWidth);
    f->writeDouble(v.endWidth);
    f->writeInt32(v.id);
  }
  return f->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0, n = 0;
  if (f->readUInt32(&version) != Acad::eOk) return f->filerStatus();
  if (version > kPolylineVersion) return Acad::eMakeMeProxy;
  f->readBool(&mClosed);
  f->readBool(&mPlinegen);
  f->readMeasure(&mElevation);
  f->readMeasure(&mThickness);
  f->readMeasure(&mConstantWidth);
  // The plane's normal is a direction: one whose length is not finite (or overflows), or is none, is
  // damage.
  AcGeVector3d normal = mNormal;
  if (f->readVector3d(&normal) == Acad::eOk &&
      f->checkValue(std::isfinite(normal.length()) && !normal.isZeroLength()) == Acad::eOk)
    mNormal = normal;
  if (f->readUInt32(&n) != Acad::eOk) return f->filerStatus();
  if (n > kPolylineMaxVerts) return Acad::eFilerError;
  // Filled aside and moved into mVerts only when the whole read has succeeded, so a failed read
  // keeps the old vertices.
  std::vector<Vertex> verts;
  // Room for the vertices a file names, up to a bound that damaged counts cannot make dear.
  verts.reserve(std::min<Adesk::UInt32>(n, 4096));
  for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
    Vertex v;
    f->readMeasure(&v.pt);
    f->readFinite(&v.bulge);
    f->readMeasure(&v.startWidth);
    f->readMeasure(&v.endWidth);
    f->readInt32(&v.id);
    verts.push_back(v);
  }
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  mVerts = std::move(verts);
  return Acad::eOk;
}

// A polyline keeps its kind when moved square onto a plane parallel to its own: only its elevation
// changes.
AcDbCurve* AcDbPolyline::projected(const AcGePlane& plane, const AcGeVector3d& dir) const {
  // An opposite normal or direction counts as parallel too; any other plane or slanting direction
  // gets null.
  if (!mNormal.isParallelTo(plane.normal()) || !dir.isParallelTo(plane.normal())) return nullptr;
  auto* pl = AcDbPolyline::cast(clone());
  if (!pl) return nullptr;
  // Measured along the polyline's own normal, whichever way the plane's points: with normal Z and
  // a plane through (3,4,7) the elevation becomes 7.
  pl->mElevation = (plane.pointOnPlane() - AcGePoint3d::kOrigin).dotProduct(mNormal);
  return pl;
}

void AcDbPolyline::subList() const {
  AcDbEntity::subList();
  acutPrintf(mClosed ? u"Closed\n" : u"Open\n");
  rvdbListValue(u"Constant width", mConstantWidth);
  rvdbListValue(u"elevation", mElevation);
  for (size_t i = 0; i < mVerts.size(); ++i) {
    rvdbListPoint(u"at point", toWorld(mVerts[i].pt));
    if (mVerts[i].bulge != 0) rvdbListValue(u"bulge", mVerts[i].bulge);
  }
  RvDbCurvePath path;
  if (getPath(path) && !path.empty()) rvdbListValue(u"length", path.length());
}
