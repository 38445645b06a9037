// The document folders: the four groups in an empty drawing, repairs by mark, lookups, classification,
// names, and the filing of appended tables.
#include "RvStDocumentManager.h"
#include "RvStDatabaseReactor.h"
#include "TablesTestObjects.h"
#include "rvstTree.h"

RV_DEFINE_TABLE_TEST_CLASSES()

namespace {
// `type` is the number cast to RvSt::DocumentType, `key` the entry's name below its parent, and
// `sorted` the answer expected from needSort().
struct FolderRow {
  int type;
  const char16_t* key;
  const char16_t* caption;
  bool sorted;
};

// The folders of each group, in their order below their parents, written out from the tree's table.
const FolderRow kExpectedFolders[] = {
    {100, u"Module_General_Root", u"ОБЩЕЕ", false},
    {110, u"Common_Root", u"Общие", false},
    {111, u"Common_Tables", u"Ведомости", false},
    {112, u"Common_Table_EntityPoint", u"Точечные объекты", true},
    {113, u"Common_Table_EntityLine", u"Линейные объекты", true},
    {114, u"Common_Table_EntityArea", u"Площадные объекты", true},
    {115, u"Common_Table_EntitySummary", u"Объекты чертежа", true},
    {116, u"Common_Table_LayerSummary", u"Суммарная по слоям", true},
    {117, u"Common_Table_Complex", u"Обобщенная", true},
    {120, u"CurveEntity_Root", u"Линейный объект", false},
    {121, u"CurveEntity_Tables", u"Ведомости", false},
    {122, u"CurveEntity_Table_Segment", u"Сегменты объекта", true},
    {123, u"CurveEntity_Table_PointOn", u"Точки на объекте", true},
    {130, u"QuantityTakeoff_Root", u"Объемы материалов", false},
    {131, u"QuantityTakeoff_Tables", u"Ведомости", false},
    {132, u"QuantityTakeoff_Table_Summary", u"Суммарная по материалам", true},
    {133, u"QuantityTakeoff_Table_Detail", u"Детальная по объектам", true},
    {300, u"Module_Civil_Root", u"ГЕНПЛАН", false},
    {310, u"Civil_Common_Root", u"Общие", false},
    {311, u"Civil_Common_Tables", u"Ведомости", false},
    {312, u"Civil_Common_Table_Pavement", u"Тротуары, дорожки и площадки", true},
    {313, u"Civil_Common_Table_Architectural", u"Малые архитектурные формы", true},
    {314, u"Civil_Common_Table_Landscape", u"Элементы озеленения", true},
    {400, u"Module_Network_Root", u"СЕТИ", false},
    {410, u"Network_Root", u"Сеть", false},
    {411, u"Network_Tables", u"Ведомости", false},
    {412, u"Network_Table_Entity", u"Элементы сети", true},
    {413, u"Network_Table_Well", u"Колодцы", true},
    {415, u"Network_Table_IntersectionPoints", u"Пересечения", true},
    {500, u"Module_Alignment_Root", u"ТРАССЫ", false},
    {510, u"Alignment_Root", u"Трасса", false},
    {511, u"Alignment_Tables", u"Ведомости", false},
    {512, u"Alignment_Table_Entity", u"Разбивочная", true},
    {513, u"Alignment_Table_PI", u"Углы поворота", true},
    {514, u"Alignment_Table_Segment", u"Элементы плана", true},
    {515, u"Alignment_Table_AlongPoint", u"Объекты вдоль трассы", true},
    {520, u"Profile_Root", u"Профиль", false},
    {521, u"Profile_Tables", u"Ведомости", false},
    {522, u"Profile_Table_Elevation", u"Отметки профиля", true},
    {523, u"Profile_Table_Entity", u"Элементы профиля", true},
    {524, u"Profile_Table_StationData", u"Пикетажные данные", true},
};

// The manager is a single instance shared by the tests, so the calls that build or look up folders
// name the drawing they work on.
class DocumentFolders : public TablesTest {
protected:
  RvStDocumentManager& manager = RvStDocumentManager::instance();

  // Gives the keys of the direct children only, in stored order. The general group answers three
  // keys, though its tables lie further below.
  AcArray<CString> keysOf(const AcDbObjectId& folder) {
    Opened<RvDbTreeNode> node(folder);
    AcArray<CString> keys;
    node->getKeyArray(keys, false);
    return keys;
  }
  // The data of a group's root node is its mark, the number that decides which repairs the group
  // still needs. A complete general group has 5, the network group 2, the civil and alignment
  // groups 1.
  int dataOf(const AcDbObjectId& folder) {
    Opened<RvDbTreeNode> node(folder);
    return node->data();
  }
  void setData(const AcDbObjectId& folder, int data) {
    Opened<RvDbTreeNode> node(folder, AcDb::kForWrite);
    node->setData(data);
  }
  // Takes a folder's entry out of its parent, to imitate a drawing in which that folder was not
  // yet made.
  void removeEntry(const AcDbObjectId& folder, const CString& key) {
    Opened<RvDbTreeNode> node(folder, AcDb::kForWrite);
    node->remove(key);
  }
  // Every node below the documents root (the root itself not counted).
  int nodeCount() {
    Opened<RvDbTreeNode> node(rvstGetDocumentsRoot(&db));
    AcDbObjectIdArray ids;
    node->getAllObjects(ids, false);
    return ids.length();
  }
};
}  // namespace

TEST_F(DocumentFolders, AnEmptyDrawingGetsExactlyTheFoldersOfTheTree) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  // The root holds alignment before network, although the type numbers run the other way (network
  // 400, alignment 500).
  EXPECT_EQ(keysOf(rvstGetDocumentsRoot(&db)), (AcArray<CString>{u"Module_General_Root", u"Module_Civil_Root",
                                                                 u"Module_Alignment_Root", u"Module_Network_Root"}));
  for (const FolderRow& row : kExpectedFolders) {
    SCOPED_TRACE(row.type);
    // Each type goes there and back: root() finds the folder from the number, and documentType()
    // must give the same number from the folder's id alone.
    const AcDbObjectId id = manager.root(static_cast<RvSt::DocumentType>(row.type), &db);
    ASSERT_FALSE(id.isNull());
    Opened<RvDbTreeNode> node(id);
    EXPECT_EQ(node->key(), CString(row.key));
    EXPECT_EQ(node->caption(), CString(row.caption));
    EXPECT_EQ(node->needSort(), row.sorted);
    EXPECT_EQ(manager.documentType(id), row.type);
  }
  EXPECT_EQ(keysOf(manager.root(RvSt::Common_Tables, &db)),
            (AcArray<CString>{u"Common_Table_EntityPoint", u"Common_Table_EntityLine", u"Common_Table_EntityArea",
                              u"Common_Table_EntitySummary", u"Common_Table_LayerSummary", u"Common_Table_Complex"}));
  EXPECT_EQ(keysOf(manager.rootModuleGeneral(&db)),
            (AcArray<CString>{u"Common_Root", u"CurveEntity_Root", u"QuantityTakeoff_Root"}));
  // The loop shows that each expected folder exists; the equal count shows that there are no
  // others.
  EXPECT_EQ(nodeCount(), static_cast<int>(std::size(kExpectedFolders)));
  EXPECT_EQ(dataOf(manager.rootModuleGeneral(&db)), 5);
  EXPECT_EQ(dataOf(manager.rootModuleCivil(&db)), 1);
  EXPECT_EQ(dataOf(manager.rootModuleAlignment(&db)), 1);
  EXPECT_EQ(dataOf(manager.rootModuleNetwork(&db)), 2);

  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(nodeCount(), static_cast<int>(std::size(kExpectedFolders))) << "a second build adds nothing";
  EXPECT_EQ(dataOf(manager.rootModuleNetwork(&db)), 2);
}

TEST_F(DocumentFolders, UnknownTypesAndAMissingGeneralGroupAnswerNoFolder) {
  // This call makes the network group, yet the lookup of its folder answers null until the general
  // group exists too. After createDatabase the same lookup succeeds.
  ASSERT_EQ(manager.createModuleNetwork(&db), 1);
  EXPECT_TRUE(manager.root(RvSt::Network_Table_Entity, &db).isNull()) << "no general group";
  ASSERT_EQ(manager.createDatabase(&db), 1);
  EXPECT_FALSE(manager.root(RvSt::Network_Table_Entity, &db).isNull());
  // 124 and 414 fall into gaps of the numbering (123 is followed by 130, 413 by 415), 200 and 600
  // belong to no group, and -1 lies below every type.
  for (int type : {124, 414, 200, 600, -1}) {
    EXPECT_TRUE(manager.root(static_cast<RvSt::DocumentType>(type), &db).isNull()) << type;
  }
}

TEST_F(DocumentFolders, RepairsAddTheFoldersOfLaterMarks) {
  // Each flag tells whether the folder is back after the second createModuleGeneral. False means
  // that the mark already counts the folder as added, so its absence is left as it is: at mark 3
  // only the complex folder returns.
  struct Case {
    int mark;
    bool layerSummary, quantities, complex;
  };
  // Mark 1 lacks everything later; marks 3 and 4 only the complex folder; mark 5 and above nothing.
  const Case cases[] = {{1, true, true, true},
                        {2, false, true, true},
                        {3, false, false, true},
                        {4, false, false, true},
                        {5, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    AcDbDatabase drawing;
    // Each case works in a drawing of its own, so no mark or folder carries over. It has to be the
    // working database while it is built and repaired.
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    rvstCheckDrawingStorage(&drawing);
    ASSERT_EQ(manager.createModuleGeneral(&drawing), 1);
    const AcDbObjectId general = manager.rootModuleGeneral(&drawing);
    const AcDbObjectId tables = manager.root(RvSt::Common_Tables, &drawing);
    // The group is first built complete and then cut back: three entries go and the mark is set to
    // that of the case. The ids of the general root and the tables folder stay usable, since only
    // entries below them are removed.
    removeEntry(tables, u"Common_Table_LayerSummary");
    removeEntry(tables, u"Common_Table_Complex");
    removeEntry(general, u"QuantityTakeoff_Root");
    setData(general, c.mark);
    ASSERT_EQ(manager.createModuleGeneral(&drawing), 1);
    const AcArray<CString> keys = keysOf(tables);
    EXPECT_EQ(keys.contains(u"Common_Table_LayerSummary"), c.layerSummary);
    EXPECT_EQ(keys.contains(u"Common_Table_Complex"), c.complex);
    // The removed entry was the quantities root, while the lookup asks for a leaf two levels below
    // it, so a non-null answer shows that the whole branch was built again.
    EXPECT_EQ(!manager.root(RvSt::QuantityTakeoff_Table_Detailed, &drawing).isNull(), c.quantities);
    if (c.mark == 1) {
      EXPECT_EQ(keysOf(manager.root(RvSt::QuantityTakeoff_Tables, &drawing)),
                (AcArray<CString>{u"QuantityTakeoff_Table_Summary", u"QuantityTakeoff_Table_Detail"}));
    }
    // The mark ends at 5 from every starting mark, so a further build has nothing left to repair.
    EXPECT_EQ(dataOf(general), 5);
    // The fixture's drawing becomes the working one again before `drawing` is destroyed at the end
    // of this pass.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
}

TEST_F(DocumentFolders, ANetworkGroupAtMarkOneGainsTheIntersectionFolder) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const AcDbObjectId network = manager.rootModuleNetwork(&db);
  removeEntry(manager.root(RvSt::Network_Tables, &db), u"Network_Table_IntersectionPoints");
  // Removing the entry is not enough to imitate an older group: the mark goes back from 2 to 1 as
  // well, because the repair is chosen by the mark.
  setData(network, 1);
  ASSERT_EQ(manager.createModuleNetwork(&db), 1);
  EXPECT_FALSE(manager.root(RvSt::Network_Table_IntersectionPoints, &db).isNull());
  EXPECT_EQ(dataOf(network), 2);
}

TEST_F(DocumentFolders, ANewerReleasesMarkIsNeverLowered) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const AcDbObjectId roots[] = {manager.rootModuleGeneral(&db), manager.rootModuleCivil(&db),
                                manager.rootModuleAlignment(&db), manager.rootModuleNetwork(&db)};
  // 9 is above the marks that a build writes (5, 1, 1 and 2), so a build that stored its own
  // number without comparing would fail here.
  for (const AcDbObjectId& root : roots) setData(root, 9);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  for (const AcDbObjectId& root : roots) EXPECT_EQ(dataOf(root), 9);
}

TEST_F(DocumentFolders, ClassificationIsExactWhileLookupsIgnoreLetterCase) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const AcDbObjectId folder = manager.root(RvSt::Common_Table_EntityPoint, &db);
  const AcDbObjectId other = addObject(db, new RvDbTreeNode(u"x"));
  {
    Opened<RvDbTreeNode> node(other, AcDb::kForWrite);
    // This key differs from the folder's key in letter case alone, and documentType() must still
    // answer none for it.
    node->setKey(u"common_table_entitypoint");
  }
  EXPECT_EQ(manager.documentType(other), RvSt::kDocumentNone);
  const AcDbObjectId table = addObject(db, new RvTestTableData());
  {
    Opened<RvDbTreeNode> node(folder, AcDb::kForWrite);
    // The node `other` serves again as the second entry, so that both the plain name and the name
    // with (1) are taken for the nextName check below.
    node->setAtReference(u"Ведомость", table);
    node->setAtReference(u"Ведомость (1)", other);
  }
  EXPECT_EQ(manager.documentType(table), RvSt::Common_Table_EntityPoint);
  // Names are compared without regard to letter case, so the capitals find the entry that was
  // stored in mixed case.
  EXPECT_EQ(manager.isNameExist(RvSt::Common_Table_EntityPoint, u"ВЕДОМОСТЬ", &db), 1);
  EXPECT_EQ(manager.isNameExist(RvSt::Common_Table_EntityPoint, u"Другая", &db), 0);
  // The plain name and (1) are taken, which makes (2) the first free one. A name not yet in the
  // folder comes back unchanged.
  EXPECT_EQ(manager.nextName(RvSt::Common_Table_EntityPoint, u"Ведомость", &db), CString(u"Ведомость (2)"));
  EXPECT_EQ(manager.nextName(RvSt::Common_Table_EntityPoint, u"Новая", &db), CString(u"Новая"));
  manager.renameTableData(RvSt::Common_Table_EntityPoint, u"ведомость", u"Итоги", &db);
  // The renamed entry keeps its first place, although by the alphabet it would come after the
  // other one: a rename changes the key and not the position.
  EXPECT_EQ(keysOf(folder), (AcArray<CString>{u"Итоги", u"Ведомость (1)"}));
  // The array starts with a null id to show that getDocumentArray adds to what the caller passes
  // and does not clear it.
  AcDbObjectIdArray ids{AcDbObjectId::kNull};
  EXPECT_TRUE(manager.getDocumentArray(RvSt::Common_Table_EntityPoint, ids, &db));
  EXPECT_EQ(ids, (AcDbObjectIdArray{AcDbObjectId::kNull, table, other})) << "appended after what it held";
  AcDbObjectIdArray all;
  // The overload without a type gathers folders as well as the documents filed in them.
  EXPECT_TRUE(manager.getDocumentArray(all, &db));
  EXPECT_TRUE(all.contains(table));
  EXPECT_TRUE(all.contains(folder));
  // Here the array starts with an id for the opposite reason: the selection call must empty it
  // even when it answers false.
  AcDbObjectIdArray selected{table};
  EXPECT_FALSE(manager.getDocumentArrayBySSGet(RvSt::Common_Table_EntityPoint, selected));
  EXPECT_TRUE(selected.isEmpty());
}

TEST_F(DocumentFolders, AppendedTablesAreFiledAndErasingUnfilesAndUnerasingFilesAgain) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  RvStDatabaseReactor reactor;
  // The folders exist and the reactor is attached before the table is appended, because the filing
  // happens in answer to the append.
  reactor.attach(&db);
  auto* table = new RvTestTableData();
  // The name is set before the append, since it becomes the key in the folder.
  table->setName(u"Точки");
  const AcDbObjectId id = appendEntity(db, table);
  const AcDbObjectId folder = manager.root(RvSt::Common_Table_EntityPoint, &db);
  EXPECT_EQ(keysOf(folder), (AcArray<CString>{u"Точки"}));
  {
    Opened<RvTestTableData> erased(id, AcDb::kForWrite);
    ASSERT_EQ(erased->erase(), Acad::eOk);
  }
  EXPECT_TRUE(keysOf(folder).isEmpty());
  {
    // The last argument asks for an erased object too; without it the table could not be opened to
    // undo the erase.
    Opened<RvTestTableData> back(id, AcDb::kForWrite, true);
    ASSERT_EQ(back->erase(false), Acad::eOk);
  }
  EXPECT_EQ(keysOf(folder), (AcArray<CString>{u"Точки"}));
  // The reactor is local to this test while the drawing belongs to the fixture, so it is detached
  // before it goes out of scope.
  reactor.detach(&db);
}
