// The alignment module's shared test objects and helpers.
#include "AlignmentTestSupport.h"

#include <cmath>

#include "RvAgRegistration.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbAlignmentLabel.h"
#include "RvDbAlignmentStyle.h"
#include "RvDbCorridorStylePolyline.h"
#include "RvDbCorridorStyleSet.h"
#include "RvDbCorridorStyleSurface.h"
#include "RvDbLabelStyle.h"
#include "RvRsCorridorSurface.h"
#include "RvDbSettingsAlignment.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "dbdict.h"
#include "dbsymtb.h"
#include "rvutModule.h"
#include "RvMtAlignment.h"
#include "RvPresentationApp.h"
#include "RvStClassRegistration.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "gepoly2d.h"
#include "rxclass.h"
#include "rxdlinkr.h"

RVST_DEFINE_MEMBERS(RvAgTestLinked,
                    rvstClass(u"RvDbStyleEntity", u"RVAGTESTLINKED", u"RvAlignmentTests|Product Desc: test object"))

bool RvAgTestLinked::getChildObjects(int kind, AcDbObjectIdArray& ids) {
  lastKindAsked = kind;
  ids = children;
  return !ids.isEmpty();
}

namespace rvagtest {

AcGePoint3dArray points3d(std::initializer_list<AcGePoint3d> points) {
  AcGePoint3dArray array;
  for (const AcGePoint3d& p : points) array.append(p);
  return array;
}

AcGePolyline3d polyline3d(std::initializer_list<AcGePoint3d> points) { return AcGePolyline3d(points3d(points)); }

AcGeIntArray indexArray(std::initializer_list<int> values) {
  AcGeIntArray array;
  for (int v : values) array.append(v);
  return array;
}

RvRsCorridorSurface* corridorStrip(AcDbObject* owner, const CString& code) {
  auto* surface = new RvRsCorridorSurface(owner);
  surface->setName(code);
  surface->setCoordinate(points3d({{-1, 0, 10}, {11, 0, 10}, {-1, 5, 8}, {11, 5, 8}}));
  surface->setFaceIndex(indexArray({0, 0}), indexArray({1, 3}), indexArray({3, 2}));
  surface->setStartBoundary(polyline3d({{-1, 0, 10}, {11, 0, 10}}));
  surface->setEndBoundary(polyline3d({{-1, 5, 8}, {11, 5, 8}}));
  return surface;
}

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

namespace {
// Adds a named object of the class to the drawing; its id.
template <class T>
AcDbObjectId addNamed(AcDbDatabase& db, const CString& name) {
  auto* object = new T();
  object->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(db.addAcDbObject(id, object), Acad::eOk);
  object->close();
  return id;
}
}  // namespace

AcDbObjectId addLabelStyle(AcDbDatabase& db, const CString& name) { return addNamed<RvDbLabelStyle>(db, name); }

AcDbObjectId addLinked(AcDbDatabase& db, const CString& name) { return addNamed<RvAgTestLinked>(db, name); }

AcDbObjectId addAlignmentLabel(AcDbDatabase& db, const CString& name) { return addNamed<RvDbAlignmentLabel>(db, name); }

AcDbObjectId addErrorStyle(AcDbDatabase& db, const CString& name) {
  return addNamed<RvDbAlignmentErrorStyle>(db, name);
}

AcDbObjectId addCorridorPolylineStyle(AcDbDatabase& db, const CString& name) {
  return addNamed<RvDbCorridorStylePolyline>(db, name);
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

RvRsAlignmentPlan spiralCornerPlan() { return spiralCornerPlan(300.0, true); }

RvRsAlignmentPlan spiralCornerPlan(double radius, bool withArc) {
  AcDbPolyline polyline;
  const double turn = 40.0 * M_PI / 180.0;
  for (const AcGePoint2d& p :
       {AcGePoint2d(0, 0), AcGePoint2d(400, 0), AcGePoint2d(400 + 400 * std::cos(turn), 400 * std::sin(turn))})
    polyline.addVertexAt(polyline.numVerts(), p);
  RvMtAlignment mt;
  RvMtAlignment::VertexSmooth record;
  record.vertex = 1;
  record.curveRadius = radius;
  record.inSpiralLength = 60;
  record.outSpiralLength = 60;
  record.useCurve = withArc ? 1 : 0;
  mt.getVertexes().append(record);
  EXPECT_EQ(mt.setPolyline(polyline), 1);
  return mt.plan();
}

AcDbObjectId nodeEntry(const AcDbObjectId& node, const CString& key) {
  AcDbObjectPointer<RvDbTreeNode> tree(node, AcDb::kForRead);
  AcDbObjectId id;
  if (tree.openStatus() == Acad::eOk) tree->at(key, id);
  return id;
}

std::vector<CString> nodeKeys(const AcDbObjectId& node) {
  std::vector<CString> keys;
  AcDbObjectPointer<RvDbTreeNode> tree(node, AcDb::kForRead);
  if (tree.openStatus() != Acad::eOk) return keys;
  AcArray<CString> list;
  tree->getKeyArray(list, false);
  for (int i = 0; i < list.length(); ++i) keys.push_back(list[i]);
  return keys;
}

namespace {
struct BranchFolder {
  int kind;
  const ACHAR* parent;  // null: below the alignment root
  const ACHAR* key;
};
const BranchFolder kBranchFolders[] = {
    {20, nullptr, u"Alignment_Object_Styles"},
    {60, nullptr, u"Alignment_Error_Styles"},
    {31, u"Alignment_Label_Styles", u"Alignment_Label_Set"},
    {32, u"Alignment_Label_Styles", u"Alignment_Label_Station"},
    {33, u"Alignment_Label_Styles", u"Alignment_Label_HGP"},
    {34, u"Alignment_Label_Styles", u"Alignment_Label_PI"},
    {35, u"Alignment_Label_Styles", u"Alignment_Label_Equation"},
    {36, u"Alignment_Label_Styles", u"Alignment_Label_Profile_VGP"},
    {37, u"Alignment_Label_Styles", u"Alignment_Label_Profile_PVI"},
    {38, u"Alignment_Label_Styles", u"Alignment_Label_SO"},
    {39, u"Alignment_Label_Styles", u"Alignment_Label_Point_On"},
    {40, u"Alignment_Label_Styles", u"Alignment_Label_Tangent"},
    {41, u"Alignment_Label_Styles", u"Alignment_Label_Curve"},
    {42, u"Alignment_Label_Styles", u"Alignment_Label_Spiral"},
    {43, u"Alignment_Label_Styles", u"Alignment_Label_Break"},
    {51, u"Alignment_Table_Styles", u"Alignment_Table_Entity"},
    {52, u"Alignment_Table_Styles", u"Alignment_Table_PI"},
    {53, u"Alignment_Table_Styles", u"Alignment_Table_Segment"},
    {54, u"Alignment_Table_Styles", u"Alignment_Table_Along_Point"},
};
const ACHAR* const kBranchCorridorFolders[] = {u"Corridor_Style_Set", u"Corridor_Polyline", u"Corridor_Surface"};

// A style of the class of the kind (the class the settings keep for it), as the branch files it.
RvDbStyleObject* newStyleOfKind(int kind) {
  if (kind == 20) return new RvDbAlignmentStyle();
  if (kind == 60) return new RvDbAlignmentErrorStyle();
  if (kind == 31) return new RvDbAlignmentLabelSet();
  if (kind >= 32 && kind <= 43) return new RvDbLabelStyle();
  if (kind >= 51 && kind <= 54) return new RvDbTableStyle();
  if (kind == 71) return new RvDbCorridorStyleSet();
  if (kind == 72) return new RvDbCorridorStylePolyline();
  return new RvDbCorridorStyleSurface();
}

// The "Стандартный" style of the kind in the folder.
AcDbObjectId branchStandard(AcDbDatabase& db, const AcDbObjectId& folderId, int kind) {
  RvDbStyleObject* style = newStyleOfKind(kind);
  style->setName(u"Стандартный");
  AcDbObjectId id;
  EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
  style->close();
  RvDbTreeNode* folder = nullptr;
  EXPECT_EQ(acdbOpenObject(folder, folderId, AcDb::kForWrite), Acad::eOk);
  folder->setAt(u"Стандартный", id, true);
  folder->close();
  return id;
}

// The child node under the key, made when missing.
AcDbObjectId branchChild(const AcDbObjectId& parentId, const ACHAR* key) {
  RvDbTreeNode* parent = nullptr;
  EXPECT_EQ(acdbOpenObject(parent, parentId, AcDb::kForWrite), Acad::eOk);
  const AcDbObjectId id = parent->create(key);
  parent->close();
  return id;
}

AcDbObjectId stylesRootOf(AcDbDatabase& db) {
  AcDbDictionary* named = nullptr;
  EXPECT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId productId;
  if (named->getAt(u"VESTREL", productId) != Acad::eOk) {
    auto* product = new AcDbDictionary();
    named->setAt(u"VESTREL", product, productId);
    product->close();
  }
  named->close();
  AcDbDictionary* product = nullptr;
  EXPECT_EQ(acdbOpenObject(product, productId, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId stylesId;
  if (product->getAt(u"Styles", stylesId) != Acad::eOk) {
    auto* styles = new RvDbTreeNode(u"Styles");
    product->setAt(u"Styles", styles, stylesId);
    styles->close();
  }
  product->close();
  return stylesId;
}
}  // namespace

StyleBranch buildStyleBranch(AcDbDatabase& db, bool withSettings) {
  StyleBranch branch;
  const AcDbObjectId moduleRoot = branchChild(stylesRootOf(db), u"Alignments_Root");
  branch.alignmentRoot = branchChild(moduleRoot, u"Alignment");
  for (const BranchFolder& folder : kBranchFolders) {
    const AcDbObjectId parent = folder.parent ? branchChild(branch.alignmentRoot, folder.parent) : branch.alignmentRoot;
    branch.standard[folder.kind] = branchStandard(db, branchChild(parent, folder.key), folder.kind);
  }
  const AcDbObjectId corridor = branchChild(moduleRoot, u"Corridor");
  for (int i = 0; i < 3; ++i)
    branch.standard[71 + i] = branchStandard(db, branchChild(corridor, kBranchCorridorFolders[i]), 71 + i);
  if (!withSettings) return branch;
  auto* settings = new RvDbSettingsAlignment(&db);
  EXPECT_EQ(db.addAcDbObject(branch.settings, settings), Acad::eOk);
  settings->createDefault(&db);
  settings->close();
  RvDbTreeNode* root = nullptr;
  EXPECT_EQ(acdbOpenObject(root, branch.alignmentRoot, AcDb::kForWrite), Acad::eOk);
  root->setAt(u"Alignment_Settings", branch.settings, true);
  root->close();
  return branch;
}

CurrentProject::CurrentProject(const GUID& project, int state) {
  rvutGetProjectData(mPreviousState, mPreviousProject);
  rvutSetProjectData(state, project);
}

CurrentProject::~CurrentProject() { rvutSetProjectData(mPreviousState, mPreviousProject); }

AcDbObjectId addAlignment(AcDbDatabase& db, int number, const GUID* project) {
  auto* alignment = new RvDbAlignment();
  alignment->setNumber(number);
  if (project != nullptr) {
    alignment->setProjectGUID(*project);
    alignment->setHasProject(true);
  }
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, alignment), Acad::eOk);
  alignment->close();
  space->close();
  return id;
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

void StyledAlignmentTest::SetUp() {
  WorkingDrawingTest::SetUp();
  auto* style = new RvDbAlignmentStyle();
  ASSERT_EQ(db.addAcDbObject(styleId, style), Acad::eOk);
  style->close();
}

AcDbObjectId StyledAlignmentTest::addAlignment(const RvRsAlignmentPlan& plan) {
  auto* alignment = new RvDbAlignment();
  alignment->plan() = plan;
  alignment->setStyleId(styleId);
  AcDbBlockTable* table = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  EXPECT_EQ(db.getBlockTable(table, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(table->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
  table->close();
  AcDbObjectId id;
  EXPECT_EQ(model->appendAcDbEntity(id, alignment), Acad::eOk);
  model->close();
  alignment->close();
  return id;
}

RvDbAlignmentStyle* StyledAlignmentTest::openStyleForWrite() {
  RvDbAlignmentStyle* style = nullptr;
  EXPECT_EQ(acdbOpenObject(style, styleId, AcDb::kForWrite), Acad::eOk);
  return style;
}

}  // namespace rvagtest
