// The pipe data record of a network segment: the no-pipe rule, elevations of each kind, copies, lengths
// and casings.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "../PipingTestSupport.h"
#include "RvDbCase.h"
#include "RvDbSegmentInfo.h"

namespace {

using rvnttest::addVertices;

class SegmentInfo : public rvnttest::PipingDrawingTest {};

TEST_F(SegmentInfo, WithoutPipeTheDimensionsHaveNoValue) {
  RvDbNet net;
  net.setPipeDiamDefault(0.15);
  net.setMinBias(0.003);
  RvDbSegmentInfo record(&net);
  EXPECT_EQ(record.isCable(), 1);
  EXPECT_EQ(record.pipeDiam(), RvNt::kNoValue);
  EXPECT_EQ(record.wallWidth(), RvNt::kNoValue);
  EXPECT_EQ(record.pipeDiameterConditional(), RvNt::kNoValue);
  EXPECT_EQ(record.pipeDiameterOuter(), RvNt::kNoValue);
  EXPECT_DOUBLE_EQ(record.bias(), 0.003);
  EXPECT_EQ(record.foundationName(), u"Естественное");
  EXPECT_DOUBLE_EQ(record.water(), -1.0);
  EXPECT_EQ(record.pipeCount(), 1);
  EXPECT_EQ(record.getChannel().ownerSegment(), &record);
  // A pipe type (or a pipe name) is a pipe.
  record.setTypePipe(u"ПЭ");
  EXPECT_EQ(record.isCable(), 0);
  EXPECT_DOUBLE_EQ(record.pipeDiam(), 0.15);
  record.setTypePipe(u"");
  record.setPipeName(u"Труба 110");
  record.setPipeDiam(0.2);
  record.setWallWidth(0.01);
  EXPECT_DOUBLE_EQ(record.pipeDiameterOuter(), 0.22);
}

// z 100, inner diameter 0.2, wall 0.01: outer top 100.22, inner top 100.21, axis 100.11, tray 100.01,
// outer bottom 100. With the grade 0.1 taken as the pipe's angle the heights above the bottom grow by
// 1 / cos 0.1; at pi / 2 the pipe stands upright and every kind is the higher stored elevation.
TEST_F(SegmentInfo, ElevationsOfEachKind) {
  RvDbNet net;
  RvDbSegmentInfo record(&net);
  record.setPipeName(u"Труба");
  record.setPipeDiam(0.2);
  record.setWallWidth(0.01);
  record.setZInStartOfSegment(100.0);
  record.setZInEndOfSegment(101.5);
  const struct {
    RvNt::ElevationType kind;
    double flat, grade01;
  } cases[] = {
      {RvNt::kElevationOuterTop, 100.22, 100.221105}, {RvNt::kElevationInnerTop, 100.21, 100.211055},
      {RvNt::kElevationAxis, 100.11, 100.110552},     {RvNt::kElevationInnerBottom, 100.01, 100.010050},
      {RvNt::kElevationOuterBottom, 100.0, 100.0},    {RvNt::kElevationWorking, 100.0, 100.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_NEAR(record.elevationByType(100.0, c.kind, 0), c.flat, 1e-9);
    record.setBias(0.1);
    EXPECT_NEAR(record.elevationByType(100.0, c.kind, 1), c.grade01, 1e-6);
    EXPECT_NEAR(record.elevationByType(100.0, c.kind, 0), c.flat, 1e-9);
    record.setBias(std::numbers::pi / 2.0);
    const double upright = c.kind == RvNt::kElevationOuterBottom || c.kind == RvNt::kElevationWorking ? 100.0 : 101.5;
    EXPECT_DOUBLE_EQ(record.elevationByType(100.0, c.kind, 1), upright);
    record.setBias(0.0);
  }
  // The working elevation of a self-flowing network is the tray.
  net.setIsSelfFlowing(true);
  EXPECT_NEAR(record.elevationByType(100.0, RvNt::kElevationWorking, 0), 100.01, 1e-9);
  EXPECT_NEAR(record.startElevation(RvNt::kElevationAxis), 100.11, 1e-9);
  EXPECT_NEAR(record.endElevation(RvNt::kElevationAxis), 101.61, 1e-9);
}

// A segment without pipe has only the stored bottom (and, on a network that is not self-flowing, the
// working elevation, which is that bottom).
TEST_F(SegmentInfo, WithoutPipeOnlyTheStoredBottomIsKnown) {
  RvDbNet net;
  RvDbSegmentInfo record(&net);
  record.setZInStartOfSegment(100.0);
  record.setBias(std::numbers::pi / 2.0);
  for (int useBias : {0, 1}) {
    SCOPED_TRACE(useBias);
    EXPECT_EQ(record.elevationByType(100.0, RvNt::kElevationOuterBottom, useBias), 100.0);
    EXPECT_EQ(record.elevationByType(100.0, RvNt::kElevationWorking, useBias), 100.0);
    for (RvNt::ElevationType kind :
         {RvNt::kElevationOuterTop, RvNt::kElevationInnerTop, RvNt::kElevationAxis, RvNt::kElevationInnerBottom}) {
      EXPECT_EQ(record.elevationByType(100.0, kind, useBias), RvNt::kNoValue) << kind;
    }
  }
  net.setIsSelfFlowing(true);
  EXPECT_EQ(record.elevationByType(100.0, RvNt::kElevationWorking, 0), RvNt::kNoValue);
}

TEST_F(SegmentInfo, CopyTakesThePipeDataButNotCasingsOrWater) {
  RvDbNet net;
  RvDbSegmentInfo source(&net);
  source.setMaterialPipe(u"Сталь");
  source.setTypePipe(u"Электросварная");
  source.setPipeName(u"Труба 159х4.5");
  source.setPipeGost(u"ГОСТ 10704-91");
  source.setPipeIsolation(u"ВУС");
  source.setIsolationName(u"Изоляция");
  source.setIsolationType(u"Тип");
  source.setIsolationGost(u"ГОСТ 9.602");
  source.setPipeDiam(0.15);
  source.setWallWidth(0.0045);
  source.setPipeDiameterConditional(0.15);
  source.setZInStartOfSegment(10.0);
  source.setZInEndOfSegment(9.0);
  source.setBias(0.005);
  source.setInChannel(true);
  source.getChannel().setWidth(2.0);
  source.getChannel().setHeight(1.5);
  source.getChannel().setThickness(0.2);
  source.setPipeCount(2);
  source.setCableCount(3);
  source.setIsFoundationNatural(true);
  source.setFoundationName(u"Песчаное");
  source.setFoundationWidth(0.6);
  source.setPipeTag1(u"1");
  source.setPipeTag2(u"2");
  source.setPipeTag3(u"3");
  source.setWater(5.0);
  source.addCase(new RvDbCase(&source));
  RvDbSegmentInfo copy(nullptr);
  copy.copy(&source);
  EXPECT_EQ(copy.ownerNet(), &net);
  EXPECT_EQ(copy.materialPipe(), u"Сталь");
  EXPECT_EQ(copy.typePipe(), u"Электросварная");
  EXPECT_EQ(copy.pipeName(), u"Труба 159х4.5");
  EXPECT_EQ(copy.pipeGost(), u"ГОСТ 10704-91");
  EXPECT_EQ(copy.pipeIsolation(), u"ВУС");
  EXPECT_EQ(copy.isolationName(), u"Изоляция");
  EXPECT_EQ(copy.isolationType(), u"Тип");
  EXPECT_EQ(copy.isolationGost(), u"ГОСТ 9.602");
  EXPECT_DOUBLE_EQ(copy.pipeDiam(), 0.15);
  EXPECT_DOUBLE_EQ(copy.wallWidth(), 0.0045);
  EXPECT_DOUBLE_EQ(copy.pipeDiameterConditional(), 0.15);
  EXPECT_DOUBLE_EQ(copy.zInStartOfSegment(), 10.0);
  EXPECT_DOUBLE_EQ(copy.zInEndOfSegment(), 9.0);
  EXPECT_DOUBLE_EQ(copy.bias(), 0.005);
  EXPECT_TRUE(copy.isInChannel());
  EXPECT_DOUBLE_EQ(copy.getChannel().width(), 2.0);
  EXPECT_DOUBLE_EQ(copy.getChannel().height(), 1.5);
  EXPECT_DOUBLE_EQ(copy.getChannel().thickness(), 0.2);
  EXPECT_EQ(copy.getChannel().ownerSegment(), &copy);
  EXPECT_EQ(copy.pipeCount(), 2);
  EXPECT_EQ(copy.cableCount(), 3);
  EXPECT_TRUE(copy.isFoundationNatural());
  EXPECT_EQ(copy.foundationName(), u"Песчаное");
  EXPECT_DOUBLE_EQ(copy.foundationWidth(), 0.6);
  EXPECT_EQ(copy.pipeTag1(), u"1");
  EXPECT_EQ(copy.pipeTag2(), u"2");
  EXPECT_EQ(copy.pipeTag3(), u"3");
  EXPECT_DOUBLE_EQ(copy.water(), -1.0);
  EXPECT_EQ(copy.numberCases(), 0);
  // The pipe dimensions are copied as the source's getters give them: none without a pipe.
  RvDbSegmentInfo cable(&net);
  cable.setPipeDiam(0.3);
  copy.copy(&cable);
  EXPECT_TRUE(copy.typePipe().IsEmpty());
  copy.setTypePipe(u"Тип");
  EXPECT_EQ(copy.pipeDiam(), RvNt::kNoValue);
}

// A segment with bulge 0.5 on a chord of 10 rising by 2: the arc's included angle is 4 atan 0.5, its
// radius 6.25 and its plan length 6.25 x 4 atan 0.5 = 11.591190; its 3D length sqrt(11.591190^2 + 2^2) =
// 11.762470, summed here over the chords of the sampled arc.
TEST_F(SegmentInfo, LengthsOfABulgedRisingSegment) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}});
  net.setBulgeAt(0, 0.5);
  RvDbSegmentInfo* record = net.segmentInfo(0);
  record->setZInStartOfSegment(50.0);
  record->setZInEndOfSegment(52.0);
  const double plan = 6.25 * 4.0 * std::atan(0.5);
  EXPECT_NEAR(record->length2d(), 11.591190, 1e-6);
  EXPECT_NEAR(record->length2d(), plan, 1e-9);
  const double space = std::hypot(plan, 2.0);
  EXPECT_NEAR(space, 11.762470, 1e-6);
  // The chords of arc pieces of at most 5 degrees fall short of the arc by at most 0.03 per cent.
  EXPECT_LT(record->length3d(), space);
  EXPECT_GT(record->length3d(), space * (1.0 - 3e-4));
  // A straight segment is its chord.
  net.setBulgeAt(0, 0.0);
  EXPECT_DOUBLE_EQ(record->length3d(), std::hypot(10.0, 2.0));
  EXPECT_DOUBLE_EQ(net.length2d(), 10.0);
  EXPECT_DOUBLE_EQ(net.length3d(), std::hypot(10.0, 2.0));
  // A record outside any network has no length.
  RvDbSegmentInfo stray(&net);
  EXPECT_EQ(stray.length2d(), RvNt::kNoValue);
  EXPECT_EQ(stray.length3d(), RvNt::kNoValue);
  RvDbSegmentInfo orphan(nullptr);
  EXPECT_EQ(orphan.length3d(), RvNt::kNoValue);
}

TEST_F(SegmentInfo, CasingsBelongToTheRecord) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  RvDbSegmentInfo* record = net.segmentInfo(1);
  for (Adesk::UInt32 id : {4u, 5u, 6u}) {
    auto* casing = new RvDbCase(nullptr);
    casing->setId(id);
    record->addCase(casing);
    EXPECT_EQ(casing->ownerSegment(), record);
  }
  EXPECT_EQ(record->numberCases(), 3);
  EXPECT_EQ(record->getCase(3), nullptr);
  EXPECT_EQ(record->getCase(-1), nullptr);
  EXPECT_EQ(net.findCase(5), record->getCase(1));
  EXPECT_EQ(net.findCase(7), nullptr);
  // Removed, the casing is the caller's; the others keep their order.
  std::unique_ptr<RvDbCase> taken(record->getCase(1));
  record->removeCase(1);
  record->removeCase(7);
  ASSERT_EQ(record->numberCases(), 2);
  EXPECT_EQ(record->getCase(0)->id(), 4u);
  EXPECT_EQ(record->getCase(1)->id(), 6u);
  EXPECT_EQ(net.findCase(5), nullptr);
}

}  // namespace
