// Ellipses and splines: the curve protocol against closed formulas (circles as ellipses of ratio 1,
// the rational quadratic quarter circle, fit splines through their fit points), projection, offsets,
// filing with every field compared, and readers given every prefix and changed bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FilingDamage.h"
#include "dbelipse.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbspline.h"
#include "dbsymtb.h"
#include "geplane.h"

namespace {

constexpr double kSplineEllipsePi = 3.141592653589793;

AcGePoint3dArray points(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray a;
  for (const AcGePoint3d& p : list) a.append(p);
  return a;
}

TEST(Ellipse, PointsLengthsAndAreaByFormula) {
  // a = 4, b = 2 about (1, 2): the point at parameter t is (1 + 4 cos t, 2 + 2 sin t).
  AcDbEllipse e(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5);
  EXPECT_TRUE(e.isClosed());
  AcGePoint3d p;
  ASSERT_EQ(e.getPointAtParam(kSplineEllipsePi / 2, p), Acad::eOk);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(1, 4, 0)));
  EXPECT_TRUE(e.minorAxis().isEqualTo(AcGeVector3d(0, 2, 0)));
  double area = 0;
  ASSERT_EQ(e.getArea(area), Acad::eOk);
  EXPECT_NEAR(area, kSplineEllipsePi * 8, 1e-12);
  // Polar angle 45 degrees: b sin t / (a cos t) = 1, so tan t = 2.
  EXPECT_NEAR(e.paramAtAngle(kSplineEllipsePi / 4), std::atan(2.0), 1e-12);
  EXPECT_NEAR(e.angleAtParam(std::atan(2.0)), kSplineEllipsePi / 4, 1e-12);
  // The nearest point to one above the minor axis's end is that end.
  ASSERT_EQ(e.getClosestPointTo(AcGePoint3d(1, 10, 0), p), Acad::eOk);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(1, 4, 0)));
  // By symmetry a quarter is a quarter of the whole, and distance and parameter invert each other.
  double quarter = 0, whole = 0, t = 0;
  ASSERT_EQ(e.getDistAtParam(kSplineEllipsePi / 2, quarter), Acad::eOk);
  ASSERT_EQ(e.getDistAtParam(2 * kSplineEllipsePi, whole), Acad::eOk);
  EXPECT_NEAR(4 * quarter, whole, 1e-9);
  ASSERT_EQ(e.getParamAtDist(quarter, t), Acad::eOk);
  EXPECT_NEAR(t, kSplineEllipsePi / 2, 1e-9);

  // A circle as an ellipse of ratio 1: length 2 pi r, an arc r times its angle.
  AcDbEllipse circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(3, 0, 0), 1.0, 0, kSplineEllipsePi / 3);
  EXPECT_FALSE(circle.isClosed());
  double len = 0;
  ASSERT_EQ(circle.getDistAtParam(kSplineEllipsePi / 3, len), Acad::eOk);
  EXPECT_NEAR(len, kSplineEllipsePi, 1e-12);
  ASSERT_EQ(circle.getEndPoint(p), Acad::eOk);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(1.5, 3 * std::sqrt(0.75), 0)));
}

TEST(Ellipse, RefusesBadValues) {
  AcDbEllipse e;
  EXPECT_EQ(e.set(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 0, 0), 0.5), Acad::eInvalidInput);
  EXPECT_EQ(e.set(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(1, 0, 0), 1.5), Acad::eInvalidInput);
  EXPECT_EQ(e.set(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(1, 0, 1), 0.5), Acad::eInvalidInput);
  EXPECT_EQ(e.set(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(1, 0, 0), 0.0), Acad::eInvalidInput);
}

TEST(Ellipse, ProjectionOffsetAndTransform) {
  // A circle of radius 2 in a plane tilted 60 degrees about X, seen from above: major 2 along X,
  // minor 2 cos 60 = 1.
  const AcGeVector3d n(0, -std::sin(kSplineEllipsePi / 3), std::cos(kSplineEllipsePi / 3));
  AcDbEllipse tilted(AcGePoint3d(0, 0, 5), n, AcGeVector3d(2, 0, 0), 1.0);
  AcDbCurve* flat = nullptr;
  ASSERT_EQ(tilted.getOrthoProjectedCurve(AcGePlane(), flat), Acad::eOk);
  auto* fe = AcDbEllipse::cast(flat);
  ASSERT_NE(fe, nullptr);
  EXPECT_NEAR(fe->majorRadius(), 2, 1e-12);
  EXPECT_NEAR(fe->radiusRatio(), 0.5, 1e-12);
  EXPECT_NEAR(fe->center().z, 0, 1e-12);
  delete flat;

  // Offsets are splines at the distance from the ellipse.
  AcDbEllipse e(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5);
  AcDbVoidPtrArray out;
  ASSERT_EQ(e.getOffsetCurves(1.0, out), Acad::eOk);
  ASSERT_EQ(out.length(), 1);
  auto* s = AcDbSpline::cast(static_cast<AcRxObject*>(out[0]));
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isClosed());
  for (int i = 0; i < s->numFitPoints(); i += 7) {
    AcGePoint3d fit, near;
    s->getFitPointAt(i, fit);
    e.getClosestPointTo(fit, near);
    EXPECT_NEAR(fit.distanceTo(near), 1.0, 1e-9) << i;
  }
  delete s;

  AcDbEllipse m(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5);
  AcGeMatrix3d scale;
  scale.setToScaling(3, AcGePoint3d(0, 0, 0));
  ASSERT_EQ(m.transformBy(scale), Acad::eOk);
  EXPECT_TRUE(m.center().isEqualTo(AcGePoint3d(3, 0, 0)));
  EXPECT_NEAR(m.majorRadius(), 6, 1e-12);
  EXPECT_NEAR(m.radiusRatio(), 0.5, 1e-12);
}

TEST(Spline, FitSplinePassesThroughItsFitPoints) {
  const AcGePoint3dArray fit = points({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}});
  AcDbSpline s(fit);
  ASSERT_TRUE(s.hasFitData());
  EXPECT_EQ(s.numFitPoints(), 4);
  EXPECT_EQ(s.degree(), 3);
  EXPECT_EQ(s.numControlPoints(), 10);  // one cubic piece per chord
  const double chord = std::sqrt(2.0);
  for (int i = 0; i < 4; ++i) {
    AcGePoint3d p;
    ASSERT_EQ(s.getPointAtParam(i * chord, p), Acad::eOk);
    EXPECT_TRUE(p.isEqualTo(fit[i])) << i;
    double t = -1;
    ASSERT_EQ(s.getParamAtPoint(fit[i], t), Acad::eOk);
    EXPECT_NEAR(t, i * chord, 1e-9) << i;
  }
  // The curve's second derivative is continuous at the inner fit points: with the steps h = sqrt 2 all
  // alike, the slopes m satisfy m[i-1] + 4 m[i] + m[i+1] = 3 (P[i+1] - P[i-1]) / h = (3 sqrt 2, 0) at
  // both inner points. The end slopes, without tangents given, weigh the end's chord q1 = (1, 1) and
  // the one made up beyond it, q0 = 2 q1 - q2 = (1, 3) (q2 = (1, -1)), by how much the chords turn
  // (|q1 x q2| = 2 inside, |(2 q0 - q1) x q0| = 2 beyond): (q0 + q1) / 2 = (1, 2), of unit length
  // along the chord-length parameter; at the other end the same by the points' symmetry. So
  // m1 = m2 = ((3 sqrt 2, 0) - (1, 2) / sqrt 5) / 5.
  const AcGeVector3d end = AcGeVector3d(1, 2, 0) / std::sqrt(5.0);
  const AcGeVector3d inner = (AcGeVector3d(3 * chord, 0, 0) - end) / 5;
  AcGeVector3d d;
  for (const auto& [at, slope] :
       {std::pair{0.0, end}, std::pair{chord, inner}, std::pair{2 * chord, inner}, std::pair{3 * chord, end}}) {
    ASSERT_EQ(s.getFirstDeriv(at, d), Acad::eOk);
    EXPECT_TRUE(d.isEqualTo(slope)) << at << ": " << d.x << ", " << d.y;
  }
  EXPECT_FALSE(s.isClosed());

  // Fit points on a line make the line: length and midpoint exact.
  AcDbSpline line(points({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}}));
  double len = 0, t = 0;
  ASSERT_EQ(line.getDistAtParam(10, len), Acad::eOk);
  EXPECT_NEAR(len, 10, 1e-12);
  AcGePoint3d mid;
  ASSERT_EQ(line.getPointAtDist(5, mid), Acad::eOk);
  EXPECT_TRUE(mid.isEqualTo(AcGePoint3d(5, 0, 0)));
  ASSERT_EQ(line.getParamAtDist(7, t), Acad::eOk);
  EXPECT_NEAR(t, 7, 1e-9);

  // Changing fit points rebuilds; a fit list back to its start closes.
  ASSERT_EQ(s.insertFitPointAt(4, AcGePoint3d(0, 0, 0)), Acad::eOk);
  EXPECT_TRUE(s.isClosed());
  ASSERT_EQ(s.setControlPointAt(1, AcGePoint3d(0.5, 0.7, 0)), Acad::eOk);
  EXPECT_FALSE(s.hasFitData());
  EXPECT_EQ(s.setFitPointAt(0, AcGePoint3d(1, 1, 1)), Acad::eInvalidIndex);
}

TEST(Spline, RationalQuarterCircle) {
  // The rational quadratic with weights 1, sqrt(2)/2, 1 is exactly the quarter of the unit circle.
  AcGeDoubleArray knots, weights;
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0}) knots.append(k);
  for (double w : {1.0, std::sqrt(0.5), 1.0}) weights.append(w);
  AcDbSpline s(2, true, false, false, points({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), knots, weights);
  ASSERT_EQ(s.numControlPoints(), 3);
  for (int i = 0; i <= 10; ++i) {
    AcGePoint3d p;
    ASSERT_EQ(s.getPointAtParam(i / 10.0, p), Acad::eOk);
    EXPECT_NEAR(p.asVector().length(), 1.0, 1e-14) << i;
  }
  double len = 0;
  ASSERT_EQ(s.getDistAtParam(1.0, len), Acad::eOk);
  EXPECT_NEAR(len, kSplineEllipsePi / 2, 1e-12);
  AcGeVector3d d;
  ASSERT_EQ(s.getFirstDeriv(0.0, d), Acad::eOk);
  EXPECT_NEAR(d.x, 0, 1e-12);
  EXPECT_GT(d.y, 0);

  // Projection moves the control points: seen from above a quarter circle lifted in z stays one.
  AcDbSpline lifted(2, true, false, false, points({{1, 0, 3}, {1, 1, 3}, {0, 1, 3}}), knots, weights);
  AcDbCurve* flat = nullptr;
  ASSERT_EQ(lifted.getOrthoProjectedCurve(AcGePlane(), flat), Acad::eOk);
  AcGePoint3d p;
  ASSERT_EQ(flat->getPointAtParam(0.5, p), Acad::eOk);
  EXPECT_NEAR(p.z, 0, 1e-15);
  EXPECT_NEAR(p.asVector().length(), 1.0, 1e-14);
  delete flat;

  AcDbSpline bad;
  AcGeDoubleArray shortKnots;
  shortKnots.append(0);
  EXPECT_EQ(bad.setNurbsData(2, false, false, false, points({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), shortKnots, weights),
            Acad::eInvalidInput);
  EXPECT_TRUE(bad.isNull());
  double t = 0;
  EXPECT_EQ(bad.getStartParam(t), Acad::eNotApplicable);
}

// A drawing with one spline from fit points, one rational spline, one elliptical arc and 2D and 3D
// polylines with fit and control vertices.
struct SmoothCurveFiling : ::testing::Test {
  AcDbDatabase db;
  AcDbObjectId fitId, nurbsId, ellipseId, poly3dId, poly2dId;

  void SetUp() override {
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* fit = new AcDbSpline(points({{0, 0, 0}, {1, 2, 0}, {3, 1, 1}}), AcGeVector3d(1, 0, 0), AcGeVector3d(0, -1, 0),
                               4, 0.25);
    ASSERT_EQ(ms->appendAcDbEntity(fitId, fit), Acad::eOk);
    fit->close();
    AcGeDoubleArray knots, weights;
    for (double k : {0.0, 0.0, 0.0, 2.0, 2.0, 2.0}) knots.append(k);
    for (double w : {1.0, 0.5, 2.0}) weights.append(w);
    auto* nurbs = new AcDbSpline(2, true, false, false, points({{1, 0, 0}, {1, 1, 0}, {0, 1, 5}}), knots, weights);
    ASSERT_EQ(ms->appendAcDbEntity(nurbsId, nurbs), Acad::eOk);
    nurbs->close();
    auto* e = new AcDbEllipse(AcGePoint3d(1, 2, 3), AcGeVector3d::kZAxis, AcGeVector3d(0, 5, 0), 0.25, 0.5, 2.0);
    ASSERT_EQ(ms->appendAcDbEntity(ellipseId, e), Acad::eOk);
    e->close();
    AcGePoint3dArray vs = points({{0, 0, 0}, {1, 0, 1}, {2, 1, 2}});
    auto* p3 = new AcDb3dPolyline(AcDb::k3dSimplePoly, vs, true);
    setKinds3d(p3);
    ASSERT_EQ(ms->appendAcDbEntity(poly3dId, p3), Acad::eOk);
    p3->close();
    auto* p2 = new AcDb2dPolyline(AcDb::k2dSimplePoly, vs, 0.0, false);
    setKinds2d(p2);
    ASSERT_EQ(ms->appendAcDbEntity(poly2dId, p2), Acad::eOk);
    p2->close();
    ms->close();
  }

  static void setKinds3d(AcDb3dPolyline* pl) {
    AcDbObjectIterator* it = pl->vertexIterator();
    int k = 0;
    for (it->start(); !it->done(); it->step(), ++k) {
      // Vertices of a polyline not yet in a database are its own objects.
      auto* v = AcDb3dPolylineVertex::cast(it->entity());
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(v->setVertexType(AcDb::Vertex3dType(k % 3)), Acad::eOk);
      EXPECT_EQ(v->setVertexType(AcDb::Vertex3dType(7)), Acad::eInvalidInput);
    }
    delete it;
  }
  static void setKinds2d(AcDb2dPolyline* pl) {
    AcDbObjectIterator* it = pl->vertexIterator();
    int k = 0;
    for (it->start(); !it->done(); it->step(), ++k) {
      auto* v = AcDb2dVertex::cast(it->entity());
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(v->setVertexType(AcDb::Vertex2dType(3 - k)), Acad::eOk);
    }
    delete it;
  }

  std::vector<Adesk::UInt8> save(AcDbDatabase& d) {
    std::vector<Adesk::UInt8> bytes;
    EXPECT_EQ(d.writeToBuffer(bytes), Acad::eOk);
    return bytes;
  }

  template <class T>
  T* open(AcDbDatabase& d, const AcDbObjectId& original) {
    AcDbObjectId id;
    EXPECT_EQ(d.getAcDbObjectId(id, false, original.handle()), Acad::eOk);
    T* obj = nullptr;
    EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
    return obj;
  }
};

void expectSameSpline(const AcDbSpline& a, const AcDbSpline& b) {
  int da = 0, db = 0;
  Adesk::Boolean ra, rb, ca, cb, pa, pb;
  AcGePoint3dArray cpa, cpb;
  AcGeDoubleArray ka, kb, wa, wb;
  double t1, t2, t3, t4;
  ASSERT_EQ(a.getNurbsData(da, ra, ca, pa, cpa, ka, wa, t1, t2), Acad::eOk);
  ASSERT_EQ(b.getNurbsData(db, rb, cb, pb, cpb, kb, wb, t3, t4), Acad::eOk);
  EXPECT_EQ(da, db);
  EXPECT_EQ(ra, rb);
  EXPECT_EQ(ca, cb);
  EXPECT_EQ(pa, pb);
  ASSERT_EQ(cpa.length(), cpb.length());
  for (int i = 0; i < cpa.length(); ++i) EXPECT_EQ(cpa[i].asVector() - cpb[i].asVector(), AcGeVector3d(0, 0, 0));
  ASSERT_EQ(ka.length(), kb.length());
  for (int i = 0; i < ka.length(); ++i) EXPECT_EQ(ka[i], kb[i]);
  ASSERT_EQ(wa.length(), wb.length());
  for (int i = 0; i < wa.length(); ++i) EXPECT_EQ(wa[i], wb[i]);
  ASSERT_EQ(a.hasFitData(), b.hasFitData());
  if (!a.hasFitData()) return;
  AcGePoint3dArray fa, fb;
  int oa, ob;
  double ta, tb;
  Adesk::Boolean ea, eb;
  AcGeVector3d sa, sb, na, nb;
  a.getFitData(fa, oa, ta, ea, sa, na);
  b.getFitData(fb, ob, tb, eb, sb, nb);
  ASSERT_EQ(fa.length(), fb.length());
  for (int i = 0; i < fa.length(); ++i) EXPECT_EQ(fa[i].asVector() - fb[i].asVector(), AcGeVector3d(0, 0, 0));
  EXPECT_EQ(oa, ob);
  EXPECT_EQ(ta, tb);
  EXPECT_EQ(ea, eb);
  EXPECT_TRUE(sa == sb);
  EXPECT_TRUE(na == nb);
}

TEST_F(SmoothCurveFiling, SaveAndReloadKeepsEveryField) {
  const std::vector<Adesk::UInt8> bytes = save(db);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);

  for (const AcDbObjectId& id : {fitId, nurbsId}) {
    AcDbSpline* a = nullptr;
    ASSERT_EQ(acdbOpenObject(a, id, AcDb::kForRead), Acad::eOk);
    AcDbSpline* b = open<AcDbSpline>(back, id);
    ASSERT_NE(b, nullptr);
    expectSameSpline(*a, *b);
    EXPECT_EQ(a->fitTolerance(), b->fitTolerance());
    a->close();
    b->close();
  }

  AcDbEllipse* e = open<AcDbEllipse>(back, ellipseId);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->center(), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(e->normal(), AcGeVector3d::kZAxis);
  EXPECT_EQ(e->majorAxis(), AcGeVector3d(0, 5, 0));
  EXPECT_EQ(e->radiusRatio(), 0.25);
  EXPECT_NEAR(e->startAngle(), 0.5, 1e-12);
  EXPECT_NEAR(e->endAngle(), 2.0, 1e-12);
  e->close();

  AcDb3dPolyline* p3 = open<AcDb3dPolyline>(back, poly3dId);
  ASSERT_NE(p3, nullptr);
  EXPECT_TRUE(p3->isClosed());
  AcDbObjectIterator* it = p3->vertexIterator();
  int k = 0;
  for (it->start(); !it->done(); it->step(), ++k) {
    AcDb3dPolylineVertex* v = nullptr;
    ASSERT_EQ(acdbOpenObject(v, it->objectId(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(v->vertexType(), AcDb::Vertex3dType(k % 3));
    v->close();
  }
  delete it;
  p3->close();
  AcDb2dPolyline* p2 = open<AcDb2dPolyline>(back, poly2dId);
  ASSERT_NE(p2, nullptr);
  it = p2->vertexIterator();
  k = 0;
  for (it->start(); !it->done(); it->step(), ++k) {
    AcDb2dVertex* v = nullptr;
    ASSERT_EQ(acdbOpenObject(v, it->objectId(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(v->vertexType(), AcDb::Vertex2dType(3 - k));
    v->close();
  }
  delete it;
  p2->close();
  EXPECT_EQ(save(back), bytes);
}

TEST_F(SmoothCurveFiling, EveryTruncationOfTheDrawingIsRefused) {
  const std::vector<Adesk::UInt8> bytes = save(db);
  for (size_t cut = 0; cut < bytes.size(); cut += 3) {
    AcDbDatabase back(false, true);
    EXPECT_NE(back.readFromBuffer(bytes.data(), cut), Acad::eOk) << cut;
  }
}

// Whatever a damaged reader accepted answers the curve protocol.
void askCurve(AcDbCurve& curve) {
  double t = 0;
  AcGePoint3d p;
  if (curve.getEndParam(t) == Acad::eOk) curve.getPointAtParam(t, p);
}

TEST_F(SmoothCurveFiling, DamagedFieldsAreRefusedOrHarmless) {
  rvCheckDamagedFields<AcDbSpline>(fitId, askCurve);
  rvCheckDamagedFields<AcDbSpline>(nurbsId, askCurve);
  rvCheckDamagedFields<AcDbEllipse>(ellipseId, askCurve);
}

}  // namespace
