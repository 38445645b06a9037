// The ditch record: defaults and resets, the shaft sizes, the bucket settings, the numbered properties,
// copies, and the areas and volumes of the pit against the integral of its horizontal sections.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "TrenchTestSupport.h"

namespace {

using Ditch = RvRsNetTrenchDitch;

constexpr double kDitchTestPi = 3.14159265358979323846;

// The volume between depths 0 and h of a pit whose bottom is p by q and whose walls lean out by z / m on
// every side at height z: the integral of (p + 2z/m)(q + 2z/m) dz.
double pitIntegral(double h, double p, double q, double m) {
  return p * q * h + (p + q) * h * h / m + 4.0 * h * h * h / (3.0 * m * m);
}

TEST(TrenchDitchRecord, DefaultsSizesAndResets) {
  RvDbNetTrench trench;
  Ditch* ditch = trench.createNewDitch();
  ditch->resetInputParams();
  EXPECT_EQ(ditch->number(), -1);
  EXPECT_EQ(ditch->indexInGroup(), -1);
  EXPECT_EQ(ditch->shaftId(), -1);
  EXPECT_EQ(ditch->shaftNumber(), -1);
  EXPECT_EQ(ditch->grade(), 2.0);
  EXPECT_EQ(ditch->bucketType(), RvDbNetTrench::kBucketNone);
  EXPECT_EQ(ditch->bucketVolumeType(), RvDbNetTrench::kVolumeOther);
  EXPECT_EQ(ditch->ditchVolume(), 0.0);
  EXPECT_EQ(ditch->perimeter(), 0.0);
  EXPECT_EQ(ditch->direction(), AcGeVector2d(0, 0));

  ditch->setShaftA(2.0);
  ditch->setShaftDiameter(1.0);
  EXPECT_EQ(ditch->shaftA(), 0.0);
  EXPECT_EQ(ditch->shaftB(), 0.0);
  ditch->setShaftB(1.5);
  ditch->setShaftDiameter(1.0);
  ditch->setShaftA(2.0);
  EXPECT_EQ(ditch->shaftDiameter(), 0.0);
  ditch->setShaftB(1.5);
  EXPECT_EQ(ditch->shaftA(), 2.0);

  ditch->setGrade(0.0);
  EXPECT_EQ(ditch->grade(), 1e-10);
  EXPECT_EQ(ditch->setProperty(Ditch::kPropertyGrade, 0.0), 1);
  EXPECT_EQ(ditch->grade(), 1e-10);

  // The resets leave the shaft number, position, direction and colour.
  ditch->setShaftNumber(12);
  ditch->setShaftPosition(AcGePoint3d(1, 2, 3));
  ditch->setDirection(AcGeVector2d(0, 1));
  ditch->setColorIndex(4);
  ditch->setShaftMark(u"КЦ-10");
  ditch->setBucketVolume(0.7);
  ditch->setDitchVolume(3.0);
  ditch->setWorkZone(0.4);
  ditch->resetAll();
  EXPECT_EQ(ditch->shaftNumber(), 12);
  EXPECT_EQ(ditch->shaftPosition(), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(ditch->direction(), AcGeVector2d(0, 1));
  EXPECT_EQ(ditch->color().colorIndex(), 4);
  EXPECT_EQ(ditch->shaftMark(), CString());
  EXPECT_EQ(ditch->bucketVolume(), 0.0);
  EXPECT_EQ(ditch->ditchVolume(), 0.0);
  EXPECT_EQ(ditch->workZone(), 0.0);
  EXPECT_EQ(ditch->shaftA(), 0.0);
}

TEST(TrenchDitchRecord, RoundShaftPit) {
  RvDbNetTrench trench;
  Ditch* ditch = rvnttrenchtest::roundDitch(trench);
  ditch->setDensity(1.7);
  trench.setNeedToUpdate(false);
  ditch->calculate();
  EXPECT_TRUE(trench.isNeedToUpdate());
  EXPECT_NEAR(ditch->bottomArea(), 4.0, 1e-12);
  EXPECT_NEAR(ditch->upArea(), 4.2 * 4.2, 1e-12);
  EXPECT_NEAR(ditch->upArea(), 17.64, 1e-12);
  EXPECT_NEAR(ditch->ditchVolume(), pitIntegral(2.2, 2.0, 2.0, 2.0), 1e-12);
  EXPECT_NEAR(ditch->ditchVolume(), 22.029333, 1e-6);
  EXPECT_NEAR(ditch->shaftVolume(), kDitchTestPi / 2.0, 1e-12);
  EXPECT_NEAR(ditch->shaftVolume(), 1.570796, 1e-6);
  EXPECT_NEAR(ditch->sandVolume(), pitIntegral(0.2, 2.0, 2.0, 2.0), 1e-12);
  EXPECT_NEAR(ditch->sandVolume(), 0.882667, 1e-6);
  EXPECT_NEAR(ditch->filingUpVolume(), 19.575870, 1e-6);
  EXPECT_NEAR(ditch->excessVolume(), 2.453463, 1e-6);
  EXPECT_NEAR(ditch->excessWeight(), ditch->excessVolume() * 1.7, 1e-12);
  EXPECT_NEAR(ditch->perimeter(), kDitchTestPi, 1e-12);
  EXPECT_NEAR(ditch->perimeter(), 3.141593, 1e-6);
  // Without shortage nothing is dug by hand.
  EXPECT_EQ(ditch->manualDiggingVolume(), 0.0);
  EXPECT_EQ(ditch->mechanizedDiggingVolume(), ditch->ditchVolume());
}

TEST(TrenchDitchRecord, RectangularShaftPit) {
  RvDbNetTrench trench;
  Ditch* ditch = trench.createNewDitch();
  ditch->setShaftA(1.5);
  ditch->setShaftB(1.0);
  ditch->setWorkZone(0.3);
  ditch->setShaftHeight(2.5);
  ditch->setSandBaseHeight(0.1);
  ditch->setGrade(1.5);
  ditch->setShortage(0.15);
  ditch->calculate();
  // The bottom is 1.0 + 0.6 across by 1.5 + 0.6 along.
  EXPECT_NEAR(ditch->bottomArea(), 1.6 * 2.1, 1e-12);
  EXPECT_NEAR(ditch->ditchVolume(), pitIntegral(2.6, 1.6, 2.1, 1.5), 1e-12);
  EXPECT_NEAR(ditch->ditchVolume(), 35.826074, 1e-6);
  EXPECT_NEAR(ditch->sandVolume(), 0.361259, 1e-6);
  EXPECT_NEAR(ditch->manualDiggingVolume(), pitIntegral(0.15, 1.6, 2.1, 1.5), 1e-12);
  EXPECT_NEAR(ditch->manualDiggingVolume(), 0.5615, 1e-12);
  EXPECT_NEAR(ditch->mechanizedDiggingVolume(), 35.264574, 1e-6);
  EXPECT_NEAR(ditch->shaftVolume(), 1.5 * 1.0 * 2.5, 1e-12);
  EXPECT_NEAR(ditch->perimeter(), 5.0, 1e-12);

  // A = 2, B = 1, H = 1, no sand, no work zone, grade 1.
  ditch->setShaftA(2.0);
  ditch->setWorkZone(0.0);
  ditch->setShaftHeight(1.0);
  ditch->setSandBaseHeight(0.0);
  ditch->setGrade(1.0);
  ditch->setShortage(0.0);
  ditch->calculate();
  EXPECT_NEAR(ditch->bottomArea(), 2.0, 1e-12);
  EXPECT_NEAR(ditch->upArea(), 12.0, 1e-12);
  EXPECT_NEAR(ditch->ditchVolume(), 19.0 / 3.0, 1e-12);
  EXPECT_NEAR(ditch->shaftVolume(), 2.0, 1e-12);
  EXPECT_EQ(ditch->sandVolume(), 0.0);
  EXPECT_NEAR(ditch->filingUpVolume(), 13.0 / 3.0, 1e-12);
  EXPECT_NEAR(ditch->perimeter(), 6.0, 1e-12);
}

TEST(TrenchDitchRecord, BucketSettingsSetTheShortage) {
  RvDbNetTrench trench;
  Ditch* ditch = trench.createNewDitch();
  ditch->setBucketType(RvDbNetTrench::kBucketEquipment1);
  ditch->setBucketVolumeType(RvDbNetTrench::kVolume15To25);
  ditch->setBucketVolume(0.3);
  EXPECT_EQ(ditch->bucketVolumeType(), RvDbNetTrench::kVolumeOther);
  EXPECT_NEAR(ditch->shortage(), 0.05, 1e-12);
  ditch->setBucketType(RvDbNetTrench::kBucketNone);
  EXPECT_EQ(ditch->shortage(), 0.0);
  ditch->setBucketType(RvDbNetTrench::kBucketEquipment3);
  ditch->setBucketVolumeType(RvDbNetTrench::kVolume3To5);
  EXPECT_NEAR(ditch->shortage(), 0.30, 1e-12);
}

TEST(TrenchDitchRecord, Properties) {
  RvDbNetTrench trench;
  trench.createNewDitch();
  Ditch* ditch = trench.createNewDitch();
  int value = 0;
  EXPECT_EQ(ditch->getProperty(Ditch::kPropertyNumber, value), 1);
  EXPECT_EQ(value, 2);
  // The first record with the number counts; outside a trench there is no position.
  ditch->setNumber(0);
  EXPECT_EQ(ditch->getProperty(Ditch::kPropertyNumber, value), 1);
  EXPECT_EQ(value, 1);
  std::unique_ptr<Ditch> loose(ditch->getCopy());
  EXPECT_EQ(loose->getProperty(Ditch::kPropertyNumber, value), 1);
  EXPECT_EQ(value, 0);
  ditch->setIndexInGroup(3);
  EXPECT_EQ(ditch->getProperty(Ditch::kPropertyNumber, value), 1);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(ditch->setProperty(Ditch::kPropertyShaftNumber, 14), 1);
  EXPECT_EQ(ditch->getProperty(Ditch::kPropertyShaftNumber, value), 1);
  EXPECT_EQ(value, 14);
  EXPECT_EQ(ditch->setProperty(Ditch::kPropertyNumber, 1), 0);
  EXPECT_EQ(ditch->getProperty(Ditch::kPropertyShaftDiameter, value), 0);

  ditch->setDitchVolume(10.0);
  ditch->setShaftVolume(3.0);
  double number = 0.0;
  EXPECT_EQ(ditch->getProperty(Ditch::kPropertyDeltaVolume, number), 1);
  EXPECT_EQ(number, 7.0);
  EXPECT_EQ(ditch->deltaVolume(), 7.0);
  const int refused[] = {Ditch::kPropertyDeltaVolume,
                         Ditch::kPropertyManualDiggingVolume,
                         Ditch::kPropertyMechanizedDiggingVolume,
                         Ditch::kPropertyNumber,
                         25,
                         26,
                         -1};
  for (int index : refused) EXPECT_EQ(ditch->setProperty(index, 1.0), 0) << index;
  EXPECT_EQ(ditch->getProperty(Ditch::kPropertyNetName, number), 0);

  // The settable numbers are stored as they are: no clearing of the other sizes, no shortage update.
  ditch->setShaftA(2.0);
  EXPECT_EQ(ditch->setProperty(Ditch::kPropertyShaftDiameter, 1.0), 1);
  EXPECT_EQ(ditch->shaftA(), 2.0);
  struct Settable {
    int index;
    double (Ditch::*get)() const;
  };
  const Settable settable[] = {
      {Ditch::kPropertyShaftDiameter, &Ditch::shaftDiameter},
      {Ditch::kPropertyShaftA, &Ditch::shaftA},
      {Ditch::kPropertyShaftB, &Ditch::shaftB},
      {Ditch::kPropertyGrade, &Ditch::grade},
      {Ditch::kPropertySandBaseHeight, &Ditch::sandBaseHeight},
      {Ditch::kPropertyShaftHeight, &Ditch::shaftHeight},
      {Ditch::kPropertyDensity, &Ditch::density},
      {Ditch::kPropertyShortage, &Ditch::shortage},
      {Ditch::kPropertyWorkZone, &Ditch::workZone},
      {Ditch::kPropertyBottomArea, &Ditch::bottomArea},
      {Ditch::kPropertyUpArea, &Ditch::upArea},
      {Ditch::kPropertyDitchVolume, &Ditch::ditchVolume},
      {Ditch::kPropertyShaftVolume, &Ditch::shaftVolume},
      {Ditch::kPropertySandVolume, &Ditch::sandVolume},
      {Ditch::kPropertyFilingUpVolume, &Ditch::filingUpVolume},
      {Ditch::kPropertyExcessVolume, &Ditch::excessVolume},
      {Ditch::kPropertyExcessWeight, &Ditch::excessWeight},
      {Ditch::kPropertyPerimeter, &Ditch::perimeter},
  };
  for (const Settable& s : settable) {
    EXPECT_EQ(ditch->setProperty(s.index, 0.5 + s.index), 1) << s.index;
    EXPECT_EQ((ditch->*s.get)(), 0.5 + s.index) << s.index;
    double read = 0.0;
    EXPECT_EQ(ditch->getProperty(s.index, read), 1);
    EXPECT_EQ(read, 0.5 + s.index);
  }
  ditch->setManualDiggingVolume(1.25);
  EXPECT_EQ(ditch->getProperty(Ditch::kPropertyManualDiggingVolume, number), 1);
  EXPECT_EQ(number, 1.25);

  const int texts[] = {Ditch::kPropertyNetName, Ditch::kPropertyShaftMark, Ditch::kPropertyDescription};
  for (int index : texts) {
    const CString value = CString(u"Т") + Ditch::propertyName(static_cast<Ditch::PropertyType>(index));
    EXPECT_EQ(ditch->setProperty(index, value), 1);
    CString text;
    EXPECT_EQ(ditch->getProperty(index, text), 1);
    EXPECT_EQ(text, value);
  }
  EXPECT_EQ(ditch->netName(), CString(u"ТИмя сети"));
  CString text;
  EXPECT_EQ(ditch->setProperty(Ditch::kPropertyShaftA, CString(u"1")), 0);
  EXPECT_EQ(ditch->getProperty(Ditch::kPropertyShaftA, text), 0);

  EXPECT_EQ(Ditch::propertyName(Ditch::kPropertyDeltaVolume), CString(u"Объем колодца - объем котлована"));
  EXPECT_EQ(Ditch::propertyName(Ditch::kPropertyShaftA), CString(u"A"));
  EXPECT_EQ(Ditch::propertyName(static_cast<Ditch::PropertyType>(26)), CString());
  EXPECT_EQ(Ditch::propertyName(static_cast<Ditch::PropertyType>(-1)), CString());
}

TEST(TrenchDitchRecord, CopiesKeepTheShaftButNotThePlace) {
  RvDbNetTrench trench;
  Ditch* ditch = trench.createNewDitch();
  ditch->setShaftId(31);
  ditch->setShaftNumber(5);
  ditch->setNetName(u"К1");
  ditch->setShaftMark(u"КЦ-15");
  ditch->setShaftDiameter(1.5);
  ditch->setShaftHeight(2.4);
  ditch->setShaftPosition(AcGePoint3d(10, 20, 5));
  ditch->setDirection(AcGeVector2d(0, 1));
  ditch->setWorkZone(0.3);
  ditch->setGrade(1.25);
  ditch->setSandBaseHeight(0.15);
  ditch->setDensity(1.8);
  ditch->setBucketType(RvDbNetTrench::kBucketEquipment2);
  ditch->setBucketVolumeType(RvDbNetTrench::kVolume05To065);
  ditch->setProperty(Ditch::kPropertyDescription, CString(u"У дороги"));
  ditch->setColorIndex(2);
  ditch->calculate();
  ditch->setIndexInGroup(4);

  std::unique_ptr<Ditch> copy(ditch->getCopy());
  EXPECT_EQ(copy->ownerDbObject(), nullptr);
  EXPECT_EQ(copy->number(), ditch->number());
  EXPECT_EQ(copy->indexInGroup(), -1);
  EXPECT_EQ(copy->shaftId(), 31);
  EXPECT_EQ(copy->shaftNumber(), 5);
  EXPECT_EQ(copy->netName(), CString(u"К1"));
  EXPECT_EQ(copy->shaftMark(), CString(u"КЦ-15"));
  EXPECT_EQ(copy->shaftDiameter(), 1.5);
  EXPECT_EQ(copy->shaftHeight(), 2.4);
  EXPECT_EQ(copy->direction(), AcGeVector2d(0, 1));
  EXPECT_EQ(copy->workZone(), 0.3);
  EXPECT_EQ(copy->grade(), 1.25);
  EXPECT_EQ(copy->sandBaseHeight(), 0.15);
  EXPECT_EQ(copy->density(), 1.8);
  EXPECT_EQ(copy->bucketType(), RvDbNetTrench::kBucketEquipment2);
  EXPECT_EQ(copy->bucketVolumeType(), RvDbNetTrench::kVolume05To065);
  EXPECT_EQ(copy->shortage(), ditch->shortage());
  EXPECT_EQ(copy->color().colorIndex(), 2);
  EXPECT_EQ(copy->shaftPosition(), AcGePoint3d::kOrigin);
  EXPECT_EQ(copy->ditchVolume(), 0.0);
  CString text;
  copy->getProperty(Ditch::kPropertyDescription, text);
  EXPECT_EQ(text, CString(u"У дороги"));

  Ditch* other = trench.createNewDitch();
  other->copyUserParams(ditch);
  EXPECT_EQ(other->shaftMark(), CString(u"КЦ-15"));
  EXPECT_EQ(other->workZone(), 0.3);
  EXPECT_EQ(other->color().colorIndex(), 2);
  EXPECT_EQ(other->shaftDiameter(), 0.0);
  EXPECT_EQ(other->shaftId(), -1);
}

}  // namespace
