// The feature data value provider: the lookup order of named values, expressions attached from the
// drawing, sub-features, locations, copying, and the coordinate reference of labels.
#include <cmath>
#include <map>
#include <memory>

#include "../PresentationTestObjects.h"
#include "RvDbExpressionStorage.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "dbapserv.h"
#include "rvstValueFactory.h"

namespace {

// What the labelled object of the tests publishes, and how often it was asked.
struct FeatureAnswers {
  std::map<CString, double> values;
  int asked = 0;
  int subIndex = 0;
  int subIndexAnswer = 1;
  AcDbObjectId dataObject;
};
FeatureAnswers& answers() {
  static FeatureAnswers state;
  return state;
}

int mainValue(const CString& name, COleVariant& value, const RvStValue*) {
  ++answers().asked;
  const auto it = answers().values.find(name);
  if (it == answers().values.end()) return 0;
  value = COleVariant(it->second);
  return 1;
}

int subValue(const CString& name, COleVariant& value, const RvStValue*) {
  if (name != u"Радиус") return 0;
  value = COleVariant(250.0);
  return 1;
}

int pickSubFeature(int& index) {
  index = answers().subIndex;
  return answers().subIndexAnswer;
}

int dataObjectOf(AcDbObjectId& object) {
  object = answers().dataObject;
  return 1;
}

int directionAlong(AcGeVector2d& direction) {
  direction = AcGeVector2d(1, 0);
  return 1;
}

int directionAt(AcGeVector2d& direction, unsigned int number) {
  direction = AcGeVector2d(0, number);
  return 1;
}

int pointOf(unsigned int number, AcGePoint2d& point, const RvRsLabelEntity*) {
  point = AcGePoint2d(number, 2.0 * number);
  return 1;
}

int reversedGraph(bool& reversed) {
  reversed = true;
  return 1;
}

// An object the feature data is bound to: it answers its own length and width.
struct BoundRectangle {
  double length = 0.0;
  double width = 0.0;
};

int boundRectangleValue(const BoundRectangle& rectangle, const CString& name, COleVariant& value, const RvStValue*) {
  if (name != u"Длина" && name != u"Ширина") return 0;
  value = COleVariant(name == u"Длина" ? rectangle.length : rectangle.width);
  return 1;
}

int boundRectangleCorners(const BoundRectangle* rectangle, int& corners) {
  if (rectangle == nullptr) return 0;
  corners = 4;
  return 1;
}

class FeatureDataTest : public PresentationTest {
protected:
  void SetUp() override {
    answers() = FeatureAnswers();
    answers().values[u"Длина"] = 12.5;
    answers().values[u"Ширина"] = 3.0;
    answers().values[u"_Площадь"] = -1.0;  // an expression of this name wins over the object's value
    feature.valueAppend(rvstDefaultValue(RvSt::kValueDistance, u"Длина"), 1, 0, 0);
    feature.valueAppend(rvstDefaultValue(RvSt::kValueDistance, u"Ширина"), 1, 0, 0);
    feature.valueAppend(rvstDefaultValue(RvSt::kValueString, u"Имя"), 0, 0, 0);
    feature.setFeatureGetValueFunc(&mainValue);
    previousWorking = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(previousWorking);
    RvStFeatureData::coordinateReferenceClear();
  }
  // A stored storage of the style type, filled from the feature's values as a style manager does.
  AcDbObjectId storedStorage() {
    auto* storage = new RvDbExpressionStorage();
    storage->initExpressionProperties(feature, false);
    storage->append(u"Площадь")->setExpression(u"{Длина} * {Ширина}");
    storage->at(u"_Площадь")->setType(RvSt::kValueArea);
    storage->append(u"Длиннее")->setExpression(u"{Длина} > {Ширина}");
    storage->append(u"Деление")->setExpression(u"{Длина} / ({Ширина} - 3)");
    return addObject(db, storage);
  }
  double valueOf(const RvStFeatureData& data, const CString& name, int* result = nullptr) {
    COleVariant value(-7.0);
    const int answer = data.getValue(name, value, nullptr);
    if (result) *result = answer;
    return value.vt == VT_R8 ? value.dblVal : -99.0;
  }
  RvStFeatureData feature;
  AcDbDatabase* previousWorking = nullptr;
};

// The worked example: a label of a 12.5 by 3 object whose style type has three expressions.
TEST_F(FeatureDataTest, AttachedExpressionsAreFurtherValues) {
  feature.expressionStorageAttach(storedStorage());
  ASSERT_NE(feature.expressionStorage(), nullptr);
  EXPECT_EQ(feature.expressionStorage()->propertyCount(), 2);  // the string value is left out
  // Registered: the numeric expressions, not the boolean one.
  EXPECT_EQ(feature.valueCount(), 5);
  ASSERT_NE(feature.valueAt(u"_Площадь"), nullptr);
  EXPECT_EQ(feature.valueAt(u"_Площадь")->valueType(), RvSt::kValueArea);
  EXPECT_EQ(feature.valueAt(u"_Длиннее"), nullptr);
  EXPECT_EQ(feature.valueIsExpression(3), 1);
  EXPECT_EQ(feature.valueUseInEditor(3), 1);
  EXPECT_EQ(feature.valueExpressionIsBoolean(3), 0);
  EXPECT_EQ(feature.valueIsExpression(u"Длина"), 0);
  feature.loadExpressionValues();  // a second pass finds the names registered
  EXPECT_EQ(feature.valueCount(), 5);

  int result = 0;
  answers().asked = 0;
  EXPECT_DOUBLE_EQ(valueOf(feature, u"_площадь", &result), 37.5);  // any letter case, not the object's -1
  EXPECT_EQ(result, 1);
  EXPECT_EQ(answers().asked, 2);  // only for {Длина} and {Ширина}
  EXPECT_DOUBLE_EQ(valueOf(feature, u"_Длиннее"), 1.0);
  // A failing expression gives 0 and its name is not passed on to the object.
  answers().asked = 0;
  EXPECT_DOUBLE_EQ(valueOf(feature, u"_Деление", &result), -7.0);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(answers().asked, 2);
  EXPECT_DOUBLE_EQ(valueOf(feature, u"Ширина"), 3.0);
  EXPECT_EQ(feature.valueAt(u"длина"), nullptr);  // registered names match exactly
}

TEST_F(FeatureDataTest, WithoutAValueCallbackNothingIsProduced) {
  feature.expressionStorageAttach(storedStorage());
  feature.setFeatureGetValueFunc(nullptr);
  feature.setFeatureGetDataObjectInfoFunc(&dataObjectOf);
  for (const char16_t* name : {u"Длина", u"_Площадь", u"SD:Материал", u"OD:Трубы:Диаметр"}) {
    int result = -1;
    EXPECT_DOUBLE_EQ(valueOf(feature, name, &result), -7.0);
    EXPECT_EQ(result, 0);
  }
}

TEST_F(FeatureDataTest, DataNamesAreNotPassedToTheObject) {
  feature.setFeatureGetDataObjectInfoFunc(&dataObjectOf);
  answers().asked = 0;
  for (const char16_t* name : {u"SD:Материал", u"xSD:Материал", u"OD:Трубы:Диаметр", u"OD:БезДвоеточия"}) {
    int result = -1;
    valueOf(feature, name, &result);
    EXPECT_EQ(result, 0);
  }
  EXPECT_EQ(answers().asked, 0);
}

TEST_F(FeatureDataTest, SubFeaturesAnswerWhatTheObjectDoesNotKnow) {
  EXPECT_EQ(feature.multiTypeCurrentTypeIndex(), -1);
  feature.setFeatureGetMultiTypeFeatureIndexFunc(&pickSubFeature);
  EXPECT_EQ(feature.multiTypeCurrentTypeIndex(), -1);  // no sub-features yet
  int result = -1;
  valueOf(feature, u"Радиус", &result);
  EXPECT_EQ(result, 0);

  auto* empty = new RvStFeatureData();
  empty->setFeatureGetValueFunc([](const CString&, COleVariant&, const RvStValue*) { return 0; });
  auto* curve = new RvStFeatureData();
  curve->setFeatureGetValueFunc(&subValue);
  feature.multiTypeAppend(empty);
  feature.multiTypeAppend(curve);
  EXPECT_EQ(feature.isMultiType(), 1);
  EXPECT_EQ(feature.multiTypeCount(), 2);
  EXPECT_EQ(feature.multiTypeAt(1), curve);

  answers().subIndex = 1;
  EXPECT_EQ(feature.multiTypeCurrentTypeIndex(), 1);
  EXPECT_DOUBLE_EQ(valueOf(feature, u"Радиус", &result), 250.0);
  EXPECT_EQ(result, 1);
  EXPECT_DOUBLE_EQ(valueOf(feature, u"Длина"), 12.5);  // the object's own value comes first
  answers().subIndex = 0;
  valueOf(feature, u"Радиус", &result);
  EXPECT_EQ(result, 0);
  answers().subIndex = 1;
  answers().subIndexAnswer = 0;  // a callback that answers 0 ends the lookup
  valueOf(feature, u"Радиус", &result);
  EXPECT_EQ(result, 0);
  answers().subIndexAnswer = 1;
  answers().subIndex = 7;  // an index outside the list gives nothing
  valueOf(feature, u"Радиус", &result);
  EXPECT_EQ(result, 0);
}

TEST_F(FeatureDataTest, LocationsDirectionsAndLabelState) {
  EXPECT_EQ(feature.locationIsertion(), RvStFeatureData::kNoLocation);
  feature.locationAppend(u"Начало", 3, false);
  feature.locationAppend(u"Середина", 5, true);
  feature.locationAppend(u"Конец", 9, true);
  EXPECT_EQ(feature.locationCount(), 3);
  EXPECT_EQ(feature.locationCaption(2), CString(u"Конец"));
  EXPECT_EQ(feature.locationNumber(0), 3u);
  EXPECT_EQ(feature.locationIsertion(), 5u);

  AcGePoint2d point;
  EXPECT_EQ(feature.getLocation(5, point, nullptr), 0);
  feature.setFeatureGetLocationFunc(&pointOf);
  EXPECT_EQ(feature.getLocation(5, point, nullptr), 1);
  EXPECT_EQ(point, AcGePoint2d(5, 10));

  AcGeVector2d direction;
  EXPECT_EQ(feature.getFeatureDirection(direction, 4), 0);
  feature.setFeatureGetDirectionFunc(&directionAlong);
  EXPECT_EQ(feature.getFeatureDirection(direction, 4), 1);
  EXPECT_EQ(direction, AcGeVector2d(1, 0));
  feature.setFeatureGetDirectionOnLocationFunc(&directionAt);
  EXPECT_EQ(feature.getFeatureDirection(direction, 4), 1);
  EXPECT_EQ(direction, AcGeVector2d(0, 4));

  EXPECT_FALSE(feature.isGraphReversed());
  feature.setFeatureGetIsGraphReversedFunc(&reversedGraph);
  EXPECT_TRUE(feature.isGraphReversed());
  COleVariant station;
  EXPECT_EQ(feature.getStationData(u"ПК", RvSt::kValueStation, station), 0);

  EXPECT_EQ(feature.rotation(), RvStFeatureData::kNoRotation);
  feature.setDraggedParams(1, AcGeVector2d(2, 3));
  feature.resetDraggedParams();
  EXPECT_EQ(feature.isDragged(), 0);
  EXPECT_EQ(feature.getDraggedOffset(), AcGeVector2d(2, 3));

  feature.removeAll();
  EXPECT_EQ(feature.valueCount(), 0);
  EXPECT_EQ(feature.locationCount(), 0);
  EXPECT_TRUE(feature.isGraphReversed());  // callbacks stay
  feature.clearData();
  EXPECT_FALSE(feature.isGraphReversed());
  EXPECT_EQ(feature.getDraggedOffset(), AcGeVector2d(2, 3));  // label state stays
}

TEST_F(FeatureDataTest, InitExpressionPropertiesTakesPlainValues) {
  RvDbExpressionStorage withStrings;
  withStrings.initExpressionProperties(feature, true);
  ASSERT_EQ(withStrings.propertyCount(), 3);
  EXPECT_EQ(withStrings.propertyAt(2), CString(u"Имя"));
  EXPECT_EQ(withStrings.expressionGetValueFunc(), &mainValue);
  EXPECT_EQ(withStrings.expressionGetDataObjectInfoFunc(), nullptr);
  withStrings.initExpressionProperties(feature, true);  // names already there are not repeated
  EXPECT_EQ(withStrings.propertyCount(), 3);
  feature.setFeatureGetDataObjectInfoFunc(&dataObjectOf);
  withStrings.initExpressionProperties(feature, false);
  EXPECT_EQ(withStrings.expressionGetDataObjectInfoFunc(), &dataObjectOf);
}

TEST_F(FeatureDataTest, CopiesAreDeep) {
  feature.expressionStorageAttach(storedStorage());
  feature.locationAppend(u"Середина", 5, true);
  feature.setRotation(0.5);
  auto* sub = new RvStFeatureData();
  sub->setFeatureGetValueFunc(&subValue);
  feature.multiTypeAppend(sub);
  feature.setFeatureGetMultiTypeFeatureIndexFunc(&pickSubFeature);

  RvStFeatureData copy(feature);
  ASSERT_EQ(copy.valueCount(), feature.valueCount());
  for (int i = 0; i < copy.valueCount(); ++i) {
    EXPECT_NE(copy.valueAt(i), feature.valueAt(i));
    EXPECT_EQ(copy.valueAt(i)->name(), feature.valueAt(i)->name());
    EXPECT_EQ(copy.valueIsExpression(i), feature.valueIsExpression(i));
    EXPECT_EQ(copy.valueUseInEditor(i), feature.valueUseInEditor(i));
  }
  ASSERT_NE(copy.expressionStorage(), nullptr);
  EXPECT_NE(copy.expressionStorage(), feature.expressionStorage());
  EXPECT_EQ(copy.locationIsertion(), 5u);
  EXPECT_EQ(copy.rotation(), 0.5);
  ASSERT_EQ(copy.multiTypeCount(), 1);
  EXPECT_NE(copy.multiTypeAt(0), sub);
  EXPECT_DOUBLE_EQ(valueOf(copy, u"_Площадь"), 37.5);
  answers().subIndex = 0;
  EXPECT_DOUBLE_EQ(valueOf(copy, u"Радиус"), 250.0);
}

// Two sets bound to two objects answer each for its own, their expressions too, and so do their copies;
// a callback compares equal to its function, and to another only with the same object.
TEST_F(FeatureDataTest, CallbacksBoundToAnObjectAnswerForIt) {
  const BoundRectangle small{2.0, 3.0};
  const BoundRectangle large{10.0, 4.0};
  const AcDbObjectId stored = storedStorage();
  RvStFeatureData first(feature);
  RvStFeatureData second(feature);
  first.setFeatureGetValueFunc({&boundRectangleValue, small});
  second.setFeatureGetValueFunc({&boundRectangleValue, large});
  first.expressionStorageAttach(stored);
  second.expressionStorageAttach(stored);
  EXPECT_DOUBLE_EQ(valueOf(first, u"Длина"), 2.0);
  EXPECT_DOUBLE_EQ(valueOf(second, u"Длина"), 10.0);
  EXPECT_DOUBLE_EQ(valueOf(first, u"_Площадь"), 6.0);
  EXPECT_DOUBLE_EQ(valueOf(second, u"_Площадь"), 40.0);
  const RvStFeatureData copy(second);
  EXPECT_DOUBLE_EQ(valueOf(copy, u"_Площадь"), 40.0);

  EXPECT_TRUE(first.featureGetValueFunc() == &boundRectangleValue);
  EXPECT_FALSE(first.featureGetValueFunc() == &mainValue);
  EXPECT_FALSE(first.featureGetValueFunc() == second.featureGetValueFunc());
  EXPECT_TRUE(copy.featureGetValueFunc() == second.featureGetValueFunc());
  first.setFeatureGetValueFunc(nullptr);
  EXPECT_TRUE(first.featureGetValueFunc() == nullptr);
  EXPECT_TRUE(first.featureGetValueFunc() == static_cast<RvStFeatureData::GetValueFunc>(nullptr));
  EXPECT_FALSE(second.featureGetValueFunc() == nullptr);

  // A callback bound through a pointer passes a null object on.
  int corners = 0;
  const RvStCallback<int(int&)> none{&boundRectangleCorners, static_cast<const BoundRectangle*>(nullptr)};
  EXPECT_EQ(none(corners), 0);
  const RvStCallback<int(int&)> some{&boundRectangleCorners, &small};
  EXPECT_EQ(some(corners), 1);
  EXPECT_EQ(corners, 4);
}

// The coordinate reference of the label being composed: a named UCS worked by hand, a missing name,
// and copies and destruction of other sets while it holds.
TEST_F(FeatureDataTest, CoordinateReferences) {
  {
    AcDbUCSTable* table = nullptr;
    ASSERT_EQ(db.getUCSTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbUCSTableRecord();
    record->setName(u"Ось");
    record->setOrigin(AcGePoint3d(10, 20, 0));
    record->setXAxis(AcGeVector3d(0, 1, 0));
    record->setYAxis(AcGeVector3d(-1, 0, 0));
    ASSERT_EQ(table->add(record), Acad::eOk);
    record->close();
    table->close();
  }
  RvStFeatureData::coordinateReferenceInit(RvSt::kCoordNamedUCS, u"Ось");
  EXPECT_EQ(RvStFeatureData::coordinateReference(), RvSt::kCoordNamedUCS);
  EXPECT_EQ(RvStFeatureData::coordinateUCSName(), CString(u"Ось"));
  // World (10, 21) lies one unit along the reference's X axis (world +Y) from its origin.
  const struct {
    AcGePoint2d world, reference;
  } cases[] = {{{10, 21}, {1, 0}}, {{9, 20}, {0, 1}}, {{10, 20}, {0, 0}}, {{13, 16}, {-4, -3}}};
  for (const auto& c : cases) {
    const AcGePoint2d translated = RvStFeatureData::coordinateTranslate(c.world);
    EXPECT_NEAR(translated.x, c.reference.x, 1e-12);
    EXPECT_NEAR(translated.y, c.reference.y, 1e-12);
  }
  // Copying and destroying other sets leaves the reference of the label being composed.
  {
    RvStFeatureData other(feature);
    other = feature;
  }
  feature.clearData();
  EXPECT_EQ(RvStFeatureData::coordinateReference(), RvSt::kCoordNamedUCS);
  EXPECT_NEAR(RvStFeatureData::coordinateTranslate(AcGePoint2d(10, 21)).x, 1.0, 1e-12);

  // Clearing returns to world, transform included.
  RvStFeatureData::coordinateReferenceClear();
  EXPECT_EQ(RvStFeatureData::coordinateReference(), RvSt::kCoordWorld);
  EXPECT_TRUE(RvStFeatureData::coordinateUCSName().IsEmpty());
  EXPECT_EQ(RvStFeatureData::coordinateTranslate(AcGePoint2d(10, 21)), AcGePoint2d(10, 21));

  // A name that is not in the table behaves as world.
  RvStFeatureData::coordinateReferenceInit(RvSt::kCoordNamedUCS, u"Нет");
  EXPECT_EQ(RvStFeatureData::coordinateTranslate(AcGePoint2d(10, 21)), AcGePoint2d(10, 21));
}

}  // namespace
