// The design sections the corridor data places for a road on the ground, against a closed form: a
// straight alignment, a flat profile at 100, the ground flat below or above it, and an assembly of a lane
// (3.50 m at 2 %), a shoulder (2.50 m at 4 %) and a daylight slope of 1:2 on each side whose surface
// target takes the ground through the surface-section service. The shoulder's edge lies at offset 6 and
// elevation 100 - 0.07 - 0.10 = 99.83; the slope meets a ground h below it at 2 h further out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CorridorDataTestSupport.h"
#include "CorridorRoadKinds.h"
#include "RvDbRedSection.h"
#include "gepoly3d.h"

namespace {

constexpr double kChainProfileElevation = 100.0;
constexpr double kChainEdgeOffset = rvcrroad::kLaneWidth + rvcrroad::kShoulderWidth;  // 6
constexpr double kChainEdgeDrop =
    rvcrroad::kLaneWidth * rvcrroad::kLaneGrade + rvcrroad::kShoulderWidth * rvcrroad::kShoulderGrade;  // 0.17
constexpr double kChainTol = 1e-9;

// The flat ground of the test's surface-section source: its elevation, and how often it was asked.
struct ChainFlatGround {
  double elevation = 0.0;
  int calls = 0;

  // The ground along the plan line: its two ends at the ground's elevation, and (distance, elevation).
  int along(const CString& name, AcGePolyline2d* plan, RvCrSurfaceSection& section) {
    if (name != u"Земля" || plan == nullptr || plan->numFitPoints() < 2) return 0;
    ++calls;
    rvcrdatatest::appendLevelGroundAlong(*plan, elevation, section);
    return 1;
  }
};

class CorridorChainSections : public rvcrdatatest::CorridorDataTest {
protected:
  void SetUp() override {
    CorridorDataTest::SetUp();
    for (int side : {1, -1}) {
      const bool right = side > 0;
      rvcrRegisterSubassemblyBaseClass(new rvcrroad::RoadBandKind(
          right ? u"RoadLaneR" : u"RoadLaneL", u"Полоса", side, rvcrroad::kLaneWidth, rvcrroad::kLaneGrade, u"Кромка"));
      rvcrRegisterSubassemblyBaseClass(new rvcrroad::RoadBandKind(right ? u"RoadShoulderR" : u"RoadShoulderL",
                                                                  u"Обочина", side, rvcrroad::kShoulderWidth,
                                                                  rvcrroad::kShoulderGrade, u"Бровка"));
      rvcrRegisterSubassemblyBaseClass(
          new rvcrroad::RoadDaylightKind(right ? u"RoadDaylightR" : u"RoadDaylightL", u"Откос", side));
    }
    rvcrSetCorridorSurfaceSectionSource([this](const CString& name, AcGePolyline2d* plan, RvCrSurfaceSection& section) {
      return ground.along(name, plan, section);
    });
    const AcDbObjectId alignmentId = addAlignment(rvcrdatatest::straightAlongX(100.0));
    for (double station : {10.0, 50.0, 90.0}) lines.append(addSampleLine(station));
    const AcDbObjectId assemblyId = addAssembly(u"Дорога");
    for (bool right : {true, false}) {
      const AcDbObjectId lane = addSubassembly(assemblyId, u"Полоса", onOffset(0), right ? u"RoadLaneR" : u"RoadLaneL");
      const AcDbObjectId shoulder =
          addSubassembly(assemblyId, u"Обочина", onPoint(lane, 2), right ? u"RoadShoulderR" : u"RoadShoulderL");
      addSubassembly(assemblyId, u"Откос", onPoint(shoulder, 2), right ? u"RoadDaylightR" : u"RoadDaylightL");
    }
    dataId = addCorridorData(alignmentId);
    const AcDbObjectId profileId =
        addProfile(alignmentId, {{0.0, kChainProfileElevation}, {100.0, kChainProfileElevation}});
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    data->setProfileId(profileId);
    RvRsCorridorInterval* interval = data->appendInterval();
    ASSERT_NE(interval, nullptr);
    interval->setAssemblyId(assemblyId);
    int surfaceTargets = 0;
    for (RvRsTarget* target : interval->targets()) {
      if (target->type() != RvRsTarget::kSurfaceTarget) continue;
      target->setSurfaceNamesArray(AcArray<RvTargetSurface>{RvTargetSurface{u"Земля", 1}});
      ++surfaceTargets;
    }
    EXPECT_EQ(surfaceTargets, 2);
  }
  void TearDown() override {
    rvcrSetCorridorSurfaceSectionSource(nullptr);
    CorridorDataTest::TearDown();
  }

  void updateSections() {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    data->updateRedSections();
  }

  // The points of the line's design section coded `code`, by offset.
  std::vector<AcGePoint2d> codedPoints(const AcDbObjectId& lineId, const CString& code) {
    std::vector<AcGePoint2d> found;
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return found;
    AcDbObjectPointer<RvDbRedSection> section(line->redSectionId(), AcDb::kForRead);
    if (section.openStatus() != Acad::eOk) return found;
    AcArray<RvRsCorridorPoint*> points;
    section->appliedAssembly().getPoints(points);
    for (const RvRsCorridorPoint* point : points) {
      if (point->hasCode(code) != 0) found.push_back(point->asPoint2d());
    }
    std::sort(found.begin(), found.end(), [](const AcGePoint2d& a, const AcGePoint2d& b) { return a.x < b.x; });
    return found;
  }

  ChainFlatGround ground;
  AcDbObjectId dataId;
  AcDbObjectIdArray lines;
};

// Offsets and elevations are those of the section, the elevations above the profile.
TEST_F(CorridorChainSections, DaylightMeetsFlatGroundAtTheHandComputedOffset) {
  const struct {
    double ground;
    double daylightOffset;  // from the axis
  } cases[] = {
      {95.0, kChainEdgeOffset + 2.0 * (kChainProfileElevation - kChainEdgeDrop - 95.0)},      // fill: 15.66
      {103.0, kChainEdgeOffset + 2.0 * (103.0 - (kChainProfileElevation - kChainEdgeDrop))},  // cut: 12.34
      {kChainProfileElevation - kChainEdgeDrop, kChainEdgeOffset},                            // on the edge
  };
  for (const auto& c : cases) {
    ground.elevation = c.ground;
    updateSections();
    for (const AcDbObjectId& lineId : lines) {
      const std::vector<AcGePoint2d> edges = codedPoints(lineId, u"Бровка");
      ASSERT_EQ(edges.size(), 2u) << c.ground;
      for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(edges[k].x, (k == 0 ? -1 : 1) * kChainEdgeOffset, kChainTol) << c.ground;
        EXPECT_NEAR(edges[k].y, -kChainEdgeDrop, kChainTol) << c.ground;
      }
      const std::vector<AcGePoint2d> daylights = codedPoints(lineId, u"Граница");
      ASSERT_EQ(daylights.size(), 2u) << c.ground;
      for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(daylights[k].x, (k == 0 ? -1 : 1) * c.daylightOffset, kChainTol) << c.ground;
        EXPECT_NEAR(daylights[k].y, c.ground - kChainProfileElevation, kChainTol) << c.ground;
      }
    }
  }
  // Every update asked the service for the ground along each sample line once: the two slopes of its
  // section share the answer.
  EXPECT_EQ(ground.calls, 3 * 3);
}

// A ground the slope never reaches within the sample line's 20 m leaves the slope at its base.
TEST_F(CorridorChainSections, GroundBeyondTheSampleLineGivesNoDaylight) {
  ground.elevation = kChainProfileElevation - kChainEdgeDrop - 8.0;  // met at offset 22
  updateSections();
  for (const AcDbObjectId& lineId : lines) EXPECT_TRUE(codedPoints(lineId, u"Граница").empty());
}

}  // namespace
