// The questions the piping style manager answers about a prepared drawing: the folders of the style
// types, the standard, default and named styles, the expression storages, the type of a style or folder,
// the type strings and help pages, and the named styles made on request.
#include <gtest/gtest.h>

#include "RvDbExpressionStorage.h"
#include "RvDbLabelStyle.h"
#include "RvDbNetTrenchTableStyle.h"
#include "RvDbNetworkStyle.h"
#include "RvDbSettingsNetwork.h"
#include "RvDbTreeNode.h"
#include "StyleTreeSupport.h"
#include "dbobjptr.h"

namespace {

using rvntstyletest::entryIn;
using M = RvNtStyleManager;

class StyleLookup : public rvntstyletest::StyleDrawingTest {
protected:
  // The base fixture must set up first, since the preparation works on its drawing. A failed
  // ASSERT here keeps the test body from running.
  void SetUp() override {
    rvntstyletest::StyleDrawingTest::SetUp();
    ASSERT_EQ(manager.createDatabase(&db), 1);
  }
  // Walks down from the styles root one key at a time, independently of the manager, so the
  // manager's answers can be checked against the tree itself.
  AcDbObjectId folderPath(std::initializer_list<const char16_t*> keys) {
    AcDbObjectId id = stylesRoot();
    for (const char16_t* key : keys) id = entryIn(id, key);
    return id;
  }
};

TEST_F(StyleLookup, TheFoldersOfTheTypes) {
  const AcDbObjectId module = folderPath({u"Network_Root"});
  // Without this check a missing folder could make the comparisons below pass as null against
  // null.
  ASSERT_FALSE(module.isNull());
  EXPECT_EQ(manager.root(&db), module);
  EXPECT_EQ(manager.rootNetwork(&db), folderPath({u"Network_Root", u"Network"}));
  EXPECT_EQ(manager.trenchRoot(&db), folderPath({u"Network_Root", u"Trench"}));
  EXPECT_EQ(manager.settings(&db), folderPath({u"Network_Root", u"Network_Settings"}));
  const struct {
    RvNt::StyleType type;
    std::initializer_list<const char16_t*> path;
  } folders[] = {
      {RvNt::kStyleModuleRoot, {u"Network_Root"}},
      {RvNt::kStyleNetworkRoot, {u"Network_Root", u"Network"}},
      {RvNt::kStyleNetworkLabelStyles, {u"Network_Root", u"Network", u"Network_Label_Styles"}},
      {RvNt::kStyleNetworkLabelCase, {u"Network_Root", u"Network", u"Network_Label_Styles", u"Network_Label_Case"}},
      {RvNt::kStyleNetworkTableStyles, {u"Network_Root", u"Network", u"Network_Table_Styles"}},
      {RvNt::kStyleNetworkTableIntersectionPoints,
       {u"Network_Root", u"Network", u"Network_Table_Styles", u"Network_Table_IntersectionPoints"}},
      {RvNt::kStyleTrenchRoot, {u"Network_Root", u"Trench"}},
      {RvNt::kStyleTrenchTableStyles, {u"Network_Root", u"Trench", u"Trench_Table_Styles"}},
      {RvNt::kStyleTrenchTableSummary, {u"Network_Root", u"Trench", u"Trench_Table_Styles", u"Trench_Table_Summary"}},
  };
  for (const auto& f : folders) {
    const AcDbObjectId id = folderPath(f.path);
    ASSERT_FALSE(id.isNull()) << f.type;
    // Each row is checked both ways, from type to folder and from folder back to type, so the two
    // mappings cannot drift apart.
    EXPECT_EQ(manager.styleRoot(f.type, &db), id) << f.type;
    EXPECT_EQ(manager.styleType(id), f.type);
  }
  // No preparation makes the network object styles' folder; other codes have none.
  for (int type : {0, 20, 36, 54, 99, 324}) {
    EXPECT_TRUE(manager.styleRoot(static_cast<RvNt::StyleType>(type), &db).isNull()) << type;
  }
  // The style would need the network object styles' folder, and the preparation has not made it.
  // The last test creates that folder first and then succeeds.
  EXPECT_TRUE(manager.createDefaultNetworkObjectStyle(u"Сеть", &db).isNull());
}

TEST_F(StyleLookup, TheTypeOfAStyleIsThatOfItsFolder) {
  EXPECT_EQ(manager.styleType(manager.styleStandard(RvNt::kStyleNetworkLabelCase, &db)), RvNt::kStyleNetworkLabelCase);
  EXPECT_EQ(manager.styleType(manager.styleByName(RvNt::kStyleNetworkLabelPointOn, M::s_strNameStationDouble, &db)),
            RvNt::kStyleNetworkLabelPointOn);
  EXPECT_EQ(manager.styleType(manager.styleStandard(RvNt::kStyleNetworkTableWell, &db)), RvNt::kStyleNetworkTableWell);
  // An expression storage also takes the type of the folder it serves, though it is not a style.
  EXPECT_EQ(manager.styleType(manager.styleExpressionStorage(RvNt::kStyleNetworkTableEntity, &db)),
            RvNt::kStyleNetworkTableEntity);
  // A trench table style tells its type by its table kind, wherever it is kept.
  EXPECT_EQ(manager.styleType(manager.styleStandard(RvNt::kStyleTrenchTableDitch, &db)), RvNt::kStyleTrenchTableDitch);
  // Adds an object to the drawing without putting it into a folder. The drawing owns it from then
  // on, so it is closed and not deleted.
  const auto addLoose = [&](AcDbObject* object) {
    AcDbObjectId id;
    EXPECT_EQ(db.addAcDbObject(id, object), Acad::eOk);
    object->close();
    return id;
  };
  EXPECT_EQ(manager.styleType(addLoose(new RvDbNetTrenchTableStyle(RvDbNetTrenchTableStyle::kTableTrenchSummary))),
            RvNt::kStyleTrenchTableSummary);
  // A trench table style built without a kind has no type to tell, unlike the summary one above,
  // which is just as loose.
  EXPECT_EQ(manager.styleType(addLoose(new RvDbNetTrenchTableStyle())), RvNt::kStyleNone);
  // A label style in no folder, one in a folder of another module, and objects of other classes.
  EXPECT_EQ(manager.styleType(addLoose(new RvDbLabelStyle())), RvNt::kStyleNone);
  AcDbObjectId otherFolder;
  {
    // The block closes the styles root after the new folder is made, before that folder is opened
    // in turn.
    AcDbObjectPointer<RvDbTreeNode> styles(stylesRoot(), AcDb::kForWrite);
    otherFolder = styles->create(u"Other_Root", u"Другое", 0, false);
  }
  {
    AcDbObjectPointer<RvDbTreeNode> folder(otherFolder, AcDb::kForWrite);
    folder->setAt(u"Стиль", addLoose(new RvDbLabelStyle()), true);
  }
  // Being in a folder is not enough: this one lies outside Network_Root, so neither the style nor
  // the folder has a type here.
  EXPECT_EQ(manager.styleType(entryIn(otherFolder, u"Стиль")), RvNt::kStyleNone);
  EXPECT_EQ(manager.styleType(otherFolder), RvNt::kStyleNone);
  EXPECT_EQ(manager.styleType(addLoose(new RvDbNetworkStyle())), RvNt::kStyleNone);
  EXPECT_EQ(manager.styleType(manager.settings(&db)), RvNt::kStyleNone);
  EXPECT_EQ(manager.styleType(AcDbObjectId::kNull), RvNt::kStyleNone);
}

TEST_F(StyleLookup, TypeStringsAndHelpPages) {
  const struct {
    // Kept as a plain number because some rows are codes without a style. Codes 1, 30 and 300 get
    // the same answer as the unknown 99.
    int type;
    const char16_t* typeString;
    const char16_t* help;
  } rows[] = {
      {1, u"Неизвестный стиль", u""},
      {30, u"Неизвестный стиль", u""},
      {31, u"Стиль подписей сети - Вершина", u"cug_labels24.htm"},
      {35, u"Стиль подписей сети - Пересечка", u"cug_labels24.htm"},
      {51, u"Стиль таблицы сетей - Элементы сети", u"ved_netw.htm"},
      {52, u"Стиль таблицы сетей - Таблица колодцев", u"vedkol.htm"},
      {53, u"Стиль таблицы сетей - Таблица пересечений", u"vps.htm"},
      {300, u"Неизвестный стиль", u""},
      {321, u"Стиль таблицы траншеи - Участок", u".htm"},
      {322, u"Стиль таблицы траншеи - Котлован", u".htm"},
      {323, u"Стиль таблицы траншеи - Сводная", u".htm"},
      {99, u"Неизвестный стиль", u""},
  };
  for (const auto& row : rows) {
    const auto type = static_cast<RvNt::StyleType>(row.type);
    EXPECT_EQ(M::styleTypeString(type), row.typeString) << row.type;
    EXPECT_EQ(M::styleHelpTheme(type), row.help) << row.type;
  }
}

TEST_F(StyleLookup, NamedDefaultAndStandardStyles) {
  const AcDbObjectId pointOn = manager.styleRoot(RvNt::kStyleNetworkLabelPointOn, &db);
  const AcDbObjectId standard = entryIn(pointOn, M::kStandardName);
  EXPECT_EQ(manager.styleStandard(RvNt::kStyleNetworkLabelPointOn, &db), standard);
  EXPECT_EQ(manager.styleByName(RvNt::kStyleNetworkLabelPointOn, u"Пикет целый", &db),
            entryIn(pointOn, u"Пикет целый"));
  EXPECT_NE(entryIn(pointOn, u"Пикет целый"), standard);
  // An unknown name gives the standard style of the type, not null, so callers cannot learn from
  // the result whether the name exists.
  EXPECT_EQ(manager.styleByName(RvNt::kStyleNetworkLabelPointOn, u"Нет такого", &db), standard);
  // The fallback needs a folder: this type has none in a prepared drawing, so there is no standard
  // style to give.
  EXPECT_TRUE(manager.styleByName(RvNt::kStyleNetworkObjectStyles, u"Нет такого", &db).isNull());
  // This folder only groups the folders of the label types and holds no standard style of its own.
  EXPECT_TRUE(manager.styleStandard(RvNt::kStyleNetworkLabelStyles, &db).isNull());
  // The default style is the one the settings name.
  EXPECT_EQ(manager.styleDefault(RvNt::kStyleNetworkLabelVertex, &db),
            manager.styleStandard(RvNt::kStyleNetworkLabelVertex, &db));
  // The settings first name the standard style for this type, so another one is chosen to make the
  // change visible.
  const AcDbObjectId chosen = manager.styleByName(RvNt::kStyleNetworkLabelPointOn, u"Тип сети", &db);
  {
    AcDbObjectPointer<RvDbSettingsNetwork> settings(manager.settings(&db), AcDb::kForWrite);
    ASSERT_EQ(settings.openStatus(), Acad::eOk);
    settings->setStyleId(RvNt::kStyleNetworkLabelPointOn, chosen);
  }
  // Follows the settings at once; the standard style of the folder stays what it was.
  EXPECT_EQ(manager.styleDefault(RvNt::kStyleNetworkLabelPointOn, &db), chosen);
  // A drawing that was never prepared has no settings to name a default, so the answer is null.
  AcDbDatabase bare(true, true);
  EXPECT_TRUE(manager.styleDefault(RvNt::kStyleNetworkLabelPointOn, &bare).isNull());
}

TEST_F(StyleLookup, ExpressionStoragesOfTheLabelAndNetworkTableFolders) {
  for (int type : {31, 32, 33, 34, 35, 51, 52, 53}) {
    const auto t = static_cast<RvNt::StyleType>(type);
    // Stays open for read while the manager looks up the same folder, which is allowed because
    // several readers can share an object.
    AcDbObjectPointer<RvDbTreeNode> folder(manager.styleRoot(t, &db), AcDb::kForRead);
    ASSERT_EQ(folder.openStatus(), Acad::eOk) << type;
    const AcDbObjectId storage = manager.styleExpressionStorage(t, &db);
    EXPECT_FALSE(storage.isNull()) << type;
    // The manager must hand out the storage the folder itself refers to, not another one.
    EXPECT_EQ(storage, folder->expressionStorageId());
    AcDbObjectPointer<RvDbExpressionStorage> opened(storage, AcDb::kForRead);
    EXPECT_EQ(opened.openStatus(), Acad::eOk) << type;
  }
  // 321 is a real style type, that of the trench segments, and still has no storage: only the
  // label and network table folders carry one.
  for (int type : {1, 10, 30, 50, 300, 320, 321, 99}) {
    EXPECT_TRUE(manager.styleExpressionStorage(static_cast<RvNt::StyleType>(type), &db).isNull()) << type;
  }
  AcDbDatabase bare(true, true);
  EXPECT_TRUE(manager.styleExpressionStorage(RvNt::kStyleNetworkLabelVertex, &bare).isNull());
}

TEST_F(StyleLookup, StylesMadeOnRequest) {
  // Each object added to a drawing uses up a handle. The same next handle after the refusals shows
  // that none of them left a stray object behind.
  const Adesk::UInt64 handle = rvntstyletest::nextHandle(db);
  // A name the folder holds (in any letter case), and types of no style.
  EXPECT_TRUE(manager.createDefault(RvNt::kStyleNetworkLabelVertex, M::kStandardName, &db).isNull());
  // The folder already holds this name in other letter case, so the request counts as a duplicate.
  EXPECT_TRUE(manager.createDefault(RvNt::kStyleNetworkTableEntity, u"вершины", &db).isNull());
  EXPECT_TRUE(manager.createDefault(RvNt::kStyleTrenchTableSegment, M::kStandardName, &db).isNull());
  EXPECT_TRUE(manager.createDefault(RvNt::kStyleNetworkLabelStyles, u"Новый", &db).isNull());
  EXPECT_TRUE(manager.createDefault(static_cast<RvNt::StyleType>(99), u"Новый", &db).isNull());
  EXPECT_EQ(rvntstyletest::nextHandle(db), handle);
  // One type for each class of style, to show that the type decides which class is created.
  const struct {
    RvNt::StyleType type;
    const AcRxClass* kind;
  } made[] = {{RvNt::kStyleNetworkLabelCase, RvDbLabelStyle::desc()},
              {RvNt::kStyleNetworkTableWell, RvDbTableStyle::desc()},
              {RvNt::kStyleTrenchTableSummary, RvDbNetTrenchTableStyle::desc()}};
  for (const auto& m : made) {
    const AcDbObjectId id = manager.createDefault(m.type, u"Мой", &db);
    ASSERT_FALSE(id.isNull()) << m.type;
    // As styleByName falls back to the standard style, equality with the new id proves that the
    // entry was really made under this name.
    EXPECT_EQ(manager.styleByName(m.type, u"Мой", &db), id);
    EXPECT_EQ(manager.styleType(id), m.type);
    AcDbObjectPointer<RvDbStyleObject> style(id, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    // The style is opened through its base class, so isA is needed to tell the exact class.
    EXPECT_EQ(style->isA(), m.kind);
    EXPECT_EQ(style->name(), u"Мой");
    EXPECT_EQ(style->typeString(), M::styleTypeString(m.type));
    // The folder must own the style as well as list it, because the type of a label or network
    // table style is found through its folder.
    EXPECT_EQ(style->ownerId(), manager.styleRoot(m.type, &db));
  }
}

TEST_F(StyleLookup, TheNetworkObjectStyleInItsFolder) {
  {
    AcDbObjectPointer<RvDbTreeNode> network(manager.rootNetwork(&db), AcDb::kForWrite);
    ASSERT_EQ(network.openStatus(), Acad::eOk);
    // Made by hand, since no preparation creates this folder. It has to be closed before the
    // manager can add a style to it.
    network->create(M::kNodeKey_Network_Object_Styles, u"Стили сети", 0, true);
  }
  const AcDbObjectId id = manager.createDefaultNetworkObjectStyle(u"Сеть", &db);
  ASSERT_FALSE(id.isNull());
  // A second request with the same name is refused with null and does not return the existing
  // style.
  EXPECT_TRUE(manager.createDefaultNetworkObjectStyle(u"Сеть", &db).isNull());
  AcDbObjectPointer<RvDbNetworkStyle> style(id, AcDb::kForRead);
  ASSERT_EQ(style.openStatus(), Acad::eOk);
  EXPECT_EQ(style->name(), u"Сеть");
  // The network object styles have no type string of their own, so the style answers with the text
  // for unknown types.
  EXPECT_EQ(style->typeString(), u"Неизвестный стиль");
  EXPECT_EQ(style->ownerId(), manager.styleRoot(RvNt::kStyleNetworkObjectStyles, &db));
  // No expression storage for the object styles' folder.
  EXPECT_TRUE(manager.styleExpressionStorage(RvNt::kStyleNetworkObjectStyles, &db).isNull());
}

}  // namespace
