// The design section's drawing record: the current layout written and read back field by field, the
// records of earlier versions (applied assembly without its version, plane normal from version 2, the
// dropped flag of version 3), a newer version refused, and a drawing saved and opened again, also with a
// sample line whose design section is an object of another class.
#include <gtest/gtest.h>

#include <vector>

#include "../../fuzz/CorridorTargetFuzzRecords.h"
#include "CorridorRedSectionSupport.h"
#include "RvRsAppliedSubassembly.h"
#include "rvdbtest.h"

namespace {

using rvcrred::RedSectionTest;

// What the hand-built record holds besides the targets and the applied assembly.
struct RedRecordFields {
  AcGePoint2d scales{1.0, 10.0};
  AcGePoint2d insertion{250.0, -40.5};
  AcGePoint3d origin{50.0, 0.0, 105.0};
  AcGeVector3d normal{-1.0, 0.0, 0.0};
};

// A design-section record written by hand as a writer of the version would file it: the styled base of
// `base`, the version, assembly, sample line, profile and style set ids, the targets, the applied
// assembly (with its version from version 4 on), the view scales, insertion and origin points, the
// plane normal from version 2 on and the dropped flag of version 3.
std::string redHandRecord(const RvDbRedSection& base, Adesk::UInt32 version, const AcDbObjectId& ids,
                          const AcArray<RvRsTarget*>& targets, const RvRsAppliedAssembly& applied,
                          const RedRecordFields& fields, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  base.RvDbStyleEntity::dwgOutFields(&filer);
  filer.writeUInt32(version);
  for (int i = 0; i < 4; ++i) filer.writeHardPointerId(ids);
  filer.writeUInt32(static_cast<Adesk::UInt32>(targets.length()));
  for (const RvRsTarget* target : targets) target->dwgOutFields(&filer);
  if (version >= 4) {
    applied.dwgOutFields(&filer);
  } else {
    // The layout without version: the applied subassemblies, then the shifts.
    filer.writeUInt32(0);
    filer.writeUInt32(1);
    filer.writePoint2d(AcGePoint2d(5.0, 0.25));
    filer.writeInt32(1);
  }
  filer.writePoint2d(fields.scales);
  filer.writePoint2d(fields.insertion);
  filer.writePoint3d(fields.origin);
  if (version >= 2) filer.writeVector3d(fields.normal);
  if (version == 3) filer.writeBoolean(Adesk::kTrue);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

void expectSameTargets(const RvDbRedSection& a, const RvDbRedSection& b) {
  AcArray<RvRsTarget*> mine, theirs;
  a.getTargets(mine);
  b.getTargets(theirs);
  ASSERT_EQ(mine.length(), theirs.length());
  for (int i = 0; i < mine.length(); ++i) {
    EXPECT_TRUE(rvcrtargetfuzz::sameFiledTarget(*mine[i], *theirs[i])) << i;
    EXPECT_EQ(theirs[i]->ownerDbObject(), &b);
  }
}

TEST_F(RedSectionTest, TheCurrentRecordReadsBackEveryField) {
  RvDbRedSection section;
  rvcrredfuzz::fillSample(section, lineId, profileId);
  RvDbRedSection filed;
  const RedRecordFields fields;
  AcArray<RvRsTarget*> targets;
  section.getTargets(targets);
  const std::string bytes = redHandRecord(section, 4, assemblyId, targets, section.appliedAssembly(), fields, db);
  ASSERT_EQ(rvcrtest::readRecord(filed, bytes, db), Acad::eOk);
  EXPECT_EQ(filed.name(), section.name());
  EXPECT_EQ(filed.assemblyId(), assemblyId);
  EXPECT_EQ(filed.sampleLineId(), assemblyId);
  EXPECT_EQ(filed.profileId(), assemblyId);
  EXPECT_EQ(filed.corridorStyleSet(), assemblyId);
  EXPECT_EQ(filed.viewScales(), fields.scales);
  EXPECT_EQ(filed.insertionPoint(), fields.insertion);
  EXPECT_EQ(filed.originPoint(), fields.origin);
  EXPECT_EQ(filed.planeNormal(), fields.normal);
  expectSameTargets(section, filed);
  EXPECT_EQ(rvcrappliedasmfuzz::drawingBytes(filed.appliedAssembly(), db),
            rvcrappliedasmfuzz::drawingBytes(section.appliedAssembly(), db));
  EXPECT_EQ(filed.appliedAssembly().ownerDbObject(), &filed);
  EXPECT_EQ(filed.isModeCalculated(), 0);
  // The writer files exactly that layout.
  EXPECT_EQ(rvcrredfuzz::drawingBytes(filed, db), bytes);
}

TEST_F(RedSectionTest, EarlierVersionsReadTheirLayouts) {
  RvDbRedSection section;
  rvcrredfuzz::fillSample(section, lineId, profileId);
  AcArray<RvRsTarget*> targets;
  section.getTargets(targets);
  const RedRecordFields fields;
  for (Adesk::UInt32 version = 0; version <= 3; ++version) {
    SCOPED_TRACE(version);
    RvDbRedSection read;
    const std::string bytes =
        redHandRecord(section, version, assemblyId, targets, section.appliedAssembly(), fields, db);
    ASSERT_EQ(rvcrtest::readRecord(read, bytes, db), Acad::eOk);
    expectSameTargets(section, read);
    AcGePoint2d shift;
    ASSERT_TRUE(read.appliedAssembly().getAssemblyShiftOffsetElevation(1, shift));
    EXPECT_EQ(shift, AcGePoint2d(5.0, 0.25));
    EXPECT_EQ(read.appliedAssembly().appliedSubassembliesCount(), 0);
    EXPECT_EQ(read.originPoint(), fields.origin);
    // Before version 2 the normal stays as constructed until the next calculation.
    EXPECT_EQ(read.planeNormal(), version >= 2 ? fields.normal : AcGeVector3d(0, 0, 0));
    // Filed again in the current layout.
    const std::string again = rvcrredfuzz::drawingBytes(read, db);
    RvDbRedSection back;
    ASSERT_EQ(rvcrtest::readRecord(back, again, db), Acad::eOk);
    EXPECT_EQ(rvcrredfuzz::drawingBytes(back, db), again);
  }
}

TEST_F(RedSectionTest, ANewerVersionIsRefusedAndTheSectionKept) {
  RvDbRedSection section;
  rvcrredfuzz::fillSample(section, lineId, profileId);
  AcArray<RvRsTarget*> targets;
  section.getTargets(targets);
  const std::string bytes =
      redHandRecord(section, 5, assemblyId, targets, section.appliedAssembly(), RedRecordFields{}, db);
  RvDbRedSection read;
  read.setProfileId(laneId);
  EXPECT_EQ(rvcrtest::readRecord(read, bytes, db), static_cast<Acad::ErrorStatus>(301));
  EXPECT_EQ(read.profileId(), laneId);
  EXPECT_TRUE(read.assemblyId().isNull());
  AcArray<RvRsTarget*> held;
  read.getTargets(held);
  EXPECT_TRUE(held.isEmpty());
}

TEST_F(RedSectionTest, ADamagedAppliedAssemblyLeavesTheSectionAsItWas) {
  RvDbRedSection section;
  rvcrredfuzz::fillSample(section, lineId, profileId);
  AcArray<RvRsTarget*> targets;
  section.getTargets(targets);
  RvRsAppliedAssembly newer;
  const std::string applied = rvcrappliedasmfuzz::drawingBytes(newer, db);
  const std::string good =
      redHandRecord(section, 4, assemblyId, targets, section.appliedAssembly(), RedRecordFields{}, db);
  // The applied assembly's own version raised above what it reads: the status is passed on.
  const std::string head = redHandRecord(section, 4, assemblyId, targets, newer, RedRecordFields{}, db);
  const size_t at = head.rfind(applied);
  ASSERT_NE(at, std::string::npos);
  const std::string damaged = rvcrtest::withVersion(head, RvRsAppliedAssembly::kCurrentVersionNumber, 9, at);
  RvDbRedSection read;
  read.setProfileId(laneId);
  EXPECT_EQ(rvcrtest::readRecord(read, damaged, db), static_cast<Acad::ErrorStatus>(301));
  EXPECT_EQ(read.profileId(), laneId);
  AcArray<RvRsTarget*> held;
  read.getTargets(held);
  EXPECT_TRUE(held.isEmpty());
  ASSERT_EQ(rvcrtest::readRecord(read, good, db), Acad::eOk);
}

TEST_F(RedSectionTest, ASavedDrawingOpensWithTheCalculatedSection) {
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    section->calculate();
    section->setName(u"ПС 50");
  }
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  const std::string bytes = rvcrredfuzz::drawingBytes(*section.object(), db);
  RvDbRedSection back;
  ASSERT_EQ(rvcrtest::readRecord(back, bytes, db), Acad::eOk);
  EXPECT_EQ(back.name(), CString(u"ПС 50"));
  EXPECT_EQ(back.sampleLineId(), lineId);
  EXPECT_EQ(back.assemblyId(), assemblyId);
  EXPECT_EQ(back.profileId(), profileId);
  EXPECT_EQ(back.corridorStyleSet(), section->corridorStyleSet());
  EXPECT_EQ(back.originPoint(), section->originPoint());
  EXPECT_EQ(back.planeNormal(), section->planeNormal());
  EXPECT_EQ(back.insertionPoint(), section->insertionPoint());
  EXPECT_EQ(back.viewScales(), section->viewScales());
  expectSameTargets(*section.object(), back);
  AcArray<RvRsCorridorPoint*> mine, theirs;
  section->appliedAssembly().getPoints(mine);
  back.appliedAssembly().getPoints(theirs);
  ASSERT_EQ(mine.length(), theirs.length());
  for (int i = 0; i < mine.length(); ++i) EXPECT_EQ(mine[i]->asPoint2d(), theirs[i]->asPoint2d());
  EXPECT_EQ(rvcrredfuzz::drawingBytes(back, db), bytes);
}

// The whole drawing written to a file and read again: the section comes back with every field, its ids
// naming the same objects, and still linked with its sample line.
TEST_F(RedSectionTest, TheDrawingFileKeepsTheSectionAndItsLinks) {
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    section->calculate();
    section->setName(u"ПС 50");
  }
  std::vector<Adesk::UInt8> file;
  ASSERT_EQ(db->writeToBuffer(file), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(file.data(), file.size()), Acad::eOk);
  const auto same = [&](const AcDbObjectId& id) {
    AcDbObjectId found;
    if (id.isNull()) return found;
    EXPECT_EQ(back.getAcDbObjectId(found, false, id.handle()), Acad::eOk);
    return found;
  };
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  AcDbObjectPointer<RvDbRedSection> reopened(same(sectionId), AcDb::kForRead);
  ASSERT_EQ(reopened.openStatus(), Acad::eOk);
  EXPECT_EQ(reopened->name(), CString(u"ПС 50"));
  EXPECT_EQ(reopened->sampleLineId(), same(lineId));
  EXPECT_EQ(reopened->assemblyId(), same(assemblyId));
  EXPECT_EQ(reopened->profileId(), same(profileId));
  EXPECT_EQ(reopened->corridorStyleSet(), same(section->corridorStyleSet()));
  EXPECT_EQ(reopened->originPoint(), section->originPoint());
  EXPECT_EQ(reopened->planeNormal(), section->planeNormal());
  EXPECT_EQ(reopened->insertionPoint(), section->insertionPoint());
  EXPECT_EQ(reopened->viewScales(), section->viewScales());
  EXPECT_EQ(reopened->isModeCalculated(), section->isModeCalculated());
  AcArray<RvRsTarget*> mine, theirs;
  section->getTargets(mine);
  reopened->getTargets(theirs);
  ASSERT_EQ(theirs.length(), mine.length());
  for (int i = 0; i < mine.length(); ++i) {
    EXPECT_EQ(theirs[i]->key(), mine[i]->key());
    EXPECT_EQ(theirs[i]->subassemblyId(), same(mine[i]->subassemblyId()));
  }
  AcArray<RvRsCorridorPoint*> points, pointsBack;
  section->appliedAssembly().getPoints(points);
  reopened->appliedAssembly().getPoints(pointsBack);
  ASSERT_EQ(pointsBack.length(), points.length());
  for (int i = 0; i < points.length(); ++i) EXPECT_EQ(pointsBack[i]->asPoint2d(), points[i]->asPoint2d());
  AcDbObjectPointer<RvDbSampleLine> line(same(lineId), AcDb::kForRead);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  EXPECT_EQ(line->redSectionId(), reopened->objectId());
}

// The section module reads the line's design section by the corridor's registered class name: with the
// corridor's classes registered, a layer there is reported and set to null.
TEST_F(RedSectionTest, ALinesDesignSectionAtAnotherClassIsReportedAndSetToNull) {
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    line->setRedSectionId(db->layerZero());
  }
  rvdbtest::expectReopenedWithWrongClassNull<RvDbSampleLine>(*db, lineId, db->layerZero(), "RvDbRedSection",
                                                             [](const RvDbSampleLine& l) { return l.redSectionId(); });
}

}  // namespace
