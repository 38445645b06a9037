// An object of a class that no loaded module registered (its class is unknown: isA() is null) is
// refused by every way into a drawing, with eWrongObjectType and nothing changed: the drawing never
// holds an object it could not list, file or read back. Registered, the same class is taken.
#include <gtest/gtest.h>

#include "dbdict.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "dbxrecrd.h"
#include "rxboiler.h"

namespace {

// A module's entity and object whose classes are registered only when the test says so.
class RvUnregisteredMark : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvUnregisteredMark);
};
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvUnregisteredMark, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        RVUNREGISTEREDMARK, RvUnregisteredTest|Product Desc: test)
// clang-format on

class RvUnregisteredNote : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvUnregisteredNote);
};
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvUnregisteredNote, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        RVUNREGISTEREDNOTE, RvUnregisteredTest|Product Desc: test)
// clang-format on

int objectCount(AcDbDatabase& db) { return db.objectIds().length(); }

// Each way an object enters a drawing: the status it answers.
Acad::ErrorStatus addDirectly(AcDbDatabase& db, AcDbObject* object) { return db.addAcDbObject(object); }

Acad::ErrorStatus appendToModelSpace(AcDbDatabase& db, AcDbObject* object) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  // The entities of the test only: an object of an unknown class casts to nothing.
  const Acad::ErrorStatus es = space->appendAcDbEntity(static_cast<AcDbEntity*>(object));
  space->close();
  return es;
}

Acad::ErrorStatus fileInNamedDictionary(AcDbDatabase& db, AcDbObject* object) {
  AcDbDictionary* nod = nullptr;
  EXPECT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  const Acad::ErrorStatus es = nod->setAt(u"UNREGISTERED", object, id);
  nod->close();
  return es;
}

Acad::ErrorStatus takePlaceOfARecord(AcDbDatabase& db, AcDbObject* object) {
  AcDbDictionary* nod = nullptr;
  EXPECT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbXrecord;
  AcDbObjectId id;
  EXPECT_EQ(nod->setAt(u"PLACE", record, id), Acad::eOk);
  nod->close();
  const Acad::ErrorStatus es = record->handOverTo(object);
  if (es == Acad::eObjectToBeDeleted) {
    object->close();
    delete record;
    return Acad::eOk;
  }
  record->close();
  return es;
}

}  // namespace

TEST(UnregisteredClass, AnObjectOfAnUnregisteredClassIsRefusedByEveryWayIn) {
  using Way = Acad::ErrorStatus (*)(AcDbDatabase&, AcDbObject*);
  const struct {
    const char* way;
    Way enter;
    bool entity;
  } ways[] = {
      {"added to the database", addDirectly, false},
      {"appended to model space", appendToModelSpace, true},
      {"filed in a dictionary", fileInNamedDictionary, false},
      {"handed the place of a record", takePlaceOfARecord, false},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    ASSERT_EQ(RvUnregisteredMark::desc(), nullptr);
    {
      AcDbDatabase db;
      const int before = objectCount(db) + (w.enter == takePlaceOfARecord ? 1 : 0);
      AcDbObject* object = w.entity ? static_cast<AcDbObject*>(new RvUnregisteredMark) : new RvUnregisteredNote;
      EXPECT_EQ(object->isA(), nullptr);
      EXPECT_EQ(w.enter(db, object), Acad::eWrongObjectType);
      EXPECT_FALSE(object->isDatabaseResident());
      EXPECT_EQ(objectCount(db), before);
      delete object;
      // Registered, the same class is taken.
      RvUnregisteredMark::rxInit();
      RvUnregisteredNote::rxInit();
      acrxBuildClassHierarchy();
      AcDbObject* registered = w.entity ? static_cast<AcDbObject*>(new RvUnregisteredMark) : new RvUnregisteredNote;
      const Acad::ErrorStatus es = w.enter(db, registered);
      EXPECT_EQ(es, Acad::eOk);
      if (es == Acad::eOk && w.enter != takePlaceOfARecord) registered->close();
      if (es != Acad::eOk) delete registered;
    }
    deleteAcRxClass(RvUnregisteredMark::desc());
    deleteAcRxClass(RvUnregisteredNote::desc());
  }
}
