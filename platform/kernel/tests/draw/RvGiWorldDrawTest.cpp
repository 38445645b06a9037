/*
 * Checks two contexts that receive what a drawable draws: RvGiWorldDraw turns primitives into
 * database entities, and RvGiRecordingContext turns them into entries of an RvGiDisplayList. The
 * tests draw, take out the results and compare kind, geometry or colour. Captured entities leave
 * through entityArray as untyped pointers that the caller owns, so the tests cast them back
 * through AcRxObject and free them at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RvDbArc.h"
#include "RvDbEntities.h"
#include "RvDbLine.h"
#include "RvGiWorldDraw.h"
#include "dbents.h"
#include "dbpl.h"
#include "girecord.h"
#include "rvobServices.h"

namespace {
constexpr double kWorldDrawPi = 3.14159265358979323846;

// Draws a polyline of three vertices, a text and a circle, in that order.
class ThreeThings : public AcGiDrawable {
protected:
  // Called by worldDraw. The colour is set first because traits apply to primitives drawn after
  // them.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    const AcGePoint3d pts[3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    wd->subEntityTraits().setColor(5);
    wd->geometry().polyline(3, pts);
    wd->geometry().text(AcGePoint3d(2, 3, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.5, 1.0, 0.0, u"Абв");
    wd->geometry().circle(AcGePoint3d(7, 7, 0), 2.0, AcGeVector3d::kZAxis);
    return Adesk::kTrue;
  }
};

// Deleting through AcRxObject runs the real entity's destructor, which a void pointer could not.
// The array still holds the old pointers afterwards and must not be freed again.
void freeAllDrawn(AcArray<void*>& entities) {
  for (int i = 0; i < entities.length(); ++i) delete static_cast<AcRxObject*>(entities[i]);
}
}  // namespace

TEST(RvGiWorldDraw, CapturesPrimitivesAsEntitiesInDrawingOrderOwnedByTheCaller) {
  rvobInitKernelClasses();
  AcArray<void*> entities;
  {
    RvGiWorldDraw capture;
    EXPECT_TRUE(capture.isKindOf(RvGiWorldDraw::desc()));
    ThreeThings thing;
    thing.worldDraw(&capture);
    capture.entityArray(entities);
  }  // the context is gone; the entities stay the caller's
  ASSERT_EQ(entities.length(), 3);
  auto* pl = AcDbPolyline::cast(static_cast<AcRxObject*>(entities[0]));
  ASSERT_NE(pl, nullptr);
  EXPECT_EQ(pl->numVerts(), 3u);
  AcGePoint3d p;
  pl->getPointAt(2, p);
  EXPECT_NEAR(p.x, 1, 1e-12);
  EXPECT_NEAR(p.y, 1, 1e-12);
  EXPECT_EQ(pl->colorIndex(), 5);
  auto* text = AcDbText::cast(static_cast<AcRxObject*>(entities[1]));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(text->textStringConst()), u"Абв");
  EXPECT_NEAR(text->height(), 1.5, 1e-12);
  auto* circle = AcDbCircle::cast(static_cast<AcRxObject*>(entities[2]));
  ASSERT_NE(circle, nullptr);
  EXPECT_NEAR(circle->radius(), 2.0, 1e-12);
  freeAllDrawn(entities);
}

TEST(RvGiWorldDraw, KernelEntitiesExplodeIntoTheirGeometryWithTheInitialProperties) {
  rvobInitKernelClasses();
  RvDbLine props(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  props.setColorIndex(2);
  RvDbArc arc(AcGePoint3d(1, 1, 0), 3, 0, kWorldDrawPi / 3);
  // props only lends its properties; its own line is not captured. The arc is given no colour
  // here, so it comes out with the 2 of props.
  RvGiWorldDraw capture(&props);
  arc.worldDraw(&capture);
  AcArray<void*> entities;
  capture.entityArray(entities);
  ASSERT_EQ(entities.length(), 1);
  auto* a = AcDbArc::cast(static_cast<AcRxObject*>(entities[0]));
  ASSERT_NE(a, nullptr);
  EXPECT_NEAR(a->radius(), 3, 1e-12);
  EXPECT_NEAR(a->startAngle(), 0, 1e-12);
  EXPECT_NEAR(a->endAngle(), kWorldDrawPi / 3, 1e-12);
  EXPECT_EQ(a->colorIndex(), 2);
  freeAllDrawn(entities);
  // Handed out once: a second call gives nothing more.
  capture.entityArray(entities = AcArray<void*>());
  // The call was given a new empty array, without the pointers just deleted, so 0 means nothing
  // was added.
  EXPECT_EQ(entities.length(), 0);
}

TEST(RvGiWorldDraw, ModelTransformAppliesAndAppendedEntitiesAreTakenOver) {
  RvGiWorldDraw capture;
  AcGeMatrix3d shift;
  shift.setToTranslation(AcGeVector3d(10, 0, 0));
  // The transform holds for what is drawn between push and pop: the vertex (0, 0, 0) is captured
  // at (10, 0, 0).
  capture.geometry().pushModelTransform(shift);
  const AcGePoint3d pts[2] = {{0, 0, 0}, {1, 0, 0}};
  capture.geometry().polyline(2, pts);
  capture.geometry().popModelTransform();
  AcArray<void*> mine;
  // Ownership passes to the capture and then to entities. The same pointer comes back, not a copy,
  // so freeing mine as well would delete the line twice.
  mine.append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)));
  capture.appendEntities(mine);
  AcArray<void*> entities;
  capture.entityArray(entities);
  ASSERT_EQ(entities.length(), 2);
  auto* pl = AcDbPolyline::cast(static_cast<AcRxObject*>(entities[0]));
  ASSERT_NE(pl, nullptr);
  AcGePoint3d p;
  pl->getPointAt(0, p);
  EXPECT_NEAR(p.x, 10, 1e-12);
  EXPECT_EQ(entities[1], mine[0]);
  freeAllDrawn(entities);
}

TEST(KernelDraw, LineAndArcDrawTheirGeometryIntoTheRecordingContext) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  RvDbLine line(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0));
  RvDbArc arc(AcGePoint3d(0, 0, 0), 2, kWorldDrawPi / 2, kWorldDrawPi);
  ctx.draw(&line);
  ctx.draw(&arc);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  ASSERT_EQ(list[0].points.size(), 2u);
  EXPECT_NEAR(list[0].points[1].y, 4, 1e-12);
  EXPECT_EQ(list[1].kind, RvGiPrimitive::kArc);
  EXPECT_NEAR(list[1].radius, 2, 1e-12);
  // The sweep is end minus start, pi - pi / 2 = pi / 2. The start vector at pi / 2 is (0, 1, 0),
  // not scaled by the radius 2.
  EXPECT_NEAR(list[1].sweepAngle, kWorldDrawPi / 2, 1e-12);
  EXPECT_NEAR(list[1].startVector.y, 1, 1e-12);
}

TEST(RvGiWorldDraw, NestedEntitiesKeepTheirOwnProperties) {
  RvDbEntities list;
  // The list is both the source of the initial properties and the thing drawn; the nested line's 3
  // has to win over this 1.
  list.setColorIndex(1);
  auto* line = new RvDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  line->setColorIndex(3);
  list.append(line);
  RvGiWorldDraw capture(&list);
  list.worldDraw(&capture);
  AcArray<void*> entities;
  capture.entityArray(entities);
  ASSERT_EQ(entities.length(), 1);
  EXPECT_EQ(static_cast<AcDbEntity*>(static_cast<AcRxObject*>(entities[0]))->colorIndex(), 3);
  freeAllDrawn(entities);
}
