// The network label: its kinds, the crossing search and upkeep with the upper and lower networks, the
// clear distance and its messages, erase with the networks' lists, copies and filing.
#include <gtest/gtest.h>

#include <vector>

#include "NetworkLabelSupport.h"
#include "RvDbCase.h"
#include "RvDbSegmentInfo.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

namespace {

using rvntlabeltest::labelValue;
using Label = RvDbNetworkLabel;

// "А" along the x axis from (0, 0) to (30, 0), bottom 100, pipe 0.2; "Б" zigzagging across it at x = 7.5,
// 12.5 and 17.5 (parameters 0.5, 1.5 and 2.5 on it), pipe 0.5 with its bottom at the elevation given.
class NetworkCrossing : public rvntlabeltest::NetworkLabelTest {
protected:
  // Fills both ids, so it comes before crossing(). A test may call it once per case: each call
  // adds a further pair of networks to the same drawing and the ids then name the newest pair,
  // while the earlier networks stay where they are.
  void make(double otherBottom) {
    a = addPipe({{0, 0}, {30, 0}}, u"А", 100.0, 0.2);
    b = addPipe({{5, -5}, {10, 5}, {15, -5}, {20, 5}}, u"Б", otherBottom, 0.5);
  }
  // A crossing label of "А" at the parameter, its other parameter on "Б".
  AcDbObjectId crossing(double param, double otherParam, double standard) {
    // The parameters are taken as given, with no search for the crossing. A test that wants the
    // label on a crossing passes matching values, such as 0.25 on "А" (x = 7.5) with 0.5 on "Б",
    // or runs an update afterwards.
    auto* label = new Label(a, b, param, otherParam, standardStyle(RvNt::kStyleNetworkLabelIntersection));
    label->setDeltaStandard(standard);
    return addLabel(label);
  }
  AcDbObjectId a, b;
};

TEST_F(NetworkCrossing, TheLabelMovesToTheCrossingNearestItsPoint) {
  make(98.0);
  AcDbObjectPointer<RvDbNet> first(a, AcDb::kForRead);
  AcDbObjectPointer<RvDbNet> second(b, AcDb::kForRead);
  AcGePoint2d point;
  double param = 0.0, otherParam = 0.0;
  // The parameter 0.55 is x = 16.5 on the 30 long line. The crossings lie 9, 4 and 1 away, so the
  // one at 17.5 wins; it is the middle of the third segment of "Б", hence 2.5.
  ASSERT_TRUE(Label::findIntesectionPoint(first.object(), second.object(), 0.55, 0.0, point, param, otherParam));
  EXPECT_TRUE(point.isEqualTo(AcGePoint2d(17.5, 0)));
  EXPECT_NEAR(param, 17.5 / 30, 1e-9);
  EXPECT_NEAR(otherParam, 2.5, 1e-9);
  // From x = 3 the first crossing is the nearest, 4.5 away, though the start point lies outside
  // the stretch that "Б" covers.
  ASSERT_TRUE(Label::findIntesectionPoint(first.object(), second.object(), 0.1, 0.0, point, param, otherParam));
  EXPECT_TRUE(point.isEqualTo(AcGePoint2d(7.5, 0)));
  // A missing second network is answered with false, not with a crossing.
  EXPECT_FALSE(Label::findIntesectionPoint(first.object(), nullptr, 0.1, 0.0, point, param, otherParam));
  // Both networks are closed here because addLabel opens them for write to list the new label, and
  // an object open for read refuses that.
  first.close();
  second.close();

  // The label starts off every crossing, at x = 11.1, with 0.0 as its other parameter. The
  // crossing at 12.5 is 1.4 away and the one at 7.5 is 3.6 away, so the update has to change both
  // parameters.
  const AcDbObjectId id = crossing(0.37, 0.0, 0.0);
  {
    AcDbObjectPointer<Label> label(id, AcDb::kForWrite);
    AcDbObjectPointer<RvDbNet> network(a, AcDb::kForRead);
    label->updateLabelByObject(network.object());
    EXPECT_NEAR(label->placement().param(), 12.5 / 30, 1e-9);
    EXPECT_NEAR(label->otherNetParam(), 1.5, 1e-9);
  }
  // "Б" moved away: no crossing, the label stays and its other parameter has none.
  {
    AcDbObjectPointer<RvDbNet> other(b, AcDb::kForWrite);
    // Shifted by 100 along y, "Б" runs between y = 95 and 105 and no longer meets "А" at y = 0.
    other->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 100, 0)));
  }
  AcDbObjectPointer<Label> label(id, AcDb::kForWrite);
  AcDbObjectPointer<RvDbNet> other(b, AcDb::kForRead);
  // The update comes from the other network this time. The label keeps the place the first update
  // gave it, and only the parameter on "Б" is given up.
  label->updateLabelByReference(other.object());
  EXPECT_NEAR(label->placement().param(), 12.5 / 30, 1e-9);
  EXPECT_EQ(label->otherNetParam(), Label::kNoValue);
  // Labels of other kinds are left alone.
  Label segment(Label::kLabelSegment, a, 0.2, AcDbObjectId::kNull);
  segment.updateLabelByReference(other.object());
  EXPECT_DOUBLE_EQ(segment.placement().param(), 0.2);
}

// A crossing exactly at the plan origin is a crossing.
TEST_F(NetworkCrossing, ACrossingAtThePlanOriginIsFound) {
  // These ids and the two pointers below are local to the test; the pointers hide the fixture's
  // ids of the same names, which stay null here.
  const AcDbObjectId first = addPipe({{-10, 0}, {10, 0}}, u"А", 100.0, 0.2);
  const AcDbObjectId second = addPipe({{0, -10}, {0, 10}}, u"Б", 98.0, 0.5);
  AcDbObjectPointer<RvDbNet> a(first, AcDb::kForRead);
  AcDbObjectPointer<RvDbNet> b(second, AcDb::kForRead);
  // Starts away from the origin, so that (0, 0) afterwards can only have been written by the
  // search and is not a leftover initial value.
  AcGePoint2d point(3, 3);
  double param = 0.0, otherParam = 0.0;
  // 0.9 on the line from -10 to 10 is x = 8; the single crossing at x = 0 lies halfway along both
  // networks, hence 0.5 for each.
  ASSERT_TRUE(Label::findIntesectionPoint(a.object(), b.object(), 0.9, 0.0, point, param, otherParam));
  EXPECT_TRUE(point.isEqualTo(AcGePoint2d(0, 0)));
  EXPECT_NEAR(param, 0.5, 1e-9);
  EXPECT_NEAR(otherParam, 0.5, 1e-9);
}

// A crossing label at a crossing at the plan origin keeps its crossing: the update finds it, and the
// clear distance is measured there (bottom 100 of "А" less the top 98 + 0.5 of "Б" = 1.5), no
// violation of the standard 1.0 (taking the origin as no crossing would report one).
TEST_F(NetworkCrossing, ALabelAtACrossingAtThePlanOriginMeasuresTheClearDistance) {
  a = addPipe({{-10, 0}, {10, 0}}, u"А", 100.0, 0.2);
  b = addPipe({{0, -10}, {0, 10}}, u"Б", 98.0, 0.5);
  // Both parameters are wrong on purpose, 0.9 and 0.1 where the crossing has 0.5 and 0.5, so the
  // checks below pass only if the update found the crossing and stored it on both sides.
  const AcDbObjectId id = crossing(0.9, 0.1, 1.0);
  AcDbObjectPointer<Label> label(id, AcDb::kForWrite);
  {
    AcDbObjectPointer<RvDbNet> network(a, AcDb::kForRead);
    label->updateLabelByObject(network.object());
  }
  // The place is checked before the distance, because the distance is measured at the stored
  // parameters: a wrong place would show here first.
  EXPECT_NEAR(label->placement().param(), 0.5, 1e-9);
  EXPECT_NEAR(label->otherNetParam(), 0.5, 1e-9);
  EXPECT_NEAR(label->deltaCurrent(), 1.5, 1e-9);
  EXPECT_FALSE(label->isDeltaError());
}

// Upper is the network with the higher bottom at the crossing; on a tie the labelled one.
TEST_F(NetworkCrossing, UpperAndLowerByTheirBottoms) {
  const struct {
    double otherBottom;
    bool labelledUpper;
  } cases[] = {{98.0, true}, {100.0, true}, {101.0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.otherBottom);
    make(c.otherBottom);
    // 0.25 on "А" and 0.5 on "Б" are the same crossing at x = 7.5. The two differ, so a parameter
    // left with the wrong network is noticed when upper and lower change places.
    const AcDbObjectId id = crossing(0.25, 0.5, 0.0);
    AcDbObjectPointer<Label> label(id, AcDb::kForRead);
    AcDbObjectPointer<RvDbNet> network(a, AcDb::kForRead);
    // A context of the test's own is filled here, through the overload that takes one, and the
    // label's layout_data is not used.
    Label::LayoutData context;
    label->initIntersectionLayoutData(context, network.object());
    ASSERT_NE(context.upperNetwork, nullptr);
    EXPECT_EQ(context.upperNetwork == network.object(), c.labelledUpper);
    // Each parameter has to follow its network: with "Б" at 101 it becomes the upper one and
    // brings 0.5 along, and "А" goes below with 0.25.
    EXPECT_DOUBLE_EQ(context.upperParam, c.labelledUpper ? 0.25 : 0.5);
    EXPECT_DOUBLE_EQ(context.lowerParam, c.labelledUpper ? 0.5 : 0.25);
    EXPECT_EQ(context.lowerNetwork->uniqueName(), c.labelledUpper ? u"Б" : u"А");
    // Emptied while the label and the labelled network are still open, and before the next case
    // builds new networks.
    context.reset();
  }
}

// The clear distance is the upper bottom less the lower top (98 + 0.5 for "Б" below).
TEST_F(NetworkCrossing, TheClearDistanceAgainstTheStandard) {
  // The limit itself is allowed: 100 - 98.5 = 1.5 meets a standard of 1.5 and fails one of 2.0.
  // Touching pipes (99.5 + 0.5 = 100) give 0, which a standard of 0 accepts, while 99.9 + 0.5 =
  // 100.4 overlaps by 0.4 and is an error even then. Without a parameter on "Б" there is no
  // distance, and that counts as an error too.
  const struct {
    double otherBottom;
    double otherParam;
    double standard;
    double delta;
    bool error;
  } cases[] = {
      {98.0, 0.5, 1.0, 1.5, false}, {98.0, 0.5, 1.5, 1.5, false}, {98.0, 0.5, 2.0, 1.5, true},
      {99.5, 0.5, 0.0, 0.0, false}, {99.9, 0.5, 0.0, -0.4, true}, {98.0, Label::kNoValue, 0.0, Label::kNoValue, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.otherBottom + c.standard);
    make(c.otherBottom);
    const AcDbObjectId id = crossing(0.25, c.otherParam, c.standard);
    AcDbObjectPointer<Label> label(id, AcDb::kForRead);
    // kNoValue is a marker and not a distance, so it is compared exactly, without a tolerance.
    if (c.delta == Label::kNoValue) {
      EXPECT_EQ(label->deltaCurrent(), Label::kNoValue);
    } else {
      EXPECT_NEAR(label->deltaCurrent(), c.delta, 1e-9);
    }
    EXPECT_EQ(label->isDeltaError(), c.error);
    // The distance is found in a context of its own: the label's stays empty.
    EXPECT_EQ(label->layout_data.label, nullptr);
    // Exactly one message shows.
    AcDbObjectPointer<RvDbNet> network(a, AcDb::kForRead);
    // The OK message and the violation message are tied to the same outcome as isDeltaError: one
    // of the two keys has a value and the other has none, which is how a label can hold both and
    // show one.
    EXPECT_EQ(labelValue(*label, network.object(), u"Общее.Сообщение ОК").has, !c.error);
    const rvntlabeltest::Answer violation = labelValue(*label, network.object(), u"Общее.Сообщение о нарушении");
    EXPECT_EQ(violation.has, c.error);
    if (c.error) { EXPECT_EQ(violation.text, u"НАРУШЕНИЕ!"); }
    // Without a parameter on "Б" the values measured at the crossing are gone, the difference and
    // the lower top, but the name of the upper network still answers because it needs no place.
    EXPECT_EQ(labelValue(*label, network.object(), u"Общее.Разность отметок").has, c.delta != Label::kNoValue);
    EXPECT_EQ(labelValue(*label, network.object(), u"Нижняя.Отметка верха").has, c.otherParam != Label::kNoValue);
    EXPECT_TRUE(labelValue(*label, network.object(), u"Верхняя.Имя").has);
  }
}

TEST_F(NetworkCrossing, CrossingValuesOfBothNetworksAndNoneWithoutTheOther) {
  make(98.0);
  const AcDbObjectId id = crossing(0.25, 0.5, 1.2);
  {
    // The type is set in a block of its own, so that "Б" is closed again before the label's
    // context has to reach it.
    AcDbObjectPointer<RvDbNet> other(b, AcDb::kForWrite);
    other->setTypeNet(u"Водопровод");
  }
  AcDbObjectPointer<Label> label(id, AcDb::kForRead);
  AcDbObjectPointer<RvDbNet> network(a, AcDb::kForRead);
  const struct {
    const char16_t* key;
    // A top is the bottom plus the pipe diameter given in make: 100 + 0.2 = 100.2 for "А" and 98 +
    // 0.5 = 98.5 for "Б". The difference is 100 - 98.5 = 1.5, and the standard 1.2 is the label's
    // own figure.
    double number;
  } numbers[] = {{u"Общее.Нормативное расстояние", 1.2},
                 {u"Общее.Разность отметок", 1.5},
                 {u"Верхняя.Отметка верха", 100.2},
                 {u"Верхняя.Отметка низа", 100.0},
                 {u"Нижняя.Отметка верха", 98.5},
                 {u"Нижняя.Отметка низа", 98.0},
                 {u"Верхняя.Парам", 0.25},
                 {u"Нижняя.Парам", 0.5}};
  for (const auto& row : numbers) {
    const rvntlabeltest::Answer answer = labelValue(*label, network.object(), row.key);
    ASSERT_TRUE(answer.has) << rv::toUtf8(row.key);
    EXPECT_NEAR(answer.number, row.number, 1e-9) << rv::toUtf8(row.key);
  }
  EXPECT_EQ(labelValue(*label, network.object(), u"Верхняя.Имя").text, u"А");
  EXPECT_EQ(labelValue(*label, network.object(), u"Нижняя.Тип").text, u"Водопровод");
  EXPECT_EQ(labelValue(*label, network.object(), u"Общее.Сообщение ОК").text, u"ОК");
  // A casing key asked of a crossing label has no value, though the crossing keys above all
  // answered.
  EXPECT_FALSE(labelValue(*label, network.object(), u"Футляр.Длина 2D").has);
  network.close();
  label.close();
  // The other network erased: every crossing key has no value, the network's own keys still answer.
  {
    AcDbObjectPointer<RvDbNet> other(b, AcDb::kForWrite);
    ASSERT_EQ(other->erase(), Acad::eOk);
  }
  // Opened without asking for erased objects: losing the other network does not erase the label,
  // it only takes the crossing away.
  AcDbObjectPointer<Label> orphan(id, AcDb::kForRead);
  AcDbObjectPointer<RvDbNet> labelled(a, AcDb::kForRead);
  // Even the standard distance, which is stored in the label itself, and the violation message
  // have no value here. This differs from a crossing that merely lacks its other parameter, where
  // the violation message shows.
  for (const char16_t* key : {u"Общее.Нормативное расстояние", u"Общее.Сообщение о нарушении", u"Верхняя.Имя"})
    EXPECT_FALSE(labelValue(*orphan, labelled.object(), key).has) << rv::toUtf8(key);
  EXPECT_EQ(labelValue(*orphan, labelled.object(), u"Сеть.Имя").text, u"А");
  EXPECT_EQ(orphan->deltaCurrent(), Label::kNoValue);
}

// The network's crossing tooltip: the upper network first, this one on a tie.
TEST_F(NetworkCrossing, TheCrossingTooltipOrdersTheNetworksByTheirBottoms) {
  const struct {
    double otherBottom;
    const char16_t* text;
  } cases[] = {{98.0, u"А над Б"}, {100.0, u"А над Б"}, {101.0, u"Б над А"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.otherBottom);
    make(c.otherBottom);
    AcDbObjectPointer<RvDbNet> first(a, AcDb::kForRead);
    AcDbObjectPointer<RvDbNet> second(b, AcDb::kForRead);
    // No label takes part: the tooltip gets the second network and both parameters directly. At
    // 101 "Б" is named first although the call is made on "А".
    EXPECT_EQ(first->tooltip(u"<[Верхняя.Имя(CP)]> над <[Нижняя.Имя(CP)]>", 0.25, second.object(), 0.5), c.text);
  }
}

// ---- erase ----

// Erasing a label takes it off its network's labels and the other network's references; unerasing puts
// it back, once.
TEST_F(NetworkCrossing, EraseAndUneraseKeepBothLists) {
  make(98.0);
  const AcDbObjectId id = crossing(0.25, 0.5, 0.0);
  // Counts the entries instead of looking for one, so a label listed twice would give 2 and fail.
  // The network is opened for read on each call, so the blocks that change something must have
  // closed their objects before it.
  const auto listed = [&](const AcDbObjectId& network, bool references) {
    AcDbObjectPointer<RvDbNet> net(network, AcDb::kForRead);
    const AcDbObjectIdArray ids = references ? net->labelSet().getReferencesArray() : net->labelSet().getLabelsArray();
    int count = 0;
    for (const AcDbObjectId& listedId : ids) count += listedId == id ? 1 : 0;
    return count;
  };
  EXPECT_EQ(listed(a, false), 1);
  EXPECT_EQ(listed(b, true), 1);
  {
    AcDbObjectPointer<Label> label(id, AcDb::kForWrite);
    // Both networks are closed at this point; the erase has to change the label list of one and
    // the reference list of the other.
    ASSERT_EQ(label->erase(), Acad::eOk);
  }
  EXPECT_EQ(listed(a, false), 0);
  EXPECT_EQ(listed(b, true), 0);
  {
    // The last argument allows an erased object to be opened; without it the label could not be
    // reached to be unerased.
    AcDbObjectPointer<Label> label(id, AcDb::kForWrite, true);
    ASSERT_EQ(label->erase(false), Acad::eOk);
  }
  EXPECT_EQ(listed(a, false), 1);
  EXPECT_EQ(listed(b, true), 1);
  // The network erasing its labels with itself keeps its lists.
  {
    AcDbObjectPointer<RvDbNet> net(a, AcDb::kForWrite);
    // Erasing the network erases its label too, yet neither list loses the entry, unlike the erase
    // of the label alone above: the reference on "Б" and the label on "А" are both still counted
    // below.
    ASSERT_EQ(net->erase(), Acad::eOk);
  }
  AcDbObjectPointer<Label> label(id, AcDb::kForRead, true);
  EXPECT_TRUE(label->isErased());
  label.close();
  EXPECT_EQ(listed(b, true), 1);
  AcDbObjectPointer<RvDbNet> erased(a, AcDb::kForRead, true);
  EXPECT_EQ(erased->labelSet().labelCount(), 1);
}

TEST_F(NetworkCrossing, ALabelOfANetworkOnALockedLayerIsNotErased) {
  make(98.0);
  // Added before the layer is locked, because listing the label needs its network open for write.
  const AcDbObjectId id = addLabel(new Label(a, 0, standardStyle(RvNt::kStyleNetworkLabelVertex)));
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(u"Закрытый");
  layer->setIsLocked(true);
  AcDbObjectId layerId;
  ASSERT_EQ(table->add(layerId, layer), Acad::eOk);
  layer->close();
  table->close();
  {
    AcDbObjectPointer<RvDbNet> net(a, AcDb::kForWrite);
    // Only the network moves to the locked layer. The label keeps its own layer, so the refusal
    // below comes from the layer of the network it belongs to.
    net->setLayer(layerId);
  }
  AcDbObjectPointer<Label> label(id, AcDb::kForWrite);
  EXPECT_EQ(label->erase(), Acad::eOnLockedLayer);
  // A refused erase changes nothing: the label is not marked as erased and the network still lists
  // it.
  EXPECT_FALSE(label->isErased());
  label.close();
  AcDbObjectPointer<RvDbNet> net(a, AcDb::kForRead);
  EXPECT_EQ(net->labelSet().labelCount(), 1);
}

// ---- kinds, copies and filing ----

TEST(NetworkLabelKinds, KindsStyleTypesTextsAndPlacements) {
  // This test runs without the drawing fixture, so the classes are registered here before the
  // first label is built.
  rvnttest::registerClasses();
  // The ids are all null, so the answers come from the label's kind alone. Segment and point
  // labels are given their kind, while the vertex, casing and crossing kinds follow from the
  // constructor chosen. Of the five, the vertex label is the one without an insertion grip.
  const struct {
    Label label;
    int styleType;
    const char16_t* text;
    RvSt::PlacementType placement;
    bool insertionGrip;
  } kinds[] = {
      {Label(AcDbObjectId::kNull, 2, AcDbObjectId::kNull), 31, u"Подпись сети - Вершина", RvSt::kPlacementVertexIndex,
       false},
      {Label(Label::kLabelSegment, AcDbObjectId::kNull, 0.5, AcDbObjectId::kNull), 32, u"Подпись сети - Участок",
       RvSt::kPlacementParam, true},
      {Label(Label::kLabelPointOn, AcDbObjectId::kNull, 0.5, AcDbObjectId::kNull), 33, u"Подпись сети - Точка на сети",
       RvSt::kPlacementParam, true},
      {Label(AcDbObjectId::kNull, -3, 0.5, AcDbObjectId::kNull), 34, u"Подпись сети - Футляр",
       RvSt::kPlacementNetworkCase, true},
      {Label(AcDbObjectId::kNull, AcDbObjectId::kNull, 0.5, 1.5, AcDbObjectId::kNull), 35, u"Подпись сети - Пересечка",
       RvSt::kPlacementParam, true},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.styleType);
    EXPECT_EQ(kind.label.styleType(), kind.styleType);
    EXPECT_EQ(kind.label.labelTypeString(), kind.text);
    EXPECT_EQ(kind.label.labeledObjectString(), u"Сеть");
    EXPECT_EQ(kind.label.placement().placementType(), kind.placement);
    EXPECT_EQ(kind.label.gripInsertionVisibility(), kind.insertionGrip);
  }
  Label none;
  EXPECT_EQ(none.type(), Label::kLabelNone);
  EXPECT_EQ(none.styleType(), 0);
  // A label without a kind has no text of its own and answers with that of the base label.
  EXPECT_EQ(none.labelTypeString(), RvDbLabel().labelTypeString());
  CLSID id{};
  ASSERT_EQ(none.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0xDF34D905u);
}

// A copy of a crossing label keeps the other network, its parameter and the standard distance.
TEST_F(NetworkCrossing, CopiesKeepTheCrossing) {
  make(98.0);
  Label original(a, b, 0.25, 0.5, AcDbObjectId::kNull);
  original.setDeltaStandard(0.7);
  // These labels are never added to the drawing, so what the copy holds can only come from the
  // original and not from the networks' lists.
  const Label copy(original);
  EXPECT_EQ(copy.otherNetId(), b);
  EXPECT_DOUBLE_EQ(copy.otherNetParam(), 0.5);
  EXPECT_DOUBLE_EQ(copy.deltaStandard(), 0.7);
  EXPECT_EQ(copy.type(), Label::kLabelIntersection);
  Label assigned;
  assigned = original;
  EXPECT_EQ(assigned.otherNetId(), b);
  EXPECT_DOUBLE_EQ(assigned.placement().param(), 0.25);
}

// A crossing label, a network with its casing and its label set come back from the saved drawing.
TEST_F(NetworkCrossing, LabelsCasingsAndSetsReopenEqual) {
  make(98.0);
  const AcDbObjectId id = crossing(0.25, 0.5, 0.7);
  {
    AcDbObjectPointer<RvDbNet> net(a, AcDb::kForWrite);
    // The casing gets a different figure in each numeric field, so two fields swapped in filing
    // would show up after reopening.
    auto* casing = new RvDbCase(net->segmentInfo(0));
    casing->setId(4);
    casing->setStartDist(3.0);
    casing->setEndDist(9.0);
    casing->setBulge(0.1);
    casing->setWallWidth(0.01);
    casing->setDiameterOuter(0.5);
    casing->setDiameterConditional(0.45);
    casing->setTypePipe(u"Сталь");
    casing->setPipeName(u"Ф-4");
    casing->setPipeGost(u"ГОСТ 10704");
    casing->setTag1(u"1");
    casing->setTag2(u"2");
    casing->setTag3(u"3");
    net->segmentInfo(0)->addCase(casing);
  }
  // Created without the default contents and without a document, as the saved drawing is read into
  // it.
  AcDbDatabase back(false, true);
  std::vector<Adesk::UInt8> file;
  const AcDbObjectId reopened = rvnttest::reopenedObjectId(db, id, back, file);
  ASSERT_FALSE(reopened.isNull());
  AcDbObjectPointer<Label> label(reopened, AcDb::kForRead);
  ASSERT_EQ(label.openStatus(), Acad::eOk);
  EXPECT_EQ(label->type(), Label::kLabelIntersection);
  // Ids belong to one database, so the reopened objects are matched with the first drawing by
  // their handles, which are saved with it.
  EXPECT_EQ(label->otherNetId().handle(), b.handle());
  EXPECT_DOUBLE_EQ(label->otherNetParam(), 0.5);
  EXPECT_DOUBLE_EQ(label->deltaStandard(), 0.7);
  EXPECT_DOUBLE_EQ(label->placement().param(), 0.25);
  EXPECT_EQ(label->labeledObject().handle(), a.handle());
  AcDbObjectId netId;
  ASSERT_EQ(back.getAcDbObjectId(netId, false, a.handle()), Acad::eOk);
  AcDbObjectPointer<RvDbNet> net(netId, AcDb::kForRead);
  ASSERT_EQ(net.openStatus(), Acad::eOk);
  ASSERT_EQ(net->labelSet().labelCount(), 1);
  EXPECT_EQ(net->labelSet().labelAt(0), reopened);
  const RvDbCase* casing = net->findCase(4);
  ASSERT_NE(casing, nullptr);
  EXPECT_DOUBLE_EQ(casing->startDist(), 3.0);
  EXPECT_DOUBLE_EQ(casing->endDist(), 9.0);
  EXPECT_DOUBLE_EQ(casing->bulge(), 0.1);
  EXPECT_DOUBLE_EQ(casing->diameterOuter(), 0.5);
  // The inner diameter was not set but follows from the outer one less two walls: 0.5 - 2 * 0.01 =
  // 0.48.
  EXPECT_DOUBLE_EQ(casing->diameterInner(), 0.48);
  EXPECT_DOUBLE_EQ(casing->diameterConditional(), 0.45);
  EXPECT_DOUBLE_EQ(casing->wallWidth(), 0.01);
  EXPECT_EQ(casing->typePipe(), u"Сталь");
  EXPECT_EQ(casing->pipeName(), u"Ф-4");
  EXPECT_EQ(casing->pipeGost(), u"ГОСТ 10704");
  // Joined in order, the tags give "123" when each came back in its own field; a swap would change
  // the order.
  EXPECT_EQ(casing->tag1() + casing->tag2() + casing->tag3(), u"123");
  AcDbObjectId otherId;
  ASSERT_EQ(back.getAcDbObjectId(otherId, false, b.handle()), Acad::eOk);
  AcDbObjectPointer<RvDbNet> other(otherId, AcDb::kForRead);
  ASSERT_EQ(other->labelSet().referenceCount(), 1);
  EXPECT_EQ(other->labelSet().referenceAt(0), reopened);
  EXPECT_TRUE(other->labelSet().referenceAt(1).isNull());
}

// Version 2 is refused with 301 and the label kept as it was; version 0 reads only the base label.
TEST_F(NetworkCrossing, NewerVersionsAreRefused) {
  make(98.0);
  for (Adesk::UInt32 version : {2u, 0u}) {
    SCOPED_TRACE(version);
    AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
    // The qualified call files just the base part of the label; the fields that follow are written
    // by hand, so that the version can be chosen.
    Label(Label::kLabelPointOn, a, 0.75, AcDbObjectId::kNull).RvDbLabel::dwgOutFields(&f);
    f.writeUInt32(version);
    f.writeUInt8(Label::kLabelIntersection);
    f.writeSoftPointerId(AcDbSoftPointerId(b));
    f.writeDouble(0.5);
    f.writeDouble(0.7);
    // Differs from the record in kind and in the other network, so a field taken from the refused
    // or older record would show in the checks below.
    Label read(Label::kLabelSegment, AcDbObjectId::kNull, 0.1, AcDbObjectId::kNull);
    EXPECT_EQ(rvnttest::readRecord(read, rvnttest::filedBytes(f), &db), version == 2 ? Acad::eMakeMeProxy : Acad::eOk);
    EXPECT_EQ(read.type(), Label::kLabelSegment);
    EXPECT_TRUE(read.otherNetId().isNull());
  }
}

}  // namespace
