// The geology module's shared test helpers.
#include "GeologyTestSupport.h"

#include "RvAgObjectsApp.h"
#include "RvNtRegistration.h"
#include "RvPfObjectsApp.h"
#include "RvScRegistration.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvDbGeologyElementStyle.h"
#include "RvDbLabelSet.h"
#include "RvDbSettingsGeology.h"
#include "RvDbTreeNode.h"
#include "RvGoRegistration.h"
#include "RvGoStyleManager.h"
#include "RvGoTypes.h"
#include "RvPresentationApp.h"
#include "RvStDrawingStorage.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvstTree.h"

namespace rvgotest {

namespace {

// A folder of the branch: its type, key and parent folder; whether it holds a standard entry.
struct RvGoTestFolder {
  // Also the index under which addGeologyBranch stores the folder and its standard entry.
  int type;
  // Serves as both the key and the name when the folder is created.
  const ACHAR* key;
  // The type of the parent folder; 1 stands for the branch root, which is created before the table
  // is read.
  int parent;
  bool hasStandard;
};

// A parent must stand before its children, because addGeologyBranch walks the table once and looks
// up the parent's id as it goes. For example, 33 needs 32, which needs 30, which needs the root 1.
const RvGoTestFolder kGoTestFolders[] = {
    {10, u"Classifier", 1, false},
    {20, u"Element", 1, false},
    {30, u"Borehole", 1, false},
    {40, u"Borehole_View", 1, false},
    {50, u"Sample_Line", 1, false},
    {60, u"Section", 1, false},
    {70, u"Section_View", 1, false},
    {12, u"Class_Ground", 10, false},
    {14, u"Class_Geoindex", 10, false},
    {21, u"Element_Object_Styles", 20, true},
    {31, u"Borehole_Object_Styles", 30, true},
    {32, u"Borehole_Label_Styles", 30, false},
    {33, u"Borehole_Label_Borehole", 32, true},
    {41, u"Borehole_View_Object_Styles", 40, true},
    {42, u"Borehole_View_Column_Styles", 40, false},
    {43, u"Borehole_View_Column_Set", 42, true},
    {44, u"Borehole_View_Column_Element", 42, true},
    {45, u"Borehole_View_Column_Consistency", 42, true},
    {46, u"Borehole_View_Column_Probe", 42, true},
    {47, u"Borehole_View_Column_Aquifer", 42, true},
    {48, u"Borehole_View_Column_Graph", 42, true},
    {51, u"Line_Object_Styles", 50, true},
    {52, u"Line_Label_Styles", 50, false},
    {53, u"Line_Label_Line", 52, true},
    {61, u"Section_Object_Styles", 60, true},
    {62, u"Section_Label_Styles", 60, false},
    {63, u"Section_Label_Borehole", 62, true},
    {64, u"Section_Label_Element", 62, true},
    {65, u"Section_Label_Probe", 62, true},
    {66, u"Section_Label_Aquifer", 62, true},
    {71, u"Section_View_Object_Styles", 70, true},
    {72, u"Section_View_Label_Styles", 70, false},
    {73, u"Section_View_Label_Point", 72, true},
    {74, u"Section_View_Band_Styles", 70, false},
    {75, u"Section_View_Band_Set", 74, true},
    {76, u"Section_View_Band_Section", 74, true},
};

// Takes ownership of the entity: it is closed once the drawing holds it and deleted when it can't
// be added, so callers must not use the pointer afterwards. To go on working with the entity they
// reopen it by the returned id, which is null if model space could not be opened.
AcDbObjectId appendToModelSpace(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbBlockTable* table = nullptr;
  AcDbObjectId id;
  if (db.getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
    delete entity;
    return id;
  }
  AcDbBlockTableRecord* space = nullptr;
  const Acad::ErrorStatus es = table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite);
  // The table is needed only to find the record, so it is closed before the result is checked and
  // no path leaves it open.
  table->close();
  if (es != Acad::eOk) {
    delete entity;
    return id;
  }
  if (space->appendAcDbEntity(id, entity) == Acad::eOk) {
    entity->close();
  } else {
    delete entity;
  }
  space->close();
  return id;
}

}  // namespace

void registerClasses() {
  rvPresentationInitClasses();
  rvAlignmentInitClasses();
  rvProfileInitClasses();
  rvPipingInitClasses();
  rvSectionInitClasses();
  rvSubsoilInitClasses();
}

// Takes ownership of the object, which is deleted if the drawing refuses it and closed otherwise.
// The id is returned even when the folder does not open, so a valid id alone does not prove that
// the entry was made.
AcDbObjectId addOwnedEntry(AcDbDatabase& db, const AcDbObjectId& folderId, const CString& key, AcDbObject* object) {
  AcDbObjectId id;
  if (db.addAcDbObject(id, object) != Acad::eOk) {
    delete object;
    return id;
  }
  object->close();
  AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForWrite);
  if (folder.openStatus() == Acad::eOk) folder->setAt(key, id, true);
  return id;
}

GeologyBranch addGeologyBranch(AcDbDatabase& db, bool withSettings) {
  GeologyBranch branch;
  rvstCheckDrawingStorage(&db);
  {
    AcDbObjectPointer<RvDbTreeNode> styles(rvstGetStylesRoot(&db), AcDb::kForWrite);
    // A fatal gtest assertion can't be used in a function that returns a value, so the failure is
    // recorded here and the next line leaves with an empty branch.
    EXPECT_EQ(styles.openStatus(), Acad::eOk);
    if (styles.openStatus() != Acad::eOk) return branch;
    // Stored under 1, the parent number that the top folders of the table refer to.
    branch.folders[1] = styles->create(RvGoStyleManager::kNodeKey_Root, u"Геология");
  }
  for (const RvGoTestFolder& folder : kGoTestFolders) {
    {
      AcDbObjectPointer<RvDbTreeNode> parent(branch.folders[folder.parent], AcDb::kForWrite);
      // A parent that was not created has a null id and does not open, so its whole subtree is
      // skipped without a test failure.
      if (parent.openStatus() != Acad::eOk) continue;
      branch.folders[folder.type] = parent->create(folder.key, folder.key, folder.type);
    }
    if (!folder.hasStandard) continue;
    AcDbObject* standard = nullptr;
    // Only the element folder gets a real style; the other folders get a label set that merely
    // occupies the standard entry.
    if (folder.type == RvGo::kStyleElementObject) {
      standard = new RvDbGeologyElementStyle;
    } else {
      standard = new RvDbLabelSet;
    }
    branch.standards[folder.type] = addOwnedEntry(db, branch.folders[folder.type], RvGo::kStandardStyleName, standard);
  }
  if (withSettings) {
    // The defaults are filled in after the loop, when the folders and their standard entries are
    // already in place.
    auto* settings = new RvDbSettingsGeology(&db);
    settings->createDefault(&db);
    branch.settings = addOwnedEntry(db, branch.folders[1], RvGoStyleManager::kNodeKey_Settings, settings);
  }
  return branch;
}

AcDbObjectId addSite(AcDbDatabase& db, const CString& key) {
  AcDbDictionary* named = nullptr;
  AcDbObjectId id;
  if (db.getNamedObjectsDictionary(named, AcDb::kForWrite) != Acad::eOk) return id;
  auto* site = new RvDbGeologySite;
  site->setName(key);
  // The dictionary gives the site its id and becomes its owner; if it refuses the entry, the site
  // still belongs to this function and is deleted.
  if (named->setAt(key, site, id) == Acad::eOk) {
    site->close();
  } else {
    delete site;
  }
  named->close();
  return id;
}

AcDbObjectId addElement(AcDbDatabase& db, const AcDbObjectId& siteId, const CString& name,
                        const AcDbObjectId& styleId) {
  auto* element = new RvDbGeologyElement;
  element->setName(name);
  element->setGeologySiteId(siteId);
  // Without a style id the element keeps whatever style it was constructed with.
  if (!styleId.isNull()) element->setStyleId(styleId);
  const AcDbObjectId id = appendToModelSpace(db, element);
  // The site lists the element by id, which exists only after the append, so the references are
  // updated on a second opening. A failed append gives a null id, the opening fails and the update
  // is skipped.
  AcDbObjectPointer<RvDbGeologyElement> added(id, AcDb::kForWrite);
  if (added.openStatus() == Acad::eOk) added->updateReferences();
  return id;
}

AcDbObjectId addBorehole(AcDbDatabase& db, const AcDbObjectId& siteId, const CString& name, const AcGePoint3d& mouth,
                         const std::vector<std::pair<AcDbObjectId, double>>& layers) {
  auto* borehole = new RvDbGeologyBorehole;
  borehole->setName(name);
  borehole->setGeologySiteId(siteId);
  borehole->setPosition(mouth);
  // Layers are appended in the order given, so the caller's list sets their sequence in the
  // borehole.
  for (const auto& [element, power] : layers) borehole->elementAppend(element, power);
  const AcDbObjectId id = appendToModelSpace(db, borehole);
  // As in addElement, the borehole must be in the drawing before the site can list it.
  AcDbObjectPointer<RvDbGeologyBorehole> added(id, AcDb::kForWrite);
  if (added.openStatus() == Acad::eOk) added->updateReferences();
  return id;
}

AcDbObjectId addColumnWindow(AcDbDatabase& db, const CString& name) {
  auto* window = new RvDbGeologyBoreholeView;
  window->setName(name);
  return appendToModelSpace(db, window);
}

AcDbObjectId addAquifer(AcDbDatabase& db, const AcDbObjectId& siteId, const CString& name) {
  auto* aquifer = new RvDbGeologyAquifer;
  aquifer->setName(name);
  aquifer->setGeologySiteId(siteId);
  // The owner is set by hand because addAcDbObject, unlike an append to a block or dictionary,
  // does not supply one.
  aquifer->setOwnerId(siteId);
  AcDbObjectId id;
  if (db.addAcDbObject(id, aquifer) != Acad::eOk) {
    delete aquifer;
    return id;
  }
  // The aquifer is still open here, so it needs no second opening like the entities that
  // appendToModelSpace closes.
  aquifer->updateReferences();
  aquifer->close();
  return id;
}

bool isErased(const AcDbObjectId& id) {
  AcDbObject* object = nullptr;
  // The last argument admits erased objects; without it the opening of an erased object would fail
  // and the answer would be false.
  if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) return false;
  const bool erased = object->isErased();
  object->close();
  return erased;
}

bool saveAndReopen(AcDbDatabase& db, AcDbDatabase& back) {
  std::vector<Adesk::UInt8> file;
  // The read is attempted only after a successful save, so a failed save leaves the second drawing
  // untouched.
  return db.writeToBuffer(file) == Acad::eOk && back.readFromBuffer(file.data(), file.size()) == Acad::eOk;
}

AcDbObjectId sameIn(AcDbDatabase& back, const AcDbObjectId& id) {
  AcDbObjectId backId;
  // Object ids hold for one loaded database only, while handles are saved with the drawing, so the
  // handle links the two copies. The false argument keeps the lookup from creating an id for an
  // unknown handle.
  if (back.getAcDbObjectId(backId, false, id.handle()) != Acad::eOk) return AcDbObjectId::kNull;
  return backId;
}

// Derived fixtures call this first, since helpers such as addGeologyBranch need the test's drawing
// to be the working one.
void GeologyDrawingTest::SetUp() {
  mPrevious = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

// The drawing is a member and is destroyed after TearDown, so the previous one is restored before
// the host would be left pointing at a dead database.
void GeologyDrawingTest::TearDown() { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }

}  // namespace rvgotest
