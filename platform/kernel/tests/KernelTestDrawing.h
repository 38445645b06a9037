#pragma once
// What the kernel's tests share: appending an entity to a drawing's model space.
#include <gtest/gtest.h>

#include "dbsymtb.h"

// Appends the entity to model space and closes it; the id of the appended entity.
inline AcDbObjectId appendToModelSpace(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  space->close();
  return id;
}
