// Text justification in the stand-in's font: a text is as wide as the font's advances and the box is as
// high as the text. W is the width of "ABCD" at height 2, from the font itself.
#include <gtest/gtest.h>

#include <cmath>

#include "dbents.h"
#include "dbmtext.h"
#include "rvtestfont.h"

namespace {

constexpr double kAlignTol = 1e-9;
const double kAlignW = rvTestFontWidth(u"ABCD", 2.0);

struct AlignmentCase {
  AcDb::TextHorzMode horizontal;
  AcDb::TextVertMode vertical;
  double rotation;
  AcGePoint3d expected;  // the position after adjustAlignment, alignment point (10, 20)
};

TEST(TextAlignment, EachModePutsTheAlignmentPointAtItsSpotOfTheBox) {
  const AlignmentCase cases[] = {
      {AcDb::kTextCenter, AcDb::kTextBase, 0, AcGePoint3d(10 - kAlignW / 2, 20, 0)},
      {AcDb::kTextRight, AcDb::kTextBase, 0, AcGePoint3d(10 - kAlignW, 20, 0)},
      {AcDb::kTextMid, AcDb::kTextBase, 0, AcGePoint3d(10 - kAlignW / 2, 19, 0)},
      {AcDb::kTextLeft, AcDb::kTextTop, 0, AcGePoint3d(10, 18, 0)},
      {AcDb::kTextCenter, AcDb::kTextVertMid, 0, AcGePoint3d(10 - kAlignW / 2, 19, 0)},
      {AcDb::kTextRight, AcDb::kTextTop, 0, AcGePoint3d(10 - kAlignW, 18, 0)},
      {AcDb::kTextCenter, AcDb::kTextBottom, 0, AcGePoint3d(10 - kAlignW / 2, 20, 0)},
      // Turned a quarter: the text runs up, its top towards -x.
      {AcDb::kTextCenter, AcDb::kTextBase, M_PI / 2, AcGePoint3d(10, 20 - kAlignW / 2, 0)},
      {AcDb::kTextRight, AcDb::kTextTop, M_PI / 2, AcGePoint3d(12, 20 - kAlignW, 0)},
  };
  for (const AlignmentCase& c : cases) {
    AcDbText text(AcGePoint3d(0, 0, 0), u"ABCD", AcDbObjectId::kNull, 2.0, c.rotation);
    text.setHorizontalMode(c.horizontal);
    text.setVerticalMode(c.vertical);
    text.setAlignmentPoint(AcGePoint3d(10, 20, 0));
    ASSERT_EQ(text.adjustAlignment(), Acad::eOk);
    EXPECT_NEAR(text.position().x, c.expected.x, kAlignTol) << c.horizontal << " " << c.vertical;
    EXPECT_NEAR(text.position().y, c.expected.y, kAlignTol) << c.horizontal << " " << c.vertical;
    EXPECT_EQ(text.alignmentPoint(), AcGePoint3d(10, 20, 0));
  }
}

TEST(TextAlignment, LeftOnTheBaselineKeepsItsPosition) {
  AcDbText text(AcGePoint3d(3, 4, 0), u"ABCD", AcDbObjectId::kNull, 2.0);
  text.setAlignmentPoint(AcGePoint3d(10, 20, 0));
  ASSERT_EQ(text.adjustAlignment(), Acad::eOk);
  EXPECT_EQ(text.position(), AcGePoint3d(3, 4, 0));
}

TEST(TextAlignment, AlignedTextTakesTheHeightAndFitTextTheWidthThatSpanTheTwoPoints) {
  AcDbText aligned(AcGePoint3d(0, 0, 0), u"ABCD", AcDbObjectId::kNull, 2.0);
  aligned.setHorizontalMode(AcDb::kTextAlign);
  aligned.setAlignmentPoint(AcGePoint3d(0, 11.2, 0));
  ASSERT_EQ(aligned.adjustAlignment(), Acad::eOk);
  EXPECT_NEAR(aligned.height(), 11.2 / (kAlignW / 2), kAlignTol);
  EXPECT_NEAR(aligned.rotation(), M_PI / 2, kAlignTol);
  EXPECT_EQ(aligned.position(), AcGePoint3d(0, 0, 0));

  AcDbText fit(AcGePoint3d(0, 0, 0), u"ABCD", AcDbObjectId::kNull, 2.0);
  fit.setHorizontalMode(AcDb::kTextFit);
  fit.setAlignmentPoint(AcGePoint3d(11.2, 0, 0));
  ASSERT_EQ(fit.adjustAlignment(), Acad::eOk);
  EXPECT_NEAR(fit.widthFactor(), 11.2 / kAlignW, kAlignTol);
  EXPECT_NEAR(fit.height(), 2.0, kAlignTol);
  EXPECT_NEAR(fit.rotation(), 0, kAlignTol);
}

TEST(TextAlignment, ExtentsFollowTheJustification) {
  AcDbText text(AcGePoint3d(0, 0, 0), u"ABCD", AcDbObjectId::kNull, 2.0);
  text.setHorizontalMode(AcDb::kTextCenter);
  text.setAlignmentPoint(AcGePoint3d(10, 20, 0));
  AcDbExtents box;
  ASSERT_EQ(text.getGeomExtents(box), Acad::eOk);
  EXPECT_NEAR(box.minPoint().x, 10 - kAlignW / 2, kAlignTol);
  EXPECT_NEAR(box.minPoint().y, 20, kAlignTol);
  EXPECT_NEAR(box.maxPoint().x, 10 + kAlignW / 2, kAlignTol);
  EXPECT_NEAR(box.maxPoint().y, 22, kAlignTol);
}

TEST(TextAlignment, MTextBoundingPointsAreItsBoxCorners) {
  // Two lines at height 2, the longer "ABCD" W wide; attached at its top left, so the box hangs right
  // and down from the location.
  AcDbMText text;
  text.setLocation(AcGePoint3d(1, 10, 0));
  text.setTextHeight(2.0);
  text.setContents(u"ABCD\\PAB");
  AcGePoint3dArray corners;
  text.getBoundingPoints(corners);
  ASSERT_EQ(corners.length(), 4);
  EXPECT_NEAR(corners[0].x, 1, kAlignTol);
  EXPECT_NEAR(corners[0].y, 10, kAlignTol);
  EXPECT_NEAR(corners[1].x, 1 + text.actualWidth(), kAlignTol);
  EXPECT_NEAR(corners[3].y, 10 - text.actualHeight(), kAlignTol);
  EXPECT_NEAR(text.actualWidth(), kAlignW, kAlignTol);
}

// A line longer than the width set (the stand-in breaks lines at line feeds only) is drawn whole, so its
// box is as wide as the line and a text attached at its middle centre stands centred on its location.
TEST(TextAlignment, MTextLineLongerThanItsWidthIsCentredOnItsLocation) {
  AcDbMText text;
  text.setLocation(AcGePoint3d(10, 20, 0));
  text.setTextHeight(2.0);
  text.setWidth(kAlignW / 2);
  text.setAttachment(AcDbMText::kMiddleCenter);
  text.setContents(u"ABCD");
  AcGePoint3dArray corners;
  text.getBoundingPoints(corners);
  ASSERT_EQ(corners.length(), 4);
  EXPECT_NEAR(text.actualWidth(), kAlignW, kAlignTol);
  EXPECT_NEAR(corners[0].x, 10 - kAlignW / 2, kAlignTol);
  EXPECT_NEAR(corners[1].x, 10 + kAlignW / 2, kAlignTol);
  EXPECT_NEAR(corners[0].y, 21, kAlignTol);
  EXPECT_NEAR(corners[2].y, 19, kAlignTol);
}

TEST(TextAlignment, MTextBoundingPointsFollowAttachmentDirectionAndNormal) {
  // One line "ABCD" at height 2: W wide, 2 high. Corners in the order top left, top right, bottom
  // left, bottom right, worked by hand from the location, the attachment and the text's axes.
  const struct {
    AcDbMText::AttachmentPoint attachment;
    AcGeVector3d direction;
    AcGeVector3d normal;
    AcGePoint3d corners[4];
  } cases[] = {
      // middle centre along X: the location is the box centre
      {AcDbMText::kMiddleCenter,
       AcGeVector3d(1, 0, 0),
       AcGeVector3d(0, 0, 1),
       {AcGePoint3d(-kAlignW / 2, 1, 0), AcGePoint3d(kAlignW / 2, 1, 0), AcGePoint3d(-kAlignW / 2, -1, 0),
        AcGePoint3d(kAlignW / 2, -1, 0)}},
      // bottom right along Y: the text's up is -X
      {AcDbMText::kBottomRight,
       AcGeVector3d(0, 1, 0),
       AcGeVector3d(0, 0, 1),
       {AcGePoint3d(-2, -kAlignW, 0), AcGePoint3d(-2, 0, 0), AcGePoint3d(0, -kAlignW, 0), AcGePoint3d(0, 0, 0)}},
      // top left seen from below: the text's up is -Y, so the box hangs towards +Y
      {AcDbMText::kTopLeft,
       AcGeVector3d(1, 0, 0),
       AcGeVector3d(0, 0, -1),
       {AcGePoint3d(0, 0, 0), AcGePoint3d(kAlignW, 0, 0), AcGePoint3d(0, 2, 0), AcGePoint3d(kAlignW, 2, 0)}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    AcDbMText text;
    text.setTextHeight(2.0);
    text.setContents(u"ABCD");
    text.setNormal(row.normal);
    text.setDirection(row.direction);
    text.setAttachment(row.attachment);
    AcGePoint3dArray corners;
    text.getBoundingPoints(corners);
    ASSERT_EQ(corners.length(), 4);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(corners[i].x, row.corners[i].x, kAlignTol);
      EXPECT_NEAR(corners[i].y, row.corners[i].y, kAlignTol);
      EXPECT_NEAR(corners[i].z, row.corners[i].z, kAlignTol);
    }
  }
}

}  // namespace
