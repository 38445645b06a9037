// The piping style tree a drawing gets at its preparation: the folders with their keys, captions, sort
// flags and storages in their order, the default styles and the settings; a second preparation and a
// reopened drawing keep it; the conversion of the older folder "Net", whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RvDbLabelStyle.h"
#include "RvDbNetTrenchTableStyle.h"
#include "RvDbSettingsNetwork.h"
#include "RvDbTreeNode.h"
#include "StyleTreeSupport.h"
#include "dbobjptr.h"
#include "rvstTree.h"
#include "rvtestfolder.h"

namespace {

using rvntstyletest::entryIn;
using rvntstyletest::entryKeys;
using rvntstyletest::treeLines;
using Lines = std::vector<std::string>;
using M = RvNtStyleManager;

// The whole branch of a prepared drawing.
const Lines kPreparedTree = {
    "[Network_Root] СЕТИ",
    "  [Network] Сеть",
    "    [Network_Label_Styles] Стили подписей",
    "      [Network_Label_Vertex] Вершина sorted storage",
    "        Стандартный : RvDbLabelStyle",
    "      [Network_Label_Segment] Участок sorted storage",
    "        Стандартный : RvDbLabelStyle",
    "      [Network_Label_Point_On] Точка на сети sorted storage",
    "        Стандартный : RvDbLabelStyle",
    "        Тип сети : RvDbLabelStyle",
    "        Пикет целый : RvDbLabelStyle",
    "        Пикет дробный : RvDbLabelStyle",
    "      [Network_Label_Case] Футляр sorted storage",
    "        Стандартный : RvDbLabelStyle",
    "      [Network_Label_Intersection] Пересечка sorted storage",
    "        Стандартный : RvDbLabelStyle",
    "    [Network_Table_Styles] Стили ведомостей",
    "      [Network_Table_Entity] Элементы сети sorted storage",
    "        Стандартный : RvDbTableStyle",
    "        Вершины : RvDbTableStyle",
    "        Участки : RvDbTableStyle",
    "      [Network_Table_Well] Колодцы sorted storage",
    "        Стандартный : RvDbTableStyle",
    "      [Network_Table_IntersectionPoints] Пересечки сети sorted storage",
    "        Стандартный : RvDbTableStyle",
    "  [Trench] Траншея",
    "    [Trench_Table_Styles] Стили таблиц",
    "      [Trench_Table_Segment] Участок sorted",
    "        Стандартный : RvDbNetTrenchTableStyle",
    "      [Trench_Table_Ditch] Котлован sorted",
    "        Стандартный : RvDbNetTrenchTableStyle",
    "      [Trench_Table_Summary] Сводная sorted",
    "        Стандартный : RvDbNetTrenchTableStyle",
    "  Network_Settings : RvDbSettingsNetwork",
};

class StyleTree : public rvntstyletest::StyleDrawingTest {
protected:
  AcDbObjectId moduleFolder() { return entryIn(stylesRoot(), M::kNodeKey_Module_Root); }
  void eraseEntry(RvNt::StyleType type, const CString& name) {
    AcDbObjectPointer<RvDbTreeNode> folder(manager.styleRoot(type, &db), AcDb::kForWrite);
    ASSERT_EQ(folder.openStatus(), Acad::eOk);
    const AcDbObjectId id = folder->at(name);
    folder->remove(name);
    AcDbObjectPointer<AcDbObject> style(id, AcDb::kForWrite);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    style->erase();
  }
};

TEST_F(StyleTree, ANewDrawingGetsTheWholeBranchOnce) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(treeLines(moduleFolder()), kPreparedTree);
  EXPECT_EQ(entryKeys(stylesRoot()), Lines{"Network_Root"});
  // Every style carries the type string of its folder.
  for (RvNt::StyleType type :
       {RvNt::kStyleNetworkLabelPointOn, RvNt::kStyleNetworkTableEntity, RvNt::kStyleTrenchTableDitch}) {
    AcDbObjectPointer<RvDbStyleObject> style(manager.styleStandard(type, &db), AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk) << type;
    EXPECT_EQ(style->typeString(), M::styleTypeString(type));
  }
  AcDbObjectPointer<RvDbNetTrenchTableStyle> ditch(manager.styleStandard(RvNt::kStyleTrenchTableDitch, &db),
                                                   AcDb::kForRead);
  ASSERT_EQ(ditch.openStatus(), Acad::eOk);
  EXPECT_EQ(ditch->tableType(), RvDbNetTrenchTableStyle::kTableTrenchDitch);
  EXPECT_GT(ditch->count(), 0);
  ditch.close();

  const Adesk::UInt64 handle = rvntstyletest::nextHandle(db);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(rvntstyletest::nextHandle(db), handle);
  EXPECT_EQ(treeLines(moduleFolder()), kPreparedTree);
}

TEST_F(StyleTree, TheBranchReopensUnchanged) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const rvtest::TestFolder folder("piping-style-tree");
  const std::filesystem::path file = folder / "piping_style_tree.dwg";
  ASSERT_EQ(db.saveAs(file.u16string().c_str()), Acad::eOk);
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(file.u16string().c_str()), Acad::eOk);
  std::filesystem::remove(file);
  const AcDbObjectId module = entryIn(rvstGetStylesRoot(&reopened), M::kNodeKey_Module_Root);
  EXPECT_EQ(treeLines(module), kPreparedTree);
  const Adesk::UInt64 handle = rvntstyletest::nextHandle(reopened);
  ASSERT_EQ(manager.createDatabase(&reopened), 1);
  EXPECT_EQ(rvntstyletest::nextHandle(reopened), handle);
  EXPECT_EQ(treeLines(module), kPreparedTree);
}

TEST_F(StyleTree, AMissingTableStyleComesBackAMissingLabelStyleNot) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  eraseEntry(RvNt::kStyleNetworkTableEntity, u"Вершины");
  eraseEntry(RvNt::kStyleNetworkTableWell, M::kStandardName);
  eraseEntry(RvNt::kStyleNetworkLabelPointOn, M::s_strNameStationInteger);
  eraseEntry(RvNt::kStyleNetworkLabelCase, M::kStandardName);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  Lines expected = kPreparedTree;
  std::erase(expected, "        Пикет целый : RvDbLabelStyle");
  // The case folder keeps its storage, now without any style.
  const auto caseStyle =
      std::find(expected.begin(), expected.end(), "      [Network_Label_Case] Футляр sorted storage");
  ASSERT_NE(caseStyle, expected.end());
  expected.erase(caseStyle + 1);
  // "Вершины" comes back after "Участки": entries are appended.
  const auto vertices = std::find(expected.begin(), expected.end(), "        Вершины : RvDbTableStyle");
  ASSERT_NE(vertices, expected.end());
  std::rotate(vertices, vertices + 1, vertices + 2);
  EXPECT_EQ(treeLines(moduleFolder()), expected);
}

TEST_F(StyleTree, TheTableStepKeepsWhatIsThere) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const Adesk::UInt64 handle = rvntstyletest::nextHandle(db);
  EXPECT_EQ(manager.createTableNodes(manager.rootNetwork(&db), &db), 1);
  EXPECT_EQ(rvntstyletest::nextHandle(db), handle);
  EXPECT_EQ(manager.createTableNodes(AcDbObjectId::kNull, &db), 0);
}

TEST_F(StyleTree, WithoutTheStylesNodeNothingIsMade) {
  AcDbDatabase bare(true, true);
  EXPECT_EQ(manager.createDatabase(&bare), 0);
  EXPECT_TRUE(manager.root(&bare).isNull());
  EXPECT_TRUE(manager.settings(&bare).isNull());
}

// An older drawing's folder "Net": the trench table folders under their old keys, the ditch folder
// first, each standard style under another name, and an entry of the user's own.
class NetConversion : public StyleTree {
protected:
  void SetUp() override {
    StyleTree::SetUp();
    AcDbObjectPointer<RvDbTreeNode> styles(stylesRoot(), AcDb::kForWrite);
    ASSERT_EQ(styles.openStatus(), Acad::eOk);
    netId = styles->create(u"Net", u"Сети (старые)", 0, true);
    styles.close();
    AcDbObjectPointer<RvDbTreeNode> net(netId, AcDb::kForWrite);
    ASSERT_EQ(net.openStatus(), Acad::eOk);
    tablesId = net->create(u"Net_Tables", u"Таблицы", 0, true);
    userId = net->create(u"Мои стили", u"Мои стили", 0, false);
    net.close();
    AcDbObjectPointer<RvDbTreeNode> tables(tablesId, AcDb::kForWrite);
    ASSERT_EQ(tables.openStatus(), Acad::eOk);
    const struct {
      const char16_t* key;
      RvDbNetTrenchTableStyle::TableType type;
    } folders[] = {{u"Net_Table_Trench_Ditch", RvDbNetTrenchTableStyle::kTableTrenchDitch},
                   {u"Net_Table_Trench_Segment", RvDbNetTrenchTableStyle::kTableTrenchSegment},
                   {u"Net_Table_Trench_Summary", RvDbNetTrenchTableStyle::kTableTrenchSummary}};
    for (const auto& f : folders) {
      const AcDbObjectId folderId = tables->create(f.key, u"Старая таблица", 0, true);
      AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForWrite);
      ASSERT_EQ(folder.openStatus(), Acad::eOk);
      auto* style = new RvDbNetTrenchTableStyle(f.type);
      style->createDefault();
      style->setName(u"Standard");
      AcDbObjectId styleId;
      ASSERT_EQ(db.addAcDbObject(styleId, style), Acad::eOk);
      style->close();
      folder->setAt(M::kStandardName, styleId, true);
      standards.push_back(styleId);
    }
  }
  Lines netLines() { return treeLines(netId); }
  AcDbObjectId netId;
  AcDbObjectId tablesId;
  AcDbObjectId userId;
  std::vector<AcDbObjectId> standards;
};

TEST_F(NetConversion, TheOldFolderBecomesTheTrenchFolder) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(entryKeys(stylesRoot()), Lines{"Network_Root"});
  EXPECT_EQ(manager.trenchRoot(&db), netId);
  // The old folder's own sort flag stays; the user's folder comes after the table folder.
  Lines expected = kPreparedTree;
  const auto trench = std::find(expected.begin(), expected.end(), "  [Trench] Траншея");
  ASSERT_NE(trench, expected.end());
  *trench = "  [Trench] Траншея sorted";
  expected.insert(expected.end() - 1, "    [Мои стили] Мои стили");
  EXPECT_EQ(treeLines(moduleFolder()), expected);
  AcDbObjectPointer<RvDbNetTrenchTableStyle> segment(manager.styleStandard(RvNt::kStyleTrenchTableSegment, &db),
                                                     AcDb::kForRead);
  ASSERT_EQ(segment.openStatus(), Acad::eOk);
  EXPECT_EQ(segment->objectId(), standards[1]);
  EXPECT_EQ(segment->name(), M::kStandardName);
  segment.close();
  // Prepared once, the drawing is left alone.
  const Adesk::UInt64 handle = rvntstyletest::nextHandle(db);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(rvntstyletest::nextHandle(db), handle);
  EXPECT_EQ(treeLines(moduleFolder()), expected);
}

TEST_F(NetConversion, AConversionThatCannotBeDoneWholeChangesNothing) {
  const Lines before = netLines();
  const Adesk::UInt64 handle = rvntstyletest::nextHandle(db);
  {
    // The summary table's standard style is held open by someone else.
    AcDbObjectPointer<AcDbObject> held(standards[2], AcDb::kForWrite);
    ASSERT_EQ(held.openStatus(), Acad::eOk);
    EXPECT_EQ(manager.createDatabase(&db), 0);
  }
  EXPECT_EQ(netLines(), before);
  EXPECT_EQ(entryKeys(stylesRoot()), Lines{"Net"});
  EXPECT_EQ(rvntstyletest::nextHandle(db), handle);
  // The ditch folder has lost its standard style.
  {
    AcDbObjectPointer<RvDbTreeNode> tables(tablesId, AcDb::kForRead);
    AcDbObjectPointer<RvDbTreeNode> ditch(tables->at(u"Net_Table_Trench_Ditch"), AcDb::kForWrite);
    ASSERT_EQ(ditch.openStatus(), Acad::eOk);
    ditch->remove(M::kStandardName);
  }
  const Lines withoutDitchStyle = netLines();
  EXPECT_EQ(manager.createDatabase(&db), 0);
  EXPECT_EQ(netLines(), withoutDitchStyle);
  EXPECT_EQ(entryKeys(stylesRoot()), Lines{"Net"});
  // Mended, the drawing converts at its next load.
  {
    AcDbObjectPointer<RvDbTreeNode> tables(tablesId, AcDb::kForRead);
    AcDbObjectPointer<RvDbTreeNode> ditch(tables->at(u"Net_Table_Trench_Ditch"), AcDb::kForWrite);
    ASSERT_EQ(ditch.openStatus(), Acad::eOk);
    ditch->setAt(M::kStandardName, standards[0], true);
  }
  EXPECT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(manager.trenchRoot(&db), netId);
}

}  // namespace
