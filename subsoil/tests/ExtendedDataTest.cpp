// The geology data object: its borehole list, the station and ground questions it answers along an
// alignment, its links to the site and the sample object, and its filing.
#include "GeologyFrameTestSupport.h"
#include "GeologyTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySection.h"
#include "RvDbProfile.h"
#include "dbobjptr.h"
#include "plan/RvRsAlignmentPlan.h"

namespace {

using rvgotest::GeologyDrawingTest;

// A straight alignment from (0, 0) to (200, 0) with a profile through the PVIs (0, 100) and (100, 110).
struct RvGoTestAlignment {
  AcDbObjectId alignment;
  AcDbObjectId profile;
};

RvGoTestAlignment addStraightAlignment(AcDbDatabase& db) {
  RvGoTestAlignment made;
  RvRsAlignmentPlan plan;
  AcGePoint2dArray points;
  points.append(AcGePoint2d(0, 0));
  points.append(AcGePoint2d(200, 0));
  plan.append(AcGePolyline2d(points));
  auto* alignment = new RvDbAlignment;
  alignment->setName(u"Трасса");
  alignment->setDescription(u"Ось");
  alignment->plan() = plan;
  if (db.addAcDbObject(made.alignment, alignment) != Acad::eOk) {
    delete alignment;
    return made;
  }
  alignment->close();
  auto* profile = new RvDbProfile;
  profile->pviAppend(0.0, 100.0);
  profile->pviAppend(100.0, 110.0);
  if (db.addAcDbObject(made.profile, profile) != Acad::eOk) {
    delete profile;
    return made;
  }
  profile->close();
  return made;
}

// A data object along the sample object, in the drawing and linked; its id.
AcDbObjectId addExtendedData(AcDbDatabase& db, const AcDbObjectId& site, const AcDbObjectId& sample,
                             const AcDbObjectId& profile = AcDbObjectId::kNull) {
  auto* data = new RvDbGeologyExtendedData(site, sample);
  data->setAlignmentProfileId(profile);
  AcDbObjectId id;
  if (db.addAcDbObject(id, data) != Acad::eOk) {
    delete data;
    return id;
  }
  data->updateReferences();
  data->close();
  return id;
}

}  // namespace

// The list keeps its order and duplicates; indexes outside it give none and change nothing.
TEST(GeologyExtendedData, BoreholeList) {
  AcDbObjectId a, b;
  a.setFromOldId(11);
  b.setFromOldId(12);
  RvDbGeologyExtendedData data;
  data.boreholeAppend(a);
  data.boreholeAppend(a);
  data.boreholeAppend(b);
  EXPECT_EQ(data.boreholeCount(), 3);
  EXPECT_EQ(data.boreholeFind(b), 2);
  EXPECT_TRUE(data.boreholeContains(a));
  for (int index : {-1, 3, 100}) {
    EXPECT_TRUE(data.boreholeId(index).isNull()) << index;
    data.boreholeSetAt(index, b);
    data.boreholeRemoveAt(index);
  }
  EXPECT_EQ(data.boreholeObjectIdArray(), (AcDbObjectIdArray{a, a, b}));
  data.boreholeSetAt(0, b);
  data.boreholeRemove(b);
  EXPECT_EQ(data.boreholeObjectIdArray(), (AcDbObjectIdArray{a, b}));
  data.boreholeAppend(AcDbObjectIdArray{b, a});
  EXPECT_EQ(data.boreholeCount(), 4);
  data.boreholeRemoveAll();
  EXPECT_EQ(data.boreholeCount(), 0);
  EXPECT_EQ(data.boreholePosition(0, 0), AcGePoint3d(kRvGoNoValue, kRvGoNoValue, 0));
}

// Along an alignment the ground line is the polyline through the profile's PVIs: a borehole inside its
// stations takes the ground elevation, one past it keeps its mouth elevation.
TEST_F(GeologyDrawingTest, GroundAlongAnAlignmentProfile) {
  const AcDbObjectId site = rvgotest::addSite(db);
  const RvGoTestAlignment made = addStraightAlignment(db);
  const AcDbObjectId inside = rvgotest::addBorehole(db, site, u"1", AcGePoint3d(50, 0, 120));
  const AcDbObjectId past = rvgotest::addBorehole(db, site, u"2", AcGePoint3d(150, 3, 120));
  const AcDbObjectId dataId = addExtendedData(db, site, made.alignment, made.profile);
  AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForWrite);
  ASSERT_EQ(data.openStatus(), Acad::eOk);
  EXPECT_EQ(data->sampleObjectType(), RvDbGeologyExtendedData::kSampleAlignment);
  data->boreholeAppend(inside);
  data->boreholeAppend(past);
  AcGePoint2dArray ground;
  ASSERT_TRUE(data->getSectionProfile(ground));
  EXPECT_EQ(ground, (AcGePoint2dArray{AcGePoint2d(0, 100), AcGePoint2d(100, 110)}));
  EXPECT_NEAR(data->boreholeElevation(0, 0), 105.0, 1e-9);
  EXPECT_EQ(data->boreholeElevation(0, 1), 120.0);
  EXPECT_EQ(data->boreholePosition(1, 0), AcGePoint3d(150, 3, 120));
  EXPECT_NEAR(data->boreholeStation(1), 150.0, 1e-9);
  EXPECT_NEAR(data->elevationAt(25.0), 102.5, 1e-9);
  EXPECT_NEAR(data->elevationAt(0.0), 100.0, 1e-9);
  EXPECT_EQ(data->elevationAt(150.0), kRvGoNoValue);
  EXPECT_EQ(data->elevationAt(-1.0), kRvGoNoValue);
  for (int index : {-1, 2}) EXPECT_EQ(data->boreholePosition(index, 0), AcGePoint3d(kRvGoNoValue, kRvGoNoValue, 0));
  // Station and offset along the alignment's plan, and back.
  const AcGePoint2d so = data->stationOffset(AcGePoint2d(30, 4));
  EXPECT_NEAR(so.x, 30.0, 1e-9);
  EXPECT_NEAR(std::abs(so.y), 4.0, 1e-9);
  const AcGePoint2d back = data->pointLocation(so);
  EXPECT_NEAR(back.x, 30.0, 1e-9);
  EXPECT_NEAR(back.y, 4.0, 1e-9);
  EXPECT_EQ(data->sampleObjectName(), CString(u"Трасса"));
  EXPECT_EQ(data->sampleObjectDescription(), CString(u"Ось"));
  // Without a profile: true, no points, and the mouth elevation everywhere.
  data->setAlignmentProfileId(AcDbObjectId::kNull);
  ground.removeAll();
  EXPECT_TRUE(data->getSectionProfile(ground));
  EXPECT_TRUE(ground.isEmpty());
  EXPECT_EQ(data->boreholeElevation(0, 0), 120.0);
  EXPECT_EQ(data->elevationAt(25.0), kRvGoNoValue);
}

// A sample object of no known class, or none at all: kind -1 and the no-value answers.
TEST_F(GeologyDrawingTest, ExtendedDataWithoutAKnownSampleObject) {
  const AcDbObjectId site = rvgotest::addSite(db);
  const RvGoTestAlignment made = addStraightAlignment(db);
  const AcDbObjectId byProfile = addExtendedData(db, site, made.profile);
  AcDbObjectPointer<RvDbGeologyExtendedData> data(byProfile, AcDb::kForRead);
  ASSERT_EQ(data.openStatus(), Acad::eOk);
  EXPECT_EQ(data->sampleObjectType(), RvDbGeologyExtendedData::kSampleNone);
  EXPECT_EQ(data->stationOffset(AcGePoint2d(1, 1)), AcGePoint2d(0, 0));
  EXPECT_EQ(data->sampleObjectName(), CString(u"?????"));
  AcDbObjectIdArray views;
  EXPECT_FALSE(data->sampleObjectViewArray(views));
  RvDbGeologyExtendedData lost(site, AcDbObjectId::kNull);
  EXPECT_EQ(lost.sampleObjectType(), RvDbGeologyExtendedData::kSampleNone);
  EXPECT_EQ(lost.stationOffset(AcGePoint2d(1, 1)), AcGePoint2d(kRvGoNoValue, kRvGoNoValue));
  EXPECT_EQ(lost.pointLocation(1, 1), AcGePoint2d(kRvGoNoValue, kRvGoNoValue));
  AcGePoint2dArray ground;
  EXPECT_FALSE(lost.getSectionProfile(ground));
  EXPECT_EQ(lost.sampleObjectDescription(), CString(u"?????"));
}

// Linking enters the data in the site's list and the alignment's back reference; erasing it alone takes
// both out and erases its section; erased by its site, it leaves the site's lists alone.
TEST_F(GeologyDrawingTest, ExtendedDataLinksAndErasing) {
  const AcDbObjectId site = rvgotest::addSite(db);
  const RvGoTestAlignment made = addStraightAlignment(db);
  const AcDbObjectId dataId = addExtendedData(db, site, made.alignment, made.profile);
  AcDbObjectId section;
  auto* madeSection = new RvDbGeologySection;
  ASSERT_EQ(db.addAcDbObject(section, madeSection), Acad::eOk);
  madeSection->close();
  {
    AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForWrite);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    data->setSecionId(section);
    data->updateReferences();
  }
  {
    AcDbObjectPointer<RvDbGeologySite> s(site, AcDb::kForRead);
    EXPECT_EQ(s->extendedDataObjectIdArray(), AcDbObjectIdArray{dataId});
    AcDbObjectPointer<RvDbAlignment> alignment(made.alignment, AcDb::kForRead);
    EXPECT_EQ(alignment->geologyExtendedDataId(), dataId);
  }
  {
    AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForWrite);
    ASSERT_EQ(data->erase(), Acad::eOk);
  }
  EXPECT_TRUE(rvgotest::isErased(section));
  AcDbObjectPointer<RvDbGeologySite> s(site, AcDb::kForRead);
  EXPECT_EQ(s->extendedDataCount(), 0);
  AcDbObjectPointer<RvDbAlignment> alignment(made.alignment, AcDb::kForRead);
  EXPECT_TRUE(alignment->geologyExtendedDataId().isNull());
}

// Every member is filed and read back; version 0 reads as version 1, a newer one is refused.
TEST_F(GeologyDrawingTest, ExtendedDataFiling) {
  const AcDbObjectId site = rvgotest::addSite(db);
  const RvGoTestAlignment made = addStraightAlignment(db);
  const AcDbObjectId b1 = rvgotest::addBorehole(db, site, u"1", AcGePoint3d(50, 0, 120));
  const AcDbObjectId dataId = addExtendedData(db, site, made.alignment, made.profile);
  // The data's geological section (the data names it).
  const AcDbObjectId section = goframetest::addSection(db, dataId);
  {
    AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForWrite);
    data->boreholeAppend(AcDbObjectIdArray{b1, b1});
    data->setSurfaceName(u"Земля");
    data->setIsNeedRecalculateSection(true);
  }
  AcDbDatabase back(false, true);
  ASSERT_TRUE(rvgotest::saveAndReopen(db, back));
  AcDbObjectPointer<RvDbGeologyExtendedData> read(rvgotest::sameIn(back, dataId), AcDb::kForRead);
  ASSERT_EQ(read.openStatus(), Acad::eOk);
  EXPECT_EQ(read->sampleObjectType(), RvDbGeologyExtendedData::kSampleAlignment);
  EXPECT_EQ(read->geologySiteId(), rvgotest::sameIn(back, site));
  EXPECT_EQ(read->boreholeObjectIdArray(), (AcDbObjectIdArray{rvgotest::sameIn(back, b1), rvgotest::sameIn(back, b1)}));
  EXPECT_EQ(read->sectionId(), rvgotest::sameIn(back, section));
  EXPECT_EQ(read->sampleObjectId(), rvgotest::sameIn(back, made.alignment));
  EXPECT_EQ(read->surfaceName(), CString(u"Земля"));
  EXPECT_EQ(read->alignmentProfileId(), rvgotest::sameIn(back, made.profile));
  EXPECT_TRUE(read->isNeedRecalculateSection());

  // Hand-built records of versions 0 and 2 with the same fields.
  AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForRead);
  for (Adesk::UInt32 version : {0u, 2u}) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    data->RvDbStyleEntity::dwgOutFields(&filer);
    filer.writeUInt32(version);
    filer.writeInt32(RvDbGeologyExtendedData::kSampleAlignment);
    filer.writeHardPointerId(AcDbHardPointerId(site));
    filer.writeInt32(1);
    filer.writeHardPointerId(AcDbHardPointerId(b1));
    filer.writeHardPointerId(AcDbHardPointerId(b1));
    filer.writeHardPointerId(AcDbHardPointerId(made.alignment));
    filer.writeString(u"Земля");
    filer.writeSoftPointerId(AcDbSoftPointerId(made.profile));
    filer.writeBool(true);
    RvDbGeologyExtendedData other;
    const Acad::ErrorStatus es =
        rvgotest::readRecord(other, std::string(reinterpret_cast<const char*>(filer.data()), filer.size()), &db);
    if (version == 0) {
      ASSERT_EQ(es, Acad::eOk);
      EXPECT_EQ(other.boreholeObjectIdArray(), AcDbObjectIdArray{b1});
      EXPECT_EQ(other.surfaceName(), CString(u"Земля"));
      EXPECT_EQ(other.sampleObjectType(), RvDbGeologyExtendedData::kSampleAlignment);
      EXPECT_EQ(other.alignmentProfileId(), made.profile);
      EXPECT_TRUE(other.isNeedRecalculateSection());
    } else {
      EXPECT_EQ(static_cast<int>(es), 301);
      EXPECT_EQ(other.boreholeCount(), 0);
      EXPECT_TRUE(other.surfaceName().IsEmpty());
    }
  }
  RvDbGeologyExtendedData copy(*data.object());
  EXPECT_EQ(rvgotest::recordBytes(copy, &db), rvgotest::recordBytes(*data.object(), &db));
}
