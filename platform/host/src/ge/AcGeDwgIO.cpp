/*
 * Writes geometry values to a drawing filer and reads them back. Each outFields() has an
 * inFields() that takes the same fields in the same order, so a change to one needs the same
 * change in the other. The public methods pass through small templates that write or read field by
 * field and stop at the first failure. The result comes from the filer's own status, or is
 * eInvalidInput for a null filer. Single values and curves are read into locals first and change
 * only after a complete read, while arrays are filled in place.
 */
#include "gedwgio.h"

#include "dbfiler.h"
#include "gearc2d.h"
#include "gearc3d.h"
#include "geline2d.h"
#include "geline3d.h"
#include "gelnsg2d.h"
#include "gelnsg3d.h"
#include "gemat2d.h"
#include "gemat3d.h"
#include "geplane.h"
#include "gepoly2d.h"
#include "gepoly3d.h"
#include "geray2d.h"
#include "geray3d.h"
#include "gescl3d.h"

namespace {

using ES = Acad::ErrorStatus;

// The status to answer: a missing filer is invalid input; otherwise the filer's own status.
ES statusOf(AcDbDwgFiler* f) { return f ? f->filerStatus() : Acad::eInvalidInput; }

// One name for all types lets the templates below choose the filer call from the item's type.
// These overloads do not check f; putArray() and putAll() do so before calling them.
ES put(AcDbDwgFiler* f, const AcGePoint2d& v) { return f->writePoint2d(v); }
ES put(AcDbDwgFiler* f, const AcGePoint3d& v) { return f->writePoint3d(v); }
ES put(AcDbDwgFiler* f, const AcGeVector2d& v) { return f->writeVector2d(v); }
ES put(AcDbDwgFiler* f, const AcGeVector3d& v) { return f->writeVector3d(v); }
ES put(AcDbDwgFiler* f, double v) { return f->writeDouble(v); }
ES put(AcDbDwgFiler* f, int v) { return f->writeInt32(v); }

// The reading counterparts, which also need a non-null f: getArray() checks it itself, and
// getAll() relies on its callers.
ES get(AcDbDwgFiler* f, AcGePoint2d& v) { return f->readPoint2d(&v); }
ES get(AcDbDwgFiler* f, AcGePoint3d& v) { return f->readPoint3d(&v); }
ES get(AcDbDwgFiler* f, AcGeVector2d& v) { return f->readVector2d(&v); }
ES get(AcDbDwgFiler* f, AcGeVector3d& v) { return f->readVector3d(&v); }
ES get(AcDbDwgFiler* f, double& v) { return f->readDouble(&v); }
ES get(AcDbDwgFiler* f, int& v) { return f->readInt32(&v); }

template <class T>
ES putArray(AcDbDwgFiler* f, const AcArray<T>& a) {
  if (f == nullptr) return Acad::eInvalidInput;
  // The count goes first, because getArray() needs it to know where the elements end. An empty
  // array is just the count 0.
  if (f->writeInt32(a.length()) != Acad::eOk) return statusOf(f);
  for (const T& v : a)
    if (put(f, v) != Acad::eOk) break;
  return statusOf(f);
}

template <class T>
ES getArray(AcDbDwgFiler* f, AcArray<T>& a) {
  if (f == nullptr) return Acad::eInvalidInput;
  // The old elements go before the count is read, so a failure on the count leaves the array
  // empty.
  a.removeAll();
  Adesk::Int32 n = 0;
  if (f->readInt32(&n) != Acad::eOk) return statusOf(f);
  // A negative count would otherwise skip the loop and pass for an empty array. The error is set
  // on the filer because statusOf() answers from there.
  if (n < 0) {
    f->setFilerStatus(Acad::eDwgObjectImproperlyRead);
    return statusOf(f);
  }
  // Grown element by element: a damaged count ends at the first missing element, not in a huge allocation.
  for (Adesk::Int32 i = 0; i < n; ++i) {
    T v{};
    if (get(f, v) != Acad::eOk) break;
    a.append(v);
  }
  return statusOf(f);
}

// Writes each item in turn, stopping at the first failure.
template <class... Items>
ES putAll(AcDbDwgFiler* f, const Items&... items) {
  if (f == nullptr) return Acad::eInvalidInput;
  // The comma fold handles the items from left to right, so the argument order is the order of the
  // stored fields.
  bool ok = true;
  ((ok = ok && put(f, items) == Acad::eOk), ...);
  return statusOf(f);
}

// Unlike putAll() this has no null check and returns a bool, which tells the caller whether its
// locals are complete. Items after the first failure are not read.
template <class... Items>
bool getAll(AcDbDwgFiler* f, Items&... items) {
  bool ok = true;
  ((ok = ok && get(f, items) == Acad::eOk), ...);
  return ok;
}

}  // namespace

ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGePoint2d& v) { return putAll(f, v); }
ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGePoint3d& v) { return putAll(f, v); }
ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeVector2d& v) { return putAll(f, v); }
ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeVector3d& v) { return putAll(f, v); }

namespace {
// An n x n matrix written row by row, stopping at the first failed write.
template <int n, class Matrix>
ES writeMatrix(AcDbDwgFiler* f, const Matrix& m) {
  if (f == nullptr) return Acad::eInvalidInput;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (f->writeDouble(m.entry[i][j]) != Acad::eOk) return statusOf(f);
  return statusOf(f);
}
}  // namespace

// The 2d matrix is 3 x 3 and takes nine doubles; the 3d one below is 4 x 4 and takes sixteen.
ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeMatrix2d& m) { return writeMatrix<3>(f, m); }
ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeMatrix3d& m) { return writeMatrix<4>(f, m); }

ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeScale3d& v) {
  if (f == nullptr) return Acad::eInvalidInput;
  // The returned status can be ignored, as the filer keeps its own and statusOf() asks for it.
  f->writeScale3d(v);
  return statusOf(f);
}

ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeInterval& v) {
  if (f == nullptr) return Acad::eInvalidInput;
  // The flags are written with writeBool() because put() has no bool overload: through putAll() a
  // bool would be promoted to int and stored as an Int32.
  if (f->writeBool(v.isBoundedBelow()) != Acad::eOk || f->writeBool(v.isBoundedAbove()) != Acad::eOk)
    return statusOf(f);
  // Both bounds are written even on an unbounded side, so the record is always two flags and two
  // doubles.
  return putAll(f, v.lowerBound(), v.upperBound());
}

ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeLine2d& v) {
  // The derivative of a line is the same at every parameter, so 0.0 serves as well as any. Unlike
  // a unit direction, its length also carries the parameter scale.
  return putAll(f, v.pointOnLine(), v.evalDerivative(0.0));
}
ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeLine3d& v) {
  return putAll(f, v.pointOnLine(), v.evalDerivative(0.0));
}
ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeRay2d& v) {
  return putAll(f, v.pointOnLine(), v.evalDerivative(0.0));
}
ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeRay3d& v) {
  return putAll(f, v.pointOnLine(), v.evalDerivative(0.0));
}

// A segment: its carrier (point and vector) and its interval on it.
ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeLineSeg2d& v) {
  // The bounds count in lengths of the stored vector. With point (0,0), vector (10,0) and interval
  // 0.2 to 0.5, the segment runs from (2,0) to (5,0).
  AcGeInterval r;
  v.getInterval(r);
  return putAll(f, v.pointOnLine(), v.evalDerivative(0.0), r.lowerBound(), r.upperBound());
}

ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeLineSeg3d& v) {
  AcGeInterval r;
  v.getInterval(r);
  return putAll(f, v.pointOnLine(), v.evalDerivative(0.0), r.lowerBound(), r.upperBound());
}

ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeCircArc2d& v) {
  // The clockwise flag follows separately, and only if the five fields before it were written.
  if (putAll(f, v.center(), v.radius(), v.refVec(), v.startAng(), v.endAng()) != Acad::eOk) return statusOf(f);
  f->writeBool(v.isClockWise());
  return statusOf(f);
}

ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeCircArc3d& v) {
  // The order differs from the 2d arc: the radius comes after the reference vector, and a normal
  // is stored where the 2d arc has its clockwise flag.
  return putAll(f, v.center(), v.normal(), v.refVec(), v.radius(), v.startAng(), v.endAng());
}

ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGePolyline2d& v) {
  // The fit points are gathered into an array, so the record has the same layout as a point array:
  // a count, then the points.
  AcGePoint2dArray pts;
  for (int i = 0; i < v.numFitPoints(); ++i) pts.append(v.fitPointAt(i));
  return putArray(f, pts);
}

ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGePolyline3d& v) {
  AcGePoint3dArray pts;
  for (int i = 0; i < v.numFitPoints(); ++i) pts.append(v.fitPointAt(i));
  return putArray(f, pts);
}

ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGePlane& v) {
  // Only the origin and the two axes are stored; no normal is written, and the reader rebuilds the
  // plane from these three.
  AcGePoint3d o;
  AcGeVector3d u, w;
  v.getCoordSystem(o, u, w);
  return putAll(f, o, u, w);
}

ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGePoint2dArray& v) { return putArray(f, v); }
ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGePoint3dArray& v) { return putArray(f, v); }
ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeVector2dArray& v) { return putArray(f, v); }
ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeVector3dArray& v) { return putArray(f, v); }
ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeDoubleArray& v) { return putArray(f, v); }
ES AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeIntArray& v) { return putArray(f, v); }

namespace {
// A point or vector read whole: the value changes only when every coordinate was read.
template <class T>
ES readValue(AcDbDwgFiler* f, T& v) {
  if (f == nullptr) return Acad::eInvalidInput;
  T p;
  if (getAll(f, p)) v = p;
  return statusOf(f);
}

// An n x n matrix read row by row: the matrix changes only when every entry was read.
template <int n, class Matrix>
ES readMatrix(AcDbDwgFiler* f, Matrix& m) {
  if (f == nullptr) return Acad::eInvalidInput;
  Matrix r;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (f->readDouble(&r.entry[i][j]) != Acad::eOk) return statusOf(f);
  m = r;
  return statusOf(f);
}
}  // namespace

ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGePoint2d& v) { return readValue(f, v); }
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGePoint3d& v) { return readValue(f, v); }
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeVector2d& v) { return readValue(f, v); }
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeVector3d& v) { return readValue(f, v); }

ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeMatrix2d& m) { return readMatrix<3>(f, m); }
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeMatrix3d& m) { return readMatrix<4>(f, m); }

ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeScale3d& v) {
  if (f == nullptr) return Acad::eInvalidInput;
  AcGeScale3d s;
  // Assigned only on success, so a failed read leaves the caller's scale as it was.
  if (f->readScale3d(&s) == Acad::eOk) v = s;
  return statusOf(f);
}

ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeInterval& v) {
  if (f == nullptr) return Acad::eInvalidInput;
  bool below = false, above = false;
  double lo = 0.0, hi = 0.0;
  // The short-circuit keeps the reads in the written order, and all four fields are taken before v
  // is touched.
  if (f->readBool(&below) != Acad::eOk || f->readBool(&above) != Acad::eOk || !getAll(f, lo, hi)) return statusOf(f);
  // The stored number of an unbounded side is read but not used. Flags true and false with bounds
  // 3 and 0 give an interval from 3 upwards.
  if (below && above) v.set(lo, hi);
  else if (below) v.set(true, lo);
  else if (above) v.set(false, hi);
  else v.set();
  return statusOf(f);
}

namespace {
// Point and Vector appear in no parameter, so they cannot be deduced and each caller names all
// three types.
template <class Line, class Point, class Vector>
ES readCarrier(AcDbDwgFiler* f, Line& v) {
  if (f == nullptr) return Acad::eInvalidInput;
  Point p;
  Vector d;
  if (getAll(f, p, d)) v.set(p, d);
  return statusOf(f);
}

template <class Seg, class Point, class Vector>
ES readSegment(AcDbDwgFiler* f, Seg& v) {
  if (f == nullptr) return Acad::eInvalidInput;
  Point p;
  Vector d;
  double lo = 0.0, hi = 1.0;
  // A failure in any field returns here, before set(), so the segment never has a new carrier with
  // its old interval.
  if (!getAll(f, p, d, lo, hi)) return statusOf(f);
  v.set(p, d);
  // The interval is measured along the carrier, so it follows the call that sets the carrier.
  v.setInterval(AcGeInterval(lo, hi));
  return statusOf(f);
}

template <class Poly, class Points>
ES readPolyline(AcDbDwgFiler* f, Poly& v) {
  if (f == nullptr) return Acad::eInvalidInput;
  Points pts;
  // The points go into a local array first: a list cut short leaves the polyline with its old
  // points.
  if (getArray(f, pts) == Acad::eOk) v = Poly(pts);
  return statusOf(f);
}
}  // namespace

ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeLine2d& v) {
  return readCarrier<AcGeLine2d, AcGePoint2d, AcGeVector2d>(f, v);
}
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeLine3d& v) {
  return readCarrier<AcGeLine3d, AcGePoint3d, AcGeVector3d>(f, v);
}
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeRay2d& v) {
  return readCarrier<AcGeRay2d, AcGePoint2d, AcGeVector2d>(f, v);
}
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeRay3d& v) {
  return readCarrier<AcGeRay3d, AcGePoint3d, AcGeVector3d>(f, v);
}
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeLineSeg2d& v) {
  return readSegment<AcGeLineSeg2d, AcGePoint2d, AcGeVector2d>(f, v);
}
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeLineSeg3d& v) {
  return readSegment<AcGeLineSeg3d, AcGePoint3d, AcGeVector3d>(f, v);
}

ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeCircArc2d& v) {
  if (f == nullptr) return Acad::eInvalidInput;
  AcGePoint2d c;
  AcGeVector2d ref;
  double r = 0.0, s = 0.0, e = 0.0;
  bool cw = false;
  if (!getAll(f, c, r, ref, s, e) || f->readBool(&cw) != Acad::eOk) return statusOf(f);
  // The arguments are not in stored order: the reference vector is read before the angles but
  // passed after them.
  v.set(c, r, s, e, ref, cw);
  return statusOf(f);
}

ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeCircArc3d& v) {
  if (f == nullptr) return Acad::eInvalidInput;
  AcGePoint3d c;
  AcGeVector3d n, ref;
  double r = 0.0, s = 0.0, e = 0.0;
  // Here the argument order does match the stored order, with the radius after the reference
  // vector.
  if (getAll(f, c, n, ref, r, s, e)) v.set(c, n, ref, r, s, e);
  return statusOf(f);
}

ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGePolyline2d& v) {
  return readPolyline<AcGePolyline2d, AcGePoint2dArray>(f, v);
}
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGePolyline3d& v) {
  return readPolyline<AcGePolyline3d, AcGePoint3dArray>(f, v);
}

ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGePlane& v) {
  if (f == nullptr) return Acad::eInvalidInput;
  AcGePoint3d o;
  AcGeVector3d u, w;
  // The axes are handed over in the order getCoordSystem() gave them when writing; swapping them
  // would flip the normal.
  if (getAll(f, o, u, w)) v.set(o, u, w);
  return statusOf(f);
}

// The array overloads read straight into the caller's array. After a failure it holds the elements
// read so far and not its old content, so the status must be checked before use.
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGePoint2dArray& v) { return getArray(f, v); }
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGePoint3dArray& v) { return getArray(f, v); }
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeVector2dArray& v) { return getArray(f, v); }
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeVector3dArray& v) { return getArray(f, v); }
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeDoubleArray& v) { return getArray(f, v); }
ES AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeIntArray& v) { return getArray(f, v); }
