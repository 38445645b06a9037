// The grips of the parabolic curve in a view that maps station s and elevation y to the drawing point
// (0.5·s, 5·y): their places, drags, dimensions and typed values, checked against the closed form
// y = y0 + g0·t + (g1 − g0)·t²/(2L).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileView.h"
#include "SegmentTestSupport.h"
#include "dbdim.h"
#include "rvgripedit.h"

namespace {

using PbGrip = RvDbProfileEntityCurveParabolic;

// Grip order of the curve.
enum PbGripIndex { kPbStart, kPbEnd, kPbMiddle, kPbStartAlong, kPbEndAlong, kPbMove, kPbStartGrade, kPbEndGrade };

class ParabolicGripTest : public rvpfsegtest::SegmentDrawingTest {
protected:
  // Start (100, 10), +2 % / −2 %, L 100: end (200, 10), middle (150, 10.5); drawing (50, 50), (100, 50).
  AcDbObjectId crestId() { return addSegment(new PbGrip(AcGePoint2d(100, 10), 0.02, -0.02, 100)); }
  RvGeParabola parabolaOf(const AcDbObjectId& id) {
    PbGrip* curve = nullptr;
    EXPECT_EQ(acdbOpenObject(curve, id, AcDb::kForRead), Acad::eOk);
    if (curve == nullptr) return RvGeParabola();
    const RvGeParabola p = curve->parabola();
    curve->close();
    return p;
  }
  void expectCurve(const AcDbObjectId& id, AcGePoint2d start, double g0, double g1, double l, double tol = 1e-9) {
    const RvGeParabola p = parabolaOf(id);
    EXPECT_NEAR(p.basePoint().x, start.x, tol);
    EXPECT_NEAR(p.basePoint().y, start.y, tol);
    EXPECT_NEAR(p.gradeIn(), g0, tol);
    EXPECT_NEAR(p.gradeOut(), g1, tol);
    EXPECT_NEAR(p.lengthProj(), l, tol);
  }
  // Makes the grip hot and releases it moved by the drawing vector.
  void dragGrip(const AcDbObjectId& id, int grip, const AcGeVector3d& by) {
    RvGripEdit edit(id);
    ASSERT_EQ(edit.select(), Acad::eOk);
    ASSERT_EQ(edit.hot(grip), AcDbGripOperations::eOk);
    ASSERT_EQ(edit.release(edit.grips()[grip]->gripPoint() + by), Acad::eOk);
  }
  // Makes the grip hot, drags it when asked and types the value into its dimension.
  void typeInto(const AcDbObjectId& id, int grip, double value, const AcGePoint3d* dragTo = nullptr) {
    RvGripEdit edit(id);
    ASSERT_EQ(edit.select(), Acad::eOk);
    ASSERT_EQ(edit.hot(grip), AcDbGripOperations::eOk);
    if (dragTo != nullptr) { ASSERT_EQ(edit.drag(*dragTo), Acad::eOk); }
    ASSERT_EQ(edit.typeValue(value), Acad::eOk);
  }
  std::u16string dimensionText(const AcDbDimData* data) {
    ACHAR* text = data->dimension()->dimensionText();
    std::u16string copy(text != nullptr ? text : u"");
    acutDelString(text);
    return copy;
  }
};

TEST_F(ParabolicGripTest, EightGripsAtTheirPlacesWithTheirTips) {
  const AcDbObjectId id = crestId();
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.grips().length(), 8);
  // One hundredth of the view height (100) is one drawing unit; a and b are the unit drawing images
  // of the tangents (1, 0.02) and (1, -0.02), that is (0.5, 0.1) and (0.5, -0.1) normalised.
  const AcGeVector3d a = AcGeVector3d(0.5, 0.1, 0).normal();
  const AcGeVector3d b = AcGeVector3d(0.5, -0.1, 0).normal();
  const struct {
    int grip;
    AcGePoint3d point;
    const char16_t* tip;
  } expected[] = {
      {kPbStart, AcGePoint3d(50, 50, 0), u"Изменить положение начальной точки кривой"},
      {kPbEnd, AcGePoint3d(100, 50, 0), u"Изменить положение конечной точки кривой"},
      {kPbMiddle, AcGePoint3d(75, 52.5, 0), u"Изменить положение средней точки кривой"},
      {kPbStartAlong, AcGePoint3d(50, 50, 0) - a * 2, u"Перемещение начальной точки по кривой"},
      {kPbEndAlong, AcGePoint3d(100, 50, 0) + b * 2, u"Перемещение конечной точки по кривой"},
      {kPbMove, AcGePoint3d(75, 50, 0), u"Переместить кривую"},
      {kPbStartGrade, AcGePoint3d(50, 50, 0) - a * 6, u"Изменить уклон в начальной точке кривой"},
      {kPbEndGrade, AcGePoint3d(100, 50, 0) + b * 6, u"Изменить уклон в конечной кривой"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.grip);
    EXPECT_TRUE(edit.grips()[e.grip]->gripPoint().isEqualTo(e.point));
    ASSERT_EQ(edit.hover(e.grip), Acad::eOk);
    EXPECT_EQ(edit.toolTip(), e.tip);
  }
}

TEST_F(ParabolicGripTest, DragsByKind) {
  const struct {
    const char* name;
    int grip;
    AcGeVector3d by;  // drawing units: 2 per station, 0.2 per metre of elevation
    AcGePoint2d start;
    double g0, g1, l;
  } cases[] = {
      // Through (100, 10), (150, 11.5), (200, 10): g0 = −g1 and the middle rises g0·L/4.
      {"middle keeps both ends", kPbMiddle, AcGeVector3d(0, 5, 0), AcGePoint2d(100, 10), 0.06, -0.06, 100},
      {"move translates", kPbMove, AcGeVector3d(10, 5, 0), AcGePoint2d(120, 11), 0.02, -0.02, 100},
      // Onto the curve's own parabola at t = −20: (80, 9.52), grade 0.02 + 0.04·20/100.
      {"start along extends", kPbStartAlong, AcGeVector3d(-10, -2.4, 0), AcGePoint2d(80, 9.52), 0.028, -0.02, 120},
      // At t = 50 on the curve: the end (150, 10.5) with grade 0.
      {"end along shortens", kPbEndAlong, AcGeVector3d(-25, 2.5, 0), AcGePoint2d(100, 10), 0.02, 0.0, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId id = crestId();
    dragGrip(id, c.grip, c.by);
    expectCurve(id, c.start, c.g0, c.g1, c.l);
  }
  // Start point dragged to (110, 10): y(t) = 10 + g0·t + c·t² through (40, 0.5) and (90, 0).
  const AcDbObjectId id = crestId();
  dragGrip(id, kPbStart, AcGeVector3d(5, 0, 0));
  const double c2 = (0.5 / 40) / (40 - 90);
  const double g0 = 0.5 / 40 - c2 * 40;
  expectCurve(id, AcGePoint2d(110, 10), g0, g0 + 2 * c2 * 90, 90);
}

TEST_F(ParabolicGripTest, DragsThatWouldBreakTheCurveChangeNothing) {
  const struct {
    const char* name;
    int grip;
    AcGeVector3d by;
  } cases[] = {
      {"start past the middle", kPbStart, AcGeVector3d(30, 0, 0)},
      {"end before the middle", kPbEnd, AcGeVector3d(-30, 0, 0)},
      {"middle past the end", kPbMiddle, AcGeVector3d(30, 0, 0)},
      {"start along past the end", kPbStartAlong, AcGeVector3d(60, 0, 0)},
      {"end along before the start", kPbEndAlong, AcGeVector3d(-60, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId id = crestId();
    dragGrip(id, c.grip, c.by);
    expectCurve(id, AcGePoint2d(100, 10), 0.02, -0.02, 100);
  }
  // The start grade handle dragged straight above the start point gives no grade.
  const AcDbObjectId id = crestId();
  {
    RvGripEdit edit(id);
    ASSERT_EQ(edit.select(), Acad::eOk);
    ASSERT_EQ(edit.hot(kPbStartGrade), AcDbGripOperations::eOk);
    ASSERT_EQ(edit.release(AcGePoint3d(50, 60, 0)), Acad::eOk);
  }
  expectCurve(id, AcGePoint2d(100, 10), 0.02, -0.02, 100);
}

TEST_F(ParabolicGripTest, GradeHandlesTurnTheGradeAndKeepBothEnds) {
  const AcDbObjectId id = crestId();
  {
    RvGripEdit edit(id);
    ASSERT_EQ(edit.select(), Acad::eOk);
    ASSERT_EQ(edit.hot(kPbStartGrade), AcDbGripOperations::eOk);
    // The handle to 20 stations back and 0.2 m down from the start: grade 0.01.
    ASSERT_EQ(edit.release(AcGePoint3d(40, 49, 0)), Acad::eOk);
  }
  expectCurve(id, AcGePoint2d(100, 10), 0.01, -0.01, 100);
  {
    RvGripEdit edit(id);
    ASSERT_EQ(edit.select(), Acad::eOk);
    ASSERT_EQ(edit.hot(kPbEndGrade), AcDbGripOperations::eOk);
    // The handle 20 stations on and 1 m down from the end: grade −0.05.
    ASSERT_EQ(edit.release(AcGePoint3d(110, 45, 0)), Acad::eOk);
  }
  expectCurve(id, AcGePoint2d(100, 10), 0.05, -0.05, 100);
}

TEST_F(ParabolicGripTest, DimensionsShowRadiusAndGrades) {
  const AcDbObjectId id = crestId();
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.hover(kPbStart), Acad::eOk);
  ASSERT_EQ(edit.dimensions().length(), 1);
  // The radius L/(g0 − g1) = 2500 from the start point to the centre (150, 10 − 2500·...).
  const std::u16string radius = dimensionText(edit.dimensions()[0]);
  EXPECT_NE(radius.find(u"2500"), std::u16string::npos) << std::string(radius.begin(), radius.end());
  auto* aligned = AcDbAlignedDimension::cast(edit.dimensions()[0]->dimension());
  ASSERT_NE(aligned, nullptr);
  EXPECT_TRUE(aligned->xLine1Point().isEqualTo(AcGePoint3d(50, 50, 0)));
  ASSERT_EQ(edit.hover(kPbStartGrade), Acad::eOk);
  ASSERT_EQ(edit.dimensions().length(), 1);
  const std::u16string grade = dimensionText(edit.dimensions()[0]);
  EXPECT_NE(grade.find(u"20"), std::u16string::npos) << std::string(grade.begin(), grade.end());
  ASSERT_EQ(edit.hover(kPbMove), Acad::eOk);
  EXPECT_EQ(edit.dimensions().length(), 1);
  ASSERT_EQ(edit.hover(kPbStartAlong), Acad::eOk);
  EXPECT_EQ(edit.dimensions().length(), 0);
}

TEST_F(ParabolicGripTest, TypedValuesByKind) {
  // A drawing without settings reads a typed number as it is.
  const AcDbObjectId crest = crestId();
  typeInto(crest, kPbStartGrade, 0.03);
  // A grade typed into the start grade of a crest becomes g0 as typed; both ends stay.
  expectCurve(crest, AcGePoint2d(100, 10), 0.03, -0.03, 100);
  // Into the end grade of a sag: g1 as typed, of a crest its negative.
  const AcDbObjectId sag = addSegment(new PbGrip(AcGePoint2d(100, 10), -0.02, 0.02, 100));
  typeInto(sag, kPbEndGrade, 0.03);
  expectCurve(sag, AcGePoint2d(100, 10), -0.03, 0.03, 100);
  typeInto(crest, kPbEndGrade, 0.01);
  expectCurve(crest, AcGePoint2d(100, 10), 0.01, -0.01, 100);
  // A radius typed into a point grip keeps both ends: g0 − g1 = L/R.
  for (const int grip : {kPbStart, kPbEnd, kPbMiddle}) {
    SCOPED_TRACE(grip);
    const AcDbObjectId id = crestId();
    typeInto(id, grip, 1000);
    expectCurve(id, AcGePoint2d(100, 10), 0.05, -0.05, 100);
  }
  // Of a sag the radius keeps its sign: the curve stays a sag.
  typeInto(sag, kPbMiddle, 1000);
  expectCurve(sag, AcGePoint2d(100, 10), -0.05, 0.05, 100);
  // A distance typed into the move grip's dimension moves the curve that far along the drag.
  const AcDbObjectId moved = crestId();
  const AcGePoint3d along(85, 50, 0);
  typeInto(moved, kPbMove, 30, &along);
  expectCurve(moved, AcGePoint2d(130, 10), 0.02, -0.02, 100);
}

TEST_F(ParabolicGripTest, AFaultedViewOffersNoGrips) { expectNoGripsInFaultedView(crestId()); }

}  // namespace
