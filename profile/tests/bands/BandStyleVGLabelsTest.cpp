// The labels of the vertical-geometry band: element values, locations with graph anchors, the callbacks
// and the factory layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "RvMtProfile.h"
#include "RvStFeatureData.h"
#include "afxdisp.h"
#include "gevec2d.h"
#include "rxboiler.h"

namespace rvpfvglabelstest {

using VG = RvDbProfileViewBandStyleVG;

// Google Test builds a fresh fixture for each test, so `context` starts in its default state every
// time and a flag set in one test cannot reach the next. The helpers below bypass the context and
// ask the static element functions directly.
class BandStyleVGLabelsTest : public rvpfviewtest::ViewDrawingTest {
protected:
  // Runs once for the suite. rxInit has to come before acrxBuildClassHierarchy, which links the
  // classes registered up to that point into the runtime class tree.
  static void SetUpTestSuite() {
    rvpfviewtest::registerViewClasses();
    RvDbProfileViewBandStyleVG::rxInit();
    acrxBuildClassHierarchy();
  }
  // Only for values delivered as doubles; texts are read from `bstrVal` and integers from `lVal`
  // in the tests themselves. A refused name records a failure, but the call still returns, so the
  // comparison that follows may fail as well.
  static double number(const VG::Element& e, int kind, const ACHAR* name) {
    COleVariant v;
    EXPECT_EQ(VG::elementValue(e, kind, 0, CString(name), v, nullptr), 1);
    return v.dblVal;
  }
  // Records no failure itself, which lets the tests assert that a value is absent.
  static bool hasValue(const VG::Element& e, int kind, const ACHAR* name) {
    COleVariant v;
    return VG::elementValue(e, kind, 0, CString(name), v, nullptr) == 1;
  }
  // A parabolic crest at station 1000, elevation 50, 200 long, +2 % / -2 %.
  static VG::Element crest() {
    // The element starts as the incoming tangent, 100 long and rising 2, so its own run stays 100
    // beside the curve's projection of 200. CurveValues needs the two to differ.
    VG::Element e = VG::tangentElement(AcGePoint2d(900.0, 48.0), AcGePoint2d(1000.0, 50.0));
    e.gradeIn = e.gradeInExact = 0.02;
    e.gradeOut = e.gradeOutExact = -0.02;
    e.pviStation = 1000.0;
    e.pviElevation = 50.0;
    // Type 2 reads back as a parabola. The tests change only this field to 1, 3 or 7 to reach the
    // circular, asymmetric and unknown types.
    e.curveType = 2;
    e.curveSide = 1;
    // Stored with a sign: the radius value reports the magnitude 5000, while the curvature keeps
    // the sign. The size agrees with the grades, 200 / |-0.02 - 0.02| = 5000.
    e.curveRadius = -5000.0;
    e.lengthFull = 200.02;
    e.lengthProjection = 200.0;
    e.curveChord = 199.9;
    e.curveDomer = 1.0;
    e.curveBisector = 1.01;
    e.curveTangent = 100.0;
    e.curveStartPoint = AcGePoint2d(900.0, 48.0);
    e.curveEndPoint = AcGePoint2d(1100.0, 48.0);
    // At the middle of the curve the elevation is 48 + 0.02 * 100 - 0.04 * 100² / (2 * 200) = 49,
    // which is 1 below the vertex at 50 and matches `curveDomer`.
    e.curveExtremumPoint = AcGePoint2d(1000.0, 49.0);
    e.curveExtremumExists = true;
    e.elevationOnCurve = 49.0;
    return e;
  }
  // The drawing context the callbacks are asked through, as a band drawing would fill it.
  VG::LayoutData context;
};

TEST_F(BandStyleVGLabelsTest, TangentValues) {
  // A run of 50 with a rise of 1 gives the grade 1 / 50 = 0.02 and the slope length sqrt(2501),
  // about 50.01.
  const VG::Element up = VG::tangentElement(AcGePoint2d(100.0, 10.0), AcGePoint2d(150.0, 11.0));
  EXPECT_DOUBLE_EQ(number(up, VG::kTangentAfter, u"Длина горизонтальной проекции"), 50.0);
  EXPECT_NEAR(number(up, VG::kTangentAfter, u"Длина уклона"), 50.009999, 1e-6);
  EXPECT_NEAR(number(up, VG::kTangentAfter, u"Длина уклона"), std::sqrt(50.0 * 50.0 + 1.0), 1e-12);
  EXPECT_NEAR(number(up, VG::kTangentAfter, u"Уклон"), 0.02, 1e-15);
  EXPECT_DOUBLE_EQ(number(up, VG::kTangentAfter, u"Изменение отметки"), 1.0);
  EXPECT_DOUBLE_EQ(number(up, VG::kTangentAfter, u"Отметка начала"), 10.0);
  EXPECT_DOUBLE_EQ(number(up, VG::kTangentAfter, u"Отметка конца"), 11.0);
  const VG::Element down = VG::tangentElement(AcGePoint2d(100.0, 11.0), AcGePoint2d(150.0, 10.0));
  // The grade is reported without its sign, 0.02 for a fall of 1 over 50; the direction shows only
  // in the elevation change, -1.
  EXPECT_NEAR(number(down, VG::kTangentBefore, u"Уклон"), 0.02, 1e-15);
  EXPECT_DOUBLE_EQ(number(down, VG::kTangentBefore, u"Изменение отметки"), -1.0);
  COleVariant v;
  // Stations come back as text, so the result is compared with the profile's own formatting of 150
  // and does not depend on a fixed spelling here.
  ASSERT_EQ(VG::elementValue(up, VG::kTangentAfter, 0, u"Пикет конца", v, nullptr), 1);
  EXPECT_EQ(CString(v.bstrVal), RvMtProfile::stationToStringProfile(150.0, nullptr));
}

TEST_F(BandStyleVGLabelsTest, CurveValues) {
  const VG::Element e = crest();
  // The horizontal length is the curve's projection on a curve element, the tangent's on a tangent.
  EXPECT_DOUBLE_EQ(number(e, VG::kCrest, u"Длина горизонтальной проекции"), 200.0);
  // The same element and the same name give another quantity when only the kind changes: 1000 -
  // 900 = 100 instead of 200.
  EXPECT_DOUBLE_EQ(number(e, VG::kTangentBefore, u"Длина горизонтальной проекции"), 100.0);
  EXPECT_DOUBLE_EQ(number(e, VG::kCrest, u"Радиус кривой"), 5000.0);
  EXPECT_DOUBLE_EQ(number(e, VG::kCrest, u"Кривизна"), -1.0 / 5000.0);
  EXPECT_DOUBLE_EQ(number(e, VG::kCrest, u"Длина кривой"), 200.02);
  // Outgoing minus incoming grade: -0.02 - 0.02 = -0.04, negative on a crest.
  EXPECT_DOUBLE_EQ(number(e, VG::kCrest, u"Разность уклонов"), -0.04);
  EXPECT_DOUBLE_EQ(number(e, VG::kCrest, u"Входной уклон"), 0.02);
  EXPECT_DOUBLE_EQ(number(e, VG::kCrest, u"Отметка экстремума кривой"), 49.0);
  EXPECT_DOUBLE_EQ(number(e, VG::kCrest, u"Отметка на кривой"), 49.0);
  COleVariant v;
  // The 0 passed as the third argument comes back as point number 1, and the answer is an integer
  // variant.
  ASSERT_EQ(VG::elementValue(e, VG::kCrest, 0, u"Номер точки перелома", v, nullptr), 1);
  EXPECT_EQ(v.lVal, 1);
  ASSERT_EQ(VG::elementValue(e, VG::kCrest, 0, u"Тип кривой", v, nullptr), 1);
  EXPECT_EQ(CString(v.bstrVal), CString(u"Парабола"));
  // Quantities of another type of curve give no value.
  for (const ACHAR* name : {u"Угол поворота", u"Угол поворота круговой кривой", u"Тангенс", u"Тангенс кривой",
                            u"Длина асимметричный кривой 2"})
    EXPECT_FALSE(hasValue(e, VG::kCrest, name));
  // The copies keep all the numbers of the parabola, so whether a name answers depends on the
  // curve type alone. The tangent length is filled in all three, yet only the circular curve gives
  // it.
  VG::Element asymmetric = e;
  asymmetric.curveType = 3;
  asymmetric.lengthProjectionAsymmetric2 = 120.0;
  EXPECT_DOUBLE_EQ(number(asymmetric, VG::kCrest, u"Длина асимметричный кривой 2"), 120.0);
  EXPECT_FALSE(hasValue(asymmetric, VG::kCrest, u"Тангенс"));
  VG::Element circular = e;
  circular.curveType = 1;
  // The start angle is larger than the end angle, and the deflection is still positive: |1.56 -
  // 1.6| = 0.04.
  circular.arcStartAngle = 1.6;
  circular.arcEndAngle = 1.56;
  EXPECT_NEAR(number(circular, VG::kCrest, u"Угол поворота"), 0.04, 1e-15);
  EXPECT_DOUBLE_EQ(number(circular, VG::kCrest, u"Тангенс"), 100.0);
}

TEST_F(BandStyleVGLabelsTest, NoCurveUnknownNamesAndTypesGiveNoValue) {
  const VG::Element none = VG::tangentElement(AcGePoint2d(100.0, 10.0), AcGePoint2d(150.0, 11.0));
  for (const ACHAR* name : {u"Радиус кривой", u"Домер", u"Отметка на кривой", u"Кривизна", u"Нет такого значения"})
    EXPECT_FALSE(hasValue(none, VG::kCrest, name));
  COleVariant v;
  // The curve type is the exception: an element without a curve still answers, with the text for
  // "no curve".
  ASSERT_EQ(VG::elementValue(none, VG::kCrest, 0, u"Тип кривой", v, nullptr), 1);
  EXPECT_EQ(CString(v.bstrVal), CString(u"Нет кривой"));
  VG::Element odd = crest();
  odd.curveType = 7;
  // Preloaded with 2.5 so that a refused request which wrote to the variant anyway would be
  // noticed.
  COleVariant untouched(2.5);
  EXPECT_EQ(VG::elementValue(odd, VG::kCrest, 0, u"Тип кривой", untouched, nullptr), 0);
  EXPECT_EQ(untouched.dblVal, 2.5);
  // The callback without a profile answers nothing.
  EXPECT_EQ(VG::layout_FeatureGetValue(context, u"Уклон", v, nullptr), 0);
  AcGePoint2d p;
  EXPECT_EQ(VG::layout_FeatureGetLocation(context, 80, p, nullptr), 0);
}

TEST_F(BandStyleVGLabelsTest, RowLocationsAndReversedGraph) {
  context.yBottom = 100.0;
  context.yTop = 110.0;
  const VG::Element e = VG::tangentElement(AcGePoint2d(100.0, 10.0), AcGePoint2d(150.0, 11.0));
  AcGePoint2d p;
  // The row spans X 20 to 70 and Y 100 to 110. Location 81 is the middle of the top edge, (20 +
  // 70) / 2 = 45 at 110; 85 is the middle of the end side and 86 the bottom of the start side.
  ASSERT_EQ(VG::elementLocation(context, e, VG::kTangentAfter, 20.0, 70.0, nullptr, 81, p), 1);
  EXPECT_EQ(p, AcGePoint2d(45.0, 110.0));
  ASSERT_EQ(VG::elementLocation(context, e, VG::kTangentAfter, 20.0, 70.0, nullptr, 85, p), 1);
  EXPECT_EQ(p, AcGePoint2d(70.0, 105.0));
  ASSERT_EQ(VG::elementLocation(context, e, VG::kTangentAfter, 20.0, 70.0, nullptr, 86, p), 1);
  EXPECT_EQ(p, AcGePoint2d(20.0, 100.0));
  // Refusals: 89 is the extremum, which a tangent does not have, 90 is no known location, -1e20 is
  // not accepted as a start coordinate, and 5 is no known element kind.
  EXPECT_EQ(VG::elementLocation(context, e, VG::kTangentAfter, 20.0, 70.0, nullptr, 89, p), 0);
  EXPECT_EQ(VG::elementLocation(context, e, VG::kTangentAfter, 20.0, 70.0, nullptr, 90, p), 0);
  EXPECT_EQ(VG::elementLocation(context, e, VG::kTangentAfter, -1e20, 70.0, nullptr, 80, p), 0);
  EXPECT_EQ(VG::elementLocation(context, e, 5, 20.0, 70.0, nullptr, 80, p), 0);
  // A graph running right to left: the middle lies left of the start by half the width.
  context.graphReversed = true;
  // The start is now the larger X: 70 - 50 / 2 = 45.
  ASSERT_EQ(VG::elementLocation(context, e, VG::kTangentAfter, 70.0, 20.0, nullptr, 81, p), 1);
  EXPECT_EQ(p.x, 45.0);
  // Graph anchors of a tangent follow its graph line; without one the caller's Y stays.
  p = AcGePoint2d(0.0, 7.0);
  // The point is both input and output here: the call succeeds, but with no valid graph segment it
  // keeps the Y of 7 it was given.
  ASSERT_EQ(VG::elementLocation(context, e, VG::kTangentAfter, 20.0, 70.0, nullptr, 1091, p), 1);
  EXPECT_EQ(p.y, 7.0);
  context.graphSegmentValid = true;
  // The anchor 1091 takes the middle of this line, (102 + 108) / 2 = 105, and no longer the
  // caller's 7.
  context.graphSegment.set(AcGePoint2d(20.0, 102.0), AcGePoint2d(70.0, 108.0));
  ASSERT_EQ(VG::elementLocation(context, e, VG::kTangentAfter, 20.0, 70.0, nullptr, 1091, p), 1);
  EXPECT_EQ(p.y, 105.0);
  AcGeVector2d direction;
  // The direction is the unit vector along the segment (50, 6), so X is 50 / sqrt(2536), about
  // 0.993. Location 81 belongs to the row and not to the graph, so it has no direction.
  ASSERT_EQ(VG::layout_FeatureGetDirectionOnLocation(context, direction, 1092), 1);
  EXPECT_NEAR(direction.x, 50.0 / std::sqrt(50.0 * 50.0 + 36.0), 1e-12);
  EXPECT_EQ(VG::layout_FeatureGetDirectionOnLocation(context, direction, 81), 0);
}

TEST_F(BandStyleVGLabelsTest, CurveGraphAnchorsFollowTheFigure) {
  VG style;
  context.style = &style;
  context.yBottom = 0.0;
  context.yTop = 10.0;
  // Side 1 is a crest, 2 a sag. A crest starts at its base if the incoming grade is positive and
  // ends there if the outgoing one is negative; otherwise that end sits at the middle level. A sag
  // mirrors this with the top level and opposite signs. For 0.01 / 0.005 a crest runs from 0 to 7.
  // A zero grade takes the middle level.
  struct Case {
    int side;
    double g1;
    double g2;
    double start;
    double end;
  };
  // Crest levels: base 0, middle 7; sag levels: top 10, middle 3.
  const Case cases[] = {{1, 0.01, 0.005, 0.0, 7.0},   {1, 0.02, -0.02, 0.0, 0.0}, {1, -0.02, -0.01, 7.0, 0.0},
                        {1, 0.0, -0.02, 7.0, 0.0},    {1, 0.02, 0.0, 0.0, 7.0},   {2, -0.01, -0.002, 10.0, 3.0},
                        {2, -0.02, 0.02, 10.0, 10.0}, {2, 0.01, 0.02, 3.0, 10.0}, {2, 0.0, 0.02, 3.0, 10.0}};
  for (const Case& c : cases) {
    VG::Element e = crest();
    e.curveSide = c.side;
    // Only the exact grades are replaced; `gradeIn` and `gradeOut` keep the values from crest(),
    // so the expected levels show that the figure follows the exact pair.
    e.gradeInExact = c.g1;
    e.gradeOutExact = c.g2;
    const int kind = c.side == 1 ? VG::kCrest : VG::kSag;
    AcGePoint2d p;
    ASSERT_EQ(VG::elementLocation(context, e, kind, 10.0, 30.0, nullptr, 1090, p), 1);
    EXPECT_NEAR(p.y, c.start, 1e-12) << c.side << " " << c.g1 << " " << c.g2;
    ASSERT_EQ(VG::elementLocation(context, e, kind, 10.0, 30.0, nullptr, 1092, p), 1);
    EXPECT_NEAR(p.y, c.end, 1e-12) << c.side << " " << c.g1 << " " << c.g2;
    ASSERT_EQ(VG::elementLocation(context, e, kind, 10.0, 30.0, nullptr, 1091, p), 1);
    EXPECT_NEAR(p.y, c.side == 1 ? 7.0 : 3.0, 1e-12);
  }
  // The extremum: where the curve has one, else no location.
  const double xx = 18.0;
  AcGePoint2d p;
  // The X of the extremum comes from the caller through the pointer, and Y is the crest's middle
  // level, 7. A null pointer means there is no extremum to place, even though the element itself
  // has one.
  ASSERT_EQ(VG::elementLocation(context, crest(), VG::kCrest, 10.0, 30.0, &xx, 89, p), 1);
  EXPECT_EQ(p, AcGePoint2d(18.0, 7.0));
  EXPECT_EQ(VG::elementLocation(context, crest(), VG::kCrest, 10.0, 30.0, nullptr, 89, p), 0);
}

TEST_F(BandStyleVGLabelsTest, GraphReversalNeedsTheNegatedOffset) {
  struct Case {
    bool reversed;
    bool negate;
    bool expected;
  };
  for (const Case c : {Case{true, false, false}, Case{true, true, true}, Case{false, true, false}}) {
    context.graphReversed = c.reversed;
    context.negateOffset = c.negate;
    // Starts as the opposite of the expected answer, so the callback must write the flag in each
    // case and not just return the right code.
    bool reversed = !c.expected;
    EXPECT_EQ(VG::layout_FeatureGetIsGraphReversed(context, reversed), c.expected ? 1 : 0);
    EXPECT_EQ(reversed, c.expected);
  }
}

TEST_F(BandStyleVGLabelsTest, FactoryLayouts) {
  VG design;
  design.createDefaultFG();
  // Component counts by layout kind: three tangents, the general crest and sag, then five crests
  // and five sags told apart by the signs of their grades.
  const int fg[VG::kLayoutCount] = {3, 3, 2, 5, 5, 5, 4, 4, 4, 4, 5, 4, 4, 4, 4};
  for (int k = 0; k < VG::kLayoutCount; ++k) EXPECT_EQ(design.layoutAt(VG::LayoutKind(k)).count(), fg[k]) << k;
  // Completing a full style changes nothing; createDefault is the design profile's form.
  const std::string before = rvpfviewtest::recordBytes(design, &db);
  // The record is compared byte by byte, so this also catches a changed setting or a replaced
  // component that leaves the counts equal.
  design.updateDefaultCurve();
  EXPECT_EQ(rvpfviewtest::recordBytes(design, &db), before);
  VG viaDefault;
  viaDefault.createDefault();
  EXPECT_EQ(rvpfviewtest::recordBytes(viaDefault, &db), before);

  VG ground;
  ground.createDefaultEG();
  // The ground form labels only the three tangents, which leaves the curve layouts empty for the
  // completion below.
  for (int k = 0; k < VG::kLayoutCount; ++k) EXPECT_EQ(ground.layoutAt(VG::LayoutKind(k)).count(), k < 3 ? 1 : 0) << k;
  ground.updateDefaultCurve();
  // Completion fills kinds 3, 4, 6, 7, 11 and 12: the general curves and those whose two grades
  // have the same sign. The other empty curve layouts stay empty, and the tangents keep their
  // single component.
  const int completed[VG::kLayoutCount] = {1, 1, 1, 5, 5, 0, 4, 4, 0, 0, 0, 4, 4, 0, 0};
  for (int k = 0; k < VG::kLayoutCount; ++k) EXPECT_EQ(ground.layoutAt(VG::LayoutKind(k)).count(), completed[k]) << k;
}

}  // namespace rvpfvglabelstest
