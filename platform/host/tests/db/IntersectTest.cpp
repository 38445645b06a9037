#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "dbents.h"
#include "dbpl.h"
#include "geplane.h"

namespace intersect_test {
constexpr double kIntersectTol = 1e-9;
constexpr double kQuarterTurn = 3.14159265358979323846 / 2;

std::vector<std::pair<double, double>> sorted(const AcGePoint3dArray& pts) {
  std::vector<std::pair<double, double>> v;
  for (int i = 0; i < pts.length(); ++i)
    v.emplace_back(std::round(pts[i].x * 1e9) / 1e9, std::round(pts[i].y * 1e9) / 1e9);
  std::sort(v.begin(), v.end());
  return v;
}

TEST(AcDbCurveIntersect, LinesArcsAndCircles) {
  AcDbLine a(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 4, 0));
  AcDbLine b(AcGePoint3d(0, 4, 0), AcGePoint3d(4, 0, 0));
  AcDbLine shortB(AcGePoint3d(0, 4, 0), AcGePoint3d(1, 3, 0));
  AcDbLine parallel(AcGePoint3d(1, 0, 0), AcGePoint3d(5, 4, 0));
  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 5);
  AcDbArc upper(AcGePoint3d(0, 0, 0), 5, 0, 3.14159265358979323846);  // the half above the x axis
  AcDbLine horizontal(AcGePoint3d(-10, 3, 0), AcGePoint3d(10, 3, 0));
  AcDbLine low(AcGePoint3d(-10, -3, 0), AcGePoint3d(10, -3, 0));
  AcDbCircle other(AcGePoint3d(6, 0, 0), AcGeVector3d(0, 0, 1), 5);

  struct Case {
    const char* what;
    const AcDbCurve* x;
    const AcDbCurve* y;
    AcDb::Intersect mode;
    std::vector<std::pair<double, double>> expected;
  } cases[] = {
      {"crossing lines", &a, &b, AcDb::kOnBothOperands, {{2, 2}}},
      {"too short", &a, &shortB, AcDb::kOnBothOperands, {}},
      {"extended argument", &a, &shortB, AcDb::kExtendArg, {{2, 2}}},
      {"parallel", &a, &parallel, AcDb::kExtendBoth, {}},
      {"line and circle (3-4-5)", &horizontal, &circle, AcDb::kOnBothOperands, {{-4, 3}, {4, 3}}},
      {"below the half circle", &low, &upper, AcDb::kOnBothOperands, {}},
      {"the half circle extended", &low, &upper, AcDb::kExtendArg, {{-4, -3}, {4, -3}}},
      {"two circles", &circle, &other, AcDb::kOnBothOperands, {{3, -4}, {3, 4}}},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray pts;
    ASSERT_EQ(c.x->intersectWith(c.y, c.mode, pts), Acad::eOk) << c.what;
    EXPECT_EQ(sorted(pts), c.expected) << c.what;
  }
}

// Polylines of many pieces meet where their pieces cross, ends included: at shared vertices (once), just
// past a piece's end within the path's tolerance (1e-9 of the piece), and not beyond it.
TEST(AcDbCurveIntersect, LongPolylinesMeetWherePiecesCross) {
  auto polyline = [](std::vector<std::pair<double, double>> points) {
    auto pl = std::make_unique<AcDbPolyline>();
    for (const auto& [x, y] : points) pl->addVertexAt(pl->numVerts(), AcGePoint2d(x, y));
    return pl;
  };
  std::vector<std::pair<double, double>> saw, level, crossings;
  for (int i = 0; i <= 40; ++i) saw.push_back({i, i % 2 ? 1.0 : -1.0});
  for (int k = 0; k * 0.25 <= 41; ++k) level.push_back({-1 + k * 0.25, 0.0});
  for (int i = 0; i < 40; ++i) crossings.push_back({i + 0.5, 0.0});
  const struct {
    const char* what;
    std::vector<std::pair<double, double>> x, y, expected;
  } cases[] = {
      {"a saw across a line of short pieces", saw, level, crossings},
      {"through a vertex of each", {{0, 0}, {5, 5}, {10, 0}}, {{5, -1}, {5, 5}, {5, 10}}, {{5, 5}}},
      {"just past the end, within the tolerance",
       {{0, 0}, {10, 0}},
       {{10 + 4e-9, -1}, {10 + 4e-9, 1}},
       {{10.000000004, 0}}},
      {"past the end, beyond the tolerance", {{0, 0}, {10, 0}}, {{10 + 3e-8, -1}, {10 + 3e-8, 1}}, {}},
  };
  for (const auto& c : cases) {
    const auto x = polyline(c.x), y = polyline(c.y);
    AcGePoint3dArray pts, back;
    ASSERT_EQ(x->intersectWith(y.get(), AcDb::kOnBothOperands, pts), Acad::eOk) << c.what;
    EXPECT_EQ(sorted(pts), c.expected) << c.what;
    ASSERT_EQ(y->intersectWith(x.get(), AcDb::kOnBothOperands, back), Acad::eOk) << c.what;
    EXPECT_EQ(sorted(back), c.expected) << c.what << ", the other way";
  }
}

TEST(AcDbCurveIntersect, PolylineAndProjection) {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0));
  pl.addVertexAt(1, AcGePoint2d(10, 0), 1.0);  // half circle of radius 5 about (10,5), through (15,5)
  pl.addVertexAt(2, AcGePoint2d(10, 10));
  AcDbLine cut(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 20, 0));
  AcDbLine across(AcGePoint3d(0, 5, 0), AcGePoint3d(20, 5, 0));
  AcGePoint3dArray pts;
  ASSERT_EQ(pl.intersectWith(&cut, AcDb::kOnBothOperands, pts), Acad::eOk);
  EXPECT_EQ(sorted(pts), (std::vector<std::pair<double, double>>{{5, 0}}));
  pts.setLogicalLength(0);
  ASSERT_EQ(pl.intersectWith(&across, AcDb::kOnBothOperands, pts), Acad::eOk);
  EXPECT_EQ(sorted(pts), (std::vector<std::pair<double, double>>{{15, 5}}));

  // At different heights the lines meet only seen from above.
  AcDbLine high(AcGePoint3d(5, -5, 2), AcGePoint3d(5, 20, 2));
  pts.setLogicalLength(0);
  ASSERT_EQ(pl.intersectWith(&high, AcDb::kOnBothOperands, pts), Acad::eOk);
  EXPECT_EQ(pts.length(), 0);
  ASSERT_EQ(pl.intersectWith(&high, AcDb::kOnBothOperands, AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis), pts),
            Acad::eOk);
  ASSERT_EQ(pts.length(), 1);
  EXPECT_NEAR(pts[0].z, 0, kIntersectTol);  // the point on this curve
}

// A vertical line meets a curve within its height range, or at any height when it is extended.
TEST(AcDbCurveIntersect, VerticalLineFindsTheHeightOfTheCurveWithinItsRange) {
  const AcDbLine rising(AcGePoint3d(0, 0, 10), AcGePoint3d(10, 0, 20));
  const struct {
    double x, low, high;
    AcDb::Intersect extend;
    int found;
    double z;
  } cases[] = {
      {5, 10, 20, AcDb::kOnBothOperands, 1, 15}, {5, 20, 10, AcDb::kOnBothOperands, 1, 15},
      {5, 0, 12, AcDb::kOnBothOperands, 0, 0},   {5, 0, 12, AcDb::kExtendArg, 1, 15},
      {15, 10, 20, AcDb::kExtendArg, 0, 0},      {15, 10, 20, AcDb::kExtendBoth, 1, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.low << " " << c.high << " " << c.extend);
    const AcDbLine vertical(AcGePoint3d(c.x, 0, c.low), AcGePoint3d(c.x, 0, c.high));
    AcGePoint3dArray pts;
    ASSERT_EQ(rising.intersectWith(&vertical, c.extend, pts), Acad::eOk);
    ASSERT_EQ(pts.length(), c.found);
    if (c.found == 1) {
      EXPECT_NEAR(pts[0].x, c.x, kIntersectTol);
      EXPECT_NEAR(pts[0].z, c.z, kIntersectTol);
    }
  }
}

// A vertical construction line meets a curve where the curve passes above or below its base point: the
// points of the curve at their heights; a ray only on its side; a point beside the curve gives none.
TEST(AcDbCurveIntersect, VerticalConstructionLineFindsTheHeightOfTheCurve) {
  AcGePoint3dArray corners;
  corners.append(AcGePoint3d(40, 5, 100));
  corners.append(AcGePoint3d(60, 5, 110));
  AcDb3dPolyline rising(AcDb::k3dSimplePoly, corners);
  AcDbArc arc(AcGePoint3d(0, 0, 7), 10, 0, 3.14159265358979323846);  // the upper half at height 7
  AcDbXline above;
  above.setBasePoint(AcGePoint3d(50, 5, 0));
  above.setUnitDir(AcGeVector3d::kZAxis);
  AcGePoint3dArray pts;
  ASSERT_EQ(rising.intersectWith(&above, AcDb::kOnBothOperands, pts), Acad::eOk);
  ASSERT_EQ(pts.length(), 1);
  EXPECT_NEAR(pts[0].x, 50, kIntersectTol);
  EXPECT_NEAR(pts[0].y, 5, kIntersectTol);
  EXPECT_NEAR(pts[0].z, 105, kIntersectTol);  // halfway up from 100 to 110

  AcDbXline onArc;
  onArc.setBasePoint(AcGePoint3d(0, 10, 0));
  onArc.setUnitDir(AcGeVector3d::kZAxis);
  pts.setLogicalLength(0);
  ASSERT_EQ(arc.intersectWith(&onArc, AcDb::kOnBothOperands, pts), Acad::eOk);
  ASSERT_EQ(pts.length(), 1);
  EXPECT_NEAR(pts[0].z, 7, kIntersectTol);

  AcDbRay down, up;
  down.setBasePoint(AcGePoint3d(0, 10, 0));
  down.setUnitDir(-AcGeVector3d::kZAxis);
  up.setBasePoint(AcGePoint3d(0, 10, 0));
  up.setUnitDir(AcGeVector3d::kZAxis);
  pts.setLogicalLength(0);
  ASSERT_EQ(arc.intersectWith(&down, AcDb::kOnBothOperands, pts), Acad::eOk);
  EXPECT_EQ(pts.length(), 0);
  ASSERT_EQ(arc.intersectWith(&up, AcDb::kOnBothOperands, pts), Acad::eOk);
  EXPECT_EQ(pts.length(), 1);

  AcDbXline beside;
  beside.setBasePoint(AcGePoint3d(0, -10, 0));  // below the centre: off the upper half
  beside.setUnitDir(AcGeVector3d::kZAxis);
  pts.setLogicalLength(0);
  ASSERT_EQ(arc.intersectWith(&beside, AcDb::kOnBothOperands, pts), Acad::eOk);
  EXPECT_EQ(pts.length(), 0);
}

// A ray meets curves on its own side of the base point only, an xline on both; either as argument or
// as the curve asked.
TEST(AcDbCurveIntersect, RaysAndXlinesAsEitherOperand) {
  AcDbPolyline square;
  const AcGePoint2d corners[] = {{0, 0}, {0, 2}, {2, 2}, {2, 0}};
  for (unsigned int i = 0; i < 4; ++i) square.addVertexAt(i, corners[i]);
  square.setClosed(true);
  AcDbRay left, away;
  left.setBasePoint(AcGePoint3d(1, 1, 0));
  left.setSecondPoint(AcGePoint3d(0, 1, 0));
  away.setBasePoint(AcGePoint3d(3, 1, 0));
  away.setUnitDir(AcGeVector3d(1, 0, 0));
  AcDbXline both;
  both.setBasePoint(AcGePoint3d(1, 1, 0));
  both.setUnitDir(AcGeVector3d(-1, 0, 0));
  AcDbLine diagonal(AcGePoint3d(0, 0, 0), AcGePoint3d(0.5, 0.5, 0));

  struct Case {
    const char* what;
    const AcDbCurve* x;
    const AcDbCurve* y;
    std::vector<std::pair<double, double>> expected;
  } cases[] = {
      {"ray from inside", &square, &left, {{0, 1}}},
      {"ray pointing away", &square, &away, {}},
      {"xline through", &square, &both, {{0, 1}, {2, 1}}},
      {"the ray asked", &left, &square, {{0, 1}}},
      {"a line short of the ray's line", &diagonal, &left, {}},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray pts;
    ASSERT_EQ(c.x->intersectWith(c.y, AcDb::kOnBothOperands, pts), Acad::eOk) << c.what;
    EXPECT_EQ(sorted(pts), c.expected) << c.what;
  }
}

// A construction line in the plane meets a polyline wherever it crosses it, beyond the line's base
// both ways, in the order along the polyline; a ray only on its own side.
TEST(AcDbCurveIntersect, ConstructionLineAndRayInThePlane) {
  AcDbPolyline zigzag;
  zigzag.addVertexAt(0, AcGePoint2d(0, 0));
  zigzag.addVertexAt(1, AcGePoint2d(10, 10));
  zigzag.addVertexAt(2, AcGePoint2d(20, 0));
  zigzag.addVertexAt(3, AcGePoint2d(30, 10));
  AcDbXline across;
  across.setBasePoint(AcGePoint3d(0, 5, 0));
  across.setUnitDir(AcGeVector3d::kXAxis);
  AcGePoint3dArray pts;
  ASSERT_EQ(zigzag.intersectWith(&across, AcDb::kOnBothOperands, pts), Acad::eOk);
  ASSERT_EQ(pts.length(), 3);
  const double xs[] = {5, 15, 25};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(pts[i].x, xs[i], kIntersectTol);
    EXPECT_NEAR(pts[i].y, 5, kIntersectTol);
  }
  AcDbXline upright;
  upright.setBasePoint(AcGePoint3d(12.5, 0, 0));
  upright.setUnitDir(AcGeVector3d::kYAxis);
  pts.setLogicalLength(0);
  ASSERT_EQ(zigzag.intersectWith(&upright, AcDb::kOnBothOperands, AcGePlane::kXYPlane, pts), Acad::eOk);
  ASSERT_EQ(pts.length(), 1);
  EXPECT_NEAR(pts[0].y, 7.5, kIntersectTol);

  AcDbRay right;
  right.setBasePoint(AcGePoint3d(12, 5, 0));
  right.setUnitDir(AcGeVector3d::kXAxis);
  pts.setLogicalLength(0);
  ASSERT_EQ(zigzag.intersectWith(&right, AcDb::kOnBothOperands, pts), Acad::eOk);
  ASSERT_EQ(pts.length(), 2);
  EXPECT_NEAR(pts[0].x, 15, kIntersectTol);
  EXPECT_NEAR(pts[1].x, 25, kIntersectTol);
  // A vertical line seen in the plane is a single point: no crossing can be told.
  AcDbXline vertical;
  vertical.setUnitDir(AcGeVector3d::kZAxis);
  EXPECT_EQ(zigzag.intersectWith(&vertical, AcDb::kOnBothOperands, AcGePlane::kXYPlane, pts), Acad::eNotApplicable);
}

TEST(AcDbCurveProjection, OntoTheXYPlane) {
  AcGePlane xy(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
  AcDbLine line(AcGePoint3d(1, 2, 5), AcGePoint3d(4, 6, -3));
  AcDbCurve* flat = nullptr;
  ASSERT_EQ(line.getOrthoProjectedCurve(xy, flat), Acad::eOk);
  auto* fl = AcDbLine::cast(flat);
  ASSERT_NE(fl, nullptr);
  EXPECT_NEAR(fl->startPoint().z, 0, kIntersectTol);
  EXPECT_NEAR(fl->endPoint().y, 6, kIntersectTol);
  double len;
  fl->getDistAtParam(5, len);  // the flat line is 5 long (3-4-5)
  double end;
  fl->getEndParam(end);
  EXPECT_NEAR(end, 5, kIntersectTol);
  delete flat;

  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(0, 0, 1));
  pts.append(AcGePoint3d(3, 0, 2));
  pts.append(AcGePoint3d(3, 4, 9));
  AcDb3dPolyline p3(AcDb::k3dSimplePoly, pts);
  ASSERT_EQ(p3.getOrthoProjectedCurve(xy, flat), Acad::eOk);
  auto* f3 = AcDb3dPolyline::cast(flat);
  ASSERT_NE(f3, nullptr);
  EXPECT_NEAR(f3->length(), 7, kIntersectTol);
  delete flat;

  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  pl.addVertexAt(1, AcGePoint2d(2, 0));
  pl.setElevation(10);
  AcGePlane raised(AcGePoint3d(0, 0, 3), AcGeVector3d::kZAxis);
  ASSERT_EQ(pl.getOrthoProjectedCurve(raised, flat), Acad::eOk);
  auto* f2 = AcDbPolyline::cast(flat);
  ASSERT_NE(f2, nullptr);
  EXPECT_EQ(f2->elevation(), 3);
  double bulge;
  f2->getBulgeAt(0, bulge);
  EXPECT_EQ(bulge, 1.0);
  delete flat;

  // An arc seen at an angle is no arc.
  AcDbArc arc(AcGePoint3d(0, 0, 0), 1, 0, 1);
  AcGePlane tilted(AcGePoint3d::kOrigin, AcGeVector3d(1, 0, 1));
  EXPECT_EQ(arc.getOrthoProjectedCurve(tilted, flat), Acad::eNotApplicable);
  EXPECT_EQ(flat, nullptr);
  EXPECT_EQ(line.getProjectedCurve(xy, AcGeVector3d(1, 0, 0), flat), Acad::eInvalidInput);
}

// A ray meets curves on its own side of the base point only, an xline on both; the ray itself never ends,
// the intersection type extends only the other curve. Projected on the XY plane, a ray above a curve
// meets it as well.
TEST(AcDbCurveIntersect, RaysAndXlines) {
  AcDbRay ray;
  ray.setBasePoint(AcGePoint3d(0, 0, 0));
  ray.setUnitDir(AcGeVector3d(1, 0, 0));
  AcDbXline xline;
  xline.setBasePoint(AcGePoint3d(0, 0, 0));
  xline.setUnitDir(AcGeVector3d(1, 0, 0));
  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 5);
  AcDbLine far(AcGePoint3d(100, -1, 0), AcGePoint3d(100, 1, 0));
  AcDbLine shortLine(AcGePoint3d(7, 1, 0), AcGePoint3d(7, 3, 0));
  AcDbLine behind(AcGePoint3d(-2, -1, 0), AcGePoint3d(-2, 1, 0));
  AcDbLine along(AcGePoint3d(0, 2, 0), AcGePoint3d(10, 2, 0));
  struct Case {
    const char* what;
    const AcDbCurve* x;
    const AcDbCurve* y;
    AcDb::Intersect mode;
    std::vector<std::pair<double, double>> expected;
  } cases[] = {
      {"ray and circle", &ray, &circle, AcDb::kOnBothOperands, {{5, 0}}},
      {"xline and circle", &xline, &circle, AcDb::kOnBothOperands, {{-5, 0}, {5, 0}}},
      {"a line far along the ray", &ray, &far, AcDb::kOnBothOperands, {{100, 0}}},
      {"a short line beside the ray", &ray, &shortLine, AcDb::kOnBothOperands, {}},
      {"the short line extended", &ray, &shortLine, AcDb::kExtendArg, {{7, 0}}},
      {"a line behind the ray", &ray, &behind, AcDb::kOnBothOperands, {}},
      {"a line behind the xline", &xline, &behind, AcDb::kExtendBoth, {{-2, 0}}},
      {"parallel", &ray, &along, AcDb::kExtendBoth, {}},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray pts;
    ASSERT_EQ(c.x->intersectWith(c.y, c.mode, pts), Acad::eOk) << c.what;
    EXPECT_EQ(sorted(pts), c.expected) << c.what;
  }
  AcDbRay above;
  above.setBasePoint(AcGePoint3d(0, 0, 10));
  above.setUnitDir(AcGeVector3d(1, 0, 0));
  AcGePoint3dArray pts;
  ASSERT_EQ(above.intersectWith(&circle, AcDb::kOnBothOperands, pts), Acad::eOk);
  EXPECT_TRUE(pts.isEmpty());
  ASSERT_EQ(above.intersectWith(&circle, AcDb::kOnBothOperands, AcGePlane::kXYPlane, pts), Acad::eOk);
  EXPECT_EQ(sorted(pts), (std::vector<std::pair<double, double>>{{5, 0}}));
  EXPECT_EQ(ray.intersectWith(nullptr, AcDb::kOnBothOperands, pts), Acad::eNullEntityPointer);
}

TEST(AcDbCurveExtend, LinesAndArcs) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
  EXPECT_EQ(line.extend(2.0), Acad::eInvalidInput);
  ASSERT_EQ(line.extend(10.0), Acad::eOk);
  EXPECT_NEAR(line.endPoint().x, 6, kIntersectTol);
  EXPECT_NEAR(line.endPoint().y, 8, kIntersectTol);
  ASSERT_EQ(line.extend(true, AcGePoint3d(-3, -4, 0)), Acad::eOk);
  EXPECT_NEAR(line.startPoint().x, -3, kIntersectTol);
  EXPECT_EQ(line.extend(false, AcGePoint3d(1, 0, 0)), Acad::eInvalidInput);

  AcDbArc arc(AcGePoint3d(0, 0, 0), 2, 0, 1);
  ASSERT_EQ(arc.extend(1.5), Acad::eOk);
  EXPECT_NEAR(arc.endAngle(), 1.5, kIntersectTol);
  ASSERT_EQ(arc.extend(-0.5), Acad::eOk);
  EXPECT_NEAR(arc.totalAngle(), 2.0, kIntersectTol);
  ASSERT_EQ(arc.extend(false, AcGePoint3d(0, 2, 0)), Acad::eOk);
  EXPECT_NEAR(arc.endAngle(), 3.14159265358979323846 / 2, kIntersectTol);
  EXPECT_EQ(arc.extend(false, AcGePoint3d(0, 3, 0)), Acad::eInvalidInput);
}

// A polyline extends by its last or first segment: a line along itself, an arc along its circle with the
// bulge of the longer arc.
TEST(AcDbCurveExtend, PolylineByItsEndSegments) {
  // A line to (10,0), then a quarter turn anticlockwise about (10,10) to (20,10).
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0));
  pl.addVertexAt(1, AcGePoint2d(10, 0), std::tan(kQuarterTurn / 4));
  pl.addVertexAt(2, AcGePoint2d(20, 10));
  EXPECT_EQ(pl.extend(1.0), Acad::eInvalidInput);
  EXPECT_EQ(pl.extend(2.0 + 4.5), Acad::eInvalidInput);  // more than a whole turn
  // Parameter 2.5 is three quarters of the way further round: 135 degrees from the start at -90.
  ASSERT_EQ(pl.extend(2.5), Acad::eOk);
  AcGePoint2d p;
  double bulge = 0;
  ASSERT_EQ(pl.getPointAt(2, p), Acad::eOk);
  EXPECT_NEAR(p.x, 10 + 10 * std::sqrt(0.5), kIntersectTol);
  EXPECT_NEAR(p.y, 10 + 10 * std::sqrt(0.5), kIntersectTol);
  ASSERT_EQ(pl.getBulgeAt(1, bulge), Acad::eOk);
  EXPECT_NEAR(bulge, std::tan(3 * kQuarterTurn / 2 / 4), 1e-12);
  ASSERT_EQ(pl.extend(-0.5), Acad::eOk);
  ASSERT_EQ(pl.getPointAt(0, p), Acad::eOk);
  EXPECT_NEAR(p.x, -5, kIntersectTol);
  EXPECT_NEAR(p.y, 0, kIntersectTol);
  ASSERT_EQ(pl.getBulgeAt(0, bulge), Acad::eOk);
  EXPECT_EQ(bulge, 0.0);

  // A first segment that is a quarter turn about (0,10) from (0,0) to (10,10), extended back by one
  // more quarter: it starts at (-10,10) and becomes a half circle.
  AcDbPolyline first;
  first.addVertexAt(0, AcGePoint2d(0, 0), std::tan(kQuarterTurn / 4));
  first.addVertexAt(1, AcGePoint2d(10, 10));
  ASSERT_EQ(first.extend(-1.0), Acad::eOk);
  ASSERT_EQ(first.getPointAt(0, p), Acad::eOk);
  EXPECT_NEAR(p.x, -10, kIntersectTol);
  EXPECT_NEAR(p.y, 10, kIntersectTol);
  ASSERT_EQ(first.getBulgeAt(0, bulge), Acad::eOk);
  EXPECT_NEAR(bulge, 1.0, 1e-12);

  first.setClosed(true);
  EXPECT_EQ(first.extend(-1.0), Acad::eNotApplicable);
}

}  // namespace intersect_test
