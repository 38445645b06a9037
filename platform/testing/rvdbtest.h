#pragma once
// Small steps of the database tests: an entity put into model space, and a drawing saved and read
// back through its drawing file.
#include <gtest/gtest.h>

#include <vector>

#include "dbmain.h"
#include "dbsymtb.h"

namespace rvdbtest {

// Appends the entity to the drawing's model space and closes it; its id.
inline AcDbObjectId appendToModelSpace(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  space->close();
  return id;
}

// Saves `from` into a drawing file's bytes and reads them into `to`: the id in `to` of the object
// `id` of `from` (the same handle).
inline AcDbObjectId reloaded(const AcDbDatabase& from, AcDbDatabase& to, const AcDbObjectId& id) {
  std::vector<Adesk::UInt8> bytes;
  EXPECT_EQ(from.writeToBuffer(bytes), Acad::eOk);
  EXPECT_EQ(to.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId out;
  to.getAcDbObjectId(out, false, id.handle());
  return out;
}

}  // namespace rvdbtest
