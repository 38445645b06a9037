// The slope description's drawing: the slope point of one section by direction type, calculate
// direction and line number, the Min and Max lines through the design sections, and the slope in model
// space: boundaries as 3D polylines and long and short hachures every 1.5 m between them, ending where
// the percent or the length in plan puts them, flat in 2D mode, the earlier drawing cleared from the layer.
// A straight alignment along +x with a level profile at 0 and design sections at stations 0, 15 and 30
// whose Min point lies at offset -4, elevation 0 and Max point at offset -10, elevation -3: on the left of
// the axis, so at y 4 and 10. From the Min point (the higher) to the Max point a hachure is 6 long in plan
// and falls 3.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "../app/CorridorFrameSupport.h"
#include "RvDbCorridorSlopeStyle.h"
#include "RvDbProfile.h"
#include "RvRsCorridorInterval.h"
#include "RvRsCorridorSlopeDescription.h"
#include "acutads.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvtext.h"
#include "rxregsvc.h"

namespace {

constexpr const ACHAR* kSlopeMinCode = u"Бровка";
constexpr const ACHAR* kSlopeMaxCode = u"Подошва";

// Whether the entity lies on the layer of the name (the host hands out the name for the caller to free).
bool slopeOnLayer(const AcDbEntity& entity, const CString& layer) {
  ACHAR* name = entity.layer();
  const bool same = name != nullptr && CString(name) == layer;
  acutDelString(name);
  return same;
}

// Two points left of the base point: the crest 4 out at its level, the toe 10 out and 3 below.
class SlopeTestKind : public RvCrSubassembly {
public:
  SlopeTestKind() { setName(u"Откос"); }
  CString baseClassName() override { return u"SlopeTest"; }
  bool calculate(RvCrCalculatedState& state) override {
    const AcGePoint2d b = state.subassemblyBasePoint();
    RvRsCorridorPoint* crest = state.addPoint(b.x - 4.0, b.y, 1, {CString(kSlopeMinCode)});
    RvRsCorridorPoint* toe = state.addPoint(b.x - 10.0, b.y - 3.0, 2, {CString(kSlopeMaxCode)});
    state.addLink(crest, toe, 1, {CString(u"Откос")});
    return true;
  }
};

// The slope description's protected members, for their tests.
class SlopeTestDescription : public RvRsCorridorSlopeDescription {
public:
  using RvRsCorridorSlopeDescription::createCharacteristicLinesForSlope;
  using RvRsCorridorSlopeDescription::getPointForSlopeFromOneSection;
};

class CorridorSlopeDraw : public rvcrframe::FrameDocumentTest {
protected:
  void SetUp() override {
    FrameDocumentTest::SetUp();
    rvcrRegisterSubassemblyBaseClass(new SlopeTestKind);
    auto* profile = new RvDbProfile;
    EXPECT_NE(profile->pviAppend(0.0, 0.0), nullptr);
    EXPECT_NE(profile->pviAppend(rvcrframe::kAlignmentLength, 0.0), nullptr);
    profileId = rvcrtest::appendEntity(*db, profile);
    assembly = addAssembly(u"Насыпь");
    addSubassembly(assembly, u"Откос", onOffset(0), u"SlopeTest");
    for (double station : {0.0, 15.0, 30.0}) {
      const AcDbObjectId line = addSampleLine(station);
      const AcDbObjectId section = addRedSection(line, assembly);
      AcDbObjectPointer<RvDbRedSection> opened(section, AcDb::kForWrite);
      opened->setProfileId(profileId);
      opened->calculate();
    }
    auto* data = new RvDbCorridorData(alignmentId, 0);
    dataId = rvcrtest::appendEntity(*db, data);
    {
      AcDbObjectPointer<RvDbAlignment> opened(alignmentId, AcDb::kForWrite);
      opened->setCorridorDataId(dataId);
    }
    AcDbObjectPointer<RvDbCorridorData> opened(dataId, AcDb::kForWrite);
    RvRsCorridorInterval* interval = opened->appendInterval();
    ASSERT_NE(interval, nullptr);
    interval->setStationStart(0.0);
    interval->setStationEnd(30.0);
    interval->setAssemblyId(assembly);
    const int number = static_cast<int>(interval->number());
    RvRsCorridorSlopeDescription* slope = opened->slopeDescriptionAt(opened->createSlopeDescription());
    slope->setName(u"Откос");
    slope->appendSlopeCodeMin(kSlopeMinCode);
    slope->appendSlopeCodeMax(kSlopeMaxCode);
    slope->addInterval(number, false);
  }

  void draw() {
    AcDbObjectPointer<RvDbCorridorData> opened(dataId, AcDb::kForRead);
    ASSERT_EQ(opened.openStatus(), Acad::eOk);
    static_cast<const RvDbCorridorData*>(opened.object())->slopeDescriptionAt(0)->drawSlope();
  }
  // The standard slope style, open for write while the test changes it.
  template <class Change>
  void changeStyle(Change change) {
    AcDbObjectPointer<RvDbCorridorSlopeStyle> style(rvcrStyleManager()->styleStandard(RvCr::kStyleObjectSlope, db),
                                                    AcDb::kForWrite);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    change(*style.object());
  }
  // The slope's layer: the description's name and the style's prefix.
  CString slopeLayer() {
    AcDbObjectPointer<RvDbCorridorSlopeStyle> style(rvcrStyleManager()->styleStandard(RvCr::kStyleObjectSlope, db),
                                                    AcDb::kForRead);
    EXPECT_EQ(style.openStatus(), Acad::eOk);
    return CString(u"Откос") + (style.openStatus() == Acad::eOk ? style->layerNamePrefix() : CString());
  }
  struct Drawn {
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> hachures;
    std::vector<std::vector<AcGePoint3d>> boundaries;
  };
  // What model space holds on the slope's layer, in drawing order.
  Drawn drawnOnLayer(const CString& layer) {
    Drawn drawn;
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    for (const AcDbObjectId& id : ids) {
      AcDbEntity* entity = nullptr;
      if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
      if (slopeOnLayer(*entity, layer)) {
        if (auto* line = AcDbLine::cast(entity)) drawn.hachures.emplace_back(line->startPoint(), line->endPoint());
        if (auto* polyline = AcDb3dPolyline::cast(entity)) {
          AcGePoint3dArray vertices;
          polyline->getVertices(vertices);
          drawn.boundaries.emplace_back(vertices.begin(), vertices.end());
        }
      }
      entity->close();
    }
    return drawn;
  }
  // Hachures at 0, 1.5, ..., 30 from the crest (x, 4, 0), long and short in turn, long ones ending at
  // longEnd and short ones at shortEnd (y and z).
  void expectHachures(const Drawn& drawn, double longY, double longZ, double shortY, double shortZ, bool flat) {
    ASSERT_EQ(drawn.hachures.size(), 21u);
    for (size_t i = 0; i < drawn.hachures.size(); ++i) {
      SCOPED_TRACE(i);
      const double x = 1.5 * static_cast<double>(i);
      const bool isLong = i % 2 == 0;
      rvcrtest::expectPoint(drawn.hachures[i].first, x, 4.0, 0.0, 1e-6);
      rvcrtest::expectPoint(drawn.hachures[i].second, x, isLong ? longY : shortY,
                            flat ? 0.0 : (isLong ? longZ : shortZ), 1e-6);
    }
  }

  AcDbObjectId profileId, assembly, dataId;
};

TEST_F(CorridorSlopeDraw, TheSlopePointOfOneSectionByItsSettings) {
  // Told apart by identity: the outer edges first on both sides.
  RvRsCorridorPoint l0, l1, r0, r1;
  AcArray<RvRsCorridorPoint*> left, right;
  left.append(&l0);
  left.append(&l1);
  right.append(&r0);
  right.append(&r1);
  const struct {
    int d, c, b;
    const RvRsCorridorPoint* expected;
  } cases[] = {
      {1, 1, 0, &l0},     {1, 2, 1, &l1},     {1, 0, 0, &l1},     {1, 3, 1, &l0},     {2, 1, 0, &r0},
      {2, 3, 1, &r1},     {2, 0, 0, &r1},     {2, 2, 1, &r0},     {0, 2, 0, &l0},     {0, 2, 2, &r0},
      {0, 2, 3, &r1},     {0, 3, 0, &r1},     {0, 3, 1, &r0},     {0, 3, 2, &l0},     {0, 2, 4, nullptr},
      {1, 1, 2, nullptr}, {0, 0, 0, nullptr}, {0, 1, 0, nullptr}, {3, 2, 0, nullptr}, {1, 1, -1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d << " " << c.c << " " << c.b);
    SlopeTestDescription description;
    description.setSlopeDirectionTypeMin(c.d);
    description.setSlopeCalculateDirectionMin(c.c);
    description.setSlopeLineNumberMin(c.b);
    description.setSlopeDirectionTypeMax(c.d);
    description.setSlopeCalculateDirectionMax(c.c);
    description.setSlopeLineNumberMax(c.b);
    EXPECT_EQ(description.getPointForSlopeFromOneSection(left, right, 1), c.expected);
    EXPECT_EQ(description.getPointForSlopeFromOneSection(left, right, 0), c.expected);
  }
  // The defaults take the outermost point left of the axis, or of the right side without one.
  const SlopeTestDescription defaults;
  EXPECT_EQ(defaults.getPointForSlopeFromOneSection(left, right, 1), &l0);
  EXPECT_EQ(defaults.getPointForSlopeFromOneSection(AcArray<RvRsCorridorPoint*>(), right, 1), &r0);
}

TEST_F(CorridorSlopeDraw, TheMinAndMaxLinesRunThroughTheDesignSections) {
  AcDbObjectPointer<RvDbCorridorData> opened(dataId, AcDb::kForRead);
  // A copy keeps the corridor data it follows.
  SlopeTestDescription copy;
  static_cast<RvRsCorridorSlopeDescription&>(copy) =
      *static_cast<const RvDbCorridorData*>(opened.object())->slopeDescriptionAt(0);
  const SlopeTestDescription* description = &copy;
  AcArray<AcArray<AcGePoint3d>*> lines;
  double reach = -1.0;
  description->createCharacteristicLinesForSlope(lines, 1, &reach);
  ASSERT_EQ(lines.length(), 1);
  ASSERT_EQ(lines[0]->length(), 3);
  for (int i = 0; i < 3; ++i) rvcrtest::expectPoint((*lines[0])[i], 15.0 * i, 4.0, 0.0);
  EXPECT_DOUBLE_EQ(reach, 4.0);
  description->createCharacteristicLinesForSlope(lines, 0, &reach);
  ASSERT_EQ(lines.length(), 1);
  for (int i = 0; i < 3; ++i) rvcrtest::expectPoint((*lines[0])[i], 15.0 * i, 10.0, -3.0);
  EXPECT_DOUBLE_EQ(reach, 10.0);
  for (AcArray<AcGePoint3d>* line : lines) delete line;
}

TEST_F(CorridorSlopeDraw, HachuresByPercentBetweenTheBoundaries) {
  draw();
  const Drawn drawn = drawnOnLayer(slopeLayer());
  // 4 + 0.95 * 6 and -3 * 0.95; 4 + 0.33 * 6 and -3 * 0.33.
  expectHachures(drawn, 9.7, -2.85, 5.98, -0.99, false);
  ASSERT_EQ(drawn.boundaries.size(), 2u);
  for (int i = 0; i < 3; ++i) {
    rvcrtest::expectPoint(drawn.boundaries[0][i], 15.0 * i, 4.0, 0.0);
    rvcrtest::expectPoint(drawn.boundaries[1][i], 15.0 * i, 10.0, -3.0);
  }
}

// A length type other than the percent takes the length in plan along the hachure, at most its whole.
TEST_F(CorridorSlopeDraw, HachuresByLengthInPlanAndFlatIn2DMode) {
  changeStyle([](RvDbCorridorSlopeStyle& style) {
    style.setLongLinesLengthType(RvCr::kSlopeLinesLength);
    style.setLongLinesLength(4.0);
    style.setShortLinesLengthType(RvCr::kSlopeLinesLength);
    style.setShortLinesLength(20.0);
  });
  draw();
  expectHachures(drawnOnLayer(slopeLayer()), 8.0, -2.0, 10.0, -3.0, false);
  changeStyle([](RvDbCorridorSlopeStyle& style) { style.setCreateIn2DMode(1); });
  draw();
  const Drawn flat = drawnOnLayer(slopeLayer());
  expectHachures(flat, 8.0, -2.0, 10.0, -3.0, true);
  // The boundaries keep their elevations.
  ASSERT_EQ(flat.boundaries.size(), 2u);
  rvcrtest::expectPoint(flat.boundaries[1][0], 0.0, 10.0, -3.0);
}

// With the clear-layer switch the layer holds only the last drawing; without it drawings add up.
TEST_F(CorridorSlopeDraw, ASecondRunClearsTheLayerOrAddsToIt) {
  draw();
  draw();
  EXPECT_EQ(drawnOnLayer(slopeLayer()).hachures.size(), 21u);
  changeStyle([](RvDbCorridorSlopeStyle& style) { style.setClearLayer(0); });
  draw();
  EXPECT_EQ(drawnOnLayer(slopeLayer()).hachures.size(), 42u);
}

TEST_F(CorridorSlopeDraw, NothingWithoutTheAlignment) {
  {
    AcDbObjectPointer<RvDbCorridorData> opened(dataId, AcDb::kForWrite);
    opened->setAlignmentId(AcDbObjectId::kNull);
  }
  draw();
  EXPECT_TRUE(drawnOnLayer(slopeLayer()).hachures.empty());
}

// The picture of the slope's layer: every hachure and both boundaries, in plan, where the entities put them.
TEST_F(CorridorSlopeDraw, ThePictureShowsTheHachuresAndBoundaries) {
  draw();
  const CString layer = slopeLayer();
  RvGiDisplayList list;
  {
    RvGiRecordingOptions recording;
    recording.database = db;
    RvGiRecordingContext context(list, recording);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    for (const AcDbObjectId& id : ids) {
      AcDbEntity* entity = nullptr;
      if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
      if (slopeOnLayer(*entity, layer)) context.draw(entity);
      entity->close();
    }
  }
  RvGiSvgOptions options;
  options.pixelsPerUnit = 20.0;
  EXPECT_TRUE(rvgiWriteSvg(list, u"corridor-slope.svg", options));
  const std::string svg = rvgiToSvg(list, options);
  AcGePoint3d low, high;
  ASSERT_TRUE(list.extents(low, high));
  // The picture's points back in drawing units.
  std::vector<std::vector<AcGePoint2d>> polylines;
  const std::regex polyline("<polyline points=\"([^\"]*)\"");
  const std::regex pair("(-?[0-9.]+),(-?[0-9.]+)");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
    const std::string points = (*it)[1];
    std::vector<AcGePoint2d> line;
    for (auto p = std::sregex_iterator(points.begin(), points.end(), pair); p != std::sregex_iterator(); ++p)
      line.emplace_back(low.x + (std::stod((*p)[1]) - options.margin) / options.pixelsPerUnit,
                        high.y - (std::stod((*p)[2]) - options.margin) / options.pixelsPerUnit);
    polylines.push_back(line);
  }
  const auto has = [&](const AcGePoint2d& a, const AcGePoint2d& b) {
    constexpr double kPictureTolerance = 5e-3;
    for (const auto& line : polylines)
      for (size_t i = 1; i < line.size(); ++i)
        if (line[i - 1].distanceTo(a) < kPictureTolerance && line[i].distanceTo(b) < kPictureTolerance) return true;
    return false;
  };
  for (int i = 0; i <= 20; ++i) {
    SCOPED_TRACE(i);
    const double x = 1.5 * i;
    EXPECT_TRUE(has(AcGePoint2d(x, 4.0), AcGePoint2d(x, i % 2 == 0 ? 9.7 : 5.98)));
  }
  EXPECT_TRUE(has(AcGePoint2d(0, 4), AcGePoint2d(15, 4)));
  EXPECT_TRUE(has(AcGePoint2d(15, 10), AcGePoint2d(30, 10)));
}

// The intervals of the corridor data: the sample lines they hold, interpolation by their sampling, a
// later interval added once after the first, and entries dropped with their interval.
TEST_F(CorridorSlopeDraw, IntervalsSampleLinesAndInterpolation) {
  AcDbObjectPointer<RvDbCorridorData> opened(dataId, AcDb::kForWrite);
  RvRsCorridorSlopeDescription* slope = opened->slopeDescriptionAt(0);
  EXPECT_EQ(slope->getSampleLines().length(), 3);
  const bool interpolates = opened->intervalAt(0)->intervalSampleData().interpolate();
  EXPECT_EQ(slope->isInterpolated(15.0), interpolates ? 1 : 0);
  EXPECT_EQ(slope->isInterpolated(30.5), 0);
  opened->intervalAt(0)->intervalSampleData().setInterpolate(!interpolates);
  EXPECT_EQ(slope->isInterpolated(30.0), interpolates ? 0 : 1);
  // A second interval from 30 to the alignment's end: no listed interval starts after its end.
  RvRsCorridorInterval* later = opened->appendInterval();
  ASSERT_NE(later, nullptr);
  const int laterNumber = static_cast<int>(later->number());
  slope->addInterval(laterNumber, true);
  slope->addInterval(laterNumber, false);
  ASSERT_EQ(slope->intervalCount(), 2);
  EXPECT_EQ(slope->intervalNumberAt(1), laterNumber);
  EXPECT_TRUE(slope->useImplicitStationsAt(1));
  // An interval the corridor data does not hold is not added; one it no longer holds is dropped.
  slope->addInterval(999, false);
  EXPECT_EQ(slope->intervalCount(), 2);
  opened->removeIntervalAt(1);
  slope->updateIntervals();
  ASSERT_EQ(slope->intervalCount(), 1);
  EXPECT_NE(slope->intervalNumberAt(0), laterNumber);
}

// A corridor data open for read answers its slope description's queries and draws it: the description
// reads the intervals through the data's read-only lookups (the writable ones stop the host on a data
// open for read).
TEST_F(CorridorSlopeDraw, AReadOpenedDataAnswersItsDescriptionsQueries) {
  {
    AcDbObjectPointer<RvDbCorridorData> opened(dataId, AcDb::kForWrite);
    opened->slopeDescriptionAt(0)->setUseImplicitStationsAtNumber(static_cast<int>(opened->intervalAt(0)->number()),
                                                                  true);
  }
  std::u16string aborted;
  const AcRxAbortHandler previous = acrxSetAbortHandler([&](const ACHAR* message) { aborted += message; });
  {
    AcDbObjectPointer<RvDbCorridorData> opened(dataId, AcDb::kForRead);
    ASSERT_EQ(opened.openStatus(), Acad::eOk);
    const RvDbCorridorData& data = std::as_const(*opened.object());
    const RvRsCorridorSlopeDescription* slope = data.slopeDescriptionAt(0);
    EXPECT_EQ(slope->getSampleLines().length(), 3);
    EXPECT_EQ(slope->isInterpolated(15.0), data.intervalAt(0)->intervalSampleData().interpolate() ? 1 : 0);
    EXPECT_EQ(slope->isInterpolated(30.5), 0);
  }
  draw();
  acrxSetAbortHandler(previous);
  EXPECT_TRUE(aborted.empty()) << rv::toUtf8(aborted);
}

}  // namespace
