// The module frame: the classes and the service it registers, the drawing storage it prepares on load,
// the object and style managers, the database reactor, and a drawing of computed sections saved and
// reopened, also with a line that lists an object of another class among its material sections.
#include <gtest/gtest.h>

#include <memory>

#include "../EarthworkTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbCrossSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbTreeNode.h"
#include "RvScExports.h"
#include "RvScObjectsApp.h"
#include "RvVlObjectsApp.h"
#include "RvVlRegistration.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "rvcrExports.h"
#include "rvdbtest.h"
#include "rvedinput.h"
#include "rvtext.h"
#include "rxclass.h"
#include "rxdict.h"

namespace {

class EarthworkRegistration : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvvltest::registerClasses(); }
};

TEST_F(EarthworkRegistration, TheThreeClassesWithTheirFacts) {
  const struct {
    const ACHAR* name;
    const ACHAR* parent;
    const ACHAR* dxf;
    const ACHAR* caption;
    int proxyFlags;
  } classes[] = {
      {u"RvDbVolumeComputeMaterials", u"RvDbStyleObject", u"RVDBCOMPUTEMATERIALS", u"Object of RvDbComputeMaterials",
       3071},
      {u"RvDbVolumeMaterialSection", u"RvDbStyleEntity", u"RVDBMATERIALSECTION", u"Object of RvDbMaterialSection",
       3071},
      {u"RvDbVolumeMaterialSet", u"RvDbStyleObject", u"RVDBVOLUMECRITERIASET", u"Набор стилей кодов", 0},
  };
  for (const auto& c : classes) {
    SCOPED_TRACE(rv::toUtf8(c.name));
    AcRxClass* cls = acrxFindClass(c.name);
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->myParent(), acrxFindClass(c.parent));
    EXPECT_EQ(CString(cls->dxfName()), CString(c.dxf));
    EXPECT_EQ(cls->proxyFlags(), c.proxyFlags);
    const CString quoted = rvvlRegistrationText(c.caption);
    EXPECT_EQ(CString(cls->appName()), quoted.Mid(1, quoted.GetLength() - 2));
    EXPECT_EQ(CString(cls->appName()).Left(11), u"RvEarthwork");
    int dwgVersion = 0, maintenance = 0;
    EXPECT_EQ(cls->getClassVersion(dwgVersion, maintenance), Acad::eOk);
    EXPECT_EQ(dwgVersion, 33);
    EXPECT_EQ(maintenance, rv::hostFamily() == 19 ? 55 : 174);
    std::unique_ptr<AcRxObject> made(cls->create());
    EXPECT_NE(made, nullptr);
  }
}

// The application object registers the classes and the service and removes both again; it names the
// corridor module as the one it needs.
TEST_F(EarthworkRegistration, TheApplicationRegistersAndRemovesClassesAndService) {
  RvVlObjectsApp* app = rvvlObjectsApp();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(CString(app->GetModuleName()), u"RvEarthwork");
  EXPECT_FALSE(app->IsModuleARX());
  CStringArray* required = app->GetRequiredModules();
  ASSERT_EQ(required->GetSize(), 1);
  EXPECT_EQ(required->GetAt(0), u"RvCorridor");
  EXPECT_EQ(rvvlStyleManager(), app->styleManager());
  EXPECT_EQ(rvvlObjectManager(), app->objectManager());
  app->RegisterDatabaseObjects();
  EXPECT_NE(acrxServiceDictionary->at(kRvEarthworkService), nullptr);
  app->UnregisterDatabaseObjects();
  EXPECT_EQ(acrxServiceDictionary->at(kRvEarthworkService), nullptr);
  EXPECT_EQ(acrxFindClass(u"RvDbVolumeMaterialSection"), nullptr);
  // Registered again for the tests after this one.
  rvEarthworkInitClasses();
  EXPECT_NE(acrxFindClass(u"RvDbVolumeMaterialSection"), nullptr);
}

class EarthworkFrame : public rvvltest::EarthworkLineTest {
protected:
  // Whether the entity was regenerated since the graphics log was cleared.
  static bool redrawn(const AcDbObjectId& id) { return rvedEntityGraphics(id) != nullptr; }
};

// Loading makes the registry dictionary "VESTREL" -> "Volume" with its registry node, and the node of
// material lists under the corridor style root; loading again adds nothing.
TEST_F(EarthworkFrame, LoadingPreparesTheDrawingStorage) {
  RvVlObjectManager& objects = *rvvlObjectManager();
  RvVlStyleManager& styles = *rvvlStyleManager();
  const AcDbObjectId registryId = objects.root(db);
  ASSERT_FALSE(registryId.isNull());
  {
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
    AcDbObjectId productId;
    EXPECT_EQ(named->getAt(u"VESTREL", productId), Acad::eOk);
    named->close();
    AcDbObjectPointer<AcDbDictionary> product(productId, AcDb::kForRead);
    ASSERT_EQ(product.openStatus(), Acad::eOk);
    AcDbObjectId found;
    EXPECT_EQ(product->getAt(u"Volume", found), Acad::eOk);
    EXPECT_EQ(found, registryId);
  }
  const AcDbObjectId nodeId = objects.root(RvVl::kObjectComputeMaterials, db);
  ASSERT_FALSE(nodeId.isNull());
  EXPECT_TRUE(objects.root(RvVl::kObjectMaterialSection, db).isNull());
  const AcDbObjectId corridorRoot = rvcrStyleManager()->root(db);
  EXPECT_EQ(styles.root(db), corridorRoot);
  EXPECT_EQ(styles.styleRoot(RvVl::kStyleRoot, db), corridorRoot);
  const AcDbObjectId materials = styles.styleRoot(RvVl::kStyleMaterialSet, db);
  ASSERT_FALSE(materials.isNull());
  EXPECT_TRUE(styles.styleRoot(RvVl::kStyleComputeMaterials, db).isNull());
  {
    AcDbObjectPointer<RvDbTreeNode> node(materials, AcDb::kForRead);
    ASSERT_EQ(node.openStatus(), Acad::eOk);
    EXPECT_EQ(node->key(), u"Material_Set");
    EXPECT_EQ(node->caption(), u"Набор материалов");
    EXPECT_TRUE(node->needSort());
    AcDbObjectPointer<RvDbTreeNode> root(corridorRoot, AcDb::kForRead);
    ASSERT_EQ(root.openStatus(), Acad::eOk);
    EXPECT_FALSE(root->needSort());
  }
  rvvlObjectsApp()->OnkUnloadDwgMsg();
  rvvlObjectsApp()->OnkLoadDwgMsg();
  EXPECT_EQ(objects.root(db), registryId);
  EXPECT_EQ(objects.root(RvVl::kObjectComputeMaterials, db), nodeId);
  EXPECT_EQ(styles.styleRoot(RvVl::kStyleMaterialSet, db), materials);
  EXPECT_TRUE(styles.styleStandard(RvVl::kStyleMaterialSet, db).isNull());
  EXPECT_TRUE(styles.styleStandard(RvVl::kStyleComputeMaterials, db).isNull());
  EXPECT_TRUE(styles.styleHelpTheme(RvVl::kStyleMaterialSet).IsEmpty());
}

TEST_F(EarthworkFrame, StyleKinds) {
  RvVlStyleManager& styles = *rvvlStyleManager();
  EXPECT_EQ(styles.styleTypeString(RvVl::kStyleMaterialSet), u"Набор материалов");
  EXPECT_EQ(styles.styleTypeString(RvVl::kStyleComputeMaterials), u"Неизвестный стиль");
  EXPECT_EQ(styles.styleType(static_cast<const AcDbObject*>(nullptr)), RvVl::kStyleNone);
  RvDbVolumeComputeMaterials object;
  RvDbVolumeMaterialSet set;
  RvDbTreeNode root, materials, other;
  root.setKey(u"Volume_root");
  materials.setKey(u"Material_Set");
  other.setKey(u"material_set");
  EXPECT_EQ(styles.styleType(&object), RvVl::kStyleComputeMaterials);
  EXPECT_EQ(styles.styleType(&set), RvVl::kStyleMaterialSet);
  EXPECT_EQ(styles.styleType(&root), RvVl::kStyleRoot);
  EXPECT_EQ(styles.styleType(&materials), RvVl::kStyleMaterialSet);
  EXPECT_EQ(styles.styleType(&other), RvVl::kStyleNone);
  EXPECT_EQ(styles.styleType(styles.styleRoot(RvVl::kStyleMaterialSet, db)), RvVl::kStyleMaterialSet);
  EXPECT_EQ(styles.styleType(AcDbObjectId::kNull), RvVl::kStyleNone);
}

TEST_F(EarthworkFrame, NamesInTheRegistry) {
  const AcDbObjectId id = addComputation(RvVl::kCriteriaCut);
  RvVlObjectManager& objects = *rvvlObjectManager();
  CString name = u"  Объемы ";
  EXPECT_TRUE(objects.isObjectExist(RvVl::kObjectComputeMaterials, name, false));
  EXPECT_EQ(name, u"  Объемы ");
  EXPECT_FALSE(objects.isObjectExist(RvVl::kObjectComputeMaterials, name, true));
  EXPECT_EQ(name, u"  Объемы  (1)");
  CString free = u"Другие";
  EXPECT_FALSE(objects.isObjectExist(RvVl::kObjectComputeMaterials, free, true));
  EXPECT_EQ(free, u"Другие");

  EXPECT_TRUE(objects.renameObject(RvVl::kObjectComputeMaterials, u"Объемы", u"ОБЪЕМЫ", db));
  EXPECT_TRUE(objects.renameObject(RvVl::kObjectComputeMaterials, u"объемы", u"Работы", db));
  AcDbObjectPointer<RvDbTreeNode> node(objects.root(RvVl::kObjectComputeMaterials, db), AcDb::kForRead);
  ASSERT_EQ(node.openStatus(), Acad::eOk);
  EXPECT_EQ(node->at(u"Работы"), id);
  node.close();
  EXPECT_FALSE(objects.renameObject(RvVl::kObjectComputeMaterials, u"Нет", u"Другое", db));
  EXPECT_FALSE(objects.renameObject(RvVl::kObjectMaterialSection, u"Работы", u"Другое", db));
  {
    // The node open elsewhere: nothing renamed, and it says so.
    AcDbObjectPointer<RvDbTreeNode> held(objects.root(RvVl::kObjectComputeMaterials, db), AcDb::kForWrite);
    ASSERT_EQ(held.openStatus(), Acad::eOk);
    EXPECT_FALSE(objects.renameObject(RvVl::kObjectComputeMaterials, u"Работы", u"Другое", db));
  }
  EXPECT_TRUE(objects.removeObject(RvVl::kObjectComputeMaterials, id, db));
  AcDbObjectIdArray ids;
  EXPECT_FALSE(objects.getObjectArray(RvVl::kObjectComputeMaterials, ids, db));
  EXPECT_TRUE(objects.addObject(RvVl::kObjectComputeMaterials, u" Снова ", id, db));
  EXPECT_TRUE(objects.getObjectArray(RvVl::kObjectComputeMaterials, ids, db));
  AcDbDatabase bare;
  EXPECT_FALSE(objects.addObject(RvVl::kObjectComputeMaterials, u"Х", id, &bare));
  EXPECT_FALSE(objects.removeObject(RvVl::kObjectComputeMaterials, id, &bare));
}

// An appended section is attached to its line once, also when the append is reported again.
TEST_F(EarthworkFrame, TheReactorAttachesAnAppendedSectionOnce) {
  addComputation(RvVl::kCriteriaCut);
  const AcDbObjectIdArray sections = sectionsOfLine(lineId);
  ASSERT_EQ(sections.length(), 1);
  {
    AcDbObjectPointer<RvDbVolumeMaterialSection> section(sections[0], AcDb::kForRead);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    rvvlObjectsApp()->databaseReactor()->objectAppended(db, section.object());
  }
  EXPECT_EQ(sectionsOfLine(lineId).length(), 1);
}

// Cross sections and views redraw the sections of their line while their switch is on; an erased view
// does so whatever its switch.
TEST_F(EarthworkFrame, TheReactorRedrawsPerSwitch) {
  addComputation(RvVl::kCriteriaCut);
  const AcDbObjectId sectionId = sectionsOfLine(lineId)[0];
  auto* view = new RvDbSectionView;
  view->setSampleLineId(lineId);
  const AcDbObjectId viewId = rvvltest::appendEntity(*db, view);
  const auto touchCrossSection = [&] {
    rvedClearGraphicsLog();
    AcDbObjectPointer<RvDbCrossSection> cross(groundSectionId, AcDb::kForWrite);
    ASSERT_EQ(cross.openStatus(), Acad::eOk);
    cross->assertWriteEnabled();
  };
  const bool sectionSwitch = rvscIsSectionRactorActive();
  rvscSetSectionRactorActive(false);
  touchCrossSection();
  EXPECT_FALSE(redrawn(sectionId));
  rvscSetSectionRactorActive(true);
  touchCrossSection();
  EXPECT_TRUE(redrawn(sectionId));
  rvscSetSectionRactorActive(sectionSwitch);

  const bool viewSwitch = rvscIsViewRactorActive();
  rvscSetViewRactorActive(false);
  rvedClearGraphicsLog();
  {
    AcDbObjectPointer<RvDbSectionView> opened(viewId, AcDb::kForWrite);
    ASSERT_EQ(opened.openStatus(), Acad::eOk);
    opened->assertWriteEnabled();
  }
  EXPECT_FALSE(redrawn(sectionId));
  {
    AcDbObjectPointer<RvDbSectionView> opened(viewId, AcDb::kForWrite);
    ASSERT_EQ(opened.openStatus(), Acad::eOk);
    EXPECT_EQ(opened->erase(true), Acad::eOk);
  }
  EXPECT_TRUE(redrawn(sectionId));
  rvscSetViewRactorActive(viewSwitch);
  rvedClearGraphicsLog();
  rvvlObjectManager()->updateObjects(RvVl::kObjectMaterialSection, db);
  EXPECT_TRUE(redrawn(sectionId));
  rvedClearGraphicsLog();
}

// The drawing saved and reopened keeps the registry with its node and entry, the node of material lists,
// the computation object and its sections with their weighted areas.
TEST_F(EarthworkFrame, SavedAndReopened) {
  const AcDbObjectId id = addComputation(RvVl::kCriteriaCut, 1.3);
  const AcDbObjectId sectionId = sectionsOfLine(lineId)[0];
  AcDbDatabase back(false, true);
  ASSERT_FALSE(rvvltest::saveAndReopen(*db, back, id).isNull());
  RvVlObjectManager& objects = *rvvlObjectManager();
  AcDbObjectIdArray registered;
  EXPECT_TRUE(objects.getObjectArray(RvVl::kObjectComputeMaterials, registered, &back));
  ASSERT_EQ(registered.length(), 1);
  EXPECT_EQ(registered[0], rvvltest::sameIn(back, id));
  AcDbObjectIdArray sections;
  EXPECT_TRUE(objects.getObjectArray(RvVl::kObjectMaterialSection, sections, &back));
  ASSERT_EQ(sections.length(), 1);
  EXPECT_EQ(sections[0], rvvltest::sameIn(back, sectionId));
  EXPECT_FALSE(rvvlStyleManager()->styleRoot(RvVl::kStyleMaterialSet, &back).isNull());
  AcDbObjectPointer<RvDbVolumeMaterialSection> section(sections[0], AcDb::kForRead);
  ASSERT_EQ(section.openStatus(), Acad::eOk);
  EXPECT_EQ(section->isA(), RvDbVolumeMaterialSection::desc());
  double first = 0, second = 0;
  section->getArea(first, second, true);
  EXPECT_NEAR(first, 6.5, 1e-9);
  AcDbObjectPointer<RvDbSampleLine> line(section->sampleLineId(), AcDb::kForRead);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  ASSERT_EQ(line->volumeSectionCount(), 1);
  EXPECT_EQ(line->volumeSectionAt(0), sections[0]);
}

// The section module reads the line's material sections by this module's registered class name: a layer
// listed after the computed section is reported and set to null, the computed section kept.
TEST_F(EarthworkFrame, ALinesMaterialSectionAtAnotherClassIsReportedAndSetToNull) {
  addComputation(RvVl::kCriteriaCut);
  const AcDbObjectId sectionId = sectionsOfLine(lineId)[0];
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    line->volumeSectionAppend(db->layerZero());
    ASSERT_EQ(line->volumeSectionCount(), 2);
  }
  rvdbtest::expectReopenedWithWrongClassNull<RvDbSampleLine>(
      *db, lineId, db->layerZero(), "RvDbVolumeMaterialSection", [&](const RvDbSampleLine& line) {
        EXPECT_EQ(line.volumeSectionCount(), 2);
        EXPECT_EQ(line.volumeSectionAt(0).handle(), sectionId.handle());
        return line.volumeSectionAt(1);
      });
}

int gEwLinesModified = 0;

int ewCountLineModified(AcDbObject*) {
  ++gEwLinesModified;
  return 0;
}

// Attaching material sections to their lines, detaching them and pointing the alignment at its
// computation object (or at none when it is erased) leave the section module nothing to recompute: with its reactor
// watching the drawing no sample line is reported modified, and its switches are on again afterwards.
TEST_F(EarthworkFrame, MakingSectionsLeavesTheSectionModuleNothingToRecompute) {
  const AcDbObjectId secondLine = addLine(80.0);
  RvScObjectsApp* sections = rvscObjectsApp();
  ASSERT_NE(sections, nullptr);
  sections->OnkInitAppMsg();
  sections->OnkLoadDwgMsg();
  rvscSetLineRactorModifiedFunc(ewCountLineModified);
  gEwLinesModified = 0;
  {
    // The reactor watches: a line changed is reported.
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    line->assertWriteEnabled();
  }
  EXPECT_EQ(gEwLinesModified, 1);
  gEwLinesModified = 0;
  const AcDbObjectId id = addComputation(RvVl::kCriteriaCut);
  {
    AcDbObjectPointer<RvDbVolumeComputeMaterials> object(id, AcDb::kForWrite);
    ASSERT_EQ(object.openStatus(), Acad::eOk);
    object->create(groupId);
  }
  EXPECT_EQ(gEwLinesModified, 0);
  EXPECT_TRUE(rvscIsLineRactorActive());
  EXPECT_EQ(sectionsOfLine(lineId).length(), 1);
  EXPECT_EQ(sectionsOfLine(secondLine).length(), 1);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    ASSERT_EQ(alignment.openStatus(), Acad::eOk);
    EXPECT_EQ(alignment->materialDataId(), id);
  }
  {
    // Erasing the computation object takes its sections and clears the alignment's link, no line.
    AcDbObjectPointer<RvDbVolumeComputeMaterials> object(id, AcDb::kForWrite);
    ASSERT_EQ(object.openStatus(), Acad::eOk);
    EXPECT_EQ(object->erase(), Acad::eOk);
  }
  EXPECT_EQ(gEwLinesModified, 0);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    ASSERT_EQ(alignment.openStatus(), Acad::eOk);
    EXPECT_TRUE(alignment->materialDataId().isNull());
  }
  {
    AcDbObjectPointer<RvDbSampleLine> line(secondLine, AcDb::kForWrite);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    line->assertWriteEnabled();
  }
  EXPECT_EQ(gEwLinesModified, 1);
  rvscSetLineRactorModifiedFunc(nullptr);
  sections->OnkUnloadDwgMsg();
  sections->OnkUnloadAppMsg();
}

}  // namespace
