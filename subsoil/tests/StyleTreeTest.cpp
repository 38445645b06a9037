// The geology style tree of a drawing: made once with its folders, standard styles and settings, on a
// later load only the point label styles' dragging changes; the style types of folders and styles; the
// standard styles' creators and default label styles.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "GeologyTestSupport.h"
#include "RvDbGeologyElementStyle.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbGeologySectionViewBandSet.h"
#include "RvDbGeologySectionViewBandStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbSettingsGeology.h"
#include "RvDbTreeNode.h"
#include "RvGoStyleManager.h"
#include "RvRsLabelEntityText.h"
#include "RvStClassRegistration.h"
#include "RvStDrawingStorage.h"
#include "dbobjptr.h"
#include "rvstTree.h"

namespace {

// A section style of a class of its own: not a geology style by its exact class.
class GoTreeTestSectionStyle : public RvDbGeologySectionStyle {
public:
  ACRX_DECLARE_MEMBERS(GoTreeTestSectionStyle);
};

}  // namespace

RVST_DEFINE_MEMBERS(GoTreeTestSectionStyle,
                    rvstClass(u"RvDbGeologySectionStyle", u"GOTREETESTSECTIONSTYLE", u"\"RvSubsoilTests\""))

namespace {

using rvgotest::GeologyDrawingTest;

class GeologyStyleTree : public GeologyDrawingTest {
protected:
  static void SetUpTestSuite() {
    GeologyDrawingTest::SetUpTestSuite();
    if (acrxFindClass(u"GoTreeTestSectionStyle") == nullptr) GoTreeTestSectionStyle::rxInit();
    acrxBuildClassHierarchy();
  }
  void SetUp() override {
    GeologyDrawingTest::SetUp();
    rvstCheckDrawingStorage(&db);
  }
  std::vector<CString> keysOf(RvGo::StyleType type) {
    std::vector<CString> keys;
    AcDbObjectPointer<RvDbTreeNode> folder(styles.styleRoot(type, &db), AcDb::kForRead);
    if (folder.openStatus() != Acad::eOk) return keys;
    for (int i = 0; i < folder->count(); ++i) {
      CString key;
      AcDbObjectId id;
      folder->at(i, key, id);
      keys.push_back(key);
    }
    return keys;
  }
  // Every entry below "Geology", each as its key path and id.
  std::vector<std::pair<CString, AcDbObjectId>> wholeTree() {
    std::vector<std::pair<CString, AcDbObjectId>> entries;
    std::function<void(const AcDbObjectId&, const CString&)> walk = [&](const AcDbObjectId& nodeId,
                                                                        const CString& path) {
      AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForRead);
      if (node.openStatus() != Acad::eOk) return;
      for (int i = 0; i < node->count(); ++i) {
        CString key;
        AcDbObjectId id;
        node->at(i, key, id);
        entries.emplace_back(path + u"/" + key, id);
        walk(id, path + u"/" + key);
      }
    };
    walk(styles.root(&db), u"Geology");
    return entries;
  }
  RvGoStyleManager styles;
};

TEST_F(GeologyStyleTree, ANewDrawingGetsTheFoldersStandardStylesAndSettings) {
  EXPECT_TRUE(styles.root(&db).isNull());
  ASSERT_EQ(styles.createDatabase(&db), 1);
  {
    AcDbObjectPointer<RvDbTreeNode> root(styles.root(&db), AcDb::kForRead);
    ASSERT_EQ(root.openStatus(), Acad::eOk);
    EXPECT_EQ(root->caption(), CString(u"ГЕОЛОГИЯ"));
    std::vector<CString> keys;
    for (int i = 0; i < root->count(); ++i) {
      CString key;
      AcDbObjectId id;
      root->at(i, key, id);
      keys.push_back(key);
    }
    const std::vector<CString> expected = {u"Classifier",  u"Element", u"Borehole",     u"Borehole_View",
                                           u"Sample_Line", u"Section", u"Section_View", u"Geology_Settings"};
    EXPECT_EQ(keys, expected);
  }
  EXPECT_EQ(keysOf(RvGo::kStyleSectionLabelRoot),
            (std::vector<CString>{u"Section_Label_Borehole", u"Section_Label_Probe", u"Section_Label_Aquifer",
                                  u"Section_Label_Element"}));
  EXPECT_TRUE(keysOf(RvGo::kStyleClassGround).empty());
  EXPECT_TRUE(keysOf(RvGo::kStyleClassGeoindex).empty());
  // Each type with a creator holds its standard style, of the type by its class or folder.
  for (RvGo::StyleType type :
       {RvGo::kStyleElementObject, RvGo::kStyleBoreholeObject, RvGo::kStyleBoreholeLabelBorehole,
        RvGo::kStyleBoreholeViewObject, RvGo::kStyleBoreholeViewColumnSet, RvGo::kStyleBoreholeViewColumnElement,
        RvGo::kStyleBoreholeViewColumnConsistency, RvGo::kStyleBoreholeViewColumnProbe,
        RvGo::kStyleBoreholeViewColumnAquifer, RvGo::kStyleBoreholeViewColumnGraph, RvGo::kStyleLineObject,
        RvGo::kStyleLineLabelLine, RvGo::kStyleSectionObject, RvGo::kStyleSectionLabelBorehole,
        RvGo::kStyleSectionLabelElement, RvGo::kStyleSectionLabelProbe, RvGo::kStyleSectionLabelAquifer,
        RvGo::kStyleSectionViewLabelPoint}) {
    EXPECT_EQ(keysOf(type), std::vector<CString>{RvGo::kStandardStyleName}) << type;
    EXPECT_EQ(styles.styleType(styles.styleStandard(type, &db)), type) << type;
  }
  // The folders: sort flags and captions of the table, all of data code 0.
  {
    AcDbObjectPointer<RvDbTreeNode> branch(styles.styleRoot(RvGo::kStyleSectionLabelRoot, &db), AcDb::kForRead);
    ASSERT_EQ(branch.openStatus(), Acad::eOk);
    EXPECT_FALSE(branch->needSort());
    EXPECT_EQ(branch->caption(), CString(u"Стили подписей"));
    AcDbObjectPointer<RvDbTreeNode> probe(styles.styleRoot(RvGo::kStyleSectionLabelProbe, &db), AcDb::kForRead);
    ASSERT_EQ(probe.openStatus(), Acad::eOk);
    EXPECT_TRUE(probe->needSort());
    EXPECT_EQ(probe->caption(), CString(u"Проба"));
    EXPECT_EQ(probe->data(), 0);
  }
  EXPECT_FALSE(styles.settings(&db).isNull());
  EXPECT_EQ(styles.styleDefault(RvGo::kStyleElementObject, &db), styles.styleStandard(RvGo::kStyleElementObject, &db));
  EXPECT_FALSE(styles.styleDefault(RvGo::kStyleElementObject, &db).isNull());
}

TEST_F(GeologyStyleTree, ALaterLoadOnlyAllowsPointLabelsToBeDragged) {
  ASSERT_EQ(styles.createDatabase(&db), 1);
  const AcDbObjectId point = styles.styleStandard(RvGo::kStyleSectionViewLabelPoint, &db);
  {
    AcDbObjectPointer<RvDbLabelStyle> style(point, AcDb::kForWrite);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    EXPECT_TRUE(style->canBeDragged().value());
    style->canBeDragged() = false;
  }
  // The settings lose their view label layer, which the upgrade gives back.
  const auto before = wholeTree();
  ASSERT_EQ(styles.createDatabase(&db), 1);
  EXPECT_EQ(wholeTree(), before);
  AcDbObjectPointer<RvDbLabelStyle> style(point, AcDb::kForRead);
  ASSERT_EQ(style.openStatus(), Acad::eOk);
  EXPECT_TRUE(style->canBeDragged().value());
}

TEST_F(GeologyStyleTree, AStylesNodeThatDoesNotOpenMakesNothing) {
  AcDbDatabase other(false, true);
  EXPECT_EQ(styles.createDatabase(&other), 0);
  EXPECT_EQ(styles.createDatabase(nullptr), 0);
}

// A folder entry that is no folder is said and passed over: its lookups and creators answer null.
TEST_F(GeologyStyleTree, AFolderThatDoesNotOpenGivesNull) {
  ASSERT_EQ(styles.createDatabase(&db), 1);
  {
    AcDbObjectPointer<RvDbTreeNode> section(styles.styleRoot(RvGo::kStyleSectionRoot, &db), AcDb::kForWrite);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    section->remove(CString(u"Section_Label_Styles"));
    section->setAtReference(u"Section_Label_Styles", styles.settings(&db));
  }
  EXPECT_TRUE(styles.styleRoot(RvGo::kStyleSectionLabelProbe, &db).isNull());
  EXPECT_TRUE(styles.styleStandard(RvGo::kStyleSectionLabelProbe, &db).isNull());
  EXPECT_TRUE(styles.createDefault(RvGo::kStyleSectionLabelProbe, u"A", &db).isNull());
  // The section style is made without the label styles it would refer to.
  const AcDbObjectId made = styles.createDefault(RvGo::kStyleSectionObject, u"A", &db);
  AcDbObjectPointer<RvDbGeologySectionStyle> style(made, AcDb::kForRead);
  ASSERT_EQ(style.openStatus(), Acad::eOk);
  EXPECT_TRUE(style->boreholeLabelStyle().isNull());
}

TEST_F(GeologyStyleTree, StyleTypesOfFoldersAndStyles) {
  ASSERT_EQ(styles.createDatabase(&db), 1);
  for (int type : {1,  10, 12, 14, 20, 21, 30, 31, 32, 33, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                   50, 51, 52, 53, 60, 61, 62, 63, 64, 65, 66, 70, 71, 72, 73, 74, 75, 76}) {
    EXPECT_EQ(styles.styleType(styles.styleRoot(static_cast<RvGo::StyleType>(type), &db)), type) << type;
  }
  // The import folders have one key and are told apart by their data codes; styleRoot never answers them.
  const AcDbObjectId groundImport = styles.folderImportGround(&db, 1);
  const AcDbObjectId indexImport = styles.folderImportGeoindex(&db, 1);
  EXPECT_EQ(styles.styleType(groundImport), RvGo::kStyleClassGroundImport);
  EXPECT_EQ(styles.styleType(indexImport), RvGo::kStyleClassGeoindexImport);
  EXPECT_TRUE(styles.styleRoot(RvGo::kStyleClassGroundImport, &db).isNull());
  // A class derived from a geology style class is no geology style; an unknown id neither.
  const AcDbObjectId derived =
      rvgotest::addOwnedEntry(db, styles.styleRoot(RvGo::kStyleSectionObject, &db), u"Б", new GoTreeTestSectionStyle);
  EXPECT_EQ(styles.styleType(derived), RvGo::kStyleUnknown);
  EXPECT_EQ(styles.styleType(AcDbObjectId::kNull), RvGo::kStyleUnknown);
  EXPECT_EQ(styles.styleType(styles.settings(&db)), RvGo::kStyleUnknown);
}

TEST_F(GeologyStyleTree, TypeTextsAndHelpPages) {
  struct Case {
    int type;
    const ACHAR* text;
    const ACHAR* help;
  };
  const Case cases[] = {
      {48, u"Стиль столбца окна колонки - Графики зондирования", u""},
      {20, u"Неизвестный стиль", u""},
      {43, u"Набор стобцов окна колонки", u"ggss1.htm"},
      {61, u"Стиль разреза", u"stile_razrez.htm"},
      {76, u"Стиль полоски окна разреза - Данные разреза", u"dan_razr.htm"},
      {99, u"Неизвестный стиль", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(styles.styleTypeString(static_cast<RvGo::StyleType>(c.type)), CString(c.text)) << c.type;
    EXPECT_EQ(styles.styleHelpTheme(static_cast<RvGo::StyleType>(c.type)), CString(c.help)) << c.type;
  }
}

TEST_F(GeologyStyleTree, CreatorsRefuseTakenNamesAndTypesWithoutACreator) {
  ASSERT_EQ(styles.createDatabase(&db), 1);
  const AcDbObjectId made = styles.createDefault(RvGo::kStyleElementObject, u"A", &db);
  ASSERT_FALSE(made.isNull());
  EXPECT_TRUE(styles.createDefault(RvGo::kStyleElementObject, u"a", &db).isNull());
  EXPECT_EQ(keysOf(RvGo::kStyleElementObject), (std::vector<CString>{RvGo::kStandardStyleName, u"A"}));
  {
    AcDbObjectPointer<RvDbGeologyElementStyle> style(made, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    EXPECT_EQ(style->name(), CString(u"A"));
    EXPECT_EQ(style->typeString(), CString(u"Стиль элемента"));
    EXPECT_EQ(style->color2dHatch(), RvDbGeologyElementStyle::kColorGrounds);
    EXPECT_EQ(style->color2dBackground(), RvDbGeologyElementStyle::kColorBackground);
    EXPECT_EQ(style->color3d(), RvDbGeologyElementStyle::kColorElement);
    EXPECT_EQ(style->ownerId(), styles.styleRoot(RvGo::kStyleElementObject, &db));
  }
  for (int type : {20, 1, 11, 0}) {
    EXPECT_TRUE(styles.createDefault(static_cast<RvGo::StyleType>(type), u"A", &db).isNull()) << type;
  }
  // The graph column styles have a creator of their own too.
  const AcDbObjectId graph = styles.createDefault(RvGo::kStyleBoreholeViewColumnGraph, u"A", &db);
  EXPECT_EQ(styles.styleType(graph), RvGo::kStyleBoreholeViewColumnGraph);
  // Without the tree nothing is made.
  AcDbDatabase other;
  rvstCheckDrawingStorage(&other);
  EXPECT_TRUE(styles.createDefault(RvGo::kStyleElementObject, u"A", &other).isNull());
}

TEST_F(GeologyStyleTree, TheStandardSectionStyleLabelsWithTheStandardSectionLabelStyles) {
  ASSERT_EQ(styles.createDatabase(&db), 1);
  const AcDbObjectId borehole = styles.styleStandard(RvGo::kStyleSectionLabelBorehole, &db);
  const AcDbObjectId element = styles.styleStandard(RvGo::kStyleSectionLabelElement, &db);
  ASSERT_FALSE(borehole.isNull());
  ASSERT_FALSE(element.isNull());
  for (const AcDbObjectId& id : {styles.styleStandard(RvGo::kStyleSectionObject, &db),
                                 styles.createDefault(RvGo::kStyleSectionObject, u"A", &db)}) {
    AcDbObjectPointer<RvDbGeologySectionStyle> style(id, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    EXPECT_EQ(style->boreholeLabelStyle(), borehole);
    EXPECT_EQ(style->leftElementLabelStyle(), element);
    EXPECT_EQ(style->rightElementLabelStyle(), element);
    EXPECT_TRUE(style->probeLabelStyle().isNull());
  }
}

TEST_F(GeologyStyleTree, DefaultLabelStylesHaveTheirTextsAndNoScaling) {
  struct Case {
    RvGo::StyleType type;
    std::vector<const ACHAR*> names;
    int anchorPoint;
    double height;
    double offset;
    int attachment;
    bool dragged;
  };
  const Case cases[] = {
      {RvGo::kStyleBoreholeLabelBorehole, {u"Данные (Текст)"}, 12, 0.5, 0.0, 6, false},
      {RvGo::kStyleLineLabelLine, {u"Название (начало линии)", u"Название (конец линии)"}, 30, 5.0, 0.0, 5, false},
      {RvGo::kStyleSectionViewLabelPoint, {u"Отметка (Текст)"}, 40, 0.5, 0.5, 4, true},
      {RvGo::kStyleSectionLabelBorehole, {u"Название(Текст)"}, 80, 0.5, 0.5, 4, false},
      {RvGo::kStyleSectionLabelElement, {u"Название(Текст)"}, 90, 0.5, 0.5, 4, false},
      {RvGo::kStyleSectionLabelProbe, {u"Отметка(Текст)"}, 60, 0.5, 0.5, 4, false},
      {RvGo::kStyleSectionLabelAquifer, {u"Абсолютная отметка горизонта(Текст)"}, 70, 0.5, 0.5, 4, false},
  };
  for (const Case& c : cases) {
    std::unique_ptr<RvDbLabelStyle> style = styles.createDefaultLabelStyle(c.type, u"A");
    ASSERT_TRUE(style) << c.type;
    EXPECT_EQ(style->name(), CString(u"A"));
    EXPECT_EQ(style->typeString(), styles.styleTypeString(c.type));
    EXPECT_FALSE(style->layout().useScale().value()) << c.type;
    EXPECT_EQ(style->canBeDragged().value(), c.dragged) << c.type;
    ASSERT_EQ(style->layout().count(), static_cast<int>(c.names.size())) << c.type;
    auto* text = dynamic_cast<RvRsLabelEntityText*>(style->layout().at(0));
    ASSERT_NE(text, nullptr) << c.type;
    EXPECT_EQ(text->name(), CString(c.names[0])) << c.type;
    EXPECT_EQ(CString(text->anchorEntity().value()), CString(kRvLabelObjectAnchor));
    EXPECT_EQ(static_cast<int>(text->anchorPoint().value()), c.anchorPoint) << c.type;
    EXPECT_DOUBLE_EQ(text->height().value(), c.height) << c.type;
    EXPECT_DOUBLE_EQ(text->offsetX().value(), c.offset) << c.type;
    EXPECT_DOUBLE_EQ(text->offsetY().value(), c.offset) << c.type;
    EXPECT_EQ(static_cast<int>(text->attachment().value()), c.attachment) << c.type;
    EXPECT_TRUE(text->color().value().isByBlock()) << c.type;
    EXPECT_FALSE(text->contents().value().IsEmpty()) << c.type;
  }
  // The line's end label stands middle left at the line's end.
  std::unique_ptr<RvDbLabelStyle> line = styles.createDefaultLabelStyle(RvGo::kStyleLineLabelLine, u"A");
  auto* end = dynamic_cast<RvRsLabelEntityText*>(line->layout().at(1));
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->name(), CString(u"Название (конец линии)"));
  EXPECT_EQ(static_cast<int>(end->anchorPoint().value()), 32);
  EXPECT_EQ(static_cast<int>(end->attachment().value()), 3);
  // The borehole label shows two lines, the number and the elevation.
  std::unique_ptr<RvDbLabelStyle> borehole = styles.createDefaultLabelStyle(RvGo::kStyleBoreholeLabelBorehole, u"A");
  const CString contents = dynamic_cast<RvRsLabelEntityText*>(borehole->layout().at(0))->contents().value();
  EXPECT_EQ(contents.Find(u"Номер: "), 0);
  const int feed = contents.Find(u"\nОтметка: ");
  EXPECT_GT(feed, 7);
  EXPECT_EQ(contents.Find(u"\n", feed + 1), -1);
  EXPECT_FALSE(styles.createDefaultLabelStyle(RvGo::kStyleSectionObject, u"A"));
}

}  // namespace

// The section view branch: its view style, point label style, band style and band set under
// "Стандартный", and beside the standard band style the ones for elevations and for distances.
TEST_F(GeologyStyleTree, TheSectionViewBranchHoldsItsStandardsAndTheTwoBandStyles) {
  ASSERT_EQ(styles.createDatabase(&db), 1);
  for (RvGo::StyleType type : {RvGo::kStyleSectionViewObject, RvGo::kStyleSectionViewBandSet}) {
    EXPECT_EQ(keysOf(type), std::vector<CString>{RvGo::kStandardStyleName}) << type;
    EXPECT_EQ(styles.styleType(styles.styleStandard(type, &db)), type) << type;
  }
  std::vector<CString> bandStyles = keysOf(RvGo::kStyleSectionViewBandSection);
  std::sort(bandStyles.begin(), bandStyles.end());
  std::vector<CString> expected = {RvGo::kStandardStyleName, u"Отметки", u"Расстояния"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(bandStyles, expected);
  AcDbObjectId distancesId;
  {
    AcDbObjectPointer<RvDbTreeNode> folder(styles.styleRoot(RvGo::kStyleSectionViewBandSection, &db), AcDb::kForRead);
    ASSERT_EQ(folder.openStatus(), Acad::eOk);
    distancesId = folder->at(CString(u"Расстояния"));
  }
  {
    AcDbObjectPointer<RvDbGeologySectionViewBandStyleSection> distances(distancesId, AcDb::kForRead);
    ASSERT_EQ(distances.openStatus(), Acad::eOk);
    EXPECT_TRUE(distances->displayDistance()->visible());
    EXPECT_FALSE(distances->displayBorehole()->visible());
    EXPECT_EQ(distances->layoutDistance().count(), 3);
    EXPECT_EQ(styles.styleType(distancesId), RvGo::kStyleSectionViewBandSection);
  }
  // The standard band set was made before "Расстояния": one bottom band of gap 5 in the standard style.
  AcDbObjectPointer<RvDbGeologySectionViewBandSet> set(styles.styleStandard(RvGo::kStyleSectionViewBandSet, &db),
                                                       AcDb::kForRead);
  ASSERT_EQ(set.openStatus(), Acad::eOk);
  ASSERT_EQ(set->bandBottomCount(), 1);
  EXPECT_EQ(set->bandBottomAt(0)->gap(), 5.0);
  EXPECT_EQ(set->bandBottomAt(0)->style(), styles.styleStandard(RvGo::kStyleSectionViewBandSection, &db));
  EXPECT_EQ(set->typeString(), CString(u"Набор полосок окна разреза"));
}
