#pragma once
// Small steps of the database tests: an entity put into model space, a block added, a drawing saved and
// read back through its drawing file, and the audit's words for a reference at an object of another
// class, with the drawing that holds one opened again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbmain.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvdbaudit.h"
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

// Adds a block of the name to the drawing's block table: the block's record, still open for write (the
// caller closes it), with its id in `id`; null, with a test failure, when the table does not take it.
inline AcDbBlockTableRecord* addBlock(AcDbDatabase& db, const ACHAR* name, AcDbObjectId& id) {
  AcDbBlockTable* table = nullptr;
  EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  if (table == nullptr) return nullptr;
  auto* block = new AcDbBlockTableRecord;
  block->setName(name);
  const Acad::ErrorStatus added = table->add(id, block);
  table->close();
  EXPECT_EQ(added, Acad::eOk);
  if (added == Acad::eOk) return block;
  delete block;
  return nullptr;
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

// Saves the drawing whose object `holder` (of `holderClass`) names `named` (of `namedClass`) in a field that
// keeps objects of `keptClass` and opens it again: the audit reports the reference and sets it to null, so
// that `reference` of the holder opened again (the field as it answers it) is null.
template <class Reference>
void expectReopenedWithWrongClassNull(const AcDbDatabase& db, const AcDbObjectId& holder,
                                      const std::string& holderClass, const AcDbObjectId& named,
                                      const std::string& namedClass, const std::string& keptClass,
                                      Reference reference) {
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  AcDbDatabase read(false, true);
  EXPECT_EQ(read.readFromBuffer(bytes.data(), bytes.size()), Acad::eDwgObjectImproperlyRead);
  std::string report;
  for (const std::u16string& line : rvdbOpenReport(&read).lines()) report += rv::toUtf8(line) + "\n";
  EXPECT_NE(report.find(wrongClassFinding(holder, holderClass, named, namedClass, keptClass)), std::string::npos)
      << report;
  AcDbObjectId readHolder;
  ASSERT_EQ(read.getAcDbObjectId(readHolder, false, holder.handle()), Acad::eOk);
  AcDbObjectPointer<AcDbObject> object(readHolder, AcDb::kForRead);
  ASSERT_EQ(object.openStatus(), Acad::eOk);
  EXPECT_TRUE(reference(*object.object()).isNull());
}

// The same for a holder of the class `Holder`, the class names those of the two objects.
template <class Holder, class Reference>
void expectReopenedWithWrongClassNull(const AcDbDatabase& db, const AcDbObjectId& holder, const AcDbObjectId& named,
                                      const std::string& keptClass, Reference reference) {
  AcDbObjectPointer<AcDbObject> namedObject(named, AcDb::kForRead);
  ASSERT_EQ(namedObject.openStatus(), Acad::eOk);
  const std::string namedClass = rv::toUtf8(namedObject->isA()->name());
  namedObject.close();
  expectReopenedWithWrongClassNull(db, holder, rv::toUtf8(Holder::desc()->name()), named, namedClass, keptClass,
                                   [&](const AcDbObject& o) { return reference(*Holder::cast(&o)); });
}

}  // namespace rvdbtest
