// The keyed tree node: case-insensitive unique keys, sorted copies, subtree erase and unerase with the
// parent's entries, filing of every version, damaged records; and the style object's name as its key.
#include "../PresentationTestObjects.h"
#include "rxclass.h"


namespace {
class TreeNode : public PresentationTest {
protected:
  void SetUp() override { root = addObject(db, new RvDbTreeNode(u"Стили", 0)); }
  AcDbObjectId styleIn(const AcDbObjectId& node, const CString& key) {
    auto* style = new RvTestStyle();
    const AcDbObjectId id = addObject(db, style);
    {
      Opened<RvTestStyle> s(id, AcDb::kForWrite);
      s->setName(key);
    }
    Opened<RvDbTreeNode> n(node, AcDb::kForWrite);
    n->setAt(key, id, true);
    return id;
  }
  AcArray<CString> keysOf(const AcDbObjectId& node, bool sorted = false) {
    Opened<RvDbTreeNode> n(node, AcDb::kForRead, true);
    AcArray<CString> keys;
    n->getKeyArray(keys, sorted);
    return keys;
  }
  CString nameOf(const AcDbObjectId& id) {
    Opened<RvTestStyle> s(id, AcDb::kForRead, true);
    return s->name();
  }
  AcDbObjectId root;
};
}  // namespace

TEST_F(TreeNode, CreateFindsKeysWithoutLetterCase) {
  Opened<RvDbTreeNode> node(root, AcDb::kForWrite);
  const AcDbObjectId styles = node->create(u"Styles", u"Стили", 3, true);
  ASSERT_FALSE(styles.isNull());
  EXPECT_EQ(node->create(u"styles"), styles);
  EXPECT_EQ(node->count(), 1);
  EXPECT_EQ(node->at(u"STYLES"), styles);
  EXPECT_EQ(node->create(u"x", u"", 0, false, 5), AcDbObjectId::kNull);  // index outside -1..count()
  EXPECT_EQ(node->count(), 1);
}

TEST_F(TreeNode, SetAtAndReferenceKeepTheEntryKind) {
  const AcDbObjectId a = addObject(db, new RvTestStyle());
  const AcDbObjectId b = addObject(db, new RvTestStyle());
  Opened<RvDbTreeNode> node(root, AcDb::kForWrite);
  EXPECT_EQ(node->setAt(u"k", a, false), 0);
  EXPECT_EQ(node->setAtReference(u"K", b), 0);
  bool owned = true;
  ASSERT_TRUE(node->getObjectReferenceType(b, owned));
  EXPECT_FALSE(owned);
  EXPECT_EQ(node->setAt(u"k", a, false), 0);
  ASSERT_TRUE(node->getObjectReferenceType(a, owned));
  EXPECT_FALSE(owned);  // a reference stays a reference
  EXPECT_EQ(node->count(), 1);
}

TEST_F(TreeNode, KeysStayUniqueWhenWrittenOrRenamed) {
  const AcDbObjectId a = addObject(db, new RvTestStyle());
  const AcDbObjectId b = addObject(db, new RvTestStyle());
  const AcDbObjectId c = addObject(db, new RvTestStyle());
  {
    Opened<RvDbTreeNode> node(root, AcDb::kForWrite);
    node->setAtReference(u"Стиль", a);
    node->setAtReference(u"Стиль (1)", b);
    node->setAtReference(u"Другой", c);
    node->setAtKey(2, u"стиль");
    node->renameKey(u"Стиль (1)", u"СТИЛЬ");
    node->setAtKey(0, u"Стиль");  // its own key: unchanged
  }
  EXPECT_EQ(keysOf(root), AcArray<CString>({u"Стиль", u"СТИЛЬ (1)", u"стиль (2)"}));
}

TEST_F(TreeNode, SortedCopiesLeaveTheNodeOrder) {
  const AcDbObjectId b = addObject(db, new RvTestStyle());
  const AcDbObjectId a = addObject(db, new RvTestStyle());
  const AcDbObjectId c = addObject(db, new RvTestStyle());
  Opened<RvDbTreeNode> node(root, AcDb::kForWrite);
  node->setAtReference(u"b", b);
  node->setAtReference(u"A", a);
  node->setAtReference(u"c", c);
  AcDbObjectIdArray ids;
  node->getObjectArray(ids, true);
  EXPECT_EQ(ids, AcDbObjectIdArray({a, b, c}));
  node->getObjectArray(ids, false);
  EXPECT_EQ(ids, AcDbObjectIdArray({b, a, c}));
  AcArray<CString> keys;
  node->getKeyArray(keys, true);
  EXPECT_EQ(keys, AcArray<CString>({u"A", u"b", u"c"}));
}

TEST_F(TreeNode, MoveKeyAndRemoval) {
  const AcDbObjectId a = addObject(db, new RvTestStyle());
  const AcDbObjectId b = addObject(db, new RvTestStyle());
  Opened<RvDbTreeNode> node(root, AcDb::kForWrite);
  node->setAt(u"a", a, false);
  node->setAtReference(u"b", b);
  node->moveKey(u"B", 0);
  AcDbObjectIdArray ids;
  node->getObjectArray(ids, false);
  EXPECT_EQ(ids, AcDbObjectIdArray({b, a}));
  bool owned = true;
  node->getObjectReferenceType(b, owned);
  EXPECT_FALSE(owned);
  node->moveKey(u"a", 7);  // refused: the entry stays
  EXPECT_EQ(node->count(), 2);
  node->removeAt(5);
  node->remove(u"A");
  node->remove(b);
  EXPECT_EQ(node->count(), 0);
}

TEST_F(TreeNode, GetAllObjectsListsEachIdOnceAndEndsOnCycles) {
  AcDbObjectId child;
  {
    Opened<RvDbTreeNode> node(root, AcDb::kForWrite);
    child = node->create(u"child");
  }
  const AcDbObjectId a = styleIn(root, u"a");
  const AcDbObjectId b = styleIn(child, u"b");
  {
    Opened<RvDbTreeNode> n(child, AcDb::kForWrite);
    n->setAtReference(u"back", root);  // a cycle
  }
  Opened<RvDbTreeNode> node(root);
  AcDbObjectIdArray ids({a});
  node->getAllObjects(ids, true);
  // Top level with leaves only: the child node is expanded, not listed; below it every entry is.
  EXPECT_EQ(ids, AcDbObjectIdArray({a, b, root}));
  AcDbObjectIdArray all;
  node->getAllObjects(all, false);
  EXPECT_EQ(all, AcDbObjectIdArray({child, a, b, root}));
}

TEST_F(TreeNode, ErasingASubtreeTakesItFromItsParentAndUnerasingPutsItBack) {
  AcDbObjectId child;
  {
    Opened<RvDbTreeNode> node(root, AcDb::kForWrite);
    child = node->create(u"Папка");
  }
  const AcDbObjectId s1 = styleIn(child, u"s1");
  const AcDbObjectId s2 = styleIn(child, u"s2");
  {
    Opened<RvDbTreeNode> n(child, AcDb::kForWrite);
    ASSERT_EQ(n->erase(), Acad::eOk);
  }
  EXPECT_TRUE(keysOf(root).isEmpty());
  EXPECT_EQ(keysOf(child), AcArray<CString>({u"s1", u"s2"}));  // the node's own entries stay
  for (const AcDbObjectId& id : {s1, s2}) {
    Opened<RvTestStyle> s(id, AcDb::kForRead, true);
    EXPECT_TRUE(s->isErased());
  }
  {
    Opened<RvDbTreeNode> n(child, AcDb::kForWrite, true);
    ASSERT_EQ(n->erase(false), Acad::eOk);
  }
  EXPECT_EQ(keysOf(root), AcArray<CString>({u"Папка"}));
  EXPECT_EQ(keysOf(child), AcArray<CString>({u"s1", u"s2"}));
  Opened<RvTestStyle> s(s1);
  EXPECT_FALSE(s->isErased());
}

TEST_F(TreeNode, StyleObjectUneraseUnderATakenNameKeepsBothEntries) {
  const AcDbObjectId first = styleIn(root, u"Стиль");
  {
    Opened<RvTestStyle> s(first, AcDb::kForWrite);
    ASSERT_EQ(s->erase(), Acad::eOk);
  }
  EXPECT_TRUE(keysOf(root).isEmpty());
  const AcDbObjectId second = styleIn(root, u"стиль");
  {
    Opened<RvTestStyle> s(first, AcDb::kForWrite, true);
    ASSERT_EQ(s->erase(false), Acad::eOk);
  }
  EXPECT_EQ(keysOf(root), AcArray<CString>({u"стиль", u"Стиль (1)"}));
  EXPECT_EQ(nameOf(first), u"Стиль (1)");
  EXPECT_EQ(nameOf(second), u"стиль");
  Opened<RvDbTreeNode> node(root);
  EXPECT_EQ(node->at(u"Стиль (1)"), first);
  EXPECT_EQ(node->at(u"стиль"), second);
}

TEST_F(TreeNode, SetNameKeepsNameAndKeyTogetherAndUnique) {
  const AcDbObjectId a = styleIn(root, u"A");
  const AcDbObjectId b = styleIn(root, u"B");
  {
    Opened<RvTestStyle> s(b, AcDb::kForWrite);
    s->setName(u"a");
    EXPECT_EQ(s->name(), u"a (1)");
  }
  {
    Opened<RvTestStyle> s(a, AcDb::kForWrite);
    s->setName(u"a");  // a rename in letter case only: its own key
    EXPECT_EQ(s->name(), u"a");
  }
  EXPECT_EQ(keysOf(root), AcArray<CString>({u"a", u"a (1)"}));
}

TEST_F(TreeNode, SetNameWithTheSameTextStampsNothing) {
  RvTestStyle style;
  style.setName(u"X");
  style.updateModifiedDefault();
  style.setName(u"X");
  EXPECT_EQ(style.modifiedName(), u"VESTRA");
  style.setName(u"x");
  EXPECT_NE(style.modifiedName(), u"VESTRA");
  EXPECT_EQ(style.name(), u"x");
}

namespace {
std::vector<Adesk::UInt8> nodeRecord(AcDbDatabase& db, Adesk::UInt32 version, const AcDbObjectId& a,
                                     const AcDbObjectId& b, bool withStorage) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  RvDbTreeNode blank;
  blank.AcDbObject::dwgOutFields(&filer);
  filer.writeUInt32(version);
  filer.writeString(u"ключ");
  filer.writeString(u"Общие");
  filer.writeInt32(7);
  filer.writeBool(true);
  filer.writeInt32(3);
  filer.writeString(u"a");
  filer.writeBool(true);
  filer.writeSoftOwnershipId(AcDbSoftOwnershipId(a));
  filer.writeString(u"null");
  filer.writeBool(false);
  filer.writeSoftPointerId(AcDbSoftPointerId());
  filer.writeString(u"b");
  filer.writeBool(false);
  filer.writeSoftPointerId(AcDbSoftPointerId(b));
  if (withStorage) filer.writeHardOwnershipId(AcDbHardOwnershipId(a));
  return std::vector<Adesk::UInt8>(filer.data(), filer.data() + filer.size());
}
}  // namespace

TEST_F(TreeNode, FilingOfEveryVersion) {
  const AcDbObjectId a = addObject(db, new RvTestStyle());
  const AcDbObjectId b = addObject(db, new RvTestStyle());
  for (Adesk::UInt32 version : {2u, 6u, 7u, 44u}) {
    SCOPED_TRACE(version);
    RvDbTreeNode node;
    ASSERT_EQ(fileIn(&node, nodeRecord(db, version, a, b, version >= 7), &db), Acad::eOk);
    EXPECT_EQ(node.key(), u"ключ");
    EXPECT_EQ(node.caption(), u"Общие");
    EXPECT_EQ(node.data(), 7);
    EXPECT_TRUE(node.needSort());
    ASSERT_EQ(node.count(), 2);  // the null entry is dropped with its key and flag
    CString key;
    AcDbObjectId id;
    node.at(1, key, id);
    EXPECT_EQ(key, u"b");
    EXPECT_EQ(id, b);
    bool owned = true;
    node.getObjectReferenceType(b, owned);
    EXPECT_FALSE(owned);
    EXPECT_EQ(node.expressionStorageId(), version >= 7 ? a : AcDbObjectId::kNull);
    // Written again, it reads back equal.
    RvDbTreeNode again;
    ASSERT_EQ(fileIn(&again, fileOut(&node, &db), &db), Acad::eOk);
    EXPECT_EQ(again.count(), 2);
    EXPECT_EQ(again.at(u"A"), a);
    EXPECT_EQ(again.expressionStorageId(), node.expressionStorageId());
  }
  for (Adesk::UInt32 version : {0u, 1u, 45u}) {
    RvDbTreeNode node(u"своя", 3);
    EXPECT_EQ(fileIn(&node, nodeRecord(db, version, a, b, true), &db), version == 0 ? Acad::eOk : Acad::eMakeMeProxy);
    EXPECT_EQ(node.caption(), u"своя");
    EXPECT_EQ(node.data(), 3);
  }
}

TEST_F(TreeNode, DamagedRecordsAreRefusedAndLeaveTheNode) {
  const AcDbObjectId a = addObject(db, new RvTestStyle());
  const AcDbObjectId b = addObject(db, new RvTestStyle());
  const auto bytes = nodeRecord(db, 44, a, b, true);
  RvDbTreeNode blank;
  AcDbBinaryDwgFiler baseFiler(AcDb::kFileFiler, &db);
  blank.AcDbObject::dwgOutFields(&baseFiler);
  for (size_t n = baseFiler.size(); n < bytes.size(); ++n) {
    RvDbTreeNode node(u"своя", 3);
    EXPECT_NE(fileIn(&node, std::vector<Adesk::UInt8>(bytes.begin(), bytes.begin() + n), &db), Acad::eOk) << n;
    EXPECT_EQ(node.caption(), u"своя");
    EXPECT_EQ(node.count(), 0);
  }
  for (size_t i = 0; i < bytes.size(); ++i)
    for (Adesk::UInt8 change : {Adesk::UInt8(1), Adesk::UInt8(0x80), Adesk::UInt8(0xff)}) {
      auto changed = bytes;
      changed[i] ^= change;
      RvDbTreeNode node;
      fileIn(&node, changed, &db);
    }
}

TEST_F(TreeNode, ClassesAreRegisteredUnderTheirNamesAndParents) {
  struct Case {
    AcRxClass* cls;
    const char16_t* name;
    const char16_t* parent;
  } cases[] = {{RvDbStyleObject::desc(), u"RvDbStyleObject", u"AcDbObject"},
               {RvDbStyleEntity::desc(), u"RvDbStyleEntity", u"RvDbEntity"},
               {RvDbStyleCurve::desc(), u"RvDbStyleCurve", u"RvDbCurve"},
               {RvDbTreeNode::desc(), u"RvDbTreeNode", u"AcDbObject"}};
  for (const Case& c : cases) {
    ASSERT_NE(c.cls, nullptr) << std::string(c.name, c.name + 3);
    EXPECT_EQ(std::u16string(c.cls->name()), c.name);
    EXPECT_EQ(std::u16string(c.cls->myParent()->name()), c.parent);
  }
  EXPECT_EQ(std::u16string(RvDbTreeNode::desc()->dxfName()), u"RVDBTREENODE");
  rvPresentationInitClasses();  // again: nothing changes
  EXPECT_EQ(std::u16string(RvDbTreeNode::desc()->name()), u"RvDbTreeNode");
}
