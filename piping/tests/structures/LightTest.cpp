// The light: its lamp symbols in plan at its scale and rotation, the drag preview, the post with arms
// and lamp heads in 3D, the rotation grip, its numbering and its record with the intersected flag.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbLight.h"
#include "RvKernelTypes.h"
#include "StructureTestSupport.h"
#include "rvobServices.h"

namespace {

using rvnttest::filedBytes;
using rvnttest::readRecord;
using rvnttest::recordBytes;
using rvstructtest::planOf;
using rvstructtest::primitivesOf;
using rvstructtest::spaceOf;

class Light : public rvnttest::PipingDrawingTest {
protected:
  void SetUp() override {
    PipingDrawingTest::SetUp();
    net.setShaftLineWidth(0.3);
    net.setColorIndex(5);
    net.addVertexAt(0, AcGePoint2d(0, 0), RvDbVertex::kVertex, 1);
    net.addVertexAt(1, AcGePoint2d(10, 20), RvDbVertex::kLight, 2);
    net.addVertexAt(2, AcGePoint2d(20, 20), RvDbVertex::kVertex, 3);
    light = dynamic_cast<RvDbLight*>(net.vertex(1));
  }
  RvDbNet net;
  RvDbLight* light = nullptr;
};

struct Circle {
  AcGePoint2d centre;
  double radius;
};

// The closed polylines of the plan as circles: the middle of their two farthest points and half the
// distance between them.
std::vector<Circle> circlesOf(const RvGiDisplayList& list) {
  std::vector<Circle> circles;
  for (const RvGiPrimitive* p : primitivesOf(list, RvGiPrimitive::kPolyline)) {
    if (p->points.front().distanceTo(p->points.back()) > 1e-9) continue;
    double farthest = 0.0;
    AcGePoint3d a, b;
    for (const AcGePoint3d& q : p->points) {
      const double d = q.distanceTo(p->points.front());
      if (d > farthest) {
        farthest = d;
        b = q;
      }
    }
    a = p->points.front();
    circles.push_back({AcGePoint2d((a.x + b.x) / 2, (a.y + b.y) / 2), farthest / 2});
  }
  return circles;
}

std::vector<const RvGiPrimitive*> arcsOf(const RvGiDisplayList& list) {
  std::vector<const RvGiPrimitive*> arcs;
  for (const RvGiPrimitive* p : primitivesOf(list, RvGiPrimitive::kPolyline))
    if (p->points.front().distanceTo(p->points.back()) > 1e-9) arcs.push_back(p);
  return arcs;
}

// Scale 2, four arms: lamp circles of radius 2.5 about (+-2.5, +-2.5) from the vertex, the post a disc
// of radius 0.7 (a circle of radius 0.35 drawn 0.7 wide), all in the network's colour.
TEST_F(Light, TheFourArmLampsCirclesAtScale2) {
  ASSERT_NE(light, nullptr);
  light->setTypeLight(0);
  light->setScale(2.0);
  const RvGiDisplayList list = planOf(*light);
  const std::vector<Circle> circles = circlesOf(list);
  ASSERT_EQ(circles.size(), 5u);
  const AcGePoint2d centres[] = {{7.5, 22.5}, {12.5, 22.5}, {7.5, 17.5}, {12.5, 17.5}};
  for (int i = 0; i < 4; ++i) {
    bool found = false;
    for (const Circle& c : circles)
      found = found || (c.centre.isEqualTo(centres[i], AcGeTol()) && std::fabs(c.radius - 2.5) < 1e-9);
    EXPECT_TRUE(found) << i;
  }
  EXPECT_TRUE(circles.back().centre.isEqualTo(AcGePoint2d(10, 20)));
  EXPECT_NEAR(circles.back().radius, 0.35, 1e-9);
  EXPECT_DOUBLE_EQ(primitivesOf(list, RvGiPrimitive::kPolyline).back()->width, 0.7);
  const std::vector<const RvGiPrimitive*> strokes = primitivesOf(list, RvGiPrimitive::kPolyline);
  for (size_t i = 0; i < strokes.size(); ++i) {
    EXPECT_EQ(strokes[i]->traits.colorIndex, 5);
    if (i + 1 < strokes.size()) { EXPECT_DOUBLE_EQ(strokes[i]->width, 0.3); }
  }
}

// Every reflector arc of every lamp type ends on its lamp circle (within 1e-4 of its radius), bulging
// out by its bulge: its middle lies b x chord / 2 off the chord, so it spans 4 atan b (93.65 degrees
// for 0.433).
TEST_F(Light, EveryReflectorEndsOnItsLampCircle) {
  ASSERT_NE(light, nullptr);
  light->setScale(2.0);
  light->setAngleRotation(0.3);
  EXPECT_NEAR(4.0 * std::atan(0.433) * 180.0 / std::numbers::pi, 93.65, 0.01);
  for (int type : {0, 1, 2, 3, 5, 6, 7, 8}) {
    SCOPED_TRACE(type);
    light->setTypeLight(type);
    const RvGiDisplayList list = planOf(*light);
    const std::vector<Circle> circles = circlesOf(list);
    const std::vector<const RvGiPrimitive*> arcs = arcsOf(list);
    ASSERT_FALSE(arcs.empty());
    for (const RvGiPrimitive* arc : arcs) {
      const AcGePoint3d& a = arc->points.front();
      const AcGePoint3d& b = arc->points.back();
      // The nearest lamp circle.
      const Circle* lamp = nullptr;
      for (const Circle& c : circles)
        if (c.radius > 1.0 && (lamp == nullptr || AcGePoint2d(a.x, a.y).distanceTo(c.centre) <
                                                      AcGePoint2d(a.x, a.y).distanceTo(lamp->centre)))
          lamp = &c;
      ASSERT_NE(lamp, nullptr);
      EXPECT_NEAR(AcGePoint2d(a.x, a.y).distanceTo(lamp->centre), 2.5, 2e-4);
      EXPECT_NEAR(AcGePoint2d(b.x, b.y).distanceTo(lamp->centre), 2.5, 2e-4);
      // The sagitta, within the tessellation's step (the circle's own arc would be twice as far out).
      const AcGeVector2d chord(b.x - a.x, b.y - a.y);
      double sagitta = 0.0;
      for (const AcGePoint3d& q : arc->points)
        sagitta = std::max(sagitta, std::fabs(chord.x * (q.y - a.y) - chord.y * (q.x - a.x)) / chord.length());
      EXPECT_NEAR(sagitta, 0.433 * chord.length() / 2.0, 2e-2);
      // Outward: the arc's middle lies farther from the lamp's centre than the chord's.
      const AcGePoint3d& middle = arc->points[arc->points.size() / 2];
      const AcGePoint2d chordMiddle((a.x + b.x) / 2, (a.y + b.y) / 2);
      EXPECT_GT(AcGePoint2d(middle.x, middle.y).distanceTo(lamp->centre), chordMiddle.distanceTo(lamp->centre));
    }
  }
}

// The night lamps fill their crescents; the park lamp has no post but a centre disc 0.625 x scale in
// radius; a lamp type outside 0 to 8 draws the post only and numbers as none, a new light too.
TEST_F(Light, NightFillsTheParkLampAndLampTypesOutsideTheNine) {
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->typeLight(), -1);
  EXPECT_EQ(light->typeVertexNumber(), RvDbVertex::kNumberNone);
  EXPECT_EQ(circlesOf(planOf(*light)).size(), 1u);
  light->setTypeLight(0);
  const size_t day = planOf(*light).size();
  light->setTypeLight(5);
  EXPECT_EQ(light->typeVertexNumber(), 9);
  EXPECT_GT(planOf(*light).size(), day);
  EXPECT_EQ(primitivesOf(planOf(*light), RvGiPrimitive::kPolyline).size(), primitivesOf(
                                                                               [&] {
                                                                                 light->setTypeLight(0);
                                                                                 return planOf(*light);
                                                                               }(),
                                                                               RvGiPrimitive::kPolyline)
                                                                               .size());
  light->setTypeLight(4);
  light->setScale(2.0);
  const std::vector<Circle> park = circlesOf(planOf(*light));
  ASSERT_EQ(park.size(), 2u);
  EXPECT_NEAR(park[0].radius, 2.5, 1e-9);
  EXPECT_NEAR(park[1].radius, 0.625, 1e-9);
  EXPECT_DOUBLE_EQ(primitivesOf(planOf(*light), RvGiPrimitive::kPolyline)[1]->width, 1.25);
}

// While dragging: circles without width, the centre circle but for type 8.
TEST_F(Light, TheDragPreview) {
  ASSERT_NE(light, nullptr);
  const struct {
    int type;
    size_t circles;
  } cases[] = {{0, 5}, {1, 1}, {2, 3}, {3, 2}, {4, 3}, {5, 5}, {8, 1}, {-1, 1}};
  for (const auto& c : cases) {
    light->setTypeLight(c.type);
    const RvGiDisplayList list = planOf(*light, true);
    EXPECT_EQ(primitivesOf(list, RvGiPrimitive::kCircle).size(), c.circles) << c.type;
    EXPECT_EQ(list.size(), c.circles) << c.type;
  }
}

// For hanger height 5: the lower post 3.3333 high, the upper 1.3889, its top at 4.7222; four arms with
// their lamp heads from 4.9 to 5.0, turned with the light; none for the park lamp.
TEST_F(Light, ThePostArmsAndHeadsIn3d) {
  ASSERT_NE(light, nullptr);
  net.setZInVertex(1, 30.0);
  light->setTypeLight(0);
  const RvGiDisplayList space = spaceOf(*light);
  const std::vector<const RvGiPrimitive*> circles = primitivesOf(space, RvGiPrimitive::kCircle);
  ASSERT_GE(circles.size(), 2u);
  EXPECT_NEAR(circles[0]->center.z, 30.0, 1e-12);
  EXPECT_NEAR(circles[0]->extrusion.z, 10.0 / 3.0, 1e-9);
  EXPECT_NEAR(circles[1]->center.z, 30.0 + 10.0 / 3.0, 1e-9);
  EXPECT_NEAR(circles[1]->extrusion.z, (5.0 - 10.0 / 3.0) / 1.2, 1e-9);
  EXPECT_NEAR(circles[1]->center.z + circles[1]->extrusion.z, 30.0 + 4.7222, 1e-4);
  std::vector<const RvGiPrimitive*> heads;
  for (const RvGiPrimitive* p : primitivesOf(space, RvGiPrimitive::kPolyline))
    if (p->extrusion.length() > 0.0) heads.push_back(p);
  ASSERT_EQ(heads.size(), 4u);
  for (const RvGiPrimitive* head : heads) {
    EXPECT_NEAR(head->points[0].z, 34.9, 1e-9);
    EXPECT_NEAR(head->extrusion.z, 0.1, 1e-12);
    // The head reaches from 0.7 to 1.0 (plus its rounding) from the post.
    for (const AcGePoint3d& p : head->points) EXPECT_LE(AcGePoint2d(p.x, p.y).distanceTo({10, 20}), 1.1 + 1e-9);
  }
  light->setTypeLight(4);
  const RvGiDisplayList park = spaceOf(*light);
  for (const RvGiPrimitive* p : primitivesOf(park, RvGiPrimitive::kPolyline)) EXPECT_EQ(p->extrusion.length(), 0.0);
}

// The rotation grip 2.5 from the vertex turned by the rotation; dragging it turns the light towards it
// and moves the inscription by the same offset.
TEST_F(Light, TheRotationGrip) {
  ASSERT_NE(light, nullptr);
  light->setAngleRotation(std::numbers::pi / 2.0);
  light->setVectorInscription(AcGeVector3d(1, 0, 0));
  const rvstructtest::Grips grips(*light);
  ASSERT_GE(grips.points.length(), 1);
  EXPECT_TRUE(grips.points[0].isEqualTo(AcGePoint3d(10, 22.5, light->zTop())));
  EXPECT_EQ(grips.types[0], RvOb::kGripRotation);
  EXPECT_TRUE(grips.directions[0].isEqualTo(AcGeVector2d(-1, 0)));
  EXPECT_EQ(light->moveGripPoint(rvstructtest::gripIndices({0}), AcGeVector3d(-2.5, -2.5, 0)), 1);
  EXPECT_NEAR(light->angleRotation(), std::numbers::pi, 1e-12);
  EXPECT_TRUE(light->vectorInscription().isEqualTo(AcGeVector3d(-1.5, -2.5, 0)));
}

// The record: the intersected flag survives reopening; records of versions 0 to 2 hold none (the
// light breaks the line); a newer version is refused.
TEST_F(Light, TheRecordKeepsTheIntersectedFlag) {
  ASSERT_NE(light, nullptr);
  light->setTypeLight(7);
  light->setAngleRotation(0.5);
  light->setScale(1.5);
  light->setHangerHeight(6.0);
  light->setBracketSize(1.25);
  light->setIntersected(0);
  const std::string bytes = recordBytes(*light);
  RvDbLight read(&net);
  ASSERT_EQ(readRecord(read, bytes), Acad::eOk);
  EXPECT_EQ(read.typeLight(), 7);
  EXPECT_EQ(read.angleRotation(), 0.5);
  EXPECT_EQ(read.scale(), 1.5);
  EXPECT_EQ(read.hangerHeight(), 6.0);
  EXPECT_EQ(read.bracketSize(), 1.25);
  EXPECT_EQ(read.isIntersected(), 0);
  EXPECT_FALSE(read.isBreakEntity());
  EXPECT_EQ(recordBytes(read), bytes);
  AcDbBinaryDwgFiler connectorFiler;
  light->RvDbConnector::dwgOutFields(&connectorFiler);
  const std::string connector = filedBytes(connectorFiler);
  for (Adesk::Int16 version : {0, 2}) {
    AcDbBinaryDwgFiler f;
    f.writeInt16(version);
    f.writeInt32(2);
    for (double value : {0.25, 3.0, 5.5, 0.75, 2.0}) f.writeDouble(value);
    std::string old = filedBytes(f) + bytes.substr(bytes.size() - connector.size());
    RvDbLight older(&net);
    older.setIntersected(0);
    ASSERT_EQ(readRecord(older, old), Acad::eOk);
    EXPECT_EQ(older.typeLight(), 2);
    EXPECT_EQ(older.scale(), 2.0);
    EXPECT_EQ(older.bracketSize(), 0.75);
    EXPECT_TRUE(older.isBreakEntity());
  }
  for (Adesk::Int16 version : {4, -1}) {
    AcDbBinaryDwgFiler f;
    f.writeInt16(version);
    RvDbLight newer(&net);
    EXPECT_EQ(readRecord(newer, filedBytes(f) + bytes.substr(2)), Acad::eMakeMeProxy);
  }
}

}  // namespace
