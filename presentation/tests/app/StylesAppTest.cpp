// The presentation module's frame: the drawing storage made, kept through save and reopen, and an
// older drawing converted once; the version record on save; the database reactor attached and
// detached; the equal-point tolerance; class registration; the drawing settings access.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../PresentationTestObjects.h"
#include "RvPresentationApp.h"
#include "RvStDrawingStorage.h"
#include "RvStPlacement.h"
#include "acdocman.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbxrecrd.h"
#include "gegbl.h"
#include "rvbsServices.h"
#include "rvstDrawingSettings.h"
#include "rxdict.h"
#include "rxsrvice.h"


namespace {

// The named object under the key of the product dictionary; null id when there is none.
AcDbObjectId productEntry(AcDbDatabase* db, const ACHAR* key) {
  // Dictionaries are opened one at a time and closed before the next step, because one left open
  // for read would make a later open for write fail in the code under test.
  AcDbDictionary* nod = nullptr;
  if (db->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
  AcDbObjectId productId;
  nod->getAt(u"VESTREL", productId);
  nod->close();
  // The getAt statuses are not looked at: the id starts null and a missing entry leaves it so. A
  // product dictionary that cannot be opened, for example while a test holds it for write, also
  // answers with the null id.
  if (productId.isNull()) return AcDbObjectId();
  AcDbDictionary* product = nullptr;
  if (acdbOpenObject(product, productId, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
  AcDbObjectId id;
  product->getAt(key, id);
  product->close();
  return id;
}

// The items of the version record as (group, integer) pairs.
std::vector<std::pair<int, int>> versionItems(AcDbDatabase* db) {
  // An empty list stands for a missing product dictionary as well as for a missing record.
  std::vector<std::pair<int, int>> items;
  const AcDbObjectId id = productEntry(db, u"DRAWING_VERSION");
  if (id.isNull()) return items;
  Opened<AcDbXrecord> record(id);
  if (record.object == nullptr) return items;
  resbuf* chain = nullptr;
  EXPECT_EQ(record->rbChain(&chain), Acad::eOk);
  // A record holding the integer 44 under the 32-bit integer group comes out as the single pair
  // {90, 44}.
  for (resbuf* rb = chain; rb != nullptr; rb = rb->rbnext) items.emplace_back(rb->restype, int(rb->resval.rlong));
  // rbChain hands the chain to the caller, which has to release it.
  acutRelRb(chain);
  return items;
}

// Adds an xrecord holding one integer to a dictionary open for write.
void addIntegerRecord(AcDbDictionary* dict, const ACHAR* key, int value) {
  auto* record = new AcDbXrecord();
  AcDbObjectId id;
  // From here on the database owns the record, so it is closed below and not deleted. ASSERT
  // leaves only this helper; the calling test goes on.
  ASSERT_EQ(dict->setAt(key, record, id), Acad::eOk);
  // The final 0 ends the argument list. The record takes its contents from the chain, which is
  // still ours and is released right after.
  resbuf* chain = acutBuildList(AcDb::kDxfInt32, value, 0);
  record->setFromRbChain(*chain);
  acutRelRb(chain);
  record->close();
}

// The product dictionary of a drawing, made and open for write.
AcDbDictionary* makeProduct(AcDbDatabase* db) {
  AcDbDictionary* nod = nullptr;
  EXPECT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* product = new AcDbDictionary();
  AcDbObjectId id;
  EXPECT_EQ(nod->setAt(u"VESTREL", product, id), Acad::eOk);
  // Only the named objects dictionary is closed here. The caller has to close the returned one
  // before the module looks at the drawing, as an object open for write cannot be opened again.
  nod->close();
  return product;
}

// Files a new tree node in the product dictionary, which must be open for write and stays open.
// The key serves as the node's caption too, and a data of 0 on "Styles" means that its keys are
// not converted yet.
AcDbObjectId addRoot(AcDbDictionary* product, const ACHAR* key, int data) {
  auto* root = new RvDbTreeNode(key, data);
  AcDbObjectId id;
  EXPECT_EQ(product->setAt(key, root, id), Acad::eOk);
  root->close();
  return id;
}

// A style named `name` filed in the node under `key`.
AcDbObjectId addStyle(AcDbDatabase& db, const AcDbObjectId& nodeId, const CString& key, const CString& name) {
  auto* style = new RvTestStyle();
  // The name is set while the style is new and outside the database, so it needs no opening for
  // write. Key and name are given apart, which lets a test see whether the conversion replaced one
  // by the other.
  style->setName(name);
  const AcDbObjectId id = addObject(db, style);
  Opened<RvDbTreeNode> node(nodeId, AcDb::kForWrite);
  node->setAt(key, id, false);
  return id;
}

// The key at a position in the node. Positions follow the order in which entries were added, and
// the tests rely on a rekeyed entry keeping its place.
CString keyOf(const AcDbObjectId& nodeId, int index) {
  Opened<RvDbTreeNode> node(nodeId);
  CString key;
  AcDbObjectId id;
  node->at(index, key, id);
  return key;
}

// A copy of a root's fields, so that roots of two drawings can be compared after the nodes are
// closed. The -1 values differ from any data or count the tests expect.
struct RootState {
  CString caption;
  CString key;
  int data = -1;
  int count = -1;
};

RootState rootState(AcDbDatabase* db, const ACHAR* name) {
  RootState state;
  // Opening a missing root, or an object of another class, already records a test failure; the
  // early return then only avoids the null pointer.
  Opened<RvDbTreeNode> root(productEntry(db, name));
  if (root.object == nullptr) return state;
  state.caption = root->caption();
  state.key = root->key();
  state.data = root->data();
  state.count = root->count();
  return state;
}

// The module is started once for the whole suite, so a test that unloads it or removes its classes
// has to bring them back before it ends. Documents belong to a single test: those made through the
// helpers are listed and closed after it.
class StylesApp : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // The test classes come first, so that they are known before the module starts.
    registerTestClasses();
    ASSERT_NE(rvstStylesApp(), nullptr);
    rvstStylesApp()->OnkInitAppMsg();
  }
  static void TearDownTestSuite() { rvstStylesApp()->OnkUnloadAppMsg(); }
  void TearDown() override {
    for (AcApDocument* doc : opened) acDocManager->closeDocument(doc);
  }
  RvStStylesApp& app() { return *rvstStylesApp(); }
  // The load and save messages name no drawing; the tests send them right after making or adding a
  // document and look for the effect in that one.
  AcApDocument* newDocument() {
    AcApDocument* doc = nullptr;
    EXPECT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    opened.push_back(doc);
    return doc;
  }
  // Puts a database prepared by hand under a document. The tests do not delete such a database;
  // they only close its document.
  AcApDocument* adopt(AcDbDatabase* db) {
    AcApDocument* doc = acDocManager->addDocument(db);
    opened.push_back(doc);
    return doc;
  }
  void closeDocument(AcApDocument* doc) {
    acDocManager->closeDocument(doc);
    // Taken off the list so that TearDown does not close it a second time. The document must be on
    // the list, since erasing the end iterator is undefined.
    opened.erase(std::find(opened.begin(), opened.end(), doc));
  }
  std::vector<AcApDocument*> opened;
};

TEST_F(StylesApp, NewDrawingGetsTheStorageAndTheNextLoadMarksTheStylesConverted) {
  AcApDocument* doc = newDocument();
  AcDbDatabase* db = doc->database();
  ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
  EXPECT_EQ(versionItems(db), (std::vector<std::pair<int, int>>{{90, 44}}));
  const struct { const ACHAR* name; } roots[] = {{u"Objects"}, {u"Documents"}, {u"Styles"}};
  for (const auto& r : roots) {
    const RootState state = rootState(db, r.name);
    EXPECT_EQ(state.caption, CString(r.name));
    EXPECT_TRUE(state.key.IsEmpty());
    EXPECT_EQ(state.data, 0);
    // The load builds the four module groups of table documents under "Documents".
    EXPECT_EQ(state.count, CString(r.name) == u"Documents" ? 4 : 0);
  }
  EXPECT_TRUE(app().databaseReactor()->isAttached(db));
  const AcDbObjectId stylesId = productEntry(db, u"Styles");
  ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
  // The first load makes the root with data 0, the second runs the conversion and sets 1. The id
  // compared next shows that the root was marked in place and not made anew.
  EXPECT_EQ(rootState(db, u"Styles").data, 1);
  EXPECT_EQ(productEntry(db, u"Styles"), stylesId);
  // Two loads of the same drawing count as one attachment.
  EXPECT_EQ(app().databaseReactor()->attachedCount(), 1);
}

TEST_F(StylesApp, DrawingWithoutVersionRecordKeepsItsRootsAndIsConvertedOnce) {
  // The first flag fills the database with the default contents, which include the named objects
  // dictionary that makeProduct opens.
  auto* db = new AcDbDatabase(true, false);
  AcDbDictionary* product = makeProduct(db);
  const AcDbObjectId objectsId = addRoot(product, u"Objects", 0);
  const AcDbObjectId documentsId = addRoot(product, u"Documents", 0);
  const AcDbObjectId stylesId = addRoot(product, u"Styles", 0);
  // Must be closed before the load, which could not open it while it is held for write.
  product->close();
  // A style of a class that is not filed by style name keeps its key.
  addStyle(*db, stylesId, u"x", u"Main");
  adopt(db);
  ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
  EXPECT_EQ(versionItems(db), (std::vector<std::pair<int, int>>{{90, 44}}));
  EXPECT_EQ(productEntry(db, u"Objects"), objectsId);
  EXPECT_EQ(productEntry(db, u"Documents"), documentsId);
  EXPECT_EQ(productEntry(db, u"Styles"), stylesId);
  EXPECT_EQ(rootState(db, u"Styles").data, 1);
  EXPECT_EQ(keyOf(stylesId, 0), CString(u"x"));
  // Once: the marked root is left as it is; a root whose conversion cannot run stays unmarked.
  ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
  EXPECT_EQ(rootState(db, u"Styles").data, 1);
  {
    Opened<RvDbTreeNode> styles(stylesId, AcDb::kForWrite);
    // Clearing the mark makes the conversion due again. The block closes the node before the load
    // that follows.
    styles->setData(0);
  }
  {
    // A node open for read cannot be opened for write, so the conversion fails for this load. The
    // load still reports success, and data remains 0, which leaves the conversion to a later load.
    Opened<RvDbTreeNode> held(stylesId, AcDb::kForRead);
    ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
  }
  EXPECT_EQ(productEntry(db, u"Styles"), stylesId);
  EXPECT_EQ(rootState(db, u"Styles").data, 0);
  EXPECT_EQ(rootState(db, u"Styles").count, 1);
}

TEST_F(StylesApp, DrawingsOfVersionsThisBuildRefusesAreLeftUntouched) {
  // The two values lie at the edges of the accepted range: 1 is refused although 0 and 2 are
  // accepted, and 45 is one above the 44 this build writes.
  for (int version : {1, 45}) {
    SCOPED_TRACE(version);
    auto* db = new AcDbDatabase(true, false);
    AcDbDictionary* product = makeProduct(db);
    addIntegerRecord(product, u"DRAWING_VERSION", version);
    product->close();
    AcApDocument* doc = adopt(db);
    EXPECT_FALSE(rvstIsDrawingValid(doc));
    ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
    ASSERT_EQ(app().OnkSaveMsg(), AcRx::kRetOK);
    EXPECT_TRUE(productEntry(db, u"Objects").isNull());
    // Saving normally makes "Common" for the settings; for a refused drawing even that must not
    // appear.
    EXPECT_TRUE(productEntry(db, u"Common").isNull());
    EXPECT_EQ(versionItems(db), (std::vector<std::pair<int, int>>{{90, version}}));
    EXPECT_FALSE(app().databaseReactor()->isAttached(db));
    closeDocument(doc);
  }
}

TEST_F(StylesApp, RootsThatAreNoTreeNodesAreReplacedAndOutdatedReactorsRemoved) {
  auto* db = new AcDbDatabase(true, false);
  AcDbDictionary* product = makeProduct(db);
  // Version 30 lies in the accepted range, so this drawing is worked on, unlike those of the
  // previous test.
  addIntegerRecord(product, u"DRAWING_VERSION", 30);
  // Plain records stand where tree nodes are expected. "Objects" is replaced by a node, while
  // "Documents" keeps its record.
  addIntegerRecord(product, u"Objects", 5);
  addIntegerRecord(product, u"Documents", 6);
  auto* reactors = new AcDbDictionary();
  AcDbObjectId reactorsId;
  ASSERT_EQ(product->setAt(u"Reactors", reactors, reactorsId), Acad::eOk);
  addIntegerRecord(reactors, u"Profile_Reactor", 1);
  addIntegerRecord(reactors, u"Profile_View_Reactor", 2);
  addIntegerRecord(reactors, u"Other", 3);
  reactors->close();
  product->close();
  adopt(db);
  ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
  EXPECT_EQ(rootState(db, u"Objects").caption, CString(u"Objects"));
  // "Documents" exists and is not opened: it stays the record it was.
  EXPECT_EQ(rvbsGetClass(productEntry(db, u"Documents")), AcDbXrecord::desc());
  // The drawing's own version stays until it is saved.
  EXPECT_EQ(versionItems(db), (std::vector<std::pair<int, int>>{{90, 30}}));
  Opened<AcDbDictionary> left(reactorsId);
  EXPECT_FALSE(left->has(u"Profile_Reactor"));
  EXPECT_FALSE(left->has(u"Profile_View_Reactor"));
  // Only the two outdated entries go; the dictionary itself and its other entries stay.
  EXPECT_TRUE(left->has(u"Other"));
}

TEST_F(StylesApp, StyleKeyConversionRekeysStylesOnlyAndStopsAtLoops) {
  AcDbDatabase db;
  auto* rootNode = new RvDbTreeNode(u"root", 0);
  const AcDbObjectId rootId = addObject(db, rootNode);
  addStyle(db, rootId, u"x", u"Main");
  auto* plain = new RvDbTreeNode(u"plain", 0);
  AcDbObjectId childId;
  {
    // Each block closes its node before the next step opens the same node; addStyle, for one,
    // needs the child for write.
    Opened<RvDbTreeNode> root(rootId, AcDb::kForWrite);
    childId = root->create(u"child");
  }
  addStyle(db, childId, u"k", u"Main");
  // A reference from the child back to the root, and an object of another class.
  {
    Opened<RvDbTreeNode> child(childId, AcDb::kForWrite);
    // Root leads to child and child back to root, so a walk that did not remember the nodes it had
    // visited would not end.
    child->setAtReference(u"up", rootId);
  }
  const AcDbObjectId plainId = addObject(db, plain);
  {
    Opened<RvDbTreeNode> root(rootId, AcDb::kForWrite);
    root->setAtReference(u"keep", plainId);
  }
  AcArray<AcRxClass*> classes;
  classes.append(RvTestStyle::desc());
  ASSERT_TRUE(rvstConvertStyleKeys(rootId, classes));
  // The entry is renamed from "x" to "Main" at the same position. The child's style gets the same
  // key without a clash, because keys need to differ only within one node.
  EXPECT_EQ(keyOf(rootId, 0), CString(u"Main"));
  EXPECT_EQ(keyOf(childId, 0), CString(u"Main"));
  // Entries that point to tree nodes keep their keys, since the class list holds the style class
  // alone.
  EXPECT_EQ(keyOf(childId, 1), CString(u"up"));
  EXPECT_EQ(keyOf(rootId, 2), CString(u"keep"));
  // Without the class in the list nothing changes; a node held open for write cannot be converted.
  addStyle(db, rootId, u"z", u"Other");
  ASSERT_TRUE(rvstConvertStyleKeys(rootId, AcArray<AcRxClass*>()));
  EXPECT_EQ(keyOf(rootId, 3), CString(u"z"));
  // The second open for write fails while this one lasts, and the conversion reports false. The
  // database is declared earlier in the test, so the node is closed before the database goes.
  Opened<RvDbTreeNode> held(rootId, AcDb::kForWrite);
  EXPECT_FALSE(rvstConvertStyleKeys(rootId, classes));
}

TEST_F(StylesApp, SaveWritesTheVersionIntoAnExistingRecordOnlyAndSavesTheSettings) {
  AcApDocument* doc = newDocument();
  AcDbDatabase* db = doc->database();
  // The drawing has not been loaded by the module here, so neither the product dictionary nor a
  // version record exists yet.
  RvStSettingsDrawing* settings = rvstSettingsDrawing(db);
  ASSERT_NE(settings, nullptr);
  settings->setEmptyValueString(u"пусто");
  // No record: none is made, while the settings save makes the product dictionary and "Common".
  ASSERT_EQ(app().OnkSaveMsg(), AcRx::kRetOK);
  EXPECT_TRUE(versionItems(db).empty());
  EXPECT_FALSE(productEntry(db, u"Common").isNull());
  // A second settings object built on the same database reads the text back, which shows that it
  // was stored in the drawing and not just kept in memory.
  EXPECT_EQ(RvStSettingsDrawing(db).emptyValueString(), CString(u"пусто"));
  // An older record is brought to 44.
  {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
    AcDbObjectId productId;
    nod->getAt(u"VESTREL", productId);
    nod->close();
    // productEntry opens the product dictionary for read only, so it is looked up again here for
    // write. The block closes it before the save needs it.
    Opened<AcDbDictionary> product(productId, AcDb::kForWrite);
    addIntegerRecord(product.object, u"DRAWING_VERSION", 12);
  }
  ASSERT_EQ(app().OnkSaveMsg(), AcRx::kRetOK);
  EXPECT_EQ(versionItems(db), (std::vector<std::pair<int, int>>{{90, 44}}));
}

TEST_F(StylesApp, SavedAndReopenedDrawingKeepsTheStorage) {
  AcApDocument* doc = newDocument();
  AcDbDatabase* db = doc->database();
  ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
  // The second load marks the styles as converted, so the saved file carries data 1 and the
  // comparison below covers the mark too.
  ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
  rvstSettingsDrawing(db)->setRoundProfileElevationPrecision(3);
  ASSERT_EQ(app().OnkSaveMsg(), AcRx::kRetOK);
  // The process id in the name keeps test runs going on at the same time from writing the same
  // file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("rv-styles-app-" + std::to_string(::getpid()) + ".dwg");
  ASSERT_EQ(db->saveAs(reinterpret_cast<const ACHAR*>(file.u16string().c_str())), Acad::eOk);
  AcApDocument* reopened = nullptr;
  ASSERT_EQ(acDocManager->openDocument(reinterpret_cast<const ACHAR*>(file.u16string().c_str()), reopened), Acad::eOk);
  // Opened without a fixture helper, so it is listed by hand for TearDown to close.
  opened.push_back(reopened);
  // The checks below read the open database, so the file is no longer needed.
  std::filesystem::remove(file);
  AcDbDatabase* back = reopened->database();
  EXPECT_EQ(versionItems(back), (std::vector<std::pair<int, int>>{{90, 44}}));
  for (const ACHAR* name : {u"Objects", u"Documents", u"Styles"}) {
    const RootState before = rootState(db, name), after = rootState(back, name);
    EXPECT_EQ(after.caption, before.caption);
    EXPECT_EQ(after.key, before.key);
    EXPECT_EQ(after.data, before.data);
    EXPECT_EQ(after.count, before.count);
    // Object ids hold only within a session and differ between the two databases; the handle is
    // what a drawing file keeps, so it is what identifies the same object on both sides.
    EXPECT_EQ(productEntry(back, name).handle(), productEntry(db, name).handle());
  }
  EXPECT_EQ(rootState(back, u"Styles").data, 1);
  EXPECT_EQ(rvstSettingsDrawing(back)->roundProfilePrecision(), 3);
  // Loading the reopened drawing changes nothing of it.
  ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
  EXPECT_EQ(productEntry(back, u"Styles").handle(), productEntry(db, u"Styles").handle());
}

TEST_F(StylesApp, ReactorRegistersAppendedStyledObjectsWhileAttached) {
  AcApDocument* doc = newDocument();
  AcDbDatabase* db = doc->database();
  const AcDbObjectId style = addObject(*db, new RvTestStyle());
  // The lambda hides the global helper of the same name, hence the :: inside it. The style is set
  // before the entity is appended, because the reactor looks at the entity on appending.
  auto appendEntity = [&] {
    auto* entity = new RvTestEntity();
    entity->setStyleId(style);
    ::appendEntity(*db, entity);
  };
  appendEntity();
  // The temporary closes the style at the end of the statement. Left open, it would keep the next
  // append from writing the new count into the style.
  EXPECT_EQ(Opened<RvTestStyle>(style)->referenceEntityCount(), 0);
  ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
  appendEntity();
  EXPECT_EQ(Opened<RvTestStyle>(style)->referenceEntityCount(), 1);
  auto* curve = new RvTestCurve();
  curve->setStyleId(style);
  ::appendEntity(*db, curve);
  EXPECT_EQ(Opened<RvTestStyle>(style)->referenceEntityCount(), 2);
  ASSERT_EQ(app().OnkUnloadDwgMsg(), AcRx::kRetOK);
  EXPECT_FALSE(app().databaseReactor()->isAttached(db));
  appendEntity();
  // Detaching leaves the count at 2: earlier references are kept and the new entity is not added.
  EXPECT_EQ(Opened<RvTestStyle>(style)->referenceEntityCount(), 2);
}

TEST_F(StylesApp, ReactorIsDetachedFromEveryDrawingBeforeItGoes) {
  AcApDocument* first = newDocument();
  ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
  AcApDocument* second = newDocument();
  ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
  EXPECT_EQ(app().databaseReactor()->attachedCount(), 2);
  // A drawing that goes away takes itself off the list.
  closeDocument(second);
  EXPECT_EQ(app().databaseReactor()->attachedCount(), 1);
  // Unloading the module detaches the reactor from the drawing still open; appending then reaches no
  // deleted reactor (the sanitizer would report it).
  ASSERT_EQ(app().OnkUnloadAppMsg(), AcRx::kRetOK);
  EXPECT_EQ(app().databaseReactor(), nullptr);
  ::appendEntity(*first->database(), new RvTestEntity());
  // Started again for the tests that follow and for the unload at the end of the suite.
  ASSERT_EQ(app().OnkInitAppMsg(), AcRx::kRetOK);
}

TEST_F(StylesApp, CurveStationOffsetConverterLivesWithTheModule) {
  // The converter is held in a table outside the application object, so unloading has to clear the
  // entry; otherwise it would point into a module that is gone.
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementCurveSO),
            &rvstCurveStationOffsetConvertLocation);
  ASSERT_EQ(app().OnkUnloadAppMsg(), AcRx::kRetOK);
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementCurveSO), nullptr);
  ASSERT_EQ(app().OnkInitAppMsg(), AcRx::kRetOK);
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementCurveSO),
            &rvstCurveStationOffsetConvertLocation);
}

TEST_F(StylesApp, TablesWithTheSameNameKeepTheirOwnEntries) {
  AcDbDatabase db;
  const AcDbObjectId folderId = addObject(db, new RvDbTreeNode(u"Таблицы", 0));
  const AcDbObjectId first = addObject(db, new RvDbTreeNode(u"t1", 0));
  const AcDbObjectId second = addObject(db, new RvDbTreeNode(u"t2", 0));
  Opened<RvDbTreeNode> folder(folderId, AcDb::kForWrite);
  // The answer is the key the table was filed under. The second table finds that name taken by
  // another object and gets the suffix (1).
  EXPECT_EQ(RvStDatabaseReactor::fileTableInFolder(folder.object, u"Ведомость", first), CString(u"Ведомость"));
  EXPECT_EQ(RvStDatabaseReactor::fileTableInFolder(folder.object, u"Ведомость", second), CString(u"Ведомость (1)"));
  // A table already in the folder keeps its entry and its key even when another title is asked
  // for, so the count stays at 2.
  EXPECT_EQ(RvStDatabaseReactor::fileTableInFolder(folder.object, u"Другая", first), CString(u"Ведомость"));
  ASSERT_EQ(folder->count(), 2);
  EXPECT_EQ(folder->at(CString(u"Ведомость")), first);
  EXPECT_EQ(folder->at(CString(u"Ведомость (1)")), second);
  // Starts as true, so that the false expected below has to come from the call. The folder refers
  // to the tables without owning them.
  bool owned = true;
  ASSERT_TRUE(folder->getObjectReferenceType(second, owned));
  EXPECT_FALSE(owned);
}

TEST_F(StylesApp, EqualPointToleranceIsSetWhileTheApplicationLivesAndRestoredAfter) {
  EXPECT_EQ(AcGeContext::gTol.equalPoint(), 1e-8);
  // A value unlike the module's own, so that the restore can be told apart: the second application
  // object sets 1e-8 while it lives and puts back the 1e-6 it found.
  AcGeContext::gTol.setEqualPoint(1e-6);
  {
    RvStStylesApp second;
    EXPECT_EQ(AcGeContext::gTol.equalPoint(), 1e-8);
  }
  EXPECT_EQ(AcGeContext::gTol.equalPoint(), 1e-6);
  // The tolerance is global to the process, so the value the running module works with is put back
  // for the other tests.
  AcGeContext::gTol.setEqualPoint(1e-8);
}

TEST_F(StylesApp, RequiredModulesHoldTheKernelOnceAndTheModuleIsAnObjectEnabler) {
  // Asked repeatedly, because a list filled on each call would grow to two and three entries.
  for (int i = 0; i < 3; ++i) {
    CStringArray* required = app().GetRequiredModules();
    ASSERT_EQ(required->GetSize(), 1);
    EXPECT_EQ(required->GetAt(0), CString(u"RvKernel"));
  }
  EXPECT_FALSE(app().IsModuleARX());
  EXPECT_EQ(CString(app().GetModuleName()), CString(u"RvPresentation"));
  EXPECT_EQ(app().GetModuleFileNameForMap(), CString(u"RvPresentation") + rv::familySuffix() + u".dbx");
}

TEST_F(StylesApp, ClassesAndServiceComeAndGoWithTheModule) {
  const ACHAR* const names[] = {u"RvDbStyleCopyHelper", u"RvDbStyleObject",  u"RvDbStyleEntity", u"RvDbStyleCurve",
                                u"RvDbSettings",        u"RvDbSettingsBase", u"RvDbTreeNode"};
  app().RegisterDatabaseObjects();
  for (const ACHAR* name : names) EXPECT_NE(acrxFindClass(name), nullptr) << rv::toUtf8(name);
  // The parent link is checked as well as the presence of the class, since casts up the hierarchy
  // follow it.
  EXPECT_EQ(acrxFindClass(u"RvDbSettingsBase")->myParent(), acrxFindClass(u"RvDbSettings"));
  EXPECT_NE(AcRxService::cast(acrxServiceDictionary->at(u"RvPresentationService")), nullptr);
  app().UnregisterDatabaseObjects();
  for (const ACHAR* name : names) EXPECT_EQ(acrxFindClass(name), nullptr) << rv::toUtf8(name);
  EXPECT_EQ(acrxServiceDictionary->at(u"RvPresentationService"), nullptr);
  // The module's classes were just removed, and the test classes derive from them. Registering
  // again makes the base classes first, then the derived ones, and links them to the new
  // descriptors; later tests depend on it.
  registerTestClasses();
  EXPECT_EQ(RvTestStyle::desc()->myParent(), RvDbStyleObject::desc());
}

// --- drawing version and settings access ---

TEST(DrawingVersion, ValidVersionsAreNoneZeroAndTwoToFortyFour) {
  const struct {
    int version;
    bool valid;
  } cases[] = {{-1, true}, {0, true}, {2, true}, {44, true}, {1, false}, {45, false}, {-2, false}, {INT_MAX, false}};
  for (const auto& c : cases) EXPECT_EQ(rvstIsDrawingVersionValid(c.version), c.valid) << c.version;
  // No drawing gives -1, the same answer as a drawing without a version record, and that counts as
  // valid.
  EXPECT_EQ(rvstDrawingVersion(nullptr), -1);
  EXPECT_TRUE(rvstIsDrawingValid(nullptr));
}

TEST(DrawingVersion, VersionIsTheRecordsFirstIntegerOrNone) {
  AcDbDatabase db;
  // Without a product dictionary there is nothing to read, and the answer is -1 rather than an
  // error.
  EXPECT_EQ(rvstDatabaseDrawingVersion(&db), -1);
  AcDbDictionary* product = makeProduct(&db);
  EXPECT_EQ(rvstDatabaseDrawingVersion(&db), -1);  // the product dictionary is still open for write
  auto* record = new AcDbXrecord();
  AcDbObjectId id;
  ASSERT_EQ(product->setAt(u"DRAWING_VERSION", record, id), Acad::eOk);
  // A text item is not taken for a number, even when it reads 44.
  resbuf* text = acutBuildList(AcDb::kDxfText, u"44", 0);
  record->setFromRbChain(*text);
  acutRelRb(text);
  record->close();
  product->close();
  EXPECT_EQ(rvstDatabaseDrawingVersion(&db), -1);
  {
    Opened<AcDbXrecord> open(id, AcDb::kForWrite);
    // Two integers, of which the first one counts: the version is 17, not 99.
    resbuf* chain = acutBuildList(AcDb::kDxfInt32, 17, AcDb::kDxfInt32, 99, 0);
    open->setFromRbChain(*chain);
    acutRelRb(chain);
  }
  EXPECT_EQ(rvstDatabaseDrawingVersion(&db), 17);
}

TEST_F(StylesApp, SettingsAccessAnswersFromTheDrawingsSettings) {
  AcApDocument* doc = newDocument();
  AcDbDatabase* db = doc->database();
  EXPECT_EQ(rvstGetDocument(db), doc);
  RvStSettingsDrawing* settings = rvstSettingsDrawing(db);
  ASSERT_NE(settings, nullptr);
  // Asking again gives the same object, so a change made through one pointer is seen by later
  // callers.
  EXPECT_EQ(rvstSettingsDrawing(db), settings);
  RvStValue* named = rvstSettingsValue(1, db, u"A");
  ASSERT_NE(named, nullptr);
  // A null name leaves the name set by the earlier call in place, and the same value object comes
  // back.
  EXPECT_EQ(rvstSettingsValue(1, db, nullptr), named);
  EXPECT_EQ(named->name(), CString(u"A"));
  // Not every number has a value behind it; 14 answers null, which callers have to expect.
  EXPECT_EQ(rvstSettingsValue(14, db, u"B"), nullptr);
  settings->setOutputScale(200.0);
  EXPECT_EQ(rvstOutputScale(db), 200.0);
  settings->setUpdateDrawingOnRegenAll(1);
  EXPECT_EQ(rvstUpdateDrawingOnRegenAll(db), 1);
  // Rounding half away from zero to the precision while the switches are on.
  settings->setRoundProfileElevationPrecision(2);
  // The one precision set above serves profile and section, elevations and grade elevations alike.
  // 0.125 is exact in binary and so a true tie: it goes to 0.13, and -0.125 to -0.13.
  EXPECT_DOUBLE_EQ(rvstRoundProfileElevation(2.345, db), 2.35);
  EXPECT_DOUBLE_EQ(rvstRoundSectionElevation(-2.345, db), -2.35);
  EXPECT_DOUBLE_EQ(rvstRoundProfileGradeElevation(0.125, db), 0.13);
  EXPECT_DOUBLE_EQ(rvstRoundSectionGradeElevation(-0.125, db), -0.13);
  EXPECT_EQ(rvstRoundProfileGradePrecision(db), 2);
  settings->setUseRoundProfileElevation(0);
  settings->setUseRoundProfileGrade(0);
  // With the switches off the precision is ignored: 2.345 comes back unchanged, and the grade
  // precision reads -1 instead of 5.
  settings->setRoundProfileElevationPrecision(5);
  EXPECT_EQ(rvstRoundProfileElevation(2.345, db), 2.345);
  EXPECT_EQ(rvstRoundProfileGradeElevation(2.345, db), 2.345);
  EXPECT_EQ(rvstRoundProfileGradePrecision(db), -1);
}
}  // namespace
