// Marker styles: the drawn symbols, frames, sizes and rotations, the point and block forms, the box
// of the last drawn marker and the leader attachment on it, copying, filing and registration. Each
// kind is also written beside the test program as a picture (marker-*.svg).
#include <cmath>
#include <string>

#include "LabelsTestSupport.h"
#include "RvDbMarkerStyle.h"
#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "dbents.h"
#include "gisvg.h"
#include "girecord.h"
#include "rvdamage.h"

using rvlabelstest::readRecord;
using rvlabelstest::recordBytes;

namespace {
constexpr double kMarkTol = 1e-9;
constexpr double kMarkPi = 3.141592653589793;

class MarkerStyleTest : public rvlabelstest::WorkingDrawingTest {
protected:
  // Draws the marker at the point with the angle into a fresh list; the box it covered into *covered.
  RvGiDisplayList drawn(const RvDbMarkerStyle& style, const AcGePoint3d& point = AcGePoint3d(0, 0, 0),
                        double angle = 0.0, AcDbExtents* covered = nullptr) {
    RvGiDisplayList list;
    RvGiRecordingContext ctx(list);
    EXPECT_TRUE(style.drawMarkerAtPosition(ctx.worldDraw(), point, angle, covered));
    return list;
  }
  // A block holding one line from (0, 0) to (1, 1).
  AcDbObjectId addUnitBlock() {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord;
    record->setName(u"Метка");
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    AcDbObjectId lineId;
    EXPECT_EQ(record->appendAcDbEntity(lineId, line), Acad::eOk);
    line->close();
    record->close();
    table->close();
    return id;
  }
};

void expectAt(const AcGePoint3d& actual, double x, double y) {
  EXPECT_NEAR(actual.x, x, kMarkTol);
  EXPECT_NEAR(actual.y, y, kMarkTol);
}

void expectSegment(const RvGiPrimitive& p, double x0, double y0, double x1, double y1) {
  ASSERT_EQ(p.kind, RvGiPrimitive::kPolyline);
  ASSERT_EQ(p.points.size(), 2u);
  expectAt(p.points[0], x0, y0);
  expectAt(p.points[1], x1, y1);
}

void expectExtents(const AcDbExtents& e, double x0, double y0, double x1, double y1) {
  expectAt(e.minPoint(), x0, y0);
  expectAt(e.maxPoint(), x1, y1);
}

// A symbol in drawing units without a frame.
void plainSymbol(RvDbMarkerStyle& style, RvSt::MarkerType type, double size) {
  style.setMarkerType(type);
  style.setAdditionalMarkerType(0);
  style.setMarkerSizeType(RvSt::kMarkerSizeDrawingUnits);
  ASSERT_TRUE(style.setMarkerSize(size));
}

class HostVariableScope {
public:
  HostVariableScope(const ACHAR* name, double value) : mName(name) {
    EXPECT_EQ(acedGetVar(name, &mOld), RTNORM);
    resbuf rb{};
    rb.restype = RTREAL;
    rb.resval.rreal = value;
    EXPECT_EQ(acedSetVar(name, &rb), RTNORM);
  }
  ~HostVariableScope() { acedSetVar(mName, &mOld); }

private:
  const ACHAR* mName;
  resbuf mOld{};
};
}  // namespace

TEST_F(MarkerStyleTest, DefaultDrawsADotAndACircle) {
  RvDbMarkerStyle style;
  EXPECT_EQ(style.displayStyle2dCount(), 1);
  EXPECT_EQ(style.displayStyle3dCount(), 1);
  EXPECT_EQ(style.display2dMarker()->name(), CString(u"Маркер"));
  AcDbExtents covered;
  const RvGiDisplayList list = drawn(style, AcGePoint3d(0, 0, 0), 0.0, &covered);
  ASSERT_EQ(list.size(), 2u);
  expectSegment(list[0], 0, 0, 0, 0);
  ASSERT_EQ(list[1].kind, RvGiPrimitive::kCircle);
  EXPECT_NEAR(list[1].radius, 0.625, kMarkTol);
  expectAt(list[1].center, 0, 0);
  expectExtents(covered, -0.625, -0.625, 0.625, 0.625);
  const AcGePoint2d attach =
      RvDbMarkerStyle::getAttachmentPointByExtents(covered, AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  EXPECT_NEAR(attach.x, 0.625, kMarkTol);
  EXPECT_NEAR(attach.y, 0.0, kMarkTol);
  // Both ends inside the box: the start.
  const AcGePoint2d inside =
      RvDbMarkerStyle::getAttachmentPointByExtents(covered, AcGePoint2d(0.1, 0.2), AcGePoint2d(0.3, 0.2));
  EXPECT_NEAR(inside.x, 0.1, kMarkTol);
  EXPECT_NEAR(inside.y, 0.2, kMarkTol);
  // Through the box: the crossing nearest to the end.
  const AcGePoint2d through =
      RvDbMarkerStyle::getAttachmentPointByExtents(covered, AcGePoint2d(-10, 0), AcGePoint2d(10, 0));
  EXPECT_NEAR(through.x, 0.625, kMarkTol);
  // Without a box (no marker drawn): the start.
  const AcGePoint2d none =
      RvDbMarkerStyle::getAttachmentPointByExtents(AcDbExtents(), AcGePoint2d(-10, 0), AcGePoint2d(10, 0));
  EXPECT_NEAR(none.x, -10, kMarkTol);
}

TEST_F(MarkerStyleTest, SymbolsAndTheirArms) {
  RvDbMarkerStyle plus;
  plainSymbol(plus, RvSt::kMarkerPlus, 2.0);
  AcDbExtents covered;
  RvGiDisplayList list = drawn(plus, AcGePoint3d(0, 0, 0), 0.0, &covered);
  ASSERT_EQ(list.size(), 2u);
  expectSegment(list[0], 2, 0, -2, 0);
  expectSegment(list[1], 0, 2, 0, -2);
  expectExtents(covered, -2, -2, 2, 2);

  RvDbMarkerStyle cross;
  plainSymbol(cross, RvSt::kMarkerCross, 2.0);
  list = drawn(cross);
  ASSERT_EQ(list.size(), 2u);
  const double d = 2.0 / std::sqrt(2.0);
  expectSegment(list[0], -d, d, d, -d);
  expectSegment(list[1], d, d, -d, -d);

  RvDbMarkerStyle tick;
  plainSymbol(tick, RvSt::kMarkerTick, 2.0);
  list = drawn(tick, AcGePoint3d(5, 6, 1));
  ASSERT_EQ(list.size(), 1u);
  expectSegment(list[0], 5, 6, 5, 7);
  EXPECT_EQ(list[0].points[1].z, 1.0);

  RvDbMarkerStyle none;
  plainSymbol(none, RvSt::kMarkerNone, 2.0);
  EXPECT_EQ(drawn(none).size(), 0u);
}

// Unequal x and y scales: the labels' cross is the two diagonals of the marker's box, 2w/√2 and 2h/√2
// from the point. Size 2 scaled by (1, 3) gives w = 1 and h = 3, so the corners (±√2, ±3√2) about the
// point. A size type outside 0 to 3 (which the style's setter and reader keep out) gives the labels'
// marker no size: the cross and the circle report it and draw nothing, the dot still draws.
TEST_F(MarkerStyleTest, CrossOfUnequalScalesIsTheBoxDiagonalsAndAnUnknownSizeDrawsNoSymbol) {
  RvDbMarkerStyle style;
  plainSymbol(style, RvSt::kMarkerCross, 2.0);
  style.setMarkerSizeType(RvSt::kMarkerSizeScaled);
  style.setMarkerScale(1, 3, 1);
  AcDbExtents covered;
  const RvGiDisplayList list = drawn(style, AcGePoint3d(10, 20, 0), 0.0, &covered);
  ASSERT_EQ(list.size(), 2u);
  const double x = std::sqrt(2.0), y = 3 * std::sqrt(2.0);
  expectSegment(list[0], 10 - x, 20 + y, 10 + x, 20 - y);
  expectSegment(list[1], 10 + x, 20 + y, 10 - x, 20 - y);
  expectExtents(covered, 10 - x, 20 - y, 10 + x, 20 + y);

  RvStMarkerFields fields{.type = RvSt::kMarkerCross,
                          .additional = RvSt::kMarkerAdditionalBox | RvSt::kMarkerAdditionalRound,
                          .sizeType = 7,
                          .size = 2.0,
                          .form = RvSt::kMarkerFormSymbol};
  double h = -1.0, w = -1.0;
  EXPECT_FALSE(RvStMarker(fields, RvDbMarkerStyle::kMarkerShape).halfSizes(h, w));
  EXPECT_EQ(h, -1.0);
  EXPECT_EQ(w, -1.0);
  RvGiDisplayList none;
  RvGiRecordingContext ctx(none);
  const AcGePoint3d at(10, 20, 0);
  EXPECT_FALSE(RvStMarker(fields, RvDbMarkerStyle::kMarkerShape).drawBase(ctx.worldDraw(), at, 0.0, nullptr));
  EXPECT_FALSE(RvStMarker(fields, RvDbMarkerStyle::kMarkerShape).drawAdditional(ctx.worldDraw(), at, 0.0, nullptr));
  EXPECT_EQ(none.size(), 0u);
  fields.type = RvSt::kMarkerDot;
  EXPECT_TRUE(RvStMarker(fields, RvDbMarkerStyle::kMarkerShape).drawBase(ctx.worldDraw(), at, 0.0, nullptr));
  ASSERT_EQ(none.size(), 1u);
  expectSegment(none[0], 10, 20, 10, 20);
}

TEST_F(MarkerStyleTest, SizeTypes) {
  const HostVariableScope view(u"VIEWSIZE", 100.0);
  struct Case {
    RvSt::MarkerSizeType type;
    double size, sx, sy, halfWidth, halfHeight;
  } cases[] = {
      {RvSt::kMarkerSizeOutputScaled, 2.0, 1, 1, 1.0, 1.0},
      {RvSt::kMarkerSizeDrawingUnits, 2.0, 1, 1, 1.0, 1.0},
      {RvSt::kMarkerSizeViewPercent, 2.0, 1, 1, 0.5, 0.5},  // 100 x 2 / 400
      {RvSt::kMarkerSizeScaled, 2.0, 2, 3, 2.0, 3.0},
  };
  for (const Case& c : cases) {
    RvDbMarkerStyle style;
    plainSymbol(style, RvSt::kMarkerPlus, c.size);
    style.setMarkerSizeType(c.type);
    style.setMarkerScale(c.sx, c.sy, 1.0);
    const RvGiDisplayList list = drawn(style);
    ASSERT_EQ(list.size(), 2u) << c.type;
    expectSegment(list[0], 2 * c.halfWidth, 0, -2 * c.halfWidth, 0);
    expectSegment(list[1], 0, 2 * c.halfHeight, 0, -2 * c.halfHeight);
  }
}

TEST_F(MarkerStyleTest, BoxFrameReplacesTheSymbolsExtents) {
  RvDbMarkerStyle style;
  plainSymbol(style, RvSt::kMarkerPlus, 2.0);
  style.setAdditionalMarkerType(RvDbMarkerStyle::kAdditionalBox);
  AcDbExtents covered;
  const RvGiDisplayList list = drawn(style, AcGePoint3d(10, 0, 0), 0.0, &covered);
  ASSERT_EQ(list.size(), 3u);
  ASSERT_EQ(list[2].points.size(), 5u);
  expectAt(list[2].points[0], 9, -1);
  expectAt(list[2].points[2], 11, 1);
  expectAt(list[2].points[4], 9, -1);
  expectExtents(covered, 9, -1, 11, 1);
}

TEST_F(MarkerStyleTest, RotationAddsTheStylesAngle) {
  RvDbMarkerStyle style;
  plainSymbol(style, RvSt::kMarkerTick, 2.0);
  style.setMarkerRotation(kMarkPi / 4);
  const RvGiDisplayList list = drawn(style, AcGePoint3d(0, 0, 0), kMarkPi / 4);
  ASSERT_EQ(list.size(), 1u);
  expectSegment(list[0], 0, 0, -1, 0);  // the tick (0, 1) turned a quarter
}

TEST_F(MarkerStyleTest, NegativeSizeIsRefusedAndZeroDrawsNothing) {
  RvDbMarkerStyle style;
  EXPECT_FALSE(style.setMarkerSize(-1.0));
  EXPECT_EQ(style.markerSize(), 1.25);
  plainSymbol(style, RvSt::kMarkerPlus, 0.0);
  EXPECT_EQ(drawn(style).size(), 0u);
}

TEST_F(MarkerStyleTest, ComponentColourIsUsedAndGivenBack) {
  RvDbMarkerStyle style;
  RvCmColor red;
  red.setColorIndex(1);
  style.display2dMarker()->setColor(red);
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  ctx.worldDraw()->subEntityTraits().setColor(5);
  style.drawMarkerAtPosition(ctx.worldDraw(), AcGePoint3d(0, 0, 0), 0.0);
  ASSERT_FALSE(list.primitives().empty());
  for (const RvGiPrimitive& p : list.primitives()) EXPECT_EQ(p.traits.colorIndex, 1);
  EXPECT_EQ(ctx.worldDraw()->subEntityTraits().color(), 5);
}

TEST_F(MarkerStyleTest, PointFormMarksThePoint) {
  RvDbMarkerStyle style;
  style.setMarkerForm(RvSt::kMarkerFormPoint);
  AcDbExtents covered;
  const RvGiDisplayList list = drawn(style, AcGePoint3d(3, 4, 0), 0.0, &covered);
  EXPECT_FALSE(list.primitives().empty());
  expectExtents(covered, 3, 4, 3, 4);
}

TEST_F(MarkerStyleTest, BlockFormScalesOnlyWithScaledSize) {
  RvDbMarkerStyle style;
  style.setMarkerForm(RvSt::kMarkerFormBlock);
  EXPECT_EQ(drawn(style).size(), 0u);  // no block: nothing, and success
  EXPECT_FALSE(style.setMarkerBlock(AcDbObjectId::kNull));
  const AcDbObjectId block = addUnitBlock();
  ASSERT_TRUE(style.setMarkerBlock(block));
  style.setMarkerScale(2, 3, 1);
  style.setMarkerSizeType(RvSt::kMarkerSizeScaled);
  AcDbExtents covered;
  EXPECT_FALSE(drawn(style, AcGePoint3d(10, 10, 0), 0.0, &covered).primitives().empty());
  expectExtents(covered, 10, 10, 12, 13);
  style.setMarkerSizeType(RvSt::kMarkerSizeDrawingUnits);
  drawn(style, AcGePoint3d(10, 10, 0), 0.0, &covered);
  expectExtents(covered, 10, 10, 11, 11);
}

TEST_F(MarkerStyleTest, PicturesOfEveryTypeAndForm) {
  const AcDbObjectId block = addUnitBlock();
  struct Case {
    const char16_t* file;
    RvSt::MarkerFormType form;
    RvSt::MarkerType type;
    Adesk::UInt8 frame;
  } cases[] = {
      {u"marker-none.svg", RvSt::kMarkerFormSymbol, RvSt::kMarkerNone, 3},
      {u"marker-dot.svg", RvSt::kMarkerFormSymbol, RvSt::kMarkerDot, 2},
      {u"marker-plus.svg", RvSt::kMarkerFormSymbol, RvSt::kMarkerPlus, 1},
      {u"marker-cross.svg", RvSt::kMarkerFormSymbol, RvSt::kMarkerCross, 2},
      {u"marker-tick.svg", RvSt::kMarkerFormSymbol, RvSt::kMarkerTick, 3},
      {u"marker-point.svg", RvSt::kMarkerFormPoint, RvSt::kMarkerDot, 0},
      {u"marker-block.svg", RvSt::kMarkerFormBlock, RvSt::kMarkerDot, 0},
  };
  for (const Case& c : cases) {
    RvDbMarkerStyle style;
    style.setMarkerForm(c.form);
    style.setMarkerType(c.type);
    style.setAdditionalMarkerType(c.frame);
    style.setMarkerSizeType(RvSt::kMarkerSizeDrawingUnits);
    style.setMarkerSize(4.0);
    ASSERT_TRUE(style.setMarkerBlock(block));
    const RvGiDisplayList list = drawn(style, AcGePoint3d(0, 0, 0), 0.3);
    EXPECT_FALSE(list.primitives().empty());
    EXPECT_NE(rvgiToSvg(list).find("<svg"), std::string::npos);
    EXPECT_TRUE(rvgiWriteSvg(list, c.file));
  }
}

TEST_F(MarkerStyleTest, CopiesAndCopyFrom) {
  RvDbMarkerStyle source;
  source.setMarkerType(RvSt::kMarkerCross);
  source.setMarkerSize(3.0);
  source.display2dMarker()->setName(u"Другой");
  drawn(source);
  RvDbMarkerStyle target;
  EXPECT_EQ(target.copyFrom(nullptr), Acad::eNullObjectPointer);
  EXPECT_EQ(target.copyFrom(&target), Acad::eOk);
  AcDbLine line;
  EXPECT_EQ(target.copyFrom(&line), Acad::eNotThatKindOfClass);
  EXPECT_EQ(target.markerType(), RvSt::kMarkerDot);
  EXPECT_EQ(target.copyFrom(&source), Acad::eOk);
  EXPECT_EQ(target.markerType(), RvSt::kMarkerCross);
  EXPECT_EQ(target.markerSize(), 3.0);
  EXPECT_EQ(target.display2dMarker()->name(), CString(u"Другой"));
  // The copy draws by its own fields: size 3 times the output scale 1, its circle of radius 1.5.
  AcDbExtents copied;
  drawn(target, AcGePoint3d(0, 0, 0), 0.0, &copied);
  expectExtents(copied, -1.5, -1.5, 1.5, 1.5);
  RvDbMarkerStyle data;
  data.copyData(source);
  EXPECT_EQ(data.markerType(), RvSt::kMarkerCross);
  EXPECT_EQ(data.display2dMarker()->name(), CString(u"Маркер"));
  std::unique_ptr<AcRxObject> copy(source.clone());
  ASSERT_NE(RvDbMarkerStyle::cast(copy.get()), nullptr);
  EXPECT_EQ(RvDbMarkerStyle::cast(copy.get())->markerSize(), 3.0);
}

// A refused copy changes nothing, so the style open for write is not modified by it; a copy made is.
TEST_F(MarkerStyleTest, ARefusedCopyLeavesTheStyleUnmodified) {
  const AcDbObjectId id = addObject(db, new RvDbMarkerStyle());
  AcDbLine line;
  {
    Opened<RvDbMarkerStyle> style(id, AcDb::kForWrite);
    ASSERT_FALSE(style->isModified());
    EXPECT_EQ(style->copyFrom(nullptr), Acad::eNullObjectPointer);
    EXPECT_EQ(style->copyFrom(&line), Acad::eNotThatKindOfClass);
    EXPECT_EQ(style->copyFrom(style.object), Acad::eOk);
    EXPECT_FALSE(style->isModified());
  }
  RvDbMarkerStyle source;
  source.setMarkerType(RvSt::kMarkerCross);
  Opened<RvDbMarkerStyle> style(id, AcDb::kForWrite);
  EXPECT_EQ(style->copyFrom(&source), Acad::eOk);
  EXPECT_TRUE(style->isModified());
  EXPECT_EQ(style->markerType(), RvSt::kMarkerCross);
}

TEST_F(MarkerStyleTest, EveryFieldSurvivesSaveAndReload) {
  const AcDbObjectId block = addUnitBlock();
  RvDbMarkerStyle source;
  source.setMarkerType(RvSt::kMarkerTick);
  source.setAdditionalMarkerType(3);
  source.setMarkerRotationType(RvSt::kMarkerRotationUcs);
  source.setMarkerRotation(0.75);
  source.setUseIndividualMarkerRotation(true);
  source.setMarkerSizeType(RvSt::kMarkerSizeScaled);
  source.setMarkerSize(4.5);
  source.setMarkerScale(2, 3, 4);
  source.setMarkerForm(RvSt::kMarkerFormBlock);
  ASSERT_TRUE(source.setMarkerBlock(block));
  source.setLeaderAttachmentByExtents(true);
  RvDbMarkerStyle read;
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(read.markerType(), RvSt::kMarkerTick);
  EXPECT_EQ(read.additionalMarkerType(), 3);
  EXPECT_EQ(read.markerRotationType(), RvSt::kMarkerRotationUcs);
  EXPECT_EQ(read.markerRotation(), 0.75);
  EXPECT_TRUE(read.useIndividualMarkerRotation());
  EXPECT_EQ(read.markerSizeType(), RvSt::kMarkerSizeScaled);
  EXPECT_EQ(read.markerSize(), 4.5);
  double x = 0, y = 0, z = 0;
  read.markerScale(x, y, z);
  EXPECT_EQ(x, 2.0);
  EXPECT_EQ(y, 3.0);
  EXPECT_EQ(z, 4.0);
  EXPECT_EQ(read.markerForm(), RvSt::kMarkerFormBlock);
  EXPECT_EQ(read.markerBlock(), block);
  EXPECT_TRUE(read.isLeaderAttachmentByExtents());
}

// The type, size type and form setters take only their kinds' values: a style holds nothing its file could
// not give back.
TEST_F(MarkerStyleTest, SettersRefuseWhatIsNoTypeSizeTypeOrForm) {
  RvDbMarkerStyle style;
  EXPECT_FALSE(style.setMarkerType(static_cast<RvSt::MarkerType>(5)));
  EXPECT_FALSE(style.setMarkerType(static_cast<RvSt::MarkerType>(-1)));
  EXPECT_EQ(style.markerType(), RvSt::kMarkerDot);
  EXPECT_FALSE(style.setMarkerSizeType(static_cast<RvSt::MarkerSizeType>(4)));
  EXPECT_FALSE(style.setMarkerSizeType(static_cast<RvSt::MarkerSizeType>(-1)));
  EXPECT_EQ(style.markerSizeType(), RvSt::kMarkerSizeOutputScaled);
  EXPECT_FALSE(style.setMarkerForm(static_cast<RvSt::MarkerFormType>(3)));
  EXPECT_FALSE(style.setMarkerForm(static_cast<RvSt::MarkerFormType>(-1)));
  EXPECT_EQ(style.markerForm(), RvSt::kMarkerFormSymbol);
  // The last value of each kind is taken.
  EXPECT_TRUE(style.setMarkerType(RvSt::kMarkerTick));
  EXPECT_TRUE(style.setMarkerSizeType(RvSt::kMarkerSizeScaled));
  EXPECT_TRUE(style.setMarkerForm(RvSt::kMarkerFormBlock));
  EXPECT_EQ(style.markerType(), RvSt::kMarkerTick);
  EXPECT_EQ(style.markerSizeType(), RvSt::kMarkerSizeScaled);
  EXPECT_EQ(style.markerForm(), RvSt::kMarkerFormBlock);
}

// Codes beyond their kinds from a filer no audit reads (a copy, an undo record) refuse the record, which
// leaves the style as it was; a drawing file's are mended and reported (the demonstration's damage test).
TEST_F(MarkerStyleTest, CodesBeyondTheirKindsAreRefusedWhereNoAuditReadsThem) {
  RvDbMarkerStyle base;
  const struct {
    const char* what;
    Adesk::UInt8 type, additional, sizeType, form;
  } cases[] = {
      {"a type beyond the tick", 5, 2, 0, 1},
      {"additional markers beyond the box and the circle", 1, 4, 0, 1},
      {"a size type beyond the scaled one", 1, 2, 4, 1},
      {"a form beyond the block", 1, 2, 0, 255},
  };
  for (const auto& c : cases) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    ASSERT_EQ(base.RvDbObjectStyle::dwgOutFields(&filer), Acad::eOk);
    filer.writeUInt32(1);
    filer.writeUInt8(c.type);
    filer.writeUInt8(c.additional);
    filer.writeUInt8(0);
    filer.writeDouble(0.5);
    filer.writeBool(false);
    filer.writeUInt8(c.sizeType);
    filer.writeDouble(7.0);
    filer.writeScale3d(AcGeScale3d(1, 1, 1));
    filer.writeUInt8(c.form);
    filer.writeHardPointerId(AcDbHardPointerId(AcDbObjectId::kNull));
    filer.writeUInt8(1);
    RvDbMarkerStyle read;
    EXPECT_NE(readRecord(read, std::string(reinterpret_cast<const char*>(filer.data()), filer.size()), &db), Acad::eOk)
        << c.what;
    EXPECT_EQ(read.markerType(), RvSt::kMarkerDot) << c.what;
    EXPECT_EQ(read.markerSize(), 1.25) << c.what;
  }
}

TEST_F(MarkerStyleTest, VersionZeroReadsTheFieldsAndNewerIsRefused) {
  RvDbMarkerStyle base;
  for (Adesk::UInt32 version : {0u, 2u}) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    ASSERT_EQ(base.RvDbObjectStyle::dwgOutFields(&filer), Acad::eOk);
    filer.writeUInt32(version);
    filer.writeUInt8(2);  // plus
    filer.writeUInt8(1);
    filer.writeUInt8(0);
    filer.writeDouble(0.5);
    filer.writeBool(false);
    filer.writeUInt8(1);
    filer.writeDouble(7.0);
    filer.writeScale3d(AcGeScale3d(1, 1, 1));
    filer.writeUInt8(1);
    filer.writeHardPointerId(AcDbHardPointerId(AcDbObjectId::kNull));
    filer.writeUInt8(1);
    RvDbMarkerStyle read;
    const Acad::ErrorStatus es =
        readRecord(read, std::string(reinterpret_cast<const char*>(filer.data()), filer.size()), &db);
    if (version == 0) {
      EXPECT_EQ(es, Acad::eOk);
      EXPECT_EQ(read.markerType(), RvSt::kMarkerPlus);
      EXPECT_EQ(read.markerSize(), 7.0);
      EXPECT_TRUE(read.isLeaderAttachmentByExtents());
    } else {
      EXPECT_EQ(es, Acad::eMakeMeProxy);
      EXPECT_EQ(read.markerType(), RvSt::kMarkerDot);
      EXPECT_EQ(read.markerSize(), 1.25);
    }
  }
}

TEST_F(MarkerStyleTest, DamagedBytesNeverCrash) {
  RvDbMarkerStyle source;
  const std::string valid = recordBytes(source, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    RvDbMarkerStyle read;
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    EXPECT_EQ(read.markerSize(), 1.25);
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& bytes) {
        RvDbMarkerStyle read;
        readRecord(read, bytes, &db);
      },
      3);
  rvdamage::writeSeed("label_records", "marker_style", valid);
}

TEST_F(MarkerStyleTest, RegisteredUnderItsMixedCaseName) {
  AcRxClass* cls = RvDbMarkerStyle::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(std::u16string(cls->dxfName()), u"RvDbMarkerStyle");
  EXPECT_NE(std::u16string(cls->appName()).find(u"RvCorridor"), std::u16string::npos);
  EXPECT_NE(std::u16string(cls->appName()).find(u"Стиль маркера"), std::u16string::npos);
  EXPECT_EQ(cls->myParent(), RvDbObjectStyle::desc());
  EXPECT_EQ(RvDbObjectStyle::desc()->dxfName(), nullptr);
}

// The UCS belongs to a document: a fixture of its own.
class MarkerUcsTest : public PresentationTest {
protected:
  void SetUp() override { ASSERT_EQ(acDocManager->newDocument(mDoc), Acad::eOk); }
  void TearDown() override { acDocManager->closeDocument(mDoc); }
  AcApDocument* mDoc = nullptr;
};

TEST_F(MarkerUcsTest, UcsRotationTurnsTheMarkerWithTheUcs) {
  const double turn = kMarkPi / 6;
  AcGeMatrix3d ucs;
  const AcGeVector3d x(std::cos(turn), std::sin(turn), 0), y(-std::sin(turn), std::cos(turn), 0);
  ucs.setCoordSystem(AcGePoint3d::kOrigin, x, y, AcGeVector3d::kZAxis);
  ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
  RvDbMarkerStyle style;
  plainSymbol(style, RvSt::kMarkerTick, 2.0);
  style.setMarkerRotationType(RvSt::kMarkerRotationUcs);
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  style.drawMarkerAtPosition(ctx.worldDraw(), AcGePoint3d(0, 0, 0), 0.0);
  ASSERT_EQ(list.size(), 1u);
  // The tick (0, 1) turned by 30 degrees.
  expectSegment(list[0], 0, 0, -std::sin(turn), std::cos(turn));
  // A world rotation ignores the UCS.
  style.setMarkerRotationType(RvSt::kMarkerRotationWorld);
  RvGiDisplayList world;
  RvGiRecordingContext ctx2(world);
  style.drawMarkerAtPosition(ctx2.worldDraw(), AcGePoint3d(0, 0, 0), 0.0);
  ASSERT_EQ(world.size(), 1u);
  expectSegment(world[0], 0, 0, 0, 1);
}
