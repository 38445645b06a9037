// Filing of the styled object, entity and curve: save and reload field for field, older versions,
// refused versions, and damaged records.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "../PresentationTestObjects.h"
#include "RvGeDwgIO.h"
#include "rvdbaudit.h"
#include "rvtext.h"


namespace {
AcDbDate dateOf(int day, int month, int year, int hour, int minute, int second) {
  AcDbDate date;
  date.setDate(month, day, year);
  date.setTime(hour, minute, second, 0);
  return date;
}

const GUID kProject = {0x01234567, 0x89ab, 0xcdef, {1, 2, 3, 4, 5, 6, 7, 8}};

class StyledFiling : public PresentationTest {
protected:
  void SetUp() override {
    style = addObject(db, new RvTestStyle());
    otherStyle = addObject(db, new RvTestStyle());
    block = db.modelSpaceId();
  }
  // A style object with every field set by hand: dates from filed bytes of known dates.
  std::vector<Adesk::UInt8> styleRecord(Adesk::UInt32 version, bool withTypeString, bool withList) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    RvTestStyle blank;
    blank.AcDbObject::dwgOutFields(&filer);
    filer.writeUInt32(version);
    filer.writeString(u"Стиль А");
    filer.writeString(u"описание");
    filer.writeString(u"ivanov");
    dateOf(2, 3, 2021, 4, 5, 6).dwgOut(&filer);
    filer.writeString(u"petrov");
    dateOf(7, 8, 2022, 9, 10, 11).dwgOut(&filer);
    if (withTypeString) filer.writeString(u"Тип");
    if (withList) {
      filer.writeInt32(3);
      filer.writeHardPointerId(AcDbHardPointerId(entityA));
      filer.writeHardPointerId(AcDbHardPointerId());
      filer.writeHardPointerId(AcDbHardPointerId(entityB));
    }
    return std::vector<Adesk::UInt8>(filer.data(), filer.data() + filer.size());
  }
  AcDbObjectId style, otherStyle, block, entityA, entityB;
};


template <class T>
void expectSameFields(const T& a, const T& b) {
  EXPECT_EQ(a.objectClass(), b.objectClass());
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.description(), b.description());
  EXPECT_EQ(a.createdName(), b.createdName());
  EXPECT_EQ(a.creationDate(), b.creationDate());
  EXPECT_EQ(a.modifiedName(), b.modifiedName());
  EXPECT_EQ(a.modificationDate(), b.modificationDate());
  EXPECT_EQ(a.styleId(), b.styleId());
  EXPECT_EQ(a.drawBlockId(), b.drawBlockId());
  EXPECT_EQ(a.hasProject(), b.hasProject());
  EXPECT_TRUE(a.projectGUID() == b.projectGUID());
  EXPECT_EQ(a.number(), b.number());
  EXPECT_EQ(a.autoUpdate(), b.autoUpdate());
  EXPECT_EQ(a.isErasedFromProject(), b.isErasedFromProject());
  ASSERT_EQ(a.gsMarkerCount(), b.gsMarkerCount());
  for (int i = 0; i < a.gsMarkerCount(); ++i) EXPECT_EQ(a.gsMarkerAt(i), b.gsMarkerAt(i));
  EXPECT_EQ(a.markerCompanions(), b.markerCompanions());
}

template <class T>
void fillStyled(T& object, const AcDbObjectId& style, const AcDbObjectId& block) {
  object.setObjectClass(17);
  object.setName(u"Трасса 1");
  object.setDescription(u"главная");
  object.updateCreated();
  object.setStyleId(style);
  object.setDrawBlockId(block);
  object.setHasProject(true);
  object.setProjectGUID(kProject);
  object.setNumber(42);
  object.setAutoUpdate(false);
  object.setErasedFromProject(true);
  object.gsMarkerAppend(-3);
  object.gsMarkerAppend(-4);
  object.setMarkerCompanions(AcArray<Adesk::Int32>({9, -9}));
}

template <class T>
void roundTrip(AcDbDatabase& db, const AcDbObjectId& style, const AcDbObjectId& block) {
  T original;
  fillStyled(original, style, block);
  const auto bytes = fileOut(&original, &db);
  T copy;
  ASSERT_EQ(fileIn(&copy, bytes, &db), Acad::eOk);
  expectSameFields(original, copy);
}
}  // namespace

TEST_F(StyledFiling, EntityAndCurveSurviveSaveAndReloadFieldForField) {
  roundTrip<RvTestEntity>(db, style, block);
  roundTrip<RvTestCurve>(db, style, block);
}

TEST_F(StyledFiling, StyleObjectSurvivesSaveAndReload) {
  entityA = appendEntity(db, new RvTestEntity());
  RvTestStyle original;
  original.setName(u"Стиль");
  original.setDescription(u"описание");
  original.updateCreated(true);
  original.setTypeString(u"Тип");
  original.referenceEntityAppend(entityA);
  const auto bytes = fileOut(&original, &db);
  RvTestStyle copy;
  ASSERT_EQ(fileIn(&copy, bytes, &db), Acad::eOk);
  EXPECT_EQ(copy.name(), u"Стиль");
  EXPECT_EQ(copy.description(), u"описание");
  EXPECT_EQ(copy.createdName(), u"VESTRA");
  EXPECT_EQ(copy.modifiedName(), u"VESTRA");
  EXPECT_EQ(copy.creationDate(), original.creationDate());
  EXPECT_EQ(copy.modificationDate(), original.modificationDate());
  EXPECT_EQ(copy.typeString(), u"Тип");
  AcDbObjectIdArray ids;
  copy.referenceEntityGetArray(ids);
  EXPECT_EQ(ids, AcDbObjectIdArray({entityA}));
}

TEST_F(StyledFiling, StyleObjectReadsEveryOlderVersion) {
  entityA = appendEntity(db, new RvTestEntity());
  entityB = appendEntity(db, new RvTestEntity());
  {
    // Entity A uses another style now, entity B the style read: both stay in a version-40 list, a
    // version-38 list drops A.
    Opened<RvTestEntity> a(entityA, AcDb::kForWrite);
    a->setStyleId(otherStyle);
  }
  struct Case {
    Adesk::UInt32 version;
    bool typeString, list;
    const char16_t* expectedType;
    int expectedCount;
  } cases[] = {{2, false, false, u"Базовый объект стиля", 1},  // keeps B's enrolment: no list filed
               {3, true, false, u"Тип", 1},
               {38, true, true, u"Тип", 1},
               {40, true, true, u"Тип", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    RvTestStyle* object = new RvTestStyle();
    const AcDbObjectId id = addObject(db, object);
    {
      Opened<RvTestEntity> b(entityB, AcDb::kForWrite);
      b->setStyleId(id);
    }
    Opened<RvTestStyle> read(id, AcDb::kForWrite);
    ASSERT_EQ(fileIn(read.object, styleRecord(c.version, c.typeString, c.list), &db), Acad::eOk);
    EXPECT_EQ(read->name(), u"Стиль А");
    EXPECT_EQ(read->createdDate(), u"02.03.2021 04:05:06");
    EXPECT_EQ(read->modifiedDate(), u"07.08.2022 09:10:11");
    EXPECT_EQ(read->typeString(), c.expectedType);
    EXPECT_EQ(read->referenceEntityCount(), c.expectedCount);
  }
}

TEST_F(StyledFiling, VersionZeroKeepsFieldsAndUnknownVersionsAreRefused) {
  for (Adesk::UInt32 version : {0u, 1u, 45u, 1000u}) {
    SCOPED_TRACE(version);
    auto bytes = styleRecord(version, true, true);
    RvTestStyle object;
    object.setName(u"прежнее");
    EXPECT_EQ(fileIn(&object, bytes, &db), version == 0 ? Acad::eOk : Acad::eMakeMeProxy);
    EXPECT_EQ(object.name(), u"прежнее");
  }
}

namespace {
// A styled record of the given version with fields 10 and 17 only where the version has them.
template <class T>
std::vector<Adesk::UInt8> styledRecord(AcDbDatabase& db, Adesk::UInt32 version, bool withDrawBlock,
                                       const AcDbObjectId& block) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  T blank;
  blank.AcDbEntity::dwgOutFields(&filer);
  filer.writeUInt32(version);
  filer.writeUInt32(5);
  filer.writeString(u"имя");
  filer.writeString(u"");
  filer.writeString(u"");
  AcDbDate().dwgOut(&filer);
  filer.writeString(u"");
  AcDbDate().dwgOut(&filer);
  filer.writeHardPointerId(AcDbHardPointerId());
  if (withDrawBlock) filer.writeHardPointerId(AcDbHardPointerId(block));
  filer.writeBool(true);
  RvGeDwgIO::outFields(&filer, kProject);
  filer.writeInt32(7);
  filer.writeBool(true);
  if (withDrawBlock) filer.writeBool(true);
  filer.writeInt32(0);
  filer.writeInt32(0);
  return std::vector<Adesk::UInt8>(filer.data(), filer.data() + filer.size());
}
}  // namespace

TEST_F(StyledFiling, VersionThreeEntityKeepsDrawBlockAndFlagWhileCurveReadsThem) {
  const AcDbObjectId before = addObject(db, new RvTestStyle());
  RvTestEntity entity;
  entity.setDrawBlockId(before);
  ASSERT_EQ(fileIn(&entity, styledRecord<RvTestEntity>(db, 3, false, block), &db), Acad::eOk);
  EXPECT_EQ(entity.drawBlockId(), before);
  EXPECT_FALSE(entity.isErasedFromProject());
  EXPECT_EQ(entity.name(), u"имя");
  EXPECT_EQ(entity.number(), 7);

  RvTestCurve curve;
  curve.setDrawBlockId(before);
  ASSERT_EQ(fileIn(&curve, styledRecord<RvTestCurve>(db, 3, true, block), &db), Acad::eOk);
  EXPECT_EQ(curve.drawBlockId(), block);
  EXPECT_TRUE(curve.isErasedFromProject());

  RvTestEntity newer;
  ASSERT_EQ(fileIn(&newer, styledRecord<RvTestEntity>(db, 5, true, block), &db), Acad::eOk);
  EXPECT_EQ(newer.drawBlockId(), block);
  EXPECT_TRUE(newer.isErasedFromProject());
  RvTestEntity refused;
  EXPECT_EQ(fileIn(&refused, styledRecord<RvTestEntity>(db, 45, true, block), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(refused.name(), u"");
}

namespace {
// Every prefix of a record is refused and leaves the object as it was; changed bytes never crash.
template <class T>
void damageRecord(AcDbDatabase& db, const std::vector<Adesk::UInt8>& bytes, size_t baseSize) {
  for (size_t n = baseSize; n < bytes.size(); ++n) {
    T object;
    object.setName(u"прежнее");
    const std::vector<Adesk::UInt8> prefix(bytes.begin(), bytes.begin() + n);
    EXPECT_NE(fileIn(&object, prefix, &db), Acad::eOk) << n;
    EXPECT_EQ(object.name(), u"прежнее") << n;
  }
  for (size_t i = 0; i < bytes.size(); ++i)
    for (Adesk::UInt8 change : {Adesk::UInt8(0x01), Adesk::UInt8(0x80), Adesk::UInt8(0xff)}) {
      auto changed = bytes;
      changed[i] ^= change;
      T object;
      fileIn(&object, changed, &db);
    }
}

template <class T>
size_t baseSize(AcDbDatabase& db) {
  T blank;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  if constexpr (std::is_base_of_v<AcDbEntity, T>) blank.AcDbEntity::dwgOutFields(&filer);
  else blank.AcDbObject::dwgOutFields(&filer);
  return filer.size();
}
}  // namespace

TEST_F(StyledFiling, DamagedRecordsAreRefusedAndLeaveTheObject) {
  entityA = appendEntity(db, new RvTestEntity());
  RvTestStyle styleObject;
  styleObject.setName(u"Стиль");
  styleObject.referenceEntityAppend(entityA);
  damageRecord<RvTestStyle>(db, fileOut(&styleObject, &db), baseSize<RvTestStyle>(db));
  RvTestEntity entity;
  fillStyled(entity, style, block);
  damageRecord<RvTestEntity>(db, fileOut(&entity, &db), baseSize<RvTestEntity>(db));
  RvTestCurve curve;
  fillStyled(curve, style, block);
  damageRecord<RvTestCurve>(db, fileOut(&curve, &db), baseSize<RvTestCurve>(db));
}

TEST_F(StyledFiling, NegativeCountsAreRefusedWithTheReadError) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  RvTestStyle blank;
  blank.AcDbObject::dwgOutFields(&filer);
  filer.writeUInt32(44);
  for (int i = 0; i < 3; ++i) filer.writeString(u"");
  AcDbDate().dwgOut(&filer);
  filer.writeString(u"");
  AcDbDate().dwgOut(&filer);
  filer.writeString(u"");
  filer.writeInt32(-1);
  RvTestStyle object;
  EXPECT_EQ(fileIn(&object, std::vector<Adesk::UInt8>(filer.data(), filer.data() + filer.size()), &db),
            Acad::eDwgObjectImproperlyRead);
}

TEST_F(StyledFiling, SavedDrawingReloadsStyledObjects) {
  const AcDbObjectId entityId = appendEntity(db, [&] {
    auto* entity = new RvTestEntity();
    entity->setName(u"сохранённый");
    entity->setNumber(12);
    return entity;
  }());
  {
    Opened<RvTestEntity> entity(entityId, AcDb::kForWrite);
    entity->setStyleId(style);
  }
  const std::string path = ::testing::TempDir() + "styled_" + std::to_string(::getpid()) + ".dwg";
  ASSERT_EQ(db.saveAs(std::u16string(path.begin(), path.end()).c_str()), Acad::eOk);
  AcDbDatabase reopened(false, true);
  const Acad::ErrorStatus read = reopened.readDwgFile(std::u16string(path.begin(), path.end()).c_str());
  std::remove(path.c_str());
  ASSERT_EQ(read, Acad::eOk);
  AcDbObjectId reopenedId;
  ASSERT_EQ(reopened.getAcDbObjectId(reopenedId, false, entityId.handle()), Acad::eOk);
  Opened<RvTestEntity> entity(reopenedId);
  EXPECT_EQ(entity->name(), u"сохранённый");
  EXPECT_EQ(entity->number(), 12);
  AcDbObjectId reopenedStyle;
  ASSERT_EQ(reopened.getAcDbObjectId(reopenedStyle, false, style.handle()), Acad::eOk);
  EXPECT_EQ(entity->styleId(), reopenedStyle);
  Opened<RvTestStyle> styleObject(reopenedStyle);
  AcDbObjectIdArray ids;
  styleObject->referenceEntityGetArray(ids);
  EXPECT_EQ(ids, AcDbObjectIdArray({reopenedId}));
}

// A style's list of users holds entities that name the style: read from a drawing file, an entry that
// names another entity (or an object that is no entity) is reported by the audit and set to null, and
// the list keeps its users.
TEST_F(StyledFiling, AStylesUserThatDoesNotNameItIsReportedAndDropped) {
  const AcDbObjectId user = appendEntity(db, new RvTestEntity());
  const AcDbObjectId stranger = appendEntity(db, new RvTestEntity());
  {
    Opened<RvTestEntity> entity(user, AcDb::kForWrite);
    entity->setStyleId(style);
  }
  {
    Opened<RvTestEntity> entity(stranger, AcDb::kForWrite);
    entity->setStyleId(otherStyle);
  }
  {
    Opened<RvTestStyle> styleObject(style, AcDb::kForWrite);
    styleObject->referenceEntityAppend(stranger);
    styleObject->referenceEntityAppend(otherStyle);
  }
  std::vector<Adesk::UInt8> file;
  ASSERT_EQ(db.writeToBuffer(file), Acad::eOk);
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readFromBuffer(file.data(), file.size()), Acad::eDwgObjectImproperlyRead);
  std::vector<std::string> findings;
  for (const std::u16string& line : rvdbOpenReport(&reopened).lines()) findings.push_back(rv::toUtf8(line));
  auto hex = [](const AcDbObjectId& id) {
    ACHAR text[32] = {};
    id.handle().getIntoAsciiBuffer(text, 32);
    return rv::toUtf8(text);
  };
  const std::string styleText = "audit: object " + hex(style) + " (RvTestStyle) ";
  EXPECT_EQ(findings, (std::vector<std::string>{
                          styleText + "lists object " + hex(stranger) +
                              " (RvTestEntity) among its users, which does not name it; set to null",
                          styleText + "names object " + hex(otherStyle) +
                              " (RvTestStyle) where it keeps objects of the class AcDbEntity; set to null",
                      }));
  AcDbObjectId reopenedStyle, reopenedUser;
  ASSERT_EQ(reopened.getAcDbObjectId(reopenedStyle, false, style.handle()), Acad::eOk);
  ASSERT_EQ(reopened.getAcDbObjectId(reopenedUser, false, user.handle()), Acad::eOk);
  Opened<RvTestStyle> styleObject(reopenedStyle);
  AcDbObjectIdArray ids;
  styleObject->referenceEntityGetArray(ids);
  EXPECT_EQ(ids, AcDbObjectIdArray({reopenedUser}));
}
