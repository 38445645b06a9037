// Polyline conversion and access.
#include "rvutPolylines.h"

#include <cmath>
#include <vector>

#include "rvutArcs.h"
#include "dbelipse.h"
#include "dbspline.h"
#include "rvutVertexWalk.h"

namespace {

constexpr double kPolylinePi = 3.141592653589793;

// One vertex of the working list: its point, whether the segment that starts there is an arc, and its
// bulge.
struct WorkVertex {
  AcGePoint3d point;
  bool arc = false;
  double bulge = 0.0;
};

struct Limits {
  double length, angle, segment, chord;
  bool weedLength, weedAngle, densifyLines, densifyArcs;
};

// The working list of a polyline; false for entities that are not polylines.
bool gatherVertices(const AcDbEntity* entity, std::vector<WorkVertex>& list, int& count, bool& closed) {
  if (const AcDbPolyline* pl = AcDbPolyline::cast(entity)) {
    for (unsigned int i = 0; i < pl->numVerts(); ++i) {
      WorkVertex v;
      pl->getPointAt(i, v.point);
      v.arc = pl->segType(i) == AcDbPolyline::kArc;
      pl->getBulgeAt(i, v.bulge);
      list.push_back(v);
    }
    count = static_cast<int>(pl->numVerts());
    closed = pl->isClosed();
    return true;
  }
  if (const AcDb3dPolyline* pl = AcDb3dPolyline::cast(entity)) {
    rvutForEachVertex<AcDb3dPolylineVertex>(pl->vertexIterator(), [&](const AcDb3dPolylineVertex& v) {
      if (v.vertexType() != AcDb::k3dSimpleVertex) return;
      list.push_back({v.position(), false, 0.0});
      ++count;
    });
    closed = pl->isClosed();
    return true;
  }
  if (const AcDb2dPolyline* pl = AcDb2dPolyline::cast(entity)) {
    rvutForEachVertex<AcDb2dVertex>(pl->vertexIterator(), [&](const AcDb2dVertex& v) {
      if (v.vertexType() != AcDb::k2dVertex) return;
      list.push_back({v.position(), v.bulge() != 0.0, v.bulge()});
      ++count;
    });
    closed = pl->isClosed();
    return true;
  }
  return false;
}

// Drops vertices on duplicate points and, between straight segments, those the limits call
// insignificant.
std::vector<WorkVertex> weed(const std::vector<WorkVertex>& list, const Limits& limits, int& removed) {
  std::vector<WorkVertex> kept;
  for (size_t i = 0; i < list.size(); ++i) {
    const WorkVertex& v = list[i];
    if (i + 1 == list.size()) {
      kept.push_back(v);
      break;
    }
    bool drop = v.point.isEqualTo(list[i + 1].point);
    if (!drop && !kept.empty() && !kept.back().arc && !v.arc) {
      const AcGeVector3d e1 = v.point - kept.back().point, e2 = list[i + 1].point - v.point;
      drop = (limits.weedLength && limits.length >= e1.length() + e2.length()) ||
             (limits.weedAngle && e1.angleTo(e2) <= limits.angle * kPolylinePi / 180.0);
    }
    if (drop) {
      ++removed;
      continue;
    }
    kept.push_back(v);
  }
  return kept;
}

// Inner chord points of the arc from a to b with the bulge; none when the chords would not be
// shorter than the arc itself.
void arcChordPoints(const AcGePoint3d& a, const AcGePoint3d& b, double bulge, double chord, AcGePoint3dArray& inner) {
  AcGeCircArc3d arc;
  if (!rvutGetArcByBulge(arc, AcGeLineSeg3d(a, b), bulge)) return;
  const double r = arc.radius(), len = arc.length(arc.startAng(), arc.endAng());
  // The number of chords not longer than the limit; not a number when the chord exceeds the diameter.
  const double w = std::ceil(len / (2.0 * r * std::asin(chord / (2.0 * r))));
  if (!(w > 1.0)) return;
  const int count = static_cast<int>(w);
  const double t0 = arc.startAng(), dt = (arc.endAng() - arc.startAng()) / w;
  for (int k = 1; k < count; ++k) inner.append(arc.evalPoint(t0 + k * dt));
}

void lineInnerPoints(const AcGePoint3d& a, const AcGePoint3d& b, double segment, AcGePoint3dArray& inner) {
  const double d = a.distanceTo(b);
  if (!(d > segment)) return;
  const int count = static_cast<int>(std::ceil(d / segment)) - 1;
  for (int k = 1; k <= count; ++k) inner.append(a + (b - a) * (static_cast<double>(k) / (count + 1)));
}

void appendOutput(const std::vector<WorkVertex>& kept, const Limits& limits, AcGePoint3dArray& points,
                  AcGeDoubleArray& bulges, int& added) {
  const bool densify = limits.densifyLines || limits.densifyArcs;
  int previousEntry = -1;  // the output entry of the previous kept point
  for (size_t i = 0; i < kept.size(); ++i) {
    if (densify && i > 0) {
      const WorkVertex& from = kept[i - 1];
      AcGePoint3dArray inner;
      if (from.arc && limits.densifyArcs) arcChordPoints(from.point, kept[i].point, from.bulge, limits.chord, inner);
      if (!from.arc && limits.densifyLines) lineInnerPoints(from.point, kept[i].point, limits.segment, inner);
      // The chords replace the arc: its start vertex becomes straight.
      if (from.arc && !inner.isEmpty() && previousEntry >= 0) bulges[previousEntry] = 0.0;
      for (int k = 0; k < inner.length(); ++k) {
        points.append(inner[k]);
        bulges.append(0.0);
      }
      added += inner.length();
    }
    previousEntry = points.append(kept[i].point);
    bulges.append(kept[i].bulge);
  }
}

}  // namespace

void rvutConvertPoly(const AcDbEntity* polyline, AcGePoint3dArray& points, AcGeDoubleArray& bulges, double lengthLimit,
                     double angleLimit, double segmentLength, double chordLength, int& vertexCount, int& removed,
                     int& added, int weedByLength, int weedByAngle, int densifyLines, int densifyArcs) {
  if (!(lengthLimit > 0.0 && angleLimit >= 0.0 && segmentLength > 0.0 && chordLength > 0.0)) return;
  vertexCount = removed = added = 0;
  std::vector<WorkVertex> list;
  bool closed = false;
  if (!gatherVertices(polyline, list, vertexCount, closed)) return;
  const bool twoCoincident = list.size() == 2 && list[0].point.isEqualTo(list[1].point);
  if (closed && !list.empty() && !twoCoincident) list.push_back({list.front().point, list.front().arc, 0.0});
  const Limits limits{lengthLimit,       angleLimit,       segmentLength,     chordLength,
                      weedByLength != 0, weedByAngle != 0, densifyLines != 0, densifyArcs != 0};
  const std::vector<WorkVertex> kept = limits.weedLength || limits.weedAngle ? weed(list, limits, removed) : list;
  appendOutput(kept, limits, points, bulges, added);
  if (closed && points.length() > 2) {
    points.removeLast();
    if (!bulges.isEmpty()) bulges.removeLast();
  }
}

void rvutLoadPoly(const AcDbEntity* polyline, AcGePoint3dArray& points) {
  if (const AcDbPolyline* pl = AcDbPolyline::cast(polyline)) {
    points.setLogicalLength(static_cast<int>(pl->numVerts()));
    for (unsigned int i = 0; i < pl->numVerts(); ++i) pl->getPointAt(i, points[static_cast<int>(i)]);
    return;
  }
  if (const AcDb3dPolyline* pl = AcDb3dPolyline::cast(polyline)) {
    rvutForEachVertex<AcDb3dPolylineVertex>(pl->vertexIterator(), [&](const AcDb3dPolylineVertex& v) {
      if (v.vertexType() == AcDb::k3dSimpleVertex) points.append(v.position());
    });
    return;
  }
  if (const AcDb2dPolyline* pl = AcDb2dPolyline::cast(polyline)) {
    rvutForEachVertex<AcDb2dVertex>(pl->vertexIterator(), [&](const AcDb2dVertex& v) {
      if (v.vertexType() == AcDb::k2dVertex) points.append(v.position());
    });
  }
}

namespace {

// The id of vertex `index` of a 3D polyline counting every vertex; null past the end.
AcDbObjectId vertexIdAt(const AcDb3dPolyline* polyline, int index) {
  if (polyline == nullptr || index < 0) return AcDbObjectId::kNull;
  const std::unique_ptr<AcDbObjectIterator> walk(polyline->vertexIterator());
  walk->start();
  for (int i = 0; i < index && !walk->done(); ++i) walk->step();
  return walk->done() ? AcDbObjectId::kNull : walk->objectId();
}

}  // namespace

AcGePoint3d rvutAcDb3dPolylineGetAt(const AcDb3dPolyline* polyline, int index) {
  AcDb3dPolylineVertex* vertex = nullptr;
  if (acdbOpenObject(vertex, vertexIdAt(polyline, index), AcDb::kForRead) != Acad::eOk) return AcGePoint3d::kOrigin;
  const AcGePoint3d position = vertex->position();
  vertex->close();
  return position;
}

AcGePoint3d rvutAcDb3dPolylineSetAt(const AcDb3dPolyline* polyline, int index, const AcGePoint3d& point) {
  AcDb3dPolylineVertex* vertex = nullptr;
  if (acdbOpenObject(vertex, vertexIdAt(polyline, index), AcDb::kForWrite) != Acad::eOk) return AcGePoint3d::kOrigin;
  vertex->setPosition(point);
  vertex->close();
  return point;
}

AcDbPolyline* rvutAcDb3dPolylineConvertTo2d(const AcDb3dPolyline* polyline) {
  if (polyline == nullptr) return nullptr;
  auto result = std::make_unique<AcDbPolyline>();
  const std::unique_ptr<AcDbObjectIterator> walk(polyline->vertexIterator());
  for (walk->start(); !walk->done(); walk->step()) {
    const AcDbObjectId id = walk->objectId();
    AcDb3dPolylineVertex* vertex = nullptr;
    if (id.isNull()) {
      vertex = AcDb3dPolylineVertex::cast(walk->entity());
    } else if (acdbOpenObject(vertex, id, AcDb::kForRead) != Acad::eOk) {
      continue;
    }
    if (vertex == nullptr) continue;
    if (vertex->vertexType() != AcDb::k3dControlVertex) {
      const AcGePoint3d p = vertex->position();
      result->addVertexAt(result->numVerts(), AcGePoint2d(p.x, p.y), 0.0, -1.0, -1.0);
    }
    if (!id.isNull()) vertex->close();
  }
  if (result->numVerts() == 0) return nullptr;
  result->setClosed(polyline->isClosed());
  result->setElevation(0.0);
  return result.release();
}

namespace {

// Samples of the curve strictly between the distances `from` and `to`, every step from `from`; with
// `even` the stretch is divided evenly (one shorter than the step gets none).
void sampleInside(const AcDbCurve& curve, double from, double to, double step, bool even, AcGePoint3dArray& out) {
  const double stretch = to - from;
  if (even) {
    if (stretch < step) return;
    step = stretch / std::floor(stretch / step);
  }
  for (long long k = 1;; ++k) {
    const double dist = from + static_cast<double>(k) * step;
    // A sample at the far end to rounding is the end itself, which the caller takes.
    if (!(to - dist > AcGeContext::gTol.equalPoint())) break;
    AcGePoint3d p;
    if (curve.getPointAtDist(dist, p) == Acad::eOk) out.append(p);
  }
}

double lengthOf(const AcDbCurve& curve) {
  double endParam = 0.0, length = 0.0;
  if (curve.getEndParam(endParam) != Acad::eOk || curve.getDistAtParam(endParam, length) != Acad::eOk) return -1.0;
  return length;
}

// The samples of a circle, ellipse or arc: its start, every step below its length, then its end.
bool sampleWhole(const AcDbCurve& curve, double step, bool even, AcGePoint3dArray& out) {
  const double length = lengthOf(curve);
  AcGePoint3d start, end;
  if (length < 0.0 || curve.getStartPoint(start) != Acad::eOk || curve.getEndPoint(end) != Acad::eOk) return false;
  if (length > 0.0) {
    out.append(start);
    sampleInside(curve, 0.0, length, step, even, out);
  }
  out.append(end);
  return true;
}

// The points a spline is sampled between: its fit points, or the points nearest its control points.
AcGePoint3dArray splineReferences(const AcDbSpline& spline) {
  AcGePoint3dArray refs;
  if (spline.hasFitData()) {
    for (int i = 0; i < spline.numFitPoints(); ++i) {
      AcGePoint3d p;
      if (spline.getFitPointAt(i, p) == Acad::eOk) refs.append(p);
    }
    return refs;
  }
  for (int i = 0; i < spline.numControlPoints(); ++i) {
    AcGePoint3d control, nearest;
    if (spline.getControlPointAt(i, control) != Acad::eOk) continue;
    refs.append(spline.getClosestPointTo(control, nearest) == Acad::eOk ? nearest : control);
  }
  return refs;
}

// A spline sampled between its reference points, each reference point taken; a closed spline also
// over the stretch from its last reference point to its end, whose end (its start again) is not taken.
bool sampleSpline(const AcDbSpline& spline, double step, bool even, AcGePoint3dArray& out) {
  const AcGePoint3dArray refs = splineReferences(spline);
  if (refs.isEmpty()) return false;
  out.append(refs[0]);
  double previous = 0.0;
  spline.getDistAtPoint(refs[0], previous);
  for (int i = 1; i < refs.length(); ++i) {
    double here = 0.0;
    if (spline.getDistAtPoint(refs[i], here) != Acad::eOk) continue;
    sampleInside(spline, previous, here, step, even, out);
    out.append(refs[i]);
    previous = here;
  }
  if (spline.isClosed()) sampleInside(spline, previous, lengthOf(spline), step, even, out);
  return true;
}

AcDbEntity* polylineThrough(const AcGePoint3dArray& samples) {
  bool flat = true;
  for (int i = 1; i < samples.length(); ++i) flat = flat && samples[i].z == samples[0].z;
  if (!flat) {
    AcGePoint3dArray copy = samples;
    return new AcDb3dPolyline(AcDb::k3dSimplePoly, copy, false);
  }
  auto* pl = new AcDbPolyline();
  for (int i = 0; i < samples.length(); ++i)
    pl->addVertexAt(pl->numVerts(), AcGePoint2d(samples[i].x, samples[i].y), 0.0, -1.0, -1.0);
  pl->setElevation(samples.isEmpty() ? 0.0 : samples[0].z);
  return pl;
}

}  // namespace

int rvutObjectWeeding(const AcDbEntity* entity, AcDbEntity*& result, double step, int even) {
  // A step of 0 or less would never reach the curve's end.
  if (!(step > 0.0)) return 0;
  const AcDbCurve* curve = AcDbCurve::cast(entity);
  if (curve == nullptr) return 0;
  AcGePoint3dArray samples;
  if (AcDbSpline::cast(entity) != nullptr) {
    if (!sampleSpline(*AcDbSpline::cast(entity), step, even != 0, samples)) return 0;
  } else if (AcDbEllipse::cast(entity) || AcDbCircle::cast(entity) || AcDbArc::cast(entity)) {
    if (!sampleWhole(*curve, step, even != 0, samples)) return 0;
  } else {
    return 0;
  }
  result = polylineThrough(samples);
  return 1;
}
