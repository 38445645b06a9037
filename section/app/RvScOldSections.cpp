// Older section data of earlier drawings made current at drawing load: sections roots for alignments,
// older section objects turned into section sources and cross sections, older view label records
// turned into label entities; and the text asked before a section object is deleted.
#include "RvScOldSections.h"

#include <map>
#include <memory>

#include "RvAgObjectManager.h"
#include "RvDbAlignment.h"
#include "RvDbCrossSection.h"
#include "RvDbCrossSectionSource.h"
#include "RvDbSampleGroup.h"
#include "RvDbSampleLine.h"
#include "RvDbSection.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewGroup.h"
#include "RvDbSectionViewLabel.h"
#include "RvDbSections.h"
#include "RvScExports.h"
#include "RvScModuleState.h"
#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"
#include "rvstTree.h"
#include "rvutSelection.h"

namespace {

constexpr int kScModelSpace = 1;
// Object kinds of the alignment's object manager.
constexpr int kScKindAlignment = 0;
constexpr int kScKindSampleGroup = 7;
constexpr int kScKindViewGroup = 9;
// The number of sources and cross sections made from older data.
constexpr int kScConvertedNumber = -2;
constexpr const ACHAR* kScNoValueName = u"<НЕТ ЗНАЧЕНИЯ>";

// Every entity of the DXF type in the drawing, by a selection that is dropped afterwards.
AcDbObjectIdArray rvscSelectByType(const ACHAR* dxfName) {
  AcDbObjectIdArray ids;
  resbuf* filter = acutBuildList(RTDXF0, dxfName, RTNONE);
  if (filter == nullptr) return ids;
  rvdbSelectAll(filter, ids);
  acedSSSetFirst(nullptr, nullptr);
  acutRelRb(filter);
  return ids;
}

// The name of the entity's layer (the host hands out a copy the caller frees).
CString rvscLayerName(const AcDbEntity& entity) {
  ACHAR* name = entity.layer();
  const CString result = name != nullptr ? CString(name) : CString();
  acutDelString(name);
  return result;
}

// Erases an object that was appended but cannot be used.
void rvscEraseUnusedObject(const AcDbObjectId& id) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
  if (object.openStatus() == Acad::eOk) object->erase();
}

// Gives the label set a break-point generator for the entry's label style and a segment generator for
// its additional one (type 3 for the label style, type 2 for the additional, as older drawings meant).
void rvscAddEntryGenerators(RvDbCrossSectionLabelSet& set, const RvRsSectionStyleSetCode& entry) {
  if (!entry.labelStyleId().isNull()) set.append(RvRsCrossSectionGenerator::kSegments, entry.labelStyleId());
  if (!entry.labelStyleIdAdditional().isNull())
    set.append(RvRsCrossSectionGenerator::kBreakPoints, entry.labelStyleIdAdditional());
}

// The entry of the style set for the name, or its entry for surfaces without a code.
const RvRsSectionStyleSetCode* rvscEntryFor(const RvDbSectionStyleSet& set, const CString& name) {
  if (const RvRsSectionStyleSetCode* entry = set.surfaceAt(name)) return entry;
  return set.surfaceCodeNoCodes();
}

// What one older section gives while its surfaces are converted.
struct RvScOldContext {
  RvDbSampleLine* line;
  AcDbObjectId rootId;
  RvDbSection* old;
};

// The source of the surface's name in the root, or a new one made from the surface; null when the root
// does not open for write or the new source could not be appended.
AcDbObjectId rvscSourceFor(const RvScOldContext& context, const RvRsSectionSurface& surface,
                           const RvRsSectionStyleSetCode& entry) {
  AcDbObjectPointer<RvDbSections> root(context.rootId, AcDb::kForWrite);
  if (root.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  if (root->sourceIsNameExist(surface.name())) return root->sourceAtName(surface.name());
  auto source = std::make_unique<RvDbCrossSectionSource>();
  source->setNumber(context.line->number());
  source->setProjectGUID(context.line->projectGUID());
  source->setHasProject(context.line->hasProject());
  source->setLayer(root->layerId());
  source->createDefault(static_cast<RvSc::SectionSourceType>(surface.createdObjectType()));
  source->setFromOldSurface(&surface);
  source->setSourceNumber(kScConvertedNumber);
  source->setSectionLayer(rvscLayerName(*context.old));
  source->setSectionStyle(entry.objectStyleId());
  source->setSectionsId(context.rootId);
  AcDbObjectId id;
  if (rvdbAppendEntityWithID(source.get(), id, kScModelSpace) != Acad::eOk) return AcDbObjectId::kNull;
  RvDbCrossSectionSource* made = source.release();
  if (RvScCreateInProjectFunc create = rvscCallbacks().createInProjectSectionSource) create(made);
  made->updateReferences(root.object());
  {
    const RvScSwitchOff off(rvscIsSourceRactorActive, rvscSetSourceRactorActive);
    made->close();
  }
  return id;
}

// The per-view overrides of a new cross section take the styles the view's own style set, or else the
// older section's, chose for the section's name.
void rvscSetViewOverrides(RvDbCrossSection& section, const RvScOldContext& context) {
  for (int i = 0; i < context.line->viewCount(); ++i) {
    AcDbObjectPointer<RvDbSectionView> view(context.line->viewAt(i), AcDb::kForRead);
    if (view.openStatus() != Acad::eOk) continue;
    RvRsCrossSectionOverride* record = section.override(view->objectId());
    if (record == nullptr) continue;
    const RvRsSectionStyleSetCode* entry = view->sectionStyleSet().surfaceAt(section.name());
    if (entry == nullptr) entry = context.old->styleSet().surfaceCodeNoCodes();
    record->setStyleId(entry->objectStyleId());
    record->labelSet().removeAll();
    rvscAddEntryGenerators(record->labelSet(), *entry);
    if (!view->overrideStyleSet()) continue;
    record->setOverrideStyle(true);
    record->setOverrideLabelSet(true);
    if (!entry->visibility()) record->setDrawSection(false);
  }
}

// One surface of the older section as a cross section of the line; false when the cross section or
// the source it needs could not be made, so that the older data is kept.
bool rvscConvertSurface(const RvScOldContext& context, const RvRsSectionSurface& surface) {
  const RvRsSectionStyleSetCode& entry = *rvscEntryFor(context.old->styleSet(), surface.name());
  AcArray<int> indexes;
  surface.getPointIndexArray(indexes);
  const AcDbObjectId sourceId = rvscSourceFor(context, surface, entry);
  if (sourceId.isNull()) return false;
  auto section = std::make_unique<RvDbCrossSection>();
  section->setSectionNumber(kScConvertedNumber);
  section->setProjectGUID(context.line->projectGUID());
  section->setHasProject(context.line->hasProject());
  section->setNumber(context.line->number());
  section->setName(surface.name());
  section->setSourceId(sourceId);
  section->setSourceNumber(kScConvertedNumber);
  section->setLayer(context.old->layerId());
  section->setSampleLineId(context.line->objectId());
  section->setIsDinamicMode(false);
  for (int i = 0; i < indexes.length(); ++i) {
    const RvRsSectionPoint* old = context.old->pointAt(indexes[i]);
    // The code is set before the point joins the section, so that repeated codes stay as they were.
    auto point = std::make_unique<RvRsCrossSectionPoint>(old->offset(), old->elevation());
    point->setCode(old->code());
    point->setDescription(old->description());
    point->setVisibility(old->visibility());
    if (section->pointAppend(point.get())) point.release();
    section->sortPoints();
  }
  section->setStyleId(entry.objectStyleId());
  rvscAddEntryGenerators(section->labelSet(), entry);
  AcDbObjectId id;
  if (rvdbAppendEntityWithID(section.get(), id, kScModelSpace) != Acad::eOk) return false;
  RvDbCrossSection* made = section.release();
  if (RvScCreateInProjectFunc create = rvscCallbacks().createInProjectCrossSection) create(made);
  made->updateReferences(context.line);
  rvscSetViewOverrides(*made, context);
  made->close();
  return true;
}

// Converts the older section of a line open for write. The older section is erased only when every
// surface was converted; otherwise it stays in the drawing, listed in the line beside what was made.
void rvscConvertLineSection(RvDbSampleLine& line, const AcDbObjectId& rootId) {
  if (line.sectionCount() != 1) return;
  const AcDbObjectId oldId = line.sectionAt(0);
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, oldId, AcDb::kForWrite) != Acad::eOk) return;
  RvDbSection* old = RvDbSection::cast(object);
  if (old == nullptr) {
    object->close();
    return;
  }
  line.sectionRemoveAll();
  const RvScOldContext context{&line, rootId, old};
  bool whole = true;
  for (int i = 0; i < old->surfaceCount(); ++i) whole = rvscConvertSurface(context, *old->surfaceAt(i)) && whole;
  if (whole) {
    RvDbSection::setEraseEnable(true);
    old->erase();
    RvDbSection::setEraseEnable(false);
  } else {
    line.sectionAppend(oldId);
  }
  old->close();
}

// Views of the line clip to its cross section named as the surface they clipped to.
void rvscSetViewClipping(const RvDbSampleLine& line) {
  for (int i = 0; i < line.viewCount(); ++i) {
    AcDbObjectPointer<RvDbSectionView> view(line.viewAt(i), AcDb::kForWrite);
    if (view.openStatus() != Acad::eOk) continue;
    view->setClipSection(line.sectionAtName(view->clipSurface()));
  }
}

void rvscRecomputeFirstGroup(const AcDbObjectId& rootId) {
  AcDbObjectId groupId;
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
    if (root.openStatus() != Acad::eOk || root->groupCount() == 0) return;
    groupId = root->groupAt(0);
  }
  AcDbObjectPointer<RvDbStyleEntity> group(groupId, AcDb::kForWrite);
  if (group.openStatus() != Acad::eOk) return;
  if (auto* links = dynamic_cast<RvScSampleGroupLinks*>(group.object())) links->updateGroup(nullptr, nullptr, true);
}

void rvscConvertLine(const AcDbObjectId& lineId, const std::map<int, AcDbObjectId>& roots) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk || !line->sectionsId().isNull()) return;
  // A line whose alignment has no root is left as it is: it may still be converted by hand.
  const auto found = roots.find(line->number());
  if (found == roots.end()) return;
  if (line->upgradeOpen() != Acad::eOk) return;
  line->setSectionsId(found->second);
  line->updateReferences();
  rvscConvertLineSection(*line, found->second);
  rvscSetViewClipping(*line);
  line.close();
  rvscRecomputeFirstGroup(found->second);
}

// The label entity of an older record in a view; null for a record of another type.
std::unique_ptr<RvDbSectionViewLabel> rvscLabelOfRecord(const RvRsSectionViewLabel& record,
                                                        const AcDbObjectId& viewId) {
  std::unique_ptr<RvDbSectionViewLabel> label;
  if (record.type() == RvSc::kStyleViewLabelOffsetElevation) {
    label = std::make_unique<RvDbSectionViewLabel>(viewId, record.styleId(), record.positionOE(), AcDbObjectId::kNull);
  } else if (record.type() == RvSc::kStyleViewLabelGrade) {
    label = std::make_unique<RvDbSectionViewLabel>(viewId, record.startOE(), record.endOE(), record.styleId());
  }
  if (!label) return label;
  label->setSectionName1(record.sectionCode1());
  label->setSectionName2(record.sectionCode2());
  return label;
}

// The records of a view open for write: each that became a label entity is deleted; one whose label
// could not be appended stays, so that nothing of it is lost; one of another type is dropped.
void rvscConvertViewRecords(RvDbSectionView& view) {
  RvRsSectionViewLabelSet& set = view.labelSet();
  int index = 0;
  while (index < set.countOld()) {
    std::unique_ptr<RvDbSectionViewLabel> label = rvscLabelOfRecord(*set.atOld(index), view.objectId());
    AcDbObjectId id;
    if (label && rvdbAppendEntityWithID(label.get(), id, kScModelSpace) != Acad::eOk) {
      ++index;
      continue;
    }
    set.removeAtOld(index);
    if (!label) continue;
    label.release()->close();
    set.append(id);
  }
}

bool rvscHasKind(const AcDbObject* object, const ACHAR* className) {
  AcRxClass* cls = acrxFindClass(className);
  return cls != nullptr && object->isKindOf(cls);
}

}  // namespace

AcDbObjectId rvscCreateSectionsRoot(const AcDbObjectId& alignmentId, bool* created) {
  if (created != nullptr) *created = false;
  auto root = std::make_unique<RvDbSections>();
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    if (alignment.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    if (!alignment->sectionsId().isNull()) return alignment->sectionsId();
    root->setProjectGUID(alignment->projectGUID());
    root->setHasProject(alignment->hasProject());
    root->setNumber(alignment->number());
    root->setLayer(alignment->layerId());
    root->setAlignmentId(alignmentId);
  }
  AcDbObjectId rootId;
  if (rvdbAppendEntityWithID(root.get(), rootId, kScModelSpace) != Acad::eOk) return AcDbObjectId::kNull;
  RvDbSections* madeRoot = root.release();
  auto group = std::make_unique<RvDbSampleGroup>();
  group->setProjectGUID(madeRoot->projectGUID());
  group->setHasProject(madeRoot->hasProject());
  group->setNumber(madeRoot->number());
  group->setLayer(madeRoot->layerId());
  group->setName(RvSc::kAllLinesGroupName);
  group->setType(RvSc::kGroupAllLines);
  group->setSectionsId(rootId);
  AcDbObjectId groupId;
  if (rvdbAppendEntityWithID(group.get(), groupId, kScModelSpace) == Acad::eOk) {
    madeRoot->groupAppend(groupId, false);
    group.release()->close();
  }
  madeRoot->close();
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
  if (alignment.openStatus() != Acad::eOk) {
    rvscEraseUnusedObject(rootId);
    return AcDbObjectId::kNull;
  }
  alignment->setSectionsId(rootId);
  if (created != nullptr) *created = true;
  return rootId;
}

void rvscConvertOldSections() {
  const AcDbObjectIdArray lines = rvscSelectByType(u"RVDBSAMPLELINE");
  const AcDbObjectIdArray alignments = rvscSelectByType(u"RVDBALIGNMENT");
  // Lines match their alignment by number; an alignment that had a root already keeps it and its older
  // lines join it.
  std::map<int, AcDbObjectId> roots;
  for (int i = 0; i < alignments.length(); ++i) {
    const AcDbObjectId rootId = rvscCreateSectionsRoot(alignments[i]);
    if (rootId.isNull()) continue;
    AcDbObjectPointer<RvDbAlignment> alignment(alignments[i], AcDb::kForRead);
    if (alignment.openStatus() == Acad::eOk) roots.emplace(alignment->number(), rootId);
  }
  if (roots.empty()) return;
  const RvScSwitchOff off(rvscIsLineRactorActive, rvscSetLineRactorActive);
  for (int i = 0; i < lines.length(); ++i) rvscConvertLine(lines[i], roots);
}

void rvscConvertOldViewLabels() {
  const AcDbObjectIdArray views = rvscSelectByType(u"RVDBSECTIONVIEW");
  const RvScSwitchOff off(rvscIsViewRactorActive, rvscSetViewRactorActive);
  for (int i = 0; i < views.length(); ++i) {
    AcDbObjectPointer<RvDbSectionView> view(views[i], AcDb::kForWrite);
    if (view.openStatus() == Acad::eOk) rvscConvertViewRecords(*view);
  }
}

void rvscUpdateSectionsRoots() {
  RvAgObjectManager* manager = rvagObjectManager();
  AcDbObjectIdArray alignments;
  manager->getObjectArray(kScKindAlignment, alignments);
  for (int i = 0; i < alignments.length(); ++i) rvscCreateSectionsRoot(alignments[i]);
  AcDbObjectIdArray viewGroups;
  manager->getObjectArray(kScKindViewGroup, viewGroups);
  for (int i = 0; i < viewGroups.length(); ++i) {
    AcDbObjectPointer<RvDbSectionViewGroup> group(viewGroups[i], AcDb::kForRead);
    if (group.openStatus() == Acad::eOk) group->fixReferences();
  }
  AcDbObjectIdArray groups;
  manager->getObjectArray(kScKindSampleGroup, groups);
  for (int i = 0; i < groups.length(); ++i) {
    AcDbObjectPointer<RvDbSampleGroup> group(groups[i], AcDb::kForWrite);
    if (group.openStatus() == Acad::eOk && group->type() == RvSc::kGroupAllLines)
      group->setName(RvSc::kAllLinesGroupName);
  }
}

CString rvscRemoveMessage(const AcDbObjectId& id) {
  const CString start = u"Удалить объект из чертежа ?";
  CString kind;
  {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    if (object.openStatus() != Acad::eOk) return start;
    // The first class of the list the object derives from.
    const struct {
      const ACHAR* className;
      const ACHAR* word;
    } kinds[] = {
        {u"RvDbCrossSection", u" сечение "},     {u"RvDbCrossSectionSource", u" источник сечения "},
        {u"RvDbSampleLine", u" линию сечения "}, {u"RvDbSampleGroup", u" группу линий сечений "},
        {u"RvDbSectionView", u" окно сечения "}, {u"RvDbSectionViewGroup", u" группу окон сечений "},
    };
    for (const auto& k : kinds) {
      if (!rvscHasKind(object.object(), k.className)) continue;
      kind = k.word;
      break;
    }
  }
  const CString name = rvstGetObjectName(id);
  if (kind.IsEmpty() || name.IsEmpty() || name == kScNoValueName) return start;
  return CString(u"Удалить ") + kind + u"<" + name + u">" + u" из чертежа ?";
}
