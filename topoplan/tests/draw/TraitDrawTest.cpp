// Drawing a placed symbol: where its points land, how each command draws, texts and their alignment and
// turning, widths, the state each symbol starts from and leaves behind, and commands that hold no value
// their code can use.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "../TopoplanTestSupport.h"
#include "CTpDataTraitCmd.h"
#include "RvGiWorldDraw.h"
#include "RvTpGiTrait.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "dbsymutl.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvtestfont.h"

namespace {

using namespace rvtctest;
constexpr double kDrawPi = std::numbers::pi;

class TraitDrawTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  // The owner lies in model space of the drawing, open for read while the test draws.
  void SetUp() override {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, drawing.db()->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    ASSERT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
    line->close();
    space->close();
    ASSERT_EQ(ownerLine.open(id, AcDb::kForRead), Acad::eOk);
    owner = ownerLine.object();
  }

  // Draws the symbols into a fresh display list, each with the owner.
  const RvGiDisplayList& draw(std::initializer_list<RvTpGiTrait*> symbols) {
    list.clear();
    RvGiRecordingContext context(list);
    for (RvTpGiTrait* symbol : symbols) {
      symbol->owner = owner;
      EXPECT_TRUE(symbol->draw(context.worldDraw()));
    }
    EXPECT_EQ(context.transformDepth(), 0u);
    return list;
  }

  static CTpDataTrait traitOf(std::initializer_list<std::pair<int, AcGeDoubleArray>> commands) {
    CTpDataTrait trait;
    for (const auto& [code, numbers] : commands) EXPECT_EQ(trait.AddCommand(code, numbers), 1) << code;
    return trait;
  }

  WorkingDrawing drawing;
  AcDbObjectPointer<AcDbLine> ownerLine;
  AcDbLine* owner = nullptr;
  RvGiDisplayList list;
};

void expectPoint(const AcGePoint3d& actual, double x, double y) {
  EXPECT_NEAR(actual.x, x, 1e-12);
  EXPECT_NEAR(actual.y, y, 1e-12);
  EXPECT_NEAR(actual.z, 0.0, 1e-12);
}

// A symbol point goes through the shift, the scale, the turn by direction and sign angle, and lands at the
// insertion point: (1, 0) shifted by (0.5, 0), scaled 2 and turned a quarter lands 3 above (10, 10).
TEST_F(TraitDrawTest, SymbolPointsLandThroughShiftScaleTurnAndInsertion) {
  RvTpGiTrait symbol(traitOf({{10, {1, 0, 2, 0}}}));
  symbol.shift.set(0.5, 0.0);
  symbol.scale = 2.0;
  symbol.directionAngle = kDrawPi / 4;
  symbol.signAngle = kDrawPi / 4;
  symbol.insertionPoint.set(10.0, 10.0, 0.0);
  draw({&symbol});
  ASSERT_EQ(list.size(), 1u);
  ASSERT_EQ(list[0].points.size(), 2u);
  expectPoint(list[0].points[0], 10.0, 13.0);
  expectPoint(list[0].points[1], 10.0, 15.0);
}

// The picture shows the same: against a line drawn from (10, 10) to (20, 10), the symbol's line stands at
// x = 10 from y = 13 to y = 15.
TEST_F(TraitDrawTest, ThePictureShowsTheSymbolWhereItLands) {
  RvTpGiTrait symbol(traitOf({{10, {1, 0, 2, 0}}}));
  symbol.shift.set(0.5, 0.0);
  symbol.scale = 2.0;
  symbol.directionAngle = kDrawPi / 2;
  symbol.insertionPoint.set(10.0, 10.0, 0.0);
  RvGiRecordingContext context(list);
  const AcGePoint3d reference[2] = {AcGePoint3d(10, 10, 0), AcGePoint3d(20, 10, 0)};
  context.worldDraw()->geometry().polyline(2, reference);
  symbol.owner = owner;
  symbol.draw(context.worldDraw());
  const std::string svg = rvgiToSvg(list);
  const std::regex segment(R"re(<polyline points="([-0-9.e]+),([-0-9.e]+) ([-0-9.e]+),([-0-9.e]+)")re");
  std::vector<std::vector<double>> segments;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), segment); it != std::sregex_iterator(); ++it)
    segments.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  ASSERT_EQ(segments.size(), 2u) << svg;
  const std::vector<double>& ref = segments[0];
  const double perUnit = (ref[2] - ref[0]) / 10.0;
  ASSERT_GT(perUnit, 0.0);
  // y grows downwards in the picture.
  EXPECT_NEAR(segments[1][0], ref[0], 0.01);
  EXPECT_NEAR(segments[1][2], ref[0], 0.01);
  EXPECT_NEAR(segments[1][1], ref[1] - 3.0 * perUnit, 0.01);
  EXPECT_NEAR(segments[1][3], ref[1] - 5.0 * perUnit, 0.01);
}

// An arc from 0 to pi/2 becomes a polyline segment of bulge tan(pi/8) from (r, 0) to (0, r).
TEST_F(TraitDrawTest, ArcsBecomeBulgedSegments) {
  RvTpGiTrait symbol(traitOf({{16, {0, 0, 2, 0, kDrawPi / 2}}}));
  RvGiWorldDraw capture;
  symbol.owner = owner;
  symbol.draw(&capture);
  AcArray<void*> entities;
  capture.entityArray(entities);
  ASSERT_EQ(entities.length(), 1);
  auto* polyline = AcDbPolyline::cast(static_cast<AcDbEntity*>(entities[0]));
  ASSERT_NE(polyline, nullptr);
  ASSERT_EQ(polyline->numVerts(), 2u);
  double bulge = 0.0;
  polyline->getBulgeAt(0, bulge);
  EXPECT_NEAR(bulge, 0.414214, 1e-6);
  EXPECT_NEAR(bulge, std::tan(kDrawPi / 8), 1e-12);
  AcGePoint3d start, end;
  polyline->getPointAt(0, start);
  polyline->getPointAt(1, end);
  expectPoint(start, 2.0, 0.0);
  expectPoint(end, 0.0, 2.0);
  for (void* entity : entities) delete static_cast<AcDbEntity*>(entity);
  // Recorded, every point of the arc lies on its circle.
  draw({&symbol});
  ASSERT_EQ(list.size(), 1u);
  for (const AcGePoint3d& p : list[0].points) EXPECT_NEAR(p.asVector().length(), 2.0, 1e-9);
}

// The width of command 7 is in drawing units: value x drawing scale / scale in the symbol's units, so 0.5 at
// drawing scale 2 and scale 4 is 0.25, drawn as 0.25 x 4 = 1 unit wide. A wide polygon is an outline closed
// by its first two vertices; with the fill on it is a filled polygon.
TEST_F(TraitDrawTest, WidthsFollowTheDrawingScaleAndWidePolygonsAreOutlines) {
  RvTpGiTrait wide(traitOf({{7, {0.5}}, {12, {0, 0, 1, 0, 1, 1}}}));
  wide.drawingScale = 2.0;
  wide.scale = 4.0;
  draw({&wide});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  EXPECT_NEAR(list[0].width, 1.0, 1e-12);
  ASSERT_EQ(list[0].points.size(), 5u);
  expectPoint(list[0].points[3], 0.0, 0.0);
  expectPoint(list[0].points[4], 4.0, 0.0);
  RvTpGiTrait filled(traitOf({{7, {0.5}}, {6, {1}}, {12, {0, 0, 1, 0, 1, 1}}}));
  filled.scale = 4.0;
  draw({&filled});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolygon);
  EXPECT_EQ(list[0].traits.fillType, kAcGiFillAlways);
  EXPECT_EQ(list[0].points.size(), 3u);
}

TEST_F(TraitDrawTest, CirclesAreCirclesOrWideRings) {
  RvTpGiTrait thin(traitOf({{14, {1, 1, 0.5}}}));
  draw({&thin});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kCircle);
  expectPoint(list[0].center, 1.0, 1.0);
  EXPECT_EQ(list[0].radius, 0.5);
  RvTpGiTrait ring(traitOf({{7, {0.1}}, {14, {1, 1, 0.5}}}));
  draw({&ring});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  EXPECT_NEAR(list[0].width, 0.1, 1e-12);
  for (const AcGePoint3d& p : list[0].points) EXPECT_NEAR((p - AcGePoint3d(1, 1, 0)).length(), 0.5, 1e-9);
}

// Lines from the current point start where command 9 put it, every time.
TEST_F(TraitDrawTest, LinesFromTheCurrentPointKeepIt) {
  RvTpGiTrait symbol(traitOf({{9, {1, 1}}, {11, {2, 1}}, {11, {1, 3}}, {13, {2, 2, 3, 3}}}));
  draw({&symbol});
  ASSERT_EQ(list.size(), 3u);
  expectPoint(list[0].points[0], 1.0, 1.0);
  expectPoint(list[0].points[1], 2.0, 1.0);
  expectPoint(list[1].points[0], 1.0, 1.0);
  expectPoint(list[1].points[1], 1.0, 3.0);
  EXPECT_EQ(list[2].kind, RvGiPrimitive::kPolygon);
  ASSERT_EQ(list[2].points.size(), 3u);
  expectPoint(list[2].points[0], 1.0, 1.0);
}

// A text stands by its alignment in the extents of the current style ("AB" as wide as the font measures
// it at the size 2: w).
TEST_F(TraitDrawTest, TextsStandByTheirAlignment) {
  CTpDataTraitTextStyle style{u"romans.shx", 2.0, 1.0, 0.0};
  const double w = rvTestFontWidth(u"AB", 2.0);
  const struct {
    int alignment;
    double x, y;
  } cases[] = {{0, 5.0 - w / 2, 5.0 - 1.0}, {1, 5.0, 4.0},         {2, 5.0 - w / 2, 5.0},
               {4, 5.0 - w, 4.0},           {8, 5.0 - w / 2, 3.0}, {3, 5.0, 5.0}};
  for (const auto& c : cases) {
    CTpDataTrait trait;
    CTpDataTraitText text{5.0, 5.0, u"AB", c.alignment};
    ASSERT_EQ(trait.AddCommand(22, &style), 1);
    ASSERT_EQ(trait.AddCommand(20, &text), 1);
    RvTpGiTrait symbol(trait);
    draw({&symbol});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, RvGiPrimitive::kText);
    expectPoint(list[0].position, c.x, c.y);
    EXPECT_EQ(list[0].text, u"AB");
    ASSERT_NE(list[0].style, nullptr);
    EXPECT_EQ(list[0].style->textSize(), 2.0);
    EXPECT_EQ(std::u16string(list[0].style->fileName()), u"romans.shx");
  }
}

// With the upright flag a text that would read leftwards is turned over: by the line's direction alone,
// never by the sign's angle.
TEST_F(TraitDrawTest, UprightTextsTurnOverOnlyWhenTheLineRunsLeftwards) {
  const struct {
    bool upright;
    double direction;
    double sign;
    double worldX, worldY;  // the text's direction as drawn
  } cases[] = {
      {true, kDrawPi, 0.0, 1.0, 0.0},   {true, 0.0, 0.0, 1.0, 0.0},
      {false, kDrawPi, 0.0, -1.0, 0.0}, {true, kDrawPi / 2, 0.0, 0.0, 1.0},
      {true, 0.0, kDrawPi, -1.0, 0.0},  {true, 3 * kDrawPi / 4, 0.0, 0.7071067811865476, -0.7071067811865476},
  };
  for (const auto& c : cases) {
    CTpDataTrait trait;
    CTpDataTraitText text{0.0, 0.0, u"Н", 3};
    Adesk::Int32 upright = c.upright ? 1 : 0;
    ASSERT_EQ(trait.AddCommand(23, &upright), 1);
    ASSERT_EQ(trait.AddCommand(20, &text), 1);
    RvTpGiTrait symbol(trait);
    symbol.directionAngle = c.direction;
    symbol.signAngle = c.sign;
    draw({&symbol});
    ASSERT_EQ(list.size(), 1u);
    const AcGeVector3d& direction = list[0].direction;
    EXPECT_NEAR(direction.x, c.worldX, 1e-12) << c.direction << " " << c.sign;
    EXPECT_NEAR(direction.y, c.worldY, 1e-12) << c.direction << " " << c.sign;
  }
}

// A colour, fill or linetype set inside one symbol is gone when the next one starts, and afterwards.
TEST_F(TraitDrawTest, NoStateLeavesASymbol) {
  RvTpGiTrait coloured(traitOf({{8, {3}}, {6, {1}}, {10, {0, 0, 1, 0}}}));
  RvTpGiTrait plain(traitOf({{10, {0, 0, 1, 0}}}));
  RvGiRecordingContext context(list);
  AcGiSubEntityTraits& traits = context.worldDraw()->subEntityTraits();
  traits.setColor(7);
  traits.setFillType(kAcGiFillNever);
  const AcDbObjectId entry = drawing.db()->byLayerLinetype();
  traits.setLineType(entry);
  coloured.owner = plain.owner = owner;
  coloured.draw(context.worldDraw());
  plain.draw(context.worldDraw());
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].traits.colorIndex, 3);
  EXPECT_EQ(list[0].traits.fillType, kAcGiFillAlways);
  // Symbols draw with the linetype Continuous of the owner's drawing.
  EXPECT_EQ(list[0].traits.lineTypeId, acdbSymUtil()->linetypeContinuousId(drawing.db()));
  EXPECT_EQ(list[1].traits.colorIndex, 7);
  EXPECT_EQ(list[1].traits.fillType, kAcGiFillNever);
  EXPECT_EQ(traits.color(), 7);
  EXPECT_EQ(traits.fillType(), kAcGiFillNever);
  EXPECT_EQ(traits.lineTypeId(), entry);
}

// The border outline, when asked for: a mark of the origin and the rectangle in colour 1, or the circle at
// the drawing scale.
TEST_F(TraitDrawTest, TheBorderOutlineMarksTheOriginAndTheFootprint) {
  RvTpGiTrait box(traitOf({{2, {-1, -1, 2, 1}}}));
  box.showBorder = 1;
  draw({&box});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolygon);
  ASSERT_EQ(list[0].points.size(), 2u);
  expectPoint(list[0].points[1], 0.0, 0.0);
  EXPECT_EQ(list[0].traits.colorIndex, 1);
  ASSERT_EQ(list[1].points.size(), 4u);
  expectPoint(list[1].points[2], 2.0, 1.0);
  RvTpGiTrait round(traitOf({{3, {5, 5, 1.5}}}));
  round.showBorder = 1;
  round.drawingScale = 2.0;
  draw({&round});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].kind, RvGiPrimitive::kCircle);
  EXPECT_EQ(list[1].radius, 3.0);
  expectPoint(list[1].center, 0.0, 0.0);
}

// Commands whose value does not fit their code draw nothing: texts, styles and the upright flag in number
// form, and what a damaged record may hold (too few numbers, a colour as a double).
TEST_F(TraitDrawTest, CommandsWithoutAFittingValueDrawNothing) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, drawing.db());
  filer.writeString(u"Повреждённый");
  filer.writePoint2d(AcGePoint2d(0, 0));
  filer.writeUInt8(CTpDataTrait::kBorderNone);
  filer.writePoint2d(AcGePoint2d(0, 0));
  filer.writeDouble(0.0);
  filer.writePoint2d(AcGePoint2d(0, 0));
  filer.writePoint2d(AcGePoint2d(0, 0));
  const std::pair<int, int> numberCommands[] = {{20, 3}, {22, 0}, {23, 1}, {10, 1}, {11, 1},
                                                {12, 2}, {13, 1}, {14, 2}, {16, 4}, {9, 1}};
  filer.writeInt16(static_cast<Adesk::Int16>(std::size(numberCommands) + 2));
  for (const auto& [code, count] : numberCommands) {
    filer.writeUInt8(static_cast<Adesk::UInt8>(code));
    filer.writeUInt8(CTpDataTraitCmd::kKindNumbers);
    filer.writeInt32(count);
    for (int i = 0; i < count; ++i) filer.writeDouble(1.0);
  }
  filer.writeUInt8(8);
  filer.writeUInt8(CTpDataTraitCmd::kKindDouble);
  filer.writeDouble(3.0);
  filer.writeUInt8(10);
  filer.writeUInt8(CTpDataTraitCmd::kKindFlag);
  filer.writeUInt8(1);
  CTpDataTrait trait;
  ASSERT_EQ(readDwg(trait, std::string(reinterpret_cast<const char*>(filer.data()), filer.size()), drawing.db()),
            Acad::eOk);
  ASSERT_EQ(trait.GetCountCommand(), static_cast<int>(std::size(numberCommands)) + 2);
  RvTpGiTrait symbol(trait);
  draw({&symbol});
  EXPECT_EQ(list.size(), 0u);
}

}  // namespace
