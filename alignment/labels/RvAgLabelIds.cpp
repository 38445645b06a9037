/*
 * Tests a stored id by opening its object for read as the expected class and closing it at once;
 * the caller gets an id back, not an open object.
 */
#include "RvAgLabelIds.h"

#include "RvDbAlignment.h"
#include "RvDbStyleEntity.h"
#include "dbmain.h"

namespace rvaglabel {

AcDbObjectId validStyledEntity(const AcDbObjectId& id) {
  if (id.isNull()) return id;
  RvDbStyleEntity* entity = nullptr;
  // An entity open for write elsewhere also yields null here, unlike validAlignment.
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  entity->close();
  return id;
}

AcDbObjectId validAlignment(const AcDbObjectId& id) {
  if (id.isNull()) return id;
  RvDbAlignment* alignment = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(alignment, id, AcDb::kForRead);
  if (es == Acad::eOk) {
    alignment->close();
    return id;
  }
  // An alignment busy in another open still is the one the label names.
  if (es == Acad::eWasOpenForWrite || es == Acad::eWasOpenForNotify) return id;
  return AcDbObjectId::kNull;
}

}  // namespace rvaglabel
