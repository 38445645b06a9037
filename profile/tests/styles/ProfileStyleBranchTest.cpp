// The profile style branch: the tree a new drawing gets (walked node by node), the standard style of
// every type, the type of objects, type strings and help pages, a second load, the older layouts and
// the creation of further default styles.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../ProfileViewTestObjects.h"
#include "RvAgStyleManager.h"
#include "RvDbExpressionStorage.h"
#include "RvDbLabelStyle.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileStationDataSet.h"
#include "RvDbProfileStyle.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvDbProfileViewBandStyleHG.h"
#include "RvDbProfileViewBandStyleProfile.h"
#include "RvDbProfileViewBandStyleSD.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "RvDbSettingsProfile.h"
#include "RvDbStyleObject.h"
#include "RvDbTreeNode.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvPfStyleManager.h"
#include "RvStDrawingStorage.h"
#include "dbobjptr.h"
#include "rvstTree.h"
#include "rxboiler.h"
#include "rvtestfolder.h"

namespace rvpfstyletest {

// Called by the suites of both test files, so the static initializer makes the registration run
// once per process. acrxBuildClassHierarchy has to follow the rxInit calls, because it links the
// classes registered up to then into the runtime class tree. A new class of the branch belongs
// above it.
void registerStyleBranchClasses() {
  static const bool registered = [] {
    rvpfviewtest::registerViewClasses();
    RvDbProfileLabelSet::rxInit();
    RvDbProfileStationDataSet::rxInit();
    RvDbProfileStyle::rxInit();
    RvDbProfileViewBandStyleProfile::rxInit();
    RvDbProfileViewBandStyleHG::rxInit();
    RvDbProfileViewBandStyleSD::rxInit();
    RvDbProfileViewBandStyleVG::rxInit();
    RvDbProfileViewBandStyleError::rxInit();
    RvDbSettingsProfile::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)registered;
}

// Answers null both for a missing key and for a node that does not open. A null node does not open
// either, so chained lookups need no checks between steps: once one key is missing, the rest of
// the path stays null.
AcDbObjectId branchEntry(const AcDbObjectId& node, const ACHAR* key) {
  AcDbObjectPointer<RvDbTreeNode> tree(node, AcDb::kForRead);
  if (tree.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  return tree->at(CString(key), id) ? id : AcDbObjectId::kNull;
}

// Keeps the order in which getKeyArray delivers the keys, and the tests compare that order. It is
// not alphabetical: "Пикеты" is expected before "Отметки" even in a leaf whose sort flag is set. A
// node that does not open gives the same empty list as a node without entries.
std::vector<CString> branchKeys(const AcDbObjectId& node) {
  std::vector<CString> keys;
  AcDbObjectPointer<RvDbTreeNode> tree(node, AcDb::kForRead);
  if (tree.openStatus() != Acad::eOk) return keys;
  AcArray<CString> list;
  tree->getKeyArray(list, false);
  for (int i = 0; i < list.length(); ++i) keys.push_back(list[i]);
  return keys;
}

std::vector<CString> branchTexts(std::initializer_list<const char16_t*> list) {
  std::vector<CString> out;
  for (const char16_t* text : list) out.emplace_back(text);
  return out;
}

class ProfileStyleBranchTest : public rvpfviewtest::ViewDrawingTest {
protected:
  static void SetUpTestSuite() { registerStyleBranchClasses(); }
  void SetUp() override {
    ViewDrawingTest::SetUp();
    // Only the storage is prepared here. The branches are left to the tests, because the lookup
    // and upgrade tests need a drawing in which the profile branch is missing or old.
    rvstCheckDrawingStorage(&db);
  }
  // The alignments come first, since they create the module root "Alignments_Root" below which the
  // profile manager works. In the other order the second call answers 0.
  void buildBoth() {
    ASSERT_EQ(RvAgStyleManager().createDatabase(&db), 1);
    ASSERT_EQ(manager.createDatabase(&db), 1);
  }
  AcDbObjectId moduleRoot() { return branchEntry(rvstGetStylesRoot(&db), u"Alignments_Root"); }
  // The node reached from the module root by the keys.
  AcDbObjectId walk(std::initializer_list<const ACHAR*> keys) {
    // A wrong or missing key makes the result null instead of stopping the test, so callers
    // compare the id or check that the node opens.
    AcDbObjectId node = moduleRoot();
    for (const ACHAR* key : keys) node = branchEntry(node, key);
    return node;
  }

  // The alignments' branch and a profile branch of version 0 as an early release left it: "Profile",
  // "View" and its band styles folder, nothing else. The folder's id; null when a node does not open.
  AcDbObjectId versionZeroBranch() {
    // This function returns an id, so it cannot use ASSERT. It reports a failure as null, which
    // shows in the caller's check of the id or of the node opened from it.
    if (RvAgStyleManager().createDatabase(&db) != 1) return AcDbObjectId::kNull;
    AcDbObjectPointer<RvDbTreeNode> root(moduleRoot(), AcDb::kForWrite);
    if (root.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    // The third argument is the node's data. On "Profile" it holds the version of the whole
    // branch, so 0 makes the next createDatabase run all upgrade steps.
    root->create(u"Profile", u"Профиль", 0, false);
    const AcDbObjectId view = root->create(u"View", u"Окно профиля", 0, false);
    // The root is closed before its child is opened, and the child closes on return. No node may
    // stay open for write, or the manager called next could not open it.
    root.close();
    AcDbObjectPointer<RvDbTreeNode> viewNode(view, AcDb::kForWrite);
    if (viewNode.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    return viewNode->create(u"View_Band_Styles", u"Стили полосок", 0, false);
  }

  RvPfStyleManager manager;
};

// What one node of a new branch must look like. The sort flag also tells leaves from folders:
// entries are compared only where it is true, so styles listed for a folder would not be checked.
struct ExpectedNode {
  std::vector<const ACHAR*> path;
  const ACHAR* caption;
  bool sorted;
  bool storage;
  std::vector<const ACHAR*> entries;  // the styles expected in the leaf, in order
};

// Both the key of the entry in each leaf and the name stored in the style. The manager's standard
// style is expected to be the entry under this key.
const ACHAR* const kStd = u"Стандартный";

const std::vector<ExpectedNode>& expectedBranch() {
  // Paths start at the module root and parents stand before their children, so the first missing
  // node is the one reported. Expression storage is expected for the leaves of label styles and
  // for the elevation and station data tables, but not for the entity table, the sets, the object
  // styles or the bands.
  static const std::vector<ExpectedNode> nodes = {
      {{u"Profile"}, u"Профиль", false, false, {}},
      {{u"Profile", u"Profile_Object_Styles"}, u"Стили профиля", true, false, {kStd}},
      {{u"Profile", u"Profile_Label_Styles"}, u"Стили подписей", false, false, {}},
      {{u"Profile", u"Profile_Label_Styles", u"Profile_Label_Set"}, u"Наборы подписей", true, false, {kStd}},
      {{u"Profile", u"Profile_Label_Styles", u"Profile_Label_Station"}, u"Пикет", true, true, {kStd}},
      {{u"Profile", u"Profile_Label_Styles", u"Profile_Label_PVI"}, u"Точка перелома", true, true, {kStd}},
      {{u"Profile", u"Profile_Label_Styles", u"Profile_Label_Tangent"}, u"Прямая", true, true, {kStd}},
      {{u"Profile", u"Profile_Label_Styles", u"Profile_Label_Curve"}, u"Вертикальная кривая", true, true, {kStd}},
      {{u"Profile", u"Profile_Label_Styles", u"Profile_Label_HGP"},
       u"Точка горизонтальной геометрии",
       true,
       true,
       {kStd}},
      {{u"Profile", u"Profile_Label_Styles", u"Profile_Label_VGP"},
       u"Точка вертикальной геометрии",
       true,
       true,
       {kStd}},
      {{u"Profile", u"Profile_Label_Styles", u"Profile_Label_StationData"}, u"Пикетажные данные", true, true, {kStd}},
      {{u"Profile", u"Profile_Table_Styles"}, u"Стили ведомостей", false, false, {}},
      {{u"Profile", u"Profile_Table_Styles", u"Profile_Table_Elevation"}, u"Отметки профиля", true, true, {kStd}},
      {{u"Profile", u"Profile_Table_Styles", u"Profile_Table_Entity"}, u"Элементы профиля", true, false, {kStd}},
      {{u"Profile", u"Profile_Table_Styles", u"Profile_Table_StationData"}, u"Пикетажные данные", true, true, {kStd}},
      {{u"Profile", u"Profile_Station_Data_Set"}, u"Пикетажные данные", true, false, {kStd}},
      {{u"View"}, u"Окно профиля", false, false, {}},
      {{u"View", u"View_Object_Styles"}, u"Стили окна профиля", true, false, {kStd}},
      {{u"View", u"View_Label_Styles"}, u"Стили подписей", false, false, {}},
      {{u"View", u"View_Label_Styles", u"View_Label_StationElevation"}, u"Пикет - отметка", true, true, {kStd}},
      {{u"View", u"View_Label_Styles", u"View_Label_Depth"}, u"Две точки", true, true, {kStd}},
      {{u"View", u"View_Band_Styles"}, u"Стили полосок", false, false, {}},
      {{u"View", u"View_Band_Styles", u"View_Band_Set"}, u"Набор полосок", true, false, {kStd}},
      {{u"View", u"View_Band_Styles", u"View_Band_Profile"},
       u"Данные профиля",
       true,
       false,
       {kStd, u"Пикеты", u"Отметки", u"Расстояния"}},
      {{u"View", u"View_Band_Styles", u"View_Band_VG"},
       u"Вертикальная геометрия",
       true,
       false,
       {kStd, u"Черный профиль", u"Красный профиль"}},
      {{u"View", u"View_Band_Styles", u"View_Band_HG"}, u"Горизонтальная геометрия", true, false, {kStd}},
      {{u"View", u"View_Band_Styles", u"View_Band_SD"}, u"Пикетажные данные", true, false, {kStd}},
      {{u"View", u"View_Band_Styles", u"View_Band_Error"}, u"Контроль нарушений", true, false, {kStd}},
  };
  return nodes;
}

TEST_F(ProfileStyleBranchTest, ANewDrawingGetsEveryNodeWithItsCaptionSortFlagStorageAndStyles) {
  buildBoth();
  for (const ExpectedNode& expected : expectedBranch()) {
    AcDbObjectId id = moduleRoot();
    for (const ACHAR* key : expected.path) id = branchEntry(id, key);
    const CString where = expected.path.back();
    // ASSERT rather than EXPECT: the checks below go through the opened node, and nothing can be
    // read from a missing one.
    ASSERT_FALSE(id.isNull()) << where.ToUtf8();
    AcDbObjectPointer<RvDbTreeNode> node(id, AcDb::kForRead);
    ASSERT_EQ(node.openStatus(), Acad::eOk) << where.ToUtf8();
    EXPECT_EQ(node->key(), where) << where.ToUtf8();
    EXPECT_EQ(node->caption(), CString(expected.caption)) << where.ToUtf8();
    EXPECT_EQ(node->needSort(), expected.sorted) << where.ToUtf8();
    EXPECT_EQ(!node->expressionStorageId().isNull(), expected.storage) << where.ToUtf8();
    if (expected.sorted) {  // a leaf: its styles
      std::vector<CString> keys = branchKeys(id);
      std::vector<CString> want;
      for (const ACHAR* e : expected.entries) want.emplace_back(e);
      EXPECT_EQ(keys, want) << where.ToUtf8();
    }
  }
  // The walk above finds missing nodes but not surplus ones. These lists fix the complete children
  // of three folders and their order. "Profile_Settings" is not in the table, so its place as the
  // last entry is checked only here.
  EXPECT_EQ(branchKeys(walk({u"Profile"})),
            branchTexts({u"Profile_Object_Styles", u"Profile_Label_Styles", u"Profile_Table_Styles",
                         u"Profile_Station_Data_Set", u"Profile_Settings"}));
  EXPECT_EQ(branchKeys(walk({u"Profile", u"Profile_Table_Styles"})),
            branchTexts({u"Profile_Table_Elevation", u"Profile_Table_Entity", u"Profile_Table_StationData"}));
  EXPECT_EQ(branchKeys(walk({u"View"})),
            branchTexts({u"View_Object_Styles", u"View_Label_Styles", u"View_Band_Styles"}));
  AcDbObjectPointer<RvDbTreeNode> profile(walk({u"Profile"}), AcDb::kForRead);
  ASSERT_EQ(profile.openStatus(), Acad::eOk);
  // The branch version is kept as the data of "Profile". It must be the current 3, otherwise the
  // next load would treat a new drawing as an older one.
  EXPECT_EQ(profile->data(), 3);
}

TEST_F(ProfileStyleBranchTest, EveryStandardStyleCarriesItsNameTypeStringAndAnswersItsType) {
  buildBoth();
  struct Row {
    RvPf::StyleType type;
    std::vector<const ACHAR*> path;
    const ACHAR* typeString;
  };
  const Row rows[] = {
      {RvPf::kStyleProfile, {u"Profile", u"Profile_Object_Styles"}, u"Стиль профиля"},
      {RvPf::kStyleLabelSet, {u"Profile", u"Profile_Label_Styles", u"Profile_Label_Set"}, u"Набор подписей профиля"},
      {RvPf::kStyleLabelHGP,
       {u"Profile", u"Profile_Label_Styles", u"Profile_Label_HGP"},
       u"Стиль подписей профиля - Точка горизонтальной геометрии"},
      {RvPf::kStyleTableEntity,
       {u"Profile", u"Profile_Table_Styles", u"Profile_Table_Entity"},
       u"Стиль ведомостей профиля - Элементы профиля"},
      {RvPf::kStyleStationDataSet, {u"Profile", u"Profile_Station_Data_Set"}, u"Набор пикетажных данных профиля"},
      {RvPf::kStyleView, {u"View", u"View_Object_Styles"}, u"Стиль окна профиля"},
      {RvPf::kStyleViewLabelDepth,
       {u"View", u"View_Label_Styles", u"View_Label_Depth"},
       u"Стиль подписей окна профиля - Две точки"},
      {RvPf::kStyleBandSet, {u"View", u"View_Band_Styles", u"View_Band_Set"}, u"Набор полосок окна профиля"},
      {RvPf::kStyleBandProfile,
       {u"View", u"View_Band_Styles", u"View_Band_Profile"},
       u"Стиль полоски окна профиля - Данные профиля"},
      {RvPf::kStyleBandVG,
       {u"View", u"View_Band_Styles", u"View_Band_VG"},
       u"Стиль полоски окна профиля - Вертикальная геометрия"},
      {RvPf::kStyleBandHG,
       {u"View", u"View_Band_Styles", u"View_Band_HG"},
       u"Стиль полоски окна профиля - Горизонтальная геометрия"},
      {RvPf::kStyleBandSD,
       {u"View", u"View_Band_Styles", u"View_Band_SD"},
       u"Стиль полоски окна профиля - Пикетажные данные"},
      {RvPf::kStyleBandError,
       {u"View", u"View_Band_Styles", u"View_Band_Error"},
       u"Стиль полоски окна профиля - Контроль нарушений"},
  };
  for (const Row& row : rows) {
    // The leaf and its standard style are found by their keys alone, without the manager, so the
    // manager's answers are checked against an independent path.
    AcDbObjectId leaf = moduleRoot();
    for (const ACHAR* key : row.path) leaf = branchEntry(leaf, key);
    const AcDbObjectId standard = branchEntry(leaf, kStd);
    ASSERT_FALSE(standard.isNull()) << row.type;
    EXPECT_EQ(manager.styleRoot(row.type, &db), leaf) << row.type;
    EXPECT_EQ(manager.styleStandard(row.type, &db), standard) << row.type;
    // No settings were changed since the branch was made, so the default style is still the
    // standard one.
    EXPECT_EQ(manager.styleDefault(row.type, &db), standard) << row.type;
    // The way back from an object to its type. Together with styleRoot this shows that each type
    // leads to its leaf and the style in that leaf leads back to the same type.
    EXPECT_EQ(manager.styleType(standard), row.type) << row.type;
    AcDbObjectPointer<RvDbStyleObject> style(standard, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk) << row.type;
    EXPECT_EQ(style->name(), CString(kStd)) << row.type;
    EXPECT_EQ(style->typeString(), CString(row.typeString)) << row.type;
  }
  // The nodes themselves: a folder answers its own code, the table folder none.
  EXPECT_EQ(manager.styleType(walk({u"View", u"View_Band_Styles"})), RvPf::kStyleBandRoot);
  EXPECT_EQ(manager.styleType(walk({u"Profile", u"Profile_Table_Styles"})), RvPf::kStyleUnknown);
  // An expression storage is not a style, yet it answers the type of the leaf that owns it.
  EXPECT_EQ(manager.styleType(manager.styleExpressionStorage(RvPf::kStyleLabelCurve, &db)), RvPf::kStyleLabelCurve);
  EXPECT_EQ(manager.styleType(AcDbObjectId::kNull), RvPf::kStyleUnknown);
  // An object of the drawing outside the style branch, here the layer table, is unknown and not an
  // error.
  EXPECT_EQ(manager.styleType(db.layerTableId()), RvPf::kStyleUnknown);
  // Label styles of the drawing are not scaled with the output scale.
  AcDbObjectPointer<RvDbLabelStyle> label(manager.styleStandard(RvPf::kStyleLabelPVI, &db), AcDb::kForRead);
  ASSERT_EQ(label.openStatus(), Acad::eOk);
  EXPECT_FALSE(label->layout().useScale().value());
}

TEST_F(ProfileStyleBranchTest, LookupsOfFoldersUnknownTypesAndMissingBranchesAnswerNull) {
  // Before the first load the lookups must cope with a drawing that has no branch at all, and
  // profileRoot even with a null database.
  EXPECT_TRUE(manager.styleRoot(RvPf::kStyleView, &db).isNull());
  EXPECT_TRUE(manager.settings(&db).isNull());
  EXPECT_TRUE(manager.styleDefault(RvPf::kStyleView, &db).isNull());
  EXPECT_TRUE(manager.profileRoot(nullptr).isNull());
  // Without the alignments' module root nothing can be created.
  EXPECT_EQ(manager.createDatabase(&db), 0);
  // Runs after the refused creation above on the same drawing, so it also shows that the refusal
  // left nothing behind that blocks a later load.
  buildBoth();
  // The table folder can be looked up by its type although styleType does not name it for the
  // folder itself. The two directions are not symmetric here.
  EXPECT_EQ(manager.styleRoot(RvPf::kStyleTableRoot, &db), walk({u"Profile", u"Profile_Table_Styles"}));
  // Mostly numbers next to a valid group, such as 39 after 38, 44 after 43, 83 after 82 and 97
  // after 96. This catches a range check that reaches one too far.
  for (int type : {0, 1, 11, 39, 44, 51, 61, 83, 97, -5}) {
    EXPECT_TRUE(manager.styleRoot(static_cast<RvPf::StyleType>(type), &db).isNull()) << type;
  }
  // A folder holds leaves and no styles, so it has no standard style even in a complete branch.
  EXPECT_TRUE(manager.styleStandard(RvPf::kStyleLabelRoot, &db).isNull());
}

TEST_F(ProfileStyleBranchTest, TypeStringsAndHelpPages) {
  struct Row {
    int type;
    const ACHAR* text;
    const ACHAR* help;
  };
  // Types 42 and 82 have a text but no help page, so an empty page alone does not mean an unknown
  // type. Numbers without a style text, from 0 through the gaps to 97, give the same fallback text
  // and an empty page.
  const Row rows[] = {
      {20, u"Стиль профиля", u"cug_profiles28.htm"},
      {33, u"Стиль подписей профиля - Точка перелома", u"cug_profiles49.htm"},
      {42, u"Стиль ведомостей профиля - Отметки профиля", u""},
      {50, u"Набор пикетажных данных профиля", u"set_pd.htm"},
      {81, u"Стиль подписей окна профиля - Пикет - отметка", u"cug_profiles56.htm"},
      {82, u"Стиль подписей окна профиля - Две точки", u""},
      {95, u"Стиль полоски окна профиля - Пикетажные данные", u"pol_pic_data.htm"},
      {96, u"Стиль полоски окна профиля - Контроль нарушений", u"prof_error.htm"},
      {0, u"Неизвестный стиль", u""},
      {10, u"Неизвестный стиль", u""},
      {40, u"Неизвестный стиль", u""},
      {90, u"Неизвестный стиль", u""},
      {97, u"Неизвестный стиль", u""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(manager.styleTypeString(static_cast<RvPf::StyleType>(row.type)), CString(row.text)) << row.type;
    EXPECT_EQ(manager.styleHelpTheme(static_cast<RvPf::StyleType>(row.type)), CString(row.help)) << row.type;
  }
}

TEST_F(ProfileStyleBranchTest, ASecondLoadChangesNothingAndFurtherDefaultsRefuseTakenNames) {
  buildBoth();
  // The id is kept, not just the name: a second load that replaced the style with an equal one
  // would break references to it, and a comparison of keys would not show that.
  const AcDbObjectId standardSD = manager.styleStandard(RvPf::kStyleBandSD, &db);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(branchKeys(walk({u"View", u"View_Band_Styles", u"View_Band_Profile"})),
            branchTexts({kStd, u"Пикеты", u"Отметки", u"Расстояния"}));
  EXPECT_EQ(manager.styleStandard(RvPf::kStyleBandSD, &db), standardSD);
  // The new style joins the leaf after the standard one. Repeating the call with the same name
  // gives null and does not overwrite the first style. A folder type gives null as well, because
  // it has no leaf to put a style in.
  const AcDbObjectId second = manager.createDefault(RvPf::kStyleBandSD, u"Второй", &db);
  ASSERT_FALSE(second.isNull());
  EXPECT_EQ(manager.styleType(second), RvPf::kStyleBandSD);
  EXPECT_EQ(branchKeys(walk({u"View", u"View_Band_Styles", u"View_Band_SD"})), branchTexts({kStd, u"Второй"}));
  EXPECT_TRUE(manager.createDefault(RvPf::kStyleBandSD, u"Второй", &db).isNull());
  EXPECT_TRUE(manager.createDefault(RvPf::kStyleBandRoot, u"Третий", &db).isNull());
  // The name "Второй" is already used in the SD band leaf but is free here: names have to be
  // unique within one leaf, not across the branch.
  const AcDbObjectId label = manager.createDefault(RvPf::kStyleLabelTangent, u"Второй", &db);
  EXPECT_EQ(manager.styleType(label), RvPf::kStyleLabelTangent);
}

// The existing-ground ("black") band shows only the tangents' grades; the standard and the design ("red")
// bands show grade, length and end station of each tangent and label curves. Saved and reopened, the
// three read back as they were written.
TEST_F(ProfileStyleBranchTest, VerticalGeometryDefaultsAreTheGroundAndDesignLayoutsAndSurviveReopening) {
  buildBoth();
  using VG = RvDbProfileViewBandStyleVG;
  struct Row {
    const ACHAR* name;
    int tangentTexts;
    bool curveLabels;
  };
  // Three texts stand for grade, length and end station, one for the grade alone. Uphill and
  // downhill tangents must agree, so each number is checked twice.
  const Row rows[] = {{kStd, 3, true}, {u"Черный профиль", 1, false}, {u"Красный профиль", 3, true}};
  const AcDbObjectId leaf = walk({u"View", u"View_Band_Styles", u"View_Band_VG"});
  std::vector<AcDbObjectId> ids;
  std::vector<std::string> written;
  for (const Row& row : rows) {
    const AcDbObjectId id = branchEntry(leaf, row.name);
    ASSERT_FALSE(id.isNull()) << CString(row.name).ToUtf8();
    AcDbObjectPointer<VG> style(id, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    EXPECT_EQ(style->name(), CString(row.name));
    EXPECT_EQ(manager.styleType(id), RvPf::kStyleBandVG);
    EXPECT_EQ(style->layoutUphillTangent().count(), row.tangentTexts) << CString(row.name).ToUtf8();
    EXPECT_EQ(style->layoutDownhillTangent().count(), row.tangentTexts) << CString(row.name).ToUtf8();
    EXPECT_EQ(style->layoutCrestCurve().count() > 0, row.curveLabels) << CString(row.name).ToUtf8();
    EXPECT_EQ(style->layoutSagCurvePlusPlus().count() > 0, row.curveLabels) << CString(row.name).ToUtf8();
    ids.push_back(id);
    // The whole record is kept, so the comparison after reopening covers each filed value and not
    // only the counts above.
    written.push_back(rvpfviewtest::recordBytes(*style, &db));
  }
  const rvtest::TestFolder ownFolder("profile_vg_band_defaults");
  const std::string path = ownFolder.file("profile_vg_band_defaults.dwg");
  // Each byte becomes one UTF-16 unit, which is right only for ASCII characters. Keep the file
  // name to them.
  const std::u16string widePath(path.begin(), path.end());
  ASSERT_EQ(db.saveAs(widePath.c_str()), Acad::eOk);
  // No default contents and no document, as readDwgFile requires of the database it fills.
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(widePath.c_str()), Acad::eOk);
  for (size_t i = 0; i < ids.size(); ++i) {
    AcDbObjectId again;
    // An object id is valid only for the database in memory, whereas the handle is saved with the
    // drawing. The handle is therefore what finds the same style again, and false asks for an
    // existing object only.
    ASSERT_EQ(reopened.getAcDbObjectId(again, false, ids[i].handle()), Acad::eOk);
    AcDbObjectPointer<VG> style(again, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk) << i;
    EXPECT_EQ(rvpfviewtest::recordBytes(*style, &reopened), written[i]) << i;
  }
  std::remove(path.c_str());
}

TEST_F(ProfileStyleBranchTest, AnOlderLayoutUnderTheStylesRootIsMovedBelowTheModuleRoot) {
  ASSERT_EQ(RvAgStyleManager().createDatabase(&db), 1);
  AcDbObjectId oldProfile;
  AcDbObjectId oldView;
  {
    // The block closes the styles root before the manager runs, since the manager has to change
    // this node when it moves the two entries away.
    AcDbObjectPointer<RvDbTreeNode> stylesRoot(rvstGetStylesRoot(&db), AcDb::kForWrite);
    ASSERT_EQ(stylesRoot.openStatus(), Acad::eOk);
    // Created with data 3, so the move is tested by itself, without the upgrade steps of older
    // versions.
    oldProfile = stylesRoot->create(u"Profile", u"Профиль", 3, false);
    oldView = stylesRoot->create(u"View", u"Окно профиля", 0, false);
  }
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_TRUE(branchEntry(rvstGetStylesRoot(&db), u"Profile").isNull());
  EXPECT_TRUE(branchEntry(rvstGetStylesRoot(&db), u"View").isNull());
  // The same ids as before: the nodes are moved, not copied or created again, so references to
  // them stay valid.
  EXPECT_EQ(manager.profileRoot(&db), oldProfile);
  EXPECT_EQ(manager.viewRoot(&db), oldView);
  // A version 3 branch only gets its settings.
  EXPECT_FALSE(manager.settings(&db).isNull());
  // The table folder is absent and stays absent. The version number decides what is added, not a
  // check of which folders exist.
  EXPECT_TRUE(manager.styleRoot(RvPf::kStyleTableRoot, &db).isNull());
}

TEST_F(ProfileStyleBranchTest, AVersionZeroBranchGetsTheErrorBandTablesAndSettingsAndEndsAtThree) {
  ASSERT_FALSE(versionZeroBranch().isNull());
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_FALSE(manager.styleStandard(RvPf::kStyleBandError, &db).isNull());
  EXPECT_FALSE(manager.styleStandard(RvPf::kStyleTableEntity, &db).isNull());
  // The upgrade must follow the same rule as a new drawing: the elevation table has an expression
  // storage, the entity table has none.
  EXPECT_FALSE(manager.styleExpressionStorage(RvPf::kStyleTableElevation, &db).isNull());
  EXPECT_TRUE(manager.styleExpressionStorage(RvPf::kStyleTableEntity, &db).isNull());
  AcDbObjectPointer<RvDbSettingsProfile> settings(manager.settings(&db), AcDb::kForRead);
  ASSERT_EQ(settings.openStatus(), Acad::eOk);
  EXPECT_EQ(settings->savedSettingsVersion(), 3);
  // The slot can hold this id only if the table styles exist by the time the settings are filled,
  // so this also guards the order of the upgrade steps.
  EXPECT_EQ(settings->styleId(RvPf::kStyleTableStationData), manager.styleStandard(RvPf::kStyleTableStationData, &db));
  settings.close();
  AcDbObjectPointer<RvDbTreeNode> profile(manager.profileRoot(&db), AcDb::kForRead);
  ASSERT_EQ(profile.openStatus(), Acad::eOk);
  // The version is raised along with the contents. If it stayed at 0, each later load would run
  // the upgrade again.
  EXPECT_EQ(profile->data(), 3);
}

TEST_F(ProfileStyleBranchTest, AVersionZeroBranchCompletesTheCurveLabelsOfVerticalGeometryBands) {
  const AcDbObjectId bands = versionZeroBranch();
  AcDbObjectId leaf;
  {
    AcDbObjectPointer<RvDbTreeNode> bandNode(bands, AcDb::kForWrite);
    ASSERT_EQ(bandNode.openStatus(), Acad::eOk);
    // The early branch has no leaf for these bands, so one is added by hand with the key and the
    // sort flag of the real leaf. If the folder was not made, the check above has already stopped
    // the test.
    leaf = bandNode->create(u"View_Band_VG", u"Вертикальная геометрия", 0, true);
  }
  // An older style: the ground profile's tangent grades and no curve labels.
  auto* older = new RvDbProfileViewBandStyleVG;
  older->createDefaultEG();
  // Guards the starting point: if this default had curve labels of its own, the checks after the
  // upgrade would pass without the upgrade doing anything.
  ASSERT_EQ(older->layoutCrestCurve().count(), 0);
  AcDbObjectId id;
  ASSERT_EQ(db.addAcDbObject(id, older), Acad::eOk);
  // The database owns the style once it is added, so it is closed and not deleted. It must be
  // closed before createDatabase, which opens it to add the labels.
  older->close();
  {
    AcDbObjectPointer<RvDbTreeNode> leafNode(leaf, AcDb::kForWrite);
    ASSERT_EQ(leafNode.openStatus(), Acad::eOk);
    // The entry in the leaf makes the style part of the branch; merely being in the database does
    // not place it there.
    leafNode->setAt(CString(u"Старый"), id, true);
  }
  ASSERT_EQ(manager.createDatabase(&db), 1);
  AcDbObjectPointer<RvDbProfileViewBandStyleVG> style(id, AcDb::kForRead);
  ASSERT_EQ(style.openStatus(), Acad::eOk);
  EXPECT_GT(style->layoutCrestCurve().count(), 0);
  EXPECT_GT(style->layoutSagCurve().count(), 0);
  // Still the single grade text. The upgrade adds the missing curve labels and leaves the tangent
  // layouts alone, instead of replacing the style with the standard layout of three texts.
  EXPECT_EQ(style->layoutUphillTangent().count(), 1);
  // Here an upgraded branch differs from a new one, whose vertical geometry leaf is expected
  // without an expression storage in expectedBranch.
  EXPECT_FALSE(manager.styleExpressionStorage(RvPf::kStyleBandVG, &db).isNull());
}

TEST_F(ProfileStyleBranchTest, DefaultLabelStylesLayOutTheirComponents) {
  struct Row {
    int type;
    std::vector<const ACHAR*> components;
  };
  // The components are compared by index, so the order inside each row counts as much as the
  // names.
  const Row rows[] = {
      {32, {u"Пикет (Текст)"}},
      {33,
       {u"Отрезок к низу окна", u"Выноска", u"Отметка (Выноска)", u"Отметка (Полка)", u"Отметка (Текст)",
        u"Пикет (Выноска)", u"Пикет (Полка)", u"Пикет (Текст)"}},
      {34, {u"Уклон (Текст)"}},
      {35, {u"Начальный отрезок", u"Конечный отрезок", u"Размерный отрезок", u"Радиус (Текст)"}},
      {36, {u"Пикет (Текст)"}},
      {37, {u"Отрезок между профилями", u"Рабочая отметка (Текст)"}},
      {38,
       {u"Отрезок на пикете (Точечные)", u"Значение данных (Точечные)", u"Отрезок на пикете начала (Диапазонные)",
        u"Отрезок на пикете конца (Диапазонные)", u"Отрезок для текста (Диапазонные)",
        u"Значение данных (Диапазонные)"}},
      {81, {u"Пикет - Отметка (Текст)"}},
      {82, {u"Линия", u"Уклон (Текст)"}},
  };
  for (const Row& row : rows) {
    // The style is built without a drawing and belongs to the caller, so the unique_ptr frees it
    // at the end of each pass.
    std::unique_ptr<RvDbLabelStyle> style =
        manager.createDefaultLabelStyle(static_cast<RvPf::StyleType>(row.type), u"Проба");
    ASSERT_NE(style, nullptr) << row.type;
    EXPECT_EQ(style->name(), CString(u"Проба"));
    EXPECT_EQ(style->typeString(), manager.styleTypeString(static_cast<RvPf::StyleType>(row.type)));
    RvRsLabelLayout& layout = style->layout();
    // Must stop the test on a difference: the loop below runs to the layout's count and would read
    // past the end of the expected names if the layout had more components.
    ASSERT_EQ(layout.count(), static_cast<int>(row.components.size())) << row.type;
    for (int i = 0; i < layout.count(); ++i) EXPECT_EQ(layout.at(i)->name(), CString(row.components[i])) << row.type;
    // Only the two label styles of the profile view, 81 and 82, may be dragged; those of the
    // profile itself, 32 to 38, may not.
    EXPECT_EQ(style->canBeDragged().value(), row.type == 81 || row.type == 82) << row.type;
  }
  // 31 and 41 are style types with slots in the settings, but they are not label styles. Like the
  // unused numbers and those one past a group, they give a null pointer, not an empty style.
  for (int type : {0, 30, 31, 40, 41, 80, 83}) {
    EXPECT_EQ(manager.createDefaultLabelStyle(static_cast<RvPf::StyleType>(type), u"Проба"), nullptr) << type;
  }
  std::unique_ptr<RvDbLabelStyle> se = manager.createDefaultLabelStyle(RvPf::kStyleViewLabelStationElevation, u"Проба");
  // The component is held through its base type. The cast shows that the first one really is a
  // text and gives access to its contents.
  auto* text = dynamic_cast<RvRsLabelEntityText*>(se->layout().at(0));
  ASSERT_NE(text, nullptr);
  const CString contents = text->contents().value();
  EXPECT_EQ(contents.Left(3), CString(u"ПК "));
  // The prefix takes positions 0 to 2, so a line break at 3 would mean that no station stands
  // between it and the elevation. A position above 3 proves that something does, and the -1 of a
  // failed search is refused too.
  EXPECT_GT(contents.Find(u"\nH = "), 3);
  std::unique_ptr<RvDbLabelStyle> data = manager.createDefaultLabelStyle(RvPf::kStyleLabelStationData, u"Проба");
  // Index 4 is the line for the text of ranged data, which exists in the layout but starts hidden.
  // Index 3, the line at the end station, is visible, so the flag applies to a single component
  // and not to the whole style.
  EXPECT_FALSE(data->layout().at(4)->visibility().value());
  EXPECT_TRUE(data->layout().at(3)->visibility().value());
}

}  // namespace rvpfstyletest
