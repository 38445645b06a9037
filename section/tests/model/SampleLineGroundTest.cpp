// The ground taken along sample lines: a surface triangulated from scattered points of a closed-form
// terrain, sample lines across an alignment of a tangent, a spiral, an arc and a spiral, each line's
// vertices draped on the surface. The points lie on the line in plan, span it, and have the terrain's
// height: exactly for a plane, within the bound of linear interpolation for a curved terrain.
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "../SectionTestSupport.h"
#include "RvGeSurface.h"
#include "RvMt3dGrade.h"
#include "RvMtSurface.h"
#include "dbobjptr.h"
#include "gepoly3d.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {

using rvsctest::SectionDrawingTest;

constexpr double kGroundPlanTol = 1e-6;
constexpr double kGroundSpacing = 10.0;  // lattice of the scattered points
constexpr double kGroundJitter = 2.0;    // each point moved at most this far along x and y
constexpr double kGroundHalfWidth = 30.0;

// Tangent (0,0)-(100,0), a 60 m spiral into a left arc of radius 300 turning 0.3, a 60 m spiral out.
RvRsAlignmentPlan groundTestPlan() {
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(0, 0, 100, 0));
  plan.append(new RvRsPlanEntitySpiral(plan.endPoint(), -1e20, plan.endDirection(), 300, 60, 0));
  const AcGePoint2d s = plan.endPoint();
  const double dir = plan.endDirection();
  const AcGePoint2d centre(s.x - 300 * std::sin(dir), s.y + 300 * std::cos(dir));
  const double a1 = std::atan2(s.y - centre.y, s.x - centre.x) + 0.3;
  const AcGePoint2d end(centre.x + 300 * std::cos(a1), centre.y + 300 * std::sin(a1));
  plan.append(new RvRsPlanEntityCurve(s, centre, end, 0));
  plan.append(new RvRsPlanEntitySpiral(plan.endPoint(), -300, plan.endDirection(), 1e20, 60, 0));
  return plan;
}

struct GroundTerrain {
  const char* name;
  std::function<double(double, double)> height;
  double tolerance;  // how far the draped height may lie from the terrain's
};

// A jittered lattice over [-60, 360] x [-60, 260] triangulated; the faces' longest edge is under
// sqrt(2) (spacing + 2 jitter) = 19.8, so linear interpolation on a face errs by at most H 19.8^2 / 2,
// H bounding the norm of the terrain's Hessian (by twice its largest entry).
void groundOf(const std::function<double(double, double)>& height, RvGeSurface& ground) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> jitter(-kGroundJitter, kGroundJitter);
  AcArray<AcGePoint3d> scattered;
  for (double x = -60; x <= 360; x += kGroundSpacing)
    for (double y = -60; y <= 260; y += kGroundSpacing) {
      const double px = x + jitter(random), py = y + jitter(random);
      scattered.append(AcGePoint3d(px, py, height(px, py)));
    }
  AcArray<AcGePolyline3d*> none;
  AcArray<AcGePoint3d> points;
  AcArray<int> a, b, c, la, lb, lc;
  ASSERT_EQ(RvMtSurface::rebuildSurfase(scattered, none, none, points, a, b, c, la, lb, lc), 1);
  for (int i = 0; i < points.length(); ++i) ground.GetSurfacePoints().Add(points[i].x, points[i].y, points[i].z);
  for (int k = 0; k < a.length(); ++k) {
    RvGeFace face;
    face.SetIndexes(a[k], b[k], c[k]);
    face.SetLinks(la[k], lb[k], lc[k]);
    ground.GetSurfaceFaces().Add(face);
  }
}

class SampleLineGround : public SectionDrawingTest {};

TEST_F(SampleLineGround, TheDrapedLineHasTheTerrainsHeights) {
  // Hills: the second derivatives of 8 sin(x/150) cos(y/100) are at most 8/100^2 in size.
  const GroundTerrain terrains[] = {
      {"plane", [](double x, double y) { return 100.0 + 0.02 * x - 0.05 * y; }, 1e-9},
      {"hills", [](double x, double y) { return 100.0 + 8.0 * std::sin(x / 150.0) * std::cos(y / 100.0) + 0.002 * x; },
       2.0 * 8.0 / (100.0 * 100.0) * 19.8 * 19.8 / 2.0}};
  AcDbObjectId root;
  rvsctest::addAlignmentWithRoot(db, groundTestPlan(), &root);
  for (const GroundTerrain& terrain : terrains) {
    SCOPED_TRACE(terrain.name);
    RvGeSurface ground(CString(u"Земля"));
    groundOf(terrain.height, ground);
    for (const double station : {50.0, 130.0, 220.0, 300.0}) {
      SCOPED_TRACE(station);
      const AcDbObjectId lineId =
          rvsctest::addLine(db, root, station, 1.5707963267948966, kGroundHalfWidth, kGroundHalfWidth);
      AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
      ASSERT_EQ(line.openStatus(), Acad::eOk);
      AcGePoint3dArray vertices;
      ASSERT_TRUE(line->getSampleLineForSection(vertices));
      ASSERT_EQ(vertices.length(), 2);
      AcArray<void*> draped;
      ASSERT_EQ(RvMt3dGrade::rvutSurfaceIntersectWithPolyline(ground, AcGePolyline3d(vertices), 0, draped), 1);
      ASSERT_EQ(draped.length(), 1);  // the line lies wholly on the ground
      auto* taken = static_cast<AcGePolyline3d*>(draped[0]);
      const AcGePoint2d from(vertices[0].x, vertices[0].y), to(vertices[1].x, vertices[1].y);
      const AcGeVector2d along = (to - from).normal();
      double first = 1e9, last = -1e9;
      for (int i = 0; i < taken->numFitPoints(); ++i) {
        const AcGePoint3d p = taken->fitPointAt(i);
        const AcGeVector2d rel = AcGePoint2d(p.x, p.y) - from;
        EXPECT_NEAR(rel.x * along.y - rel.y * along.x, 0.0, kGroundPlanTol);  // on the line in plan
        EXPECT_NEAR(p.z, terrain.height(p.x, p.y), terrain.tolerance);
        first = std::min(first, rel.dotProduct(along));
        last = std::max(last, rel.dotProduct(along));
      }
      EXPECT_NEAR(first, 0.0, kGroundPlanTol);
      EXPECT_NEAR(last, 2.0 * kGroundHalfWidth, kGroundPlanTol);
      // More than the two ends: the line crosses faces of under 20 m across over 60 m.
      EXPECT_GT(taken->numFitPoints(), 4);
      for (int i = 0; i < draped.length(); ++i) delete static_cast<AcGePolyline3d*>(draped[i]);
    }
  }
}

}  // namespace
