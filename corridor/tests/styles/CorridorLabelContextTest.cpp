// The corridor label context: the values a label style is told of per element kind, the answers the
// callbacks give from the context (link lengths, grade and elevation change worked by hand), the anchor
// points on the element and on the section-view edges, and the filing of code style entries and
// corridor label generators.
#include <gtest/gtest.h>

#include <cmath>

#include "../CorridorTestSupport.h"
#include "RvDbLabelStyle.h"
#include "RvRsCorridorCodeStyle.h"
#include "RvRsCorridorGenerator.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "afxdisp.h"

namespace {

using Context = RvRsCorridorGenerator::LayoutData;

// Entries are made by their set only; the tests make loose ones through this.
class LooseCodeEntry : public RvRsCorridorCodeStyle {
public:
  LooseCodeEntry() = default;
  LooseCodeEntry(const LooseCodeEntry&) = default;
  ~LooseCodeEntry() override = default;
  using RvRsCorridorCodeStyle::operator=;
  using RvRsCorridorCodeStyle::setCode;
};

double numberOf(const Context& c, const ACHAR* name) {
  COleVariant value;
  RvRsCorridorGenerator::layout_FeatureGetValue(&c, name, value, nullptr);
  return value.dblVal;
}
CString textOf(const Context* c, const ACHAR* name) {
  COleVariant value(CString(u"нетронуто"));
  RvRsCorridorGenerator::layout_FeatureGetValue(c, name, value, nullptr);
  return CString(value.bstrVal);
}

class CorridorLabelContext : public rvcrtest::CorridorDrawingTest {
protected:
  // The context of the label being drawn.
  Context c;
};

TEST_F(CorridorLabelContext, EachKindRegistersItsValuesAndLocationsInOrder) {
  struct Case {
    void (*connect)(RvDbLabelStyle*);
    int values;
    const ACHAR* firstValue;
    const ACHAR* lastValue;
    std::vector<unsigned> locations;
  };
  const Case cases[] = {
      {&RvRsCorridorGenerator::connectToLabelStylePoint,
       7,
       u"Текущий код точки",
       u"Абсолютная отметка точки элемента конструкции",
       {0, 1, 2}},
      {&RvRsCorridorGenerator::connectToLabelStyleLink,
       15,
       u"Текущий код звена",
       u"Изменение отметки звена",
       {3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {&RvRsCorridorGenerator::connectToLabelStyleShape, 4, u"Текущий код фигуры", u"Площадь фигуры", {0}},
  };
  for (const Case& k : cases) {
    RvDbLabelStyle style;
    k.connect(&style);
    const RvStFeatureData& data = style.layout().featureData();
    ASSERT_EQ(data.valueCount(), k.values);
    EXPECT_EQ(data.valueAt(0)->name(), CString(k.firstValue));
    EXPECT_EQ(data.valueAt(k.values - 1)->name(), CString(k.lastValue));
    EXPECT_EQ(data.valueUseInEditor(0), 1);
    EXPECT_EQ(data.valueIsExpression(0), 0);
    ASSERT_EQ(data.locationCount(), static_cast<int>(k.locations.size()));
    for (int i = 0; i < data.locationCount(); ++i) EXPECT_EQ(data.locationNumber(i), k.locations[i]);
    EXPECT_EQ(data.featureGetValueFunc(), &RvRsCorridorGenerator::layout_FeatureGetValue);
    RvRsCorridorGenerator::disconnectFromLabelStyle(&style);
    EXPECT_EQ(style.layout().featureData().valueCount(), 0);
  }
  // A generator connects by its type; a type outside the list connects nothing.
  RvRsCorridorGenerator generator;
  generator.setGeneratorType(RvRsCorridorGenerator::kGeneratorLink, AcDbObjectId::kNull);
  RvDbLabelStyle link;
  generator.connectToLabelStyle(&link);
  EXPECT_EQ(link.layout().featureData().valueCount(), 15);
  generator.setGeneratorType(static_cast<RvRsCorridorGenerator::GeneratorType>(3), AcDbObjectId::kNull);
  RvDbLabelStyle none;
  generator.connectToLabelStyle(&none);
  EXPECT_EQ(none.layout().featureData().valueCount(), 0);
}

TEST_F(CorridorLabelContext, LinkValuesWorkedByHand) {
  // A link from (-2, 0.1) to (1, -0.2) of a base at elevation 100.
  c.linkStart = AcGePoint2d(-2.0, 0.1);
  c.linkEnd = AcGePoint2d(1.0, -0.2);
  c.baseElevation = 100.0;
  EXPECT_DOUBLE_EQ(numberOf(c, u"Длина звена"), 3.0);
  EXPECT_NEAR(numberOf(c, u"Длина откоса звена"), std::sqrt(9.09), 1e-12);
  EXPECT_NEAR(numberOf(c, u"Длина откоса звена"), 3.014963, 1e-6);
  EXPECT_NEAR(numberOf(c, u"Уклон"), -0.1, 1e-12);
  EXPECT_NEAR(numberOf(c, u"Изменение отметки звена"), -0.3, 1e-12);
  EXPECT_DOUBLE_EQ(numberOf(c, u"Смещение начальной точки звена"), -2.0);
  EXPECT_EQ(textOf(&c, u"Направление смещения начальной точки звеня"), CString(u"Лево"));
  EXPECT_EQ(textOf(&c, u"Направление смещения конечной точки звеня"), CString(u"Право"));
  EXPECT_NEAR(numberOf(c, u"Абсолютная отметка начальной точки звена"), 100.1, 1e-12);
  EXPECT_NEAR(numberOf(c, u"Абсолютная отметка конечной точки звена"), 99.8, 1e-12);
  // Equal offsets: no grade, no length, the slope length the height difference.
  c.linkEnd = AcGePoint2d(-2.0, 0.6);
  EXPECT_DOUBLE_EQ(numberOf(c, u"Уклон"), 0.0);
  EXPECT_DOUBLE_EQ(numberOf(c, u"Длина звена"), 0.0);
  EXPECT_NEAR(numberOf(c, u"Длина откоса звена"), 0.5, 1e-12);
  // A start at the base offset lies to the right.
  c.linkStart = AcGePoint2d(0.0, 0.0);
  EXPECT_EQ(textOf(&c, u"Направление смещения начальной точки звеня"), CString(u"Право"));
}

TEST_F(CorridorLabelContext, TextsAndPointValuesAnsweredWhicheverKindAsks) {
  c.currentCode = u"ETW";
  c.allCodes = u"ETW, Top";
  c.description = u"Кромка";
  c.pointOffset = 1.5;
  c.pointSide = u"Право";
  c.pointRelativeElevation = -0.25;
  c.baseElevation = -1e20;
  c.shapeArea = 2.5;
  for (const ACHAR* name : {u"Текущий код точки", u"Текущий код звена", u"Текущий код фигуры"})
    EXPECT_EQ(textOf(&c, name), CString(u"ETW"));
  EXPECT_EQ(textOf(&c, u"Все коды звена"), CString(u"ETW, Top"));
  EXPECT_EQ(textOf(&c, u"Описание текущего кода зена"), CString(u"Кромка"));
  EXPECT_DOUBLE_EQ(numberOf(c, u"Смещение точки элемента конструкции"), 1.5);
  EXPECT_DOUBLE_EQ(numberOf(c, u"Относительная отметка точки элемента конструкции"), -0.25);
  // Without a design section the absolute elevation stays at the no-value marker.
  EXPECT_NEAR(numberOf(c, u"Абсолютная отметка точки элемента конструкции"), -1e20, 1e6);
  EXPECT_DOUBLE_EQ(numberOf(c, u"Площадь фигуры"), 2.5);
  // Names compare exactly; an unknown one leaves the variant as it was.
  EXPECT_EQ(textOf(&c, u"текущий код точки"), CString(u"нетронуто"));
  EXPECT_EQ(textOf(&c, u"Описание текущего кода звена"), CString(u"нетронуто"));
  // Without a label drawn the callback answers from an empty context.
  EXPECT_EQ(textOf(nullptr, u"Текущий код точки"), CString());
}

TEST_F(CorridorLabelContext, AnchorsOnTheLinkFollowItAndOnTheViewEdgeAreLevel) {
  c.startLocation = AcGePoint2d(0.0, 0.0);
  c.endLocation = AcGePoint2d(4.0, 2.0);
  c.direction = AcGeVector2d(4.0, 2.0);
  c.viewTop = 10.0;
  c.viewBottom = -5.0;
  AcGePoint2d p(7.0, 7.0);
  AcGeVector2d d;
  // Location 4: the middle of the link, turned along it.
  EXPECT_EQ(RvRsCorridorGenerator::layout_FeatureGetLocation(&c, 4, p, nullptr), 1);
  EXPECT_DOUBLE_EQ(p.x, 2.0);
  EXPECT_DOUBLE_EQ(p.y, 1.0);
  RvRsCorridorGenerator::layout_FeatureGetDirection(&c, d);
  EXPECT_TRUE(d.isParallelTo(AcGeVector2d(2.0, 1.0)));
  // Edge anchors stay inert while the view's edges are not known.
  p = AcGePoint2d(7.0, 7.0);
  RvRsCorridorGenerator::layout_FeatureGetLocation(&c, 7, p, nullptr);
  EXPECT_DOUBLE_EQ(p.x, 7.0);
  EXPECT_EQ(c.anchoredOnEdge, 0);
  // Location 7 with a view: the middle's x on the view top, drawn level.
  c.viewEdgesKnown = 1;
  RvRsCorridorGenerator::layout_FeatureGetLocation(&c, 7, p, nullptr);
  EXPECT_DOUBLE_EQ(p.x, 2.0);
  EXPECT_DOUBLE_EQ(p.y, 10.0);
  RvRsCorridorGenerator::layout_FeatureGetDirection(&c, d);
  EXPECT_DOUBLE_EQ(d.x, 1.0);
  EXPECT_DOUBLE_EQ(d.y, 0.0);
  struct Case {
    unsigned number;
    double x, y;
  };
  for (const Case& k : {Case{0, 0, 0}, Case{3, 0, 0}, Case{5, 4, 2}, Case{1, 0, 10}, Case{6, 0, 10}, Case{8, 4, 10},
                        Case{2, 0, -5}, Case{9, 0, -5}, Case{10, 2, -5}, Case{11, 4, -5}, Case{12, 9, 9}}) {
    p = AcGePoint2d(9.0, 9.0);
    RvRsCorridorGenerator::layout_FeatureGetLocation(&c, k.number, p, nullptr);
    EXPECT_DOUBLE_EQ(p.x, k.x) << k.number;
    EXPECT_DOUBLE_EQ(p.y, k.y) << k.number;
  }
}

TEST_F(CorridorLabelContext, EntryAndGeneratorFileEveryField) {
  LooseCodeEntry entry;
  entry.setCode(u"Кромка");
  entry.setDescription(u"Край проезжей части");
  entry.setVisibility(false);
  LooseCodeEntry back;
  ASSERT_EQ(rvcrtest::readRecord(back, rvcrtest::recordBytes(entry, &db), &db), Acad::eOk);
  EXPECT_EQ(back.code(), CString(u"Кромка"));
  EXPECT_EQ(back.description(), CString(u"Край проезжей части"));
  EXPECT_FALSE(back.visibility());
  EXPECT_TRUE(back.objectStyleId().isNull());
  EXPECT_TRUE(back.labelStyleId().isNull());
  // A fresh entry keeps its empty description and null ids; a newer version is refused.
  const LooseCodeEntry fresh;
  LooseCodeEntry again;
  ASSERT_EQ(rvcrtest::readRecord(again, rvcrtest::recordBytes(fresh, &db), &db), Acad::eOk);
  EXPECT_TRUE(again.description().IsEmpty());
  EXPECT_TRUE(again.visibility());
  EXPECT_EQ(rvcrtest::readRecord(again, rvcrtest::withVersion(rvcrtest::recordBytes(entry, &db), 1, 2), &db),
            Acad::eMakeMeProxy);
  EXPECT_TRUE(again.visibility());

  RvRsCorridorGenerator generator;
  generator.setName(u"Звенья");
  generator.setGeneratorType(RvRsCorridorGenerator::kGeneratorShape, AcDbObjectId::kNull);
  generator.setStep(5.0);
  RvRsCorridorGenerator read;
  ASSERT_EQ(rvcrtest::readRecord(read, rvcrtest::recordBytes(generator, &db), &db), Acad::eOk);
  EXPECT_EQ(read.generatorType(), RvRsCorridorGenerator::kGeneratorShape);
  EXPECT_EQ(read.name(), CString(u"Звенья"));
  EXPECT_DOUBLE_EQ(read.step(), 5.0);
  const RvRsCorridorGenerator copy(generator);
  EXPECT_EQ(copy.generatorType(), RvRsCorridorGenerator::kGeneratorShape);
  EXPECT_EQ(copy.ownerDbObject(), nullptr);
}

}  // namespace
