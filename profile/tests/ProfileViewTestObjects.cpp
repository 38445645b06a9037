#include "ProfileViewTestObjects.h"

#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbLabelSet.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyle.h"
#include "RvDbProfileViewStyle.h"
#include "RvDbTreeNode.h"
#include "RvPfObjectsApp.h"
#include "RvStDrawingStorage.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "gepoly2d.h"
#include "rvstTree.h"
#include "rxboiler.h"

void rvPresentationInitClasses();

namespace rvpfviewtest {

void registerViewClasses() {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvAlignmentInitClasses();
    RvDbLabelSet::rxInit();
    rvProfileInitClasses();
    return true;
  }();
  (void)registered;
}

void ViewDrawingTest::SetUp() {
  mPrevious = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

void ViewDrawingTest::TearDown() { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }

namespace {
// The entry under the key of an open node, made as a child node when missing.
AcDbObjectId childNode(const AcDbObjectId& parentId, const ACHAR* key) {
  RvDbTreeNode* parent = nullptr;
  EXPECT_EQ(acdbOpenObject(parent, parentId, AcDb::kForWrite), Acad::eOk);
  if (parent == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId id = parent->create(CString(key));
  parent->close();
  return id;
}

const ACHAR* parentKeyOf(const CString& key) {
  if (key == u"View_Object_Styles" || key == u"View_Label_Styles" || key == u"View_Band_Styles") return nullptr;
  if (key == u"View_Label_StationElevation" || key == u"View_Label_Depth") return u"View_Label_Styles";
  return u"View_Band_Styles";
}
}  // namespace

AcDbObjectId ViewDrawingTest::addStyle(const ACHAR* nodeKey, const ACHAR* name, AcDbObject* style) {
  rvstCheckDrawingStorage(&db);
  AcDbObjectId node = childNode(childNode(rvstGetStylesRoot(&db), u"Alignments_Root"), u"View");
  if (const ACHAR* parent = parentKeyOf(CString(nodeKey))) node = childNode(node, parent);
  node = childNode(node, nodeKey);
  AcDbObjectId id;
  EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
  style->close();
  RvDbTreeNode* folder = nullptr;
  EXPECT_EQ(acdbOpenObject(folder, node, AcDb::kForWrite), Acad::eOk);
  if (folder != nullptr) {
    folder->setAt(CString(name), id, true);
    folder->close();
  }
  return id;
}

AcDbObjectId ViewDrawingTest::appendEntityTo(AcDbEntity* entity) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  if (space != nullptr) {
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    space->close();
  }
  entity->close();
  return id;
}

void ViewDrawingTest::eraseObject(const AcDbObjectId& id) {
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(object->erase(), Acad::eOk);
  object->close();
}

AcDbObjectId ViewDrawingTest::addAlignment(double startStation, std::initializer_list<AcGePoint2d> vertices,
                                           const std::function<void(RvDbAlignment&)>& adjust) {
  auto* alignment = new RvDbAlignment;
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : vertices) points.append(p);
  EXPECT_EQ(alignment->plan().append(AcGePolyline2d(points)), 1);
  alignment->setStartInternalStation(startStation);
  if (adjust) adjust(*alignment);
  return appendEntityTo(alignment);
}

std::string handBytes(AcDbDatabase* db, const std::function<void(AcDbDwgFiler&)>& write) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  write(filer);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

}  // namespace rvpfviewtest
