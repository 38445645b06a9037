// Lookups of the alignment style branch: the node of each kind, the kind of a node or style (letter
// case ignored, as the lookups find keys), the captions and help pages of the kinds.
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


// Files a new object in a folder under the name; the id.
AcDbObjectId lookupFile(AcDbDatabase& db, const AcDbObjectId& folderId, const char16_t* name, AcDbObject* object) {
  // Adding to the database comes first because the folder entry stores the id handed out here. The
  // object stays open after the add, so it is closed before the folder is touched. The check is an
  // EXPECT because an ASSERT only compiles in a function returning void, and this one returns the
  // id.
  AcDbObjectId id;
  EXPECT_EQ(db.addAcDbObject(id, object), Acad::eOk);
  object->close();
  AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForWrite);
  folder->setAt(CString(name), id, true);
  return id;
}

// SetUp runs anew before each test, so the ids below are read from the tree as createDatabase has
// just built it. Tests that add branches or rename folders do so after these ids are taken, and
// the ids stay usable because they name objects, not keys.
class StyleManagerLookup : public rvagtest::WorkingDrawingTest {
protected:
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    rvstCheckDrawingStorage(&db);
    // The lookups below need the tree this call builds, so it stops the setup on any answer but 1.
    ASSERT_EQ(manager.createDatabase(&db), 1);
    // The expected nodes are read from the tree key by key, without the manager, so that a wrong
    // answer from the manager's own lookups cannot hide itself in the comparison.
    moduleRoot = rvagtest::nodeEntry(rvstGetStylesRoot(&db), u"Alignments_Root");
    alignment = rvagtest::nodeEntry(moduleRoot, u"Alignment");
    labels = rvagtest::nodeEntry(alignment, u"Alignment_Label_Styles");
    tables = rvagtest::nodeEntry(alignment, u"Alignment_Table_Styles");
  }
  RvAgStyleManager manager;
  AcDbObjectId moduleRoot, alignment, labels, tables;
};

// Walks each pair both ways: kind to node through styleRoot, then node to kind through styleType.
// A key or number changed in one direction only fails here.
TEST_F(StyleManagerLookup, EveryKindFindsItsNode) {
  struct Case {
    RvAg::StyleType kind;
    const char16_t* parent;  // "A": the alignment root, "L": the label folder, "T": the table folder
    const char16_t* key;
  };
  const Case cases[] = {
      {RvAg::kStyleAlignment, u"A", u"Alignment_Object_Styles"},
      {RvAg::kStyleLabelRoot, u"A", u"Alignment_Label_Styles"},
      {RvAg::kStyleTableRoot, u"A", u"Alignment_Table_Styles"},
      {RvAg::kStyleError, u"A", u"Alignment_Error_Styles"},
      {RvAg::kStyleLabelSet, u"L", u"Alignment_Label_Set"},
      {RvAg::kStyleLabelStation, u"L", u"Alignment_Label_Station"},
      {RvAg::kStyleLabelHGP, u"L", u"Alignment_Label_HGP"},
      {RvAg::kStyleLabelPI, u"L", u"Alignment_Label_PI"},
      {RvAg::kStyleLabelEquation, u"L", u"Alignment_Label_Equation"},
      {RvAg::kStyleLabelProfileVGP, u"L", u"Alignment_Label_Profile_VGP"},
      {RvAg::kStyleLabelProfilePVI, u"L", u"Alignment_Label_Profile_PVI"},
      {RvAg::kStyleLabelSO, u"L", u"Alignment_Label_SO"},
      {RvAg::kStyleLabelPointOn, u"L", u"Alignment_Label_Point_On"},
      {RvAg::kStyleLabelTangent, u"L", u"Alignment_Label_Tangent"},
      {RvAg::kStyleLabelCurve, u"L", u"Alignment_Label_Curve"},
      {RvAg::kStyleLabelSpiral, u"L", u"Alignment_Label_Spiral"},
      {RvAg::kStyleLabelBreak, u"L", u"Alignment_Label_Break"},
      {RvAg::kStyleTableEntity, u"T", u"Alignment_Table_Entity"},
      {RvAg::kStyleTablePI, u"T", u"Alignment_Table_PI"},
      {RvAg::kStyleTableSegment, u"T", u"Alignment_Table_Segment"},
      {RvAg::kStyleTableAlongPoint, u"T", u"Alignment_Table_Along_Point"},
  };
  EXPECT_EQ(manager.root(&db), moduleRoot);
  EXPECT_EQ(manager.alignmentRoot(&db), alignment);
  EXPECT_EQ(manager.styleRoot(RvAg::kStyleAlignmentRoot, &db), alignment);
  for (const Case& c : cases) {
    // A CString is made so that == compares text; on two raw char16_t pointers it would compare
    // addresses. For example, kStyleLabelCurve has "L", so its node is sought in the label folder.
    const CString parent = c.parent;
    const AcDbObjectId parentId = parent == u"A" ? alignment : parent == u"L" ? labels : tables;
    const AcDbObjectId node = rvagtest::nodeEntry(parentId, c.key);
    // Stops at a missing node. Without this, a null node would equal a null answer from styleRoot
    // and the next check would pass for a folder that does not exist.
    ASSERT_FALSE(node.isNull()) << static_cast<int>(c.kind);
    EXPECT_EQ(manager.styleRoot(c.kind, &db), node) << static_cast<int>(c.kind);
    EXPECT_EQ(manager.styleType(node), c.kind) << static_cast<int>(c.kind);
  }
  EXPECT_EQ(manager.styleType(moduleRoot), RvAg::kStyleModuleRoot);
  EXPECT_EQ(manager.styleType(alignment), RvAg::kStyleAlignmentRoot);
  // Numbers that must lead to no node in a new drawing. 44, 55, 59, 61 and 74 lie just beside the
  // runs of numbers that have captions in the last test. 71 to 73 are corridor kinds with
  // captions, yet they give null here because createDatabase makes no corridor branch.
  for (int kind : {0, 1, 2, 11, 44, 55, 59, 61, 70, 71, 72, 73, 74, 1000, -1}) {
    EXPECT_TRUE(manager.styleRoot(static_cast<RvAg::StyleType>(kind), &db).isNull()) << kind;
  }
  EXPECT_TRUE(manager.corridorRoot(&db).isNull());
}

// The corridor branch sits beside the alignment node, directly under the module root. It is built
// by hand here since a new drawing lacks it, and the manager must then find it by its keys, with
// no second call of createDatabase.
TEST_F(StyleManagerLookup, CorridorKindsFindTheCorridorBranchWhenADrawingHasIt) {
  AcDbObjectId corridor, set, polyline, surface;
  {
    // The inner braces close the node at their end. The manager's lookups below have to open the
    // same nodes, which could fail while one is still held for writing.
    AcDbObjectPointer<RvDbTreeNode> root(moduleRoot, AcDb::kForWrite);
    corridor = root->create(u"Corridor");
  }
  {
    AcDbObjectPointer<RvDbTreeNode> node(corridor, AcDb::kForWrite);
    set = node->create(u"Corridor_Style_Set");
    polyline = node->create(u"Corridor_Polyline");
    surface = node->create(u"Corridor_Surface");
  }
  EXPECT_EQ(manager.corridorRoot(&db), corridor);
  EXPECT_EQ(manager.styleRoot(RvAg::kStyleCorridorRoot, &db), corridor);
  EXPECT_EQ(manager.styleRoot(RvAg::kStyleCorridorSet, &db), set);
  EXPECT_EQ(manager.styleRoot(RvAg::kStyleCorridorPolyline, &db), polyline);
  EXPECT_EQ(manager.styleRoot(RvAg::kStyleCorridorSurface, &db), surface);
  EXPECT_EQ(manager.styleType(corridor), RvAg::kStyleCorridorRoot);
  EXPECT_EQ(manager.styleType(set), RvAg::kStyleCorridorSet);
  EXPECT_EQ(manager.styleType(polyline), RvAg::kStyleCorridorPolyline);
  EXPECT_EQ(manager.styleType(surface), RvAg::kStyleCorridorSurface);
  // The corridor folders take new styles of their kinds.
  const AcDbObjectId created = manager.createDefault(RvAg::kStyleCorridorPolyline, u"Стандартный", &db);
  // A null id has to stop the test, or it could match a null entry in the next check and hide that
  // nothing was filed.
  ASSERT_FALSE(created.isNull());
  EXPECT_EQ(rvagtest::nodeEntry(polyline, u"Стандартный"), created);
  EXPECT_EQ(manager.styleType(created), RvAg::kStyleCorridorPolyline);
}

TEST_F(StyleManagerLookup, StylesTakeTheirKindFromTheirClassOrTheirFolder) {
  // Each of these goes in a circle: the manager gives the object of a kind, and styleType must
  // lead from that object back to the same kind.
  EXPECT_EQ(manager.styleType(manager.styleStandard(RvAg::kStyleAlignment, &db)), RvAg::kStyleAlignment);
  EXPECT_EQ(manager.styleType(manager.styleStandard(RvAg::kStyleError, &db)), RvAg::kStyleError);
  EXPECT_EQ(manager.styleType(manager.styleStandard(RvAg::kStyleLabelCurve, &db)), RvAg::kStyleLabelCurve);
  EXPECT_EQ(manager.styleType(manager.styleStandard(RvAg::kStyleTableSegment, &db)), RvAg::kStyleTableSegment);
  EXPECT_EQ(manager.styleType(manager.styleExpressionStorage(RvAg::kStyleTablePI, &db)), RvAg::kStyleTablePI);
  // A label style filed elsewhere takes the kind of the folder it is in.
  const AcDbObjectId curveInTangents =
      lookupFile(db, manager.styleRoot(RvAg::kStyleLabelTangent, &db), u"Чужой", new RvDbLabelStyle());
  EXPECT_EQ(manager.styleType(curveInTangents), RvAg::kStyleLabelTangent);
  // A child style asks its parent style.
  AcDbObjectId child;
  {
    // The parent is opened for writing only while the child is made, so that it is closed again
    // when styleType climbs from the child through it to the folder.
    AcDbObjectPointer<RvDbLabelStyle> parent(curveInTangents, AcDb::kForWrite);
    child = parent->create(u"Вариант");
  }
  ASSERT_FALSE(child.isNull());
  EXPECT_EQ(manager.styleType(child), RvAg::kStyleLabelTangent);
  // Label styles in the label set folder, in no folder, or in a node of another branch are of no kind.
  EXPECT_EQ(manager.styleType(
                lookupFile(db, manager.styleRoot(RvAg::kStyleLabelSet, &db), u"Не набор", new RvDbLabelStyle())),
            RvAg::kStyleUnknown);
  // The table style is added to the database but filed in no folder. There are several table
  // kinds, so its class alone cannot tell which one it is.
  AcDbObjectId loose;
  auto* table = new RvDbTableStyle();
  ASSERT_EQ(db.addAcDbObject(loose, table), Acad::eOk);
  table->close();
  EXPECT_EQ(manager.styleType(loose), RvAg::kStyleUnknown);
  // The styles root has no kind of its own, as the next check shows, so an object filed right
  // under it has none to take over.
  EXPECT_EQ(manager.styleType(lookupFile(db, rvstGetStylesRoot(&db), u"Посторонний", new RvDbExpressionStorage())),
            RvAg::kStyleUnknown);
  EXPECT_EQ(manager.styleType(rvstGetStylesRoot(&db)), RvAg::kStyleUnknown);
  EXPECT_EQ(manager.styleType(AcDbObjectId::kNull), RvAg::kStyleUnknown);
}

// Two label styles own each other, so a climb from owner to owner never meets a folder. If
// styleType loses its stop for this, the test hangs instead of reporting a failure.
TEST_F(StyleManagerLookup, AnOwnerChainThatLoopsEndsWithNoKind) {
  AcDbObjectId first, second;
  auto* a = new RvDbLabelStyle();
  auto* b = new RvDbLabelStyle();
  ASSERT_EQ(db.addAcDbObject(first, a), Acad::eOk);
  ASSERT_EQ(db.addAcDbObject(second, b), Acad::eOk);
  // The owners can be set only now, since each needs the id the other got when it was added, and
  // must be set before the closes, while both objects are still open for writing.
  a->setOwnerId(second);
  b->setOwnerId(first);
  a->close();
  b->close();
  EXPECT_EQ(manager.styleType(first), RvAg::kStyleUnknown);
}

// The spelling is changed in both places that hold it, the node's own key and the entry in its
// parent. Finding the node goes by the entry; the test then asks for the kind of the folder and of
// a style in it.
TEST_F(StyleManagerLookup, AFolderKeyInOtherLetterCaseIsFoundAndClassifiedAlike) {
  AcDbObjectId curve = manager.styleRoot(RvAg::kStyleLabelCurve, &db);
  const AcDbObjectId standard = manager.styleStandard(RvAg::kStyleLabelCurve, &db);
  {
    AcDbObjectPointer<RvDbTreeNode> folder(curve, AcDb::kForWrite);
    folder->setKey(u"alignment_label_CURVE");
  }
  {
    AcDbObjectPointer<RvDbTreeNode> parent(labels, AcDb::kForWrite);
    // The entry is looked up by its old spelling, which it still has: only the node's own key has
    // changed so far.
    parent->setAtKey(parent->index(u"Alignment_Label_Curve"), u"alignment_label_CURVE");
  }
  EXPECT_EQ(manager.styleRoot(RvAg::kStyleLabelCurve, &db), curve);
  EXPECT_EQ(manager.styleType(curve), RvAg::kStyleLabelCurve);
  EXPECT_EQ(manager.styleType(standard), RvAg::kStyleLabelCurve);
  // The name is Cyrillic and differs from the filed one only in its first letter, so ignoring case
  // has to work beyond ASCII.
  EXPECT_EQ(manager.styleByName(RvAg::kStyleLabelCurve, u"стандартный", &db), standard);
}

TEST_F(StyleManagerLookup, CaptionsAndHelpPagesOfTheKinds) {
  struct Case {
    // An int, so that the table can also list numbers meant to have no style, such as 0 and 99;
    // the loop casts them.
    int kind;
    const char16_t* caption;
    const char16_t* help;
  };
  // Kinds without a caption of their own get the "unknown" caption and an empty help page. The two
  // are not tied together: 51 to 53 have captions but no page. Rows give plain numbers, so
  // renumbering a kind fails here.
  const Case cases[] = {
      {0, u"Неизвестный стиль", u""},
      {1, u"Неизвестный стиль", u""},
      {10, u"Неизвестный стиль", u""},
      {20, u"Стиль трассы", u"trass_style.htm"},
      {30, u"Неизвестный стиль", u""},
      {31, u"Набор подписей трассы", u"trass_podp1.htm"},
      {32, u"Стиль подписей трассы - Пикет", u"trass_podp1.htm"},
      {33, u"Стиль подписей трассы - Точка геометрии", u"trass_podp1.htm"},
      {34, u"Стиль подписей трассы - Вершина угла", u"ugol_tr.htm"},
      {35, u"Стиль подписей трассы - Резаный пикет", u"trass_podp1.htm"},
      {36, u"Стиль подписей трассы - Профиль - Точка геометрии", u"trass_podp1.htm"},
      {37, u"Стиль подписей трассы - Профиль - Уклоноуказатель", u"trass_podp1.htm"},
      {38, u"Стиль подписей трассы - Пикет - Смещение", u"trass_podp2.htm"},
      {39, u"Стиль подписей трассы - Точка на трассе", u"point_tr.htm"},
      {40, u"Стиль подписей трассы - Прямая", u"segm_tr.htm"},
      {41, u"Стиль подписей трассы - Кривая", u"segm_tr.htm"},
      {42, u"Стиль подписей трассы - Клотоида", u"segm_tr.htm"},
      {43, u"Стиль подписей трассы - Излом", u"segm_tr.htm"},
      {50, u"Неизвестный стиль", u""},
      {51, u"Стиль ведомостей трассы - Разбивочная", u""},
      {52, u"Стиль ведомостей трассы - Углы поворота", u""},
      {53, u"Стиль ведомостей трассы - Элементы плана", u""},
      {54, u"Стиль ведомостей трассы - Объекты вдоль трассы", u"tabl_align_along.htm"},
      {60, u"Стиль отображения нарушений трассы", u"trass_error.htm"},
      {70, u"Неизвестный стиль", u""},
      {71, u"Набор стилей коридора", u"style_corridor.htm"},
      {72, u"Стиль объекта коридора - Струна", u"style_corridor.htm"},
      {73, u"Стиль объекта коридора - Поверхность", u"style_corridor.htm"},
      {99, u"Неизвестный стиль", u""},
  };
  // The checks are EXPECTs and print the number, so one run reports every row that is wrong.
  for (const Case& c : cases) {
    const auto kind = static_cast<RvAg::StyleType>(c.kind);
    EXPECT_EQ(manager.styleTypeString(kind), CString(c.caption)) << c.kind;
    EXPECT_EQ(manager.styleHelpTheme(kind), CString(c.help)) << c.kind;
  }
}

}  // namespace
