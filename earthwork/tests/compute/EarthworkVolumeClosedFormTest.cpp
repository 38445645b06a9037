// Volumes against closed forms: a ditch of constant trapezoid section cut for 1 km below a plane ground
// gives its prism (area x length) from the material sections `create` makes, taken from two terrain
// surfaces or from the coded shapes of the design sections, with even and uneven line spacing; and the
// volume between two sections of different trapezoids equals the average-end-area and frustum forms
// worked by hand, with each area equal to the shoelace formula of its trapezoid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "../EarthworkTestSupport.h"
#include "RvCrSubassembly.h"
#include "RvDbProfile.h"
#include "RvDbSampleLine.h"
#include "RvDbVolumeMaterialSet.h"
#include "RvGeSurface.h"
#include "RvMt3dGrade.h"
#include "RvMtSurface.h"
#include "RvRsVolumeMaterial.h"
#include "RvRsVolumeMaterialCriteria.h"
#include "RvVlObjectsApp.h"
#include "dbobjptr.h"
#include "gepoly2d.h"
#include "gepoly3d.h"
#include "rvcrExports.h"

namespace {

// The road: 1 km straight from (1000, 2000) at 30 degrees to the x axis. (Off the axes the rows of surface
// points along the ditch's edges stand in line only within rounding, so their triangulation has sliver
// faces along the edges where the lines are laid.)
constexpr double kCfRoadLength = 1000.0;
const AcGePoint2d kCfRoadStart(1000.0, 2000.0);
constexpr double kCfDirection = 0.5235987755982988;  // pi / 6
// The ground is a plane rising 0.5 % along the road and level across it.
constexpr double kCfGroundBase = 100.0;
constexpr double kCfGroundGrade = 0.005;
// The ditch: 4 m wide at the bottom, 2 m deep, sides 1:1.5, so 10 m wide at the top; its area is
// (10 + 4) / 2 x 2 = 14.
constexpr double kCfBottomHalf = 2.0;
constexpr double kCfTopHalf = 5.0;
constexpr double kCfDepth = 2.0;
constexpr double kCfDitchArea = 14.0;
constexpr double kCfLineReach = 20.0;
constexpr double kCfRelative = 1e-9;

// The plan point at the station and offset (positive to the left of the road).
AcGePoint2d cfPlanPoint(double station, double offset) {
  const AcGeVector2d along(std::cos(kCfDirection), std::sin(kCfDirection));
  const AcGeVector2d left(-along.y, along.x);
  return kCfRoadStart + along * station + left * offset;
}

double cfGroundAt(double station) { return kCfGroundBase + kCfGroundGrade * station; }

// A terrain surface triangulated from points given by station and offset with their elevations.
std::unique_ptr<RvGeSurface> cfSurface(const CString& name, const std::vector<double>& stations,
                                       const std::vector<std::pair<double, double>>& offsetDrops) {
  AcArray<AcGePoint3d> scattered;
  for (double s : stations) {
    for (const auto& [offset, drop] : offsetDrops) {
      const AcGePoint2d p = cfPlanPoint(s, offset);
      scattered.append(AcGePoint3d(p.x, p.y, cfGroundAt(s) - drop));
    }
  }
  AcArray<AcGePolyline3d*> none;
  AcArray<AcGePoint3d> points;
  AcArray<int> a, b, c, la, lb, lc;
  auto surface = std::make_unique<RvGeSurface>(name);
  EXPECT_TRUE(RvMtSurface::rebuildSurfase(scattered, none, none, points, a, b, c, la, lb, lc));
  for (int i = 0; i < points.length(); ++i) surface->GetSurfacePoints().Add(points[i].x, points[i].y, points[i].z);
  for (int k = 0; k < a.length(); ++k) {
    RvGeFace face;
    face.SetIndexes(a[k], b[k], c[k]);
    face.SetLinks(la[k], lb[k], lc[k]);
    surface->GetSurfaceFaces().Add(face);
  }
  return surface;
}

// The surfaces the test's surface-section service knows by name.
std::map<CString, const RvGeSurface*>& cfKnownSurfaces() {
  static std::map<CString, const RvGeSurface*> surfaces;
  return surfaces;
}

// The surface-section service of the test: the swath laid on the named surface by the terrain
// mathematics, each piece as a 3D polyline and a 2D polyline of (distance from the swath's start,
// elevation).
int cfSurfaceSection(const CString& name, AcGePolyline2d* swath, AcArray<void*>& spatial, AcArray<void*>& plan) {
  const auto found = cfKnownSurfaces().find(name);
  if (found == cfKnownSurfaces().end() || swath == nullptr || swath->numFitPoints() < 2) return 0;
  const AcGePoint2d start = swath->fitPointAt(0);
  AcGePoint3dArray vertices;
  for (int i = 0; i < swath->numFitPoints(); ++i) {
    const AcGePoint2d p = swath->fitPointAt(i);
    vertices.append(AcGePoint3d(p.x, p.y, 0.0));
  }
  AcArray<void*> draped;
  if (!RvMt3dGrade::rvutSurfaceIntersectWithPolyline(*found->second, AcGePolyline3d(vertices), 0, draped)) return 0;
  for (void* piece : draped) {
    auto* line = static_cast<AcGePolyline3d*>(piece);
    AcGePoint2dArray across;
    for (int l = 0; l < line->numFitPoints(); ++l) {
      const AcGePoint3d p = line->fitPointAt(l);
      across.append(AcGePoint2d(start.distanceTo(AcGePoint2d(p.x, p.y)), p.z));
    }
    spatial.append(line);
    plan.append(new AcGePolyline2d(across));
  }
  return 1;
}

// The ditch as a corridor subassembly: one shape coded "КЮВЕТ" hanging from the base point.
class CfDitchKind : public RvCrSubassembly {
public:
  CString baseClassName() override { return u"CfDitch"; }
  bool calculate(RvCrCalculatedState& state) override {
    const AcGePoint2d b = state.subassemblyBasePoint();
    AcArray<RvRsCorridorPoint*> outline;
    outline.append(state.addPoint(b.x - kCfTopHalf, b.y, 1, {}));
    outline.append(state.addPoint(b.x - kCfBottomHalf, b.y - kCfDepth, 2, {}));
    outline.append(state.addPoint(b.x + kCfBottomHalf, b.y - kCfDepth, 3, {}));
    outline.append(state.addPoint(b.x + kCfTopHalf, b.y, 4, {}));
    state.addShape(outline, {CString(u"КЮВЕТ")});
    return true;
  }
};

// Stations every 10 m from 0 to 1000, and an uneven spacing repeating 7, 13, 2.5, 17.5 and 10 m.
std::vector<double> cfEvenStations() {
  std::vector<double> stations;
  for (int i = 0; i <= 100; ++i) stations.push_back(10.0 * i);
  return stations;
}

std::vector<double> cfUnevenStations() {
  const double gaps[] = {7.0, 13.0, 2.5, 17.5, 10.0};
  std::vector<double> stations{0.0};
  for (int i = 0; stations.back() < kCfRoadLength - 1e-9; ++i) stations.push_back(stations.back() + gaps[i % 5]);
  return stations;
}

struct CfVolumes {
  int sections = 0;
  int emptySections = 0;
  double minArea = 1e300;
  double maxArea = 0.0;
  double volume = 0.0;
};

// The volume table of one computation object, as its caller forms it: the sections ordered by the
// station of their line, each neighbouring pair's first areas turned into a volume over the distance
// between their stations, and the volumes summed.
CfVolumes cfVolumeTable(const AcDbObjectId& computationId, RvVl::CalculationModeType mode) {
  CfVolumes result;
  AcDbObjectIdArray ids;
  {
    AcDbObjectPointer<RvDbVolumeComputeMaterials> object(computationId, AcDb::kForRead);
    EXPECT_EQ(object.openStatus(), Acad::eOk);
    if (object.openStatus() != Acad::eOk) return result;
    object->getVolumeSections(ids);
  }
  std::vector<std::pair<double, double>> stationAreas;
  for (const AcDbObjectId& id : ids) {
    AcDbObjectPointer<RvDbVolumeMaterialSection> section(id, AcDb::kForRead);
    if (section.openStatus() != Acad::eOk) continue;
    AcDbObjectPointer<RvDbSampleLine> line(section->sampleLineId(), AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) continue;
    double first = 0.0, second = 0.0;
    section->getArea(first, second, true);
    if (section->firstShapes().isEmpty()) ++result.emptySections;
    stationAreas.emplace_back(line->station(), first);
    result.minArea = std::min(result.minArea, first);
    result.maxArea = std::max(result.maxArea, first);
  }
  result.sections = static_cast<int>(stationAreas.size());
  std::sort(stationAreas.begin(), stationAreas.end());
  for (size_t i = 1; i < stationAreas.size(); ++i) {
    result.volume += RvDbVolumeComputeMaterials::calculateVolume(
        stationAreas[i - 1].second, stationAreas[i].second, stationAreas[i].first - stationAreas[i - 1].first, mode);
  }
  return result;
}

class EarthworkVolumeClosedForm : public rvvltest::EarthworkDocumentTest {
protected:
  static void SetUpTestSuite() {
    rvvltest::EarthworkDocumentTest::SetUpTestSuite();
    rvvltest::registerDesignSectionClasses();
  }
  void SetUp() override {
    EarthworkDocumentTest::SetUp();
    rvcrStyleManager()->createDatabase(db);
    ASSERT_NE(rvvlObjectsApp(), nullptr);
    rvvlObjectsApp()->OnkLoadDwgMsg();
    road = rvvltest::appendStraightRoad(*db, kCfRoadStart, cfPlanPoint(kCfRoadLength, 0.0));
  }
  void TearDown() override {
    rvcrSetCorridorGetSurfaceSectionFunc(nullptr);
    cfKnownSurfaces().clear();
    rvcrUnregisterSubassemblyBaseClasses();
    if (rvvlObjectsApp() != nullptr) rvvlObjectsApp()->OnkUnloadDwgMsg();
    EarthworkDocumentTest::TearDown();
  }

  // A computation object of the road with one list holding one material of the type and criterion.
  AcDbObjectId addComputation(RvVl::CriteriaType type, std::initializer_list<RvRsVolumeMaterialCriteria::Data> data) {
    auto* set = new RvDbVolumeMaterialSet;
    set->setName(u"Выемка");
    RvRsVolumeMaterial* material = set->materialAppend(u"Кювет");
    material->setType(type);
    RvRsVolumeMaterialCriteria* criteria = material->addCriteria(u"Кювет");
    for (const RvRsVolumeMaterialCriteria::Data& item : data) criteria->addData(item);
    auto* object = new RvDbVolumeComputeMaterials;
    object->setName(u"Объемы");
    object->setAlignmentId(road.alignmentId);
    object->materialSetAppend(set);
    const AcDbObjectId id = rvvlObjectManager()->rvdbAppendComputeMaterial(object, AcDbObjectId::kNull, db);
    EXPECT_FALSE(id.isNull());
    if (id.isNull()) delete object;
    return id;
  }

  // The group emptied and given new lines at the stations; their ids.
  std::vector<AcDbObjectId> placeLines(const std::vector<double>& stations) {
    {
      AcDbObjectPointer<RvDbSampleGroup> group(road.groupId, AcDb::kForWrite);
      EXPECT_EQ(group.openStatus(), Acad::eOk);
      if (group.openStatus() == Acad::eOk) group->lineRemoveAll();
    }
    std::vector<AcDbObjectId> lines;
    for (double s : stations) lines.push_back(rvvltest::appendSampleLine(*db, road, s, kCfLineReach));
    return lines;
  }

  // Sections made again for the group; the volume table in both modes against the prism.
  void expectPrism(const AcDbObjectId& computationId, size_t lines) {
    {
      AcDbObjectPointer<RvDbVolumeComputeMaterials> object(computationId, AcDb::kForWrite);
      ASSERT_EQ(object.openStatus(), Acad::eOk);
      object->create(road.groupId);
    }
    const double prism = kCfDitchArea * kCfRoadLength;
    for (const RvVl::CalculationModeType mode : {RvVl::kCalculationAverage, RvVl::kCalculationPrismoidal}) {
      const CfVolumes table = cfVolumeTable(computationId, mode);
      EXPECT_EQ(table.sections, static_cast<int>(lines)) << mode;
      EXPECT_EQ(table.emptySections, 0) << mode;
      EXPECT_NEAR(table.minArea, kCfDitchArea, kCfDitchArea * kCfRelative) << mode;
      EXPECT_NEAR(table.maxArea, kCfDitchArea, kCfDitchArea * kCfRelative) << mode;
      EXPECT_NEAR(table.volume, prism, prism * kCfRelative) << mode;
    }
  }

  rvvltest::EarthworkRoad road;
};

// The ground a plane, the design the ditch's surface from edge to edge; the cut lies where the design
// (first group) is below the ground (second group).
TEST_F(EarthworkVolumeClosedForm, DitchBetweenTwoTerrainSurfacesGivesItsPrism) {
  std::vector<double> groundStations, designStations;
  for (double s = -100.0; s <= kCfRoadLength + 100.0; s += 50.0) groundStations.push_back(s);
  for (double s = -20.0; s <= kCfRoadLength + 20.0; s += 20.0) designStations.push_back(s);
  const auto ground = cfSurface(u"Земля", groundStations, {{-100, 0}, {-50, 0}, {0, 0}, {50, 0}, {100, 0}});
  const auto design =
      cfSurface(u"Проект", designStations,
                {{-kCfTopHalf, 0}, {-kCfBottomHalf, kCfDepth}, {kCfBottomHalf, kCfDepth}, {kCfTopHalf, 0}});
  cfKnownSurfaces()[u"Земля"] = ground.get();
  cfKnownSurfaces()[u"Проект"] = design.get();
  rvcrSetCorridorGetSurfaceSectionFunc(cfSurfaceSection);
  const AcDbObjectId computationId =
      addComputation(RvVl::kCriteriaCut, {{u"Проект", RvRsVolumeMaterialCriteria::kDataSurface, 0},
                                          {u"Земля", RvRsVolumeMaterialCriteria::kDataSurface, 1}});
  for (const std::vector<double>& stations : {cfEvenStations(), cfUnevenStations()}) {
    placeLines(stations);
    expectPrism(computationId, stations.size());
  }
}

// The ditch as the coded shape of the design section at every line, hanging from a profile that runs
// with the ground.
TEST_F(EarthworkVolumeClosedForm, DitchShapesOfTheDesignSectionsGiveTheirPrism) {
  rvcrRegisterSubassemblyBaseClass(new CfDitchKind);
  auto* profile = new RvDbProfile;
  EXPECT_NE(profile->pviAppend(0.0, cfGroundAt(0.0)), nullptr);
  EXPECT_NE(profile->pviAppend(kCfRoadLength, cfGroundAt(kCfRoadLength)), nullptr);
  const AcDbObjectId profileId = rvvltest::appendEntity(*db, profile);
  const AcDbObjectId assemblyId = rvvltest::appendAssemblyOf(*db, u"CfDitch");
  const AcDbObjectId computationId =
      addComputation(RvVl::kCriteriaShapes, {{u"кювет", RvRsVolumeMaterialCriteria::kDataShapeCode, 0}});
  for (const std::vector<double>& stations : {cfEvenStations(), cfUnevenStations()}) {
    for (const AcDbObjectId& lineId : placeLines(stations))
      rvvltest::appendDesignSection(*db, lineId, profileId, assemblyId);
    expectPrism(computationId, stations.size());
  }
}

// Twice the signed area of a closed point list (first point repeated at the end).
double cfShoelace(const RvDbVolumeMaterialSection::Shape& shape) {
  double twice = 0.0;
  for (int i = 0; i + 1 < shape.length(); ++i) twice += shape[i].x * shape[i + 1].y - shape[i + 1].x * shape[i].y;
  return 0.5 * std::fabs(twice);
}

class EarthworkEndAreas : public rvvltest::EarthworkLineTest {};

// The ground of the fixture falls from 101 at offset -10 to 99 at 10 (y = 100 - x / 10). At station 60
// the ditch has its top corners on it at offsets -5 and 5 and a bottom 4 wide at 97; at station 80 top
// corners at -6 and 6 and a bottom 2 wide at 96. By the shoelace formula their areas are 21 and 28; over
// the 20 m between them the mean of the areas gives (21 + 28) / 2 x 20 = 490 and the frustum form
// (21 + 28 + sqrt(588)) / 3 x 20 = 488.3247420397619.
TEST_F(EarthworkEndAreas, VolumeBetweenTwoTrapezoidsMatchesTheHandComputation) {
  const struct {
    double station;
    RvDbVolumeMaterialSection::Shape ditch;
    double area;
  } ends[] = {
      {60.0, rvvltest::closedShape({{-5, 100.5}, {-2, 97}, {2, 97}, {5, 99.5}}), 21.0},
      {80.0, rvvltest::closedShape({{-6, 100.6}, {-1, 96}, {1, 96}, {6, 99.4}}), 28.0},
  };
  {
    AcDbObjectPointer<RvDbSampleGroup> group(groupId, AcDb::kForWrite);
    ASSERT_EQ(group.openStatus(), Acad::eOk);
    group->lineRemoveAll();
  }
  for (const auto& end : ends) {
    EXPECT_NEAR(cfShoelace(end.ditch), end.area, 1e-12);
    const AcDbObjectId line = addLine(end.station);
    addSection(groundId, line, {{-10, 101}, {10, 99}});
    const RvDbVolumeMaterialSection::Shape& d = end.ditch;
    addSection(designId, line, {d[0], d[1], d[2], d[3]});
  }
  auto* set = new RvDbVolumeMaterialSet;
  set->setName(u"Выемка");
  RvRsVolumeMaterial* material = set->materialAppend(u"Кювет");
  material->setType(RvVl::kCriteriaCut);
  RvRsVolumeMaterialCriteria* criteria = material->addCriteria(u"Сечения");
  criteria->addData({u"Проект", RvRsVolumeMaterialCriteria::kDataCrossSection, 0});
  criteria->addData({u"Земля", RvRsVolumeMaterialCriteria::kDataCrossSection, 1});
  auto* object = new RvDbVolumeComputeMaterials;
  object->setAlignmentId(alignmentId);
  object->materialSetAppend(set);
  const AcDbObjectId computationId = rvvlObjectManager()->rvdbAppendComputeMaterial(object, groupId, db);
  ASSERT_FALSE(computationId.isNull());

  const CfVolumes average = cfVolumeTable(computationId, RvVl::kCalculationAverage);
  EXPECT_EQ(average.sections, 2);
  EXPECT_NEAR(average.minArea, 21.0, 1e-9);
  EXPECT_NEAR(average.maxArea, 28.0, 1e-9);
  EXPECT_NEAR(average.volume, 490.0, 1e-9);
  EXPECT_NEAR(cfVolumeTable(computationId, RvVl::kCalculationPrismoidal).volume, 488.3247420397619, 1e-9);
}

}  // namespace
