// The street vertex record: widths by index and side, the reversed side of setWidthSingleAt, offsets of
// the vertex, the line properties outside their lists, copies and clones, the record in both layouts, and
// the values a vertex of a 3D street takes from its section.
#include <gtest/gtest.h>

#include <memory>

#include "../SitePlanTestObjects.h"
#include "../SitePlanTestSupport.h"
#include "StreetTestSupport.h"
#include "dbsymtb.h"
#include "rvtesttext.h"

namespace {

using namespace rvcvstreettest;

TEST(StreetVertex, WidthsByIndexAndSide) {
  std::unique_ptr<RvRsStreetVertex> v(vertexAt(1, 2, {0, 3.5, 1.5}, {0, 1.0, 2.0}));
  EXPECT_EQ(v->WidthNum(), 3);
  const struct {
    int index, side;
    double width, relative;
  } cases[] = {
      {0, 1, 0.0, 0.0},   {0, -1, 0.0, 0.0}, {1, 1, 3.5, 3.5}, {2, 1, 5.0, 1.5},   {-2, 1, 5.0, 1.5},
      {3, 1, -1.0, -1.0}, {2, -1, 3.0, 2.0}, {2, 0, 3.0, 2.0}, {-1, -7, 1.0, 1.0}, {INT_MIN, 1, -1.0, -1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << " " << c.side);
    EXPECT_EQ(v->getWidth(c.index, c.side), c.width);
    EXPECT_EQ(v->getWidthRelative(c.index, c.side), c.relative);
  }
  // The single setter's sides are the reverse of the getters': exactly -1 is the left.
  v->setWidthSingleAt(1, -1, 7.0);
  EXPECT_EQ(v->getWidthRelative(1, 1), 7.0);
  v->setWidthSingleAt(1, 1, 8.0);
  EXPECT_EQ(v->getWidthRelative(1, -1), 8.0);
  v->setWidthSingleAt(1, 0, 9.0);
  EXPECT_EQ(v->getWidthRelative(1, -1), 9.0);
  EXPECT_EQ(v->getWidthRelative(1, 1), 7.0);
  v->setWidthAt(-2, 4.0, 5.0);
  EXPECT_EQ(v->getWidthRelative(2, 1), 4.0);
  EXPECT_EQ(v->getWidthRelative(2, -1), 5.0);
  v->setWidthAt(3, 1.0, 1.0);
  v->setWidthSingleAt(3, 1, 1.0);
  EXPECT_EQ(v->WidthNum(), 3);
  // Both lists change together.
  v->removeWidthAt(-1);
  EXPECT_EQ(v->WidthNum(), 2);
  EXPECT_EQ(v->getWidth(1, 1), 4.0);
  EXPECT_EQ(v->getWidth(1, -1), 5.0);
  v->removeWidthAt(5);
  EXPECT_EQ(v->WidthNum(), 2);
  v->removeWidthAll();
  EXPECT_EQ(v->WidthNum(), 0);
  EXPECT_EQ(v->getWidth(0, 1), 0.0);
  EXPECT_EQ(v->getWidth(1, -1), -1.0);
}

TEST(StreetVertex, PointsAndOffsetsLieInPlan) {
  RvRsStreetVertex v;
  EXPECT_EQ(v.getVertex(), AcGePoint3d::kOrigin);
  EXPECT_EQ(v.getSectionIndex(), -1);
  EXPECT_EQ(v.getRadius(), 0.0);
  EXPECT_EQ(v.getJoinType(), RvRsStreetVertex::kJoinSharp);
  v.setVertex(AcGePoint3d(10, 20, 30));
  EXPECT_EQ(v.getVertex(), AcGePoint3d(10, 20, 0));
  const AcGeVector3d dir(3, 4, 0);
  EXPECT_TRUE(v.getVertexOffset(dir, 5.0).isEqualTo(AcGePoint3d(13, 24, 0)));
  EXPECT_EQ(v.getVertexOffset(dir, -2.0), v.getVertexOffset(dir, 2.0));
  EXPECT_TRUE(v.getVertexOffset(dir, -2.0).isEqualTo(AcGePoint3d(11.2, 21.6, 0)));
  EXPECT_EQ(v.getVertexOffset(dir, 0.0), AcGePoint3d(10, 20, 0));
  EXPECT_EQ(v.getVertexOffset(AcGeVector3d(0, 0, 1), 3.0).z, 0.0);
}

TEST(StreetVertex, LineWeightsLinetypesAndScalesOutsideTheirListsReadAsNothing) {
  RvRsStreetVertex v;
  v.appendThickness(30);
  v.appendThickness(50);
  v.appendLineType(AcDbObjectId::kNull);
  v.appendScale(2.5);
  EXPECT_EQ(v.getThickness(-1), 50);
  EXPECT_EQ(v.getThickness(2), 0);
  EXPECT_EQ(v.getLineType(3), AcDbObjectId::kNull);
  EXPECT_EQ(v.getLineType(-1), AcDbObjectId::kNull);
  EXPECT_EQ(v.getScale(0), 2.5);
  EXPECT_EQ(v.getScale(1), 1.0);
  EXPECT_EQ(v.getScale(-1), 1.0);
  v.setThicknessAt(4, 1);
  v.setScaleAt(4, 9.0);
  v.setLineTypeAt(4, AcDbObjectId::kNull);
  v.removeScaleAt(4);
  v.removeLineTypeAt(-1);
  v.removeThicknessAt(4);
  EXPECT_EQ(v.ThicknessNum(), 2);
  EXPECT_EQ(v.ScaleCount(), 1);
  EXPECT_EQ(v.LineTypeCount(), 1);
  v.setThicknessAt(-1, 70);
  EXPECT_EQ(v.getThickness(1), 70);
  v.removeThicknessAt(-1);
  EXPECT_EQ(v.ThicknessNum(), 1);
}

void expectSameVertex(const RvRsStreetVertex& a, const RvRsStreetVertex& b) {
  EXPECT_EQ(a.getVertex(), b.getVertex());
  EXPECT_EQ(a.getRadius(), b.getRadius());
  EXPECT_EQ(a.getJoinType(), b.getJoinType());
  EXPECT_EQ(a.getSectionIndex(), b.getSectionIndex());
  ASSERT_EQ(a.WidthNum(), b.WidthNum());
  for (int i = 0; i < a.WidthNum(); ++i) {
    EXPECT_EQ(a.getWidthRelative(i, 1), b.getWidthRelative(i, 1)) << i;
    EXPECT_EQ(a.getWidthRelative(i, -1), b.getWidthRelative(i, -1)) << i;
  }
  ASSERT_EQ(a.ThicknessNum(), b.ThicknessNum());
  for (int i = 0; i < a.ThicknessNum(); ++i) EXPECT_EQ(a.getThickness(i), b.getThickness(i)) << i;
  ASSERT_EQ(a.LineTypeCount(), b.LineTypeCount());
  for (int i = 0; i < a.LineTypeCount(); ++i) EXPECT_EQ(a.getLineType(i), b.getLineType(i)) << i;
  ASSERT_EQ(a.ScaleCount(), b.ScaleCount());
  for (int i = 0; i < a.ScaleCount(); ++i) EXPECT_EQ(a.getScale(i), b.getScale(i)) << i;
}

RvRsStreetVertex* filledVertex() {
  RvRsStreetVertex* v = vertexAt(12.5, -4.25, {0, 3.0, 2.0}, {0, 3.5, 1.0});
  v->setRadius(6.5);
  v->setJoinType(RvRsStreetVertex::kJoinArc);
  v->setSectionIndex(2);
  for (int t : {25, 35, 50}) v->appendThickness(t);
  for (double s : {1.0, 0.5, 2.0}) v->appendScale(s);
  for (int i = 0; i < 3; ++i) v->appendLineType(AcDbObjectId::kNull);
  return v;
}

TEST(StreetVertex, CopiesKeepEveryFieldAndClonesAreFree) {
  rvcvtest::registerSitePlanClasses();
  RvDbStreet owner;
  std::unique_ptr<RvRsStreetVertex> source(filledVertex());
  source->setOwnerDbObject(&owner);
  const RvRsStreetVertex copied(*source);
  expectSameVertex(copied, *source);
  EXPECT_EQ(copied.ownerDbObject(), &owner);
  RvRsStreetVertex byPointer(source.get());
  expectSameVertex(byPointer, *source);
  EXPECT_EQ(byPointer.ownerDbObject(), &owner);
  RvRsStreetVertex assigned;
  assigned = source.get();
  expectSameVertex(assigned, *source);
  const RvRsStreetVertex& same = assigned;
  assigned = same;
  expectSameVertex(assigned, *source);

  std::unique_ptr<RvRsStreetVertex> clone(source->clone());
  expectSameVertex(*clone, *source);
  EXPECT_EQ(clone->ownerDbObject(), nullptr);
  EXPECT_EQ(clone->street3d(), nullptr);
}

TEST(StreetVertex, TheRecordAsItsLayoutGivesItAndReadBack) {
  std::unique_ptr<RvRsStreetVertex> v(filledVertex());
  v->setSectionIndex(-1);
  AcDbBinaryDwgFiler out;
  EXPECT_EQ(v->dwgOutFields(&out), Acad::eOk);
  const std::string written(reinterpret_cast<const char*>(out.data()), out.size());
  const std::string expected = filedBytes(nullptr, [](AcDbDwgFiler& f) {
    writeOlderVertex(f, AcGePoint3d(12.5, -4.25, 0), 6.5, 1, {0, 3.0, 2.0}, {0, 3.5, 1.0}, {25, 35, 50}, 4294967295u);
    writeVertexLines(f, {AcDbObjectId::kNull, AcDbObjectId::kNull, AcDbObjectId::kNull}, {1.0, 0.5, 2.0});
  });
  EXPECT_EQ(written, expected);
  RvRsStreetVertex read;
  AcDbBinaryDwgFiler in(out.data(), out.size());
  EXPECT_EQ(read.dwgInFieldsVer1(&in), Acad::eOk);
  expectSameVertex(read, *v);
  EXPECT_EQ(read.getSectionIndex(), -1);

  // A record cut short is refused and the vertex stays as it was.
  RvRsStreetVertex kept;
  AcDbBinaryDwgFiler cut(out.data(), out.size() - 3);
  EXPECT_NE(kept.dwgInFieldsVer1(&cut), Acad::eOk);
  expectSameVertex(kept, RvRsStreetVertex());
}

// An older record has no linetypes and scales: each offset line gets the null linetype and a scale of 0.
TEST(StreetVertex, AnOlderRecordGivesEachOffsetLineANullLinetypeAndAScaleOfZero) {
  const std::string older = filedBytes(nullptr, [](AcDbDwgFiler& f) {
    writeOlderVertex(f, AcGePoint3d(1, 2, 0), 4.0, 0, {0, 2.0}, {0, 3.0}, {13, 18, 25}, 0);
  });
  RvRsStreetVertex read;
  AcDbBinaryDwgFiler in(reinterpret_cast<const Adesk::UInt8*>(older.data()), older.size());
  EXPECT_EQ(read.dwgInFieldsVer0(&in), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(read.getVertex(), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(read.getWidth(1, -1), 3.0);
  EXPECT_EQ(read.getSectionIndex(), 0);
  ASSERT_EQ(read.ThicknessNum(), 3);
  ASSERT_EQ(read.LineTypeCount(), 3);
  ASSERT_EQ(read.ScaleCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(read.getLineType(i), AcDbObjectId::kNull);
    EXPECT_EQ(read.getScale(i), 0.0);
  }
}

// The catalogue of the 3D street examples: a section of 3 left and 4 right bands, and one of 2 and 2.
RvRsStreetSection wideAndNarrowCatalogue() {
  RvRsStreetSection catalogue;
  catalogue.appendSection(
      section(u"Широкий",
              {band(0.02, 3.5, 1, u"", u"", trueColor(1, 0, 0)), band(0.03, 5.0, 2, u"", u"", trueColor(2, 0, 0)),
               band(0.04, 6.5, 3, u"", u"", trueColor(3, 0, 0))},
              {band(-0.02, 3.0, 4, u"", u"", trueColor(4, 0, 0)), band(-0.03, 4.0, 5, u"", u"", trueColor(5, 0, 0)),
               band(-0.04, 5.0, 6, u"", u"", trueColor(6, 0, 0)), band(-0.05, 7.0, 7, u"", u"", trueColor(7, 0, 0))}));
  catalogue.appendSection(
      section(u"Узкий", {band(0.01, 2.0, 8, u"", u"", RvCmColor()), band(0.01, 3.0, 9, u"", u"", RvCmColor())},
              {band(0.01, 2.0, 8, u"", u"", RvCmColor()), band(0.01, 3.0, 9, u"", u"", RvCmColor())}));
  return catalogue;
}

// A vertex of a 3D street with a section reads the section's bands: the band's own width (no sums), its
// slope and colour; without a section, or under a street of another class, its own lists.
TEST(StreetVertex, AVertexOfA3DStreetTakesItsSectionsBands) {
  rvcvtest::registerSitePlanClasses();
  RvDbStreet3D street;
  street.setSection(wideAndNarrowCatalogue());
  RvRsStreetVertex v(&street);
  EXPECT_EQ(v.street3d(), &street);
  v.appendWidth(0, 0);
  v.appendWidth(1.0, 1.0);
  v.setSectionIndex(0);
  EXPECT_EQ(v.WidthNum(), 5);
  const struct {
    int index, side;
    double width, slope;
    int red;
  } cases[] = {
      // The axis has the last band's slope and, its band index raised to 0, the first band's colour.
      {0, 1, 0.0, 0.04, 1},
      {1, 1, 3.5, 0.02, 1},
      {2, 1, 5.0, 0.03, 2},
      {3, 1, 6.5, 0.04, 3},
      // Beyond the bands: the last one.
      {7, 1, 6.5, 0.04, 3},
      // A negative index: widths and slopes by its magnitude, the colour by the band index raised to 0.
      {-2, 1, 5.0, 0.03, 1},
      {4, -1, 7.0, -0.05, 7},
      {2, 0, 4.0, -0.03, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << " " << c.side);
    EXPECT_EQ(v.getWidth(c.index, c.side), c.width);
    EXPECT_EQ(v.getSlope(c.index, c.side), c.slope);
    EXPECT_EQ(v.getBandColor(c.index, c.side).red(), c.red);
  }
  // The record's own lists are still its own.
  EXPECT_EQ(v.getWidthRelative(1, 1), 1.0);

  v.setSectionIndex(1);
  EXPECT_EQ(v.WidthNum(), 3);
  for (int none : {-1, 2, -5}) {
    SCOPED_TRACE(none);
    v.setSectionIndex(none);
    EXPECT_EQ(v.WidthNum(), 2);
    EXPECT_EQ(v.getWidth(1, 1), 1.0);
    EXPECT_EQ(v.getSlope(1, 1), 0.0);
    EXPECT_EQ(v.getBandColor(1, 1).getRGBM(), RvCmColor().getRGBM());
  }

  rvcvtest::registerTestDerivedStreet3D();
  {
    RvCvTestDerivedStreet3D derived;
    derived.setSection(wideAndNarrowCatalogue());
    RvRsStreetVertex own(&derived);
    own.appendWidth(0, 0);
    own.setSectionIndex(0);
    EXPECT_EQ(own.street3d(), nullptr);
    EXPECT_EQ(own.WidthNum(), 1);
    EXPECT_EQ(own.getSlope(1, 1), 0.0);
  }
  deleteAcRxClass(RvCvTestDerivedStreet3D::desc());
}

}  // namespace
