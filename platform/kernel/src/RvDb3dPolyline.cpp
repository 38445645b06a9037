#include "RvDb3dPolyline.h"

#include <algorithm>
#include <cmath>

#include "acedads.h"
#include "acgi.h"
#include "adscodes.h"
#include "dbents.h"
#include "geline2d.h"
#include "rvobBounds.h"
#include "rvobFiling.h"
#include "rvobServices.h"

namespace {
constexpr Adesk::UInt16 kPolyVersion = 1;
constexpr double kDefaultArcStep = 3.14159265358979323846 / 36;  // 5 degrees

AcGePoint3d flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }
}  // namespace

ACRX_DXF_DEFINE_MEMBERS(RvDb3dPolyline, RvDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVDB3DPOLYLINE,
                        RvKernel)

RvDb3dPolyline::RvDb3dPolyline(double approximate, double approximateArc)
    : mApproximate(approximate), mApproximateArc(approximateArc) {}

RvDb3dPolyline::RvDb3dPolyline(const RvDb3dPolyline& other) : RvDbCurve() { loadData(&other); }

RvDb3dPolyline::~RvDb3dPolyline() {
  for (GripAppData* record : mGripRecords) delete record;
}

int RvDb3dPolyline::numVerts() const {
  assertReadEnabled();
  return static_cast<int>(mElevations.size());
}

int RvDb3dPolyline::numSegs() const {
  const int n = static_cast<int>(mElevations.size());
  if (n < 2) return 0;
  return mPlan.isClosed() ? n : n - 1;
}

Acad::ErrorStatus RvDb3dPolyline::getPointAt(int index, AcGePoint3d& point) const {
  if (!validIndex(index)) return Acad::eInvalidIndex;
  AcGePoint2d p;
  mPlan.getPointAt(static_cast<unsigned>(index), p);
  point = AcGePoint3d(p.x, p.y, mElevations[index]);
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::setPointAt(int index, const AcGePoint3d& point) {
  if (!validIndex(index)) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mPlan.setPointAt(static_cast<unsigned>(index), AcGePoint2d(point.x, point.y));
  mElevations[index] = point.z;
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::addVertexAt(int index, const AcGePoint3d& point, double bulge) {
  if (index < 0 || index > numVerts()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mPlan.addVertexAt(static_cast<unsigned>(index), AcGePoint2d(point.x, point.y), bulge);
  mElevations.insert(mElevations.begin() + index, point.z);
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::removeVertexAt(int index) {
  if (!validIndex(index)) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mPlan.removeVertexAt(static_cast<unsigned>(index));
  mElevations.erase(mElevations.begin() + index);
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::getBulgeAt(int index, double& bulge) const {
  if (!validIndex(index)) return Acad::eInvalidIndex;
  return mPlan.getBulgeAt(static_cast<unsigned>(index), bulge);
}

Acad::ErrorStatus RvDb3dPolyline::setBulgeAt(int index, double bulge) {
  if (!validIndex(index)) return Acad::eInvalidIndex;
  assertWriteEnabled();
  return mPlan.setBulgeAt(static_cast<unsigned>(index), bulge);
}

double RvDb3dPolyline::elevationAt(int index) const { return validIndex(index) ? mElevations[index] : 0.0; }

Acad::ErrorStatus RvDb3dPolyline::setElevationAt(int index, double elevation) {
  if (!validIndex(index)) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mElevations[index] = elevation;
  return Acad::eOk;
}

double RvDb3dPolyline::elevationAtParam(double param) const {
  assertReadEnabled();
  const int segs = numSegs();
  if (segs == 0) return mElevations.empty() ? 0.0 : mElevations[0];
  if (!(param >= -1e-12 && param <= segs + 1e-12)) return 0.0;  // also a parameter that is no number
  const int i = std::clamp(static_cast<int>(std::floor(param)), 0, segs - 1);
  const double f = param - i;
  const double z0 = mElevations[i], z1 = mElevations[(i + 1) % mElevations.size()];
  return z0 + f * (z1 - z0);
}

Acad::ErrorStatus RvDb3dPolyline::extend(double newParam) {
  const int n = numVerts();
  if (mPlan.isClosed() || n < 2) return Acad::eNotApplicable;
  if (!std::isfinite(newParam)) return Acad::eInvalidInput;
  const bool atStart = newParam < 0;
  const int seg = atStart ? 0 : n - 2;
  const double u = newParam - seg;
  const double z = mElevations[seg] + u * (mElevations[seg + 1] - mElevations[seg]);
  assertWriteEnabled();
  const Acad::ErrorStatus es = mPlan.extend(newParam);
  if (es != Acad::eOk) return es;
  mElevations[atStart ? 0 : n - 1] = z;
  return Acad::eOk;
}

double RvDb3dPolyline::elevationAtPoint(const AcGePoint3d& point) const {
  double param = 0;
  if (getParamAtPoint(point, param) != Acad::eOk) return 0.0;
  return elevationAtParam(param);
}

double RvDb3dPolyline::elevationAtDist(double dist) const {
  double param = 0;
  if (getParamAtDist(dist, param) != Acad::eOk) return 0.0;
  return elevationAtParam(param);
}

int RvDb3dPolyline::segType(int index) const {
  assertReadEnabled();
  return mPlan.segType(static_cast<unsigned>(index)) == AcDbPolyline::kArc ? 1 : 0;
}

Acad::ErrorStatus RvDb3dPolyline::getLineSegAt(int index, AcGeLineSeg3d& line) const {
  if (index < 0 || index >= numSegs()) return Acad::eInvalidIndex;
  AcGePoint3d a, b;
  getPointAt(index, a);
  getPointAt((index + 1) % numVerts(), b);
  line.set(a, b);
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::getArcSegAt(int index, AcGeCircArc3d& arc) const {
  if (index < 0 || index >= numSegs() || segType(index) != 1) return Acad::eInvalidIndex;
  AcGeCircArc2d plan;
  Acad::ErrorStatus es = mPlan.getArcSegAt(static_cast<unsigned>(index), plan);
  if (es != Acad::eOk) return es;
  const double z = mElevations[index];
  const AcGePoint2d s = plan.startPoint(), m = plan.evalPoint(0.5 * (plan.startAng() + plan.endAng())),
                    e = plan.endPoint();
  AcGePoint3d s3(s.x, s.y, z), m3(m.x, m.y, z), e3(e.x, e.y, z);
  double bulge = 0;
  mPlan.getBulgeAt(static_cast<unsigned>(index), bulge);
  // The travel direction of the segment: from its start vertex to its end vertex.
  AcGePoint3d start;
  getPointAt(index, start);
  if (AcGePoint3d(start.x, start.y, z).distanceTo(s3) > AcGePoint3d(start.x, start.y, z).distanceTo(e3))
    std::swap(s3, e3);
  arc.set(s3, m3, e3);
  return Acad::eOk;
}

void RvDb3dPolyline::setClosed(bool closed) {
  assertWriteEnabled();
  mPlan.setClosed(closed);
}

void RvDb3dPolyline::reset(int count) {
  assertWriteEnabled();
  if (count < 0) count = 0;
  if (count >= numVerts()) return;
  mPlan.reset(Adesk::kTrue, static_cast<unsigned>(count));
  mElevations.resize(count);
}

const AcDbPolyline* RvDb3dPolyline::polyline() const {
  assertReadEnabled();
  return &mPlan;
}

Acad::ErrorStatus RvDb3dPolyline::setPolyline(const AcDbPolyline* plan) {
  if (plan == nullptr) return Acad::eNullObjectPointer;
  assertWriteEnabled();
  mPlan.reset(Adesk::kFalse, 0);
  mElevations.clear();
  for (unsigned i = 0; i < plan->numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    plan->getPointAt(i, p);
    plan->getBulgeAt(i, bulge);
    mPlan.addVertexAt(i, p, bulge);
    mElevations.push_back(plan->elevation());
  }
  mPlan.setClosed(plan->isClosed());
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::setPolyline(const AcDb2dPolyline* poly) {
  if (poly == nullptr) return Acad::eNullObjectPointer;
  const AcGeVector3d normal = poly->normal();
  if (!normal.isParallelTo(AcGeVector3d::kZAxis)) return Acad::eInvalidInput;
  // Seen from below, an arc bulging one way bulges the other way in plan.
  const double sense = normal.z > 0 ? 1.0 : -1.0;
  std::vector<AcGePoint3d> points;
  std::vector<double> bulges;
  AcDbObjectIterator* it = poly->vertexIterator();
  if (it == nullptr) return Acad::eInvalidInput;
  for (it->start(); !it->done(); it->step()) {
    // Vertices in a drawing are opened; those of a polyline not yet added are its own objects.
    AcDb2dVertex* vertex = nullptr;
    const bool opened = !it->objectId().isNull();
    if (opened) {
      if (poly->openVertex(vertex, it->objectId(), AcDb::kForRead) != Acad::eOk) vertex = nullptr;
    } else {
      vertex = AcDb2dVertex::cast(it->entity());
    }
    if (vertex == nullptr) continue;
    points.push_back(poly->vertexPosition(*vertex));
    bulges.push_back(sense * vertex->bulge());
    if (opened) vertex->close();
  }
  delete it;
  assertWriteEnabled();
  mPlan.reset(Adesk::kFalse, 0);
  mElevations.clear();
  for (size_t i = 0; i < points.size(); ++i) {
    mPlan.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y), bulges[i]);
    mElevations.push_back(points[i].z);
  }
  mPlan.setClosed(poly->isClosed());
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::setPolyline(const AcDb3dPolyline* poly) {
  if (poly == nullptr) return Acad::eNullObjectPointer;
  AcGePoint3dArray points;
  Acad::ErrorStatus es = poly->getVertices(points);
  if (es != Acad::eOk) return es;
  assertWriteEnabled();
  mPlan.reset(Adesk::kFalse, 0);
  mElevations.clear();
  for (int i = 0; i < points.length(); ++i) {
    mPlan.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y));
    mElevations.push_back(points[i].z);
  }
  mPlan.setClosed(poly->isClosed());
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::loadData(const RvDb3dPolyline* other) {
  if (other == nullptr) return Acad::eNullObjectPointer;
  if (other == this) return Acad::eOk;
  assertWriteEnabled();
  mPlan.reset(Adesk::kFalse, 0);
  for (unsigned i = 0; i < other->mPlan.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    other->mPlan.getPointAt(i, p);
    other->mPlan.getBulgeAt(i, bulge);
    mPlan.addVertexAt(i, p, bulge);
  }
  mPlan.setClosed(other->mPlan.isClosed());
  mElevations = other->mElevations;
  mApproximate = other->mApproximate;
  mApproximateArc = other->mApproximateArc;
  return Acad::eOk;
}

double RvDb3dPolyline::approximate() const { return mApproximate; }
double RvDb3dPolyline::approximateArc() const { return mApproximateArc; }
void RvDb3dPolyline::setApproximate(double value) {
  assertWriteEnabled();
  mApproximate = value;
}
void RvDb3dPolyline::setApproximateArc(double value) {
  assertWriteEnabled();
  mApproximateArc = value;
}

void RvDb3dPolyline::appendArcSamples(int seg, AcGePoint3dArray& points) const {
  if (segType(seg) != 1) return;
  const double step = mApproximateArc > 0 ? mApproximateArc : kDefaultArcStep;
  double bulge = 0;
  mPlan.getBulgeAt(static_cast<unsigned>(seg), bulge);
  const int parts = rvob::boundedCount(4 * std::atan(std::fabs(bulge)) / step, 2);
  for (int k = 1; k < parts; ++k) {
    AcGePoint3d p;
    getPointAtParam(seg + static_cast<double>(k) / parts, p);
    points.append(p);
  }
}

Acad::ErrorStatus RvDb3dPolyline::getSamplePoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  const int n = numVerts();
  if (n == 0) return Acad::eOk;
  for (int i = 0; i < numSegs(); ++i) {
    AcGePoint3d p;
    getPointAt(i, p);
    points.append(p);
    appendArcSamples(i, points);
  }
  AcGePoint3d last;
  getPointAt(mPlan.isClosed() ? 0 : n - 1, last);
  points.append(last);
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::getSamplePointsAt(int index, AcGePoint3dArray& points) const {
  assertReadEnabled();
  if (index < 0 || index >= numSegs()) return Acad::eInvalidIndex;
  AcGePoint3d p;
  getPointAt(index, p);
  points.append(p);
  appendArcSamples(index, points);
  getPointAt((index + 1) % numVerts(), p);
  points.append(p);
  return Acad::eOk;
}

double RvDb3dPolyline::elevationUpAtParam(double) const { return -1e20; }

double RvDb3dPolyline::planLength(int seg) const {
  double d0 = 0, d1 = 0;
  mPlan.getDistAtParam(seg, d0);
  mPlan.getDistAtParam(seg + 1, d1);
  return d1 - d0;
}

double RvDb3dPolyline::segLength(int seg) const {
  const double dz = mElevations[(seg + 1) % mElevations.size()] - mElevations[seg];
  return std::hypot(planLength(seg), dz);
}

double RvDb3dPolyline::length() const {
  assertReadEnabled();
  double total = 0;
  for (int i = 0; i < numSegs(); ++i) total += segLength(i);
  return total;
}

CString RvDb3dPolyline::typeString() const { return CString(u"RvDb3dPolyline"); }
RvSt::EntityType RvDb3dPolyline::entityType() const { return RvOb::entityTypeOf(RvOb::kTypeRvDb3dPolyline); }

bool RvDb3dPolyline::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  auto* plan = AcDbPolyline::cast(mPlan.clone());
  if (plan == nullptr) return false;
  plan->setPropertiesFrom(this);
  entities.append(plan);
  return true;
}

bool RvDb3dPolyline::model3d(AcArray<void*>& entities) const {
  assertReadEnabled();
  AcGePoint3dArray points;
  getSamplePoints(points);
  if (mPlan.isClosed() && points.length() > 1) points.removeLast();
  auto* poly = new AcDb3dPolyline(AcDb::k3dSimplePoly, points, mPlan.isClosed());
  poly->setPropertiesFrom(this);
  entities.append(poly);
  return true;
}

Adesk::Boolean RvDb3dPolyline::isClosed() const {
  assertReadEnabled();
  return mPlan.isClosed();
}

Adesk::Boolean RvDb3dPolyline::isPlanar() const {
  assertReadEnabled();
  for (double z : mElevations)
    if (std::fabs(z - mElevations.front()) > 1e-10) return Adesk::kFalse;
  return Adesk::kTrue;
}

Acad::ErrorStatus RvDb3dPolyline::getStartParam(double& param) const {
  param = 0;
  return numVerts() > 0 ? Acad::eOk : Acad::eDegenerateGeometry;
}

Acad::ErrorStatus RvDb3dPolyline::getEndParam(double& param) const {
  assertReadEnabled();
  param = numSegs();
  return numVerts() > 0 ? Acad::eOk : Acad::eDegenerateGeometry;
}

Acad::ErrorStatus RvDb3dPolyline::getStartPoint(AcGePoint3d& point) const { return getPointAt(0, point); }

Acad::ErrorStatus RvDb3dPolyline::getEndPoint(AcGePoint3d& point) const {
  return getPointAt(isClosed() ? 0 : numVerts() - 1, point);
}

Acad::ErrorStatus RvDb3dPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  if (numSegs() == 0) return Acad::eDegenerateGeometry;
  AcGePoint3d p;
  Acad::ErrorStatus es = mPlan.getPointAtParam(param, p);
  if (es != Acad::eOk) return es;
  point = AcGePoint3d(p.x, p.y, elevationAtParam(param));
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  if (numSegs() == 0) return Acad::eDegenerateGeometry;
  return mPlan.getParamAtPoint(flat(point), param);
}

Acad::ErrorStatus RvDb3dPolyline::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  const int segs = numSegs();
  if (segs == 0) return Acad::eDegenerateGeometry;
  if (!(param >= -1e-12 && param <= segs + 1e-12)) return Acad::eInvalidInput;  // also no number
  const int i = std::clamp(static_cast<int>(std::floor(param)), 0, segs - 1);
  dist = 0;
  for (int k = 0; k < i; ++k) dist += segLength(k);
  dist += (param - i) * segLength(i);
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  const int segs = numSegs();
  if (segs == 0) return Acad::eDegenerateGeometry;
  if (dist < -1e-9) return Acad::eInvalidInput;
  double walked = 0;
  for (int i = 0; i < segs; ++i) {
    const double len = segLength(i);
    if (dist <= walked + len || i == segs - 1) {
      if (dist > walked + len + 1e-9) return Acad::eInvalidInput;
      param = i + (len > 0 ? std::clamp((dist - walked) / len, 0.0, 1.0) : 0.0);
      return Acad::eOk;
    }
    walked += len;
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus RvDb3dPolyline::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  double param = 0;
  Acad::ErrorStatus es = getParamAtPoint(point, param);
  return es != Acad::eOk ? es : getDistAtParam(param, dist);
}

Acad::ErrorStatus RvDb3dPolyline::getPointAtDist(double dist, AcGePoint3d& point) const {
  double param = 0;
  Acad::ErrorStatus es = getParamAtDist(dist, param);
  return es != Acad::eOk ? es : getPointAtParam(param, point);
}

Acad::ErrorStatus RvDb3dPolyline::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  const int segs = numSegs();
  if (segs == 0) return Acad::eDegenerateGeometry;
  AcGeVector3d plan;
  Acad::ErrorStatus es = mPlan.getFirstDeriv(param, plan);
  if (es != Acad::eOk) return es;
  const int i = std::clamp(static_cast<int>(std::floor(param)), 0, segs - 1);
  const double dz = mElevations[(i + 1) % mElevations.size()] - mElevations[i];
  firstDeriv = AcGeVector3d(plan.x, plan.y, dz);
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                    Adesk::Boolean extend) const {
  assertReadEnabled();
  if (numSegs() == 0) return Acad::eDegenerateGeometry;
  AcGePoint3d onPlan;
  Acad::ErrorStatus es = mPlan.getClosestPointTo(flat(givenPoint), onPlan, extend);
  if (es != Acad::eOk) return es;
  double param = 0;
  if (mPlan.getParamAtPoint(onPlan, param) != Acad::eOk) {
    pointOnCurve = onPlan;  // on the extension: no elevation there
    return Acad::eOk;
  }
  return getPointAtParam(param, pointOnCurve);
}

Acad::ErrorStatus RvDb3dPolyline::getArea(double& area) const {
  assertReadEnabled();
  return mPlan.getArea(area);
}

Acad::ErrorStatus RvDb3dPolyline::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  const int segs = numSegs();
  if (segs == 0) return Acad::eDegenerateGeometry;
  std::vector<double> cuts{0.0};
  for (int i = 0; i < params.length(); ++i)
    if (params[i] > 1e-12 && params[i] < segs - 1e-12) cuts.push_back(params[i]);
  cuts.push_back(segs);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return b - a < 1e-12; }), cuts.end());
  for (size_t k = 0; k + 1 < cuts.size(); ++k) {
    const double from = cuts[k], to = cuts[k + 1];
    auto* piece = new RvDb3dPolyline(mApproximate, mApproximateArc);
    piece->setPropertiesFrom(this);
    double at = from;
    while (at < to - 1e-12) {
      const int seg = std::min(static_cast<int>(std::floor(at + 1e-12)), segs - 1);
      const double next = std::min(to, static_cast<double>(seg + 1));
      double bulge = 0;
      mPlan.getBulgeAt(static_cast<unsigned>(seg), bulge);
      // The part of an arc segment keeps its circle: its bulge is that of its share of the angle.
      const double partBulge = std::tan((next - at) * std::atan(bulge));
      AcGePoint3d p;
      getPointAtParam(at, p);
      piece->addVertexAt(piece->numVerts(), p, partBulge);
      at = next;
    }
    AcGePoint3d end;
    getPointAtParam(to, end);
    piece->addVertexAt(piece->numVerts(), end, 0.0);
    curveSegments.append(piece);
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  AcDbVoidPtrArray planOffsets;
  Acad::ErrorStatus es = mPlan.getOffsetCurves(offsetDist, planOffsets);
  if (es != Acad::eOk) return es;
  for (int i = 0; i < planOffsets.length(); ++i) {
    AcRxObject* made = static_cast<AcRxObject*>(planOffsets[i]);
    AcDbPolyline* plan = AcDbPolyline::cast(made);
    if (plan != nullptr && static_cast<int>(plan->numVerts()) == numVerts()) {
      auto* copy = new RvDb3dPolyline(*this);
      copy->setPropertiesFrom(this);
      for (int v = 0; v < numVerts(); ++v) {
        AcGePoint2d p;
        double bulge = 0;
        plan->getPointAt(static_cast<unsigned>(v), p);
        plan->getBulgeAt(static_cast<unsigned>(v), bulge);
        copy->mPlan.setPointAt(static_cast<unsigned>(v), p);
        copy->mPlan.setBulgeAt(static_cast<unsigned>(v), bulge);
      }
      offsetCurves.append(copy);
      delete made;
    } else {
      offsetCurves.append(made);  // the plan offset changed the vertices: handed out as a plan curve
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::writeVersion(filer, kPolyVersion)) != Acad::eOk) return es;
  filer->writeDouble(mApproximate);
  filer->writeDouble(mApproximateArc);
  filer->writeBool(mPlan.isClosed());
  filer->writeUInt32(static_cast<Adesk::UInt32>(mElevations.size()));
  for (unsigned i = 0; i < mElevations.size(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    mPlan.getPointAt(i, p);
    mPlan.getBulgeAt(i, bulge);
    filer->writePoint2d(p);
    filer->writeDouble(bulge);
    filer->writeDouble(mElevations[i]);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDb3dPolyline::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::readVersion(filer, kPolyVersion)) != Acad::eOk) return es;
  bool closed = false;
  Adesk::UInt32 count = 0;
  filer->readFinite(&mApproximate);
  filer->readFinite(&mApproximateArc);
  filer->readBool(&closed);
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  if (!rvob::allFinite({mApproximate, mApproximateArc})) return Acad::eInvalidInput;  // damaged data
  mPlan.reset(Adesk::kFalse, 0);
  mElevations.clear();
  // Vertices are read one by one, so that a damaged count ends at the end of the data, not in memory.
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcGePoint2d p;
    double bulge = 0, z = 0;
    filer->readMeasure(&p);
    filer->readFinite(&bulge);
    if (filer->readMeasure(&z) != Acad::eOk) return filer->filerStatus();
    if (!rvob::allFinite({p.x, p.y, bulge, z})) return Acad::eInvalidInput;  // damaged data
    mPlan.addVertexAt(i, p, bulge);
    mElevations.push_back(z);
  }
  mPlan.setClosed(closed);
  return filer->filerStatus();
}

// DXF: 40 and 41 the approximation values, 290 closed, 90 vertex count, then per vertex 10 (plan
// position and elevation) and 42 (bulge).
Acad::ErrorStatus RvDb3dPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = rvob::dxfOutStart(this, filer, u"RvDb3dPolyline", kPolyVersion);
  if (es != Acad::eOk) return es;
  filer->writeDouble(AcDb::kDxfReal, mApproximate);
  filer->writeDouble(AcDb::DxfCode(41), mApproximateArc);
  filer->writeBool(AcDb::DxfCode(290), mPlan.isClosed());
  filer->writeInt32(AcDb::DxfCode(90), static_cast<Adesk::Int32>(mElevations.size()));
  for (int i = 0; i < static_cast<int>(mElevations.size()); ++i) {
    AcGePoint3d p;
    double bulge = 0;
    getPointAt(i, p);
    mPlan.getBulgeAt(static_cast<unsigned>(i), bulge);
    filer->writePoint3d(AcDb::kDxfXCoord, p);
    filer->writeDouble(AcDb::DxfCode(42), bulge);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDb3dPolyline::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = rvob::dxfInStart(this, filer, u"RvDb3dPolyline", kPolyVersion);
  if (es != Acad::eOk) return es;
  resbuf rb;
  if (!rvob::readDxfReal(filer, 40, mApproximate)) return filer->filerStatus();
  if (!rvob::readDxfReal(filer, 41, mApproximateArc)) return filer->filerStatus();
  if (!rvob::readDxfGroup(filer, 290, rb)) return filer->filerStatus();
  const bool closed = rb.resval.rint != 0;
  if (!rvob::readDxfGroup(filer, 90, rb)) return filer->filerStatus();
  if (rb.resval.rlong < 0) return filer->setError(Acad::eInvalidDxfCode, u"\nError: negative vertex count");
  const Adesk::Int32 count = rb.resval.rlong;
  mPlan.reset(Adesk::kFalse, 0);
  mElevations.clear();
  // Vertices are read one by one, so that a damaged count ends at the end of the data.
  for (Adesk::Int32 i = 0; i < count; ++i) {
    if (!rvob::readDxfGroup(filer, 10, rb)) break;
    const AcGePoint3d p(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
    if (!rvob::readDxfGroup(filer, 42, rb)) break;
    mPlan.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(p.x, p.y), rb.resval.rreal);
    mElevations.push_back(p.z);
  }
  mPlan.setClosed(closed);
  return filer->filerStatus();
}

Adesk::Boolean RvDb3dPolyline::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  AcGePoint3dArray points;
  getSamplePoints(points);
  if (points.length() < 2) return Adesk::kTrue;
  std::vector<AcGePoint3d> list(points.begin(), points.end());
  mode->geometry().polyline(static_cast<Adesk::UInt32>(list.size()), list.data());
  return Adesk::kTrue;
}

// Transforms every vertex; a mirror in plan turns each arc the other way.
Acad::ErrorStatus RvDb3dPolyline::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  AcGeVector3d ex = AcGeVector3d::kXAxis, ey = AcGeVector3d::kYAxis;
  ex.transformBy(xform);
  ey.transformBy(xform);
  const bool mirrored = ex.x * ey.y - ex.y * ey.x < 0;
  for (int i = 0; i < numVerts(); ++i) {
    AcGePoint3d p;
    getPointAt(i, p);
    p.transformBy(xform);
    mPlan.setPointAt(static_cast<unsigned>(i), AcGePoint2d(p.x, p.y));
    mElevations[i] = p.z;
    if (mirrored) {
      double bulge = 0;
      mPlan.getBulgeAt(static_cast<unsigned>(i), bulge);
      mPlan.setBulgeAt(static_cast<unsigned>(i), -bulge);
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  if (numVerts() < 2) return Acad::eNotApplicable;
  for (int i = 0; i < numSegs(); ++i) {
    AcDbEntity* piece = nullptr;
    AcGeCircArc3d arc;
    if (segType(i) == 1 && getArcSegAt(i, arc) == Acad::eOk) {
      AcGePoint3d from = arc.startPoint(), to = arc.endPoint();
      if (arc.normal().z < 0) std::swap(from, to);
      const AcGePoint3d c = arc.center();
      piece = new AcDbArc(c, AcGeVector3d::kZAxis, arc.radius(), std::atan2(from.y - c.y, from.x - c.x),
                          std::atan2(to.y - c.y, to.x - c.x));
    } else {
      AcGeLineSeg3d line;
      if (getLineSegAt(i, line) != Acad::eOk) continue;
      piece = new AcDbLine(line.startPoint(), line.endPoint());
    }
    piece->setPropertiesFrom(this);
    entitySet.append(piece);
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::subGetGeomExtents(AcDbExtents& extents) const {
  AcGePoint3dArray points;
  getSamplePoints(points);
  if (points.length() == 0) return Acad::eInvalidExtents;
  for (const AcGePoint3d& p : points) extents.addPoint(p);
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  for (int i = 0; i < numVerts(); ++i) {
    AcGePoint3d p;
    getPointAt(i, p);
    gripPoints.append(p);
  }
  for (int i = 0; i < numSegs(); ++i) {
    AcGePoint3d p;
    getPointAtParam(i + 0.5, p);
    gripPoints.append(p);
  }
  return Acad::eOk;
}

// A vertex grip moves its vertex; a middle grip moves both ends of its segment.
Acad::ErrorStatus RvDb3dPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  const int n = numVerts();
  std::vector<bool> moved(n, false);
  for (int k = 0; k < indices.length(); ++k) {
    const int index = indices[k];
    if (index >= 0 && index < n) moved[index] = true;
    if (index >= n && index < n + numSegs()) {
      moved[index - n] = true;
      moved[(index - n + 1) % n] = true;
    }
  }
  for (int i = 0; i < n; ++i) {
    if (!moved[i]) continue;
    AcGePoint3d p;
    getPointAt(i, p);
    setPointAt(i, p + offset);
  }
  return Acad::eOk;
}

// --- grip data and object snaps --------------------------------------------------------------------

namespace rvob_polyline_grips {

// The host's grip colour for a draw type: unselected, under the cursor, selected (also its dragged image).
Adesk::UInt16 gripColorIndex(AcDbGripOperations::DrawType type) {
  const ACHAR* name = type == AcDbGripOperations::kWarmGrip    ? u"GRIPCOLOR"
                      : type == AcDbGripOperations::kHoverGrip ? u"GRIPHOVER"
                                                               : u"GRIPHOT";
  resbuf value{};
  if (acedGetVar(name, &value) != RTNORM || value.restype != RTSHORT) return 1;
  return static_cast<Adesk::UInt16>(value.resval.rint);
}

bool drawGrip(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
              AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  if (grip == nullptr || worldDraw == nullptr) return false;
  const auto* record = static_cast<const RvDb3dPolyline::GripAppData*>(grip->appData());
  if (record == nullptr) return false;
  int glyph = RvOb::kGripVertex;
  if (record->kind == RvDb3dPolyline::GripAppData::kArcMiddle) glyph = RvOb::kGripArcMiddle;
  if (record->kind == RvDb3dPolyline::GripAppData::kLineMiddle) glyph = RvOb::kGripLineMiddle;
  worldDraw->subEntityTraits().setColor(gripColorIndex(type));
  AcGePoint3d at = imageGripPoint != nullptr ? *imageGripPoint : grip->gripPoint();
  const AcGeVector2d direction(record->direction.x, record->direction.y);
  return rvobGripWorldDraw(glyph, grip, worldDraw, entityId, type, &at, gripSize, &direction);
}

void appendDistinctPoint(AcGePoint3dArray& points, const AcGePoint3d& p) {
  for (const AcGePoint3d& q : points)
    if (q.isEqualTo(p)) return;
  points.append(p);
}

}  // namespace rvob_polyline_grips

Acad::ErrorStatus RvDb3dPolyline::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                                   int) const {
  assertReadEnabled();
  auto add = [&](const AcGePoint3d& at, GripAppData::Kind kind, int index, const AcGeVector3d& direction) {
    auto* record = new GripAppData{kind, index, direction};
    mGripRecords.push_back(record);
    auto* grip = new AcDbGripData(at, record);
    grip->setWorldDraw(&rvob_polyline_grips::drawGrip);
    grips.append(grip);
  };
  for (int i = 0; i < numVerts(); ++i) {
    AcGePoint3d p;
    getPointAt(i, p);
    add(p, GripAppData::kVertex, i, AcGeVector3d(0, 0, 0));
  }
  for (int i = 0; i < numSegs(); ++i) {
    AcGePoint3d middle, a, b;
    getPointAtParam(i + 0.5, middle);
    getPointAt(i, a);
    getPointAt((i + 1) % numVerts(), b);
    const AcGeVector3d along = AcGeVector3d(b.x - a.x, b.y - a.y, 0).normal();
    if (segType(i) == 1) add(middle, GripAppData::kArcMiddle, i, AcGeVector3d(0, 0, 0));
    else add(middle, GripAppData::kLineMiddle, i, along);
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolyline::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                      int) {
  assertWriteEnabled();
  const int n = numVerts();
  std::vector<bool> moved(n, false);
  std::vector<std::pair<int, AcGePoint3d>> bends;  // arc segment and its moved middle
  for (int k = 0; k < gripAppData.length(); ++k) {
    const auto* record = static_cast<const GripAppData*>(gripAppData[k]);
    if (record == nullptr) continue;
    const int i = record->index;
    switch (record->kind) {
      case GripAppData::kVertex:
        if (i >= 0 && i < n) moved[i] = true;
        break;
      case GripAppData::kLineMiddle:
        if (i >= 0 && i < numSegs()) moved[i] = moved[(i + 1) % n] = true;
        break;
      case GripAppData::kArcMiddle:
        if (i >= 0 && i < numSegs() && segType(i) == 1) {
          AcGePoint3d middle;
          getPointAtParam(i + 0.5, middle);
          bends.emplace_back(i, middle + offset);
        }
        break;
      default: break;  // a derived polyline's grip
    }
  }
  for (int i = 0; i < n; ++i) {
    if (!moved[i]) continue;
    AcGePoint3d p;
    getPointAt(i, p);
    setPointAt(i, p + offset);
  }
  // The arcs pass through their moved middles and their (possibly moved) ends.
  for (const auto& [seg, middle] : bends) {
    AcGePoint3d a, b;
    getPointAt(seg, a);
    getPointAt((seg + 1) % n, b);
    double bulge = 0;
    rvobGetBulgeFrom3Point(AcGePoint3d(a.x, a.y, 0), AcGePoint3d(middle.x, middle.y, 0), AcGePoint3d(b.x, b.y, 0),
                           bulge);
    setBulgeAt(seg, bulge);
  }
  return Acad::eOk;
}

void RvDb3dPolyline::subGripStatus(AcDb::GripStat status) {
  if (status != AcDb::kGripsToBeDeleted) return;
  for (GripAppData* record : mGripRecords) delete record;
  mGripRecords.clear();
}

AcGePoint3d RvDb3dPolyline::pointAtPlan(const AcGePoint2d& plan) const {
  double param = 0;
  AcGePoint3d point(plan.x, plan.y, 0);
  if (mPlan.getParamAtPoint(point, param) == Acad::eOk) getPointAtParam(param, point);
  return point;
}

void RvDb3dPolyline::appendSegmentSnaps(int seg, AcDb::OsnapMode mode, const AcGePoint3d& pick, const AcGePoint3d& last,
                                        AcGePoint3dArray& snaps) const {
  using rvob_polyline_grips::appendDistinctPoint;
  const AcGePoint2d pick2(pick.x, pick.y), last2(last.x, last.y);
  const bool arc = segType(seg) == 1;
  AcGeCircArc2d planArc;
  AcGeLineSeg2d planLine;
  if (arc) mPlan.getArcSegAt(static_cast<unsigned>(seg), planArc);
  else mPlan.getLineSegAt(static_cast<unsigned>(seg), planLine);
  switch (mode) {
    case AcDb::kOsModeEnd: {
      AcGePoint3d a, b;
      getPointAt(seg, a);
      getPointAt((seg + 1) % numVerts(), b);
      appendDistinctPoint(snaps, a);
      appendDistinctPoint(snaps, b);
      break;
    }
    case AcDb::kOsModeMid: {
      AcGePoint3d middle;
      getPointAtParam(seg + 0.5, middle);
      appendDistinctPoint(snaps, middle);
      break;
    }
    case AcDb::kOsModeCen:
      if (arc) {
        AcGeCircArc3d inSpace;
        if (getArcSegAt(seg, inSpace) == Acad::eOk) appendDistinctPoint(snaps, inSpace.center());
      }
      break;
    case AcDb::kOsModeNear:
      appendDistinctPoint(snaps, pointAtPlan(arc ? planArc.closestPointTo(pick2) : planLine.closestPointTo(pick2)));
      break;
    case AcDb::kOsModePerp:
      if (arc) {
        // The foot of the radius through the last point, when it lies on the arc.
        const AcGeVector2d toLast = last2 - planArc.center();
        if (toLast.isZeroLength()) break;
        const AcGePoint2d foot = planArc.center() + toLast.normal() * std::fabs(planArc.radius());
        if (planArc.isOn(foot)) appendDistinctPoint(snaps, pointAtPlan(foot));
      } else {
        const AcGePoint2d foot = AcGeLine2d(planLine.startPoint(), planLine.endPoint()).closestPointTo(last2);
        if (planLine.isOn(foot)) appendDistinctPoint(snaps, pointAtPlan(foot));
      }
      break;
    default: break;
  }
}

Acad::ErrorStatus RvDb3dPolyline::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray&) const {
  assertReadEnabled();
  const int segs = numSegs();
  if (gsSelectionMark >= 1 && gsSelectionMark <= segs) {
    appendSegmentSnaps(static_cast<int>(gsSelectionMark) - 1, osnapMode, pickPoint, lastPoint, snapPoints);
    return Acad::eOk;
  }
  if (osnapMode == AcDb::kOsModeNear) {
    // Every segment's nearest point would be a snap: the polyline's nearest point is the one.
    AcGePoint3d nearest;
    if (segs > 0 && getClosestPointTo(pickPoint, nearest) == Acad::eOk) snapPoints.append(nearest);
    return Acad::eOk;
  }
  for (int seg = 0; seg < segs; ++seg) appendSegmentSnaps(seg, osnapMode, pickPoint, lastPoint, snapPoints);
  return Acad::eOk;
}
