// The alignment style branch of a new drawing: its exact tree, the default styles in every folder,
// the expression storages, a second load, saving and reopening, the older layout, and the failures.
#include <cstdio>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../AlignmentTestSupport.h"
#include "RvAgStyleManager.h"
#include "RvDbExpressionStorage.h"
#include "RvDbLabelStyle.h"
#include "RvDbStyleObject.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "RvStDrawingStorage.h"
#include "dbobjptr.h"
#include "rvstTree.h"
#include "rxclass.h"
#include "rvtestfolder.h"

namespace {

// What one node of the branch looks like: its own fields, its entries and whether it has a storage.
struct BranchNodeView {
  // An id that cannot be opened leaves opened false and data at -1, so it cannot pass for a real
  // folder, whose data may well be 0.
  bool opened = false;
  CString key;
  CString caption;
  int data = -1;
  bool sorted = false;
  std::vector<CString> entries;
  AcDbObjectId storage;
};

// Everything is copied out and the node is closed on return, so a test can keep the view while
// other code opens the same node for writing. A null id simply gives the unopened view.
BranchNodeView branchNodeView(const AcDbObjectId& id) {
  BranchNodeView view;
  AcDbObjectPointer<RvDbTreeNode> node(id, AcDb::kForRead);
  if (node.openStatus() != Acad::eOk) return view;
  view.opened = true;
  view.key = node->key();
  view.caption = node->caption();
  view.data = node->data();
  view.sorted = node->needSort();
  view.entries = rvagtest::nodeKeys(id);
  view.storage = node->expressionStorageId();
  return view;
}


// Lets a test write an expected list of keys as plain literals. The result is compared as a
// vector, so the order of the entries counts as well.
std::vector<CString> texts(std::initializer_list<const char16_t*> list) {
  std::vector<CString> out;
  for (const char16_t* text : list) out.emplace_back(text);
  return out;
}

// Every object of the styles root's subtree, described by class, key or name, owner and type caption,
// so that two drawings can be compared.
std::vector<std::string> describeBranch(AcDbDatabase& db) {
  // Object ids are not part of a line, because they differ between two drawings. Without a
  // readable styles root the result is empty, so a caller that compares two results should first
  // make sure there is something in them.
  std::vector<std::string> lines;
  AcDbObjectIdArray ids;
  {
    // The inner block closes the root before the loop opens the collected objects one by one.
    AcDbObjectPointer<RvDbTreeNode> root(rvstGetStylesRoot(&db), AcDb::kForRead);
    if (root.openStatus() != Acad::eOk) return lines;
    root->getAllObjects(ids, false);
  }
  for (const AcDbObjectId& id : ids) {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    if (object.openStatus() != Acad::eOk) continue;
    CString line = object->isA()->name();
    // The cast gives null for another class, so a tree node adds its key, caption, data and flags,
    // a style adds its name and captions, and any other object is described by its class name
    // alone.
    if (auto* node = RvDbTreeNode::cast(object.object())) {
      line += u"|" + node->key() + u"|" + node->caption() + u"|" + CString(std::to_string(node->data()).c_str()) +
              (node->needSort() ? u"|sorted" : u"|plain") + (node->expressionStorageId().isNull() ? u"" : u"|storage");
    }
    if (auto* style = RvDbStyleObject::cast(object.object())) {
      line += u"|" + style->name() + u"|" + style->typeString() + u"|" + style->createdName();
    }
    std::string bytes;
    // The text is turned into decimal character codes, so Cyrillic survives in a std::string
    // without any code page: R becomes "82," and А becomes "1040,".
    for (char16_t c : std::u16string(line.GetString())) bytes += std::to_string(static_cast<int>(c)) + ",";
    lines.push_back(bytes);
  }
  return lines;
}

class StyleManagerBranch : public rvagtest::WorkingDrawingTest {
protected:
  // The base SetUp has to run first, since it prepares db. The drawing storage must then exist
  // before a test begins, because createDatabase returns 0 for a drawing without it.
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    rvstCheckDrawingStorage(&db);
  }
  // Looked up on each call and not kept, so the answer always fits the present state of the
  // drawing.
  AcDbObjectId stylesRoot() { return rvstGetStylesRoot(&db); }
  RvAgStyleManager manager;
};

// One kind folder of a new drawing.
struct ExpectedFolder {
  RvAg::StyleType kind;
  // The key of the folder directly above: either Alignment itself or one of the two group folders
  // below it.
  const char16_t* parent;
  const char16_t* key;
  const char16_t* caption;
  bool sorted;
  // The exact entries in their order. For the label and table group folders these are the keys of
  // their subfolders and not names of styles.
  std::vector<CString> styles;
  // Whether the folder owns an expression storage. Among the table folders the plan elements one
  // has none, while the label folders listed with their styles each have one.
  bool storage;
};

const CString kStd = u"Стандартный";

// The folder of label sets is not among the rows, because its contents depend on whether the label
// set class is registered; the tree test checks it separately.
std::vector<ExpectedFolder> expectedFolders() {
  const auto std1 = std::vector<CString>{kStd};
  // Both keys are used twice, as the key of a group folder and as the parent of the folders inside
  // it, so they are written once to keep the two uses equal.
  const char16_t* labels = u"Alignment_Label_Styles";
  const char16_t* tables = u"Alignment_Table_Styles";
  return {
      {RvAg::kStyleAlignment, u"Alignment", u"Alignment_Object_Styles", u"Стили трассы", true, std1, false},
      {RvAg::kStyleLabelRoot, u"Alignment", labels, u"Стили подписей", false,
       texts({u"Alignment_Label_Set", u"Alignment_Label_Station", u"Alignment_Label_HGP", u"Alignment_Label_PI",
              u"Alignment_Label_Equation", u"Alignment_Label_Profile_VGP", u"Alignment_Label_Profile_PVI",
              u"Alignment_Label_SO", u"Alignment_Label_Point_On", u"Alignment_Label_Tangent", u"Alignment_Label_Curve",
              u"Alignment_Label_Spiral", u"Alignment_Label_Break"}),
       false},
      {RvAg::kStyleTableRoot, u"Alignment", tables, u"Стили ведомостей", false,
       texts({u"Alignment_Table_Entity", u"Alignment_Table_PI", u"Alignment_Table_Segment",
              u"Alignment_Table_Along_Point"}),
       false},
      {RvAg::kStyleError, u"Alignment", u"Alignment_Error_Styles", u"Контроль нарушений", true, std1, false},
      {RvAg::kStyleLabelStation, labels, u"Alignment_Label_Station", u"Пикет", true,
       texts({u"Стандартный", u"Начало и Конец"}), true},
      {RvAg::kStyleLabelHGP, labels, u"Alignment_Label_HGP", u"Точка геометрии", true,
       texts({u"Стандартный", u"Переход Прямая - Кривая", u"Переход Прямая - Клотоида"}), true},
      {RvAg::kStyleLabelPI, labels, u"Alignment_Label_PI", u"Вершина угла", true, std1, true},
      {RvAg::kStyleLabelEquation, labels, u"Alignment_Label_Equation", u"Резаный пикет", true, std1, true},
      {RvAg::kStyleLabelProfileVGP, labels, u"Alignment_Label_Profile_VGP", u"Профиль - Точка геометрии", true, std1,
       true},
      {RvAg::kStyleLabelProfilePVI, labels, u"Alignment_Label_Profile_PVI", u"Профиль - Уклоноуказатель", true, std1,
       true},
      {RvAg::kStyleLabelSO, labels, u"Alignment_Label_SO", u"Пикет - Смещение", true, std1, true},
      {RvAg::kStyleLabelPointOn, labels, u"Alignment_Label_Point_On", u"Точка на трассе", true, std1, true},
      {RvAg::kStyleLabelTangent, labels, u"Alignment_Label_Tangent", u"Прямая", true, std1, true},
      {RvAg::kStyleLabelCurve, labels, u"Alignment_Label_Curve", u"Кривая", true, std1, true},
      {RvAg::kStyleLabelSpiral, labels, u"Alignment_Label_Spiral", u"Клотоида", true, std1, true},
      {RvAg::kStyleLabelBreak, labels, u"Alignment_Label_Break", u"Излом", true, std1, true},
      {RvAg::kStyleTableEntity, tables, u"Alignment_Table_Entity", u"Разбивочная", true, std1, true},
      {RvAg::kStyleTablePI, tables, u"Alignment_Table_PI", u"Углы поворота", true, std1, true},
      {RvAg::kStyleTableSegment, tables, u"Alignment_Table_Segment", u"Элементы плана", true, std1, false},
      {RvAg::kStyleTableAlongPoint, tables, u"Alignment_Table_Along_Point", u"Объекты вдоль трассы", true, std1, true},
  };
}

// The caption every style of a folder carries as its type.
const char16_t* typeCaptionOf(RvAg::StyleType kind) {
  switch (kind) {
    case RvAg::kStyleAlignment: return u"Стиль трассы";
    case RvAg::kStyleError: return u"Стиль отображения нарушений трассы";
    case RvAg::kStyleLabelStation: return u"Стиль подписей трассы - Пикет";
    case RvAg::kStyleLabelHGP: return u"Стиль подписей трассы - Точка геометрии";
    case RvAg::kStyleLabelPI: return u"Стиль подписей трассы - Вершина угла";
    case RvAg::kStyleLabelEquation: return u"Стиль подписей трассы - Резаный пикет";
    case RvAg::kStyleLabelProfileVGP: return u"Стиль подписей трассы - Профиль - Точка геометрии";
    case RvAg::kStyleLabelProfilePVI: return u"Стиль подписей трассы - Профиль - Уклоноуказатель";
    case RvAg::kStyleLabelSO: return u"Стиль подписей трассы - Пикет - Смещение";
    case RvAg::kStyleLabelPointOn: return u"Стиль подписей трассы - Точка на трассе";
    case RvAg::kStyleLabelTangent: return u"Стиль подписей трассы - Прямая";
    case RvAg::kStyleLabelCurve: return u"Стиль подписей трассы - Кривая";
    case RvAg::kStyleLabelSpiral: return u"Стиль подписей трассы - Клотоида";
    case RvAg::kStyleLabelBreak: return u"Стиль подписей трассы - Излом";
    case RvAg::kStyleTableEntity: return u"Стиль ведомостей трассы - Разбивочная";
    case RvAg::kStyleTablePI: return u"Стиль ведомостей трассы - Углы поворота";
    case RvAg::kStyleTableSegment: return u"Стиль ведомостей трассы - Элементы плана";
    case RvAg::kStyleTableAlongPoint: return u"Стиль ведомостей трассы - Объекты вдоль трассы";
    // The group folders come out here with an empty text. The tree test skips them before it asks
    // for a caption, as they hold no styles.
    default: return u"";
  }
}

const char16_t* styleClassOf(RvAg::StyleType kind) {
  if (kind == RvAg::kStyleAlignment) return u"RvDbAlignmentStyle";
  if (kind == RvAg::kStyleError) return u"RvDbAlignmentErrorStyle";
  // The range check relies on the label kinds standing together in the enumeration, from Station
  // to Break. A label kind added outside that range would fall through to the table style class,
  // as does any kind not named here.
  if (kind >= RvAg::kStyleLabelStation && kind <= RvAg::kStyleLabelBreak) return u"RvDbLabelStyle";
  return u"RvDbTableStyle";
}

TEST_F(StyleManagerBranch, NewDrawingGetsTheWholeTree) {
  // The result is 1 on success and 0 on failure. Going on without a tree would only add follow-up
  // failures, hence ASSERT.
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const AcDbObjectId moduleRoot = rvagtest::nodeEntry(stylesRoot(), u"Alignments_Root");
  const BranchNodeView module = branchNodeView(moduleRoot);
  ASSERT_TRUE(module.opened);
  EXPECT_EQ(module.caption, CString(u"ТРАССЫ"));
  EXPECT_EQ(module.data, 0);
  EXPECT_FALSE(module.sorted);
  EXPECT_EQ(module.entries, texts({u"Alignment"}));
  const BranchNodeView alignment = branchNodeView(rvagtest::nodeEntry(moduleRoot, u"Alignment"));
  EXPECT_EQ(alignment.caption, CString(u"Трасса"));
  // For the alignment node the data number is the version of its layout: the tests below start it
  // at 1 or 2 and see whether loading brings it to 3. The ordinary folders carry 0.
  EXPECT_EQ(alignment.data, 3);
  EXPECT_FALSE(alignment.sorted);
  EXPECT_EQ(alignment.entries, texts({u"Alignment_Object_Styles", u"Alignment_Label_Styles", u"Alignment_Table_Styles",
                                      u"Alignment_Error_Styles", u"Alignment_Settings"}));
  EXPECT_TRUE(alignment.storage.isNull());

  for (const ExpectedFolder& expected : expectedFolders()) {
    // The trace adds the kind to each failure inside the loop; otherwise the same lines fail for
    // twenty folders without saying which.
    SCOPED_TRACE(static_cast<int>(expected.kind));
    // The parent is found again for each row, either one or two steps below the module root. The
    // comparison is made on the text, since comparing two char16_t pointers would compare
    // addresses.
    const AcDbObjectId parent =
        CString(expected.parent) == u"Alignment"
            ? rvagtest::nodeEntry(moduleRoot, u"Alignment")
            : rvagtest::nodeEntry(rvagtest::nodeEntry(moduleRoot, u"Alignment"), expected.parent);
    const AcDbObjectId folderId = rvagtest::nodeEntry(parent, expected.key);
    const BranchNodeView folder = branchNodeView(folderId);
    ASSERT_TRUE(folder.opened);
    EXPECT_EQ(folder.caption, CString(expected.caption));
    EXPECT_EQ(folder.data, 0);
    EXPECT_EQ(folder.sorted, expected.sorted);
    EXPECT_EQ(folder.entries, expected.styles);
    // Both directions are checked at once: a storage that is absent where expected fails, and so
    // does one that is present where none belongs.
    EXPECT_EQ(!folder.storage.isNull(), expected.storage);
    if (!folder.storage.isNull()) {
      AcDbObjectPointer<RvDbExpressionStorage> storage(folder.storage, AcDb::kForRead);
      ASSERT_EQ(storage.openStatus(), Acad::eOk);
      EXPECT_EQ(storage->ownerId(), folderId);
    }
    // The entries of these two are folders and not styles, so opening them as style objects below
    // would fail.
    if (expected.kind == RvAg::kStyleLabelRoot || expected.kind == RvAg::kStyleTableRoot) continue;
    for (const CString& name : expected.styles) {
      // Styles are entered in the folder under their own name, so the name serves as the key here
      // and is then compared with the name the object itself holds.
      AcDbObjectPointer<RvDbStyleObject> style(rvagtest::nodeEntry(folderId, name.GetString()), AcDb::kForRead);
      ASSERT_EQ(style.openStatus(), Acad::eOk);
      EXPECT_EQ(CString(style->isA()->name()), CString(styleClassOf(expected.kind)));
      EXPECT_EQ(style->name(), name);
      EXPECT_EQ(style->typeString(), CString(typeCaptionOf(expected.kind)));
      EXPECT_EQ(style->createdName(), CString(u"VESTRA"));
      EXPECT_EQ(style->ownerId(), folderId);
      // Only label styles have a layout; for the other classes the cast gives null and the check
      // is passed over.
      if (auto* label = RvDbLabelStyle::cast(style.object())) { EXPECT_TRUE(label->layout().useScale().value()); }
    }
  }
  // The label set folder holds the standard label set as soon as the label set class is there.
  const BranchNodeView labelSets = branchNodeView(
      rvagtest::nodeEntry(rvagtest::nodeEntry(rvagtest::nodeEntry(moduleRoot, u"Alignment"), u"Alignment_Label_Styles"),
                          u"Alignment_Label_Set"));
  EXPECT_EQ(labelSets.caption, CString(u"Наборы подписей"));
  EXPECT_TRUE(labelSets.sorted);
  EXPECT_TRUE(labelSets.storage.isNull());
  const bool labelSetClass = acrxFindClass(u"RvDbAlignmentLabelSet") != nullptr;
  EXPECT_EQ(labelSets.entries, labelSetClass ? std::vector<CString>{kStd} : std::vector<CString>{});
}

TEST_F(StyleManagerBranch, TheNewSettingsNameTheStandardStylesAsDefaults) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  ASSERT_FALSE(manager.settings(&db).isNull());
  for (const RvAg::StyleType kind : {RvAg::kStyleAlignment, RvAg::kStyleLabelStation, RvAg::kStyleError}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const AcDbObjectId standard = manager.styleStandard(kind, &db);
    // Without this check two null ids would compare equal below and the test would pass with no
    // style at all.
    ASSERT_FALSE(standard.isNull());
    EXPECT_EQ(manager.styleDefault(kind, &db), standard);
  }
}

TEST_F(StyleManagerBranch, ASecondLoadCreatesNothing) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const std::vector<std::string> before = describeBranch(db);
  AcDbObjectIdArray idsBefore;
  {
    // The root is opened in a block of its own so that it is closed again before createDatabase
    // runs, which needs to open it itself.
    AcDbObjectPointer<RvDbTreeNode> root(stylesRoot(), AcDb::kForRead);
    root->getAllObjects(idsBefore, false);
  }
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(describeBranch(db), before);
  AcDbObjectIdArray idsAfter;
  {
    AcDbObjectPointer<RvDbTreeNode> root(stylesRoot(), AcDb::kForRead);
    root->getAllObjects(idsAfter, false);
  }
  EXPECT_EQ(idsAfter.length(), idsBefore.length());
  // Equal descriptions could also come from objects that were erased and made anew, so the ids are
  // compared as well. The loop stops at the shorter list because the length check above does not
  // end the test.
  for (int i = 0; i < idsBefore.length() && i < idsAfter.length(); ++i) EXPECT_EQ(idsAfter[i], idsBefore[i]);
}

TEST_F(StyleManagerBranch, SavingAndReopeningKeepsTheBranch) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const std::vector<std::string> before = describeBranch(db);
  // Guards the comparison further down: describeBranch gives an empty list when it cannot open the
  // root, and two empty lists would be equal.
  ASSERT_GT(before.size(), 40u);
  const rvtest::TestFolder ownFolder("rvag-style-branch");
  const std::filesystem::path file = ownFolder / "rvag-style-branch.dwg";
  ASSERT_EQ(db.saveAs(file.u16string().c_str()), Acad::eOk);
  // Made without the default drawing contents, as a database must be when readDwgFile is to fill
  // it.
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(file.u16string().c_str()), Acad::eOk);
  std::filesystem::remove(file);
  EXPECT_EQ(describeBranch(reopened), before);
  // Loading the module on the reopened drawing must recognise the saved branch and add nothing to
  // it.
  ASSERT_EQ(manager.createDatabase(&reopened), 1);
  EXPECT_EQ(describeBranch(reopened), before);
  const AcDbObjectId curveStorage = manager.styleExpressionStorage(RvAg::kStyleLabelCurve, &reopened);
  AcDbObjectPointer<RvDbExpressionStorage> storage(curveStorage, AcDb::kForRead);
  EXPECT_EQ(storage.openStatus(), Acad::eOk);
}

TEST_F(StyleManagerBranch, AnAlignmentRootOfTheOlderLayoutMovesUnderTheModuleRootAndIsConverted) {
  AcDbObjectId olderRoot;
  {
    AcDbObjectPointer<RvDbTreeNode> root(stylesRoot(), AcDb::kForWrite);
    // The older layout is made by hand: the Alignment node sits directly below the styles root,
    // carries version 2 and has no folders. The block closes the root again before the load.
    olderRoot = root->create(u"Alignment", u"Трасса", 2, false);
  }
  ASSERT_FALSE(olderRoot.isNull());
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_TRUE(rvagtest::nodeEntry(stylesRoot(), u"Alignment").isNull());
  const AcDbObjectId moduleRoot = rvagtest::nodeEntry(stylesRoot(), u"Alignments_Root");
  // The id is the same as before, so the node itself was moved and not copied, and whatever refers
  // to it still finds it. The owner checked at the end must follow the move.
  EXPECT_EQ(rvagtest::nodeEntry(moduleRoot, u"Alignment"), olderRoot);
  const BranchNodeView alignment = branchNodeView(olderRoot);
  EXPECT_EQ(alignment.data, 3);
  // Version 2 gets the table folders and the settings only: the conversion does not rebuild the other
  // folders.
  EXPECT_EQ(alignment.entries, texts({u"Alignment_Table_Styles", u"Alignment_Settings"}));
  AcDbObjectPointer<RvDbTreeNode> node(olderRoot, AcDb::kForRead);
  EXPECT_EQ(node->ownerId(), moduleRoot);
}

TEST_F(StyleManagerBranch, AModuleRootMadeByAnotherModuleKeepsItsBranches) {
  AcDbObjectId moduleRoot;
  {
    AcDbObjectPointer<RvDbTreeNode> root(stylesRoot(), AcDb::kForWrite);
    moduleRoot = root->create(u"Alignments_Root", u"ТРАССЫ");
  }
  AcDbObjectId view;
  {
    AcDbObjectPointer<RvDbTreeNode> module(moduleRoot, AcDb::kForWrite);
    view = module->create(u"View", u"Вид профиля");
  }
  ASSERT_EQ(manager.createDatabase(&db), 1);
  // The foreign branch keeps its place and the alignment branch is added after it, so the order of
  // the list is part of the check.
  EXPECT_EQ(rvagtest::nodeKeys(moduleRoot), texts({u"View", u"Alignment"}));
  EXPECT_EQ(rvagtest::nodeEntry(moduleRoot, u"View"), view);
  // The root that was already there is used; a second one under the same key would have another
  // id.
  EXPECT_EQ(manager.root(&db), moduleRoot);
  EXPECT_EQ(branchNodeView(manager.alignmentRoot(&db)).data, 3);
}

// createDatabase is not called here: the lookups must cope with a drawing not yet converted, and
// they only search. A folder that does not exist gives a null id and is not created.
TEST_F(StyleManagerBranch, WithoutAModuleRootTheLookupsStartAtTheStylesRoot) {
  AcDbObjectId olderRoot;
  AcDbObjectId labels;
  {
    AcDbObjectPointer<RvDbTreeNode> root(stylesRoot(), AcDb::kForWrite);
    olderRoot = root->create(u"Alignment", u"Трасса", 0, false);
  }
  {
    AcDbObjectPointer<RvDbTreeNode> alignment(olderRoot, AcDb::kForWrite);
    labels = alignment->create(u"Alignment_Label_Styles", u"Стили подписей", 0, false);
  }
  EXPECT_EQ(manager.root(&db), stylesRoot());
  EXPECT_EQ(manager.alignmentRoot(&db), olderRoot);
  EXPECT_EQ(manager.styleRoot(RvAg::kStyleLabelRoot, &db), labels);
  EXPECT_TRUE(manager.styleRoot(RvAg::kStyleTableRoot, &db).isNull());
}

TEST_F(StyleManagerBranch, AStylesRootThatCannotBeOpenedFailsAndChangesNothing) {
  const std::vector<std::string> before = describeBranch(db);
  {
    // Holding the root open for writing makes a second open of it fail. The block must end before
    // describeBranch runs, which would otherwise find the root busy and return an empty list.
    AcDbObjectPointer<RvDbTreeNode> busy(stylesRoot(), AcDb::kForWrite);
    ASSERT_EQ(busy.openStatus(), Acad::eOk);
    EXPECT_EQ(manager.createDatabase(&db), 0);
  }
  EXPECT_EQ(describeBranch(db), before);
  // A complete new drawing, but without the storage that SetUp prepares for db, so there is no
  // styles root at all. The lookups answer with null ids.
  AcDbDatabase empty(true, true);
  EXPECT_EQ(manager.createDatabase(&empty), 0);
  EXPECT_TRUE(manager.root(&empty).isNull());
  EXPECT_TRUE(manager.styleRoot(RvAg::kStyleLabelCurve, &empty).isNull());
  EXPECT_TRUE(manager.styleExpressionStorage(RvAg::kStyleLabelCurve, &empty).isNull());
  EXPECT_EQ(manager.createDatabase(nullptr), 0);
}

TEST_F(StyleManagerBranch, AnAlignmentRootThatCannotBeOpenedEndsTheConversionWithoutRaisingTheVersion) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const AcDbObjectId alignment = manager.alignmentRoot(&db);
  {
    AcDbObjectPointer<RvDbTreeNode> root(alignment, AcDb::kForWrite);
    // The finished branch is marked as version 1, so the next load takes it for an older layout
    // and starts a conversion.
    root->setData(1);
  }
  {
    // Only the alignment node is held this time; the roots above it can still be opened, so the
    // load gets as far as the conversion.
    AcDbObjectPointer<RvDbTreeNode> busy(alignment, AcDb::kForWrite);
    EXPECT_EQ(manager.createDatabase(&db), 0);
  }
  // Since the version stays at 1, a later load still sees an older layout. Raising it after a
  // failed conversion would make the branch pass for a converted one.
  EXPECT_EQ(branchNodeView(alignment).data, 1);
}

}  // namespace
