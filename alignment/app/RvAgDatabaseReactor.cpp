// The alignment module's database reactor: registration of appended alignments and corridors, and the
// notifications of modified and erased alignments.
#include "RvAgDatabaseReactor.h"

#include <algorithm>

#include "RvAgObjectManager.h"
#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbStyleEntity.h"
#include "RvDbTreeNode.h"
#include "dbobjptr.h"
#include "rvstConversions.h"
#include "rxclass.h"

namespace rvagreactor {

constexpr const ACHAR* kCorridorClassName = u"RvDbCorridor";

// The object as an alignment when its class is exactly the alignment class; derived classes are not
// handled.
RvDbAlignment* exactAlignment(const AcDbObject* object) {
  if (object == nullptr || object->isA() != RvDbAlignment::desc()) return nullptr;
  return const_cast<RvDbAlignment*>(static_cast<const RvDbAlignment*>(object));
}

bool isExactCorridor(const AcDbObject* object) {
  const AcRxClass* corridor = acrxFindClass(kCorridorClassName);
  return object != nullptr && corridor != nullptr && object->isA() == corridor;
}

// Registers the object under its number in the root of the kind of the current project, replacing an
// earlier entry of that number. Without a root nothing is registered; the registry repair adds it later.
void registerByNumber(const AcDbDatabase* database, int kind, int number, const AcDbObjectId& id) {
  RvAgObjectManager manager;
  AcDbObjectPointer<RvDbTreeNode> root(manager.root(kind, const_cast<AcDbDatabase*>(database)), AcDb::kForWrite);
  if (root.openStatus() != Acad::eOk) return;
  root->setAtReference(rvstIntegerToString(number, 0), id);
}

// Calls the border-error callback with the alignment's check style border layer and border points.
void reportBorderErrors(RvDbAlignment& alignment, RvAgObjectsApp* app) {
  if (!alignment.checkError()) return;
  AcDbObjectPointer<RvDbAlignmentErrorStyle> style(alignment.errorStyleId(), AcDb::kForRead);
  if (style.openStatus() != Acad::eOk || app == nullptr || app->borderErrorDataFunc == nullptr) return;
  app->borderErrorDataFunc(&alignment, style->borderLayerId(), alignment.errorBorderArray());
}

void redrawLabels(const RvDbAlignment& alignment) {
  AcDbObjectIdArray labels;
  rvagAppendAlignmentLabelIds(alignment, labels);
  for (int i = 0; i < labels.length(); ++i) {
    AcDbObjectPointer<AcDbObject> label(labels[i], AcDb::kForWrite);
    if (label.openStatus() == Acad::eOk) label->recordGraphicsModified(true);
  }
}

}  // namespace rvagreactor

using namespace rvagreactor;

RvAgDatabaseReactor::~RvAgDatabaseReactor() {
  while (!mDatabases.empty()) detach(mDatabases.back());
}

void RvAgDatabaseReactor::attach(AcDbDatabase* database) {
  if (database == nullptr || isAttached(database)) return;
  database->addReactor(this);
  mDatabases.push_back(database);
}

void RvAgDatabaseReactor::detach(AcDbDatabase* database) {
  auto it = std::find(mDatabases.begin(), mDatabases.end(), database);
  if (it == mDatabases.end()) return;
  mDatabases.erase(it);
  database->removeReactor(this);
}

bool RvAgDatabaseReactor::isAttached(const AcDbDatabase* database) const {
  return std::find(mDatabases.begin(), mDatabases.end(), database) != mDatabases.end();
}

void RvAgDatabaseReactor::goodbye(const AcDbDatabase* database) {
  mDatabases.erase(std::remove(mDatabases.begin(), mDatabases.end(), database), mDatabases.end());
}

void RvAgDatabaseReactor::objectAppended(const AcDbDatabase* database, const AcDbObject* object) {
  // Registration does not depend on the active flag. The registry of the drawing that notifies is used,
  // so that an object is never registered in another drawing.
  if (const RvDbAlignment* alignment = exactAlignment(object)) {
    if (alignment->number() == -1 || !alignment->surveyObejctId().isNull()) return;
    registerByNumber(database, RvAg::kObjectAlignment, alignment->number(), alignment->objectId());
    return;
  }
  if (!isExactCorridor(object)) return;
  const RvDbStyleEntity* corridor = RvDbStyleEntity::cast(object);
  if (corridor == nullptr || corridor->number() == -1) return;
  registerByNumber(database, RvAg::kObjectCorridor, corridor->number(), corridor->objectId());
}

void RvAgDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject* object) {
  RvDbAlignment* alignment = exactAlignment(object);
  if (alignment == nullptr || alignment->isErased() || !rvagIsAlignmentRactorActive()) return;
  if (alignment->mSkipNextModification) {
    alignment->mSkipNextModification = false;
    return;
  }
  RvAgObjectsApp* app = rvagObjectsApp();
  if (app != nullptr) {
    // A copy: a callback that appends another one does not disturb this round.
    const std::vector<RvAgAlignmentModifiedFunc> callbacks = app->modifiedFuncs();
    for (RvAgAlignmentModifiedFunc callback : callbacks) callback(alignment);
  }
  reportBorderErrors(*alignment, app);
  redrawLabels(*alignment);
}

void RvAgDatabaseReactor::objectErased(const AcDbDatabase* database, const AcDbObject* object, Adesk::Boolean erased) {
  RvDbAlignment* alignment = exactAlignment(object);
  if (alignment == nullptr || !rvagIsAlignmentRactorActive()) return;
  if (RvAgObjectsApp* app = rvagObjectsApp()) {
    const std::vector<RvAgAlignmentErasedFunc> callbacks = app->erasedFuncs();
    for (RvAgAlignmentErasedFunc callback : callbacks) callback(alignment, erased);
  }
  RvAgObjectManager manager;
  AcDbDatabase* db = const_cast<AcDbDatabase*>(database);
  if (!alignment->objectId().isNull() && manager.currentAlignment(db) == alignment->objectId())
    manager.setCurrentAlignment(AcDbObjectId(), db);
}
