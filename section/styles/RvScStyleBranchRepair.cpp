// The repair of section style branches written by older releases, run on every drawing load: the oldest
// layout's surface styles become section styles under the ids that entities already hold, the kinds that
// no longer exist go, the newer label kinds come with their standard styles and label fields that spoke
// of surfaces speak of sections. Every creation is guarded by a test for its key, so a branch left
// half-way is taken up again at the next load.
#include <memory>

#include "RvDbLabelStyle.h"
#include "RvDbSectionStyleSection.h"
#include "RvDbSectionViewBandStyleSection.h"
#include "RvDbTreeNode.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelEntityText.h"
#include "RvScStyleBranch.h"
#include "RvScStyleManager.h"
#include "dbobjptr.h"
#include "rvstTree.h"

using namespace rvscbranch;

namespace {

using RvScRepairNode = AcDbObjectPointer<RvDbTreeNode>;

constexpr int kScOldestLayout = 0;
constexpr int kScLayoutWithoutStorages = 1;
constexpr int kScRepairedLayout = 2;

// Label field names of the older releases and their names now; the band styles rename only some.
struct RvScFieldRename {
  const ACHAR* from;
  const ACHAR* to;
  bool inBandStyles;
};
constexpr RvScFieldRename kScFieldRenames[] = {
    {u"Код Поверхности 1", u"Название Сечения 1", false},
    {u"Отметка Поверхности 1", u"Отметка Сечения 1", true},
    {u"Код Поверхности 2", u"Название Сечения 2", false},
    {u"Отметка Поверхности 2", u"Отметка Сечения 2", true},
    {u"Разность отметок Поверхность 1 - Поверхность 2", u"Разность отметок Сечение 1 - Сечение 2", true},
    {u"Разность отметок Поверхность 2 - Поверхность 1", u"Разность отметок Сечение 2 - Сечение 1", true},
};
constexpr const ACHAR* kScOldDisplayWord = u"Поверхности";
constexpr const ACHAR* kScNewDisplayWord = u"Сечения";

// The label nodes that have an expression storage since the intermediate layout.
constexpr RvSc::StyleType kScStorageNodes[] = {
    RvSc::kStyleLineLabelLine,      RvSc::kStyleSectionLabelPoint,        RvSc::kStyleSectionLabelTangent,
    RvSc::kStyleSectionLabelOffset, RvSc::kStyleViewLabelOffsetElevation, RvSc::kStyleViewLabelGrade,
    RvSc::kStyleViewLabelAlignment, RvSc::kStyleViewLabelIntertrack,      RvSc::kStyleViewLabelProjection};

// The view label kinds that the oldest layout lacks, in the order they are added.
constexpr RvSc::StyleType kScNewViewLabelKinds[] = {RvSc::kStyleViewLabelAlignment, RvSc::kStyleViewLabelIntertrack,
                                                    RvSc::kStyleViewLabelProjection};

// The keys the older container of section kinds holds; a node under its key that has none of them is the
// current section style node already.
constexpr const ACHAR* kScOldContainerKeys[] = {kOldKeyObjectPoint, kOldKeyObjectSection, kOldKeyObjectSurface,
                                                kOldKeyObjectVolume};

AcDbObjectIdArray rvscEntriesOf(const AcDbObjectId& nodeId) {
  AcDbObjectIdArray ids;
  RvScRepairNode node(nodeId, AcDb::kForRead);
  if (node.openStatus() == Acad::eOk) node->getObjectArray(ids, false);
  return ids;
}

void rvscEraseObject(const AcDbObjectId& id) {
  AcDbObject* object = nullptr;
  if (id.isNull() || acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk) return;
  object->erase();
  object->close();
}

// Takes the entry of the key out of the open node and erases what it held.
void rvscRemoveAndErase(RvDbTreeNode& node, const CString& key) {
  AcDbObjectId id;
  if (!node.at(key, id)) return;
  node.remove(key);
  rvscEraseObject(id);
}

// Applies the renames to a text; true when it changed.
bool rvscRenameFields(CString& text, bool bandStyle) {
  bool changed = false;
  for (const RvScFieldRename& rename : kScFieldRenames) {
    if (bandStyle && !rename.inBandStyles) continue;
    if (text.Replace(rename.from, rename.to) > 0) changed = true;
  }
  return changed;
}

bool rvscHasOldField(RvRsLabelLayout& layout) {
  for (int i = 0; i < layout.count(); ++i) {
    RvRsLabelEntityText* text = layout.at(i) != nullptr ? layout.at(i)->asText() : nullptr;
    if (text == nullptr) continue;
    CString contents = text->contents().value();
    if (rvscRenameFields(contents, false)) return true;
  }
  return false;
}

void rvscRenameLayoutFields(RvRsLabelLayout& layout, bool bandStyle) {
  for (int i = 0; i < layout.count(); ++i) {
    RvRsLabelEntityText* text = layout.at(i) != nullptr ? layout.at(i)->asText() : nullptr;
    if (text == nullptr) continue;
    CString contents = text->contents().value();
    if (rvscRenameFields(contents, bandStyle)) text->contents() = contents;
  }
}

// A style open for read is raised to write once; false when that is refused.
bool rvscRaise(AcDbObject& object, bool& raised) {
  if (!raised) raised = object.upgradeOpen() == Acad::eOk;
  return raised;
}

// Label styles of the view kinds no longer scale, may be dragged and (offset-elevation styles) name
// sections instead of surfaces. Each style is opened for write only when something needs fixing.
void rvscRepairLabelStyles(const AcDbObjectId& nodeId, bool draggable, bool renameFields) {
  if (nodeId.isNull()) return;
  for (const AcDbObjectId& id : rvscEntriesOf(nodeId)) {
    AcDbObjectPointer<RvDbLabelStyle> style(id, AcDb::kForRead);
    if (style.openStatus() != Acad::eOk) continue;
    bool raised = false;
    if (style->layout().useScale().value() && rvscRaise(*style.object(), raised)) style->layout().useScale() = false;
    if (draggable && !style->canBeDragged().value() && rvscRaise(*style.object(), raised)) style->canBeDragged() = true;
    if (renameFields && rvscHasOldField(style->layout()) && rvscRaise(*style.object(), raised))
      rvscRenameLayoutFields(style->layout(), false);
  }
}

bool rvscHasOldDisplayWord(const RvRsDisplayStyle* display) {
  return display != nullptr && display->name().Find(kScOldDisplayWord) >= 0;
}

void rvscRenameDisplay(RvRsDisplayStyle* display) {
  CString name = display->name();
  name.Replace(kScOldDisplayWord, kScNewDisplayWord);
  display->setName(name);
}

}  // namespace

int RvScStyleManager::fixDatabaseOldStyles(AcDbDatabase* database, const AcDbObjectId& lineRootId) {
  int layout = 0;
  {
    RvScRepairNode line(lineRootId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return 0;
    layout = line->data();
  }
  if (layout == kScOldestLayout) {
    const int repaired = repairOldestLayout(database);
    if (repaired == 0) return 0;
    // The branch has no section kind to move: it stays at its marker.
    if (repaired < 0) return 1;
  }
  // Nodes lost from the branch come back, with standard styles in them.
  const AcDbObjectId moduleId = moduleRootOf(database);
  if (!moduleId.isNull()) completeBranch(database, moduleId);
  if (layout == kScOldestLayout || layout == kScLayoutWithoutStorages) {
    for (const RvSc::StyleType type : kScStorageNodes) createDefaultExpressStorage(type, database);
  }
  ensureSettings(database, lineRootId);
  RvScRepairNode line(lineRootId, AcDb::kForWrite);
  if (line.openStatus() != Acad::eOk) return 0;
  line->setData(kScRepairedLayout);
  return 1;
}

// 1 when the oldest layout is repaired, 0 when a node it writes does not open, -1 when the branch has
// no section kind to move.
int RvScStyleManager::repairOldestLayout(AcDbDatabase* database) {
  {
    RvScRepairNode viewLabels(styleRootOld(RvSc::kStyleViewLabelRoot, database), AcDb::kForWrite);
    if (viewLabels.openStatus() == Acad::eOk && !viewLabels->isKeyExist(kNodeKey_View_Label_Alignment)) {
      for (const RvSc::StyleType type : kScNewViewLabelKinds) {
        const RvScBranchNode* node = branchNodeOf(type);
        viewLabels->create(*node->key, node->caption, 0, node->sorted);
      }
      viewLabels.close();
      for (const RvSc::StyleType type : kScNewViewLabelKinds) createDefault(type, RvSc::kStandardStyleName, database);
    }
  }
  const AcDbObjectId sectionRootId = styleRootOld(RvSc::kStyleSectionRoot, database);
  {
    RvScRepairNode sectionRoot(sectionRootId, AcDb::kForWrite);
    if (sectionRoot.openStatus() != Acad::eOk) return 0;
    rvscRemoveAndErase(*sectionRoot.object(), kOldKeySectionStyleSets);
  }
  bool converted = false;
  {
    RvScRepairNode container(styleRootOld(RvSc::kSectionObjectStyles, database), AcDb::kForRead);
    if (container.openStatus() == Acad::eOk) {
      converted = true;
      for (const ACHAR* key : kScOldContainerKeys) converted = converted && !container->isKeyExist(key);
    }
  }
  if (!converted && !convertSurfaceStyles(database)) return 0;
  {
    RvScRepairNode labels(styleRootOld(RvSc::kStyleSectionLabelRoot, database), AcDb::kForWrite);
    if (labels.openStatus() != Acad::eOk) return 0;
    rvscRemoveAndErase(*labels.object(), kOldKeyLabelVolume);
    const bool setMissing = !labels->isKeyExist(kNodeKey_Section_Label_Set);
    const bool offsetMissing = !labels->isKeyExist(kNodeKey_Section_Label_Offset);
    const RvScBranchNode* set = branchNodeOf(RvSc::kStyleSectionLabelSet);
    const RvScBranchNode* offset = branchNodeOf(RvSc::kStyleSectionLabelOffset);
    if (setMissing) labels->create(*set->key, set->caption, 0, set->sorted, 0);
    if (offsetMissing) labels->create(*offset->key, offset->caption, 0, offset->sorted);
    labels.close();
    if (setMissing) createDefault(RvSc::kStyleSectionLabelSet, RvSc::kStandardStyleName, database);
    if (offsetMissing) createDefault(RvSc::kStyleSectionLabelOffset, RvSc::kStandardStyleName, database);
  }
  {
    RvScRepairNode tangent(styleRootOld(RvSc::kStyleSectionLabelTangent, database), AcDb::kForWrite);
    if (tangent.openStatus() != Acad::eOk) return 0;
    tangent->setCaption(branchNodeOf(RvSc::kStyleSectionLabelTangent)->caption);
  }
  rvscRepairLabelStyles(styleRootOld(RvSc::kStyleViewLabelOffsetElevation, database), true, true);
  rvscRepairLabelStyles(styleRootOld(RvSc::kStyleViewLabelGrade, database), true, false);
  rvscRepairLabelStyles(styleRootOld(RvSc::kStyleSectionLabelPoint, database), false, false);
  rvscRepairLabelStyles(styleRootOld(RvSc::kStyleSectionLabelTangent, database), false, false);
  repairBandFields(database);
  if (converted) return 1;
  return moveSectionKind(database, sectionRootId) ? 1 : -1;
}

bool RvScStyleManager::convertSurfaceStyles(AcDbDatabase* database) {
  RvScRepairNode container(styleRootOld(RvSc::kSectionObjectStyles, database), AcDb::kForWrite);
  if (container.openStatus() != Acad::eOk) return false;
  AcDbObjectId surfaceId;
  container->at(kOldKeyObjectSurface, surfaceId);
  if (!container->isKeyExist(kOldKeyObjectSection)) {
    const AcDbObjectId sectionKindId = container->create(kOldKeyObjectSection, u"Сечение", 0, true, 0);
    RvScRepairNode sectionKind(sectionKindId, AcDb::kForWrite);
    if (sectionKind.openStatus() != Acad::eOk) return false;
    {
      RvScRepairNode surface(surfaceId, AcDb::kForWrite);
      if (surface.openStatus() == Acad::eOk) {
        AcDbObjectIdArray oldIds;
        surface->getObjectArray(oldIds, false);
        for (const AcDbObjectId& oldId : oldIds)
          convertSurfaceStyle(database, *surface.object(), *sectionKind.object(), oldId);
        surface->removeAll();
      }
    }
    container->remove(kOldKeyObjectSurface);
    rvscEraseObject(surfaceId);
  }
  rvscRemoveAndErase(*container.object(), kOldKeyObjectVolume);
  return true;
}

void RvScStyleManager::convertSurfaceStyle(AcDbDatabase* database, RvDbTreeNode& surface, RvDbTreeNode& sectionKind,
                                           const AcDbObjectId& oldId) {
  AcDbObjectPointer<RvDbSectionStyleSurface> old(oldId, AcDb::kForWrite);
  if (old.openStatus() != Acad::eOk) return;
  auto style = std::make_unique<RvDbSectionStyleSection>();
  style->setName(old->name());
  style->setTypeString(styleTypeString(RvSc::kStyleSectionObject));
  style->converFromOldStyle(old.object());
  AcDbObjectId newId;
  if (database->addAcDbObject(newId, style.get()) != Acad::eOk) return;
  style->updateCreated(true);
  const CString name = style->name();
  style.release()->close();
  surface.setAt(name, newId, true);
  // The new style takes the id every entity and style set holds for the old one.
  if (old->swapIdWith(newId) != Acad::eOk) {
    // The old style keeps its id and stays; the new one is kept under its own id.
    old.close();
    sectionKind.setAt(name, newId, true);
    return;
  }
  old.close();
  sectionKind.setAt(name, oldId, true);
  rvscEraseObject(newId);
}

bool RvScStyleManager::moveSectionKind(AcDbDatabase* database, const AcDbObjectId& sectionRootId) {
  const AcDbObjectId containerId = styleRootOld(RvSc::kSectionObjectStyles, database);
  const AcDbObjectId sectionKindId = styleRootOld(RvSc::kSectionObjectStyleSection, database);
  if (sectionKindId.isNull()) return false;
  {
    RvScRepairNode container(containerId, AcDb::kForWrite);
    if (container.openStatus() == Acad::eOk) container->remove(kOldKeyObjectSection);
  }
  {
    RvScRepairNode sectionRoot(sectionRootId, AcDb::kForWrite);
    if (sectionRoot.openStatus() == Acad::eOk) sectionRoot->setAt(kNodeKey_Section_Object_Styles, sectionKindId, true);
  }
  {
    RvScRepairNode sectionKind(sectionKindId, AcDb::kForWrite);
    if (sectionKind.openStatus() == Acad::eOk)
      sectionKind->setCaption(branchNodeOf(RvSc::kStyleSectionObject)->caption);
  }
  rvscEraseObject(containerId);
  return true;
}

void RvScStyleManager::repairBandFields(AcDbDatabase* database) {
  const AcDbObjectId nodeId = styleRootOld(RvSc::kStyleViewBandSection, database);
  if (nodeId.isNull()) return;
  for (const AcDbObjectId& id : rvscEntriesOf(nodeId)) {
    AcDbObjectPointer<RvDbSectionViewBandStyleSection> band(id, AcDb::kForRead);
    if (band.openStatus() != Acad::eOk) continue;
    bool raised = false;
    bool changed = false;
    if (rvscHasOldDisplayWord(band->displaySurface1Point()) && rvscRaise(*band.object(), raised)) {
      rvscRenameDisplay(band->displaySurface1Point());
      rvscRenameLayoutFields(band->layoutSurface1Point(), true);
      changed = true;
    }
    if (rvscHasOldDisplayWord(band->displaySurface2Point())) {
      if (!rvscRaise(*band.object(), raised)) continue;
      rvscRenameDisplay(band->displaySurface2Point());
      rvscRenameLayoutFields(band->layoutSurface2Point(), true);
      changed = true;
    }
    if (!changed) continue;
    rvscRenameLayoutFields(band->layoutMajorOffset(), true);
    rvscRenameLayoutFields(band->layoutMinorOffset(), true);
  }
}
