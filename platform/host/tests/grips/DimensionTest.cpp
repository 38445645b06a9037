// Dimension entities: measurements against closed forms, the text shown, drawing, and filing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "../db/FilingDamage.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbdim.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvdbtest.h"

namespace {

// Allowed error for measured values, whose expected figures come from square roots and pi. Stored
// doubles that go through filing are compared without it.
constexpr double kDimTol = 1e-12;

// Files the whole of one database into memory, reads it into the other and finds the dimension
// there by its handle. An object id belongs to one database, while the handle is filed with the
// object. Each call fills the target anew, so a test that wants several objects from one reading
// looks the others up by handle itself. The failures here do not stop the caller, which has to
// check the id by opening it.
AcDbObjectId reopenedDimension(const AcDbDatabase& from, AcDbDatabase& to, const AcDbObjectId& id) {
  std::vector<Adesk::UInt8> bytes;
  EXPECT_EQ(from.writeToBuffer(bytes), Acad::eOk);
  EXPECT_EQ(to.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId out;
  EXPECT_EQ(to.getAcDbObjectId(out, false, id.handle()), Acad::eOk);
  return out;
}

// The text comes back in a buffer that the caller owns and releases with free, so it is copied
// into the string first.
std::u16string textOf(const AcDbDimension* dimension) {
  ACHAR* text = dimension->dimensionText();
  std::u16string out = text;
  std::free(text);
  return out;
}

double measured(const AcDbDimension& dimension) {
  // No expected measurement is negative, so a call that fails and leaves the value alone cannot
  // pass for a result.
  double value = -1;
  EXPECT_EQ(dimension.measurement(value), Acad::eOk);
  return value;
}

TEST(Dimensions, MeasureTheirGeometry) {
  // 3-4-5 triangle: aligned 5; rotated at 0 gives the x difference 3, at 90 degrees the y difference 4,
  // at 45 degrees (3 + 4) / sqrt 2.
  const AcGePoint3d a(1, 1, 0), b(4, 5, 0), line(0, 9, 0);
  EXPECT_NEAR(measured(AcDbAlignedDimension(a, b, line)), 5.0, kDimTol);
  EXPECT_NEAR(measured(AcDbRotatedDimension(0, a, b, line)), 3.0, kDimTol);
  EXPECT_NEAR(measured(AcDbRotatedDimension(M_PI / 2, a, b, line)), 4.0, kDimTol);
  // A rotated dimension projects b - a = (3, 4) on its direction: 3 cos 45 + 4 sin 45 = 4.95,
  // shorter than the aligned 5. The dimension line's point (0, 9) has no part in any of these
  // values.
  EXPECT_NEAR(measured(AcDbRotatedDimension(M_PI / 4, a, b, line)), 7.0 / std::sqrt(2.0), kDimTol);
  // Radius: centre to chord point, sqrt(2^2 + 3^2 + 6^2) = 7.
  EXPECT_NEAR(measured(AcDbRadialDimension(AcGePoint3d(1, 1, 1), AcGePoint3d(3, 4, 7), 2)), 7.0, kDimTol);
}

// The kinds that outside files draw by their blocks give back each point as it was set, a setter of some
// of them keeping the others, and measure them: lines along the x axis and the diagonal, the arc point
// between them, a quarter of pi; the axes from a centre half of pi, and the arc of radius 10 between them
// 5 pi; an ordinate the difference of its axis's coordinates.
TEST(Dimensions, TheKindsDrawnByTheirBlocksGiveBackTheirPointsAndMeasureThem) {
  // Both lines run through the origin and on to its far side, so they make angles of 45 and 135
  // degrees. The arc point chooses between them: (8, 3) lies at about 20.6 degrees, inside the 45
  // degree sector.
  const AcGePoint3d west(-5, 0, 0), east(10, 0, 0), southWest(-3, -3, 0), northEast(10, 10, 0), low(8, 3, 0);
  AcDb2LineAngularDimension lines;
  // The arc point goes in before the lines, so the check of it further down also shows that
  // setLines leaves it as it was.
  ASSERT_EQ(lines.setArcPoint(low), Acad::eOk);
  ASSERT_EQ(lines.setLines(west, east, southWest, northEast), Acad::eOk);
  EXPECT_EQ(lines.xLine1Start(), west);
  EXPECT_EQ(lines.xLine1End(), east);
  EXPECT_EQ(lines.xLine2Start(), southWest);
  EXPECT_EQ(lines.xLine2End(), northEast);
  EXPECT_EQ(lines.arcPoint(), low);
  EXPECT_NEAR(measured(lines), M_PI / 4, kDimTol);

  // Both axis points are 10 from the centre, but the arc point is offset by (7, 7), which is only
  // 9.9 away. That tells the two radii apart in the arc length below.
  const AcGePoint3d center(1, 1, 0), right(11, 1, 0), up(1, 11, 0), arc(8, 8, 0);
  AcDb3PointAngularDimension angle;
  AcDbArcDimension length;
  // The two kinds share their points and setter through the base class and differ in what they
  // measure: one the angle, the other the length along the arc.
  RvDbArcSectorDimension* const sectors[] = {&angle, &length};
  for (RvDbArcSectorDimension* d : sectors) {
    ASSERT_EQ(d->setPoints(center, right, up, arc), Acad::eOk);
    EXPECT_EQ(d->centerPoint(), center);
    EXPECT_EQ(d->xLine1Point(), right);
    EXPECT_EQ(d->xLine2Point(), up);
    EXPECT_EQ(d->arcPoint(), arc);
  }
  EXPECT_NEAR(measured(angle), M_PI / 2, kDimTol);
  // Radius 10 times a quarter turn, pi / 2, is 5 pi = 15.71. The radius is that of the extension
  // line points; the arc point's own distance would give about 15.55.
  EXPECT_NEAR(measured(length), 5 * M_PI, kDimTol);

  // The differences are 12 - 2 = 10 along x and 7 - 3 = 4 along y. The leader's end is 17 above
  // the origin point, so a measurement taken to it by mistake would show in the y case.
  const AcGePoint3d from(2, 3, 0), feature(12, 7, 0), leaderEnd(12, 20, 0);
  for (const bool xAxis : {true, false}) {
    AcDbOrdinateDimension ordinate;
    ASSERT_EQ(ordinate.setPoints(xAxis, from, feature, leaderEnd), Acad::eOk);
    EXPECT_EQ(ordinate.isUsingXAxis(), xAxis);
    EXPECT_EQ(ordinate.origin(), from);
    EXPECT_EQ(ordinate.definingPoint(), feature);
    EXPECT_EQ(ordinate.leaderEndPoint(), leaderEnd);
    EXPECT_NEAR(measured(ordinate), xAxis ? 10.0 : 4.0, kDimTol);
  }
}

TEST(Dimensions, ShowTheMeasurementWhereTheTextAsksForIt) {
  AcDbDatabase db;
  db.setLuprec(2);
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  AcDbDatabase* before = services->workingDatabase();
  // The dimensions below are never appended to a database, so the two decimals set in db reach
  // them through the working database.
  services->setWorkingDatabase(&db);
  struct Case {
    const char16_t* text;
    const char16_t* shown;
  };
  // The measured length is 5. An empty text stands for the measurement alone, <> is replaced by it
  // within other text, a text without <> is shown as it is, and a single space shows nothing.
  const Case cases[] = {{u"", u"5.00"}, {u"L=<> м", u"L=5.00 м"}, {u"R12", u"R12"}, {u" ", u""}};
  for (const Case& c : cases) {
    AcDbAlignedDimension dimension(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0), AcGePoint3d(0, 5, 0), c.text);
    EXPECT_EQ(dimension.displayedText(), c.shown);
  }
  // db is destroyed at the end of this test, so the services must not go on pointing to it. The
  // loop uses EXPECT rather than ASSERT, so a failed case still gets here.
  services->setWorkingDatabase(before);
}

TEST(Dimensions, AnAlignedDimensionDrawsExtensionLinesDimensionLineAndText) {
  AcDbDatabase db;
  // One decimal makes the length read 10.0, and the text size set next is the height expected of
  // the drawn text.
  db.setLuprec(1);
  db.setTextsize(2.5);
  // Horizontal 10 long, dimension line 3 above.
  const AcDbObjectId id = rvdbtest::appendToModelSpace(
      db, new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(4, 3, 0)));
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  // The records come in drawing order: first extension line, second extension line, dimension
  // line, text. The size is asserted because the checks below index the list.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].points, (std::vector<AcGePoint3d>{AcGePoint3d(0, 0, 0), AcGePoint3d(0, 3, 0)}));
  EXPECT_EQ(list[1].points, (std::vector<AcGePoint3d>{AcGePoint3d(10, 0, 0), AcGePoint3d(10, 3, 0)}));
  // The dimension line's point (4, 3) only gives its height. The line spans the extension lines
  // from x = 0 to 10, and the text stands at its middle, x = 5, not at x = 4.
  EXPECT_EQ(list[2].points, (std::vector<AcGePoint3d>{AcGePoint3d(0, 3, 0), AcGePoint3d(10, 3, 0)}));
  EXPECT_EQ(list[3].kind, RvGiPrimitive::kText);
  EXPECT_EQ(list[3].text, u"10.0");
  EXPECT_EQ(list[3].position, AcGePoint3d(5, 3, 0));
  EXPECT_DOUBLE_EQ(list[3].height, 2.5);
  (void)id;
}

TEST(Dimensions, ARadialDimensionDrawsItsLeaderBeyondTheChordPoint) {
  AcDbDatabase db;
  rvdbtest::appendToModelSpace(db, new AcDbRadialDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 4, 0), 1.5, u"R<>"));
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  ASSERT_EQ(list.size(), 2u);
  // The leader goes on from the chord point in the direction away from the centre: 4 + 1.5 = 5.5.
  // The text stands at its end.
  EXPECT_EQ(list[0].points.back(), AcGePoint3d(0, 5.5, 0));
  EXPECT_EQ(list[1].position, AcGePoint3d(0, 5.5, 0));
  // The precision is not set in this test, so only the part before the decimals is compared.
  EXPECT_EQ(list[1].text.substr(0, 2), u"R4");
}

TEST(Dimensions, SaveAndReopenKeepEveryField) {
  AcDbDatabase db;
  // Each point and number differs from the others, so fields that are read back in the wrong order
  // or left out show up.
  auto* aligned = new AcDbAlignedDimension(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), AcGePoint3d(7, 8, 9), u"A=<>");
  aligned->setOblique(0.25);
  aligned->setTextPosition(AcGePoint3d(-1, -2, -3));
  aligned->setNormal(AcGeVector3d(0, 1, 0));
  aligned->setElevation(1.5);
  aligned->setTextRotation(0.75);
  aligned->setDynamicDimension(true);
  const AcDbObjectId alignedId = rvdbtest::appendToModelSpace(db, aligned);
  auto* rotated = new AcDbRotatedDimension(1.25, AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(0, 1, 0));
  const AcDbObjectId rotatedId = rvdbtest::appendToModelSpace(db, rotated);
  const AcDbObjectId radialId =
      rvdbtest::appendToModelSpace(db, new AcDbRadialDimension(AcGePoint3d(1, 1, 0), AcGePoint3d(4, 5, 0), 2.5, u"R"));

  // Made without the default drawing contents, as a database has to be when a file is to be read
  // into it.
  AcDbDatabase back(false, true);
  AcDbAlignedDimension* a = nullptr;
  ASSERT_EQ(acdbOpenObject(a, reopenedDimension(db, back, alignedId), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(a->xLine1Point(), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(a->xLine2Point(), AcGePoint3d(4, 5, 6));
  EXPECT_EQ(a->dimLinePoint(), AcGePoint3d(7, 8, 9));
  EXPECT_EQ(a->oblique(), 0.25);
  EXPECT_EQ(a->textPosition(), AcGePoint3d(-1, -2, -3));
  // Setting a text position also ends the use of the default one. The rotated dimension below
  // never has one set and must still report the default after reading.
  EXPECT_FALSE(a->isUsingDefaultTextPosition());
  EXPECT_EQ(a->normal(), AcGeVector3d(0, 1, 0));
  EXPECT_EQ(a->elevation(), 1.5);
  EXPECT_EQ(a->textRotation(), 0.75);
  EXPECT_TRUE(a->isDynamicDimension());
  EXPECT_EQ(textOf(a), u"A=<>");
  // Every object opened here is closed again before the database goes out of scope.
  a->close();

  AcDbObjectId reopened;
  // The reading above brought all three dimensions into this database, so the other two need only
  // a lookup by handle.
  ASSERT_EQ(back.getAcDbObjectId(reopened, false, rotatedId.handle()), Acad::eOk);
  AcDbRotatedDimension* r = nullptr;
  ASSERT_EQ(acdbOpenObject(r, reopened, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(r->rotation(), 1.25);
  EXPECT_EQ(r->xLine2Point(), AcGePoint3d(2, 0, 0));
  EXPECT_TRUE(r->isUsingDefaultTextPosition());
  EXPECT_FALSE(r->isDynamicDimension());
  r->close();

  ASSERT_EQ(back.getAcDbObjectId(reopened, false, radialId.handle()), Acad::eOk);
  AcDbRadialDimension* c = nullptr;
  ASSERT_EQ(acdbOpenObject(c, reopened, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(c->center(), AcGePoint3d(1, 1, 0));
  EXPECT_EQ(c->chordPoint(), AcGePoint3d(4, 5, 0));
  EXPECT_EQ(c->leaderLength(), 2.5);
  EXPECT_EQ(textOf(c), u"R");
  c->close();
}

// The boolean dimension variables of a dimension, in filing order.
struct DimensionSwitchSet {
  // The brace lists in the tests fill these members by position, so their order must not change
  // without changing those lists. An empty list gives all six as false.
  bool dimse1, dimse2, dimsd1, dimsd2, dimtix, dimtofl;
  bool operator==(const DimensionSwitchSet&) const = default;
};

// Writes all six, the false ones too, so nothing of the dimension's earlier switches remains.
void setSwitches(AcDbDimension& d, const DimensionSwitchSet& s) {
  d.setDimse1(s.dimse1);
  d.setDimse2(s.dimse2);
  d.setDimsd1(s.dimsd1);
  d.setDimsd2(s.dimsd2);
  d.setDimtix(s.dimtix);
  d.setDimtofl(s.dimtofl);
}

DimensionSwitchSet switchesOf(const AcDbDimension& d) {
  // Listed in the order of the members; a swapped pair would make comparisons with a set of
  // switches wrong.
  return {d.dimse1(), d.dimse2(), d.dimsd1(), d.dimsd2(), d.dimtix(), d.dimtofl()};
}

using DimSegment = std::vector<AcGePoint3d>;

TEST(Dimensions, SuppressedLinesAreNotDrawnAndTooWideTextsGoOutside) {
  // Text size 2.5, so each character is 0.7 x 2.5 = 1.75 wide. From (0, 0) to (L, 0), dimension line at
  // y = 3: "10.0" is 7 wide and fits in 10; "2.0" is 5.25 wide and does not fit in 2, so it goes one text
  // height beyond the second extension line, to (2 + 2.5, 3).
  const DimSegment ext1{AcGePoint3d(0, 0, 0), AcGePoint3d(0, 3, 0)};
  const DimSegment ext2{AcGePoint3d(10, 0, 0), AcGePoint3d(10, 3, 0)};
  const DimSegment line{AcGePoint3d(0, 3, 0), AcGePoint3d(10, 3, 0)};
  // The halves meet at the middle of the dimension line, x = 5: dimsd1 leaves out the first and
  // dimsd2 the second.
  const DimSegment firstHalf{AcGePoint3d(0, 3, 0), AcGePoint3d(5, 3, 0)};
  const DimSegment secondHalf{AcGePoint3d(5, 3, 0), AcGePoint3d(10, 3, 0)};
  const DimSegment shortExt1{AcGePoint3d(0, 0, 0), AcGePoint3d(0, 3, 0)};
  const DimSegment shortExt2{AcGePoint3d(2, 0, 0), AcGePoint3d(2, 3, 0)};
  const DimSegment shortLine{AcGePoint3d(0, 3, 0), AcGePoint3d(2, 3, 0)};
  // The segments are listed in drawing order. With both halves suppressed the text still stands at
  // (5, 3). At length 2 without switches the text goes out to x = 4.5 and no dimension line is
  // drawn. With dimtix the text stays in the middle, x = 1, and the line is drawn; with dimtofl
  // the line is drawn while the text remains outside.
  const struct {
    double length;
    DimensionSwitchSet switches;
    std::vector<DimSegment> segments;
    AcGePoint3d text;
  } cases[] = {
      {10, {}, {ext1, ext2, line}, AcGePoint3d(5, 3, 0)},
      {10, {true, false, false, false, false, false}, {ext2, line}, AcGePoint3d(5, 3, 0)},
      {10, {false, true, false, false, false, false}, {ext1, line}, AcGePoint3d(5, 3, 0)},
      {10, {true, true, false, false, false, false}, {line}, AcGePoint3d(5, 3, 0)},
      {10, {false, false, true, false, false, false}, {ext1, ext2, secondHalf}, AcGePoint3d(5, 3, 0)},
      {10, {false, false, false, true, false, false}, {ext1, ext2, firstHalf}, AcGePoint3d(5, 3, 0)},
      {10, {false, false, true, true, false, false}, {ext1, ext2}, AcGePoint3d(5, 3, 0)},
      {2, {}, {shortExt1, shortExt2}, AcGePoint3d(4.5, 3, 0)},
      {2, {false, false, false, false, true, false}, {shortExt1, shortExt2, shortLine}, AcGePoint3d(1, 3, 0)},
      {2, {false, false, false, false, false, true}, {shortExt1, shortExt2, shortLine}, AcGePoint3d(4.5, 3, 0)},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    // A new database for each case, so that the drawing holds that one dimension and nothing of
    // the case before.
    AcDbDatabase db;
    db.setLuprec(1);
    db.setTextsize(2.5);
    auto* dimension = new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(c.length, 0, 0), AcGePoint3d(1, 3, 0));
    setSwitches(*dimension, c.switches);
    rvdbtest::appendToModelSpace(db, dimension);
    RvGiDisplayList list;
    ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
    // One more than the segments, for the text, which is drawn last. The assertion also keeps the
    // indexing below within the list.
    ASSERT_EQ(list.size(), c.segments.size() + 1) << i;
    for (size_t k = 0; k < c.segments.size(); ++k) EXPECT_EQ(list[k].points, c.segments[k]) << i << " " << k;
    EXPECT_EQ(list[list.size() - 1].kind, RvGiPrimitive::kText) << i;
    EXPECT_TRUE(list[list.size() - 1].position.isEqualTo(c.text)) << i;
  }
}

TEST(Dimensions, ATextRotationTurnsTheTextFromTheXAxis) {
  AcDbDatabase db;
  // A dimension along (1, 1): its text follows the line until a rotation of 30 degrees is set, which
  // then gives the direction (cos 30, sin 30) whatever the line's own angle.
  auto* dimension = new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 4, 0), AcGePoint3d(0, 1, 0));
  const AcDbObjectId id = rvdbtest::appendToModelSpace(db, dimension);
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  // The text's direction is a unit vector, here (0.707, 0.707) along the measured line.
  EXPECT_TRUE(list[list.size() - 1].direction.isEqualTo(AcGeVector3d(1, 1, 0).normal()));
  AcDbAlignedDimension* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForWrite), Acad::eOk);
  opened->setTextRotation(M_PI / 6);
  // The dimension has to be closed before the second drawing, which could not open it for reading
  // while it is open for writing.
  opened->close();
  // Emptied so that the last record checked below can only be the second drawing's text.
  list.clear();
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  EXPECT_TRUE(list[list.size() - 1].direction.isEqualTo(AcGeVector3d(std::sqrt(3.0) / 2, 0.5, 0)));
}

TEST(Dimensions, HorizontalRotationAndSwitchesSurviveSaveAndReopen) {
  // Two patterns that together give every switch both values.
  const DimensionSwitchSet patterns[] = {{true, false, true, false, true, false},
                                         {false, true, false, true, false, true}};
  // The negative angle must come back as -2.25, not brought into the range 0 to 2 pi, where it
  // would be about 4.03. Both differ from the dimension's own rotation of 0.25, so the two angles
  // cannot be mistaken for each other.
  const double rotations[] = {0.5, -2.25};
  AcDbDatabase db;
  AcDbObjectId ids[2];
  for (int i = 0; i < 2; ++i) {
    auto* d = new AcDbRotatedDimension(0.25, AcGePoint3d(0, 0, 0), AcGePoint3d(2, 1, 0), AcGePoint3d(0, 3, 0), u"<>");
    d->setHorizontalRotation(rotations[i]);
    setSwitches(*d, patterns[i]);
    ids[i] = rvdbtest::appendToModelSpace(db, d);
  }
  AcDbDatabase back(false, true);
  // Filed and read once for both dimensions, then each is found by its handle.
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  for (int i = 0; i < 2; ++i) {
    AcDbObjectId reopened;
    ASSERT_EQ(back.getAcDbObjectId(reopened, false, ids[i].handle()), Acad::eOk);
    AcDbRotatedDimension* r = nullptr;
    ASSERT_EQ(acdbOpenObject(r, reopened, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(r->horizontalRotation(), rotations[i]);
    EXPECT_EQ(switchesOf(*r), patterns[i]) << i;
    EXPECT_EQ(r->rotation(), 0.25);
    EXPECT_EQ(r->xLine2Point(), AcGePoint3d(2, 1, 0));
    EXPECT_EQ(textOf(r), u"<>");
    r->close();
  }
}

TEST(Dimensions, ARecordWrittenBeforeTheSwitchesStillReads) {
  // The dimension part of version 1 ended with the dynamic flag; the aligned part follows it.
  AcDbAlignedDimension base;
  AcDbBinaryDwgFiler out;
  // The qualified call writes the entity part alone. The dimension part is then written by hand
  // below in the old layout, which the present dwgOutFields would not produce.
  ASSERT_EQ(base.AcDbEntity::dwgOutFields(&out), Acad::eOk);
  out.writeUInt32(1);
  out.writePoint3d(AcGePoint3d(7, 8, 0));
  // The flag for the default text position: false, so the point before it counts as set by the
  // user.
  out.writeBool(false);
  out.writeVector3d(AcGeVector3d(0, 0, 1));
  out.writeDouble(0.5);
  out.writeString(u"L=<>");
  out.writeDouble(0.125);
  out.writeHardPointerId(AcDbHardPointerId());
  out.writeBool(true);
  // The aligned part starts here: the two extension line points, the dimension line's point and
  // the oblique angle.
  out.writePoint3d(AcGePoint3d(1, 2, 0));
  out.writePoint3d(AcGePoint3d(4, 6, 0));
  out.writePoint3d(AcGePoint3d(0, 9, 0));
  out.writeDouble(0.75);
  const std::vector<Adesk::UInt8> bytes(out.data(), out.data() + out.size());
  AcDbAlignedDimension read;
  // Values a reader must not keep from before.
  read.setHorizontalRotation(3.0);
  // Version 1 holds neither the switches nor the horizontal rotation, so the reader must set them
  // to false and 0 itself. Starting from true and 3.0 shows whether it does.
  setSwitches(read, {true, true, true, true, true, true});
  AcDbBinaryDwgFiler in(bytes.data(), bytes.size());
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(read.textPosition(), AcGePoint3d(7, 8, 0));
  EXPECT_FALSE(read.isUsingDefaultTextPosition());
  EXPECT_EQ(read.normal(), AcGeVector3d(0, 0, 1));
  EXPECT_EQ(read.elevation(), 0.5);
  EXPECT_EQ(textOf(&read), u"L=<>");
  EXPECT_EQ(read.textRotation(), 0.125);
  EXPECT_TRUE(read.dimensionStyle().isNull());
  EXPECT_TRUE(read.isDynamicDimension());
  EXPECT_EQ(read.xLine1Point(), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(read.xLine2Point(), AcGePoint3d(4, 6, 0));
  EXPECT_EQ(read.dimLinePoint(), AcGePoint3d(0, 9, 0));
  EXPECT_EQ(read.oblique(), 0.75);
  EXPECT_EQ(read.horizontalRotation(), 0.0);
  EXPECT_EQ(switchesOf(read), (DimensionSwitchSet{false, false, false, false, false, false}));
  // A version newer than the reader's is left to a proxy.
  AcDbBinaryDwgFiler newer;
  ASSERT_EQ(base.AcDbEntity::dwgOutFields(&newer), Acad::eOk);
  // Nothing follows the version number, so the refusal has to come from the number alone, before
  // any further field is read.
  newer.writeUInt32(4);
  AcDbBinaryDwgFiler newerIn(newer.data(), newer.size());
  AcDbAlignedDimension refused;
  EXPECT_EQ(refused.dwgInFields(&newerIn), Acad::eMakeMeProxy);
}

TEST(DimensionDamage, DamagedFieldsAreRefused) {
  AcDbDatabase db;
  auto* rotated =
      new AcDbRotatedDimension(0.5, AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0), AcGePoint3d(0, 5, 0), u"<>");
  rotated->setHorizontalRotation(1.5);
  // A mixed set of switches and a horizontal rotation other than 0, so that the later fields of
  // the record hold values too.
  setSwitches(*rotated, {true, false, true, false, true, true});
  // This is the id of the rotated dimension, and it goes to the AcDbRotatedDimension check below.
  const AcDbObjectId aligned = rvdbtest::appendToModelSpace(db, rotated);
  const AcDbObjectId radial =
      rvdbtest::appendToModelSpace(db, new AcDbRadialDimension(AcGePoint3d(), AcGePoint3d(1, 0, 0), 1));
  // Taking the base class lets one function serve both kinds. It drops the results, since no
  // particular value is expected of them.
  auto ask = [](AcDbDimension& d) {
    double v = 0;
    d.measurement(v);
    d.displayedText();
  };
  rvCheckDamagedFields<AcDbRotatedDimension>(aligned, ask);
  rvCheckDamagedFields<AcDbRadialDimension>(radial, ask);
}

}  // namespace
