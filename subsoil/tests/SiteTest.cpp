// The site: its lists and free names, the correlation of its boreholes, the erase cascades of the site,
// its elements and aquifers, and its filing.
#include "GeologyTestSupport.h"

#include "RvDbGeologyElement.h"
#include "dbobjptr.h"
#include "gedwgio.h"

using rvgotest::GeologyDrawingTest;

namespace {

// Layers of the first element 2 m and of the second 3 m in each of two boreholes at (0,0) and (100,0),
// mouths at 100.
struct RvGoTwoBoreholeSite {
  AcDbObjectId site, e1, e2, b1, b2;
};

RvGoTwoBoreholeSite twoBoreholeSite(AcDbDatabase& db) {
  RvGoTwoBoreholeSite s;
  s.site = rvgotest::addSite(db);
  s.e1 = rvgotest::addElement(db, s.site, u"1");
  s.e2 = rvgotest::addElement(db, s.site, u"2");
  s.b1 = rvgotest::addBorehole(db, s.site, u"С-1", AcGePoint3d(0, 0, 100), {{s.e1, 2.0}, {s.e2, 3.0}});
  s.b2 = rvgotest::addBorehole(db, s.site, u"С-2", AcGePoint3d(100, 0, 100), {{s.e1, 2.0}, {s.e2, 3.0}});
  return s;
}

}  // namespace

TEST_F(GeologyDrawingTest, AnalysisCorrelatesTwoBoreholes) {
  const RvGoTwoBoreholeSite s = twoBoreholeSite(db);
  AcDbObjectPointer<RvDbGeologySite> site(s.site, AcDb::kForWrite);
  ASSERT_EQ(site.openStatus(), Acad::eOk);
  EXPECT_EQ(site->boreholeCount(), 2);
  ASSERT_TRUE(site->analysis());
  EXPECT_TRUE(site->isAnalysis());
  AcArray<DescriptiveAdjectives> adjectives;
  AcGePoint3dArray points;
  AcArray<ContentsList> contents;
  ASSERT_TRUE(site->getDescriptiveAdjectives(adjectives, points, contents));
  ASSERT_EQ(adjectives.length(), points.length());
  // The column of the first borehole: its mouth, the contact of the two elements, its bottom.
  int column = -1;
  for (int i = 0; i < contents.length(); ++i) {
    if (contents[i].key == 1) column = i;
  }
  ASSERT_GE(column, 0);
  const ContentsList range = contents[column];
  ASSERT_EQ(range.last - range.first + 1, 3);
  const double elevations[] = {100.0, 98.0, 95.0};
  const int contacts[] = {1, 1002, 2000};
  for (int k = 0; k < 3; ++k) {
    const int at = range.first - 1 + k;
    EXPECT_DOUBLE_EQ(points[at].z, elevations[k]) << k;
    EXPECT_EQ(adjectives[at].contactElements, contacts[k]) << k;
  }
  // The tables are appended to, not replaced.
  const int count = adjectives.length();
  site->getDescriptiveAdjectives(adjectives, points, contents);
  EXPECT_EQ(adjectives.length(), 2 * count);
}

TEST_F(GeologyDrawingTest, AnalysisOfOneBoreholeIsRefusedAndKeepsTheTables) {
  const AcDbObjectId siteId = rvgotest::addSite(db);
  const AcDbObjectId e1 = rvgotest::addElement(db, siteId, u"1");
  rvgotest::addBorehole(db, siteId, u"С-1", AcGePoint3d(0, 0, 100), {{e1, 2.0}, {e1, 1.0}});
  {
    AcDbObjectPointer<RvDbGeologySite> site(siteId, AcDb::kForWrite);
    EXPECT_FALSE(site->analysis());
    AcArray<DescriptiveAdjectives> adjectives;
    AcGePoint3dArray points;
    AcArray<ContentsList> contents;
    site->getDescriptiveAdjectives(adjectives, points, contents);
    EXPECT_EQ(adjectives.length(), 0);
    EXPECT_EQ(points.length(), 0);
    EXPECT_EQ(contents.length(), 0);
  }
  // After a successful analysis a refused one keeps the tables and answers the flag.
  const RvGoTwoBoreholeSite s = twoBoreholeSite(db);
  AcDbObjectPointer<RvDbGeologySite> site(s.site, AcDb::kForWrite);
  ASSERT_TRUE(site->analysis());
  AcArray<DescriptiveAdjectives> before;
  AcGePoint3dArray beforePoints;
  AcArray<ContentsList> beforeContents;
  site->getDescriptiveAdjectives(before, beforePoints, beforeContents);
  site->boreholeRemove(s.b2);
  EXPECT_TRUE(site->analysis());
  AcArray<DescriptiveAdjectives> after;
  AcGePoint3dArray afterPoints;
  AcArray<ContentsList> afterContents;
  site->getDescriptiveAdjectives(after, afterPoints, afterContents);
  EXPECT_EQ(after.length(), before.length());
  EXPECT_EQ(afterPoints.length(), beforePoints.length());
  EXPECT_EQ(afterContents.length(), beforeContents.length());
}

TEST_F(GeologyDrawingTest, FreeNamesOfTheSiteLists) {
  const AcDbObjectId siteId = rvgotest::addSite(db);
  for (const ACHAR* name : {u"1", u"2", u"7", u"A"}) rvgotest::addElement(db, siteId, name);
  rvgotest::addBorehole(db, siteId, u"С-1", AcGePoint3d());
  rvgotest::addBorehole(db, siteId, u"С-2", AcGePoint3d());
  rvgotest::addAquifer(db, siteId, u"Горизонт");
  rvgotest::addAquifer(db, siteId, u"Горизонт (1)");
  AcDbObjectPointer<RvDbGeologySite> site(siteId, AcDb::kForRead);
  EXPECT_EQ(site->elementNextName(u"не используется"), CString(u"8"));
  int counter = 1;
  EXPECT_EQ(site->boreholeNextName(u"С-*", &counter), CString(u"С-3"));
  EXPECT_EQ(counter, 3);
  EXPECT_EQ(site->boreholeNextName(u"С-*"), CString(u"С-3"));
  EXPECT_EQ(site->boreholeNextName(u"С-1"), CString(u"С-1 (1)"));
  EXPECT_EQ(site->boreholeNextName(u"Новая"), CString(u"Новая"));
  EXPECT_EQ(site->aquiferNextName(u"Горизонт"), CString(u"Горизонт (2)"));
  EXPECT_EQ(site->aquiferNextName(u"Свободный"), CString(u"Свободный"));
  EXPECT_TRUE(site->elementIsNameExist(u"a"));
  EXPECT_TRUE(site->boreholeIsNameExist(u"с-2"));
  EXPECT_EQ(site->elementAt(u"7"), site->elementAt(2));
  EXPECT_TRUE(site->elementAt(u"a").isNull());
}

TEST_F(GeologyDrawingTest, SiteListsHoldEachIdOnceAndRefuseBadIndexes) {
  const AcDbObjectId siteId = rvgotest::addSite(db);
  const AcDbObjectId e1 = rvgotest::addElement(db, siteId, u"1");
  AcDbObjectPointer<RvDbGeologySite> site(siteId, AcDb::kForWrite);
  site->elementAppend(e1);
  EXPECT_EQ(site->elementCount(), 1);
  for (int bad : {-1, 1, 100}) {
    EXPECT_TRUE(site->elementAt(bad).isNull());
    EXPECT_TRUE(site->boreholeAt(bad).isNull());
    EXPECT_TRUE(site->aquiferAt(bad).isNull());
    EXPECT_TRUE(site->sampleLineAt(bad).isNull());
    EXPECT_TRUE(site->extendedDataAt(bad).isNull());
    site->elementRemoveAt(bad);
    site->boreholeRemoveAt(bad);
    site->aquiferRemoveAt(bad);
    site->sampleLineRemoveAt(bad);
    site->extendedDataRemoveAt(bad);
  }
  EXPECT_EQ(site->elementCount(), 1);
  EXPECT_TRUE(site->Test());
}

TEST_F(GeologyDrawingTest, ErasingAnAquiferRemovesItsRecordsInEveryBorehole) {
  const RvGoTwoBoreholeSite s = twoBoreholeSite(db);
  const AcDbObjectId aquifer = rvgotest::addAquifer(db, s.site, u"Горизонт");
  const AcDbObjectId other = rvgotest::addAquifer(db, s.site, u"Другой");
  for (const AcDbObjectId& id : {s.b1, s.b2}) {
    AcDbObjectPointer<RvDbGeologyBorehole> b(id, AcDb::kForWrite);
    b->aquiferAppend(aquifer, 1.0);
    b->aquiferAppend(other, 2.0);
    b->aquiferAppend(aquifer, 3.0);
  }
  {
    AcDbObjectPointer<RvDbGeologyAquifer> a(aquifer, AcDb::kForWrite);
    a->updateReferences();
    ASSERT_EQ(a->erase(), Acad::eOk);
  }
  for (const AcDbObjectId& id : {s.b1, s.b2}) {
    AcDbObjectPointer<RvDbGeologyBorehole> b(id, AcDb::kForRead);
    ASSERT_EQ(b->aquiferCount(), 1);
    EXPECT_EQ(b->aquiferAt(0)->aquiferId(), other);
  }
  AcDbObjectPointer<RvDbGeologySite> site(s.site, AcDb::kForRead);
  ASSERT_EQ(site->aquiferCount(), 1);
  EXPECT_EQ(site->aquiferAt(0), other);
}

TEST_F(GeologyDrawingTest, ErasingAnElementRemovesItsLayersEverywhereAndUneraseEntersItAgain) {
  const RvGoTwoBoreholeSite s = twoBoreholeSite(db);
  {
    AcDbObjectPointer<RvDbGeologyElement> e(s.e1, AcDb::kForWrite);
    ASSERT_EQ(e->erase(), Acad::eOk);
  }
  for (const AcDbObjectId& id : {s.b1, s.b2}) {
    AcDbObjectPointer<RvDbGeologyBorehole> b(id, AcDb::kForRead);
    ASSERT_EQ(b->elementCount(), 1);
    EXPECT_EQ(b->elementAt(0)->elementId(), s.e2);
  }
  {
    AcDbObjectPointer<RvDbGeologySite> site(s.site, AcDb::kForRead);
    ASSERT_EQ(site->elementCount(), 1);
    EXPECT_EQ(site->elementAt(0), s.e2);
  }
  {
    AcDbObjectPointer<RvDbGeologyElement> e(s.e1, AcDb::kForWrite, true);
    ASSERT_EQ(e->erase(false), Acad::eOk);
  }
  AcDbObjectPointer<RvDbGeologySite> site(s.site, AcDb::kForRead);
  EXPECT_EQ(site->elementCount(), 2);
}

// An element without a site that opens erases without touching anything else.
TEST_F(GeologyDrawingTest, ElementWithoutSiteErases) {
  const AcDbObjectId e = rvgotest::addElement(db, AcDbObjectId::kNull, u"1");
  AcDbObjectPointer<RvDbGeologyElement> element(e, AcDb::kForWrite);
  EXPECT_EQ(element->erase(), Acad::eOk);
  EXPECT_EQ(element->erase(false), Acad::eOk);
}

TEST_F(GeologyDrawingTest, ErasingTheSiteErasesAllItLists) {
  const RvGoTwoBoreholeSite s = twoBoreholeSite(db);
  const AcDbObjectId aquifer = rvgotest::addAquifer(db, s.site, u"Горизонт");
  {
    AcDbObjectPointer<RvDbGeologySite> site(s.site, AcDb::kForWrite);
    ASSERT_EQ(site->erase(), Acad::eOk);
    // The objects it erased did not take themselves out of its lists.
    EXPECT_EQ(site->elementCount(), 2);
    EXPECT_EQ(site->boreholeCount(), 2);
    EXPECT_EQ(site->aquiferCount(), 1);
  }
  for (const AcDbObjectId& id : {s.e1, s.e2, s.b1, s.b2, aquifer}) EXPECT_TRUE(rvgotest::isErased(id));
}

// The site's texts, dates, lists and flags through a drawing's save and reopen.
TEST_F(GeologyDrawingTest, SiteSavesAndReopensFieldByField) {
  const RvGoTwoBoreholeSite s = twoBoreholeSite(db);
  const AcDbObjectId aquifer = rvgotest::addAquifer(db, s.site, u"Горизонт");
  AcDbDate start, end;
  start.setDate(3, 14, 2022);
  end.setDate(11, 2, 2023);
  {
    AcDbObjectPointer<RvDbGeologySite> site(s.site, AcDb::kForWrite);
    site->setNumber(7);
    site->setInfoOrganizationName(u"Изыскатель");
    site->setInfoObjectFullName(u"Полное");
    site->setInfoObjectDrawingName(u"Чертёж");
    site->setInfoDocumentSign(u"Шифр");
    site->setInfoReportNumber(u"12");
    site->setInfoAuthors(u"Авторы");
    site->setInfoStartWorkDate(start);
    site->setInfoEndWorkDate(end);
    site->setInfoListNomenclature(u"N-37");
    site->setInfoReportHold(u"Фонд");
    site->setInfoGeoMorphology(u"Равнина");
    site->setInfoObjective(u"Цель");
    site->setIs3dModelValid(true);
    ASSERT_TRUE(site->analysis());
    EXPECT_EQ(site->infoStartWorkDateString(), CString(u"14.03.2022"));
  }
  AcDbDatabase back(false, true);
  ASSERT_TRUE(rvgotest::saveAndReopen(db, back));
  AcDbObjectPointer<RvDbGeologySite> a(s.site, AcDb::kForRead);
  AcDbObjectPointer<RvDbGeologySite> b(rvgotest::sameIn(back, s.site), AcDb::kForRead);
  ASSERT_EQ(b.openStatus(), Acad::eOk);
  EXPECT_EQ(b->number(), 7u);
  for (auto text :
       {&RvDbGeologySite::infoOrganizationName, &RvDbGeologySite::infoObjectFullName,
        &RvDbGeologySite::infoObjectDrawingName, &RvDbGeologySite::infoDocumentSign, &RvDbGeologySite::infoReportNumber,
        &RvDbGeologySite::infoAuthors, &RvDbGeologySite::infoListNomenclature, &RvDbGeologySite::infoReportHold,
        &RvDbGeologySite::infoGeoMorphology, &RvDbGeologySite::infoObjective})
    EXPECT_EQ((b.object()->*text)(), (a.object()->*text)());
  EXPECT_EQ(b->infoStartWorkDate(), start);
  EXPECT_EQ(b->infoEndWorkDate(), end);
  EXPECT_TRUE(b->is3dModelValid());
  EXPECT_TRUE(b->isAnalysis());
  ASSERT_EQ(b->elementCount(), 2);
  EXPECT_EQ(b->elementAt(1), rvgotest::sameIn(back, s.e2));
  ASSERT_EQ(b->boreholeCount(), 2);
  EXPECT_EQ(b->boreholeAt(0), rvgotest::sameIn(back, s.b1));
  ASSERT_EQ(b->aquiferCount(), 1);
  EXPECT_EQ(b->aquiferAt(0), rvgotest::sameIn(back, aquifer));
  AcArray<DescriptiveAdjectives> adjA, adjB;
  AcGePoint3dArray ptsA, ptsB;
  AcArray<ContentsList> conA, conB;
  a->getDescriptiveAdjectives(adjA, ptsA, conA);
  b->getDescriptiveAdjectives(adjB, ptsB, conB);
  ASSERT_EQ(adjA.length(), adjB.length());
  for (int i = 0; i < adjA.length(); ++i) {
    EXPECT_EQ(adjA[i].boreholeNumber, adjB[i].boreholeNumber);
    EXPECT_EQ(adjA[i].tagA, adjB[i].tagA);
    EXPECT_EQ(adjA[i].contactElements, adjB[i].contactElements);
    EXPECT_EQ(adjA[i].tagB, adjB[i].tagB);
    EXPECT_EQ(adjA[i].tagC, adjB[i].tagC);
    EXPECT_EQ(ptsA[i], ptsB[i]);
  }
  ASSERT_EQ(conA.length(), conB.length());
  for (int i = 0; i < conA.length(); ++i) {
    EXPECT_EQ(conA[i].key, conB[i].key);
    EXPECT_EQ(conA[i].first, conB[i].first);
    EXPECT_EQ(conA[i].last, conB[i].last);
  }
}

namespace {

// A site record of the version with one descriptive adjective whose five integers are filed as given.
std::string siteRecordWithAdjective(AcDbDatabase& db, Adesk::UInt32 version, const int (&filed)[5]) {
  RvDbGeologySite blank;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  blank.RvDbStyleObject::dwgOutFields(&filer);
  filer.writeUInt32(version);
  filer.writeUInt32(3);
  for (int i = 0; i < 6; ++i) filer.writeString(u"т");
  AcDbDate date;
  date.setDate(1, 2, 2020);
  date.dwgOut(&filer);
  date.dwgOut(&filer);
  for (int i = 0; i < 4; ++i) filer.writeString(u"т");
  for (int list = 0; list < 4; ++list) filer.writeInt32(0);
  filer.writeBoolean(false);
  filer.writeBoolean(true);
  filer.writeInt32(1);
  for (int value : filed) filer.writeInt32(value);
  AcGePoint3dArray points;
  points.append(AcGePoint3d(1, 2, 3));
  AcGeDwgIO::outFields(&filer, points);
  filer.writeInt32(1);
  for (int value : {1, 1, 1}) filer.writeInt32(value);
  if (version >= 2) filer.writeInt32(0);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

}  // namespace

// The five integers of an adjective are filed first, third, second, fifth, fourth.
TEST_F(GeologyDrawingTest, SiteFilesAdjectivesInTheirOwnOrder) {
  const std::string bytes = siteRecordWithAdjective(db, 2, {10, 30, 20, 50, 40});
  RvDbGeologySite site;
  ASSERT_EQ(rvgotest::readRecord(site, bytes, &db), Acad::eOk);
  AcArray<DescriptiveAdjectives> adjectives;
  AcGePoint3dArray points;
  AcArray<ContentsList> contents;
  site.getDescriptiveAdjectives(adjectives, points, contents);
  ASSERT_EQ(adjectives.length(), 1);
  EXPECT_EQ(adjectives[0].boreholeNumber, 10);
  EXPECT_EQ(adjectives[0].tagA, 20);
  EXPECT_EQ(adjectives[0].contactElements, 30);
  EXPECT_EQ(adjectives[0].tagB, 40);
  EXPECT_EQ(adjectives[0].tagC, 50);
  EXPECT_EQ(rvgotest::recordBytes(site, &db), bytes);
  EXPECT_EQ(site.number(), 3u);
  EXPECT_TRUE(site.isAnalysis());
}

TEST_F(GeologyDrawingTest, SiteVersionsOneAndNewer) {
  RvDbGeologySite site;
  ASSERT_EQ(rvgotest::readRecord(site, siteRecordWithAdjective(db, 1, {1, 2, 3, 4, 5}), &db), Acad::eOk);
  EXPECT_EQ(site.extendedDataCount(), 0);
  EXPECT_EQ(site.number(), 3u);
  RvDbGeologySite newer;
  EXPECT_EQ(rvgotest::readRecord(newer, siteRecordWithAdjective(db, 3, {1, 2, 3, 4, 5}), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(newer.number(), 1u);
}

TEST_F(GeologyDrawingTest, AquiferFilesItsSiteAndEntersItOnce) {
  const AcDbObjectId siteId = rvgotest::addSite(db);
  const AcDbObjectId aquiferId = rvgotest::addAquifer(db, siteId, u"Горизонт");
  {
    AcDbObjectPointer<RvDbGeologyAquifer> aquifer(aquiferId, AcDb::kForWrite);
    aquifer->updateReferences();
    aquifer->updateReferences();
    RvDbGeologyAquifer back;
    ASSERT_EQ(rvgotest::readRecord(back, rvgotest::recordBytes(*aquifer.object(), &db), &db), Acad::eOk);
    EXPECT_EQ(back.geologySiteId(), siteId);
    EXPECT_EQ(back.name(), CString(u"Горизонт"));
    const RvDbGeologyAquifer copy(*aquifer.object());
    EXPECT_EQ(copy.geologySiteId(), siteId);
  }
  AcDbObjectPointer<RvDbGeologySite> site(siteId, AcDb::kForRead);
  EXPECT_EQ(site->aquiferCount(), 1);
  // Version 0 holds no site; a newer version is refused.
  for (const auto& [version, status] : {std::pair{0u, Acad::eOk}, std::pair{2u, Acad::eMakeMeProxy}}) {
    RvDbGeologyAquifer base;
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    base.RvDbStyleObject::dwgOutFields(&filer);
    filer.writeUInt32(version);
    RvDbGeologyAquifer read;
    EXPECT_EQ(rvgotest::readRecord(read, std::string(reinterpret_cast<const char*>(filer.data()), filer.size()), &db),
              status);
    EXPECT_TRUE(read.geologySiteId().isNull());
  }
}

// Erasing a borehole takes it out of its site and erases the column windows that show it; unerasing
// enters it in the site again.
TEST_F(GeologyDrawingTest, ErasingABoreholeLeavesItsSiteAndErasesItsWindows) {
  const RvGoTwoBoreholeSite s = twoBoreholeSite(db);
  const AcDbObjectId window = rvgotest::addColumnWindow(db, u"Окно");
  {
    AcDbObjectPointer<RvDbGeologyBorehole> b(s.b1, AcDb::kForWrite);
    b->viewAppend(window);
    ASSERT_EQ(b->erase(), Acad::eOk);
    EXPECT_EQ(b->viewCount(), 0);
  }
  EXPECT_TRUE(rvgotest::isErased(window));
  {
    AcDbObjectPointer<RvDbGeologySite> site(s.site, AcDb::kForRead);
    ASSERT_EQ(site->boreholeCount(), 1);
    EXPECT_EQ(site->boreholeAt(0), s.b2);
  }
  {
    AcDbObjectPointer<RvDbGeologyBorehole> b(s.b1, AcDb::kForWrite, true);
    ASSERT_EQ(b->erase(false), Acad::eOk);
  }
  AcDbObjectPointer<RvDbGeologySite> site(s.site, AcDb::kForRead);
  EXPECT_EQ(site->boreholeCount(), 2);
}
