// The alignment module's shared test objects and helpers.
#include "AlignmentTestSupport.h"

#include "RvAgRegistration.h"
#include "RvDbAlignmentStyle.h"
#include "RvMtAlignment.h"
#include "RvPresentationApp.h"
#include "dbapserv.h"
#include "dbpl.h"
#include "gepoly2d.h"
#include "rxclass.h"
#include "rxdlinkr.h"

ACRX_DXF_DEFINE_MEMBERS(RvAgTestLinked, RvDbStyleEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        RVAGTESTLINKED, RvAlignmentTests|Product Desc: test object)

bool RvAgTestLinked::getChildObjects(int kind, AcDbObjectIdArray& ids) {
  lastKindAsked = kind;
  ids = children;
  return !ids.isEmpty();
}

namespace rvagtest {

void registerClasses() {
  rvPresentationInitClasses();
  rvAlignmentInitClasses();
  RvAgTestLinked::rxInit();
  acrxBuildClassHierarchy();
}

void setPolylinePlan(RvRsAlignmentPlan& plan, std::initializer_list<AcGePoint2d> vertices) {
  plan.removeAll();
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : vertices) points.append(p);
  ASSERT_EQ(plan.append(AcGePolyline2d(points)), 1);
}

Bytes fileOut(const AcDbObject& object, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  EXPECT_EQ(object.dwgOutFields(&filer), Acad::eOk);
  return Bytes(filer.data(), filer.data() + filer.size());
}

Acad::ErrorStatus fileIn(AcDbObject& object, const Bytes& bytes, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(bytes.data(), bytes.size(), AcDb::kFileFiler, db);
  return object.dwgInFields(&filer);
}

AcDbObjectId saveAndReopen(AcDbDatabase& db, AcDbDatabase& back, const AcDbObjectId& id) {
  std::vector<Adesk::UInt8> file;
  AcDbObjectId backId;
  if (db.writeToBuffer(file) != Acad::eOk || back.readFromBuffer(file.data(), file.size()) != Acad::eOk ||
      back.getAcDbObjectId(backId, false, id.handle()) != Acad::eOk)
    return AcDbObjectId::kNull;
  return backId;
}

AcDbObjectId addLinked(AcDbDatabase& db, const CString& name) {
  auto* object = new RvAgTestLinked();
  object->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(db.addAcDbObject(id, object), Acad::eOk);
  object->close();
  return id;
}


RvRsAlignmentPlan cornerPlanR50() {
  AcDbPolyline polyline;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(150, 86.60254037844386)})
    polyline.addVertexAt(polyline.numVerts(), p);
  RvMtAlignment mt;
  RvMtAlignment::VertexSmooth record;
  record.vertex = 1;
  record.curveRadius = 50;
  record.useCurve = 1;
  mt.getVertexes().append(record);
  EXPECT_EQ(mt.setPolyline(polyline), 1);
  return mt.plan();
}

AcRxObject* expectModuleClass(const ACHAR* name, const ACHAR* parent, const ACHAR* dxfName, const CString& caption,
                              int separator) {
  AcRxClass* cls = acrxFindClass(name);
  EXPECT_NE(cls, nullptr);
  if (cls == nullptr) return nullptr;
  EXPECT_EQ(cls->myParent(), acrxFindClass(parent));
  EXPECT_EQ(CString(cls->dxfName()), CString(dxfName));
  // The host keeps a quoted registration text without its enclosing quotes.
  const CString quoted = rvagRegistrationText(caption, static_cast<RvAg::RegistrationSeparator>(separator));
  EXPECT_EQ(CString(cls->appName()), quoted.Mid(1, quoted.GetLength() - 2));
  EXPECT_EQ(cls->proxyFlags(), 0);
  int dwgVersion = 0, maintenance = 0;
  EXPECT_EQ(cls->getClassVersion(dwgVersion, maintenance), Acad::eOk);
  EXPECT_EQ(dwgVersion, 33);
  EXPECT_EQ(maintenance, 174);
  return cls->create();
}

void WorkingDrawingTest::SetUpTestSuite() { registerClasses(); }

void TwoLinkedObjectsTest::SetUpTestSuite() { registerClasses(); }

void TwoLinkedObjectsTest::SetUp() {
  profile = addLinked(db, u"Профиль");
  other = addLinked(db, u"Другой");
}

void WorkingDrawingTest::SetUp() {
  mPrevious = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

void WorkingDrawingTest::TearDown() { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }

}  // namespace rvagtest
