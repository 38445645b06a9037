// Creation of the section style branch of a drawing: the nodes, a standard style of every type, the
// expression storages of the label nodes and the settings object. Only what is missing is made: an
// existing node or style name is never replaced.
#include <memory>
#include <vector>

#include "RvDbCrossSectionLabelSet.h"
#include "RvDbExpressionStorage.h"
#include "RvDbGroupPlotStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbSampleLineStyle.h"
#include "RvDbSectionStyleSection.h"
#include "RvDbSectionViewBandSet.h"
#include "RvDbSectionViewBandStyleSection.h"
#include "RvDbSectionViewBandStyleSegment.h"
#include "RvDbSectionViewStyle.h"
#include "RvDbSettingsSection.h"
#include "RvDbTreeNode.h"
#include "RvScStyleBranch.h"
#include "RvScStyleManager.h"
#include "RvStStyleFiling.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvstTree.h"

using namespace rvscbranch;

namespace {

using RvScNodePointer = AcDbObjectPointer<RvDbTreeNode>;

// Only shown text: the node is found by kNodeKey_Module_Root, so another caption here would reach
// new module roots and leave existing ones as they are.
constexpr const ACHAR* kScModuleRootCaption = u"СЕЧЕНИЯ";
// Written to the line root's data as the layout marker. It must equal kScRepairedLayout of the
// repair, which takes 0 for the oldest layout and 1 for the one without storages: a branch marked
// 2 skips the conversion and the added storages and only gets lost nodes and settings back.
constexpr int kScCurrentLayout = 2;
// The two section band styles a new branch has beside its standard one.
constexpr const ACHAR* kScBandElevationsName = u"Отметки";
constexpr const ACHAR* kScBandDistancesName = u"Расстояния";

// The defaults of a new drawing take the standard styles of the working drawing, so the drawing being
// built is the working one while the branch is made.
class RvScWorkingDrawing {
public:
  // Nothing is switched when the database is the working one already, as when the user's current
  // drawing is completed.
  explicit RvScWorkingDrawing(AcDbDatabase* database)
      : mServices(acdbHostApplicationServices()), mPrevious(mServices->workingDatabase()) {
    if (mPrevious != database) mServices->setWorkingDatabase(database);
  }
  ~RvScWorkingDrawing() {
    // Compares with the drawing that is current now, not with the one set in the constructor, so
    // the previous one also comes back if the code in between switched again.
    if (mServices->workingDatabase() != mPrevious) mServices->setWorkingDatabase(mPrevious);
  }
  // A copy would restore the previous drawing a second time, and possibly too early, when the
  // first of the two is destroyed.
  RvScWorkingDrawing(const RvScWorkingDrawing&) = delete;
  RvScWorkingDrawing& operator=(const RvScWorkingDrawing&) = delete;

private:
  // Must stay declared before mPrevious: members are initialised in this order, and mPrevious is
  // read through mServices.
  AcDbHostApplicationServices* mServices;
  AcDbDatabase* mPrevious;
};

bool rvscIsSetType(RvSc::StyleType type) {
  return type == RvSc::kStyleSectionLabelSet || type == RvSc::kStyleViewBandSet;
}

}  // namespace

// Gives 1 when the branch is complete or repaired and 0 when a node is missing or does not open. A
// drawing with a line root goes to the repair, one without it gets a new branch. A drawing with
// its folders directly under the styles root passes through both steps: the folders move under a
// new module root, then the line root found there leads to the repair.
int RvScStyleManager::createDatabase(AcDbDatabase* database) {
  if (database == nullptr) return 0;
  // Has to be a named object: a temporary would restore the previous drawing at the end of this
  // statement. As a local it covers every return below, the repair included.
  const RvScWorkingDrawing working(database);
  const AcDbObjectId stylesId = rvstGetStylesRoot(database);
  if (stylesId.isNull()) return 0;
  {
    RvScNodePointer styles(stylesId, AcDb::kForWrite);
    if (styles.openStatus() != Acad::eOk) return 0;
    // The folders are moved only when the module root is created here; with the key present the
    // styles root stays untouched.
    if (!styles->isKeyExist(kNodeKey_Module_Root)) {
      const AcDbObjectId moduleId = styles->create(kNodeKey_Module_Root, kScModuleRootCaption, 0, false);
      RvScNodePointer module(moduleId, AcDb::kForWrite);
      if (module.openStatus() == Acad::eOk) {
        // Older releases kept the three folders directly under the styles root.
        for (const CString* key : {&kNodeKey_Line_Root, &kNodeKey_Section_Root, &kNodeKey_View_Root}) {
          AcDbObjectId older;
          if (!styles->at(*key, older)) continue;
          // Only the entry moves. The folder keeps its object id, so the nodes and styles below it
          // stay reachable, and it is filed in its new place before the old key goes.
          module->setAt(*key, older, true);
          styles->remove(*key);
        }
      }
    }
  }
  // Not root(): it stands the styles root in for a missing module root.
  const AcDbObjectId moduleId = moduleRootOf(database);
  {
    RvScNodePointer module(moduleId, AcDb::kForWrite);
    if (module.openStatus() != Acad::eOk) return 0;
    AcDbObjectId lineRootId;
    if (module->at(kNodeKey_Line_Root, lineRootId)) {
      // The repair calls completeBranch, which opens the module root for write again. Left open
      // here, that second open would fail and no lost node would come back.
      module.close();
      return fixDatabaseOldStyles(database, lineRootId);
    }
  }
  if (!completeBranch(database, moduleId)) return 0;
  const AcDbObjectId lineRootId = lineRoot(database);
  if (lineRootId.isNull()) return 0;
  // Comes before the line root is opened below, because ensureSettings opens the same node for
  // write to file a new settings object.
  ensureSettings(database, lineRootId);
  RvScNodePointer line(lineRootId, AcDb::kForWrite);
  if (line.openStatus() != Acad::eOk) return 0;
  // The marker is written last, so a run that stopped earlier has not marked the branch as
  // current; once the line root exists, the next run goes to the repair.
  line->setData(kScCurrentLayout);
  return 1;
}

// Works down the tree one folder at a time, adding missing children and filling only those. The
// order of kFolders matters: a folder made in one pass is looked up as a parent in a later one, so
// the line root must exist before the line label root can be handled. False means that a folder
// did not open or a set got no standard style; createDatabase stops on it, the repair goes on.
bool RvScStyleManager::completeBranch(AcDbDatabase* database, const AcDbObjectId& moduleRootId) {
  constexpr RvSc::StyleType kFolders[] = {
      RvSc::kStyleModuleRoot,       RvSc::kStyleLineRoot, RvSc::kStyleLineLabelRoot, RvSc::kStyleSectionRoot,
      RvSc::kStyleSectionLabelRoot, RvSc::kStyleViewRoot, RvSc::kStyleViewLabelRoot, RvSc::kStyleViewBandRoot};
  for (const RvSc::StyleType folder : kFolders) {
    // The module root is taken from the caller, who got it from moduleRootOf and not from a lookup
    // that may stand in another node.
    const AcDbObjectId folderId = folder == RvSc::kStyleModuleRoot ? moduleRootId : styleRoot(folder, database);
    // A folder that is missing or is no node (its key holds another object) gets no children.
    if (folderId.isNull()) continue;
    std::vector<RvSc::StyleType> created;
    {
      // The block closes the parent before any style is made, so that lookups during the creation
      // can open it again.
      RvScNodePointer parent(folderId, AcDb::kForWrite);
      if (parent.openStatus() == Acad::eNotThatKindOfClass) continue;
      if (parent.openStatus() != Acad::eOk) return false;
      for (const RvScBranchNode& node : branchNodes()) {
        // A node that is already there does not enter the created list, so it gets no standard
        // style even when it is empty: a style the user deleted does not come back.
        if (node.parent != folder || parent->isKeyExist(*node.key)) continue;
        if (!parent->create(*node.key, node.caption, 0, node.sorted).isNull()) created.push_back(node.type);
      }
    }
    // The sets take their members from the standard styles of their sibling nodes, so they come last.
    for (const bool sets : {false, true}) {
      for (const RvSc::StyleType type : created) {
        // Two passes over the same list: with a set listed before a point label node, the first
        // pass makes the point style and the second makes the set that may refer to it.
        if (rvscIsSetType(type) != sets) continue;
        if (type == RvSc::kStyleViewBandSection) {
          // A new band node gets three styles: the standard one and the elevations one with the
          // same elevation content, then the distances one. They are made here because the creator
          // for this type fills a band with createDefault instead.
          for (const ACHAR* name : {RvSc::kStandardStyleName, kScBandElevationsName}) {
            createObjectStyle<RvDbSectionViewBandStyleSection>(
                type, name, database, [](RvDbSectionViewBandStyleSection& band) { band.createDefaultElevation(); });
          }
          createObjectStyle<RvDbSectionViewBandStyleSection>(
              type, kScBandDistancesName, database,
              [](RvDbSectionViewBandStyleSection& band) { band.createDefaultDistance(); });
          continue;
        }
        const AcDbObjectId standard = createDefault(type, RvSc::kStandardStyleName, database);
        // Only a set is required. A null id in the first pass is passed over, and the remaining
        // nodes are still filled.
        if (sets && standard.isNull()) return false;
      }
    }
  }
  return true;
}

// Upgrades the settings that open, replaces those that are gone and leaves the rest alone. The
// caller must not hold the line root open for write, since a new object is filed there at the end.
void RvScStyleManager::ensureSettings(AcDbDatabase* database, const AcDbObjectId& lineRootId) {
  // Uses entryOf and not entryOfKind: the latter gives null for an object of another class too,
  // which would then look missing and have its key overwritten.
  const AcDbObjectId existing = entryOf(lineRootId, kNodeKey_Section_Settings);
  if (!existing.isNull()) {
    AcDbObjectPointer<RvDbSettingsSection> settings(existing, AcDb::kForWrite);
    const Acad::ErrorStatus status = settings.openStatus();
    if (status == Acad::eOk) {
      settings->upgradeDefault(database);
      return;
    }
    // Only an entry whose object is gone gets new settings: one that is open elsewhere or of another
    // class stays as it is.
    if (status != Acad::eWasErased && status != Acad::ePermanentlyErased && status != Acad::eNullObjectId &&
        status != Acad::eUnknownHandle && status != Acad::eInvalidObjectId)
      return;
  }
  auto settings = std::make_unique<RvDbSettingsSection>(database);
  settings->createDefault(database);
  AcDbObjectId id;
  if (database->addAcDbObject(id, settings.get()) != Acad::eOk) return;
  // After the add the database owns the object, which is still open: it has to be closed and no
  // longer deleted by the pointer. Before that, a refused add lets the pointer delete it.
  settings.release()->close();
  // A line root that does not open leaves the new object unfiled; the next load makes another.
  RvScNodePointer line(lineRootId, AcDb::kForWrite);
  if (line.openStatus() == Acad::eOk) line->setAt(kNodeKey_Section_Settings, id, true);
}

// Label types by their builders, any other type by the creator its class names.
AcDbObjectId RvScStyleManager::createDefault(RvSc::StyleType type, const CString& name, AcDbDatabase* database) {
  // A new label type needs its own case here. Without one it falls to the lookup by class and
  // misses createLabelStyle, which also adds the expression storage.
  switch (type) {
    case RvSc::kStyleLineLabelLine: return createDefaultLineLabelStyleLine(name, database);
    case RvSc::kStyleSectionLabelPoint: return createDefaultSectionLabelStylePoint(name, database);
    case RvSc::kStyleSectionLabelTangent: return createDefaultSectionLabelStyleTangent(name, database);
    case RvSc::kStyleSectionLabelOffset: return createDefaultSectionLabelStyleOffset(name, database);
    case RvSc::kStyleViewLabelOffsetElevation: return createDefaultViewLabelStyleOffsetElevation(name, database);
    case RvSc::kStyleViewLabelGrade: return createDefaultViewLabelStyleGrade(name, database);
    case RvSc::kStyleViewLabelAlignment: return createDefaultViewLabelStyleAlignment(name, database);
    case RvSc::kStyleViewLabelIntertrack: return createDefaultViewLabelStyleIntertrack(name, database);
    case RvSc::kStyleViewLabelProjection: return createDefaultViewLabelStyleProjection(name, database);
    default: return rvstCreateDefaultOfClass(*this, kStyleClasses, type, name, database);
  }
}

// Shared path of all styles that are not labels: build, fill, name, add to the database, file
// under the name. The null id stands for a missing node, a name already taken and a refused add
// alike, so a caller cannot tell an existing style from a failure.
template <class Style, class Fill>
AcDbObjectId RvScStyleManager::createObjectStyle(RvSc::StyleType type, const CString& name, AcDbDatabase* database,
                                                 Fill fill) {
  const AcDbObjectId nodeId = styleRoot(type, database);
  if (nodeId.isNull() || database == nullptr) return AcDbObjectId::kNull;
  RvScNodePointer node(nodeId, AcDb::kForWrite);
  // The node stays open for write from this test to the filing, so the name cannot be taken in
  // between. For the same reason fill must not open this node; the sets read sibling nodes.
  if (node.openStatus() != Acad::eOk || node->isKeyExist(name)) return AcDbObjectId::kNull;
  auto style = std::make_unique<Style>();
  // The style belongs to no database yet, so fill cannot learn the drawing from it.
  fill(*style);
  style->setName(name);
  style->setTypeString(styleTypeString(type));
  AcDbObjectId id;
  // A refused add leaves the node without the style and gives the null id, which the caller reports.
  if (database->addAcDbObject(id, style.get()) != Acad::eOk) return AcDbObjectId::kNull;
  style->updateCreated(true);
  // The last use of the style pointer: changes such as updateCreated have to be made before the
  // close.
  style.release()->close();
  node->setAt(name, id, true);
  return id;
}

namespace {
// For styles that keep what their constructor gives them.
template <class Style>
void rvscNoFill(Style&) {}
}  // namespace

AcDbObjectId RvScStyleManager::createDefaultLineObjectStyle(const CString& name, AcDbDatabase* database) {
  return createObjectStyle<RvDbSampleLineStyle>(RvSc::kStyleLineObject, name, database,
                                                rvscNoFill<RvDbSampleLineStyle>);
}

AcDbObjectId RvScStyleManager::createDefaultSectionObjectStyle(const CString& name, AcDbDatabase* database) {
  return createObjectStyle<RvDbSectionStyleSection>(RvSc::kStyleSectionObject, name, database,
                                                    rvscNoFill<RvDbSectionStyleSection>);
}

// The fill is not told the database. It relies on the working drawing, which createDatabase sets
// for its own run; a caller from elsewhere must see to it that the right drawing is current.
AcDbObjectId RvScStyleManager::createDefaultSectionLabelSet(const CString& name, AcDbDatabase* database) {
  return createObjectStyle<RvDbCrossSectionLabelSet>(RvSc::kStyleSectionLabelSet, name, database,
                                                     [](RvDbCrossSectionLabelSet& set) { set.createDefault(); });
}

AcDbObjectId RvScStyleManager::createDefaultViewObjectStyle(const CString& name, AcDbDatabase* database) {
  return createObjectStyle<RvDbSectionViewStyle>(RvSc::kStyleViewObject, name, database,
                                                 rvscNoFill<RvDbSectionViewStyle>);
}

AcDbObjectId RvScStyleManager::createDefaultViewGroupPlotStyle(const CString& name, AcDbDatabase* database) {
  return createObjectStyle<RvDbGroupPlotStyle>(RvSc::kStyleViewGroupPlot, name, database,
                                               rvscNoFill<RvDbGroupPlotStyle>);
}

AcDbObjectId RvScStyleManager::createDefaultViewBandSet(const CString& name, AcDbDatabase* database) {
  return createObjectStyle<RvDbSectionViewBandSet>(RvSc::kStyleViewBandSet, name, database,
                                                   [](RvDbSectionViewBandSet& set) { set.createDefault(); });
}

// Gives the general default band, unlike the elevation and distance bands that completeBranch puts
// into a new node.
AcDbObjectId RvScStyleManager::createDefaultViewBandStyleSection(const CString& name, AcDbDatabase* database) {
  return createObjectStyle<RvDbSectionViewBandStyleSection>(
      RvSc::kStyleViewBandSection, name, database, [](RvDbSectionViewBandStyleSection& band) { band.createDefault(); });
}

AcDbObjectId RvScStyleManager::createDefaultViewBandStyleSegment(const CString& name, AcDbDatabase* database) {
  return createObjectStyle<RvDbSectionViewBandStyleSegment>(
      RvSc::kStyleViewBandSegment, name, database, [](RvDbSectionViewBandStyleSegment& band) { band.createDefault(); });
}

// Unlike createObjectStyle, a name that is taken does not end the work: the style is left alone
// and the null id returned, but the node still gets its expression storage.
AcDbObjectId RvScStyleManager::createLabelStyle(RvSc::StyleType type, const CString& name, AcDbDatabase* database) {
  const AcDbObjectId nodeId = styleRoot(type, database);
  if (nodeId.isNull() || database == nullptr) return AcDbObjectId::kNull;
  RvScNodePointer node(nodeId, AcDb::kForWrite);
  if (node.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (!node->isKeyExist(name)) {
    // The builder receives type and name, so nothing is set afterwards. It may give null, which
    // ends like a refused add.
    std::unique_ptr<RvDbLabelStyle> style(createDefaultLabelStyle(type, name));
    if (style && database->addAcDbObject(id, style.get()) == Acad::eOk) {
      style.release()->close();
      node->setAt(name, id, true);
    } else {
      id.setNull();
    }
  }
  // Passes the open node itself, because the overload by type would look up a node that is held
  // for write here.
  createDefaultExpressStorage(node.object(), database);
  return id;
}

// This and the following label creators only fix the type; createDefault picks among them.
AcDbObjectId RvScStyleManager::createDefaultLineLabelStyleLine(const CString& name, AcDbDatabase* database) {
  return createLabelStyle(RvSc::kStyleLineLabelLine, name, database);
}
AcDbObjectId RvScStyleManager::createDefaultSectionLabelStylePoint(const CString& name, AcDbDatabase* database) {
  return createLabelStyle(RvSc::kStyleSectionLabelPoint, name, database);
}
AcDbObjectId RvScStyleManager::createDefaultSectionLabelStyleTangent(const CString& name, AcDbDatabase* database) {
  return createLabelStyle(RvSc::kStyleSectionLabelTangent, name, database);
}
AcDbObjectId RvScStyleManager::createDefaultSectionLabelStyleOffset(const CString& name, AcDbDatabase* database) {
  return createLabelStyle(RvSc::kStyleSectionLabelOffset, name, database);
}
AcDbObjectId RvScStyleManager::createDefaultViewLabelStyleOffsetElevation(const CString& name, AcDbDatabase* database) {
  return createLabelStyle(RvSc::kStyleViewLabelOffsetElevation, name, database);
}
AcDbObjectId RvScStyleManager::createDefaultViewLabelStyleGrade(const CString& name, AcDbDatabase* database) {
  return createLabelStyle(RvSc::kStyleViewLabelGrade, name, database);
}
AcDbObjectId RvScStyleManager::createDefaultViewLabelStyleAlignment(const CString& name, AcDbDatabase* database) {
  return createLabelStyle(RvSc::kStyleViewLabelAlignment, name, database);
}
AcDbObjectId RvScStyleManager::createDefaultViewLabelStyleIntertrack(const CString& name, AcDbDatabase* database) {
  return createLabelStyle(RvSc::kStyleViewLabelIntertrack, name, database);
}
AcDbObjectId RvScStyleManager::createDefaultViewLabelStyleProjection(const CString& name, AcDbDatabase* database) {
  return createLabelStyle(RvSc::kStyleViewLabelProjection, name, database);
}

void RvScStyleManager::createDefaultExpressStorage(RvDbTreeNode* node, AcDbDatabase* database) {
  rvstAddExpressionStorage(node, database);
}

// For callers that hold no open node. The repair runs it for each label node of layouts 0 and 1,
// after completeBranch has brought lost nodes back.
void RvScStyleManager::createDefaultExpressStorage(RvSc::StyleType type, AcDbDatabase* database) {
  rvstAddFolderExpressionStorage(styleRoot(type, database), database);
}
