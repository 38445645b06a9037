// The per-document street registry: streets registered once and degenerate ones refused, the update queue,
// the flags tested and reset in one call, the queueing of joined streets, documents kept apart, and the
// grip callbacks drawing the glyph of their shape.
#include <gtest/gtest.h>

#include <memory>

#include "../SitePlanTestSupport.h"
#include "RvGiWorldDraw.h"
#include "RvRsStreetDocData.h"
#include "StreetTestSupport.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "rvobServices.h"

namespace {

using namespace rvcvstreettest;

// Exercises the registry and the update queue through their free functions, then reads the current
// document's lists directly to check the result. Each test builds its streets in the drawing's
// model space and works with their ids, either by appending vertices or by reading a record. The
// second way gives states the vertex editing does not produce, such as joins, continued ends and
// coinciding vertices.
class StreetRegistry : public rvcvtest::SitePlanDrawingTest {
protected:
  AcDbObjectId append(AcDbEntity* entity) { return appendToModelSpace(db(), entity); }
  // A plan street through the points.
  AcDbObjectId street(std::initializer_list<AcGePoint2d> points) {
    auto* made = new RvDbStreet;
    for (const AcGePoint2d& p : points) made->appendVertex(vertexAt(p.x, p.y, {0, 3.0}));
    return append(made);
  }
  // A street read from a hand-built record.
  AcDbObjectId streetOf(const StreetFields& fields) {
    auto* made = new RvDbStreet;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns an id.
    EXPECT_EQ(rvcvtest::readRecord(*made, planStreetRecord(entity, 4, fields, db()), db()), Acad::eOk);
    return append(made);
  }
  // Both ends start unjoined and not continued, so a test sets only the fields it is about before
  // passing the result to streetOf.
  static StreetFields freeStreet(std::initializer_list<AcGePoint2d> points) {
    StreetFields f;
    f.startJoin = f.endJoin = 0;
    f.startContinued = f.endContinued = false;
    for (const AcGePoint2d& p : points) {
      VertexFields v;
      v.point = AcGePoint3d(p.x, p.y, 0);
      v.left = v.right = {0, 3.0};
      f.vertices.push_back(v);
    }
    return f;
  }
  // The list is looked up on every call, so after a change of the current document the same call
  // reads another list.
  const AcArray<AcDbObjectId>& registered() { return rvcvStreetDocData().allStreetIds; }
  // Only passed to planStreetRecord when a record is built; it is never appended to the drawing
  // itself.
  RvDbStreet entity;
};

TEST_F(StreetRegistry, AStreetIsRegisteredOnceAndADegenerateOneNot) {
  const AcDbObjectId good = street({{0, 0}, {10, 0}});
  addAllStreetId(good);
  // The second call with the same id must leave the length at 1.
  addAllStreetId(good);
  ASSERT_EQ(registered().length(), 1);
  EXPECT_EQ(registered()[0], good);

  // With endContinued set the last vertex counts as the continuation and not as the street's own:
  // two points leave one own vertex, which is too few, while the three points below leave two,
  // which is enough.
  StreetFields continued = freeStreet({{0, 0}, {10, 0}});
  continued.endContinued = true;
  StreetFields threeContinued = freeStreet({{0, 0}, {10, 0}, {20, 0}});
  threeContinued.endContinued = true;
  // All the entities are appended to the drawing while this table is built, but none is registered
  // until the loop. The gap of 1e-12 is still representable next to 5, so those two points differ
  // as numbers and only the tolerance makes them one.
  const struct {
    const char* what;
    AcDbObjectId id;
    bool taken;
  } cases[] = {
      {"one vertex", street({{0, 0}}), false},
      {"two vertices closer than the tolerance", street({{5, 5}, {5, 5 + 1e-12}}), false},
      {"two vertices", street({{5, 5}, {5, 6}}), true},
      {"one own vertex and a continuing one", streetOf(continued), false},
      {"two own vertices and a continuing one", streetOf(threeContinued), true},
      // (read, as the vertex editing refuses a vertex without a direction to its next)
      {"three vertices, the first two alike", streetOf(freeStreet({{0, 0}, {0, 0}, {5, 0}})), true},
      {"no street", append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew in each pass because accepted streets stay in the list: it grows from 1 to 4 over
    // the three accepted cases.
    const int before = registered().length();
    addAllStreetId(c.id);
    EXPECT_EQ(registered().length(), before + (c.taken ? 1 : 0));
  }

  // A 3D street counts its own vertices alike.
  auto* street3d = new RvDbStreet3D;
  for (double x : {0.0, 4.0}) {
    auto* v = new RvRsStreetVertex(street3d);
    v->setVertex(AcGePoint3d(x, 0, 0));
    street3d->appendVertex(v);
  }
  const AcDbObjectId id3d = append(street3d);
  addAllStreetId(id3d);
  EXPECT_EQ(registered().last(), id3d);

  // A street that cannot be opened now (it is open for write) is taken as it is.
  const AcDbObjectId busy = street({{0, 0}});
  {
    AcDbObjectPointer<RvDbStreet> open(busy, AcDb::kForWrite);
    ASSERT_EQ(open.openStatus(), Acad::eOk);
    addAllStreetId(busy);
  }
  EXPECT_EQ(registered().last(), busy);
}

TEST_F(StreetRegistry, ErasingFromTheRegistryAndTheQueue) {
  const AcDbObjectId a = street({{0, 0}, {1, 0}}), b = street({{0, 1}, {1, 1}});
  RvRsStreetDocData& data = rvcvStreetDocData();
  // Appended straight to the list, since addAllStreetId would refuse the second a.
  data.allStreetIds.append(a);
  data.allStreetIds.append(b);
  data.allStreetIds.append(a);
  // Only the first match goes: a, b, a becomes b, a.
  eraseAllStreetIdAt(a);
  ASSERT_EQ(registered().length(), 2);
  EXPECT_EQ(registered()[0], b);
  EXPECT_EQ(registered()[1], a);
  // The null id matches no entry and leaves the list as it is.
  eraseAllStreetIdAt(AcDbObjectId::kNull);
  EXPECT_EQ(registered().length(), 2);
  eraseAllStreetId();
  EXPECT_EQ(registered().length(), 0);

  // Unlike the registry, the queue keeps duplicates, so three calls give three entries.
  addStreetIdsToUpdate(a);
  addStreetIdsToUpdate(a);
  addStreetIdsToUpdate(b);
  ASSERT_EQ(getStreetIdsToUpdateNum(), 3);
  EXPECT_EQ(getStreetIdsToUpdateAt(1), a);
  EXPECT_EQ(getStreetIdsToUpdateAt(2), b);
  // An index one past the end or below zero gives the null id.
  EXPECT_EQ(getStreetIdsToUpdateAt(3), AcDbObjectId::kNull);
  EXPECT_EQ(getStreetIdsToUpdateAt(-1), AcDbObjectId::kNull);
  eraseStreetIdsToUpdateAll();
  EXPECT_EQ(getStreetIdsToUpdateNum(), 0);

  // EraseAll empties both lists and leaves the flags.
  addAllStreetId(a);
  addStreetIdsToUpdate(b);
  setCreationProcess(1);
  // An argument of 1 raises the flag; an argument of 0 returns its value and clears it, which is
  // why the second read of the reload flag below gives 0.
  NeedStreetsToUpdate(1);
  NeedStreetsToReload(1);
  EraseAll();
  EXPECT_EQ(registered().length(), 0);
  EXPECT_EQ(getStreetIdsToUpdateNum(), 0);
  EXPECT_EQ(CreationIsInProcess(), 1);
  EXPECT_EQ(NeedStreetsToUpdate(0), 1);
  EXPECT_EQ(NeedStreetsToReload(0), 1);
  EXPECT_EQ(NeedStreetsToReload(0), 0);
}

// A street queues the streets its ends join and the adjoining streets that join it, and flags the need to
// update streets: one call of NeedStreetsToUpdate tests and resets the flag.
TEST_F(StreetRegistry, RedrawingAdjoiningStreetsQueuesTheJoinedOnesAndFlagsTheDocument) {
  // Made plain first because the other streets need its id; its own joins, which need their ids,
  // are read into the same object later.
  const AcDbObjectId a = street({{0, 0}, {10, 0}});
  const AcDbObjectId startsOnA = street({{0, 0}, {0, 10}});
  StreetFields endsOnA = freeStreet({{5, 10}, {5, 0}});
  endsOnA.endJoin = 2;
  endsOnA.endStreetId = a;
  const AcDbObjectId c = streetOf(endsOnA);
  // This street is listed as adjoining a but its end names startsOnA, so it must not be queued.
  StreetFields endsElsewhere = freeStreet({{8, 10}, {8, 0}});
  endsElsewhere.endJoin = 2;
  endsElsewhere.endStreetId = startsOnA;
  const AcDbObjectId d = streetOf(endsElsewhere);
  const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  StreetFields aFields = freeStreet({{0, 0}, {10, 0}});
  aFields.startJoin = 2;
  aFields.startStreetId = startsOnA;
  // Of these three only c is queued: d joins another street and the line is no street. With the
  // start join of a handled first, the queue is startsOnA, c.
  aFields.adjoining = {c, d, line};
  {
    AcDbObjectPointer<RvDbStreet> open(a, AcDb::kForWrite);
    ASSERT_EQ(open.openStatus(), Acad::eOk);
    ASSERT_EQ(rvcvtest::readRecord(*open.object(), planStreetRecord(entity, 4, aFields, db()), db()), Acad::eOk);
    // Read before the redraw, so that the 1 found afterwards can only come from it.
    EXPECT_EQ(NeedStreetsToUpdate(0), 0);
    open->redrawAdjoiningStreets();
  }
  ASSERT_EQ(getStreetIdsToUpdateNum(), 2);
  EXPECT_EQ(getStreetIdsToUpdateAt(0), startsOnA);
  EXPECT_EQ(getStreetIdsToUpdateAt(1), c);
  EXPECT_EQ(NeedStreetsToUpdate(0), 1);
  EXPECT_EQ(NeedStreetsToUpdate(0), 0);
}

TEST_F(StreetRegistry, EachDocumentHasARegistryOfItsOwn) {
  const AcDbObjectId a = street({{0, 0}, {10, 0}});
  addAllStreetId(a);
  setCreationProcess(3);
  AcApDocument* first = document;
  AcApDocument* second = nullptr;
  ASSERT_EQ(acDocManager->newDocument(second), Acad::eOk);
  ASSERT_EQ(acDocManager->setCurDocument(second), Acad::eOk);
  EXPECT_EQ(registered().length(), 0);
  EXPECT_EQ(CreationIsInProcess(), 0);
  // Queued while the second document is current; the first document's queue must still be empty
  // after switching back.
  addStreetIdsToUpdate(a);
  ASSERT_EQ(acDocManager->setCurDocument(first), Acad::eOk);
  EXPECT_EQ(registered().length(), 1);
  EXPECT_EQ(getStreetIdsToUpdateNum(), 0);
  EXPECT_EQ(CreationIsInProcess(), 3);
  acDocManager->closeDocument(second);
  // Set again after the close, since the registry functions follow the current document.
  ASSERT_EQ(acDocManager->setCurDocument(first), Acad::eOk);
  EXPECT_EQ(registered().length(), 1);
}

// Each callback draws the base module's glyph of its shape; the hot-grip operation does nothing.
TEST_F(StreetRegistry, GripCallbacksDrawTheGlyphOfTheirShape) {
  // The position in this array is the shape number handed to rvobGripWorldDraw below.
  const GripWorldDrawPtr callbacks[] = {gripDrawShape0, gripDrawShape1, gripDrawShape2, gripDrawShape3};
  AcGePoint3d at(3, 4, 0);
  for (int shape = 0; shape < 4; ++shape) {
    SCOPED_TRACE(shape);
    // Fresh collectors for each shape, so that glyphs of earlier passes do not enter the
    // comparison.
    RvGiWorldDraw drawn, expected;
    EXPECT_TRUE(callbacks[shape](nullptr, &drawn, AcDbObjectId::kNull, AcDbGripOperations::kHotGrip, &at, 2.0));
    EXPECT_TRUE(rvobGripWorldDraw(shape, static_cast<AcDbGripData*>(nullptr), &expected, AcDbObjectId::kNull,
                                  AcDbGripOperations::kHotGrip, &at, 2.0, AcGeVector2d::kXAxis));
    AcArray<void*> a, b;
    drawn.entityArray(a);
    expected.entityArray(b);
    ASSERT_EQ(a.length(), b.length());
    for (int i = 0; i < a.length(); ++i) {
      auto* pa = static_cast<AcDbEntity*>(a[i]);
      auto* pb = static_cast<AcDbEntity*>(b[i]);
      const auto* la = AcDbPolyline::cast(pa);
      const auto* lb = AcDbPolyline::cast(pb);
      ASSERT_NE(la, nullptr);
      ASSERT_NE(lb, nullptr);
      ASSERT_EQ(la->numVerts(), lb->numVerts());
      for (unsigned k = 0; k < la->numVerts(); ++k) {
        AcGePoint2d p, q;
        la->getPointAt(k, p);
        lb->getPointAt(k, q);
        // Exact comparison is enough, as both sides are drawn from the same point, size and shape.
        EXPECT_EQ(p, q);
      }
      // The collected entities are deleted here, after their last use, as the array holds only
      // plain pointers.
      delete pa;
      delete pb;
    }
    // Without a draw object the callback reports false.
    EXPECT_FALSE(callbacks[shape](nullptr, nullptr, AcDbObjectId::kNull, AcDbGripOperations::kWarmGrip, &at, 2.0));
  }
  EXPECT_EQ(gripHotNoOp(nullptr, AcDbObjectId::kNull, 0), AcDbGripOperations::eOk);
}

}  // namespace
