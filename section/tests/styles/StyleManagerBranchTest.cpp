// The section style branch of a new drawing: its exact tree with captions, sort flags and data, the
// standard styles, the three section band styles, the expression storages, the settings object and the
// layout marker; a second run, folders of an older release under "Styles", saving and reopening,
// creators that never replace a name, style types, captions and help pages.
#include <string>
#include <vector>

#include "../SectionTestSupport.h"
#include "RvDbCrossSectionLabelSet.h"
#include "RvDbExpressionStorage.h"
#include "RvDbGroupPlotStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbSampleLineStyle.h"
#include "RvDbSectionStyleSection.h"
#include "RvDbSectionViewBandSet.h"
#include "RvDbSectionViewBandStyleSection.h"
#include "RvDbSectionViewBandStyleSegment.h"
#include "RvDbSectionViewStyle.h"
#include "RvDbSettingsSection.h"
#include "RvDbTreeNode.h"
#include "RvRsDisplayStyle.h"
#include "RvScStyleManager.h"
#include "RvStDrawingStorage.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "rvmessagebox.h"
#include "rvstTree.h"
#include "rvtext.h"

namespace {

using rvsctest::SectionDrawingTest;

// One node of the branch as a new drawing has it: type, key, parent type, caption, sort flag, the
// class of its standard style (null for folders) and whether it has an expression storage.
struct ExpectedBranchNode {
  // Number of a style type, cast to RvSc::StyleType in the test and printed when a check on the
  // row fails.
  int type;
  const char16_t* key;
  // Type number of the owning node. The value 1 stands for the module root, which the test takes
  // from root() instead of styleRoot().
  int parent;
  const char16_t* caption;
  bool sorted;
  // The address of desc is kept, not its result: this table is filled during static
  // initialisation, while class descriptors come from the runtime class registration. The test
  // calls it once the classes are there.
  AcRxClass* (*standardClass)();
  // True exactly for the rows whose standard style is an RvDbLabelStyle, nine in all; the set,
  // object and band kinds have no storage.
  bool storage;
};

// There are 24 rows, with parents before their children. A row is sorted exactly when it has a
// standard class, so a folder row is unsorted and has neither a standard style nor a storage. A
// new kind needs a row here, a higher node count in the test and, if it takes styles, a place in
// the lists of types further down.
const ExpectedBranchNode kExpectedBranch[] = {
    {10, u"Sample_Line", 1, u"Линия сечения", false, nullptr, false},
    {15, u"Line_Object_Styles", 10, u"Стили линии сечения", true, &RvDbSampleLineStyle::desc, false},
    {20, u"Line_Label_Styles", 10, u"Стили подписей", false, nullptr, false},
    {21, u"Line_Label_Line", 20, u"Линия сечения", true, &RvDbLabelStyle::desc, true},
    {30, u"Section", 1, u"Сечение", false, nullptr, false},
    {31, u"Section_Object_Styles", 30, u"Стили сечения", true, &RvDbSectionStyleSection::desc, false},
    {50, u"Section_Label_Styles", 30, u"Стили подписей", false, nullptr, false},
    {51, u"Section_Label_Set", 50, u"Наборы подписей", true, &RvDbCrossSectionLabelSet::desc, false},
    {52, u"Section_Label_Point", 50, u"Точка", true, &RvDbLabelStyle::desc, true},
    {53, u"Section_Label_Surface", 50, u"Прямая", true, &RvDbLabelStyle::desc, true},
    {55, u"Section_Label_Offset", 50, u"Смещение", true, &RvDbLabelStyle::desc, true},
    {60, u"Section_View", 1, u"Окно сечения", false, nullptr, false},
    {65, u"View_Object_Styles", 60, u"Стили окна сечения", true, &RvDbSectionViewStyle::desc, false},
    {70, u"View_GroupPlot_Styles", 60, u"Стили размещения", true, &RvDbGroupPlotStyle::desc, false},
    {80, u"View_Label_Styles", 60, u"Стили подписей", false, nullptr, false},
    {81, u"View_Label_OffsetElevation", 80, u"Смещение - Отметка", true, &RvDbLabelStyle::desc, true},
    {82, u"View_Label_Grade", 80, u"Уклон", true, &RvDbLabelStyle::desc, true},
    {83, u"View_Label_Alignment", 80, u"Ось трассы", true, &RvDbLabelStyle::desc, true},
    {84, u"View_Label_Intertrack", 80, u"Междупутье", true, &RvDbLabelStyle::desc, true},
    {85, u"View_Label_Projection", 80, u"Проекция объекта", true, &RvDbLabelStyle::desc, true},
    {90, u"View_Band_Styles", 60, u"Стили полосок", false, nullptr, false},
    {91, u"View_Band_Set", 90, u"Набор полосок", true, &RvDbSectionViewBandSet::desc, false},
    {92, u"View_Band_Section", 90, u"Данные сечения", true, &RvDbSectionViewBandStyleSection::desc, false},
    {93, u"View_Band_Segment", 90, u"Сегменты сечения", true, &RvDbSectionViewBandStyleSegment::desc, false},
};

// The type captions and help pages of the style types.
struct ExpectedCaption {
  // May also be a number that names no kind of style; such rows pin down the fallback answer.
  int type;
  const char16_t* caption;
  const char16_t* help;
};
// The first 17 rows are the kinds that hold styles. The last five check the fallback: 0, the
// module root 1, the folders 10 and 90, and 54, a gap between the label kinds 53 and 55.
const ExpectedCaption kExpectedCaptions[] = {
    {15, u"Стиль линии сечения", u"pop_lin_style.htm"},
    {21, u"Стиль подписей линии сечения", u"pop_podp_style.htm"},
    {31, u"Стиль сечения", u"pop0402.htm"},
    {51, u"Набор подписей сечения", u"pop_podp_pop.htm"},
    {52, u"Стиль подписей сечения - Точка", u"pop_podp_pop.htm"},
    {53, u"Стиль подписей сечения - Прямая", u"pop_podp_pop.htm"},
    {55, u"Стиль подписей сечения - Смещение", u"pop_podp_pop.htm"},
    {65, u"Стиль окна сечения", u"pop_win_style.htm"},
    {70, u"Стиль размещения окон сечения", u"gos_reorg_styles.htm"},
    {81, u"Стиль подписей окна сечения - Смещение - Отметка", u"pop07.htm"},
    {82, u"Стиль подписей окна сечения - Уклон", u"pop07.htm"},
    {83, u"Стиль подписей окна сечения - Ось трассы", u"pop07.htm"},
    {84, u"Стиль подписей окна сечения - Междупутье", u"pop07.htm"},
    {85, u"Стиль подписей окна сечения - Проекция объекта", u"pop07.htm"},
    {91, u"Набор полосок окна сечения", u"pop_band.htm"},
    {92, u"Стиль полоски окна сечения - Данные сечения", u"pop_band.htm"},
    {93, u"Стиль полоски окна сечения - Сегменты сечения", u"pop_band.htm"},
    {0, u"Неизвестный стиль", u""},
    {1, u"Неизвестный стиль", u""},
    {10, u"Неизвестный стиль", u""},
    {54, u"Неизвестный стиль", u""},
    {90, u"Неизвестный стиль", u""},
};

// UTF-8 text for failure messages and for the description lines, which are plain std::string; the
// strings of the drawing are UTF-16.
std::string scBranchText(const CString& text) { return rv::toUtf8(text.GetString()); }
std::string scBranchText(const char16_t* text) { return rv::toUtf8(text); }

// Keys in index order, so comparing with a list checks the order as well as the content. A node
// that does not open gives an empty list, which makes the comparison fail instead of crashing the
// test.
std::vector<std::u16string> branchKeys(const AcDbObjectId& nodeId) {
  std::vector<std::u16string> keys;
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForRead);
  if (node.openStatus() != Acad::eOk) return keys;
  for (int i = 0; i < node->count(); ++i) {
    CString key;
    AcDbObjectId id;
    node->at(i, key, id);
    keys.emplace_back(key.GetString());
  }
  return keys;
}

// Every object below the module root by owner, key, class and type caption, and the nodes' fields,
// so that two drawings (or two states of one) can be compared.
void describeNode(const AcDbObjectId& nodeId, const std::string& path, std::vector<std::string>& lines) {
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForRead);
  if (node.openStatus() != Acad::eOk) return;
  lines.push_back(path + " caption=" + scBranchText(node->caption()) + " data=" + std::to_string(node->data()) +
                  " sorted=" + std::to_string(node->needSort()) +
                  " storage=" + std::to_string(!node->expressionStorageId().isNull()));
  for (int i = 0; i < node->count(); ++i) {
    CString key;
    AcDbObjectId id;
    node->at(i, key, id);
    AcDbObject* object = nullptr;
    // An entry whose object is erased or cannot be read still leaves a line, so a dangling id
    // shows up as a difference between two descriptions.
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) {
      lines.push_back(path + "/" + scBranchText(key) + " (does not open)");
      continue;
    }
    // Taken before the object is closed, because the pointer must not be used after close().
    const bool isNode = RvDbTreeNode::cast(object) != nullptr;
    std::string line = path + "/" + scBranchText(key) + " " + scBranchText(object->isA()->name());
    if (auto* style = RvDbStyleObject::cast(object))
      line += " " + scBranchText(style->name()) + " " + scBranchText(style->typeString());
    // An entry can point to an object that another node owns; the ending tells the two cases
    // apart, so a wrong owner after a move or a reload is seen.
    line += object->ownerId() == nodeId ? " owned" : " foreign-owner";
    // Closed before the recursion, which opens the node again by its id.
    object->close();
    lines.push_back(line);
    if (isNode) describeNode(id, path + "/" + scBranchText(key), lines);
  }
}

// Gives an empty list when the Styles root does not open or has no module root, so a caller
// comparing two results should first make sure that one of them has lines.
std::vector<std::string> describeBranch(AcDbDatabase& db) {
  std::vector<std::string> lines;
  AcDbObjectId module;
  AcDbObjectPointer<RvDbTreeNode> styles(rvstGetStylesRoot(&db), AcDb::kForRead);
  // The module root is looked up by its key because root() answers the Styles root when there is
  // none; the walk would then describe the whole Styles tree.
  if (styles.openStatus() != Acad::eOk || !styles->at(RvScStyleManager::kNodeKey_Module_Root, module)) return lines;
  styles.close();
  describeNode(module, "Sections_Root", lines);
  return lines;
}

class StyleManagerBranch : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    // Creates the Styles root that createDatabase() needs; a drawing without this call gets 0. The
    // branch is not built here: tests build it themselves, and the one with a second drawing
    // relies on this drawing having none.
    rvstCheckDrawingStorage(&db);
  }
  // One manager serves all drawings of a test; the lookups are told which one by their database
  // argument.
  RvScStyleManager manager;
};

TEST_F(StyleManagerBranch, ANewDrawingGetsTheWholeBranch) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const AcDbObjectId module = manager.root(&db);
  // root() falls back to the Styles root when no module root exists, so a non-null check would
  // prove nothing. The two ids must differ.
  ASSERT_NE(module, rvstGetStylesRoot(&db));
  {
    AcDbObjectPointer<RvDbTreeNode> node(module, AcDb::kForRead);
    ASSERT_EQ(node.openStatus(), Acad::eOk);
    EXPECT_EQ(node->key(), u"Sections_Root");
    EXPECT_EQ(node->caption(), u"СЕЧЕНИЯ");
    EXPECT_FALSE(node->needSort());
    EXPECT_EQ(node->ownerId(), rvstGetStylesRoot(&db));
  }
  EXPECT_EQ(branchKeys(module), (std::vector<std::u16string>{u"Sample_Line", u"Section", u"Section_View"}));
  // Starts at 1 for the module root, which has no row in the table.
  int nodes = 1;
  for (const ExpectedBranchNode& expected : kExpectedBranch) {
    const auto type = static_cast<RvSc::StyleType>(expected.type);
    const AcDbObjectId id = manager.styleRoot(type, &db);
    AcDbObjectPointer<RvDbTreeNode> node(id, AcDb::kForRead);
    ASSERT_EQ(node.openStatus(), Acad::eOk) << expected.type;
    ++nodes;
    EXPECT_EQ(node->key(), expected.key);
    EXPECT_EQ(node->caption(), expected.caption) << expected.type;
    EXPECT_EQ(node->needSort(), expected.sorted) << expected.type;
    // Of the nodes in the table, just Sample_Line carries data: the layout marker, which is 2 for
    // a current branch. Later loads read it to choose the repair.
    EXPECT_EQ(node->data(), expected.type == 10 ? 2 : 0) << expected.type;
    const AcDbObjectId parent =
        expected.parent == 1 ? module : manager.styleRoot(static_cast<RvSc::StyleType>(expected.parent), &db);
    EXPECT_EQ(node->ownerId(), parent) << expected.type;
    EXPECT_EQ(!node->expressionStorageId().isNull(), expected.storage) << expected.type;
    if (expected.storage) {
      AcDbObjectPointer<RvDbExpressionStorage> storage(node->expressionStorageId(), AcDb::kForRead);
      ASSERT_EQ(storage.openStatus(), Acad::eOk);
      EXPECT_EQ(storage->ownerId(), id);
    }
    // Folders stop here; the checks below are about the standard style.
    if (expected.standardClass == nullptr) continue;
    const AcDbObjectId standard = manager.styleStandard(type, &db);
    // Opened through the common base because the class differs from row to row; the exact class is
    // compared with isA() below.
    AcDbObjectPointer<RvDbStyleObject> style(standard, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk) << expected.type;
    EXPECT_EQ(style->isA(), expected.standardClass()) << expected.type;
    EXPECT_EQ(style->name(), u"Стандартный");
    // The caption stored in the style and the one the manager gives for the type must agree,
    // whichever of them is changed.
    EXPECT_EQ(style->typeString(), manager.styleTypeString(type));
    EXPECT_EQ(style->ownerId(), id);
    EXPECT_EQ(manager.styleType(standard), type);
    // The settings object names the standard styles as the defaults.
    if (expected.type != 51 && expected.type != 91) {
      // The two set kinds, 51 and 91, are left out of the check of defaults.
      EXPECT_EQ(manager.styleDefault(type, &db), standard) << expected.type;
    }
  }
  // 1 for the module root and 24 for the rows. This guards the table against a lost row; the key
  // lists below check that some of the nodes have no extra entries.
  EXPECT_EQ(nodes, 25);
  // The label nodes are sorted folders of one style each; the section band node has three.
  EXPECT_EQ(branchKeys(manager.styleRoot(RvSc::kStyleViewBandSection, &db)),
            (std::vector<std::u16string>{u"Стандартный", u"Отметки", u"Расстояния"}));
  // Section_Settings is an entry of the line node but not a tree node, which is why it has no row
  // in the table.
  EXPECT_EQ(branchKeys(manager.lineRoot(&db)),
            (std::vector<std::u16string>{u"Line_Object_Styles", u"Line_Label_Styles", u"Section_Settings"}));
  EXPECT_EQ(branchKeys(manager.styleRoot(RvSc::kStyleSectionLabelRoot, &db)),
            (std::vector<std::u16string>{u"Section_Label_Set", u"Section_Label_Point", u"Section_Label_Surface",
                                         u"Section_Label_Offset"}));
  // The object is opened too, since a non-null id alone would not show that it exists and has the
  // right class.
  AcDbObjectPointer<RvDbSettingsSection> settings(manager.settings(&db), AcDb::kForRead);
  ASSERT_EQ(settings.openStatus(), Acad::eOk);
  EXPECT_EQ(settings->ownerId(), manager.lineRoot(&db));
}

// "Стандартный" and "Отметки" label the points of the sections in a band 15 high; "Расстояния" the
// distances in a band 10 high.
TEST_F(StyleManagerBranch, TheThreeSectionBandStyles) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const struct {
    const char16_t* name;
    double height;
    // One flag for both surface point components, as they are switched on and off together.
    bool points;
    // The opposite of points in these three styles: a band labels either points or distances.
    bool distances;
  } bands[] = {
      {u"Стандартный", 15.0, true, false}, {u"Отметки", 15.0, true, false}, {u"Расстояния", 10.0, false, true}};
  AcDbObjectId node = manager.styleRoot(RvSc::kStyleViewBandSection, &db);
  for (const auto& expected : bands) {
    AcDbObjectId id;
    {
      AcDbObjectPointer<RvDbTreeNode> folder(node, AcDb::kForRead);
      // Fills id as well as answering whether the key exists; the band below is opened by that id.
      ASSERT_TRUE(folder->at(expected.name, id));
    }
    AcDbObjectPointer<RvDbSectionViewBandStyleSection> band(id, AcDb::kForRead);
    ASSERT_EQ(band.openStatus(), Acad::eOk);
    EXPECT_EQ(band->name(), expected.name);
    EXPECT_DOUBLE_EQ(band->height(), expected.height);
    EXPECT_EQ(band->displaySurface1Point()->visible(), expected.points);
    EXPECT_EQ(band->displaySurface2Point()->visible(), expected.points);
    EXPECT_EQ(band->displayDistance()->visible(), expected.distances);
    // The caption belongs to the style type, so it is the same for all three bands whatever their
    // names.
    EXPECT_EQ(band->typeString(), u"Стиль полоски окна сечения - Данные сечения");
  }
}

TEST_F(StyleManagerBranch, ASecondRunOnlyRepairsAndChangesNothing) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const std::vector<std::string> first = describeBranch(db);
  // Two failed descriptions would both be empty and compare equal, so the first must have content.
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(describeBranch(db), first);
}

// The folders of an older release directly under "Styles" move under the new module root with their
// contents and are then repaired as a branch of their layout marker.
TEST_F(StyleManagerBranch, FoldersUnderTheStylesRootMoveUnderTheModuleRoot) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const std::vector<std::string> built = describeBranch(db);
  const AcDbObjectId module = manager.root(&db);
  // Ids are taken before the folders move; comparing them afterwards shows that the same nodes
  // were moved and not copied.
  const AcDbObjectId line = manager.lineRoot(&db), section = manager.sectionRoot(&db), view = manager.viewRoot(&db);
  const AcDbObjectId stylesId = rvstGetStylesRoot(&db);
  {
    // The scope closes the Styles root before createDatabase() runs. Left open for write, it would
    // make the call answer 0.
    AcDbObjectPointer<RvDbTreeNode> styles(stylesId, AcDb::kForWrite);
    // Template argument deduction turns the literals into const char16_t pointers, so the three
    // pairs have one type despite the different string lengths and the braced list compiles.
    for (const auto& [key, id] :
         {std::pair{u"Sample_Line", line}, std::pair{u"Section", section}, std::pair{u"Section_View", view}})
      styles->setAt(key, id, true);
    styles->remove(RvScStyleManager::kNodeKey_Module_Root);
  }
  {
    AcDbObjectPointer<RvDbTreeNode> old(module, AcDb::kForWrite);
    // The old root lets go of its entries before it is erased, because the three folders now live
    // on under the Styles root.
    old->removeAll();
    old->erase();
  }
  ASSERT_EQ(manager.createDatabase(&db), 1);
  for (const char16_t* key : {u"Sample_Line", u"Section", u"Section_View"}) {
    AcDbObjectPointer<RvDbTreeNode> styles(stylesId, AcDb::kForRead);
    EXPECT_FALSE(styles->isKeyExist(key)) << scBranchText(key);
  }
  EXPECT_EQ(manager.lineRoot(&db), line);
  EXPECT_EQ(manager.sectionRoot(&db), section);
  EXPECT_EQ(manager.viewRoot(&db), view);
  // The owner endings are part of the lines, so this also shows that the folders belong to the new
  // module root. Their marker was 2 when they moved and is still 2.
  EXPECT_EQ(describeBranch(db), built);
}

TEST_F(StyleManagerBranch, TheBranchSurvivesSavingAndReopening) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const std::vector<std::string> built = describeBranch(db);
  // The first argument is false because the contents come from the saved file; a default drawing
  // must not be built beforehand.
  AcDbDatabase back(false, true);
  ASSERT_FALSE(rvsctest::saveAndReopen(db, back, manager.root(&db)).isNull());
  EXPECT_EQ(describeBranch(back), built);
  // Loading runs the repair again, which must leave a branch read from a file unchanged, just as
  // it does one still in memory.
  EXPECT_EQ(manager.createDatabase(&back), 1);
  EXPECT_EQ(describeBranch(back), built);
  // Ids of different drawings are never equal, so the id from the first drawing is translated to
  // its counterpart in the reopened one.
  EXPECT_EQ(manager.styleStandard(RvSc::kStyleViewLabelProjection, &back),
            rvsctest::sameIn(back, manager.styleStandard(RvSc::kStyleViewLabelProjection, &db)));
}

TEST_F(StyleManagerBranch, CreatorsNeverReplaceANameAndKnowTheirTypes) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const AcDbObjectId standard = manager.styleStandard(RvSc::kStyleLineObject, &db);
  // A name already in use gives the null id, and the check below shows that the style holding it
  // stays in place.
  EXPECT_TRUE(manager.createDefault(RvSc::kStyleLineObject, u"Стандартный", &db).isNull());
  EXPECT_EQ(manager.styleStandard(RvSc::kStyleLineObject, &db), standard);
  // The 17 kinds that have a standard class in the branch table. The new name works once for each;
  // the second attempt is refused, although the first style came from the same creator.
  for (int type : {15, 21, 31, 51, 52, 53, 55, 65, 70, 81, 82, 83, 84, 85, 91, 92, 93}) {
    const auto kind = static_cast<RvSc::StyleType>(type);
    const AcDbObjectId id = manager.createDefault(kind, u"Второй", &db);
    ASSERT_FALSE(id.isNull()) << type;
    EXPECT_EQ(manager.styleType(id), kind);
    EXPECT_TRUE(manager.createDefault(kind, u"Второй", &db).isNull()) << type;
  }
  // Numbers that hold no styles: unknown and module root, the folders, and 35, 40 and 94, which
  // have no row in the branch table.
  for (int type : {0, 1, 10, 20, 30, 35, 40, 50, 60, 80, 90, 94}) {
    rvMessageBoxes::clearRecords();
    EXPECT_TRUE(manager.createDefault(static_cast<RvSc::StyleType>(type), u"Третий", &db).isNull()) << type;
  }
  // This creator returns a style pointer instead of an id and gives null for a kind that is not a
  // label kind.
  EXPECT_EQ(manager.createDefaultLabelStyle(RvSc::kStyleViewBandSet, u"Нет"), nullptr);
  EXPECT_EQ(manager.createDefaultLabelStyle(RvSc::kStyleLineRoot, u"Нет"), nullptr);
}

TEST_F(StyleManagerBranch, StyleTypesByClassOwnerAndKey) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  // Nine kinds share the class RvDbLabelStyle, so the class alone cannot give the type; the key of
  // the owning node decides.
  EXPECT_EQ(manager.styleType(manager.styleStandard(RvSc::kStyleLineLabelLine, &db)), RvSc::kStyleLineLabelLine);
  EXPECT_EQ(manager.styleType(manager.styleStandard(RvSc::kStyleViewBandSet, &db)), RvSc::kStyleViewBandSet);
  EXPECT_EQ(manager.styleType(manager.styleRoot(RvSc::kStyleSectionLabelTangent, &db)),
            RvSc::kStyleSectionLabelTangent);
  EXPECT_EQ(manager.styleType(manager.root(&db)), RvSc::kStyleModuleRoot);
  EXPECT_EQ(manager.styleType(manager.styleRoot(RvSc::kStyleViewBandRoot, &db)), RvSc::kStyleViewBandRoot);
  // A storage has no kind of its own and takes that of the node it belongs to.
  EXPECT_EQ(manager.styleType(manager.styleExpressionStorage(RvSc::kStyleViewLabelGrade, &db)),
            RvSc::kStyleViewLabelGrade);
  EXPECT_EQ(manager.styleType(rvsctest::appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)))),
            RvSc::kStyleUnknown);
  EXPECT_EQ(manager.styleType(AcDbObjectId::kNull), RvSc::kStyleUnknown);
  // The Styles root is a tree node as well, but it lies above the module's branch.
  EXPECT_EQ(manager.styleType(rvstGetStylesRoot(&db)), RvSc::kStyleUnknown);
  // A label style in a node of no label kind, or in no node at all.
  AcDbObjectId loose;
  {
    auto* style = new RvDbLabelStyle;
    // The style gets an id without being put into any node, and it has to be closed before
    // styleType() can read it.
    ASSERT_EQ(db.addAcDbObject(loose, style), Acad::eOk);
    style->close();
  }
  EXPECT_EQ(manager.styleType(loose), RvSc::kStyleUnknown);
  {
    // Line_Object_Styles is a known node, but it holds sample line styles. The class and the node
    // must fit together, so the label style stays unknown.
    AcDbObjectPointer<RvDbTreeNode> folder(manager.styleRoot(RvSc::kStyleLineObject, &db), AcDb::kForWrite);
    folder->setAt(u"Подпись", loose, true);
  }
  EXPECT_EQ(manager.styleType(loose), RvSc::kStyleUnknown);
  // A label style kept inside a label style takes the type of the one that holds it.
  AcDbObjectId nested;
  {
    // The scope closes the holder before styleType() is called: the type of the nested style comes
    // from its owner, which could not be read while open for write.
    AcDbObjectPointer<RvDbLabelStyle> holder(manager.styleStandard(RvSc::kStyleViewLabelAlignment, &db),
                                             AcDb::kForWrite);
    ASSERT_EQ(holder.openStatus(), Acad::eOk);
    nested = holder->create(u"Вложенный");
  }
  ASSERT_FALSE(nested.isNull());
  EXPECT_EQ(manager.styleType(nested), RvSc::kStyleViewLabelAlignment);
  // The key of a node is compared exactly.
  {
    // The new key differs from View_Label_Grade in letter case alone. The change stays in the
    // drawing, so this check comes last.
    AcDbObjectPointer<RvDbTreeNode> node(manager.styleRoot(RvSc::kStyleViewLabelGrade, &db), AcDb::kForWrite);
    node->setKey(u"view_label_grade");
  }
  EXPECT_EQ(manager.styleType(manager.styleRoot(RvSc::kStyleViewLabelGrade, &db)), RvSc::kStyleUnknown);
}

TEST_F(StyleManagerBranch, CaptionsAndHelpPages) {
  // Captions and help pages depend on the type number alone; no branch is built for this test.
  for (const ExpectedCaption& expected : kExpectedCaptions) {
    const auto type = static_cast<RvSc::StyleType>(expected.type);
    EXPECT_EQ(manager.styleTypeString(type), expected.caption) << expected.type;
    EXPECT_EQ(manager.styleHelpTheme(type), expected.help) << expected.type;
  }
}

// The drawing being built is the working one while the branch is made, and the previous one after.
TEST_F(StyleManagerBranch, TheDrawingIsTheWorkingOneWhileItsBranchIsMade) {
  AcDbDatabase other(true, true);
  rvstCheckDrawingStorage(&other);
  ASSERT_EQ(manager.createDatabase(&other), 1);
  // createDatabase() must put the previous working drawing back, or later code that uses the
  // working drawing would act on the wrong one.
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), &db);
  // The band set's band took the standard section band style of `other`.
  AcDbObjectPointer<RvDbSectionViewBandSet> bands(manager.styleStandard(RvSc::kStyleViewBandSet, &other),
                                                  AcDb::kForRead);
  ASSERT_EQ(bands.openStatus(), Acad::eOk);
  ASSERT_EQ(bands->bandBottomCount(), 1);
  // Had the style been looked up in the other drawing, the band would hold an id foreign to its
  // own.
  EXPECT_EQ(bands->bandBottomAt(0)->style(), manager.styleStandard(RvSc::kStyleViewBandSection, &other));
  // Still the fallback answer of root(), so nothing was built in the working drawing of the test.
  EXPECT_EQ(manager.root(&db), rvstGetStylesRoot(&db));
}

// Keeps the node of a key open for read from the moment it is appended, so that nothing can be filed in
// it.
class BranchNodeHolder : public AcDbDatabaseReactor {
public:
  explicit BranchNodeHolder(const char16_t* key) : mKey(key) {}
  // Runs while createDatabase() is still building, between the creation of the node and the filing
  // of its standard style.
  void objectAppended(const AcDbDatabase*, const AcDbObject* object) override {
    const RvDbTreeNode* node = RvDbTreeNode::cast(object);
    // Once a node is held, further matches are ignored; a second open would overwrite the pointer
    // and the first object could no longer be closed.
    if (node == nullptr || node->key() != mKey || held != nullptr) return;
    // A reader does not stop others from reading the node, but it makes opening it for write fail,
    // and filing an entry needs that.
    acdbOpenObject(held, node->objectId(), AcDb::kForRead);
  }
  // Left open on purpose after the build. The holder does not close it; the test must do so before
  // the node can be written again.
  AcDbObject* held = nullptr;

private:
  CString mKey;
};

// A standard label set or band set that cannot be filed is no fault of the host: the creator gives the
// null id, the branch answers 0 and keeps its marker, and the next load finishes the branch.
TEST_F(StyleManagerBranch, ASetThatCannotBeFiledGivesZero) {
  const struct {
    const char16_t* key;
    RvSc::StyleType type;
  } sets[] = {{u"Section_Label_Set", RvSc::kStyleSectionLabelSet}, {u"View_Band_Set", RvSc::kStyleViewBandSet}};
  for (const auto& set : sets) {
    SCOPED_TRACE(scBranchText(set.key));
    // A fresh drawing for each set, so the failure of one pass cannot influence the next.
    AcDbDatabase drawing(true, true);
    rvstCheckDrawingStorage(&drawing);
    BranchNodeHolder holder(set.key);
    drawing.addReactor(&holder);
    EXPECT_EQ(manager.createDatabase(&drawing), 0);
    // Detached before the second run, which must not be blocked again, and before the holder goes
    // out of scope.
    drawing.removeReactor(&holder);
    // Proves that the node was really held, so the 0 above comes from the blocked set and not from
    // something else.
    ASSERT_NE(holder.held, nullptr);
    holder.held->close();
    EXPECT_TRUE(manager.styleStandard(set.type, &drawing).isNull());
    {
      AcDbObjectPointer<RvDbTreeNode> line(manager.lineRoot(&drawing), AcDb::kForRead);
      // The marker is still 0, which tells the next load that the branch is unfinished.
      EXPECT_EQ(line->data(), 0);
    }
    // The second run completes the branch and sets the marker to 2, but it gives the set node,
    // which exists by now, no standard style. That is why creating "Стандартный" succeeds at the
    // end: a name in use would be refused.
    ASSERT_EQ(manager.createDatabase(&drawing), 1);
    AcDbObjectPointer<RvDbTreeNode> line(manager.lineRoot(&drawing), AcDb::kForRead);
    EXPECT_EQ(line->data(), 2);
    line.close();
    EXPECT_FALSE(manager.settings(&drawing).isNull());
    // The band segment kind is the last row of the branch table, so the run got past the place
    // where the first one failed.
    EXPECT_FALSE(manager.styleStandard(RvSc::kStyleViewBandSegment, &drawing).isNull());
    // Once its node is free the set can be filed.
    EXPECT_FALSE(manager.createDefault(set.type, u"Стандартный", &drawing).isNull());
  }
}

TEST_F(StyleManagerBranch, AStylesRootThatDoesNotOpenGivesZeroAndChangesNothing) {
  {
    // Keeping the root open for write stops the manager from opening it; the scope releases it
    // before the check below.
    AcDbObjectPointer<RvDbTreeNode> busy(rvstGetStylesRoot(&db), AcDb::kForWrite);
    ASSERT_EQ(busy.openStatus(), Acad::eOk);
    EXPECT_EQ(manager.createDatabase(&db), 0);
  }
  EXPECT_EQ(manager.root(&db), rvstGetStylesRoot(&db));
  // This drawing never went through rvstCheckDrawingStorage(), so it has no Styles root to build
  // under.
  AcDbDatabase bare(true, true);
  EXPECT_EQ(manager.createDatabase(&bare), 0);
  // A null database is answered with 0 as well; callers need no check of their own.
  EXPECT_EQ(manager.createDatabase(nullptr), 0);
}

}  // namespace
