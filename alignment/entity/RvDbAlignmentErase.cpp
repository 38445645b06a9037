// Erasing and unerasing an alignment together with what hangs on it: its project registration, the
// profiles, views, sections root, corridor data and material data linked to it, its own labels and the
// labels other alignments hold for it.
#include "RvAgObjectManager.h"
#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbLabel.h"
#include "RvDbStyleEntity.h"
#include "RvDbStyleObject.h"
#include "RvDbTreeNode.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"
#include "rvobServices.h"
#include "rvstConversions.h"

namespace {
// The status of an erase the alignment refuses.
constexpr Acad::ErrorStatus kAlignmentEraseRefused = Acad::eNotImplementedYet;

// Opens a linked object for write (erased ones included), marks this alignment as its erasing parent,
// erases or unerases it and closes it; an object that does not open is passed over.
template <class Styled>
void alignmentEraseChild(const AcDbObjectId& id, AcDbObject* parent, bool erasing) {
  if (id.isNull()) return;
  Styled* child = nullptr;
  if (acdbOpenObject(child, id, AcDb::kForWrite, true) != Acad::eOk || child == nullptr) return;
  child->setParentForErase(parent);
  child->erase(erasing);
  child->resetParentForErase();
  child->close();
}

// Erases or unerases a label on behalf of its owner: the label's own erase leaves the label lists alone.
bool alignmentEraseLabel(RvDbLabel& label, bool erasing) {
  label.setParentErase(true);
  const Acad::ErrorStatus es = label.erase(erasing);
  label.setParentErase(false);
  return es == Acad::eOk;
}
}  // namespace

Acad::ErrorStatus RvDbAlignment::subErase(Adesk::Boolean erasing) {
  const bool survey = !mSurveyObjectId.isNull();
  if (survey && !isParentErase() && !rvobIsEraseEnabled()) return isUndoing() ? Acad::eOk : kAlignmentEraseRefused;
  if (isUndoing()) return Acad::eOk;
  if (const Acad::ErrorStatus es = RvDbStyleCurve::subErase(erasing); es != Acad::eOk) return es;
  if (survey) {
    const RvAgObjectsApp* app = rvagObjectsApp();
    if (app != nullptr && app->subEraseFunc != nullptr) app->subEraseFunc(mSurveyObjectId);
  } else {
    updateProjectTree(erasing);
  }
  eraseLinkedObjects(erasing);
  eraseOwnLabels(erasing);
  if (erasing) {
    eraseLabelsHeldElsewhere();
  } else {
    restoreLabelsHeldElsewhere();
  }
  return Acad::eOk;
}

void RvDbAlignment::updateProjectTree(bool erasing) const {
  const RvAgObjectManager manager;
  const AcDbObjectId rootId = manager.root(RvAg::kObjectAlignment, projectGUID(), database());
  AcDbObjectPointer<RvDbTreeNode> root(rootId, AcDb::kForWrite);
  if (root.openStatus() != Acad::eOk) return;
  root->remove(objectId());
  // An unerased alignment is registered again under its number, as the registry repair would.
  if (erasing || number() == -1) return;
  const CString key = rvstIntegerToString(number(), 0);
  if (!root->isKeyExist(key)) root->setAtReference(key, objectId());
}

void RvDbAlignment::eraseLinkedObjects(bool erasing) {
  AcDbObject* self = this;
  for (int i = 0; i < mProfiles.length(); ++i) alignmentEraseChild<RvDbStyleEntity>(mProfiles[i], self, erasing);
  for (int i = 0; i < mViews.length(); ++i) alignmentEraseChild<RvDbStyleEntity>(mViews[i], self, erasing);
  alignmentEraseChild<RvDbStyleEntity>(mSectionsId, self, erasing);
  if (erasing) {
    if (!mIdCorridorSurfaceDescTree.isNull()) removeCorridorDescTreeNode(mIdCorridorSurfaceDescTree);
    if (!mCorridorDataId.isNull()) rvdbEraseEntity(mCorridorDataId);
  }
  alignmentEraseChild<RvDbStyleObject>(mMaterialDataId, self, erasing);
}

void RvDbAlignment::eraseOwnLabels(bool erasing) {
  for (int i = 0; i < mLabelSet.labelCount(); ++i) {
    AcDbObjectPointer<RvDbLabel> label(mLabelSet.labelAt(i), AcDb::kForWrite, true);
    if (label.openStatus() == Acad::eOk) alignmentEraseLabel(*label, erasing);
  }
}

void RvDbAlignment::eraseLabelsHeldElsewhere() {
  AcDbObjectIdArray alignments;
  RvAgObjectManager().getObjectArray(RvAg::kObjectAlignment, alignments, database());
  for (int i = 0; i < alignments.length(); ++i) {
    if (alignments[i] == objectId()) continue;
    AcDbObjectPointer<RvDbAlignment> holder(alignments[i], AcDb::kForWrite);
    if (holder.openStatus() != Acad::eOk) continue;
    RvDbAlignmentLabelSet& set = holder->labelSet();
    int k = 0;
    while (k < set.labelCount()) {
      const AcDbObjectId labelId = set.labelAt(k);
      AcDbObjectPointer<RvDbLabel> label(labelId, AcDb::kForWrite, true);
      if (label.openStatus() != Acad::eOk || label->labeledObject() != objectId()) {
        ++k;
        continue;
      }
      alignmentEraseLabel(*label, true);
      holder->assertWriteEnabled();
      set.labelRemoveAt(k);
      mLabelsTakenOut.emplace_back(alignments[i], labelId);
    }
  }
}

void RvDbAlignment::restoreLabelsHeldElsewhere() {
  const auto taken = std::move(mLabelsTakenOut);
  mLabelsTakenOut.clear();
  for (const auto& [holderId, labelId] : taken) {
    AcDbObjectPointer<RvDbAlignment> holder(holderId, AcDb::kForWrite);
    if (holder.openStatus() != Acad::eOk) continue;
    AcDbObjectPointer<RvDbLabel> label(labelId, AcDb::kForWrite, true);
    if (label.openStatus() != Acad::eOk || !alignmentEraseLabel(*label, false)) continue;
    RvDbAlignmentLabelSet& set = holder->labelSet();
    bool listed = false;
    for (int k = 0; k < set.labelCount() && !listed; ++k) listed = set.labelAt(k) == labelId;
    if (!listed) set.labelAppend(labelId);
  }
}
