// The records of cross sections: a drawing saved and reopened keeps every field of a section with its
// points, overrides and label set (minor generators included); a hand-built version-1 record keeps the
// dynamic flag it was read into; newer records of the section, a point or an override are refused.
#include "../SectionTestSupport.h"
#include "dbobjptr.h"

namespace {

using rvsctest::SectionDrawingTest;

// Each test starts from a drawing that already holds a style branch, an alignment with its root, a
// sample line, a section source and a view. The order in SetUp matters: the line and the source
// take rootId, and the view takes lineId.
class CrossSectionFiling : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    branch = rvsctest::addStyleBranch(db);
    rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
    lineId = rvsctest::addLine(db, rootId, 30.0);
    sourceId = rvsctest::addSource(db, u"Проект", RvSc::kSourceDesignSection, rootId);
    {
      // The inner block ends the write access, so the source is closed again before the view is
      // added.
      AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForWrite);
      source->setSectionLabelSet(branch.standards[51]);
    }
    viewId = rvsctest::addView(db, lineId);
  }
  rvsctest::StyleBranch branch;
  AcDbObjectId rootId, lineId, sourceId, viewId;
};

TEST_F(CrossSectionFiling, ASectionWithPointsOverridesAndLabelsSurvivesReopening) {
  // The third elevation is the no-value marker -1e20, which has to come back as it is, like a
  // measured one.
  const AcDbObjectId sectionId =
      rvsctest::addSection(db, sourceId, lineId, {AcGePoint2d(-6, 101.5), AcGePoint2d(0, 102), AcGePoint2d(6, -1e20)});
  {
    // The pointer closes the section at the end of this block, so the changes are in the drawing
    // before it is saved.
    AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite);
    section->setSectionNumber(7);
    section->setSourceNumber(2);
    section->setShowTooltip(false);
    section->setIsDinamicMode(false);
    // Points are kept in order of offset, so index 1 is the point at offset 0.
    RvRsCrossSectionPoint* point = section->pointAt(1);
    point->setCode(u"Ось");
    point->setDescription(u"Ось трассы");
    point->setVisibility(false);
    RvRsCrossSectionOverride* record = section->override(viewId);
    record->setDrawSection(false);
    record->setOverrideStyle(true);
    record->setOverrideLabelSet(true);
    record->setStyleId(branch.standards[15]);
    // Emptied first, so that the segment generator appended next is the only one, found at index 0
    // after reopening.
    record->labelSet().removeAll();
    record->labelSet().append(RvRsCrossSectionGenerator::kSegments, branch.standards[53]);
    RvRsCrossSectionGenerator* major =
        section->labelSet().append(RvRsCrossSectionGenerator::kOffsetMajor, branch.standards[55]);
    major->setStep(10.0);
    // The test never deletes this generator: minorAppend hands it to the major one.
    auto* nested = new RvRsCrossSectionGenerator;
    nested->setGeneratorType(RvRsCrossSectionGenerator::kOffsetMinor);
    nested->setStep(2.0);
    // Nested inside the major generator and not appended to the set, so it does not count among
    // the set's own generators.
    major->minorAppend(nested);
  }
  // Built without the default drawing contents, as a database that a file is read into has to be.
  AcDbDatabase back(false, true);
  // Object ids belong to one database, so every id of db is translated by sameIn before it is
  // compared with one read from back.
  const AcDbObjectId backId = rvsctest::saveAndReopen(db, back, sectionId);
  AcDbObjectPointer<RvDbCrossSection> section(backId, AcDb::kForRead);
  ASSERT_EQ(section.openStatus(), Acad::eOk);
  EXPECT_EQ(section->sectionNumber(), 7);
  EXPECT_EQ(section->sourceNumber(), 2);
  EXPECT_EQ(section->sourceId(), rvsctest::sameIn(back, sourceId));
  EXPECT_EQ(section->sampleLineId(), rvsctest::sameIn(back, lineId));
  EXPECT_FALSE(section->showTooltip());
  EXPECT_FALSE(section->isDinamicMode());
  // No name was set on the section: it answers the name given to its source in SetUp.
  EXPECT_EQ(section->name(), u"Проект");
  ASSERT_EQ(section->pointCount(), 3);
  // The values are compared exactly, since filing must not round a double.
  const struct { double offset, elevation; } points[] = {{-6, 101.5}, {0, 102}, {6, -1e20}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(section->pointAt(i)->offset(), points[i].offset);
    EXPECT_EQ(section->pointAt(i)->elevation(), points[i].elevation);
    // The owner has to be the reopened section itself, so it must be set again on reading.
    EXPECT_EQ(section->pointAt(i)->ownerDbObject(), section.object());
  }
  EXPECT_EQ(section->pointAt(1)->code(), u"Ось");
  EXPECT_EQ(section->pointAt(1)->description(), u"Ось трассы");
  EXPECT_FALSE(section->pointAt(1)->visibility());
  EXPECT_TRUE(section->pointAt(0)->visibility());
  ASSERT_EQ(section->overrideCount(), 1);
  const RvRsCrossSectionOverride* record = section->overrideAt(0);
  EXPECT_EQ(record->sourceObjectId(), rvsctest::sameIn(back, viewId));
  EXPECT_FALSE(record->drawSection());
  EXPECT_TRUE(record->overrideStyle());
  EXPECT_TRUE(record->overrideLabelSet());
  EXPECT_EQ(record->styleId(), rvsctest::sameIn(back, branch.standards[15]));
  ASSERT_EQ(record->labelSet().count(), 1);
  EXPECT_EQ(record->labelSet().at(0)->styleId(), rvsctest::sameIn(back, branch.standards[53]));
  // A generator of an embedded set names the section as its owner, while one in a free-standing
  // set names the set.
  EXPECT_EQ(record->labelSet().at(0)->ownerDbObject(), section.object());
  const RvDbCrossSectionLabelSet& labels = section->labelSet();
  // The major generator was appended last and stands at index 2, so the section already had two
  // generators before the test added its own.
  ASSERT_EQ(labels.count(), 3);
  const RvRsCrossSectionGenerator* major = labels.at(2);
  EXPECT_EQ(major->generatorType(), RvRsCrossSectionGenerator::kOffsetMajor);
  EXPECT_EQ(major->styleId(), rvsctest::sameIn(back, branch.standards[55]));
  EXPECT_EQ(major->step(), 10.0);
  ASSERT_EQ(major->minorCount(), 1);
  EXPECT_EQ(major->minorAt(0)->step(), 2.0);
  EXPECT_EQ(major->minorAt(0)->ownerDbObject(), section.object());
}

// A version-1 record (no dynamic flag) read into a new section keeps its flag; version 3 gives 301 and
// leaves the section as it was.
TEST_F(CrossSectionFiling, AVersionOneRecordKeepsTheDynamicFlagAndVersionThreeIsRefused) {
  // Writes the fields in the order the section reads them. Only the version number differs between
  // calls, so the outcome depends on it alone.
  auto record = [&](Adesk::UInt32 version) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    RvDbCrossSection base;
    // The qualified call writes just the base class part. A virtual call would add the section's
    // own fields, which are written by hand below.
    base.RvDbStyleEntity::dwgOutFields(&filer);
    filer.writeUInt32(version);
    base.labelSet().dwgOutFields(&filer);
    filer.writeInt32(4);  // section number
    filer.writeInt32(5);  // source number
    filer.writeHardPointerId(AcDbHardPointerId(sourceId));
    // The number of points, followed by that many point records.
    filer.writeInt32(1);
    RvRsCrossSectionPoint(2.0, 3.0).dwgOutFields(&filer);
    filer.writeHardPointerId(AcDbHardPointerId(lineId));
    filer.writeBool(false);  // tooltip
    filer.writeInt32(0);     // overrides
    return rvsctest::filedBytes(filer);
  };
  RvDbCrossSection section;
  ASSERT_EQ(rvsctest::readRecord(section, record(1), &db), Acad::eOk);
  // The record says nothing about the flag, so this is the value a new section starts with.
  EXPECT_TRUE(section.isDinamicMode());
  EXPECT_EQ(section.sectionNumber(), 4);
  EXPECT_EQ(section.sourceNumber(), 5);
  EXPECT_EQ(section.sampleLineId(), lineId);
  ASSERT_EQ(section.pointCount(), 1);
  EXPECT_EQ(section.pointAt(0)->position(), AcGePoint2d(2, 3));
  EXPECT_FALSE(section.showTooltip());
  // With the flag turned off, a second read shows that it is kept and not set back to true by the
  // reader.
  section.setIsDinamicMode(false);
  ASSERT_EQ(rvsctest::readRecord(section, record(1), &db), Acad::eOk);
  EXPECT_FALSE(section.isDinamicMode());
  EXPECT_EQ(rvsctest::readRecord(section, record(3), &db), Acad::eMakeMeProxy);
  // Still one point after two accepted reads and a refused one: reading replaces the points and
  // does not add to them.
  EXPECT_EQ(section.pointCount(), 1);
  EXPECT_EQ(section.sectionNumber(), 4);
}

// Newer point and override records are refused with 301; an unknown older version reads nothing.
TEST_F(CrossSectionFiling, NewerPointAndOverrideRecordsAreRefused) {
  AcDbBinaryDwgFiler point(AcDb::kFileFiler, &db);
  // Counted from the current version, so the record stays newer when that number is raised.
  // Nothing follows the version, so the refusal has to come before any field is read.
  point.writeUInt32(RvRsCrossSectionPoint::kCurrentVersionNumber + 1);
  RvRsCrossSectionPoint read(1.0, 2.0);
  EXPECT_EQ(rvsctest::readRecord(read, rvsctest::filedBytes(point), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(read.position(), AcGePoint2d(1, 2));
  AcDbBinaryDwgFiler none(AcDb::kFileFiler, &db);
  // Version 0 is below the first version: the read reports success, yet the point keeps the
  // position (1, 2) it was built with.
  none.writeUInt32(0);
  EXPECT_EQ(rvsctest::readRecord(read, rvsctest::filedBytes(none), &db), Acad::eOk);
  EXPECT_EQ(read.position(), AcGePoint2d(1, 2));
  AcDbBinaryDwgFiler record(AcDb::kFileFiler, &db);
  record.writeUInt32(RvRsCrossSectionOverride::kCurrentVersionNumber + 1);
  // Built with a view id, so that the check after the refused read can show the id was left alone.
  RvRsCrossSectionOverride override(viewId);
  EXPECT_EQ(rvsctest::readRecord(override, rvsctest::filedBytes(record), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(override.sourceObjectId(), viewId);
}

}  // namespace
