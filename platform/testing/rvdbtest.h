#pragma once
// Small steps of the database tests: an entity put into model space, a drawing saved and read back
// through its drawing file, and the audit's words for a reference at an object of another class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbmain.h"
#include "dbsymtb.h"
#include "rvtext.h"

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

// A handle as the audit's report writes it.
inline std::string handleText(const AcDbObjectId& id) {
  ACHAR text[32] = {};
  id.handle().getIntoAsciiBuffer(text, 32);
  return rv::toUtf8(text);
}

// The audit's finding for a reference of `holder` that names `named`, an object of a class the field does
// not keep.
inline std::string wrongClassFinding(const AcDbObjectId& holder, const std::string& holderClass,
                                     const AcDbObjectId& named, const std::string& namedClass,
                                     const std::string& keptClass) {
  return "object " + handleText(holder) + " (" + holderClass + ") names object " + handleText(named) + " (" +
         namedClass + ") where it keeps objects of the class " + keptClass + "; set to null";
}

}  // namespace rvdbtest
