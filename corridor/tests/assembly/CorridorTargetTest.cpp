// Calculation targets: offsets to polylines and alignments with the selection rules and the corridor
// settings' limits, elevations to a profile and a 3D polyline, the section line of a surface along a
// sample line, the stations of target geometry, copies, filing, and the calculation state's queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "../CorridorTestSupport.h"
#include "RvCrCalculatedState.h"
#include "RvDb3dPolyline.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvDbSettingsCorridor.h"
#include "RvMtSurface.h"
#include "RvPfObjectsApp.h"
#include "RvRsProfilePVI.h"
#include "RvRsTarget.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "geplane.h"
#include "gepoly3d.h"
#include "rvcrExports.h"

namespace {

constexpr double kTargetTol = 1e-9;

class CorridorTarget : public rvcrtest::CorridorDocumentTest {
protected:
  static void SetUpTestSuite() {
    rvcrtest::CorridorDocumentTest::SetUpTestSuite();
    rvProfileInitClasses();
  }
  void TearDown() override {
    rvcrSetCorridorGetSurfaceSectionFunc(nullptr);
    rvcrtest::CorridorDocumentTest::TearDown();
  }

  AcDbObjectId append(AcDbEntity* entity) { return rvcrtest::appendEntity(*db, entity); }
  // A lightweight polyline through the plan points.
  AcDbObjectId polyline(std::initializer_list<AcGePoint2d> points) {
    auto* made = new AcDbPolyline;
    unsigned int i = 0;
    for (const AcGePoint2d& p : points) made->addVertexAt(i++, p);
    return append(made);
  }
  AcDbObjectId polyline3d(std::initializer_list<AcGePoint3d> points) {
    AcGePoint3dArray vertices;
    for (const AcGePoint3d& p : points) vertices.append(p);
    return append(new AcDb3dPolyline(AcDb::k3dSimplePoly, vertices));
  }
  // The alignment along the plan points (stations from 0 at the first).
  AcDbObjectId alignment(std::initializer_list<AcGePoint2d> points) {
    auto* made = new RvDbAlignment;
    AcGePoint2dArray vertices;
    for (const AcGePoint2d& p : points) vertices.append(p);
    EXPECT_EQ(made->plan().append(AcGePolyline2d(vertices)), 1);
    return append(made);
  }
  // Settings with the left and right limits of target offsets.
  void limits(double left, double right) {
    ASSERT_EQ(rvcrStyleManager()->createDatabase(db), 1);
    RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForWrite);
    ASSERT_NE(settings, nullptr);
    settings->setTargetOffsetMaxDistanceLeft(left);
    settings->setTargetOffsetMaxDistanceRight(right);
    settings->close();
  }
  static AcGePlane sectionPlane(const AcGePoint3d& at, const AcGeVector3d& normal) { return AcGePlane(at, normal); }
};

double offsetOf(RvRsTarget& target, const AcGePoint3d& at, const AcGePlane& plane) {
  double value = 1e20;
  EXPECT_TRUE(target.calculate(at, plane));
  EXPECT_TRUE(target.getOffset(value));
  return value;
}

// The section line along -y through (20, 0): a polyline at y = -1.5 lies along the section direction
// (+1.5), one at y = 6 against it (-6).
TEST_F(CorridorTarget, OffsetSelectionRulesAndTheLeftLimit) {
  const AcGePoint3d at(20, 0, 0);
  const AcGePlane plane = sectionPlane(at, AcGeVector3d(-1, 0, 0));
  RvRsTarget target(u"Кромка", u"", RvRsTarget::kOffsetTarget, u"Edge");
  target.addObjectId(polyline({{0, -1.5}, {40, -1.5}}));
  target.addObjectId(polyline({{0, 6}, {40, 6}}));
  const double expected[] = {1.5, -6, -6, 1.5};
  for (int selection = 0; selection < 4; ++selection) {
    target.setSelectionType(static_cast<RvRsTarget::TargetSelectionType>(selection));
    EXPECT_NEAR(offsetOf(target, at, plane), expected[selection], kTargetTol) << selection;
  }
  // Offset selections 4 and 5 keep the first candidate.
  target.setSelectionType(RvRsTarget::kMaximumElevation);
  EXPECT_NEAR(offsetOf(target, at, plane), 1.5, kTargetTol);
  limits(-5.0, 100.0);
  for (int selection = 0; selection < 4; ++selection) {
    target.setSelectionType(static_cast<RvRsTarget::TargetSelectionType>(selection));
    EXPECT_NEAR(offsetOf(target, at, plane), 1.5, kTargetTol) << selection;
  }
  // Beyond both limits nothing is found: the calculated flag is off and the value stays.
  limits(1.0, 1.0);
  double value = 7.0;
  EXPECT_FALSE(target.calculate(at, plane));
  EXPECT_FALSE(target.isCalculated());
  EXPECT_FALSE(target.getOffset(value));
  EXPECT_EQ(value, 7.0);
}

TEST_F(CorridorTarget, EqualCandidatesKeepTheFirstAndAlignmentsCrossOnce) {
  const AcGePoint3d at(50, -3.2, 0);
  const AcGePlane plane = sectionPlane(at, AcGeVector3d(-1, 0, 0));
  RvRsTarget axis(u"Ось", u"", RvRsTarget::kAssemblyOffsetTarget, u"O0");
  axis.addObjectId(alignment({{0, 0}, {200, 0}}));
  for (int selection = 0; selection < 4; ++selection) {
    axis.setSelectionType(static_cast<RvRsTarget::TargetSelectionType>(selection));
    EXPECT_NEAR(offsetOf(axis, at, plane), -3.2, kTargetTol) << selection;
  }
  RvRsTarget both(u"", u"", RvRsTarget::kOffsetTarget, u"B");
  both.addObjectId(polyline({{0, -5.2}, {100, -5.2}}));  // 2 along the direction, found first
  both.addObjectId(polyline({{0, -1.2}, {100, -1.2}}));  // 2 against it
  EXPECT_NEAR(offsetOf(both, at, plane), 2.0, kTargetTol);
  // A target without objects, or of no type, calculates nothing.
  RvRsTarget none(u"", u"", RvRsTarget::kAssemblyElevationTarget, u"E0");
  EXPECT_FALSE(none.calculate(at, plane));
  EXPECT_FALSE(none.isCalculated());
  RvRsTarget untyped;
  untyped.addObjectId(polyline({{0, 0}, {1, 1}}));
  EXPECT_FALSE(untyped.calculate(at, plane));
}

// Objects that do not open are left out; a target opened once serves several stations and its copies
// hold nothing open.
TEST_F(CorridorTarget, OpenOnceForSeveralStations) {
  RvRsTarget target(u"", u"", RvRsTarget::kOffsetTarget, u"Edge");
  const AcDbObjectId gone = polyline({{0, -3}, {100, -3}});
  {
    AcDbObject* erased = nullptr;
    ASSERT_EQ(acdbOpenObject(erased, gone, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(erased->erase(), Acad::eOk);
    erased->close();
  }
  target.addObjectId(gone);
  EXPECT_FALSE(target.open());
  target.addObjectId(polyline({{0, 0}, {100, 10}}));  // y = x / 10
  ASSERT_TRUE(target.open());
  const AcGeVector3d normal(-1, 0, 0);
  for (double x : {20.0, 50.0}) {
    const AcGePoint3d at(x, 0, 0);
    EXPECT_NEAR(offsetOf(target, at, AcGePlane(at, normal)), -x / 10, kTargetTol) << x;
  }
  RvRsTarget copy(target);
  copy = target;
  target.close();
  // The copy opens on its own when it calculates.
  const AcGePoint3d at(30, 0, 0);
  EXPECT_NEAR(offsetOf(copy, at, AcGePlane(at, normal)), -3, kTargetTol);
  AcDbObject* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, target.objectIdAt(1), AcDb::kForWrite), Acad::eOk);  // nothing holds it
  opened->close();
}

// A profile (100, 29), (200, 30) with a parabolic curve 80 long, (300, 27) on an alignment along x: at
// station 180 the curve is at 29.6 + 0.01 * 20 - 0.00025 * 20^2 = 29.7.
TEST_F(CorridorTarget, ElevationsOfAProfileAndAThreeDimensionalPolyline) {
  const AcDbObjectId axis = alignment({{0, 0}, {400, 0}});
  auto* profile = new RvDbProfile;
  profile->setAlignmentId(axis);
  profile->pviAppend(100, 29);
  profile->pviAppend(200, 30);
  profile->pviAppend(300, 27);
  ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(0, 80, 0));
  const AcDbObjectId profileId = append(profile);

  const AcGePlane plane = sectionPlane(AcGePoint3d(180, 0, 0), AcGeVector3d(-1, 0, 0));
  RvRsTarget target(u"Профиль", u"", RvRsTarget::kElevationTarget, u"Top");
  target.addObjectId(profileId);
  double value = 0.0;
  ASSERT_TRUE(target.calculate(AcGePoint3d(180, 4, 25), plane));
  ASSERT_TRUE(target.getElevation(value));
  EXPECT_NEAR(value, 4.7, 1e-9);

  // A 3D polyline crossing the section 0.7 below the point, the profile 1.5 above it; offset selections
  // keep the first candidate, the profile's.
  target.addObjectId(polyline3d({{170, -1, 27.5}, {190, -1, 27.5}}));
  const AcGePoint3d at(180, -1, 28.2);
  const struct {
    RvRsTarget::TargetSelectionType selection;
    double value;
  } cases[] = {{RvRsTarget::kNearest, -0.7},          {RvRsTarget::kFarthest, 1.5},
               {RvRsTarget::kMinimumElevation, -0.7}, {RvRsTarget::kMaximumElevation, 1.5},
               {RvRsTarget::kMinimumOffset, 1.5},     {RvRsTarget::kMaximumOffset, 1.5}};
  for (const auto& c : cases) {
    target.setSelectionType(c.selection);
    ASSERT_TRUE(target.calculate(at, plane)) << c.selection;
    ASSERT_TRUE(target.getElevation(value));
    EXPECT_NEAR(value, c.value, 1e-9) << c.selection;
  }
  // The kernel's 3D polyline answers its height along the plan where it crosses: 27 to 29 over x 170 to
  // 190 is at 28 at x 180; offset targets cross it too.
  auto* kernel = new RvDb3dPolyline(1.0, 0.0);
  ASSERT_EQ(kernel->addVertexAt(0, AcGePoint3d(170, -3, 27)), Acad::eOk);
  ASSERT_EQ(kernel->addVertexAt(1, AcGePoint3d(190, -3, 29)), Acad::eOk);
  const AcDbObjectId kernelId = append(kernel);
  RvRsTarget height(u"", u"", RvRsTarget::kAssemblyElevationTarget, u"E1");
  height.addObjectId(kernelId);
  ASSERT_TRUE(height.calculate(at, plane));
  ASSERT_TRUE(height.getElevation(value));
  EXPECT_NEAR(value, 28 - 28.2, 1e-9);
  RvRsTarget side(u"", u"", RvRsTarget::kOffsetTarget, u"S");
  side.addObjectId(kernelId);
  EXPECT_NEAR(offsetOf(side, at, plane), 2.0, 1e-9);
  // An elevation target takes no lightweight polyline; an offset target no profile.
  RvRsTarget flat(u"", u"", RvRsTarget::kElevationTarget, u"F");
  flat.addObjectId(polyline({{180, -10}, {180, 10}}));
  EXPECT_FALSE(flat.calculate(at, plane));
  RvRsTarget across(u"", u"", RvRsTarget::kOffsetTarget, u"A");
  across.addObjectId(profileId);
  EXPECT_FALSE(across.calculate(at, plane));
}

// The plane z = 100 + 0.1 x + 0.2 y triangulated from a grid of points, and a surface-section callback
// cutting it along the plan polyline it is given: the crossings of the polyline with the triangles' edges,
// reported from the right end back to the left (out of offset order), the 2D points measured from the
// left end. The first lists may be cut short to see that only the common length is read.
double targetPlaneHeight(double x, double y) { return 100 + 0.1 * x + 0.2 * y; }

struct TargetTriangulatedSurface {
  AcArray<AcGePoint3d> points;
  AcArray<int> a, b, c;
  TargetTriangulatedSurface() {
    AcArray<AcGePoint3d> grid;
    for (int i = 0; i <= 8; ++i)
      for (int j = 0; j <= 8; ++j) {
        const double x = 30 + 5 * i + 0.3 * j, y = -30 + 7.5 * j;
        grid.append(AcGePoint3d(x, y, targetPlaneHeight(x, y)));
      }
    AcArray<AcGePolyline3d*> none;
    AcArray<int> la, lb, lc;
    EXPECT_EQ(RvMtSurface::rebuildSurfase(grid, none, none, points, a, b, c, la, lb, lc), 1);
  }
};

int gTargetSurfaceCalls = 0;
int gTargetSurface2dCut = 0;
int targetTinSurfaceSection(const CString& name, AcGePolyline2d* plan, AcArray<void*>& first, AcArray<void*>& second) {
  ++gTargetSurfaceCalls;
  static const TargetTriangulatedSurface surface;
  if (name != u"Рельеф" || plan == nullptr || plan->numFitPoints() != 2) return 0;
  const AcGePoint2d left = plan->fitPointAt(0), right = plan->fitPointAt(1);
  const AcGeVector2d along = right - left;
  std::vector<double> cuts;
  for (int t = 0; t < surface.a.length(); ++t) {
    const int corners[3] = {surface.a[t], surface.b[t], surface.c[t]};
    for (int e = 0; e < 3; ++e) {
      const AcGePoint3d p = surface.points[corners[e]], q = surface.points[corners[(e + 1) % 3]];
      const AcGeVector2d edge(q.x - p.x, q.y - p.y), start(p.x - left.x, p.y - left.y);
      const double det = along.x * -edge.y - along.y * -edge.x;
      if (std::abs(det) < 1e-12) continue;
      const double u = (start.x * -edge.y - start.y * -edge.x) / det;  // along the polyline
      const double v = (along.x * start.y - along.y * start.x) / det;  // along the edge
      if (u >= 0 && u <= 1 && v >= 0 && v <= 1) cuts.push_back(u);
    }
  }
  std::sort(cuts.begin(), cuts.end(), std::greater<double>());
  cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double x, double y) { return std::abs(x - y) < 1e-9; }),
             cuts.end());
  AcGePoint3dArray cut;
  AcGePoint2dArray measured;
  for (double u : cuts) {
    const AcGePoint2d p = left + along * u;
    const double z = targetPlaneHeight(p.x, p.y);
    cut.append(AcGePoint3d(p.x, p.y, z));
    if (gTargetSurface2dCut == 0 || measured.length() < gTargetSurface2dCut)
      measured.append(AcGePoint2d(u * along.length(), z));
  }
  first.append(new AcGePolyline3d(cut));
  first.append(new AcGePolyline3d(cut));  // further polylines are not read, but freed
  second.append(new AcGePolyline2d(measured));
  return 1;
}

TEST_F(CorridorTarget, SurfaceSectionAlongASampleLineAndAPolylineInTheSectionFrame) {
  const AcDbObjectId axis = alignment({{0, 0}, {200, 0}});
  auto* root = new RvDbSections;
  root->setAlignmentId(axis);
  const AcDbObjectId rootId = append(root);
  {
    AcDbObjectPointer<RvDbAlignment> opened(axis, AcDb::kForWrite);
    opened->setSectionsId(rootId);
  }
  auto* line = new RvDbSampleLine;
  line->setStation(50.0);
  line->setGeometryWidth(1.5707963267948966, 10.0, 20.0);
  line->setSectionsId(rootId);
  const AcDbObjectId lineId = append(line);
  {
    AcDbObjectPointer<RvDbSampleLine> opened(lineId, AcDb::kForWrite);
    ASSERT_TRUE(opened->updateReferences());
  }
  rvcrSetCorridorGetSurfaceSectionFunc(&targetTinSurfaceSection);
  gTargetSurfaceCalls = 0;
  gTargetSurface2dCut = 0;

  RvRsTarget target(u"Поверхность", u"", RvRsTarget::kSurfaceTarget, u"EG");
  // A section source the line has no section of gives nothing; the surface entry gives the cut.
  target.setSurfaceNamesArray({RvTargetSurface{u"Нет такого", 0}, RvTargetSurface{u"Рельеф", 1}});
  target.setSampleLineId(lineId);
  const AcGePoint3d at(50, 0, 100);
  const AcGePlane plane = sectionPlane(at, AcGeVector3d(-1, 0, 0));
  ASSERT_TRUE(target.calculate(at, plane));
  EXPECT_EQ(gTargetSurfaceCalls, 1);
  AcGePolyline2d section;
  ASSERT_TRUE(target.getSurfacePoly(section));
  const int count = section.numFitPoints();
  ASSERT_GT(count, 3);
  // The left end at offset -10 lies at y = 10; offsets grow to the right (towards -y), and every point
  // lies on the plane, relative to the point's height.
  for (int i = 0; i < count; ++i) {
    const AcGePoint2d p = section.fitPointAt(i);
    EXPECT_GE(p.x, -10 - 1e-9) << i;
    EXPECT_LE(p.x, 20 + 1e-9) << i;
    if (i > 0) { EXPECT_GT(p.x, section.fitPointAt(i - 1).x) << i; }
    EXPECT_NEAR(p.y, targetPlaneHeight(50, -p.x) - 100, 1e-9) << i;
  }
  // Polylines of unequal length are read as far as both go.
  gTargetSurface2dCut = 3;
  ASSERT_TRUE(target.calculate(at, plane));
  ASSERT_TRUE(target.getSurfacePoly(section));
  EXPECT_EQ(section.numFitPoints(), 3);
  // Without a callback no entry gives points.
  rvcrSetCorridorGetSurfaceSectionFunc(nullptr);
  EXPECT_FALSE(target.calculate(at, plane));

  // A lightweight polyline first: its vertices as they are.
  RvRsTarget drawn(u"", u"", RvRsTarget::kSurfaceTarget, u"D");
  drawn.addObjectId(polyline({{-5, 1}, {0, 2}, {-8, 3}}));
  ASSERT_TRUE(drawn.calculate(at, plane));
  ASSERT_TRUE(drawn.getSurfacePoly(section));
  ASSERT_EQ(section.numFitPoints(), 3);
  EXPECT_EQ(section.fitPointAt(2), AcGePoint2d(-8, 3));
  // A surface target keeps its polyline against a set value.
  drawn.setCalculatedOffsetElevation(4.0);
  double value = 0.0;
  EXPECT_TRUE(drawn.getOffset(value));
  EXPECT_NE(value, 4.0);
}

TEST_F(CorridorTarget, StationsOfTargetGeometry) {
  const AcDbObjectId axisId = alignment({{0, 0}, {100, 0}, {100, 50}});
  AcArray<double> stations;
  stations.append(-1.0);  // kept: the list is appended to
  RvRsAlignmentPlan plan;
  {
    AcGePoint2dArray along;
    along.append(AcGePoint2d(0, -10));
    along.append(AcGePoint2d(300, -10));
    plan.append(AcGePolyline2d(along));
  }
  RvRsTarget::getTargetGeometryPoints(RvRsTarget::kOffsetTarget, plan, axisId, stations);
  ASSERT_EQ(stations.length(), 4);
  EXPECT_NEAR(stations[1], 0, 1e-9);
  EXPECT_NEAR(stations[2], 100, 1e-9);
  EXPECT_NEAR(stations[3], 100, 1e-9);  // the end (100, 50) lies across station 100

  stations.setLogicalLength(0);
  const AcDbObjectId lineId = polyline({{10, 0}, {20, 5}, {35, 0}});
  RvRsTarget::getTargetGeometryPoints(RvRsTarget::kAssemblyOffsetTarget, plan, lineId, stations);
  ASSERT_EQ(stations.length(), 3);
  EXPECT_NEAR(stations[0], 10, 1e-9);
  EXPECT_NEAR(stations[1], 20, 1e-9);
  EXPECT_NEAR(stations[2], 35, 1e-9);
  // A lightweight polyline is no elevation target; a surface target gives nothing.
  stations.setLogicalLength(0);
  RvRsTarget::getTargetGeometryPoints(RvRsTarget::kElevationTarget, plan, lineId, stations);
  RvRsTarget::getTargetGeometryPoints(RvRsTarget::kSurfaceTarget, plan, lineId, stations);
  EXPECT_EQ(stations.length(), 0);

  auto* profile = new RvDbProfile;
  profile->setAlignmentId(axisId);
  profile->pviAppend(0, 10);
  profile->pviAppend(60, 12);
  profile->pviAppend(100, 11);
  ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(0, 20, 0));
  const AcDbObjectId profileId = append(profile);
  RvRsTarget::getTargetGeometryPoints(RvRsTarget::kAssemblyElevationTarget, plan, profileId, stations);
  ASSERT_EQ(stations.length(), 4);
  EXPECT_NEAR(stations[0], 0, 1e-9);
  EXPECT_NEAR(stations[1], 50, 1e-9);
  EXPECT_NEAR(stations[2], 70, 1e-9);
  EXPECT_NEAR(stations[3], 100, 1e-9);
}

TEST(CorridorTargetRecord, KeysObjectsCodesCopiesAndComparison) {
  RvRsTarget target(u"Ось трассы", u"", RvRsTarget::kAssemblyOffsetTarget, u"O12");
  EXPECT_EQ(target.offsetNumber(), 12);
  target.setKey(u"E0");
  EXPECT_EQ(target.offsetNumber(), 0);
  target.setKey(u"X");
  EXPECT_EQ(target.offsetNumber(), -1);
  target.setKey(u"");
  EXPECT_EQ(target.offsetNumber(), -1);

  AcDbObjectId a, b;
  a.setFromOldId(0x41);
  b.setFromOldId(0x42);
  EXPECT_EQ(target.addObjectId(a), 0);
  EXPECT_EQ(target.addObjectId(b), 1);
  EXPECT_EQ(target.addObjectId(a), 0);
  EXPECT_EQ(target.objectIdCount(), 2);
  EXPECT_EQ(target.openObjectsCount(), 2);
  EXPECT_TRUE(target.objectIdAt(2).isNull());
  EXPECT_TRUE(target.objectIdAt(-1).isNull());
  target.removeObjectIdAt(5);
  target.removeObjectId(a);
  EXPECT_EQ(target.objectIdAt(0), b);

  target.addCode(u"Верх");
  target.addCode(u"Низ");
  target.setSurfaceNamesArray({RvTargetSurface{u"Рельеф", 1}});
  target.setCalculatedOffsetElevation(2.5);
  RvRsTarget copy(target);
  double value = 0.0;
  EXPECT_TRUE(copy.getOffset(value));
  EXPECT_EQ(value, 2.5);
  EXPECT_EQ(copy.objectIdAt(0), b);
  EXPECT_EQ(copy.isEqualTo(target), 1);

  RvRsTarget reordered;
  reordered.setCodesArray({CString(u"Низ"), CString(u"Верх")});
  reordered.setSurfaceNamesArray({RvTargetSurface{u"Рельеф", 1}});
  EXPECT_EQ(reordered.isEqualTo(target), 1);  // names, keys, types and objects are not compared
  reordered.setSurfaceNamesArray({RvTargetSurface{u"Рельеф", 0}});
  EXPECT_EQ(reordered.isEqualTo(target), 0);
  reordered.setCodesArray({CString(u"низ"), CString(u"Верх")});
  reordered.setSurfaceNamesArray({RvTargetSurface{u"Рельеф", 1}});
  EXPECT_EQ(reordered.isEqualTo(target), 0);
  reordered.removeAllCodes();
  AcArray<RvTargetSurface> surfaces;
  reordered.getSurfaceNamesArray(surfaces);
  EXPECT_EQ(surfaces.length(), 0);

  RvRsTarget assigned;
  assigned.copyFrom(&target);
  EXPECT_EQ(assigned.name(), CString(u"Ось трассы"));
  EXPECT_EQ(assigned.type(), RvRsTarget::kAssemblyOffsetTarget);
  EXPECT_TRUE(assigned.isCalculated());
}

void expectSameTarget(const RvRsTarget& read, const RvRsTarget& written) {
  EXPECT_EQ(read.name(), written.name());
  EXPECT_EQ(read.description(), written.description());
  EXPECT_EQ(read.key(), written.key());
  EXPECT_EQ(read.type(), written.type());
  EXPECT_EQ(read.selectionType(), written.selectionType());
  EXPECT_EQ(read.subassemblyId(), written.subassemblyId());
  AcArray<AcDbObjectId> readIds, writtenIds;
  read.getObjectIdArray(readIds);
  written.getObjectIdArray(writtenIds);
  EXPECT_TRUE(readIds == writtenIds);
  AcArray<CString> readCodes, writtenCodes;
  read.getCodesArray(readCodes);
  written.getCodesArray(writtenCodes);
  EXPECT_TRUE(readCodes == writtenCodes);
  AcArray<RvTargetSurface> readSurfaces, writtenSurfaces;
  read.getSurfaceNamesArray(readSurfaces);
  written.getSurfaceNamesArray(writtenSurfaces);
  EXPECT_TRUE(readSurfaces == writtenSurfaces);
}

using CorridorTargetFiling = rvcrtest::CorridorDrawingTest;

TEST_F(CorridorTargetFiling, VersionsZeroAndOneAndNewer) {
  RvRsTarget target(u"Кромка", u"Левая", RvRsTarget::kSurfaceTarget, u"Edge");
  target.setSelectionType(RvRsTarget::kFarthest);
  const AcDbObjectId a = rvcrtest::appendLine(db), b = rvcrtest::appendLine(db);
  target.setSubassemblyId(a);
  target.addObjectId(a);
  target.addObjectId(b);
  target.setCodesArray({CString(u"Рельеф"), CString(u"Проект")});
  target.setSurfaceNamesArray({RvTargetSurface{u"Рельеф", 1}, RvTargetSurface{u"Слой", 0}});
  target.setCalculatedOffsetElevation(3.0);
  const std::string bytes = rvcrtest::recordBytes(target, &db);

  RvRsTarget read;
  read.setCalculatedOffsetElevation(1.0);
  ASSERT_EQ(rvcrtest::readRecord(read, bytes, &db), Acad::eOk);
  expectSameTarget(read, target);
  EXPECT_FALSE(read.isCalculated());

  // Version 0 ends after the codes; a surface target's codes name its surfaces.
  AcDbBinaryDwgFiler tail(AcDb::kFileFiler, nullptr);
  tail.writeUInt32(2);
  tail.writeString(u"Рельеф");
  tail.writeUInt32(1);
  tail.writeString(u"Слой");
  tail.writeUInt32(0);
  const std::string v1Tail(reinterpret_cast<const char*>(tail.data()), tail.size());
  ASSERT_EQ(bytes.substr(bytes.size() - v1Tail.size()), v1Tail);
  const std::string v0 = rvcrtest::withVersion(bytes.substr(0, bytes.size() - v1Tail.size()), 1, 0);
  RvRsTarget old;
  ASSERT_EQ(rvcrtest::readRecord(old, v0, &db), Acad::eOk);
  AcArray<RvTargetSurface> surfaces;
  old.getSurfaceNamesArray(surfaces);
  ASSERT_EQ(surfaces.length(), 2);
  EXPECT_EQ(surfaces[0], (RvTargetSurface{u"Рельеф", 0}));
  EXPECT_EQ(surfaces[1], (RvTargetSurface{u"Проект", 0}));
  AcArray<CString> codes;
  old.getCodesArray(codes);
  EXPECT_EQ(codes.length(), 2);

  // Another type keeps its surface entries from version 0 data.
  RvRsTarget offset(u"", u"", RvRsTarget::kOffsetTarget, u"O");
  offset.setSurfaceNamesArray({RvTargetSurface{u"Свой", 1}});
  const std::string offsetBytes = rvcrtest::recordBytes(offset, &db);
  RvRsTarget kept;
  kept.setSurfaceNamesArray({RvTargetSurface{u"Был", 1}});
  AcDbBinaryDwgFiler oneEntry(AcDb::kFileFiler, nullptr);
  oneEntry.writeUInt32(1);
  oneEntry.writeString(u"Свой");
  oneEntry.writeUInt32(1);
  const size_t entrySize = oneEntry.size();
  ASSERT_EQ(rvcrtest::readRecord(
                kept, rvcrtest::withVersion(offsetBytes.substr(0, offsetBytes.size() - entrySize), 1, 0), &db),
            Acad::eOk);
  kept.getSurfaceNamesArray(surfaces);
  ASSERT_EQ(surfaces.length(), 1);
  EXPECT_EQ(surfaces[0].name, CString(u"Был"));

  RvRsTarget newer;
  EXPECT_EQ(rvcrtest::readRecord(newer, rvcrtest::withVersion(bytes, 1, 2), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  EXPECT_TRUE(newer.name().IsEmpty());
}

TEST(CorridorTargetQueries, KeysIgnoreCaseButNeedTheSubassembly) {
  AcDbObjectId subassembly;
  subassembly.setFromOldId(0x77);
  RvRsTarget lane(u"", u"", RvRsTarget::kOffsetTarget, u"WidthTarget");
  lane.setSubassemblyId(subassembly);
  lane.setCalculatedOffsetElevation(4.5);
  RvRsTarget pending(u"", u"", RvRsTarget::kElevationTarget, u"Top");
  pending.setSubassemblyId(subassembly);
  RvRsTarget shifted(u"", u"", RvRsTarget::kAssemblyOffsetTarget, u"O0");
  shifted.setCalculatedOffsetElevation(-2.0);
  RvRsTarget raised(u"", u"", RvRsTarget::kAssemblyElevationTarget, u"E3");
  raised.setCalculatedOffsetElevation(0.25);
  RvRsTarget ground(u"", u"", RvRsTarget::kSurfaceTarget, u"EG");
  ground.setSubassemblyId(subassembly);
  AcGePoint2dArray points;
  points.append(AcGePoint2d(-1, 0));
  points.append(AcGePoint2d(1, 0.5));
  ground.setSurfacePoly(AcGePolyline2d(points));

  RvCrCalculatedState state(subassembly);
  state.setTargets({&lane, &pending, &shifted, &raised, &ground});
  double value = 9.0;
  EXPECT_TRUE(state.getTargetOffset(u"widthtarget", subassembly, value));
  EXPECT_EQ(value, 4.5);
  value = 9.0;
  EXPECT_FALSE(state.getTargetOffset(u"WidthTarget", AcDbObjectId(), value));
  EXPECT_FALSE(state.getTargetElevation(u"Top", subassembly, value));  // found, not calculated
  EXPECT_FALSE(state.getTargetElevation(u"Absent", subassembly, value));
  EXPECT_EQ(value, 9.0);
  EXPECT_TRUE(state.getShiftedAssemblyTargetOffset(0, value));
  EXPECT_EQ(value, -2.0);
  EXPECT_TRUE(state.getShiftedAssemblyTargetElevation(3, value));
  EXPECT_EQ(value, 0.25);
  EXPECT_FALSE(state.getShiftedAssemblyTargetOffset(3, value));
  AcGePolyline2d section;
  EXPECT_TRUE(state.getTargetSurfacePoly(u"eg", subassembly, section));
  EXPECT_EQ(section.numFitPoints(), 2);
}

}  // namespace
