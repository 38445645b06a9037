// The design-elevation point: trimmed elevations, the layouts of its texts, the setters that keep or reset
// the offsets, mirroring and grips, filing of every version, host copies, what it draws and its list.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "FeatureTestSupport.h"
#include "RvDbRedPoint.h"
#include "RvSfObjectsApp.h"
#include "acedads.h"
#include "acutads.h"
#include "dbgrip.h"
#include "gisvg.h"
#include "rvtext.h"
#include "rvtestfont.h"

namespace rvsfredpointtest {

using rvsftest::filedBytes;
using rvsftest::readFiled;

// The tests take this as the height of a new point without setting it; the initial layout test
// checks that textHeight() really starts at 2.6, so a changed default shows up there first.
constexpr double kH = 2.6;
constexpr double kD = 2.0;  // the horizontal gap at the height 2.6
// Together with the height it gives the Y written below as the literal -3.8: a text under the
// leader has its base at -(1.2 + 2.6). Changing either constant means changing those literals too.
constexpr double kE = 1.2;  // the vertical gap
constexpr double kTol = 1e-9;

// The width of a text at the height 2.6, as the font measures it.
double widthOf(const char16_t* text) { return rvTestFontWidth(text, kH); }

// Compares X and Y alone; a wrong Z passes here, so tests that care about the elevation compare
// whole points with EXPECT_EQ.
void expectNear(const AcGeVector3d& v, double x, double y) {
  EXPECT_NEAR(v.x, x, kTol);
  EXPECT_NEAR(v.y, y, kTol);
}

void expectNear(const AcGePoint3d& p, double x, double y) {
  EXPECT_NEAR(p.x, x, kTol);
  EXPECT_NEAR(p.y, y, kTol);
}

// Fixture for tests that depend on the number of decimals. The trim precision is set through a
// free function and not on a point, so it outlives a test and has to be put back around each one.
class RedPoint : public rvsftest::TerrainDrawingTest {
protected:
  void SetUp() override {
    TerrainDrawingTest::SetUp();
    // The expected texts and widths below, such as "0.00" and "101.50", are written with two
    // decimals, so the drawing's precision is fixed here as well as the trimming.
    db.setLuprec(2);
    rvsfSetRedPointTrimPrecison(2);
  }
  void TearDown() override {
    // One test sets the precision to 0 for a while; restoring it here also covers a test that
    // stops halfway.
    rvsfSetRedPointTrimPrecison(2);
    TerrainDrawingTest::TearDown();
  }
};

// Every field away from its default, the offsets customised.
void fillPoint(RvDbRedPoint& p) {
  // A negative number shows whether the sign survives the unsigned-looking record field.
  p.setNumber(-17);
  p.setPointType(2);
  // Both elevations have at most two decimals and are exact in binary, so trimming leaves them as
  // they are and the round trips can be compared without a tolerance.
  p.setBlackElevation(100.5);
  p.setRedElevation(101.75);
  p.setDescription(u"Угол 5%");
  p.setPosition(AcGePoint3d(10, 20, 3));
  p.setTextPosition(AcGePoint2d(14, 25));
  p.setType(4);
  p.setMarkerTurn(false);
  p.setMarkerDirAngle(0.3);
  p.setTextHeight(3.5);
  p.setTextDirAngle(0.25);
  p.setTextTurn(false);
  // One colour object is reused for all four texts; three are set by index and one by RGB, so that
  // both kinds go through each filer.
  AcCmColor c;
  c.setColorIndex(1);
  p.setDescriptionColor(c);
  c.setColorIndex(2);
  p.setRedElevationColor(c);
  c.setRGB(10, 20, 30);
  p.setBlackElevationColor(c);
  c.setColorIndex(5);
  p.setWorkElevationColor(c);
  p.setVisibilityMask(31);
  p.setSurfaceName(u"Проект");
  p.setColumnIndicator(true);
  p.setBoardLocation(RvDbRedPoint::kBoardBelow);
  // The four text positions must come after the height and the board: those setters put the
  // offsets back to the initial layout, and customised places set earlier would be lost before
  // anything is filed.
  p.setWorkPosition(AcGePoint3d(1, 2, 3));
  p.setRedPosition(AcGePoint3d(4, 5, 3));
  p.setBlackPosition(AcGePoint3d(6, 7, 3));
  p.setDescriptPosition(AcGePoint3d(8, 9, 3));
  p.setNormal(AcGeVector3d(0, 1, 1), AcGeVector3d(1, 0, 0));
  p.setKoefMarkerText(1.5);
  p.setEndLeader(true);
  p.setVerticalLine(true);
}

// Values are compared exactly, since filing must not change a bit; the normal is the exception and
// is compared within the library's tolerance. The work elevation is left out because it is the
// difference of the two elevations compared here.
void expectSamePoint(const RvDbRedPoint& a, const RvDbRedPoint& b) {
  EXPECT_EQ(a.number(), b.number());
  EXPECT_EQ(a.pointType(), b.pointType());
  EXPECT_EQ(a.redElevation(), b.redElevation());
  EXPECT_EQ(a.blackElevation(), b.blackElevation());
  EXPECT_EQ(a.description(), b.description());
  EXPECT_EQ(a.position(), b.position());
  EXPECT_EQ(a.textPosition(), b.textPosition());
  EXPECT_EQ(a.type(), b.type());
  EXPECT_EQ(a.markerTurn(), b.markerTurn());
  EXPECT_EQ(a.markerDirAngle(), b.markerDirAngle());
  EXPECT_EQ(a.textStyleName(), b.textStyleName());
  EXPECT_EQ(a.textHeight(), b.textHeight());
  EXPECT_EQ(a.textDirAngle(), b.textDirAngle());
  EXPECT_EQ(a.textTurn(), b.textTurn());
  EXPECT_EQ(a.descriptionColor(), b.descriptionColor());
  EXPECT_EQ(a.redElevationColor(), b.redElevationColor());
  EXPECT_EQ(a.blackElevationColor(), b.blackElevationColor());
  EXPECT_EQ(a.workElevationColor(), b.workElevationColor());
  EXPECT_EQ(a.visibilityMask(), b.visibilityMask());
  EXPECT_EQ(a.surfaceName(), b.surfaceName());
  EXPECT_EQ(a.ColumnIndicator(), b.ColumnIndicator());
  EXPECT_EQ(a.workOffset(), b.workOffset());
  EXPECT_EQ(a.redOffset(), b.redOffset());
  EXPECT_EQ(a.blackOffset(), b.blackOffset());
  EXPECT_EQ(a.descriptionOffset(), b.descriptionOffset());
  EXPECT_EQ(a.isTextOrientByAxisX(), b.isTextOrientByAxisX());
  EXPECT_TRUE(a.normal().isEqualTo(b.normal()));
  EXPECT_EQ(a.xDirectionAngle(), b.xDirectionAngle());
  EXPECT_EQ(a.koefMarkerText(), b.koefMarkerText());
  EXPECT_EQ(a.isEndLeader(), b.isEndLeader());
  EXPECT_EQ(a.isVerticalLine(), b.isVerticalLine());
  EXPECT_EQ(a.boardLocation(), b.boardLocation());
}

TEST_F(RedPoint, ElevationsAreTrimmedToTheModulesDecimals) {
  RvDbRedPoint p;
  EXPECT_EQ(p.setRedElevation(12.3456), Acad::eOk);
  // The value is rounded, not cut off: 12.3456 becomes 12.35 at two decimals and 12 at none.
  EXPECT_DOUBLE_EQ(p.redElevation(), 12.35);
  rvsfSetRedPointTrimPrecison(0);
  p.setRedElevation(12.3456);
  EXPECT_DOUBLE_EQ(p.redElevation(), 12.0);
  rvsfSetRedPointTrimPrecison(2);
  p.setBlackElevation(100.0);
  // The work elevation is red minus black, and setting it moves the red one while the black one
  // stays: 100.0 + 1.25 = 101.25.
  p.setWorkElevation(1.25);
  EXPECT_DOUBLE_EQ(p.redElevation(), 101.25);
  EXPECT_DOUBLE_EQ(p.blackElevation(), 100.0);
  EXPECT_DOUBLE_EQ(p.workElevation(), 1.25);
}

// A new point shows its marker only; the initial layout of each board relative to the text position.
TEST_F(RedPoint, InitialLayoutOfEachBoard) {
  RvDbRedPoint p;
  EXPECT_EQ(p.visibilityMask(), 0);
  EXPECT_EQ(p.textHeight(), kH);
  // The work text is measured with its sign, unlike the red and black ones. An offset leads to a
  // text's left end, so a text on the left side starts at -D minus its own width and ends at -D.
  const double w = widthOf(u"+0.00");
  const double d = widthOf(u".");  // the empty description is measured as "."
  expectNear(p.redOffset(), kD, kE);
  expectNear(p.blackOffset(), kD, -3.8);
  expectNear(p.workOffset(), -kD - w, kE);
  expectNear(p.descriptionOffset(), -kD - d, -3.8);
  // Above, the two lines sit at 1.2 and 2.6 + 2.4 = 5.0; below, at -3.8 and -7.6. Red and work
  // share the upper line, black and description the lower one. The middle board has no row: it is
  // the default, checked just above, and setting it again would change nothing.
  const struct {
    RvDbRedPoint::BoardLocation board;
    double red, black, work, description;  // the Y of each; X as board 0
  } boards[] = {{RvDbRedPoint::kBoardAbove, kH + 2 * kE, kE, kH + 2 * kE, kE},
                {RvDbRedPoint::kBoardBelow, -(kH + kE), -2 * (kH + kE), -(kH + kE), -2 * (kH + kE)}};
  for (const auto& b : boards) {
    SCOPED_TRACE(static_cast<int>(b.board));
    // Changing the board recalculates the offsets, so one point can go through both rows without
    // being rebuilt.
    ASSERT_EQ(p.setBoardLocation(b.board), Acad::eOk);
    expectNear(p.redOffset(), kD, b.red);
    expectNear(p.blackOffset(), kD, b.black);
    expectNear(p.workOffset(), -kD - w, b.work);
    expectNear(p.descriptionOffset(), -kD - d, b.description);
  }
}

// The column stacks the texts at D right of the text position, by board; the mirrored column starts each
// text its own width left of -D.
TEST_F(RedPoint, ColumnLayoutByBoard) {
  RvDbRedPoint p;
  p.setTextPosition(AcGePoint2d(10, 5));
  p.setColumnIndicator(true);
  const double h = kH, E = kE;
  // With h = 2.6 and E = 1.2 the middle board gives red 1.2, black -3.8, work 5.0 and description
  // -7.6; above gives -3.8, -7.6, -11.4 and -15.2; below gives 5.0, 1.2, 8.8 and 12.6. Red stays
  // over black in all three.
  const struct {
    RvDbRedPoint::BoardLocation board;
    double red, black, work, description;
  } boards[] = {{RvDbRedPoint::kBoardMiddle, E, -E - h, 2 * E + h, -2 * E - 2 * h},
                {RvDbRedPoint::kBoardAbove, -(h + E), -2 * (h + E), -3 * (h + E), -4 * (h + E)},
                {RvDbRedPoint::kBoardBelow, 2 * E + h, E, 2 * (h + E) + E, 3 * (h + E) + E}};
  for (const auto& b : boards) {
    SCOPED_TRACE(static_cast<int>(b.board));
    p.setBoardLocation(b.board);
    RvDbRedPoint::tagDataForDraw L;
    // With 0 as the second argument the anchors follow the point's current state; the setters test
    // passes 1 to get the initial layout to compare with.
    p.calcData(L, 0);
    EXPECT_EQ(L.mirrored, 0);
    expectNear(L.redAnchor, 10 + kD, 5 + b.red);
    expectNear(L.blackAnchor, 10 + kD, 5 + b.black);
    expectNear(L.workAnchor, 10 + kD, 5 + b.work);
    expectNear(L.descriptionAnchor, 10 + kD, 5 + b.description);
  }
  p.setBoardLocation(RvDbRedPoint::kBoardMiddle);
  // The point itself stays at its default position, so a text position at X = -10 lies to its left
  // and the layout mirrors.
  p.setTextPosition(AcGePoint2d(-10, 5));
  RvDbRedPoint::tagDataForDraw L;
  p.calcData(L, 0);
  EXPECT_EQ(L.mirrored, 1);
  // Each text ends at X = -12, whatever its width, so the wider "+0.00" starts further left than
  // "0.00". The Y values are those of the unmirrored column.
  expectNear(L.redAnchor, -10 - kD - widthOf(u"0.00"), 5 + kE);
  expectNear(L.workAnchor, -10 - kD - widthOf(u"+0.00"), 5 + 2 * kE + kH);
}

// Height, the text visibilities, a changed board and the style reset customised offsets; elevations and
// the description only correct widths; refused values change nothing.
TEST_F(RedPoint, SettersKeepOrResetTheOffsets) {
  // Builds a new point for each setter so that no change carries over. The places are far from the
  // initial ones (red starts at (2, 1.2), here it is at (7, 7)); otherwise a reset could not be
  // told from an offset that was kept.
  const auto customised = [] {
    auto p = std::make_unique<RvDbRedPoint>();
    p->setRedPosition(AcGePoint3d(7, 7, 0));
    p->setBlackPosition(AcGePoint3d(8, -7, 0));
    p->setWorkPosition(AcGePoint3d(-9, 7, 0));
    p->setDescriptPosition(AcGePoint3d(-9, -8, 0));
    return p;
  };
  // Setting the height resets the offsets even though 2.6 is the value already held, while setting
  // the board already held counts as no change and keeps them.
  const struct {
    const char* name;
    void (*change)(RvDbRedPoint&);
    bool resets;
  } setters[] = {
      {"height", [](RvDbRedPoint& p) { p.setTextHeight(kH); }, true},
      {"description visibility", [](RvDbRedPoint& p) { p.setDescriptionVisibility(true); }, true},
      {"red visibility", [](RvDbRedPoint& p) { p.setRedElevationVisibility(true); }, true},
      {"black visibility", [](RvDbRedPoint& p) { p.setBlackElevationVisibility(true); }, true},
      {"work visibility", [](RvDbRedPoint& p) { p.setWorkElevationVisibility(true); }, true},
      {"board", [](RvDbRedPoint& p) { p.setBoardLocation(RvDbRedPoint::kBoardAbove); }, true},
      {"style", [](RvDbRedPoint& p) { EXPECT_EQ(p.setTextStyleName(u"Standard"), Acad::eOk); }, true},
      {"same board", [](RvDbRedPoint& p) { p.setBoardLocation(RvDbRedPoint::kBoardMiddle); }, false},
      {"red", [](RvDbRedPoint& p) { p.setRedElevation(123.45); }, false},
      {"black", [](RvDbRedPoint& p) { p.setBlackElevation(-4.5); }, false},
      {"work", [](RvDbRedPoint& p) { p.setWorkElevation(7.25); }, false},
      {"description", [](RvDbRedPoint& p) { p.setDescription(u"Отмостка"); }, false},
      {"leader", [](RvDbRedPoint& p) { p.setLeaderVisibility(true); }, false},
  };
  for (const auto& s : setters) {
    SCOPED_TRACE(s.name);
    auto p = customised();
    // Copies are taken before the change, because the point's own offsets may be overwritten by
    // it.
    const AcGeVector3d red = p->redOffset(), work = p->workOffset(), description = p->descriptionOffset();
    s.change(*p);
    RvDbRedPoint::tagDataForDraw initial;
    // The initial layout is computed after the change, since it depends on the new state; for the
    // board above, the red text is expected at 5.0 and no longer at 1.2.
    p->calcData(initial, 1);
    if (s.resets) {
      // Subtracting the text position turns an anchor back into an offset. This holds because the
      // layout is not mirrored here; a mirrored one would also need the text's width.
      EXPECT_TRUE(p->redOffset().isEqualTo(initial.redAnchor - p->textPosition()));
      EXPECT_TRUE(p->workOffset().isEqualTo(initial.workAnchor - p->textPosition()));
      EXPECT_TRUE(p->descriptionOffset().isEqualTo(initial.descriptionAnchor - p->textPosition()));
    } else {
      // The comparison is exact: a text moved away from its default place is not shifted at all,
      // even when its new content is wider.
      EXPECT_EQ(p->redOffset(), red);
      EXPECT_EQ(p->workOffset(), work);
      EXPECT_EQ(p->descriptionOffset(), description);
    }
  }
  // At their default places the work text and the description keep their right ends where they were.
  RvDbRedPoint fresh;
  // The black elevation is still 0, so the work text becomes "+123.45". Its left end moves out by
  // the added width while the right end stays at X = -2.
  fresh.setRedElevation(123.45);
  fresh.setDescription(u"Угол");
  expectNear(fresh.workOffset(), -kD - widthOf(u"+123.45"), kE);
  expectNear(fresh.descriptionOffset(), -kD - widthOf(u"Угол"), -3.8);

  // None of the refused calls may leave a partial change, and comparing the filed bytes covers the
  // filed fields at once.
  auto p = customised();
  const std::string before = filedBytes(*p);
  // The boards run from 0 to 2, so 3 is the first value outside the range.
  EXPECT_EQ(p->setBoardLocation(static_cast<RvDbRedPoint::BoardLocation>(3)), Acad::eInvalidInput);
  // This point is in no drawing, so an unknown style name cannot be looked up; "Standard" was
  // accepted under the same condition in the table above.
  EXPECT_EQ(p->setTextStyleName(u"Нет такого"), Acad::eNoDatabase);
  EXPECT_EQ(p->setNormal(AcGeVector3d(0, 0, 0), AcGeVector3d::kXAxis), Acad::eInvalidInput);
  EXPECT_EQ(filedBytes(*p), before);
}

// With text turn and the text position left of the point the block is mirrored: anchors to the left of
// their stored places, the leader continuing to the left; a text grip then moves its text by the offset.
TEST_F(RedPoint, MirroredLayoutLeaderAndGripMove) {
  RvDbRedPoint p;
  p.setTextPosition(AcGePoint2d(-10, 0));
  // With the leader, red and black shown, exactly three grips are expected below: the text
  // position first, then the two texts.
  p.setVisibilityMask(RvDbRedPoint::kLeaderVisible | RvDbRedPoint::kRedVisible | RvDbRedPoint::kBlackVisible);
  RvDbRedPoint::tagDataForDraw L;
  p.calcData(L, 0);
  ASSERT_EQ(L.mirrored, 1);
  const double rW = widthOf(u"0.00");
  expectNear(L.redAnchor, -10 - kD - rW, kE);
  // The direction in which the elevations and the leader run turns to the left; unmirrored it
  // would be (1, 0).
  expectNear(L.elevationDirection, -1, 0);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(&p);
  const auto lines = rvsffeaturetest::primitivesOf(list, RvGiPrimitive::kPolyline);
  ASSERT_EQ(lines.size(), 2u);  // the dot marker and the leader
  ASSERT_EQ(lines[1]->points.size(), 3u);
  // The leader ends at the far edge of the red text, the gap plus the text's width away from the
  // text position.
  expectNear(lines[1]->points[2], -10 - (kD + rW), 0);

  AcDbGripDataPtrArray grips;
  ASSERT_EQ(p.getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(grips.length(), 3);
  AcDbVoidPtrArray red;
  // The grip's data is its id cast to a pointer, not an address inside the grip, so it stays
  // usable after the grips are deleted in the next line.
  red.append(grips[1]->appData());
  for (AcDbGripData* grip : grips) delete grip;
  // The stored red offset runs against the drawn one in X. Moving the text 1.5 to the right takes
  // the offset from 2.0 to 0.5, while Y is not mirrored and goes from 1.2 to 0.7. Adding the grip
  // offset directly would move the text the wrong way.
  ASSERT_EQ(p.moveGripPointsAt(red, AcGeVector3d(1.5, -0.5, 0), 0), Acad::eOk);
  // v = anchor + offset - text position; the stored offset is its mirror (-v.x - width, v.y).
  expectNear(p.redOffset(), -(-kD - rW + 1.5) - rW, kE - 0.5);
  RvDbRedPoint::tagDataForDraw moved;
  p.calcData(moved, 0);
  // Read back through the layout, the text has followed the grip by exactly (1.5, -0.5), although
  // its stored X went down.
  expectNear(moved.redAnchor, L.redAnchor.x + 1.5, L.redAnchor.y - 0.5);
  // Unmirrored, the offset is added; the text position grip moves the whole block.
  p.setTextPosition(AcGePoint2d(10, 0));
  // Both grips are moved in one call. The black offset is relative to the text position, so it
  // gains (1, 2) by its own grip and its anchor travels (2, 4) in total.
  const AcGeVector3d black = p.blackOffset();
  AcDbVoidPtrArray ids;
  ids.append(reinterpret_cast<void*>(static_cast<intptr_t>(RvDbRedPoint::kGripBlack)));
  ids.append(reinterpret_cast<void*>(static_cast<intptr_t>(RvDbRedPoint::kGripTextPosition)));
  p.moveGripPointsAt(ids, AcGeVector3d(1, 2, 0), 0);
  expectNear(p.blackOffset(), black.x + 1, black.y + 2);
  expectNear(p.textPosition(), 11, 2);
}

// The text grips are hexagons in the grip colour of the draw type with an outline in colour 8; the column
// offers only the text position grip.
TEST_F(RedPoint, GripsAndTheirHexagons) {
  RvDbRedPoint p;
  p.setVisibilityMask(31);
  AcDbGripDataPtrArray grips;
  p.getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0);
  ASSERT_EQ(grips.length(), 5);
  // The text position grip brings no drawing function of its own; only the text grips behind it
  // are drawn as hexagons.
  EXPECT_EQ(grips[0]->worldDraw(), nullptr);
  const int ids[] = {1, 2, 3, 4, 5};
  for (int i = 0; i < 5; ++i) {
    // The ids are fixed by order, the text position first, and moveGripPointsAt takes the same
    // values back, so renumbering them would break the link between a grip and its text.
    EXPECT_EQ(static_cast<int>(reinterpret_cast<intptr_t>(grips[i]->appData())), ids[i]);
    EXPECT_EQ(grips[i]->bitFlags(), 8u);
  }
  // Each variable gets a different colour so that a draw type reading the wrong one is noticed;
  // the hot grip and the drag image share GRIPHOT.
  const struct {
    AcDbGripOperations::DrawType type;
    const ACHAR* variable;
    short color;
  } kinds[] = {{AcDbGripOperations::kWarmGrip, u"GRIPCOLOR", 150},
               {AcDbGripOperations::kHoverGrip, u"GRIPHOVER", 11},
               {AcDbGripOperations::kHotGrip, u"GRIPHOT", 12},
               {AcDbGripOperations::kDragImageGrip, u"GRIPHOT", 12}};
  for (const auto& k : kinds) {
    resbuf value{};
    value.restype = RTSHORT;
    value.resval.rint = k.color;
    acedSetVar(k.variable, &value);
  }
  for (const auto& k : kinds) {
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    ASSERT_TRUE(grips[1]->worldDraw()(grips[1], context.worldDraw(), AcDbObjectId::kNull, k.type, nullptr, 1.0));
    // The filled polygon comes first and the outline second, so that the fill does not cover the
    // outline.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolygon);
    EXPECT_EQ(list[0].traits.colorIndex, k.color);
    EXPECT_EQ(list[0].traits.fillType, kAcGiFillAlways);
    EXPECT_EQ(list[1].traits.colorIndex, 8);
    // Six corners and the first one repeated to close the outline.
    ASSERT_EQ(list[1].points.size(), 7u);
    // The first vertex at 30 degrees, 1 / cos 30 from the grip point.
    const AcGePoint3d at = grips[1]->gripPoint();
    // The radius is about 1.1547, which puts the sides, not the corners, at distance 1 from the
    // grip point. The first vertex is then 1.0 to the right and about 0.577 up.
    const double r = 1.0 / std::cos(M_PI / 6);
    expectNear(list[1].points[0], at.x + r * std::cos(M_PI / 6), at.y + r * std::sin(M_PI / 6));
    EXPECT_TRUE(list[1].points[6].isEqualTo(list[1].points[0]));
  }
  for (AcDbGripData* grip : grips) delete grip;
  // All five visibility bits are still set, so the drop from five grips to one comes from the
  // column alone.
  p.setColumnIndicator(true);
  AcDbGripDataPtrArray column;
  p.getGripPoints(column, 1.0, 3, AcGeVector3d::kZAxis, 0);
  EXPECT_EQ(column.length(), 1);
  for (AcDbGripData* grip : column) delete grip;
}

// The markers at factors 1 and 2: the cross's width follows the height only.
TEST_F(RedPoint, MarkersOneToFive) {
  for (double k : {1.0, 2.0}) {
    SCOPED_TRACE(k);
    // A new point has no leader or texts visible, so the list holds the marker's primitives and
    // nothing else.
    const auto drawn = [&](int type) {
      RvDbRedPoint p;
      p.setPosition(AcGePoint3d(5, 5, 0));
      p.setKoefMarkerText(k);
      p.setType(static_cast<Adesk::UInt8>(type));
      RvGiDisplayList list;
      RvGiRecordingContext context(list);
      context.draw(&p);
      return list;
    };
    const RvGiDisplayList dot = drawn(1);
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_TRUE(dot[0].points.front().isEqualTo(AcGePoint3d(5, 5, 0)));
    const RvGiDisplayList cross = drawn(2);
    ASSERT_EQ(cross.size(), 2u);
    // Half the length of an arm: 2.6 * 0.5769... is 1.5, so g is 0.75 at factor 1 and 1.5 at
    // factor 2.
    const double g = kH * 0.5769230769230769 * k * 0.5;
    expectNear(cross[0].points.front(), 5 - g, 5);
    expectNear(cross[0].points.back(), 5 + g, 5);
    expectNear(cross[1].points.front(), 5, 5 - g);
    // About 0.3 at both factors, since k does not enter here, unlike the arms and the disc's width
    // of 0.25 and 0.5.
    EXPECT_NEAR(cross[0].width, kH * 0.11538461538461538, kTol);
    const RvGiDisplayList disc = drawn(3);
    ASSERT_EQ(disc.size(), 1u);
    EXPECT_NEAR(disc[0].width, kH * 0.09615384615384615 * k, kTol);
    // The triangles: one segment up from the point, d sin 60 long, widening from nothing to d (type 4) or
    // narrowing from d to nothing (type 5), drawn as the filled wedge it is.
    for (int type : {4, 5}) {
      const RvGiDisplayList triangle = drawn(type);
      ASSERT_EQ(triangle.size(), 1u);
      ASSERT_EQ(triangle[0].kind, RvGiPrimitive::kPolygon);
      EXPECT_EQ(triangle[0].traits.fillType, kAcGiFillAlways);
      // Points 0 and 3 are the ends of the lower edge, 1 and 2 those of the upper one. At factor 1
      // the side d is 2.0 and the height about 1.732; for type 4 the lower pair falls together at
      // the point, for type 5 the upper pair does.
      const std::vector<AcGePoint3d>& q = triangle[0].points;
      ASSERT_EQ(q.size(), 4u);
      const double d = kH * 0.7692307692307692 * k;
      expectNear(q[0] + (q[3] - q[0]) / 2.0, 5, 5);
      expectNear(q[1] + (q[2] - q[1]) / 2.0, 5, 5 + d * std::sqrt(3.0) / 2);
      EXPECT_NEAR(q[0].distanceTo(q[3]), type == 4 ? 0.0 : d, kTol);
      EXPECT_NEAR(q[1].distanceTo(q[2]), type == 4 ? d : 0.0, kTol);
    }
    // Types on either side of 1 to 5 draw nothing and do not fall back to another marker.
    EXPECT_EQ(drawn(0).size(), 0u);
    EXPECT_EQ(drawn(6).size(), 0u);
  }
}

// A point with leader, vertical line and four texts: the texts at their anchors, the work text signed,
// each in its colour; the picture shows them.
TEST_F(RedPoint, DrawsLeaderVerticalLineAndFourTexts) {
  RvDbRedPoint p;
  p.setTextPosition(AcGePoint2d(10, 10));
  p.setVisibilityMask(31);
  p.setVerticalLine(true);
  // The work text follows from these two: 101.5 - 100.25 = 1.25, drawn with its plus sign.
  p.setRedElevation(101.5);
  p.setBlackElevation(100.25);
  AcCmColor c;
  c.setColorIndex(3);
  p.setWorkElevationColor(c);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(&p);
  const auto texts = rvsffeaturetest::primitivesOf(list, RvGiPrimitive::kText);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0]->text, u"101.50");
  EXPECT_EQ(texts[1]->text, u"100.25");
  EXPECT_EQ(texts[2]->text, u"+1.25");
  // An empty description is drawn as the same "." that its width is measured by.
  EXPECT_EQ(texts[3]->text, u".");
  expectNear(texts[0]->position, 10 + kD, 10 + kE);
  expectNear(texts[1]->position, 10 + kD, 10 - 3.8);
  // Both left-hand texts end at X = 8, the gap D left of the text position, whatever their
  // lengths.
  expectNear(texts[2]->position, 10 - kD - widthOf(u"+1.25"), 10 + kE);
  expectNear(texts[3]->position, 10 - kD - widthOf(u"."), 10 - 3.8);
  EXPECT_EQ(texts[2]->traits.trueColor.colorIndex(), 3);
  const auto lines = rvsffeaturetest::primitivesOf(list, RvGiPrimitive::kPolyline);
  ASSERT_EQ(lines.size(), 3u);  // marker, leader, vertical line
  // The leader runs on under the red text to its right end; its last point depends on the text
  // drawn, not on a fixed length.
  expectNear(lines[1]->points[2], 10 + kD + widthOf(u"101.50"), 10);
  // The line spans one height and one vertical gap on each side of the text position: from 13.8
  // down to 6.2.
  expectNear(lines[2]->points[0], 10, 10 + kH + kE);
  expectNear(lines[2]->points[1], 10, 10 - kH - kE);
  const std::string picture = rvgiToSvg(list);
  EXPECT_NE(picture.find("101.50"), std::string::npos) << picture;
  EXPECT_NE(picture.find("<polyline"), std::string::npos) << picture;
}

TEST_F(RedPoint, SaveAndReopenKeepEveryFieldAndTheHostCopiesNothing) {
  RvDbRedPoint was;
  fillPoint(was);
  RvDbRedPoint read;
  // The point goes out and comes back through the binary filer, the DXF filer and clone(), all
  // against the same filled point, so a field missing from one path fails in that path alone.
  ASSERT_EQ(readFiled(read, filedBytes(was, &db), &db), Acad::eOk);
  expectSamePoint(read, was);
  RvDbRedPoint fromDxf;
  const std::string text = rvsftest::dxfText(was, &db);
  ASSERT_EQ(rvsftest::readDxf(fromDxf, text, &db), Acad::eOk) << text;
  expectSamePoint(fromDxf, was);
  // The clone belongs to the caller and is not in any database, so the unique_ptr deletes it.
  const std::unique_ptr<RvDbRedPoint> clone(RvDbRedPoint::cast(was.clone()));
  expectSamePoint(*clone, was);

  // Allocated with new and handed over to the drawing, which owns it from then on; it must not be
  // deleted here.
  auto* inDrawing = new RvDbRedPoint();
  fillPoint(*inDrawing);
  const AcDbObjectId id = rvsftest::appendEntity(db, inDrawing);
  AcDbDatabase other;
  // The host's copy and block write leave the point out.
  for (const AcDbObjectId& copyId : rvsffeaturetest::hostCopiesOf(db, other, id)) EXPECT_TRUE(copyId.isNull());
}

// A record of an earlier version, written by hand after the host entity's fields.
class EarlierRecord {
public:
  // Writes what the versions have in common, up to the position. The host's fields go out through
  // a qualified call, so the point's own current fields are not written; each test then appends
  // the rest of its version through filer(), in reading order.
  explicit EarlierRecord(AcDbDatabase* db, Adesk::UInt16 version) : mFiler(AcDb::kFileFiler, db) {
    RvDbRedPoint blank;
    blank.RvDbEntity::dwgOutFields(&mFiler);
    mFiler.writeUInt16(version);
    mFiler.writeUInt32(7);
    mFiler.writeUInt8(1);
    mFiler.writeDouble(12.5);
    mFiler.writeDouble(10.0);
    mFiler.writeString(u"Старая");
    mFiler.writePoint3d(AcGePoint3d(1, 2, 3));
  }
  AcDbBinaryDwgFiler& filer() { return mFiler; }
  std::string bytes() const { return rvsftest::writtenBytes(mFiler); }

private:
  AcDbBinaryDwgFiler mFiler;
};

TEST_F(RedPoint, EarlierVersionsReadPerTheirLayout) {
  const AcGeVector3d customRed(9, 9, 0);
  // Version 1: the text position as a 3D point, the colours as packed values, the offsets untouched.
  {
    EarlierRecord r(&db, 1);
    AcDbBinaryDwgFiler& f = r.filer();
    // The Z of 99 is there to be ignored: the text position is expected at Z = 3, the elevation of
    // the point's own position.
    f.writePoint3d(AcGePoint3d(5, 6, 99));
    f.writeUInt8(3);
    f.writeBoolean(Adesk::kFalse);
    f.writeString(u"Standard");
    f.writeDouble(3.0);
    f.writeDouble(0.5);
    f.writeBoolean(Adesk::kTrue);
    AcCmColor red;
    red.setRGB(200, 10, 20);
    // The order is description, red, then the other two. The second value is the packed RGB
    // colour; the others count up from 0xC3000001, which is read back as colour index 1 for the
    // description.
    for (int i = 0; i < 4; ++i) f.writeInt32(static_cast<Adesk::Int32>(i == 1 ? red.getRGBM() : 0xC3000001u + i));
    f.writeUInt8(12);
    f.writeString(u"Земля");
    RvDbRedPoint p;
    // Set before reading, so that an offset overwritten by a version without offsets would be
    // seen.
    p.setRedPosition(p.textPosition() + customRed);
    ASSERT_EQ(readFiled(p, r.bytes(), &db), Acad::eOk);
    EXPECT_EQ(p.number(), 7);
    EXPECT_EQ(p.description(), CString(u"Старая"));
    EXPECT_EQ(p.textPosition(), AcGePoint3d(5, 6, 3));
    EXPECT_EQ(p.type(), 3);
    EXPECT_EQ(p.textHeight(), 3.0);
    EXPECT_EQ(p.redElevationColor(), red);
    EXPECT_EQ(p.descriptionColor().colorIndex(), 1);
    EXPECT_EQ(p.visibilityMask(), 12);
    EXPECT_EQ(p.surfaceName(), CString(u"Земля"));
    EXPECT_FALSE(p.ColumnIndicator());
    EXPECT_EQ(p.redOffset(), customRed);
    EXPECT_EQ(p.boardLocation(), RvDbRedPoint::kBoardMiddle);
  }
  // Version 3: absolute anchors become offsets (in the WCS with text turn off: anchor - text position).
  {
    EarlierRecord r(&db, 3);
    AcDbBinaryDwgFiler& f = r.filer();
    f.writePoint3d(AcGePoint3d(5, 6, 3));
    f.writeUInt8(1);
    f.writeBoolean(Adesk::kTrue);
    f.writeString(u"Standard");
    f.writeDouble(kH);
    f.writeDouble(0.0);
    f.writeBoolean(Adesk::kFalse);
    AcCmColor c;
    // From here on a colour is written by its own dwgOut instead of as one packed integer.
    for (int i = 0; i < 4; ++i) c.dwgOut(&f);
    f.writeUInt8(31);
    f.writeString(u"");
    f.writeBoolean(Adesk::kTrue);   // read and not used
    f.writeBoolean(Adesk::kFalse);  // column
    // The anchors come in the order work, red, black, description. Against the text position (5,
    // 6) the work anchor (1, 7) becomes (-4, 1) and the black one (8, 2) becomes (3, -4).
    for (const AcGePoint3d& a :
         {AcGePoint3d(1, 7, 3), AcGePoint3d(8, 9, 3), AcGePoint3d(8, 2, 3), AcGePoint3d(0, 0, 3)})
      f.writePoint3d(a);
    RvDbRedPoint p;
    ASSERT_EQ(readFiled(p, r.bytes(), &db), Acad::eOk);
    expectNear(p.workOffset(), -4, 1);
    expectNear(p.redOffset(), 3, 3);
    expectNear(p.blackOffset(), 3, -4);
    expectNear(p.descriptionOffset(), -5, -6);
  }
  // Versions 4 to 6: the text position as a 2D point, then fields 13 to 26, then (5) fields 27 to 32,
  // then (6) the board.
  for (Adesk::UInt16 version : {4, 5, 6}) {
    SCOPED_TRACE(version);
    EarlierRecord r(&db, version);
    AcDbBinaryDwgFiler& f = r.filer();
    f.writePoint2d(AcGePoint2d(5, 6));
    f.writeUInt8(2);
    f.writeBoolean(Adesk::kTrue);
    // The marker's direction angle enters the record between the marker's turn flag and the text
    // style; versions 1 and 3 have no such field.
    f.writeDouble(0.75);
    f.writeString(u"Standard");
    f.writeDouble(3.0);
    f.writeDouble(0.5);
    f.writeBoolean(Adesk::kFalse);
    AcCmColor c;
    c.setColorIndex(4);
    for (int i = 0; i < 4; ++i) c.dwgOut(&f);
    f.writeUInt8(30);
    f.writeString(u"Земля");
    f.writeBoolean(Adesk::kTrue);
    // Offsets are now stored directly, in the same order as the earlier anchors. The values (i,
    // -i) identify each one: red is number 1 and reads (1, -1), the description is number 3 and
    // reads (3, -3).
    for (int i = 0; i < 4; ++i) f.writeVector2d(AcGeVector2d(i, -i));
    // A version 4 record ends before these fields, and the reader must then leave the defaults in
    // place: no orientation by the X axis, angle 0, factor 1 and no vertical line.
    if (version >= 5) {
      f.writeBoolean(Adesk::kTrue);
      f.writeVector3d(AcGeVector3d(0, 0, 1));
      f.writeDouble(0.125);
      f.writeDouble(2.0);
      f.writeBoolean(Adesk::kTrue);
      f.writeBoolean(Adesk::kTrue);
    }
    if (version >= 6) f.writeUInt8(2);
    RvDbRedPoint p;
    ASSERT_EQ(readFiled(p, r.bytes(), &db), Acad::eOk);
    EXPECT_EQ(p.textPosition(), AcGePoint3d(5, 6, 3));
    EXPECT_EQ(p.markerDirAngle(), 0.75);
    EXPECT_EQ(p.workElevationColor().colorIndex(), 4);
    EXPECT_EQ(p.surfaceName(), CString(u"Земля"));
    EXPECT_TRUE(p.ColumnIndicator());
    EXPECT_EQ(p.redOffset(), AcGeVector3d(1, -1, 0));
    EXPECT_EQ(p.descriptionOffset(), AcGeVector3d(3, -3, 0));
    EXPECT_EQ(p.isTextOrientByAxisX(), version >= 5);
    EXPECT_EQ(p.xDirectionAngle(), version >= 5 ? 0.125 : 0.0);
    EXPECT_EQ(p.koefMarkerText(), version >= 5 ? 2.0 : 1.0);
    EXPECT_EQ(p.isVerticalLine(), version >= 5);
    EXPECT_EQ(p.boardLocation(), version >= 6 ? RvDbRedPoint::kBoardBelow : RvDbRedPoint::kBoardMiddle);
  }
  // Holds the common part and nothing more. The version alone decides, and the status asks the
  // host to keep the object as a proxy instead of reporting a damaged record.
  EarlierRecord newer(&db, 8);
  RvDbRedPoint p;
  EXPECT_EQ(readFiled(p, newer.bytes(), &db), Acad::eMakeMeProxy);
}

// A DXF record without the version, the number or the surface name: status 50 with the messages.
TEST_F(RedPoint, DxfWithoutItsStatedGroups) {
  RvDbRedPoint was;
  fillPoint(was);
  const std::string text = rvsftest::dxfText(was, &db);
  const struct {
    const char* group;
    const char* message;
  } cases[] = {{" 70\n", "expected object version group code 70"},
               {" 90\n", "expected group code 90"},
               {"  2\n", "expected group code 2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    // Group 70 follows the class marker directly and is found here; the other two stand further on
    // and take the second branch.
    const size_t at = text.find(std::string("RvDbRedPoint\n") + c.group);
    std::string cut = text;
    if (at != std::string::npos) {
      // 13 is the length of "RvDbRedPoint" and its line end, so the marker is kept. Everything
      // after it is replaced by a comment group, 999, which leaves the expected group missing.
      cut = text.substr(0, at + 13) + "999\nx\n";
    } else {
      // The search starts at the marker, because the host entity's part may use the same group
      // codes before it.
      const size_t from = text.find(c.group, text.find("RvDbRedPoint\n"));
      ASSERT_NE(from, std::string::npos);
      cut = text.substr(0, from) + "999\nx\n";
    }
    const std::u16string input = rv::fromUtf8(cut);
    // The filer is driven directly here, since its error message has to be read after the call.
    AcDbDxfFiler filer(input.c_str(), &db);
    RvDbRedPoint p;
    EXPECT_EQ(p.dxfInFields(&filer), Acad::eInvalidDxfCode);
    EXPECT_NE(rv::toUtf8(filer.errorMessage()).find(c.message), std::string::npos) << rv::toUtf8(filer.errorMessage());
  }
  RvDbRedPoint newer;
  std::string v8 = text;
  const size_t version = v8.find("RvDbRedPoint\n 70\n");
  ASSERT_NE(version, std::string::npos);
  // 17 is the marker's line plus the line " 70"; the value reaches from there to the next line end
  // and is replaced whole, padding included.
  const size_t value = v8.find('\n', version + 17);
  v8.replace(version + 17, value - version - 17, "8");
  EXPECT_EQ(rvsftest::readDxf(newer, v8, &db), Acad::eMakeMeProxy);
}

// Tables, models, snaps, the list (the description printed literally; the descriptor and description
// positions alike) and the transformation of the two positions.
TEST_F(RedPoint, TablesModelsSnapsListAndTransform) {
  RvDbRedPoint p;
  p.setNumber(12);
  p.setSurfaceName(u"Земля");
  p.setPointType(1);
  p.setBlackElevation(10);
  p.setRedElevation(12.5);
  p.setDescription(u"50%d");
  p.setPosition(AcGePoint3d(1, 2, 3));
  int number = 0;
  // The type is filled in beforehand to show that the call overwrites it; pointTypeText below is
  // checked for the opposite with a type it has no text for.
  CString surface, type = u"keep", description;
  double red = 0, work = 0, black = 0;
  EXPECT_TRUE(p.tableDataFieldRedPointData(number, surface, type, red, work, black, description));
  EXPECT_EQ(number, 12);
  // The stored type counts from 0 and the text from 1, so type 1 is shown with the number 2.
  EXPECT_EQ(type, CString(u"2 - На осях дорог"));
  EXPECT_EQ(work, 2.5);
  CString unknown = u"keep";
  RvDbRedPoint::pointTypeText(4, unknown);
  EXPECT_EQ(unknown, CString(u"keep"));
  EXPECT_EQ(p.typeString(), CString(u"Опорная точка"));
  EXPECT_EQ(static_cast<int>(p.entityType()), 401);
  // Both calls append to the same array. The 2D model drops the elevation and the 3D one keeps it;
  // the entities belong to the caller, who deletes them below.
  AcArray<void*> models;
  EXPECT_TRUE(p.model2d(models));
  EXPECT_TRUE(p.model3d(models));
  ASSERT_EQ(models.length(), 2);
  EXPECT_EQ(static_cast<AcDbPoint*>(models[0])->position(), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(static_cast<AcDbPoint*>(models[1])->position(), AcGePoint3d(1, 2, 3));
  for (void* m : models) delete static_cast<AcDbEntity*>(m);
  for (AcDb::OsnapMode mode : {AcDb::kOsModeNode, AcDb::kOsModeIns, AcDb::kOsModeEnd}) {
    AcGePoint3dArray snaps;
    AcDbIntArray geomIds;
    p.getOsnapPoints(mode, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, geomIds);
    EXPECT_EQ(snaps.length(), mode == AcDb::kOsModeEnd ? 0 : 1);
  }
  std::ostringstream out;
  acutSetPrintStream(&out);
  p.list();
  // The redirection is undone before the stream goes out of scope, so later printing does not
  // reach a dead object.
  acutSetPrintStream(nullptr);
  const std::string listing = out.str();
  // The percent sign must survive: passed on as a format string, "%d" would be taken as a
  // conversion.
  EXPECT_NE(listing.find("Описание:  50%d"), std::string::npos) << listing;
  EXPECT_NE(listing.find("\"Рабочая\" отметка:  2.50"), std::string::npos) << listing;
  // Returns the rest of the line behind a label, or an empty string when the label is missing. Two
  // missing labels would compare equal, which is why the first result is checked for not being
  // empty.
  const auto lineAfter = [&](const char* label) {
    const size_t at = listing.find(label);
    return at == std::string::npos ? std::string()
                                   : listing.substr(at + std::string(label).size(),
                                                    listing.find('\n', at) - at - std::string(label).size());
  };
  EXPECT_FALSE(lineAfter("Позиция дескриптора:").empty());
  EXPECT_EQ(lineAfter("Позиция дескриптора:"), lineAfter("Позиция описания:"));
  EXPECT_EQ(listing.find("Направление выдавливания"), std::string::npos);
  // The extrusion direction was absent from the first listing and appears once the normal differs
  // from the default one.
  p.setNormal(AcGeVector3d(0, 0, -1), AcGeVector3d::kXAxis);
  std::ostringstream tilted;
  acutSetPrintStream(&tilted);
  p.list();
  acutSetPrintStream(nullptr);
  EXPECT_NE(tilted.str().find("Направление выдавливания относительно ПСК:"), std::string::npos);

  // The offsets are relative to the text position, so a translation that moves both positions by
  // 10 must leave them unchanged; shifting them as well would move the texts twice.
  const AcGeVector3d red0 = p.redOffset();
  p.transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
  EXPECT_EQ(p.position(), AcGePoint3d(11, 2, 3));
  EXPECT_EQ(p.textPosition(), AcGePoint3d(10, 0, 3));
  EXPECT_EQ(p.redOffset(), red0);
  AcDbVoidPtrArray pieces;
  p.setVisibilityMask(31);
  ASSERT_EQ(p.explode(pieces), Acad::eOk);
  const rvsffeaturetest::Handed exploded(pieces);
  EXPECT_EQ(exploded.size(), 6u);  // the marker, the leader and four texts
}

}  // namespace rvsfredpointtest
