// Sample points: names unique per station name, codes, the setters that recompute their line, copies,
// the circle they are drawn as, and their record.
#include <memory>

#include "../SectionTestSupport.h"
#include "RvGiWorldDraw.h"
#include "dbents.h"
#include "dbobjptr.h"

namespace {

using rvsctest::SectionDrawingTest;

class SamplePoint : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    AcDbObjectId root;
    rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &root);
    lineId = rvsctest::addLine(db, root, 100.0);
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    line->setGeometryPoints(1.5707963267948966);
    line->updateLine();
  }
  AcDbObjectId lineId;
};

TEST_F(SamplePoint, NamesAreUniqueWithinAStationName) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  RvRsSamplePoint* a = line->samplePointAppend(-3.0, 0.0);
  RvRsSamplePoint* b = line->samplePointAppend(4.0, 0.0);
  EXPECT_TRUE(a->setStationName(u"ПК1"));
  EXPECT_TRUE(b->setStationName(u"ПК2"));
  EXPECT_TRUE(a->setName(u"Бровка"));
  // Another station name: the same name is free.
  EXPECT_TRUE(b->setName(u"БРОВКА"));
  b->setStationName(u"пк1");
  EXPECT_FALSE(b->setName(u"бровка"));
  // A record giving itself its own name is refused too.
  EXPECT_FALSE(a->setName(u"Бровка"));
  EXPECT_EQ(b->name(), u"БРОВКА");
  // Without a line every name is taken.
  RvRsSamplePoint alone;
  EXPECT_TRUE(alone.setName(u"Бровка"));
  EXPECT_TRUE(alone.setName(u"Бровка"));
}

TEST_F(SamplePoint, CodesAndAdditionalCodes) {
  RvRsSamplePoint point;
  EXPECT_TRUE(point.setCode(u"Ось"));
  point.setAdditionalCodes(AcArray<CString>{u"Кромка", u"Бровка"});
  EXPECT_TRUE(point.setCode(u"ОСЬ"));
  EXPECT_EQ(point.code(), u"Ось");
  EXPECT_FALSE(point.setCode(u"кромка"));
  EXPECT_EQ(point.code(), u"Ось");
  EXPECT_TRUE(point.isCodeExist(u"БРОВКА"));
  EXPECT_TRUE(point.isCodeExist(u"ось"));
  EXPECT_FALSE(point.isCodeExist(u"Откос"));
  AcArray<CString> codes;
  point.getAdditionalCodes(codes);
  EXPECT_EQ(codes, (AcArray<CString>{u"Кромка", u"Бровка"}));
}

// Changing the given value recomputes the line; changing the derived one only stores it until then.
TEST_F(SamplePoint, TheGivenValueRecomputesTheLine) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  RvRsSamplePoint* byOffset = line->samplePointAppend(5.0, 0.0);
  RvRsSamplePoint* byPoint = line->samplePointAppend(AcGePoint2d(100.0, 2.0), 0.0);
  byOffset->setOffset(8.0);
  EXPECT_EQ(line->endPoint(), AcGePoint2d(100.0, -8.0));
  EXPECT_EQ(byOffset->coordinate(), AcGePoint2d(100.0, -8.0));
  byPoint->setOffset(-6.0);
  EXPECT_EQ(byPoint->offset(), -6.0);
  EXPECT_EQ(line->startPoint(), AcGePoint2d(100.0, 2.0));
  byPoint->setCoordinate(AcGePoint2d(100.0, 7.0));
  EXPECT_DOUBLE_EQ(byPoint->offset(), -7.0);
  EXPECT_EQ(line->startPoint(), AcGePoint2d(100.0, 7.0));
  // A record handed over with no number takes the next one.
  auto* handed = new RvRsSamplePoint;
  EXPECT_TRUE(line->samplePointAppend(handed));
  EXPECT_EQ(handed->number(), 3);
  EXPECT_EQ(handed->ownerSampleLine(), line.object());
  EXPECT_EQ(handed->position(), AcGePoint3d(100.0, 0.0, 0.0));
  line->samplePointRemoveAll();
  EXPECT_EQ(line->countSamplePoint(), 0);
}

TEST_F(SamplePoint, CopiesTakeEveryFieldButTheOwnerAndTheReservedFlag) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  RvRsSamplePoint* point = line->samplePointAppend(AcGePoint2d(100.0, 3.0), 12.5);
  point->setName(u"Т1");
  point->setStationName(u"ПК1");
  point->setDescription(u"Описание");
  point->setCode(u"Ось");
  point->setAdditionalCodes(AcArray<CString>{u"Кромка"});
  const RvRsSamplePoint copy(*point);
  EXPECT_EQ(copy.ownerDbObject(), nullptr);
  EXPECT_EQ(copy.type(), RvSc::kPointByCoordinate);
  EXPECT_EQ(copy.name(), u"Т1");
  EXPECT_EQ(copy.stationName(), u"ПК1");
  EXPECT_EQ(copy.description(), u"Описание");
  EXPECT_EQ(copy.code(), u"Ось");
  EXPECT_TRUE(copy.isCodeExist(u"Кромка"));
  EXPECT_EQ(copy.coordinate(), point->coordinate());
  EXPECT_EQ(copy.offset(), point->offset());
  EXPECT_EQ(copy.elevation(), 12.5);
  EXPECT_EQ(copy.number(), point->number());
  EXPECT_TRUE(copy.isValid());
  RvRsSamplePoint assigned(line.object());
  assigned = copy;
  EXPECT_EQ(assigned.ownerDbObject(), line.object());
}

// Drawn as a circle of radius 1 about its position at its elevation.
TEST_F(SamplePoint, DrawnAsACircleAboutItsPosition) {
  RvRsSamplePoint point;
  point.setCoordinate(AcGePoint2d(3.0, 4.0));
  point.setElevation(5.0);
  RvGiWorldDraw draw;
  point.draw(&draw);
  AcArray<void*> drawn;
  draw.entityArray(drawn);
  ASSERT_EQ(drawn.length(), 1);
  std::unique_ptr<AcDbCircle> circle(AcDbCircle::cast(static_cast<AcRxObject*>(drawn[0])));
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->center(), AcGePoint3d(3.0, 4.0, 5.0));
  EXPECT_EQ(circle->radius(), 1.0);
}

// Every field through the record, the reserved flag too (it is written back as read).
TEST_F(SamplePoint, TheRecordKeepsEveryFieldAndTheReservedFlag) {
  RvRsSamplePoint point;
  point.setNumber(7);
  point.setName(u"Т");
  point.setStationName(u"ПК");
  point.setDescription(u"Д");
  point.setCode(u"К");
  point.setAdditionalCodes(AcArray<CString>{u"А", u"Б"});
  point.setCoordinate(AcGePoint2d(1.25, -2.5));
  point.setOffset(-3.75);
  point.setElevation(101.125);
  std::string bytes = rvsctest::recordBytes(point);
  RvRsSamplePoint read;
  ASSERT_EQ(rvsctest::readRecord(read, bytes), Acad::eOk);
  EXPECT_EQ(read.number(), 7);
  EXPECT_EQ(read.name(), u"Т");
  EXPECT_EQ(read.stationName(), u"ПК");
  EXPECT_EQ(read.description(), u"Д");
  EXPECT_EQ(read.code(), u"К");
  AcArray<CString> codes;
  read.getAdditionalCodes(codes);
  EXPECT_EQ(codes, (AcArray<CString>{u"А", u"Б"}));
  EXPECT_EQ(read.coordinate(), AcGePoint2d(1.25, -2.5));
  EXPECT_EQ(read.offset(), -3.75);
  EXPECT_EQ(read.elevation(), 101.125);
  EXPECT_EQ(rvsctest::recordBytes(read), bytes);

  // The reserved flag, set in a record by hand, is kept and written back; a negative count of codes
  // reads as none.
  auto handRecord = [](Adesk::Int32 codes) {
    AcDbBinaryDwgFiler hand;
    hand.writeUInt32(1);
    hand.writeInt32(2);
    hand.writeBool(true);
    hand.writeUInt8(1);
    for (const ACHAR* text : {u"Н", u"С", u"О"}) hand.writeString(text);
    hand.writeBool(true);
    hand.writeString(u"К");
    hand.writeInt32(codes);
    hand.writePoint2d(AcGePoint2d(5, 6));
    hand.writeDouble(1.0);
    hand.writeDouble(2.0);
    return rvsctest::filedBytes(hand);
  };
  RvRsSamplePoint fromHand;
  ASSERT_EQ(rvsctest::readRecord(fromHand, handRecord(-1)), Acad::eOk);
  EXPECT_EQ(fromHand.type(), RvSc::kPointByCoordinate);
  EXPECT_TRUE(fromHand.isValid());
  EXPECT_EQ(rvsctest::recordBytes(fromHand), handRecord(0));
}

TEST_F(SamplePoint, ANewerRecordIsRefusedAndAVersionZeroReadsNothing) {
  RvRsSamplePoint point;
  point.setName(u"Прежнее");
  for (const Adesk::UInt32 version : {2u, 0u}) {
    AcDbBinaryDwgFiler filer;
    filer.writeUInt32(version);
    filer.writeInt32(9);
    EXPECT_EQ(rvsctest::readRecord(point, rvsctest::filedBytes(filer)), version == 2 ? Acad::eMakeMeProxy : Acad::eOk);
    EXPECT_EQ(point.name(), u"Прежнее");
    EXPECT_EQ(point.number(), -1);
  }
}

}  // namespace
