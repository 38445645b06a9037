// Projection sources and their sets: names, type names, copies, filing and damaged records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../PresentationTestObjects.h"
#include "RvRsProjectionSource.h"
#include "dbents.h"
#include "dbfiler.h"
#include "rvdamage.h"

namespace {
RvRsProjectionSourceSet* setOf(std::initializer_list<const char16_t*> names) {
  auto* set = new RvRsProjectionSourceSet(nullptr);
  for (const char16_t* name : names) {
    auto* source = new RvRsProjectionSource(nullptr);
    set->append(source);
    EXPECT_TRUE(source->setName(name));
  }
  return set;
}

std::string recordOf(const RvRsProjectionSourceSet& set, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  EXPECT_EQ(set.dwgOutFields(&filer), Acad::eOk);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

Acad::ErrorStatus readSet(RvRsProjectionSourceSet& set, const std::string& bytes, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, db);
  return set.dwgInFields(&filer);
}

void fillSource(RvRsProjectionSource& source, const AcDbObjectId& entity) {
  source.setDescription(u"вдоль трассы");
  source.setObjectType(RvSt::kProjectionNet);
  source.setSemanticMaterial(u"сталь");
  source.setSemanticDiameter(0.325);
  source.setSemanticCount(3);
  source.setSemanticNote(u"напорная");
  source.setElevationType(static_cast<RvSt::ProjectionElevationType>(2));
  source.setElevationDelta(-1.5);
  source.setElevationObjectName(u"Поверхность");
  source.setProjectionEntityId(entity);
  source.setObjectName(u"Водопровод");
}

void expectSameFields(const RvRsProjectionSource& a, const RvRsProjectionSource& b) {
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.description(), b.description());
  EXPECT_EQ(a.objectType(), b.objectType());
  EXPECT_EQ(a.semanticMaterial(), b.semanticMaterial());
  EXPECT_EQ(a.semanticDiameter(), b.semanticDiameter());
  EXPECT_EQ(a.semanticCount(), b.semanticCount());
  EXPECT_EQ(a.semanticNote(), b.semanticNote());
  EXPECT_EQ(a.elevationType(), b.elevationType());
  EXPECT_EQ(a.elevationDelta(), b.elevationDelta());
  EXPECT_EQ(a.elevationObjectName(), b.elevationObjectName());
  EXPECT_EQ(a.projectionEntityId(), b.projectionEntityId());
  EXPECT_EQ(a.objectName(), b.objectName());
}

TEST(ProjectionSources, DefaultsOfANewSource) {
  RvRsProjectionSource source(nullptr);
  EXPECT_TRUE(source.name().IsEmpty());
  EXPECT_EQ(source.objectType(), RvSt::kProjectionGeneric);
  EXPECT_EQ(static_cast<int>(source.elevationType()), 1);
  EXPECT_EQ(source.semanticDiameter(), 0.0);
  EXPECT_EQ(source.ownerSet(), nullptr);
  EXPECT_TRUE(source.projectionEntityId().isNull());
  EXPECT_EQ(source.objectLayerName(), CString(u"<НЕТ ЗНАЧЕНИЯ>"));
}

TEST(ProjectionSources, NextNameCountsUpIgnoringCase) {
  std::unique_ptr<RvRsProjectionSourceSet> set(setOf({u"Pipes", u"Wells"}));
  EXPECT_EQ(set->nextName(u"pipes"), CString(u"pipes (1)"));
  EXPECT_EQ(set->nextName(u"Cables"), CString(u"Cables"));
  set->append(new RvRsProjectionSource(nullptr));
  EXPECT_TRUE(set->at(2)->setName(u"Pipes (1)"));
  EXPECT_EQ(set->nextName(u"Pipes"), CString(u"Pipes (2)"));
  EXPECT_FALSE(set->contains(u""));
  EXPECT_TRUE(set->contains(u"WELLS"));
}

TEST(ProjectionSources, RenamingRefusesEmptySameAndTakenNames) {
  std::unique_ptr<RvRsProjectionSourceSet> set(setOf({u"Pipes", u"Wells"}));
  RvRsProjectionSource* wells = set->at(1);
  struct Case {
    const char16_t* name;
    bool accepted;
    const char16_t* after;
  } cases[] = {
      {u"PIPES", false, u"Wells"}, {u"wells", false, u"Wells"}, {u"", false, u"Wells"}, {u"Trays", true, u"Trays"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.accepted);
    EXPECT_EQ(wells->setName(c.name), c.accepted);
    EXPECT_EQ(wells->name(), CString(c.after));
  }
  EXPECT_EQ(wells->ownerSet(), set.get());
}

TEST(ProjectionSources, ObjectTypeNames) {
  struct Case {
    int code;
    const char16_t* text;
  } cases[] = {{0, u"Проекция"},  {1, u"Точка платформы"}, {3, u"2D полилиния"}, {7, u"Геолиния"},
               {12, u"Клотоида"}, {13, u"Сеть"},           {14, u"Проекция"},    {-3, u"Проекция"}};
  RvRsProjectionSource source(nullptr);
  for (const Case& c : cases) {
    source.setObjectType(static_cast<RvSt::ProjectionObjectType>(c.code));
    EXPECT_EQ(source.objectTypeName(), CString(c.text)) << c.code;
  }
}

TEST(ProjectionSources, CopiedSetOwnsNewSourcesWithTheSameFields) {
  std::unique_ptr<RvRsProjectionSourceSet> set(setOf({u"Pipes", u"Wells"}));
  set->setName(u"Набор");
  fillSource(*set->at(0), AcDbObjectId::kNull);
  RvRsProjectionSource* original = set->at(0);
  {
    RvRsProjectionSourceSet copy(*set);
    EXPECT_EQ(copy.name(), CString(u"Набор"));
    ASSERT_EQ(copy.count(), 2);
    EXPECT_NE(copy.at(0), original);
    EXPECT_EQ(copy.at(0)->ownerSet(), &copy);
    expectSameFields(*copy.at(0), *original);
  }
  EXPECT_EQ(set->at(0), original);
  EXPECT_EQ(original->semanticNote(), CString(u"напорная"));
}

TEST(ProjectionSources, RemoveAtOutsideTheSetChangesNothing) {
  std::unique_ptr<RvRsProjectionSourceSet> set(setOf({u"A", u"B", u"C"}));
  set->removeAt(-1);
  set->removeAt(3);
  EXPECT_EQ(set->count(), 3);
  set->removeAt(1);
  ASSERT_EQ(set->count(), 2);
  EXPECT_EQ(set->at(1)->name(), CString(u"C"));
  set->removeAll();
  EXPECT_EQ(set->count(), 0);
}

class ProjectionFilingTest : public PresentationTest {};

TEST_F(ProjectionFilingTest, SetSavedAndReloadedKeepsEverySourceInOrder) {
  const AcDbObjectId entity = appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  std::unique_ptr<RvRsProjectionSourceSet> set(setOf({u"Трубы", u"Колодцы"}));
  set->setName(u"Сети");
  set->setDescription(u"проекции сетей");
  fillSource(*set->at(1), entity);
  const std::string bytes = recordOf(*set, &db);
  rvdamage::writeSeed("frame_records", "projection-set", bytes);
  RvRsProjectionSourceSet loaded(nullptr);
  loaded.append(new RvRsProjectionSource(nullptr));
  ASSERT_EQ(readSet(loaded, bytes, &db), Acad::eOk);
  EXPECT_EQ(loaded.name(), CString(u"Сети"));
  EXPECT_EQ(loaded.description(), CString(u"проекции сетей"));
  ASSERT_EQ(loaded.count(), 2);
  for (int i = 0; i < 2; ++i) {
    expectSameFields(*loaded.at(i), *set->at(i));
    EXPECT_EQ(loaded.at(i)->ownerSet(), &loaded);
  }
  EXPECT_EQ(loaded.at(1)->objectLayerName(), CString(u"0"));
}

// A source whose version is newer refuses the whole set with 301; the set keeps what it held.
TEST_F(ProjectionFilingTest, SourceRefusingItsVersionRefusesTheWholeSet) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  filer.writeUInt32(1);
  filer.writeString(u"Сети");
  filer.writeString(u"");
  filer.writeInt32(2);
  filer.writeUInt32(2);  // the first source, of a newer version
  filer.writeString(u"future");
  const std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
  std::unique_ptr<RvRsProjectionSourceSet> set(setOf({u"Kept"}));
  EXPECT_EQ(readSet(*set, bytes, &db), Acad::eMakeMeProxy);
  ASSERT_EQ(set->count(), 1);
  EXPECT_EQ(set->at(0)->name(), CString(u"Kept"));
  EXPECT_TRUE(set->name().IsEmpty());

  struct Case {
    Adesk::UInt32 version;
    Acad::ErrorStatus status;
  } cases[] = {{0, Acad::eOk}, {2, Acad::eMakeMeProxy}};
  for (const Case& c : cases) {
    AcDbBinaryDwgFiler versionOnly(AcDb::kFileFiler, &db);
    versionOnly.writeUInt32(c.version);
    const std::string record(reinterpret_cast<const char*>(versionOnly.data()), versionOnly.size());
    EXPECT_EQ(readSet(*set, record, &db), c.status);
    EXPECT_EQ(set->count(), 1);
    RvRsProjectionSource source(nullptr);
    AcDbBinaryDwgFiler again(reinterpret_cast<const Adesk::UInt8*>(record.data()), record.size(), AcDb::kFileFiler,
                             &db);
    EXPECT_EQ(source.dwgInFields(&again), c.status);
  }
}

TEST_F(ProjectionFilingTest, DamagedSetRecordsAreRefusedOrReadWithoutHarm) {
  std::unique_ptr<RvRsProjectionSourceSet> set(setOf({u"Трубы", u"Колодцы"}));
  fillSource(*set->at(0), AcDbObjectId::kNull);
  const std::string valid = recordOf(*set, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    std::unique_ptr<RvRsProjectionSourceSet> held(setOf({u"Kept"}));
    EXPECT_NE(readSet(*held, prefix, &db), Acad::eOk);
    ASSERT_EQ(held->count(), 1);
    EXPECT_EQ(held->at(0)->name(), CString(u"Kept"));
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvRsProjectionSourceSet held(nullptr);
    readSet(held, changed, &db);
  });
}
}  // namespace
