// Records of the trench tests filled field by field, and their comparison.
#include "TrenchTestSupport.h"

#include <iterator>

namespace rvnttrenchtest {

void fillPipe(TrenchPipe& pipe, int seed) {
  const double k = seed + 1;
  pipe.setNetName(seed == 0 ? u"К1" : u"В2");
  pipe.setPipeInscription(seed == 0 ? u"Ст 219х6" : u"ПЭ 110");
  pipe.setOwnerSegmentId(10 + seed);
  pipe.setStartVertexId(20 + seed);
  pipe.setEndVertexId(30 + seed);
  pipe.setStartStation(100.5 * k);
  pipe.setEndStation(140.25 * k);
  pipe.setStartParam(1.25 * k);
  pipe.setEndParam(2.75 * k);
  pipe.setStartPipeCoordinate(AcGePoint3d(0, 0.6 * seed, 8.0 + 0.1 * seed));
  pipe.setEndPipeCoordinate(AcGePoint3d(10, 0.6 * seed, 7.5 + 0.1 * seed));
  pipe.setPipeDiameter(0.3 + 0.2 * seed);
  pipe.setPipeWallWidth(0.006 * k);
  pipe.setStartElevation(10.0 + 0.2 * seed);
  pipe.setEndElevation(10.4 + 0.2 * seed);
  pipe.setPouringHeight(0.1 * k);
  pipe.setFilingUpHeight(0.15 * k);
  pipe.setJointConnection(seed == 0 ? RvRsNetTrenchSegment::kJointType2 : RvRsNetTrenchSegment::kJointType0);
  pipe.setWorkZone(0.2 + 0.05 * seed);
}

void fillSegment(RvRsNetTrenchSegment& segment) {
  for (int i = 0; i < 2; ++i) fillPipe(*segment.addParams(), i);
  segment.setGrade(1.5);
  segment.setDensity(1.85);
  segment.setPipePilling(RvRsNetTrenchSegment::kPillingType2);
  segment.setBucketType(RvDbNetTrench::kBucketEquipment2);
  segment.setBucketVolumeType(RvDbNetTrench::kVolume08To125);
  segment.setBottomWidth(1.75);
  segment.setProperty(RvRsNetTrenchSegment::kPropertyDescription, CString(u"Траншея «К1»"));
  segment.setColorIndex(3);
  // Outputs of a calculation, then the values that have no computation of their own.
  segment.calculate();
  segment.setBottomArea(17.5);
  segment.setBucketVolume(0.9);
  AcArray<void*> entities;
  for (int i = 0; i < 2; ++i) {
    auto* piece = new AcDbPolyline();
    piece->addVertexAt(0, AcGePoint2d(i, 0));
    piece->addVertexAt(1, AcGePoint2d(i + 5.5, 1.25), 0.25);
    entities.append(piece);
  }
  segment.setDrawingEntities(entities);
}

void fillDitch(RvRsNetTrenchDitch& ditch) {
  ditch.setShaftId(41);
  ditch.setShaftNumber(7);
  ditch.setNetName(u"К1");
  ditch.setShaftMark(u"КЦ-15");
  ditch.setShaftA(1.5);
  ditch.setShaftB(1.25);
  ditch.setShaftHeight(2.4);
  ditch.setShaftPosition(AcGePoint3d(105.5, 48.25, 6.5));
  ditch.setDirection(AcGeVector2d(0.6, 0.8));
  ditch.setWorkZone(0.35);
  ditch.setGrade(1.25);
  ditch.setSandBaseHeight(0.15);
  ditch.setDensity(1.9);
  ditch.setBucketType(RvDbNetTrench::kBucketEquipment3);
  ditch.setBucketVolume(1.1);
  ditch.setProperty(RvRsNetTrenchDitch::kPropertyDescription, CString(u"У дороги"));
  ditch.setColorIndex(6);
  ditch.calculate();
}

void expectSamePipe(const TrenchPipe& a, const TrenchPipe& b) {
  EXPECT_EQ(a.netName(), b.netName());
  EXPECT_EQ(a.pipeInscription(), b.pipeInscription());
  EXPECT_EQ(a.ownerSegmentId(), b.ownerSegmentId());
  EXPECT_EQ(a.startVertexId(), b.startVertexId());
  EXPECT_EQ(a.endVertexId(), b.endVertexId());
  EXPECT_EQ(a.startStation(), b.startStation());
  EXPECT_EQ(a.endStation(), b.endStation());
  EXPECT_EQ(a.startParam(), b.startParam());
  EXPECT_EQ(a.endParam(), b.endParam());
  EXPECT_EQ(a.startPipeCoordinate(), b.startPipeCoordinate());
  EXPECT_EQ(a.endPipeCoordinate(), b.endPipeCoordinate());
  EXPECT_EQ(a.pipeDiameter(), b.pipeDiameter());
  EXPECT_EQ(a.pipeWallWidth(), b.pipeWallWidth());
  EXPECT_EQ(a.startElevation(), b.startElevation());
  EXPECT_EQ(a.endElevation(), b.endElevation());
  EXPECT_EQ(a.pouringHeight(), b.pouringHeight());
  EXPECT_EQ(a.filingUpHeight(), b.filingUpHeight());
  EXPECT_EQ(a.jointConnection(), b.jointConnection());
  EXPECT_EQ(a.workZone(), b.workZone());
}

namespace {

// One getter of a table of values to compare.
template <class Record>
struct TrenchValue {
  double (Record::*get)() const;
};

void expectSamePolyline(const AcDbPolyline& a, const AcDbPolyline& b) {
  ASSERT_EQ(a.numVerts(), b.numVerts());
  for (unsigned int i = 0; i < a.numVerts(); ++i) {
    AcGePoint2d p, q;
    double bulgeA = 0.0, bulgeB = 0.0;
    a.getPointAt(i, p);
    b.getPointAt(i, q);
    a.getBulgeAt(i, bulgeA);
    b.getBulgeAt(i, bulgeB);
    EXPECT_EQ(p, q) << i;
    EXPECT_EQ(bulgeA, bulgeB) << i;
  }
  EXPECT_EQ(a.isClosed(), b.isClosed());
}

}  // namespace

void expectSameSegment(const RvRsNetTrenchSegment& a, const RvRsNetTrenchSegment& b) {
  using Segment = RvRsNetTrenchSegment;
  EXPECT_EQ(a.number(), b.number());
  const TrenchValue<Segment> values[] = {{&Segment::startElevation},
                                         {&Segment::endElevation},
                                         {&Segment::length},
                                         {&Segment::startHeight},
                                         {&Segment::endHeight},
                                         {&Segment::grade},
                                         {&Segment::bottomWidth},
                                         {&Segment::bottomArea},
                                         {&Segment::sandVolume},
                                         {&Segment::filingUpVolume},
                                         {&Segment::pipesVolume},
                                         {&Segment::trenchVolume},
                                         {&Segment::density},
                                         {&Segment::shortage},
                                         {&Segment::startSectionArea},
                                         {&Segment::endSectionArea},
                                         {&Segment::manualDiggingVolume},
                                         {&Segment::mechanizedDiggingVolume},
                                         {&Segment::excessVolume},
                                         {&Segment::excessWeight},
                                         {&Segment::bucketVolume}};
  for (const auto& value : values) EXPECT_EQ((a.*value.get)(), (b.*value.get)()) << "value " << (&value - values);
  EXPECT_EQ(a.pipePilling(), b.pipePilling());
  EXPECT_EQ(a.bucketType(), b.bucketType());
  EXPECT_EQ(a.bucketVolumeType(), b.bucketVolumeType());
  CString textA, textB;
  a.getProperty(Segment::kPropertyDescription, textA);
  b.getProperty(Segment::kPropertyDescription, textB);
  EXPECT_EQ(textA, textB);
  EXPECT_EQ(a.color(), b.color());
  EXPECT_EQ(a.color().colorIndex(), b.color().colorIndex());
  ASSERT_EQ(a.numberPipes(), b.numberPipes());
  for (int i = 0; i < a.numberPipes(); ++i) expectSamePipe(*a.params(i), *b.params(i));
  AcArray<void*> outlinesA, outlinesB;
  a.getStartSectionContours(outlinesA);
  b.getStartSectionContours(outlinesB);
  expectSamePolyline(*static_cast<AcDbPolyline*>(outlinesA[0]), *static_cast<AcDbPolyline*>(outlinesB[0]));
  takeOutline(outlinesA);
  takeOutline(outlinesB);
  a.getEndSectionContours(outlinesA);
  b.getEndSectionContours(outlinesB);
  expectSamePolyline(*static_cast<AcDbPolyline*>(outlinesA[0]), *static_cast<AcDbPolyline*>(outlinesB[0]));
  takeOutline(outlinesA);
  takeOutline(outlinesB);
  AcArray<void*> entitiesA, entitiesB;
  a.getDrawingEntities(entitiesA);
  b.getDrawingEntities(entitiesB);
  ASSERT_EQ(entitiesA.length(), entitiesB.length());
  for (int i = 0; i < entitiesA.length(); ++i) {
    const auto* pa = AcDbPolyline::cast(static_cast<AcDbEntity*>(entitiesA[i]));
    const auto* pb = AcDbPolyline::cast(static_cast<AcDbEntity*>(entitiesB[i]));
    ASSERT_NE(pa, nullptr);
    ASSERT_NE(pb, nullptr);
    expectSamePolyline(*pa, *pb);
  }
}

void expectSameDitch(const RvRsNetTrenchDitch& a, const RvRsNetTrenchDitch& b) {
  using Ditch = RvRsNetTrenchDitch;
  EXPECT_EQ(a.number(), b.number());
  EXPECT_EQ(a.shaftId(), b.shaftId());
  EXPECT_EQ(a.shaftNumber(), b.shaftNumber());
  EXPECT_EQ(a.netName(), b.netName());
  EXPECT_EQ(a.shaftMark(), b.shaftMark());
  EXPECT_EQ(a.shaftPosition(), b.shaftPosition());
  EXPECT_EQ(a.direction(), b.direction());
  const TrenchValue<Ditch> values[] = {{&Ditch::shaftDiameter},
                                       {&Ditch::shaftA},
                                       {&Ditch::shaftB},
                                       {&Ditch::shaftHeight},
                                       {&Ditch::workZone},
                                       {&Ditch::grade},
                                       {&Ditch::sandBaseHeight},
                                       {&Ditch::density},
                                       {&Ditch::shortage},
                                       {&Ditch::bucketVolume},
                                       {&Ditch::bottomArea},
                                       {&Ditch::upArea},
                                       {&Ditch::ditchVolume},
                                       {&Ditch::shaftVolume},
                                       {&Ditch::sandVolume},
                                       {&Ditch::filingUpVolume},
                                       {&Ditch::excessVolume},
                                       {&Ditch::excessWeight},
                                       {&Ditch::manualDiggingVolume},
                                       {&Ditch::mechanizedDiggingVolume},
                                       {&Ditch::perimeter}};
  for (const auto& value : values) EXPECT_EQ((a.*value.get)(), (b.*value.get)()) << "value " << (&value - values);
  EXPECT_EQ(a.bucketType(), b.bucketType());
  EXPECT_EQ(a.bucketVolumeType(), b.bucketVolumeType());
  CString textA, textB;
  a.getProperty(Ditch::kPropertyDescription, textA);
  b.getProperty(Ditch::kPropertyDescription, textB);
  EXPECT_EQ(textA, textB);
  EXPECT_EQ(a.color(), b.color());
}

}  // namespace rvnttrenchtest
