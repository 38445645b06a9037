// The style branches each drawing gets: the whole tree of a new drawing (nodes, captions, versions,
// entries, expression storages) and the same after save and reopen; the upgrades of older branches; a
// second load making nothing; a user's style under a default name kept; the default styles' contents.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "../labels/GeneralLabelTestSupport.h"
#include "RvDbDataPropertySet.h"
#include "RvDbExpressionStorage.h"
#include "RvDbLabelStyle.h"
#include "RvDbSettingsGeneral.h"
#include "RvDbSettingsTopoplan.h"
#include "RvDbSlope2dStyle.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "RvRsDataProperty.h"
#include "RvRsExpression.h"
#include "RvRsLabelEntityText.h"
#include "RvRsTableStyleColumn.h"
#include "RvTcKinds.h"
#include "RvTcStyleManager.h"
#include "dbobjptr.h"
#include "RvStDrawingStorage.h"
#include "rvstTree.h"
#include "rvtesttext.h"
#include "rvtestfolder.h"

namespace {

// One line per node: its key, caption and data, then the names of its storage's expressions in braces
// when it has a storage; below it, indented, its entries in order: nodes in turn, other objects as key and
// class name.
void dumpTreeNode(const AcDbObjectId& id, int depth, std::u16string& out) {
  AcDbObjectPointer<RvDbTreeNode> node(id, AcDb::kForRead);
  // A root that cannot be opened, such as a null id for a branch not yet built, leaves the text
  // untouched. The last test relies on this to see that a drawing has no branches.
  if (node.openStatus() != Acad::eOk) return;
  const std::u16string indent(static_cast<size_t>(depth) * 2, u' ');
  out += indent + node->key().GetString() + u" \"" + node->caption().GetString() + u"\"";
  // Zero data is left out, so in the expected tree a number stands only after the two roots, where
  // it is the branch version: 6 for General, 1 for Topoplan.
  if (node->data() != 0) out += u" " + rv::fromUtf8(std::to_string(node->data()));
  if (!node->expressionStorageId().isNull()) {
    AcDbObjectPointer<RvDbExpressionStorage> storage(node->expressionStorageId(), AcDb::kForRead);
    out += u" {";
    // Names are joined by commas without spaces; a storage with no expressions leaves "{}", which
    // differs from a node with no storage at all.
    for (int i = 0; storage.openStatus() == Acad::eOk && i < storage->count(); ++i)
      out += std::u16string(i > 0 ? u"," : u"") + storage->at(i)->name().GetString();
    out += u"}";
  }
  out += u"\n";
  // The index order is kept, so two trees with the same entries in a different order give
  // different texts.
  for (int i = 0; i < node->count(); ++i) {
    CString key;
    AcDbObjectId entry;
    node->at(i, key, entry);
    AcDbObjectPointer<AcDbObject> object(entry, AcDb::kForRead);
    if (object.openStatus() != Acad::eOk) {
      // An entry that does not open still takes a line, marked "?", so it shows up in a comparison
      // instead of vanishing.
      out += indent + u"  " + key.GetString() + u": ?\n";
    } else if (object->isA() == RvDbTreeNode::desc()) {
      // The entry is closed first because the recursive call opens the same id again, this time as
      // a node.
      object.close();
      dumpTreeNode(entry, depth + 1, out);
    } else {
      // Entries are told apart by key and class only. Two styles of one class under the same key
      // print alike, whatever their contents.
      out += indent + u"  " + key.GetString() + u": " + object->isA()->name() + u"\n";
    }
  }
}

std::u16string dumpBranches(AcDbDatabase* db) {
  // General is written first and Topoplan second, both from depth 0; a branch that is absent adds
  // nothing.
  const RvTcStyleManager styles;
  std::u16string out;
  dumpTreeNode(styles.rootGeneral(db), 0, out);
  dumpTreeNode(styles.rootTopoplan(db), 0, out);
  return out;
}

// The text must match the dump to the character: it starts right after the opening bracket, ends
// with a line break and indents by two spaces a level. A node at depth 2 has four spaces, and its
// entries that are not nodes have six. Adding, renaming or moving a default entry, or raising a
// version, means changing this text too.
const char16_t* const kNewDrawingTree =
    uR"(General "ОБЩЕЕ" 6
  General_Object_Styles "Мультицелевые стили"
    General_Object_Marker "Стили маркера"
      Стандартный: RvDbMarkerStyle
  General_Label_Styles "Стили общих подписей"
    General_Label_Note "Заметка" {}
      Стандартный: RvDbLabelStyle
    General_Label_Two_Points "Две точки" {}
      Стандартный: RvDbLabelStyle
    General_Label_Tangent "Прямая" {}
      Стандартный: RvDbLabelStyle
    General_Label_Curve "Кривая" {}
      Стандартный: RvDbLabelStyle
    General_Label_SO "Пикет - Смещение" {}
      Стандартный: RvDbLabelStyle
    General_Label_Point_On "Точка на объекте" {}
      Стандартный: RvDbLabelStyle
  General_Table_Styles "Стили общих ведомостей"
    General_Table_Entity_Point "Точечные объекты" {}
      Стандартный: RvDbTableStyle
      Ведомости геоточек: RvDbTableStyle
      Ведомости опорных точек: RvDbTableStyle
    General_Table_Entity_Line "Линейные объекты" {_Объем}
      Стандартный: RvDbTableStyle
      Экспликация зданий и сооружений: RvDbTableStyle
    General_Table_Entity_Area "Площадные объекты" {_Объем}
      Стандартный: RvDbTableStyle
    General_Table_Entity_Summary "Объекты чертежа"
      Стандартный: RvDbTableStyle
    General_Table_Layer_Summary "Суммарная по слоям" {}
      Стандартный: RvDbTableStyle
    General_Table_Segment "Сегменты объекта"
      Стандартный: RvDbTableStyle
    General_Table_Point_On "Точки на объекте"
      Стандартный: RvDbTableStyle
    General_Table_QTO_Summary "Суммарная по материалам" {}
      Стандартный: RvDbTableStyle
    General_Table_QTO_Detailed "Детальная по объектам" {}
      Стандартный: RvDbTableStyle
    General_Table_Complex "Обобщенная"
      General_Table_Complex_Styles "Стили обобщенных ведомостей"
        Стандартный: RvDbTableStyle
      General_Table_Data_Source "Источники данных обобщенных ведомостей"
  General_Semantic_Data "Семантика"
    General_Semantic_Data_Registry: RvDbDataPropertySet
    General_Semantic_Data_Group "Группы показателей"
  General_Object_Data "Объектные данные"
    Набор объектных данных: RvDbDataPropertySet
    Экспликация зданий и сооружений: RvDbDataPropertySet
  General_Quantity_Data "Объемы материалов"
    General_Quantity_Data_Registry: RvDbQuantityDataRegistry
    General_Quantity_Data_Group "Группы материалов"
  General_Settings: RvDbSettingsGeneral
Topoplan "ТОПОПЛАН" 1
  Slope2d_Root "Откос"
    Slope2d_Styles "Стили откоса"
      Стандартный: RvDbSlope2dStyle
      Неукрепленный: RvDbSlope2dStyle
      Укрепленный: RvDbSlope2dStyle
      Проектный: RvDbSlope2dStyle
      Добычного уступа: RvDbSlope2dStyle
  Topoplan_Settings: RvDbSettingsTopoplan
)";

// The number of objects in the branches (nodes, entries and storages).
int branchObjectCount(AcDbDatabase* db) {
  const std::u16string tree = dumpBranches(db);
  int lines = 0;
  // Each line of the dump is one node or one entry, so the count follows the line breaks.
  // Expression names sit on their node's line and do not change it.
  for (char16_t c : tree) lines += c == u'\n' ? 1 : 0;
  return lines;
}

// The tests imitate an older drawing by building the current branches, taking out what a later
// version added and setting the version back; removeEntry and setGeneralVersion do this. An
// upgrade run afterwards has to put the removed parts back.
class TopoplanDefaultStyles : public rvtclabeltest::GeneralLabelTest {
protected:
  std::unique_ptr<AcDbDatabase> saveAndReopen() {
    // The folder object has to live until the function ends, as the file is written and read
    // inside it.
    const rvtest::TestFolder ownFolder("topoplan-default-styles");
    const std::filesystem::path file = ownFolder / "topoplan-default-styles.dwg";
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns one.
    EXPECT_EQ(db()->saveAs(file.u16string().c_str()), Acad::eOk);
    // The first argument, false, leaves the database empty, as readDwgFile needs; the second,
    // true, keeps it apart from any document.
    auto reopened = std::make_unique<AcDbDatabase>(false, true);
    EXPECT_EQ(reopened->readDwgFile(file.u16string().c_str()), Acad::eOk);
    std::filesystem::remove(file);
    return reopened;
  }
  // Removes the entries of the kind's node (or of the node itself from its parent).
  void removeEntry(int parentKind, const ACHAR* key) {
    // A failed ASSERT leaves only this helper and the calling test runs on, so later count or key
    // checks may fail as a consequence.
    AcDbObjectPointer<RvDbTreeNode> node(styles.styleRoot(parentKind, db()), AcDb::kForWrite);
    ASSERT_EQ(node.openStatus(), Acad::eOk) << parentKind;
    // The key must be present beforehand; otherwise a mistyped key would remove nothing and the
    // upgrade would seem to have restored it.
    ASSERT_TRUE(node->isKeyExist(key)) << rv::toUtf8(key);
    node->remove(key);
  }
  void setGeneralVersion(int version) {
    // The version is the data number of the General root. Lowering it makes createDatabaseGeneral
    // run the later steps again.
    AcDbObjectPointer<RvDbTreeNode> general(styles.rootGeneral(db()), AcDb::kForWrite);
    general->setData(version);
  }
  std::u16string keysOf(int kind) {
    // Keys come back in entry order with one space between them. A node that does not open gives
    // an empty string.
    AcDbObjectPointer<RvDbTreeNode> node(styles.styleRoot(kind, db()), AcDb::kForRead);
    std::u16string keys;
    for (int i = 0; node.openStatus() == Acad::eOk && i < node->count(); ++i) {
      CString key;
      AcDbObjectId id;
      node->at(i, key, id);
      keys += std::u16string(i > 0 ? u" " : u"") + key.GetString();
    }
    return keys;
  }

  // Calls that build or look up branches are told which database to use, so this one manager
  // serves the fixture's drawing, the reopened one and a separate one.
  RvTcStyleManager styles;
};

TEST_F(TopoplanDefaultStyles, NewDrawingGetsTheWholeTreeKeptThroughSaveAndReopen) {
  ASSERT_EQ(styles.createDatabase(db()), 1);
  // Both sides are turned into UTF-8 so that a mismatch prints as readable text.
  EXPECT_EQ(rv::toUtf8(dumpBranches(db())), rv::toUtf8(kNewDrawingTree));
  // Node 48 is never built.
  EXPECT_TRUE(styles.styleRoot(RvTc::kStyleGeneralTableIntersection, db()).isNull());
  // The settings give the standard styles; the typed slope styles carry their types.
  EXPECT_EQ(styles.styleDefault(RvTc::kStyleSlope2dStyles, db()),
            styles.styleStandard(RvTc::kStyleSlope2dStyles, db()));
  EXPECT_EQ(styles.styleDefault(RvTc::kStyleGeneralLabelCurve, db()),
            styles.styleStandard(RvTc::kStyleGeneralLabelCurve, db()));
  EXPECT_EQ(styles.styleDefault(RvTc::kStyleGeneralTableQTODetailed, db()),
            styles.styleStandard(RvTc::kStyleGeneralTableQTODetailed, db()));
  // The standard slope style is not in this list; only the four named styles are checked for a
  // type.
  const struct {
    const ACHAR* name;
    RvDbSlope2d::SlopeType type;
  } slopes[] = {{u"Неукрепленный", RvDbSlope2d::kSlopeLongShort},
                {u"Укрепленный", RvDbSlope2d::kSlopeDashDot},
                {u"Проектный", RvDbSlope2d::kSlopeLongOnly},
                {u"Добычного уступа", RvDbSlope2d::kSlopeLongTwoShort}};
  for (const auto& slope : slopes) {
    AcDbObjectPointer<RvDbSlope2dStyle> style(styles.styleByName(RvTc::kStyleSlope2dStyles, slope.name, db()),
                                              AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    EXPECT_EQ(style->slopeType(), slope.type) << rv::toUtf8(slope.name);
    // The type text is the same for all four, as it depends on the class of style and not on the
    // slope type.
    EXPECT_EQ(style->typeString(), CString(u"Стиль 2D откоса"));
  }
  {
    // The block ends the read pointers, so these objects are closed again before the drawing is
    // saved below.
    AcDbObjectPointer<RvDbDataPropertySet> semantic(styles.styleRoot(RvTc::kStyleGeneralSemanticDataRegistry, db()),
                                                    AcDb::kForRead);
    ASSERT_EQ(semantic.openStatus(), Acad::eOk);
    EXPECT_TRUE(semantic->isSemanticRegistry());
    EXPECT_EQ(semantic->name(), CString(u"Реестр показателей"));
    AcDbObjectPointer<RvDbDataPropertySet> explication(
        styles.styleByName(RvTc::kStyleGeneralObjectData, u"Экспликация зданий и сооружений", db()), AcDb::kForRead);
    ASSERT_EQ(explication.openStatus(), Acad::eOk);
    // The count is asserted first because the checks below index properties 0 to 2.
    ASSERT_EQ(explication->count(), 3);
    EXPECT_EQ(explication->at(0)->name(), CString(u"№"));
    EXPECT_EQ(explication->at(1)->name(), CString(u"Описание"));
    EXPECT_EQ(explication->at(2)->name(), CString(u"Тип"));
    // The third property takes its values from a list, here one of two entries.
    EXPECT_EQ(explication->at(2)->domenCount(), 2);
    EXPECT_EQ(explication->at(2)->domenType(), RvSt::kDataPropertyDomenList);
    EXPECT_FALSE(explication->storageId().isNull());
  }

  const std::unique_ptr<AcDbDatabase> reopened = saveAndReopen();
  EXPECT_EQ(rv::toUtf8(dumpBranches(reopened.get())), rv::toUtf8(kNewDrawingTree));
  // A second load finds version 6 and 1 and makes nothing.
  ASSERT_EQ(styles.createDatabase(reopened.get()), 1);
  // An entry made twice would add a line and one put elsewhere would move a line, so equal text
  // rules out both.
  EXPECT_EQ(rv::toUtf8(dumpBranches(reopened.get())), rv::toUtf8(kNewDrawingTree));
}

// Version 2: the material lists go in at position 4 (the detailed one first), with the material registry
// and groups, the point-list styles, the buildings explication and the generalised list; then version 6.
TEST_F(TopoplanDefaultStyles, VersionTwoGainsTheLaterSteps) {
  ASSERT_EQ(styles.createDatabase(db()), 1);
  // Taken while the tree is still complete, this is the number the upgrade has to reach again.
  const int whole = branchObjectCount(db());
  // The eight removals take 15 lines out of the dump: two for each material list, four for the
  // generalised list, three for the quantity branch, two point styles, one property set and one
  // line style.
  removeEntry(RvTc::kStyleGeneralTableStyles, u"General_Table_QTO_Summary");
  removeEntry(RvTc::kStyleGeneralTableStyles, u"General_Table_QTO_Detailed");
  removeEntry(RvTc::kStyleGeneralTableStyles, u"General_Table_Complex");
  removeEntry(RvTc::kStyleGeneral, u"General_Quantity_Data");
  removeEntry(RvTc::kStyleGeneralTableEntityPoint, u"Ведомости геоточек");
  removeEntry(RvTc::kStyleGeneralTableEntityPoint, u"Ведомости опорных точек");
  removeEntry(RvTc::kStyleGeneralObjectData, u"Экспликация зданий и сооружений");
  removeEntry(RvTc::kStyleGeneralTableEntityLine, u"Экспликация зданий и сооружений");
  setGeneralVersion(2);
  // Only the General upgrade is called, as the Topoplan branch was left as built.
  ASSERT_EQ(styles.createDatabaseGeneral(db()), 1);
  // The order differs from a new drawing, where the material lists follow General_Table_Point_On.
  // Here they stand at indexes 4 and 5 and push General_Table_Layer_Summary from 4 to 6.
  EXPECT_EQ(rv::toUtf8(keysOf(RvTc::kStyleGeneralTableStyles)),
            "General_Table_Entity_Point General_Table_Entity_Line General_Table_Entity_Area "
            "General_Table_Entity_Summary General_Table_QTO_Detailed General_Table_QTO_Summary "
            "General_Table_Layer_Summary General_Table_Segment General_Table_Point_On General_Table_Complex");
  // General_Quantity_Data comes last, after the settings entry.
  EXPECT_EQ(rv::toUtf8(keysOf(RvTc::kStyleGeneral)),
            "General_Object_Styles General_Label_Styles General_Table_Styles General_Semantic_Data "
            "General_Object_Data General_Settings General_Quantity_Data");
  // Because of that other order the whole dump cannot be compared with the new drawing's tree; the
  // number of lines can.
  EXPECT_EQ(branchObjectCount(db()), whole);
  EXPECT_FALSE(styles.styleRoot(RvTc::kStyleGeneralQuantityDataRegistry, db()).isNull());
  EXPECT_FALSE(styles.styleByName(RvTc::kStyleGeneralTableEntityPoint, u"Ведомости опорных точек", db()).isNull());
  EXPECT_FALSE(
      styles.styleByName(RvTc::kStyleGeneralTableEntityLine, u"Экспликация зданий и сооружений", db()).isNull());
  AcDbObjectPointer<RvDbTreeNode> general(styles.rootGeneral(db()), AcDb::kForRead);
  EXPECT_EQ(general->data(), 6);
}

// Version 5 gains only the generalised list's branch; a user's style under its standard name stays.
TEST_F(TopoplanDefaultStyles, VersionFiveGainsOnlyTheGeneralisedListAndKeepsAUserStyle) {
  ASSERT_EQ(styles.createDatabase(db()), 1);
  // The full text can serve as the expectation here: the generalised list is the last table entry,
  // so adding it at the end restores the old order.
  const std::u16string whole = dumpBranches(db());
  removeEntry(RvTc::kStyleGeneralTableStyles, u"General_Table_Complex");
  // The user's style on the tangent label's standard name, and one where the generalised list's standard
  // style will go.
  removeEntry(RvTc::kStyleGeneralLabelTangent, u"Стандартный");
  // The replacement has the same key and class as the style just removed, and it was the node's
  // only entry, so the dump reads as before. Only the object id tells the two apart.
  const AcDbObjectId user =
      rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelTangent, u"Стандартный", {{u"Моя подпись", 23, 0.0}});
  setGeneralVersion(5);
  // Counted after the user's style went in, so the difference measured below comes from the
  // upgrade alone.
  const int before = branchObjectCount(db());
  ASSERT_EQ(styles.createDatabaseGeneral(db()), 1);
  // Nodes 80, 81 and 82 and the standard style of 81.
  EXPECT_EQ(branchObjectCount(db()), before + 4);
  EXPECT_EQ(rv::toUtf8(dumpBranches(db())), rv::toUtf8(whole));
  // The standard style is found by its name, so the user's object now answers as the standard one.
  EXPECT_EQ(styles.styleStandard(RvTc::kStyleGeneralLabelTangent, db()), user);
  // A name already taken gives a null id, and the existing style is not replaced.
  EXPECT_TRUE(styles.createDefault(RvTc::kStyleGeneralLabelTangent, u"Стандартный", db()).isNull());
  AcDbObjectPointer<RvDbLabelStyle> kept(user, AcDb::kForRead);
  // The layout still holds the single component the user's style was made with.
  ASSERT_EQ(kept->layout().count(), 1);
  // Kinds without a default object make nothing.
  for (int kind : {int(RvTc::kStyleGeneralSemanticDataGroup), int(RvTc::kStyleGeneralQuantityDataGroup), 37,
                   int(RvTc::kStyleGeneral)})
    EXPECT_TRUE(styles.createDefault(kind, u"Новый", db()).isNull()) << kind;
  // The first call makes the style; the second finds the name in use and gives null.
  EXPECT_FALSE(styles.createDefault(RvTc::kStyleGeneralTableEntityLine, u"Новый", db()).isNull());
  EXPECT_TRUE(styles.createDefault(RvTc::kStyleGeneralTableEntityLine, u"Новый", db()).isNull());
}

// A branch of an older build without versions: the topoplan branch gets its caption and the typed slope
// styles; both settings objects appear.
TEST_F(TopoplanDefaultStyles, UnversionedBranchesAreBroughtUp) {
  {
    // The nodes are made without a version, so the root's data is 0. The block closes them before
    // the upgrade, which could not open a node again while it was still open for write.
    AcDbObjectPointer<RvDbTreeNode> root(rvstGetStylesRoot(db()), AcDb::kForWrite);
    const AcDbObjectId topoplan = root->create(u"Topoplan", u"Topoplan");
    root->close();
    AcDbObjectPointer<RvDbTreeNode> node(topoplan, AcDb::kForWrite);
    AcDbObjectPointer<RvDbTreeNode> slopes(node->create(u"Slope2d_Root", u"Откос"), AcDb::kForWrite);
    slopes->create(u"Slope2d_Styles", u"Стили откоса", 0, true);
  }
  ASSERT_EQ(styles.createDatabaseTopoplan(db()), 1);
  std::u16string tree;
  dumpTreeNode(styles.rootTopoplan(db()), 0, tree);
  // The caption changes from "Topoplan" and the version becomes 1. The slope node existed but was
  // empty, and it gains the four typed styles without a standard one.
  EXPECT_EQ(rv::toUtf8(tree),
            "Topoplan \"ТОПОПЛАН\" 1\n  Slope2d_Root \"Откос\"\n    Slope2d_Styles \"Стили откоса\"\n"
            "      Неукрепленный: RvDbSlope2dStyle\n      Укрепленный: RvDbSlope2dStyle\n"
            "      Проектный: RvDbSlope2dStyle\n      Добычного уступа: RvDbSlope2dStyle\n"
            "  Topoplan_Settings: RvDbSettingsTopoplan\n");
}

// The label styles' texts and the table styles' columns as the kinds make them.
TEST_F(TopoplanDefaultStyles, DefaultStylesCarryTheirComponentsAndColumns) {
  // The style is returned outside any database and belongs to the caller, hence the unique_ptr.
  const std::unique_ptr<RvDbLabelStyle> curve(styles.createDefaultLabelStyle(RvTc::kStyleGeneralLabelCurve, u"Кривая"));
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->typeString(), CString(u"Стиль общей подписи - Кривая"));
  EXPECT_TRUE(curve->layout().useScale().value());
  EXPECT_TRUE(curve->layout().allowCurvedText());
  EXPECT_TRUE(curve->draggedState().canBeDragged().value());
  ASSERT_EQ(curve->layout().count(), 2);
  auto* first = dynamic_cast<RvRsLabelEntityText*>(curve->layout().at(0));
  ASSERT_NE(first, nullptr);
  const std::string contents = rv::toUtf8(first->contents().value().GetString());
  // rfind with position 0 can match only at the very start, so this tests the prefix; the next
  // check accepts its text at any place.
  EXPECT_EQ(contents.rfind("Y-", 0), 0u) << contents;
  EXPECT_NE(contents.find(" P-"), std::string::npos) << contents;
  EXPECT_EQ(first->height().value(), 2.5);
  EXPECT_EQ(unsigned(first->anchorPoint().value()), 23u);
  EXPECT_EQ(unsigned(first->attachment().value()), unsigned(RvSt::kTextBottomLeft));
  // A kind that only groups other nodes has no label style of its own and gives null.
  EXPECT_EQ(styles.createDefaultLabelStyle(RvTc::kStyleGeneralLabelStyles, u"x"), nullptr);

  const std::unique_ptr<RvDbTableStyle> explication(
      styles.createDefaultTableStyle(RvTc::kStyleGeneralTableEntityLine, u"Экспликация зданий и сооружений"));
  const std::unique_ptr<RvDbTableStyle> line(
      styles.createDefaultTableStyle(RvTc::kStyleGeneralTableEntityLine, u"Другой"));
  // The name matters as well as the kind: the explication name gets its own set of columns, and
  // another name under the same kind gets a different number of them.
  EXPECT_NE(explication->count(), line->count());
  EXPECT_EQ(line->typeString(), CString(u"Стиль общей ведомости - Линейные объекты"));
  const std::unique_ptr<RvDbTableStyle> intersection(
      styles.createDefaultTableStyle(RvTc::kStyleGeneralTableIntersection, u"Пересечения"));
  // This kind has no node in the tree, yet a style can still be made for it: it carries the given
  // name and no columns.
  EXPECT_EQ(intersection->count(), 0);
  EXPECT_EQ(intersection->name(), CString(u"Пересечения"));
  const std::unique_ptr<RvDbTableStyle> summary(
      styles.createDefaultTableStyle(RvTc::kStyleGeneralTableQTOSummary, u"Стандартный"));
  // Asserted before the column at index 9, the tenth, is read.
  ASSERT_EQ(summary->count(), 13);
  EXPECT_EQ(summary->at(9)->headerText(), CString(u"Количество объектов"));
  EXPECT_EQ(styles.createDefaultTableStyle(RvTc::kStyleGeneralTableStyles, u"x"), nullptr);

  ASSERT_EQ(styles.createDatabase(db()), 1);
  // This style is read from the drawing by name, so the check covers what createDatabase stored
  // and not a loose object.
  AcDbObjectPointer<RvDbTableStyle> red(
      styles.styleByName(RvTc::kStyleGeneralTableEntityPoint, u"Ведомости опорных точек", db()), AcDb::kForRead);
  ASSERT_EQ(red.openStatus(), Acad::eOk);
  ASSERT_EQ(red->count(), 10);
  EXPECT_EQ(red->at(2)->headerText(), CString(u"Имя прверхности"));
  EXPECT_EQ(red->at(7)->upperHeaderText(), CString(u"Отметки"));
  EXPECT_EQ(red->typeString(), CString(u"Стиль общей ведомости - Точечные объекты"));
}

// A drawing that is not the working one gets its registries and property sets itself.
TEST_F(TopoplanDefaultStyles, ABranchOfAnotherDrawingKeepsItsRegistriesInThatDrawing) {
  // This database has no tie to the fixture's document, so anything that fell back on the working
  // drawing would end up in db().
  AcDbDatabase other;
  rvstCheckDrawingStorage(&other);
  ASSERT_EQ(styles.createDatabase(&other), 1);
  EXPECT_EQ(rv::toUtf8(dumpBranches(&other)), rv::toUtf8(kNewDrawingTree));
  for (int kind : {int(RvTc::kStyleGeneralSemanticDataRegistry), int(RvTc::kStyleGeneralQuantityDataRegistry)}) {
    const AcDbObjectId id = styles.styleRoot(kind, &other);
    ASSERT_FALSE(id.isNull()) << kind;
    // The tree text cannot show which drawing an object lives in, so the database of each registry
    // id is compared.
    EXPECT_EQ(id.database(), &other) << kind;
  }
  // Neither root may have appeared in the fixture's drawing; an empty dump means that both lookups
  // led to no node.
  EXPECT_TRUE(dumpBranches(db()).empty());
}

}  // namespace
