// The values alignment labels publish: the fields each kind declares, the PI values of a spiral corner
// and of a plain arc corner checked against the closed formulas of the curves, a station-offset place,
// point-on values without another alignment, element values, and the end of a draw closing only what
// the preparation opened.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "AlignmentLabelTestSupport.h"
#include "RvAgStyleManager.h"
#include "RvDbLabelStyle.h"
#include "RvDbTreeNode.h"
#include "RvGiWorldDraw.h"
#include "RvStDrawingStorage.h"
#include "dbobjptr.h"
#include "RvDbAlignment.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "afxdisp.h"
#include "rvstValueFactory.h"

namespace {
using Label = RvDbAlignmentLabel;
using rvaglabeltest::AlignmentLabelFixture;

constexpr double kDegree = M_PI / 180.0;

class AlignmentLabelValues : public AlignmentLabelFixture {
protected:
  void TearDown() override {
    Label::finishLabelDraw(mContext);
    if (mOpen != nullptr) mOpen->close();
    AlignmentLabelFixture::TearDown();
  }
  // Opens the alignment for read (closed by the fixture) and prepares the label's draw on it.
  void prepare(const Label& label, const AcDbObjectId& alignment) {
    ASSERT_EQ(acdbOpenObject(mOpen, alignment, AcDb::kForRead), Acad::eOk);
    label.prepareLabelDraw(mContext, mOpen);
  }
  // The number a field of the context answers; NAN for no value.
  static double numberOf(const Label::LayoutData* context, const ACHAR* name, int kind = 3) {
    std::unique_ptr<RvStValue> format(rvstDefaultValue(kind, name));
    COleVariant value;
    if (Label::layout_FeatureGetValue(context, name, value, format.get()) == 0) return NAN;
    if (value.vt == VT_R8) return value.dblVal;
    if (value.vt == VT_I4) return value.lVal;
    return NAN;
  }
  double number(const ACHAR* name, int kind = 3) const { return numberOf(&mContext, name, kind); }
  CString text(const ACHAR* name, int kind = 1) const {
    std::unique_ptr<RvStValue> format(rvstDefaultValue(kind, name));
    COleVariant value;
    if (Label::layout_FeatureGetValue(&mContext, name, value, format.get()) == 0 || value.vt != VT_BSTR) {
      return u"<none>";
    }
    return CString(value.bstrVal);
  }
  Label::LayoutData mContext;
  RvDbAlignment* mOpen = nullptr;
};

TEST_F(AlignmentLabelValues, EachKindDeclaresItsFieldsAndLocations) {
  struct Case {
    int kind;
    int fields;
    const char16_t* first;
    const char16_t* last;
    unsigned int insertion;
  };
  const Case cases[] = {
      {34, 91, u"Название точки", u"ВУ - Радиусы многорадиусной кривой - Верт.", 20},
      {38, 24, u"Название точки", u"Сегмент Профиля 2 - Радиус для кривой", 40},
      {39, 29, u"Название точки", u"Другая трасса - Перпендикуляр", 10},
      {40, 9, u"Номер прямой", u"Конец - Север", 50},
      {41, 38, u"Номер кривой", u"Конец - Направление", 50},
      {42, 19, u"Номер клотоиды", u"ВУ - Север", 50},
      {43, 7, u"Номер излома", u"Конечное направление", 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    RvStFeatureData data;
    switch (c.kind) {
      case 34: Label::connectToLabelStyleDataPI(data, nullptr); break;
      case 38: Label::connectToLabelStyleDataSO(data, nullptr); break;
      case 39: Label::connectToLabelStyleDataPointOn(data, nullptr); break;
      case 40: Label::connectToLabelStyleDataTangent(data, false, nullptr); break;
      case 41: Label::connectToLabelStyleDataCurve(data, false, nullptr); break;
      case 42: Label::connectToLabelStyleDataSpiral(data, false, nullptr); break;
      default: Label::connectToLabelStyleDataBreak(data, false, nullptr); break;
    }
    ASSERT_EQ(data.valueCount(), c.fields);
    EXPECT_EQ(data.valueAt(0)->name(), CString(c.first));
    EXPECT_EQ(data.valueAt(c.fields - 1)->name(), CString(c.last));
    EXPECT_EQ(data.locationIsertion(), c.insertion);
  }
}

TEST_F(AlignmentLabelValues, AppendingElementFieldsKeepsWhatIsThere) {
  RvStFeatureData data;
  Label::connectToLabelStyleDataTangent(data, false, nullptr);
  Label::connectToLabelStyleDataCurve(data, true, nullptr);
  Label::connectToLabelStyleDataSpiral(data, true, nullptr);
  Label::connectToLabelStyleDataBreak(data, true, nullptr);
  EXPECT_EQ(data.valueCount(), 9 + 38 + 19 + 7);
  EXPECT_EQ(data.locationCount(), 1);
}

TEST_F(AlignmentLabelValues, SpiralCornerPIMatchesTheClosedFormulas) {
  const AcDbObjectId alignment = addAlignment(rvagtest::spiralCornerPlan());
  const Label label(AcDbObjectId::kNull, 0, alignment);
  prepare(label, alignment);
  // Tangents turning by 40 degrees, R 300, spirals of 60: the shift p and the spiral's run k of the
  // clothoid series, the tangent Ts = (R + p) tan(D/2) + k, the external secant (R + p) / cos(D/2) - R.
  const double R = 300.0;
  const double L = 60.0;
  const double D = 40.0 * kDegree;
  const double p = L * L / (24.0 * R) - std::pow(L, 4) / (2688.0 * std::pow(R, 3));
  const double k = L / 2.0 - std::pow(L, 3) / (240.0 * R * R);
  const double Ts = (R + p) * std::tan(D / 2.0) + k;
  const double length = R * D + L;
  EXPECT_NEAR(number(u"ВУ - Входной тангенс"), Ts, 1e-4);
  EXPECT_NEAR(number(u"ВУ - Входной тангенс"), 139.36299, 1e-5);
  EXPECT_NEAR(number(u"ВУ - Выходной тангенс"), 139.36299, 1e-5);
  EXPECT_NEAR(number(u"ВУ - Длина хорды"), 2.0 * Ts * std::cos(D / 2.0), 1e-4);
  EXPECT_NEAR(number(u"ВУ - Длина хорды"), 261.91675, 1e-5);
  EXPECT_NEAR(number(u"ВУ - Биссектриса"), (R + p) / std::cos(D / 2.0) - R, 1e-4);
  EXPECT_NEAR(number(u"ВУ - Биссектриса"), 19.78523, 1e-5);
  EXPECT_NEAR(number(u"ВУ - Длина"), length, 1e-6);
  EXPECT_NEAR(number(u"ВУ - Домер"), 2.0 * Ts - length, 1e-4);
  EXPECT_NEAR(number(u"ВУ - Домер"), 9.28648, 1e-5);
  EXPECT_NEAR(number(u"ВУ - Величина сдвижки"), p / std::cos(D / 2.0), 1e-4);
  EXPECT_NEAR(number(u"ВУ - Величина сдвижки"), 0.53190, 1e-5);
  EXPECT_NEAR(std::fabs(number(u"ВУ - Радиус")), R, 1e-9);
  EXPECT_NEAR(std::fabs(number(u"ВУ - Кривизна")), 1.0 / R, 1e-12);
  EXPECT_NEAR(number(u"ВУ - Угол поворота", 6), D, 1e-9);
  EXPECT_NEAR(number(u"ВУ - Восток", 4), 400.0, 1e-9);
  EXPECT_NEAR(number(u"ВУ - Север", 4), 0.0, 1e-9);
  EXPECT_EQ(text(u"ВУ - Сторона поворота"), CString(u"Влево"));
  // The blocks of the group: both spirals of 60 and the arc of R 300 between them.
  EXPECT_NEAR(number(u"Клотоида 1 - Длина"), L, 1e-6);
  EXPECT_NEAR(number(u"Клотоида 2 - Длина"), L, 1e-6);
  EXPECT_NEAR(std::fabs(number(u"Кривая - Радиус")), R, 1e-9);
  EXPECT_NEAR(number(u"Кривая - Длина"), R * D - L, 1e-6);
  EXPECT_EQ(text(u"ВУ - Радиусы многорадиусной кривой - Гор.", 3), CString());
  // East-going incoming tangent: azimuth 90 degrees; turning left by 40: azimuth 50 degrees.
  EXPECT_NEAR(number(u"ВУ - Входное направление", 7), 90.0 * kDegree, 1e-9);
  EXPECT_NEAR(number(u"ВУ - Выходное направление", 7), 50.0 * kDegree, 1e-9);
}

TEST_F(AlignmentLabelValues, ArcCornerPIGivesSignedRadiusAndDomer) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  const Label label(AcDbObjectId::kNull, 0, alignment);
  prepare(label, alignment);
  const double T = 50.0 * std::tan(30.0 * kDegree);
  const double length = 50.0 * M_PI / 3.0;
  EXPECT_NEAR(number(u"ВУ - Радиус"), -50.0, 1e-9);
  EXPECT_NEAR(number(u"ВУ - Кривизна"), -1.0 / 50.0, 1e-12);
  EXPECT_NEAR(number(u"ВУ - Домер"), 2.0 * T - length, 1e-5);
  EXPECT_NEAR(number(u"ВУ - Домер"), 5.37515, 1e-5);
  EXPECT_NEAR(number(u"ВУ - Входной тангенс"), T, 1e-5);
  EXPECT_NEAR(number(u"ВУ - Длина"), length, 1e-5);
  EXPECT_NEAR(number(u"ВУ - Биссектриса"), 50.0 / std::cos(30.0 * kDegree) - 50.0, 1e-5);
  // Without spirals the fitted arc is the curve itself.
  EXPECT_NEAR(number(u"ВУ - Величина сдвижки"), 0.0, 1e-5);
  EXPECT_EQ(number(u"ВУ - Номер", 0), 1.0);
  EXPECT_TRUE(std::isnan(number(u"Клотоида 1 - Длина")));
  EXPECT_NEAR(number(u"Кривая - Длина"), length, 1e-5);
}

TEST_F(AlignmentLabelValues, APIIndexBeyondTheRecordsKeepsTheInitialValues) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  const Label label(AcDbObjectId::kNull, 5, alignment);
  prepare(label, alignment);
  EXPECT_EQ(number(u"ВУ - Номер", 0), 0.0);
  EXPECT_TRUE(std::isnan(number(u"ВУ - Радиус")));
  EXPECT_TRUE(std::isnan(number(u"ВУ - Длина")));
  EXPECT_TRUE(std::isnan(number(u"ВУ - Величина сдвижки")));
}

TEST_F(AlignmentLabelValues, StationOffsetPlaceAndItsValues) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  Label label(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(120.0, -3.5), false, alignment);
  label.setName(u"Колодец");
  prepare(label, alignment);
  // Station 120 on the arc about (71.13249, 50); a negative offset lies inside the left turn.
  const double turned = (120.0 - (100.0 - 50.0 * std::tan(30.0 * kDegree))) / 50.0;
  const AcGePoint2d centre(100.0 - 50.0 * std::tan(30.0 * kDegree), 50.0);
  EXPECT_NEAR(number(u"Значение смещения"), -3.5, 1e-9);
  EXPECT_NEAR(number(u"Координата - Восток", 4), centre.x + 46.5 * std::sin(turned), 1e-5);
  EXPECT_NEAR(number(u"Координата - Север", 4), centre.y - 46.5 * std::cos(turned), 1e-5);
  // The direction turns with the arc: azimuth 90 degrees minus the turned angle.
  EXPECT_NEAR(number(u"Направление", 7), M_PI / 2.0 - turned, 1e-6);
  EXPECT_NEAR(number(u"Перпендикуляр", 7), std::fmod(M_PI / 2.0 - turned - M_PI / 2.0 + 2.0 * M_PI, 2.0 * M_PI), 1e-6);
  EXPECT_EQ(text(u"Название точки"), CString(u"Колодец"));
  EXPECT_TRUE(std::isnan(number(u"Отметка Профиля 1", 5)));
  EXPECT_EQ(text(u"Неизвестное поле"), CString(u"<none>"));
  AcGePoint2d at;
  EXPECT_EQ(Label::layout_FeatureGetLocation(&mContext, RvAgLabelLocation::kInsertion, at, nullptr), 1);
  EXPECT_NEAR(at.x, centre.x + 46.5 * std::sin(turned), 1e-5);
  // The marker stands at the place of the label's own draw.
  label.prepareLabelDraw(label.layout_data, mOpen);
  EXPECT_NEAR(label.markerPosition().y, centre.y - 46.5 * std::cos(turned), 1e-5);
  EXPECT_EQ(label.markerPosition().z, 0.0);
  Label::finishLabelDraw(label.layout_data);
}

TEST_F(AlignmentLabelValues, PointOnWithoutOtherAlignmentAnswersNoOtherValues) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  Label label(RvAg::kStyleLabelPointOn, AcDbObjectId::kNull, alignment);
  label.placement().initDistance(50.0);
  prepare(label, alignment);
  EXPECT_NEAR(number(u"Координата - Восток", 4), 50.0, 1e-9);
  EXPECT_TRUE(std::isnan(number(u"Значение междупутья")));
  EXPECT_EQ(text(u"Другая трасса - Название"), CString(u"<none>"));
}

TEST_F(AlignmentLabelValues, PointOnMeasuresTheDistanceToTheOtherAlignment) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  RvRsAlignmentPlan parallel;
  rvagtest::setPolylinePlan(parallel, {AcGePoint2d(0.0, 10.0), AcGePoint2d(80.0, 10.0)});
  const AcDbObjectId other = addAlignment(parallel);
  Label label(RvAg::kStyleLabelPointOn, AcDbObjectId::kNull, alignment);
  label.placement().initDistance(30.0);
  label.setAlignment(other);
  prepare(label, alignment);
  EXPECT_NEAR(number(u"Значение междупутья"), 10.0, 1e-9);
  EXPECT_NEAR(number(u"Другая трасса - Координата - Восток", 4), 30.0, 1e-9);
  EXPECT_NEAR(number(u"Другая трасса - Координата - Север", 4), 10.0, 1e-9);
  Label::finishLabelDraw(mContext);
  // The other alignment was opened for read by the preparation and closed at the end of the draw.
  RvDbAlignment* reopened = nullptr;
  ASSERT_EQ(acdbOpenObject(reopened, other, AcDb::kForWrite), Acad::eOk);
  reopened->close();
}

TEST_F(AlignmentLabelValues, EndOfDrawLeavesTheDrawnAlignmentToItsOwner) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  const Label label(AcDbObjectId::kNull, 0, alignment);
  prepare(label, alignment);
  EXPECT_EQ(mContext.sourceAlignment, mOpen);
  EXPECT_EQ(mContext.sourceOpened, 0);
  Label::finishLabelDraw(mContext);
  EXPECT_EQ(mContext.drawnAlignment, nullptr);
  EXPECT_EQ(mContext.sourceOpened, 1);
  // Still open for read here: a second reader is fine, a writer is refused until the fixture closes it.
  RvDbAlignment* writer = nullptr;
  EXPECT_NE(acdbOpenObject(writer, alignment, AcDb::kForWrite), Acad::eOk);
  if (writer != nullptr) writer->close();
}

TEST_F(AlignmentLabelValues, CurveLabelTakesItsPIFromTheContainingRecord) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  RvDbAlignment* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, alignment, AcDb::kForRead), Acad::eOk);
  const int curveNumber = open->plan().at(1)->number();
  const int alignmentNumber = open->number();
  open->close();
  const Label label(RvAg::kStyleLabelCurve, AcDbObjectId::kNull, curveNumber, 0.5, alignment);
  prepare(label, alignment);
  const double T = 50.0 * std::tan(30.0 * kDegree);
  EXPECT_NEAR(std::fabs(number(u"Радиус")), 50.0, 1e-9);
  EXPECT_NEAR(number(u"Длина"), 50.0 * M_PI / 3.0, 1e-5);
  EXPECT_NEAR(std::fabs(number(u"Тангенс")), T, 1e-5);
  EXPECT_NEAR(number(u"ВУ - Тангенс"), T, 1e-5);
  EXPECT_NEAR(number(u"ВУ - Восток", 4), 100.0, 1e-9);
  EXPECT_NEAR(number(u"ВУ кривой - Восток", 4), 100.0, 1e-5);
  EXPECT_NEAR(number(u"Начало - Восток", 4), 100.0 - T, 1e-5);
  EXPECT_TRUE(std::isnan(number(u"ВУ - Величина сдвижки")));
  CString expected;
  expected.Format(u"%d_%d", alignmentNumber, curveNumber);
  EXPECT_EQ(text(u"Номер кривой"), expected);
}

TEST_F(AlignmentLabelValues, ElementLabelWithoutItsElementAnswersNothing) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  const Label label(RvAg::kStyleLabelTangent, AcDbObjectId::kNull, 999, 0.5, alignment);
  prepare(label, alignment);
  EXPECT_TRUE(std::isnan(number(u"Длина")));
  AcGeVector2d direction;
  EXPECT_EQ(Label::layout_FeatureGetDirection(&mContext, direction), 0);
}

TEST_F(AlignmentLabelValues, NothingIsAnsweredWithoutADrawnAlignment) {
  Label::finishLabelDraw(mContext);
  EXPECT_TRUE(std::isnan(number(u"Значение смещения")));
  AcGePoint2d at;
  EXPECT_EQ(Label::layout_FeatureGetLocation(&mContext, RvAgLabelLocation::kInsertion, at, nullptr), 0);
  // Callbacks bound to no context (declared outside a draw) answer as without a drawn alignment.
  EXPECT_TRUE(std::isnan(numberOf(nullptr, u"Значение смещения")));
  EXPECT_EQ(Label::layout_FeatureGetLocation(nullptr, RvAgLabelLocation::kInsertion, at, nullptr), 0);
  AcGeVector2d along;
  EXPECT_EQ(Label::layout_FeatureGetDirection(nullptr, along), 0);
  RvStFeatureData data;
  Label::connectToLabelStyleDataPI(data, nullptr);
  COleVariant value;
  EXPECT_EQ(data.featureGetValueFunc()(u"ВУ - Номер", value, nullptr), 0);
}

// Two labels prepared at once, as when one is drawn inside the other's draw: each answers from its own
// context. The arc corner turns 60° with R 50 at (100, 0), the spiral corner 40° with R 300.
TEST_F(AlignmentLabelValues, TwoLabelsPreparedAtOnceEachAnswerTheirOwnPI) {
  const AcDbObjectId arcCorner = addAlignment(rvagtest::cornerPlanR50());
  const AcDbObjectId spiralCorner = addAlignment(rvagtest::spiralCornerPlan());
  const Label arcLabel(AcDbObjectId::kNull, 0, arcCorner);
  const Label spiralLabel(AcDbObjectId::kNull, 0, spiralCorner);
  prepare(arcLabel, arcCorner);
  RvDbAlignment* other = nullptr;
  ASSERT_EQ(acdbOpenObject(other, spiralCorner, AcDb::kForRead), Acad::eOk);
  Label::LayoutData inner;
  spiralLabel.prepareLabelDraw(inner, other);
  EXPECT_NEAR(std::fabs(numberOf(&inner, u"ВУ - Радиус")), 300.0, 1e-9);
  EXPECT_NEAR(number(u"ВУ - Радиус"), -50.0, 1e-9);
  EXPECT_NEAR(number(u"ВУ - Угол поворота", 6), 60.0 * kDegree, 1e-9);
  EXPECT_NEAR(numberOf(&inner, u"ВУ - Угол поворота", 6), 40.0 * kDegree, 1e-9);
  // The inner draw ends; the outer label still answers its own values.
  Label::finishLabelDraw(inner);
  other->close();
  EXPECT_TRUE(std::isnan(numberOf(&inner, u"ВУ - Радиус")));
  EXPECT_NEAR(number(u"ВУ - Радиус"), -50.0, 1e-9);
  EXPECT_NEAR(number(u"ВУ - Восток", 4), 100.0, 1e-9);
}

}  // namespace

namespace {
// A PI label drawn through its style, which is filed in the PI label folder of the style branch.
class AlignmentLabelDrawing : public AlignmentLabelFixture {};

TEST_F(AlignmentLabelDrawing, DrawingPreparesDeclaresAndEndsWithNothingLeftOpen) {
  rvstCheckDrawingStorage(&db);
  RvAgStyleManager manager;
  ASSERT_EQ(manager.createDatabase(&db), 1);
  AcDbObjectId style;
  auto* made = new RvDbLabelStyle();
  ASSERT_EQ(db.addAcDbObject(style, made), Acad::eOk);
  made->close();
  {
    AcDbObjectPointer<RvDbTreeNode> folder(manager.styleRoot(RvAg::kStyleLabelPI, &db), AcDb::kForWrite);
    ASSERT_EQ(folder.openStatus(), Acad::eOk);
    folder->setAt(CString(u"Подпись ВУ"), style, true);
  }
  ASSERT_EQ(manager.styleType(style), RvAg::kStyleLabelPI);
  const AcDbObjectId alignment = addAlignment(rvagtest::spiralCornerPlan());
  RvRsAlignmentPlan other;
  rvagtest::setPolylinePlan(other, {AcGePoint2d(0.0, 50.0), AcGePoint2d(100.0, 50.0), AcGePoint2d(200.0, 0.0)});
  const AcDbObjectId source = addAlignment(other);
  auto* label = new Label(style, 0, alignment);
  label->setAlignment(source);
  const AcDbObjectId id = addLabel(label);
  {
    AcDbObjectPointer<Label> drawn(id, AcDb::kForRead);
    ASSERT_EQ(drawn.openStatus(), Acad::eOk);
    RvGiWorldDraw draw;
    drawn->worldDraw(&draw);
    AcArray<void*> entities;
    draw.entityArray(entities);
    for (void* entity : entities) delete static_cast<AcDbEntity*>(entity);
    EXPECT_EQ(drawn->layout_data.drawnAlignment, nullptr);
    EXPECT_EQ(drawn->layout_data.sourceAlignment, nullptr);
  }
  // The other alignment the preparation opened was closed again; the drawn one was the caller's.
  for (const AcDbObjectId& each : {alignment, source}) {
    RvDbAlignment* writer = nullptr;
    EXPECT_EQ(acdbOpenObject(writer, each, AcDb::kForWrite), Acad::eOk);
    if (writer != nullptr) writer->close();
  }
}
}  // namespace
