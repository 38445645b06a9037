// The lookups of the section style branch: the folders, the node of every style type, the standard and
// the default style of a type, the settings object and the expression storages; nodes of the older
// layout asked for show their warning; missing parts of the branch give the null id.
#include "../SectionTestSupport.h"
#include "RvDbSettingsSection.h"
#include "RvStDrawingStorage.h"
#include "RvDbTreeNode.h"
#include "RvScStyleManager.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvmessagebox.h"
#include "rvstTree.h"

namespace {

using rvsctest::SectionDrawingTest;

class StyleManagerLookup : public SectionDrawingTest {
protected:
  RvScStyleManager manager;
};

// The key of every node under its parent, as the branch lays them out.
TEST_F(StyleManagerLookup, EveryStyleTypeFindsItsNode) {
  const rvsctest::StyleBranch branch = rvsctest::addStyleBranch(db);
  EXPECT_EQ(manager.root(&db), branch.nodes.at(1));
  EXPECT_EQ(manager.lineRoot(&db), branch.nodes.at(10));
  EXPECT_EQ(manager.sectionRoot(&db), branch.nodes.at(30));
  EXPECT_EQ(manager.viewRoot(&db), branch.nodes.at(60));
  for (const auto& [type, node] : branch.nodes) {
    if (type == 1) continue;
    EXPECT_EQ(manager.styleRoot(static_cast<RvSc::StyleType>(type), &db), node) << type;
  }
  EXPECT_EQ(RvScStyleManager::kNodeKey_Section_Label_Tangent, u"Section_Label_Surface");
  for (const auto& [type, standard] : branch.standards)
    EXPECT_EQ(manager.styleStandard(static_cast<RvSc::StyleType>(type), &db), standard) << type;
  EXPECT_EQ(manager.settings(&db), branch.settings);
  // The settings object names the standards as defaults.
  EXPECT_EQ(manager.styleDefault(RvSc::kStyleSectionObject, &db), branch.standards.at(31));
  {
    AcDbObjectPointer<RvDbSettingsSection> settings(branch.settings, AcDb::kForWrite);
    settings->setStyleId(RvSc::kStyleSectionObject, branch.standards.at(15));
  }
  EXPECT_EQ(manager.styleDefault(RvSc::kStyleSectionObject, &db), branch.standards.at(15));
  EXPECT_TRUE(manager.styleDefault(RvSc::kStyleLineRoot, &db).isNull());
}

// The module root missing: the "Styles" root stands for it; no drawing or no storage: null.
TEST_F(StyleManagerLookup, AMissingBranchGivesTheNullId) {
  EXPECT_TRUE(manager.root(nullptr).isNull());
  EXPECT_TRUE(manager.root(&db).isNull());
  EXPECT_TRUE(manager.styleExpressionStorage(RvSc::kStyleSectionLabelPoint, &db).isNull());
  rvstCheckDrawingStorage(&db);
  EXPECT_EQ(manager.root(&db), rvstGetStylesRoot(&db));
  EXPECT_TRUE(manager.lineRoot(&db).isNull());
  EXPECT_TRUE(manager.styleRoot(RvSc::kStyleSectionLabelPoint, &db).isNull());
  EXPECT_TRUE(manager.styleStandard(RvSc::kStyleSectionLabelPoint, &db).isNull());
  EXPECT_TRUE(manager.settings(&db).isNull());
  EXPECT_TRUE(manager.styleDefault(RvSc::kStyleSectionObject, &db).isNull());
}

// An entry of another class where a lookup ends (a damaged drawing) gives the null id, never an object
// that a caller would cast: one object takes the place of another under the key of its parent node.
TEST_F(StyleManagerLookup, AnEntryOfAnotherClassIsNoneOfTheLookups) {
  struct Case {
    const char* what;
    int parent;          // the node whose entry is replaced (0: none)
    const CString* key;  // under this key
    int standardOf;      // or the standard style of this type is replaced
    int by;              // by the standard style of this type (0: the settings object)
  };
  const Case cases[] = {
      {"the point label node by a style", 50, &RvScStyleManager::kNodeKey_Section_Label_Point, 0, 31},
      {"the section root by a style", 1, &RvScStyleManager::kNodeKey_Section_Root, 0, 31},
      {"the settings by a style", 10, &RvScStyleManager::kNodeKey_Section_Settings, 0, 15},
      {"a standard label style by a section style", 0, nullptr, 52, 31},
      {"a standard section style by the settings", 0, nullptr, 31, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase drawing;
    const AcDbDatabase* previous = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    const rvsctest::StyleBranch branch = rvsctest::addStyleBranch(drawing);
    const AcDbObjectId other = c.by == 0 ? branch.settings : branch.standards.at(c.by);
    const int holder = c.parent != 0 ? c.parent : c.standardOf;
    {
      AcDbObjectPointer<RvDbTreeNode> node(branch.nodes.at(holder), AcDb::kForWrite);
      ASSERT_EQ(node.openStatus(), Acad::eOk);
      node->setAtReference(c.key != nullptr ? *c.key : CString(RvSc::kStandardStyleName), other);
    }
    if (c.parent == 50) {
      EXPECT_TRUE(manager.styleRoot(RvSc::kStyleSectionLabelPoint, &drawing).isNull());
      EXPECT_TRUE(manager.styleStandard(RvSc::kStyleSectionLabelPoint, &drawing).isNull());
      EXPECT_TRUE(manager.styleExpressionStorage(RvSc::kStyleSectionLabelPoint, &drawing).isNull());
      EXPECT_EQ(manager.styleRoot(RvSc::kStyleSectionLabelTangent, &drawing), branch.nodes.at(53));
    }
    if (c.parent == 1) {
      EXPECT_TRUE(manager.sectionRoot(&drawing).isNull());
      EXPECT_TRUE(manager.styleRoot(RvSc::kStyleSectionLabelPoint, &drawing).isNull());
      EXPECT_EQ(manager.lineRoot(&drawing), branch.nodes.at(10));
    }
    if (c.parent == 10) {
      EXPECT_TRUE(manager.settings(&drawing).isNull());
      EXPECT_TRUE(manager.styleDefault(RvSc::kStyleSectionObject, &drawing).isNull());
    }
    if (c.standardOf != 0) {
      EXPECT_TRUE(manager.styleStandard(static_cast<RvSc::StyleType>(c.standardOf), &drawing).isNull());
      EXPECT_EQ(manager.styleRoot(static_cast<RvSc::StyleType>(c.standardOf), &drawing), branch.nodes.at(c.standardOf));
    }
    acdbHostApplicationServices()->setWorkingDatabase(const_cast<AcDbDatabase*>(previous));
  }
}

TEST_F(StyleManagerLookup, ExpressionStoragesOfTheNodes) {
  const rvsctest::StyleBranch branch = rvsctest::addStyleBranch(db, false);
  EXPECT_TRUE(manager.styleExpressionStorage(RvSc::kStyleSectionLabelOffset, &db).isNull());
  {
    AcDbObjectPointer<RvDbTreeNode> node(branch.nodes.at(55), AcDb::kForWrite);
    node->setExpressionStorageId(branch.standards.at(52));
  }
  EXPECT_EQ(manager.styleExpressionStorage(RvSc::kStyleSectionLabelOffset, &db), branch.standards.at(52));
}

// The older layout's codes show their warning once per call and give null; other codes without a
// node give null silently.
TEST_F(StyleManagerLookup, CodesOfTheOlderLayoutWarn) {
  rvsctest::addStyleBranch(db, false);
  rvMessageBoxes::clearRecords();
  const struct {
    RvSc::StyleType type;
    const char16_t* message;
  } obsolete[] = {
      {RvSc::kSectionStyleSet, u"Ошибка обращения к типу RvSc::kSectionStyleSet"},
      {RvSc::kSectionObjectStyles, u"Ошибка обращения к типу kSectionObjectStyles"},
      {RvSc::kSectionObjectStylePoint, u"Ошибка обращения к типу kSectionObjectStylePoint"},
      {RvSc::kSectionObjectStyleSection, u"Ошибка обращения к типу kSectionObjectStyleSection"},
      {RvSc::kSectionObjectStyleVolume, u"Ошибка обращения к типу kSectionObjectStyleVolume"},
  };
  for (const auto& c : obsolete) {
    rvMessageBoxes::clearRecords();
    EXPECT_TRUE(manager.styleRoot(c.type, &db).isNull());
    const auto shown = rvMessageBoxes::records();
    ASSERT_EQ(shown.size(), 1u) << c.type;
    EXPECT_EQ(shown[0].text, c.message);
    EXPECT_NE(shown[0].type & MB_ICONWARNING, 0u);
  }
  rvMessageBoxes::clearRecords();
  for (int type : {0, 1, 54, 99}) EXPECT_TRUE(manager.styleRoot(static_cast<RvSc::StyleType>(type), &db).isNull());
  EXPECT_TRUE(rvMessageBoxes::records().empty());
}

}  // namespace
