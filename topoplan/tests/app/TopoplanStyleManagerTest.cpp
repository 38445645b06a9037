// The topoplan style manager: the nodes of its kinds, standard, named and default styles, expression
// storages, the kind of styles, storages, registries and nodes, and the texts of the kinds.
#include "../labels/GeneralLabelTestSupport.h"
#include "RvDbDataPropertySet.h"
#include "RvDbExpressionStorage.h"
#include "RvDbSemanticPropertyGroup.h"
#include "RvDbSettingsGeneral.h"
#include "RvDbSettingsTopoplan.h"
#include "RvDbTableDataSource.h"
#include "RvDbTreeNode.h"
#include "RvTcKinds.h"
#include "RvTcStyleManager.h"
#include "RvTopoplanApp.h"
#include "dbobjptr.h"
#include "rvstTree.h"

namespace {

using Manager = RvTcStyleManager;

class TopoplanStyleManagerTest : public rvtclabeltest::GeneralLabelTest {
protected:
  // Adds the object to the drawing as the entry of the node under the key (owned by the node).
  AcDbObjectId addToNode(const AcDbObjectId& nodeId, const CString& key, AcDbObject* object) {
    AcDbObjectId id;
    EXPECT_EQ(db()->addAcDbObject(id, object), Acad::eOk);
    object->close();
    AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForWrite);
    EXPECT_EQ(node.openStatus(), Acad::eOk);
    node->setAt(key, id, true);
    return id;
  }
  Manager manager;
};

TEST_F(TopoplanStyleManagerTest, TheNodeOfAKindIsFoundThroughItsParents) {
  const AcDbObjectId tangentNode = rvtclabeltest::makeStyleNode(db(), RvTc::kStyleGeneralLabelTangent);
  const AcDbObjectId slopeNode = rvtclabeltest::makeStyleNode(db(), RvTc::kStyleSlope2dStyles);
  EXPECT_EQ(manager.styleRoot(RvTc::kStyleGeneralLabelTangent, db()), tangentNode);
  EXPECT_EQ(manager.styleRoot(RvTc::kStyleSlope2dStyles, db()), slopeNode);
  EXPECT_FALSE(manager.rootGeneral(db()).isNull());
  EXPECT_EQ(manager.styleRoot(RvTc::kStyleGeneral, db()), manager.rootGeneral(db()));
  EXPECT_EQ(manager.styleRoot(RvTc::kStyleTopoplan, db()), manager.rootTopoplan(db()));
  EXPECT_EQ(rvtcStylesRoot(RvTc::kStyleGeneralLabelTangent, db()), tangentNode);
  // Nodes not made, codes that are no kinds, the intersection list's node that no drawing has.
  EXPECT_TRUE(manager.styleRoot(RvTc::kStyleGeneralLabelCurve, db()).isNull());
  EXPECT_TRUE(manager.styleRoot(37, db()).isNull());
  EXPECT_TRUE(manager.styleRoot(RvTc::kStyleGeneralTableIntersection, db()).isNull());
  EXPECT_TRUE(manager.styleStandard(RvTc::kStyleGeneralTableIntersection, db()).isNull());
  // A drawing without the product's storage has no nodes at all.
  AcDbDatabase bare;
  EXPECT_TRUE(manager.styleRoot(RvTc::kStyleGeneralLabelTangent, &bare).isNull());
  EXPECT_TRUE(manager.settingsGeneral(&bare).isNull());
}

TEST_F(TopoplanStyleManagerTest, StandardNamedStylesAndExpressionStoragesAreEntriesOfTheNode) {
  const AcDbObjectId standard = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelNote, u"Стандартный", {});
  const AcDbObjectId named = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelNote, u"Крупный", {});
  EXPECT_EQ(manager.styleStandard(RvTc::kStyleGeneralLabelNote, db()), standard);
  EXPECT_EQ(manager.styleByName(RvTc::kStyleGeneralLabelNote, u"Крупный", db()), named);
  EXPECT_TRUE(manager.styleByName(RvTc::kStyleGeneralLabelNote, u"Мелкий", db()).isNull());
  EXPECT_TRUE(manager.styleExpressionStorage(RvTc::kStyleGeneralLabelNote, db()).isNull());
  const AcDbObjectId nodeId = manager.styleRoot(RvTc::kStyleGeneralLabelNote, db());
  const AcDbObjectId storage = addToNode(nodeId, u"Выражения", new RvDbExpressionStorage);
  {
    AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForWrite);
    node->setExpressionStorageId(storage);
  }
  EXPECT_EQ(manager.styleExpressionStorage(RvTc::kStyleGeneralLabelNote, db()), storage);
  // The expression storage of a label node is of that label kind.
  EXPECT_EQ(manager.styleType(storage), RvTc::kStyleGeneralLabelNote);
}

// Styles take the kind of the node that holds them, nodes the kind of their own key; registries, groups
// and data sources are known by their class.
TEST_F(TopoplanStyleManagerTest, TheKindOfAnObjectFollowsItsClassOrItsNode) {
  const AcDbObjectId tangent = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelTangent, u"Стандартный", {});
  EXPECT_EQ(manager.styleType(tangent), 33);
  EXPECT_EQ(manager.styleType(rvtclabeltest::makeStyleNode(db(), RvTc::kStyleSlope2dStyles)), 120);
  EXPECT_EQ(manager.styleType(manager.rootGeneral(db())), 10);
  EXPECT_EQ(manager.styleType(rvtclabeltest::makeStyleNode(db(), RvTc::kStyleGeneralQuantityDataGroup)), 72);
  // The semantic registry is a property set kept in the semantic node; a property set of the object data
  // node is of that node's kind.
  const AcDbObjectId semanticNode = rvtclabeltest::makeStyleNode(db(), RvTc::kStyleGeneralSemanticData);
  const AcDbObjectId registry =
      addToNode(semanticNode, Manager::kNodeKey_General_Semantic_Data_Registry, new RvDbDataPropertySet);
  EXPECT_EQ(manager.styleType(registry), 51);
  EXPECT_EQ(manager.styleRoot(RvTc::kStyleGeneralSemanticDataRegistry, db()), registry);
  const AcDbObjectId objectData = rvtclabeltest::makeStyleNode(db(), RvTc::kStyleGeneralObjectData);
  EXPECT_EQ(manager.styleType(addToNode(objectData, u"Паспорт", new RvDbDataPropertySet)), 60);
  const AcDbObjectId groups = rvtclabeltest::makeStyleNode(db(), RvTc::kStyleGeneralSemanticDataGroup);
  EXPECT_EQ(manager.styleType(addToNode(groups, u"Группа", new RvDbSemanticPropertyGroup)), 52);
  const AcDbObjectId sources = rvtclabeltest::makeStyleNode(db(), RvTc::kStyleGeneralTableDataSource);
  const AcDbObjectId source = addToNode(sources, u"Источник", new RvDbTableDataSource);
  EXPECT_EQ(manager.styleType(source), 82);
  // A label style in a node of another key, a node of an unknown key, no object at all.
  const AcDbObjectId unknownNode = [&] {
    AcDbObjectPointer<RvDbTreeNode> general(manager.rootGeneral(db()), AcDb::kForWrite);
    return general->create(u"General_Something_Else");
  }();
  EXPECT_EQ(manager.styleType(unknownNode), 0);
  EXPECT_EQ(manager.styleType(addToNode(sources, u"Подпись", new RvDbLabelStyle)), 0);
  EXPECT_EQ(manager.styleType(AcDbObjectId::kNull), 0);
  // Keys are compared with their letter case.
  const AcDbObjectId lowerCase = [&] {
    AcDbObjectPointer<RvDbTreeNode> labels(manager.styleRoot(RvTc::kStyleGeneralLabelStyles, db()), AcDb::kForWrite);
    return labels->create(u"general_label_curve");
  }();
  EXPECT_EQ(manager.styleType(lowerCase), 0);
  EXPECT_EQ(manager.styleType(addToNode(lowerCase, u"Стиль", new RvDbLabelStyle)), 0);
}

TEST_F(TopoplanStyleManagerTest, EveryKindHasItsTypeTextAndHelpTopic) {
  const struct {
    int kind;
    const ACHAR* text;
    const ACHAR* help;
  } rows[] = {
      {21, u"Мультицелевой стиль - Маркер", u"marker_styles.htm"},
      {31, u"Стиль общей подписи - Заметка", u"cug_labels24.htm"},
      {32, u"Стиль общей подписи - Две точки", u"cug_labels24.htm"},
      {33, u"Стиль общей подписи - Прямая", u"cug_labels24.htm"},
      {34, u"Стиль общей подписи - Кривая", u"cug_labels24.htm"},
      {35, u"Стиль общей подписи - Пикет - Смещение", u"cug_labels24.htm"},
      {36, u"Стиль общей подписи - Точка на объекте", u"cug_labels24.htm"},
      {41, u"Стиль общей ведомости - Точечные объекты", u"tab_styles.htm"},
      {48, u"Стиль общей ведомости - Пересечения с объектом", u"tab_styles.htm"},
      {52, u"Группа показателей", u"gr_semant_props.htm"},
      {60, u"Набор объектных данных", u"semant_nabor.htm"},
      {71, u"Реестр материалов", u"mat_reestr.htm"},
      {72, u"Группа материалов", u"mat_groups.htm"},
      {73, u"Стиль общей ведомости - Суммарная по материалам", u"mat_ved_sum.htm"},
      {74, u"Стиль общей ведомости - Детальная по объектам", u"mat_ved_obj.htm"},
      {80, u"Обобщенная", u"univers_ved.htm"},
      {81, u"Стили обобщенных ведомостей", u"univers_ved.htm"},
      {82, u"Источники данных обобщенных ведомостей", u"univers_ved.htm"},
      {120, u"Стиль 2D откоса", u"h03030323.htm"},
      {37, u"Неизвестный стиль", u".htm"},
      {10, u"Неизвестный стиль", u".htm"},
      {51, u"Неизвестный стиль", u".htm"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(manager.styleTypeString(row.kind), CString(row.text)) << row.kind;
    EXPECT_EQ(manager.styleHelpTheme(row.kind), CString(row.help)) << row.kind;
  }
}

// Default styles are the settings' values of the drawing: general kinds from the general settings, the
// slope kind from the topoplan settings, no other kind.
TEST_F(TopoplanStyleManagerTest, DefaultStylesAreTheSettingsValues) {
  const AcDbObjectId note = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelNote, u"Стандартный", {});
  const AcDbObjectId slope = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleSlope2dStyles, u"Стандартный", {});
  EXPECT_TRUE(manager.styleDefault(31, db()).isNull());
  auto* general = new RvDbSettingsGeneral(db());
  general->createDefault(db());
  auto* topoplan = new RvDbSettingsTopoplan(db());
  topoplan->createDefault(db());
  const AcDbObjectId generalId = addToNode(manager.rootGeneral(db()), Manager::kNodeKey_General_Settings, general);
  const AcDbObjectId topoplanId = addToNode(manager.rootTopoplan(db()), Manager::kNodeKey_Topoplan_Settings, topoplan);
  EXPECT_EQ(manager.settingsGeneral(db()), generalId);
  EXPECT_EQ(manager.settingsTopoplan(db()), topoplanId);
  EXPECT_EQ(manager.styleDefault(31, db()), note);
  EXPECT_EQ(manager.styleDefault(120, db()), slope);
  for (int other : {30, 10, 37, 52, 82}) EXPECT_TRUE(manager.styleDefault(other, db()).isNull()) << other;
}

TEST_F(TopoplanStyleManagerTest, DataSourcesAreListedSortedByKey) {
  AcDbObjectIdArray ids;
  ids.append(db()->layerZero());
  manager.getAllTableDataSources(ids, db());
  ASSERT_EQ(ids.length(), 1);
  const AcDbObjectId sources = rvtclabeltest::makeStyleNode(db(), RvTc::kStyleGeneralTableDataSource);
  const AcDbObjectId second = addToNode(sources, u"Б", new RvDbTableDataSource);
  const AcDbObjectId first = addToNode(sources, u"А", new RvDbTableDataSource);
  manager.getAllTableDataSources(ids, db());
  ASSERT_EQ(ids.length(), 2);
  EXPECT_EQ(ids[0], first);
  EXPECT_EQ(ids[1], second);
}

}  // namespace
