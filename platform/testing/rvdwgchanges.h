#pragma once
// Damage tests of whole drawings: every single-byte change of a small drawing, with its checksum made
// right so that the loader meets it, is refused, or opened with a report that says the drawing was
// damaged, or opened as the same drawing: the same objects with the same owners and the same
// references (a value changed as the format allows) and a picture that holds numbers only. A drawing
// that opens silently different fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dbapserv.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvdbaudit.h"
#include "rvtext.h"
#include "rvdwgitems.h"
#include "rvdwgpicture.h"

namespace rvdwg {

inline Acad::ErrorStatus loadDrawing(AcDbDatabase& db, const std::string& file) {
  return db.readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(file.data()), file.size());
}

// The drawing as a file holds it.
inline std::string fileOf(const AcDbDatabase& db) {
  std::vector<Adesk::UInt8> bytes;
  EXPECT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  return std::string(bytes.begin(), bytes.end());
}

// The class of the object an id names ("none" for null, "nothing" for a handle no object has).
inline std::string classNamed(AcDbDatabase& db, AcDbHandle handle) {
  if (handle.isNull()) return "none";
  AcDbObjectId id;
  AcDbObject* obj = nullptr;
  if (db.getAcDbObjectId(id, false, handle) != Acad::eOk || acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk)
    return "nothing";
  const std::string name = rv::toUtf8(obj->isA()->name());
  obj->close();
  return name;
}

// One object as the drawing is made of it: its class, handle and owner and what it owns, and the
// kinds of the objects it points to.
struct ObjectShape {
  std::string head;
  std::vector<uint64_t> owned;
  std::vector<std::string> pointers;
};

// The drawing's objects in handle order.
inline std::vector<ObjectShape> structureOf(AcDbDatabase& db) {
  std::vector<ObjectShape> shapes;
  for (const AcDbObjectId& id : db.objectIds()) {
    ObjectShape shape;
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) {
      shape.head = "unopened " + std::to_string(id.handle().value());
      shapes.push_back(shape);
      continue;
    }
    shape.head = rv::toUtf8(obj->isA()->name()) + " " + std::to_string(id.handle().value()) + " owner " +
                 std::to_string(obj->ownerId().handle().value());
    AcDbBinaryDwgFiler out(AcDb::kFileFiler, &db);
    obj->dwgOutFields(&out);
    obj->close();
    std::vector<std::pair<AcDbHandle, Adesk::UInt8>> ids;
    out.forEachIdHandle([&](AcDbHandle h, Adesk::UInt8 tag) { ids.emplace_back(h, tag); });
    for (const auto& [h, tag] : ids) {
      if (tag == AcDbBinaryDwgFiler::kTagHardOwnership || tag == AcDbBinaryDwgFiler::kTagSoftOwnership)
        shape.owned.push_back(h.value());
      else shape.pointers.push_back(classNamed(db, h));
    }
    shapes.push_back(shape);
  }
  return shapes;
}

// Whether a drawing read from a changed file is the drawing as it was, but for values the format
// allows: the same objects, owners and owned objects, and pointers to objects of the same kinds (a
// pointer may have become null). The owned objects are compared as a set: a changed dictionary key
// is a value, and it moves its entry among the others. The first difference goes to `why`.
inline bool sameDrawing(const std::vector<ObjectShape>& read, const std::vector<ObjectShape>& was, std::string& why) {
  if (read.size() != was.size()) {
    why = std::to_string(read.size()) + " objects instead of " + std::to_string(was.size());
    return false;
  }
  for (size_t i = 0; i < read.size(); ++i) {
    const ObjectShape& a = read[i];
    const ObjectShape& b = was[i];
    size_t k = 0;
    for (size_t j = 0; j < b.pointers.size() && k < a.pointers.size(); ++j)
      if (a.pointers[k] == b.pointers[j]) ++k;
    std::vector<uint64_t> ownedRead = a.owned, ownedWas = b.owned;
    std::sort(ownedRead.begin(), ownedRead.end());
    std::sort(ownedWas.begin(), ownedWas.end());
    if (a.head == b.head && ownedRead == ownedWas && k == a.pointers.size()) continue;
    why = a.head + " (was " + b.head + ") owns";
    for (uint64_t h : a.owned) why += " " + std::to_string(h);
    why += " (was";
    for (uint64_t h : b.owned) why += " " + std::to_string(h);
    why += ") points to";
    for (const std::string& p : a.pointers) why += " " + p;
    why += " (was";
    for (const std::string& p : b.pointers) why += " " + p;
    why += ")";
    return false;
  }
  return true;
}

struct ChangeOutcomes {
  size_t refused = 0;
  size_t reported = 0;
  size_t unchanged = 0;
};

// Tries every `stride`-th single-byte change of `valid` from `from` on; `draw(db, list)` draws what
// the drawing shows. Each change must be refused, opened with a report of damage, or opened as the
// same drawing with a picture of numbers.
template <class Draw>
ChangeOutcomes expectNoSilentChange(const std::string& valid, size_t stride, size_t from, Draw draw) {
  ChangeOutcomes outcomes;
  std::vector<ObjectShape> original;
  {
    AcDbDatabase db(false, true);
    EXPECT_EQ(loadDrawing(db, valid), Acad::eOk);
    for (const std::u16string& line : rvdbOpenReport(&db).lines()) ADD_FAILURE() << rv::toUtf8(line);
    original = structureOf(db);
  }
  for (size_t i = from; i < valid.size(); i += stride) {
    const auto before = static_cast<unsigned char>(valid[i]);
    for (const unsigned char b : {0x00, 0xFF, before ^ 0x01, before ^ 0x80}) {
      if (b == before) continue;
      std::string changed = valid;
      changed[i] = static_cast<char>(b);
      changed = rvdamage::withBodyChecksum(changed, kPrefixLength);
      AcDbDatabase db(false, true);
      const Acad::ErrorStatus es = loadDrawing(db, changed);
      if (es != Acad::eOk && es != Acad::eDwgObjectImproperlyRead) {
        ++outcomes.refused;
        continue;
      }
      RvGiDisplayList list;
      draw(db, list);
      if (es == Acad::eDwgObjectImproperlyRead) {
        EXPECT_TRUE(rvdbOpenReport(&db).damaged()) << i;
        ++outcomes.reported;
        continue;
      }
      ++outcomes.unchanged;
      std::string why;
      EXPECT_TRUE(sameDrawing(structureOf(db), original, why))
          << "opened silently different: byte " << i << " made " << int(b) << ": " << why;
      EXPECT_TRUE(pictureHoldsNumbers(list))
          << "a picture of values that are no numbers: byte " << i << " made " << int(b);
    }
  }
  return outcomes;
}

// The same for a module's drawing: the changes start at the first object of `firstClass` (the host's
// objects before it are tried by the host's tests), and each drawing read is drawn (its model space)
// as the working drawing. Some changes must be reported and some must change a value only.
inline void expectNoSilentChangeFrom(const std::string& file, const char16_t* firstClass, size_t stride) {
  const Layout layout = layoutOf(file);
  ASSERT_TRUE(layout.ok);
  const Record* first = layout.firstOf(firstClass);
  ASSERT_NE(first, nullptr);
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  const ChangeOutcomes outcomes =
      expectNoSilentChange(file, stride, first->stepAt, [&](AcDbDatabase& read, RvGiDisplayList& list) {
        acdbHostApplicationServices()->setWorkingDatabase(&read);
        rvgiDrawModelSpace(&read, list);
        acdbHostApplicationServices()->setWorkingDatabase(working);
      });
  EXPECT_GT(outcomes.reported, 0u);
  EXPECT_GT(outcomes.unchanged, 0u);
}

}  // namespace rvdwg
