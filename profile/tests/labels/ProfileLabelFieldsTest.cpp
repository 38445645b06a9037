// The values profile labels publish: tangents, vertical curves, PVIs, stations, geometry points and
// station-data rows, checked against closed formulas of the test profile; the fields and anchors each
// kind declares to its label style.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ProfileLabelFieldsTestSupport.h"
#include "RvAgStyleManager.h"
#include "RvDbAlignment.h"
#include "RvDbLabelStyle.h"
#include "RvMtProfile.h"
#include "RvPfStyleManager.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileStationData.h"
#include "RvStFeatureData.h"
#include "RvStDrawingStorage.h"
#include "RvStLayoutBinding.h"
#include "RvStValue.h"
#include "rvdamage.h"

using rvpffieldtest::askField;
using rvpffieldtest::FieldAnswer;
using Gen = RvRsProfileGenerator;

namespace {

// The developed length of a parabola whose grade runs linearly from g0 to g1 over the projected
// length L.
double fieldsParabolaLength(double g0, double g1, double L) {
  // F is the antiderivative of sqrt(1 + g²). The grade changes by (g1 - g0) / L per unit of
  // distance, so dividing by that rate turns the integral over the grade into one over the
  // distance. Equal grades would divide by zero: the helper needs a real break in grade.
  const auto F = [](double g) { return 0.5 * (g * std::sqrt(1 + g * g) + std::asinh(g)); };
  return L / (g1 - g0) * (F(g1) - F(g0));
}

// One numeric field and the value it must publish, compared within 1e-6 by expectNumber. The name
// points to a literal and is not owned.
struct NumberCase {
  const char16_t* name;
  double expected;
};

struct TextCase {
  const char16_t* name;
  CString expected;
};

// Checks one numeric answer: handled (1), held as a double, and close to the expected value. The
// name serves only the failure trace, so callers may pass a short tag instead of the field name.
void expectNumber(const FieldAnswer& answer, double expected, const char16_t* name) {
  SCOPED_TRACE(CString(name).ToUtf8());
  EXPECT_EQ(answer.result, 1);
  // dblVal is a union member, so the type must hold before it is read. A fatal assertion leaves
  // only this helper; the calling test goes on with its next field.
  ASSERT_EQ(answer.value.vt, VT_R8);
  EXPECT_NEAR(answer.value.dblVal, expected, 1e-6);
}

// Gives a marker text for an answer that is not a string, so a comparison with the expected text
// fails instead of reading the union as a string pointer.
CString textOf(const FieldAnswer& answer) {
  if (answer.value.vt != VT_BSTR) return CString(u"<не текст>");
  return CString(answer.value.bstrVal);
}

class ProfileLabelFieldsTest : public rvpffieldtest::ProfileLabelFieldsDrawingTest {
protected:
  // Points the shared context at one label, then asks the callback for each listed field. The
  // context keeps that label afterwards, so later askField calls in the same test answer for it
  // too.
  void expectNumbers(Gen::GeneratorType kind, int pviIndex, rvpffieldtest::GeneratorValueCallback callback,
                     std::initializer_list<NumberCase> cases) {
    label(kind, pviIndex);
    for (const NumberCase& c : cases) { expectNumber(askField(callback, c.name), c.expected, c.name); }
  }
};

}  // namespace

// PVI index 1 selects the tangent that arrives at that PVI. Its end is the curve start at 101.6,
// not the PVI elevation 102, while the neighbouring PVIs 0 and 2 both stand at 100.
TEST_F(ProfileLabelFieldsTest, TangentIntoTheCurvedPVI) {
  // The tangent runs from (0, 100) to the curve start (80, 101.6).
  expectNumbers(Gen::kTangent, 1, &Gen::layout_FeatureGetValueTangent,
                {{u"Длина горизонтальной проекции", 80.0},
                 {u"Длина уклона", std::hypot(80.0, 1.6)},
                 {u"Уклон", 0.02},
                 {u"Отметка начала", 100.0},
                 {u"Отметка конца", 101.6},
                 {u"Изменение отметки", 1.6},
                 {u"Отметка предыдущей точки перелома", 100.0},
                 {u"Отметка следующей точки перелома", 100.0}});
  // A fixed decimal beside the hypot expression above: sqrt(80² + 1.6²) = 80.015998. It shows that
  // the slope length differs from the projection 80 by far more than the tolerance.
  EXPECT_NEAR(askField(&Gen::layout_FeatureGetValueTangent, u"Длина уклона").value.dblVal, 80.015998, 1e-6);
  // The expected text comes from the same formatter, so this checks which station is published,
  // not how it is written. The tangent ends at 80, where the curve begins, not at the PVI's
  // station 100.
  EXPECT_EQ(textOf(askField(&Gen::layout_FeatureGetValueTangent, u"Пикет конца")),
            RvMtProfile::stationToStringProfile(80.0, nullptr));
  EXPECT_EQ(textOf(askField(&Gen::layout_FeatureGetValueTangent, u"Пикет предыдущей точки перелома")),
            RvMtProfile::stationToStringProfile(0.0, nullptr));
}

// No tangent arrives at PVI 0, so its length, grade, start and previous PVI have no value. The
// next PVI still exists, and its elevation 102 is answered.
TEST_F(ProfileLabelFieldsTest, TangentOfTheFirstPVIHasNoValues) {
  label(Gen::kTangent, 0);
  for (const char16_t* name :
       {u"Длина горизонтальной проекции", u"Уклон", u"Пикет начала", u"Отметка предыдущей точки перелома"}) {
    // Result 0 means that the field has no value here; 1 means that it was handled.
    EXPECT_EQ(askField(&Gen::layout_FeatureGetValueTangent, name).result, 0);
  }
  expectNumber(askField(&Gen::layout_FeatureGetValueTangent, u"Отметка следующей точки перелома"), 102.0, u"next");
}

TEST_F(ProfileLabelFieldsTest, ParabolaMeasuresFollowTheClosedFormulas) {
  // Grades +0.02 and -0.02, L = 40: K = L / |Δg| = 1000; the curve runs from (80, 101.6) to
  // (120, 101.6) through (100, 101.8).
  const double tangent = std::hypot(20.0, 0.4);
  // The entry grade goes first. With 0.02 and -0.02 both the grade change and the difference of F
  // are negative, so the length comes out positive, slightly above the projection 40.
  const double length = fieldsParabolaLength(0.02, -0.02, 40.0);
  // The curve's offset from the PVI is |Δg| · L / 8 = 0.04 · 40 / 8 = 0.2, which gives 102 - 0.2 =
  // 101.8 on the curve. Both curve ends lie at 101.6, so the chord is level and equals the
  // projection 40. Several values are published under two names, and both must agree.
  expectNumbers(Gen::kCurveCrest, 1, &Gen::layout_FeatureGetValueCurve,
                {{u"Длина проекции кривой", 40.0},
                 {u"Длина горизонтальной проекции", 40.0},
                 {u"Полная длина кривой", length},
                 {u"Длина кривой", length},
                 {u"Радиус кривой", 1000.0},
                 {u"Тангенс кривой", tangent},
                 {u"Тангенс", tangent},
                 {u"Длина хорды", 40.0},
                 {u"Биссектриса", 0.2},
                 {u"Домер", 2 * tangent - length},
                 {u"Отметка на кривой", 101.8},
                 {u"Отметка точки перелома", 102.0},
                 {u"Входной уклон", 0.02},
                 {u"Выходной уклон", -0.02},
                 {u"Разность уклонов", -0.04},
                 {u"Отметка начала кривой", 101.6},
                 {u"Отметка конца кривой", 101.6},
                 {u"Отметка экстремума кривой", 101.8}});
  // Literals check the test's own formulas, so a mistake in the parabola helper cannot hide by
  // shifting the expected values. The last one is 2 · 20.0039996 - 40.0026665 = 0.0053327.
  EXPECT_NEAR(length, 40.0026665, 1e-7);
  EXPECT_NEAR(tangent, 20.0039996, 1e-7);
  EXPECT_NEAR(2 * tangent - length, 0.0053327, 1e-7);
  const FieldAnswer number = askField(&Gen::layout_FeatureGetValueCurve, u"Номер точки перелома");
  EXPECT_EQ(number.result, 1);
  // PVI numbers count from one while indexes count from zero: index 1 is published as 2. The value
  // is an integer, so it is read from lVal and not through expectNumber.
  EXPECT_EQ(number.value.lVal, 2);
  EXPECT_EQ(textOf(askField(&Gen::layout_FeatureGetValueCurve, u"Тип кривой")), CString(u"Парабола"));
  // The grade falls by 1/1000 per unit, so an entry grade of 0.02 reaches zero 20 units after the
  // curve start: 80 + 20 = 100.
  EXPECT_EQ(textOf(askField(&Gen::layout_FeatureGetValueCurve, u"Пикет экстремума кривой")),
            RvMtProfile::stationToStringProfile(100.0, nullptr));
  const FieldAnswer curvature = askField(&Gen::layout_FeatureGetValueCurve, u"Кривизна");
  // The magnitude is 1 / 1000. The sign is left to the next check, where the product with the
  // PVI's curveRadius must be +1, so curvature and curveRadius share their sign.
  EXPECT_NEAR(std::fabs(curvature.value.dblVal), 0.001, 1e-12);
  EXPECT_NEAR(curvature.value.dblVal * profile->pviAt(1)->curveRadius(), 1.0, 1e-12);
  // The turning angle belongs to circular curves: handled, left empty.
  const FieldAnswer angle = askField(&Gen::layout_FeatureGetValueCurve, u"Угол поворота круговой кривой");
  // Result 1 with an empty value differs from result 0: the field is recognised for this curve but
  // has nothing to show.
  EXPECT_EQ(angle.result, 1);
  EXPECT_EQ(angle.value.vt, VT_EMPTY);
}

// A symmetric parabola gives no value for its halves. Once the curve is asymmetric, each half
// answers under both of its names.
TEST_F(ProfileLabelFieldsTest, HalfLengthsAnswerOnlyForAsymmetricCurves) {
  label(Gen::kCurveCrest, 1);
  for (const char16_t* name : {u"Длина проекции асимметричной кривой 1", u"Длина проекции асимметричной кривой 2",
                               u"Длина асимметричный кривой 1", u"Длина асимметричный кривой 2"}) {
    EXPECT_EQ(askField(&Gen::layout_FeatureGetValueCurve, name).result, 0);
  }
  // Fatal on failure, because every number below depends on the changed curve. Halves of 30 and 50
  // give a total projection of 80 in place of 40.
  ASSERT_TRUE(profile->pviAt(1)->setCurveAsymmetric(RvRsProfilePVI::kByLengthProjection, 30, 50, 0));
  expectNumbers(Gen::kCurveCrest, 1, &Gen::layout_FeatureGetValueCurve,
                {{u"Длина проекции асимметричной кривой 1", 30.0},
                 {u"Длина асимметричный кривой 1", 30.0},
                 {u"Длина проекции асимметричной кривой 2", 50.0},
                 {u"Длина асимметричный кривой 2", 50.0},
                 {u"Длина проекции кривой", 80.0}});
  EXPECT_EQ(textOf(askField(&Gen::layout_FeatureGetValueCurve, u"Тип кривой")), CString(u"Асимметричная парабола"));
}

// Each grade makes the angle atan(0.02) with the horizontal, and the grades have opposite signs,
// so the curve turns by the sum, 2 · atan(0.02), about 0.039995 rad. The tangent is then 2000 ·
// tan(delta / 2) = 2000 · 0.02 = 40.
TEST_F(ProfileLabelFieldsTest, CircularCurveTurnsByTheGradeAngles) {
  ASSERT_TRUE(profile->pviAt(1)->setCurveCircular(RvRsProfilePVI::kByRadius, 2000, 0));
  const double delta = 2 * std::atan(0.02);
  // The label kind is the sag one although this PVI is a crest. The values come from the PVI's
  // geometry, so the kind does not alter them.
  expectNumbers(Gen::kCurveSag, 1, &Gen::layout_FeatureGetValueCurve,
                {{u"Радиус кривой", 2000.0},
                 {u"Угол поворота круговой кривой", delta},
                 {u"Угол поворота", delta},
                 {u"Тангенс кривой", 2000.0 * std::tan(delta / 2)}});
  EXPECT_EQ(textOf(askField(&Gen::layout_FeatureGetValueCurve, u"Тип кривой")), CString(u"Круговая кривая"));
  const FieldAnswer curvature = askField(&Gen::layout_FeatureGetValueCurve, u"Кривизна");
  // The product stays +1 for a circular curve as well, which ties the published curvature to
  // curveRadius in both sign and size.
  EXPECT_NEAR(curvature.value.dblVal * profile->pviAt(1)->curveRadius(), 1.0, 1e-12);
}

// A PVI without a curve still answers its curve type, and its curve start and extremum fall back
// to the PVI's own elevation, 100. Measures that need a curve have no value.
TEST_F(ProfileLabelFieldsTest, PVIWithoutCurveAnswersItsPointForTheCurveEnds) {
  label(Gen::kCurveCrest, 0);
  EXPECT_EQ(textOf(askField(&Gen::layout_FeatureGetValueCurve, u"Тип кривой")), CString(u"Нет кривой"));
  for (const char16_t* name : {u"Радиус кривой", u"Полная длина кривой", u"Кривизна", u"Домер", u"Биссектриса",
                               u"Длина асимметричный кривой 2", u"Отметка на кривой"}) {
    EXPECT_EQ(askField(&Gen::layout_FeatureGetValueCurve, name).result, 0);
  }
  // Unlike the measures in the loop above, the turning angle counts as handled even where there is
  // no curve.
  EXPECT_EQ(askField(&Gen::layout_FeatureGetValueCurve, u"Угол поворота круговой кривой").result, 1);
  expectNumber(askField(&Gen::layout_FeatureGetValueCurve, u"Отметка начала кривой"), 100.0, u"start");
  expectNumber(askField(&Gen::layout_FeatureGetValueCurve, u"Отметка экстремума кривой"), 100.0, u"extremum");
}

// Fields that compare with another profile have no value until one is set. The remaining PVI
// fields do not depend on it.
TEST_F(ProfileLabelFieldsTest, PVIFieldsWithAndWithoutAnotherProfile) {
  label(Gen::kPVI, 1);
  EXPECT_EQ(textOf(askField(&Gen::layout_FeatureGetValuePVI, u"Название трассы")), CString(u"Трасса 1"));
  EXPECT_EQ(textOf(askField(&Gen::layout_FeatureGetValuePVI, u"Название профиля")), CString(u"Проектный"));
  EXPECT_EQ(textOf(askField(&Gen::layout_FeatureGetValuePVI, u"Название окна профиля")), CString(u"Окно 1"));
  EXPECT_EQ(askField(&Gen::layout_FeatureGetValuePVI, u"Номер точки перелома").value.lVal, 2);
  EXPECT_EQ(textOf(askField(&Gen::layout_FeatureGetValuePVI, u"Пикет точки перелома")),
            RvMtProfile::stationToStringProfile(100.0, nullptr));
  // Only the handling is checked: the description field must answer for this PVI whatever text it
  // holds.
  EXPECT_EQ(askField(&Gen::layout_FeatureGetValuePVI, u"Описание точки перелома").result, 1);
  for (const char16_t* name :
       {u"Отметка другого профиля", u"Разность отметок Этот - Другой", u"Разность отметок Другой - Этот"}) {
    EXPECT_EQ(askField(&Gen::layout_FeatureGetValuePVI, name).result, 0);
  }
  useOtherProfile(99.5);
  // The differences start from the elevation on the curve, not from the PVI's own 102: 101.8 -
  // 99.5 = 2.3, and -2.3 the other way round.
  expectNumbers(Gen::kPVI, 1, &Gen::layout_FeatureGetValuePVI,
                {{u"Отметка точки перелома", 102.0},
                 {u"Отметка на кривой", 101.8},
                 {u"Входной уклон", 0.02},
                 {u"Выходной уклон", -0.02},
                 {u"Разность уклонов", -0.04},
                 {u"Отметка другого профиля", 99.5},
                 {u"Разность отметок Этот - Другой", 2.3},
                 {u"Разность отметок Другой - Этот", -2.3}});
  // A PVI without a curve has no elevation on a curve; the rest stays.
  label(Gen::kPVI, 2);
  // PVI 2 has no curve, so this is refused rather than filled with the PVI elevation. The curve
  // callback treats its start and extremum fields differently, since those do fall back to the
  // PVI.
  EXPECT_EQ(askField(&Gen::layout_FeatureGetValuePVI, u"Отметка на кривой").result, 0);
  expectNumber(askField(&Gen::layout_FeatureGetValuePVI, u"Отметка точки перелома"), 100.0, u"last");
}

// Labels published at once (a label style drawn while another one draws) each answer from the context
// their feature data is bound to; bound to none, nothing is drawn and nothing answered.
TEST_F(ProfileLabelFieldsTest, FeatureDataAnswerFromTheContextTheyAreBoundTo) {
  label(Gen::kPVI, 1);
  // Taken as a copy, because the next label call points the fixture's single context at PVI 2.
  const ProfileLabelContext middle = context;
  label(Gen::kPVI, 2);
  RvStFeatureData first;
  RvStFeatureData last;
  RvStFeatureData unbound;
  Gen::connectToLabelStyleDataPVI(first);
  Gen::connectToLabelStyleDataPVI(last);
  Gen::connectToLabelStyleDataPVI(unbound);
  // The bindings must live through the getValue calls below. They are declared after the feature
  // data and the contexts, so they are destroyed before them.
  const RvStLayoutBinding firstBound(first, middle);
  const RvStLayoutBinding lastBound(last, context);
  // Asks through the feature data itself, which uses the callback registered by the connect call,
  // instead of calling the generator directly. An unanswered or non-integer value becomes -1,
  // which no one-based PVI number can equal.
  const auto number = [](const RvStFeatureData& data) {
    COleVariant value;
    const int answered = data.getValue(u"Номер точки перелома", value, nullptr);
    return answered == 1 && value.vt == VT_I4 ? int(value.lVal) : -1;
  };
  EXPECT_EQ(number(first), 2);
  EXPECT_EQ(number(last), 3);
  // This data was connected like the other two, so its fields and callback are declared; without a
  // binding it still must not answer from another label's context.
  EXPECT_EQ(number(unbound), -1);
}

TEST_F(ProfileLabelFieldsTest, UnknownNamesAndMissingPVIsAreNoValue) {
  const rvpffieldtest::GeneratorValueCallback callbacks[] = {
      &Gen::layout_FeatureGetValueStation,    &Gen::layout_FeatureGetValuePVI, &Gen::layout_FeatureGetValueTangent,
      &Gen::layout_FeatureGetValueCurve,      &Gen::layout_FeatureGetValueHGP, &Gen::layout_FeatureGetValueVGP,
      &Gen::layout_FeatureGetValueStationData};
  // A real PVI and a station on the profile are set, so the PVI and station callbacks refuse
  // because of the name and not for lack of a context.
  label(Gen::kPVI, 1, 50.0);
  for (const auto callback : callbacks) {
    const FieldAnswer answer = askField(callback, u"Нет такого поля");
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.value.vt, VT_EMPTY);
  }
  // The profile has PVIs 0 to 2: -1 lies before the first, 3 is just past the last and 99 is far
  // outside. Each must be refused without reaching a PVI.
  for (int index : {-1, 3, 99}) {
    label(Gen::kPVI, index);
    EXPECT_EQ(askField(&Gen::layout_FeatureGetValuePVI, u"Отметка точки перелома").result, 0) << index;
    EXPECT_EQ(askField(&Gen::layout_FeatureGetValueCurve, u"Тип кривой").result, 0) << index;
    EXPECT_EQ(askField(&Gen::layout_FeatureGetValueTangent, u"Уклон").result, 0) << index;
  }
  // The explicit forms take the PVI they are given.
  COleVariant value;
  // The cast selects the overload that takes a PVI. A null PVI is answered with 0, like a field
  // that has no value.
  EXPECT_EQ(Gen::layout_FeatureGetValueTangent(static_cast<const RvRsProfilePVI*>(nullptr), u"Уклон", value, nullptr),
            0);
  // The context still holds index 99 from the loop, yet the chord is answered: this form reads the
  // PVI passed in and not the current one.
  EXPECT_EQ(Gen::layout_FeatureGetValueCurve(profile->pviAt(1), u"Длина хорды", value, nullptr), 1);
  EXPECT_NEAR(value.dblVal, 40.0, 1e-9);
}

TEST_F(ProfileLabelFieldsTest, StationAndVerticalGeometryValues) {
  // Station 50 lies on the first tangent: 100 + 0.02 · 50.
  label(Gen::kStationMajor, -1, 50.0);
  expectNumber(askField(&Gen::layout_FeatureGetValueStation, u"Отметка на пикете"), 101.0, u"elevation");
  expectNumber(askField(&Gen::layout_FeatureGetValueStation, u"Уклон на пикете"), 0.02, u"grade");
  EXPECT_EQ(textOf(askField(&Gen::layout_FeatureGetValueStation, u"Значение пикета")),
            RvMtProfile::stationToStringProfile(50.0, nullptr));
  // Station 250 lies past the profile's end at 200, so neither an elevation nor a grade exists
  // there. The values are refused, not extrapolated from the last tangent.
  label(Gen::kStationMajor, -1, 250.0);
  EXPECT_EQ(askField(&Gen::layout_FeatureGetValueStation, u"Отметка на пикете").result, 0);
  EXPECT_EQ(askField(&Gen::layout_FeatureGetValueStation, u"Уклон на пикете").result, 0);

  label(Gen::kVGPPositive, -1, 150.0);
  // With no other profile set, both the other elevation and the difference are refused, although
  // this profile does have an elevation at station 150.
  EXPECT_EQ(askField(&Gen::layout_FeatureGetValueVGP, u"Отметка другого профиля").result, 0);
  EXPECT_EQ(askField(&Gen::layout_FeatureGetValueVGP, u"Разность отметок Этот - Другой").result, 0);
  useOtherProfile(100.5);
  // Station 150 lies on the second tangent: 102 - 0.02 · 50.
  label(Gen::kWorkElevation, -1, 150.0);
  expectNumber(askField(&Gen::layout_FeatureGetValueVGP, u"Отметка этого профиля"), 101.0, u"this");
  expectNumber(askField(&Gen::layout_FeatureGetValueVGP, u"Отметка другого профиля"), 100.5, u"other");
  // The difference is the first named minus the second: 101.0 - 100.5 = 0.5. The field with the
  // names swapped gives the same size with the opposite sign.
  expectNumber(askField(&Gen::layout_FeatureGetValueVGP, u"Разность отметок Этот - Другой"), 0.5, u"this-other");
  expectNumber(askField(&Gen::layout_FeatureGetValueVGP, u"Разность отметок Другой - Этот"), -0.5, u"other-this");
}

TEST_F(ProfileLabelFieldsTest, HorizontalGeometryPointReadsTheProfilesAlignment) {
  label(Gen::kHGP, -1, 50.0);
  for (const char16_t* name : {u"Координата - Восток", u"Координата - Север", u"Направление", u"Перпендикуляр"}) {
    // Coordinates and directions need an open alignment. None is open yet, so they are refused,
    // while the elevation further down comes from the profile alone.
    EXPECT_EQ(askField(&Gen::layout_FeatureGetValueHGP, name).result, 0);
  }
  expectNumber(askField(&Gen::layout_FeatureGetValueHGP, u"Отметка на пикете"), 101.0, u"elevation");
  // An alignment running north from (10, 20): station 50 is at (10, 70), its direction north, the
  // perpendicular west; azimuths count clockwise from north.
  profile->setAlignmentId(addAlignment(0.0, {{10, 20}, {10, 1020}}));
  // The opened alignment is held in static state of RvMtProfile, shared beyond this fixture. Each
  // successful open needs its own close, or the alignment would still be held in a later test.
  ASSERT_EQ(RvMtProfile::openAlignmentProfile(profile.get()), 1);
  ASSERT_NE(RvMtProfile::alignmentProfile(), nullptr);
  expectNumber(askField(&Gen::layout_FeatureGetValueHGP, u"Координата - Восток"), 10.0, u"east");
  expectNumber(askField(&Gen::layout_FeatureGetValueHGP, u"Координата - Север"), 70.0, u"north");
  expectNumber(askField(&Gen::layout_FeatureGetValueHGP, u"Направление"), 0.0, u"direction");
  // West is three quarters of a full clockwise turn from north: 270 degrees, or 1.5π. An angle
  // counted the other way would give 0.5π.
  expectNumber(askField(&Gen::layout_FeatureGetValueHGP, u"Перпендикуляр"), 1.5 * M_PI, u"perpendicular");
  EXPECT_EQ(RvMtProfile::closeAlignmentProfile(), 1);
  EXPECT_EQ(RvMtProfile::alignmentProfile(), nullptr);
}

// Opens and closes nest like a stack, and the slot shows the innermost pass, which may be empty.
// The test makes four successful opens and four closes, so it leaves the shared slot as it found
// it.
TEST_F(ProfileLabelFieldsTest, ProfileSlotForAViewStaysEmptyWithoutAProject) {
  profile->setAlignmentId(addAlignment(0.0, {{0, 0}, {1000, 0}}));
  // A null profile is refused and starts no pass, so this call has no matching close.
  EXPECT_EQ(RvMtProfile::openAlignmentProfile(nullptr), 0);
  // Without a project the view's slot writes the stations; the slot is empty for the pass.
  ASSERT_EQ(RvMtProfile::openAlignmentProfile(profile.get()), 1);
  RvDbAlignment* outer = RvMtProfile::alignmentProfile();
  ASSERT_NE(outer, nullptr);
  // The result 1 says that a pass was started, not that an alignment is held. This pass has an
  // empty slot and still has to be closed.
  EXPECT_EQ(RvMtProfile::openAlignmentProfile(profile.get(), &view), 1);
  EXPECT_EQ(RvMtProfile::alignmentProfile(), nullptr);
  // Closing the inner pass gives the outer pass its alignment back.
  EXPECT_EQ(RvMtProfile::closeAlignmentProfile(), 1);
  ASSERT_NE(RvMtProfile::alignmentProfile(), nullptr);
  // The object ids are compared, not the pointers: what counts is that the outer pass holds the
  // profile's alignment again.
  EXPECT_EQ(RvMtProfile::alignmentProfile()->objectId(), profile->alignmentId());
  // With a project and another alignment than the view's, the profile's alignment is held.
  profile->setHasProject(true);
  // The numbers decide whether the view is on the same alignment. 7 against 8 differ, so the slot
  // is filled; with both at 7 below, it stays empty even though the project is present.
  profile->setNumber(7);
  view.setNumber(8);
  EXPECT_EQ(RvMtProfile::openAlignmentProfile(profile.get(), &view), 1);
  ASSERT_NE(RvMtProfile::alignmentProfile(), nullptr);
  EXPECT_EQ(RvMtProfile::closeAlignmentProfile(), 1);
  view.setNumber(7);
  EXPECT_EQ(RvMtProfile::openAlignmentProfile(profile.get(), &view), 1);
  EXPECT_EQ(RvMtProfile::alignmentProfile(), nullptr);
  EXPECT_EQ(RvMtProfile::closeAlignmentProfile(), 1);
  // The first of these two closes ends the inner pass, the second the outer one. Only then is the
  // slot empty because nothing is open.
  EXPECT_EQ(RvMtProfile::closeAlignmentProfile(), 1);
  EXPECT_EQ(RvMtProfile::alignmentProfile(), nullptr);
}

// ---- station data ----

namespace {

// Adds a station-data record that lives as long as the fixture. The context refers to its rows by
// plain pointer, so the record must outlast any question asked about them.
class ProfileLabelFieldsDataTest : public rvpffieldtest::ProfileLabelFieldsDrawingTest {
protected:
  // A point record with `columns` text columns "К1" ... whose row holds "т1" ... at station 50, with
  // the stored elevation 100.25.
  RvRsProfileStationDataValue& pointRow(int columns) {
    record.setName(u"Скважины");
    for (int i = 1; i <= columns; ++i) {
      const CString caption = CString(u"К") + CString(std::to_string(i).c_str());
      // A non-fatal check, because a fatal one can be used only in a function returning void and
      // this one returns the row.
      EXPECT_TRUE(record.columnAppend(caption, RvSt::kValueString, CString()));
    }
    RvRsProfileStationDataValue* row = record.newValue();
    row->setStation(50.0);
    row->setElevation(100.25);
    // Cells are indexed from zero while the texts count from one: cell 0 under caption "К1" holds
    // "т1". Column n of a field name therefore reads cell n - 1.
    for (int i = 0; i < columns; ++i) row->setValue(i, CString(u"т") + CString(std::to_string(i + 1).c_str()));
    // The label is set up first and the row put into the context afterwards, so the row is in
    // place when the fields are asked.
    label(Gen::kStationData);
    context.currentStationDataRow = row;
    return *row;
  }
  RvRsProfileStationData record;
};

}  // namespace

TEST_F(ProfileLabelFieldsDataTest, ColumnValuesByNumber) {
  // There are 21 columns, one more than the 20 numbered fields the style declares, to show that a
  // number past the declared ones is still answered if the column exists.
  pointRow(21);
  // The bare name reads column 1, and spaces around the number are ignored.
  const TextCase cases[] = {{u"Значение данных", u"т1"},
                            {u"Значение данных 1", u"т1"},
                            {u"Значение данных  2 ", u"т2"},
                            {u"Значение данных 20", u"т20"},
                            {u"Значение данных 21", u"т21"}};
  for (const TextCase& c : cases) {
    const FieldAnswer answer = askField(&Gen::layout_FeatureGetValueStationData, c.name);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(textOf(answer), c.expected);
  }
  // These must be refused: numbers below 1 or past column 21, a sign, a letter, a fraction, text
  // before the field name, and a number too large for an integer, which must not wrap round to a
  // valid column.
  for (const char16_t* name :
       {u"Значение данных 0", u"Значение данных 22", u"Значение данных -1", u"Значение данных x",
        u"Значение данных 1.5", u"Моё Значение данных", u"Значение данных 99999999999999999999"}) {
    EXPECT_EQ(askField(&Gen::layout_FeatureGetValueStationData, name).result, 0);
  }
}

TEST_F(ProfileLabelFieldsDataTest, EmptyColumnValueIsNoValue) {
  RvRsProfileStationDataValue& row = pointRow(2);
  // A lone "." replaces the text of column 2 and counts as no value. Column 3 is refused for
  // another reason: the record has only two columns.
  row.setValue(1, CString(u"."));
  EXPECT_EQ(askField(&Gen::layout_FeatureGetValueStationData, u"Значение данных 2").result, 0);
  EXPECT_EQ(askField(&Gen::layout_FeatureGetValueStationData, u"Значение данных 3").result, 0);
}

TEST_F(ProfileLabelFieldsDataTest, PointGroupAndStoredElevations) {
  pointRow(1);
  // The row stands at station 50, where the profile has 101.
  expectNumber(askField(&Gen::layout_FeatureGetValueStationData, u"Пикет - отметка на профиле"), 101.0, u"p");
  EXPECT_EQ(textOf(askField(&Gen::layout_FeatureGetValueStationData, u"Пикет - значение")),
            RvMtProfile::stationToStringProfile(50.0, nullptr));
  // The start, middle and end groups belong to range records, so a point record refuses them. The
  // last two names need another profile, and none is set yet.
  for (const char16_t* name :
       {u"Пикет начала - значение", u"Пикет середины - отметка на профиле", u"Пикет конца - значение",
        u"Пикет - отметка другого профиля", u"Пикет - разность отметок Этот - Другой"}) {
    EXPECT_EQ(askField(&Gen::layout_FeatureGetValueStationData, name).result, 0);
  }
  // Stored elevations answer only when the record uses them.
  record.setUseElevation(false);
  // The row still holds 100.25. The record's flag alone decides whether it is published, as the
  // same question after switching the flag on shows.
  EXPECT_EQ(askField(&Gen::layout_FeatureGetValueStationData, u"Отметка").result, 0);
  record.setUseElevation(true);
  expectNumber(askField(&Gen::layout_FeatureGetValueStationData, u"Отметка"), 100.25, u"stored");
  // Stored minus profile: 100.25 - 101 = -0.75. The next line swaps the two and changes only the
  // sign.
  expectNumber(askField(&Gen::layout_FeatureGetValueStationData, u"Разность отметок Отметка - Этот"), -0.75, u"se");
  expectNumber(askField(&Gen::layout_FeatureGetValueStationData, u"Разность отметок Этот - Отметка"), 0.75, u"es");
  // Without another profile the difference is handled but empty.
  const FieldAnswer empty = askField(&Gen::layout_FeatureGetValueStationData, u"Разность отметок Отметка - Другой");
  // Differences with a stored elevation behave unlike those of the station group above, which
  // return 0 when there is no other profile.
  EXPECT_EQ(empty.result, 1);
  EXPECT_EQ(empty.value.vt, VT_EMPTY);
  record.setUseStartElevation(false);
  EXPECT_EQ(askField(&Gen::layout_FeatureGetValueStationData, u"Отметка начала").result, 0);
  // Another profile at exactly 0 still gives differences.
  useOtherProfile(0.0);
  // Zero is a real elevation and must not be taken for a missing profile: 100.25 - 0 = 100.25. The
  // station group below gives 0 - 101 = -101.
  expectNumber(askField(&Gen::layout_FeatureGetValueStationData, u"Разность отметок Отметка - Другой"), 100.25, u"so");
  expectNumber(askField(&Gen::layout_FeatureGetValueStationData, u"Разность отметок Другой - Отметка"), -100.25, u"os");
  expectNumber(askField(&Gen::layout_FeatureGetValueStationData, u"Пикет - разность отметок Другой - Этот"), -101.0,
               u"group");
}

// A range record answers for its start, middle and end instead of a single station. The middle
// comes from the two ends: (50 + 150) / 2 = 100.
TEST_F(ProfileLabelFieldsDataTest, RangeGroupsUseTheRangeStations) {
  record.setIsValueRange(true);
  record.setUseStartElevation(true);
  record.setUseEndElevation(false);
  RvRsProfileStationDataValue* row = record.newValue();
  row->setStartStation(50.0);
  row->setEndStation(150.0);
  row->setStartElevation(99.0);
  label(Gen::kStationData);
  context.currentStationDataRow = row;
  // Stations 50 and 150 lie symmetrically about the PVI at 100, so both give 101: 102 - 0.02 · 50.
  expectNumber(askField(&Gen::layout_FeatureGetValueStationData, u"Пикет начала - отметка на профиле"), 101.0, u"s");
  expectNumber(askField(&Gen::layout_FeatureGetValueStationData, u"Пикет конца - отметка на профиле"), 101.0, u"e");
  // The middle station 100 lies on the curve's crest.
  expectNumber(askField(&Gen::layout_FeatureGetValueStationData, u"Пикет середины - отметка на профиле"), 101.8, u"m");
  // The single-station group belongs to point records and is refused here, the reverse of the
  // point test.
  EXPECT_EQ(askField(&Gen::layout_FeatureGetValueStationData, u"Пикет - значение").result, 0);
  expectNumber(askField(&Gen::layout_FeatureGetValueStationData, u"Отметка начала"), 99.0, u"stored start");
  // The profile at the start station minus the stored start elevation: 101 - 99 = 2.
  expectNumber(askField(&Gen::layout_FeatureGetValueStationData, u"Разность отметок Этот - Отметка начала"), 2.0,
               u"difference");
  // Start and end elevations have separate flags. Only the end one is off, so the start answers
  // and the end does not.
  EXPECT_EQ(askField(&Gen::layout_FeatureGetValueStationData, u"Отметка конца").result, 0);
}

// A column is found only if both its caption and its value kind match. The comparison of captions
// is case-sensitive.
TEST_F(ProfileLabelFieldsDataTest, NamedColumnValueByKind) {
  record.columnAppend(u"Глубина", RvSt::kValueElevation, CString());
  record.columnAppend(u"Тип", RvSt::kValueString, CString());
  RvRsProfileStationDataValue* row = record.newValue();
  row->setValue(0, 2.5);
  label(Gen::kStationData);
  COleVariant value;
  // No row is in the context yet, so even a correct name and kind give no value.
  EXPECT_EQ(Gen::layout_FeatureGetStationData(&context, u"Глубина", RvSt::kValueElevation, value), 0);
  context.currentStationDataRow = row;
  EXPECT_EQ(Gen::layout_FeatureGetStationData(&context, u"Глубина", RvSt::kValueElevation, value), 1);
  // Exact comparison is sound: 2.5 has an exact binary form and is returned without any
  // calculation.
  EXPECT_EQ(value.dblVal, 2.5);
  EXPECT_EQ(Gen::layout_FeatureGetStationData(&context, u"Глубина", RvSt::kValueDistance, value), 0);
  EXPECT_EQ(Gen::layout_FeatureGetStationData(&context, u"глубина", RvSt::kValueElevation, value), 0);
  EXPECT_EQ(Gen::layout_FeatureGetStationData(&context, u"Нет", RvSt::kValueElevation, value), 0);
}

// ---- declarations ----

namespace {

// Keeps the order of declaration, so the first and last names can be checked against the table
// below.
std::vector<CString> fieldNames(const RvStFeatureData& data) {
  std::vector<CString> names;
  for (int i = 0; i < data.valueCount(); ++i) names.push_back(data.valueAt(i)->name());
  return names;
}

// Keeps order and duplicates; the comparison below therefore fixes the sequence of anchors and not
// just the set.
std::vector<unsigned> anchorNumbers(const RvStFeatureData& data) {
  std::vector<unsigned> numbers;
  for (int i = 0; i < data.locationCount(); ++i) numbers.push_back(data.locationNumber(i));
  return numbers;
}

// What one label kind must declare: its callback, number of fields, first and last field, and
// anchor numbers in order. Fields in between are covered only by the count.
struct DeclarationCase {
  Gen::GeneratorType kind;
  rvpffieldtest::GeneratorValueCallback callback;
  int fields;
  const char16_t* firstField;
  const char16_t* lastField;
  std::vector<unsigned> anchors;
};

}  // namespace

TEST_F(ProfileLabelFieldsTest, EachKindDeclaresItsFieldsAnchorsAndCallbacks) {
  const DeclarationCase cases[] = {
      {Gen::kStationMajor,
       &Gen::layout_FeatureGetValueStation,
       3,
       u"Значение пикета",
       u"Уклон на пикете",
       {20, 21, 22}},
      {Gen::kStartEnd, &Gen::layout_FeatureGetValueStation, 3, u"Значение пикета", u"Уклон на пикете", {20, 21, 22}},
      {Gen::kPVI,
       &Gen::layout_FeatureGetValuePVI,
       14,
       u"Название трассы",
       u"Разность отметок Другой - Этот",
       {10, 11, 12, 13, 14}},
      {Gen::kTangent,
       &Gen::layout_FeatureGetValueTangent,
       8,
       u"Длина горизонтальной проекции",
       u"Изменение отметки",
       {30, 31, 32, 33, 34, 35}},
      {Gen::kCurveSag,
       &Gen::layout_FeatureGetValueCurve,
       30,
       u"Номер точки перелома",
       u"Отметка экстремума кривой",
       {10, 12, 13, 40, 41, 49, 44, 45, 46, 47, 48}},
      {Gen::kHGP, &Gen::layout_FeatureGetValueHGP, 7, u"Значение пикета", u"Уклон на пикете", {160, 161, 162, 163}},
      {Gen::kWorkElevation,
       &Gen::layout_FeatureGetValueVGP,
       5,
       u"Значение пикета",
       u"Разность отметок Другой - Этот",
       {50, 51, 52, 53, 54}},
      {Gen::kStationData,
       &Gen::layout_FeatureGetValueStationData,
       3 + 20 + 15 + 1 + 20,
       u"Название трассы",
       u"Значение данных 20",
       {60,   140, 144, 148, 61,  72,  62,  63,  73,  1100, 64,  141, 145, 149, 65, 74, 66, 67, 75,
        1101, 100, 142, 146, 150, 101, 102, 103, 104, 68,   143, 147, 151, 69,  76, 70, 71, 77, 1102}},
  };
  RvDbLabelStyle style;
  // One style serves all the kinds in turn, so each connect must replace the fields, anchors and
  // callback of the kind before it. Leftovers would show up as a wrong count.
  for (const DeclarationCase& c : cases) {
    SCOPED_TRACE(int(c.kind));
    label(c.kind);
    generator.connectToLabelStyle(&style);
    const RvStFeatureData& data = style.featureData();
    const std::vector<CString> names = fieldNames(data);
    // Fatal on a mismatch, which also keeps front() and back() below from being called on an empty
    // list.
    ASSERT_EQ(int(names.size()), c.fields);
    EXPECT_EQ(names.front(), CString(c.firstField));
    EXPECT_EQ(names.back(), CString(c.lastField));
    EXPECT_EQ(anchorNumbers(data), c.anchors);
    EXPECT_EQ(data.featureGetValueFunc(), c.callback);
    EXPECT_EQ(data.locationIsertion(), RvStFeatureData::kNoLocation);
  }
  // Disconnecting empties the last kind's declaration and clears its callback, so the style no
  // longer refers to the generator for values.
  Gen::disconnectFromLabelStyle(&style);
  EXPECT_EQ(style.featureData().valueCount(), 0);
  EXPECT_EQ(style.featureData().featureGetValueFunc(), nullptr);
}

// The entries marked 0 are declared but kept out of the editor. Several are second names for a
// visible field, such as "Тангенс" beside "Тангенс кривой", and the callback still answers them.
TEST_F(ProfileLabelFieldsTest, DeclaredKindsAndHiddenFields) {
  RvStFeatureData data;
  Gen::connectToLabelStyleDataCurve(data, false);
  const struct {
    const char16_t* name;
    RvSt::ValueType kind;
    int shown;
  } cases[] = {{u"Номер точки перелома", RvSt::kValueInteger, 1},
               {u"Пикет точки перелома", RvSt::kValueStation, 1},
               {u"Тип кривой", RvSt::kValueString, 1},
               {u"Кривизна", RvSt::kValueDouble, 1},
               {u"Угол поворота круговой кривой", RvSt::kValueAngle, 1},
               {u"Входной уклон", RvSt::kValueGrade, 1},
               {u"Длина кривой", RvSt::kValueDistance, 0},
               {u"Тангенс", RvSt::kValueDistance, 0},
               {u"Длина горизонтальной проекции", RvSt::kValueDistance, 0},
               {u"Длина асимметричный кривой 1", RvSt::kValueDistance, 0},
               {u"Длина асимметричный кривой 2", RvSt::kValueDistance, 0}};
  for (const auto& c : cases) {
    int index = -1;
    for (int i = 0; i < data.valueCount(); ++i) {
      if (data.valueAt(i)->name() == CString(c.name)) index = i;
    }
    // The index stays -1 if the name was not declared. The fatal check stops the test before that
    // index is used.
    ASSERT_GE(index, 0);
    EXPECT_EQ(data.valueAt(index)->valueType(), c.kind);
    EXPECT_EQ(data.valueUseInEditor(index), c.shown);
  }
  RvStFeatureData stationData;
  // Both the style and the context may be null: declaring the fields needs neither.
  Gen::connectToLabelStyleDataStationData(stationData, nullptr, nullptr);
  EXPECT_EQ(stationData.valueAt(u"Значение данных 7")->valueType(), RvSt::kValueString);
  EXPECT_EQ(stationData.valueAt(u"Пикет середины - значение")->valueType(), RvSt::kValueStation);
  EXPECT_EQ(stationData.valueAt(u"Разность отметок Другой - Отметка конца")->valueType(), RvSt::kValueElevation);
}

// With the flag true, the call appends its fields and leaves the anchors and the callback of the
// feature already there. With false, it replaces the whole declaration.
TEST_F(ProfileLabelFieldsTest, FieldsOnlyFormsAddToAnotherFeature) {
  RvStFeatureData data;
  Gen::connectToLabelStyleDataPVI(data);
  const int pviFields = data.valueCount();
  Gen::connectToLabelStyleDataTangent(data, true);
  Gen::connectToLabelStyleDataCurve(data, true);
  // The PVI kind declares 14 fields, so the total is 14 + 8 + 30 = 52. The five anchors and the
  // callback are still those of the PVI.
  EXPECT_EQ(data.valueCount(), pviFields + 8 + 30);
  EXPECT_EQ(data.locationCount(), 5);
  EXPECT_EQ(data.featureGetValueFunc(), &Gen::layout_FeatureGetValuePVI);
  // The full form starts over.
  Gen::connectToLabelStyleDataTangent(data, false);
  // Back to the tangent's own 8 fields and 6 anchors: nothing of the PVI or curve fields remains.
  EXPECT_EQ(data.valueCount(), 8);
  EXPECT_EQ(data.locationCount(), 6);
}

TEST_F(ProfileLabelFieldsTest, StationDataStyleTakesTheViewScales) {
  // The two scales differ, so swapping horizontal and vertical would be noticed. Both are powers
  // of two, which makes the exact comparisons below valid.
  view.setScale(0.25, 4, 1);
  label(Gen::kStationData);
  RvDbLabelStyle style;
  Gen::connectToLabelStyleDataStationData(style.featureData(), &style, &context);
  EXPECT_EQ(style.layout().scaleViewHorizontalSD(), 0.25);
  EXPECT_EQ(style.layout().scaleViewVerticalSD(), 4.0);
  bool reversed = true;
  EXPECT_FALSE(style.featureData().isGraphReversed());
  EXPECT_EQ(Gen::layout_FeatureGetIsGraphReversed(&context, reversed), 0);
  // A kind outside the list declares nothing.
  RvDbLabelStyle untouched;
  // A value outside the kinds the generator handles. Connecting must then leave the new style
  // without fields.
  generator.setGeneratorType(static_cast<Gen::GeneratorType>(12));
  generator.connectToLabelStyle(&untouched);
  EXPECT_EQ(untouched.featureData().valueCount(), 0);
  // A null style must simply be passed over; reaching the end of the test is the check.
  generator.connectToLabelStyle(nullptr);
}

// The exported form without a context declares the same fields and leaves the layout's scales as they
// were, as outside a drawing.
TEST_F(ProfileLabelFieldsTest, StationDataFormWithoutAContextDeclaresAsOutsideADrawing) {
  // The pointer's type selects the overload with two parameters, so the test calls that form and
  // not the one taking a context.
  void (*form)(RvStFeatureData&, RvDbLabelStyle*) = &Gen::connectToLabelStyleDataStationData;
  view.setScale(0.25, 4, 1);
  label(Gen::kStationData);
  RvDbLabelStyle style;
  // The layout's own scales are read before connecting. Comparing with them, and not with fixed
  // numbers, shows that the view's 0.25 and 4 were not applied.
  const double horizontal = style.layout().scaleViewHorizontalSD();
  const double vertical = style.layout().scaleViewVerticalSD();
  form(style.featureData(), &style);
  EXPECT_EQ(style.layout().scaleViewHorizontalSD(), horizontal);
  EXPECT_EQ(style.layout().scaleViewVerticalSD(), vertical);
  RvStFeatureData withContext;
  Gen::connectToLabelStyleDataStationData(withContext, nullptr, &context);
  EXPECT_EQ(style.featureData().valueCount(), withContext.valueCount());
  EXPECT_EQ(style.featureData().locationCount(), withContext.locationCount());
  EXPECT_EQ(style.featureData().featureGetValueFunc(), &Gen::layout_FeatureGetValueStationData);
}

// Before the drawing has its style storage, the fields are declared but no expression storage is
// attached. Once the storage exists, each kind gets one.
TEST_F(ProfileLabelFieldsTest, EachKindAttachesItsExpressionStorage) {
  RvStFeatureData bare;
  Gen::connectToLabelStyleDataVGP(bare);
  EXPECT_EQ(bare.expressionStorage(), nullptr);
  // The drawing storage and both style databases are created before any style is connected,
  // because the connect call is where the expression storage is picked up.
  rvstCheckDrawingStorage(&db);
  ASSERT_EQ(RvAgStyleManager().createDatabase(&db), 1);
  ASSERT_EQ(RvPfStyleManager().createDatabase(&db), 1);
  // Walks the enum by value, so a kind added between these two ends is checked here without a
  // change to the test.
  for (int kind = Gen::kStationMajor; kind <= Gen::kStartEnd; ++kind) {
    SCOPED_TRACE(kind);
    label(static_cast<Gen::GeneratorType>(kind));
    RvDbLabelStyle style;
    generator.connectToLabelStyle(&style);
    EXPECT_NE(style.featureData().expressionStorage(), nullptr);
  }
  RvStFeatureData tableFields;
  Gen::connectToLabelStyleDataCurve(tableFields, true);
  // The form that only adds fields attaches storage as well, even to feature data with no anchors
  // or callback of its own.
  EXPECT_NE(tableFields.expressionStorage(), nullptr);
}

// Feeds cut and altered field names to each callback. A damaged name may still match a field, so
// the test asks only for a result of 0 or 1 and a normal return.
TEST_F(ProfileLabelFieldsDataTest, DamagedFieldNamesAreAnsweredOrRefused) {
  pointRow(3);
  useOtherProfile(99.0);
  const rvpffieldtest::GeneratorValueCallback callbacks[] = {
      &Gen::layout_FeatureGetValueStation,    &Gen::layout_FeatureGetValuePVI, &Gen::layout_FeatureGetValueTangent,
      &Gen::layout_FeatureGetValueCurve,      &Gen::layout_FeatureGetValueHGP, &Gen::layout_FeatureGetValueVGP,
      &Gen::layout_FeatureGetValueStationData};
  // The bytes may no longer be valid UTF-8, so the conversion to CString is exercised together
  // with the name lookup.
  const auto askAll = [&](const std::string& bytes) {
    const CString name = CString::FromUtf8(bytes);
    // The station-data label set by pointRow names no PVI. Index 1 gives the PVI, tangent and
    // curve callbacks a real one, so that they get as far as the name.
    context.currentPviIndex = 1;
    for (const auto callback : callbacks) {
      const int result = askField(callback, name).result;
      EXPECT_TRUE(result == 0 || result == 1);
    }
    COleVariant value;
    const int result = Gen::layout_FeatureGetStationData(&context, name, RvSt::kValueString, value);
    EXPECT_TRUE(result == 0 || result == 1);
  };
  // Narrow strings, so the damage works on bytes: a Cyrillic letter takes two bytes in UTF-8, and
  // a cut can fall in the middle of one.
  const char* const names[] = {"Значение данных 3", "Пикет - разность отметок Другой - Этот",
                               "Разность отметок Отметка - Другой", "Длина проекции асимметричной кривой 1"};
  int seed = 0;
  for (const char* name : names) {
    rvdamage::writeSeed("profile_label_field_names", ("name" + std::to_string(seed++)).c_str(), name);
    rvdamage::forEachPrefix(name, askAll);
    rvdamage::forEachByteChange(name, askAll);
  }
  // The cuts of a column name read as the columns they still name.
  const struct {
    const char* name;
    // Null marks a name that must be refused.
    const char16_t* expected;
  } cuts[] = {{"Значение данных ", u"т1"}, {"Значение данных 3", u"т3"}, {"Значение данных 4", nullptr}};
  // A cut before the digit leaves the bare name with a trailing space, which reads column 1.
  // Number 4 is well formed, but pointRow made only three columns.
  for (const auto& cut : cuts) {
    const FieldAnswer answer = askField(&Gen::layout_FeatureGetValueStationData, CString::FromUtf8(cut.name));
    EXPECT_EQ(answer.result, cut.expected != nullptr ? 1 : 0);
    if (cut.expected != nullptr) { EXPECT_EQ(textOf(answer), CString(cut.expected)); }
  }
}
