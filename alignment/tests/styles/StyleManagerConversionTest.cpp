// Conversion of alignment style branches written by earlier releases: the label folders version 0
// lacked, the renamed curve angle value, dragging and curved text, the table styles of versions 1 and
// 2, and branches of the current or a newer version.
#include <vector>

#include "../AlignmentTestSupport.h"
#include "RvAgStyleManager.h"
#include "RvDbLabelStyle.h"
#include "RvDbTreeNode.h"
#include "RvRsLabelEntityText.h"
#include "RvStDrawingStorage.h"
#include "dbobjptr.h"
#include "rvstTree.h"

namespace {

// Only fields named exactly "Угол поворота" are renamed, each keeping its format.
constexpr char16_t kAngleText[] =
    u"Угол <[Угол поворота(P2)]> R=<[Радиус(P1)]> <[Угол поворота(Ud|P0)]> <[Угол поворота трассы(P1)]>";
constexpr char16_t kRenamedAngleText[] =
    u"Угол <[Угол кривой(P2)]> R=<[Радиус(P1)]> <[Угол кривой(Ud|P0)]> <[Угол поворота трассы(P1)]>";


int conversionData(const AcDbObjectId& node) {
  AcDbObjectPointer<RvDbTreeNode> tree(node, AcDb::kForRead);
  return tree.openStatus() == Acad::eOk ? tree->data() : -1;
}

// A label style of an earlier release: one text, dragging as given.
struct OldLabelStyle {
  const char16_t* folder;
  const char16_t* name;
  const char16_t* text;
  bool draggable;
};

struct OldLabelState {
  CString text;
  bool draggable = false;
  bool curvedText = false;
};

class StyleManagerConversion : public rvagtest::WorkingDrawingTest {
protected:
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    rvstCheckDrawingStorage(&db);
  }

  // The branch as an earlier release left it: the module root, the alignment root with the version and
  // the label folders of version 0 with the given styles, nothing else.
  void buildOldBranch(int version, const std::vector<OldLabelStyle>& styles) {
    {
      AcDbObjectPointer<RvDbTreeNode> root(rvstGetStylesRoot(&db), AcDb::kForWrite);
      moduleRoot = root->create(u"Alignments_Root", u"ТРАССЫ");
    }
    {
      AcDbObjectPointer<RvDbTreeNode> module(moduleRoot, AcDb::kForWrite);
      alignment = module->create(u"Alignment", u"Трасса", version);
    }
    {
      AcDbObjectPointer<RvDbTreeNode> root(alignment, AcDb::kForWrite);
      root->create(u"Alignment_Object_Styles", u"Стили трассы", 0, true);
      labels = root->create(u"Alignment_Label_Styles", u"Стили подписей");
    }
    {
      AcDbObjectPointer<RvDbTreeNode> folder(labels, AcDb::kForWrite);
      for (const char16_t* key : {u"Alignment_Label_Set", u"Alignment_Label_Station", u"Alignment_Label_HGP",
                                  u"Alignment_Label_PI", u"Alignment_Label_Equation", u"Alignment_Label_SO",
                                  u"Alignment_Label_Tangent", u"Alignment_Label_Curve", u"Alignment_Label_Spiral"}) {
        folder->create(key, u"", 0, true);
      }
    }
    for (const OldLabelStyle& old : styles) {
      auto* style = new RvDbLabelStyle();
      style->setName(old.name);
      style->canBeDragged().setValue(old.draggable);
      auto* text = new RvRsLabelEntityText(nullptr);
      text->contents() = CString(old.text);
      EXPECT_TRUE(style->layout().append(text));
      AcDbObjectId id;
      ASSERT_EQ(db.addAcDbObject(id, style), Acad::eOk);
      style->close();
      AcDbObjectPointer<RvDbTreeNode> folder(rvagtest::nodeEntry(labels, old.folder), AcDb::kForWrite);
      ASSERT_EQ(folder.openStatus(), Acad::eOk);
      folder->setAt(CString(old.name), id, true);
    }
  }

  OldLabelState labelState(const char16_t* folder, const char16_t* name) {
    OldLabelState state;
    AcDbObjectPointer<RvDbLabelStyle> style(rvagtest::nodeEntry(rvagtest::nodeEntry(labels, folder), name),
                                            AcDb::kForRead);
    if (style.openStatus() != Acad::eOk) return state;
    auto* text = dynamic_cast<RvRsLabelEntityText*>(style->layout().at(0));
    if (text != nullptr) state.text = text->contents().value();
    state.draggable = style->canBeDragged().value();
    state.curvedText = style->layout().allowCurvedText();
    return state;
  }

  RvAgStyleManager manager;
  AcDbObjectId moduleRoot, alignment, labels;
};

const std::vector<OldLabelStyle> kOldStyles = {
    {u"Alignment_Label_Curve", u"Кривая старая", kAngleText, false},
    {u"Alignment_Label_Tangent", u"Прямая старая", kAngleText, false},
    {u"Alignment_Label_Spiral", u"Клотоида старая", kAngleText, true},
    {u"Alignment_Label_SO", u"Смещение старое", u"<[Смещение(P2)]>", false},
    {u"Alignment_Label_Station", u"Пикет старый", u"<[Пикет(P2)]>", false},
};

TEST_F(StyleManagerConversion, VersionZeroGetsTheThirteenLabelFoldersInOrder) {
  buildOldBranch(0, kOldStyles);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(conversionData(alignment), 3);
  EXPECT_EQ(rvagtest::nodeKeys(labels),
            (std::vector<CString>{u"Alignment_Label_Set", u"Alignment_Label_Station", u"Alignment_Label_HGP",
                                  u"Alignment_Label_PI", u"Alignment_Label_Equation", u"Alignment_Label_Profile_VGP",
                                  u"Alignment_Label_Profile_PVI", u"Alignment_Label_SO", u"Alignment_Label_Point_On",
                                  u"Alignment_Label_Tangent", u"Alignment_Label_Curve", u"Alignment_Label_Spiral",
                                  u"Alignment_Label_Break"}));
  struct NewFolder {
    const char16_t* key;
    const char16_t* caption;
  };
  for (const NewFolder& added :
       {NewFolder{u"Alignment_Label_Profile_VGP", u"Профиль - Точка геометрии"},
        NewFolder{u"Alignment_Label_Profile_PVI", u"Профиль - Уклоноуказатель"},
        NewFolder{u"Alignment_Label_Point_On", u"Точка на трассе"}, NewFolder{u"Alignment_Label_Break", u"Излом"}}) {
    const AcDbObjectId folder = rvagtest::nodeEntry(labels, added.key);
    AcDbObjectPointer<RvDbTreeNode> node(folder, AcDb::kForRead);
    ASSERT_EQ(node.openStatus(), Acad::eOk);
    EXPECT_EQ(node->caption(), CString(added.caption));
    EXPECT_TRUE(node->needSort());
    EXPECT_EQ(node->data(), 0);
    EXPECT_FALSE(node->expressionStorageId().isNull());
    EXPECT_EQ(rvagtest::nodeKeys(folder), std::vector<CString>{CString(u"Стандартный")});
  }
  // Every label kind folder has its storage; the old folders kept their styles and got no standard one.
  for (int kind = RvAg::kStyleLabelStation; kind <= RvAg::kStyleLabelBreak; ++kind) {
    EXPECT_FALSE(manager.styleExpressionStorage(static_cast<RvAg::StyleType>(kind), &db).isNull()) << kind;
  }
  EXPECT_EQ(rvagtest::nodeKeys(rvagtest::nodeEntry(labels, u"Alignment_Label_Curve")),
            std::vector<CString>{CString(u"Кривая старая")});
  // The check styles and the table styles come with the conversion.
  EXPECT_EQ(rvagtest::nodeKeys(manager.styleRoot(RvAg::kStyleError, &db)),
            std::vector<CString>{CString(u"Стандартный")});
  for (int kind = RvAg::kStyleTableEntity; kind <= RvAg::kStyleTableAlongPoint; ++kind) {
    EXPECT_EQ(rvagtest::nodeKeys(manager.styleRoot(static_cast<RvAg::StyleType>(kind), &db)),
              std::vector<CString>{CString(u"Стандартный")})
        << kind;
  }
  EXPECT_TRUE(manager.styleExpressionStorage(RvAg::kStyleTableSegment, &db).isNull());
}

TEST_F(StyleManagerConversion, TheCurveAngleIsRenamedInCurveStylesOnly) {
  buildOldBranch(0, kOldStyles);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(labelState(u"Alignment_Label_Curve", u"Кривая старая").text, CString(kRenamedAngleText));
  EXPECT_EQ(labelState(u"Alignment_Label_Tangent", u"Прямая старая").text, CString(kAngleText));
  EXPECT_EQ(labelState(u"Alignment_Label_Spiral", u"Клотоида старая").text, CString(kAngleText));
}

TEST_F(StyleManagerConversion, DraggingAndCurvedTextAreAllowedWhereTheyApply) {
  buildOldBranch(0, kOldStyles);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  struct Case {
    const char16_t* folder;
    const char16_t* name;
    bool draggable;
    bool curvedText;
  };
  const Case cases[] = {
      {u"Alignment_Label_SO", u"Смещение старое", true, false},
      {u"Alignment_Label_Tangent", u"Прямая старая", true, false},
      {u"Alignment_Label_Curve", u"Кривая старая", true, true},
      {u"Alignment_Label_Spiral", u"Клотоида старая", true, true},
      {u"Alignment_Label_Point_On", u"Стандартный", true, true},
      {u"Alignment_Label_Break", u"Стандартный", true, false},
      // Station labels are not among the kinds that are dragged.
      {u"Alignment_Label_Station", u"Пикет старый", false, false},
  };
  for (const Case& c : cases) {
    const OldLabelState state = labelState(c.folder, c.name);
    EXPECT_EQ(state.draggable, c.draggable) << static_cast<int>(&c - cases);
    EXPECT_EQ(state.curvedText, c.curvedText) << static_cast<int>(&c - cases);
  }
}

class StyleManagerIntermediateVersion : public StyleManagerConversion, public ::testing::WithParamInterface<int> {};

TEST_P(StyleManagerIntermediateVersion, GetsOnlyTheTableStyles) {
  buildOldBranch(GetParam(), kOldStyles);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(conversionData(alignment), 3);
  EXPECT_EQ(rvagtest::nodeKeys(labels).size(), 9u);
  EXPECT_EQ(labelState(u"Alignment_Label_Curve", u"Кривая старая").text, CString(kAngleText));
  EXPECT_FALSE(labelState(u"Alignment_Label_SO", u"Смещение старое").draggable);
  EXPECT_TRUE(manager.styleExpressionStorage(RvAg::kStyleLabelCurve, &db).isNull());
  EXPECT_TRUE(manager.styleRoot(RvAg::kStyleError, &db).isNull());
  EXPECT_EQ(rvagtest::nodeKeys(alignment).front(), CString(u"Alignment_Object_Styles"));
  for (int kind = RvAg::kStyleTableEntity; kind <= RvAg::kStyleTableAlongPoint; ++kind) {
    EXPECT_EQ(rvagtest::nodeKeys(manager.styleRoot(static_cast<RvAg::StyleType>(kind), &db)),
              std::vector<CString>{CString(u"Стандартный")})
        << kind;
  }
  EXPECT_TRUE(manager.styleExpressionStorage(RvAg::kStyleTableSegment, &db).isNull());
  EXPECT_FALSE(manager.styleExpressionStorage(RvAg::kStyleTableEntity, &db).isNull());
}

INSTANTIATE_TEST_SUITE_P(Versions, StyleManagerIntermediateVersion, ::testing::Values(1, 2));

// The current version and newer ones are left alone apart from the settings; a newer version is kept.
class StyleManagerCurrentVersion : public StyleManagerConversion, public ::testing::WithParamInterface<int> {};

TEST_P(StyleManagerCurrentVersion, ChangesNoStyleAndNeverLowersTheVersion) {
  buildOldBranch(GetParam(), kOldStyles);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(conversionData(alignment), GetParam());
  EXPECT_EQ(rvagtest::nodeKeys(labels).size(), 9u);
  EXPECT_TRUE(manager.styleRoot(RvAg::kStyleTableRoot, &db).isNull());
  EXPECT_EQ(labelState(u"Alignment_Label_Curve", u"Кривая старая").text, CString(kAngleText));
}

INSTANTIATE_TEST_SUITE_P(Versions, StyleManagerCurrentVersion, ::testing::Values(3, 4, 17));

TEST_F(StyleManagerConversion, ALabelFolderThatCannotBeOpenedEndsVersionZeroWithoutRaisingIt) {
  buildOldBranch(0, kOldStyles);
  {
    AcDbObjectPointer<RvDbTreeNode> busy(labels, AcDb::kForWrite);
    EXPECT_EQ(manager.createDatabase(&db), 0);
  }
  EXPECT_EQ(conversionData(alignment), 0);
  EXPECT_EQ(rvagtest::nodeKeys(labels).size(), 9u);
  // The next load converts.
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(rvagtest::nodeKeys(labels).size(), 13u);
  EXPECT_EQ(conversionData(alignment), 3);
}

TEST_F(StyleManagerConversion, RepeatingTheConversionMakesNothingTwice) {
  buildOldBranch(0, kOldStyles);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  {
    // Back to version 0 with everything in place: the conversion must find what it made.
    AcDbObjectPointer<RvDbTreeNode> root(alignment, AcDb::kForWrite);
    root->setData(0);
  }
  AcDbObjectIdArray before;
  {
    AcDbObjectPointer<RvDbTreeNode> root(moduleRoot, AcDb::kForRead);
    root->getAllObjects(before, false);
  }
  ASSERT_EQ(manager.createDatabase(&db), 1);
  AcDbObjectIdArray after;
  {
    AcDbObjectPointer<RvDbTreeNode> root(moduleRoot, AcDb::kForRead);
    root->getAllObjects(after, false);
  }
  EXPECT_EQ(after.length(), before.length());
  EXPECT_EQ(labelState(u"Alignment_Label_Curve", u"Кривая старая").text, CString(kRenamedAngleText));
}

}  // namespace
