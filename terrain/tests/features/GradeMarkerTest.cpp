// The grade marker: its arrow and grip points, the grade text by the drawing's grade unit, grip moves with
// their clamps, transformation, explode, its picture and the filing of every version.
#include <gtest/gtest.h>

#include <cmath>

#include "FeatureTestSupport.h"
#include "RvDbGradeMarker.h"
#include "dbents.h"
#include "dbpl.h"
#include "gisvg.h"
#include "rvobServices.h"
#include "rvtext.h"
#include "rvtestfont.h"

namespace rvsfgrademarkertest {

using rvsftest::filedBytes;
using rvsftest::readFiled;

// Absolute tolerance for coordinates and lengths that come out of trigonometry or scaling; values
// that are stored or clamped to a constant are mostly compared exactly instead.
constexpr double kTol = 1e-9;
// tan(0.1309) * 4: the head's half width at the height 2.6 (arrow 16 long, head a quarter of it).
const double kHalfHead = 4.0 * std::tan(0.1309);

// Compares the plan position only: a wrong z passes unnoticed, so a test that cares about
// elevation has to compare the whole point.
void expectAt(const AcGePoint3d& p, double x, double y, double tol = kTol) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}

class GradeMarker : public rvsftest::TerrainDrawingTest {
protected:
  // The expected numbers of the tests rest on these arguments: grade 25, distance 12.345, text
  // height 2.6 and precision 2. At that height the arrow is 16 long, so changing 2.6 shifts nearly
  // every coordinate below.
  static std::unique_ptr<RvDbGradeMarker> made(Adesk::UInt8 type, double angle = 0.0,
                                               const AcGePoint3d& at = AcGePoint3d::kOrigin) {
    return std::make_unique<RvDbGradeMarker>(at, angle, type, 25.0, 12.345, u"Standard", 2.6, 3, 4, u"Земля", u"Проект",
                                             2);
  }
};

TEST_F(GradeMarker, TheFullConstructorLaysOutTheArrow) {
  auto m = made(RvDbGradeMarker::kHeadPositive);
  EXPECT_FALSE(m->applyDefaults());
  EXPECT_EQ(m->SizeArrow(), 0.25);
  // The shaft runs from -6 to 6, centred on the position, and the head adds 4 more up to the tip
  // at 10. EndArrow is where the head meets the shaft, not the tip.
  expectAt(m->EndArrow(), 6, 0);
  expectAt(m->WidthArrow(), 6, kHalfHead);
  EXPECT_NEAR(m->WidthArrow().y, 0.526611, 1e-6);
  // The indents are fractions of the text height: 0.4615 * 2.6 = 1.1999, measured from the arrow's
  // axis to either side.
  expectAt(m->TextUp(), 0, 1.1999);
  expectAt(m->TextLower(), 0, -1.1999);
  AcDbPolyline arrow;
  m->GetPolyline(m->position(), AcGeVector3d::kZAxis, arrow);
  ASSERT_EQ(arrow.numVerts(), 3u);
  const double xs[] = {-6, 6, 10};
  for (unsigned i = 0; i < 3; ++i) {
    AcGePoint2d p;
    arrow.getPointAt(i, p);
    EXPECT_NEAR(p.x, xs[i], kTol) << i;
    EXPECT_NEAR(p.y, 0, kTol);
  }
  double start = 0, end = 0;
  arrow.getWidthsAt(0, start, end);
  EXPECT_NEAR(start, 0.2, kTol);  // the shaft: a thirteenth of the height
  arrow.getWidthsAt(1, start, end);
  // Polyline widths are full widths, hence twice the half width. The second segment narrows from
  // there to 0 at the tip, which makes the triangular head.
  EXPECT_NEAR(start, 2 * kHalfHead, kTol);
  EXPECT_EQ(end, 0.0);
  // The head on the negative side: the tip first.
  auto left = made(RvDbGradeMarker::kHeadNegative);
  expectAt(left->EndArrow(), -6, 0);
  // The same polyline is passed in again while it still holds three vertices. The count stays 3
  // afterwards, so GetPolyline replaces the old vertices and does not append to them.
  left->GetPolyline(left->position(), AcGeVector3d::kZAxis, arrow);
  ASSERT_EQ(arrow.numVerts(), 3u);
  AcGePoint2d tip;
  arrow.getPointAt(0, tip);
  EXPECT_NEAR(tip.x, -10, kTol);
  // No head: the shaft alone, the arrow points at the world origin turned about the position.
  auto none = made(0, 0.0, AcGePoint3d(3, 4, 0));
  none->GetPolyline(none->position(), AcGeVector3d::kZAxis, arrow);
  EXPECT_EQ(arrow.numVerts(), 2u);
  expectAt(none->EndArrow(), 0, 0);
}

TEST_F(GradeMarker, GradeTextByTheDrawingsGradeUnit) {
  auto m = made(RvDbGradeMarker::kHeadPositive);
  // The settings are held by reference and changed under an existing marker. gradeString has to
  // look the unit up at each call, as the marker itself is not told of the change.
  RvObSettingsDrawing& settings = rvobSettingsDrawing(&db);
  const struct {
    int unit;
    Adesk::UInt8 precision;
    const char16_t* text;
  } cases[] = {{0, 2, u"2.50"}, {1, 1, u"25.0"}, {2, 4, u"1.4321"}, {7, 1, u"0.0"}};
  // The stored grade 25 is in thousandths. Unit 0 shows it in percent, 25 / 10 = 2.50; unit 1
  // shows it as stored; unit 2 shows the slope angle in degrees, atan(0.025) = 1.4321. An unknown
  // unit such as 7 gives zero, still with the marker's number of decimals.
  for (const auto& c : cases) {
    settings.gradeUnit = c.unit;
    m->setPrecision(c.precision);
    EXPECT_EQ(m->gradeString(), CString(c.text)) << c.unit;
  }
  settings.gradeUnit = 0;
  // The marker's precision is still 1 from the last case, yet the distance has two decimals:
  // precision governs the grade text alone.
  EXPECT_EQ(m->distanceString(), CString(u"12.35"));
  // A text set by hand replaces the computed one entirely and is returned verbatim. The percent
  // signs show that it is not used as a format string.
  m->setGradeText(u"%d ‰");
  m->setDistanceText(u"L=%s");
  EXPECT_EQ(m->gradeString(), CString(u"%d ‰"));
  EXPECT_EQ(m->distanceString(), CString(u"L=%s"));
}

// The grip moves clamp the arrow size, the head angle and the indents; the tip and the shaft's end stay.
TEST_F(GradeMarker, GripMovesWithTheirClamps) {
  auto m = made(RvDbGradeMarker::kHeadNegative);
  AcGePoint3dArray before;
  AcDbIntArray modes, ids;
  m->getGripPoints(before, modes, ids);
  ASSERT_EQ(before.length(), 5);
  EXPECT_EQ(before[2], m->position());
  // Offsets are relative to the marker as the previous move left it, so the moves below build on
  // each other and their order matters.
  const auto move = [&](int index, const AcGeVector3d& offset) { m->moveGripPointsAt(AcDbIntArray({index}), offset); };
  // Rebuilds the arrow and reads its two extremes. Taking vertex 0 as the tip holds only for a
  // head on the negative side, which is the type used here.
  const auto ends = [&] {
    AcDbPolyline arrow;
    m->GetPolyline(m->position(), AcGeVector3d::kZAxis, arrow);
    AcGePoint2d tip, shaftEnd;
    arrow.getPointAt(0, tip);
    arrow.getPointAt(arrow.numVerts() - 1, shaftEnd);
    return std::pair(tip.x, shaftEnd.x);
  };
  const auto [tip, shaftEnd] = ends();
  // Grip 0 sits where the head meets the shaft. With the tip at -10, moving it towards positive x
  // lengthens the head, until the size stops at 0.6 of the arrow's length.
  move(0, AcGeVector3d(100, 0, 0));
  EXPECT_EQ(m->SizeArrow(), 0.6);
  EXPECT_NEAR(ends().first, tip, kTol);
  EXPECT_NEAR(ends().second, shaftEnd, kTol);
  move(0, AcGeVector3d(-100, 0, 0));
  // The lower limit fits the narrowest angle, 0.06: the head's half width is then 0.104042 * 16 *
  // tan(0.06), about 0.1, which is half of the 0.2 wide shaft. The head therefore does not get
  // thinner than the shaft.
  EXPECT_NEAR(m->SizeArrow(), 0.104042, 1e-6);
  EXPECT_NEAR(m->SizeArrow(), RvDbGradeMarker::minSizeArrow(), 0);
  EXPECT_NEAR(ends().first, tip, kTol);
  // Grip 1 is the corner of the head. Only its distance from the axis matters here, and the angle,
  // in radians, is held between 0.06 and 0.5236, about 30 degrees.
  move(1, AcGeVector3d(0, -100, 0));
  EXPECT_EQ(m->AngleArrow(), 0.06);
  move(1, AcGeVector3d(0, 100, 0));
  EXPECT_EQ(m->AngleArrow(), 0.5236);
  move(3, AcGeVector3d(0, -100, 0));
  EXPECT_EQ(m->VerticIndentUp(), 0.4615);
  // A move by one text height, 2.6, adds exactly 1 to the indent, as indents are kept relative to
  // the height.
  move(3, AcGeVector3d(0, 2.6, 0));
  EXPECT_NEAR(m->VerticIndentUp(), 1.4615, kTol);
  expectAt(m->TextUp(), 0, 1.4615 * 2.6);
  // The lower text lies under the axis, so dragging it upwards shrinks its indent, which stops at
  // the same minimum as the upper one.
  move(4, AcGeVector3d(0, 100, 0));
  EXPECT_EQ(m->VerticIndentBelow(), 0.4615);
  // Grip 2 moves the whole marker: the text point follows with its enlarged indent unchanged.
  move(2, AcGeVector3d(1, 2, 0));
  EXPECT_EQ(m->position(), AcGePoint3d(1, 2, 0));
  expectAt(m->TextUp(), 1, 2 + 1.4615 * 2.6);
  // There are only five grips, 0 to 4; an index outside them is ignored and changes nothing.
  move(9, AcGeVector3d(1, 2, 0));
  EXPECT_EQ(m->position(), AcGePoint3d(1, 2, 0));
}

TEST_F(GradeMarker, TransformTurnsAndScales) {
  for (Adesk::UInt8 type : {RvDbGradeMarker::kHeadNegative, RvDbGradeMarker::kHeadPositive}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto m = made(type, 0.3, AcGePoint3d(5, 5, 0));
    ASSERT_EQ(m->transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis)), Acad::eOk);
    // The angle may come back a whole turn away from the expected one, so the difference is
    // reduced by 2 pi before it is compared with zero.
    EXPECT_NEAR(std::remainder(m->angle() - (M_PI / 2 + 0.3), 2 * M_PI), 0.0, 1e-9);
    expectAt(m->position(), -5, 5);
    // Scaling is about the world origin, so it doubles the position to (-10, 10) as well as the
    // height to 5.2.
    ASSERT_EQ(m->transformBy(AcGeMatrix3d::scaling(2.0)), Acad::eOk);
    EXPECT_NEAR(m->textHeight(), 5.2, kTol);
    // The upper text point lies along the normal (-sin, cos) of the marker's angle, at 0.4615
    // times the new height. The formula is the same for both head types, so the text does not
    // change sides with the head.
    expectAt(m->TextUp(), -10 - std::sin(m->angle()) * 0.4615 * 5.2, 10 + std::cos(m->angle()) * 0.4615 * 5.2);
  }
}

// Drawn: the widened arrow and the two texts centred on the position; explode gives the same; the missing
// style draws in "Standard" without renaming the marker's.
TEST_F(GradeMarker, DrawExplodeAndPicture) {
  auto m = made(RvDbGradeMarker::kHeadPositive);
  m->setTextStyleName(u"Нет такого");
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(m.get());
  EXPECT_EQ(m->textStyleName(), CString(u"Нет такого"));
  // The arrow: its shaft a filled band from -6, its head a filled wedge 2 kHalfHead wide narrowing to its tip
  // at 10.
  ASSERT_EQ(list.size(), 4u);
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(list[k].kind, RvGiPrimitive::kPolygon) << k;
    EXPECT_EQ(list[k].traits.fillType, kAcGiFillAlways) << k;
    ASSERT_EQ(list[k].points.size(), 4u) << k;
  }
  // Points 0 and 3 are the two corners of the band's starting edge, so their midpoint lies on the
  // axis at the shaft's end.
  expectAt(list[0].points[0] + (list[0].points[3] - list[0].points[0]) / 2.0, -6, 0);
  const std::vector<AcGePoint3d>& head = list[1].points;
  EXPECT_NEAR(head[0].distanceTo(head[3]), 2 * kHalfHead, kTol);
  // The wedge still has four points, but the last two coincide because the width at the tip is 0.
  expectAt(head[1], 10, 0);
  expectAt(head[2], 10, 0);
  ASSERT_EQ(list[2].kind, RvGiPrimitive::kText);
  EXPECT_EQ(list[2].text, u"2.50");
  const double gradeWidth = rvTestFontWidth(u"2.50", 2.6);
  // The text is placed by its left end on the baseline, so centring moves it left by half its
  // width as measured in the test font.
  expectAt(list[2].position, -gradeWidth / 2, 1.1999);
  EXPECT_EQ(list[3].text, u"12.35");
  // The lower text hangs from its point: the baseline is one text height, 2.6, below -1.1999.
  expectAt(list[3].position, -rvTestFontWidth(u"12.35", 2.6) / 2, -1.1999 - 2.6);
  const std::string picture = rvgiToSvg(list);
  EXPECT_NE(picture.find("2.50"), std::string::npos) << picture;
  EXPECT_NE(picture.find("12.35"), std::string::npos);

  AcDbVoidPtrArray pieces;
  ASSERT_EQ(m->explode(pieces), Acad::eOk);
  const rvsffeaturetest::Handed exploded(pieces);
  // The arrow is one wide polyline here, whereas drawing splits it into two polygons; hence three
  // pieces against four primitives.
  ASSERT_EQ(exploded.size(), 3u);
  const AcDbPolyline* arrow = exploded.at<AcDbPolyline>(0);
  ASSERT_NE(arrow, nullptr);
  double start = 0, end = 0;
  arrow->getWidthsAt(1, start, end);
  EXPECT_NEAR(start, 2 * kHalfHead, kTol);
  ASSERT_NE(exploded.at<AcDbText>(1), nullptr);
  EXPECT_EQ(CString(exploded.at<AcDbText>(1)->textStringConst()), CString(u"2.50"));
  ASSERT_NE(exploded.at<AcDbText>(2), nullptr);
}

// Doubles are compared exactly, derived points included. The DXF round trip uses this too, so its
// text must carry enough digits to restore each number bit for bit.
void expectSameMarker(const RvDbGradeMarker& a, const RvDbGradeMarker& b) {
  EXPECT_EQ(a.position(), b.position());
  EXPECT_EQ(a.angle(), b.angle());
  EXPECT_EQ(a.type(), b.type());
  EXPECT_EQ(a.grade(), b.grade());
  EXPECT_EQ(a.distance(), b.distance());
  EXPECT_EQ(a.textStyleName(), b.textStyleName());
  EXPECT_EQ(a.textHeight(), b.textHeight());
  EXPECT_EQ(a.leftPointNumber(), b.leftPointNumber());
  EXPECT_EQ(a.rightPointNumber(), b.rightPointNumber());
  EXPECT_EQ(a.leftPointSurface(), b.leftPointSurface());
  EXPECT_EQ(a.rightPointSurface(), b.rightPointSurface());
  EXPECT_EQ(a.SizeArrow(), b.SizeArrow());
  EXPECT_EQ(a.AngleArrow(), b.AngleArrow());
  EXPECT_EQ(a.Shift(), b.Shift());
  EXPECT_EQ(a.VerticIndentUp(), b.VerticIndentUp());
  EXPECT_EQ(a.VerticIndentBelow(), b.VerticIndentBelow());
  EXPECT_EQ(a.EndArrow(), b.EndArrow());
  EXPECT_EQ(a.WidthArrow(), b.WidthArrow());
  EXPECT_EQ(a.TextUp(), b.TextUp());
  EXPECT_EQ(a.TextLower(), b.TextLower());
  EXPECT_EQ(a.applyDefaults(), b.applyDefaults());
  EXPECT_EQ(a.precision(), b.precision());
  EXPECT_EQ(a.gradeText(), b.gradeText());
  EXPECT_EQ(a.distanceText(), b.distanceText());
}

// Neighbouring fields of one type get different values, such as -7 and 9 or the two surface names,
// so that a swap in filing shows up as well as a loss.
std::unique_ptr<RvDbGradeMarker> changedMarker() {
  auto m = std::make_unique<RvDbGradeMarker>(AcGePoint3d(1, 2, 3), 0.4, RvDbGradeMarker::kHeadNegative, -12.5, 40.25,
                                             u"Standard", 3.0, -7, 9, u"Земля", u"Проект", 3);
  m->moveGripPointsAt(AcDbIntArray({0}), AcGeVector3d(1, 0, 0));
  m->moveGripPointsAt(AcDbIntArray({3}), AcGeVector3d(0, 1, 0));
  m->setGradeText(u"1:20");
  m->setDistanceText(u"L");
  m->setVerticIndentBelow(0.9);
  return m;
}

TEST_F(GradeMarker, SaveReopenDxfAndCloneKeepEveryFieldTheHostCopiesNothing) {
  auto was = changedMarker();
  RvDbGradeMarker read;
  ASSERT_EQ(readFiled(read, filedBytes(*was, &db), &db), Acad::eOk);
  expectSameMarker(read, *was);
  RvDbGradeMarker fromDxf;
  const std::string text = rvsftest::dxfText(*was, &db);
  ASSERT_EQ(rvsftest::readDxf(fromDxf, text, &db), Acad::eOk) << text;
  expectSameMarker(fromDxf, *was);
  // The stated groups alone, as earlier writers made them, still read.
  const size_t rest = text.find(" 44\n");
  // The grade and distance texts are written from group 44 on, so a record cut before it reads
  // successfully and leaves the grade text empty.
  ASSERT_NE(rest, std::string::npos);
  RvDbGradeMarker earlier;
  ASSERT_EQ(rvsftest::readDxf(earlier, text.substr(0, rest), &db), Acad::eOk);
  EXPECT_EQ(earlier.rightPointSurface(), CString(u"Проект"));
  EXPECT_EQ(earlier.gradeText(), CString());
  // A wrong group stops the reading with the fields read so far kept.
  const size_t grade = text.find(" 41\n");
  ASSERT_NE(grade, std::string::npos);
  RvDbGradeMarker cut;
  const std::u16string input = rv::fromUtf8(text.substr(0, grade) + "999\nx\n");
  AcDbDxfFiler filer(input.c_str(), &db);
  // Unlike a successful read, this leaves the object half filled: the angle precedes group 41 and
  // has already been taken over, with no rollback.
  EXPECT_EQ(cut.dxfInFields(&filer), Acad::eInvalidDxfCode);
  EXPECT_NE(rv::toUtf8(filer.errorMessage()).find("expected group code 41"), std::string::npos);
  EXPECT_EQ(cut.angle(), was->angle());

  const std::unique_ptr<RvDbGradeMarker> clone(RvDbGradeMarker::cast(was->clone()));
  expectSameMarker(*clone, *was);
  // hostCopiesOf also expects both clone calls to return eOk, so the marker is skipped silently
  // and its absence is no error for the host.
  const AcDbObjectId id = rvsftest::appendEntity(db, changedMarker().release());
  AcDbDatabase other;
  // The host's copy and block write leave the marker out.
  for (const AcDbObjectId& copyId : rvsffeaturetest::hostCopiesOf(db, other, id)) EXPECT_TRUE(copyId.isNull());
}

// Hand-built records of the earlier versions: fields 2 to 9 after the version, then by version.
TEST_F(GradeMarker, EarlierVersionsReadPerTheirLayout) {
  // Versions 1 and 2 store no precision and take it from the drawing. The value 3 differs from the
  // 2 put back at the end, so the tests can tell where it came from.
  rvobSettingsDrawing(&db).markerPrecision = 3;
  const auto record = [&](Adesk::UInt32 version) {
    auto filer = std::make_unique<AcDbBinaryDwgFiler>(AcDb::kFileFiler, &db);
    RvDbGradeMarker blank;
    // The qualified call writes the base entity's part alone; the marker's own version number must
    // follow directly after it.
    blank.RvDbEntity::dwgOutFields(filer.get());
    filer->writeUInt32(version);
    filer->writePoint3d(AcGePoint3d(0, 0, 0));
    filer->writeDouble(0.0);
    filer->writeUInt8(RvDbGradeMarker::kHeadPositive);
    filer->writeDouble(25.0);
    filer->writeDouble(10.0);
    filer->writeString(u"Standard");
    filer->writeDouble(2.6);
    filer->writeUInt32(1);
    filer->writeUInt32(2);
    filer->writeString(u"А");
    filer->writeString(u"Б");
    if (version >= 2) {
      for (double v : {0.2, 0.5, 0.6, 0.3, 1.5}) filer->writeDouble(v);
      filer->writeBool(false);
      // Distinct points reveal their order: TextLower is the fourth, (3, 3). These points are
      // impossible for this arrow, so getting them back shows that version 2 keeps the stored
      // points where version 1 computes them.
      for (int i = 0; i < 4; ++i) filer->writePoint3d(AcGePoint3d(i, i, 0));
    }
    // Versions 3 and 4 hold a flag in the place where version 5 has a precision byte; a true flag
    // reads as precision 1.
    if (version == 3 || version == 4) filer->writeBool(true);
    if (version == 5) filer->writeUInt8(4);
    if (version >= 4) {
      filer->writeString(u"G");
      filer->writeString(u"D");
    }
    return rvsftest::writtenBytes(*filer);
  };
  RvDbGradeMarker v1;
  // Set beforehand to show that reading a record without a shift resets the field to 0 and does
  // not keep the object's earlier value.
  v1.setShift(7);
  ASSERT_EQ(readFiled(v1, record(1), &db), Acad::eOk);
  EXPECT_EQ(v1.precision(), 3);
  EXPECT_EQ(v1.Shift(), 0.0);
  EXPECT_EQ(v1.AngleArrow(), 0.1309);
  EXPECT_EQ(v1.SizeArrow(), 0.25);
  expectAt(v1.EndArrow(), 6, 0);  // recomputed
  RvDbGradeMarker v2;
  ASSERT_EQ(readFiled(v2, record(2), &db), Acad::eOk);
  EXPECT_EQ(v2.precision(), 3);
  EXPECT_EQ(v2.AngleArrow(), 0.2);
  EXPECT_EQ(v2.Shift(), 1.5);
  EXPECT_EQ(v2.TextLower(), AcGePoint3d(3, 3, 0));
  RvDbGradeMarker v3;
  ASSERT_EQ(readFiled(v3, record(3), &db), Acad::eOk);
  EXPECT_EQ(v3.precision(), 1);
  EXPECT_TRUE(v3.gradeText().IsEmpty());
  RvDbGradeMarker v4;
  ASSERT_EQ(readFiled(v4, record(4), &db), Acad::eOk);
  EXPECT_EQ(v4.precision(), 1);
  EXPECT_EQ(v4.gradeText(), CString(u"G"));
  RvDbGradeMarker v5;
  ASSERT_EQ(readFiled(v5, record(5), &db), Acad::eOk);
  EXPECT_EQ(v5.precision(), 4);
  EXPECT_EQ(v5.distanceText(), CString(u"D"));
  RvDbGradeMarker v6;
  // A version above 5 is refused with eMakeMeProxy, the host's signal to keep the object as a
  // proxy.
  EXPECT_EQ(readFiled(v6, record(6), &db), Acad::eMakeMeProxy);
  rvobSettingsDrawing(&db).markerPrecision = 2;
}

}  // namespace rvsfgrademarkertest
