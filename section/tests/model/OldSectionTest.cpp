// The older section object of earlier drawings and its records: defaults, the selection of a surface's
// points, copies, records of every version built by hand, a newer version refused, and the object saved
// and reopened with every field.
#include <functional>
#include <memory>

#include "../SectionTestSupport.h"
#include "RvDbSection.h"
#include "dbobjptr.h"

namespace {

using rvsctest::readRecord;
using rvsctest::recordBytes;

RvCmColor oldSectionRed() {
  RvCmColor red;
  red.setColorIndex(1);
  return red;
}

// A surface record of version 3 by hand: the fields up to the soft pointer id.
std::string oldSurfaceVersion3() {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler);
  filer.writeUInt32(3);
  filer.writeString(u"Земля");
  filer.writeString(u"второй");
  filer.writeInt32(2);
  filer.writeString(u"З1");
  filer.writeString(u"З2");
  filer.writeBool(false);
  oldSectionRed().dwgOut(&filer);
  filer.writeBool(true);
  filer.writeBool(false);
  filer.writeString(u"Рельеф");
  filer.writeSoftPointerId(AcDbSoftPointerId());
  return rvsctest::filedBytes(filer);
}

TEST(OldSectionRecords, ASurfaceOfVersionThreeKeepsTheLaterFieldsAtTheirDefaults) {
  RvRsSectionSurface surface;
  ASSERT_EQ(readRecord(surface, oldSurfaceVersion3()), Acad::eOk);
  EXPECT_EQ(surface.name(), u"Земля");
  EXPECT_EQ(surface.secondText(), u"второй");
  ASSERT_EQ(surface.codes().length(), 2);
  EXPECT_EQ(surface.codes()[1], u"З2");
  EXPECT_FALSE(surface.flag());
  EXPECT_EQ(surface.color().colorIndex(), 1);
  EXPECT_TRUE(surface.autoUpdate());
  EXPECT_FALSE(surface.updateOnlyInterpolation());
  EXPECT_EQ(surface.reliefSurfaceName(), u"Рельеф");
  EXPECT_EQ(surface.createdObjectType(), 0);
  EXPECT_EQ(surface.linkCodes().length(), 0);
  EXPECT_EQ(surface.number(), 0);
  EXPECT_TRUE(surface.isAddThisAlignPoint());
  EXPECT_TRUE(surface.isMarkPointType());
  EXPECT_EQ(surface.outBorderMode(), 0);
  EXPECT_EQ(surface.outBorderElevation(), 0.0);
  EXPECT_FALSE(surface.isRoundElevation());
  EXPECT_EQ(surface.precitionElevation(), 2);
}

TEST(OldSectionRecords, APointOfVersionOneStaysVisibleAndByLayer) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler);
  filer.writeUInt32(1);
  filer.writeString(u"К");
  filer.writeString(u"бровка");
  filer.writeDouble(-4.5);
  filer.writeDouble(101.25);
  filer.writeString(u"Земля");
  RvRsSectionPoint point;
  ASSERT_EQ(readRecord(point, rvsctest::filedBytes(filer)), Acad::eOk);
  EXPECT_EQ(point.code(), u"К");
  EXPECT_EQ(point.description(), u"бровка");
  EXPECT_EQ(point.offset(), -4.5);
  EXPECT_EQ(point.elevation(), 101.25);
  EXPECT_EQ(point.surfaceName(), u"Земля");
  EXPECT_TRUE(point.visibility());
  EXPECT_TRUE(point.color().isByLayer());
}

// Newer versions give 301 and change nothing; version 0 reads nothing more.
TEST(OldSectionRecords, NewerRecordsAreRefusedAndVersionZeroReadsNothing) {
  const struct {
    Adesk::UInt32 newer;
    std::function<Acad::ErrorStatus(const std::string&)> read;
  } records[] = {
      {7,
       [](const std::string& b) {
         RvRsSectionSurface r;
         return readRecord(r, b);
       }},
      {3,
       [](const std::string& b) {
         RvRsSectionPoint r;
         return readRecord(r, b);
       }},
      {3,
       [](const std::string& b) {
         RvRsSectionVolume r;
         return readRecord(r, b);
       }},
  };
  for (const auto& r : records) {
    AcDbBinaryDwgFiler newer(AcDb::kFileFiler);
    newer.writeUInt32(r.newer);
    EXPECT_EQ(r.read(rvsctest::filedBytes(newer)), Acad::eMakeMeProxy) << r.newer;
    AcDbBinaryDwgFiler zero(AcDb::kFileFiler);
    zero.writeUInt32(0);
    EXPECT_EQ(r.read(rvsctest::filedBytes(zero)), Acad::eOk) << r.newer;
  }
  RvRsSectionVolume volume;
  AcDbBinaryDwgFiler first(AcDb::kFileFiler);
  first.writeUInt32(1);
  for (const ACHAR* text : {u"а", u"б", u"в", u"г"}) first.writeString(text);
  ASSERT_EQ(readRecord(volume, rvsctest::filedBytes(first)), Acad::eOk);
  EXPECT_EQ(volume.text(3), u"г");
  EXPECT_TRUE(volume.flag());
  EXPECT_TRUE(volume.color().isByLayer());
}

class OldSection : public rvsctest::SectionDrawingTest {
protected:
  // A section of three points, two surfaces and a volume.
  static RvDbSection* filled() {
    auto* section = new RvDbSection;
    const struct {
      double offset;
      const ACHAR* code;
      const ACHAR* surface;
    } points[] = {{-2.0, u"a1", u"B"}, {0.0, u"z", u"a"}, {2.0, u"z", u"C"}};
    for (const auto& p : points) {
      auto* point = new RvRsSectionPoint(p.offset, 10.0 + p.offset);
      point->setCode(p.code);
      point->setSurfaceName(p.surface);
      point->setDescription(u"т");
      point->setVisibility(p.offset < 1.0);
      point->setColor(oldSectionRed());
      section->pointAppend(point);
    }
    for (const ACHAR* name : {u"A", u"B"}) {
      auto* surface = new RvRsSectionSurface;
      surface->setName(name);
      surface->setCodes(AcArray<CString>{u"A1"});
      surface->setSecondText(u"текст");
      surface->setFlag(false);
      surface->setColor(oldSectionRed());
      surface->setAutoUpdate(true);
      surface->setUpdateOnlyInterpolation(false);
      surface->setReliefSurfaceName(u"Рельеф");
      surface->setCreatedObjectType(1);
      surface->setLinkCodes(AcArray<CString>{u"Верх", u"Низ"});
      surface->setNumber(9);
      surface->setIsAddThisAlignPoint(false);
      surface->setIsMarkPointType(false);
      surface->setOutBorderMode(1, -3.5);
      surface->setRoundElevation(true, 3);
      section->surfaceAppend(surface);
    }
    auto* volume = new RvRsSectionVolume;
    for (int i = 0; i < RvRsSectionVolume::kTextCount; ++i)
      volume->setText(i, CString(u"о") + CString(char16_t(u'0' + i)));
    volume->setFlag(false);
    volume->setColor(oldSectionRed());
    section->volumeAppend(volume);
    section->setFlag(false);
    section->setName(u"Старое");
    section->setNumber(5);
    return section;
  }
};

// A point is selected by a code of the surface or by its surface name, case ignored, once each: the
// point coded a1 and named B belongs to both A and B.
TEST_F(OldSection, ASurfaceSelectsItsPointsByCodeOrByName) {
  std::unique_ptr<RvDbSection> section(filled());
  AcArray<int> a, b;
  section->surfaceAt(0)->getPointIndexArray(a);
  section->surfaceAt(1)->getPointIndexArray(b);
  EXPECT_EQ(a, (AcArray<int>{0, 1}));
  EXPECT_EQ(b, (AcArray<int>{0}));
  // The list given is not cleared.
  section->surfaceAt(1)->getPointIndexArray(b);
  EXPECT_EQ(b, (AcArray<int>{0, 0}));
  EXPECT_TRUE(section->surfaceAt(0)->contains(u"a1"));
  EXPECT_FALSE(section->surfaceAt(0)->contains(u"z"));
  // Without an older section as owner there are no points to select.
  RvRsSectionSurface alone(*section->surfaceAt(0));
  alone.setOwnerDbObject(nullptr);
  AcArray<int> none;
  alone.getPointIndexArray(none);
  EXPECT_EQ(none.length(), 0);
}

TEST_F(OldSection, ANewSectionAndNewRecordsHoldTheirDefaults) {
  RvDbSection section;
  EXPECT_EQ(section.pointCount(), 0);
  EXPECT_EQ(section.surfaceCount(), 0);
  EXPECT_EQ(section.volumeCount(), 0);
  EXPECT_TRUE(section.flag());
  EXPECT_TRUE(section.linkedId().isNull());
  EXPECT_EQ(section.styleSet().ownerDbObject(), &section);
  EXPECT_FALSE(RvDbSection::eraseEnable());
  const RvRsSectionPoint point;
  EXPECT_TRUE(point.visibility());
  EXPECT_TRUE(point.color().isByLayer());
  const RvRsSectionSurface surface;
  EXPECT_TRUE(surface.flag());
  EXPECT_TRUE(surface.color().isByLayer());
  EXPECT_FALSE(surface.autoUpdate());
  EXPECT_TRUE(surface.updateOnlyInterpolation());
  EXPECT_EQ(surface.precitionElevation(), 2);
  const RvRsSectionVolume volume;
  EXPECT_TRUE(volume.flag());
  EXPECT_EQ(volume.text(4), u"");
}

// Every field of the section and of its records, compared after a copy and after a save and reopen.
void expectOldSectionLike(const RvDbSection& read, const RvDbSection& expected) {
  EXPECT_EQ(read.name(), expected.name());
  EXPECT_EQ(read.number(), expected.number());
  EXPECT_EQ(read.flag(), expected.flag());
  ASSERT_EQ(read.pointCount(), expected.pointCount());
  for (int i = 0; i < read.pointCount(); ++i) {
    const RvRsSectionPoint* p = read.pointAt(i);
    const RvRsSectionPoint* q = expected.pointAt(i);
    EXPECT_EQ(p->ownerDbObject(), &read);
    EXPECT_EQ(p->offset(), q->offset());
    EXPECT_EQ(p->elevation(), q->elevation());
    EXPECT_EQ(p->code(), q->code());
    EXPECT_EQ(p->description(), q->description());
    EXPECT_EQ(p->visibility(), q->visibility());
    EXPECT_EQ(p->surfaceName(), q->surfaceName());
    EXPECT_TRUE(p->color() == q->color());
  }
  ASSERT_EQ(read.surfaceCount(), expected.surfaceCount());
  for (int i = 0; i < read.surfaceCount(); ++i) {
    const RvRsSectionSurface* s = read.surfaceAt(i);
    const RvRsSectionSurface* t = expected.surfaceAt(i);
    EXPECT_EQ(s->ownerDbObject(), &read);
    EXPECT_EQ(s->name(), t->name());
    EXPECT_EQ(s->secondText(), t->secondText());
    EXPECT_EQ(s->codes(), t->codes());
    EXPECT_EQ(s->flag(), t->flag());
    EXPECT_TRUE(s->color() == t->color());
    EXPECT_EQ(s->autoUpdate(), t->autoUpdate());
    EXPECT_EQ(s->updateOnlyInterpolation(), t->updateOnlyInterpolation());
    EXPECT_EQ(s->reliefSurfaceName(), t->reliefSurfaceName());
    EXPECT_EQ(s->createdObjectType(), t->createdObjectType());
    EXPECT_EQ(s->linkCodes(), t->linkCodes());
    EXPECT_EQ(s->number(), t->number());
    EXPECT_EQ(s->isAddThisAlignPoint(), t->isAddThisAlignPoint());
    EXPECT_EQ(s->isMarkPointType(), t->isMarkPointType());
    EXPECT_EQ(s->outBorderMode(), t->outBorderMode());
    EXPECT_EQ(s->outBorderElevation(), t->outBorderElevation());
    EXPECT_EQ(s->isRoundElevation(), t->isRoundElevation());
    EXPECT_EQ(s->precitionElevation(), t->precitionElevation());
  }
  ASSERT_EQ(read.volumeCount(), expected.volumeCount());
  for (int i = 0; i < read.volumeCount(); ++i) {
    for (int k = 0; k < RvRsSectionVolume::kTextCount; ++k)
      EXPECT_EQ(read.volumeAt(i)->text(k), expected.volumeAt(i)->text(k));
    EXPECT_EQ(read.volumeAt(i)->flag(), expected.volumeAt(i)->flag());
    EXPECT_TRUE(read.volumeAt(i)->color() == expected.volumeAt(i)->color());
  }
}

TEST_F(OldSection, ACopyOwnsCopiesOfEveryRecord) {
  std::unique_ptr<RvDbSection> section(filled());
  const RvDbSection copy(*section);
  expectOldSectionLike(copy, *section);
  EXPECT_NE(copy.pointAt(0), section->pointAt(0));
  RvDbSection assigned;
  assigned = *section;
  expectOldSectionLike(assigned, *section);
}

TEST_F(OldSection, SavedAndReopenedWithEveryField) {
  RvDbSection* section = filled();
  const AcDbObjectId linked = rvsctest::appendEntity(db, new RvDbSection);
  section->setLinkedId(linked);
  const std::unique_ptr<RvDbSection> expected(new RvDbSection(*section));
  const AcDbObjectId id = rvsctest::appendEntity(db, section);
  AcDbDatabase back(false, true);
  const AcDbObjectId reopened = rvsctest::saveAndReopen(db, back, id);
  AcDbObjectPointer<RvDbSection> read(reopened, AcDb::kForRead);
  ASSERT_EQ(read.openStatus(), Acad::eOk);
  expectOldSectionLike(*read.object(), *expected);
  EXPECT_EQ(read->linkedId(), rvsctest::sameIn(back, linked));
}

// A record of version 2 is refused with 301, version 0 reads nothing: the lists stay in both cases.
TEST_F(OldSection, NewerOrEmptyVersionsOfTheSectionLeaveItsLists) {
  std::unique_ptr<RvDbSection> section(filled());
  for (const Adesk::UInt32 version : {2u, 0u}) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    section->RvDbStyleEntity::dwgOutFields(&filer);
    filer.writeUInt32(version);
    EXPECT_EQ(readRecord(*section, rvsctest::filedBytes(filer), &db), version == 2 ? Acad::eMakeMeProxy : Acad::eOk);
    EXPECT_EQ(section->pointCount(), 3);
    EXPECT_EQ(section->surfaceCount(), 2);
    EXPECT_EQ(section->volumeCount(), 1);
  }
}

}  // namespace
