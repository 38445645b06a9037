// The values a network label publishes, key by key for each kind: the general network values, a vertex,
// a segment (at the last vertex, past it, before the start; a cable; a channel), a point, a casing and a
// crossing with its messages.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "NetworkLabelSupport.h"
#include "RvDbCase.h"
#include "RvDbChannel.h"
#include "RvDbSegmentInfo.h"
#include "RvStFeatureData.h"
#include "rvtext.h"

namespace {

using rvntlabeltest::Answer;
using rvntlabeltest::labelValue;
using Label = RvDbNetworkLabel;

// One row of a key table: no value, a number, an integer or a text.
struct KeyRow {
  const char16_t* key;
  enum { kNone, kNumber, kInteger, kText } kind;
  double number = 0.0;
  const char16_t* text = u"";
};

void expectKeys(Label& label, RvDbNet* net, const std::vector<KeyRow>& rows) {
  for (const KeyRow& row : rows) {
    SCOPED_TRACE(rv::toUtf8(row.key));
    const Answer answer = labelValue(label, net, row.key);
    switch (row.kind) {
      case KeyRow::kNone: EXPECT_FALSE(answer.has); break;
      case KeyRow::kNumber:
        ASSERT_TRUE(answer.has);
        EXPECT_FALSE(answer.isText);
        EXPECT_NEAR(answer.number, row.number, 1e-9);
        break;
      case KeyRow::kInteger:
        ASSERT_TRUE(answer.has);
        EXPECT_TRUE(answer.isInteger);
        EXPECT_EQ(answer.integer, static_cast<long>(row.number));
        break;
      case KeyRow::kText:
        ASSERT_TRUE(answer.has);
        EXPECT_TRUE(answer.isText);
        EXPECT_EQ(answer.text, row.text);
        break;
    }
  }
}

KeyRow none(const char16_t* key) { return {key, KeyRow::kNone}; }
KeyRow number(const char16_t* key, double value) { return {key, KeyRow::kNumber, value}; }
KeyRow integer(const char16_t* key, int value) { return {key, KeyRow::kInteger, static_cast<double>(value)}; }
KeyRow text(const char16_t* key, const char16_t* value) { return {key, KeyRow::kText, 0.0, value}; }

// The sewer "К1" turning left at (10, 0) towards (10, 10): its first segment a pipe of 0.2 with walls of
// 0.01 falling from 100 to 99.5, the second a cable in a channel falling on to 99.
class NetworkLabelFields : public rvnttest::PipingDrawingTest {
protected:
  void SetUp() override {
    PipingDrawingTest::SetUp();
    rvnttest::addVertices(net, {{0, 0}, {10, 0}, {10, 10}});
    net.setUniqueName(u"К1");
    net.setTypeNet(u"Канализация");
    net.setDescription(u"Самотёчная");
    RvDbSegmentInfo* pipe = net.segmentInfo(0);
    pipe->setTypePipe(u"ПВХ");
    pipe->setPipeName(u"ПВХ 200");
    pipe->setPipeGost(u"ГОСТ 32413");
    pipe->setPipeTag1(u"т1");
    pipe->setPipeDiam(0.2);
    pipe->setWallWidth(0.01);
    pipe->setPipeDiameterConditional(0.2);
    pipe->setZInStartOfSegment(100.0);
    pipe->setZInEndOfSegment(99.5);
    pipe->setBias(0.05);
    RvDbSegmentInfo* cable = net.segmentInfo(1);
    cable->setZInStartOfSegment(99.5);
    cable->setZInEndOfSegment(99.0);
    cable->setInChannel(true);
    cable->getChannel().setWidth(1.2);
    cable->getChannel().setHeight(0.8);
    cable->getChannel().setThickness(0.1);
  }
  RvDbNet net;
};

TEST_F(NetworkLabelFields, GeneralValuesForEveryKindButTheirOwnParameterOnlyWithALabel) {
  Label label(Label::kLabelPointOn, AcDbObjectId::kNull, 0.5, AcDbObjectId::kNull);
  const double length3d = std::hypot(10.0, 0.5) + std::hypot(10.0, 0.5);
  expectKeys(
      label, &net,
      {text(u"Сеть.Тип", u"Канализация"), text(u"Сеть.Имя", u"К1"), text(u"Сеть.Описание", u"Самотёчная"),
       number(u"Сеть.Длина 2D", 20.0), number(u"Сеть.Длина 3D", length3d), text(u"Сеть.Статус", u"проектируемая"),
       text(u"Сеть.Вид", u"трасса"), number(u"Сеть.Парам", 0.5), none(u"сеть.имя"), none(u"Вершина.Номер")});
  // Without a network in the context nothing answers; a label of no kind answers every other key
  // without a value.
  Answer answer = labelValue(label, nullptr, u"Сеть.Имя");
  EXPECT_FALSE(answer.has);
  Label nothing;
  answer = labelValue(nothing, &net, u"Участок.Длина 2D");
  EXPECT_TRUE(answer.has);
}

TEST_F(NetworkLabelFields, VertexValues) {
  RvDbVertex* v = net.vertex(1);
  v->setVertexNumber(7);
  v->setPrefix(u"К");
  v->setZBlackTop(102.0);
  v->setZRedTop(103.0);
  Label label(AcDbObjectId::kNull, 1, AcDbObjectId::kNull);
  expectKeys(
      label, &net,
      {integer(u"Вершина.Номер", 7), text(u"Вершина.Пользовательский номер", u"7"), text(u"Вершина.Префикс", u"К"),
       text(u"Вершина.Тип", RvDbVertex::textTypeVertexNumber(v->typeVertexNumber()).GetString()),
       number(u"Вершина.Угол поворота", std::numbers::pi / 2), text(u"Вершина.Сторона поворота", u"Лево"),
       integer(u"Вершина.Подключения", 0), number(u"Вершина.Пикет", std::hypot(10.0, 0.5)),
       number(u"Вершина.Входная отметка", v->elevationIn(0)), number(u"Вершина.Выходная отметка", v->elevationOut(0)),
       number(u"Вершина.Расстояние от начала", std::hypot(10.0, 0.5)),
       number(u"Вершина.Расстояние от предыдущей", v->distanceFromPrevious()), number(u"Вершина.Черная отметка", 102.0),
       number(u"Вершина.Красная отметка", 103.0), number(u"Вершина.Отметка дна колодца", 99.5),
       none(u"Участок.Длина 2D")});
  v->setVertexNumberString(u"К-7");
  expectKeys(label, &net, {text(u"Вершина.Пользовательский номер", u"К-7")});
  // The vertex's tooltip composes its template through the same values in a context of its own: a label
  // being resolved meanwhile keeps its context.
  label.layout_data.label = &label;
  label.layout_data.network = &net;
  EXPECT_EQ(v->tooltip(u"Колодец <[Вершина.Пользовательский номер(CP)]> сети <[Сеть.Имя(CP)]>"),
            u"Колодец К-7 сети К1");
  EXPECT_EQ(label.layout_data.vertex, nullptr);
  EXPECT_EQ(label.layout_data.label, &label);
  label.layout_data.reset();
  // A bottom of no elevation is no value, not the marker passed on.
  net.segmentInfo(0)->setZInEndOfSegment(-1e20);
  expectKeys(label, &net, {none(u"Вершина.Отметка дна колодца")});
  net.segmentInfo(0)->setZInEndOfSegment(99.5);
  // The first vertex turns nothing; an index off the list answers nothing.
  Label first(AcDbObjectId::kNull, 0, AcDbObjectId::kNull);
  expectKeys(first, &net, {none(u"Вершина.Угол поворота"), text(u"Вершина.Сторона поворота", u"")});
  Label off(AcDbObjectId::kNull, 3, AcDbObjectId::kNull);
  expectKeys(off, &net, {none(u"Вершина.Номер"), text(u"Сеть.Имя", u"К1")});
  // The vertex of an inscription in the context without a label.
  RvDbNetworkLabel::LayoutData inscription;
  inscription.vertex = v;
  COleVariant value;
  EXPECT_EQ(RvDbNetworkLabel::layout_FeatureGetValue(&inscription, u"Вершина.Номер", value, nullptr), 1);
  EXPECT_EQ(value.lVal, 7);
}

TEST_F(NetworkLabelFields, SegmentValuesAtTheLastVertexPastItAndBeforeTheStart) {
  Label label(Label::kLabelSegment, AcDbObjectId::kNull, 0.4, AcDbObjectId::kNull);
  const std::vector<KeyRow> pipe = {
      number(u"Участок.Длина 2D", 10.0), number(u"Участок.Длина 3D", std::hypot(10.0, 0.5)),
      number(u"Участок.Отметка начала", 100.0), number(u"Участок.Отметка конца", 99.5),
      // The grade as the element table shows it: minus the tangent of the stored angle.
      number(u"Участок.Уклон", -std::tan(0.05)), text(u"Труба.Тип трубы", u"ПВХ"),
      number(u"Труба.Внутренний диаметр", 0.2), number(u"Труба.Наружный диаметр", 0.22),
      number(u"Труба.Условный диаметр", 0.2), number(u"Труба.Толщина стенки", 0.01), text(u"Труба.ГОСТ", u"ГОСТ 32413"),
      text(u"Труба.Обозначение", u"ПВХ 200"), text(u"Труба.Тэг 1", u"т1"), text(u"Труба.Тэг 2", u""),
      text(u"Труба.Изоляция", u""), none(u"Канал.Ширина"), none(u"Точка.Пикет")};
  expectKeys(label, &net, pipe);
  // The cable in its channel: no pipe dimensions, the channel's.
  const std::vector<KeyRow> cable = {number(u"Участок.Отметка начала", 99.5),
                                     text(u"Труба.Тип трубы", u""),
                                     none(u"Труба.Внутренний диаметр"),
                                     none(u"Труба.Наружный диаметр"),
                                     none(u"Труба.Условный диаметр"),
                                     none(u"Труба.Толщина стенки"),
                                     number(u"Канал.Ширина", 1.2),
                                     number(u"Канал.Высота", 0.8),
                                     number(u"Канал.Толщина", 0.1)};
  for (double param : {1.0, 1.7, 2.0}) {
    SCOPED_TRACE(param);
    Label at(Label::kLabelSegment, AcDbObjectId::kNull, param, AcDbObjectId::kNull);
    expectKeys(at, &net, cable);
  }
  for (double param : {3.0, -0.5, -1.0, 1e300}) {
    SCOPED_TRACE(param);
    Label off(Label::kLabelSegment, AcDbObjectId::kNull, param, AcDbObjectId::kNull);
    expectKeys(off, &net, {none(u"Участок.Длина 2D"), none(u"Труба.Тип трубы"), text(u"Сеть.Имя", u"К1")});
  }
}

// The flat pipe of 0.2 with walls of 0.01 at 100: the elevation of each kind at the point.
TEST_F(NetworkLabelFields, PointValues) {
  net.segmentInfo(0)->setZInEndOfSegment(100.0);
  net.segmentInfo(1)->setZInStartOfSegment(100.0);
  net.segmentInfo(0)->setBias(0.0);
  net.vertex(0)->setZBlackTop(101.0);
  net.vertex(1)->setZBlackTop(103.0);
  net.vertex(0)->setZRedTop(102.0);
  net.vertex(1)->setZRedTop(102.0);
  Label label(Label::kLabelPointOn, AcDbObjectId::kNull, 0.25, AcDbObjectId::kNull);
  expectKeys(
      label, &net,
      {number(u"Точка.Пикет", 2.5), number(u"Точка.Отметка", 100.0), number(u"Точка.Отметка верха", 100.22),
       number(u"Точка.Отметка шелыги", 100.21), number(u"Точка.Отметка оси", 100.11),
       number(u"Точка.Отметка лотка", 100.01), number(u"Точка.Отметка низа", 100.0),
       number(u"Точка.Черная отметка", 101.5), number(u"Точка.Красная отметка", 102.0), none(u"Участок.Длина 2D")});
  Label off(Label::kLabelPointOn, AcDbObjectId::kNull, 5.0, AcDbObjectId::kNull);
  expectKeys(off, &net, {none(u"Точка.Пикет"), none(u"Точка.Отметка"), none(u"Точка.Черная отметка")});
}

TEST_F(NetworkLabelFields, CasingValuesPassedOnAsTheyAre) {
  net.segmentInfo(0)->setZInEndOfSegment(100.0);
  auto* casing = new RvDbCase(net.segmentInfo(0));
  casing->setId(3);
  casing->setStartDist(2.0);
  casing->setEndDist(5.0);
  casing->setWallWidth(0.01);
  casing->setDiameterInner(0.3);
  casing->setDiameterConditional(0.3);
  casing->setTypePipe(u"Сталь");
  casing->setPipeName(u"Ф-1");
  casing->setPipeGost(u"ГОСТ 10704");
  casing->setTag3(u"т3");
  net.segmentInfo(0)->addCase(casing);
  const std::vector<KeyRow> rows = {number(u"Футляр.Длина 2D", 3.0),
                                    number(u"Футляр.Длина 3D", 3.0),
                                    text(u"Футляр.Тип трубы", u"Сталь"),
                                    number(u"Футляр.Внутренний диаметр", 0.3),
                                    number(u"Футляр.Наружный диаметр", 0.32),
                                    number(u"Футляр.Условный диаметр", 0.3),
                                    number(u"Футляр.Толщина стенки", 0.01),
                                    text(u"Футляр.ГОСТ", u"ГОСТ 10704"),
                                    text(u"Футляр.Обозначение", u"Ф-1"),
                                    text(u"Футляр.Тэг 1", u""),
                                    text(u"Футляр.Тэг 3", u"т3"),
                                    none(u"Труба.Тип трубы")};
  // Either side line names the casing.
  for (int index : {3, -3}) {
    SCOPED_TRACE(index);
    Label label(AcDbObjectId::kNull, index, 0.5, AcDbObjectId::kNull);
    expectKeys(label, &net, rows);
  }
  Label missing(AcDbObjectId::kNull, 4, 0.5, AcDbObjectId::kNull);
  expectKeys(missing, &net, {none(u"Футляр.Длина 2D"), text(u"Сеть.Имя", u"К1")});
  // The casing's tooltip fills the same keys.
  EXPECT_EQ(casing->tooltip(u"<[Футляр.Обозначение(CP)]> <[Сеть.Имя(CP)]>", AcGePoint3d(3, 0.5, 0)), u"Ф-1 К1");
}

// The location and direction callbacks: a vertex's point (the plan origin too: a location found there is
// a location), the segment's start, middle and end, the placement's point and direction on the network,
// a casing's side line.
TEST_F(NetworkLabelFields, LocationsAndDirections) {
  const auto locate = [&](Label& label, unsigned int number, AcGePoint2d& point) {
    label.layout_data.reset();
    label.layout_data.label = &label;
    label.layout_data.network = &net;
    const int found = RvDbNetworkLabel::layout_FeatureGetLocation(&label.layout_data, number, point, nullptr);
    label.layout_data.reset();
    return found;
  };
  const auto direct = [&](Label& label, AcGeVector2d& direction) {
    label.layout_data.reset();
    label.layout_data.label = &label;
    label.layout_data.network = &net;
    const int found = RvDbNetworkLabel::layout_FeatureGetDirection(&label.layout_data, direction);
    label.layout_data.reset();
    return found;
  };
  AcGePoint2d point(5, 5);
  Label origin(AcDbObjectId::kNull, 0, AcDbObjectId::kNull);
  EXPECT_EQ(locate(origin, Label::kLocationInsertion, point), 1);
  EXPECT_TRUE(point.isEqualTo(AcGePoint2d(0, 0)));
  Label off(AcDbObjectId::kNull, 5, AcDbObjectId::kNull);
  point.set(5, 5);
  EXPECT_EQ(locate(off, Label::kLocationInsertion, point), 0);
  EXPECT_TRUE(point.isEqualTo(AcGePoint2d(5, 5)));
  AcGeVector2d direction;
  EXPECT_EQ(direct(origin, direction), 1);
  EXPECT_TRUE(direction.isEqualTo(AcGeVector2d::kXAxis));

  // The second segment runs from (10, 0) to (10, 10).
  Label segment(Label::kLabelSegment, AcDbObjectId::kNull, 1.25, AcDbObjectId::kNull);
  const struct {
    unsigned int number;
    AcGePoint2d at;
  } ends[] = {{Label::kLocationSegmentStart, {10, 0}},
              {Label::kLocationSegmentMiddle, {10, 5}},
              {Label::kLocationSegmentEnd, {10, 10}}};
  for (const auto& end : ends) {
    ASSERT_EQ(locate(segment, end.number, point), 1) << end.number;
    EXPECT_TRUE(point.isEqualTo(end.at)) << end.number;
  }
  EXPECT_EQ(locate(segment, 30, point), 0);
  Label pointOn(Label::kLabelPointOn, AcDbObjectId::kNull, 1.25, AcDbObjectId::kNull);
  EXPECT_EQ(locate(pointOn, Label::kLocationSegmentMiddle, point), 0);
  ASSERT_EQ(direct(segment, direction), 1);
  EXPECT_NEAR(direction.normal().y, 1.0, 1e-9);

  // On the casing of the first segment both side lines run along +x.
  auto* casing = new RvDbCase(net.segmentInfo(0));
  casing->setId(2);
  casing->setStartDist(2.0);
  casing->setEndDist(6.0);
  net.segmentInfo(0)->addCase(casing);
  Label onCasing(AcDbObjectId::kNull, -2, 0.5, AcDbObjectId::kNull);
  ASSERT_EQ(direct(onCasing, direction), 1);
  EXPECT_NEAR(direction.normal().x, 1.0, 1e-9);
  // Without a label or a network nothing is located, nor without a context.
  RvDbNetworkLabel::LayoutData empty;
  EXPECT_EQ(RvDbNetworkLabel::layout_FeatureGetLocation(&empty, 1, point, nullptr), 0);
  EXPECT_EQ(RvDbNetworkLabel::layout_FeatureGetDirection(&empty, direction), 0);
  EXPECT_EQ(RvDbNetworkLabel::layout_FeatureGetLocation(nullptr, 1, point, nullptr), 0);
  EXPECT_EQ(RvDbNetworkLabel::layout_FeatureGetDirection(nullptr, direction), 0);
  COleVariant value;
  EXPECT_EQ(RvDbNetworkLabel::layout_FeatureGetValue(nullptr, u"Сеть.Имя", value, nullptr), 0);
}

// The network's and the segment's tooltips compose their templates as point and segment labels would.
// A label resolved meanwhile (a tooltip asked while a label is drawn) keeps its own context and values.
TEST_F(NetworkLabelFields, NetworkAndSegmentTooltips) {
  Label drawn(Label::kLabelSegment, AcDbObjectId::kNull, 0.5, AcDbObjectId::kNull);
  drawn.layout_data.label = &drawn;
  drawn.layout_data.network = &net;
  RvStFeatureData fields;
  Label::connectToLabelStyleDataSegment(fields, &drawn.layout_data);
  EXPECT_EQ(net.tooltip(u"<[Сеть.Тип(CP)]> <[Сеть.Имя(CP)]>", 0.5), u"Канализация К1");
  EXPECT_EQ(net.segmentInfo(0)->tooltip(u"<[Труба.Обозначение(CP)]>, <[Труба.ГОСТ(CP)]>", 0.5), u"ПВХ 200, ГОСТ 32413");
  EXPECT_EQ(net.segmentInfo(1)->tooltip(u"[<[Труба.Тип трубы(CP)]>]", 1.5), u"[]");
  EXPECT_EQ(drawn.layout_data.label, &drawn);
  COleVariant value;
  ASSERT_EQ(fields.featureGetValueFunc()(u"Труба.Обозначение", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), u"ПВХ 200");
  drawn.layout_data.reset();
}

// Each kind declares the general values first (but for crossings), then its own, and its locations.
TEST_F(NetworkLabelFields, DeclarationsOfEachKind) {
  const struct {
    void (*declare)(RvStFeatureData&, const Label::LayoutData*);
    int values;
    int locations;
    const char16_t* first;
  } kinds[] = {{&Label::connectToLabelStyleDataVertex, 7 + 17, 1, u"Сеть.Тип"},
               {&Label::connectToLabelStyleDataSegment, 7 + 18, 4, u"Сеть.Тип"},
               {&Label::connectToLabelStyleDataPointOn, 7 + 9, 1, u"Сеть.Тип"},
               {&Label::connectToLabelStyleDataCase, 7 + 12, 1, u"Сеть.Тип"},
               {&Label::connectToLabelStyleDataIntersection, 12, 1, u"Общее.Нормативное расстояние"}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.values);
    RvStFeatureData data;
    kind.declare(data, nullptr);
    ASSERT_EQ(data.valueCount(), kind.values);
    EXPECT_NE(data.valueAt(kind.first), nullptr);
    EXPECT_EQ(data.valueAt(0), data.valueAt(kind.first));
    EXPECT_EQ(data.valueUseInEditor(0), 1);
    EXPECT_EQ(data.valueIsExpression(0), 0);
    ASSERT_EQ(data.locationCount(), kind.locations);
    EXPECT_EQ(data.locationIsertion(), Label::kLocationInsertion);
    EXPECT_EQ(data.locationCaption(0), u"Точка вставки");
    EXPECT_EQ(data.featureGetValueFunc(), &Label::layout_FeatureGetValue);
  }
  // Hidden keys are not offered.
  RvStFeatureData data;
  Label::connectToLabelStyleDataSegment(data, nullptr);
  EXPECT_EQ(data.valueAt(u"Труба.Изоляция"), nullptr);
  EXPECT_EQ(data.locationNumber(3), Label::kLocationSegmentEnd);
}

}  // namespace
