// The trench segment record and its pipe records: defaults, resets and copies, the minimum bottom
// widths that give the pipes their work zones, the bucket settings, the numbered properties and the
// plan drawing entities the segment owns.
#include <gtest/gtest.h>

#include <cmath>

#include "TrenchTestSupport.h"
#include "afxcoll.h"
#include "dbpl.h"

namespace {

using rvnttrenchtest::TrenchPipe;
using Segment = RvRsNetTrenchSegment;

TEST(TrenchPipeRecord, DefaultsResetsAndRevert) {
  RvDbNetTrench trench;
  Segment* segment = trench.createNewSegment();
  TrenchPipe* pipe = segment->addParams();
  EXPECT_EQ(pipe->ownerDbObject(), &trench);
  EXPECT_EQ(pipe->startParam(), 0.0);
  EXPECT_EQ(pipe->endParam(), 1.0);
  EXPECT_EQ(pipe->startVertexId(), -1);
  EXPECT_EQ(pipe->endVertexId(), -1);
  EXPECT_EQ(pipe->ownerSegmentId(), -1);
  EXPECT_EQ(pipe->jointConnection(), Segment::kJointNone);

  pipe->setNetName(u"К1");
  pipe->setPipeInscription(u"Ст 219");
  pipe->setOwnerSegmentId(4);
  pipe->setStartVertexId(1);
  pipe->setEndVertexId(2);
  pipe->setStartStation(10.0);
  pipe->setEndStation(25.0);
  pipe->setStartParam(1.0);
  pipe->setEndParam(2.0);
  pipe->setStartPipeCoordinate(AcGePoint3d(1, 2, 3));
  pipe->setEndPipeCoordinate(AcGePoint3d(4, 5, 6));
  pipe->setStartElevation(12.0);
  pipe->setEndElevation(13.0);
  pipe->setPipeDiameter(0.219);
  pipe->setPipeWallWidth(0.006);
  pipe->setPouringHeight(0.1);
  pipe->setFilingUpHeight(0.3);
  pipe->setJointConnection(Segment::kJointType1);
  pipe->setWorkZone(0.25);

  pipe->revert();
  EXPECT_EQ(pipe->startVertexId(), 2);
  EXPECT_EQ(pipe->endStation(), 10.0);
  EXPECT_EQ(pipe->startParam(), 2.0);
  EXPECT_EQ(pipe->startPipeCoordinate(), AcGePoint3d(4, 5, 6));
  EXPECT_EQ(pipe->endElevation(), 12.0);
  EXPECT_EQ(pipe->netName(), CString(u"К1"));
  EXPECT_EQ(pipe->pipeDiameter(), 0.219);
  pipe->revert();
  EXPECT_EQ(pipe->startVertexId(), 1);
  EXPECT_EQ(pipe->endVertexId(), 2);
  EXPECT_EQ(pipe->startStation(), 10.0);
  EXPECT_EQ(pipe->endParam(), 2.0);
  EXPECT_EQ(pipe->endPipeCoordinate(), AcGePoint3d(4, 5, 6));
  EXPECT_EQ(pipe->startElevation(), 12.0);

  std::unique_ptr<TrenchPipe> copy(pipe->getCopy());
  EXPECT_EQ(copy->ownerDbObject(), nullptr);
  EXPECT_EQ(copy->pipeInscription(), CString(u"Ст 219"));
  EXPECT_EQ(copy->endPipeCoordinate(), AcGePoint3d(4, 5, 6));
  EXPECT_EQ(copy->pipeWallWidth(), 0.006);
  EXPECT_EQ(copy->filingUpHeight(), 0.3);
  EXPECT_EQ(copy->jointConnection(), Segment::kJointType1);

  // The input reset keeps the user's choices.
  pipe->resetInputParams();
  EXPECT_EQ(pipe->netName(), CString());
  EXPECT_EQ(pipe->endParam(), 1.0);
  EXPECT_EQ(pipe->startPipeCoordinate(), AcGePoint3d::kOrigin);
  EXPECT_EQ(pipe->pipeDiameter(), 0.0);
  EXPECT_EQ(pipe->pouringHeight(), 0.1);
  EXPECT_EQ(pipe->filingUpHeight(), 0.3);
  EXPECT_EQ(pipe->jointConnection(), Segment::kJointType1);
  EXPECT_EQ(pipe->workZone(), 0.25);
  pipe->resetUserParams();
  EXPECT_EQ(pipe->workZone(), 0.0);
  EXPECT_EQ(pipe->jointConnection(), Segment::kJointNone);
  pipe->copyUserParams(copy.get());
  EXPECT_EQ(pipe->pouringHeight(), 0.1);
  EXPECT_EQ(pipe->netName(), CString());
}

TEST(TrenchSegmentRecord, NewSegmentDefaults) {
  RvDbNetTrench trench;
  Segment* segment = trench.createNewSegment();
  segment->resetInputParams();
  EXPECT_EQ(segment->number(), -1);
  EXPECT_EQ(segment->indexInGroup(), -1);
  EXPECT_EQ(segment->grade(), 2.0);
  EXPECT_EQ(segment->pipePilling(), Segment::kPillingNone);
  EXPECT_EQ(segment->bucketType(), RvDbNetTrench::kBucketNone);
  EXPECT_EQ(segment->bucketVolumeType(), RvDbNetTrench::kVolumeOther);
  EXPECT_EQ(segment->numberPipes(), 0);
  EXPECT_EQ(segment->highlightColor().colorIndex(), 5);
  EXPECT_EQ(segment->params(0), nullptr);
  // Per-pipe values of pipes the segment does not hold.
  segment->setJointConnection(-1, Segment::kJointType0);
  segment->setWorkZone(0, 1.0);
  EXPECT_EQ(segment->jointConnection(5), Segment::kJointNone);
  EXPECT_EQ(segment->workZone(0), 0.0);
  EXPECT_EQ(segment->netName(0), CString());
  EXPECT_EQ(segment->pouringHeight(-1), 0.0);
}

TEST(TrenchSegmentRecord, GradeIsFlooredAlsoThroughItsProperty) {
  RvDbNetTrench trench;
  Segment* segment = trench.createNewSegment();
  segment->setGrade(0.0);
  EXPECT_EQ(segment->grade(), 1e-10);
  segment->setGrade(-3.0);
  EXPECT_EQ(segment->grade(), 1e-10);
  EXPECT_EQ(segment->setProperty(Segment::kPropertyGrade, 1.5), 1);
  EXPECT_EQ(segment->grade(), 1.5);
  EXPECT_EQ(segment->setProperty(Segment::kPropertyGrade, 0.0), 1);
  EXPECT_EQ(segment->grade(), 1e-10);
}

TEST(TrenchSegmentRecord, MinimumBottomWidths) {
  struct Case {
    Segment::PipePillingType pilling;
    Segment::JointConnectionType joint;
    double d;
    double width;
  };
  const Case cases[] = {
      {Segment::kPillingType0, Segment::kJointType0, 0.3, 0.7},
      {Segment::kPillingType0, Segment::kJointType0, 0.5, 0.8},
      {Segment::kPillingType0, Segment::kJointType0, 1.0, 1.5},
      {Segment::kPillingType0, Segment::kJointType1, 0.3, 0.3},
      {Segment::kPillingType1, Segment::kJointType0, 0.2, 0.4},
      {Segment::kPillingType1, Segment::kJointType0, 0.5, 0.5},  // 0.5 m is above 219 mm
      {Segment::kPillingType1, Segment::kJointType1, 0.2, 0.2},
      {Segment::kPillingType2, Segment::kJointType0, 0.5, 1.1},
      {Segment::kPillingType3, Segment::kJointType0, 0.4, 0.6},
      {Segment::kPillingType3, Segment::kJointType2, 0.4, 0.4},
      {Segment::kPillingType4, Segment::kJointType0, 0.5, 1.0},
      {Segment::kPillingType4, Segment::kJointType0, 1.6, 2.4},
      {Segment::kPillingType4, Segment::kJointType1, 0.5, 1.1},
      {Segment::kPillingType4, Segment::kJointType1, 2.0, 3.4},
      {Segment::kPillingType4, Segment::kJointType1, 4.0, 4.0},
      {Segment::kPillingType4, Segment::kJointType2, 1.0, 2.2},
      {Segment::kPillingType4, Segment::kJointNone, 1.0, 1.0},
      {Segment::kPillingNone, Segment::kJointType0, 0.3, 0.3},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Segment::minBottomWidthByParams(c.d, c.pilling, c.joint), c.width, 1e-12)
        << c.pilling << " " << c.joint << " " << c.d;
}

TEST(TrenchSegmentRecord, LayingAndJointGiveTheWorkZones) {
  RvDbNetTrench trench;
  Segment* segment = trench.createNewSegment();
  const double diameters[] = {0.3, 0.5, 1.0};
  for (double d : diameters) segment->addParams()->setPipeDiameter(d);
  for (int i = 0; i < 3; ++i) segment->setJointConnection(i, Segment::kJointType0);
  // With the default laying the bottom is as wide as the pipe.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(segment->workZone(i), 0.0);
  segment->setPipePilling(Segment::kPillingType0);
  EXPECT_NEAR(segment->workZone(0), 0.2, 1e-12);
  EXPECT_NEAR(segment->workZone(1), 0.15, 1e-12);
  EXPECT_NEAR(segment->workZone(2), 0.25, 1e-12);

  segment->setPipePilling(Segment::kPillingType1);
  EXPECT_NEAR(segment->workZone(1), 0.0, 1e-12);
  segment->params(0)->setPipeDiameter(0.2);
  segment->setJointConnection(0, Segment::kJointType0);
  EXPECT_NEAR(segment->workZone(0), 0.1, 1e-12);

  segment->params(1)->setPipeDiameter(2.0);
  segment->params(2)->setPipeDiameter(4.0);
  segment->params(0)->setPipeDiameter(0.5);
  segment->setPipePilling(Segment::kPillingType4);
  for (int i = 0; i < 3; ++i) segment->setJointConnection(i, Segment::kJointType1);
  EXPECT_NEAR(segment->workZone(0), 0.3, 1e-12);
  EXPECT_NEAR(segment->workZone(1), 0.7, 1e-12);
  EXPECT_NEAR(segment->workZone(2), 0.0, 1e-12);
  // A work zone set by hand stays until the laying or the joint changes.
  segment->setWorkZone(2, 0.4);
  EXPECT_EQ(segment->workZone(2), 0.4);
  EXPECT_EQ(segment->jointConnection(2), Segment::kJointType1);
}

TEST(TrenchSegmentRecord, BucketSettingsSetTheShortage) {
  RvDbNetTrench trench;
  Segment* segment = trench.createNewSegment();
  segment->setBucketVolumeType(RvDbNetTrench::kVolume3To5);
  segment->setBucketType(RvDbNetTrench::kBucketEquipment3);
  EXPECT_NEAR(segment->shortage(), 0.30, 1e-12);
  segment->setBucketVolume(0.3);
  EXPECT_EQ(segment->bucketVolumeType(), RvDbNetTrench::kVolumeOther);
  EXPECT_NEAR(segment->shortage(), 0.15, 1e-12);
  segment->setBucketType(RvDbNetTrench::kBucketNone);
  EXPECT_EQ(segment->shortage(), 0.0);
  segment->setBucketType(RvDbNetTrench::kBucketEquipment1);
  EXPECT_EQ(segment->shortage(), 0.0);  // class 5 was left by the volume
  segment->setBucketVolumeType(RvDbNetTrench::kVolume08To125);
  EXPECT_NEAR(segment->shortage(), 0.10, 1e-12);
}

TEST(TrenchSegmentRecord, Properties) {
  RvDbNetTrench trench;
  trench.createNewSegment();
  Segment* segment = trench.createNewSegment();
  const CString names[] = {u"К1", u"К2"};
  for (int i = 0; i < 2; ++i) {
    TrenchPipe* pipe = segment->addParams();
    pipe->setNetName(names[i]);
    pipe->setPipeInscription(i == 0 ? u"Ст 219" : u"ПЭ 110");
    pipe->setStartStation(10.0 * i);
    pipe->setEndStation(10.0 * i + 5.0);
    pipe->setWorkZone(0.1 * (i + 1));
    pipe->setPouringHeight(0.05);
    pipe->setFilingUpHeight(0.2 * i);
  }

  int position = 0;
  EXPECT_EQ(segment->getProperty(Segment::kPropertyNumber, position), 1);
  EXPECT_EQ(position, 2);
  segment->setIndexInGroup(7);
  EXPECT_EQ(segment->getProperty(Segment::kPropertyNumber, position), 1);
  EXPECT_EQ(position, 7);
  EXPECT_EQ(segment->getProperty(Segment::kPropertyLength, position), 0);

  segment->setStartHeight(2.0);
  segment->setEndHeight(3.0);
  double value = 0.0;
  EXPECT_EQ(segment->getProperty(Segment::kPropertyMiddleHeight, value), 1);
  EXPECT_EQ(value, 2.5);
  value = 9.0;
  EXPECT_EQ(segment->getProperty(Segment::kPropertyNetName, value), 0);
  EXPECT_EQ(value, 9.0);
  EXPECT_EQ(segment->getProperty(Segment::kPropertyDescription, value), 0);

  // Settable numbers are stored as they are; the others refuse.
  struct Settable {
    int index;
    double (Segment::*get)() const;
  };
  const Settable settable[] = {
      {Segment::kPropertyLength, &Segment::length},
      {Segment::kPropertyStartHeight, &Segment::startHeight},
      {Segment::kPropertyEndHeight, &Segment::endHeight},
      {Segment::kPropertyStartSectionArea, &Segment::startSectionArea},
      {Segment::kPropertyEndSectionArea, &Segment::endSectionArea},
      {Segment::kPropertyShortage, &Segment::shortage},
      {Segment::kPropertyPipesVolume, &Segment::pipesVolume},
      {Segment::kPropertyTrenchVolume, &Segment::trenchVolume},
      {Segment::kPropertySandVolume, &Segment::sandVolume},
      {Segment::kPropertyFilingUpVolume, &Segment::filingUpVolume},
      {Segment::kPropertyManualDiggingVolume, &Segment::manualDiggingVolume},
      {Segment::kPropertyMechanizedDiggingVolume, &Segment::mechanizedDiggingVolume},
      {Segment::kPropertyExcessVolume, &Segment::excessVolume},
      {Segment::kPropertyExcessWeight, &Segment::excessWeight},
      {Segment::kPropertyDensity, &Segment::density},
  };
  for (const Settable& s : settable) {
    EXPECT_EQ(segment->setProperty(s.index, 12.5 + s.index), 1) << s.index;
    EXPECT_EQ((segment->*s.get)(), 12.5 + s.index) << s.index;
    double read = 0.0;
    EXPECT_EQ(segment->getProperty(s.index, read), 1);
    EXPECT_EQ(read, 12.5 + s.index);
  }
  const int refused[] = {Segment::kPropertyNumber,
                         Segment::kPropertyStartElevation,
                         Segment::kPropertyMiddleHeight,
                         Segment::kPropertyMiddleSectionArea,
                         Segment::kPropertyWorkZone,
                         Segment::kPropertyDescription,
                         29,
                         -1};
  for (int index : refused) EXPECT_EQ(segment->setProperty(index, 1.0), 0) << index;
  EXPECT_EQ(segment->setProperty(Segment::kPropertyNumber, 3), 0);

  EXPECT_EQ(segment->setProperty(Segment::kPropertyDescription, CString(u"Траншея у дома")), 1);
  EXPECT_EQ(segment->setProperty(Segment::kPropertyLength, CString(u"1")), 0);
  CString text;
  EXPECT_EQ(segment->getProperty(Segment::kPropertyDescription, text), 1);
  EXPECT_EQ(text, CString(u"Траншея у дома"));

  // Texts: two rounded decimals, the number as an integer, lists and unknown indexes left as they are.
  segment->setLength(12.5);
  EXPECT_EQ(segment->getPropertyAsString(Segment::kPropertyLength, text), 1);
  EXPECT_EQ(text, CString(u"12.50"));
  EXPECT_EQ(segment->getPropertyAsString(Segment::kPropertyNumber, text), 1);
  EXPECT_EQ(text, CString(u"7"));
  text = u"прежний";
  EXPECT_EQ(segment->getPropertyAsString(Segment::kPropertyWorkZone, text), 1);
  EXPECT_EQ(text, CString(u"прежний"));
  EXPECT_EQ(segment->getPropertyAsString(40, text), 1);
  EXPECT_EQ(text, CString(u"прежний"));

  AcArray<double> numbers;
  numbers.append(99.0);
  EXPECT_EQ(segment->getPropertyArray(Segment::kPropertyEndStation, numbers), 1);
  ASSERT_EQ(numbers.length(), 2);
  EXPECT_EQ(numbers[1], 15.0);
  EXPECT_EQ(segment->getPropertyArray(Segment::kPropertyWorkZone, numbers), 1);
  EXPECT_NEAR(numbers[1], 0.2, 1e-12);
  EXPECT_EQ(segment->getPropertyArray(Segment::kPropertyFilingUpHeight, numbers), 1);
  EXPECT_NEAR(numbers[1], 0.2, 1e-12);
  EXPECT_EQ(segment->getPropertyArray(Segment::kPropertyLength, numbers), 0);
  EXPECT_EQ(numbers.length(), 0);
  CStringArray texts;
  EXPECT_EQ(segment->getPropertyArray(Segment::kPropertyPipe, texts), 1);
  ASSERT_EQ(texts.GetSize(), 2);
  EXPECT_EQ(texts[1], CString(u"ПЭ 110"));
  EXPECT_EQ(segment->getPropertyArray(Segment::kPropertyPouringHeight, texts), 0);
  AcArray<int> integers;
  integers.append(1);
  EXPECT_EQ(segment->getPropertyArray(Segment::kPropertyNumber, integers), 0);
  EXPECT_EQ(integers.length(), 0);

  EXPECT_EQ(Segment::propertyName(Segment::kPropertyStartHeight), CString(u"Глубина от, м"));
  EXPECT_EQ(Segment::propertyName(Segment::kPropertyDescription), CString(u"Описание"));
  EXPECT_EQ(Segment::propertyName(static_cast<Segment::PropertyType>(29)), CString());
  EXPECT_EQ(Segment::propertyName(static_cast<Segment::PropertyType>(-1)), CString());
}

TEST(TrenchSegmentRecord, CopiesAndResets) {
  RvDbNetTrench trench;
  Segment* segment = trench.createNewSegment();
  rvnttrenchtest::layPipe(*segment, 0.5, 0.15, AcGePoint3d(0, 0, 8), AcGePoint3d(10, 0, 8), 10.0);
  segment->params(0)->setPouringHeight(0.1);
  segment->setGrade(1.5);
  segment->setDensity(1.8);
  segment->setPipePilling(Segment::kPillingType3);
  segment->setBucketType(RvDbNetTrench::kBucketEquipment2);
  segment->setBucketVolumeType(RvDbNetTrench::kVolume05To065);
  segment->setBottomWidth(1.2);
  segment->setProperty(Segment::kPropertyDescription, CString(u"У дома"));
  segment->setColorIndex(3);
  segment->calculate();
  ASSERT_GT(segment->trenchVolume(), 0.0);
  segment->setIndexInGroup(4);

  std::unique_ptr<Segment> copy(segment->getCopy());
  EXPECT_EQ(copy->ownerDbObject(), nullptr);
  EXPECT_EQ(copy->number(), segment->number());
  EXPECT_EQ(copy->indexInGroup(), -1);
  EXPECT_EQ(copy->grade(), 1.5);
  EXPECT_EQ(copy->density(), 1.8);
  EXPECT_EQ(copy->pipePilling(), Segment::kPillingType3);
  EXPECT_EQ(copy->bucketVolumeType(), RvDbNetTrench::kVolume05To065);
  EXPECT_EQ(copy->shortage(), segment->shortage());
  EXPECT_EQ(copy->bottomWidth(), 1.2);
  EXPECT_EQ(copy->length(), segment->length());
  EXPECT_EQ(copy->startElevation(), 10.0);
  EXPECT_EQ(copy->color().colorIndex(), 3);
  ASSERT_EQ(copy->numberPipes(), 1);
  EXPECT_NE(copy->params(0), segment->params(0));
  EXPECT_EQ(copy->params(0)->pouringHeight(), 0.1);
  // The outlines come along, the outputs do not.
  AcArray<void*> mine, theirs;
  segment->getStartSectionContours(mine);
  copy->getStartSectionContours(theirs);
  rvnttrenchtest::expectOutline(rvnttrenchtest::takeOutline(theirs), rvnttrenchtest::takeOutline(mine));
  EXPECT_EQ(copy->startSectionArea(), 0.0);
  EXPECT_EQ(copy->trenchVolume(), 0.0);

  Segment* other = trench.createNewSegment();
  other->addParams();
  other->addParams();
  other->copyUserParams(segment);
  EXPECT_EQ(other->grade(), 1.5);
  EXPECT_EQ(other->color().colorIndex(), 3);
  EXPECT_EQ(other->pouringHeight(0), 0.1);
  EXPECT_EQ(other->pouringHeight(1), 0.0);
  EXPECT_EQ(other->length(), 0.0);

  segment->resetUserParams();
  EXPECT_EQ(segment->grade(), 2.0);
  EXPECT_EQ(segment->pouringHeight(0), 0.0);
  EXPECT_EQ(segment->color().colorIndex(), 3);
  EXPECT_EQ(segment->params(0)->pipeDiameter(), 0.5);
  segment->resetOutputParams();
  EXPECT_EQ(segment->trenchVolume(), 0.0);
  segment->getEndSectionContours(mine);
  EXPECT_TRUE(rvnttrenchtest::takeOutline(mine).empty());
  segment->resetInputParams();
  EXPECT_EQ(segment->number(), -1);
  EXPECT_EQ(segment->length(), 0.0);
  EXPECT_EQ(segment->params(0)->pipeDiameter(), 0.0);

  // Removing a pipe marks the trench for a new drawing.
  trench.setNeedToUpdate(false);
  segment->removeParam(1);
  EXPECT_FALSE(trench.isNeedToUpdate());
  segment->removeParam(0);
  EXPECT_TRUE(trench.isNeedToUpdate());
  other->removeAllParams();
  EXPECT_EQ(other->numberPipes(), 0);
}

TEST(TrenchSegmentRecord, DrawingEntitiesStayTheSegments) {
  RvDbNetTrench trench;
  Segment* segment = trench.createNewSegment();
  AcArray<void*> given;
  given.append(new AcDbPolyline());
  given.append(new AcDbPolyline());
  segment->setDrawingEntities(given);
  AcArray<void*> listed;
  listed.append(new AcDbPolyline());  // the caller's: deleted by the query
  segment->getDrawingEntities(listed);
  ASSERT_EQ(listed.length(), 2);
  EXPECT_EQ(listed[0], given[0]);
  // Asking again with the array still holding the segment's own entities deletes none of them.
  segment->getDrawingEntities(listed);
  ASSERT_EQ(listed.length(), 2);
  EXPECT_EQ(listed[1], given[1]);
  // New entities replace them; the listed ones are gone with them.
  AcArray<void*> replaced;
  replaced.append(new AcDbPolyline());
  segment->setDrawingEntities(replaced);
  listed.setLogicalLength(0);
  segment->getDrawingEntities(listed);
  ASSERT_EQ(listed.length(), 1);
  EXPECT_EQ(listed[0], replaced[0]);

  AcArray<void*> contours;
  contours.append(new AcDbPolyline());
  contours.append(new AcDbPolyline());
  segment->getStartSectionContours(contours);
  EXPECT_EQ(contours.length(), 1);
  rvnttrenchtest::takeOutline(contours);
}

}  // namespace
