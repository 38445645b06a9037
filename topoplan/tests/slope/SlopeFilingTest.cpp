// The slope's records: version 10 with and without a style through a saved and reopened drawing, and
// records of the older versions built by hand, field by field as those versions held them.
#include <gtest/gtest.h>

#include <cmath>

#include "../TopoplanTestSupport.h"
#include "SlopeTestSupport.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "gedwgio.h"
#include "rvdwgchanges.h"

namespace {

using namespace rvtctest;
using namespace rvtcslopetest;

// A record built by hand: the host entity's fields of a new slope, the version, then what the test writes.
class HandRecord {
public:
  HandRecord(AcDbDatabase* db, Adesk::UInt32 version) : mFiler(AcDb::kFileFiler, db) {
    RvDbSlope2d blank;
    blank.setDatabaseDefaults(db);
    EXPECT_EQ(blank.AcDbEntity::dwgOutFields(&mFiler), Acad::eOk);
    mFiler.writeUInt32(version);
  }
  AcDbDwgFiler* operator->() { return &mFiler; }
  AcDbDwgFiler* filer() { return &mFiler; }
  void lightweight(const std::vector<SlopeVertex>& vertices) { planLine(vertices)->dwgOutFields(&mFiler); }
  void kernel(const std::vector<SlopeVertex>& vertices) { kernelLine(vertices).dwgOutFields(&mFiler); }
  void doubles(std::initializer_list<double> values) {
    for (double v : values) mFiler.writeDouble(v);
  }
  void segments(std::initializer_list<std::pair<AcGePoint3d, AcGePoint3d>> pairs) {
    mFiler.writeUInt32(static_cast<Adesk::UInt32>(pairs.size()));
    for (const auto& p : pairs) {
      mFiler.writePoint3d(p.first);
      mFiler.writePoint3d(p.second);
    }
  }
  void points(std::initializer_list<AcGePoint3d> points) {
    AcGePoint3dArray array;
    for (const AcGePoint3d& p : points) array.append(p);
    AcGeDwgIO::outFields(&mFiler, array);
  }
  // The settings block of versions 6 to 8 (fill from 7, weed angle from 8).
  void settings(const RvTcSlopeSettings& s, Adesk::UInt32 version) {
    for (Adesk::UInt8 code :
         {s.slopeType, s.buildMethod, s.shadeDirection, s.shadeDeadMethod, s.percentMethodLong, s.percentMethodShort})
      mFiler.writeInt8(static_cast<Adesk::Int8>(code));
    doubles({s.lengthLong, s.lengthShort, s.stepShading});
    for (AcDb::LineWeight w : {s.lineWeightUp, s.lineWeightDown, s.lineWeightLong, s.lineWeightShort})
      mFiler.writeInt32(w);
    mFiler.writeHardPointerId(AcDbHardPointerId(s.linetypeUp));
    mFiler.writeHardPointerId(AcDbHardPointerId(s.linetypeDown));
    if (version >= 7) mFiler.writeInt32(s.backgroundFill);
    if (version >= 8) mFiler.writeDouble(s.weedAngle);
  }
  std::string bytes() const { return bytesOf(mFiler); }

private:
  AcDbBinaryDwgFiler mFiler;
};

class SlopeFiling : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  AcDbDatabase* db() { return drawing.db(); }
  Acad::ErrorStatus read(RvDbSlope2d& slope, const HandRecord& record) { return readDwg(slope, record.bytes(), db()); }
  WorkingDrawing drawing;
};

void expectSameLine(const RvDb3dPolyline& a, const RvDb3dPolyline& b) {
  ASSERT_EQ(a.numVerts(), b.numVerts());
  for (int i = 0; i < a.numVerts(); ++i) {
    AcGePoint3d p, q;
    double bp = 0, bq = 0;
    a.getPointAt(i, p);
    b.getPointAt(i, q);
    a.getBulgeAt(i, bp);
    b.getBulgeAt(i, bq);
    EXPECT_EQ(p, q) << i;
    EXPECT_EQ(bp, bq) << i;
  }
}

void expectSameSegments(const std::vector<AcGeLineSeg3d>& a, const std::vector<AcGeLineSeg3d>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].startPoint(), b[i].startPoint()) << i;
    EXPECT_EQ(a[i].endPoint(), b[i].endPoint()) << i;
  }
}

void expectSameSettings(const RvTcSlopeSettings& a, const RvTcSlopeSettings& b) {
  EXPECT_EQ(a.slopeType, b.slopeType);
  EXPECT_EQ(a.buildMethod, b.buildMethod);
  EXPECT_EQ(a.shadeDirection, b.shadeDirection);
  EXPECT_EQ(a.shadeDeadMethod, b.shadeDeadMethod);
  EXPECT_EQ(a.percentMethodLong, b.percentMethodLong);
  EXPECT_EQ(a.percentMethodShort, b.percentMethodShort);
  EXPECT_EQ(a.stepShading, b.stepShading);
  EXPECT_EQ(a.lengthLong, b.lengthLong);
  EXPECT_EQ(a.lengthShort, b.lengthShort);
  EXPECT_EQ(a.lineWeightUp, b.lineWeightUp);
  EXPECT_EQ(a.lineWeightDown, b.lineWeightDown);
  EXPECT_EQ(a.lineWeightLong, b.lineWeightLong);
  EXPECT_EQ(a.lineWeightShort, b.lineWeightShort);
  EXPECT_EQ(a.linetypeUp, b.linetypeUp);
  EXPECT_EQ(a.linetypeDown, b.linetypeDown);
  EXPECT_EQ(a.backgroundFill, b.backgroundFill);
  EXPECT_EQ(a.weedAngle, b.weedAngle);
}

// Every field of a slope without a style, and of one with a style, after the drawing is saved and opened
// again; the styled one files no settings, so that it takes them from its style only.
TEST_F(SlopeFiling, VersionTenKeepsEverythingThroughAReopenedDrawing) {
  const AcDbObjectId dashed = addLinetype(db(), u"ШТРИХ");
  auto own = bandSlope(RvDbSlope2d::kSlopeDashDot);
  own->setDatabaseDefaults(db());
  ASSERT_EQ(own->setLengthShort(4.0), Acad::eOk);
  ASSERT_EQ(own->setLineWeightShort(AcDb::kLnWt050), Acad::eOk);
  ASSERT_EQ(own->setLineWeightUp(AcDb::kLnWt070), Acad::eOk);
  ASSERT_EQ(own->setPercentMethodLong(RvDbSlope2d::kPercentOfMaxByRegion), Acad::eOk);
  ASSERT_EQ(own->setShadeDirection(RvDbSlope2d::kShadeBackward), Acad::eOk);
  ASSERT_EQ(own->setLinetypeDown(dashed), Acad::eOk);
  own->setBackgroundFill(1);
  own->setWeedAngle(0.25);
  own->calculateModelShade();
  ASSERT_GT(own->fillRegionCount(), 0);
  ASSERT_GT(own->dots().length(), 0);
  const AcDbObjectId ownId = addToModelSpace(db(), own.release());

  auto* style = new RvDbSlope2dStyle;
  ASSERT_EQ(style->setStepShading(5.0), Acad::eOk);
  const AcDbObjectId styleId = addSlopeStyle(db(), u"Откос", style);
  auto styled = bandSlope(RvDbSlope2d::kSlopeLongShort);
  styled->setDatabaseDefaults(db());
  ASSERT_EQ(styled->setStepShading(3.0), Acad::eOk);
  const AcDbObjectId styledId = addToModelSpace(db(), styled.release());
  {
    AcDbObjectPointer<RvDbSlope2d> slope(styledId, AcDb::kForWrite);
    slope->setStyleId(styleId);
  }

  AcDbDatabase reopened(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(reopened, rvdwg::fileOf(*db())), Acad::eOk);
  for (const AcDbObjectId& id : {ownId, styledId}) {
    AcDbObjectId again;
    ASSERT_EQ(reopened.getAcDbObjectId(again, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<RvDbSlope2d> before(id, AcDb::kForRead), after(again, AcDb::kForRead);
    ASSERT_EQ(after.openStatus(), Acad::eOk);
    expectSameLine(before->GetPolyline(true), after->GetPolyline(true));
    expectSameLine(before->GetPolyline(false), after->GetPolyline(false));
    EXPECT_EQ(after->shadeValid(), before->shadeValid());
    EXPECT_EQ(after->shadeCrossing(), before->shadeCrossing());
    EXPECT_EQ(verticesOf(after->weededCrest()), verticesOf(before->weededCrest()));
    expectSameSegments(after->longHachures(), before->longHachures());
    expectSameSegments(after->shortHachures(), before->shortHachures());
    ASSERT_EQ(after->dots().length(), before->dots().length());
    for (int i = 0; i < after->dots().length(); ++i) EXPECT_EQ(after->dots()[i], before->dots()[i]);
    ASSERT_EQ(after->fillRegionCount(), before->fillRegionCount());
    for (int i = 0; i < after->fillRegionCount(); ++i)
      EXPECT_EQ(verticesOf(*after->fillRegionAt(i)), verticesOf(*before->fillRegionAt(i)));
    EXPECT_EQ(after->styleId().handle(), before->styleId().handle());
    if (id == ownId) {
      RvTcSlopeSettings expected = before->settings();
      expected.linetypeUp = after->settings().linetypeUp;
      expected.linetypeDown = after->settings().linetypeDown;
      expectSameSettings(after->settings(), expected);
      EXPECT_EQ(after->settings().linetypeDown.handle(), dashed.handle());
      EXPECT_EQ(after->settings().linetypeUp.handle(), db()->continuousLinetype().handle());
    }
  }
  // The styled slope's own step was not filed: it reads the default until it loads the style's.
  AcDbObjectId again;
  ASSERT_EQ(reopened.getAcDbObjectId(again, false, styledId.handle()), Acad::eOk);
  AcDbObjectPointer<RvDbSlope2d> slope(again, AcDb::kForWrite);
  EXPECT_EQ(slope->stepShading(), 2.0);
  slope->LoadFromStyle();
  EXPECT_EQ(slope->stepShading(), 5.0);
}

// Version 1 held the toe first, then the crest, the step before the short length and the type in a short.
TEST_F(SlopeFiling, VersionOneHoldsTheToeFirst) {
  HandRecord record(db(), 1);
  record.lightweight({{0, -10}, {25, -10}});
  record.lightweight({{0, 0}, {25, 0}});
  record.doubles({3.0, 1.25});
  record->writeInt16(0x0702);
  record->writeInt16(9);
  RvDbSlope2d slope;
  ASSERT_EQ(read(slope, record), Acad::eOk);
  EXPECT_EQ(verticesOf(*slope.GetPolyline(true).polyline()), (std::vector<AcGePoint2d>{{0, 0}, {25, 0}}));
  EXPECT_EQ(verticesOf(*slope.GetPolyline(false).polyline()), (std::vector<AcGePoint2d>{{0, -10}, {25, -10}}));
  EXPECT_EQ(slope.stepShading(), 3.0);
  EXPECT_EQ(slope.lengthShort(), 1.25);
  EXPECT_EQ(slope.slopeType(), RvDbSlope2d::kSlopeLongOnly);
  // Older records are computed when read.
  EXPECT_EQ(slope.shadeValid(), 1);
  EXPECT_FALSE(slope.longHachures().empty());
}

// Version 2: the crest first, the type in an integer, then the short length, the step and the lineweights
// in millimetres in the order short, long, crest, toe: 0.25 mm is lineweight 25.
TEST_F(SlopeFiling, VersionTwoHoldsLineweightsInMillimetresShortFirst) {
  HandRecord record(db(), 2);
  record.lightweight({{0, 0}, {25, 0}});
  record.lightweight({{0, -10}, {25, -10}});
  record->writeInt32(3);
  record->writeInt32(77);
  record.doubles({1.75, 4.0, 0.25, 0.35, 0.5, 0.13});
  RvDbSlope2d slope;
  ASSERT_EQ(read(slope, record), Acad::eOk);
  EXPECT_EQ(verticesOf(*slope.GetPolyline(true).polyline()), (std::vector<AcGePoint2d>{{0, 0}, {25, 0}}));
  EXPECT_EQ(slope.slopeType(), RvDbSlope2d::kSlopeLongTwoShort);
  EXPECT_EQ(slope.lengthShort(), 1.75);
  EXPECT_EQ(slope.stepShading(), 4.0);
  EXPECT_EQ(slope.lineWeightShort(), AcDb::kLnWt025);
  EXPECT_EQ(slope.lineWeightLong(), AcDb::kLnWt035);
  EXPECT_EQ(slope.lineWeightUp(), AcDb::kLnWt050);
  EXPECT_EQ(slope.lineWeightDown(), AcDb::kLnWt013);
}

// Version 3 kept full lines, the lineweights crest first, and its hachures as host entities: lines for the
// long ones, a line and a point for each short one with its dot.
TEST_F(SlopeFiling, VersionThreeHoldsHachuresAsEntities) {
  HandRecord record(db(), 3);
  record.kernel({{0, 0}, {25, 0}});
  record.kernel({{0, -10}, {25, -10}});
  record.doubles({0.3, 0.4, 0.5, 0.6, 2.5, 3.0});
  record->writeUInt32(0x0100);  // type 0 in the low byte
  record->writeBool(true);
  record->writeUInt32(1);
  AcDbLine(AcGePoint3d(1, 0, 0), AcGePoint3d(1, -10, 0)).dwgOutFields(record.filer());
  record->writeUInt32(2);
  AcDbLine(AcGePoint3d(2, 0, 0), AcGePoint3d(2, -1, 0)).dwgOutFields(record.filer());
  AcDbPoint(AcGePoint3d(2, -2, 0)).dwgOutFields(record.filer());
  record->writeUInt32(1);
  AcDbLine(AcGePoint3d(9, 9, 0), AcGePoint3d(8, 8, 0)).dwgOutFields(record.filer());
  record->writeUInt32(0);
  RvDbSlope2d slope;
  ASSERT_EQ(read(slope, record), Acad::eOk);
  EXPECT_EQ(slope.lineWeightUp(), AcDb::kLnWt030);
  EXPECT_EQ(slope.lineWeightShort(), AcDb::kLnWt060);
  EXPECT_EQ(slope.lengthShort(), 2.5);
  EXPECT_EQ(slope.stepShading(), 3.0);
  EXPECT_EQ(slope.slopeType(), RvDbSlope2d::kSlopeLongShort);
  // Computed again when read: the default method 0 between the two lines.
  EXPECT_EQ(slope.shadeValid(), 1);
}

// Version 5 read into a drawing with the linetype "slope2d_dot": the toe takes it, and the crest that
// drawing's Continuous, whatever the working drawing holds. Integer lineweights crest first.
TEST_F(SlopeFiling, VersionFiveTakesTheDottedLinetypeOfItsOwnDrawing) {
  AcDbDatabase other;
  const AcDbObjectId dotted = addLinetype(&other, u"slope2d_dot");
  HandRecord record(&other, 5);
  record.kernel({{0, 0}, {25, 0}});
  record.kernel({{0, -10}, {25, -10}});
  record->writeUInt32(0x00010002);  // type 2, build method 1
  record.doubles({1.5, 2.0});
  for (Adesk::Int32 w : {18, 20, 30, 40}) record->writeInt32(w);
  record.segments({{AcGePoint3d(0, -10, 0), AcGePoint3d(0, 0, 0)}});
  record.segments({});
  record.points({});
  record.points({AcGePoint3d(1, 1, 1)});
  record->writeUInt32(0);
  RvDbSlope2d slope;
  ASSERT_EQ(readDwg(slope, record.bytes(), &other), Acad::eOk);
  EXPECT_EQ(slope.linetypeDown(), dotted);
  EXPECT_EQ(slope.linetypeUp(), other.continuousLinetype());
  EXPECT_EQ(slope.buildMethod(), RvDbSlope2d::kBuildNormals);
  EXPECT_EQ(slope.lineWeightUp(), AcDb::kLnWt018);
  EXPECT_EQ(slope.lineWeightShort(), AcDb::kLnWt040);
  // Recomputed by method 1, type 2: every pair and the end lines.
  EXPECT_EQ(slope.longHachures().size(), 14u);
  // Read into the working drawing, which has no such linetype, the toe stays Continuous.
  RvDbSlope2d here;
  HandRecord same(db(), 5);
  same.kernel({{0, 0}, {25, 0}});
  same.kernel({{0, -10}, {25, -10}});
  same->writeUInt32(2);
  same.doubles({1.5, 2.0});
  for (Adesk::Int32 w : {18, 20, 30, 40}) same->writeInt32(w);
  same.segments({});
  same.segments({});
  same.points({});
  same.points({});
  same->writeUInt32(0);
  ASSERT_EQ(read(here, same), Acad::eOk);
  EXPECT_EQ(here.linetypeDown(), db()->continuousLinetype());
}

// Values out of range are brought into range: a step of 0 or 2e10 is 2, a percentage of 150 is 100, codes
// above their range take their defaults, a null linetype is Continuous; a negative weed angle is 0.
TEST_F(SlopeFiling, ReadValuesAreBroughtIntoRange) {
  const struct {
    double step, lengthLong;
    Adesk::UInt8 type, method, percent;
    double readStep, readLong;
    Adesk::UInt8 readType, readMethod, readPercent;
  } cases[] = {
      {0.0, -150.0, 9, 3, 7, 2.0, -100.0, 1, 0, 0},
      {2e10, -50.0, 2, 1, 2, 2.0, -50.0, 2, 1, 2},
      {-4.0, 30.0, 0, 0, 9, 2.0, 30.0, 0, 0, 9},
  };
  for (const auto& c : cases) {
    HandRecord record(db(), 8);
    record.kernel({{0, 0}, {25, 0}});
    record.kernel({{0, -10}, {25, -10}});
    RvTcSlopeSettings s = RvTcSlopeSettings::slopeDefaults(db());
    s.stepShading = c.step;
    s.lengthLong = c.lengthLong;
    s.slopeType = c.type;
    s.buildMethod = c.method;
    s.percentMethodLong = c.percent;
    s.linetypeUp = AcDbObjectId::kNull;
    s.weedAngle = -0.5;
    s.backgroundFill = 5;
    record.settings(s, 8);
    record.segments({});
    record.segments({});
    record.points({});
    record.points({});
    record->writeUInt32(0);
    RvDbSlope2d slope;
    ASSERT_EQ(read(slope, record), Acad::eOk) << c.step;
    EXPECT_EQ(slope.stepShading(), c.readStep);
    EXPECT_EQ(slope.lengthLong(), c.readLong);
    EXPECT_EQ(slope.settings().slopeType, c.readType);
    EXPECT_EQ(slope.settings().buildMethod, c.readMethod);
    EXPECT_EQ(slope.settings().percentMethodLong, c.readPercent);
    EXPECT_EQ(slope.linetypeUp(), db()->continuousLinetype());
    EXPECT_EQ(slope.weedAngle(), 0.0);
    EXPECT_EQ(slope.backgroundFill(), 1);
  }
}

// A version 9 region stored as a closed square with a vertex in the middle of one edge and starting in the
// middle of another reads back as its four corners and the closing vertex; a region of one vertex goes.
TEST_F(SlopeFiling, RegionsReadBackOnTheirCorners) {
  HandRecord record(db(), 9);
  record.kernel({{0, 0}, {10, 0}});
  record.kernel({{0, 10}, {10, 10}});
  record.settings(RvTcSlopeSettings::slopeDefaults(db()), 8);
  record->writeInt32(1);
  record->writeInt32(0);
  record.lightweight({{0, 0}, {10, 0}});
  record.segments({{AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0)}});
  record.segments({});
  record.points({});
  record->writeUInt32(2);
  record.lightweight({{5, 0}, {10, 0}, {10, 5}, {10, 10}, {0, 10}, {0, 0}, {5, 0}});
  record.lightweight({{3, 3}});
  RvDbSlope2d slope;
  ASSERT_EQ(read(slope, record), Acad::eOk);
  ASSERT_EQ(slope.fillRegionCount(), 1);
  EXPECT_EQ(verticesOf(*slope.fillRegionAt(0)),
            (std::vector<AcGePoint2d>{{10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}}));
  // The result is kept as filed.
  EXPECT_EQ(slope.longHachures().size(), 1u);
  EXPECT_EQ(slope.shadeValid(), 1);
}

// A version newer than this code, or 0, is refused (301); a refused record leaves the slope as it was.
TEST_F(SlopeFiling, NewerVersionsAndVersionZeroAreRefused) {
  auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
  slope->calculateModelShade();
  const size_t longs = slope->longHachures().size();
  EXPECT_EQ(read(*slope, HandRecord(db(), 11)), Acad::eMakeMeProxy);
  EXPECT_EQ(slope->longHachures().size(), longs);
  HandRecord cut(db(), 10);
  cut->writeHardPointerId(AcDbHardPointerId());
  EXPECT_NE(read(*slope, cut), Acad::eOk);
  EXPECT_EQ(slope->longHachures().size(), longs);
  EXPECT_EQ(slope->buildMethod(), RvDbSlope2d::kBuildNormals);
  EXPECT_EQ(read(*slope, HandRecord(db(), 0)), Acad::eMakeMeProxy);
  EXPECT_TRUE(slope->longHachures().empty());
}

}  // namespace
