// The general label reactor: attached labels are erased with their object and choose their style again
// when it changes.
#include "RvTcGeneralLabelReactor.h"

#include "RvDbGeneralLabelEntity.h"
#include "RvDbLabel.h"
#include "RvTcObjectManager.h"
#include "rvstTree.h"

namespace {

// The labels connected to the object, in list order; false when there are none or the list cannot be read.
bool connectedLabels(const AcDbObject* object, AcDbObjectIdArray& ids) {
  return rvstLabelGetConnectedIdArray(RvDbGeneralLabelEntity::kConnectionName, object, ids);
}

}  // namespace

void RvTcGeneralLabelReactor::erased(const AcDbObject* object, Adesk::Boolean erasing) {
  if (!RvTcObjectManager::isGeneralLabelReactorActive() || !erasing || object == nullptr) return;
  AcDbObjectIdArray ids;
  if (!connectedLabels(object, ids)) return;
  for (int i = 0; i < ids.length(); ++i) {
    RvDbLabel* label = nullptr;
    if (acdbOpenObject(label, ids[i], AcDb::kForWrite) != Acad::eOk || label == nullptr) continue;
    // The label leaves its record on the object, which is being erased and keeps it for an undo.
    label->setParentErase(true);
    label->erase(true);
    label->setParentErase(false);
    label->close();
  }
}

void RvTcGeneralLabelReactor::modified(const AcDbObject* object) {
  if (!RvTcObjectManager::isGeneralLabelReactorActive() || object == nullptr) return;
  if (object->isUndoing() || object->isErased()) return;
  AcDbObjectIdArray ids;
  if (!connectedLabels(object, ids)) return;
  for (int i = 0; i < ids.length(); ++i) {
    RvDbLabel* label = nullptr;
    if (acdbOpenObject(label, ids[i], AcDb::kForWrite) != Acad::eOk || label == nullptr) continue;
    label->setupCurrentLabelStyle();
    // Closed from a write open, the label is drawn again.
    label->recordGraphicsModified(true);
    label->close();
  }
}
