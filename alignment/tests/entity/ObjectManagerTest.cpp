// The alignment registry: roots per project, their creation, lookups by number, the collection of the
// objects hanging on alignments, selection by class, redraws, the registry repair, layers by pattern and
// the settings read through the manager with their defaults.
#include "../AlignmentTestSupport.h"
#include "RvAgObjectManager.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbTreeNode.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvedinput.h"

namespace {

// {12345678-9ABC-DEF0-0123-456789ABCDEF}
const GUID kManagerProject = {0x12345678, 0x9abc, 0xdef0, {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef}};
// The same GUID as kManagerProject in braced uppercase text, which is the dictionary key of the
// project. The two constants must change together: the tests ask the manager by GUID and check the
// answer by this text.
const ACHAR* const kManagerProjectText = u"{12345678-9ABC-DEF0-0123-456789ABCDEF}";
const GUID kOtherProject = {0x0000000a, 0x000b, 0x000c, {0, 0, 0, 0, 0, 0, 0, 0x0d}};

// Reads and edits the registry's dictionaries directly, so expected ids come from the drawing
// itself and not only from the manager being tested.
class ObjectManagerTest : public rvagtest::WorkingDrawingTest {
protected:
  // Walks from the named objects dictionary through VESTREL to the key. A missing product
  // dictionary and a missing key both give a null id, which lets tests check that nothing was
  // created.
  AcDbObjectId productEntry(const ACHAR* key) {
    AcDbObjectPointer<AcDbDictionary> named(db.namedObjectsDictionaryId(), AcDb::kForRead);
    AcDbObjectId product, entry;
    if (named->getAt(u"VESTREL", product) != Acad::eOk) return AcDbObjectId();
    AcDbObjectPointer<AcDbDictionary> dictionary(product, AcDb::kForRead);
    return dictionary->getAt(key, entry) == Acad::eOk ? entry : AcDbObjectId();
  }
  // A root of the project made by hand under the given key.
  AcDbObjectId addRoot(const ACHAR* key) {
    // The project entry must already exist, so call createDatabase for kManagerProject first. The
    // key lands in that project whichever one is current.
    AcDbObjectPointer<AcDbDictionary> project(productEntry(kManagerProjectText), AcDb::kForWrite);
    auto* node = new RvDbTreeNode(key);
    AcDbObjectId id;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns an id.
    EXPECT_EQ(project->setAt(key, node, id), Acad::eOk);
    // The dictionary owns the node after setAt, but the node stays open until closed here, and
    // later opens of the root would conflict with it.
    node->close();
    return id;
  }
  // Registers an id under a key without involving the manager, so a test can also plant entries
  // that are null or about to be erased. The root is closed again on return.
  void reference(const AcDbObjectId& rootId, const ACHAR* key, const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbTreeNode> root(rootId, AcDb::kForWrite);
    root->setAtReference(key, id);
  }
  AcArray<CString> keysOf(const AcDbObjectId& rootId) {
    AcDbObjectPointer<RvDbTreeNode> root(rootId, AcDb::kForRead);
    AcArray<CString> keys;
    root->getKeyArray(keys, true);
    return keys;
  }
  // Children are appended, so a second call for the same object adds to the earlier list.
  void setLinkedChildren(const AcDbObjectId& id, std::initializer_list<AcDbObjectId> children) {
    AcDbObjectPointer<RvAgTestLinked> linked(id, AcDb::kForWrite);
    for (const AcDbObjectId& child : children) linked->children.append(child);
  }
  RvAgObjectManager manager;
};

TEST_F(ObjectManagerTest, WithoutACurrentProjectThereIsNoRegistry) {
  // A null GUID stands for having no current project; each lookup and the creation below must then
  // answer empty.
  rvagtest::CurrentProject none(GUID_NULL, 0);
  EXPECT_TRUE(manager.root(RvAg::kObjectAlignment, &db).isNull());
  EXPECT_TRUE(manager.root(RvAg::kObjectCorridor, &db).isNull());
  EXPECT_EQ(manager.createDatabase(&db), 0);
  AcDbObjectIdArray ids;
  // The array starts with one id to show that a refused request leaves the caller's contents
  // alone.
  ids.append(rvagtest::addLinked(db, u"было"));
  EXPECT_FALSE(manager.getObjectArray(RvAg::kObjectAlignment, ids, &db));
  EXPECT_EQ(ids.length(), 1);
  EXPECT_TRUE(productEntry(kManagerProjectText).isNull());
}

TEST_F(ObjectManagerTest, CreateDatabaseMakesTheAlignmentRootOnceUnderTheProjectText) {
  rvagtest::CurrentProject project(kManagerProject);
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const AcDbObjectId projectId = productEntry(kManagerProjectText);
  ASSERT_FALSE(projectId.isNull());
  EXPECT_EQ(manager.projectRoot(kManagerProject, &db), projectId);
  const AcDbObjectId rootId = manager.root(RvAg::kObjectAlignment, &db);
  ASSERT_FALSE(rootId.isNull());
  {
    // The inner scope closes the root before the manager is asked about it again.
    AcDbObjectPointer<RvDbTreeNode> root(rootId, AcDb::kForRead);
    ASSERT_EQ(root.openStatus(), Acad::eOk);
    EXPECT_EQ(root->caption(), CString(u"Alignment_Root"));
    EXPECT_EQ(root->data(), 0);
  }
  // createDatabase makes no corridor root, which is why tests that need one call addRoot.
  EXPECT_TRUE(manager.root(RvAg::kObjectCorridor, &db).isNull());
  EXPECT_EQ(manager.root(RvAg::kObjectProfile, &db), rootId);  // every kind but corridors
  // The repeat also answers 1 and the root id stays the same, so the result does not tell a new
  // root from one that was already there.
  EXPECT_EQ(manager.createDatabase(&db), 1);
  EXPECT_EQ(manager.root(RvAg::kObjectAlignment, &db), rootId);
  // An explicit project is taken literally: one without a root gives null and does not fall back
  // to the current project's root.
  EXPECT_TRUE(manager.root(RvAg::kObjectAlignment, kOtherProject, &db).isNull());
  EXPECT_EQ(manager.root(RvAg::kObjectAlignment, kManagerProject, &db), rootId);
}

TEST_F(ObjectManagerTest, LooksUpAlignmentsAndCorridorsByNumber) {
  rvagtest::CurrentProject project(kManagerProject);
  manager.createDatabase(&db);
  const AcDbObjectId corridorRoot = addRoot(u"Corridor_Root");
  const AcDbObjectId seven = rvagtest::addAlignment(db, 7);
  const AcDbObjectId corridor = rvagtest::addLinked(db, u"коридор");
  // Keys are the decimal text of the number: alignmentId(7) finds the entry "7".
  reference(manager.root(RvAg::kObjectAlignment, &db), u"7", seven);
  reference(corridorRoot, u"12", corridor);
  EXPECT_EQ(manager.alignmentId(7, &db), seven);
  EXPECT_TRUE(manager.alignmentId(8, &db).isNull());
  EXPECT_EQ(manager.corridorId(12, &db), corridor);
  // Number 7 exists only under the alignment root, so a null here shows that the two roots are
  // searched separately.
  EXPECT_TRUE(manager.corridorId(7, &db).isNull());
  // The object comes back open and the caller has to close it. An unknown number gives a null
  // pointer, with nothing to close.
  RvDbAlignment* opened = manager.alignment(7, AcDb::kForRead, &db);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->objectId(), seven);
  opened->close();
  EXPECT_EQ(manager.alignment(8, AcDb::kForRead, &db), nullptr);
  EXPECT_EQ(rvagAlignmentObjectsRoot(&db), manager.root(RvAg::kObjectAlignment, &db));
}

TEST_F(ObjectManagerTest, CollectsTheObjectsHangingOnEveryRegisteredAlignment) {
  rvagtest::CurrentProject project(kManagerProject);
  manager.createDatabase(&db);
  const AcDbObjectId rootId = manager.root(RvAg::kObjectAlignment, &db);
  const AcDbObjectId first = rvagtest::addAlignment(db, 1);
  const AcDbObjectId second = rvagtest::addAlignment(db, 2);
  reference(rootId, u"1", first);
  reference(rootId, u"2", second);
  const AcDbObjectId profile = rvagtest::addLinked(db, u"профиль");
  const AcDbObjectId view = rvagtest::addLinked(db, u"окно");
  const AcDbObjectId viewLabel = rvagtest::addLinked(db, u"подпись окна");
  const AcDbObjectId sections = rvagtest::addLinked(db, u"сечения");
  const AcDbObjectId lineA = rvagtest::addLinked(db, u"линия А");
  const AcDbObjectId lineB = rvagtest::addLinked(db, u"линия Б");
  const AcDbObjectId childA = rvagtest::addLinked(db, u"дитя А");
  const AcDbObjectId childB = rvagtest::addLinked(db, u"дитя Б");
  // The tree under the first alignment: sections hold lineA and lineB, each line holds one child,
  // and the view holds its label. The second alignment has nothing attached yet.
  setLinkedChildren(sections, {lineA, lineB});
  setLinkedChildren(lineA, {childA});
  setLinkedChildren(lineB, {childB});
  setLinkedChildren(view, {viewLabel});
  {
    AcDbObjectPointer<RvDbAlignment> alignment(first, AcDb::kForWrite);
    alignment->profileAppend(profile);
    alignment->viewAppend(view);
    alignment->setSectionsId(sections);
  }

  AcDbObjectIdArray ids;
  // Profiles are appended to the caller's array, one per call. The alignment calls below start
  // from those 2 ids and still end with 2; appending would have given 2 + 2 + 2 = 6.
  EXPECT_TRUE(manager.getObjectArray(RvAg::kObjectProfile, ids, &db));
  EXPECT_TRUE(manager.getObjectArray(RvAg::kObjectProfile, ids, &db));
  ASSERT_EQ(ids.length(), 2);  // appended twice
  EXPECT_EQ(ids[0], profile);
  EXPECT_EQ(ids[1], profile);
  EXPECT_TRUE(manager.getObjectArray(RvAg::kObjectAlignment, ids, &db));
  EXPECT_TRUE(manager.getObjectArray(RvAg::kObjectAlignment, ids, &db));
  ASSERT_EQ(ids.length(), 2);  // replaced
  EXPECT_TRUE(ids.contains(first) && ids.contains(second));

  struct Row {
    int kind;
    AcDbObjectIdArray expected;
  };
  auto list = [](std::initializer_list<AcDbObjectId> items) {
    AcDbObjectIdArray out;
    for (const AcDbObjectId& id : items) out.append(id);
    return out;
  };
  // The stand-in objects answer every kind with their children: sections give the sample lines (and
  // groups and sources), sample lines their sections, views and labels, groups their view groups.
  const Row rows[] = {
      {RvAg::kObjectProfileView, list({view})},
      {RvAg::kObjectSampleLine, list({lineA, lineB})},
      {RvAg::kObjectCrossSection, list({childA, childB})},
      {RvAg::kObjectSectionView, list({childA, childB})},
      {RvAg::kObjectSampleGroup, list({lineA, lineB})},
      {RvAg::kObjectCrossSectionSource, list({lineA, lineB})},
      {RvAg::kObjectSectionViewGroup, list({childA, childB})},
      {RvAg::kObjectProfileViewLabel, list({viewLabel})},
      {RvAg::kObjectSectionViewLabel, list({childA, childB})},
  };
  for (const Row& row : rows) {
    // A fresh array for each row, since kinds that append would otherwise carry over the ids of
    // the previous row.
    AcDbObjectIdArray found;
    EXPECT_TRUE(manager.getObjectArray(row.kind, found, &db)) << row.kind;
    // Stops on a length mismatch, because the loop below indexes both arrays by the found length.
    ASSERT_EQ(found.length(), row.expected.length()) << row.kind;
    // Order counts too: childA precedes childB because lineA precedes lineB in the sections.
    for (int i = 0; i < found.length(); ++i) EXPECT_EQ(found[i], row.expected[i]) << row.kind;
  }
  {
    AcDbObjectPointer<RvAgTestLinked> line(lineB, AcDb::kForRead);
    // Shows that the requested kind is handed down to the sample lines. It relies on the last
    // table row being the last to ask them, so new rows that ask the lines belong above it.
    EXPECT_EQ(line->lastKindAsked, RvAg::kObjectSectionViewLabel);
  }
  AcDbObjectIdArray labels;
  // No label set has been filled yet, so the answer is false and the array stays empty.
  EXPECT_FALSE(manager.getObjectArray(RvAg::kObjectAlignmentLabel, labels, &db));
  EXPECT_FALSE(manager.getObjectArray(RvAg::kObjectTableAlignmentPI, labels, &db));
  EXPECT_TRUE(labels.isEmpty());
  // Alignment labels are the label ids of each alignment's label set.
  const AcDbObjectId labelA = rvagtest::addLinked(db, u"подпись А");
  const AcDbObjectId labelB = rvagtest::addLinked(db, u"подпись Б");
  {
    // The labels go on the second alignment, which has no profile, view or sections, so finding
    // them shows that the walk goes past the first one.
    AcDbObjectPointer<RvDbAlignment> alignment(second, AcDb::kForWrite);
    alignment->labelSet().labelAppend(labelA);
    alignment->labelSet().labelAppend(labelB);
  }
  EXPECT_TRUE(manager.getObjectArray(RvAg::kObjectAlignmentLabel, labels, &db));
  ASSERT_EQ(labels.length(), 2);
  EXPECT_EQ(labels[0], labelA);
  EXPECT_EQ(labels[1], labelB);
}

TEST_F(ObjectManagerTest, SelectionByClassFindsAlignmentsOfEveryProject) {
  rvagtest::CurrentProject project(kManagerProject);
  // Neither alignment is registered and both carry number 1. The selection goes by class, so
  // registry, project and number play no part.
  const AcDbObjectId mine = rvagtest::addAlignment(db, 1, &kManagerProject);
  const AcDbObjectId other = rvagtest::addAlignment(db, 1, &kOtherProject);
  AcDbObjectIdArray ids;
  // An id of another class put in beforehand; the length of 2 below shows that the array is
  // emptied before it is filled.
  ids.append(rvagtest::addLinked(db, u"было"));
  EXPECT_TRUE(manager.getObjectArrayBySSGet(RvAg::kObjectAlignment, ids));
  ASSERT_EQ(ids.length(), 2);
  EXPECT_TRUE(ids.contains(mine) && ids.contains(other));
  // Finding nothing answers false and also clears the array, unlike getObjectArray without a
  // project, which leaves it as it was.
  EXPECT_FALSE(manager.getObjectArrayBySSGet(RvAg::kObjectProfile, ids));
  EXPECT_TRUE(ids.isEmpty());
  // Refilled so that the emptiness check after the next call proves something.
  ids.append(mine);
  EXPECT_FALSE(manager.getObjectArrayBySSGet(RvAg::kObjectTableAlignmentEntity, ids));
  EXPECT_TRUE(ids.isEmpty());
  // A kind outside the known values is answered with false.
  EXPECT_FALSE(manager.getObjectArrayBySSGet(-1, ids));
  EXPECT_EQ(manager.objectType(mine), RvAg::kObjectAlignment);
  EXPECT_EQ(manager.objectType(rvagtest::addLinked(db, u"чужой")), RvAg::kObjectNone);
  // A null id is accepted and classed as no object, just like an object of a foreign class.
  EXPECT_EQ(manager.objectType(AcDbObjectId()), RvAg::kObjectNone);
}

TEST_F(ObjectManagerTest, UpdateObjectsRegeneratesEachObjectThenTheDisplay) {
  rvagtest::CurrentProject project(kManagerProject);
  manager.createDatabase(&db);
  const AcDbObjectId first = rvagtest::addAlignment(db, 1);
  const AcDbObjectId second = rvagtest::addAlignment(db, 2);
  reference(manager.root(RvAg::kObjectAlignment, &db), u"1", first);
  reference(manager.root(RvAg::kObjectAlignment, &db), u"2", second);
  // Clears whatever the setup may have logged, so that only the events of updateObjects are
  // counted.
  rvedClearGraphicsLog();
  manager.updateObjects(RvAg::kObjectAlignment, &db);
  const std::vector<RvEdGraphicsEvent>& log = rvedGraphicsLog();
  // Two alignments and one closing display redraw make 3. ASSERT protects the indexing below.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].kind, RvEdGraphicsEvent::kRedraw);
  EXPECT_EQ(log[0].id, first);
  EXPECT_EQ(log[1].kind, RvEdGraphicsEvent::kRedraw);
  EXPECT_EQ(log[1].id, second);
  EXPECT_EQ(log[2].kind, RvEdGraphicsEvent::kRedrawAll);
  rvedClearGraphicsLog();
}

TEST_F(ObjectManagerTest, ACheckStyleRedrawsTheAlignmentsOnlyWhenItIsReferenced) {
  rvagtest::CurrentProject project(kManagerProject);
  manager.createDatabase(&db);
  const AcDbObjectId first = rvagtest::addAlignment(db, 1);
  reference(manager.root(RvAg::kObjectAlignment, &db), u"1", first);
  auto* style = new RvDbAlignmentErrorStyle(&db);
  AcDbObjectId styleId;
  ASSERT_EQ(db.addAcDbObject(styleId, style), Acad::eOk);
  style->close();
  // Returns the number of graphics events caused by one update of the style. The count is copied
  // before the log is cleared again, so calls do not affect each other.
  auto redrawsAfterUpdate = [&] {
    rvedClearGraphicsLog();
    AcDbObjectPointer<RvDbAlignmentErrorStyle> opened(styleId, AcDb::kForRead);
    opened->referenceUpdate();
    const size_t count = rvedGraphicsLog().size();
    rvedClearGraphicsLog();
    return count;
  };
  // The alignment is registered but does not use the style, so even the final display redraw is
  // left out.
  EXPECT_EQ(redrawsAfterUpdate(), 0u);
  {
    // The scope closes the alignment before the update, which has to reach it again.
    AcDbObjectPointer<RvDbAlignment> alignment(first, AcDb::kForWrite);
    alignment->setErrorStyleId(styleId);
  }
  EXPECT_EQ(redrawsAfterUpdate(), 2u);  // the alignment, then the display
}

TEST_F(ObjectManagerTest, FixDatabaseRepairsADrawingWithoutCorridors) {
  rvagtest::CurrentProject project(kManagerProject);
  manager.createDatabase(&db);
  const AcDbObjectId rootId = manager.root(RvAg::kObjectAlignment, &db);
  // Five cases for the repair: 1 is registered correctly, 4 is valid but unregistered, -1 has no
  // usable number, 5 is linked to a survey object, and 9 is registered and then erased.
  const AcDbObjectId kept = rvagtest::addAlignment(db, 1, &kManagerProject);
  const AcDbObjectId missing = rvagtest::addAlignment(db, 4, &kManagerProject);
  const AcDbObjectId unnumbered = rvagtest::addAlignment(db, -1, &kManagerProject);
  const AcDbObjectId survey = rvagtest::addAlignment(db, 5, &kManagerProject);
  const AcDbObjectId gone = rvagtest::addAlignment(db, 9, &kManagerProject);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(survey, AcDb::kForWrite);
    alignment->setSurveyObjectId(kept);
  }
  reference(rootId, u"1", kept);
  // An entry that points nowhere; the repair has to drop key "2".
  reference(rootId, u"2", AcDbObjectId());
  reference(rootId, u"9", gone);
  {
    // Erased only after it was registered, so the root keeps an entry for a dead object.
    AcDbObjectPointer<RvDbAlignment> alignment(gone, AcDb::kForWrite);
    alignment->erase();
  }
  // The repair must put the reactor flag back to whatever it was, on or off. The second pass runs
  // on an already repaired root, so the key check below also shows that repeating it changes
  // nothing.
  for (bool activeBefore : {true, false}) {
    rvagSetAlignmentRactorActive(activeBefore);
    manager.fixDatabase(&db);
    EXPECT_EQ(rvagIsAlignmentRactorActive(), activeBefore);
  }
  // The loop ends with the flag off, and the flag is not part of the fixture, so it is switched on
  // again for the tests that follow.
  rvagSetAlignmentRactorActive(true);
  const AcArray<CString> keys = keysOf(rootId);
  // Of the keys 1, 2 and 9 only 1 survives, and 4 is added. Alignments -1 and 5 stay out although
  // they belong to the project.
  ASSERT_EQ(keys.length(), 2);
  EXPECT_EQ(keys[0], CString(u"1"));
  EXPECT_EQ(keys[1], CString(u"4"));
  EXPECT_EQ(manager.alignmentId(4, &db), missing);
  EXPECT_TRUE(manager.alignmentId(-1, &db).isNull());
  (void)unnumbered;
}

TEST_F(ObjectManagerTest, FixDatabaseRegistersAlignmentsInTheirOwnProjectAndCleansCorridors) {
  // createDatabase works on the current project, so the other project has to be current while its
  // root is made; the switch to kManagerProject follows.
  rvagtest::CurrentProject other(kOtherProject);
  manager.createDatabase(&db);
  const AcDbObjectId otherRoot = manager.root(RvAg::kObjectAlignment, &db);
  rvagtest::CurrentProject project(kManagerProject);
  manager.createDatabase(&db);
  const AcDbObjectId corridorRoot = addRoot(u"Corridor_Root");
  const AcDbObjectId deadCorridor = rvagtest::addLinked(db, u"коридор");
  reference(corridorRoot, u"3", deadCorridor);
  {
    AcDbObjectPointer<RvAgTestLinked> linked(deadCorridor, AcDb::kForWrite);
    linked->erase();
  }
  // Belongs to kOtherProject while kManagerProject is current, so the repair must go by the
  // alignment's own project.
  const AcDbObjectId foreign = rvagtest::addAlignment(db, 6, &kOtherProject);
  manager.fixDatabase(&db);
  EXPECT_EQ(keysOf(corridorRoot).length(), 0);
  ASSERT_EQ(keysOf(otherRoot).length(), 1);
  // alignmentId looks in the current project only, hence null. The other root is therefore opened
  // directly below to find key "6".
  EXPECT_EQ(manager.alignmentId(6, &db), AcDbObjectId());
  AcDbObjectPointer<RvDbTreeNode> root(otherRoot, AcDb::kForRead);
  EXPECT_EQ(root->at(CString(u"6")), foreign);
}

TEST_F(ObjectManagerTest, FixDatabaseWithoutAnAlignmentRootDoesNothing) {
  rvagtest::CurrentProject project(kManagerProject);
  // Alignment 3 would be worth registering, yet the repair creates neither the root nor the
  // project entry for it; that is left to createDatabase.
  rvagtest::addAlignment(db, 3, &kManagerProject);
  manager.fixDatabase(&db);
  EXPECT_TRUE(manager.root(RvAg::kObjectAlignment, &db).isNull());
  EXPECT_TRUE(productEntry(kManagerProjectText).isNull());
}

TEST_F(ObjectManagerTest, ObjectLayerIdReplacesEveryMarkAndAddsTheLayer) {
  struct Row {
    const ACHAR* pattern;
    const ACHAR* star;
    const ACHAR* hash;
    const ACHAR* name;
  };
  // In the second row every * becomes "а" and every # becomes "б": "*-*#-#" turns into "а-аб-б". A
  // pattern without marks is used as the name unchanged.
  const Row rows[] = {
      {u"Т_*_#", u"ТРАССА", u"1", u"Т_ТРАССА_1"},
      {u"*-*#-#", u"а", u"б", u"а-аб-б"},
      {u"ПРЯМО", u"x", u"y", u"ПРЯМО"},
  };
  for (const Row& row : rows) {
    const AcDbObjectId id = manager.objectLayerId(RvAg::kObjectAlignment, row.pattern, row.star, row.hash, &db);
    AcDbObjectPointer<AcDbLayerTable> table(db.layerTableId(), AcDb::kForRead);
    AcDbObjectId found;
    ASSERT_EQ(table->getAt(row.name, found), Acad::eOk);
    EXPECT_EQ(id, found);
    // Closed before the next call, since a table still open for reading would block an attempt to
    // open it for writing.
    table.close();
    // Another kind with the same resulting name gives the same id: the existing layer is reused
    // and the kind does not affect the name.
    EXPECT_EQ(manager.objectLayerId(RvAg::kObjectProfile, row.pattern, row.star, row.hash, &db), id);
  }
  // "*" with "0" yields the name "0", which resolves to the drawing's existing zero layer.
  EXPECT_EQ(manager.objectLayerId(0, u"*", u"0", u"", &db), db.layerZero());
}

TEST_F(ObjectManagerTest, SettingsAnswerTheirDefaultsWithoutASettingsObject) {
  EXPECT_EQ(manager.objectLayer(RvAg::kObjectAlignment, &db), CString(u"0"));
  EXPECT_EQ(manager.objectShowTooltip(RvAg::kObjectProfile, &db), 1);
  EXPECT_EQ(manager.objectNewObjectTooltip(RvAg::kObjectProfile, &db), 1);
  EXPECT_EQ(manager.useCurrentAlignment(&db), 0);
  EXPECT_EQ(manager.checkErrorAlignment(&db), 1);
  EXPECT_EQ(manager.useFullLength(&db), 1);
  EXPECT_EQ(manager.useFullLengthExcludeLast(&db), 1);
  EXPECT_EQ(manager.useCurrentProfile(&db), 0);
  EXPECT_TRUE(manager.currentAlignment(&db).isNull());
  EXPECT_EQ(manager.negativeSymbol(&db), CString(u"-"));
  EXPECT_TRUE(manager.currentProfile(&db).isNull());
  EXPECT_EQ(manager.currentAlignmentNumber(&db), -1);
  // Without a settings object there is nowhere to store values: the setters must run through
  // quietly, and the layer still reads "0" afterwards.
  manager.setObjectLayer(RvAg::kObjectAlignment, u"НЕКУДА", &db);
  manager.setCurrentProfile(rvagtest::addLinked(db, u"профиль"), &db);
  EXPECT_EQ(manager.objectLayer(RvAg::kObjectAlignment, &db), CString(u"0"));
}

TEST_F(ObjectManagerTest, SettingsAreReadAndWrittenInTheDrawingsSettingsObject) {
  // Creates the settings object. Several values read below differ from the defaults of the
  // previous test, such as checkErrorAlignment with 0 instead of 1, so they can only come from
  // that object.
  rvagtest::buildStyleBranch(db, true);
  EXPECT_EQ(manager.objectLayer(RvAg::kObjectAlignment, &db), CString(u"Т_ТРАССА"));
  EXPECT_EQ(manager.objectLayer(RvAg::kObjectTableAlignmentPI, &db), CString(u"Т_ВЕДОМОСТИ_УГЛЫ_ПОВОРОТА"));
  EXPECT_EQ(manager.checkErrorAlignment(&db), 0);
  EXPECT_EQ(manager.useFullLength(&db), 0);
  EXPECT_EQ(manager.useFullLengthExcludeLast(&db), 0);
  manager.setObjectLayer(RvAg::kObjectProfile, u"МОИ_ПРОФИЛИ", &db);
  EXPECT_EQ(manager.objectLayer(RvAg::kObjectProfile, &db), CString(u"МОИ_ПРОФИЛИ"));
  manager.setUseCurrentAlignment(1, &db);
  manager.setUseCurrentProfile(1, &db);
  EXPECT_EQ(manager.useCurrentAlignment(&db), 1);
  EXPECT_EQ(manager.useCurrentProfile(&db), 1);

  const AcDbObjectId alignment = rvagtest::addAlignment(db, 14);
  const AcDbObjectId profile = rvagtest::addLinked(db, u"профиль");
  // Must come before setCurrentProfile, because the profile is recorded on the alignment that is
  // current at that moment.
  manager.setCurrentAlignment(alignment, &db);
  EXPECT_EQ(manager.currentAlignment(&db), alignment);
  // The number is that of the current alignment, 14 here; with none set the answer is -1.
  EXPECT_EQ(manager.currentAlignmentNumber(&db), 14);
  manager.setCurrentProfile(profile, &db);
  EXPECT_EQ(manager.currentProfile(&db), profile);
  AcDbObjectPointer<RvDbAlignment> opened(alignment, AcDb::kForRead);
  // Checks the alignment itself, showing that the manager's current profile is kept there.
  EXPECT_EQ(opened->currentProfile(), profile);
}

}  // namespace
