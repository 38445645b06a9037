#pragma once
// Walks over the objects a section object lists by id: each opened as a styled entity for the length of
// one step and closed again; an id that does not open is passed over.
#include "RvDbStyleEntity.h"
#include "dbidar.h"

namespace rvscchildren {

// Calls step(entity) for every listed entity that opens in the mode (erased ones too when asked).
template <class Step>
void forEach(const AcDbObjectIdArray& ids, AcDb::OpenMode mode, bool openErased, Step&& step) {
  for (int i = 0; i < ids.length(); ++i) {
    RvDbStyleEntity* entity = nullptr;
    if (ids[i].isNull() || acdbOpenObject(entity, ids[i], mode, openErased) != Acad::eOk || entity == nullptr) continue;
    step(*entity);
    entity->close();
  }
}

// Erases or unerases a dependant on behalf of its parent: the dependant knows the parent triggered it.
void eraseWithParent(RvDbStyleEntity& child, AcDbObject* parent, bool erasing);
// The same for every listed dependant that opens for write, erased ones included.
void eraseAllWithParent(const AcDbObjectIdArray& ids, AcDbObject* parent, bool erasing);
// Gives every listed entity that opens for write the project flag, without passing it further.
void setAllErasedFromProject(const AcDbObjectIdArray& ids, bool erased, bool propagate);
// Whether any listed entity stands on a locked layer.
bool anyOnLockedLayer(const AcDbObjectIdArray& ids);

}  // namespace rvscchildren
