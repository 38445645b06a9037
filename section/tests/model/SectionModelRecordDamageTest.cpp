// Damaged records of the section model's second half: every cut of a small valid cross-section label
// generator, label set, section point, per-view override, cross section, section source, settings
// object, style-set entry and style set is refused and leaves the object as it was; every single-byte
// change is refused or read as the format allows, never crashing or hanging, and what is taken answers
// its queries and files itself again. The valid records are the seeds of the fuzz target
// section_records; a drawing of a source and its section damaged behind its checksum is refused,
// reported or read as the same drawing.
#include <memory>

#include "../../fuzz/SectionFuzzRecords.h"
#include "../SectionTestSupport.h"
#include "RvDbSectionStyleSet.h"
#include "RvDbSettingsSection.h"
#include "dbobjptr.h"
#include "rvdamage.h"
#include "rvdwgchanges.h"

namespace {

using rvsctest::readRecord;
using rvsctest::recordBytes;

// The seeds of the fuzz target begin with the kind of record they hold.
constexpr char kSeedGenerator = 'g';
constexpr char kSeedLabelSet = 'b';
constexpr char kSeedPoint = 'p';
constexpr char kSeedOverride = 'o';
constexpr char kSeedSection = 'c';
constexpr char kSeedSource = 's';
constexpr char kSeedSettings = 't';
constexpr char kSeedStyleCode = 'e';
constexpr char kSeedStyleSet = 'y';
// The records of sections and settings are the largest: every other byte is changed.
constexpr size_t kLargeRecordStride = 2;

std::string seeded(char kind, const std::string& bytes) { return std::string(1, kind) + bytes; }

// A label set with a major generator that owns a minor one, a minor generator and a break-point one.
void fillLabels(RvDbCrossSectionLabelSet& set) {
  RvRsCrossSectionGenerator* major = set.append(RvRsCrossSectionGenerator::kOffsetMajor, AcDbObjectId::kNull);
  major->setStep(10.0);
  major->setStationDataName(u"Д");
  auto* nested = new RvRsCrossSectionGenerator;
  nested->setStep(2.0);
  major->minorAppend(nested);
  set.append(RvRsCrossSectionGenerator::kOffsetMinor, AcDbObjectId::kNull);
  set.append(RvRsCrossSectionGenerator::kBreakPoints, AcDbObjectId::kNull);
}

// A section taken from damaged bytes owns its records, answers its queries and files itself again.
void askSection(RvDbCrossSection& section, AcDbDatabase* db) {
  for (int i = 0; i < section.pointCount(); ++i) EXPECT_EQ(section.pointAt(i)->ownerDbObject(), &section);
  for (int i = 0; i < section.overrideCount(); ++i) EXPECT_EQ(section.overrideAt(i)->ownerDbObject(), &section);
  rvscfuzz::askCrossSection(section, db);
}

class SectionModelRecordDamage : public rvsctest::SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    branch = rvsctest::addStyleBranch(db);
    rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
    lineId = rvsctest::addLine(db, rootId, 40.0);
    sourceId = rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface, rootId);
    viewId = rvsctest::addView(db, lineId);
    sectionId = rvsctest::addSection(db, sourceId, lineId, {AcGePoint2d(-5, 10), AcGePoint2d(5, 11)});
    AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite);
    section->pointAt(0)->setCode(u"Л");
    fillLabels(section->labelSet());
  }
  rvsctest::StyleBranch branch;
  AcDbObjectId rootId, lineId, sourceId, viewId, sectionId;
};

TEST_F(SectionModelRecordDamage, EveryCutOrChangedGeneratorAndLabelSet) {
  RvDbCrossSectionLabelSet set;
  fillLabels(set);
  const std::string generator = recordBytes(*set.at(0), &db);
  rvdamage::writeSeed("section_records", "generator", seeded(kSeedGenerator, generator));
  rvdamage::forEachPrefix(generator, [&](const std::string& cut) {
    RvRsCrossSectionGenerator read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.minorCount(), 0);
    EXPECT_EQ(read.step(), 100.0);
  });
  rvdamage::forEachByteChange(generator, [&](const std::string& changed) {
    RvRsCrossSectionGenerator read;
    if (readRecord(read, changed, &db) != Acad::eOk) return;
    read.generatorName();
    recordBytes(read, &db);
  });
  const std::string labels = recordBytes(set, &db);
  rvdamage::writeSeed("section_records", "label-set", seeded(kSeedLabelSet, labels));
  rvdamage::forEachPrefix(labels, [&](const std::string& cut) {
    RvDbCrossSectionLabelSet read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.count(), 0);
  });
  rvdamage::forEachByteChange(labels, [&](const std::string& changed) {
    RvDbCrossSectionLabelSet read;
    if (readRecord(read, changed, &db) != Acad::eOk) return;
    for (int i = 0; i < read.count(); ++i) EXPECT_EQ(read.at(i)->ownerDbObject(), &read);
    read.sort();
    recordBytes(read, &db);
  });
}

TEST_F(SectionModelRecordDamage, EveryCutOrChangedPointAndOverride) {
  RvRsCrossSectionPoint point(3.0, -1e20);
  point.setDescription(u"Т");
  const std::string pointBytes = recordBytes(point, &db);
  rvdamage::writeSeed("section_records", "point", seeded(kSeedPoint, pointBytes));
  rvdamage::forEachPrefix(pointBytes, [&](const std::string& cut) {
    RvRsCrossSectionPoint read(7.0, 8.0);
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.position(), AcGePoint2d(7, 8));
  });
  rvdamage::forEachByteChange(pointBytes, [&](const std::string& changed) {
    RvRsCrossSectionPoint read;
    if (readRecord(read, changed, &db) == Acad::eOk) recordBytes(read, &db);
  });
  AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForRead);
  const std::string record = recordBytes(*section->overrideAt(0), &db);
  section.close();
  rvdamage::writeSeed("section_records", "override", seeded(kSeedOverride, record));
  rvdamage::forEachPrefix(record, [&](const std::string& cut) {
    RvRsCrossSectionOverride read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.labelSet().count(), 0);
    EXPECT_TRUE(read.drawSection());
  });
  rvdamage::forEachByteChange(record, [&](const std::string& changed) {
    RvRsCrossSectionOverride read;
    if (readRecord(read, changed, &db) == Acad::eOk) recordBytes(read, &db);
  });
}

TEST_F(SectionModelRecordDamage, EveryCutOrChangedCrossSection) {
  AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForRead);
  const std::string valid = recordBytes(*section.object(), &db);
  section.close();
  rvdamage::writeSeed("section_records", "cross-section", seeded(kSeedSection, valid));
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbCrossSection read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.pointCount(), 0);
    EXPECT_EQ(read.labelSet().count(), 0);
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        RvDbCrossSection read;
        if (readRecord(read, changed, &db) != Acad::eOk) return;
        askSection(read, &db);
      },
      kLargeRecordStride);
}

TEST_F(SectionModelRecordDamage, EveryCutOrChangedSource) {
  {
    AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForWrite);
    source->setLinkCodeArray(AcArray<CString>{u"Верх", u"Низ"});
    source->setBlackSourceName(u"Проект");
  }
  AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForRead);
  const std::string valid = recordBytes(*source.object(), &db);
  source.close();
  rvdamage::writeSeed("section_records", "source", seeded(kSeedSource, valid));
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbCrossSectionSource read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_TRUE(read.linkCodes().isEmpty());
    EXPECT_EQ(read.blackSourceName(), u"");
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbCrossSectionSource read;
    if (readRecord(read, changed, &db) != Acad::eOk) return;
    read.outBorderMode();
    recordBytes(read, &db);
  });
}

TEST_F(SectionModelRecordDamage, EveryCutOrChangedSettings) {
  AcDbObjectPointer<RvDbSettingsSection> settings(branch.settings, AcDb::kForRead);
  const std::string valid = recordBytes(*settings.object(), &db);
  settings.close();
  rvdamage::writeSeed("section_records", "settings", seeded(kSeedSettings, valid));
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbSettingsSection read(&db);
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.sourceManual_Layer(), u"");
    EXPECT_EQ(read.savedSettingsVersion(), 0);
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        RvDbSettingsSection read(&db);
        if (readRecord(read, changed, &db) != Acad::eOk) return;
        read.upgradeDefault(&db);
        recordBytes(read, &db);
      },
      kLargeRecordStride);
}

TEST_F(SectionModelRecordDamage, EveryCutOrChangedStyleSetAndEntry) {
  RvRsSectionStyleSetCode entry;
  entry.setDescription(u"Описание");
  entry.setOtherSurface(u"Вторая");
  const std::string entryBytes = recordBytes(entry, &db);
  rvdamage::writeSeed("section_records", "style-code", seeded(kSeedStyleCode, entryBytes));
  rvdamage::forEachPrefix(entryBytes, [&](const std::string& cut) {
    RvRsSectionStyleSetCode read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.description(), u"");
  });
  rvdamage::forEachByteChange(entryBytes, [&](const std::string& changed) {
    RvRsSectionStyleSetCode read;
    if (readRecord(read, changed, &db) == Acad::eOk) recordBytes(read, &db);
  });
  // A set with a listed surface entry, read from a record as the commands that fill it leave one.
  RvDbSectionStyleSet set;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  set.RvDbLabelSet::dwgOutFields(&filer);
  filer.writeUInt32(RvDbSectionStyleSet::kCurrentVersionNumber);
  for (int kind = 0; kind < 3; ++kind) {
    entry.dwgOutFields(&filer);
    entry.dwgOutFields(&filer);
    filer.writeInt32(kind == 1 ? 1 : 0);
    if (kind == 1) entry.dwgOutFields(&filer);
  }
  filer.writeBool(true);
  filer.writeDouble(2.0);
  ASSERT_EQ(readRecord(set, rvsctest::filedBytes(filer), &db), Acad::eOk);
  const std::string valid = recordBytes(set, &db);
  rvdamage::writeSeed("section_records", "style-set", seeded(kSeedStyleSet, valid));
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbSectionStyleSet read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.surfaceCodeNoCodes()->code(), u"<БЕЗ КОДА>");
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbSectionStyleSet read;
    if (readRecord(read, changed, &db) != Acad::eOk) return;
    read.surfaceAt(u"");
    recordBytes(read, &db);
  });
}

// A source and its section, with its points and label set, in a drawing: each changed byte is refused,
// reported or changes a value only. The drawing has no style branch (a generator's label style is read
// by the label module without its kind) and no view (the test's view is no view class of its own, so a
// handle changed to another styled entity would pass for it); the override records have the record
// tests above.
class SectionSourceRecordDamage : public rvsctest::SectionDrawingTest {};

TEST_F(SectionSourceRecordDamage, EveryByteOfADrawingChangedIsRefusedOrReportedOrChangesAValueOnly) {
  AcDbObjectId rootId;
  rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
  const AcDbObjectId lineId = rvsctest::addLine(db, rootId, 40.0);
  const AcDbObjectId sourceId = rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface, rootId);
  const AcDbObjectId sectionId = rvsctest::addSection(db, sourceId, lineId, {AcGePoint2d(-5, 10), AcGePoint2d(5, 11)});
  {
    AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite);
    fillLabels(section->labelSet());
  }
  const std::string file = rvdwg::fileOf(db);
  rvdamage::writeSeed("section_drawing", "cross-section.dwg", file);
  rvdwg::expectNoSilentChangeFrom(file, u"RvDbCrossSectionSource", 3);
}

}  // namespace
