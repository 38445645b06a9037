// Damaged section records: every cut of a small valid sample point, projection set, sample line and
// sections root is refused, and every single-byte change is refused or read as the format allows, never
// crashing or hanging; what is taken answers its queries and files itself again. The valid records are
// the seeds of the fuzz target section_line_records; a drawing of a root and its line damaged behind its
// checksum is refused, reported or read as the same drawing.
#include <memory>

#include "../SectionTestSupport.h"
#include "dbobjptr.h"
#include "rvdamage.h"
#include "rvdwgchanges.h"

namespace {

using rvsctest::readRecord;
using rvsctest::recordBytes;

// The seeds of the fuzz target begin with the kind of record they hold (the target reads the rest by it).
constexpr char kSeedSamplePoint = 'p';
constexpr char kSeedProjections = 'j';
constexpr char kSeedLine = 'l';
constexpr char kSeedRoot = 'r';
// The sample line's record is the largest: every other byte is changed.
constexpr size_t kLineStride = 2;

class SectionRecordDamage : public rvsctest::SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    alignmentId = rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
    lineId = rvsctest::addLine(db, rootId, 40.0, 1.2, 6.0, 9.0, u"Линия");
    // A cross section of the line, which lists it.
    rvsctest::addSection(db, rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface, rootId), lineId);
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    line->setIsDynamicName(true);
    line->setNameContent(u"<[Следующий счетчик]>");
    RvRsSamplePoint* point = line->samplePointAppend(2.0, 7.5);
    point->setName(u"Т");
    point->setAdditionalCodes(AcArray<CString>{u"К"});
    auto* projection = new RvRsProjectionSection;
    projection->setName(u"П");
    projection->appendPoint(AcGePoint2d(1, 2));
    line->projectionSet().append(projection);
  }
  AcDbObjectId alignmentId, rootId, lineId;
};

// A line taken from damaged bytes answers its geometric queries and files itself again.
void askLine(RvDbSampleLine& line, AcDbDatabase* db) {
  for (int i = 0; i < line.countSamplePoint(); ++i) EXPECT_EQ(line.samplePointAt(i)->ownerDbObject(), &line);
  for (int i = 0; i < line.projectionSet().count(); ++i) EXPECT_EQ(line.projectionSet().at(i)->ownerDbObject(), &line);
  line.leftOffset();
  line.rightOffset();
  line.pointLocation(1.0);
  line.pointOffset(AcGePoint2d(40, 1));
  AcGePoint3d start;
  line.getStartPoint(start);
  AcArray<void*> models;
  if (line.model2d(models)) {
    for (void* model : models) delete static_cast<AcDbEntity*>(model);
  }
  recordBytes(line, db);
}

TEST_F(SectionRecordDamage, EveryCutOrChangedSamplePoint) {
  RvRsSamplePoint point;
  point.setName(u"Т");
  point.setAdditionalCodes(AcArray<CString>{u"К", u"Л"});
  point.setCoordinate(AcGePoint2d(1, 2));
  const std::string valid = recordBytes(point);
  rvdamage::writeSeed("section_line_records", "sample-point", std::string(1, kSeedSamplePoint) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvRsSamplePoint read;
    EXPECT_NE(readRecord(read, cut), Acad::eOk) << cut.size();
    EXPECT_EQ(read.name(), u"");
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvRsSamplePoint read;
    if (readRecord(read, changed) != Acad::eOk) return;
    recordBytes(read);
  });
}

TEST_F(SectionRecordDamage, EveryCutOrChangedProjectionSet) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  const std::string valid = recordBytes(line->projectionSet(), &db);
  rvdamage::writeSeed("section_line_records", "projections", std::string(1, kSeedProjections) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvRsProjectionSectionSet read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.count(), 0);
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvRsProjectionSectionSet read;
    if (readRecord(read, changed, &db) != Acad::eOk) return;
    recordBytes(read, &db);
  });
}

TEST_F(SectionRecordDamage, EveryCutOrChangedSampleLine) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  const std::string valid = recordBytes(*line.object(), &db);
  line.close();
  rvdamage::writeSeed("section_line_records", "sample-line", std::string(1, kSeedLine) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbSampleLine read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.countSamplePoint(), 0);
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        RvDbSampleLine read;
        if (readRecord(read, changed, &db) != Acad::eOk) return;
        askLine(read, &db);
      },
      kLineStride);
}

TEST_F(SectionRecordDamage, EveryCutOrChangedSectionsRoot) {
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
  root->groupAppend(lineId, true);
  root->sourceAppend(alignmentId);
  const std::string valid = recordBytes(*root.object(), &db);
  root.close();
  rvdamage::writeSeed("section_line_records", "sections-root", std::string(1, kSeedRoot) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbSections read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.lineCount(), 0);
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbSections read;
    if (readRecord(read, changed, &db) != Acad::eOk) return;
    read.lineCount();
    recordBytes(read, &db);
  });
}

// The root and its line in a drawing: each changed byte is refused, reported or changes a value only.
TEST_F(SectionRecordDamage, EveryByteOfADrawingChangedIsRefusedOrReportedOrChangesAValueOnly) {
  const std::string file = rvdwg::fileOf(db);
  rvdamage::writeSeed("section_drawing", "sample-line.dwg", file);
  rvdwg::expectNoSilentChangeFrom(file, u"RvDbSections", 3);
}

}  // namespace
