// Default styles of the alignment style branch: creating one per kind, refusing a taken name or a kind
// without a creator, the ready-made label styles, the unfiled builders and the expression storages.
#include <memory>

#include "../AlignmentTestSupport.h"
#include "RvAgStyleManager.h"
#include "RvDbExpressionStorage.h"
#include "RvDbLabelStyle.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "RvStDrawingStorage.h"
#include "dbobjptr.h"
#include "rvstTree.h"

namespace {

// Opens the protected creators to the tests.
class DefaultsTestStyleManager : public RvAgStyleManager {
public:
  using RvAgStyleManager::createAdditionalAlignmentLabelStyles;
  using RvAgStyleManager::createDefaultExpressStorage;
};


AcDbObjectId defaultsStorageOf(const AcDbObjectId& folder) {
  AcDbObjectPointer<RvDbTreeNode> node(folder, AcDb::kForRead);
  return node.openStatus() == Acad::eOk ? node->expressionStorageId() : AcDbObjectId::kNull;
}

int defaultsObjectCount(AcDbDatabase& db) {
  AcDbObjectPointer<RvDbTreeNode> root(rvstGetStylesRoot(&db), AcDb::kForRead);
  AcDbObjectIdArray ids;
  root->getAllObjects(ids, false);
  return ids.length();
}

class StyleManagerDefaults : public rvagtest::WorkingDrawingTest {
protected:
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    rvstCheckDrawingStorage(&db);
    ASSERT_EQ(manager.createDatabase(&db), 1);
  }
  // Takes the folder's expression storage away, as folders of older drawings were.
  void dropStorage(RvAg::StyleType kind) {
    AcDbObjectPointer<RvDbTreeNode> folder(manager.styleRoot(kind, &db), AcDb::kForWrite);
    ASSERT_EQ(folder.openStatus(), Acad::eOk);
    folder->setExpressionStorageId(AcDbObjectId::kNull);
  }
  DefaultsTestStyleManager manager;
};

TEST_F(StyleManagerDefaults, ATakenNameCreatesNothingButTheFolderStillGetsItsStorage) {
  dropStorage(RvAg::kStyleLabelCurve);
  const AcDbObjectId folder = manager.styleRoot(RvAg::kStyleLabelCurve, &db);
  const AcDbObjectId standard = manager.styleStandard(RvAg::kStyleLabelCurve, &db);
  EXPECT_TRUE(manager.createDefault(RvAg::kStyleLabelCurve, u"Стандартный", &db).isNull());
  EXPECT_EQ(rvagtest::nodeKeys(folder), std::vector<CString>{CString(u"Стандартный")});
  EXPECT_EQ(manager.styleStandard(RvAg::kStyleLabelCurve, &db), standard);
  EXPECT_FALSE(defaultsStorageOf(folder).isNull());
  // Names are keys without regard to letter case.
  EXPECT_TRUE(manager.createDefault(RvAg::kStyleAlignment, u"СТАНДАРТНЫЙ", &db).isNull());
  EXPECT_TRUE(manager.createDefault(RvAg::kStyleError, u"Стандартный", &db).isNull());
}

TEST_F(StyleManagerDefaults, ThePlanElementsTableFolderNeverGetsAStorage) {
  struct Case {
    RvAg::StyleType kind;
    bool storage;
  };
  for (const Case& c : {Case{RvAg::kStyleTableEntity, true}, Case{RvAg::kStyleTablePI, true},
                        Case{RvAg::kStyleTableSegment, false}, Case{RvAg::kStyleTableAlongPoint, true}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    dropStorage(c.kind);
    const AcDbObjectId id = manager.createDefault(c.kind, u"Вторая", &db);
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(manager.styleByName(c.kind, u"вторая", &db), id);
    EXPECT_EQ(!defaultsStorageOf(manager.styleRoot(c.kind, &db)).isNull(), c.storage);
    AcDbObjectPointer<RvDbTableStyle> style(id, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    EXPECT_EQ(style->name(), CString(u"Вторая"));
    EXPECT_EQ(style->typeString(), manager.styleTypeString(c.kind));
    EXPECT_EQ(style->createdName(), CString(u"VESTRA"));
    EXPECT_EQ(manager.styleType(id), c.kind);
  }
}

TEST_F(StyleManagerDefaults, KindsWithoutACreatorCreateNothing) {
  const int before = defaultsObjectCount(db);
  for (RvAg::StyleType kind : {RvAg::kStyleUnknown, RvAg::kStyleModuleRoot, RvAg::kStyleAlignmentRoot,
                               RvAg::kStyleLabelRoot, RvAg::kStyleTableRoot, RvAg::kStyleCorridorRoot,
                               static_cast<RvAg::StyleType>(44), static_cast<RvAg::StyleType>(-3)}) {
    EXPECT_TRUE(manager.createDefault(kind, u"Новый", &db).isNull()) << static_cast<int>(kind);
  }
  EXPECT_EQ(defaultsObjectCount(db), before);
}

TEST_F(StyleManagerDefaults, EveryNewStyleCarriesItsKindsCaptionAndTheBuiltInAuthor) {
  struct Case {
    RvAg::StyleType kind;
    const char16_t* caption;
  };
  const Case cases[] = {
      {RvAg::kStyleAlignment, u"Стиль трассы"},
      {RvAg::kStyleError, u"Стиль отображения нарушений трассы"},
      {RvAg::kStyleLabelSO, u"Стиль подписей трассы - Пикет - Смещение"},
      {RvAg::kStyleLabelProfilePVI, u"Стиль подписей трассы - Профиль - Уклоноуказатель"},
      {RvAg::kStyleTableAlongPoint, u"Стиль ведомостей трассы - Объекты вдоль трассы"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const AcDbObjectId id = manager.createDefault(c.kind, u"Мой стиль", &db);
    ASSERT_FALSE(id.isNull());
    AcDbObjectPointer<RvDbStyleObject> style(id, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    EXPECT_EQ(style->name(), CString(u"Мой стиль"));
    EXPECT_EQ(style->typeString(), CString(c.caption));
    EXPECT_EQ(style->createdName(), CString(u"VESTRA"));
    EXPECT_EQ(style->modifiedName(), CString(u"VESTRA"));
    EXPECT_EQ(style->ownerId(), manager.styleRoot(c.kind, &db));
    EXPECT_EQ(manager.styleType(id), c.kind);
    if (auto* label = RvDbLabelStyle::cast(style.object())) { EXPECT_TRUE(label->layout().useScale().value()); }
  }
}

TEST_F(StyleManagerDefaults, TheReadyMadeLabelStylesAreMadeOnce) {
  manager.createAdditionalAlignmentLabelStyles(&db);
  manager.createAdditionalAlignmentLabelStyles(&db);
  EXPECT_EQ(rvagtest::nodeKeys(manager.styleRoot(RvAg::kStyleLabelStation, &db)),
            (std::vector<CString>{u"Стандартный", u"Начало и Конец"}));
  EXPECT_EQ(rvagtest::nodeKeys(manager.styleRoot(RvAg::kStyleLabelHGP, &db)),
            (std::vector<CString>{u"Стандартный", u"Переход Прямая - Кривая", u"Переход Прямая - Клотоида"}));
  AcDbObjectPointer<RvDbLabelStyle> tangentCurve(
      manager.styleByName(RvAg::kStyleLabelHGP, u"Переход Прямая - Кривая", &db), AcDb::kForRead);
  ASSERT_EQ(tangentCurve.openStatus(), Acad::eOk);
  EXPECT_EQ(tangentCurve->typeString(), CString(u"Стиль подписей трассы - Точка геометрии"));
  EXPECT_TRUE(tangentCurve->layout().useScale().value());
  EXPECT_EQ(tangentCurve->createdName(), CString(u"VESTRA"));
}

TEST_F(StyleManagerDefaults, AnExistingStorageIsKept) {
  const AcDbObjectId folder = manager.styleRoot(RvAg::kStyleLabelPI, &db);
  const AcDbObjectId storage = defaultsStorageOf(folder);
  ASSERT_FALSE(storage.isNull());
  manager.createDefaultExpressStorage(RvAg::kStyleLabelPI, &db);
  ASSERT_FALSE(manager.createDefault(RvAg::kStyleLabelPI, u"Ещё один", &db).isNull());
  EXPECT_EQ(defaultsStorageOf(folder), storage);
  EXPECT_EQ(manager.styleExpressionStorage(RvAg::kStyleLabelPI, &db), storage);
  EXPECT_EQ(manager.styleType(storage), RvAg::kStyleLabelPI);
}

TEST_F(StyleManagerDefaults, UnfiledBuildersAnswerOnlyTheirKinds) {
  for (int kind = RvAg::kStyleLabelStation; kind <= RvAg::kStyleLabelBreak; ++kind) {
    const auto type = static_cast<RvAg::StyleType>(kind);
    std::unique_ptr<RvDbLabelStyle> style = manager.createDefaultLabelStyle(type, u"Подпись");
    ASSERT_TRUE(style) << kind;
    EXPECT_FALSE(style->isDatabaseResident());
    EXPECT_EQ(style->name(), CString(u"Подпись"));
    EXPECT_EQ(style->typeString(), manager.styleTypeString(type));
    EXPECT_TRUE(style->layout().useScale().value());
    EXPECT_EQ(style->createdName(), CString(u"VESTRA"));
  }
  for (int kind = RvAg::kStyleTableEntity; kind <= RvAg::kStyleTableAlongPoint; ++kind) {
    const auto type = static_cast<RvAg::StyleType>(kind);
    std::unique_ptr<RvDbTableStyle> style = manager.createDefaultTableStyle(type, u"Ведомость");
    ASSERT_TRUE(style) << kind;
    EXPECT_EQ(style->name(), CString(u"Ведомость"));
    EXPECT_EQ(style->typeString(), manager.styleTypeString(type));
    EXPECT_EQ(style->createdName(), CString(u"VESTRA"));
  }
  for (int kind : {0, 20, 31, 44, 50, 51, 54, 55}) {
    if (kind < RvAg::kStyleTableEntity || kind > RvAg::kStyleTableAlongPoint) {
      EXPECT_FALSE(manager.createDefaultTableStyle(static_cast<RvAg::StyleType>(kind), u"x")) << kind;
    }
    EXPECT_FALSE(manager.createDefaultLabelStyle(static_cast<RvAg::StyleType>(kind), u"x")) << kind;
  }
}

TEST_F(StyleManagerDefaults, AMissingFolderCreatesNothing) {
  const AcDbObjectId folder = manager.styleRoot(RvAg::kStyleLabelSpiral, &db);
  {
    AcDbObjectPointer<RvDbTreeNode> labels(manager.styleRoot(RvAg::kStyleLabelRoot, &db), AcDb::kForWrite);
    labels->remove(CString(u"Alignment_Label_Spiral"));
  }
  EXPECT_TRUE(manager.createDefault(RvAg::kStyleLabelSpiral, u"Новый", &db).isNull());
  EXPECT_EQ(rvagtest::nodeKeys(folder), std::vector<CString>{CString(u"Стандартный")});
  {
    AcDbObjectPointer<RvDbTreeNode> busy(manager.styleRoot(RvAg::kStyleAlignment, &db), AcDb::kForWrite);
    EXPECT_TRUE(manager.createDefault(RvAg::kStyleAlignment, u"Новый", &db).isNull());
  }
  EXPECT_TRUE(manager.styleByName(RvAg::kStyleAlignment, u"Новый", &db).isNull());
}

}  // namespace
