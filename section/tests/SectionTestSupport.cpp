// The section module's shared test objects and helpers.
#include "SectionTestSupport.h"

#include <vector>

#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvNtRegistration.h"
#include "RvPfObjectsApp.h"
#include "RvPresentationApp.h"
#include "RvDbCrossSectionLabelSet.h"
#include "RvDbGroupPlotStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbSampleLineStyle.h"
#include "RvDbSectionViewBandSet.h"
#include "RvDbSectionViewBandStyleSection.h"
#include "RvDbSectionViewBandStyleSegment.h"
#include "RvDbSectionViewStyle.h"
#include "RvDbSectionStyleSection.h"
#include "RvDbSectionView.h"
#include "RvDbSettingsSection.h"
#include "RvDbTreeNode.h"
#include "RvScRegistration.h"
#include "RvScStyleManager.h"
#include "RvStDrawingStorage.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "gepoly2d.h"
#include "rvstTree.h"
#include "RvStClassRegistration.h"
#include "rvutModule.h"

RVST_DEFINE_MEMBERS(RvScTestGroup, rvstClass(u"RvDbStyleEntity", u"RVSCTESTGROUP", u"RvSectionTests"))

RVST_DEFINE_MEMBERS(RvScTestViewGroup, rvstClass(u"RvDbStyleEntity", u"RVSCTESTVIEWGROUP", u"RvSectionTests"))

bool RvScTestViewGroup::viewAppend(const AcDbObjectId& viewId) {
  assertWriteEnabled();
  views.append(viewId);
  return true;
}

void RvScTestViewGroup::viewRemove(const AcDbObjectId& viewId) {
  assertWriteEnabled();
  const int at = views.find(viewId);
  if (at >= 0) views.removeAt(at);
}

void RvScTestGroup::lineRemove(const AcDbObjectId& lineId) {
  assertWriteEnabled();
  const int at = lines.find(lineId);
  if (at >= 0) lines.removeAt(at);
}

bool RvScTestGroup::updateGroup(RvDbSections* sections, RvDbAlignment*, bool) {
  assertWriteEnabled();
  ++updates;
  if (sections == nullptr) return false;
  lines.removeAll();
  for (int i = 0; i < sections->lineCount(); ++i) lines.append(sections->lineAt(i));
  return true;
}

namespace rvsctest {

void registerClasses() {
  rvPresentationInitClasses();
  rvAlignmentInitClasses();
  rvProfileInitClasses();
  rvPipingInitClasses();
  rvSectionInitClasses();
  rvscInstallPlacementConverters();
  RvScTestGroup::rxInit();
  RvScTestViewGroup::rxInit();
  acrxBuildClassHierarchy();
}

RvRsAlignmentPlan straightPlan() {
  RvRsAlignmentPlan plan;
  AcGePoint2dArray points;
  points.append(AcGePoint2d(0, 0));
  points.append(AcGePoint2d(200, 0));
  EXPECT_EQ(plan.append(AcGePolyline2d(points)), 1);
  return plan;
}

RvRsAlignmentPlan arcPlan() {
  RvRsAlignmentPlan plan;
  AcDbPolyline half;
  half.addVertexAt(0, AcGePoint2d(100, 0), 1.0);  // bulge 1: a half circle turning left
  half.addVertexAt(1, AcGePoint2d(-100, 0));
  EXPECT_EQ(plan.append(&half), 1);
  return plan;
}

AcDbObjectId appendEntity(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbObjectId id;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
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

AcDbObjectId addAlignmentWithRoot(AcDbDatabase& db, const RvRsAlignmentPlan& plan, AcDbObjectId* rootOut) {
  auto* alignment = new RvDbAlignment;
  alignment->plan() = plan;
  alignment->setName(u"Трасса");
  const AcDbObjectId alignmentId = appendEntity(db, alignment);
  auto* root = new RvDbSections;
  root->setAlignmentId(alignmentId);
  const AcDbObjectId rootId = appendEntity(db, root);
  AcDbObjectPointer<RvDbAlignment> opened(alignmentId, AcDb::kForWrite);
  EXPECT_EQ(opened.openStatus(), Acad::eOk);
  if (opened.openStatus() == Acad::eOk) opened->setSectionsId(rootId);
  if (rootOut != nullptr) *rootOut = rootId;
  return alignmentId;
}

AcDbObjectId rootOf(const AcDbObjectId& alignmentId) {
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
  return alignment.openStatus() == Acad::eOk ? alignment->sectionsId() : AcDbObjectId::kNull;
}

AcDbObjectId addLine(AcDbDatabase& db, const AcDbObjectId& rootId, double station, double angle, double leftWidth,
                     double rightWidth, const CString& name) {
  auto* line = new RvDbSampleLine;
  line->setStation(station);
  line->setGeometryWidth(angle, leftWidth, rightWidth);
  line->setSectionsId(rootId);
  if (!name.IsEmpty()) line->setName(name);
  const AcDbObjectId id = appendEntity(db, line);
  AcDbObjectPointer<RvDbSampleLine> opened(id, AcDb::kForWrite);
  EXPECT_EQ(opened.openStatus(), Acad::eOk);
  if (opened.openStatus() == Acad::eOk) { EXPECT_TRUE(opened->updateReferences()); }
  return id;
}

template <class Child>
AcDbObjectId addNamed(AcDbDatabase& db, const CString& name, Child* child) {
  child->setName(name);
  return appendEntity(db, child);
}

AcDbObjectId addGroup(AcDbDatabase& db, const CString& name, const AcDbObjectId& rootId) {
  const AcDbObjectId id = addNamed(db, name, new RvScTestGroup);
  if (!rootId.isNull()) {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    if (root.openStatus() == Acad::eOk) root->groupAppend(id, false);
  }
  return id;
}

AcDbObjectId addSource(AcDbDatabase& db, const CString& name, RvSc::SectionSourceType kind,
                       const AcDbObjectId& rootId) {
  auto* source = new RvDbCrossSectionSource;
  source->setSourceType(kind);
  source->setSectionsId(rootId);
  const AcDbObjectId id = addNamed(db, name, source);
  if (!rootId.isNull()) {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    if (root.openStatus() == Acad::eOk) root->sourceAppend(id);
  }
  return id;
}

AcDbObjectId addView(AcDbDatabase& db, const AcDbObjectId& lineId, const CString& name) {
  auto* view = new RvDbSectionView;
  view->setName(name);
  view->setSampleLineId(lineId);
  const AcDbObjectId id = appendEntity(db, view);
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  if (line.openStatus() == Acad::eOk) line->viewAppend(id);
  return id;
}

AcDbObjectId addSection(AcDbDatabase& db, const AcDbObjectId& sourceId, const AcDbObjectId& lineId,
                        const AcGePoint2dArray& points) {
  RvDbCrossSection* section = nullptr;
  {
    AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForRead);
    section =
        new RvDbCrossSection(source.openStatus() == Acad::eOk ? source.object() : nullptr, lineId, db.layerZero());
  }
  for (const AcGePoint2d& point : points) section->pointAppend(point);
  const AcDbObjectId id = appendEntity(db, section);
  AcDbObjectPointer<RvDbCrossSection> opened(id, AcDb::kForWrite);
  EXPECT_EQ(opened.openStatus(), Acad::eOk);
  if (opened.openStatus() == Acad::eOk) { EXPECT_TRUE(opened->updateReferences()); }
  return id;
}

namespace {

// A node of the branch below its folder (1 the module root).
struct RvScTestNode {
  int type;
  const ACHAR* key;
  int parent;
  bool hasStandard;
};
const RvScTestNode kScTestNodes[] = {
    {10, u"Sample_Line", 1, false},           {30, u"Section", 1, false},
    {60, u"Section_View", 1, false},          {15, u"Line_Object_Styles", 10, true},
    {20, u"Line_Label_Styles", 10, false},    {21, u"Line_Label_Line", 20, true},
    {31, u"Section_Object_Styles", 30, true}, {50, u"Section_Label_Styles", 30, false},
    {52, u"Section_Label_Point", 50, true},   {53, u"Section_Label_Surface", 50, true},
    {55, u"Section_Label_Offset", 50, true},  {51, u"Section_Label_Set", 50, true},
    {65, u"View_Object_Styles", 60, true},    {70, u"View_GroupPlot_Styles", 60, true},
    {80, u"View_Label_Styles", 60, false},    {81, u"View_Label_OffsetElevation", 80, true},
    {82, u"View_Label_Grade", 80, true},      {83, u"View_Label_Alignment", 80, true},
    {84, u"View_Label_Intertrack", 80, true}, {85, u"View_Label_Projection", 80, true},
    {90, u"View_Band_Styles", 60, false},     {91, u"View_Band_Set", 90, true},
    {92, u"View_Band_Section", 90, true},     {93, u"View_Band_Segment", 90, true},
};

// Adds the object to the drawing and files it in the node under the key, owned by the node.
AcDbObjectId ownedEntry(AcDbDatabase& db, const AcDbObjectId& nodeId, const CString& key, AcDbObject* object) {
  AcDbObjectId id;
  if (db.addAcDbObject(id, object) != Acad::eOk) {
    delete object;
    return id;
  }
  object->close();
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForWrite);
  if (node.openStatus() == Acad::eOk) node->setAt(key, id, true);
  return id;
}

// A style of the class the node of the type keeps, as the module's own branch has it.
AcDbObject* newStandardOf(int type) {
  switch (type) {
    case RvSc::kStyleLineObject: return new RvDbSampleLineStyle;
    case RvSc::kStyleSectionObject: return new RvDbSectionStyleSection;
    case RvSc::kStyleSectionLabelSet: {
      auto* labels = new RvDbCrossSectionLabelSet;
      labels->createDefault();
      return labels;
    }
    case RvSc::kStyleViewObject: return new RvDbSectionViewStyle;
    case RvSc::kStyleViewGroupPlot: return new RvDbGroupPlotStyle;
    case RvSc::kStyleViewBandSet: return new RvDbSectionViewBandSet;
    case RvSc::kStyleViewBandSection: return new RvDbSectionViewBandStyleSection;
    case RvSc::kStyleViewBandSegment: return new RvDbSectionViewBandStyleSegment;
    default: return new RvDbLabelStyle;  // the label kinds
  }
}

}  // namespace

StyleBranch addStyleBranch(AcDbDatabase& db, bool withSettings) {
  StyleBranch branch;
  rvstCheckDrawingStorage(&db);
  {
    AcDbObjectPointer<RvDbTreeNode> styles(rvstGetStylesRoot(&db), AcDb::kForWrite);
    EXPECT_EQ(styles.openStatus(), Acad::eOk);
    if (styles.openStatus() != Acad::eOk) return branch;
    branch.nodes[1] = styles->create(RvScStyleManager::kNodeKey_Module_Root, u"СЕЧЕНИЯ");
  }
  for (const RvScTestNode& node : kScTestNodes) {
    AcDbObjectPointer<RvDbTreeNode> parent(branch.nodes[node.parent], AcDb::kForWrite);
    if (parent.openStatus() != Acad::eOk) continue;
    branch.nodes[node.type] = parent->create(node.key, node.key);
    parent.close();
    if (!node.hasStandard) continue;
    branch.standards[node.type] =
        ownedEntry(db, branch.nodes[node.type], RvSc::kStandardStyleName, newStandardOf(node.type));
  }
  if (withSettings) {
    auto* settings = new RvDbSettingsSection(&db);
    settings->createDefault(&db);
    branch.settings = ownedEntry(db, branch.nodes[10], RvScStyleManager::kNodeKey_Section_Settings, settings);
  }
  return branch;
}

bool isErased(const AcDbObjectId& id) {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) return false;
  const bool erased = object->isErased();
  object->close();
  return erased;
}

AcDbObjectId lockedLayer(AcDbDatabase& db, const CString& name, bool locked) {
  AcDbLayerTable* table = nullptr;
  AcDbObjectId id;
  if (db.getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return id;
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(name);
  layer->setIsLocked(locked);
  if (table->add(id, layer) == Acad::eOk) {
    layer->close();
  } else {
    delete layer;
  }
  table->close();
  return id;
}

AcDbObjectId saveAndReopen(AcDbDatabase& db, AcDbDatabase& back, const AcDbObjectId& id) {
  std::vector<Adesk::UInt8> file;
  if (db.writeToBuffer(file) != Acad::eOk || back.readFromBuffer(file.data(), file.size()) != Acad::eOk)
    return AcDbObjectId::kNull;
  return sameIn(back, id);
}

AcDbObjectId sameIn(AcDbDatabase& back, const AcDbObjectId& id) {
  AcDbObjectId backId;
  if (back.getAcDbObjectId(backId, false, id.handle()) != Acad::eOk) return AcDbObjectId::kNull;
  return backId;
}

CurrentProject::CurrentProject(const GUID& project) {
  rvutGetProjectData(mPreviousState, mPreviousProject);
  rvutSetProjectData(1, project);
}

CurrentProject::~CurrentProject() { rvutSetProjectData(mPreviousState, mPreviousProject); }

void SectionDrawingTest::SetUp() {
  mPrevious = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

void SectionDrawingTest::TearDown() { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }

}  // namespace rvsctest
