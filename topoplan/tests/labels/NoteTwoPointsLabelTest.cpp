// The note and the two-point label: their positions, the note's turning by the grade, their values and
// anchors, and their texts.
#include <cmath>

#include "GeneralLabelTestSupport.h"
#include "RvDbGeneralLabelNote.h"
#include "RvDbGeneralLabelTwoPoints.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvTcKinds.h"

namespace {

using rvtclabeltest::ask;
using Note = RvDbGeneralLabelNote;
using TwoPoints = RvDbGeneralLabelTwoPoints;

// Adds nothing to the shared fixture but a suite name of its own; every test gets a fresh working
// drawing from the base. The labels are plain stack objects built with null ids and are never
// appended to that drawing. Where values, anchors or directions are read, the reads sit between
// initLabelDraw and endLabelDraw, because a callback answers only while its label's drawing is
// under way.
class NoteTwoPointsLabelTest : public rvtclabeltest::GeneralLabelTest {};

// Two grade angles of 0.1 leave the text 0.1 above where it was; a new rotation type takes the grade's
// share out again.
TEST_F(NoteTwoPointsLabelTest, TheGradeAngleIsKeptApartFromTheTextAngle) {
  Note note(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint3d(1, 2, 3));
  note.setTextAngle(0.7);
  note.setGradeAngle(0.1);
  // Setting the same angle again must replace the grade's share, not add to it: 0.7 + 0.1 = 0.8,
  // where adding up would give 0.9.
  note.setGradeAngle(0.1);
  EXPECT_NEAR(note.textAngle(), 0.8, 1e-12);
  // Compared exactly, since the grade angle reads back as it was set, while the text angle is a
  // sum and needs a tolerance.
  EXPECT_EQ(note.gradeAngle(), 0.1);
  // A negative grade turns the text below its own angle: the old 0.1 goes out and -0.2 comes in,
  // so 0.7 - 0.2 = 0.5.
  note.setGradeAngle(-0.2);
  EXPECT_NEAR(note.textAngle(), 0.5, 1e-12);
  // Changing the type also resets the grade angle to 0, so the text returns to the 0.7 it was
  // given at first.
  note.setTypeRotateByGrade(2);
  EXPECT_NEAR(note.textAngle(), 0.7, 1e-12);
  EXPECT_EQ(note.gradeAngle(), 0.0);
  EXPECT_EQ(note.typeRotateByGrade(), 2);
}

// The vocabulary connected through a note answers nothing until bound to the note's drawing context, and
// reads that note once its drawing has begun, as the label's own drawing does; unbound again afterwards.
TEST_F(NoteTwoPointsLabelTest, AVocabularyConnectedThroughANoteReadsIt) {
  Note note(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint3d(1, 2, 3));
  note.setName(u"Заметка 2");
  RvStFeatureData data;
  note.connectToLabelStyleDataNote(data);
  COleVariant value;
  note.initLabelDraw(nullptr, nullptr);
  // Still 0 although the note's drawing has begun: connecting only supplies the callbacks, and the
  // context they read comes with the binding below.
  EXPECT_EQ(data.getValue(u"Название", value, nullptr), 0);
  {
    // The binding lasts as long as this object, so the inner braces decide when the data loses the
    // note's context again.
    const RvStLayoutBinding bound(data, note.layout_data);
    // Fatal on failure, because the next line reads bstrVal, which is meaningful only once a
    // string has been answered.
    ASSERT_EQ(data.getValue(u"Название", value, nullptr), 1);
    EXPECT_EQ(CString(value.bstrVal), CString(u"Заметка 2"));
  }
  // The note is still being drawn here, so the 0 comes from the ended binding and not from
  // endLabelDraw.
  EXPECT_EQ(data.getValue(u"Название", value, nullptr), 0);
  note.endLabelDraw(nullptr, nullptr);
}

TEST_F(NoteTwoPointsLabelTest, ANoteStandsAtItsPointAndShowsItsValues) {
  Note note(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint3d(12.5, -4, 101.25));
  EXPECT_EQ(note.type(), RvTc::kStyleGeneralLabelNote);
  EXPECT_EQ(note.position(), AcGePoint3d(12.5, -4, 101.25));
  EXPECT_EQ(note.markerPosition(), AcGePoint3d(12.5, -4, 101.25));
  note.setName(u"Заметка 1");
  note.setDescription(u"У колодца");
  note.setElevationRed(105.30);
  note.setElevationBlack(104.80);
  note.setGradeRed(0.015);
  note.setGradeBlack(-0.02);
  note.initLabelDraw(nullptr, nullptr);
  // The callback is static and gets its note through the context pointer, so each question passes
  // the function together with the note's layout_data.
  EXPECT_EQ(ask({&Note::layout_FeatureGetValue, &note.layout_data}, u"Название").text(), u"Заметка 1");
  EXPECT_EQ(ask({&Note::layout_FeatureGetValue, &note.layout_data}, u"Описание").text(), u"У колодца");
  // All but one of these are values given to the note directly; the working elevation is derived
  // as design minus existing, 105.30 - 104.80 = 0.5.
  const struct {
    const ACHAR* name;
    double value;
  } rows[] = {{u"Координата - X", 12.5},        {u"Координата - Y", -4.0},       {u"Координата - Z", 101.25},
              {u"Отметка - Проектная", 105.30}, {u"Отметка - Рабочая", 0.5},     {u"Отметка - Существующая", 104.80},
              {u"Уклон - Проектный", 0.015},    {u"Уклон - Существующий", -0.02}};
  for (const auto& row : rows) {
    const rvtclabeltest::Answer answer = ask({&Note::layout_FeatureGetValue, &note.layout_data}, row.name);
    EXPECT_EQ(answer.result, 1) << rv::toUtf8(row.name);
    EXPECT_NEAR(answer.number(), row.value, 1e-9) << rv::toUtf8(row.name);
  }
  // A length belongs to the two-point vocabulary, so the note leaves the name unanswered with
  // result 0.
  EXPECT_EQ(ask({&Note::layout_FeatureGetValue, &note.layout_data}, u"Длина").result, 0);
  AcGePoint2d at;
  EXPECT_EQ(Note::layout_FeatureGetLocation(&note.layout_data, Note::kLocationLabel, at, nullptr), 1);
  EXPECT_EQ(at, AcGePoint2d(12.5, -4));
  note.endLabelDraw(nullptr, nullptr);
  // The same name answered before endLabelDraw; afterwards the callback has no note to read and
  // returns 0.
  EXPECT_EQ(ask({&Note::layout_FeatureGetValue, &note.layout_data}, u"Название").result, 0);
  EXPECT_EQ(note.labelTypeString(), CString(u"Подпись общего вида - Заметка"));
  EXPECT_EQ(note.labeledObjectString(), CString(u"Заметка"));
  // A plan coordinate keeps the elevation.
  note.setCoordinate(AcGePoint2d(1, 1));
  EXPECT_EQ(note.position(), AcGePoint3d(1, 1, 101.25));
  EXPECT_EQ(note.placement().placementType(), RvSt::kPlacementCoordinate);
}

// From (0,0,5) to (3,4,6): plan length 5, 3D length sqrt(26), grade 0.2, stations 0 and 5, middle (1.5, 2).
TEST_F(NoteTwoPointsLabelTest, ATwoPointLabelShowsItsSegment) {
  TwoPoints label(AcDbObjectId::kNull, AcGePoint3d(0, 0, 5), AcGePoint3d(3, 4, 6));
  EXPECT_EQ(label.type(), RvTc::kStyleGeneralLabelTwoPoints);
  EXPECT_EQ(label.startPoint(), AcGePoint3d(0, 0, 5));
  EXPECT_EQ(label.endPoint(), AcGePoint3d(3, 4, 6));
  EXPECT_EQ(label.coordinate(), AcGePoint2d(1.5, 2));
  label.initLabelDraw(nullptr, nullptr);
  // The direction is measured from the Y axis towards X, hence atan2(dx, dy) = atan2(3, 4), about
  // 0.6435; measured from the X axis it would be about 0.9273. The grade is the rise over the plan
  // length, (6 - 5) / 5 = 0.2, not over the 3D length.
  const struct {
    const ACHAR* name;
    double value;
  } rows[] = {{u"Длина", 5.0},
              {u"Длина 3D", std::sqrt(26.0)},
              {u"Уклон", 0.2},
              {u"Начало - Пикет", 0.0},
              {u"Начало - Расстояние", 0.0},
              {u"Конец - Пикет", 5.0},
              {u"Конец - Расстояние", 5.0},
              {u"Направление", std::atan2(3.0, 4.0)},
              {u"Начало - X", 0.0},
              {u"Начало - Z", 5.0},
              {u"Конец - X", 3.0},
              {u"Конец - Y", 4.0},
              {u"Конец - Z", 6.0}};
  for (const auto& row : rows) {
    const rvtclabeltest::Answer answer = ask({&TwoPoints::layout_FeatureGetValue, &label.layout_data}, row.name);
    EXPECT_EQ(answer.result, 1) << rv::toUtf8(row.name);
    EXPECT_NEAR(answer.number(), row.value, 1e-9) << rv::toUtf8(row.name);
  }
  // Checks the expected figure itself against a known decimal, independently of the label.
  EXPECT_NEAR(std::sqrt(26.0), 5.0990195, 1e-7);
  EXPECT_EQ(ask({&TwoPoints::layout_FeatureGetValue, &label.layout_data}, u"Радиус").result, 0);
  // The label anchor coincides with the middle here because the label has not been moved since it
  // was built.
  const struct {
    unsigned int anchor;
    AcGePoint2d point;
  } anchors[] = {{TwoPoints::kLocationStart, {0, 0}},
                 {TwoPoints::kLocationMiddle, {1.5, 2}},
                 {TwoPoints::kLocationEnd, {3, 4}},
                 {TwoPoints::kLocationLabel, {1.5, 2}}};
  for (const auto& row : anchors) {
    AcGePoint2d at;
    EXPECT_EQ(TwoPoints::layout_FeatureGetLocation(&label.layout_data, row.anchor, at, nullptr), 1) << row.anchor;
    EXPECT_EQ(at, row.point) << row.anchor;
  }
  // The direction comes back as a plan vector of unit length, (3/5, 4/5); the difference in
  // elevation has no part in it.
  AcGeVector2d along;
  EXPECT_EQ(TwoPoints::layout_FeatureGetDirection(&label.layout_data, along), 1);
  EXPECT_NEAR(along.x, 0.6, 1e-12);
  EXPECT_NEAR(along.y, 0.8, 1e-12);
  label.endLabelDraw(nullptr, nullptr);
  EXPECT_EQ(label.labelTypeString(), CString(u"Подпись общего вида - Две точки"));
  EXPECT_EQ(label.labeledObjectString(), CString(u"Две точки"));
}

// Points one above the other in plan have no grade.
TEST_F(NoteTwoPointsLabelTest, TwoPointsOnOnePlanPointHaveNoGrade) {
  TwoPoints label(AcDbObjectId::kNull, AcGePoint3d(2, 2, 5), AcGePoint3d(2, 2, 9));
  label.initLabelDraw(nullptr, nullptr);
  // The plan length is 0, so the rise of 4 has nothing to be divided by; the name goes unanswered,
  // which differs from answering a grade of 0. The 3D length stays defined as 9 - 5 = 4.
  EXPECT_EQ(ask({&TwoPoints::layout_FeatureGetValue, &label.layout_data}, u"Уклон").result, 0);
  EXPECT_NEAR(ask({&TwoPoints::layout_FeatureGetValue, &label.layout_data}, u"Длина 3D").number(), 4.0, 1e-12);
  label.endLabelDraw(nullptr, nullptr);
}

}  // namespace
