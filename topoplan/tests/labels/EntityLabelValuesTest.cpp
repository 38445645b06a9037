// The values an attached general label shows: segment fields of a 3D line and of an arc, the totals,
// station-offset and point-on fields from the drawing context, the anchors of a segment, and the
// fields that have no value (unknown names, grades over no length, points that do not project).
#include <cmath>

#include "GeneralLabelTestSupport.h"
#include "RvDb3dPolyline.h"
#include "RvDbGeneralLabelEntity.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"

namespace {

using rvtclabeltest::ask;
using Label = RvDbGeneralLabelEntity;

constexpr double kValueTol = 1e-6;
constexpr double kPi = 3.14159265358979323846;

struct Expected {
  const ACHAR* name;
  double value;
};

class EntityLabelValuesTest : public rvtclabeltest::GeneralLabelTest {
protected:
  // Fills the drawing context for the label on the entity, as its drawing does; the values asked after
  // are the label's.
  void drawContext(Label& label, const AcDbObjectId& entityId) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, entityId, AcDb::kForRead), Acad::eOk);
    mOpen.reset(entity);
    mDrawn = &label.layout_data;
    label.initLabelDraw(nullptr, entity);
  }
  void endContext(Label& label) {
    label.endLabelDraw(nullptr, mOpen.get());
    mOpen.reset();
  }
  void expectValues(const std::vector<Expected>& table) {
    for (const Expected& row : table) {
      const rvtclabeltest::Answer answer = ask({&Label::layout_FeatureGetValue, mDrawn}, row.name);
      EXPECT_EQ(answer.result, 1) << rv::toUtf8(row.name);
      EXPECT_NEAR(answer.number(), row.value, kValueTol) << rv::toUtf8(row.name);
    }
  }
  void expectNoValue(const std::vector<const ACHAR*>& names) {
    for (const ACHAR* name : names)
      EXPECT_EQ(ask({&Label::layout_FeatureGetValue, mDrawn}, name).result, 0) << rv::toUtf8(name);
  }

  // A lightweight polyline through the points with the bulges (one per vertex).
  AcDbObjectId addPolyline(const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges,
                           bool closed = false) {
    auto* polyline = new AcDbPolyline;
    for (size_t i = 0; i < points.size(); ++i)
      polyline->addVertexAt(static_cast<unsigned int>(i), points[i], i < bulges.size() ? bulges[i] : 0.0);
    polyline->setClosed(closed);
    return rvtclabeltest::appendEntity(db(), polyline);
  }

  struct Closer {
    void operator()(AcDbEntity* entity) const { entity->close(); }
  };
  std::unique_ptr<AcDbEntity, Closer> mOpen;
  // The drawing context of the label last drawn.
  const Label::LayoutData* mDrawn = nullptr;
};

// A tangent from (0,0,10) to (30,40,12): plan length 50, 3D length sqrt(2504), grade 2 / 50, azimuth
// atan2(30, 40) clockwise from north, stations 0 and 50.
TEST_F(EntityLabelValuesTest, ASegmentLabelOnA3dLineShowsItsTangent) {
  const AcDbObjectId line =
      rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 10), AcGePoint3d(30, 40, 12)));
  Label label(AcDbObjectId::kNull, AcDbObjectId::kNull, 0.5, line);
  drawContext(label, line);
  expectValues({{u"Длина", 50.0},
                {u"Длина 3D", std::sqrt(2504.0)},
                {u"Уклон", 0.04},
                {u"Направление", std::atan2(30.0, 40.0)},
                {u"Начало - Пикет", 0.0},
                {u"Начало - Расстояние", 0.0},
                {u"Конец - Пикет", 50.0},
                {u"Конец - Расстояние", 50.0},
                {u"Начало - X", 0.0},
                {u"Начало - Y", 0.0},
                {u"Начало - Z", 10.0},
                {u"Конец - X", 30.0},
                {u"Конец - Y", 40.0},
                {u"Конец - Z", 12.0},
                {u"Объект - общая длина", 50.0},
                {u"Объект - общая длина 3D", std::sqrt(2504.0)},
                {u"Парам", 0.5}});
  EXPECT_NEAR(std::atan2(30.0, 40.0), 0.643501, 1e-6);
  // Names outside the vocabulary, and the curve's own names, have no value.
  expectNoValue({u"Радиус", u"Нет такого поля", u"длина"});
  endContext(label);
}

// An arc of radius 100 and length 50 turning clockwise: central angle 0.5, T = R tan(0.25), chord
// 2 R sin(0.25), external distance R (1 / cos(0.25) - 1), 2T - L, curvature 1 / R.
TEST_F(EntityLabelValuesTest, TheCurveFieldsOfAnArcFollowItsRadiusAndAngle) {
  const double chord = 200.0 * std::sin(0.25);
  const AcGeCircArc2d arc(AcGePoint2d(0, 0), AcGePoint2d(chord, 0), -std::tan(0.125), false);
  const struct {
    const ACHAR* name;
    double value;
  } rows[] = {{u"Радиус", 100.0},
              {u"Длина", 50.0},
              {u"Угол кривой", 0.5},
              {u"Тангенс", 25.534192},
              {u"Длина хорды", 49.480792},
              {u"Биссектриса", 3.208502},
              {u"Домер", 1.068384},
              {u"Кривизна", 0.01},
              {u"Уклон", 0.0},
              {u"Начало - Пикет", 10.0},
              {u"Конец - Пикет", 60.0},
              {u"Начало - Z", 7.0}};
  for (const auto& row : rows) {
    COleVariant value;
    ASSERT_EQ(Label::layout_FeatureGetValueCurve(row.name, value, arc, 10.0, 60.0, 7.0, 7.0), 1)
        << rv::toUtf8(row.name);
    EXPECT_NEAR(value.dblVal, row.value, 1e-6) << rv::toUtf8(row.name);
  }
  EXPECT_NEAR(100.0 * std::tan(0.25), 25.534192, 1e-6);
  // The PI lies a tangent length from both ends, the centre a radius.
  auto number = [&](const ACHAR* name) {
    COleVariant value;
    EXPECT_EQ(Label::layout_FeatureGetValueCurve(name, value, arc, 10.0, 60.0, 7.0, 7.0), 1) << rv::toUtf8(name);
    return value.dblVal;
  };
  const AcGePoint2d pi(number(u"ВУ кривой - X"), number(u"ВУ кривой - Y"));
  const AcGePoint2d centre(number(u"Центр - X"), number(u"Центр - Y"));
  EXPECT_NEAR(pi.distanceTo(AcGePoint2d(0, 0)), 25.534192, 1e-6);
  EXPECT_NEAR(pi.distanceTo(AcGePoint2d(chord, 0)), 25.534192, 1e-6);
  EXPECT_NEAR(centre.distanceTo(AcGePoint2d(0, 0)), 100.0, 1e-6);
  EXPECT_NEAR(centre.distanceTo(AcGePoint2d(chord, 0)), 100.0, 1e-6);
  // The azimuths at the ends differ by the central angle.
  EXPECT_NEAR(std::fabs(number(u"Конец - Направление") - number(u"Начало - Направление")), 0.5, 1e-9);
  COleVariant none;
  EXPECT_EQ(Label::layout_FeatureGetValueCurve(u"Длина 3D", none, arc, 10.0, 60.0, 7.0, 7.0), 0);
}

// The sizes measured from the tangents' meeting point, for arcs of radius 10 about the origin through a
// central angle: T = R tan(angle / 2), 2T - L and R (1 / cos(angle / 2) - 1) below half a circle; a half
// circle's tangents are parallel and those of a larger arc meet behind it, so from half a circle on there
// is no tangent, difference or external distance, while the radius and the length still answer.
TEST_F(EntityLabelValuesTest, AnArcOfHalfACircleOrMoreHasNoTangent) {
  const struct Case {
    double angle;
    bool sizes;
  } cases[] = {{kPi / 2.0, true}, {kPi * 179.0 / 180.0, true}, {kPi, false}, {kPi * 1.5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    const AcGeCircArc2d arc(AcGePoint2d(0, 0), 10.0, 0.0, c.angle);
    const double tangent = 10.0 * std::tan(c.angle / 2.0);
    const struct {
      const ACHAR* name;
      double value;
    } sizes[] = {{u"Тангенс", tangent},
                 {u"Домер", 2.0 * tangent - 10.0 * c.angle},
                 {u"Биссектриса", 10.0 * (1.0 / std::cos(c.angle / 2.0) - 1.0)}};
    for (const auto& size : sizes) {
      COleVariant value;
      const int answer = Label::layout_FeatureGetValueCurve(size.name, value, arc, 0.0, 10.0 * c.angle, 0.0, 0.0);
      EXPECT_EQ(answer, c.sizes ? 1 : 0) << rv::toUtf8(size.name);
      if (c.sizes && answer == 1) { EXPECT_NEAR(value.dblVal, size.value, 1e-6) << rv::toUtf8(size.name); }
    }
    const std::pair<const ACHAR*, double> always[] = {{u"Радиус", 10.0}, {u"Длина", 10.0 * c.angle}};
    for (const auto& [name, expected] : always) {
      COleVariant value;
      ASSERT_EQ(Label::layout_FeatureGetValueCurve(name, value, arc, 0.0, 10.0 * c.angle, 0.0, 0.0), 1);
      EXPECT_NEAR(value.dblVal, expected, 1e-9) << rv::toUtf8(name);
    }
  }
}

// A host arc keeps the elevation of its centre at both ends: its grade is 0. It turns left, and its sizes
// are those of the arc turning right.
TEST_F(EntityLabelValuesTest, AFlatArcHasGradeZeroAndItsSizes) {
  const AcDbObjectId arc = rvtclabeltest::appendEntity(db(), new AcDbArc(AcGePoint3d(0, 0, 5), 100.0, 0.0, 0.5));
  Label label(AcDbObjectId::kNull, AcDbObjectId::kNull, 0.5, arc);
  drawContext(label, arc);
  expectValues({{u"Уклон", 0.0},
                {u"Длина", 50.0},
                {u"Начало - Z", 5.0},
                {u"Конец - Пикет", 50.0},
                {u"Радиус", 100.0},
                {u"Тангенс", 25.534192},
                {u"Длина хорды", 49.480792},
                {u"Биссектриса", 3.208502},
                {u"Кривизна", 0.01},
                {u"Домер", 1.068384},
                {u"Центр - X", 0.0},
                {u"Начало - X", 100.0}});
  endContext(label);
}

// A segment of no plan length has no grade, whatever its elevations.
TEST_F(EntityLabelValuesTest, AGradeOverNoPlanLengthHasNoValue) {
  COleVariant value;
  const AcGeLineSeg2d point(AcGePoint2d(3, 4), AcGePoint2d(3, 4));
  EXPECT_EQ(Label::layout_FeatureGetValueTangent(u"Уклон", value, point, 5.0, 5.0, 1.0, 2.0), 0);
  EXPECT_EQ(Label::layout_FeatureGetValueTangent(u"Длина", value, point, 5.0, 5.0, 1.0, 2.0), 1);
  EXPECT_EQ(value.dblVal, 0.0);
}

// The polyline's totals on a segment label: the whole polyline's plan length and its area.
TEST_F(EntityLabelValuesTest, TotalsAreThoseOfTheWholeCurve) {
  const AcDbObjectId square = addPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, true);
  Label label(AcDbObjectId::kNull, AcDbObjectId::kNull, 1.5, square);
  drawContext(label, square);
  expectValues({{u"Объект - общая длина", 40.0},
                {u"Объект - общая площадь", 100.0},
                {u"Длина", 10.0},
                {u"Начало - Пикет", 10.0},
                {u"Конец - Пикет", 20.0},
                {u"Начало - X", 10.0}});
  endContext(label);
}

// The anchors of a segment: its ends and middle; on an arc also the centre and the tangents' meeting point,
// which a straight segment does not have.
TEST_F(EntityLabelValuesTest, SegmentAnchorsAreItsEndsMiddleCentreAndPI) {
  // A straight segment from (0,0) to (10,0), then a quarter circle of radius 10 about (10,10) to (20,10).
  const AcDbObjectId polyline = addPolyline({{0, 0}, {10, 0}, {20, 10}}, {0.0, std::tan(kPi / 8.0)});
  struct Row {
    double param;
    unsigned int anchor;
    int result;
    AcGePoint2d point;
  };
  const Row rows[] = {
      {0.5, Label::kLocationStart, 1, {0, 0}},
      {0.5, Label::kLocationMiddle, 1, {5, 0}},
      {0.5, Label::kLocationEnd, 1, {10, 0}},
      {0.5, Label::kLocationCurveCenter, 0, {0, 0}},
      {0.5, Label::kLocationCurvePI, 0, {0, 0}},
      {1.5, Label::kLocationStart, 1, {10, 0}},
      {1.5, Label::kLocationEnd, 1, {20, 10}},
      {1.5, Label::kLocationCurveCenter, 1, {10, 10}},
      {1.5, Label::kLocationCurvePI, 1, {20, 0}},
      {1.5, Label::kLocationMiddle, 1, {10 + 10 * std::sin(kPi / 4), 10 - 10 * std::cos(kPi / 4)}},
  };
  for (const Row& row : rows) {
    Label label(AcDbObjectId::kNull, AcDbObjectId::kNull, row.param, polyline);
    drawContext(label, polyline);
    AcGePoint2d point(-7, -7);
    EXPECT_EQ(Label::layout_FeatureGetLocation(&label.layout_data, row.anchor, point, nullptr), row.result)
        << row.param << " " << row.anchor;
    if (row.result == 1) {
      EXPECT_NEAR(point.x, row.point.x, 1e-9) << row.param << " " << row.anchor;
      EXPECT_NEAR(point.y, row.point.y, 1e-9) << row.param << " " << row.anchor;
    }
    endContext(label);
  }
}

// A station-offset label beside a line running due east: station, offset and the point, the curve's
// direction (azimuth pi/2) and its normal to the left (north, 0), and the label's elevations.
TEST_F(EntityLabelValuesTest, AStationOffsetLabelDescribesItsPointOnAnEastboundLine) {
  const AcDbObjectId line =
      rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 3), AcGePoint3d(100, 0, 3)));
  Label label(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(40, -2), line);
  label.setElevationBlack(104.80);
  label.setElevationRed(105.30);
  drawContext(label, line);
  const AcGePoint2d point = label.layout_data.labelPoint;
  EXPECT_NEAR(point.x, 40.0, 1e-12);
  expectValues({{u"Пикет", 40.0},
                {u"Расстояние", 40.0},
                // Offsets are positive to the right of the direction of travel.
                {u"Смещение", 2.0},
                {u"Координата - X", 40.0},
                {u"Координата - Y", -2.0},
                {u"Координата - Z", 3.0},
                {u"Расстояние 3D", 40.0},
                {u"Направление", kPi / 2.0},
                {u"Перпендикуляр", 0.0},
                {u"Отметка - Проектная", 105.30},
                {u"Отметка - Рабочая", 0.5},
                {u"Отметка - Существующая", 104.80}});
  expectNoValue({u"Парам2", u"СЛ разрыва - отметка верха"});
  endContext(label);
}

// A fixed point that does not project onto the curve: its name, coordinates and elevations, but no station,
// offset, 3D distance, Z, direction or normal.
TEST_F(EntityLabelValuesTest, AStationOffsetLabelOffTheCurveShowsOnlyWhatNeedsNoStation) {
  const AcDbObjectId line =
      rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 3), AcGePoint3d(100, 0, 3)));
  Label label(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(-50, 20), line);
  label.setName(u"СМ-1");
  drawContext(label, line);
  EXPECT_EQ(ask({&Label::layout_FeatureGetValue, mDrawn}, u"Название").text(), u"СМ-1");
  expectValues({{u"Координата - X", -50.0}, {u"Координата - Y", 20.0}, {u"Отметка - Рабочая", 0.0}});
  expectNoValue({u"Пикет", u"Смещение", u"Расстояние 3D", u"Координата - Z", u"Направление", u"Перпендикуляр"});
  endContext(label);
}

// A point-on label at the middle of a 3D line: its point, station, 3D distance and elevation; a host curve
// has no breakline elevations.
TEST_F(EntityLabelValuesTest, APointOnLabelDescribesThePointAtItsParameter) {
  const AcDbObjectId line =
      rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 10), AcGePoint3d(30, 40, 12)));
  Label label(AcDbObjectId::kNull, AcDbObjectId::kNull, Label::PointOnParam{0.5}, line);
  drawContext(label, line);
  expectValues({{u"Пикет", 25.0},
                {u"Расстояние", 25.0},
                {u"Координата - X", 15.0},
                {u"Координата - Y", 20.0},
                {u"Координата - Z", 11.0},
                {u"Направление", std::atan2(30.0, 40.0)},
                {u"Перпендикуляр", std::atan2(30.0, 40.0) + 1.5 * kPi}});
  EXPECT_EQ(ask({&Label::layout_FeatureGetValue, mDrawn}, u"Расстояние 3D").result, 1);
  expectNoValue(
      {u"СЛ разрыва - отметка верха", u"СЛ разрыва - отметка низа", u"СЛ разрыва - разность отметок", u"Смещение"});
  endContext(label);
}

// The curve lists fill the context without a label: the point's values answer, the label's do not; a
// context whose point, 3D distance and elevation have no value answers no value for them, never the
// no-value number.
TEST_F(EntityLabelValuesTest, WithoutALabelOrAPointThePointOnFieldsHaveNoValue) {
  const AcDbObjectId line =
      rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  AcDbObjectPointer<AcDbLine> open(line, AcDb::kForRead);
  Label::LayoutData context;
  ASSERT_EQ(Label::layout_MakeFeatureDataPointOn(context, open.object(), 0.3, nullptr), 1);
  EXPECT_NEAR(ask({&Label::layout_FeatureGetValuePointOn, &context}, u"Пикет").number(), 3.0, 1e-12);
  EXPECT_NEAR(ask({&Label::layout_FeatureGetValuePointOn, &context}, u"Расстояние 3D").number(), 3.0, 1e-12);
  EXPECT_EQ(ask({&Label::layout_FeatureGetValuePointOn, &context}, u"Отметка - Проектная").result, 0);
  context.reset();
  context.curve = open.object();
  for (const ACHAR* name : {u"Расстояние 3D", u"Координата - Z", u"Координата - X", u"Пикет", u"Направление"})
    EXPECT_EQ(ask({&Label::layout_FeatureGetValuePointOn, &context}, name).result, 0) << rv::toUtf8(name);
}

// A labelled object that is no curve: no field, no segment anchor; the context is empty after drawing.
TEST_F(EntityLabelValuesTest, WithoutACurveEveryFieldHasNoValue) {
  Label label(AcDbObjectId::kNull, AcDbObjectId::kNull, 0.5, AcDbObjectId::kNull);
  mDrawn = &label.layout_data;
  label.initLabelDraw(nullptr, nullptr);
  expectNoValue({u"Название", u"Длина", u"Объект - общая длина"});
  AcGePoint2d point;
  EXPECT_EQ(Label::layout_FeatureGetLocation(mDrawn, Label::kLocationStart, point, nullptr), 0);
  label.endLabelDraw(nullptr, nullptr);
  EXPECT_EQ(label.layout_data.label, nullptr);
  AcGeVector2d direction;
  EXPECT_EQ(Label::layout_FeatureGetDirection(mDrawn, direction), 0);
  // Nor does a callback bound to no drawing context.
  EXPECT_EQ(ask({&Label::layout_FeatureGetValue, static_cast<const Label::LayoutData*>(nullptr)}, u"Название").result,
            0);
}

}  // namespace
