// What the section classes use of the base object module: records that check their owner's open state,
// the capturing world draw, grip glyphs, the point entity's values, the class tests of projected curves
// and the owner-erase flag of the entity base.
#include <memory>

#include "../SectionTestSupport.h"
#include "RvDb3dPolyline.h"
#include "RvDbArc.h"
#include "RvDbLine.h"
#include "RvDbPoint.h"
#include "RvDbSpiral.h"
#include "RvGiWorldDraw.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "rvobServices.h"
#include "rxregsvc.h"

namespace {

using rvsctest::SectionDrawingTest;

class KernelInterface : public SectionDrawingTest {};

// A record of a line open for read may be read but not changed; without an owner it may be both.
TEST_F(KernelInterface, RecordsCheckTheOpenStateOfTheirOwner) {
  AcDbObjectId root;
  rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &root);
  const AcDbObjectId lineId = rvsctest::addLine(db, root, 10.0);
  std::u16string aborted;
  const AcRxAbortHandler previous = acrxSetAbortHandler([&](const ACHAR* message) { aborted = message; });
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    RvRsSamplePoint record(line.object());
    EXPECT_EQ(record.ownerDbObject(), line.object());
    EXPECT_EQ(record.name(), u"");
    EXPECT_TRUE(aborted.empty());
    record.setDescription(u"Нельзя");
    EXPECT_FALSE(aborted.empty());
  }
  acrxSetAbortHandler(previous);
  RvRsSamplePoint free;
  free.setDescription(u"Можно");
  EXPECT_EQ(free.description(), u"Можно");
  RvDbSampleLine owner;
  free.setOwnerDbObject(&owner);
  EXPECT_EQ(free.ownerSampleLine(), &owner);
  // The base's assignment takes the owner link with it.
  RvRsObject base;
  base = free;
  EXPECT_EQ(base.ownerDbObject(), &owner);
}

// The capturing world draw hands what was drawn to the caller as new entities.
TEST_F(KernelInterface, TheCapturingWorldDrawHandsOverWhatWasDrawn) {
  RvGiWorldDraw draw;
  const AcGePoint3d corners[] = {AcGePoint3d(0, 0, 0), AcGePoint3d(4, 3, 0)};
  draw.geometry().polyline(2, corners);
  draw.geometry().circle(AcGePoint3d(1, 1, 0), 2.0, AcGeVector3d::kZAxis);
  EXPECT_EQ(draw.numEntities(), 2);
  AcArray<void*> drawn;
  draw.entityArray(drawn);
  ASSERT_EQ(drawn.length(), 2);
  std::unique_ptr<AcDbEntity> first(static_cast<AcDbEntity*>(drawn[0]));
  std::unique_ptr<AcDbEntity> second(static_cast<AcDbEntity*>(drawn[1]));
  EXPECT_NE(AcDbPolyline::cast(first.get()), nullptr);
  ASSERT_NE(AcDbCircle::cast(second.get()), nullptr);
  EXPECT_EQ(AcDbCircle::cast(second.get())->radius(), 2.0);
  EXPECT_EQ(first->database(), nullptr);
}

TEST_F(KernelInterface, GripGlyphsAreDrawnAtTheGripPoint) {
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  const AcGePoint3d at(10, 20, 0);
  ASSERT_TRUE(rvobGripWorldDraw(RvOb::kGripVertex, &at, context.worldDraw(), AcDbObjectId::kNull, 0, nullptr, 2.0,
                                &AcGeVector2d::kXAxis));
  ASSERT_GT(list.size(), 0u);
  AcGePoint3d low, high;
  ASSERT_TRUE(list.extents(low, high));
  EXPECT_NEAR((low.x + high.x) / 2.0, 10.0, 1e-9);
  EXPECT_NEAR((low.y + high.y) / 2.0, 20.0, 1e-9);
}

TEST_F(KernelInterface, ThePointEntitysNameMarkerAndWrittenElevation) {
  RvDbPoint point(AcGePoint3d(3, 4, 5));
  point.SetName(u"Т12");
  point.SetDescElevation(101.5);
  EXPECT_EQ(point.GetName(), u"Т12");
  EXPECT_EQ(point.GetMarkerPosition(), AcGePoint3d(3, 4, 5));
  EXPECT_EQ(point.GetDescElevation(), 101.5);
  EXPECT_EQ(RvDbPoint::cast(&point), &point);
}

// The classes of projected curves are told apart by their run-time classes.
TEST_F(KernelInterface, TheClassesOfProjectedCurves) {
  AcRxClass* const classes[] = {RvDb3dPolyline::desc(), RvDbLine::desc(), RvDbArc::desc(), RvDbSpiral::desc()};
  for (size_t i = 0; i < std::size(classes); ++i) {
    ASSERT_NE(classes[i], nullptr);
    EXPECT_TRUE(classes[i]->isDerivedFrom(AcDbCurve::desc()));
    for (size_t k = i + 1; k < std::size(classes); ++k) EXPECT_NE(classes[i], classes[k]);
  }
  RvDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  EXPECT_TRUE(line.isKindOf(RvDbLine::desc()));
  EXPECT_FALSE(line.isKindOf(RvDbArc::desc()));
}

// The owner-erase flag of the entity base: off, settable, and not filed.
TEST_F(KernelInterface, TheOwnerEraseFlagOfTheEntityBase) {
  RvDbSampleLine line;
  EXPECT_FALSE(line.isOwnerErase());
  line.setOwnerErase(true);
  EXPECT_TRUE(line.isOwnerErase());
  RvDbSampleLine read;
  ASSERT_EQ(rvsctest::readRecord(read, rvsctest::recordBytes(line)), Acad::eOk);
  EXPECT_FALSE(read.isOwnerErase());
}

}  // namespace
