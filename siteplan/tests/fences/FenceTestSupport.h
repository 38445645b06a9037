#pragma once
// What the fence and stairs tests share: fences made quickly, a fence with every parameter and two gates
// of its own values, and the comparison of every field.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "RvDb3dFence.h"
#include "RvDbStairs.h"
#include "girecord.h"

namespace rvcvfencetest {

// x, y and the bulge of the segment that starts there.
struct FenceVertex {
  double x, y, bulge;
};

// A new fence through the vertices at elevation 0 (closed when asked), linetype scale 1.
inline std::unique_ptr<RvDb3dFence> fenceThrough(std::initializer_list<FenceVertex> vertices, bool closed = false) {
  auto fence = std::make_unique<RvDb3dFence>();
  int i = 0;
  for (const FenceVertex& v : vertices) fence->addVertexAt(i++, AcGePoint3d(v.x, v.y, 0.0), v.bulge);
  if (closed) fence->setClosed(true);
  return fence;
}

// Every parameter set away from its default, elevations 1 to 3, linetype scale 2 and gates of widths 1 and
// 2 at x = 5 and x = 15 of its first segment (0,0)-(20,0), then (20,10) and (0,10) with a bulge.
inline std::unique_ptr<RvDb3dFence> fullFence() {
  auto fence = std::make_unique<RvDb3dFence>();
  fence->addVertexAt(0, AcGePoint3d(0, 0, 1), 0.0);
  fence->addVertexAt(1, AcGePoint3d(20, 0, 2), 0.25);
  fence->addVertexAt(2, AcGePoint3d(20, 10, 3), 0.0);
  fence->addVertexAt(3, AcGePoint3d(0, 10, 3), 0.0);
  int flag = 0;
  EXPECT_EQ(fence->addGate(AcGePoint3d(5, 0, 0), 1.0, flag), 1);
  EXPECT_EQ(fence->addGate(AcGePoint3d(15, 0, 0), 2.0, flag), 1);
  fence->SetHeightFence(2.5);
  fence->setWidthLines(0.2);
  fence->setLenthLittleLine(0.7);
  fence->setDistBetWeenLines(4.0);
  fence->setLenthSqure(0.4);
  fence->setWidthGate2d(1.2);
  fence->setLinetypeScale(2.0);
  return fence;
}

inline void expectSameFence(const RvDb3dFence& actual, const RvDb3dFence& expected) {
  EXPECT_EQ(actual.heightFence(), expected.heightFence());
  EXPECT_EQ(actual.widthLines(), expected.widthLines());
  EXPECT_EQ(actual.lenthLittleLine(), expected.lenthLittleLine());
  EXPECT_EQ(actual.distBetWeenLines(), expected.distBetWeenLines());
  EXPECT_EQ(actual.lenthSquare(), expected.lenthSquare());
  EXPECT_EQ(actual.widthGate2d(), expected.widthGate2d());
  ASSERT_EQ(actual.countGates(), expected.countGates());
  for (int i = 0; i < expected.countGates(); ++i) {
    EXPECT_EQ(actual.gateWidthByIndex(i), expected.gateWidthByIndex(i));
    EXPECT_TRUE(actual.coordinate(i).isEqualTo(expected.coordinate(i))) << i;
  }
  ASSERT_EQ(actual.numVerts(), expected.numVerts());
  for (int i = 0; i < expected.numVerts(); ++i) {
    AcGePoint3d a, b;
    double ba = 0, bb = 0;
    actual.getPointAt(i, a);
    expected.getPointAt(i, b);
    actual.getBulgeAt(i, ba);
    expected.getBulgeAt(i, bb);
    EXPECT_TRUE(a.isEqualTo(b)) << i;
    EXPECT_EQ(ba, bb) << i;
  }
}

// Stairs with every field away from its default.
inline std::unique_ptr<RvDbStairs> fullStairs() {
  auto stairs = std::make_unique<RvDbStairs>();
  stairs->setPosition(AcGePoint3d(10, 20, 5));
  stairs->setDirectionDeg(30.0);
  stairs->setStairsWidth(2.0);
  stairs->setStepLength(0.35);
  stairs->setStepHeight(0.15);
  stairs->removeSteps();
  stairs->setSteps({5, 7});
  stairs->removeMiddleLands();
  stairs->setMiddleLands({2.25});
  stairs->setLandingFirstLength(0.75);
  stairs->setLandingLastLength(1.25);
  stairs->setDescription(u"Лестница к площадке");
  stairs->setIsDownStairs(false);
  stairs->setDrawSubstrate(false);
  return stairs;
}

inline void expectSameStairs(const RvDbStairs& actual, const RvDbStairs& expected) {
  EXPECT_TRUE(actual.position().isEqualTo(expected.position()));
  EXPECT_TRUE(actual.direction().isEqualTo(expected.direction()));
  EXPECT_EQ(actual.stairsWidth(), expected.stairsWidth());
  EXPECT_EQ(actual.stepLength(), expected.stepLength());
  EXPECT_EQ(actual.stepHeight(), expected.stepHeight());
  EXPECT_EQ(actual.stepsNumber(), expected.stepsNumber());
  EXPECT_EQ(actual.landNumber(), expected.landNumber());
  EXPECT_EQ(actual.landingFirstLength(), expected.landingFirstLength());
  EXPECT_EQ(actual.landingLastLength(), expected.landingLastLength());
  EXPECT_EQ(actual.description(), expected.description());
  EXPECT_EQ(actual.isDownStairs(), expected.isDownStairs());
  EXPECT_EQ(actual.isDrawSubstrate(), expected.isDrawSubstrate());
}

// What the entity draws in a recording regeneration of the type.
inline RvGiDisplayList recordedDraw(AcDbEntity& entity, AcGiRegenType type = kAcGiStandardDisplay,
                                    bool dragging = false) {
  RvGiDisplayList list;
  RvGiRecordingOptions options;
  options.regenType = type;
  options.dragging = dragging;
  RvGiRecordingContext context(list, options);
  context.draw(&entity);
  return list;
}

}  // namespace rvcvfencetest
