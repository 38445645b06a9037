/*
 * Builds what the profile entity tests share: profiles in a drawing or outside one, a style entry
 * in the drawing's tree of nodes, and a profile's record as bytes. Class registration goes to the
 * segment helpers and the record round trip to the view helpers. A step that fails is reported as
 * a test expectation, so the calling test goes on running.
 */
#include "ProfileEntityTestSupport.h"

#include "../segments/SegmentTestSupport.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileStationDataSet.h"
#include "RvDbTreeNode.h"
#include "RvStDrawingStorage.h"
#include "rvstTree.h"
#include "rxboiler.h"

namespace rvpfentitytest {

// The static local's initializer runs on the first call only, so suites can call this repeatedly
// without registering twice.
void registerProfileEntityClasses() {
  static const bool registered = [] {
    rvpfsegtest::registerSegmentClasses();
    return true;
  }();
  (void)registered;
}

std::unique_ptr<RvDbProfile> detachedProfile(std::initializer_list<AcGePoint2d> pvis) {
  auto profile = std::make_unique<RvDbProfile>();
  for (const AcGePoint2d& p : pvis) EXPECT_NE(profile->pviAppend(p.x, p.y), nullptr);
  return profile;
}

AcDbObjectId ProfileEntityDrawingTest::addProfile(RvDbProfile* profile) { return appendEntityTo(profile); }

namespace {
// Gives a null id when the parent cannot be opened.
AcDbObjectId profileEntityChildNode(const AcDbObjectId& parentId, const ACHAR* key) {
  RvDbTreeNode* parent = nullptr;
  EXPECT_EQ(acdbOpenObject(parent, parentId, AcDb::kForWrite), Acad::eOk);
  if (parent == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId id = parent->create(CString(key));
  parent->close();
  return id;
}
}  // namespace

AcDbObjectId ProfileEntityDrawingTest::addStandardProfileStyle() {
  rvstCheckDrawingStorage(&db);
  AcDbObjectId node = profileEntityChildNode(rvstGetStylesRoot(&db), u"Alignments_Root");
  node = profileEntityChildNode(node, u"Profile");
  node = profileEntityChildNode(node, u"Profile_Object_Styles");
  // The entry is a plain RvDbTreeNode, not an RvDbProfileStyle.
  auto* style = new RvDbTreeNode;
  AcDbObjectId id;
  EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
  style->close();
  RvDbTreeNode* folder = nullptr;
  EXPECT_EQ(acdbOpenObject(folder, node, AcDb::kForWrite), Acad::eOk);
  if (folder != nullptr) {
    folder->setAt(CString(u"Стандартный"), id, true);
    folder->close();
  }
  return id;
}

std::string profileBytes(const RvDbProfile& profile, AcDbDatabase* db) {
  return rvpfviewtest::recordBytes(profile, db);
}

Acad::ErrorStatus readProfile(RvDbProfile& profile, const std::string& bytes, AcDbDatabase* db) {
  return rvpfviewtest::readRecord(profile, bytes, db);
}

}  // namespace rvpfentitytest
