// Parabolas that join an existing parabola, and common tangents. A join is checked on the parabola
// itself: the end lies on it and the grades agree there.
#include "RvGeParabola.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// y = −0.0005·(x − 300)² + 20 over [200, 400]: a crest of radius 1000 topping at (300, 20).
const RvGeParabola kJoinCrest(AcGePoint2d(200, 15), 0.1, -0.1, 200);

::testing::AssertionResult joinsParabola(const RvGeParabola& p, const RvGeParabola& target, bool atEnd) {
  const AcGePoint2d at = atEnd ? p.endPoint() : p.basePoint();
  const double grade = atEnd ? p.gradeOut() : p.gradeIn();
  const double t = at.x - target.basePoint().x;
  const double off = std::fabs(target.pointAtLengthProj(t).y - at.y);
  const double gradeGap = std::fabs(target.gradeAtParam(t) - grade);
  if (off < 1e-6 && gradeGap < 1e-6 && target.isOn(at, false)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "off by " << off << ", grade differs by " << gradeGap;
}

// A crest whose grade is 0.08 at (250, 7.75), where the sag curve of length 100 from (150, 1.25) with grade
// 0.05 and the sag of length 70 from (180, 4.6) with grade 0.01 (radius −1000) end.
const RvGeParabola kJoinCrestLow(AcGePoint2d(230, 5.95), 0.1, -0.1, 200);
const AcGeLineSeg2d kJoinRise(AcGePoint2d(0, 2.8), AcGePoint2d(300, 5.8));  // +1 % through (180, 4.6)

RvGeParabola mirroredAt(RvGeParabola p, double x) {
  p.mirrorVert(AcGePoint2d(x, 0));
  return p;
}
}  // namespace

TEST(ParabolaJoinFillets, DirectionToParabola) {
  // From a point of the +1 % line y = 0.01x + 10 with its grade.
  RvGeParabola p;
  ASSERT_EQ(RvGeParabola::fillet_VP_PointStart(AcGeVector2d(1, 0.01), kJoinCrest, AcGePoint2d(100, 11), p, 0), 1);
  EXPECT_EQ(p.basePoint(), AcGePoint2d(100, 11));
  EXPECT_DOUBLE_EQ(p.gradeIn(), 0.01);
  EXPECT_TRUE(joinsParabola(p, kJoinCrest, true));
  // The same through a tangent segment.
  RvGeParabola q;
  const AcGeLineSeg2d line(AcGePoint2d(0, 10), AcGePoint2d(150, 11.5));
  ASSERT_EQ(RvGeParabola::fillet_TP_PointStart(line, kJoinCrest, AcGePoint2d(100, 11), q, 0), 1);
  EXPECT_NEAR(q.lengthProj(), p.lengthProj(), 1e-9);
  // The mirror image: a curve leaving the mirrored crest and ending at the mirrored point.
  RvGeParabola m;
  ASSERT_EQ(
      RvGeParabola::fillet_PV_PointEnd(mirroredAt(kJoinCrest, 100), AcGeVector2d(1, -0.01), AcGePoint2d(100, 11), m, 0),
      1);
  const RvGeParabola back = mirroredAt(p, 100);
  EXPECT_NEAR(m.basePoint().x, back.basePoint().x, 1e-9);
  EXPECT_NEAR(m.basePoint().y, back.basePoint().y, 1e-9);
  EXPECT_NEAR(m.gradeIn(), back.gradeIn(), 1e-12);
  EXPECT_NEAR(m.gradeOut(), -0.01, 1e-12);
  // A vertical direction has no grade.
  EXPECT_EQ(RvGeParabola::fillet_VP_PointStart(AcGeVector2d(0, 1), kJoinCrest, AcGePoint2d(100, 11), p, 1), 0);
}

TEST(ParabolaJoinFillets, StartOnAParabolaOrAnArc) {
  // From the sag y = 0.0005·(x − 100)² over [0, 200], leaving it at (150, 1.25) with grade 0.05.
  const RvGeParabola sag(AcGePoint2d(0, 5), -0.1, 0.1, 200);
  const AcGePoint2d start = sag.pointAtLengthProj(150);
  RvGeParabola p;
  ASSERT_EQ(RvGeParabola::fillet_PP_PointStart(sag, kJoinCrestLow, start, p, 0), 1);
  EXPECT_NEAR(p.lengthProj(), 100, 1e-9);
  EXPECT_NEAR(p.gradeOut(), 0.08, 1e-12);
  EXPECT_TRUE(joinsParabola(p, sag, false));
  EXPECT_TRUE(joinsParabola(p, kJoinCrestLow, true));
  EXPECT_EQ(RvGeParabola::fillet_PP_PointStart(sag, kJoinCrestLow, AcGePoint2d(150, 40), p, 0), 0);  // off P1
  // Through a point: the curve found joins both and passes the point.
  const AcGePoint2d q = p.pointAtLengthProj(p.lengthProj() / 3);
  RvGeParabola through;
  ASSERT_EQ(RvGeParabola::fillet_PP_PointOn(sag, kJoinCrestLow, q, through, 0), 1);
  EXPECT_NEAR(through.pointAtLengthProj(q.x - through.basePoint().x).y, q.y, 1e-7);
  EXPECT_TRUE(joinsParabola(through, kJoinCrestLow, true));
  EXPECT_TRUE(joinsParabola(through, sag, false));
  // Ending at (250, 7.75) with the crest's grade gives the same curve.
  ASSERT_EQ(RvGeParabola::fillet_PP_PointEnd(sag, kJoinCrestLow, AcGePoint2d(250, 7.75), p, 0), 1);
  EXPECT_NEAR(p.basePoint().x, 150, 1e-6);
  EXPECT_TRUE(joinsParabola(p, sag, false));
  EXPECT_TRUE(joinsParabola(p, kJoinCrestLow, true));

  // From a sag circle bottoming at (100, 0).
  const AcGeCircArc2d circle(AcGePoint2d(100, 1000), 1000);
  const AcGePoint2d onCircle(150, 1000 - std::sqrt(1000.0 * 1000 - 2500));
  ASSERT_EQ(RvGeParabola::fillet_CP_PointStart(circle, kJoinCrestLow, onCircle, p, 0), 1);
  EXPECT_NEAR(p.gradeIn(), 50 / std::sqrt(1000.0 * 1000 - 2500), 1e-9);
  EXPECT_TRUE(joinsParabola(p, kJoinCrestLow, true));
  AcArray<RvGeParabola> out;
  ASSERT_EQ(RvGeParabola::fillet_CP_PointOn(circle, kJoinCrestLow, p.pointAtLengthProj(30), out, 0), 1);
  for (int i = 0; i < out.length(); ++i) EXPECT_TRUE(joinsParabola(out[i], kJoinCrestLow, true));
}

TEST(ParabolaJoinFillets, TangentToParabolaByRadiusAndPoint) {
  const AcGeLineSeg2d rise = kJoinRise;
  AcArray<RvGeParabola> out;
  ASSERT_EQ(RvGeParabola::fillet_TP_Radius(rise, kJoinCrestLow, -1000, out, 0), 1);
  ASSERT_EQ(out.length(), 1);
  EXPECT_NEAR(out[0].lengthProj(), 70, 1e-9);
  EXPECT_NEAR(out[0].basePoint().x, 180, 1e-9);
  EXPECT_NEAR(out[0].topRadius(), -1000, 1e-9);
  EXPECT_TRUE(joinsParabola(out[0], kJoinCrestLow, true));
  // The crest's own radius leaves the equation without its only term in the length: nothing.
  EXPECT_EQ(RvGeParabola::fillet_TP_Radius(rise, kJoinCrestLow, kJoinCrestLow.topRadius(), out, 1), 0);
  EXPECT_EQ(out.length(), 0);

  RvGeParabola p;
  const AcGePoint2d q = RvGeParabola(AcGePoint2d(150, 6.5), 0.01, 0.0, 100).pointAtLengthProj(10);
  if (RvGeParabola::fillet_TP_PointOn(rise, kJoinCrest, q, p, 1) == 1) {
    EXPECT_NEAR(p.pointAtLengthProj(q.x - p.basePoint().x).y, q.y, 1e-8);
    EXPECT_TRUE(joinsParabola(p, kJoinCrest, true));
  }
  // Ending at a point of the crest.
  const AcGePoint2d end = kJoinCrest.pointAtLengthProj(40);
  ASSERT_EQ(RvGeParabola::fillet_TP_PointEnd(rise, kJoinCrest, end, p, 1), 1);
  EXPECT_TRUE(joinsParabola(p, kJoinCrest, true));
  EXPECT_EQ(RvGeParabola::fillet_TP_PointEnd(rise, kJoinCrest, AcGePoint2d(240, 0), p, 1), 0);  // off P2
}

TEST(ParabolaJoinFillets, ParabolaToTangentMirrors) {
  // The crest mirrored in x = 100 leads into a −1 % tangent.
  const AcGeLineSeg2d rise = kJoinRise;
  const RvGeParabola crest = mirroredAt(kJoinCrest, 100);
  const RvGeParabola crestLow = mirroredAt(kJoinCrestLow, 100);
  AcGeLineSeg2d fall = rise;
  fall.mirror(AcGeLine2d(AcGePoint2d(100, 0), AcGeVector2d(0, 1)));
  const AcGePoint2d end = kJoinCrest.pointAtLengthProj(40);
  RvGeParabola forward, mirrored;
  ASSERT_EQ(RvGeParabola::fillet_TP_PointEnd(rise, kJoinCrest, end, forward, 1), 1);
  ASSERT_EQ(RvGeParabola::fillet_PT_PointStart(crest, fall, AcGePoint2d(200 - end.x, end.y), mirrored, 1), 1);
  const RvGeParabola expected = mirroredAt(forward, 100);
  EXPECT_NEAR(mirrored.basePoint().x, expected.basePoint().x, 1e-9);
  EXPECT_NEAR(mirrored.lengthProj(), expected.lengthProj(), 1e-9);
  EXPECT_TRUE(joinsParabola(mirrored, crest, false));

  AcArray<RvGeParabola> out;
  ASSERT_EQ(RvGeParabola::fillet_PT_Radius(crestLow, fall, -1000, out, 0), 1);
  ASSERT_EQ(out.length(), 1);
  EXPECT_NEAR(out[0].endPoint().x, 20, 1e-9);  // the mirror image of the start at station 180
  EXPECT_NEAR(out[0].topRadius(), -1000, 1e-9);
  EXPECT_NEAR(out[0].gradeOut(), -0.01, 1e-12);
  EXPECT_TRUE(joinsParabola(out[0], crestLow, false));
}

TEST(ParabolaJoinFillets, CommonTangents) {
  // y = −0.01x² over [−20, 20] and the same crest moved to x = 50 share the line y = 0.
  const RvGeParabola left(AcGePoint2d(-20, -4), 0.4, -0.4, 40);
  const RvGeParabola right(AcGePoint2d(30, -4), 0.4, -0.4, 40);
  AcGeLineSeg2d segment;
  ASSERT_EQ(RvGeParabola::fillet_Tangent_PP(left, right, segment), 1);
  EXPECT_NEAR(segment.startPoint().x, 0, 1e-4);
  EXPECT_NEAR(segment.endPoint().x, 50, 1e-4);
  EXPECT_NEAR(segment.startPoint().y, 0, 1e-7);
  EXPECT_NEAR(segment.endPoint().y, 0, 1e-7);
  // The same crest lifted by 5 has its parallel tangents 5 apart: no common one.
  const RvGeParabola lifted(AcGePoint2d(-20, 1), 0.4, -0.4, 40);
  EXPECT_EQ(RvGeParabola::fillet_Tangent_PP(left, lifted, segment), 0);

  // The circle of radius 10 about (50, −10) also touches y = 0 at its top.
  const AcGeCircArc2d circle(AcGePoint2d(50, -10), 10, 3.3, 6.0);
  ASSERT_EQ(RvGeParabola::fillet_Tangent_PC(left, circle, segment), 1);
  EXPECT_NEAR(segment.endPoint().x, 50, 1e-4);
  EXPECT_NEAR(segment.endPoint().y, 0, 1e-6);
}

TEST(ParabolaJoinFillets, RadiusSearchesReportNothingFound) {
  // A circle far below and a huge radius: no solution, and the member says so.
  const AcGeCircArc2d farCircle(AcGePoint2d(300, -5000), 10);
  AcArray<RvGeParabola> out;
  out.append(RvGeParabola());
  EXPECT_EQ(RvGeParabola::fillet_CP_Radius(farCircle, kJoinCrest, 1e9, out, 0), 0);
  EXPECT_EQ(out.length(), 0);
  EXPECT_EQ(RvGeParabola::fillet_PC_Radius(kJoinCrest, farCircle, 1e9, out, 0), 0);
}

TEST(ParabolaJoinFillets, ArcAndParabolaBothWays) {
  // The sag circle bottoming at (100, 0) and the low crest; their join of length about 100 leaves the
  // circle at station 150 and reaches the crest near (250, 7.75). In the mirror through the circle's
  // centre (x = 100) the circle stays and the crest comes first.
  const AcGeCircArc2d circle(AcGePoint2d(100, 1000), 1000);
  const RvGeParabola crestFirst = mirroredAt(kJoinCrestLow, 100);
  const AcGePoint2d onCircle(150, 1000 - std::sqrt(1000.0 * 1000 - 2500));
  const double radius = 100 / 0.03;

  AcArray<RvGeParabola> out;
  ASSERT_EQ(RvGeParabola::fillet_CP_Radius(circle, kJoinCrestLow, radius, out, 0), 1);
  for (int i = 0; i < out.length(); ++i) {
    EXPECT_NEAR(std::fabs(out[i].topRadius()), radius, 1e-3);
    EXPECT_NEAR(out[i].basePoint().distanceTo(circle.center()), 1000, 1e-6);
    EXPECT_TRUE(joinsParabola(out[i], kJoinCrestLow, true));
  }
  ASSERT_EQ(RvGeParabola::fillet_PC_Radius(crestFirst, circle, radius, out, 0), 1);
  for (int i = 0; i < out.length(); ++i) {
    EXPECT_NEAR(std::fabs(out[i].topRadius()), radius, 1e-3);
    EXPECT_NEAR(out[i].endPoint().distanceTo(circle.center()), 1000, 1e-6);
    EXPECT_TRUE(joinsParabola(out[i], crestFirst, false));
  }

  const RvGeParabola sag(AcGePoint2d(0, 5), -0.1, 0.1, 200);
  ASSERT_EQ(RvGeParabola::fillet_PP_Radius(sag, kJoinCrestLow, radius, out, 0), 1);
  for (int i = 0; i < out.length(); ++i) {
    EXPECT_NEAR(std::fabs(out[i].topRadius()), radius, 1e-3);
    EXPECT_TRUE(joinsParabola(out[i], sag, false));
    EXPECT_TRUE(joinsParabola(out[i], kJoinCrestLow, true));
  }

  // Ending at a point of the crest: from the circle, and in the mirror from the crest onto the circle.
  RvGeParabola one;
  ASSERT_EQ(RvGeParabola::fillet_CP_PointStart(circle, kJoinCrestLow, onCircle, one, 0), 1);
  const AcGePoint2d end = one.endPoint();
  ASSERT_EQ(RvGeParabola::fillet_CP_PointEnd(circle, kJoinCrestLow, end, out), 1);
  for (int i = 0; i < out.length(); ++i) {
    EXPECT_NEAR(out[i].endPoint().x, end.x, 1e-9);
    EXPECT_NEAR(out[i].basePoint().distanceTo(circle.center()), 1000, 1e-6);
    EXPECT_TRUE(joinsParabola(out[i], kJoinCrestLow, true));
  }
  const AcGePoint2d mirroredEnd(200 - end.x, end.y);
  ASSERT_EQ(RvGeParabola::fillet_PC_PointStart(crestFirst, circle, mirroredEnd, out), 1);
  for (int i = 0; i < out.length(); ++i) {
    EXPECT_NEAR(out[i].endPoint().distanceTo(circle.center()), 1000, 1e-6);
    EXPECT_TRUE(joinsParabola(out[i], crestFirst, false));
  }
  const AcGePoint2d mirroredOnCircle(50, onCircle.y);
  ASSERT_EQ(RvGeParabola::fillet_PC_PointEnd(crestFirst, circle, mirroredOnCircle, one, 0), 1);
  EXPECT_NEAR(one.basePoint().x, mirroredEnd.x, 1e-6);
  EXPECT_TRUE(joinsParabola(one, crestFirst, false));
  ASSERT_EQ(RvGeParabola::fillet_PC_PointOn(crestFirst, circle, one.pointAtLengthProj(40), out, 0), 1);
  for (int i = 0; i < out.length(); ++i) EXPECT_TRUE(joinsParabola(out[i], crestFirst, false));
  // A start that does not lie on the parabola leaves the array as it was.
  out.removeAll();
  out.append(one);
  EXPECT_EQ(RvGeParabola::fillet_PC_PointStart(crestFirst, circle, AcGePoint2d(0, 100), out), 0);
  EXPECT_EQ(out.length(), 1);
}
