#pragma once
// Concrete styled classes for the framework's tests: a style, an entity and a curve that draw a line
// and keep the links the tests give them, and a drawing with model space to put them in.
#include <gtest/gtest.h>

#include "RvDbStyleCurve.h"
#include "RvDbStyleEntity.h"
#include "RvDbStyleObject.h"
#include "RvDbTreeNode.h"
#include "acgi.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "rxboiler.h"
#include "rxdlinkr.h"

void rvPresentationInitClasses();

class RvTestStyle : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvTestStyle);
  RvTestStyle() = default;
};

template <class Styled>
class RvTestDrawn : public Styled {
public:
  // Draws a line; an object named "пусто" draws nothing.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override {
    if (this->name() == u"пусто") return true;
    AcGePoint3d points[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0)};
    draw->geometry().polyline(2, points);
    return true;
  }
  bool getLinkArray(AcDbObjectIdArray& ids) const override {
    this->assertReadEnabled();
    if (links.isEmpty()) return false;
    ids = links;
    return true;
  }
  AcDbObjectIdArray links;
};

class RvTestEntity : public RvTestDrawn<RvDbStyleEntity> {
public:
  ACRX_DECLARE_MEMBERS(RvTestEntity);
  RvTestEntity() = default;
};

class RvTestCurve : public RvTestDrawn<RvDbStyleCurve> {
public:
  ACRX_DECLARE_MEMBERS(RvTestCurve);
  RvTestCurve() = default;
};

inline void registerTestClasses() {
  rvPresentationInitClasses();
  RvTestStyle::rxInit();
  RvTestEntity::rxInit();
  RvTestCurve::rxInit();
  acrxBuildClassHierarchy();
}

// Adds an object to the drawing and closes it; its id.
inline AcDbObjectId addObject(AcDbDatabase& db, AcDbObject* object) {
  AcDbObjectId id;
  EXPECT_EQ(db.addAcDbObject(id, object), Acad::eOk);
  object->close();
  return id;
}

// Appends an entity to a space (model space by default) and closes it.
inline AcDbObjectId appendEntity(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId space = AcDbObjectId::kNull) {
  if (space.isNull()) space = db.modelSpaceId();
  AcDbBlockTableRecord* record = nullptr;
  EXPECT_EQ(acdbOpenObject(record, space, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(record->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  record->close();
  return id;
}

// An object opened for the duration of a scope.
template <class T>
struct Opened {
  Opened(const AcDbObjectId& id, AcDb::OpenMode mode = AcDb::kForRead, bool erased = false) {
    EXPECT_EQ(acdbOpenObject(object, id, mode, erased), Acad::eOk);
  }
  ~Opened() {
    if (object) object->close();
  }
  T* operator->() const { return object; }
  T* object = nullptr;
};

// The bytes an object files.
inline std::vector<Adesk::UInt8> fileOut(const AcDbObject* object, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  EXPECT_EQ(object->dwgOutFields(&filer), Acad::eOk);
  return std::vector<Adesk::UInt8>(filer.data(), filer.data() + filer.size());
}

// Reads bytes into an object; the reader's status.
inline Acad::ErrorStatus fileIn(AcDbObject* object, const std::vector<Adesk::UInt8>& bytes, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(bytes.data(), bytes.size(), AcDb::kFileFiler, db);
  return object->dwgInFields(&filer);
}

// A drawing with the test classes registered.
class PresentationTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTestClasses(); }
  AcDbDatabase db;
};

// One object deep cloned into an owner while a reactor on the source notes the copy the host
// announces: the clone's status, the announced copy's address (kept even when the copy was deleted,
// only to be compared) and the copy's id when it was made.
struct RvTestWatchedClone {
  Acad::ErrorStatus status = Acad::eOk;
  const AcDbObject* announced = nullptr;
  AcDbObjectId copy;
};
RvTestWatchedClone rvTestCloneWatched(AcDbDatabase& db, const AcDbObjectId& source, const AcDbObjectId& owner);
