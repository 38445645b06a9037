// The geology object manager: "Geology_Root" and the objects found through its sites, names, layers,
// the geology number, and the conversion of older geology section lines into geology data objects.
#include "GeologyFrameTestSupport.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySection.h"
#include "RvDbTreeNode.h"
#include "RvGoObjectManager.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvstTree.h"

namespace {

using goframetest::GeologyDocumentTest;

// Google Test builds a new fixture object for each test, so nothing a manager keeps can pass from
// one test to the next.
class GeologyObjectManager : public GeologyDocumentTest {
protected:
  RvGoObjectManager manager;
};

TEST_F(GeologyObjectManager, TheRootIsMadeOnceWithNumberOne) {
  const AcDbObjectId root = manager.root(&db());
  ASSERT_FALSE(root.isNull());
  // The root already exists here, so createDatabase answers 1 without making another node. The
  // next line proves it, since a second node would give a different id.
  EXPECT_EQ(manager.createDatabase(&db()), 1);
  EXPECT_EQ(manager.root(&db()), root);
  {
    // The block closes both tree nodes before the manager is called again, so its calls meet no
    // node left open by the test.
    AcDbObjectPointer<RvDbTreeNode> objects(rvstGetObjectsRoot(&db()), AcDb::kForRead);
    ASSERT_EQ(objects.openStatus(), Acad::eOk);
    CString key;
    AcDbObjectId last;
    // The geology node is expected at the end of the objects tree, at index count - 1. This holds
    // only while no other node is appended after it.
    objects->at(objects->count() - 1, key, last);
    EXPECT_EQ(last, root);
    AcDbObjectPointer<RvDbTreeNode> node(root, AcDb::kForRead);
    EXPECT_EQ(node->caption(), CString(u"Geology_Root"));
    EXPECT_FALSE(node->needSort());
  }
  EXPECT_EQ(manager.geologyNewNumber(&db()), 1);
  // The new number is read back from the drawing as it was set: 1 in a fresh drawing, then 7.
  manager.setGeologyNewNumber(7, &db());
  EXPECT_EQ(manager.geologyNewNumber(&db()), 7);
  // A null database is answered with 0 instead of the 1 of a drawing that has its root.
  EXPECT_EQ(manager.createDatabase(nullptr), 0);
}

TEST_F(GeologyObjectManager, ObjectsOfEachKindThroughTheSites) {
  // The array starts with one null id so that two behaviours show: a query that finds nothing
  // leaves the array as it was, and the later site query throws the id away.
  AcDbObjectIdArray ids{AcDbObjectId::kNull};
  EXPECT_FALSE(manager.getObjectArray(RvGo::kObjectSite, ids, &db()));
  EXPECT_EQ(ids.length(), 1);
  const AcDbObjectId first = goframetest::addRootSite(db(), u"Первая");
  const AcDbObjectId second = goframetest::addRootSite(db(), u"Вторая");
  const AcDbObjectId element = rvgotest::addElement(db(), first, u"1");
  const AcDbObjectId a = rvgotest::addBorehole(db(), first, u"С-1", AcGePoint3d(0, 0, 100));
  const AcDbObjectId b = rvgotest::addBorehole(db(), second, u"С-2", AcGePoint3d(50, 0, 100));
  const goframetest::AlignmentWithProfile along = goframetest::addAlignment(db());
  // Both data objects measure along the same alignment but belong to different sites, and only
  // this one gets a section. That lets the section query below tell them apart.
  const AcDbObjectId withSection = goframetest::addData(db(), first, along.alignment);
  const AcDbObjectId section = goframetest::addSection(db(), withSection);
  const AcDbObjectId withoutSection = goframetest::addData(db(), second, along.alignment);

  // Kind 0 replaces, the others append.
  ASSERT_TRUE(manager.getObjectArray(RvGo::kObjectSite, ids, &db()));
  // Two ids, not three: the null id is gone because the site query replaces the contents.
  EXPECT_EQ(ids, (AcDbObjectIdArray{first, second}));
  ASSERT_TRUE(manager.getObjectArray(RvGo::kObjectBorehole, ids, &db()));
  // The array is passed on uncleared, so the two boreholes follow the two sites. They come in the
  // order of their sites, a from the first and b from the second.
  EXPECT_EQ(ids, (AcDbObjectIdArray{first, second, a, b}));
  AcDbObjectIdArray found;
  EXPECT_TRUE(manager.getObjectArray(RvGo::kObjectElement, found, &db()));
  EXPECT_EQ(found, AcDbObjectIdArray{element});
  // Since this kind appends, the array has to be emptied by hand, or the element would still stand
  // before the data objects.
  found.setLogicalLength(0);
  EXPECT_TRUE(manager.getObjectArray(RvGo::kObjectExtendedData, found, &db()));
  EXPECT_EQ(found, (AcDbObjectIdArray{withSection, withoutSection}));
  // Only the data object with a section gives one.
  found.setLogicalLength(0);
  EXPECT_TRUE(manager.getObjectArray(RvGo::kObjectSection, found, &db()));
  EXPECT_EQ(found, AcDbObjectIdArray{section});
  found.setLogicalLength(0);
  // A kind with no objects in the drawing and a number that is no kind at all both answer false.
  EXPECT_FALSE(manager.getObjectArray(RvGo::kObjectAquifer, found, &db()));
  EXPECT_FALSE(manager.getObjectArray(42, found, &db()));

  EXPECT_EQ(manager.objectType(first), RvGo::kObjectSite);
  EXPECT_EQ(manager.objectType(element), RvGo::kObjectElement);
  EXPECT_EQ(manager.objectType(a), RvGo::kObjectBorehole);
  EXPECT_EQ(manager.objectType(section), RvGo::kObjectSection);
  // Geology data objects are never answered.
  EXPECT_EQ(manager.objectType(withSection), -1);
  EXPECT_EQ(manager.objectType(along.alignment), -1);
  EXPECT_EQ(manager.objectType(AcDbObjectId::kNull), -1);

  // By selection of the whole drawing.
  EXPECT_TRUE(manager.getObjectArrayBySSGet(RvGo::kObjectBorehole, found));
  EXPECT_EQ(found.length(), 2);
  // Only membership is checked for the selection, because unlike the walk through the sites it
  // gives no order to rely on.
  EXPECT_TRUE(found.contains(a) && found.contains(b));
  EXPECT_TRUE(manager.getObjectArrayBySSGet(RvGo::kObjectSection, found));
  // The two boreholes of the previous query are gone without a reset, so the selection query
  // replaces the array where getObjectArray would append.
  EXPECT_EQ(found, AcDbObjectIdArray{section});
  // Sites are not found by selection. The array is emptied on this failure, while getObjectArray
  // leaves it untouched on its own.
  EXPECT_FALSE(manager.getObjectArrayBySSGet(RvGo::kObjectSite, found));
  EXPECT_TRUE(found.isEmpty());
}

TEST_F(GeologyObjectManager, NamesOfSitesAndEntitiesIgnoreLetterCase) {
  const AcDbObjectId site = goframetest::addRootSite(db(), u"Площадка");
  rvgotest::addBorehole(db(), site, u"Скв-1", AcGePoint3d(0, 0, 100));
  // The name is Cyrillic, so the comparison has to fold case beyond ASCII to match it.
  EXPECT_TRUE(manager.isNameExists(RvGo::kObjectSite, u"ПЛОЩАДКА", &db()));
  EXPECT_FALSE(manager.isNameExists(RvGo::kObjectSite, u"Другая", &db()));
  // Entity kinds match too.
  EXPECT_TRUE(manager.isNameExists(RvGo::kObjectBorehole, u"скв-1", &db()));
  EXPECT_FALSE(manager.isNameExists(RvGo::kObjectBorehole, u"Скв-2", &db()));
}

TEST_F(GeologyObjectManager, LayersAndTooltipsFromTheSettings) {
  // In the mask the star takes the first text and the hash sign the second, so "Г-*-#" with "Скв"
  // and "1" gives the layer "Г-Скв-1".
  const AcDbObjectId layer = manager.objectLayerId(RvGo::kObjectBorehole, u"Г-*-#", u"Скв", u"1", &db());
  ASSERT_FALSE(layer.isNull());
  {
    AcDbObjectPointer<AcDbLayerTableRecord> record(layer, AcDb::kForRead);
    ASSERT_EQ(record.openStatus(), Acad::eOk);
    EXPECT_EQ(CString(record->getName()), CString(u"Г-Скв-1"));
  }
  // Asking again with the same values returns the layer made before, not a second one.
  EXPECT_EQ(manager.objectLayerId(RvGo::kObjectBorehole, u"Г-*-#", u"Скв", u"1", &db()), layer);
  // A mask without either sign is the layer name itself, and the texts x and y are not used.
  const AcDbObjectId plain = manager.objectLayerId(RvGo::kObjectBorehole, u"Геология", u"x", u"y", &db());
  AcDbObjectPointer<AcDbLayerTableRecord> record(plain, AcDb::kForRead);
  ASSERT_EQ(record.openStatus(), Acad::eOk);
  EXPECT_EQ(CString(record->getName()), CString(u"Геология"));
  EXPECT_FALSE(manager.objectLayer(RvGo::kObjectBorehole, &db()).IsEmpty());
  EXPECT_EQ(manager.objectShowTooltip(RvGo::kObjectBorehole, &db()), 1);
  EXPECT_EQ(manager.objectNewObjectTooltip(RvGo::kObjectSection, &db()), 1);
  // Without settings.
  AcDbDatabase other;
  // A database that has only the host's defaults still gets usable answers: layer "0" and tooltips
  // on.
  EXPECT_EQ(manager.objectLayer(RvGo::kObjectBorehole, &other), CString(u"0"));
  EXPECT_EQ(manager.objectShowTooltip(RvGo::kObjectBorehole, &other), 1);
}

// An older line of an alignment becomes a data object of the alignment and is erased; a line that was
// its own owner becomes the data object's sample object; a second pass changes nothing.
TEST_F(GeologyObjectManager, OlderLinesGetGeologyDataObjects) {
  const AcDbObjectId site = goframetest::addRootSite(db(), u"Площадка");
  const AcDbObjectId a = rvgotest::addBorehole(db(), site, u"С-1", AcGePoint3d(0, 0, 100));
  const AcDbObjectId b = rvgotest::addBorehole(db(), site, u"С-2", AcGePoint3d(50, 0, 100));
  const goframetest::AlignmentWithProfile along = goframetest::addAlignment(db());
  // The section starts without a data object, so the link checked after the conversion can only
  // come from refactorDB.
  const AcDbObjectId section = goframetest::addSection(db(), AcDbObjectId::kNull);
  // The boreholes are listed as b, a, against their order of creation, to show that the conversion
  // keeps the order of the line and does not sort.
  const AcDbObjectId ofAlignment =
      goframetest::addOlderLine(db(), site, {b, a}, section, 1, along.alignment, along.profile);
  const AcDbObjectId ownLine =
      goframetest::addOlderLine(db(), site, {a, b}, AcDbObjectId::kNull, 0, AcDbObjectId::kNull, AcDbObjectId::kNull);
  ASSERT_FALSE(ofAlignment.isNull());
  ASSERT_FALSE(ownLine.isNull());

  manager.refactorDB();
  AcDbObjectIdArray data;
  ASSERT_TRUE(manager.getObjectArray(RvGo::kObjectExtendedData, data, &db()));
  // The checks below rely on the order of the array: data[0] comes from the alignment's line and
  // data[1] from the line that was its own owner.
  ASSERT_EQ(data.length(), 2);
  EXPECT_TRUE(rvgotest::isErased(ofAlignment));
  EXPECT_FALSE(rvgotest::isErased(ownLine));
  {
    AcDbObjectPointer<RvDbGeologyExtendedData> first(data[0], AcDb::kForRead);
    ASSERT_EQ(first.openStatus(), Acad::eOk);
    EXPECT_EQ(first->sampleObjectId(), along.alignment);
    EXPECT_EQ(first->sampleObjectType(), RvDbGeologyExtendedData::kSampleAlignment);
    EXPECT_EQ(first->boreholeObjectIdArray(), (AcDbObjectIdArray{b, a}));
    EXPECT_EQ(first->sectionId(), section);
    EXPECT_EQ(first->alignmentProfileId(), along.profile);
    EXPECT_EQ(first->surfaceName(), CString(u"Рельеф"));
    EXPECT_FALSE(first->isNeedRecalculateSection());
    EXPECT_EQ(first->geologySiteId(), site);
    AcDbObjectPointer<RvDbGeologySection> made(section, AcDb::kForRead);
    // The link has to hold in both directions: the data object names the section and the section
    // names the data object. The same goes for the second data object and its line.
    EXPECT_EQ(made->geologyExtendedDataId(), data[0]);
    AcDbObjectPointer<RvDbGeologyExtendedData> second(data[1], AcDb::kForRead);
    EXPECT_EQ(second->sampleObjectId(), ownLine);
    EXPECT_EQ(second->boreholeObjectIdArray(), (AcDbObjectIdArray{a, b}));
    AcDbObjectPointer<RvDbGeologySampleLine> line(ownLine, AcDb::kForRead);
    EXPECT_EQ(line->geologyExtendedDataId(), data[1]);
  }
  manager.refactorDB();
  AcDbObjectIdArray again;
  manager.getObjectArray(RvGo::kObjectExtendedData, again, &db());
  // The same ids in the same order show that the second pass neither made new data objects nor
  // replaced the old ones.
  EXPECT_EQ(again, data);
  AcDbObjectIdArray selected;
  manager.getObjectArrayBySSGet(RvGo::kObjectSampleLine, selected);
  EXPECT_EQ(selected, AcDbObjectIdArray{ownLine});
}

// While model space does not take the data object, the older line keeps its data and is not erased.
TEST_F(GeologyObjectManager, AnOlderLineStaysWhenItsDataObjectCannotBeAppended) {
  const AcDbObjectId site = goframetest::addRootSite(db(), u"Площадка");
  const AcDbObjectId a = rvgotest::addBorehole(db(), site, u"С-1", AcGePoint3d(0, 0, 100));
  const goframetest::AlignmentWithProfile along = goframetest::addAlignment(db());
  const AcDbObjectId line =
      goframetest::addOlderLine(db(), site, {a}, AcDbObjectId::kNull, 1, along.alignment, along.profile);
  {
    // Holding model space open for write keeps refactorDB from opening it to append the data
    // object. The end of the block releases it.
    AcDbObjectPointer<AcDbBlockTableRecord> space(db().modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space.openStatus(), Acad::eOk);
    manager.refactorDB();
  }
  AcDbObjectIdArray data;
  EXPECT_FALSE(manager.getObjectArray(RvGo::kObjectExtendedData, data, &db()));
  EXPECT_FALSE(rvgotest::isErased(line));
  AcDbObjectPointer<RvDbGeologySampleLine> kept(line, AcDb::kForRead);
  ASSERT_EQ(kept.openStatus(), Acad::eOk);
  // The older fields must survive the failed pass, because a later pass builds the data object
  // from them.
  EXPECT_EQ(kept->legacy().ownerId, along.alignment);
  EXPECT_EQ(kept->legacy().boreholeIds, AcDbObjectIdArray{a});
  // Once model space takes it, the conversion happens.
  kept.close();
  // The line had to be closed first: an object open for read cannot be opened for write, which
  // erasing it requires.
  manager.refactorDB();
  EXPECT_TRUE(manager.getObjectArray(RvGo::kObjectExtendedData, data, &db()));
  EXPECT_TRUE(rvgotest::isErased(line));
}

// A drawing of version 37 or without a version record makes no style references.
TEST_F(GeologyObjectManager, StyleReferencesOnlyForOlderDrawings) {
  const AcDbObjectId site = goframetest::addRootSite(db(), u"Площадка");
  rvgotest::addBorehole(db(), site, u"С-1", AcGePoint3d(0, 0, 100));
  // Neither call returns a result, so the test can only show that both run through and that the
  // borehole is still reached through its site afterwards.
  manager.createStyleReferences();
  manager.testBD();
  AcDbObjectIdArray ids;
  EXPECT_TRUE(manager.getObjectArray(RvGo::kObjectBorehole, ids, &db()));
}

}  // namespace
