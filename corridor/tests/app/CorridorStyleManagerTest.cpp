// The corridor style tree of a drawing: what createDatabase builds in a new drawing (nodes, standard
// styles, the further point and link styles, label styles, the default code style set and the
// settings), that a second run and a reopened drawing change nothing, that a user's style is kept, and
// the kinds the manager tells of nodes and styles.
#include <gtest/gtest.h>

#include <vector>

#include "../CorridorTestSupport.h"
#include "RvCrStyleManager.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbCorridorLinkStyle.h"
#include "RvDbCorridorPointStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbSettingsCorridor.h"
#include "RvDbTreeNode.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelEntityText.h"
#include "dbobjptr.h"

namespace {

using rvcrtest::CorridorDocumentTest;

// The kinds whose node must also hold a standard style. The tests ask styleStandard for each of
// them, so a kind without such a style belongs in kFolders.
constexpr RvCr::StyleType kStyleNodes[] = {
    RvCr::kStyleSet,         RvCr::kStyleObjectPoint, RvCr::kStyleObjectLink,
    RvCr::kStyleObjectShape, RvCr::kStyleLabelPoint,  RvCr::kStyleLabelLink,
    RvCr::kStyleLabelShape,  RvCr::kStyleObjectSlope, RvCr::kStyleObjectSurfaceDesc,
    RvCr::kStyleAssembly};
// For these kinds the tests ask only that the node exists, not that it holds a standard style.
constexpr RvCr::StyleType kFolders[] = {RvCr::kStyleRoot,   RvCr::kStyleCommon,          RvCr::kStyleObjects,
                                        RvCr::kStyleLabels, RvCr::kStyleSurfaceDescRoot, RvCr::kStyleAssemblyRoot};

// Every key and id under every node of the subtree, in node order.
std::vector<std::pair<CString, AcDbObjectId>> treeContents(AcDbDatabase* db) {
  // The nodes are walked in the fixed order of the two tables, so two results can be compared
  // directly as vectors. The order of the entries within a node counts as well.
  const RvCrStyleManager manager;
  std::vector<std::pair<CString, AcDbObjectId>> all;
  for (const auto* list : {&kFolders[0], &kStyleNodes[0]}) {
    // The loop variable is a plain pointer that no longer knows its array's length, so the length
    // is chosen by comparing it with the start of kFolders.
    const size_t n = list == &kFolders[0] ? std::size(kFolders) : std::size(kStyleNodes);
    for (size_t i = 0; i < n; ++i) {
      AcDbObjectPointer<RvDbTreeNode> node(manager.styleRoot(list[i], db), AcDb::kForRead);
      // A node that can't be opened adds nothing. Two drawings that lack the same node therefore
      // compare equal here, and the presence of the nodes is checked separately in the test of the
      // new drawing.
      if (node.openStatus() != Acad::eOk) continue;
      for (int k = 0; k < node->count(); ++k) {
        CString key;
        AcDbObjectId id;
        node->at(k, key, id);
        all.emplace_back(key, id);
      }
    }
  }
  return all;
}

// Gives a null id when the node can't be opened, so a caller sees a missing node through the same
// isNull or openStatus check as a missing style.
AcDbObjectId childOf(AcDbDatabase* db, RvCr::StyleType type, const CString& key) {
  AcDbObjectPointer<RvDbTreeNode> node(RvCrStyleManager().styleRoot(type, db), AcDb::kForRead);
  if (node.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  return node->at(key);
}

// treeContents and childOf use managers of their own and must find the same nodes as this one, so
// a node has to be found from the drawing that is passed in and not from what createDatabase left
// in the manager.
class CorridorStyleManager : public CorridorDocumentTest {
protected:
  RvCrStyleManager manager;
};

TEST_F(CorridorStyleManager, NewDrawingGetsEveryNodeStandardStylesAndSettings) {
  ASSERT_EQ(manager.createDatabase(db), 1);
  for (RvCr::StyleType type : kFolders) EXPECT_FALSE(manager.styleRoot(type, db).isNull()) << type;
  for (RvCr::StyleType type : kStyleNodes) {
    EXPECT_FALSE(manager.styleStandard(type, db).isNull()) << type;
    // styleType is the reverse of styleRoot and styleStandard: it must find the kind again from
    // the id alone, for the node itself and for a style inside it.
    EXPECT_EQ(manager.styleType(manager.styleRoot(type, db)), type);
    EXPECT_EQ(manager.styleType(manager.styleStandard(type, db)), type);
  }
  EXPECT_FALSE(childOf(db, RvCr::kStyleObjectPoint, u"Помеченная точка").isNull());
  {
    AcDbObjectPointer<RvDbCorridorPointStyle> marked(childOf(db, RvCr::kStyleObjectPoint, u"Помеченная точка"),
                                                     AcDb::kForRead);
    ASSERT_EQ(marked.openStatus(), Acad::eOk);
    EXPECT_EQ(marked->markerType(), RvCr::kMarkerDiagonalCross);
    // The additional markers are bit flags. Equality with the combined value requires both bits to
    // be set and no other.
    EXPECT_EQ(marked->additionalMarkerType(), RvCr::kAdditionalSquare | RvCr::kAdditionalCircle);
    EXPECT_EQ(marked->displayStyle2dAt(0)->color().colorIndex(), 1);
    EXPECT_EQ(marked->typeString(), CString(u"Стиль объекта точка"));
  }
  // The drawing has no linetype "Dashed": the layout links get a null linetype.
  const struct {
    const ACHAR* name;
    int color;
  } links[] = {{u"Компоновка", 1}, {u"Компоновка - да", 1}, {u"Компоновка - нет", 5}};
  for (const auto& link : links) {
    AcDbObjectPointer<RvDbCorridorLinkStyle> style(childOf(db, RvCr::kStyleObjectLink, link.name), AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk) << link.color;
    EXPECT_EQ(style->displayStyle2dAt(0)->color().colorIndex(), link.color);
    EXPECT_TRUE(style->displayStyle2dAt(0)->linetypeId().isNull());
  }
  {
    AcDbObjectPointer<RvDbLabelStyle> label(manager.styleStandard(RvCr::kStyleLabelLink, db), AcDb::kForRead);
    ASSERT_EQ(label.openStatus(), Acad::eOk);
    EXPECT_EQ(label->typeString(), CString(u"Стиль подписи звено"));
    EXPECT_FALSE(label->layout().useScale().value());
    ASSERT_EQ(label->layout().count(), 1);
    // asText gives null for an entity that is not a text, so the pointer is checked before the
    // text's fields are read.
    RvRsLabelEntityText* text = label->layout().at(0)->asText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->name(), CString(u"Уклон (Текст)"));
    EXPECT_EQ(text->anchorPoint().value(), 4);
    EXPECT_DOUBLE_EQ(text->height().value(), 0.2);
    EXPECT_NE(text->contents().value().Find(u"Текущий код звена"), -1);
  }
  // The settings take the standard assembly style and code style set.
  AcDbObjectPointer<RvDbSettingsCorridor> settings(manager.settings(db), AcDb::kForRead);
  ASSERT_EQ(settings.openStatus(), Acad::eOk);
  // A settings object filled without a style tree has null style ids, so equal and non-null ids
  // here mean that the styles were there before the settings took them.
  EXPECT_EQ(settings->styleId(RvCr::kStyleAssembly), manager.styleStandard(RvCr::kStyleAssembly, db));
  EXPECT_EQ(settings->styleId(RvCr::kStyleSet), manager.styleStandard(RvCr::kStyleSet, db));
  EXPECT_EQ(settings->layerName(RvCr::kObjectRedSection), CString(u"Т_КОРИДОРЫ_СЕЧЕНИЯ"));
}

// Two rules are checked: the entries for default and missing codes take the standard style of
// their kind, and a named entry uses one text both as its code and as the key of its style in the
// tree.
TEST_F(CorridorStyleManager, DefaultCodeStyleSetTakesTheStandardAndNamedStyles) {
  ASSERT_EQ(manager.createDatabase(db), 1);
  AcDbObjectPointer<RvDbCorridorCodeStyleSet> set(manager.styleStandard(RvCr::kStyleSet, db), AcDb::kForRead);
  ASSERT_EQ(set.openStatus(), Acad::eOk);
  EXPECT_EQ(set->typeString(), CString(u"Базовый стиль"));
  EXPECT_EQ(set->pointCodeDefault()->objectStyleId(), manager.styleStandard(RvCr::kStyleObjectPoint, db));
  EXPECT_EQ(set->pointCodeNoCodes()->objectStyleId(), manager.styleStandard(RvCr::kStyleObjectPoint, db));
  EXPECT_EQ(set->shapeCodeDefault()->objectStyleId(), manager.styleStandard(RvCr::kStyleObjectShape, db));
  // Label styles are not filled in by default, unlike the object styles next to them.
  EXPECT_TRUE(set->linkCodeDefault()->labelStyleId().isNull());
  ASSERT_EQ(set->pointsCount(), 1);
  EXPECT_EQ(set->pointAt(0)->code(), CString(u"Помеченная точка"));
  EXPECT_EQ(set->pointAt(0)->objectStyleId(), childOf(db, RvCr::kStyleObjectPoint, u"Помеченная точка"));
  // The count is asserted before linkAt(2) is used. The layout links must keep the order in which
  // the set lists them, since the last one is found by index.
  ASSERT_EQ(set->linksCount(), 3);
  EXPECT_EQ(set->linkAt(2)->code(), CString(u"Компоновка - нет"));
  EXPECT_EQ(set->linkAt(2)->objectStyleId(), childOf(db, RvCr::kStyleObjectLink, u"Компоновка - нет"));
  EXPECT_EQ(set->shapesCount(), 0);
}

// The comparison includes the object ids, so a style that was deleted and built again under the
// same key would also be found.
TEST_F(CorridorStyleManager, SecondRunAndReopenedDrawingChangeNothing) {
  ASSERT_EQ(manager.createDatabase(db), 1);
  const auto first = treeContents(db);
  ASSERT_EQ(manager.createDatabase(db), 1);
  EXPECT_EQ(treeContents(db), first);
  std::vector<Adesk::UInt8> file;
  ASSERT_EQ(db->writeToBuffer(file), Acad::eOk);
  AcDbDatabase back;
  ASSERT_EQ(back.readFromBuffer(file.data(), file.size()), Acad::eOk);
  const auto reopened = treeContents(&back);
  // The sizes must agree before the loop at the end, which indexes both lists with the same
  // counter.
  ASSERT_EQ(reopened.size(), first.size());
  ASSERT_EQ(manager.createDatabase(&back), 1);
  EXPECT_EQ(treeContents(&back), reopened);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(reopened[i].first, first[i].first);
    // An object id belongs to its own open drawing and differs after reading. The handle is stored
    // in the file, so it is what identifies the same object in both drawings.
    EXPECT_EQ(reopened[i].second.handle(), first[i].second.handle());
  }
}

// Removing the standard style gives createDatabase something to repair in this node. It must add
// that one style again and leave the marked point style beside it as the same object.
TEST_F(CorridorStyleManager, UsersMarkedPointStyleIsKept) {
  ASSERT_EQ(manager.createDatabase(db), 1);
  const AcDbObjectId marked = childOf(db, RvCr::kStyleObjectPoint, u"Помеченная точка");
  {
    // The node is open for write only inside this block; it must be closed before createDatabase
    // opens the same node.
    AcDbObjectPointer<RvDbTreeNode> node(manager.styleRoot(RvCr::kStyleObjectPoint, db), AcDb::kForWrite);
    ASSERT_EQ(node.openStatus(), Acad::eOk);
    node->remove(CString(u"Стандартный"));
  }
  ASSERT_TRUE(manager.styleStandard(RvCr::kStyleObjectPoint, db).isNull());
  ASSERT_EQ(manager.createDatabase(db), 1);
  EXPECT_FALSE(manager.styleStandard(RvCr::kStyleObjectPoint, db).isNull());
  EXPECT_EQ(childOf(db, RvCr::kStyleObjectPoint, u"Помеченная точка"), marked);
  AcDbObjectPointer<RvDbTreeNode> node(manager.styleRoot(RvCr::kStyleObjectPoint, db), AcDb::kForRead);
  // The standard style and the marked one make two entries; a second marked style would make
  // three.
  EXPECT_EQ(node->count(), 2);
}

TEST_F(CorridorStyleManager, KindsOfNodesAndStyles) {
  ASSERT_EQ(manager.createDatabase(db), 1);
  EXPECT_TRUE(manager.styleRoot(static_cast<RvCr::StyleType>(2), db).isNull());
  EXPECT_TRUE(manager.styleRoot(static_cast<RvCr::StyleType>(52), db).isNull());
  EXPECT_EQ(manager.styleTypeString(RvCr::kStyleNone), CString(u"Неизвестный стиль"));
  EXPECT_EQ(manager.styleTypeString(RvCr::kStyleObjectSlope), CString(u"Стиль объекта откос"));
  // A point object style is not a label kind, so no label style is created for it.
  EXPECT_EQ(manager.createDefaultLabelStyle(RvCr::kStyleObjectPoint, u"x"), nullptr);
  EXPECT_EQ(manager.styleType(AcDbObjectId::kNull), RvCr::kStyleNone);
  // A node whose key differs from "Common" only in letter case is of no kind.
  AcDbObjectId odd;
  {
    AcDbObjectPointer<RvDbTreeNode> objects(manager.rootObjects(db), AcDb::kForWrite);
    odd = objects->create(u"common", u"Общие");
  }
  EXPECT_EQ(manager.styleType(odd), RvCr::kStyleNone);
  // A label style with no owner, and the settings object, are of no kind.
  std::unique_ptr<RvDbLabelStyle> loose(manager.createDefaultLabelStyle(RvCr::kStyleLabelShape, u"Площадь"));
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->typeString(), CString(u"Стиль подписи фигура"));
  AcDbObjectId looseId;
  // The drawing takes over the object once it is added, so the unique_ptr has to give it up or the
  // style would be deleted twice.
  RvDbLabelStyle* added = loose.release();
  ASSERT_EQ(db->addAcDbObject(looseId, added), Acad::eOk);
  // A newly added object stays open. Without this close, the later opening for write would fail.
  added->close();
  EXPECT_EQ(manager.styleType(looseId), RvCr::kStyleNone);
  // Nested in the standard shape label style it takes that style's kind.
  {
    AcDbObjectPointer<RvDbLabelStyle> nested(looseId, AcDb::kForWrite);
    ASSERT_EQ(nested.openStatus(), Acad::eOk);
    // The kind is found by going up the owners: from this style to the standard shape label style,
    // and from there to the node that gives the kind. Changing the owner is therefore enough to
    // change the answer.
    nested->setOwnerId(manager.styleStandard(RvCr::kStyleLabelShape, db));
  }
  EXPECT_EQ(manager.styleType(looseId), RvCr::kStyleLabelShape);
  // Two label styles owning each other (a damaged drawing) are of no kind, and the answer comes.
  AcDbObjectId otherId;
  RvDbLabelStyle* other = manager.createDefaultLabelStyle(RvCr::kStyleLabelPoint, u"Другая");
  ASSERT_EQ(db->addAcDbObject(otherId, other), Acad::eOk);
  // The new style is still open from being added, so its owner can be set before it is closed.
  other->setOwnerId(looseId);
  other->close();
  {
    AcDbObjectPointer<RvDbLabelStyle> first(looseId, AcDb::kForWrite);
    // Closes the ring: the first style is owned by the second and the second by the first. A
    // search that just follows owners would not end here, so styleType must notice the repetition
    // and answer kStyleNone.
    first->setOwnerId(otherId);
  }
  EXPECT_EQ(manager.styleType(otherId), RvCr::kStyleNone);
  EXPECT_EQ(manager.styleType(manager.settings(db)), RvCr::kStyleNone);
  EXPECT_TRUE(manager.styleHelpTheme(RvCr::kStyleObjectLink).IsEmpty());
}

}  // namespace
