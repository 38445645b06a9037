// The corridor object manager: its storage made once, the assembly registry (names trimmed and made
// unique with letter case significant, found regardless of case, renamed), the lists of objects by
// type, and the settings each type reads, with their fallbacks when the settings do not open.
#include <gtest/gtest.h>

#include "../assembly/CorridorAssemblySupport.h"
#include "RvDbSettingsCorridor.h"
#include "RvDbTreeNode.h"
#include "dbdict.h"

namespace {

using rvcrasm::AssemblyDocumentTest;

class CorridorObjectManager : public AssemblyDocumentTest {
protected:
  RvCrObjectManager& manager = *rvcrObjectManager();
};

TEST_F(CorridorObjectManager, StorageIsMadeOnce) {
  const AcDbObjectId root = manager.root(db);
  const AcDbObjectId registry = manager.root(RvCr::kObjectAssembly, db);
  ASSERT_FALSE(root.isNull());
  ASSERT_FALSE(registry.isNull());
  EXPECT_TRUE(manager.createDatabase(db));
  EXPECT_EQ(manager.root(db), root);
  EXPECT_EQ(manager.root(RvCr::kObjectAssembly, db), registry);
  for (RvCr::ObjectType type : {RvCr::kObjectSubassembly, RvCr::kObjectRedSection, RvCr::kObjectVolumeMaterialSection})
    EXPECT_TRUE(manager.root(type, db).isNull()) << type;
  AcDbObjectPointer<RvDbTreeNode> node(registry, AcDb::kForRead);
  ASSERT_EQ(node.openStatus(), Acad::eOk);
  EXPECT_EQ(node->data(), 0);
  EXPECT_EQ(node->count(), 0);
  // A drawing without the storage has no roots.
  AcDbDatabase bare;
  EXPECT_TRUE(manager.root(&bare).isNull());
  EXPECT_TRUE(manager.root(RvCr::kObjectAssembly, &bare).isNull());
}

TEST_F(CorridorObjectManager, UniqueNamesAreTrimmedNumberedAndCaseSensitive) {
  addAssembly(u"N");
  addAssembly(u"N (1)");
  struct Case {
    const char16_t* asked;
    int makeUnique;
    bool taken;
    const char16_t* given;
  } cases[] = {
      {u"N", 1, false, u"N (2)"},
      {u"N", 0, true, u"N"},
      {u"  Новая  ", 1, false, u"Новая"},
      {u"  Новая  ", 0, false, u"  Новая  "},
      {u"n", 1, false, u"n"},
      {u" N (1) ", 1, false, u" N (1)  (1)"},
  };
  for (const Case& c : cases) {
    CString name = c.asked;
    EXPECT_EQ(manager.isObjectExist(RvCr::kObjectAssembly, name, c.makeUnique), c.taken)
        << CStringA(c.asked).GetString();
    EXPECT_EQ(name, CString(c.given)) << CStringA(c.asked).GetString();
  }
  // Found regardless of case, in entry order.
  EXPECT_EQ(manager.getAssembly(u"n", db), manager.getAssembly(u"N", db));
  EXPECT_FALSE(manager.getAssembly(u"n", db).isNull());
  EXPECT_TRUE(manager.getAssembly(u"Нет", db).isNull());
}

TEST_F(CorridorObjectManager, RenamingAKeyReportsWhatHappened) {
  const AcDbObjectId road = addAssembly(u"Дорога");
  addAssembly(u"Проезд");
  EXPECT_TRUE(manager.renameObject(RvCr::kObjectAssembly, u"Дорога", u"ДОРОГА", db));
  EXPECT_EQ(manager.getAssembly(u"Дорога", db), road);
  EXPECT_FALSE(manager.renameObject(RvCr::kObjectAssembly, u"Дорога", u"Проезд", db));
  EXPECT_FALSE(manager.renameObject(RvCr::kObjectAssembly, u"Нет", u"Новая", db));
  EXPECT_FALSE(manager.renameObject(RvCr::kObjectSubassembly, u"Дорога", u"Новая", db));
  EXPECT_TRUE(manager.renameObject(RvCr::kObjectAssembly, u"Дорога", u"Шоссе", db));
  EXPECT_EQ(manager.getAssembly(u"шоссе", db), road);
  EXPECT_TRUE(manager.getAssembly(u"Дорога", db).isNull());
  // A registry node that does not open for write renames nothing and says so.
  AcDbObjectPointer<RvDbTreeNode> held(manager.root(RvCr::kObjectAssembly, db), AcDb::kForRead);
  EXPECT_FALSE(manager.renameObject(RvCr::kObjectAssembly, u"Шоссе", u"Тракт", db));
  EXPECT_FALSE(manager.addObject(RvCr::kObjectAssembly, u"Тракт", road, db));
  EXPECT_FALSE(manager.removeObject(RvCr::kObjectAssembly, road, db));
  held.close();
  EXPECT_TRUE(manager.removeObject(RvCr::kObjectAssembly, road, db));
  EXPECT_TRUE(manager.getAssembly(u"Шоссе", db).isNull());
  EXPECT_TRUE(manager.addObject(RvCr::kObjectAssembly, u"  Тракт ", road, db));
  EXPECT_EQ(manager.getAssembly(u"Тракт", db), road);
}

TEST_F(CorridorObjectManager, ListsByType) {
  const AcDbObjectId first = addAssembly(u"Б");
  const AcDbObjectId second = addAssembly(u"А");
  const AcDbObjectId a = addSubassembly(first, u"1", onOffset(0));
  const AcDbObjectId b = addSubassembly(second, u"2", onOffset(0));
  const AcDbObjectId c = addSubassembly(first, u"3", onPoint(a, 2));
  AcDbObjectIdArray ids;
  EXPECT_TRUE(manager.getObjectArray(RvCr::kObjectAssembly, ids, db));
  EXPECT_EQ(ids, (AcDbObjectIdArray{first, second}));  // entry order, not by name
  EXPECT_TRUE(manager.getObjectArray(RvCr::kObjectSubassembly, ids, db));
  EXPECT_EQ(ids, (AcDbObjectIdArray{a, c, b}));
  EXPECT_FALSE(manager.getObjectArray(RvCr::kObjectRedSection, ids, db));
  EXPECT_TRUE(ids.isEmpty());
  EXPECT_FALSE(manager.getObjectArray(RvCr::kObjectVolumeMaterialSection, ids, db));
  // Type 3 is no list: a list given is left as it was.
  ids.append(a);
  EXPECT_TRUE(manager.getObjectArray(static_cast<RvCr::ObjectType>(3), ids, db));
  EXPECT_EQ(ids, (AcDbObjectIdArray{a}));
  // Subassembly names are unique per assembly.
  CString name = u"1";
  EXPECT_TRUE(manager.isSubassemblyExist(first, name, 0));
  EXPECT_FALSE(manager.isSubassemblyExist(second, name, 1));
  EXPECT_TRUE(manager.isSubassemblyExist(rvcrtest::appendLine(*db), name, 1));
  manager.updateObjects(RvCr::kObjectSubassembly, db);
  // Nothing to find among the older surface descriptions of a drawing without alignments.
  EXPECT_TRUE(manager.getSurfaceDescription(u"Верх").isNull());
  EXPECT_FALSE(manager.removeSurfaceDescription(u"Верх"));
  manager.getSurfaceDescriptionArray(ids);
  EXPECT_TRUE(ids.isEmpty());
}

TEST_F(CorridorObjectManager, SettingsByTypeWithTheirFallbacks) {
  {
    RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForWrite);
    ASSERT_NE(settings, nullptr);
    settings->setLayerName(RvCr::kObjectAssembly, u"Конструкции");
    settings->setLayerName(RvCr::kObjectRedSection, u"Сечения");
    settings->setShowSubassemblyTooltip(0);
    settings->setShowRedSectionTooltip(1);
    settings->setNumMaxSubassemblyStrings(5);
    settings->setNumMaxRedSectionStrings(7);
    settings->close();
  }
  EXPECT_EQ(manager.objectLayer(RvCr::kObjectSubassembly, db), CString(u"Конструкции"));
  EXPECT_EQ(manager.objectLayer(RvCr::kObjectAssembly, db), CString(u"Конструкции"));
  EXPECT_EQ(manager.objectLayer(RvCr::kObjectRedSection, db), CString(u"Сечения"));
  EXPECT_TRUE(manager.objectLayer(RvCr::kObjectVolumeMaterialSection, db).IsEmpty());
  EXPECT_FALSE(manager.objectShowTooltip(RvCr::kObjectSubassembly, db));
  EXPECT_TRUE(manager.objectShowTooltip(RvCr::kObjectRedSection, db));
  EXPECT_FALSE(manager.objectShowTooltip(RvCr::kObjectAssembly, db));
  EXPECT_EQ(manager.objectMaxTooltipStrings(RvCr::kObjectSubassembly, db), 5);
  EXPECT_EQ(manager.objectMaxTooltipStrings(RvCr::kObjectRedSection, db), 7);
  EXPECT_EQ(manager.objectMaxTooltipStrings(RvCr::kObjectAssembly, db), 2);
}

class CorridorObjectManagerBare : public rvcrtest::CorridorDrawingTest {};

TEST_F(CorridorObjectManagerBare, SettingsThatDoNotOpenGiveTheFallbacks) {
  RvCrObjectManager& manager = *rvcrObjectManager();
  EXPECT_TRUE(manager.objectLayer(RvCr::kObjectAssembly, &db).IsEmpty());
  EXPECT_FALSE(manager.objectShowTooltip(RvCr::kObjectSubassembly, &db));
  EXPECT_EQ(manager.objectMaxTooltipStrings(RvCr::kObjectRedSection, &db), 2);
  // While the named-object dictionary is held open nothing can be made, and that is said.
  {
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
    EXPECT_FALSE(manager.createDatabase(&db));
    named->close();
  }
  EXPECT_TRUE(manager.root(RvCr::kObjectAssembly, &db).isNull());
  // The storage made here, where the drawing has no product dictionary yet.
  EXPECT_TRUE(manager.createDatabase(&db));
  EXPECT_FALSE(manager.root(RvCr::kObjectAssembly, &db).isNull());
}

}  // namespace
